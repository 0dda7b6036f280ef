#ifndef MONOTONICTIMER_H
#define MONOTONICTIMER_H

#include <QObject>
#include <QTimer>

class QSocketNotifier;

// A timer on the kernel's monotonic clock, for waits finer than Qt's timers keep: Qt rounds
// every timer wait up to whole milliseconds, so a 1 ms QTimer comes every 1.1 to 1.6 ms.
// Here the kernel holds the deadline (a timerfd) and the event loop only watches the
// descriptor, so a repeating timer stays on its grid and a late turn of the loop never
// shifts the next timeout. Expiries the loop missed are not made up: one timeout per turn.
// A repeating timer whose owner has nothing to do can rest: it stays active and on its
// grid but wakes nobody until its owner has work again.
class MonotonicTimer : public QObject
{
    Q_OBJECT
public:
    explicit MonotonicTimer(QObject *parent = nullptr);
    ~MonotonicTimer() override;

    // The clock, in nanoseconds (CLOCK_MONOTONIC, as QElapsedTimer uses).
    static qint64 now();

    // At least 1 ms.
    void setInterval(int ms);
    int interval() const;
    bool isActive() const;

    // Repeats every interval, the first timeout one interval from now.
    void start();
    void start(int ms);
    // Once, when the clock reaches deadlineNs; a deadline already past fires on the next turn.
    void startAt(qint64 deadlineNs);
    void stop();

    // A running repeating timer gives no timeouts until wake(); it stays active.
    void rest();
    // The same, but only until the clock reaches untilNs: the first timeout then is the
    // first on the grid at or after it.
    void restUntil(qint64 untilNs);
    // Ends a rest: the next timeout comes on the grid, as if the timer had never rested.
    // Nothing happens unless the timer rests.
    void wake();
    bool isResting() const;

signals:
    void timeout();

private:
    // The first timeout at firstNs on the clock, then every periodNs (0: none).
    void arm(qint64 firstNs, qint64 periodNs);
    void disarm();
    // The first grid point at or after the given time.
    qint64 gridPointFrom(qint64 ns) const;
    void expire();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    // Only when the kernel gives no timerfd: a Qt timer, millisecond-rounded but working.
    QTimer m_fallback;
    int m_intervalMs = 1;
    bool m_active = false;
    bool m_singleShot = false;
    bool m_resting = false;
    qint64 m_gridStartNs = 0; // the repeating timer's timeouts fall on it plus whole periods
};

#endif // MONOTONICTIMER_H
