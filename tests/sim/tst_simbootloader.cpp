// The simulated boot loader, driven through the adapter and a real QSerialPort: the restart
// from the application, seed and key, erasing and programming the flash, the return to the
// application, and the faults a download must survive.

#include "dataprocess.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "simhostport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Ends the test function at once when a helper's check failed.
#define STEP(call)                          \
    do {                                    \
        call;                               \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (false)

namespace {
using Boot = EcuBootLoaderSim;
using App = EcuApplicationSim;

// What the tool erases before a download.
constexpr quint32 EraseSize = 0x00160000;
// Cast to int, since QByteArray sizes and the chunk arithmetic below are int and the array's
// size() is unsigned.
constexpr int MarkerSize = int(EcuContract::ApplicationValidMarker.size());

// A copy of the marker as bytes; writeMarker cuts its chunks from it, and the flash is later
// compared with it.
QByteArray validMarker()
{
    return QByteArray(reinterpret_cast<const char *>(EcuContract::ApplicationValidMarker.data()), MarkerSize);
}

// Low byte first, while addresses, sizes and keys in the other commands go high byte first.
QByteArray station()
{
    return SimHostPort::bytes({EcuContract::StationAddress & 0xFF, EcuContract::StationAddress >> 8});
}

QByteArray bootConnectCro(quint8 ctr)
{
    return SimHostPort::cro(BootCommand::Connect, ctr, station());
}

// The application and the boot loader also listen on different CAN identifiers, so this belongs
// with request or sendCro, and bootConnectCro with bootRequest or BootCroCanId.
QByteArray appConnectCro(quint8 ctr)
{
    return SimHostPort::cro(CcpCommand::Connect, ctr, station());
}

// The application and the boot loader share SET_MTA.
QByteArray setMtaCro(quint8 ctr, quint32 address)
{
    return SimHostPort::cro(BootCommand::SetMta, ctr, QByteArray(2, '\0') + SimHostPort::bigEndian32(address));
}

// DNLOAD spends one parameter byte on the count and so carries at most five. Six bytes need
// DNLOAD_6, which has no count and fills the frame.
QByteArray dnloadCro(quint8 ctr, const QByteArray &bytes)
{
    if (bytes.size() == 6)
        return SimHostPort::cro(CcpCommand::Dnload6, ctr, bytes);
    return SimHostPort::cro(CcpCommand::Dnload, ctr, char(bytes.size()) + bytes);
}

// resetByTriggerWrite expects daqRunning() after this command, so that the restart has a running
// transmission to end.
QByteArray startDaqCro(quint8 ctr)
{
    return SimHostPort::cro(CcpCommand::StartStop, ctr, SimHostPort::bytes({1, 0, 0, 0x55, 0, 1}));
}

// refusals passes another resource to have it refused; everything else uses the one for
// programming.
QByteArray getSeedCro(quint8 ctr, quint8 resource = Boot::ProgrammingResource)
{
    return SimHostPort::cro(BootCommand::GetSeed, ctr, QByteArray(1, char(resource)));
}

QByteArray unlockCro(quint8 ctr, quint32 key)
{
    return SimHostPort::cro(BootCommand::Unlock, ctr, SimHostPort::bigEndian32(key));
}

// Holds only a size: the erase begins at the address set by the SET_MTA before it.
QByteArray clearCro(quint8 ctr, quint32 size)
{
    return SimHostPort::cro(BootCommand::ClearMemory, ctr, SimHostPort::bigEndian32(size));
}

// The count isn't limited here, so that refusals can also send counts of 0 and 6, which the boot
// loader must turn down. Blocks of valid size are cut by programBlock.
QByteArray programCro(quint8 ctr, const QByteArray &bytes)
{
    return SimHostPort::cro(BootCommand::Program, ctr, char(bytes.size()) + bytes);
}

QByteArray program6Cro(quint8 ctr, const QByteArray &bytes)
{
    return SimHostPort::cro(BootCommand::Program6, ctr, bytes);
}

// Steps by 7 and keeps the low byte: pattern(3, 3) is 03 0A 11. Since 7 is odd, no value repeats
// within 256 bytes, so a chunk that is swapped, lost or written twice shows up in a comparison.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(seed + 7 * i));
    return bytes;
}

// Reads four bytes and needs all of them to be there. In a boot loader answer the seed or the
// transfer address stands at index 4, the last four of the eight bytes.
quint32 bigEndianAt(const QByteArray &bytes, int index)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes.at(index + i));
    return value;
}

// A CRM is laid out as packet mark, error, counter, then data from byte 3.
quint8 err(const QByteArray &crm)
{
    return quint8(crm.at(1));
}

// Byte 2 in an answer, whereas a command has its counter in byte 1.
quint8 ctrOf(const QByteArray &crm)
{
    return quint8(crm.at(2));
}
} // namespace

