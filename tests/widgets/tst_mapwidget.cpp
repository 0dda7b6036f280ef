/*
 * Exercises the map editor from the outside: shading and refresh of its 12 x 12 cells, selection
 * by mouse, editing through the value dialog, and the dot that marks the operating point. A
 * MapBench supplies the editor, its window and a CCPAgreement. Tests place raw bytes in the memory
 * mirror, call updateMapValue() or change the run state so that the cells take them over, then act
 * on the widget and compare cells, pixels, mirror and command queue. Cells are identified by the
 * key row * 12 + column, and a selection is a byte array of such keys.
 */
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "debuglog.h"
#include "mapchangevalue.h"
#include "maptestutil.h"
#include "mapwidget.h"
#include "portlister.h"
#include "testports.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The map editor as the fitter uses it: real mouse and key events on the
// offscreen platform, what it paints, its refresh and the operating-point dot.
class TestMapWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshEditorShowsWhiteZeros_data();
    void freshEditorShowsWhiteZeros();
    void shading_data();
    void shading();
    void refreshRequestsCellsOnlyWhenAsked_data();
    void refreshRequestsCellsOnlyWhenAsked();
    void runStateRefreshesCells_data();
    void runStateRefreshesCells();

    void clickSelectsCell_data();
    void clickSelectsCell();
    void pressOutsideValuesKeepsSelection_data();
    void pressOutsideValuesKeepsSelection();
    void dragSelectsRectangle_data();
    void dragSelectsRectangle();
    void newDragStartsFromItsOwnCell();
    void selectedCellsArePaintedLight();
    void tinyCellsIgnoreMouseAndKeys();

    void returnOpensValueDialog();
    void returnWithoutSelectionDoesNothing();
    void otherKeysStayInEditor_data();
    void otherKeysStayInEditor();
    void doubleClick_data();
    void doubleClick();
    void confirmAppliesEdit_data();
    void confirmAppliesEdit();
    void escapeAndEmptyInputChangeNothing();
    void axisDialogOpensOnMainWindow();

    void operatingPoint_data();
    void operatingPoint();
    void dotIsPaintedBlue();
    void dotTimerAsksForLiveValues();

private:
    // Renders the widget at the moment of the call, so the colour reflects the current state
    // without waiting for a paint event.
    static QColor pixel(mapWidget *map, const QPoint &pos);
    // Inside a value cell, clear of its text and rounded corners.
    static QPoint cellFill(int row, int column);
    QWidget *openDialog(MapBench &bench);

    std::unique_ptr<DebugLog> m_log;
};

void TestMapWidget::initTestCase()
{
    TestPorts::listNone();
}

void TestMapWidget::init()
{
    // Reset before each data row and before any bench exists, so that no row depends on the rows
    // run earlier.
    resetStepCounters();
    m_log = std::make_unique<DebugLog>();
}

void TestMapWidget::cleanup()
{
    m_log.reset();
}

QColor TestMapWidget::pixel(mapWidget *map, const QPoint &pos)
{
    return map->grab().toImage().pixelColor(pos);
}

QPoint TestMapWidget::cellFill(int row, int column)
{
    // The added 1 skips the header row or column. The point lies at the middle of the cell's
    // width, 4 pixels below its top edge.
    return QPoint((column + 1) * MapBench::Cell + MapBench::Cell / 2, (row + 1) * MapBench::Cell + 4);
}

// Returns the dialog whether or not Return opened it, because it exists as a child of the map from
// the start. Callers have to check isVisible() themselves.
QWidget *TestMapWidget::openDialog(MapBench &bench)
{
    QTest::keyClick(bench.map, Qt::Key_Return);
    return bench.map->findChild<MapChangeValue *>();
}

// ---- refresh and painting ----

void TestMapWidget::freshEditorShowsWhiteZeros_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type < MapTypeCount; ++type)
        QTest::addRow("type %d", type) << type;
}

