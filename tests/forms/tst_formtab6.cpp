// The sensors and actuators page of the main window form, built offscreen.

#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formprobe.h"
#include "formstyles.h"
#include "markingtranslator.h"
#include "spinboxsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Checks the third page of the main window's tab widget against fixed tables of names, texts,
// ranges, sizes and styles. Two forms are built once in initTestCase and shared: one shows the
// source texts, the other carries marks on translated texts, so that a test can tell whether a
// text or style sheet goes through translation. The tests treat both as read-only, and the one
// that types into a box builds a form of its own. Most tests take rows from the function of the
// same name ending in _data and look the widget up by object name before comparing its properties.
// The census guards the totals, so adding a widget to the page means changing its counts as well
// as the matching table.
const QStringList Temperatures{"2K", "4.7K", "10K", "仿真信号"};

// Keeps the order of the list it is given, which lets injectorGroupFollowsItsCreationOrder compare
// order as well as membership. Children that are neither widgets nor layouts are dropped, so a
// helper object owned by a widget does not disturb the comparison. Spacers cannot turn up here,
// because a QSpacerItem is not a QObject.
QStringList namesOf(const QObjectList &objects)
{
    QStringList names;
    for (const QObject *object : objects) {
        if (object->isWidgetType() || qobject_cast<const QLayout *>(object))
            names << object->objectName();
    }
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase first and
// cleanupTestCase last. A slot ending in _data is not run as a test: it fills the table for the
// slot whose name it extends, which then runs once per row. Both names must stay in step, and the
// column names and types must match the QFETCH lines.
class TestFormTab6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void census();
    void isThirdParameterPage();
    void groupsSitInOneColumn_data();
    void groupsSitInOneColumn();
    void groupsHoldTheirFields_data();
    void groupsHoldTheirFields();
    void sensorRowsAreLabelSpacerControl_data();
    void sensorRowsAreLabelSpacerControl();
    void injectorColumns_data();
    void injectorColumns();
    void injectorGroupFollowsItsCreationOrder();
    void comboBoxes_data();
    void comboBoxes();
    void spinBoxes_data();
    void spinBoxes();
    void doubleSpinBoxes_data();
    void doubleSpinBoxes();
    void typingWaitsForTheEndOfTheEntry_data();
    void typingWaitsForTheEndOfTheEntry();
    void emulationSlider();
    void sourceTexts_data();
    void sourceTexts();
    void buttonsWithoutCaption_data();
    void buttonsWithoutCaption();
    void fontsAndStyleSheets_data();
    void fontsAndStyleSheets();
    void sizes_data();
    void sizes();
    void sizePolicies_data();
    void sizePolicies();
    void lightBluePanels_data();
    void lightBluePanels();
    void sensorGroupFrame();
    void nothingHiddenOrDisabled();

private:
    std::unique_ptr<FormHost> m_host;    // built without a translation
    std::unique_ptr<FormHost> m_marked;  // built with every text marked
};

// Runs before the other tests, which use both forms without checking that they exist.
void TestFormTab6::initTestCase()
{
    // Typed numbers use the decimal point whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    // The default locale must already be set at this point, because a top-level widget takes its
    // locale when it is created and its children inherit it.
    m_host = std::make_unique<FormHost>();
    m_marked = FormHost::buildMarked();
}

// Destroys the forms while the application object still exists, instead of leaving it to the
// destructor of the test object. Resetting an empty pointer does nothing, so this also works if a
// form was not built.
void TestFormTab6::cleanupTestCase()
{
    m_marked.reset();
    m_host.reset();
}

// Counts the whole page on the marked form, since only there can translated texts and sheets be
// told from fixed ones. The property tests look at chosen widgets; this one notices a widget,
// spacer or text that was added or lost anywhere on the page.
void TestFormTab6::census()
{
    const FormCensus census = FormCensus::of(m_marked->ui.tab_6);

    // QHBoxLayout: 15 sensor rows, 2 in the gauge group, 18 in the injector
    // grid, 1 each in the rail-pressure, coefficient and pulse-width groups,
    // 2 in the emulation group. QLabel: 16 + 6 + 11 + 2 + 2 + 2 + 2 by group.
    const QMap<QString, int> perClass{
        {"QCheckBox", 2},     {"QComboBox", 13},  {"QDoubleSpinBox", 11},
        {"QFrame", 3},        {"QGridLayout", 9}, {"QGroupBox", 7},
        {"QHBoxLayout", 40},  {"QLabel", 41},     {"QPushButton", 1},
        {"QSlider", 1},       {"QSpinBox", 9},    {"QToolButton", 10},
        {"QVBoxLayout", 7},
    };
    // The totals agree with the tables further down: 13 combo boxes are the 13 rows of
    // comboBoxes_data, 9 spin boxes are 1 + 8 rows, 11 double spin boxes are 1 + 4 + 2 + 2 + 2,
    // and 10 tool buttons are 8 bank buttons and 2 arrows.
    QCOMPARE(census.perClass, perClass);
    // This is the sum of the class counts above, so a change to one of them changes this number
    // too.
    QCOMPARE(census.named(), 154);
    // The tests find widgets by object name, so a name used twice would make such a lookup
    // ambiguous. The message lists the names concerned.
    QVERIFY2(census.duplicates.isEmpty(), qPrintable(census.duplicates.join(", ")));

    // 2 in the page frame, 15 in the sensor rows, 5 in the gauge group,
    // 16 in the injector grid, 1 + 1 in the rail and coefficient rows,
    // 2 in the pulse-width group.
    QCOMPARE(census.spacers, 42);

    // The translated sheets: the minimum gas-pulse row (2), the gauge's
    // OK button, the 10 labels and 8 spin boxes of the injector grid, the
    // two check boxes and the two coefficient labels.
    QCOMPARE(census.translatedStyleSheets, 25);
    // 41 label texts, 3 button texts, 72 combo items, 1 tool tip, 25 sheets.
    QCOMPARE(census.translatedTexts, 142);

    // Control font: sensor group 29 (heading, 14 labels, 14 controls),
    // gauge group 10, injector heading 1, rail pressure 4, emulation
    // labels 2, coefficient boxes 2, pulse-width group 4.
    const QMap<QString, int> styleSheets{
        {FormStyle::ControlFont, 52},
        {FormStyle::PageFont, 1},
        {FormStyle::GroupPanel, 6},
        {FormStyle::GroupPanelDoubleSpace, 1},
        {FormStyle::Separator, 2},
    };
    // Only untranslated sheets are in this map; the 25 translated ones are counted above. That is
    // why the sensor group gives 14 labels and 14 controls for its 15 rows: the minimum gas-pulse
    // row has translated sheets.
    QCOMPARE(census.styleSheets, styleSheets);
}

