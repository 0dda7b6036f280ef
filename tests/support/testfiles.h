#ifndef TESTFILES_H
#define TESTFILES_H

#include <QByteArray>
#include <QString>

// A whole file's bytes, "<unreadable>" when it cannot be read.
QByteArray fileBytes(const QString &path);
// Creates or replaces the file with exactly these bytes.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

#endif // TESTFILES_H
