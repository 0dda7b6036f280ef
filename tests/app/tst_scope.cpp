// The scope against the simulated ECU: the plots as built, the channel buttons
// of the live panel, recording ticks, and recording files saved and loaded
// through the page's buttons and file dialogs.
#include "ecusimulator.h"
#include "filedialoganswerer.h"
#include "filesizelimit.h"
#include "modalanswerer.h"
#include "mqtoolbutton.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <qcustomplot.h>

namespace {
// Upper limit for waiting on ticks, the load dialog and warning boxes. A wait ends as soon as its
// condition holds, so the full time is spent only on a failure.
constexpr int WaitMs = 15000;

const char *const PlotNames[] = {"scope", "scope_2", "scope_3", "scope_4", "scope_5"};

// Button, channel (graph index) and plot of some channels the tests use.
struct Channel
{
    const char *button;
    // The index means the same channel in all five plots, since each plot holds the full set of
    // graphs. The plot's name then says which of the five copies receives the points.
    int graph;
    const char *plot;
};
const Channel Speed{"r_Speed_Btn", 0, "scope"};
const Channel MapPressure{"r_MAPPressure_Btn", 1, "scope_3"};
const Channel GasTemp{"r_GasTmp_Btn", 4, "scope_4"};
const Channel Coolant{"r_CoolTmp_Btn", 5, "scope_4"};
const Channel Petrol1{"scop_Inj_Oil_Time_New_ENBtn", 9, "scope_2"};
// Cylinder 5 lies beyond the four that initTestCase sets, so this channel can be chosen but gets
// no samples.
const Channel Petrol5{"scop_Inj_Oil_Time_New_ENBtn5", 13, "scope_2"};

// The unit of the plots' time axis while recording: seconds since the epoch with a millisecond
// fraction. Readings taken before and after a recording therefore bracket the keys of its points.
double nowSeconds()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}


} // namespace

// One window and one simulator serve the whole run, and points and histories pile up from test to
// test. Tests therefore take counts before they act and compare differences. Qt Test runs the
// slots in the order declared here, and some depend on it: plotsAsBuilt needs empty graphs, and
// workedExampleRoundTrip needs to be the first to load a file into its two channels.
class TestScope : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void plotsAsBuilt_data();
    void plotsAsBuilt();
    void buttonsShowTheirTraceColour();
    void selectionOrder();
    void tickSamplesEachChosenChannelOnce();
    void valueAxisOnlyGrows();
    void noChannelNoSample();
    void cylinderBeyondCountNotSampled();
    void workedExampleRoundTrip();
    void loadAppendsAndEmptiesSelected();
    void failedLoadLosesNothing_data();
    void failedLoadLosesNothing();
    void saveAddsTheExtension();
    void failedSaveWarns();
    void fullDiskSaveKeepsOldFile();

private:
    // The live panel's 27 channel buttons.
    QList<mQToolButton *> channelButtons() const;
    mQToolButton *button(const Channel &channel) const;
    QCustomPlot *plot(const char *name) const;
    QCPGraph *graph(const Channel &channel) const { return plot(channel.plot)->graph(channel.graph); }
    bool click(const Channel &channel);
    // Records until the timer has ticked at least n times; the ticks it took.
    int record(int n);
    bool save(const QString &path);
    bool load(const QString &path, QStringList *boxes = nullptr);
    QString path(const QString &name) const { return m_fixture->filePath(name); }

    std::unique_ptr<WindowFixture> m_fixture;
    // Obtained from m_fixture in initTestCase and not deleted here; do not use it once the fixture
    // is reset.
    EcuSimulator *m_sim = nullptr;
};

// The cylinder count is set before the window goes online, so the connection starts with four
// cylinders. The simulator's own changing of live values is then stopped, because later tests
// compare samples with the exact values they set.
void TestScope::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_sim = m_fixture->simulator();
    QVERIFY(m_sim->setVariable("Cylinder_Type_C", 4));
    QVERIFY(m_fixture->buildOnline());
    m_sim->setLiveValuesRunning(false);
    m_fixture->window()->activateWindow();
}

void TestScope::cleanupTestCase()
{
    m_fixture.reset();
}

