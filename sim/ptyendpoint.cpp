#include "ptyendpoint.h"

#include "simlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {
// POLLHUP on the master means no one has the slave open.
bool slaveIsOpen(int master)
{
    pollfd fd {master, POLLIN, 0};
    int result;
    do {
        result = ::poll(&fd, 1, 0);
    } while (result < 0 && errno == EINTR);
    return result >= 0 && !(fd.revents & (POLLHUP | POLLNVAL));
}
} // namespace

PtyEndpoint::PtyEndpoint(QObject *parent)
    : QObject(parent)
    , m_watchTimer(new QTimer(this))
    , m_flushTimer(new QTimer(this))
{
    m_watchTimer->setInterval(WatchIntervalMs);
    connect(m_watchTimer, &QTimer::timeout, this, &PtyEndpoint::refreshHostState);
    m_flushTimer->setSingleShot(true);
    connect(m_flushTimer, &QTimer::timeout, this, &PtyEndpoint::flush);
}

PtyEndpoint::~PtyEndpoint()
{
    release();
}

bool PtyEndpoint::open()
{
    close();
    if (m_linkPath.isEmpty())
        m_linkPath = privateLinkPath();
    if (m_linkPath.isEmpty())
        return false;

    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        qCWarning(lcSim) << "openpty failed:" << std::strerror(errno);
        return false;
    }
    char name[256];
    const bool named = ::ttyname_r(slave, name, sizeof name) == 0;
    // The simulator must not hold the slave itself, or the host's close would never show.
    ::close(slave);
    if (!named) {
        ::close(master);
        return false;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);

    m_master = master;
    m_slavePath = QString::fromLocal8Bit(name);
    m_readNotifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    m_readNotifier->setEnabled(false);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::readAvailable);
    if (!restoreLink()) {
        qCWarning(lcSim) << "cannot create the port link" << m_linkPath;
        release();
        return false;
    }
    m_watchTimer->start();
    qCDebug(lcSim) << "pty slave" << m_slavePath;
    return true;
}

void PtyEndpoint::close()
{
    release();
    setHostOpen(false);
}

void PtyEndpoint::release()
{
    if (m_master < 0)
        return;
    dropQueued();
    m_watchTimer->stop();
    // May run inside the notifier's own activation, so it must not be deleted here.
    m_readNotifier->setEnabled(false);
    m_readNotifier->deleteLater();
    m_readNotifier = nullptr;
    // The name goes first: once the master is closed its number is free for anyone.
    removeLink();
    ::close(m_master);
    m_master = -1;
    m_slavePath.clear();
}

bool PtyEndpoint::isOpen() const
{
    return m_master >= 0;
}

QString PtyEndpoint::slavePath() const
{
    return m_slavePath;
}

bool PtyEndpoint::setLinkPath(const QString &path)
{
    removeLink();
    m_linkPath = path.isEmpty() ? privateLinkPath() : path;
    return !m_linkPath.isEmpty() && (!isOpen() || restoreLink());
}

QString PtyEndpoint::privateLinkPath()
{
    if (!m_privateFolder)
        m_privateFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/gavro-sim-XXXXXX"));
    if (!m_privateFolder->isValid()) {
        qCWarning(lcSim) << "cannot make a folder for the port link:" << m_privateFolder->errorString();
        return QString();
    }
    return m_privateFolder->filePath(QStringLiteral("dataline"));
}

QString PtyEndpoint::linkPath() const
{
    return m_linkPath;
}

bool PtyEndpoint::removeLink()
{
    // Never delete anything but our own symlink.
    if (m_linkPath.isEmpty() || !QFileInfo(m_linkPath).isSymLink())
        return false;
    return QFile::remove(m_linkPath);
}

bool PtyEndpoint::restoreLink()
{
    if (m_linkPath.isEmpty() || !isOpen())
        return false;
    const QFileInfo existing(m_linkPath);
    if (existing.isSymLink())
        QFile::remove(m_linkPath);
    else if (existing.exists())
        return false;
    return QFile::link(m_slavePath, m_linkPath);
}

