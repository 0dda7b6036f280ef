// The simulated ECU's fault memory: what fits its arrays, and the clear flags that empty it.
#include "ccpprotocol.h"
#include "ecusimulator.h"
#include "faultmemorysim.h"
#include "simhostport.h"

#include <QTest>

// Tests the fault memory from two sides: bounds calls setGasFault directly and reads the arrays by
// variable name, while clearFlags writes the flags through the serial line and then looks at what
// is left.
class TestFaultMemorySim : public QObject
{
    Q_OBJECT
private slots:
    void bounds_data();
    void bounds();
    void clearFlags_data();
    void clearFlags();
};

// The rows stand on both sides of each limit: positions run from 0 to 44 and slots from 0 to 9.
void TestFaultMemorySim::bounds_data()
{
    QTest::addColumn<bool>("newTable");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("taken");

    QTest::newRow("last position, last slot") << false << false << 44 << 9 << true;
    QTest::newRow("position 45") << false << false << 45 << 0 << false;
    QTest::newRow("negative position") << false << true << -1 << 0 << false;
    QTest::newRow("slot 10") << false << false << 0 << 10 << false;
    // The newer table gives the stored snapshots five slots.
    QTest::newRow("new table, stored slot 4") << true << true << 3 << 4 << true;
    QTest::newRow("new table, stored slot 5") << true << true << 3 << 5 << false;
    // The smaller slot count applies to the stored set alone; the current set still takes slot 9
    // on the newer table.
    QTest::newRow("new table, current slot 9") << true << false << 3 << 9 << true;
}

void TestFaultMemorySim::bounds()
{
    QFETCH(bool, newTable);
    QFETCH(bool, stored);
    QFETCH(int, position);
    QFETCH(int, slot);
    QFETCH(bool, taken);

    EcuSimulator sim;
    // The edition comes first, because it decides how many slots the stored set has.
    sim.setNewTableEdition(newTable);
    FaultSnapshot snapshot;
    snapshot.speed = 2150;
    // Four different bytes, so a wrong byte order or width would show when the value is read back.
    snapshot.runTime = 0x01020304;
    const auto set = stored ? FaultMemorySim::Stored : FaultMemorySim::Current;
    QCOMPARE(sim.faultMemory()->setGasFault(set, position, 0x1D, slot, snapshot), taken);
    const QString suffix = stored ? QStringLiteral("_Old") : QString();
    if (taken) {
        // The offsets count bytes, not elements. Codes and list entries take one byte, speeds two
        // and run times four, so slot 9 has its speed at byte 18 and its run time at byte 36.
        QCOMPARE(sim.variable(QStringLiteral("Gas_Fault_Code_All") + suffix, position, 1), 0x1Du);
        QCOMPARE(sim.variable(QStringLiteral("Gas_Fault_List") + suffix, position, 1), quint32(slot));
        QCOMPARE(sim.variable(QStringLiteral("Gas_Fault_Speed") + suffix, 2 * slot, 2), 2150u);
        QCOMPARE(sim.variable(QStringLiteral("Gas_Fault_RunTime") + suffix, 4 * slot, 4), 0x01020304u);
    } else {
        // Nothing of a refused fault is written.
        for (int n = 0; n < 45; ++n)
            QCOMPARE(sim.variable(QStringLiteral("Gas_Fault_Code_All") + suffix, n, 1), 0u);
        QCOMPARE(sim.variable(QStringLiteral("Gas_Fault_Speed") + suffix), 0u);
    }
}

// The rows with values 0 and 2 show that a flag acts on 1 and not on just any write or any
// non-zero value.
void TestFaultMemorySim::clearFlags_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("currentCleared");
    QTest::addColumn<bool>("obdCleared");

    QTest::newRow("gas faults cleared") << "en_ClearGasFault_C" << 1 << true << false;
    QTest::newRow("gas flag lowered") << "en_ClearGasFault_C" << 0 << false << false;
    QTest::newRow("OBD codes cleared") << "en_ClearEOBD_C" << 1 << false << true;
    QTest::newRow("OBD flag at 2") << "en_ClearEOBD_C" << 2 << false << false;
}

// Over the data line, as the tool writes the flag; the stored faults always stay.
void TestFaultMemorySim::clearFlags()
{
    QFETCH(QString, flag);
    QFETCH(int, value);
    QFETCH(bool, currentCleared);
    QFETCH(bool, obdCleared);

    EcuSimulator sim;
    QVERIFY(sim.start());
    FaultMemorySim *memory = sim.faultMemory();
    // Faults at the first and the last position, 0 and 44, show that a clear covers the whole
    // array and not only its start.
    QVERIFY(memory->setGasFault(FaultMemorySim::Current, 0, 0x01, 2));
    QVERIFY(memory->setGasFault(FaultMemorySim::Current, 44, 0x09, 3));
    QVERIFY(memory->setGasFault(FaultMemorySim::Stored, 0, 0x1D, 1));
    // Index 11 is the last of the OBD codes; at two bytes each it is read back at byte 22.
    QVERIFY(memory->setObdCode(11, 0x1A2B));

    SimHostPort host;
    QVERIFY2(host.open(sim.portName()), qPrintable(host.port().errorString()));
    QByteArray crm;
    QVERIFY(host.request(SimHostPort::cro(CcpCommand::Connect, 1, SimHostPort::bytes({0x01, 0x00})), &crm));
    // Looked up by name, so the test holds no address of its own.
    const quint32 address = quint32(sim.variableInfo(flag).addr);
    // SET_MTA has to come before DNLOAD, which carries only a size and the data and writes to the
    // address set here.
    QVERIFY(host.request(
        SimHostPort::cro(CcpCommand::SetMta, 2, QByteArray(2, '\0') + SimHostPort::bigEndian32(address)), &crm));
    QVERIFY(host.request(SimHostPort::cro(CcpCommand::Dnload, 3, SimHostPort::bytes({1, value})), &crm));

    // The flag keeps the written value after the clear; the simulator doesn't set it back to 0.
    QCOMPARE(sim.variable(flag), quint32(value));
    QCOMPARE(sim.variable("Gas_Fault_Code_All", 0, 1), currentCleared ? 0u : 0x01u);
    QCOMPARE(sim.variable("Gas_Fault_Code_All", 44, 1), currentCleared ? 0u : 0x09u);
    // The slot list is emptied along with the codes, so no cleared position still points to a
    // snapshot.
    QCOMPARE(sim.variable("Gas_Fault_List", 44, 1), currentCleared ? 0u : 3u);
    QCOMPARE(sim.variable("Gas_Fault_Code_All_Old", 0, 1), 0x1Du);
    QCOMPARE(sim.variable("obdDiagnosis", 22, 2), obdCleared ? 0u : 0x1A2Bu);
}

// A QCoreApplication is enough: the simulator and the host port exchange their bytes through this
// one event loop.
QTEST_GUILESS_MAIN(TestFaultMemorySim)
#include "tst_faultmemorysim.moc"