// Qt Test calls this after each data row as well as after each plain test, also when a check
// failed. It is what lets a test assume that no channel is chosen when it starts.
void TestScope::cleanup()
{
    // Every channel off again for the next test; the recordings stay.
    for (mQToolButton *channel : channelButtons()) {
        if (channel->state())
            channel->click();
    }
    // A test that failed inside record() can leave the recording running, and the next click on
    // the button would then stop it instead of starting it.
    auto *start = m_fixture->find<QPushButton>(QStringLiteral("m_scopStartorStop"));
    if (start->isChecked())
        start->click();
}

// Builds the list from object names: 13 written out and 2 for each of the cylinders 2 to 8, 27
// together. A name that is not found is skipped silently, so buttonsShowTheirTraceColour checks
// the size.
QList<mQToolButton *> TestScope::channelButtons() const
{
    QList<mQToolButton *> buttons;
    QStringList names{"r_Speed_Btn", "r_MAPPressure_Btn", "r_GasPressure_Btn", "r_GasTmp_Btn", "r_CoolTmp_Btn",
                      "r_BoardTmp_Btn", "r_BatteryVol_Btn", "r_O2InVol_Btn", "r_O2InVol_Btn_5", "r_ShortTrim_Btn",
                      "r_LongTrim_Btn", "scop_Inj_Oil_Time_New_ENBtn", "scop_Inj_Gas_Time_New_ENBtn"};
    // The buttons of cylinder 1 carry no number and are in the list above, so the numbering starts
    // at 2.
    for (int n = 2; n <= 8; ++n)
        names << QStringLiteral("scop_Inj_Oil_Time_New_ENBtn%1").arg(n) << QStringLiteral("scop_Inj_Gas_Time_New_ENBtn%1").arg(n);
    for (const QString &name : qAsConst(names)) {
        if (mQToolButton *button = m_fixture->find<mQToolButton>(name))
            buttons << button;
    }
    return buttons;
}

mQToolButton *TestScope::button(const Channel &channel) const
{
    return m_fixture->find<mQToolButton>(QString::fromLatin1(channel.button));
}

QCustomPlot *TestScope::plot(const char *name) const
{
    return m_fixture->find<QCustomPlot>(QString::fromLatin1(name));
}

