/*
 * Models the line as one list of timed events served by a single timer. Host bytes get a crossing
 * time and go out as fromHost; answers come in through runAt and sendToHost, wait in m_waiting
 * until pumpHostLine finds the line free, are timed by startTransmission and reach the endpoint
 * through deliver. While an action runs, now() gives its due time instead of the clock, so a late
 * wake-up does not shift the times computed from it.
 */
#include "simwire.h"

#include "monotonictimer.h"
#include "ptyendpoint.h"

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 NsPerSecond = 1000000000;
} // namespace

qint64 SimWire::Crossing::byteCrossedAt(int index) const
{
    // The run is rounded up once, not per byte: timed, byte 0 has crossed after 10834 ns and byte
    // 9 after 108334 ns, not 108340.
    return startNs + (timed ? wireTimeNs(qMax(0, index) + 1) : 0);
}

SimWire::SimWire(PtyEndpoint *line, QObject *parent)
    : QObject(parent)
    , m_line(line)
    , m_timer(new MonotonicTimer(this))
{
    connect(m_timer, &MonotonicTimer::timeout, this, &SimWire::runDue);
    connect(m_line, &PtyEndpoint::bytesReceived, this, &SimWire::takeFromHost);
    // Connected ahead of the hostClosed relay: slots run in connection order, so listeners find
    // the host-bound queue already emptied.
    connect(m_line, &PtyEndpoint::hostClosed, this, &SimWire::dropHostBound);
    connect(m_line, &PtyEndpoint::hostClosed, this, &SimWire::hostClosed);
}

qint64 SimWire::wireTimeNs(int bytes)
{
    // Rounded up, so that the line is never faster than the wire.
    return (qint64(bytes) * BitsPerByte * NsPerSecond + WireBaud - 1) / WireBaud;
}

void SimWire::setThrottled(bool on)
{
    m_throttled = on;
}

void SimWire::setUsbLatencyUs(int us)
{
    m_usbLatencyNs = qint64(qMax(0, us)) * 1000;
}

int SimWire::usbLatencyUs() const
{
    return int(m_usbLatencyNs / 1000);
}

qint64 SimWire::now() const
{
    return m_runningAtNs != 0 ? m_runningAtNs : MonotonicTimer::now();
}

void SimWire::takeFromHost(const QByteArray &bytes)
{
    const qint64 arrival = now() + m_usbLatencyNs / 2;
    // A read that arrives while an earlier one is still crossing starts when that one ends, so
    // reads queue up instead of overlapping.
    const Crossing crossing {qMax(arrival, m_adapterLineFreeNs), m_throttled};
    m_adapterLineFreeNs = crossing.byteCrossedAt(bytes.size() - 1);
    emit fromHost(bytes, crossing);
}

void SimWire::runAt(qint64 dueNs, const std::function<void()> &action)
{
    if (m_events.isEmpty() && m_waiting.isEmpty() && m_runningAtNs == 0) {
        // Nothing else is under way, so nothing can tell running it now from running it at
        // dueNs: it runs as of dueNs, and what it sends leaves no earlier.
        run({dueNs, action, QByteArray()});
        return;
    }
    schedule({dueNs, action, QByteArray()});
}

void SimWire::sendToHost(const QList<Segment> &segments, Priority priority, qint64 notBeforeNs)
{
    m_waiting.append({segments, priority, qMax(now(), notBeforeNs)});
    pumpHostLine();
}

void SimWire::schedule(Event event)
{
    // upper_bound puts an event behind those with the same due time, so equal times run in the
    // order they were scheduled.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.dueNs,
                                     [](qint64 due, const Event &queued) { return due < queued.dueNs; });
    // Must be settled before the insert, which invalidates the iterator. Only a new front event
    // needs the timer set again.
    const bool first = at == m_events.begin();
    if (!event.delivery.isEmpty())
        ++m_pendingDeliveries;
    m_events.insert(at, std::move(event));
    if (first)
        m_timer->startAt(m_events.first().dueNs);
}

