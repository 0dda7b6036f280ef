/*
 * Runs the serial line to the adapter from the Qt event loop. Outgoing payloads are framed and
 * flushed at once; incoming bytes pass from readData through the cutter to HMRecData, which sets
 * m_handshake from status frames and emits the CAN part of the others. Two timers watch that flag:
 * the search timer looks for a port to open, the connect timer repeats the handshake, and each
 * stops at its next tick once the flag is 1. Construction starts neither; a search begins with
 * rescanPorts.
 */
#include "dataprocess.h"

#include "ecucontract.h"
#include "linklog.h"

#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>
#include <sys/ioctl.h>

DataProcess::DataProcess(QObject *parent)
    : QObject(parent)
    , rawDataReady(false)
    , rawMode(false)
    , m_port(new QSerialPort)
    , m_handshake(0)
    , m_searchTimer(new QTimer(this))
    , m_connectTimer(new QTimer(this))
    , m_handshakeTries(0)
    , m_portIndex(0)
    , m_baud(DatalineBaud)
    , m_readRestTimer(new QTimer(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &DataProcess::readData);
    connect(m_port, &QSerialPort::errorOccurred, this, &DataProcess::serialError);
    m_readRestTimer->setSingleShot(true);
    m_readRestTimer->setInterval(ReadRestMs);
    connect(m_readRestTimer, &QTimer::timeout, this, &DataProcess::resumeReading);
    // Every close of an open port ends the rest, whoever asked for it, so the next open starts
    // with reads at every arrival and no leftover timer.
    connect(m_port, &QIODevice::aboutToClose, this, [this] {
        m_readsRested = false;
        m_readRestTimer->stop();
    });
    connect(m_searchTimer, &QTimer::timeout, this, &DataProcess::devSearch);
    connect(m_connectTimer, &QTimer::timeout, this, &DataProcess::devConnect);
}

DataProcess::~DataProcess()
{
    qCDebug(lcLink) << "111";
    // The port has no parent, so it is deleted here, while the timers still exist: closing an open
    // port runs the aboutToClose handler, which stops one of them.
    delete m_port;
}

uchar DataProcess::calcCrc7(uchar init, const char *data, uint len)
{
    return DatalineFrame::crc7(init, data, len);
}

// The payload begins with the type byte; build adds the start byte, length and CRC. The handshake
// payload 12 01 thus becomes a five-byte frame beginning A1 05 12 01. Nothing is queued for later:
// with the port closed or in error the frame is dropped, and the caller is not told.
void DataProcess::HMsendData(QByteArray payload)
{
    if (!m_port->isOpen())
        return;

    const QByteArray frame = DatalineFrame::build(DatalineFrame::StartToAdapter, payload);
    qCDebug(lcLink) << "HMsendData" << frame.toHex();
    if (m_port->error() == QSerialPort::NoError)
        writeNow(frame);
    else
        qCDebug(lcLink) << "serial port error, not sent:" << m_port->error();
}

void DataProcess::sendHandshake()
{
    HMsendData(QByteArray::fromHex("1201"));
}

void DataProcess::sendCmd15(uchar value)
{
    QByteArray payload;
    payload.append(char(FrameCmd15));
    payload.append(char(value));
    HMsendData(payload);
}

void DataProcess::sendCanFrame(QByteArray cro)
{
    HMsendData(DatalineFrame::canTxPayload(EcuContract::CroCanId, cro));
}

// For bytes that are already complete: no framing is added, and unlike HMsendData a pending port
// error does not hold them back.
void DataProcess::writeRaw(QByteArray frame)
{
    if (m_port->isOpen())
        writeNow(frame);
}

void DataProcess::writeNow(const QByteArray &frame)
{
    // QSerialPort would hand the bytes to the device only on the next turn of the event loop.
    m_port->write(frame);
    m_port->flush();
}

void DataProcess::readData()
{
    const QByteArray bytes = m_port->readAll();
    if (bytes.isEmpty())
        return;
    // Raw mode adds a second consumer and does not replace the first: the same bytes still go
    // through the cutter below, so CAN frames keep being emitted.
    if (rawMode) {
        rawBuffer.append(bytes);
        rawDataReady = true;
    }
    qCDebug(lcLink) << "readAll" << bytes.toHex();
    for (const QByteArray &frame : m_cutter.cut(bytes))
        HMRecData(frame);
    // The download reads its replies from rawBuffer as they come.
    if (m_readsRested && !rawMode)
        pauseReading();
}