// Toggles the channel with a real mouse click, so a second call turns it off again. The button is
// revealed first so that the click can reach it. The result tells whether the button was found,
// not which state it ended in.
bool TestScope::click(const Channel &channel)
{
    mQToolButton *target = button(channel);
    if (!target)
        return false;
    m_fixture->reveal(target);
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

// Clicks start, waits for n ticks, and clicks stop. More ticks than n may come before the stop
// takes effect, so callers must reckon with the returned count and not with n. The result is -1 if
// the button did not switch its text and state, the ticks did not come in time, or the timer still
// ran after the stop.
int TestScope::record(int n)
{
    auto *start = m_fixture->find<QPushButton>(QStringLiteral("m_scopStartorStop"));
    m_fixture->reveal(start);
    // The spy is in place before the click, so the first tick is counted too.
    QSignalSpy ticks(m_fixture->timer(QStringLiteral("m_ScopeTimer")), &QTimer::timeout);
    QTest::mouseClick(start, Qt::LeftButton);
    if (start->text() != QStringLiteral("停止") || !start->isChecked())
        return -1;
    const bool ticked = QTest::qWaitFor([&] { return ticks.count() >= n; }, WaitMs);
    QTest::mouseClick(start, Qt::LeftButton);
    if (!ticked)
        return -1;
    if (start->text() != QStringLiteral("开始") || m_fixture->timer(QStringLiteral("m_ScopeTimer"))->isActive())
        return -1;
    return ticks.count();
}

// Saves through the page's button. True means that the expected dialog came up and was answered,
// not that a file was written: failedSaveWarns gets true for a save that fails. Callers have to
// look at the file or the warning box themselves.
bool TestScope::save(const QString &file)
{
    auto *saveButton = m_fixture->find<QPushButton>(QStringLiteral("scop_Save"));
    m_fixture->reveal(saveButton);
    // The answerer must exist before the click, because the dialog is answered while the click is
    // still being handled; its list is read straight afterwards without a wait.
    FileDialogAnswerer answerer(file);
    QTest::mouseClick(saveButton, Qt::LeftButton);
    if (answerer.dialogs() != QStringList{QStringLiteral("保存|sco files (*.sco)")})
        qWarning() << "save dialogs" << answerer.dialogs();
    return answerer.dialogs() == QStringList{QStringLiteral("保存|sco files (*.sco)")};
}

// Loads through the page's button. Without boxes, a message box makes the result false. With
// boxes, the texts are handed over, an empty list included, and the caller judges them. As with
// save(), true does not say that the file's content was accepted.
bool TestScope::load(const QString &file, QStringList *boxes)
{
    // A box must not hang the test: it is answered, and unless the caller
    // takes the boxes, one is a failure.
    ModalAnswerer unexpected;
    auto *loadButton = m_fixture->find<QPushButton>(QStringLiteral("scope_load"));
    m_fixture->reveal(loadButton);
    auto *dialog = m_fixture->window()->findChild<QFileDialog *>(QStringLiteral("m_scoDialog"));
    FileDialogAnswerer answerer(file);
    QTest::mouseClick(loadButton, Qt::LeftButton);
    // The click can return with the dialog still open, so both conditions are needed: the dialog
    // was seen by the answerer, and it has closed again.
    if (!QTest::qWaitFor([&] { return !answerer.dialogs().isEmpty() && !dialog->isVisible(); }, WaitMs)) {
        qWarning() << "load dialogs" << answerer.dialogs() << dialog->isVisible();
        return false;
    }
    if (boxes)
        *boxes = unexpected.boxes();
    else if (!unexpected.boxes().isEmpty())
        qWarning() << "boxes" << unexpected.boxes();
    if (!boxes && !unexpected.boxes().isEmpty())
        return false;
    // An entry is the dialog's title and its name filter with a bar between them; the title is
    // left unchecked here.
    return answerer.dialogs().first().endsWith(QStringLiteral("|sco files (*.sco)"));
}

void TestScope::plotsAsBuilt_data()
{
    QTest::addColumn<QString>("plot");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("speed") << "scope" << 0.0 << 6000.0;
    QTest::newRow("injection times") << "scope_2" << 0.0 << 25.0;
    QTest::newRow("pressures") << "scope_3" << 0.0 << 2.5;
    QTest::newRow("temperatures") << "scope_4" << 0.0 << 100.0;
    // The one value range that reaches below zero.
    QTest::newRow("voltages and trims") << "scope_5" << -25.0 << 25.0;
}

// Has to run before anything is recorded or loaded: it expects empty graphs and the time axis
// still at -10 to 0, which a recording or a load moves.
void TestScope::plotsAsBuilt()
{
    QFETCH(QString, plot);
    QFETCH(double, lower);
    QFETCH(double, upper);
    // The fetched name hides the method of the same name, hence this->.
    const QCustomPlot *scope = this->plot(plot.toLatin1().constData());
    QVERIFY(scope);
    // One graph more than there are channel buttons; tests that look for stray points walk all 28.
    QCOMPARE(scope->graphCount(), 28);
    QCOMPARE(scope->yAxis->range().lower, lower);
    QCOMPARE(scope->yAxis->range().upper, upper);
    QCOMPARE(scope->xAxis->range().lower, -10.0);
    QCOMPARE(scope->xAxis->range().upper, 0.0);
    QVERIFY(!scope->legend->visible());
    QCOMPARE(scope->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
    // The cast gives null for another kind of ticker, so the check below also proves the type.
    const auto ticker = scope->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QVERIFY(ticker);
    QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("ss"));
    // The background looks flat, as both stops have the same grey, but it must still be a gradient
    // brush: for a plain colour gradient() returns null.
    const QGradient *gradient = scope->axisRect()->backgroundBrush().gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->stops(), (QGradientStops{{0.0, QColor(244, 244, 244)}, {1.0, QColor(244, 244, 244)}}));
    for (int i = 0; i < scope->graphCount(); ++i) {
        const QCPGraph *graph = scope->graph(i);
        QCOMPARE(graph->dataCount(), 0);
        QCOMPARE(graph->pen().widthF(), 2.0);
        QCOMPARE(graph->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssCircle);
        QCOMPARE(graph->scatterStyle().size(), 1.0);
        QCOMPARE(graph->scatterStyle().brush().color(), graph->pen().color());
        // The same channel has the same colour in every plot.
        QCOMPARE(graph->pen().color(), this->plot("scope")->graph(i)->pen().color());
    }
    // The loop compares the plots only with one another, so a few colours are pinned to fixed
    // values here. Otherwise a change made to all the plots alike would go unnoticed.
    QCOMPARE(scope->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(scope->graph(25)->pen().color(), QColor(QStringLiteral("#FF1493")));
    QCOMPARE(scope->graph(26)->pen().color(), QColor(QStringLiteral("#DC143C")));
    QCOMPARE(scope->graph(9)->pen().color(), QColor(0, 0, 240));
    QCOMPARE(scope->graph(24)->pen().color(), QColor(100, 0, 0));
}

void TestScope::buttonsShowTheirTraceColour()
{
    // Each button draws its text and its close box in the colour of the trace
    // it turns on: the trace that then receives the tick's point.
    const QList<mQToolButton *> buttons = channelButtons();
    // channelButtons() leaves out what it cannot find; without this check a renamed button would
    // simply drop out of the test.
    QCOMPARE(buttons.size(), 27);
    for (mQToolButton *channel : buttons) {
        const QString name = channel->objectName();
        m_fixture->reveal(channel);
        QTest::mouseClick(channel, Qt::LeftButton);
        QVERIFY2(channel->state(), qPrintable(name));
        const QColor shown = channel->palette().color(QPalette::Active, QPalette::ButtonText);
        // The disabled state carries the trace's colour too, so a chosen button does not lose it
        // when it is disabled.
        QCOMPARE(channel->palette().color(QPalette::Disabled, QPalette::ButtonText), shown);
        const QList<QToolButton *> boxes = channel->parentWidget()->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        // The close box has no name to find it by. It is recognised among the button's siblings by
        // its text, by being visible, and by its place 20 pixels to the left of the button.
        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](QToolButton *b) {
            return b->text() == QStringLiteral("\u00D7") && b->isVisible() && b->pos() == channel->pos() - QPoint(20, 0);
        });
        QVERIFY2(box != boxes.end(), qPrintable(name));
        QCOMPARE((*box)->palette().color(QPalette::Active, QPalette::ButtonText), shown);

        // Point counts of all 5 * 28 = 140 graphs, so that a point landing in the wrong plot or
        // the wrong channel shows up as well.
        QMap<const QCPGraph *, int> before;
        for (const char *plotName : PlotNames) {
            for (int i = 0; i < 28; ++i)
                before.insert(plot(plotName)->graph(i), plot(plotName)->graph(i)->dataCount());
        }
        QVERIFY(record(1) >= 1);
        QList<const QCPGraph *> grown;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key()->dataCount() != it.value())
                grown << it.key();
        }
        // Cylinders beyond the ECU's four are chosen but not sampled.
        const bool beyondCount = QRegularExpression(QStringLiteral("ENBtn[5-8]$")).match(name).hasMatch();
        QVERIFY2(grown.size() == (beyondCount ? 0 : 1), qPrintable(name));
        if (!beyondCount)
            QCOMPARE(grown.first()->pen().color(), shown);

        // The channel is turned off through its close box this time, which must reset the button
        // just as a click on it does: not chosen, black text, no box.
        QTest::mouseClick(*box, Qt::LeftButton);
        QVERIFY2(!channel->state(), qPrintable(name));
        QCOMPARE(channel->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(!(*box)->isVisible());
    }
}

