/*
 * Wires the parts of a simulated ECU together and gives its user one object to drive them all.
 * Bytes from the host pass from the pseudo-terminal through the wire to the adapter, which emits
 * CAN frames; these go to the application or the boot loader, whichever a flag marks as running,
 * and replies return through the same adapter. The application and the live values share one
 * memory, whose variables are addressed through the table of the current edition. Fault setters
 * change one shared fault set and then push it to the parts that act on it. Traffic and writes are
 * logged before they are announced, so a listener finds its entry already in the log.
 */
#include "ecusimulator.h"

#include "autocalibrationsim.h"
#include "bigendian.h"
#include "ecucontract.h"
#include "ecuvariables.h"
#include "faultmemorysim.h"
#include "livevaluegenerator.h"
#include "paramsetfiles.h"
#include "ptyendpoint.h"
#include "railtyperesponder.h"
#include "simlog.h"
#include "simwire.h"

// Each part takes the one it sits on, so the line must exist before the wire and the wire before
// the adapter. The members are initialised in the order the header declares them, and m_memory
// stands there ahead of the parts that receive its address.
EcuSimulator::EcuSimulator(QObject *parent)
    : QObject(parent)
    , m_line(new PtyEndpoint(this))
    , m_wire(new SimWire(m_line, this))
    , m_adapter(new DatalineAdapterSim(m_wire, this))
    , m_application(new EcuApplicationSim(&m_memory, this))
    , m_bootLoader(new EcuBootLoaderSim(this))
    , m_liveValues(new LiveValueGenerator(&m_memory, this))
    , m_faultMemory(new FaultMemorySim(this))
    , m_autoCalibration(new AutoCalibrationSim(this))
{
    connect(m_line, &PtyEndpoint::hostOpened, this, &EcuSimulator::hostPortOpened);
    connect(m_line, &PtyEndpoint::hostClosed, this, &EcuSimulator::hostPortClosed);
    connect(m_adapter, &DatalineAdapterSim::frameFromHost, this, &EcuSimulator::recordFrame);
    connect(m_adapter, &DatalineAdapterSim::canFromHost, this, &EcuSimulator::routeCan);
    connect(m_application, &EcuApplicationSim::canToHost, m_adapter, &DatalineAdapterSim::sendCanToHost);
    connect(m_application, &EcuApplicationSim::memoryWritten, this, &EcuSimulator::recordMemoryWrite);
    // Queued, so that the trigger's write is answered before the ECU restarts.
    connect(m_application, &EcuApplicationSim::resetRequested, this, &EcuSimulator::enterBootLoader,
            Qt::QueuedConnection);
    // The application and the boot loader reply through the same adapter slot; the host sees no
    // difference in path, only in who answers.
    connect(m_bootLoader, &EcuBootLoaderSim::canToHost, m_adapter, &DatalineAdapterSim::sendCanToHost);
    connect(m_bootLoader, &EcuBootLoaderSim::commandReceived, this, &EcuSimulator::recordBootCommand);
    connect(m_bootLoader, &EcuBootLoaderSim::programmed, this,
            [this](quint32 address, const QByteArray &bytes) { m_flashWrites.append({address, bytes}); });
    connect(m_bootLoader, &EcuBootLoaderSim::applicationStartDue, this, &EcuSimulator::startApplication);
    // Needs m_application and m_liveValues, so it cannot run before they are built. It also places
    // the identity in memory, ready for the first request.
    setNewTableEdition(false);
    m_liveValues->setRunning(true);
    new RailTypeResponder(this);
}

bool EcuSimulator::start(const QString &linkPath)
{
    // A link path that is refused ends the start here, and the line is not opened.
    return m_line->setLinkPath(linkPath) && m_line->open();
}

QString EcuSimulator::portName() const
{
    return m_line->linkPath();
}

QString EcuSimulator::slavePath() const
{
    return m_line->slavePath();
}

void EcuSimulator::unplug()
{
    m_line->close();
}

bool EcuSimulator::replug()
{
    return m_line->open();
}

bool EcuSimulator::removePortLink()
{
    return m_line->removeLink();
}

bool EcuSimulator::restorePortLink()
{
    return m_line->restoreLink();
}

bool EcuSimulator::isHostPortOpen() const
{
    return m_line->isHostOpen();
}

HostLineSettings EcuSimulator::hostLineSettings() const
{
    return m_line->hostLineSettings();
}

quint64 EcuSimulator::bytesDroppedWhileClosed() const
{
    return m_line->droppedBytes();
}

