#ifndef JSONWRITER_H
#define JSONWRITER_H

#include <QString>
#include <QVariant>

// Writes a variant as compact JSON text. A value it cannot write becomes null
// and is reported in errorString(), one message a line.
class JsonWriter
{
public:
    bool stringify(const QVariant &value);
    QString result() const;
    QString errorString() const;

    static QString escapeString(const QVariant &value);

private:
    void write(const QVariant &value);
    void writeString(const QString &text);
    void reportUnsupported(const QVariant &value);

    QString m_result;
    QString m_errorString;
};

#endif // JSONWRITER_H
