// A calibration over a noisy line: replies lost after the ECU has carried out the command,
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
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Faults)

namespace {
constexpr int QueueTimeoutMs = 90000;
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

private:
    // What a run left: the ECU's whole memory before and after the action, and where the
    // mirror and a set saved from it afterwards differ from the ECU.
    struct Outcome
    {
        QByteArray before;
        QByteArray after;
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
    const Action write = [](CCPAgreement &c) { c.writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321); };
    const Action writeThenReads = [reads, write](CCPAgreement &c) {
        write(c);
        for (int i = 0; i < reads; ++i)
            QVERIFY(c.sendShortUploadCmd(EcuContract::MemoryStart + 0x100 + quint32(i), 1));
    };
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
    QVERIFY2(outcome.after == meant, qPrintable(differences(outcome.after, meant)));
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

QTEST_GUILESS_MAIN(TestNoisyLine)
#include "tst_noisyline.moc"
