// Mouse events go through the window, as the window system delivers them:
// the press grabs the pointer and moves carry the held button.
#define QTEST_QPA_MOUSE_HANDLING

#include "callout.h"
#include "chartview.h"
#include "circlewidget.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

using namespace QtCharts;

namespace {

// The pulse-width ratio chart of the correction page.
const QString RatioTip = QStringLiteral("脉宽[ms]:%1\n比例[%]:%2");

// Returns null while the chart has no series. The tests ask again each time instead of keeping the
// pointer, so none is held across a setPoints call.
QScatterSeries *scatterOf(const ChartView &view)
{
    for (QAbstractSeries *series : view.chart()->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(series))
            return scatter;
    }
    return nullptr;
}

QLineSeries *lineOf(const ChartView &view)
{
    for (QAbstractSeries *series : view.chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            return line;
    }
    return nullptr;
}

// Gives null unless exactly one axis has this orientation, so an axis left over from an earlier
// curve makes the calling test fail.
QValueAxis *axisOf(const ChartView &view, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = view.chart()->axes(orientation);
    return axes.size() == 1 ? qobject_cast<QValueAxis *>(axes.first()) : nullptr;
}

// Graphics items need not be QObjects, hence dynamic_cast. Hidden items are found as well, which
// is why itemShown asks for visibility separately; null means that no such item exists in the
// scene.
template<typename Item>
Item *itemOf(const ChartView &view)
{
    for (QGraphicsItem *item : view.scene()->items()) {
        if (auto *found = dynamic_cast<Item *>(item))
            return found;
    }
    return nullptr;
}

template<typename Item>
bool itemShown(const ChartView &view)
{
    Item *item = itemOf<Item>(view);
    return item && item->isVisible();
}

// Viewport pixel of a chart value, and the value under a viewport pixel.
QPoint pixelOf(const ChartView &view, const QPointF &value)
{
    // Goes from value to chart position, to scene, to viewport, and ends on a whole pixel. The
    // chart must be laid out first, and the value must lie in the plot area for the mouse to reach
    // it there.
    const QPointF position = view.chart()->mapToPosition(value, scatterOf(view));
    return view.mapFromScene(view.chart()->mapToScene(position));
}

// The way back from pixelOf, but from a whole pixel, so the value asked for is generally not met
// exactly. With an x axis 4.02 wide in a view of 640 pixels, one pixel is worth more than 0.006.
QPointF valueAt(const ChartView &view, const QPoint &pixel)
{
    const QPointF position = view.chart()->mapFromScene(view.mapToScene(pixel));
    return view.chart()->mapToValue(position, scatterOf(view));
}

// The rounding expected of emitted points: to one decimal, halves away from zero. For -12.36 this
// gives -123.6, then -124, then -12.4.
QPointF roundedToTenth(const QPointF &p)
{
    return QPointF(std::round(p.x() * 10) / 10, std::round(p.y() * 10) / 10);
}

// An absolute tolerance, since repeated steps of 0.1 do not add up exactly in binary and a
// relative comparison would be useless near 0.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

// The signal carries the point's index as argument 0 and the point as argument 1.
QPointF emittedPoint(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(1).toPointF();
}

// Lets the chart lay itself out after a change of its series or axes.
bool settle(const ChartView &view)
{
    // The layout runs through events, so these are delivered first. Until the plot area has a
    // size, values cannot be turned into pixels.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return !view.chart()->plotArea().isEmpty(); });
}

// Settings for a test chart, by default those of the ratio curve. With yMin and yMax both 0 the y
// axis has no fixed range and follows the data.
struct Curve {
    int yMin = 50;
    int yMax = 200;
    double yStep = 1;
    double xStep = 0.1;
};

// A shown, laid-out chart holding the points.
bool showChart(ChartView &view, const QList<QPointF> &points, const Curve &curve = Curve())
{
    // The range and steps are set before the points, since setPoints builds the axes from the
    // range. The points come after the window is exposed, and settle then waits until they can be
    // aimed at.
    view.setYRange(curve.yMin, curve.yMax);
    view.setKeySteps(curve.yStep, curve.xStep);
    view.setAxisTitles(QStringLiteral("脉宽[ms]"), QStringLiteral("比例[%]"));
    view.resize(640, 480);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    view.setPoints(points);
    return settle(view);
}

// Press and release on the same pixel. On a point this selects it and also emits apply_1 once, so
// a test that counts only later signals creates its spy after the click.
void click(ChartView &view, const QPointF &value)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, value));
}

QList<int> pressed(Qt::Key key, int times)
{
    QList<int> keys;
    for (int i = 0; i < times; ++i)
        keys.append(key);
    return keys;
}

// The x values rise strictly and lie 1 apart, which gives each point known limits for moving
// sideways. The y values lie well within 50 to 200.
const QList<QPointF> RatioCurve({{1, 100}, {2, 120}, {3, 110}, {4, 130}, {5, 90}});

} // namespace

