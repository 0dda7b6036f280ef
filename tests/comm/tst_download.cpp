#include "appfolder.h"
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecubootloadersim.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "runstatetestutil.h"
#include "srecordwriter.h"
#include "warningrecorder.h"
#include "testports.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using Faults = std::function<void(EcuSimulator &, CCPAgreement &)>;
Q_DECLARE_METATYPE(Faults)

namespace {
QByteArray image(int size, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 13 + seed) & 0xFF));
    return bytes;
}

struct Firmware
{
    QMap<quint32, QByteArray> blocks;
    int total() const
    {
        int n = 0;
        for (const QByteArray &b : blocks)
            n += b.size();
        return n;
    }
};
} // namespace

// Flashing firmware through the simulated boot loader, end to end.
class TestDownload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void flashesAndReconnects_data();
    void flashesAndReconnects();
    void failures_data();
    void failures();
    void badFileLeavesEcuAlone();
    void stopDuringResetWritesErasesNothing();
    void warningGoesToLogWithoutHandler();

private:
    QString writeFirmware(const Firmware &firmware);

    QTemporaryDir m_folder;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<CCPAgreement> m_ccp;
    std::unique_ptr<WarningRecorder> m_warnings;
};

void TestDownload::init()
{
    QVERIFY(m_folder.isValid());
    AppFolder::setPath(m_folder.path());
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setLiveValuesRunning(false);
    TestPorts::listOnly(m_sim->portName());
    m_log = std::make_unique<DebugLog>();
    m_ccp = std::make_unique<CCPAgreement>();
    QVERIFY(reachOnline(*m_ccp, *m_sim));
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 5000));
    m_warnings = std::make_unique<WarningRecorder>();
}

void TestDownload::cleanup()
{
    m_warnings.reset();
    m_ccp.reset();
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
    AppFolder::setPath(QString());
}

