// The extra injection and service page of the parameter stack.
#include "formcensus.h"
#include "formchecks.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formstyles.h"
#include "spinboxsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Builds the whole form anew for every test and compares the page tab_7 with fixed expectations,
// so an unintended change of the form ends in a failing row. Most tests come in pairs: a data
// function lists object names with expected values, and its partner fetches one row, looks the
// object up below the page and compares its properties. The census counts the page as a whole and
// catches what no row mentions. Only the state after construction is read; nothing is shown or
// clicked. QMargins is declared a metatype because a data column carries it.
Q_DECLARE_METATYPE(QMargins)

class TestFormTab7 : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // inherits changes from the one before it.
    void init();
    void cleanup();

    // Qt Test runs the slots in the order declared here. A slot ending in _data is not a test
    // itself: it fills the table for the slot of the same name without the suffix, so the two
    // names must change together.
    void census();
    void isFourthParameterPage();
    void layouts_data();
    void layouts();
    void texts_data();
    void texts();
    void doubleSpinBoxes_data();
    void doubleSpinBoxes();
    void sliders_data();
    void sliders();
    void stepButtons_data();
    void stepButtons();
    void serviceIntervalIsTheFormsOnlyDisabledWidget();
    void checkBoxes();
    void serialNumberEdit();
    void groups_data();
    void groups();
    void fonts_data();
    void fonts();
    void widthLimits_data();
    void widthLimits();
    void readingsAreCentred();

private:
    // Owns the form of the running test. Every widget pointer taken from it dies in cleanup(), so
    // none may be kept from one test to the next.
    std::unique_ptr<FormHost> m_host;
};

void TestFormTab7::init()
{
    m_host = std::make_unique<FormHost>();
}

void TestFormTab7::cleanup()
{
    m_host.reset();
}

void TestFormTab7::census()
{
    // A second host, separate from m_host, whose translated strings carry a mark. The mark tells a
    // string that went through translation from one that was set directly, which is how the
    // lookups can be counted.
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const FormCensus census = FormCensus::of(host->ui.tab_7);
    // QFrame: the page frame and four separator lines.
    const QMap<QString, int> perClass{
        {"QCheckBox", 7},   {"QComboBox", 1},   {"QDoubleSpinBox", 3}, {"QFrame", 5},
        {"QGridLayout", 6}, {"QGroupBox", 4},   {"QHBoxLayout", 10},   {"QLabel", 18},
        {"QLineEdit", 1},   {"QSlider", 2},     {"QToolButton", 6}};
    // The counts go by exact class, not by inheritance: QLabel derives from QFrame, yet the 18
    // labels are not among the 5 frames. Comparing the whole map also fails on a class that is not
    // listed.
    QCOMPARE(census.perClass, perClass);
    // The sum of the map: 7+1+3+5+6+4+10+18+1+2+6 = 63. A widget or layout added to the page
    // changes both figures.
    QCOMPARE(census.named(), 63);
    // The other tests find widgets by object name, which is unambiguous only while no name occurs
    // twice.
    QVERIFY(census.duplicates.isEmpty());
    // beside the frame, below the groups, in three grids and in eight rows
    QCOMPARE(census.spacers, 12);
    // 18 label texts, 6 button texts and the 8 service intervals; the empty
    // button texts and group titles are no lookups
    QCOMPARE(census.translatedTexts, 32);
    QCOMPARE(census.translatedStyleSheets, 0);
    // The two plain and two orange panels are the four groups of groups_data(), and the four
    // separators are the lines under their headings, so adding a group moves several of these
    // numbers at once.
    const QMap<QString, int> sheets{{FormStyle::ControlFont, 32},
                                    {FormStyle::PageFont, 1},
                                    {FormStyle::GroupPanel, 2},
                                    {FormStyle::GroupPanelOrange, 2},
                                    {FormStyle::Separator, 4}};
    QCOMPARE(census.styleSheets, sheets);
}

