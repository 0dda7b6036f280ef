/*
 * Lets the fitter edit both axes of a map in a two-row table, row 0 for x and row 1 for y. Showing
 * the dialog or a run-state change reads the breakpoints through CCPAgreement, scales them for
 * display and remembers each text. Submitting turns only the changed texts back into raw numbers
 * and writes those that differ from the value held. The map editor takes its axis names and
 * divisors from the two free functions here.
 */
#include "mapheadchange.h"
#include "ui_mapheadchange.h"

#include "ccpagreement.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <cmath>
#include <limits>

namespace {
// CCPAgreement looks variables up by these strings, so their spelling has to stay letter for
// letter.
const QString EngineSpeedAxis = QStringLiteral("Inj_Rmp_Values");
const QString InjectionAxis = QStringLiteral("Inj_Oil_Plus_Wide_Values");
const QString InjectionAxisCor = QStringLiteral("Inj_Oil_Plus_Wide_Values_Cor");
const QString RailPressureAxis = QStringLiteral("Inj_Oil_Press_AD_Values");
const QString ManifoldPressureAxis = QStringLiteral("Inj_Rail_Pressuer_Siu_MAP_Values");
const QString EngineSpeed = QStringLiteral("Eng_EngCircleAver_Speed");
const QString InjectionTime = QStringLiteral("Inj_Oil_Time_New");
const QString RailPressure = QStringLiteral("ADInput_O2In_u16");
const QString ManifoldPressure = QStringLiteral("Map_Pressure");

constexpr int ElementBytes = 2;

// The replacement label of an axis row; empty keeps the form's own text.
QString axisLabel(const QString &axis)
{
    if (axis == ManifoldPressureAxis)
        return QStringLiteral("MAP");
    if (axis == RailPressureAxis)
        return QStringLiteral("RailPress");
    return QString();
}
} // namespace

MapAxisSet mapAxisSetFor(int mapType)
{
    switch (mapType) {
    case 0:
    case 1:
    case 2:
        return {EngineSpeedAxis, InjectionAxis, EngineSpeed, InjectionTime, QStringLiteral("Tinj/RPM")};
    case 3:
        return {EngineSpeedAxis, InjectionAxisCor, EngineSpeed, InjectionTime, QStringLiteral("Tinj/RPM")};
    case 4:
    case 7:
        return {EngineSpeedAxis, RailPressureAxis, EngineSpeed, RailPressure, QStringLiteral("Rp/RPM")};
    case 5:
    case 8:
    case 9:
        return {EngineSpeedAxis, ManifoldPressureAxis, EngineSpeed, ManifoldPressure, QStringLiteral("MAP/RPM")};
    case 6:
        return {ManifoldPressureAxis, RailPressureAxis, ManifoldPressure, RailPressure, QStringLiteral("Rp/MAP")};
    default:
        return {};
    }
}

// Axes other than engine speed and manifold pressure share 1000, so a raw 2500 shows as 2.5.
int axisDivisor(const QString &axis)
{
    if (axis == EngineSpeedAxis)
        return 1;
    if (axis == ManifoldPressureAxis)
        return 100;
    return 1000;
}

MapHeadChange::MapHeadChange(QWidget *parent, CCPAgreement *ccp, int mapType)
    : QDialog(parent)
    , ui(new Ui::MapHeadChange)
    , m_ccp(ccp)
    , m_mapType(mapType)
    , m_axes(mapAxisSetFor(mapType))
{
    ui->setupUi(this);
    setModal(true);
    // Both sides follow the parent's width: 1000 pixels give a dialog of 700 by 84.
    if (parent)
        resize(int(0.7 * parent->width()), int(0.084 * parent->width()));
    ui->xyTab->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->xyTab->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // item() is null for a cell without an item, so the form has to supply one for every cell of
    // the table.
    for (int row = 0; row < ui->xyTab->rowCount(); ++row) {
        for (int column = 0; column < ui->xyTab->columnCount(); ++column)
            ui->xyTab->item(row, column)->setTextAlignment(Qt::AlignCenter);
    }
    const QString xLabel = axisLabel(m_axes.xAxis);
    if (!xLabel.isEmpty())
        ui->label_2->setText(xLabel);
    const QString yLabel = axisLabel(m_axes.yAxis);
    if (!yLabel.isEmpty())
        ui->label->setText(yLabel);
    // The run-state signal carries no map type: refill with this dialog's own.
    connect(m_ccp, &CCPAgreement::softRunStateChanged, this, [this] { updateAllValue(m_mapType); });
}

