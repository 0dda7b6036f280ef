// Main window: the OBD page.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "quietly.h"
#include "windowlog.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace {
// Keeps the OBD page in step with the ECU: a timer slot rebuilds the fault table, a refresh loads
// the settings, and the box handlers show or hide the fields that belong to a choice. The refresh
// and the mode box share applyAutoClearLayout, so a mode looks the same whether it was read or
// picked. Clearing the faults starts with one written request, followed by a counted run of timer
// ticks.
constexpr int ObdPositions = 12;
constexpr int ObdFaultType = 1;
// At the 25 ms interval of m_obdclearActionTimer, 60 ticks take about 1.5 seconds.
constexpr int ObdClearTicks = 60;
// Automatic-clearing modes that offer extra settings.
constexpr int AutoClearFaults = 1;
constexpr int ForcedLiveClearing = 3;
} // namespace

void MainGUI::m_OBDUpdateTimerTo()
{
    m_ccp->addPollingOneVar(QStringLiteral("obdDiagnosis"));
    QTableWidget *table = ui->m_OilDiagnosis_Tab;
    table->clearContents();
    int row = 0;
    // A position without a fault uses up no row: faults at positions 3 and 7 land in rows 0 and 1.
    // The row test ends the loop once the table is full.
    for (int position = 0; position < ObdPositions && row < table->rowCount(); ++position) {
        QString code;
        QString description;
        if (!lookUpFault(ObdFaultType, position, &code, &description))
            continue;
        setFaultCell(table, row, 0, code, true);
        setFaultCell(table, row, 1, description, false);
        ++row;
    }
}

void MainGUI::refreshObdSettings()
{
    // The diagnosis page's check boxes and the oxygen-signal source.
    setBoundWidgets(ParameterBinding::ObdStage);

    // A refresh never chooses "K-Line".
    const int bus = m_ccp->getVarValue(QStringLiteral("en_ReqEOBD_C"));
    // Any other value leaves the box's selection as it was.
    if (bus >= 0 && bus <= 2)
        selectQuietly(ui->m_OBDFailDiagnosisEN_Com, bus);

    const bool readsPetrolFaults = m_ccp->getVarValue(QStringLiteral("en_ReqPetrolDTC")) != 0;
    selectQuietly(ui->m_OBDFaultGetEN_Com, readsPetrolFaults ? 1 : 0);
    // The same rule as in the box's own change handler, so the two must be changed together.
    ui->groupBox_4->setVisible(readsPetrolFaults);

    const int mode = m_ccp->getVarValue(QStringLiteral("OBD_Fault_Auto_Clear_En"));
    applyAutoClearLayout(mode);
    selectQuietly(ui->m_OBDAutoClearEn_Box, mode);
}

// Modes 1 and 3 share one group box, which is why the text of label_70 changes with the mode. Mode
// 1 shows the two extra fault codes, but only with extended firmware; mode 3 shows the clearing
// speed. The other modes hide the box.
void MainGUI::applyAutoClearLayout(int mode)
{
    const QList<QWidget *> codeWidgets = {ui->DTC_AutoCleared_Code_1, ui->label_63, ui->DCTBtn_1,
                                          ui->DTC_AutoCleared_Code_2, ui->label_72, ui->DCTBtn_2};
    const QList<QWidget *> speedWidgets = {ui->m_OBD_Clear_Speed, ui->m_OBD_Clear_Speed_A, ui->m_OBD_Clear_Speed_I};
    if (mode == AutoClearFaults) {
        ui->m_OthSetGroupBox_4->show();
        if (hasLoggedExtendedFirmware()) {
            ui->label_70->setText(tr("额外清除故障码设定"));
            setShown(codeWidgets, true);
            setShown(speedWidgets, false);
        } else {
            ui->m_OthSetGroupBox_4->hide();
            setShown(speedWidgets, false);
        }
    } else if (mode == ForcedLiveClearing) {
        ui->m_OthSetGroupBox_4->show();
        ui->label_70->setText(tr("清除速度"));
        setShown(speedWidgets, true);
        setShown(codeWidgets, false);
    } else {
        ui->m_OthSetGroupBox_4->hide();
        setShown(codeWidgets, false);
    }
}

// The index is written by the box's own binding.
void MainGUI::on_m_OBDAutoClearEn_Box_currentIndexChanged(int index)
{
    applyAutoClearLayout(index);
}

void MainGUI::on_m_OBDFaultGetEN_Com_currentIndexChanged(int index)
{
    ui->groupBox_4->setVisible(index != 0);
}

// The activated signal comes from a user's choice only, so selecting an item from code does not
// reach this slot.
void MainGUI::on_m_OBDAutoAdaptiveEn_Box_activated(int index)
{
    setShown({ui->r_OBDAdaptive, ui->r_OBDAdaptive_txt, ui->label_51, ui->m_ParaOBD_Adaptive_Min_C,
              ui->m_ParaOBD_Adaptive_Max_C, ui->label_79, ui->label_81},
             index > 0);
}

void MainGUI::on_m_OilDiaClear_Btn_clicked()
{
    // The request goes out before the timer starts; the ticks then follow it up with the same
    // variable.
    m_ccp->writeVarValue(QStringLiteral("en_ClearEOBD_C"), 1);
    m_obdclearActionTimer->start();
    openClearingWindow();
    qCDebug(lcWindow) << "obdcleartimercnt888";
}

void MainGUI::obdclearActionTimerTo()
{
    // The counter is a member passed by address, so the count carries over from tick to tick.
    stepClearing(&m_obdClearTimerCnt, ObdClearTicks, m_obdclearActionTimer, QStringLiteral("en_ClearEOBD_C"),
                 "obdcleartimercnt");
}
