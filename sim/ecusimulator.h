#ifndef ECUSIMULATOR_H
#define ECUSIMULATOR_H

#include "boundedlog.h"
#include "datalineadaptersim.h"
#include "ecuapplicationsim.h"
#include "ecumemory.h"
#include "hostlinesettings.h"
#include "simfaults.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class LiveValueGenerator;
class PtyEndpoint;

struct CanRecord
{
    quint32 id = 0;
    QByteArray data;
};

struct MemoryWriteRecord
{
    quint32 address = 0;
    QByteArray bytes;
};

// The data-line adapter with the ECU behind it, on the master side of a pseudo-terminal:
// the product opens portName() with a real QSerialPort. Runs in the caller's event loop.
class EcuSimulator : public QObject
{
    Q_OBJECT
public:
    explicit EcuSimulator(QObject *parent = nullptr);

    // Opens the pty; linkPath, when given, becomes a symlink to the slave.
    bool start(const QString &linkPath = QString());
    // The link path if one was given, else the slave path.
    QString portName() const;
    QString slavePath() const;
    // Pulls the adapter out: the master closes and the link name disappears.
    void unplug();
    // Plugs it in again on a new pty; the link name points at the new slave.
    bool replug();
    bool removePortLink();
    bool restorePortLink();
    bool isHostPortOpen() const;
    HostLineSettings hostLineSettings() const;
    // Bytes meant for the host that were dropped because its port was closed.
    quint64 bytesDroppedWhileClosed() const;

    // Empty when the range leaves the ECU's memory window.
    QByteArray memory(quint32 address, int count) const;
    void setMemory(quint32 address, const QByteArray &bytes);
    // Also lays the ECU identity (EcuContract) at that edition's address.
    void setNewTableEdition(bool on);
    bool isNewTableEdition() const;
    void setLiveValuesRunning(bool on);
    bool liveValuesRunning() const;
    void setDtoPeriodMs(int ms);
    bool ccpConnected() const;
    bool daqRunning() const;
    int daqLastOdt() const;
    QVector<EcuApplicationSim::Odt> odtTable() const;

    SimFaults faults() const;
    void setFaults(const SimFaults &faults);
    void clearFaults();
    // onlyCommand: a CCP command code, or FaultScope::AnyCommand.
    void setSilent(bool on, int onlyCommand = FaultScope::AnyCommand);
    // Code 0 switches the fault off.
    void setErrorCode(quint8 code, int onlyCommand = FaultScope::AnyCommand);
    void setWrongCounter(bool on, int onlyCommand = FaultScope::AnyCommand);
    // 0 ms switches the fault off.
    void setLateReply(int delayMs, int onlyCommand = FaultScope::AnyCommand);
    void setDuplicateReply(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setForeignReplyId(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setDtosStopped(bool on);
    void setBadCrc(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setSplitFrames(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setJunkBeforeFrames(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setHandshakeStatus(quint8 status);
    void setTxStatusReport(bool on, quint8 status = 1);
    void setThrottled(bool on);

    // Frames straight to the host, past the ECU.
    void sendLineStatus(quint8 status);
    void sendCanToHost(quint32 id, const QByteArray &data8);
    void sendRawToHost(const QByteArray &bytes);

    QList<HostFrameRecord> hostFrames() const;
    QList<CanRecord> canFrames() const;
    QList<MemoryWriteRecord> memoryWrites() const;
    void clearLogs();

signals:
    // Every frame cut from the host's bytes, also those dropped for a bad CRC or length.
    void frameFromHost(const QByteArray &frame);
    // Every well-formed CAN frame the host put on the bus, whichever node takes it.
    void canFromHost(quint32 id, const QByteArray &data);
    // DNLOAD and DNLOAD_6 writes by the host.
    void memoryWritten(quint32 address, const QByteArray &bytes);
    // Seen by polling, so up to PtyEndpoint::WatchIntervalMs after the fact; isHostPortOpen()
    // is current. Unplugging counts as a close.
    void hostPortOpened();
    void hostPortClosed();

private:
    void recordFrame(const HostFrameRecord &record);
    void routeCan(quint32 id, const QByteArray &data);
    void recordMemoryWrite(quint32 address, const QByteArray &bytes);
    void applyFaults();

    EcuMemory m_memory;
    PtyEndpoint *m_line;
    DatalineAdapterSim *m_adapter;
    EcuApplicationSim *m_application;
    LiveValueGenerator *m_liveValues;
    SimFaults m_faults;
    BoundedLog<HostFrameRecord> m_hostFrames;
    BoundedLog<CanRecord> m_canFrames;
    BoundedLog<MemoryWriteRecord> m_memoryWrites;
};

#endif // ECUSIMULATOR_H
