// A calibration over a noisy line: replies lost after the ECU has carried out the command,
// replies so late that the counter comes round to their CTR while they are on their way,
// and bits flipped on the line behind the CRC the adapter computed. What the ECU holds
// afterwards is what the tool meant, byte for byte over its whole memory, and the mirror,
// with every set saved from it, holds only what the ECU holds.
#include "appfolder.h"
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "ecumemorycheck.h"
#include "eventwait.h"
#include "paramsetcodec.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using namespace EcuMemoryCheck;

using Action = std::function<void(CCPAgreement &)>;
using Faults = std::function<void(EcuSimulator &)>;
// What is done to a frame on the bus, from the simulator's side, before the ECU runs it.
using Strike = std::function<void(EcuSimulator &, quint8 code)>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Faults)
Q_DECLARE_METATYPE(Strike)

namespace {
constexpr int QueueTimeoutMs = 90000;
// Runs of a stale-answer row at most, until one shows what the row is about.
constexpr int StaleRowRuns = 3;
const QString LoadedSet = QStringLiteral(":/default_LPG_3.set");

} // namespace

class TestNoisyLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void writesLandWhereMeant_data();
    void writesLandWhereMeant();
    void repeatBehindManyReadsLandsWhereMeant_data();
    void repeatBehindManyReadsLandsWhereMeant();
    void damagedFramesReachNoMirror_data();
    void damagedFramesReachNoMirror();
    void staleAnswerTakesNoLaterFrame_data();
    void staleAnswerTakesNoLaterFrame();

private:
    // What a run left: the ECU's whole memory before and after the action, and where the
    // mirror and a set saved from it afterwards differ from the ECU.
    struct Outcome
    {
        QByteArray before;
        QByteArray after;
        // The ECU's own table edition, which names the bytes that differ.
        QMap<QString, VarInfo> ecuTable;
        QString mirrorOff;
        QString savedOff;
        bool loadCut = false;
    };
    // The action with the faults on from its start, until the queue has emptied Online.
    bool run(const Action &action, const Faults &faults, Outcome *outcome, QString *failure);
    // Runs the action over a clean line once, then with the faults, and compares the ECU's
    // memory with what the clean run wrote; the mirror and a saved set agree with the ECU,
    // and no load was reported cut.
    void compareWithCleanRun(const QString &action, const Action &run, const Faults &faults);

    QTemporaryDir m_folder;
    // What each action writes over a clean line: the bytes it changes.
    QMap<QString, QMap<int, char>> m_meant;
};

namespace {
const QMap<QString, Action> &actions()
{
    static const QMap<QString, Action> table{
        {QStringLiteral("edit"), [](CCPAgreement &c) { c.writeVarValue(QStringLiteral("Fuel_Change_Cyl_C"), 5); }},
        // 29 bytes of a map row: four DNLOAD_6 and a DNLOAD of five, all after one SET_MTA.
        {QStringLiteral("map row"),
         [](CCPAgreement &c) {
             for (int i = 0; i < 29; ++i)
                 c.saveMapValue(uchar(0x30 + i));
             c.writeMapValue(QStringLiteral("Inj_Gas_Plus_Gain_Map"), 3, 29, 1);
         }},
        // 12 bytes of a map row: two DNLOAD_6 after one SET_MTA.
        {QStringLiteral("12-byte run"),
         [](CCPAgreement &c) {
             for (char b : QByteArray::fromHex("a1a2a3a4a5a6b1b2b3b4b5b6"))
                 c.saveMapValue(uchar(b));
             c.writeMapValue(QStringLiteral("Inj_Gas_Plus_Gain_Map"), 0, 12, 1);
         }},
        {QStringLiteral("set load"), [](CCPAgreement &c) { QVERIFY(c.loadParamSet(LoadedSet)); }},
        {QStringLiteral("factory restore"), [](CCPAgreement &c) { c.loadFactoryParamSet(1); }},
    };
    return table;
}

// The actions one after the other, queued at once.
Action inOrder(const QList<Action> &steps)
{
    return [steps](CCPAgreement &c) {
        for (const Action &step : steps)
            step(c);
    };
}

const Action speedLimitWrite = [](CCPAgreement &c) { c.writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321); };

