#include "firmwarereading.h"

#include <QByteArrayList>

namespace {

// A byte-order mark before the text comes from a Windows editor; it is no part of the records.
QByteArray withoutByteOrderMark(QByteArray file)
{
    if (file.startsWith("\xEF\xBB\xBF"))
        file.remove(0, 3);
    return file;
}

// The lines of a text without their line ends (LF or CR LF); the last line may have none.
QByteArrayList linesOf(const QByteArray &text)
{
    QByteArrayList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Pairs of hexadecimal digits as bytes; nothing when any character is no digit or one is left over.
std::optional<QByteArray> hexBytes(const QByteArray &digits)
{
    if (digits.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (int i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits.at(i));
        const int low = hexDigit(digits.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high << 4 | low);
    }
    return bytes;
}

// Bytes as one number, most significant first.
quint64 bigEndianNumber(const QByteArray &bytes)
{
    quint64 number = 0;
    for (const char byte : bytes)
        number = number << 8 | uchar(byte);
    return number;
}

} // namespace

void FirmwareImage::add(quint64 address, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (!m_runs.isEmpty() && m_runs.last().address + quint64(m_runs.last().data.size()) == address)
        m_runs.last().data += bytes;
    else
        m_runs.append({address, bytes});
}

std::optional<FirmwareImage> FirmwareReading::s19(const QByteArray &file)
{
    FirmwareImage image;
    for (const QByteArray &line : linesOf(withoutByteOrderMark(file))) {
        // End-of-file marks that fill a DOS tool's last sector may end any line.
        QByteArray record = line.trimmed();
        while (record.endsWith('\x1A'))
            record = record.chopped(1).trimmed();
        // Upper case as the format writes it, lower case as some tools do.
        if (record.size() < 2 || QChar::toUpper(uint(uchar(record.at(0)))) != 'S' || record.at(1) < '1' || record.at(1) > '3')
            continue;
        // S1, S2 and S3 give their address in 2, 3 and 4 bytes.
        const int addressBytes = record.at(1) - '0' + 1;
        // The count of the bytes after it, the address, the data, the checksum.
        const std::optional<QByteArray> bytes = hexBytes(record.mid(2));
        if (!bytes || bytes->size() < 2 + addressBytes || uchar(bytes->at(0)) != bytes->size() - 1)
            return std::nullopt;
        uint sum = 0;
        for (const char byte : *bytes)
            sum += uchar(byte);
        if ((sum & 0xFF) != 0xFF)
            return std::nullopt;
        image.add(bigEndianNumber(bytes->mid(1, addressBytes)), bytes->mid(1 + addressBytes, bytes->size() - 2 - addressBytes));
    }
    return image;
}

std::optional<FirmwareImage> FirmwareReading::fw(const QByteArray &file)
{
    // Each line decodes to a piece of the block text, which ends at its first NUL.
    QByteArray text;
    for (const QByteArray &line : linesOf(file)) {
        const QByteArray piece = QByteArray::fromBase64(line);
        const int nul = piece.indexOf('\0');
        text += nul < 0 ? piece : piece.left(nul);
    }
    // A block is two lines: "AAAAAAAA  LLLLLLLL", its address and length in
    // hexadecimal, then its bytes in hexadecimal.
    const QByteArrayList lines = linesOf(text);
    if (lines.size() % 2 != 0)
        return std::nullopt;
    FirmwareImage image;
    for (int i = 0; i < lines.size(); i += 2) {
        const QByteArray &header = lines.at(i);
        if (header.size() != 18 || header.mid(8, 2) != "  ")
            return std::nullopt;
        const std::optional<QByteArray> address = hexBytes(header.left(8));
        const std::optional<QByteArray> length = hexBytes(header.mid(10));
        const std::optional<QByteArray> data = hexBytes(lines.at(i + 1));
        if (!address || !length || !data || quint64(data->size()) != bigEndianNumber(*length))
            return std::nullopt;
        image.add(bigEndianNumber(*address), *data);
    }
    return image;
}
