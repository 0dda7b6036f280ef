// Main window: engine, fuel and injection choices that reshape the pages, and the layout they share with the refresh.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "fuelprocess.h"
#include "quietly.h"
#include "tabbarform.h"
#include "windowlog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <iterator>

namespace {
// The map tabs by index.
enum MapTab {
    GasOilRatioTab = 0,
    OutsideCorrectionTab = 1,
    RailPressureCorrectionTab = 2,
    IgnitionAdvanceTab = 3,
    ResidualPulseTab = 4,
    RailPressureEmulationTab = 5,
    ResidualFuel1Tab = 6,
    ResidualFuel2Tab = 7,
    LoadCorrectionB2Tab = 9,
};

const char *const DirectAndPortInjectorTexts[] = {"1D", "1P", "2D", "2P", "3D", "3P", "4D", "4P"};

// The cylinder box's items, by index.
const int CylinderCounts[] = {1, 2, 3, 4, 5, 6, 8};
constexpr int FourCylindersItem = 3;

// Fuel_Inject_Type of the injection timing box's items, by index.
const int InjectionTimings[] = {0, 2, 4};

// Eng_Crank_Out_Type_C of the ignition advance type box's items, by index.
const int AdvanceTypes[] = {0, 1, 5};

enum FuelState { Petrol = 0, Gas = 1, ForcedGas = 3 };

// Ticks of the injection timing sequence: the new timing and gas again, then the end.
constexpr int TimingWrittenTick = 5;
constexpr int TimingDoneTick = 6;
// Ticks of the rail type read-back (25 ms each): 1 s and 2.5 s after the choice.
constexpr int RailFirstReadTick = 40;
constexpr int RailLastReadTick = 100;

// Gas level sensor types with thresholds of their own: in the ECU's order, and reversed.
constexpr int NonStandardLevels = 2;
constexpr int ReversedLevels = 3;

// The gas level sensor's thresholds are raw AD counts of a 5 V input.
double adVolts(int raw)
{
    return raw * 5.0 / 4095.0;
}

// The threshold that level box 0 to 3 shows for the sensor type.
QString gasLevelVariable(int sensorType, int box)
{
    const int level = sensorType == ReversedLevels ? 4 - box : box + 1;
    return QStringLiteral("GasPresMeterLev%1_C").arg(level);
}

// The value at index of a table, or fallback for an index beyond it.
template<std::size_t N>
int valueAt(const int (&table)[N], int index, int fallback)
{
    return index >= 0 && index < int(N) ? table[index] : fallback;
}

QMessageBox::StandardButton askYesNo(QWidget *parent, bool warning, const QString &title, const QString &text)
{
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    return warning ? QMessageBox::warning(parent, title, text, buttons, QMessageBox::Yes)
                   : QMessageBox::information(parent, title, text, buttons, QMessageBox::Yes);
}
} // namespace

// Injector n can be switched when the engine has that cylinder; engine type 4
// shows every cylinder row.
void MainGUI::applyInjectorButtonRule()
{
    for (int n = 1; n <= InjectorCount; ++n)
        injectorButton(n)->setEnabled(n == 1 || n <= m_cylinderCount || m_engineType == 4);
}

bool MainGUI::isCrankSource(int sourceData)
{
    return sourceData == 8 || sourceData == 9;
}

// Items 0 to 2 are the three resistances in falling order, the injector models
// follow: the same swap turns an item into the ECU's code and back.
int MainGUI::railTypeCode(int itemOrCode)
{
    return itemOrCode >= 0 && itemOrCode <= 2 ? 2 - itemOrCode : itemOrCode;
}

