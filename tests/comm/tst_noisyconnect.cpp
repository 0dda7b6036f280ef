// Connecting to an ECU of the newer table edition over a noisy line. The CONNECT queued behind
// the DAQ set-up takes no late answer of a set-up command, which would carry no edition mark and
// lay the older table over the ECU; the link check's CONNECTs, each sent in place of the last,
// still connect on an answer to one that was replaced; and an ECU that answers every CONNECT
// with one CTR of its own, the CTR of a set-up frame answered just before, still connects after
// every link loss. An ECU that answers with the CTR of a frame that went out more than once, a
// set-up frame or a read lost with the link, is waited out, not given up on. Afterwards the tool
// places every variable where the ECU keeps it: an edit and a whole-set load land there, and the
// mirror holds what the ECU holds.
#include "ccpagreement.h"
#include "ccpcommandqueue.h"
#include "ccpprotocol.h"
#include "datalineframe.h"
#include "dataprocess.h"
#include "ecucontract.h"
#include "ecumemorycheck.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

using namespace EcuMemoryCheck;

// What is done to the CONNECT behind the set-up, from the simulator's side, before the ECU runs it.
using Strike = std::function<void(EcuSimulator &)>;
Q_DECLARE_METATYPE(Strike)

namespace {
constexpr int QueueTimeoutMs = 60000;
const QString LoadedSet = QStringLiteral(":/default_LPG_3.set");
const QString Edited = QStringLiteral("Coolant_Temp_Min_C");
constexpr quint32 EditedValue = 55;

// The CTR of a command reply as the link hands it to the engine; -1 for any other frame.
int crmCtr(const QByteArray &data)
{
    if (data.size() < DatalineFrame::CanHeaderLength + CcpProtocol::MessageLength
        || quint8(data.at(0)) != EcuContract::ReplyIdLowByte
        || quint8(data.at(DatalineFrame::CanHeaderLength)) != CcpProtocol::CrmPid)
        return -1;
    return quint8(data.at(DatalineFrame::CanHeaderLength + 2));
}

// Whether the CRO is the DAQ set-up's last SET_DAQ_PTR.
bool isLastDaqPointer(const CCPAgreement &ccp, const QByteArray &cro)
{
    return quint8(cro.at(0)) == CcpCommand::SetDaqPtr
        && quint8(cro.at(3)) * CcpProtocol::OdtSize + quint8(cro.at(4)) == ccp.daqAddrList().size() - 1;
}

// Follows the connection's DAQ set-up on the bus. Its last SET_DAQ_PTR is answered past the
// time-out, so it goes out again and its first answer takes it; the copy's answer comes half a
// time-out later, while the CONNECT queued behind the set-up waits, and that CONNECT is struck.
// The last SET_DAQ_PTR is the one because only its WRITE_DAQ lies between its first answer and
// the CONNECT, however long the set-up takes on a busy machine.
class LateSetupAnswer
{
public:
    LateSetupAnswer(EcuSimulator &sim, CCPAgreement &ccp, Strike strike)
        : m_sim(sim)
        , m_ccp(ccp)
        , m_strike(std::move(strike))
    {
        QObject::connect(&sim, &EcuSimulator::canFromHost, &m_context, [this](quint32 id, const QByteArray &data) {
            if (id == EcuContract::CroCanId && data.size() == CcpProtocol::MessageLength)
                frame(data);
        });
        // After the engine's own slot: the queue shows what the answer did to the head.
        QObject::connect(ccp.link(), &DataProcess::revCanData, &m_context, [this](const QByteArray &data) {
            if (!m_lateCro.isEmpty() && crmCtr(data) == quint8(m_lateCro.at(1)))
                answered();
        });
    }

    bool hasStruck() const { return m_stage == Stage::Struck || m_stage == Stage::Done; }
    // An answer with the late SET_DAQ_PTR's CTR came while the CONNECT was the head.
    bool copyAnsweredWhileConnectWaited() const { return m_whileConnectWaited; }

private:
    static constexpr int FirstAnswerMs = CCPAgreement::ReplyTimeoutMs + 100;
    static constexpr int CopyAnswerMs = FirstAnswerMs - CCPAgreement::ReplyTimeoutMs + CCPAgreement::ReplyTimeoutMs / 2;

