#ifndef BENCHUTIL_H
#define BENCHUTIL_H

#include "ccpagreement.h"
#include "ecusimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// What the benchmarks share: the wire's pace and the bytes the host sent.
namespace Bench {

constexpr double WireBytesPerSecond = 923076.0 / 10.0;

inline qint64 bytesFromHost(const EcuSimulator &sim)
{
    qint64 total = 0;
    const auto frames = sim.hostFrames();
    for (const HostFrameRecord &frame : frames)
        total += frame.bytes.size();
    return total;
}

inline double wireMs(qint64 bytes)
{
    return 1000.0 * double(bytes) / WireBytesPerSecond;
}

// Runs the event loop until the condition holds; false on time-out.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(timeoutMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

inline bool reachOnline(CCPAgreement &ccp, int timeoutMs)
{
    return runUntil([&] { return ccp.getSoftRunState() == Online && ccp.cmdQueue().isEmpty(); }, timeoutMs);
}

} // namespace Bench

#endif // BENCHUTIL_H
