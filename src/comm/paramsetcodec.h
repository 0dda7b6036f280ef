#ifndef PARAMSETCODEC_H
#define PARAMSETCODEC_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// One line of a parameter set's text: a variable name and its values, one for a
// variable of up to 4 bytes, one per 4-byte piece for a wider one.
struct ParamLine
{
    QString name;
    QVector<qint32> values;
};

// The bytes of a variable that one value of a parameter-set line stands for.
struct ParamPiece
{
    int offset;
    int bytes;
};

// The .set file format: a line of Base64 whose decoded stream carries the
// parameter text in its even bytes and a filler byte after each text byte,
// and the text's "name:value:..." lines. It knows nothing of the variable table.
class ParamSetCodec
{
    Q_DECLARE_TR_FUNCTIONS(ParamSetCodec)
public:
    using Filler = std::function<quint8()>;

    // The writer's filler: the low 8 bits of the next value of the process-wide
    // generator, which the main window seeds at start-up.
    static quint8 randomFiller();

    // The file content for a parameter text: Base64, padded, without line ends.
    static QByteArray encode(const QByteArray &text, const Filler &filler = randomFiller);

    // The parameter text of a file, up to its first zero byte. Characters outside
    // the Base64 alphabet (a byte-order mark, line ends, the wrapping of a mail
    // program) are skipped; refuses (false, empty text, a reason in error) what
    // is left when it is not padded standard Base64, and a text whose last line
    // has no line end. A missing last filler byte is not an error.
    static bool decode(const QByteArray &fileContent, QByteArray *text, QString *error);

    // The lines of a parameter text, in order, duplicates kept. Empty and blank
    // lines are passed over; a line without a name, without a value, or with a value that
    // is not a decimal integer in the 32-bit range goes to badLines as it stands.
    // A value is read as QByteArray::toInt reads it: blanks around it and the CR
    // of a CR LF line end are no part of it.
    static QVector<ParamLine> parseText(const QByteArray &utf8, QStringList *badLines);

    // "name:v1:v2...\n" in UTF-8.
    static QByteArray formatLine(const QString &name, const QVector<qint32> &values);

    // How a variable of byteCount bytes is split into the values of its line:
    // the whole variable up to 4 bytes, else 4-byte pieces from the start with
    // the rest (1 to 4 bytes) last. Nothing for a count of 0 or less.
    static QVector<ParamPiece> pieces(int byteCount);
};

#endif // PARAMSETCODEC_H
