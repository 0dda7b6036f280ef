// The five correction curves: refresh from the ECU, typed entries, dragged points,
// switches, factory resets and the working pressure, against the simulated ECU.
// Mouse events go through the window, as the window system delivers them.
#define QTEST_QPA_MOUSE_HANDLING

#include "chartview.h"
#include "circlewidget.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "ecuvariables.h"
#include "eventwait.h"
#include "paramsetcodec.h"
#include "processdisplay.h"
#include "runstatetestutil.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <algorithm>

using namespace QtCharts;

// (variable, or variable[element] for an array; raw value as the ECU holds it, signed where the table says so).
using Writes = QList<QPair<QString, qint64>>;
using Raws = QList<int>;
using Points = QList<QPointF>;

namespace {

// One row of the test matrix. The widgets are held by object name and the ECU variables by name,
// so one test body can run against any of the five curves by index.
struct Curve
{
    // The table shows breakpoints in row 0 and corrections in row 1, twelve columns each.
    const char *table;
    // The two pulse curves name the same axis variable, so starting or editing one also changes
    // the breakpoints of the other.
    const char *axis;
    const char *values;
    // Also serves as the row tag in switches_data(), so it has to differ from curve to curve.
    const char *enable;
    const char *off;
    const char *on;
    const char *reset;
    // Bytes per breakpoint in the ECU. Element k of the axis starts at byte k * axisWidth, so
    // breakpoint 3 of a pulse axis sits at offset 6. The correction values take one byte each on
    // all five curves.
    int axisWidth;
    // A curve the refresh and the other tests start from.
    Raws axisStart;
    // Raw values, not shown ones: -78 shows as 100 on the ratio curve, 10 as 1.0 ms on the pulse
    // correction, and 100 as 0 on the other three.
    Raws valueStart;
};

// Twelve raw breakpoints in equal steps: steps(500, 500) runs from 500 to 6000, steps(-40, 10)
// from -40 to 70. The step must be positive, as the window refuses typed breakpoints that are out
// of order.
Raws steps(int first, int step)
{
    Raws raws;
    for (int k = 0; k < 12; ++k)
        raws.append(first + k * step);
    return raws;
}

// A flat curve, so a single changed point stands out against its eleven neighbours.
Raws same(int raw)
{
    return Raws() << raw << raw << raw << raw << raw << raw << raw << raw << raw << raw << raw << raw;
}

// The position in this list is the curve number in the data rows. Tests also hard-code some
// positions: 0 and 1 are the pair with the shared axis, 2 is the pressure curve. Reordering the
// entries would silently point those tests at other curves.
const QList<Curve> &curves()
{
    // Built once and kept for the whole run, so the references that tests take with curves().at()
    // stay valid.
    static const QList<Curve> list = {
        {"m_SpeedCrec_Tab", "Inj_Time_Gain_x", "Inj_Time_RatioGain_Values", "Inj_Time_RatioCorrect_EN_C",
         "m_SpeedCrecClose_Btn", "m_SpeedCrecManul_Btn", "m_SpeedCrecRst_Btn", 2, steps(500, 500), same(-78)},
        {"m_PulseCrec_Tab", "Inj_Time_Gain_x", "Inj_Time_Gain_Values", "Inj_Time_Correct_EN_C",
         "m_PulseCrecClose_Btn", "m_PulseCrecManul_Btn", "m_PulseCrecRst_Btn", 2, steps(500, 500), same(10)},
        {"m_Pressure_Tab", "Press_Gain_x", "Press_Gain_Values", "GasDiff_Correct_En_C", "m_PressureCrecClose_Btn",
         "m_PressureCrecManul_Btn", "m_PressureRstClose_Btn", 1, steps(80, 10), same(100)},
        {"m_TempCrec_Tab", "GasTemp_Gain_x", "GasTemp_Gain_Values", "Gas_Temp_Correct_EN_C", "m_TempCrecClose_Btn",
         "m_TempCrecManul_Btn", "m_TempCrecRst_Btn", 1, steps(-40, 10), same(100)},
        {"m_TempCrec_Tab_2", "CoolantTemp_Gain_x", "CoolantTemp_Gain_Values", "Coolant_Temp_Correct_EN_C",
         "m_Coolant_TempCrecClose_Btn", "m_Coolant_TempCrecManul_Btn", "m_TempCrecRst_Btn_2", 1, steps(-40, 10),
         same(100)},
    };
    return list;
}

// The chart may carry series of other types, so the first scatter series is picked out by cast.
// The result is null when the chart has none.
QScatterSeries *scatterOf(const ChartView *view)
{
    for (QAbstractSeries *series : view->chart()->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(series))
            return scatter;
    }
    return nullptr;
}

Points chartPoints(const ChartView *view)
{
    const QScatterSeries *scatter = scatterOf(view);
    // Without a scatter series the list is empty. Callers that index into it rely on the chart
    // having been filled by a refresh first.
    return scatter ? scatter->points() : Points();
}

// Viewport pixel of a chart value.
QPoint pixelOf(const ChartView *view, const QPointF &value)
{
    // Goes from chart value to chart item, to scene, to viewport. The result is a whole pixel, so
    // a value read back from a mouse event there can be off by a fraction of a pixel.
    const QPointF position = view->chart()->mapToPosition(value, scatterOf(view));
    return view->mapFromScene(view->chart()->mapToScene(position));
}

// Absolute tolerance, so it also works around 0. It only absorbs floating-point noise: the finest
// step shown in the tables is far larger than 1e-9.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

// Each cell of the row needs an item, since the text is read through the item pointer without a
// check.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts.append(table->item(row, column)->text());
    return texts;
}

// The bytes a factory set holds for a variable, as its loader writes them.
QByteArray factoryBytes(const QString &file, const QString &variable, int byteCount)
{
    QFile in(file);
    QByteArray text;
    QString error;
    // An unreadable file or a set that does not decode gives an empty array, the same result as a
    // missing variable. The caller tells success by comparing the size with the one it asked for.
    if (!in.open(QIODevice::ReadOnly) || !ParamSetCodec::decode(in.readAll(), &text, &error))
        return QByteArray();
    QStringList bad;
    for (const ParamLine &line : ParamSetCodec::parseText(text, &bad)) {
        if (line.name != variable)
            continue;
        QByteArray bytes;
        // The variable is split into pieces by its size, and the values on the line belong to
        // those pieces in order.
        const QVector<ParamPiece> pieces = ParamSetCodec::pieces(byteCount);
        // Stops at the shorter of the two lists, so a line with too few values yields a short
        // array, which the caller's size check catches.
        for (int i = 0; i < pieces.size() && i < line.values.size(); ++i) {
            // Highest byte first, the order in which writesLogged() also reads them: a two-byte
            // piece of 1400 (0x0578) becomes 0x05, 0x78. The cast to unsigned keeps the bit
            // pattern of a negative value through the shift.
            for (int b = pieces.at(i).bytes - 1; b >= 0; --b)
                bytes.append(char(quint32(line.values.at(i)) >> (8 * b)));
        }
        // The first line with the name decides; later lines of the same name are not looked at.
        return bytes;
    }
    return QByteArray();
}

} // namespace