// Checks the nesting from the outside in: the page holds a frame with a stretching spacer below
// it, and the frame holds the grid in which the groups sit.
void TestFormTab6::isThirdParameterPage()
{
    const Ui::MainGUI &ui = m_host->ui;
    // Tab indexes start at 0, so index 2 is the third page.
    QCOMPARE(ui.tabWidget->indexOf(ui.tab_6), 2);
    QCOMPARE(ui.tab_6->layout(), ui.gridLayout_72);
    // QGridLayout::spacing() gives a single number only when the horizontal and vertical spacing
    // are equal and -1 otherwise, so this one comparison covers both directions.
    QCOMPARE(ui.gridLayout_72->spacing(), 6);
    QCOMPARE(ui.gridLayout_72->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(ui.gridLayout_72->itemAtPosition(0, 0)->widget(), ui.frame_4);
    // spacerItem() gives null when the cell holds a widget or a layout, so the pointer is verified
    // before its direction is read.
    QSpacerItem *below = ui.gridLayout_72->itemAtPosition(1, 0)->spacerItem();
    QVERIFY(below);
    QVERIFY(below->expandingDirections() & Qt::Vertical);
    QCOMPARE(ui.frame_4->layout(), ui.gridLayout_51);
    QCOMPARE(ui.gridLayout_51->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(ui.frame_4->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.frame_4->frameShadow(), QFrame::Raised);
}

// The row is the position from top to bottom in the frame's grid. The sensor and injector groups
// span two columns, the other five only the first.
void TestFormTab6::groupsSitInOneColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("columnSpan");

    QTest::newRow("sensors") << "m_SensorSetGroupBox" << 0 << 2;
    QTest::newRow("gauge") << "m_GasInfo_W" << 1 << 1;
    QTest::newRow("injectors") << "groupBox_9" << 2 << 2;
    QTest::newRow("rail pressure") << "m_GasInfo_W_3" << 3 << 1;
    QTest::newRow("oxygen emulation") << "m_O2emul_Group" << 4 << 1;
    QTest::newRow("coefficients") << "m_GasInfo_W_4" << 5 << 1;
    QTest::newRow("pulse width") << "m_GasInfo_W_2" << 6 << 1;
}

void TestFormTab6::groupsSitInOneColumn()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, columnSpan);

    QGridLayout *grid = m_host->ui.gridLayout_51;
    auto *group = named<QGroupBox>(m_host.get(), name);
    QVERIFY(group);
    QCOMPARE(group->parentWidget(), m_host->ui.frame_4);
    // GridPlace holds row, column, row span and column span in that order. The extra parentheses
    // are needed because the preprocessor would otherwise take the commas inside the braces as
    // separators between macro arguments.
    QCOMPARE(placeOf(grid, group), (GridPlace{row, 0, 1, columnSpan}));
    // No group of the page shows a title.
    QVERIFY(group->title().isEmpty());
}

// A row names one group and fields that must be its direct children. The lists are a selection,
// not the full contents of a group; only the rail-pressure row includes the labels.
void TestFormTab6::groupsHoldTheirFields_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("gauge") << "m_GasInfo_W"
        << QStringList{"m_ParagasPresMeterLev1C", "m_ParagasPresMeterLev2C",
                       "m_ParagasPresMeterLev3C", "m_ParagasPresMeterLev4C",
                       "m_gasbtnAccept", "m_ParaaDInputPresMeteru16"};
    QTest::newRow("pulse width") << "m_GasInfo_W_2"
        << QStringList{"m_Inj_Plus_Wide_Max_C", "m_Inj_Plus_Wide_Min_C"};
    QTest::newRow("rail pressure") << "m_GasInfo_W_3"
        << QStringList{"label_161", "m_Inj_Rail_Press_Min", "label_164", "m_Inj_Rail_Press_Max"};
    QTest::newRow("coefficients") << "m_GasInfo_W_4"
        << QStringList{"m_Coefficient_A_C", "m_Coefficient_B_C"};
    QTest::newRow("oxygen emulation") << "m_O2emul_Group"
        << QStringList{"m_O2Sensor_Discon", "m_O2emul_Enable", "m_O2emul_ValuetoS",
                       "m_O2emul_Value", "m_O2emul_ValuetoB"};
}

