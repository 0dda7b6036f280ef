/*
 * Checks five stacked pages built to one pattern: a chart layout above a group that holds two
 * radio buttons, a reset button and a table, and on three pages a value field with its caption.
 * Most tests are driven by tables whose rows name objects of the form, which the test then looks
 * up below tabWidget_2. init() builds a fresh form for each row, while the census builds a marked
 * one. Tests that click or type call bringToFront() first, because input needs a shown, active
 * window and a focused widget.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formprobe.h"
#include "formstyles.h"
#include "spinboxsettings.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

using ClassCounts = QMap<QString, int>;
using SheetCounts = QMap<QString, int>;
using Triggers = QAbstractItemView::EditTriggers;
// Leaves out AnyKeyPressed, so a typed character does not open an editor. Four of the five tables
// use exactly this set and the pressure table adds that flag; tableEditing() checks the effect
// with real keys.
const Triggers DefaultTriggers = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed;

} // namespace

// Has to stand at global scope, outside the namespace above, and ahead of the first
// addColumn<Triggers>(), which needs the metatype. Triggers is an alias, so declaring the full
// type covers it.
Q_DECLARE_METATYPE(QAbstractItemView::EditTriggers)

class TestFormCorrection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void census_data();
    void census();
    void pagesInOrderEndingOnCoolant();
    void pageLayout_data();
    void pageLayout();
    void controlRow_data();
    void controlRow();
    void creationOrder_data();
    void creationOrder();
    void radioButtons_data();
    void radioButtons();
    void tables_data();
    void tables();
    void tableEditing_data();
    void tableEditing();
    void valueFields_data();
    void valueFields();
    void valueFieldReports_data();
    void valueFieldReports();

private:
    // Shows the window with the correction page that holds widget in front,
    // so real input events reach it.
    void bringToFront(QWidget *widget);

    // The top-level window as well as the holder of the ui pointers. It lives for one data row, so
    // a button checked or a value typed in one row cannot reach the next.
    std::unique_ptr<FormHost> m_host;
};

void TestFormCorrection::init()
{
    m_host = std::make_unique<FormHost>();
}

void TestFormCorrection::cleanup()
{
    m_host.reset();
}

// Has to return void, because QVERIFY and QTRY_VERIFY leave the function with a plain return when
// they fail.
void TestFormCorrection::bringToFront(QWidget *widget)
{
    // Rejects a widget from another part of the form, for which this helper is not meant.
    QVERIFY(m_host->ui.tabWidget_2->isAncestorOf(widget));
    QVERIFY(m_host->showWith(widget));
    m_host->activateWindow();
    // Activation comes from the window system and may arrive late. A widget gets keyboard focus
    // only in the active window, so the wait has to come before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    widget->setFocus();
    // Polls instead of checking once, since the focus may need a turn of the event loop.
    QTRY_VERIFY(widget->hasFocus());
}

void TestFormCorrection::census_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<ClassCounts>("perClass");
    QTest::addColumn<int>("translatedTexts");
    QTest::addColumn<SheetCounts>("styleSheets");

    // A page with a value field: the page grid, the chart layout, the group
    // and its grid, two radio buttons, the reset button, the table, the
    // field and its label. Translated: three button texts, the label and
    // the 24 cells. Style sheets: the buttons, the table, the field and its
    // label.
    const QMap<QString, int> withField{
        {"QGridLayout", 2}, {"QVBoxLayout", 1}, {"QGroupBox", 1}, {"QRadioButton", 2},
        {"QPushButton", 1}, {"QTableWidget", 1}, {"QDoubleSpinBox", 1}, {"QLabel", 1}};
    // The six are three buttons, table, field and caption. Pages without the last two drop to
    // four, and their translated texts from 3 + 1 + 24 = 28 to 3 + 24 = 27.
    const QMap<QString, int> spacedGroup{{FormStyle::ControlFont, 6}, {FormStyle::GroupPanelSpaced, 1}};
    // The three pages with a field differ in names and numbers but not in their make-up, so they
    // share both maps. An object added to one of them needs a map of its own.
    QTest::newRow("tab_14") << "tab_14" << withField << 28 << spacedGroup;
    QTest::newRow("tab_15") << "tab_15" << withField << 28 << spacedGroup;
    QTest::newRow("tab_16") << "tab_16" << withField << 28 << spacedGroup;

    // Without a field; the group takes its look from the stacked widget.
    QTest::newRow("tab_17")
        << "tab_17"
        << QMap<QString, int>{{"QGridLayout", 2}, {"QVBoxLayout", 1}, {"QGroupBox", 1}, {"QRadioButton", 2},
                              {"QPushButton", 1}, {"QTableWidget", 1}}
        << 27 << QMap<QString, int>{{FormStyle::ControlFont, 4}};
    // The page layout itself is a QVBoxLayout here.
    QTest::newRow("page_2")
        << "page_2"
        << QMap<QString, int>{{"QGridLayout", 1}, {"QVBoxLayout", 2}, {"QGroupBox", 1}, {"QRadioButton", 2},
                              {"QPushButton", 1}, {"QTableWidget", 1}}
        << 27 << QMap<QString, int>{{FormStyle::ControlFont, 4}};
}

void TestFormCorrection::census()
{
    QFETCH(QString, page);
    QFETCH(ClassCounts, perClass);
    QFETCH(int, translatedTexts);
    QFETCH(SheetCounts, styleSheets);

    // The marked form replaces m_host for this test, so the page has to be looked up in host and
    // not in m_host.
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const auto *root = named<QWidget>(host->ui.tabWidget_2, page);
    QVERIFY(root);
    const FormCensus census = FormCensus::of(root);
    // The maps must match as a whole, so an extra object of an unlisted class fails as surely as a
    // missing one.
    QCOMPARE(census.perClass, perClass);
    QVERIFY(census.duplicates.isEmpty());
    // This is the spacer that controlRow_data() writes as "|".
    QCOMPARE(census.spacers, 1);
    QCOMPARE(census.translatedTexts, translatedTexts);
    QCOMPARE(census.translatedStyleSheets, 0);
    QCOMPARE(census.styleSheets, styleSheets);
}

void TestFormCorrection::pagesInOrderEndingOnCoolant()
{
    QStackedWidget *stack = m_host->ui.tabWidget_2;
    const QStringList pages{"tab_14", "tab_15", "tab_16", "tab_17", "page_2"};
    // Checked before the loop because widget(i) is null past the last page.
    QCOMPARE(stack->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(stack->widget(i)->objectName(), pages.at(i));
    // Index 4 is the last of the five pages. This is the page that stands open when the form has
    // just been built, before any test switches it.
    QCOMPARE(stack->currentIndex(), 4);
    QCOMPARE(stack->currentWidget(), m_host->ui.page_2);
    // Counted from 0, so tab_13 is the third main page; -1 would mean it is not in MainTab.
    QCOMPARE(m_host->ui.MainTab->indexOf(m_host->ui.tab_13), 2);
}

void TestFormCorrection::pageLayout_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("pageLayout");
    QTest::addColumn<QString>("chartLayout");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("groupLayout");
    QTest::addColumn<QVector<int>>("stretch");

    // The stretch pair gives the chart's share first: 8 to 2 leaves it about four fifths of the
    // height, and 9 to 1 on page_2 about nine tenths, as far as the minimum sizes allow.
    QTest::newRow("tab_14") << "tab_14" << "gridLayout_41" << "chartViewLayout_1" << "groupBox_6" << "gridLayout_30"
                            << QVector<int>{8, 2};
    QTest::newRow("tab_15") << "tab_15" << "gridLayout_42" << "chartViewLayout_2" << "groupBox_7" << "gridLayout_21"
                            << QVector<int>{8, 2};
    QTest::newRow("tab_16") << "tab_16" << "gridLayout_43" << "chartViewLayout_3" << "m_PTModGroupBox"
                            << "gridLayout_23" << QVector<int>{8, 2};
    QTest::newRow("tab_17") << "tab_17" << "gridLayout_44" << "chartViewLayout_4" << "groupBox_16" << "gridLayout_25"
                            << QVector<int>{8, 2};
    QTest::newRow("page_2") << "page_2" << "verticalLayout_4" << "chartViewLayout_5" << "groupBox_17"
                            << "gridLayout_33" << QVector<int>{9, 1};
}

void TestFormCorrection::pageLayout()
{
    QFETCH(QString, page);
    QFETCH(QString, pageLayout);
    QFETCH(QString, chartLayout);
    QFETCH(QString, group);
    QFETCH(QString, groupLayout);
    QFETCH(QVector<int>, stretch);

    auto *pageWidget = named<QWidget>(m_host->ui.tabWidget_2, page);
    QVERIFY(pageWidget);
    // The layout is taken from the page and its name compared afterwards. Finding it by name would
    // not prove that it is the one the page uses.
    QLayout *layout = pageWidget->layout();
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), pageLayout);

    // the chart goes on top, into a layout the main window fills
    auto *chart = qobject_cast<QVBoxLayout *>(layout->itemAt(0)->layout());
    // Null when the first item is a widget, a spacer or another kind of layout.
    QVERIFY(chart);
    QCOMPARE(chart->objectName(), chartLayout);
    QCOMPARE(chart->count(), 0);
    QCOMPARE(chart->spacing(), 0);

    auto *groupBox = qobject_cast<QGroupBox *>(layout->itemAt(1)->widget());
    QVERIFY(groupBox);
    QCOMPARE(groupBox->objectName(), group);
    QVERIFY(groupBox->title().isEmpty());
    // Together with the two items above this leaves no room for a third.
    QCOMPARE(layout->count(), 2);
    // only the pressure group carries a font of its own, the plain 12 pt
    const bool plainFont = group == QLatin1String("m_PTModGroupBox");
    // Works both ways: the pressure group must have a font of its own and the other four must not.
    QCOMPARE(groupBox->testAttribute(Qt::WA_SetFont), plainFont);
    if (plainFont) {
        QCOMPARE(groupBox->font().pointSize(), 12);
        // The family still equals the application's, so the size is what the form chose here.
        QCOMPARE(groupBox->font().family(), QApplication::font().family());
    }

    // itemAt() above counts items as they were added, which says nothing about their cells in a
    // grid, so grid pages check the positions too. In a box layout the index is the position, and
    // checking the stretch is enough.
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        QCOMPARE(grid->itemAtPosition(0, 0)->layout(), chart);
        QCOMPARE(grid->itemAtPosition(1, 0)->widget(), groupBox);
        // The outer parentheses keep the macro from taking the comma inside the braces as the end
        // of an argument.
        QCOMPARE((QVector<int>{grid->rowStretch(0), grid->rowStretch(1)}), stretch);
    } else {
        auto *box = qobject_cast<QBoxLayout *>(layout);
        QVERIFY(box);
        QCOMPARE((QVector<int>{box->stretch(0), box->stretch(1)}), stretch);
    }

    auto *controls = qobject_cast<QGridLayout *>(groupBox->layout());
    QVERIFY(controls);
    QCOMPARE(controls->objectName(), groupLayout);
    // A grid returns -1 here when its horizontal and vertical spacing differ, so 6 vouches for
    // both.
    QCOMPARE(controls->spacing(), 6);
    QCOMPARE(controls->contentsMargins(), QMargins(11, 11, 11, 11));
}

void TestFormCorrection::controlRow_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("row0");  // object per column, "|" for the spacer
    QTest::addColumn<GridPlace>("tableCell");

    // Six entries stand for columns 0 to 5, and the table cell {1, 0, 1, 6} spans all of them in
    // the row below.
    QTest::newRow("tab_14") << "groupBox_6"
                            << QStringList{"m_SpeedCrecManul_Btn", "m_SpeedCrecClose_Btn", "|", "label_106",
                                           "m_ParainjGasTotalGain1C", "m_SpeedCrecRst_Btn"}
                            << GridPlace{1, 0, 1, 6};
    QTest::newRow("tab_15") << "groupBox_7"
                            << QStringList{"m_PulseCrecManul_Btn", "m_PulseCrecClose_Btn", "|", "label_107",
                                           "m_ParaInj_Compensation_Time_C", "m_PulseCrecRst_Btn"}
                            << GridPlace{1, 0, 1, 6};
    // The empty string marks a column without any item, here column 2. The table takes two rows on
    // this page and seven columns, one for each entry of the list.
    QTest::newRow("tab_16") << "m_PTModGroupBox"
                            << QStringList{"m_PressureCrecManul_Btn", "m_PressureCrecClose_Btn", QString(), "|",
                                           "label_105", "m_PressureWork_Spin", "m_PressureRstClose_Btn"}
                            << GridPlace{1, 0, 2, 7};
    QTest::newRow("tab_17") << "groupBox_16"
                            << QStringList{"m_TempCrecManul_Btn", "m_TempCrecClose_Btn", QString(), "|",
                                           "m_TempCrecRst_Btn"}
                            << GridPlace{1, 0, 2, 5};
    QTest::newRow("page_2") << "groupBox_17"
                            << QStringList{"m_Coolant_TempCrecManul_Btn", "m_Coolant_TempCrecClose_Btn", QString(),
                                           "|", "m_TempCrecRst_Btn_2"}
                            << GridPlace{1, 0, 2, 5};
}

void TestFormCorrection::controlRow()
{
    QFETCH(QString, group);
    QFETCH(QStringList, row0);
    QFETCH(GridPlace, tableCell);

    auto *groupBox = named<QGroupBox>(m_host->ui.tabWidget_2, group);
    QVERIFY(groupBox);
    auto *grid = qobject_cast<QGridLayout *>(groupBox->layout());
    QVERIFY(grid);

    // The position in the list is the column, so an entry left out would shift all those after it.
    for (int column = 0; column < row0.size(); ++column) {
        QLayoutItem *item = grid->itemAtPosition(0, column);
        const QString expected = row0.at(column);
        if (expected.isEmpty()) {
            // This case comes first because the item is expected to be null; the other two
            // branches read from it.
            QVERIFY2(!item, qPrintable(QString("column %1 should be empty").arg(column)));
        } else if (expected == QLatin1String("|")) {
            QVERIFY(item && item->spacerItem());
            QCOMPARE(item->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            // Growing sideways only, the spacer pushes the entries before it to the left edge and
            // those after it to the right.
            QCOMPARE(item->expandingDirections(), Qt::Horizontal);
        } else {
            QVERIFY(item && item->widget());
            QCOMPARE(item->widget()->objectName(), expected);
        }
    }

    // No name is needed, since the census allows one table on each page.
    auto *table = groupBox->findChild<QTableWidget *>();
    QVERIFY(table);
    const GridPlace place = placeOf(grid, table);
    QCOMPARE(place, tableCell);
    // Ties two columns of the data together: the table must be as wide as the row of controls, so
    // a control added to row0 needs a wider span too.
    QCOMPARE(place.columnSpan, row0.size());

    // "默认" restores the default curve; only the pressure page leaves its width open
    auto *reset = qobject_cast<QPushButton *>(grid->itemAtPosition(0, row0.size() - 1)->widget());
    QVERIFY(reset);
    QCOMPARE(reset->text(), QStringLiteral("默认"));
    // QWIDGETSIZE_MAX is Qt's value for a width without limit.
    QCOMPARE(reset->maximumWidth(), group == QLatin1String("m_PTModGroupBox") ? QWIDGETSIZE_MAX : 100);
    QCOMPARE(reset->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(reset->styleSheet(), FormStyle::ControlFont);
}

void TestFormCorrection::creationOrder_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("children");

    // This order is not the one on screen. On tab_14 the m_SpeedCrecClose_Btn comes before
    // m_SpeedCrecManul_Btn here, yet controlRow_data() puts it in the column to its right. The
    // grid leads each list, and pages with a value field have seven entries, the others five.
    QTest::newRow("tab_14") << "groupBox_6"
                            << QStringList{"gridLayout_30", "m_SpeedCrecClose_Btn", "m_SpeedCrecRst_Btn",
                                           "m_SpeedCrecManul_Btn", "m_SpeedCrec_Tab", "m_ParainjGasTotalGain1C",
                                           "label_106"};
    QTest::newRow("tab_15") << "groupBox_7"
                            << QStringList{"gridLayout_21", "m_PulseCrecManul_Btn", "m_PulseCrecClose_Btn",
                                           "label_107", "m_ParaInj_Compensation_Time_C", "m_PulseCrecRst_Btn",
                                           "m_PulseCrec_Tab"};
    QTest::newRow("tab_16") << "m_PTModGroupBox"
                            << QStringList{"gridLayout_23", "m_PressureWork_Spin", "m_PressureCrecClose_Btn",
                                           "m_PressureCrecManul_Btn", "label_105", "m_PressureRstClose_Btn",
                                           "m_Pressure_Tab"};
    QTest::newRow("tab_17") << "groupBox_16"
                            << QStringList{"gridLayout_25", "m_TempCrec_Tab", "m_TempCrecClose_Btn",
                                           "m_TempCrecManul_Btn", "m_TempCrecRst_Btn"};
    QTest::newRow("page_2") << "groupBox_17"
                            << QStringList{"gridLayout_33", "m_TempCrec_Tab_2", "m_Coolant_TempCrecClose_Btn",
                                           "m_Coolant_TempCrecManul_Btn", "m_TempCrecRst_Btn_2"};
}

// A group's children are listed in the order the form created them.
void TestFormCorrection::creationOrder()
{
    QFETCH(QString, group);
    QFETCH(QStringList, children);

    auto *groupBox = named<QGroupBox>(m_host->ui.tabWidget_2, group);
    QVERIFY(groupBox);
    // Fails on a missing or an extra child as well as on a swapped pair.
    QCOMPARE(formChildren(groupBox), children);
}

void TestFormCorrection::radioButtons_data()
{
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("off");

    QTest::newRow("tab_14") << "m_SpeedCrecManul_Btn" << "m_SpeedCrecClose_Btn";
    QTest::newRow("tab_15") << "m_PulseCrecManul_Btn" << "m_PulseCrecClose_Btn";
    QTest::newRow("tab_16") << "m_PressureCrecManul_Btn" << "m_PressureCrecClose_Btn";
    QTest::newRow("tab_17") << "m_TempCrecManul_Btn" << "m_TempCrecClose_Btn";
    QTest::newRow("page_2") << "m_Coolant_TempCrecManul_Btn" << "m_Coolant_TempCrecClose_Btn";
}

void TestFormCorrection::radioButtons()
{
    QFETCH(QString, manual);
    QFETCH(QString, off);

    auto *manualButton = named<QRadioButton>(m_host->ui.tabWidget_2, manual);
    auto *offButton = named<QRadioButton>(m_host->ui.tabWidget_2, off);
    QVERIFY(manualButton);
    QVERIFY(offButton);
    QCOMPARE(manualButton->text(), QStringLiteral("手动"));
    QCOMPARE(offButton->text(), QStringLiteral("关闭"));
    // Radio buttons may start with none checked. The form leaves both open, so neither state is
    // claimed before someone chooses.
    QVERIFY(!manualButton->isChecked());
    QVERIFY(!offButton->isChecked());
    // Radio buttons exclude one another among siblings by default, so the clicks below depend on
    // this shared parent.
    QCOMPARE(manualButton->parentWidget(), offButton->parentWidget());
    QVERIFY(qobject_cast<QGroupBox *>(manualButton->parentWidget()));
    for (QRadioButton *button : {manualButton, offButton}) {
        QVERIFY(isTimesNewRoman(button->font(), 12));
        QCOMPARE(button->styleSheet(), FormStyle::ControlFont);
    }

    // One call is enough for both buttons, since they stand in the same group on the same page.
    bringToFront(manualButton);
    QTest::mouseClick(manualButton, Qt::LeftButton);
    QVERIFY(manualButton->isChecked());
    QVERIFY(!offButton->isChecked());
    QTest::mouseClick(offButton, Qt::LeftButton);
    // The second click starts from a checked manual button, so it shows the switch in the other
    // direction and that the first button gives way.
    QVERIFY(offButton->isChecked());
    QVERIFY(!manualButton->isChecked());
}

void TestFormCorrection::tables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sectionSize");
    QTest::addColumn<Qt::TextElideMode>("elide");
    QTest::addColumn<Triggers>("triggers");
    QTest::addColumn<bool>("cascading");

    QTest::newRow("ratio") << "m_SpeedCrec_Tab" << 50 << Qt::ElideMiddle << DefaultTriggers << false;
    QTest::newRow("pulse width") << "m_PulseCrec_Tab" << 50 << Qt::ElideRight << DefaultTriggers << false;
    // The pressure table stands apart in three ways: sections of 100 instead of 50, editing on any
    // key, and cascading resizes.
    QTest::newRow("pressure") << "m_Pressure_Tab" << 100 << Qt::ElideRight
                              << (DefaultTriggers | QAbstractItemView::AnyKeyPressed) << true;
    QTest::newRow("gas temperature") << "m_TempCrec_Tab" << 50 << Qt::ElideRight << DefaultTriggers << false;
    QTest::newRow("coolant temperature") << "m_TempCrec_Tab_2" << 50 << Qt::ElideRight << DefaultTriggers << false;
}

void TestFormCorrection::tables()
{
    QFETCH(QString, name);
    QFETCH(int, sectionSize);
    QFETCH(Qt::TextElideMode, elide);
    QFETCH(Triggers, triggers);
    QFETCH(bool, cascading);

    auto *table = named<QTableWidget>(m_host->ui.tabWidget_2, name);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 12);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 12; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            // item() returns null for a cell that was never given an item. On screen that looks
            // like an empty cell, so it is checked before the text is read.
            QVERIFY2(item, qPrintable(QString("no item at %1, %2").arg(row).arg(column)));
            QCOMPARE(item->text(), QStringLiteral("0"));
        }
    }

    // no header items: the vertical header numbers the rows itself
    for (int column = 0; column < 12; ++column)
        QVERIFY(!table->horizontalHeaderItem(column));
    for (int row = 0; row < 2; ++row) {
        QVERIFY(!table->verticalHeaderItem(row));
        // With no header item the model falls back to the row number counted from 1, so rows 0 and
        // 1 read "1" and "2".
        QCOMPARE(table->model()->headerData(row, Qt::Vertical).toString(), QString::number(row + 1));
    }
    // isHidden() holds the header's own state, so this works although the test never shows the
    // window.
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(!table->verticalHeader()->isHidden());

    QCOMPARE(table->horizontalHeader()->defaultSectionSize(), sectionSize);
    QCOMPARE(table->horizontalHeader()->cascadingSectionResizes(), cascading);
    QCOMPARE(table->textElideMode(), elide);
    QCOMPARE(table->editTriggers(), triggers);
    // Sorting would move rows whenever a cell changed, and a row index would no longer stand for a
    // fixed line of the table.
    QVERIFY(!table->isSortingEnabled());
    if (name == QLatin1String("m_TempCrec_Tab_2"))
        QCOMPARE(table->verticalHeader()->minimumSectionSize(), 20);

    QVERIFY(isTimesNewRoman(table->font(), 12));
    QCOMPARE(table->styleSheet(), FormStyle::ControlFont);
}

void TestFormCorrection::tableEditing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("edits");

    const QStringList tables{"m_SpeedCrec_Tab", "m_PulseCrec_Tab", "m_Pressure_Tab", "m_TempCrec_Tab",
                             "m_TempCrec_Tab_2"};
    // Five tables with two keys each make ten rows. F2 must open an editor in every table, the
    // digit only in the pressure table.
    for (const QString &table : tables) {
        // addRow() takes a printf format and builds the row's name from it. The key travels as an
        // int and is cast back in the test.
        QTest::addRow("%s, digit", qPrintable(table)) << table << int(Qt::Key_5)
                                                      << (table == QLatin1String("m_Pressure_Tab"));
        QTest::addRow("%s, F2", qPrintable(table)) << table << int(Qt::Key_F2) << true;
    }
}

void TestFormCorrection::tableEditing()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, edits);

    auto *table = named<QTableWidget>(m_host->ui.tabWidget_2, name);
    QVERIFY(table);
    // Keys act on the current cell, so one has to be chosen before typing. The checks below read
    // the same cell, row 0 and column 3.
    table->setCurrentCell(0, 3);
    bringToFront(table);

    QTest::keyClick(table, Qt::Key(key));
    // indexWidget() also returns an editor that is open on the cell, and null when there is none,
    // so the pointer tells whether the key started editing.
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
    QCOMPARE(editor != nullptr, edits);
    if (!edits) {
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("0"));
        // Leaves before the editor is used, since it is null here. The cell was checked just
        // above, so a key that opens no editor must not change it either.
        return;
    }
    // The editor must hold the focus, or further typing would still go to the table.
    QCOMPARE(QApplication::focusWidget(), editor);
    // a typed key starts the entry with itself; the edit key keeps the text
    QCOMPARE(editor->text(), key == Qt::Key_5 ? QStringLiteral("5") : QStringLiteral("0"));
    // Escape drops the entry, so the cell keeps its 0 even in the row where the editor already
    // shows 5.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("0"));
}

void TestFormCorrection::valueFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("tracking");

    QTest::newRow("whole-range ratio") << "m_ParainjGasTotalGain1C" << "label_106" << QStringLiteral("全段比例")
                                       << 0.0 << 500.0 << 0 << 1.0 << 0.0 << false;
    QTest::newRow("whole-range offset")
        << "m_ParaInj_Compensation_Time_C" << "label_107" << QStringLiteral("全段偏移(ms）") << 0.0 << 500.0 << 1
        << 0.1 << 0.0 << false;
    // Zero lies outside 0.8 to 2.1, so this field starts at its minimum while the other two start
    // at 0. It is also the one that keeps keyboard tracking on.
    QTest::newRow("working pressure") << "m_PressureWork_Spin" << "label_105" << QStringLiteral("工作压力") << 0.8
                                      << 2.1 << 1 << 0.1 << 0.8 << true;
}

void TestFormCorrection::valueFields()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(bool, tracking);

    auto *field = named<QDoubleSpinBox>(m_host->ui.tabWidget_2, name);
    QVERIFY(field);
    // Compares all six settings at once, and a failure prints both sides through toString(). The
    // struct takes the step before the decimals, the other way round from the data columns. The
    // inner parentheses shield the commas from the macro.
    QCOMPARE(SpinBoxSettings::of(field), (SpinBoxSettings{minimum, maximum, step, decimals, value, tracking}));
    QCOMPARE(field->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(field->styleSheet(), FormStyle::ControlFont);

    // the caption stands left of the field, in the field's face
    auto *captionLabel = named<QLabel>(m_host->ui.tabWidget_2, label);
    QVERIFY(captionLabel);
    QCOMPARE(captionLabel->text(), caption);
    // A shared parent means that caption and field stand in the same group; controlRow() checks
    // their columns.
    QCOMPARE(captionLabel->parentWidget(), field->parentWidget());
    QCOMPARE(captionLabel->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(captionLabel->styleSheet(), FormStyle::ControlFont);
    // AlignTrailing is another name for AlignRight, and AlignLeading for AlignLeft, so each choice
    // comes down to one side plus vertical centring.
    const Qt::Alignment expectedAlignment = name == QLatin1String("m_PressureWork_Spin")
                                                ? Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter
                                                : Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter;
    QCOMPARE(captionLabel->alignment(), expectedAlignment);
}

void TestFormCorrection::valueFieldReports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("entered");
    QTest::addColumn<bool>("everyKeystroke");

    // Each typed text has to lie within the field's range and decimals, so the ratio gets a whole
    // number. It must also differ from the starting value, because an unchanged value is not
    // reported: 12 and 2.5 against 0, 1.5 against 0.8.
    QTest::newRow("whole-range ratio") << "m_ParainjGasTotalGain1C" << "12" << 12.0 << false;
    QTest::newRow("whole-range offset") << "m_ParaInj_Compensation_Time_C" << "2.5" << 2.5 << false;
    QTest::newRow("working pressure") << "m_PressureWork_Spin" << "1.5" << 1.5 << true;
}

void TestFormCorrection::valueFieldReports()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, entered);
    QFETCH(bool, everyKeystroke);

    auto *field = named<QDoubleSpinBox>(m_host->ui.tabWidget_2, name);
    QVERIFY(field);
    bringToFront(field);
    const SpinBoxEntry entry = typeIntoSpinBox(field, typed);
    // With keyboard tracking off the box holds its signal back until the entry is finished, so
    // nothing may arrive during typing. everyKeystroke therefore has to agree with the tracking
    // column of valueFields_data().
    QCOMPARE(entry.reportedWhileTyping.isEmpty(), !everyKeystroke);
    // Only the last report is compared. Values on the way, such as 1 while 1.5 is being typed, are
    // left open.
    if (everyKeystroke)
        QCOMPARE(entry.reportedWhileTyping.last(), entered);

    QCOMPARE(entry.valueAfterReturn, entered);
    // Both lists are joined because the final value may come in either: a tracking field can
    // report it before Return, the others report it on Return.
    const QList<double> reported = entry.reportedWhileTyping + entry.reportedOnReturn;
    // last() needs a list with at least one entry.
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last(), entered);
}

// Supplies main() with the QApplication that the widgets need. The moc output follows the class
// because the class is declared in this source file.
QTEST_MAIN(TestFormCorrection)
#include "tst_formcorrection.moc"
