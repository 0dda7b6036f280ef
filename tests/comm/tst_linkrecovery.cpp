#include "ccpagreement.h"
#include "dataprocess.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QByteArray Cmd15 = QByteArray::fromHex("a105150175");

// A CONNECT to the ECU as the link logs it when it writes the frame.
const QString ConnectSent = QStringLiteral("HMsendData \"a113130000000900000801");

// Events of a timer with a period of at least minGap, none more than maxGap after the one
// before. A timer event comes late, never early, and the next keeps to the timer's own
// grid; so any event, the first too, may lie up to a period late, and of two events k
// apart the later one comes at least k - 1 periods after the other.
void checkSpacing(const QList<qint64> &times, qint64 minGap, qint64 maxGap)
{
    for (int i = 0; i < times.size(); ++i) {
        for (int j = i + 2; j < times.size(); ++j) {
            QVERIFY2(times.at(j) - times.at(i) >= (j - i - 1) * minGap,
                     qPrintable(QStringLiteral("events %1 and %2 %3 ms apart").arg(i).arg(j).arg(times.at(j) - times.at(i))));
        }
        if (i > 0)
            QVERIFY2(times.at(i) - times.at(i - 1) < maxGap, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
    }
}
} // namespace

// What the run-state machine and its supervisors do when the adapter, the
// port or the ECU is missing, and how the tool comes back by itself.
class TestLinkRecovery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noAdapter();
    void silentEcu();
    void portGoneAndBack();
    void unplugWhileOnline();
    void lingeringEngineReachesNoOtherSimulator_data();
    void lingeringEngineReachesNoOtherSimulator();

private:
    void startLinkedSimulator();
    QTemporaryDir m_folder;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
};

void TestLinkRecovery::init()
{
    m_sim = std::make_unique<EcuSimulator>();
    m_log = std::make_unique<DebugLog>();
}

void TestLinkRecovery::cleanup()
{
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

void TestLinkRecovery::startLinkedSimulator()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_sim->start(m_folder.filePath(QString::fromLatin1(QTest::currentTestFunction()))));
    TestPorts::listOnly(m_sim->portName());
}

void TestLinkRecovery::noAdapter()
{
    QList<qint64> listed;
    QElapsedTimer clock;
    clock.start();
    PortLister::setSource([&] {
        listed.append(clock.elapsed());
        return QList<SerialPortEntry>();
    });

    CCPAgreement ccp;
    StateRecorder recorder(&ccp);
    QVERIFY(waitUntil([&] { return ccp.getSoftRunState() == LinkLost; }, 10000));
    QCOMPARE(recorder.states, (QList<int>{DatalineHandshake, LinkLost}));
    const qint64 lostAt = recorder.times.last();
    QVERIFY2(lostAt >= 3200 && lostAt < 8000, qPrintable(QString::number(lostAt)));
    QVERIFY(ccp.portResearchTimer()->isActive());

    // From now on only the re-search looks at the ports, every 500 ms.
    const int before = listed.size();
    QVERIFY(waitUntil([&] { return listed.size() >= before + 4; }, 4000));
    checkSpacing(listed.mid(before), 400, 1500);
    QCOMPARE(recorder.states.size(), 2);
}

void TestLinkRecovery::silentEcu()
{
    QVERIFY(m_sim->start());
    TestPorts::listOnly(m_sim->portName());
    m_sim->setSilent(true);

    QList<QPair<qint64, QByteArray>> connects;
    QElapsedTimer clock;
    clock.start();
    connect(m_sim.get(), &EcuSimulator::canFromHost, this, [&](quint32, const QByteArray &data) {
        if (quint8(data.at(0)) == CcpCommand::Connect)
            connects.append({clock.elapsed(), data});
    });

    CCPAgreement ccp;
    StateRecorder recorder(&ccp);
    // Timed where they are sent: the simulator sees a CONNECT after a reopening only once
    // it has noticed the port open again, up to its watch interval later.
    QList<qint64> linkChecks;
    connect(ccp.linkCheckTimer(), &QTimer::timeout, this, [&] { linkChecks.append(clock.elapsed()); });
    QVERIFY(waitUntil([&] { return ccp.getSoftRunState() == EcuNotAnswering; }, 10000));
    // The give-up in between is not announced.
    QCOMPARE(recorder.states, (QList<int>{DatalineHandshake, EcuConnect, EcuNotAnswering}));

    // The queue sends its first CONNECT ten times, 200 ms apart ...
    QVERIFY(waitUntil([&] { return connects.size() >= 21; }, 1000));
    // The times are the link's own, when it wrote each frame.
    const QList<qint64> sent = m_log->times(ConnectSent);
    QVERIFY(sent.size() >= 21);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(connects.at(i).second, connects.first().second);
    checkSpacing(sent.mid(0, 10), 180, 1000);
    // ... then the link check reopens the port and sends a new one every 100 ms.
    for (int i = 10; i < 21; ++i)
        QVERIFY(connects.at(i).second != connects.at(i - 1).second);
    checkSpacing(sent.mid(10, 11), 60, 1000);
    QVERIFY(m_log->contains("ECU IS DISCONNECTED"));

    // Each of those came after a reopening of the port (15 01).
    int reopenings = 0;
    for (const HostFrameRecord &frame : m_sim->hostFrames())
        reopenings += frame.bytes == Cmd15;
    QVERIFY(reopenings >= 11);
}

