// The live panel against the simulated ECU: the value rows, trims, oxygen,
// lamps, gas level, injection rows, gas and injector buttons.
#include "ccpagreement.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "formhost.h"
#include "mqtoolbutton.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Upper limit in milliseconds for one wait on the link. The two tests that collect a run of timer
// ticks wait up to 30000 instead.
constexpr int ValueWaitMs = 15000;
const char *const LedOff = ":/images/Led_Off.png";
const char *const LedPetrol = ":/images/Led_Pet_On.png";
const char *const LedGas = ":/images/Led_Gas_On.png";
} // namespace

// All tests share one window and one simulated ECU, connected once in initTestCase, so a value set
// by one test is still there for the next. A test sets a variable in the ECU, waits until it has
// travelled over the link into the panel, and then reads the widgets. Tests that need a known
// start therefore set it themselves, and some data rows build on the row before.
class TestLivePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void valueFormats_data();
    void valueFormats();
    void oxygenSources_data();
    void oxygenSources();
    void trimsAbsentAndBack();
    void fuelLamps();
    void gasLevelSteps_data();
    void gasLevelSteps();
    void lowGasAnimation();
    void flashDisplayWhenDriven_data();
    void flashDisplayWhenDriven();
    void injectionRows();
    void gasButtonShortPress();
    void gasButtonHeld();
    void injectorButtonToggles();

private:
    QString text(const QString &widget) const;
    bool showsText(const QString &widget, const QString &expected) const;
    bool shows(const QString &button, const char *picture) const;
    // The level the five gas-level lamps show, -1 for no level's pattern.
    int shownGasLevel() const;
    // Waits until the panel's first timer has ticked n more times.
    bool waitTicks(int n) const;
    // Waits until the link has worked off what was queued before: a value set
    // now in the ECU has come back through the panel's requests.
    bool waitQueueCaughtUp();
    // Counts the logged writes to Fuel_State, so a test calls clearLogs() before the action it
    // wants to measure.
    int fuelStateWrites() const;

    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
    // Last value waitQueueCaughtUp() sent through ErrorFlag; kept between calls so that the next
    // one differs.
    quint32 m_errorFlagProbe = 0;
};

void TestLivePanel::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_sim = m_fixture->simulator();
    // Has to be set before buildOnline(): with too low a hardware version the panel keeps its
    // resting texts and no value test could pass.
    QVERIFY(m_sim->setVariable("HardwareVer", 500));
    QVERIFY(m_fixture->buildOnline());
    // From here on the tests set the values themselves.
    m_sim->setLiveValuesRunning(false);
}

void TestLivePanel::cleanupTestCase()
{
    m_fixture.reset();
}

QString TestLivePanel::text(const QString &widget) const
{
    // Reading the "text" property serves labels, line edits and buttons alike. A missing widget
    // gives a marker text with its name, so the comparison fails with a readable message instead
    // of a crash.
    const QWidget *found = m_fixture->find<QWidget>(widget);
    return found ? found->property("text").toString() : QStringLiteral("<no widget %1>").arg(widget);
}

bool TestLivePanel::showsText(const QString &widget, const QString &expected) const
{
    // The widget is looked up and read again at each poll; the result is false when the text has
    // not appeared within ValueWaitMs.
    return waitUntil([&] { return text(widget) == expected; }, ValueWaitMs);
}

bool TestLivePanel::shows(const QString &button, const char *picture) const
{
    return showsPicture(m_fixture->find<QAbstractButton>(button)->icon(), QString::fromLatin1(picture));
}

int TestLivePanel::shownGasLevel() const
{
    // Lamp 0 in the petrol colour alone means level 1. Levels 2 to 5 leave it unlit and light the
    // gas lamps from lamp 1 upwards.
    const bool first = shows("m_gasLed0", LedPetrol);
    int gasLamps = 0;
    bool gapped = false;
    for (int k = 1; k <= 4; ++k) {
        const bool lit = shows(QStringLiteral("m_gasLed%1").arg(k), LedGas);
        // Lit gas lamps must follow each other from lamp 1. With lamps 1 and 3 lit, lamp 3 finds
        // gasLamps at 1 instead of 2, and the pattern counts as gapped.
        gapped |= lit && gasLamps != k - 1;
        gasLamps += lit ? 1 : 0;
    }
    if (gapped || (first && gasLamps > 0))
        return -1;
    // Three gas lamps without lamp 0 give level 4, four give level 5, and no lamp at all gives 0.
    return first ? 1 : gasLamps == 0 ? 0 : gasLamps + 1;
}

