// The timer on the monotonic clock that drives the command queue's 1 ms tick.

#include "monotonictimer.h"

#include <QSignalSpy>
#include <QTest>
#include <QVector>

namespace {
constexpr qint64 NsPerMs = 1000000;
} // namespace

class TestMonotonicTimer : public QObject
{
    Q_OBJECT

private slots:
    void repeatsOnItsGrid_data();
    void repeatsOnItsGrid();
    void firesOnceAtDeadline_data();
    void firesOnceAtDeadline();
    void stopEndsTimeouts_data();
    void stopEndsTimeouts();
    void restartMovesTheGrid();
    void restingKeepsTheGrid();
    void restUntilResumesOnTheGrid();
    void wakeOnlyEndsARest_data();
    void wakeOnlyEndsARest();
};

void TestMonotonicTimer::repeatsOnItsGrid_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("ticks");
    QTest::newRow("1 ms") << 1 << 200;
    QTest::newRow("7 ms") << 7 << 20;
    // Below the smallest interval the timer keeps.
    QTest::newRow("0 ms taken as 1 ms") << 0 << 50;
}

// The kth timeout never comes before k intervals have passed, and a late turn of the event
// loop does not push the later ones back.
void TestMonotonicTimer::repeatsOnItsGrid()
{
    QFETCH(int, intervalMs);
    QFETCH(int, ticks);
    const qint64 periodNs = qMax(1, intervalMs) * NsPerMs;
    MonotonicTimer timer;
    QVector<qint64> times;
    connect(&timer, &MonotonicTimer::timeout, [&times] { times.append(MonotonicTimer::now()); });

    const qint64 started = MonotonicTimer::now();
    timer.start(intervalMs);
    QCOMPARE(timer.interval(), qMax(1, intervalMs));
    QVERIFY(timer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(times.size() >= ticks, 30000);
    timer.stop();

    for (int k = 0; k < times.size(); ++k) {
        // A timeout that came late takes the place of those it missed.
        QVERIFY2(times.at(k) - started >= (k + 1) * periodNs,
                 qPrintable(QStringLiteral("timeout %1 after %2 ns").arg(k + 1).arg(times.at(k) - started)));
    }
}

void TestMonotonicTimer::firesOnceAtDeadline_data()
{
    QTest::addColumn<qint64>("offsetNs");
    QTest::newRow("in 300 us") << qint64(300000);
    QTest::newRow("in 12.5 ms") << qint64(12500000);
    QTest::newRow("already past") << qint64(-5 * NsPerMs);
}

void TestMonotonicTimer::firesOnceAtDeadline()
{
    QFETCH(qint64, offsetNs);
    MonotonicTimer once;
    MonotonicTimer later;
    QVector<qint64> times;
    connect(&once, &MonotonicTimer::timeout, [&times] { times.append(MonotonicTimer::now()); });
    QSignalSpy laterFired(&later, &MonotonicTimer::timeout);

    const qint64 deadline = MonotonicTimer::now() + offsetNs;
    once.startAt(deadline);
    QVERIFY(once.isActive());
    // A second deadline well after the first shows whether the first fired again meanwhile.
    later.startAt(qMax(deadline, MonotonicTimer::now()) + 20 * NsPerMs);
    QTRY_COMPARE_WITH_TIMEOUT(laterFired.count(), 1, 10000);

    QCOMPARE(times.size(), 1);
    QVERIFY2(times.first() >= deadline, qPrintable(QString::number(deadline - times.first())));
    QVERIFY(!once.isActive());
}

void TestMonotonicTimer::stopEndsTimeouts_data()
{
    QTest::addColumn<bool>("fromItsOwnTimeout");
    QTest::newRow("stopped from outside") << false;
    // As the command queue stops its tick when it gives up.
    QTest::newRow("stopped in its timeout") << true;
}

void TestMonotonicTimer::stopEndsTimeouts()
{
    QFETCH(bool, fromItsOwnTimeout);
    MonotonicTimer timer;
    int timeouts = 0;
    connect(&timer, &MonotonicTimer::timeout, [&] {
        ++timeouts;
        if (fromItsOwnTimeout && timeouts == 3)
            timer.stop();
    });
    timer.start(1);
    QTRY_VERIFY(timeouts >= 3);
    if (!fromItsOwnTimeout)
        timer.stop();
    QVERIFY(!timer.isActive());
    const int atStop = timeouts;

    MonotonicTimer witness;
    QSignalSpy witnessFired(&witness, &MonotonicTimer::timeout);
    witness.startAt(MonotonicTimer::now() + 30 * NsPerMs);
    QTRY_COMPARE_WITH_TIMEOUT(witnessFired.count(), 1, 10000);
    QCOMPARE(timeouts, atStop);
}

// A one-shot deadline and a repeating start replace each other.
void TestMonotonicTimer::restartMovesTheGrid()
{
    MonotonicTimer timer;
    QVector<qint64> times;
    connect(&timer, &MonotonicTimer::timeout, [&times] { times.append(MonotonicTimer::now()); });

    // Were the far deadline kept, only one timeout would come, half a second from now.
    timer.startAt(MonotonicTimer::now() + 500 * NsPerMs);
    const qint64 started = MonotonicTimer::now();
    timer.start(4);
    QTRY_VERIFY(times.size() >= 5);
    QVERIFY(times.first() - started >= 4 * NsPerMs);

    // And a deadline ends the repeating.
    times.clear();
    const qint64 deadline = MonotonicTimer::now() + 10 * NsPerMs;
    timer.startAt(deadline);
    MonotonicTimer witness;
    QSignalSpy witnessFired(&witness, &MonotonicTimer::timeout);
    witness.startAt(deadline + 30 * NsPerMs);
    QTRY_COMPARE_WITH_TIMEOUT(witnessFired.count(), 1, 10000);
    QCOMPARE(times.size(), 1);
    QVERIFY(times.first() >= deadline);
}

// A rest gives no timeouts and keeps the timer active; after the wake the timeouts fall
// on the grid of the start, not one interval after the wake.
void TestMonotonicTimer::restingKeepsTheGrid()
{
    constexpr qint64 periodNs = 200 * NsPerMs;
    MonotonicTimer timer;
    QVector<qint64> times;
    connect(&timer, &MonotonicTimer::timeout, [&] {
        times.append(MonotonicTimer::now());
        if (times.size() == 1)
            timer.rest();
    });
    const qint64 started = MonotonicTimer::now();
    timer.start(200);

    // Woken three quarters into the third interval, past the grid point the rest skipped.
    MonotonicTimer waker;
    connect(&waker, &MonotonicTimer::timeout, [&] {
        QCOMPARE(times.size(), 1);
        QVERIFY(timer.isResting());
        QVERIFY(timer.isActive());
        timer.wake();
        QVERIFY(!timer.isResting());
    });
    waker.startAt(started + 2 * periodNs + 3 * periodNs / 4);
    QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 2, 10000);
    timer.stop();

    const qint64 gridPoint = started + 3 * periodNs;
    QVERIFY2(times.at(1) >= gridPoint, qPrintable(QString::number(gridPoint - times.at(1))));
    // Counted from the wake, it would come only a quarter interval after a full one.
    QVERIFY2(times.at(1) < gridPoint + periodNs * 3 / 4, qPrintable(QString::number(times.at(1) - gridPoint)));
}

