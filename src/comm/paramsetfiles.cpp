/*
 * Moves parameter values between files and the memory mirror. A save takes the names from
 * NameLists, reads each value from the mirror and writes the encoded text in one go. Loads meet in
 * writeSet, which checks, decodes and filters the file before its first write, then writes the
 * values and asks for their read-back. Progress marks enclose each batch and may nest; the load
 * watch encloses whole-set loads only, so callers of writeSet begin and end it themselves.
 */
#include "paramsetfiles.h"

#include "appfolder.h"
#include "ccpcommandsink.h"
#include "checkedsavefile.h"
#include "ecuvariables.h"
#include "filelog.h"
#include "namelists.h"
#include "paramsetcodec.h"
#include "paramsetloadwatch.h"
#include "runstatemachine.h"

#include <QFile>

#include <algorithm>

ParamSetFiles::ParamSetFiles(EcuVariables &variables, ParamSetLoadWatch *loadWatch)
    : m_variables(variables)
    , m_loadWatch(loadWatch)
{
}

// Must be paired with markProgressEnd. In a factory load the count goes 0 to 1 here, where the
// mark is set, then 1 to 2 and back for each writeSet, and the last end brings it to 0 and sets
// the end mark.
void ParamSetFiles::markProgressStart()
{
    // Marks within a batch already begun are the outer batch's: a factory restore's two
    // sets are one batch, which its window follows.
    if (m_markedBatches++ > 0)
        return;
    if (CcpCommandSink *sink = m_variables.commandSink())
        sink->setProgressStartPos();
}

void ParamSetFiles::markProgressEnd()
{
    if (--m_markedBatches > 0)
        return;
    if (CcpCommandSink *sink = m_variables.commandSink())
        sink->setProgressEndPos();
}

void ParamSetFiles::beginWatchedLoad()
{
    if (m_loadWatch)
        m_loadWatch->begin();
}

void ParamSetFiles::endWatchedLoad()
{
    if (m_loadWatch)
        m_loadWatch->end();
}

bool ParamSetFiles::saveParamSet(const QString &file, QString *error)
{
    const auto &table = m_variables.varTable();
    QByteArray text;
    for (const QString &name : NameLists::paramNames()) {
        const auto it = table.constFind(name);
        if (it == table.constEnd()) {
            // An unknown name still gets a line, with the value 0, so the file keeps the full list
            // in its order; a load drops such a line while the table lacks the name.
            qCDebug(lcFiles) << "Not ===============================" << name;
            text += ParamSetCodec::formatLine(name, {0});
            continue;
        }
        QVector<qint32> values;
        if (it->byte > 4) {
            // A 6-byte variable has the pieces 0 to 3 and 4 to 5, so its line carries two values.
            const auto pieces = ParamSetCodec::pieces(it->byte);
            for (const ParamPiece &piece : pieces)
                values.append(m_variables.getVarValue(name, piece.offset, uchar(piece.bytes)));
        } else {
            values.append(m_variables.getVarValue(name));
        }
        text += ParamSetCodec::formatLine(name, values);
    }

    // A failed save never destroys the set that was there.
    const QString reason = CheckedSaveFile::save(file, ParamSetCodec::encode(text));
    if (error)
        *error = reason;
    if (!reason.isEmpty()) {
        qCDebug(lcFiles) << "saveParamSet:" << file << reason;
        return false;
    }
    return true;
}

ParamSetLoad ParamSetFiles::loadParamSet(const QString &file, const QString &varName)
{
    // One variable restores one widget's value; a whole set is what the fitter
    // must know has reached the ECU.
    if (!varName.isEmpty())
        return writeSet(file, varName);
    beginWatchedLoad();
    const ParamSetLoad load = writeSet(file, varName);
    endWatchedLoad();
    return load;
}

