#ifndef APPFOLDER_H
#define APPFOLDER_H

#include <QString>

// The folder next to the executable that holds the settings, language and work
// files. Everything takes it from here, so tests can point it at a temporary folder.
class AppFolder
{
public:
    // Forward slashes, no slash at the end.
    static QString path();
    static QString filePath(const QString &relative);
    // An empty path goes back to the executable's folder.
    static void setPath(const QString &path);
};

#endif // APPFOLDER_H
