#include "ccpagreement.h"
#include "ccptestutil.h"
#include "dataprocess.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "monotonictimer.h"
#include "runstatetestutil.h"
#include "portlister.h"
#include "testports.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using Faults = std::function<void(EcuSimulator &)>;
Q_DECLARE_METATYPE(Faults)

// The command queue against the simulated ECU over a real serial port.
class TestCcpQueue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writeGoesOnWire();
    void longWritesLandInOrder();
    void pollFillsMirror();
    void uploadAllVarsMirrorsEcu();
    void toleratedReplyFaults_data();
    void toleratedReplyFaults();
    void refusedHeadWaitsForRepeat_data();
    void refusedHeadWaitsForRepeat();
    void silentEcuMakesQueueGiveUp();
    void unansweredWriteRepeatsBehindItsSetMta();
    void writeOfUnknownStartIsNotRepeated();
    void emptyQueueTickRests();
    void waitingReadServesEveryReader();
    void slowLinkKeepsUpWithPolling();
    void answeredUpToACommand();
    void cleanLineSendsWhatWasBuilt();

private:
    QByteArray mirror(quint32 addr, int count) const;

    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<CCPAgreement> m_ccp;
};

void TestCcpQueue::init()
{
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setLiveValuesRunning(false);
    const QString port = m_sim->portName();
    TestPorts::listOnly(port);
    m_log = std::make_unique<DebugLog>();
    m_ccp = std::make_unique<CCPAgreement>();
    // Only the queue runs here; the connection sequence is driven by hand.
    m_ccp->runStateTimer()->stop();
    QVERIFY(m_ccp->link()->openPort(port));
    m_ccp->sendConnectCmd();
    QTRY_VERIFY(m_ccp->isConnected());
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    m_sim->clearLogs();
}

void TestCcpQueue::cleanup()
{
    m_ccp.reset();
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

QByteArray TestCcpQueue::mirror(quint32 addr, int count) const
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(m_ccp->ecuMemMirror().value(addr + quint32(i))));
    return bytes;
}

void TestCcpQueue::writeGoesOnWire()
{
    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 12.99);
    QTRY_COMPARE(m_sim->memoryWrites().size(), 1);
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());

    const auto frames = m_sim->canFrames();
    QCOMPARE(frames.size(), 2);
    const quint8 ctr = quint8(frames.at(0).data.at(1));
    QCOMPARE(frames.at(0).data.toHex(), QByteArray("02") + QByteArray(1, char(ctr)).toHex() + "000040009582");
    QCOMPARE(frames.at(1).data.toHex(), QByteArray("03") + QByteArray(1, char(ctr + 1)).toHex() + "02000c555555");
    QCOMPARE(m_sim->memory(0x40009582, 2), QByteArray::fromHex("000c"));
    QCOMPARE(mirror(0x40009582, 2), QByteArray::fromHex("000c"));
}

void TestCcpQueue::longWritesLandInOrder()
{
    m_ccp->writeAdrValue(0x40004000, -2, 6);
    const QString map = QStringLiteral("Ratio_Revi_Map");
    for (char b : QByteArray::fromHex("0102030405060708"))
        m_ccp->saveMapValue(uchar(b));
    m_ccp->writeMapValue(map, 0, 8, 1);
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());

    QCOMPARE(m_sim->memory(0x40004000, 6), QByteArray::fromHex("fffffffffffe"));
    const quint32 mapAddr = quint32(m_ccp->getVarAdr(map));
    QCOMPARE(m_sim->memory(mapAddr, 8), QByteArray::fromHex("0102030405060708"));
    QCOMPARE(crosSent(*m_sim, CcpCommand::Dnload6).size(), 1);
}

void TestCcpQueue::pollFillsMirror()
{
    const QString name = QStringLiteral("Gas_Fault_Code_All");
    const quint32 addr = quint32(m_ccp->getVarAdr(name));
    QByteArray pattern;
    for (int i = 0; i < 45; ++i)
        pattern.append(char(0x10 + i));
    m_sim->setMemory(addr, pattern);

    m_ccp->addPollingOneVar(name);
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    QCOMPARE(crosSent(*m_sim, CcpCommand::ShortUp).size(), 9);
    QCOMPARE(mirror(addr, 45).toHex(), pattern.toHex());
    QCOMPARE(m_ccp->getVarValue(name, 43, 2), 0x3B3C);
}

