/*
 * Checks the first parameter page, tab_4, from its layouts down to single controls. The layout
 * tables and rowLayouts together describe the nesting from page to frame, group, row and cell,
 * while other tables list captions, fonts, sizes, ranges and combo items by object name. Most
 * tests only read the plain or marked form built in initTestCase. Tests that set or type values
 * build a host of their own, so the start values checked elsewhere do not depend on the order of
 * the tests.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlookup.h"
#include "formprobe.h"
#include "formstyles.h"
#include "markingtranslator.h"
#include "spinboxsettings.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

class TestFormTab4 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void isFirstParameterPage();
    void census();
    void pageLayout();
    void groupLayouts_data();
    void groupLayouts();
    void groupBoxes_data();
    void groupBoxes();
    void captions_data();
    void captions();
    void fonts_data();
    void fonts();
    void sizes_data();
    void sizes();
    void spinBoxes_data();
    void spinBoxes();
    void spinBoxesClamp_data();
    void spinBoxesClamp();
    void typingWaitsForReturn_data();
    void typingWaitsForReturn();
    void comboBoxes_data();
    void comboBoxes();
    void lineEdits_data();
    void lineEdits();
    void rowLayouts_data();
    void rowLayouts();
    void injectorEmulationShowsStandard();
    void speedSourceMenu();
    void startStopCheckBox();

private:
    std::unique_ptr<FormHost> m_plain;   // built without a translator
    std::unique_ptr<FormHost> m_marked;  // built with the marking translator
};

void TestFormTab4::initTestCase()
{
    m_plain = std::make_unique<FormHost>();
    int lookups = 0;
    m_marked = FormHost::buildMarked(&lookups);
    // Ends the run early if buildMarked reports no lookups, since the translation checks below
    // would then have no basis.
    QVERIFY(lookups > 0);
}

void TestFormTab4::isFirstParameterPage()
{
    // Index 0 is not the page shown at start, so the tests reading the shared form examine a page
    // that is not the current one.
    QCOMPARE(m_plain->ui.tabWidget->widget(0), m_plain->ui.tab_4);
    QCOMPARE(m_plain->ui.tab_4->parentWidget(), m_plain->ui.tabWidget);
    QCOMPARE(m_plain->ui.frame_2->parentWidget(), m_plain->ui.tab_4);
}

void TestFormTab4::census()
{
    // The marked form is needed for the two translated counts; class and spacer counts could be
    // read from either.
    const FormCensus census = FormCensus::of(m_marked->ui.tab_4);

    // Objects are counted under their own class name and not under a base class: a QLabel is also
    // a QFrame, yet the labels do not appear in the QFrame count.
    const QMap<QString, int> perClass{
        {"QCheckBox", 1},
        {"QComboBox", 11},
        {"QDoubleSpinBox", 3},
        {"QFrame", 4},        // frame_2 and the three separator lines
        {"QGridLayout", 9},   // page, frame, three groups, four two-cell rows
        {"QGroupBox", 3},
        {"QHBoxLayout", 19},
        {"QLabel", 28},
        {"QLineEdit", 4},
        {"QPushButton", 2},
        {"QSpinBox", 6},
    };
    QCOMPARE(census.perClass, perClass);
    // The sum of the table above, so each counted object has a name. The page itself is left out.
    QCOMPARE(census.named(), 90);
    QVERIFY2(census.duplicates.isEmpty(), qPrintable(census.duplicates.join(' ')));
    // The page's own, the frame's vertical one, 13 in row layouts and two
    // inside the crank emulation grids.
    QCOMPARE(census.spacers, 17);
    // 28 captions, 2 button texts, 31 combo items and the 4 line edits'
    // translated style sheets.
    QCOMPARE(census.translatedTexts, 65);
    // The line edits again: their sheets count once as translated texts and once here.
    QCOMPARE(census.translatedStyleSheets, 4);

    // The line edits are absent although their source sheet is ControlFont, because in the marked
    // form that sheet carries a mark and so no longer equals the constant.
    const QMap<QString, int> styleSheets{
        {FormStyle::ControlFont, 51},   // 28 labels, 11 combos, 9 spin boxes, 2 buttons, the check box
        {FormStyle::PageFont, 1},
        {FormStyle::GroupPanelYellow, 1},
        {FormStyle::GroupPanel, 2},
        {FormStyle::SeparatorBlue, 3},
    };
    QCOMPARE(census.styleSheets, styleSheets);
}

void TestFormTab4::pageLayout()
{
    const Ui::MainGUI &ui = m_plain->ui;
    QCOMPARE(ui.tab_4->layout(), ui.gridLayout_24);
    QCOMPARE(ui.gridLayout_24->spacing(), 6);
    QCOMPARE(ui.gridLayout_24->itemAtPosition(0, 0)->widget(), ui.frame_2);
    // The spacer to the right of frame_2 takes up spare width, so the groups are not stretched
    // across the page.
    QSpacerItem *side = ui.gridLayout_24->itemAtPosition(0, 1)->spacerItem();
    QVERIFY(side);
    // expandingDirections() is a set of flags, so the test asks for one direction and leaves the
    // other open.
    QVERIFY(side->expandingDirections() & Qt::Horizontal);

    QCOMPARE(ui.frame_2->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.frame_2->frameShadow(), QFrame::Raised);
    QCOMPARE(ui.frame_2->lineWidth(), 1);
    QVERIFY(ui.frame_2->isEnabled());

    QCOMPARE(ui.frame_2->layout(), ui.gridLayout_61);
    QCOMPARE(ui.gridLayout_61->itemAtPosition(0, 0)->widget(), ui.m_BasicSetGroupBox);
    QCOMPARE(ui.gridLayout_61->itemAtPosition(1, 0)->widget(), ui.groupBox);
    QCOMPARE(ui.gridLayout_61->itemAtPosition(2, 0)->widget(), ui.groupBox_2);
    // Takes up spare height below the third group and keeps the three groups together at the top.
    QSpacerItem *bottom = ui.gridLayout_61->itemAtPosition(3, 0)->spacerItem();
    QVERIFY(bottom);
    QVERIFY(bottom->expandingDirections() & Qt::Vertical);
}

void TestFormTab4::groupLayouts_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("horizontalSpacing");
    QTest::addColumn<int>("verticalSpacing");
    QTest::addColumn<int>("topMargin");
    // The rows of the group, top to bottom: a widget or a layout name.
    QTest::addColumn<QStringList>("rows");

    // A row list has to name each grid row exactly once, as its length is compared with
    // rowCount(). This group has ten rows: heading, separator and eight parameter rows.
    QTest::newRow("basic") << "m_BasicSetGroupBox" << "gridLayout_4" << 6 << 1 << 0
        << QStringList{"label", "line_6", "horizontalLayout_29", "horizontalLayout_25",
                       "horizontalLayout_4", "horizontalLayout_3", "horizontalLayout_2",
                       "horizontalLayout_44", "horizontalLayout_45", "horizontalLayout_50"};
    // The one group with a horizontal spacing of 1; the grids have a single column, so the value
    // separates no cells.
    QTest::newRow("other") << "groupBox" << "gridLayout_22" << 1 << 1 << 0
        << QStringList{"label_8", "line_9", "horizontalLayout_17", "horizontalLayout_48",
                       "horizontalLayout_43", "gridLayout_26", "gridLayout_39",
                       "horizontalLayout_40", "horizontalLayout_19", "horizontalLayout_49"};
    // Nine rows; the last two are grids of five cells each and not simple box rows.
    QTest::newRow("crank") << "groupBox_2" << "gridLayout_14" << 6 << 1 << 0
        << QStringList{"label_13", "line_12", "horizontalLayout_27", "horizontalLayout_13",
                       "horizontalLayout_26", "horizontalLayout_28", "horizontalLayout_30",
                       "gridLayout_60", "gridLayout_64"};
}

void TestFormTab4::groupLayouts()
{
    QFETCH(QString, group);
    QFETCH(QString, layout);
    QFETCH(int, horizontalSpacing);
    QFETCH(int, verticalSpacing);
    QFETCH(int, topMargin);
    QFETCH(QStringList, rows);

    auto *box = named<QGroupBox>(m_plain->ui.tab_4, group);
    QVERIFY(box);
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), layout);
    QCOMPARE(grid->horizontalSpacing(), horizontalSpacing);
    QCOMPARE(grid->verticalSpacing(), verticalSpacing);
    // Only the top margin is compared; the other sides are not covered by the table.
    QCOMPARE(grid->contentsMargins().top(), topMargin);
    QCOMPARE(grid->columnCount(), 1);
    // Together with the single column this fixes the number of cells, and the loop then makes sure
    // that none of them is empty.
    QCOMPARE(grid->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QLayoutItem *item = grid->itemAtPosition(row, 0);
        QVERIFY(item);
        // A layout item holds a widget or a nested layout and returns null for the other. The cast
        // gives both branches the common type QObject, and a spacer would end as null and fail the
        // next check.
        QObject *object = item->widget() ? static_cast<QObject *>(item->widget()) : item->layout();
        QVERIFY(object);
        QCOMPARE(object->objectName(), rows.at(row));
    }
    // Rows 0 and 1 have the same role in each group, so the heading and the separator are checked
    // here without columns of their own.
    auto *heading = qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget());
    QVERIFY(heading);
    QCOMPARE(heading->alignment(), Qt::AlignCenter);
    auto *line = qobject_cast<QFrame *>(grid->itemAtPosition(1, 0)->widget());
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
}

void TestFormTab4::rowLayouts_data()
{
    QTest::addColumn<QString>("layout");
    // The row's items from left to right; "~" is an expanding spacer.
    QTest::addColumn<QStringList>("items");

    // The 23 rows are the entries of groupLayouts_data without headings and separators: 19 box
    // layouts and 4 grids. A new row in a group needs an entry in both tables.
    const QList<QPair<const char *, QStringList>> rows{
        {"horizontalLayout_29", {"label_46", "~", "m_ParacylinderTypeC"}},
        {"horizontalLayout_25", {"label_2", "~", "m_ParaengineTypeC"}},
        {"horizontalLayout_4", {"label_3", "~", "m_ParafuleTypeC"}},
        {"horizontalLayout_3", {"label_53", "~", "m_ParainjSpeedNumC"}},
        {"horizontalLayout_2", {"label_10", "~", "m_ParaspeedSignalTypeC1"}},
        {"horizontalLayout_44", {"jetIdenVot_label", "jetIdenVot"}},
        {"horizontalLayout_45", {"jetDrvVot_label", "jetDrvVot"}},
        {"horizontalLayout_50", {"label_74", "~", "m_ParaInj_Fuel_Sequential_C"}},
        {"horizontalLayout_17", {"label_55", "~", "m_ParafuelInjectType"}},
        {"horizontalLayout_48", {"jetAngleLab", "jetAngle"}},
        {"horizontalLayout_43", {"label_Inj_Siu_Type", "m_InjSimType"}},
        {"gridLayout_26", {"jetTimeLab", "jetTime"}},
        {"gridLayout_39", {"jetTimeLab_4", "jetTime_4"}},
        {"horizontalLayout_40", {"label_69", "m_Cyl_Sequence", "CylinderRecacu_btn"}},
        {"horizontalLayout_19", {"label_57", "~", "m_ParastartStopFlagChkBox"}},
        {"horizontalLayout_49", {"label_108", "m_ECUstate", "ECUstate_btn"}},
        {"horizontalLayout_27", {"label_54", "~", "m_ParaspeedSignalTypeC"}},
        {"horizontalLayout_13", {"label_66", "~", "m_ParaquzhouTypePhyCnt"}},
        {"horizontalLayout_26", {"label_68", "~", "m_ParaquzhouTypeCnt"}},
        {"horizontalLayout_28", {"label_12", "~", "m_ParacrankshaftOutput"}},
        {"horizontalLayout_30", {"label_44", "~", "m_ParacrankshaftOutputSig"}},
        {"gridLayout_60", {"CrankTimeLab", "CrankTime", "~", "CrankTimeLab_4", "CrankRate"}},
        {"gridLayout_64", {"CrankTimeLab_5", "CrankRateP", "~", "CrankTimeLab_6", "CrankRateM"}},
    };
    // The layout name serves as the row tag too, so a failure names the layout directly.
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.first << row.second;
}

// A two-cell or five-cell grid row is read by column, a box row by index;
// both are built in the order they show.
void TestFormTab4::rowLayouts()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, items);

    // Looked up through the base class because the table mixes box and grid layouts.
    auto *row = named<QLayout>(m_plain->ui.tab_4, layout);
    QVERIFY(row);
    // Checked before the loop, so itemAt(i) is valid for each listed item.
    QCOMPARE(row->count(), items.size());
    QCOMPARE(row->spacing(), 6);
    // Null for a box row, which skips the column check below.
    auto *grid = qobject_cast<QGridLayout *>(row);
    for (int i = 0; i < items.size(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        if (grid) {
            // Ties the order of adding to the column. In gridLayout_60 the spacer is item 2 and
            // must also stand in column 2, between CrankTime and CrankTimeLab_4.
            QCOMPARE(grid->itemAtPosition(0, i), item);
        }
        if (items.at(i) == QLatin1String("~")) {
            QVERIFY(item->spacerItem());
            QVERIFY(item->expandingDirections() & Qt::Horizontal);
        } else {
            QVERIFY(item->widget());
            QCOMPARE(item->widget()->objectName(), items.at(i));
        }
    }
}

void TestFormTab4::groupBoxes_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("styleSheet");

    QTest::newRow("basic") << "m_BasicSetGroupBox" << FormStyle::GroupPanelYellow;
    QTest::newRow("other") << "groupBox" << FormStyle::GroupPanel;
    QTest::newRow("crank") << "groupBox_2" << FormStyle::GroupPanel;
}

void TestFormTab4::groupBoxes()
{
    QFETCH(QString, group);
    QFETCH(QString, styleSheet);

    // Read from the marked form, so equality with the plain constant also shows that the group's
    // style sheet is not translated.
    auto *box = named<QGroupBox>(m_marked->ui.tab_4, group);
    QVERIFY(box);
    QCOMPARE(box->styleSheet(), styleSheet);
    // The title is set empty by the text pass, without a lookup.
    QCOMPARE(box->title(), QString());
    QVERIFY(!box->isFlat());
    QVERIFY(!box->isCheckable());
    QVERIFY(box->isEnabled());
    // The group boxes end up at 10 points, while the labels and controls inside them use 12.
    QVERIFY(isTimesNewRoman(box->font(), 10));
}

void TestFormTab4::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Thirty entries, 28 labels and 2 buttons, the same numbers as in the census. The table is the
    // place to extend when a caption is added.
    const QList<QPair<const char *, const char *>> captions{
        {"label", "发动机参数"},
        {"label_46", "发动机缸数"},
        {"label_2", "发动机类型"},
        {"label_3", "燃料类型"},
        {"label_53", "转速信号源"},
        {"label_10", "转速信号类型"},
        {"jetIdenVot_label", "喷油识别电压"},
        {"jetDrvVot_label", "喷油驱动电压"},
        {"label_74", "燃油喷射方式"},
        {"label_8", "其他设定"},
        {"label_55", "燃气喷射方式"},
        {"jetAngleLab", "喷射角度（°CA)"},
        {"label_Inj_Siu_Type", "喷油嘴仿真类型"},
        {"jetTimeLab", "喷射预充时间(us)"},
        {"jetTimeLab_4", "最小喷油脉宽(us)"},
        {"label_69", "发动机缸序"},
        {"CylinderRecacu_btn", "重新计算"},
        {"label_57", "自动启停"},
        {"label_108", "ECU状态"},
        {"ECUstate_btn", "修复"},
        {"label_13", "曲轴参数设定"},
        {"label_54", "曲轴信号类型"},
        {"label_66", "曲轴物理齿数"},
        {"label_68", "曲轴总齿数"},
        {"label_12", "提前角介入设置"},
        {"label_44", "点火提前类型"},
        {"CrankTimeLab", "仿真宽度(us)"},
        {"CrankTimeLab_4", "仿真步长"},
        {"CrankTimeLab_5", "仿真增加延迟"},
        {"CrankTimeLab_6", "仿真减少延迟"},
    };
    // The pairs hold plain char pointers, so the Chinese text is decoded explicitly as UTF-8.
    for (const auto &caption : captions)
        QTest::newRow(caption.first) << caption.first << QString::fromUtf8(caption.second);
}

// Without a translator the captions are the source texts; with one, each
// came through the lookup.
void TestFormTab4::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // The same lookup serves both forms. The name is captured by reference, which is fine because
    // the lambda does not outlive the test function.
    const auto textOf = [&name](const FormHost &host) {
        QWidget *widget = named<QWidget>(host.ui.tab_4, name);
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *button = qobject_cast<QPushButton *>(widget))
            return button->text();
        // Reached for an unknown name as well as for a widget of another class, since qobject_cast
        // passes null through. No caption has this text, so the comparison fails with a readable
        // value.
        return QStringLiteral("<no such caption>");
    };
    QCOMPARE(textOf(*m_plain), text);
    const QString marked = textOf(*m_marked);
    // Checked before the mark is removed, so a caption set directly by the form is not mistaken
    // for a translated one.
    QVERIFY(MarkingTranslator::isMarked(marked));
    QCOMPARE(MarkingTranslator::unmarked(marked), text);
}

void TestFormTab4::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("pointSize");   // of the font the widget ends up with

    // Headings and some controls set no font themselves; their style sheet
    // gives them the same face as the others.
    QTest::newRow("heading") << "label" << FormStyle::ControlFont << 12;
    QTest::newRow("heading crank") << "label_13" << FormStyle::ControlFont << 12;
    QTest::newRow("caption") << "label_46" << FormStyle::ControlFont << 12;
    QTest::newRow("combo") << "m_ParacylinderTypeC" << FormStyle::ControlFont << 12;
    QTest::newRow("advance combo") << "m_ParacrankshaftOutput" << FormStyle::ControlFont << 12;
    QTest::newRow("double spin") << "jetIdenVot" << FormStyle::ControlFont << 12;
    QTest::newRow("spin") << "CrankTime" << FormStyle::ControlFont << 12;
    QTest::newRow("button") << "ECUstate_btn" << FormStyle::ControlFont << 12;
    QTest::newRow("check box") << "m_ParastartStopFlagChkBox" << FormStyle::ControlFont << 12;
    // The separators carry a sheet of their own and end up at 10 points, the same size as the
    // frame around them.
    QTest::newRow("separator") << "line_6" << FormStyle::SeparatorBlue << 10;
    QTest::newRow("frame") << "frame_2" << FormStyle::PageFont << 10;
}

void TestFormTab4::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);
    QFETCH(int, pointSize);

    QWidget *widget = named<QWidget>(m_plain->ui.tab_4, name);
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), styleSheet);
    // font() gives the resolved font, so a size that comes from a style sheet or a parent counts
    // as much as one set directly.
    QVERIFY(isTimesNewRoman(widget->font(), pointSize));
}

void TestFormTab4::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // Qt's value for an unlimited maximum, used below for the open side of a size.
    const int open = QWIDGETSIZE_MAX;
    // The controls' minimum widths are larger than their maximum widths:
    // both bounds are kept as given.
    QTest::newRow("basic combo") << "m_ParacylinderTypeC" << QSize(300, 0) << QSize(280, open);
    QTest::newRow("voltage") << "jetDrvVot" << QSize(300, 0) << QSize(280, open);
    QTest::newRow("pre-charge") << "jetTime" << QSize(300, 0) << QSize(280, open);
    QTest::newRow("crank combo") << "m_ParaspeedSignalTypeC" << QSize(300, 0) << QSize(250, open);
    QTest::newRow("teeth") << "m_ParaquzhouTypeCnt" << QSize(300, 0) << QSize(250, open);
    QTest::newRow("cylinder order") << "m_Cyl_Sequence" << QSize(100, 0) << QSize(175, open);
    QTest::newRow("recalculate") << "CylinderRecacu_btn" << QSize(120, 0) << QSize(100, open);
    QTest::newRow("repair") << "ECUstate_btn" << QSize(120, 25) << QSize(100, open);
    QTest::newRow("start-stop") << "m_ParastartStopFlagChkBox" << QSize(208, 0) << QSize(205, 200);
    // Equal bounds fix the width at 60 pixels, unlike the wider controls above, whose bounds
    // cross.
    QTest::newRow("emulation width") << "CrankTime" << QSize(60, 0) << QSize(60, open);
    QTest::newRow("emulation minus") << "CrankRateM" << QSize(60, 0) << QSize(60, open);
    QTest::newRow("heading") << "label_8" << QSize(0, 0) << QSize(open, 30);
    // Here the heights cross: the minimum of 28 is above the maximum of 25.
    QTest::newRow("voltage caption") << "jetIdenVot_label" << QSize(0, 28) << QSize(open, 25);
    QTest::newRow("petrol caption") << "label_74" << QSize(0, 0) << QSize(open, 25);
    QTest::newRow("plain caption") << "label_2" << QSize(0, 0) << QSize(open, open);
    QTest::newRow("emulation caption") << "CrankTimeLab_6" << QSize(0, 28) << QSize(250, 25);
}

void TestFormTab4::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    QWidget *widget = named<QWidget>(m_plain->ui.tab_4, name);
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestFormTab4::spinBoxes_data()
{
    // The integer boxes are described in double as well, so that both kinds of spin box fit one
    // table.
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");   // 0 for the integer spin boxes
    QTest::addColumn<double>("value");

    QTest::newRow("jetIdenVot") << "jetIdenVot" << 1.0 << 11.0 << 0.1 << 1 << 5.0;
    QTest::newRow("jetDrvVot") << "jetDrvVot" << 0.0 << 10.0 << 0.1 << 1 << 5.0;
    QTest::newRow("jetAngle") << "jetAngle" << 0.0 << 720.0 << 0.1 << 1 << 5.0;
    QTest::newRow("jetTime") << "jetTime" << 0.0 << 3000.0 << 1.0 << 0 << 0.0;
    // A spin box cannot hold a value below its minimum, so the start value here is 10 and not 0 as
    // for jetTime. CrankTime and CrankRate likewise start at their minimum.
    QTest::newRow("jetTime_4") << "jetTime_4" << 10.0 << 3000.0 << 1.0 << 0 << 10.0;
    QTest::newRow("CrankTime") << "CrankTime" << 10.0 << 100.0 << 1.0 << 0 << 10.0;
    QTest::newRow("CrankRate") << "CrankRate" << 1.0 << 100.0 << 1.0 << 0 << 1.0;
    QTest::newRow("CrankRateP") << "CrankRateP" << 0.0 << 100.0 << 1.0 << 0 << 0.0;
    QTest::newRow("CrankRateM") << "CrankRateM" << 0.0 << 100.0 << 1.0 << 0 << 0.0;
}

void TestFormTab4::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, value);

    // QAbstractSpinBox is the common base of both kinds, but it has no range or value of its own;
    // SpinBoxSettings::of collects them.
    auto *box = named<QAbstractSpinBox>(m_plain->ui.tab_4, name);
    QVERIFY(box);
    QCOMPARE(SpinBoxSettings::of(box), (SpinBoxSettings{minimum, maximum, step, decimals, value}));
    QVERIFY(box->isEnabled());
    QVERIFY(!box->isReadOnly());
    // Prefix and suffix are declared separately in QSpinBox and QDoubleSpinBox and not in their
    // base, so they are read by property name.
    QCOMPARE(box->property("prefix").toString(), QString());
    QCOMPARE(box->property("suffix").toString(), QString());
}

void TestFormTab4::spinBoxesClamp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("shown");

    // Values outside the range move to the nearer bound: with the range 1.0 to 11.0, 0.5 becomes
    // 1.0 and 11.5 becomes 11.0, while 7.3 stays.
    QTest::newRow("detection below") << "jetIdenVot" << 0.5 << 1.0;
    QTest::newRow("detection above") << "jetIdenVot" << 11.5 << 11.0;
    QTest::newRow("detection inside") << "jetIdenVot" << 7.3 << 7.3;
    // The upper bound itself is allowed; one step more, 720.1, falls back to it.
    QTest::newRow("angle top") << "jetAngle" << 720.0 << 720.0;
    QTest::newRow("angle above") << "jetAngle" << 720.1 << 720.0;
    QTest::newRow("angle tenth") << "jetAngle" << 359.9 << 359.9;
    // Inside the range, but the box keeps one decimal, so 0.04 is rounded to 0.0.
    QTest::newRow("angle rounds") << "jetAngle" << 0.04 << 0.0;
    QTest::newRow("pulse below") << "jetTime_4" << 5.0 << 10.0;
    QTest::newRow("emulation above") << "CrankTime" << 150.0 << 100.0;
}

void TestFormTab4::spinBoxesClamp()
{
    QFETCH(QString, name);
    QFETCH(double, set);
    QFETCH(double, shown);

    // Setting a value would disturb the start values that spinBoxes() reads from the shared form.
    FormHost host;
    auto *box = named<QAbstractSpinBox>(host.ui.tab_4, name);
    QVERIFY(box);
    // The helper returns what the box holds after the value was set, in double for either kind.
    QCOMPARE(setSpinBoxValue(box, set), shown);
}

void TestFormTab4::typingWaitsForReturn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("confirmed");

    // The confirmed value must differ from the start value in each row, here 1500 against 0,
    // because an unchanged value would not be reported on Return.
    QTest::newRow("pre-charge") << "jetTime" << "1500" << 1500.0;
    QTest::newRow("emulation step") << "CrankRate" << "55" << 55.0;
    // The typed text has a decimal point, so the test relies on a locale that uses one.
    QTest::newRow("angle") << "jetAngle" << "123.4" << 123.4;
    // The second digit would leave the range, so the box refuses it.
    QTest::newRow("detection refuses 12") << "jetIdenVot" << "12" << 1.0;
}

void TestFormTab4::typingWaitsForReturn()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, confirmed);

    FormHost host;
    auto *box = named<QAbstractSpinBox>(host.ui.tab_4, name);
    QVERIFY(box);
    // Keyboard input needs a visible box, and tab_4 is not the page the form starts on, so typing
    // begins only once this has succeeded.
    QVERIFY(host.showWith(box));
    const SpinBoxEntry entry = typeIntoSpinBox(box, typed);
    // An empty list of reports says something only if the box was really being watched.
    QVERIFY(entry.watched);
    // With keyboard tracking on, typing 1500 would report 1, 15, 150 and 1500. The empty list
    // shows that intermediate values are held back.
    QCOMPARE(entry.reportedWhileTyping.size(), 0);
    // Return reports the finished value once. For the entry 12 in jetIdenVot, the 1 is accepted
    // and the 2 refused, so the start value 5.0 changes to 1.0.
    QCOMPARE(entry.reportedOnReturn.size(), 1);
    QCOMPARE(entry.reportedOnReturn.first(), confirmed);
    QCOMPARE(entry.valueAfterReturn, confirmed);
}

void TestFormTab4::comboBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QComboBox::InsertPolicy>("insertPolicy");
    // By key: the form's usual policy is deprecated in Qt's headers.
    QTest::addColumn<QByteArray>("sizeAdjustPolicy");

    const auto noInsert = QComboBox::NoInsert;
    const QByteArray minimumLength("AdjustToMinimumContentsLength");
    // The item index is not the cylinder number: indices 0 to 5 stand for 1 to 6 cylinders, and
    // index 6 stands for 8, as there is no entry for 7.
    QTest::newRow("cylinders") << "m_ParacylinderTypeC"
        << QStringList{"1缸", "2缸", "3缸", "4缸", "5缸", "6缸", "8缸"} << noInsert << minimumLength;
    // The form leaves this list empty, as it does for the speed source and the advance type.
    QTest::newRow("engine type") << "m_ParaengineTypeC" << QStringList() << noInsert << minimumLength;
    QTest::newRow("fuel type") << "m_ParafuleTypeC"
        << QStringList{"天然气", "液化气"} << noInsert << minimumLength;
    // The one combo box that sizes itself to its contents; the others use the minimum contents
    // length.
    QTest::newRow("speed source") << "m_ParainjSpeedNumC" << QStringList() << noInsert
        << QByteArray("AdjustToContents");
    QTest::newRow("speed signal") << "m_ParaspeedSignalTypeC1"
        << QStringList{"弱信号", "强信号"} << noInsert << minimumLength;
    QTest::newRow("petrol injection") << "m_ParaInj_Fuel_Sequential_C"
        << QStringList{"顺序喷射", "顺序喷射MJ", "分组喷射"} << noInsert << minimumLength;
    QTest::newRow("gas injection") << "m_ParafuelInjectType"
        << QStringList{"顺序喷射", "提前0.5缸", "提前1缸", "提前1.5缸", "提前2缸"}
        << noInsert << minimumLength;
    QTest::newRow("injector emulation") << "m_InjSimType"
        << QStringList{"标准", "仿真类型1", "仿真类型2", "仿真类型3", "仿真类型4"}
        << noInsert << minimumLength;
    QTest::newRow("crank signal") << "m_ParaspeedSignalTypeC"
        << QStringList{"磁电双线", "霍尔信号1", "霍尔信号2", "磁电单线"} << noInsert << minimumLength;
    // The two advance combos use InsertAtBottom, which is Qt's default; the others are set to
    // NoInsert. The policy matters only for editable boxes, and none of these is editable.
    QTest::newRow("advance intervention") << "m_ParacrankshaftOutput"
        << QStringList{"不使用", "转气介入", "启动介入"} << QComboBox::InsertAtBottom << minimumLength;
    QTest::newRow("advance type") << "m_ParacrankshaftOutputSig" << QStringList()
        << QComboBox::InsertAtBottom << minimumLength;
}

void TestFormTab4::comboBoxes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(QComboBox::InsertPolicy, insertPolicy);
    QFETCH(QByteArray, sizeAdjustPolicy);

    auto *combo = named<QComboBox>(m_plain->ui.tab_4, name);
    QVERIFY(combo);
    QCOMPARE(itemTexts(combo), items);
    // An empty list leaves the box without a current item.
    QCOMPARE(combo->currentIndex(), items.isEmpty() ? -1 : 0);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->insertPolicy(), insertPolicy);
    const QMetaEnum policies = QMetaEnum::fromType<QComboBox::SizeAdjustPolicy>();
    // valueToKey turns the enum value into its name, so the comparison does not have to mention
    // the deprecated enumerator.
    QCOMPARE(QByteArray(policies.valueToKey(combo->sizeAdjustPolicy())), sizeAdjustPolicy);

    auto *marked = named<QComboBox>(m_marked->ui.tab_4, name);
    // Equal counts are required before the loop, because items.at(i) must stay within the list.
    QCOMPARE(marked->count(), items.size());
    for (int i = 0; i < marked->count(); ++i) {
        // Each item is looked up by itself, so one text left out of the translation is found by
        // its index.
        QVERIFY(MarkingTranslator::isMarked(marked->itemText(i)));
        QCOMPARE(MarkingTranslator::unmarked(marked->itemText(i)), items.at(i));
    }
}

void TestFormTab4::lineEdits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("cylinder order") << "m_Cyl_Sequence";
    QTest::newRow("ECU state") << "m_ECUstate";
    QTest::newRow("physical teeth") << "m_ParaquzhouTypePhyCnt";
    QTest::newRow("total teeth") << "m_ParaquzhouTypeCnt";
}

void TestFormTab4::lineEdits()
{
    QFETCH(QString, name);

    auto *edit = named<QLineEdit>(m_plain->ui.tab_4, name);
    QVERIFY(edit);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(edit->isEnabled());
    QVERIFY(!edit->isReadOnly());
    // The edits may grow in width but keep the height of one line.
    QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(edit->styleSheet(), FormStyle::ControlFont);

    // Their style sheet is the one that goes through the text pass.
    auto *marked = named<QLineEdit>(m_marked->ui.tab_4, name);
    // The plain form shows ControlFont itself and the marked form shows it with a mark, so
    // translations of this form also have to carry a usable style sheet for these edits.
    QVERIFY(MarkingTranslator::isMarked(marked->styleSheet()));
    QCOMPARE(MarkingTranslator::unmarked(marked->styleSheet()), FormStyle::ControlFont);
    QVERIFY(marked->text().isEmpty());
}

void TestFormTab4::startStopCheckBox()
{
    QCheckBox *box = m_marked->ui.m_ParastartStopFlagChkBox;
    QVERIFY(!box->isChecked());
    // Empty even in the marked form: the visible caption is the separate label_57 in the same row.
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestFormTab4::speedSourceMenu()
{
    QComboBox *combo = m_plain->ui.m_ParainjSpeedNumC;
    // With this policy Qt shows no menu itself but emits customContextMenuRequested, so a menu
    // appears only if something is connected to that signal.
    QCOMPARE(combo->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(combo->minimumContentsLength(), 0);
}

void TestFormTab4::injectorEmulationShowsStandard()
{
    // The text pass chooses the current text after filling the list.
    QCOMPARE(m_plain->ui.m_InjSimType->currentText(), QString::fromUtf8("标准"));
    // The standard entry is the first in the list, so text and index must agree in the marked form
    // too, where the item texts carry marks.
    QCOMPARE(m_marked->ui.m_InjSimType->currentIndex(), 0);
    QCOMPARE(MarkingTranslator::unmarked(m_marked->ui.m_InjSimType->currentText()),
             QString::fromUtf8("标准"));
}

QTEST_MAIN(TestFormTab4)
#include "tst_formtab4.moc"