void MainGUI::showEngineLayout()
{
    const QList<QToolButton *> petrolButtons = {
        ui->scop_Inj_Oil_Time_New_ENBtn,  ui->scop_Inj_Oil_Time_New_ENBtn2, ui->scop_Inj_Oil_Time_New_ENBtn3,
        ui->scop_Inj_Oil_Time_New_ENBtn4, ui->scop_Inj_Oil_Time_New_ENBtn5, ui->scop_Inj_Oil_Time_New_ENBtn6,
        ui->scop_Inj_Oil_Time_New_ENBtn7, ui->scop_Inj_Oil_Time_New_ENBtn8,
    };
    const QList<QToolButton *> gasButtons = {
        ui->scop_Inj_Gas_Time_New_ENBtn,  ui->scop_Inj_Gas_Time_New_ENBtn2, ui->scop_Inj_Gas_Time_New_ENBtn3,
        ui->scop_Inj_Gas_Time_New_ENBtn4, ui->scop_Inj_Gas_Time_New_ENBtn5, ui->scop_Inj_Gas_Time_New_ENBtn6,
        ui->scop_Inj_Gas_Time_New_ENBtn7, ui->scop_Inj_Gas_Time_New_ENBtn8,
    };
    // Engine type 4 has a direct and a port injector on each of four cylinders.
    const bool dualInjection = m_engineType == DualInjectionEngine;
    for (int i = 0; i < petrolButtons.size(); ++i) {
        const QString number = dualInjection ? QLatin1String(DirectAndPortInjectorTexts[i]) : QString::number(i + 1);
        petrolButtons.at(i)->setText(QLatin1Char('P') + number);
        gasButtons.at(i)->setText(QLatin1Char('G') + number);
    }
    m_mapTabBar->setTabText(GasOilRatioTab, dualInjection ? tr("缸内修正") : tr("油气比例"));
    ui->m_ParafuelInjectType->setEnabled(!dualInjection);
    m_mapTabBar->setTabVisible(OutsideCorrectionTab, dualInjection);

    if (m_engineType < 2) {
        setQuietly(ui->m_Petrol_Gas_Fix_En_Box, [this](QCheckBox *box) {
            box->setChecked(m_ccp->getVarValue(QStringLiteral("Petrol_Gas_Fix_En_New")) != 0);
        });
    }
    showResidualPulseTab();
}

// Engine types from 2 on always have the residual pulse map; the others only with the petrol top-up.
void MainGUI::showResidualPulseTab()
{
    m_mapTabBar->setTabVisible(ResidualPulseTab, m_engineType >= 2 || ui->m_Petrol_Gas_Fix_En_Box->isChecked());
}

void MainGUI::showCylinderLayout()
{
    const bool twoBanks = m_cylinderCount >= 6;
    if (twoBanks)
        setShown({ui->r_ShortTrim_Btn_2, ui->r_LongTrim_Btn_2, ui->r_ShortTrim_txt_2, ui->r_LongTrim_txt_2}, true);
    // The second bank's map shares another map's memory in the variable tables we know.
    m_mapTabBar->setTabVisible(LoadCorrectionB2Tab, twoBanks && mapHasOwnAddress(mapTypeOnPage(LoadCorrectionB2Tab)));
}

// source: the ECU's Inj_Speed_Num_C.
void MainGUI::showSpeedSourceLayout(int source)
{
    const bool crankWheel = source > 9;
    m_mapTabBar->setTabVisible(IgnitionAdvanceTab, crankWheel);
    if (crankWheel)
        ui->m_ParaspeedSignalTypeC->show();
    ui->label_54->show();
    ui->m_ParaspeedSignalTypeC1->setVisible(!crankWheel);
    ui->label_10->setVisible(!crankWheel);
}

// A crank signal of type 2 to 5; 2 and 5 have no ignition advance output.
void MainGUI::showAdvanceOutput(int signal)
{
    const bool advanceOutput = signal == 3 || signal == 4;
    ui->m_ParacrankshaftOutputSig->setVisible(advanceOutput);
    ui->label_44->setVisible(advanceOutput);
}

// A crank source shows the crank signal types 2 to 5 (another signal changes
// nothing), the others the weak and strong signals 0 and 1.
void MainGUI::showSpeedSignal(bool crankSource, int signal)
{
    if (!crankSource) {
        selectQuietly(ui->m_ParaspeedSignalTypeC1, signal);
        return;
    }
    if (signal < FirstCrankSignal || signal > LastCrankSignal)
        return;
    showAdvanceOutput(signal);
    selectQuietly(ui->m_ParaspeedSignalTypeC, signal - FirstCrankSignal);
}

