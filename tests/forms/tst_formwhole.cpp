// The main window form as a whole: its census against the object table,
// the text pass, the style vocabulary, and the objects the main window
// relies on, each under its name and with its class.
#include "formcensus.h"
#include "formhost.h"
#include "formlookup.h"
#include "formstyles.h"
#include "markingtranslator.h"

#include <QComboBox>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

// The objects the main window reads, sets or connects, by class.
struct NamedClass
{
    // Spelled exactly as FormCensus::classOf returns it, because the test compares the two as
    // text. A base class does not stand in for a derived one: mQToolButton and QToolButton have
    // their own entries here and in the census.
    const char *className;
    // Object names as set on the form, not member paths. Each name becomes one data row, and the
    // lookup searches the whole form for it, so it must match to the letter, odd spellings such as
    // ConnectInfo_dispaly included.
    QStringList names;
};

// Returns a reference to a table built on the first call and kept until the program ends, so
// callers may hold references to its entries while looping.
const QList<NamedClass> &windowObjects()
{
    // When a widget on the form is renamed or changes class, its entry has to move with it.
    // Layouts may be listed as well as widgets, as the QVBoxLayout entry shows, because the lookup
    // works on QObject.
    static const QList<NamedClass> objects{
    {"QLabel", {
        "eCUInfo", "label_14", "label_38", "label_50", "label_51", "label_56", "r_BatteryVol_txt",
        "r_BoardTmp_txt", "r_CoolTmp_txt", "r_GasPressure_txt", "r_GasTmp_txt", "r_LongTrim_txt",
        "r_MAPPressure_txt", "r_O2InVol_txt", "r_O2OutVol_txt", "r_OBDAdaptive_txt", "r_ShortTrim_txt",
        "r_Speed_txt", "r_TimingAdvancer_txt", "r_gasTimeN1", "r_gasTimeN2", "r_gasTimeN3", "r_gasTimeN4",
        "r_gasTimeN5", "r_gasTimeN6", "r_gasTimeN7", "r_gasTimeN8", "r_petrolTimeN1", "r_petrolTimeN2",
        "r_petrolTimeN3", "r_petrolTimeN4", "r_petrolTimeN5", "r_petrolTimeN6", "r_petrolTimeN7",
        "r_petrolTimeN8", "CrankTimeLab", "CrankTimeLab_5", "CrankTimeLab_6", "jetAngleLab",
        "jetDrvVot_label", "jetIdenVot_label", "jetTimeLab", "jetTimeLab_4", "label_10", "label_44",
        "label_54", "label_74", "label_108", "label_Inj_Siu_Type", "label_29", "label_45", "label_49",
        "label_61", "label_137", "label_144", "label_148", "label_161", "label_164",
        "m_ParaaDInputPresMeteru16", "label_83", "label_85", "m_GasRunTime_Txt", "m_OilRunTime_Txt",
        "serialNumLab", "serialNumber", "label_5", "label_7", "label_26", "label_27", "label_59", "label_63",
        "label_70", "label_72", "label_75", "label_77", "label_78", "label_79", "label_81", "label_93",
        "label_109", "r_LongTrim_txt_1", "r_LongTrim_txt_2", "r_OBD_MAP_S_txt", "r_ShortTrim_txt_1",
        "r_ShortTrim_txt_2", "label_16", "label_20", "label_21", "label_41", "label_47", "label_31",
        "label_32", "label_33", "label_34", "label_35", "label_36", "label_37", "label_39", "label_40"}},
    {"QToolButton", {
        "mainGUIclose", "mainGUImaxornor", "mainGUImenu", "mainGUIminiz", "ConnectInfo_dispaly_1",
        "m_ParacorrectDelegateBtn1", "m_ParacorrectDelegateBtn2", "m_ParacorrectDelegateBtn3",
        "m_ParacorrectDelegateBtn4", "m_ParacorrectDelegateBtn5", "m_ParacorrectDelegateBtn6",
        "m_ParacorrectDelegateBtn7", "m_ParacorrectDelegateBtn8", "m_gasLed0", "m_gasLed1", "m_gasLed2",
        "m_gasLed3", "m_gasLed4", "m_gasoilLed", "m_gasoilLed2", "m_gasoilLed2_2", "m_gasoilLed2_3",
        "m_Bank1Sel1", "m_Bank1Sel2", "m_Bank1Sel3", "m_Bank1Sel4", "m_Bank1Sel5", "m_Bank1Sel6",
        "m_Bank1Sel7", "m_Bank1Sel8", "m_O2emul_ValuetoB", "m_O2emul_ValuetoS", "ClearRuntime_Button",
        "m_Inj_Plus_Filter_A", "m_Inj_Plus_Filter_I", "m_ParainjMuliRitioCMa", "m_ParainjMuliRitioCMi",
        "serialNumBtn", "DCTBtn_1", "DCTBtn_2", "m_OBD_Clear_Speed_A", "m_OBD_Clear_Speed_I",
        "r_LongTrim_Btn_2", "r_ShortTrim_Btn_2", "m_Map0Left_Btn", "m_Map0Right_Btn", "m_Map0Left_Btn_2",
        "m_Map0Right_Btn_2", "toolButton_7", "toolButton_8", "toolButton_3", "toolButton_4", "toolButton_5",
        "toolButton_6", "toolButton_13", "toolButton_14", "toolButton_17", "toolButton_18", "toolButton_19",
        "toolButton_20", "toolButton_21", "toolButton_22", "toolButton_23", "toolButton_24"}},
    {"mQToolButton", {
        "ConnectInfo_dispaly", "m_gasConBtn", "r_BatteryVol_Btn", "r_BoardTmp_Btn", "r_CoolTmp_Btn",
        "r_GasPressure_Btn", "r_GasTmp_Btn", "r_LongTrim_Btn", "r_MAPPressure_Btn", "r_O2InVol_Btn",
        "r_O2InVol_Btn_5", "r_OBDAdaptive", "r_ShortTrim_Btn", "r_Speed_Btn", "r_TimingAdvancer",
        "scop_Inj_Gas_Time_New_ENBtn", "scop_Inj_Gas_Time_New_ENBtn2", "scop_Inj_Gas_Time_New_ENBtn3",
        "scop_Inj_Gas_Time_New_ENBtn4", "scop_Inj_Gas_Time_New_ENBtn5", "scop_Inj_Gas_Time_New_ENBtn6",
        "scop_Inj_Gas_Time_New_ENBtn7", "scop_Inj_Gas_Time_New_ENBtn8", "scop_Inj_Oil_Time_New_ENBtn",
        "scop_Inj_Oil_Time_New_ENBtn2", "scop_Inj_Oil_Time_New_ENBtn3", "scop_Inj_Oil_Time_New_ENBtn4",
        "scop_Inj_Oil_Time_New_ENBtn5", "scop_Inj_Oil_Time_New_ENBtn6", "scop_Inj_Oil_Time_New_ENBtn7",
        "scop_Inj_Oil_Time_New_ENBtn8"}},
    {"QWidget", {
        "gasDisplay_w", "r_PetrolGasTime_W", "tab_4", "tab_5", "tab_6", "tab_7", "tab_8", "widget", "page_2",
        "tab_14", "tab_15", "tab_16", "tab_17", "mapTab", "mapTab_1", "mapTab_2", "mapTab_3", "mapTab_4",
        "page_3", "page_4", "page_5", "page_6", "page_7"}},
    {"QPushButton", {
        "l_FactoryParameter_btn", "l_LoadParameter_btn", "l_SaveParameter_btn", "CylinderRecacu_btn",
        "ECUstate_btn", "m_gasbtnAccept", "m_OilDiaClear_Btn", "m_autoStartStop", "m_SpeedCrecRst_Btn",
        "m_PulseCrecRst_Btn", "m_PressureRstClose_Btn", "m_TempCrecRst_Btn", "m_TempCrecRst_Btn_2",
        "m_Map0RstParamete_Btn", "m_mapChangeNtn", "m_Map0RstParamete_Btn_2", "m_mapChangeNtn_2",
        "m_Map1RstParamete_Btn_2", "m_mapChangeNtn1_2", "m_Map1RstParamete_Btn", "m_mapChangeNtn1",
        "m_Map2RstParamete_Btn", "m_mapChangeNtn2", "m_Map2RstParamete_Btn_4", "m_mapChangeNtn2_4",
        "m_Map2RstParamete_Btn_6", "m_mapChangeNtn2_6", "m_Map2RstParamete_Btn_7", "m_mapChangeNtn2_7",
        "m_Map2RstParamete_Btn_8", "m_mapChangeNtn2_8", "m_Map2RstParamete_Btn_9", "m_mapChangeNtn2_9",
        "m_gasDiaClear_Btn", "m_scopStartorStop", "scop_Save", "scope_load"}},
    {"QFrame", {
        "frame_5"}},
    {"QSpinBox", {
        "CrankRate", "CrankRateM", "CrankRateP", "CrankTime", "jetTime", "jetTime_4", "m_ParacoolantTempMinC",
        "m_ParaengSpeedMaxC", "m_ParaengSpeedMinC", "m_ParaengSpeedrelease", "m_Paraenvehiclesp",
        "m_ParafuelChangeCoolantTempC", "m_ParafuelChangeCylC", "m_ParafuelChangeDelay",
        "m_ParafuelChangeEngSpeedC", "m_INJ1_Correct", "m_INJ2_Correct", "m_INJ3_Correct", "m_INJ4_Correct",
        "m_INJ5_Correct", "m_INJ6_Correct", "m_INJ7_Correct", "m_INJ8_Correct", "m_ParaInj_Gas_Time_Max_C",
        "m_OBD_Speed_C"}},
    {"QGroupBox", {
        "groupBox", "groupBox_2", "m_BasicSetGroupBox", "m_ConvSetGroupBox", "m_OthSetGroupBox_2",
        "m_OthSetGroupBox_5", "groupBox_9", "m_GasInfo_W", "m_GasInfo_W_2", "m_GasInfo_W_3", "m_GasInfo_W_4",
        "m_O2emul_Group", "m_SensorSetGroupBox", "groupBox_5", "groupBox_8", "m_OthSetGroupBox",
        "m_OthSetGroupBox_3", "groupBox_3", "groupBox_4", "m_OilDisGroupBox", "m_OthSetGroupBox_4",
        "m_StopCalGroupBox", "m_GasDisGroupBox"}},
    {"QDoubleSpinBox", {
        "jetAngle", "jetDrvVot", "jetIdenVot", "m_ParaToGasDelay", "m_ParafuelChangetoGMAP",
        "m_ParafuelChangetoPMAP", "m_ParagasPressureMinC", "m_ParalowPressToOilDelay", "m_Coefficient_A_C",
        "m_Coefficient_B_C", "m_Inj_Plus_Wide_Max_C", "m_Inj_Plus_Wide_Min_C", "m_Inj_Rail_Press_Max",
        "m_Inj_Rail_Press_Min", "m_ParaInj_Gas_Time_Min_C", "m_ParagasPresMeterLev1C",
        "m_ParagasPresMeterLev2C", "m_ParagasPresMeterLev3C", "m_ParagasPresMeterLev4C", "m_ACC_Fuel_Rich_Ct",
        "m_ACC_Fuel_Rich_Time", "m_ParainjFuelMuliWideC", "m_ParaOBD_Adaptive_Max_C",
        "m_ParaOBD_Adaptive_Min_C", "m_ParainjGasTotalGain1C", "m_ParaInj_Compensation_Time_C",
        "m_PressureWork_Spin"}},
    {"QLineEdit", {
        "m_Cyl_Sequence", "m_ECUstate", "m_ParaquzhouTypeCnt", "m_ParaquzhouTypePhyCnt", "serialNumEdit",
        "DTC_AutoCleared_Code_1", "DTC_AutoCleared_Code_2"}},
    {"QComboBox", {
        "m_InjSimType", "m_ParaInj_Fuel_Sequential_C", "m_ParacrankshaftOutput", "m_ParacrankshaftOutputSig",
        "m_ParacylinderTypeC", "m_ParaengineTypeC", "m_ParafuelInjectType", "m_ParafuleTypeC",
        "m_ParainjSpeedNumC", "m_ParaspeedSignalTypeC", "m_ParaspeedSignalTypeC1", "m_ParafuelChangeTypeC",
        "m_ParaSwitch_Type_C", "m_ParacoolantTempSenserTypeC", "m_ParagasCylinderValveCon",
        "m_ParagasLeakSensorConnetedC", "m_ParagasPresMeterTpyeC", "m_ParagasPressDiffMod",
        "m_ParagasTempSenserTypeC", "m_ParagaspressSenserTypeC", "m_ParaoSenserTypeC", "m_ParapressSenType",
        "m_PararailTpyeC", "m_Pararail_Hot", "railInjTpyeC", "serverSet", "m_OBDAutoAdaptiveEn_Box",
        "m_OBDAutoClearEn_Box", "m_OBDAutoClearType_Box", "m_OBDEnabletime_Box", "m_OBDFailDiagnosisEN_Com",
        "m_OBDFaultGetEN_Com", "m_OBDO2read_Con"}},
    {"QCheckBox", {
        "m_ParastartStopFlagChkBox", "m_O2Sensor_Discon", "m_O2emul_Enable", "m_ACC_Fuel_Rich_En",
        "m_Force_Gas_Box", "m_ParagasCylinderValveConCChkBox", "m_ParahotGasStartFlagChkBox",
        "m_ParainjFuelMuliEnC", "m_ParainjFuelMuliModfyEnC", "m_Petrol_Gas_Fix_En_Box",
        "m_autoCalChangeTypeC", "m_autoCalSpeedTypeC", "m_gasDiaDisC_Cek", "m_gasDiaENC_Cek"}},
    {"QSlider", {
        "m_O2emul_Value", "m_Inj_Plus_Filter_C", "m_ParainjMuliRitioC", "m_OBD_Clear_Speed",
        "m_autoDialvalue"}},
    {"QTableWidget", {
        "m_OilDiagnosis_Tab", "m_SpeedCrec_Tab", "m_PulseCrec_Tab", "m_Pressure_Tab", "m_TempCrec_Tab",
        "m_TempCrec_Tab_2", "m_GasDiagnosis_Tab"}},
    {"QProgressBar", {
        "m_autoProgress"}},
    {"QRadioButton", {
        "m_SpeedCrecClose_Btn", "m_SpeedCrecManul_Btn", "m_PulseCrecClose_Btn", "m_PulseCrecManul_Btn",
        "m_PressureCrecClose_Btn", "m_PressureCrecManul_Btn", "m_TempCrecClose_Btn", "m_TempCrecManul_Btn",
        "m_Coolant_TempCrecClose_Btn", "m_Coolant_TempCrecManul_Btn"}},
    {"QScrollArea", {
        "m_gasoilRatioArea", "m_gasOilRatioReviArea", "Inj_Rail_Press_Gain", "m_crankAngleAdvArea",
        "m_injOilResTimeArea", "rail_pressure_siu", "rail_pressure_res_time", "rail_pressure_res_time_1",
        "m_injspeedmapgainB1Area", "m_injspeedmapgainB2Area"}},
    {"QCustomPlot", {
        "scope", "scope_2", "scope_3", "scope_4", "scope_5"}},
    {"QVBoxLayout", {
        "chartViewLayout_2", "chartViewLayout_3", "chartViewLayout_4", "chartViewLayout_5"}},
    };
    return objects;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. The tests do not depend on one
// another: those that inspect the form as a whole build their own, and the name checks only read
// the shared one. Since the class has Q_OBJECT and lives in a .cpp file, the generated .moc must
// be included after it, at the end of the file.
class TstFormWhole : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, when the application object already exists.
    // Widgets cannot be created before that, which is why the host is made here and not as a plain
    // member.
    void initTestCase() { m_host = std::make_unique<FormHost>(); }
    // Runs once after the last test and destroys the shared form while the application object is
    // still alive.
    void cleanupTestCase() { m_host.reset(); }
    void censusOfTheWholeForm();
    void textPassLooksUpEveryTextOnce();
    void styleVocabulary();
    // Qt Test pairs this slot with the test through the _data suffix, so the two names must be
    // changed together.
    void windowObjectsExistWithTheirClass_data();
    void windowObjectsExistWithTheirClass();
    void nothingHiddenAndOnlyOneDisabled();
    void placesForTheWindowStartEmpty();
    void comboBoxesGetTheirIndexAfterTheirItems();

private:
    // Null until initTestCase has run. Only windowObjectsExistWithTheirClass uses it; building a
    // form for each of its several hundred rows would repeat the same work without changing the
    // result.
    std::unique_ptr<FormHost> m_host;  // one form for the many name checks
};

