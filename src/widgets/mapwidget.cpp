/*
 * Shows a map as a coloured table and turns the fitter's edits into writes to the ECU.
 * updateMapValue copies the values held by CCPAgreement into the cells. A mouse drag collects cell
 * keys, and the value dialog's signal leads through changeValue to applyEdit, which writes raw
 * bytes in short runs and reads the table again. Each edit leaves a record from which replayStep
 * writes the old or new raw values. Painting sets the cell size that mouse handling uses, and
 * m_mapName and m_cellBytes have to be set before cells are read or written.
 */
#include "mapwidget.h"

#include "ccpagreement.h"
#include "ecucontract.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr int GridCells = mapWidget::Columns + 1; // with the header row and column
constexpr int InitialCellSize = 24;
constexpr int DotSize = 16;
constexpr int DotOffset = DotSize / 2;
constexpr int CornerRadius = 10;
constexpr int RedPointIntervalMs = 600;
constexpr int MaxRunBytes = 6;
constexpr int AxisElementBytes = 2;
constexpr double DistinctTolerance = 0.0001;

const QString CrankAngleMap = QStringLiteral("Crank_Angle_Adv_Map");
constexpr int CrankAngleOffset = EcuContract::CrankAngleOffset;

// From a cell's shown value back to its raw value, per map type: raw = shown x
// factor + offset, at most max; below the floor (0, or 1 where zeroBelowOne) it is 0.
struct RawRule
{
    double factor;
    double offset;
    double max;
    bool zeroBelowOne;
};

// Indexed by map type. For type 5 a shown 2.5 becomes 125, and a shown 0.01 gives 0.5, which
// zeroBelowOne turns into 0 instead of letting it round up to 1.
const RawRule RawRules[MapTypeCount] = {
    {1, 0, 255, false},    {10, CrankAngleOffset, 240, false}, {1000, 0, 20000, false}, {1, 0, 255, true},
    {1, 0, 255, true},     {50, 0, 250, true},                 {100, 0, 255, true},     {100, 0, 255, true},
    {1, 0, 255, false},    {1, 0, 255, false},
};

const RawRule &rawRule(int mapType)
{
    return RawRules[mapType >= 0 && mapType < MapTypeCount ? mapType : 0];
}

double clampedRoundedRaw(int mapType, double shown)
{
    const RawRule &rule = rawRule(mapType);
    double raw = shown * rule.factor + rule.offset;
    if (raw >= rule.max)
        raw = rule.max;
    else if (raw < (rule.zeroBelowOne ? 1.0 : 0.0))
        raw = 0;
    return std::floor(raw + 0.5);
}

// From a cell's raw element (the crank map's already less 60) to its shown value.
double displayFactor(const QString &mapName)
{
    // Each factor is the reciprocal of one in RawRules, such as 0.02 against 50, so a value that
    // is read, shown and written again keeps its raw number.
    if (mapName == CrankAngleMap)
        return 0.1;
    if (mapName == QLatin1String("Inj_Rail_Pressuer_Siu_Map"))
        return 0.02;
    if (mapName == QLatin1String("Inj_Oil_Res_Time_Cor_Map") || mapName == QLatin1String("Inj_Oil_Res_Time_Cor_Map_1"))
        return 0.01;
    if (mapName == QLatin1String("Inj_Oil_Res_Time_Map"))
        return 0.001;
    return 1.0;
}

int keyAt(const QByteArray &cells, int i)
{
    return quint8(cells.at(i)); // keys reach 143: never a negative char
}

QString headerText(const QString &axis, int element)
{
    const int divisor = axisDivisor(axis);
    return divisor == 1 ? QString::number(element) : QString::number(double(element) / divisor, 'f', 2);
}
} // namespace

