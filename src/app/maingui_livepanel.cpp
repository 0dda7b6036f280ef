// Main window: the live panel of engine values, lamps, gas level and injectors.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "ecucontract.h"
#include "mqtoolbutton.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QTimer>

#include <iterator>

namespace {

const QString LedOff = QStringLiteral(":/images/Led_Off.png");
const QString LedPetrolOn = QStringLiteral(":/images/Led_Pet_On.png");
const QString LedGasOn = QStringLiteral(":/images/Led_Gas_On.png");
const QString NotAvailable = QStringLiteral("n.a.");

// These numbers are written to and compared with Fuel_State as they are. The click handler treats
// every value other than Petrol as gas, so a click takes both Gas (1) and ForcedGas (3) back to
// Petrol.
enum FuelState { Petrol = 0, Gas = 1, ForcedGas = 3 };
// Counted in ticks of rightGUIUpdataTimerTo, not in time: ten absent ticks in a row keep the old
// texts and the eleventh writes "n.a.".
constexpr int AbsentTicksBeforeNa = 10;
constexpr double TrimPercentPerStep = 0.78125;
// A trim byte of 0 means the ECU has no trim to report.
constexpr double AbsentTrimPercent = -100.0;
// The timer toggles the lamp at each timeout, so a full on-and-off cycle lasts twice the interval:
// two seconds in mode 2, one second in mode 3.
constexpr int FastFlashSlowMs = 1000;
constexpr int FastFlashQuickMs = 500;
constexpr int GasLowStepMs = 1000;
constexpr int FlashDelayMs = 500;

// One value of the panel: raw value minus zero, times factor, with that many
// decimals (-1: a whole number without the factor).
struct LiveValueRow
{
    const char *name;
    int zero;
    double factor;
    int decimals;
    // A pointer to member, not to a label: the tables are constants that exist before any window
    // does, and the label is found only when it is combined with a ui object.
    QLabel *Ui_MainGUI::*label;
};

// The battery's factor is the panel's own, not the variable table's.
const LiveValueRow FirstTimerRows[] = {
    {"ADInput_VBat_u16", 0, 0.00585, 2, &Ui_MainGUI::r_BatteryVol_txt},
    {"Coolant_Temp", 0, 1.0, -1, &Ui_MainGUI::r_CoolTmp_txt},
    {"Gas_Temp", 0, 1.0, -1, &Ui_MainGUI::r_GasTmp_txt},
    {"Board_Temp", 0, 1.0, -1, &Ui_MainGUI::r_BoardTmp_txt},
};

// These rows are polled by rightGUIUpdataTimer1To, apart from the first table. The last row shows
// the zero at work: raw 1850 less 600 is 1250, times 0.01 is "12.5", and raw values below 600 come
// out negative.
const LiveValueRow SecondTimerRows[] = {
    {"Eng_EngCircleAver_Speed", 0, 1.0, -1, &Ui_MainGUI::r_Speed_txt},
    {"Map_Pressure", 0, 0.01, 2, &Ui_MainGUI::r_MAPPressure_txt},
    {"Gas_Pressure_Diff", 0, 0.01, 2, &Ui_MainGUI::r_GasPressure_txt},
    {"Crank_Angle_Adv_Used", 600, 0.01, 1, &Ui_MainGUI::r_TimingAdvancer_txt},
};

// The widgets of one cylinder's row of injection times.
struct InjectionRow
{
    QLabel *Ui_MainGUI::*petrolTime;
    QLabel *Ui_MainGUI::*gasTime;
    mQToolButton *Ui_MainGUI::*petrolScope;
    mQToolButton *Ui_MainGUI::*gasScope;
    QToolButton *Ui_MainGUI::*injector;
};

// Index = cylinder number less one. All code that walks the cylinders relies on this order, so a
// swapped row would show one cylinder's time, or switch its injector, under another's number.
const InjectionRow InjectionRows[] = {
    {&Ui_MainGUI::r_petrolTimeN1, &Ui_MainGUI::r_gasTimeN1, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn, &Ui_MainGUI::m_ParacorrectDelegateBtn1},
    {&Ui_MainGUI::r_petrolTimeN2, &Ui_MainGUI::r_gasTimeN2, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn2,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn2, &Ui_MainGUI::m_ParacorrectDelegateBtn2},
    {&Ui_MainGUI::r_petrolTimeN3, &Ui_MainGUI::r_gasTimeN3, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn3,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn3, &Ui_MainGUI::m_ParacorrectDelegateBtn3},
    {&Ui_MainGUI::r_petrolTimeN4, &Ui_MainGUI::r_gasTimeN4, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn4,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn4, &Ui_MainGUI::m_ParacorrectDelegateBtn4},
    {&Ui_MainGUI::r_petrolTimeN5, &Ui_MainGUI::r_gasTimeN5, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn5,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn5, &Ui_MainGUI::m_ParacorrectDelegateBtn5},
    {&Ui_MainGUI::r_petrolTimeN6, &Ui_MainGUI::r_gasTimeN6, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn6,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn6, &Ui_MainGUI::m_ParacorrectDelegateBtn6},
    {&Ui_MainGUI::r_petrolTimeN7, &Ui_MainGUI::r_gasTimeN7, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn7,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn7, &Ui_MainGUI::m_ParacorrectDelegateBtn7},
    {&Ui_MainGUI::r_petrolTimeN8, &Ui_MainGUI::r_gasTimeN8, &Ui_MainGUI::scop_Inj_Oil_Time_New_ENBtn8,
     &Ui_MainGUI::scop_Inj_Gas_Time_New_ENBtn8, &Ui_MainGUI::m_ParacorrectDelegateBtn8},
};

// QString::number uses the C locale, so the decimal sign is a point whatever language the system
// is set to.
QString decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void showValueRow(const LiveValueRow &row, int raw, Ui_MainGUI *ui)
{
    // The zero is taken off in the raw unit, before the factor. Battery raw 2000 with zero 0 and
    // factor 0.00585 gives "11.70".
    const int value = raw - row.zero;
    (ui->*row.label)->setText(row.decimals < 0 ? QString::number(value) : decimal(value * row.factor, row.decimals));
}

// Microseconds as milliseconds, right-aligned to five characters.
QString injectionTime(int microseconds)
{
    // 4250 becomes " 4.25" and 12500 becomes "12.50". Longer texts are not cut, so 100000 gives
    // the six characters "100.00".
    return decimal(microseconds * 0.001, 2).rightJustified(5, QLatin1Char(' '));
}

// Draws a lamp's picture only when its remembered state changes.
void setLamp(QAbstractButton *lamp, int &shownState, int state, const QString &onPicture)
{
    // The test is against the caller's variable, not the button's real icon. A lamp must therefore
    // be changed through this function with the same variable each time, or a later call may skip
    // a redraw that is needed.
    if (shownState == state)
        return;
    shownState = state;
    lamp->setIcon(QIcon(state ? onPicture : LedOff));
}

} // namespace

