// The ecusim program: its one line of output, the port it offers and a clean stop on a signal.

#include "ecucontract.h"
#include "simhostport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
// Starts the program and returns its first line, or an empty text when none comes.
QString startServing(QProcess &ecusim, const QStringList &arguments)
{
    // ECUSIM_PATH has to be a string literal set from outside this code, since QStringLiteral
    // takes nothing else.
    ecusim.start(QStringLiteral(ECUSIM_PATH), arguments);
    // The wait for output runs the event loop for up to 5 s. canReadLine asks for a whole line, so
    // text without its newline counts as no line.
    if (!ecusim.waitForStarted() || !QTest::qWaitFor([&] { return ecusim.canReadLine(); }, 5000))
        return QString();
    // readLine keeps the newline, which servesUntilSignalled checks for.
    return QString::fromLocal8Bit(ecusim.readLine());
}

// The station address goes low byte first, unlike the memory addresses, which are big-endian: an
// address of 0x1234 would be sent as 34 12.
QByteArray connectCro(quint8 counter)
{
    return SimHostPort::cro(0x01, counter,
                            SimHostPort::bytes({EcuContract::StationAddress & 0xFF, EcuContract::StationAddress >> 8}));
}
} // namespace

// Runs the real program as a child process in every test and checks it from outside: its output,
// its exit code and, where it serves, the answers on the line it offers. The serving tests share
// one course: startServing, open the link, CONNECT, the test's own requests, close the port,
// SIGTERM or SIGINT, exit code 0. A failed check returns at once; the QProcess destructor then
// kills the program, so that none is left running.
class TestEcusim : public QObject
{
    Q_OBJECT

private slots:
    void servesUntilSignalled_data();
    void servesUntilSignalled();
    void usbLatencyOption();
    void faultMemoryOptions();
    void lineFaultOptions_data();
    void lineFaultOptions();
    void badOptionsRefused_data();
    void badOptionsRefused();
};

// Signal numbers are stored as int, because SIGINT and SIGTERM are macros and the column type has
// to match exactly what QFETCH asks for.
void TestEcusim::servesUntilSignalled_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("bootLoader");
    QTest::addColumn<bool>("linkGiven");
    QTest::newRow("SIGINT") << int(SIGINT) << false << true;
    QTest::newRow("SIGTERM") << int(SIGTERM) << false << true;
    QTest::newRow("SIGTERM, started in the boot loader") << int(SIGTERM) << true << true;
    QTest::newRow("SIGTERM, no link given") << int(SIGTERM) << false << false;
}

void TestEcusim::servesUntilSignalled()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, bootLoader);
    QFETCH(bool, linkGiven);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Passed on only when linkGiven is set; otherwise it is replaced below by the path the program
    // prints.
    QString link = dir.filePath(QStringLiteral("dataline"));

    // The newer table is asked for in every row, because the CONNECT answer is later compared with
    // NewTableEditionMark.
    QStringList arguments {QStringLiteral("--new-table")};
    if (linkGiven)
        arguments << QStringLiteral("--link") << link;
    if (bootLoader)
        arguments.append(QStringLiteral("--boot-loader"));
    // Declared after the temporary directory and so destroyed before it: the program is gone by
    // the time the directory is removed.
    QProcess ecusim;
    const QString line = startServing(ecusim, arguments);
    const QString intro = QStringLiteral("ecusim: data line at ");
    QVERIFY2(line.startsWith(intro) && line.endsWith(QLatin1Char('\n')), qPrintable(line));
    if (!linkGiven) {
        // A link of its own, never the pseudo-terminal's name, which the next one would get.
        link = line.mid(intro.size()).trimmed();
        QVERIFY2(!link.startsWith(QStringLiteral("/dev/")), qPrintable(link));
    }
    // With a given link this proves that the program prints the very path it was told. With its
    // own link it proves that trimmed() took off nothing but the newline.
    QCOMPARE(line, QStringLiteral("%1%2\n").arg(intro, link));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(link).symLinkTarget().startsWith(QStringLiteral("/dev/pts/")));

    SimHostPort host;
    QVERIFY2(host.open(link), qPrintable(host.port().errorString()));
    const QByteArray connect = connectCro(0x21);
    QByteArray crm;
    // request and bootRequest use different CAN identifiers, so an answer to bootRequest also
    // shows that the boot loader is the one running.
    if (bootLoader) {
        QVERIFY(host.bootRequest(connect, &crm));
        QCOMPARE(int(crm.at(1)), 0);
    } else {
        QVERIFY(host.request(connect, &crm));
        // Byte 4 of the CONNECT answer holds the edition mark. The cast is needed because char may
        // be signed, and a mark above 0x7F would then compare as negative.
        QCOMPARE(quint8(crm.at(4)), EcuContract::NewTableEditionMark);
    }
    host.close();

    // kill returning 0 says only that the signal was delivered; the checks after it show that the
    // program acted on it.
    QCOMPARE(::kill(pid_t(ecusim.processId()), signalNumber), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    // A process that dies of an unhandled signal is reported as CrashExit, so NormalExit proves
    // that the program caught the signal and returned by itself.
    QCOMPARE(ecusim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ecusim.exitCode(), 0);
    // startServing has already taken the first line, so anything found here would be a second one.
    QVERIFY(ecusim.readAllStandardOutput().isEmpty());
    // isSymLink is also true for a link whose target is gone, where exists() would say false. Only
    // this check tells a removed link from a dangling one.
    QVERIFY(!QFileInfo(link).isSymLink());
    // The program's own link sits in a directory of its own, which has to go as well. A given link
    // sits in the test's directory, which stays until the test ends.
    if (!linkGiven)
        QVERIFY(!QFileInfo::exists(QFileInfo(link).path()));
}

