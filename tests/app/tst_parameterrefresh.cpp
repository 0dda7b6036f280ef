// The parameter pages show the ECU's values after a refresh, reshape themselves by them, and write nothing back.
#include "ecusimulator.h"
#include "ecuvariables.h"
#include "eventwait.h"
#include "formhost.h"
#include "runstatetestutil.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using Values = QList<QPair<QString, quint32>>;
// "widget:property" (or "maptab:N:shown", "maptab:N:text") and the value expected.
using Checks = QList<QPair<QString, QVariant>>;

// One window, online against one simulated ECU, serves the whole run, so widgets can carry what an
// earlier test or row left in them. A row whose result depends on the previous state therefore
// names that state itself in its "before" values. QtTest runs the private slots in the order
// declared here, which is why moving one can change what the next one starts from.
class TestParameterRefresh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // QtTest pairs a function with its rows by the _data suffix alone, so the two names have to
    // change together.
    void shows_data();
    void shows();
    void refreshWritesOnlyTheDualInjectionCylinders_data();
    void refreshWritesOnlyTheDualInjectionCylinders();
    void loadParamTimerRefreshesAdvancedOnce();
    void toothTimerFollowsTheEcu();
    // Last: it silences the ECU.
    void runTimeTimer();

private:
    // Puts the values in the ECU, then runs the window's refresh. False means the values could not
    // be set or the refresh could not be invoked by name; it says nothing about what the widgets
    // show.
    bool refreshWith(const Values &values);
    QVariant observed(const QString &key) const;

    // The window and simulator pointers below are both obtained from this fixture and are not to
    // be used once it is reset.
    std::unique_ptr<WindowFixture> m_fixture;
    MainGUI *m_window = nullptr;
    EcuSimulator *m_sim = nullptr;
};

void TestParameterRefresh::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    // A failed check here returns at once and QtTest then skips the test functions, so none of
    // them runs with null pointers.
    QVERIFY(m_fixture->isReady());
    m_window = &m_fixture->build();
    m_sim = m_fixture->simulator();
    // The idling engine would move the sensor inputs the rows set (the gas-level sender among them).
    m_sim->setLiveValuesRunning(false);
    QVERIFY(m_fixture->show());
    // The tests count on an online link: they read back what the ECU answers, and the last one
    // watches the link being lost.
    QVERIFY(reachOnline(*m_window->ccp(), *m_sim));
    m_fixture->fillFirmwareLists();
}

void TestParameterRefresh::cleanupTestCase()
{
    // This also runs after a failed setup; resetting an empty pointer then does nothing.
    m_fixture.reset();
}

bool TestParameterRefresh::refreshWith(const Values &values)
{
    // Without the values in place a refresh would only show old data, so it is not started.
    if (!m_fixture->setEcuValues(values))
        return false;
    // Invoked by name through the meta-object, so renaming the slot breaks this at run time, not
    // at compile time.
    return QMetaObject::invokeMethod(m_window, "refreshParameterPages");
}

QVariant TestParameterRefresh::observed(const QString &key) const
{
    return m_fixture->observed(key);
}

