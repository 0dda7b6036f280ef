// Main window: the scope's recording files and the parameter-set save, load and factory restore.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "ownerplacement.h"
#include "processdisplay.h"
#include "scoperecordfile.h"
#include "windowlog.h"

#include <QFileDialog>
#include <QMessageBox>

#include <qcustomplot.h>

namespace {
// In seconds on the scope's time axis.
constexpr double LoadedSampleSpacing = 0.5;

// Where the fitter's sets and recordings go: their load and save dialogs start
// there, never in the folder some other file dialog used last.
QString userDataFolder(CCPAgreement *ccp)
{
    return ccp->getAppPath() + QStringLiteral("/userdata/");
}

// A name typed without an extension gets the filter's: the load dialog's filter shows only such files.
QString saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                     const QString &suffix)
{
    // exec() blocks until the dialog closes, so a local dialog is enough here; the load dialogs
    // are members because they are only shown and report back later.
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // Cancelling gives an empty name, which both save handlers take as nothing to do.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
} // namespace

// Builds the two load dialogs once for reuse; the window owns them. It needs m_ccp for the folder
// and has to run before a load button is clicked, as those handlers use the dialogs directly.
void MainGUI::createFileDialogs()
{
    const QString userData = userDataFolder(m_ccp);
    m_scoDialog = new QFileDialog(this, Qt::Dialog);
    m_scoDialog->setObjectName(QStringLiteral("m_scoDialog"));
    m_scoDialog->setNameFilter(tr("sco files (*.sco)"));
    m_scoDialog->setDirectory(userData);
    // The connected slot loads the chosen file. Saving does not pass through this dialog but
    // through saveFileName().
    connect(m_scoDialog, &QFileDialog::fileSelected, this, &MainGUI::m_scopeSaveSelected);

    m_setDialog = new QFileDialog(this, Qt::Dialog);
    m_setDialog->setObjectName(QStringLiteral("m_setDialog"));
    m_setDialog->setNameFilter(tr("set files (*.set)"));
    m_setDialog->setDirectory(userData);
    connect(m_setDialog, &QFileDialog::fileSelected, this, &MainGUI::m_paraSaveSelected);
}

void MainGUI::on_scop_Save_clicked()
{
    const QString name = saveFileName(this, tr("保存"), userDataFolder(m_ccp), tr("sco files (*.sco)"), QStringLiteral("sco"));
    if (!name.isEmpty())
        saveScopeFile(name);
}

void MainGUI::on_scope_load_clicked()
{
    m_scoDialog->setAcceptMode(QFileDialog::AcceptOpen);
    // show() returns at once, so the rest of the window keeps running; the choice arrives through
    // fileSelected.
    m_scoDialog->show();
}

void MainGUI::m_scopeSaveSelected()
{
    const QStringList files = m_scoDialog->selectedFiles();
    if (!files.isEmpty())
        loadScopeFile(files.first());
}

void MainGUI::saveScopeFile(QString fileName)
{
    // One line is collected for each listed channel, plot by plot in RecordOrder. A channel
    // without history still gets its line, with no samples.
    QVector<ScopeRecordLine> lines;
    for (int plot : ScopeChannelTable::RecordOrder) {
        for (const QString &name : qAsConst(scopeList(plot)))
            lines.append({name, m_scopeHistory.value(name)});
    }
    const QString error = ScopeRecordFile::write(fileName, lines);
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("警告"), tr("示波器记录没有保存：%1\n%2").arg(ScopeRecordFile::localPath(fileName), error));
}