// The program's USB round trip holds up every reply.
void TestEcusim::usbLatencyOption()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("dataline"));
    QProcess ecusim;
    QVERIFY(!startServing(ecusim, {QStringLiteral("--link"), link, QStringLiteral("--usb-latency"), QStringLiteral("2.5")})
                 .isEmpty());

    SimHostPort host;
    QVERIFY2(host.open(link), qPrintable(host.port().errorString()));
    // Started before the request is sent, so the measured time covers the whole round trip.
    QElapsedTimer clock;
    clock.start();
    QByteArray crm;
    QVERIFY(host.request(connectCro(0x05), &crm));
    // 2.5 ms are 2,500,000 ns; whole milliseconds would lose the half. Only the lower limit is
    // checked, because a busy machine can add any delay.
    QVERIFY2(clock.nsecsElapsed() >= 2500000, qPrintable(QString::number(clock.nsecsElapsed())));
    host.close();

    QCOMPARE(::kill(pid_t(ecusim.processId()), SIGTERM), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitCode(), 0);
}

// The ECU holds the faults and codes the options give, in the order given.
void TestEcusim::faultMemoryOptions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("dataline"));
    QProcess ecusim;
    // The codes are hexadecimal in either case and need no leading zeros: "1,1a" becomes 01 1A,
    // and "171,1A2B" becomes 01 71 1A 2B at two bytes a code.
    QVERIFY(!startServing(ecusim, {QStringLiteral("--link"), link, QStringLiteral("--gas-faults"), QStringLiteral("1,1a"),
                                   QStringLiteral("--stored-gas-faults"), QStringLiteral("29"),
                                   QStringLiteral("--obd-codes"), QStringLiteral("171,1A2B")})
                 .isEmpty());
    SimHostPort host;
    QVERIFY2(host.open(link), qPrintable(host.port().errorString()));
    QByteArray crm;
    QVERIFY(host.request(connectCro(0x01), &crm));
    // The first table edition's addresses of the current and stored codes and of the OBD codes.
    const struct
    {
        // The expected bytes include the zero entry, or its first byte, behind the last code, so a
        // code too many would show.
        quint32 address;
        QByteArray held;
    } reads[] = {
        {0x400000d4, SimHostPort::bytes({0x01, 0x1A, 0x00})},
        {0x4000980c, SimHostPort::bytes({0x29, 0x00})},
        {0x400000a0, SimHostPort::bytes({0x01, 0x71, 0x1A, 0x2B, 0x00})},
    };
    quint8 counter = 0x02;
    for (const auto &read : reads) {
        // Size, a zero byte and the four address bytes fill the six parameter bytes of a CRO.
        const QByteArray parameters = SimHostPort::bytes({read.held.size(), 0}) + SimHostPort::bigEndian32(read.address);
        // A new counter for each read keeps request from taking an earlier answer for this one.
        QVERIFY(host.request(SimHostPort::cro(0x0F, counter++, parameters), &crm));
        // Data starts at byte 3 of the CRM. The longest read here, five bytes, just fills its
        // eight bytes.
        QCOMPARE(crm.mid(3, read.held.size()), read.held);
    }
    host.close();
    QCOMPARE(::kill(pid_t(ecusim.processId()), SIGTERM), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitCode(), 0);
}

