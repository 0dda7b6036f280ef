#include "ccpagreement.h"
#include "ccptestutil.h"
#include "appfolder.h"
#include "dataprocess.h"
#include "debuglog.h"
#include "eventwait.h"
#include "portlister.h"
#include "testports.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <array>
#include <functional>
#include <limits>

using Build = std::function<void(CCPAgreement &)>;
Q_DECLARE_METATYPE(Build)
using ByteList = QList<QByteArray>;
Q_DECLARE_METATYPE(ByteList)
// Frames that go out before a CONNECT; it sets the CTR the CONNECT's answer is to carry, or
// leaves it at -1 for the CONNECT's own.
using BeforeConnect = std::function<void(CCPAgreement &, const DebugLog &, int *answerCtr)>;
Q_DECLARE_METATYPE(BeforeConnect)

// The command messages the engine builds and how the queue takes them in,
// checked without a line: the queue is inspected directly.
class TestCcpCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void croBytes_data();
    void croBytes();
    void refusedBuildsNothing_data();
    void refusedBuildsNothing();
    void windowEdgesAccepted();
    void firstCroHasCtrZeroAndCtrWraps();
    void onlyConnectQueuedWhileDisconnected();
    void replyMatching_data();
    void replyMatching();
    void shortUpReplyFillsMirror();
    void connectAnswerMatching_data();
    void connectAnswerMatching();
    void connectBehindSetupTakesAnAnsweredFramesCtr_data();
    void connectBehindSetupTakesAnAnsweredFramesCtr();
    void extraAnswersTakeNoLaterFrame_data();
    void extraAnswersTakeNoLaterFrame();
    void secondDeliveriesTakeNoLaterRead();
    void refusedPositioningWaitsForItsTimeout();
    void progress();
    void transferStartFollowsTheMta_data();
    void transferStartFollowsTheMta();
    void datalineTypeSetsBaud_data();
    void datalineTypeSetsBaud();
};

void TestCcpCommands::initTestCase()
{
    // No port search may find a real device while these run.
    TestPorts::listNone();
    // The refusals asserted here are the link's lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.link")});
}

void TestCcpCommands::croBytes_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<ByteList>("expected"); // byte 1 holds the offset from the first CTR

    QTest::newRow("CONNECT") << Build([](CCPAgreement &c) { c.sendConnectCmd(); })
                             << ByteList{QByteArray::fromHex("0100010055555555")};
    QTest::newRow("SET_MTA") << Build([](CCPAgreement &c) { c.sendSetMtaCmd(0x40009582); })
                             << ByteList{QByteArray::fromHex("0200000040009582")};
    QTest::newRow("DNLOAD 2") << Build([](CCPAgreement &c) { c.sendDnloadCmd(QByteArray::fromHex("000c")); })
                              << ByteList{QByteArray::fromHex("030002000c555555")};
    QTest::newRow("DNLOAD 5") << Build([](CCPAgreement &c) { c.sendDnloadCmd(QByteArray::fromHex("0102030405")); })
                              << ByteList{QByteArray::fromHex("0300050102030405")};
    QTest::newRow("DNLOAD 7 split") << Build([](CCPAgreement &c) { c.sendDnloadCmd(QByteArray::fromHex("01020304050607")); })
                                    << ByteList{QByteArray::fromHex("0300050102030405"),
                                                QByteArray::fromHex("0301020607555555")};
    QTest::newRow("START_STOP") << Build([](CCPAgreement &c) { c.sendStartStopCmd(1, 0, 9); })
                                << ByteList{QByteArray::fromHex("0600010009550001")};
    QTest::newRow("DISCONNECT") << Build([](CCPAgreement &c) { c.sendDisconnectCmd(); })
                                << ByteList{QByteArray::fromHex("0700015501005555")};
    QTest::newRow("START_STOP_ALL") << Build([](CCPAgreement &c) { c.sendStartStopAllCmd(0); })
                                    << ByteList{QByteArray::fromHex("0800005555555555")};
    QTest::newRow("SHORT_UP") << Build([](CCPAgreement &c) { QVERIFY(c.sendShortUploadCmd(0x40009582, 5)); })
                              << ByteList{QByteArray::fromHex("0f00050040009582")};
    QTest::newRow("SET_DAQ_PTR") << Build([](CCPAgreement &c) { c.sendSetDaqPtrCmd(0, 9, 0); })
                                 << ByteList{QByteArray::fromHex("1500000900555555")};
    QTest::newRow("WRITE_DAQ") << Build([](CCPAgreement &c) { c.sendWriteDaqCmd(0x40000091); })
                               << ByteList{QByteArray::fromHex("1600010040000091")};
    QTest::newRow("DNLOAD_6") << Build([](CCPAgreement &c) { c.sendDnload6Cmd(QByteArray::fromHex("a1a2a3a4a5a6")); })
                              << ByteList{QByteArray::fromHex("2300a1a2a3a4a5a6")};
    QTest::newRow("write 2 bytes") << Build([](CCPAgreement &c) { c.writeAdrValue(0x40009582, 12, 2); })
                                   << ByteList{QByteArray::fromHex("0200000040009582"),
                                               QByteArray::fromHex("030102000c555555")};
    QTest::newRow("write 6 bytes") << Build([](CCPAgreement &c) { c.writeAdrValue(0x40009000, -2, 6); })
                                   << ByteList{QByteArray::fromHex("0200000040009000"),
                                               QByteArray::fromHex("030105ffffffffff"),
                                               QByteArray::fromHex("030201fe55555555")};
}