// All tests share one window and one simulated ECU, built in initTestCase(). What a test leaves in
// the ECU or the widgets is still there for the next one, so each test sets up the state it
// depends on, mostly through startFrom(), and then checks the texts, the chart points and the
// logged memory writes.
class TestCorrectionCurves : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refreshShowsTheEcu_data();
    void refreshShowsTheEcu();
    void typedEntries_data();
    void typedEntries();
    void sharedAxisShowsInBothCurves();
    void draggedPoints_data();
    void draggedPoints();
    void mouseDragWritesTheValue();
    void arrowKeysStepTheSelectedPoint_data();
    void arrowKeysStepTheSelectedPoint();
    void switches_data();
    void switches();
    void resetsToTheChosenFactorySet_data();
    void resetsToTheChosenFactorySet();
    void workingPressureRebasesTheAxis_data();
    void workingPressureRebasesTheAxis();
    void fieldsBesideTheCurves_data();
    void fieldsBesideTheCurves();
    void windowReleaseHidesEverySelection();

private:
    // Reads the log as it stands, without waiting; writes still queued are missing from it. Use
    // writesSettled() unless the link has just been settled.
    Writes writesLogged() const;
    // Lets the link settle first, so a comparison with an empty list really proves that nothing
    // was written.
    Writes writesSettled();
    QTableWidget *table(int curve) const;
    ChartView *chart(int curve) const;
    // Sets the curve in the ECU, lets the mirror take it and refreshes the page.
    void startFrom(int curve, const Raws &axis, const Raws &values);
    // Calls the window's own refresh, which fills tables, charts, switches and the working
    // pressure from the mirror, not from the ECU directly.
    void refresh();
    void typeIntoCell(QTableWidget *table, int row, int column, const QString &text);

    // The chart of the curve shown and laid out, for real mouse and key events.
    ChartView *shownChart(int curve);

    // Keeps the window and the simulator alive. The two raw pointers below are taken from it and
    // must not be used once cleanupTestCase() has reset it.
    std::unique_ptr<WindowFixture> m_fixture;
    MainGUI *m_window = nullptr;
    EcuSimulator *m_sim = nullptr;
    // Used to turn the address of a logged write back into a variable name, and to know whether
    // its value is signed.
    EcuVariables m_table;
};

