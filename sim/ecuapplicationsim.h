#ifndef ECUAPPLICATIONSIM_H
#define ECUAPPLICATIONSIM_H

#include "ccpprotocol.h"
#include "ccpslavesim.h"

#include <QByteArray>
#include <QVector>
#include <array>

class EcuMemory;
class QTimer;

// The ECU application as a CCP slave: commands on EcuContract::CroCanId, replies (CRMs)
// and DAQ list 0 (DTOs) on EcuContract::CrmCanId.
//
// Before CONNECT, and after DISCONNECT, every other command is refused with AccessDenied.
// Only DAQ list 0 exists, with OdtCount ODTs of one-byte elements.
// Writing EcuContract::ResetTriggerValue to System_Reset_Con asks for a restart into the boot loader.
class EcuApplicationSim : public CcpSlaveSim
{
    Q_OBJECT
public:
    using Command = CcpCommand::Code;

    static constexpr int MaxTransferSize = CcpProtocol::MaxTransferBytes;
    static constexpr int OdtCount = 16;
    static constexpr int ElementsPerOdt = CcpProtocol::OdtSize;
    static constexpr int DefaultDtoPeriodMs = 20;
    // System_Reset_Con in each table edition.
    static constexpr quint32 ResetControlAddress = 0x400000CE;
    static constexpr quint32 ResetControlAddressNew = 0x400008CE;
    // The address of each element; 0 for an element not configured.
    using Odt = std::array<quint32, ElementsPerOdt>;

    explicit EcuApplicationSim(EcuMemory *memory, QObject *parent = nullptr);

    // The ECU leaves the application: the session ends, DAQ stops and the DAQ list is
    // forgotten, so the application starts again as from power-on.
    void halt();
    void setNewTableEdition(bool on);
    bool isNewTableEdition() const;
    // DTO period for prescaler 1.
    void setDtoPeriodMs(int ms);

    bool isConnected() const;
    bool isDaqRunning() const;
    int lastOdt() const;
    QVector<Odt> odtTable() const;

signals:
    void memoryWritten(quint32 address, const QByteArray &bytes);
    // Emitted while the write is executed, before it is answered.
    void resetRequested();

private:
    Reply execute(const QByteArray &cro) override;
    bool isAddressable(quint32 address) const override;
    Reply connectStation(const QByteArray &cro);
    Reply disconnectStation(const QByteArray &cro);
    Reply download(const QByteArray &bytes);
    bool triggersReset(quint32 address, const QByteArray &bytes) const;
    Reply shortUpload(const QByteArray &cro);
    Reply setDaqPointer(const QByteArray &cro);
    Reply writeDaq(const QByteArray &cro);
    Reply startStop(const QByteArray &cro);
    Reply startStopAll(const QByteArray &cro);
    void startDaq(int lastOdt, int prescaler);
    void stopDaq();
    void sendDtos();

    EcuMemory *m_memory;
    bool m_newTableEdition = false;
    bool m_connected = false;
    QVector<Odt> m_odts;
    int m_pointerOdt = -1;
    int m_pointerElement = -1;
    int m_lastOdt = -1;
    int m_prescaler = 1;
    int m_dtoPeriodMs = DefaultDtoPeriodMs;
    QTimer *m_dtoTimer;
};

#endif // ECUAPPLICATIONSIM_H
