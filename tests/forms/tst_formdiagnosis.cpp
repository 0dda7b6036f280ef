/*
 * Checks the Diagnosis page of the main window form: its layouts, option controls and 12-column
 * table, all against fixed expected values. initTestCase() builds two forms that the later tests
 * share, one without a translator and one with the marking translator. Those tests read them
 * without changing them, so their order does not matter. Exact texts and settings come from the
 * plain form, translation counts from the marked one. The editing test shows, clicks and
 * reconfigures a form, so it builds its own and leaves the shared pair as constructed.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlookup.h"
#include "formstyles.h"
#include "markingtranslator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// Text of header items 0 to 9 in the plain form; in the marked form the same items are checked for
// the marking instead.
const QString NewColumn = QStringLiteral("新建列");

// Index of the page within MainTab. initTestCase() compares the widget at this index with
// ui.Diagnosis, so a reordered tab fails there first.
const int DiagnosisPage = 4;
// Splits the 12 columns in two: 0 to 9 have header items but no cell items, 10 and 11 have cell
// items but no header items.
const int FirstItemColumn = 10;

enum class Trigger { DoubleClick, EditKey, Typing };

} // namespace

// Makes Trigger a known metatype, which addColumn<Trigger>() needs to compile. The macro
// specialises a Qt template, so it has to stand at global scope, after the enum and outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Trigger)

class TestFormDiagnosis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void census();
    void pageLayout();
    void groupRows();
    void groupBox();
    void controls_data();
    void controls();
    void tableShape();
    void headerTexts();
    void cellItems();
    void tableSettings();
    void cellsCannotBeEdited_data();
    void cellsCannotBeEdited();

private:
    std::unique_ptr<FormHost> m_plain;   // built without a translator
    std::unique_ptr<FormHost> m_marked;  // built with the marking translator
};

// Runs before the test functions. If a check here fails, Qt Test skips them, so they can use both
// forms without testing the pointers.
void TestFormDiagnosis::initTestCase()
{
    m_plain = std::make_unique<FormHost>();
    // Starts at 0 and must be positive after the build; otherwise the marked form saw no lookups
    // and the translation counts in census() would prove nothing.
    int lookups = 0;
    m_marked = FormHost::buildMarked(&lookups);
    QVERIFY(lookups > 0);
    QCOMPARE(m_plain->ui.MainTab->widget(DiagnosisPage), m_plain->ui.Diagnosis);
}

void TestFormDiagnosis::census()
{
    const FormCensus census = FormCensus::of(m_marked->ui.Diagnosis);
    const QMap<QString, int> expected{
        {"QGridLayout", 2}, {"QWidget", 1}, {"QGroupBox", 1}, {"QVBoxLayout", 1},
        {"QLabel", 1}, {"QFrame", 1}, {"QHBoxLayout", 1}, {"QCheckBox", 2},
        {"QPushButton", 1}, {"QTableWidget", 1},
    };
    // These counts add up to the 12 named objects expected next. The two spacers are counted
    // apart, since a QSpacerItem is a layout item and not a QObject.
    QCOMPARE(census.perClass, expected);
    QCOMPARE(census.named(), 12);
    QCOMPARE(census.spacers, 2);
    // Heading, two check boxes, the clear button and the ten header items;
    // the group's empty title and the empty cells are not looked up.
    QCOMPARE(census.translatedTexts, 14);
    QCOMPARE(census.translatedStyleSheets, 0);
    // Control font: heading, check boxes, clear button and table.
    const QMap<QString, int> sheets{
        {FormStyle::PageFont, 1}, {FormStyle::GroupPanel, 1}, {FormStyle::ControlFont, 5}, {FormStyle::Separator, 1}};
    QCOMPARE(census.styleSheets, sheets);
    QVERIFY(census.duplicates.isEmpty());
}

void TestFormDiagnosis::pageLayout()
{
    const Ui::MainGUI &ui = m_plain->ui;
    QCOMPARE(ui.Diagnosis->layout(), ui.gridLayout_34);
    QCOMPARE(ui.gridLayout_34->horizontalSpacing(), 6);
    QCOMPARE(ui.gridLayout_34->verticalSpacing(), 10);
    QCOMPARE(ui.gridLayout_34->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(ui.gridLayout_34->count(), 1);
    QCOMPARE(ui.gridLayout_34->itemAtPosition(0, 0)->widget(), ui.widget_2);
    QCOMPARE(ui.widget_2->styleSheet(), FormStyle::PageFont);

    // The group first, then the two spacers that push it to the top left.
    QGridLayout *grid = ui.gridLayout_19;
    QCOMPARE(ui.widget_2->layout(), grid);
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(grid->count(), 3);
    // itemAt() goes by insertion order, itemAtPosition() by row and column. Checking both pins the
    // order of the items as well as their cells.
    QCOMPARE(grid->itemAt(0)->widget(), ui.m_GasDisGroupBox);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), ui.m_GasDisGroupBox);

    QSpacerItem *right = grid->itemAt(1)->spacerItem();
    QSpacerItem *below = grid->itemAt(2)->spacerItem();
    // spacerItem() gives null for a widget or a layout, so these two checks must come before the
    // policies are read.
    QVERIFY(right);
    QVERIFY(below);
    QCOMPARE(grid->itemAtPosition(0, 1), right);
    QCOMPARE(grid->itemAtPosition(1, 0), below);
    QCOMPARE(right->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The result must equal a single direction, so a spacer that also grew downwards would fail
    // here although its horizontal policy is right.
    QCOMPARE(right->expandingDirections(), Qt::Horizontal);
    QCOMPARE(below->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(below->expandingDirections(), Qt::Vertical);
}

void TestFormDiagnosis::groupRows()
{
    const Ui::MainGUI &ui = m_plain->ui;
    QVBoxLayout *rows = ui.verticalLayout_16;
    QCOMPARE(ui.m_GasDisGroupBox->layout(), rows);
    QCOMPARE(rows->spacing(), 6);
    QCOMPARE(rows->contentsMargins(), QMargins(11, 11, 11, 11));
    // The count is checked before indexing: itemAt() returns null past the end, and the lines
    // below dereference its result.
    QCOMPARE(rows->count(), 4);
    QCOMPARE(rows->itemAt(0)->widget(), ui.label_22);
    QCOMPARE(rows->itemAt(1)->widget(), ui.line_18);
    QCOMPARE(rows->itemAt(2)->layout(), ui.horizontalLayout_24);
    QCOMPARE(rows->itemAt(3)->widget(), ui.m_GasDiagnosis_Tab);

    QHBoxLayout *options = ui.horizontalLayout_24;
    QCOMPARE(options->spacing(), 6);
    QCOMPARE(options->count(), 3);
    QCOMPARE(options->itemAt(0)->widget(), ui.m_gasDiaENC_Cek);
    QCOMPARE(options->itemAt(1)->widget(), ui.m_gasDiaDisC_Cek);
    QCOMPARE(options->itemAt(2)->widget(), ui.m_gasDiaClear_Btn);
}

void TestFormDiagnosis::groupBox()
{
    const QGroupBox *group = m_plain->ui.m_GasDisGroupBox;
    QCOMPARE(group->minimumSize(), QSize(500, 600));
    // QWIDGETSIZE_MAX is Qt's value for no limit, so the width stays between 500 and 1038 while
    // the height has a minimum of 600 and no maximum.
    QCOMPARE(group->maximumSize(), QSize(1038, QWIDGETSIZE_MAX));
    QVERIFY(group->title().isEmpty());
    QCOMPARE(group->styleSheet(), FormStyle::GroupPanel);
    QVERIFY(isTimesNewRoman(group->font(), 10));

    QCOMPARE(m_plain->ui.line_18->frameShape(), QFrame::HLine);
    QCOMPARE(m_plain->ui.line_18->frameShadow(), QFrame::Sunken);
    QCOMPARE(m_plain->ui.line_18->styleSheet(), FormStyle::Separator);
}

// Widgets are given by object name because controls() looks them up at run time and handles label,
// check boxes and push button in one body.
void TestFormDiagnosis::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximumWidth");
    QTest::newRow("heading") << "label_22" << "燃气系统诊断" << QWIDGETSIZE_MAX;
    QTest::newRow("petrol on fault") << "m_gasDiaENC_Cek" << "启用燃气故障转油" << QWIDGETSIZE_MAX;
    QTest::newRow("fault lock") << "m_gasDiaDisC_Cek" << "故障锁定" << QWIDGETSIZE_MAX;
    QTest::newRow("clear") << "m_gasDiaClear_Btn" << "清除" << 100;
}

void TestFormDiagnosis::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, maximumWidth);
    QWidget *widget = named<QWidget>(m_plain->ui.Diagnosis, name);
    QVERIFY(widget);
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        shown = label->text();
    } else {
        // QAbstractButton is the common base of QCheckBox and QPushButton, so one branch reads the
        // text of both.
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QVERIFY(button);
        // Check boxes must start unchecked; a button that is not checkable passes on the first
        // half of the condition.
        QVERIFY(!button->isCheckable() || !button->isChecked());
        shown = button->text();
    }
    QCOMPARE(shown, text);
    QCOMPARE(widget->maximumWidth(), maximumWidth);
    QCOMPARE(widget->styleSheet(), FormStyle::ControlFont);
    QVERIFY(isTimesNewRoman(widget->font(), 12));
    QVERIFY(widget->isEnabled());
}

void TestFormDiagnosis::tableShape()
{
    const QTableWidget *table = m_plain->ui.m_GasDiagnosis_Tab;
    // Other tests loop up to rowCount() and columnCount(), and an empty table would leave those
    // loops with nothing to check.
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 12);
    QCOMPARE(table->styleSheet(), FormStyle::ControlFont);
}

void TestFormDiagnosis::headerTexts()
{
    const QTableWidget *plain = m_plain->ui.m_GasDiagnosis_Tab;
    const QTableWidget *marked = m_marked->ui.m_GasDiagnosis_Tab;
    for (int column = 0; column < FirstItemColumn; ++column) {
        QVERIFY(plain->horizontalHeaderItem(column));
        QCOMPARE(plain->horizontalHeaderItem(column)->text(), NewColumn);
        QVERIFY(MarkingTranslator::isMarked(marked->horizontalHeaderItem(column)->text()));
    }
    // Without a header item the sections show their default numbers.
    for (int column = FirstItemColumn; column < plain->columnCount(); ++column)
        QVERIFY(!plain->horizontalHeaderItem(column));
    // The model numbers sections from 1, so index 10 shows 11 and index 11 shows 12.
    QCOMPARE(plain->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("11"));
    QCOMPARE(plain->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("12"));
    for (int row = 0; row < plain->rowCount(); ++row)
        QVERIFY(!plain->verticalHeaderItem(row));
}

void TestFormDiagnosis::cellItems()
{
    const QTableWidget *table = m_plain->ui.m_GasDiagnosis_Tab;
    int items = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            // Names the failing cell in the message, for example "3,11". It is a local variable so
            // that constData() stays valid for both checks below.
            const QByteArray cell = QByteArray::number(row) + ',' + QByteArray::number(column);
            // Works in both directions: an item in column 2 fails just as a missing one in column
            // 10 does.
            QVERIFY2((item != nullptr) == (column >= FirstItemColumn), cell.constData());
            if (item) {
                ++items;
                QVERIFY2(item->text().isEmpty(), cell.constData());
            }
        }
    }
    // 10 rows times the 2 columns from FirstItemColumn on.
    QCOMPARE(items, 20);
}

void TestFormDiagnosis::tableSettings()
{
    const QTableWidget *table = m_plain->ui.m_GasDiagnosis_Tab;
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!table->showGrid());
    QCOMPARE(table->sizeAdjustPolicy(), QAbstractScrollArea::AdjustIgnored);

    const QHeaderView *header = table->horizontalHeader();
    QVERIFY(header->cascadingSectionResizes());
    QCOMPARE(header->minimumSectionSize(), 400);
    QVERIFY(header->stretchLastSection());
    // isHidden() reports an explicit hide, so it gives a useful answer for a form that is not on
    // screen, where isVisible() would be false for both headers.
    QVERIFY(!header->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
}

// Two cells times three triggers give six data rows, all in table row 3. Column 2 has no item,
// column 11 an empty one.
void TestFormDiagnosis::cellsCannotBeEdited_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Trigger>("trigger");
    const struct {
        const char *name;
        int column;
    } cells[] = {{"cell without item", 2}, {"empty item", 11}};
    for (const auto &cell : cells) {
        QTest::addRow("%s, double click", cell.name) << 3 << cell.column << Trigger::DoubleClick;
        QTest::addRow("%s, F2", cell.name) << 3 << cell.column << Trigger::EditKey;
        QTest::addRow("%s, typing", cell.name) << 3 << cell.column << Trigger::Typing;
    }
}

void TestFormDiagnosis::cellsCannotBeEdited()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Trigger, trigger);

    FormHost host;
    host.resize(800, 600);
    QTableWidget *table = host.ui.m_GasDiagnosis_Tab;
    QVERIFY(host.showWith(table));

    const QModelIndex index = table->model()->index(row, column);
    // Sections are at least 400 pixels wide, so column 11 starts at 11 * 400 = 4400 or beyond,
    // outside a form 800 wide. visualRect() follows the scroll position and must be read after
    // this call.
    table->scrollTo(index);
    const QPoint centre = table->visualRect(index).center();
    QVERIFY(table->viewport()->rect().contains(centre));

    // A click selects the whole row: the events do reach the table.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(table->currentIndex(), index);
    const QModelIndexList selectedRows = table->selectionModel()->selectedRows();
    QCOMPARE(selectedRows.size(), 1);
    QCOMPARE(selectedRows.first().row(), row);
    // One selected row gives 12 indexes, because cells without an item count too.
    QCOMPARE(table->selectionModel()->selectedIndexes().size(), table->columnCount());

    // Kept as a lambda so that the same events can be sent before and after editing is allowed.
    // Mouse events go to the viewport, where item views receive them, and keys to the table
    // itself.
    const auto fire = [&] {
        switch (trigger) {
        case Trigger::DoubleClick:
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            break;
        case Trigger::EditKey:
            QTest::keyClick(table, Qt::Key_F2);
            break;
        case Trigger::Typing:
            QTest::keyClicks(table, QStringLiteral("7"));
            break;
        }
    };
    fire();
    QTest::keyClick(table, Qt::Key_Return);

    // indexWidget() also returns an open editor, which the last check relies on. The search for
    // line edits would find one opened over another cell.
    QVERIFY(!table->indexWidget(index));
    QVERIFY(table->viewport()->findChildren<QLineEdit *>().isEmpty());
    const QTableWidgetItem *item = table->item(row, column);
    // Text committed to cell 3,2 would have created an item there, and in cell 3,11 it would have
    // replaced the empty text.
    QCOMPARE(item != nullptr, column >= FirstItemColumn);
    if (item)
        QVERIFY(item->text().isEmpty());

    // The same events open an editor once the table allows editing.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    fire();
    QVERIFY(qobject_cast<QLineEdit *>(table->indexWidget(index)));
}

// Supplies main() with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFormDiagnosis)
#include "tst_formdiagnosis.moc"
