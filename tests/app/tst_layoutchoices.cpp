// The engine, fuel and injection choices write their variables and reshape the pages as the next refresh does.
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "formprobe.h"
#include "modalanswerer.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QtTest>


using Values = QList<QPair<QString, quint32>>;
using Writes = QList<QPair<QString, qint64>>;
// "widget:property" (or "maptab:N:shown", "maptab:N:text") and the value expected.
using Checks = QList<QPair<QString, QVariant>>;
// Widgets set quietly before the choice: a combo box's index, a check box's state.
using Starts = QList<QPair<QString, int>>;

// Drives the choice controls of a window linked to a simulated ECU and checks both sides of a
// choice: the variables written, in order, and the visibility, texts and states of the widgets
// afterwards. One window and one simulator are built in initTestCase and shared by all rows. A row
// therefore starts with init, which settles the link and clears the logs, and then startFrom,
// which sets the ECU's values and the pages. The tables name the expected states by strings such
// as maptab:4:shown, which verifyChecks passes to the fixture to be read from the window.
class TestLayoutChoices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void choices_data();
    void choices();
    void crankDelayFirmware_data();
    void crankDelayFirmware();
    void gasLevelThresholds_data();
    void gasLevelThresholds();

private:
    // The ECU holds the values, the pages show them, and the log is empty.
    void startFrom(const Values &values, const Starts &starts);
    // The text in when goes into the failure message and tells which pass of the same checks
    // failed, the one after the choice or the one after the refresh.
    void verifyChecks(const Checks &checks, const char *when);

    // Owns the fixture for the whole run. The two plain pointers below are taken from it and must
    // not be used once it is reset.
    std::unique_ptr<WindowFixture> m_fixture;
    MainGUI *m_window = nullptr;
    EcuSimulator *m_sim = nullptr;
};

void TestLayoutChoices::initTestCase()
{
    // The versions' lines asserted here are the window's lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.window")});
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    QVERIFY(m_fixture->buildOnlineForChoices());
    m_window = m_fixture->window();
    m_sim = m_fixture->simulator();
}

void TestLayoutChoices::cleanupTestCase()
{
    m_fixture.reset();
}

// Settling comes first: a write of the previous row that is still under way could otherwise reach
// the log after it was cleared and be counted for the next row.
void TestLayoutChoices::init()
{
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
}

// The row's values are appended to the default versions, so a row that names HardwareVer itself
// adds a second pair behind the first and relies on the later one holding. With 300 and 350 in the
// row, the list carries 500 and 320 first and then 300 and 350.
void TestLayoutChoices::startFrom(const Values &values, const Starts &starts)
{
    // A generation without the crank-delay settings unless a row says otherwise.
    QVERIFY(m_fixture->showEcuValues(Values{{"HardwareVer", 500}, {"SoftwareVer", 320}} + values));
    for (const auto &start : starts) {
        auto *widget = m_fixture->find<QWidget>(start.first);
        QVERIFY2(widget, qPrintable(start.first));
        // Without the blocker the change could pass for the user's choice and cause a write that
        // the row does not expect. It ends with each pass of the loop, so the real choice made
        // later is heard.
        const QSignalBlocker blocker(widget);
        // The number is an index for a combo box and a state for a check box, where anything but 0
        // means checked. A widget of another kind is left as it is.
        if (auto *box = qobject_cast<QComboBox *>(widget))
            box->setCurrentIndex(start.second);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            check->setChecked(start.second != 0);
    }
}

// A failed QVERIFY2 leaves only this helper: the remaining checks are skipped, but the caller runs
// on with the test already marked as failed.
void TestLayoutChoices::verifyChecks(const Checks &checks, const char *when)
{
    for (const auto &check : checks) {
        const QVariant shown = m_fixture->observed(check.first);
        QVERIFY2(shown == check.second, qPrintable(QStringLiteral("%1 %2: %3, expected %4")
                                                       .arg(QLatin1String(when), check.first, shown.toString(),
                                                            check.second.toString())));
    }
}

static Checks shownAs(const QStringList &widgets, bool shown)
{
    Checks checks;
    for (const QString &widget : widgets)
        checks.append({widget + QStringLiteral(":shown"), shown});
    return checks;
}

static Checks mapTabsShown(const QList<int> &tabs, bool shown)
{
    Checks checks;
    for (int tab : tabs)
        checks.append({QStringLiteral("maptab:%1:shown").arg(tab), shown});
    return checks;
}