class TestChartView : public QObject
{
    Q_OBJECT
private slots:
    void setPointsBuildsTheCurve();
    void axisRanges_data();
    void axisRanges();
    void expandAxes_data();
    void expandAxes();
    void drag_data();
    void drag();
    void clickEmitsTheRoundedValueOnce_data();
    void clickEmitsTheRoundedValueOnce();
    void keysMoveTheSelectedPoint_data();
    void keysMoveTheSelectedPoint();
    void upDownWithoutSelectionShiftTheCurve_data();
    void upDownWithoutSelectionShiftTheCurve();
    void pressOnEmptySpaceEmitsNothing();
    void releaseEndingADragStaysInTheChart();
    void ringAndBalloon();
    void hoverShowsNoBalloon();
    void balloonFollowsTheSelection_data();
    void balloonFollowsTheSelection();
    void nothingHappensWithoutPoints_data();
    void nothingHappensWithoutPoints();
    void setPointsDuringADragEndsIt();
    void replacePointIgnoresUnknownIndex();
};

void TestChartView::setPointsBuildsTheCurve()
{
    ChartView view(nullptr, QStringLiteral("Ratio"), RatioTip);
    QCOMPARE(view.chart()->title(), QStringLiteral("Ratio"));
    QVERIFY(!view.chart()->legend()->isVisible());
    QCOMPARE(view.chart()->theme(), QChart::ChartThemeBrownSand);
    QVERIFY(view.chart()->series().isEmpty());
    QVERIFY(showChart(view, {{0, 0}, {9, 9}}));
    view.setPoints(RatioCurve);
    QVERIFY(settle(view));

    // Exactly two series after the second setPoints shows that the line and markers of the first
    // curve were removed.
    QCOMPARE(view.chart()->series().size(), 2);
    QCOMPARE(view.chart()->series().first(), static_cast<QAbstractSeries *>(lineOf(view)));
    QCOMPARE(lineOf(view)->points(), RatioCurve);
    QCOMPARE(scatterOf(view)->points(), RatioCurve);
    QCOMPARE(scatterOf(view)->markerShape(), QScatterSeries::MarkerShapeCircle);
    QCOMPARE(scatterOf(view)->markerSize(), 12.0);
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QValueAxis *axis = axisOf(view, orientation);
        QVERIFY(axis);
        QCOMPARE(axis->tickCount(), 12);
        QCOMPARE(axis->labelFormat(), QStringLiteral("%.1f"));
        // Both series must be attached to this one axis, and once each; with axes of their own the
        // line and its markers could drift apart.
        QCOMPARE(lineOf(view)->attachedAxes().count(axis), 1);
        QCOMPARE(scatterOf(view)->attachedAxes().count(axis), 1);
    }
    QCOMPARE(axisOf(view, Qt::Horizontal)->titleText(), QStringLiteral("脉宽[ms]"));
    QCOMPARE(axisOf(view, Qt::Vertical)->titleText(), QStringLiteral("比例[%]"));
    QCOMPARE(view.chart()->axes(Qt::Vertical, lineOf(view)).first()->alignment(), Qt::AlignLeft);
    QCOMPARE(view.chart()->axes(Qt::Horizontal, lineOf(view)).first()->alignment(), Qt::AlignBottom);
}

void TestChartView::axisRanges_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("yMin");
    QTest::addColumn<int>("yMax");
    // The smaller y value is stored as top, although the chart draws it at the bottom.
    QTest::addColumn<QRectF>("range"); // left/right: x axis, top/bottom: y axis

    // The axes reach 0.01 past their limits: x from 1 - 0.01 to 5 + 0.01, y from 50 - 0.01 to 200
    // + 0.01. Points on the limit thus lie inside the plot area.
    QTest::newRow("fixed y range")
        << RatioCurve << 50 << 200 << QRectF(QPointF(0.99, 49.99), QPointF(5.01, 200.01));
    // A fixed range wins over the data: 250 and 20 lie outside, and y still runs from 49.99 to
    // 200.01.
    QTest::newRow("fixed y range, data beyond it")
        << QList<QPointF>({{0.5, 250}, {2.5, 20}}) << 50 << 200
        << QRectF(QPointF(0.49, 49.99), QPointF(2.51, 200.01));
    QTest::newRow("negative fixed range")
        << QList<QPointF>({{-40, -10}, {0, 0}, {40, 5}, {80, 10}}) << -50 << 30
        << QRectF(QPointF(-40.01, -50.01), QPointF(80.01, 30.01));
    QTest::newRow("y follows the data")
        << QList<QPointF>({{1, 2.5}, {2, -1.25}, {3, 4}}) << 0 << 0
        << QRectF(QPointF(0.99, -1.26), QPointF(3.01, 4.01));
    // The same margin keeps the axis from collapsing when the values are equal: 6.99 to 7.01.
    QTest::newRow("y follows the data, one value")
        << QList<QPointF>({{1, 7}, {2, 7}}) << 0 << 0 << QRectF(QPointF(0.99, 6.99), QPointF(2.01, 7.01));
}

void TestChartView::axisRanges()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, yMin);
    QFETCH(int, yMax);
    QFETCH(QRectF, range);

    ChartView view(nullptr, QString(), RatioTip);
    Curve curve;
    curve.yMin = yMin;
    curve.yMax = yMax;
    // An earlier curve, so that the ranges come from the new one alone.
    QVERIFY(showChart(view, {{-100, -300}, {100, 300}}, curve));
    view.setPoints(points);
    QVERIFY(settle(view));

    QValueAxis *x = axisOf(view, Qt::Horizontal);
    QValueAxis *y = axisOf(view, Qt::Vertical);
    QVERIFY(x && y);
    // QRectF stores a width and height, so right and bottom are sums and can differ in the last
    // digit; hence the fuzzy comparison.
    QVERIFY(qFuzzyCompare(x->min(), range.left()));
    QVERIFY(qFuzzyCompare(x->max(), range.right()));
    QVERIFY(qFuzzyCompare(y->min(), range.top()));
    QVERIFY(qFuzzyCompare(y->max(), range.bottom()));
}

