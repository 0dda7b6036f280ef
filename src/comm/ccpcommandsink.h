#ifndef CCPCOMMANDSINK_H
#define CCPCOMMANDSINK_H

#include <QByteArray>
#include <QtGlobal>

// Where value access sends the commands that carry writes and requests to the ECU,
// and marks the batches whose progress is shown. The command queue is one.
class CcpCommandSink
{
public:
    virtual ~CcpCommandSink() = default;

    virtual void sendSetMtaCmd(quint32 addr) = 0;
    virtual void sendDnloadCmd(QByteArray data) = 0;
    virtual void sendDnload6Cmd(QByteArray data) = 0;
    // False for an address the ECU's window does not hold.
    virtual bool sendShortUploadCmd(quint32 startAddr, qint8 dataSize) = 0;
    // The number the next command takes: a write marks the mirror bytes it sets with it.
    virtual quint32 commandCounter() const = 0;
    virtual void setProgressStartPos() = 0;
    virtual void setProgressEndPos() = 0;
};

#endif // CCPCOMMANDSINK_H
