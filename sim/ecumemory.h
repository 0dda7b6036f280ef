#ifndef ECUMEMORY_H
#define ECUMEMORY_H

#include <QByteArray>
#include <QtGlobal>

// The RAM the ECU application exposes through CCP: the window
// EcuContract::MemoryStart .. MemoryEnd, zero at start.
class EcuMemory
{
public:
    EcuMemory();

    // Whether count bytes from address all lie inside the window (count >= 1).
    static bool contains(quint32 address, int count);

    // Empty when the range leaves the window.
    QByteArray read(quint32 address, int count) const;
    // 0 outside the window.
    quint8 byteAt(quint32 address) const;
    // Writes nothing and returns false when the range leaves the window.
    bool write(quint32 address, const QByteArray &bytes);
    void writeBigEndian(quint32 address, quint32 value, int byteCount);

private:
    QByteArray m_bytes;
};

#endif // ECUMEMORY_H
