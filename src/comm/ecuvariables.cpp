/*
 * Resolves variable names to addresses through VarTable and reads every value from EcuMemMirror, a
 * byte-by-byte mirror of ECU memory. Writes set the mirror first and then queue commands on the
 * sink; requests only queue reads, and their answers enter the mirror through storeAnswer.
 * m_writeMarks links the two paths by keeping the command number of each written byte, so that the
 * answer to an older read cannot put back the old value.
 */
#include "ecuvariables.h"

#include "bigendian.h"
#include "ccpcommandsink.h"
#include "ccpprotocol.h"
#include "commresources.h"
#include "ecucontract.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The variable table's own lines: every connection requests a few variables whose
// addresses lie beyond the memory window, by the table's design. Off unless enabled with
// QT_LOGGING_RULES="gavro.variables.debug=true".
Q_LOGGING_CATEGORY(lcVariables, "gavro.variables", QtInfoMsg)

const QString CrankAngleMap = QStringLiteral("Crank_Angle_Adv_Map");
// The trims are stored with 128 for zero; the bank 1 trims show 50 higher still.
constexpr int TrimOffset = 128;
constexpr int Bank1TrimShift = 50;

bool isTrim(const QString &name)
{
    return name == QLatin1String("Bank1_ShortTrim") || name == QLatin1String("Bank1_LongTrim")
        || name == QLatin1String("Bank2_ShortTrim") || name == QLatin1String("Bank2_LongTrim");
}

bool isBank1Trim(const QString &name)
{
    return name == QLatin1String("Bank1_ShortTrim") || name == QLatin1String("Bank1_LongTrim");
}
} // namespace

EcuVariables::EcuVariables()
{
    // Any value other than the new-edition mark selects var.ini.
    loadVarTable(0);
}

void EcuVariables::setCommandSink(CcpCommandSink *sink)
{
    m_sink = sink;
}

// Entries are inserted over the present table: a name found in both gets the new values, and a
// name missing from the new file keeps its old entry. A missing or unreadable file changes
// nothing.
void EcuVariables::loadVarTable(uchar which)
{
    CommResources::init();
    const QString file = which == EcuContract::NewTableEditionMark ? QStringLiteral(":/var_new.ini")
                                                                   : QStringLiteral(":/var.ini");
    if (!QFile::exists(file)) {
        qCDebug(lcVariables) << "variable table missing:" << file;
        return;
    }
    // var_new.ini starts with a byte-order mark, which QSettings reads correctly
    // but reports as FormatError; only an unreadable file leaves the table alone.
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() == QSettings::AccessError) {
        qCDebug(lcVariables) << "variable table unreadable:" << file;
        return;
    }
    const QStringList groups = ini.childGroups();
    for (const QString &name : groups) {
        ini.beginGroup(name);
        VarInfo info;
        // The text is hexadecimal and parsed wider than 32 bits, so that an address with its top
        // bit set is not rejected. FFFF0000 is stored as -65536, and the quint32 casts at the
        // places of use restore it. Text that does not parse gives 0.
        info.addr = qint32(ini.value(QStringLiteral("addr")).toString().toLongLong(nullptr, 16));
        info.byte = ini.value(QStringLiteral("byte")).toInt();
        info.isSigned = ini.value(QStringLiteral("signed")).toBool();
        info.multiple = ini.value(QStringLiteral("multiple")).toString().toFloat();
        ini.endGroup();
        VarTable.insert(name, info);
    }
}

// Returns 0 for an unknown name.
int EcuVariables::getVarAdr(const QString &varName) const
{
    const auto it = VarTable.constFind(varName);
    return it == VarTable.constEnd() ? 0 : it->addr;
}

// Collects the bytes in address order. A byte that was never stored counts as 0, so the result
// does not show whether the ECU has been read yet.
int EcuVariables::getAdrValue(quint32 addr, qint8 byteNum) const
{
    QByteArray bytes;
    for (int i = 0; i < byteNum; ++i)
        bytes.append(char(EcuMemMirror.value(addr + quint32(i), 0)));
    return int(BigEndian::read(bytes, 0, byteNum));
}

// Narrowing to the variable's own width brings out the sign: a two-byte raw value of 0xFFFE is
// 65534 unsigned and becomes -2 here. Widths other than 1, 2 and 4 give 0.
int EcuVariables::signedValue(quint32 addr, int count) const
{
    const quint32 raw = quint32(getAdrValue(addr, qint8(count)));
    switch (count) {
    case 1:
        return qint8(raw);
    case 2:
        return qint16(raw);
    case 4:
        return qint32(raw);
    default:
        return 0;
    }
}

