/*
 * Holds the ECU's RAM window as one byte array of fixed size, indexed by address minus MemoryStart
 * after contains() has checked the range.
 */
#include "ecumemory.h"

#include "bigendian.h"
#include "ecucontract.h"

#include <cstring>

EcuMemory::EcuMemory()
    : m_bytes(int(EcuContract::MemorySize), '\0')
{
}

bool EcuMemory::contains(quint32 address, int count)
{
    // The address is checked first so that the subtraction cannot wrap. Comparing count - 1 with
    // the room left also avoids an end address that overflows.
    return count >= 1 && address >= EcuContract::MemoryStart && address <= EcuContract::MemoryEnd
        && quint64(count - 1) <= quint64(EcuContract::MemoryEnd - address);
}

QByteArray EcuMemory::read(quint32 address, int count) const
{
    if (!contains(address, count))
        return QByteArray();
    return m_bytes.mid(int(address - EcuContract::MemoryStart), count);
}

quint8 EcuMemory::byteAt(quint32 address) const
{
    return contains(address, 1) ? quint8(m_bytes.at(int(address - EcuContract::MemoryStart))) : 0;
}

bool EcuMemory::write(quint32 address, const QByteArray &bytes)
{
    if (!contains(address, bytes.size()))
        return false;
    std::memcpy(m_bytes.data() + (address - EcuContract::MemoryStart), bytes.constData(), size_t(bytes.size()));
    return true;
}

void EcuMemory::writeBigEndian(quint32 address, quint32 value, int byteCount)
{
    // The result is dropped: a value that does not fit the window changes nothing.
    write(address, BigEndian::bytes(value, byteCount));
}
