#ifndef CCPPROTOCOL_H
#define CCPPROTOCOL_H

#include <QtGlobal>

// CCP command codes (byte 0 of a command message) spoken between the tool and the ECU.
namespace CcpCommand {
enum Code : quint8 {
    Connect = 0x01,
    SetMta = 0x02,
    Dnload = 0x03,
    StartStop = 0x06,
    Disconnect = 0x07,
    StartStopAll = 0x08,
    ShortUp = 0x0F,
    SetDaqPtr = 0x15,
    WriteDaq = 0x16,
    Dnload6 = 0x23,
};
} // namespace CcpCommand

// Command codes of the ECU's boot loader (its own set, on its own CAN identifiers).
namespace BootCommand {
enum Code : quint8 {
    Connect = 0x01,
    SetMta = 0x02,
    ClearMemory = 0x10,
    GetSeed = 0x12,
    Unlock = 0x13,
    Program = 0x18,
    Program6 = 0x22,
};
} // namespace BootCommand

// The CCP message layout and the master's timing, as the tool and the simulator speak them.
namespace CcpProtocol {

// Every CRO and CRM is one CAN frame of eight bytes; unused CRO bytes are filler.
constexpr int MessageLength = 8;
constexpr quint8 FillerByte = 0x55;
// Byte 0 of a reply: a command reply carries this PID; anything else is a DTO whose
// PID is the number of its ODT.
constexpr quint8 CrmPid = 0xFF;
// DNLOAD and SHORT_UP carry at most five bytes, DNLOAD_6 exactly six.
constexpr int MaxTransferBytes = 5;
constexpr int Dnload6Bytes = 6;
// A DAQ list's ODTs hold seven one-byte elements each.
constexpr int OdtSize = 7;
// What START_STOP asks for: the ECU's event channel and a prescaler of one.
constexpr quint8 DaqEventChannel = 0x55;
constexpr quint16 DaqPrescaler = 1;

// The master's queue: an unanswered command is sent again after the reply time-out,
// and after MaxSends sends the link counts as lost.
constexpr int ReplyTimeoutMs = 200;
constexpr int MaxSends = 10;
// State of a queued command.
constexpr quint8 PendingState = 0xFF;
constexpr quint8 AcknowledgedState = 0x00;

// The boot loader grants programming through this resource.
constexpr quint8 ProgrammingResource = 0x40;

} // namespace CcpProtocol

#endif // CCPPROTOCOL_H
