/*
 * Downloads firmware from a CCPAgreement into a simulated ECU and checks both ends: result,
 * progress and warnings on the tool's side, flash contents, marker and received commands on the
 * ECU's side. init() gives each test a new simulator and an engine that is already online with an
 * empty command queue. A Firmware value is turned into .s19 or .fw text, written to the temporary
 * folder and handed to s19DownloadInt(); the same value then tells what the flash must hold.
 * Faults are functions run before the download, and several of them hook the simulator's signals
 * to strike in the middle of it.
 */
#include "appfolder.h"
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecubootloadersim.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "runstatetestutil.h"
#include "srecordtools.h"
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
// Lets a function travel through a QTest data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(Faults)

namespace {
// Neighbouring bytes differ by 13, so seed 1 gives 01, 0E, 1B. As 13 is odd the pattern repeats
// only after 256 bytes, which makes a lost or shifted byte show up in the comparison; different
// seeds keep the blocks apart.
QByteArray image(int size, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 13 + seed) & 0xFF));
    return bytes;
}

// Runs of firmware bytes in the order of the file.
struct Firmware
{
    // Neither sorted nor merged: blocks may lie out of address order or overlap, and the tests
    // depend on both.
    QVector<QPair<quint32, QByteArray>> blocks;
    // Returns the object itself for chaining. On a temporary the chain has to be copied within the
    // same statement, as the tests do when they initialise a Firmware from it.
    Firmware &add(quint32 address, const QByteArray &data)
    {
        blocks.append({address, data});
        return *this;
    }
    // Counts the bytes given, so cells covered by two blocks would count twice.
    int total() const
    {
        int n = 0;
        for (const auto &b : blocks)
            n += b.second.size();
        return n;
    }
};

// Pads to eight upper-case digits: 0x8000 becomes 00008000.
QByteArray hex8(quint32 value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(8, '0');
}

// S2 records of 32 bytes, or S3 where an address needs more than 24 bits.
QByteArray s19Text(const Firmware &firmware)
{
    QByteArray text = "S0030000FC\r\n";
    for (const auto &block : firmware.blocks) {
        // Added in 64 bits, because a block of 32 bytes at 0xFFFFFFF0 would wrap to 0x10 in 32
        // bits and be written as S2. A block that ends exactly at 0x1000000 still fits S2, its
        // last byte being 0xFFFFFF.
        const int type = quint64(block.first) + block.second.size() > 0x1000000 ? 3 : 2;
        // The last record of a block may be shorter: 2500 bytes make 78 full records and one of 4
        // bytes.
        for (int at = 0; at < block.second.size(); at += 32)
            text += SRecordWriter::record(type, block.first + quint32(at), block.second.mid(at, 32)) + "\r\n";
    }
    return text + "S804000000FB\r\n";
}

// Block text, 48 characters of it a Base64 line.
QByteArray fwText(const Firmware &firmware)
{
    QByteArray blockText;
    // A block is one line with address and size, two blanks between them, and one line with its
    // data in hex.
    for (const auto &block : firmware.blocks)
        blockText += hex8(block.first) + "  " + hex8(quint32(block.second.size())) + "\n" + block.second.toHex() + "\n";
    QByteArray text;
    // The cut ignores the lines of the block text, so a header or a data line may continue in the
    // next Base64 line. 48 divides by three, so only the last line can carry padding.
    for (int at = 0; at < blockText.size(); at += 48)
        text += blockText.mid(at, 48).toBase64() + "\r\n";
    return text;
}
} // namespace

Q_DECLARE_METATYPE(Firmware)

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
    void badFileLeavesEcuAlone_data();
    void badFileLeavesEcuAlone();
    void foreignFilesFlashWhole_data();
    void foreignFilesFlashWhole();
    void stopDuringResetWritesErasesNothing();
    void warningGoesToLogWithoutHandler();

private:
    QString writeFirmware(const Firmware &firmware, const QString &format = QStringLiteral("s19"));
    QString writeFile(const QString &format, const QByteArray &text);

    // Kept for the whole run, while the objects below are made anew in init() and released in
    // cleanup().
    QTemporaryDir m_folder;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<CCPAgreement> m_ccp;
    std::unique_ptr<WarningRecorder> m_warnings;
};