// Both ends are included, so 5 to 8 gives four checks.
static Checks injectorButtonsEnabled(int from, int to, bool enabled)
{
    Checks checks;
    for (int n = from; n <= to; ++n)
        checks.append({QStringLiteral("m_ParacorrectDelegateBtn%1:enabled").arg(n), enabled});
    return checks;
}

// The first button of each kind has no number in its name and the others count from 2. For "1D",
// "1P" the checks expect P1D and G1D on the unnumbered pair and P1P and G1P on the pair ending in
// 2.
static Checks scopeButtonTexts(const QStringList &numbers)
{
    Checks checks;
    for (int i = 0; i < numbers.size(); ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i + 1);
        checks.append({QStringLiteral("scop_Inj_Oil_Time_New_ENBtn%1:text").arg(suffix), "P" + numbers.at(i)});
        checks.append({QStringLiteral("scop_Inj_Gas_Time_New_ENBtn%1:text").arg(suffix), "G" + numbers.at(i)});
    }
    return checks;
}

// The expected writes are compared as an ordered list, so a row also fixes which variable goes out
// first. An empty list means that the choice must not write.
void TestLayoutChoices::choices_data()
{
    // index: the item chosen; -1 clicks the check box.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("index");
    QTest::addColumn<Values>("before");
    QTest::addColumn<Starts>("starts");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<Checks>("checks");

    // The second set of trim displays, expected with eight cylinders and hidden with four.
    const QStringList trims = {"r_ShortTrim_Btn_2", "r_LongTrim_Btn_2", "r_ShortTrim_txt_2", "r_LongTrim_txt_2"};
    // The scope's eight channels: with engine type 4 each of the four cylinders has a D and a P
    // channel, otherwise the channels are numbered straight through.
    const QStringList dual = {"1D", "1P", "2D", "2P", "3D", "3P", "4D", "4P"};
    const QStringList single = {"1", "2", "3", "4", "5", "6", "7", "8"};

    // Engine type.
    QTest::newRow("D4-S from six cylinders")
        << "m_ParaengineTypeC" << 4 << Values{{"Engine_Type_C", 0}, {"Cylinder_Type_C", 6}, {"Fuel_Inject_Type", 2}}
        << Starts{} << Writes{{"Engine_Type_C", 4}, {"Cylinder_Type_C", 4}, {"Fuel_Inject_Type", 0}}
        << Checks{{"m_ParacylinderTypeC:index", 3}, {"m_ParafuelInjectType:index", 0},
                  {"m_ParafuelInjectType:enabled", false}, {"maptab:0:text", "缸内修正"},
                  {"maptab:1:shown", true}, {"maptab:4:shown", true}, {"maptab:9:shown", false}}
               + injectorButtonsEnabled(1, 8, true) + scopeButtonTexts(dual);
    // Leaving type 4 writes the engine type alone. The page still has to undo what type 4 changed:
    // the title of map tab 0, the two additional map tabs, the locked injection choice and the
    // channel names.
    QTest::newRow("standard from D4-S, top-up off")
        << "m_ParaengineTypeC" << 0 << Values{{"Engine_Type_C", 4}, {"Petrol_Gas_Fix_En_New", 0}} << Starts{}
        << Writes{{"Engine_Type_C", 0}}
        << Checks{{"maptab:0:text", "油气比例"}, {"maptab:1:shown", false}, {"maptab:4:shown", false},
                  {"m_ParafuelInjectType:enabled", true}, {"m_Petrol_Gas_Fix_En_Box:checked", false}}
               + injectorButtonsEnabled(5, 8, false) + scopeButtonTexts(single);
    // The box is quietly cleared while the ECU holds 1, so it can only end up checked if the
    // choice sets it from the variable.
    QTest::newRow("boosted with the top-up on")
        << "m_ParaengineTypeC" << 1 << Values{{"Engine_Type_C", 0}, {"Petrol_Gas_Fix_En_New", 1}}
        << Starts{{"m_Petrol_Gas_Fix_En_Box", 0}} << Writes{{"Engine_Type_C", 1}}
        << Checks{{"m_Petrol_Gas_Fix_En_Box:checked", true}, {"maptab:4:shown", true}};
    // With the top-up at 0, map tab 4 can only come from the engine type. The standard type in the
    // row before hides it under the same setting.
    QTest::newRow("type 2 has the residual pulse map without the top-up")
        << "m_ParaengineTypeC" << 2 << Values{{"Engine_Type_C", 0}, {"Petrol_Gas_Fix_En_New", 0}} << Starts{}
        << Writes{{"Engine_Type_C", 2}} << Checks{{"maptab:4:shown", true}, {"maptab:1:shown", false}};
    // The cylinder count is not written again, but it decides the layout: with 8 in the ECU all
    // eight injector buttons stay enabled and the second set of trims is shown.
    QTest::newRow("standard takes the eight cylinders of the box")
        << "m_ParaengineTypeC" << 0 << Values{{"Engine_Type_C", 1}, {"Cylinder_Type_C", 8}} << Starts{}
        << Writes{{"Engine_Type_C", 0}}
        // The second bank's map lies on another map's memory in both variable tables.
        << Checks{{"maptab:9:shown", false}} + injectorButtonsEnabled(1, 8, true) + shownAs(trims, true);

    // Cylinder count.
    QTest::newRow("8 cylinders, engine type 0")
        << "m_ParacylinderTypeC" << 6 << Values{{"Engine_Type_C", 0}, {"Cylinder_Type_C", 4}} << Starts{}
        << Writes{{"Cylinder_Type_C", 8}}
        << Checks{{"maptab:9:shown", false}} + injectorButtonsEnabled(1, 8, true) + shownAs(trims, true);
    // Index 3 stands for 4 cylinders and index 6 for 8, so the index is not one less than the
    // count throughout. Starting from 8 makes the row show that buttons 5 to 8 and the second
    // trims are taken away again.
    QTest::newRow("4 cylinders after 8")
        << "m_ParacylinderTypeC" << 3 << Values{{"Engine_Type_C", 0}, {"Cylinder_Type_C", 8}} << Starts{}
        << Writes{{"Cylinder_Type_C", 4}}
        << Checks{{"maptab:9:shown", false}} + injectorButtonsEnabled(1, 4, true) + injectorButtonsEnabled(5, 8, false)
               + shownAs(trims, false);
    // The box must jump back to index 3 and nothing may be written. All eight injector buttons
    // stay enabled with four cylinders, since this engine type uses two channels for each.
    QTest::newRow("8 cylinders refused with engine type 4")
        << "m_ParacylinderTypeC" << 6 << Values{{"Engine_Type_C", 4}} << Starts{} << Writes{}
        << Checks{{"m_ParacylinderTypeC:index", 3}, {"maptab:9:shown", false}} + injectorButtonsEnabled(1, 8, true);

    // Speed signal source; the placeholder items carry data 0 to 10 at the same index.
    const QStringList liveAdvance = {"r_TimingAdvancer_txt", "r_TimingAdvancer", "label_50"};
    // Generation 3 at software 350, the first version in crankDelayFirmware_data that has the
    // crank delay steps. It is placed ahead of the row's own values and replaces the defaults of
    // startFrom.
    const Values crankDelayFirmware = {{"HardwareVer", 300}, {"SoftwareVer", 350}};
    // The source is written as index plus 2 here, 9 giving 11, while index 0 gives 1. The crank's
    // signal types run from 2 to 5, so the old value 1 does not fit and becomes 2, which the
    // crank's own box shows as index 0.
    QTest::newRow("crank, signal 1 becomes 2")
        << "m_ParainjSpeedNumC" << 9 << crankDelayFirmware + Values{{"Inj_Speed_Num_C", 1}, {"Speed_Signal_Type_C", 1}}
        << Starts{} << Writes{{"Inj_Speed_Num_C", 11}, {"Speed_Signal_Type_C", 2}}
        << Checks{{"maptab:3:shown", true},
                  {"label_54:shown", true},
                  {"groupBox_2:shown", true},
                  {"m_ParaspeedSignalTypeC:shown", true},
                  {"m_ParaspeedSignalTypeC:index", 0},
                  {"m_ParaspeedSignalTypeC1:shown", false},
                  {"m_ParaspeedSignalTypeC1:enabled", false},
                  {"label_10:shown", false},
                  {"m_ParacrankshaftOutputSig:shown", false}}
               + shownAs(liveAdvance, true);
    // Signal 3 is already a crank type, so only the source is written. The box shows 3 - 2 = index
    // 1, and with that type the ignition advance output is on the page.
    QTest::newRow("crank 8 keeps its Hall signal")
        << "m_ParainjSpeedNumC" << 8 << Values{{"Inj_Speed_Num_C", 1}, {"Speed_Signal_Type_C", 3}} << Starts{}
        << Writes{{"Inj_Speed_Num_C", 10}}
        << Checks{{"groupBox_2:shown", true}, {"m_ParaspeedSignalTypeC:index", 1},
                  {"m_ParacrankshaftOutputSig:shown", true}, {"label_44:shown", true}};
    // The opposite direction: signal 3 exists only for the crank, so leaving it sets the type to
    // 0. The other signal box takes over, and its index equals the value.
    QTest::newRow("speed sensor 8 leaves the crank signal")
        << "m_ParainjSpeedNumC" << 6 << Values{{"Inj_Speed_Num_C", 11}, {"Speed_Signal_Type_C", 3}} << Starts{}
        << Writes{{"Inj_Speed_Num_C", 8}, {"Speed_Signal_Type_C", 0}}
        << Checks{{"maptab:3:shown", false},
                  {"groupBox_2:shown", false},
                  {"m_ParaspeedSignalTypeC1:shown", true},
                  {"m_ParaspeedSignalTypeC1:enabled", true},
                  {"m_ParaspeedSignalTypeC1:index", 0},
                  {"label_10:shown", true}}
               + shownAs(liveAdvance, false);
    // Signal 1 is valid for this source too and stays, so no second write is expected.
    QTest::newRow("injection signal 7 keeps a strong signal")
        << "m_ParainjSpeedNumC" << 7 << Values{{"Inj_Speed_Num_C", 1}, {"Speed_Signal_Type_C", 1}} << Starts{}
        << Writes{{"Inj_Speed_Num_C", 9}}
        << Checks{{"maptab:3:shown", false}, {"m_ParaspeedSignalTypeC1:shown", true},
                  {"m_ParaspeedSignalTypeC1:index", 1}, {"label_10:shown", true}};
    // This source offers neither signal box, yet it shows map tab 3 as source 11 does. The hidden
    // box m_ParaspeedSignalTypeC1 stays enabled here, whereas source 11 disables it.
    QTest::newRow("injection signal 10")
        << "m_ParainjSpeedNumC" << 10 << Values{{"Inj_Speed_Num_C", 1}, {"Speed_Signal_Type_C", 0}} << Starts{}
        << Writes{{"Inj_Speed_Num_C", 12}}
        << Checks{{"maptab:3:shown", true}, {"m_ParaspeedSignalTypeC1:shown", false}, {"label_10:shown", false},
                  {"groupBox_2:shown", false}, {"m_ParaspeedSignalTypeC1:enabled", true}};
    // The source starts at 3 because index 0 writes 1; a start at 1 would leave nothing to change.
    QTest::newRow("ignition coil 0")
        << "m_ParainjSpeedNumC" << 0 << Values{{"Inj_Speed_Num_C", 3}, {"Speed_Signal_Type_C", 0}} << Starts{}
        << Writes{{"Inj_Speed_Num_C", 1}} << Checks{{"maptab:3:shown", false}, {"label_54:shown", true}};

    // Crank signal type, with the crank as the source.
    const Values crank = {{"Inj_Speed_Num_C", 11}, {"Speed_Signal_Type_C", 2}};
    // The value written is the index plus 2. The advance output belongs to types 3 and 4 only, so
    // index 3, written as 5, hides it. The lambda takes crank by reference and is used only within
    // this method.
    const auto crankSignal = [&crank](int index, int written, bool advanceOutput) {
        QTest::addRow("crank signal %d", index)
            << "m_ParaspeedSignalTypeC" << index << crank << Starts{} << Writes{{"Speed_Signal_Type_C", written}}
            << Checks{{"m_ParacrankshaftOutputSig:shown", advanceOutput}, {"label_44:shown", advanceOutput}};
    };
    crankSignal(1, 3, true);
    crankSignal(2, 4, true);
    crankSignal(3, 5, false);
    // The helper's start value 2 is already index 0, so this row starts from 3 to have something
    // to change, and to show the advance output being hidden again.
    QTest::newRow("crank signal 0 after 3")
        << "m_ParaspeedSignalTypeC" << 0 << Values{{"Inj_Speed_Num_C", 11}, {"Speed_Signal_Type_C", 3}} << Starts{}
        << Writes{{"Speed_Signal_Type_C", 2}}
        << Checks{{"m_ParacrankshaftOutputSig:shown", false}, {"label_44:shown", false}};
    // The crank's signal box must not touch the variable while another source is selected, even if
    // an item is chosen in it.
    QTest::newRow("crank signal without the crank source")
        << "m_ParaspeedSignalTypeC" << 1 << Values{{"Inj_Speed_Num_C", 1}, {"Speed_Signal_Type_C", 0}} << Starts{}
        << Writes{} << Checks{};

    // Ignition advance type.
    QTest::newRow("T511-17") << "m_ParacrankshaftOutputSig" << 1 << crank << Starts{}
                             << Writes{{"Eng_Crank_Out_Type_C", 1}}
                             << Checks{{"CrankTimeLab:shown", true}, {"CrankTime:shown", true}};
    // The written value is not the index throughout: items 0 and 1 write 0 and 1, but item 2
    // writes 5.
    QTest::newRow("T518 writes 5") << "m_ParacrankshaftOutputSig" << 2 << crank << Starts{}
                                   << Writes{{"Eng_Crank_Out_Type_C", 5}} << Checks{{"CrankTime:shown", true}};

    // Injection timing away from forced gas: written at once, no question.
    QTest::newRow("two ahead on gas") << "m_ParafuelInjectType" << 2
                                      << Values{{"Fuel_State", 1}, {"Engine_Type_C", 0}, {"Fuel_Inject_Type", 0}}
                                      << Starts{} << Writes{{"Fuel_Inject_Type", 4}}
                                      << Checks{{"jetAngle:shown", false}, {"jetAngleLab:shown", false}};
    // The written value is twice the index: item 1 gives 2 here and item 2 gives 4 in the row
    // above. Together the two rows cover both fuel states.
    QTest::newRow("one ahead on petrol")
        << "m_ParafuelInjectType" << 1 << Values{{"Fuel_State", 0}, {"Engine_Type_C", 0}, {"Fuel_Inject_Type", 0}}
        << Starts{} << Writes{{"Fuel_Inject_Type", 2}} << Checks{{"m_ParafuelInjectType:index", 1}};

    // Oxygen or rail sensor type.
    const QStringList railFields = {"m_GasInfo_W_3", "m_Inj_Rail_Press_Min", "m_Inj_Rail_Press_Max", "label_161",
                                    "label_164"};
    // Shown only for type 5, the one sensor type that both reads the rail pressure and emulates
    // it.
    const QStringList secondInput = {"r_O2OutVol_txt", "r_O2InVol_Btn_5", "label_56"};
    // Starting from type 5 makes this row prove the removal of the rail map tabs and of the second
    // input. The two labels are shared between the sensor kinds, so their texts have to change as
    // well.
    QTest::newRow("oxygen sensor")
        << "m_ParaoSenserTypeC" << 1 << Values{{"O2_Senser_Type_C", 5}} << Starts{} << Writes{{"O2_Senser_Type_C", 1}}
        << Checks{{"label_161:text", "加浓系数："}, {"label_164:text", "减稀系数："}, {"m_O2emul_Group:shown", true},
                  {"r_O2InVol_Btn:text", "氧传感器"}}
               + shownAs(railFields, true) + mapTabsShown({2, 5, 6, 7}, false) + shownAs(secondInput, false);
    // The rail sensor alone has map tabs 2, 6 and 7 but not 5, which comes with emulation. The
    // caption of the hidden second button is checked as well, since its text is set regardless of
    // its visibility.
    QTest::newRow("rail sensor")
        << "m_ParaoSenserTypeC" << 4 << Values{{"O2_Senser_Type_C", 0}} << Starts{} << Writes{{"O2_Senser_Type_C", 4}}
        << Checks{{"m_O2emul_Group:shown", false}, {"r_O2InVol_Btn:text", "轨压信号"},
                  {"r_O2InVol_Btn_5:text", "轨压模拟"}}
               + shownAs(railFields, false) + mapTabsShown({2, 6, 7}, true) + mapTabsShown({5}, false)
               + shownAs(secondInput, false);
    // The same fields and labels as for the oxygen sensor, now captioned as pressure limits in
    // volts.
    QTest::newRow("rail sensor with emulation")
        << "m_ParaoSenserTypeC" << 5 << Values{{"O2_Senser_Type_C", 1}} << Starts{} << Writes{{"O2_Senser_Type_C", 5}}
        << Checks{{"label_161:text", "最小油轨压力(V)"}, {"label_164:text", "最大油轨压力(V)"},
                  {"m_O2emul_Group:shown", true}, {"r_O2InVol_Btn:text", "轨压信号"},
                  {"r_O2InVol_Btn_5:text", "轨压模拟"}}
               + shownAs(railFields, true) + mapTabsShown({2, 5, 6, 7}, true) + shownAs(secondInput, true);
    // Everything that type 5 showed has to go, and the live button falls back to the oxygen
    // caption.
    QTest::newRow("no sensor")
        << "m_ParaoSenserTypeC" << 0 << Values{{"O2_Senser_Type_C", 5}} << Starts{} << Writes{{"O2_Senser_Type_C", 0}}
        << Checks{{"m_O2emul_Group:shown", false}, {"r_O2InVol_Btn:text", "氧传感器"}}
               + shownAs(railFields, false) + mapTabsShown({2, 5, 6, 7}, false) + shownAs(secondInput, false);

    // Injector rail type: the three resistances run backwards, the models keep their index.
    const auto rail = [](int index, int written) {
        // For the first three items the value is 2 minus the index, so 0 gives 2 and 2 gives 0.
        // The start value 1 is the middle item, so none of the rows chooses what is already set.
        QTest::addRow("rail item %d", index) << "m_PararailTpyeC" << index << Values{{"Rail_Tpye_C", 1}} << Starts{}
                                             << Writes{{"Rail_Tpye_C", written}} << Checks{};
    };
    rail(0, 2);
    rail(2, 0);
    // Past the resistances the index itself is written.
    rail(7, 7);

    // Gas level sensor type: the thresholds from the ECU, in volts.
    const Values levels = {{"GasPresMeterLev1_C", 4095}, {"GasPresMeterLev2_C", 2047}, {"GasPresMeterLev3_C", 1000},
                           {"GasPresMeterLev4_C", 0},    {"ADInput_PresMeter_u16", 2048}, {"GasPresMeterTpye_C", 0}};
    // Full scale is 4095 counts for 5 V, that is 819 counts per volt. Reversed, the first box
    // shows level 4 and the last box level 1: 0 gives 0.0, 1000 gives 1.22 shown as 1.2, 2047
    // gives 2.5 and 4095 gives 5.0.
    QTest::newRow("non-standard reversed")
        << "m_ParagasPresMeterTpyeC" << 3 << levels << Starts{} << Writes{{"GasPresMeterTpye_C", 3}}
        << Checks{{"m_ParagasPresMeterLev1C:value", 0.0}, {"m_ParagasPresMeterLev2C:value", 1.2},
                  {"m_ParagasPresMeterLev3C:value", 2.5}, {"m_ParagasPresMeterLev4C:value", 5.0},
                  {"m_GasInfo_W:shown", true},        {"m_ParaaDInputPresMeteru16:text", "2.5"}};
    // The same raw values in straight order: the first box shows level 1 with 5.0 and the last one
    // level 4 with 0.0.
    QTest::newRow("non-standard")
        << "m_ParagasPresMeterTpyeC" << 2 << levels << Starts{} << Writes{{"GasPresMeterTpye_C", 2}}
        << Checks{{"m_ParagasPresMeterLev1C:value", 5.0}, {"m_ParagasPresMeterLev4C:value", 0.0},
                  {"m_GasInfo_W:shown", true}};
    // The later pair overrides the type 0 in levels, so the row starts with the threshold fields
    // on the page and proves that they are hidden. The live voltage does not depend on them: 2048
    // counts still read 2.5.
    QTest::newRow("90 ohm") << "m_ParagasPresMeterTpyeC" << 1 << levels + Values{{"GasPresMeterTpye_C", 2}}
                            << Starts{} << Writes{{"GasPresMeterTpye_C", 1}}
                            << Checks{{"m_GasInfo_W:shown", false}, {"m_ParaaDInputPresMeteru16:text", "2.5"}};

    // Pressure-difference mode.
    const auto diffMode = [](const char *tag, int index, bool pulseRange, bool coefficients) {
        // The index is written unchanged. The ECU starts at 0, which none of the three rows
        // chooses.
        QTest::newRow(tag) << "m_ParagasPressDiffMod" << index << Values{{"Map_Correction_Ritio_C", 0}} << Starts{}
                           << Writes{{"Map_Correction_Ritio_C", index}}
                           << Checks{{"m_GasInfo_W_2:shown", pulseRange}, {"m_GasInfo_W_4:shown", coefficients}};
    };
    // Mode 7 brings up the coefficients and mode 6 the pulse range; the third row is a fixed
    // pressure that needs neither.
    diffMode("y=Ax+B", 7, false, true);
    diffMode("emulated signal", 6, true, false);
    diffMode("2.0 bar", 2, false, false);

    // Petrol top-up.
    QTest::newRow("top-up on") << "m_Petrol_Gas_Fix_En_Box" << -1
                               << Values{{"Engine_Type_C", 0}, {"Petrol_Gas_Fix_En_New", 0}} << Starts{}
                               << Writes{{"Petrol_Gas_Fix_En_New", 1}} << Checks{{"maptab:4:shown", true}};
    // The ECU's 1 has already checked the box when the pages are shown, so one click clears it and
    // writes 0.
    QTest::newRow("top-up off") << "m_Petrol_Gas_Fix_En_Box" << -1
                                << Values{{"Engine_Type_C", 1}, {"Petrol_Gas_Fix_En_New", 1}} << Starts{}
                                << Writes{{"Petrol_Gas_Fix_En_New", 0}} << Checks{{"maptab:4:shown", false}};
    // The box is set to checked beforehand so that the click clears it. Map tab 4 stays, because
    // with this engine type it does not depend on the top-up; with type 1 in the row before it
    // goes.
    QTest::newRow("top-up off, engine type 3")
        << "m_Petrol_Gas_Fix_En_Box" << -1 << Values{{"Engine_Type_C", 3}, {"Petrol_Gas_Fix_En_New", 1}}
        << Starts{{"m_Petrol_Gas_Fix_En_Box", 1}} << Writes{{"Petrol_Gas_Fix_En_New", 0}}
        << Checks{{"maptab:4:shown", true}};
}

