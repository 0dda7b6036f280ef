// The simulated adapter and its pseudo-terminal, driven through a real QSerialPort.

#include "dataprocess.h"
#include "ecusimulator.h"
#include "simhostport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Runs a simulated adapter against a host port in the same process and checks both directions of
// their byte stream, along with link, open-state and unplug handling. Before each test or data
// row, init() starts a simulator whose link lies in a temporary folder. The test then opens the
// host on it, sends or triggers frames, and compares what arrived with the simulator's own records
// and signals. Several tests send a handshake last as a marker: if its answer is the first frame
// back, whatever went before it got no reply. These declarations let the enums serve as data
// columns.
Q_DECLARE_METATYPE(QSerialPort::DataBits)
Q_DECLARE_METATYPE(QSerialPort::Parity)
Q_DECLARE_METATYPE(QSerialPort::StopBits)
Q_DECLARE_METATYPE(QSerialPort::FlowControl)

class TestSimDataline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void handshakeAnswered_data();
    void handshakeAnswered();
    void cmd15NotAnswered();
    void malformedFramesDropped_data();
    void malformedFramesDropped();
    void canFrameFromHost();
    void canFrameToHost();
    void txStatusReported();
    void frameFaults_data();
    void frameFaults();
    void flippedBitBehindItsCrc();
    void throttledToWireSpeed();
    void lineSettingsReadBack_data();
    void lineSettingsReadBack();
    void openStateFollowsHost();
    void nothingWrittenWhileClosed();
    void portLinkRemovedAndRestored();
    void unplugAndReplug();
    void linkOfItsOwnWithoutPath();

private:
    void openHost();

    // Members are destroyed in reverse order, so the host port goes before the simulator and the
    // simulator before the folder holding its link, the same order cleanup() uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<SimHostPort> m_host;
    // Path inside m_dir where the simulator places its symbolic link. The link's target is the
    // slave side of the pseudo-terminal.
    QString m_link;
};

void TestSimDataline::initTestCase()
{
    // The spy on errorOccurred in unplugAndReplug() has to store this enum as a signal argument,
    // so its type is registered once before any test runs.
    qRegisterMetaType<QSerialPort::SerialPortError>();
}

void TestSimDataline::init()
{
    // Qt Test calls this before every data row as well as every test, so records, fault settings
    // and drop counters never carry over from one row to the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_link = m_dir->filePath(QStringLiteral("dataline"));
    m_sim.reset(new EcuSimulator);
    // Turned off before start(), so that no live values mix with the replies. Many tests require
    // that the received bytes be exactly one frame.
    m_sim->setLiveValuesRunning(false);
    QVERIFY(m_sim->start(m_link));
    // The host port is only created here, not opened. Some tests need the closed state first or
    // open it with settings of their own.
    m_host.reset(new SimHostPort);
}

void TestSimDataline::cleanup()
{
    // The host lets go of the terminal before the simulator that owns it is destroyed, and the
    // folder is deleted last because the link lives in it.
    m_host.reset();
    m_sim.reset();
    m_dir.reset();
}

void TestSimDataline::openHost()
{
    // A failed QVERIFY2 marks the test as failed but returns only from this helper; the calling
    // test carries on with its next statement.
    QVERIFY2(m_host->open(m_sim->portName()), qPrintable(m_host->port().errorString()));
}

void TestSimDataline::handshakeAnswered_data()
{
    QTest::addColumn<bool>("setStatus");
    QTest::addColumn<int>("status");
    // This row never calls setHandshakeStatus(), so it pins the simulator's built-in status to 1.
    // The last row sets the same value explicitly.
    QTest::newRow("default status") << false << 1;
    QTest::newRow("status 0") << true << 0;
    QTest::newRow("status 1 set") << true << 1;
}

void TestSimDataline::handshakeAnswered()
{
    QFETCH(bool, setStatus);
    QFETCH(int, status);
    if (setStatus)
        m_sim->setHandshakeStatus(quint8(status));
    openHost();

    m_host->sendHandshake();
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    // The expected payload is the type byte followed by the status byte; frameFromAdapter() adds
    // the framing around it. Comparing as hex text makes a mismatch readable in the test log.
    QByteArray expected(1, char(FrameLineStatus));
    expected.append(char(status));
    QCOMPARE(frame.toHex(' '), SimHostPort::frameFromAdapter(expected).toHex(' '));

    QCOMPARE(m_sim->hostFrames().size(), 1);
    // The record holds the complete frame as it crossed the line, framing included, so it is
    // compared with a framed 12 01 and not with the bare payload.
    QCOMPARE(m_sim->hostFrames().first().bytes, SimHostPort::frameToAdapter(QByteArray::fromHex("1201")));
    QVERIFY(m_sim->hostFrames().first().crcOk);
}