// Setting the rest leaves the notifier alone; it takes effect after the next readData, which then
// pauses. Lifting it works at once.
void DataProcess::setReadsRested(bool rested)
{
    if (rested == m_readsRested)
        return;
    m_readsRested = rested;
    if (!rested)
        resumeReading();
}

// QSerialPort reads through a socket notifier of its own, its child, and has no call to
// pause it; while the notifier is off, the line's bytes wait in the kernel and nothing
// wakes the program for them. Without such a notifier reads are simply never rested.
QSocketNotifier *DataProcess::portReadNotifier() const
{
    const auto notifiers = m_port->findChildren<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = notifiers.crbegin(); it != notifiers.crend(); ++it) {
        // Type and descriptor must both match, because QSerialPort can also own a write notifier
        // on the same descriptor.
        if ((*it)->type() == QSocketNotifier::Read && (*it)->socket() == m_port->handle())
            return *it;
    }
    return nullptr;
}

// One turn of the rest: readData pauses, the timer resumes after ReadRestMs, waiting bytes wake
// readData again, and it pauses once more. At 923076 baud and ten bits a byte, about 1846 bytes
// can gather in one 20 ms rest. The timer starts only if a notifier was switched off.
void DataProcess::pauseReading()
{
    if (QSocketNotifier *notifier = portReadNotifier()) {
        notifier->setEnabled(false);
        m_readRestTimer->start();
    }
}

void DataProcess::resumeReading()
{
    // setReadsRested can call this before the timer has fired, so the timer is stopped here as
    // well.
    m_readRestTimer->stop();
    if (!m_port->isOpen())
        return;
    if (QSocketNotifier *notifier = portReadNotifier())
        notifier->setEnabled(true);
}

void DataProcess::HMRecData(QByteArray frame)
{
    qCDebug(lcLink) << "HMRecData" << frame.toHex();
    if (frame.size() < DatalineFrame::MinLength)
        return;

    // The adapter computes the same CRC as we do: a mismatch means bytes damaged on the line,
    // and a damaged value must never reach the mirror. A lost reply is repeated, a lost DTO
    // is one sample less.
    if (!DatalineFrame::crcMatches(frame)) {
        qCDebug(lcLink) << "crc error!";
        return;
    }

    const int length = frame.size();
    // Byte 0 is the start byte and byte 1 the length, so the type is byte 2; the size check above
    // makes this access valid.
    const uchar type = static_cast<uchar>(frame.at(2));
    // A known type with an unexpected length is ignored too, so the fixed offsets used below
    // always lie inside the frame.
    const bool statusFrame = (type == FrameLineStatus || type == FrameTxStatus) && length == DatalineFrame::StatusLength;
    const bool canFrame = type == FrameCanRx && length == DatalineFrame::CanRxLength;
    if (!statusFrame && !canFrame) {
        qCDebug(lcLink) << "frame ignored, type" << type << "length" << length;
        return;
    }

    if (type == FrameLineStatus) {
        const uchar status = static_cast<uchar>(frame.at(3));
        // Status 1 completes the handshake. Status 0 withdraws it and is answered with command 15
        // and a new handshake. Other values change nothing.
        if (status == 1) {
            m_handshake = 1;
        } else if (status == 0) {
            sendCmd15(1);
            sendHandshake();
            m_handshake = 0;
        }
    } else if (type == FrameCanRx) {
        // Drops start, length and type in front and the CRC behind. Of 19 bytes, 15 remain: four
        // of identifier, two spare, the DLC and eight of data.
        emit revCanData(frame.mid(3, length - 4));
    }
}

void DataProcess::applyLineSettings(const QString &description)
{
    m_port->setBaudRate(description.contains(QLatin1String("CP210")) ? DatalineBaud : FallbackBaud);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
}

