#ifndef ECUSIMULATOR_H
#define ECUSIMULATOR_H

#include "boundedlog.h"
#include "datalineadaptersim.h"
#include "ecuapplicationsim.h"
#include "ecubootloadersim.h"
#include "ecumemory.h"
#include "ecuvariables.h"
#include "hostlinesettings.h"
#include "simfaults.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class FaultMemorySim;
class AutoCalibrationSim;
class LiveValueGenerator;
class PtyEndpoint;
class SimWire;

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
//
// The ECU runs its application or its boot loader. It starts in the application; a write of
// EcuContract::ResetTriggerValue to System_Reset_Con restarts it into the boot loader once
// the write is answered, and the boot loader starts the application again after a
// download that ends with the application-valid marker.
// A write of EcuContract::RepairTriggerValue to Error_era clears the stored faults (ErrorFlag).
class EcuSimulator : public QObject
{
    Q_OBJECT
public:
    explicit EcuSimulator(QObject *parent = nullptr);

    // Opens the pty behind a symlink to its slave: at linkPath when given, else in a
    // temporary folder of the simulator's own, removed with it.
    bool start(const QString &linkPath = QString());
    // The link: the one name the host is given. The slave's own name would be handed to the
    // next pseudo-terminal on the machine as soon as this one closes.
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
    // Lays a parameter-set file (a factory set, say) into memory at the addresses of the
    // current table edition, so the ECU answers with a real calibration.
    bool loadParamSet(const QString &file);
    // Sets a variable of the current table edition to a raw value, most significant byte
    // first as the ECU holds it; false for a name the table does not have or an array.
    bool setVariable(const QString &name, quint32 raw);
    // One element of an array variable: byteCount bytes (1 to 4) at offset.
    bool setVariable(const QString &name, qint32 offset, int byteCount, quint32 raw);
    // The raw, unsigned value of a variable (an array's element at offset); 0 for an unknown name.
    quint32 variable(const QString &name, qint32 offset = 0, int byteCount = 0) const;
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

    // Restarts the ECU into the boot loader, as the reset trigger does.
    void enterBootLoader();
    bool isBootLoaderRunning() const;
    // Protected (the default): erasing and programming need GET_SEED and UNLOCK first.
    void setBootProtected(bool on);
    // The boot loader's flash; empty when the range leaves it.
    QByteArray flash(quint32 address, int count) const;
    // The application-valid marker is in the flash at EcuContract::BootMarkerAddress.
    bool markerWritten() const;

    // Fault memory: the gas-system faults and OBD codes the ECU holds.
    FaultMemorySim *faultMemory() const { return m_faultMemory; }
    // Where the current table edition places a variable (a default VarInfo for an unknown name).
    VarInfo variableInfo(const QString &name) const { return m_table.varTable().value(name); }
    // The current table edition: where the ECU keeps each variable.
    const QMap<QString, VarInfo> &variableTable() const { return m_table.varTable(); }
    // End of fault memory.

