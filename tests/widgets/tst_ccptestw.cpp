/*
 * Works the debug window through simulated keys and clicks and compares what it shows or writes
 * with the simulated ECU's memory, the commands that ECU received and the mirror kept by the
 * connection. The simulator and the online connection are set up once and shared by the tests,
 * while each test gets a new window on that connection. Memory, mirror and logs therefore carry
 * over from test to test. That is why init first waits for the command queue to run empty, and why
 * tests that count traffic clear the logs or take a count beforehand.
 */
#include "appfolder.h"
#include "ccpagreement.h"
#include "ccptestw.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The debug window's raw reads and writes, against the simulated ECU.
class TestCcpTestW : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void readsWhatTheEcuHolds_data();
    void readsWhatTheEcuHolds();
    void readOutsideWindowShowsMirror();
    void readJoiningAWaitingReadShowsItsAnswer();
    void writesIntoTheEcu_data();
    void writesIntoTheEcu();
    void byteCountsStayWithinOneToFour_data();
    void byteCountsStayWithinOneToFour();

private:
    // Looks a widget up by its object name. An unknown name gives null, which the callers use
    // unchecked, so the names in the tests must match those in the window.
    template<typename T>
    T *child(const char *name) const { return m_window->findChild<T *>(name); }
    void type(const char *field, const QString &text);
    void setByteCount(const char *spinBox, int count);
    void setHex(const char *checkBox, bool on);

    // Members are destroyed in reverse order, so the window goes before the connection it points
    // to, and the connection before the simulator at its other end.
    QTemporaryDir m_folder;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<CCPAgreement> m_ccp;
    std::unique_ptr<CCPTestW> m_window;
};

void TestCcpTestW::initTestCase()
{
    QVERIFY(m_folder.isValid());
    AppFolder::setPath(m_folder.path());
    m_log = std::make_unique<DebugLog>();
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setLiveValuesRunning(false);
    // Done before the connection is created, so that it finds the simulator's port as the one to
    // use.
    TestPorts::listOnly(m_sim->portName());
    m_ccp = std::make_unique<CCPAgreement>();
    QVERIFY(reachOnline(*m_ccp, *m_sim));
}

void TestCcpTestW::cleanupTestCase()
{
    m_ccp.reset();
    m_sim.reset();
    m_log.reset();
    TestPorts::restore();
    AppFolder::setPath(QString());
}

void TestCcpTestW::init()
{
    // A command left over from the previous test would otherwise run into this one, use up a fault
    // set here or turn up in its logs.
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 5000));
    m_sim->clearFaults();
    m_window = std::make_unique<CCPTestW>(nullptr, m_ccp.get());
    m_window->show();
    QVERIFY(m_window->isWindow());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("调试"));
}

void TestCcpTestW::cleanup()
{
    m_window.reset();
}