// The crank emulation group and the live ignition advance; crankDelayTest asks
// the firmware only for a crank source.
void MainGUI::showCrankSource(bool crankSource, bool (MainGUI::*crankDelayTest)())
{
    const QList<QWidget *> liveAdvance = {ui->r_TimingAdvancer_txt, ui->r_TimingAdvancer, ui->label_50};
    ui->m_ParaspeedSignalTypeC1->setEnabled(!crankSource);
    ui->groupBox_2->setVisible(crankSource);
    if (!crankSource)
        setShown(liveAdvance, false);
    else if ((this->*crankDelayTest)())
        setShown(liveAdvance, true);
}

void MainGUI::showCrankDelayFields(bool crankDelay)
{
    setShown({ui->CrankTimeLab_5, ui->CrankRateP, ui->CrankTimeLab_6, ui->CrankRateM}, crankDelay);
    ui->CrankTimeLab->show();
    ui->CrankTime->show();
}

bool MainGUI::hasLoggedExtendedFirmware()
{
    const bool crankDelay = hasExtendedFirmware();
    qCDebug(lcWindow) << "HardwareVer_num" << m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100;
    qCDebug(lcWindow) << "SoftwareVer_num" << m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    return crankDelay;
}

// 0 is sequential, 1 and 2 one cylinder ahead, 3 and 4 two; above 4 the box keeps its item.
void MainGUI::selectInjectionTiming(int fuelInjectType)
{
    if (fuelInjectType == 0)
        selectQuietly(ui->m_ParafuelInjectType, 0);
    else if (fuelInjectType <= 2)
        selectQuietly(ui->m_ParafuelInjectType, 1);
    else if (fuelInjectType <= 4)
        selectQuietly(ui->m_ParafuelInjectType, 2);
}

void MainGUI::showSensorLayout(int type)
{
    const bool railEmulation = type == 5;
    const bool railSensor = type == 4 || railEmulation;
    const bool oxygenSensor = type >= 1 && type <= 3;
    setShown({ui->m_GasInfo_W_3, ui->m_Inj_Rail_Press_Min, ui->m_Inj_Rail_Press_Max, ui->label_164, ui->label_161},
             railEmulation || oxygenSensor);
    ui->m_O2emul_Group->setVisible(railEmulation || oxygenSensor);
    if (oxygenSensor) {
        // With an oxygen sensor the two fields are the enrichment and leaning factors.
        ui->label_161->setText(tr("加浓系数："));
        ui->label_164->setText(tr("减稀系数："));
    } else if (railEmulation) {
        ui->label_161->setText(tr("最小油轨压力(V)"));
        ui->label_164->setText(tr("最大油轨压力(V)"));
    }
    for (int tab : {RailPressureCorrectionTab, ResidualFuel1Tab, ResidualFuel2Tab})
        m_mapTabBar->setTabVisible(tab, railSensor);
    m_mapTabBar->setTabVisible(RailPressureEmulationTab, railEmulation);
    ui->r_O2OutVol_txt->setVisible(railEmulation);
    ui->r_O2InVol_Btn_5->setVisible(railEmulation);
    ui->label_56->setVisible(railEmulation);
    if (railSensor)
        ui->r_O2InVol_Btn_5->setText(tr("轨压模拟"));
    ui->r_O2InVol_Btn->setText(railSensor ? tr("轨压信号") : tr("氧传感器"));
}

QList<QDoubleSpinBox *> MainGUI::gasLevelBoxes() const
{
    return {ui->m_ParagasPresMeterLev1C, ui->m_ParagasPresMeterLev2C, ui->m_ParagasPresMeterLev3C,
            ui->m_ParagasPresMeterLev4C};
}

// The thresholds from the mirror for the sensor type the box shows, and the sender's input now.
void MainGUI::showGasLevelSensor()
{
    const int type = ui->m_ParagasPresMeterTpyeC->currentIndex();
    if (type == NonStandardLevels || type == ReversedLevels) {
        const QList<QDoubleSpinBox *> levels = gasLevelBoxes();
        for (int i = 0; i < levels.size(); ++i) {
            const int raw = m_ccp->getVarValue(gasLevelVariable(type, i));
            setQuietly(levels.at(i), [raw](QDoubleSpinBox *box) { box->setValue(adVolts(raw)); });
        }
        ui->m_GasInfo_W->show();
    } else {
        ui->m_GasInfo_W->hide();
    }
    ui->m_ParaaDInputPresMeteru16->setText(
        QString::number(adVolts(m_ccp->getVarValue(QStringLiteral("ADInput_PresMeter_u16"))), 'f', 1));
}

