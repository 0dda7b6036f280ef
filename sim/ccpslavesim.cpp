/*
 * Takes CCP commands from the CAN bus, has the subclass execute them and sends each answer out as
 * a signal. The configured faults act at fixed points on this path: a command can vanish before
 * execution, be refused in its place, lose its reply afterwards, or have the reply altered while
 * it is built. The transfer address kept here carries over from one command to the next.
 */
#include "ccpslavesim.h"

#include "bigendian.h"
#include "ccpprotocol.h"
#include "simlog.h"

CcpSlaveSim::CcpSlaveSim(quint32 commandId, quint32 replyId, QObject *parent)
    : QObject(parent)
    , m_commandId(commandId)
    , m_replyId(replyId)
{
}

bool CcpSlaveSim::receiveCan(quint32 id, const QByteArray &data)
{
    if (id != m_commandId)
        return false;
    emit commandReceived(data);
    // Without a counter there is nothing to answer.
    if (data.size() < 2)
        return true;
    const quint8 command = byteAt(data, 0);
    const quint8 counter = byteAt(data, 1);
    // Lost before execution, so the transfer address and the subclass's state stay untouched. The
    // cadence counter is asked only about commands in the fault's scope.
    if (m_faults.silence.appliesTo(command) && m_lostFrames.strikes(m_faults.silenceCadence)) {
        qCDebug(lcSim) << "CRO" << data.toHex(' ') << "lost on the bus";
        return true;
    }
    Reply reply;
    // A forced error replaces the execution. Otherwise the length check lets execute() index the
    // whole command without checks of its own.
    if (m_faults.errorCode.appliesTo(command))
        reply = refused(m_faults.errorCodeValue);
    else
        reply = data.size() == CcpProtocol::MessageLength ? execute(data) : refused(CommandSyntax);
    if (reply.error != Acknowledge)
        qCDebug(lcSim) << "CRO" << data.toHex(' ') << "refused with" << Qt::hex << reply.error;
    if (!reply.sent)
        return true;
    // Here the command has already taken effect, so a repeat of a transfer starts from the moved
    // address.
    if (m_faults.lostReply.appliesTo(command) && m_lostReplies.strikes(m_faults.lostReplyCadence)) {
        qCDebug(lcSim) << "CRO" << data.toHex(' ') << "executed, its reply lost";
        return true;
    }
    answer(command, counter, reply);
    return true;
}

void CcpSlaveSim::setFaults(const SimFaults &faults)
{
    m_faults = faults;
}

CcpSlaveSim::Reply CcpSlaveSim::refused(quint8 error)
{
    Reply reply;
    reply.error = error;
    return reply;
}

CcpSlaveSim::Reply CcpSlaveSim::silent()
{
    Reply reply;
    reply.sent = false;
    return reply;
}

quint8 CcpSlaveSim::byteAt(const QByteArray &cro, int index)
{
    return quint8(cro.at(index));
}

quint16 CcpSlaveSim::stationAt(const QByteArray &cro, int index)
{
    return quint16(byteAt(cro, index) | (byteAt(cro, index + 1) << 8));
}

const SimFaults &CcpSlaveSim::faults() const
{
    return m_faults;
}

CcpSlaveSim::Reply CcpSlaveSim::setMta(const QByteArray &cro)
{
    const quint32 address = BigEndian::read(cro, 4);
    // A refusal leaves the previous address in force.
    if (byteAt(cro, 2) != 0 || byteAt(cro, 3) != 0 || !isAddressable(address))
        return refused(ParameterOutOfRange);
    m_mta = address;
    return Reply();
}

quint32 CcpSlaveSim::mta() const
{
    return m_mta;
}

CcpSlaveSim::Reply CcpSlaveSim::advanceMta(int count)
{
    m_mta += quint32(count);
    Reply reply;
    // From 0x1000, a transfer of 5 bytes answers 00 00 00 10 05.
    reply.data = QByteArray(1, '\0') + BigEndian::bytes(m_mta);
    return reply;
}

void CcpSlaveSim::resetMta()
{
    m_mta = 0;
}

void CcpSlaveSim::answer(quint8 command, quint8 counter, const Reply &reply)
{
    QByteArray crm(CcpProtocol::MessageLength, '\0');
    crm[0] = char(CcpProtocol::CrmPid);
    crm[1] = char(reply.error);
    if (command == CcpCommand::Connect && m_faults.connectCtr >= 0)
        crm[2] = char(m_faults.connectCtr);
    else
        crm[2] = char(m_faults.wrongCounter.appliesTo(command) ? counter + 1 : counter);
    // Shorter data leaves zeros behind it and longer data is cut, so the CRM keeps its fixed
    // length.
    crm.replace(3, reply.data.size(), reply.data.left(CcpProtocol::MessageLength - 3));
    const quint32 id = m_faults.foreignReplyId.appliesTo(command) ? m_faults.foreignReplyCanId : m_replyId;
    const int copies = m_faults.duplicateReply.appliesTo(command) ? 2 : 1;
    const int delayMs = m_faults.lateReply.appliesTo(command) ? m_faults.lateReplyMs : 0;
    for (int i = 0; i < copies; ++i)
        emit canToHost(id, crm, command, delayMs);
}
