#ifndef ECUCONTRACT_H
#define ECUCONTRACT_H

#include <QtGlobal>
#include <array>

// Values the ECU firmware and its boot loader fix and the tool must match.
// Both the tool and the ECU simulator take them from here, so they cannot drift apart.
namespace EcuContract {

// CAN identifiers: commands to the application, replies end in 0x08.
constexpr quint32 CroCanId = 0x009;
constexpr quint32 CrmCanId = 0x008;
constexpr quint8 ReplyIdLowByte = 0x08;
// Boot-loader commands and replies.
constexpr quint32 BootCroCanId = 0x6E8;
constexpr quint32 BootCrmCanId = 0x6E2;

constexpr quint16 StationAddress = 0x0001;

// The application's CCP memory window (inclusive).
constexpr quint32 MemoryStart = 0x40000000;
constexpr quint32 MemoryEnd = 0x400167FF;
constexpr quint32 MemorySize = MemoryEnd - MemoryStart + 1;

constexpr bool inMemoryWindow(quint32 address)
{
    return address >= MemoryStart && address <= MemoryEnd;
}

// The ECU stores each cell of its crank-angle map as the angle plus this offset.
constexpr int CrankAngleOffset = 60;

// Byte 4 of the CONNECT reply when the ECU carries the newer variable layout.
constexpr quint8 NewTableEditionMark = 0xAA;

// Writing this to System_Reset_Con restarts the ECU into its boot loader.
constexpr quint8 ResetTriggerValue = 0xA5;

// Writing this to Data_save_flag makes the ECU keep its calibration in flash.
constexpr quint8 FlashSaveTriggerValue = 0x5A;

// Writing this to Error_era makes the ECU clear its stored faults.
constexpr quint8 RepairTriggerValue = 0xC3;

// Address of Ecu_Secret_key, the ECU's 4-byte identity, in each table edition.
constexpr quint32 SecretKeyAddress = 0x40000020;
constexpr quint32 SecretKeyAddressNew = 0x40000820;

// Identity values the tool accepts; 0 means "not yet read".
constexpr std::array<quint32, 3> AcceptedIdentities = {0x47415652u, 0x4741560Bu, 0x47415643u};

// The application's flash: the boot loader erases ApplicationEraseSize bytes from
// ApplicationStart, and a SET_MTA back to ApplicationStart closes a download.
constexpr quint32 ApplicationStart = 0x00008000;
constexpr quint32 ApplicationEraseSize = 0x00160000;

// Written at BootMarkerAddress after the image: the boot loader starts the
// application only when it finds these bytes there.
constexpr quint32 BootMarkerAddress = 0x0017FFF0;
constexpr std::array<quint8, 8> ApplicationValidMarker = {0x5A, 0xA5, 0xC3, 0x3C, 0x96, 0x69, 0x0F, 0xF0};

// GET_SEED/UNLOCK: the key the boot loader expects for a seed (both most significant byte first).
constexpr quint32 seedToKey(quint32 seed)
{
    const quint32 mixed = seed ^ 0x5A3C96E1u;
    const quint32 rotated = (mixed << 7) | (mixed >> 25);
    return rotated + 0x1B873593u;
}

constexpr bool isAcceptedIdentity(quint32 identity)
{
    for (quint32 accepted : AcceptedIdentities) {
        if (accepted == identity)
            return true;
    }
    return false;
}

} // namespace EcuContract

#endif // ECUCONTRACT_H
