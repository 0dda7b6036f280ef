// Main window: the parameter pages read back from the memory mirror.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "tabbarform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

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

// The speed source items with these data values are the crank signal.
constexpr int CrankSourceData1 = 8;
constexpr int CrankSourceData2 = 9;

const char *const DirectAndPortInjectorTexts[] = {"1D", "1P", "2D", "2P", "3D", "3P", "4D", "4P"};

// Sets a widget from the mirror without reaching its edit slot.
template<typename Widget, typename Setter>
void setQuietly(Widget *widget, Setter set)
{
    const QSignalBlocker blocker(widget);
    set(widget);
}

void selectQuietly(QComboBox *box, int index)
{
    setQuietly(box, [index](QComboBox *b) { b->setCurrentIndex(index); });
}

void setShown(const QList<QWidget *> &widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// The gas level sensor's thresholds are raw AD counts of a 5 V input.
double adVolts(int raw)
{
    return raw * 5.0 / 4095.0;
}
} // namespace

void MainGUI::m_loadParamTimerTo()
{
    m_loadParamTimer->stop();
    refreshAdvancedParameters();
}

void MainGUI::setBoundWidget(const ParameterBinding &binding)
{
    QWidget *widget = findChild<QWidget *>(QLatin1String(binding.widget));
    const int raw = m_ccp->getVarValue(QLatin1String(binding.variable));
    const double shown = binding.shownValue(raw);
    const QSignalBlocker blocker(widget);
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        box->setChecked(raw != 0);
    else if (auto *box = qobject_cast<QComboBox *>(widget))
        box->setCurrentIndex(int(shown));
    else if (auto *slider = qobject_cast<QSlider *>(widget))
        slider->setValue(int(shown));
    else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget))
        box->setValue(shown);
    else if (auto *box = qobject_cast<QSpinBox *>(widget))
        box->setValue(int(shown)); // whole units, truncated toward zero
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(QString::number(uint(raw), binding.textBase));
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(QString::number(uint(raw), binding.textBase));
}

void MainGUI::setBoundWidgets(ParameterBinding::Refresh stage)
{
    for (const ParameterBinding &binding : ParameterBinding::all()) {
        if (binding.refresh == stage)
            setBoundWidget(binding);
    }
}

void MainGUI::refreshParameterPages()
{
    refreshEngineType();
    refreshCylinderCount();
    applyInjectorButtonRule();

    m_fuelType = m_ccp->getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
    selectQuietly(ui->m_ParafuleTypeC, m_fuelType);

    // Items 0 to 2 are the three resistances in falling order, the injector models follow.
    const int railType = m_ccp->getVarValue(QStringLiteral("Rail_Tpye_C"));
    selectQuietly(ui->m_PararailTpyeC, railType >= 0 && railType <= 2 ? 2 - railType : railType);

    refreshSpeedSource();

    const QList<QToolButton *> banks = {ui->m_Bank1Sel1, ui->m_Bank1Sel2, ui->m_Bank1Sel3, ui->m_Bank1Sel4,
                                        ui->m_Bank1Sel5, ui->m_Bank1Sel6, ui->m_Bank1Sel7, ui->m_Bank1Sel8};
    for (int n = 1; n <= banks.size(); ++n) {
        const bool bank2 = m_ccp->getVarValue(QStringLiteral("Cylinder%1_Bank_Sel").arg(n)) == 1;
        banks.at(n - 1)->setIcon(
            QIcon(bank2 ? QStringLiteral(":/images/bank2.png") : QStringLiteral(":/images/bank1.png")));
    }

    refreshCrankAndInjection();
    setBoundWidgets(ParameterBinding::FirstStage);
    refreshSensorType();

    const int diffMode = m_ccp->getVarValue(QStringLiteral("Map_Correction_Ritio_C"));
    ui->m_GasInfo_W_2->setVisible(diffMode == 6);
    ui->m_GasInfo_W_4->setVisible(diffMode == 7);

    refreshGasLevelSensor();
    refreshAutoCalibrationOptions();
    refreshInjectorIcons();
    refreshAdvancedParameters();
}

void MainGUI::refreshEngineType()
{
    m_engineType = m_ccp->getVarValue(QStringLiteral("Engine_Type_C"));
    selectQuietly(ui->m_ParaengineTypeC, m_engineType);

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
    const bool dualInjection = m_engineType == 4;
    for (int i = 0; i < petrolButtons.size(); ++i) {
        const QString number = dualInjection ? QLatin1String(DirectAndPortInjectorTexts[i]) : QString::number(i + 1);
        petrolButtons.at(i)->setText(QLatin1Char('P') + number);
        gasButtons.at(i)->setText(QLatin1Char('G') + number);
    }
    if (dualInjection) {
        m_mapTabBar->setTabVisible(ResidualPulseTab, true);
        m_mapTabBar->setTabText(GasOilRatioTab, tr("缸内修正"));
        ui->m_ParafuelInjectType->setEnabled(false);
        m_cylinderCount = 4;
        m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C"), 4);
    } else {
        m_mapTabBar->setTabText(GasOilRatioTab, tr("油气比例"));
        ui->m_ParafuelInjectType->setEnabled(true);
    }
    m_mapTabBar->setTabVisible(OutsideCorrectionTab, dualInjection);

    if (m_engineType < 2) {
        setQuietly(ui->m_Petrol_Gas_Fix_En_Box, [this](QCheckBox *box) {
            box->setChecked(m_ccp->getVarValue(QStringLiteral("Petrol_Gas_Fix_En_New")) != 0);
        });
        m_mapTabBar->setTabVisible(ResidualPulseTab, ui->m_Petrol_Gas_Fix_En_Box->isChecked());
    } else {
        m_mapTabBar->setTabVisible(ResidualPulseTab, true);
    }
}

