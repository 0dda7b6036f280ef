#ifndef BIGENDIAN_H
#define BIGENDIAN_H

#include <QByteArray>
#include <QtGlobal>

// CCP, the boot loader and the ECU's memory keep numbers most significant byte first.
namespace BigEndian {

// The value of count bytes from at; bytes past the end count as 0, and of more
// than four bytes the last four make the value.
inline quint32 read(const QByteArray &bytes, int at = 0, int count = 4)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i) {
        const int k = at + i;
        value = (value << 8) | (k >= 0 && k < bytes.size() ? quint8(bytes.at(k)) : 0u);
    }
    return value;
}

// The low count bytes of value; beyond eight bytes its sign fills.
inline QByteArray bytes(qint64 value, int count = 4)
{
    QByteArray out(qMax(0, count), '\0');
    for (int i = 0; i < count; ++i) {
        const int shift = 8 * (count - 1 - i);
        out[i] = char(shift < 64 ? (value >> shift) & 0xFF : (value < 0 ? 0xFF : 0));
    }
    return out;
}

// Writes the four bytes of value into bytes from at (which must hold them).
inline void put(QByteArray &bytes, int at, quint32 value)
{
    bytes.replace(at, 4, BigEndian::bytes(value));
}

} // namespace BigEndian

#endif // BIGENDIAN_H
