// Main window: the auto-calibration page: start and stop, options, progress, faults and the gain shown.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "mapwidget.h"
#include "runstatemachine.h"

#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

const QString StartFlag = QStringLiteral("Auto_Cal_Start_C");
const QString Progress = QStringLiteral("Auto_Cal_Progress");
const QString Fault = QStringLiteral("Auto_Cal_Fault");
const QString SpeedType = QStringLiteral("Auto_Cal_Speed_Type_C");
const QString ChangeType = QStringLiteral("Auto_Cal_Change_Type_C");
const QString Gain = QStringLiteral("Auto_Cal_Gain");

constexpr int Finished = 200;
constexpr int GainShownAbove = 190;
constexpr int GainMin = 50;
constexpr int GainMax = 150;
// The map the calibration learns.
constexpr int GasMapType = 0;

// Fault codes 1 to 5; code 1 depends on the kind of run.
const char *const CalibrationFaultTexts[] = {
    QT_TRANSLATE_NOOP("MainGUI", "请确定发动机转速是否在处于怠速！"),
    QT_TRANSLATE_NOOP("MainGUI", "请确定发动机负荷（歧管压力）是否合理！"),
    QT_TRANSLATE_NOOP("MainGUI", "燃气压力低于最小压力！"),
    QT_TRANSLATE_NOOP("MainGUI", "燃气系统故障！"),
    QT_TRANSLATE_NOOP("MainGUI", "水温低于60度!"),
};
const char *const SpeedRunFaultText = QT_TRANSLATE_NOOP("MainGUI", "请确定发动机转速是否在2500~3000RPM范围内！");
constexpr int CalibrationFaultCount = int(sizeof CalibrationFaultTexts / sizeof CalibrationFaultTexts[0]);

// Requested on every value tick only to keep the mirror current.
const char *const ValueTickRequests[] = {
    "Inj_Oil_Time_New1", "Fuel_Time_On_Fuel", "Inj_Gas_Total_Gain1_C",
    "Auto_Cal_Change_Type_C", "Auto_Cal_Speed_Type_C", "Inj_Gas_Total_Gain1_C",
};

} // namespace