void TestFormTab6::groupsHoldTheirFields()
{
    QFETCH(QString, group);
    QFETCH(QStringList, fields);

    // The window hides a whole group to hide its fields.
    for (const QString &field : fields) {
        // A row covers several fields, so the failure message has to name the one that was not
        // found; the row's own name would only give the group.
        auto *widget = named<QWidget>(m_host.get(), field);
        QVERIFY2(widget, qPrintable(field));
        // A layout does not become the parent of the widgets in it. A field inside nested layouts
        // therefore still has the group box as its parent widget, and hiding that box hides the
        // field.
        QCOMPARE(widget->parentWidget()->objectName(), group);
    }
}

// Lists the 15 rows of the sensor grid from top to bottom. Grid row numbers are counted from the
// position in the table, so a new entry must go where its row stands in the form.
void TestFormTab6::sensorRowsAreLabelSpacerControl_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("spacing");

    const struct {
        const char *layout, *label, *control;
    } rows[] = {
        {"horizontalLayout_140", "label_144", "m_ParaoSenserTypeC"},
        {"horizontalLayout_144", "label_148", "m_ParagaspressSenserTypeC"},
        {"horizontalLayout_138", "label_142", "m_ParapressSenType"},
        {"horizontalLayout_147", "label_151", "m_ParagasPressDiffMod"},
        {"horizontalLayout_134", "label_138", "m_ParacoolantTempSenserTypeC"},
        {"horizontalLayout_143", "label_147", "m_ParagasTempSenserTypeC"},
        {"horizontalLayout_133", "label_137", "m_ParagasLeakSensorConnetedC"},
        {"horizontalLayout_135", "label_139", "m_ParaSwitch_Type_C"},
        {"horizontalLayout_52", "label_60", "m_ParagasCylinderValveCon"},
        {"horizontalLayout_39", "label_48", "m_PararailTpyeC"},
        {"horizontalLayout_53", "label_61", "railInjTpyeC"},
        {"horizontalLayout_47", "label_49", "m_Pararail_Hot"},
        {"horizontalLayout_41", "label_29", "m_ParaInj_Gas_Time_Min_C"},
        {"horizontalLayout_148", "label_45", "m_ParaInj_Gas_Time_Max_C"},
        {"horizontalLayout_141", "label_145", "m_ParagasPresMeterTpyeC"},
    };
    // Grid rows 0 and 1 lie above the sensor rows, with the separator in row 1, so the first entry
    // is row 2 and the fifteenth is row 16.
    int row = 2;
    for (const auto &r : rows) {
        // Row 14 is the thirteenth entry, the minimum gas pulse, and the only one with a spacing
        // of 6 instead of 1. The number is tied to the table order: an entry inserted above it
        // moves the exception to another control.
        QTest::newRow(r.control) << row << r.layout << r.label << r.control << (row == 14 ? 6 : 1);
        ++row;
    }
}

void TestFormTab6::sensorRowsAreLabelSpacerControl()
{
    QFETCH(int, row);
    QFETCH(QString, layout);
    QFETCH(QString, label);
    QFETCH(QString, control);
    QFETCH(int, spacing);

    QLayoutItem *cell = m_host->ui.gridLayout_13->itemAtPosition(row, 0);
    // Both parts are needed before the next line: the cell may be empty, or it may hold a widget,
    // for which layout() gives null.
    QVERIFY(cell && cell->layout());
    QCOMPARE(cell->layout()->objectName(), layout);
    QVERIFY(qobject_cast<QHBoxLayout *>(cell->layout()));
    // Compares the contents from left to right, with the word spacer standing for a spacer item.
    // Once this holds, item 1 is known to be the spacer, which the next check relies on.
    QCOMPARE(layoutContents(cell->layout()), (QStringList{label, "spacer", control}));
    QVERIFY(cell->layout()->itemAt(1)->expandingDirections() & Qt::Horizontal);
    QCOMPARE(cell->layout()->spacing(), spacing);
}

// Column 0 of the grid holds the captions, so injector n sits in column n. The layout and label
// names follow no pattern and have to be listed; the names of the spin box and bank button are put
// together from the column number in the test.
void TestFormTab6::injectorColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("correctionLayout");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bankLayout");

    QTest::newRow("I1") << 1 << "horizontalLayout_59" << "label_62" << "horizontalLayout_70";
    QTest::newRow("I2") << 2 << "horizontalLayout_60" << "label_64" << "horizontalLayout_71";
    QTest::newRow("I3") << 3 << "horizontalLayout_61" << "label_71" << "horizontalLayout_72";
    QTest::newRow("I4") << 4 << "horizontalLayout_62" << "label_73" << "horizontalLayout_81";
    QTest::newRow("I5") << 5 << "horizontalLayout_63" << "label_76" << "horizontalLayout_83";
    QTest::newRow("I6") << 6 << "horizontalLayout_65" << "label_80" << "horizontalLayout_84";
    QTest::newRow("I7") << 7 << "horizontalLayout_66" << "label_82" << "horizontalLayout_94";
    QTest::newRow("I8") << 8 << "horizontalLayout_67" << "label_84" << "horizontalLayout_96";
}

void TestFormTab6::injectorColumns()
{
    QFETCH(int, column);
    QFETCH(QString, correctionLayout);
    QFETCH(QString, label);
    QFETCH(QString, bankLayout);

    QGridLayout *grid = m_host->ui.gridLayout_5;
    // For column 3 this leads to the spin box m_INJ3_Correct, the label text I3 and the bank
    // button m_Bank1Sel3.
    const QString n = QString::number(column);
    // Grid row 2 holds the corrections and row 3 the bank buttons, each cell being a small layout
    // that ends in a spacer.
    QLayout *correction = grid->itemAtPosition(2, column)->layout();
    QVERIFY(correction);
    QCOMPARE(correction->objectName(), correctionLayout);
    QCOMPARE(layoutContents(correction), (QStringList{label, "m_INJ" + n + "_Correct", "spacer"}));
    QCOMPARE(named<QLabel>(m_host.get(), label)->text(), "I" + n);

    QLayout *bank = grid->itemAtPosition(3, column)->layout();
    QVERIFY(bank);
    QCOMPARE(bank->objectName(), bankLayout);
    QCOMPARE(layoutContents(bank), (QStringList{"m_Bank1Sel" + n, "spacer"}));
}