void TestDownload::init()
{
    QVERIFY(m_folder.isValid());
    // Set before the engine exists, so that the files it looks for in the application folder come
    // from the temporary one.
    AppFolder::setPath(m_folder.path());
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setLiveValuesRunning(false);
    // The simulator has to be started and its port listed before reachOnline() can find it.
    TestPorts::listOnly(m_sim->portName());
    m_log = std::make_unique<DebugLog>();
    m_ccp = std::make_unique<CCPAgreement>();
    QVERIFY(reachOnline(*m_ccp, *m_sim));
    // Commands left over from going online would otherwise still be in the queue when the download
    // starts.
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 5000));
    // Made last, so its list starts empty once the engine is online and holds what the test itself
    // brings up.
    m_warnings = std::make_unique<WarningRecorder>();
}

void TestDownload::cleanup()
{
    // Released in the reverse order of init(): the engine goes while the log and the simulator it
    // talks to still exist. Resetting an empty pointer does nothing, so a test may have dropped
    // the recorder already.
    m_warnings.reset();
    m_ccp.reset();
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
    AppFolder::setPath(QString());
}

QString TestDownload::writeFirmware(const Firmware &firmware, const QString &format)
{
    // A format other than fw gets S-record text.
    return writeFile(format, format == QLatin1String("fw") ? fwText(firmware) : s19Text(firmware));
}

QString TestDownload::writeFile(const QString &format, const QByteArray &text)
{
    // The folder is shared by all rows, and the random number keeps a new file from replacing an
    // earlier one.
    const QString path = m_folder.filePath(QStringLiteral("fw%1.%2").arg(QRandomGenerator::global()->generate()).arg(format));
    QFile file(path);
    // An empty path tells the caller that the file could not be written in full. On success the
    // QFile closes as it leaves scope, so the data is out before the caller uses the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestDownload::flashesAndReconnects_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QString>("format");
    QTest::newRow("plain") << Faults([](EcuSimulator &, CCPAgreement &) {}) << "s19";
    QTest::newRow("plain, .fw file") << Faults([](EcuSimulator &, CCPAgreement &) {}) << "fw";
    QTest::newRow("unprotected") << Faults([](EcuSimulator &s, CCPAgreement &) { s.setBootProtected(false); }) << "s19";
    // Byte 0 of a CCP command is its code and byte 1 its counter, so the fault strikes at a fixed
    // point within the transfer. The simulator is also the context of the connection, which
    // therefore ends with it in cleanup().
    QTest::newRow("transmit status 0") << Faults([](EcuSimulator &s, CCPAgreement &) {
        QObject::connect(&s, &EcuSimulator::bootCommandReceived, &s, [&s](const QByteArray &cro) {
            if (quint8(cro.at(0)) == BootCommand::Program6 && quint8(cro.at(1)) == 40)
                s.refuseNextCanFrames(3);
        });
    }) << "s19";
    // A frame reported not sent goes out once more; the copy that went out is answered
    // late, and must not be sent a third time onto the next cells.
    QTest::newRow("transmit status 0, then a late answer") << Faults([](EcuSimulator &s, CCPAgreement &) {
        QObject::connect(&s, &EcuSimulator::bootCommandReceived, &s, [&s](const QByteArray &cro) {
            if (quint8(cro.at(0)) != BootCommand::Program6)
                return;
            if (quint8(cro.at(1)) == 40) {
                s.refuseNextCanFrames(1);
                s.setLateReply(120, BootCommand::Program6);
            } else if (quint8(cro.at(1)) == 43) {
                // The delay ends when counter 43 arrives, so the rest of the transfer runs at
                // normal speed.
                s.setLateReply(0);
            }
        });
    }) << "s19";
    // A transmit status damaged on the line says nothing: no resend.
    QTest::newRow("damaged transmit status, late answers") << Faults([](EcuSimulator &s, CCPAgreement &) {
        // Transmit reports are set up before the download starts; the hook below then damages them
        // only from counter 40 until 45 arrives.
        s.setTxStatusReport(true, 1);
        QObject::connect(&s, &EcuSimulator::bootCommandReceived, &s, [&s](const QByteArray &cro) {
            if (quint8(cro.at(0)) != BootCommand::Program6)
                return;
            if (quint8(cro.at(1)) == 40) {
                // The status byte, 1 turned into 0 behind a CRC that no longer fits.
                s.setFlippedBits(true, FaultScope::NoCommand, 1, 1);
                s.setLateReply(80, BootCommand::Program6);
            } else if (quint8(cro.at(1)) == 45) {
                s.setFlippedBits(false);
                s.setLateReply(0);
            }
        });
    }) << "s19";
}