// Drives the simulator through its serial line and compares what the host sees with the
// simulator's own logs. The helpers build on each other: expectDone sends one command,
// connectBoot, unlockBoot, eraseFlash, programBlock and writeMarker are its steps, and download
// puts them in the order a real download needs. A failed check inside a helper leaves only that
// helper, so callers wrap the calls in STEP or make them their last statement.
class TestSimBootLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resetByTriggerWrite_data();
    void resetByTriggerWrite();
    void seedAndKey_data();
    void seedAndKey();
    void downloadAndReturnToApplication();
    void applicationNotStartedWithoutMarker_data();
    void applicationNotStartedWithoutMarker();
    void refusals_data();
    void refusals();
    void cellsProgrammedOncePerErase();
    void replyFaults_data();
    void replyFaults();
    void txStatusZero_data();
    void txStatusZero();

private:
    // Gives each command its own counter; after 0xFF comes 0x00. The counter goes on from one test
    // function to the next, because init doesn't set it back.
    quint8 nextCtr() { return m_ctr++; }
    // Sends a boot command and expects it done.
    void expectDone(const QByteArray &cro, QByteArray *crm = nullptr);
    void connectBoot();
    void unlockBoot();
    void eraseFlash();
    // As the tool programs a block: SET_MTA, PROGRAM_6 while six bytes are left, then PROGRAM.
    void programBlock(quint32 address, const QByteArray &bytes);
    // The first count bytes of the marker, five and then three at a time.
    void writeMarker(int count);
    // The whole download, up to and including the final SET_MTA.
    void download(const QList<QPair<quint32, QByteArray>> &blocks);

    // Declared ahead of the host, so that the host's port is destroyed first, the same order as in
    // cleanup.
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<SimHostPort> m_host;
    quint8 m_ctr = 0xF0; // wraps during a test
    // What expectDone has sent since init or the last clear. Tests compare it with bootCommands(),
    // so a command sent in another way has to be kept out of that comparison or be one the boot
    // loader doesn't take.
    QByteArrayList m_sent;
};

// A new simulator for each row, so flash, faults and logs never carry over.
void TestSimBootLoader::init()
{
    m_sim.reset(new EcuSimulator);
    // Keeps the simulator from changing its memory by itself while a test compares it.
    m_sim->setLiveValuesRunning(false);
    // Has to come before the port is opened: the line belongs to the started simulator.
    QVERIFY(m_sim->start());
    m_host.reset(new SimHostPort);
    QVERIFY2(m_host->open(m_sim->portName()), qPrintable(m_host->port().errorString()));
    m_sent.clear();
}

void TestSimBootLoader::cleanup()
{
    // The host closes its port while the simulator's end still exists.
    m_host.reset();
    m_sim.reset();
}

// Succeeds only for an acknowledged command. A command that is meant to be refused goes through
// bootRequest directly, as it would fail here.
void TestSimBootLoader::expectDone(const QByteArray &cro, QByteArray *crm)
{
    QByteArray answer;
    // Recorded before the answer is known, so the list keeps the order of sending.
    m_sent.append(cro);
    QVERIFY2(m_host->bootRequest(cro, &answer), cro.toHex(' ').constData());
    QCOMPARE(quint8(answer.at(0)), CcpProtocol::CrmPid);
    QCOMPARE(err(answer), quint8(Boot::Acknowledge));
    QCOMPARE(ctrOf(answer), quint8(cro.at(1)));
    // Set only when all checks have passed; after a failure the caller's array keeps its old
    // content, one more reason to stop there.
    if (crm)
        *crm = answer;
}

void TestSimBootLoader::connectBoot()
{
    expectDone(bootConnectCro(nextCtr()));
}

// Asks for a seed, computes the key and sends it back. It needs a connected and protected boot
// loader: an unprotected one reports status 0, and the first check would fail.
void TestSimBootLoader::unlockBoot()
{
    QByteArray crm;
    STEP(expectDone(getSeedCro(nextCtr()), &crm));
    QCOMPARE(quint8(crm.at(3)), Boot::ProtectedStatus);
    // The key is computed from the seed in crm before the call begins, so the same array can take
    // the answer.
    STEP(expectDone(unlockCro(nextCtr(), EcuContract::seedToKey(bigEndianAt(crm, 4))), &crm));
    // UNLOCK is acknowledged for a wrong key as well; byte 3 tells what was really unlocked.
    QCOMPARE(quint8(crm.at(3)), Boot::ProgrammingResource);
}

// CLEAR_MEMORY erases from the transfer address, so SET_MTA has to come first. It needs an
// unlocked or unprotected boot loader.
void TestSimBootLoader::eraseFlash()
{
    STEP(expectDone(setMtaCro(nextCtr(), Boot::FlashStart)));
    expectDone(clearCro(nextCtr(), EraseSize));
}