void TestChartView::expandAxes_data()
{
    QTest::addColumn<int>("yMin");
    QTest::addColumn<int>("yMax");
    QTest::addColumn<QList<QPointF>>("calls");
    QTest::addColumn<QList<QRectF>>("ranges"); // after each call

    // A y outside the fixed range sets the axis to that range stretched to the value, without the
    // 0.01 margin: 250 gives 50 to 250. 180 lies within 50 to 200 and changes nothing, so 250
    // stays. 40 starts again from the fixed range and gives 40 to 200, dropping the earlier 250.
    QTest::newRow("y against the fixed range")
        << 50 << 200 << QList<QPointF>({{3, 250}, {3, 180}, {3, 40}, {3, 120}})
        << QList<QRectF>({QRectF(QPointF(0.99, 50), QPointF(5.01, 250)),
                          QRectF(QPointF(0.99, 50), QPointF(5.01, 250)),
                          QRectF(QPointF(0.99, 40), QPointF(5.01, 200)),
                          QRectF(QPointF(0.99, 40), QPointF(5.01, 200))});
    // x grows from what the axis shows now, so the widenings add up: 7 moves the right end, -1
    // then moves the left end and keeps the 7, and 6 lies inside already.
    QTest::newRow("x against the current axis")
        << 50 << 200 << QList<QPointF>({{7, 100}, {-1, 100}, {6, 100}})
        << QList<QRectF>({QRectF(QPointF(0.99, 49.99), QPointF(7, 200.01)),
                          QRectF(QPointF(-1, 49.99), QPointF(7, 200.01)),
                          QRectF(QPointF(-1, 49.99), QPointF(7, 200.01))});
    // Without a fixed range y behaves as x does: from 89.99 to 130.01, first 150 raises the top,
    // then 80 lowers the bottom and the top stays.
    QTest::newRow("y against the current axis when it follows the data")
        << 0 << 0 << QList<QPointF>({{3, 150}, {3, 80}, {3, 100}})
        << QList<QRectF>({QRectF(QPointF(0.99, 89.99), QPointF(5.01, 150)),
                          QRectF(QPointF(0.99, 80), QPointF(5.01, 150)),
                          QRectF(QPointF(0.99, 80), QPointF(5.01, 150))});
}

void TestChartView::expandAxes()
{
    QFETCH(int, yMin);
    QFETCH(int, yMax);
    QFETCH(QList<QPointF>, calls);
    QFETCH(QList<QRectF>, ranges);

    ChartView view(nullptr, QString(), RatioTip);
    Curve curve;
    curve.yMin = yMin;
    curve.yMax = yMax;
    QVERIFY(showChart(view, RatioCurve, curve));
    QValueAxis *x = axisOf(view, Qt::Horizontal);
    QValueAxis *y = axisOf(view, Qt::Vertical);

    // The calls build on each other, so the ranges are checked after each one. The axes are the
    // same objects throughout, as expandAxes changes them in place. The message names the call
    // that failed.
    for (int i = 0; i < calls.size(); ++i) {
        view.expandAxes(calls.at(i).x(), calls.at(i).y());
        QVERIFY2(qFuzzyCompare(x->min(), ranges.at(i).left()), qPrintable(QString::number(i)));
        QVERIFY2(qFuzzyCompare(x->max(), ranges.at(i).right()), qPrintable(QString::number(i)));
        QVERIFY2(qFuzzyCompare(y->min(), ranges.at(i).top()), qPrintable(QString::number(i)));
        QVERIFY2(qFuzzyCompare(y->max(), ranges.at(i).bottom()), qPrintable(QString::number(i)));
    }
}