// Chooses channels across four plots and reads the order back from the names in a saved file.
// Coolant is clicked before GasTemp, so it must come first although its graph index is higher (5
// against 4).
void TestScope::selectionOrder()
{
    QVERIFY(click(Coolant));
    QVERIFY(click(Speed));
    QVERIFY(click(GasTemp));
    QVERIFY(click(Petrol1));
    QVERIFY(click(MapPressure));
    // Other buttons on and off again leave the chosen ones where they are.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(click(Petrol5));
        QVERIFY(click(Petrol5));
        // Speed is the only chosen channel of its plot, so turning it off and on cannot change its
        // place; it must still be written once.
        QVERIFY(click(Speed));
        QVERIFY(click(Speed));
    }
    const QString file = path(QStringLiteral("order.sco"));
    QVERIFY(save(file));
    QList<QByteArray> names;
    // The file ends with a line feed, so the split yields an empty last piece, which is the "" at
    // the end of the expected list.
    for (const QByteArray &line : fileBytes(file).split('\n'))
        names << line.left(line.indexOf(':'));
    // Plot by plot in the file's order, each plot's channels in the order they were turned on.
    QCOMPARE(names, (QList<QByteArray>{"Eng_EngCircleAver_Speed", "Map_Pressure", "Coolant_Temp", "Gas_Temp",
                                       "Inj_Oil_Time_New1", ""}));
}