void TestParameterRefresh::shows_data()
{
    // "before" is optional and gets a refresh of its own, "values" is the state under test, and
    // "checks" is what must show afterwards. The aliases need no metatype declaration, since Qt
    // registers QList and QPair of known types by itself.
    QTest::addColumn<Values>("before");
    QTest::addColumn<Values>("values");
    QTest::addColumn<Checks>("checks");

    // Button labels in injector order when each cylinder has two: the third buttons read P2D and
    // G2D.
    const QStringList dual = {"1D", "1P", "2D", "2P", "3D", "3P", "4D", "4P"};
    // The row sends 3 cylinders, which by itself would show index 2. Index 3, the entry for four,
    // proves that the engine type overrides the count. Tab 0 is retitled from petrol-gas ratio to
    // in-cylinder correction.
    Checks dualChecks = {{"m_ParaengineTypeC:index", 4},
                         {"maptab:0:text", "缸内修正"},
                         {"maptab:1:shown", true},
                         {"maptab:4:shown", true},
                         {"m_ParafuelInjectType:enabled", false},
                         {"m_ParacylinderTypeC:index", 3}};
    // The reverse of the set above: tabs 1 and 4 go, tab 0 gets its ratio title back and the
    // injection type can be edited again.
    Checks singleChecks = {{"m_ParaengineTypeC:index", 1},
                           {"maptab:0:text", "油气比例"},
                           {"maptab:1:shown", false},
                           {"maptab:4:shown", false},
                           {"m_ParafuelInjectType:enabled", true},
                           {"m_Petrol_Gas_Fix_En_Box:checked", false}};
    // Spelled out because the first name has no number, so the names cannot be built from an index
    // alone.
    const QStringList oil = {"scop_Inj_Oil_Time_New_ENBtn",  "scop_Inj_Oil_Time_New_ENBtn2",
                             "scop_Inj_Oil_Time_New_ENBtn3", "scop_Inj_Oil_Time_New_ENBtn4",
                             "scop_Inj_Oil_Time_New_ENBtn5", "scop_Inj_Oil_Time_New_ENBtn6",
                             "scop_Inj_Oil_Time_New_ENBtn7", "scop_Inj_Oil_Time_New_ENBtn8"};
    // Adds the label checks for all eight injectors to both sets, so a label left over from the
    // other layout is caught.
    for (int i = 0; i < 8; ++i) {
        QString gas = oil.at(i);
        // "Oil" occurs once in each name, so this gives the gas twin: scop_Inj_Oil_Time_New_ENBtn2
        // becomes scop_Inj_Gas_Time_New_ENBtn2.
        gas.replace("Oil", "Gas");
        // Four cylinders with two injectors each use all eight correction buttons, so every one
        // must be enabled. Their names count from 1, hence i + 1.
        dualChecks << qMakePair(oil.at(i) + ":text", QVariant("P" + dual.at(i)))
                   << qMakePair(gas + ":text", QVariant("G" + dual.at(i)))
                   << qMakePair(QStringLiteral("m_ParacorrectDelegateBtn%1:enabled").arg(i + 1), QVariant(true));
        // Plain numbering here: the third buttons read P3 and G3.
        singleChecks << qMakePair(oil.at(i) + ":text", QVariant(QStringLiteral("P%1").arg(i + 1)))
                     << qMakePair(gas + ":text", QVariant(QStringLiteral("G%1").arg(i + 1)));
    }
    // Engine type 4 has two injectors on each of four cylinders, whatever the ECU said.
    QTest::newRow("engine type 4") << Values() << Values{{"Engine_Type_C", 4}, {"Cylinder_Type_C", 3}}
                                   << dualChecks;
    // Type 4 is refreshed first so that its labels, tabs and disabled box are really there to be
    // undone, even when this row is run alone.
    QTest::newRow("engine type 1 after 4")
        << Values{{"Engine_Type_C", 4}}
        << Values{{"Engine_Type_C", 1}, {"Petrol_Gas_Fix_En_New", 0}, {"Cylinder_Type_C", 4}} << singleChecks;
    // Type 0 with the flag set checks the box and shows tab 4.
    QTest::newRow("engine type 0 with fixed petrol and gas")
        << Values() << Values{{"Engine_Type_C", 0}, {"Petrol_Gas_Fix_En_New", 1}}
        << Checks{{"m_Petrol_Gas_Fix_En_Box:checked", true}, {"maptab:4:shown", true}};
    // The flag is 0, as in the type 1 row that hides tab 4, yet type 2 shows it: the tab depends
    // on the engine type as well as the flag.
    QTest::newRow("engine type 2") << Values() << Values{{"Engine_Type_C", 2}, {"Petrol_Gas_Fix_En_New", 0}}
                                   << Checks{{"maptab:4:shown", true}, {"maptab:1:shown", false}};

    // The live panel's injector rows follow the cylinders in use.
    Checks three = {{"m_ParacylinderTypeC:index", 2}, {"maptab:9:shown", false}};
    // Buttons 1 to 3 are enabled and 4 to 8 are not, so both sides of the limit are covered.
    for (int n = 1; n <= 8; ++n)
        three << qMakePair(QStringLiteral("m_ParacorrectDelegateBtn%1:enabled").arg(n), QVariant(n <= 3));
    // Engine type 0 is sent along because type 4 would force the count to four.
    QTest::newRow("3 cylinders") << Values() << Values{{"Engine_Type_C", 0}, {"Cylinder_Type_C", 3}} << three;
    // Three cylinders sit at index 2 and five at index 4, but eight sit at index 6, not 7: the
    // list has no entry for seven.
    QTest::newRow("8 cylinders") << Values() << Values{{"Engine_Type_C", 0}, {"Cylinder_Type_C", 8}}
                                 << Checks{{"m_ParacylinderTypeC:index", 6},
                                           // With this table the second bank's map lies on another's memory.
                                           {"maptab:9:shown", false},
                                           {"r_ShortTrim_Btn_2:shown", true},
                                           {"r_LongTrim_txt_2:shown", true},
                                           {"m_ParacorrectDelegateBtn8:enabled", true}};
    // Five cylinders are shown first; the unlisted count 7 must then leave index 4 and exactly
    // five enabled buttons standing.
    QTest::newRow("7 cylinders change nothing")
        << Values{{"Engine_Type_C", 0}, {"Cylinder_Type_C", 5}} << Values{{"Cylinder_Type_C", 7}}
        << Checks{{"m_ParacylinderTypeC:index", 4}, {"m_ParacorrectDelegateBtn5:enabled", true},
                  {"m_ParacorrectDelegateBtn6:enabled", false}};

    QTest::newRow("fuel type") << Values() << Values{{"Eng_Fuel_Type_C", 1}} << Checks{{"m_ParafuleTypeC:index", 1}};
    // The list runs opposite to the ECU's codes: 0 shows at index 2, 1 at index 1 and 2 at index
    // 0.
    QTest::newRow("rail type 0") << Values() << Values{{"Rail_Tpye_C", 0}} << Checks{{"m_PararailTpyeC:index", 2}};
    QTest::newRow("rail type 2") << Values() << Values{{"Rail_Tpye_C", 2}} << Checks{{"m_PararailTpyeC:index", 0}};
    QTest::newRow("rail type 1") << Values() << Values{{"Rail_Tpye_C", 1}} << Checks{{"m_PararailTpyeC:index", 1}};
    // Outside the mirrored codes 0 to 2, the 7 is expected as the index unchanged.
    QTest::newRow("rail type 7") << Values() << Values{{"Rail_Tpye_C", 7}} << Checks{{"m_PararailTpyeC:index", 7}};

    // Speed source: the ECU's numbering skips 7, the items carry the edit's.
    QTest::newRow("speed source 11: crank")
        << Values() << Values{{"Inj_Speed_Num_C", 11}, {"HardwareVer", 450}, {"Speed_Signal_Type_C", 4}}
        << Checks{{"m_ParainjSpeedNumC:data", 9},
                  {"maptab:3:shown", true},
                  {"m_ParaspeedSignalTypeC:shown", true},
                  {"label_54:shown", true},
                  {"m_ParaspeedSignalTypeC1:shown", false},
                  {"label_10:shown", false},
                  {"m_ParaspeedSignalTypeC:index", 2},
                  {"m_ParacrankshaftOutputSig:shown", true},
                  {"groupBox_2:shown", true},
                  {"m_ParaspeedSignalTypeC1:enabled", false},
                  {"r_TimingAdvancer:shown", true},
                  {"label_50:shown", true}};
    // Signal 5 shows at index 3. The crank output box, visible with source 11, is hidden with
    // source 10 together with its label.
    QTest::newRow("speed source 10, signal 5")
        << Values() << Values{{"Inj_Speed_Num_C", 10}, {"Speed_Signal_Type_C", 5}}
        << Checks{{"m_ParainjSpeedNumC:data", 8}, {"m_ParaspeedSignalTypeC:index", 3},
                  {"m_ParacrankshaftOutputSig:shown", false}, {"label_44:shown", false}};
    QTest::newRow("speed source 12") << Values() << Values{{"Inj_Speed_Num_C", 12}}
                                     << Checks{{"m_ParainjSpeedNumC:data", 10}, {"maptab:3:shown", true}};
    // Source 3 is shown first, as data 2 without tab 3; the skipped code 7 must leave both as they
    // are.
    QTest::newRow("speed source 7 changes nothing")
        << Values{{"Inj_Speed_Num_C", 3}} << Values{{"Inj_Speed_Num_C", 7}}
        << Checks{{"m_ParainjSpeedNumC:data", 2}, {"maptab:3:shown", false}};
    // Back from the crank layout: the other signal box takes over, enabled, and uses the code
    // itself as its index, so 1 shows at index 1.
    QTest::newRow("speed source 0")
        << Values() << Values{{"Inj_Speed_Num_C", 0}, {"Speed_Signal_Type_C", 1}}
        << Checks{{"m_ParainjSpeedNumC:index", 0},
                  {"maptab:3:shown", false},
                  {"m_ParaspeedSignalTypeC1:shown", true},
                  {"m_ParaspeedSignalTypeC1:index", 1},
                  {"m_ParaspeedSignalTypeC1:enabled", true},
                  {"label_10:shown", true},
                  {"groupBox_2:shown", false},
                  {"r_TimingAdvancer:shown", false}};

    // The ECU counts banks from 0, so 1 needs the picture of bank 2. An "icon=" key names the
    // picture inside the key and yields whether the button shows it, hence the expected true.
    QTest::newRow("banks") << Values() << Values{{"Cylinder2_Bank_Sel", 1}, {"Cylinder5_Bank_Sel", 0}}
                           << Checks{{"m_Bank1Sel2:icon=:/images/bank2.png", true},
                                     {"m_Bank1Sel5:icon=:/images/bank1.png", true}};
    // Sequence 0 shows as dashes, not as a number.
    QTest::newRow("state and sequence") << Values() << Values{{"ErrorFlag", 7}, {"Cyl_Sequence", 0}}
                                        << Checks{{"m_ECUstate:text", "7"}, {"m_Cyl_Sequence:text", "--"}};
    QTest::newRow("sequence 3") << Values() << Values{{"Cyl_Sequence", 3}} << Checks{{"m_Cyl_Sequence:text", "3"}};
    // The first field is the nominal wheel and the second its physical teeth. The code is not
    // always that tooth count: 16 shows 36 and 32, while 35 shows 36 and 35.
    QTest::newRow("tooth 16") << Values() << Values{{"Eng_Pyh_Tooth_Num", 16}}
                              << Checks{{"m_ParaquzhouTypeCnt:text", "36"}, {"m_ParaquzhouTypePhyCnt:text", "32"}};
    QTest::newRow("tooth 35") << Values() << Values{{"Eng_Pyh_Tooth_Num", 35}}
                              << Checks{{"m_ParaquzhouTypeCnt:text", "36"}, {"m_ParaquzhouTypePhyCnt:text", "35"}};
    // Zero is a known code with a display of its own, two dashes, unlike an unknown code, which
    // leaves the fields alone.
    QTest::newRow("tooth 0") << Values() << Values{{"Eng_Pyh_Tooth_Num", 0}}
                             << Checks{{"m_ParaquzhouTypeCnt:text", "--"}, {"m_ParaquzhouTypePhyCnt:text", "--"}};
    // Code 58 first fills in 60 and 58, so a blanked or altered field after the unknown 40 is
    // noticed.
    QTest::newRow("tooth 40 changes nothing")
        << Values{{"Eng_Pyh_Tooth_Num", 58}} << Values{{"Eng_Pyh_Tooth_Num", 40}}
        << Checks{{"m_ParaquzhouTypeCnt:text", "60"}, {"m_ParaquzhouTypePhyCnt:text", "58"}};

    QTest::newRow("crank delay, generation 4")
        << Values() << Values{{"HardwareVer", 450}}
        << Checks{{"CrankRateP:shown", true}, {"CrankTimeLab_6:shown", true}, {"CrankTime:shown", true}};
    // 349 lies just under the limit of 350 in the row's name. The rate controls disappear but
    // CrankTimeLab stays.
    QTest::newRow("no crank delay, generation 3 below 350")
        << Values() << Values{{"HardwareVer", 320}, {"SoftwareVer", 349}}
        << Checks{{"CrankRateP:shown", false}, {"CrankRateM:shown", false}, {"CrankTimeLab:shown", true}};
    // The codes are mapped, not used as indexes: 5 shows at index 2.
    QTest::newRow("crank output 5") << Values() << Values{{"Eng_Crank_Out_Type_C", 5}}
                                    << Checks{{"m_ParacrankshaftOutputSig:index", 2}};
    // Code 1 is put at index 1 first, so the unknown 9 has something to leave unchanged.
    QTest::newRow("crank output 9 changes nothing")
        << Values{{"Eng_Crank_Out_Type_C", 1}} << Values{{"Eng_Crank_Out_Type_C", 9}}
        << Checks{{"m_ParacrankshaftOutputSig:index", 1}};
    // For these three the ECU's value is the index itself.
    QTest::newRow("plain indexes")
        << Values() << Values{{"Crankshaft_Output_Dir_C", 2}, {"Inj_Con_Type_C", 3}, {"Inj_Fuel_Sequential_C", 1}}
        << Checks{{"m_ParacrankshaftOutput:index", 2}, {"m_InjSimType:index", 3},
                  {"m_ParaInj_Fuel_Sequential_C:index", 1}};
    // Type 2 shows at index 1 and type 4 at index 2, and type 2 also hides the injection angle.
    QTest::newRow("injection timing 2") << Values() << Values{{"Fuel_Inject_Type", 2}}
                                        << Checks{{"m_ParafuelInjectType:index", 1}, {"jetAngle:shown", false}};
    QTest::newRow("injection timing 4") << Values() << Values{{"Fuel_Inject_Type", 4}}
                                        << Checks{{"m_ParafuelInjectType:index", 2}};
    // Type 0 puts the box at index 0, which must still show after 5, with the angle and its label
    // visible.
    QTest::newRow("injection timing 5")
        << Values{{"Fuel_Inject_Type", 0}} << Values{{"Fuel_Inject_Type", 5}}
        << Checks{{"m_ParafuelInjectType:index", 0}, {"jetAngle:shown", true}, {"jetAngleLab:shown", true}};

    // Each field has its own scale. Codes show as lower-case hex without prefix or padding;
    // pressures are divided by 100, so 29 gives 0.29; delays by 1000, so 2500 gives 2.5. The fuel
    // change delay shows whole seconds with the rest cut off: 3999 gives 3, not 4. The low
    // pressure delay keeps its fraction: 1200 gives 1.2.
    QTest::newRow("first stage values")
        << Values()
        << Values{{"DTC_Autocleared_Code0", 0x1A2B}, {"DTC_Autocleared_Code1", 0x420}, {"Start_Stop_Flag_C", 1},
                  {"Inj_SpeedLim_Max_C", 4500}, {"Inj_MAPmax_C", 29}, {"Inj_MAPmin_C", 115},
                  {"Inj_Timetorelease_C", 2500}, {"Fuel_Change_Delay", 3999}, {"Fuel_Change_Type_C", 1},
                  {"Gas_Pressure_Min_C", 70}, {"LowPress_Change_Delay", 1200}, {"Fuel_Change_Cyl_C", 200},
                  {"ACC_Fuel_Rich_En", 1}, {"Hot_Gas_Start_Flag_C", 0}, {"Coolant_Temp_Min_C", 35}}
        << Checks{{"DTC_AutoCleared_Code_1:text", "1a2b"},
                  {"DTC_AutoCleared_Code_2:text", "420"},
                  {"m_ParastartStopFlagChkBox:checked", true},
                  {"m_ParaengSpeedrelease:value", 4500},
                  {"m_ParafuelChangetoGMAP:value", 0.29},
                  {"m_ParafuelChangetoPMAP:value", 1.15},
                  {"m_ParaToGasDelay:value", 2.5},
                  {"m_ParafuelChangeDelay:value", 3},
                  {"m_ParafuelChangeTypeC:index", 1},
                  {"m_ParagasPressureMinC:value", 0.7},
                  {"m_ParalowPressToOilDelay:value", 1.2},
                  {"m_ParafuelChangeCylC:value", 200},
                  {"m_ACC_Fuel_Rich_En:checked", true},
                  {"m_ParahotGasStartFlagChkBox:checked", false},
                  {"m_ParacoolantTempMinC:value", 35}};

    // Sensor types reshape the sensor page, the live panel and the map tabs.
    QTest::newRow("sensor 5: rail with emulation")
        << Values() << Values{{"O2_Senser_Type_C", 5}}
        << Checks{{"m_ParaoSenserTypeC:index", 5},    {"m_GasInfo_W_3:shown", true},
                  {"m_Inj_Rail_Press_Min:shown", true}, {"label_161:text", "最小油轨压力(V)"},
                  {"label_164:text", "最大油轨压力(V)"}, {"m_O2emul_Group:shown", true},
                  {"maptab:2:shown", true},           {"maptab:5:shown", true},
                  {"maptab:6:shown", true},           {"maptab:7:shown", true},
                  {"r_O2OutVol_txt:shown", true},     {"r_O2InVol_Btn_5:shown", true},
                  {"r_O2InVol_Btn_5:text", "轨压模拟"}, {"r_O2InVol_Btn:text", "轨压信号"},
                  {"label_56:shown", true}};
    // Still a rail sensor, so tabs 2 and 7 and the signal caption stay, but all that belongs to
    // emulation goes: the group, tab 5, the emulation button and label_56.
    QTest::newRow("sensor 4: rail")
        << Values() << Values{{"O2_Senser_Type_C", 4}}
        << Checks{{"m_GasInfo_W_3:shown", false}, {"m_O2emul_Group:shown", false}, {"maptab:2:shown", true},
                  {"maptab:5:shown", false},     {"maptab:7:shown", true},         {"r_O2InVol_Btn_5:shown", false},
                  {"r_O2InVol_Btn:text", "轨压信号"}, {"label_56:shown", false}};
    // The labels that named the rail pressure limits now read enrichment and leaning coefficient:
    // one pair of fields serves both sensor kinds, so the captions must follow the type. Emulation
    // stays available while rail tabs 2 and 6 go.
    QTest::newRow("sensor 2: oxygen")
        << Values() << Values{{"O2_Senser_Type_C", 2}}
        << Checks{{"m_GasInfo_W_3:shown", true},   {"label_161:text", "加浓系数："}, {"label_164:text", "减稀系数："},
                  {"r_O2InVol_Btn:text", "氧传感器"}, {"m_O2emul_Group:shown", true}, {"maptab:2:shown", false},
                  {"maptab:6:shown", false},       {"r_O2OutVol_txt:shown", false}};
    // With no sensor the live button still carries the oxygen sensor caption, the one it has for
    // type 2.
    QTest::newRow("sensor 0: none")
        << Values() << Values{{"O2_Senser_Type_C", 0}}
        << Checks{{"m_GasInfo_W_3:shown", false}, {"m_Inj_Rail_Press_Max:shown", false},
                  {"m_O2emul_Group:shown", false}, {"maptab:7:shown", false}, {"r_O2InVol_Btn:text", "氧传感器"}};

    // Mode 6 opens the second info panel, mode 7 in the next row the fourth, and mode 3 neither,
    // so each switch has a case for and against it.
    QTest::newRow("pressure difference 6")
        << Values() << Values{{"Gas_Press_Diff_Flag_C", 1}, {"Map_Correction_Ritio_C", 6}}
        << Checks{{"m_ParagaspressSenserTypeC:index", 1}, {"m_ParagasPressDiffMod:index", 6},
                  {"m_GasInfo_W_2:shown", true}, {"m_GasInfo_W_4:shown", false}};
    QTest::newRow("pressure difference 7") << Values() << Values{{"Map_Correction_Ritio_C", 7}}
                                           << Checks{{"m_GasInfo_W_2:shown", false}, {"m_GasInfo_W_4:shown", true}};
    QTest::newRow("pressure difference 3") << Values() << Values{{"Map_Correction_Ritio_C", 3}}
                                           << Checks{{"m_GasInfo_W_2:shown", false}, {"m_GasInfo_W_4:shown", false}};

    // The serial number is above 2147483647, the largest signed 32-bit value, so it only shows
    // correctly when formatted as unsigned; read as signed it would be -1294967296.
    QTest::newRow("sensor and service values")
        << Values()
        << Values{{"Coolant_Temp_Senser_Type_C", 3}, {"Gas_Temp_Senser_Type_C", 2}, {"GasPress_Senser_Type_C", 1},
                  {"Switch_Type_C", 1}, {"Force_Gas_En_C", 1}, {"Gas_Full_Auto_Start_EN_C", 1},
                  {"GasCylinder_Valve_Con_C", 1}, {"Rail_Inj_Tpye_C", 2}, {"Service_time_limit", 5},
                  {"ECU_serial_number", 3000000000u}, {"Gas_Leak_Sensor_Conneted_C", 3}}
        << Checks{{"m_ParacoolantTempSenserTypeC:index", 3}, {"m_ParagasTempSenserTypeC:index", 2},
                  {"m_ParapressSenType:index", 1},            {"m_ParaSwitch_Type_C:index", 1},
                  {"m_Force_Gas_Box:checked", true},          {"m_ParagasCylinderValveConCChkBox:checked", true},
                  {"m_ParagasCylinderValveCon:index", 1},     {"railInjTpyeC:index", 2},
                  {"serverSet:index", 5},                     {"serialNumber:text", "3000000000"},
                  {"m_ParagasLeakSensorConnetedC:index", 3}};

    // Gas level thresholds are AD counts of 5 V: 819 is 1.0 V.
    const Values levels = {{"GasPresMeterLev1_C", 819}, {"GasPresMeterLev2_C", 1638},
                           {"GasPresMeterLev3_C", 2457}, {"GasPresMeterLev4_C", 3276}};
    // The list sum is a new list, so "levels" stays intact for the next row. An input of 2048
    // counts is 2048 / 819, about 2.5006 V, shown as 2.5.
    QTest::newRow("gas level non-standard")
        << Values() << Values(levels) + Values{{"GasPresMeterTpye_C", 2}, {"ADInput_PresMeter_u16", 2048}}
        << Checks{{"m_GasInfo_W:shown", true},
                  {"m_ParagasPresMeterLev1C:value", 1.0},
                  {"m_ParagasPresMeterLev4C:value", 4.0},
                  {"m_ParaaDInputPresMeteru16:text", "2.5"}};
    // The same four thresholds appear in opposite order: the ECU's first, 819 counts or 1.0 V,
    // lands in the fourth field.
    QTest::newRow("gas level reversed")
        << Values() << Values(levels) + Values{{"GasPresMeterTpye_C", 3}}
        << Checks{{"m_GasInfo_W:shown", true},
                  {"m_ParagasPresMeterLev1C:value", 4.0},
                  {"m_ParagasPresMeterLev2C:value", 3.0},
                  {"m_ParagasPresMeterLev3C:value", 2.0},
                  {"m_ParagasPresMeterLev4C:value", 1.0}};
    QTest::newRow("gas level standard") << Values() << Values{{"GasPresMeterTpye_C", 1}}
                                        << Checks{{"m_GasInfo_W:shown", false}, {"m_ParagasPresMeterTpyeC:index", 1}};

    // The ECU says 0 for the change type here and in the next row. With calibration by speed the
    // box is nevertheless checked and locked; by hand it shows the ECU's 0 and can be edited.
    QTest::newRow("calibration by speed")
        << Values() << Values{{"Auto_Cal_Speed_Type_C", 1}, {"Auto_Cal_Change_Type_C", 0}}
        << Checks{{"m_autoCalSpeedTypeC:checked", true}, {"m_autoCalChangeTypeC:checked", true},
                  {"m_autoCalChangeTypeC:enabled", false}, {"m_autoDialvalue:value", 100}};
    QTest::newRow("calibration by hand")
        << Values() << Values{{"Auto_Cal_Speed_Type_C", 0}, {"Auto_Cal_Change_Type_C", 0}}
        << Checks{{"m_autoCalSpeedTypeC:checked", false}, {"m_autoCalChangeTypeC:checked", false},
                  {"m_autoCalChangeTypeC:enabled", true}};
    QTest::newRow("correction fields") << Values()
                                       << Values{{"Inj_Gas_Total_Gain1_C", 120}, {"Inj_Compensation_Time_C", 12300}}
                                       << Checks{{"m_ParainjGasTotalGain1C:value", 120},
                                                 {"m_ParaInj_Compensation_Time_C:value", 12.3}};
    // Both pictures are checked in one refresh, one injector on and one off.
    QTest::newRow("injector pictures")
        << Values() << Values{{"INJ1_Enable", 1}, {"INJ2_Enable", 0}}
        << Checks{{"m_ParacorrectDelegateBtn1:icon=:/images/injectionValve_enable.png", true},
                  {"m_ParacorrectDelegateBtn2:icon=:/images/injectionValve_disable.png", true}};
    // The injector is shown enabled first, so the picture really has to be replaced.
    QTest::newRow("injector picture changes")
        << Values{{"INJ3_Enable", 1}} << Values{{"INJ3_Enable", 0}}
        << Checks{{"m_ParacorrectDelegateBtn3:icon=:/images/injectionValve_disable.png", true}};

    // More scales, some with an offset: the corrections are stored around 100, so 93 shows -7 and
    // 200 shows 100; OBD speed is multiplied by ten, 20 giving 200; Coefficient_B_C 125 shows as
    // -0.25. Petrol_Gas_Fix_En feeds the voltage field jetIdenVot, 56 giving 5.6, and is not the
    // Petrol_Gas_Fix_En_New that drives the check box. The emulation value must also appear in its
    // tool tip.
    QTest::newRow("second stage values")
        << Values()
        << Values{{"Inj_Precharge_Time", 1500}, {"Inj_Gas_Adv_Agle_C", 123}, {"Eng_Crank_Out_Wide_C", 55},
                  {"Petrol_Gas_Fix_En", 56}, {"Inj_Drv_Vot_C", 75}, {"Inj_Muli_Plus_Con_En", 1},
                  {"Inj_Muli_Ritio_C", 120}, {"Inj_Plus_Filter_C", 150}, {"Inj_Fuel_Muli_Wide_C", 1300},
                  {"OBD_Clear_Period", 100}, {"OBD_Speed_C", 20}, {"INJ3_Correct", 93}, {"INJ8_Correct", 200},
                  {"O2Siu_Diff_Num_C", 250}, {"UpSO2_uSetP_Map_En", 1}, {"Inj_Plus_Wide_Max_C", 32300},
                  {"Coefficient_A_C", 2010}, {"Coefficient_B_C", 125}, {"Inj_Rail_Press_Max", 45},
                  {"Fuel_Muli_Plus_Con_Flag_C", 0}}
        << Checks{{"jetTime:value", 1500},
                  {"jetAngle:value", 12.3},
                  {"CrankTime:value", 55},
                  {"jetIdenVot:value", 5.6},
                  {"jetDrvVot:value", 7.5},
                  {"m_ParainjFuelMuliModfyEnC:checked", true},
                  {"m_ParainjMuliRitioC:value", 120},
                  {"m_Inj_Plus_Filter_C:value", 150},
                  {"m_ParainjFuelMuliWideC:value", 1.3},
                  {"m_OBD_Clear_Speed:value", 100},
                  {"m_OBD_Speed_C:value", 200},
                  {"m_INJ3_Correct:value", -7},
                  {"m_INJ8_Correct:value", 100},
                  {"m_O2emul_Value:value", 250},
                  {"m_O2emul_Value:toolTip", "250"},
                  {"m_O2Sensor_Discon:checked", true},
                  {"m_Inj_Plus_Wide_Max_C:value", 32.3},
                  {"m_Coefficient_A_C:value", 2.01},
                  {"m_Coefficient_B_C:value", -0.25},
                  {"m_Inj_Rail_Press_Max:value", 4.5},
                  {"m_ParainjFuelMuliEnC:checked", false},
                  {"m_ParainjMuliRitioC:enabled", true}};
    // With the flag set, the ECU decides and all the manual fields lock; the row above, with the
    // flag 0, finds the ratio editable.
    QTest::newRow("multi-injection by the ECU")
        << Values() << Values{{"Fuel_Muli_Plus_Con_Flag_C", 1}}
        << Checks{{"m_ParainjFuelMuliEnC:checked", true},      {"m_ParainjFuelMuliModfyEnC:enabled", false},
                  {"m_ParainjFuelMuliWideC:enabled", false},   {"m_ParainjMuliRitioCMa:enabled", false},
                  {"m_ParainjMuliRitioC:enabled", false},      {"m_ParainjMuliRitioCMi:enabled", false}};
}

