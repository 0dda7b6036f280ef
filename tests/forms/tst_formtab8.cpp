// The OBD page of the parameter stack.
#include "formcensus.h"
#include "formchecks.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formstyles.h"
#include "markingtranslator.h"
#include "spinboxsettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Pins down the OBD page tab_8 as the form builds it and, for the fault table, how it answers
// mouse and keyboard. Each test gets a new host; the data functions name a widget with its
// expected properties, and their partners look it up below the page. The census totals tie in with
// these tables, so adding a widget usually touches both. The last two tests bring the table on
// screen, because clicks and cell positions need a visible, laid-out view. Disabled and Enabled
// are texts that several combo boxes share.
const QString Disabled = QStringLiteral("禁止");
const QString Enabled = QStringLiteral("使能");

} // namespace

// QTest::addColumn() and QFETCH hand values over by their metatype, so QMargins has to be declared
// as one before its first use as a column type.
Q_DECLARE_METATYPE(QMargins)

class TestFormTab8 : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so a selection or an open editor left by
    // one test is gone in the next.
    void init();
    void cleanup();

    void census();
    void isTheParameterPageShownFirst();
    void grids_data();
    void grids();
    void clearSpeedRow();
    void texts_data();
    void texts();
    void faultCodeCaptionsTakeTheTranslatedSheet();
    void comboBoxes_data();
    void comboBoxes();
    void spinBoxes_data();
    void spinBoxes();
    void clearSpeedSlider();
    void stepButtons_data();
    void stepButtons();
    void faultCodeEdits_data();
    void faultCodeEdits();
    void groups_data();
    void groups();
    void fonts_data();
    void fonts();
    void sizes_data();
    void sizes();
    void nothingDisabledOrHidden();
    void faultTableShape();
    void faultTableCannotBeEdited();
    void faultTableSelectsWholeRows();

private:
    // Sole owner of the form under test; pointers into m_host->ui are valid only until cleanup()
    // runs.
    std::unique_ptr<FormHost> m_host;
};

void TestFormTab8::init()
{
    m_host = std::make_unique<FormHost>();
}

void TestFormTab8::cleanup()
{
    m_host.reset();
}

void TestFormTab8::census()
{
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const FormCensus census = FormCensus::of(host->ui.tab_8);
    // QWidget: the container "widget"; QFrame: four separator lines.
    const QMap<QString, int> perClass{
        {"QComboBox", 7},   {"QDoubleSpinBox", 2}, {"QFrame", 4},       {"QGridLayout", 6},
        {"QGroupBox", 4},   {"QHBoxLayout", 1},    {"QLabel", 21},      {"QLineEdit", 2},
        {"QPushButton", 1}, {"QSlider", 1},        {"QSpinBox", 1},     {"QTableWidget", 1},
        {"QToolButton", 9}, {"QWidget", 1}};
    // Subclasses count under their own name: the two limits are the QDoubleSpinBox entries, the
    // interval is the one QSpinBox, and the 21 labels do not count as QFrame. The figures add up
    // to the 61 of the next line.
    QCOMPARE(census.perClass, perClass);
    QCOMPARE(census.named(), 61);
    QVERIFY(census.duplicates.isEmpty());
    // beside the container, below the groups, one in the value group, four
    // in the settings group
    QCOMPARE(census.spacers, 7);
    // 21 label texts, 8 button texts, 24 combo items and the two translated
    // style sheets; the table has no texts
    QCOMPARE(census.translatedTexts, 55);
    // These are the sheets of label_63 and label_72, which
    // faultCodeCaptionsTakeTheTranslatedSheet() examines one by one.
    QCOMPARE(census.translatedStyleSheets, 2);
    const QMap<QString, int> sheets{{FormStyle::ControlFont, 40},
                                    {FormStyle::PageFont, 1},
                                    {FormStyle::GroupPanel, 3},
                                    {FormStyle::GroupPanelOrange, 1},
                                    {FormStyle::Separator, 4}};
    QCOMPARE(census.styleSheets, sheets);
}