// count one-byte reads of consecutive bytes from `from`: each takes a number of the counter.
Action oneByteReads(int count, quint32 from)
{
    return [count, from](CCPAgreement &c) {
        for (int i = 0; i < count; ++i)
            QVERIFY(c.sendShortUploadCmd(from + quint32(i), 1));
    };
}

// Parameter bytes that the ECU holds as aa in the rows that read them: an answer that is not
// theirs (a DNLOAD's or a SET_MTA's, 00 where a read's data would be) shows in the mirror.
constexpr quint32 HeldAsAa = 0x40009000;

Faults heldAsAa(int count, const Faults &also = [](EcuSimulator &) {})
{
    return [count, also](EcuSimulator &s) {
        s.setMemory(HeldAsAa, QByteArray(count, char(0xaa)));
        also(s);
    };
}

Strike lostOnTheBus()
{
    return [](EcuSimulator &s, quint8 code) { s.setLostFrames(true, code, 1, 1); };
}

Strike answeredLate(int ms)
{
    return [ms](EcuSimulator &s, quint8 code) { s.setLateReply(ms, code); };
}

// Follows the command frames on the bus: the nth frame of one command code goes late, with
// every copy of it; once the queue is past it, the frame that comes 256 command numbers after
// it is struck, while the late frame's other answers may still be on their way. That frame
// goes out right behind the next one carrying the CTR before the late frame's, and a queue
// that numbers its frames by the counter alone gives it the late frame's CTR again.
class CounterComesRound
{
public:
    CounterComesRound(EcuSimulator &sim, int late, int nth, int lateMs, Strike strike)
        : m_sim(sim)
        , m_late(late)
        , m_nth(nth)
        , m_lateMs(lateMs)
        , m_strike(std::move(strike))
    {
        QObject::connect(&sim, &EcuSimulator::canFromHost, &sim, [this](quint32 id, const QByteArray &data) {
            if (id == EcuContract::CroCanId && data.size() == CcpProtocol::MessageLength)
                frame(data);
        });
    }

    bool hasStruck() const { return m_stage == Stage::Struck || m_stage == Stage::Done; }
    // How long after the strike the late frame's last copy was still to be answered: above 0
    // when some of its answers were on their way as the struck frame went out.
    qint64 lastAnswerDueAfterStrikeMs() const { return m_lastAnswerDueAfterStrikeMs; }

private:
    void frame(const QByteArray &cro)
    {
        const quint8 code = quint8(cro.at(0));
        const quint8 ctr = quint8(cro.at(1));
        switch (m_stage) {
        case Stage::BeforeLate:
            if (code == m_late && ++m_seen == m_nth) {
                m_lateCro = cro;
                m_lastCopy.start();
                m_sim.setLateReply(m_lateMs, m_late);
                m_stage = Stage::Late;
            }
            return;
        case Stage::Late:
            // Its copies belong to it, and so do the SET_MTAs that position a late transfer's
            // copies; a late positioning SET_MTA is past at the next SET_MTA, which has a CTR
            // of its own.
            if (cro == m_lateCro)
                m_lastCopy.start();
            if (cro == m_lateCro || (code == CcpCommand::SetMta && m_late != CcpCommand::SetMta))
                return;
            m_sim.setLateReply(0);
            m_stage = Stage::Past;
            [[fallthrough]];
        case Stage::Past:
            if (ctr == quint8(m_lateCro.at(1) - 1))
                m_stage = Stage::Behind;
            return;
        case Stage::Behind:
            m_lastAnswerDueAfterStrikeMs = m_lateMs - m_lastCopy.elapsed();
            m_strike(m_sim, code);
            m_stage = Stage::Struck;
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

    enum class Stage { BeforeLate, Late, Past, Behind, Struck, Done };

    EcuSimulator &m_sim;
    const int m_late;
    const int m_nth;
    const int m_lateMs;
    const Strike m_strike;
    Stage m_stage = Stage::BeforeLate;
    int m_seen = 0;
    QByteArray m_lateCro;
    QElapsedTimer m_lastCopy;
    qint64 m_lastAnswerDueAfterStrikeMs = 0;
};

QMap<int, char> changes(const QByteArray &before, const QByteArray &after)
{
    QMap<int, char> changed;
    for (int i = 0; i < after.size(); ++i) {
        if (after.at(i) != before.at(i))
            changed.insert(i, after.at(i));
    }
    return changed;
}
} // namespace

void TestNoisyLine::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // No local factory set: a restore writes the embedded one alone.
    AppFolder::setPath(m_folder.path());
}

