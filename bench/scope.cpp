// GUI-thread time of one scope tick with every channel chosen, after one hour of
// samples: the benchmark writes a recording of one hour (10 samples a second for
// each of the 28 channels) and loads it, so every graph and history holds 36000
// samples before the ticks are timed. The ticks come 100 ms apart as the
// window's timer gives them, and only those after the first 10 s are timed, when
// the visible 10 s hold as many points as in a long recording. No ECU: the drive
// goes on in the value mirror, where the ticks read it.
// The scope page stays hidden, as the window keeps it, so each replot draws the
// plots without putting them on screen; with --shown the page is shown and each
// replot paints them as well. --picture saves the page after the last tick (the
// clock moves on, so two pictures show different seconds).
//   bench_scope [--shown] [--picture FILE.png] [ticks]   (QT_QPA_PLATFORM=offscreen or a display)
#include "benchutil.h"
#include "maingui.h"
#include "mqtoolbutton.h"
#include "scopechanneltable.h"
#include "scoperecordfile.h"

#include <QApplication>
#include <QFileDialog>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int SamplesPerHour = 3600 * 10;
constexpr int TickMs = 100;
// Ticks until the plots' 10 s are full of live points.
constexpr int FillTicks = 10000 / TickMs;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

double at(std::vector<double> samples, double share)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(std::min(samples.size() - 1, size_t(share * double(samples.size()))));
}

// A drive: each channel wanders around its own level, a little unsteadily.
double sample(int channel, int i)
{
    const double level = 10.0 * (channel + 1);
    return level + level * 0.3 * std::sin(i * 0.01 + channel) + level * 0.05 * std::sin(i * 1.7 + channel);
}

// The first hour of the drive.
QVector<ScopeRecordLine> hourOfSamples()
{
    QVector<ScopeRecordLine> lines;
    for (int channel = 0; channel < ScopeChannelTable::ChannelCount; ++channel) {
        ScopeRecordLine line{QString::fromLatin1(ScopeChannelTable::Channels[channel].variable), {}};
        line.samples.reserve(SamplesPerHour);
        for (int i = 0; i < SamplesPerHour; ++i)
            line.samples.append(sample(channel, i));
        lines.append(line);
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(rsc);
    Bench::quietLogging();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool shown = args.removeAll(QStringLiteral("--shown")) > 0;
    const int pictureAt = args.indexOf(QStringLiteral("--picture"));
    const QString picture = pictureAt >= 0 ? args.value(pictureAt + 1) : QString();
    if (pictureAt >= 0)
        args = args.mid(0, pictureAt) + args.mid(pictureAt + 2);
    const int ticks = std::max(10, args.isEmpty() ? 200 : args.last().toInt());
    PortLister::setSource([] { return QList<SerialPortEntry>(); });

    MainGUI window;
    window.show();
    if (shown)
        window.findChild<QStackedWidget *>(QStringLiteral("MainTab"))->setCurrentWidget(
            window.findChild<QWidget *>(QStringLiteral("Scope")));
    // Eight cylinders, so that every injection channel is sampled.
    window.ccp()->writeVarValue(QStringLiteral("Cylinder_Type_C"), 8);
    QMetaObject::invokeMethod(&window, "refreshParameterPages", Qt::DirectConnection);
    int chosen = 0;
    for (const ScopeChannel &channel : ScopeChannelTable::Channels) {
        if (!channel.button)
            continue;
        auto *button = window.findChild<mQToolButton *>(QString::fromLatin1(channel.button));
        button->setEnabled(true);
        button->click();
        chosen += button->state() ? 1 : 0;
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("hour.sco"));
    if (!folder.isValid() || !ScopeRecordFile::write(file, hourOfSamples()).isEmpty()) {
        std::fprintf(stderr, "bench_scope: cannot write the recording\n");
        return 1;
    }
    auto *dialog = window.findChild<QFileDialog *>(QStringLiteral("m_scoDialog"));
    dialog->selectFile(file);
    QElapsedTimer loadClock;
    loadClock.start();
    QMetaObject::invokeMethod(&window, "m_scopeSaveSelected", Qt::DirectConnection);
    const double loadMs = double(loadClock.nsecsElapsed()) / 1.0e6;

    std::vector<double> cpu, wall;
    for (int i = 0; i < FillTicks + ticks; ++i) {
        // The drive goes on in the value mirror, where the ticks read it.
        for (int channel = 0; channel < ScopeChannelTable::ChannelCount; ++channel)
            window.ccp()->writeVarValue(QString::fromLatin1(ScopeChannelTable::Channels[channel].variable),
                                        sample(channel, SamplesPerHour + i));
        QElapsedTimer clock;
        clock.start();
        const double start = threadCpuMs();
        QMetaObject::invokeMethod(&window, "m_ScopeTimerTo", Qt::DirectConnection);
        if (i >= FillTicks) {
            cpu.push_back(threadCpuMs() - start);
            wall.push_back(double(clock.nsecsElapsed()) / 1.0e6);
        }
        // The rest of the 100 ms belongs to the event loop, as between the timer's ticks.
        Bench::runUntil([] { return false; }, int(std::max<qint64>(1, TickMs - clock.elapsed())));
    }

    std::printf("%d channels chosen, %d samples each loaded in %.0f ms, %d ticks, scope page %s\n", chosen,
                SamplesPerHour, loadMs, ticks, shown ? "shown" : "hidden");
    std::printf("scope tick, GUI-thread CPU:  median %6.3f ms   95%% %6.3f ms   max %6.3f ms\n", at(cpu, 0.5),
                at(cpu, 0.95), at(cpu, 1.0));
    std::printf("scope tick, wall time:       median %6.3f ms   95%% %6.3f ms   max %6.3f ms\n", at(wall, 0.5),
                at(wall, 0.95), at(wall, 1.0));
    std::printf("goal: under 5 ms per tick\n");
    if (!picture.isEmpty() && !window.findChild<QWidget *>(QStringLiteral("Scope"))->grab().save(picture)) {
        std::fprintf(stderr, "bench_scope: cannot save %s\n", qPrintable(picture));
        return 1;
    }
    return 0;
}
