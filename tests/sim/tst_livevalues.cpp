// The live values the simulated ECU moves like an idling engine.

#include "ecucontract.h"
#include "ecumemory.h"
#include "ecusimulator.h"
#include "livevaluegenerator.h"

#include <QTest>

namespace {
// Live-region addresses of the older table edition.
constexpr quint32 EngineSpeed = EcuContract::MemoryStart + 0x10;
// One signed byte; idleValuesInRange casts it to qint8.
constexpr quint32 CoolantTemp = EcuContract::MemoryStart + 0x49;
// Two bytes, 0.00625 V a step: 2208 reads as 13.8 V.
constexpr quint32 BatteryVoltage = EcuContract::MemoryStart + 0x4e;
// One byte, 0.01 bar a step: 35 reads as 0.35 bar.
constexpr quint32 MapPressure = EcuContract::MemoryStart + 0x89;
// One byte, 0.78125 % a step, so 128 reads as 100 %, no correction.
constexpr quint32 Bank1ShortTrim = EcuContract::MemoryStart + 0xc0;
constexpr quint32 LiveRegionStart = EcuContract::MemoryStart + 0x10;
// 460 bytes, up to but not including offset 0x1dc.
constexpr int LiveRegionSize = 0x1dc - 0x10;

void addEditionRows()
{
    QTest::addColumn<bool>("newEdition");
    QTest::newRow("older table") << false;
    QTest::newRow("newer table") << true;
}

// Puts the bytes together with the highest first: 03 20 gives 0x0320, or 800. The cast to quint8
// keeps a byte above 0x7F from being sign-extended over the higher ones. More than four bytes
// would push the first ones out.
quint32 valueAt(const EcuMemory &memory, quint32 address, int count)
{
    quint32 value = 0;
    for (const char byte : memory.read(address, count))
        value = (value << 8) | quint8(byte);
    return value;
}
} // namespace

// Tests the generator in two ways. Most checks call writeValues on a bare EcuMemory with a chosen
// time, so minutes of idling pass at once; the last ones let a whole EcuSimulator run, or copy the
// generated memory into one to read the values by name.
class TestLiveValues : public QObject
{
    Q_OBJECT

private slots:
    void idleValuesInRange_data();
    void idleValuesInRange();
    void sameTimeSameValues();
    void editionMovesTheRegion_data();
    void editionMovesTheRegion();
    void simulatorMovesValuesUntilStopped();
    void shownValuesPlausible_data();
    void shownValuesPlausible();
    void fuelLampFollowsFuelState_data();
    void fuelLampFollowsFuelState();
};

void TestLiveValues::idleValuesInRange_data()
{
    addEditionRows();
}

void TestLiveValues::idleValuesInRange()
{
    QFETCH(bool, newEdition);
    // The newer edition holds the same values in the same layout, moved as a block, so one offset
    // serves all addresses.
    const quint32 offset = newEdition ? LiveValueGenerator::NewEditionOffset : 0;
    EcuMemory memory;
    // Below anything a signed byte can hold, so the first sample always passes.
    int previousCoolant = -1000;
    QSet<quint32> speeds;
    // Twenty minutes of engine time in 3244 samples, long enough to cover the warm-up.
    for (qint64 ms = 0; ms <= 20 * 60 * 1000; ms += 370) {
        LiveValueGenerator::writeValues(&memory, newEdition, ms);
        const quint32 rpm = valueAt(memory, EngineSpeed + offset, 2);
        QVERIFY2(rpm >= 750 && rpm <= 850, qPrintable(QString::number(rpm)));
        speeds.insert(rpm);
        const double volts = valueAt(memory, BatteryVoltage + offset, 2) * 0.00625;
        QVERIFY2(volts >= 13.7 && volts <= 13.9, qPrintable(QString::number(volts)));
        const double bar = valueAt(memory, MapPressure + offset, 1) * 0.01;
        QVERIFY2(bar > 0.2 && bar < 0.6, qPrintable(QString::number(bar)));
        // The limits allow raw values from 116 to 140, about ten percent either side of 128.
        const double trim = valueAt(memory, Bank1ShortTrim + offset, 1) * 0.78125;
        QVERIFY2(trim > 90.0 && trim < 110.0, qPrintable(QString::number(trim)));
        // The engine warms up and never cools down while idling.
        const int coolant = qint8(valueAt(memory, CoolantTemp + offset, 1));
        QVERIFY(coolant >= previousCoolant);
        QVERIFY(coolant < 110);
        previousCoolant = coolant;
    }
    // Range checks alone would pass a speed that never moves; this asks for more than ten
    // different ones.
    QVERIFY(speeds.size() > 10);
}