// The order matters: the log category goes on before the window can write to it, the window is
// shown before the link comes up, and focus is claimed last, when nothing else on the screen takes
// it.
void TestCorrectionCurves::initTestCase()
{
    // The entries asserted here are the window's lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.window")});
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_window = &m_fixture->build();
    m_sim = m_fixture->simulator();
    QVERIFY(m_fixture->show());
    QVERIFY(reachOnline(*m_window->ccp(), *m_sim));
    // Typing needs the keyboard focus, which the connection's loading window took while it was up.
    const auto loadingWindowUp = [this] {
        // Looked up again on each poll, as the connection may create or delete these windows while
        // the test waits.
        const auto windows = m_window->findChildren<processDisplay *>();
        return std::any_of(windows.cbegin(), windows.cend(), [](const processDisplay *w) { return w->isVisible(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!loadingWindowUp(), 20000);
    // Activating earlier would be undone by the loading window. Without an active window, no cell
    // editor or spin box would get the focus that the later tests wait for.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestCorrectionCurves::cleanupTestCase()
{
    m_fixture.reset();
}

void TestCorrectionCurves::init()
{
    // Settle first, then clear. In the other order a write still queued by the previous test would
    // arrive after the clearing and be counted against this one.
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
}

QTableWidget *TestCorrectionCurves::table(int curve) const
{
    return m_fixture->find<QTableWidget>(QLatin1String(curves().at(curve).table));
}

// The chart on the same page as the curve's table.
ChartView *TestCorrectionCurves::chart(int curve) const
{
    // Climbs from the table until the parent is tabWidget_2 or there is no parent left, then
    // searches downwards. The climb is needed because table and chart are not parent and child of
    // each other.
    QWidget *page = table(curve);
    while (page->parentWidget() && page->parentWidget()->objectName() != QLatin1String("tabWidget_2"))
        page = page->parentWidget();
    return page->findChild<ChartView *>();
}

// Translates each logged write into a name and a number. Order and repeats are kept, so comparing
// with an expected list also checks the sequence of the writes and that none was sent twice.
Writes TestCorrectionCurves::writesLogged() const
{
    Writes writes;
    for (const MemoryWriteRecord &record : m_sim->memoryWrites()) {
        // The address stands in as the name when no variable covers it, so a stray write shows up
        // readably in the failed comparison instead of being dropped.
        QString name = QStringLiteral("0x%1").arg(record.address, 0, 16);
        bool isSigned = false;
        for (auto it = m_table.varTable().cbegin(); it != m_table.varTable().cend(); ++it) {
            // A variable covers the half-open range from its start address to start plus size, so
            // the first byte after it already belongs to something else.
            const quint32 start = quint32(it->addr);
            if (record.address < start || record.address >= start + quint32(it->byte))
                continue;
            // A write as long as the variable gets the plain name; a shorter one gets an index
            // counted in units of its own length. Two bytes at offset 2 of Inj_Time_Gain_x give 2
            // / 2, so Inj_Time_Gain_x[1]. The index is therefore the element number only when one
            // element is written at a time.
            name = it->byte == record.bytes.size()
                       ? it.key()
                       : QStringLiteral("%1[%2]").arg(it.key()).arg((record.address - start) / record.bytes.size());
            isSigned = it->isSigned;
        }
        // Joined highest byte first, in 64 bits so that an unsigned four-byte value still fits:
        // 0x05, 0x78 give 5 * 256 + 120 = 1400.
        qint64 raw = 0;
        for (char byte : record.bytes)
            raw = raw << 8 | quint8(byte);
        // The weight of the sign bit, 128 for one byte. A signed 0xB2 is read as 178, which is at
        // least 128, so 2 * 128 is taken off and -78 remains.
        const qint64 top = qint64(1) << (8 * record.bytes.size() - 1);
        if (isSigned && raw >= top)
            raw -= 2 * top;
        writes.append({name, raw});
    }
    return writes;
}

// Everything the tool queued so far has reached the ECU.
Writes TestCorrectionCurves::writesSettled()
{
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns a list. The comparison in the caller then decides on what did arrive.
    if (!m_fixture->settleLink())
        qWarning("the link did not settle");
    return writesLogged();
}

void TestCorrectionCurves::refresh()
{
    // Invoked by name, so the slot need not be public. Window and test live in the same thread, so
    // the refresh has finished when this returns.
    QVERIFY(QMetaObject::invokeMethod(m_window, "refreshCorrectionTables"));
}

// Prepares a curve in a fixed order: ECU memory, mirror, page, log. A failed check in here ends
// only this helper; the calling test is marked as failed but carries on.
void TestCorrectionCurves::startFrom(int curve, const Raws &axis, const Raws &values)
{
    const Curve &c = curves().at(curve);
    for (int k = 0; k < 12; ++k) {
        // Offsets count in bytes, hence the factor axisWidth. The cast turns a negative raw value
        // into its two's complement: -78 becomes 0xFFFFFFB2, and its lowest byte 0xB2 is -78 as a
        // signed byte.
        QVERIFY(m_sim->setVariable(QLatin1String(c.axis), k * c.axisWidth, c.axisWidth, quint32(axis.at(k))));
        QVERIFY(m_sim->setVariable(QLatin1String(c.values), k, 1, quint32(values.at(k))));
    }
    // The simulator's memory was changed directly, which the tool cannot notice. Both variables
    // are asked for again, or the refresh would show the old mirror.
    m_window->ccp()->addPollingOneVar(QLatin1String(c.axis));
    m_window->ccp()->addPollingOneVar(QLatin1String(c.values));
    QVERIFY(m_fixture->settleLink());
    // Only after the link has settled, since the page is filled from what the mirror holds at this
    // moment.
    refresh();
    // From here on the log holds only what the test itself causes.
    m_sim->clearLogs();
}

// As the fitter does: a click on the cell, F2 to edit, the text over the old
// one, Return to take it and Return again to confirm the cell.
void TestCorrectionCurves::typeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    m_fixture->reveal(table);
    // Cells are painted on the viewport, and visualItemRect() is in its coordinates, so the click
    // goes to the viewport and not to the table.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(row, column)).center());
    QTRY_COMPARE(table->currentRow(), row);
    QCOMPARE(table->currentColumn(), column);
    // F2 opens the editor, which then takes the focus. Waiting for a focused QLineEdit is what
    // proves that the cell is being edited.
    QTest::keyClick(table, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QWidget *editor = QApplication::focusWidget();
    // Selects the old text so that the typed one replaces it. Otherwise \"0.7\" could end up
    // joined to what the cell already showed.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    // The first Return closes the editor and hands the text over. The focus must be back on the
    // table before the second one, or that key would go to an editor about to disappear.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
    // The table passes the confirming Return on to the window, which logs it.
    QTest::ignoreMessage(QtDebugMsg, "case Qt::Key_Return:");
    QTest::keyClick(table, Qt::Key_Return);
}

void TestCorrectionCurves::refreshShowsTheEcu_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<Raws>("axis");
    QTest::addColumn<Raws>("values");
    QTest::addColumn<QStringList>("axisShown");
    QTest::addColumn<QStringList>("valuesShown");

    // The pulse axis is in microseconds and shows in ms with one decimal.
    const Raws pulseAxis = {0, 250, 1250, 2000, 3000, 5000, 7500, 10000, 15000, 20000, 30000, 35000};
    // One decimal hides part of the breakpoint: 250 shows as 0.3 and 1250 as 1.3. The shown text
    // therefore does not lead back to the raw value, which draggedPoints() relies on.
    const QStringList pulseShown = {"0.0", "0.3", "1.3", "2.0", "3.0", "5.0", "7.5", "10.0", "15.0", "20.0",
                                    "30.0", "35.0"};
    // Shown is raw + 178, so the extremes are -128 + 178 = 50 and 22 + 178 = 200, the same limits
    // that typed entries are held to.
    QTest::newRow("pulse ratio: signed values plus 178")
        << 0 << pulseAxis << Raws{-128, -78, 0, 22, 10, -10, -100, -50, 5, -5, 1, -1} << pulseShown
        << QStringList{"50", "100", "178", "200", "188", "168", "78", "128", "183", "173", "179", "177"};
    // Shown is raw / 10, with one decimal even for whole numbers: -30 gives -3.0 and 3 gives 0.3.
    QTest::newRow("pulse correction: signed tenths of a ms")
        << 1 << pulseAxis << Raws{-30, -5, 0, 5, 10, 15, 20, 25, 30, 40, 50, 3} << pulseShown
        << QStringList{"-3.0", "-0.5", "0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "0.3"};
    // The axis shows raw / 100 rounded to one decimal, so 86 and 90 both read 0.9. The values are
    // unsigned: 255 - 100 = 155. That lies above the limit of 50 for typed entries, so a refresh
    // shows what the ECU holds without clamping it.
    QTest::newRow("pressure: hundredths of a bar, values less 100")
        << 2 << Raws{80, 86, 90, 100, 110, 120, 130, 140, 150, 175, 200, 210}
        << Raws{70, 80, 90, 100, 110, 120, 130, 140, 150, 100, 100, 255}
        << QStringList{"0.8", "0.9", "0.9", "1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.8", "2.0", "2.1"}
        << QStringList{"-30", "-20", "-10", "0", "10", "20", "30", "40", "50", "0", "0", "155"};
    // The axis byte is signed and the value byte is not: -50 stays -50 on the axis, while a value
    // of 0 shows as -100 and 255 as 155.
    QTest::newRow("gas temperature: signed degrees")
        << 3 << Raws{-50, -40, -20, -1, 0, 10, 20, 40, 60, 80, 100, 127} << Raws{50, 60, 70, 80, 90, 100, 110, 120,
                                                                             130, 100, 0, 255}
        << QStringList{"-50", "-40", "-20", "-1", "0", "10", "20", "40", "60", "80", "100", "127"}
        << QStringList{"-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "0", "-100", "155"};
    // -128 is the lowest a signed byte can hold. The flat value 95 shows as 95 - 100 = -5
    // throughout.
    QTest::newRow("coolant temperature: signed degrees")
        << 4 << Raws{-128, -30, -10, 0, 15, 30, 45, 60, 75, 90, 105, 120} << same(95) << QStringList{"-128", "-30",
                                                                                               "-10", "0", "15",
                                                                                               "30", "45", "60",
                                                                                               "75", "90", "105",
                                                                                               "120"}
        << QStringList{"-5", "-5", "-5", "-5", "-5", "-5", "-5", "-5", "-5", "-5", "-5", "-5"};
}

// The refresh shows the ECU's curve in the table and the chart and writes nothing,
// not even the working pressure, which differs from the spin box here.
void TestCorrectionCurves::refreshShowsTheEcu()
{
    QFETCH(int, curve);
    QFETCH(Raws, axis);
    QFETCH(Raws, values);
    QFETCH(QStringList, axisShown);
    QFETCH(QStringList, valuesShown);

    auto *spin = m_fixture->find<QDoubleSpinBox>(QStringLiteral("m_PressureWork_Spin"));
    {
        // With signals blocked, setting the spin box does not rebase the pressure axis or write to
        // the ECU, as a user's step would.
        const QSignalBlocker blocker(spin);
        spin->setValue(1.0);
    }
    // In hundredths of a bar, so 170 has to appear as 1.7 in the spin box after the refresh inside
    // startFrom().
    QVERIFY(m_fixture->setEcuValues({{"Gas_Press_Set_C", 170}}));
    startFrom(curve, axis, values);

    QCOMPARE(rowTexts(table(curve), 0), axisShown);
    QCOMPARE(rowTexts(table(curve), 1), valuesShown);
    const Points points = chartPoints(chart(curve));
    QCOMPARE(points.size(), 12);
    // The chart takes the rounded numbers of the table, not the exact ones: raw 250 is drawn at
    // 0.3, not at 0.25.
    for (int k = 0; k < 12; ++k)
        QVERIFY(samePoint(points.at(k), QPointF(axisShown.at(k).toDouble(), valuesShown.at(k).toDouble())));
    QCOMPARE(spin->value(), 1.7);
    // The chart's titles are the table's row headers.
    const QTableWidget *t = table(curve);
    QCOMPARE(chart(curve)->chart()->axes(Qt::Horizontal).first()->titleText(),
             t->verticalHeaderItem(0)->text());
    QCOMPARE(chart(curve)->chart()->axes(Qt::Vertical).first()->titleText(), t->verticalHeaderItem(1)->text());
    // Filling the table, the chart and the spin box must not trigger the handlers that write edits
    // to the ECU.
    QCOMPARE(writesSettled(), Writes());
}

void TestCorrectionCurves::typedEntries_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Writes>("writes");
    // A debug line the entry writes, as a pattern; empty for none.
    QTest::addColumn<QString>("logLine");
    // The cell that is current afterwards; (-1, -1) for none.
    QTest::addColumn<QPoint>("next");

    // Starting curves: pulse axis 0.5 to 6.0 ms, pressure axis 0.8 to 1.9 bar,
    // temperatures -40 to 70; see curves().
    const QString none;
    // 49 is below the range, so 50 is taken and 50 - 178 = -128 is written. The next cell is given
    // as (column, row), here column 1 of the same row.
    QTest::newRow("ratio 49 stops at 50") << 0 << 1 << 0 << "49" << "50"
                                          << Writes{{"Inj_Time_RatioGain_Values[0]", -128}} << none << QPoint(1, 1);
    QTest::newRow("ratio 201 stops at 200") << 0 << 1 << 4 << "201" << "200"
                                            << Writes{{"Inj_Time_RatioGain_Values[4]", 22}} << none << QPoint(5, 1);
    // The fraction is cut off, not rounded: 120.9 becomes 120, and 120 - 178 = -58 is written.
    QTest::newRow("ratio 120.9 is taken as 120") << 0 << 1 << 2 << "120.9" << "120"
                                                 << Writes{{"Inj_Time_RatioGain_Values[2]", -58}} << none
                                                 << QPoint(3, 1);
    // Text that is no number counts as 0 and is then raised to the lower limit. Row 1, column 11
    // is the last cell of the table, so no cell is current afterwards.
    QTest::newRow("ratio not a number is 0, then 50") << 0 << 1 << 11 << "abc" << "50"
                                                      << Writes{{"Inj_Time_RatioGain_Values[11]", -128}} << none
                                                      << QPoint(-1, -1);
    // 0.7 ms is written as 700. The entry fits because its neighbours are 0.5 and 1.5 ms.
    QTest::newRow("pulse axis 0.7 between 0.5 and 1.5") << 0 << 0 << 1 << "0.7" << "0.7"
                                                        << Writes{{"Inj_Time_Gain_x[1]", 700}} << none << QPoint(2, 0);
    // The next breakpoint is 1.0 ms, so 1.2 would break the order. The cell goes back to 0.5 and
    // nothing is written, yet the next cell still becomes current.
    QTest::newRow("pulse axis 1.2 above its next is refused") << 0 << 0 << 0 << "1.2" << "0.5" << Writes() << none
                                                              << QPoint(1, 0);
    // The last column has no right neighbour, so only the upper limit of 35 ms applies. The move
    // to the next cell goes on to row 1, column 0.
    QTest::newRow("pulse axis 36 in the last column is 35") << 0 << 0 << 11 << "36" << "35"
                                                            << Writes{{"Inj_Time_Gain_x[11]", 35000}} << none
                                                            << QPoint(0, 1);
    QTest::newRow("pulse axis below its previous is refused") << 1 << 0 << 5 << "2.4" << "3.0" << Writes() << none
                                                              << QPoint(6, 0);
    // Equal breakpoints are allowed; only going below the previous one or above the next one is
    // refused.
    QTest::newRow("pulse axis equal to its previous") << 1 << 0 << 5 << "2.5" << "2.5"
                                                      << Writes{{"Inj_Time_Gain_x[5]", 2500}} << none << QPoint(6, 0);
    QTest::newRow("correction 1.5 ms") << 1 << 1 << 3 << "1.5" << "1.5" << Writes{{"Inj_Time_Gain_Values[3]", 15}}
                                       << "^m_PulseCrec_Tab 1.5$" << QPoint(4, 1);
    // A typed correction cannot go below 0, although a negative one is shown by a refresh and
    // accepted from a dragged point. The log line carries the bare number 0, the cell the
    // formatted 0.0.
    QTest::newRow("correction -2 ms stops at 0") << 1 << 1 << 3 << "-2" << "0.0"
                                                 << Writes{{"Inj_Time_Gain_Values[3]", 0}} << "^m_PulseCrec_Tab 0$"
                                                 << QPoint(4, 1);
    QTest::newRow("correction 7 ms stops at 5") << 1 << 1 << 0 << "7" << "5.0"
                                                << Writes{{"Inj_Time_Gain_Values[0]", 50}} << "^m_PulseCrec_Tab 5$"
                                                << QPoint(1, 1);
    // A typed pressure keeps its second decimal in the cell, 1.25, while a refresh would show only
    // one. In the log line x_0 is the previous breakpoint, here 1.1 from column 3, and x is the
    // raw value.
    QTest::newRow("pressure axis 1.25") << 2 << 0 << 4 << "1.25" << "1.25" << Writes{{"Press_Gain_x[4]", 125}}
                                        << "^on_m_Pressure_Tab x_0: 1.1   x_2: 1.25  x:  125$" << QPoint(5, 0);
    // In column 0 there is no previous breakpoint, and x_0 in the log line is then the lower limit
    // 0.8.
    QTest::newRow("pressure axis not a number is 0.8") << 2 << 0 << 0 << "x" << "0.8" << Writes{{"Press_Gain_x[0]", 80}}
                                                       << "^on_m_Pressure_Tab x_0: 0.8   x_2: 0.8  x:  80$"
                                                       << QPoint(1, 0);
    QTest::newRow("pressure axis 3 stops at 2.1") << 2 << 0 << 11 << "3" << "2.1" << Writes{{"Press_Gain_x[11]", 210}}
                                                  << "^on_m_Pressure_Tab x_0: 1.8   x_2: 2.1  x:  210$"
                                                  << QPoint(0, 1);
    // The line is logged before the order is judged, so it appears for a refused entry too: 0.9
    // lies below the previous 1.0, and the cell returns to 1.1.
    QTest::newRow("pressure axis out of order is refused") << 2 << 0 << 3 << "0.9" << "1.1" << Writes()
                                                           << "^on_m_Pressure_Tab x_0: 1   x_2: 0.9  x:  90$"
                                                           << QPoint(4, 0);
    QTest::newRow("pressure -31 stops at -30") << 2 << 1 << 6 << "-31" << "-30" << Writes{{"Press_Gain_Values[6]", 70}}
                                               << none << QPoint(7, 1);
    QTest::newRow("pressure 60 stops at 50") << 2 << 1 << 6 << "60" << "50" << Writes{{"Press_Gain_Values[6]", 150}}
                                             << none << QPoint(7, 1);
    // Cut towards zero, so -35.7 becomes -35 and not -36. It still lies between the start of the
    // range and the next breakpoint, -30.
    QTest::newRow("gas temperature -35.7 is taken as -35") << 3 << 0 << 0 << "-35.7" << "-35"
                                                           << Writes{{"GasTemp_Gain_x[0]", -35}} << none << QPoint(1, 0);
    QTest::newRow("gas temperature 101 stops at 100") << 3 << 0 << 11 << "101" << "100"
                                                      << Writes{{"GasTemp_Gain_x[11]", 100}} << none << QPoint(0, 1);
    QTest::newRow("gas temperature below its previous is refused") << 3 << 0 << 5 << "-25" << "10" << Writes()
                                                                   << none << QPoint(6, 0);
    QTest::newRow("gas temperature -50 stops the value") << 3 << 1 << 2 << "-60" << "-50"
                                                         << Writes{{"GasTemp_Gain_Values[2]", 50}} << none
                                                         << QPoint(3, 1);
    QTest::newRow("coolant 31 stops at 30") << 4 << 1 << 9 << "31" << "30"
                                            << Writes{{"CoolantTemp_Gain_Values[9]", 130}} << none << QPoint(10, 1);
    // Column 4 already holds 0 in the starting curve, so this row also shows that an entry equal
    // to the old value is written.
    QTest::newRow("coolant axis 0 between -10 and 10") << 4 << 0 << 4 << "0" << "0"
                                                       << Writes{{"CoolantTemp_Gain_x[4]", 0}} << none << QPoint(5, 0);
}

// Each entry is written once, in the ECU's unit, within its limits and order;
// the cell and the chart show what was taken, and the next cell becomes current.
void TestCorrectionCurves::typedEntries()
{
    QFETCH(int, curve);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(Writes, writes);
    QFETCH(QString, logLine);
    QFETCH(QPoint, next);

    const Curve &c = curves().at(curve);
    startFrom(curve, c.axisStart, c.valueStart);
    QTableWidget *t = table(curve);
    // Taken after the refresh and before the entry, as the reference for the points that must not
    // move.
    const Points before = chartPoints(chart(curve));
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));

    // An expected log line has to be announced before this call. If it then fails to appear,
    // QtTest fails the row, so the pattern is a check and not only a filter.
    typeIntoCell(t, row, column, text);

    QCOMPARE(t->item(row, column)->text(), shown);
    QCOMPARE(QPoint(t->currentColumn(), t->currentRow()), next);
    QCOMPARE(writesSettled(), writes);
    Points expected = before;
    // No expected write means that the entry was refused, and then the whole chart must look as
    // before.
    if (!writes.isEmpty()) {
        const double taken = shown.toDouble();
        // A breakpoint entry moves the point sideways and keeps its value; a value entry moves it
        // up or down and keeps its breakpoint.
        expected[column] = row == 0 ? QPointF(taken, before.at(column).y()) : QPointF(before.at(column).x(), taken);
    }
    const Points now = chartPoints(chart(curve));
    // All twelve points are compared, so an entry that disturbed a neighbour would be noticed.
    for (int k = 0; k < 12; ++k)
        QVERIFY2(samePoint(now.at(k), expected.at(k)), qPrintable(QString::number(k)));
}

// The two pulse curves share their axis: an entry in one is checked against the
// ECU's breakpoints, not the other table's, and shows in both tables and charts.
void TestCorrectionCurves::sharedAxisShowsInBothCurves()
{
    // Both curves start with the same breakpoints, so the second call leaves the shared axis as
    // the first one set it.
    startFrom(0, curves().at(0).axisStart, curves().at(0).valueStart);
    startFrom(1, curves().at(1).axisStart, curves().at(1).valueStart);

    // Breakpoint 3 stands at 2.0 ms between 1.5 and 2.5, so 1.8 is accepted.
    typeIntoCell(table(1), 0, 3, "1.8");
    QCOMPARE(writesSettled(), (Writes{{"Inj_Time_Gain_x[3]", 1800}}));
    QCOMPARE(table(0)->item(0, 3)->text(), QStringLiteral("1.8"));
    // The correction of the other curve is untouched: its raw -78 still shows as 100.
    QVERIFY(samePoint(chartPoints(chart(0)).at(3), QPointF(1.8, 100)));

    // The ECU's breakpoint 2 moves to 2.9 ms behind the tables' back.
    QVERIFY(m_sim->setVariable(QStringLiteral("Inj_Time_Gain_x"), 4, 2, 2900));
    // Brings the change into the mirror only. refresh() is left out on purpose, so that the tables
    // go on showing the old 1.5 ms.
    m_window->ccp()->addPollingOneVar(QStringLiteral("Inj_Time_Gain_x"));
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
    QCOMPARE(table(0)->item(0, 2)->text(), QStringLiteral("1.5"));
    // 2.2 would fit between the 1.5 and 2.5 that the table shows, but it lies below the 2.9 held
    // by the ECU. It can only be refused if the check uses the ECU's breakpoints.
    typeIntoCell(table(0), 0, 3, "2.2");
    QCOMPARE(writesSettled(), Writes());
    QCOMPARE(table(0)->item(0, 3)->text(), QStringLiteral("1.8"));
}

void TestCorrectionCurves::draggedPoints_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("index");
    // The breakpoint there before the drag (raw).
    QTest::addColumn<int>("breakpoint");
    // In the units of the chart's axes, before any limiting or cutting to the curve's step.
    QTest::addColumn<QPointF>("dragged");
    QTest::addColumn<QString>("axisShown");
    QTest::addColumn<QString>("valueShown");
    QTest::addColumn<Writes>("writes");

    // 1250 is drawn at 1.3, so a drag that ends at 1.3 has not moved sideways. Writing 1300 would
    // lose the finer breakpoint, so only the value goes out: 120.6 is cut to 120, and 120 - 178 =
    // -58.
    QTest::newRow("ratio value only keeps the finer breakpoint")
        << 0 << 1 << 1250 << QPointF(1.3, 120.6) << "1.3" << "120" << Writes{{"Inj_Time_RatioGain_Values[1]", -58}};
    // 1.4 differs from the shown 1.3, so the axis is written as well, after the value. 199.9 is
    // cut to 199, which gives 199 - 178 = 21.
    QTest::newRow("ratio point moved right") << 0 << 1 << 1250 << QPointF(1.4, 199.9) << "1.4" << "199"
                                             << Writes{{"Inj_Time_RatioGain_Values[1]", 21},
                                                       {"Inj_Time_Gain_x[1]", 1400}};
    // Dragging allows negative corrections, unlike typing: -2.0 ms is written as -20.
    QTest::newRow("correction down to -2 ms") << 1 << 3 << 2000 << QPointF(2.0, -2.0) << "2.0" << "-2.0"
                                              << Writes{{"Inj_Time_Gain_Values[3]", -20}};
    // 0.3 is raised to 0.5, which is where the point already stood, so no axis write follows. 6.2
    // is lowered to 5.0 and written as 50.
    QTest::newRow("correction limited to 5 ms and 0.5 ms")
        << 1 << 0 << 500 << QPointF(0.3, 6.2) << "0.5" << "5.0" << Writes{{"Inj_Time_Gain_Values[0]", 50}};
    // The limits for dragging differ from those for typing: the axis stops at 30 ms here, at 35 ms
    // for a typed entry, and the correction at -3.0 instead of 0.
    QTest::newRow("correction axis limited to 30 ms")
        << 1 << 11 << 6000 << QPointF(31.5, -3.4) << "30.0" << "-3.0"
        << Writes{{"Inj_Time_Gain_Values[11]", -30}, {"Inj_Time_Gain_x[11]", 30000}};
    QTest::newRow("pressure point moved") << 2 << 5 << 130 << QPointF(1.4, 20.9) << "1.4" << "20"
                                          << Writes{{"Press_Gain_Values[5]", 120}, {"Press_Gain_x[5]", 140}};
    QTest::newRow("pressure value stops at -30") << 2 << 5 << 130 << QPointF(1.3, -40) << "1.3" << "-30"
                                                 << Writes{{"Press_Gain_Values[5]", 70}};
    QTest::newRow("gas temperature stops at 30") << 3 << 2 << -20 << QPointF(-20, 31) << "-20" << "30"
                                                 << Writes{{"GasTemp_Gain_Values[2]", 130}};
    // -0.1 is cut to 0, the breakpoint already there, so the tiny sideways slip causes no axis
    // write.
    QTest::newRow("gas temperature a hair left of its breakpoint") << 3 << 4 << 0 << QPointF(-0.1, 0.2) << "0" << "0"
                                                                   << Writes{{"GasTemp_Gain_Values[4]", 100}};
    // Both numbers are cut towards zero: 35.6 to 35 and -12.7 to -12, which is written as 100 - 12
    // = 88.
    QTest::newRow("coolant to (35.6, -12.7)") << 4 << 7 << 30 << QPointF(35.6, -12.7) << "35" << "-12"
                                              << Writes{{"CoolantTemp_Gain_Values[7]", 88}, {"CoolantTemp_Gain_x[7]", 35}};
}

// What a chart reports for a dragged point reaches the table and the ECU.
void TestCorrectionCurves::draggedPoints()
{
    QFETCH(int, curve);
    QFETCH(int, index);
    QFETCH(int, breakpoint);
    QFETCH(QPointF, dragged);
    QFETCH(QString, axisShown);
    QFETCH(QString, valueShown);
    QFETCH(Writes, writes);

    const Curve &c = curves().at(curve);
    Raws axis = c.axisStart;
    // The replacement stays between its neighbours on the starting axis, so the curve remains in
    // order.
    axis[index] = breakpoint;
    startFrom(curve, axis, c.valueStart);

    // Sent in the chart's name without any mouse event, so the exact coordinates of the data row
    // arrive, which pixels could not deliver.
    emit chart(curve)->apply_1(index, dragged);

    QCOMPARE(table(curve)->item(0, index)->text(), axisShown);
    QCOMPARE(table(curve)->item(1, index)->text(), valueShown);
    QCOMPARE(writesSettled(), writes);
}

// Returns null if the markers are not in place in time; callers check that before they send any
// event.
ChartView *TestCorrectionCurves::shownChart(int curve)
{
    const Curve &c = curves().at(curve);
    startFrom(curve, c.axisStart, c.valueStart);
    ChartView *view = chart(curve);
    // Real mouse events need a visible view with its final geometry, so it is brought up before
    // any pixel is worked out.
    m_fixture->reveal(view);
    // The chart lays out its new axes from posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The new markers are placed once the chart has laid out its new series.
    const auto markersPlaced = [view] {
        // Without a plot area, chart values have no meaningful pixel yet.
        if (!view->isVisible() || view->chart()->plotArea().isEmpty())
            return false;
        // Points and pixels are worked out anew on each poll, because a pending layout can still
        // move them.
        const Points points = chartPoints(view);
        return std::all_of(points.cbegin(), points.cend(), [view](const QPointF &point) {
            const QList<QGraphicsItem *> items = view->items(pixelOf(view, point));
            return std::any_of(items.cbegin(), items.cend(), [](QGraphicsItem *item) {
                // Only a marker of the series counts. The selection circle can lie on the same
                // pixel and is left out, or it could pass for a marker that is not there yet.
                return dynamic_cast<QGraphicsEllipseItem *>(item) && !dynamic_cast<CircleWidget *>(item);
            });
        });
    };
    return QTest::qWaitFor(markersPlaced) ? view : nullptr;
}

// A real drag on the pressure chart: straight up, so only the value is written.
void TestCorrectionCurves::mouseDragWritesTheValue()
{
    ChartView *view = shownChart(2);
    QVERIFY(view);
    QSignalSpy applied(view, &ChartView::apply_1);
    // The lambda's name hides the helper's, so the helper has to be called with the leading ::.
    const auto pixelOf = [view](const QPointF &value) { return ::pixelOf(view, value); };

    // Point 5 of the starting curve: breakpoint 80 + 5 * 10 = 130, so 1.3 bar, with raw 100 shown
    // as 0.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(QPointF(1.3, 0)));
    QTest::mouseMove(view->viewport(), pixelOf(QPointF(1.3, 10)));
    QTest::mouseMove(view->viewport(), pixelOf(QPointF(1.3, 20)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(QPointF(1.3, 20)));

    // Press and moves report nothing on their own; the whole drag gives a single report, so a drag
    // does not flood the ECU with writes.
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.first().at(0).toInt(), 5);
    const double y = applied.first().at(1).toPointF().y();
    // The pointer can only stop on whole pixels, so the reported value may miss 20 slightly.
    QVERIFY2(y > 18.5 && y < 21.5, qPrintable(QString::number(y)));
    // The same cut to a whole number as in the window. A report of 19.6 must give 19 in the table
    // and 119 in the ECU.
    const int value = int(y);
    QCOMPARE(table(2)->item(1, 5)->text(), QString::number(value));
    QCOMPARE(table(2)->item(0, 5)->text(), QStringLiteral("1.3"));
    QCOMPARE(writesSettled(), (Writes{{"Press_Gain_Values[5]", value + 100}}));
}

void TestCorrectionCurves::arrowKeysStepTheSelectedPoint_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<Writes>("writes");

    // The starting curves of curves().
    QTest::newRow("ratio up by 1 %") << 0 << 4 << int(Qt::Key_Up) << Writes{{"Inj_Time_RatioGain_Values[4]", -77}};
    // One step is 0.1 ms here, a raw step of 1: from 10 to 11.
    QTest::newRow("correction up by 0.1 ms") << 1 << 2 << int(Qt::Key_Up) << Writes{{"Inj_Time_Gain_Values[2]", 11}};
    QTest::newRow("pressure down by 1 %") << 2 << 6 << int(Qt::Key_Down) << Writes{{"Press_Gain_Values[6]", 99}};
    // Left of the previous row's point: its tip balloon stays up to its right.
    QTest::newRow("ratio right by 0.1 ms") << 0 << 1 << int(Qt::Key_Right)
                                           << Writes{{"Inj_Time_RatioGain_Values[1]", -78},
                                                     {"Inj_Time_Gain_x[1]", 1100}};
    // Breakpoint 5 stands at -40 + 5 * 10 = 10 degrees and moves to 11. A sideways step sends the
    // unchanged value 100 again, ahead of the new breakpoint.
    QTest::newRow("gas temperature right by 1 degree")
        << 3 << 5 << int(Qt::Key_Right) << Writes{{"GasTemp_Gain_Values[5]", 100}, {"GasTemp_Gain_x[5]", 11}};
}

