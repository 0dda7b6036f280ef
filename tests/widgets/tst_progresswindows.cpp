#include "appfolder.h"
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "clearprocesss.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "fuelprocess.h"
#include "paramsetcodec.h"
#include "processdisplay.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// The engine with a link it believes connected and its timers stopped: the test answers
// the queue itself.
void holdQueue(CCPAgreement &ccp)
{
    connectWithoutLine(ccp);
    ccp.commandTimer()->stop();
    ccp.runStateTimer()->stop();
}

// Reads of different bytes: a read that already waits is not queued again.
bool queueReads(CCPAgreement &ccp, quint32 first, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!ccp.sendShortUploadCmd(first + quint32(i), 1))
            return false;
    }
    return true;
}

// Each tick takes off the head answered before and sends the next.
void answerHeadsAndTick(CCPAgreement &ccp, int count)
{
    QVERIFY(answerHeads(ccp, count));
    ccp.sendCmdListData();
}

// What the fitter sees of a batch's window: "open at N %" or "closed at N %".
QString look(const processDisplay &window)
{
    const int value = window.findChild<QProgressBar *>("progressBar")->value();
    return QStringLiteral("%1 at %2 %").arg(QLatin1String(window.isVisible() ? "open" : "closed")).arg(value);
}

// -1: the window closed with its bar at 0.
QString lookFor(int shown)
{
    return shown < 0 ? QStringLiteral("closed at 0 %") : QStringLiteral("open at %1 %").arg(shown);
}
} // namespace

// The three progress windows: a queued batch followed to its end (its own, whatever
// batch is marked after it), a bar that runs by itself, and one stepped by its caller.
class TestProgressWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsBatchProgress_data();
    void showsBatchProgress();
    void keepsItsBatch_data();
    void keepsItsBatch();
    void followsWholeFactoryRestore();
    void closedWhileItsBatchRuns();
    void followsNoWork();
    void followsRealBatchAndCloses();
    void clearProcessStepsToItsEnd();
    void fuelProcessSteps_data();
    void fuelProcessSteps();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<DebugLog> m_log;
};

void TestProgressWindows::init()
{
    QVERIFY(m_folder.isValid());
    AppFolder::setPath(m_folder.path());
    TestPorts::listNone();
    m_log = std::make_unique<DebugLog>();
}

void TestProgressWindows::cleanup()
{
    m_log.reset();
    TestPorts::restore();
    AppFolder::setPath(QString());
}

void TestProgressWindows::showsBatchProgress_data()
{
    QTest::addColumn<int>("batch");   // commands between the marks
    QTest::addColumn<int>("after");   // commands queued after the end mark
    QTest::addColumn<int>("through"); // commands already answered
    QTest::addColumn<int>("shown");   // -1: the window closes with the bar at 0
    QTest::addColumn<bool>("load");      // the batch is a parameter-set load, which the window follows
    QTest::addColumn<bool>("linkReset"); // after the window's first look

    QTest::newRow("0.456") << 1000 << 0 << 455 << 45 << false << false;
    QTest::newRow("0.999") << 1000 << 0 << 998 << 99 << false << false;
    QTest::newRow("start") << 8 << 0 << 0 << 12 << false << false;
    QTest::newRow("queue empty") << 0 << 0 << 0 << -1 << false << false;
    QTest::newRow("at the last command") << 4 << 3 << 3 << -1 << false << false;
    QTest::newRow("past the end") << 2 << 3 << 3 << -1 << false << false;
    // The batch's last command at the head counts as through for the queue, not
    // for a load whose last answer is still to come.
    QTest::newRow("load, last answer awaited") << 12 << 3 << 11 << 99 << true << false;
    QTest::newRow("load, all answered") << 12 << 0 << 12 << -1 << true << false;
    // Stopped where the cut left it, the seventh of twelve at the head.
    QTest::newRow("load cut halfway") << 12 << 0 << 6 << 58 << true << true;
}

