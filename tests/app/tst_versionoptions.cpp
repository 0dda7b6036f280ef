// The version line and the items and fields that the ECU's versions allow, for every hardware family,
// against the simulator; and a reload of the pages writes nothing to the ECU.
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

namespace {

// Checks one built window against a simulated ECU: what its boxes offer, which fields are hidden,
// and what a page reload sets or writes. initTestCase() connects once and the later tests share
// that window, so the options and ECU values of one row are still there when the next begins.
// reloadWith() carries each row: it puts values in the simulator, waits until the program has read
// them back and announces Online again. The lists and the Families table give the expectation for
// a hardware mark, and the tests compare the widgets with it directly after the reload.
const QStringList BaseRailTypes = {"1 Ohm", "2 Ohm", "3 Ohm"};
const QStringList FamilyOneRailTypes = {
    "I-PLUS",   "Matrix",   "Matrix HD", "Matrix XS15", "Matrix XS20", "Matrix HD 544 2ohm", "Matrix HS",
    "Valtek",   "Valtek 30 3ohm", "Valtek 30 2ohm", "Valtek 34", "IG1 3ohm", "IG1 2ohm", "IG3 2ohm",
    "IG3 2.8ohm", "IG5 3ohm", "IG5 2ohm", "Keihin", "HANA 1.9ohmm", "HANA 1.3ohmm", "OMVL Fast", "Dymco 1.7",
};
const QStringList FourCylinders = {"1缸", "2缸", "3缸", "4缸"};
// There is no item for seven cylinders, so the last item, at index 6, stands for eight: from there
// on an index is not the cylinder count less one.
const QStringList EightCylinders = FourCylinders + QStringList{"5缸", "6缸", "8缸"};
const QStringList BaseEngines = {"标准", "增压"};
const QStringList BaseSensors = {"不连接", "0-1V氧传感器", "0-5V氧传感器", "5-0V氧传感器"};
const QStringList RailSensors = BaseSensors + QStringList{"轨压传感器", "轨压传感器+仿真"};

using SpeedList = QList<QPair<QString, int>>;
// Each pair is an item's text and its item data. The data is not the index: the third item here is
// at index 2 and carries 10.
const SpeedList ObdSpeeds = {{"OBD", 0}, {"喷油信号", 7}, {"喷油信号2", 10}};
const SpeedList CoilSpeeds = {{"单点火线圈", 0}, {"双点火线圈", 1}, {"转速传感器3", 2}, {"转速传感器4", 3}, {"喷油信号", 7}};
const SpeedList EightSpeeds = {{"单点火线圈", 0},  {"双点火线圈", 1},  {"转速传感器3", 2}, {"转速传感器4", 3},
                               {"转速传感器5", 4}, {"转速传感器6", 5}, {"转速传感器8", 6}, {"喷油信号", 7}};
// The order counts, since the lists are compared item by item: the item with 9 must come last,
// after the one with 7.
const SpeedList CrankSpeeds = CoilSpeeds + SpeedList{{"曲轴", 9}};

const QStringList O2Row = {"label_144", "m_ParaoSenserTypeC"};
const QStringList Cylinders5to8 = {
    "scop_Inj_Oil_Time_New_ENBtn5", "scop_Inj_Oil_Time_New_ENBtn6", "scop_Inj_Oil_Time_New_ENBtn7",
    "scop_Inj_Oil_Time_New_ENBtn8", "r_petrolTimeN5", "r_petrolTimeN6", "r_petrolTimeN7", "r_petrolTimeN8",
    "scop_Inj_Gas_Time_New_ENBtn5", "scop_Inj_Gas_Time_New_ENBtn6", "scop_Inj_Gas_Time_New_ENBtn7",
    "scop_Inj_Gas_Time_New_ENBtn8", "m_ParacorrectDelegateBtn5", "m_ParacorrectDelegateBtn6",
    "m_ParacorrectDelegateBtn7", "m_ParacorrectDelegateBtn8", "r_gasTimeN5", "r_gasTimeN6", "r_gasTimeN7",
    "r_gasTimeN8",
};
const QStringList DirectInjection = {"label_Inj_Siu_Type", "m_InjSimType",     "jetTimeLab",      "jetTime",
                                     "jetIdenVot_label",   "jetIdenVot",       "jetDrvVot_label", "jetDrvVot"};
const QStringList InjectorDrive = {"label_61", "railInjTpyeC"};
const QStringList SequentialRow = {"label_74", "m_ParaInj_Fuel_Sequential_C"};
// No ECU hides these, and none shows those.
const QStringList AlwaysShown = {"frame_5", "label_29", "m_ParaInj_Gas_Time_Min_C", "jetTimeLab_4", "jetTime_4"};
const QStringList AlwaysHidden = {
    "ECUstate_btn", "m_ECUstate",   "label_108",    "label_148",           "m_ParagaspressSenserTypeC",
    "label_137",    "m_ParagasLeakSensorConnetedC", "serialNumEdit",       "serialNumLab",
    "serialNumBtn", "ClearRuntime_Button",          "m_Force_Gas_Box",     "m_Petrol_Gas_Fix_En_Box",
    "m_OthSetGroupBox_5", "m_OthSetGroupBox_4",
};
// Kept apart from the family fields because the family does not decide these: versions() expects
// them hidden for "3." at software 349 and shown for the same family at 350.
const QStringList ObdWidgets = {
    "m_OBDAutoAdaptiveEn_Box", "label_78", "m_OBDEnabletime_Box", "label_93", "label_77", "m_OBDAutoClearType_Box",
    "label_45", "m_ParaInj_Gas_Time_Max_C", "label_85", "m_ACC_Fuel_Rich_Time", "label_83", "m_ACC_Fuel_Rich_Ct",
    "label_49", "m_Pararail_Hot", "r_OBDAdaptive", "r_OBDAdaptive_txt", "label_51", "m_ParaOBD_Adaptive_Min_C",
    "m_ParaOBD_Adaptive_Max_C", "label_79", "label_81",
};

// One row of expectations, looked up by mark. The item lists must match the boxes exactly, order
// included; shown names only the family fields that are not hidden.
struct Family
{
    QString mark; // empty: none of the marks
    QStringList shown;
    SpeedList speeds;
    QStringList railTypes;
    QStringList cylinders;
    QStringList engines;
    QStringList sensors;
};

// What each hardware family offers; the family fields it does not show are hidden.
const QList<Family> Families = {
    {"1.", SequentialRow, ObdSpeeds, BaseRailTypes + FamilyOneRailTypes, FourCylinders, BaseEngines, BaseSensors},
    {"2.", {}, CoilSpeeds, BaseRailTypes, FourCylinders, BaseEngines, BaseSensors},
    {"8.", O2Row + Cylinders5to8, EightSpeeds, BaseRailTypes, EightCylinders,
     BaseEngines + QStringList{"标准混喷", "增压混喷"}, BaseSensors},
    {"9.", O2Row + Cylinders5to8 + DirectInjection, EightSpeeds, BaseRailTypes, EightCylinders,
     BaseEngines + QStringList{"标准直喷", "增压直喷", "D4-S"}, RailSensors},
    {"5.", O2Row + InjectorDrive, CrankSpeeds, BaseRailTypes, FourCylinders, BaseEngines, BaseSensors},
    {"3.", O2Row, CrankSpeeds, BaseRailTypes, FourCylinders, BaseEngines, BaseSensors},
    {"", O2Row + DirectInjection + InjectorDrive, CrankSpeeds, BaseRailTypes, FourCylinders,
     BaseEngines + QStringList{"标准直喷", "增压直喷"}, RailSensors},
};
// The fields versions() checks for every family. A name put in a family's shown list but missing
// here and in AlwaysShown would never be looked at.
const QStringList FamilyFields = O2Row + Cylinders5to8 + DirectInjection + InjectorDrive + SequentialRow;

// An empty mark finds the last entry of Families, not the fallback below. A mark that is not in
// the table gives a Family with empty lists, which then fails against the filled boxes.
Family familyOf(const QString &mark)
{
    for (const Family &family : Families) {
        if (family.mark == mark)
            return family;
    }
    return {};
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Reads text and data together, so an item with the right text but the wrong number fails the
// comparison too.
SpeedList speedItems(const QComboBox *box)
{
    SpeedList items;
    for (int i = 0; i < box->count(); ++i)
        items << qMakePair(box->itemText(i), box->itemData(i).toInt());
    return items;
}

} // namespace

// QtTest runs the private slots in the order declared here, with initTestCase() before and
// cleanupTestCase() after them, and calls each _data() function ahead of its test.
class TestVersionOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void versions_data();
    void versions();
    void obdExtraSettings_data();
    void obdExtraSettings();
    void reloadWritesNothing_data();
    void reloadWritesNothing();

private:
    // Sets the variables in the ECU, waits until the mirror holds them, and
    // announces Online again: the window reloads every page.
    void reloadWith(const QList<QPair<QString, quint32>> &values);
    template<typename T>
    T *widget(const char *name) const
    {
        return m_fixture->find<T>(QString::fromLatin1(name));
    }