void TestLiveValues::sameTimeSameValues()
{
    EcuMemory first;
    EcuMemory second;
    LiveValueGenerator::writeValues(&first, false, 12345);
    // A later time is written first on purpose. The values must depend on the given time alone, so
    // nothing of this write may be left over.
    LiveValueGenerator::writeValues(&second, false, 99999);
    LiveValueGenerator::writeValues(&second, false, 12345);
    QCOMPARE(second.read(LiveRegionStart, LiveRegionSize), first.read(LiveRegionStart, LiveRegionSize));
}

void TestLiveValues::editionMovesTheRegion_data()
{
    addEditionRows();
}

void TestLiveValues::editionMovesTheRegion()
{
    QFETCH(bool, newEdition);
    // The region the edition should fill and the one it must leave alone; the two swap places with
    // the edition.
    const quint32 used = LiveRegionStart + (newEdition ? LiveValueGenerator::NewEditionOffset : 0);
    const quint32 unused = LiveRegionStart + (newEdition ? 0 : LiveValueGenerator::NewEditionOffset);
    EcuMemory memory;
    LiveValueGenerator::writeValues(&memory, newEdition, 5000);
    // Works out to the engine speed's address in the region in use, which can't be 0 while idling.
    QVERIFY(valueAt(memory, used - LiveRegionStart + EngineSpeed, 2) != 0);
    // The fresh memory starts zeroed, so a single stray byte in the other edition's region would
    // fail the test.
    QCOMPARE(memory.read(unused, LiveRegionSize), QByteArray(LiveRegionSize, '\0'));
}

void TestLiveValues::simulatorMovesValuesUntilStopped()
{
    EcuSimulator sim;
    // The values move from construction on, without start() or an open port.
    QVERIFY(sim.liveValuesRunning());
    const QByteArray before = sim.memory(LiveRegionStart, LiveRegionSize);
    // The values change only while the event loop runs, so the check is repeated for up to five
    // seconds instead of made once.
    QTRY_VERIFY(sim.memory(LiveRegionStart, LiveRegionSize) != before);
    sim.setLiveValuesRunning(false);
    QVERIFY(!sim.liveValuesRunning());
}

// Every value the live panel shows, read by name in the units the panel shows it,
// over a minute of idling in both table editions.
void TestLiveValues::shownValuesPlausible_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset"); // byte offset of an array element; -1: the whole variable
    QTest::addColumn<double>("zero"); // raw value that means 0 in the shown unit
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("speed") << "Eng_EngCircleAver_Speed" << -1 << 0.0 << 1.0 << 700.0 << 900.0;
    QTest::newRow("manifold") << "Map_Pressure" << -1 << 0.0 << 0.01 << 0.2 << 0.6;
    QTest::newRow("OBD manifold") << "OBD_MAP_S" << -1 << 0.0 << 0.01 << 0.2 << 0.6;
    QTest::newRow("gas pressure") << "Gas_Pressure" << -1 << 0.0 << 0.01 << 1.1 << 1.6;
    QTest::newRow("gas pressure difference") << "Gas_Pressure_Diff" << -1 << 0.0 << 0.01 << 0.8 << 1.3;
    QTest::newRow("gas temperature") << "Gas_Temp" << -1 << 0.0 << 1.0 << 10.0 << 40.0;
    QTest::newRow("coolant") << "Coolant_Temp" << -1 << 0.0 << 1.0 << 35.0 << 95.0;
    QTest::newRow("board") << "Board_Temp" << -1 << 0.0 << 1.0 << 25.0 << 45.0;
    QTest::newRow("battery") << "ADInput_VBat_u16" << -1 << 0.0 << 0.00585 << 12.0 << 14.0;
    // 128 stands for no correction here, so a raw 140 is shown as 9.375 %.
    for (const char *trim : {"Bank1_ShortTrim", "Bank1_LongTrim", "Bank2_ShortTrim", "Bank2_LongTrim"})
        QTest::newRow(trim) << trim << -1 << 128.0 << 0.78125 << -10.0 << 10.0;
    QTest::newRow("OBD oxygen") << "OBD_O2_Voltage" << -1 << 0.0 << 0.001 << 0.05 << 0.85;
    QTest::newRow("oxygen out") << "ADInput_O2Out_u16" << -1 << 0.0 << 0.001 << 0.05 << 0.85;
    QTest::newRow("oxygen in") << "ADInput_O2In_u16" << -1 << 0.0 << 0.001 << 2.0 << 3.0;
    QTest::newRow("gas-level sender") << "GasPresMeterLev" << -1 << 0.0 << 1.0 << 2000.0 << 3000.0;
    // A 12-bit reading of 5 V full scale: 4095 is 5 V, and 2048 about 2.5 V.
    QTest::newRow("gas-level input") << "ADInput_PresMeter_u16" << -1 << 0.0 << 5.0 / 4095.0 << 0.5 << 4.5;
    QTest::newRow("petrol time") << "Inj_Oil_Time_New" << -1 << 0.0 << 0.001 << 2.0 << 4.0;
    QTest::newRow("gas time") << "Inj_Gas_Time_New" << -1 << 0.0 << 0.001 << 2.5 << 4.5;
    // Two-byte elements addressed by byte offset: cylinder 8 is at offset 14.
    for (int cylinder = 0; cylinder < 8; ++cylinder) {
        QTest::addRow("petrol time %d", cylinder + 1) << "Inj_Oil_Time" << 2 * cylinder << 0.0 << 0.001 << 2.0 << 4.0;
        QTest::addRow("gas time %d", cylinder + 1) << "Inj_Gas_Time" << 2 * cylinder << 0.0 << 0.001 << 2.5 << 4.5;
    }
    // Raw 600 is 0 degrees and a step is 0.01 degree, so 1600 is shown as 10.
    QTest::newRow("advance") << "Crank_Angle_Adv_Used" << -1 << 600.0 << 0.01 << 5.0 << 20.0;
    // Counted from 200: a raw 205 is shown as 5.
    QTest::newRow("OBD adaptation") << "OBD_Adaptive_Value" << -1 << 200.0 << 1.0 << 1.0 << 10.0;
    // Level 1 to 5.
    QTest::newRow("gas-level lamps") << "SwitchPresMeter" << -1 << 0.0 << 1.0 << 96.0 << 160.0;
}