void TestCcpCommands::croBytes()
{
    QFETCH(Build, build);
    QFETCH(ByteList, expected);

    CCPAgreement ccp;
    connectWithoutLine(ccp);
    const quint32 first = ccp.commandCounter();
    build(ccp);

    QCOMPARE(ccp.cmdQueue().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QByteArray cro = expected.at(i);
        cro[1] = char(first + quint32(cro.at(1)));
        const CmdItem &item = ccp.cmdQueue().at(i);
        QCOMPARE(item.cro.toHex(), cro.toHex());
        QCOMPARE(item.cmd, int(uchar(cro.at(0))));
        QCOMPARE(item.ctr, uchar(cro.at(1)));
        QCOMPARE(item.seq, first + quint32(i));
        QCOMPARE(item.state, uchar(0xFF));
        QCOMPARE(item.tries, uchar(0));
    }
    QCOMPARE(ccp.commandCounter(), first + quint32(expected.size()));
}

void TestCcpCommands::refusedBuildsNothing_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("debugLine");

    QTest::newRow("SET_MTA below") << Build([](CCPAgreement &c) { c.sendSetMtaCmd(0x3FFFFFFF); })
                                   << "SetMta-地址越界-address =  1073741823";
    QTest::newRow("SET_MTA above") << Build([](CCPAgreement &c) { c.sendSetMtaCmd(0x40016800); })
                                   << "SetMta-地址越界-address =  1073833984";
    QTest::newRow("WRITE_DAQ outside") << Build([](CCPAgreement &c) { c.sendWriteDaqCmd(0x00400090); })
                                       << "WriteDAQ-地址越界-address =  4194448";
    QTest::newRow("SHORT_UP outside") << Build([](CCPAgreement &c) { QVERIFY(!c.sendShortUploadCmd(0x3FFFFFFF, 1)); })
                                      << QString();
    QTest::newRow("SHORT_UP size 0") << Build([](CCPAgreement &c) { QVERIFY(!c.sendShortUploadCmd(0x40000000, 0)); })
                                     << QString();
    QTest::newRow("SHORT_UP size 6") << Build([](CCPAgreement &c) { QVERIFY(!c.sendShortUploadCmd(0x40000000, 6)); })
                                     << QString();
    QTest::newRow("DNLOAD_6 short") << Build([](CCPAgreement &c) { c.sendDnload6Cmd(QByteArray(5, 'x')); })
                                    << "Dnload6: needs 6 bytes, got 5";
    QTest::newRow("write 0 bytes") << Build([](CCPAgreement &c) { c.writeAdrValue(0x40009582, 1, 0); }) << QString();
}

void TestCcpCommands::refusedBuildsNothing()
{
    QFETCH(Build, build);
    QFETCH(QString, debugLine);

    CCPAgreement ccp;
    connectWithoutLine(ccp);
    const quint32 counter = ccp.commandCounter();
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    build(ccp);
    QVERIFY(ccp.cmdQueue().isEmpty());
    QCOMPARE(ccp.commandCounter(), counter);
}

void TestCcpCommands::windowEdgesAccepted()
{
    CCPAgreement ccp;
    connectWithoutLine(ccp);
    QVERIFY(ccp.sendShortUploadCmd(0x400167FF, 1));
    ccp.sendSetMtaCmd(0x40000000);
    QCOMPARE(ccp.cmdQueue().size(), 2);
}

