/*
 * Stands between the host's serial line and the simulated CAN bus. Bytes from the host are
 * gathered, cut into frames and checked, and each frame is acted on at the time its last byte has
 * crossed the wire; CAN frames among them go out as a signal. Frames for the host pass through one
 * function that applies the line faults before handing them to the wire. Input and a held reply
 * outlive single calls, until the host closes the port.
 */
#include "datalineadaptersim.h"

#include "bigendian.h"
#include "datalineframe.h"
#include "simlog.h"

#include <utility>

namespace {
// Bytes without a start byte among them, as a noisy line might deliver.
const QByteArray JunkBytes = QByteArray::fromHex("007eff");
// The wire counts time in nanoseconds, the faults and delays in milliseconds.
constexpr qint64 NsPerMs = 1000000;

// What the adapter takes from the host: the frames the tool's link cuts, but
// starting with the host's start byte.
const DatalineFrameRules HostRules{DatalineFrame::StartToAdapter, 2, DatalineFrame::isPossibleLength};
} // namespace

DatalineAdapterSim::DatalineAdapterSim(SimWire *wire, QObject *parent)
    : QObject(parent)
    , m_wire(wire)
{
    connect(m_wire, &SimWire::fromHost, this, &DatalineAdapterSim::receive);
    // A partial frame from a previous session must not swallow the next one, and what was
    // held back for the host is dropped with the rest that was on its way.
    connect(m_wire, &SimWire::hostClosed, this, [this] {
        m_input.clear();
        m_heldReply.clear();
    });
}

void DatalineAdapterSim::setFaults(const SimFaults &faults)
{
    m_faults = faults;
}

// Replaces what is left of an earlier count; 0 or less cancels the refusals and the report that
// would follow them.
void DatalineAdapterSim::refuseCanFrames(int count)
{
    m_refusalsLeft = qMax(0, count);
    m_reportSentAfterRefusals = m_refusalsLeft > 0;
}

QByteArray DatalineAdapterSim::frameToHost(quint8 type, const QByteArray &data)
{
    return DatalineFrame::build(DatalineFrame::StartFromAdapter, char(type) + data);
}

QByteArray DatalineAdapterSim::canRxData(quint32 id, const QByteArray &data)
{
    const int dlc = qMin(data.size(), CanDataLength);
    QByteArray payload;
    payload.reserve(DatalineFrame::CanHeaderLength + CanDataLength);
    // The identifier goes out least significant byte first, 0x123 as 23 01 00 00, whereas frames
    // from the host carry it most significant byte first.
    for (int shift = 0; shift < 32; shift += 8)
        payload.append(char(id >> shift));
    payload.append(2, '\0');
    payload.append(char(dlc));
    payload.append(data.left(dlc));
    // Padding keeps the payload the same length for every DLC.
    payload.append(CanDataLength - dlc, '\0');
    return payload;
}

void DatalineAdapterSim::sendCanToHost(quint32 id, const QByteArray &data, int command, int delayMs)
{
    sendFrame(FrameCanRx, canRxData(id, data), command, delayMs);
}

void DatalineAdapterSim::sendLineStatus(quint8 status)
{
    sendFrame(FrameLineStatus, QByteArray(1, char(status)), FaultScope::NoCommand);
}

// The bytes go out as they are, with no framing or faults, and do not release a held reply.
void DatalineAdapterSim::sendRawToHost(const QByteArray &bytes)
{
    m_wire->sendToHost({{bytes, 0}}, SimWire::Priority::Reply);
}

// The order matters: the damage is done to the single frame, a held reply is joined on next, and
// junk and splitting then apply to the joined bytes.
void DatalineAdapterSim::sendFrame(quint8 type, const QByteArray &data, int command, int delayMs)
{
    QByteArray frame = frameToHost(type, data);
    if (m_faults.badCrc.appliesTo(command))
        frame[frame.size() - 1] = char(frame.back() ^ 0x01);
    // The CRC is not recomputed, so it no longer fits the contents.
    if (m_faults.flippedBit.appliesTo(command) && m_flips.strikes(m_faults.flippedBitCadence)) {
        // Between the length byte and the CRC: the type and the data.
        constexpr int first = 2;
        const int span = frame.size() - first - 1;
        const int n = m_flips.struck() - 1;
        // Without a fixed position the flip wanders with each strike. A frame of 19 bytes has a
        // span of 16, so n = 4 gives 20 % 16 = 4 and bit 4, which changes frame[6]. A fixed
        // position is held to the last data byte and flips bit 0.
        const int at = m_faults.flippedByteAt >= 0 ? qMin(m_faults.flippedByteAt, span - 1) : (n * 5) % span;
        const int bit = m_faults.flippedByteAt >= 0 ? 0 : n % 8;
        frame[first + at] = char(frame.at(first + at) ^ (1 << bit));
    }
    if (command != FaultScope::NoCommand) {
        // At most one reply is held at a time. The next reply goes out first with the held one
        // right behind it, so the host sees the two in reverse order. Status reports and live data
        // pass by without releasing it.
        if (m_heldReply.isEmpty() && m_faults.heldReply.appliesTo(command) && m_holds.strikes(m_faults.heldReplyCadence)) {
            qCDebug(lcSim) << "reply held back" << frame.toHex(' ');
            m_heldReply = frame;
            return;
        }
        frame += std::exchange(m_heldReply, QByteArray());
    }
    QList<SimWire::Segment> segments;
    if (m_faults.junkBeforeFrames.appliesTo(command))
        segments.append({JunkBytes, 0});
    if (m_faults.splitFrames.appliesTo(command)) {
        // A frame of 19 bytes is split into 9 and 10.
        const int half = frame.size() / 2;
        segments.append({frame.left(half), 0});
        segments.append({frame.mid(half), m_faults.splitGapMs * NsPerMs});
    } else {
        segments.append({frame, 0});
    }
    // A CAN frame that answers no command is live data; status reports also carry no command but
    // keep the priority of replies.
    const bool liveData = type == FrameCanRx && command == FaultScope::NoCommand;
    m_wire->sendToHost(segments, liveData ? SimWire::Priority::LiveData : SimWire::Priority::Reply,
                       m_wire->now() + delayMs * NsPerMs);
}

