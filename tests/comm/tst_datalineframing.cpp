/*
 * Exercises DataProcess in both directions: frames it sends are compared with what the simulator
 * logged, and chunks sent to it are compared with the revCanData signals it emits. The receive
 * table covers splits, junk, bad lengths and bad checksums, and deliver() keeps the chunk borders
 * by waiting for each read. The last tests follow the handshake flag through line status changes
 * and an unplugged port. The debug log serves as a second witness, so its message texts are part
 * of what these tests depend on.
 */
#include "datalineadaptersim.h"
#include "dataprocess.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "testports.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using ByteList = QList<QByteArray>;
Q_DECLARE_METATYPE(ByteList)

// Framing and frame evaluation of the data link, over a real serial port on a
// pseudo-terminal with the simulated adapter on the other side.
class TestDatalineFraming : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void canFrameOnWire();
    void nothingWrittenWhileClosed();
    void receive_data();
    void receive();
    void lineStatusZeroRepeatsHandshake();
    void unplugClosesPortWithoutStorm();

private:
    void openLink();
    // Sends one chunk and waits until the link has read it.
    void deliver(const QByteArray &chunk);
    QByteArray bytesReadSoFar() const;

    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DataProcess> m_link;
    std::unique_ptr<DebugLog> m_log;
    QByteArray m_sent;
};

// The log is created before the link and outlives it in cleanup(), so it is there for everything
// the link reports.
void TestDatalineFraming::init()
{
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    const QString port = m_sim->portName();
    TestPorts::listOnly(port);
    m_log = std::make_unique<DebugLog>();
    m_link = std::make_unique<DataProcess>();
    m_sent.clear();
}

void TestDatalineFraming::cleanup()
{
    m_link.reset();
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

// Opening the port sends a frame of its own. Waiting for it before clearing the simulator's logs
// keeps it out of the frame counts in the tests.
void TestDatalineFraming::openLink()
{
    QVERIFY(m_link->openPort(m_sim->portName()));
    QTRY_VERIFY(!m_sim->hostFrames().isEmpty());
    m_sim->clearLogs();
}

// Rebuilds the received byte stream from the log: each line starting with readAll holds one read
// as hex between its first and last quote, and the pieces are joined in order.
QByteArray TestDatalineFraming::bytesReadSoFar() const
{
    QByteArray all;
    const QStringList lines = m_log->lines();
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("readAll")))
            continue;
        const int from = line.indexOf(QLatin1Char('"')) + 1;
        const int to = line.lastIndexOf(QLatin1Char('"'));
        all.append(QByteArray::fromHex(line.mid(from, to - from).toLatin1()));
    }
    return all;
}

// Without the wait, two chunks could be read together and a split would go untested. The log keeps
// growing, so the comparison is with everything sent so far; the simulator must send nothing else
// meanwhile.
void TestDatalineFraming::deliver(const QByteArray &chunk)
{
    m_sent.append(chunk);
    m_sim->sendRawToHost(chunk);
    QTRY_COMPARE(bytesReadSoFar(), m_sent);
}

void TestDatalineFraming::canFrameOnWire()
{
    openLink();
    const QByteArray cro = QByteArray::fromHex("0200000040009582");
    m_link->sendCanFrame(cro);

    QTRY_COMPARE(m_sim->hostFrames().size(), 1);
    const QByteArray frame = m_sim->hostFrames().first().bytes;
    QCOMPARE(frame.size(), 19);
    // Byte 1 is the length of the whole frame, here 0x13 = 19: ten header bytes, eight data bytes
    // and the checksum, which covers the 18 bytes before it.
    QCOMPARE(uchar(frame.at(1)), uchar(0x13));
    QCOMPARE(frame.left(10), QByteArray::fromHex("a11313000000090000" "08"));
    QCOMPARE(frame.mid(10, 8), cro);
    QCOMPARE(uchar(frame.at(18)), DataProcess::calcCrc7(0, frame.constData(), 18));
    QVERIFY(m_sim->hostFrames().first().crcOk);
    QCOMPARE(m_sim->canFrames().size(), 1);
    QCOMPARE(m_sim->canFrames().first().data, cro);
}

void TestDatalineFraming::nothingWrittenWhileClosed()
{
    m_link->sendHandshake();
    m_link->sendCmd15(1);
    m_link->sendCanFrame(QByteArray::fromHex("0100010055555555"));
    m_link->writeRaw(QByteArray::fromHex("a1051201" "44"));
    QVERIFY(!m_log->contains("HMsendData"));

    // The first bytes the adapter ever sees are those of the open itself.
    QVERIFY(m_link->openPort(m_sim->portName()));
    // Exactly one frame shows that the four earlier sends were dropped, not kept until the port
    // opened.
    QTRY_COMPARE(m_sim->hostFrames().size(), 1);
    QCOMPARE(m_sim->hostFrames().first().bytes, QByteArray::fromHex("a105150175"));
}