void TestMapWidget::freshEditorShowsWhiteZeros()
{
    QFETCH(int, type);
    MapBench bench(type);
    QCOMPARE(bench.map->sizeHint(), QSize(312, 312));
    QVERIFY(bench.show());
    for (int key = 0; key < mapWidget::CellCount; ++key) {
        QCOMPARE(bench.map->cell(key).value, 0.0f);
        QCOMPARE(bench.map->cell(key).shade, 0);
    }
    QCOMPARE(pixel(bench.map, cellFill(6, 6)), QColor(Qt::white));
    // operatingPoint() is the top left corner of the dot, 8 pixels from its centre. Without live
    // data the centre rests on the corner where the headers meet the first value cell.
    QCOMPARE(bench.map->operatingPoint(), QPoint(MapBench::Cell - 8, MapBench::Cell - 8));
}

void TestMapWidget::shading_data()
{
    QTest::addColumn<QByteArray>("firstCells"); // the rest of the map is 0
    QTest::addColumn<QList<int>>("shades");     // of the first cells and then of cell 143

    QTest::newRow("all equal") << QByteArray() << QList<int>{0};
    QTest::newRow("two values") << QByteArray::fromHex("c8") << QList<int>{255, 0};
    QTest::newRow("three values") << QByteArray::fromHex("c86432") << QList<int>{255, 127, 63, 0};
    QTest::newRow("within 0.0001 is one value") << QByteArray::fromHex("0000") << QList<int>{0, 0, 0};
}

void TestMapWidget::shading()
{
    QFETCH(QByteArray, firstCells);
    QFETCH(QList<int>, shades);

    MapBench bench(0);
    putMirror(bench.ccp, bench.mapAddress(), firstCells);
    QVERIFY(bench.show());
    // Mode 1 takes the cells from the mirror without requesting them from the ECU.
    bench.map->updateMapValue(1);
    for (int key = 0; key < firstCells.size(); ++key) {
        // The cast keeps bytes above 127 positive where char is signed: c8 must read as 200, not
        // -56.
        QCOMPARE(bench.map->cell(key).value, float(quint8(firstCells.at(key))));
        QCOMPARE(bench.map->cell(key).shade, shades.at(key));
    }
    // Cell 143 lies beyond the bytes set above, so it holds 0, the smallest value, and takes the
    // last entry of the list.
    QCOMPARE(bench.map->cell(143).shade, shades.last());
    // Skipped when all cells are equal, because there is no full shade to look for then.
    if (shades.first() == 255)
        QCOMPARE(pixel(bench.map, cellFill(0, 0)), QColor(255, 0, 0));
    QCOMPARE(pixel(bench.map, cellFill(11, 11)), QColor(Qt::white));
}

// Mode 2 sends one request per cell, 144 in all, while mode 1 sends none. Two bytes of 0x11 make
// 0x1111, which is 4369 and shows as 4.369 at 1000 per unit; a single byte shows as 17. Equal
// bytes make the result independent of byte order.
void TestMapWidget::refreshRequestsCellsOnlyWhenAsked_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("requests");
    QTest::addColumn<double>("shown"); // of cell 5, whose bytes are all 0x11
    QTest::newRow("1-byte map, mode 2") << 0 << 2 << 144 << 17.0;
    QTest::newRow("2-byte map, mode 2") << 2 << 2 << 144 << 4.369;
    QTest::newRow("mode 1 reads only") << 2 << 1 << 0 << 4.369;
}

void TestMapWidget::refreshRequestsCellsOnlyWhenAsked()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(int, requests);
    QFETCH(double, shown);

    MapBench bench(type);
    const int cellBytes = bench.map->m_cellBytes;
    // Cell 5 starts at byte 5 of a one-byte map and at byte 10 of a two-byte map.
    putMirror(bench.ccp, bench.mapAddress() + quint32(5 * cellBytes), QByteArray(cellBytes, char(0x11)));
    connectWithoutLine(bench.ccp);
    bench.map->updateMapValue(mode);

    QCOMPARE(bench.ccp.cmdQueue().size(), requests);
    for (int i = 0; i < requests; ++i) {
        // Requests must follow the key order. Byte 2 of the message holds the number of bytes to
        // read, bytes 4 to 7 the address.
        const CmdItem &item = bench.ccp.cmdQueue().at(i);
        QCOMPARE(item.cmd, int(CcpCommand::ShortUp));
        QCOMPARE(int(item.cro.at(2)), cellBytes);
        QCOMPARE(quint32(CCPAgreement::bytesToInt(item.cro.mid(4, 4))), bench.mapAddress() + quint32(i * cellBytes));
    }
    // The refresh shows what the mirror holds now.
    QCOMPARE(bench.map->cell(5).value, float(shown));
}

