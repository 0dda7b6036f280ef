#ifndef BENCHUTIL_H
#define BENCHUTIL_H

#include "ccpagreement.h"
#include "ecusimulator.h"
#include "portlister.h"
#include "simwire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

// What the benchmarks share: options, the simulated data line, waits, the pacing floors
// and the table they print.
//
// The pacing floor of a task is the wire time of its frames plus every wait the tool
// itself imposes: the 200 ms run-state tick and port-search tick, the 1 ms queue tick
// (each command goes on the first tick after the previous reply), the five reset writes
// 50 ms apart and the boot CONNECT every 50 ms. A tool that wasted nothing would take that.
namespace Bench {

constexpr int StateTickMs = 200;
constexpr int QueueTickMs = 1;
constexpr int ResetWrites = 5;
constexpr int ResetWriteIntervalMs = 50;
constexpr int BootConnectIntervalMs = 50;
constexpr int CanFrameBytes = 19;
constexpr int StatusFrameBytes = 5;
constexpr int TimeoutMs = 300000;

// Qt reads its logging rules when the application is created: later is too late.
inline void quietLogging()
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
}

struct Options
{
    int runs = 3;
    QList<int> latenciesUs {0, 2000};
    bool throttled = true;
    // The arguments not taken here.
    QStringList rest;
};

//   [--runs N] [--latency MS[,MS...]] [--unthrottled]
inline Options parseOptions(const QStringList &arguments)
{
    Options options;
    QStringList args = arguments.mid(1);
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--runs") && !args.isEmpty()) {
            options.runs = qMax(1, args.takeFirst().toInt());
        } else if (arg == QLatin1String("--latency") && !args.isEmpty()) {
            options.latenciesUs.clear();
            for (const QString &ms : args.takeFirst().split(QLatin1Char(',')))
                options.latenciesUs.append(int(std::lround(ms.toDouble() * 1000.0)));
        } else if (arg == QLatin1String("--unthrottled")) {
            options.throttled = false;
        } else {
            options.rest.append(arg);
        }
    }
    return options;
}

// Starts the simulator and points the tool's port search at it.
inline bool startSimulator(EcuSimulator &sim, const Options &options, int latencyUs)
{
    if (!sim.start()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return false;
    }
    sim.setThrottled(options.throttled);
    sim.setUsbLatencyUs(latencyUs);
    const QString port = sim.portName();
    PortLister::setSource([port] { return QList<SerialPortEntry> {{port, "CP210x USB to UART Bridge"}}; });
    return true;
}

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
    return double(SimWire::wireTimeNs(int(bytes))) / 1e6;
}

// A command and its answer, each one frame of the given size, over the wire and the USB hop.
inline double roundTripMs(int frameBytes, int latencyUs)
{
    return wireMs(2 * frameBytes) + latencyUs / 1000.0;
}

// Each command goes on the first queue tick after the previous reply.
inline double queuePaceMs(int latencyUs)
{
    return std::ceil(roundTripMs(CanFrameBytes, latencyUs) / QueueTickMs) * QueueTickMs;
}

// The first run-state tick at or after the given time since the tool's start.
inline double stateTickAt(double ms)
{
    return std::ceil(ms / StateTickMs) * StateTickMs;
}

// Runs the event loop, blocking while nothing happens, until the condition holds; false on
// time-out. The loop must not spin: a busy wait would flatter the tool.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs = TimeoutMs)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline bool reachOnline(CCPAgreement &ccp)
{
    return runUntil([&] { return ccp.getSoftRunState() == Online && ccp.cmdQueue().isEmpty(); });
}

inline QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    // A /proc file reports no size, so it is read whole rather than to its end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number in a line of a /proc status file ("VmRSS:   72840 kB"), 0 if it has none.
inline qint64 statusField(const QByteArray &status, const char *name)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

inline QString loadAverage()
{
    const QList<QByteArray> fields = readProcFile(QStringLiteral("/proc/loadavg")).split(' ');
    return QString::fromLatin1(fields.mid(0, 3).join(' '));
}

// Asks a program to end, and ends it if it does not.
inline void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// User and system time of the whole process (tool and simulator), in seconds.
inline double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One task measured in several runs against its wire minimum and its pacing floor.
struct Result
{
    Result(const char *taskName, int latency) : task(taskName), latencyUs(latency) {}

    const char *task;
    int latencyUs;
    QVector<double> ms;
    double wireMs = 0.0;
    double floorMs = 0.0;
    QVector<double> cpuSeconds;
};

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
}

inline void printHeader()
{
    std::printf("%-26s %7s %5s %10s %10s %10s %10s %7s %8s\n", "task", "USB ms", "runs", "min ms", "median ms",
                "wire ms", "floor ms", "/floor", "CPU s");
}

inline void print(const Result &result)
{
    const double middle = median(result.ms);
    std::printf("%-26s %7.1f %5d %10.1f %10.1f %10.1f %10.1f %7.3f", result.task, result.latencyUs / 1000.0,
                int(result.ms.size()), *std::min_element(result.ms.cbegin(), result.ms.cend()), middle, result.wireMs,
                result.floorMs, middle / result.floorMs);
    if (result.cpuSeconds.isEmpty())
        std::printf(" %8s\n", "-");
    else
        std::printf(" %8.2f\n", median(result.cpuSeconds));
    std::fflush(stdout);
}

} // namespace Bench

#endif // BENCHUTIL_H
