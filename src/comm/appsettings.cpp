/*
 * Reads and writes single values in two INI files below the application folder, and applies the
 * data-line type to the link. Nothing is cached here: each getter opens its file again, so a value
 * written by setLanguage or setDatalineType is what the next read returns.
 */
#include "appsettings.h"

#include "appfolder.h"
#include "dataprocess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

namespace {
// Files are relative to AppFolder; in a key, the part before the slash is the INI section.
const QString ConfigFile = QStringLiteral("config/config.ini");
const QString DatalineKey = QStringLiteral("DATALINE/para");
const QString LanguageFile = QStringLiteral("language/lang.ini");
const QString LanguageKey = QStringLiteral("LANGUAGE/lang");
} // namespace

QString AppSettings::readSetting(const QString &file, const QString &key) const
{
    QSettings settings(AppFolder::filePath(file), QSettings::IniFormat);
    // A missing file or key gives an empty string.
    return settings.value(key).toString();
}

bool AppSettings::writeSetting(const QString &file, const QString &key, const QString &value) const
{
    QSettings settings(AppFolder::filePath(file), QSettings::IniFormat);
    settings.setValue(key, value);
    // Writes now, so that the status below covers this write and not just the opening.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString AppSettings::getAppPath() const
{
    return AppFolder::path();
}

QString AppSettings::getLanguage() const
{
    return readSetting(LanguageFile, LanguageKey);
}

bool AppSettings::setLanguage(const QString &strLanguage)
{
    const bool written = writeSetting(LanguageFile, LanguageKey, strLanguage);
    QCoreApplication::installTranslator(&m_translator);
    return written;
}

QString AppSettings::getDatalineType() const
{
    return readSetting(ConfigFile, DatalineKey);
}

bool AppSettings::setDatalineType(const QString &strDatalineType)
{
    return writeSetting(ConfigFile, DatalineKey, strDatalineType);
}

void AppSettings::applyDatalineType(DataProcess *link) const
{
    // The comparison is exact and case-sensitive; "wired" or an empty setting leaves the link's
    // baud alone.
    const QString type = getDatalineType();
    if (type == QLatin1String("WIRED"))
        link->setBaud(DataProcess::DatalineBaud);
    else if (type == QLatin1String("WIRELESS"))
        link->setBaud(DataProcess::FallbackBaud);
}

bool AppSettings::openDir(const QString &dirname) const
{
    // The path goes to the file manager as one argument, never through a shell.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {AppFolder::filePath(dirname)});
}