void TestMapWidget::runStateRefreshesCells_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("refreshes");
    QTest::newRow("Online") << int(Online) << true;
    QTest::newRow("LinkLost") << int(LinkLost) << true;
    QTest::newRow("DataInit") << int(DataInit) << false;
    QTest::newRow("PortOpenFailed") << int(PortOpenFailed) << false;
}

void TestMapWidget::runStateRefreshesCells()
{
    QFETCH(int, state);
    QFETCH(bool, refreshes);

    MapBench bench(6);
    // Keeps the dot's periodic requests away from the empty queue expected below.
    bench.map->m_updataRedPointTimer->stop();
    // 0x64 is raw 100, which a type 6 map shows as 1.0.
    putMirror(bench.ccp, bench.mapAddress(), QByteArray::fromHex("64"));
    bench.ccp.setSoftRunState(state);
    QCOMPARE(bench.map->cell(0).value, refreshes ? 1.0f : 0.0f);
    // The refresh on a state change reads the mirror and asks for nothing.
    QVERIFY(bench.ccp.cmdQueue().isEmpty());
}

// ---- selection ----

void TestMapWidget::clickSelectsCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 4 << 7;
    QTest::newRow("last") << 11 << 11;
}

void TestMapWidget::clickSelectsCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    MapBench bench(0);
    QVERIFY(bench.show());
    bench.click(row, column);
    QCOMPARE(bench.map->selection(), QByteArray(1, char(row * 12 + column)));
    // Key 143 does not fit a signed char, so keys have to be read back as quint8.
    QCOMPARE(quint8(bench.map->selection().at(0)), quint8(row * 12 + column));
}

void TestMapWidget::pressOutsideValuesKeepsSelection_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("button");
    QTest::newRow("corner cell") << QPoint(5, 5) << int(Qt::LeftButton);
    QTest::newRow("column header") << QPoint(100, 10) << int(Qt::LeftButton);
    QTest::newRow("row header") << QPoint(10, 100) << int(Qt::LeftButton);
    QTest::newRow("below the grid") << QPoint(100, 13 * MapBench::Cell + 5) << int(Qt::LeftButton);
}

void TestMapWidget::pressOutsideValuesKeepsSelection()
{
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    MapBench bench(0);
    QVERIFY(bench.show());
    // Gives the test a selection that could be lost: row 2, column 2 is key 26.
    bench.click(2, 2);
    QTest::mousePress(bench.map, Qt::MouseButton(button), Qt::NoModifier, pos);
    // Moving into a value cell with the button held must not start a drag, because the press
    // itself was outside the values.
    bench.moveHeld(bench.cellCentre(5, 5));
    QTest::mouseRelease(bench.map, Qt::MouseButton(button), Qt::NoModifier, pos);
    QCOMPARE(bench.map->selection(), QByteArray(1, char(26)));
}

// Keys are listed from the start cell towards the end cell, along the row first. Dragging from row
// 2, column 3 up to row 1, column 1 therefore gives 27, 26, 25, 15, 14, 13. An end point outside
// the values is moved to the nearest cell: from key 130 past the grid the drag ends at 143, and
// from key 13 over the headers it ends at 0.
void TestMapWidget::dragSelectsRectangle_data()
{
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QList<int>>("keys");

    // Skips the header row and column, as cellFill() does.
    const auto centre = [](int row, int column) {
        return QPoint((column + 1) * MapBench::Cell + 15, (row + 1) * MapBench::Cell + 15);
    };
    QTest::newRow("down and right") << 1 << 1 << centre(2, 3) << QList<int>{13, 14, 15, 25, 26, 27};
    QTest::newRow("up and left") << 2 << 3 << centre(1, 1) << QList<int>{27, 26, 25, 15, 14, 13};
    QTest::newRow("along a row to the left") << 0 << 5 << centre(0, 2) << QList<int>{5, 4, 3, 2};
    QTest::newRow("down a column") << 0 << 3 << centre(2, 3) << QList<int>{3, 15, 27};
    QTest::newRow("past the grid stops at its edge") << 10 << 10 << QPoint(590, 540) << QList<int>{130, 131, 142, 143};
    QTest::newRow("over the headers stops at the first cells") << 1 << 1 << QPoint(3, 3) << QList<int>{13, 12, 1, 0};
}

