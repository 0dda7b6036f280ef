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

// Qt's decoder, which skips what is outside the alphabet, accepts any padding,
// so a damaged or cut file would load as a shorter or garbled text. b64 holds
// the alphabet and the padding only.
QString base64Problem(const QByteArray &b64)
{
    const int firstPadding = b64.indexOf('=');
    if (firstPadding >= 0) {
        const int padding = b64.size() - firstPadding;
        if (b64.count('=') != padding)
            return ParamSetCodec::tr("Base64 文本在填充符“=”之后还有字符。");
        if (padding > 2)
            return ParamSetCodec::tr("Base64 文本有 %1 个填充符“=”，最多只能有 2 个。").arg(padding);
    }
    if (b64.size() % 4 != 0)
        return ParamSetCodec::tr("Base64 文本的长度 %1 不是 4 的倍数（文件可能不完整）。").arg(b64.size());
    return QString();
}

bool parseValue(const QByteArray &field, qint32 *value)
{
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
    QByteArray b64;
    b64.reserve(fileContent.size());
    for (const char c : fileContent) {
        if (isBase64Character(c) || c == '=')
            b64.append(c);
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
        *error = tr("最后一行没有行尾（文件可能不完整）。");
        return false;
    }
    return true;
}

QVector<ParamLine> ParamSetCodec::parseText(const QByteArray &utf8, QStringList *badLines)
{
    QVector<ParamLine> lines;
    for (const QByteArray &line : utf8.split(LineEnd)) {
        // An empty line of a CR LF text still holds its CR.
        if (line.trimmed().isEmpty())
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
