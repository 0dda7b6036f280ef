// Time from the process's start until the window is shown and until the link
// is Online, against the simulated ECU throttled to the wire speed, beside the
// time the link alone needs from its construction to Online; and the resident
// memory once the window is up.
//   bench_startup [--unthrottled]   (QT_QPA_PLATFORM=offscreen or a display)
#include "benchutil.h"
#include "maingui.h"
#include "portlister.h"
#include "startup.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (10 ms steps).
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command name, which is in parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return 1000.0 * (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK)));
}

void listOnly(const QString &port)
{
    PortLister::setSource([port] { return QList<SerialPortEntry>{{port, "CP210x USB to UART Bridge"}}; });
}

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(rsc);
    QElapsedTimer clock;
    clock.start();
    const double beforeMain = msSinceProcessStart();
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    Startup::setUpEnvironment();
    QApplication app(argc, argv);
    const bool throttled = !app.arguments().contains(QStringLiteral("--unthrottled"));

    EcuSimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "bench_startup: no pseudo-terminal\n");
        return 1;
    }
    sim.setThrottled(throttled);
    listOnly(sim.portName());

    // The start-up waits inside; a watcher notes when the link gets Online.
    qint64 online = -1;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            auto *window = qobject_cast<MainGUI *>(widget);
            if (window && online < 0 && window->ccp()->getSoftRunState() == Online)
                online = clock.elapsed();
        }
    });
    watch.start();
    Startup startup;
    std::unique_ptr<MainGUI> window = startup.start();
    const qint64 shown = clock.elapsed();
    watch.stop();
    if (window->ccp()->getSoftRunState() != Online) {
        std::fprintf(stderr, "bench_startup: the link ended in state %d\n", int(window->ccp()->getSoftRunState()));
        return 1;
    }
    const qint64 rssKiB = Bench::statusField(Bench::readProcFile(QStringLiteral("/proc/self/status")), "VmRSS:");
    const qint64 windowBytes = 2 * Bench::bytesFromHost(sim);
    window.reset();

    // The link alone, from its construction, against a fresh ECU.
    EcuSimulator linkSim;
    if (!linkSim.start())
        return 1;
    linkSim.setThrottled(throttled);
    listOnly(linkSim.portName());
    QElapsedTimer linkClock;
    linkClock.start();
    CCPAgreement ccp;
    if (!Bench::runUntil([&] { return ccp.getSoftRunState() == Online; }, 300000)) {
        std::fprintf(stderr, "bench_startup: the link alone did not reach Online\n");
        return 1;
    }
    const qint64 linkAlone = linkClock.elapsed();

    std::printf("before main:                 %8.0f ms\n", beforeMain);
    std::printf("process start to Online:     %8.0f ms   wire-limited minimum %.1f ms (%lld bytes)\n",
                beforeMain + double(online), Bench::wireMs(windowBytes), static_cast<long long>(windowBytes));
    std::printf("process start to window:     %8.0f ms\n", beforeMain + double(shown));
    std::printf("the link alone to Online:    %8lld ms\n", static_cast<long long>(linkAlone));
    std::printf("window beyond the link:      %8.0f ms   (goal: under 1000 ms)\n",
                beforeMain + double(shown) - double(linkAlone));
    std::printf("resident memory at start-up: %8.1f MB  (goal: under 100 MB)\n", double(rssKiB) / 1024.0);
    return 0;
}
