#ifndef PORTLISTER_H
#define PORTLISTER_H

#include <QList>
#include <QString>
#include <functional>

// One serial port as the data-line search sees it.
struct SerialPortEntry
{
    QString portName;
    QString description;
};

// Where the data link gets its list of serial ports from. A pseudo-terminal is
// never enumerated by the system and has no description, so the default source
// adds the device named by GAVRO_DATALINE_PORT; tests install their own source.
// The system's own ports are enumerated again only when they may have changed
// (SystemPortCache).
class PortLister
{
public:
    using Source = std::function<QList<SerialPortEntry>()>;

    static QList<SerialPortEntry> availablePorts();
    // Description of the port with the given name (or device path), empty if unknown.
    static QString description(const QString &portName);

    // Replaces the source for the whole process; an empty source restores the default.
    static void setSource(Source source);

    static QList<SerialPortEntry> systemPorts();

    static const char *simulatedDescription();
    static const char *environmentVariable();
};

#endif // PORTLISTER_H