void TestNoisyLine::cleanupTestCase()
{
    AppFolder::setPath(QString());
    TestPorts::restore();
}

bool TestNoisyLine::run(const Action &action, const Faults &faults, Outcome *outcome, QString *failure)
{
    EcuSimulator sim;
    std::unique_ptr<CCPAgreement> ccp;
    if (!startOnline(sim, ccp)) {
        *failure = QStringLiteral("not Online");
        return false;
    }
    // A row's faults may lay bytes into the ECU too: the image before is taken after them.
    faults(sim);
    outcome->before = wholeMemory(sim);
    QSignalSpy cut(ccp.get(), &CCPAgreement::paramSetLoadCut);
    action(*ccp);
    if (!waitUntil([&] { return ccp->cmdQueue().isEmpty(); }, QueueTimeoutMs)) {
        *failure = QStringLiteral("%1 commands left in the queue").arg(ccp->cmdQueue().size());
        return false;
    }
    // The queue ran through without giving up: the link stayed up all along.
    if (ccp->getSoftRunState() != Online) {
        *failure = QStringLiteral("ended in %1").arg(runStateName(ccp->getSoftRunState()));
        return false;
    }
    outcome->after = wholeMemory(sim);
    outcome->ecuTable = sim.variableTable();
    outcome->loadCut = !cut.isEmpty();
    sim.clearFaults();
    outcome->mirrorOff = mirrorDifferences(*ccp, sim);
    const QString saved = QDir(m_folder.path()).filePath(QStringLiteral("%1.set").arg(QTest::currentDataTag()));
    outcome->savedOff = savedSetDifferences(*ccp, sim, saved);
    QFile::remove(saved);
    return true;
}

void TestNoisyLine::writesLandWhereMeant_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Faults>("faults");

    QTest::newRow("edit, its DNLOAD's reply lost once")
        << "edit" << Faults([](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload, 1, 1); });
    QTest::newRow("edit, its DNLOAD's replies lost three times")
        << "edit" << Faults([](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload, 1, 3); });
    QTest::newRow("edit, the replies to its repeats' SET_MTAs lost too") << "edit" << Faults([](EcuSimulator &s) {
        // From the DNLOAD's first run on, the next three replies of any command.
        auto struck = std::make_shared<bool>(false);
        QObject::connect(&s, &EcuSimulator::memoryWritten, &s, [&s, struck] {
            if (!std::exchange(*struck, true))
                s.setLostReplies(true, FaultScope::AnyCommand, 1, 3);
        });
    });
    QTest::newRow("edit, its DNLOAD's reply late past the time-out")
        << "edit" << Faults([](EcuSimulator &s) { s.setLateReply(CCPAgreement::ReplyTimeoutMs + 50, CcpCommand::Dnload); });
    QTest::newRow("map row, every second DNLOAD_6 reply lost")
        << "map row" << Faults([](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload6, 2); });
    QTest::newRow("map row, its last DNLOAD's reply lost")
        << "map row" << Faults([](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload, 1, 1); });
    // Repeats behind a positioning SET_MTA, in the orders a slow or lossy ECU answers.
    QTest::newRow("12-byte run, the first DNLOAD_6's answer held behind the positioning SET_MTA's")
        << "12-byte run" << Faults([](EcuSimulator &s) { s.setHeldReplies(true, CcpCommand::Dnload6, 1, 1); });
    QTest::newRow("12-byte run, that answer held and the repeat lost on the bus") << "12-byte run" << Faults([](EcuSimulator &s) {
        s.setHeldReplies(true, CcpCommand::Dnload6, 1, 1);
        s.setLostFrames(true, CcpCommand::Dnload6, 2, 1);
    });
    QTest::newRow("12-byte run, the first DNLOAD_6 lost on the bus")
        << "12-byte run" << Faults([](EcuSimulator &s) { s.setLostFrames(true, CcpCommand::Dnload6, 1, 1); });
    QTest::newRow("12-byte run, the first DNLOAD_6's answer lost, the positioning SET_MTA lost on the bus")
        << "12-byte run" << Faults([](EcuSimulator &s) {
               s.setLostReplies(true, CcpCommand::Dnload6, 1, 1);
               s.setLostFrames(true, CcpCommand::SetMta, 2, 1);
           });
    QTest::newRow("12-byte run, the first DNLOAD_6's answer lost, every SET_MTA answered past the time-out")
        << "12-byte run" << Faults([](EcuSimulator &s) {
               s.setLostReplies(true, CcpCommand::Dnload6, 1, 1);
               s.setLateReply(CCPAgreement::ReplyTimeoutMs + 50, CcpCommand::SetMta);
           });
    QTest::newRow("12-byte run, every DNLOAD_6 answered past the time-out")
        << "12-byte run" << Faults([](EcuSimulator &s) { s.setLateReply(CCPAgreement::ReplyTimeoutMs + 100, CcpCommand::Dnload6); });
    QTest::newRow("map row, every second DNLOAD_6 answer held behind the next")
        << "map row" << Faults([](EcuSimulator &s) { s.setHeldReplies(true, CcpCommand::Dnload6, 2); });
    QTest::newRow("set load, every fifth DNLOAD reply lost")
        << "set load" << Faults([](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload, 5); });
    QTest::newRow("factory restore, every fifth DNLOAD reply lost")
        << "factory restore" << Faults([](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload, 5); });
}

