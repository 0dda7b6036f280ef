/*
 * Selects cells on a map widget by simulated drags, applies edits and compares the resulting raw
 * bytes, queued commands, displayed values and undo records. An edit acts on the current
 * selection, so a drag or click has to come before it. The undo list runs from newest to oldest,
 * and a global step counter per map type marks how far back the user has gone, with -1 meaning
 * that nothing is undone. Undo and redo move that counter and write the recorded cells again
 * through the same queue. The queue is not drained during a test, so later commands are found
 * behind the earlier ones.
 */
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "debuglog.h"
#include "maptestutil.h"
#include "mapwidget.h"
#include "portlister.h"
#include "testports.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>

// Edits of the map cells against a real memory mirror and command queue: the raw
// bytes, the runs they go out in, and the undo list that the main window replays.
class TestMapEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void edits_data();
    void edits();
    void undoAndRedoRestoreBytes_data();
    void undoAndRedoRestoreBytes();
    void undoAndRedoAcrossEdits();
    void undoListKeepsAtMost99_data();
    void undoListKeepsAtMost99();
    void replayOutsideListDoesNothing_data();
    void replayOutsideListDoesNothing();
    void nonFiniteValueSendsNothing_data();
    void nonFiniteValueSendsNothing();
    void modeNoneOnlyClearsSelection();

private:
    // One edit of the cells from..to, as the value dialog hands it over.
    void edit(MapBench &bench, int fromRow, int fromColumn, int toRow, int toColumn, int mode, double val);

    std::unique_ptr<DebugLog> m_log;
};

void TestMapEditing::initTestCase()
{
    TestPorts::listNone();
}

void TestMapEditing::init()
{
    // Qt Test calls this before every data row, so each row starts with no undone steps and an
    // empty log.
    resetStepCounters();
    m_log = std::make_unique<DebugLog>();
}

void TestMapEditing::cleanup()
{
    // Runs even when a failed check has left the test function early, so a log does not outlive
    // its row.
    m_log.reset();
}

void TestMapEditing::edit(MapBench &bench, int fromRow, int fromColumn, int toRow, int toColumn, int mode, double val)
{
    // The drag has to come first because changeValue takes no cells and works on the selection.
    // The step is read from the counter at the time of the call, which decides where the new undo
    // record goes.
    bench.drag(fromRow, fromColumn, toRow, toColumn);
    bench.map->changeValue(MapStepCounter[bench.type], mode, val);
}