ParamSetLoad ParamSetFiles::writeSet(const QString &file, const QString &varName)
{
    ParamSetLoad load{file, QString(), 0};
    QByteArray text;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return refuse({file, in.errorString(), 0});
    // readAll returns what it got before an error, so only the check after it tells a cut read
    // from a short file.
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return refuse({file, in.errorString(), 0});
    if (!ParamSetCodec::decode(content, &text, &load.error))
        return refuse(load);
    if (text.isEmpty())
        return refuse({file, tr("文件中没有参数设定。"), 0});

    QStringList badLines;
    QVector<ParamLine> lines = ParamSetCodec::parseText(text, &badLines);
    for (const QString &bad : qAsConst(badLines)) {
        qCDebug(lcFiles) << "loadParamSet: line skipped:" << bad;
        // A line for another variable is none of a one-variable load's business.
        if (varName.isEmpty() || bad.section(QLatin1Char(':'), 0, 0) == varName)
            ++load.skipped;
    }
    // A whole set holds only what a save writes; anything else in a file (a command
    // variable, say) is not for a set to write.
    const auto &table = m_variables.varTable();
    const auto wanted = [&](const ParamLine &line) {
        if (!table.contains(line.name))
            return false;
        // Without a readable name list no line passes here, and a whole set is refused.
        return varName.isEmpty() ? NameLists::paramNames().contains(line.name) : line.name == varName;
    };
    // Order and duplicates survive, so of two lines for one variable the later is written last.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const ParamLine &line) { return !wanted(line); }),
                lines.end());
    if (lines.isEmpty()) {
        if (!varName.isEmpty())
            load.error = tr("文件中没有 %1 的值。").arg(varName);
        else if (load.skipped > 0)
            load.error = tr("文件中没有可以载入的参数，有 %1 行格式不对。").arg(load.skipped);
        else
            load.error = tr("文件中没有可以载入的参数。");
        return refuse(load);
    }

    markProgressStart();
    for (const ParamLine &line : qAsConst(lines)) {
        const int bytes = table.value(line.name).byte;
        if (bytes > 4) {
            const auto pieces = ParamSetCodec::pieces(bytes);
            // The shorter side sets the count: a 12-byte variable with two values gets bytes 0 to
            // 7 written and keeps the rest, and surplus values are ignored.
            for (int i = 0; i < pieces.size() && i < line.values.size(); ++i)
                m_variables.writeVarValue(line.name, pieces.at(i).offset, uchar(pieces.at(i).bytes), line.values.at(i));
        } else {
            m_variables.writeVarValue(line.name, line.values.first());
        }
    }
    // Read-backs are asked for only after the last write, still inside the marks, so the progress
    // range covers both.
    for (const ParamLine &line : qAsConst(lines))
        m_variables.addPollingOneVar(line.name);
    markProgressEnd();
    return load;
}

ParamSetLoad ParamSetFiles::refuse(ParamSetLoad load)
{
    // No marks: a loading window open for another batch keeps following that one.
    qCDebug(lcFiles) << "loadParamSet:" << load.file << load.error;
    return load;
}

QString ParamSetFiles::factorySetFor(int fuelType, int hardwareGroup)
{
    // With fuel 1 and group 6 the name is :/default_LPG_6.set if 6 is in the LPG list, else
    // :/default_LPG_1.set; other fuel values take the CNG names.
    const bool lpg = fuelType == 1;
    const int group = NameLists::factorySetGroups(lpg).contains(hardwareGroup) ? hardwareGroup : 1;
    return QStringLiteral(":/default_%1_%2.set").arg(lpg ? QStringLiteral("LPG") : QStringLiteral("CNG")).arg(group);
}

QVector<ParamSetLoad> ParamSetFiles::loadFactoryParamSet(int fueltype)
{
    // Integer division: 612 gives group 6. It is read before the local set is written, which might
    // hold another HardwareVer.
    const int group = m_variables.getVarValue(QStringLiteral("HardwareVer")) / 100;
    beginWatchedLoad();
    markProgressStart();
    QVector<ParamSetLoad> loads;
    const QString local = AppFolder::filePath(QStringLiteral("default_CNG_1.set"));
    // Written first, so the factory set below overrides it where both hold a variable; its refusal
    // does not stop that one.
    if (QFile::exists(local))
        loads.append(writeSet(local, QString()));
    QString chosen;
    if (fueltype == 0 || fueltype == 1) {
        chosen = factorySetFor(fueltype, group);
    } else if (fueltype == 2) {
        chosen = QStringLiteral(":/default_CNG_6.set");
    } else {
        m_variables.writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), 0);
        chosen = factorySetFor(0, group);
    }
    loads.append(writeSet(chosen, QString()));
    markProgressEnd();
    endWatchedLoad();
    return loads;
}

ParamSetLoad ParamSetFiles::loadFactoryParamSet(const QString &varName)
{
    int fuel = m_variables.getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
    const int group = m_variables.getVarValue(QStringLiteral("HardwareVer")) / 100;
    if (fuel != 0 && fuel != 1) {
        m_variables.writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), 0);
        fuel = 0;
    }
    return writeSet(factorySetFor(fuel, group), varName);
}

void ParamSetFiles::loadCurParamSet(quint8 bootloadRunState)
{
    const QString leftover = AppFolder::filePath(QStringLiteral("QtGraphicalEffects/RadialBlurPa.qml"));
    if (bootloadRunState == RestoreAll) {
        loadParamSet(leftover);
    } else if (bootloadRunState == RestoreRunTimes) {
        qCDebug(lcFiles) << "m_bootloadRunState == 4";
        loadParamSet(leftover, QStringLiteral("Gas_Run_Time"));
        loadParamSet(leftover, QStringLiteral("Fuel_Run_Time"));
    }
    // Removed whatever the state and the outcome, so the same set is not restored a second time.
    QFile::remove(leftover);
}