int EcuVariables::getVarValue(const QString &varName) const
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return 0;
    const quint32 addr = quint32(it->addr);
    // The table's width is an int but getAdrValue takes a qint8; without the bound a width of 200
    // would turn into -56.
    int value = it->isSigned ? signedValue(addr, it->byte) : getAdrValue(addr, qint8(qBound(0, it->byte, 127)));
    if (isTrim(varName))
        value -= TrimOffset;
    return value;
}

// The offset counts bytes, not cells. The width comes from the caller, while the sign still comes
// from the table.
int EcuVariables::getVarValue(const QString &varName, qint32 offset, uchar byte) const
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return 0;
    const quint32 addr = quint32(it->addr) + quint32(offset);
    int value = it->isSigned ? signedValue(addr, byte) : getAdrValue(addr, qint8(byte));
    if (varName == CrankAngleMap)
        value = int(quint32(value) - quint32(EcuContract::CrankAngleOffset)); // wraps instead of overflowing
    return value;
}

double EcuVariables::getVarConverValue(const QString &varName) const
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return 0.0;
    int value = getVarValue(varName);
    // A stored 130 is 2 after getVarValue has taken off 128, and a bank 1 trim then shows as 52
    // times its multiple.
    if (isBank1Trim(varName))
        value += Bank1TrimShift;
    // The product is formed in float and widened afterwards, so it has float precision only.
    const float shown = float(value) * it->multiple;
    return double(shown);
}

// C++ leaves the conversion of an out-of-range double to int undefined, so NaN, infinities and
// values too large or too small all give the lowest qint32. Truncation goes toward zero, -3.9 to
// -3, and comes before the range check, so 2147483647.5 still fits.
qint32 EcuVariables::truncateToInt(double value)
{
    const double truncated = std::trunc(value);
    if (std::isnan(truncated) || truncated < double(std::numeric_limits<qint32>::min())
        || truncated > double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::min();
    return qint32(truncated);
}

void EcuVariables::writeRawValue(quint32 addr, qint32 value, int count)
{
    if (count <= 0)
        return;
    const QByteArray bytes = BigEndian::bytes(value, count);
    // This must come before the commands are queued: setWritten takes the sink's counter as the
    // number of the first command of this write.
    setWritten(addr, bytes);
    if (!m_sink)
        return;
    m_sink->sendSetMtaCmd(addr);
    // Outside the memory window only the address command is queued; the data stays in the mirror.
    if (EcuContract::inMemoryWindow(addr))
        m_sink->sendDnloadCmd(bytes);
}

void EcuVariables::writeAdrValue(quint32 addr, qint32 value, qint8 byteNum)
{
    writeRawValue(addr, value, byteNum);
}

// The value is in the ECU's raw units: the table's multiple is not undone here, and fractions are
// cut off, not rounded.
void EcuVariables::writeVarValue(const QString &varName, double value)
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return;
    writeRawValue(quint32(it->addr), truncateToInt(value), it->byte);
}

void EcuVariables::writeVarValue(const QString &varName, qint32 offset, uchar byte, double value)
{
    // Mirrors the subtraction in the reading overload: an angle of 15 is stored as 75 and read
    // back as 15.
    if (varName == CrankAngleMap)
        value += EcuContract::CrankAngleOffset;
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return;
    writeRawValue(quint32(it->addr) + quint32(offset), truncateToInt(value), byte);
}

// One buffer serves all maps, so the bytes of one map must be followed by its writeMapValue before
// those of another are saved.
void EcuVariables::saveMapValue(uchar dataBuf)
{
    MapWriteBuffer.append(char(dataBuf));
}