// Each choice writes what it stands for, once, and the page then looks as the
// next refresh from the ECU lays it out.
void TestLayoutChoices::choices()
{
    QFETCH(QString, widget);
    QFETCH(int, index);
    QFETCH(Values, before);
    QFETCH(Starts, starts);
    QFETCH(Writes, writes);
    QFETCH(Checks, checks);

    // The start state must be in place before the target is looked up and revealed, since the
    // pages are laid out from these values.
    startFrom(before, starts);
    auto *target = m_fixture->find<QWidget>(widget);
    QVERIFY2(target, qPrintable(widget));
    m_fixture->reveal(target);
    // Created before the choice, so that an unexpected question is answered with No and recorded
    // instead of blocking the test. The comparison with an empty list further down then reports
    // it.
    ModalAnswerer answerer(QMessageBox::No);
    // The kind of widget decides the action and not the index; the -1 in the check-box rows is
    // never used as an index.
    if (auto *box = qobject_cast<QComboBox *>(target)) {
        chooseItem(box, index);
    } else {
        clickCheckBox(qobject_cast<QCheckBox *>(target));
    }
    QCOMPARE(m_fixture->namedWritesAfter(writes.size()), writes);
    QCOMPARE(answerer.boxes(), QStringList());
    verifyChecks(checks, "after the choice");

    // As after a reconnection, the mirror holds what the ECU holds: a live-panel
    // read queued before a write may have brought the old value back meanwhile.
    for (const auto &write : writes)
        m_window->ccp()->addPollingOneVar(write.first);
    // The values read back must have arrived before the pages are refreshed, or the second pass
    // could see the old ones. The refresh is called by name, and a name that cannot be invoked
    // fails the row.
    QVERIFY(m_fixture->settleLink());
    QVERIFY(QMetaObject::invokeMethod(m_window, "refreshParameterPages"));
    // The same checks once more: a layout that only the choice produces, and that the refresh from
    // the ECU would undo, fails here.
    verifyChecks(checks, "after a refresh");
}