QByteArray EcuSimulator::memory(quint32 address, int count) const
{
    return m_memory.read(address, count);
}

void EcuSimulator::setMemory(quint32 address, const QByteArray &bytes)
{
    // A write that is refused is only logged; the caller gets no result to check.
    if (!m_memory.write(address, bytes))
        qCWarning(lcSim) << "setMemory outside the window:" << Qt::hex << address << bytes.size();
}

bool EcuSimulator::setVariable(const QString &name, quint32 raw)
{
    // An unknown name gives a default VarInfo here, and the overload below then refuses it by its
    // own lookup. The whole width is written, so a variable wider than 4 bytes is refused as well.
    const VarInfo info = m_table.varTable().value(name);
    return setVariable(name, 0, info.byte, raw);
}

bool EcuSimulator::setVariable(const QString &name, qint32 offset, int byteCount, quint32 raw)
{
    const auto it = m_table.varTable().constFind(name);
    // The element must lie wholly inside the variable. With 8 declared bytes, offset 6 and 2 bytes
    // end at 8 and pass, while offset 7 and 2 bytes end at 9 and are refused.
    if (it == m_table.varTable().constEnd() || byteCount < 1 || byteCount > 4 || offset < 0
        || offset + byteCount > it->byte)
        return false;
    m_memory.writeBigEndian(quint32(it->addr) + quint32(offset), raw, byteCount);
    return true;
}

quint32 EcuSimulator::variableAddress(const QString &name) const
{
    const auto it = m_table.varTable().constFind(name);
    return it == m_table.varTable().constEnd() ? 0 : quint32(it->addr);
}

quint32 EcuSimulator::variable(const QString &name, qint32 offset, int byteCount) const
{
    const auto it = m_table.varTable().constFind(name);
    if (it == m_table.varTable().constEnd())
        return 0;
    // A byteCount of 0 or less stands for the variable's full declared width, counted from offset;
    // give a byteCount when reading an element.
    const int count = byteCount > 0 ? byteCount : it->byte;
    return BigEndian::read(m_memory.read(quint32(it->addr) + quint32(offset), count), 0, count);
}

void EcuSimulator::setNewTableEdition(bool on)
{
    // Starts from a fresh table, so that going back to the old edition leaves no entries of the
    // new one behind.
    m_table = EcuVariables();
    if (on)
        m_table.loadVarTable(EcuContract::NewTableEditionMark);
    // Both must follow the table's edition, or they would look for variables at other addresses
    // than setVariable() writes to. Nothing here moves values already in memory, so load a
    // parameter set after the switch, not before.
    m_application->setNewTableEdition(on);
    m_liveValues->setNewTableEdition(on);
    const quint32 identityAddress = on ? EcuContract::SecretKeyAddressNew : EcuContract::SecretKeyAddress;
    m_memory.writeBigEndian(identityAddress, EcuContract::AcceptedIdentities.front(), 4);
}

bool EcuSimulator::loadParamSet(const QString &file)
{
    // The tool's own variable access decodes the set, so the ECU holds exactly what a
    // load would write; with no command sink the writes stay in its mirror.
    EcuVariables decoder;
    // The decoder must use the same edition as the ECU, otherwise the set would land at the other
    // edition's addresses.
    if (isNewTableEdition())
        decoder.loadVarTable(EcuContract::NewTableEditionMark);
    // A set that fails to load returns before the first write, so memory keeps what it held.
    if (!ParamSetFiles(decoder).loadParamSet(file))
        return false;
    const auto &mirror = decoder.ecuMemMirror();
    for (auto it = mirror.constBegin(); it != mirror.constEnd(); ++it) {
        // The mirror holds one byte per address. Addresses outside the window are skipped without
        // failing the load, and bytes the set does not name keep their earlier values.
        if (EcuContract::inMemoryWindow(it.key()))
            m_memory.write(it.key(), QByteArray(1, char(it.value())));
    }
    return true;
}

bool EcuSimulator::isNewTableEdition() const
{
    return m_application->isNewTableEdition();
}

void EcuSimulator::setLiveValuesRunning(bool on)
{
    m_liveValues->setRunning(on);
}

bool EcuSimulator::liveValuesRunning() const
{
    return m_liveValues->isRunning();
}

void EcuSimulator::setDtoPeriodMs(int ms)
{
    m_application->setDtoPeriodMs(ms);
}

bool EcuSimulator::ccpConnected() const
{
    return m_application->isConnected();
}

bool EcuSimulator::daqRunning() const
{
    return m_application->isDaqRunning();
}

