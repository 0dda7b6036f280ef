// Mouse events go through the window, so the press grabs the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "callout.h"
#include "circlewidget.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

namespace {

// A parent item at an offset, as the chart is for its balloon and ring.
struct Scene {
    // The scene must stay declared before the parent item: the next initialiser adds the rectangle
    // to it, and the scene owns that rectangle and whatever is put under it.
    QGraphicsScene scene{0, 0, 400, 300};
    QGraphicsRectItem *parent = scene.addRect(0, 0, 400, 300, Qt::NoPen, Qt::NoBrush);

    Scene()
    {
        scene.setBackgroundBrush(QColor(128, 128, 128));
        // The offset separates parent coordinates from scene coordinates. Code that mixed up the
        // two would miss its pixel by 20 across and 10 down.
        parent->setPos(20, 10);
    }

    // Draws the scene one unit to one pixel, so scene points serve directly as pixel positions.
    // The image starts with undefined content; the opaque grey background brush covers all of it.
    QImage render()
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        return image;
    }
};

bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

} // namespace

class TestCallout : public QObject
{
    Q_OBJECT
private slots:
    void bodyFitsTheText();
    void boundsHoldTheAnchor_data();
    void boundsHoldTheAnchor();
    void tailReachesTheAnchor_data();
    void tailReachesTheAnchor();
    void balloonFollowsALeftButtonDrag();
    void ringIsDrawnAroundItsCentre();
};

void TestCallout::bodyFitsTheText()
{
    Scene s;
    auto *oneLine = new Callout(s.parent);
    oneLine->setText(QStringLiteral("脉宽[ms]:1.3"));
    auto *twoLines = new Callout(s.parent);
    twoLines->setText(QStringLiteral("脉宽[ms]:1.3\n比例[%]:97.5"));
    auto *longer = new Callout(s.parent);
    longer->setText(QStringLiteral("燃气压力[bar]:1.3"));
    // The anchor goes to (5, 5) in the balloon's own coordinates, inside the body, so that no tail
    // stretches the bounds and the sizes compared below depend on the text alone.
    for (Callout *balloon : {oneLine, twoLines, longer})
        balloon->setAnchor(balloon->mapToParent(QPointF(5, 5)));

    QCOMPARE(twoLines->text(), QStringLiteral("脉宽[ms]:1.3\n比例[%]:97.5"));
    // A margin of 5 around text measured from (5, 5) puts the body at (0, 0).
    QCOMPARE(oneLine->boundingRect().topLeft(), QPointF(0, 0));
    QVERIFY(twoLines->boundingRect().height() > oneLine->boundingRect().height());
    QVERIFY(longer->boundingRect().width() > oneLine->boundingRect().width());
    // Pixel size 20 counts, not point size 8.
    QVERIFY(oneLine->boundingRect().height() >= 20 + 10);
}

void TestCallout::boundsHoldTheAnchor_data()
{
    QTest::addColumn<QPointF>("anchor"); // relative to the balloon's position
    QTest::newRow("below left") << QPointF(-10, 50);
    QTest::newRow("above right") << QPointF(300, -40);
    QTest::newRow("inside") << QPointF(10, 10);
}

void TestCallout::boundsHoldTheAnchor()
{
    QFETCH(QPointF, anchor);
    Scene s;
    auto *balloon = new Callout(s.parent);
    balloon->setPos(100, 100);
    balloon->setText(QStringLiteral("x:1.0\ny:2.0"));
    balloon->setAnchor(balloon->pos() + anchor);

    const QRectF bounds = balloon->boundingRect();
    QVERIFY(bounds.contains(anchor));
    QVERIFY(bounds.contains(QPointF(1, 1)));
}

void TestCallout::tailReachesTheAnchor_data()
{
    QTest::addColumn<QPointF>("anchor"); // relative to the balloon's position
    QTest::newRow("below left, as on the chart") << QPointF(-10, 50);
    QTest::newRow("straight below") << QPointF(30, 90);
    QTest::newRow("right") << QPointF(200, 20);
    QTest::newRow("above left") << QPointF(-30, -30);
}

