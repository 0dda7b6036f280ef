#ifndef RUNSTATETESTUTIL_H
#define RUNSTATETESTUTIL_H

#include "ccpagreement.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "portlister.h"
#include "testports.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>

#include <iterator>
#include <memory>

// Records every announced run state, as the main window would read it, with its time.
class StateRecorder : public QObject
{
public:
    explicit StateRecorder(CCPAgreement *ccp)
    {
        m_clock.start();
        connect(ccp, &CCPAgreement::softRunStateChanged, this, [this, ccp] {
            states.append(ccp->getSoftRunState());
            times.append(m_clock.elapsed());
        });
    }
    qint64 elapsed() const { return m_clock.elapsed(); }
    int count(int state) const { return states.count(state); }

    QList<int> states;
    QList<qint64> times;

private:
    QElapsedTimer m_clock;
};

// The CCP command messages the simulator received with the given code, in order.
inline QList<QByteArray> crosSent(const EcuSimulator &sim, quint8 code)
{
    QList<QByteArray> cros;
    const auto frames = sim.canFrames();
    for (const CanRecord &frame : frames) {
        if (frame.id == EcuContract::CroCanId && !frame.data.isEmpty() && quint8(frame.data.at(0)) == code)
            cros.append(frame.data);
    }
    return cros;
}

inline QString runStateName(int state)
{
    static const char *const names[] = {"PortSearch", "DatalineHandshake", "EcuConnect", "DaqConfig", "DataInit",
                                        "Online",     "LinkLost",          "PortOpenFailed", "EcuNotAnswering"};
    return state >= 0 && state < int(std::size(names)) ? QString::fromLatin1(names[state])
                                                       : QStringLiteral("state %1").arg(state);
}

// Where a wait for a run state ended up: the state the engine was in when the wait began,
// every change announced during it with its time, and how long the last state has held.
inline QString runStatesDuring(int first, const StateRecorder &recorder)
{
    QStringList passed {QStringLiteral("%1 at 0 ms").arg(runStateName(first))};
    int last = first;
    qint64 since = 0;
    for (int i = 0; i < recorder.states.size(); ++i) {
        // A state announced again (a failed reopening every tick, say) is no change.
        if (recorder.states.at(i) == last)
            continue;
        last = recorder.states.at(i);
        since = recorder.times.at(i);
        passed << QStringLiteral("%1 at %2 ms").arg(runStateName(last)).arg(since);
    }
    return QStringLiteral("last in %1 for %2 ms; passed %3")
        .arg(runStateName(last))
        .arg(recorder.elapsed() - since)
        .arg(passed.join(QStringLiteral(", ")));
}

// Online and DAQ started (the tick after Online sends START_STOP). When they do not come,
// a warning tells how far the link got.
inline bool reachOnline(CCPAgreement &ccp, const EcuSimulator &sim, int timeoutMs = 30000)
{
    const int first = ccp.getSoftRunState();
    StateRecorder recorder(&ccp);
    if (waitUntil([&] { return ccp.getSoftRunState() == Online && sim.daqRunning(); }, timeoutMs))
        return true;
    qWarning().noquote() << QStringLiteral("Online with DAQ running not reached within %1 ms (DAQ %2): %3")
                                .arg(timeoutMs)
                                .arg(sim.daqRunning() ? QStringLiteral("running") : QStringLiteral("stopped"))
                                .arg(runStatesDuring(first, recorder));
    return false;
}

// The simulator with its live values stopped, then an engine that finds it, Online
// with its queue idle.
inline bool startOnline(EcuSimulator &sim, std::unique_ptr<CCPAgreement> &ccp)
{
    if (!sim.start())
        return false;
    sim.setLiveValuesRunning(false);
    TestPorts::listOnly(sim.portName());
    ccp = std::make_unique<CCPAgreement>();
    return reachOnline(*ccp, sim) && waitUntil([&] { return ccp->cmdQueue().isEmpty(); }, 10000);
}

#endif // RUNSTATETESTUTIL_H
