#include "ccpcommandqueue.h"

#include "bigendian.h"
#include "ccpcommandtable.h"
#include "dataprocess.h"
#include "ecucontract.h"
#include "linklog.h"
#include "monotonictimer.h"

#include <algorithm>

namespace {
constexpr qint64 NsPerMs = 1000000;
} // namespace

CcpCommandQueue::CcpCommandQueue(DataProcess *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , sendCmdTimer(new MonotonicTimer(this))
{
    sendCmdTimer->setInterval(1);
    connect(sendCmdTimer, &MonotonicTimer::timeout, this, &CcpCommandQueue::sendCmdListData);
    sendCmdTimer->start();
}

quint8 CcpCommandQueue::nextCtr()
{
    const quint8 ctr = quint8(m_cmdCounter & 0xFF);
    ++m_cmdCounter;
    return ctr;
}

QByteArray CcpCommandQueue::newCro(uchar code)
{
    QByteArray cro(CcpProtocol::MessageLength, char(CcpProtocol::FillerByte));
    cro[0] = char(code);
    cro[1] = char(nextCtr());
    return cro;
}

void CcpCommandQueue::sendConnectCmd()
{
    QByteArray cro = newCro(CcpCommand::Connect);
    cro[2] = char(EcuContract::StationAddress & 0xFF);
    cro[3] = char(EcuContract::StationAddress >> 8);
    enqueueCmd(cro);
}

void CcpCommandQueue::sendDisconnectCmd()
{
    QByteArray cro = newCro(CcpCommand::Disconnect);
    cro[2] = char(0x01);
    cro[4] = char(EcuContract::StationAddress & 0xFF);
    cro[5] = char(EcuContract::StationAddress >> 8);
    enqueueCmd(cro);
}

void CcpCommandQueue::sendSetMtaCmd(quint32 addr)
{
    if (!EcuContract::inMemoryWindow(addr)) {
        qCDebug(lcLink) << "SetMta-地址越界-address = " << addr;
        return;
    }
    enqueueCmd(setMtaCro(addr, nextCtr()));
}

QByteArray CcpCommandQueue::setMtaCro(quint32 addr, quint8 ctr)
{
    QByteArray cro(CcpProtocol::MessageLength, char(CcpProtocol::FillerByte));
    cro[0] = char(CcpCommand::SetMta);
    cro[1] = char(ctr);
    cro[2] = 0;
    cro[3] = 0;
    BigEndian::put(cro, 4, addr);
    return cro;
}

// A DNLOAD carries at most five bytes; more go out as consecutive DNLOADs, since
// the ECU advances its transfer address after each one.
void CcpCommandQueue::sendDnloadCmd(QByteArray data)
{
    if (data.isEmpty()) {
        nextCtr();
        return;
    }
    constexpr int most = CcpProtocol::MaxTransferBytes;
    for (int at = 0; at < data.size(); at += most) {
        const QByteArray piece = data.mid(at, most);
        QByteArray cro = newCro(CcpCommand::Dnload);
        cro[2] = char(piece.size());
        cro.replace(3, piece.size(), piece);
        enqueueCmd(cro);
    }
}

void CcpCommandQueue::sendDnload6Cmd(QByteArray data)
{
    if (data.size() != CcpProtocol::Dnload6Bytes) {
        qCDebug(lcLink) << "Dnload6: needs 6 bytes, got" << data.size();
        return;
    }
    QByteArray cro = newCro(CcpCommand::Dnload6);
    cro.replace(2, CcpProtocol::Dnload6Bytes, data);
    enqueueCmd(cro);
}

void CcpCommandQueue::sendStartStopCmd(uchar mode, uchar list, uchar lastOdt)
{
    QByteArray cro = newCro(CcpCommand::StartStop);
    cro[2] = char(mode);
    cro[3] = char(list);
    cro[4] = char(lastOdt);
    cro[5] = char(CcpProtocol::DaqEventChannel);
    cro[6] = char(CcpProtocol::DaqPrescaler >> 8);
    cro[7] = char(CcpProtocol::DaqPrescaler & 0xFF);
    enqueueCmd(cro);
}

void CcpCommandQueue::sendStartStopAllCmd(uchar flag)
{
    QByteArray cro = newCro(CcpCommand::StartStopAll);
    cro[2] = char(flag);
    enqueueCmd(cro);
}

bool CcpCommandQueue::sendShortUploadCmd(quint32 startAddr, qint8 dataSize)
{
    if (!EcuContract::inMemoryWindow(startAddr) || dataSize < 1 || dataSize > CcpProtocol::MaxTransferBytes)
        return false;
    QByteArray cro(CcpProtocol::MessageLength, char(CcpProtocol::FillerByte));
    cro[0] = char(CcpCommand::ShortUp);
    cro[2] = char(dataSize);
    cro[3] = 0;
    BigEndian::put(cro, 4, startAddr);
    if (m_waitingReads.contains(readKey(cro)))
        return true;
    cro[1] = char(nextCtr());
    enqueueCmd(cro);
    return true;
}

quint64 CcpCommandQueue::readKey(const QByteArray &cro)
{
    return quint64(BigEndian::read(cro, 4)) << 8 | uchar(cro.at(2));
}

void CcpCommandQueue::sendSetDaqPtrCmd(uchar list, uchar odt, uchar element)
{
    QByteArray cro = newCro(CcpCommand::SetDaqPtr);
    cro[2] = char(list);
    cro[3] = char(odt);
    cro[4] = char(element);
    enqueueCmd(cro);
}

void CcpCommandQueue::sendWriteDaqCmd(quint32 addr)
{
    if (!EcuContract::inMemoryWindow(addr)) {
        qCDebug(lcLink) << "WriteDAQ-地址越界-address = " << addr;
        return;
    }
    QByteArray cro = newCro(CcpCommand::WriteDaq);
    cro[2] = char(0x01);
    cro[3] = 0;
    BigEndian::put(cro, 4, addr);
    enqueueCmd(cro);
}

void CcpCommandQueue::enqueueCmd(QByteArray cro)
{
    if (cro.isEmpty())
        return;
    if (!m_connected && uchar(cro.at(0)) != CcpCommand::Connect)
        return;
    CmdItem item;
    item.cmd = uchar(cro.at(0));
    item.cro = cro;
    item.seq = m_cmdCounter - 1;
    item.ctr = cro.size() > 1 ? uchar(cro.at(1)) : 0;
    const CcpCommandTable::Entry *entry = CcpCommandTable::find(cro);
    if (entry && entry->readsMayMerge)
        m_waitingReads.insert(readKey(cro));
    else if (!entry || entry->repeatNeedsPositioning)
        // A read asked for after a write, or after a command that may write, must see it.
        m_waitingReads.clear();
    if (entry && entry->repeatNeedsPositioning)
        item.mtaStart = m_queuedMta;
    m_queuedMta = CcpCommandTable::mtaAfter(cro, m_queuedMta);
    CmdQueue.append(item);
    // Only an empty queue's tick rests for good; with a head on its way the tick waits for
    // its reply or its time-out.
    if (CmdQueue.size() == 1) {
        sendCmdTimer->wake();
        setIdle(false);
    }
}

void CcpCommandQueue::setIdle(bool idle)
{
    if (idle == m_idle)
        return;
    m_idle = idle;
    emit idleChanged();
}

void CcpCommandQueue::clear()
{
    if (CmdQueue.isEmpty())
        return;
    emit aboutToDrop();
    headFramesEnded();
    CmdQueue.clear();
    m_queuedMta.reset();
    m_mtaInDoubt = false;
    m_waitingReads.clear();
}

bool CcpCommandQueue::hasAnswered(quint32 command) const
{
    // Numbers run on through their wrap; only an unanswered command at or before this one counts.
    return std::none_of(CmdQueue.cbegin(), CmdQueue.cend(), [command](const CmdItem &item) {
        return item.state == CcpProtocol::PendingState && qint32(item.seq - command) <= 0;
    });
}

void CcpCommandQueue::sendConnectNow()
{
    clear();
    sendConnectCmd();
    settleAnsweredFrames();
    CmdItem &connect = CmdQueue.first();
    connect.tries = 1;
    // With no CTR free it stays unsent; the caller replaces it on its next call.
    sendCopy(connect);
}

void CcpCommandQueue::sendCmdListData()
{
    settleAnsweredFrames();
    if (!CmdQueue.isEmpty() && CmdQueue.first().state != CcpProtocol::PendingState)
        CmdQueue.removeFirst();
    if (CmdQueue.isEmpty()) {
        // Nothing waits: the tick rests until the next command is queued.
        sendCmdTimer->rest();
        setIdle(true);
        return;
    }
    CmdItem &head = CmdQueue.first();
    const bool positioned = CcpCommandTable::repeatNeedsPositioning(head.cro);
    if (head.phase == CmdItem::Phase::Unsent) {
        if (CcpCommandTable::readsMayMerge(head.cro))
            m_waitingReads.remove(readKey(head.cro));
        // Without a free CTR the head stays unsent, and the next tick tries again.
        head.tries = 1;
        if (positioned && m_mtaInDoubt && head.mtaStart)
            sendPositioning(head);
        else
            sendCopy(head);
        return;
    }
    if (!head.sendTime.hasExpired(CcpProtocol::ReplyTimeoutMs)) {
        restUntilTimeout(head);
        return;
    }
    qCDebug(lcLink) << "send data timeout...";
    // Without its start the command cannot be repeated where it belongs.
    const bool ecuAnswers = head.cmd == CcpCommand::Connect && head.answerRefused;
    if ((head.tries >= CcpProtocol::MaxSends && !ecuAnswers) || (positioned && !head.mtaStart)) {
        emit gaveUp();
        return;
    }
    qCDebug(lcLink) << "repeat send cmd data";
    // A repeat that finds no CTR free for its SET_MTA waits a tick, its send not counted.
    const bool sent = positioned ? sendPositioning(head) : sendCopy(head);
    if (sent && head.tries < CcpProtocol::MaxSends)
        ++head.tries;
}

bool CcpCommandQueue::sendCopy(CmdItem &head)
{
    const bool repeat = head.copies > 0;
    if (!repeat && !claimCtr(head))
        return false;
    head.phase = CmdItem::Phase::Sent;
    head.positioningCtrs.clear();
    ++head.copies;
    sendFrame(head, head.cro, repeat);
    return true;
}

bool CcpCommandQueue::sendPositioning(CmdItem &head)
{
    const std::optional<quint8> ctr = unambiguousCtr(head.ctr);
    if (!ctr)
        return false;
    head.phase = CmdItem::Phase::Positioning;
    head.positioningCtrs.append(char(*ctr));
    sendFrame(head, setMtaCro(*head.mtaStart, *ctr), false);
    return true;
}

void CcpCommandQueue::sendFrame(CmdItem &head, const QByteArray &cro, bool repeat)
{
    head.sendTime.start();
    head.answerRefused = false;
    SentFrame &frame = m_sentFrames[quint8(cro.size() > 1 ? cro.at(1) : 0)];
    if (repeat)
        ++frame.copies;
    else
        frame = {quint8(cro.isEmpty() ? 0 : cro.at(0)), 1, std::nullopt, false, WhileHeadWaits};
    m_link->sendCanFrame(cro);
    restUntilTimeout(head);
}

const CcpCommandQueue::SentFrame *CcpCommandQueue::attributedFrame(quint8 ctr) const
{
    const SentFrame &frame = m_sentFrames[ctr];
    return frame.copies > 0 && frame.expiresNs >= MonotonicTimer::now() ? &frame : nullptr;
}

bool CcpCommandQueue::possiblyAnswered(quint8 ctr) const
{
    const SentFrame *frame = attributedFrame(ctr);
    return frame && (frame->copies > 1 || !frame->answeredNs || !frame->settled);
}

void CcpCommandQueue::settleAnsweredFrames()
{
    const qint64 momentStartedBy = MonotonicTimer::now() - SecondDeliveryMs * NsPerMs;
    std::optional<bool> lineRead;
    for (SentFrame &frame : m_sentFrames) {
        if (frame.copies != 1 || !frame.answeredNs || frame.settled || *frame.answeredNs > momentStartedBy)
            continue;
        if (!lineRead)
            lineRead = !m_link->inputWaiting();
        if (!*lineRead)
            return;
        frame.settled = true;
    }
}

// Fewer frames may still be answered than the counter has values: each that stays
// unanswered cost a time-out, and each sent more than once did. Only when answers come
// faster than the queue's tick, as from a caller that answers by hand, can every CTR be
// taken; the counter then stays where it was.
std::optional<quint8> CcpCommandQueue::unambiguousCtr(quint8 headCtr)
{
    for (int ahead = 0; ahead < 256; ++ahead) {
        const quint8 ctr = quint8((m_cmdCounter + quint32(ahead)) & 0xFF);
        if (ctr != headCtr && !possiblyAnswered(ctr)) {
            m_cmdCounter += quint32(ahead) + 1;
            return ctr;
        }
    }
    return std::nullopt;
}

// The command keeps its number; only the CTR on the wire moves, and on a clean line, where
// every answer came before the next send, it never does.
bool CcpCommandQueue::claimCtr(CmdItem &head)
{
    if (head.cro.size() < 2 || !possiblyAnswered(head.ctr))
        return true;
    quint8 ctr = head.ctr;
    for (int tried = 1; tried < 256; ++tried) {
        ++ctr;
        if (!possiblyAnswered(ctr) && !head.positioningCtrs.contains(char(ctr))) {
            qCDebug(lcLink) << "CTR" << head.ctr << "still awaits an answer; the command goes out with" << ctr;
            head.ctr = ctr;
            head.cro[1] = char(ctr);
            return true;
        }
    }
    return false;
}

void CcpCommandQueue::headFramesEnded()
{
    const qint64 expires = MonotonicTimer::now() + qint64(CcpProtocol::MaxSends) * CcpProtocol::ReplyTimeoutMs * NsPerMs;
    for (SentFrame &frame : m_sentFrames) {
        if (frame.expiresNs == WhileHeadWaits)
            frame.expiresNs = expires;
    }
}

// Nothing happens to a head on its way until its reply, which wakes the tick, or the
// first tick on which its time-out has passed.
void CcpCommandQueue::restUntilTimeout(const CmdItem &head)
{
    const qint64 sentNs = MonotonicTimer::now() - head.sendTime.nsecsElapsed();
    sendCmdTimer->restUntil(sentNs + (CcpProtocol::ReplyTimeoutMs + 1) * NsPerMs);
}

std::optional<CcpCommandQueue::HeadReply> CcpCommandQueue::answerHead(const QByteArray &crm)
{
    const quint8 ctr = quint8(crm.at(2));
    const SentFrame *frame = attributedFrame(ctr);
    // As it stood before this answer came: the first answer of a frame still awaited is its own.
    const bool othersAwaited = frame && frame->cmd != CcpCommand::Connect && possiblyAnswered(ctr);
    if (frame && !frame->answeredNs)
        m_sentFrames[ctr].answeredNs = MonotonicTimer::now();
    ++m_repliesHeard;
    if (CmdQueue.isEmpty())
        return std::nullopt;
    m_lastCrmTime.start();
    CmdItem &head = CmdQueue.first();
    const bool errorFree = crm.at(1) == 0;
    // The answer of a frame that went out before, with a CTR the head cannot carry.
    const auto stale = [frame, ctr]() -> std::optional<HeadReply> {
        if (frame)
            qCDebug(lcLink) << "stale answer dropped, CTR" << ctr;
        return std::nullopt;
    };
    // The head is taken already: this is a second delivery of its answer, or another's.
    if (head.state != CcpProtocol::PendingState)
        return stale();
    switch (head.phase) {
    case CmdItem::Phase::Unsent:
        return stale();
    case CmdItem::Phase::Positioning:
        // Only a positioning SET_MTA's own answer counts, and it concerns nobody but the
        // queue: the ECU's MTA now stands at the head's start, and the copy goes out at
        // once, before any later answer is read. A refusal leaves the repeat to its time-out.
        if (!head.positioningCtrs.contains(char(ctr)))
            return stale();
        if (errorFree) {
            m_mtaInDoubt = false;
            sendCopy(head);
        }
        return std::nullopt;
    case CmdItem::Phase::Sent:
        break;
    }
    // CONNECT compares no counter, but an answer that another command's frame may still
    // earn is that frame's.
    const bool stray = head.cmd == CcpCommand::Connect ? othersAwaited : frame && ctr != head.ctr;
    if (stray) {
        head.answerRefused = head.cmd == CcpCommand::Connect;
        return stale();
    }
    const HeadReply reply{head.cmd, head.cro, errorFree, errorFree && ctr == head.ctr, head.seq};
    const bool acknowledged = head.cmd == CcpCommand::Connect ? reply.errorFree : reply.accepted;
    if (!acknowledged)
        return reply;
    head.state = CcpProtocol::AcknowledgedState;
    headFramesEnded();
    // The next tick takes the head off and sends the next command.
    sendCmdTimer->wake();
    if (CcpCommandTable::repeatNeedsPositioning(head.cro))
        m_mtaInDoubt = m_mtaInDoubt || head.copies > 1;
    else if (CcpCommandTable::mtaAfter(head.cro, std::nullopt))
        m_mtaInDoubt = false;
    if (head.cmd == CcpCommand::Connect)
        m_connected = true;
    else if (head.cmd == CcpCommand::Disconnect)
        m_connected = false;
    return reply;
}

bool CcpCommandQueue::repliedWithin(int ms) const
{
    return m_lastCrmTime.isValid() && !m_lastCrmTime.hasExpired(ms);
}

void CcpCommandQueue::setProgressStartPos()
{
    m_progress.start = m_cmdCounter;
}

void CcpCommandQueue::setProgressEndPos()
{
    m_progress.end = m_cmdCounter - 1;
}

double CcpCommandQueue::getCmdRunProgress() const
{
    return progressThrough(progressMarks());
}

double CcpCommandQueue::progressThrough(ProgressMarks marks) const
{
    if (CmdQueue.isEmpty())
        return 1.0;
    const quint32 s = marks.start;
    const quint32 e = marks.end;
    const quint32 q = CmdQueue.first().seq;
    if (s < e) {
        if (q < s)
            return 0.0;
        return double(quint32(q - s + 1)) / double(quint32(e - s + 1));
    }
    if (q <= 0xFFFF)
        return double(quint32(0x10000 - s)) / double(quint32(e - s + 0x10000));
    return double(quint32(q - s + 0x10001)) / double(quint32(e - s + 0x10001));
}