// 6: an emulated signal with its pulse-width range; 7: y = Ax + B with its coefficients.
void MainGUI::showPressureDiffMode(int mode)
{
    ui->m_GasInfo_W_2->setVisible(mode == 6);
    ui->m_GasInfo_W_4->setVisible(mode == 7);
}

// Multi-injection under the ECU's control leaves nothing to set by hand.
void MainGUI::setMultiInjectionManual(bool manual)
{
    const QList<QWidget *> controls = {ui->m_ParainjFuelMuliModfyEnC, ui->m_ParainjFuelMuliWideC,
                                       ui->m_ParainjMuliRitioCMa, ui->m_ParainjMuliRitioC, ui->m_ParainjMuliRitioCMi};
    for (QWidget *widget : controls)
        widget->setEnabled(manual);
}

void MainGUI::on_m_ParaengineTypeC_activated(int index)
{
    m_ccp->writeVarValue(QStringLiteral("Engine_Type_C"), index);
    m_engineType = index;
    qCDebug(lcWindow) << "engineType:::-------------:::::::::" << m_engineType;
    if (m_engineType == DualInjectionEngine) {
        m_cylinderCount = 4;
        m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C"), 4);
        selectQuietly(ui->m_ParacylinderTypeC, FourCylindersItem);
        // Both injectors of a cylinder open together.
        m_ccp->writeVarValue(QStringLiteral("Fuel_Inject_Type"), 0);
        selectQuietly(ui->m_ParafuelInjectType, 0);
    } else {
        m_cylinderCount = valueAt(CylinderCounts, ui->m_ParacylinderTypeC->currentIndex(), m_cylinderCount);
    }
    showEngineLayout();
    showCylinderLayout();
    applyInjectorButtonRule();
}

void MainGUI::on_m_ParacylinderTypeC_activated(int index)
{
    setShown({ui->r_ShortTrim_Btn_2, ui->r_LongTrim_Btn_2, ui->r_ShortTrim_txt_2, ui->r_LongTrim_txt_2}, false);
    const int cylinders = valueAt(CylinderCounts, index, 0);
    if (cylinders != 0 && m_engineType == DualInjectionEngine) {
        // Engine type 4 always has four cylinders with two injectors each.
        selectQuietly(ui->m_ParacylinderTypeC, FourCylindersItem);
    } else if (cylinders != 0) {
        m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C"), cylinders);
        m_cylinderCount = cylinders;
    }
    showCylinderLayout();
    refreshMaps();
    applyInjectorButtonRule();
}

// The items carry the edit's numbering 0 to 10; the ECU's skips 7.
void MainGUI::on_m_ParainjSpeedNumC_activated(int index)
{
    const QVariant itemData = ui->m_ParainjSpeedNumC->itemData(index);
    const int data = itemData.isValid() ? itemData.toInt() : -1;
    int source = -1;
    if (data >= 0 && data <= 5)
        source = data + 1;
    else if (data >= 6 && data <= 10)
        source = data + 2;
    if (source >= 0)
        m_ccp->writeVarValue(QStringLiteral("Inj_Speed_Num_C"), source);

    const bool crankSource = isCrankSource(data);
    showSpeedSourceLayout(source);
    refreshMaps();
    showCrankSource(crankSource, &MainGUI::hasLoggedExtendedFirmware);

    // The signal type must be one the source has.
    int signal = m_ccp->getVarValue(QStringLiteral("Speed_Signal_Type_C"));
    if (crankSource && signal < FirstCrankSignal) {
        signal = FirstCrankSignal;
        m_ccp->writeVarValue(QStringLiteral("Speed_Signal_Type_C"), signal);
    } else if (!crankSource && signal > 1) {
        signal = 0;
        m_ccp->writeVarValue(QStringLiteral("Speed_Signal_Type_C"), signal);
    }
    showSpeedSignal(crankSource, signal);
}

void MainGUI::on_m_ParaspeedSignalTypeC_activated(int index)
{
    if (!isCrankSource(ui->m_ParainjSpeedNumC->currentData().toInt()))
        return;
    const int signal = index + FirstCrankSignal;
    if (index < 0 || signal > LastCrankSignal)
        return;
    m_ccp->writeVarValue(QStringLiteral("Speed_Signal_Type_C"), signal);
    showAdvanceOutput(signal);
}

