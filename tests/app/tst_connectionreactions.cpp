// The window's reactions to the link's run states, against the simulator over a pty or with no adapter.
#include "ccpagreement.h"
#include "ccpcommandqueue.h"
#include "debuglog.h"
#include "ecumemorycheck.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "formhost.h"
#include "linkcut.h"
#include "loadingwindowwatch.h"
#include "runstatetestutil.h"
#include "windowfixture.h"

#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

const QString DataLoading = QStringLiteral("数据加载中");
const QString FactoryLoading = QStringLiteral("载入出厂设定中");
// Each SHORT_UP's answer this late: the connection's upload takes some seconds.
constexpr int SlowUploadReplyMs = 10;

// How the window stood right after it reacted to one announced state.
struct Reaction
{
    int state = -1;
    bool blinking = false;
    int refreshes = 0;
    int loadingWindows = 0;
    int picture = -1;
};

} // namespace

class TestConnectionReactions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void coldConnection();
    void noAdapter();
    void adapterWithoutEcu();
    void linkLostAfterPagesLoaded();
    void ecuNotAnsweringThenPortGone();
    void twoOnlineInARow();
    void linkLostDuringUpload_data();
    void linkLostDuringUpload();
    void replugDuringUpload_data();
    void replugDuringUpload();
    void oneLinkIconPerPicture();

private:
    // silentEcu: the data line answers, the ECU behind it does not.
    void start(WindowFixture::Line line, bool silentEcu = false);
    // Against the simulator, its memory kept still, with an upload that takes some seconds.
    void startSlowUpload();
    // The watchdog reports once it has counted WatchdogTicks set-up ticks and heard nothing
    // for CrmSilenceMs. Cut two ticks before it has counted them, the link is reported lost
    // within a second, while the queue still repeats the read at its head (for 2 s). The cut
    // comes once, while context lives.
    void cutDuringUpload(LinkCut &link, const QObject &context);
    bool waitForReactions(int state, int count, int timeoutMs);
    // 0 disconnected, 1 connecting, 2 connected, -1 another picture.
    int picture() const;
    QList<int> states() const;

    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<LoadingWindowWatch> m_windows;
    std::unique_ptr<WindowFixture> m_fixture;
    QList<Reaction> m_reactions;
    int m_uploadTicks = -1;
    bool m_linkCut = false;
};

void TestConnectionReactions::init()
{
    m_log = std::make_unique<DebugLog>();
    m_windows = std::make_unique<LoadingWindowWatch>();
    m_reactions.clear();
    m_uploadTicks = -1;
    m_linkCut = false;
}

void TestConnectionReactions::cleanup()
{
    m_fixture.reset();
    m_windows.reset();
    m_log.reset();
}

void TestConnectionReactions::start(WindowFixture::Line line, bool silentEcu)
{
    m_fixture = std::make_unique<WindowFixture>(line);
    QVERIFY(m_fixture->isReady());
    if (silentEcu)
        m_fixture->simulator()->setSilent(true);
    MainGUI &window = m_fixture->build();
    // Connected after the window, so each record sees the window's finished reaction.
    connect(window.ccp(), &CCPAgreement::softRunStateChanged, this, [this] {
        Reaction reaction;
        reaction.state = m_fixture->window()->ccp()->getSoftRunState();
        reaction.blinking = m_fixture->timer(QStringLiteral("m_ConnectInfoTimer"))->isActive();
        reaction.refreshes = m_log->count(QStringLiteral("refreshAllPages"));
        reaction.loadingWindows = m_windows->count();
        reaction.picture = picture();
        m_reactions << reaction;
    });
}

void TestConnectionReactions::startSlowUpload()
{
    start(WindowFixture::Simulator);
    m_fixture->simulator()->setLiveValuesRunning(false);
    m_fixture->simulator()->setLateReply(SlowUploadReplyMs, CcpCommand::ShortUp);
}

void TestConnectionReactions::cutDuringUpload(LinkCut &link, const QObject &context)
{
    CCPAgreement *ccp = m_fixture->window()->ccp();
    connect(ccp->runStateTimer(), &QTimer::timeout, &context, [this, ccp, &link] {
        if (m_linkCut || ccp->getSoftRunState() != DataInit || ++m_uploadTicks < RunStateMachine::WatchdogTicks - 2)
            return;
        m_linkCut = true;
        m_windows->startLooking();
        link.cut();
    });
}

