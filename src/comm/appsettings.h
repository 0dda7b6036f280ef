#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QString>
#include <QTranslator>

class DataProcess;

// The settings next to the executable (the data-line type in config/config.ini, the
// language in language/lang.ini), the folder they live in, and opening a folder
// there in the file manager.
class AppSettings
{
public:
    QString getAppPath() const;
    QString getLanguage() const;
    bool setLanguage(const QString &strLanguage);
    QString getDatalineType() const;
    bool setDatalineType(const QString &strDatalineType);
    // The link's baud for the configured data-line type; an unknown type changes nothing.
    void applyDatalineType(DataProcess *link) const;
    // False when the desktop's opener could not be started.
    bool openDir(const QString &dirname) const;

private:
    QString readSetting(const QString &file, const QString &key) const;
    bool writeSetting(const QString &file, const QString &key, const QString &value) const;

    QTranslator m_translator;
};

#endif // APPSETTINGS_H
