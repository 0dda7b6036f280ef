// What a window manager decides, on an X screen of the fitters' sizes with
// openbox on it (GAVRO_TEST_SCREEN, 1366x768 when unset): the maximise button
// fills the screen's work area and the restore button brings back the window's
// size and place; every window of its own that the tool opens (progress
// windows, boxes without a parent) comes up over the main window, on the screen
// and in front of it. The offscreen platform only flips the state flags and
// places nothing.
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "modalanswerer.h"
#include "serverframe.h"
#include "windowfixture.h"
#include "xvfbscreen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <functional>

class TestWindowManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void ownWindowsOverTheMainWindow_data();
    void ownWindowsOverTheMainWindow();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

// Where the windows of a scenario came up.
struct Opening
{
    QString name;
    // Done from the event loop, so that a modal box it opens runs its own loop.
    std::function<void(WindowFixture &)> open;
    // Each window it opens, in turn: class and title; a box is answered with Yes or Ok.
    QList<QPair<QByteArray, QString>> windows;
    // The window they come up over when not the main window: a dialog that lies over it.
    std::function<QWidget *(const WindowFixture &)> owner;
};
Q_DECLARE_METATYPE(Opening)

enum class MainPlace { Centred, TopLeft, PastRightEdge };
Q_DECLARE_METATYPE(MainPlace)

namespace {
constexpr int WindowManagerMs = 5000;

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where the window manager has the window, as Qt has handled it: what the
// program's own code sees. Right for the main window, which has no frame; a
// framed window's frame is asked of the server (ServerFrame).
QRect placed(const QWidget *window)
{
    return window->frameGeometry();
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every place a window takes while it is watched, as Qt has it. Watched over
// a call that returns before the window manager could answer, it holds the
// places the program asked for: each one the window manager may show for a
// moment, however soon the next request follows.
class PlaceLog : public QObject
{
public:
    explicit PlaceLog(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    // The first place other than the two given, or an empty text.
    QString strayFrom(const QRect &from, const QRect &to) const
    {
        for (const QRect &place : m_places) {
            if (place != from && place != to)
                return QStringLiteral("went to %1 between %2 and %3")
                    .arg(describe(place), describe(from), describe(to));
        }
        return QString();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            m_places << placed(m_window);
        return false;
    }

private:
    QWidget *m_window;
    QList<QRect> m_places;
};

// The share of the window's pixels that the screen does not show at its place:
// 0 when it is in front of everything there, near 1 when it lies behind.
double hiddenShare(QWidget *window)
{
    // Painted and sent to the server now; nothing runs between the two pictures.
    window->repaint();
    const QRect area = window->geometry();
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != own.size())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x)
            differing += screen.pixel(x, y) != own.pixel(x, y);
    }
    return double(differing) / (own.width() * own.height());
}

// Watches, from a timer (so also inside a modal box's own loop), for a window
// of its own of the given class and title, and notes where it is once the
// window manager has put it there and left it.
class PlacementProbe : public QObject
{
public:
    PlacementProbe(const QByteArray &className, const QString &title)
        : m_className(className)
        , m_title(title)
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &PlacementProbe::look);
        m_poll.start();
    }

    bool seen() const { return m_seen; }
    QRect frame() const { return m_frame; }
    double hidden() const { return m_hidden; }

private:
    void look()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->inherits(m_className) || window->windowTitle() != m_title || !window->isVisible()
                || !window->windowHandle() || !window->windowHandle()->isExposed())
                continue;
            // Settled: framed whole, and the same place for a tenth of a second.
            const QRect frame = ServerFrame::frame(window);
            if (!ServerFrame::frameHoldsWindow(window) || frame != m_frame) {
                m_frame = frame;
                m_steady = 0;
                return;
            }
            if (++m_steady < 5)
                return;
            m_hidden = hiddenShare(window);
            m_seen = true;
            m_poll.stop();
            return;
        }
    }

    QByteArray m_className;
    QString m_title;
    QTimer m_poll;
    QRect m_frame;
    int m_steady = 0;
    bool m_seen = false;
    double m_hidden = 1.0;
};

// A firmware file the reader refuses: the download says so in a box.
QString refusedFirmware(const WindowFixture &fixture)
{
    const QString path = fixture.filePath(QStringLiteral("Firmware/refused.s19"));
    QDir().mkpath(fixture.filePath(QStringLiteral("Firmware")));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("not an S-record\n") < 0)
        return QString();
    return path;
}

QWidget *updateDialog(const WindowFixture &fixture)
{
    const auto dialogs = fixture.window()->findChildren<QDialog *>(QStringLiteral("Update"));
    return dialogs.isEmpty() ? nullptr : dialogs.last();
}
} // namespace