// The generation is the hardware number divided by 100, without the remainder. The software number
// counts only within some of the generations.
void TestLayoutChoices::crankDelayFirmware_data()
{
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("software");
    QTest::addColumn<bool>("crankDelay");

    // The rows stand in pairs on both sides of a limit, 350 for generation 3 and 387 for
    // generation 6. The values 399 and 650 also show that the last two digits of the hardware
    // number do not matter: 399 / 100 is 3.
    QTest::newRow("generation 3, 349") << 300 << 349 << false;
    QTest::newRow("generation 3, 350") << 399 << 350 << true;
    QTest::newRow("generation 6, 386") << 600 << 386 << false;
    QTest::newRow("generation 6, 387") << 650 << 387 << true;
    // Generation 5 lacks the steps even at software 999, whereas generations 1 and 4 have them at
    // 0.
    QTest::newRow("generation 5") << 500 << 999 << false;
    QTest::newRow("generation 1") << 100 << 0 << true;
    QTest::newRow("generation 4") << 400 << 0 << true;
}

// The ignition advance type shows the crank delay steps only for the firmware that has them.
void TestLayoutChoices::crankDelayFirmware()
{
    QFETCH(int, hardware);
    QFETCH(int, software);
    QFETCH(bool, crankDelay);

    // Source 11 with signal 3 is a combination that puts the ignition advance box on the page. The
    // versions given here come after the defaults of startFrom and replace them.
    startFrom({{"Inj_Speed_Num_C", 11}, {"Speed_Signal_Type_C", 3}, {"HardwareVer", quint32(hardware)},
               {"SoftwareVer", quint32(software)}},
              {});
    auto *box = m_fixture->find<QComboBox>("m_ParacrankshaftOutputSig");
    m_fixture->reveal(box);
    // Announced before the choice, because the messages are matched as they arrive. An announced
    // message that never comes fails the test, so these two lines also check that the window
    // splits the versions as the table does, 650 giving 6.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("HardwareVer_num %1").arg(hardware / 100)));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("SoftwareVer_num %1").arg(software)));
    chooseItem(box, 0);
    // The additional parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    QCOMPARE(m_fixture->namedWritesAfter(1), (Writes{{"Eng_Crank_Out_Type_C", 0}}));
    // Only the four step widgets depend on the firmware; the crank time and its label must be
    // there in all rows.
    verifyChecks(shownAs({"CrankTimeLab_5", "CrankRateP", "CrankTimeLab_6", "CrankRateM"}, crankDelay)
                     + shownAs({"CrankTimeLab", "CrankTime"}, true),
                 "after the choice");
}