void TestSimDataline::cmd15NotAnswered()
{
    openHost();
    QSignalSpy frames(m_sim.get(), &EcuSimulator::frameFromHost);
    m_host->sendFrame(QByteArray::fromHex("1501"));
    m_host->sendHandshake();

    // The first thing back is the handshake's answer: 15 01 got none.
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameLineStatus));
    // Everything received so far equals that one frame, so nothing came before or after it. The
    // spy still counts two frames, which shows that 15 01 was taken in and merely left unanswered.
    QCOMPARE(m_host->received(), frame);
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).at(0).toByteArray(), SimHostPort::frameToAdapter(QByteArray::fromHex("1501")));
}

void TestSimDataline::malformedFramesDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lengthOk");
    QTest::addColumn<bool>("crcOk");

    QByteArray badCrc = SimHostPort::frameToAdapter(QByteArray::fromHex("1201"));
    // Flipping the lowest bit of the last byte, the CRC, guarantees a mismatch while the length
    // and the payload stay valid.
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 0x01);
    QTest::newRow("bad CRC") << badCrc << true << false;
    QTest::newRow("length 2") << QByteArray::fromHex("a102") << false << false;
    // Hex c8 is 200. The length has to be rejected as soon as it is read: a receiver waiting for
    // 200 bytes would swallow the handshake sent behind it and never answer.
    QTest::newRow("length 200") << QByteArray::fromHex("a1c8") << false << false;
    // DLC 5 with no data bytes behind it.
    QTest::newRow("CAN frame shorter than its DLC")
        << SimHostPort::frameToAdapter(QByteArray::fromHex("1300000009000005")) << true << true;
}

void TestSimDataline::malformedFramesDropped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lengthOk);
    QFETCH(bool, crcOk);
    openHost();
    QSignalSpy can(m_sim.get(), &EcuSimulator::canFromHost);

    // The two leading bytes are noise ahead of the frame start. They must be skipped without a
    // record of their own, since exactly two records are expected below: the malformed frame and
    // the handshake.
    m_host->port().write(QByteArray::fromHex("00ff") + bytes);
    m_host->sendHandshake();

    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameLineStatus));
    QCOMPARE(m_host->received(), frame);
    // Covers the row with a short CAN payload too: its length and CRC are both good, yet the frame
    // must not be passed on as a CAN message.
    QVERIFY(can.isEmpty());

    const QList<HostFrameRecord> records = m_sim->hostFrames();
    QCOMPARE(records.size(), 2);
    // A prefix check is used because a record may hold only part of the bytes written when the
    // frame is given up early.
    QVERIFY(bytes.startsWith(records.first().bytes));
    QCOMPARE(records.first().lengthOk, lengthOk);
    QCOMPARE(records.first().crcOk, crcOk);
    QVERIFY(records.last().crcOk);
}

void TestSimDataline::canFrameFromHost()
{
    openHost();
    QSignalSpy can(m_sim.get(), &EcuSimulator::canFromHost);
    const quint32 id = 0x12345678;
    const QByteArray data = QByteArray::fromHex("a1b2c3");

    m_host->sendCan(id, data);
    // The bytes reach the simulator through the event loop, so the count is polled. The checks
    // after it rely on the frame having been handled by then.
    QTRY_COMPARE(can.size(), 1);
    QCOMPARE(can.first().at(0).value<quint32>(), id);
    QCOMPARE(can.first().at(1).toByteArray(), data);
    QCOMPARE(m_sim->canFrames().size(), 1);
    QCOMPARE(m_sim->canFrames().first().id, id);
    QCOMPARE(m_sim->canFrames().first().data, data);
}

void TestSimDataline::canFrameToHost()
{
    openHost();
    const quint32 id = EcuContract::BootCrmCanId;
    const QByteArray data = QByteArray::fromHex("ff0001");

    m_sim->sendCanToHost(id, data);
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    // The 19 bytes are start, length, type, 4 identifier bytes, 2 further bytes, the DLC, 8 data
    // bytes and the CRC. The length byte counts the whole frame, itself included.
    QCOMPARE(frame.size(), 19);
    QCOMPARE(quint8(frame.at(1)), quint8(19));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameCanRx));
    // Identifier least significant byte first, then two bytes, the DLC and 8 data bytes.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(quint8(frame.at(3 + i)), quint8(id >> (8 * i)));
    QCOMPARE(int(frame.at(9)), data.size());
    // The data field is always 8 bytes wide: the 3 bytes sent here are followed by 5 zeros, and
    // only the DLC tells how many count.
    QCOMPARE(frame.mid(10, 8), data + QByteArray(8 - data.size(), '\0'));
    QVERIFY(SimHostPort::crcOk(frame));
}

