#include "xvfbscreen.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int StartMs = 20000;
} // namespace

XvfbScreen::~XvfbScreen()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool XvfbScreen::start(const QByteArray &size)
{
    int numberPipe[2];
    if (::pipe(numberPipe) != 0)
        return false;
    const QByteArray fd = QByteArray::number(numberPipe[1]);
    const QByteArray screen = size + "x24";
    m_pid = ::fork();
    if (m_pid == 0) {
        // The server writes the display number it took to the pipe once it accepts clients.
        ::close(numberPipe[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(), "-nolisten", "tcp",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(numberPipe[1]);
    if (m_pid < 0) {
        ::close(numberPipe[0]);
        return false;
    }
    QByteArray number;
    pollfd reader{numberPipe[0], POLLIN, 0};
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
    return true;
}
