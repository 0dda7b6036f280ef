/*
 * Takes CCPAgreement through a whole start-up against EcuSimulator and then judges it by the CAN
 * frames the simulator logged: the DAQ list must be written byte by byte, the other table
 * variables must have been fetched with ShortUp, and later value changes must arrive with no
 * further ShortUp. A separate test covers the arithmetic of lastOdtFor(). init() builds a new
 * simulator and log for each test, while the CCPAgreement is local to the test function and so is
 * gone before cleanup() removes the simulator.
 */
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QtTest>

#include <memory>

namespace {
// The order counts: the expected DAQ addresses are built by walking this list, so moving a name
// moves its bytes to other ODTs. The same list also tells which variables must not be read by
// ShortUp.
const QStringList DaqNames = {
    "Eng_EngCircleAver_Speed", "Map_Pressure", "Gas_Pressure_Diff", "Gas_Pressure", "Gas_Temp", "Coolant_Temp",
    "Board_Temp", "ADInput_VBat_u16", "Bank1_ShortTrim", "Bank1_LongTrim", "Bank2_ShortTrim", "Bank2_LongTrim",
    "OBD_MAP_S", "OBD_O2_Voltage", "Inj_Oil_Time", "Inj_Gas_Time", "Inj_Oil_Time_New", "Inj_Gas_Time_New",
    "ADInput_O2Out_u16", "ADInput_O2In_u16", "GasPresMeterLev", "Fuel_State", "SwitchPresMeter", "SwitchIndLed"};
}

// From construction to Online against the simulated adapter and ECU, in both table editions.
class TestColdStart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void coldStart_data();
    void coldStart();
    void lastOdt_data();
    void lastOdt();

private:
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
};

void TestColdStart::init()
{
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    TestPorts::listOnly(m_sim->portName());
    m_log = std::make_unique<DebugLog>();
}