// A click selects a point, an arrow key moves it by the chart's step.
void TestCorrectionCurves::arrowKeysStepTheSelectedPoint()
{
    QFETCH(int, curve);
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(Writes, writes);

    ChartView *view = shownChart(curve);
    QVERIFY(view);
    QSignalSpy applied(view, &ChartView::apply_1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(view, chartPoints(view).at(index)));
    // The click already counts as one report, which is why the key below is expected to bring the
    // count to 2.
    QCOMPARE(applied.count(), 1);
    // The click reports where the pointer was let go, a pixel's worth off the point.
    writesSettled();
    // Drops what the click itself wrote, so that only the effect of the key is compared.
    m_sim->clearLogs();

    QTest::keyClick(view, Qt::Key(key));

    QCOMPARE(applied.count(), 2);
    QCOMPARE(writesSettled(), writes);
}

void TestCorrectionCurves::switches_data()
{
    QTest::addColumn<int>("curve");
    // Covers each curve in the list, so a curve added there gets its switch tested without a new
    // row here.
    for (int curve = 0; curve < curves().size(); ++curve)
        QTest::newRow(curves().at(curve).enable) << curve;
}

// "手动" writes 1 and "关闭" 0; a refresh checks "手动" for any value but 0.
void TestCorrectionCurves::switches()
{
    QFETCH(int, curve);
    const Curve &c = curves().at(curve);
    auto *off = m_fixture->find<QRadioButton>(QLatin1String(c.off));
    auto *on = m_fixture->find<QRadioButton>(QLatin1String(c.on));
    m_fixture->reveal(on);
    QTRY_VERIFY(on->isVisible());

    // On first, then off, so that each click changes the selection and both writes appear in this
    // order.
    QTest::mouseClick(on, Qt::LeftButton);
    QTest::mouseClick(off, Qt::LeftButton);
    QCOMPARE(writesSettled(), (Writes{{c.enable, 1}, {c.enable, 0}}));
    QVERIFY(off->isChecked());

    // 7 is neither of the values that the buttons write, so this catches a refresh that compares
    // with 1 instead of testing for 0.
    QVERIFY(m_fixture->setEcuValues({{c.enable, 7}}));
    m_sim->clearLogs();
    refresh();
    QVERIFY(on->isChecked() && !off->isChecked());
    QVERIFY(m_fixture->setEcuValues({{c.enable, 0}}));
    refresh();
    QVERIFY(off->isChecked() && !on->isChecked());
    // Checking the buttons from a refresh must not send the switch back to the ECU, which would
    // also replace the 7 by 1.
    QCOMPARE(writesSettled(), Writes());
}