void TestFormTab8::isTheParameterPageShownFirst()
{
    Ui::MainGUI &ui = m_host->ui;
    QCOMPARE(ui.tabWidget->indexOf(ui.tab_8), 4);
    // A stack shows its first page, index 0, unless told otherwise, so index 4 being current means
    // that the form selects it explicitly. Saving the form with another page in front would fail
    // here.
    QCOMPARE(ui.tabWidget->currentWidget(), ui.tab_8);
    QCOMPARE(ui.tab_8->layout(), ui.gridLayout_54);
    QCOMPARE(ui.widget->layout(), ui.gridLayout_46);

    QSpacerItem *right = ui.gridLayout_54->itemAtPosition(0, 1)->spacerItem();
    QSpacerItem *below = ui.gridLayout_46->itemAtPosition(4, 0)->spacerItem();
    QVERIFY(right);
    QVERIFY(below);
    QCOMPARE(right->expandingDirections(), Qt::Horizontal);
    QCOMPARE(below->expandingDirections(), Qt::Vertical);
}

void TestFormTab8::grids_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins"); // -1: the style's default
    // An entry is name@row,column followed by the rows and columns spanned: label_26@2,0 2x1
    // begins in row 2, column 0 and covers rows 2 and 3, one column wide.
    QTest::addColumn<QStringList>("items");

    const QMargins page(11, 11, 11, 11);
    const QMargins group(-1, 0, -1, -1);

    QTest::newRow("page") << "gridLayout_54" << 6 << page << QStringList{"widget@0,0 1x1", "spacer@0,1 1x1"};
    QTest::newRow("container") << "gridLayout_46" << 6 << page
                               << QStringList{"groupBox_3@0,0 1x1", "m_OilDisGroupBox@1,0 1x1",
                                              "m_OthSetGroupBox_4@2,0 1x1", "groupBox_4@3,0 1x1",
                                              "spacer@4,0 1x1"};
    // Captions stand in column 0 and readings in column 2. The one spacer in column 1 keeps them
    // apart in the other rows too, since a column has the same width throughout the grid.
    QTest::newRow("values") << "gridLayout_6" << 1 << group
                            << QStringList{"r_ShortTrim_txt_1@2,2 2x1", "spacer@3,1 1x1",
                                           "r_LongTrim_txt_1@4,2 1x1",  "r_ShortTrim_Btn_1@3,0 1x1",
                                           "r_LongTrim_Btn_1@4,0 1x1",  "r_ShortTrim_Btn_2@5,0 1x1",
                                           "label_25@0,0 1x3",          "line_15@1,0 2x3",
                                           "r_LongTrim_Btn_2@6,0 1x1",  "r_OBD_MAP_S@7,0 1x1",
                                           "r_LongTrim_txt_2@6,2 1x1",  "r_ShortTrim_txt_2@5,2 1x1",
                                           "r_OBD_MAP_S_txt@7,2 1x1"};
    // Four columns serve two kinds of row. Up to row 10 an input spans columns 2 and 3; row 11
    // uses all four singly, for lower caption, lower limit, upper caption and upper limit. The top
    // margin is 1 here, where the other groups have 0.
    QTest::newRow("settings") << "gridLayout_35" << 1 << QMargins(-1, 1, -1, -1)
                              << QStringList{"line_14@1,0 1x4",
                                             "label_26@2,0 2x1",
                                             "m_OBDFailDiagnosisEN_Com@2,2 2x2",
                                             "spacer@3,1 1x1",
                                             "label_75@4,0 1x1",
                                             "spacer@4,1 1x1",
                                             "m_OBDAutoClearEn_Box@4,2 1x2",
                                             "label_77@5,0 1x1",
                                             "m_OBDAutoClearType_Box@5,2 1x2",
                                             "label_27@6,0 1x1",
                                             "spacer@6,1 1x1",
                                             "m_OBDFaultGetEN_Com@6,2 1x2",
                                             "label_59@7,0 1x1",
                                             "spacer@7,1 1x1",
                                             "m_OBDO2read_Con@7,2 1x2",
                                             "label_78@8,0 1x1",
                                             "m_OBDAutoAdaptiveEn_Box@8,2 1x2",
                                             "label_93@9,0 1x1",
                                             "m_OBDEnabletime_Box@9,2 1x2",
                                             "label_109@10,0 1x2",
                                             "m_OBD_Speed_C@10,2 1x2",
                                             "label_79@11,0 1x1",
                                             "m_ParaOBD_Adaptive_Min_C@11,1 1x1",
                                             "label_81@11,2 1x1",
                                             "m_ParaOBD_Adaptive_Max_C@11,3 1x1",
                                             "label_5@0,0 1x4"};
    // Row 3 is twice three columns: caption, edit and write button for code 1 in columns 0 to 2,
    // the same for code 2 in columns 3 to 5. Heading, line and slider row therefore span 1x6.
    QTest::newRow("extra settings") << "gridLayout_18" << 1 << group
                                    << QStringList{"DTC_AutoCleared_Code_1@3,1 1x1", "label_63@3,0 1x1",
                                                   "DTC_AutoCleared_Code_2@3,4 1x1", "label_70@0,0 1x6",
                                                   "line_23@1,0 1x6",                "DCTBtn_1@3,2 1x1",
                                                   "horizontalLayout_46@2,0 1x6",    "DCTBtn_2@3,5 1x1",
                                                   "label_72@3,3 1x1"};
    QTest::newRow("fault codes") << "gridLayout_56" << 1 << group
                                 << QStringList{"m_OilDiaClear_Btn@3,0 1x1", "label_7@0,0 1x1",
                                                "line_16@1,0 1x1", "m_OilDiagnosis_Tab@2,0 1x1"};
}