void TestScope::tickSamplesEachChosenChannelOnce()
{
    QVERIFY(m_fixture->setEcuValues({{"Eng_EngCircleAver_Speed", 2500}, {"Coolant_Temp", 85}}));
    QVERIFY(click(Speed));
    QVERIFY(click(Coolant));
    // Off and on again before recording: a channel entered twice by this would get two points per
    // tick and fail the counts below.
    QVERIFY(click(Speed));
    QVERIFY(click(Speed));
    const int speedBefore = graph(Speed)->dataCount();
    const int coolantBefore = graph(Coolant)->dataCount();
    // scope_5 has no chosen channel in this test, so its time axis must stay put while the others
    // follow the clock.
    const QCPRange idleAxis = plot("scope_5")->xAxis->range();
    // The speed of 2500 lies inside the range the axis already has, so the ticks must not change
    // it.
    const QCPRange speedAxis = plot("scope")->yAxis->range();

    const double started = nowSeconds();
    const int first = record(3);
    const double stopped = nowSeconds();
    QVERIFY(first >= 3);
    QCOMPARE(graph(Speed)->dataCount(), speedBefore + first);
    QCOMPARE(graph(Coolant)->dataCount(), coolantBefore + first);
    for (int i = speedBefore; i < graph(Speed)->dataCount(); ++i)
        QCOMPARE(graph(Speed)->data()->at(i)->value, 2500.0);
    // The time axis spans the 10 seconds up to the last tick, taken from the clock.
    for (const char *name : {"scope", "scope_4"}) {
        const QCPRange axis = plot(name)->xAxis->range();
        QVERIFY2(axis.upper >= started && axis.upper <= stopped, name);
        QCOMPARE(axis.size(), 10.0);
    }
    // The axis ends exactly at the key of the newest point, so both come from one clock reading.
    QCOMPARE(plot("scope")->xAxis->range().upper, (graph(Speed)->data()->constEnd() - 1)->key);
    QCOMPARE(plot("scope_5")->xAxis->range(), idleAxis);
    QCOMPARE(plot("scope")->yAxis->range(), speedAxis);

    // A new start goes on with the same traces, and the histories hold every sample.
    const int second = record(2);
    QVERIFY(second >= 2);
    QCOMPARE(graph(Speed)->dataCount(), speedBefore + first + second);
    const QString file = path(QStringLiteral("ticks.sco"));
    QVERIFY(save(file));
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    // Two chosen channels give two lines, plus the empty piece after the last line feed.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith("Eng_EngCircleAver_Speed:"));
    // endsWith, because the line may begin with samples from earlier tests. With the smallest
    // counts, 3 and 2, it must end in five times "2500 ", which shows that the second start did
    // not clear the first recording.
    QVERIFY(lines.at(0).endsWith(QByteArray("2500 ").repeated(first + second)));
    QVERIFY(lines.at(1).endsWith(QByteArray("85 ").repeated(first + second)));

    // A channel turned off keeps what it took and takes no more.
    QVERIFY(click(Coolant));
    const int coolantKept = graph(Coolant)->dataCount();
    QVERIFY(record(1) >= 1);
    QCOMPARE(graph(Coolant)->dataCount(), coolantKept);
}

void TestScope::valueAxisOnlyGrows()
{
    QVERIFY(m_fixture->setEcuValues({{"Eng_EngCircleAver_Speed", 7300}}));
    QVERIFY(click(Speed));
    QVERIFY(record(1) >= 1);
    QCPAxis *axis = plot("scope")->yAxis;
    // 7300 is above the 6000 the axis was built with. The axis grows to the sample itself, with no
    // margin on top; this relies on no earlier test having recorded a higher speed.
    QCOMPARE(axis->range().upper, 7300.0);
    QCOMPARE(axis->range().lower, 0.0);

    // A lower speed leaves the axis as wide as it was.
    QVERIFY(m_fixture->setEcuValues({{"Eng_EngCircleAver_Speed", 900}}));
    QVERIFY(record(1) >= 1);
    QCOMPARE(axis->range().upper, 7300.0);

    // Zoomed in with the wheel, the next tick covers every point again.
    QCustomPlot *scope = plot("scope");
    m_fixture->reveal(scope);
    const QPointF centre = scope->axisRect()->rect().center();
    for (int i = 0; i < 3; ++i) {
        // An angle delta of 120 is one notch of an ordinary wheel, here turned forward to zoom in;
        // three of them are sent.
        QWheelEvent wheel(centre, scope->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scope, &wheel);
    }
    const QCPRange zoomed = axis->range();
    // Makes sure that the wheel did zoom, as the checks after the next tick would otherwise prove
    // nothing.
    QVERIFY(zoomed.size() < 7300.0);
    QVERIFY(record(1) >= 1);
    bool found = false;
    const QCPRange points = graph(Speed)->getValueRange(found);
    QVERIFY(found);
    // The lower end moves down only as far as a point requires. If the zoom left it at 1000 and
    // the lowest point is 900, it becomes 900; if it is already below the points, it stays.
    QCOMPARE(axis->range().lower, qMin(zoomed.lower, points.lower));
    QCOMPARE(axis->range().upper, 7300.0);
}