bool TestLivePanel::waitTicks(int n) const
{
    // The spy starts empty, so ticks before the call do not count. Qt calls direct connections in
    // the order they were made, so the spy hears a tick after the receivers connected earlier.
    QSignalSpy ticks(m_fixture->timer("m_rightGUIUpdataTimer"), &QTimer::timeout);
    return waitUntil([&] { return ticks.count() >= n; }, ValueWaitMs);
}

bool TestLivePanel::waitQueueCaughtUp()
{
    // Runs through 1 to 200 and then starts at 1 again, so the probe differs from the one before.
    // It also stays clear of the 201 that valueFormats() puts into the same label, so an old text
    // cannot pass for the new one.
    m_errorFlagProbe = m_errorFlagProbe % 200 + 1;
    if (!m_sim->setVariable("ErrorFlag", m_errorFlagProbe))
        return false;
    return showsText("m_ECUstate", QString::number(m_errorFlagProbe));
}

int TestLivePanel::fuelStateWrites() const
{
    // The write log holds addresses, not names, so the variable's address is looked up first. A
    // write counts if it starts exactly there.
    const quint32 address = quint32(m_fixture->window()->ccp()->getVarAdr("Fuel_State"));
    int writes = 0;
    for (const MemoryWriteRecord &write : m_sim->memoryWrites())
        writes += write.address == address ? 1 : 0;
    return writes;
}

void TestLivePanel::valueFormats_data()
{
    // raw is the number as stored in the ECU, unsigned even where the panel reads it as signed;
    // shown is the exact text, decimals included.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");

    QTest::newRow("battery") << "ADInput_VBat_u16" << 2000u << "r_BatteryVol_txt" << "11.70";
    // Temperatures are signed bytes: 0xF6 is 246, and 246 - 256 = -10. The rows with 0x80 and 0x7F
    // check both ends of the range, -128 and 127.
    QTest::newRow("coolant below zero") << "Coolant_Temp" << 0xF6u << "r_CoolTmp_txt" << "-10";
    QTest::newRow("coolant") << "Coolant_Temp" << 88u << "r_CoolTmp_txt" << "88";
    QTest::newRow("gas temperature") << "Gas_Temp" << 0x80u << "r_GasTmp_txt" << "-128";
    QTest::newRow("board temperature") << "Board_Temp" << 0x7Fu << "r_BoardTmp_txt" << "127";
    QTest::newRow("speed") << "Eng_EngCircleAver_Speed" << 6543u << "r_Speed_txt" << "6543";
    // Both pressures are shown as a hundredth of the raw value with two decimals: 45 gives 0.45
    // and 123 gives 1.23.
    QTest::newRow("manifold") << "Map_Pressure" << 45u << "r_MAPPressure_txt" << "0.45";
    QTest::newRow("gas pressure") << "Gas_Pressure_Diff" << 123u << "r_GasPressure_txt" << "1.23";
    // The two advance rows fit raw / 100 - 6: 1650 gives 16.5 - 6 = 10.5, and 450 gives 4.5 - 6 =
    // -1.5.
    QTest::newRow("advance") << "Crank_Angle_Adv_Used" << 1650u << "r_TimingAdvancer_txt" << "10.5";
    QTest::newRow("advance retarded") << "Crank_Angle_Adv_Used" << 450u << "r_TimingAdvancer_txt" << "-1.5";
    // The adaptation is centred on 200: 210 shows 10 and 185 shows -15. A raw 0 means no value and
    // must show "n.a.", not -200.
    QTest::newRow("adaptation") << "OBD_Adaptive_Value" << 210u << "r_OBDAdaptive_txt" << "10";
    QTest::newRow("adaptation lean") << "OBD_Adaptive_Value" << 185u << "r_OBDAdaptive_txt" << "-15";
    QTest::newRow("adaptation absent") << "OBD_Adaptive_Value" << 0u << "r_OBDAdaptive_txt" << "n.a.";
    QTest::newRow("OBD manifold") << "OBD_MAP_S" << 87u << "r_OBD_MAP_S_txt" << "0.87";
    QTest::newRow("error flag") << "ErrorFlag" << 201u << "m_ECUstate" << "201";
    // Trims are percentages around 128: (160 - 128) / 128 is 25.00 %, and 96 gives -25.00 %. The
    // ends 1 and 255 come out as -99.22 and 99.22. The Bank 1 trims appear in two labels each, so
    // the copies have rows of their own.
    QTest::newRow("short trim rich") << "Bank1_ShortTrim" << 160u << "r_ShortTrim_txt" << "25.00";
    QTest::newRow("short trim copy") << "Bank1_ShortTrim" << 96u << "r_ShortTrim_txt_1" << "-25.00";
    QTest::newRow("long trim") << "Bank1_LongTrim" << 255u << "r_LongTrim_txt" << "99.22";
    QTest::newRow("long trim copy") << "Bank1_LongTrim" << 128u << "r_LongTrim_txt_1" << "0.00";
    QTest::newRow("bank 2 short trim") << "Bank2_ShortTrim" << 1u << "r_ShortTrim_txt_2" << "-99.22";
    QTest::newRow("bank 2 long trim") << "Bank2_LongTrim" << 192u << "r_LongTrim_txt_2" << "50.00";
    // On the sensor page, while it is shown.
    QTest::newRow("gas-level input full") << "ADInput_PresMeter_u16" << 4095u << "m_ParaaDInputPresMeteru16" << "5.0";
    QTest::newRow("gas-level input half") << "ADInput_PresMeter_u16" << 2048u << "m_ParaaDInputPresMeteru16" << "2.5";
}

