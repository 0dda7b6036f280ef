// The command queue's tick: the intervals between its timeouts (each runs the queue's
// sendCmdListData first) while commands wait, Online against the simulated ECU with the
// queue kept full, beside a Qt precise timer of the same 1 ms for comparison. (With
// nothing queued the tick rests and gives no timeouts.)
//   bench_tick [SECONDS]
#include "benchutil.h"

namespace {
// Intervals in microseconds between the timer's timeouts, for the given time.
template <typename Timer>
QVector<double> intervalsOf(Timer *timer, int seconds)
{
    QVector<double> us;
    qint64 last = -1;
    const auto connection = QObject::connect(timer, &Timer::timeout, [&] {
        const qint64 now = MonotonicTimer::now();
        if (last >= 0)
            us.append(double(now - last) / 1000.0);
        last = now;
    });
    QElapsedTimer clock;
    clock.start();
    Bench::runUntil([&] { return clock.hasExpired(seconds * 1000); });
    QObject::disconnect(connection);
    return us;
}

void printIntervals(const char *what, QVector<double> us)
{
    if (us.isEmpty()) {
        std::printf("%-30s no ticks\n", what);
        return;
    }
    std::sort(us.begin(), us.end());
    const auto at = [&us](double share) { return us.at(qMin(int(share * us.size()), int(us.size()) - 1)); };
    const double middle = Bench::median(us);
    std::printf("%-30s %6d intervals  median %7.1f us (%+.2f %% of 1 ms)  p5 %7.1f  p95 %7.1f  max %8.1f\n", what,
                int(us.size()), middle, (middle / 1000.0 - 1.0) * 100.0, at(0.05), at(0.95), us.last());
}
} // namespace

int main(int argc, char **argv)
{
    Bench::quietLogging();
    QCoreApplication app(argc, argv);
    const int seconds = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    EcuSimulator sim;
    if (!Bench::startSimulator(sim, Bench::Options(), 0))
        return 1;
    CCPAgreement ccp;
    if (!Bench::reachOnline(ccp)) {
        std::fprintf(stderr, "bench_tick: did not reach Online (state %d)\n", int(ccp.getSoftRunState()));
        return 1;
    }
    // Reads of every variable, queued again before the queue runs dry.
    const auto refill = QObject::connect(ccp.commandTimer(), &MonotonicTimer::timeout, [&ccp] {
        if (ccp.cmdQueue().size() < 50)
            ccp.uploadAllVars();
    });
    ccp.uploadAllVars();
    printIntervals("command queue tick", intervalsOf(ccp.commandTimer(), seconds));
    QObject::disconnect(refill);
    ccp.commandTimer()->stop();

    QTimer qtTimer;
    qtTimer.setTimerType(Qt::PreciseTimer);
    qtTimer.start(1);
    printIntervals("Qt precise 1 ms timer", intervalsOf(&qtTimer, seconds));
    return 0;
}