void TestMapEditing::edits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("val"); // as the value dialog sends it: the input times the edit scale
    QTest::addColumn<int>("initialRaw");
    QTest::addColumn<QList<int>>("drag"); // from row, from column, to row, to column
    QTest::addColumn<int>("newRaw");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QStringList>("commands");

    const QList<int> first{0, 0, 0, 0};
    QTest::newRow("type 0 absolute 12.7 rounds up") << 0 << int(MapEditAbsolute) << 12.7 << 0 << first << 13 << 13.0
                                                    << QStringList{"mta +0", "dn 0d"};
    QTest::newRow("type 0 absolute 0.6 rounds to 1") << 0 << int(MapEditAbsolute) << 0.6 << 0 << first << 1 << 1.0
                                                     << QStringList{"mta +0", "dn 01"};
    // Type 3 drops the fraction where type 0 rounds. The cell starts at 5 so that the written 0 is
    // a visible change.
    QTest::newRow("type 3 absolute 0.6 becomes 0") << 3 << int(MapEditAbsolute) << 0.6 << 5 << first << 0 << 0.0
                                                   << QStringList{"mta +0", "dn 00"};
    QTest::newRow("type 0 linear below zero stops at 0") << 0 << int(MapEditLinear) << -10.0 << 3 << first << 0 << 0.0
                                                         << QStringList{"mta +0", "dn 00"};
    // Type 1 shows raw / 10 - 6. The sent 250 stands for 25.0, is limited to 18.0 and stored as
    // (18 + 6) * 10 = 240, which is f0 in hex.
    QTest::newRow("type 1 absolute 25 clamps to 18") << 1 << int(MapEditAbsolute) << 250.0 << 60 << first << 240 << 18.0
                                                     << QStringList{"mta +0", "dn f0"};
    QTest::newRow("type 1 absolute -7 clamps to -6") << 1 << int(MapEditAbsolute) << -70.0 << 60 << first << 0 << -6.0
                                                     << QStringList{"mta +0", "dn 00"};
    // A linear edit adds to the shown value: raw 100 is 4.0, plus 1.5 gives 5.5, stored as 115.
    // The offset of 6 must not be added a second time.
    QTest::newRow("type 1 linear 1.5 from 4.0") << 1 << int(MapEditLinear) << 15.0 << 100 << first << 115 << 5.5
                                                << QStringList{"mta +0", "dn 73"};
    // Two-byte cells go out with the high byte first: 20000 is 4e20.
    QTest::newRow("type 2 clamps to 20") << 2 << int(MapEditAbsolute) << 25000.0 << 0 << first << 20000 << 20.0
                                         << QStringList{"mta +0", "dn 4e20"};
    // The edit scale and the raw scale differ for this type. The sent 50 means 0.5, while raw 10
    // means 0.2, so one raw unit is 0.02 and the result 0.7 is stored as 35.
    QTest::newRow("type 5 linear 0.5 from 0.2") << 5 << int(MapEditLinear) << 50.0 << 10 << first << 35 << 0.7
                                                << QStringList{"mta +0", "dn 23"};
    QTest::newRow("type 5 absolute 6 clamps to 5") << 5 << int(MapEditAbsolute) << 600.0 << 0 << first << 250 << 5.0
                                                   << QStringList{"mta +0", "dn fa"};
    // The sent 1000 is divided by 100 to get 10 percent, and 1.00 grows to 1.10, stored as 110.
    QTest::newRow("type 6 percent 10 of 1.00") << 6 << int(MapEditPercent) << 1000.0 << 100 << first << 110 << 1.1
                                               << QStringList{"mta +0", "dn 6e"};
    QTest::newRow("type 7 absolute 3 clamps to 2.55") << 7 << int(MapEditAbsolute) << 300.0 << 0 << first << 255 << 2.55
                                                      << QStringList{"mta +0", "dn ff"};
    QTest::newRow("type 9 percent -50 of 200") << 9 << int(MapEditPercent) << -50.0 << 200 << first << 100 << 100.0
                                               << QStringList{"mta +0", "dn 64"};

    // A run holds at most six bytes, here three cells of two bytes. The fourth cell needs its own
    // address and a shorter download.
    QTest::newRow("type 2 four cells left to right")
        << 2 << int(MapEditAbsolute) << 1234.0 << 0 << QList<int>{0, 0, 0, 3} << 1234 << 1.234
        << QStringList{"mta +0", "dn6 04d204d204d2", "mta +6", "dn 04d2"};
    // Runs are cut from the end where the drag began. Columns 3 to 1 form the first run, which
    // starts at byte 2, and column 0 is left for the second. Within a run the bytes still ascend
    // by address.
    QTest::newRow("type 2 four cells right to left")
        << 2 << int(MapEditAbsolute) << 1234.0 << 0 << QList<int>{0, 3, 0, 0} << 1234 << 1.234
        << QStringList{"mta +2", "dn6 04d204d204d2", "mta +0", "dn 04d2"};
    QTest::newRow("type 0 eight cells right to left")
        << 0 << int(MapEditLinear) << 5.0 << 10 << QList<int>{0, 7, 0, 0} << 15 << 15.0
        << QStringList{"mta +2", "dn6 0f0f0f0f0f0f", "mta +0", "dn 0f0f"};
    // Rows are 12 cells wide, so column 3 lies at offsets 3, 15 and 27. These are not adjacent and
    // cannot share a run.
    QTest::newRow("type 0 column drag writes cell by cell")
        << 0 << int(MapEditAbsolute) << 9.0 << 0 << QList<int>{0, 3, 2, 3} << 9 << 9.0
        << QStringList{"mta +3", "dn 09", "mta +15", "dn 09", "mta +27", "dn 09"};
    // The 24 bytes are contiguous but still split into runs of six.
    QTest::newRow("type 4 two whole rows in four runs")
        << 4 << int(MapEditAbsolute) << 200.0 << 0 << QList<int>{0, 0, 1, 11} << 200 << 200.0
        << QStringList{"mta +0", "dn6 c8c8c8c8c8c8", "mta +6", "dn6 c8c8c8c8c8c8",
                       "mta +12", "dn6 c8c8c8c8c8c8", "mta +18", "dn6 c8c8c8c8c8c8"};
    // The drag starts in row 1, so that row is written first, at offset 12.
    QTest::newRow("type 0 rectangle up and left")
        << 0 << int(MapEditAbsolute) << 7.0 << 0 << QList<int>{1, 2, 0, 0} << 7 << 7.0
        << QStringList{"mta +12", "dn 070707", "mta +0", "dn 070707"};
    // The keys are row * 12 + column, here 130, 131, 142 and 143. They are kept in a QByteArray,
    // where a signed char would turn them negative unless they are read back as unsigned.
    QTest::newRow("type 8 keys above 127")
        << 8 << int(MapEditAbsolute) << 77.0 << 0 << QList<int>{10, 10, 11, 11} << 77 << 77.0
        << QStringList{"mta +130", "dn 4d4d", "mta +142", "dn 4d4d"};
}

