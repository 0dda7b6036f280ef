#ifndef HOSTLINESETTINGS_H
#define HOSTLINESETTINGS_H

#include <QSerialPort>
#include <QtGlobal>

// The serial line settings the host has put on the pseudo-terminal, read back from the master.
struct HostLineSettings
{
    bool valid = false;
    quint32 inputBaud = 0;
    quint32 outputBaud = 0;
    QSerialPort::DataBits dataBits = QSerialPort::UnknownDataBits;
    QSerialPort::Parity parity = QSerialPort::UnknownParity;
    QSerialPort::StopBits stopBits = QSerialPort::UnknownStopBits;
    bool rtsCts = false;
    bool ixon = false;
    bool ixoff = false;
    // Cooked line (echo or canonical input): the host has not set the port up, or has
    // closed it and restored the terminal defaults.
    bool localEcho = false;
    bool canonical = false;

    // Reads the settings through TCGETS2; valid is false when the ioctl fails.
    static HostLineSettings read(int masterFd);
};

#endif // HOSTLINESETTINGS_H
