#ifndef CCPSLAVESIM_H
#define CCPSLAVESIM_H

#include "simfaults.h"

#include <QByteArray>
#include <QObject>

// A program on the ECU that speaks CCP: commands on one CAN identifier, each answered by a
// CRM (PID, ERR, CTR, five data bytes) on another, with the reply faults of SimFaults.
// Subclasses execute the commands; the memory transfer address (MTA 0) is kept here.
class CcpSlaveSim : public QObject
{
    Q_OBJECT
public:
    // CRM error codes, as CCP numbers them.
    enum Error : quint8 {
        Acknowledge = 0x00,
        UnknownCommand = 0x30,
        CommandSyntax = 0x31,
        ParameterOutOfRange = 0x32,
        AccessDenied = 0x33,
        AccessLocked = 0x35,
    };

    // Handles a CAN frame from the bus; false when the identifier is not this program's.
    bool receiveCan(quint32 id, const QByteArray &data);
    void setFaults(const SimFaults &faults);

signals:
    // Every frame taken on the command identifier, before faults and execution.
    void commandReceived(const QByteArray &cro);
    // command: the command a CRM answers, FaultScope::NoCommand for other frames;
    // delayMs: how long after now the frame is to go out.
    void canToHost(quint32 id, const QByteArray &data, int command, int delayMs);

protected:
    struct Reply
    {
        bool sent = true;
        quint8 error = Acknowledge;
        QByteArray data; // CRM bytes 3..7
    };

    CcpSlaveSim(quint32 commandId, quint32 replyId, QObject *parent);

    static Reply refused(quint8 error);
    static Reply silent();
    static quint8 byteAt(const QByteArray &cro, int index);
    // Station addresses come least significant byte first.
    static quint16 stationAt(const QByteArray &cro, int index);

    const SimFaults &faults() const;
    // SET_MTA: only MTA 0 and address extension 0 exist; isAddressable() judges the address.
    Reply setMta(const QByteArray &cro);
    quint32 mta() const;
    // Moves the MTA past a transfer of count bytes; the reply carries the new MTA
    // (extension, then address), as the answer to a transfer does.
    Reply advanceMta(int count);
    void resetMta();

private:
    // Only commands of full length get here.
    virtual Reply execute(const QByteArray &cro) = 0;
    virtual bool isAddressable(quint32 address) const = 0;
    void answer(quint8 command, quint8 counter, const Reply &reply);

    quint32 m_commandId;
    quint32 m_replyId;
    SimFaults m_faults;
    FaultCadenceCounter m_lostFrames;
    FaultCadenceCounter m_lostReplies;
    quint32 m_mta = 0;
};

#endif // CCPSLAVESIM_H