void TestSimDataline::txStatusReported()
{
    openHost();
    const quint8 status = 0;
    m_sim->setTxStatusReport(true, status);

    m_host->sendCan(EcuContract::BootCroCanId, QByteArray(8, '\0'));
    QByteArray frame;
    // The status report has to be the first frame back after the CAN frame is sent, because the
    // next frame received is compared with it directly.
    QVERIFY(m_host->waitForFrame(&frame));
    QByteArray expected(1, char(FrameTxStatus));
    expected.append(char(status));
    QCOMPARE(frame.toHex(' '), SimHostPort::frameFromAdapter(expected).toHex(' '));
}

void TestSimDataline::frameFaults_data()
{
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<bool>("crcOk");
    QTest::addColumn<bool>("junkAhead");
    // Lowest number of separate reads the host must have needed. It is a lower bound because the
    // system may break up any transfer further.
    QTest::addColumn<int>("minReads");

    QTest::newRow("none") << SimFaults() << true << false << 1;
    SimFaults badCrc;
    badCrc.badCrc = FaultScope::on();
    QTest::newRow("bad CRC") << badCrc << false << false << 1;
    SimFaults junk;
    junk.junkBeforeFrames = FaultScope::on();
    QTest::newRow("junk") << junk << true << true << 1;
    SimFaults split;
    split.splitFrames = FaultScope::on();
    // The pause keeps the pieces of the frame from being merged into a single read, which is what
    // the row's minimum of 2 reads depends on.
    split.splitGapMs = 30;
    QTest::newRow("split") << split << true << false << 2;
    SimFaults flipped;
    flipped.flippedBit = FaultScope::on();
    QTest::newRow("flipped bit") << flipped << false << false << 1;
    SimFaults otherCommand;
    // Faults scoped to command 0x0F must leave the CAN frame sent by the test untouched, so this
    // row expects the same result as the one without faults.
    otherCommand.badCrc = FaultScope::on(0x0F);
    otherCommand.junkBeforeFrames = FaultScope::on(0x0F);
    QTest::newRow("limited to another command") << otherCommand << true << false << 1;
}

void TestSimDataline::frameFaults()
{
    QFETCH(SimFaults, faults);
    QFETCH(bool, crcOk);
    QFETCH(bool, junkAhead);
    QFETCH(int, minReads);
    openHost();
    m_sim->setFaults(faults);

    m_sim->sendCanToHost(EcuContract::CrmCanId, QByteArray::fromHex("0102030405060708"));
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(frame.size(), 19);
    QCOMPARE(SimHostPort::crcOk(frame), crcOk);
    // An index above 0 means that bytes came before the frame. An index of 0 means the frame
    // started the stream, as expected in the rows without junk.
    QCOMPARE(m_host->received().indexOf(frame) > 0, junkAhead);
    QVERIFY2(m_host->readCount() >= minReads, qPrintable(QString::number(m_host->readCount())));
}

// Every second frame is struck at byte 3 of its type and data (an identifier byte); the
// rest, its CRC included, is as sent.
void TestSimDataline::flippedBitBehindItsCrc()
{
    openHost();
    // The arguments ask for every second frame and for byte 3, counted from the type byte as 0.
    // With start and length in front, that is index 5 of the whole frame, hence the 2 + 3 below.
    m_sim->setFlippedBits(true, FaultScope::AnyCommand, 2, 3);
    const QByteArray data = QByteArray::fromHex("0102030405060708");
    const QByteArray intact
        = SimHostPort::frameFromAdapter(char(FrameCanRx) + DatalineAdapterSim::canRxData(EcuContract::CrmCanId, data));
    for (int i = 0; i < 4; ++i) {
        m_sim->sendCanToHost(EcuContract::CrmCanId, data);
        QByteArray frame;
        QVERIFY(m_host->waitForFrame(&frame));
        QByteArray expected = intact;
        if (i % 2 == 1)
            expected[2 + 3] = char(expected.at(2 + 3) ^ 0x01);
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
        // The CRC is computed before the bit is flipped, so the struck frames, i = 1 and i = 3,
        // must fail the check while 0 and 2 pass.
        QCOMPARE(SimHostPort::crcOk(frame), i % 2 == 0);
    }
}

