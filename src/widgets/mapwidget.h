#ifndef MAPWIDGET_H
#define MAPWIDGET_H

#include "mapchangevalue.h"
#include "mapheadchange.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

class CCPAgreement;
class QTimer;

// One value cell as shown: the value in display units and its red shade 0 ... 255.
struct MapCell
{
    float value = 0.0f;
    int shade = 0;
};

// Which values a write of the cells takes.
enum MapReplay {
    MapReplayNew = 0,  // computed from the edit; the record keeps the new and old raw values
    MapReplayRedo = 1, // the record's new raw values
    MapReplayUndo = 2, // the record's old raw values
};

// One edit, as the undo and redo buttons replay it.
struct MapUndoRecord
{
    int anchorColumn = 0;
    int anchorRow = 0;
    int currentColumn = 0;
    int currentRow = 0;
    int mode = MapEditNone;
    QByteArray cells; // the selection's keys, in selection order
    int cellBytes = 1;
    // Raw cell values by position in cells.
    QVector<double> newRaw;
    QVector<double> oldRaw;
};

// The editor of one calibration map: a 12 x 12 table over two axes of twelve
// breakpoints, all held in the ECU and reached through CCPAgreement by name.
class mapWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Columns = 12;
    static constexpr int CellCount = Columns * Columns;
    static constexpr int MaxUndoRecords = 99;

    mapWidget(QWidget *parent, CCPAgreement *ccp, int mapType);

    // Replays undo record step with MapReplayRedo or MapReplayUndo; false, doing
    // nothing, when there is no such record.
    bool replayStep(int step, int replay);
    void showHeadChange();

    QSize sizeHint() const override;

    // What the editor shows, for the main window's checks and the tests.
    const MapCell &cell(int key) const { return m_cells[key]; }
    QByteArray selection() const { return m_selection; }
    const QList<MapUndoRecord> &undoList() const { return m_undoList; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    // Top-left corner of the 16-pixel operating-point dot.
    QPoint operatingPoint() const;

    // Set by the main window right after construction.
    int m_cellBytes = 1;
    QString m_mapName;
    int m_decimals = 0;
    int m_maxValue = 0;
    int m_minValue = 0;
    // Started here; the main window stops and starts it as its map pages change.
    QTimer *m_updataRedPointTimer;

public slots:
    void updateMapValue(int type);
    void changeValue(int step, int type, double val);
    void updateAllValue();
    void updataRedPointTimerTo();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool cellsUsable() const;
    // The value cell under a point of the value area; false outside it.
    bool valueCellAt(const QPoint &pos, int &row, int &column) const;
    void selectSingle(int row, int column);
    void selectRectangleTo(int row, int column);
    void applyEdit(int mode, double val, MapUndoRecord &record, int replay);
    double editedValue(int mode, double val, int key) const;
    void bufferCell(int raw, bool descending);
    int axisToPixel(int value, const QString &axis, int cellSize, bool wholeHalfCell) const;
    void paintCell(QPainter &painter, int row, int column);

    int m_mapType;
    CCPAgreement *m_ccp;
    MapAxisSet m_axes;
    MapCell m_cells[CellCount];
    QByteArray m_selection;
    int m_anchorRow = 0;
    int m_anchorColumn = 0;
    int m_currentRow = 0;
    int m_currentColumn = 0;
    int m_lastMoveRow = 0;
    int m_lastMoveColumn = 0;
    bool m_dragging = false;
    int m_cellWidth = 24;
    int m_cellHeight = 24;
    QPoint m_lastDot;
    QList<MapUndoRecord> m_undoList;
    QFont m_font;
    QFont m_cornerFont;
    MapChangeValue *m_changeValue;
    MapHeadChange *m_headChange;
};

#endif // MAPWIDGET_H
