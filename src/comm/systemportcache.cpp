#include "systemportcache.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

SystemPortCache::SystemPortCache(QStringList folders, Enumerator enumerate)
    : m_folders(std::move(folders))
    , m_enumerate(std::move(enumerate))
{
}

QStringList SystemPortCache::systemFolders()
{
    return {QStringLiteral("/sys/class/tty"), QStringLiteral("/dev"), QStringLiteral("/run/udev/data")};
}

QList<SerialPortEntry> SystemPortCache::ports()
{
    // Taken before the enumeration, so a change while it runs shows on the next call.
    const QByteArray now = signature();
    if (!m_known || now != m_signature) {
        m_ports = m_enumerate();
        m_signature = now;
        m_known = true;
    }
    return m_ports;
}

// Each folder's modification time and entry names; a folder that cannot be read counts
// as it is, so its coming back is a change too.
QByteArray SystemPortCache::signature() const
{
    QByteArray result;
    for (const QString &folder : m_folders) {
        const QByteArray path = QFile::encodeName(folder);
        result += path + '\n';
        struct stat info {};
        if (::stat(path.constData(), &info) != 0) {
            result += "-\n";
            continue;
        }
        result += QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec))
            + '\n';
        QByteArrayList names;
        if (DIR *dir = ::opendir(path.constData())) {
            while (const dirent *entry = ::readdir(dir))
                names.append(QByteArray(entry->d_name));
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        result += names.join('\n') + '\n';
    }
    return result;
}
