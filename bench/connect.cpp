// Time from start to Online and for the upload of every variable, against the simulated
// ECU on a wire-speed line, beside the wire-limited minimum and the pacing floor.
//   bench_connect [--runs N] [--latency MS[,MS...]] [--unthrottled] [--new-table]
#include "benchutil.h"

#include <QMap>

namespace {
struct Phase
{
    qint64 atMs = -1;
    int commands = 0;
    qint64 hostBytes = 0;
};

struct Floors
{
    double onlineMs = 0.0;
    double uploadMs = 0.0;
};

// The run-state machine steps on its 200 ms tick: the first tick starts the port search,
// whose first tick 200 ms later sends the handshake; the next state tick sees its answer
// and the one after queues CONNECT; the tick after the answer queues the DAQ set-up, the
// first tick with an empty queue the upload, and the first after that goes Online.
Floors connectFloors(int daqCommands, int uploadCommands, int latencyUs)
{
    using namespace Bench;
    const double pace = queuePaceMs(latencyUs);
    const double handshakeSent = 2.0 * StateTickMs;
    const double ecuConnect = stateTickAt(handshakeSent + roundTripMs(StatusFrameBytes, latencyUs));
    const double connectQueued = ecuConnect + StateTickMs;
    const double daqConfig = stateTickAt(connectQueued + roundTripMs(CanFrameBytes, latencyUs));
    const double dataInit = stateTickAt(daqConfig + daqCommands * pace);
    const double online = stateTickAt(dataInit + uploadCommands * pace);
    return {online, online - dataInit};
}
} // namespace

int main(int argc, char **argv)
{
    Bench::quietLogging();
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::parseOptions(app.arguments());
    const bool newTable = options.rest.contains(QStringLiteral("--new-table"));

    Bench::printHeader();
    for (int latencyUs : options.latenciesUs) {
        Bench::Result start {"start to Online", latencyUs};
        Bench::Result upload {"upload of all variables", latencyUs};
        for (int run = 0; run < options.runs; ++run) {
            EcuSimulator sim;
            if (!Bench::startSimulator(sim, options, latencyUs))
                return 1;
            sim.setNewTableEdition(newTable);

            QMap<int, Phase> phases;
            QElapsedTimer clock;
            clock.start();
            CCPAgreement ccp;
            QObject::connect(&ccp, &CCPAgreement::softRunStateChanged, [&] {
                phases.insert(ccp.getSoftRunState(),
                              {clock.elapsed(), int(sim.canFrames().size()), Bench::bytesFromHost(sim)});
            });
            if (!Bench::runUntil([&] { return phases.contains(Online) || ccp.getSoftRunState() >= LinkLost; })
                || !phases.contains(Online)) {
                std::fprintf(stderr, "bench_connect: did not reach Online (state %d)\n", int(ccp.getSoftRunState()));
                return 1;
            }
            const Phase daqConfig = phases.value(DaqConfig);
            const Phase dataInit = phases.value(DataInit);
            const Phase online = phases.value(Online);
            const Floors floors = connectFloors(dataInit.commands - daqConfig.commands,
                                                online.commands - dataInit.commands, latencyUs);
            start.ms.append(double(online.atMs));
            upload.ms.append(double(online.atMs - dataInit.atMs));
            // Every command is answered by one frame of its own size.
            start.wireMs = Bench::wireMs(2 * online.hostBytes);
            upload.wireMs = Bench::wireMs(2 * (online.hostBytes - dataInit.hostBytes));
            start.floorMs = floors.onlineMs;
            upload.floorMs = floors.uploadMs;
        }
        Bench::print(start);
        Bench::print(upload);
    }
    return 0;
}
