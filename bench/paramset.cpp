// A whole parameter-set load while connected, against the simulated ECU
// throttled to the wire speed, beside the wire-limited minimum.
//   bench_paramset [--unthrottled] [SETFILE]
#include "benchutil.h"
#include "portlister.h"

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool unthrottled = args.removeAll(QStringLiteral("--unthrottled")) > 0;
    const QString set = args.value(0, QStringLiteral(":/default_LPG_5.set"));

    EcuSimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "bench_paramset: no pseudo-terminal\n");
        return 1;
    }
    sim.setThrottled(!unthrottled);
    const QString port = sim.portName();
    PortLister::setSource([port] { return QList<SerialPortEntry>{{port, "CP210x USB to UART Bridge"}}; });

    CCPAgreement ccp;
    if (!Bench::reachOnline(ccp, 120000)) {
        std::fprintf(stderr, "bench_paramset: did not reach Online\n");
        return 1;
    }
    sim.clearLogs();
    QElapsedTimer clock;
    clock.start();
    if (!ccp.loadParamSet(set)) {
        std::fprintf(stderr, "bench_paramset: cannot load %s\n", qPrintable(set));
        return 1;
    }
    const qint64 queued = ccp.cmdQueue().size();
    if (!Bench::runUntil([&] { return ccp.cmdQueue().isEmpty(); }, 120000)) {
        std::fprintf(stderr, "bench_paramset: the load did not finish\n");
        return 1;
    }
    // Every command is answered by one frame of the same size, one after the other.
    const qint64 bytes = 2 * Bench::bytesFromHost(sim);
    std::printf("parameter-set load: %8lld ms   wire-limited minimum %8.1f ms (%lld bytes, %lld commands)\n",
                static_cast<long long>(clock.elapsed()), Bench::wireMs(bytes), static_cast<long long>(bytes),
                static_cast<long long>(queued));
    return 0;
}
