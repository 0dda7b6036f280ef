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
    ecusim.start(QStringLiteral(ECUSIM_PATH), arguments);
    if (!ecusim.waitForStarted() || !QTest::qWaitFor([&] { return ecusim.canReadLine(); }, 5000))
        return QString();
    return QString::fromLocal8Bit(ecusim.readLine());
}

QByteArray connectCro(quint8 counter)
{
    return SimHostPort::cro(0x01, counter,
                            SimHostPort::bytes({EcuContract::StationAddress & 0xFF, EcuContract::StationAddress >> 8}));
}
} // namespace

class TestEcusim : public QObject
{
    Q_OBJECT

private slots:
    void servesUntilSignalled_data();
    void servesUntilSignalled();
    void usbLatencyOption();
    void badUsbLatencyRefused_data();
    void badUsbLatencyRefused();
    void faultMemoryOptions();
    void badFaultCodesRefused_data();
    void badFaultCodesRefused();
};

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
    QString link = dir.filePath(QStringLiteral("dataline"));

    QStringList arguments {QStringLiteral("--new-table")};
    if (linkGiven)
        arguments << QStringLiteral("--link") << link;
    if (bootLoader)
        arguments.append(QStringLiteral("--boot-loader"));
    QProcess ecusim;
    const QString line = startServing(ecusim, arguments);
    const QString intro = QStringLiteral("ecusim: data line at ");
    QVERIFY2(line.startsWith(intro) && line.endsWith(QLatin1Char('\n')), qPrintable(line));
    if (!linkGiven) {
        // A link of its own, never the pseudo-terminal's name, which the next one would get.
        link = line.mid(intro.size()).trimmed();
        QVERIFY2(!link.startsWith(QStringLiteral("/dev/")), qPrintable(link));
    }
    QCOMPARE(line, QStringLiteral("%1%2\n").arg(intro, link));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(link).symLinkTarget().startsWith(QStringLiteral("/dev/pts/")));

    SimHostPort host;
    QVERIFY2(host.open(link), qPrintable(host.port().errorString()));
    const QByteArray connect = connectCro(0x21);
    QByteArray crm;
    if (bootLoader) {
        QVERIFY(host.bootRequest(connect, &crm));
        QCOMPARE(int(crm.at(1)), 0);
    } else {
        QVERIFY(host.request(connect, &crm));
        QCOMPARE(quint8(crm.at(4)), EcuContract::NewTableEditionMark);
    }
    host.close();

    QCOMPARE(::kill(pid_t(ecusim.processId()), signalNumber), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ecusim.exitCode(), 0);
    QVERIFY(ecusim.readAllStandardOutput().isEmpty());
    QVERIFY(!QFileInfo(link).isSymLink());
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
    QElapsedTimer clock;
    clock.start();
    QByteArray crm;
    QVERIFY(host.request(connectCro(0x05), &crm));
    QVERIFY2(clock.nsecsElapsed() >= 2500000, qPrintable(QString::number(clock.nsecsElapsed())));
    host.close();

    QCOMPARE(::kill(pid_t(ecusim.processId()), SIGTERM), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitCode(), 0);
}

void TestEcusim::badUsbLatencyRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("negative") << QStringLiteral("-1");
    QTest::newRow("not a number") << QStringLiteral("fast");
    QTest::newRow("beyond a second") << QStringLiteral("1000.5");
}

void TestEcusim::badUsbLatencyRefused()
{
    QFETCH(QString, value);
    QProcess ecusim;
    ecusim.start(QStringLiteral(ECUSIM_PATH), {QStringLiteral("--usb-latency"), value});
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ecusim.exitCode(), 1);
    QVERIFY(ecusim.readAllStandardError().contains("--usb-latency"));
    QVERIFY(ecusim.readAllStandardOutput().isEmpty());
}

// The ECU holds the faults and codes the options give, in the order given.
void TestEcusim::faultMemoryOptions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("dataline"));
    QProcess ecusim;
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
        quint32 address;
        QByteArray held;
    } reads[] = {
        {0x400000d4, SimHostPort::bytes({0x01, 0x1A, 0x00})},
        {0x4000980c, SimHostPort::bytes({0x29, 0x00})},
        {0x400000a0, SimHostPort::bytes({0x01, 0x71, 0x1A, 0x2B, 0x00})},
    };
    quint8 counter = 0x02;
    for (const auto &read : reads) {
        const QByteArray parameters = SimHostPort::bytes({read.held.size(), 0}) + SimHostPort::bigEndian32(read.address);
        QVERIFY(host.request(SimHostPort::cro(0x0F, counter++, parameters), &crm));
        QCOMPARE(crm.mid(3, read.held.size()), read.held);
    }
    host.close();
    QCOMPARE(::kill(pid_t(ecusim.processId()), SIGTERM), 0);
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitCode(), 0);
}

void TestEcusim::badFaultCodesRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("codes");
    QStringList tooMany;
    for (int code = 1; code <= 46; ++code)
        tooMany << QString::number(code, 16);
    QTest::newRow("not hexadecimal") << "--gas-faults" << "1,zz";
    QTest::newRow("code 0") << "--stored-gas-faults" << "0";
    QTest::newRow("beyond a byte") << "--gas-faults" << "100";
    QTest::newRow("46 gas faults") << "--gas-faults" << tooMany.join(QLatin1Char(','));
    QTest::newRow("beyond two bytes") << "--obd-codes" << "10000";
    QTest::newRow("13 OBD codes") << "--obd-codes" << tooMany.mid(0, 13).join(QLatin1Char(','));
    QTest::newRow("empty entry") << "--obd-codes" << "171,,300";
}

void TestEcusim::badFaultCodesRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, codes);
    QProcess ecusim;
    ecusim.start(QStringLiteral(ECUSIM_PATH), {option, codes});
    QVERIFY(ecusim.waitForFinished(5000));
    QCOMPARE(ecusim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ecusim.exitCode(), 1);
    QVERIFY(ecusim.readAllStandardError().contains("fault codes"));
    QVERIFY(ecusim.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestEcusim)
#include "tst_ecusim.moc"