void TestFormTab7::isFourthParameterPage()
{
    Ui::MainGUI &ui = m_host->ui;
    QCOMPARE(ui.tabWidget->indexOf(ui.tab_7), 3);
    // A QStackedWidget is the direct parent of its pages. A QTabWidget would put a stack of its
    // own in between and fail this comparison, whatever the member is called.
    QCOMPARE(ui.tab_7->parentWidget(), ui.tabWidget);
    QCOMPARE(ui.tab_7->layout(), ui.gridLayout_53);
    QCOMPARE(ui.frame->layout(), ui.gridLayout_63);
    QCOMPARE(ui.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frame->frameShadow(), QFrame::Raised);

    // the spacers keep the groups at the top left of the page
    QSpacerItem *right = ui.gridLayout_53->itemAtPosition(0, 1)->spacerItem();
    // The four groups occupy rows 0 to 3 of the column, so row 4 is the first one below them; a
    // fifth group would push this spacer to row 5.
    QSpacerItem *below = ui.gridLayout_63->itemAtPosition(4, 0)->spacerItem();
    QVERIFY(right);
    QVERIFY(below);
    QCOMPARE(right->expandingDirections(), Qt::Horizontal);
    QCOMPARE(below->expandingDirections(), Qt::Vertical);
}

void TestFormTab7::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins"); // -1: the style's default
    // In a grid an item reads name@row,column and then the rows and columns it spans: label_23@2,0
    // 2x1 starts in row 2, column 0 and covers rows 2 and 3. In a horizontal layout the position
    // in the list is the place, so the name stands alone. The 16 rows of the table are the 6 grids
    // and 10 horizontal layouts of the census.
    QTest::addColumn<QStringList>("items");

    const QMargins page(11, 11, 11, 11);
    // QMargins takes left, top, right, bottom, so only the top is fixed at 0 and the other three
    // sides are left to the style.
    const QMargins group(-1, 0, -1, -1);
    const QMargins nested(0, 0, 0, 0);

    // The spacers in this table add up to the census figure: one each in the page, the frame, the
    // extra injection grid and the enrichment grid, and one in each of eight horizontal layouts, 4
    // + 8 = 12.
    QTest::newRow("page") << "gridLayout_53" << 6 << page
                          << QStringList{"spacer@0,1 1x1", "frame@0,0 1x1"};
    QTest::newRow("frame") << "gridLayout_63" << 6 << page
                           << QStringList{"m_OthSetGroupBox@0,0 1x1", "m_OthSetGroupBox_3@1,0 1x1",
                                          "groupBox_8@2,0 1x1", "groupBox_5@3,0 1x1", "spacer@4,0 1x1"};
    QTest::newRow("extra injection") << "gridLayout" << 1 << group
                                     << QStringList{"label_11@0,0 1x3",
                                                    "line_11@1,0 1x3",
                                                    "label_23@2,0 2x1",
                                                    "m_ParainjFuelMuliEnC@3,2 1x1",
                                                    "label_19@4,0 1x1",
                                                    "m_ParainjFuelMuliModfyEnC@4,2 1x1",
                                                    "label_42@5,0 1x1",
                                                    "spacer@5,1 1x1",
                                                    "m_ParainjFuelMuliWideC@5,2 1x1",
                                                    "horizontalLayout_23@6,0 1x3"};
    QTest::newRow("extra injection ratio") << "horizontalLayout_23" << 0 << nested
                                           << QStringList{"m_ParainjMuliRitioCMi", "m_ParainjMuliRitioC",
                                                          "m_ParainjMuliRitioCMa"};
    // The grid has seven columns, 0 to 6, which is why the heading, the line and the slider row
    // span 1x7. The heading fills row 0 although it comes last in the list; sorting the entries by
    // cell would break the comparison.
    QTest::newRow("enrichment") << "gridLayout_17" << 1 << group
                                << QStringList{"label_85@3,3 1x1",
                                               "m_ACC_Fuel_Rich_Time@3,4 1x1",
                                               "spacer@3,2 1x1",
                                               "label_83@3,5 1x1",
                                               "m_ACC_Fuel_Rich_Ct@3,6 1x1",
                                               "line_22@1,0 1x7",
                                               "horizontalLayout_36@4,0 1x7",
                                               "m_ACC_Fuel_Rich_En@3,1 1x1",
                                               "label_58@2,0 2x1",
                                               "label_52@0,0 1x7"};
    QTest::newRow("injection filter") << "horizontalLayout_36" << 0 << nested
                                      << QStringList{"m_Inj_Plus_Filter_I", "m_Inj_Plus_Filter_C",
                                                     "m_Inj_Plus_Filter_A"};
    QTest::newRow("other settings") << "gridLayout_16" << 1 << group
                                    << QStringList{"line_19@1,0 1x1", "horizontalLayout_20@2,0 1x1",
                                                   "horizontalLayout_42@3,0 1x1", "label_30@0,0 1x1"};
    QTest::newRow("start switches") << "horizontalLayout_20" << 6 << nested
                                    << QStringList{"m_ParahotGasStartFlagChkBox", "spacer",
                                                   "m_ParagasCylinderValveConCChkBox"};
    QTest::newRow("forced start") << "horizontalLayout_42" << 6 << nested
                                  << QStringList{"m_Force_Gas_Box", "spacer", "m_Petrol_Gas_Fix_En_Box"};
    QTest::newRow("service") << "gridLayout_57" << 1 << group
                             << QStringList{"label_15@0,0 1x1",
                                            "line_17@1,0 1x1",
                                            "horizontalLayout_33@2,0 1x1",
                                            "horizontalLayout_34@3,0 1x1",
                                            "horizontalLayout_64@4,0 1x1",
                                            "horizontalLayout_32@5,0 1x1",
                                            "horizontalLayout_35@6,0 1x1",
                                            "horizontalLayout_31@7,0 1x1"};
    QTest::newRow("gas time") << "horizontalLayout_33" << 6 << nested
                              << QStringList{"label_65", "spacer", "m_GasRunTime_Txt"};
    QTest::newRow("petrol time") << "horizontalLayout_34" << 6 << nested
                                 << QStringList{"label_67", "spacer", "m_OilRunTime_Txt"};
    QTest::newRow("clear") << "horizontalLayout_64" << 6 << nested
                           << QStringList{"spacer", "ClearRuntime_Button"};
    QTest::newRow("interval") << "horizontalLayout_32" << 6 << nested
                              << QStringList{"label_17", "spacer", "serverSet"};
    QTest::newRow("serial number") << "horizontalLayout_35" << 6 << nested
                                   << QStringList{"label_18", "spacer", "serialNumber"};
    QTest::newRow("serial writing") << "horizontalLayout_31" << 6 << nested
                                    << QStringList{"serialNumLab", "spacer", "serialNumEdit", "serialNumBtn"};
}