// The item order is the creation order; margins left to the style resolve
// against the widget that carries the grid.
void TestFormTab8::grids()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QFETCH(QStringList, items);

    auto *grid = named<QGridLayout>(m_host->ui.tab_8, name);
    QVERIFY(grid);
    QCOMPARE(layoutContents(grid), items);
    QCOMPARE(grid->spacing(), spacing);
    // With -1, 0, -1, -1 the expected margins are the style's on three sides and 0 at the top. The
    // style's share depends on the style in use, so it is asked for and not written as a number.
    QCOMPARE(grid->contentsMargins(), styleMargins(grid->parentWidget(), margins));
}

void TestFormTab8::clearSpeedRow()
{
    // The page's one horizontal layout, which grids() cannot cover because it looks for a
    // QGridLayout.
    QHBoxLayout *row = m_host->ui.horizontalLayout_46;
    QCOMPARE(row->spacing(), 0);
    // Checked before the items are read, because itemAt() returns null beyond the end and the next
    // lines use its result at once.
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(0)->widget(), m_host->ui.m_OBD_Clear_Speed_I);
    QCOMPARE(row->itemAt(1)->widget(), m_host->ui.m_OBD_Clear_Speed);
    QCOMPARE(row->itemAt(2)->widget(), m_host->ui.m_OBD_Clear_Speed_A);
}