void TestCorrectionCurves::resetsToTheChosenFactorySet_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("fuelType");
    QTest::addColumn<int>("hardwareVersion");
    QTest::addColumn<QString>("factorySet");

    // The group is the hundreds part of the hardware version: 512 gives 5 and 250 gives 2. Fuel
    // type 1 goes with the LPG sets and 0 with the CNG sets.
    QTest::newRow("pulse ratio, LPG group 3") << 0 << 1 << 300 << ":/default_LPG_3.set";
    QTest::newRow("pulse correction, CNG group 5") << 1 << 0 << 512 << ":/default_CNG_5.set";
    QTest::newRow("pressure, LPG group 9") << 2 << 1 << 900 << ":/default_LPG_9.set";
    QTest::newRow("pressure, CNG group 1") << 2 << 0 << 100 << ":/default_CNG_1.set";
    QTest::newRow("gas temperature, CNG group 2") << 3 << 0 << 250 << ":/default_CNG_2.set";
    // LPG has no set of its own for group 4.
    QTest::newRow("coolant temperature, LPG group 4") << 4 << 1 << 400 << ":/default_LPG_1.set";
}

// "默认" loads the curve's two variables (and the pressure curve's working
// pressure) from the set that the fuel type and hardware choose, shows them at
// once, leaves the switch alone and asks nothing.
void TestCorrectionCurves::resetsToTheChosenFactorySet()
{
    QFETCH(int, curve);
    QFETCH(int, fuelType);
    QFETCH(int, hardwareVersion);
    QFETCH(QString, factorySet);

    const Curve &c = curves().at(curve);
    const bool pressure = curve == 2;
    // The expected bytes are read straight from the set, independent of the window's own loading.
    const QByteArray axisBytes = factoryBytes(factorySet, c.axis, 12 * c.axisWidth);
    const QByteArray valueBytes = factoryBytes(factorySet, c.values, 12);
    // A missing file or variable yields an empty array. Stopping here keeps the later comparisons
    // from running on nothing.
    QCOMPARE(axisBytes.size(), 12 * c.axisWidth);
    QCOMPARE(valueBytes.size(), 12);
    const QByteArray pressureBytes = factoryBytes(factorySet, "Gas_Press_Set_C", 1);

    // Fuel type and hardware version have to be in place before the click, as they choose the set.
    // The switch is turned on so that a reset which cleared it would be noticed.
    QVERIFY(m_fixture->setEcuValues({{"Eng_Fuel_Type_C", quint32(fuelType)},
                                     {"HardwareVer", quint32(hardwareVersion)},
                                     {"Gas_Press_Set_C", 77},
                                     {c.enable, 1}}));
    startFrom(curve, c.axisStart, same(3));
    auto *spin = m_fixture->find<QDoubleSpinBox>(QStringLiteral("m_PressureWork_Spin"));
    // Taken after the refresh, which has already set the spin box from the ECU; the other four
    // resets must leave it there.
    const double spinBefore = spin->value();
    auto *reset = m_fixture->find<QPushButton>(QLatin1String(c.reset));
    m_fixture->reveal(reset);
    QTRY_VERIFY(reset->isVisible());

    QTimer *loadParamTimer = m_fixture->timer(QStringLiteral("m_loadParamTimer"));
    // Watching starts before the click, so that a tick coming soon after it is not missed.
    QSignalSpy loadParamTicks(loadParamTimer, &QTimer::timeout);

    QTest::mouseClick(reset, Qt::LeftButton);

    // Started once by the pressure curve only; under load it may have run already.
    QCOMPARE(loadParamTimer->isActive() || !loadParamTicks.isEmpty(), pressure);
    // The table shows the set at once, from the mirror.
    const QStringList axisShown = rowTexts(table(curve), 0);
    // Read before the link settles, so these texts cannot owe anything to a later answer from the
    // ECU.
    const QStringList valuesShown = rowTexts(table(curve), 1);
    writesSettled();
    QByteArray axisHeld;
    QByteArray valuesHeld;
    // Read byte by byte in address order, to match the layout that factoryBytes() returns.
    for (int k = 0; k < 12 * c.axisWidth; ++k)
        axisHeld.append(char(m_sim->variable(QLatin1String(c.axis), k, 1)));
    for (int k = 0; k < 12; ++k)
        valuesHeld.append(char(m_sim->variable(QLatin1String(c.values), k, 1)));
    QCOMPARE(axisHeld, axisBytes);
    QCOMPARE(valuesHeld, valueBytes);
    for (int k = 0; k < 12; ++k) {
        const int rawValue = quint8(valueBytes.at(k));
        // The conversion depends on the curve. The byte 0xB2 is -78 when signed and shows as 100
        // on the ratio curve, while on the pressure and temperature curves it is 178 and shows as
        // 78.
        const int shownValue = curve == 0 ? qint8(rawValue) + 178 : curve == 1 ? qint8(rawValue) : rawValue - 100;
        // Pulse corrections show tenths as a decimal, so 1.5 is multiplied back to 15 before the
        // comparison.
        QCOMPARE(valuesShown.at(k).toDouble() * (curve == 1 ? 10 : 1), double(shownValue));
        QVERIFY(samePoint(chartPoints(chart(curve)).at(k),
                          QPointF(axisShown.at(k).toDouble(), valuesShown.at(k).toDouble())));
    }
    QCOMPARE(m_sim->variable(c.enable), 1u);
    const QStringList writtenNames = [this] {
        QStringList names;
        // The index is dropped because a reset need not write element by element, and an index
        // then counts pieces, not columns. Only the set of variables touched is compared, without
        // order or repeats.
        for (const auto &write : writesLogged())
            names.append(write.first.section('[', 0, 0));
        names.removeDuplicates();
        names.sort();
        return names;
    }();
    QStringList expectedNames = {c.axis, c.values};
    if (pressure) {
        QCOMPARE(pressureBytes.size(), 1);
        expectedNames.append("Gas_Press_Set_C");
        QCOMPARE(m_sim->variable("Gas_Press_Set_C"), quint32(quint8(pressureBytes.at(0))));
        // The spin box holds one decimal between 0.8 and 2.1: 126 is 1.26 bar and appears as 1.3,
        // while 77 is 0.77 and appears as 0.8. The ECU keeps the unrounded byte, as checked above.
        const double held = QString::number(quint8(pressureBytes.at(0)) / 100.0, 'f', 1).toDouble();
        QCOMPARE(spin->value(), qBound(0.8, held, 2.1));
    } else {
        QCOMPARE(spin->value(), spinBefore);
    }
    expectedNames.removeDuplicates();
    expectedNames.sort();
    QCOMPARE(writtenNames, expectedNames);
    // Waits for the pressure curve's single tick. For the others the count has to be 0 still, and
    // the timer must be idle in either case.
    QTRY_COMPARE(loadParamTicks.count(), pressure ? 1 : 0);
    QVERIFY(!loadParamTimer->isActive());
}