void TstFormWhole::censusOfTheWholeForm()
{
    FormHost host;
    const FormCensus census = FormCensus::of(&host);
    // The whole map is compared, so a class that is missing here or new on the form fails the test
    // just as a wrong count does. Adding a widget to the form means raising its class count and
    // the total below.
    const QMap<QString, int> expected{
        {"QLabel", 180}, {"QHBoxLayout", 120}, {"QToolButton", 67}, {"QGridLayout", 67},
        {"QWidget", 44}, {"QPushButton", 37}, {"QVBoxLayout", 36}, {"QComboBox", 33},
        {"mQToolButton", 31}, {"QGroupBox", 28}, {"QDoubleSpinBox", 27}, {"QFrame", 26},
        {"QSpinBox", 25}, {"QCheckBox", 14}, {"QScrollArea", 10}, {"QRadioButton", 10},
        {"QTableWidget", 7}, {"QLineEdit", 7}, {"QSlider", 5}, {"QCustomPlot", 5},
        {"QStackedWidget", 4}, {"QProgressBar", 1},
    };
    QCOMPARE(census.perClass, expected);
    // This is the sum of the counts above: 180 labels + 120 horizontal layouts + 67 + 67 and so on
    // down to the single progress bar gives 784. Spacers are not part of it and are checked on
    // their own.
    QCOMPARE(census.named(), 784);
    QCOMPARE(census.spacers, 118);
    // Unique names are what lets the name check further down demand exactly one match for each
    // object.
    QCOMPARE(census.duplicates, QStringList());

    // Table items are not QObjects, so a search through the object tree cannot find them. They are
    // counted here by asking each table for its cells and headers.
    int tableItems = 0;
    for (const QTableWidget *table : host.findChildren<QTableWidget *>()) {
        for (int row = 0; row < table->rowCount(); ++row) {
            // item() returns null for a cell that was never given an item, so empty cells add
            // nothing and only items that were really set are counted.
            for (int column = 0; column < table->columnCount(); ++column)
                tableItems += table->item(row, column) ? 1 : 0;
        }
        // Header items are stored apart from the cells, so a table with columns but no rows still
        // adds its column titles here.
        for (int column = 0; column < table->columnCount(); ++column)
            tableItems += table->horizontalHeaderItem(column) ? 1 : 0;
        // Row headers follow the same rule: a row that shows only its default number has no item
        // and adds nothing.
        for (int row = 0; row < table->rowCount(); ++row)
            tableItems += table->verticalHeaderItem(row) ? 1 : 0;
    }
    QCOMPARE(tableItems, 150);
}