void TestMapWidget::dragSelectsRectangle()
{
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(QPoint, end);
    QFETCH(QList<int>, keys);

    MapBench bench(0);
    QVERIFY(bench.show());
    bench.dragTo(fromRow, fromColumn, end);
    QList<int> selected;
    for (char key : bench.map->selection())
        selected.append(quint8(key));
    QCOMPARE(selected, keys);
}

void TestMapWidget::newDragStartsFromItsOwnCell()
{
    MapBench bench(0);
    QVERIFY(bench.show());
    bench.drag(0, 0, 1, 1);
    // Back to where the last drag ended, from a new start: the whole rectangle.
    QTest::mousePress(bench.map, Qt::LeftButton, Qt::NoModifier, bench.cellCentre(1, 3));
    bench.moveHeld(bench.cellCentre(1, 1));
    QTest::mouseRelease(bench.map, Qt::LeftButton, Qt::NoModifier, bench.cellCentre(1, 1));
    // Keys 15, 14 and 13, from column 3 back to column 1 of row 1. If the end cell of the previous
    // drag were still remembered, the move to it could pass for no change and leave just the start
    // cell selected.
    QCOMPARE(bench.map->selection(), QByteArray::fromHex("0f0e0d"));
}

void TestMapWidget::selectedCellsArePaintedLight()
{
    MapBench bench(0);
    // Gives the first cell the full shade, which would paint it red. The selection colour has to
    // win over it.
    putMirror(bench.ccp, bench.mapAddress(), QByteArray::fromHex("ff"));
    QVERIFY(bench.show());
    bench.map->updateMapValue(1);
    bench.drag(0, 0, 0, 1);
    QCOMPARE(pixel(bench.map, cellFill(0, 0)), QColor(0xFF, 0xFF, 0xBB));
    QCOMPARE(pixel(bench.map, cellFill(0, 1)), QColor(0xFF, 0xFF, 0xBB));
    QCOMPARE(pixel(bench.map, cellFill(0, 2)), QColor(Qt::white));
    // Header cells carry the breakpoints on their own colour.
    QCOMPARE(pixel(bench.map, QPoint(3 * MapBench::Cell / 2, 4)), QColor(0x51, 0x51, 0x75));
}

void TestMapWidget::tinyCellsIgnoreMouseAndKeys()
{
    MapBench bench(0);
    QVERIFY(bench.show());
    bench.click(0, 0);
    // 12 pixels shared by 13 rows or columns, headers included, give a cell size of 0 in integer
    // division. Working out a cell from a mouse position would then divide by zero.
    bench.map->setGeometry(0, 0, 12, 12);
    // Paints at once instead of waiting for the event loop, so the mouse events below meet the new
    // size.
    bench.map->repaint();
    QCOMPARE(bench.map->cellWidth(), 0);
    QCOMPARE(bench.map->cellHeight(), 0);

    QTest::mousePress(bench.map, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    bench.moveHeld(QPoint(8, 8));
    QTest::mouseRelease(bench.map, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QTest::mouseDClick(bench.map, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QTest::keyClick(bench.map, Qt::Key_Return);
    // One byte holding key 0, the cell clicked earlier, not an empty selection.
    QCOMPARE(bench.map->selection(), QByteArray(1, '\0'));
    // Return is ignored as well, although a cell is still selected.
    QVERIFY(!bench.map->findChild<MapChangeValue *>()->isVisible());
}

// ---- the value dialog ----

void TestMapWidget::returnOpensValueDialog()
{
    MapBench bench(0);
    QVERIFY(bench.show());
    bench.click(3, 3);
    QWidget *dialog = openDialog(bench);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->parentWidget(), bench.map);
}

void TestMapWidget::returnWithoutSelectionDoesNothing()
{
    MapBench bench(0);
    QVERIFY(bench.show());
    // Nothing was clicked before, so Return finds an empty selection and the dialog must stay
    // hidden.
    QWidget *dialog = openDialog(bench);
    QVERIFY(!dialog->isVisible());
}

void TestMapWidget::otherKeysStayInEditor_data()
{
    QTest::addColumn<int>("key");
    // The keypad's Enter is a key code of its own in Qt and does not open the dialog as Return
    // does.
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("arrow") << int(Qt::Key_Down);
}

void TestMapWidget::otherKeysStayInEditor()
{
    QFETCH(int, key);
    MapBench bench(0);
    QVERIFY(bench.show());
    bench.click(3, 3);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // A new key event counts as accepted. Clearing that first makes the check below prove that the
    // editor accepted it, which keeps the key from going on to the parent widget.
    press.ignore();
    QApplication::sendEvent(bench.map, &press);
    QVERIFY(press.isAccepted());
    QVERIFY(!bench.map->findChild<MapChangeValue *>()->isVisible());
}

void TestMapWidget::doubleClick_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("opens");
    // Less the header, x falls in column 3 and y in row 5, so the selected key is 5 * 12 + 3 = 63.
    QTest::newRow("value cell") << QPoint(4 * MapBench::Cell + 10, 6 * MapBench::Cell + 10) << true;
    QTest::newRow("column header") << QPoint(4 * MapBench::Cell + 10, 10) << false;
    QTest::newRow("row header") << QPoint(10, 6 * MapBench::Cell + 10) << false;
}

void TestMapWidget::doubleClick()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, opens);
    MapBench bench(0);
    QVERIFY(bench.show());
    QTest::mouseDClick(bench.map, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(bench.map->findChild<MapChangeValue *>()->isVisible(), opens);
    // A double click on a header leaves the selection empty, so there is nothing for the dialog to
    // edit.
    QCOMPARE(bench.map->selection(), opens ? QByteArray(1, char(5 * 12 + 3)) : QByteArray());
}