    void frame(const QByteArray &cro)
    {
        switch (m_stage) {
        case Stage::Setup:
            if (isLastDaqPointer(m_ccp, cro)) {
                m_lateCro = cro;
                m_sim.setLateReply(FirstAnswerMs, CcpCommand::SetDaqPtr);
                m_stage = Stage::Late;
            }
            return;
        case Stage::Late:
            if (cro == m_lateCro) {
                m_sim.setLateReply(CopyAnswerMs, CcpCommand::SetDaqPtr);
                m_stage = Stage::CopyLate;
            }
            return;
        case Stage::CopyLate:
            m_sim.setLateReply(0);
            m_stage = Stage::Past;
            [[fallthrough]];
        case Stage::Past:
            if (quint8(cro.at(0)) == CcpCommand::Connect) {
                m_strike(m_sim);
                m_stage = Stage::Struck;
            }
            return;
        case Stage::Struck:
            // A lateness the strike set ends with the struck frame.
            m_sim.setLateReply(0);
            m_stage = Stage::Done;
            return;
        case Stage::Done:
            return;
        }
    }

    void answered()
    {
        const QList<CmdItem> &queue = m_ccp.cmdQueue();
        if (hasStruck() && !queue.isEmpty() && queue.first().cmd == CcpCommand::Connect)
            m_whileConnectWaited = true;
    }

    enum class Stage { Setup, Late, CopyLate, Past, Struck, Done };

    EcuSimulator &m_sim;
    CCPAgreement &m_ccp;
    const Strike m_strike;
    QObject m_context;
    Stage m_stage = Stage::Setup;
    QByteArray m_lateCro;
    bool m_whileConnectWaited = false;
};

// Notes the CONNECTs on the bus and whether one was answered while a later one was the head.
class ReplacedConnectAnswer
{
public:
    ReplacedConnectAnswer(EcuSimulator &sim, CCPAgreement &ccp)
        : m_ccp(ccp)
    {
        QObject::connect(&sim, &EcuSimulator::canFromHost, &m_context, [this](quint32 id, const QByteArray &data) {
            if (id == EcuContract::CroCanId && data.size() == CcpProtocol::MessageLength
                && quint8(data.at(0)) == CcpCommand::Connect)
                m_connectCtrs.insert(quint8(data.at(1)));
        });
        QObject::connect(ccp.link(), &DataProcess::revCanData, &m_context, [this](const QByteArray &data) {
            const int ctr = crmCtr(data);
            const QList<CmdItem> &queue = m_ccp.cmdQueue();
            if (ctr >= 0 && m_connectCtrs.contains(quint8(ctr)) && !queue.isEmpty()
                && queue.first().cmd == CcpCommand::Connect && queue.first().ctr != ctr)
                m_seen = true;
        });
    }

    bool seen() const { return m_seen; }

private:
    CCPAgreement &m_ccp;
    QObject m_context;
    QSet<quint8> m_connectCtrs;
    bool m_seen = false;
};

// Follows the first DAQ set-up on the bus: the reply to its last WRITE_DAQ is lost, so that frame
// goes out twice, and from then on the ECU answers every CONNECT with that frame's CTR.
class LostLastWriteDaqReply
{
public:
    LostLastWriteDaqReply(EcuSimulator &sim, const CCPAgreement &ccp)
    {
        QObject::connect(&sim, &EcuSimulator::canFromHost, &m_context, [this, &sim, &ccp](quint32 id, const QByteArray &data) {
            if (id != EcuContract::CroCanId || data.size() != CcpProtocol::MessageLength)
                return;
            const quint8 code = quint8(data.at(0));
            if (m_cro.isEmpty()) {
                if (isLastDaqPointer(ccp, data))
                    m_lastPointerSeen = true;
                else if (m_lastPointerSeen && code == CcpCommand::WriteDaq) {
                    m_cro = data;
                    sim.setLostReplies(true, CcpCommand::WriteDaq, 1, 1);
                    sim.setConnectCtr(quint8(data.at(1)));
                }
            }
            if (!m_cro.isEmpty() && !m_connectSeen) {
                m_connectSeen = code == CcpCommand::Connect;
                if (data == m_cro)
                    ++m_copies;
            }
        });
    }