// Requests the variable and then reads it under the same name. Code that later reads the name with
// getVarValue alone, as showTrimsAndOxygen does, depends on this request having been made earlier
// in the tick.
int MainGUI::pollLiveValue(const QString &name)
{
    m_ccp->addPollingOneVar(name);
    return m_ccp->getVarValue(name);
}

// Draws the values of the second table, the adaptation and the injection times. It does nothing
// until rightGUIUpdataTimerTo has accepted the ECU, since otherwise it would write over the
// resting texts of resetLivePanel.
void MainGUI::rightGUIUpdataTimer1To()
{
    if (!m_livePanelValid)
        return;
    for (const LiveValueRow &row : SecondTimerRows)
        showValueRow(row, pollLiveValue(QLatin1String(row.name)), ui);
    const QString adaptation = QStringLiteral("OBD_Adaptive_Value");
    // Raw 0 stands for no value, while a real adaptation is stored with 200 added: 200 shows "0",
    // 215 shows "15" and 185 shows "-15".
    ui->r_OBDAdaptive_txt->setText(pollLiveValue(adaptation) == 0
                                       ? NotAvailable
                                       : QString::number(m_ccp->getVarValue(adaptation) - 200));
    // isVisible is also false when a parent is hidden, so the injection times are requested only
    // while the fitter can see them.
    if (ui->r_PetrolGasTime_W->isVisible())
        showInjectionRows();
}

