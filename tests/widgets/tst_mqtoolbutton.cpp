/*
 * Checks a tool button whose close box is a separate widget in the same parent, placed to the
 * button's left. The tests therefore look for the box in the parent and compare its place, colour,
 * visibility and lifetime with those of the button. Each test builds its own widgets and shares
 * nothing with the others. Where visibility or pixels matter, the window is exposed first, because
 * a child of a hidden parent never counts as visible.
 */
#include "mqtoolbutton.h"

#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The close box is the parent's plain QToolButton; the button class has no
// meta-object of its own, so only dynamic_cast tells the two apart.
QToolButton *closeBoxOf(QWidget *parent)
{
    // The search takes the first match, so it is only unambiguous while the parent holds a single
    // button with its box. Without a box the result is null.
    for (QToolButton *button : parent->findChildren<QToolButton *>()) {
        if (!dynamic_cast<mQToolButton *>(button))
            return button;
    }
    return nullptr;
}

// True at the first pixel whose red, green and blue are each less than 40 off, which allows for
// softened glyph edges. The box's grey border, 153 in each channel, cannot pass for pure red or
// blue.
bool showsColour(QWidget *widget, const QColor &colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

class TestMQToolButton : public QObject
{
    Q_OBJECT
private slots:
    void newButtonIsOffWithBoxHidden();
    void setState_data();
    void setState();
    void clickOnCloseBoxIsAClickOnTheButton();
    void placeCloseButtonFollowsTheLayout();
    void deletingTheButtonRemovesItsCloseBox();
};

void TestMQToolButton::newButtonIsOffWithBoxHidden()
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent does not delete it again.
    mQToolButton button(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QCOMPARE(button.state(), false);
    QVERIFY(button.autoRaise());
    QToolButton *box = closeBoxOf(&parent);
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), &parent);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->text(), QString(QChar(0x00D7)));
    QCOMPARE(box->maximumSize(), QSize(20, 20));
    QCOMPARE(box->styleSheet(), QStringLiteral("border:1px solid #999999;"));
}

void TestMQToolButton::setState_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("closable");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("boxShown");

    // The box shows only when the button is both on and closable. The colour is checked in every
    // row, even where the box stays hidden.
    QTest::newRow("on, closable, red") << true << true << QColor(Qt::red) << true;
    QTest::newRow("on, closable, blue") << true << true << QColor(0, 0, 255) << true;
    QTest::newRow("on, not closable") << true << false << QColor(Qt::red) << false;
    QTest::newRow("off, closable") << false << true << QColor(Qt::black) << false;
    QTest::newRow("off, not closable") << false << false << QColor(Qt::green) << false;
}

void TestMQToolButton::setState()
{
    QFETCH(bool, on);
    QFETCH(bool, closable);
    QFETCH(QColor, colour);
    QFETCH(bool, boxShown);

    QWidget parent;
    parent.resize(300, 200);
    mQToolButton button(&parent);
    button.setText(QStringLiteral("P1"));
    button.move(120, 60);
    // Hidden beforehand, so that setState has to show the button itself, also when switching it
    // off.
    button.hide();
    // A sibling created after the button, to see that the box is raised above it.
    QWidget later(&parent);
    // Spans x 90 to 129 and y 50 to 89, which covers the box at (100, 60) with its limit of 20 by
    // 20.
    later.setGeometry(90, 50, 40, 40);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    button.setState(on, colour, closable);

    QCOMPARE(button.state(), on);
    QVERIFY(button.isVisible());
    QToolButton *box = closeBoxOf(&parent);
    QCOMPARE(box->isVisible(), boxShown);
    QCOMPARE(box->pos(), button.pos() - QPoint(20, 0));
    // Active, disabled and inactive alike, so the colour does not change when the window loses
    // focus.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        QCOMPARE(box->palette().color(QPalette::ColorGroup(group), QPalette::ButtonText), colour);
    if (boxShown) {
        // childAt gives the topmost child at that point, which would be the later sibling if the
        // box were not raised.
        QCOMPARE(parent.childAt(box->geometry().center()), box);
        QVERIFY(showsColour(box, colour));
    }
}

void TestMQToolButton::clickOnCloseBoxIsAClickOnTheButton()
{
    QWidget parent;
    parent.resize(300, 200);
    mQToolButton button(&parent);
    button.move(120, 60);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    button.setState(true, Qt::red, true);
    QToolButton *box = closeBoxOf(&parent);
    QVERIFY(box->isVisible());

    // The spy listens to the button, not to the box that is clicked.
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    QTest::mouseClick(&button, Qt::LeftButton);
    // One more, not two: a direct click must not be reported twice.
    QCOMPARE(clicked.count(), 2);
}

void TestMQToolButton::placeCloseButtonFollowsTheLayout()
{
    // The layout sits on a child: a fixed size on the window itself is not
    // passed on by the offscreen platform.
    QWidget window;
    QWidget parent(&window);
    auto *layout = new QHBoxLayout(&parent);
    // The left margin of 30 leaves room for the box, which starts 20 pixels left of the button.
    layout->setContentsMargins(30, 10, 10, 10);
    auto *button = new mQToolButton(&parent);
    button->setText(QStringLiteral("G1"));
    layout->addWidget(button);
    layout->addStretch();
    parent.resize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setState(true, Qt::blue, true);
    QToolButton *box = closeBoxOf(&parent);
    QCOMPARE(box->pos(), button->pos() - QPoint(20, 0));

    const QPoint before = button->pos();
    layout->setContentsMargins(150, 40, 10, 10);
    // Applies the new margins at once instead of waiting for the event loop.
    layout->activate();
    // If the button had not moved, the comparison below would hold even with the box left in its
    // old place.
    QVERIFY(button->pos() != before);

    button->placeCloseButton();
    QCOMPARE(box->pos(), button->pos() - QPoint(20, 0));
}

void TestMQToolButton::deletingTheButtonRemovesItsCloseBox()
{
    QWidget parent;
    auto *button = new mQToolButton(&parent);
    button->setState(true, Qt::red, true);
    // A QPointer turns null when its object is destroyed. No events run between the delete and the
    // check, so the box must go together with the button, not by a deferred deletion.
    QPointer<QToolButton> box = closeBoxOf(&parent);
    QVERIFY(box);

    delete button;
    QVERIFY(box.isNull());
    QVERIFY(parent.findChildren<QToolButton *>().isEmpty());
}

QTEST_MAIN(TestMQToolButton)
#include "tst_mqtoolbutton.moc"