void TestParameterRefresh::shows()
{
    // The type has to be an alias: the comma inside the full template type would split the macro's
    // arguments.
    QFETCH(Values, before);
    QFETCH(Values, values);
    QFETCH(Checks, checks);

    // Refreshed separately, so the widgets actually hold this state and not merely the ECU.
    if (!before.isEmpty())
        QVERIFY(refreshWith(before));
    QVERIFY(refreshWith(values));
    // The first mismatch ends the row, so later checks in its list are not reported.
    for (const auto &check : checks) {
        const QVariant expected = check.second;
        const QVariant shown = observed(check.first);
        // Scaled values such as 0.29 have no exact binary form and get a tolerance. An integer
        // expectation is compared exactly, so 3.999 would not pass for the truncated delay of 3.
        if (expected.type() == QVariant::Double)
            QVERIFY2(qAbs(shown.toDouble() - expected.toDouble()) < 1e-9,
                     qPrintable(check.first + " shows " + shown.toString()));
        else
            QVERIFY2(shown == expected, qPrintable(check.first + " shows " + shown.toString() + ", not "
                                                   + expected.toString()));
    }
}

void TestParameterRefresh::refreshWritesOnlyTheDualInjectionCylinders_data()
{
    QTest::addColumn<quint32>("engineType");
    QTest::addColumn<int>("cylinderWrites");

    // Type 1 is the counter-case: the same values must cause no write at all.
    QTest::newRow("engine type 4") << 4u << 1;
    QTest::newRow("engine type 1") << 1u << 0;
}

