// What link losses leave behind: the resident memory of a separate gavro process (offscreen)
// against a separate ecusim that is killed during the connection's upload and started again
// on the same link, many times over. The memory is read from /proc once the program is Online
// and has settled: before the first loss, every few losses and after the last.
//
// The run state comes from the window's debug lines (gavro.window's "updateECUstate N").
// Each loss falls into an upload (the simulator answers SHORT_UP late, so the upload takes
// seconds): after a loss the next kill waits for the reconnection's upload. Where the memory
// is read the program is left to reach Online, and the next upload then needs one more loss,
// a kill while Online, which the summary counts apart.
//   bench_linkloss [--losses N] [--every N] [--into-upload MS] [--late MS] [--settle MS]
//                  [--program PATH]   (another build of gavro, or a wrapper that execs it)
#include "benchutil.h"
#include "runstatemachine.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// What one step may take beyond the settling time.
constexpr int StepTimeoutMs = 120000;

struct Settings
{
    int losses = 100;
    int every = 10;
    int intoUploadMs = 1000;
    int lateMs = 10;
    int settleMs = 3000;
    QString program = QStringLiteral(GAVRO_EXECUTABLE);
};

// The last run state the program's window logged, and when.
class StateLog : public QObject
{
public:
    explicit StateLog(QProcess *tool) : m_tool(tool)
    {
        tool->setReadChannel(QProcess::StandardError);
        connect(tool, &QProcess::readyReadStandardError, this, &StateLog::take);
        m_sinceChange.start();
    }

    int state() const { return m_state; }
    qint64 msSinceChange() const { return m_sinceChange.elapsed(); }
    int changes() const { return m_changes; }

private:
    void take()
    {
        static const QByteArray marker("updateECUstate ");
        while (m_tool->canReadLine()) {
            const QByteArray line = m_tool->readLine();
            const int at = line.indexOf(marker);
            if (at < 0)
                continue;
            m_state = line.mid(at + marker.size()).trimmed().toInt();
            ++m_changes;
            m_sinceChange.restart();
        }
    }

    QProcess *m_tool;
    int m_state = -1;
    int m_changes = 0;
    QElapsedTimer m_sinceChange;
};

class LinkLossRun
{
public:
    explicit LinkLossRun(const Settings &settings) : m_settings(settings), m_log(&m_tool)
    {
        m_link = m_folder.filePath(QStringLiteral("dataline"));
    }

    ~LinkLossRun()
    {
        Bench::stopProcess(m_tool);
        Bench::stopProcess(m_sim);
    }

    bool run()
    {
        if (!m_folder.isValid() || !startSimulator() || !startTool())
            return false;
        if (!reachSettledOnline())
            return false;
        print(0);
        int onlineCuts = 0;
        for (int loss = 1; loss <= m_settings.losses; ++loss) {
            // After a reading the program is Online: the next upload needs a reconnection.
            if (m_log.state() == Online) {
                if (!restartSimulator())
                    return false;
                ++onlineCuts;
            }
            if (!waitFor([&] { return m_log.changes() > m_changesAtKill && m_log.state() == DataInit; },
                         "upload after the reconnection"))
                return false;
            const int upload = m_log.changes();
            QElapsedTimer inUpload;
            inUpload.start();
            if (!waitFor([&] { return inUpload.hasExpired(m_settings.intoUploadMs) || m_log.changes() != upload; },
                         "a moment of the upload"))
                return false;
            if (!restartSimulator())
                return false;
            if (loss % m_settings.every == 0 || loss == m_settings.losses) {
                if (!reachSettledOnline())
                    return false;
                print(loss);
            }
        }
        std::printf("%d losses during the upload and %d while Online, %d run-state changes\n", m_settings.losses,
                    onlineCuts, m_log.changes());
        return true;
    }

private:
    bool startSimulator()
    {
        m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        m_sim.setProcessEnvironment(environment);
        m_sim.start(QStringLiteral(ECUSIM_EXECUTABLE),
                    {QStringLiteral("--link"), m_link, QStringLiteral("--late-replies"),
                     QStringLiteral("%1:short-up").arg(m_settings.lateMs)});
        // It prints the link once the port is there.
        return waitFor([&] { return m_sim.canReadLine() || m_sim.state() == QProcess::NotRunning; },
                       "the simulator's start")
            && m_sim.readLine().startsWith("ecusim: data line at");
    }