bool PtyEndpoint::isHostOpen() const
{
    return m_master >= 0 && slaveIsOpen(m_master);
}

HostLineSettings PtyEndpoint::hostLineSettings() const
{
    return m_master >= 0 ? HostLineSettings::read(m_master) : HostLineSettings();
}

void PtyEndpoint::write(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (!canWriteToHost() || m_queue.size() + bytes.size() > MaxQueuedBytes) {
        discard(bytes.size());
        return;
    }
    m_queue.append(bytes);
    flush();
}

quint64 PtyEndpoint::droppedBytes() const
{
    return m_dropped;
}

PtyEndpoint::ReadResult PtyEndpoint::readChunk()
{
    char buffer[4096];
    ssize_t count;
    do {
        count = ::read(m_master, buffer, sizeof buffer);
    } while (count < 0 && errno == EINTR);
    if (count > 0) {
        emit bytesReceived(QByteArray(buffer, int(count)));
        return ReadResult::Data;
    }
    return (count < 0 && errno == EAGAIN) ? ReadResult::Empty : ReadResult::HungUp;
}

void PtyEndpoint::readAvailable()
{
    if (readChunk() != ReadResult::HungUp || m_master < 0)
        return;
    // EIO: the host closed the slave. The notifier would fire again at once, so it
    // stays off until the watch timer finds the slave open again.
    m_readNotifier->setEnabled(false);
    setHostOpen(false);
}

void PtyEndpoint::refreshHostState()
{
    if (m_master < 0)
        return;
    if (isHostOpen()) {
        m_readNotifier->setEnabled(true);
        setHostOpen(true);
        return;
    }
    // What the host wrote just before it closed is still handed on.
    if (m_readNotifier->isEnabled()) {
        while (m_master >= 0 && readChunk() == ReadResult::Data) {
        }
    }
    if (m_master < 0)
        return;
    m_readNotifier->setEnabled(false);
    setHostOpen(false);
}

void PtyEndpoint::setHostOpen(bool open)
{
    if (open == m_hostOpen)
        return;
    m_hostOpen = open;
    if (!open)
        dropQueued();
    qCDebug(lcSim) << "host" << (open ? "opened" : "closed") << m_slavePath;
    if (open)
        emit hostOpened();
    else
        emit hostClosed();
}

bool PtyEndpoint::canWriteToHost() const
{
    if (!isHostOpen())
        return false;
    // Until the host has set the line raw (and again once it has closed and restored
    // the defaults) our bytes would be echoed and mangled by the terminal layer.
    const HostLineSettings line = hostLineSettings();
    return line.valid && !line.localEcho && !line.canonical;
}

void PtyEndpoint::flush()
{
    if (m_queue.isEmpty())
        return;
    if (!canWriteToHost()) {
        dropQueued();
        return;
    }
    ssize_t written;
    do {
        written = ::write(m_master, m_queue.constData(), size_t(m_queue.size()));
    } while (written < 0 && errno == EINTR);
    if (written < 0 && errno != EAGAIN) {
        dropQueued();
        return;
    }
    if (written > 0)
        m_queue.remove(0, int(written));
    // The host is not reading and its input buffer is full.
    if (!m_queue.isEmpty())
        scheduleFlush();
}

void PtyEndpoint::scheduleFlush()
{
    if (!m_flushTimer->isActive())
        m_flushTimer->start(1);
}

void PtyEndpoint::dropQueued()
{
    discard(m_queue.size());
    m_queue.clear();
    m_flushTimer->stop();
}

void PtyEndpoint::discard(qint64 count)
{
    if (count <= 0)
        return;
    m_dropped += quint64(count);
    qCDebug(lcSim) << "dropped" << count << "bytes for the host";
}