    std::unique_ptr<WindowFixture> m_fixture;
    // Not owned here: it comes from the window that m_fixture built, so it must not be used once
    // m_fixture is reset.
    CCPAgreement *m_ccp = nullptr;
};

void TestVersionOptions::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    // A four-cylinder engine of the plain type, so only the versions decide the fields.
    QVERIFY(m_fixture->simulator()->setVariable("Engine_Type_C", 0));
    QVERIFY(m_fixture->simulator()->setVariable("Cylinder_Type_C", 4));
    m_ccp = m_fixture->build().ccp();

    // Before any answer of the ECU: no versions, and the last family's items
    // (direct-injection engine types, rail sensor types).
    QCOMPARE(widget<QLabel>("eCUInfo")->text(),
             QStringLiteral("TAVIKAUTOGAS   Hardware Ver -.-.-   Firmware Ver -.-.-   Software Ver 0.2.00"));
    // A null QString compares equal to the empty mark, so this picks the last family, the one for
    // no known hardware. The checks up to the wait below look at the window as it was built.
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParaengineTypeC")), familyOf(QString()).engines);
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParaoSenserTypeC")), RailSensors);
    for (const QString &name : ObdWidgets)
        QVERIFY2(m_fixture->find<QWidget>(name)->isHidden(), qPrintable(name));

    // The other tests start from a connection that is already up; reloadWith() polls over it.
    QVERIFY(waitUntil([this] { return m_ccp->getSoftRunState() == Online; }, 30000));
}