// The item order is the creation order; margins left to the style resolve
// against the widget that carries the layout.
void TestFormTab7::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QFETCH(QStringList, items);

    auto *layout = named<QLayout>(m_host->ui.tab_7, name);
    QVERIFY(layout);
    // For a grid, spacing() gives a value only when the horizontal and vertical spacing are equal
    // and -1 otherwise, so this one number checks both.
    QCOMPARE(layout->spacing(), spacing);
    QCOMPARE(layoutContents(layout), items);
    // For a nested layout parentWidget() is the widget that carries the outermost layout. With the
    // group margins the expected value is the style's left, right and bottom for that widget and 0
    // at the top.
    QCOMPARE(layout->contentsMargins(), styleMargins(layout->parentWidget(), margins));
}

void TestFormTab7::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The 24 rows with a text are the 18 labels and 6 buttons of the census; with the eight
    // service intervals they make its 32 translated texts. A new translated caption therefore
    // needs a row here and higher counts there.
    QTest::newRow("extra injection heading") << "label_11" << QStringLiteral("额外喷射设定");
    QTest::newRow("filter") << "label_23" << QStringLiteral("额外喷射过滤");
    QTest::newRow("correction") << "label_19" << QStringLiteral("额外喷射修正");
    QTest::newRow("detection time") << "label_42" << QStringLiteral("额外喷射识别时间/ms");
    QTest::newRow("enrichment time") << "label_85" << QStringLiteral("识别时间/ms");
    QTest::newRow("strength") << "label_83" << QStringLiteral("强度");
    QTest::newRow("enabled") << "label_58" << QStringLiteral("使能");
    QTest::newRow("enrichment heading") << "label_52" << QStringLiteral("加速加浓");
    QTest::newRow("other heading") << "label_30" << QStringLiteral("其他设定");
    QTest::newRow("hot start") << "m_ParahotGasStartFlagChkBox" << QStringLiteral("热态气启动");
    QTest::newRow("refuelling") << "m_ParagasCylinderValveConCChkBox" << QStringLiteral("加气自识别");
    QTest::newRow("forced start") << "m_Force_Gas_Box" << QStringLiteral("强制气启动");
    QTest::newRow("petrol supplement") << "m_Petrol_Gas_Fix_En_Box" << QStringLiteral("补油功能");
    QTest::newRow("service heading") << "label_15" << QStringLiteral("服务设定");
    QTest::newRow("gas time caption") << "label_65" << QStringLiteral("燃气运行时间（h:m:s）");
    QTest::newRow("gas time") << "m_GasRunTime_Txt" << QStringLiteral("n.a.");
    QTest::newRow("petrol time caption") << "label_67" << QStringLiteral("燃油运行时间（h:m:s）");
    QTest::newRow("petrol time") << "m_OilRunTime_Txt" << QStringLiteral("n.a.");
    QTest::newRow("clear") << "ClearRuntime_Button" << QStringLiteral("清除");
    QTest::newRow("interval caption") << "label_17" << QStringLiteral("服务设置");
    QTest::newRow("serial caption") << "label_18" << QStringLiteral("序列号");
    QTest::newRow("serial number") << "serialNumber" << QStringLiteral("--");
    QTest::newRow("serial writing") << "serialNumLab" << QStringLiteral("序列号写入");
    QTest::newRow("write") << "serialNumBtn" << QStringLiteral("W");
    // captioned by the label to their left
    QTest::newRow("filter switch") << "m_ParainjFuelMuliEnC" << QString();
    QTest::newRow("correction switch") << "m_ParainjFuelMuliModfyEnC" << QString();
    QTest::newRow("enrichment switch") << "m_ACC_Fuel_Rich_En" << QString();
    QTest::newRow("ratio down") << "m_ParainjMuliRitioCMi" << QString();
    QTest::newRow("ratio up") << "m_ParainjMuliRitioCMa" << QString();
    QTest::newRow("filter down") << "m_Inj_Plus_Filter_I" << QString();
    QTest::newRow("filter up") << "m_Inj_Plus_Filter_A" << QString();
}