void TestLivePanel::valueFormats()
{
    QFETCH(QString, variable);
    QFETCH(quint32, raw);
    QFETCH(QString, widget);
    QFETCH(QString, shown);

    // This field is filled while its page is shown, so the page has to be opened before the value
    // is set.
    if (widget == "m_ParaaDInputPresMeteru16")
        clickTab(m_fixture->tabBar("m_paraTabBar"), 2);
    QVERIFY(m_sim->setVariable(variable, raw));
    QVERIFY2(showsText(widget, shown), qPrintable(text(widget)));
    // Back to the first page, so that the next row starts from the same view.
    clickTab(m_fixture->tabBar("m_paraTabBar"), 0);
}

// Below type 4 the ECU's OBD reading stands for the oxygen sensor; types 4 and
// 5 show the ECU's own inputs.
void TestLivePanel::oxygenSources_data()
{
    QTest::addColumn<quint32>("sensorType");
    QTest::addColumn<quint32>("obdO2En");
    QTest::addColumn<quint32>("o2In");
    QTest::addColumn<quint32>("o2Out");
    QTest::addColumn<QString>("inputShown");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("outputShown");

    // With obdO2En 2 the reading is a voltage, 450 showing as 0.45; with 3 it is a current, 148
    // showing as 20.00. An empty outputShown means the output label is not checked in that row.
    QTest::newRow("OBD voltage") << 2u << 2u << 0u << 0u << "0.45" << "[V]" << "";
    QTest::newRow("OBD current") << 2u << 3u << 0u << 0u << "20.00" << "[mA]" << "";
    QTest::newRow("no OBD oxygen") << 0u << 0u << 0u << 0u << "n.a." << "[V]" << "";
    QTest::newRow("OBD current, type 3") << 3u << 3u << 0u << 0u << "20.00" << "[mA]" << "";
    // The OBD values are set in these rows too, but must not show: 2.50 and 1.83 can come only
    // from the ECU's own inputs, 2500 and 1830 divided by 1000.
    QTest::newRow("inputs, type 4") << 4u << 3u << 2500u << 700u << "2.50" << "[mA]" << "0.70";
    QTest::newRow("inputs, type 5") << 5u << 2u << 1830u << 310u << "1.83" << "[mA]" << "0.31";
}

