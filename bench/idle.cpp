// What the tool costs while the fitter leaves it alone: the share of a core and the
// wake-ups a second of a separate gavro process on the offscreen platform, measured
// from the kernel's accounting over a stretch after it has settled. Two cases: Online
// and idle against the simulated ECU (throttled to the wire speed, DAQ running, the
// window on its default page), and with no adapter at all. The simulator runs in this
// process, so its own work is not counted.
//   bench_idle [--runs N] [--seconds S] [--settle S] [--online-only | --no-adapter-only]
//              [--program PATH]   (another build of gavro, to compare)
#include "benchutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int OnlineTimeoutMs = 60000;

// CPU seconds of the whole process and voluntary context switches of its threads.
struct Usage
{
    bool valid = false;
    double cpuSeconds = 0.0;
    qint64 wakeUps = 0;
    qint64 preemptions = 0;
};

Usage usageOf(qint64 pid)
{
    Usage usage;
    const QByteArray stat = Bench::readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return usage;
    // The fields after the command name, which is in parentheses; utime and stime are
    // fields 14 and 15 and count every thread the process has had.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    usage.cpuSeconds = ticks / double(sysconf(_SC_CLK_TCK));
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray status = Bench::readProcFile(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        usage.wakeUps += Bench::statusField(status, "voluntary_ctxt_switches:");
        usage.preemptions += Bench::statusField(status, "nonvoluntary_ctxt_switches:");
    }
    usage.valid = true;
    return usage;
}

struct Sample
{
    double cpuPercent = 0.0;
    double wakeUpsPerSecond = 0.0;
    double preemptionsPerSecond = 0.0;
};

struct Settings
{
    int runs = 3;
    int seconds = 30;
    int settleSeconds = 10;
    QString program = QStringLiteral(GAVRO_EXECUTABLE);
};

// Runs the event loop (the simulator lives in it) for the given time.
void idleFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    Bench::runUntil([&] { return clock.hasExpired(ms); }, ms + 1000);
}

bool measure(QProcess &tool, const Settings &settings, Sample *sample)
{
    const qint64 pid = tool.processId();
    const Usage before = usageOf(pid);
    QElapsedTimer clock;
    clock.start();
    idleFor(settings.seconds * 1000);
    const Usage after = usageOf(pid);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (!before.valid || !after.valid || tool.state() != QProcess::Running)
        return false;
    sample->cpuPercent = 100.0 * (after.cpuSeconds - before.cpuSeconds) / seconds;
    sample->wakeUpsPerSecond = double(after.wakeUps - before.wakeUps) / seconds;
    sample->preemptionsPerSecond = double(after.preemptions - before.preemptions) / seconds;
    return true;
}

void startTool(QProcess &tool, const Settings &settings, const QString &port, const QTemporaryDir &workingFolder)
{
    // A folder of its own to start in: the file dialogs watch the folder the program starts
    // in, and a shared /tmp never rests.
    tool.setWorkingDirectory(workingFolder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QString::fromLatin1(PortLister::environmentVariable()));
    if (!port.isEmpty())
        environment.insert(QString::fromLatin1(PortLister::environmentVariable()), port);
    tool.setProcessEnvironment(environment);
    // Its debug lines are written as a fitter's desktop would have them, to nowhere.
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(settings.program, QStringList());
}

bool runOnline(const Settings &settings, Sample *sample)
{
    EcuSimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "bench_idle: no pseudo-terminal\n");
        return false;
    }
    sim.setThrottled(true);
    QTemporaryDir workingFolder;
    QProcess tool;
    startTool(tool, settings, sim.portName(), workingFolder);
    if (!tool.waitForStarted(10000))
        return false;
    const bool online = Bench::runUntil([&] { return sim.daqRunning() || tool.state() != QProcess::Running; },
                                        OnlineTimeoutMs)
        && sim.daqRunning();
    bool ok = false;
    if (online) {
        idleFor(settings.settleSeconds * 1000);
        ok = measure(tool, settings, sample) && sim.daqRunning() && sim.ccpConnected();
    }
    if (!ok)
        std::fprintf(stderr, "bench_idle: the tool did not stay Online\n");
    Bench::stopProcess(tool);
    return ok;
}

bool runNoAdapter(const Settings &settings, Sample *sample)
{
    QTemporaryDir workingFolder;
    QProcess tool;
    startTool(tool, settings, QString(), workingFolder);
    if (!tool.waitForStarted(10000))
        return false;
    // Past the start-up wait and the set-up's watchdog, into the port re-search.
    idleFor(settings.settleSeconds * 1000);
    const bool ok = measure(tool, settings, sample);
    if (!ok)
        std::fprintf(stderr, "bench_idle: the tool ended early\n");
    Bench::stopProcess(tool);
    return ok;
}

void printRow(const char *what, const Sample &sample, const QString &load)
{
    std::printf("%-20s %8.2f %% %10.0f /s %10.0f /s   load %s\n", what, sample.cpuPercent, sample.wakeUpsPerSecond,
                sample.preemptionsPerSecond, qPrintable(load));
    std::fflush(stdout);
}

void runCase(const char *what, bool (*run)(const Settings &, Sample *), const Settings &settings, double goalPercent)
{
    QVector<double> cpu, wakeUps, preemptions;
    for (int i = 0; i < settings.runs; ++i) {
        Sample sample;
        const QString load = Bench::loadAverage();
        if (!run(settings, &sample))
            continue;
        printRow(what, sample, load);
        cpu.append(sample.cpuPercent);
        wakeUps.append(sample.wakeUpsPerSecond);
        preemptions.append(sample.preemptionsPerSecond);
    }
    if (cpu.isEmpty())
        return;
    const Sample middle{Bench::median(cpu), Bench::median(wakeUps), Bench::median(preemptions)};
    std::printf("%-20s %8.2f %% %10.0f /s %10.0f /s   median of %d, goal under %.0f %%\n", "  median", middle.cpuPercent,
                middle.wakeUpsPerSecond, middle.preemptionsPerSecond, int(cpu.size()), goalPercent);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    Bench::quietLogging();
    QCoreApplication app(argc, argv);
    Settings settings;
    bool online = true;
    bool noAdapter = true;
    QStringList args = app.arguments().mid(1);
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--runs") && !args.isEmpty())
            settings.runs = qMax(1, args.takeFirst().toInt());
        else if (arg == QLatin1String("--seconds") && !args.isEmpty())
            settings.seconds = qMax(1, args.takeFirst().toInt());
        else if (arg == QLatin1String("--settle") && !args.isEmpty())
            settings.settleSeconds = qMax(0, args.takeFirst().toInt());
        else if (arg == QLatin1String("--program") && !args.isEmpty())
            settings.program = args.takeFirst();
        else if (arg == QLatin1String("--online-only"))
            noAdapter = false;
        else if (arg == QLatin1String("--no-adapter-only"))
            online = false;
    }

    std::printf("%s\n", qPrintable(settings.program));
    std::printf("gavro alone, %d s after %d s of settling; CPU of the process, voluntary and involuntary context "
                "switches of its threads\n",
                settings.seconds, settings.settleSeconds);
    std::printf("%-20s %10s %13s %13s\n", "case", "CPU", "wake-ups", "preempted");
    if (online)
        runCase("Online and idle", runOnline, settings, 2.0);
    if (noAdapter)
        runCase("no adapter", runNoAdapter, settings, 1.0);
    return 0;
}