void TestDownload::flashesAndReconnects()
{
    QFETCH(Faults, faults);
    QFETCH(QString, format);
    // The faults go in after init() has brought the engine online, so they act on the download and
    // not on the connecting before it.
    faults(*m_sim, *m_ccp);
    // Gaps between the blocks, out of address order, and the last cells of the erased flash.
    const quint32 flashEnd = EcuContract::ApplicationStart + EcuContract::ApplicationEraseSize;
    Firmware firmware;
    // None of the four sizes divides by six, so each block ends in a rest smaller than one
    // PROGRAM_6 carries: 2500 leaves 4 bytes, 7 leaves 1, 250 leaves 4 and 11 leaves 5. The last
    // block ends on the last erased cell.
    firmware.add(0x8000, image(2500, 1)).add(0x30000, image(7, 9)).add(0x20000, image(250, 7)).add(flashEnd - 11, image(11, 2));
    const QString path = writeFirmware(firmware, format);
    QVERIFY(!path.isEmpty());

    // Progress and status as the boot loader sees each command arrive.
    uint highest = 0;
    QStringList statuses;
    connect(m_sim.get(), &EcuSimulator::bootCommandReceived, this, [&] {
        highest = qMax(highest, m_ccp->downloadProsessF());
        const QString status = m_ccp->downloadStateInfF();
        // Keeps the changes of status only; a status that repeats from one command to the next is
        // stored once.
        if (!status.isEmpty() && (statuses.isEmpty() || statuses.last() != status))
            statuses.append(status);
    });
    // The size shown before a file is loaded. After the download it is 2500 + 7 + 250 + 11 = 2768.
    QCOMPARE(m_ccp->downloadFileSizeF(), 149500u);
    // Returns only when the download has ended, so the checks below can follow without waiting.
    QVERIFY(m_ccp->s19DownloadInt(path, 99));

    QCOMPARE(m_warnings->warnings, QStringList());
    QCOMPARE(m_ccp->downloadStateInfF(), QStringLiteral("下载成功"));
    QCOMPARE(m_ccp->downloadProsessF(), 0u);
    QCOMPARE(m_ccp->downloadFileSizeF(), uint(firmware.total()));
    // The progress is back at 0 by now, so the highest value seen on the way is compared. It is
    // sampled when a command arrives, which means at least one command came after the last byte
    // had been counted.
    QCOMPARE(int(highest), firmware.total());
    // Success is not announced while commands are still going out: at the last one the status
    // still speaks of transferring data.
    QCOMPARE(statuses.last(), QStringLiteral("正在下载数据..."));
    QVERIFY(statuses.contains("建立通信成功"));
    QVERIFY(statuses.contains("正在擦除FLASH，请稍等..."));
    QCOMPARE(m_ccp->getBootloadRunState(), uchar(NoRestore));
    for (const auto &block : firmware.blocks)
        QCOMPARE(m_sim->flash(block.first, block.second.size()).toHex(), block.second.toHex());
    const QByteArray erased = QByteArray(16, char(EcuBootLoaderSim::ErasedByte));
    // The cells right behind the first block and right before the last one must still be erased,
    // so a short rest was not filled up into its neighbours.
    QCOMPARE(m_sim->flash(0x8000 + 2500, 16), erased);
    QCOMPARE(m_sim->flash(flashEnd - 11 - 16, 16), erased);
    QVERIFY(m_sim->markerWritten());
    const auto writes = m_sim->flashWrites();
    // Guards the index below. The marker is the last write but one, after the data, so a transfer
    // that breaks off leaves an ECU without a marker; failures() checks that side.
    QVERIFY(writes.size() >= 2);
    QCOMPARE(writes.at(writes.size() - 2).address, EcuContract::BootMarkerAddress);
    QFile workFile(AppFolder::filePath("language/lang.qml"));
    QVERIFY(!workFile.exists());

    // The tool finds its way back to the application by itself.
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
    // Nothing is asked of the engine here beyond waiting. The time limit is generous because it
    // has to start again from the port search.
    QVERIFY(reachOnline(*m_ccp, *m_sim, 30000));
    QVERIFY(!m_sim->isBootLoaderRunning());
}