void TestLivePanel::oxygenSources()
{
    QFETCH(quint32, sensorType);
    QFETCH(quint32, obdO2En);
    QFETCH(quint32, o2In);
    QFETCH(quint32, o2Out);
    QFETCH(QString, inputShown);
    QFETCH(QString, unit);
    QFETCH(QString, outputShown);

    // The unit label keeps what the OBD reading left, so each row starts from "[mA]".
    if (sensorType >= 4) {
        QVERIFY(m_sim->setVariable("O2_Senser_Type_C", 2));
        QVERIFY(m_sim->setVariable("OBD_O2_En", 3));
        QVERIFY(m_sim->setVariable("OBD_O2_Voltage", 148));
        // The wait matters: the label must have changed while the OBD reading was still the
        // source, because types 4 and 5 do not set it.
        QVERIFY(showsText("label_38", "[mA]"));
    }
    QVERIFY(m_sim->setVariable("OBD_State", 1));
    // 450 is the raw value for the voltage rows; the current rows and the row without OBD oxygen
    // get 148.
    QVERIFY(m_sim->setVariable("OBD_O2_Voltage", obdO2En == 2 ? 450 : 148));
    QVERIFY(m_sim->setVariable("OBD_O2_En", obdO2En));
    QVERIFY(m_sim->setVariable("ADInput_O2In_u16", o2In));
    QVERIFY(m_sim->setVariable("ADInput_O2Out_u16", o2Out));
    QVERIFY(m_sim->setVariable("O2_Senser_Type_C", sensorType));
    QVERIFY2(showsText("r_O2InVol_txt", inputShown), qPrintable(text("r_O2InVol_txt")));
    // The expected text may appear before all the variables set above have arrived. After the
    // queue has caught up and one more tick has passed, the panel has drawn with the full set, and
    // the text must still be the same.
    QVERIFY(waitQueueCaughtUp());
    QVERIFY(waitTicks(1));
    QCOMPARE(text("r_O2InVol_txt"), inputShown);
    QCOMPARE(text("label_38"), unit);
    if (!outputShown.isEmpty())
        QCOMPARE(text("r_O2OutVol_txt"), outputShown);
}

// Both Bank 1 trims absent without OBD: ten ticks keep the texts, the eleventh
// shows "n.a." and OBD_NO; one trim back restores the display at once.
void TestLivePanel::trimsAbsentAndBack()
{
    CCPAgreement *ccp = m_fixture->window()->ccp();
    // Gives each label a text that is neither "n.a." nor a resting zero, so that kept, cleared and
    // restored texts can be told apart.
    QVERIFY(m_sim->setVariable("O2_Senser_Type_C", 2));
    QVERIFY(m_sim->setVariable("OBD_O2_En", 2));
    QVERIFY(m_sim->setVariable("OBD_O2_Voltage", 450));
    QVERIFY(m_sim->setVariable("OBD_MAP_S", 55));
    QVERIFY(m_sim->setVariable("OBD_State", 0));
    QVERIFY(m_sim->setVariable("Bank1_ShortTrim", 140));
    QVERIFY(m_sim->setVariable("Bank1_LongTrim", 120));
    QVERIFY(m_sim->setVariable("Bank2_ShortTrim", 136));
    QVERIFY(m_sim->setVariable("Bank2_LongTrim", 112));
    // Bank2_LongTrim is set last, so once its text shows, the other trims can be compared
    // directly.
    QVERIFY(showsText("r_LongTrim_txt_2", "-12.50"));
    QVERIFY(showsText("r_OBD_MAP_S_txt", "0.55"));
    QVERIFY(showsText("r_O2InVol_txt", "0.45"));
    QVERIFY(shows("ConnectInfo_dispaly_1", ":/images/OBD_YES.png"));

    // The order matters: before lists the texts in the same order, and the indexes used on texts
    // further down count from here, with the manifold label at 6 and the oxygen label at 7.
    const QStringList trimLabels = {"r_ShortTrim_txt",   "r_LongTrim_txt",   "r_ShortTrim_txt_1",
                                    "r_LongTrim_txt_1",  "r_ShortTrim_txt_2", "r_LongTrim_txt_2"};
    // From the raw trims: 140 gives 12 / 128 = 9.38 %, 120 gives -6.25 %, 136 gives 6.25 % and 112
    // gives -12.50 %.
    const QStringList before = {"9.38", "-6.25", "9.38", "-6.25", "6.25", "-12.50"};
    for (int i = 0; i < trimLabels.size(); ++i)
        QCOMPARE(text(trimLabels.at(i)), before.at(i));

    // The panel's own view after each tick: was the mirror absent, what was shown.
    struct TickSeen
    {
        bool absent;
        QStringList texts;
        bool obdYes;
    };
    QList<TickSeen> seen;
    QMetaObject::Connection watch =
        connect(m_fixture->timer("m_rightGUIUpdataTimer"), &QTimer::timeout, this, [&] {
            // The mirror holds trims already shifted by 128, so a raw 0 reads as -128 here. All
            // three conditions must hold, since one trim present or OBD active keeps the display
            // alive.
            const bool absent = ccp->getVarValue("OBD_State") == 0 && ccp->getVarValue("Bank1_ShortTrim") == -128
                                && ccp->getVarValue("Bank1_LongTrim") == -128;
            QStringList texts;
            for (const QString &label : trimLabels + QStringList{"r_OBD_MAP_S_txt", "r_O2InVol_txt"})
                texts << text(label);
            seen.append({absent, texts, shows("ConnectInfo_dispaly_1", ":/images/OBD_YES.png")});
        });
    // The two zeros arrive one after the other, so there may be ticks with only one trim absent;
    // these are recorded with absent false.
    QVERIFY(m_sim->setVariable("Bank1_ShortTrim", 0));
    QVERIFY(m_sim->setVariable("Bank1_LongTrim", 0));
    const auto absentTicks = [&] { return std::count_if(seen.begin(), seen.end(), [](const TickSeen &t) { return t.absent; }); };
    // Twelve absent ticks cover the ten that keep the texts, the eleventh that clears them and one
    // more that must leave them cleared.
    QVERIFY(waitUntil([&] { return absentTicks() >= 12; }, 30000));

    const QStringList kept = before + QStringList{"0.55", "0.45"};
    const QStringList na = {"n.a.", "n.a.", "n.a.", "n.a.", "n.a.", "n.a.", "n.a.", "n.a."};
    int absentSoFar = 0;
    for (const TickSeen &tick : qAsConst(seen)) {
        // A tick with a trim present is accepted before the first absent one only; later it would
        // mean that the run was interrupted and the count of ten no longer holds.
        if (!tick.absent) {
            QVERIFY(absentSoFar == 0);
            continue;
        }
        ++absentSoFar;
        // The tenth absent tick must still show the old texts and the eleventh must show "n.a.";
        // the OBD picture changes at the same tick.
        QCOMPARE(tick.texts, absentSoFar <= 10 ? kept : na);
        QCOMPARE(tick.obdYes, absentSoFar <= 10);
    }

    // One present trim brings the display back at the first tick that sees it.
    seen.clear();
    QVERIFY(m_sim->setVariable("Bank1_LongTrim", 160));
    QVERIFY(waitUntil([&] { return !seen.isEmpty() && !seen.last().absent; }, ValueWaitMs));
    // The lambda refers to local variables while the timer lives on in the shared window, so the
    // connection must end before this function does.
    disconnect(watch);
    const TickSeen back = seen.last();
    QVERIFY(back.obdYes);
    // Raw 160 is 25.00 %, in the long trim label at 1 and in its copy at 3.
    QCOMPARE(back.texts.at(1), QString("25.00"));
    QCOMPARE(back.texts.at(3), QString("25.00"));
    // The absent short trim keeps its label.
    QCOMPARE(back.texts.at(0), QString("n.a."));
    QCOMPARE(back.texts.at(6), QString("0.55"));
    QCOMPARE(back.texts.at(7), QString("0.45"));
    QVERIFY(m_sim->setVariable("OBD_State", 1));
}