void TestLayoutChoices::gasLevelThresholds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Writes>("writes");

    // 2.5 V is 2.5 * 819 = 2047.5 counts, cut to 2047. In reversed order the first box belongs to
    // level 4, so that variable is written and not level 1.
    QTest::newRow("reversed: the first box is level 4")
        << 3 << "m_ParagasPresMeterLev1C" << "2.5" << Writes{{"GasPresMeterLev4_C", 2047}};
    // 0.1 * 819 is 81.9, and the fraction is dropped, not rounded.
    QTest::newRow("0.1 V truncates to 81") << 2 << "m_ParagasPresMeterLev2C" << "0.1"
                                           << Writes{{"GasPresMeterLev2_C", 81}};
    // 4.2 * 819 is 3439.8, cut to 3439, and the last box belongs to level 1.
    QTest::newRow("reversed: the last box is level 1")
        << 3 << "m_ParagasPresMeterLev4C" << "4.2" << Writes{{"GasPresMeterLev1_C", 3439}};
    // The empty widget name means that nothing is typed. Writing back what is shown would change
    // the ECU: 4000 counts show as 4.9 V, and 4.9 V converts to 4013.
    QTest::newRow("untouched thresholds keep their raw values") << 2 << QString() << QString() << Writes{};
    // With type 0 the thresholds have no meaning, so even a changed box must not be written on OK.
    QTest::newRow("a standard sensor has none") << 0 << "m_ParagasPresMeterLev1C" << "3.3" << Writes{};
}