mapWidget::mapWidget(QWidget *parent, CCPAgreement *ccp, int mapType)
    : QWidget(parent)
    , m_updataRedPointTimer(new QTimer(this))
    , m_mapType(mapType)
    , m_ccp(ccp)
    , m_axes(mapAxisSetFor(mapType))
    , m_lastDot(InitialCellSize - DotOffset, InitialCellSize - DotOffset)
    , m_font(QApplication::font())
    , m_cornerFont(m_font)
    , m_changeValue(new MapChangeValue(this))
{
    if (m_font.pointSize() > 0)
        m_cornerFont.setPointSize(m_font.pointSize() * 8 / 10);
    m_changeValue->setMapType(mapType);
    // The axis dialog belongs to the main window; without one the editor keeps it.
    m_headChange = new MapHeadChange(parent ? parent : this, ccp, mapType);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_changeValue, &MapChangeValue::changeValue, this, &mapWidget::changeValue);
    connect(m_ccp, &CCPAgreement::softRunStateChanged, this, &mapWidget::updateAllValue);
    connect(m_updataRedPointTimer, &QTimer::timeout, this, &mapWidget::updataRedPointTimerTo);
    m_updataRedPointTimer->start(RedPointIntervalMs);
}

QSize mapWidget::sizeHint() const
{
    return QSize(GridCells * InitialCellSize, GridCells * InitialCellSize);
}

void mapWidget::showHeadChange()
{
    m_headChange->show();
}

// ---- cells from the mirror ----

void mapWidget::updateAllValue()
{
    const int state = m_ccp->getSoftRunState();
    if (state == Online || state == LinkLost)
        updateMapValue(1);
}

// Type 2 also asks for each cell to be polled; the value shown is the one held at that moment.
void mapWidget::updateMapValue(int type)
{
    const double factor = displayFactor(m_mapName);
    for (int i = 0; i < CellCount; ++i) {
        if (type == 2)
            m_ccp->addPollingOneVar(m_mapName, i * m_cellBytes, uchar(m_cellBytes));
        m_cells[i].value = float(m_ccp->getVarValue(m_mapName, i * m_cellBytes, uchar(m_cellBytes)) * factor);
    }

    // Only the two ends of the sorted list are used. The smallest display factor is 0.001, so the
    // tolerance merges rounding noise and not neighbouring raw values.
    QList<double> distinct;
    for (const MapCell &cell : m_cells) {
        const double value = cell.value;
        const bool known = std::any_of(distinct.cbegin(), distinct.cend(),
                                       [value](double taken) { return std::abs(taken - value) < DistinctTolerance; });
        if (!known)
            distinct.append(value);
    }
    std::sort(distinct.begin(), distinct.end());
    for (MapCell &cell : m_cells) {
        // A map of one value has no range to divide by. Otherwise the shade is linear: between 10
        // and 20, a cell of 15 gets 5 * 255 / 10 = 127.
        cell.shade = distinct.size() < 2
            ? 0
            : int((cell.value - distinct.first()) * 255 / (distinct.last() - distinct.first()));
    }
    update();
}

// ---- edits ----

void mapWidget::changeValue(int step, int type, double val)
{
    if (!std::isfinite(val))
        return;
    // The record takes the selection before applyEdit, which clears it when the mode is none.
    MapUndoRecord record;
    record.anchorColumn = m_anchorColumn;
    record.anchorRow = m_anchorRow;
    record.currentColumn = m_currentColumn;
    record.currentRow = m_currentRow;
    record.mode = type;
    record.cells = m_selection;
    record.cellBytes = m_cellBytes;
    applyEdit(type, val, record, MapReplayNew);

    // The record goes in behind position step: -1 puts it first, 1 puts it third. Later records
    // move down, and beyond 99 the one at the end is dropped.
    m_undoList.insert(qBound(0, step + 1, m_undoList.size()), record);
    if (m_undoList.size() > MaxUndoRecords)
        m_undoList.removeLast();
}

bool mapWidget::replayStep(int step, int replay)
{
    if (replay != MapReplayRedo && replay != MapReplayUndo)
        return false;
    if (step < 0 || step > MaxUndoRecords || step >= m_undoList.size())
        return false;
    MapUndoRecord &record = m_undoList[step];
    m_anchorColumn = record.anchorColumn;
    m_anchorRow = record.anchorRow;
    m_currentColumn = record.currentColumn;
    m_currentRow = record.currentRow;
    m_selection = record.cells;
    m_cellBytes = record.cellBytes;
    applyEdit(record.mode, 0.0, record, replay);
    return true;
}