// Checks the order of the child objects, which differs from the order on screen. Raising or
// lowering a widget moves it within its parent's list, and the default tab order follows creation,
// so a rearranged form can differ here even when each cell of the grid looks the same.
void TestFormTab6::injectorGroupFollowsItsCreationOrder()
{
    const Ui::MainGUI &ui = m_host->ui;
    // The layouts in the order they are made, each holding its contents.
    const QStringList layouts{
        "horizontalLayout_63", "horizontalLayout_65", "horizontalLayout_83", "horizontalLayout_70",
        "horizontalLayout_81", "horizontalLayout_71", "horizontalLayout_59", "horizontalLayout_61",
        "horizontalLayout_116", "horizontalLayout_72", "horizontalLayout_66", "horizontalLayout_62",
        "horizontalLayout_68", "horizontalLayout_67", "horizontalLayout_94", "horizontalLayout_60",
        "horizontalLayout_84", "horizontalLayout_96"};
    // A nested layout is a child of the layout it was added to, while the widgets are children of
    // the group box. This list therefore holds only the 18 layouts: 8 for corrections, 8 for bank
    // buttons and 2 for captions.
    QCOMPARE(namesOf(ui.gridLayout_5->children()), layouts);

    // The separator comes between I3 and the correction caption, the heading last.
    QStringList widgets;
    // Rebuilds the expected widget order by unfolding the layouts one after another. The first is
    // the fifth injector's correction, so the list starts with label_76 and m_INJ5_Correct,
    // followed by label_80 and m_INJ6_Correct and then m_Bank1Sel5. The two widgets that sit
    // directly in the grid, the separator and the heading, have to be put in by hand.
    for (const QString &name : layouts) {
        if (name == QLatin1String("horizontalLayout_116"))
            widgets << "line_21";
        for (const QString &item : layoutContents(named<QLayout>(ui.gridLayout_5, name))) {
            if (item != QLatin1String("spacer"))
                widgets << item;
        }
    }
    widgets << "label_43";
    // The grid comes first in the group's children, ahead of the widgets that were added to the
    // group after it.
    QCOMPARE(namesOf(ui.groupBox_9->children()), QStringList{"gridLayout_5"} + widgets);

    QCOMPARE(ui.gridLayout_5->itemAtPosition(0, 0)->widget(), ui.label_43);
    QCOMPARE(ui.gridLayout_5->itemAtPosition(1, 0)->widget(), ui.line_21);
    // The separator runs across the caption column and the eight injector columns, 1 + 8 = 9.
    QCOMPARE(placeOf(ui.gridLayout_5, ui.line_21).columnSpan, 9);
    QCOMPARE(ui.gridLayout_5->itemAtPosition(2, 0)->layout(), ui.horizontalLayout_116);
    QCOMPARE(ui.gridLayout_5->itemAtPosition(3, 0)->layout(), ui.horizontalLayout_68);
    QCOMPARE(ui.gridLayout_5->contentsMargins().top(), 0);
}

// One row for each of the page's 13 combo boxes. Text, order and blanks must all match, including
// the two blanks in some of the pressure items.
void TestFormTab6::comboBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("emulation type") << "m_ParaoSenserTypeC"
        << QStringList{"不连接", "0-1V氧传感器", "0-5V氧传感器", "5-0V氧传感器"};
    QTest::newRow("pressure type") << "m_ParagaspressSenserTypeC"
        << QStringList{"绝对压力", "相对压力"};
    QTest::newRow("pressure sensor") << "m_ParapressSenType"
        << QStringList{"4  bar", "4.5bar", "6  bar", "不使用"};
    QTest::newRow("manifold sensor") << "m_ParagasPressDiffMod"
        << QStringList{"1.0 bar", "1.5 bar", "2.0 bar", "2.5 bar", "3.0 bar", "4.0 bar",
                       "仿真信号", "y=Ax+B"};
    // Coolant and gas temperature share one list, so a change to it applies to both rows.
    QTest::newRow("coolant sensor") << "m_ParacoolantTempSenserTypeC" << Temperatures;
    QTest::newRow("gas temperature sensor") << "m_ParagasTempSenserTypeC" << Temperatures;
    QTest::newRow("leak probe") << "m_ParagasLeakSensorConnetedC"
        << QStringList{"不连接", "前置探头", "后直探头", "前置+后置"};
    QTest::newRow("switch") << "m_ParaSwitch_Type_C" << QStringList{"类型1", "类型2"};
    QTest::newRow("valve early") << "m_ParagasCylinderValveCon" << QStringList{"否", "是"};
    QTest::newRow("injector type") << "m_PararailTpyeC"
        << QStringList{"1 Ohm", "2 Ohm", "3 Ohm", "I-PLUS", "Matrix", "Matrix HD",
                       "Matrix XS15", "Matrix XS20", "Matrix HD 544 2ohm", "Matrix HS",
                       "Valtek", "Valtek 30 3ohm", "Valtek 30 2ohm", "Valtek 34",
                       "IG1 3ohm", "IG1 2ohm", "IG3 2ohm", "IG3 2.8ohm", "IG5 3ohm",
                       "IG5 2ohm", "Keihin", "HANA 1.9ohm", "HANA 1.3ohm", "OMVL Fast",
                       "Dymco 1.7"};
    QTest::newRow("injector drive") << "railInjTpyeC" << QStringList{"极速", "高速", "普通"};
    QTest::newRow("injector heating") << "m_Pararail_Hot"
        << QStringList{"禁止", "气温小于-20°C", "气温小于-10°C", "气温小于0°C",
                       "气温小于10°C", "气温小于20°C"};
    QTest::newRow("gauge sensor") << "m_ParagasPresMeterTpyeC"
        << QStringList{"默认(5V)", "90欧姆", "非标准", "非标准反向"};
}