// Every widget the refresh changes keeps its edit to itself: the only write is
// the four cylinders of engine type 4.
void TestParameterRefresh::refreshWritesOnlyTheDualInjectionCylinders()
{
    QFETCH(quint32, engineType);
    QFETCH(int, cylinderWrites);

    // Values unlike what the widgets show, so each of them changes.
    const Values first = {{"Engine_Type_C", 0}, {"Cylinder_Type_C", 6}, {"Inj_Speed_Num_C", 11},
                          {"Speed_Signal_Type_C", 3}, {"O2_Senser_Type_C", 5}, {"Inj_MAPmax_C", 50},
                          {"Fuel_Change_Delay", 4000}, {"INJ2_Correct", 80}, {"O2Siu_Diff_Num_C", 300},
                          {"Inj_Muli_Ritio_C", 90}, {"Coefficient_B_C", 150}, {"Start_Stop_Flag_C", 0},
                          {"Service_time_limit", 2}, {"Fuel_Change_Type_C", 0}, {"OBD_Speed_C", 5}};
    // Differs from the first set in every variable. The count of 3 is deliberate: type 4 needs
    // four cylinders, which gives the window a reason to write.
    const Values second = {{"Engine_Type_C", engineType}, {"Cylinder_Type_C", 3}, {"Inj_Speed_Num_C", 2},
                           {"Speed_Signal_Type_C", 1}, {"O2_Senser_Type_C", 2}, {"Inj_MAPmax_C", 120},
                           {"Fuel_Change_Delay", 9000}, {"INJ2_Correct", 120}, {"O2Siu_Diff_Num_C", 40},
                           {"Inj_Muli_Ritio_C", 200}, {"Coefficient_B_C", 20}, {"Start_Stop_Flag_C", 1},
                           {"Service_time_limit", 6}, {"Fuel_Change_Type_C", 1}, {"OBD_Speed_C", 9}};
    // Brings the widgets to the first values, so the second refresh has to change them.
    QVERIFY(refreshWith(first));
    // Anything the first refresh sent lands before the ECU takes the second values.
    QVERIFY(m_fixture->settleLink());
    QVERIFY(m_fixture->setEcuValues(second));
    // Cleared after the values are set and before the refresh, so the log holds just what the
    // refresh causes.
    m_sim->clearLogs();
    QVERIFY(QMetaObject::invokeMethod(m_window, "refreshParameterPages"));
    // A write may still be on its way when the refresh returns; reading the log earlier could miss
    // it.
    QVERIFY(m_fixture->settleLink());

    // Looked up in the window's own variable table, so the test does not fix an address.
    const quint32 cylinders = quint32(m_window->ccp()->getVarAdr("Cylinder_Type_C"));
    QList<QPair<quint32, QByteArray>> expected;
    // A single byte of value 4, not the 3 the ECU was given; for type 1 the list stays empty.
    for (int i = 0; i < cylinderWrites; ++i)
        expected.append({cylinders, QByteArray(1, char(4))});
    QList<QPair<quint32, QByteArray>> logged;
    const auto writes = m_sim->memoryWrites();
    for (const MemoryWriteRecord &write : writes)
        logged.append({write.address, write.bytes});
    // Comparing whole lists checks address, bytes, order and number together, so one stray write
    // from any widget fails the test.
    QCOMPARE(logged, expected);
}