// Samples three pixels on one straight line: inside the body, at the anchor, and 6 pixels past it.
// For the anchor (30, 90), the balloon at (100, 100) and the parent at (20, 10) put the tip at
// (150, 200) and the body sample at (123, 113). The unit vector between them is about (0.30,
// 0.96), which gives (152, 206) as the pixel beyond, where the background must show again.
void TestCallout::tailReachesTheAnchor()
{
    QFETCH(QPointF, anchor);
    Scene s;
    auto *balloon = new Callout(s.parent);
    balloon->setPos(100, 100);
    balloon->setText(QStringLiteral("x:1.0\ny:2.0"));
    balloon->setAnchor(balloon->pos() + anchor);

    const QImage image = s.render();
    const QPoint tip = s.parent->mapToScene(balloon->pos() + anchor).toPoint();
    const QPoint bodyInside = s.parent->mapToScene(balloon->pos() + QPointF(3, 3)).toPoint();
    const QPointF away = QPointF(tip - bodyInside) / QLineF(tip, bodyInside).length();
    const QPoint beyondTip = (QPointF(tip) + 6 * away).toPoint();
    QCOMPARE(image.pixelColor(bodyInside), QColor(255, 255, 255));
    // Darker than the white body and the grey background of 128, so only something drawn for the
    // tail can pass.
    QVERIFY(qGray(image.pixel(tip)) < 100);
    QCOMPARE(image.pixelColor(beyondTip), QColor(128, 128, 128));
}

void TestCallout::balloonFollowsALeftButtonDrag()
{
    Scene s;
    auto *balloon = new Callout(s.parent);
    balloon->setPos(100, 100);
    balloon->setText(QStringLiteral("x:1.0\ny:2.0"));
    balloon->setAnchor(balloon->pos() + QPointF(10, 10));
    QGraphicsView view(&s.scene);
    view.setFrameShape(QFrame::NoFrame);
    // Larger than the 400 x 300 scene and frameless, so no scroll bars appear and a mouse step of
    // (30, 20) is the same step in the scene: (100, 100) becomes (130, 120).
    view.resize(420, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QPoint grip = view.mapFromScene(balloon->mapToScene(QPointF(15, 15)));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(view.viewport(), grip + QPoint(30, 20));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 20));
    QCOMPARE(balloon->pos(), QPointF(130, 120));

    // Without a button held the balloon stays.
    QTest::mouseMove(view.viewport(), grip + QPoint(60, 60));
    QCOMPARE(balloon->pos(), QPointF(130, 120));
}

void TestCallout::ringIsDrawnAroundItsCentre()
{
    Scene s;
    auto *ring = new CircleWidget(s.parent);
    const QPointF centre(150, 100);
    ring->setCenter(centre);
    ring->setPos(centre);
    QVERIFY(ring->boundingRect().isEmpty());

    const QImage image = s.render();
    // The 16 x 16 square starts 9 up and 9 left of the centre.
    const QPoint c = s.parent->mapToScene(centre).toPoint();
    // From -9 a side of 16 reaches to 7, and its middle is at -1. The four points are therefore
    // the middles of the top, left, right and bottom edges, where a circle touches its square. The
    // centre must stay grey, which shows that the ring is not filled.
    QVERIFY(isRed(image.pixelColor(c + QPoint(-1, -9))));
    QVERIFY(isRed(image.pixelColor(c + QPoint(-9, -1))));
    QVERIFY(isRed(image.pixelColor(c + QPoint(7, -1))));
    QVERIFY(isRed(image.pixelColor(c + QPoint(-1, 7))));
    QCOMPARE(image.pixelColor(c), QColor(128, 128, 128));
}

QTEST_MAIN(TestCallout)
#include "tst_callout.moc"