void EcuVariables::writeMapValue(const QString &varName, qint32 offset, qint8 dataNum, qint8 dataDrc)
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd()) {
        // The buffer is emptied for an unknown name too, or its bytes would lead the next map's
        // data.
        MapWriteBuffer.clear();
        return;
    }
    // Never more bytes than were buffered, in the mirror or on the wire.
    const int count = qBound(0, int(dataNum), MapWriteBuffer.size());
    QByteArray bytes = MapWriteBuffer.left(count);
    // Direction 0 turns round the whole run, not each cell: bytes saved as 01 02 03 04 go out as
    // 04 03 02 01.
    if (dataDrc == 0)
        std::reverse(bytes.begin(), bytes.end());

    const quint32 addr = quint32(it->addr) + quint32(offset);
    setWritten(addr, bytes);
    if (m_sink)
        m_sink->sendSetMtaCmd(addr);
    if (m_sink && EcuContract::inMemoryWindow(addr)) {
        if (count <= CcpProtocol::MaxTransferBytes) {
            m_sink->sendDnloadCmd(bytes);
        } else {
            // Six bytes a DNLOAD_6; a longer run goes on from where the ECU's MTA now stands.
            constexpr int six = CcpProtocol::Dnload6Bytes;
            // Fourteen bytes go out as two DNLOAD_6 commands, at 0 and 6, and a DNLOAD with the
            // last two. They must be queued in this order, because only the first has its address
            // set by SET_MTA.
            int at = 0;
            for (; count - at >= six; at += six)
                m_sink->sendDnload6Cmd(bytes.mid(at, six));
            if (at < count)
                m_sink->sendDnloadCmd(bytes.mid(at));
        }
    }
    qCDebug(lcVariables) << "writeMapValue" << varName << bytes.toHex();
    MapWriteBuffer.clear();
}

void EcuVariables::requestBytes(const QString &varName, quint32 addr, int count)
{
    if (!m_sink)
        return;
    constexpr int most = CcpProtocol::MaxTransferBytes;
    // With a limit of five, twelve bytes become reads of 5, 5 and 2, each answered separately. A
    // refused read is logged and the loop goes on with the next part.
    for (int k = 0; k < count; k += most) {
        const quint32 at = addr + quint32(k);
        if (!m_sink->sendShortUploadCmd(at, qint8(qMin(most, count - k))))
            qCDebug(lcVariables) << "ShortUpload地址越界：var = " << varName << "  address = " << at;
    }
}

void EcuVariables::addPollingOneVar(const QString &varName)
{
    const auto it = VarTable.constFind(varName);
    if (it != VarTable.constEnd())
        requestBytes(varName, quint32(it->addr), it->byte);
}

void EcuVariables::addPollingOneVar(const QString &varName, qint32 offset, uchar byteNum)
{
    const auto it = VarTable.constFind(varName);
    if (it != VarTable.constEnd())
        requestBytes(varName, quint32(it->addr) + quint32(offset), byteNum);
}

void EcuVariables::uploadAllExcept(const QList<QString> &skipped)
{
    if (!m_sink)
        return;
    // The two progress calls must enclose the requests, as they mark where the batch starts and
    // ends.
    m_sink->setProgressStartPos();
    for (auto it = VarTable.constBegin(); it != VarTable.constEnd(); ++it) {
        if (!skipped.contains(it.key()))
            addPollingOneVar(it.key());
    }
    m_sink->setProgressEndPos();
}

void EcuVariables::setWritten(quint32 addr, const QByteArray &bytes)
{
    // Read once, so all bytes of the write carry the same number. Without a sink no command is
    // queued, and no mark is needed.
    const quint32 write = m_sink ? m_sink->commandCounter() : 0;
    for (int i = 0; i < bytes.size(); ++i) {
        EcuMemMirror[addr + quint32(i)] = uchar(bytes.at(i));
        if (m_sink)
            m_writeMarks.insert(addr + quint32(i), write);
    }
}

void EcuVariables::storeBytes(quint32 addr, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        EcuMemMirror[addr + quint32(i)] = uchar(bytes.at(i));
}

void EcuVariables::storeAnswer(quint32 addr, const QByteArray &bytes, quint32 readCommand)
{
    // With no marks there is nothing to protect, and the lookup for each byte is spared.
    if (m_writeMarks.isEmpty()) {
        storeBytes(addr, bytes);
        return;
    }
    for (int i = 0; i < bytes.size(); ++i) {
        // Each byte is judged by itself, so an answer can be stored in part. A mark of 12 against
        // read 10 gives 2 and the byte is kept; against read 15 it gives -3 and the answer is
        // stored. Across the wrap, mark 1 against read 0xFFFFFFFE gives 3, still later. This holds
        // while the numbers lie less than half the 32-bit range apart.
        const auto mark = m_writeMarks.constFind(addr + quint32(i));
        // Numbers run on through their wrap: a write queued after the read has the later one.
        if (mark != m_writeMarks.constEnd() && qint32(*mark - readCommand) > 0)
            continue;
        EcuMemMirror[addr + quint32(i)] = uchar(bytes.at(i));
    }
}
