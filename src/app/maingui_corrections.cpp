// Main window: the five correction curves, their tables and charts.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "chartview.h"
#include "windowlog.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The row numbers serve as table rows everywhere here. ValueRow must stay directly below AxisRow,
// because takeCorrectionEntry reaches the values by adding one to the row after the last
// breakpoint.
constexpr int AxisRow = 0;
constexpr int ValueRow = 1;
constexpr int Columns = CorrectionTable::Columns;
// The working pressure sits in this column of the pressure axis, which runs in tenths of a bar.
constexpr int WorkingPressureColumn = 7;
// Equals the last digit that rebasePressureCurve keeps in its texts, so neighbouring breakpoints
// stay distinct after rounding.
constexpr double PressureStep = 0.1;
const QString WorkingPressureVariable = QStringLiteral("Gas_Press_Set_C");
// Gas_Press_Set_C counts hundredths of a bar.
constexpr double WorkingPressureScale = 100;

// The curve number is the position in CorrectionTable::all(), and the slots at the end of the file
// pass it as a literal. QVector::at() needs an index within the list.
const CorrectionTable &curveAt(int curve)
{
    return CorrectionTable::all().at(curve);
}

// Finds the curve by its flag instead of a fixed number and takes the first match.
// rebasePressureCurve uses the result directly as an index, so the list has to contain a flagged
// curve.
int pressureCurve()
{
    const QVector<CorrectionTable> &curves = CorrectionTable::all();
    for (int curve = 0; curve < curves.size(); ++curve) {
        if (curves.at(curve).withWorkingPressure)
            return curve;
    }
    return -1;
}

// A cell that was never given an item yields an empty string, which cellNumber then turns into 0.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

double cellNumber(const QTableWidget *table, int row, int column)
{
    return cellText(table, row, column).toDouble();
}

// Changes existing items only. A cell without an item stays blank, as none is created here.
void setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
}
} // namespace

// Has to run before any curve is shown or edited, since showCorrectionCurve and the entry methods
// use m_charts without checking it. The charts get no points here; showCorrectionCurve supplies
// them.
void MainGUI::createCorrectionCharts()
{
    // The chart's signal carries only a point index and a position, not the curve. Each chart
    // therefore gets a slot of its own, and the order of this array has to follow the curve
    // numbers.
    static void (MainGUI::*const DragSlots[CurveCount])(int, QPointF) = {
        &MainGUI::setTblData_1, &MainGUI::setTblData_2, &MainGUI::setTblData_3, &MainGUI::setTblData_4,
        &MainGUI::setTblData_5};
    for (int curve = 0; curve < CurveCount; ++curve) {
        const CorrectionTable &c = curveAt(curve);
        const CorrectionTexts &texts = m_correctionTexts.at(curve);
        auto *chart = new ChartView(this, QString(), texts.tipFormat);
        chart->setKeySteps(c.yStep, c.xStep);
        chart->setYRange(c.yMin, c.yMax);
        chart->setAxisTitles(texts.xTitle, texts.yTitle);
        // Every chart listens to the same window signal, so one emission reaches all of them.
        connect(this, &MainGUI::chartCircleSgl, chart, &ChartView::circleTip);
        connect(chart, &ChartView::apply_1, this, DragSlots[curve]);
        findChild<QVBoxLayout *>(QLatin1String(c.chartLayout))->addWidget(chart);
        m_charts[curve] = chart;
    }
}

void MainGUI::setupCorrectionTables()
{
    for (int curve = 0; curve < CurveCount; ++curve) {
        const CorrectionTable &c = curveAt(curve);
        QTableWidget *table = correctionTable(curve);
        table->setVerticalHeaderLabels({m_correctionTexts.at(curve).xTitle, m_correctionTexts.at(curve).yTitle});
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // An alignment of zero in the curve's description means the header keeps the one it
        // already has.
        if (c.horizontalHeaderAlignment)
            table->horizontalHeader()->setDefaultAlignment(c.horizontalHeaderAlignment);
        if (c.verticalHeaderAlignment)
            table->verticalHeader()->setDefaultAlignment(c.verticalHeaderAlignment);
        for (int row = AxisRow; row <= ValueRow; ++row) {
            for (int column = 0; column < Columns; ++column) {
                if (QTableWidgetItem *item = table->item(row, column))
                    item->setTextAlignment(Qt::AlignCenter);
            }
        }
    }
    // Inj_Compensation_Time_C holds at most 65535 microseconds.
    ui->m_ParaInj_Compensation_Time_C->setRange(0, 65.5);
}