void TestChartView::drag_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    // The point (0, 0) counts as null and so cannot be used as a target for widening.
    QTest::addColumn<QPointF>("widenTo"); // expandAxes before the drag; null for none
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<QPointF>>("targets");
    QTest::addColumn<QList<bool>>("taken");

    QTest::newRow("within the neighbours")
        << RatioCurve << QPointF() << 2 << QList<QPointF>({{2.6, 150}}) << QList<bool>({true});
    QTest::newRow("several moves")
        << RatioCurve << QPointF() << 2 << QList<QPointF>({{2.5, 100}, {3.4, 160}, {3.3, 60}})
        << QList<bool>({true, true, true});
    // Point 1 may move between its neighbours at x = 1 and x = 3. It follows to 2.5, and at 3.3 it
    // stays where the last accepted move left it.
    QTest::newRow("past the next neighbour")
        << RatioCurve << QPointF() << 1 << QList<QPointF>({{2.5, 140}, {3.3, 140}})
        << QList<bool>({true, false});
    QTest::newRow("past the previous neighbour")
        << RatioCurve << QPointF() << 2 << QList<QPointF>({{1.8, 100}}) << QList<bool>({false});
    // x = 4.2 lies between the neighbours, so the refusal comes from y = 45 alone, which is below
    // the axis minimum of 49.99.
    QTest::newRow("below the plot area")
        << RatioCurve << QPointF() << 3 << QList<QPointF>({{4.2, 45}}) << QList<bool>({false});
    QTest::newRow("left of the plot area")
        << RatioCurve << QPointF() << 0 << QList<QPointF>({{0.9, 100}}) << QList<bool>({false});
    // The last point has no neighbour on its right, so the plot area is its only limit. The axis
    // is widened to 8 first, as it would otherwise end at 5.01.
    QTest::newRow("last point goes right freely")
        << RatioCurve << QPointF(8, 100) << 4 << QList<QPointF>({{7.5, 95}}) << QList<bool>({true});
    // Widening to -2 brings negative x into the plot area, so -0.5 and -1 are refused because the
    // first point must stay above 0, and not for leaving the area.
    QTest::newRow("first point stays above 0")
        << QList<QPointF>({{0.5, 100}, {1, 110}}) << QPointF(-2, 100) << 0
        << QList<QPointF>({{-0.5, 100}, {0.3, 120}, {-1, 120}}) << QList<bool>({false, true, false});
}

void TestChartView::drag()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QPointF, widenTo);
    QFETCH(int, index);
    QFETCH(QList<QPointF>, targets);
    QFETCH(QList<bool>, taken);

    ChartView view(nullptr, QString(), RatioTip);
    QVERIFY(showChart(view, points));
    if (!widenTo.isNull()) {
        view.expandAxes(widenTo.x(), widenTo.y());
        QVERIFY(settle(view));
    }
    QSignalSpy applied(&view, &ChartView::apply_1);

    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, points.at(index)));
    // The position the point should have. A refused move leaves it unchanged; an accepted one sets
    // it to the value under the pixel, since the mouse cannot hit the target value itself.
    QPointF expected = points.at(index);
    QPoint pixel;
    for (int i = 0; i < targets.size(); ++i) {
        pixel = pixelOf(view, targets.at(i));
        QTest::mouseMove(view.viewport(), pixel);
        if (taken.at(i))
            expected = valueAt(view, pixel);
        QVERIFY(samePoint(scatterOf(view)->at(index), expected));
    }
    // Moves change the series without a signal. The release reports the result once, and after a
    // refused last move it reports the last accepted position and not the one under the pointer.
    QCOMPARE(applied.count(), 0);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixel);

    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.first().at(0).toInt(), index);
    QVERIFY(samePoint(emittedPoint(applied, 0), roundedToTenth(expected)));
    // The series keep the unrounded value, the other points stay.
    QList<QPointF> now = points;
    now[index] = expected;
    for (int i = 0; i < now.size(); ++i) {
        QVERIFY(samePoint(scatterOf(view)->at(i), now.at(i)));
        QVERIFY(samePoint(lineOf(view)->at(i), now.at(i)));
    }
    QVERIFY(itemShown<CircleWidget>(view));
    // The ring sits at the unrounded point, matching the marker. From the rounded value it could
    // be off by up to 0.05 units.
    QCOMPARE(itemOf<CircleWidget>(view)->pos(), view.chart()->mapToPosition(expected, scatterOf(view)));
}

void TestChartView::clickEmitsTheRoundedValueOnce_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("yMin");
    QTest::addColumn<int>("yMax");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("emitted");

    // Both coordinates are off the tenths, so the rounding shows: 4.26 becomes 4.3 and 101.73
    // becomes 101.7.
    QTest::newRow("ratio point")
        << QList<QPointF>({{1, 100}, {2, 120}, {3, 110}, {4.26, 101.73}, {5, 90}}) << 50 << 200 << 3
        << QPointF(4.3, 101.7);
    QTest::newRow("first point")
        << QList<QPointF>({{1.26, 97.54}, {2, 120}}) << 50 << 200 << 0 << QPointF(1.3, 97.5);
    QTest::newRow("negative values")
        << QList<QPointF>({{-20.04, -12.36}, {0, 3}, {40, 20}}) << -50 << 30 << 0 << QPointF(-20.0, -12.4);
    QTest::newRow("data range")
        << QList<QPointF>({{1, 0.5}, {2, 1.48}, {3, 2}}) << 0 << 0 << 1 << QPointF(2, 1.5);
}

void TestChartView::clickEmitsTheRoundedValueOnce()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, yMin);
    QFETCH(int, yMax);
    QFETCH(int, index);
    QFETCH(QPointF, emitted);

    ChartView view(nullptr, QString(), RatioTip);
    Curve curve;
    curve.yMin = yMin;
    curve.yMax = yMax;
    QVERIFY(showChart(view, points, curve));
    QSignalSpy applied(&view, &ChartView::apply_1);

    // A click without a move must not pull the point to the pixel under the mouse. The series keep
    // the exact values, such as 4.26, and only the signal carries rounded ones.
    click(view, points.at(index));

    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.first().at(0).toInt(), index);
    QVERIFY(samePoint(emittedPoint(applied, 0), emitted));
    QCOMPARE(scatterOf(view)->points(), points);
    QCOMPARE(lineOf(view)->points(), points);
    QVERIFY(itemShown<CircleWidget>(view));
}

