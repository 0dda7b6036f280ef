/*
 * Reads or writes a file in one go, and recreates the fitter's folders for a test.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An empty file gives an empty array, so the marker text keeps an unreadable one apart from
    // it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool placeFittersFolders(const QString &programDir, const QString &appFolder)
{
    for (const QString &name : {QStringLiteral("userdata"), QStringLiteral("Firmware")}) {
        // mkpath also succeeds for a folder that already exists, so a repeated call still returns
        // true.
        if (QFileInfo(programDir + QLatin1Char('/') + name).isDir() && !QDir(appFolder).mkpath(name))
            return false;
    }
    return true;
}
