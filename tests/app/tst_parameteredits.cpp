// The fitter's changes on the parameter pages reach the ECU once each, in its raw units.
#include "ecucontract.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "formhost.h"
#include "formprobe.h"
#include "modalanswerer.h"
#include "processdisplay.h"
#include "runstatetestutil.h"
#include "windowfixture.h"

#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using Writes = QList<QPair<QString, qint64>>;

// Operates the widgets of the parameter pages with keys and mouse while the window is connected to
// a simulated ECU, then compares the variables written there, by name and raw value, with the
// expected list. The connection is made once in initTestCase() and shared by all tests, so init()
// lets the link go idle and clears the simulator's logs before each row. A test typically reveals
// a widget, gives it a silent start value, operates it and waits for the writes. That wait lasts
// until the link is idle, so a surplus write fails the comparison as well.
class TestParameterEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void edits_data();
    void edits();
    void refusedEntries_data();
    void refusedEntries();
    void bankToggles();
    void repairClearsStoredFaults();
    void sliderDragWritesOnRelease();
    void sliderGrooveClickWrites();
    void comboChosenInItsList();
    void emulationSliderWritesEveryPosition();

private:
    // The write log as (variable, raw value) by the tool's variable table.
    Writes writesLogged() const;
    // Waits for count writes, then until the link is idle, so a late extra write shows too.
    Writes waitForWrites(int count);
    void setStart(QWidget *widget, double start);

    // Owns the window and the simulator connected to it for the whole run; m_sim is borrowed from
    // it and must not be used after cleanupTestCase().
    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
};