void TestCcpQueue::uploadAllVarsMirrorsEcu()
{
    QByteArray pattern(int(EcuContract::MemorySize), '\0');
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = char((i * 7 + i / 256) & 0xFF);
    m_sim->setMemory(EcuContract::MemoryStart, pattern);

    m_ccp->uploadAllVars();
    QVERIFY(m_ccp->getCmdRunProgress() < 0.01);
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 60000));
    QCOMPARE(m_ccp->getCmdRunProgress(), 1.0);

    int checked = 0;
    const auto &table = m_ccp->varTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const quint32 addr = quint32(it->addr);
        if (!CCPAgreement::inCcpWindow(addr))
            continue;
        QCOMPARE(mirror(addr, it->byte).toHex(), m_sim->memory(addr, it->byte).toHex());
        ++checked;
    }
    QCOMPARE(checked, table.size() - 2); // two older-table entries lie outside the window
}

void TestCcpQueue::toleratedReplyFaults_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::newRow("duplicate replies") << Faults([](EcuSimulator &s) { s.setDuplicateReply(true); });
    QTest::newRow("late replies") << Faults([](EcuSimulator &s) { s.setLateReply(40); });
    QTest::newRow("split frames") << Faults([](EcuSimulator &s) { s.setSplitFrames(true); });
    QTest::newRow("junk before frames") << Faults([](EcuSimulator &s) { s.setJunkBeforeFrames(true); });
}

void TestCcpQueue::toleratedReplyFaults()
{
    QFETCH(Faults, faults);
    faults(*m_sim);
    const QString name = QStringLiteral("Gas_Fault_Code_All");
    const quint32 addr = quint32(m_ccp->getVarAdr(name));
    m_sim->setMemory(addr, QByteArray::fromHex("a1a2a3a4a5a6a7"));

    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321);
    m_ccp->addPollingOneVar(name, 0, 7);
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());

    QCOMPARE(m_sim->memory(0x40009582, 2), QByteArray::fromHex("0141"));
    QCOMPARE(mirror(addr, 7), QByteArray::fromHex("a1a2a3a4a5a6a7"));
    // Every command went out once: nothing was repeated or taken twice.
    QCOMPARE(m_sim->canFrames().size(), 4);
}

void TestCcpQueue::refusedHeadWaitsForRepeat_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::newRow("error code") << Faults([](EcuSimulator &s) { s.setErrorCode(0x30, CcpCommand::SetMta); });
    QTest::newRow("wrong counter") << Faults([](EcuSimulator &s) { s.setWrongCounter(true, CcpCommand::SetMta); });
    QTest::newRow("foreign identifier") << Faults([](EcuSimulator &s) { s.setForeignReplyId(true, CcpCommand::SetMta); });
    QTest::newRow("bad CRC") << Faults([](EcuSimulator &s) { s.setBadCrc(true, CcpCommand::SetMta); });
}

void TestCcpQueue::refusedHeadWaitsForRepeat()
{
    QFETCH(Faults, faults);
    faults(*m_sim);
    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 7);

    QTRY_COMPARE(crosSent(*m_sim, CcpCommand::SetMta).size(), 2);
    QCOMPARE(crosSent(*m_sim, CcpCommand::SetMta).at(0), crosSent(*m_sim, CcpCommand::SetMta).at(1));
    QVERIFY(crosSent(*m_sim, CcpCommand::Dnload).isEmpty());
    QCOMPARE(m_ccp->cmdQueue().first().cmd, int(CcpCommand::SetMta));

    m_sim->clearFaults();
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    QCOMPARE(m_sim->memory(0x40009582, 2), QByteArray::fromHex("0007"));
    QCOMPARE(crosSent(*m_sim, CcpCommand::Dnload).size(), 1);
}