void TestSimDataline::throttledToWireSpeed()
{
    openHost();
    m_sim->setThrottled(true);
    const QByteArray bytes(4000, char(0x5A));
    // Each byte costs 10 bits on the wire, so 4000 bytes at 923076 baud take about 43.3 ms. The
    // 64-bit arithmetic is needed because the product reaches 4e13 before the division.
    const qint64 wireNs = qint64(bytes.size()) * 10 * 1000000000LL / 923076;

    QElapsedTimer clock;
    clock.start();
    m_sim->sendRawToHost(bytes);
    QTRY_COMPARE(m_host->received().size(), bytes.size());
    // Only the lower bound is checked: a busy machine may deliver later, but throttled bytes must
    // never arrive sooner than the wire allows.
    QVERIFY2(clock.nsecsElapsed() >= wireNs, qPrintable(QString::number(clock.nsecsElapsed())));
    QCOMPARE(m_host->received(), bytes);
}

void TestSimDataline::lineSettingsReadBack_data()
{
    QTest::addColumn<qint32>("baud");
    QTest::addColumn<QSerialPort::DataBits>("dataBits");
    QTest::addColumn<QSerialPort::Parity>("parity");
    QTest::addColumn<QSerialPort::StopBits>("stopBits");
    QTest::addColumn<QSerialPort::FlowControl>("flow");

    QTest::newRow("data line") << 923076 << QSerialPort::Data8 << QSerialPort::NoParity << QSerialPort::OneStop
                               << QSerialPort::NoFlowControl;
    // A pty keeps 8 data bits and no parity whatever the host asks for, so only the
    // other settings can vary here.
    QTest::newRow("115200 two stop bits hardware") << 115200 << QSerialPort::Data8 << QSerialPort::NoParity
                                                   << QSerialPort::TwoStop << QSerialPort::HardwareControl;
    QTest::newRow("9600 software") << 9600 << QSerialPort::Data8 << QSerialPort::NoParity << QSerialPort::OneStop
                                   << QSerialPort::SoftwareControl;
}

void TestSimDataline::lineSettingsReadBack()
{
    QFETCH(qint32, baud);
    QFETCH(QSerialPort::DataBits, dataBits);
    QFETCH(QSerialPort::Parity, parity);
    QFETCH(QSerialPort::StopBits, stopBits);
    QFETCH(QSerialPort::FlowControl, flow);

    QSerialPort &port = m_host->port();
    // The port is set up and opened directly, bypassing openHost(), so that the row's settings are
    // the ones in force when it opens.
    port.setPortName(m_sim->portName());
    port.setBaudRate(baud);
    port.setDataBits(dataBits);
    port.setParity(parity);
    port.setStopBits(stopBits);
    port.setFlowControl(flow);
    QVERIFY(port.open(QIODevice::ReadWrite));

    const HostLineSettings line = m_sim->hostLineSettings();
    QVERIFY(line.valid);
    QCOMPARE(line.inputBaud, quint32(baud));
    QCOMPARE(line.outputBaud, quint32(baud));
    QCOMPARE(line.dataBits, dataBits);
    QCOMPARE(line.parity, parity);
    QCOMPARE(line.stopBits, stopBits);
    QCOMPARE(line.rtsCts, flow == QSerialPort::HardwareControl);
    // Software flow control is expected in both directions, so ixon and ixoff go together, while
    // hardware control shows up as rtsCts alone.
    QCOMPARE(line.ixon, flow == QSerialPort::SoftwareControl);
    QCOMPARE(line.ixoff, flow == QSerialPort::SoftwareControl);
    QVERIFY(!line.localEcho);
    QVERIFY(!line.canonical);
}

void TestSimDataline::openStateFollowsHost()
{
    QSignalSpy opened(m_sim.get(), &EcuSimulator::hostPortOpened);
    QSignalSpy closed(m_sim.get(), &EcuSimulator::hostPortClosed);
    QVERIFY(!m_sim->isHostPortOpen());

    // The second round shows that the state can be entered again, and that each open and each
    // close adds exactly one signal to the running totals.
    for (int round = 1; round <= 2; ++round) {
        openHost();
        // The state is readable right after the open, without the event loop running, whereas the
        // signals are waited for.
        QVERIFY(m_sim->isHostPortOpen());
        QTRY_COMPARE(opened.size(), round);
        m_host->close();
        QVERIFY(!m_sim->isHostPortOpen());
        QTRY_COMPARE(closed.size(), round);
    }
}

