#ifndef TESTFILES_H
#define TESTFILES_H

#include <QByteArray>
#include <QString>

// A whole file's bytes, "<unreadable>" when it cannot be read.
QByteArray fileBytes(const QString &path);
// Creates or replaces the file with exactly these bytes.
bool writeFileBytes(const QString &path, const QByteArray &bytes);
// Makes in appFolder, a test's stand-in for the program's folder, each folder
// for the fitter's files (userdata, Firmware) that the build placed beside the
// program in programDir. One the build did not place stays missing, as it is
// for the program; false only when one could not be made.
bool placeFittersFolders(const QString &programDir, const QString &appFolder);

#endif // TESTFILES_H
