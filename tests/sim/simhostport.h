#ifndef SIMHOSTPORT_H
#define SIMHOSTPORT_H

#include "ecucontract.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <initializer_list>

// The host's side of the data line in the simulator's tests: a real QSerialPort on the
// pty slave, raw frames built with DataProcess::calcCrc7, and waits that run the event loop.
class SimHostPort : public QObject
{
    Q_OBJECT
public:
    struct CanFrame
    {
        quint32 id = 0;
        QByteArray data;
    };

    explicit SimHostPort(QObject *parent = nullptr);

    bool open(const QString &name, qint32 baud = 923076);
    void close();
    QSerialPort &port();

    // A1, length, payload (type first), CRC-7.
    static QByteArray frameToAdapter(const QByteArray &payload);
    // B1, length, payload (type first), CRC-7: what the adapter should send.
    static QByteArray frameFromAdapter(const QByteArray &payload);
    static bool crcOk(const QByteArray &frame);
    // An 8-byte CRO: code, counter, parameters padded with 0x55.
    static QByteArray cro(quint8 code, quint8 counter, const QByteArray &parameters = QByteArray());
    static QByteArray bigEndian32(quint32 value);
    static QByteArray bytes(std::initializer_list<int> values);

    void sendFrame(const QByteArray &payload);
    void sendHandshake();
    void sendCan(quint32 id, const QByteArray &data);
    void sendCro(const QByteArray &cro);

    // The next complete 0xB1 frame; bytes ahead of its start byte are skipped.
    bool waitForFrame(QByteArray *frame, int timeoutMs = 3000);
    // The next CAN frame from the adapter; frames of other types are skipped.
    bool waitForCan(CanFrame *can, int timeoutMs = 3000);
    // Sends the CRO and waits for the CRM with its counter, skipping DTOs and other replies.
    bool request(const QByteArray &cro, QByteArray *crm, int timeoutMs = 3000);
    // The same with the boot loader's identifiers.
    bool bootRequest(const QByteArray &cro, QByteArray *crm, int timeoutMs = 3000);

    // Every byte received since the port was opened, and in how many reads.
    QByteArray received() const;
    int readCount() const;

signals:
    void bytesArrived();

private:
    bool exchange(quint32 croId, quint32 crmId, const QByteArray &cro, QByteArray *crm, int timeoutMs);
    void readAvailable();
    bool takeFrame(QByteArray *frame);

    QSerialPort m_port;
    QByteArray m_pending;
    QByteArray m_received;
    int m_reads = 0;
};

#endif // SIMHOSTPORT_H