void TestSimBootLoader::programBlock(quint32 address, const QByteArray &bytes)
{
    STEP(expectDone(setMtaCro(nextCtr(), address)));
    for (int at = 0; at < bytes.size();) {
        // A block of 250 bytes goes as 41 chunks of six and one PROGRAM of four; seven bytes go as
        // six and one.
        const int count = bytes.size() - at >= 6 ? 6 : qMin(Boot::MaxProgramSize, bytes.size() - at);
        const QByteArray part = bytes.mid(at, count);
        QByteArray crm;
        STEP(expectDone(count == 6 ? program6Cro(nextCtr(), part) : programCro(nextCtr(), part), &crm));
        at += count;
        // The answer tells where the ECU's transfer address now stands.
        QCOMPARE(bigEndianAt(crm, 4), address + quint32(at));
    }
}

// A count of 0 sends the SET_MTA alone and leaves the marker cells erased, which is the "marker
// missing" case.
void TestSimBootLoader::writeMarker(int count)
{
    STEP(expectDone(setMtaCro(nextCtr(), EcuContract::BootMarkerAddress)));
    // The second chunk is cut to what is left of count, so the marker's end is never passed.
    for (int at = 0; at < count; at += Boot::MaxProgramSize)
        STEP(expectDone(programCro(nextCtr(), validMarker().mid(at, qMin(Boot::MaxProgramSize, count - at)))));
}

// The order matters: without the unlock the erase is refused, without the erase the programming
// is, and the application starts only on a SET_MTA that follows the complete marker.
void TestSimBootLoader::download(const QList<QPair<quint32, QByteArray>> &blocks)
{
    STEP(connectBoot());
    STEP(unlockBoot());
    STEP(eraseFlash());
    for (const auto &block : blocks)
        STEP(programBlock(block.first, block.second));
    STEP(writeMarker(MarkerSize));
    // This last command sets off the start of the application, so the boot loader stops answering
    // a moment after download returns.
    expectDone(setMtaCro(nextCtr(), Boot::FlashStart));
}

void TestSimBootLoader::resetByTriggerWrite_data()
{
    QTest::addColumn<bool>("newEdition");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("reset");

    const QByteArray trigger(1, char(EcuContract::ResetTriggerValue));
    // Six bytes with the trigger at index 2. Written from two bytes below the control address, the
    // trigger lands exactly on it.
    const QByteArray covering = QByteArray::fromHex("1122") + trigger + QByteArray::fromHex("334455");
    QTest::newRow("older table") << false << App::ResetControlAddress << trigger << true;
    QTest::newRow("newer table") << true << App::ResetControlAddressNew << trigger << true;
    QTest::newRow("DNLOAD_6 across it") << false << App::ResetControlAddress - 2 << covering << true;
    QTest::newRow("another value") << false << App::ResetControlAddress
                                   << QByteArray(1, char(EcuContract::ResetTriggerValue ^ 0xFF)) << false;
    QTest::newRow("the older address on the newer table") << true << App::ResetControlAddress << trigger << false;
    QTest::newRow("the byte after it") << false << App::ResetControlAddress + 1 << trigger << false;
}

