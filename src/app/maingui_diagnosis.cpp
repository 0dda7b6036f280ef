// Main window: the gas-system fault page, the fault lookup and the clear commands both fault pages share.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "clearprocesss.h"
#include "extendedfirmware.h"
#include "faultlistrow.h"
#include "ownerplacement.h"
#include "windowlog.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QVariantMap>

namespace {
// Gas-fault positions the ECU keeps per set.
constexpr int GasFaultPositions = 45;
// The list stops after this many faults, though the table shows fewer rows.
constexpr int ListedFaults = 20;
constexpr int GasClearTicks = 20;
constexpr int StoredFaultType = 0;
constexpr int CurrentFaultType = 2;
} // namespace

void MainGUI::setupFaultTables()
{
    const QStringList headers = FaultListRow::headers();
    ui->m_GasDiagnosis_Tab->setHorizontalHeaderLabels(headers);
    ui->m_OilDiagnosis_Tab->setHorizontalHeaderLabels(headers.mid(0, 2));
    // The snapshot cells are filled but not shown.
    for (int column = FaultListRow::FirstSnapshotColumn; column < ui->m_GasDiagnosis_Tab->columnCount(); ++column)
        ui->m_GasDiagnosis_Tab->hideColumn(column);
    // The code column as narrow as its codes and header allow, the description
    // the rest of the table, so the texts stay in view on a small screen; a
    // text that still does not fit wraps, and its row grows to hold it. The
    // form's minimum section size would hold every column at 400 pixels.
    for (QTableWidget *table : {ui->m_GasDiagnosis_Tab, ui->m_OilDiagnosis_Tab}) {
        QHeaderView *header = table->horizontalHeader();
        header->setMinimumSectionSize(-1);
        header->setSectionResizeMode(FaultListRow::CodeColumn, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(FaultListRow::DescriptionColumn, QHeaderView::Stretch);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    QFont font = ui->m_GasDiagnosis_Tab->horizontalHeader()->font();
    font.setPointSize(10);
    ui->m_GasDiagnosis_Tab->horizontalHeader()->setFont(font);
    ui->m_OilDiagnosis_Tab->horizontalHeader()->setFont(font);
}

void MainGUI::updateMainTabIndex5TimerTo()
{
    refreshGasFaultList();
}

// The stored faults first, then the current ones. The reads take what the ECU
// answered to the requests of earlier refreshes.
void MainGUI::refreshGasFaultList()
{
    QTableWidget *table = ui->m_GasDiagnosis_Tab;
    table->clearContents();
    const int generation = m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100;
    const bool keepsStored = ExtendedFirmware::holds(generation, m_ccp->getVarValue(QStringLiteral("SoftwareVer")));
    int row = 0;
    for (const FaultListRow::FaultSet set : {FaultListRow::Stored, FaultListRow::Current}) {
        if (row >= ListedFaults)
            break;
        const bool stored = set == FaultListRow::Stored;
        m_ccp->addPollingOneVar(stored ? QStringLiteral("Gas_Fault_Code_All_Old") : QStringLiteral("Gas_Fault_Code_All"));
        bool arraysRequested = false;
        for (int position = 0; position < GasFaultPositions && row < ListedFaults; ++position) {
            QString code;
            QString description;
            if (!lookUpFault(stored ? StoredFaultType : CurrentFaultType, position, &code, &description)
                || (stored && !keepsStored))
                continue;
            // Each array once a refresh, however many faults it serves.
            if (!arraysRequested) {
                for (const QString &array : FaultListRow::arrays(set))
                    m_ccp->addPollingOneVar(array);
                arraysRequested = true;
            }
            // Faults beyond the table's rows count towards the list's end but take no row.
            if (row < table->rowCount()) {
                const QStringList cells = FaultListRow::read(*m_ccp, set, position, code, description).cells();
                for (int column = 0; column < cells.size(); ++column)
                    setFaultCell(table, row, column, cells.at(column), true);
            }
            ++row;
        }
    }
}

bool MainGUI::lookUpFault(int type, int position, QString *code, QString *description)
{
    m_jsonReader.parse(m_ccp->getDiagnosisCode(type, position));
    const QVariantMap result = m_jsonReader.result().toMap();
    if (!result.value(QStringLiteral("ok")).toBool())
        return false;
    *code = result.value(QStringLiteral("errorCode")).toString();
    // The text resources end each text with its line end.
    QString text = result.value(QStringLiteral("errorString")).toString();
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    *description = text;
    return !code->isEmpty();
}

void MainGUI::setFaultCell(QTableWidget *table, int row, int column, const QString &text, bool centred)
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(QApplication::font());
    if (centred)
        item->setTextAlignment(Qt::AlignHCenter);
    table->setItem(row, column, item);
}

void MainGUI::on_m_gasDiaClear_Btn_clicked()
{
    const QString flag = QStringLiteral("en_ClearGasFault_C");
    m_ccp->writeVarValue(flag, 1);
    m_clearActionTimer->start();
    openClearingWindow();
    m_ccp->writeVarValue(flag, 1);
}

void MainGUI::clearActionTimerTo()
{
    stepClearing(&m_clearTimerCnt, GasClearTicks, m_clearActionTimer, QStringLiteral("en_ClearGasFault_C"),
                 "cleartimercnt");
}

void MainGUI::openClearingWindow()
{
    auto *window = new ClearProcesss(this);
    // A window of its own that ends with this one at the latest.
    window->setParent(this, Qt::Window);
    OwnerPlacement::keepOver(window, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("处理进度"));
    window->show();
    m_clearProcess = window;
}

void MainGUI::stepClearing(int *ticks, int lastTick, QTimer *timer, const QString &flag, const char *debugLine)
{
    if (++*ticks < lastTick)
        return;
    m_ccp->writeVarValue(flag, 0);
    timer->stop();
    qCDebug(lcWindow) << debugLine << *ticks;
    *ticks = 0;
}
