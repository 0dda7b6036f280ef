#ifndef CCPCOMMAND_H
#define CCPCOMMAND_H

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

#endif // CCPCOMMAND_H
