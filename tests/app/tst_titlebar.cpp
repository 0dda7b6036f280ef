// The drawn title bar: dragging, the window buttons, and the window's own event handlers.
#include "debuglog.h"
#include "formhost.h"
#include "mqtoolbutton.h"
#include "windowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Qt Test calls init() and cleanup() around each test function and each data row, so a window that
// one test dragged, maximised or minimised is never handed to the next. The tests send synthetic
// mouse and key events straight to the window or its title bar, then read back its position,
// state, signals and the fixture's counters.
class TestTitleBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void drag_data();
    void drag();
    void doubleClickDoesNotMove();
    void maximiseAndRestore();
    void closeQuitsOnce();
    void minimise();
    void returnKey();
    void leftReleaseHidesChartTips();
    void repaintPlacesCloseBoxes_data();
    void repaintPlacesCloseBoxes();

private:
    // Mouse events that reach the title bar's parent were not taken by the window.
    class PassedOn : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                || event->type() == QEvent::MouseButtonDblClick)
                ++count;
            // Only counts: the event still reaches the parent as it would without the filter.
            return false;
        }
        int count = 0;
    };

    void sendMouse(QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons held);

    std::unique_ptr<WindowFixture> m_fixture;
    // Looked up anew in init(), since each test gets a window of its own.
    QWidget *m_titleBar = nullptr;
};

void TestTitleBar::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isReady());
    // The flags are set before show() because setWindowFlags() hides a window that is already
    // visible.
    m_fixture->build().setWindowFlags(Qt::FramelessWindowHint);
    QVERIFY(m_fixture->show());
    m_titleBar = m_fixture->find<QWidget>("r_Speed_W_2");
}

void TestTitleBar::cleanup()
{
    m_fixture.reset();
}

// button is the one that caused the event, held the whole set that is down. The global point is
// worked out from where the bar stands at the call, so it must be sent while the window is where
// the test expects it. sendEvent() delivers at once, and results can be read on the next line.
void TestTitleBar::sendMouse(QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, local, m_titleBar->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(m_titleBar, &event);
}

void TestTitleBar::drag_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<int>("buttons"); // Qt::MouseButtons held during press and move
    QTest::addColumn<bool>("moves");

    QTest::newRow("left, near the logo") << QPoint(5, 5) << int(Qt::LeftButton) << true;
    QTest::newRow("left, middle of the bar") << QPoint(400, 12) << int(Qt::LeftButton) << true;
    QTest::newRow("right") << QPoint(400, 12) << int(Qt::RightButton) << false;
    QTest::newRow("left and right") << QPoint(400, 12) << int(Qt::LeftButton | Qt::RightButton) << false;
}

// A press and a move of 30 right and 20 down move the window by exactly that.
void TestTitleBar::drag()
{
    QFETCH(QPoint, pressAt);
    QFETCH(int, buttons);
    QFETCH(bool, moves);

    const Qt::MouseButtons held(buttons);
    // With both buttons held the press still reports the left one, so that row differs from the
    // plain left row only in the held set.
    const Qt::MouseButton pressed = held & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
    PassedOn passedOn;
    // The filter lives on the stack; Qt drops it from the parent when it is destroyed at the end
    // of the test.
    m_titleBar->parentWidget()->installEventFilter(&passedOn);
    const QPoint before = m_fixture->window()->pos();

    sendMouse(QEvent::MouseButtonPress, pressAt, pressed, held);
    // A move has no button of its own, only held ones. Pressed at (400, 12), the pointer goes to
    // (430, 32) in the bar.
    sendMouse(QEvent::MouseMove, pressAt + QPoint(30, 20), Qt::NoButton, held);

    QCOMPARE(m_fixture->window()->pos(), moves ? before + QPoint(30, 20) : before);
    // Taken by the window while it drags; passed on otherwise.
    QCOMPARE(passedOn.count, moves ? 0 : 2);
}