// The stretched sections decide the widths the fitter sees.
void MainGUI::narrowCorrectionColumns()
{
    for (int curve = 0; curve < CurveCount; ++curve) {
        for (int column = 0; column < Columns; ++column)
            correctionTable(curve)->setColumnWidth(column, 5);
    }
}

// Iterates by reference so that the member pointers themselves become null; rebasePressureCurve
// tests for that. The disconnect covers the signals the chart sends, so none reaches a drag slot
// during destruction.
void MainGUI::deleteCorrectionCharts()
{
    for (ChartView *&chart : m_charts) {
        QObject::disconnect(chart, nullptr, nullptr, nullptr);
        delete chart;
        chart = nullptr;
    }
}

// Searches the window's children by object name on each call, so a table renamed in the form must
// be renamed in the curve's description too.
QTableWidget *MainGUI::correctionTable(int curve) const
{
    return findChild<QTableWidget *>(QLatin1String(curveAt(curve).table));
}

// Returns the raw number, not the shown one. The element's offset is the column times the element
// width: with a width of 2, column 3 starts at offset 6.
int MainGUI::correctionElement(const CorrectionTable::Row &row, int column) const
{
    return m_ccp->getVarValue(QLatin1String(row.variable), column * row.width, uchar(row.width), 0);
}

// Takes the value in shown units and converts it with rawValue(), so callers must not scale it
// first. The offset is built as in correctionElement.
void MainGUI::writeCorrectionElement(const CorrectionTable::Row &row, int column, double shown)
{
    m_ccp->writeVarValue(QLatin1String(row.variable), column * row.width, uchar(row.width),
                         double(row.rawValue(shown)));
}

// The points are parsed back from the cell texts, so the chart has the same rounding as the table
// and not the finer raw values.
void MainGUI::showCorrectionCurve(int curve)
{
    const CorrectionTable &c = curveAt(curve);
    QTableWidget *table = correctionTable(curve);
    QList<QPointF> points;
    for (int column = 0; column < Columns; ++column) {
        const QString axisText = c.axis.shownText(correctionElement(c.axis, column));
        const QString valueText = c.value.shownText(correctionElement(c.value, column));
        setCellText(table, AxisRow, column, axisText);
        setCellText(table, ValueRow, column, valueText);
        points.append(QPointF(axisText.toDouble(), valueText.toDouble()));
    }
    m_charts[curve]->setPoints(points);
}

// Curves can share one axis variable, so a write through one curve makes the others' cells and
// points out of date. Those are read again in full; the calling curve is skipped because its
// caller updates it. qstrcmp compares the names' characters, not their addresses.
void MainGUI::showCorrectionAxisWritten(int curve)
{
    for (int other = 0; other < CurveCount; ++other) {
        if (other != curve && qstrcmp(curveAt(other).axis.variable, curveAt(curve).axis.variable) == 0)
            showCorrectionCurve(other);
    }
}

void MainGUI::showCorrectionSwitch(int curve)
{
    const CorrectionTable &c = curveAt(curve);
    const bool on = m_ccp->getVarValue(QLatin1String(c.enableVariable)) != 0;
    // Of the two exclusive buttons, checking one unchecks the other.
    auto *button = findChild<QRadioButton *>(QLatin1String(on ? c.onButton : c.offButton));
    // Keeps this button's toggled signal from going out. setChecked() does not emit clicked, the
    // signal the switch slots take, so showing the state writes nothing back to the ECU.
    const QSignalBlocker blocker(button);
    button->setChecked(true);
}

// Without the blocker, setValue() would emit valueChanged and run rebasePressureCurve, which
// overwrites the whole pressure axis and the set pressure just read. A raw 250 shows as 2.5.
void MainGUI::showWorkingPressure()
{
    const QSignalBlocker blocker(ui->m_PressureWork_Spin);
    ui->m_PressureWork_Spin->setValue(m_ccp->getVarValue(WorkingPressureVariable) / WorkingPressureScale);
}