bool TestConnectionReactions::waitForReactions(int state, int count, int timeoutMs)
{
    return waitUntil([this, state, count] { return states().count(state) >= count; }, timeoutMs);
}

int TestConnectionReactions::picture() const
{
    const QIcon icon = m_fixture->find<QToolButton>(QStringLiteral("ConnectInfo_dispaly"))->icon();
    const char *pictures[] = {":/images/Devdisconnected.png", ":/images/connecting.png", ":/images/Devconnect.png"};
    for (int i = 0; i < 3; ++i) {
        if (showsPicture(icon, QString::fromLatin1(pictures[i])))
            return i;
    }
    return -1;
}

QList<int> TestConnectionReactions::states() const
{
    QList<int> seen;
    for (const Reaction &reaction : m_reactions)
        seen << reaction.state;
    return seen;
}

void TestConnectionReactions::coldConnection()
{
    start(WindowFixture::Simulator);
    QVERIFY(waitForReactions(Online, 1, 30000));
    QCOMPARE(states(), (QList<int>{DatalineHandshake, EcuConnect, DaqConfig, DataInit, Online}));
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(m_reactions.at(i).blinking, qPrintable(QString::number(m_reactions.at(i).state)));
        QCOMPARE(m_reactions.at(i).refreshes, 0);
        QCOMPARE(m_reactions.at(i).loadingWindows, m_reactions.at(i).state == DataInit ? 1 : 0);
    }
    const Reaction online = m_reactions.last();
    QVERIFY(!online.blinking);
    QCOMPARE(online.refreshes, 1);
    QCOMPARE(online.picture, 2);
    QCOMPARE(m_windows->titles(), QStringList{DataLoading});
    // The loading window closes once the upload is through, and is gone with it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_windows->window(0), 10000);
    QCOMPARE(picture(), 2);
    QVERIFY(!m_fixture->timer(QStringLiteral("m_ConnectInfoTimer"))->isActive());
}

void TestConnectionReactions::noAdapter()
{
    start(WindowFixture::NoAdapter);
    // Before any reaction: the form's picture, and nothing refreshed since construction.
    QCOMPARE(picture(), 0);
    QVERIFY(waitForReactions(LinkLost, 1, 30000));
    QCOMPARE(states(), (QList<int>{DatalineHandshake, LinkLost}));
    QVERIFY(m_reactions.first().blinking);
    const Reaction lost = m_reactions.last();
    QVERIFY(!lost.blinking);
    QCOMPARE(lost.picture, 0);
    QCOMPARE(lost.refreshes, 1);
    QCOMPARE(m_windows->titles(), QStringList{FactoryLoading});
    // The pages show the mirror, which holds no ECU versions.
    QVERIFY(m_fixture->find<QLabel>(QStringLiteral("eCUInfo"))->text().contains(QStringLiteral("Hardware Ver -.-.-")));
}

void TestConnectionReactions::adapterWithoutEcu()
{
    start(WindowFixture::Simulator, true);
    // The queue gives up on the unanswered CONNECTs before the set-up's watchdog
    // would, so the link check reports the silent ECU; each report reloads the pages.
    QVERIFY(waitForReactions(EcuNotAnswering, 1, 30000));
    QCOMPARE(states(), (QList<int>{DatalineHandshake, EcuConnect, EcuNotAnswering}));
    QVERIFY(m_reactions.last().blinking);
    QCOMPARE(m_reactions.last().refreshes, 1);
    QCOMPARE(m_reactions.last().loadingWindows, 0);

    // The watchdog's LinkLost after the ECU phase: the icon keeps blinking, and
    // until an ECU delivered its values every LinkLost loads the pages again.
    CCPAgreement *ccp = m_fixture->window()->ccp();
    for (int lost = 1; lost <= 2; ++lost) {
        ccp->setSoftRunState(LinkLost);
        const Reaction reaction = m_reactions.last();
        QCOMPARE(reaction.state, int(LinkLost));
        QVERIFY(reaction.blinking);
        QCOMPARE(reaction.refreshes, 1 + lost);
        QCOMPARE(reaction.loadingWindows, lost);
    }
    QCOMPARE(m_windows->titles(), (QStringList{FactoryLoading, FactoryLoading}));

    // The blink alternates connecting and connected once a second.
    QTimer *blink = m_fixture->timer(QStringLiteral("m_ConnectInfoTimer"));
    QList<int> shown;
    connect(blink, &QTimer::timeout, this, [this, &shown] { shown << picture(); });
    QVERIFY(waitUntil([&shown] { return shown.size() >= 2; }, 10000));
    QVERIFY(shown.at(0) == 1 || shown.at(0) == 2);
    QCOMPARE(shown.at(1), 3 - shown.at(0));
}