void MainGUI::on_m_ParacrankshaftOutputSig_activated(int index)
{
    const int type = valueAt(AdvanceTypes, index, -1);
    if (type >= 0)
        m_ccp->writeVarValue(QStringLiteral("Eng_Crank_Out_Type_C"), type);
    showCrankDelayFields(hasLoggedExtendedFirmware());
}

void MainGUI::writeInjectionTiming(int index)
{
    const int timing = valueAt(InjectionTimings, index, -1);
    if (timing >= 0)
        m_ccp->writeVarValue(QStringLiteral("Fuel_Inject_Type"), timing);
}

// On forced gas the ECU changes the timing only on petrol: the sequence takes
// it to petrol, writes the timing and returns it to gas.
void MainGUI::on_m_ParafuelInjectType_activated(int index)
{
    m_ccp->addPollingOneVar(QStringLiteral("Fuel_State"));
    const int fuelState = m_ccp->getVarValue(QStringLiteral("Fuel_State"));
    // The gas advance angle belongs to a timing the list does not offer.
    setShown({ui->jetAngle, ui->jetAngleLab}, false);
    if (fuelState != ForcedGas) {
        m_chosenInjectionTiming = index;
        writeInjectionTiming(index);
        return;
    }
    if (askYesNo(this, true, tr("警告"), tr("更改喷射方式需要先将系统转为燃油，是否确认更改？")) != QMessageBox::Yes) {
        m_ccp->addPollingOneVar(QStringLiteral("Fuel_Inject_Type"));
        selectInjectionTiming(m_ccp->getVarValue(QStringLiteral("Fuel_Inject_Type")));
        return;
    }
    m_chosenInjectionTiming = index;
    m_ccp->writeVarValue(QStringLiteral("Fuel_State"), Petrol);
    m_fuelProcess->setWindowTitle(tr("处理进度"));
    m_fuelProcess->setProgress(0);
    m_fuelProcess->show();
    // Started last, so the petrol write goes out as the first second begins;
    // the ECU stays on petrol for whole seconds: never a tick early.
    m_fuelActionTimer->setTimerType(Qt::PreciseTimer);
    m_fuelActionTimer->start();
}

void MainGUI::m_fuelActionTimerTo()
{
    ++m_fuelActionTimerCnt;
    m_fuelProcess->setProgress(m_fuelActionTimerCnt);
    if (m_fuelActionTimerCnt == TimingWrittenTick) {
        // The fitter's latest choice, whatever a refresh may have put in the box since.
        qCDebug(lcWindow) << "m_ParafuelInjectType999" << m_chosenInjectionTiming;
        writeInjectionTiming(m_chosenInjectionTiming);
        m_ccp->writeVarValue(QStringLiteral("Fuel_State"), Gas);
    } else if (m_fuelActionTimerCnt >= TimingDoneTick) {
        m_fuelActionTimer->stop();
        m_fuelActionTimerCnt = 0;
        m_fuelProcess->close();
    }
}

void MainGUI::on_m_ParafuleTypeC_activated(int index)
{
    if (askYesNo(this, false, tr("提示"), tr("更改燃料类型将重新加载默认设置，是否确认更改？")) != QMessageBox::Yes) {
        selectQuietly(ui->m_ParafuleTypeC, m_ccp->getVarValue(QStringLiteral("Eng_Fuel_Type_C")));
        return;
    }
    // The item chosen, not the box's item now: a refresh during the question may have moved it.
    if (index != 0 && index != 1)
        return;
    m_fuelType = index;
    m_ccp->writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), m_fuelType);
    reportParamSetLoads(m_ccp->loadFactoryParamSet(m_fuelType), tr("载入出厂设定中"));
}

void MainGUI::on_m_ParaoSenserTypeC_activated(int index)
{
    m_ccp->writeVarValue(QStringLiteral("O2_Senser_Type_C"), index);
    showSensorLayout(index);
    refreshMaps();
}