// Only reads and shows, so it can be repeated without changing a parameter.
void MainGUI::refreshCorrectionTables()
{
    for (int curve = 0; curve < CurveCount; ++curve)
        showCorrectionCurve(curve);
    showWorkingPressure();
    for (int curve = 0; curve < CurveCount; ++curve)
        showCorrectionSwitch(curve);
}

// The breakpoints must keep rising in the ECU, so an entry is checked against
// its neighbours there; a refused one shows the breakpoint the ECU still holds.
void MainGUI::takeCorrectionAxisEntry(int curve, int column)
{
    const CorrectionTable &c = curveAt(curve);
    QTableWidget *table = correctionTable(curve);
    const double v = c.axis.typedValue(cellText(table, AxisRow, column));
    const qint64 raw = c.axis.rawValue(v);
    // The comparison uses raw numbers, the form the ECU holds, so display rounding cannot affect
    // it. An entry equal to a neighbour passes; the first and last columns have only one neighbour
    // to check.
    const bool abovePrevious = column == 0 || raw >= correctionElement(c.axis, column - 1);
    const bool belowNext = column == Columns - 1 || raw <= correctionElement(c.axis, column + 1);
    if (c.axisEntryLog) {
        const double previous = column == 0 ? c.axis.typedMin
                                            : c.axis.shownValue(correctionElement(c.axis, column - 1));
        qCDebug(lcWindow) << c.axisEntryLog << "x_0:" << previous << "  x_2:" << v << " x: " << v * c.axis.scale;
    }
    if (!(abovePrevious && belowNext)) {
        setCellText(table, AxisRow, column, c.axis.shownText(correctionElement(c.axis, column)));
        return;
    }
    // The write comes before showCorrectionAxisWritten at the end, which reads the shared axis
    // again for the other curves.
    writeCorrectionElement(c.axis, column, v);
    const double y = cellNumber(table, ValueRow, column);
    m_charts[curve]->replacePoint(column, QPointF(v, y));
    m_charts[curve]->expandAxes(v, y);
    // Replaces what was typed with the accepted value in the format for typed entries.
    setCellText(table, AxisRow, column, CorrectionTable::Row::text(v, c.axis.typedShown));
    showCorrectionAxisWritten(curve);
}

// Unlike a breakpoint, a value is not compared with its neighbours, so the curve may rise and
// fall. No other curve is redrawn either, because only axis variables are treated as shared.
void MainGUI::takeCorrectionValueEntry(int curve, int column)
{
    const CorrectionTable &c = curveAt(curve);
    QTableWidget *table = correctionTable(curve);
    const double v = c.value.typedValue(cellText(table, ValueRow, column));
    setCellText(table, ValueRow, column, CorrectionTable::Row::text(v, c.value.typedShown));
    if (c.valueEntryLog)
        qCDebug(lcWindow) << c.valueEntryLog << v;
    writeCorrectionElement(c.value, column, v);
    const double x = cellNumber(table, AxisRow, column);
    m_charts[curve]->replacePoint(column, QPointF(x, v));
    m_charts[curve]->expandAxes(x, v);
}

// Entries outside the two rows or the columns are ignored. The current cell moves on even when
// takeCorrectionAxisEntry refused the breakpoint and restored its old text.
void MainGUI::takeCorrectionEntry(int curve, int row, int column)
{
    if (column < 0 || column >= Columns)
        return;
    if (row == AxisRow)
        takeCorrectionAxisEntry(curve, column);
    else if (row == ValueRow)
        takeCorrectionValueEntry(curve, column);
    else
        return;
    // After the last column the entry goes on in the next row; after the
    // values' last column there is none, and no cell stays current.
    const bool lastColumn = column == Columns - 1;
    correctionTable(curve)->setCurrentCell(lastColumn ? row + 1 : row, lastColumn ? 0 : column + 1,
                                           QItemSelectionModel::ClearAndSelect);
}