void TestNoisyLine::writesLandWhereMeant()
{
    QFETCH(QString, action);
    QFETCH(Faults, faults);
    compareWithCleanRun(action, actions().value(action), faults);
}

void TestNoisyLine::repeatBehindManyReadsLandsWhereMeant_data()
{
    QTest::addColumn<int>("reads");
    // The SET_MTA before a repeat takes a number of the 8-bit counter: with some 255 numbers
    // taken behind the write, it would carry the write's own CTR, which the write's late
    // answer then acknowledges. Where exactly depends on what else the link queues.
    for (int reads = 245; reads <= 266; ++reads)
        QTest::addRow("%d reads behind", reads) << reads;
}

// Every DNLOAD answered late, and the first positioning SET_MTA lost on the bus, so that
// only the late answer of the write itself could be taken for the SET_MTA's.
void TestNoisyLine::repeatBehindManyReadsLandsWhereMeant()
{
    QFETCH(int, reads);
    const Action writeThenReads = inOrder({speedLimitWrite, oneByteReads(reads, EcuContract::MemoryStart + 0x100)});
    compareWithCleanRun(QStringLiteral("speed limit"), writeThenReads, [](EcuSimulator &s) {
        s.setLateReply(CCPAgreement::ReplyTimeoutMs + 100, CcpCommand::Dnload);
        s.setLostFrames(true, CcpCommand::SetMta, 2, 1);
    });
}

void TestNoisyLine::compareWithCleanRun(const QString &action, const Action &runAction, const Faults &faults)
{
    Outcome outcome;
    QString failure;
    if (!m_meant.contains(action)) {
        QVERIFY2(run(runAction, [](EcuSimulator &) {}, &outcome, &failure), qPrintable(failure));
        m_meant.insert(action, changes(outcome.before, outcome.after));
        QVERIFY(!m_meant.value(action).isEmpty());
    }

    QVERIFY2(run(runAction, faults, &outcome, &failure), qPrintable(failure));
    // The ECU's own live values differ from run to run; the tool writes none of them.
    QByteArray meant = outcome.before;
    const QMap<int, char> written = m_meant.value(action);
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        meant[it.key()] = it.value();
    QVERIFY2(outcome.after == meant, qPrintable(differences(outcome.ecuTable, outcome.after, meant)));
    QVERIFY2(outcome.mirrorOff.isEmpty(), qPrintable(outcome.mirrorOff));
    QVERIFY2(outcome.savedOff.isEmpty(), qPrintable(outcome.savedOff));
    // Every byte landed, so a load that says it was cut would be wrong.
    QVERIFY(!outcome.loadCut);
}

