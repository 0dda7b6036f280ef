// Main window: the parameter pages read back from the memory mirror.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "quietly.h"
#include "extendedfirmware.h"
#include "tabbarform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// Copies values from the memory mirror into the parameter pages, partly through the
// ParameterBinding table and partly through methods for values that need translating or that
// change the layout. refreshParameterPages runs the whole sequence and ends with
// refreshAdvancedParameters, which this timer slot can also run alone. The timer is a repeating
// one, so the slot stops it first and each start gives a single delayed refresh. Widgets from the
// table are set with their signals blocked, so that showing a value is not taken for an edit.
void MainGUI::m_loadParamTimerTo()
{
    m_loadParamTimer->stop();
    refreshAdvancedParameters();
}

// The widget's class decides how the value is shown. A name that finds no widget, or a class
// without a branch here, changes nothing.
void MainGUI::setBoundWidget(const ParameterBinding &binding)
{
    QWidget *widget = findChild<QWidget *>(QLatin1String(binding.widget));
    // Check boxes and text use this raw value, the other widgets the converted one. Text takes it
    // as unsigned, so -1 in base 16 appears as ffffffff.
    const int raw = m_ccp->getVarValue(QLatin1String(binding.variable));
    const double shown = binding.shownValue(raw);
    // Holds until the method returns. Without it, setting the value would call the change slots as
    // if the user had made the edit.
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
    // The engine type goes first, because for a dual-injection engine it writes Cylinder_Type_C,
    // the variable that the next call reads.
    refreshEngineType();
    refreshCylinderCount();
    applyInjectorButtonRule();

    m_fuelType = m_ccp->getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
    selectQuietly(ui->m_ParafuleTypeC, m_fuelType);

    selectQuietly(ui->m_PararailTpyeC, railTypeCode(m_ccp->getVarValue(QStringLiteral("Rail_Tpye_C"))));

    refreshSpeedSource();

    const QList<QToolButton *> banks = {ui->m_Bank1Sel1, ui->m_Bank1Sel2, ui->m_Bank1Sel3, ui->m_Bank1Sel4,
                                        ui->m_Bank1Sel5, ui->m_Bank1Sel6, ui->m_Bank1Sel7, ui->m_Bank1Sel8};
    // n counts from 1 to form names such as Cylinder1_Bank_Sel, while the list counts from 0. Any
    // value other than 1 is shown as bank 1.
    for (int n = 1; n <= banks.size(); ++n) {
        const bool bank2 = m_ccp->getVarValue(QStringLiteral("Cylinder%1_Bank_Sel").arg(n)) == 1;
        banks.at(n - 1)->setIcon(
            QIcon(bank2 ? QStringLiteral(":/images/bank2.png") : QStringLiteral(":/images/bank1.png")));
    }

    refreshCrankAndInjection();
    setBoundWidgets(ParameterBinding::FirstStage);
    refreshSensorType();

    showPressureDiffMode(m_ccp->getVarValue(QStringLiteral("Map_Correction_Ritio_C")));

    refreshGasLevelSensor();
    refreshAutoCalibrationOptions();
    refreshInjectorIcons();
    refreshAdvancedParameters();
}

void MainGUI::refreshEngineType()
{
    m_engineType = m_ccp->getVarValue(QStringLiteral("Engine_Type_C"));
    selectQuietly(ui->m_ParaengineTypeC, m_engineType);
    // This engine type fixes the count at 4, in the window and in the ECU's variable alike, so a
    // refresh can write as well as read.
    if (m_engineType == DualInjectionEngine) {
        m_cylinderCount = 4;
        m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C"), 4);
    }
    showEngineLayout();
}

void MainGUI::refreshCylinderCount()
{
    const int cylinders = m_ccp->getVarValue(QStringLiteral("Cylinder_Type_C"));
    // Items 0 to 5 stand for 1 to 6 cylinders and item 6 for 8. With 7, 0 or any other value the
    // method returns early, keeping the previous count and layout.
    if (cylinders >= 1 && cylinders <= 6)
        selectQuietly(ui->m_ParacylinderTypeC, cylinders - 1);
    else if (cylinders == 8)
        selectQuietly(ui->m_ParacylinderTypeC, 6);
    else
        return;
    m_cylinderCount = cylinders;
    showCylinderLayout();
}

