#ifndef RUNSTATETESTUTIL_H
#define RUNSTATETESTUTIL_H

#include "ccpagreement.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "portlister.h"
#include "testports.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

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

// Online and DAQ started (the tick after Online sends START_STOP).
inline bool reachOnline(CCPAgreement &ccp, const EcuSimulator &sim, int timeoutMs = 30000)
{
    return waitUntil([&] { return ccp.getSoftRunState() == Online && sim.daqRunning(); }, timeoutMs);
}

#endif // RUNSTATETESTUTIL_H
