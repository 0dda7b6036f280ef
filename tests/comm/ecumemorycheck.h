#ifndef ECUMEMORYCHECK_H
#define ECUMEMORYCHECK_H

#include "ccpagreement.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "ecuvariables.h"
#include "namelists.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// What the ECU holds, checked against what the tool meant and against what the tool
// believes: its whole memory against another image, its parameters against another ECU's,
// the tool's variable table against the ECU's own edition, the mirror against the ECU, and a
// set saved from the mirror (or saved by the fitter) against the ECU. Each returns an empty text when all agree, and
// otherwise the first differences, by address and the variable they belong to.
namespace EcuMemoryCheck {

inline QByteArray wholeMemory(const EcuSimulator &sim)
{
    return sim.memory(EcuContract::MemoryStart, int(EcuContract::MemorySize));
}

// The variable that holds addr, by a table edition.
inline QString owner(const QMap<QString, VarInfo> &table, quint32 addr)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (addr >= quint32(it->addr) && addr < quint32(it->addr) + quint32(it->byte))
            return it.key();
    }
    return QString();
}

// The first addresses at which two images of the whole memory differ, each named by the
// variable that the ECU's own table edition keeps there.
inline QString differences(const QMap<QString, VarInfo> &ecuTable, const QByteArray &got, const QByteArray &meant)
{
    QStringList found;
    for (int i = 0; i < got.size() && found.size() < 8; ++i) {
        if (got.at(i) == meant.at(i))
            continue;
        const quint32 addr = EcuContract::MemoryStart + quint32(i);
        found << QStringLiteral("0x%1 (%2): %3 instead of %4")
                     .arg(addr, 8, 16, QLatin1Char('0'))
                     .arg(owner(ecuTable, addr))
                     .arg(quint8(got.at(i)), 2, 16, QLatin1Char('0'))
                     .arg(quint8(meant.at(i)), 2, 16, QLatin1Char('0'));
    }
    return found.join(QStringLiteral("; "));
}

inline QByteArray mirror(const CCPAgreement &ccp, quint32 addr, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(ccp.ecuMemMirror().value(addr + quint32(i))));
    return bytes;
}

// Every variable of the table that lies in the ECU's window: the mirror against the ECU.
inline QString mirrorDifferences(const CCPAgreement &ccp, const EcuSimulator &sim)
{
    QStringList found;
    const auto &table = ccp.varTable();
    for (auto it = table.constBegin(); it != table.constEnd() && found.size() < 8; ++it) {
        const quint32 addr = quint32(it->addr);
        if (!CCPAgreement::inCcpWindow(addr))
            continue;
        const QByteArray held = mirror(ccp, addr, it->byte);
        const QByteArray ecu = sim.memory(addr, it->byte);
        if (held != ecu)
            found << QStringLiteral("%1: mirror %2, ECU %3").arg(it.key(), QString(held.toHex()), QString(ecu.toHex()));
    }
    return found.join(QStringLiteral("; "));
}

// Where an ECU keeps a variable, as one table edition or another says.
using Placement = std::function<VarInfo(const EcuSimulator &, const QString &)>;

// The parameters of a set that two ECUs hold differently, each side named by its label.
inline QString parameterDifferences(const Placement &placed, const EcuSimulator &got, const QString &gotLabel,
                                    const EcuSimulator &meant, const QString &meantLabel)
{
    QStringList found;
    for (const QString &name : NameLists::paramNames()) {
        const VarInfo gotAt = placed(got, name);
        const VarInfo meantAt = placed(meant, name);
        const QByteArray held = got.memory(quint32(gotAt.addr), gotAt.byte);
        const QByteArray wanted = meant.memory(quint32(meantAt.addr), meantAt.byte);
        if (held != wanted && found.size() < 8)
            found << QStringLiteral("%1: %2 %3, %4 %5")
                         .arg(name, gotLabel, QString(held.toHex()), meantLabel, QString(wanted.toHex()));
    }
    return found.join(QStringLiteral("; "));
}

// Both looked up where the tool's table keeps them.
inline QString parameterDifferences(const CCPAgreement &ccp, const EcuSimulator &got, const QString &gotLabel,
                                    const EcuSimulator &meant, const QString &meantLabel)
{
    const auto byTool = [&ccp](const EcuSimulator &, const QString &name) { return ccp.varTable().value(name); };
    return parameterDifferences(byTool, got, gotLabel, meant, meantLabel);
}

// The parameters of a set that two ECUs hold differently, each looked up where that ECU's
// own table edition keeps it: what a load did, whatever table the tool laid over the ECU.
inline QString ownParameterDifferences(const EcuSimulator &got, const QString &gotLabel, const EcuSimulator &meant,
                                       const QString &meantLabel)
{
    const auto byOwnEdition = [](const EcuSimulator &sim, const QString &name) { return sim.variableInfo(name); };
    return parameterDifferences(byOwnEdition, got, gotLabel, meant, meantLabel);
}

// The variables that the tool's table places elsewhere than the ECU's own edition does.
inline QString tableDifferences(const CCPAgreement &ccp, const EcuSimulator &sim)
{
    QStringList found;
    int elsewhere = 0;
    const auto &table = ccp.varTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const VarInfo own = sim.variableInfo(it.key());
        if (it->addr == own.addr && it->byte == own.byte)
            continue;
        if (++elsewhere <= 8)
            found << QStringLiteral("%1: the tool's 0x%2 (%3 bytes), the ECU's 0x%4 (%5 bytes)")
                         .arg(it.key())
                         .arg(quint32(it->addr), 8, 16, QLatin1Char('0'))
                         .arg(it->byte)
                         .arg(quint32(own.addr), 8, 16, QLatin1Char('0'))
                         .arg(own.byte);
    }
    if (elsewhere == 0)
        return QString();
    return QStringLiteral("%1 of %2 variables placed elsewhere: %3")
        .arg(elsewhere)
        .arg(table.size())
        .arg(found.join(QStringLiteral("; ")));
}

// The set in a file, laid into another ECU: its parameters against sim's.
inline QString setFileDifferences(const CCPAgreement &ccp, const EcuSimulator &sim, const QString &path)
{
    EcuSimulator other;
    if (!other.loadParamSet(path))
        return QStringLiteral("the saved set does not load");
    return parameterDifferences(ccp, other, QStringLiteral("saved"), sim, QStringLiteral("ECU"));
}

// A set saved from the mirror to path, laid into another ECU: its parameters against sim's.
inline QString savedSetDifferences(CCPAgreement &ccp, const EcuSimulator &sim, const QString &path)
{
    QString error;
    if (!ccp.saveParamSet(path, &error))
        return QStringLiteral("not saved: %1").arg(error);
    return setFileDifferences(ccp, sim, path);
}

} // namespace EcuMemoryCheck

#endif // ECUMEMORYCHECK_H
