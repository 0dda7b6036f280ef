#ifndef DATAPROCESS_H
#define DATAPROCESS_H

#include "datalinecutter.h"
#include "datalineframe.h"
#include "portlister.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

class QSocketNotifier;
class QTimer;

// The serial link to the data-line adapter: port search, handshake, framing
// with CRC-7, and the CAN frames the adapter forwards.
class DataProcess : public QObject
{
    Q_OBJECT
public:
    static constexpr int DatalineBaud = 923076;
    static constexpr int FallbackBaud = 115200;

    explicit DataProcess(QObject *parent = nullptr);
    ~DataProcess() override;

    // Read and trimmed directly by the firmware download.
    QByteArray rawBuffer;
    bool rawDataReady;
    bool rawMode;

    void HMsendData(QByteArray payload);
    void HMRecData(QByteArray frame);
    void sendHandshake();
    void sendCmd15(uchar value);
    void sendCanFrame(QByteArray cro);
    void writeRaw(QByteArray frame);
    bool openPort(QString name);
    void closePort();
    bool isPortOpen() const;
    char isHandshaked() const;
    void clearHandshake();
    void clearInput();
    // Whether bytes have arrived that the link has not yet handed on: in the kernel, in
    // the port's buffer (reads may rest) or as the start of a frame.
    bool inputWaiting() const;
    void rescanPorts();
    void setBaud(int baud);
    int configuredBaud() const;
    // While rested, the port is read at most once every ReadRestMs instead of at every
    // byte that arrives: for live data that nothing waits for. Lifting the rest reads
    // at once again. A close lifts it.
    void setReadsRested(bool rested);
    bool readsRested() const { return m_readsRested; }
    static constexpr int ReadRestMs = 20;

    static uchar calcCrc7(uchar init, const char *data, uint len);

signals:
    void revCanData(QByteArray data);

public slots:
    void readData();
    void devSearch();
    void devConnect();
    void serialError(QSerialPort::SerialPortError error);

private:
    void applyLineSettings(const QString &description);
    void writeNow(const QByteArray &frame);
    bool portHungUp() const;
    QSocketNotifier *portReadNotifier() const;
    void pauseReading();
    void resumeReading();

    QSerialPort *m_port;
    DatalineCutter m_cutter;
    int m_handshake;
    QTimer *m_searchTimer;
    QTimer *m_connectTimer;
    int m_handshakeTries;
    QList<SerialPortEntry> m_portList;
    int m_portIndex;
    int m_baud;
    bool m_readsRested = false;
    QTimer *m_readRestTimer;
};

#endif // DATAPROCESS_H