void TestFormTab6::comboBoxes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    auto *combo = named<QComboBox>(m_host.get(), name);
    QVERIFY(combo);
    QCOMPARE(combo->parentWidget(), m_host->ui.m_SensorSetGroupBox);
    QCOMPARE(itemTexts(combo), items);
    // A combo box selects its first item when it is filled from empty, so index 0 means that the
    // form chooses no other entry.
    QCOMPARE(combo->currentIndex(), 0);
}

void TestFormTab6::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    // A spin box keeps its value within its range, so with a minimum of 30 it cannot start at 0
    // like the correction boxes.
    QTest::newRow("maximum gas pulse") << "m_ParaInj_Gas_Time_Max_C" << 30 << 60 << 30;
    for (int n = 1; n <= 8; ++n) {
        // Gives m_INJ1_Correct to m_INJ8_Correct. Qt Test copies the row name, so the byte array
        // may go out of scope at the end of each pass.
        const QByteArray name = "m_INJ" + QByteArray::number(n) + "_Correct";
        QTest::newRow(name) << QString::fromLatin1(name) << -100 << 100 << 0;
    }
}

void TestFormTab6::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    auto *box = named<QSpinBox>(m_host.get(), name);
    QVERIFY(box);
    // The fields are minimum, maximum, step, decimals and value. Both kinds of spin box are
    // compared through this one type, which is why the integers are converted to double and the
    // decimals are 0 here.
    QCOMPARE(SpinBoxSettings::of(box), (SpinBoxSettings{double(minimum), double(maximum), 1, 0, double(value)}));
    QCOMPARE(box->displayIntegerBase(), 10);
}

// The start value has no column because the test derives it from the minimum. The steps fit the
// decimals: 0.1 with one decimal and 0.01 with two, so a single step is always visible in the box.
void TestFormTab6::doubleSpinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");

    QTest::newRow("minimum gas pulse") << "m_ParaInj_Gas_Time_Min_C" << 1 << 0.0 << 4.0 << 0.1;
    for (int n = 1; n <= 4; ++n) {
        const QByteArray name = "m_ParagasPresMeterLev" + QByteArray::number(n) + "C";
        QTest::newRow(name) << QString::fromLatin1(name) << 1 << 0.0 << 5.0 << 0.1;
    }
    QTest::newRow("rail minimum") << "m_Inj_Rail_Press_Min" << 1 << 0.0 << 5.0 << 0.1;
    QTest::newRow("rail maximum") << "m_Inj_Rail_Press_Max" << 1 << 0.0 << 5.0 << 0.1;
    QTest::newRow("coefficient A") << "m_Coefficient_A_C" << 2 << 0.0 << 10.0 << 0.01;
    QTest::newRow("coefficient B") << "m_Coefficient_B_C" << 2 << -1.0 << 1.0 << 0.01;
    // No range of their own: the default 99.99 rounds up at one decimal.
    QTest::newRow("pulse maximum") << "m_Inj_Plus_Wide_Max_C" << 1 << 0.0 << 100.0 << 0.1;
    QTest::newRow("pulse minimum") << "m_Inj_Plus_Wide_Min_C" << 1 << 0.0 << 100.0 << 0.1;
}

void TestFormTab6::doubleSpinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);

    auto *box = named<QDoubleSpinBox>(m_host.get(), name);
    QVERIFY(box);
    // The expected start value is 0 unless the minimum is higher. For coefficient B, whose minimum
    // is -1.0, qMax gives 0.0, and the rows with a minimum of 0.0 give the same.
    QCOMPARE(SpinBoxSettings::of(box), (SpinBoxSettings{minimum, maximum, step, decimals, qMax(minimum, 0.0)}));
}

// Two integer boxes and two double boxes. A typed value must lie within the range, differ from the
// start value, as no change would be reported otherwise, and be written just as the box shows it,
// because the test compares the text too.
void TestFormTab6::typingWaitsForTheEndOfTheEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("entered");

    QTest::newRow("injector correction") << "m_INJ3_Correct" << "-42" << -42.0;
    QTest::newRow("maximum gas pulse") << "m_ParaInj_Gas_Time_Max_C" << "45" << 45.0;
    QTest::newRow("coefficient B") << "m_Coefficient_B_C" << "-0.55" << -0.55;
    QTest::newRow("gauge level") << "m_ParagasPresMeterLev3C" << "3.5" << 3.5;
}