// Writes near or on the control address from a connected application with a transmission running,
// then checks either that nothing changed or that the boot loader has taken over.
void TestSimBootLoader::resetByTriggerWrite()
{
    QFETCH(bool, newEdition);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, reset);

    m_sim->setNewTableEdition(newEdition);
    // Created before the write, so the signal can't be missed.
    QSignalSpy entered(m_sim.get(), &EcuSimulator::bootLoaderEntered);
    QByteArray crm;
    QVERIFY(m_host->request(appConnectCro(nextCtr()), &crm));
    QVERIFY(m_host->request(startDaqCro(nextCtr()), &crm));
    QVERIFY(m_sim->daqRunning());
    QVERIFY(m_host->request(setMtaCro(nextCtr(), address), &crm));

    // The write itself is answered before the ECU restarts.
    const quint8 writeCtr = nextCtr();
    QVERIFY(m_host->request(dnloadCro(writeCtr, bytes), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QCOMPARE(ctrOf(crm), writeCtr);
    // The written bytes are in memory like those of any other write, whether or not they cause a
    // restart.
    QCOMPARE(m_sim->memory(address, bytes.size()), bytes);

    if (!reset) {
        // The restart would have been handled before this request.
        QVERIFY(m_host->request(appConnectCro(nextCtr()), &crm));
        // The application has just answered a second request, so a restart caused by the write
        // would already show here.
        QVERIFY(entered.isEmpty());
        QVERIFY(!m_sim->isBootLoaderRunning());
        QVERIFY(m_sim->daqRunning());
        return;
    }
    // The restart comes after the answer to the write, so the test has to wait for it.
    QTRY_COMPARE(entered.size(), 1);
    QVERIFY(m_sim->isBootLoaderRunning());
    // The restart ends the transmission and the connection: neither carries over into the boot
    // loader.
    QVERIFY(!m_sim->daqRunning());
    QVERIFY(!m_sim->ccpConnected());

    // The application no longer takes its CONNECT; the boot loader answers its own.
    m_host->sendCro(appConnectCro(nextCtr()));
    // Its answer also shows that the application's CONNECT sent just before has passed, since that
    // went down the line first.
    STEP(connectBoot());
    QVERIFY(!m_sim->ccpConnected());
    // m_sent holds the boot CONNECT only, so this proves that the boot loader didn't take the
    // application's CONNECT for its own.
    QCOMPARE(m_sim->bootCommands(), m_sent);
}

// unlocks counts how often the same key is sent, and access says whether erasing is allowed
// afterwards. keyError is combined with the right key by XOR: 0 leaves it right, 0x100 changes one
// bit.
void TestSimBootLoader::seedAndKey_data()
{
    QTest::addColumn<bool>("protect");
    QTest::addColumn<bool>("keyRefused");
    QTest::addColumn<quint32>("keyError");
    QTest::addColumn<bool>("freshSeedFirst");
    QTest::addColumn<int>("unlocks");
    QTest::addColumn<bool>("access");

    QTest::newRow("right key") << true << false << 0u << false << 1 << true;
    QTest::newRow("wrong key") << true << false << 0x00000100u << false << 1 << false;
    QTest::newRow("key of an earlier seed") << true << false << 0u << true << 1 << false;
    // A seed is good for one try, and the last UNLOCK decides.
    QTest::newRow("right key twice") << true << false << 0u << false << 2 << false;
    // The key is correct in this row, and the simulator still refuses it.
    QTest::newRow("key refused by the fault switch") << true << true << 0u << false << 1 << false;
    QTest::newRow("unprotected") << false << false << 0u << false << 0 << true;
}

// Checks access twice: by the status in the UNLOCK answer, and by whether CLEAR_MEMORY is really
// carried out.
void TestSimBootLoader::seedAndKey()
{
    QFETCH(bool, protect);
    QFETCH(bool, keyRefused);
    QFETCH(quint32, keyError);
    QFETCH(bool, freshSeedFirst);
    QFETCH(int, unlocks);
    QFETCH(bool, access);

    m_sim->setBootProtected(protect);
    m_sim->setKeyRefused(keyRefused);
    m_sim->enterBootLoader();
    STEP(connectBoot());

    QByteArray crm;
    STEP(expectDone(getSeedCro(nextCtr()), &crm));
    QCOMPARE(quint8(crm.at(3)), protect ? Boot::ProtectedStatus : quint8(0));
    // Stays the first seed even when a second is asked for below; that makes the key stale in the
    // "earlier seed" row.
    const quint32 seed = bigEndianAt(crm, 4);
    if (freshSeedFirst) {
        STEP(expectDone(getSeedCro(nextCtr()), &crm));
        // Equal seeds would make the old key valid again and the row meaningless.
        QVERIFY(bigEndianAt(crm, 4) != seed);
    }
    // expectDone holds for wrong keys too: the command itself is acknowledged, and only its status
    // byte says no.
    for (int i = 0; i < unlocks; ++i)
        STEP(expectDone(unlockCro(nextCtr(), EcuContract::seedToKey(seed) ^ keyError), &crm));
    // Without an UNLOCK, crm still holds the GET_SEED answer, whose byte 3 means something else.
    if (unlocks > 0)
        QCOMPARE(quint8(crm.at(3)), access ? Boot::ProgrammingResource : quint8(0));

    // SET_MTA works while locked, so the refusal that follows can only come from CLEAR_MEMORY.
    STEP(expectDone(setMtaCro(nextCtr(), Boot::FlashStart)));
    // Uses bootRequest because AccessLocked is a valid outcome here.
    QVERIFY(m_host->bootRequest(clearCro(nextCtr(), EraseSize), &crm));
    QCOMPARE(err(crm), access ? quint8(Boot::Acknowledge) : quint8(Boot::AccessLocked));
}

// Follows one complete download over an older image. It checks the flash content, the order of
// writes and commands, and the delayed return to the application.
void TestSimBootLoader::downloadAndReturnToApplication()
{
    QSignalSpy started(m_sim.get(), &EcuSimulator::applicationStarted);
    // A block of whole and part chunks at the start of the flash, and a short one further up.
    const QByteArray first = pattern(250, 3);
    // Seven bytes, one chunk of six and a PROGRAM of one, with values from 0x80 up that also show
    // sign errors.
    const QByteArray second = pattern(7, 0x80);
    const quint32 secondAddress = 0x00020010;
    // The previous image, to see the erase.
    m_sim->setBootProtected(false);
    // Without protection the older image can be written with no seed and key.
    m_sim->enterBootLoader();
    STEP(connectBoot());
    STEP(eraseFlash());
    // Lies between the two new blocks, so the check of the gap fails if the erase leaves anything
    // standing.
    STEP(programBlock(Boot::FlashStart + 0x1000, pattern(12, 0x40)));
    m_sim->setBootProtected(true);
    // Entering again starts a new session: the test connects, unlocks and erases anew.
    m_sim->enterBootLoader();
    // Both logs are emptied together, or the comparison of bootCommands() with m_sent below
    // couldn't match.
    m_sim->clearLogs();
    m_sent.clear();

    STEP(connectBoot());
    STEP(unlockBoot());
    STEP(eraseFlash());
    STEP(programBlock(Boot::FlashStart, first));
    STEP(programBlock(secondAddress, second));
    STEP(writeMarker(MarkerSize));
    QVERIFY(m_sim->markerWritten());
    // The marker alone doesn't start the application; that takes the SET_MTA below.
    QVERIFY(started.isEmpty());
    // Started before the command goes out, so the time measured can't be shorter than the
    // simulator's delay.
    QElapsedTimer sinceFinalMta;
    sinceFinalMta.start();
    STEP(expectDone(setMtaCro(nextCtr(), Boot::FlashStart)));

    // The image: both blocks, erased flash around them, the marker.
    QCOMPARE(m_sim->flash(Boot::FlashStart, first.size()), first);
    QCOMPARE(m_sim->flash(secondAddress, second.size()), second);
    // Everything from the end of the first block up to the second must read as erased, including
    // the place of the older image.
    const quint32 gapStart = Boot::FlashStart + quint32(first.size());
    const int gap = int(secondAddress - gapStart);
    QCOMPARE(m_sim->flash(gapStart, gap), QByteArray(gap, char(Boot::ErasedByte)));
    QCOMPARE(m_sim->flash(EcuContract::BootMarkerAddress, MarkerSize), validMarker());

    // Written in the order sent, the marker last.
    const QList<MemoryWriteRecord> writes = m_sim->flashWrites();
    QByteArray firstWritten;
    QByteArray secondWritten;
    // Each write has to begin where the block's previous one ended, so a gap, a repeat or a swap
    // fails on its address even if the bytes happen to fit. Marker writes are left to the checks
    // after the loop.
    for (const MemoryWriteRecord &write : writes) {
        if (write.address < secondAddress) {
            QCOMPARE(write.address, Boot::FlashStart + quint32(firstWritten.size()));
            firstWritten += write.bytes;
        } else if (write.address < EcuContract::BootMarkerAddress) {
            QCOMPARE(write.address, secondAddress + quint32(secondWritten.size()));
            secondWritten += write.bytes;
        }
    }
    QCOMPARE(firstWritten, first);
    QCOMPARE(secondWritten, second);
    // Guards the index below, which would be negative with fewer than two writes.
    QVERIFY(writes.size() >= 2);
    QCOMPARE(writes.at(writes.size() - 2).address, EcuContract::BootMarkerAddress);
    // The marker went out in two parts, which together must give it back.
    QCOMPARE(writes.at(writes.size() - 2).bytes + writes.last().bytes, validMarker());
    // Every command reached the boot loader once, with its counter, in order.
    QCOMPARE(m_sim->bootCommands(), m_sent);

    // A moment later the application runs again.
    QTRY_COMPARE(started.size(), 1);
    QVERIFY(sinceFinalMta.elapsed() >= Boot::ApplicationStartDelayMs);
    QVERIFY(!m_sim->isBootLoaderRunning());
    // Sent with sendCan and so not recorded in m_sent. The application must ignore it, and the
    // boot loader is no longer there to take it.
    m_host->sendCan(EcuContract::BootCroCanId, bootConnectCro(nextCtr()));
    QByteArray crm;
    QVERIFY(m_host->request(appConnectCro(nextCtr()), &crm));
    QCOMPARE(err(crm), quint8(App::Acknowledge));
    QVERIFY(m_sim->ccpConnected());
    // Unchanged since the final SET_MTA: the boot loader's CONNECT sent after the return was not
    // taken.
    QCOMPARE(m_sim->bootCommands(), m_sent);
}

// The last row is the subtle one: a valid marker is in the flash, but it comes from an earlier
// session, and that must not be enough to start the application.
void TestSimBootLoader::applicationNotStartedWithoutMarker_data()
{
    QTest::addColumn<int>("markerBytes");
    QTest::addColumn<bool>("previousDownload");

    QTest::newRow("marker missing") << 0 << false;
    QTest::newRow("marker incomplete") << Boot::MaxProgramSize << false;
    QTest::newRow("marker of the previous image, nothing erased") << 0 << true;
}

// Brings the flash into one of the three states, sends the SET_MTA that would normally start the
// application, and expects the boot loader to stay.
void TestSimBootLoader::applicationNotStartedWithoutMarker()
{
    QFETCH(int, markerBytes);
    QFETCH(bool, previousDownload);

    QSignalSpy started(m_sim.get(), &EcuSimulator::applicationStarted);
    m_sim->enterBootLoader();
    if (previousDownload) {
        STEP(download({{Boot::FlashStart, pattern(20, 1)}}));
        // The first download does start the application. That start is awaited and cleared, so
        // that the spy counts only what follows.
        QTRY_COMPARE(started.size(), 1);
        started.clear();
        m_sim->enterBootLoader();
        STEP(connectBoot());
        STEP(unlockBoot());
    } else {
        STEP(connectBoot());
        STEP(unlockBoot());
        STEP(eraseFlash());
        STEP(programBlock(Boot::FlashStart, pattern(20, 1)));
        // With 0 bytes only the address is set; with MaxProgramSize only the first chunk is
        // written.
        STEP(writeMarker(markerBytes));
    }
    // markerWritten() is also true for the marker of the earlier session, so it can't be what
    // decides on the start.
    QCOMPARE(m_sim->markerWritten(), previousDownload);
    STEP(expectDone(setMtaCro(nextCtr(), Boot::FlashStart)));

    // Long enough for a start that was due to have come.
    QVERIFY(!started.wait(3 * Boot::ApplicationStartDelayMs));
    QVERIFY(started.isEmpty());
    QVERIFY(m_sim->isBootLoaderRunning());
    // Still answers as a boot loader, so a tool can begin the download again.
    STEP(connectBoot());
}

// Each row is a prelude that must succeed and one command that must be refused with the given
// error. Counters are written out, 1 for the CONNECT and rising from there, because the commands
// are built before any test runs. Rows about ranges are unprotected where a lock would otherwise
// refuse the command first.
void TestSimBootLoader::refusals_data()
{
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QByteArrayList>("prelude");
    QTest::addColumn<QByteArray>("cro");
    QTest::addColumn<int>("error");

    const int denied = Boot::AccessDenied;
    const int locked = Boot::AccessLocked;
    const int outOfRange = Boot::ParameterOutOfRange;
    const QByteArray connect = bootConnectCro(1);
    const QByteArrayList atStart {connect, setMtaCro(2, Boot::FlashStart)};
    // Unprotected: 0x100 bytes erased from the start of the flash.
    const QByteArrayList erased = atStart + QByteArrayList {clearCro(3, 0x100)};
    const QByteArray six = pattern(6, 9);

    QTest::newRow("before CONNECT") << true << QByteArrayList() << getSeedCro(2) << denied;
    QTest::newRow("CLEAR_MEMORY while locked") << true << atStart << clearCro(3, EraseSize) << locked;
    QTest::newRow("PROGRAM_6 while locked") << true << atStart << program6Cro(3, six) << locked;
    QTest::newRow("PROGRAM before CLEAR_MEMORY") << false << atStart << programCro(3, six.left(5)) << outOfRange;
    // Starts three bytes before the end of the 0x100 erased bytes: three cells are ready and three
    // are not, and none may be written.
    QTest::newRow("PROGRAM_6 across the erased end")
        << false << erased + QByteArrayList {setMtaCro(4, Boot::FlashStart + 0x100 - 3)} << program6Cro(5, six)
        << outOfRange;
    // The very first cell behind the erased range.
    QTest::newRow("PROGRAM past the erased range")
        << false << erased + QByteArrayList {setMtaCro(4, Boot::FlashStart + 0x100)} << programCro(5, six.left(1))
        << outOfRange;
    // PROGRAM_6 has filled cells 0 to 5. Two bytes from cell 5 meet one filled and one blank cell,
    // and the whole command is refused.
    QTest::newRow("PROGRAM over a cell programmed since the erase")
        << false << erased + QByteArrayList {program6Cro(4, six), setMtaCro(5, Boot::FlashStart + 5)}
        << programCro(6, six.left(2)) << outOfRange;
    QTest::newRow("PROGRAM of 0 bytes") << false << erased << programCro(4, QByteArray()) << outOfRange;
    QTest::newRow("PROGRAM of 6 bytes") << false << erased << programCro(4, six) << outOfRange;
    QTest::newRow("SET_MTA below the flash") << true << QByteArrayList {connect} << setMtaCro(2, Boot::FlashStart - 1)
                                             << outOfRange;
    QTest::newRow("SET_MTA past the flash") << true << QByteArrayList {connect} << setMtaCro(2, Boot::FlashEnd + 1)
                                            << outOfRange;
    // FlashEnd itself is accepted as an address, so it is the last byte of the flash; two bytes
    // from there reach one too far.
    QTest::newRow("CLEAR_MEMORY past the flash")
        << false << QByteArrayList {connect, setMtaCro(2, Boot::FlashEnd)} << clearCro(3, 2) << outOfRange;
    QTest::newRow("GET_SEED of another resource") << true << QByteArrayList {connect} << getSeedCro(2, 0x02)
                                                  << outOfRange;
    // DNLOAD belongs to the application. The boot loader doesn't know it, even with the flash
    // erased and ready.
    QTest::newRow("the application's DNLOAD") << false << erased << dnloadCro(4, six.left(2))
                                              << int(Boot::UnknownCommand);
    // Two bytes instead of eight: a code and the counter 2, with no parameters.
    QTest::newRow("short command") << true << QByteArrayList {connect} << QByteArray::fromHex("1202")
                                   << int(Boot::CommandSyntax);
}

void TestSimBootLoader::refusals()
{
    QFETCH(bool, protect);
    QFETCH(QByteArrayList, prelude);
    QFETCH(QByteArray, cro);
    QFETCH(int, error);

    m_sim->setBootProtected(protect);
    m_sim->enterBootLoader();
    for (const QByteArray &command : qAsConst(prelude))
        STEP(expectDone(command));
    // Covers the 0x100 bytes some rows erase and as many behind them.
    const QByteArray before = m_sim->flash(Boot::FlashStart, 0x200);
    const int writesBefore = m_sim->flashWrites().size();
    QByteArray crm;
    QVERIFY(m_host->bootRequest(cro, &crm));
    QCOMPARE(err(crm), quint8(error));
    // The error code alone isn't enough: a refused command must leave no write in the log and no
    // changed byte in the flash.
    QCOMPARE(m_sim->flashWrites().size(), writesBefore);
    QCOMPARE(m_sim->flash(Boot::FlashStart, 0x200), before);
}

// As on a real flash, a cell takes one value between two erases; the next erase
// of the same session makes it take another.
void TestSimBootLoader::cellsProgrammedOncePerErase()
{
    m_sim->enterBootLoader();
    STEP(connectBoot());
    STEP(unlockBoot());
    STEP(eraseFlash());
    const quint32 address = Boot::FlashStart + 0x40;
    const QByteArray first = pattern(12, 1);
    STEP(programBlock(address, first));

    // Points at the second half of the twelve bytes just written.
    STEP(expectDone(setMtaCro(nextCtr(), address + 6)));
    QByteArray crm;
    QVERIFY(m_host->bootRequest(program6Cro(nextCtr(), pattern(6, 2)), &crm));
    // Refused although the block lies in an erased range: the cells have been used since the
    // erase.
    QCOMPARE(err(crm), quint8(Boot::ParameterOutOfRange));
    QCOMPARE(m_sim->flash(address, first.size()), first);

    // The cells after the block are still blank.
    STEP(programBlock(address + quint32(first.size()), pattern(3, 3)));

    STEP(eraseFlash());
    const QByteArray second = pattern(12, 4);
    // The same cells that refused new values above now take them, after a second erase and without
    // a new CONNECT or UNLOCK.
    STEP(programBlock(address, second));
    QCOMPARE(m_sim->flash(address, second.size()), second);
}

// copies is how many answers the CLEAR_MEMORY gets, counterShift what is added to its counter in
// them, and executed whether the erase took place. Silence and the error code stop the command
// itself; the late answer and the wrong counter spoil only the reply.
void TestSimBootLoader::replyFaults_data()
{
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("counterShift");
    QTest::addColumn<int>("minDelayMs");
    QTest::addColumn<bool>("executed");

    // Every fault is limited to CLEAR_MEMORY; the PROGRAM sent after it is answered normally
    // and tells whether the erase was done.
    const FaultScope clearOnly = FaultScope::on(BootCommand::ClearMemory);
    SimFaults faults;
    faults.silence = clearOnly;
    QTest::newRow("silence") << faults << 0 << 0 << 0 << 0 << false;
    // Starting from a fresh SimFaults keeps each row to a single fault.
    faults = SimFaults();
    faults.errorCode = clearOnly;
    faults.errorCodeValue = 0x10;
    QTest::newRow("error code") << faults << 1 << int(faults.errorCodeValue) << 0 << 0 << false;
    faults = SimFaults();
    faults.lateReply = clearOnly;
    faults.lateReplyMs = 200;
    QTest::newRow("late answer") << faults << 1 << 0 << 0 << faults.lateReplyMs << true;
    faults = SimFaults();
    faults.wrongCounter = clearOnly;
    QTest::newRow("wrong counter") << faults << 1 << 0 << 1 << 0 << true;
}

void TestSimBootLoader::replyFaults()
{
    QFETCH(SimFaults, faults);
    QFETCH(int, copies);
    QFETCH(int, error);
    QFETCH(int, counterShift);
    QFETCH(int, minDelayMs);
    QFETCH(bool, executed);

    m_sim->setBootProtected(false);
    m_sim->enterBootLoader();
    STEP(connectBoot());
    STEP(expectDone(setMtaCro(nextCtr(), Boot::FlashStart)));
    // Set after the CONNECT and the SET_MTA, which the test needs answered.
    m_sim->setFaults(faults);

    const quint8 clearCtr = nextCtr();
    // Far from the counter of the erase, so the probe's answer can't be confused with one whose
    // counter is off by one.
    const quint8 probeCtr = quint8(clearCtr + 0x40);
    QElapsedTimer clock;
    clock.start();
    // Both commands are sent without waiting, because the first may never be answered.
    m_host->sendCan(EcuContract::BootCroCanId, clearCro(clearCtr, 0x100));
    m_host->sendCan(EcuContract::BootCroCanId, programCro(probeCtr, pattern(1, 5)));

    QList<SimHostPort::CanFrame> replies;
    QByteArray probe;
    qint64 firstReplyMs = -1;
    // Collects until the probe's answer and the expected number of others are there, in either
    // order: a late answer arrives after the probe's.
    QVERIFY(QTest::qWaitFor([&] {
        SimHostPort::CanFrame can;
        // With a timeout of 0 this takes only frames that are ready; the outer wait is the one
        // that lets time pass.
        while (m_host->waitForCan(&can, 0)) {
            if (ctrOf(can.data) == probeCtr) {
                probe = can.data;
            } else {
                replies.append(can);
                if (firstReplyMs < 0)
                    firstReplyMs = clock.elapsed();
            }
        }
        return !probe.isEmpty() && replies.size() >= copies;
    }, 3000));

    // Exact, so an answer too many fails as well as a missing one.
    QCOMPARE(replies.size(), copies);
    for (const SimHostPort::CanFrame &reply : qAsConst(replies)) {
        QCOMPARE(reply.id, EcuContract::BootCrmCanId);
        QCOMPARE(quint8(reply.data.at(0)), CcpProtocol::CrmPid);
        QCOMPARE(err(reply.data), quint8(error));
        QCOMPARE(ctrOf(reply.data), quint8(clearCtr + counterShift));
    }
    // Only a lower limit; rows without a delay have 0 and pass at once.
    if (copies > 0)
        QVERIFY2(firstReplyMs >= minDelayMs, qPrintable(QString::number(firstReplyMs)));
    // The probe programs one byte. Without the erase that cell isn't ready and the answer is
    // ParameterOutOfRange, which reveals what happened whatever the first answer said.
    QCOMPARE(err(probe), executed ? quint8(Boot::Acknowledge) : quint8(Boot::ParameterOutOfRange));
}

// The last row arms three refusals and takes them back, so it must behave like the row with none.
void TestSimBootLoader::txStatusZero_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("three") << 3 << false;
    QTest::newRow("cancelled by clearFaults") << 3 << true;
}