void TestLiveValues::shownValuesPlausible()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(double, zero);
    QFETCH(double, factor);
    QFETCH(double, low);
    QFETCH(double, high);
    for (const bool newEdition : {false, true}) {
        EcuSimulator sim;
        // The simulator's own movement is switched off, or it would write over the memory copied
        // in below and the time under test would be lost.
        sim.setLiveValuesRunning(false);
        sim.setNewTableEdition(newEdition);
        EcuMemory memory;
        for (qint64 ms = 0; ms <= 60 * 1000; ms += 730) {
            LiveValueGenerator::writeValues(&memory, newEdition, ms);
            // Copying the whole memory lets variable() find the value through the edition's own
            // address table, so a wrong address there fails as well as a wrong value.
            sim.setMemory(EcuContract::MemoryStart, memory.read(EcuContract::MemoryStart, EcuContract::MemorySize));
            // Array elements are read as two bytes at their offset; -1 stands for the whole
            // variable.
            const quint32 raw = offset < 0 ? sim.variable(name) : sim.variable(name, offset, 2);
            const double shown = (double(raw) - zero) * factor;
            QVERIFY2(shown >= low && shown <= high,
                     qPrintable(QStringLiteral("%1 at %2 ms: %3").arg(name).arg(ms).arg(shown)));
        }
    }
}

// The ECU lights the gas lamp once the tool has chosen gas (1) or forced gas (3).
void TestLiveValues::fuelLampFollowsFuelState_data()
{
    addEditionRows();
}

void TestLiveValues::fuelLampFollowsFuelState()
{
    QFETCH(bool, newEdition);
    EcuSimulator sim;
    sim.setNewTableEdition(newEdition);
    // Before any fuel is chosen the lamp value is 16, the same as for a Fuel_State of 0.
    QTRY_COMPARE(sim.variable("SwitchIndLed"), 16u);
    // The 0 stands between the two gas states, so that 3 has to light the gas lamp itself and
    // can't pass on what 1 left behind.
    for (const quint32 fuel : {1u, 0u, 3u}) {
        QVERIFY(sim.setVariable("Fuel_State", fuel));
        // The lamp follows the write later, from the event loop, hence the repeated check.
        QTRY_COMPARE(sim.variable("SwitchIndLed"), fuel == 0 ? 16u : 32u);
    }
}

// The simulator moves its values from the event loop, so the tests need an application object, but
// no display.
QTEST_GUILESS_MAIN(TestLiveValues)
#include "tst_livevalues.moc"