// The chart already shows the dragged point. A breakpoint is written only when
// the point reached another shown breakpoint (rounded to the nearest), so a
// value-only drag leaves the finer ECU breakpoint alone and a click that lands
// a hair left of a whole-degree point does not move it one degree down.
void MainGUI::takeDraggedCorrectionPoint(int curve, int idx, QPointF pint)
{
    if (idx < 0 || idx >= Columns)
        return;
    const CorrectionTable &c = curveAt(curve);
    QTableWidget *table = correctionTable(curve);
    // The value is written on every drag, even when the point moved only sideways; the test
    // further down concerns the breakpoint alone.
    const double value = c.value.draggedValue(pint.y());
    setCellText(table, ValueRow, idx, CorrectionTable::Row::text(value, c.value.shown));
    writeCorrectionElement(c.value, idx, value);
    // Compares texts, not numbers. On an axis shown in whole degrees, a breakpoint shown as 20 and
    // a point dropped at 20.3 both give "20", and the breakpoint stays as it is.
    const QString reached = CorrectionTable::Row::text(c.axis.dragLimited ? qBound(c.axis.dragMin, pint.x(), c.axis.dragMax)
                                                                        : pint.x(),
                                                       c.axis.shown);
    if (reached == c.axis.shownText(correctionElement(c.axis, idx)))
        return;
    const QString axisText = CorrectionTable::Row::text(c.axis.draggedValue(pint.x()), c.axis.shown);
    setCellText(table, AxisRow, idx, axisText);
    // Writes the number parsed from the cell text, so the ECU gets the breakpoint as shown.
    writeCorrectionElement(c.axis, idx, axisText.toDouble());
    showCorrectionAxisWritten(curve);
}

void MainGUI::setCorrectionEnabled(int curve, bool on)
{
    m_ccp->writeVarValue(QLatin1String(curveAt(curve).enableVariable), on ? 1 : 0);
}

// Axis and values are loaded as a pair, as old values on new breakpoints would form a different
// curve. Other curves on the same axis are shown again as well.
void MainGUI::resetCorrectionCurve(int curve)
{
    const CorrectionTable &c = curveAt(curve);
    reportParamSetLoads({m_ccp->loadFactoryParamSet(QLatin1String(c.axis.variable)),
                         m_ccp->loadFactoryParamSet(QLatin1String(c.value.variable))});
    showCorrectionCurve(curve);
    showCorrectionAxisWritten(curve);
    // The pressure axis is laid out around the working pressure, so both go back together.
    // showWorkingPressure blocks the spin box's signal, which keeps the axis just loaded from
    // being rebuilt.
    if (c.withWorkingPressure) {
        reportParamSetLoads({m_ccp->loadFactoryParamSet(WorkingPressureVariable)});
        m_loadParamTimer->start();
        showWorkingPressure();
    }
}

// Moves the whole axis with the working pressure and leaves the values in their columns. At 2.0,
// column 0 gets 2.0 - 7 * 0.1 = 1.3, column 7 gets 2.0 and column 8 gets 2.1. Table, ECU and chart
// all take the rounded text.
void MainGUI::rebasePressureCurve()
{
    const int curve = pressureCurve();
    const CorrectionTable &c = curveAt(curve);
    QTableWidget *table = correctionTable(curve);
    const double workingPressure = ui->m_PressureWork_Spin->value();
    QList<QPointF> points;
    for (int column = 0; column < Columns; ++column) {
        const double x = workingPressure + (column - WorkingPressureColumn) * PressureStep;
        const QString text = CorrectionTable::Row::text(x, CorrectionTable::OneDecimal);
        setCellText(table, AxisRow, column, text);
        writeCorrectionElement(c.axis, column, text.toDouble());
        points.append(QPointF(text.toDouble(), cellNumber(table, ValueRow, column)));
    }
    if (m_charts[curve])
        m_charts[curve]->setPoints(points);
    // Rounds instead of truncating: 2.3 * 100 comes out just below 230 in binary floating point
    // and would otherwise be stored as 229.
    m_ccp->writeVarValue(WorkingPressureVariable, double(std::llround(workingPressure * WorkingPressureScale)));
}

// Runs for changes made by code as well as by the user, which is why showWorkingPressure blocks
// the signal.
void MainGUI::on_m_PressureWork_Spin_valueChanged(double)
{
    rebasePressureCurve();
}

