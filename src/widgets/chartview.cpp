#include "chartview.h"

#include "callout.h"
#include "circlewidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {

constexpr int AxisTickCount = 12;
constexpr qreal MarkerSize = 12;
// Keeps the outermost points off the plot area's border.
constexpr double AxisMargin = 0.01;
constexpr double SamePointTolerance = 1e-12;
const QPointF CalloutOffset(10, -50);
constexpr qreal MarkerZ = 9;
constexpr qreal CalloutZ = 11;

// The ECU tables take one decimal; formatting and reading back matches the
// table cells exactly.
double roundToTenth(double value)
{
    return QString::number(value, 'f', 1).toDouble();
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

void widenAxis(QValueAxis *axis, double lower, double upper, double value)
{
    if (value > upper)
        axis->setRange(lower, value);
    else if (value < lower)
        axis->setRange(value, upper);
}

} // namespace

ChartView::ChartView(QWidget *parent, const QString &title, const QString &tipFormat)
    // Handed to the base at once: setChart() would release the view's default
    // chart without deleting it.
    : QChartView(new QChart, parent)
    , m_chart(chart())
    , m_xTitle(tr("脉宽"))
    , m_yTitle(tr("修正"))
    , m_tipFormat(tipFormat)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);font:9pt '微软雅黑';"));
    m_chart->setTheme(QChart::ChartThemeBrownSand);
    m_chart->legend()->hide();
    connect(m_chart, &QChart::plotAreaChanged, this, &ChartView::plotAreaChanged_1);
    if (!title.isEmpty())
        m_chart->setTitle(title);
    setRenderHint(QPainter::Antialiasing);
}

void ChartView::setKeySteps(double yStep, double xStep)
{
    m_yStep = yStep;
    m_xStep = xStep;
}

void ChartView::setYRange(int yMin, int yMax)
{
    m_yMin = yMin;
    m_yMax = yMax;
}

void ChartView::setAxisTitles(const QString &xTitle, const QString &yTitle)
{
    m_xTitle = xTitle;
    m_yTitle = yTitle;
}

void ChartView::setPoints(const QList<QPointF> &points)
{
    removeCurve();
    // The old markers are gone, so a drag in progress has nothing left to move.
    m_dragging = false;

    m_axisX = new QValueAxis(m_chart);
    m_axisX->setTitleText(m_xTitle);
    m_axisX->setTickCount(AxisTickCount);
    m_axisX->setLabelFormat(QStringLiteral("%.1f"));
    m_axisY = new QValueAxis(m_chart);
    m_axisY->setTickCount(AxisTickCount);
    m_axisY->setTitleText(m_yTitle);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);

    m_scatterSeries = new QScatterSeries;
    m_scatterSeries->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_scatterSeries->setMarkerSize(MarkerSize);
    m_lineSeries = new QLineSeries;
    connect(m_scatterSeries, &QScatterSeries::pressed, this, &ChartView::on_series_pressed_d_1);
    connect(m_scatterSeries, &QScatterSeries::released, this, &ChartView::on_released_d_1);
    connect(m_scatterSeries, &QScatterSeries::hovered, this, &ChartView::tooltip);

    m_lineSeries->append(points);
    m_scatterSeries->append(points);
    m_chart->addSeries(m_lineSeries);
    m_chart->addSeries(m_scatterSeries);
    for (QAbstractSeries *series : m_chart->series()) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }

    // Attaching gave both axes the data's extent.
    if (m_yMin != 0 || m_yMax != 0)
        m_axisY->setRange(m_yMin - AxisMargin, m_yMax + AxisMargin);
    else
        m_axisY->setRange(m_axisY->min() - AxisMargin, m_axisY->max() + AxisMargin);
    m_axisX->setRange(m_axisX->min() - AxisMargin, m_axisX->max() + AxisMargin);

    circleTip(m_currentPoint, false);
    // Its marker went with the old curve, which sends no hover leave.
    if (m_callout)
        m_callout->hide();
}

// Deleted later, not at once: setPoints may run in a slot of apply_1 while the
// old scatter series is still delivering the release of one of its markers.
void ChartView::removeCurve()
{
    if (!hasCurve())
        return;
    m_scatterSeries->disconnect(this);
    for (QAbstractSeries *series : m_chart->series()) {
        m_chart->removeSeries(series);
        series->deleteLater();
    }
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        m_chart->removeAxis(axis);
        axis->deleteLater();
    }
}

void ChartView::replacePoint(int index, const QPointF &point)
{
    if (!isPoint(index))
        return;
    m_lineSeries->replace(index, point);
    m_scatterSeries->replace(index, point);
}

void ChartView::expandAxes(double x, double y)
{
    if (!hasCurve())
        return;
    widenAxis(m_axisX, m_axisX->min(), m_axisX->max(), x);
    // Against the fixed range, not an earlier widening: a value back inside it
    // leaves the axis as it is.
    if (m_yMin != 0 || m_yMax != 0)
        widenAxis(m_axisY, m_yMin, m_yMax, y);
    else
        widenAxis(m_axisY, m_axisY->min(), m_axisY->max(), y);
}

bool ChartView::isPoint(int index) const
{
    return hasCurve() && index >= 0 && index < m_scatterSeries->count();
}

