#ifndef CCPCOMMANDQUEUE_H
#define CCPCOMMANDQUEUE_H

#include "ccpcommandsink.h"
#include "ccpprotocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>

#include <optional>

class DataProcess;
class MonotonicTimer;

// One queued CCP command.
struct CmdItem
{
    int cmd = 0;
    QByteArray cro;
    QElapsedTimer sendTime; // invalid until the first send
    uchar state = CcpProtocol::PendingState;
    uchar tries = 0;
    quint32 seq = 0;
    uchar ctr = 0;
    // For a command that the ECU carries out at its MTA and that moves it (DNLOAD,
    // DNLOAD_6): where the MTA stands when it runs, if the queue knows.
    std::optional<quint32> mtaStart;
    // While not empty, a repeat of such a command is being positioned: this SET_MTA goes
    // first, and its acknowledgement sends the command again.
    QByteArray repositionCro;
    bool repeatDue = false;
};

// The CCP commands to the ECU: the builders with the command counter, the queue that
// sends its head through the link every millisecond, repeats it after the reply
// time-out and gives up after the last send, the match of a reply to the head, and
// the progress marks of a batch. A command that moves the ECU's MTA is never repeated
// alone: the ECU may have carried it out and only its answer was lost, so each repeat
// goes after a SET_MTA to where the command first ran, and the pair counts as one send.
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
    };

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

    void setProgressStartPos() override;
    void setProgressEndPos() override;
    double getCmdRunProgress() const;

    bool isConnected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    // Drops every queued command, saying so first.
    void clear();
    bool isEmpty() const { return CmdQueue.isEmpty(); }
    // Idle from the tick that finds nothing left to send until the next command is queued.
    bool isIdle() const { return m_idle; }
    // The number of the command queued last (every command takes the counter's latest
    // number), and whether that command and every one before it have been answered. A
    // command the queue dropped or never took counts as answered.
    quint32 lastQueuedCommand() const { return m_cmdCounter - 1; }
    bool hasAnswered(quint32 command) const;
    const QList<CmdItem> &cmdQueue() const { return CmdQueue; }
    quint32 commandCounter() const { return m_cmdCounter; }
    MonotonicTimer *commandTimer() const { return sendCmdTimer; }

signals:
    // The head went unanswered through every send; the queue is left as it was.
    void gaveUp();
    // The queue is about to drop the commands it holds; they are still in it.
    void aboutToDrop();
    void idleChanged();

private:
    quint8 nextCtr();
    QByteArray newCro(uchar code);
    QByteArray setMtaCro(quint32 addr);
    // Where the MTA stands after cro ran with the MTA at mta.
    static std::optional<quint32> mtaAfter(const QByteArray &cro, std::optional<quint32> mta);
    static bool movesMta(int cmd);
    // A read's address and size, as its CRO carries them.
    static quint64 readKey(const QByteArray &cro);
    void sendHead(CmdItem &head, const QByteArray &cro);
    void restUntilTimeout(const CmdItem &head);
    void setIdle(bool idle);

    DataProcess *m_link;
    quint32 m_cmdCounter = 0;
    QList<CmdItem> CmdQueue;
    // Where the ECU's MTA stands once every queued command has run, if known.
    std::optional<quint32> m_queuedMta;
    // The reads queued since the last write and not sent yet: one answer serves every
    // reader, who reads the mirror anyway, so a read already waiting is not queued again.
    QSet<quint64> m_waitingReads;
    bool m_connected = false;
    bool m_idle = true;
    // On the monotonic clock: a Qt timer would tick every 1.1 to 1.6 ms.
    MonotonicTimer *sendCmdTimer;
    quint32 m_progressStart = 0;
    quint32 m_progressEnd = 0;
    QElapsedTimer m_lastCrmTime; // invalid until the first reply
};

#endif // CCPCOMMANDQUEUE_H
