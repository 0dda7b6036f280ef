/*
 * Builds and recognises frames made of a start byte, a length, a payload and a CRC. seek judges
 * only the start and the length, so a frame it finds still has to pass crcMatches.
 */
#include "datalineframe.h"

#include "bigendian.h"

uchar DatalineFrame::crc7(uchar init, const char *data, uint len)
{
    uchar crc = init & 0x7F;
    for (uint i = 0; i < len; ++i) {
        const uchar byte = static_cast<uchar>(data[i]);
        for (int bit = 7; bit >= 0; --bit) {
            const bool dataBit = (byte >> bit) & 1;
            const bool outBit = (crc >> 6) & 1;
            crc = static_cast<uchar>((crc << 1) & 0x7F);
            // Bits enter highest first, and 0x09 is applied when the incoming bit differs from the
            // one shifted out. From 0, the single byte 0x01 gives 0x09.
            if (dataBit != outBit)
                crc ^= 0x09;
        }
    }
    return crc;
}

bool DatalineFrame::crcMatches(const QByteArray &frame)
{
    // The empty test guards back() and keeps size - 1 from wrapping. The CRC has seven bits, so a
    // last byte of 0x80 or more never matches.
    return !frame.isEmpty() && crc7(0, frame.constData(), uint(frame.size() - 1)) == uchar(frame.back());
}

bool DatalineFrame::isPossibleLength(int length)
{
    return length >= MinLength && length <= MaxLength;
}

QByteArray DatalineFrame::build(uchar start, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 3);
    frame.append(char(start));
    // Counts the whole frame, with start, length and CRC: a payload of 8 gives 11.
    frame.append(char(payload.size() + 3));
    frame.append(payload);
    frame.append(char(crc7(0, frame.constData(), uint(frame.size()))));
    return frame;
}

QByteArray DatalineFrame::canTxPayload(quint32 canId, const QByteArray &data)
{
    QByteArray payload;
    payload.reserve(data.size() + 1 + CanHeaderLength);
    payload.append(char(FrameCanTx));
    payload.append(BigEndian::bytes(canId));
    payload.append(2, '\0');
    payload.append(char(data.size() & 0xFF));
    payload.append(data);
    return payload;
}

quint32 DatalineFrame::canRxId(const QByteArray &frame)
{
    // After the start byte, the length and the type.
    constexpr int idAt = 3;
    quint32 id = 0;
    // Low byte first, unlike the id in canTxPayload: 34 12 00 00 gives 0x1234. Bytes beyond a
    // short frame count as zero.
    for (int i = idAt + 3; i >= idAt; --i)
        id = (id << 8) | (i < frame.size() ? uchar(frame.at(i)) : 0u);
    return id;
}

DatalineFrame::Found DatalineFrame::seek(QByteArray &buffer, const DatalineFrameRules &rules)
{
    const int start = buffer.indexOf(char(rules.start));
    if (start < 0)
        return {Cut::NoStart, 0};
    // Trims the caller's own buffer, so the start byte is at index 0 and the length at index 1 for
    // every later result.
    buffer.remove(0, start);
    if (buffer.size() < rules.judgedFrom)
        return {Cut::NeedMore, 0};
    const int length = uchar(buffer.at(1));
    if (!rules.lengthOk(length))
        return {Cut::BadLength, length};
    if (buffer.size() < length)
        return {Cut::NeedMore, length};
    return {Cut::Frame, length};
}