void TestVersionOptions::cleanupTestCase()
{
    m_fixture.reset();
}

void TestVersionOptions::reloadWith(const QList<QPair<QString, quint32>> &values)
{
    // Every value is set and queued for reading before the wait starts, so one wait covers the
    // whole list.
    for (const auto &value : values) {
        QVERIFY(m_fixture->simulator()->setVariable(value.first, value.second));
        m_ccp->addPollingOneVar(value.first);
    }
    // All values must have arrived together. A reload with only some of them would mix this row's
    // versions with those of the row before.
    QVERIFY(waitUntil(
        [this, &values] {
            for (const auto &value : values) {
                if (quint32(m_ccp->getVarValue(value.first)) != value.second)
                    return false;
            }
            return true;
        },
        20000));
    // The state is usually Online already; it is the announcement that counts. The callers read
    // the widgets right after this returns, without another wait, so the reload has to be done
    // within this call.
    m_ccp->setSoftRunState(Online);
}

// The texts split the number at the hundreds, the last two digits always written out: 1105 gives
// 0.11.05 and 5 gives 0.0.05. A 0 gives dashes.
void TestVersionOptions::versions_data()
{
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("hardwareC");
    QTest::addColumn<int>("software");
    QTest::addColumn<QString>("hardwareText");
    QTest::addColumn<QString>("firmwareText");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("obd");

    // In this order: each row replaces the options of the row before.
    QTest::newRow("no versions") << 0 << 0 << 0 << "-.-.-" << "-.-.-" << "" << false;
    // With HardwareVer at 0, the 250 in HardwareVer_C gives neither a text nor a family, while the
    // firmware text is still filled in.
    QTest::newRow("HardwareVer_C alone") << 0 << 250 << 320 << "-.-.-" << "0.3.20" << "" << false;
    QTest::newRow("gen 1, family 1.") << 123 << 0 << 320 << "0.1.23" << "0.3.20" << "1." << true;
    QTest::newRow("hundredths only") << 5 << 0 << 7 << "0.0.05" << "0.0.07" << "" << false;
    // HardwareVer_C decides the text and the family here, 905 giving 0.9.05 and "9.", but the OBD
    // options stay with HardwareVer 180. Hardware 900 in the row "gen 9" has none even at software
    // 999.
    QTest::newRow("gen 1 as family 9.") << 180 << 905 << 300 << "0.9.05" << "0.3.00" << "9." << true;
    // The cylinder box has to shrink from seven items to four here, and the fields of "9." have to
    // go again.
    QTest::newRow("after 9.: family 1.") << 1105 << 0 << 300 << "0.11.05" << "0.3.00" << "1." << false;
    // A HardwareVer_C of 100 leaves HardwareVer 250 in charge of text and family, whereas 310, 501
    // and 905 in other rows replace it.
    QTest::newRow("HardwareVer_C 100 is not used") << 250 << 100 << 100 << "0.2.50" << "0.1.00" << "2." << true;
    // This row and the next differ only in the software version, which pins the step: 349 has no
    // OBD options, 350 has them. Generation 6 is pinned the same way at 386 and 387.
    QTest::newRow("gen 3 sw 349") << 350 << 0 << 349 << "0.3.50" << "0.3.49" << "3." << false;
    QTest::newRow("gen 3 sw 350") << 350 << 0 << 350 << "0.3.50" << "0.3.50" << "3." << true;
    QTest::newRow("gen 4") << 400 << 0 << 1 << "0.4.00" << "0.0.01" << "" << true;
    QTest::newRow("gen 5") << 500 << 0 << 999 << "0.5.00" << "0.9.99" << "5." << false;
    QTest::newRow("gen 6 sw 386") << 650 << 0 << 386 << "0.6.50" << "0.3.86" << "" << false;
    QTest::newRow("gen 6 sw 387") << 650 << 0 << 387 << "0.6.50" << "0.3.87" << "" << true;
    QTest::newRow("gen 7") << 700 << 0 << 999 << "0.7.00" << "0.9.99" << "" << false;
    QTest::newRow("gen 8 sw 339") << 800 << 0 << 339 << "0.8.00" << "0.3.39" << "8." << true;
    QTest::newRow("after 8.: gen 8 sw 338, HardwareVer_C as family 5.") << 800 << 501 << 338 << "0.5.01" << "0.3.38"
                                                                        << "5." << false;
    QTest::newRow("gen 9") << 900 << 0 << 999 << "0.9.00" << "0.9.99" << "9." << false;
    // Shows which number the OBD options follow: text and family come from 310, yet the options
    // are shown at software 1, where hardware 350 still lacks them at 349. They go by HardwareVer
    // 210.
    QTest::newRow("after 9.: gen 2 as family 3.") << 210 << 310 << 1 << "0.3.10" << "0.0.01" << "3." << true;
}