void TestFormTab8::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The table has 29 rows with a text, for 21 labels and 8 buttons; the two step buttons are
    // listed with none. Together with 24 combo box items and two style sheets this gives the 55
    // lookups of the census.
    QTest::newRow("values heading") << "label_25" << QStringLiteral("参数");
    QTest::newRow("short trim B1") << "r_ShortTrim_Btn_1" << QStringLiteral("短期修正 B1");
    QTest::newRow("long trim B1") << "r_LongTrim_Btn_1" << QStringLiteral("长期修正 B1");
    QTest::newRow("short trim B2") << "r_ShortTrim_Btn_2" << QStringLiteral("短期修正 B2");
    QTest::newRow("long trim B2") << "r_LongTrim_Btn_2" << QStringLiteral("长期修正 B2");
    QTest::newRow("manifold pressure") << "r_OBD_MAP_S" << QStringLiteral("OBD.MAP(bar)");
    for (const char *value : {"r_ShortTrim_txt_1", "r_LongTrim_txt_1", "r_ShortTrim_txt_2", "r_LongTrim_txt_2",
                              "r_OBD_MAP_S_txt"})
        QTest::newRow(value) << QString::fromLatin1(value) << QStringLiteral("n.a.");
    QTest::newRow("settings heading") << "label_5" << QStringLiteral("OBD燃油系统诊断");
    QTest::newRow("fault diagnosis") << "label_26" << QStringLiteral("OBD故障诊断");
    QTest::newRow("automatic clearing") << "label_75" << QStringLiteral("自动清除故障");
    QTest::newRow("clear command") << "label_77" << QStringLiteral("清除指令类型");
    QTest::newRow("read faults") << "label_27" << QStringLiteral("读取燃油故障");
    QTest::newRow("data stream") << "label_59" << QStringLiteral("数据流类型");
    QTest::newRow("adaptation") << "label_78" << QStringLiteral("OBD自适应");
    QTest::newRow("engagement") << "label_93" << QStringLiteral("介入设置");
    QTest::newRow("interval") << "label_109" << QStringLiteral("OBD间隔时间（ms）");
    QTest::newRow("lower limit") << "label_79" << QStringLiteral("修正下限（%）");
    QTest::newRow("upper limit") << "label_81" << QStringLiteral("修正上限（%）");
    QTest::newRow("extra heading") << "label_70" << QStringLiteral("OBD额外设定");
    QTest::newRow("fault code 1") << "label_63" << QStringLiteral("清除故障码1：P");
    QTest::newRow("fault code 2") << "label_72" << QStringLiteral("清除故障码2：P");
    QTest::newRow("write 1") << "DCTBtn_1" << QStringLiteral("写入");
    QTest::newRow("write 2") << "DCTBtn_2" << QStringLiteral("写入");
    QTest::newRow("slower") << "m_OBD_Clear_Speed_I" << QString();
    QTest::newRow("faster") << "m_OBD_Clear_Speed_A" << QString();
    QTest::newRow("table heading") << "label_7" << QStringLiteral("故障码信息");
    QTest::newRow("clear") << "m_OilDiaClear_Btn" << QStringLiteral("清除");
}

void TestFormTab8::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = named<QWidget>(m_host->ui.tab_8, name);
    QVERIFY(widget);
    // Read through the property system because labels and buttons share no base class with text().
    // A null and an empty QString compare equal, so QString() expects a button without text.
    QCOMPARE(widget->property("text").toString(), text);
}

// Each caption ends in the letter P of the fault code, after a full-width
// colon; the fitter types the rest into the edit beside it.
void TestFormTab8::faultCodeCaptionsTakeTheTranslatedSheet()
{
    // These captions have their sheet looked up like a text, so a translation can replace it. Only
    // a host with marked strings reveals that; in m_host the same sheets look like any other.
    const std::unique_ptr<FormHost> marked = FormHost::buildMarked();
    for (QLabel *caption : {marked->ui.label_63, marked->ui.label_72}) {
        QVERIFY(MarkingTranslator::isMarked(caption->styleSheet()));
        QCOMPARE(MarkingTranslator::unmarked(caption->styleSheet()), FormStyle::ControlFont);
        // The escape spells out the full-width colon; an ordinary colon looks alike but is another
        // character and would not match.
        QVERIFY(MarkingTranslator::unmarked(caption->text()).endsWith(QStringLiteral("\uff1aP")));
    }
    QCOMPARE(m_host->ui.label_63->styleSheet(), FormStyle::ControlFont);
    QCOMPARE(m_host->ui.label_72->styleSheet(), FormStyle::ControlFont);
    // the other captions of the group keep the untranslated sheet
    QVERIFY(!MarkingTranslator::isMarked(marked->ui.label_70->styleSheet()));
}