// Relies on cleanup() having turned off the channels. The timer still ticks, but with nothing
// chosen no graph may gain a point and neither axis of a plot may move.
void TestScope::noChannelNoSample()
{
    int points = 0;
    QList<QCPRange> axes;
    for (const char *name : PlotNames) {
        for (int i = 0; i < 28; ++i)
            points += plot(name)->graph(i)->dataCount();
        axes << plot(name)->xAxis->range() << plot(name)->yAxis->range();
    }
    QVERIFY(record(2) >= 2);
    int after = 0;
    QList<QCPRange> axesAfter;
    for (const char *name : PlotNames) {
        for (int i = 0; i < 28; ++i)
            after += plot(name)->graph(i)->dataCount();
        axesAfter << plot(name)->xAxis->range() << plot(name)->yAxis->range();
    }
    QCOMPARE(after, points);
    QCOMPARE(axesAfter, axes);
}

// Choosing a cylinder beyond the count is allowed; the tick leaves it out. Its plot is still
// treated as one in use, so the time axis moves on.
void TestScope::cylinderBeyondCountNotSampled()
{
    // Chosen while the ECU had more cylinders, then the count went back to 4.
    QVERIFY(click(Petrol5));
    const int before = graph(Petrol5)->dataCount();
    const double started = nowSeconds();
    QVERIFY(record(2) >= 2);
    QCOMPARE(graph(Petrol5)->dataCount(), before);
    // Its plot still follows the clock.
    QVERIFY(plot("scope_2")->xAxis->range().upper >= started);

    // Petrol1 shares the plot with Petrol5, which is still chosen: the skipped channel must not
    // keep the valid one after it from being sampled.
    QVERIFY(click(Petrol1));
    const int petrol1 = graph(Petrol1)->dataCount();
    const int ticks = record(1);
    QCOMPARE(graph(Petrol1)->dataCount(), petrol1 + ticks);
    QCOMPARE(graph(Petrol5)->dataCount(), before);
}

void TestScope::workedExampleRoundTrip()
{
    // Every sample is followed by a space, the last one too. The file saved at the end is compared
    // byte for byte, so these spaces matter.
    const QByteArray example("Eng_EngCircleAver_Speed:850 852 849 \nMap_Pressure:0.35 0.36 0.34 \n");
    const QString source = path(QStringLiteral("example.sco"));
    QVERIFY(writeFileBytes(source, example));
    QVERIFY(click(Speed));
    QVERIFY(click(MapPressure));
    // Graph counts before the load: a load adds to the drawn points, while the history that gets
    // saved starts afresh for a chosen channel.
    const int speedBefore = graph(Speed)->dataCount();
    const int mapBefore = graph(MapPressure)->dataCount();
    QVERIFY(load(source));

    for (const auto &[channel, values] : {std::pair<Channel, QVector<double>>{Speed, {850, 852, 849}},
                                          {MapPressure, {0.35, 0.36, 0.34}}}) {
        const QCPGraph *trace = graph(channel);
        const int before = channel.graph == Speed.graph ? speedBefore : mapBefore;
        QCOMPARE(trace->dataCount(), before + 3);
        QVector<double> keys;
        QVector<double> shown;
        for (auto it = trace->data()->constBegin(); it != trace->data()->constEnd(); ++it) {
            // Separates the loaded points from recorded ones. Loaded samples are laid out from 0
            // in steps of half a second, so three of them get 0, 0.5 and 1.0, whereas recorded
            // points have seconds since the epoch as keys, far above 100.
            if (it->key < 100) {
                keys << it->key;
                shown << it->value;
            }
        }
        QCOMPARE(keys, (QVector<double>{0, 0.5, 1.0}));
        QCOMPARE(shown, values);
    }
    // A load sets the time axis of all five plots, also of those that have no channel in the file.
    for (const char *name : PlotNames) {
        QCOMPARE(plot(name)->xAxis->range().lower, -5.0);
        QCOMPARE(plot(name)->xAxis->range().upper, 5.0);
    }
    // Saved again with the same channels chosen, the file is what was loaded.
    const QString copy = path(QStringLiteral("example-copy.sco"));
    QVERIFY(save(copy));
    // Speed and MapPressure had samples from earlier tests. That the copy equals the example shows
    // that the load emptied the histories of the chosen channels first.
    QCOMPARE(fileBytes(copy), example);
}

