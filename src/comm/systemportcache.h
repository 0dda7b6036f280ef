#ifndef SYSTEMPORTCACHE_H
#define SYSTEMPORTCACHE_H

#include "portlister.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

// The serial ports the system enumerates, enumerated again only when the answer may have
// changed. An enumeration opens thousands of files under /sys (some 20 ms of CPU), and the
// port search asks twice a second for as long as no adapter is plugged in. What it reads
// comes from a few folders: the kernel's tty devices, the device nodes and udev's device
// database; a device that comes, goes or gets its description changes their entries or
// their modification times, so an unchanged signature of those folders means an
// unchanged list.
class SystemPortCache
{
public:
    using Enumerator = std::function<QList<SerialPortEntry>()>;

    SystemPortCache(QStringList folders, Enumerator enumerate);

    QList<SerialPortEntry> ports();

    // The folders the system's enumeration depends on.
    static QStringList systemFolders();

private:
    QByteArray signature() const;

    QStringList m_folders;
    Enumerator m_enumerate;
    bool m_known = false;
    QByteArray m_signature;
    QList<SerialPortEntry> m_ports;
};

#endif // SYSTEMPORTCACHE_H