    // The copies of that WRITE_DAQ before the CONNECT behind the set-up.
    int copies() const { return m_copies; }

private:
    QObject m_context;
    bool m_lastPointerSeen = false;
    QByteArray m_cro;
    bool m_connectSeen = false;
    int m_copies = 0;
};

// One connection on the bus and in the engine, from the link's loss to Online: the CROs the
// ECU took, the queue's give-ups (each a LinkLost, which the engine does not announce) and the
// run states it announced.
class ConnectionLog
{
public:
    ConnectionLog(EcuSimulator &sim, CCPAgreement &ccp)
    {
        QObject::connect(&sim, &EcuSimulator::canFromHost, &m_context, [this](quint32 id, const QByteArray &data) {
            if (id == EcuContract::CroCanId && data.size() == CcpProtocol::MessageLength)
                m_cros.append(data);
        });
        QObject::connect(ccp.findChild<CcpCommandQueue *>(), &CcpCommandQueue::gaveUp, &m_context,
                         [this] { ++m_giveUps; });
        QObject::connect(&ccp, &CCPAgreement::softRunStateChanged, &m_context,
                         [this, &ccp] { m_announced.append(ccp.getSoftRunState()); });
    }

    void restart()
    {
        m_cros.clear();
        m_giveUps = 0;
        m_announced.clear();
    }
    int giveUps() const { return m_giveUps; }
    int announced(int state) const { return m_announced.count(state); }

    // The connection's first DAQ set-up, from its START_STOP_ALL up to the CONNECT behind it.
    QList<QByteArray> setup() const
    {
        const int start = indexOf(CcpCommand::StartStopAll, 0);
        const int end = indexOf(CcpCommand::Connect, start);
        return start < 0 || end < 0 ? QList<QByteArray>() : m_cros.mid(start, end - start);
    }
    // The copies of the CONNECT behind that set-up on the bus; each repeat is the same frame.
    int trailingConnectCopies() const
    {
        const int start = indexOf(CcpCommand::Connect, indexOf(CcpCommand::StartStopAll, 0));
        if (start < 0)
            return 0;
        int copies = 0;
        for (int i = start; i < m_cros.size() && m_cros.at(i) == m_cros.at(start); ++i)
            ++copies;
        return copies;
    }

private:
    int indexOf(quint8 code, int from) const
    {
        for (int i = qMax(0, from); from >= 0 && i < m_cros.size(); ++i) {
            if (quint8(m_cros.at(i).at(0)) == code)
                return i;
        }
        return -1;
    }

    QObject m_context;
    QList<QByteArray> m_cros;
    int m_giveUps = 0;
    QList<int> m_announced;
};
} // namespace

class TestNoisyConnect : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void connectTakesNoSetupAnswer_data();
    void connectTakesNoSetupAnswer();
    void linkCheckConnectsOnAReplacedConnectsAnswer();
    void fixedConnectCtrConnectsAfterEveryLoss_data();
    void fixedConnectCtrConnectsAfterEveryLoss();
    void connectWaitsOutATwiceSentSetupFrame();
    void linkCheckWaitsOutALostReadsCtr();

private:
    // The tool's table is the ECU's own edition, an edit and a whole-set load land where the
    // ECU keeps its variables, and the mirror agrees with the ECU.
    void landsByTheEcusTable(EcuSimulator &sim, CCPAgreement &ccp);
};

void TestNoisyConnect::cleanupTestCase()
{
    TestPorts::restore();
}

void TestNoisyConnect::connectTakesNoSetupAnswer_data()
{
    QTest::addColumn<Strike>("strike");
    QTest::newRow("the CONNECT lost on the bus")
        << Strike([](EcuSimulator &s) { s.setLostFrames(true, CcpCommand::Connect, 1, 1); });
    QTest::newRow("the CONNECT answered late within its time-out")
        << Strike([](EcuSimulator &s) { s.setLateReply(CCPAgreement::ReplyTimeoutMs - 10, CcpCommand::Connect); });
}