void TestCcpCommands::firstCroHasCtrZeroAndCtrWraps()
{
    CCPAgreement ccp;
    ccp.sendConnectCmd();
    QCOMPARE(ccp.cmdQueue().size(), 1);
    QCOMPARE(ccp.cmdQueue().first().ctr, uchar(0));
    QCOMPARE(ccp.cmdQueue().first().seq, quint32(0));

    // 255 more, dropped while not connected, still count; the 257th wraps to 0.
    for (int i = 0; i < 255; ++i)
        ccp.sendStartStopAllCmd(0);
    QCOMPARE(ccp.commandCounter(), quint32(256));
    ccp.sendConnectCmd();
    QCOMPARE(ccp.cmdQueue().size(), 2);
    QCOMPARE(ccp.cmdQueue().at(1).ctr, uchar(0));
    QCOMPARE(ccp.cmdQueue().at(1).seq, quint32(256));
    QCOMPARE(ccp.commandCounter(), quint32(257));
}

void TestCcpCommands::onlyConnectQueuedWhileDisconnected()
{
    CCPAgreement ccp;
    ccp.sendSetMtaCmd(0x40009582);
    ccp.sendDnloadCmd(QByteArray::fromHex("01"));
    ccp.writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 5);
    QVERIFY(ccp.cmdQueue().isEmpty());
    QCOMPARE(ccp.commandCounter(), quint32(4));
    QCOMPARE(ccp.getVarValue(QStringLiteral("Inj_SpeedLim_Max_C")), 5);

    ccp.sendConnectCmd();
    QCOMPARE(ccp.cmdQueue().size(), 1);
    QCOMPARE(ccp.cmdQueue().first().cmd, int(CcpCommand::Connect));
}

void TestCcpCommands::replyMatching_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acknowledged");

    // The head is a SET_MTA whose CTR is 1 (CONNECT took 0).
    QTest::newRow("matching") << crm(0, 1) << true;
    QTest::newRow("wrong counter") << crm(0, 2) << false;
    QTest::newRow("error code") << crm(0x30, 1) << false;
    QTest::newRow("foreign identifier") << crm(0, 1, QByteArray(5, '\0'), 0x018) << false;
    QTest::newRow("payload too short") << crm(0, 1).left(14) << false;
}

void TestCcpCommands::replyMatching()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, acknowledged);

    CCPAgreement ccp;
    connectWithoutLine(ccp);
    ccp.sendSetMtaCmd(0x40009582);
    ccp.sendCmdListData(); // sends it
    ccp.readCanData(reply);
    QCOMPARE(ccp.cmdQueue().first().state, uchar(acknowledged ? 0 : 0xFF));
}

void TestCcpCommands::shortUpReplyFillsMirror()
{
    CCPAgreement ccp;
    connectWithoutLine(ccp);
    QVERIFY(ccp.sendShortUploadCmd(0x40009582, 5));
    const uchar ctr = ccp.cmdQueue().first().ctr;
    ccp.sendCmdListData(); // sends it
    ccp.readCanData(crm(0, ctr, QByteArray::fromHex("0102030405")));
    QCOMPARE(ccp.cmdQueue().first().state, uchar(0));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(int(ccp.ecuMemMirror().value(0x40009582 + quint32(i))), i + 1);
    QVERIFY(!ccp.ecuMemMirror().contains(0x40009587));

    // A reply with nothing queued changes nothing.
    ccp.sendCmdListData();
    QVERIFY(ccp.cmdQueue().isEmpty());
    ccp.readCanData(crm(0, ctr, QByteArray::fromHex("0909090909")));
    QCOMPARE(int(ccp.ecuMemMirror().value(0x40009582)), 1);
}

namespace {
// The head goes out, times out and goes out again (behind a positioning SET_MTA when it moves
// the MTA), and the first copy's answer, delivered `answers` times, takes it: the second copy's
// answer may still come. ctr: the head's CTR.
void repeatThenAnswer(CCPAgreement &ccp, const DebugLog &log, int answers, int *ctr)
{
    ccp.sendCmdListData(); // sends it
    const CmdItem &head = ccp.cmdQueue().first();
    QTRY_COMPARE(head.tries, uchar(2));
    if (head.phase == CmdItem::Phase::Positioning)
        ccp.readCanData(crm(0, quint8(head.positioningCtrs.at(0)))); // sends the copy
    QCOMPARE(head.copies, uchar(2));
    QCOMPARE(log.count(QStringLiteral("repeat send cmd data")), 1);
    *ctr = head.ctr;
    for (int i = 0; i < answers; ++i)
        ccp.readCanData(crm(0, head.ctr));
    QCOMPARE(head.state, uchar(0));
    ccp.sendCmdListData(); // drops it
}

// A write of two bytes: its SET_MTA answered, its DNLOAD waiting to go out.
void writeUpToItsDnload(CCPAgreement &ccp)
{
    ccp.writeVarValue(QStringLiteral("Inj_SpeedLim_Max_C"), 321);
    ccp.sendCmdListData();
    ccp.readCanData(crm(0, ccp.cmdQueue().first().ctr));
    QCOMPARE(ccp.cmdQueue().at(1).cmd, int(CcpCommand::Dnload));
}

const QString Edited = QStringLiteral("Coolant_Temp_Min_C");
} // namespace

