/*
 * Keeps gas-system faults and OBD codes in the simulated ECU's own variables, so the only state
 * here is the simulator pointer. The setters check their positions and write through setVariable.
 * In the other direction, every memoryWritten signal is compared with two clear flags, and a match
 * zeroes the codes that belong to it. The flag reaches the current gas faults only; the stored set
 * is cleared by a direct call.
 */
#include "faultmemorysim.h"

#include "ecusimulator.h"

namespace {
QString ofSet(const char *name, FaultMemorySim::FaultSet set)
{
    // Both sets share their base names: Gas_Fault_Speed is current, Gas_Fault_Speed_Old is stored.
    return QLatin1String(name) + (set == FaultMemorySim::Stored ? QLatin1String("_Old") : QLatin1String(""));
}
} // namespace

FaultMemorySim::FaultMemorySim(EcuSimulator *ecu)
    : QObject(ecu)
    , m_ecu(ecu)
{
    connect(ecu, &EcuSimulator::memoryWritten, this, &FaultMemorySim::takeWrite);
}

bool FaultMemorySim::setGasFault(FaultSet set, int position, quint8 code, int slot, const FaultSnapshot &snapshot)
{
    if (position < 0 || position >= GasFaultPositions || slot < 0 || slot > 0xFF)
        return false;
    const struct
    {
        const char *array;
        int bytes;
        quint32 value;
    } cells[] = {
        {"Gas_Fault_FuelTime", 1, snapshot.fuelTime},     {"Gas_Fault_GasTime", 1, snapshot.gasTime},
        {"Gas_Fault_Speed", 2, snapshot.speed},           {"Gas_Fault_BordTemp", 1, snapshot.boardTemp},
        {"Gas_Fault_WaterTemp", 1, snapshot.waterTemp},   {"Gas_Fault_GasTemp", 1, snapshot.gasTemp},
        {"Gas_Fault_MapPress", 1, snapshot.mapPressure},  {"Gas_Fault_GasPress", 1, snapshot.gasPressure},
        {"Gas_Fault_VBat", 1, snapshot.battery},          {"Gas_Fault_RunTime", 4, snapshot.runTime},
    };
    // Every array is measured before the first write, so a slot too high for one of them leaves
    // the snapshots untouched. Slot 3 needs (3 + 1) * 4 = 16 bytes of run time.
    for (const auto &cell : cells) {
        if ((slot + 1) * cell.bytes > m_ecu->variableInfo(ofSet(cell.array, set)).byte)
            return false;
    }
    for (const auto &cell : cells)
        m_ecu->setVariable(ofSet(cell.array, set), slot * cell.bytes, cell.bytes, cell.value);
    return m_ecu->setVariable(ofSet("Gas_Fault_List", set), position, 1, quint32(slot))
           && m_ecu->setVariable(ofSet("Gas_Fault_Code_All", set), position, 1, code);
}

bool FaultMemorySim::setObdCode(int position, quint16 code)
{
    if (position < 0 || position >= ObdPositions)
        return false;
    return m_ecu->setVariable(QStringLiteral("obdDiagnosis"), 2 * position, 2, code);
}

void FaultMemorySim::clearGasFaults(FaultSet set)
{
    // The snapshot bytes stay in memory; only the references to them go.
    for (int position = 0; position < GasFaultPositions; ++position) {
        m_ecu->setVariable(ofSet("Gas_Fault_Code_All", set), position, 1, 0);
        m_ecu->setVariable(ofSet("Gas_Fault_List", set), position, 1, 0);
    }
}

void FaultMemorySim::clearObdCodes()
{
    for (int position = 0; position < ObdPositions; ++position)
        setObdCode(position, 0);
}

void FaultMemorySim::takeWrite(quint32 address, const QByteArray &bytes)
{
    if (raises(QStringLiteral("en_ClearGasFault_C"), address, bytes))
        clearGasFaults(Current);
    if (raises(QStringLiteral("en_ClearEOBD_C"), address, bytes))
        clearObdCodes();
}

bool FaultMemorySim::raises(const QString &flag, quint32 address, const QByteArray &bytes) const
{
    // Signed 64-bit arithmetic makes a flag below the written block come out negative instead of
    // wrapping round.
    const qint64 at = qint64(quint32(m_ecu->variableInfo(flag).addr)) - qint64(address);
    return at >= 0 && at < bytes.size() && quint8(bytes.at(int(at))) == 1;
}