// The set-up's last SET_DAQ_PTR went out twice; its copy's answer, on its way while the CONNECT
// behind the set-up waits, answers no CONNECT.
void TestNoisyConnect::connectTakesNoSetupAnswer()
{
    QFETCH(Strike, strike);
    EcuSimulator sim;
    sim.setNewTableEdition(true);
    QVERIFY(sim.start());
    sim.setLiveValuesRunning(false);
    TestPorts::listOnly(sim.portName());
    CCPAgreement ccp;
    LateSetupAnswer late(sim, ccp, strike);
    QVERIFY(reachOnline(ccp, sim));
    QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, QueueTimeoutMs));
    // Without them the row would have shown nothing about a stale answer.
    QVERIFY2(late.hasStruck(), "no CONNECT went out behind the late SET_DAQ_PTR");
    QVERIFY2(late.copyAnsweredWhileConnectWaited(), "the late SET_DAQ_PTR's copy was not answered while the CONNECT waited");
    sim.clearFaults();
    landsByTheEcusTable(sim, ccp);
}

// After a link loss the link check sends a CONNECT every 100 ms, each in place of the last. An
// ECU that takes longer than that to answer answers a CONNECT that was replaced, and the tool
// connects on it.
void TestNoisyConnect::linkCheckConnectsOnAReplacedConnectsAnswer()
{
    EcuSimulator sim;
    sim.setNewTableEdition(true);
    std::unique_ptr<CCPAgreement> ccp;
    QVERIFY(startOnline(sim, ccp));
    // The link is lost: a read goes unanswered through every send.
    sim.setSilent(true);
    ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    QVERIFY(waitUntil([&] { return ccp->getSoftRunState() == LinkLost; }, 10000));
    ReplacedConnectAnswer replaced(sim, *ccp);
    sim.setSilent(false);
    sim.setLateReply(150, CcpCommand::Connect);
    QVERIFY(reachOnline(*ccp, sim));
    QVERIFY(waitUntil([&] { return ccp->cmdQueue().isEmpty(); }, QueueTimeoutMs));
    QVERIFY2(replaced.seen(), "no CONNECT was answered while a later one was the head");
    sim.clearFaults();
    landsByTheEcusTable(sim, *ccp);
}

void TestNoisyConnect::fixedConnectCtrConnectsAfterEveryLoss_data()
{
    QTest::addColumn<int>("connectCtr");
    QTest::newRow("CTR 00") << 0x00;
    QTest::newRow("CTR 5a") << 0x5a;
}