void TestCcpCommands::connectAnswerMatching_data()
{
    QTest::addColumn<BeforeConnect>("before");
    QTest::addColumn<bool>("connects");
    // Refused only for the moment in which a second delivery of the frame's answer may follow.
    QTest::addColumn<bool>("forAMoment");
    // -1, or the answer came once before while the CONNECT waited, and the thread was then held
    // this long: the queue read nothing and sent nothing until this, the answer's second delivery.
    QTest::addColumn<int>("heldMs");

    const BeforeConnect setDaqPtrSent = [](CCPAgreement &c, const DebugLog &, int *ctr) {
        c.sendSetDaqPtrCmd(0, 0, 0);
        c.sendCmdListData(); // sends it
        *ctr = c.cmdQueue().first().ctr;
    };
    QTest::newRow("its own CTR") << BeforeConnect([](CCPAgreement &, const DebugLog &, int *) {}) << true << false
                                 << -1;
    // As the link check sends a CONNECT in place of the last.
    QTest::newRow("an earlier CONNECT's CTR") << BeforeConnect([](CCPAgreement &c, const DebugLog &, int *ctr) {
        c.sendConnectCmd();
        *ctr = c.cmdQueue().first().ctr;
        c.sendCmdListData();
    }) << true << false << -1;
    // An ECU that does not echo the counter.
    QTest::newRow("a CTR no frame carries") << BeforeConnect([](CCPAgreement &c, const DebugLog &, int *ctr) {
        *ctr = quint8(c.commandCounter() + 100);
    }) << true << false << -1;
    QTest::newRow("the CTR of a SET_MTA that went out twice")
        << BeforeConnect([](CCPAgreement &c, const DebugLog &log, int *ctr) {
               c.sendSetMtaCmd(0x40009582);
               repeatThenAnswer(c, log, 1, ctr);
           })
        << false << false << -1;
    // A second delivery of its answer may still follow.
    QTest::newRow("the CTR of a SET_DAQ_PTR answered a moment ago")
        << BeforeConnect([](CCPAgreement &c, const DebugLog &, int *ctr) {
               c.sendSetDaqPtrCmd(0, 0, 0);
               c.sendCmdListData(); // sends it
               *ctr = c.cmdQueue().first().ctr;
               c.readCanData(crm(0, quint8(*ctr)));
           })
        << false << true << -1;
    QTest::newRow("the CTR of a SET_DAQ_PTR never answered") << setDaqPtrSent << false << false << -1;
    // A held thread does not shorten the moment in which a second delivery may follow.
    for (const int held : {60, 100, 140})
        QTest::addRow("the CTR of a SET_DAQ_PTR answered once, the thread held %d ms", held)
            << setDaqPtrSent << false << false << held;
    QTest::newRow("the CTR of a DNLOAD that went out twice")
        << BeforeConnect([](CCPAgreement &c, const DebugLog &log, int *ctr) {
               writeUpToItsDnload(c);
               if (!QTest::currentTestFailed())
                   repeatThenAnswer(c, log, 1, ctr);
           })
        << false << false << -1;
}

