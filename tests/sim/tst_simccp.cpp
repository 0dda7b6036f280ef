// The simulated ECU application as a CCP slave, driven through the adapter and a real QSerialPort.

#include "bigendian.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "simhostport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using SimFault = std::function<void(EcuSimulator &)>;
// QFETCH and addColumn carry a column as a QVariant, so a std::function needs this declaration
// before commandFaultsFollowTheirCadence_data() can hand a fault over as a row value.
Q_DECLARE_METATYPE(SimFault)

namespace {
using App = EcuApplicationSim;

// The station goes low byte first, unlike the addresses in the other builders: station 0x1234
// would be sent as 34 12. The default addresses the simulated ECU; a test passes another station
// to be ignored.
QByteArray connectCro(quint8 ctr, quint16 station = EcuContract::StationAddress)
{
    return SimHostPort::cro(CcpCommand::Connect, ctr, SimHostPort::bytes({station & 0xFF, station >> 8}));
}

QByteArray disconnectCro(quint8 ctr)
{
    return SimHostPort::cro(CcpCommand::Disconnect, ctr, QByteArray::fromHex("01550100"));
}

QByteArray setMtaCro(quint8 ctr, quint32 address)
{
    // The two zero bytes ahead of the address are the MTA number and the address extension. The
    // address itself follows high byte first.
    return SimHostPort::cro(CcpCommand::SetMta, ctr, QByteArray(2, '\0') + SimHostPort::bigEndian32(address));
}

// The byte count is taken from the data, so the two cannot disagree. A string literal passed as
// data is converted up to its first NUL, so bytes that may be zero need a sized QByteArray.
QByteArray dnloadCro(quint8 ctr, const QByteArray &bytes)
{
    return SimHostPort::cro(CcpCommand::Dnload, ctr, char(bytes.size()) + bytes);
}

// No count is sent because the command itself stands for six bytes. The caller must therefore pass
// exactly six.
QByteArray dnload6Cro(quint8 ctr, const QByteArray &bytes)
{
    return SimHostPort::cro(CcpCommand::Dnload6, ctr, bytes);
}

// The request carries its own address, so a read needs no SET_MTA before it. The tests use that to
// probe the slave between DNLOADs.
QByteArray shortUpCro(quint8 ctr, int count, quint32 address)
{
    return SimHostPort::cro(CcpCommand::ShortUp, ctr, SimHostPort::bytes({count, 0}) + SimHostPort::bigEndian32(address));
}

QByteArray setDaqPtrCro(quint8 ctr, int list, int odt, int element)
{
    return SimHostPort::cro(CcpCommand::SetDaqPtr, ctr, SimHostPort::bytes({list, odt, element}));
}

// The element that receives the address is not named here: it is the one the last SET_DAQ_PTR
// selected, so setDaqPtrCro() has to go first.
QByteArray writeDaqCro(quint8 ctr, int size, quint32 address)
{
    return SimHostPort::cro(CcpCommand::WriteDaq, ctr, SimHostPort::bytes({size, 0}) + SimHostPort::bigEndian32(address));
}

// Mode 1 starts the list, which then sends ODT 0 up to and including lastOdt. The last three
// parameters are the same for every start in these tests.
QByteArray startStopCro(quint8 ctr, int mode, int list, int lastOdt)
{
    return SimHostPort::cro(CcpCommand::StartStop, ctr, SimHostPort::bytes({mode, list, lastOdt, 0x55, 0, 1}));
}

// Flag 0 stops the transmission; the DAQ test sends it both before configuring and at the end.
QByteArray startStopAllCro(quint8 ctr, int flag)
{
    return SimHostPort::cro(CcpCommand::StartStopAll, ctr, QByteArray(1, char(flag)));
}

// Byte 0 of a CRM is the packet identifier, byte 1 the return code, byte 2 the counter, and data
// starts at byte 3. The cast keeps codes of 0x80 and above from turning negative where char is
// signed.
quint8 err(const QByteArray &crm)
{
    return quint8(crm.at(1));
}

quint8 ctrOf(const QByteArray &crm)
{
    return quint8(crm.at(2));
}
} // namespace