// The ECU answers every CONNECT with one CTR of its own. Before each loss the test reads as
// many bytes as put that CTR on a frame of the coming set-up, about a given number of frames
// ahead of the CONNECT behind it: none (the set-up's last frame, answered right before that
// CONNECT), one, a few, or many. The first connection and each return connect on that
// CONNECT's first or second send (its clean-line time and at most one reply time-out more),
// with no give-up beyond the loss itself.
void TestNoisyConnect::fixedConnectCtrConnectsAfterEveryLoss()
{
    QFETCH(int, connectCtr);
    EcuSimulator sim;
    sim.setNewTableEdition(true);
    sim.setConnectCtr(connectCtr);
    QVERIFY(sim.start());
    sim.setLiveValuesRunning(false);
    TestPorts::listOnly(sim.portName());
    CCPAgreement ccp;
    ConnectionLog log(sim, ccp);
    // Where the frame with the ECU's CTR lay in each return's set-up, in frames ahead of the
    // CONNECT behind it.
    QList<int> collisions;
    // Online as on a clean line but for one repeat at most of the CONNECT behind the set-up.
    const auto connectsAsOnACleanLine = [&](const QString &connection, int inducedGiveUps) {
        QVERIFY2(reachOnline(ccp, sim), qPrintable(connection));
        QVERIFY2(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, QueueTimeoutMs), qPrintable(connection));
        QStringList off;
        if (log.giveUps() != inducedGiveUps)
            off << QStringLiteral("%1 give-ups").arg(log.giveUps());
        if (log.announced(LinkLost) > 0)
            off << QStringLiteral("LinkLost announced");
        const QList<QByteArray> setup = log.setup();
        if (setup.size() != 1 + 2 * ccp.daqAddrList().size())
            off << QStringLiteral("%1 set-up frames").arg(setup.size());
        const int copies = log.trailingConnectCopies();
        if (copies < 1 || copies > 2)
            off << QStringLiteral("the CONNECT behind the set-up went out %1 times").arg(copies);
        QVERIFY2(off.isEmpty(), qPrintable(connection + QStringLiteral(": ") + off.join(QStringLiteral(", "))));
        for (int i = 0; i < setup.size(); ++i) {
            if (quint8(setup.at(i).at(1)) == connectCtr)
                collisions.append(setup.size() - 1 - i);
        }
    };
    connectsAsOnACleanLine(QStringLiteral("the first connection"), 0);
    if (QTest::currentTestFailed())
        return;

    const int setupFrames = 1 + 2 * ccp.daqAddrList().size();
    // Each differs from the one before, so no read that went out ten times in the last loss, its
    // CTR still possibly answered, lies where the next lost read is to go. The ECU's CTR may lie
    // a frame or two further ahead than aimed: when the link check needs a second CONNECT, and
    // when a frame goes out with the next CTR because its own may still be answered, and the
    // frames behind it follow on. So the last aim keeps clear of the set-up's first frame.
    const int framesAhead[] = {0, 1, 2, 4, 8, 16, 64, setupFrames - 8};
    collisions.clear();
    for (const int ahead : framesAhead) {
        // Ahead of the set-up go the lost read and the link check's CONNECT.
        const int pad = quint8(connectCtr - int(ccp.commandCounter()) - 2 - (setupFrames - 1 - ahead));
        for (int i = 0; i < pad; ++i)
            QVERIFY(ccp.sendShortUploadCmd(EcuContract::MemoryStart + quint32(i), 1));
        QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, QueueTimeoutMs));

        log.restart();
        // Every send of a read is lost on the bus, and the link with it; then the ECU answers again.
        sim.setLostFrames(true, CcpCommand::ShortUp, 1, CCPAgreement::MaxSends);
        ccp.addPollingOneVar(QStringLiteral("Gas_Pressure"));
        QVERIFY(waitUntil([&] { return ccp.getSoftRunState() == LinkLost; }, 10000));
        sim.setLostFrames(false);
        connectsAsOnACleanLine(QStringLiteral("the return aimed %1 frames ahead").arg(ahead), 1);
        if (QTest::currentTestFailed())
            return;
    }
    // Without them the row would have shown nothing about a CTR that a set-up frame carried.
    qInfo() << "frames between the set-up's frame with the ECU's CTR and the CONNECT behind it:" << collisions;
    QVERIFY2(collisions.size() == int(std::size(framesAhead)), "a set-up carried no frame with the ECU's CTR");
    QVERIFY2(*std::min_element(collisions.cbegin(), collisions.cend()) <= 2,
             "the ECU's CTR was never that of a frame answered right before the CONNECT");
    sim.clearFaults();
    landsByTheEcusTable(sim, ccp);
}

// The set-up's last WRITE_DAQ goes out twice, and the ECU answers the CONNECT behind the set-up
// with that frame's CTR: the answer is the WRITE_DAQ's for as long as its other copy's may still
// come, but the ECU answers, so the CONNECT waits for that time to pass rather than give up and
// set the link up again.
void TestNoisyConnect::connectWaitsOutATwiceSentSetupFrame()
{
    EcuSimulator sim;
    sim.setNewTableEdition(true);
    QVERIFY(sim.start());
    sim.setLiveValuesRunning(false);
    TestPorts::listOnly(sim.portName());
    CCPAgreement ccp;
    ConnectionLog log(sim, ccp);
    LostLastWriteDaqReply lost(sim, ccp);
    QVERIFY(reachOnline(ccp, sim));
    QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, QueueTimeoutMs));
    QVERIFY2(lost.copies() > 1, qPrintable(QStringLiteral("the last WRITE_DAQ went out %1 times").arg(lost.copies())));
    QCOMPARE(log.giveUps(), 0);
    QCOMPARE(log.announced(LinkLost), 0);
    sim.clearFaults();
    landsByTheEcusTable(sim, ccp);
}