void TestProgressWindows::showsBatchProgress()
{
    QFETCH(int, batch);
    QFETCH(int, after);
    QFETCH(int, through);
    QFETCH(int, shown);
    QFETCH(bool, load);
    QFETCH(bool, linkReset);
    CCPAgreement ccp;
    holdQueue(ccp);
    const quint32 addr = 0x40000000;
    if (load) {
        const QString path = m_folder.filePath(QStringLiteral("load.set"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(ParamSetCodec::encode("Gas_Press_Set_C:12\nEng_Speed_Max_C:55\nCylinder_Type_C:4\n"
                                                 "Engine_Type_C:1\n")) > 0);
        file.close();
        QVERIFY(ccp.loadParamSet(path));
        // A write and a read-back for each: SET_MTA, DNLOAD, SHORT_UP.
        QCOMPARE(ccp.cmdQueue().size(), batch);
    } else {
        ccp.setProgressStartPos();
        QVERIFY(queueReads(ccp, addr, batch));
        ccp.setProgressEndPos();
    }
    QVERIFY(queueReads(ccp, addr + quint32(batch), after));
    answerHeadsAndTick(ccp, through);

    m_log->clear();
    processDisplay window(nullptr, &ccp);
    if (load)
        window.followParamSetLoad();
    window.show();
    QVERIFY(window.isWindow());
    QVERIFY(waitUntil([&] { return m_log->contains("progress"); }, 2000));
    if (linkReset) {
        ccp.againConnectDev();
        QVERIFY(!window.findChild<QTimer *>()->isActive());
    }
    QCOMPARE(window.stoppedByCut(), linkReset);
    QCOMPARE(m_log->count("parameter-set load cut off:"), linkReset ? 1 : 0);
    QCOMPARE(look(window), lookFor(shown));
}

void TestProgressWindows::keepsItsBatch_data()
{
    QTest::addColumn<int>("batch");   // commands between the marks when the window opened
    QTest::addColumn<int>("later");   // commands between the marks set after it opened
    QTest::addColumn<bool>("joined"); // the later batch is a load the window takes in
    QTest::addColumn<int>("through"); // commands answered since
    QTest::addColumn<int>("shown");   // -1: the window closes with the bar at 0

    // As a map edit marks its own batch while a load's window is up.
    QTest::newRow("another batch marked, own halfway") << 10 << 4 << false << 5 << 60;
    QTest::newRow("another batch marked, own through") << 10 << 4 << false << 9 << -1;
    // A second load queued while the first runs: one bar for the two.
    QTest::newRow("joined, in the first batch") << 10 << 10 << true << 5 << 30;
    QTest::newRow("joined, in the second batch") << 10 << 10 << true << 14 << 75;
}

void TestProgressWindows::keepsItsBatch()
{
    QFETCH(int, batch);
    QFETCH(int, later);
    QFETCH(bool, joined);
    QFETCH(int, through);
    QFETCH(int, shown);
    CCPAgreement ccp;
    holdQueue(ccp);
    const quint32 addr = 0x40000000;
    ccp.setProgressStartPos();
    QVERIFY(queueReads(ccp, addr, batch));
    ccp.setProgressEndPos();
    ccp.sendCmdListData();

    m_log->clear();
    processDisplay window(nullptr, &ccp);
    window.show();
    // The first batch's head: the first of ten.
    QVERIFY(waitUntil([&] { return m_log->contains("progress"); }, 2000));
    QCOMPARE(look(window), lookFor(10));

    ccp.setProgressStartPos();
    QVERIFY(queueReads(ccp, addr + quint32(batch), later));
    ccp.setProgressEndPos();
    if (joined)
        window.joinLoad();
    answerHeadsAndTick(ccp, through);
    m_log->clear();
    QVERIFY(waitUntil([&] { return m_log->contains("progress"); }, 2000));
    QCOMPARE(look(window), lookFor(shown));
}

// The restore loads the set beside the program, then the factory set: one batch, which
// its window follows from the first set's first command.
void TestProgressWindows::followsWholeFactoryRestore()
{
    // A whole set, about as long as the factory set.
    const QString local = m_folder.filePath(QStringLiteral("default_CNG_1.set"));
    QVERIFY(QFile::copy(QStringLiteral(":/default_CNG_3.set"), local));
    const auto removeLocal = qScopeGuard([&] { QFile::remove(local); });
    CCPAgreement ccp;
    holdQueue(ccp);
    const auto loads = ccp.loadFactoryParamSet(0);
    QCOMPARE(loads.size(), 2);
    QVERIFY(loads.at(0).loaded() && loads.at(1).loaded());
    const int batch = ccp.cmdQueue().size();
    // A quarter of the way: in the set beside the program.
    const int through = batch / 4;
    answerHeadsAndTick(ccp, through);

    m_log->clear();
    processDisplay window(nullptr, &ccp);
    window.followParamSetLoad();
    window.show();
    QVERIFY(waitUntil([&] { return m_log->contains("progress"); }, 2000));
    QCOMPARE(look(window), lookFor(int(double(through + 1) / double(batch) * 100)));
}

// Closed by the fitter while its batch runs, the window only hides: it goes on following,
// so that a load queued behind the batch can bring it back, and it is gone once the batch
// is through.
void TestProgressWindows::closedWhileItsBatchRuns()
{
    CCPAgreement ccp;
    holdQueue(ccp);
    ccp.setProgressStartPos();
    QVERIFY(queueReads(ccp, 0x40000000, 10));
    ccp.setProgressEndPos();
    ccp.sendCmdListData();
    const QPointer<processDisplay> window = new processDisplay(nullptr, &ccp);
    const auto deleteLeft = qScopeGuard([&] { delete window.data(); });
    // As the main window opens it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(waitUntil([&] { return m_log->contains("progress"); }, 2000));
    QVERIFY(window->followsRunningWork());

    QVERIFY(!window->close());
    QVERIFY(window && window->isHidden());
    answerHeadsAndTick(ccp, 5);
    m_log->clear();
    QVERIFY(waitUntil([&] { return m_log->contains("progress"); }, 2000));
    QVERIFY(window && window->followsRunningWork());
    QCOMPARE(look(*window), QStringLiteral("closed at 60 %"));

    answerHeadsAndTick(ccp, 5);
    QVERIFY(waitUntil([&] { return window.isNull(); }, 2000));
}

// A window with no work of its own, up beside one that follows a running batch: it closes
// on its first tick whatever is queued, and follows nothing before, so no load joins it.
void TestProgressWindows::followsNoWork()
{
    CCPAgreement ccp;
    holdQueue(ccp);
    ccp.setProgressStartPos();
    QVERIFY(queueReads(ccp, 0x40000000, 10));
    ccp.setProgressEndPos();
    answerHeadsAndTick(ccp, 3);
    processDisplay following(nullptr, &ccp);
    following.show();
    processDisplay window(nullptr, &ccp);
    window.followNoWork();
    window.show();
    QVERIFY(waitUntil([&] { return following.followsRunningWork(); }, 2000));
    QVERIFY(window.isVisible());
    QVERIFY(!window.followsRunningWork());

    QSignalSpy ticks(window.findChild<QTimer *>(), &QTimer::timeout);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(look(window), QStringLiteral("closed at 0 %"));
    QVERIFY(!window.findChild<QTimer *>()->isActive());
    QVERIFY(!window.followsRunningWork());
    // The batch runs on behind the other window, the fourth of ten at the head.
    QVERIFY(waitUntil([&] { return look(following) == QStringLiteral("open at 40 %"); }, 2000));
    QVERIFY(following.followsRunningWork());
}

void TestProgressWindows::followsRealBatchAndCloses()
{
    EcuSimulator sim;
    QVERIFY(sim.start());
    sim.setLiveValuesRunning(false);
    TestPorts::listOnly(sim.portName());
    CCPAgreement ccp;
    QVERIFY(reachOnline(ccp, sim));
    QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, 5000));
    // Each answer a little late, so the batch spans several polls.
    sim.setLateReply(20, CcpCommand::ShortUp);

    ccp.setProgressStartPos();
    for (quint32 i = 0; i < 40; ++i)
        QVERIFY(ccp.sendShortUploadCmd(0x40000100 + 4 * i, 4));
    ccp.setProgressEndPos();
    const quint32 lastOfBatch = ccp.commandCounter() - 1;
    processDisplay window(nullptr, &ccp);
    window.show();
    auto *bar = window.findChild<QProgressBar *>("progressBar");
    QList<int> shown;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) { shown.append(value); });

    const auto batchLeft = [&ccp] {
        return std::count_if(ccp.cmdQueue().cbegin(), ccp.cmdQueue().cend(),
                             [](const CmdItem &item) { return item.cmd == CcpCommand::ShortUp; });
    };
    QVERIFY(waitUntil([&] { return !window.isVisible(); }, 10000));
    // Progress is 1.0 once the batch's last command is at the head of the queue, so the
    // window may close while that one still waits for its answer; nothing before it may.
    const auto leftAtClose = batchLeft();
    QVERIFY2(leftAtClose <= 1, qPrintable(QString::number(leftAtClose)));
    if (leftAtClose == 1)
        QCOMPARE(ccp.cmdQueue().first().seq, lastOfBatch);
    // Then the whole batch is answered; the DAQ watchdog may have queued its own
    // restart meanwhile, since the live values are stopped.
    QVERIFY(waitUntil([&] { return batchLeft() == 0; }, 5000));
    QCOMPARE(ccp.getCmdRunProgress(), 1.0);
    QVERIFY(shown.size() >= 3);
    QCOMPARE(shown.last(), 0);
    const QList<int> rising = shown.mid(0, shown.size() - 1);
    QVERIFY(std::is_sorted(rising.begin(), rising.end()));
    QVERIFY(std::any_of(rising.begin(), rising.end(), [](int v) { return v > 0 && v < 100; }));
    QVERIFY(!window.findChild<QTimer *>()->isActive());
}