void TestFormTab7::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = named<QWidget>(m_host->ui.tab_7, name);
    QVERIFY(widget);
    // Labels, check boxes and tool buttons share no base class with a text() method, but each has
    // a text property, so one lookup serves them all. A null QString equals an empty one, which
    // lets QString() in the table stand for no text.
    QCOMPARE(widget->property("text").toString(), text);
}

void TestFormTab7::doubleSpinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");

    QTest::newRow("detection time") << "m_ParainjFuelMuliWideC" << 1 << 0.0 << 3.0 << 0.1 << 0.0;
    QTest::newRow("enrichment time") << "m_ACC_Fuel_Rich_Time" << 1 << 1.0 << 20.0 << 0.1 << 1.0;
    QTest::newRow("strength") << "m_ACC_Fuel_Rich_Ct" << 0 << 1.0 << 50.0 << 1.0 << 1.0;
}

void TestFormTab7::doubleSpinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, value);

    auto *spin = named<QDoubleSpinBox>(m_host->ui.tab_7, name);
    QVERIFY(spin);
    // SpinBoxSettings is filled in the order minimum, maximum, step, decimals, value, unlike the
    // table, where decimals come first. The extra parentheses keep the preprocessor from splitting
    // the braces at their commas into separate macro arguments.
    QCOMPARE(SpinBoxSettings::of(spin), (SpinBoxSettings{minimum, maximum, step, decimals, value}));
    QCOMPARE(spin->styleSheet(), FormStyle::ControlFont);
}