void DatalineAdapterSim::receive(const QByteArray &bytes, const SimWire::Crossing &crossing)
{
    m_input.append(bytes);
    // Where this read's first byte stands in the input.
    int readAt = m_input.size() - bytes.size();
    const auto consume = [this, &readAt](int count) {
        m_input.remove(0, count);
        readAt -= count;
    };
    // When the first count bytes of the input have crossed.
    const auto crossedAt = [&crossing, &readAt](int count) { return crossing.byteCrossedAt(count - 1 - readAt); };
    for (;;) {
        const int before = m_input.size();
        const DatalineFrame::Found found = DatalineFrame::seek(m_input, HostRules);
        // The search may itself drop bytes from the front, which moves the read's start as well.
        readAt -= before - m_input.size();
        switch (found.cut) {
        case DatalineFrame::Cut::NoStart:
            // Nothing here can start a frame.
            m_input.clear();
            return;
        case DatalineFrame::Cut::NeedMore:
            // The partial frame stays in the input for the next read to complete.
            return;
        case DatalineFrame::Cut::BadLength: {
            const HostFrameRecord record {m_input.left(2), false, false};
            m_wire->runAt(crossedAt(2), [this, record] { emit frameFromHost(record); });
            // Only the start byte is given up, so a frame beginning right after it is still found.
            consume(1);
            continue;
        }
        case DatalineFrame::Cut::Frame:
            break;
        }
        const QByteArray frame = m_input.left(found.length);
        // Worked out before consume(), which shifts the position it depends on. The frame is a
        // copy for the same reason: the input has moved on when the wire runs the action.
        const qint64 crossed = crossedAt(found.length);
        if (!DatalineFrame::crcMatches(frame)) {
            // The length may be corrupt too: look for the next start byte inside.
            m_wire->runAt(crossed, [this, frame] {
                emit frameFromHost({frame, true, false});
                qCDebug(lcSim) << "frame with bad CRC dropped" << frame.toHex(' ');
            });
            consume(1);
            continue;
        }
        consume(found.length);
        m_wire->runAt(crossed, [this, frame] {
            // Listeners hear of the frame before anything it causes.
            emit frameFromHost({frame, true, true});
            handleFrame(frame);
        });
    }
}

void DatalineAdapterSim::handleFrame(const QByteArray &frame)
{
    switch (quint8(frame.at(2))) {
    case FrameHandshake:
        sendLineStatus(m_faults.handshakeStatus);
        break;
    case FrameCmd15:
        // Accepted; the host awaits no answer.
        break;
    case FrameCanTx:
        handleCanTx(frame);
        break;
    default:
        qCDebug(lcSim) << "frame of unknown type ignored" << frame.toHex(' ');
        break;
    }
}

void DatalineAdapterSim::handleCanTx(const QByteArray &frame)
{
    // Drops start, length and type in front and the CRC at the end.
    const QByteArray payload = frame.mid(3, frame.size() - 4);
    constexpr int header = DatalineFrame::CanHeaderLength;
    // A payload too short to hold a DLC gives -1 and is ignored below. The length must match
    // exactly: a DLC of 8 needs 15 bytes.
    const int dlc = payload.size() >= header ? quint8(payload.at(header - 1)) : -1;
    if (dlc < 0 || dlc > CanDataLength || payload.size() != header + dlc) {
        qCDebug(lcSim) << "malformed CAN frame ignored" << frame.toHex(' ');
        return;
    }
    const quint32 id = BigEndian::read(payload);
    // The adapter reports the transmission before the bus can bring an answer.
    const std::optional<quint8> status = nextTxStatus();
    if (status)
        sendFrame(FrameTxStatus, QByteArray(1, char(*status)), FaultScope::NoCommand);
    // An empty status is not equal to TxNotSent, so a frame without a report still reaches the
    // bus.
    if (status == TxNotSent) {
        qCDebug(lcSim) << "CAN frame reported not sent and dropped" << frame.toHex(' ');
        return;
    }
    emit canFromHost(id, payload.mid(header, dlc));
}

// Each call uses up one step of the sequence: after refuseCanFrames(2) the next frames report not
// sent, not sent and sent, and only then does the configured status apply.
std::optional<quint8> DatalineAdapterSim::nextTxStatus()
{
    if (m_refusalsLeft > 0) {
        --m_refusalsLeft;
        return TxNotSent;
    }
    if (std::exchange(m_reportSentAfterRefusals, false))
        return TxSent;
    if (m_faults.reportTxStatus)
        return m_faults.txStatus;
    return std::nullopt;
}
