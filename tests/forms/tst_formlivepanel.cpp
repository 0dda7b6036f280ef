// The live panel of the main window form: cylinder rows, value rows,
// parameter-set buttons, link indicators and the gas-level display.
#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formstyles.h"

#include <QtTest>

#include <memory>

namespace {

// Fonts are read from a polished form: the style sheets have their say then.
const Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

// Each test builds its own form, so nothing carries over and the tests can run alone or in any
// order. census() fixes the totals for the panel, and the others fix where the pieces sit and how
// they look. cylinderRows() and valueRows() find a row by its layout name and then take the items
// by index, so a widget has to have both the right name and the right position. With data
// functions, a new form is built for each data row.
class TstFormLivePanel : public QObject
{
    Q_OBJECT

private slots:
    void census();
    void panelFrame();
    void cylinderRows_data();
    void cylinderRows();
    void valueRows_data();
    void valueRows();
    void valuePalette();
    void parameterSetButtons();
    void linkIndicators();
    void gasLevelDisplay_data();
    void gasLevelDisplay();
    void allToolButtonsWithCloseBoxAreInThePanel();
};

// Counts objects, texts and style sheets below RightGUI. The form comes from buildMarked() because
// the translation counts depend on marked texts.
void TstFormLivePanel::census()
{
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const FormCensus panel = FormCensus::of(host->ui.RightGUI);
    // mQToolButton has a key of its own beside QToolButton: 8 petrol, 8 gas and 13 caption buttons
    // make 29, and ConnectInfo_dispaly and m_gasConBtn bring it to 31.
    const QMap<QString, int> expected{
        {"QWidget", 2},        // r_PetrolGasTime_W, gasDisplay_w
        {"QGridLayout", 3},
        {"QHBoxLayout", 23},   // 8 cylinder rows, 13 value rows, the bottom row, the switch
        {"QVBoxLayout", 5},
        {"QLabel", 43},        // heading, 16 times, 13 values, 13 units
        {"mQToolButton", 31},
        {"QToolButton", 18},   // 8 injector switches, the OBD indicator, 9 lamps
        {"QPushButton", 3},
        {"QFrame", 2},
    };
    QCOMPARE(panel.perClass, expected);
    // Sum of the class counts: 2 + 3 + 23 + 5 + 43 + 31 + 18 + 3 + 2. Adding a named widget to the
    // panel means changing this number and its class entry together.
    QCOMPARE(panel.named(), 130);
    // One for each value row, between the caption button and the value.
    QCOMPARE(panel.spacers, 13);
    QVERIFY(panel.duplicates.isEmpty());
    // Heading, P/G captions, petrol and gas times, value captions, values,
    // units, the three set buttons, "..." and the two "Gas".
    QCOMPARE(panel.translatedTexts, 1 + 16 + 16 + 13 + 13 + 13 + 3 + 3);
    QCOMPARE(panel.translatedStyleSheets, 0);
    // LiveValueFont is on the 16 injection times and the 13 values. Of the 29 ControlFont sheets,
    // 7 petrol buttons, 8 gas buttons and 13 captions account for 28; the first petrol button has
    // ControlFontNewline instead. The 13 unit labels have an empty sheet and get no entry.
    const QMap<QString, int> sheets{
        {FormStyle::LiveValueFont, 29},
        {FormStyle::ControlFont, 29},
        {FormStyle::ControlFontNewline, 1},
        {FormStyle::ControlFontGrey, 2},
        {FormStyle::ControlFontGreyTwice, 1},
    };
    QCOMPARE(panel.styleSheets, sheets);
}

void TstFormLivePanel::panelFrame()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    QCOMPARE(ui.RightGUI->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.RightGUI->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(ui.gridLayout_7->contentsMargins(), QMargins(3, 3, 5, 5));
    QCOMPARE(ui.gridLayout_7->rowStretch(0), 9);
    // indexOf() gives the insertion index, so r_PetrolGasTime_W must be the item added last,
    // whatever its cell.
    QCOMPARE(ui.gridLayout_7->indexOf(ui.r_PetrolGasTime_W), ui.gridLayout_7->count() - 1);
    QCOMPARE(placeOf(ui.gridLayout_7, ui.horizontalLayout_95).row, 1);
    QCOMPARE(ui.horizontalLayout_95->spacing(), 10);
    QCOMPARE(ui.horizontalLayout_95->itemAt(0)->layout(), ui.verticalLayout);
    QCOMPARE(ui.horizontalLayout_95->itemAt(1)->layout(), ui.verticalLayout_30);
    QCOMPARE(ui.horizontalLayout_95->itemAt(2)->widget(), ui.gasDisplay_w);

    // Samples one group and role for each of the two colours, pale yellow and pale green.
    // valuePalette() expects the same two on the labels.
    QCOMPARE(ui.r_PetrolGasTime_W->palette().color(QPalette::Disabled, QPalette::Window), QColor(250, 255, 196));
    QCOMPARE(ui.r_PetrolGasTime_W->palette().color(QPalette::Active, QPalette::Highlight), QColor(203, 255, 236));
    QCOMPARE(ui.r_PetrolGasTime_W->font().pointSize(), 12);
    // A widget placed in a layout would otherwise get margins 0 from uic.
    QCOMPARE(ui.gridLayout_3->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(ui.gridLayout_3->columnCount(), 1);
    // Row 0 holds the heading, 1 to 8 the cylinders, 9 the line and 10 to 22 the values: 1 + 8 + 1
    // + 13 = 23. The grid rows expected in cylinderRows() and valueRows() rest on this division.
    QCOMPARE(ui.gridLayout_3->rowCount(), 23);
    QCOMPARE(placeOf(ui.gridLayout_3, ui.verticalLayout_27).row, 0);
    // The heading and its line share grid row 0 through this nested layout, which is why the first
    // cylinder can sit in row 1.
    QCOMPARE(ui.verticalLayout_27->itemAt(0)->widget(), ui.r_GasTmp_txt_7);
    QCOMPARE(ui.verticalLayout_27->itemAt(1)->widget(), ui.line_5);
    QCOMPARE(ui.r_GasTmp_txt_7->text(), QStringLiteral("喷射时间 [ms]"));
    QCOMPARE(ui.r_GasTmp_txt_7->maximumHeight(), 28);
    QCOMPARE(placeOf(ui.gridLayout_3, ui.line_20).row, 9);
    for (QFrame *line : {ui.line_5, ui.line_20}) {
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
}

void TstFormLivePanel::cylinderRows_data()
{
    QTest::addColumn<int>("cylinder");
    QTest::addColumn<QString>("rowLayout");
    // The layout numbers cannot be computed from the cylinder number, so the names are listed in
    // cylinder order: cylinder 3 takes index 2, horizontalLayout_97.
    const QStringList layouts{"horizontalLayout_80", "horizontalLayout_93", "horizontalLayout_97", "horizontalLayout_98",
                              "horizontalLayout_99", "horizontalLayout_100", "horizontalLayout_101", "horizontalLayout_102"};
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("cylinder %d", n) << n << layouts.at(n - 1);
}

// Follows one row from left to right: petrol button, petrol time, gas button, injector switch, gas
// time.
void TstFormLivePanel::cylinderRows()
{
    QFETCH(int, cylinder);
    QFETCH(QString, rowLayout);
    FormHost host;
    // Polishing reaches the child widgets as well, so one call on the host is enough for the fonts
    // read below.
    host.ensurePolished();
    // The buttons of the first cylinder have no number in their names: cylinder 1 gives
    // scop_Inj_Oil_Time_New_ENBtn, cylinder 3 the same name with a 3 at the end. Time labels and
    // injector switches are numbered from 1.
    const QString suffix = cylinder == 1 ? QString() : QString::number(cylinder);
    auto *row = named<QHBoxLayout>(host.ui.r_PetrolGasTime_W, rowLayout);
    QVERIFY(row);
    // Grid row and cylinder number agree because the heading takes row 0.
    QCOMPARE(placeOf(host.ui.gridLayout_3, row).row, cylinder);
    QCOMPARE(row->spacing(), 0);
    QCOMPARE(row->contentsMargins().left(), 22);
    // Has to precede the itemAt() calls: a shorter row would return null items, which the next
    // lines dereference.
    QCOMPARE(row->count(), 5);

    // dynamic_cast goes by the C++ type itself and does not need Q_OBJECT in the class, as
    // qobject_cast does.
    auto *petrol = dynamic_cast<mQToolButton *>(row->itemAt(0)->widget());
    auto *petrolTime = qobject_cast<QLabel *>(row->itemAt(1)->widget());
    auto *gas = dynamic_cast<mQToolButton *>(row->itemAt(2)->widget());
    auto *injector = qobject_cast<QToolButton *>(row->itemAt(3)->widget());
    auto *gasTime = qobject_cast<QLabel *>(row->itemAt(4)->widget());
    // A widget of the wrong type gives null from its cast. The test must stop here, since the
    // pointers are used unchecked from now on.
    QVERIFY(petrol && petrolTime && gas && injector && gasTime);
    // The qobject_cast above accepts subclasses too, so it takes this second cast to show that the
    // switch is no mQToolButton.
    QVERIFY(!dynamic_cast<mQToolButton *>(injector));

    QCOMPARE(petrol->objectName(), "scop_Inj_Oil_Time_New_ENBtn" + suffix);
    QCOMPARE(gas->objectName(), "scop_Inj_Gas_Time_New_ENBtn" + suffix);
    QCOMPARE(petrolTime->objectName(), "r_petrolTimeN" + QString::number(cylinder));
    QCOMPARE(gasTime->objectName(), "r_gasTimeN" + QString::number(cylinder));
    QCOMPARE(injector->objectName(), "m_ParacorrectDelegateBtn" + QString::number(cylinder));

    QCOMPARE(petrol->text(), "P" + QString::number(cylinder));
    QCOMPARE(gas->text(), "G" + QString::number(cylinder));
    // Spaces count in the comparison: both texts have one in front, and the petrol time has two
    // more at the end.
    QCOMPARE(petrolTime->text(), QStringLiteral(" 0.00  "));
    QCOMPARE(gasTime->text(), QStringLiteral(" 0.00"));
    QCOMPARE(injector->text(), QString());

    for (mQToolButton *button : {petrol, gas}) {
        QCOMPARE(button->maximumWidth(), 60);
        QVERIFY(isTimesNewRoman(button->font(), 12));
        QVERIFY(button->autoRaise());
    }
    // P1 is the one exception to ControlFont in these rows, and census() expects its sheet once in
    // the whole panel.
    QCOMPARE(petrol->styleSheet(), cylinder == 1 ? FormStyle::ControlFontNewline : FormStyle::ControlFont);
    QCOMPARE(gas->styleSheet(), FormStyle::ControlFont);
    for (QLabel *time : {petrolTime, gasTime}) {
        QCOMPARE(time->maximumWidth(), 100);
        QVERIFY(isTimesNewRoman(time->font(), 17));
        QCOMPARE(time->styleSheet(), FormStyle::LiveValueFont);
        QVERIFY(!time->isHidden());
    }
    QCOMPARE(petrolTime->alignment(), Qt::AlignCenter);
    QCOMPARE(gasTime->alignment(), rightCentred);
    QCOMPARE(injector->maximumHeight(), 20);
    QVERIFY(injector->autoRaise());
    // The switch must have the same font family as the form itself; its size of 12 is also the
    // size on r_PetrolGasTime_W.
    QCOMPARE(injector->font().family(), host.font().family());
    QCOMPARE(injector->font().pointSize(), 12);
}

// Names and layout numbers follow no formula, as "o2 in" has label_38 and "o2 out" label_56, so
// each row spells them out. Blanks inside captions, as in the speed and battery rows, are part of
// the expected text.
void TstFormLivePanel::valueRows_data()
{
    QTest::addColumn<QString>("rowLayout");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("captionText");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("unitText");
    QTest::newRow("speed") << "horizontalLayout_7" << "r_Speed_Btn" << "转   速" << "r_Speed_txt" << "label_31" << "[RPM]";
    QTest::newRow("board") << "horizontalLayout_82" << "r_BoardTmp_Btn" << "内部温度" << "r_BoardTmp_txt" << "label_32" << "[℃]";
    QTest::newRow("coolant") << "horizontalLayout_8" << "r_CoolTmp_Btn" << "水   温" << "r_CoolTmp_txt" << "label_33" << "[℃]";
    QTest::newRow("gas temp") << "horizontalLayout_9" << "r_GasTmp_Btn" << "燃气温度" << "r_GasTmp_txt" << "label_34" << "[℃]";
    QTest::newRow("map") << "horizontalLayout_10" << "r_MAPPressure_Btn" << "真空压力" << "r_MAPPressure_txt" << "label_35" << "[Bar]";
    QTest::newRow("gas pressure") << "horizontalLayout_11" << "r_GasPressure_Btn" << "燃气压力" << "r_GasPressure_txt" << "label_36" << "[Bar]";
    QTest::newRow("battery") << "horizontalLayout_12" << "r_BatteryVol_Btn" << "蓄  电  池" << "r_BatteryVol_txt" << "label_37" << "[V]";
    QTest::newRow("o2 in") << "horizontalLayout_22" << "r_O2InVol_Btn" << "氧传感器" << "r_O2InVol_txt" << "label_38" << "[V]";
    QTest::newRow("o2 out") << "horizontalLayout_51" << "r_O2InVol_Btn_5" << "模拟电压" << "r_O2OutVol_txt" << "label_56" << "[V]";
    QTest::newRow("advance") << "horizontalLayout_57" << "r_TimingAdvancer" << "点火提前角" << "r_TimingAdvancer_txt" << "label_50" << "[°CA]";
    QTest::newRow("adaptive") << "horizontalLayout_58" << "r_OBDAdaptive" << "燃气修正" << "r_OBDAdaptive_txt" << "label_51" << "[%]";
    QTest::newRow("short trim") << "horizontalLayout_18" << "r_ShortTrim_Btn" << "短期修正" << "r_ShortTrim_txt" << "label_39" << "[%]";
    QTest::newRow("long trim") << "horizontalLayout_21" << "r_LongTrim_Btn" << "长期修正" << "r_LongTrim_txt" << "label_40" << "[%]";
}

void TstFormLivePanel::valueRows()
{
    QFETCH(QString, rowLayout);
    QFETCH(QString, caption);
    QFETCH(QString, captionText);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, unitText);
    FormHost host;
    host.ensurePolished();
    QWidget *panel = host.ui.r_PetrolGasTime_W;
    auto *row = named<QHBoxLayout>(panel, rowLayout);
    QVERIFY(row);
    QCOMPARE(row->spacing(), 0);
    // The speed row sits inside verticalLayout_15, so the grid holds that outer layout; the other
    // rows are grid items themselves. The cast gives the conditional a single type, because
    // pointers to QVBoxLayout and QHBoxLayout do not convert to each other.
    QLayout *gridItem = row == host.ui.horizontalLayout_7 ? static_cast<QLayout *>(host.ui.verticalLayout_15) : row;
    const int gridRow = placeOf(host.ui.gridLayout_3, gridItem).row;
    // These are the 13 grid rows below line_20, which is in row 9.
    QVERIFY(gridRow >= 10 && gridRow <= 22);
    // Value rows are indented by 22 pixels. For speed the inner layout has 0 and verticalLayout_15
    // supplies the 22, which valuePalette() checks.
    QCOMPARE(row->contentsMargins().left(), row == host.ui.horizontalLayout_7 ? 0 : 22);

    QCOMPARE(row->count(), 4);
    auto *button = dynamic_cast<mQToolButton *>(row->itemAt(0)->widget());
    QVERIFY(button);
    QCOMPARE(button->objectName(), caption);
    QVERIFY(row->itemAt(1)->spacerItem());
    // The spacer takes up spare width, so value and unit stay at the right end however long the
    // caption is.
    QCOMPARE(row->itemAt(1)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    auto *valueLabel = qobject_cast<QLabel *>(row->itemAt(2)->widget());
    auto *unitLabel = qobject_cast<QLabel *>(row->itemAt(3)->widget());
    QVERIFY(valueLabel && unitLabel);
    QCOMPARE(valueLabel->objectName(), value);
    QCOMPARE(unitLabel->objectName(), unit);

    QCOMPARE(button->text(), captionText);
    QVERIFY(isTimesNewRoman(button->font(), 12));
    QCOMPARE(button->styleSheet(), FormStyle::ControlFont);
    QVERIFY(button->autoRaise());
    QCOMPARE(valueLabel->text(), QStringLiteral("n.a."));
    QVERIFY(isTimesNewRoman(valueLabel->font(), 17));
    QCOMPARE(valueLabel->styleSheet(), FormStyle::LiveValueFont);
    QCOMPARE(valueLabel->alignment(), rightCentred);
    QCOMPARE(unitLabel->text(), unitText);
    QVERIFY(isTimesNewRoman(unitLabel->font(), 12));
    // With no sheet of its own, a unit label gets the font checked above from its font property or
    // from what it inherits.
    QCOMPARE(unitLabel->styleSheet(), QString());
    // Units are left aligned except the one for speed, which label_31 identifies.
    QCOMPARE(unitLabel->alignment(), unit == "label_31" ? rightCentred : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
}

void TstFormLivePanel::valuePalette()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    // Three value labels and the heading are taken as samples. The checks spread over the Active,
    // Inactive and Disabled groups, so a palette filled in for one group alone would fail.
    for (QLabel *label : {ui.r_Speed_txt, ui.r_O2OutVol_txt, ui.r_LongTrim_txt, ui.r_GasTmp_txt_7}) {
        const QPalette palette = label->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor(250, 255, 196));
        QCOMPARE(palette.color(QPalette::Active, QPalette::AlternateBase), QColor(203, 255, 236));
    }
    QCOMPARE(ui.r_BoardTmp_txt->minimumWidth(), 50);
    QCOMPARE(ui.r_Speed_Btn->locale(), QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(ui.r_BoardTmp_Btn->locale(), QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(ui.r_BatteryVol_Btn->focusPolicy(), Qt::StrongFocus);
    // Outer margin of the speed row, the counterpart of the 0 that valueRows() expects on the
    // inner layout.
    QCOMPARE(ui.verticalLayout_15->contentsMargins().left(), 22);
}

void TstFormLivePanel::parameterSetButtons()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    QCOMPARE(ui.verticalLayout->spacing(), 5);
    QCOMPARE(ui.verticalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    // This list and the two below run in parallel, in layout order from the top; a new button
    // needs an entry in each, at the same index.
    const QList<QPushButton *> buttons{ui.l_LoadParameter_btn, ui.l_SaveParameter_btn, ui.l_FactoryParameter_btn};
    const QStringList texts{"载入设定", "保存设定", "出厂设定"};
    // 0 means no minimum width, so the third button is expected to have a minimum size of 0 by 30.
    // With the maximum height also 30, the height of the buttons is fixed.
    const QList<int> minimumWidths{120, 120, 0};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(ui.verticalLayout->itemAt(i)->widget(), buttons.at(i));
        QCOMPARE(buttons.at(i)->text(), texts.at(i));
        QCOMPARE(buttons.at(i)->minimumSize(), QSize(minimumWidths.at(i), 30));
        QCOMPARE(buttons.at(i)->maximumHeight(), 30);
        QVERIFY(isTimesNewRoman(buttons.at(i)->font(), 12));
    }
}

void TstFormLivePanel::linkIndicators()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    QCOMPARE(ui.verticalLayout_30->spacing(), 0);
    QCOMPARE(ui.verticalLayout_30->contentsMargins().left(), 0);
    QCOMPARE(ui.verticalLayout_30->itemAt(0)->widget(), ui.ConnectInfo_dispaly_1);
    QCOMPARE(ui.verticalLayout_30->itemAt(1)->widget(), ui.ConnectInfo_dispaly);
    // This one is among the 18 plain QToolButtons in census(), while ConnectInfo_dispaly counts as
    // an mQToolButton.
    QVERIFY(!dynamic_cast<mQToolButton *>(ui.ConnectInfo_dispaly_1));
    // The casts give both entries the same type; the element type of a braced list cannot be
    // deduced from two different pointer types.
    for (QToolButton *indicator : {static_cast<QToolButton *>(ui.ConnectInfo_dispaly_1),
                                   static_cast<QToolButton *>(ui.ConnectInfo_dispaly)}) {
        // Equal minimum and maximum sizes keep the layout from stretching or shrinking the
        // indicator.
        QCOMPARE(indicator->minimumSize(), QSize(45, 50));
        QCOMPARE(indicator->maximumSize(), QSize(45, 50));
        QCOMPARE(indicator->iconSize(), QSize(60, 60));
        QVERIFY(indicator->autoRaise());
    }
    QVERIFY(showsPicture(ui.ConnectInfo_dispaly_1->icon(), QStringLiteral(":/images/OBD_NO.png")));
    QVERIFY(!ui.ConnectInfo_dispaly_1->autoRepeat());
    QCOMPARE(ui.ConnectInfo_dispaly_1->text(), QStringLiteral("..."));
    QVERIFY(showsPicture(ui.ConnectInfo_dispaly->icon(), QStringLiteral(":/images/Devdisconnected.png")));
    QCOMPARE(ui.ConnectInfo_dispaly->toolButtonStyle(), Qt::ToolButtonFollowStyle);
    QCOMPARE(ui.ConnectInfo_dispaly->text(), QStringLiteral("Gas"));
    QCOMPARE(ui.ConnectInfo_dispaly->font().pointSize(), 12);
}

// Describes a grid of three rows and five columns: level lamps along row 0, the two symbols at the
// ends of row 1 and a lamp below each symbol in row 2. The 5 + 4 cases are the nine lamps in the
// QToolButton count of census().
void TstFormLivePanel::gasLevelDisplay_data()
{
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("iconSize");
    const QString off = QStringLiteral(":/images/Led_Off.png");
    // The index serves as both lamp number and column: i = 3 is m_gasLed3 in row 0, column 3.
    for (int i = 0; i < 5; ++i)
        QTest::addRow("m_gasLed%d", i) << QString("m_gasLed%1").arg(i) << 0 << i << QSize(20, 20) << off << QSize(15, 15);
    QTest::newRow("gas symbol") << "m_gasoilLed2_3" << 1 << 0 << QSize(20, 60) << ":/images/GAS.png" << QSize(30, 30);
    QTest::newRow("petrol symbol") << "m_gasoilLed2_2" << 1 << 4 << QSize(20, 60) << ":/images/oil.png" << QSize(30, 30);
    QTest::newRow("gas lamp") << "m_gasoilLed" << 2 << 0 << QSize(20, 20) << off << QSize(15, 15);
    QTest::newRow("petrol lamp") << "m_gasoilLed2" << 2 << 4 << QSize(20, 20) << off << QSize(15, 15);
}

void TstFormLivePanel::gasLevelDisplay()
{
    QFETCH(QString, lamp);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QSize, size);
    QFETCH(QString, picture);
    QFETCH(QSize, iconSize);
    FormHost host;
    auto *button = named<QToolButton>(host.ui.gasDisplay_w, lamp);
    QVERIFY(button);
    const GridPlace place = placeOf(host.ui.gridLayout_8, button);
    QCOMPARE(place.row, row);
    QCOMPARE(place.column, column);
    // A single size column feeds both limits, so each lamp must have a fixed size.
    QCOMPARE(button->minimumSize(), size);
    QCOMPARE(button->maximumSize(), size);
    QCOMPARE(button->iconSize(), iconSize);
    QVERIFY(showsPicture(button->icon(), picture));
    QVERIFY(button->autoRaise());
    // Lamps carry no text, in line with census(), where none appears among the 78 translated
    // texts.
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->font().pointSize(), 12);
}