void TestParameterEdits::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    MainGUI &window = m_fixture->build();
    m_sim = m_fixture->simulator();
    // The window must be on screen before connecting, and online before any test runs, since an
    // edit is judged by what arrives in the simulator.
    QVERIFY(m_fixture->show());
    QVERIFY(reachOnline(*window.ccp(), *m_sim));
    // Typing needs the keyboard focus: the loading window of the connection took it while it was up.
    const auto loadingWindowUp = [&window] {
        // The search covers all descendants of the window and looks at visibility, as a loading
        // window may still exist after it has been hidden.
        const auto windows = window.findChildren<processDisplay *>();
        return std::any_of(windows.cbegin(), windows.cend(), [](const processDisplay *w) { return w->isVisible(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!loadingWindowUp(), 20000);
    // Activation is asynchronous, so the keyboard focus can be relied on only once the window is
    // reported active.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestParameterEdits::cleanupTestCase()
{
    m_fixture.reset();
}

void TestParameterEdits::init()
{
    // The order matters: a write still on its way from the previous row has to arrive before the
    // logs are cleared, or it would count against the next row.
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
}

Writes TestParameterEdits::writesLogged() const
{
    return m_fixture->namedWrites();
}

Writes TestParameterEdits::waitForWrites(int count)
{
    return m_fixture->namedWritesAfter(count);
}

void TestParameterEdits::setStart(QWidget *widget, double start)
{
    // The widget's signals are blocked until this function returns, so that setting the start
    // value does not itself cause a write. The one number is read by widget type: a spin box
    // value, a combo box index, a checked state when not zero, or a slider position. A line edit
    // is just emptied, and a plain button is left alone.
    const QSignalBlocker blocker(widget);
    if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
        setSpinBoxValue(box, start);
    else if (auto *box = qobject_cast<QComboBox *>(widget))
        box->setCurrentIndex(int(start));
    else if (auto *box = qobject_cast<QCheckBox *>(widget))
        box->setChecked(start != 0);
    else if (auto *slider = qobject_cast<QSlider *>(widget))
        slider->setValue(int(start));
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->clear();
}

void TestParameterEdits::edits_data()
{
    // action: "type" text and Return, "leave" text and Tab, "key" a key's name,
    // "click" the widget, "enter" text into the line edit and click the button.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("action");
    // For typed rows the start value differs from the entry, so that the entry is a real change to
    // the widget.
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("input");
    // For "click", a name here means that this button is clicked while the start value goes to the
    // widget; empty means that the widget itself is clicked.
    QTest::addColumn<QString>("button");
    QTest::addColumn<Writes>("writes");

    const auto typed = [](const char *tag, const char *widget, double start, const char *text, const char *variable,
                          qint64 raw) {
        // The tag is separate from the widget's name because one widget can have several rows,
        // such as the three for m_Coefficient_B_C.
        QTest::newRow(tag) << widget << "type" << start << text << QString() << Writes{{variable, raw}};
    };
    // Vehicle page.
    typed("jetAngle", "jetAngle", 5, "12.3", "Inj_Gas_Adv_Agle_C", 123);
    // Raw values are whole numbers, so each field has its own scale. Here it is ten, 7.5 becoming
    // 75, while jetTime below goes out unscaled as 1500.
    typed("jetDrvVot", "jetDrvVot", 5, "7.5", "Inj_Drv_Vot_C", 75);
    typed("jetIdenVot", "jetIdenVot", 5, "5.6", "Petrol_Gas_Fix_En", 56);
    typed("jetTime", "jetTime", 0, "1500", "Inj_Precharge_Time", 1500);
    typed("jetTime_4", "jetTime_4", 10, "250", "Inj_Res_Time_Min_C", 250);
    typed("CrankTime", "CrankTime", 10, "55", "Eng_Crank_Out_Wide_C", 55);
    typed("CrankRate", "CrankRate", 1, "20", "Eng_Crank_Out_Rate_C", 20);
    typed("CrankRateP", "CrankRateP", 0, "7", "Angle_step_num_p_C", 7);
    typed("CrankRateM", "CrankRateM", 0, "9", "Angle_step_num_m_C", 9);
    // Switch-over page.
    typed("m_ParaToGasDelay", "m_ParaToGasDelay", 0, "2.5", "Inj_Timetorelease_C", 2500);
    // These delays are scaled by a thousand, 1.2 giving 1200, and the pressures below by a
    // hundred, 0.7 giving 70.
    typed("m_ParalowPressToOilDelay", "m_ParalowPressToOilDelay", 0, "1.2", "LowPress_Change_Delay", 1200);
    typed("m_ParagasPressureMinC", "m_ParagasPressureMinC", 0, "0.7", "Gas_Pressure_Min_C", 70);
    // In binary floating point 0.29 times 100 comes out just under 29, so cutting off the fraction
    // would write 28. The 1.15 of the next row likewise falls just under 115.
    typed("0.29 rounds to 29", "m_ParafuelChangetoGMAP", 0, "0.29", "Inj_MAPmax_C", 29);
    typed("m_ParafuelChangetoPMAP", "m_ParafuelChangetoPMAP", 0, "1.15", "Inj_MAPmin_C", 115);
    typed("m_ParacoolantTempMinC", "m_ParacoolantTempMinC", 10, "35", "Coolant_Temp_Min_C", 35);
    typed("m_ParaengSpeedMaxC", "m_ParaengSpeedMaxC", 2500, "6500", "Eng_Speed_Max_C", 6500);
    typed("m_ParaengSpeedMinC", "m_ParaengSpeedMinC", 0, "800", "Eng_Speed_Min_C", 800);
    typed("m_ParaengSpeedrelease", "m_ParaengSpeedrelease", 0, "4000", "Inj_SpeedLim_Max_C", 4000);
    typed("m_Paraenvehiclesp", "m_Paraenvehiclesp", 0, "60", "Inj_VehicleSp_C", 60);
    typed("m_ParafuelChangeCoolantTempC", "m_ParafuelChangeCoolantTempC", 0, "25", "Fuel_Change_Coolant_Temp_C", 25);
    typed("m_ParafuelChangeCylC", "m_ParafuelChangeCylC", 0, "200", "Fuel_Change_Cyl_C", 200);
    typed("m_ParafuelChangeDelay", "m_ParafuelChangeDelay", 0, "3", "Fuel_Change_Delay", 3000);
    typed("m_ParafuelChangeEngSpeedC", "m_ParafuelChangeEngSpeedC", 500, "2200", "Fuel_Change_Eng_Speed_C", 2200);
    // Sensors and actuators page.
    typed("m_ParaInj_Gas_Time_Min_C", "m_ParaInj_Gas_Time_Min_C", 0, "2.4", "Inj_Gas_Time_Min_C", 2400);
    // 45000 is above 32767, so this row would also show a raw value squeezed into a signed 16-bit
    // number.
    typed("m_ParaInj_Gas_Time_Max_C", "m_ParaInj_Gas_Time_Max_C", 30, "45", "Inj_Gas_Time_Max_C", 45000);
    typed("m_Inj_Plus_Wide_Max_C", "m_Inj_Plus_Wide_Max_C", 0, "32.3", "Inj_Plus_Wide_Max_C", 32300);
    typed("m_Inj_Rail_Press_Max", "m_Inj_Rail_Press_Max", 0, "4.5", "Inj_Rail_Press_Max", 45);
    typed("m_Inj_Rail_Press_Min", "m_Inj_Rail_Press_Min", 0, "0.5", "Inj_Rail_Press_Min", 5);
    // 2.01 times 1000 also comes out just under its whole number and would become 2009 if cut off.
    typed("2.01 rounds to 2010", "m_Coefficient_A_C", 0, "2.01", "Coefficient_A_C", 2010);
    // This coefficient is written as 100 minus a hundred times the entry, so its sign is turned
    // round: -0.25 gives 100 + 25 = 125, 0.55 gives 100 - 55 = 45, and -1 gives 200.
    typed("-0.25 gives 125", "m_Coefficient_B_C", 0, "-0.25", "Coefficient_B_C", 0x7D);
    typed("0.55 gives 45", "m_Coefficient_B_C", 0, "0.55", "Coefficient_B_C", 45);
    typed("-1 gives 200", "m_Coefficient_B_C", 0, "-1", "Coefficient_B_C", 200);
    // The injector corrections are shifted by 100 to keep the raw value from going negative: -7
    // gives 93, which is 0x5D. The entries -100 and 100 give the ends, 0 and 200.
    typed("-7 gives 93", "m_INJ3_Correct", 0, "-7", "INJ3_Correct", 0x5D);
    typed("-100 gives 0", "m_INJ1_Correct", 0, "-100", "INJ1_Correct", 0);
    typed("100 gives 200", "m_INJ8_Correct", 0, "100", "INJ8_Correct", 200);
    typed("m_INJ2_Correct", "m_INJ2_Correct", 0, "2", "INJ2_Correct", 102);
    typed("m_INJ4_Correct", "m_INJ4_Correct", 0, "4", "INJ4_Correct", 104);
    typed("m_INJ5_Correct", "m_INJ5_Correct", 0, "5", "INJ5_Correct", 105);
    typed("m_INJ6_Correct", "m_INJ6_Correct", 0, "-6", "INJ6_Correct", 94);
    typed("m_INJ7_Correct", "m_INJ7_Correct", 0, "7", "INJ7_Correct", 107);
    // Advanced settings page.
    typed("m_ACC_Fuel_Rich_Time", "m_ACC_Fuel_Rich_Time", 1, "2.5", "ACC_Fuel_Rich_Fuel_Wide_C", 2500);
    typed("m_ACC_Fuel_Rich_Ct", "m_ACC_Fuel_Rich_Ct", 1, "12", "ACC_Fuel_Rich_Ct_C", 12);
    typed("m_ParainjFuelMuliWideC", "m_ParainjFuelMuliWideC", 0, "1.3", "Inj_Fuel_Muli_Wide_C", 1300);
    // OBD page: the ECU counts the request interval in tens of milliseconds.
    typed("150 ms writes 15", "m_OBD_Speed_C", 30, "150", "OBD_Speed_C", 15);
    // Whole tens only: the rest of an entry is dropped, not rounded.
    typed("155 ms writes 15", "m_OBD_Speed_C", 100, "155", "OBD_Speed_C", 15);
    typed("199 ms writes 19", "m_OBD_Speed_C", 100, "199", "OBD_Speed_C", 19);
    // 35 tells dropping from rounding: 35 / 10 is 3.5, which must give 3 and not 4.
    typed("35 ms writes 3", "m_OBD_Speed_C", 100, "35", "OBD_Speed_C", 3);
    typed("50 ms writes 5", "m_OBD_Speed_C", 100, "50", "OBD_Speed_C", 5);
    typed("30 ms, the least, writes 3", "m_OBD_Speed_C", 100, "30", "OBD_Speed_C", 3);
    typed("200 ms, the most, writes 20", "m_OBD_Speed_C", 100, "200", "OBD_Speed_C", 20);
    // A negative percentage goes out as a two's complement byte, 256 - 7 = 249 or 0xF9, and not
    // shifted by 100 as the injector corrections are.
    typed("-7 % gives 0xF9", "m_ParaOBD_Adaptive_Min_C", 0, "-7", "OBD_Adaptive_Min_C", 0xF9);
    typed("m_ParaOBD_Adaptive_Max_C", "m_ParaOBD_Adaptive_Max_C", 0, "12", "OBD_Adaptive_Max_C", 12);

    // Focus loss confirms an entry as Return does.
    QTest::newRow("focus loss") << "m_Inj_Plus_Wide_Min_C" << "leave" << 0.0 << "1.5" << QString()
                                << Writes{{"Inj_Plus_Wide_Min_C", 1500}};

    // The ranges stop where the scaled value still fits the variable.
    QTest::newRow("m_ParafuelChangeDelay stops at 65") << "m_ParafuelChangeDelay" << "key" << 60.0 << "PageUp"
                                                       << QString() << Writes{{"Fuel_Change_Delay", 65000}};
    // A full page step from 65 would pass the end of the range, so the box stops at 65.5. That
    // gives 65500, still within the 65535 of an unsigned 16-bit number.
    QTest::newRow("m_Inj_Plus_Wide_Max_C stops at 65.5") << "m_Inj_Plus_Wide_Max_C" << "key" << 65.0 << "PageUp"
                                                         << QString() << Writes{{"Inj_Plus_Wide_Max_C", 65500}};
    QTest::newRow("m_Inj_Plus_Wide_Min_C stops at 65.5") << "m_Inj_Plus_Wide_Min_C" << "key" << 65.0 << "PageUp"
                                                         << QString() << Writes{{"Inj_Plus_Wide_Min_C", 65500}};
    // The value is written unscaled, so the box stops at 255, the largest number one byte holds.
    QTest::newRow("m_ParafuelChangeCylC stops at 255") << "m_ParafuelChangeCylC" << "key" << 250.0 << "PageUp"
                                                       << QString() << Writes{{"Fuel_Change_Cyl_C", 255}};
    // The raw value 19 stands for any entry from 190 to 199, so one step up from 185 has to land
    // in that range.
    QTest::newRow("m_OBD_Speed_C Up from 185 writes 19") << "m_OBD_Speed_C" << "key" << 185.0 << "Up" << QString()
                                                         << Writes{{"OBD_Speed_C", 19}};
    // Beyond either end the entry falls back to the value before it: nothing is written.
    QTest::newRow("m_OBD_Speed_C refuses 250") << "m_OBD_Speed_C" << "type" << 100.0 << "250" << QString()
                                               << Writes{};
    // 25 lies below the least allowed entry of 30, as the 250 above lies beyond the greatest of
    // 200.
    QTest::newRow("m_OBD_Speed_C refuses 25") << "m_OBD_Speed_C" << "type" << 100.0 << "25" << QString()
                                              << Writes{};
    // The refused digit leaves 30.
    QTest::newRow("m_ParafuelChangeCylC refuses 300") << "m_ParafuelChangeCylC" << "type" << 0.0 << "300"
                                                      << QString() << Writes{{"Fuel_Change_Cyl_C", 30}};

    // Combo boxes write the index chosen with the box's own keys.
    const auto chosen = [](const char *widget, double start, const char *variable) {
        // One press of Down selects the next entry, so the expected value is start + 1:
        // m_InjSimType goes from 2 to 3. The start index must therefore not be the last entry of
        // the list.
        QTest::newRow(widget) << widget << "key" << start << "Down" << QString()
                              << Writes{{variable, qint64(start) + 1}};
    };
    chosen("m_InjSimType", 2, "Inj_Con_Type_C");
    chosen("m_ParaInj_Fuel_Sequential_C", 0, "Inj_Fuel_Sequential_C");
    chosen("m_ParacrankshaftOutput", 1, "Crankshaft_Output_Dir_C");
    chosen("m_ParaspeedSignalTypeC1", 0, "Speed_Signal_Type_C");
    chosen("m_ParafuelChangeTypeC", 0, "Fuel_Change_Type_C");
    chosen("m_ParaSwitch_Type_C", 0, "Switch_Type_C");
    chosen("m_ParacoolantTempSenserTypeC", 2, "Coolant_Temp_Senser_Type_C");
    chosen("m_ParagasTempSenserTypeC", 1, "Gas_Temp_Senser_Type_C");
    chosen("m_ParagaspressSenserTypeC", 0, "Gas_Press_Diff_Flag_C");
    chosen("m_ParapressSenType", 2, "GasPress_Senser_Type_C");
    chosen("m_ParagasCylinderValveCon", 0, "GasCylinder_Valve_Con_C");
    chosen("m_ParagasLeakSensorConnetedC", 1, "Gas_Leak_Sensor_Conneted_C");
    chosen("m_Pararail_Hot", 4, "Eng_Rail_Hot_E_C");
    chosen("railInjTpyeC", 1, "Rail_Inj_Tpye_C");
    chosen("serverSet", 6, "Service_time_limit");
    chosen("m_OBDFailDiagnosisEN_Com", 2, "en_ReqEOBD_C");
    chosen("m_OBDAutoClearEn_Box", 1, "OBD_Fault_Auto_Clear_En");
    chosen("m_OBDAutoClearType_Box", 2, "OBD_Clear_Type");
    chosen("m_OBDFaultGetEN_Com", 0, "en_ReqPetrolDTC");
    chosen("m_OBDO2read_Con", 4, "OBD_O2_En");
    chosen("m_OBDAutoAdaptiveEn_Box", 0, "OBD_Adaptive_En_C");
    chosen("m_OBDEnabletime_Box", 0, "OBDEnabletime_C");

    // Check boxes write 1 or 0 as they are clicked.
    const auto clicked = [](const char *widget, double start, const char *variable) {
        // The click inverts the start state, so a box that starts checked must write 0 and one
        // that starts unchecked must write 1.
        QTest::newRow(widget) << widget << "click" << start << QString() << QString()
                              << Writes{{variable, start != 0 ? 0 : 1}};
    };
    clicked("m_ParastartStopFlagChkBox", 0, "Start_Stop_Flag_C");
    clicked("m_O2Sensor_Discon", 1, "UpSO2_uSetP_Map_En");
    clicked("m_O2emul_Enable", 0, "O2Siu_En_Flag_C");
    clicked("m_ACC_Fuel_Rich_En", 0, "ACC_Fuel_Rich_En");
    clicked("m_Force_Gas_Box", 1, "Force_Gas_En_C");
    clicked("m_ParagasCylinderValveConCChkBox", 0, "Gas_Full_Auto_Start_EN_C");
    clicked("m_ParahotGasStartFlagChkBox", 0, "Hot_Gas_Start_Flag_C");
    clicked("m_gasDiaENC_Cek", 0, "Gas_Dia_EN_C");
    clicked("m_gasDiaDisC_Cek", 1, "Dis_ClearGasFaultFlag_C");

    // Sliders: a keyboard step writes at once; the step buttons write also at either end.
    QTest::newRow("m_ParainjMuliRitioC key") << "m_ParainjMuliRitioC" << "key" << 100.0 << "Up" << QString()
                                             << Writes{{"Inj_Muli_Ritio_C", 101}};
    // PageUp moves by the slider's page step, here ten, from 100 to 110, whereas an arrow key
    // moves it by one.
    QTest::newRow("m_Inj_Plus_Filter_C page") << "m_Inj_Plus_Filter_C" << "key" << 100.0 << "PageUp" << QString()
                                              << Writes{{"Inj_Plus_Filter_C", 110}};
    QTest::newRow("m_O2emul_Value key") << "m_O2emul_Value" << "key" << 100.0 << "Down" << QString()
                                        << Writes{{"O2Siu_Diff_Num_C", 99}};
    QTest::newRow("m_OBD_Clear_Speed page") << "m_OBD_Clear_Speed" << "key" << 100.0 << "PageUp" << QString()
                                            << Writes{{"OBD_Clear_Period", 110}};
    const auto stepped = [](const char *tag, const char *slider, double start, const char *button,
                            const char *variable, qint64 raw) {
        // The start value goes to the slider, but the click goes to the button beside it.
        QTest::newRow(tag) << slider << "click" << start << QString() << button << Writes{{variable, raw}};
    };
    stepped("m_ParainjMuliRitioCMa", "m_ParainjMuliRitioC", 100, "m_ParainjMuliRitioCMa", "Inj_Muli_Ritio_C", 101);
    // The slider already stands at its minimum, so its value does not change, and a slider emits
    // no valueChanged for that. The write of 50 must come from the button press itself.
    stepped("m_ParainjMuliRitioCMi at 50", "m_ParainjMuliRitioC", 50, "m_ParainjMuliRitioCMi", "Inj_Muli_Ritio_C",
            50);
    stepped("m_Inj_Plus_Filter_A at 200", "m_Inj_Plus_Filter_C", 200, "m_Inj_Plus_Filter_A", "Inj_Plus_Filter_C",
            200);
    stepped("m_Inj_Plus_Filter_I", "m_Inj_Plus_Filter_C", 120, "m_Inj_Plus_Filter_I", "Inj_Plus_Filter_C", 119);
    stepped("m_O2emul_ValuetoB at 600", "m_O2emul_Value", 600, "m_O2emul_ValuetoB", "O2Siu_Diff_Num_C", 600);
    stepped("m_O2emul_ValuetoB", "m_O2emul_Value", 100, "m_O2emul_ValuetoB", "O2Siu_Diff_Num_C", 101);
    stepped("m_O2emul_ValuetoS", "m_O2emul_Value", 100, "m_O2emul_ValuetoS", "O2Siu_Diff_Num_C", 99);
    stepped("m_OBD_Clear_Speed_A at 250", "m_OBD_Clear_Speed", 250, "m_OBD_Clear_Speed_A", "OBD_Clear_Period", 250);
    stepped("m_OBD_Clear_Speed_I at 5", "m_OBD_Clear_Speed", 5, "m_OBD_Clear_Speed_I", "OBD_Clear_Period", 5);
    stepped("m_OBD_Clear_Speed_A", "m_OBD_Clear_Speed", 100, "m_OBD_Clear_Speed_A", "OBD_Clear_Period", 101);

    // Buttons.
    const auto pressed = [](const char *button, const Writes &writes) {
        // The button is the widget itself and its button column is empty, so edits() clicks it
        // directly; the start value has no effect on it.
        QTest::newRow(button) << button << "click" << 0.0 << QString() << QString() << writes;
    };
    // One press must write all four counters in exactly this order, since the lists are compared
    // entry by entry.
    pressed("ClearRuntime_Button",
            {{"Gas_Run_Time", 0}, {"Fuel_Run_Time", 0}, {"Gas_Run_Time_Dy", 0}, {"Fuel_Run_Time_Dy", 0}});
    pressed("CylinderRecacu_btn", {{"Cylinder_Type_C_old", 0}});
    pressed("ECUstate_btn", {{"Error_era", EcuContract::RepairTriggerValue}});
    const auto entered = [](const char *tag, const char *edit, const char *text, const char *button,
                            const char *variable, qint64 raw) {
        // The line edit is the widget that receives the text, and nothing is expected to be
        // written until the button is clicked.
        QTest::newRow(tag) << edit << "enter" << 0.0 << text << button << Writes{{variable, raw}};
    };
    entered("serial 1500", "serialNumEdit", "1500", "serialNumBtn", "ECU_serial_number", 1500);
    // The number is too large for a signed 32-bit integer, which ends at 2147483647, but fits an
    // unsigned one. This is why raw values are carried as qint64.
    entered("serial above 2^31", "serialNumEdit", "4000000000", "serialNumBtn", "ECU_serial_number", 4000000000LL);
    // The text is read as hexadecimal: 1A2B is 4096 + 2560 + 32 + 11 = 6699. The fields count from
    // 1 and the variables from 0, so the first field writes Code0.
    entered("DTC 1A2B", "DTC_AutoCleared_Code_1", "1A2B", "DCTBtn_1", "DTC_Autocleared_Code0", 6699);
    entered("DTC ffff", "DTC_AutoCleared_Code_2", "ffff", "DCTBtn_2", "DTC_Autocleared_Code1", 0xFFFF);
}

// A check box takes a click on its box or its text only.
static QPoint clickPoint(QWidget *widget)
{
    auto *box = qobject_cast<QCheckBox *>(widget);
    if (!box)
        return widget->rect().center();
    // The style works out where the indicator lies from this option. The centre of the widget
    // would not do, as a box stretched by its layout can have empty space there that ignores
    // clicks.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

void TestParameterEdits::edits()
{
    QFETCH(QString, widget);
    QFETCH(QString, action);
    QFETCH(double, start);
    QFETCH(QString, input);
    QFETCH(QString, button);
    QFETCH(Writes, writes);

    // A name that matches no widget fails here with that name in the message, before anything uses
    // the pointer.
    auto *target = m_fixture->find<QWidget>(widget);
    QVERIFY2(target, qPrintable(widget));
    m_fixture->reveal(target);
    setStart(target, start);

    if (action == QLatin1String("type")) {
        typeIntoSpinBox(qobject_cast<QAbstractSpinBox *>(target), input);
    } else if (action == QLatin1String("leave")) {
        target->setFocus();
        qobject_cast<QAbstractSpinBox *>(target)->selectAll();
        QTest::keyClicks(target, input);
        // Typing alone must write nothing. The log is checked at once and again after the link has
        // gone idle, so that a write set off by a keystroke but sent later is caught too.
        QVERIFY(m_sim->memoryWrites().isEmpty() && m_fixture->settleLink() && m_sim->memoryWrites().isEmpty());
        QTest::keyClick(target, Qt::Key_Tab);
        // This proves that Tab really moved the focus away, as it is the loss of focus that has to
        // confirm the entry.
        QVERIFY(!target->hasFocus());
    } else if (action == QLatin1String("key")) {
        // A row that uses another key needs an entry here, because value() returns a zero key for
        // a name it does not know.
        const QMap<QString, Qt::Key> keys = {
            {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}};
        target->setFocus();
        QTest::keyClick(target, keys.value(input));
    } else if (action == QLatin1String("enter")) {
        target->setFocus();
        QTest::keyClicks(target, input);
        auto *press = m_fixture->find<QToolButton>(button);
        m_fixture->reveal(press);
        QTest::mouseClick(press, Qt::LeftButton);
    } else {
        // This branch takes "click" and also any action the others do not name, so a misspelt
        // action in the table ends up as a mouse click.
        QWidget *clickTarget = button.isEmpty() ? target : m_fixture->find<QWidget>(button);
        m_fixture->reveal(clickTarget);
        QTest::mouseClick(clickTarget, Qt::LeftButton, Qt::NoModifier, clickPoint(clickTarget));
    }
    // For rows that expect no write the count is 0, but the wait for an idle link still applies,
    // so an unwanted write has time to appear.
    QCOMPARE(waitForWrites(writes.size()), writes);
    // The next unit gets the next number.
    if (widget == QLatin1String("serialNumEdit"))
        QCOMPARE(qobject_cast<QLineEdit *>(target)->text(), QString::number(writes.first().second + 1));
    // The tooltip has to show the current value however the slider was moved, by key or by step
    // button.
    if (auto *slider = qobject_cast<QSlider *>(target); slider && widget == QLatin1String("m_O2emul_Value"))
        QCOMPARE(slider->toolTip(), QString::number(slider->value()));
}

void TestParameterEdits::refusedEntries_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");

    QTest::newRow("serial abc") << "serialNumEdit" << "abc" << "serialNumBtn";
    QTest::newRow("serial empty") << "serialNumEdit" << "" << "serialNumBtn";
    QTest::newRow("serial negative") << "serialNumEdit" << "-5" << "serialNumBtn";
    // 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit number.
    QTest::newRow("serial above 32 bits") << "serialNumEdit" << "4294967296" << "serialNumBtn";
    // P is not a hexadecimal digit, so the customary spelling of a fault code is refused; the
    // field takes bare digits, as in the accepted 1A2B.
    QTest::newRow("DTC not hexadecimal") << "DTC_AutoCleared_Code_1" << "P0420" << "DCTBtn_1";
    // Read as hexadecimal, 10000 is 65536, one more than FFFF.
    QTest::newRow("DTC above FFFF") << "DTC_AutoCleared_Code_2" << "10000" << "DCTBtn_2";
}

// Text that is not a number writes nothing and tells the fitter so.
void TestParameterEdits::refusedEntries()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, button);

    auto *line = m_fixture->find<QLineEdit>(edit);
    m_fixture->reveal(line);
    line->clear();
    line->setFocus();
    QTest::keyClicks(line, text);
    auto *press = m_fixture->find<QToolButton>(button);
    m_fixture->reveal(press);
    // The answerer has to exist before the click. A modal box runs its own event loop inside the
    // click, which does not return until the box is closed.
    ModalAnswerer answerer;
    QTest::mouseClick(press, Qt::LeftButton);
    QCOMPARE(answerer.boxes(), QStringList{"提示|输入格式错误"});
    // The link must be idle before the empty log means anything, because a write could otherwise
    // still be on its way.
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(writesLogged(), Writes());
    // The refused text stays in the field, so the fitter can correct it instead of typing it
    // again.
    QCOMPARE(line->text(), text);
}

void TestParameterEdits::bankToggles()
{
    // The starting bank is set through the ECU's variable and not on the button, which has no
    // value for setStart() to set. The logs are cleared afterwards so that only the clicks count.
    QVERIFY(m_fixture->setEcuValues({{"Cylinder3_Bank_Sel", 0}}));
    m_sim->clearLogs();
    auto *bank = m_fixture->find<QToolButton>("m_Bank1Sel3");
    m_fixture->reveal(bank);
    QTest::mouseClick(bank, Qt::LeftButton);
    QCOMPARE(waitForWrites(1), (Writes{{"Cylinder3_Bank_Sel", 1}}));
    QVERIFY(showsPicture(bank->icon(), ":/images/bank2.png"));
    QTest::mouseClick(bank, Qt::LeftButton);
    // The log is not cleared between the clicks, so the second wait is for two writes in total and
    // the first one appears again in the expected list.
    QCOMPARE(waitForWrites(2), (Writes{{"Cylinder3_Bank_Sel", 1}, {"Cylinder3_Bank_Sel", 0}}));
    QVERIFY(showsPicture(bank->icon(), ":/images/bank1.png"));
}

void TestParameterEdits::repairClearsStoredFaults()
{
    // A stored fault is planted so that there is something to clear. The ECUstate_btn row in
    // edits() checks only the value sent; here the simulator's variable must actually return to 0.
    m_sim->setVariable("ErrorFlag", 5);
    auto *repair = m_fixture->find<QWidget>("ECUstate_btn");
    m_fixture->reveal(repair);
    QTest::mouseClick(repair, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return m_sim->variable("ErrorFlag") == 0; }, 20000));
}