void TestParameterRefresh::loadParamTimerRefreshesAdvancedOnce()
{
    // Only the ECU gets the value; no refresh is called, so 700 can reach the widget through the
    // timer alone. It differs from the 1500 the second stage row sends.
    QVERIFY(m_fixture->setEcuValues({{"Inj_Precharge_Time", 700}}));
    QTimer *timer = m_fixture->timer("m_loadParamTimer");
    // A timer already running could have done the work before the test starts it.
    QVERIFY(!timer->isActive());
    timer->start();
    // Waiting this way keeps the event loop running, without which the timer could not fire.
    QTRY_COMPARE(m_fixture->find<QSpinBox>("jetTime")->value(), 700);
    // The timer must have stopped itself by the time the value shows, which is what limits it to
    // one refresh.
    QVERIFY(!timer->isActive());
}

// The vehicle page's timer shows the ECU's answers to its own requests.
void TestParameterRefresh::toothTimerFollowsTheEcu()
{
    // Set in the simulator alone, without a refresh, so the values have to arrive through the
    // requests the timer triggers.
    m_sim->setVariable("Eng_Pyh_Tooth_Num", 57);
    m_sim->setVariable("Cyl_Sequence", 2);
    QTimer *timer = m_fixture->timer("m_EngPyhToothNumTimer");
    timer->start();
    // The long limit allows for a timer period plus the exchange over the link; the wait ends as
    // soon as the text matches.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->find<QLineEdit>("m_ParaquzhouTypeCnt")->text(), QString("60"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->find<QLineEdit>("m_ParaquzhouTypePhyCnt")->text(), QString("57"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->find<QLineEdit>("m_Cyl_Sequence")->text(), QString("2"), 20000);
    // A code outside the table leaves the pattern as it was.
    m_sim->setVariable("Eng_Pyh_Tooth_Num", 45);
    // First the window itself must have received 45; otherwise unchanged fields would prove
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->ccp()->getVarValue("Eng_Pyh_Tooth_Num"), 45, 20000);
    // Created only now, so it counts only ticks that come after 45 arrived. It is connected after
    // the window's own handler and Qt calls direct connections in order, so a counted tick has
    // already been handled.
    QSignalSpy ticks(timer, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 1, 20000);
    // Still the pattern of code 57, neither blanked nor replaced.
    QCOMPARE(m_fixture->find<QLineEdit>("m_ParaquzhouTypeCnt")->text(), QString("60"));
    QCOMPARE(m_fixture->find<QLineEdit>("m_ParaquzhouTypePhyCnt")->text(), QString("57"));
}