void TestNoisyLine::damagedFramesReachNoMirror_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::newRow("every 23rd read's reply")
        << Faults([](EcuSimulator &s) { s.setFlippedBits(true, CcpCommand::ShortUp, 23); });
    QTest::newRow("every 29th frame, DTOs too")
        << Faults([](EcuSimulator &s) { s.setFlippedBits(true, FaultScope::AnyCommand, 29); });
}

void TestNoisyLine::damagedFramesReachNoMirror()
{
    QFETCH(Faults, faults);
    EcuSimulator sim;
    std::unique_ptr<CCPAgreement> ccp;
    QVERIFY(startOnline(sim, ccp));
    QVERIFY(sim.loadParamSet(LoadedSet));
    faults(sim);

    // The set's variables read again over the damaged line, the live data beside them.
    for (const QString &name : ccp->paramNameList())
        ccp->addPollingOneVar(name);
    QVERIFY(waitUntil([&] { return ccp->cmdQueue().isEmpty(); }, QueueTimeoutMs));
    QCOMPARE(int(ccp->getSoftRunState()), int(Online));
    sim.clearFaults();

    const QString mirrorOff = mirrorDifferences(*ccp, sim);
    QVERIFY2(mirrorOff.isEmpty(), qPrintable(mirrorOff));

    // A set saved now, laid into another ECU, gives it the same parameters.
    const QString saved = QDir(m_folder.path()).filePath(QStringLiteral("%1.set").arg(QTest::currentDataTag()));
    const QString savedOff = savedSetDifferences(*ccp, sim, saved);
    QVERIFY2(savedOff.isEmpty(), qPrintable(savedOff));
}