void TestScope::loadAppendsAndEmptiesSelected()
{
    // Gas temperature has a history of its own from an earlier load; it is not chosen now.
    const QString first = path(QStringLiteral("gas-temp.sco"));
    QVERIFY(writeFileBytes(first, "Gas_Temp:30 31 \n"));
    // Chosen during this first load so that its older history is dropped and it holds just 30 and
    // 31 afterwards.
    QVERIFY(click(GasTemp));
    QVERIFY(load(first));
    QVERIFY(click(GasTemp));
    QVERIFY(!button(GasTemp)->state());

    QVERIFY(m_fixture->setEcuValues({{"Coolant_Temp", 70}}));
    QVERIFY(click(Coolant));
    // Gives Coolant a sample, so that its empty line in the saved file proves that the load
    // removed something.
    QVERIFY(record(1) >= 1);
    const int gasTempPoints = graph(GasTemp)->dataCount();
    // A Windows line end, a sample that is no number, a name that is no channel.
    const QString second = path(QStringLiteral("mixed.sco"));
    QVERIFY(writeFileBytes(second, "Gas_Temp:32 nan \r\nNot_A_Channel:5 \r\nGas_Pressure:1.5 \r\n"));
    QVERIFY(load(second));
    // Both samples of the line count: 32, and "nan", which is taken as 0. The carriage return adds
    // no third one.
    QCOMPARE(graph(GasTemp)->dataCount(), gasTempPoints + 2);
    QCOMPARE(plot("scope_3")->graph(3)->dataCount(), 0);

    const QString saved = path(QStringLiteral("after-mixed.sco"));
    // Turned on after Coolant, so it is the second line of the file.
    QVERIFY(click(GasTemp));
    QVERIFY(save(saved));
    // The chosen channel the file did not list is empty; the other one kept its
    // history and got the file's samples after it.
    QCOMPARE(fileBytes(saved), QByteArray("Coolant_Temp:\nGas_Temp:30 31 32 0 \n"));
}

void TestScope::failedLoadLosesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // after the file's name in the box
    const QString noLine = QStringLiteral("文件中没有“变量名:采样值”形式的记录行。");
    QTest::newRow("missing file") << "missing.sco" << QByteArray() << "No such file or directory";
    QTest::newRow("not a recording") << "other.set" << QByteArray("U0FNUExFU0VU\n") << noLine;
    QTest::newRow("512 zero bytes") << "zeros.sco" << QByteArray(512, '\0') << noLine;
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end: 1 + 24 for the name and colon + 8 for the samples + 1 line feed = 34.
    QTest::newRow("recording after a zero byte") << "after-zero.sco"
                                                 << QByteArray("\0Eng_EngCircleAver_Speed:850 852 \n", 34) << noLine;
}

// A load that succeeds empties the chosen channels, so Speed is chosen here on purpose. Its
// history, saved before and after the refused load, must be the same byte for byte, and its trace
// and time axis must not move.
void TestScope::failedLoadLosesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // Empty content stands for the missing file: nothing is written, and the load is given a path
    // that does not exist.
    if (!content.isEmpty())
        QVERIFY(writeFileBytes(path(name), content));

    QVERIFY(m_fixture->setEcuValues({{"Eng_EngCircleAver_Speed", 1234}}));
    QVERIFY(click(Speed));
    QVERIFY(record(2) >= 2);
    const QString before = path(QStringLiteral("before-%1.sco").arg(QTest::currentDataTag()));
    QVERIFY(save(before));
    const int points = graph(Speed)->dataCount();
    const QCPRange axis = plot("scope")->xAxis->range();

    QStringList boxes;
    QVERIFY(load(path(name), &boxes));
    QCOMPARE(boxes, QStringList{QStringLiteral("警告|示波器记录没有加载：%1\n%2").arg(path(name), reason)});
    QCOMPARE(graph(Speed)->dataCount(), points);
    QCOMPARE(plot("scope")->xAxis->range(), axis);
    const QString after = path(QStringLiteral("after-%1.sco").arg(QTest::currentDataTag()));
    QVERIFY(save(after));
    QCOMPARE(fileBytes(after), fileBytes(before));
}

