/*
 * Drives DataProcess against simulated adapters to check how it picks a serial port, sets up the
 * line and greets the data line. The port list is replaced for each test, so the search sees just
 * the entries the test names. The simulator records the frames and line settings that arrive, and
 * the debug log shows steps that leave no trace on the wire. A port found by the search gets the
 * handshake frame, while one opened by name gets the 15 01 frame.
 */
#include "dataprocess.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "testports.h"

#include <QSerialPort>
#include <QtTest>

#include <memory>

namespace {
// The baud rate hangs on this text: a port listed with it is opened at 923076, others at 115200.
const char *const Cp210Description = "CP210x USB to UART Bridge Controller";
const QByteArray Handshake = QByteArray::fromHex("a105120144");
const QByteArray Cmd15 = QByteArray::fromHex("a105150175");

// The whole frame must match, byte for byte; frames before or after it do not matter.
bool receivedFrame(const EcuSimulator &sim, const QByteArray &frame)
{
    const auto frames = sim.hostFrames();
    for (const auto &f : frames) {
        if (f.bytes == frame)
            return true;
    }
    return false;
}
} // namespace

// Finding, opening and handshaking the data line among the serial ports.
class TestPortSearch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void searchSkipsForeignPortsAndHandshakes();
    void busyPortKeepsSearchOnIt();
    void searchReachesEntriesPastByteRange();
    void openPortBaudRule_data();
    void openPortBaudRule();
    void openPortReopensUnderSameName();

private:
    void useLister(const QList<SerialPortEntry> &ports);
    std::unique_ptr<DebugLog> m_log;
};

void TestPortSearch::init()
{
    m_log = std::make_unique<DebugLog>();
}

// Qt Test calls this after a failed test as well, so the replaced port list does not carry over
// into the next one.
void TestPortSearch::cleanup()
{
    TestPorts::restore();
    m_log.reset();
}

void TestPortSearch::useLister(const QList<SerialPortEntry> &ports)
{
    // The list is captured by value because the source is called long after the argument is gone.
    PortLister::setSource([ports] { return ports; });
}

void TestPortSearch::searchSkipsForeignPortsAndHandshakes()
{
    EcuSimulator sim;
    QVERIFY(sim.start());
    useLister({{"ttyFAKE0", "Standard modem"}, {sim.portName(), Cp210Description}});

    DataProcess link;
    link.rescanPorts();
    QTRY_VERIFY(receivedFrame(sim, Handshake));
    QVERIFY(m_log->contains("Standard modem"));

    const HostLineSettings settings = sim.hostLineSettings();
    QVERIFY(settings.valid);
    QCOMPARE(settings.inputBaud, quint32(923076));
    QCOMPARE(settings.outputBaud, quint32(923076));
    QCOMPARE(settings.dataBits, QSerialPort::Data8);
    QCOMPARE(settings.parity, QSerialPort::NoParity);
    QCOMPARE(settings.stopBits, QSerialPort::OneStop);
    QVERIFY(!settings.rtsCts);
    QVERIFY(!settings.ixon && !settings.ixoff);

    // The adapter answers status 1; the next search tick sees the flag and stops.
    QTRY_COMPARE(int(link.isHandshaked()), 1);
    QTRY_VERIFY(m_log->contains("已经与数据线握手!"));
    QVERIFY(link.isPortOpen());
    // The search path must not send 15 01, which belongs to opening a port by name.
    QVERIFY(!receivedFrame(sim, Cmd15));
}