void TestFormTab7::sliders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");

    // the ratio slider keeps QSlider's page step
    QTest::newRow("extra injection ratio") << "m_ParainjMuliRitioC" << 50 << 255 << 10;
    QTest::newRow("injection filter") << "m_Inj_Plus_Filter_C" << 50 << 200 << 10;
}

void TestFormTab7::sliders()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, pageStep);

    auto *slider = named<QSlider>(m_host->ui.tab_7, name);
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    // The table needs no column for the value: both sliders start at their lower end, 50, because
    // raising the minimum above QSlider's initial 0 carries the value with it.
    QCOMPARE(slider->value(), minimum);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), pageStep);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(slider->tickInterval(), 0);
}

void TestFormTab7::stepButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");

    // These are four of the six tool buttons. The other two, ClearRuntime_Button and serialNumBtn,
    // carry a text and have their rows in texts_data().
    QTest::newRow("ratio down") << "m_ParainjMuliRitioCMi" << MinusPicture;
    QTest::newRow("ratio up") << "m_ParainjMuliRitioCMa" << PlusPicture;
    QTest::newRow("filter down") << "m_Inj_Plus_Filter_I" << MinusPicture;
    QTest::newRow("filter up") << "m_Inj_Plus_Filter_A" << PlusPicture;
}

void TestFormTab7::stepButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);

    verifyStepButton(named<QToolButton>(m_host->ui.tab_7, name), picture);
}

void TestFormTab7::serviceIntervalIsTheFormsOnlyDisabledWidget()
{
    QComboBox *interval = m_host->ui.serverSet;
    QVERIFY(!interval->isEnabled());
    // isEnabled() is also false when an ancestor is disabled. The caption sits in the same group,
    // so its being enabled shows that the box itself is switched off and not the group.
    QVERIFY(m_host->ui.label_17->isEnabled());
    QCOMPARE(interval->currentIndex(), 0);
    QCOMPARE(interval->currentText(), QStringLiteral("不设定"));
    QCOMPARE(itemTexts(interval), (QStringList{QStringLiteral("不设定"), "1000", "2000", "5000", "10000",
                                               "20000", "50000", "100000"}));
    QCOMPARE(interval->minimumWidth(), 150);
    QCOMPARE(interval->styleSheet(), FormStyle::ControlFont);

    QStringList disabled;
    // The walk covers the whole form and not only this page, so a widget disabled on another page
    // fails this test too.
    for (const QWidget *widget : formWidgets(m_host.get())) {
        if (!widget->isEnabled())
            disabled << widget->objectName();
    }
    QCOMPARE(disabled, QStringList{"serverSet"});

    // the stack hides the pages it does not show, but nothing on a page is hidden
    QStringList hidden;
    // isHidden() reports an explicit hide, unlike isVisible(), which would be false throughout
    // because the host is not shown. tab_7 itself is hidden while another page is current, so the
    // walk has to start below it.
    for (const QWidget *widget : formWidgets(m_host->ui.tab_7)) {
        if (widget->isHidden())
            hidden << widget->objectName();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(' ')));
}