// Raw 6 is looked up as data 5, raw 8 as data 6 and raw 10 as data 8; findData then gives the
// item's position, which need not equal its data. Raw 7, or a value above 12, leaves the selection
// alone, though the layout is still set from it.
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
    showSpeedSourceLayout(raw);

    const int signal = m_ccp->getVarValue(QStringLiteral("Speed_Signal_Type_C"));
    // Read after the selection above, so it describes the item now shown. -1 stands for an item
    // without data.
    const int data = source->currentData().isValid() ? source->currentData().toInt() : -1;
    showSpeedSignal(isCrankSource(data), signal);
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
    // Code 34 shows 36 nominal and 34 physical teeth. A code that is not in the table leaves both
    // labels with their last texts.
    for (const ToothPattern &pattern : Patterns) {
        if (pattern.code == code) {
            ui->m_ParaquzhouTypeCnt->setText(QString::number(pattern.nominal));
            ui->m_ParaquzhouTypePhyCnt->setText(QString::number(pattern.physical));
        }
    }
}

// Asks for both versions to be polled, then judges by the values held at this moment, so the
// answer can differ from one call to the next.
bool MainGUI::hasExtendedFirmware()
{
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
    // Integer division drops the last two digits: 312 gives generation 3.
    const int generation = m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100;
    const int software = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    return ExtendedFirmware::holds(generation, software);
}

void MainGUI::refreshCrankAndInjection()
{
    ui->m_ECUstate->setText(QString::number(m_ccp->getVarValue(QStringLiteral("ErrorFlag"))));
    showCylinderSequence();
    showToothPattern();

    showCrankDelayFields(hasExtendedFirmware());

    const int crankOutput = m_ccp->getVarValue(QStringLiteral("Eng_Crank_Out_Type_C"));
    // 0 and 1 are their own item numbers, while 5 is item 2. Other values leave the box as it was.
    if (crankOutput == 0 || crankOutput == 1)
        selectQuietly(ui->m_ParacrankshaftOutputSig, crankOutput);
    else if (crankOutput == 5)
        selectQuietly(ui->m_ParacrankshaftOutputSig, 2);

    const int injectType = m_ccp->getVarValue(QStringLiteral("Fuel_Inject_Type"));
    selectInjectionTiming(injectType);
    // The jet angle belongs to injection type 5 only; field and label are switched together.
    ui->jetAngle->setVisible(injectType == 5);
    ui->jetAngleLab->setVisible(injectType == 5);
}

void MainGUI::refreshSensorType()
{
    const int type = m_ccp->getVarValue(QStringLiteral("O2_Senser_Type_C"));
    selectQuietly(ui->m_ParaoSenserTypeC, type);
    showSensorLayout(type);
}

void MainGUI::refreshGasLevelSensor()
{
    selectQuietly(ui->m_ParagasPresMeterTpyeC, m_ccp->getVarValue(QStringLiteral("GasPresMeterTpye_C")));
    showGasLevelSensor();
}

void MainGUI::refreshAutoCalibrationOptions()
{
    showAutoCalibrationOptions();
    // The slider's position is not read from the ECU: each refresh puts it back to 100.
    setQuietly(ui->m_autoDialvalue, [](QSlider *slider) { slider->setValue(100); });
}

void MainGUI::refreshInjectorIcons()
{
    // Only an exact 1 counts as enabled; any other value gives icon state 0.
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
    // Follows the check box rather than the mirror, so it uses the state the box has once the
    // bindings above are applied.
    setMultiInjectionManual(!multiByEcu);

    // The ECU's numbers 10 and 11 are the crank signal sources.
    const int source = m_ccp->getVarValue(QStringLiteral("Inj_Speed_Num_C"));
    // The firmware test is passed as a function, not as a result, which leaves it to
    // showCrankSource whether to ask.
    showCrankSource(source == 10 || source == 11, &MainGUI::hasExtendedFirmware);
}
