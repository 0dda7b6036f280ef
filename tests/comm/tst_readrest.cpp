#include "ccpagreement.h"
#include "dataprocess.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

// Online with nothing to answer, the link reads the ECU's live data in batches, against
// a line throttled to the wire speed, where unrested each frame is a read of its own.
// Any command lifts the rest at once, so its reply is read as it comes.
class TestReadRest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idleLiveDataComeInBatches();
    void commandRepliesAreReadUnrested();
    void restedOnlyWhileOnlineAndIdle();

private:
    bool rested() const { return m_ccp->link()->readsRested(); }

    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<CCPAgreement> m_ccp;
};

void TestReadRest::init()
{
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setThrottled(true);
    TestPorts::listOnly(m_sim->portName());
    m_log = std::make_unique<DebugLog>();
    m_ccp = std::make_unique<CCPAgreement>();
    QVERIFY(reachOnline(*m_ccp, *m_sim));
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    QTRY_VERIFY(rested());
}

void TestReadRest::cleanup()
{
    m_ccp.reset();
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

void TestReadRest::idleLiveDataComeInBatches()
{
    m_log->clear();
    QElapsedTimer span;
    span.start();
    // Some fifty rounds of the DAQ list.
    QVERIFY(waitUntil([this] { return m_log->count("HMRecData") >= 500; }, 20000));
    const qint64 ms = span.elapsed();
    const int reads = m_log->count("readAll");
    const int frames = m_log->count("HMRecData");
    QVERIFY2(reads <= ms / DataProcess::ReadRestMs + 2,
             qPrintable(QStringLiteral("%1 reads in %2 ms").arg(reads).arg(ms)));
    QVERIFY2(frames >= 3 * reads, qPrintable(QStringLiteral("%1 frames in %2 reads").arg(frames).arg(reads)));
    // A batch that ends inside a frame leaves the rest of it for the next.
    QCOMPARE(m_log->count("crc error!"), 0);
    QCOMPARE(m_log->count("frame ignored"), 0);
    QVERIFY(rested());
}

void TestReadRest::commandRepliesAreReadUnrested()
{
    int replies = 0;
    int repliesWhileRested = 0;
    connect(m_ccp->link(), &DataProcess::revCanData, this, [&](const QByteArray &data) {
        if (data.size() > 7 && quint8(data.at(7)) == CcpProtocol::CrmPid) {
            ++replies;
            repliesWhileRested += rested() ? 1 : 0;
        }
    });
    for (int round = 0; round < 3; ++round) {
        m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All"));
        QVERIFY(!rested());
        QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
        QTRY_VERIFY(rested());
    }
    // Nine uploads of five bytes each time.
    QCOMPARE(replies, 27);
    QCOMPARE(repliesWhileRested, 0);
}

void TestReadRest::restedOnlyWhileOnlineAndIdle()
{
    for (int state : {int(PortSearch), int(DatalineHandshake), int(EcuConnect), int(DaqConfig), int(DataInit),
                      int(LinkLost), int(PortOpenFailed), int(EcuNotAnswering)}) {
        m_ccp->setSoftRunState(state);
        QVERIFY2(!rested(), qPrintable(runStateName(state)));
    }
    m_ccp->setSoftRunState(Online);
    QVERIFY(rested());

    // A closed port lifts the rest; back Online and idle, it rests again.
    StateRecorder recorder(m_ccp.get());
    m_sim->unplug();
    QTRY_VERIFY(!m_ccp->link()->isPortOpen());
    QVERIFY(!rested());
    QVERIFY(m_sim->replug());
    // The DAQ check finds the live data gone, the link gives up and comes back.
    QVERIFY(waitUntil([&] { return recorder.count(Online) > 0; }, 30000));
    QTRY_VERIFY(rested());
}

QTEST_GUILESS_MAIN(TestReadRest)
#include "tst_readrest.moc"
