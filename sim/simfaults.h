#ifndef SIMFAULTS_H
#define SIMFAULTS_H

#include <QMetaType>
#include <QtGlobal>

// Where a fault strikes: every frame, or only the replies to one command code. The code is
// the application's or the boot loader's, whichever the ECU runs.
struct FaultScope
{
    // onlyCommand for "every frame and every command".
    static constexpr int AnyCommand = -1;
    // What frames that answer no command (DTOs, line status, injected frames) count as;
    // as onlyCommand it limits a frame fault to those frames.
    static constexpr int NoCommand = -2;

    bool enabled = false;
    int onlyCommand = AnyCommand;

    bool appliesTo(int command) const
    {
        return enabled && (onlyCommand == AnyCommand || onlyCommand == command);
    }
    static FaultScope on(int onlyCommand = AnyCommand) { return {true, onlyCommand}; }
};

// Which of the frames in a fault's scope it strikes: every n-th, at most count times
// (-1: no end). Each new setting counts from the start again.
struct FaultCadence
{
    int every = 1;
    int count = -1;
    quint32 setting = 0;
};

// How far a fault's cadence has gone, kept by the part of the simulator it strikes.
class FaultCadenceCounter
{
public:
    // Counts one frame in the fault's scope; true when the fault strikes it.
    bool strikes(const FaultCadence &cadence)
    {
        if (cadence.setting != m_setting) {
            m_setting = cadence.setting;
            m_seen = 0;
            m_struck = 0;
        }
        if (cadence.count >= 0 && m_struck >= cadence.count)
            return false;
        if (++m_seen % qMax(1, cadence.every) != 0)
            return false;
        ++m_struck;
        return true;
    }
    int struck() const { return m_struck; }

private:
    quint32 m_setting = 0;
    int m_seen = 0;
    int m_struck = 0;
};

// The faults the simulated adapter and ECU can show, all off by default.
struct SimFaults
{
    // CCP replies. A silenced command is treated as lost on the bus: it is not executed.
    FaultScope silence;
    FaultCadence silenceCadence;
    // The command is executed, but its CRM is lost on its way back.
    FaultScope lostReply;
    FaultCadence lostReplyCadence;
    // The command is refused with errorCodeValue and not executed.
    FaultScope errorCode;
    quint8 errorCodeValue = 0x10;
    // The CRM carries CTR + 1.
    FaultScope wrongCounter;
    // Every CONNECT's CRM carries this CTR (0 to 255), as from an ECU that does not echo the
    // CONNECT's own; -1 for the CONNECT's own.
    int connectCtr = -1;
    // The CRM is sent lateReplyMs after the command was executed.
    FaultScope lateReply;
    int lateReplyMs = 300;
    FaultScope duplicateReply;
    // The CRM comes from foreignReplyCanId, whose low byte is not the reply mark 0x08.
    FaultScope foreignReplyId;
    quint32 foreignReplyCanId = 0x018;
    // DAQ list 0 counts as running but no DTO is sent.
    bool dtosStopped = false;
    // The boot loader answers every UNLOCK as it answers a wrong key.
    bool refusedKey = false;

    // Frames to the host. Scoped by the command a CRM answers (FaultScope::NoCommand for the rest).
    FaultScope badCrc;
    // The reply to a command in scope is held back and goes out right behind the next
    // command reply, in the same write, so the host reads both at once.
    FaultScope heldReply;
    FaultCadence heldReplyCadence;
    // Each frame goes out in two writes splitGapMs apart.
    FaultScope splitFrames;
    int splitGapMs = 3;
    FaultScope junkBeforeFrames;
    // One bit of the frame's type or data is flipped on the line, behind the CRC computed
    // over the frame as sent: at flippedByteAt (0 is the type byte), or, with -1, at a byte
    // and bit that move on with every frame struck.
    FaultScope flippedBit;
    FaultCadence flippedBitCadence;
    int flippedByteAt = -1;

    // Adapter behaviour.
    quint8 handshakeStatus = 1;
    // Each CAN frame from the host is answered with a transmit status; status 0 means the
    // frame never reached the bus, so it is dropped.
    bool reportTxStatus = false;
    quint8 txStatus = 1;
    // Bytes to the host no faster than the wire (923076 baud, 10 bits a byte).
    bool throttle = false;
};

// For tables of fault cases in tests.
Q_DECLARE_METATYPE(SimFaults)

#endif // SIMFAULTS_H