void TestDatalineFraming::receive_data()
{
    QTest::addColumn<ByteList>("chunks");
    QTest::addColumn<ByteList>("emitted");
    QTest::addColumn<int>("crcErrors");
    QTest::addColumn<int>("handshake");

    const QByteArray e1 = DatalineAdapterSim::canRxData(0x008, QByteArray::fromHex("ff0000112233aabb"));
    const QByteArray e2 = DatalineAdapterSim::canRxData(0x108, QByteArray::fromHex("0201020304050607"));
    const QByteArray f1 = DatalineAdapterSim::frameToHost(FrameCanRx, e1);
    const QByteArray f2 = DatalineAdapterSim::frameToHost(FrameCanRx, e2);
    QByteArray badCrc = f1;
    // Only the checksum, the last of the 19 bytes, is altered, so length and content stay valid
    // and the checksum alone must cause the rejection.
    badCrc[18] = char(badCrc.at(18) ^ 0x01);
    const QByteArray status1 = DatalineAdapterSim::frameToHost(FrameLineStatus, QByteArray::fromHex("01"));
    const QByteArray longStatus = DatalineAdapterSim::frameToHost(FrameLineStatus, QByteArray(15, '\x01'));
    const QByteArray shortCan = DatalineAdapterSim::frameToHost(FrameCanRx, QByteArray::fromHex("00"));

    QTest::newRow("one frame") << ByteList{f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("split inside body") << ByteList{f1.left(7), f1.mid(7)} << ByteList{e1} << 0 << 0;
    QTest::newRow("split after start byte")
        << ByteList{f1.left(1), f1.mid(1, 1), f1.mid(2)} << ByteList{e1} << 0 << 0;
    QTest::newRow("two frames in one read") << ByteList{f1 + f2} << ByteList{e1, e2} << 0 << 0;
    QTest::newRow("second frame split")
        << ByteList{f1 + f2.left(4), f2.mid(4)} << ByteList{e1, e2} << 0 << 0;
    // The junk ends in 0xa1, the start byte of the sending direction, which must not be taken for
    // the 0xb1 that starts a received frame.
    QTest::newRow("junk before start byte") << ByteList{QByteArray::fromHex("001355a1") + f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("junk alone, frame later")
        << ByteList{QByteArray::fromHex("00112233"), f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("bad crc dropped") << ByteList{badCrc} << ByteList{} << 1 << 0;
    QTest::newRow("bad crc dropped, next frame used") << ByteList{badCrc + f2} << ByteList{e2} << 1 << 0;
    // In this row and the next two, a start byte with an impossible length must not swallow the
    // good frame behind it.
    QTest::newRow("length below minimum") << ByteList{QByteArray::fromHex("b102") + f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("length zero") << ByteList{QByteArray::fromHex("b100") + f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("length above maximum") << ByteList{QByteArray::fromHex("b1ff") + f1} << ByteList{e1} << 0 << 0;
    // The stray 0xb1 is followed by the real start byte, which reads as a length of 177. Only the
    // stray byte may be discarded; dropping both would lose the frame.
    QTest::newRow("start byte as length") << ByteList{QByteArray::fromHex("b1") + f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("handshake status 1") << ByteList{status1} << ByteList{} << 0 << 1;
    // Every payload byte is 1, yet the flag must stay 0: a status counts only in a frame of the
    // proper length.
    QTest::newRow("status in a long frame ignored") << ByteList{longStatus, f1} << ByteList{e1} << 0 << 0;
    QTest::newRow("short CAN frame ignored") << ByteList{shortCan, f2} << ByteList{e2} << 0 << 0;
}

void TestDatalineFraming::receive()
{
    QFETCH(ByteList, chunks);
    QFETCH(ByteList, emitted);
    QFETCH(int, crcErrors);
    QFETCH(int, handshake);

    openLink();
    QSignalSpy received(m_link.get(), &DataProcess::revCanData);
    for (const QByteArray &chunk : qAsConst(chunks))
        deliver(chunk);

    QCOMPARE(received.size(), emitted.size());
    for (int i = 0; i < emitted.size(); ++i)
        QCOMPARE(received.at(i).at(0).toByteArray(), emitted.at(i));
    QCOMPARE(m_log->count("crc error!"), crcErrors);
    QCOMPARE(int(m_link->isHandshaked()), handshake);
    // Each complete frame is logged once, whatever becomes of it. A bad frame followed by a good
    // one gives 1 emitted + 1 checksum error = 2, while junk adds nothing.
    QCOMPARE(m_log->count("HMRecData"),
             emitted.size() + (handshake ? 1 : 0) + m_log->count("frame ignored") + crcErrors);
}

void TestDatalineFraming::lineStatusZeroRepeatsHandshake()
{
    openLink();
    m_sim->sendLineStatus(1);
    QTRY_COMPARE(int(m_link->isHandshaked()), 1);

    m_sim->sendLineStatus(0);
    // Both frames were sent after openLink() cleared the log: command 0x15 first, then the
    // handshake, 0x12.
    QTRY_COMPARE(m_sim->hostFrames().size(), 2);
    QCOMPARE(m_sim->hostFrames().at(0).bytes, QByteArray::fromHex("a105150175"));
    QCOMPARE(m_sim->hostFrames().at(1).bytes, QByteArray::fromHex("a105120144"));
    // The adapter's status 1 answer to that handshake is what raises the flag again.
    QTRY_COMPARE(int(m_link->isHandshaked()), 1);
}

void TestDatalineFraming::unplugClosesPortWithoutStorm()
{
    openLink();
    m_sim->sendLineStatus(1);
    QTRY_COMPARE(int(m_link->isHandshaked()), 1);

    m_sim->unplug();
    QTRY_VERIFY(!m_link->isPortOpen());
    QCOMPARE(int(m_link->isHandshaked()), 0);

    // A hung-up port keeps reporting errors while it stays open; closing on the first one stops that.
    const int errors = m_log->count("serial port error");
    // At least one error must be logged, and the upper bound leaves room for a few that arrive
    // around the close.
    QVERIFY(errors >= 1);
    QVERIFY2(errors <= 3, qPrintable(QString::number(errors)));
}

QTEST_GUILESS_MAIN(TestDatalineFraming)
#include "tst_datalineframing.moc"
