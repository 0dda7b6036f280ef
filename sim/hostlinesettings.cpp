#include "hostlinesettings.h"

// termios2 lives in the kernel headers, which clash with <termios.h>: keep them to this file.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace {
QSerialPort::DataBits dataBitsOf(tcflag_t cflag)
{
    switch (cflag & CSIZE) {
    case CS5: return QSerialPort::Data5;
    case CS6: return QSerialPort::Data6;
    case CS7: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

QSerialPort::Parity parityOf(tcflag_t cflag)
{
    if (!(cflag & PARENB))
        return QSerialPort::NoParity;
    if (cflag & CMSPAR)
        return (cflag & PARODD) ? QSerialPort::MarkParity : QSerialPort::SpaceParity;
    return (cflag & PARODD) ? QSerialPort::OddParity : QSerialPort::EvenParity;
}
} // namespace

HostLineSettings HostLineSettings::read(int masterFd)
{
    HostLineSettings settings;
    struct termios2 tio {};
    // On a pty master the terminal ioctls address the slave side, whose settings the host made.
    if (::ioctl(masterFd, TCGETS2, &tio) != 0)
        return settings;

    settings.valid = true;
    settings.inputBaud = tio.c_ispeed;
    settings.outputBaud = tio.c_ospeed;
    settings.dataBits = dataBitsOf(tio.c_cflag);
    settings.parity = parityOf(tio.c_cflag);
    settings.stopBits = (tio.c_cflag & CSTOPB) ? QSerialPort::TwoStop : QSerialPort::OneStop;
    settings.rtsCts = tio.c_cflag & CRTSCTS;
    settings.ixon = tio.c_iflag & IXON;
    settings.ixoff = tio.c_iflag & IXOFF;
    settings.localEcho = tio.c_lflag & ECHO;
    settings.canonical = tio.c_lflag & ICANON;
    return settings;
}
