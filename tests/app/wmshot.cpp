// Pictures of what a window manager decides, for a reviewer: on an Xvfb screen
// of the given size with openbox, the program's own start against the
// in-process simulated ECU, then the screen with the window maximised, and with
// each window of its own over the main window: the loading windows of a
// reconnection, a factory restore and a set load (and of a set load over a slow
// line, after a map edit and with a second load taken in, and of a second load chosen
// after the fitter closed the first one's window; and of a set load chosen during the
// connection's upload over a line whose reads are answered late; and of the link lost during
// such an upload, a tick after the loss, when the upload's is the one loading window left),
// the clearing window, the injection-mode window, the factory restore's question and the
// update dialog's warning (scripts/screenshot-window --window-manager runs this). Not a test.
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "filedialoganswerer.h"
#include "maptestutil.h"
#include "processdisplay.h"
#include "windowfixture.h"
#include "xvfbscreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

QDir g_folder;
QString g_prefix;
bool g_written = true;

void settle(int ms)
{
    waitUntil([] { return false; }, ms);
}

void shoot(const QString &name)
{
    const QString path = g_folder.filePath(QStringLiteral("%1-%2.png").arg(g_prefix, name));
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    QTextStream(saved ? stdout : stderr) << (saved ? "" : "wmshot: cannot write ") << path << '\n';
    g_written = g_written && saved;
}

// A window of its own of that class and title, on the screen.
QWidget *shownWindow(const char *className, const QString &title)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->inherits(className) && window->windowTitle() == title && window->isVisible()
            && window->windowHandle() && window->windowHandle()->isExposed())
            return window;
    }
    return nullptr;
}

// Waits for the window, lets the window manager settle it and shoots the screen.
bool shootWhenShown(const char *className, const QString &title, const QString &name, int waitMs = 40000)
{
    if (!waitUntil([&] { return shownWindow(className, title) != nullptr; }, waitMs)) {
        QTextStream(stderr) << "wmshot: no " << className << ' ' << title << " for " << name << '\n';
        g_written = false;
        return false;
    }
    settle(300);
    shoot(name);
    return true;
}

// From the event loop, so that a modal box it opens runs its own loop meanwhile.
void later(const std::function<void()> &action)
{
    QTimer::singleShot(0, action);
}

