/*
 * Answers where the program's files lie: the folder set by setPath, or else the executable's.
 */
#include "appfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString AppFolder::path()
{
    const QString &folder = overridePath();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString AppFolder::filePath(const QString &relative)
{
    return path() + QLatin1Char('/') + relative;
}

void AppFolder::setPath(const QString &path)
{
    // "/tmp/a//b/" is kept as "/tmp/a/b", so filePath can add its own slash.
    QString clean = path.isEmpty() ? QString() : QDir::fromNativeSeparators(QDir::cleanPath(path));
    overridePath() = clean;
}