void TestLivePanel::fuelLamps()
{
    QTimer *flash = m_fixture->timer("m_fastFlashTimer");
    // Code 32 is steady gas: gas lamp on, petrol lamp off and no blink timer.
    QVERIFY(m_sim->setVariable("SwitchIndLed", 32));
    QVERIFY(waitUntil([&] { return shows("m_gasoilLed", LedGas) && shows("m_gasoilLed2", LedOff); }, ValueWaitMs));
    QVERIFY(!flash->isActive());

    QVERIFY(m_sim->setVariable("SwitchIndLed", 48));
    QVERIFY(waitUntil([&] { return flash->isActive(); }, ValueWaitMs));
    // Code 48 blinks the gas lamp with a change each second; code 64 below halves the interval to
    // 500 ms.
    QCOMPARE(flash->interval(), 1000);
    QVERIFY(shows("m_gasoilLed2", LedOff));
    // The gas lamp goes out and lights again on the blink timer.
    QVERIFY(waitUntil([&] { return shows("m_gasoilLed", LedOff); }, ValueWaitMs));
    QVERIFY(waitUntil([&] { return shows("m_gasoilLed", LedGas); }, ValueWaitMs));

    // The quicker blink follows without a pause.
    QVERIFY(m_sim->setVariable("SwitchIndLed", 64));
    // Sampled at each poll: the blink timer must be found running all the way from the 1000 ms
    // interval to the 500 ms one.
    bool paused = false;
    QVERIFY(waitUntil(
        [&] {
            paused |= !flash->isActive();
            return flash->interval() == 500;
        },
        ValueWaitMs));
    QVERIFY(!paused);
    // Two more ticks with the same code must neither stop the timer nor change its interval.
    QVERIFY(waitTicks(2));
    QVERIFY(flash->isActive());
    QCOMPARE(flash->interval(), 500);

    // Code 16 and the codes without a pattern of their own, here 0 and 99, all show petrol. Going
    // back to 32 first puts the petrol lamp out, so its lighting belongs to the code under test.
    for (const quint32 petrol : {16u, 0u, 99u}) {
        QVERIFY(m_sim->setVariable("SwitchIndLed", 32));
        QVERIFY(waitUntil([&] { return shows("m_gasoilLed2", LedOff); }, ValueWaitMs));
        QVERIFY(m_sim->setVariable("SwitchIndLed", petrol));
        QVERIFY(waitUntil([&] { return shows("m_gasoilLed2", LedPetrol); }, ValueWaitMs));
        QVERIFY(shows("m_gasoilLed", LedOff));
        QVERIFY(!flash->isActive());
    }
}

