/*
 * Drives the axis breakpoint dialog with simulated key and mouse input and checks what it shows,
 * what reaches the memory mirror and which commands are queued. Each test builds its own Bench,
 * which joins a CCPAgreement, a parent window and the dialog for one map type, and turns a row and
 * column into a two-byte slot of an axis variable. The usual path is to store breakpoints, connect
 * where commands matter, show the dialog, type into cells and click a button. Order counts:
 * showing the dialog fills the table, so a value stored afterwards appears only after a refill.
 */
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "debuglog.h"
#include "eventwait.h"
#include "mapheadchange.h"
#include "portlister.h"
#include "testports.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// The axis dialog of a map: its 2 x 12 table of breakpoints, filled from the
// memory mirror and written back cell by cell.
class TestMapHeadChange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void labels_data();
    void labels();
    void fillFormats_data();
    void fillFormats();
    void showRefills();
    void submitWritesChangedValidCells_data();
    void submitWritesChangedValidCells();
    void submitWritesOnlyTouchedCellsInOrder();
    void cancelWritesNothing();
    void returnMovesToNextCell_data();
    void returnMovesToNextCell();
    void runStateRefillsWithOwnFormats_data();
    void runStateRefillsWithOwnFormats();

private:
    // Members are destroyed in reverse order, so the window goes before ccp. Keep ccp declared
    // first, because the dialog holds a pointer to it.
    struct Bench
    {
        explicit Bench(int type)
        {
            // typeInto() runs the event loop, so a running timer could fire between the typing and
            // the checks on the queue or the run state.
            ccp.runStateTimer()->stop();
            ccp.commandTimer()->stop();
            window.resize(1000, 700);
            dialog = new MapHeadChange(&window, &ccp, type);
            table = dialog->findChild<QTableWidget *>("xyTab");
            axes = mapAxisSetFor(type);
        }
        QString axis(int row) const { return row == 0 ? axes.xAxis : axes.yAxis; }
        // Breakpoints are two bytes wide, so column 5 sits at byte offset 10 of the axis variable.
        // The value is raw, before the scaling that the table applies.
        void store(int row, int column, int raw) { ccp.writeVarValue(axis(row), 2 * column, 2, raw); }
        int stored(int row, int column) { return ccp.getVarValue(axis(row), 2 * column, 2); }
        QString text(int row, int column) const { return table->item(row, column)->text(); }
        // Through the cell editor, committed with Return as the fitter does.
        void typeInto(int row, int column, const QString &text)
        {
            // F2 opens the editor on the current cell, so the cell has to be made current first.
            table->setCurrentCell(row, column);
            QTest::keyClick(table, Qt::Key_F2);
            QLineEdit *editor = nullptr;
            // A closed editor can linger as a child until the event loop deletes it. Visibility
            // tells the open one from such leftovers.
            for (QLineEdit *candidate : table->findChildren<QLineEdit *>()) {
                if (candidate->isVisible())
                    editor = candidate;
            }
            QVERIFY(editor);
            // The old text is removed explicitly, so that typing an empty string really leaves the
            // cell empty.
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            // The delegate commits the editor's text from the event loop.
            QVERIFY(waitUntil([&] { return table->item(row, column)->text() == text; }, 5000));
        }
        void click(const char *button) { QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton); }
        // Lists the target addresses in queue order. Only SetMta commands carry one here, in bytes
        // 4 to 7 of the message, so the other commands are skipped.
        QList<quint32> writtenAddresses() const
        {
            QList<quint32> addresses;
            for (const CmdItem &item : ccp.cmdQueue()) {
                if (item.cmd == CcpCommand::SetMta)
                    addresses.append(quint32(CCPAgreement::bytesToInt(item.cro.mid(4, 4))));
            }
            return addresses;
        }
        quint32 address(int row, int column) { return quint32(ccp.getVarAdr(axis(row))) + quint32(2 * column); }

        CCPAgreement ccp;
        QWidget window;
        MapHeadChange *dialog;
        QTableWidget *table;
        MapAxisSet axes;
    };

    std::unique_ptr<DebugLog> m_log;
};

void TestMapHeadChange::initTestCase()
{
    // Runs once, before the first Bench creates a CCPAgreement.
    TestPorts::listNone();
}