// Checks that a box takes over a number only when Return ends the entry. With keyboard tracking
// on, typing 45 into the maximum gas pulse would already report 45 before Return; here nothing may
// be reported and the old value must stay until then.
void TestFormTab6::typingWaitsForTheEndOfTheEntry()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, entered);

    // A form of its own, because typing changes the value and the shared form must keep its start
    // values for the other tests.
    FormHost host;
    auto *box = named<QAbstractSpinBox>(&host, name);
    QVERIFY(box);
    // QAbstractSpinBox has no value() function, so the value is read as a property, which works
    // for both integer and double boxes.
    const double before = box->property("value").toDouble();
    QVERIFY(host.showWith(box));
    const SpinBoxEntry entry = typeIntoSpinBox(box, typed);
    QCOMPARE(entry.shownBeforeReturn, typed);
    QCOMPARE(entry.reportedWhileTyping.size(), 0);
    QCOMPARE(entry.valueBeforeReturn, before);

    // Exactly one report is expected: none would mean that the entry was lost, and two that
    // listeners are called twice for one entry.
    QCOMPARE(entry.reportedOnReturn.size(), 1);
    // QCOMPARE allows doubles a tiny relative difference, so a value such as -0.55 does not have
    // to match to the last bit.
    QCOMPARE(entry.reportedOnReturn.first(), entered);
    QCOMPARE(entry.valueAfterReturn, entered);
}

void TestFormTab6::emulationSlider()
{
    const QSlider *slider = m_host->ui.m_O2emul_Value;
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 600);
    QCOMPARE(slider->value(), 100);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    // The tool tip is a fixed text of the form and does not show the slider's value, which is 100
    // at this point. It is the one tool tip in the census.
    QCOMPARE(slider->toolTip(), QStringLiteral("0"));
    // The arrow buttons stand directly beside the slider, between the captions for low and high
    // frequency, with no spacer in the row.
    QCOMPARE(layoutContents(m_host->ui.horizontalLayout_37),
             (QStringList{"label_154", "m_O2emul_ValuetoS", "m_O2emul_Value",
                          "m_O2emul_ValuetoB", "label_155"}));
}

// These are the texts as written in the form, read from the host without a translation. A changed
// character, even a blank or the full-width colon, makes a different key, and an existing
// translation would no longer be found.
void TestFormTab6::sourceTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The blanks are part of the translation keys.
    QTest::newRow("heading with trailing blank") << "label_9" << "传感器执行器设置 ";
    QTest::newRow("rail minimum, leading blank") << "label_161" << " 最小油轨压力(V)";
    QTest::newRow("pulse minimum, leading blank") << "label_160" << " 最小喷射脉宽(ms)";
    QTest::newRow("rail maximum") << "label_164" << "最大油轨压力(V)";
    QTest::newRow("pulse maximum") << "label_163" << "最大喷射脉宽(ms)";
    QTest::newRow("emulation type") << "label_144" << "传感器仿真类型";
    QTest::newRow("minimum gas pulse") << "label_29" << "最小喷气脉宽(ms)";
    QTest::newRow("maximum gas pulse") << "label_45" << "最大喷气脉宽(ms)";
    QTest::newRow("gauge sensor") << "label_145" << "气量显示传感器";
    QTest::newRow("gauge level") << "label_158" << "LEV4";
    QTest::newRow("present level, full-width colon") << "label_153" << "当前气量：";
    QTest::newRow("present reading") << "m_ParaaDInputPresMeteru16" << "---";
    QTest::newRow("gauge OK") << "m_gasbtnAccept" << "确定";
    QTest::newRow("injector heading") << "label_43" << "喷阀设定";
    QTest::newRow("correction caption") << "label_97" << "修正(%)";
    QTest::newRow("bank caption") << "label_95" << "Bank选择";
    QTest::newRow("disconnect sensor") << "m_O2Sensor_Discon" << "断开氧传感器";
    QTest::newRow("enable emulation") << "m_O2emul_Enable" << "氧仿真使能";
    QTest::newRow("low frequency") << "label_154" << "低频";
    QTest::newRow("high frequency") << "label_155" << "高频";
    QTest::newRow("coefficient A") << "label_24" << "系数A";
    QTest::newRow("coefficient B") << "label_28" << "系数B";
}

void TestFormTab6::sourceTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // Labels, push buttons and check boxes have no common base class with a text() function, but
    // each has a text property. A widget without one would give an empty string and fail the
    // comparison.
    QObject *object = named<QWidget>(m_host.get(), name);
    QVERIFY(object);
    QCOMPARE(object->property("text").toString(), text);
}

// A side of 0 is a marker for a button that must have no icon in the form; any other number is the
// expected width and height of the icon area.
void TestFormTab6::buttonsWithoutCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("iconSide");

    // The window gives the bank buttons their pictures at run time.
    for (int n = 1; n <= 8; ++n) {
        const QByteArray name = "m_Bank1Sel" + QByteArray::number(n);
        QTest::newRow(name) << QString::fromLatin1(name) << 0;
    }
    QTest::newRow("slower") << "m_O2emul_ValuetoS" << 50;
    QTest::newRow("faster") << "m_O2emul_ValuetoB" << 50;
}

void TestFormTab6::buttonsWithoutCaption()
{
    QFETCH(QString, name);
    QFETCH(int, iconSide);

    auto *button = named<QToolButton>(m_host.get(), name);
    QVERIFY(button);
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->autoRaise());
    // For the arrows only the icon size is compared, not whether a picture is set. For the bank
    // buttons the icon must be empty, and their icon size is left open.
    if (iconSide)
        QCOMPARE(button->iconSize(), QSize(iconSide, iconSide));
    else
        QVERIFY(button->icon().isNull());
}

