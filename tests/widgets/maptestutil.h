#ifndef MAPTESTUTIL_H
#define MAPTESTUTIL_H

#include "ccpagreement.h"
#include "ccpprotocol.h"
#include "ccptestutil.h"
#include "mapwidget.h"
#include "portlister.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

// What the main window gives each editor right after construction.
struct MapSetup
{
    const char *mapName;
    int cellBytes;
    int decimals;
    int maxValue;
    int minValue;
};

const MapSetup MapSetups[MapTypeCount] = {
    {"Inj_Gas_Plus_Gain_Map", 1, 0, 255, 0},       {"Crank_Angle_Adv_Map", 1, 1, 18, -6},
    {"Inj_Oil_Res_Time_Map", 2, 3, 20, 0},         {"Ratio_Revi_Map", 1, 0, 255, 0},
    {"Inj_Rail_Press_Gain_Map", 1, 0, 255, 0},     {"Inj_Rail_Pressuer_Siu_Map", 1, 2, 5, 0},
    {"Inj_Oil_Res_Time_Cor_Map", 1, 2, 2, 0},      {"Inj_Oil_Res_Time_Cor_Map_1", 1, 2, 2, 0},
    {"Inj_Speed_MAP_GainB1_Map", 1, 0, 255, 0},    {"Inj_Speed_MAP_GainB2_Map", 1, 0, 255, 0},
};

inline void resetStepCounters()
{
    std::fill(std::begin(MapStepCounter), std::end(MapStepCounter), -1);
}

// The main window's undo and redo buttons of a map.
inline bool undoMap(mapWidget &map, int type)
{
    ++MapStepCounter[type];
    if (map.replayStep(MapStepCounter[type], MapReplayUndo))
        return true;
    --MapStepCounter[type];
    return false;
}

inline bool redoMap(mapWidget &map, int type)
{
    if (!map.replayStep(MapStepCounter[type], MapReplayRedo))
        return false;
    --MapStepCounter[type];
    return true;
}

// Double-clicks a value cell of a shown editor and enters an absolute value in its value
// dialog, as the fitter does; false when the dialog did not open or did not close.
inline bool enterCellValue(mapWidget *map, int row, int column, const QString &value)
{
    map->repaint();
    const QPoint centre((column + 1) * map->cellWidth() + map->cellWidth() / 2,
                        (row + 1) * map->cellHeight() + map->cellHeight() / 2);
    QTest::mouseDClick(map, Qt::LeftButton, Qt::NoModifier, centre);
    auto *dialog = map->findChild<MapChangeValue *>();
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
        return false;
    auto *input = dialog->findChild<QLineEdit *>("valInput");
    dialog->findChild<QRadioButton *>("valTypeAbs")->click();
    input->setFocus();
    QTest::keyClicks(input, value);
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    return QTest::qWaitFor([dialog] { return !dialog->isVisible(); });
}

// A main window with one map editor on it. Unless it talks to an ECU, the engine's
// own timers are stopped, so the command queue keeps what the editor queued until
// a test looks at it.
class MapBench
{
public:
    // Cells of 30 x 30 pixels: the width / 13, and the upper four fifths of the height / 13.
    static constexpr int Cell = 30;

    enum Line { NoLine, EcuLine };

    explicit MapBench(int type, Line line = NoLine)
        : type(type)
    {
        if (line == NoLine) {
            ccp.runStateTimer()->stop();
            ccp.commandTimer()->stop();
        }
        window.resize(600, 560);
        map = new mapWidget(&window, &ccp, type);
        const MapSetup &setup = MapSetups[type];
        map->m_cellBytes = setup.cellBytes;
        map->m_mapName = QString::fromLatin1(setup.mapName);
        map->m_decimals = setup.decimals;
        map->m_maxValue = setup.maxValue;
        map->m_minValue = setup.minValue;
        map->setGeometry(0, 0, 13 * Cell, 495);
    }

    // Shown and painted once, so the cell size is the one the mouse works with.
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        map->repaint();
        return map->cellWidth() == Cell && map->cellHeight() == Cell;
    }

    quint32 mapAddress() { return quint32(ccp.getVarAdr(map->m_mapName)); }

    QByteArray mirror(quint32 addr, int count)
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(char(ccp.ecuMemMirror().value(addr + quint32(i))));
        return bytes;
    }

    QByteArray mapMirror() { return mirror(mapAddress(), mapWidget::CellCount * map->m_cellBytes); }

    // The queued commands, addresses as offsets into the map: "mta +2", "dn 0f0f", "dn6 ...".
    QStringList queuedMapCommands()
    {
        QStringList commands;
        for (const CmdItem &item : ccp.cmdQueue()) {
            switch (item.cmd) {
            case CcpCommand::SetMta:
                commands << QStringLiteral("mta +%1")
                                .arg(qint64(quint32(CCPAgreement::bytesToInt(item.cro.mid(4, 4)))) - qint64(mapAddress()));
                break;
            case CcpCommand::Dnload:
                commands << QStringLiteral("dn ") + QString::fromLatin1(item.cro.mid(3, item.cro.at(2)).toHex());
                break;
            case CcpCommand::Dnload6:
                commands << QStringLiteral("dn6 ") + QString::fromLatin1(item.cro.mid(2, 6).toHex());
                break;
            default:
                commands << QStringLiteral("cmd %1").arg(item.cmd);
                break;
            }
        }
        return commands;
    }

    QPoint cellCentre(int row, int column) const
    {
        return QPoint((column + 1) * Cell + Cell / 2, (row + 1) * Cell + Cell / 2);
    }

    void click(int row, int column) { QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cellCentre(row, column)); }

    // A move with the left button held, as the window system delivers it during a drag.
    void moveHeld(const QPoint &pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, map->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(map, &move);
    }

    void drag(int fromRow, int fromColumn, int toRow, int toColumn)
    {
        dragTo(fromRow, fromColumn, cellCentre(toRow, toColumn));
    }

    // Passes through the cell beside the start on the way, as a hand does.
    void dragTo(int fromRow, int fromColumn, const QPoint &end)
    {
        const QPoint start = cellCentre(fromRow, fromColumn);
        QTest::mousePress(map, Qt::LeftButton, Qt::NoModifier, start);
        moveHeld((start + end) / 2);
        moveHeld(end);
        QTest::mouseRelease(map, Qt::LeftButton, Qt::NoModifier, end);
    }

    const int type;
    CCPAgreement ccp;
    QWidget window;
    mapWidget *map;
};

inline QByteArray filledMap(int cellBytes, int raw)
{
    QByteArray bytes;
    for (int i = 0; i < mapWidget::CellCount; ++i) {
        for (int j = cellBytes - 1; j >= 0; --j)
            bytes.append(char((raw >> (8 * j)) & 0xFF));
    }
    return bytes;
}

#endif // MAPTESTUTIL_H
