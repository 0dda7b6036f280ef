#ifndef CCPCOMMANDQUEUE_H
#define CCPCOMMANDQUEUE_H

#include "ccpcommandsink.h"
#include "ccpprotocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>

#include <array>
#include <limits>
#include <optional>

class DataProcess;
class MonotonicTimer;

// One queued CCP command.
struct CmdItem
{
    // Where the command's current send stands. From its time-out until its repeat has gone
    // out no answer counts for it; a repeat that needs positioning waits for the answer to
    // its SET_MTA and then goes out at once.
    enum class Phase { Unsent, Positioning, Sent };

    int cmd = 0;
    QByteArray cro;
    QElapsedTimer sendTime; // when the current send's frame went out
    uchar state = CcpProtocol::PendingState;
    // Sends so far; a positioning SET_MTA and the copy behind it count as one.
    uchar tries = 0;
    // Copies of the CRO itself that went out.
    uchar copies = 0;
    quint32 seq = 0;
    // The CTR its frame carries on the wire: the low byte of seq unless that CTR still
    // awaited an answer when the frame first went out.
    uchar ctr = 0;
    Phase phase = Phase::Unsent;
    // In the Positioning phase: the CTRs of the SET_MTAs sent since the last copy. Each
    // sets the MTA to the same start, so the answer to any of them lets the copy go.
    QByteArray positioningCtrs;
    // For a command that the ECU carries out at its MTA and that moves it (DNLOAD,
    // DNLOAD_6): where the MTA stands when it runs, if the queue knows.
    std::optional<quint32> mtaStart;
    // A CONNECT: an answer to its current send was refused as another frame's. The ECU
    // answers, so the CONNECT is not given up while such answers keep coming.
    bool answerRefused = false;
};

// The counter values of a batch's first and last command, as its originator marked them.
struct ProgressMarks
{
    quint32 start = 0;
    quint32 end = 0;
};

// The CCP commands to the ECU: the builders with the command counter, the queue that
// sends its head through the link every millisecond, repeats it after the reply
// time-out and gives up after the last send, the match of a reply to the head, and
// the progress marks of a batch.
// A CTR belongs to a send, not to a queue position. The queue keeps two notions of it:
// - An answer is attributed to the frame that went out with its CTR last, from that frame's
//   send until its horizon: until its command is taken or dropped, and then for as long again
//   as the queue itself waits for a command's answers at most, MaxSends time-outs (2 s). An
//   answer that late would have been given up on even while its command still waited.
//   Attribution marks a frame answered and makes an answer that is not the head's stale: a
//   head other than CONNECT drops every attributed answer with a CTR not its own.
// - A CTR is possibly answered, and no new frame may carry it, while its frame's answer may
//   still come: until the horizon for a frame that went out more than once, however many
//   answers come, since an ECU or a bus can deliver one answer twice and no count tells the
//   copies' answers apart; until its first answer for a frame not yet answered; and, for a
//   frame that went out once, through the moment in which a second delivery of that answer
//   follows the first: SecondDeliveryMs after the first answer, and then until the queue has
//   found the line with nothing left unread. A GUI thread held past those milliseconds
//   leaves a second copy unread on the line, so the moment cannot end while the copy waits;
//   what arrives after such a check came later than the moment. So a frame's first send
//   never carries a CTR that another frame may still be answered with: when every CTR is
//   possibly answered, the head waits a tick. A clean line goes out as built: the counter
//   comes round only after 256 sends, long after that moment. Once a frame has gone out with
//   a later CTR than built, the frames right behind it do too, each finding its own CTR just
//   answered, until the queue pauses for that moment.
// CONNECT compares no CTR: it takes its own answer, an earlier CONNECT's (the link check
// replaces its CONNECT every 100 ms) and, for an ECU that does not echo the CTR, one with any
// other value, but not one with a CTR that another command's frame is possibly answered with:
// that is the other frame's answer, and it never chooses the variable table. Such an answer
// still tells that the ECU answers: a CONNECT that draws one is sent on past its last send
// until the other frame's horizon has passed and its answer is taken.
// A command that moves the ECU's MTA is never repeated
// alone: the ECU may have carried it out and only its answer was lost, so each repeat
// goes after a SET_MTA to where the command first ran, and the pair counts as one send.
// That SET_MTA's answer is known by a CTR that no frame still possibly answered carries.
// Once such a command was taken after more than one copy went out, the answer may have
// been an earlier copy's while the last one never ran, so the next transfer is positioned
// the same way before its first send.
// A read that already waits unsent is not queued again, so a slow link never falls
// ever further behind the pages' polling. The millisecond tick rests while nothing is to be done:
// while the queue is empty, and while the head waits for its reply, until the reply or
// the time-out. Each command still goes on the first tick after the previous reply.
class CcpCommandQueue : public QObject, public CcpCommandSink
{
    Q_OBJECT
public:
    // What a command reply did to the head of the queue.
    struct HeadReply
    {
        int cmd;        // the head's command code
        QByteArray cro; // the head's CRO
        bool errorFree; // ERR 0
        bool accepted;  // ERR 0 and the head's counter
        quint32 seq;    // the head's command number
    };