void MainGUI::showInjectionRows()
{
    // The loop below indexes the table by cylinder number, so a table shorter than InjectorCount
    // would be read past its end.
    static_assert(std::size(InjectionRows) == InjectorCount, "one row per injector");
    const QString petrolTimes = QStringLiteral("Inj_Oil_Time");
    const QString gasTimes = QStringLiteral("Inj_Gas_Time");
    for (int n = 1; n <= InjectorCount; ++n) {
        const InjectionRow &row = InjectionRows[n - 1];
        // With engine type 4 all rows are active whatever the cylinder count is. Otherwise a count
        // of 6 enables rows 1 to 6 and greys out 7 and 8.
        const bool active = m_cylinderCount >= n || m_engineType == 4;
        // The casts give the braced list a single element type; labels and buttons side by side
        // would not compile.
        for (QWidget *widget : {static_cast<QWidget *>(ui->*row.petrolTime), static_cast<QWidget *>(ui->*row.gasTime),
                                static_cast<QWidget *>(ui->*row.petrolScope),
                                static_cast<QWidget *>(ui->*row.gasScope)})
            widget->setEnabled(active);
        // An inactive row is still written, with zeros, so that no earlier time stays in it when
        // the cylinder becomes inactive.
        int petrol = 0;
        int gas = 0;
        if (active) {
            // Each name covers an array with two bytes per cylinder, so cylinder 3 is at offset 4
            // and cylinder 8 at offset 14. The request and the read must use the same offset and
            // size.
            const qint32 offset = 2 * (n - 1);
            m_ccp->addPollingOneVar(petrolTimes, offset, 2);
            m_ccp->addPollingOneVar(gasTimes, offset, 2);
            petrol = m_ccp->getVarValue(petrolTimes, offset, 2, 0);
            gas = m_ccp->getVarValue(gasTimes, offset, 2, 0);
        }
        (ui->*row.petrolTime)->setText(injectionTime(petrol) + QStringLiteral("   "));
        (ui->*row.gasTime)->setText(injectionTime(gas));
    }
}