// Plays the tool's side of a refused CAN frame: the adapter reports that it couldn't send, and the
// host repeats the frame until the answer arrives.
void TestSimBootLoader::txStatusZero()
{
    QFETCH(int, refusals);
    QFETCH(bool, cancelled);

    m_sim->enterBootLoader();
    m_sim->refuseNextCanFrames(refusals);
    if (cancelled)
        m_sim->clearFaults();
    const int expectedRefusals = cancelled ? 0 : refusals;

    // As the tool does: the same frame again after every status 0, until the answer comes.
    const QByteArray cro = bootConnectCro(nextCtr());
    m_host->sendCan(EcuContract::BootCroCanId, cro);
    QList<quint8> statuses;
    QByteArray answer;
    // A missing frame ends the test through QVERIFY, so the loop can't wait forever.
    while (answer.isEmpty()) {
        QByteArray frame;
        QVERIFY(m_host->waitForFrame(&frame));
        // Byte 2 of an adapter frame is its type; a status frame has the status in byte 3.
        if (quint8(frame.at(2)) == FrameTxStatus) {
            statuses.append(quint8(frame.at(3)));
            // Repeats the identical frame, counter included, so the boot loader sees one command
            // however often it was refused.
            if (statuses.last() == DatalineAdapterSim::TxNotSent)
                m_host->sendCan(EcuContract::BootCroCanId, cro);
        } else if (quint8(frame.at(2)) == FrameCanRx) {
            // The eight data bytes of the CAN frame begin at byte 10.
            answer = frame.mid(10, 8);
        }
    }
    // Three refusals give three times TxNotSent and then one TxSent for the frame that went
    // through. Without refusals no status comes at all.
    QList<quint8> expected;
    for (int i = 0; i < expectedRefusals; ++i)
        expected.append(DatalineAdapterSim::TxNotSent);
    if (expectedRefusals > 0)
        expected.append(DatalineAdapterSim::TxSent);
    QCOMPARE(statuses, expected);
    QCOMPARE(err(answer), quint8(Boot::Acknowledge));
    QCOMPARE(ctrOf(answer), quint8(cro.at(1)));
    // The refused frames never reached the bus.
    QCOMPARE(m_sim->canFrames().size(), 1);
    // The boot loader got the command exactly once, despite the repeats.
    QCOMPARE(m_sim->bootCommands(), QByteArrayList {cro});

    // Then back to normal: no status, straight to the answer.
    m_host->sendCan(EcuContract::BootCroCanId, getSeedCro(nextCtr()));
    // The very next frame must be the CAN answer; a status ahead of it would mean that the
    // reporting hasn't stopped.
    QByteArray frame;
    QVERIFY(m_host->waitForFrame(&frame));
    QCOMPARE(quint8(frame.at(2)), quint8(FrameCanRx));
}

// The simulator, its adapter and the host port all run in this process and share the event loop of
// the QCoreApplication made here.
QTEST_GUILESS_MAIN(TestSimBootLoader)
#include "tst_simbootloader.moc"