void TestLinkRecovery::portGoneAndBack()
{
    startLinkedSimulator();
    CCPAgreement ccp;
    QVERIFY(reachOnline(ccp, *m_sim));
    StateRecorder recorder(&ccp);

    // The name disappears and nothing answers any more: the queue gives up on the next request.
    QVERIFY(m_sim->removePortLink());
    m_sim->setSilent(true);
    ccp.addPollingOneVar("HardwareVer");
    QVERIFY(waitUntil([&] { return recorder.count(PortOpenFailed) >= 4; }, 6000));
    QCOMPARE(ccp.getSoftRunState(), char(PortOpenFailed));
    QVERIFY(!recorder.states.contains(LinkLost));
    checkSpacing(recorder.times, 60, 1000);

    QVERIFY(m_sim->restorePortLink());
    m_sim->setSilent(false);
    QVERIFY(reachOnline(ccp, *m_sim));
    const int lastFailure = recorder.states.lastIndexOf(PortOpenFailed);
    QCOMPARE(recorder.states.mid(lastFailure + 1), (QList<int>{DaqConfig, DataInit, Online}));
    QVERIFY(!ccp.linkCheckTimer()->isActive());
}

void TestLinkRecovery::unplugWhileOnline()
{
    startLinkedSimulator();
    CCPAgreement ccp;
    QVERIFY(reachOnline(ccp, *m_sim));

    m_sim->unplug();
    QVERIFY(waitUntil([&] { return !ccp.link()->isPortOpen(); }, 2000));
    // The fitter's tool keeps asking for values; that is what finds the line gone.
    ccp.addPollingOneVar("HardwareVer");
    QVERIFY(waitUntil([&] { return ccp.getSoftRunState() == PortOpenFailed; }, 5000));
    const int errors = m_log->count("serial port error");
    QVERIFY2(errors >= 1 && errors <= 3, qPrintable(QString::number(errors)));

    QVERIFY(m_sim->replug());
    QVERIFY(reachOnline(ccp, *m_sim));
    QCOMPARE(m_log->count("serial port error"), errors);
    QVERIFY(ccp.link()->isPortOpen());
}

void TestLinkRecovery::lingeringEngineReachesNoOtherSimulator_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("first simulator unplugged") << false;
    QTest::newRow("first simulator destroyed") << true;
}

// An engine that outlives its simulator keeps reopening the port by the name it knew. The
// next pseudo-terminal, a second simulator's here, usually gets the first one's number:
// the lingering engine must not reach it, and the second simulator's own engine must.
void TestLinkRecovery::lingeringEngineReachesNoOtherSimulator()
{
    QFETCH(bool, destroyed);
    QVERIFY(m_sim->start());
    TestPorts::listOnly(m_sim->portName());
    CCPAgreement lingering;
    QVERIFY(reachOnline(lingering, *m_sim));
    if (destroyed)
        m_sim.reset();
    else
        m_sim->unplug();
    lingering.addPollingOneVar("HardwareVer");
    QVERIFY(waitUntil([&] { return lingering.getSoftRunState() == PortOpenFailed; }, 5000));

    EcuSimulator second;
    QVERIFY(second.start());
    TestPorts::listOnly(second.portName());
    StateRecorder lingeringStates(&lingering);
    CCPAgreement engine;
    QVERIFY(reachOnline(engine, second));
    // Still failing to open its old port, tick after tick, and never anything else.
    const int failures = lingeringStates.count(PortOpenFailed);
    QVERIFY(waitUntil([&] { return lingeringStates.count(PortOpenFailed) >= failures + 5; }, 5000));
    QCOMPARE(lingeringStates.count(PortOpenFailed), lingeringStates.states.size());
    QVERIFY(!lingering.link()->isPortOpen());
    QCOMPARE(engine.getSoftRunState(), char(Online));
}

QTEST_GUILESS_MAIN(TestLinkRecovery)
#include "tst_linkrecovery.moc"