void TestDownload::failures_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QString>("warning"); // empty: ends without a box

    QTest::newRow("refused key") << Faults([](EcuSimulator &s, CCPAgreement &) { s.setKeyRefused(true); })
                                 << "获取访问权限失败!";
    // A seed damaged on the line is no seed: no key is computed from it.
    QTest::newRow("damaged seed") << Faults([](EcuSimulator &s, CCPAgreement &) {
        // Type, the CAN header, PID, ERR, CTR, protection status: then the seed.
        s.setFlippedBits(true, BootCommand::GetSeed, 1, 12);
    }) << "数据线响应超时，请重新下载！";
    // The code is shown in decimal: 0x31 appears as 49 in the warning.
    QTest::newRow("boot loader error") << Faults([](EcuSimulator &s, CCPAgreement &) {
        s.setErrorCode(0x31, BootCommand::ClearMemory);
    }) << "下位机提示异常: 49";
    // Silence starts only when the boot loader has been entered; set at once, it would already
    // stop the steps that lead there.
    QTest::newRow("boot loader silent") << Faults([](EcuSimulator &s, CCPAgreement &) {
        QObject::connect(&s, &EcuSimulator::bootLoaderEntered, &s, [&s] { s.setSilent(true); });
    }) << "通信失败，请确认设备状态！";
    // This row and the next differ in the transmit report. With a report the frame is known to
    // have gone out, so the ECU is blamed; without one the data cable is.
    QTest::newRow("no answer while programming") << Faults([](EcuSimulator &s, CCPAgreement &) {
        s.setTxStatusReport(true, 1);
        s.setSilent(true, BootCommand::Program6);
    }) << "下位机响应超时，请重新下载！";
    QTest::newRow("no transmit report while programming") << Faults([](EcuSimulator &s, CCPAgreement &) {
        s.setSilent(true, BootCommand::Program6);
    }) << "数据线响应超时，请重新下载！";
    // The stop comes from within the handling of a programming command, in the middle of the
    // transfer. A stop the user asked for ends without a warning.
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
    firmware.add(0x8000, image(600, 3));
    const QString path = writeFirmware(firmware);

    QVERIFY(!m_ccp->s19DownloadInt(path, 99));
    // The recorder stores title and text joined by a bar. Comparing the whole list also rules out
    // a second warning for the same failure.
    QCOMPARE(m_warnings->warnings, warning.isEmpty() ? QStringList() : QStringList{"警告|" + warning});
    QCOMPARE(m_ccp->downloadStateInfF(), QString());
    QCOMPARE(m_ccp->downloadProsessF(), 0u);
    QVERIFY(!m_sim->markerWritten());
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
    // After a failure the engine is searching for a port with its timer running, so it can find
    // the ECU again without help.
    QVERIFY(m_ccp->runStateTimer()->isActive());
}