void TestMapEditing::edits()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(double, val);
    QFETCH(int, initialRaw);
    QFETCH(QList<int>, drag);
    QFETCH(int, newRaw);
    QFETCH(double, shown);
    QFETCH(QStringList, commands);

    MapBench bench(type);
    const int cellBytes = bench.map->m_cellBytes;
    putMirror(bench.ccp, bench.mapAddress(), filledMap(cellBytes, initialRaw));
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    bench.map->updateMapValue(1);
    // Showing the mirror's values must not queue anything, otherwise the command list compared
    // below would contain more than the edit.
    QVERIFY(bench.ccp.cmdQueue().isEmpty());
    m_log->clear();

    edit(bench, drag[0], drag[1], drag[2], drag[3], mode, val);

    QCOMPARE(bench.queuedMapCommands(), commands);
    // A run is a pair of one address and one download command, and it is logged once, so the log
    // count is half the number of commands.
    QCOMPARE(m_log->count("writeMapValue"), commands.count() / 2);
    // The progress marks bracket exactly this edit's commands.
    QCOMPARE(bench.ccp.getCmdRunProgress(), 1.0 / bench.ccp.cmdQueue().size());

    QSet<int> selected;
    // A drag may go up or left, so the corners are sorted first. From row 1, column 2 to row 0,
    // column 0 this gives the keys 0, 1, 2, 12, 13 and 14.
    for (int row = qMin(drag[0], drag[2]); row <= qMax(drag[0], drag[2]); ++row) {
        for (int column = qMin(drag[1], drag[3]); column <= qMax(drag[1], drag[3]); ++column)
            selected.insert(row * mapWidget::Columns + column);
    }
    QByteArray expected = filledMap(cellBytes, initialRaw);
    const QByteArray written = filledMap(cellBytes, newRaw).left(cellBytes);
    for (int key : qAsConst(selected))
        expected.replace(key * cellBytes, cellBytes, written);
    // Comparing the whole map also catches writes that spill into cells outside the selection.
    QCOMPARE(bench.mapMirror().toHex(), expected.toHex());
    // The cell stores a float, so the expected double is narrowed first: 1.234 as a double would
    // not have the same type or the same exact value.
    for (int key : qAsConst(selected))
        QCOMPARE(bench.map->cell(key).value, float(shown));

    QCOMPARE(bench.map->undoList().size(), 1);
    const MapUndoRecord &record = bench.map->undoList().first();
    QCOMPARE(record.mode, mode);
    QCOMPARE(record.cells, bench.map->selection());
    QCOMPARE(record.cellBytes, cellBytes);
    // The record keeps one raw value per selected cell. Undo and redo need them because linear and
    // percent edits depend on what the cell held before.
    QCOMPARE(record.newRaw, QVector<double>(selected.size(), newRaw));
}

void TestMapEditing::undoAndRedoRestoreBytes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("initialRaw");
    QTest::addColumn<double>("val");
    QTest::addColumn<QList<int>>("drag");

    QTest::newRow("1-byte map") << 0 << 17 << 100.0 << QList<int>{2, 2, 3, 4};
    // Raw 100 shows 4.0. The sent 50 means 5.0 and is stored as 110, so losing the offset of 60 in
    // either direction would change the bytes.
    QTest::newRow("crank map keeps its offset of 60") << 1 << 100 << 50.0 << QList<int>{0, 0, 0, 1};
    // Both bytes of 0x1234 differ from each other and from those of 5000, which is 0x1388, in the
    // low byte, so swapped bytes would show up. Five cells make ten bytes and thus two runs.
    QTest::newRow("2-byte map right to left") << 2 << 0x1234 << 5000.0 << QList<int>{4, 7, 4, 3};
}