void TestLivePanel::gasLevelSteps_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("level");

    // Level codes start at 96 and go up by 16: 128 is (128 - 96) / 16 + 1 = 3. The levels jump up
    // and down so that lamps must go out as well as light.
    QTest::newRow("level 3") << 128u << 3;
    QTest::newRow("level 1") << 96u << 1;
    QTest::newRow("level 5") << 160u << 5;
    QTest::newRow("no level") << 0u << 0;
    QTest::newRow("level 2") << 112u << 2;
    QTest::newRow("level 4") << 144u << 4;
    // 120 lies between 112 and 128 and is not rounded to either level: all lamps go out.
    QTest::newRow("between levels") << 120u << 0;
    // Sets the level that the two flash rows below expect to find unchanged, so these three rows
    // must stay in this order.
    QTest::newRow("level 4 again") << 144u << 4;
    // The flash codes leave the lamps as they are.
    QTest::newRow("flash 0") << 192u << 4;
    QTest::newRow("flash 1") << 208u << 4;
}

void TestLivePanel::gasLevelSteps()
{
    QFETCH(quint32, code);
    QFETCH(int, level);
    QVERIFY(m_sim->setVariable("SwitchPresMeter", code));
    // The lamps cannot tell when a flash code has arrived, as they do not change. The test waits
    // for the mirror instead and then gives the panel one tick to draw.
    QVERIFY(waitUntil([&] { return m_fixture->window()->ccp()->getVarValue("SwitchPresMeter") == int(code); },
                      ValueWaitMs));
    QVERIFY(waitTicks(1));
    QCOMPARE(shownGasLevel(), level);
    // Neither level codes nor flash codes may start one of the two animation timers.
    QVERIFY(!m_fixture->timer("m_gasLowTimer")->isActive());
    QVERIFY(!m_fixture->timer("m_gasFlashTimer")->isActive());
}

// Gas low: the lamps step through the levels, one a second, starting at 5;
// a level code ends it.
void TestLivePanel::lowGasAnimation()
{
    QTimer *animation = m_fixture->timer("m_gasLowTimer");
    QList<int> levels;
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    // Records at each step what the lamps show and when, after the receivers connected earlier
    // have handled the timeout.
    QMetaObject::Connection watch = connect(animation, &QTimer::timeout, this, [&] {
        levels << shownGasLevel();
        times << clock.elapsed();
    });
    QVERIFY(m_sim->setVariable("SwitchPresMeter", 80));
    // Seven steps cover the start at 5, the wrap to 1, a full pass and a second wrap.
    QVERIFY(waitUntil([&] { return levels.size() >= 7; }, 30000));
    disconnect(watch);
    QCOMPARE(levels.mid(0, 7), (QList<int>{5, 1, 2, 3, 4, 5, 1}));
    // Leaves room below one second for a timer that fires early. There is no upper limit, since a
    // busy machine may delay a step.
    for (int i = 1; i < 7; ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= 900, qPrintable(QString::number(times.at(i) - times.at(i - 1))));

    QVERIFY(m_sim->setVariable("SwitchPresMeter", 128));
    QVERIFY(waitUntil([&] { return !animation->isActive(); }, ValueWaitMs));
    QCOMPARE(shownGasLevel(), 3);
}

// Nothing starts the flash display; started, it alternates between no lamp
// and level 5, which variant 0 shows half a second late.
void TestLivePanel::flashDisplayWhenDriven_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("delayed");
    QTest::newRow("variant 0") << 192u << true;
    QTest::newRow("variant 1") << 208u << false;
}