void TestCcpTestW::type(const char *field, const QString &text)
{
    auto *edit = child<QLineEdit>(field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Steps with the arrow keys, as a user would. The check inside the loop ends it when the box stops
// moving, for example at 4 when 5 is asked for; without it the loop would run forever.
void TestCcpTestW::setByteCount(const char *spinBox, int count)
{
    auto *box = child<QSpinBox>(spinBox);
    while (box->value() != count) {
        const int before = box->value();
        QTest::keyClick(box, box->value() < count ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(box->value() != before);
    }
}

void TestCcpTestW::setHex(const char *checkBox, bool on)
{
    auto *box = child<QCheckBox>(checkBox);
    // Clicks only when the state differs, because a click toggles. The point near the left edge
    // hits the indicator; the middle of a wide check box can lie outside its clickable area.
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QCOMPARE(box->isChecked(), on);
}

void TestCcpTestW::readsWhatTheEcuHolds_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<int>("lateMs"); // the ECU's answer time
    QTest::addColumn<QString>("shown");

    QTest::newRow("2 bytes hex") << 0x40000094u << QByteArray::fromHex("1234") << "40000094" << true << 0 << "1234";
    QTest::newRow("2 bytes decimal") << 0x40000094u << QByteArray::fromHex("1234") << "40000094" << false << 0 << "4660";
    // Four bytes are taken as a signed number: 80000001 is -2147483647. In hex the sign is
    // extended to 64 bits, hence the eight leading f digits.
    QTest::newRow("4 bytes hex, top bit") << 0x4000938cu << QByteArray::fromHex("80000001") << "4000938c" << true << 0
                                          << "ffffffff80000001";
    QTest::newRow("4 bytes decimal, top bit") << 0x4000938cu << QByteArray::fromHex("80000001") << "4000938c" << false
                                              << 0 << "-2147483647";
    QTest::newRow("0x prefix") << 0x40000200u << QByteArray::fromHex("5a") << "0x40000200" << true << 0 << "5a";
    // Numbers are shown without leading zeros, so 01 02 03 reads 10203.
    QTest::newRow("3 bytes") << 0x40000300u << QByteArray::fromHex("010203") << "40000300" << true << 0 << "10203";
    QTest::newRow("late answer") << 0x40000400u << QByteArray::fromHex("beef") << "40000400" << true << 80 << "beef";
}

void TestCcpTestW::readsWhatTheEcuHolds()
{
    QFETCH(quint32, address);
    QFETCH(QByteArray, held);
    QFETCH(QString, typed);
    QFETCH(bool, hex);
    QFETCH(int, lateMs);
    QFETCH(QString, shown);
    m_sim->setMemory(address, held);
    if (lateMs > 0)
        m_sim->setLateReply(lateMs, CcpCommand::ShortUp);
    type("ccpReadAddr", typed);
    setByteCount("ccpReadByteCnt", held.size());
    setHex("ccpReadHexCon", hex);
    auto *value = child<QLineEdit>("ccpReadData");
    QVERIFY(!value->isReadOnly());
    value->clear();

    QTest::mouseClick(child<QPushButton>("ccpReadBtn"), Qt::LeftButton);
    // The first text shown is the answer, however late it comes.
    QVERIFY(waitUntil([value] { return !value->text().isEmpty(); }, 3000));
    QCOMPARE(value->text(), shown);
    // Size, address extension 0, address most significant byte first.
    QByteArray request;
    request.append(char(held.size()));
    request.append('\0');
    for (int shift = 24; shift >= 0; shift -= 8)
        request.append(char((address >> shift) & 0xFF));
    // Skips the command code and the counter at the start of the message. For 2 bytes at
    // 0x40000094 the remaining six bytes are 02 00 40 00 00 94.
    QCOMPARE(crosSent(*m_sim, CcpCommand::ShortUp).last().mid(2, 6).toHex(), request.toHex());
}

void TestCcpTestW::readOutsideWindowShowsMirror()
{
    m_ccp->writeAdrValue(0x30000010, 0x77, 1); // changes only the mirror there
    m_sim->clearLogs();
    type("ccpReadAddr", "30000010");
    auto *value = child<QLineEdit>("ccpReadData");
    // Count and number format are left as a new window has them: one byte, in hex. In decimal the
    // same byte would read 119.
    QTest::mouseClick(child<QPushButton>("ccpReadBtn"), Qt::LeftButton);
    QVERIFY(waitUntil([value] { return !value->text().isEmpty(); }, 2000));
    QCOMPARE(value->text(), QStringLiteral("77"));
    QVERIFY(crosSent(*m_sim, CcpCommand::ShortUp).isEmpty());
}

// The read asked for while the same read already waits, behind a write whose repeat is
// being positioned: the window shows the ECU's answer, not the mirror from before it.
void TestCcpTestW::readJoiningAWaitingReadShowsItsAnswer()
{
    const quint32 address = 0x40000500;
    m_sim->setMemory(address, QByteArray::fromHex("5a"));
    // The mirror must not hold 5a yet, or an answer taken from it could not be told from the
    // ECU's.
    QVERIFY(m_ccp->getAdrValue(address, 1) != 0x5a);
    // The write's DNLOAD answer is lost, and its repeat's SET_MTA answered slowly.
    m_sim->setLostReplies(true, CcpCommand::Dnload, 1, 1);
    m_sim->setLateReply(150, CcpCommand::SetMta);
    m_ccp->writeAdrValue(0x40009398, 0x11, 1);
    QVERIFY(m_ccp->sendShortUploadCmd(address, 1));
    // Two tries at the head of the queue mean that the write is being repeated and the read queued
    // behind it has not gone out. The 150 ms delay keeps it so while the fields are filled in and
    // the button is clicked.
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().first().tries == 2; }, 3000));
    QCOMPARE(m_ccp->cmdQueue().first().cmd, int(CcpCommand::Dnload));

    type("ccpReadAddr", "40000500");
    setByteCount("ccpReadByteCnt", 1);
    setHex("ccpReadHexCon", true);
    auto *value = child<QLineEdit>("ccpReadData");
    value->clear();
    const int readsBefore = crosSent(*m_sim, CcpCommand::ShortUp).size();
    QTest::mouseClick(child<QPushButton>("ccpReadBtn"), Qt::LeftButton);
    QVERIFY(waitUntil([value] { return !value->text().isEmpty(); }, 3000));
    QCOMPARE(value->text(), QStringLiteral("5a"));
    // It joined the read that waited: one read went out.
    QCOMPARE(crosSent(*m_sim, CcpCommand::ShortUp).size(), readsBefore + 1);
}