void TestFormTab8::comboBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("currentIndex");

    // The boxes hold 4+4+4+2+6+2+2 = 24 items, the combo box share of the translated texts in the
    // census. A new translated entry has to be added to both.
    QTest::newRow("fault diagnosis") << "m_OBDFailDiagnosisEN_Com"
                                     << QStringList{Disabled, "CAN BUS1", "CAN BUS2", "K-Line"} << 0;
    QTest::newRow("automatic clearing")
        << "m_OBDAutoClearEn_Box"
        << QStringList{Disabled, QStringLiteral("故障自动清除"), QStringLiteral("强制清除"),
                       QStringLiteral("强制实时清除")}
        << 0;
    QTest::newRow("clear command") << "m_OBDAutoClearType_Box"
                                   << QStringList{QStringLiteral("标准"), QStringLiteral("类型1"),
                                                  QStringLiteral("类型2"), QStringLiteral("类型3")}
                                   << 0;
    // the only box of the form that starts on its second item
    QTest::newRow("read faults") << "m_OBDFaultGetEN_Com" << QStringList{Disabled, Enabled} << 1;
    // Here Disabled is the last entry, index 5, while the other boxes that offer it have it at
    // index 0.
    QTest::newRow("data stream") << "m_OBDO2read_Con"
                                 << QStringList{QStringLiteral("标准"), "MAP", QStringLiteral("氧传感器电压"),
                                                QStringLiteral("氧传感器电流"), QStringLiteral("转速"), Disabled}
                                 << 0;
    QTest::newRow("adaptation") << "m_OBDAutoAdaptiveEn_Box" << QStringList{Disabled, Enabled} << 0;
    QTest::newRow("engagement") << "m_OBDEnabletime_Box"
                                << QStringList{QStringLiteral("上电介入"), QStringLiteral("转气介入")} << 0;
}

void TestFormTab8::comboBoxes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, currentIndex);

    auto *combo = named<QComboBox>(m_host->ui.tab_8, name);
    QVERIFY(combo);
    QCOMPARE(itemTexts(combo), items);
    QCOMPARE(combo->currentIndex(), currentIndex);
    QCOMPARE(combo->currentText(), items.at(currentIndex));
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->minimumWidth(), 300);
    QCOMPARE(combo->styleSheet(), FormStyle::ControlFont);
}

void TestFormTab8::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("maximumWidth");

    // Steps of 10 reach both ends exactly: 30 + 17 x 10 = 200. The start value is the minimum, as
    // a box that begins at 0 is lifted to 30.
    QTest::newRow("interval") << "m_OBD_Speed_C" << 0 << 30.0 << 200.0 << 10.0 << 30.0 << 300 << QWIDGETSIZE_MAX;
    // each limit starts at the end of its range that is nearest to no correction
    QTest::newRow("lower limit") << "m_ParaOBD_Adaptive_Min_C" << 0 << -25.0 << 0.0 << 1.0 << 0.0 << 100 << 100;
    // The two ranges meet at 0, so the lower limit cannot be set above the upper one.
    QTest::newRow("upper limit") << "m_ParaOBD_Adaptive_Max_C" << 0 << 0.0 << 25.0 << 1.0 << 0.0 << 100 << 100;
}

// The interval box counts whole numbers itself; the limits are double spin
// boxes showing no decimals.
void TestFormTab8::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(int, minimumWidth);
    QFETCH(int, maximumWidth);

    auto *spin = named<QAbstractSpinBox>(m_host->ui.tab_8, name);
    QVERIFY(spin);
    // QAbstractSpinBox has no range or value itself, and other classes share it as a base, date
    // and time edits among them. Only these two have settings of this kind.
    QVERIFY(qobject_cast<QSpinBox *>(spin) || qobject_cast<QDoubleSpinBox *>(spin));
    // Range, step and value are double columns so that one table fits both classes; the interval
    // box is described with 0 decimals. The extra parentheses protect the commas inside the braces
    // from the macro.
    QCOMPARE(SpinBoxSettings::of(spin), (SpinBoxSettings{minimum, maximum, step, decimals, value}));
    QCOMPARE(spin->minimumWidth(), minimumWidth);
    QCOMPARE(spin->maximumWidth(), maximumWidth);
    QCOMPARE(spin->styleSheet(), FormStyle::ControlFont);
}

void TestFormTab8::clearSpeedSlider()
{
    QSlider *slider = m_host->ui.m_OBD_Clear_Speed;
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 5);
    QCOMPARE(slider->maximum(), 250);
    QCOMPARE(slider->value(), 5);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 10);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(slider->tickInterval(), 0);
}

