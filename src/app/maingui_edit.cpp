// Main window: the parameter pages' edit slots and their value timers.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "ecucontract.h"
#include "runstatemachine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

// A row links a slider to its two step buttons by object name. setupParameterEdits() picks the row
// whose slider name equals a binding's widget name, then connectSlider() looks up all three
// widgets, so the names have to match the form exactly.
struct MainGUI::SliderSpec
{
    const char *slider;
    const char *stepUp;
    const char *stepDown;
    // Writes at every position the handle passes, not only on release, and
    // shows the position as its tool tip.
    bool followsHandle;
};

// The slider connections keep references to these rows, so the table has to live as long as the
// window; static storage ensures that.
const MainGUI::SliderSpec MainGUI::SliderSpecs[] = {
    {"m_ParainjMuliRitioC", "m_ParainjMuliRitioCMa", "m_ParainjMuliRitioCMi", false},
    {"m_Inj_Plus_Filter_C", "m_Inj_Plus_Filter_A", "m_Inj_Plus_Filter_I", false},
    {"m_O2emul_Value", "m_O2emul_ValuetoB", "m_O2emul_ValuetoS", true},
    {"m_OBD_Clear_Speed", "m_OBD_Clear_Speed_A", "m_OBD_Clear_Speed_I", false},
};

static const char *const RunTimeVariables[] = {"Gas_Run_Time", "Fuel_Run_Time", "Gas_Run_Time_Dy",
                                               "Fuel_Run_Time_Dy"};

// Connects each editable binding's widget to writeBoundValue(). The maxima are set before the
// connections, so a value clamped by a new maximum is not written from here.
void MainGUI::setupParameterEdits()
{
    // Beyond these the scaled value no longer fits the variable's bytes.
    ui->m_ParafuelChangeDelay->setMaximum(65);
    ui->m_Inj_Plus_Wide_Max_C->setMaximum(65.5);
    ui->m_Inj_Plus_Wide_Min_C->setMaximum(65.5);
    ui->m_ParafuelChangeCylC->setMaximum(255);

    // The write lambdas hold a reference to the binding, not a copy, so the list behind all() must
    // stay in place while the window exists.
    for (const ParameterBinding &binding : ParameterBinding::all()) {
        if (!binding.edits)
            continue;
        QWidget *widget = findChild<QWidget *>(QLatin1String(binding.widget));
        const auto write = [this, &binding] { writeBoundValue(binding); };
        if (auto *box = qobject_cast<QDoubleSpinBox *>(widget)) {
            // valueChanged also fires when code sets the value. Code that fills a page therefore
            // has to silence the box, or showing a value would write it back.
            connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, write);
        } else if (auto *box = qobject_cast<QSpinBox *>(widget)) {
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, write);
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            // activated comes only from the user, and also when the current item is picked again,
            // so choosing it once more repeats the write.
            connect(box, QOverload<int>::of(&QComboBox::activated), this, write);
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            // clicked is not emitted by setChecked(), so a refresh of the page does not write
            // through this connection.
            connect(box, &QCheckBox::clicked, this, write);
        } else {
            // Sliders need their step buttons too, so they are matched against the table; a widget
            // that has no row there gets no connection.
            for (const SliderSpec &spec : SliderSpecs) {
                if (qstrcmp(spec.slider, binding.widget) == 0)
                    connectSlider(spec, binding);
            }
        }
    }

    const QList<QToolButton *> banks = {ui->m_Bank1Sel1, ui->m_Bank1Sel2, ui->m_Bank1Sel3, ui->m_Bank1Sel4,
                                        ui->m_Bank1Sel5, ui->m_Bank1Sel6, ui->m_Bank1Sel7, ui->m_Bank1Sel8};
    // Cylinders count from 1 and the list from 0. The number is captured by value because n
    // changes with each pass.
    for (int n = 1; n <= banks.size(); ++n)
        connect(banks.at(n - 1), &QToolButton::clicked, this, [this, n] { toggleBank(n); });
}

// A handle drag writes when it ends (or at each position passed, for a slider
// that follows the handle); a step by keyboard, wheel or a click in the groove
// writes at once, and so does a step button, also at either end of the range.
void MainGUI::connectSlider(const SliderSpec &spec, const ParameterBinding &binding)
{
    auto *slider = findChild<QSlider *>(QLatin1String(spec.slider));
    // Shared by the slider's signals and the step buttons, so each path writes the same way and
    // updates the tool tip where the row asks for it.
    const auto write = [this, slider, &binding, &spec] {
        if (spec.followsHandle)
            slider->setToolTip(QString::number(slider->sliderPosition()));
        writeBoundValue(binding);
    };
    // While the handle is held down this stays silent, since the sliderMoved or sliderReleased
    // connection below does the writing; otherwise a drag would write twice.
    connect(slider, &QSlider::valueChanged, this, [slider, write] {
        if (!slider->isSliderDown())
            write();
    });
    if (spec.followsHandle)
        connect(slider, &QSlider::sliderMoved, this, write);
    else
        connect(slider, &QSlider::sliderReleased, this, write);

    const auto step = [slider, write](int by) {
        const int before = slider->value();
        slider->setValue(before + by);
        // setValue() clamps to the range. At a maximum of 10, a step up asks for 11, the value
        // stays 10 and no valueChanged comes, so the write is made here. When the value does move,
        // valueChanged has already written it.
        if (slider->value() == before)
            write();
    };
    connect(findChild<QToolButton *>(QLatin1String(spec.stepUp)), &QToolButton::clicked, this,
            [step] { step(1); });
    connect(findChild<QToolButton *>(QLatin1String(spec.stepDown)), &QToolButton::clicked, this,
            [step] { step(-1); });
}