void TestWindowManager::init()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    // The program's own start against the simulated ECU: frameless, centred on the work area, shown once Online.
    CCPAgreement *ccp = m_fixture->startUp().ccp();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window()));
    QVERIFY(waitUntil([ccp] { return ccp->getSoftRunState() == Online; }, 60000));
}

void TestWindowManager::cleanup()
{
    m_fixture.reset();
}

void TestWindowManager::maximiseAndRestore_data()
{
    QTest::addColumn<QPoint>("dragBy"); // before maximising, by the title bar

    QTest::newRow("where it started") << QPoint();
    QTest::newRow("dragged up and left") << QPoint(-100, -10);
}

void TestWindowManager::maximiseAndRestore()
{
    QFETCH(QPoint, dragBy);

    MainGUI *window = m_fixture->window();
    if (!dragBy.isNull()) {
        QWidget *titleBar = m_fixture->find<QWidget>("r_Speed_W_2");
        const QPoint from(titleBar->width() / 2, titleBar->height() / 2);
        const QPoint before = placed(window).topLeft();
        QTest::mousePress(titleBar, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, from + dragBy, titleBar->mapToGlobal(from + dragBy), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &move);
        QTest::mouseRelease(titleBar, Qt::LeftButton, Qt::NoModifier, from + dragBy);
        QTRY_COMPARE_WITH_TIMEOUT(placed(window).topLeft(), before + dragBy, WindowManagerMs);
    }
    const QRect normal = placed(window);
    QVERIFY2(workArea().contains(normal), qPrintable(QStringLiteral("normal window at %1,%2 %3 x %4")
                                                          .arg(normal.x()).arg(normal.y())
                                                          .arg(normal.width()).arg(normal.height())));

    auto *button = m_fixture->find<QToolButton>("mainGUImaxornor");
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(placed(window), workArea(), WindowManagerMs);
    QVERIFY(window->isMaximized());
    // The pages follow the window: nothing of it lies past the screen.
    const QWidget *pages = m_fixture->find<QWidget>("LeftGUI");
    const QWidget *livePanel = m_fixture->find<QWidget>("RightGUI");
    QVERIFY(workArea().contains(QRect(pages->mapToGlobal(QPoint()), pages->size())));
    QVERIFY(workArea().contains(QRect(livePanel->mapToGlobal(QPoint()), livePanel->size())));
    // Stays so: a late word of the window manager would show here.
    QVERIFY(!waitUntil([&] { return placed(window) != workArea(); }, 500));

    {
        // Straight back: no place on the way for the window manager to show.
        const PlaceLog asked(window);
        QTest::mouseClick(button, Qt::LeftButton);
        const QString stray = asked.strayFrom(workArea(), normal);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
    // Qt takes the place asked for at once; the window manager's answer is the server's.
    QTRY_COMPARE_WITH_TIMEOUT(ServerFrame::frame(window), normal, WindowManagerMs);
    QTRY_COMPARE_WITH_TIMEOUT(placed(window), normal, WindowManagerMs);
    QVERIFY(!window->isMaximized());
    QVERIFY(!waitUntil([&] { return placed(window) != normal; }, 500));
    // The window's border still does not resize it.
    QCOMPARE(window->minimumSize(), normal.size());
    QCOMPARE(window->maximumSize(), normal.size());
}

void TestWindowManager::ownWindowsOverTheMainWindow_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<MainPlace>("mainPlace");

    const QByteArray loading = "processDisplay";
    const QByteArray box = "QMessageBox";
    const QList<Opening> openings = {
        {"link lost and back",
         [](WindowFixture &f) {
             f.simulator()->setSilent(true);
             // Answered again once the link has given up: the connection's upload follows
             // (a give-up announces no LinkLost, so no window of the loss comes up).
             QTimer::singleShot(100, [&f] {
                 waitUntil([&f] { return f.window()->ccp()->getSoftRunState() == LinkLost; }, 30000);
                 f.simulator()->setSilent(false);
             });
         },
         {{loading, "数据加载中"}},
         {}},
        {"factory restore", [](WindowFixture &f) { f.find<QPushButton>("l_FactoryParameter_btn")->click(); },
         {{box, "提示"}, {loading, "载入出厂设定中"}},
         {}},
        {"gas fault clearing",
         [](WindowFixture &f) {
             auto *button = f.find<QPushButton>("m_gasDiaClear_Btn");
             f.reveal(button);
             button->click();
         },
         {{"ClearProcesss", "处理进度"}},
         {}},
        {"injection timing on forced gas",
         [](WindowFixture &f) {
             auto *timing = f.find<QComboBox>("m_ParafuelInjectType");
             f.reveal(timing);
             chooseItem(timing, timing->currentIndex() == 0 ? 1 : 0);
         },
         {{"fuelprocess", "处理进度"}},
         {}},
        {"update without a file",
         [](WindowFixture &f) {
             f.action("m_upgradeAction")->trigger();
             updateDialog(f)->findChild<QPushButton *>("u_Load_btn")->click();
         },
         {{box, "警告"}},
         updateDialog},
        {"update with a refused file",
         [](WindowFixture &f) {
             f.action("m_upgradeAction")->trigger();
             QWidget *update = updateDialog(f);
             update->findChild<QComboBox *>("u_programeFileBox")->setEditText(refusedFirmware(f));
             update->findChild<QPushButton *>("u_Load_btn")->click();
         },
         {{box, "警告"}},
         updateDialog},
    };
    for (const Opening &opening : openings) {
        QTest::newRow(qPrintable(opening.name + QStringLiteral(", the window centred"))) << opening << MainPlace::Centred;
        // Away from the screen's centre, where a box would come up by itself.
        QTest::newRow(qPrintable(opening.name + QStringLiteral(", the window top left"))) << opening << MainPlace::TopLeft;
    }
    // Over a main window mostly past the screen's edge, still wholly on the screen.
    QTest::newRow("gas fault clearing, the window past the right edge") << openings.at(2) << MainPlace::PastRightEdge;
}