// Expected bytes are raw. In type 0, 12.7 ends as 13, which is 0d. In type 2, 300c read high byte
// first is 12300, or 12.3 at 1000 per unit, so the last digits of 12.345 are not kept. In type 6,
// 10 percent on top of raw 100 is 110, which is 6e.
void TestMapWidget::confirmAppliesEdit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("initialRaw");
    QTest::addColumn<QByteArray>("written"); // into each of the cells (2, 2) and (2, 3)

    QTest::newRow("type 0 absolute") << 0 << "valTypeAbs" << "12.7" << 0 << QByteArray::fromHex("0d");
    QTest::newRow("type 1 linear") << 1 << "valTypeLine" << "12.34" << 60 << QByteArray::fromHex("b4");
    QTest::newRow("type 2 absolute") << 2 << "valTypeAbs" << "12.345" << 0 << QByteArray::fromHex("300c");
    QTest::newRow("type 6 percent") << 6 << "valTypePercent" << "10" << 100 << QByteArray::fromHex("6e");
}

void TestMapWidget::confirmAppliesEdit()
{
    QFETCH(int, type);
    QFETCH(QString, mode);
    QFETCH(QString, input);
    QFETCH(int, initialRaw);
    QFETCH(QByteArray, written);

    MapBench bench(type);
    const int cellBytes = bench.map->m_cellBytes;
    // The whole map gets the same raw value, so a write that strays into a neighbouring cell shows
    // up.
    putMirror(bench.ccp, bench.mapAddress(), filledMap(cellBytes, initialRaw));
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    // Linear and percent edits start from the present values, so the cells must hold the mirror's
    // contents before the dialog is used.
    bench.map->updateMapValue(1);
    bench.drag(2, 2, 2, 3);

    QWidget *dialog = openDialog(bench);
    QTest::mouseClick(dialog->findChild<QRadioButton *>(mode), Qt::LeftButton);
    QTest::keyClicks(dialog->findChild<QLineEdit *>("valInput"), input);
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton"), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    // Keys 26 and 27 lie next to each other in memory, so both results can be read as one block.
    QCOMPARE(bench.mirror(bench.mapAddress() + quint32(26 * cellBytes), 2 * cellBytes).toHex(),
             (written + written).toHex());
    // Key 28 comes right after the selection and must keep its initial bytes.
    QCOMPARE(bench.mirror(bench.mapAddress() + quint32(28 * cellBytes), cellBytes),
             filledMap(cellBytes, initialRaw).left(cellBytes));
    // Neighbouring cells are sent together, with one address and one block of data. In type 2 that
    // is "mta +52" followed by "dn 300c300c".
    QCOMPARE(bench.queuedMapCommands(),
             (QStringList{QStringLiteral("mta +%1").arg(26 * cellBytes),
                          QStringLiteral("dn ") + QString::fromLatin1((written + written).toHex())}));
    // Both cells form a single undo step.
    QCOMPARE(bench.map->undoList().size(), 1);
}