// OK writes the thresholds the fitter changed, in AD counts.
void TestLayoutChoices::gasLevelThresholds()
{
    QFETCH(int, type);
    QFETCH(QString, level);
    QFETCH(QString, typed);
    QFETCH(Writes, writes);

    // Raw values that one decimal of a volt cannot show exactly.
    startFrom({{"GasPresMeterTpye_C", quint32(type)}, {"GasPresMeterLev1_C", 4000}, {"GasPresMeterLev2_C", 3001},
               {"GasPresMeterLev3_C", 1999}, {"GasPresMeterLev4_C", 1003}},
              {});
    if (!level.isEmpty()) {
        auto *box = m_fixture->find<QDoubleSpinBox>(level);
        m_fixture->reveal(box);
        typeIntoSpinBox(box, typed);
        // Makes sure that the box took the text exactly as typed; a changed or refused entry would
        // make the expected counts meaningless.
        QCOMPARE(box->text(), typed);
    }
    auto *accept = m_fixture->find<QPushButton>("m_gasbtnAccept");
    m_fixture->reveal(accept);
    QTest::mouseClick(accept, Qt::LeftButton);
    // The whole list is compared, so the three thresholds that were not touched must be absent
    // from it.
    QCOMPARE(m_fixture->namedWritesAfter(writes.size()), writes);
}

QTEST_MAIN(TestLayoutChoices)
#include "tst_layoutchoices.moc"
