#ifndef RUNSTATEMACHINE_H
#define RUNSTATEMACHINE_H

#include <QObject>

class CcpCommandQueue;
class DaqList;
class DataProcess;
class EcuVariables;
class QTimer;

enum SoftRunState {
    PortSearch = 0,
    DatalineHandshake = 1,
    EcuConnect = 2,
    DaqConfig = 3,
    DataInit = 4,
    Online = 5,
    LinkLost = 6,
    PortOpenFailed = 7,
    EcuNotAnswering = 8,
};

enum BootloadRunState : uchar {
    NoRestore = 0,
    RestoreAllPending = 1,
    RestoreAll = 2,
    RestoreRunTimesPending = 3,
    RestoreRunTimes = 4,
};

// The connection sequence from the port search to Online, its watchdog, the link
// check after the queue gave up, the port re-search after the watchdog, the DAQ
// check while Online, and the parameter-restore state a download leaves behind.
class RunStateMachine : public QObject
{
    Q_OBJECT
public:
    // The set-up is given up after this many ticks in states 1 to 4 with no reply
    // within the last CrmSilenceMs.
    static constexpr int WatchdogTicks = 15;
    static constexpr int CrmSilenceMs = 500;
    // CONNECTs the link check sends before it announces EcuNotAnswering.
    static constexpr int LinkCheckAttempts = 10;

    RunStateMachine(DataProcess *link, CcpCommandQueue *queue, DaqList *daq, EcuVariables *variables,
                    QObject *parent = nullptr);

    void startSet();
    void checkDevConn();
    void serchDevTimerTo();
    void againConnectDev();
    void m_checkDAQTimerTo();
    void m_processDefaultTimerTo();
    // The queue's give-up: the link is closed and the link check takes over, silently.
    void giveUp();
    // An acknowledged DISCONNECT: LinkLost, and nothing reconnects by itself.
    void disconnectAcknowledged();
    // Stops the queue, the sequence and the link check while a download runs.
    void pauseForDownload();

    int softRunState() const { return m_softRunState; }
    void setSoftRunState(int state);
    quint8 bootloadRunState() const { return m_bootloadRunState; }
    void setBootloadRunState(quint8 state) { m_bootloadRunState = state; }

    QTimer *runStateTimer() const { return startSetTimer; }
    QTimer *linkCheckTimer() const { return checkDevConnTimer; }
    QTimer *portResearchTimer() const { return serchDevTimer; }
    QTimer *daqCheckTimer() const { return m_checkDAQTimer; }

signals:
    void softRunStateChanged();
    void bootloadRunStateChanged();

private:
    DataProcess *m_link;
    CcpCommandQueue *m_queue;
    DaqList *m_daq;
    EcuVariables *m_variables;
    QTimer *startSetTimer;
    int m_softRunState = PortSearch;
    QTimer *checkDevConnTimer;
    QTimer *serchDevTimer;
    QTimer *m_checkDAQTimer;
    QTimer *m_processDefaultTimer;
    int m_watchdogTicks = 0;     // startSet ticks in states 1 to 4 without progress
    int m_linkCheckAttempts = 0; // CONNECTs sent by the link check since the ECU last answered
    quint32 m_repliesAtLinkCheck = 0; // the queue's replies heard at the link check's last turn
    quint8 m_bootloadRunState = NoRestore;
};

#endif // RUNSTATEMACHINE_H
