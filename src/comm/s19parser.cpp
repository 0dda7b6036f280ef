#include "s19parser.h"

#include "appfolder.h"
#include "checkedsavefile.h"
#include "filelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <cctype>

namespace {
// Address bytes of the record types S0..S9; S4 is reserved and has none we know of.
constexpr int RecordAddressBytes[10] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};
constexpr int HeaderLength = 18;
// A refused line is quoted in a message box, which must stay readable.
constexpr int MaxQuoted = 40;
// What Windows editors put before the first line.
const QByteArray Utf8Bom("\xEF\xBB\xBF");
// A DOS tool's end-of-file mark, after the last line or filling its last sector.
constexpr char DosEndOfFile = '\x1A';

bool isHex(const QByteArray &text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Removes LF or CR LF and nothing else.
QByteArray withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A line of a firmware file without its line end and what editors and DOS
// tools add: the byte-order mark before the first line, blanks at the end, the
// end-of-file marks after the last line.
QByteArray withoutEditorMarks(QByteArray line, int lineNumber)
{
    if (lineNumber == 1 && line.startsWith(Utf8Bom))
        line.remove(0, Utf8Bom.size());
    int end = line.size();
    while (end > 0 && (line.at(end - 1) == DosEndOfFile || std::isspace(uchar(line.at(end - 1)))))
        --end;
    line.truncate(end);
    return line;
}

// "S" and the type digit; lower case is the same record.
bool isRecordStart(const QByteArray &line)
{
    return line.size() >= 2 && (line.at(0) == 'S' || line.at(0) == 's') && line.at(1) >= '0' && line.at(1) <= '9';
}

QByteArray hex8(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(8, '0').toUpper();
}

// At most MaxQuoted characters of the line, control characters and every byte
// beyond ASCII escaped: a byte-order mark or a stray byte must show as what it is.
QString quotedLine(const QByteArray &line)
{
    QString quoted;
    for (const char c : line.left(MaxQuoted)) {
        const uchar u = uchar(c);
        if (u < 0x20 || u >= 0x7F)
            quoted += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            quoted += QChar::fromLatin1(c);
    }
    if (line.size() > MaxQuoted)
        quoted += QStringLiteral("...");
    return quoted;
}

bool isTermination(int type)
{
    return type >= 7 && type <= 9;
}

bool isCount(int type)
{
    return type == 5 || type == 6;
}

quint32 hexField(const QByteArray &digits)
{
    return qFromBigEndian<quint32>(QByteArray::fromHex(digits).constData());
}
} // namespace

S19Parser::S19Parser(const QString &file)
    : workPath(AppFolder::filePath(QStringLiteral("language/lang.qml")))
    , firmwarePath(file)
{
    bool ok = false;
    const char *failureLine = nullptr;
    if (file.endsWith(QLatin1String("s19"))) {
        ok = parseS19();
        failureLine = "Parse s19 file error. Maybe it is empty or its format is not correct.";
    } else if (file.endsWith(QLatin1String("fw"))) {
        ok = parseFw();
        failureLine = "Parse fw file error. Maybe it is empty or its format is not correct.";
    } else {
        ok = fail(tr("%1 既不是 .s19 文件，也不是 .fw 文件。").arg(file));
        failureLine = "Parse pro file error. Maybe it is empty or its format is not correct.";
    }
    if (!ok) {
        // Nothing of a refused file may reach the ECU, not even as progress.
        total = 0;
        qCDebug(lcFiles, "%s", failureLine);
    }
}

S19Parser::~S19Parser() = default;

bool S19Parser::hasError() const
{
    return !errorText.isEmpty();
}

QString S19Parser::errorString() const
{
    return errorText;
}

bool S19Parser::fail(const QString &error)
{
    errorText = error;
    qCDebug(lcFiles).noquote() << error;
    return false;
}

bool S19Parser::failWorkFile(const QString &reason)
{
    return fail(tr("无法写入工作文件 %1：%2").arg(workPath, reason));
}

bool S19Parser::openFirmware(QFile &firmware)
{
    if (firmware.open(QIODevice::ReadOnly))
        return true;
    qCDebug(lcFiles, "reader.open fail");
    return fail(tr("无法打开固件文件 %1：%2").arg(firmwarePath, firmware.errorString()));
}

bool S19Parser::openWorkFile(CheckedSaveFile &out)
{
    const QString folder = QFileInfo(workPath).absolutePath();
    if (!QDir().mkpath(folder))
        return failWorkFile(tr("无法创建文件夹 %1").arg(folder));
    if (!out.open())
        return failWorkFile(out.errorString());
    return true;
}

bool S19Parser::finishWorkFile(CheckedSaveFile &out, S19Block &pending)
{
    writeBlock(out, pending);
    if (total == 0)
        return fail(tr("%1 中没有要写入闪存的数据。").arg(firmwarePath));
    // Until the commit the old work file stays as it was; a block that did not
    // get onto the disk makes the commit fail.
    if (!out.commit())
        return failWorkFile(out.errorString());
    return true;
}