void TestWindowManager::ownWindowsOverTheMainWindow()
{
    QFETCH(Opening, opening);
    QFETCH(MainPlace, mainPlace);

    MainGUI *window = m_fixture->window();
    const QRect area = workArea();
    QPoint mainAt = area.topLeft();
    if (mainPlace == MainPlace::Centred)
        mainAt = area.center() - QPoint(window->width() / 2, window->height() / 2);
    else if (mainPlace == MainPlace::PastRightEdge)
        mainAt = QPoint(area.right() - 100 - window->width() / 2, area.top());
    // As the title bar's drag moves it.
    window->move(mainAt);
    QTRY_COMPARE_WITH_TIMEOUT(placed(window).topLeft(), mainAt, WindowManagerMs);
    if (opening.name.startsWith(QLatin1String("injection")))
        QVERIFY(m_fixture->setEcuValues({{"Fuel_State", 3}}));

    QList<std::shared_ptr<PlacementProbe>> probes;
    for (const auto &shown : opening.windows)
        probes << std::make_shared<PlacementProbe>(shown.first, shown.second);
    // A box is answered once its own place was noted.
    ModalAnswerer answerer(QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Ok});
    answerer.setReady([&] {
        const QWidget *box = QApplication::activeModalWidget();
        for (int n = 0; n < probes.size(); ++n) {
            const auto &shown = opening.windows.at(n);
            if (box && box->inherits(shown.first) && box->windowTitle() == shown.second && !probes.at(n)->seen())
                return false;
        }
        return true;
    });
    QTimer::singleShot(0, [&] { opening.open(*m_fixture); });
    for (int n = 0; n < probes.size(); ++n) {
        const auto &probe = probes.at(n);
        const QString name = QString::fromLatin1(opening.windows.at(n).first) + QLatin1Char(' ')
                             + opening.windows.at(n).second;
        QVERIFY2(waitUntil([&] { return probe->seen(); }, 40000), qPrintable(name + QStringLiteral(" not shown")));
        const QRect frame = probe->frame();
        QRect owner = ServerFrame::frame(window);
        if (opening.owner) {
            const QRect dialog = ServerFrame::frame(opening.owner(*m_fixture));
            QVERIFY2(owner.contains(dialog), qPrintable(QStringLiteral("%1 owned by %2 outside the main window at %3")
                                                           .arg(name, describe(dialog), describe(owner))));
            owner = dialog;
        }
        // Centred on the main window, moved into the work area where it would leave it.
        QRect expected(QPoint(), frame.size());
        expected.moveCenter(owner.center());
        expected.moveLeft(qBound(area.left(), expected.left(), area.left() + area.width() - frame.width()));
        expected.moveTop(qBound(area.top(), expected.top(), area.top() + area.height() - frame.height()));
        const QString where = QStringLiteral("%1 at %2, the main window at %3, the work area %4")
                                  .arg(name, describe(frame), describe(owner), describe(area));
        QVERIFY2(area.contains(frame), qPrintable(where));
        // Up to the window manager's frame, which is not known before a window's first showing.
        QVERIFY2((frame.center() - expected.center()).manhattanLength() <= 40, qPrintable(where));
        QVERIFY2(probe->hidden() < 0.02,
                 qPrintable(QStringLiteral("%1: %2 % of it hidden").arg(where).arg(probe->hidden() * 100)));
    }
}

int main(int argc, char *argv[])
{
    return XvfbScreen::runTest<TestWindowManager>(argc, argv, XvfbScreen::Openbox);
}

#include "tst_windowmanager.moc"