    SimFaults faults() const;
    void setFaults(const SimFaults &faults);
    // Also cancels refuseNextCanFrames().
    void clearFaults();
    // The reply faults strike the boot loader's answers too while it runs.
    // onlyCommand: a command code (CcpCommand::Code, BootCommand::Code),
    // or FaultScope::AnyCommand.
    void setSilent(bool on, int onlyCommand = FaultScope::AnyCommand);
    // Every n-th command frame in scope is lost on the bus, count times at most (-1: no
    // end): the ECU never runs it.
    void setLostFrames(bool on, int onlyCommand = FaultScope::AnyCommand, int every = 1, int count = -1);
    // The command is executed but its reply is lost: every n-th reply in scope, count times
    // at most (-1: no end).
    void setLostReplies(bool on, int onlyCommand = FaultScope::AnyCommand, int every = 1, int count = -1);
    // Code 0 switches the fault off.
    void setErrorCode(quint8 code, int onlyCommand = FaultScope::AnyCommand);
    void setWrongCounter(bool on, int onlyCommand = FaultScope::AnyCommand);
    // Every CONNECT is answered with this CTR (0 to 255) in place of its own; any other
    // value (-1) switches the fault off.
    void setConnectCtr(int ctr);
    // 0 ms switches the fault off.
    void setLateReply(int delayMs, int onlyCommand = FaultScope::AnyCommand);
    void setDuplicateReply(bool on, int onlyCommand = FaultScope::AnyCommand);
    // Every n-th reply in scope, count times at most, is held back and goes out right
    // behind the next command reply, in the same write.
    void setHeldReplies(bool on, int onlyCommand = FaultScope::AnyCommand, int every = 1, int count = -1);
    void setForeignReplyId(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setDtosStopped(bool on);
    void setBadCrc(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setSplitFrames(bool on, int onlyCommand = FaultScope::AnyCommand);
    void setJunkBeforeFrames(bool on, int onlyCommand = FaultScope::AnyCommand);
    // Every n-th frame to the host in scope has one bit flipped behind its CRC: at byteAt of
    // its type and data (0 is the type), or, with -1, at a byte and bit that move on each time.
    void setFlippedBits(bool on, int onlyCommand = FaultScope::AnyCommand, int every = 1, int byteAt = -1);
    void setHandshakeStatus(quint8 status);
    void setKeyRefused(bool on);
    // Status 0 drops every CAN frame from the host.
    void setTxStatusReport(bool on, quint8 status = 1);
    // The next count CAN frames from the host get transmit status 0 and are dropped; the one
    // after them gets status 1 and goes on the bus.
    void refuseNextCanFrames(int count);
    // Each byte takes its time on the wire (923076 baud, 10 bits a byte), both ways.
    void setThrottled(bool on);
    // A fixed round-trip time of the USB hop, half of it on each way; 0 (the default) for none.
    void setUsbLatencyUs(int us);
    int usbLatencyUs() const;

    // Frames straight to the host, past the ECU.
    void sendLineStatus(quint8 status);
    void sendCanToHost(quint32 id, const QByteArray &data8);
    void sendRawToHost(const QByteArray &bytes);

    // Auto-calibration: the ECU's own run, started by the tool's start flag.
    AutoCalibrationSim *autoCalibration() const { return m_autoCalibration; }

    QList<HostFrameRecord> hostFrames() const;
    QList<CanRecord> canFrames() const;
    QList<MemoryWriteRecord> memoryWrites() const;
    // Every frame the boot loader took, in order.
    QList<QByteArray> bootCommands() const;
    // The programming commands' writes to the flash, in order.
    QList<MemoryWriteRecord> flashWrites() const;
    void clearLogs();

    // Engine, fuel and injection choices the ECU answers itself.
    // The address of a variable of the current table edition; 0 for an unknown name.
    quint32 variableAddress(const QString &name) const;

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
    void bootLoaderEntered();
    void applicationStarted();
    // Before the boot loader executes the command.
    void bootCommandReceived(const QByteArray &cro);

private:
    void recordFrame(const HostFrameRecord &record);
    void routeCan(quint32 id, const QByteArray &data);
    void recordMemoryWrite(quint32 address, const QByteArray &bytes);
    void recordBootCommand(const QByteArray &cro);
    void startApplication();
    void applyFaults();

    EcuMemory m_memory;
    // The tool's own table of the current edition: where each variable lies.
    EcuVariables m_table;
    PtyEndpoint *m_line;
    SimWire *m_wire;
    DatalineAdapterSim *m_adapter;
    EcuApplicationSim *m_application;
    EcuBootLoaderSim *m_bootLoader;
    bool m_bootLoaderRunning = false;
    LiveValueGenerator *m_liveValues;
    FaultMemorySim *m_faultMemory;
    SimFaults m_faults;
    // Numbers each cadence set, so that its count starts again even after clearFaults().
    quint32 m_cadenceSettings = 0;
    // Auto-calibration.
    AutoCalibrationSim *m_autoCalibration;
    BoundedLog<HostFrameRecord> m_hostFrames;
    BoundedLog<CanRecord> m_canFrames;
    BoundedLog<MemoryWriteRecord> m_memoryWrites;
    BoundedLog<QByteArray> m_bootCommands;
    BoundedLog<MemoryWriteRecord> m_flashWrites;
};

#endif // ECUSIMULATOR_H