// The curve's x must keep rising in the ECU table, which gets the values
// rounded to one decimal; so both the value and its rounded form must lie
// strictly between the neighbours' (the first point's left neighbour is 0).
bool ChartView::fitsBetweenNeighbours(int index, double x) const
{
    const QVector<QPointF> points = m_scatterSeries->pointsVector();
    const double previous = index > 0 ? points.at(index - 1).x() : 0.0;
    if (!(x > previous && roundToTenth(x) > roundToTenth(previous)))
        return false;
    if (index == points.size() - 1)
        return true;
    const double next = points.at(index + 1).x();
    return x < next && roundToTenth(x) < roundToTenth(next);
}

bool ChartView::insidePlotArea(const QPointF &value) const
{
    return m_plotArea.contains(m_chart->mapToPosition(value, m_scatterSeries));
}

void ChartView::emitApply(int idx, const QPointF &p)
{
    if (!isPoint(idx))
        return;
    emit apply_1(idx, QPointF(roundToTenth(p.x()), roundToTenth(p.y())));
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && isPoint(m_selectedIndex)) {
        const QPointF position = m_chart->mapFromScene(mapToScene(event->pos()));
        if (m_plotArea.contains(position)) {
            const QPointF value = m_chart->mapToValue(position, m_scatterSeries);
            if (fitsBetweenNeighbours(m_selectedIndex, value.x())) {
                replacePoint(m_selectedIndex, value);
                tooltip(value, true);
                m_currentPoint = value;
            }
        }
    }
    // Not handed to the chart view: the chart's items are not to follow the
    // pointer, so no balloon pops up on hovering.
    QWidget::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release that ends no drag goes on to the window, which clears the
    // selection of every chart.
    if (!m_dragging)
        event->ignore();
    QChartView::mouseReleaseEvent(event);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        moveY(m_yStep);
        break;
    case Qt::Key_Down:
        moveY(-m_yStep);
        break;
    case Qt::Key_Left:
        moveSelectedX(-m_xStep);
        break;
    case Qt::Key_Right:
        moveSelectedX(m_xStep);
        break;
    default:
        break;
    }
}

void ChartView::moveSelectedX(double dx)
{
    if (!isPoint(m_selectedIndex))
        return;
    const QPointF value(m_currentPoint.x() + dx, m_currentPoint.y());
    if (fitsBetweenNeighbours(m_selectedIndex, value.x()))
        moveSelectedTo(value);
}

void ChartView::moveY(double dy)
{
    if (isPoint(m_selectedIndex))
        moveSelectedTo(QPointF(m_currentPoint.x(), m_currentPoint.y() + dy));
    else if (hasCurve())
        shiftCurve(dy);
}

void ChartView::moveSelectedTo(const QPointF &value)
{
    if (!insidePlotArea(value))
        return;
    m_currentPoint = value;
    replacePoint(m_selectedIndex, m_currentPoint);
    emitApply(m_selectedIndex, m_currentPoint);
    tooltip(m_currentPoint, true);
}

// The curve moves only as a whole: when its highest (up) or lowest (down)
// point would leave the plot area, nothing moves.
void ChartView::shiftCurve(double dy)
{
    const QVector<QPointF> points = m_lineSeries->pointsVector();
    if (points.isEmpty())
        return;
    int highest = 0;
    int lowest = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i).y() >= points.at(highest).y())
            highest = i;
        if (points.at(i).y() <= points.at(lowest).y())
            lowest = i;
    }
    const QPointF &tested = points.at(dy > 0 ? highest : lowest);
    if (!insidePlotArea(QPointF(tested.x(), tested.y() + dy)))
        return;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF moved(points.at(i).x(), roundToTenth(points.at(i).y() + dy));
        if (insidePlotArea(moved)) {
            replacePoint(i, moved);
            emitApply(i, moved);
        }
    }
}

void ChartView::on_series_pressed_d_1(QPointF point)
{
    const QVector<QPointF> points = m_scatterSeries->pointsVector();
    for (int i = 0; i < points.size(); ++i) {
        if (std::abs(points.at(i).x() - point.x()) <= SamePointTolerance
            && std::abs(points.at(i).y() - point.y()) <= SamePointTolerance) {
            m_dragging = true;
            m_selectedIndex = i;
            m_currentPoint = point;
            return;
        }
    }
}

void ChartView::on_released_d_1(QPointF point)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // The window may have cleared the selection while the button was down.
    if (!isPoint(m_selectedIndex))
        return;
    circleTip(point, true);
    emitApply(m_selectedIndex, point);
}

void ChartView::plotAreaChanged_1(QRectF plotArea)
{
    m_plotArea = plotArea;
}

void ChartView::circleTip(QPointF point, bool state)
{
    if (!hasCurve())
        return;
    const QPointF position = m_chart->mapToPosition(point, m_scatterSeries);
    if (!m_marker)
        m_marker = new CircleWidget(m_chart);
    if (state) {
        m_marker->setCenter(position);
        m_marker->setPos(position);
        m_marker->setZValue(MarkerZ);
        m_marker->show();
    } else {
        m_marker->hide();
        m_selectedIndex = -1;
        m_currentPoint = QPointF();
    }
    // The ring has no area of its own, so only a full repaint wipes its old place.
    viewport()->repaint();
}

void ChartView::tooltip(QPointF point, bool state)
{
    if (!hasCurve())
        return;
    circleTip(point, true);
    if (!m_callout)
        m_callout = new Callout(m_chart);
    if (!state) {
        m_callout->hide();
        return;
    }
    m_callout->setText(m_tipFormat.arg(oneDecimal(point.x()), oneDecimal(point.y())));
    const QPointF position = m_chart->mapToPosition(point, m_scatterSeries);
    m_callout->setAnchor(position);
    m_callout->setPos(position + CalloutOffset);
    m_callout->setZValue(CalloutZ);
    m_callout->show();
}