void TestFormTab7::checkBoxes()
{
    const QList<QCheckBox *> boxes = m_host->ui.tab_7->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 7);
    for (const QCheckBox *box : boxes) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QVERIFY(!box->isTristate());
        QCOMPARE(box->styleSheet(), FormStyle::ControlFont);
    }

    // the four start and change-over switches share their rows with a spacer
    for (const QCheckBox *box : {m_host->ui.m_ParahotGasStartFlagChkBox,
                                 m_host->ui.m_ParagasCylinderValveConCChkBox, m_host->ui.m_Force_Gas_Box,
                                 m_host->ui.m_Petrol_Gas_Fix_En_Box}) {
        QCOMPARE(box->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
    // Taken from a fresh check box rather than written out, so the expectation follows Qt's own
    // default for the class.
    const QSizePolicy classDefault = QCheckBox().sizePolicy();
    QCOMPARE(m_host->ui.m_ParainjFuelMuliEnC->sizePolicy(), classDefault);
    QCOMPARE(m_host->ui.m_ACC_Fuel_Rich_En->sizePolicy(), classDefault);
}

void TestFormTab7::serialNumberEdit()
{
    QLineEdit *edit = m_host->ui.serialNumEdit;
    QVERIFY(edit->text().isEmpty());
    // With no mask, no validator and Qt's default length, the form accepts whatever is typed; a
    // format for serial numbers is not part of it.
    QVERIFY(edit->inputMask().isEmpty());
    QVERIFY(!edit->validator());
    QCOMPARE(edit->maxLength(), QLineEdit().maxLength());
    QCOMPARE(edit->minimumWidth(), 121);
    QCOMPARE(edit->maximumWidth(), 121);
    QCOMPARE(edit->styleSheet(), FormStyle::ControlFont);
}

void TestFormTab7::groups_data()
{
    // The heading and line columns hold the object names of the label and separator inside the
    // group, not texts. QWIDGETSIZE_MAX is Qt's value for no upper limit.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("line");

    QTest::newRow("extra injection") << "m_OthSetGroupBox" << FormStyle::GroupPanelOrange << true << 1038
                                     << "label_11" << "line_11";
    QTest::newRow("enrichment") << "m_OthSetGroupBox_3" << FormStyle::GroupPanelOrange << true << 1038
                                << "label_52" << "line_22";
    QTest::newRow("other") << "groupBox_8" << FormStyle::GroupPanel << false << 563 << "label_30" << "line_19";
    QTest::newRow("service") << "groupBox_5" << FormStyle::GroupPanel << false << QWIDGETSIZE_MAX << "label_15"
                             << "line_17";
}

// Every group draws the panel, shows no title and starts with a centred
// heading over a separator line.
void TestFormTab7::groups()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    QFETCH(bool, flat);
    QFETCH(int, maximumWidth);
    QFETCH(QString, heading);
    QFETCH(QString, line);

    auto *group = named<QGroupBox>(m_host->ui.frame, name);
    QVERIFY(group);
    // The lookup also finds deeper descendants, so the parent is compared separately to prove that
    // the group is not nested in another one.
    QCOMPARE(group->parentWidget(), m_host->ui.frame);
    QCOMPARE(group->styleSheet(), style);
    QVERIFY(group->title().isEmpty());
    QCOMPARE(group->isFlat(), flat);
    // The title alignment is pinned only for the two flat groups. QGroupBox returns it as an int,
    // hence the cast for QCOMPARE, which wants equal types.
    if (flat)
        QCOMPARE(group->alignment(), int(Qt::AlignCenter));
    QCOMPARE(group->minimumWidth(), 500);
    QCOMPARE(group->maximumWidth(), maximumWidth);
    QVERIFY(!group->isCheckable());

    auto *label = named<QLabel>(group, heading);
    QVERIFY(label);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->maximumHeight(), 30);
    QCOMPARE(label->styleSheet(), FormStyle::ControlFont);

    auto *separator = named<QFrame>(group, line);
    QVERIFY(separator);
    QCOMPARE(separator->frameShape(), QFrame::HLine);
    QCOMPARE(separator->frameShadow(), QFrame::Sunken);
    QCOMPARE(separator->styleSheet(), FormStyle::Separator);
}