// The last column tells whether the sheet itself passes through translation. Two widgets can look
// alike and still differ there: the minimum and maximum gas pulse have the same font and sheet,
// but only the first one's sheet is translated.
void TestFormTab6::fontsAndStyleSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("translatedSheet");

    // The point size is the one the widget ends up with: its own font, its
    // style sheet's font, or the page frame's 10 pt rule, which reaches every
    // widget on the page that sets neither.
    QTest::newRow("page frame") << "frame_4" << 10 << FormStyle::PageFont << false;
    QTest::newRow("sensor group") << "m_SensorSetGroupBox" << 10 << FormStyle::GroupPanelDoubleSpace << false;
    QTest::newRow("sensor heading") << "label_9" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("sensor separator") << "line_10" << 10 << FormStyle::Separator << false;
    QTest::newRow("sensor label") << "label_144" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("sensor combo") << "m_PararailTpyeC" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("minimum gas pulse label") << "label_29" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("minimum gas pulse") << "m_ParaInj_Gas_Time_Min_C" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("maximum gas pulse") << "m_ParaInj_Gas_Time_Max_C" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("gauge group") << "m_GasInfo_W" << 10 << FormStyle::GroupPanel << false;
    QTest::newRow("gauge level") << "m_ParagasPresMeterLev2C" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("gauge OK") << "m_gasbtnAccept" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("injector group") << "groupBox_9" << 10 << FormStyle::GroupPanel << false;
    QTest::newRow("injector heading") << "label_43" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("injector separator") << "line_21" << 10 << FormStyle::Separator << false;
    QTest::newRow("correction caption") << "label_97" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("injector label") << "label_80" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("injector correction") << "m_INJ6_Correct" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("bank button") << "m_Bank1Sel4" << 10 << QString() << false;
    QTest::newRow("rail group") << "m_GasInfo_W_3" << 10 << FormStyle::GroupPanel << false;
    QTest::newRow("rail label") << "label_161" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("emulation check box") << "m_O2Sensor_Discon" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("emulation label") << "label_155" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("emulation slider") << "m_O2emul_Value" << 10 << QString() << false;
    QTest::newRow("coefficient label") << "label_28" << 12 << FormStyle::ControlFont << true;
    QTest::newRow("coefficient") << "m_Coefficient_B_C" << 12 << FormStyle::ControlFont << false;
    QTest::newRow("pulse group") << "m_GasInfo_W_2" << 10 << FormStyle::GroupPanel << false;
    QTest::newRow("pulse label") << "label_160" << 12 << FormStyle::ControlFont << false;
}

void TestFormTab6::fontsAndStyleSheets()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(QString, styleSheet);
    QFETCH(bool, translatedSheet);

    // Uses the marked form, because without marks a translated sheet and a fixed one with the same
    // content could not be told apart.
    auto *widget = named<QWidget>(m_marked.get(), name);
    QVERIFY(widget);
    QVERIFY(isTimesNewRoman(widget->font(), pointSize));
    // The mark is checked first and then taken off, so that the table can name the same sheet
    // constant for translated and fixed sheets.
    QCOMPARE(MarkingTranslator::isMarked(widget->styleSheet()), translatedSheet);
    QCOMPARE(MarkingTranslator::unmarked(widget->styleSheet()), styleSheet);
}

// Mostly one widget stands for a kind that occurs several times, such as one sensor combo box or
// one bank button. A width with equal minimum and maximum is fixed, as with the gauge group at 500
// and the OK button at 100.
void TestFormTab6::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // QWIDGETSIZE_MAX is Qt's default maximum, so it stands for a direction without an upper
    // limit, just as 0 stands for one without a lower limit.
    const int open = QWIDGETSIZE_MAX;
    QTest::newRow("page frame") << "frame_4" << QSize(0, 0) << QSize(open, 935);
    QTest::newRow("sensor group") << "m_SensorSetGroupBox" << QSize(400, 0) << QSize(1920, 1920);
    QTest::newRow("sensor heading") << "label_9" << QSize(0, 0) << QSize(open, 30);
    QTest::newRow("sensor label") << "label_137" << QSize(0, 0) << QSize(open, 28);
    QTest::newRow("sensor combo") << "m_ParagasPressDiffMod" << QSize(370, 0) << QSize(400, open);
    QTest::newRow("minimum gas pulse") << "m_ParaInj_Gas_Time_Min_C" << QSize(370, 0) << QSize(400, open);
    // Its maximum width lies below its minimum width.
    QTest::newRow("maximum gas pulse") << "m_ParaInj_Gas_Time_Max_C" << QSize(370, 0) << QSize(280, open);
    QTest::newRow("gauge group") << "m_GasInfo_W" << QSize(500, 0) << QSize(500, open);
    QTest::newRow("gauge OK") << "m_gasbtnAccept" << QSize(100, 0) << QSize(100, open);
    QTest::newRow("injector group") << "groupBox_9" << QSize(500, 0) << QSize(563, open);
    QTest::newRow("injector heading") << "label_43" << QSize(0, 0) << QSize(open, 30);
    QTest::newRow("correction caption") << "label_97" << QSize(0, 0) << QSize(100, open);
    QTest::newRow("bank caption") << "label_95" << QSize(0, 0) << QSize(300, open);
    QTest::newRow("injector correction") << "m_INJ8_Correct" << QSize(45, 0) << QSize(45, open);
    QTest::newRow("bank button") << "m_Bank1Sel8" << QSize(0, 0) << QSize(open, 30);
    QTest::newRow("rail group") << "m_GasInfo_W_3" << QSize(0, 0) << QSize(500, open);
    QTest::newRow("emulation group") << "m_O2emul_Group" << QSize(0, 0) << QSize(500, open);
    // Fixed at 50 by 50, the same as the icon size expected in buttonsWithoutCaption.
    QTest::newRow("emulation arrow") << "m_O2emul_ValuetoS" << QSize(50, 50) << QSize(50, 50);
    QTest::newRow("emulation slider") << "m_O2emul_Value" << QSize(0, 0) << QSize(open, 35);
    QTest::newRow("coefficient group") << "m_GasInfo_W_4" << QSize(0, 0) << QSize(500, 100);
    QTest::newRow("pulse group") << "m_GasInfo_W_2" << QSize(0, 0) << QSize(500, 100);
}

