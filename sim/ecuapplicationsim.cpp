/*
 * Plays the ECU application as a CCP slave: commands read and write an EcuMemory handed in by
 * pointer, and a timer streams chosen bytes back as DTOs. Commands enter through execute(), which
 * admits nothing but CONNECT until a session is open and passes the message to a handler that
 * returns the Reply. DAQ needs its steps in order: SET_DAQ_PTR picks an element, WRITE_DAQ gives
 * it an address, START_STOP starts the timer, and sendDtos() reads memory as the timer ticks.
 * These steps share m_odts, the pointer fields and m_lastOdt, which halt() resets.
 */
#include "ecuapplicationsim.h"

#include "bigendian.h"
#include "ecucontract.h"
#include "ecumemory.h"

#include <QTimer>

EcuApplicationSim::EcuApplicationSim(EcuMemory *memory, QObject *parent)
    : CcpSlaveSim(EcuContract::CroCanId, EcuContract::CrmCanId, parent)
    , m_memory(memory)
    , m_odts(OdtCount, Odt {})
    , m_dtoTimer(new QTimer(this))
{
    // A coarse Qt timer may be off by 5 percent of its interval; the precise type keeps the DTO
    // spacing to about a millisecond.
    m_dtoTimer->setTimerType(Qt::PreciseTimer);
    connect(m_dtoTimer, &QTimer::timeout, this, &EcuApplicationSim::sendDtos);
}

// Clears what belongs to the session. The table edition, the DTO period and the memory contents
// stay as they were.
void EcuApplicationSim::halt()
{
    stopDaq();
    m_connected = false;
    // fill() keeps the vector's size, so an index checked against OdtCount stays valid.
    m_odts.fill(Odt {});
    m_pointerOdt = -1;
    m_pointerElement = -1;
    m_lastOdt = -1;
    m_prescaler = 1;
    resetMta();
}

void EcuApplicationSim::setNewTableEdition(bool on)
{
    m_newTableEdition = on;
}

bool EcuApplicationSim::isNewTableEdition() const
{
    return m_newTableEdition;
}

void EcuApplicationSim::setDtoPeriodMs(int ms)
{
    // A QTimer with interval 0 fires on each pass of the event loop, hence the minimum of 1. If
    // DAQ is running, the new interval takes effect at once.
    m_dtoPeriodMs = qMax(1, ms);
    m_dtoTimer->setInterval(m_dtoPeriodMs * m_prescaler);
}

bool EcuApplicationSim::isConnected() const
{
    return m_connected;
}

bool EcuApplicationSim::isDaqRunning() const
{
    return m_dtoTimer->isActive();
}

int EcuApplicationSim::lastOdt() const
{
    return m_lastOdt;
}

QVector<EcuApplicationSim::Odt> EcuApplicationSim::odtTable() const
{
    return m_odts;
}

EcuApplicationSim::Reply EcuApplicationSim::execute(const QByteArray &cro)
{
    using namespace CcpCommand;
    const quint8 command = byteAt(cro, 0);
    if (command == Connect)
        return connectStation(cro);
    if (!m_connected)
        return refused(AccessDenied);
    switch (command) {
    case Disconnect: return disconnectStation(cro);
    case SetMta: return setMta(cro);
    case Dnload: {
        // DNLOAD carries its count in byte 2 and its data from byte 3; DNLOAD_6 has no count and
        // its data starts at byte 2.
        const int count = byteAt(cro, 2);
        if (count < 1 || count > MaxTransferSize)
            return refused(ParameterOutOfRange);
        return download(cro.mid(3, count));
    }
    case Dnload6: return download(cro.mid(2, 6));
    case ShortUp: return shortUpload(cro);
    case SetDaqPtr: return setDaqPointer(cro);
    case WriteDaq: return writeDaq(cro);
    case StartStop: return startStop(cro);
    case StartStopAll: return startStopAll(cro);
    default: return refused(UnknownCommand);
    }
}

EcuApplicationSim::Reply EcuApplicationSim::connectStation(const QByteArray &cro)
{
    // Other stations' CONNECTs are not ours.
    if (stationAt(cro, 2) != EcuContract::StationAddress)
        return silent();
    m_connected = true;
    Reply reply;
    reply.data = QByteArray(2, '\0');
    reply.data[1] = char(m_newTableEdition ? EcuContract::NewTableEditionMark : 0);
    return reply;
}

EcuApplicationSim::Reply EcuApplicationSim::disconnectStation(const QByteArray &cro)
{
    // The station is checked before the kind, so a DISCONNECT meant for another station gets
    // silence even if its kind is out of range.
    const quint8 kind = byteAt(cro, 2);
    if (stationAt(cro, 4) != EcuContract::StationAddress)
        return silent();
    // 0: temporary (DAQ goes on), 1: end of session.
    if (kind > 1)
        return refused(ParameterOutOfRange);
    m_connected = false;
    if (kind == 1)
        stopDaq();
    return Reply();
}

bool EcuApplicationSim::isAddressable(quint32 address) const
{
    // Checks one byte, as the transfer length is not known yet; the memory's own range check
    // covers the whole transfer later.
    return EcuMemory::contains(address, 1);
}

