#ifndef DATALINEADAPTERSIM_H
#define DATALINEADAPTERSIM_H

#include "simfaults.h"
#include "simwire.h"

#include <QByteArray>
#include <QObject>
#include <optional>

// One frame as it came from the host. An impossible length byte leaves only the start
// byte and the length in bytes, with lengthOk false; such a frame's CRC is not checked.
struct HostFrameRecord
{
    QByteArray bytes;
    bool lengthOk = true;
    bool crcOk = false;
};

// The USB data-line adapter: cuts the host's 0xA1 frames, answers the handshake, puts the
// CAN frames it is given on the bus and wraps CAN frames from the bus in 0xB1 frames.
// It handles each frame from the host once the frame's last byte has crossed the wire.
class DatalineAdapterSim : public QObject
{
    Q_OBJECT
public:
    static constexpr int CanDataLength = 8;
    // Transmit status values.
    static constexpr quint8 TxNotSent = 0;
    static constexpr quint8 TxSent = 1;

    explicit DatalineAdapterSim(SimWire *wire, QObject *parent = nullptr);

    void setFaults(const SimFaults &faults);
    // The next count CAN frames from the host are reported not sent and dropped, as by a
    // busy bus; the frame after them is reported sent and goes out. 0 cancels.
    void refuseCanFrames(int count);

    // B1, length, type, data, CRC-7.
    static QByteArray frameToHost(quint8 type, const QByteArray &data);
    // The data of a received-CAN frame: identifier least significant byte first, two
    // reserved bytes, DLC, eight data bytes (zero-filled).
    static QByteArray canRxData(quint32 id, const QByteArray &data);

    // command: the CCP command a CRM answers, for faults limited to one command; frames
    // that answer none are live data. delayMs: held back that long before the wire.
    void sendCanToHost(quint32 id, const QByteArray &data, int command = FaultScope::NoCommand, int delayMs = 0);
    void sendLineStatus(quint8 status);
    void sendRawToHost(const QByteArray &bytes);

signals:
    void frameFromHost(const HostFrameRecord &record);
    void canFromHost(quint32 id, const QByteArray &data);

private:
    void receive(const QByteArray &bytes, const SimWire::Crossing &crossing);
    void handleFrame(const QByteArray &frame);
    void handleCanTx(const QByteArray &frame);
    // The transmit status to report for the next CAN frame, if any.
    std::optional<quint8> nextTxStatus();
    void sendFrame(quint8 type, const QByteArray &data, int command, int delayMs = 0);

    SimWire *m_wire;
    SimFaults m_faults;
    FaultCadenceCounter m_flips;
    FaultCadenceCounter m_holds;
    // A command reply held back to go out behind the next one.
    QByteArray m_heldReply;
    QByteArray m_input;
    int m_refusalsLeft = 0;
    bool m_reportSentAfterRefusals = false;
};

#endif // DATALINEADAPTERSIM_H
