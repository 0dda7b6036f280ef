/*
 * Keeps one bit per erasable cell and checks a whole run before setting its bits, so a refusal
 * leaves them unchanged.
 */
#include "flashimagecheck.h"

FlashImageCheck::FlashImageCheck()
    : m_taken(int(EndAddress - FirstAddress))
{
}

std::optional<FlashImageCheck::Refusal> FlashImageCheck::take(quint32 address, quint32 count)
{
    if (count == 0)
        return std::nullopt;
    if (address < FirstAddress || address >= EndAddress)
        return Refusal{Fault::OutsideFlash, address};
    // 64 bits, so that a run near the top of the address space cannot wrap round.
    const quint64 end = quint64(address) + count;
    const quint32 insideEnd = quint32(qMin(end, EndAddress));
    for (quint32 at = address; at < insideEnd; ++at) {
        if (m_taken.testBit(int(at - FirstAddress)))
            return Refusal{Fault::GivenTwice, at};
    }
    // Judged after the cells inside, so that a cell given twice, which has the lower address, is
    // the one named.
    if (end > EndAddress)
        return Refusal{Fault::OutsideFlash, quint32(EndAddress)};
    m_taken.fill(true, int(address - FirstAddress), int(insideEnd - FirstAddress));
    return std::nullopt;
}