void TestTitleBar::doubleClickDoesNotMove()
{
    PassedOn passedOn;
    m_titleBar->parentWidget()->installEventFilter(&passedOn);
    const QPoint before = m_fixture->window()->pos();
    sendMouse(QEvent::MouseButtonDblClick, QPoint(300, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_fixture->window()->pos(), before);
    // The double-click is taken by the window even though it moves nothing.
    QCOMPARE(passedOn.count, 0);
}

void TestTitleBar::maximiseAndRestore()
{
    const QStringList boxes = {
        "m_BasicSetGroupBox", "groupBox",          "groupBox_2",         "m_ConvSetGroupBox", "m_OthSetGroupBox_2",
        "m_OthSetGroupBox_5", "m_OthSetGroupBox_3", "m_SensorSetGroupBox", "m_GasInfo_W",      "m_GasInfo_W_2",
        "m_GasInfo_W_3",      "m_GasInfo_W_4",      "m_O2emul_Group",     "m_OthSetGroupBox",  "m_StopCalGroupBox",
        "groupBox_5",         "groupBox_8",         "groupBox_9",         "groupBox_3",        "m_OilDisGroupBox",
        "m_OthSetGroupBox_4", "groupBox_4",         "m_GasDisGroupBox"};
    // Minimum and maximum must both equal the width, which means the box is fixed at it. A box
    // missing from the form also gives false.
    auto widths = [&](int width) {
        for (const QString &name : boxes) {
            const auto *box = m_fixture->find<QGroupBox>(name);
            if (!box || box->minimumWidth() != width || box->maximumWidth() != width)
                return false;
        }
        return true;
    };
    auto *button = m_fixture->find<QToolButton>("mainGUImaxornor");
    // Offscreen: 800 x 600, so the window is 960 wide.
    QVERIFY(widths(576));

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(showsPicture(button->icon(), ":/images/reduction.png"));
    QVERIFY(widths(624));
    QVERIFY(m_fixture->window()->isMaximized());

    // The same button goes back: picture, box widths and window state must all return together.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(showsPicture(button->icon(), ":/images/maximization.png"));
    QVERIFY(widths(576));
    QVERIFY(!m_fixture->window()->isMaximized());
}

void TestTitleBar::closeQuitsOnce()
{
    QTest::mouseClick(m_fixture->find<QToolButton>("mainGUIclose"), Qt::LeftButton);
    QCOMPARE(m_fixture->quitCount(), 1);
    QCOMPARE(m_fixture->restartCount(), 0);
}

void TestTitleBar::minimise()
{
    QTest::mouseClick(m_fixture->find<QToolButton>("mainGUIminiz"), Qt::LeftButton);
    QVERIFY(m_fixture->window()->isMinimized());
}

// The window takes every key itself; Return only leaves a debug line.
void TestTitleBar::returnKey()
{
    // Made before the keys are sent, so that their debug output is caught.
    DebugLog log;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_fixture->window(), &press);
        QVERIFY(press.isAccepted());
    }
    // One line after three keys: A and Escape are accepted too, but leave none.
    QCOMPARE(log.count("case Qt::Key_Return:"), 1);
    QVERIFY(m_fixture->window()->isVisible());
    QCOMPARE(m_fixture->quitCount(), 0);
}

void TestTitleBar::leftReleaseHidesChartTips()
{
    QSignalSpy spy(m_fixture->window(), &MainGUI::chartCircleSgl);
    // The right button goes first, so the single signal counted later can only come from the left
    // release.
    QTest::mouseRelease(m_fixture->window(), Qt::RightButton, Qt::NoModifier, QPoint(500, 300));
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(m_fixture->window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    QCOMPARE(spy.count(), 1);
    // The signal carries (0, 0) and false, not the release point (500, 300).
    QCOMPARE(spy.at(0).at(0).toPointF(), QPointF(0, 0));
    QCOMPARE(spy.at(0).at(1).toBool(), false);
}

void TestTitleBar::repaintPlacesCloseBoxes_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("speed") << "r_Speed_Btn";
    QTest::newRow("petrol injection 1") << "scop_Inj_Oil_Time_New_ENBtn";
    QTest::newRow("gas injection 8") << "scop_Inj_Gas_Time_New_ENBtn8";
    QTest::newRow("long-term trim") << "r_LongTrim_Btn";
    QTest::newRow("second oxygen sensor") << "r_O2InVol_Btn_5";
}

// The layout may move a button; the next repaint brings its close box back beside it.
void TestTitleBar::repaintPlacesCloseBoxes()
{
    QFETCH(QString, button);
    auto *channel = m_fixture->find<mQToolButton>(button);
    QVERIFY(channel);
    channel->setState(true, Qt::red, true);

    // The close box is recognised as a shown sibling that is a plain QToolButton and not an
    // mQToolButton. isVisibleTo() is asked because the page holding the buttons may itself be
    // hidden.
    QToolButton *closeBox = nullptr;
    const auto siblings = channel->parentWidget()->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton *sibling : siblings) {
        if (!dynamic_cast<mQToolButton *>(sibling) && sibling->isVisibleTo(channel->parentWidget()))
            closeBox = sibling;
    }
    QVERIFY(closeBox);
    // Clicking the box must click the channel once, which proves that the box found belongs to
    // this channel.
    QSignalSpy clicked(channel, &QToolButton::clicked);
    closeBox->click();
    QCOMPARE(clicked.count(), 1);

    channel->move(channel->pos() + QPoint(7, 3));
    // The move alone leaves the box behind, off by (7, 3); otherwise the check after the repaint
    // would prove nothing.
    QVERIFY(closeBox->pos() != channel->pos() - QPoint(20, 0));
    // repaint() paints before it returns, unlike update(), so the box can be checked straight
    // away: 20 pixels left of the channel, at the same height.
    m_fixture->window()->repaint();
    QCOMPARE(closeBox->pos(), channel->pos() - QPoint(20, 0));
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