void TestMapHeadChange::init()
{
    // Runs before each data row. A Bench is local to its test function, so it is gone before
    // cleanup() drops the log.
    m_log = std::make_unique<DebugLog>();
}

void TestMapHeadChange::cleanup()
{
    m_log.reset();
}

void TestMapHeadChange::form()
{
    // The dialog is not shown here, so all 24 items must already exist and read "0" once it is
    // constructed.
    Bench bench(0);
    QCOMPARE(bench.dialog->objectName(), QStringLiteral("MapHeadChange"));
    QCOMPARE(bench.dialog->windowTitle(), QStringLiteral("Dialog"));
    QVERIFY(bench.dialog->isModal());
    QCOMPARE(bench.dialog->width(), 700);
    QVERIFY(bench.dialog->height() >= 84);
    QCOMPARE(bench.table->rowCount(), 2);
    QCOMPARE(bench.table->columnCount(), 12);
    QVERIFY(!bench.table->horizontalHeader()->isVisible());
    QVERIFY(!bench.table->verticalHeader()->isVisible());
    QCOMPARE(bench.table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(bench.table->verticalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(bench.table->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(bench.table->font().pointSize(), 12);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 12; ++column) {
            QCOMPARE(bench.text(row, column), QStringLiteral("0"));
            QCOMPARE(bench.table->item(row, column)->textAlignment(), int(Qt::AlignCenter));
        }
    }
    // In a QDialog, Return presses an auto-default button. Here Return has to commit cells and
    // move through the table instead.
    for (const char *name : {"submit", "cancel"})
        QVERIFY(!bench.dialog->findChild<QPushButton *>(name)->autoDefault());
}

void TestMapHeadChange::labels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("row0");
    QTest::addColumn<QString>("row1");
    for (int type : {0, 1, 2, 3})
        QTest::addRow("type %d", type) << type << "RPM" << "T.inj";
    for (int type : {4, 7})
        QTest::addRow("type %d", type) << type << "RPM" << "RailPress";
    for (int type : {5, 8, 9})
        QTest::addRow("type %d", type) << type << "RPM" << "MAP";
    QTest::newRow("type 6") << 6 << "MAP" << "RailPress";
}

void TestMapHeadChange::labels()
{
    QFETCH(int, type);
    QFETCH(QString, row0);
    QFETCH(QString, row1);
    Bench bench(type);
    // The object names run against the row order: label_2 names row 0 and label names row 1.
    QCOMPARE(bench.dialog->findChild<QLabel *>("label_2")->text(), row0);
    QCOMPARE(bench.dialog->findChild<QLabel *>("label")->text(), row1);
}

// Speed appears as a plain integer, the other quantities scaled and cut to two significant digits.
// Raw 1234 at 1000 per unit is 1.234 and shows "1.2"; raw 12345 at 100 per unit is 123.45 and
// shows "1.2e+02".
void TestMapHeadChange::fillFormats_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");

    QTest::newRow("speed as an integer") << 0 << 0 << 2500 << "2500";
    QTest::newRow("injection time, two digits") << 0 << 1 << 1234 << "1.2";
    QTest::newRow("corrected injection time") << 3 << 1 << 15000 << "15";
    QTest::newRow("rail pressure") << 4 << 1 << 2345 << "2.3";
    QTest::newRow("manifold pressure row") << 8 << 1 << 150 << "1.5";
    QTest::newRow("negative manifold pressure") << 5 << 1 << -250 << "-2.5";
    QTest::newRow("manifold pressure columns") << 6 << 0 << 12345 << "1.2e+02";
    QTest::newRow("rail pressure rows of type 6") << 6 << 1 << 2000 << "2";
}

void TestMapHeadChange::fillFormats()
{
    QFETCH(int, type);
    QFETCH(int, row);
    QFETCH(int, raw);
    QFETCH(QString, text);
    Bench bench(type);
    // Stored before show(), which fills the table. The other row must stay "0", which proves that
    // the two axes are not mixed up.
    bench.store(row, 4, raw);
    bench.dialog->show();
    QCOMPARE(bench.text(row, 4), text);
    QCOMPARE(bench.text(1 - row, 4), QStringLiteral("0"));
}