MapHeadChange::~MapHeadChange()
{
    delete ui;
}

QString MapHeadChange::axisOfRow(int row) const
{
    return row == 0 ? m_axes.xAxis : m_axes.yAxis;
}

// Refilling on show drops text that was typed and then cancelled, since closing only hides the
// dialog.
void MapHeadChange::showEvent(QShowEvent *event)
{
    fillTable(m_mapType);
    QDialog::showEvent(event);
}

void MapHeadChange::updateAllValue(int index)
{
    const int state = m_ccp->getSoftRunState();
    if (state == Online || state == LinkLost)
        fillTable(index);
}

void MapHeadChange::fillTable(int mapType)
{
    const MapAxisSet formats = mapAxisSetFor(mapType);
    // The texts are appended row by row, and on_submit_clicked relies on that when it looks up row
    // * 12 + i.
    m_filledTexts.clear();
    for (int row = 0; row < 2; ++row) {
        const int divisor = axisDivisor(row == 0 ? formats.xAxis : formats.yAxis);
        for (int i = 0; i < Breakpoints; ++i) {
            const int element = m_ccp->getVarValue(axisOfRow(row), ElementBytes * i, ElementBytes);
            // Two significant digits are kept: a raw 1234 with divisor 1000 shows as 1.2.
            const QString text = divisor == 1 ? QString::number(element)
                                              : QString::number(double(element) / divisor, 'g', 2);
            ui->xyTab->item(row, i)->setText(text);
            m_filledTexts.append(text);
        }
    }
}

bool MapHeadChange::breakpointFromText(int row, const QString &text, int &value) const
{
    const QString axis = axisOfRow(row);
    const int divisor = axisDivisor(axis);
    bool ok = false;
    double converted = 0;
    // Engine speed takes whole numbers only; the other axes round to the nearest raw step, so
    // 2.3456 with divisor 1000 gives 2345.6, then 2346.
    if (divisor == 1)
        converted = text.toInt(&ok);
    else
        converted = std::floor(text.toFloat(&ok) * float(divisor) + 0.5f);
    // A breakpoint is two bytes: a value outside them would be cut to its low bytes.
    const bool isSigned = m_ccp->varTable().value(axis).isSigned;
    const double low = isSigned ? std::numeric_limits<qint16>::min() : 0;
    const double high = isSigned ? std::numeric_limits<qint16>::max() : std::numeric_limits<quint16>::max();
    // The range test is negated so that NaN, which fails every comparison, is refused too; 70 with
    // divisor 1000 becomes 70000 and is refused as well.
    if (!ok || !(converted >= low && converted <= high))
        return false;
    value = int(converted);
    return true;
}

void MapHeadChange::on_submit_clicked()
{
    bool allValid = true;
    for (int i = 0; i < Breakpoints; ++i) {
        for (int row = 0; row < 2; ++row) {
            QTableWidgetItem *item = ui->xyTab->item(row, i);
            const int cell = row * Breakpoints + i;
            // An untouched cell is skipped because its text is rounded: a raw 1234 shown as 1.2
            // would otherwise be written back as 1200.
            if (item->text() == m_filledTexts.value(cell))
                continue;
            int value = 0;
            if (!breakpointFromText(row, item->text(), value)) {
                // A typo must not become a breakpoint of 0: the old value comes back.
                item->setText(m_filledTexts.value(cell));
                allValid = false;
                continue;
            }
            const QString axis = axisOfRow(row);
            if (value != m_ccp->getVarValue(axis, ElementBytes * i, ElementBytes))
                m_ccp->writeVarValue(axis, ElementBytes * i, ElementBytes, value);
            // The dialog may stay open for another cell, and a second submit then skips this
            // accepted one.
            m_filledTexts[cell] = item->text();
        }
    }
    // The dialog stays open over a rejected cell, so the fitter sees it was not taken.
    if (allValid)
        close();
}

void MapHeadChange::on_cancel_clicked()
{
    close();
}

// Moves on along the row, and from column 11 of the first row to column 0 of the second.
void MapHeadChange::on_xyTab_cellActivated(int row, int column)
{
    if (column < Breakpoints - 1)
        ui->xyTab->setCurrentCell(row, column + 1, QItemSelectionModel::SelectCurrent);
    else
        ui->xyTab->setCurrentCell(row + 1, 0, QItemSelectionModel::SelectCurrent);
}
