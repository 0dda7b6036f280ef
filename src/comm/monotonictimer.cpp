#include "monotonictimer.h"

#include "linklog.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
constexpr qint64 NsPerMs = 1000000;
constexpr qint64 NsPerSecond = 1000000000;

timespec toTimespec(qint64 ns)
{
    return {time_t(ns / NsPerSecond), long(ns % NsPerSecond)};
}
} // namespace

MonotonicTimer::MonotonicTimer(QObject *parent)
    : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        qCDebug(lcLink) << "timerfd unavailable, using a Qt timer:" << std::strerror(errno);
        m_fallback.setTimerType(Qt::PreciseTimer);
        connect(&m_fallback, &QTimer::timeout, this, &MonotonicTimer::expire);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &MonotonicTimer::expire);
}

MonotonicTimer::~MonotonicTimer()
{
    // The notifier must not outlive the descriptor it watches.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 MonotonicTimer::now()
{
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * NsPerSecond + ts.tv_nsec;
}

void MonotonicTimer::setInterval(int ms)
{
    m_intervalMs = qMax(1, ms);
}

int MonotonicTimer::interval() const
{
    return m_intervalMs;
}

bool MonotonicTimer::isActive() const
{
    return m_active;
}

void MonotonicTimer::start()
{
    m_singleShot = false;
    const qint64 period = m_intervalMs * NsPerMs;
    m_gridStartNs = now();
    m_resting = false;
    arm(m_gridStartNs + period, period);
}

void MonotonicTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void MonotonicTimer::startAt(qint64 deadlineNs)
{
    m_singleShot = true;
    m_resting = false;
    // Zero would disarm the timerfd.
    arm(qMax<qint64>(deadlineNs, 1), 0);
}

void MonotonicTimer::stop()
{
    m_active = false;
    m_resting = false;
    disarm();
}

void MonotonicTimer::rest()
{
    if (!m_active || m_singleShot)
        return;
    m_resting = true;
    disarm();
}

void MonotonicTimer::restUntil(qint64 untilNs)
{
    if (!m_active || m_singleShot)
        return;
    m_resting = true;
    arm(gridPointFrom(untilNs), m_intervalMs * NsPerMs);
}

void MonotonicTimer::wake()
{
    if (!m_resting)
        return;
    m_resting = false;
    // Strictly after now, as the tick that is due now is the one the rest skipped.
    arm(gridPointFrom(now() + 1), m_intervalMs * NsPerMs);
}

qint64 MonotonicTimer::gridPointFrom(qint64 ns) const
{
    const qint64 period = m_intervalMs * NsPerMs;
    if (ns <= m_gridStartNs)
        return m_gridStartNs + period;
    return m_gridStartNs + (ns - m_gridStartNs + period - 1) / period * period;
}

bool MonotonicTimer::isResting() const
{
    return m_resting;
}

void MonotonicTimer::disarm()
{
    if (m_fd < 0) {
        m_fallback.stop();
        return;
    }
    const itimerspec off {};
    ::timerfd_settime(m_fd, 0, &off, nullptr);
    m_notifier->setEnabled(false);
}

void MonotonicTimer::arm(qint64 firstNs, qint64 periodNs)
{
    m_active = true;
    if (m_fd < 0) {
        // Off the grid: a repeating Qt timer keeps its period from now on.
        const qint64 waitNs = periodNs ? periodNs : firstNs - now();
        m_fallback.setSingleShot(periodNs == 0);
        m_fallback.start(int(qMax<qint64>(0, (waitNs + NsPerMs - 1) / NsPerMs)));
        return;
    }
    const itimerspec spec {toTimespec(periodNs), toTimespec(firstNs)};
    // Setting the timer also clears an expiry that is still unread.
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr);
    m_notifier->setEnabled(true);
}

void MonotonicTimer::expire()
{
    if (m_fd >= 0) {
        quint64 expiries = 0;
        // Nothing to read: the timer was set again since it became readable.
        if (::read(m_fd, &expiries, sizeof expiries) != ssize_t(sizeof expiries))
            return;
    }
    if (!m_active)
        return;
    // A rest with a deadline ends with the deadline's timeout.
    m_resting = false;
    if (m_singleShot)
        stop();
    emit timeout();
}