void TestCcpQueue::silentEcuMakesQueueGiveUp()
{
    QSignalSpy announced(m_ccp.get(), &CCPAgreement::softRunStateChanged);
    QList<qint64> sendTimes;
    QElapsedTimer clock;
    clock.start();
    connect(m_sim.get(), &EcuSimulator::canFromHost, this, [&](quint32, const QByteArray &data) {
        if (quint8(data.at(0)) == CcpCommand::ShortUp)
            sendTimes.append(clock.elapsed());
    });
    m_sim->setSilent(true);

    // Queued before its first send: send i cannot come before i time-outs from here,
    // however late the simulator reads any of them.
    const qint64 queuedAt = clock.elapsed();
    m_ccp->addPollingOneVar(QStringLiteral("Eng_EngCircleAver_Speed"));
    QVERIFY(waitUntil([this] { return m_ccp->getSoftRunState() == LinkLost; }, 5000));
    const qint64 gaveUpAt = clock.elapsed();

    QCOMPARE(sendTimes.size(), CCPAgreement::MaxSends);
    const auto cros = crosSent(*m_sim, CcpCommand::ShortUp);
    for (const QByteArray &cro : cros)
        QCOMPARE(cro, cros.first());
    for (int i = 1; i < sendTimes.size(); ++i)
        QVERIFY2(sendTimes.at(i) - queuedAt >= i * CCPAgreement::ReplyTimeoutMs,
                 qPrintable(QStringLiteral("send %1 after %2 ms").arg(i).arg(sendTimes.at(i) - queuedAt)));
    // The give-up itself waits one more time-out after the last send.
    QVERIFY(gaveUpAt - queuedAt >= CCPAgreement::MaxSends * CCPAgreement::ReplyTimeoutMs);
    QVERIFY(m_ccp->cmdQueue().isEmpty());
    QVERIFY(!m_ccp->link()->isPortOpen());
    QVERIFY(!m_ccp->isConnected());
    QCOMPARE(int(m_ccp->link()->isHandshaked()), 0);
    QVERIFY(!m_ccp->commandTimer()->isActive());
    QVERIFY(m_ccp->linkCheckTimer()->isActive());
    QVERIFY(m_ccp->runStateTimer()->isActive());
    QCOMPARE(announced.size(), 0);
    QCOMPARE(m_log->count("send data timeout..."), CCPAgreement::MaxSends);
    QCOMPARE(m_log->count("repeat send cmd data"), CCPAgreement::MaxSends - 1);
}

// A DNLOAD moves the ECU's MTA, so each of its repeats goes after a SET_MTA to where it
// first ran; the pair counts as one send, and the queue gives up after the tenth.
void TestCcpQueue::unansweredWriteRepeatsBehindItsSetMta()
{
    m_sim->setSilent(true, CcpCommand::Dnload);
    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321);
    QVERIFY(waitUntil([this] { return m_ccp->getSoftRunState() == LinkLost; }, 10000));

    QList<QByteArray> cros;
    for (const CanRecord &frame : m_sim->canFrames())
        cros.append(frame.data);
    QCOMPARE(cros.size(), 2 * CCPAgreement::MaxSends);
    const QByteArray dnload = cros.at(1);
    QCOMPARE(quint8(dnload.at(0)), CcpCommand::Dnload);
    for (int send = 0; send < CCPAgreement::MaxSends; ++send) {
        const QByteArray setMta = cros.at(2 * send);
        QCOMPARE(quint8(setMta.at(0)), CcpCommand::SetMta);
        QCOMPARE(setMta.mid(2).toHex(), QByteArray("0000" "40009582"));
        // Each positioning SET_MTA is a command of its own, with a counter of its own.
        if (send > 0)
            QVERIFY(setMta.at(1) != cros.at(2 * send - 2).at(1));
        QCOMPARE(cros.at(2 * send + 1), dnload);
    }
    QCOMPARE(m_log->count("repeat send cmd data"), CCPAgreement::MaxSends - 1);
    QVERIFY(m_ccp->cmdQueue().isEmpty());
}

// A CONNECT between a SET_MTA and its DNLOAD leaves the queue no knowledge of where the
// ECU's MTA stands: the unanswered DNLOAD is not repeated anywhere, the queue gives up.
void TestCcpQueue::writeOfUnknownStartIsNotRepeated()
{
    m_sim->setSilent(true, CcpCommand::Dnload);
    m_ccp->sendSetMtaCmd(0x40009582);
    m_ccp->sendConnectCmd();
    m_ccp->sendDnloadCmd(QByteArray::fromHex("0141"));
    QVERIFY(waitUntil([this] { return m_ccp->getSoftRunState() == LinkLost; }, 5000));
    QCOMPARE(crosSent(*m_sim, CcpCommand::Dnload).size(), 1);
    QCOMPARE(crosSent(*m_sim, CcpCommand::SetMta).size(), 1);
    QCOMPARE(m_log->count("send data timeout..."), 1);
    QCOMPARE(m_log->count("repeat send cmd data"), 0);
}