int EcuSimulator::daqLastOdt() const
{
    return m_application->lastOdt();
}

QVector<EcuApplicationSim::Odt> EcuSimulator::odtTable() const
{
    return m_application->odtTable();
}

void EcuSimulator::enterBootLoader()
{
    // The application is halted before the boot loader restarts, so the two do not answer side by
    // side. The flag is set before the signal, so a listener already sees isBootLoaderRunning() as
    // true.
    m_application->halt();
    m_bootLoader->restart();
    m_bootLoaderRunning = true;
    emit bootLoaderEntered();
}

bool EcuSimulator::isBootLoaderRunning() const
{
    return m_bootLoaderRunning;
}

void EcuSimulator::setBootProtected(bool on)
{
    m_bootLoader->setProtected(on);
}

QByteArray EcuSimulator::flash(quint32 address, int count) const
{
    return m_bootLoader->flash(address, count);
}

bool EcuSimulator::markerWritten() const
{
    return m_bootLoader->markerWritten();
}

SimFaults EcuSimulator::faults() const
{
    return m_faults;
}

void EcuSimulator::setFaults(const SimFaults &faults)
{
    m_faults = faults;
    applyFaults();
}

void EcuSimulator::clearFaults()
{
    // The refusal count lives in the adapter and not in m_faults, so resetting the fault set alone
    // would leave it pending.
    m_adapter->refuseCanFrames(0);
    setFaults(SimFaults());
}

void EcuSimulator::setSilent(bool on, int onlyCommand)
{
    // Uses the defaults of every 1 and count -1, so each command in scope is lost without end.
    // Both setters share one fault: setSilent(false) also ends a running setLostFrames().
    setLostFrames(on, onlyCommand);
}

void EcuSimulator::setLostFrames(bool on, int onlyCommand, int every, int count)
{
    m_faults.silence = {on, onlyCommand};
    // The increasing number makes two calls with equal values distinct: every 3 and count 2, set
    // twice, carry different numbers, so the second starts its own count.
    m_faults.silenceCadence = {every, count, ++m_cadenceSettings};
    applyFaults();
}

void EcuSimulator::setErrorCode(quint8 code, int onlyCommand)
{
    m_faults.errorCode = {code != 0, onlyCommand};
    m_faults.errorCodeValue = code;
    applyFaults();
}

void EcuSimulator::setLostReplies(bool on, int onlyCommand, int every, int count)
{
    m_faults.lostReply = {on, onlyCommand};
    m_faults.lostReplyCadence = {every, count, ++m_cadenceSettings};
    applyFaults();
}

void EcuSimulator::setWrongCounter(bool on, int onlyCommand)
{
    m_faults.wrongCounter = {on, onlyCommand};
    applyFaults();
}

void EcuSimulator::setConnectCtr(int ctr)
{
    // 0 and 255 are kept as they are; 256 or -5 becomes -1, which means no override.
    m_faults.connectCtr = ctr >= 0 && ctr <= 0xFF ? ctr : -1;
    applyFaults();
}

void EcuSimulator::setLateReply(int delayMs, int onlyCommand)
{
    m_faults.lateReply = {delayMs > 0, onlyCommand};
    m_faults.lateReplyMs = delayMs;
    applyFaults();
}

void EcuSimulator::setDuplicateReply(bool on, int onlyCommand)
{
    m_faults.duplicateReply = {on, onlyCommand};
    applyFaults();
}

void EcuSimulator::setHeldReplies(bool on, int onlyCommand, int every, int count)
{
    m_faults.heldReply = {on, onlyCommand};
    m_faults.heldReplyCadence = {every, count, ++m_cadenceSettings};
    applyFaults();
}

void EcuSimulator::setForeignReplyId(bool on, int onlyCommand)
{
    m_faults.foreignReplyId = {on, onlyCommand};
    applyFaults();
}

void EcuSimulator::setDtosStopped(bool on)
{
    m_faults.dtosStopped = on;
    applyFaults();
}

void EcuSimulator::setBadCrc(bool on, int onlyCommand)
{
    m_faults.badCrc = {on, onlyCommand};
    applyFaults();
}

void EcuSimulator::setSplitFrames(bool on, int onlyCommand)
{
    m_faults.splitFrames = {on, onlyCommand};
    applyFaults();
}

void EcuSimulator::setJunkBeforeFrames(bool on, int onlyCommand)
{
    m_faults.junkBeforeFrames = {on, onlyCommand};
    applyFaults();
}