void TestCcpTestW::writesIntoTheEcu_data()
{
    QTest::addColumn<QString>("typedAddress");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("typedValue");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("FF hex") << "40009398" << 0x40009398u << "FF" << true << 1 << QByteArray::fromHex("ff");
    // Text that does not convert is written as 0. FF is no decimal number, and in the next row hex
    // 80000000 exceeds the largest signed 32-bit value.
    QTest::newRow("FF decimal does not convert") << "40009398" << 0x40009398u << "FF" << false << 1
                                                 << QByteArray::fromHex("00");
    QTest::newRow("hex above 7FFFFFFF") << "40009400" << 0x40009400u << "80000000" << true << 4
                                        << QByteArray::fromHex("00000000");
    QTest::newRow("negative decimal") << "40009400" << 0x40009400u << "-2" << false << 4
                                      << QByteArray::fromHex("fffffffe");
    // Only the lowest bytes that fit the count are written, so 12345 hex in two bytes leaves 2345.
    QTest::newRow("low bytes kept") << "0x40009410" << 0x40009410u << "12345" << true << 2
                                    << QByteArray::fromHex("2345");
    QTest::newRow("3 bytes decimal") << "40009420" << 0x40009420u << "65536" << false << 3
                                     << QByteArray::fromHex("010000");
}

void TestCcpTestW::writesIntoTheEcu()
{
    QFETCH(QString, typedAddress);
    QFETCH(quint32, address);
    QFETCH(QString, typedValue);
    QFETCH(bool, hex);
    QFETCH(int, count);
    QFETCH(QByteArray, written);
    // Something else first, so that the write is seen to change it.
    m_sim->setMemory(address, QByteArray(count, char(0x5A)));
    type("ccpWriteAddr", typedAddress);
    type("ccpWriteData", typedValue);
    setHex("ccpWriteHexCon", hex);
    setByteCount("ccpWriteByteCnt", count);
    // Cleared last, after the memory was prepared, so that the single write counted below comes
    // from the click.
    m_sim->clearLogs();

    QTest::mouseClick(child<QPushButton>("ccpWriteBtn"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("ccpReadData")->text(), QString()); // a write shows nothing
    QVERIFY(waitUntil([&] { return !m_sim->memoryWrites().isEmpty(); }, 3000));
    QCOMPARE(m_sim->memory(address, count).toHex(), written.toHex());
    QCOMPARE(m_sim->memoryWrites().size(), 1);
    QCOMPARE(m_sim->memoryWrites().first().address, address);
    // Compares the mirror one byte at a time. The cast to quint8 matters for bytes from 80 up: ff
    // as a signed char would be -1 and not the 255 expected.
    for (int i = 0; i < count; ++i) // the mirror holds the same
        QCOMPARE(m_ccp->getAdrValue(address + quint32(i), 1), int(quint8(written.at(i))));
}

void TestCcpTestW::byteCountsStayWithinOneToFour_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::newRow("write") << "ccpWriteByteCnt";
    QTest::newRow("read") << "ccpReadByteCnt";
}

void TestCcpTestW::byteCountsStayWithinOneToFour()
{
    QFETCH(QString, spinBox);
    auto *box = child<QSpinBox>(spinBox.toLatin1().constData());
    QCOMPARE(box->value(), 1);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->value(), 1);
    // Six steps up from 1 would lead to 7, so the box has to stop at 4 on the way.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 4);
    // Typed counts outside the range are not taken either.
    box->selectAll();
    QTest::keyClicks(box, "9");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), 4);
    box->selectAll();
    QTest::keyClicks(box, "0");
    QTest::keyClick(box, Qt::Key_Return);
    // For a typed 0 both outcomes pass: the old 4 kept, or a correction to a value in the range.
    QVERIFY(box->value() >= 1 && box->value() <= 4);
}

QTEST_MAIN(TestCcpTestW)
#include "tst_ccptestw.moc"
