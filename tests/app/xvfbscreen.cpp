/*
 * Runs Xvfb, and openbox on request, as child processes and points the Qt application at the new
 * display through environment variables. start learns the display number over a pipe and stores it
 * in m_display, which startOpenbox and useForApplication then read. A start that fails halfway
 * leaves its children to the destructor, which ends those whose pid is still held.
 */
#include "xvfbscreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int StartMs = 20000;

// A child whose output goes nowhere; in the child, prepare runs before the program.
template<typename Prepare>
pid_t spawnQuiet(const char *const argv[], Prepare prepare)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        prepare();
        ::execvp(argv[0], const_cast<char *const *>(argv));
        ::_exit(127);
    }
    // A failed exec still returns a pid here: it shows only later, as the child's exit with 127.
    // Only a failed fork gives -1.
    return pid;
}

void end(pid_t pid)
{
    // kill with -1 would signal every process the user may signal, so a child that never started
    // must stop here.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}
} // namespace

void XvfbScreen::useForApplication() const
{
    qputenv("DISPLAY", m_display);
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool XvfbScreen::startForTest(WindowManager manager)
{
    QByteArray size = qgetenv("GAVRO_TEST_SCREEN");
    if (size.isEmpty())
        size = "1366x768";
    if (!start(size, manager)) {
        qWarning("no Xvfb screen of %s%s", size.constData(), manager == Openbox ? " with openbox" : "");
        return false;
    }
    useForApplication();
    return true;
}

XvfbScreen::~XvfbScreen()
{
    // The manager is a client of the server, so it goes first. Its folder is a member, removed
    // only after this body, when openbox no longer uses it.
    end(m_managerPid);
    end(m_pid);
}

bool XvfbScreen::start(const QByteArray &size, WindowManager manager)
{
    int numberPipe[2];
    if (::pipe(numberPipe) != 0)
        return false;
    const QByteArray fd = QByteArray::number(numberPipe[1]);
    const QByteArray screen = size + "x24";
    // The server writes the display number it took to the pipe once it accepts clients.
    const char *const argv[] = {"Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(),
                                "-nolisten", "tcp", nullptr};
    // With the write end closed here too, the server's death ends the pipe, and the read below
    // fails at once instead of waiting out StartMs.
    m_pid = spawnQuiet(argv, [&] { ::close(numberPipe[0]); });
    ::close(numberPipe[1]);
    if (m_pid < 0) {
        ::close(numberPipe[0]);
        return false;
    }
    QByteArray number;
    pollfd reader{numberPipe[0], POLLIN, 0};
    // StartMs limits the wait for each byte, not for the whole number. "99" and a newline give
    // ":99".
    while (!number.endsWith('\n') && ::poll(&reader, 1, StartMs) > 0) {
        char c = 0;
        if (::read(numberPipe[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(numberPipe[0]);
    bool ok = false;
    number.trimmed().toInt(&ok);
    if (!ok)
        return false;
    m_display = ':' + number.trimmed();
    return manager == NoWindowManager || startOpenbox();
}

// Openbox runs its start-up command once it manages the screen: until then a
// window would be mapped unmanaged, where nothing places or maximises it.
bool XvfbScreen::startOpenbox()
{
    if (!m_managerFolder.isValid())
        return false;
    const QString readyFile = m_managerFolder.filePath(QStringLiteral("ready"));
    const QByteArray ready = "touch " + QFile::encodeName(readyFile);
    const QByteArray home = QFile::encodeName(m_managerFolder.path());
    const char *const argv[] = {"openbox", "--sm-disable", "--startup", ready.constData(), nullptr};
    m_managerPid = spawnQuiet(argv, [&] {
        ::setenv("DISPLAY", m_display.constData(), 1);
        // Its own settings and caches, not the user's.
        ::setenv("HOME", home.constData(), 1);
        ::setenv("XDG_CONFIG_HOME", home.constData(), 1);
        ::setenv("XDG_CACHE_HOME", home.constData(), 1);
    });
    if (m_managerPid < 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(readyFile)) {
        if (::waitpid(m_managerPid, nullptr, WNOHANG) == m_managerPid) {
            // This waitpid has reaped the child, so its pid may be reused; -1 keeps the destructor
            // from signalling another process.
            m_managerPid = -1;
            return false;
        }
        if (waited.elapsed() > StartMs)
            return false;
        ::usleep(20000);
    }
    return true;
}