void TestMapHeadChange::showRefills()
{
    Bench bench(0);
    bench.dialog->show();
    // The typed value is committed to the table but not submitted, so the next show() must replace
    // it with the 0 still in the mirror.
    bench.typeInto(0, 2, "999");
    bench.dialog->hide();
    bench.store(0, 3, 1500);
    bench.dialog->show();
    QCOMPARE(bench.text(0, 2), QStringLiteral("0"));
    QCOMPARE(bench.text(0, 3), QStringLiteral("1500"));
}

// An invalid QVariant in "written" means that nothing may be written. That covers rejected input
// and also valid input equal to the stored value, which is why "valid" is a column of its own.
void TestMapHeadChange::submitWritesChangedValidCells_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("written"); // none: nothing is written
    QTest::addColumn<bool>("valid");

    const QVariant none;

    QTest::newRow("injection time 1.25") << 0 << 1 << 1234 << "1.25" << QVariant(1250) << true;
    QTest::newRow("speed 2500") << 0 << 0 << 800 << "2500" << QVariant(2500) << true;
    QTest::newRow("manifold pressure columns 125") << 6 << 0 << 12345 << "125" << QVariant(12500) << true;
    QTest::newRow("negative manifold pressure") << 5 << 1 << 100 << "-1.5" << QVariant(-150) << true;
    QTest::newRow("rail pressure 2.5") << 4 << 1 << 0 << "2.5" << QVariant(2500) << true;
    // 0.0005 at 1000 per unit is 0.5, which rounds up to raw 1.
    QTest::newRow("rounded half up") << 1 << 1 << 0 << "0.0005" << QVariant(1) << true;
    // The text differs from the filled "1.2", but both stand for raw 1200, so the dialog closes
    // without a write.
    QTest::newRow("same value as stored") << 0 << 1 << 1200 << "1.20" << none << true;

    QTest::newRow("speed 2500.5 is no integer") << 0 << 0 << 800 << "2500.5" << none << false;
    QTest::newRow("comma as decimal separator") << 0 << 1 << 1234 << "1,5" << none << false;
    QTest::newRow("letters") << 2 << 0 << 800 << "abc" << none << false;
    QTest::newRow("emptied") << 2 << 1 << 1234 << "" << none << false;
    QTest::newRow("nan") << 0 << 1 << 1234 << "nan" << none << false;
    QTest::newRow("inf") << 3 << 1 << 1234 << "inf" << none << false;
    // 70000 is above 65535, the largest value that two bytes can hold.
    QTest::newRow("speed beyond two bytes") << 0 << 0 << 800 << "70000" << none << false;
    QTest::newRow("negative speed") << 0 << 0 << 800 << "-5" << none << false;
    // 400 at 100 per unit is 40000, above 32767. This quantity takes negative values, so its two
    // bytes are signed.
    QTest::newRow("manifold pressure beyond its range") << 9 << 1 << 100 << "400" << none << false;
}

void TestMapHeadChange::submitWritesChangedValidCells()
{
    QFETCH(int, type);
    QFETCH(int, row);
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QVariant, written);
    QFETCH(bool, valid);

    Bench bench(type);
    // Stored before connecting, so that this write is not among the commands checked after submit.
    bench.store(row, 5, stored);
    connectWithoutLine(bench.ccp);
    bench.dialog->show();
    // Kept because a rejected cell must fall back to the text it was filled with, such as "800"
    // after "abc".
    const QString filled = bench.text(row, 5);
    bench.typeInto(row, 5, typed);
    QCOMPARE(bench.text(row, 5), typed);
    bench.click("submit");

    if (!written.isValid()) {
        QVERIFY(bench.ccp.cmdQueue().isEmpty());
        QCOMPARE(bench.stored(row, 5), stored);
    } else {
        QCOMPARE(bench.stored(row, 5), written.toInt());
        QCOMPARE(bench.writtenAddresses(), QList<quint32>{bench.address(row, 5)});
    }
    // Valid input closes the dialog, even when nothing needed writing. Rejected input leaves it
    // open for another try.
    QCOMPARE(bench.dialog->isVisible(), !valid);
    // Accepted text stays as typed: "1.25" is not reformatted to "1.2".
    QCOMPARE(bench.text(row, 5), valid ? typed : filled);
}

