#ifndef SIMWIRE_H
#define SIMWIRE_H

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

class MonotonicTimer;
class PtyEndpoint;

// The serial line between the host's USB bridge and the adapter, both ways, with the USB
// hop on top: when a frame from the host has crossed to the adapter, and when a frame for
// the host reaches it. Times are nanoseconds on MonotonicTimer::now()'s clock.
//
// Throttled, every byte takes its wire time (10 bits at 923076 baud) and each direction
// carries one frame at a time; unthrottled the line takes no time. The USB latency is a
// round trip, half of it on each way.
//
// Each thing happens on one wake-up at the moment it is due. A frame from the host that
// finishes crossing while nothing else is under way is handled at once, as of the moment
// its last byte will have crossed, and what it sends is timed from that moment: a command
// and its reply then cost one wake-up, when the reply reaches the host.
//
// Towards the host, a reply overtakes live data that has not started crossing yet, as an
// ECU sends its pending command reply before its next DAQ message.
class SimWire : public QObject
{
    Q_OBJECT
public:
    static constexpr int WireBaud = 923076;
    static constexpr int BitsPerByte = 10;

    // Where the bytes of one read from the host cross: from startNs on, one after the other.
    struct Crossing
    {
        qint64 startNs = 0;
        bool timed = false;
        // When byte index (0-based) has crossed; bytes before the read count as byte 0.
        qint64 byteCrossedAt(int index) const;
    };
    // A piece of a transmission to the host, after gapNs of quiet line.
    struct Segment
    {
        QByteArray bytes;
        qint64 gapNs = 0;
    };
    enum class Priority { Reply, LiveData };

    explicit SimWire(PtyEndpoint *line, QObject *parent = nullptr);

    // What count bytes take on the wire, rounded up to the nanosecond.
    static qint64 wireTimeNs(int count);

    void setThrottled(bool on);
    void setUsbLatencyUs(int us);
    int usbLatencyUs() const;

    // The moment being handled: the due time of what runs now, else the clock.
    qint64 now() const;

    // Runs action when the clock reaches dueNs, in order with everything else that is due.
    void runAt(qint64 dueNs, const std::function<void()> &action);
    // Segments sent back to back, none of them before notBeforeNs; nothing comes between them.
    void sendToHost(const QList<Segment> &segments, Priority priority, qint64 notBeforeNs = 0);

signals:
    // Bytes the host wrote, as they enter the line.
    void fromHost(const QByteArray &bytes, const SimWire::Crossing &crossing);
    // What was still on its way to the host is dropped then.
    void hostClosed();

private:
    struct Transmission
    {
        QList<Segment> segments;
        Priority priority;
        qint64 readyNs;
    };
    struct Event
    {
        qint64 dueNs;
        std::function<void()> action;
        // Bytes handed to the host, for events that deliver them.
        QByteArray delivery;
    };

    void takeFromHost(const QByteArray &bytes);
    void schedule(Event event);
    void runDue();
    void run(const Event &event);
    // Starts whatever may cross now; wakes up again when the line is free or a frame is ready.
    void pumpHostLine();
    void wakeForPump(qint64 atNs);
    void startTransmission(const Transmission &transmission);
    void deliver(qint64 dueNs, const QByteArray &bytes);
    void dropHostBound();

    PtyEndpoint *m_line;
    MonotonicTimer *m_timer;
    QList<Event> m_events;
    QList<Transmission> m_waiting;
    bool m_throttled = false;
    qint64 m_usbLatencyNs = 0;
    qint64 m_adapterLineFreeNs = 0;
    qint64 m_hostLineFreeNs = 0;
    qint64 m_lastDeliveryNs = 0;
    qint64 m_pumpAtNs = -1;
    int m_pendingDeliveries = 0;
    // The due time of the event being run; 0 outside one.
    qint64 m_runningAtNs = 0;
};

#endif // SIMWIRE_H