void MainGUI::refreshCylinderCount()
{
    const int cylinders = m_ccp->getVarValue(QStringLiteral("Cylinder_Type_C"));
    if (cylinders >= 1 && cylinders <= 6)
        selectQuietly(ui->m_ParacylinderTypeC, cylinders - 1);
    else if (cylinders == 8)
        selectQuietly(ui->m_ParacylinderTypeC, 6);
    else
        return;
    m_cylinderCount = cylinders;
    const bool twoBanks = cylinders >= 6;
    if (twoBanks)
        setShown({ui->r_ShortTrim_Btn_2, ui->r_LongTrim_Btn_2, ui->r_ShortTrim_txt_2, ui->r_LongTrim_txt_2}, true);
    // The second bank's map has no memory of its own in the older variable table.
    m_mapTabBar->setTabVisible(LoadCorrectionB2Tab, twoBanks && mapHasOwnAddress(mapTypeOnPage(LoadCorrectionB2Tab)));
}

void MainGUI::refreshSpeedSource()
{
    QComboBox *source = ui->m_ParainjSpeedNumC;
    const int raw = m_ccp->getVarValue(QStringLiteral("Inj_Speed_Num_C"));
    // The ECU's numbering skips 7; the items carry the numbering of the edit.
    if (raw >= 1 && raw <= 6)
        selectQuietly(source, source->findData(raw - 1));
    else if (raw >= 8 && raw <= 12)
        selectQuietly(source, source->findData(raw - 2));
    else if (raw == 0)
        selectQuietly(source, 0);
    const bool crankWheel = raw > 9;
    m_mapTabBar->setTabVisible(IgnitionAdvanceTab, crankWheel);
    if (crankWheel)
        ui->m_ParaspeedSignalTypeC->show();
    ui->label_54->show();
    ui->m_ParaspeedSignalTypeC1->setVisible(!crankWheel);
    ui->label_10->setVisible(!crankWheel);

    const int signal = m_ccp->getVarValue(QStringLiteral("Speed_Signal_Type_C"));
    const int data = source->currentData().isValid() ? source->currentData().toInt() : -1;
    if (data == CrankSourceData1 || data == CrankSourceData2) {
        if (signal < 2 || signal > 5)
            return;
        // 2 and 5 have no ignition advance output.
        const bool advanceOutput = signal == 3 || signal == 4;
        ui->m_ParacrankshaftOutputSig->setVisible(advanceOutput);
        ui->label_44->setVisible(advanceOutput);
        selectQuietly(ui->m_ParaspeedSignalTypeC, signal - 2);
    } else {
        selectQuietly(ui->m_ParaspeedSignalTypeC1, signal);
    }
}

void MainGUI::showCylinderSequence()
{
    const int sequence = m_ccp->getVarValue(QStringLiteral("Cyl_Sequence"));
    ui->m_Cyl_Sequence->setText(sequence == 0 ? QObject::tr("--") : QString::number(sequence));
}

void MainGUI::showToothPattern()
{
    struct ToothPattern
    {
        int code;
        int nominal;
        int physical;
    };
    // Code 16 is the 36-tooth wheel with 32 teeth.
    static const ToothPattern Patterns[] = {{58, 60, 58}, {57, 60, 57}, {34, 36, 34},
                                            {35, 36, 35}, {30, 36, 30}, {16, 36, 32}};
    const int code = m_ccp->getVarValue(QStringLiteral("Eng_Pyh_Tooth_Num"));
    if (code == 0) {
        ui->m_ParaquzhouTypeCnt->setText(QObject::tr("--"));
        ui->m_ParaquzhouTypePhyCnt->setText(QObject::tr("--"));
        return;
    }
    for (const ToothPattern &pattern : Patterns) {
        if (pattern.code == code) {
            ui->m_ParaquzhouTypeCnt->setText(QString::number(pattern.nominal));
            ui->m_ParaquzhouTypePhyCnt->setText(QString::number(pattern.physical));
        }
    }
}

bool MainGUI::hasCrankDelayFirmware()
{
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
    const int generation = m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100;
    const int software = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    return (generation == 6 && software > 386) || (generation == 3 && software >= 350) || generation == 1
        || generation == 2 || generation == 4;
}