void S19Parser::writeBlock(CheckedSaveFile &out, S19Block &pending)
{
    if (pending.length > 0) {
        out.write(hex8(pending.address) + "  " + hex8(pending.length) + "\r\n");
        out.write(pending.data.toHex().toUpper() + "\r\n");
        total += qint32(pending.length);
    }
    pending.address += pending.length;
    pending.length = 0;
    pending.data.clear();
}

void S19Parser::startBlock(CheckedSaveFile &out, S19Block &pending, quint32 address)
{
    writeBlock(out, pending);
    pending.address = address;
}

bool S19Parser::addData(CheckedSaveFile &out, S19Block &pending, quint32 address, const QByteArray &bytes)
{
    // The boot loader would refuse such a byte only after the erase.
    if (const auto refusal = flashCheck.take(address, quint32(bytes.size()))) {
        const QString at = QString::fromLatin1(hex8(refusal->address));
        if (refusal->fault == FlashImageCheck::Fault::GivenTwice)
            return fail(tr("%2 中地址 0x%1 处的数据是第二次给出；闪存的同一字节不能写入两次。")
                                .arg(at, firmwarePath));
        return fail(tr("%2 中地址 0x%1 处的数据超出应用程序闪存（0x%3 至 0x%4）。")
                            .arg(at, firmwarePath, QString::fromLatin1(hex8(FlashImageCheck::FirstAddress)),
                                 QString::fromLatin1(hex8(quint32(FlashImageCheck::EndAddress - 1)))));
    }
    if (bytes.isEmpty())
        return true;
    if (quint64(pending.address) + pending.length != address)
        startBlock(out, pending, address);
    for (int offset = 0; offset < bytes.size();) {
        if (pending.length == S19Block::MaxLength)
            writeBlock(out, pending);
        const int take = qMin(bytes.size() - offset, int(S19Block::MaxLength - pending.length));
        pending.data.append(bytes.constData() + offset, take);
        pending.length += quint32(take);
        offset += take;
    }
    return true;
}

bool S19Parser::parseS19()
{
    QFile firmware(firmwarePath);
    CheckedSaveFile out(workPath);
    if (!openFirmware(firmware) || !openWorkFile(out))
        return false;

    S19Block pending;
    int lineNumber = 0;
    quint32 dataRecords = 0;
    bool terminated = false;
    // Tool chains that write no termination record end with the count, which
    // shows that no data record is missing.
    bool endsWithCount = false;
    for (QByteArray line = firmware.readLine(); !line.isEmpty(); line = firmware.readLine()) {
        ++lineNumber;
        line = withoutEditorMarks(line, lineNumber).trimmed();
        if (line.isEmpty())
            continue;
        // Passed over, a damaged record would leave a hole in the flash.
        if (!isRecordStart(line)) {
            if (terminated)
                continue;
            return fail(tr("%2 的第 %1 行不是 S 记录（“%3”）。").arg(lineNumber).arg(firmwarePath, quotedLine(line)));
        }
        const auto where = [&] {
            return tr("%3 第 %2 行的 %1 记录").arg(QString::fromLatin1(line.left(2).toUpper())).arg(lineNumber).arg(firmwarePath);
        };
        const QByteArray digits = line.mid(2);
        if (!isHex(digits))
            return fail(tr("%1含有非十六进制字符。").arg(where()));
        const QByteArray bytes = QByteArray::fromHex(digits);
        const int count = bytes.isEmpty() ? 0 : quint8(bytes.at(0));
        if (bytes.isEmpty() || digits.size() != 2 * (count + 1))
            return fail(tr("%1的字节数与其长度字段不符。").arg(where()));
        const int type = line.at(1) - '0';
        const int addressBytes = RecordAddressBytes[type];
        if (count < addressBytes + 1)
            return fail(tr("%1的长度字段小于其地址和校验和所需的字节数。").arg(where()));
        quint8 sum = 0;
        for (const char byte : bytes)
            sum += quint8(byte);
        if (sum != 0xFF)
            return fail(tr("%1的校验和错误。").arg(where()));
        if (terminated)
            return fail(tr("%1位于结束记录之后。").arg(where()));
        quint32 address = 0;
        for (int i = 1; i <= addressBytes; ++i)
            address = (address << 8) | quint8(bytes.at(i));
        endsWithCount = isCount(type);
        if (isTermination(type)) {
            terminated = true;
        } else if (isCount(type)) {
            if (address != dataRecords)
                return fail(tr("%1计数 %2 条数据记录，但它前面有 %3 条。")
                                    .arg(where())
                                    .arg(address)
                                    .arg(dataRecords));
        } else if (type >= 1 && type <= 3) {
            ++dataRecords;
            if (!addData(out, pending, address, bytes.mid(1 + addressBytes, count - addressBytes - 1)))
                return false;
        }
    }
    if (firmware.error() != QFileDevice::NoError)
        return fail(tr("无法读取固件文件 %1：%2").arg(firmwarePath, firmware.errorString()));
    // A file cut after a whole record would otherwise pass as a smaller program.
    if (!terminated && !endsWithCount)
        return fail(tr("%1 既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾，文件可能不完整。").arg(firmwarePath));
    return finishWorkFile(out, pending);
}