// With nothing queued the tick gives no timeouts, yet the queue counts as running: the
// next command goes out on the first tick after it was queued, the tick rests while the
// command waits for its reply, and once the queue has emptied it rests again.
void TestCcpQueue::emptyQueueTickRests()
{
    MonotonicTimer *tick = m_ccp->commandTimer();
    QTRY_VERIFY(tick->isResting());
    QVERIFY(tick->isActive());
    QSignalSpy ticks(tick, &MonotonicTimer::timeout);
    MonotonicTimer witness;
    QSignalSpy witnessFired(&witness, &MonotonicTimer::timeout);
    witness.startAt(MonotonicTimer::now() + 50000000);
    QTRY_COMPARE(witnessFired.count(), 1);
    QCOMPARE(ticks.count(), 0);

    m_ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    m_ccp->addPollingOneVar(QStringLiteral("Map_Pressure"));
    QCOMPARE(m_ccp->cmdQueue().size(), 2);
    QVERIFY(!tick->isResting());
    QVERIFY(ticks.wait());
    QCOMPARE(m_ccp->cmdQueue().first().tries, uchar(1));
    QVERIFY(tick->isResting());

    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    QTRY_VERIFY(tick->isResting());
    QVERIFY(tick->isActive());
    QCOMPARE(crosSent(*m_sim, CcpCommand::ShortUp).size(), 2);
}

// A read that waits unsent is the one answer for everyone who asks for the same bytes;
// one already sent, or asked for after a write, is a read of its own.
void TestCcpQueue::waitingReadServesEveryReader()
{
    m_sim->setLateReply(100, CcpCommand::ShortUp);
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    QTRY_COMPARE(m_ccp->cmdQueue().first().tries, uchar(1));
    const quint32 counter = m_ccp->commandCounter();
    m_ccp->addPollingOneVar(QStringLiteral("Map_Pressure"));
    m_ccp->addPollingOneVar(QStringLiteral("Map_Pressure"));
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    QCOMPARE(m_ccp->cmdQueue().size(), 3);
    // Only the reads it queued took a number.
    QCOMPARE(m_ccp->commandCounter(), counter + 2);
    m_ccp->writeVarValue(QStringLiteral("Map_Pressure"), 0);
    m_ccp->addPollingOneVar(QStringLiteral("Map_Pressure"));
    QCOMPARE(m_ccp->cmdQueue().size(), 6);

    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
    const auto reads = crosSent(*m_sim, CcpCommand::ShortUp);
    QCOMPARE(reads.size(), 4);
    // The last read came after the write, and the mirror holds what the ECU answered it.
    QCOMPARE(m_ccp->getVarValue(QStringLiteral("Map_Pressure")), int(m_sim->variable(QStringLiteral("Map_Pressure"))));
}

// A page that polls faster than a slow ECU answers: the queue holds each read once, so a
// write asked for meanwhile waits behind no more than one round of them.
void TestCcpQueue::slowLinkKeepsUpWithPolling()
{
    const QStringList polled{"Gas_Pressure", "Map_Pressure", "Gas_Temp", "Eng_EngCircleAver_Speed"};
    m_sim->setLateReply(60, CcpCommand::ShortUp);
    QTimer page;
    page.setInterval(20);
    int longest = 0;
    connect(&page, &QTimer::timeout, this, [&] {
        for (const QString &name : polled)
            m_ccp->addPollingOneVar(name);
        longest = qMax(longest, m_ccp->cmdQueue().size());
    });
    page.start();
    QSignalSpy written(m_sim.get(), &EcuSimulator::memoryWritten);
    QSignalSpy pageTicks(&page, &QTimer::timeout);
    QVERIFY(waitUntil([&] { return pageTicks.count() >= 50; }, 10000));
    // The head on its way, and each read once.
    QVERIFY2(longest <= polled.size() + 1, qPrintable(QString::number(longest)));
    const int ahead = m_ccp->cmdQueue().size();
    const int sentBefore = m_sim->canFrames().size();
    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321);
    QVERIFY(waitUntil([&] { return written.count() > 0; }, 10000));
    page.stop();
    // Its SET_MTA went out after the reads that were queued before it. Counted on
    // the line up to it: the reads the page asks for meanwhile follow the write at once.
    const auto sent = m_sim->canFrames().mid(sentBefore);
    const auto carries = [](quint8 code) {
        return [code](const CanRecord &frame) { return quint8(frame.data.at(0)) == code; };
    };
    const auto setMta = std::find_if(sent.cbegin(), sent.cend(), carries(CcpCommand::SetMta));
    QVERIFY(setMta != sent.cend());
    const auto readsAhead = std::count_if(sent.cbegin(), setMta, carries(CcpCommand::ShortUp));
    QVERIFY2(readsAhead <= ahead, qPrintable(QStringLiteral("%1 reads before it, %2 queued").arg(readsAhead).arg(ahead)));
    QVERIFY(waitUntil([&] { return m_ccp->cmdQueue().isEmpty(); }, 10000));
    QCOMPARE(m_sim->memory(0x40009582, 2), QByteArray::fromHex("0141"));
}