// Runs each test row against a fresh simulator and a fresh host port. Tests prepare the ECU
// directly through m_sim, send CROs through m_host, and check both the CRMs that come back and the
// simulator's own state. Most begin with connectEcu(), since the slave refuses memory commands
// outside a session.
class TestSimCcp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // with init() and cleanup() around every row.
    void connectReply_data();
    void connectReply();
    void connectForOtherStationIgnored();
    void identityAtEditionAddress_data();
    void identityAtEditionAddress();
    void variablesByName_data();
    void variablesByName();
    void variableByNameRefusals();
    void memoryRoundTrip();
    void disconnectEndsSession();
    void refusals_data();
    void refusals();
    void daqSendsConfiguredBytes();
    void replyFaults_data();
    void replyFaults();
    void commandFaultsFollowTheirCadence_data();
    void commandFaultsFollowTheirCadence();

private:
    void connectEcu();
    // Successive commands get different counters, so a reply can be matched to its command. After
    // 0xFF the value wraps to 0.
    quint8 nextCtr() { return m_ctr++; }

    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<SimHostPort> m_host;
    // Not reset by init(), so the numbering runs on from one test to the next. A test must take
    // its counters from nextCtr() or compare with what it sent, not expect 0x40.
    quint8 m_ctr = 0x40;
};

void TestSimCcp::init()
{
    m_sim.reset(new EcuSimulator);
    // The tests compare memory byte for byte, one of them the whole window, so values that change
    // by themselves would upset them.
    m_sim->setLiveValuesRunning(false);
    // The simulator is started before its port name is asked for and opened. If this check fails,
    // Qt Test skips the test function, which would otherwise use a null m_host.
    QVERIFY(m_sim->start());
    m_host.reset(new SimHostPort);
    QVERIFY2(m_host->open(m_sim->portName()), qPrintable(m_host->port().errorString()));
}

void TestSimCcp::cleanup()
{
    // The host goes first, so its serial port is closed while the simulator at the other end still
    // exists.
    m_host.reset();
    m_sim.reset();
}

