// Main window: what the window does as the link's run state changes, and the reload of all pages.
#include "maingui.h"
#include "ui_maingui.h"

#include "appfolder.h"
#include "ccpagreement.h"
#include "ownerplacement.h"
#include "processdisplay.h"
#include "runtimetext.h"
#include "windowlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

enum ConnectIcon { IconDisconnected = 0, IconConnecting = 1, IconConnected = 2 };

const char *const ConnectIconPictures[] = {
    ":/images/Devdisconnected.png",
    ":/images/connecting.png",
    ":/images/Devconnect.png",
};

enum ConnectPhase : quint8 { PhaseNone = 0, PhaseHandshake = 1, PhaseEcuConnect = 2 };

// The firmware download leaves the parameters to restore in its work file.
const char RestoreFile[] = "language/lang.qml";

} // namespace

void MainGUI::updateECUstate()
{
    // The signal carries no state and is not sent for every change: read it now.
    const qint8 state = qint8(m_ccp->getSoftRunState());
    qCDebug(lcWindow) << "updateECUstate" << state;
    switch (state) {
    case DatalineHandshake:
        m_connectPhase = PhaseHandshake;
        setConnectBlinking(true);
        break;
    case EcuConnect:
        m_connectPhase = PhaseEcuConnect;
        setConnectBlinking(true);
        break;
    case DaqConfig:
        setConnectBlinking(true);
        break;
    case DataInit:
        openLoadingWindow(QCoreApplication::translate("QObject", "数据加载中"));
        setConnectBlinking(true);
        break;
    case Online:
        refreshAllPages();
        m_pagesLoaded = true;
        resendMissedAutoCalibrationStop();
        setConnectBlinking(false);
        showConnectIcon(IconConnected);
        break;
    case LinkLost:
        if (m_connectPhase == PhaseHandshake) {
            // No data line answered.
            setConnectBlinking(false);
            resetLivePanel();
            showConnectIcon(IconDisconnected);
        } else if (m_connectPhase == PhaseEcuConnect) {
            // The data line answered, the ECU did not.
            setConnectBlinking(true);
        }
        // No restore runs: this window follows no work and closes on its first tick. The
        // window of work still queued (an upload the loss cut off) stays the one loading
        // window, which a load chosen meanwhile joins.
        newLoadingWindow(QCoreApplication::translate("QObject", "载入出厂设定中"))->followNoWork();
        // Until an ECU delivered its values the pages show what the mirror holds
        // (the factory set loaded at start).
        if (!m_pagesLoaded)
            refreshAllPages();
        break;
    case PortOpenFailed:
        setConnectBlinking(false);
        showConnectIcon(IconDisconnected);
        break;
    case EcuNotAnswering:
        setConnectBlinking(true);
        refreshAllPages();
        break;
    default:
        setConnectBlinking(false);
        showConnectIcon(IconDisconnected);
        break;
    }
}

void MainGUI::ConnectInfoTimerTo()
{
    m_connectBlink = !m_connectBlink;
    showConnectIcon(m_connectBlink ? IconConnecting : IconConnected);
}

void MainGUI::showConnectIcon(int icon)
{
    if (icon == m_connectIcon)
        return;
    if (m_connectIcons.isEmpty()) {
        for (const char *picture : ConnectIconPictures)
            m_connectIcons.append(QIcon(QString::fromLatin1(picture)));
    }
    ui->ConnectInfo_dispaly->setIcon(m_connectIcons.at(icon));
    m_connectIcon = icon;
}

void MainGUI::setConnectBlinking(bool on)
{
    if (on)
        m_ConnectInfoTimer->start();
    else
        m_ConnectInfoTimer->stop();
}

processDisplay *MainGUI::newLoadingWindow(const QString &title)
{
    auto *window = new processDisplay(this, m_ccp);
    // Still a window of its own, but it ends with this one: it reads the link, which does.
    window->setParent(this, Qt::Window);
    OwnerPlacement::keepOver(window, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->show();
    return window;
}

void MainGUI::openLoadingWindow(const QString &title)
{
    m_processDisplay = newLoadingWindow(title);
}

void MainGUI::openParamSetLoadingWindow(const QString &title)
{
    // A load queued while the latest window's batch still runs (another load, the upload
    // after a connection) goes behind it: that window follows both, and comes back if the
    // fitter closed it.
    if (m_processDisplay && m_processDisplay->followsRunningWork()) {
        m_processDisplay->joinLoad();
        m_processDisplay->setWindowTitle(title);
        m_processDisplay->show();
    } else {
        openLoadingWindow(title);
    }
    m_processDisplay->followParamSetLoad();
}

void MainGUI::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The queue's give-up settles the link without announcing it: one during the first
    // connection ends the splash with no reaction that reloaded the pages. While the link is
    // still coming up, its own states reload them.
    if (!m_pagesFilled && m_ccp->getSoftRunState() > Online)
        refreshAllPages();
}

void MainGUI::refreshAllPages()
{
    qCDebug(lcWindow) << "refreshAllPages";
    m_pagesFilled = true;
    // The version step refills the lists whose current items the parameter refresh chooses.
    showVersionInfo();
    refreshParameterPages();
    refreshCorrectionTables();
    refreshMaps();
    refreshObdSettings();
}

// Runs only after a download that asked for a restore; the update dialog asks for none.
void MainGUI::bootloadRunStateChangedFun()
{
    const QString file = AppFolder::filePath(QString::fromLatin1(RestoreFile));
    switch (m_ccp->getBootloadRunState()) {
    case RestoreAll:
        reportParamSetLoads({m_ccp->loadParamSet(file)}, tr("载入设定中"));
        break;
    case RestoreRunTimes:
        reportParamSetLoads({m_ccp->loadParamSet(file, QStringLiteral("Gas_Run_Time")),
                             m_ccp->loadParamSet(file, QStringLiteral("Fuel_Run_Time"))});
        showRunTimes();
        break;
    default:
        break;
    }
    m_ccp->bootloadChangeRunState();
    QFile::remove(file);
}

void MainGUI::showRunTimes()
{
    const bool online = m_ccp->getSoftRunState() == Online;
    const struct
    {
        const char *variable;
        QLabel *label;
    } runTimes[] = {
        {"Gas_Run_Time", ui->m_GasRunTime_Txt},
        {"Fuel_Run_Time", ui->m_OilRunTime_Txt},
    };
    for (const auto &runTime : runTimes) {
        // A 4-byte count of seconds: unsigned, whatever the int that carries it says.
        const quint32 seconds = online ? quint32(m_ccp->getVarValue(QString::fromLatin1(runTime.variable))) : 0;
        runTime.label->setText(RunTimeText::format(seconds));
    }
}