// Reads what the widget shows, lets the binding convert it to the raw value and writes that. The
// widget is looked up by name on each call, so the connections need to carry only the binding.
void MainGUI::writeBoundValue(const ParameterBinding &binding)
{
    const QObject *widget = findChild<QWidget *>(QLatin1String(binding.widget));
    // A check box counts as 1 or 0 and a combo box as its index. Both kinds of spin box are read
    // through their common "value" property.
    double shown = 0;
    if (const auto *box = qobject_cast<const QCheckBox *>(widget))
        shown = box->isChecked() ? 1 : 0;
    else if (const auto *box = qobject_cast<const QComboBox *>(widget))
        shown = box->currentIndex();
    else if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        shown = slider->sliderPosition(); // the handle's, while it is dragged
    else
        shown = widget->property("value").toDouble();
    m_ccp->writeVarValue(QLatin1String(binding.variable), double(binding.rawValue(shown)));
}

void MainGUI::toggleBank(int cylinder)
{
    const QString variable = QStringLiteral("Cylinder%1_Bank_Sel").arg(cylinder);
    auto *button = findChild<QToolButton *>(QStringLiteral("m_Bank1Sel%1").arg(cylinder));
    // Zero means bank 1, and another value switches back to it. For cylinder 3 with
    // Cylinder3_Bank_Sel at 0, 1 is written and m_Bank1Sel3 gets the bank 2 icon. The icon follows
    // the value written, not a read-back.
    const bool toBank2 = m_ccp->getVarValue(variable) == 0;
    m_ccp->writeVarValue(variable, toBank2 ? 1 : 0);
    button->setIcon(QIcon(toBank2 ? QStringLiteral(":/images/bank2.png") : QStringLiteral(":/images/bank1.png")));
}

void MainGUI::on_CylinderRecacu_btn_clicked()
{
    m_ccp->writeVarValue(QStringLiteral("Cylinder_Type_C_old"), 0);
}

void MainGUI::on_ECUstate_btn_clicked()
{
    m_ccp->writeVarValue(QStringLiteral("Error_era"), EcuContract::RepairTriggerValue);
}

void MainGUI::on_ClearRuntime_Button_clicked()
{
    for (const char *variable : RunTimeVariables)
        m_ccp->writeVarValue(QLatin1String(variable), 0);
}

void MainGUI::showInputFormatError()
{
    QMessageBox::information(this, tr("提示"), tr("输入格式错误"));
}

void MainGUI::on_serialNumBtn_clicked()
{
    bool ok = false;
    // Empty text, a minus sign or a number above 4294967295 clears ok, and nothing is written.
    const quint32 serial = ui->serialNumEdit->text().trimmed().toUInt(&ok, 10);
    if (!ok) {
        showInputFormatError();
        return;
    }
    // The write takes a signed 32-bit number; its four bytes are the serial's.
    m_ccp->writeVarValue(QStringLiteral("ECU_serial_number"), double(qint32(serial)));
    // Offers the next serial for the following unit. The sum is made in 64 bits, so after
    // 4294967295 the field shows 4294967296 rather than 0, and the next click rejects that.
    ui->serialNumEdit->setText(QString::number(quint64(serial) + 1));
}

void MainGUI::writeAutoClearedCode(const QLineEdit *edit, const QString &variable)
{
    bool ok = false;
    // The text is read as hexadecimal: 0171 is written as 369. The width check below is needed
    // because toUInt() accepts values up to 32 bits.
    const uint code = edit->text().trimmed().toUInt(&ok, 16);
    // The variable holds two bytes.
    if (!ok || code > 0xFFFF) {
        showInputFormatError();
        return;
    }
    m_ccp->writeVarValue(variable, code);
}

void MainGUI::on_DCTBtn_1_clicked()
{
    writeAutoClearedCode(ui->DTC_AutoCleared_Code_1, QStringLiteral("DTC_Autocleared_Code0"));
}

void MainGUI::on_DCTBtn_2_clicked()
{
    writeAutoClearedCode(ui->DTC_AutoCleared_Code_2, QStringLiteral("DTC_Autocleared_Code1"));
}

// Each variable is requested just before the display that follows it. m_GasFuelTimeTimerTo() shows
// first and requests afterwards, so its display works with what was there before that tick's
// requests.
void MainGUI::m_EngPyhToothNumTimerTo()
{
    m_ccp->addPollingOneVar(QStringLiteral("Cyl_Sequence"));
    showCylinderSequence();
    m_ccp->addPollingOneVar(QStringLiteral("Eng_Pyh_Tooth_Num"));
    showToothPattern();
}

void MainGUI::m_GasFuelTimeTimerTo()
{
    showRunTimes();
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Run_Time"));
    m_ccp->addPollingOneVar(QStringLiteral("Fuel_Run_Time"));
}