void TestCorrectionCurves::workingPressureRebasesTheAxis_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("key");
    // The first breakpoint expected, in hundredths of a bar: the new pressure less 0.7, so 1.5
    // gives 80, 0.8 gives 10 and 2.1 gives 140.
    QTest::addColumn<int>("lowest");

    QTest::newRow("1.4 up to 1.5") << 1.4 << int(Qt::Key_Up) << 80;
    QTest::newRow("0.9 down to 0.8") << 0.9 << int(Qt::Key_Down) << 10;
    QTest::newRow("2.0 up to 2.1") << 2.0 << int(Qt::Key_Up) << 140;
}

// The axis runs from the working pressure less 0.7 to plus 0.4 bar in tenths,
// with the working pressure in column 7; the corrections stay as they are.
void TestCorrectionCurves::workingPressureRebasesTheAxis()
{
    QFETCH(double, start);
    QFETCH(int, key);
    QFETCH(int, lowest);

    const Curve &c = curves().at(2);
    // Uneven values, so that a correction shifted to another column along with the axis would
    // show.
    const Raws values = {70, 80, 90, 100, 110, 120, 130, 140, 150, 95, 105, 115};
    startFrom(2, c.axisStart, values);
    auto *spin = m_fixture->find<QDoubleSpinBox>(QStringLiteral("m_PressureWork_Spin"));
    {
        // Sets the starting pressure quietly. With signals on, this alone would rebase the axis
        // and add writes to the log.
        const QSignalBlocker blocker(spin);
        spin->setValue(start);
    }
    m_fixture->reveal(spin);
    // The arrow key acts like the fitter's own step, so the spin box has to hold the focus first.
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());

    QTest::keyClick(spin, Qt::Key(key));

    Writes expected;
    QStringList axisShown;
    // For lowest = 80 the breakpoints run from 80 to 190, shown as 0.8 to 1.9.
    for (int k = 0; k < 12; ++k) {
        expected.append({QStringLiteral("Press_Gain_x[%1]").arg(k), lowest + 10 * k});
        axisShown.append(QString::number((lowest + 10 * k) / 100.0, 'f', 1));
    }
    // The working pressure goes out last, after all twelve breakpoints. Column 7 holds the same
    // number: 80 + 7 * 10 = 150.
    expected.append({"Gas_Press_Set_C", lowest + 70});
    QCOMPARE(writesSettled(), expected);
    QCOMPARE(rowTexts(table(2), 0), axisShown);
    // The raw values above less 100. They are absent from the expected writes, so the rebase must
    // leave them alone in the ECU as well.
    const QStringList valuesShown = {"-30", "-20", "-10", "0", "10", "20", "30", "40", "50", "-5", "5", "15"};
    QCOMPARE(rowTexts(table(2), 1), valuesShown);
    const Points points = chartPoints(chart(2));
    for (int k = 0; k < 12; ++k)
        QVERIFY(samePoint(points.at(k), QPointF(axisShown.at(k).toDouble(), valuesShown.at(k).toDouble())));
}