    // A second delivery of an answer comes right behind the first, within milliseconds; a
    // quarter time-out covers it, and a CONNECT refused meanwhile is still taken on its
    // repeat. The moment lasts until the line is found with nothing unread after it.
    static constexpr int SecondDeliveryMs = CcpProtocol::ReplyTimeoutMs / 4;

    explicit CcpCommandQueue(DataProcess *link, QObject *parent = nullptr);

    void sendConnectCmd();
    void sendDisconnectCmd();
    void sendSetMtaCmd(quint32 addr) override;
    void sendDnloadCmd(QByteArray data) override;
    void sendDnload6Cmd(QByteArray data) override;
    bool sendShortUploadCmd(quint32 startAddr, qint8 dataSize) override;
    void sendStartStopCmd(uchar mode, uchar list, uchar lastOdt);
    void sendStartStopAllCmd(uchar flag);
    void sendSetDaqPtrCmd(uchar list, uchar odt, uchar element);
    void sendWriteDaqCmd(quint32 addr);
    void enqueueCmd(QByteArray cro);
    // Sends the queued CONNECT at once, for a caller that runs with the queue stopped.
    void sendConnectNow();

    // One tick of the queue timer.
    void sendCmdListData();
    // A command reply (FF, ERR, CTR, data) for the head; nothing when the queue is empty.
    // Acknowledges the head and sets the connected flag as the reply's command asks.
    std::optional<HeadReply> answerHead(const QByteArray &crm);
    // Whether a reply was taken for the head within the last ms milliseconds.
    bool repliedWithin(int ms) const;
    // Command replies received so far, the refused and stale ones too: how a caller tells
    // that the ECU answers at all.
    quint32 repliesHeard() const { return m_repliesHeard; }

    void setProgressStartPos() override;
    void setProgressEndPos() override;
    double getCmdRunProgress() const;
    ProgressMarks progressMarks() const { return m_progress; }
    // How far the queue has worked through the batch between marks that a follower kept
    // for itself, whatever batch was marked since.
    double progressThrough(ProgressMarks marks) const;

