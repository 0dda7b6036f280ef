// A whole parameter-set load while connected, against the simulated ECU on a wire-speed
// line, beside the wire-limited minimum and the pacing floor, with the CPU time it took.
//   bench_paramset [--runs N] [--latency MS[,MS...]] [--unthrottled] [SETFILE]
#include "benchutil.h"

int main(int argc, char **argv)
{
    Bench::quietLogging();
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::parseOptions(app.arguments());
    const QString set = options.rest.value(0, QStringLiteral(":/default_LPG_5.set"));

    Bench::printHeader();
    for (int latencyUs : options.latenciesUs) {
        EcuSimulator sim;
        if (!Bench::startSimulator(sim, options, latencyUs))
            return 1;
        CCPAgreement ccp;
        if (!Bench::reachOnline(ccp)) {
            std::fprintf(stderr, "bench_paramset: did not reach Online\n");
            return 1;
        }
        Bench::Result load {"parameter-set load", latencyUs};
        for (int run = 0; run < options.runs; ++run) {
            sim.clearLogs();
            const double cpuBefore = Bench::cpuSeconds();
            QElapsedTimer clock;
            clock.start();
            if (!ccp.loadParamSet(set)) {
                std::fprintf(stderr, "bench_paramset: cannot load %s\n", qPrintable(set));
                return 1;
            }
            if (!Bench::runUntil([&] { return ccp.cmdQueue().isEmpty(); })) {
                std::fprintf(stderr, "bench_paramset: the load did not finish\n");
                return 1;
            }
            load.ms.append(double(clock.nsecsElapsed()) / 1e6);
            load.cpuSeconds.append(Bench::cpuSeconds() - cpuBefore);
            // The commands go one by one, each on the queue tick after the previous reply.
            const int commands = sim.canFrames().size();
            load.wireMs = Bench::wireMs(2 * Bench::bytesFromHost(sim));
            load.floorMs = commands * Bench::queuePaceMs(latencyUs);
        }
        Bench::print(load);
    }
    return 0;
}