double mapWidget::editedValue(int mode, double val, int key) const
{
    // val arrives multiplied by b. With b = 10 and a cell of 12, a typed 20 percent arrives as
    // 200: 1200 * 120 / 100 / 10 / 10 = 14.4. A linear 0.5 arrives as 5 and gives 12.5.
    const double b = mapEditScale(m_mapType);
    const double v = m_cells[key].value;
    switch (mode) {
    case MapEditAbsolute:
        return val / b;
    case MapEditLinear:
        return (v * b + val) / b;
    default:
        return ((100 * b + val) * (v * b) / 100 / b) / b;
    }
}

// Each cell ends up high byte first. For keys 5 and 4 with 2-byte values, low 5, high 5, low 4,
// high 4 go in, and the reversal gives high 4, low 4, high 5, low 5.
void mapWidget::bufferCell(int raw, bool descending)
{
    // Descending runs are reversed by writeMapValue, so their bytes go in low first.
    for (int j = 0; j < m_cellBytes; ++j) {
        const int shift = 8 * (descending ? j : m_cellBytes - 1 - j);
        m_ccp->saveMapValue(uchar((raw >> shift) & 0xFF));
    }
}

void mapWidget::applyEdit(int mode, double val, MapUndoRecord &record, int replay)
{
    m_ccp->loadParamStartCntSet();
    // Records of mode none end here on replay as well, so their empty raw lists are never indexed.
    if (mode < MapEditAbsolute || mode > MapEditPercent) {
        m_selection.clear();
        update();
        return;
    }
    const QByteArray &cells = record.cells;
    const int n = cells.size();
    // The first two keys settle the direction for the whole selection, since selectRectangleTo
    // steps every row the same way; a single column, with keys 12 apart, counts as ascending.
    const bool descending = n >= 2 && keyAt(cells, 0) == keyAt(cells, 1) + 1;
    if (replay == MapReplayNew) {
        record.newRaw.resize(n);
        record.oldRaw.resize(n);
    }

    int runBytes = 0;
    int runStart = 0;
    for (int i = 0; i < n; ++i) {
        const int key = keyAt(cells, i);
        double raw = 0;
        if (replay == MapReplayRedo) {
            raw = std::trunc(record.newRaw.at(i));
        } else if (replay == MapReplayUndo) {
            raw = std::trunc(record.oldRaw.at(i));
        } else {
            const double shown = editedValue(mode, val, key);
            m_cells[key].value = float(shown);
            raw = clampedRoundedRaw(m_mapType, shown);
            record.newRaw[i] = raw;
            // The old value is read before this cell's run is written. The crank map is read with
            // its offset taken off, so it is added back to get the number that undo has to write.
            record.oldRaw[i] = m_ccp->getVarValue(m_mapName, key * m_cellBytes, uchar(m_cellBytes))
                + (m_mapName == CrankAngleMap ? CrankAngleOffset : 0);
        }
        bufferCell(int(raw), descending);
        if (runBytes == 0 || descending)
            runStart = key; // a run is written at its lowest key
        runBytes += m_cellBytes;

        const bool last = i + 1 == n;
        const bool adjacent = !last && keyAt(cells, i + 1) == (descending ? key - 1 : key + 1);
        // A run ends when another cell would exceed 6 bytes or the next key is not its neighbour:
        // twelve adjacent 2-byte cells go out as four runs of three.
        if (runBytes + m_cellBytes > MaxRunBytes || !adjacent) {
            m_ccp->writeMapValue(m_mapName, runStart * m_cellBytes, qint8(runBytes), descending ? 0 : 1);
            runBytes = 0;
        }
    }
    m_ccp->loadParamStopCntSet();
    // The values computed into the cells are unclamped; reading again replaces them with what
    // CCPAgreement holds.
    updateMapValue(1);
}

// ---- selection ----

bool mapWidget::cellsUsable() const
{
    // A very small widget makes a cell 0 pixels wide or high, and the mouse code divides by both.
    return m_cellWidth >= 1 && m_cellHeight >= 1;
}

bool mapWidget::valueCellAt(const QPoint &pos, int &row, int &column) const
{
    if (!cellsUsable())
        return false;
    if (pos.x() < m_cellWidth || pos.x() >= GridCells * m_cellWidth || pos.y() < m_cellHeight
        || pos.y() >= GridCells * m_cellHeight)
        return false;
    column = (pos.x() - m_cellWidth) / m_cellWidth;
    row = (pos.y() - m_cellHeight) / m_cellHeight;
    return true;
}