EcuApplicationSim::Reply EcuApplicationSim::download(const QByteArray &bytes)
{
    // Taken before advanceMta() moves on, so the signal and the reset check see where the bytes
    // really went.
    const quint32 address = mta();
    if (!m_memory->write(address, bytes))
        return refused(ParameterOutOfRange);
    emit memoryWritten(address, bytes);
    if (triggersReset(address, bytes))
        emit resetRequested();
    return advanceMta(bytes.size());
}

bool EcuApplicationSim::triggersReset(quint32 address, const QByteArray &bytes) const
{
    const quint32 control = m_newTableEdition ? ResetControlAddressNew : ResetControlAddress;
    // The subtraction is signed and 64 bits wide, so a write starting behind the register gives a
    // negative offset. Four bytes written at 0x400000CC put the older table's register at offset
    // 2, so the third byte decides.
    const qint64 offset = qint64(control) - qint64(address);
    return offset >= 0 && offset < bytes.size() && quint8(bytes.at(int(offset))) == EcuContract::ResetTriggerValue;
}

EcuApplicationSim::Reply EcuApplicationSim::shortUpload(const QByteArray &cro)
{
    // Byte 3 must be 0. The address comes with the command, so the MTA is neither used nor moved.
    const int count = byteAt(cro, 2);
    if (count < 1 || count > MaxTransferSize || byteAt(cro, 3) != 0)
        return refused(ParameterOutOfRange);
    const QByteArray bytes = m_memory->read(BigEndian::read(cro, 4), count);
    if (bytes.isEmpty())
        return refused(ParameterOutOfRange);
    Reply reply;
    reply.data = bytes;
    return reply;
}

EcuApplicationSim::Reply EcuApplicationSim::setDaqPointer(const QByteArray &cro)
{
    const int list = byteAt(cro, 2);
    const int odt = byteAt(cro, 3);
    const int element = byteAt(cro, 4);
    if (list != 0 || odt >= OdtCount || element >= ElementsPerOdt)
        return refused(ParameterOutOfRange);
    m_pointerOdt = odt;
    m_pointerElement = element;
    return Reply();
}

EcuApplicationSim::Reply EcuApplicationSim::writeDaq(const QByteArray &cro)
{
    const quint32 address = BigEndian::read(cro, 4);
    // Elements are single bytes; without SET_DAQ_PTR there is no element to write.
    if (byteAt(cro, 2) != 1 || byteAt(cro, 3) != 0 || !EcuMemory::contains(address, 1) || m_pointerOdt < 0)
        return refused(ParameterOutOfRange);
    // The pointer does not advance: a second WRITE_DAQ without a new SET_DAQ_PTR overwrites the
    // same element.
    m_odts[m_pointerOdt][size_t(m_pointerElement)] = address;
    return Reply();
}

EcuApplicationSim::Reply EcuApplicationSim::startStop(const QByteArray &cro)
{
    const int mode = byteAt(cro, 2);
    const int list = byteAt(cro, 3);
    const int lastOdt = byteAt(cro, 4);
    const int prescaler = int(BigEndian::read(cro, 6, 2));
    if (list != 0)
        return refused(ParameterOutOfRange);
    // Stopping ignores the last ODT and the prescaler, so out-of-range values there do not prevent
    // it.
    if (mode == 0) {
        stopDaq();
        return Reply();
    }
    if (mode != 1 || lastOdt >= OdtCount || prescaler < 1)
        return refused(ParameterOutOfRange);
    startDaq(lastOdt, prescaler);
    return Reply();
}

EcuApplicationSim::Reply EcuApplicationSim::startStopAll(const QByteArray &cro)
{
    // 0 stops every list; 1 would start the prepared ones, and none is ever prepared here.
    const int flag = byteAt(cro, 2);
    if (flag > 1)
        return refused(ParameterOutOfRange);
    if (flag == 0)
        stopDaq();
    return Reply();
}

void EcuApplicationSim::startDaq(int lastOdt, int prescaler)
{
    m_lastOdt = lastOdt;
    m_prescaler = prescaler;
    // With the default 20 ms period, prescaler 3 gives a round of DTOs every 60 ms. Starting a
    // running timer restarts it with the new interval.
    m_dtoTimer->start(m_dtoPeriodMs * m_prescaler);
}

void EcuApplicationSim::stopDaq()
{
    m_dtoTimer->stop();
}

void EcuApplicationSim::sendDtos()
{
    // The timer keeps running under this fault, so DTOs resume on the next tick once it is lifted.
    if (faults().dtosStopped)
        return;
    for (int odt = 0; odt <= m_lastOdt; ++odt) {
        QByteArray dto(CcpProtocol::MessageLength, '\0');
        // The ODT number leads the message and tells the host which elements the bytes behind it
        // belong to.
        dto[0] = char(odt);
        for (int element = 0; element < ElementsPerOdt; ++element) {
            const quint32 address = m_odts[odt][size_t(element)];
            dto[1 + element] = char(address ? m_memory->byteAt(address) : 0);
        }
        emit canToHost(EcuContract::CrmCanId, dto, FaultScope::NoCommand, 0);
    }
}