void TestCorrectionCurves::fieldsBesideTheCurves_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Writes>("writes");

    // One step up from 99 gives 100, written without scaling.
    QTest::newRow("total gain") << "m_ParainjGasTotalGain1C" << 99.0 << int(Qt::Key_Up)
                                << Writes{{"Inj_Gas_Total_Gain1_C", 100}};
    // The field is in ms and the variable in microseconds, so 12.5 is written as 12500.
    QTest::newRow("offset 12.5 ms") << "m_ParaInj_Compensation_Time_C" << 12.4 << int(Qt::Key_Up)
                                    << Writes{{"Inj_Compensation_Time_C", 12500}};
    // Inj_Compensation_Time_C holds at most 65535 microseconds.
    QTest::newRow("offset stops at 65.5 ms") << "m_ParaInj_Compensation_Time_C" << 65.0 << int(Qt::Key_PageUp)
                                             << Writes{{"Inj_Compensation_Time_C", 65500}};
    // The field already stands at its maximum, so the key changes nothing and no write follows.
    QTest::newRow("offset beyond 65.5 ms is not offered") << "m_ParaInj_Compensation_Time_C" << 65.5
                                                          << int(Qt::Key_Up) << Writes();
}

void TestCorrectionCurves::fieldsBesideTheCurves()
{
    QFETCH(QString, widget);
    QFETCH(double, start);
    QFETCH(int, key);
    QFETCH(Writes, writes);

    auto *spin = m_fixture->find<QDoubleSpinBox>(widget);
    {
        // Quiet for the same reason as elsewhere: only the key press below may cause a write.
        const QSignalBlocker blocker(spin);
        spin->setValue(start);
    }
    // setValue() clamps to the range of the field. This makes sure that the start was accepted, or
    // the step would begin somewhere else.
    QCOMPARE(spin->value(), start);
    m_fixture->reveal(spin);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());

    QTest::keyClick(spin, Qt::Key(key));

    QCOMPARE(writesSettled(), writes);
}