// The first row is the yardstick for the others. A lost reply and a lost frame look alike to the
// host, "04" alone; only the written column tells them apart, because the lost frame never changed
// the memory.
void TestEcusim::lineFaultOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The counter of the answer to a CONNECT with counter 01.
    QTest::addColumn<QString>("connectAnswer");
    // What came back for a DNLOAD (counter 03) and the read behind it (04), in order: each
    // frame's counter, or "bad" for a frame whose CRC fails; whether the last two came in
    // one read of the port (unchecked where the program sends them apart); and whether the
    // DNLOAD's byte reached the memory.
    QTest::addColumn<QString>("replies");
    QTest::addColumn<bool>("oneRead");
    QTest::addColumn<bool>("written");
    QTest::newRow("no fault") << QStringList() << "01" << "03 04" << false << true;
    // The value reads command, every how many, how many times; the refused rows "dnload:0" and
    // "dnload:1:0" further down name the last two parts.
    QTest::newRow("lost replies") << QStringList{"--lost-replies", "dnload:1:1"} << "01" << "04" << false << true;
    QTest::newRow("lost frames") << QStringList{"--lost-frames", "dnload"} << "01" << "04" << false << false;
    // A command may also be given by its code: 0x03 is DNLOAD. Its answer is kept back until the
    // next one, so 04 comes ahead of 03.
    QTest::newRow("held replies") << QStringList{"--held-replies", "0x03:1:1"} << "01" << "04 03" << true << true;
    // Here the time in milliseconds stands ahead of the command.
    QTest::newRow("late replies") << QStringList{"--late-replies", "300:dnload"} << "01" << "04 03" << false << true;
    QTest::newRow("flipped bits") << QStringList{"--flipped-bits", "short-up"} << "01" << "03 bad" << false << true;
    // The expected counter is in lower case, as toHex writes it. The counters 03 and 04 show that
    // commands other than CONNECT keep their own.
    QTest::newRow("fixed CONNECT counter") << QStringList{"--connect-ctr", "5A"} << "5a" << "03 04" << false << true;
    QTest::newRow("fixed CONNECT counter 00") << QStringList{"--connect-ctr", "0"} << "00" << "03 04" << false << true;
}

// Each line fault from the command line strikes the frames it names, as in the simulator.
void TestEcusim::lineFaultOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, connectAnswer);
    QFETCH(QString, replies);
    QFETCH(bool, oneRead);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("dataline"));
    QProcess ecusim;
    QVERIFY(!startServing(ecusim, QStringList{QStringLiteral("--link"), link} + arguments).isEmpty());
    SimHostPort host;
    QVERIFY2(host.open(link), qPrintable(host.port().errorString()));
    // Sent without request, which waits for the counter it sent and would time out where
    // --connect-ctr puts another one in the answer.
    host.sendCro(connectCro(0x01));
    SimHostPort::CanFrame connectReply;
    QVERIFY(host.waitForCan(&connectReply));
    QCOMPARE(QString::fromLatin1(connectReply.data.mid(2, 1).toHex()), connectAnswer);
    QByteArray crm;
    const quint32 address = EcuContract::MemoryStart + 0x600;
    // SET_MTA fixes where the DNLOAD below writes. The 0x0F reads carry their own address and
    // don't depend on it.
    QVERIFY(host.request(SimHostPort::cro(0x02, 0x02, QByteArray(2, '\0') + SimHostPort::bigEndian32(address)), &crm));

    // Both commands go out without a wait between them, so that a held or late answer to the first
    // can be overtaken by the second.
    host.sendCro(SimHostPort::cro(0x03, 0x03, SimHostPort::bytes({1, 0x77})));
    host.sendCro(SimHostPort::cro(0x0F, 0x04, SimHostPort::bytes({1, 0}) + SimHostPort::bigEndian32(address)));
    QStringList seen;
    QList<int> reads;
    QByteArray frame;
    // Until a second's quiet after the last frame.
    while (host.waitForFrame(&frame, 1000)) {
        // The CAN data starts at byte 10 of the raw frame and the counter is its byte 2, hence 12.
        // The CRC comes first, because a damaged frame's counter means nothing.
        seen << (SimHostPort::crcOk(frame) ? QString::fromLatin1(frame.mid(12, 1).toHex()) : QStringLiteral("bad"));
        // The number of port reads so far. It stays the same for two frames that arrived together,
        // since the second is then taken from bytes already received.
        reads << host.readCount();
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), replies);
    // The comparison above has already ended the test if frames are missing, so the list isn't
    // empty here.
    if (oneRead)
        QCOMPARE(reads.first(), reads.last());

    // An undisturbed read under a new counter settles whether 0x77 is in memory, whatever became
    // of the answers before.
    QVERIFY(host.request(SimHostPort::cro(0x0F, 0x05, SimHostPort::bytes({1, 0}) + SimHostPort::bigEndian32(address)), &crm));
    QCOMPARE(crm.at(3) == char(0x77), written);
    host.close();
    QCOMPARE(::kill(pid_t(ecusim.processId()), SIGTERM), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitCode(), 0);
}