void TestMapWidget::escapeAndEmptyInputChangeNothing()
{
    MapBench bench(0);
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    bench.click(0, 0);

    QWidget *dialog = openDialog(bench);
    auto *input = dialog->findChild<QLineEdit *>("valInput");
    // Confirming with an empty field keeps the dialog open and applies nothing.
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());

    QTest::keyClicks(input, "55");
    // Escape closes the dialog and drops the 55 just typed, so queue, undo list and mirror all
    // stay untouched.
    QTest::keyClick(input, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(bench.ccp.cmdQueue().isEmpty());
    QVERIFY(bench.map->undoList().isEmpty());
    QCOMPARE(bench.mapMirror(), QByteArray(mapWidget::CellCount, '\0'));
}

void TestMapWidget::axisDialogOpensOnMainWindow()
{
    MapBench bench(0);
    QVERIFY(bench.show());
    // The axis dialog already exists at this point; showHeadChange() just makes it visible. Its
    // parent is the main window, whereas the value dialog belongs to the map.
    auto *axes = bench.window.findChild<MapHeadChange *>();
    QCOMPARE(axes->parentWidget(), &bench.window);
    bench.map->showHeadChange();
    QVERIFY(axes->isVisible());
    QVERIFY(axes->isModal());
}

// ---- the operating point ----

void TestMapWidget::operatingPoint_data()
{
    QTest::addColumn<bool>("columns"); // x against the column breakpoints, else y against the rows
    QTest::addColumn<QList<int>>("breakpoints");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("centreAt"); // pixels from the first value cell's edge to the dot's centre

    const int w = MapBench::Cell;
    const QList<int> rpm{800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000, 4500, 5000, 6000};
    const QList<int> time{2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000};
    QTest::newRow("on breakpoint 0") << true << rpm << 800 << w / 2;
    QTest::newRow("on breakpoint 4") << true << rpm << 2400 << 4 * w + w / 2;
    QTest::newRow("on the last breakpoint") << true << rpm << 6000 << 11 * w + w / 2;
    QTest::newRow("half way between 3 and 4") << true << rpm << 2200 << 4 * w;
    // Below the first breakpoint the scale runs from 0 at the edge to the centre of the first
    // cell, so 400 of 800 is half of w / 2.
    QTest::newRow("below the first, towards 0") << true << rpm << 400 << w / 4;
    QTest::newRow("zero speed") << true << rpm << 0 << 0;
    // The last interval is carried on: 300 beyond 6000 with an interval of 1000 adds 0.3 of a
    // cell.
    QTest::newRow("above the last, extrapolated") << true << rpm << 6300 << 11 * w + w / 2 + 3 * w / 10;
    // Extrapolation stops at the outer edge of the last cell.
    QTest::newRow("far above, at the grid's edge") << true << rpm << 20000 << 12 * w;
    // With a first breakpoint of 0 there is no range below it to divide by. The dot goes to the
    // centre of the first cell.
    QTest::newRow("first breakpoint 0") << true << QList<int>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000}
                                        << 0 << w / 2;
    // Equal last breakpoints leave an interval of 0 to extrapolate with, so the dot stays at the
    // centre of the last cell.
    QTest::newRow("equal last breakpoints") << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6000, 6000} << 7000
                                            << 11 * w + w / 2;
    QTest::newRow("row on breakpoint 2") << false << time << 4000 << 2 * w + w / 2;
    QTest::newRow("row far above") << false << time << 60000 << 12 * w;
    QTest::newRow("row equal last breakpoints") << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16000, 16000}
                                                << 17000 << 11 * w + w / 2;
}