    bool restartSimulator()
    {
        m_changesAtKill = m_log.changes();
        m_sim.kill();
        m_sim.waitForFinished(5000);
        return startSimulator();
    }

    bool startTool()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;gavro.window.debug=true"));
        environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        environment.insert(QString::fromLatin1(PortLister::environmentVariable()), m_link);
        m_tool.setProcessEnvironment(environment);
        // A folder of its own to start in, which the file dialogs watch.
        m_tool.setWorkingDirectory(m_folder.path());
        m_tool.setStandardOutputFile(QProcess::nullDevice());
        m_tool.start(m_settings.program, QStringList());
        m_toolStarted = m_tool.waitForStarted(10000);
        return m_toolStarted;
    }

    // Online with no run-state change for the settling time: a loss that reconnects twice
    // is through both connections.
    bool reachSettledOnline()
    {
        return waitFor([&] { return m_log.state() == Online && m_log.msSinceChange() >= m_settings.settleMs; },
                       "Online");
    }

    bool waitFor(const std::function<bool()> &done, const char *what)
    {
        // The settling is measured by the clock, so the loop wakes at least every 100 ms.
        QTimer tick;
        tick.start(100);
        const bool reached = Bench::runUntil([&] { return done() || toolEnded(); },
                                             StepTimeoutMs + m_settings.settleMs) && !toolEnded();
        if (!reached)
            std::fprintf(stderr, "bench_linkloss: no %s (the program %s, last run state %d)\n", what,
                         toolEnded() ? "ended" : "runs", m_log.state());
        return reached;
    }

    bool toolEnded() const { return m_toolStarted && m_tool.state() == QProcess::NotRunning; }

    void print(int losses) const
    {
        const QByteArray status = Bench::readProcFile(QStringLiteral("/proc/%1/status").arg(m_tool.processId()));
        std::printf("%6d losses   VmRSS %7lld kB   load %s\n", losses, Bench::statusField(status, "VmRSS:"),
                    qPrintable(Bench::loadAverage()));
        std::fflush(stdout);
    }

    const Settings &m_settings;
    QTemporaryDir m_folder;
    QString m_link;
    QProcess m_sim;
    QProcess m_tool;
    StateLog m_log;
    bool m_toolStarted = false;
    int m_changesAtKill = 0;
};

} // namespace

int main(int argc, char **argv)
{
    Bench::quietLogging();
    QCoreApplication app(argc, argv);
    Settings settings;
    QStringList args = app.arguments().mid(1);
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--losses") && !args.isEmpty())
            settings.losses = qMax(1, args.takeFirst().toInt());
        else if (arg == QLatin1String("--every") && !args.isEmpty())
            settings.every = qMax(1, args.takeFirst().toInt());
        else if (arg == QLatin1String("--into-upload") && !args.isEmpty())
            settings.intoUploadMs = qMax(0, args.takeFirst().toInt());
        else if (arg == QLatin1String("--late") && !args.isEmpty())
            settings.lateMs = qBound(1, args.takeFirst().toInt(), 60000);
        else if (arg == QLatin1String("--settle") && !args.isEmpty())
            settings.settleMs = qMax(0, args.takeFirst().toInt());
        else if (arg == QLatin1String("--program") && !args.isEmpty())
            settings.program = args.takeFirst();
    }
    std::printf("%s\n", qPrintable(settings.program));
    std::printf("simulator killed %d ms into each upload (SHORT_UP answered %d ms late); memory read %d ms after "
                "Online\n",
                settings.intoUploadMs, settings.lateMs, settings.settleMs);
    std::fflush(stdout);
    LinkLossRun run(settings);
    return run.run() ? 0 : 1;
}