// Puts the OBD widgets on values that differ from the ECU's, reloads, then compares. With OBD
// options each widget must have taken the ECU's value; without them each must still stand where it
// was put.
void TestVersionOptions::versions()
{
    QFETCH(int, hardware);
    QFETCH(int, hardwareC);
    QFETCH(int, software);
    QFETCH(QString, hardwareText);
    QFETCH(QString, firmwareText);
    QFETCH(QString, family);
    QFETCH(bool, obd);

    // Values the OBD options would show, and widgets standing elsewhere, so a set is seen.
    // Set quietly: these are no edits of the fitter's, so nothing may reach the ECU.
    const auto index = [](QComboBox *box, int i) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(i);
    };
    // Generic so that it serves both QSpinBox and QDoubleSpinBox; the whole number 30 loses
    // nothing on its way to the integer box.
    const auto value = [](auto *box, double v) {
        const QSignalBlocker blocker(box);
        box->setValue(v);
    };
    index(widget<QComboBox>("m_OBDAutoAdaptiveEn_Box"), 0);
    index(widget<QComboBox>("m_OBDEnabletime_Box"), 0);
    index(widget<QComboBox>("m_OBDAutoClearType_Box"), 0);
    value(widget<QSpinBox>("m_ParaInj_Gas_Time_Max_C"), 30);
    value(widget<QDoubleSpinBox>("m_ACC_Fuel_Rich_Time"), 1);
    value(widget<QDoubleSpinBox>("m_ACC_Fuel_Rich_Ct"), 1);
    index(widget<QComboBox>("m_Pararail_Hot"), 0);
    // The OBD values are loaded in every row, also where the options are hidden, so an untouched
    // widget proves that the reload passed it over. OBD_Fault_Auto_Clear_En must be 0: with 1 or
    // 3, obdExtraSettings() expects m_OthSetGroupBox_4 shown, which AlwaysHidden rules out here.
    reloadWith({{"HardwareVer", quint32(hardware)},
                {"HardwareVer_C", quint32(hardwareC)},
                {"SoftwareVer", quint32(software)},
                {"OBD_Fault_Auto_Clear_En", 0},
                {"OBD_Adaptive_En_C", 1},
                {"OBDEnabletime_C", 1},
                {"OBD_Clear_Type", 2},
                // 45.999 ms: the box counts whole milliseconds.
                {"Inj_Gas_Time_Max_C", 45999},
                {"ACC_Fuel_Rich_Fuel_Wide_C", 2500},
                {"ACC_Fuel_Rich_Ct_C", 12},
                {"Eng_Rail_Hot_E_C", 1}});

    QCOMPARE(widget<QLabel>("eCUInfo")->text(), QStringLiteral("TAVIKAUTOGAS   Hardware Ver %1   Firmware Ver %2   Software Ver 0.2.00")
                                                    .arg(hardwareText, firmwareText));

    const Family expected = familyOf(family);
    // Whole lists are compared, so an item left over from the previous row fails as surely as a
    // missing one.
    QCOMPARE(speedItems(widget<QComboBox>("m_ParainjSpeedNumC")), expected.speeds);
    QCOMPARE(itemTexts(widget<QComboBox>("m_PararailTpyeC")), expected.railTypes);
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParacylinderTypeC")), expected.cylinders);
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParaengineTypeC")), expected.engines);
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParaoSenserTypeC")), expected.sensors);
    // This box and the two after it have the same items for every family, hence the literals
    // instead of fields of Family.
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParacrankshaftOutputSig")), (QStringList{"T511-13", "T511-17", "T518"}));
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParagasPresMeterTpyeC")),
             (QStringList{"1050(5V)", "90欧姆", "非标准", "非标准反向"}));
    QCOMPARE(itemTexts(widget<QComboBox>("m_ParafuelInjectType")), (QStringList{"顺序喷射", "提前1缸", "提前2缸"}));

    for (const QString &name : FamilyFields + AlwaysShown + AlwaysHidden) {
        const QWidget *field = m_fixture->find<QWidget>(name);
        QVERIFY2(field, qPrintable(name));
        // Names from AlwaysHidden are in neither list and so come out as false. label_61, for
        // instance, is expected shown for "5." and hidden for "3.".
        const bool shouldShow = expected.shown.contains(name) || AlwaysShown.contains(name);
        // isHidden() tells whether the field itself was hidden, so it also works for fields on a
        // page that is not in front, where isVisible() would be false regardless.
        QVERIFY2(field->isHidden() != shouldShow, qPrintable(name + (shouldShow ? " hidden" : " shown")));
    }
    const QList<bool> mapTabs = tabsShown(m_fixture->tabBar("m_mapTabBar"));
    for (int tab : {2, 5, 6})
        QVERIFY(!mapTabs.at(tab));

    for (const QString &name : ObdWidgets)
        QVERIFY2(m_fixture->find<QWidget>(name)->isHidden() != obd, qPrintable(name));
    const bool set = obd;
    QCOMPARE(widget<QComboBox>("m_OBDAutoAdaptiveEn_Box")->currentIndex(), set ? 1 : 0);
    QCOMPARE(widget<QComboBox>("m_OBDEnabletime_Box")->currentIndex(), set ? 1 : 0);
    QCOMPARE(widget<QComboBox>("m_OBDAutoClearType_Box")->currentIndex(), set ? 2 : 0);
    // 45999 microseconds become 45, cut off and not rounded to 46; 30 is the value set before the
    // reload.
    QCOMPARE(widget<QSpinBox>("m_ParaInj_Gas_Time_Max_C")->value(), set ? 45 : 30);
    // 2500 in the ECU is shown as 2.5, a thousandth of it, while the 12 of the next box is shown
    // unscaled.
    QCOMPARE(widget<QDoubleSpinBox>("m_ACC_Fuel_Rich_Time")->value(), set ? 2.5 : 1.0);
    QCOMPARE(widget<QDoubleSpinBox>("m_ACC_Fuel_Rich_Ct")->value(), set ? 12.0 : 1.0);
    QCOMPARE(widget<QComboBox>("m_Pararail_Hot")->currentIndex(), set ? 1 : 0);
}