// The count over the whole form equals the 31 that census() finds in RightGUI. As the panel is
// part of the form, no mQToolButton can lie outside it; adding one on another page fails here and
// leaves census() unchanged.
void TstFormLivePanel::allToolButtonsWithCloseBoxAreInThePanel()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    QCOMPARE(FormCensus::of(&host).perClass.value("mQToolButton"), 31);

    // The petrol/gas switch sits in the middle of the lamps.
    QCOMPARE(ui.gridLayout_8->spacing(), 0);
    QCOMPARE(ui.verticalLayout_24->spacing(), 15);
    // The switch takes rows 1 and 2 and columns 1 to 3, between the symbols and lamps in columns 0
    // and 4. The extra parentheses keep the preprocessor from splitting the braces at their
    // commas.
    QCOMPARE(placeOf(ui.gridLayout_8, ui.horizontalLayout_6), (GridPlace{1, 1, 2, 3}));
    // Together with the fixed 40 by 40 button, these margins make the switch area at least 10 + 40
    // + 10 = 60 wide and 20 + 40 + 20 = 80 high.
    QCOMPARE(ui.horizontalLayout_6->contentsMargins(), QMargins(10, 20, 10, 20));
    QCOMPARE(ui.horizontalLayout_6->itemAt(0)->widget(), ui.m_gasConBtn);
    QCOMPARE(ui.m_gasConBtn->minimumSize(), QSize(40, 40));
    QCOMPARE(ui.m_gasConBtn->maximumSize(), QSize(40, 40));
    QCOMPARE(ui.m_gasConBtn->iconSize(), QSize(40, 40));
    QVERIFY(showsPicture(ui.m_gasConBtn->icon(), QStringLiteral(":/images/gas_button.png")));
    QCOMPARE(ui.m_gasConBtn->toolButtonStyle(), Qt::ToolButtonFollowStyle);
    QCOMPARE(ui.m_gasConBtn->text(), QStringLiteral("Gas"));
}

// Gives this test its own main(), so it builds as a separate program. The moc output has to come
// after the class, whose definition it uses.
QTEST_MAIN(TstFormLivePanel)
#include "tst_formlivepanel.moc"