void MainGUI::loadScopeFile(QString fileName)
{
    qCDebug(lcWindow) << "loadScopeFile" << fileName;
    // Read first: a name mistyped must not cost the recording that is on screen.
    const ScopeRecording recording = ScopeRecordFile::read(fileName);
    if (!recording.ok()) {
        QMessageBox::warning(this, tr("警告"),
                             tr("示波器记录没有加载：%1\n%2").arg(ScopeRecordFile::localPath(fileName), recording.error));
        return;
    }
    // Empties the listed channels even when the file has no line for them, so their old samples do
    // not mix with the loaded recording.
    for (int plot : ScopeChannelTable::RecordOrder) {
        for (const QString &name : qAsConst(scopeList(plot)))
            m_scopeHistory[name].clear();
    }
    // Declared outside the loop because the last line's end time is still needed for the axis
    // range below.
    double x = 0.0;
    for (const ScopeRecordLine &line : recording.lines) {
        x = 0.0;
        // A name that is not a scope channel still gets its samples into the history; the check
        // below only keeps it from being drawn.
        m_scopeHistory[line.name] += line.samples;
        const int channel = m_scopeChannels.indexOf(line.name);
        if (channel < 0 || !ScopeChannelTable::Channels[channel].drawnOnLoad)
            continue;
        // The file keeps no times: its samples stand half a second apart from 0.
        QVector<double> keys;
        QVector<double> values;
        // The history keeps the samples as the file has them; the scale applies only to the
        // plotted points.
        const double scale = m_scopeScale.value(line.name);
        for (double sample : line.samples) {
            keys.append(x);
            values.append(sample * scale);
            x += LoadedSampleSpacing;
        }
        addScopePoints(channel, keys, values);
    }
    // Only an unended last line leaves the view at its end. If 40 samples were drawn from it, x is
    // 20 and the axes run from 15 to 25; otherwise x is 0 and they run from -5 to 5.
    if (!recording.unendedLastLine)
        x = 0.0;
    for (QCustomPlot *scope : m_scopePlots) {
        scope->xAxis->setRange(x, 10.0, Qt::AlignCenter);
        scope->replot();
    }
}

void MainGUI::on_l_SaveParameter_btn_clicked()
{
    const QString name = saveFileName(this, tr("保存"), userDataFolder(m_ccp), tr("set files (*.set)"), QStringLiteral("set"));
    if (name.isEmpty())
        return;
    QString error;
    if (!m_ccp->saveParamSet(name, &error))
        QMessageBox::warning(this, tr("警告"), tr("参数设定没有保存：%1\n%2").arg(name, error));
}

void MainGUI::on_l_LoadParameter_btn_clicked()
{
    m_setDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_setDialog->show();
}

void MainGUI::m_paraSaveSelected()
{
    const QStringList files = m_setDialog->selectedFiles();
    if (files.isEmpty())
        return;
    // A single load is wrapped in a list so that it takes the same reporting path as the factory
    // sets.
    reportParamSetLoads({m_ccp->loadParamSet(files.first())}, tr("载入设定中"));
}

void MainGUI::on_l_FactoryParameter_btn_clicked()
{
    QMessageBox question(QMessageBox::Warning, tr("提示"), tr("确定恢复出厂设定吗？"),
                         QMessageBox::Yes | QMessageBox::No);
    // Has to come before exec(), which does not return until the question is answered.
    OwnerPlacement::keepOver(&question, this);
    if (question.exec() != QMessageBox::Yes)
        return;
    reportParamSetLoads(m_ccp->loadFactoryParamSet(m_fuelType), tr("载入出厂设定中"));
}

// Reports in three steps: a warning for each failed load, then the loading window and page
// refresh, then a notice for each set with skipped lines. With one failed set and one loaded with
// 2 lines skipped, all three happen and the result is true, since one loaded set is enough.
bool MainGUI::reportParamSetLoads(const QVector<ParamSetLoad> &loads, const QString &loadingTitle)
{
    bool loaded = false;
    for (const ParamSetLoad &load : loads) {
        loaded |= load.loaded();
        if (!load.loaded())
            QMessageBox::warning(this, tr("警告"), tr("参数设定没有载入：%1\n%2").arg(load.file, load.error));
    }
    // The window follows the load from the moment it was queued; a notice
    // before it would hold it back.
    if (loaded && !loadingTitle.isEmpty()) {
        // Callers that pass no title, such as those reloading only the injection ratio, get
        // neither this window nor the refresh.
        openParamSetLoadingWindow(loadingTitle);
        refreshAllPages();
    }
    for (const ParamSetLoad &load : loads) {
        if (load.loaded() && load.skipped > 0) {
            QMessageBox::information(this, tr("提示"),
                                     tr("参数设定已载入，但有 %1 行格式不对，没有载入：%2").arg(load.skipped).arg(load.file));
        }
    }
    return loaded;
}

void MainGUI::warnParamSetLoadCut()
{
    QMessageBox::warning(this, tr("警告"), tr("连接中断，参数设定没有完全载入。请在连接恢复后重新载入参数设定。"));
    // Looked up after the warning has been dismissed: events run while it is open, so a window may
    // be closed in the meantime and a list made earlier could point to one already gone.
    const auto windows = findChildren<processDisplay *>();
    for (processDisplay *window : windows) {
        // Windows that the interruption did not stop stay open.
        if (window->stoppedByCut())
            window->close();
    }
}