void TestLivePanel::flashDisplayWhenDriven()
{
    QFETCH(quint32, code);
    QFETCH(bool, delayed);
    QTimer *flash = m_fixture->timer("m_gasFlashTimer");
    QTimer *delay = m_fixture->timer("m_dalayTimer");
    // Level 4 occurs in neither phase of the flash display, so the check after the code has
    // arrived shows that the code alone changed nothing.
    QVERIFY(m_sim->setVariable("SwitchPresMeter", 144));
    QVERIFY(waitUntil([&] { return shownGasLevel() == 4; }, ValueWaitMs));
    QVERIFY(m_sim->setVariable("SwitchPresMeter", code));
    QVERIFY(waitUntil([&] { return m_fixture->window()->ccp()->getVarValue("SwitchPresMeter") == int(code); },
                      ValueWaitMs));
    QVERIFY(waitTicks(1));
    QCOMPARE(shownGasLevel(), 4);
    QVERIFY(!flash->isActive());

    // The test starts the timer itself, since the panel does not. The interval is longer than the
    // half-second delay of variant 0, so level 5 can appear before the next change.
    flash->start(1500);
    QVERIFY(waitUntil([&] { return shownGasLevel() == 0; }, ValueWaitMs));
    // In the dark phase the delay timer runs for variant 0 and stays idle for variant 1; once
    // level 5 is lit it must have finished.
    QCOMPARE(delay->isActive(), delayed);
    QVERIFY(waitUntil([&] { return shownGasLevel() == 5; }, ValueWaitMs));
    QVERIFY(!delay->isActive());
    flash->stop();
    // A level code stops it again.
    QVERIFY(m_sim->setVariable("SwitchPresMeter", 112));
    QVERIFY(waitUntil([&] { return shownGasLevel() == 2; }, ValueWaitMs));
}

// Four cylinders at start-up: rows 1 to 4 show their times, 5 to 8 rest.
void TestLivePanel::injectionRows()
{
    for (int n = 1; n <= 8; ++n) {
        // The times are arrays of two-byte entries, so cylinder n sits at offset 2 * (n - 1),
        // cylinder 3 at 4. Each row gets its own value, so that mixed-up rows would show.
        QVERIFY(m_sim->setVariable("Inj_Oil_Time", 2 * (n - 1), 2, 2000 + 111 * quint32(n)));
        QVERIFY(m_sim->setVariable("Inj_Gas_Time", 2 * (n - 1), 2, 10000 + 1110 * quint32(n)));
    }
    QVERIFY(showsText("r_gasTimeN4", "14.44"));
    // Rows 5 to 8 give no visible sign that their values have arrived, so the test waits for the
    // queue and two ticks before it checks that they rest.
    QVERIFY(waitQueueCaughtUp());
    QVERIFY(waitTicks(2));
    for (int n = 1; n <= 8; ++n) {
        const bool active = n <= 4;
        const QString petrol = QStringLiteral("r_petrolTimeN%1").arg(n);
        const QString gas = QStringLiteral("r_gasTimeN%1").arg(n);
        // Petrol times are padded to five characters and followed by three blanks: 2111 becomes "
        // 2.11   ". The gas times used here, such as 11.11, already fill five characters.
        QCOMPARE(text(petrol), active ? QString::number((2000 + 111 * n) * 0.001, 'f', 2).rightJustified(5) + "   "
                                      : QString(" 0.00   "));
        QCOMPARE(text(gas), active ? QString::number((10000 + 1110 * n) * 0.001, 'f', 2) : QString(" 0.00"));
        // The first cylinder's buttons carry no number; the others end in 2 to 8.
        const QString suffix = n == 1 ? QString() : QString::number(n);
        for (const QString &name : {petrol, gas, "scop_Inj_Oil_Time_New_ENBtn" + suffix,
                                    "scop_Inj_Gas_Time_New_ENBtn" + suffix})
            QVERIFY2(m_fixture->find<QWidget>(name)->isEnabled() == active, qPrintable(name));
    }
    // A literal check beside the computed ones, so that a mistake in the formula above cannot hide
    // in both places.
    QCOMPARE(text("r_petrolTimeN1"), QString(" 2.11   "));
}