// The main tick of the panel. It first checks identity, connection and hardware version and puts
// the panel to rest if one of them fails. Otherwise it polls the values, draws them, and then sets
// the lamps and the gas level timers from the ECU's codes.
void MainGUI::rightGUIUpdataTimerTo()
{
    const quint32 identity = quint32(m_ccp->getVarValue(QStringLiteral("Ecu_Secret_key")));
    // A rejected identity rests the panel in either case, but frame_5 is hidden only when the
    // identity is not 0. This tick does not show the frame again later.
    if (!EcuContract::isAcceptedIdentity(identity)) {
        // Not one of our ECUs: nothing of the pages may be used on it.
        if (identity != 0)
            ui->frame_5->hide();
        restLivePanel();
        return;
    }
    // The division is a whole-number one, so a HardwareVer of 99 gives 0 and rests the panel,
    // while 100 gives 1 and passes.
    if (m_ccp->getSoftRunState() != Online || m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100 == 0) {
        restLivePanel();
        return;
    }
    m_livePanelValid = true;

    for (const LiveValueRow &row : FirstTimerRows)
        showValueRow(row, pollLiveValue(QLatin1String(row.name)), ui);
    const QString sensorTypeName = QStringLiteral("O2_Senser_Type_C");
    m_ccp->addPollingOneVar(sensorTypeName);
    const int obdState = pollLiveValue(QStringLiteral("OBD_State"));
    // The results are dropped on purpose: these calls only place the requests, and
    // showTrimsAndOxygen reads the four trims itself. The same holds for OBD_O2_En below, so both
    // must come before that call.
    for (const char *trim : {"Bank1_ShortTrim", "Bank2_ShortTrim", "Bank1_LongTrim", "Bank2_LongTrim"})
        pollLiveValue(QLatin1String(trim));
    const int sensorType = pollLiveValue(sensorTypeName);
    pollLiveValue(QStringLiteral("OBD_O2_En"));
    const int obdO2Voltage = pollLiveValue(QStringLiteral("OBD_O2_Voltage"));
    {
        // Keeps the tick's own setText from setting off whatever listens to m_ECUstate. The braces
        // end the block at once, so later changes to the widget signal as usual.
        const QSignalBlocker blocker(ui->m_ECUstate);
        ui->m_ECUstate->setText(QStringLiteral("%1").arg(pollLiveValue(QStringLiteral("ErrorFlag"))));
    }
    // The result is also true during a short gap in the data, so the manifold pressure goes on
    // being updated until the texts turn to "n.a.".
    const bool obdDataShown = showTrimsAndOxygen(obdState, sensorType, obdO2Voltage);
    // Must come after showTrimsAndOxygen, which may have just set r_O2InVol_txt to "n.a.". For
    // sensor types 4 and 5 the ECU's own reading then replaces it, even without OBD data.
    showOxygenSensor(sensorType);
    const int obdManifold = pollLiveValue(QStringLiteral("OBD_MAP_S"));
    // Its "n.a." stands while the OBD data is absent.
    if (obdDataShown)
        ui->r_OBD_MAP_S_txt->setText(decimal(obdManifold * 0.01, 2));
    const int gasLevelCode = pollLiveValue(QStringLiteral("SwitchPresMeter"));
    const int fuelLedCode = pollLiveValue(QStringLiteral("SwitchIndLed"));
    showFuelLamps(fuelLedCode);
    // The order matters: this call sets the flags from which runGasLevelTimers decides what runs.
    takeGasLevelCode(gasLevelCode);
    runGasLevelTimers();
}

// Brings lamps, texts and timers to their resting state. It is called again on each tick while the
// ECU is not usable, so everything in it must bear repeating.
void MainGUI::restLivePanel()
{
    // The blink timer stops before the gas lamp is switched off; a timeout afterwards could light
    // it again.
    m_fastFlashTimer->stop();
    m_fuelLedMode = 0;
    m_gasLowActive = false;
    m_gasFlashActive = false;
    setLamp(ui->m_gasoilLed, m_gasLedState, 0, LedGasOn);
    setLamp(ui->m_gasoilLed2, m_petrolLedState, 0, LedPetrolOn);
    setGasLevelLeds(0);
    resetLivePanel();
    m_livePanelValid = false;
    // Both gas flags are false by now, so this call stops the two gas level timers.
    runGasLevelTimers();
}