// Opens the session that memory and DAQ commands depend on. Settings that affect the CONNECT's
// answer, such as the table edition, must be made before this call.
void TestSimCcp::connectEcu()
{
    QByteArray crm;
    QVERIFY(m_host->request(connectCro(nextCtr()), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QVERIFY(m_sim->ccpConnected());
}

void TestSimCcp::connectReply_data()
{
    QTest::addColumn<bool>("newEdition");
    // The CTR every CONNECT is answered with; -1: the CONNECT's own.
    QTest::addColumn<int>("connectCtr");
    QTest::newRow("older table") << false << -1;
    QTest::newRow("newer table") << true << -1;
    QTest::newRow("fixed counter 00") << false << 0x00;
    QTest::newRow("fixed counter 5a, newer table") << true << 0x5a;
}

void TestSimCcp::connectReply()
{
    QFETCH(bool, newEdition);
    QFETCH(int, connectCtr);
    m_sim->setNewTableEdition(newEdition);
    m_sim->setConnectCtr(connectCtr);
    QVERIFY(!m_sim->ccpConnected());

    const quint8 ctr = nextCtr();
    // Sent and received in two steps rather than through request(), because the raw frame is
    // needed here for its CAN identifier.
    m_host->sendCro(connectCro(ctr));
    SimHostPort::CanFrame can;
    QVERIFY(m_host->waitForCan(&can));
    QCOMPARE(can.id, EcuContract::CrmCanId);
    const QByteArray crm = can.data;
    QCOMPARE(quint8(crm.at(0)), CcpProtocol::CrmPid);
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    // Zero is a valid fixed counter, hence the test for >= 0. With connectCtr 0x5a the answer must
    // carry 5a whatever was sent; with -1 it must carry ctr.
    QCOMPARE(ctrOf(crm), connectCtr >= 0 ? quint8(connectCtr) : ctr);
    // Byte 4 of the answer tells the tool which variable table applies: the mark for the newer
    // edition, 0 for the older.
    QCOMPARE(quint8(crm.at(4)), newEdition ? EcuContract::NewTableEditionMark : quint8(0));
    QVERIFY(m_sim->ccpConnected());

    // Only a CONNECT's answer carries the fixed counter: a read's carries its own.
    QByteArray read;
    QVERIFY(m_host->request(shortUpCro(nextCtr(), 1, EcuContract::MemoryStart), &read));
    QCOMPARE(err(read), quint8(App::Acknowledge));
}

void TestSimCcp::connectForOtherStationIgnored()
{
    // Goes out first and takes a counter of its own. Had the slave answered it, that reply would
    // come ahead of the second one and show up by its counter or in the totals below.
    m_host->sendCro(connectCro(nextCtr(), EcuContract::StationAddress + 1));
    const quint8 ctr = nextCtr();
    QByteArray crm;
    QVERIFY(m_host->request(connectCro(ctr), &crm));
    QCOMPARE(ctrOf(crm), ctr);
    // Only the second CONNECT was answered.
    QCOMPARE(m_host->received().size(), 19);
    QCOMPARE(m_sim->canFrames().size(), 2);
}

void TestSimCcp::identityAtEditionAddress_data()
{
    QTest::addColumn<bool>("newEdition");
    QTest::addColumn<quint32>("address");
    QTest::newRow("older table") << false << EcuContract::SecretKeyAddress;
    QTest::newRow("newer table") << true << EcuContract::SecretKeyAddressNew;
}

void TestSimCcp::identityAtEditionAddress()
{
    QFETCH(bool, newEdition);
    QFETCH(quint32, address);
    m_sim->setNewTableEdition(newEdition);
    connectEcu();

    QByteArray crm;
    // Four bytes fit in one SHORT_UP. The edition moves the identity to another address but leaves
    // its value alone, so both rows expect the same bytes.
    QVERIFY(m_host->request(shortUpCro(nextCtr(), 4, address), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    // The simulator is expected to hold the first accepted identity without being told to, stored
    // high byte first.
    QCOMPARE(crm.mid(3, 4), SimHostPort::bigEndian32(EcuContract::AcceptedIdentities.front()));
}

void TestSimCcp::variablesByName_data()
{
    QTest::addColumn<bool>("newEdition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("offset");
    QTest::addColumn<int>("byteCount");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");
    // Addresses as var.ini and var_new.ini give them.
    QTest::newRow("two bytes, older table") << false << "HardwareVer" << 0 << 0 << 500u << 0x40000102u
                                            << QByteArray::fromHex("01f4");
    QTest::newRow("two bytes, newer table") << true << "HardwareVer" << 0 << 0 << 905u << 0x40000902u
                                            << QByteArray::fromHex("0389");
    QTest::newRow("four bytes") << false << "Ecu_Secret_key" << 0 << 0 << 0x11223344u << EcuContract::SecretKeyAddress
                                << QByteArray::fromHex("11223344");
    // The variable has two bytes, so of 0x12345 only 0x2345 is stored. The value is cut, not
    // refused.
    QTest::newRow("only the low bytes") << false << "HardwareVer" << 0 << 0 << 0x12345u << 0x40000102u
                                        << QByteArray::fromHex("2345");
}

void TestSimCcp::variablesByName()
{
    QFETCH(bool, newEdition);
    QFETCH(QString, name);
    QFETCH(qint32, offset);
    QFETCH(int, byteCount);
    QFETCH(quint32, raw);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);
    // Must come before setVariable(): the same name lies at a different address in each edition,
    // 0x40000102 or 0x40000902 for HardwareVer.
    m_sim->setNewTableEdition(newEdition);
    QVERIFY(byteCount == 0 ? m_sim->setVariable(name, raw) : m_sim->setVariable(name, offset, byteCount, raw));
    QCOMPARE(m_sim->memory(address, bytes.size()), bytes);
    // Compared with the expected bytes and not with raw, because a value too wide for the variable
    // reads back cut: 0x12345 comes back as 0x2345.
    QCOMPARE(m_sim->variable(name, offset, byteCount), BigEndian::read(bytes, 0, bytes.size()));

    // The tool reads it over the line where its table says it lies.
    connectEcu();
    QByteArray crm;
    QVERIFY(m_host->request(shortUpCro(nextCtr(), quint8(bytes.size()), address), &crm));
    QCOMPARE(crm.mid(3, bytes.size()), bytes);
}

void TestSimCcp::variableByNameRefusals()
{
    // A copy of the whole window, so that a refused write which still touched a byte anywhere
    // would be noticed.
    const QByteArray before = m_sim->memory(EcuContract::MemoryStart, int(EcuContract::MemorySize));
    QVERIFY(!m_sim->setVariable(QStringLiteral("No_Such_Variable"), 1));
    // An unknown name reads as 0, the same as a variable holding 0. Only setVariable() tells the
    // two apart, by returning false.
    QCOMPARE(m_sim->variable(QStringLiteral("No_Such_Variable")), 0u);
    // An array is set element by element, never past its end.
    QVERIFY(!m_sim->setVariable(QStringLiteral("Gas_Fault_Code_All"), 0x55));
    // Offset 44 is the array's last byte, as the accepted write below shows. Two bytes from there
    // would also cover 45, and the call is refused whole instead of writing the half that fits.
    QVERIFY(!m_sim->setVariable(QStringLiteral("Gas_Fault_Code_All"), 44, 2, 0x5555));
    QVERIFY(!m_sim->setVariable(QStringLiteral("Gas_Fault_Code_All"), -1, 1, 0x55));
    QCOMPARE(m_sim->memory(EcuContract::MemoryStart, int(EcuContract::MemorySize)), before);

    QVERIFY(m_sim->setVariable(QStringLiteral("Gas_Fault_Code_All"), 44, 1, 0x21));
    QCOMPARE(m_sim->variable(QStringLiteral("Gas_Fault_Code_All"), 44, 1), 0x21u);
}

void TestSimCcp::memoryRoundTrip()
{
    connectEcu();
    QSignalSpy written(m_sim.get(), &EcuSimulator::memoryWritten);
    // Up to the window's last byte.
    const quint32 address = EcuContract::MemoryEnd - 10;
    const QByteArray first = QByteArray::fromHex("0102030405");
    const QByteArray second = QByteArray::fromHex("a0a1a2a3a4a5");

    QByteArray crm;
    quint8 ctr = nextCtr();
    QVERIFY(m_host->request(setMtaCro(ctr, address), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));

    ctr = nextCtr();
    QVERIFY(m_host->request(dnloadCro(ctr, first), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QCOMPARE(ctrOf(crm), ctr);
    // The answer reports the advanced MTA.
    QCOMPARE(crm.mid(4, 4), SimHostPort::bigEndian32(address + quint32(first.size())));

    ctr = nextCtr();
    // No new SET_MTA is sent: these six bytes land behind the first five only because the DNLOAD
    // moved the MTA on by 5.
    QVERIFY(m_host->request(dnload6Cro(ctr, second), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QCOMPARE(ctrOf(crm), ctr);

    const QByteArray all = first + second;
    QCOMPARE(m_sim->memory(address, all.size()), all);
    QCOMPARE(written.size(), 2);
    // The signal carries the address and bytes of one write. The second starts at address + 5,
    // where the MTA stood before that write, not where it ended up.
    QCOMPARE(written.at(1).at(0).value<quint32>(), address + quint32(first.size()));
    QCOMPARE(written.at(1).at(1).toByteArray(), second);
    const QList<MemoryWriteRecord> log = m_sim->memoryWrites();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).address, address);
    QCOMPARE(log.at(0).bytes, first);

    QByteArray uploaded;
    // SHORT_UP takes an address each time, so the offset is added here. The last piece asks for
    // what is left, which keeps the read from running past the window's end.
    for (int offset = 0; offset < all.size(); offset += App::MaxTransferSize) {
        const int count = qMin(App::MaxTransferSize, all.size() - offset);
        ctr = nextCtr();
        QVERIFY(m_host->request(shortUpCro(ctr, count, address + quint32(offset)), &crm));
        QCOMPARE(err(crm), quint8(App::Acknowledge));
        QCOMPARE(ctrOf(crm), ctr);
        uploaded += crm.mid(3, count);
    }
    QCOMPARE(uploaded, all);
}

// A lost reply is lost after the command ran: the DNLOADs write and move the MTA. Every
// second one in scope is struck, twice at most.
void TestSimCcp::commandFaultsFollowTheirCadence_data()
{
    QTest::addColumn<SimFault>("fault");
    // For each of six DNLOADs, each followed by a read: its reply came before the read's
    // ('A'), right behind it in the same read of the port ('B'), or not at all ('-').
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QByteArray>("memory");
    // Every second DNLOAD, twice at most, strikes the 2nd and 4th and leaves the 6th alone. The
    // commands still ran, so all six bytes 10 to 15 are in memory.
    QTest::newRow("replies lost") << SimFault([](EcuSimulator &s) {
        s.setLostReplies(true, CcpCommand::Dnload, 2, 2);
    }) << "A-A-AA" << QByteArray::fromHex("101112131415");
    // Here the struck commands never reach the slave. 11 and 13 are not written and the MTA stays
    // put, so 12 follows 10 directly and the last two bytes keep their 00.
    QTest::newRow("frames lost on the bus") << SimFault([](EcuSimulator &s) {
        s.setLostFrames(true, CcpCommand::Dnload, 2, 2);
    }) << "A-A-AA" << QByteArray::fromHex("101214150000");
    // The 2nd and 4th replies wait for the read's reply and arrive right behind it. Nothing is
    // lost, so memory is complete.
    QTest::newRow("replies held behind the next") << SimFault([](EcuSimulator &s) {
        s.setHeldReplies(true, CcpCommand::Dnload, 2, 2);
    }) << "ABABAA" << QByteArray::fromHex("101112131415");
}

void TestSimCcp::commandFaultsFollowTheirCadence()
{
    QFETCH(SimFault, fault);
    QFETCH(QString, answers);
    QFETCH(QByteArray, memory);
    connectEcu();
    const quint32 address = EcuContract::MemoryStart + 0x400;
    // Cleared first, so that a byte no DNLOAD reached shows as 00 whatever the simulator held
    // there.
    m_sim->setMemory(address, QByteArray(6, '\0'));
    QByteArray crm;
    // The MTA is set once for all six DNLOADs. Each one that runs moves it by a byte, so the final
    // memory shows which ran and in what order.
    QVERIFY(m_host->request(setMtaCro(nextCtr(), address), &crm));
    fault(*m_sim);

    QString seen;
    for (int i = 0; i < 6; ++i) {
        const quint8 ctr = nextCtr();
        // Both commands go out without waiting in between, so a held reply has a next one to go
        // behind. The SHORT_UP is outside the fault's scope; its answer marks the point after
        // which a missing DNLOAD reply counts as lost.
        m_host->sendCro(dnloadCro(ctr, QByteArray(1, char(0x10 + i))));
        const quint8 probe = nextCtr();
        m_host->sendCro(shortUpCro(probe, 1, address));
        // Each reply with the number of the port's read that brought it.
        QList<QPair<quint8, int>> replies;
        // Gives the number of the port read that brought the reply with this counter, or -1 if
        // none came.
        const auto readAt = [&replies](quint8 counter) {
            for (const auto &reply : qAsConst(replies)) {
                if (reply.first == counter)
                    return reply.second;
            }
            return -1;
        };
        QVERIFY(QTest::qWaitFor([&] {
            SimHostPort::CanFrame can;
            // Empties everything already received before the check below. A held reply that came
            // in the same port read as the probe's is thus in the list before the wait ends.
            while (m_host->waitForCan(&can, 0))
                replies.append({ctrOf(can.data), m_host->readCount()});
            return readAt(probe) >= 0;
        }, 3000));
        const int probeAt = replies.indexOf({probe, readAt(probe)});
        // If no such reply came, readAt() gives -1, and the pair with -1 is not in the list
        // either, so indexOf() returns -1 and the DNLOAD is noted as '-'.
        const int at = replies.indexOf({ctr, readAt(ctr)});
        if (at < 0)
            seen += QLatin1Char('-');
        else if (at < probeAt)
            seen += QLatin1Char('A');
        else if (at == probeAt + 1 && readAt(ctr) == readAt(probe))
            seen += QLatin1Char('B');
        else
            seen += QLatin1Char('?');
    }
    QCOMPARE(seen, answers);
    QCOMPARE(m_sim->memory(address, 6).toHex(), memory.toHex());
}

void TestSimCcp::disconnectEndsSession()
{
    connectEcu();
    QByteArray crm;
    // Starts list 0 with ODT 0 as its last, though no element was written. An empty ODT is enough
    // to have DAQ running, so the DISCONNECT has something to end.
    QVERIFY(m_host->request(startStopCro(nextCtr(), 1, 0, 0), &crm));
    QVERIFY(m_sim->daqRunning());

    QVERIFY(m_host->request(disconnectCro(nextCtr()), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QVERIFY(!m_sim->ccpConnected());
    QVERIFY(!m_sim->daqRunning());
}

void TestSimCcp::refusals_data()
{
    QTest::addColumn<QByteArrayList>("prelude");
    QTest::addColumn<QByteArray>("cro");
    QTest::addColumn<int>("error");

    // Literal counters are enough here: each row gets a new simulator, and a row's commands just
    // need to differ from one another.
    const QByteArrayList connected {connectCro(1)};
    const quint32 inside = EcuContract::MemoryStart + 0x100;

    QTest::newRow("before CONNECT") << QByteArrayList() << shortUpCro(2, 1, inside) << int(App::AccessDenied);
    QTest::newRow("after DISCONNECT") << QByteArrayList {connectCro(1), disconnectCro(2)} << shortUpCro(3, 1, inside)
                                      << int(App::AccessDenied);
    QTest::newRow("unknown command") << connected << SimHostPort::cro(0x11, 2) << int(App::UnknownCommand);
    QTest::newRow("SET_MTA below window") << connected << setMtaCro(2, EcuContract::MemoryStart - 1)
                                          << int(App::ParameterOutOfRange);
    // MemoryEnd + 1 is the first address outside. MemoryEnd itself is accepted, as the prelude of
    // the row for a DNLOAD across the end relies on.
    QTest::newRow("SET_MTA past window") << connected << setMtaCro(2, EcuContract::MemoryEnd + 1)
                                         << int(App::ParameterOutOfRange);
    // The start address is valid but the second byte would lie at MemoryEnd + 1, so the slave has
    // to check the whole range and not just where it begins.
    QTest::newRow("SHORT_UP across the end") << connected << shortUpCro(2, 2, EcuContract::MemoryEnd)
                                             << int(App::ParameterOutOfRange);
    QTest::newRow("SHORT_UP of 6 bytes") << connected << shortUpCro(2, 6, inside) << int(App::ParameterOutOfRange);
    QTest::newRow("DNLOAD without SET_MTA") << connected << dnloadCro(2, "\x01") << int(App::ParameterOutOfRange);
    QTest::newRow("DNLOAD of 0 bytes") << QByteArrayList {connectCro(1), setMtaCro(2, inside)} << dnloadCro(3, "")
                                       << int(App::ParameterOutOfRange);
    QTest::newRow("DNLOAD across the end") << QByteArrayList {connectCro(1), setMtaCro(2, EcuContract::MemoryEnd)}
                                           << dnloadCro(3, "\x01\x02") << int(App::ParameterOutOfRange);
    QTest::newRow("WRITE_DAQ before SET_DAQ_PTR") << connected << writeDaqCro(2, 1, inside)
                                                  << int(App::ParameterOutOfRange);
    // The pointer is set correctly here, so the size is what gets refused: a DAQ element is one
    // byte.
    QTest::newRow("WRITE_DAQ of 2 bytes") << QByteArrayList {connectCro(1), setDaqPtrCro(2, 0, 0, 0)}
                                          << writeDaqCro(3, 2, inside) << int(App::ParameterOutOfRange);
    QTest::newRow("SET_DAQ_PTR list 1") << connected << setDaqPtrCro(2, 1, 0, 0) << int(App::ParameterOutOfRange);
    // An ODT holds seven elements, numbered 0 to 6, so 7 is the first one out of range.
    QTest::newRow("SET_DAQ_PTR element 7") << connected << setDaqPtrCro(2, 0, 0, 7) << int(App::ParameterOutOfRange);
    // ODTs count from 0, so the highest last ODT would be OdtCount - 1.
    QTest::newRow("START_STOP past the last ODT") << connected << startStopCro(2, 1, 0, App::OdtCount)
                                                  << int(App::ParameterOutOfRange);
    QTest::newRow("short CRO") << connected << QByteArray::fromHex("0f02") << int(App::CommandSyntax);
}

void TestSimCcp::refusals()
{
    QFETCH(QByteArrayList, prelude);
    QFETCH(QByteArray, cro);
    QFETCH(int, error);

    QByteArray crm;
    for (const QByteArray &command : prelude) {
        // The prelude must be accepted step by step; otherwise the refusal below could come from a
        // wrong starting state instead of the command under test.
        QVERIFY(m_host->request(command, &crm));
        QCOMPARE(err(crm), quint8(App::Acknowledge));
    }
    QVERIFY(m_host->request(cro, &crm));
    QCOMPARE(err(crm), quint8(error));
    // No prelude writes memory or starts DAQ, so both checks show that the refused command had no
    // partial effect, such as the first byte of a DNLOAD across the end.
    QVERIFY(m_sim->memoryWrites().isEmpty());
    QVERIFY(!m_sim->daqRunning());
}

void TestSimCcp::daqSendsConfiguredBytes()
{
    connectEcu();
    m_sim->setDtoPeriodMs(10);
    // 64 one-byte elements: ODT 0 to 8 full, ODT 9 with element 0 only.
    const int elementCount = 64;
    // With seven elements per ODT, (64 - 1) / 7 is 9, which leaves the last ODT partly filled.
    const int lastOdt = (elementCount - 1) / App::ElementsPerOdt;
    QVector<quint32> addresses;
    for (int i = 0; i < elementCount; ++i) {
        // The addresses lie 3 apart, so a slave that read consecutive bytes from the first address
        // would send wrong data.
        const quint32 address = EcuContract::MemoryStart + 0x200 + quint32(3 * i);
        addresses.append(address);
        // The step of 7 gives 64 different bytes, none of them 0 even after wrapping past 0xFF. A
        // swapped element or one left at the zero filler therefore shows.
        m_sim->setMemory(address, QByteArray(1, char(0x11 + 7 * i)));
    }

    QByteArray crm;
    QVERIFY(m_host->request(startStopAllCro(nextCtr(), 0), &crm));
    for (int i = 0; i < elementCount; ++i) {
        const int odt = i / App::ElementsPerOdt;
        const int element = i % App::ElementsPerOdt;
        // The pointer is set anew for every element, so the test does not depend on WRITE_DAQ
        // moving it. Element 63, for example, goes to ODT 9, element 0.
        QVERIFY(m_host->request(setDaqPtrCro(nextCtr(), 0, odt, element), &crm));
        QCOMPARE(err(crm), quint8(App::Acknowledge));
        QVERIFY(m_host->request(writeDaqCro(nextCtr(), 1, addresses.at(i)), &crm));
        QCOMPARE(err(crm), quint8(App::Acknowledge));
    }
    const QVector<App::Odt> table = m_sim->odtTable();
    for (int i = 0; i < elementCount; ++i)
        QCOMPARE(table.at(i / App::ElementsPerOdt).at(size_t(i % App::ElementsPerOdt)), addresses.at(i));

    QVERIFY(m_host->request(startStopCro(nextCtr(), 1, 0, lastOdt), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QVERIFY(m_sim->daqRunning());
    QCOMPARE(m_sim->daqLastOdt(), lastOdt);

    // One slot per ODT, filled by the number in the frame and not by arrival order. ODTs repeat
    // every period, and a later copy simply replaces the earlier one.
    QVector<QByteArray> dtos(lastOdt + 1);
    QList<quint32> ids;
    QVERIFY(QTest::qWaitFor([&] {
        SimHostPort::CanFrame can;
        while (m_host->waitForCan(&can, 0)) {
            ids.append(can.id);
            // A DTO starts with its ODT number. A first byte above lastOdt belongs to no slot here
            // and is dropped, though its identifier is still checked below.
            const int odt = quint8(can.data.at(0));
            if (odt <= lastOdt)
                dtos[odt] = can.data;
        }
        return std::all_of(dtos.cbegin(), dtos.cend(), [](const QByteArray &dto) { return !dto.isEmpty(); });
    }, 3000));
    // DTOs share the CRM's CAN identifier, so a receiver has to tell them apart by the first byte.
    for (quint32 id : qAsConst(ids))
        QCOMPARE(id, EcuContract::CrmCanId);
    for (int odt = 0; odt <= lastOdt; ++odt) {
        QByteArray expected(1, char(odt));
        for (int element = 0; element < App::ElementsPerOdt; ++element) {
            const int i = odt * App::ElementsPerOdt + element;
            // Slots without an address are sent as 00, so the DTO keeps its full length: ODT 9 is
            // 09, the byte of element 63, then six zeros.
            expected += i < elementCount ? m_sim->memory(addresses.at(i), 1) : QByteArray(1, '\0');
        }
        QCOMPARE(dtos.at(odt).toHex(' '), expected.toHex(' '));
    }

    QVERIFY(m_host->request(startStopAllCro(nextCtr(), 0), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QVERIFY(!m_sim->daqRunning());
}

void TestSimCcp::replyFaults_data()
{
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<int>("copies");
    QTest::addColumn<quint32>("replyId");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("counterShift");
    QTest::addColumn<int>("minDelayMs");

    // Every fault is limited to SHORT_UP; the SET_MTA after it must be answered normally.
    const FaultScope shortUpOnly = FaultScope::on(CcpCommand::ShortUp);
    const quint32 crm = EcuContract::CrmCanId;
    // Reset before each further row, so that a row carries one fault and nothing from the row
    // before.
    SimFaults faults;
    faults.silence = shortUpOnly;
    QTest::newRow("silence") << faults << 0 << crm << 0 << 0 << 0;
    faults = SimFaults();
    faults.errorCode = shortUpOnly;
    faults.errorCodeValue = 0x10;
    QTest::newRow("error code") << faults << 1 << crm << int(faults.errorCodeValue) << 0 << 0;
    faults = SimFaults();
    // The slave answers with the counter plus one, hence the shift of 1. The return code and data
    // stay good, so only the counter gives the fault away.
    faults.wrongCounter = shortUpOnly;
    QTest::newRow("wrong counter") << faults << 1 << crm << 0 << 1 << 0;
    faults = SimFaults();
    faults.duplicateReply = shortUpOnly;
    QTest::newRow("duplicate") << faults << 2 << crm << 0 << 0 << 0;
    faults = SimFaults();
    faults.foreignReplyId = shortUpOnly;
    QTest::newRow("foreign identifier") << faults << 1 << faults.foreignReplyCanId << 0 << 0 << 0;
    faults = SimFaults();
    faults.lateReply = shortUpOnly;
    faults.lateReplyMs = 150;
    QTest::newRow("late") << faults << 1 << crm << 0 << 0 << faults.lateReplyMs;
}

void TestSimCcp::replyFaults()
{
    QFETCH(SimFaults, faults);
    QFETCH(int, copies);
    QFETCH(quint32, replyId);
    QFETCH(int, error);
    QFETCH(int, counterShift);
    QFETCH(int, minDelayMs);

    connectEcu();
    const quint32 address = EcuContract::MemoryStart + 0x300;
    const QByteArray stored = QByteArray::fromHex("c0de");
    m_sim->setMemory(address, stored);
    // Armed after connectEcu() and after the memory is filled, so the session is already open when
    // the fault takes effect.
    m_sim->setFaults(faults);

    const quint8 faultyCtr = nextCtr();
    // Kept 0x40 away so that a shifted counter cannot be taken for the probe's: a SHORT_UP with 45
    // may be answered with 46, while the probe has 85.
    const quint8 probeCtr = quint8(faultyCtr + 0x40);
    const quint8 expectedCtr = quint8(faultyCtr + counterShift);
    QElapsedTimer clock;
    clock.start();
    m_host->sendCro(shortUpCro(faultyCtr, stored.size(), address));
    // Sent without waiting for the SHORT_UP. Its answer proves the slave is still alive and, in
    // the silent row, is what ends the wait.
    m_host->sendCro(setMtaCro(probeCtr, address));

    QList<SimHostPort::CanFrame> replies;
    qint64 firstReplyMs = -1;
    bool probeAnswered = false;
    QVERIFY(QTest::qWaitFor([&] {
        SimHostPort::CanFrame can;
        while (m_host->waitForCan(&can, 0)) {
            // The identifier is checked as well as the counter, so a frame on a foreign identifier
            // is counted as a reply to be examined and not as the probe's answer.
            if (can.id == EcuContract::CrmCanId && ctrOf(can.data) == probeCtr) {
                probeAnswered = true;
            } else {
                replies.append(can);
                if (firstReplyMs < 0)
                    firstReplyMs = clock.elapsed();
            }
        }
        // Waits for both conditions since their order is open: a late reply may come after the
        // probe's, and with zero copies expected the probe alone decides.
        return probeAnswered && replies.size() >= copies;
    }, 3000));

    // The wait ends at copies or more, so this is the check that catches a surplus reply received
    // by then.
    QCOMPARE(replies.size(), copies);
    for (const SimHostPort::CanFrame &reply : qAsConst(replies)) {
        QCOMPARE(reply.id, replyId);
        QCOMPARE(quint8(reply.data.at(0)), CcpProtocol::CrmPid);
        QCOMPARE(err(reply.data), quint8(error));
        QCOMPARE(ctrOf(reply.data), expectedCtr);
        if (error == App::Acknowledge)
            QCOMPARE(reply.data.mid(3, stored.size()), stored);
    }
    // The clock was started before sending, so the late reply must show at least its 150 ms. The
    // other rows ask for 0, and the silent one has no time to check.
    if (copies > 0)
        QVERIFY2(firstReplyMs >= minDelayMs, qPrintable(QString::number(firstReplyMs)));
}

// A core application without a GUI is enough, and it supplies the event loop that QSerialPort and
// QTest::qWaitFor() need.
QTEST_GUILESS_MAIN(TestSimCcp)
#include "tst_simccp.moc"
