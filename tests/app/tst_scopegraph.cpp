// The scope's traces stamp their markers from pictures: the same pixels as markers drawn
// one by one.
#include "scopegraph.h"

#include <QtTest>

#include <cmath>

namespace {
QPen tracePen(const QColor &colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A plot of one trace through points at uneven fractions of a pixel.
QImage drawn(QCustomPlot &plot, QCPGraph *graph, int line, const QCPScatterStyle &marker, double scale)
{
    QVector<double> keys;
    QVector<double> values;
    for (int i = 0; i < 160; ++i) {
        keys.append(i * 0.0619);
        values.append(std::sin(i * 0.37) * 3.3 + i * 0.025);
    }
    graph->setData(keys, values, true);
    graph->setPen(tracePen(Qt::darkGreen, 2));
    graph->setLineStyle(QCPGraph::LineStyle(line));
    graph->setScatterStyle(marker);
    plot.xAxis->setRange(-0.5, 10.5);
    plot.yAxis->setRange(-5, 9);
    return plot.toPixmap(420, 260, scale).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

Q_DECLARE_METATYPE(QCPScatterStyle)

class TestScopeGraph : public QObject
{
    Q_OBJECT
private slots:
    void samePixels_data();
    void samePixels();
};

void TestScopeGraph::samePixels_data()
{
    QTest::addColumn<QCPScatterStyle>("marker");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("antialiased");
    // As the scope draws its traces: a circle of size 1, outlined 2 wide and filled in its colour.
    const auto scopeMarker = [](const QColor &colour) {
        return QCPScatterStyle(QCPScatterStyle::ssCircle, tracePen(colour, 2), QBrush(colour), 1);
    };
    QTest::newRow("scope markers alone, red") << scopeMarker(Qt::red) << int(QCPGraph::lsNone) << 1.0 << true;
    QTest::newRow("scope markers alone, dark blue") << scopeMarker(QColor(0, 0, 100)) << int(QCPGraph::lsNone) << 1.0
                                                    << true;
    QTest::newRow("scope trace, pink") << scopeMarker(QColor("#FF1493")) << int(QCPGraph::lsLine) << 1.0 << true;
    QTest::newRow("scope trace at twice the size") << scopeMarker(QColor("#00aa00")) << int(QCPGraph::lsLine) << 2.0
                                                   << true;
    QTest::newRow("large open circles") << QCPScatterStyle(QCPScatterStyle::ssCircle, tracePen(Qt::blue, 1), Qt::NoBrush, 9)
                                        << int(QCPGraph::lsNone) << 1.0 << true;
    QTest::newRow("crosses, in the trace's pen") << QCPScatterStyle(QCPScatterStyle::ssCross, 7) << int(QCPGraph::lsLine)
                                                 << 1.0 << true;
    QTest::newRow("translucent discs") << QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(200, 0, 0, 120), 6)
                                       << int(QCPGraph::lsNone) << 1.0 << true;
    // Drawn one by one, as the stamps would not land on the same pixels.
    QTest::newRow("without antialiasing") << scopeMarker(Qt::red) << int(QCPGraph::lsNone) << 1.0 << false;
}

void TestScopeGraph::samePixels()
{
    QFETCH(QCPScatterStyle, marker);
    QFETCH(int, line);
    QFETCH(double, scale);
    QFETCH(bool, antialiased);

    QCustomPlot one;
    QCPGraph *drawnGraph = one.addGraph();
    drawnGraph->setAntialiasedScatters(antialiased);
    const QImage expected = drawn(one, drawnGraph, line, marker, scale);
    QCustomPlot other;
    auto *stampedGraph = new ScopeGraph(other.xAxis, other.yAxis);
    stampedGraph->setAntialiasedScatters(antialiased);
    const QImage got = drawn(other, stampedGraph, line, marker, scale);

    QCOMPARE(got.size(), expected.size());
    int marked = 0;
    int largest = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = expected.pixel(x, y);
            const QRgb b = got.pixel(x, y);
            marked += a != qRgb(255, 255, 255) ? 1 : 0;
            largest = qMax(largest, qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    }
    QVERIFY2(marked > 1000, qPrintable(QString::number(marked)));
    // Stamped a thirty-second of a pixel off at the most, an edge's shade moves by less
    // than a tenth; antialiasing spreads any edge over more than that.
    QVERIFY2(largest < 26, qPrintable(QString::number(largest)));
}

QTEST_MAIN(TestScopeGraph)
#include "tst_scopegraph.moc"