void TestVersionOptions::obdExtraSettings_data()
{
    QTest::addColumn<quint32>("autoClear");
    QTest::addColumn<bool>("shown");
    QTest::newRow("off") << 0u << false;
    QTest::newRow("automatic clearing") << 1u << true;
    QTest::newRow("forced clearing") << 2u << false;
    QTest::newRow("forced live clearing") << 3u << true;
}

void TestVersionOptions::obdExtraSettings()
{
    QFETCH(quint32, autoClear);
    QFETCH(bool, shown);
    // Hardware 123 with software 320 has the OBD options in versions(), so from row to row only
    // autoClear changes.
    reloadWith({{"HardwareVer", 123}, {"SoftwareVer", 320}, {"OBD_Fault_Auto_Clear_En", autoClear}});
    QCOMPARE(!widget<QWidget>("m_OthSetGroupBox_4")->isHidden(), shown);
}

void TestVersionOptions::reloadWritesNothing_data()
{
    QTest::addColumn<quint32>("engineType");
    QTest::newRow("plain engine") << 0u;
    // The one write a reload makes: four cylinders for engine type 4.
    QTest::newRow("engine type 4") << 4u;
}

// Reloads once and then judges every memory write the simulator logged. For engine type 4 the one
// known write is allowed but not demanded; for type 0 the log must be empty.
void TestVersionOptions::reloadWritesNothing()
{
    QFETCH(quint32, engineType);
    EcuSimulator *sim = m_fixture->simulator();
    // Without this, writes from the connection or from earlier tests would be judged as well.
    sim->clearLogs();
    reloadWith({{"HardwareVer", 905}, {"SoftwareVer", 400}, {"Engine_Type_C", engineType}});
    // A read queued after the reload is answered only after anything the reload queued.
    QVERIFY(sim->setVariable("Coolant_Temp_Min_C", 41));
    m_ccp->addPollingOneVar("Coolant_Temp_Min_C");
    QVERIFY(waitUntil([this] { return m_ccp->getVarValue("Coolant_Temp_Min_C") == 41; }, 20000));

    // The address is taken from the program's own variable table, so the check holds wherever the
    // variable lies.
    const VarInfo cylinders = m_ccp->varTable().value("Cylinder_Type_C");
    for (const MemoryWriteRecord &write : sim->memoryWrites()) {
        // QByteArray(1, 4) is a single byte of value 4, not four bytes.
        QVERIFY2(engineType == 4 && write.address == quint32(cylinders.addr) && write.bytes == QByteArray(1, 4),
                 qPrintable(QStringLiteral("write at %1: %2").arg(write.address, 0, 16).arg(QString::fromLatin1(write.bytes.toHex()))));
    }
    // Back to the plain engine that initTestCase() set, for whatever runs next on the shared
    // simulator.
    QVERIFY(sim->setVariable("Engine_Type_C", 0));
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestVersionOptions)
#include "tst_versionoptions.moc"
