#ifndef CCPTESTUTIL_H
#define CCPTESTUTIL_H

#include "ccpagreement.h"
#include "datalineadaptersim.h"
#include "ecucontract.h"

#include <QByteArray>
#include <QtTest>

// A command reply as the link hands it to the engine: FF, ERR, CTR, five data bytes.
inline QByteArray crm(quint8 err, quint8 ctr, const QByteArray &data = QByteArray(5, '\0'),
                      quint32 id = EcuContract::CrmCanId)
{
    QByteArray m;
    m.append(char(0xFF));
    m.append(char(err));
    m.append(char(ctr));
    m.append(data.leftJustified(5, '\0', true));
    return DatalineAdapterSim::canRxData(id, m);
}

// Answers the queued CONNECT directly, without a line, so that commands get queued.
inline void connectWithoutLine(CCPAgreement &ccp, quint8 editionMark = 0)
{
    ccp.sendConnectCmd();
    ccp.sendCmdListData(); // sends it: a command not sent yet takes no answer
    QByteArray data(5, '\0');
    data[1] = char(editionMark);
    ccp.readCanData(crm(0, 0, data));
    ccp.sendCmdListData(); // drops the acknowledged CONNECT
}

// Whether the head went out, at once or once a CTR came free: answered faster than the
// queue's tick, every CTR may still see a second delivery of its answer, and the head waits
// for one, as it would on the queue's own ticks.
inline bool headWentOut(CCPAgreement &ccp)
{
    const auto sent = [&ccp] {
        return ccp.cmdQueue().isEmpty() || ccp.cmdQueue().first().phase != CmdItem::Phase::Unsent;
    };
    return QTest::qWaitFor(
        [&] {
            if (!sent())
                ccp.sendCmdListData();
            return sent();
        },
        10000);
}

// One tick's work by hand: takes off an answered head and sends the next.
inline bool sendHead(CCPAgreement &ccp)
{
    ccp.sendCmdListData();
    return headWentOut(ccp);
}

// Sends the next count heads, answering each with the CTR it went out with.
inline bool answerHeads(CCPAgreement &ccp, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!sendHead(ccp))
            return false;
        ccp.readCanData(crm(0, ccp.cmdQueue().first().ctr));
    }
    return true;
}

// Lays raw bytes into the mirror, one byte a write.
inline void putMirror(CCPAgreement &ccp, quint32 addr, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        ccp.writeAdrValue(addr + quint32(i), quint8(bytes.at(i)), 1);
}

#endif // CCPTESTUTIL_H