void TestMapHeadChange::submitWritesOnlyTouchedCellsInOrder()
{
    Bench bench(0);
    connectWithoutLine(bench.ccp);
    bench.dialog->show();
    bench.typeInto(0, 1, "1000");
    bench.typeInto(1, 0, "2");
    bench.typeInto(0, 0, "500");
    // A breakpoint that changed behind the table is left alone.
    bench.store(1, 7, 4321);
    // Counted after the store() above, because that write may have queued commands of its own now
    // that the bench is connected.
    const int queued = bench.ccp.cmdQueue().size();
    bench.click("submit");

    QVERIFY(!bench.dialog->isVisible());
    // Half of the queued commands are taken as SetMta, one per address and data pair, so that many
    // addresses are skipped. The rest must run column by column with row 0 first, whatever the
    // order of typing.
    QCOMPARE(bench.writtenAddresses().mid(queued / 2),
             (QList<quint32>{bench.address(0, 0), bench.address(1, 0), bench.address(0, 1)}));
    QCOMPARE(bench.stored(0, 0), 500);
    QCOMPARE(bench.stored(1, 0), 2000);
    QCOMPARE(bench.stored(0, 1), 1000);
    // The table still shows "0" for this cell. Comparing cells with memory instead of with their
    // filled text would overwrite 4321 with 0.
    QCOMPARE(bench.stored(1, 7), 4321);
}

void TestMapHeadChange::cancelWritesNothing()
{
    Bench bench(0);
    // Connected as in the submit tests, so that an empty queue means cancel wrote nothing.
    connectWithoutLine(bench.ccp);
    bench.dialog->show();
    bench.typeInto(0, 4, "3000");
    bench.click("cancel");
    QVERIFY(!bench.dialog->isVisible());
    QVERIFY(bench.ccp.cmdQueue().isEmpty());
    QCOMPARE(bench.stored(0, 4), 0);
}

void TestMapHeadChange::returnMovesToNextCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("nextColumn");
    QTest::newRow("along the row") << 0 << 4 << 0 << 5;
    QTest::newRow("end of row 0") << 0 << 11 << 1 << 0;
    // After the last cell there is no current cell, which Qt reports as -1 for both row and
    // column.
    QTest::newRow("end of row 1") << 1 << 11 << -1 << -1;
}

void TestMapHeadChange::returnMovesToNextCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, nextRow);
    QFETCH(int, nextColumn);
    Bench bench(0);
    bench.dialog->show();
    // The first Return commits the cell editor, the second moves on.
    bench.typeInto(row, column, "7");
    QCOMPARE(bench.table->currentRow(), row);
    QCOMPARE(bench.table->currentColumn(), column);
    QTest::keyClick(bench.table, Qt::Key_Return);
    QCOMPARE(bench.table->currentRow(), nextRow);
    QCOMPARE(bench.table->currentColumn(), nextColumn);
    // Return must neither submit nor close the dialog.
    QVERIFY(bench.dialog->isVisible());
}

void TestMapHeadChange::runStateRefillsWithOwnFormats_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("refills");
    QTest::newRow("Online") << int(Online) << true;
    QTest::newRow("LinkLost") << int(LinkLost) << true;
    QTest::newRow("DataInit") << int(DataInit) << false;
    QTest::newRow("EcuNotAnswering") << int(EcuNotAnswering) << false;
}

void TestMapHeadChange::runStateRefillsWithOwnFormats()
{
    QFETCH(int, state);
    QFETCH(bool, refills);
    // Type 6 scales its two rows differently, by 100 and by 1000, so a refill that used one format
    // for both would show.
    Bench bench(6);
    bench.dialog->show();
    // Makes a missing refill visible: without one the cell keeps "55" although the mirror has
    // changed.
    bench.typeInto(0, 0, "55");
    bench.store(0, 0, 12345);
    bench.store(1, 0, 2000);
    bench.ccp.setSoftRunState(state);
    QCOMPARE(bench.text(0, 0), refills ? QStringLiteral("1.2e+02") : QStringLiteral("55"));
    QCOMPARE(bench.text(1, 0), refills ? QStringLiteral("2") : QStringLiteral("0"));
}

QTEST_MAIN(TestMapHeadChange)
#include "tst_mapheadchange.moc"
