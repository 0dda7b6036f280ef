// GUI-thread time of one live-panel tick (both 800 ms timers) on the running
// window, online against the simulated ECU with its values moving.
//   bench_livepanel [--unthrottled] [ticks]   (QT_QPA_PLATFORM=offscreen or a display)
#include "benchutil.h"
#include "maingui.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Counts only the CPU time of the calling thread, so time spent blocked or preempted is left out.
// A single reading means nothing: the difference of two readings on the same thread is the cost.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

struct Figures
{
    double median;
    double p95;
    double max;
};

// Takes a copy, so the caller's tick order survives the sort. The index is the share times the
// count, cut to a whole number and capped at the last sample: of ten samples, 0.5 picks index 5
// and 0.95 picks index 9, the maximum. It needs at least one sample.
Figures figures(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double share) { return samples.at(std::min(samples.size() - 1, size_t(share * double(samples.size())))); };
    return {at(0.5), at(0.95), samples.back()};
}

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(rsc);
    Bench::quietLogging();
    QApplication app(argc, argv);
    const Bench::Options options = Bench::parseOptions(app.arguments());
    // The last argument left over is the tick count; text that is no number converts to 0 and so
    // gives 10 ticks.
    const int ticks = std::max(10, options.rest.isEmpty() ? 200 : options.rest.last().toInt());

    EcuSimulator sim;
    if (!Bench::startSimulator(sim, options, 0))
        return 1;
    sim.loadParamSet(QStringLiteral(":/default_LPG_5.set"));
    sim.setVariable(QStringLiteral("HardwareVer"), 500);

    MainGUI window;
    window.show();
    if (!Bench::reachOnline(*window.ccp())) {
        std::fprintf(stderr, "bench_livepanel: did not reach Online (state %d)\n", int(window.ccp()->getSoftRunState()));
        return 1;
    }
    const auto *speed = window.findChild<QLabel *>(QStringLiteral("r_Speed_txt"));
    // Waits for a real reading, so that the ticks are not timed on a panel still showing its
    // placeholders.
    if (!Bench::runUntil([speed] { return speed->text() != QLatin1String("0") && speed->text() != QLatin1String("n.a."); },
                         10000)) {
        std::fprintf(stderr, "bench_livepanel: the panel shows no values\n");
        return 1;
    }

    // Each tick as the timers call it, then a pause in which the requests are answered.
    std::vector<double> first, second, both, wall;
    for (int i = 0; i < ticks; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double start = threadCpuMs();
        // A direct connection runs the slot before returning, so the clock readings on either side
        // enclose all its work. The slot is found by name at run time, so the string must match
        // it.
        QMetaObject::invokeMethod(&window, "rightGUIUpdataTimer1To", Qt::DirectConnection);
        const double middle = threadCpuMs();
        QMetaObject::invokeMethod(&window, "rightGUIUpdataTimerTo", Qt::DirectConnection);
        const double end = threadCpuMs();
        wall.push_back(double(clock.nsecsElapsed()) / 1.0e6);
        // The slot called first here is reported as the second timer.
        second.push_back(middle - start);
        first.push_back(end - middle);
        both.push_back(end - start);
        // Drains the queue outside the timed stretch, for 200 ms at most.
        Bench::runUntil([&] { return window.ccp()->cmdQueue().isEmpty(); }, 200);
    }

    const auto print = [](const char *what, const Figures &f) {
        std::printf("%-34s median %6.3f ms   95%% %6.3f ms   max %6.3f ms\n", what, f.median, f.p95, f.max);
    };
    std::printf("%d ticks\n", ticks);
    print("first timer (gate, values, lamps):", figures(first));
    print("second timer (values, injection):", figures(second));
    print("both timers, GUI-thread CPU:", figures(both));
    print("both timers, wall time:", figures(wall));
    std::printf("goal: under 2 ms of GUI-thread time per tick\n");
    return 0;
}