// A short press toggles petrol and gas with one write each.
void TestLivePanel::gasButtonShortPress()
{
    auto *button = m_fixture->find<mQToolButton>("m_gasConBtn");
    CCPAgreement *ccp = m_fixture->window()->ccp();
    // Pairs of starting state and state after the press. State 3, the forced gas of
    // gasButtonHeld(), goes back to 0 like state 1.
    for (const auto &[from, to] : {std::pair<quint32, quint32>{0, 1}, {1, 0}, {3, 0}}) {
        QVERIFY(m_sim->setVariable("Fuel_State", from));
        QVERIFY(waitUntil([&] { return ccp->getVarValue("Fuel_State") == int(from); }, ValueWaitMs));
        // Cleared once the starting state has reached the panel, so that the count below covers
        // the press alone.
        m_sim->clearLogs();
        QTest::mousePress(button, Qt::LeftButton);
        // Pressing starts the one-second hold timer. The release follows at once and stops it,
        // which makes this a short press.
        QVERIFY(m_fixture->timer("m_conGasTimer")->isActive());
        QVERIFY(showsPicture(button->icon(), ":/images/oil_button.png"));
        QTest::mouseRelease(button, Qt::LeftButton);
        QVERIFY(!m_fixture->timer("m_conGasTimer")->isActive());
        QVERIFY(showsPicture(button->icon(), ":/images/gas_button.png"));
        QVERIFY(waitUntil([&] { return m_sim->variable("Fuel_State") == to; }, ValueWaitMs));
        // A second write could still be queued when the first arrives, so the count is taken after
        // the queue has been worked off.
        QVERIFY(waitQueueCaughtUp());
        QCOMPARE(fuelStateWrites(), 1);
    }
}

// Held for a second: forced gas, written once; the click on release writes nothing.
void TestLivePanel::gasButtonHeld()
{
    auto *button = m_fixture->find<mQToolButton>("m_gasConBtn");
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QVERIFY(m_sim->setVariable("Fuel_State", 1));
    QVERIFY(waitUntil([&] { return ccp->getVarValue("Fuel_State") == 1; }, ValueWaitMs));
    m_sim->clearLogs();
    QElapsedTimer held;
    // Started before the press, so the measured time cannot be shorter than the real hold.
    held.start();
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->state());
    // Forced gas must come while the button is still down; the release follows later.
    QVERIFY(waitUntil([&] { return ccp->getVarValue("Fuel_State") == 3; }, ValueWaitMs));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(held.elapsed() >= 940, qPrintable(QString::number(held.elapsed())));
    QVERIFY(!button->state());
    QVERIFY(!m_fixture->timer("m_conGasTimer")->isActive());
    QTest::mouseRelease(button, Qt::LeftButton);
    // A short press would turn 3 into 0, so the unchanged value shows that the click on release
    // was ignored. The ECU value is checked again after the queue has caught up, in case a late
    // write follows.
    QCOMPARE(ccp->getVarValue("Fuel_State"), 3);
    QVERIFY(waitUntil([&] { return m_sim->variable("Fuel_State") == 3; }, ValueWaitMs));
    QVERIFY(waitQueueCaughtUp());
    QCOMPARE(fuelStateWrites(), 1);
    QCOMPARE(m_sim->variable("Fuel_State"), 3u);
    QVERIFY(showsPicture(button->icon(), ":/images/gas_button.png"));
}

void TestLivePanel::injectorButtonToggles()
{
    CCPAgreement *ccp = m_fixture->window()->ccp();
    auto *button = m_fixture->find<QToolButton>("m_ParacorrectDelegateBtn3");
    // Uploaded at the connection as the ECU held it.
    QCOMPARE(ccp->getVarValue("INJ3_Enable"), 0);
    // The picture changes with the click itself, while the ECU follows over the link. Each click
    // therefore waits for the ECU before the next one.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(showsPicture(button->icon(), ":/images/injectionValve_enable.png"));
    QVERIFY(waitUntil([&] { return m_sim->variable("INJ3_Enable") == 1; }, ValueWaitMs));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(showsPicture(button->icon(), ":/images/injectionValve_disable.png"));
    QVERIFY(waitUntil([&] { return m_sim->variable("INJ3_Enable") == 0; }, ValueWaitMs));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(showsPicture(button->icon(), ":/images/injectionValve_enable.png"));
    QVERIFY(waitUntil([&] { return m_sim->variable("INJ3_Enable") == 1; }, ValueWaitMs));
    // The other injectors are left alone.
    QCOMPARE(ccp->getVarValue("INJ2_Enable"), 0);
}

QTEST_MAIN(TestLivePanel)
#include "tst_livepanel.moc"
