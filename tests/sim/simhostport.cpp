/*
 * Plays the host on a serial line to an adapter: it wraps commands in frames, sends them and waits
 * for the matching answer. Incoming bytes are added to m_received as a full record and to
 * m_pending, from which takeFrame cuts whole frames. The waits build on each other, from any frame
 * to a CAN frame to the answer for one command, and what a wait passes over is gone. They run a
 * nested event loop, so other events of the thread are handled meanwhile.
 */
#include "simhostport.h"

#include "bigendian.h"
#include "datalineframe.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

SimHostPort::SimHostPort(QObject *parent)
    : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SimHostPort::readAvailable);
}

bool SimHostPort::open(const QString &name, qint32 baud)
{
    m_port.setPortName(name);
    m_port.setBaudRate(baud);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    // Cleared before the port opens, so leftovers of an earlier session cannot pass for an answer.
    m_pending.clear();
    m_received.clear();
    m_reads = 0;
    return m_port.open(QIODevice::ReadWrite);
}

void SimHostPort::close()
{
    m_port.close();
}

QSerialPort &SimHostPort::port()
{
    return m_port;
}

QByteArray SimHostPort::frameToAdapter(const QByteArray &payload)
{
    return DatalineFrame::build(DatalineFrame::StartToAdapter, payload);
}

QByteArray SimHostPort::frameFromAdapter(const QByteArray &payload)
{
    return DatalineFrame::build(DatalineFrame::StartFromAdapter, payload);
}

// The size is tested first, so crcMatches never gets fewer than two bytes.
bool SimHostPort::crcOk(const QByteArray &frame)
{
    return frame.size() >= 2 && DatalineFrame::crcMatches(frame);
}

// Gives 8 bytes: code, counter, up to six parameter bytes and 0x55 as filler. Code 1, counter 2
// and the parameter AA give 01 02 AA 55 55 55 55 55; parameters past the sixth are cut off.
QByteArray SimHostPort::cro(quint8 code, quint8 counter, const QByteArray &parameters)
{
    QByteArray bytes;
    bytes.append(char(code));
    bytes.append(char(counter));
    bytes.append(parameters.left(6));
    bytes.append(8 - bytes.size(), char(0x55));
    return bytes;
}

QByteArray SimHostPort::bigEndian32(quint32 value)
{
    return BigEndian::bytes(value);
}

// Keeps the low byte of each value.
QByteArray SimHostPort::bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

void SimHostPort::sendFrame(const QByteArray &payload)
{
    m_port.write(frameToAdapter(payload));
}

void SimHostPort::sendHandshake()
{
    sendFrame(QByteArray::fromHex("1201"));
}

// The payload is the type byte, the id with its high byte first, two zero bytes, the data length
// in one byte and the data: 16 bytes for 8 bytes of data.
void SimHostPort::sendCan(quint32 id, const QByteArray &data)
{
    QByteArray payload(1, char(FrameCanTx));
    payload.append(bigEndian32(id));
    payload.append(2, '\0');
    payload.append(char(data.size()));
    payload.append(data);
    sendFrame(payload);
}

void SimHostPort::sendCro(const QByteArray &cro)
{
    sendCan(EcuContract::CroCanId, cro);
}

// Looks for a buffered frame before waiting, so even a timeout of 0 returns one that is already
// complete.
bool SimHostPort::waitForFrame(QByteArray *frame, int timeoutMs)
{
    // Woken by each read rather than polled, so that long command sequences stay quick.
    const QDeadlineTimer deadline(timeoutMs);
    while (!takeFrame(frame)) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        // Wakes the loop at the deadline if no bytes come. The timer call and the connection below
        // end with the loop object, so each round starts with fresh ones.
        QTimer::singleShot(int(deadline.remainingTime()), &loop, &QEventLoop::quit);
        connect(this, &SimHostPort::bytesArrived, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool SimHostPort::waitForCan(CanFrame *can, int timeoutMs)
{
    // One deadline for the whole wait: each round gets only the time left, or a stream of other
    // frames could prolong it without end.
    QDeadlineTimer deadline(timeoutMs);
    QByteArray frame;
    while (waitForFrame(&frame, int(qMax<qint64>(0, deadline.remainingTime())))) {
        if (frame.size() != 19 || quint8(frame.at(2)) != FrameCanRx)
            continue;
        // Received ids have their low byte first, unlike those sent, so the loop runs from byte 6
        // down to 3: 01 02 00 00 gives 0x201.
        can->id = 0;
        for (int i = 6; i >= 3; --i)
            can->id = (can->id << 8) | quint8(frame.at(i));
        can->data = frame.mid(10, quint8(frame.at(9)));
        return true;
    }
    return false;
}

bool SimHostPort::request(const QByteArray &cro, QByteArray *crm, int timeoutMs)
{
    return exchange(EcuContract::CroCanId, EcuContract::CrmCanId, cro, crm, timeoutMs);
}

bool SimHostPort::bootRequest(const QByteArray &cro, QByteArray *crm, int timeoutMs)
{
    return exchange(EcuContract::BootCroCanId, EcuContract::BootCrmCanId, cro, crm, timeoutMs);
}

bool SimHostPort::exchange(quint32 croId, quint32 crmId, const QByteArray &cro, QByteArray *crm, int timeoutMs)
{
    sendCan(croId, cro);
    QDeadlineTimer deadline(timeoutMs);
    CanFrame can;
    while (waitForCan(&can, int(qMax<qint64>(0, deadline.remainingTime())))) {
        // Takes only a positive answer, first byte 0xFF, whose third byte repeats the counter from
        // the command's second byte. A late answer to an earlier command is skipped, and a refusal
        // ends as a timeout. The command must have at least two bytes.
        if (can.id == crmId && can.data.size() == 8 && quint8(can.data.at(0)) == 0xFF
            && can.data.at(2) == cro.at(1)) {
            *crm = can.data;
            return true;
        }
    }
    return false;
}

QByteArray SimHostPort::received() const
{
    return m_received;
}

int SimHostPort::readCount() const
{
    return m_reads;
}

void SimHostPort::readAvailable()
{
    const QByteArray bytes = m_port.readAll();
    if (bytes.isEmpty())
        return;
    // Counts reads that brought bytes, not frames: one frame may take several reads.
    ++m_reads;
    m_received.append(bytes);
    m_pending.append(bytes);
    // Comes last, because a woken waitForFrame looks in m_pending at once.
    emit bytesArrived();
}

bool SimHostPort::takeFrame(QByteArray *frame)
{
    const int start = m_pending.indexOf(char(DatalineFrame::StartFromAdapter));
    if (start < 0)
        return false;
    // Drops whatever came before the start byte, so the length is at index 1.
    m_pending.remove(0, start);
    if (m_pending.size() < 2)
        return false;
    // The length covers the whole frame, including the start byte and itself.
    const int length = quint8(m_pending.at(1));
    if (length < DatalineFrame::MinLength) {
        // Not a frame the adapter could send: resynchronise after this start byte.
        m_pending.remove(0, 1);
        return takeFrame(frame);
    }
    // A frame still incomplete stays in m_pending until later reads bring the rest.
    if (m_pending.size() < length)
        return false;
    *frame = m_pending.left(length);
    // Bytes after this frame stay for the next call.
    m_pending.remove(0, length);
    return true;
}