void TestNoisyLine::staleAnswerTakesNoLaterFrame_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Action>("steps");
    QTest::addColumn<Faults>("conditions");
    QTest::addColumn<int>("late");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<Strike>("strike");

    const Faults none = [](EcuSimulator &) {};
    const Action run12 = actions().value(QStringLiteral("12-byte run"));
    // A DNLOAD answered later than two time-outs: three copies went out, the first answer
    // takes it and two more are on their way when its CTR comes round again.
    const int lateDnloadMs = 2 * CCPAgreement::ReplyTimeoutMs + 50;
    // Each of these rows runs once more with every DNLOAD answered twice, as an ECU or a bus
    // may deliver one answer: the late DNLOAD's answers then outnumber its copies, and those
    // still on their way when its CTR comes round are as stale as the first ones.
    const auto addLateDnloadRows = [lateDnloadMs](const QString &scenario, const QString &struck, const QString &action,
                                                  const Action &steps, const Faults &conditions, int nth, const Strike &strike) {
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(scenario, struck)))
            << action << steps << conditions << int(CcpCommand::Dnload) << nth << lateDnloadMs << strike;
        const Faults answeredTwice = [conditions](EcuSimulator &s) {
            conditions(s);
            s.setDuplicateReply(true, CcpCommand::Dnload);
        };
        QTest::newRow(qPrintable(QStringLiteral("%1, every DNLOAD answered twice: %2").arg(scenario, struck)))
            << action << steps << answeredTwice << int(CcpCommand::Dnload) << nth << lateDnloadMs << strike;
    };
    // The reads behind the write decide which frame of the run comes round to its CTR.
    const QList<std::pair<int, const char *>> runFrames{{255, "its SET_MTA"}, {254, "its first DNLOAD_6"}, {253, "its second DNLOAD_6"}};
    for (const auto &[reads, frame] : runFrames) {
        const QString action = QStringLiteral("speed limit, %1 reads, 12-byte run").arg(reads);
        addLateDnloadRows(action, QStringLiteral("%1 comes round to the late DNLOAD's CTR, lost").arg(QLatin1String(frame)), action,
                          inOrder({speedLimitWrite, oneByteReads(reads, EcuContract::MemoryStart + 0x100), run12}), none, 1,
                          lostOnTheBus());
    }
    for (int nth : {10, 70, 130}) {
        addLateDnloadRows(QStringLiteral("set load, only DNLOAD %1 late").arg(nth),
                          QStringLiteral("the frame that comes round to its CTR lost"), QStringLiteral("set load"),
                          actions().value(QStringLiteral("set load")), none, nth, lostOnTheBus());
    }

    // Reads of bytes the ECU holds as aa behind a late write.
    const int aaReads = 300;
    const QString readsBehindWrite = QStringLiteral("speed limit, %1 reads of aa").arg(aaReads);
    const Action writeThenReads = inOrder({speedLimitWrite, oneByteReads(aaReads, HeldAsAa)});
    addLateDnloadRows(readsBehindWrite, QStringLiteral("the read that comes round to the late DNLOAD's CTR lost"), readsBehindWrite,
                      writeThenReads, heldAsAa(aaReads), 1, lostOnTheBus());
    addLateDnloadRows(readsBehindWrite, QStringLiteral("that read answered late within its time-out"), readsBehindWrite,
                      writeThenReads, heldAsAa(aaReads), 1, answeredLate(CCPAgreement::ReplyTimeoutMs - 10));

    // The write's answer lost, so its repeat goes behind a positioning SET_MTA, numbered at
    // its send behind everything queued; the first of them answered past the time-out. The
    // command queued 256 numbers before it comes round to its CTR. The write's own SET_MTA is
    // the first on the bus.
    const Faults writeAnswerLost = [](EcuSimulator &s) { s.setLostReplies(true, CcpCommand::Dnload, 1, 1); };
    const int latePositioningMs = CCPAgreement::ReplyTimeoutMs + 100;
    const int readsBehindRepeat = 270;
    QTest::addRow("speed limit, %d reads of aa: the read that comes round to the late positioning SET_MTA's CTR lost", readsBehindRepeat)
        << QStringLiteral("speed limit, %1 reads of aa").arg(readsBehindRepeat)
        << inOrder({speedLimitWrite, oneByteReads(readsBehindRepeat, HeldAsAa)}) << heldAsAa(readsBehindRepeat, writeAnswerLost)
        << int(CcpCommand::SetMta) << 2 << latePositioningMs << lostOnTheBus();
    QTest::newRow("speed limit, 20 reads, edit, 254 reads: the edit's SET_MTA comes round to the late positioning SET_MTA's CTR, lost")
        << "speed limit, 20 reads, edit, 254 reads"
        << inOrder({speedLimitWrite, oneByteReads(20, EcuContract::MemoryStart + 0x100), actions().value(QStringLiteral("edit")),
                    oneByteReads(254, EcuContract::MemoryStart + 0x100)})
        << writeAnswerLost << int(CcpCommand::SetMta) << 2 << latePositioningMs << lostOnTheBus();
}

// An answer is taken only by the frame that carries its CTR: the extra answers of a late
// command, still on their way when another frame comes round to the same CTR, acknowledge
// nothing and fill no mirror bytes.
void TestNoisyLine::staleAnswerTakesNoLaterFrame()
{
    QFETCH(QString, action);
    QFETCH(Action, steps);
    QFETCH(Faults, conditions);
    QFETCH(int, late);
    QFETCH(int, nth);
    QFETCH(int, lateMs);
    QFETCH(Strike, strike);
    // Without a strike the row would show nothing about stale answers, nor with every late
    // answer in before it: on a busy machine the reads behind the late command can take that
    // long, and such a run is made again.
    QStringList dueBefore;
    for (int runs = 0; runs < StaleRowRuns; ++runs) {
        std::unique_ptr<CounterComesRound> watch;
        compareWithCleanRun(action, steps, [&](EcuSimulator &s) {
            conditions(s);
            watch = std::make_unique<CounterComesRound>(s, late, nth, lateMs, strike);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(watch && watch->hasStruck(), "no frame came round to the late command's CTR");
        if (watch->lastAnswerDueAfterStrikeMs() > 0)
            return;
        dueBefore << QString::number(-watch->lastAnswerDueAfterStrikeMs());
    }
    QFAIL(qPrintable(QStringLiteral("in every run the late command's last answer was due before the struck frame went "
                                    "out, by %1 ms")
                         .arg(dueBefore.join(QStringLiteral(", ")))));
}

QTEST_GUILESS_MAIN(TestNoisyLine)
#include "tst_noisyline.moc"