void TstFormWhole::textPassLooksUpEveryTextOnce()
{
    int lookups = 0;
    // The address of lookups is handed over so that the build can count into it; the value is read
    // only once the form is complete.
    const std::unique_ptr<FormHost> host = FormHost::buildMarked(&lookups);
    QCOMPARE(lookups, 581);
    const FormCensus census = FormCensus::of(host.get());
    // Every lookup shows somewhere, except the current text of
    // m_InjSimType, which picks one of its translated items.
    QCOMPARE(census.translatedTexts, 580);
    QCOMPARE(census.translatedStyleSheets, 31);
    // unmarked() takes the translation marking off again, so the selected item can be compared
    // with its source text.
    QCOMPARE(MarkingTranslator::unmarked(host->ui.m_InjSimType->currentText()), QStringLiteral("标准"));
}

void TstFormWhole::styleVocabulary()
{
    // The counter argument is left out here, since this test looks only at the resulting style
    // sheets.
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const FormCensus census = FormCensus::of(host.get());
    const QMap<QString, int> &sheets = census.styleSheets;
    // Keyed by the full text of the sheet, so sheets that differ by no more than a space or a
    // newline are separate entries. The map is compared as a whole: a widget given a slightly
    // different sheet lowers one count and adds an unexpected key. The counts add up to 387 styled
    // widgets, 300 of them with ControlFont.
    const QMap<QString, int> expected{
        {FormStyle::WindowFont, 1},
        {FormStyle::TitleBar, 1},
        {FormStyle::ControlFontGreyTwice, 1},
        {FormStyle::ControlFontGrey, 2},
        {FormStyle::ControlFont, 300},
        {FormStyle::ControlFontNewline, 1},
        {FormStyle::LiveValueFont, 29},
        {FormStyle::PageFont, 6},
        {FormStyle::GroupPanel, 18},
        {FormStyle::GroupPanelSpaced, 4},
        {FormStyle::GroupPanelDoubleSpace, 1},
        {FormStyle::GroupPanelYellow, 1},
        {FormStyle::GroupPanelOrange, 3},
        {FormStyle::Separator, 12},
        {FormStyle::SeparatorBlue, 3},
        {FormStyle::SeparatorArched, 3},
        {FormStyle::ScalePicture, 1},
    };
    QCOMPARE(sheets, expected);
    // The three empty sheets the form sets leave these widgets unstyled.
    for (QWidget *widget : {host->ui.RightGUI, host->ui.r_PetrolGasTime_W, host->ui.LeftGUI})
        QCOMPARE(widget->styleSheet(), QString());
    // No group box shows a title.
    for (const QGroupBox *group : host->findChildren<QGroupBox *>())
        QCOMPARE(group->title(), QString());
}