bool S19Parser::parseFw()
{
    QFile firmware(firmwarePath);
    if (!openFirmware(firmware))
        return false;

    // The decoded block text is checked block by block like the work file, so
    // it is kept on disk rather than in memory.
    QTemporaryFile text;
    if (!text.open())
        return fail(tr("无法创建临时文件：%1").arg(text.errorString()));
    int lineNumber = 0;
    bool ended = false;
    for (QByteArray line = firmware.readLine(); !line.isEmpty(); line = firmware.readLine()) {
        ++lineNumber;
        line = withoutEditorMarks(line, lineNumber);
        // The file ends at its first empty line; text behind it would never be flashed.
        if (ended || line.isEmpty()) {
            if (!line.isEmpty())
                return fail(tr("%2 的第 %1 行在空行之后；空行只能在文件的末尾。").arg(lineNumber).arg(firmwarePath));
            ended = true;
            continue;
        }
        const auto decoded = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
        // Qt lets a single dangling character through as nothing.
        if (!decoded || line.size() % 4 == 1)
            return fail(tr("%2 的第 %1 行不是 Base64 文本。").arg(lineNumber).arg(firmwarePath));
        const QByteArray piece = *decoded;
        const int nul = piece.indexOf('\0');
        text.write(nul < 0 ? piece : piece.left(nul));
    }
    if (firmware.error() != QFileDevice::NoError)
        return fail(tr("无法读取固件文件 %1：%2").arg(firmwarePath, firmware.errorString()));
    if (!text.seek(0))
        return fail(tr("无法读回临时文件：%1").arg(text.errorString()));

    CheckedSaveFile out(workPath);
    if (!openWorkFile(out))
        return false;
    S19Block pending;
    S19Block block;
    while (readHeader(text, firmwarePath, block)) {
        if (!readData(text, firmwarePath, block))
            return false;
        // Each block of the file keeps its own start, even when it follows on.
        startBlock(out, pending, block.address);
        if (!addData(out, pending, block.address, block.data))
            return false;
    }
    return !hasError() && finishWorkFile(out, pending);
}

bool S19Parser::readHeader(QIODevice &in, const QString &source, S19Block &block)
{
    if (in.atEnd())
        return false;
    const QByteArray line = withoutLineEnd(in.readLine());
    headerLine = quotedLine(line);
    if (line.size() != HeaderLength || line.mid(8, 2) != "  " || !isHex(line.left(8)) || !isHex(line.mid(10)))
        return fail(tr("%2 中的块头“%1”格式错误。").arg(headerLine, source));
    block.address = hexField(line.left(8));
    block.length = hexField(line.mid(10));
    return true;
}

bool S19Parser::readData(QIODevice &in, const QString &source, S19Block &block)
{
    const QByteArray line = in.atEnd() ? QByteArray() : withoutLineEnd(in.readLine());
    if (quint64(line.size()) != 2 * quint64(block.length) || !isHex(line))
        return fail(tr("%2 中块“%1”的数据行没有以十六进制给出它的 %3 个字节。")
                            .arg(headerLine, source)
                            .arg(block.length));
    block.data = QByteArray::fromHex(line);
    return true;
}

bool S19Parser::nextBlock(S19Block &block)
{
    block = S19Block();
    if (hasError())
        return false;
    if (chunkSize < 1) {
        close();
        return fail(tr("分块大小 %1 不是正数。").arg(chunkSize));
    }
    if (blocksRead == 0 && !workFile) {
        workFile = std::make_unique<QFile>(workPath);
        if (!workFile->open(QIODevice::ReadOnly)) {
            const QString reason = workFile->errorString();
            workFile.reset();
            return fail(tr("无法读取工作文件 %1：%2").arg(workPath, reason));
        }
    }
    if (!workFile)
        return false;

    S19Block next;
    do {
        ++blocksRead;
        const bool read = readHeader(*workFile, workPath, next)
                && (next.length <= S19Block::MaxLength
                    || fail(tr("%2 中的块“%1”超过 %3 个字节。").arg(headerLine, workPath).arg(S19Block::MaxLength)))
                && readData(*workFile, workPath, next);
        if (!read) {
            close();
            return false;
        }
    } while (next.length == 0);
    chunkCount = 0;
    next.valid = true;
    block = next;
    return true;
}

bool S19Parser::nextChunk(S19Block &block, S19Chunk &chunk)
{
    if (!block.valid || chunkSize < 1)
        return false;
    const quint32 offset = quint32(chunkCount) * quint32(chunkSize);
    if (offset >= block.length) {
        block.valid = false;
        return false;
    }
    chunk.address = block.address + offset;
    chunk.size = qMin(quint32(chunkSize), block.length - offset);
    chunk.data = block.data.mid(int(offset), int(chunk.size));
    ++chunkCount;
    if (offset + chunk.size == block.length)
        block.valid = false;
    return true;
}

void S19Parser::close()
{
    workFile.reset();
}