// A name typed without an extension is saved with .sco, which the load dialog shows.
void TestScope::saveAddsTheExtension()
{
    // A folder of its own, so that the listings below hold nothing but this one file.
    const QString folder = path(QStringLiteral("typed"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(save(folder + QStringLiteral("/drive to work")));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("drive to work.sco")});

    auto *loadButton = m_fixture->find<QPushButton>(QStringLiteral("scope_load"));
    auto *load = m_fixture->window()->findChild<QFileDialog *>(QStringLiteral("m_scoDialog"));
    QTest::mouseClick(loadButton, Qt::LeftButton);
    // A failed check returns from the test at once; the guard closes the dialog on that way out
    // too, so it does not stay open over the following tests.
    const auto closeLoad = qScopeGuard([load] { load->reject(); });
    QVERIFY(QTest::qWaitForWindowExposed(load));
    load->setDirectory(folder);
    // Retried because the dialog fills its list in the background after the folder is set.
    QTRY_COMPARE_WITH_TIMEOUT(FileDialogAnswerer::listedNames(load), QStringList{QStringLiteral("drive to work.sco")},
                              WaitMs);
}

void TestScope::failedSaveWarns()
{
    QVERIFY(click(Speed));
    ModalAnswerer answerer;
    // A folder where no file can be made, even by root.
    const QString target = QStringLiteral("/proc/gavro-scope-rec.sco");
    // True although nothing can be written: save() vouches for the dialog alone, and the failure
    // shows in the box.
    QVERIFY(save(target));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, WaitMs);
    QCOMPARE(answerer.boxes().first(), QStringLiteral("警告|示波器记录没有保存：%1\nNo such file or directory").arg(target));
    QVERIFY(!QFile::exists(target));
}

void TestScope::fullDiskSaveKeepsOldFile()
{
    // About 12 KB of recording, more than the disk takes below.
    QByteArray recording = "Eng_EngCircleAver_Speed:";
    // 24 bytes of name and colon, 2000 * 6 of samples and a line feed make 12025 bytes, well above
    // the limit of 4096.
    for (int i = 0; i < 2000; ++i)
        recording += "850.5 ";
    recording += '\n';
    QVERIFY(writeFileBytes(path(QStringLiteral("long.sco")), recording));
    // Chosen before the load, so that Speed's earlier history is emptied and a later save gives
    // exactly this recording.
    QVERIFY(click(Speed));
    QVERIFY(load(path(QStringLiteral("long.sco"))));

    const QString target = path(QStringLiteral("kept.sco"));
    const QByteArray old = "Eng_EngCircleAver_Speed:850 \n";
    QVERIFY(writeFileBytes(target, old));
    // Each save first asks whether to replace the file, as the fitter sees it.
    ModalAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes});
    {
        // A full disk, as a file-size limit below the recording's size.
        const FileSizeLimit fullDisk(4096);
        // Without a limit in force the save would succeed and the test would not exercise the
        // failure.
        QVERIFY(fullDisk.isActive());
        QVERIFY(save(target));
    }
    // The first box is the question whether to replace the file, the second the warning. The limit
    // has ended with the block above, so it does not affect what follows.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 2, WaitMs);
    QCOMPARE(answerer.boxes().at(1), QStringLiteral("警告|示波器记录没有保存：%1\nFile too large").arg(target));
    QCOMPARE(fileBytes(target), old);
    // The pattern and the Hidden flag would also catch a partly written file left beside the
    // target under a name that starts with kept.sco.
    QCOMPARE(QDir(m_fixture->folderPath()).entryList({QStringLiteral("kept.sco*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kept.sco")});

    // With room on the disk the same save goes through.
    QVERIFY(save(target));
    QCOMPARE(fileBytes(target), recording);
    // The third box is the replace question of this save; a fourth would mean a warning.
    QCOMPARE(answerer.boxes().size(), 3);
}

QTEST_MAIN(TestScope)
#include "tst_scope.moc"
