#include "faulttexts.h"

#include "commresources.h"
#include "ecuvariables.h"
#include "filelog.h"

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

    const QString resource = faultTextResource(type, language);
    const TextTable *table = texts(resource);
    if (!table) {
        m_jsonWriter.stringify(QVariantMap{{QStringLiteral("ok"), false}});
        return m_jsonWriter.result();
    }

    QString shortCode;
    QString text;
    // Code 0, an empty slot, is in no table.
    const auto entry = table->constFind(code);
    if (entry != table->constEnd()) {
        shortCode = entry->shortCode;
        text = entry->text;
    } else if (type == 1 && code != 0) {
        shortCode = QStringLiteral("P") + QString::number(code, 16);
        text = tr("未知故障");
    }
    m_jsonWriter.stringify(QVariantMap{{QStringLiteral("errorCode"), shortCode},
                                       {QStringLiteral("errorString"), text},
                                       {QStringLiteral("ok"), true}});
    return m_jsonWriter.result();
}

// A line is "code:short code:text"; the text keeps the line's end. A code that is not a
// number, or 0, matches nothing; of a code given twice the first line counts.
const FaultTexts::TextTable *FaultTexts::texts(const QString &resource)
{
    const auto known = m_texts.constFind(resource);
    if (known != m_texts.constEnd())
        return &known.value();

    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcFiles) << "getDiagnosisCode:" << file.errorString();
        return nullptr;
    }
    TextTable table;
    bool firstLine = true;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (firstLine && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        firstLine = false;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(':'));
        const int code = fields.first().toInt(nullptr, 16);
        if (code != 0 && !table.contains(code))
            table.insert(code, {fields.value(1), fields.value(2)});
    }
    return &m_texts.insert(resource, table).value();
}