// A left-button release on the window clears the selected point of every chart.
void TestCorrectionCurves::windowReleaseHidesEverySelection()
{
    // All five are selected before the one click, so a handler that cleared only the visible chart
    // would fail.
    QList<ChartView *> charts;
    for (int curve = 0; curve < curves().size(); ++curve) {
        const Curve &c = curves().at(curve);
        startFrom(curve, c.axisStart, c.valueStart);
        charts.append(chart(curve));
    }
    // The first selection circle found in the scene decides; a scene without one counts as not
    // shown.
    const auto markerShown = [](const ChartView *view) {
        for (QGraphicsItem *item : view->scene()->items()) {
            if (dynamic_cast<CircleWidget *>(item))
                return item->isVisible();
        }
        return false;
    };
    for (ChartView *view : charts) {
        // Selects point 3 by a direct call, since charts on hidden pages cannot be clicked. The
        // check right after it proves that the later absence comes from the release.
        view->circleTip(chartPoints(view).at(3), true);
        QVERIFY(markerShown(view));
    }

    // Five pixels in from the lower left corner of the window, away from the charts, so that the
    // window gets the release and no point is hit.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(5, m_window->height() - 5));

    for (ChartView *view : charts)
        QVERIFY(!markerShown(view));
}

// Supplies the QApplication that the widgets need and runs the slots in order of declaration. The
// moc file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestCorrectionCurves)
#include "tst_correctioncurves.moc"
