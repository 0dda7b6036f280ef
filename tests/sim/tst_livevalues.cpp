// The live values the simulated ECU moves like an idling engine.

#include "ecucontract.h"
#include "ecumemory.h"
#include "ecusimulator.h"
#include "livevaluegenerator.h"

#include <QTest>

namespace {
// Live-region addresses of the older table edition.
constexpr quint32 EngineSpeed = EcuContract::MemoryStart + 0x10;
constexpr quint32 CoolantTemp = EcuContract::MemoryStart + 0x49;
constexpr quint32 BatteryVoltage = EcuContract::MemoryStart + 0x4e;
constexpr quint32 MapPressure = EcuContract::MemoryStart + 0x89;
constexpr quint32 Bank1ShortTrim = EcuContract::MemoryStart + 0xc0;
constexpr quint32 LiveRegionStart = EcuContract::MemoryStart + 0x10;
constexpr int LiveRegionSize = 0x1dc - 0x10;

quint32 valueAt(const EcuMemory &memory, quint32 address, int count)
{
    quint32 value = 0;
    for (const char byte : memory.read(address, count))
        value = (value << 8) | quint8(byte);
    return value;
}
} // namespace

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
};

void TestLiveValues::idleValuesInRange_data()
{
    QTest::addColumn<bool>("newEdition");
    QTest::newRow("older table") << false;
    QTest::newRow("newer table") << true;
}

void TestLiveValues::idleValuesInRange()
{
    QFETCH(bool, newEdition);
    const quint32 offset = newEdition ? LiveValueGenerator::NewEditionOffset : 0;
    EcuMemory memory;
    int previousCoolant = -1000;
    QSet<quint32> speeds;
    for (qint64 ms = 0; ms <= 20 * 60 * 1000; ms += 370) {
        LiveValueGenerator::writeValues(&memory, newEdition, ms);
        const quint32 rpm = valueAt(memory, EngineSpeed + offset, 2);
        QVERIFY2(rpm >= 750 && rpm <= 850, qPrintable(QString::number(rpm)));
        speeds.insert(rpm);
        const double volts = valueAt(memory, BatteryVoltage + offset, 2) * 0.00625;
        QVERIFY2(volts >= 13.7 && volts <= 13.9, qPrintable(QString::number(volts)));
        const double bar = valueAt(memory, MapPressure + offset, 1) * 0.01;
        QVERIFY2(bar > 0.2 && bar < 0.6, qPrintable(QString::number(bar)));
        const double trim = valueAt(memory, Bank1ShortTrim + offset, 1) * 0.78125;
        QVERIFY2(trim > 90.0 && trim < 110.0, qPrintable(QString::number(trim)));
        // The engine warms up and never cools down while idling.
        const int coolant = qint8(valueAt(memory, CoolantTemp + offset, 1));
        QVERIFY(coolant >= previousCoolant);
        QVERIFY(coolant < 110);
        previousCoolant = coolant;
    }
    QVERIFY(speeds.size() > 10);
}

void TestLiveValues::sameTimeSameValues()
{
    EcuMemory first;
    EcuMemory second;
    LiveValueGenerator::writeValues(&first, false, 12345);
    LiveValueGenerator::writeValues(&second, false, 99999);
    LiveValueGenerator::writeValues(&second, false, 12345);
    QCOMPARE(second.read(LiveRegionStart, LiveRegionSize), first.read(LiveRegionStart, LiveRegionSize));
}

void TestLiveValues::editionMovesTheRegion_data()
{
    QTest::addColumn<bool>("newEdition");
    QTest::newRow("older table") << false;
    QTest::newRow("newer table") << true;
}

void TestLiveValues::editionMovesTheRegion()
{
    QFETCH(bool, newEdition);
    const quint32 used = LiveRegionStart + (newEdition ? LiveValueGenerator::NewEditionOffset : 0);
    const quint32 unused = LiveRegionStart + (newEdition ? 0 : LiveValueGenerator::NewEditionOffset);
    EcuMemory memory;
    LiveValueGenerator::writeValues(&memory, newEdition, 5000);
    QVERIFY(valueAt(memory, used - LiveRegionStart + EngineSpeed, 2) != 0);
    QCOMPARE(memory.read(unused, LiveRegionSize), QByteArray(LiveRegionSize, '\0'));
}

void TestLiveValues::simulatorMovesValuesUntilStopped()
{
    EcuSimulator sim;
    QVERIFY(sim.liveValuesRunning());
    const QByteArray before = sim.memory(LiveRegionStart, LiveRegionSize);
    QTRY_VERIFY(sim.memory(LiveRegionStart, LiveRegionSize) != before);
    sim.setLiveValuesRunning(false);
    QVERIFY(!sim.liveValuesRunning());
}

QTEST_GUILESS_MAIN(TestLiveValues)
#include "tst_livevalues.moc"
