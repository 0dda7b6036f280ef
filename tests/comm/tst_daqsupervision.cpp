/*
 * Drives CCPAgreement to Online against the simulator and then watches what its periodic DAQ check
 * sends. One test lets the real timer fire with DTOs running and then stopped; the other stops the
 * timer and calls the check by hand in several run states. Both depend on init() leaving an empty
 * command queue and cleared logs, so that any start command found later comes from the check.
 */
#include "ccpagreement.h"
#include "debuglog.h"
#include "dataprocess.h"
#include "ecusimulator.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The 5 s DAQ check: DAQ is restarted when the DTOs stop, and only while Online.
class TestDaqSupervision : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void restartsOnlyWhenDtosStop();
    void actsOnlyWhileOnline();

private:
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<CCPAgreement> m_ccp;
};

void TestDaqSupervision::init()
{
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    TestPorts::listOnly(m_sim->portName());
    m_log = std::make_unique<DebugLog>();
    m_ccp = std::make_unique<CCPAgreement>();
    QVERIFY(reachOnline(*m_ccp, *m_sim));
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    m_sim->clearLogs();
}

void TestDaqSupervision::cleanup()
{
    m_ccp.reset();
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

void TestDaqSupervision::restartsOnlyWhenDtosStop()
{
    QSignalSpy ticks(m_ccp->daqCheckTimer(), &QTimer::timeout);
    // The wait is longer than the 5 s period, so one tick is sure to fall within it. This first
    // tick, with DTOs still arriving, must send no start.
    QVERIFY(ticks.wait(7000));
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 1000));
    QVERIFY(crosSent(*m_sim, CcpCommand::StartStop).isEmpty());

    m_sim->setDtosStopped(true);
    QVERIFY(ticks.wait(7000));
    QVERIFY(waitUntil([this] { return crosSent(*m_sim, CcpCommand::StartStop).size() == 1; }, 1000));
    QCOMPARE(crosSent(*m_sim, CcpCommand::StartStop).first().mid(2).toHex(), QByteArray("010009550001"));
    // Only the start is repeated; the list is not configured again.
    QVERIFY(crosSent(*m_sim, CcpCommand::WriteDaq).isEmpty());
}

void TestDaqSupervision::actsOnlyWhileOnline()
{
    // With the timer stopped, the direct calls below are the only source of restart commands.
    m_ccp->daqCheckTimer()->stop();
    QElapsedTimer sinceDto;
    sinceDto.start();
    connect(m_ccp->link(), &DataProcess::revCanData, this, [&](const QByteArray &data) {
        // Byte 7 is the first CAN data byte. A value of 0xFF there marks a command reply, which
        // must not count as a DTO.
        if (data.size() > 7 && quint8(data.at(7)) != 0xFF)
            sinceDto.start();
    });
    m_sim->setDtosStopped(true);
    // The silence must come first: without it, an empty queue in the loop below could merely mean
    // that DTOs were still recent, and would prove nothing about the state.
    QVERIFY(waitUntil([&] { return sinceDto.elapsed() > 1100; }, 3000));

    QSignalSpy announced(m_ccp.get(), &CCPAgreement::softRunStateChanged);
    for (int state : {int(DataInit), int(LinkLost), int(PortOpenFailed)}) {
        m_ccp->setSoftRunState(state);
        m_ccp->m_checkDAQTimerTo();
        QVERIFY(m_ccp->cmdQueue().isEmpty());
    }
    m_ccp->setSoftRunState(Online);
    m_ccp->m_checkDAQTimerTo();
    QCOMPARE(m_ccp->cmdQueue().size(), 1);
    QCOMPARE(m_ccp->cmdQueue().first().cro.mid(2).toHex(), QByteArray("010009550001"));
    // Four state changes were made by hand, so a count of four also shows that the check itself
    // changes no state.
    QCOMPARE(announced.size(), 4);
}

QTEST_GUILESS_MAIN(TestDaqSupervision)
#include "tst_daqsupervision.moc"