void TestConnectionReactions::linkLostAfterPagesLoaded()
{
    start(WindowFixture::Simulator);
    QVERIFY(waitForReactions(Online, 1, 30000));
    // An acknowledged disconnect announces LinkLost, and nothing reconnects.
    m_fixture->window()->ccp()->sendDisconnectCmd();
    QVERIFY(waitForReactions(LinkLost, 1, 10000));
    const Reaction lost = m_reactions.last();
    QCOMPARE(lost.refreshes, 1);
    // The ECU phase was the last announced: the icon blinks again.
    QVERIFY(lost.blinking);
    QCOMPARE(m_windows->titles(), (QStringList{DataLoading, FactoryLoading}));
}

void TestConnectionReactions::ecuNotAnsweringThenPortGone()
{
    start(WindowFixture::Simulator);
    QVERIFY(waitForReactions(Online, 1, 30000));
    CCPAgreement *ccp = m_fixture->window()->ccp();
    m_fixture->simulator()->setSilent(true);
    // A request that gets no answer makes the queue give up; the link check then tries CONNECT.
    ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    QVERIFY(waitForReactions(EcuNotAnswering, 2, 60000));
    int notAnswering = 0;
    for (const Reaction &reaction : m_reactions) {
        if (reaction.state != EcuNotAnswering)
            continue;
        ++notAnswering;
        QVERIFY(reaction.blinking);
        // The pages were loaded, and still each announcement reloads them.
        QCOMPARE(reaction.refreshes, 1 + notAnswering);
    }

    m_fixture->simulator()->unplug();
    QVERIFY(waitForReactions(PortOpenFailed, 1, 30000));
    const int failedAt = states().indexOf(PortOpenFailed);
    const Reaction failed = m_reactions.at(failedAt);
    const Reaction before = m_reactions.at(failedAt - 1);
    QVERIFY(!failed.blinking);
    QCOMPARE(failed.picture, 0);
    QCOMPARE(failed.refreshes, before.refreshes);
    QCOMPARE(failed.loadingWindows, before.loadingWindows);
}

void TestConnectionReactions::twoOnlineInARow()
{
    start(WindowFixture::Simulator);
    QVERIFY(waitForReactions(Online, 1, 30000));
    auto *icon = m_fixture->find<QToolButton>(QStringLiteral("ConnectInfo_dispaly"));
    // A picture the window would never set: it stays if the second Online sets none.
    icon->setIcon(QIcon(QStringLiteral(":/images/close.png")));
    m_fixture->window()->ccp()->setSoftRunState(Online);
    QCOMPARE(states().count(Online), 2);
    QCOMPARE(m_reactions.last().refreshes, 2);
    QVERIFY(!m_reactions.last().blinking);
    QVERIFY(showsPicture(icon->icon(), QStringLiteral(":/images/close.png")));
}

void TestConnectionReactions::linkLostDuringUpload_data()
{
    QTest::addColumn<bool>("unplug"); // else the ECU falls silent
    QTest::newRow("adapter pulled") << true;
    QTest::newRow("ECU silent") << false;
}