// A CONNECT is taken with any CTR, also an earlier CONNECT's or one that no frame carries, but
// never with the CTR of another command's frame whose answer may still come: that answer says
// nothing of the ECU's table edition.
void TestCcpCommands::connectAnswerMatching()
{
    QFETCH(BeforeConnect, before);
    QFETCH(bool, connects);
    QFETCH(bool, forAMoment);
    QFETCH(int, heldMs);

    DebugLog log;
    CCPAgreement ccp;
    // The connection is driven by hand.
    ccp.runStateTimer()->stop();
    connectWithoutLine(ccp, EcuContract::NewTableEditionMark);
    const int newEditionAddr = ccp.getVarAdr(Edited);
    int answerCtr = -1;
    // Started first, so that it is never shorter than the time since an answer in before().
    QElapsedTimer sinceBefore;
    sinceBefore.start();
    before(ccp, log, &answerCtr);
    if (QTest::currentTestFailed())
        return;
    // The link starts again: the queue is dropped and the tool is not connected, while the
    // answers of frames sent before may still come.
    ccp.againConnectDev();
    QVERIFY(!ccp.isConnected());
    ccp.sendConnectCmd();
    ccp.sendCmdListData(); // sends it
    // The moment ends only at a send or tick after it; none comes until the answer below.
    const bool sentWithinMoment = sinceBefore.elapsed() < CcpCommandQueue::SecondDeliveryMs;
    QCOMPARE(ccp.cmdQueue().first().cmd, int(CcpCommand::Connect));
    const quint8 ctr = answerCtr < 0 ? ccp.cmdQueue().first().ctr : quint8(answerCtr);
    if (heldMs >= 0) {
        // The frame's own first answer.
        ccp.readCanData(crm(0, ctr));
        QVERIFY(!ccp.isConnected());
        // Held: no event is processed, so no tick comes and nothing is read or sent.
        QThread::msleep(ulong(heldMs));
    }

    log.clear();
    if (forAMoment && !sentWithinMoment)
        QSKIP("the machine took longer than a second delivery may before the CONNECT went out");
    // Without the edition mark: an answer taken for the CONNECT lays the older table over the ECU.
    ccp.readCanData(crm(0, ctr));
    const EcuVariables olderEdition;
    QCOMPARE(ccp.isConnected(), connects);
    QCOMPARE(ccp.cmdQueue().first().state, uchar(connects ? 0 : 0xFF));
    QCOMPARE(ccp.getVarAdr(Edited), connects ? olderEdition.getVarAdr(Edited) : newEditionAddr);
    QCOMPARE(log.lines().count(QStringLiteral("stale answer dropped, CTR %1").arg(ctr)), connects ? 0 : 1);
    if (connects)
        return;
    // The CONNECT still takes its own answer.
    QByteArray data(5, '\0');
    data[1] = char(EcuContract::NewTableEditionMark);
    ccp.readCanData(crm(0, ccp.cmdQueue().first().ctr, data));
    QVERIFY(ccp.isConnected());
    QCOMPARE(ccp.getVarAdr(Edited), newEditionAddr);
}

void TestCcpCommands::connectBehindSetupTakesAnAnsweredFramesCtr_data()
{
    QTest::addColumn<int>("fromLast"); // which set-up frame's CTR the ECU answers with
    QTest::addColumn<bool>("sentTwice"); // that frame timed out once and went out again
    QTest::newRow("the last set-up frame's") << 0 << false;
    QTest::newRow("the 20th from last") << 19 << false;
    QTest::newRow("the last set-up frame's, sent twice") << 0 << true;
    QTest::newRow("the 10th from last, sent twice") << 9 << true;
    QTest::newRow("the first set-up frame's, sent twice") << 39 << true;
}