void TestChartView::keysMoveTheSelectedPoint_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("yMin");
    QTest::addColumn<int>("yMax");
    QTest::addColumn<double>("yStep");
    QTest::addColumn<QPointF>("widenTo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QPointF>("lastEmitted");
    // The value left in the series, unrounded, while lastEmitted is the rounded one from the
    // signal. In rows with no moves lastEmitted is not looked at.
    QTest::addColumn<QPointF>("stored");

    const QList<QPointF> flat({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}});
    // More presses than there is room for: from x = 2 nine steps of 0.1 lead to 2.9, and the tenth
    // would land on the neighbour at 3. The last three must be refused without a signal.
    const QList<int> right12 = pressed(Qt::Key_Right, 12);
    const QList<int> left12 = pressed(Qt::Key_Left, 12);

    QTest::newRow("Right stops before the next point")
        << flat << 50 << 200 << 1.0 << QPointF() << 1 << right12 << 9 << QPointF(2.9, 100) << QPointF(2.9, 100);
    QTest::newRow("Left stops after the previous point")
        << flat << 50 << 200 << 1.0 << QPointF() << 2 << left12 << 9 << QPointF(2.1, 100) << QPointF(2.1, 100);
    // The limit applies to the rounded x. 2.46 goes through 2.56, 2.66 and 2.76 to 2.86, emitted
    // as 2.9. The next step, 2.96, is still below 3 but would be emitted as 3.0, equal to the
    // neighbour.
    QTest::newRow("rounded x never reaches the next point")
        << QList<QPointF>({{1, 100}, {2.46, 100}, {3, 100}}) << 50 << 200 << 1.0 << QPointF() << 1
        << pressed(Qt::Key_Right, 6) << 4 << QPointF(2.9, 100) << QPointF(2.86, 100);
    QTest::newRow("first point never reaches 0")
        << QList<QPointF>({{0.3, 100}, {1, 100}, {2, 100}}) << 50 << 200 << 1.0 << QPointF(-1, 100) << 0
        << pressed(Qt::Key_Left, 5) << 2 << QPointF(0.1, 100) << QPointF(0.1, 100);
    // 0.34 goes to 0.24 and 0.14. The third step would give 0.04, which is above 0 but rounds to
    // 0.0, so it is refused. The axis is widened to -1 so that the plot area does not stop the
    // point earlier.
    QTest::newRow("rounded x of the first point never reaches 0")
        << QList<QPointF>({{0.34, 100}, {1, 100}, {2, 100}}) << 50 << 200 << 1.0 << QPointF(-1, 100) << 0
        << pressed(Qt::Key_Left, 5) << 2 << QPointF(0.1, 100) << QPointF(0.14, 100);
    QTest::newRow("last point goes right")
        << flat << 50 << 200 << 1.0 << QPointF(8, 100) << 4 << pressed(Qt::Key_Right, 3) << 3
        << QPointF(5.3, 100) << QPointF(5.3, 100);
    // 5.1 lies past the axis end of 5.01. A key press does not widen the axis by itself.
    QTest::newRow("last point stops at the plot area")
        << flat << 50 << 200 << 1.0 << QPointF() << 4 << QList<int>({Qt::Key_Right}) << 0 << QPointF()
        << QPointF(5, 100);
    // Steps start from the stored value: 100.04 goes to 101.04, 102.04 and back to 101.04. Had the
    // rounded value been stored, 101 would remain.
    QTest::newRow("Up and Down keep y unrounded")
        << QList<QPointF>({{1, 100}, {2, 100}, {3, 100.04}}) << 50 << 200 << 1.0 << QPointF() << 2
        << QList<int>({Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) << 3 << QPointF(3, 101) << QPointF(3, 101.04);
    QTest::newRow("Up stops at the top")
        << QList<QPointF>({{1, 100}, {2, 199.5}}) << 50 << 200 << 1.0 << QPointF() << 1
        << QList<int>({Qt::Key_Up}) << 0 << QPointF() << QPointF(2, 199.5);
    // 4.8 goes to 4.9 and 5.0. The margin of 0.01 lets 5.0 in even with a small binary error, and
    // 5.1 is refused.
    QTest::newRow("small y steps")
        << QList<QPointF>({{1, 0}, {2, 4.8}}) << -3 << 5 << 0.1 << QPointF() << 1
        << pressed(Qt::Key_Up, 3) << 2 << QPointF(2, 5) << QPointF(2, 5);
    QTest::newRow("other keys do nothing")
        << flat << 50 << 200 << 1.0 << QPointF() << 2
        << QList<int>({Qt::Key_PageUp, Qt::Key_Home, Qt::Key_A, Qt::Key_Return}) << 0 << QPointF() << QPointF(3, 100);
}