void TestProgressWindows::clearProcessStepsToItsEnd()
{
    ClearProcesss window;
    window.show();
    QVERIFY(window.isWindow());
    auto *bar = window.findChild<QProgressBar *>("progressBar");
    QList<int> shown;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        QVERIFY(window.isVisible());
        shown.append(value);
    });

    QVERIFY(waitUntil([&] { return !window.isVisible(); }, 10000));
    // It closed on the tick that showed the end.
    QCOMPARE(shown.last(), bar->maximum());
    QList<int> steps;
    for (int i = 1; i <= bar->maximum(); ++i)
        steps.append(i);
    QCOMPARE(shown, steps);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!window.findChild<QTimer *>()->isActive());
}

void TestProgressWindows::fuelProcessSteps_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("third step") << QList<int>{0, 1, 2, 3} << 3 << "60%";
    QTest::newRow("sixth tick ignored") << QList<int>{0, 1, 2, 3, 4, 5, 6} << 5 << "100%";
    QTest::newRow("restart") << QList<int>{4, 0} << 0 << "0%";
}

void TestProgressWindows::fuelProcessSteps()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, shown);
    QFETCH(QString, text);
    fuelprocess dialog;
    dialog.show();
    QVERIFY(!dialog.isModal());
    for (int step : steps)
        dialog.setProgress(step);
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    QCOMPARE(bar->value(), shown);
    QCOMPARE(bar->text(), text);
}

QTEST_MAIN(TestProgressWindows)
#include "tst_progresswindows.moc"