void SimWire::runDue()
{
    while (!m_events.isEmpty() && m_events.first().dueNs <= MonotonicTimer::now()) {
        // Taken off the list before it runs, because its action may schedule more events and
        // change the list.
        const Event event = m_events.takeFirst();
        if (!event.delivery.isEmpty())
            --m_pendingDeliveries;
        run(event);
    }
    if (!m_events.isEmpty())
        m_timer->startAt(m_events.first().dueNs);
}

void SimWire::run(const Event &event)
{
    if (!event.action) {
        m_line->write(event.delivery);
        return;
    }
    // Put back afterwards, so that now() returns to the clock, or to the enclosing action's time
    // if runs are nested.
    const qint64 outer = m_runningAtNs;
    m_runningAtNs = event.dueNs;
    event.action();
    m_runningAtNs = outer;
}

void SimWire::pumpHostLine()
{
    while (!m_waiting.isEmpty()) {
        const qint64 at = now();
        if (m_hostLineFreeNs > at) {
            wakeForPump(m_hostLineFreeNs);
            return;
        }
        // Picks the first ready reply in queue order, or else the first ready live data; a frame
        // already crossing is not interrupted.
        int chosen = -1;
        qint64 earliest = std::numeric_limits<qint64>::max();
        for (int i = 0; i < m_waiting.size(); ++i) {
            const Transmission &waiting = m_waiting.at(i);
            if (waiting.readyNs > at) {
                // Only used when nothing is ready: the soonest ready time is then when to look
                // again.
                earliest = qMin(earliest, waiting.readyNs);
            } else if (waiting.priority == Priority::Reply) {
                chosen = i;
                break;
            } else if (chosen < 0) {
                chosen = i;
            }
        }
        if (chosen < 0) {
            wakeForPump(earliest);
            return;
        }
        startTransmission(m_waiting.takeAt(chosen));
    }
}

void SimWire::wakeForPump(qint64 atNs)
{
    // A wake-up no later than this one is already due to look again.
    if (m_pumpAtNs >= 0 && m_pumpAtNs <= atNs)
        return;
    m_pumpAtNs = atNs;
    // The mark is cleared before pumping; otherwise wakeForPump would take this spent wake-up for
    // a pending one and schedule no further one.
    schedule({atNs, [this] { m_pumpAtNs = -1; pumpHostLine(); }, QByteArray()});
}

void SimWire::startTransmission(const Transmission &transmission)
{
    qint64 end = now();
    for (const Segment &segment : transmission.segments) {
        // The gap comes ahead of the piece, and a piece is delivered whole once its last byte has
        // crossed.
        end += segment.gapNs + (m_throttled ? wireTimeNs(segment.bytes.size()) : 0);
        deliver(end + (m_usbLatencyNs - m_usbLatencyNs / 2), segment.bytes);
    }
    // Leaves out the USB share, so the next frame can start crossing while this one is still on
    // the USB hop.
    m_hostLineFreeNs = end;
}

void SimWire::deliver(qint64 dueNs, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Bytes reach the host in the order they crossed.
    dueNs = qMax(dueNs, m_lastDeliveryNs);
    m_lastDeliveryNs = dueNs;
    // Writing at once is allowed only with no delivery queued, or these bytes would overtake
    // earlier ones.
    if (m_pendingDeliveries == 0 && dueNs <= MonotonicTimer::now())
        m_line->write(bytes);
    else
        schedule({dueNs, {}, bytes});
}

void SimWire::dropHostBound()
{
    qint64 dropped = 0;
    for (const Transmission &waiting : qAsConst(m_waiting)) {
        for (const Segment &segment : waiting.segments)
            dropped += segment.bytes.size();
    }
    m_waiting.clear();
    const auto isDelivery = [](const Event &event) { return !event.delivery.isEmpty(); };
    for (const Event &event : qAsConst(m_events)) {
        if (isDelivery(event))
            dropped += event.delivery.size();
    }
    // Actions stay queued, among them the pump's wake-up, which m_pumpAtNs still counts on.
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(), isDelivery), m_events.end());
    m_pendingDeliveries = 0;
    m_line->discard(dropped);
}
