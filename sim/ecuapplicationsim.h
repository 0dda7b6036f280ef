#ifndef ECUAPPLICATIONSIM_H
#define ECUAPPLICATIONSIM_H

#include "ccpcommand.h"
#include "simfaults.h"

#include <QByteArray>
#include <QObject>
#include <QVector>
#include <array>

class EcuMemory;
class QTimer;

// The ECU application as a CCP slave: commands on EcuContract::CroCanId, replies (CRMs)
// and DAQ list 0 (DTOs) on EcuContract::CrmCanId.
//
// Before CONNECT, and after DISCONNECT, every other command is refused with AccessDenied.
// Only DAQ list 0 exists, with OdtCount ODTs of one-byte elements.
class EcuApplicationSim : public QObject
{
    Q_OBJECT
public:
    using Command = CcpCommand::Code;
    // CRM error codes, as CCP numbers them.
    enum Error : quint8 {
        Acknowledge = 0x00,
        UnknownCommand = 0x30,
        CommandSyntax = 0x31,
        ParameterOutOfRange = 0x32,
        AccessDenied = 0x33,
    };

    static constexpr quint8 CrmPid = 0xFF;
    static constexpr int CroLength = 8;
    static constexpr int MaxTransferSize = 5;
    static constexpr int OdtCount = 16;
    static constexpr int ElementsPerOdt = 7;
    static constexpr int DefaultDtoPeriodMs = 20;
    // The address of each element; 0 for an element not configured.
    using Odt = std::array<quint32, ElementsPerOdt>;

    explicit EcuApplicationSim(EcuMemory *memory, QObject *parent = nullptr);

    // Handles a CAN frame from the bus; false when the identifier is not the application's.
    bool receiveCan(quint32 id, const QByteArray &data);

    void setFaults(const SimFaults &faults);
    void setNewTableEdition(bool on);
    bool isNewTableEdition() const;
    // DTO period for prescaler 1.
    void setDtoPeriodMs(int ms);

    bool isConnected() const;
    bool isDaqRunning() const;
    int lastOdt() const;
    QVector<Odt> odtTable() const;

signals:
    // command: the command a CRM answers, FaultScope::NoCommand for a DTO.
    void canToHost(quint32 id, const QByteArray &data, int command);
    void memoryWritten(quint32 address, const QByteArray &bytes);

private:
    struct Reply
    {
        bool sent = true;
        quint8 error = Acknowledge;
        QByteArray data; // CRM bytes 3..7
    };
    static Reply refused(quint8 error);
    static Reply silent();

    Reply execute(const QByteArray &cro);
    Reply connectStation(const QByteArray &cro);
    Reply disconnectStation(const QByteArray &cro);
    Reply setMta(const QByteArray &cro);
    Reply download(const QByteArray &bytes);
    Reply shortUpload(const QByteArray &cro);
    Reply setDaqPointer(const QByteArray &cro);
    Reply writeDaq(const QByteArray &cro);
    Reply startStop(const QByteArray &cro);
    Reply startStopAll(const QByteArray &cro);
    void answer(quint8 command, quint8 counter, const Reply &reply);
    void startDaq(int lastOdt, int prescaler);
    void stopDaq();
    void sendDtos();

    EcuMemory *m_memory;
    SimFaults m_faults;
    bool m_newTableEdition = false;
    bool m_connected = false;
    quint32 m_mta = 0;
    QVector<Odt> m_odts;
    int m_pointerOdt = -1;
    int m_pointerElement = -1;
    int m_lastOdt = -1;
    int m_prescaler = 1;
    int m_dtoPeriodMs = DefaultDtoPeriodMs;
    QTimer *m_dtoTimer;
};

#endif // ECUAPPLICATIONSIM_H