void TestPortSearch::busyPortKeepsSearchOnIt()
{
    EcuSimulator busy;
    EcuSimulator free;
    QVERIFY(busy.start());
    QVERIFY(free.start());
    useLister({{busy.portName(), Cp210Description}, {free.portName(), Cp210Description}});

    // QSerialPort opens a port exclusively, so while this one is open the link's own attempts on
    // it fail.
    QSerialPort otherProgram(busy.portName());
    QVERIFY(otherProgram.open(QIODevice::ReadWrite));

    DataProcess link;
    link.rescanPorts();
    const QString failLine = QStringLiteral("is fail.");
    // Three failures show that the search tries the busy entry again; had it moved on, the free
    // adapter would have received frames.
    QTRY_VERIFY(m_log->count(failLine) >= 3);
    QVERIFY(m_log->lines().filter(failLine).first().contains(busy.portName()));
    QVERIFY(free.hostFrames().isEmpty());
    QVERIFY(!free.isHostPortOpen());

    // No new rescan is needed: once the port is released, the running search opens that same
    // entry.
    otherProgram.close();
    QTRY_COMPARE(int(link.isHandshaked()), 1);
    QVERIFY(receivedFrame(busy, Handshake));
    QVERIFY(free.hostFrames().isEmpty());
}

void TestPortSearch::searchReachesEntriesPastByteRange()
{
    EcuSimulator sim;
    QVERIFY(sim.start());
    QList<SerialPortEntry> ports;
    // These take indexes 0 to 199 and put the adapter at 200, beyond the 127 that a signed byte
    // can hold.
    for (int i = 0; i < 200; ++i)
        ports.append({QStringLiteral("ttyFAKE%1").arg(i), QStringLiteral("Modem %1").arg(i)});
    ports.append({sim.portName(), Cp210Description});
    useLister(ports);

    DataProcess link;
    // Each call deals with one entry, so 201 calls are needed to get to index 200.
    for (int i = 0; i <= 200; ++i)
        link.devSearch();
    QVERIFY(link.isPortOpen());
    QTRY_VERIFY(receivedFrame(sim, Handshake));

    // A list that shrank under the search index ends the pass instead of reading past it.
    useLister({{"ttyFAKE0", "Modem"}});
    link.closePort();
    link.devSearch();
    QVERIFY(!link.isPortOpen());
}

void TestPortSearch::openPortBaudRule_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("baud");
    QTest::newRow("CP210 bridge") << QString(Cp210Description) << 923076;
    QTest::newRow("other bridge") << QStringLiteral("USB Serial") << 115200;
    // An empty description stands for a port that is not in the list at all; it must still open,
    // at the ordinary rate.
    QTest::newRow("unlisted port") << QString() << 115200;
}

void TestPortSearch::openPortBaudRule()
{
    QFETCH(QString, description);
    QFETCH(int, baud);

    EcuSimulator sim;
    QVERIFY(sim.start());
    if (!description.isEmpty())
        useLister({{sim.portName(), description}});
    else
        useLister({});

    DataProcess link;
    QVERIFY(link.openPort(sim.portName()));
    QTRY_VERIFY(!sim.hostFrames().isEmpty());
    QCOMPARE(sim.hostFrames().first().bytes, Cmd15);
    QCOMPARE(sim.hostLineSettings().outputBaud, quint32(baud));
    QCOMPARE(sim.hostLineSettings().dataBits, QSerialPort::Data8);
}

void TestPortSearch::openPortReopensUnderSameName()
{
    EcuSimulator sim;
    QVERIFY(sim.start());
    useLister({{sim.portName(), Cp210Description}});

    DataProcess link;
    // No port has been opened yet, so there is no earlier name to fall back on and the call must
    // fail.
    QVERIFY(!link.openPort(QString()));
    QVERIFY(link.openPort(sim.portName()));
    // Waiting for the first frame here ensures that the second one counted below comes from the
    // reopening.
    QTRY_COMPARE(sim.hostFrames().size(), 1);
    // The link check reopens with an empty name: same port, 15 01 again.
    QVERIFY(link.openPort(QString()));
    QTRY_COMPARE(sim.hostFrames().size(), 2);
    QCOMPARE(sim.hostFrames().at(1).bytes, Cmd15);
    // The rate is that of the remembered port, so the empty name must not lead to the 115200 of an
    // unlisted one.
    QCOMPARE(sim.hostLineSettings().outputBaud, quint32(923076));
}

QTEST_GUILESS_MAIN(TestPortSearch)
#include "tst_portsearch.moc"