void TestColdStart::cleanup()
{
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

void TestColdStart::coldStart_data()
{
    QTest::addColumn<bool>("newEdition");
    QTest::addColumn<quint32>("speedAddr");
    QTest::newRow("older table") << false << quint32(0x40000010);
    QTest::newRow("newer table") << true << quint32(0x40000810);
}

void TestColdStart::coldStart()
{
    QFETCH(bool, newEdition);
    QFETCH(quint32, speedAddr);
    m_sim->setNewTableEdition(newEdition);

    CCPAgreement ccp;
    // The recorder has to exist before reachOnline() starts the run, or the first states would be
    // missing from the compared list.
    StateRecorder recorder(&ccp);
    QVERIFY(reachOnline(ccp, *m_sim));
    QCOMPARE(recorder.states, (QList<int>{DatalineHandshake, EcuConnect, DaqConfig, DataInit, Online}));
    QCOMPARE(ccp.getVarAdr("Eng_EngCircleAver_Speed"), int(speedAddr));
    QVERIFY(!ccp.runStateTimer()->isActive());
    QVERIFY(ccp.daqCheckTimer()->isActive());

    // The DAQ list: stop all, then a pointer and one byte address per element, in list order.
    QList<quint32> expected;
    for (const QString &name : DaqNames) {
        const VarInfo info = ccp.varTable().value(name);
        for (int i = 0; i < info.byte; ++i)
            expected.append(quint32(info.addr + i));
    }
    // At seven bytes per ODT, 64 bytes fill ODTs 0 to 8 and leave one byte for ODT 9, hence the 9
    // expected below.
    QCOMPARE(expected.size(), 64);
    QCOMPARE(ccp.daqAddrList(), expected);

    const auto frames = m_sim->canFrames();
    int at = 0;
    while (at < frames.size() && quint8(frames.at(at).data.at(0)) != CcpCommand::StartStopAll)
        ++at;
    QVERIFY(at < frames.size());
    QCOMPARE(frames.at(at).data.mid(2).toHex(), QByteArray("005555555555"));
    // Each byte takes two frames after the stop: the pointer at offset 1 + 2 * i and its address
    // at 2 + 2 * i. The pointer holds list 0, ODT i / 7 and element i % 7, so byte 10 goes to ODT
    // 1, element 3.
    for (int i = 0; i < expected.size(); ++i) {
        const QByteArray pointer = frames.at(at + 1 + 2 * i).data;
        const QByteArray write = frames.at(at + 2 + 2 * i).data;
        QCOMPARE(quint8(pointer.at(0)), quint8(CcpCommand::SetDaqPtr));
        QCOMPARE(pointer.mid(2, 3), QByteArray::fromHex("00") + char(i / 7) + char(i % 7));
        QCOMPARE(quint8(write.at(0)), quint8(CcpCommand::WriteDaq));
        QCOMPARE(quint32(CCPAgreement::bytesToInt(write.mid(4, 4))), expected.at(i));
    }
    const auto starts = crosSent(*m_sim, CcpCommand::StartStop);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.first().mid(2).toHex(), QByteArray("010009550001"));
    QCOMPARE(m_sim->daqLastOdt(), 9);

    // Every table variable outside DAQ was read once; DAQ variables were not.
    QList<QPair<quint32, int>> requested;
    for (const QByteArray &cro : crosSent(*m_sim, CcpCommand::ShortUp))
        requested.append({quint32(CCPAgreement::bytesToInt(cro.mid(4, 4))), int(cro.at(2))});
    // A variable may be fetched as part of a larger block, so the test asks whether each address
    // lies in a requested range, not whether a request starts there.
    const auto covered = [&](quint32 addr) {
        for (const auto &range : requested) {
            if (addr >= range.first && addr < range.first + quint32(range.second))
                return true;
        }
        return false;
    };
    const auto &table = ccp.varTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (DaqNames.contains(it.key()) || !CCPAgreement::inCcpWindow(quint32(it->addr)))
            continue;
        for (int i = 0; i < it->byte; ++i)
            QVERIFY2(covered(quint32(it->addr + i)), qPrintable(it.key()));
    }
    QVERIFY(!covered(speedAddr));

    // From now on DAQ alone keeps the live values fresh.
    m_sim->clearLogs();
    m_sim->setLiveValuesRunning(false);
    const quint32 ledAddr = quint32(ccp.getVarAdr("SwitchIndLed"));
    // The speed occupies the first elements of the list and the LED ends it, so both the first and
    // the last ODT must be decoded. With 0x0457 the speed must become 1111 and the LED its low
    // byte, 87.
    for (const QByteArray &speed : {QByteArray::fromHex("0457"), QByteArray::fromHex("07d0")}) {
        m_sim->setMemory(speedAddr, speed);
        m_sim->setMemory(ledAddr, speed.right(1));
        const int value = int(speed.toHex().toUInt(nullptr, 16));
        QVERIFY(waitUntil([&] {
            return ccp.getVarValue("Eng_EngCircleAver_Speed") == value
                && ccp.getVarValue("SwitchIndLed") == (value & 0xFF);
        }, 3000));
    }
    QVERIFY(crosSent(*m_sim, CcpCommand::ShortUp).isEmpty());
}

void TestColdStart::lastOdt_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("lastOdt");
    // The result is the number of ODTs needed, less one: 63 bytes fill nine and give 8, while 64
    // need a tenth and give 9. With no bytes there is no last ODT, and 0xFF is returned.
    QTest::newRow("64") << 64 << 9;
    QTest::newRow("63") << 63 << 8;
    QTest::newRow("70") << 70 << 9;
    QTest::newRow("7") << 7 << 0;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("none") << 0 << 0xFF;
}

void TestColdStart::lastOdt()
{
    QFETCH(int, bytes);
    QFETCH(int, lastOdt);
    QCOMPARE(int(CCPAgreement::lastOdtFor(bytes)), lastOdt);
}

QTEST_GUILESS_MAIN(TestColdStart)
#include "tst_coldstart.moc"