// The field is in milliseconds and the variable in microseconds: 2.5 is written as 2500. The
// field's upper limit of 65.5 gives 65500, still within the variable's 65535.
void MainGUI::on_m_ParaInj_Compensation_Time_C_valueChanged(double value)
{
    m_ccp->writeVarValue(QStringLiteral("Inj_Compensation_Time_C"), double(std::llround(value * 1000)));
}

// Written without a scale, rounded to a whole number.
void MainGUI::on_m_ParainjGasTotalGain1C_valueChanged(double value)
{
    m_ccp->writeVarValue(QStringLiteral("Inj_Gas_Total_Gain1_C"), double(std::llround(value)));
}

// The slots of the form's widgets and the charts, by curve.
void MainGUI::on_m_SpeedCrec_Tab_cellActivated(int row, int column) { takeCorrectionEntry(0, row, column); }
// These literals must match the order of CorrectionTable::all(); reordering that list without
// changing them would send edits to the wrong curve. The on_object_signal names follow Qt's
// pattern for connecting by name, so a renamed widget needs its slot renamed.
void MainGUI::on_m_PulseCrec_Tab_cellActivated(int row, int column) { takeCorrectionEntry(1, row, column); }
void MainGUI::on_m_Pressure_Tab_cellActivated(int row, int column) { takeCorrectionEntry(2, row, column); }
void MainGUI::on_m_TempCrec_Tab_cellActivated(int row, int column) { takeCorrectionEntry(3, row, column); }
void MainGUI::on_m_TempCrec_Tab_2_cellActivated(int row, int column) { takeCorrectionEntry(4, row, column); }
void MainGUI::on_m_SpeedCrecClose_Btn_clicked() { setCorrectionEnabled(0, false); }
void MainGUI::on_m_SpeedCrecManul_Btn_clicked() { setCorrectionEnabled(0, true); }
void MainGUI::on_m_PulseCrecClose_Btn_clicked() { setCorrectionEnabled(1, false); }
void MainGUI::on_m_PulseCrecManul_Btn_clicked() { setCorrectionEnabled(1, true); }
void MainGUI::on_m_PressureCrecClose_Btn_clicked() { setCorrectionEnabled(2, false); }
void MainGUI::on_m_PressureCrecManul_Btn_clicked() { setCorrectionEnabled(2, true); }
void MainGUI::on_m_TempCrecClose_Btn_clicked() { setCorrectionEnabled(3, false); }
void MainGUI::on_m_TempCrecManul_Btn_clicked() { setCorrectionEnabled(3, true); }
void MainGUI::on_m_Coolant_TempCrecClose_Btn_clicked() { setCorrectionEnabled(4, false); }
void MainGUI::on_m_Coolant_TempCrecManul_Btn_clicked() { setCorrectionEnabled(4, true); }
void MainGUI::on_m_SpeedCrecRst_Btn_clicked() { resetCorrectionCurve(0); }
void MainGUI::on_m_PulseCrecRst_Btn_clicked() { resetCorrectionCurve(1); }
// Despite the "Close" in its name, this runs the factory reset and does not write the enable
// variable.
void MainGUI::on_m_PressureRstClose_Btn_clicked() { resetCorrectionCurve(2); }
void MainGUI::on_m_TempCrecRst_Btn_clicked() { resetCorrectionCurve(3); }
void MainGUI::on_m_TempCrecRst_Btn_2_clicked() { resetCorrectionCurve(4); }
// createCorrectionCharts connects these five explicitly through DragSlots, so the number passed
// here must equal the slot's position in that array.
void MainGUI::setTblData_1(int idx, QPointF pint) { takeDraggedCorrectionPoint(0, idx, pint); }
void MainGUI::setTblData_2(int idx, QPointF pint) { takeDraggedCorrectionPoint(1, idx, pint); }
void MainGUI::setTblData_3(int idx, QPointF pint) { takeDraggedCorrectionPoint(2, idx, pint); }
void MainGUI::setTblData_4(int idx, QPointF pint) { takeDraggedCorrectionPoint(3, idx, pint); }
void MainGUI::setTblData_5(int idx, QPointF pint) { takeDraggedCorrectionPoint(4, idx, pint); }