void TestEcusim::badOptionsRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    // The start of what the program says on standard error.
    QTest::addColumn<QString>("says");
    const QString latency = QStringLiteral("ecusim: --usb-latency takes milliseconds");
    QTest::newRow("latency negative") << "--usb-latency" << "-1" << latency;
    QTest::newRow("latency not a number") << "--usb-latency" << "fast" << latency;
    // One second is the limit: 1000.5 ms is just over it.
    QTest::newRow("latency beyond a second") << "--usb-latency" << "1000.5" << latency;

    const QString codes = QStringLiteral("ecusim: fault codes");
    // 46 codes, 1 to 2e, each valid on its own, so that only their number can be the reason for
    // the refusal. The first 13 serve for the OBD list in the same way.
    QStringList tooMany;
    for (int code = 1; code <= 46; ++code)
        tooMany << QString::number(code, 16);
    QTest::newRow("fault code not hexadecimal") << "--gas-faults" << "1,zz" << codes;
    QTest::newRow("fault code 0") << "--stored-gas-faults" << "0" << codes;
    QTest::newRow("fault code beyond a byte") << "--gas-faults" << "100" << codes;
    QTest::newRow("46 gas faults") << "--gas-faults" << tooMany.join(QLatin1Char(',')) << codes;
    QTest::newRow("OBD code beyond two bytes") << "--obd-codes" << "10000" << codes;
    QTest::newRow("13 OBD codes") << "--obd-codes" << tooMany.mid(0, 13).join(QLatin1Char(',')) << codes;
    QTest::newRow("empty fault code entry") << "--obd-codes" << "171,,300" << codes;

    QTest::newRow("line fault of an unknown command") << "--lost-replies" << "upload" << "ecusim: --lost-replies takes";
    QTest::newRow("line fault code beyond a byte") << "--lost-frames" << "0x123" << "ecusim: --lost-frames takes";
    QTest::newRow("line fault every 0") << "--held-replies" << "dnload:0" << "ecusim: --held-replies takes";
    QTest::newRow("line fault count 0") << "--lost-replies" << "dnload:1:0" << "ecusim: --lost-replies takes";
    QTest::newRow("count for flipped bits") << "--flipped-bits" << "any:2:1" << "ecusim: --flipped-bits takes";
    QTest::newRow("late without a time") << "--late-replies" << "dnload" << "ecusim: --late-replies takes";
    QTest::newRow("late beyond a minute") << "--late-replies" << "60001" << "ecusim: --late-replies takes";
    const QString connectCtr = QStringLiteral("ecusim: --connect-ctr takes a hexadecimal counter from 00 to ff");
    QTest::newRow("CONNECT counter beyond a byte") << "--connect-ctr" << "100" << connectCtr;
    QTest::newRow("CONNECT counter not hexadecimal") << "--connect-ctr" << "5g" << connectCtr;
    QTest::newRow("CONNECT counter negative") << "--connect-ctr" << "-1" << connectCtr;
    QTest::newRow("CONNECT counter empty") << "--connect-ctr" << "" << connectCtr;
}

// Doesn't use startServing: the program has to end by itself, without a signal, before it offers a
// port.
void TestEcusim::badOptionsRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QString, says);
    QProcess ecusim;
    ecusim.start(QStringLiteral(ECUSIM_PATH), {option, value});
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ecusim.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(ecusim.readAllStandardError());
    QVERIFY2(error.startsWith(says), qPrintable(error));
    // Standard output stays empty, so a reader waiting for the data line's path never gets one
    // from a refused start.
    QVERIFY(ecusim.readAllStandardOutput().isEmpty());
}

// Gives the tests a QCoreApplication, whose event loop the waits and the serial port need, without
// any window system.
QTEST_GUILESS_MAIN(TestEcusim)
#include "tst_ecusim.moc"
