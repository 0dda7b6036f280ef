// Time from start to Online and for the upload of every variable, against the
// simulated ECU throttled to the wire speed, beside the wire-limited minimum.
//   bench_connect [--unthrottled] [--new-table]
#include "benchutil.h"
#include "portlister.h"


#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    EcuSimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "bench_connect: no pseudo-terminal\n");
        return 1;
    }
    sim.setThrottled(!args.contains(QStringLiteral("--unthrottled")));
    sim.setNewTableEdition(args.contains(QStringLiteral("--new-table")));
    const QString port = sim.portName();
    PortLister::setSource([port] { return QList<SerialPortEntry>{{port, "CP210x USB to UART Bridge"}}; });
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    QElapsedTimer clock;
    clock.start();
    CCPAgreement ccp;
    qint64 uploadStart = -1;
    qint64 uploadBytesStart = 0;
    qint64 online = -1;
    qint64 uploadBytes = 0;
    QObject::connect(&ccp, &CCPAgreement::softRunStateChanged, [&] {
        const int state = ccp.getSoftRunState();
        if (state == DataInit) {
            uploadStart = clock.elapsed();
            uploadBytesStart = Bench::bytesFromHost(sim);
        } else if (state == Online) {
            online = clock.elapsed();
            uploadBytes = Bench::bytesFromHost(sim) - uploadBytesStart;
            app.quit();
        } else if (state >= LinkLost) {
            app.exit(1);
        }
    });
    QTimer::singleShot(300000, &app, [&app] { app.exit(2); });
    if (app.exec() != 0 || online < 0) {
        std::fprintf(stderr, "bench_connect: did not reach Online (state %d)\n", int(ccp.getSoftRunState()));
        return 1;
    }

    // Every command is answered by one frame of the same size, one after the other.
    const qint64 totalBytes = 2 * Bench::bytesFromHost(sim);
    std::printf("start to Online:  %8lld ms   wire-limited minimum %8.1f ms (%lld bytes)\n",
                static_cast<long long>(online), Bench::wireMs(totalBytes), static_cast<long long>(totalBytes));
    std::printf("upload of all variables: %8lld ms   wire-limited minimum %8.1f ms (%lld bytes, %lld commands)\n",
                static_cast<long long>(online - uploadStart), Bench::wireMs(2 * uploadBytes),
                static_cast<long long>(2 * uploadBytes), static_cast<long long>(uploadBytes / 19));
    return 0;
}