void mapWidget::selectSingle(int row, int column)
{
    m_currentRow = 0;
    m_currentColumn = 0;
    m_anchorRow = row;
    m_anchorColumn = column;
    // A new drag starts from this cell, not from where the last one ended.
    m_lastMoveRow = row;
    m_lastMoveColumn = column;
    m_selection = QByteArray(1, char(row * Columns + column));
}

void mapWidget::selectRectangleTo(int row, int column)
{
    // Keys run from the anchor outwards, and applyEdit depends on this order: from row 2, column 3
    // to row 1, column 2 it gives 27, 26, 15, 14.
    const int rowStep = row >= m_anchorRow ? Columns : -Columns;
    const int columnStep = column >= m_anchorColumn ? 1 : -1;
    const int anchorKey = m_anchorRow * Columns + m_anchorColumn;
    m_selection.clear();
    for (int r = 0; r <= std::abs(row - m_anchorRow); ++r) {
        for (int c = 0; c <= std::abs(column - m_anchorColumn); ++c)
            m_selection.append(char(anchorKey + r * rowStep + c * columnStep));
    }
}

void mapWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    int row = 0;
    int column = 0;
    if (!valueCellAt(event->pos(), row, column))
        return;
    m_dragging = true;
    selectSingle(row, column);
    update();
}

void mapWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
}

void mapWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    int row = 0;
    int column = 0;
    if (!valueCellAt(event->pos(), row, column))
        return;
    // The dialog opens before the button is released, so the drag is ended here and not left to
    // the release.
    m_dragging = false;
    selectSingle(row, column);
    update();
    m_changeValue->show();
}

void mapWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !cellsUsable())
        return;
    const int row = qBound(0, (event->pos().y() - m_cellHeight) / m_cellHeight, Columns - 1);
    const int column = qBound(0, (event->pos().x() - m_cellWidth) / m_cellWidth, Columns - 1);
    if (row == m_lastMoveRow && column == m_lastMoveColumn)
        return;
    selectRectangleTo(row, column);
    m_currentRow = m_lastMoveRow = row;
    m_currentColumn = m_lastMoveColumn = column;
    update();
}

void mapWidget::keyPressEvent(QKeyEvent *event)
{
    // Every key ends here, so none reaches the page around the editor.
    event->accept();
    if (event->key() != Qt::Key_Return)
        return;
    m_dragging = false;
    if (cellsUsable() && !m_selection.isEmpty())
        m_changeValue->show();
}

// ---- operating point ----

int mapWidget::axisToPixel(int value, const QString &axis, int cellSize, bool wholeHalfCell) const
{
    // When not online the dot is parked, centred on the inner corner of the two headers.
    if (m_ccp->getSoftRunState() != Online)
        return cellSize - DotOffset;
    int bp[Columns];
    for (int i = 0; i < Columns; ++i)
        bp[i] = m_ccp->getVarValue(axis, AxisElementBytes * i, AxisElementBytes);
    const double w = cellSize;
    // i is the first breakpoint not below value, so between two breakpoints bp[i - 1] < value <=
    // bp[i] holds and their difference is never zero.
    const int i = int(std::find_if(bp, bp + Columns, [value](int b) { return value <= b; }) - bp);
    double x = 0;
    if (i == 0) {
        // A first breakpoint of 0 gives no slope: the dot sits at the column's centre.
        x = bp[0] == 0 ? w * 0.5 : w * 0.5 / bp[0] * value;
    } else if (i < Columns) {
        // Each breakpoint lies at the centre of its cell. With w = 24, bp[1] = 1000, bp[2] = 2000
        // and value 1500, x = 48 + 12 - 12 = 48, the border between cells 1 and 2.
        x = w * i + w * 0.5 - w / (bp[i] - bp[i - 1]) * (bp[i] - value);
    } else {
        // Past the last breakpoint the last slope carries on up to the table's edge; two equal
        // last breakpoints have no slope and hold the dot at the centre.
        const double lastCentre = wholeHalfCell ? 11 * cellSize + cellSize / 2 : 11.5 * w;
        const int slope = bp[Columns - 1] - bp[Columns - 2];
        x = slope == 0 ? lastCentre : w / slope * (value - bp[Columns - 1]) + lastCentre;
        x = std::min(std::trunc(x), double(Columns) * w);
    }
    // x counts from the end of the header cell; the result is the dot's near edge, half a dot
    // before its centre.
    return cellSize - DotOffset + int(std::trunc(x));
}