void TestFormTab7::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize"); // 0: no font of its own

    for (const char *name : {"m_ParainjFuelMuliEnC", "m_ParainjFuelMuliModfyEnC", "label_42",
                             "m_ParainjFuelMuliWideC", "m_ACC_Fuel_Rich_Time", "m_ACC_Fuel_Rich_Ct",
                             "m_ACC_Fuel_Rich_En", "label_65", "m_GasRunTime_Txt", "label_67",
                             "m_OilRunTime_Txt"})
        QTest::newRow(name) << QString::fromLatin1(name) << 12;
    QTest::newRow("m_OthSetGroupBox") << "m_OthSetGroupBox" << 10;
    QTest::newRow("m_OthSetGroupBox_3") << "m_OthSetGroupBox_3" << 10;
    // Only where no ancestor below the stack sets a font: inside a group with
    // a font of its own, the style sheet machinery marks a child's font as
    // set when it restores it.
    for (const char *name : {"frame", "groupBox_8", "groupBox_5", "label_30", "m_ParahotGasStartFlagChkBox",
                             "m_Petrol_Gas_Fix_En_Box", "label_15", "label_17", "serverSet", "serialNumEdit",
                             "ClearRuntime_Button"})
        QTest::newRow(name) << QString::fromLatin1(name) << 0;
}

void TestFormTab7::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);

    QWidget *widget = named<QWidget>(m_host->ui.tab_7, name);
    QVERIFY(widget);
    // Qt sets WA_SetFont when a widget is given a font of its own; an inherited font leaves it
    // clear. The size alone could not tell the two apart.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), pointSize != 0);
    if (pointSize == 0)
        return;
    QVERIFY(isTimesNewRoman(widget->font(), pointSize));
}

void TestFormTab7::widthLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("maximumWidth");

    QTest::newRow("detection time") << "m_ParainjFuelMuliWideC" << 100 << 100;
    QTest::newRow("correction switch") << "m_ParainjFuelMuliModfyEnC" << 0 << 300;
    QTest::newRow("enrichment switch") << "m_ACC_Fuel_Rich_En" << 0 << 30;
    QTest::newRow("gas time") << "m_GasRunTime_Txt" << 0 << 150;
    QTest::newRow("petrol time") << "m_OilRunTime_Txt" << 0 << 150;
}

void TestFormTab7::widthLimits()
{
    QFETCH(QString, name);
    QFETCH(int, minimumWidth);
    QFETCH(int, maximumWidth);

    QWidget *widget = named<QWidget>(m_host->ui.tab_7, name);
    QVERIFY(widget);
    QCOMPARE(widget->minimumWidth(), minimumWidth);
    QCOMPARE(widget->maximumWidth(), maximumWidth);
    // The heights must still have Qt's defaults, so a limit set by fixing the whole size instead
    // of the width is caught.
    QCOMPARE(widget->minimumHeight(), 0);
    QCOMPARE(widget->maximumHeight(), QWIDGETSIZE_MAX);
}

void TestFormTab7::readingsAreCentred()
{
    for (const QLabel *label : {m_host->ui.m_GasRunTime_Txt, m_host->ui.m_OilRunTime_Txt, m_host->ui.serialNumber})
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    // their captions keep the label's default alignment
    QCOMPARE(m_host->ui.label_65->alignment(), QLabel().alignment());
}

// Creates the QApplication that widgets need before the first one is built, then runs the slots.
// The class is declared in this source file, so its moc output has to be included below it.
QTEST_MAIN(TestFormTab7)
#include "tst_formtab7.moc"
