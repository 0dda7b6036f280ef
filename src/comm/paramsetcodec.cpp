#include "paramsetcodec.h"

#include <cstdlib>

namespace {

constexpr char FieldSeparator = ':';
constexpr char LineEnd = '\n';
constexpr int PieceBytes = 4;

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
           || c == '/';
}

// Qt's own decoder skips whatever is not in the alphabet and accepts any
// padding, so a damaged file would load as a shorter or garbled text.
QString base64Problem(const QByteArray &b64)
{
    int padding = 0;
    for (int i = 0; i < b64.size(); ++i) {
        const char c = b64.at(i);
        if (c == '=') {
            ++padding;
            continue;
        }
        if (!isBase64Character(c))
            return QStringLiteral("byte 0x%1 at offset %2 is not Base64")
                .arg(quint8(c), 2, 16, QLatin1Char('0'))
                .arg(i);
        if (padding > 0)
            return QStringLiteral("padding '=' inside the text at offset %1").arg(i - padding);
    }
    if (padding > 2)
        return QStringLiteral("%1 padding characters, at most 2 allowed").arg(padding);
    if (b64.size() % 4 != 0)
        return QStringLiteral("length %1 is not a multiple of 4 (file cut short?)").arg(b64.size());
    return QString();
}

// QByteArray::toInt also accepts surrounding blanks; a value field is digits only.
bool parseValue(const QByteArray &field, qint32 *value)
{
    const int start = (field.startsWith('-') || field.startsWith('+')) ? 1 : 0;
    if (field.size() == start)
        return false;
    for (int i = start; i < field.size(); ++i) {
        if (field.at(i) < '0' || field.at(i) > '9')
            return false;
    }
    bool ok = false;
    *value = field.toInt(&ok, 10);
    return ok;
}

} // namespace

quint8 ParamSetCodec::randomFiller()
{
    return quint8(std::rand() & 0xFF);
}

QByteArray ParamSetCodec::encode(const QByteArray &text, const Filler &filler)
{
    QByteArray stream;
    stream.reserve(2 * text.size());
    for (const char c : text) {
        stream.append(c);
        stream.append(char(filler()));
    }
    return stream.toBase64();
}

bool ParamSetCodec::decode(const QByteArray &fileContent, QByteArray *text, QString *error)
{
    text->clear();
    error->clear();
    QByteArray b64 = fileContent;
    if (b64.endsWith(LineEnd)) {
        b64.chop(1);
        if (b64.endsWith('\r'))
            b64.chop(1);
    }
    const QString problem = base64Problem(b64);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    const QByteArray stream = QByteArray::fromBase64(b64);
    text->reserve((stream.size() + 1) / 2);
    for (int i = 0; i < stream.size(); i += 2) {
        if (stream.at(i) == '\0')
            break;
        text->append(stream.at(i));
    }
    // Every set written ends its lines; without the last line end the file was
    // cut short, perhaps inside a value, which would load as a different number.
    if (!text->isEmpty() && !text->endsWith(LineEnd)) {
        text->clear();
        *error = QStringLiteral("the last line has no line end (file cut short?)");
        return false;
    }
    return true;
}

QVector<ParamLine> ParamSetCodec::parseText(const QByteArray &utf8, QStringList *badLines)
{
    QVector<ParamLine> lines;
    for (const QByteArray &line : utf8.split(LineEnd)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(FieldSeparator);
        ParamLine parsed{QString::fromUtf8(fields.first()), {}};
        bool good = !parsed.name.isEmpty() && fields.size() > 1;
        for (int i = 1; good && i < fields.size(); ++i) {
            qint32 value = 0;
            good = parseValue(fields.at(i), &value);
            parsed.values.append(value);
        }
        if (good)
            lines.append(parsed);
        else
            badLines->append(QString::fromUtf8(line));
    }
    return lines;
}

QByteArray ParamSetCodec::formatLine(const QString &name, const QVector<qint32> &values)
{
    QByteArray line = name.toUtf8();
    for (const qint32 value : values) {
        line.append(FieldSeparator);
        line.append(QByteArray::number(value));
    }
    line.append(LineEnd);
    return line;
}

QVector<ParamPiece> ParamSetCodec::pieces(int byteCount)
{
    QVector<ParamPiece> result;
    for (int offset = 0; offset < byteCount; offset += PieceBytes)
        result.append({offset, qMin(PieceBytes, byteCount - offset)});
    return result;
}
