/*
 * Supplies the port list from an installed source or, without one, from the system's cached
 * enumeration plus an optional device from the environment. description() searches that same list,
 * so an installed source decides its answers too.
 */
#include "portlister.h"

#include "systemportcache.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace {
// Built at the first call and returned by reference, which lets setSource replace it in place.
PortLister::Source &installedSource()
{
    static PortLister::Source source;
    return source;
}

bool sameDevice(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // A bare name counts as being under /dev/, so ttyUSB0 and /dev/ttyUSB0 match; links are not
    // resolved.
    const QString pa = a.startsWith(QLatin1Char('/')) ? a : QStringLiteral("/dev/") + a;
    const QString pb = b.startsWith(QLatin1Char('/')) ? b : QStringLiteral("/dev/") + b;
    return pa == pb;
}
} // namespace

const char *PortLister::simulatedDescription()
{
    return "CP210x USB to UART Bridge (simulated)";
}

const char *PortLister::environmentVariable()
{
    return "GAVRO_DATALINE_PORT";
}

QList<SerialPortEntry> PortLister::systemPorts()
{
    static SystemPortCache enumerated(SystemPortCache::systemFolders(), [] {
        QList<SerialPortEntry> found;
        const auto infos = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : infos)
            found.append({info.portName(), info.description()});
        return found;
    });
    QList<SerialPortEntry> ports = enumerated.ports();

    // Looked up at every call, outside the cache, so a pseudo-terminal that comes or goes shows at
    // once.
    const QString extra = qEnvironmentVariable(environmentVariable());
    if (!extra.isEmpty() && QFileInfo::exists(extra))
        ports.append({extra, QString::fromLatin1(simulatedDescription())});
    return ports;
}

QList<SerialPortEntry> PortLister::availablePorts()
{
    const Source &source = installedSource();
    return source ? source() : systemPorts();
}

QString PortLister::description(const QString &portName)
{
    const auto ports = availablePorts();
    for (const SerialPortEntry &entry : ports) {
        if (sameDevice(entry.portName, portName))
            return entry.description;
    }
    return QString();
}

void PortLister::setSource(Source source)
{
    installedSource() = std::move(source);
}