void TestFormTab8::stepButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");

    QTest::newRow("slower") << "m_OBD_Clear_Speed_I" << MinusPicture;
    QTest::newRow("faster") << "m_OBD_Clear_Speed_A" << PlusPicture;
}

void TestFormTab8::stepButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);

    verifyStepButton(named<QToolButton>(m_host->ui.tab_8, name), picture);
}

void TestFormTab8::faultCodeEdits_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("code 1") << "DTC_AutoCleared_Code_1";
    QTest::newRow("code 2") << "DTC_AutoCleared_Code_2";
}

void TestFormTab8::faultCodeEdits()
{
    QFETCH(QString, name);

    auto *edit = named<QLineEdit>(m_host->ui.tab_8, name);
    QVERIFY(edit);
    QVERIFY(edit->text().isEmpty());
    // No mask, validator or length limit: the form takes any text here. The P belongs to the
    // caption and is not part of what the edit contains.
    QVERIFY(edit->inputMask().isEmpty());
    QVERIFY(!edit->validator());
    QCOMPARE(edit->maxLength(), QLineEdit().maxLength());
    QCOMPARE(edit->minimumWidth(), 80);
    QCOMPARE(edit->maximumWidth(), 120);
    QCOMPARE(edit->styleSheet(), FormStyle::ControlFont);
}

void TestFormTab8::groups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QSize>("maximumSize");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("line");

    QTest::newRow("values") << "groupBox_3" << FormStyle::GroupPanel << false << QSize(500, 0)
                            << QSize(1038, QWIDGETSIZE_MAX) << "label_25" << "line_15";
    QTest::newRow("settings") << "m_OilDisGroupBox" << FormStyle::GroupPanel << false << QSize(500, 0)
                              << QSize(1024, 2000) << "label_5" << "line_14";
    // The only flat and the only orange group of the page; being flat is also what makes groups()
    // check the title alignment.
    QTest::newRow("extra settings") << "m_OthSetGroupBox_4" << FormStyle::GroupPanelOrange << true << QSize(500, 0)
                                    << QSize(1038, QWIDGETSIZE_MAX) << "label_70" << "line_23";
    // The one group with a minimum height: 280 keeps the layout from squeezing the table in it
    // below that.
    QTest::newRow("fault codes") << "groupBox_4" << FormStyle::GroupPanel << false << QSize(500, 280)
                                 << QSize(1038, 1000) << "label_7" << "line_16";
}

// Every group draws the panel, shows no title and starts with a centred
// heading over a separator line.
void TestFormTab8::groups()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    QFETCH(bool, flat);
    QFETCH(QSize, minimumSize);
    QFETCH(QSize, maximumSize);
    QFETCH(QString, heading);
    QFETCH(QString, line);

    auto *group = named<QGroupBox>(m_host->ui.widget, name);
    QVERIFY(group);
    QCOMPARE(group->parentWidget(), m_host->ui.widget);
    QCOMPARE(group->styleSheet(), style);
    QVERIFY(group->title().isEmpty());
    QCOMPARE(group->isFlat(), flat);
    if (flat)
        QCOMPARE(group->alignment(), int(Qt::AlignCenter));
    QCOMPARE(group->minimumSize(), minimumSize);
    QCOMPARE(group->maximumSize(), maximumSize);

    auto *label = named<QLabel>(group, heading);
    QVERIFY(label);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->styleSheet(), FormStyle::ControlFont);

    auto *separator = named<QFrame>(group, line);
    QVERIFY(separator);
    QCOMPARE(separator->frameShape(), QFrame::HLine);
    QCOMPARE(separator->frameShadow(), QFrame::Sunken);
    QCOMPARE(separator->styleSheet(), FormStyle::Separator);
}

void TestFormTab8::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");

    for (const char *name : {"label_75", "m_OBDAutoClearEn_Box", "label_77", "m_OBDAutoClearType_Box", "label_78",
                             "m_OBDAutoAdaptiveEn_Box", "label_93", "m_OBDEnabletime_Box", "label_109",
                             "m_OBD_Speed_C", "label_79", "m_ParaOBD_Adaptive_Min_C", "label_81",
                             "m_ParaOBD_Adaptive_Max_C", "m_OilDiaClear_Btn"})
        QTest::newRow(name) << QString::fromLatin1(name) << 12;
    QTest::newRow("widget") << "widget" << 10;
    QTest::newRow("m_OthSetGroupBox_4") << "m_OthSetGroupBox_4" << 10;
}

