/*
 * Brings the link up step by step and rebuilds it when it fails. startSet advances the set-up from
 * port search to Online, a state at a time; when its watchdog runs out, serchDevTimer searches for
 * the data line and againConnectDev starts over. When the queue gives up, checkDevConn sends
 * CONNECTs by hand until the ECU answers, then re-enters at EcuConnect. These paths share
 * m_softRunState and the timers, so which timers run decides which path acts.
 */
#include "runstatemachine.h"

#include "ccpcommandqueue.h"
#include "daqlist.h"
#include "dataprocess.h"
#include "ecuvariables.h"
#include "linklog.h"
#include "monotonictimer.h"

#include <QTimer>

namespace {
QTimer *newTimer(QObject *owner, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(interval);
    return timer;
}
} // namespace

RunStateMachine::RunStateMachine(DataProcess *link, CcpCommandQueue *queue, DaqList *daq, EcuVariables *variables,
                                 QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_queue(queue)
    , m_daq(daq)
    , m_variables(variables)
    , startSetTimer(newTimer(this, 200))
    , checkDevConnTimer(newTimer(this, 100))
    , serchDevTimer(newTimer(this, 500))
    , m_checkDAQTimer(newTimer(this, 5000))
    , m_processDefaultTimer(newTimer(this, 500))
{
    connect(startSetTimer, &QTimer::timeout, this, &RunStateMachine::startSet);
    connect(checkDevConnTimer, &QTimer::timeout, this, &RunStateMachine::checkDevConn);
    connect(serchDevTimer, &QTimer::timeout, this, &RunStateMachine::serchDevTimerTo);
    connect(m_checkDAQTimer, &QTimer::timeout, this, &RunStateMachine::m_checkDAQTimerTo);
    connect(m_processDefaultTimer, &QTimer::timeout, this, &RunStateMachine::m_processDefaultTimerTo);
    connect(m_queue, &CcpCommandQueue::gaveUp, this, &RunStateMachine::giveUp);
    startSetTimer->start();
}

void RunStateMachine::startSet()
{
    qCDebug(lcLink) << "RESTART";
    // A set-up that makes no progress and gets no replies is given up.
    if (m_watchdogTicks > WatchdogTicks && !m_queue->repliedWithin(CrmSilenceMs)) {
        // The 200 ms tick ends here; serchDevTimerTo restarts it through againConnectDev once the
        // data line answers.
        startSetTimer->stop();
        m_watchdogTicks = 0;
        m_softRunState = LinkLost;
        emit softRunStateChanged();
        serchDevTimer->start();
        return;
    }

    // A new state is acted on at the next tick, 200 ms later. Each step forward from the handshake
    // on zeroes the watchdog, so it times single steps and not the whole set-up.
    switch (m_softRunState) {
    case PortSearch:
        m_link->rescanPorts();
        m_softRunState = DatalineHandshake;
        emit softRunStateChanged();
        if (!m_queue->commandTimer()->isActive())
            m_queue->commandTimer()->start();
        break;
    case DatalineHandshake:
        ++m_watchdogTicks;
        if (m_link->isHandshaked() == 1) {
            m_softRunState = EcuConnect;
            m_watchdogTicks = 0;
            emit softRunStateChanged();
        }
        break;
    case EcuConnect:
        ++m_watchdogTicks;
        if (m_queue->isConnected()) {
            // A pending full restore goes straight to Online, leaving out the wait for the queue
            // and the upload of the variables.
            m_softRunState = m_bootloadRunState == RestoreAllPending ? Online : DaqConfig;
            emit softRunStateChanged();
            m_daq->setupDaq();
            m_watchdogTicks = 0;
        }
        m_queue->sendConnectCmd();
        break;
    case DaqConfig:
        ++m_watchdogTicks;
        // An empty queue is the sign that the step before has had its commands dealt with; until
        // then the tick only counts.
        if (m_queue->isEmpty()) {
            m_softRunState = DataInit;
            qCDebug(lcLink) << " m_softRunState = DataInit";
            emit softRunStateChanged();
            m_variables->uploadAllExcept(m_daq->daqVarList());
            m_watchdogTicks = 0;
        }
        break;
    case DataInit:
        ++m_watchdogTicks;
        if (m_queue->isEmpty()) {
            m_softRunState = Online;
            emit softRunStateChanged();
            m_watchdogTicks = 0;
        }
        break;
    case Online:
        // Set-up is over: stopping the tick makes this branch run once per connection.
        startSetTimer->stop();
        if (m_bootloadRunState == RestoreAllPending || m_bootloadRunState == RestoreRunTimesPending)
            m_processDefaultTimer->start();
        m_daq->start();
        m_checkDAQTimer->start();
        break;
    default:
        break;
    }
}

void RunStateMachine::giveUp()
{
    checkDevConnTimer->start();
    // Each link check counts its own CONNECTs, from the ECU's last answer on.
    m_linkCheckAttempts = 0;
    m_repliesAtLinkCheck = m_queue->repliesHeard();
    m_link->closePort();
    m_queue->commandTimer()->stop();
    m_queue->clear();
    qCDebug(lcLink) << Q_FUNC_INFO << "void CCPAgreement::againConnectDev()";
    m_queue->setConnected(false);
    m_link->clearHandshake();
    // startSet has no case for LinkLost, so the tick started below idles until a reply lets
    // checkDevConn set EcuConnect.
    m_softRunState = LinkLost;
    startSetTimer->start();
}

void RunStateMachine::checkDevConn()
{
    qCDebug(lcLink) << "ccc";
    if (m_queue->isConnected()) {
        checkDevConnTimer->stop();
        // The line answers: a re-search the watchdog left running would tear this connection down.
        serchDevTimer->stop();
        m_softRunState = EcuConnect;
        startSetTimer->start();
        // Cleared before the command timer starts, so nothing left from the check goes out on the
        // new connection.
        m_queue->clear();
        m_queue->commandTimer()->start();
        return;
    }
    // A port that will not open is tried again 100 ms later, as the timer keeps running; such
    // ticks do not count as attempts.
    if (!m_link->openPort(QString())) {
        m_softRunState = PortOpenFailed;
        emit softRunStateChanged();
        return;
    }
    // An answer refused as another frame's is the ECU answering all the same: the CONNECT
    // is taken once that frame's answers can no longer come.
    if (m_queue->repliesHeard() != m_repliesAtLinkCheck) {
        m_repliesAtLinkCheck = m_queue->repliesHeard();
        m_linkCheckAttempts = 0;
    }
    // The queue is stopped here, so this CONNECT is sent by hand and replaced on the next tick.
    m_queue->sendConnectNow();
    // The test is for more than the limit: with a limit of 10, the 11th unanswered CONNECT reports
    // it. The count then restarts while the checks go on.
    if (++m_linkCheckAttempts > LinkCheckAttempts) {
        qCDebug(lcLink) << "ECU IS DISCONNECTED";
        m_softRunState = EcuNotAnswering;
        emit softRunStateChanged();
        m_linkCheckAttempts = 0;
    }
}

void RunStateMachine::serchDevTimerTo()
{
    m_link->devSearch();
    if (m_link->isHandshaked() == 1) {
        // This clears the handshake just found, so the set-up has to get it again from PortSearch
        // on.
        againConnectDev();
        serchDevTimer->stop();
    }
}

void RunStateMachine::againConnectDev()
{
    checkDevConnTimer->stop();
    m_link->closePort();
    m_queue->commandTimer()->stop();
    m_queue->clear();
    m_queue->setConnected(false);
    m_link->clearHandshake();
    m_softRunState = PortSearch;
    startSetTimer->start();
}

void RunStateMachine::disconnectAcknowledged()
{
    // With the set-up, the search and the link check all stopped, none of them reconnects by
    // itself.
    startSetTimer->stop();
    m_softRunState = LinkLost;
    emit softRunStateChanged();
    serchDevTimer->stop();
    checkDevConnTimer->stop();
}

void RunStateMachine::pauseForDownload()
{
    m_queue->commandTimer()->stop();
    startSetTimer->stop();
    checkDevConnTimer->stop();
}

void RunStateMachine::setSoftRunState(int state)
{
    m_softRunState = state;
    emit softRunStateChanged();
}

void RunStateMachine::m_checkDAQTimerTo()
{
    // Only a running connection restarts DAQ; during set-up the restart could
    // fall between the commands that configure the list.
    if (m_softRunState != Online)
        return;
    m_daq->restartIfSilent();
}

void RunStateMachine::m_processDefaultTimerTo()
{
    // If the connection is not Online at this tick, the timer tries again 500 ms later; the
    // request stays pending.
    if (m_softRunState != Online)
        return;
    m_processDefaultTimer->stop();
    if (m_bootloadRunState == RestoreAllPending)
        m_bootloadRunState = RestoreAll;
    else if (m_bootloadRunState == RestoreRunTimesPending)
        m_bootloadRunState = RestoreRunTimes;
    emit bootloadRunStateChanged();
}