// The link lost a few seconds into the connection's upload: the set-up's watchdog reports
// the loss while the upload's reads still wait in the queue. The loss's window closes on
// its first tick, so the fitter sees one loading window, the upload's, until the queue
// gives up; back on the line the tool is Online and its mirror holds what the ECU does.
void TestConnectionReactions::linkLostDuringUpload()
{
    QFETCH(bool, unplug);
    startSlowUpload();
    EcuSimulator *sim = m_fixture->simulator();
    CCPAgreement *ccp = m_fixture->window()->ccp();
    LinkCut link(sim, unplug);
    QObject cutter; // the cut's connections end with this test
    cutDuringUpload(link, cutter);

    // The loss's window at its first tick: whether the upload's window is still up, and the
    // looks from then on.
    QPointer<processDisplay> lossWindow;
    int looksAtFirstTick = -1;
    bool uploadUpAtFirstTick = false;
    connect(ccp, &CCPAgreement::softRunStateChanged, &cutter, [&] {
        if (ccp->getSoftRunState() != LinkLost || lossWindow)
            return;
        lossWindow = m_windows->frontWindow();
        if (!lossWindow)
            return;
        // Connected after the window's own timer slot: this sees the tick's outcome.
        connect(lossWindow->findChild<QTimer *>(), &QTimer::timeout, &cutter, [&] {
            if (looksAtFirstTick >= 0)
                return;
            looksAtFirstTick = m_windows->looks().size();
            const processDisplay *upload = m_windows->window(0);
            uploadUpAtFirstTick = upload && upload->isVisible() && upload->windowTitle() == DataLoading;
        });
    });

    QVERIFY(waitForReactions(LinkLost, 1, 30000));
    QVERIFY2(states().contains(DataInit) && !states().contains(Online),
             "the upload was through before the link was lost: the line is too fast for this test");
    QVERIFY(lossWindow);
    QCOMPARE(lossWindow->windowTitle(), FactoryLoading);
    QVERIFY(waitUntil([&] { return looksAtFirstTick >= 0; }, 5000));
    QVERIFY2(uploadUpAtFirstTick, qPrintable(m_windows->looksText()));
    // Until the queue gives up and the upload's window closes.
    QVERIFY2(waitUntil([&] { return !m_windows->window(0); }, 10000), qPrintable(m_windows->looksText()));
    sim->setLateReply(0, CcpCommand::ShortUp);
    QVERIFY(link.bringBack());
    QVERIFY(reachOnline(*ccp, *sim));
    QVERIFY(m_fixture->settleLink());
    // The live values come with the DTOs, which start with Online.
    QTRY_COMPARE_WITH_TIMEOUT(EcuMemoryCheck::mirrorDifferences(*ccp, *sim), QString(), 5000);

    // Two windows up only from the loss's window's show to its first tick.
    const QList<LoadingWindowWatch::Look> looks = m_windows->looks();
    for (int i = looksAtFirstTick; i < looks.size(); ++i)
        QVERIFY2(looks.at(i).up <= 1, qPrintable(QStringLiteral("%1 loading windows up at %2 ms, after the first tick of %3: %4")
                                                     .arg(looks.at(i).up)
                                                     .arg(looks.at(i).ms)
                                                     .arg(FactoryLoading, m_windows->looksText())));
}

void TestConnectionReactions::replugDuringUpload_data()
{
    QTest::addColumn<bool>("unplug");      // else the ECU falls silent
    QTest::addColumn<bool>("afterGiveUp"); // else the link is back as soon as its loss is reported
    QTest::addColumn<bool>("edit");        // the fitter edits a value during the upload after the return
    for (const bool unplug : {true, false}) {
        for (const bool afterGiveUp : {false, true}) {
            for (const bool edit : {true, false}) {
                QTest::addRow("%s, back %s, %s", unplug ? "adapter pulled" : "ECU silent",
                              afterGiveUp ? "after the give-up" : "at once", edit ? "an edit" : "no edit")
                    << unplug << afterGiveUp << edit;
            }
        }
    }
}

