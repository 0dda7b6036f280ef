#ifndef CHARTVIEW_H
#define CHARTVIEW_H

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtCharts/QChartView>

class Callout;
class CircleWidget;

QT_CHARTS_BEGIN_NAMESPACE
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

// One correction curve as a chart: a line through the points and a marker on
// each. The fitter drags a point or moves the selected one with the arrow
// keys; with nothing selected Up/Down shift the whole curve. Every changed
// point is reported through apply_1, rounded to one decimal.
class ChartView : public QtCharts::QChartView
{
    Q_OBJECT
public:
    ChartView(QWidget *parent, const QString &title, const QString &tipFormat);

    void setKeySteps(double yStep, double xStep);
    // (0, 0) lets the y axis follow the data.
    void setYRange(int yMin, int yMax);
    void setAxisTitles(const QString &xTitle, const QString &yTitle);
    void setPoints(const QList<QPointF> &points);
    void replacePoint(int index, const QPointF &point);
    void expandAxes(double x, double y);

signals:
    void apply_1(int idx, const QPointF &pint);

public slots:
    void circleTip(QPointF point, bool state = true);
    void tooltip(QPointF point, bool state);

private slots:
    void on_series_pressed_d_1(QPointF point);
    void on_released_d_1(QPointF point);
    void plotAreaChanged_1(QRectF plotArea);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool hasCurve() const { return m_scatterSeries != nullptr; }
    bool isPoint(int index) const;
    bool fitsBetweenNeighbours(int index, double x) const;
    bool insidePlotArea(const QPointF &value) const;
    void removeCurve();
    void emitApply(int idx, const QPointF &p);
    void moveSelectedX(double dx);
    void moveY(double dy);
    void moveSelectedTo(const QPointF &value);
    void shiftCurve(double dy);

    CircleWidget *m_marker = nullptr;
    bool m_dragging = false;
    int m_selectedIndex = -1;
    double m_yStep = 0;
    double m_xStep = 0;
    int m_yMin = 0;
    int m_yMax = 0;
    QPointF m_currentPoint;
    QtCharts::QChart *m_chart;
    QRectF m_plotArea;
    QtCharts::QLineSeries *m_lineSeries = nullptr;
    QtCharts::QScatterSeries *m_scatterSeries = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    Callout *m_callout = nullptr;
    QString m_xTitle;
    QString m_yTitle;
    QString m_tipFormat;
};

#endif // CHARTVIEW_H
