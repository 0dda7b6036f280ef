/*
 * Builds S-record text in layers: a file joins records, a record puts count and address before its
 * data, and the checksum step turns the bytes into hex.
 */
#include "srecordwriter.h"

namespace {
int addressWidth(int type)
{
    switch (type) {
    case 2: case 6: case 8: return 3;
    case 3: case 7: return 4;
    case 4: return 0;
    default: return 2;
    }
}
} // namespace

QByteArray SRecordWriter::withChecksum(int type, const QByteArray &bytes)
{
    quint8 sum = 0;
    for (const char b : bytes)
        sum += quint8(b);
    // The checksum is the complement of the sum's low byte: 03 00 00 adds up to 03 and gives FC,
    // as in the header line below.
    return "S" + QByteArray::number(type) + (bytes + char(~sum)).toHex().toUpper();
}

QByteArray SRecordWriter::record(int type, quint32 address, const QByteArray &data)
{
    const int width = addressWidth(type);
    // The count covers address, data and checksum: 2 + 16 + 1 = 19, hex 13, for a full S1 record.
    // It is a single byte, so address and data together must stay within 254 bytes.
    QByteArray bytes(1, char(width + data.size() + 1));
    // The most significant address byte goes first.
    for (int i = width - 1; i >= 0; --i)
        bytes += char((address >> (8 * i)) & 0xFF);
    return withChecksum(type, bytes + data);
}

QByteArrayList SRecordWriter::records(int type, quint32 address, const QByteArray &data, int perRecord)
{
    QByteArrayList lines;
    // perRecord must be above zero, or offset would never advance; the last record may be shorter.
    for (int offset = 0; offset < data.size(); offset += perRecord)
        lines << record(type, address + quint32(offset), data.mid(offset, perRecord));
    return lines;
}

QByteArray SRecordWriter::s1File(quint16 start, const QByteArray &data)
{
    return "S0030000FC\n" + records(1, start, data, 16).join('\n') + "\nS9030000FC\n";
}