// The link lost during the connection's upload comes back, while the port re-search that the
// watchdog started may still run beside the link check that the queue's give-up started:
// whichever finds the line, the tool connects once and uploads once, and an edit queued on that
// connection reaches the ECU and stays on its page.
void TestConnectionReactions::replugDuringUpload()
{
    QFETCH(bool, unplug);
    QFETCH(bool, afterGiveUp);
    QFETCH(bool, edit);
    const QString variable = QStringLiteral("Inj_SpeedLim_Max_C");
    constexpr quint32 EcuValue = 4500;
    constexpr quint32 EditedValue = 321;
    startSlowUpload();
    EcuSimulator *sim = m_fixture->simulator();
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QVERIFY(sim->setVariable(variable, EcuValue));
    QSignalSpy gaveUp(ccp->findChild<CcpCommandQueue *>(), &CcpCommandQueue::gaveUp);
    LinkCut link(sim, unplug);
    QObject context; // the cut's and the edit's connections end with this test
    cutDuringUpload(link, context);

    QVERIFY(waitForReactions(LinkLost, 1, 30000));
    QVERIFY2(!states().contains(Online), "the upload was through before the link was lost: the line is too fast for this test");
    if (afterGiveUp)
        QVERIFY(waitUntil([&] { return !gaveUp.isEmpty(); }, 30000));
    const int returnedAt = m_reactions.size();
    bool edited = false;
    if (edit) {
        connect(ccp, &CCPAgreement::softRunStateChanged, &context, [&] {
            if (edited || ccp->getSoftRunState() != DataInit)
                return;
            edited = true;
            // Queued: it runs once the set-up's tick has queued the upload's reads, which the
            // edit then waits behind, as one the fitter types while the loading window is up.
            QMetaObject::invokeMethod(
                &context, [&] { ccp->writeVarValue(variable, EditedValue); }, Qt::QueuedConnection);
        });
    }
    QVERIFY(link.bringBack());
    QVERIFY(reachOnline(*ccp, *sim, 60000));
    QVERIFY(m_fixture->settleLink());

    QStringList connections;
    for (const int state : states().mid(returnedAt))
        connections << runStateName(state);
    QVERIFY2(states().mid(returnedAt).count(DataInit) == 1, qPrintable(connections.join(QStringLiteral(", "))));
    QCOMPARE(edited, edit);
    const quint32 meant = edit ? EditedValue : EcuValue;
    QCOMPARE(sim->variable(variable), meant);
    QCOMPARE(m_fixture->find<QSpinBox>(QStringLiteral("m_ParaengSpeedrelease"))->value(), int(meant));
    // The live values come with the DTOs, which start with Online.
    QTRY_COMPARE_WITH_TIMEOUT(EcuMemoryCheck::mirrorDifferences(*ccp, *sim), QString(), 5000);
}

QTEST_MAIN(TestConnectionReactions)

// Each link loss changes the link icon's picture (lost, blinking, connected). A QIcon that
// the button paints leaves its scaled pixmap in Qt's application-wide pixmap cache, so a
// new QIcon for every change would leave a little more behind with every loss: the window
// shows the same icon each time for each of its three pictures.
void TestConnectionReactions::oneLinkIconPerPicture()
{
    start(WindowFixture::Simulator);
    QVERIFY(waitForReactions(Online, 1, 30000));
    EcuSimulator *sim = m_fixture->simulator();
    CCPAgreement *ccp = m_fixture->window()->ccp();
    const auto *button = m_fixture->find<QToolButton>(QStringLiteral("ConnectInfo_dispaly"));
    qint64 shown = button->icon().cacheKey();
    QSet<qint64> icons{shown};
    int changes = 0;
    QObject watch; // its connections end with this test
    const auto look = [&] {
        const qint64 icon = button->icon().cacheKey();
        if (icon == shown)
            return;
        shown = icon;
        icons.insert(icon);
        ++changes;
    };
    // Connected after the window's own slots: these see the icon each of them set.
    connect(ccp, &CCPAgreement::softRunStateChanged, &watch, look);
    connect(m_fixture->timer(QStringLiteral("m_ConnectInfoTimer")), &QTimer::timeout, &watch, look);

    constexpr int Losses = 3;
    for (int loss = 1; loss <= Losses; ++loss) {
        LinkCut link(sim, true);
        link.cut();
        // The queue gives up on the pulled adapter and the link check cannot open its port.
        QVERIFY(waitForReactions(PortOpenFailed, loss, 30000));
        QVERIFY(link.bringBack());
        QVERIFY(reachOnline(*ccp, *sim));
    }
    // At least disconnected and connected again for every loss.
    QVERIFY2(changes >= 2 * Losses, qPrintable(QString::number(changes)));
    QVERIFY2(icons.size() <= 3,
             qPrintable(QStringLiteral("%1 icons for 3 pictures after %2 changes").arg(icons.size()).arg(changes)));
}

#include "tst_connectionreactions.moc"