void TestChartView::keysMoveTheSelectedPoint()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, yMin);
    QFETCH(int, yMax);
    QFETCH(double, yStep);
    QFETCH(QPointF, widenTo);
    QFETCH(int, index);
    QFETCH(QList<int>, keys);
    QFETCH(int, moves);
    QFETCH(QPointF, lastEmitted);
    QFETCH(QPointF, stored);

    ChartView view(nullptr, QString(), RatioTip);
    Curve curve;
    curve.yMin = yMin;
    curve.yMax = yMax;
    curve.yStep = yStep;
    QVERIFY(showChart(view, points, curve));
    if (!widenTo.isNull()) {
        view.expandAxes(widenTo.x(), widenTo.y());
        QVERIFY(settle(view));
    }
    // The click selects the point the keys will move. It emits a signal of its own, so the spy is
    // created afterwards and counts key moves only.
    click(view, points.at(index));
    QSignalSpy applied(&view, &ChartView::apply_1);

    for (int key : keys)
        QTest::keyClick(&view, Qt::Key(key));

    QCOMPARE(applied.count(), moves);
    for (const QList<QVariant> &signal : applied)
        QCOMPARE(signal.at(0).toInt(), index);
    if (moves > 0)
        QVERIFY(samePoint(emittedPoint(applied, moves - 1), lastEmitted));
    QVERIFY(qAbs(scatterOf(view)->at(index).x() - stored.x()) < 1e-9);
    QVERIFY(qAbs(scatterOf(view)->at(index).y() - stored.y()) < 1e-9);
    QVERIFY(samePoint(lineOf(view)->at(index), scatterOf(view)->at(index)));
    // The neighbours limit the move but are never pushed along.
    for (int i = 0; i < points.size(); ++i) {
        if (i != index)
            QCOMPARE(scatterOf(view)->at(i), points.at(i));
    }
}

void TestChartView::upDownWithoutSelectionShiftTheCurve_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<bool>("selectThenClear");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<QPointF>>("after"); // empty: nothing moves

    const QList<QPointF> curve({{1, 60.04}, {2, 120}, {3, 150.57}});
    // A shift of the whole curve stores the rounded values, unlike a move of a single point: 60.04
    // + 1 = 61.04 is kept as 61, and 150.57 + 1 = 151.57 as 151.6.
    QTest::newRow("Up adds a step to every point")
        << curve << false << int(Qt::Key_Up) << QList<QPointF>({{1, 61}, {2, 121}, {3, 151.6}});
    QTest::newRow("Down takes a step from every point")
        << curve << false << int(Qt::Key_Down) << QList<QPointF>({{1, 59}, {2, 119}, {3, 149.6}});
    QTest::newRow("after the window cleared the selection")
        << curve << true << int(Qt::Key_Up) << QList<QPointF>({{1, 61}, {2, 121}, {3, 151.6}});
    // All points move or none do. 199.5 + 1 = 200.5 would pass the axis end of 200.01, so the
    // points at 100 and 120 stay as well. Below, 50.5 - 1 = 49.5 falls under 49.99 in the same
    // way.
    QTest::newRow("Up stops when the highest point would leave")
        << QList<QPointF>({{1, 100}, {2, 199.5}, {3, 120}}) << false << int(Qt::Key_Up) << QList<QPointF>();
    QTest::newRow("Down stops when the lowest point would leave")
        << QList<QPointF>({{1, 100}, {2, 50.5}, {3, 120}}) << false << int(Qt::Key_Down) << QList<QPointF>();
    QTest::newRow("Left moves nothing") << curve << false << int(Qt::Key_Left) << QList<QPointF>();
    QTest::newRow("Right moves nothing") << curve << false << int(Qt::Key_Right) << QList<QPointF>();
}

void TestChartView::upDownWithoutSelectionShiftTheCurve()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(bool, selectThenClear);
    QFETCH(int, key);
    QFETCH(QList<QPointF>, after);

    ChartView view(nullptr, QString(), RatioTip);
    QVERIFY(showChart(view, points));
    if (selectThenClear) {
        click(view, points.at(1));
        // With false, circleTip hides the ring and also drops the selection. If the selection
        // stayed, the key would move point 1 only and the count of signals below would be 1
        // instead of 3.
        view.circleTip(QPointF(), false);
        QVERIFY(!itemShown<CircleWidget>(view));
    }
    QSignalSpy applied(&view, &ChartView::apply_1);

    QTest::keyClick(&view, Qt::Key(key));

    // One signal per point, in index order. An empty list stands for no signals, and the points
    // are then compared with the ones set at the start.
    QCOMPARE(applied.count(), after.size());
    const QList<QPointF> expected = after.isEmpty() ? points : after;
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(applied.at(i).at(0).toInt(), i);
        QVERIFY(samePoint(emittedPoint(applied, i), after.at(i)));
    }
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY(samePoint(scatterOf(view)->at(i), expected.at(i)));
        QVERIFY(samePoint(lineOf(view)->at(i), expected.at(i)));
    }
}

namespace {

// Stands for the window, which clears the charts' selection on a release
// that reaches it.
class ReleaseCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int releases = 0;

protected:
    // Qt hands a mouse event on to the parent widget when the child ignores it. A release counted
    // here is therefore one that the chart did not keep for itself.
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

// The layout sits below the top level: the offscreen platform passes no size
// hints of a top-level window on.
struct ChartInWindow {
    // The order of the members matters: window is a child of top and also a member, so it has to
    // be destroyed first. Otherwise top would try to delete a widget that is not on the heap.
    QWidget top;
    ReleaseCounter window;
    // Created on the heap and owned by window, which deletes it.
    ChartView *view;

    ChartInWindow()
        : window(&top)
        , view(new ChartView(&window, QString(), RatioTip))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        view->setYRange(50, 200);
        view->setKeySteps(1, 0.1);
        top.resize(640, 480);
        window.resize(640, 480);
    }