void TestMapWidget::operatingPoint()
{
    QFETCH(bool, columns);
    QFETCH(QList<int>, breakpoints);
    QFETCH(int, live);
    QFETCH(int, centreAt);

    MapBench bench(0);
    // Position changes must come from the run state alone, not from a timer tick.
    bench.map->m_updataRedPointTimer->stop();
    const QString axis = columns ? QStringLiteral("Inj_Rmp_Values") : QStringLiteral("Inj_Oil_Plus_Wide_Values");
    const QString liveName = columns ? QStringLiteral("Eng_EngCircleAver_Speed") : QStringLiteral("Inj_Oil_Time_New");
    // Just the axis under test gets breakpoints, two bytes apart. The other one stays at zero.
    for (int i = 0; i < breakpoints.size(); ++i)
        bench.ccp.writeVarValue(axis, 2 * i, 2, breakpoints.at(i));
    bench.ccp.writeVarValue(liveName, live);
    QVERIFY(bench.show());

    const QPoint offline(MapBench::Cell - 8, MapBench::Cell - 8);
    QCOMPARE(bench.map->operatingPoint(), offline);
    // Going Online places the dot at once, from the values already in the mirror.
    bench.ccp.setSoftRunState(Online);
    const QPoint dot = bench.map->operatingPoint();
    // centreAt counts from the edge of the first value cell to the dot's centre, so a cell width
    // is added and the 8 pixels to the dot's corner are taken off.
    QCOMPARE(columns ? dot.x() : dot.y(), MapBench::Cell - 8 + centreAt);
    // The other axis is all zeros: its live value of 0 sits at the centre of its first cell.
    QCOMPARE(columns ? dot.y() : dot.x(), MapBench::Cell - 8 + MapBench::Cell / 2);
    // Losing the link sends the dot back to its resting place, although the live values are still
    // in the mirror.
    bench.ccp.setSoftRunState(LinkLost);
    QCOMPARE(bench.map->operatingPoint(), offline);
}

void TestMapWidget::dotIsPaintedBlue()
{
    MapBench bench(0);
    bench.map->m_updataRedPointTimer->stop();
    for (int i = 0; i < 12; ++i) {
        // Breakpoint i is 1000 * (i + 1) on both axes, so a speed of 6000 falls on column 5 and a
        // time of 3000 on row 2.
        bench.ccp.writeVarValue(QStringLiteral("Inj_Rmp_Values"), 2 * i, 2, 1000 * (i + 1));
        bench.ccp.writeVarValue(QStringLiteral("Inj_Oil_Plus_Wide_Values"), 2 * i, 2, 1000 * (i + 1));
    }
    bench.ccp.writeVarValue(QStringLiteral("Eng_EngCircleAver_Speed"), 6000);
    bench.ccp.writeVarValue(QStringLiteral("Inj_Oil_Time_New"), 3000);
    bench.ccp.setSoftRunState(Online);
    QVERIFY(bench.show());

    const QPoint centre = bench.map->operatingPoint() + QPoint(8, 8);
    QCOMPARE(centre, bench.cellCentre(2, 5));
    const QColor dot = pixel(bench.map, centre);
    // Bounds instead of an exact colour leave room for smoothing or a gradient in the painted dot.
    QVERIFY2(dot.blue() > 200 && dot.red() < 100 && dot.green() < 100, qPrintable(dot.name()));
    // 10 pixels from the centre is just outside the dot, whose centre is 8 pixels from its corner,
    // so the white cell shows again.
    QCOMPARE(pixel(bench.map, centre + QPoint(10, 0)), QColor(Qt::white));
}

void TestMapWidget::dotTimerAsksForLiveValues()
{
    MapBench bench(5);
    bench.map->m_updataRedPointTimer->stop();
    connectWithoutLine(bench.ccp);
    // The slot is called directly, so the test does not wait for the timer. Before the state is
    // Online it must not ask for anything.
    bench.map->updataRedPointTimerTo();
    QVERIFY(bench.ccp.cmdQueue().isEmpty());

    bench.ccp.setSoftRunState(Online);
    bench.map->updataRedPointTimerTo();
    QList<quint32> requested;
    for (const CmdItem &item : bench.ccp.cmdQueue())
        requested.append(quint32(CCPAgreement::bytesToInt(item.cro.mid(4, 4))));
    // One tick asks for exactly two values, the column axis quantity first and then the one of the
    // row axis, which for type 5 is the pressure.
    QCOMPARE(requested, (QList<quint32>{quint32(bench.ccp.getVarAdr("Eng_EngCircleAver_Speed")),
                                        quint32(bench.ccp.getVarAdr("Map_Pressure"))}));
    // A stopped QTimer keeps its interval, so it can still be read here, in milliseconds.
    QCOMPARE(bench.map->m_updataRedPointTimer->interval(), 600);
}

QTEST_MAIN(TestMapWidget)
#include "tst_mapwidget.moc"