void TstFormWhole::windowObjectsExistWithTheirClass_data()
{
    // The column names must match those in QFETCH, and their order must match the order in which
    // each row is streamed: class first, then name.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    for (const NamedClass &entry : windowObjects()) {
        // The object name doubles as the row tag, so a failure says which object is concerned, and
        // a single one can be run by giving the test name, a colon and the tag, for example
        // eCUInfo.
        for (const QString &name : entry.names)
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(entry.className) << name;
    }
}

void TstFormWhole::windowObjectsExistWithTheirClass()
{
    QFETCH(QString, className);
    QFETCH(QString, name);
    // Searching for QObject rather than QWidget also finds layouts. It also means that an object
    // with the right name but the wrong class is still found, and is then reported as a class
    // mismatch instead of as missing.
    const QList<QObject *> found = m_host->findChildren<QObject *>(name);
    // QCOMPARE leaves the function on failure, so first() below is never called on an empty list.
    QCOMPARE(found.size(), 1);
    QCOMPARE(FormCensus::classOf(found.first()), className);
}

void TstFormWhole::nothingHiddenAndOnlyOneDisabled()
{
    FormHost host;
    // Names are collected and compared at the end, so one failure shows an offending widget by
    // name instead of a bare true or false.
    QStringList hidden, disabled;
    for (const QWidget *widget : formWidgets(&host)) {
        const QString name = widget->objectName();
        // A stacked widget hides the pages it does not show.
        if (widget->isHidden() && !qobject_cast<QStackedWidget *>(widget->parentWidget()))
            hidden << name;
        // Unlike the hidden flag, the disabled state is inherited: disabling a container would put
        // every widget inside it on this list as well.
        if (!widget->isEnabled())
            disabled << name;
    }
    QCOMPARE(hidden, QStringList());
    QCOMPARE(disabled, QStringList{"serverSet"});
}

