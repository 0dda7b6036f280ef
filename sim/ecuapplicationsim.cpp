#include "ecuapplicationsim.h"

#include "ecucontract.h"
#include "ecumemory.h"
#include "simlog.h"

#include <QTimer>

namespace {
quint8 byteAt(const QByteArray &cro, int index)
{
    return quint8(cro.at(index));
}

// CCP sends addresses and the prescaler most significant byte first.
quint32 bigEndianAt(const QByteArray &cro, int index, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | byteAt(cro, index + i);
    return value;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[i] = char(value);
    return bytes;
}
} // namespace

EcuApplicationSim::EcuApplicationSim(EcuMemory *memory, QObject *parent)
    : QObject(parent)
    , m_memory(memory)
    , m_odts(OdtCount, Odt {})
    , m_dtoTimer(new QTimer(this))
{
    m_dtoTimer->setTimerType(Qt::PreciseTimer);
    connect(m_dtoTimer, &QTimer::timeout, this, &EcuApplicationSim::sendDtos);
}

bool EcuApplicationSim::receiveCan(quint32 id, const QByteArray &data)
{
    if (id != EcuContract::CroCanId)
        return false;
    // Without a counter there is nothing to answer.
    if (data.size() < 2)
        return true;
    const quint8 command = byteAt(data, 0);
    const quint8 counter = byteAt(data, 1);
    if (m_faults.silence.appliesTo(command))
        return true;
    const Reply reply = m_faults.errorCode.appliesTo(command) ? refused(m_faults.errorCodeValue) : execute(data);
    if (reply.error != Acknowledge)
        qCDebug(lcSim) << "CRO" << data.toHex(' ') << "refused with" << Qt::hex << reply.error;
    if (reply.sent)
        answer(command, counter, reply);
    return true;
}

void EcuApplicationSim::setFaults(const SimFaults &faults)
{
    m_faults = faults;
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

EcuApplicationSim::Reply EcuApplicationSim::refused(quint8 error)
{
    Reply reply;
    reply.error = error;
    return reply;
}

EcuApplicationSim::Reply EcuApplicationSim::silent()
{
    Reply reply;
    reply.sent = false;
    return reply;
}

EcuApplicationSim::Reply EcuApplicationSim::execute(const QByteArray &cro)
{
    if (cro.size() != CroLength)
        return refused(CommandSyntax);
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
    // The station address comes least significant byte first; other stations' CONNECTs are not ours.
    const quint16 station = quint16(byteAt(cro, 2) | (byteAt(cro, 3) << 8));
    if (station != EcuContract::StationAddress)
        return silent();
    m_connected = true;
    Reply reply;
    reply.data = QByteArray(2, '\0');
    reply.data[1] = char(m_newTableEdition ? EcuContract::NewTableEditionMark : 0);
    return reply;
}

EcuApplicationSim::Reply EcuApplicationSim::disconnectStation(const QByteArray &cro)
{
    const quint8 kind = byteAt(cro, 2);
    const quint16 station = quint16(byteAt(cro, 4) | (byteAt(cro, 5) << 8));
    if (station != EcuContract::StationAddress)
        return silent();
    // 0: temporary (DAQ goes on), 1: end of session.
    if (kind > 1)
        return refused(ParameterOutOfRange);
    m_connected = false;
    if (kind == 1)
        stopDaq();
    return Reply();
}

EcuApplicationSim::Reply EcuApplicationSim::setMta(const QByteArray &cro)
{
    // Only MTA 0 (the one DNLOAD uses) and address extension 0 exist here.
    const quint32 address = bigEndianAt(cro, 4, 4);
    if (byteAt(cro, 2) != 0 || byteAt(cro, 3) != 0 || !EcuMemory::contains(address, 1))
        return refused(ParameterOutOfRange);
    m_mta = address;
    return Reply();
}

EcuApplicationSim::Reply EcuApplicationSim::download(const QByteArray &bytes)
{
    if (!m_memory->write(m_mta, bytes))
        return refused(ParameterOutOfRange);
    const quint32 address = m_mta;
    m_mta += quint32(bytes.size());
    emit memoryWritten(address, bytes);
    // The answer carries the advanced MTA: extension, then the address.
    Reply reply;
    reply.data = QByteArray(1, '\0') + bigEndian32(m_mta);
    return reply;
}

EcuApplicationSim::Reply EcuApplicationSim::shortUpload(const QByteArray &cro)
{
    const int count = byteAt(cro, 2);
    if (count < 1 || count > MaxTransferSize || byteAt(cro, 3) != 0)
        return refused(ParameterOutOfRange);
    const QByteArray bytes = m_memory->read(bigEndianAt(cro, 4, 4), count);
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
    const quint32 address = bigEndianAt(cro, 4, 4);
    // Elements are single bytes; without SET_DAQ_PTR there is no element to write.
    if (byteAt(cro, 2) != 1 || byteAt(cro, 3) != 0 || !EcuMemory::contains(address, 1) || m_pointerOdt < 0)
        return refused(ParameterOutOfRange);
    m_odts[m_pointerOdt][size_t(m_pointerElement)] = address;
    return Reply();
}

EcuApplicationSim::Reply EcuApplicationSim::startStop(const QByteArray &cro)
{
    const int mode = byteAt(cro, 2);
    const int list = byteAt(cro, 3);
    const int lastOdt = byteAt(cro, 4);
    const int prescaler = int(bigEndianAt(cro, 6, 2));
    if (list != 0)
        return refused(ParameterOutOfRange);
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

void EcuApplicationSim::answer(quint8 command, quint8 counter, const Reply &reply)
{
    QByteArray crm(CroLength, '\0');
    crm[0] = char(CrmPid);
    crm[1] = char(reply.error);
    crm[2] = char(m_faults.wrongCounter.appliesTo(command) ? counter + 1 : counter);
    crm.replace(3, reply.data.size(), reply.data.left(CroLength - 3));
    const quint32 id = m_faults.foreignReplyId.appliesTo(command) ? m_faults.foreignReplyCanId : EcuContract::CrmCanId;
    const int copies = m_faults.duplicateReply.appliesTo(command) ? 2 : 1;
    const int delayMs = m_faults.lateReply.appliesTo(command) ? m_faults.lateReplyMs : 0;
    for (int i = 0; i < copies; ++i) {
        if (delayMs > 0)
            QTimer::singleShot(delayMs, this, [this, id, crm, command] { emit canToHost(id, crm, command); });
        else
            emit canToHost(id, crm, command);
    }
}

void EcuApplicationSim::startDaq(int lastOdt, int prescaler)
{
    m_lastOdt = lastOdt;
    m_prescaler = prescaler;
    m_dtoTimer->start(m_dtoPeriodMs * m_prescaler);
}

void EcuApplicationSim::stopDaq()
{
    m_dtoTimer->stop();
}

void EcuApplicationSim::sendDtos()
{
    if (m_faults.dtosStopped)
        return;
    for (int odt = 0; odt <= m_lastOdt; ++odt) {
        QByteArray dto(CroLength, '\0');
        dto[0] = char(odt);
        for (int element = 0; element < ElementsPerOdt; ++element) {
            const quint32 address = m_odts[odt][size_t(element)];
            dto[1 + element] = char(address ? m_memory->byteAt(address) : 0);
        }
        emit canToHost(EcuContract::CrmCanId, dto, FaultScope::NoCommand);
    }
}