void MainGUI::on_m_autoStartStop_clicked()
{
    if (ui->m_autoStartStop->text() != tr("开始")) {
        resetAutoCalibration(AutoCalibrationReset::AllTimers);
        return;
    }
    const QString question = m_ccp->getVarValue(SpeedType) != 0
        ? tr("请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！")
        : tr("请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！");
    if (QMessageBox::information(this, tr("提示"), question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    ui->m_autoStartStop->setText(tr("停止"));
    m_ccp->writeVarValue(StartFlag, 1);
    m_autoCalRunSeen = false;
    // Over a link that is up the start follows the stop onto the wire, so the
    // ECU has had the stop by the time it takes the start.
    if (m_ccp->getSoftRunState() == Online)
        m_autoCalStopOwed = false;
    m_autoupdateProgressTimer->start();
    m_autoupdateProcTimer->start();
    m_autoupdateVarTimer->start();
}

// A run at steady speed always has every injector working together.
void MainGUI::on_m_autoCalSpeedTypeC_clicked()
{
    const bool bySpeed = ui->m_autoCalSpeedTypeC->isChecked();
    m_ccp->writeVarValue(SpeedType, bySpeed ? 1 : 0);
    m_ccp->writeVarValue(ChangeType, bySpeed ? 1 : 0);
    ui->m_autoCalChangeTypeC->setChecked(bySpeed);
    ui->m_autoCalChangeTypeC->setEnabled(!bySpeed);
}

void MainGUI::on_m_autoCalChangeTypeC_clicked()
{
    m_ccp->writeVarValue(ChangeType, ui->m_autoCalChangeTypeC->isChecked() ? 1 : 0);
}

void MainGUI::resetAutoCalibration(AutoCalibrationReset reset)
{
    ui->m_autoStartStop->setText(tr("开始"));
    sendAutoCalibrationStop();
    m_autoCalStopOwed = true;
    m_autoupdateProgressTimer->stop();
    m_autoupdateProcTimer->stop();
    if (reset == AutoCalibrationReset::AllTimers)
        m_autoupdateVarTimer->stop();
    ui->m_autoProgress->setValue(0);
}

void MainGUI::sendAutoCalibrationStop()
{
    m_ccp->writeVarValue(StartFlag, 0);
    m_ccp->writeVarValue(Progress, 0);
    // The ECU clears its fault with the start flag; without a fresh answer the
    // mirror would still hold the old code for the next run's first fault tick.
    // A progress read still on its way from before the write would likewise put
    // the old 200 back, and an ECU that keeps its own progress answers it again.
    m_ccp->addPollingOneVar(Fault);
    m_ccp->addPollingOneVar(Progress);
    m_autoCalStopRead = m_ccp->lastQueuedCommand();
}

bool MainGUI::autoCalibrationStopAnswered() const
{
    return !m_autoCalStopRead || m_ccp->hasAnswered(*m_autoCalStopRead);
}

// The mirror holds what the ECU reported while the link came up: a start flag
// still set means the ECU went on with the run the fitter stopped.
void MainGUI::resendMissedAutoCalibrationStop()
{
    if (!m_autoCalStopOwed)
        return;
    if (m_ccp->getVarValue(StartFlag) == 0) {
        m_autoCalStopOwed = false;
        return;
    }
    sendAutoCalibrationStop();
    // What a run started meanwhile has seen came from the run the ECU went on with.
    m_autoCalRunSeen = false;
}

void MainGUI::showAutoCalibrationOptions()
{
    const QSignalBlocker speedBlocker(ui->m_autoCalSpeedTypeC);
    const QSignalBlocker changeBlocker(ui->m_autoCalChangeTypeC);
    ui->m_autoCalChangeTypeC->setChecked(m_ccp->getVarValue(ChangeType) != 0);
    // A run at steady speed always has every injector working together.
    const bool bySpeed = m_ccp->getVarValue(SpeedType) != 0;
    ui->m_autoCalSpeedTypeC->setChecked(bySpeed);
    ui->m_autoCalChangeTypeC->setEnabled(!bySpeed);
    if (bySpeed)
        ui->m_autoCalChangeTypeC->setChecked(true);
}

void MainGUI::m_autoupdateProgressTimerTo()
{
    m_ccp->addPollingOneVar(Progress);
    // The stop wrote 0 into the mirror itself: that is no progress the ECU reported.
    if (!autoCalibrationStopAnswered())
        return;
    const int progress = m_ccp->getVarValue(Progress);
    // An ECU may go on reporting its last run's finish until it takes up this
    // start, and without the link the mirror holds no answer of the ECU's: a
    // finish counts once the ECU has been seen short of it since the start.
    if (progress < Finished && m_ccp->getSoftRunState() == Online)
        m_autoCalRunSeen = true;
    if (progress == Finished && !m_autoCalRunSeen)
        return;
    ui->m_autoProgress->setValue(progress);
    if (progress != Finished)
        return;
    // Stopped before the box, so one finish shows one box.
    m_autoupdateProgressTimer->stop();
    mapWidget *gasMap = m_maps[GasMapType];
    gasMap->updateMapValue(2);
    const auto answer = QMessageBox::information(
        this, tr("提示"), tr("怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer == QMessageBox::Ok) {
        gasMap->updateMapValue(2);
        resetAutoCalibration(AutoCalibrationReset::KeepValueTimer);
    }
    rebaseOnMeasuredPressure();
}

// The spin box is set quietly: the one re-base follows here.
void MainGUI::rebaseOnMeasuredPressure()
{
    const int measured = m_ccp->getVarValue(QStringLiteral("Gas_Pressure_Diff"));
    {
        const QSignalBlocker blocker(ui->m_PressureWork_Spin);
        ui->m_PressureWork_Spin->setValue(measured / 100.0);
    }
    rebasePressureCurve();
}

QString MainGUI::autoCalibrationFaultText(int fault) const
{
    if (fault < 1 || fault > CalibrationFaultCount)
        return QString();
    if (fault == 1 && m_ccp->getVarValue(SpeedType) != 0)
        return tr(SpeedRunFaultText);
    return tr(CalibrationFaultTexts[fault - 1]);
}

void MainGUI::m_autoupdateProcTimerTo()
{
    m_ccp->addPollingOneVar(Fault);
    // The code the last stop asked for may still be on its way on a busy link; until it
    // is answered, the mirror holds the code of the run before, which the ECU has cleared.
    if (!autoCalibrationStopAnswered())
        return;
    const QString text = autoCalibrationFaultText(m_ccp->getVarValue(Fault));
    if (text.isEmpty())
        return;
    // Stopped before the box: a code still standing on the next ticks opens no more.
    m_autoupdateProcTimer->stop();
    QMessageBox::warning(this, tr("警告"), text, QMessageBox::Ok, QMessageBox::Ok);
    resetAutoCalibration(AutoCalibrationReset::AllTimers);
}

void MainGUI::m_autoupdateVarTimerTo()
{
    for (const char *name : ValueTickRequests)
        m_ccp->addPollingOneVar(QString::fromLatin1(name));
    showAutoCalibrationOptions();
    m_ccp->addPollingOneVar(Gain);
    const int gain = m_ccp->getVarValue(Gain);
    // The progress timer keeps it current while a run is under way.
    if (m_ccp->getVarValue(Progress) <= GainShownAbove)
        return;
    // A small gain means the mixture was too rich: the slider's "too big" end.
    const QSignalBlocker blocker(ui->m_autoDialvalue);
    ui->m_autoDialvalue->setValue(GainMin + GainMax - std::clamp(gain, GainMin, GainMax));
    // The map is asked for in five-byte reads, not cell by cell: 144 reads every
    // tick would outrun the line and hold up every other request. The editor
    // shows the answers to the previous tick's reads.
    m_ccp->addPollingOneVar(m_maps[GasMapType]->m_mapName);
    m_maps[GasMapType]->updateMapValue(1);
}

void MainGUI::m_runupdateProgressTimerTo()
{
    const QString running = QStringLiteral("Auto_Cal_Runing_Progress");
    m_ccp->addPollingOneVar(running);
    if (m_ccp->getVarValue(running) == Finished)
        m_runupdateProgressTimer->stop();
}