// The ECU sets its own minimum gas injection time for the rail; it is read back twice.
void MainGUI::on_m_PararailTpyeC_activated(int index)
{
    m_ccp->writeVarValue(QStringLiteral("Rail_Tpye_C"), railTypeCode(index));
    // Read back after the latest choice, not an earlier one.
    m_railTypeTimerCnt = 0;
    m_RailTypeActionTimer->setTimerType(Qt::PreciseTimer);
    m_RailTypeActionTimer->start();
}

void MainGUI::RailTypeActionTimerTo()
{
    ++m_railTypeTimerCnt;
    if (m_railTypeTimerCnt != RailFirstReadTick && m_railTypeTimerCnt != RailLastReadTick)
        return;
    qCDebug(lcWindow) << "RailTypetimercnt" << m_railTypeTimerCnt;
    m_ccp->addPollingOneVar(QStringLiteral("Inj_Gas_Time_Min_C"));
    for (const ParameterBinding &binding : ParameterBinding::all()) {
        if (qstrcmp(binding.widget, "m_ParaInj_Gas_Time_Min_C") == 0)
            setBoundWidget(binding);
    }
    if (m_railTypeTimerCnt == RailLastReadTick) {
        m_RailTypeActionTimer->stop();
        m_railTypeTimerCnt = 0;
    }
}

void MainGUI::on_m_ParagasPresMeterTpyeC_activated(int index)
{
    m_ccp->writeVarValue(QStringLiteral("GasPresMeterTpye_C"), index);
    showGasLevelSensor();
}

// Volts to AD counts, truncated toward zero. A threshold the fitter left as
// shown keeps its raw value: the box shows it only to 0.1 V.
void MainGUI::on_m_gasbtnAccept_clicked()
{
    const int type = ui->m_ParagasPresMeterTpyeC->currentIndex();
    if (type != NonStandardLevels && type != ReversedLevels)
        return;
    const QList<QDoubleSpinBox *> levels = gasLevelBoxes();
    for (int i = 0; i < levels.size(); ++i) {
        const QDoubleSpinBox *box = levels.at(i);
        const QString variable = gasLevelVariable(type, i);
        if (box->textFromValue(box->value()) == box->textFromValue(adVolts(m_ccp->getVarValue(variable))))
            continue;
        m_ccp->writeVarValue(variable, box->value() * 4095.0 / 5.0);
    }
}

void MainGUI::on_m_ParagasPressDiffMod_activated(int index)
{
    m_ccp->writeVarValue(QStringLiteral("Map_Correction_Ritio_C"), index);
    showPressureDiffMode(index);
}

// The ECU's multi-injection starts from the factory ratio, shown once it is loaded.
void MainGUI::on_m_ParainjFuelMuliEnC_clicked(bool checked)
{
    setMultiInjectionManual(!checked);
    if (checked
        && askYesNo(this, false, tr("提示"), tr("使用该功能请勿断开发动机燃油泵！")) == QMessageBox::Yes) {
        m_ccp->writeVarValue(QStringLiteral("Fuel_Muli_Plus_Con_Flag_C"), 1);
        reportParamSetLoads({m_ccp->loadFactoryParamSet(QStringLiteral("Inj_Muli_Ritio_C"))});
        m_loadParamTimer->start();
        return;
    }
    setQuietly(ui->m_ParainjFuelMuliEnC, [](QCheckBox *box) { box->setChecked(false); });
    setMultiInjectionManual(true);
    m_ccp->writeVarValue(QStringLiteral("Fuel_Muli_Plus_Con_Flag_C"), 0);
}

void MainGUI::on_m_ParainjFuelMuliModfyEnC_clicked()
{
    if (ui->m_ParainjFuelMuliModfyEnC->isChecked()) {
        m_ccp->writeVarValue(QStringLiteral("Inj_Muli_Plus_Con_En"), 1);
        return;
    }
    m_ccp->writeVarValue(QStringLiteral("Inj_Muli_Plus_Con_En"), 0);
    reportParamSetLoads({m_ccp->loadFactoryParamSet(QStringLiteral("Inj_Muli_Ritio_C"))});
    m_loadParamTimer->start();
}

void MainGUI::on_m_Petrol_Gas_Fix_En_Box_clicked(bool checked)
{
    m_ccp->writeVarValue(QStringLiteral("Petrol_Gas_Fix_En_New"), checked ? 1 : 0);
    showResidualPulseTab();
}
