#ifndef JSONREADER_H
#define JSONREADER_H

#include <QString>
#include <QVariant>

// Reads one JSON document into variant maps, lists, strings, numbers
// (qlonglong or double), bools and invalid variants for null.
class JsonReader
{
public:
    bool parse(const QString &text);
    QVariant result() const;
    QString errorString() const;

private:
    QVariant m_result;
    QString m_errorString;
};

#endif // JSONREADER_H