// Fills the trim and OBD oxygen texts from values already polled in this tick, and switches the
// OBD icon. Returns false once the data has been absent long enough for "n.a." to be shown, which
// tells the caller to leave r_OBD_MAP_S_txt alone.
bool MainGUI::showTrimsAndOxygen(int obdState, int sensorType, int obdO2Voltage)
{
    struct Trim
    {
        const char *name;
        QList<QLabel *> labels;
    };
    // The order is fixed: the absence test uses entries 0 and 1, the short and long trim of bank
    // 1. Bank 1 is shown in two places, bank 2 in one.
    const Trim trims[] = {
        {"Bank1_ShortTrim", {ui->r_ShortTrim_txt, ui->r_ShortTrim_txt_1}},
        {"Bank1_LongTrim", {ui->r_LongTrim_txt, ui->r_LongTrim_txt_1}},
        {"Bank2_ShortTrim", {ui->r_ShortTrim_txt_2}},
        {"Bank2_LongTrim", {ui->r_LongTrim_txt_2}},
    };
    double percent[4];
    for (int i = 0; i < 4; ++i)
        percent[i] = m_ccp->getVarValue(QLatin1String(trims[i].name)) * TrimPercentPerStep;

    // All three conditions must hold. An OBD state other than 0 counts as data even when both
    // trims of bank 1 are at -100, and bank 2 has no say.
    if (obdState == 0 && percent[0] == AbsentTrimPercent && percent[1] == AbsentTrimPercent) {
        // A short gap keeps the last texts; a long one is shown as such.
        if (m_trimAbsentCount < AbsentTicksBeforeNa) {
            ++m_trimAbsentCount;
            return true;
        }
        for (QLabel *label : {ui->r_ShortTrim_txt, ui->r_LongTrim_txt, ui->r_ShortTrim_txt_1, ui->r_LongTrim_txt_1,
                              ui->r_ShortTrim_txt_2, ui->r_LongTrim_txt_2, ui->r_OBD_MAP_S_txt, ui->r_O2InVol_txt})
            label->setText(NotAvailable);
        if (m_obdIconShown) {
            ui->ConnectInfo_dispaly_1->setIcon(QIcon(QStringLiteral(":/images/OBD_NO.png")));
            m_obdIconShown = false;
        }
        return false;
    }

    // A single tick with data starts the count afresh, so separate short gaps never add up to
    // "n.a.".
    m_trimAbsentCount = 0;
    if (!m_obdIconShown) {
        ui->ConnectInfo_dispaly_1->setIcon(QIcon(QStringLiteral(":/images/OBD_YES.png")));
        m_obdIconShown = true;
    }
    // For types 4 and 5 showOxygenSensor fills the same label, so the OBD value must keep out of
    // it here.
    if (sensorType < 4) {
        switch (m_ccp->getVarValue(QStringLiteral("OBD_O2_En"))) {
        // The value counts in thousandths: 450 shows "0.45" with the unit [V].
        case 2:
            ui->r_O2InVol_txt->setText(decimal(obdO2Voltage * 0.001, 2));
            ui->label_38->setText(QStringLiteral("[V]"));
            break;
        // The current is stored with 128 added so that it can be negative: 130 shows "2.00" and
        // 126 shows "-2.00", in [mA].
        case 3:
            ui->r_O2InVol_txt->setText(decimal(obdO2Voltage - 128, 2));
            ui->label_38->setText(QStringLiteral("[mA]"));
            break;
        default:
            ui->r_O2InVol_txt->setText(NotAvailable);
            ui->label_38->setText(QStringLiteral("[V]"));
            break;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // A trim that is missing on its own keeps its last text while the others are updated.
        if (percent[i] == AbsentTrimPercent)
            continue;
        for (QLabel *label : trims[i].labels)
            label->setText(decimal(percent[i], 2));
    }
    return true;
}

// Sensor types 4 and 5 are read from the ECU's own inputs; 5 has no output
// signal of its own to request.
void MainGUI::showOxygenSensor(int sensorType)
{
    if (sensorType != 4 && sensorType != 5)
        return;
    const int input = pollLiveValue(QStringLiteral("ADInput_O2In_u16"));
    const QString outputName = QStringLiteral("ADInput_O2Out_u16");
    const int output = sensorType == 4 ? pollLiveValue(outputName) : m_ccp->getVarValue(outputName);
    ui->r_O2InVol_txt->setText(decimal(input * 0.001, 2));
    ui->r_O2OutVol_txt->setText(decimal(output * 0.001, 2));
}

// Turns the code into a mode: 0 is petrol lamp on and gas lamp off, 1 is gas lamp steady, 2 and 3
// are gas lamp blinking slowly and quickly. Unlisted codes count as mode 0.
void MainGUI::showFuelLamps(int fuelLedCode)
{
    switch (fuelLedCode) {
    case 32:
        m_fuelLedMode = 1;
        break;
    case 48:
        m_fuelLedMode = 2;
        break;
    case 64:
        m_fuelLedMode = 3;
        break;
    default:
        m_fuelLedMode = 0;
        break;
    }
    // In modes 2 and 3 the gas lamp is the blink timer's.
    if (m_fuelLedMode == 0)
        setLamp(ui->m_gasoilLed, m_gasLedState, 0, LedGasOn);
    else if (m_fuelLedMode == 1)
        setLamp(ui->m_gasoilLed, m_gasLedState, 1, LedGasOn);
    setLamp(ui->m_gasoilLed2, m_petrolLedState, m_fuelLedMode == 0 ? 1 : 0, LedPetrolOn);

    if (m_fuelLedMode < 2) {
        m_fastFlashTimer->stop();
        return;
    }
    const int interval = m_fuelLedMode == 2 ? FastFlashSlowMs : FastFlashQuickMs;
    // This runs on every tick, and start() begins the interval anew. Without the test, ticks
    // closer together than the interval would keep the timer from ever firing.
    if (!m_fastFlashTimer->isActive() || m_fastFlashTimer->interval() != interval)
        m_fastFlashTimer->start(interval);
}

void MainGUI::m_fastFlashTimerTo()
{
    m_fastFlashPhase = !m_fastFlashPhase;
    // Going through setLamp keeps m_gasLedState true to the picture, so that the change from
    // blinking to a steady lamp is drawn correctly.
    setLamp(ui->m_gasoilLed, m_gasLedState, m_fastFlashPhase ? 1 : 0, LedGasOn);
}

// Sorts the code into an animation flag or a fixed level. It starts no timer itself;
// runGasLevelTimers must follow.
void MainGUI::takeGasLevelCode(int gasLevelCode)
{
    m_gasLowActive = gasLevelCode == 80;
    m_gasFlashActive = gasLevelCode == 192 || gasLevelCode == 208;
    m_gasFlashVariant = gasLevelCode == 208;
    switch (gasLevelCode) {
    case 80:
    case 192:
    case 208:
        // The lamps are left to the animation, or keep what they show.
        break;
    case 96:
    case 112:
    case 128:
    case 144:
    case 160:
        // The codes are 16 apart: 96 gives level 1, 128 gives 3 and 160 gives 5.
        setGasLevelLeds((gasLevelCode - 80) / 16);
        break;
    default:
        setGasLevelLeds(0);
        break;
    }
}

// Makes the timers follow the flags. The low-gas timer is started only if it is idle, because
// restarting it on every tick would hold up its animation.
void MainGUI::runGasLevelTimers()
{
    if (!m_gasLowActive)
        m_gasLowTimer->stop();
    else if (!m_gasLowTimer->isActive())
        m_gasLowTimer->start(GasLowStepMs);
    if (!m_gasFlashActive)
        m_gasFlashTimer->stop();
}

void MainGUI::gasLowTimerTo()
{
    // The level climbs 1, 2, 3, 4, then 5, and starts over, one step per timeout. A step outside 1
    // to 4, such as 0, shows level 5 and puts the counter back to 1.
    if (m_gasLowStep >= 1 && m_gasLowStep <= 4) {
        setGasLevelLeds(m_gasLowStep);
        ++m_gasLowStep;
    } else {
        setGasLevelLeds(5);
        m_gasLowStep = 1;
    }
}

// Nothing starts this flash display: the ECU's flash codes leave the lamps as
// they are.
void MainGUI::gasFlashTimerTo()
{
    m_gasFlashPhase = !m_gasFlashPhase;
    if (m_gasFlashPhase) {
        setGasLevelLeds(0);
        if (!m_gasFlashVariant)
            m_dalayTimer->start(FlashDelayMs);
    } else if (m_gasFlashVariant) {
        setGasLevelLeds(5);
    }
}

void MainGUI::dalayTimerTo()
{
    setGasLevelLeds(5);
    m_dalayTimer->stop();
}

void MainGUI::setGasLevelLeds(int level)
{
    if (level == m_gasLevel)
        return;
    // The level is remembered even when it is out of range and nothing is drawn. The next valid
    // level then differs from it and is drawn for certain.
    m_gasLevel = level;
    if (level < 0 || level > 5)
        return;
    // Level 1 is the reserve: only the first lamp, in the petrol colour.
    ui->m_gasLed0->setIcon(QIcon(level == 1 ? LedPetrolOn : LedOff));
    // The second lamp needs level 2, the third level 3, and so on. Level 3 thus lights m_gasLed1
    // and m_gasLed2, and level 5 lights all four while m_gasLed0 stays dark.
    const QList<QToolButton *> gasLamps = {ui->m_gasLed1, ui->m_gasLed2, ui->m_gasLed3, ui->m_gasLed4};
    for (int k = 0; k < gasLamps.size(); ++k)
        gasLamps.at(k)->setIcon(QIcon(level >= k + 2 ? LedGasOn : LedOff));
}

// Writes texts only, with as many decimals as the live values have; lamps, flags and timers are
// left to restLivePanel.
void MainGUI::resetLivePanel()
{
    for (QLabel *label : {ui->r_OBDAdaptive_txt, ui->r_Speed_txt, ui->r_BoardTmp_txt, ui->r_CoolTmp_txt,
                          ui->r_GasTmp_txt})
        label->setText(QStringLiteral("0"));
    for (QLabel *label : {ui->r_MAPPressure_txt, ui->r_GasPressure_txt, ui->r_BatteryVol_txt})
        label->setText(QStringLiteral("0.00"));
    for (QLabel *label : {ui->r_O2InVol_txt, ui->r_O2OutVol_txt, ui->r_ShortTrim_txt, ui->r_LongTrim_txt})
        label->setText(NotAvailable);
    ui->r_TimingAdvancer_txt->setText(QStringLiteral("0.0"));
    for (const InjectionRow &row : InjectionRows) {
        (ui->*row.petrolTime)->setText(QStringLiteral("0.00   "));
        (ui->*row.gasTime)->setText(QStringLiteral("0.00"));
    }
}

void MainGUI::setLivePanelVisible(bool visible)
{
    QList<QWidget *> widgets;
    // Cylinders 2 to 8, column by column.
    const auto addColumn = [&](auto column) {
        // The parameter is auto because the columns hold different widget types. Cylinder 1 is
        // left out, so its row is not touched by this function.
        for (int n = 2; n <= InjectorCount; ++n)
            widgets << ui->*(InjectionRows[n - 1].*column);
    };
    addColumn(&InjectionRow::injector);
    addColumn(&InjectionRow::petrolTime);
    addColumn(&InjectionRow::gasTime);
    addColumn(&InjectionRow::petrolScope);
    addColumn(&InjectionRow::gasScope);
    widgets << ui->r_BoardTmp_Btn << ui->r_BatteryVol_Btn << ui->r_O2InVol_Btn << ui->r_BoardTmp_txt
            << ui->r_BatteryVol_txt << ui->r_O2InVol_txt << ui->r_O2OutVol_txt << ui->l_SaveParameter_btn
            << ui->l_FactoryParameter_btn << ui->ConnectInfo_dispaly << ui->ConnectInfo_dispaly_1 << ui->m_gasConBtn
            << ui->m_gasLed0 << ui->m_gasLed1 << ui->m_gasLed2 << ui->m_gasLed3 << ui->m_gasLed4 << ui->m_gasoilLed
            << ui->m_gasoilLed2 << ui->m_gasoilLed2_2 << ui->m_gasoilLed2_3;
    // qAsConst keeps the range loop from detaching, and so copying, the list.
    for (QWidget *widget : qAsConst(widgets))
        widget->setVisible(visible);
}

void MainGUI::m_gaspollTimerTo()
{
    const int input = pollLiveValue(QStringLiteral("ADInput_PresMeter_u16"));
    // Raw 4095 shows "5.0" and raw 819 shows "1.0". The 5.0 makes the whole calculation floating
    // point; with whole numbers the fraction would be lost.
    ui->m_ParaaDInputPresMeteru16->setText(decimal(input * 5.0 / 4095.0, 1));
}

// Qt sends pressed, then released, then clicked. The press sets the button's state to true, a long
// hold sets it to false, and the click switches the fuel only if it is still true.
void MainGUI::on_m_gasConBtn_pressed()
{
    m_conGasTimer->start();
    ui->m_gasConBtn->setState(true, Qt::black, false);
    ui->m_gasConBtn->setIcon(QIcon(QStringLiteral(":/images/oil_button.png")));
}

// Held for a second: gas is forced, and the click that follows the release
// changes nothing.
void MainGUI::m_conGasTimerTo()
{
    m_ccp->writeVarValue(QStringLiteral("Fuel_State"), ForcedGas);
    ui->m_gasConBtn->setState(false, Qt::black, true);
    // Stopped here so that one long hold writes ForcedGas once, even if the timer is a repeating
    // one.
    m_conGasTimer->stop();
}

void MainGUI::on_m_gasConBtn_released()
{
    // A release before the timeout cancels the forced gas and leaves the change to the click.
    m_conGasTimer->stop();
    ui->m_gasConBtn->setIcon(QIcon(QStringLiteral(":/images/gas_button.png")));
}

void MainGUI::on_m_gasConBtn_clicked()
{
    if (!ui->m_gasConBtn->state())
        return;
    const int fuel = m_ccp->getVarValue(QStringLiteral("Fuel_State"));
    m_ccp->writeVarValue(QStringLiteral("Fuel_State"), fuel == Petrol ? Gas : Petrol);
}

void MainGUI::setInjectorIcon(int injector, int state)
{
    // Injectors are numbered from 1 and the array from 0. It is a reference, so the assignment
    // below updates the remembered state.
    int &shown = m_injectorIconState[injector - 1];
    if (shown == state)
        return;
    shown = state;
    injectorButton(injector)->setIcon(QIcon(state ? QStringLiteral(":/images/injectionValve_enable.png")
                                      : QStringLiteral(":/images/injectionValve_disable.png")));
}

// Reads the current setting, shows the opposite and writes it. The icon changes before the write
// and does not wait for its outcome.
void MainGUI::toggleInjector(int injector)
{
    const QString name = QStringLiteral("INJ%1_Enable").arg(injector);
    const int enabled = m_ccp->getVarValue(name) != 0 ? 0 : 1;
    setInjectorIcon(injector, enabled);
    m_ccp->writeVarValue(name, enabled);
}

// These slots follow the on_object_signal naming that Qt's connectSlotsByName looks up at run
// time. A slot renamed apart from its button can lose its signal without a compile error.
void MainGUI::on_m_ParacorrectDelegateBtn1_clicked()
{
    toggleInjector(1);
}

void MainGUI::on_m_ParacorrectDelegateBtn2_clicked()
{
    toggleInjector(2);
}

void MainGUI::on_m_ParacorrectDelegateBtn3_clicked()
{
    toggleInjector(3);
}

void MainGUI::on_m_ParacorrectDelegateBtn4_clicked()
{
    toggleInjector(4);
}

void MainGUI::on_m_ParacorrectDelegateBtn5_clicked()
{
    toggleInjector(5);
}

void MainGUI::on_m_ParacorrectDelegateBtn6_clicked()
{
    toggleInjector(6);
}

void MainGUI::on_m_ParacorrectDelegateBtn7_clicked()
{
    toggleInjector(7);
}

void MainGUI::on_m_ParacorrectDelegateBtn8_clicked()
{
    toggleInjector(8);
}

// The live panel's rows and buttons of cylinders 5 to 8.
QList<QWidget *> MainGUI::cylinder5to8Widgets() const
{
    // The list holds plain pointers to widgets that belong to the window, so the caller may hide
    // or show them but must not delete them.
    QList<QWidget *> widgets;
    for (int n = 5; n <= InjectorCount; ++n) {
        const InjectionRow &row = InjectionRows[n - 1];
        widgets << ui->*row.petrolScope << ui->*row.petrolTime << ui->*row.gasScope << ui->*row.injector
                << ui->*row.gasTime;
    }
    return widgets;
}

// Takes the cylinder number from 1 to 8 and uses it as an index without a check, so the caller
// must keep to that range.
QToolButton *MainGUI::injectorButton(int injector) const
{
    return ui->*InjectionRows[injector - 1].injector;
}
