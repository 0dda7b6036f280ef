/*
 * Finds a CRO's row by its first byte and answers from it where MTA 0 ends up, whether a repeat
 * needs positioning and whether a read may merge. Each of these queries goes through find, so a
 * CRO without a row gets no MTA, no positioning and no merging.
 */
#include "ccpcommandtable.h"

#include "bigendian.h"
#include "ccpprotocol.h"

namespace {
using Effect = CcpCommandTable::MtaEffect;

constexpr CcpCommandTable::Entry Table[] = {
    {CcpCommand::Connect, Effect::Forgets, false, false},
    {CcpCommand::SetMta, Effect::Sets, false, false},
    {CcpCommand::Dnload, Effect::AdvancesBySize, true, false},
    {CcpCommand::StartStop, Effect::Keeps, false, false},
    {CcpCommand::Disconnect, Effect::Forgets, false, false},
    {CcpCommand::StartStopAll, Effect::Keeps, false, false},
    {CcpCommand::ShortUp, Effect::Keeps, false, true},
    {CcpCommand::SetDaqPtr, Effect::Keeps, false, false},
    {CcpCommand::WriteDaq, Effect::Keeps, false, false},
    {CcpCommand::Dnload6, Effect::AdvancesBySix, true, false},
};
} // namespace

const CcpCommandTable::Entry *CcpCommandTable::find(const QByteArray &cro)
{
    // Checked before any byte is read: mtaAfter relies on it when it reads up to byte 7.
    if (cro.size() != CcpProtocol::MessageLength)
        return nullptr;
    const quint8 code = quint8(cro.at(0));
    for (const Entry &entry : Table) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

std::optional<quint32> CcpCommandTable::mtaAfter(const QByteArray &cro, std::optional<quint32> mta)
{
    const Entry *entry = find(cro);
    if (!entry)
        return std::nullopt;
    switch (entry->mta) {
    case Effect::Keeps:
        return mta;
    case Effect::Sets:
        if (cro.at(2) != 0 || cro.at(3) != 0)
            return std::nullopt;
        // The address sits high byte first in bytes 4 to 7: 00 01 20 00 gives 0x00012000.
        return BigEndian::read(cro, 4);
    case Effect::AdvancesBySize:
        // The cast keeps the size byte unsigned. Five bytes from 0x1000 leave the MTA at 0x1005;
        // an unknown start stays unknown.
        return mta ? std::optional<quint32>(*mta + quint8(cro.at(2))) : std::nullopt;
    case Effect::AdvancesBySix:
        return mta ? std::optional<quint32>(*mta + CcpProtocol::Dnload6Bytes) : std::nullopt;
    case Effect::Forgets:
        return std::nullopt;
    }
    return std::nullopt;
}

bool CcpCommandTable::repeatNeedsPositioning(const QByteArray &cro)
{
    const Entry *entry = find(cro);
    return entry && entry->repeatNeedsPositioning;
}

bool CcpCommandTable::readsMayMerge(const QByteArray &cro)
{
    const Entry *entry = find(cro);
    return entry && entry->readsMayMerge;
}