// Resting until a time skips the timeouts before it; the next comes at the first grid
// point at or after it, and the timer goes on ticking from there.
void TestMonotonicTimer::restUntilResumesOnTheGrid()
{
    constexpr qint64 periodNs = 20 * NsPerMs;
    MonotonicTimer timer;
    QVector<qint64> times;
    qint64 started = 0;
    connect(&timer, &MonotonicTimer::timeout, [&] {
        times.append(MonotonicTimer::now());
        if (times.size() == 1) {
            timer.restUntil(started + 5 * periodNs + periodNs / 2);
            QVERIFY(timer.isResting());
        }
    });
    started = MonotonicTimer::now();
    timer.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 3, 10000);
    QVERIFY(!timer.isResting());
    timer.stop();

    QVERIFY2(times.at(1) >= started + 6 * periodNs, qPrintable(QString::number(times.at(1) - started)));
    QVERIFY2(times.at(2) >= started + 7 * periodNs, qPrintable(QString::number(times.at(2) - started)));
}

void TestMonotonicTimer::wakeOnlyEndsARest_data()
{
    QTest::addColumn<QString>("before");
    // Stopped while resting: the stop wins.
    QTest::newRow("stopped") << "stop";
    QTest::newRow("never started") << "";
    QTest::newRow("a deadline pending") << "deadline";
}

void TestMonotonicTimer::wakeOnlyEndsARest()
{
    QFETCH(QString, before);
    MonotonicTimer timer;
    QSignalSpy fired(&timer, &MonotonicTimer::timeout);
    if (before == QLatin1String("stop")) {
        timer.start(1);
        timer.rest();
        timer.stop();
    } else if (before == QLatin1String("deadline")) {
        timer.startAt(MonotonicTimer::now() + 40 * NsPerMs);
        // A deadline is not a repeating timer: it does not rest.
        timer.rest();
    }
    QVERIFY(!timer.isResting());
    timer.wake();
    QVERIFY(!timer.isResting());

    MonotonicTimer witness;
    QSignalSpy witnessFired(&witness, &MonotonicTimer::timeout);
    witness.startAt(MonotonicTimer::now() + 60 * NsPerMs);
    QTRY_COMPARE_WITH_TIMEOUT(witnessFired.count(), 1, 10000);
    QCOMPARE(fired.count(), before == QLatin1String("deadline") ? 1 : 0);
    QVERIFY(!timer.isActive());
}

QTEST_GUILESS_MAIN(TestMonotonicTimer)
#include "tst_monotonictimer.moc"