void EcuSimulator::setFlippedBits(bool on, int onlyCommand, int every, int byteAt)
{
    m_faults.flippedBit = {on, onlyCommand};
    // Flipped bits take no count from the caller; -1 lets them go on until switched off.
    m_faults.flippedBitCadence = {every, -1, ++m_cadenceSettings};
    m_faults.flippedByteAt = byteAt;
    applyFaults();
}

void EcuSimulator::setHandshakeStatus(quint8 status)
{
    m_faults.handshakeStatus = status;
    applyFaults();
}

void EcuSimulator::setKeyRefused(bool on)
{
    m_faults.refusedKey = on;
    applyFaults();
}

void EcuSimulator::setTxStatusReport(bool on, quint8 status)
{
    m_faults.reportTxStatus = on;
    m_faults.txStatus = status;
    applyFaults();
}

void EcuSimulator::refuseNextCanFrames(int count)
{
    m_adapter->refuseCanFrames(count);
}

void EcuSimulator::setThrottled(bool on)
{
    m_faults.throttle = on;
    applyFaults();
}

void EcuSimulator::setUsbLatencyUs(int us)
{
    m_wire->setUsbLatencyUs(us);
}

int EcuSimulator::usbLatencyUs() const
{
    return m_wire->usbLatencyUs();
}

void EcuSimulator::sendLineStatus(quint8 status)
{
    m_adapter->sendLineStatus(status);
}

void EcuSimulator::sendCanToHost(quint32 id, const QByteArray &data8)
{
    m_adapter->sendCanToHost(id, data8);
}

void EcuSimulator::sendRawToHost(const QByteArray &bytes)
{
    m_adapter->sendRawToHost(bytes);
}

QList<HostFrameRecord> EcuSimulator::hostFrames() const
{
    return m_hostFrames.entries();
}

QList<CanRecord> EcuSimulator::canFrames() const
{
    return m_canFrames.entries();
}

QList<MemoryWriteRecord> EcuSimulator::memoryWrites() const
{
    return m_memoryWrites.entries();
}

QList<QByteArray> EcuSimulator::bootCommands() const
{
    return m_bootCommands.entries();
}

QList<MemoryWriteRecord> EcuSimulator::flashWrites() const
{
    return m_flashWrites.entries();
}

void EcuSimulator::clearLogs()
{
    m_hostFrames.clear();
    m_canFrames.clear();
    m_memoryWrites.clear();
    m_bootCommands.clear();
    m_flashWrites.clear();
}

void EcuSimulator::recordFrame(const HostFrameRecord &record)
{
    m_hostFrames.append(record);
    emit frameFromHost(record.bytes);
}

void EcuSimulator::routeCan(quint32 id, const QByteArray &data)
{
    m_canFrames.append({id, data});
    emit canFromHost(id, data);
    // The ECU is the only node on the bus, and what it runs takes only its own identifiers.
    CcpSlaveSim *running = m_bootLoaderRunning ? static_cast<CcpSlaveSim *>(m_bootLoader) : m_application;
    if (!running->receiveCan(id, data))
        qCDebug(lcSim) << "no node takes CAN id" << Qt::hex << id;
}

void EcuSimulator::recordMemoryWrite(quint32 address, const QByteArray &bytes)
{
    m_memoryWrites.append({address, bytes});
    // The repair command clears the stored faults.
    const qint64 repair = qint64(m_table.getVarAdr(QStringLiteral("Error_era"))) - qint64(address);
    if (repair >= 0 && repair < bytes.size() && quint8(bytes.at(int(repair))) == EcuContract::RepairTriggerValue)
        setVariable(QStringLiteral("ErrorFlag"), 0);
    // Emitted after the repair, so a listener already reads ErrorFlag as 0. That clearing goes
    // straight to memory and is not logged as a host write.
    emit memoryWritten(address, bytes);
}

void EcuSimulator::recordBootCommand(const QByteArray &cro)
{
    m_bootCommands.append(cro);
    emit bootCommandReceived(cro);
}

void EcuSimulator::startApplication()
{
    // Clearing the flag sends the next CAN frame to the application again; it comes before the
    // signal, so that listeners see the new state.
    m_bootLoaderRunning = false;
    emit applicationStarted();
}

// Every setter that edits m_faults must end here, since the parts work from what they are handed.
// Throttling goes to the wire separately, because the wire gets no fault set.
void EcuSimulator::applyFaults()
{
    m_adapter->setFaults(m_faults);
    m_application->setFaults(m_faults);
    m_bootLoader->setFaults(m_faults);
    m_wire->setThrottled(m_faults.throttle);
}
