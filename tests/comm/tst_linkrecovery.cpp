#include "ccpagreement.h"
#include "dataprocess.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "runstatetestutil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QByteArray Cmd15 = QByteArray::fromHex("a105150175");

// Gaps between consecutive times.
QList<qint64> gaps(const QList<qint64> &times)
{
    QList<qint64> result;
    for (int i = 1; i < times.size(); ++i)
        result.append(times.at(i) - times.at(i - 1));
    return result;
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
    PortLister::setSource({});
}

void TestLinkRecovery::startLinkedSimulator()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_sim->start(m_folder.filePath(QString::fromLatin1(QTest::currentTestFunction()))));
    listOnly(m_sim->portName());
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
    const QList<qint64> spacing = gaps(listed.mid(before));
    for (qint64 gap : spacing)
        QVERIFY2(gap >= 400 && gap < 1500, qPrintable(QString::number(gap)));
    QCOMPARE(recorder.states.size(), 2);
}

void TestLinkRecovery::silentEcu()
{
    QVERIFY(m_sim->start());
    listOnly(m_sim->portName());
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
    QList<qint64> times;
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(connects.at(i).second, connects.first().second);
        times.append(connects.at(i).first);
    }
    for (qint64 gap : gaps(times))
        QVERIFY2(gap >= 180 && gap < 1000, qPrintable(QString::number(gap)));
    // ... then the link check reopens the port and sends a new one every 100 ms.
    for (int i = 10; i < 21; ++i)
        QVERIFY(connects.at(i).second != connects.at(i - 1).second);
    QVERIFY(linkChecks.size() >= 11);
    for (qint64 gap : gaps(linkChecks.mid(0, 11)))
        QVERIFY2(gap >= 60 && gap < 1000, qPrintable(QString::number(gap)));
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
    for (qint64 gap : gaps(recorder.times))
        QVERIFY2(gap >= 60 && gap < 1000, qPrintable(QString::number(gap)));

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

QTEST_GUILESS_MAIN(TestLinkRecovery)
#include "tst_linkrecovery.moc"