static QPoint handleCentre(QSlider *slider)
{
    // QSlider's own initStyleOption() is protected, so the option is filled in by hand. Range,
    // position and direction must all match the slider, or the style would place the handle
    // somewhere else.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    // A vertical slider normally has its minimum at the bottom, which the style calls upside down,
    // so the inverted flag counts the opposite way there.
    option.upsideDown = slider->orientation() == Qt::Horizontal ? slider->invertedAppearance()
                                                                 : !slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Drags the handle along the slider's length by the given pixels, in steps.
static void dragHandle(QSlider *slider, int pixels, int steps)
{
    const QPoint from = handleCentre(slider);
    // Screen coordinates grow downwards, so moving along a vertical slider means a smaller y.
    // Positive pixels thus lead towards higher values, as long as the slider is not inverted.
    const QPoint along = slider->orientation() == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, -1);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    // QTest's move carries no button; a drag is a move with the button held.
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the whole-number division useful: 60 pixels in 6 steps
        // give 10, 20 and so on up to 60, whereas i / steps would stay 0 until the last step.
        const QPoint to = from + along * (pixels * i / steps);
        QMouseEvent move(QEvent::MouseMove, to, slider->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
}

void TestParameterEdits::sliderDragWritesOnRelease()
{
    auto *slider = m_fixture->find<QSlider>("m_Inj_Plus_Filter_C");
    m_fixture->reveal(slider);
    setStart(slider, 60);
    dragHandle(slider, 60, 6);
    // dragHandle() leaves the button pressed, so the slider must still count as held down while
    // the log is checked for writes.
    QVERIFY(slider->isSliderDown());
    QVERIFY(slider->value() > 60);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(writesLogged(), Writes());
    // The value is read before the release and must be the one written. Releasing at the handle's
    // present centre keeps the release itself from moving it.
    const int released = slider->value();
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handleCentre(slider));
    QCOMPARE(waitForWrites(1), (Writes{{"Inj_Plus_Filter_C", released}}));
}