// The box of that title is shot, then answered with the button.
void answerBox(const QString &title, const QString &name, QMessageBox::StandardButton answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto *box = qobject_cast<QMessageBox *>(shownWindow("QMessageBox", title));
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        settle(300);
        shoot(name);
        box->button(answer)->click();
    });
    poll->start(50);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: wmshot <folder> <WxH>\n";
        return 2;
    }
    const QByteArray size(argv[2]);
    XvfbScreen screen;
    if (!screen.start(size, XvfbScreen::Openbox)) {
        QTextStream(stderr) << "wmshot: no Xvfb screen of " << size << " with openbox\n";
        return 1;
    }
    screen.useForApplication();
    QApplication app(argc, argv);
    g_folder.setPath(QString::fromLocal8Bit(argv[1]));
    g_prefix = QStringLiteral("wm-") + QString::fromLatin1(size);
    if (!QDir().mkpath(g_folder.path()))
        return 1;

    WindowFixture fixture(WindowFixture::Simulator);
    if (!fixture.isReady())
        return 1;
    // The ECU that ecusim plays by default: its calibration and versions.
    EcuSimulator *sim = fixture.simulator();
    if (!sim->loadParamSet(QStringLiteral(":/default_LPG_5.set")) || !sim->setVariable(QStringLiteral("HardwareVer"), 500)
        || !sim->setVariable(QStringLiteral("SoftwareVer"), 320))
        return 1;
    MainGUI &window = fixture.startUp();
    CCPAgreement *ccp = window.ccp();
    if (!waitUntil([ccp] { return ccp->getSoftRunState() == Online; }, 60000)) {
        QTextStream(stderr) << "wmshot: the link is not Online\n";
        return 1;
    }
    // The live panel shows the ECU's values from its second tick on.
    settle(2500);
    shoot(QStringLiteral("normal"));

    auto *maximise = fixture.find<QToolButton>("mainGUImaxornor");
    maximise->click();
    settle(1500);
    shoot(QStringLiteral("maximised"));
    maximise->click();
    settle(1500);
    shoot(QStringLiteral("restored"));

    // Over a main window away from the screen's centre, where the window manager would not put them.
    window.move(window.screen()->availableGeometry().topLeft());
    settle(500);

    // The link lost and back: the upload's loading window.
    fixture.simulator()->setSilent(true);
    waitUntil([ccp] { return ccp->getSoftRunState() == LinkLost; }, 30000);
    fixture.simulator()->setSilent(false);
    shootWhenShown("processDisplay", QStringLiteral("数据加载中"), QStringLiteral("loading-reconnection"));
    waitUntil([ccp] { return ccp->getSoftRunState() == Online; }, 60000);
    settle(1000);

    // The factory restore: its question without a parent, then its loading window.
    answerBox(QStringLiteral("提示"), QStringLiteral("question-factory"), QMessageBox::Yes);
    later([&] { fixture.find<QPushButton>("l_FactoryParameter_btn")->click(); });
    shootWhenShown("processDisplay", QStringLiteral("载入出厂设定中"), QStringLiteral("loading-factory"));
    waitUntil([] { return !shownWindow("processDisplay", QStringLiteral("载入出厂设定中")); }, 60000);

    // A set load from a file the tool saved.
    const QString set = fixture.filePath(QStringLiteral("shot.set"));
    if (!ccp->saveParamSet(set))
        QTextStream(stderr) << "wmshot: cannot save " << set << '\n';
    auto *setDialog = window.findChild<QFileDialog *>(QStringLiteral("m_setDialog"));
    const auto loadSet = [&] {
        fixture.find<QPushButton>("l_LoadParameter_btn")->click();
        waitUntil([setDialog] { return setDialog->isVisible(); }, 5000);
        FileDialogAnswerer::answer(setDialog, set);
    };
    loadSet();
    shootWhenShown("processDisplay", QStringLiteral("载入设定中"), QStringLiteral("loading-set"));
    waitUntil([] { return !shownWindow("processDisplay", QStringLiteral("载入设定中")); }, 60000);

    // The same load over a slow line: its bar after a map edit made meanwhile, then with a
    // second load taken in.
    sim->setLateReply(4, CcpCommand::Dnload);
    loadSet();
    QWidget *loading = nullptr;
    if (waitUntil([&] { return (loading = shownWindow("processDisplay", QStringLiteral("载入设定中"))) != nullptr; }, 10000)) {
        const auto *bar = loading->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        waitUntil([bar] { return bar->value() > 0; }, 10000);
        clickTab(fixture.tabBar("m_mainTabBar"), 3);
        if (!enterCellValue(fixture.map("m_gasoilRatioArea"), 9, 2, QStringLiteral("77")))
            QTextStream(stderr) << "wmshot: the map edit did not go through\n";
        settle(1000);
        shoot(QStringLiteral("loading-set-map-edit"));
        loadSet();
        settle(1000);
        shoot(QStringLiteral("loading-set-joined"));
    } else {
        QTextStream(stderr) << "wmshot: no loading window over the slow line\n";
        g_written = false;
    }
    waitUntil([] { return !shownWindow("processDisplay", QStringLiteral("载入设定中")); }, 60000);

    // The fitter closes the slow load's window and loads again: the window up a second later.
    loadSet();
    if (waitUntil([&] { return (loading = shownWindow("processDisplay", QStringLiteral("载入设定中"))) != nullptr; }, 10000)) {
        const auto *bar = loading->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        waitUntil([bar] { return bar->value() > 0; }, 10000);
        loading->close();
        // The fitter reaches for 载入设定 a moment later.
        settle(500);
        loadSet();
        settle(1000);
        shoot(QStringLiteral("loading-set-after-closed"));
    } else {
        QTextStream(stderr) << "wmshot: no loading window to close over the slow line\n";
        g_written = false;
    }
    waitUntil([ccp] { return !ccp->isParamSetLoadPending() && !shownWindow("processDisplay", QStringLiteral("载入设定中")); },
              60000);
    sim->setLateReply(0, CcpCommand::Dnload);

    // A set load chosen while the connection's upload runs, its reads answered late: the
    // window up a second later.
    sim->setSilent(true);
    waitUntil([ccp] { return ccp->getSoftRunState() == LinkLost; }, 30000);
    sim->setLateReply(5, CcpCommand::ShortUp);
    sim->setSilent(false);
    if (waitUntil([] { return shownWindow("processDisplay", QStringLiteral("数据加载中")) != nullptr; }, 30000)) {
        loadSet();
        settle(1000);
        shoot(QStringLiteral("loading-set-during-upload"));
    } else {
        QTextStream(stderr) << "wmshot: no upload window after the reconnection\n";
        g_written = false;
    }
    waitUntil([ccp] { return ccp->getSoftRunState() == Online && !ccp->isParamSetLoadPending()
                             && !shownWindow("processDisplay", QStringLiteral("载入设定中")); },
              60000);
    sim->setLateReply(0, CcpCommand::ShortUp);

    // The adapter pulled a few seconds into the connection's upload, its reads answered late:
    // the set-up's watchdog reports the loss while the upload's reads still wait. The loss's
    // own window closes on its first tick; the screen right after.
    sim->setSilent(true);
    waitUntil([ccp] { return ccp->getSoftRunState() == LinkLost; }, 30000);
    sim->setLateReply(10, CcpCommand::ShortUp);
    int uploadTicks = 0;
    QPointer<processDisplay> lossWindow;
    bool lossWindowTicked = false;
    QObject watcher;
    QObject::connect(ccp->runStateTimer(), &QTimer::timeout, &watcher, [&] {
        if (ccp->getSoftRunState() == DataInit)
            ++uploadTicks;
    });
    QObject::connect(ccp, &CCPAgreement::softRunStateChanged, &watcher, [&] {
        if (ccp->getSoftRunState() != LinkLost || lossWindow)
            return;
        const auto windows = window.findChildren<processDisplay *>();
        for (processDisplay *shown : windows) {
            if (shown->isVisible() && shown->windowTitle() == QStringLiteral("载入出厂设定中"))
                lossWindow = shown;
        }
        if (lossWindow)
            QObject::connect(lossWindow->findChild<QTimer *>(), &QTimer::timeout, &watcher, [&] { lossWindowTicked = true; });
    });
    sim->setSilent(false);
    // Cut two ticks before the watchdog has counted its own: it reports within a second.
    if (waitUntil([&] { return uploadTicks >= RunStateMachine::WatchdogTicks - 2; }, 30000)
        && ccp->getSoftRunState() == DataInit) {
        sim->unplug();
        waitUntil([&] { return lossWindowTicked; }, 10000);
        // The window manager takes the closed window's frame away.
        settle(100);
        if (lossWindowTicked && shownWindow("processDisplay", QStringLiteral("数据加载中"))) {
            shoot(QStringLiteral("loading-link-lost-during-upload"));
        } else {
            QTextStream(stderr) << "wmshot: no upload window a tick after the link was lost\n";
            g_written = false;
        }
    } else {
        QTextStream(stderr) << "wmshot: the upload was through before the link could be lost\n";
        g_written = false;
    }
    sim->setLateReply(0, CcpCommand::ShortUp);
    if (!sim->replug())
        QTextStream(stderr) << "wmshot: the adapter does not plug in again\n";
    waitUntil([ccp] { return ccp->getSoftRunState() == Online && !shownWindow("processDisplay", QStringLiteral("数据加载中")); },
              60000);
    // The live panel shows the ECU's values again from its second tick on.
    settle(2500);

    // Clearing the gas faults.
    auto *clear = fixture.find<QPushButton>("m_gasDiaClear_Btn");
    fixture.reveal(clear);
    clear->click();
    shootWhenShown("ClearProcesss", QStringLiteral("处理进度"), QStringLiteral("clearing"));
    waitUntil([] { return !shownWindow("ClearProcesss", QStringLiteral("处理进度")); }, 10000);

    // An injection timing change on forced gas.
    fixture.setEcuValues({{QStringLiteral("Fuel_State"), 3}});
    answerBox(QStringLiteral("警告"), QStringLiteral("question-injection"), QMessageBox::Yes);
    auto *timing = fixture.find<QComboBox>("m_ParafuelInjectType");
    fixture.reveal(timing);
    later([timing] { chooseItem(timing, timing->currentIndex() == 0 ? 1 : 0); });
    shootWhenShown("fuelprocess", QStringLiteral("处理进度"), QStringLiteral("injection-mode"));
    waitUntil([] { return !shownWindow("fuelprocess", QStringLiteral("处理进度")); }, 15000);

    // The update dialog's warning without a parent.
    answerBox(QStringLiteral("警告"), QStringLiteral("update-warning"), QMessageBox::Yes);
    later([&] {
        fixture.action("m_upgradeAction")->trigger();
        const auto updates = window.findChildren<QDialog *>(QStringLiteral("Update"));
        updates.last()->findChild<QPushButton *>(QStringLiteral("u_Load_btn"))->click();
    });
    settle(3000);
    return g_written ? 0 : 1;
}