void TestMapEditing::undoAndRedoRestoreBytes()
{
    QFETCH(int, type);
    QFETCH(int, initialRaw);
    QFETCH(double, val);
    QFETCH(QList<int>, drag);

    MapBench bench(type);
    const QByteArray before = filledMap(bench.map->m_cellBytes, initialRaw);
    putMirror(bench.ccp, bench.mapAddress(), before);
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    bench.map->updateMapValue(1);

    edit(bench, drag[0], drag[1], drag[2], drag[3], MapEditAbsolute, val);
    const QByteArray after = bench.mapMirror();
    const QStringList editCommands = bench.queuedMapCommands();
    QVERIFY(after != before);
    const QByteArray selection = bench.map->selection();

    bench.click(11, 11); // the replay brings its own selection back
    QVERIFY(undoMap(*bench.map, type));
    // One undo moves the counter from -1 to 0, the index of the record just reverted. The redo
    // below moves it back to -1.
    QCOMPARE(MapStepCounter[type], 0);
    QCOMPARE(bench.mapMirror().toHex(), before.toHex());
    QCOMPARE(bench.map->selection(), selection);
    // The undo goes out in the same runs as the edit.
    QCOMPARE(bench.queuedMapCommands().mid(editCommands.size()).size(), editCommands.size());

    QVERIFY(redoMap(*bench.map, type));
    QCOMPARE(MapStepCounter[type], -1);
    QCOMPARE(bench.mapMirror().toHex(), after.toHex());
    // The queue now holds edit, undo and redo in equal parts, so the redo starts after two of
    // them. It has to repeat the edit's commands exactly, whereas the undo carries different bytes
    // and was compared by length.
    QCOMPARE(bench.queuedMapCommands().mid(2 * editCommands.size()), editCommands);
}

void TestMapEditing::undoAndRedoAcrossEdits()
{
    MapBench bench(0);
    putMirror(bench.ccp, bench.mapAddress(), QByteArray::fromHex("010203"));
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    bench.map->updateMapValue(1);
    const auto cells = [&] { return bench.mirror(bench.mapAddress(), 3).toHex(); };
    const auto listKeys = [&] {
        QList<int> keys;
        for (const MapUndoRecord &record : bench.map->undoList())
            keys.append(quint8(record.cells.at(0)));
        return keys;
    };

    edit(bench, 0, 0, 0, 0, MapEditAbsolute, 10); // A
    edit(bench, 0, 1, 0, 1, MapEditAbsolute, 20); // B
    QCOMPARE(cells(), QByteArray("0a1403"));
    QVERIFY(undoMap(*bench.map, 0)); // reverts B
    QCOMPARE(cells(), QByteArray("0a0203"));
    edit(bench, 0, 2, 0, 2, MapEditAbsolute, 30); // C
    QCOMPARE(cells(), QByteArray("0a021e"));
    // A new record goes in at counter + 1. After the undo of B the counter is 0, so C lands at
    // index 1, behind B, and the undone edit stays available for redo instead of being discarded.
    QCOMPARE(listKeys(), (QList<int>{1, 2, 0})); // B, C, A

    // Undo takes the record at counter + 1, which is C at index 1, and then A at index 2.
    QVERIFY(undoMap(*bench.map, 0)); // reverts C
    QCOMPARE(cells(), QByteArray("0a0203"));
    QVERIFY(undoMap(*bench.map, 0)); // reverts A
    QCOMPARE(cells(), QByteArray("010203"));
    QCOMPARE(MapStepCounter[0], 2);
    // The counter is on the last index of three records. A refused undo must leave it there, or
    // the next redo would start from the wrong record.
    QVERIFY(!undoMap(*bench.map, 0));
    QCOMPARE(MapStepCounter[0], 2);

    // Redo takes the record at the counter and then lowers it, so the order is A, C, B: the
    // position in the list counts, not the time of the edit.
    QVERIFY(redoMap(*bench.map, 0)); // A
    QCOMPARE(cells(), QByteArray("0a0203"));
    QVERIFY(redoMap(*bench.map, 0)); // C
    QCOMPARE(cells(), QByteArray("0a021e"));
    QVERIFY(redoMap(*bench.map, 0)); // B
    QCOMPARE(cells(), QByteArray("0a141e"));
    QCOMPARE(MapStepCounter[0], -1);
    QVERIFY(!redoMap(*bench.map, 0));
    QCOMPARE(MapStepCounter[0], -1);
}

void TestMapEditing::undoListKeepsAtMost99_data()
{
    QTest::addColumn<bool>("undoAll");
    QTest::addColumn<int>("headValue");
    QTest::addColumn<int>("tailValue");
    // Edit i sets the cell to i (1 ... 99), then edit 100 follows.
    QTest::newRow("the oldest edit is dropped") << false << 100 << 2;
    QTest::newRow("the new edit is dropped when all were undone") << true << 99 << 1;
}