// An ECU that does not echo the CTR answers every CONNECT behind the DAQ set-up with a value of
// its own, which may be that of a set-up frame. A frame sent once and answered a moment ago has
// its answer: the CONNECT connects on it, at the latest on its repeat, once no second delivery
// of the frame's answer can follow. A frame that went out twice may be answered until its
// horizon, and until then the answer is that frame's and chooses no table; but the ECU answers,
// so the CONNECT is not given up: it connects once that horizon has passed.
void TestCcpCommands::connectBehindSetupTakesAnAnsweredFramesCtr()
{
    QFETCH(int, fromLast);
    QFETCH(bool, sentTwice);
    DebugLog log;
    CCPAgreement ccp;
    ccp.runStateTimer()->stop();
    connectWithoutLine(ccp, EcuContract::NewTableEditionMark);
    const int newEditionAddr = ccp.getVarAdr(Edited);
    QSignalSpy gaveUp(ccp.findChild<CcpCommandQueue *>(), &CcpCommandQueue::gaveUp);
    constexpr int SetupFrames = 40;
    const int answerFrame = SetupFrames - 1 - fromLast;
    QList<quint8> setupCtrs;
    // How long a frame's answers may come after its command was taken.
    constexpr qint64 HorizonMs = qint64(CcpProtocol::MaxSends) * CcpProtocol::ReplyTimeoutMs;
    // Started before the frame sent twice first goes out: its horizon lies at least HorizonMs on.
    QElapsedTimer sinceSentTwice;
    for (int i = 0; i < SetupFrames; ++i) {
        ccp.sendSetDaqPtrCmd(0, uchar(i / CcpProtocol::OdtSize), uchar(i % CcpProtocol::OdtSize));
        if (sentTwice && i == answerFrame) {
            sinceSentTwice.start();
            int ctr = -1;
            repeatThenAnswer(ccp, log, 1, &ctr);
            if (QTest::currentTestFailed())
                return;
            setupCtrs.append(quint8(ctr));
            continue;
        }
        ccp.sendCmdListData(); // drops the answered one before it and sends it
        setupCtrs.append(ccp.cmdQueue().first().ctr);
        ccp.readCanData(crm(0, setupCtrs.last()));
    }
    ccp.sendConnectCmd();
    ccp.sendCmdListData(); // sends it
    QElapsedTimer sinceConnect;
    sinceConnect.start();
    const CmdItem &connect = ccp.cmdQueue().first();
    QCOMPARE(connect.cmd, int(CcpCommand::Connect));
    const quint8 answerCtr = setupCtrs.at(answerFrame);
    QVERIFY(answerCtr != connect.ctr);

    // The ECU answers every send of the CONNECT, without the edition mark. The tool is still
    // connected from before the set-up: only the head tells.
    for (;;) {
        ccp.readCanData(crm(0, answerCtr));
        const bool beforeHorizon = sentTwice && sinceSentTwice.elapsed() < HorizonMs;
        if (connect.state == CcpProtocol::AcknowledgedState) {
            QVERIFY2(!beforeHorizon, "taken while the frame sent twice could still be answered");
            break;
        }
        QCOMPARE(ccp.getVarAdr(Edited), newEditionAddr);
        const uchar copies = connect.copies;
        // A give-up drops the queue, the CONNECT with it.
        QVERIFY(waitUntil([&] { return !gaveUp.isEmpty() || connect.copies > copies; }, 10 * HorizonMs));
        QVERIFY2(gaveUp.isEmpty(), qPrintable(QStringLiteral("the CONNECT given up after %1 sends, %2 ms after its first")
                                                  .arg(copies)
                                                  .arg(sinceConnect.elapsed())));
    }
    QVERIFY(ccp.isConnected());
    // The answer taken chose the table.
    QCOMPARE(ccp.getVarAdr(Edited), EcuVariables().getVarAdr(Edited));
    if (!sentTwice)
        QVERIFY(connect.tries <= 2);
}

void TestCcpCommands::extraAnswersTakeNoLaterFrame_data()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("a SET_MTA") << Build([](CCPAgreement &c) { c.sendSetMtaCmd(0x40009582); });
    QTest::newRow("a DNLOAD") << Build(writeUpToItsDnload);
}

// A frame that went out twice and whose first answer came twice, as an ECU or a bus may
// deliver one: its second copy's answer may still come, so a frame that comes round to its CTR
// takes none of it, and a read's bytes in the mirror are what its own answer says.
void TestCcpCommands::extraAnswersTakeNoLaterFrame()
{
    QFETCH(Build, build);
    DebugLog log;
    CCPAgreement ccp;
    ccp.runStateTimer()->stop();
    connectWithoutLine(ccp);
    build(ccp);
    if (QTest::currentTestFailed())
        return;
    int repeated = -1;
    repeatThenAnswer(ccp, log, 2, &repeated);
    if (QTest::currentTestFailed())
        return;

    // Commands answered one by one until the counter gives the repeated frame's CTR again.
    while (quint8(ccp.commandCounter()) != quint8(repeated)) {
        ccp.sendSetDaqPtrCmd(0, 0, 0);
        QVERIFY(answerHeads(ccp, 1));
    }
    const quint32 addr = 0x40009000;
    QVERIFY(ccp.sendShortUploadCmd(addr, 5));
    QVERIFY(sendHead(ccp));
    QCOMPARE(ccp.cmdQueue().first().cmd, int(CcpCommand::ShortUp));
    QVERIFY(ccp.cmdQueue().first().ctr != quint8(repeated));

    log.clear();
    ccp.readCanData(crm(0, quint8(repeated), QByteArray::fromHex("5a5a5a5a5a")));
    QCOMPARE(ccp.cmdQueue().first().state, uchar(0xFF));
    QVERIFY(!ccp.ecuMemMirror().contains(addr));
    QCOMPARE(log.lines().count(QStringLiteral("stale answer dropped, CTR %1").arg(repeated)), 1);

    ccp.readCanData(crm(0, ccp.cmdQueue().first().ctr, QByteArray::fromHex("0102030405")));
    QCOMPARE(ccp.cmdQueue().first().state, uchar(0));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(int(ccp.ecuMemMirror().value(addr + quint32(i))), i + 1);
}