void TstFormWhole::placesForTheWindowStartEmpty()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    // The list is typed as QLayout so that the class can be checked at run time in the loop
    // instead of being fixed by the member's declared type.
    for (QLayout *layout : QList<QLayout *>{ui.MainTabBarLayout, ui.tabWidgetBarLayout, ui.tabWidgetLayout_13,
                                            ui.m_mapsWidgetBar, ui.chartViewLayout_1, ui.chartViewLayout_2,
                                            ui.chartViewLayout_3, ui.chartViewLayout_4, ui.chartViewLayout_5}) {
        QVERIFY2(qobject_cast<QVBoxLayout *>(layout), qPrintable(layout->objectName()));
        // count() includes spacers and nested layouts as well as widgets, so even a lone spacer
        // would fail here.
        QCOMPARE(layout->count(), 0);
    }
    // The search goes through all levels below m_mapsWidget. Its ten areas equal the QScrollArea
    // count of the whole form in the census, so there are none elsewhere.
    const QList<QScrollArea *> areas = ui.m_mapsWidget->findChildren<QScrollArea *>();
    QCOMPARE(areas.size(), 10);
    for (const QScrollArea *area : areas) {
        // Each area must already have its content widget; this check also guards the two lines
        // below, which dereference it.
        QVERIFY(area->widget());
        QVERIFY2(area->widget()->findChildren<QObject *>().isEmpty(), qPrintable(area->objectName()));
        // A widget that already has a layout refuses a second one, so the content widget must come
        // without any for a layout to be installed later.
        QVERIFY(!area->widget()->layout());
    }
}

void TstFormWhole::comboBoxesGetTheirIndexAfterTheirItems()
{
    FormHost host;
    // A combo box ignores an index it has no item for, and moves to 0 by itself when its first
    // item arrives. Index 1 can therefore only result from setting it once at least two items
    // exist.
    QCOMPARE(host.ui.m_OBDFaultGetEN_Com->currentIndex(), 1);
    QCOMPARE(host.ui.m_OBDFaultGetEN_Com->currentText(), QStringLiteral("使能"));
    // Here the expected index is the first entry; the text check ties it to the item that must
    // stand there.
    QCOMPARE(host.ui.m_OBDO2read_Con->currentIndex(), 0);
    QCOMPARE(host.ui.m_OBDO2read_Con->currentText(), QStringLiteral("标准"));
}

// Creates the application object, then the test object, and runs its slots. The form is made of
// widgets, so a full QApplication is needed, which this macro provides when Qt Widgets is in use.
QTEST_MAIN(TstFormWhole)
#include "tst_formwhole.moc"