void TestFormTab8::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);

    QWidget *widget = named<QWidget>(m_host->ui.tab_8, name);
    QVERIFY(widget);
    // A font could also be inherited from the container, which sets 10 points; the attribute shows
    // that the widget was given its own.
    QVERIFY(widget->testAttribute(Qt::WA_SetFont));
    QVERIFY(isTimesNewRoman(widget->font(), pointSize));
}

void TestFormTab8::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("maximumSize");
    QTest::addColumn<QSizePolicy::Policy>("verticalPolicy");

    // The defaults come from fresh widgets, so the rows follow Qt rather than written-out
    // policies. Building widgets here is possible because the QApplication exists before the data
    // functions run.
    const QSizePolicy::Policy labelDefault = QLabel().sizePolicy().verticalPolicy();
    const QSizePolicy::Policy comboDefault = QComboBox().sizePolicy().verticalPolicy();
    for (const char *value : {"r_ShortTrim_txt_1", "r_LongTrim_txt_1", "r_ShortTrim_txt_2", "r_LongTrim_txt_2",
                              "r_OBD_MAP_S_txt"})
        QTest::newRow(value) << QString::fromLatin1(value) << QSize(150, QWIDGETSIZE_MAX) << labelDefault;
    for (const char *caption : {"label_77", "label_78", "label_93"})
        QTest::newRow(caption) << QString::fromLatin1(caption) << QSize(QWIDGETSIZE_MAX, 28) << labelDefault;
    QTest::newRow("clear") << "m_OilDiaClear_Btn" << QSize(100, QWIDGETSIZE_MAX)
                           << QPushButton().sizePolicy().verticalPolicy();
    // the last two boxes of the settings may grow in height
    QTest::newRow("adaptation") << "m_OBDAutoAdaptiveEn_Box" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                                << QSizePolicy::MinimumExpanding;
    QTest::newRow("engagement") << "m_OBDEnabletime_Box" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                                << QSizePolicy::MinimumExpanding;
    // A box with Qt's default policy for contrast: growing in height belongs to the two boxes
    // above and not to combo boxes in general.
    QTest::newRow("data stream") << "m_OBDO2read_Con" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << comboDefault;
}

void TestFormTab8::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, maximumSize);
    QFETCH(QSizePolicy::Policy, verticalPolicy);

    QWidget *widget = named<QWidget>(m_host->ui.tab_8, name);
    QVERIFY(widget);
    QCOMPARE(widget->maximumSize(), maximumSize);
    QCOMPARE(widget->sizePolicy().verticalPolicy(), verticalPolicy);
    if (verticalPolicy == QSizePolicy::MinimumExpanding)
        QCOMPARE(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
}

void TestFormTab8::nothingDisabledOrHidden()
{
    QStringList off;
    for (const QWidget *widget : formWidgets(m_host->ui.tab_8)) {
        // isHidden() looks at an explicit hide, so it works although the host is not shown. The
        // table's vertical header is hidden and must not turn up here, so formWidgets() has to
        // pass over the parts Qt builds inside a control.
        if (!widget->isEnabled() || widget->isHidden())
            off << widget->objectName();
    }
    QVERIFY2(off.isEmpty(), qPrintable(off.join(' ')));
    // The page is checked apart from its contents. A stack hides all pages but the current one, so
    // this holds only because tab_8 is current.
    QVERIFY(!m_host->ui.tab_8->isHidden());
}