// Reads answered at once, faster than the moment in which a second delivery may follow, and
// each answer delivered twice, the second time behind the next read's send: soon every CTR is
// one whose answer may still come. A read then waits to go out rather than carry one of them,
// so it takes no copy of an answer before it, and the mirror holds each read's own bytes.
void TestCcpCommands::secondDeliveriesTakeNoLaterRead()
{
    DebugLog log; // the stale answers' lines, one a read, are not shown
    CCPAgreement ccp;
    ccp.runStateTimer()->stop();
    connectWithoutLine(ccp);
    QElapsedTimer clock;
    clock.start();
    // By CTR: when the first answer of the last frame with it was handed in, before the queue
    // saw it, so that the queue's own moment lies no earlier.
    std::array<qint64, 256> firstAnswered;
    firstAnswered.fill(std::numeric_limits<qint64>::min() / 2);
    constexpr int Reads = 1200;
    constexpr int ReadBytes = CcpProtocol::MaxTransferBytes;
    QByteArray secondDelivery;
    for (int i = 0; i < Reads; ++i) {
        const quint32 addr = EcuContract::MemoryStart + quint32(i * ReadBytes);
        const char raw[ReadBytes] = {char(i), char(i >> 8), char(0x5a), char(~i), char(0xc3)};
        const QByteArray bytes(raw, ReadBytes);
        QVERIFY(ccp.sendShortUploadCmd(addr, ReadBytes));
        ccp.sendCmdListData(); // drops the read before and sends this one, unless it is to wait
        if (!secondDelivery.isEmpty())
            ccp.readCanData(secondDelivery);
        const CmdItem &read = ccp.cmdQueue().first();
        QVERIFY2(read.state == CcpProtocol::PendingState,
                 qPrintable(QStringLiteral("read %1 took the second delivery of the answer before").arg(i)));
        QVERIFY(headWentOut(ccp));
        const qint64 sinceAnswer = clock.elapsed() - firstAnswered.at(read.ctr);
        QVERIFY2(sinceAnswer >= CcpCommandQueue::SecondDeliveryMs,
                 qPrintable(QStringLiteral("read %1 went out with CTR %2, whose frame was answered %3 ms before")
                                .arg(i)
                                .arg(read.ctr)
                                .arg(sinceAnswer)));
        secondDelivery = crm(0, read.ctr, bytes);
        firstAnswered[read.ctr] = clock.elapsed();
        ccp.readCanData(secondDelivery);
        QCOMPARE(read.state, uchar(CcpProtocol::AcknowledgedState));
        QByteArray mirrored;
        for (int b = 0; b < ReadBytes; ++b)
            mirrored.append(char(ccp.ecuMemMirror().value(addr + quint32(b))));
        QVERIFY2(mirrored == bytes, qPrintable(QStringLiteral("read %1: %2 in the mirror, answered %3")
                                                   .arg(i)
                                                   .arg(QString(mirrored.toHex()), QString(bytes.toHex()))));
    }
}

// The refusal of the SET_MTA that positions a repeat is that SET_MTA's own answer, no stale
// one: the copy waits for the next time-out and goes behind a SET_MTA of its own, whose answer
// sends it.
void TestCcpCommands::refusedPositioningWaitsForItsTimeout()
{
    DebugLog log;
    CCPAgreement ccp;
    ccp.runStateTimer()->stop();
    connectWithoutLine(ccp);
    writeUpToItsDnload(ccp);
    if (QTest::currentTestFailed())
        return;
    ccp.sendCmdListData(); // sends the DNLOAD, which goes unanswered
    const CmdItem &head = ccp.cmdQueue().first();
    QTRY_VERIFY(head.phase == CmdItem::Phase::Positioning);
    QCOMPARE(head.positioningCtrs.size(), 1);

    log.clear();
    ccp.readCanData(crm(0x30, quint8(head.positioningCtrs.at(0))));
    QVERIFY(head.phase == CmdItem::Phase::Positioning);
    QCOMPARE(head.copies, uchar(1));
    QCOMPARE(log.count(QStringLiteral("stale answer dropped")), 0);

    QTRY_COMPARE(head.positioningCtrs.size(), 2);
    ccp.readCanData(crm(0, quint8(head.positioningCtrs.at(1))));
    QVERIFY(head.phase == CmdItem::Phase::Sent);
    QCOMPARE(head.copies, uchar(2));
    QCOMPARE(log.count(QStringLiteral("stale answer dropped")), 0);
}