// Online the ECU's counts show; without the link, zero.
void TestParameterRefresh::runTimeTimer()
{
    // 3725 seconds are 1 h, 2 min and 5 s. The 360000 seconds below are 100 h, which checks that
    // hours neither wrap at 24 nor stop at two digits.
    m_sim->setVariable("Gas_Run_Time", 3725);
    m_sim->setVariable("Fuel_Run_Time", 360000);
    auto *gas = m_fixture->find<QLabel>("m_GasRunTime_Txt");
    auto *fuel = m_fixture->find<QLabel>("m_OilRunTime_Txt");
    QTimer *timer = m_fixture->timer("m_GasFuelTimeTimer");
    timer->start();
    QTRY_COMPARE_WITH_TIMEOUT(gas->text(), QString("01:02:05"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(fuel->text(), QString("100:00:00"), 20000);

    // Silence, not an unplugged adapter: a freed pseudo-terminal may go to another test.
    m_sim->setSilent(true);
    // The loss of the link has to be noticed first, since the zeros depend on the run state and
    // not on any answer from the ECU.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->ccp()->getSoftRunState() != Online, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(gas->text(), QString("00:00:00"), 20000);
    // Compared without waiting: both labels have to be zeroed in the same pass.
    QCOMPARE(fuel->text(), QString("00:00:00"));
    // Stopped so that it no longer ticks while the fixture is torn down.
    timer->stop();
}

// Creates the QApplication that the widgets need before the test object runs.
QTEST_MAIN(TestParameterRefresh)
#include "tst_parameterrefresh.moc"
