#include "faulttexts.h"

#include "commresources.h"
#include "ecuvariables.h"

#include <QDebug>
#include <QFile>
#include <QVariantMap>

namespace {
constexpr int GasFaultSlots = 45;
constexpr int ObdFaultSlots = 12;

// The fault-text resource for a kind of lookup in a language; empty when there is none.
QString faultTextResource(int type, const QString &language)
{
    if (type == 1) {
        return language == QLatin1String("LG_CN") ? QStringLiteral(":/obdDiagnosis")
                                                   : QStringLiteral(":/obdDiagnosis_en");
    }
    if (type != 0 && type != 2)
        return QString();
    if (language == QLatin1String("LG_EN") || language == QLatin1String("LG_TU"))
        return QStringLiteral(":/selfDiagnosis_en");
    if (language == QLatin1String("LG_RU"))
        return QStringLiteral(":/selfDiagnosis_ru");
    if (language == QLatin1String("LG_SP"))
        return QStringLiteral(":/selfDiagnosis_sp");
    // Without a chosen language the interface speaks Chinese, and so do its fault texts.
    return QStringLiteral(":/selfDiagnosis");
}
} // namespace

FaultTexts::FaultTexts(const EcuVariables &variables)
    : m_variables(variables)
{
    CommResources::init();
}

QString FaultTexts::getDiagnosisCode(int type, int id, const QString &language)
{
    int code = 0;
    if ((type == 0 || type == 2) && id >= 0 && id < GasFaultSlots) {
        const QString variable = type == 0 ? QStringLiteral("Gas_Fault_Code_All_Old") : QStringLiteral("Gas_Fault_Code_All");
        code = m_variables.getVarValue(variable, id, 1);
    } else if (type == 1 && id >= 0 && id < ObdFaultSlots) {
        code = m_variables.getVarValue(QStringLiteral("obdDiagnosis"), 2 * id, 2);
    }

    QFile texts(faultTextResource(type, language));
    if (!texts.open(QIODevice::ReadOnly)) {
        qDebug() << "getDiagnosisCode:" << texts.errorString();
        m_jsonWriter.stringify(QVariantMap{{QStringLiteral("ok"), false}});
        return m_jsonWriter.result();
    }

    QString shortCode;
    QString text;
    bool found = false;
    bool firstLine = true;
    while (code != 0 && !texts.atEnd()) {
        QByteArray line = texts.readLine();
        if (firstLine && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        firstLine = false;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(':'));
        if (fields.first().toInt(nullptr, 16) != code)
            continue;
        shortCode = fields.value(1);
        text = fields.value(2);
        found = true;
        break;
    }
    if (!found && type == 1 && code != 0) {
        shortCode = QStringLiteral("P") + QString::number(code, 16);
        text = tr("未知故障");
    }
    m_jsonWriter.stringify(QVariantMap{{QStringLiteral("errorCode"), shortCode},
                                       {QStringLiteral("errorString"), text},
                                       {QStringLiteral("ok"), true}});
    return m_jsonWriter.result();
}