// A click beside the handle moves the slider at once, and writes at once.
void TestParameterEdits::sliderGrooveClickWrites()
{
    auto *slider = m_fixture->find<QSlider>("m_Inj_Plus_Filter_C");
    m_fixture->reveal(slider);
    setStart(slider, 60);
    // The point lies three pixels from the right end, or from the top of a vertical slider, well
    // away from the handle near 60.
    const QPoint nearEnd = slider->orientation() == Qt::Horizontal ? QPoint(slider->width() - 3, slider->height() / 2)
                                                                    : QPoint(slider->width() / 2, 3);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, nearEnd);
    // A higher value confirms that the click landed beyond the handle; the exact value depends on
    // the style and is therefore read from the slider for the comparison.
    QVERIFY(slider->value() > 60);
    QCOMPARE(waitForWrites(1), (Writes{{"Inj_Plus_Filter_C", slider->value()}}));
}

// The box's own list, opened with a click; the item is taken in the list with
// the keys, as the list ignores a click right after it opens.
void TestParameterEdits::comboChosenInItsList()
{
    auto *box = m_fixture->find<QComboBox>("m_ParagasLeakSensorConnetedC");
    m_fixture->reveal(box);
    setStart(box, 0);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // Opening the list is not yet a choice and must not write anything.
    QVERIFY(m_sim->memoryWrites().isEmpty());
    // Two steps down from entry 0 reach entry 2. The single write expected at the end shows that
    // passing entry 1 in the list does not write it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(waitForWrites(1), (Writes{{"Gas_Leak_Sensor_Conneted_C", 2}}));
}

// The emulation value follows the handle: each position passed is written.
void TestParameterEdits::emulationSliderWritesEveryPosition()
{
    auto *slider = m_fixture->find<QSlider>("m_O2emul_Value");
    m_fixture->reveal(slider);
    setStart(slider, 100);
    Writes moved;
    // The expected list is recorded from the slider itself, as the positions reached depend on its
    // length in pixels. The connection must exist before the drag starts.
    connect(slider, &QSlider::sliderMoved, this, [&moved](int position) { moved.append({"O2Siu_Diff_Num_C", position}); });
    dragHandle(slider, 40, 4);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handleCentre(slider));
    // The lambda holds a reference to the local list, so the connection is cut before the function
    // returns.
    disconnect(slider, &QSlider::sliderMoved, this, nullptr);
    // With fewer than two positions the test could not tell writing each position from writing
    // only the final one.
    QVERIFY(moved.size() >= 2);
    // The lists must match in order and length, so neither a skipped position nor an extra write
    // on release gets through.
    QCOMPARE(waitForWrites(moved.size()), moved);
    QCOMPARE(slider->toolTip(), QString::number(slider->value()));
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestParameterEdits)
#include "tst_parameteredits.moc"
