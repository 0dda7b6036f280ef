// What a window manager decides, on an X screen of the fitters' sizes with
// openbox on it (GAVRO_TEST_SCREEN, 1366x768 when unset): the maximise button
// fills the screen's work area and the restore button brings back the window's
// size and place. The offscreen platform only flips the state flags.
#include "ccpagreement.h"
#include "eventwait.h"
#include "windowfixture.h"
#include "xvfbscreen.h"

#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

class TestWindowManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void maximiseAndRestore_data();
    void maximiseAndRestore();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

namespace {
constexpr int WindowManagerMs = 5000;

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where the window manager has the window, from the server's last word on it.
QRect placed(const QWidget *window)
{
    return window->frameGeometry();
}
} // namespace

void TestWindowManager::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isReady());
    // The program's own start: frameless, centred on the work area, shown once the link gave up.
    m_fixture->startUp();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window()));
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

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(placed(window), normal, WindowManagerMs);
    QVERIFY(!window->isMaximized());
    QVERIFY(!waitUntil([&] { return placed(window) != normal; }, 500));
    // The window's border still does not resize it.
    QCOMPARE(window->minimumSize(), normal.size());
    QCOMPARE(window->maximumSize(), normal.size());
}

int main(int argc, char *argv[])
{
    QByteArray size = qgetenv("GAVRO_TEST_SCREEN");
    if (size.isEmpty())
        size = "1366x768";
    XvfbScreen screen;
    if (!screen.start(size, XvfbScreen::Openbox)) {
        qWarning("tst_windowmanager: no Xvfb screen of %s with openbox", size.constData());
        return 1;
    }
    qputenv("DISPLAY", screen.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
