#include "livevaluegenerator.h"

#include "ecucontract.h"
#include "ecumemory.h"

#include <QTimer>
#include <cmath>

namespace {
// Offsets into the live region of the older table edition, and the widths there.
enum LiveOffset : quint32 {
    EngineSpeed = 0x10,     // rpm, 2 bytes
    ObdAdaptation = 0x18,   // percent + 200, 2 bytes
    OilInjectionTime = 0x28, // 8 cylinders, 2 bytes each, microseconds
    GasInjectionTime = 0x38, // as above
    TankLevelInput = 0x6a,  // gas-level sender, 5 V / 4095, 2 bytes
    CoolantTemp = 0x49,     // degrees C, signed byte
    GasTemp = 0x4a,         // degrees C, signed byte
    GasPressure = 0x4c,     // 0.01 bar, 2 bytes
    BatteryVoltage = 0x4e,  // 6.25 mV, 2 bytes
    O2Voltage = 0x5a,       // mV, 2 bytes
    O2Output = 0x6c,        // mV, 2 bytes
    O2Input = 0x6e,         // mV, 2 bytes
    OilInjectionTimeNew = 0x72,
    GasInjectionTimeNew = 0x74,
    IgnitionAdvance = 0x7a, // 0.01 degree + 600, 2 bytes
    BoardTemp = 0x88,       // degrees C, signed byte
    MapPressure = 0x89,     // 0.01 bar, 1 byte
    GasPressureDiff = 0x8c, // 0.01 bar, 2 bytes
    GasLevelCode = 0x90,    // lamp code of the gas level, 1 byte
    FuelLampCode = 0x91,    // lamp code of the fuel in use, 1 byte
    Bank1ShortTrim = 0xc0,  // 0.78125 %, 1 byte: 128 is no correction
    Bank1LongTrim = 0xc1,
    Bank2ShortTrim = 0x104,
    Bank2LongTrim = 0x105,
    ObdMapPressure = 0x1d8, // 0.01 bar, 1 byte
};
constexpr int CylinderCount = 8;
// Fuel_State, which the tool writes, lies in the calibration area: not 0x800 apart.
constexpr quint32 FuelStateAddress = EcuContract::MemoryStart + 0x935a;
constexpr quint32 FuelStateAddressNew = EcuContract::MemoryStart + 0x035a;
constexpr int GasLevel4Code = 144;
constexpr int PetrolLampCode = 16;
constexpr int GasLampCode = 32;
constexpr double Pi = 3.14159265358979323846;

double wave(double seconds, double period, double phase = 0.0)
{
    return std::sin(2.0 * Pi * seconds / period + phase);
}

// Rises from `from` towards `to` like a warming engine.
double warmUp(double seconds, double from, double to, double timeConstant)
{
    return to - (to - from) * std::exp(-seconds / timeConstant);
}
} // namespace

LiveValueGenerator::LiveValueGenerator(EcuMemory *memory, QObject *parent)
    : QObject(parent)
    , m_memory(memory)
    , m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setInterval(UpdateIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &LiveValueGenerator::update);
}

void LiveValueGenerator::setRunning(bool on)
{
    if (on == m_timer->isActive())
        return;
    if (on) {
        update();
        m_timer->start();
    } else {
        m_timer->stop();
    }
}

bool LiveValueGenerator::isRunning() const
{
    return m_timer->isActive();
}

void LiveValueGenerator::setNewTableEdition(bool on)
{
    m_newTableEdition = on;
}

void LiveValueGenerator::update()
{
    writeValues(m_memory, m_newTableEdition, m_clock.elapsed());
}

void LiveValueGenerator::writeValues(EcuMemory *memory, bool newTableEdition, qint64 elapsedMs)
{
    const quint32 base = EcuContract::MemoryStart + (newTableEdition ? NewEditionOffset : 0);
    const auto put = [memory, base](quint32 offset, double value, int byteCount) {
        memory->writeBigEndian(base + offset, quint32(qint32(std::lround(value))), byteCount);
    };
    const double t = double(elapsedMs) / 1000.0;

    const double rpm = 800.0 + 35.0 * wave(t, 2.5) + 10.0 * wave(t, 0.7);
    const double map = 33.0 + 2.5 * wave(t, 2.5, 1.0);
    const double gasPressure = 135.0 + 4.0 * wave(t, 4.0);
    const double o2 = 450.0 + 350.0 * wave(t, 1.2);

    put(EngineSpeed, rpm, 2);
    put(MapPressure, map, 1);
    put(ObdMapPressure, map, 1);
    put(GasPressure, gasPressure, 2);
    put(GasPressureDiff, gasPressure - map, 2);
    put(CoolantTemp, warmUp(t, 40.0, 85.0, 300.0), 1);
    put(GasTemp, warmUp(t, 15.0, 35.0, 400.0), 1);
    put(BoardTemp, warmUp(t, 30.0, 42.0, 600.0), 1);
    put(BatteryVoltage, 13.8 / 0.00625 + 8.0 * wave(t, 5.0), 2);
    put(Bank1ShortTrim, 128.0 + 6.0 * wave(t, 1.3), 1);
    put(Bank2ShortTrim, 128.0 + 6.0 * wave(t, 1.3, 2.0), 1);
    put(Bank1LongTrim, 130.0 + 2.0 * wave(t, 60.0), 1);
    put(Bank2LongTrim, 127.0 + 2.0 * wave(t, 60.0, 1.0), 1);
    put(O2Voltage, o2, 2);
    put(O2Output, o2, 2);
    put(O2Input, 2500.0 + 300.0 * wave(t, 1.2), 2);
    put(IgnitionAdvance, 600.0 + 1200.0 + 150.0 * wave(t, 2.5, 0.5), 2);
    put(ObdAdaptation, 200.0 + 3.0 + 2.0 * wave(t, 60.0), 2);

    // A tank three-quarters full; the lamps follow the fuel the tool chose.
    put(TankLevelInput, 3.2 * 4095.0 / 5.0, 2);
    put(GasLevelCode, GasLevel4Code, 1);
    const quint8 fuelState = memory->byteAt(newTableEdition ? FuelStateAddressNew : FuelStateAddress);
    put(FuelLampCode, fuelState == 0 ? PetrolLampCode : GasLampCode, 1);

    // Injection times fall a little as the speed rises; gas takes longer than petrol.
    const double oilTime = 2800.0 - 60.0 * wave(t, 2.5);
    for (int cylinder = 0; cylinder < CylinderCount; ++cylinder) {
        const double oil = oilTime + 8.0 * cylinder;
        put(OilInjectionTime + 2 * cylinder, oil, 2);
        put(GasInjectionTime + 2 * cylinder, oil * 1.22, 2);
    }
    put(OilInjectionTimeNew, oilTime, 2);
    put(GasInjectionTimeNew, oilTime * 1.22, 2);
}