    bool show(const QList<QPointF> &points)
    {
        top.show();
        if (!QTest::qWaitForWindowExposed(&top))
            return false;
        view->setPoints(points);
        return settle(*view);
    }
};

} // namespace

void TestChartView::pressOnEmptySpaceEmitsNothing()
{
    ChartInWindow chart;
    QVERIFY(chart.show(RatioCurve));
    ChartView &view = *chart.view;
    QSignalSpy applied(&view, &ChartView::apply_1);

    // At x = 2.5 and y = 180 there is no marker nearby, so nothing gets selected and the move
    // drags nothing.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, QPointF(2.5, 180)));
    QTest::mouseMove(view.viewport(), pixelOf(view, QPointF(3.5, 170)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, QPointF(3.5, 170)));
    // Only Left and Right are pressed, because Up and Down shift the whole curve when no point is
    // selected.
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Left);

    QCOMPARE(applied.count(), 0);
    QCOMPARE(scatterOf(view)->points(), RatioCurve);
    QCOMPARE(lineOf(view)->points(), RatioCurve);
    QVERIFY(!itemShown<CircleWidget>(view));
    QCOMPARE(chart.window.releases, 1);
}

void TestChartView::releaseEndingADragStaysInTheChart()
{
    ChartInWindow chart;
    QVERIFY(chart.show(RatioCurve));
    ChartView &view = *chart.view;
    QSignalSpy applied(&view, &ChartView::apply_1);

    click(view, RatioCurve.at(1));

    QCOMPARE(applied.count(), 1);
    // The chart keeps this release. If it reached the window, the window would clear the selection
    // that the same click had just made.
    QCOMPARE(chart.window.releases, 0);
}

void TestChartView::ringAndBalloon()
{
    const QList<QPointF> points({{0.5, 100}, {1.26, 97.54}, {3, 120}});
    ChartView view(nullptr, QString(), RatioTip);
    QVERIFY(showChart(view, points));
    QVERIFY(!itemShown<CircleWidget>(view));

    click(view, points.at(1));
    CircleWidget *ring = itemOf<CircleWidget>(view);
    QVERIFY(ring && ring->isVisible());
    QCOMPARE(ring->parentItem(), static_cast<QGraphicsItem *>(view.chart()));
    // The ring's 9 against the balloon's 11 below puts the balloon on top where the two overlap.
    QCOMPARE(ring->zValue(), 9.0);
    const QPointF ringAt = view.chart()->mapToPosition(points.at(1), scatterOf(view));
    QCOMPARE(ring->pos(), ringAt);
    // The ring is red, around the point.
    const QImage image = view.viewport()->grab().toImage();
    const QPoint centre = pixelOf(view, points.at(1));
    // Counts clearly red pixels in a square of 25 x 25 around the point. Asking for more than 10,
    // and not for exact positions, leaves room for smoothed edges.
    int red = 0;
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y) {
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QVERIFY(red > 10);

    QTest::keyClick(&view, Qt::Key_Right);
    Callout *balloon = itemOf<Callout>(view);
    QVERIFY(balloon && balloon->isVisible());
    // 1.26 plus one step is 1.36. The text shows it with one decimal as 1.4, while the positions
    // below are computed from the unrounded 1.36.
    QCOMPARE(balloon->text(), QStringLiteral("脉宽[ms]:1.4\n比例[%]:97.5"));
    const QPointF movedAt = view.chart()->mapToPosition(QPointF(1.36, 97.54), scatterOf(view));
    QCOMPARE(balloon->pos(), movedAt + QPointF(10, -50));
    QCOMPARE(balloon->zValue(), 11.0);
    QCOMPARE(ring->pos(), movedAt);

    view.circleTip(QPointF(), false);
    QVERIFY(!ring->isVisible());
    // Nothing selected any more: Right moves nothing.
    QSignalSpy applied(&view, &ChartView::apply_1);
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(applied.count(), 0);
}

// Moves without a button over each point. The check accepts both a missing and a hidden item,
// since itemShown is false in either case.
void TestChartView::hoverShowsNoBalloon()
{
    ChartView view(nullptr, QString(), RatioTip);
    QVERIFY(showChart(view, RatioCurve));

    for (const QPointF &point : RatioCurve)
        QTest::mouseMove(view.viewport(), pixelOf(view, point));

    QVERIFY(!itemShown<Callout>(view));
    QVERIFY(!itemShown<CircleWidget>(view));
}

void TestChartView::balloonFollowsTheSelection_data()
{
    QTest::addColumn<QString>("end"); // how the selection ends

    QTest::newRow("a press elsewhere") << "press elsewhere";
    QTest::newRow("new points") << "new points";
}