// From Online a read goes unanswered through every send, and the link with it. The ECU that
// returns answers each of the link check's CONNECTs with that read's CTR: an answer that the
// read's other copies may have earned and that connects nothing until they can no longer come,
// but an answer all the same, so the link check never announces an ECU that does not answer.
void TestNoisyConnect::linkCheckWaitsOutALostReadsCtr()
{
    EcuSimulator sim;
    sim.setNewTableEdition(true);
    std::unique_ptr<CCPAgreement> ccp;
    QVERIFY(startOnline(sim, ccp));
    ConnectionLog log(sim, *ccp);
    int readCtr = -1;
    // The answers with that CTR that left the tool unconnected.
    int refused = 0;
    QObject context;
    QObject::connect(&sim, &EcuSimulator::canFromHost, &context, [&](quint32 id, const QByteArray &data) {
        if (readCtr < 0 && id == EcuContract::CroCanId && data.size() == CcpProtocol::MessageLength
            && quint8(data.at(0)) == CcpCommand::ShortUp) {
            readCtr = quint8(data.at(1));
            sim.setConnectCtr(readCtr);
        }
    });
    // After the engine's own slot: the queue shows what the answer did.
    QObject::connect(ccp->link(), &DataProcess::revCanData, &context, [&](const QByteArray &data) {
        if (readCtr >= 0 && crmCtr(data) == readCtr && !ccp->isConnected())
            ++refused;
    });
    sim.setLostFrames(true, CcpCommand::ShortUp, 1, CCPAgreement::MaxSends);
    ccp->addPollingOneVar(QStringLiteral("Gas_Pressure"));
    QVERIFY(waitUntil([&] { return ccp->getSoftRunState() == LinkLost; }, 10000));
    sim.setLostFrames(false);
    QVERIFY(reachOnline(*ccp, sim));
    QVERIFY(waitUntil([&] { return ccp->cmdQueue().isEmpty(); }, QueueTimeoutMs));
    // Without them the test would have shown nothing of answers that connect nothing.
    QVERIFY2(refused > 0, "no answer with the lost read's CTR came while the tool was not connected");
    QCOMPARE(log.giveUps(), 1);
    QCOMPARE(log.announced(EcuNotAnswering), 0);
    sim.clearFaults();
    landsByTheEcusTable(sim, *ccp);
}

void TestNoisyConnect::landsByTheEcusTable(EcuSimulator &sim, CCPAgreement &ccp)
{
    const QString tableOff = tableDifferences(ccp, sim);
    QVERIFY2(tableOff.isEmpty(), qPrintable(tableOff));

    ccp.writeVarValue(Edited, EditedValue);
    QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, QueueTimeoutMs));
    QCOMPARE(sim.variable(Edited), EditedValue);

    // What the ECU is to hold after the load: what it holds now, with the set laid over it
    // where its own edition keeps each variable.
    EcuSimulator meant;
    meant.setLiveValuesRunning(false);
    meant.setNewTableEdition(sim.isNewTableEdition());
    meant.setMemory(EcuContract::MemoryStart, wholeMemory(sim));
    QVERIFY(meant.loadParamSet(LoadedSet));
    QVERIFY2(!ownParameterDifferences(sim, QStringLiteral("ECU"), meant, QStringLiteral("meant")).isEmpty(),
             "the ECU holds the set already");

    QSignalSpy cut(&ccp, &CCPAgreement::paramSetLoadCut);
    const ParamSetLoad load = ccp.loadParamSet(LoadedSet);
    QVERIFY2(load.loaded(), qPrintable(load.error));
    QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty() && !ccp.isParamSetLoadPending(); }, QueueTimeoutMs));
    QCOMPARE(runStateName(ccp.getSoftRunState()), runStateName(Online));
    QCOMPARE(cut.count(), 0);
    const QString setOff = ownParameterDifferences(sim, QStringLiteral("ECU"), meant, QStringLiteral("meant"));
    QVERIFY2(setOff.isEmpty(), qPrintable(setOff));

    const QString mirrorOff = mirrorDifferences(ccp, sim);
    QVERIFY2(mirrorOff.isEmpty(), qPrintable(mirrorOff));
}

QTEST_GUILESS_MAIN(TestNoisyConnect)
#include "tst_noisyconnect.moc"