QString TestDownload::writeFirmware(const Firmware &firmware)
{
    QByteArray text = "S0030000FC\r\n";
    for (auto it = firmware.blocks.constBegin(); it != firmware.blocks.constEnd(); ++it) {
        for (int at = 0; at < it.value().size(); at += 32)
            text += SRecordWriter::record(2, it.key() + quint32(at), it.value().mid(at, 32)) + "\r\n";
    }
    text += "S804000000FB\r\n";
    const QString path = m_folder.filePath(QStringLiteral("fw%1.s19").arg(QRandomGenerator::global()->generate()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestDownload::flashesAndReconnects_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::newRow("plain") << Faults([](EcuSimulator &, CCPAgreement &) {});
    QTest::newRow("unprotected") << Faults([](EcuSimulator &s, CCPAgreement &) { s.setBootProtected(false); });
    QTest::newRow("transmit status 0") << Faults([](EcuSimulator &s, CCPAgreement &) {
        QObject::connect(&s, &EcuSimulator::bootCommandReceived, &s, [&s](const QByteArray &cro) {
            if (quint8(cro.at(0)) == BootCommand::Program6 && quint8(cro.at(1)) == 40)
                s.refuseNextCanFrames(3);
        });
    });
}

void TestDownload::flashesAndReconnects()
{
    QFETCH(Faults, faults);
    faults(*m_sim, *m_ccp);
    Firmware firmware;
    firmware.blocks.insert(0x8000, image(2500, 1));
    firmware.blocks.insert(0x20000, image(250, 7));
    firmware.blocks.insert(0x30000, image(7, 9));
    const QString path = writeFirmware(firmware);
    QVERIFY(!path.isEmpty());

    // Progress and status as the boot loader sees each command arrive.
    uint highest = 0;
    QStringList statuses;
    connect(m_sim.get(), &EcuSimulator::bootCommandReceived, this, [&] {
        highest = qMax(highest, m_ccp->downloadProsessF());
        const QString status = m_ccp->downloadStateInfF();
        if (!status.isEmpty() && (statuses.isEmpty() || statuses.last() != status))
            statuses.append(status);
    });
    QCOMPARE(m_ccp->downloadFileSizeF(), 149500u);
    QVERIFY(m_ccp->s19DownloadInt(path, 99));

    QCOMPARE(m_warnings->warnings, QStringList());
    QCOMPARE(m_ccp->downloadStateInfF(), QStringLiteral("下载成功"));
    QCOMPARE(m_ccp->downloadProsessF(), 0u);
    QCOMPARE(m_ccp->downloadFileSizeF(), uint(firmware.total()));
    QCOMPARE(int(highest), firmware.total());
    QCOMPARE(statuses.last(), QStringLiteral("正在下载数据..."));
    QVERIFY(statuses.contains("建立通信成功"));
    QVERIFY(statuses.contains("正在擦除FLASH，请稍等..."));
    QCOMPARE(m_ccp->getBootloadRunState(), uchar(NoRestore));
    for (auto it = firmware.blocks.constBegin(); it != firmware.blocks.constEnd(); ++it)
        QCOMPARE(m_sim->flash(it.key(), it.value().size()).toHex(), it.value().toHex());
    QVERIFY(m_sim->markerWritten());
    const auto writes = m_sim->flashWrites();
    QVERIFY(writes.size() >= 2);
    QCOMPARE(writes.at(writes.size() - 2).address, EcuContract::BootMarkerAddress);
    QFile workFile(AppFolder::filePath("language/lang.qml"));
    QVERIFY(!workFile.exists());

    // The tool finds its way back to the application by itself.
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
    QVERIFY(reachOnline(*m_ccp, *m_sim, 30000));
    QVERIFY(!m_sim->isBootLoaderRunning());
}

void TestDownload::failures_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QString>("warning"); // empty: ends without a box

    QTest::newRow("refused key") << Faults([](EcuSimulator &s, CCPAgreement &) { s.setKeyRefused(true); })
                                 << "获取访问权限失败!";
    QTest::newRow("boot loader error") << Faults([](EcuSimulator &s, CCPAgreement &) {
        s.setErrorCode(0x31, BootCommand::ClearMemory);
    }) << "下位机提示异常: 49";
    QTest::newRow("boot loader silent") << Faults([](EcuSimulator &s, CCPAgreement &) {
        QObject::connect(&s, &EcuSimulator::bootLoaderEntered, &s, [&s] { s.setSilent(true); });
    }) << "通信失败，请确认设备状态！";
    QTest::newRow("no answer while programming") << Faults([](EcuSimulator &s, CCPAgreement &) {
        s.setTxStatusReport(true, 1);
        s.setSilent(true, BootCommand::Program6);
    }) << "下位机响应超时，请重新下载！";
    QTest::newRow("no transmit report while programming") << Faults([](EcuSimulator &s, CCPAgreement &) {
        s.setSilent(true, BootCommand::Program6);
    }) << "数据线响应超时，请重新下载！";
    QTest::newRow("stop during transfer") << Faults([](EcuSimulator &s, CCPAgreement &c) {
        QObject::connect(&s, &EcuSimulator::bootCommandReceived, &s, [&c](const QByteArray &cro) {
            if (quint8(cro.at(0)) == BootCommand::Program6)
                c.s19DownloadStop();
        });
    }) << QString();
}

void TestDownload::failures()
{
    QFETCH(Faults, faults);
    QFETCH(QString, warning);
    faults(*m_sim, *m_ccp);
    Firmware firmware;
    firmware.blocks.insert(0x8000, image(600, 3));
    const QString path = writeFirmware(firmware);

    QVERIFY(!m_ccp->s19DownloadInt(path, 99));
    QCOMPARE(m_warnings->warnings, warning.isEmpty() ? QStringList() : QStringList{"警告|" + warning});
    QCOMPARE(m_ccp->downloadStateInfF(), QString());
    QCOMPARE(m_ccp->downloadProsessF(), 0u);
    QVERIFY(!m_sim->markerWritten());
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
    QVERIFY(m_ccp->runStateTimer()->isActive());
}

void TestDownload::badFileLeavesEcuAlone()
{
    const QString path = m_folder.filePath("bad.s19");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray record = SRecordWriter::record(2, 0x8000, image(16, 5)) + "\r\n";
    record[record.size() - 3] = record.at(record.size() - 3) == 'A' ? 'B' : 'A'; // checksum off
    file.write(record);
    file.close();
    m_sim->clearLogs();

    QVERIFY(!m_ccp->s19DownloadInt(path, 99));
    QCOMPARE(m_warnings->warnings.size(), 1);
    QVERIFY(m_warnings->warnings.first().startsWith("警告|固件文件无法使用，未进行下载："));
    QVERIFY(!m_sim->isBootLoaderRunning());
    QVERIFY(m_sim->memoryWrites().isEmpty());
    QCOMPARE(m_ccp->getSoftRunState(), char(Online));
    QVERIFY(m_ccp->commandTimer()->isActive());
    QCOMPARE(m_ccp->downloadFileSizeF(), 149500u);
}

void TestDownload::stopDuringResetWritesErasesNothing()
{
    Firmware firmware;
    firmware.blocks.insert(0x8000, image(300, 4));
    const QString path = writeFirmware(firmware);
    connect(m_sim.get(), &EcuSimulator::memoryWritten, this, [this] { m_ccp->s19DownloadStop(); });

    QVERIFY(!m_ccp->s19DownloadInt(path, 99));
    QCOMPARE(m_warnings->warnings, QStringList());
    for (const QByteArray &cro : m_sim->bootCommands())
        QVERIFY(quint8(cro.at(0)) != BootCommand::ClearMemory);
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
}

void TestDownload::warningGoesToLogWithoutHandler()
{
    m_warnings.reset();
    m_sim->setKeyRefused(true);
    Firmware firmware;
    firmware.blocks.insert(0x8000, image(300, 6));
    const QString path = writeFirmware(firmware);

    QTest::ignoreMessage(QtWarningMsg, "警告 获取访问权限失败!");
    QVERIFY(!m_ccp->s19DownloadInt(path, DownloadNoRestore));
    QVERIFY(m_log->contains("获取访问权限失败!"));
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
}

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