void MainGUI::refreshCrankAndInjection()
{
    ui->m_ECUstate->setText(QString::number(m_ccp->getVarValue(QStringLiteral("ErrorFlag"))));
    showCylinderSequence();
    showToothPattern();

    const bool crankDelay = hasCrankDelayFirmware();
    setShown({ui->CrankTimeLab_5, ui->CrankRateP, ui->CrankTimeLab_6, ui->CrankRateM}, crankDelay);
    ui->CrankTimeLab->show();
    ui->CrankTime->show();

    const int crankOutput = m_ccp->getVarValue(QStringLiteral("Eng_Crank_Out_Type_C"));
    if (crankOutput == 0 || crankOutput == 1)
        selectQuietly(ui->m_ParacrankshaftOutputSig, crankOutput);
    else if (crankOutput == 5)
        selectQuietly(ui->m_ParacrankshaftOutputSig, 2);

    const int injectType = m_ccp->getVarValue(QStringLiteral("Fuel_Inject_Type"));
    if (injectType == 0)
        selectQuietly(ui->m_ParafuelInjectType, 0);
    else if (injectType <= 2)
        selectQuietly(ui->m_ParafuelInjectType, 1);
    else if (injectType <= 4)
        selectQuietly(ui->m_ParafuelInjectType, 2);
    ui->jetAngle->setVisible(injectType == 5);
    ui->jetAngleLab->setVisible(injectType == 5);
}

void MainGUI::refreshSensorType()
{
    const int type = m_ccp->getVarValue(QStringLiteral("O2_Senser_Type_C"));
    selectQuietly(ui->m_ParaoSenserTypeC, type);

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

void MainGUI::refreshGasLevelSensor()
{
    QComboBox *type = ui->m_ParagasPresMeterTpyeC;
    selectQuietly(type, m_ccp->getVarValue(QStringLiteral("GasPresMeterTpye_C")));
    const QList<QDoubleSpinBox *> levels = {ui->m_ParagasPresMeterLev1C, ui->m_ParagasPresMeterLev2C,
                                            ui->m_ParagasPresMeterLev3C, ui->m_ParagasPresMeterLev4C};
    // 2: a non-standard sensor; 3: the same, its levels in reverse order.
    const int index = type->currentIndex();
    if (index == 2 || index == 3) {
        for (int i = 0; i < levels.size(); ++i) {
            const int level = index == 2 ? i + 1 : levels.size() - i;
            const int raw = m_ccp->getVarValue(QStringLiteral("GasPresMeterLev%1_C").arg(level));
            setQuietly(levels.at(i), [raw](QDoubleSpinBox *box) { box->setValue(adVolts(raw)); });
        }
        ui->m_GasInfo_W->show();
    } else {
        ui->m_GasInfo_W->hide();
    }
    ui->m_ParaaDInputPresMeteru16->setText(
        QString::number(adVolts(m_ccp->getVarValue(QStringLiteral("ADInput_PresMeter_u16"))), 'f', 1));
}

void MainGUI::refreshAutoCalibrationOptions()
{
    showAutoCalibrationOptions();
    setQuietly(ui->m_autoDialvalue, [](QSlider *slider) { slider->setValue(100); });
}

void MainGUI::refreshInjectorIcons()
{
    for (int n = 1; n <= InjectorCount; ++n)
        setInjectorIcon(n, m_ccp->getVarValue(QStringLiteral("INJ%1_Enable").arg(n)) == 1 ? 1 : 0);
}

void MainGUI::refreshAdvancedParameters()
{
    m_ccp->addPollingOneVar(QStringLiteral("OBD_Speed_C"));
    setBoundWidgets(ParameterBinding::SecondStage);
    ui->m_O2emul_Value->setToolTip(QString::number(m_ccp->getVarValue(QStringLiteral("O2Siu_Diff_Num_C"))));

    // Multi-injection under the ECU's control leaves nothing to set by hand.
    const bool multiByEcu = ui->m_ParainjFuelMuliEnC->isChecked();
    const QList<QWidget *> multiInjection = {ui->m_ParainjFuelMuliModfyEnC, ui->m_ParainjFuelMuliWideC,
                                             ui->m_ParainjMuliRitioCMa, ui->m_ParainjMuliRitioC,
                                             ui->m_ParainjMuliRitioCMi};
    for (QWidget *widget : multiInjection)
        widget->setEnabled(!multiByEcu);

    const int source = m_ccp->getVarValue(QStringLiteral("Inj_Speed_Num_C"));
    const QList<QWidget *> liveAdvance = {ui->r_TimingAdvancer_txt, ui->r_TimingAdvancer, ui->label_50};
    if (source == 10 || source == 11) {
        ui->m_ParaspeedSignalTypeC1->setEnabled(false);
        ui->groupBox_2->show();
        if (hasCrankDelayFirmware())
            setShown(liveAdvance, true);
    } else {
        ui->m_ParaspeedSignalTypeC1->setEnabled(true);
        ui->groupBox_2->hide();
        setShown(liveAdvance, false);
    }
}