    bool isConnected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    // Drops every queued command, saying so first.
    void clear();
    bool isEmpty() const { return CmdQueue.isEmpty(); }
    // Idle from the tick that finds nothing left to send until the next command is queued.
    bool isIdle() const { return m_idle; }
    // The counter's latest number, a mark for "everything queued so far": whether the
    // command that took it and every one before it have been answered. Not every number is
    // a queued command's: a read merged into one that already waits takes none, and the
    // SET_MTA before a repeat takes one that is never queued. A number that no waiting
    // command carries counts as answered once every command before it is.
    quint32 lastQueuedCommand() const { return m_cmdCounter - 1; }
    bool hasAnswered(quint32 command) const;
    const QList<CmdItem> &cmdQueue() const { return CmdQueue; }
    // The next number the counter gives: to a queued command, or to a positioning SET_MTA.
    quint32 commandCounter() const override { return m_cmdCounter; }
    MonotonicTimer *commandTimer() const { return sendCmdTimer; }

signals:
    // The head went unanswered through every send; the queue is left as it was.
    void gaveUp();
    // The queue is about to drop the commands it holds; they are still in it.
    void aboutToDrop();
    void idleChanged();

private:
    // The latest frame that went out with a CTR, for as long as an answer may still come.
    struct SentFrame
    {
        quint8 cmd = 0;
        // Copies of it that went out; none: no frame.
        quint8 copies = 0;
        // On the monotonic clock: when its first answer came, if one did.
        std::optional<qint64> answeredNs;
        // Sent once and answered: the moment of a second delivery is over.
        bool settled = false;
        // Its horizon, on the monotonic clock; WhileHeadWaits until the command it belongs
        // to, the head, is taken or dropped.
        qint64 expiresNs = 0;
    };
    static constexpr qint64 WhileHeadWaits = std::numeric_limits<qint64>::max();

    quint8 nextCtr();
    QByteArray newCro(uchar code);
    static QByteArray setMtaCro(quint32 addr, quint8 ctr);
    // A read's address and size, as its CRO carries them.
    static quint64 readKey(const QByteArray &cro);
    // The head's CRO goes out: its first send or a repeat. False, and nothing sent, when
    // no CTR is free for a first send.
    bool sendCopy(CmdItem &head);
    // A SET_MTA to the head's start goes out first; its answer sends the copy. False, and
    // nothing sent, when no CTR is free for it.
    bool sendPositioning(CmdItem &head);
    // A copy of the head's own CRO repeats its frame; any other CRO is a frame of its own.
    void sendFrame(CmdItem &head, const QByteArray &cro, bool repeat);
    // A counter number whose CTR no frame still possibly answered carries, if any.
    std::optional<quint8> unambiguousCtr(quint8 headCtr);
    // At the head's first send: a CTR that a frame still possibly answered carries gives
    // way to the next one that none carries. False when none is free.
    bool claimCtr(CmdItem &head);
    // Ends the second-delivery moment of the frames answered at least SecondDeliveryMs
    // ago, if the line holds nothing unread: a copy of their answer that had arrived by
    // now has been read and judged.
    void settleAnsweredFrames();
    // The frame an answer with this CTR is attributed to, until its horizon.
    const SentFrame *attributedFrame(quint8 ctr) const;
    // Whether a frame's answer with this CTR may still come, so no new frame may carry it
    // and it answers no CONNECT but its frame's.
    bool possiblyAnswered(quint8 ctr) const;
    // The head is taken or dropped: the answers of its frames may come for a while yet.
    void headFramesEnded();
    void restUntilTimeout(const CmdItem &head);
    void setIdle(bool idle);

    DataProcess *m_link;
    quint32 m_cmdCounter = 0;
    QList<CmdItem> CmdQueue;
    // Where the ECU's MTA stands once every queued command has run, if known.
    std::optional<quint32> m_queuedMta;
    // A transfer was taken after more than one copy went out and no SET_MTA has been
    // answered since: the ECU's MTA may not be where the next transfer starts.
    bool m_mtaInDoubt = false;
    // By CTR: the frame that went out with it last.
    std::array<SentFrame, 256> m_sentFrames;
    // The reads queued since the last write and not sent yet: one answer serves every
    // reader, who reads the mirror anyway, so a read already waiting is not queued again.
    QSet<quint64> m_waitingReads;
    bool m_connected = false;
    bool m_idle = true;
    // On the monotonic clock: a Qt timer would tick every 1.1 to 1.6 ms.
    MonotonicTimer *sendCmdTimer;
    ProgressMarks m_progress;
    QElapsedTimer m_lastCrmTime; // invalid until the first reply
    quint32 m_repliesHeard = 0;
};

#endif // CCPCOMMANDQUEUE_H