void TestFormTab6::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    auto *widget = named<QWidget>(m_host.get(), name);
    QVERIFY(widget);
    // These are the limits set on the widget, not its present size, so the form needs to be
    // neither shown nor laid out.
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

// The policies are stored as plain int, the column type declared above and the type the test
// converts to. The maximum gas pulse has a policy of its own while the minimum gas pulse keeps the
// class default, although the two stand in neighbouring rows.
void TestFormTab6::sizePolicies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");

    const int preferred = QSizePolicy::Preferred, fixed = QSizePolicy::Fixed,
              minimum = QSizePolicy::Minimum, expanding = QSizePolicy::Expanding;
    QTest::newRow("sensor combo") << "m_ParaSwitch_Type_C" << preferred << fixed;
    QTest::newRow("maximum gas pulse") << "m_ParaInj_Gas_Time_Max_C" << preferred << fixed;
    QTest::newRow("first gauge level") << "m_ParagasPresMeterLev1C" << fixed << fixed;
    QTest::newRow("rail minimum") << "m_Inj_Rail_Press_Min" << fixed << fixed;
    QTest::newRow("coefficient A") << "m_Coefficient_A_C" << fixed << fixed;
    QTest::newRow("pulse minimum") << "m_Inj_Plus_Wide_Min_C" << fixed << fixed;
    QTest::newRow("emulation slider") << "m_O2emul_Value" << expanding << preferred;
    // Class defaults: the form sets no policy on these.
    QTest::newRow("second gauge level") << "m_ParagasPresMeterLev2C" << minimum << fixed;
    QTest::newRow("minimum gas pulse") << "m_ParaInj_Gas_Time_Min_C" << minimum << fixed;
    QTest::newRow("injector correction") << "m_INJ2_Correct" << minimum << fixed;
}

void TestFormTab6::sizePolicies()
{
    QFETCH(QString, name);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);

    auto *widget = named<QWidget>(m_host.get(), name);
    QVERIFY(widget);
    QCOMPARE(int(widget->sizePolicy().horizontalPolicy()), horizontal);
    QCOMPARE(int(widget->sizePolicy().verticalPolicy()), vertical);
    // The stretch factors belong to the same QSizePolicy object and are 0 in every row, so they
    // need no columns.
    QCOMPARE(widget->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(widget->sizePolicy().verticalStretch(), 0);
}

// These are the five groups that span a single column; the sensor and injector groups are not part
// of this table.
void TestFormTab6::lightBluePanels_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("gauge") << "m_GasInfo_W";
    QTest::newRow("rail pressure") << "m_GasInfo_W_3";
    QTest::newRow("oxygen emulation") << "m_O2emul_Group";
    QTest::newRow("coefficients") << "m_GasInfo_W_4";
    QTest::newRow("pulse width") << "m_GasInfo_W_2";
}

void TestFormTab6::lightBluePanels()
{
    QFETCH(QString, name);

    auto *group = named<QGroupBox>(m_host.get(), name);
    QVERIFY(group);
    // The palette is compared as data only. With automatic filling off, Qt does not paint the
    // group's background from the palette by itself.
    QVERIFY(!group->autoFillBackground());
    // The attribute is set when a palette is assigned to the widget itself, so this tells the
    // group's own palette from one inherited from its parent.
    QVERIFY(group->testAttribute(Qt::WA_SetPalette));
    const QColor blue(187, 202, 233);
    // Three states times three roles give nine comparisons per group, so a colour missing in the
    // disabled state, for example, is noticed too.
    for (auto colourGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::Button, QPalette::Base, QPalette::Window})
            QCOMPARE(group->palette().color(colourGroup, role), blue);
    }
}

// Covers the sensor group's own settings and its top rows, which the row table leaves out because
// it starts below the separator.
void TestFormTab6::sensorGroupFrame()
{
    const Ui::MainGUI &ui = m_host->ui;
    QVERIFY(ui.m_SensorSetGroupBox->isFlat());
    QCOMPARE(ui.m_SensorSetGroupBox->alignment(), int(Qt::AlignCenter));
    QCOMPARE(ui.gridLayout_13->spacing(), 1);
    QCOMPARE(ui.gridLayout_13->contentsMargins().left(), 11);
    QCOMPARE(ui.gridLayout_13->contentsMargins().top(), 0);
    QCOMPARE(ui.gridLayout_13->contentsMargins().right(), 11);
    // With a single column each sensor row takes the full width of the grid, and the spacer inside
    // it pushes label and control apart.
    QCOMPARE(ui.gridLayout_13->columnCount(), 1);
    QCOMPARE(ui.label_9->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(ui.line_10->frameShape(), QFrame::HLine);
    QCOMPARE(ui.line_10->frameShadow(), QFrame::Sunken);
    QCOMPARE(ui.gridLayout_13->itemAtPosition(1, 0)->widget(), ui.line_10);
}

void TestFormTab6::nothingHiddenOrDisabled()
{
    for (const QWidget *widget : formWidgets(m_host->ui.tab_6)) {
        // isHidden() is true only for a widget that is hidden itself. isVisible() would not do,
        // because it is false for everything on a page that is not being shown.
        QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
        // isEnabled() is also false when only a parent is disabled. This attribute marks the
        // widget that was disabled itself, so the message names the cause and not its children.
        QVERIFY2(!widget->testAttribute(Qt::WA_ForceDisabled), qPrintable(widget->objectName()));
    }
}

// Creates the application object before the test object, as widgets cannot exist without one. The
// moc output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestFormTab6)
#include "tst_formtab6.moc"