void TestCcpCommands::progress()
{
    CCPAgreement ccp;
    connectWithoutLine(ccp);
    QCOMPARE(ccp.getCmdRunProgress(), 1.0);

    ccp.setProgressStartPos();
    for (int i = 0; i < 100; ++i)
        ccp.sendSetDaqPtrCmd(0, 0, 0);
    ccp.setProgressEndPos();
    QCOMPARE(ccp.getCmdRunProgress(), 0.01);

    // Acknowledge 50 heads; the 1 ms tick would send each and remove it once answered,
    // here it is called directly.
    QVERIFY(answerHeads(ccp, 50));
    ccp.sendCmdListData();
    QCOMPARE(ccp.getCmdRunProgress(), 0.51);

    // An empty batch: the end mark lies before the start mark.
    ccp.setProgressStartPos();
    ccp.setProgressEndPos();
    const double s = ccp.commandCounter();
    QCOMPARE(ccp.getCmdRunProgress(), (0x10000 - s) / (0x10000 - 1));
}

void TestCcpCommands::transferStartFollowsTheMta_data()
{
    // CROs queued as they stand, then a DNLOAD: where the queue expects the ECU's MTA when
    // the DNLOAD runs, so that a repeat goes where it first ran (0: not known).
    QTest::addColumn<ByteList>("before");
    QTest::addColumn<quint32>("start");
    const QByteArray setMta = QByteArray::fromHex("0200000040009582");
    QTest::newRow("SET_MTA") << ByteList{setMta} << 0x40009582u;
    QTest::newRow("DNLOAD of 3 and DNLOAD_6 after it")
        << ByteList{setMta, QByteArray::fromHex("030003010203ffff"), QByteArray::fromHex("2300010203040506")}
        << 0x4000958Bu;
    QTest::newRow("reads and DAQ set-up between")
        << ByteList{setMta, QByteArray::fromHex("0f00010040000100"), QByteArray::fromHex("1500000000555555"),
                    QByteArray::fromHex("1600010040000091"), QByteArray::fromHex("0600010009550001")}
        << 0x40009582u;
    QTest::newRow("nothing before") << ByteList{} << 0u;
    QTest::newRow("SET_MTA of MTA 1") << ByteList{QByteArray::fromHex("0200010040009582")} << 0u;
    QTest::newRow("SET_MTA with address extension 1") << ByteList{QByteArray::fromHex("0200000140009582")} << 0u;
    QTest::newRow("a command the queue does not know")
        << ByteList{setMta, QByteArray::fromHex("1100000040009000")} << 0u;
    QTest::newRow("a CRO of another length") << ByteList{setMta, QByteArray::fromHex("0f00010040")} << 0u;
    QTest::newRow("CONNECT") << ByteList{setMta, QByteArray::fromHex("0100010055555555")} << 0u;
    QTest::newRow("DISCONNECT") << ByteList{setMta, QByteArray::fromHex("0700015501005555")} << 0u;
}

void TestCcpCommands::transferStartFollowsTheMta()
{
    QFETCH(ByteList, before);
    QFETCH(quint32, start);
    CCPAgreement ccp;
    connectWithoutLine(ccp);
    for (const QByteArray &cro : before)
        ccp.enqueueCmd(cro);
    ccp.sendDnloadCmd(QByteArray::fromHex("0141"));
    const CmdItem &dnload = ccp.cmdQueue().last();
    QCOMPARE(dnload.cmd, int(CcpCommand::Dnload));
    QCOMPARE(dnload.mtaStart.value_or(0), start);
}

void TestCcpCommands::datalineTypeSetsBaud_data()
{
    QTest::addColumn<QString>("type"); // empty: no config file
    QTest::addColumn<int>("baud");
    QTest::newRow("no file") << QString() << 923076;
    QTest::newRow("wired") << "WIRED" << 923076;
    QTest::newRow("wireless") << "WIRELESS" << 115200;
    QTest::newRow("lower case") << "wireless" << 923076;
}

void TestCcpCommands::datalineTypeSetsBaud()
{
    QFETCH(QString, type);
    QFETCH(int, baud);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!type.isEmpty()) {
        QSettings config(folder.filePath("config/config.ini"), QSettings::IniFormat);
        config.setValue("DATALINE/para", type);
    }
    AppFolder::setPath(folder.path());
    CCPAgreement ccp;
    AppFolder::setPath(QString());
    QCOMPARE(ccp.link()->configuredBaud(), baud);
}

QTEST_GUILESS_MAIN(TestCcpCommands)
#include "tst_ccpcommands.moc"