void DataProcess::devSearch()
{
    m_portList = PortLister::availablePorts();

    if (m_handshake == 1) {
        qCDebug(lcLink) << "已经与数据线握手!";
        m_searchTimer->stop();
        m_portIndex = 0;
        return;
    }
    // The list is read afresh at each tick and may have shrunk since the last one, hence the
    // comparison with >= and not ==.
    if (m_portList.isEmpty() || m_portIndex >= m_portList.size()) {
        m_searchTimer->stop();
        m_portIndex = 0;
        return;
    }

    const SerialPortEntry entry = m_portList.at(m_portIndex);
    qCDebug(lcLink) << entry.description << m_portIndex;
    // One port is passed over per tick: with the adapter third in the list, two ticks only advance
    // the index and the third opens it.
    if (!entry.description.contains(QLatin1String("CP210"))) {
        ++m_portIndex;
        return;
    }

    if (m_port->isOpen())
        m_port->close();
    m_port->setPortName(entry.portName);
    applyLineSettings(entry.description);
    if (m_port->open(QIODevice::ReadWrite)) {
        sendHandshake();
        m_handshakeTries = 0;
        m_connectTimer->start(200);
    } else {
        qCDebug(lcLink) << "open serial" << entry.portName << "is fail.";
    }
}

void DataProcess::devConnect()
{
    ++m_handshakeTries;
    sendHandshake();
    // devSearch sets the count to 0 at each successful open, so the sixth tick counted since then
    // starts a new search.
    if (m_handshakeTries > 5) {
        rescanPorts();
        m_handshakeTries = 0;
        m_connectTimer->stop();
    }
    if (m_handshake == 1) {
        m_handshakeTries = 0;
        m_connectTimer->stop();
    }
}

// An open port is closed and reopened under its present name and settings; name matters only when
// the port is closed, and empty keeps the earlier one. True means that the port opened, not that
// the adapter has answered; isHandshaked tells that.
bool DataProcess::openPort(QString name)
{
    if (m_port->isOpen()) {
        m_port->close();
    } else {
        if (!name.isEmpty())
            m_port->setPortName(name);
        applyLineSettings(PortLister::description(m_port->portName()));
    }
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    sendCmd15(1);
    return true;
}

void DataProcess::closePort()
{
    if (m_port->isOpen())
        m_port->close();
}

bool DataProcess::isPortOpen() const
{
    return m_port->isOpen();
}

char DataProcess::isHandshaked() const
{
    return char(m_handshake);
}

void DataProcess::clearHandshake()
{
    m_handshake = 0;
}

// Discards what the port object has buffered. The start of a frame held in the cutter and the
// contents of rawBuffer stay.
void DataProcess::clearInput()
{
    if (m_port->isOpen())
        m_port->readAll();
}

bool DataProcess::inputWaiting() const
{
    if (!m_port->isOpen())
        return false;
    if (m_port->bytesAvailable() > 0 || m_cutter.pending() > 0)
        return true;
    // While reads rest, Qt has not seen the bytes held by the kernel, so the kernel is asked for
    // their number. A failed ioctl counts as none.
    int unread = 0;
    return ::ioctl(int(m_port->handle()), FIONREAD, &unread) == 0 && unread > 0;
}

void DataProcess::rescanPorts()
{
    m_portList = PortLister::availablePorts();
    m_searchTimer->start(200);
}

void DataProcess::setBaud(int baud)
{
    m_baud = baud;
}

int DataProcess::configuredBaud() const
{
    return m_baud;
}

// A hung-up tty (the device went away) keeps reporting read errors; poll tells
// that apart from a passing read failure.
bool DataProcess::portHungUp() const
{
    if (!m_port->isOpen())
        return false;
    // The zero timeout makes poll return at once. The kernel reports hang-up and error conditions
    // even though only POLLIN is requested.
    pollfd pfd{int(m_port->handle()), POLLIN, 0};
    return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void DataProcess::serialError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    qCDebug(lcLink) << "serial port error" << error;

    // On Linux a vanished USB device reports ResourceError (or ReadError once
    // hung up) instead of DeviceNotFoundError; all three mean the port is gone.
    const bool gone = error == QSerialPort::DeviceNotFoundError
        || error == QSerialPort::ResourceError
        || (error == QSerialPort::ReadError && portHungUp());
    if (!gone)
        return;
    m_handshake = 0;
    // A failed open can also report a missing device, and then there is no open port to close.
    if (m_port->isOpen())
        m_port->close();
}