void TestFormTab8::faultTableShape()
{
    QTableWidget *table = m_host->ui.m_OilDiagnosis_Tab;
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 2);
    // no items, no header items: the main window fills and names them
    for (int row = 0; row < table->rowCount(); ++row) {
        // The table has ten rows but no item objects: the item getters return null until one is
        // set. Code that fills a cell has to create its item or check for null first.
        QVERIFY(!table->verticalHeaderItem(row));
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY(!table->item(row, column));
    }
    for (int column = 0; column < table->columnCount(); ++column) {
        QVERIFY(!table->horizontalHeaderItem(column));
        // Without a header item the model numbers the columns from 1, so column 0 reads 1 and
        // column 1 reads 2.
        QCOMPARE(table->model()->headerData(column, Qt::Horizontal).toString(), QString::number(column + 1));
    }

    QHeaderView *header = table->horizontalHeader();
    QVERIFY(header->cascadingSectionResizes());
    QCOMPARE(header->minimumSectionSize(), 400);
    // the form's default size of 100 comes after the minimum, which lifts it
    QCOMPARE(header->defaultSectionSize(), header->minimumSectionSize());
    // Only the first column is measured, because the last one stretches to fill the view and its
    // width depends on the window.
    QCOMPARE(header->sectionSize(0), 400);
    QVERIFY(header->stretchLastSection());
    QVERIFY(!header->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());

    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!table->showGrid());
    QVERIFY(table->hasAutoScroll());
    QCOMPARE(table->sizeAdjustPolicy(), QAbstractScrollArea::AdjustIgnored);
    QCOMPARE(table->styleSheet(), FormStyle::ControlFont);
}

// Editing is refused by the table's triggers, not by the cells: a cell
// without an item is editable, and asking for an editor directly opens one.
void TestFormTab8::faultTableCannotBeEdited()
{
    QTableWidget *table = m_host->ui.m_OilDiagnosis_Tab;
    // The clicks below go to positions, and visualRect() gives useful ones only after the view has
    // been shown and laid out.
    QVERIFY(m_host->showWith(table));
    QVERIFY(table->isVisible());
    const QModelIndex cell = table->model()->index(2, 0);
    // A precondition of the test: were the cell itself not editable, no editor would open for that
    // reason, and the checks below would prove nothing about the triggers.
    QVERIFY(cell.flags() & Qt::ItemIsEditable);
    const QPoint centre = table->visualRect(cell).center();
    // Searches anew at each call, because an editor becomes a child of the viewport only when
    // editing starts.
    const auto editor = [table] { return table->viewport()->findChild<QLineEdit *>(); };

    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // table. The click also makes the cell current, and F2 and typed keys act on the current cell.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(table->currentIndex(), cell);
    // Three usual ways to start editing follow: a double click, the edit key F2 and typing a
    // character.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(!editor());
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(!editor());
    QTest::keyClick(table, Qt::Key_A);
    QVERIFY(!editor());
    QVERIFY(!table->item(2, 0));

    // edit() does not consult the triggers, so the editor opens. This also proves that the lambda
    // finds an editor when there is one, which gives the earlier negative checks their value.
    table->edit(cell);
    QVERIFY(editor());
}

void TestFormTab8::faultTableSelectsWholeRows()
{
    QTableWidget *table = m_host->ui.m_OilDiagnosis_Tab;
    QVERIFY(m_host->showWith(table));
    QItemSelectionModel *selection = table->selectionModel();

    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(3, 0)).center());
    // selectedRows() lists a row only if all its columns are selected, although the click hit just
    // column 0. The index count two lines down, equal to the two columns, rules out selected cells
    // elsewhere.
    QCOMPARE(selection->selectedRows().size(), 1);
    QCOMPARE(selection->selectedRows().first().row(), 3);
    QCOMPARE(selection->selectedIndexes().size(), table->columnCount());

    QTest::keyClick(table, Qt::Key_Down);
    // Still one row: moving down replaces the selection, so row 3 gives way to row 4 and is not
    // kept beside it.
    QCOMPARE(selection->selectedRows().size(), 1);
    QCOMPARE(selection->selectedRows().first().row(), 4);
    QVERIFY(selection->isRowSelected(4, QModelIndex()));
}

// Builds a QApplication first, which widgets require, and then runs the slots in declaration
// order. The moc output of a class declared in a source file has to be included after the class.
QTEST_MAIN(TestFormTab8)
#include "tst_formtab8.moc"
