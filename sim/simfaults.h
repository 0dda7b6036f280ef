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

// The faults the simulated adapter and ECU can show, all off by default.
struct SimFaults
{
    // CCP replies. A silenced command is treated as lost on the bus: it is not executed.
    FaultScope silence;
    // The command is refused with errorCodeValue and not executed.
    FaultScope errorCode;
    quint8 errorCodeValue = 0x10;
    // The CRM carries CTR + 1.
    FaultScope wrongCounter;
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
    // Each frame goes out in two writes splitGapMs apart.
    FaultScope splitFrames;
    int splitGapMs = 3;
    FaultScope junkBeforeFrames;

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