QPoint mapWidget::operatingPoint() const
{
    return QPoint(axisToPixel(m_ccp->getVarValue(m_axes.liveX), m_axes.xAxis, m_cellWidth, true),
                  axisToPixel(m_ccp->getVarValue(m_axes.liveY), m_axes.yAxis, m_cellHeight, false));
}

void mapWidget::updataRedPointTimerTo()
{
    if (m_ccp->getSoftRunState() != Online)
        return;
    m_ccp->addPollingOneVar(m_axes.liveX);
    m_ccp->addPollingOneVar(m_axes.liveY);
    const QPoint dot = operatingPoint();
    if (dot != m_lastDot)
        update();
    m_lastDot = dot;
}

// ---- painting ----

void mapWidget::paintCell(QPainter &painter, int row, int column)
{
    const QRect rect(column * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight);
    painter.setClipRect(rect);
    if (row == 0 || column == 0) {
        painter.setBrush(QColor(QStringLiteral("#515175")));
        painter.drawRoundedRect(rect, CornerRadius, CornerRadius);
        painter.setPen(Qt::white);
        if (row == 0 && column == 0) {
            painter.setFont(m_cornerFont);
            painter.drawText(rect, Qt::AlignCenter, m_axes.cornerText);
            painter.setFont(m_font);
        } else if (row == 0) {
            const int element = m_ccp->getVarValue(m_axes.xAxis, AxisElementBytes * (column - 1), AxisElementBytes);
            painter.drawText(rect, Qt::AlignCenter, headerText(m_axes.xAxis, element));
        } else {
            const int element = m_ccp->getVarValue(m_axes.yAxis, AxisElementBytes * (row - 1), AxisElementBytes);
            painter.drawText(rect, Qt::AlignCenter, headerText(m_axes.yAxis, element));
        }
        // Value cells are drawn with the pen they find, so black has to come back after a header.
        painter.setPen(Qt::black);
        return;
    }
    const int key = (row - 1) * Columns + (column - 1);
    const bool selected = m_selection.contains(char(key));
    // The shade is the opacity of red over white, so 0 leaves the cell white; a selected cell
    // shows yellow in its place.
    painter.setBrush(selected ? QColor(QStringLiteral("#FFFFBB")) : QColor(255, 0, 0, qMin(m_cells[key].shade, 255)));
    painter.drawRoundedRect(rect, CornerRadius, CornerRadius);
    painter.drawText(rect, Qt::AlignCenter, QString::number(double(m_cells[key].value), 'f', m_decimals));
}

void mapWidget::paintEvent(QPaintEvent *event)
{
    // The mouse handlers use these sizes, so clicks match the table as last painted. A widget of
    // 312 by 312 gets cells of 24 by 19 pixels, as the table takes 80 percent of the height.
    m_cellWidth = width() / GridCells;
    m_cellHeight = int(height() * 0.8 / GridCells);

    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setFont(m_font);
    painter.setPen(QColor(Qt::lightGray));
    for (int row = 0; row < GridCells; ++row) {
        for (int column = 0; column < GridCells; ++column)
            painter.drawRoundedRect(QRect(column * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight),
                                    CornerRadius, CornerRadius);
    }
    painter.setPen(Qt::black);
    for (int row = 0; row < GridCells; ++row) {
        for (int column = 0; column < GridCells; ++column)
            paintCell(painter, row, column);
    }

    const QColor blue(QStringLiteral("#0000ff"));
    painter.setPen(blue);
    painter.setBrush(blue);
    painter.setOpacity(0.8);
    const QRect dot(operatingPoint(), QSize(DotSize, DotSize));
    // The last cell's clip is still set and would hide the dot.
    painter.setClipRect(dot);
    painter.drawRoundedRect(dot, 50, 50);
}