// The balloon names the selected point and goes with the selection, never
// staying behind with old coordinates.
void TestChartView::balloonFollowsTheSelection()
{
    QFETCH(QString, end);

    ChartInWindow chart;
    QVERIFY(chart.show(RatioCurve));
    ChartView &view = *chart.view;
    // The balloon's place relative to its point: 10 to the right and 50 up, in chart coordinates,
    // where y grows downwards.
    const auto balloonAt = [&view](const QPointF &point) {
        return view.chart()->mapToPosition(point, scatterOf(view)) + QPointF(10, -50);
    };

    click(view, RatioCurve.at(1));
    Callout *balloon = itemOf<Callout>(view);
    QVERIFY(balloon && balloon->isVisible());
    QCOMPARE(balloon->text(), QStringLiteral("脉宽[ms]:2.0\n比例[%]:120.0"));
    QCOMPARE(balloon->pos(), balloonAt(RatioCurve.at(1)));

    // With a selection, Up moves that point alone, from 120 to 121, and the balloon must follow in
    // both text and position.
    QTest::keyClick(&view, Qt::Key_Up);
    QVERIFY(balloon->isVisible());
    QCOMPARE(balloon->text(), QStringLiteral("脉宽[ms]:2.0\n比例[%]:121.0"));
    QCOMPARE(balloon->pos(), balloonAt(QPointF(2, 121)));

    if (end == "press elsewhere") {
        const QPoint empty = pixelOf(view, QPointF(3.5, 180));
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        // The window here only counts releases and clears nothing, so the balloon is hidden by the
        // chart's own handling of the press.
        QCOMPARE(chart.window.releases, 1);
    } else {
        // Index 1 exists in the new list too. The selection must still end, as the point behind
        // that index is a different one now.
        view.setPoints({{1, 80}, {2, 90}, {3, 100}});
        QVERIFY(settle(view));
    }
    QVERIFY(!balloon->isVisible());
}

void TestChartView::nothingHappensWithoutPoints_data()
{
    QTest::addColumn<bool>("emptyCurve");
    QTest::newRow("before setPoints") << false;
    QTest::newRow("empty point list") << true;
}

void TestChartView::nothingHappensWithoutPoints()
{
    QFETCH(bool, emptyCurve);

    ChartView view(nullptr, QString(), RatioTip);
    view.setYRange(50, 200);
    view.setKeySteps(1, 0.1);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (emptyCurve)
        view.setPoints({});
    // The chart has a plot area even without a curve, so the clicks below do land inside it.
    QVERIFY(settle(view));
    QSignalSpy applied(&view, &ChartView::apply_1);

    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(&view, key);
    const QPoint middle = view.viewport()->rect().center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(view.viewport(), middle + QPoint(30, 20));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(30, 20));
    // Direct calls, as the window might make them at any time. None may fail or create a ring or
    // balloon when there is no point to refer to.
    view.circleTip(QPointF(1, 100), true);
    view.tooltip(QPointF(1, 100), true);
    view.replacePoint(0, QPointF(1, 100));
    view.expandAxes(10, 300);
    view.circleTip(QPointF(), false);

    QCOMPARE(applied.count(), 0);
    if (emptyCurve) {
        // An empty list still builds both series, only without points. Before any setPoints there
        // are no series at all, which is the other branch.
        QCOMPARE(scatterOf(view)->count(), 0);
        QCOMPARE(lineOf(view)->count(), 0);
    } else {
        QVERIFY(view.chart()->series().isEmpty());
        QVERIFY(!itemOf<CircleWidget>(view));
        QVERIFY(!itemOf<Callout>(view));
    }
}

void TestChartView::setPointsDuringADragEndsIt()
{
    ChartView view(nullptr, QString(), RatioTip);
    QVERIFY(showChart(view, RatioCurve));
    QSignalSpy applied(&view, &ChartView::apply_1);

    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, RatioCurve.at(2)));
    QTest::mouseMove(view.viewport(), pixelOf(view, QPointF(2.6, 150)));
    // Makes sure that the drag is really under way before the points are replaced.
    QVERIFY(!samePoint(scatterOf(view)->at(2), RatioCurve.at(2)));

    const QList<QPointF> refreshed({{1, 80}, {2, 90}, {3, 100}, {4, 110}, {5, 120}});
    view.setPoints(refreshed);
    QVERIFY(settle(view));
    // The button is still held, so this move would drag point 2 of the new curve to (3.4, 160) if
    // setPoints had kept the old drag. The key press afterwards checks that the selection ended as
    // well.
    QTest::mouseMove(view.viewport(), pixelOf(view, QPointF(3.4, 160)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, QPointF(3.4, 160)));
    QTest::keyClick(&view, Qt::Key_Right);

    QCOMPARE(applied.count(), 0);
    QCOMPARE(scatterOf(view)->points(), refreshed);
    QCOMPARE(lineOf(view)->points(), refreshed);
    QVERIFY(!itemShown<CircleWidget>(view));
}

void TestChartView::replacePointIgnoresUnknownIndex()
{
    ChartView view(nullptr, QString(), RatioTip);
    QVERIFY(showChart(view, RatioCurve));

    // Just outside both ends: the valid indexes are 0 to 4, and size() is 5.
    view.replacePoint(-1, QPointF(9, 9));
    view.replacePoint(RatioCurve.size(), QPointF(9, 9));
    QCOMPARE(scatterOf(view)->points(), RatioCurve);

    // The last valid index. x = 5.5 lies beyond the axis end of 5.01 and is stored all the same:
    // replacePoint does not apply the limits that hold for drags and keys.
    view.replacePoint(4, QPointF(5.5, 95));
    QCOMPARE(scatterOf(view)->at(4), QPointF(5.5, 95));
    QCOMPARE(lineOf(view)->at(4), QPointF(5.5, 95));
}

QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