void TestDownload::badFileLeavesEcuAlone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason"); // how the reason the fitter reads begins, <file> the file's path
    QTest::addColumn<QString>("fault"); // and what it says further on

    QByteArray badChecksum = SRecordWriter::record(2, 0x8000, image(16, 5)) + "\r\n";
    // The third character from the end is the last checksum digit, before CR and LF. It becomes
    // another valid hex digit, A or else B, so the record is still well formed and only its
    // checksum is wrong.
    badChecksum[badChecksum.size() - 3] = badChecksum.at(badChecksum.size() - 3) == 'A' ? 'B' : 'A';
    QTest::newRow("wrong checksum") << "s19" << badChecksum << "<file> 第 1 行的 S2 记录" << "的校验和错误";

    // A record whose start is damaged is no record: passed over, it would leave
    // a hole in the flash, and the marker would be written over it.
    const Firmware hundred = Firmware().add(0x8000, image(3200, 9));
    // Splitting at the line feed leaves the CR on each line, so joining restores the text exactly.
    // Entry 0 is the S0 header and entries 1 to 100 are the data records, which is why entry 50 is
    // reported as the fifty-first line.
    QByteArrayList records = s19Text(hundred).split('\n');
    // keep is the number of leading characters to drop: 0 puts the start in front of the record, 1
    // replaces its S.
    const auto damaged = [&](int line, const QByteArray &start, int keep) {
        QByteArrayList lines = records;
        lines[line] = start + lines[line].mid(keep);
        return lines.join('\n');
    };
    QTest::newRow("record start damaged: #S2") << "s19" << damaged(1, "#", 0) << "<file> 的第 2 行不是 S 记录" << "#S2";
    QTest::newRow("record start damaged: X2") << "s19" << damaged(50, "X", 1) << "<file> 的第 51 行不是 S 记录" << "X2";
    QTest::newRow("byte-order mark inside the file") << "s19" << damaged(70, "\xEF\xBB\xBF", 0)
                                                     << "<file> 的第 71 行不是 S 记录" << "\\xef\\xbb\\xbfS2";
    // Only its first block would have been flashed.
    const QByteArray fw = fwText(Firmware().add(0x8000, image(16, 10))) + "\r\n" + fwText(Firmware().add(0x9000, image(16, 11)));
    QTest::newRow(".fw with an empty line between two blocks") << "fw" << fw << "<file> 的第 4 行在空行之后"
                                                               << "空行只能在文件的末尾";

    // Images that would fail only at the first write, after the erase: each is
    // refused before the ECU is touched, with the first byte that cannot go.
    const quint32 flashEnd = EcuContract::ApplicationStart + EcuContract::ApplicationEraseSize;
    const struct
    {
        const char *name;
        Firmware firmware;
        // The first address that cannot be written, which need not be where a block starts: of the
        // 16 bytes at flashEnd - 8 the first eight still fit, so flashEnd is named. For the
        // overlap it is 0x8020, the first cell given twice.
        quint32 first;
        const char *fault;
    } misplaced[] = {
        {"origin 0x0000, from a raw binary", Firmware().add(0x0, image(300, 1)), 0x0, "超出应用程序闪存"},
        {"the boot loader's area", Firmware().add(0x7F00, image(300, 2)), 0x7F00, "超出应用程序闪存"},
        {"past the erased range", Firmware().add(0x8000, image(64, 3)).add(flashEnd - 8, image(16, 4)), flashEnd, "超出应用程序闪存"},
        {"RAM", Firmware().add(EcuContract::MemoryStart, image(64, 5)), EcuContract::MemoryStart, "超出应用程序闪存"},
        {"wrapping round near 0xFFFFFFFF", Firmware().add(0xFFFFFFF0, image(32, 6)), 0xFFFFFFF0, "超出应用程序闪存"},
        {"two overlapping records", Firmware().add(0x8000, image(64, 7)).add(0x8020, image(64, 8)), 0x8020, "是第二次给出"},
    };
    // Each image is tried in both formats and must give the same reason, so the check may not
    // depend on how the file was read.
    for (const auto &row : misplaced) {
        const QString reason = QStringLiteral("<file> 中地址 0x%1 处的数据").arg(QString::fromLatin1(hex8(row.first)));
        QTest::addRow(".s19, %s", row.name) << "s19" << s19Text(row.firmware) << reason << row.fault;
        QTest::addRow(".fw, %s", row.name) << "fw" << fwText(row.firmware) << reason << row.fault;
    }
}

void TestDownload::badFileLeavesEcuAlone()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QFETCH(QString, fault);
    const QString path = writeFile(format, text);
    QVERIFY(!path.isEmpty());
    // Going online in init() has already left traces in the simulator's logs. They have to go, or
    // the checks for empty logs below would fail.
    m_sim->clearLogs();

    QVERIFY(!m_ccp->s19DownloadInt(path, 99));
    QCOMPARE(m_warnings->warnings.size(), 1);
    const QString warning = m_warnings->warnings.first();
    const QString shown = QStringLiteral("警告|固件文件无法使用，未进行下载：");
    // The path has a random part known only after writing, so the table carries a placeholder that
    // is filled in here.
    QVERIFY2(warning.startsWith(shown + QString(reason).replace("<file>", path)), qPrintable(warning));
    QVERIFY2(warning.contains(fault), qPrintable(warning));
    // Not reset, not unlocked, not erased: the boot loader never heard a word.
    QVERIFY(!m_sim->isBootLoaderRunning());
    QVERIFY(m_sim->memoryWrites().isEmpty());
    QVERIFY(m_sim->bootCommands().isEmpty());
    QVERIFY(m_sim->flashWrites().isEmpty());
    for (const CanRecord &frame : m_sim->canFrames())
        QVERIFY(frame.id != EcuContract::BootCroCanId);
    // The engine stays online with its command timer running and keeps the old file size: a
    // refused file must not disturb the connection.
    QCOMPARE(m_ccp->getSoftRunState(), char(Online));
    QVERIFY(m_ccp->commandTimer()->isActive());
    QCOMPARE(m_ccp->downloadFileSizeF(), 149500u);
    QVERIFY(!QFile::exists(AppFolder::filePath("language/lang.qml")));
}