void TestSimDataline::nothingWrittenWhileClosed()
{
    openHost();
    m_host->close();

    const QByteArray canData = QByteArray::fromHex("ff00010203040506");
    const QByteArray canFrame = SimHostPort::frameFromAdapter(
        QByteArray::fromHex("2108000000000008") + canData);
    const quint64 droppedBefore = m_sim->bytesDroppedWhileClosed();
    m_sim->sendCanToHost(EcuContract::CrmCanId, canData);
    m_sim->sendLineStatus(1);
    m_sim->sendRawToHost(QByteArray("raw"));
    // The counter must rise by complete frames, not payloads: 19 bytes for the CAN frame, 5 for
    // the status frame and 3 for the raw text, 27 in total. canFrame is needed only for its size.
    QCOMPARE(m_sim->bytesDroppedWhileClosed() - droppedBefore, quint64(canFrame.size() + 5 + 3));

    // The next open gets nothing of that: only the answer to its own handshake.
    openHost();
    m_host->sendHandshake();
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(m_host->received().toHex(' '), frame.toHex(' '));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameLineStatus));
    QCOMPARE(m_sim->hostFrames().size(), 1);
}

void TestSimDataline::portLinkRemovedAndRestored()
{
    QCOMPARE(m_sim->portName(), m_link);
    QCOMPARE(QFileInfo(m_link).symLinkTarget(), m_sim->slavePath());

    QVERIFY(m_sim->removePortLink());
    // Only the link disappears. Opening by its name must then fail, and restoring it makes the
    // same name work again without restarting the simulator.
    QVERIFY(!QFileInfo(m_link).isSymLink());
    QVERIFY(!m_host->open(m_link));

    QVERIFY(m_sim->restorePortLink());
    openHost();
    m_host->sendHandshake();
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameLineStatus));
}

void TestSimDataline::unplugAndReplug()
{
    QSignalSpy opened(m_sim.get(), &EcuSimulator::hostPortOpened);
    QSignalSpy closed(m_sim.get(), &EcuSimulator::hostPortClosed);
    openHost();
    QTRY_COMPARE(opened.size(), 1);
    // Created after the open so that only errors from the unplugging onward are counted.
    QSignalSpy errors(&m_host->port(), &QSerialPort::errorOccurred);

    m_sim->unplug();
    // Checked without waiting, so the closed signal has to be emitted within unplug() itself. The
    // host's own error below arrives through the event loop and is polled for.
    QCOMPARE(closed.size(), 1);
    QVERIFY(!QFileInfo(m_link).isSymLink());
    QVERIFY(m_sim->slavePath().isEmpty());
    QTRY_VERIFY(!errors.isEmpty());
    // The host has to drop its handle to the vanished terminal before it can open the replugged
    // one.
    m_host->close();

    QVERIFY(m_sim->replug());
    QCOMPARE(QFileInfo(m_link).symLinkTarget(), m_sim->slavePath());
    openHost();
    m_host->sendHandshake();
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameLineStatus));
}

// Started without a path, a simulator still hands out a link, never the pseudo-terminal's
// own name, which the next pseudo-terminal on the machine would get once this one closes.
void TestSimDataline::linkOfItsOwnWithoutPath()
{
    // Held by pointer so that it can be destroyed in mid-test, while the second simulator lives on
    // to the end for comparison.
    auto sim = std::make_unique<EcuSimulator>();
    EcuSimulator other;
    QVERIFY(sim->start());
    QVERIFY(other.start());
    const QString port = sim->portName();
    QVERIFY2(!port.startsWith(QStringLiteral("/dev/")), qPrintable(port));
    QCOMPARE(QFileInfo(port).symLinkTarget(), sim->slavePath());
    QVERIFY(other.portName() != port);
    // The folders must differ as well as the names, so that removing one simulator's folder cannot
    // take the other's link with it.
    QVERIFY(QFileInfo(other.portName()).path() != QFileInfo(port).path());

    QVERIFY2(m_host->open(port), qPrintable(m_host->port().errorString()));
    m_host->sendHandshake();
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameLineStatus));
    m_host->close();

    sim->unplug();
    QVERIFY(!QFileInfo(port).isSymLink());
    QVERIFY(!m_host->open(port));
    QVERIFY(sim->replug());
    // The name handed out survives the replug, so a host that remembered it can reconnect; the
    // link simply points to the current terminal.
    QCOMPARE(sim->portName(), port);
    QCOMPARE(QFileInfo(port).symLinkTarget(), sim->slavePath());

    // The folder goes with the simulator.
    sim.reset();
    QVERIFY(!QFileInfo::exists(QFileInfo(port).path()));
}

QTEST_GUILESS_MAIN(TestSimDataline)
#include "tst_simdataline.moc"