void TestMapEditing::undoListKeepsAtMost99()
{
    QFETCH(bool, undoAll);
    QFETCH(int, headValue);
    QFETCH(int, tailValue);

    MapBench bench(0);
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    // One click is enough for the whole test, since an edit keeps its selection and a replay
    // restores the recorded one.
    bench.click(5, 5);
    for (int i = 1; i <= mapWidget::MaxUndoRecords; ++i)
        bench.map->changeValue(MapStepCounter[0], MapEditAbsolute, i);
    QCOMPARE(bench.map->undoList().size(), mapWidget::MaxUndoRecords);
    if (undoAll) {
        // The loop has no body because undoMap does the work and returns false once no older
        // record is left.
        while (undoMap(*bench.map, 0)) {
        }
        QCOMPARE(MapStepCounter[0], mapWidget::MaxUndoRecords - 1);
    }

    bench.map->changeValue(MapStepCounter[0], MapEditAbsolute, 100);
    QCOMPARE(bench.map->undoList().size(), mapWidget::MaxUndoRecords);
    QCOMPARE(bench.map->undoList().first().newRaw, QVector<double>{double(headValue)});
    QCOMPARE(bench.map->undoList().last().newRaw, QVector<double>{double(tailValue)});
    // The edit reaches the cell in both cases. With everything undone its place would be index 99,
    // beyond the limit, so it is applied but cannot be undone.
    QCOMPARE(bench.map->cell(5 * mapWidget::Columns + 5).value, 100.0f);
}

void TestMapEditing::replayOutsideListDoesNothing_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("replay");
    QTest::newRow("before the list") << -1 << int(MapReplayUndo);
    QTest::newRow("past its end") << 2 << int(MapReplayRedo);
    QTest::newRow("above 99") << 100 << int(MapReplayUndo);
    // Index 0 exists in the list of two, so here the kind of replay alone has to cause the
    // refusal.
    QTest::newRow("not a replay") << 0 << int(MapReplayNew);
}

void TestMapEditing::replayOutsideListDoesNothing()
{
    QFETCH(int, step);
    QFETCH(int, replay);

    MapBench bench(0);
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    edit(bench, 0, 0, 0, 0, MapEditAbsolute, 1);
    edit(bench, 0, 1, 0, 1, MapEditAbsolute, 2);
    const int queued = bench.ccp.cmdQueue().size();
    const QByteArray selection = bench.map->selection();

    // A refusal has to come before any side effect, which is why both the queue and the selection
    // are compared with their earlier state.
    QVERIFY(!bench.map->replayStep(step, replay));
    QCOMPARE(bench.ccp.cmdQueue().size(), queued);
    QCOMPARE(bench.map->selection(), selection);
}

void TestMapEditing::nonFiniteValueSendsNothing_data()
{
    QTest::addColumn<double>("val");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TestMapEditing::nonFiniteValueSendsNothing()
{
    QFETCH(double, val);
    // Each mode computes its result differently, so each is tried on a fresh bench. Calling
    // changeValue directly bypasses the dialog's own check: the map has to refuse the value too,
    // since converting a non-finite double to an integer is undefined in C++.
    for (int mode : {MapEditAbsolute, MapEditLinear, MapEditPercent}) {
        MapBench bench(2);
        connectWithoutLine(bench.ccp);
        QVERIFY(bench.show());
        bench.click(0, 0);
        bench.map->changeValue(MapStepCounter[2], mode, val);
        QVERIFY(bench.ccp.cmdQueue().isEmpty());
        QVERIFY(bench.map->undoList().isEmpty());
        QCOMPARE(bench.map->cell(0).value, 0.0f);
    }
}

void TestMapEditing::modeNoneOnlyClearsSelection()
{
    MapBench bench(0);
    connectWithoutLine(bench.ccp);
    QVERIFY(bench.show());
    bench.drag(0, 0, 1, 1);
    QCOMPARE(bench.map->selection().size(), 4);
    // This is the mode the value dialog sends when no mode button is checked. The value is
    // ignored, and the four selected cells are released without a write.
    bench.map->changeValue(MapStepCounter[0], MapEditNone, 0);
    QVERIFY(bench.map->selection().isEmpty());
    QVERIFY(bench.ccp.cmdQueue().isEmpty());
    // Type 0 uses one byte per cell, so the untouched mirror is as many zero bytes as there are
    // cells.
    QCOMPARE(bench.mapMirror(), QByteArray(mapWidget::CellCount, '\0'));
}

QTEST_MAIN(TestMapEditing)
#include "tst_mapediting.moc"