void TestDownload::foreignFilesFlashWhole_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Firmware>("firmware");

    // A hundred records: behind a byte-order mark the first of them, the
    // application's first 32 bytes, were once passed over.
    const Firmware hundred = Firmware().add(0x8000, image(3200, 12));
    // Without the S0 header the first data record stands directly behind the byte-order mark. With
    // the header in place, a reader that lost its first line would still flash the whole image.
    const QByteArray withoutHeader = s19Text(hundred).mid(s19Text(hundred).indexOf('\n') + 1);
    QTest::newRow("a Windows editor's save: byte-order mark, CR LF") << "s19" << "\xEF\xBB\xBF" + withoutHeader << hundred;
    QTest::newRow("a DOS tool's end-of-file mark") << "s19" << s19Text(hundred) + "\x1A" << hundred;
    // This lowers the S of the record type as well as the hex digits.
    QTest::newRow("records in lower case") << "s19" << s19Text(hundred).toLower() << hundred;
    QTest::newRow(".fw, byte-order mark, CR LF, empty lines at the end")
        << "fw" << "\xEF\xBB\xBF" + fwText(hundred) + "\r\n\r\n" << hundred;

    // srec_cat writes a header, the data and an S5 count, and no termination record.
    const Firmware gaps = Firmware().add(0x8000, image(1500, 13)).add(0x40000, image(300, 14));
    QString error;
    const QByteArray tool = SRecordTools::srecCat({{0x8000, gaps.blocks.at(0).second}, {0x40000, gaps.blocks.at(1).second}},
                                                  {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Secures what the row is meant to show: if the output ended in a termination record, the row
    // would no longer test a file without one.
    QVERIFY(tool.trimmed().split('\n').last().startsWith("S5"));
    QTest::newRow("srec_cat's own output") << "s19" << tool << gaps;
}

// Files as editors, Windows tools and other tool chains leave them: flashed whole.
void TestDownload::foreignFilesFlashWhole()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, text);
    QFETCH(Firmware, firmware);
    const QString path = writeFile(format, text);
    QVERIFY(!path.isEmpty());

    QVERIFY(m_ccp->s19DownloadInt(path, 99));
    QCOMPARE(m_warnings->warnings, QStringList());
    // The size has to match before the flash is compared, so neither a skipped record nor extra
    // bytes from a mark or an empty line go unnoticed.
    QCOMPARE(m_ccp->downloadFileSizeF(), uint(firmware.total()));
    for (const auto &block : firmware.blocks)
        QCOMPARE(m_sim->flash(block.first, block.second.size()).toHex(), block.second.toHex());
    QVERIFY(m_sim->markerWritten());
}

void TestDownload::stopDuringResetWritesErasesNothing()
{
    Firmware firmware;
    firmware.add(0x8000, image(300, 4));
    const QString path = writeFirmware(firmware);
    // The stop is given as soon as the tool writes to the ECU's memory, which it does before the
    // boot loader is asked to erase.
    connect(m_sim.get(), &EcuSimulator::memoryWritten, this, [this] { m_ccp->s19DownloadStop(); });

    QVERIFY(!m_ccp->s19DownloadInt(path, 99));
    QCOMPARE(m_warnings->warnings, QStringList());
    // Other boot commands may have gone out; what counts is that no erase is among them, so the
    // old application is still there.
    for (const QByteArray &cro : m_sim->bootCommands())
        QVERIFY(quint8(cro.at(0)) != BootCommand::ClearMemory);
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
}

void TestDownload::warningGoesToLogWithoutHandler()
{
    // With the recorder gone the warning has no one to take it and must come out as a log message.
    m_warnings.reset();
    m_sim->setKeyRefused(true);
    Firmware firmware;
    firmware.add(0x8000, image(300, 6));
    const QString path = writeFirmware(firmware);

    // Has to be announced before the download. If the message did not come, the test would fail,
    // so this line is a check as well.
    QTest::ignoreMessage(QtWarningMsg, "警告 获取访问权限失败!");
    QVERIFY(!m_ccp->s19DownloadInt(path, DownloadNoRestore));
    QVERIFY(m_log->contains("获取访问权限失败!"));
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
}

// Needs an event loop but no display: the simulator, the timers and the waiting all run under a
// QCoreApplication.
QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