// A mark of what is queued holds until that command and all before it are answered.
void TestCcpQueue::answeredUpToACommand()
{
    QVERIFY(m_ccp->hasAnswered(m_ccp->lastQueuedCommand()));
    // The write's DNLOAD goes unanswered; the read before it and the write's SET_MTA do not.
    m_sim->setSilent(true, CcpCommand::Dnload);
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    const quint32 read = m_ccp->lastQueuedCommand();
    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 12.99);
    const quint32 write = m_ccp->lastQueuedCommand();
    QVERIFY(write != read);
    QVERIFY(!m_ccp->hasAnswered(read));
    QVERIFY(!m_ccp->hasAnswered(write));
    QTRY_VERIFY(m_ccp->hasAnswered(read));
    QVERIFY(QTest::qWaitFor([this] { return m_ccp->cmdQueue().first().tries >= 2; }, 5000));
    QCOMPARE(uchar(m_ccp->cmdQueue().first().cmd), uchar(CcpCommand::Dnload));
    QVERIFY(!m_ccp->hasAnswered(write));
    QVERIFY(m_ccp->hasAnswered(read));
    m_sim->setSilent(false);
    QTRY_VERIFY(m_ccp->hasAnswered(write));
    QTRY_VERIFY(m_ccp->cmdQueue().isEmpty());
}

// On a clean line every answer comes before the next send, so no frame goes out with a CTR
// that another still awaits: the wire carries each command as its builder made it, through
// the counter's wraps, and nothing is renumbered or taken for stale.
void TestCcpQueue::cleanLineSendsWhatWasBuilt()
{
    QVERIFY(m_ccp->loadParamSet(QStringLiteral(":/default_LPG_3.set")));
    m_ccp->writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321);
    for (char b : QByteArray::fromHex("a1a2a3a4a5a6b1b2b3b4b5b6"))
        m_ccp->saveMapValue(uchar(b));
    m_ccp->writeMapValue(QStringLiteral("Inj_Gas_Plus_Gain_Map"), 0, 12, 1);
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All"));
    m_ccp->writeVarValue(QStringLiteral("Fuel_Change_Cyl_C"), 5);
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All"));
    QList<QByteArray> built;
    for (const CmdItem &item : m_ccp->cmdQueue())
        built.append(item.cro);
    // More commands than the CTR has values, so every CTR comes round at least once.
    QVERIFY2(built.size() > 256, qPrintable(QString::number(built.size())));

    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 60000));
    QList<QByteArray> sent;
    for (const CanRecord &frame : m_sim->canFrames()) {
        if (frame.id == EcuContract::CroCanId)
            sent.append(frame.data);
    }
    QCOMPARE(sent.size(), built.size());
    for (int i = 0; i < sent.size(); ++i)
        QVERIFY2(sent.at(i) == built.at(i), qPrintable(QStringLiteral("frame %1: sent %2, built %3")
                                                          .arg(i)
                                                          .arg(QString(sent.at(i).toHex()), QString(built.at(i).toHex()))));
    QCOMPARE(m_log->count(QStringLiteral("still awaits an answer")), 0);
    QCOMPARE(m_log->count(QStringLiteral("stale answer dropped")), 0);
}

QTEST_GUILESS_MAIN(TestCcpQueue)
#include "tst_ccpqueue.moc"
