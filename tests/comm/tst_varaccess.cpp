/*
 * Checks how CCPAgreement turns a variable name into an address, width, sign and scale, and moves
 * values between callers and its memory mirror, a map from address to byte. Read tests place bytes
 * with putMirror and compare what the getters make of them. Write tests go through the object and
 * look at the mirror, and after connectWithoutLine also at the command queue, where the requests
 * can be inspected without a port. The variable table has two editions, selected by loadVarTable
 * or by the mark in the connect reply, so the addresses depend on which one was loaded last.
 */
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "debuglog.h"
#include "ecucontract.h"
#include "portlister.h"
#include "testports.h"

#include <QLoggingCategory>
#include <QtTest>

#include <cmath>
#include <limits>

// Reads and writes by variable name through the memory mirror, and the two
// editions of the variable table. No line: nothing here needs the ECU.
class TestVarAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void wholeWrites_data();
    void wholeWrites();
    void elementWriteAddsCrankOffset();
    void unknownNames();
    void wideCountsStayDefined();
    void tableEditions();
    void connectReplyChoosesEdition_data();
    void connectReplyChoosesEdition();
    void requests_data();
    void requests();
    void outsideWindowChangesMirrorOnly();
    void mapWrite_data();
    void mapWrite();
};

void TestVarAccess::initTestCase()
{
    TestPorts::listNone();
    // The refusals asserted here are the link's and the variable table's lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.link"), QStringLiteral("gavro.variables")});
}

void TestVarAccess::reads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset"); // -1: whole-variable read
    QTest::addColumn<int>("count");
    // Most significant byte first: 0320 is 3 * 256 + 32 = 800.
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("shown"); // NaN: not a whole-variable read

    const double none = std::numeric_limits<double>::quiet_NaN();
    // The same byte f6 gives -10 here and 246 in the next row, depending on the sign flag in the
    // table.
    QTest::newRow("signed 1 byte") << "Coolant_Temp" << -1 << 1 << QByteArray::fromHex("f6") << -10 << -10.0;
    QTest::newRow("unsigned 1 byte") << "Eng_Pyh_Tooth_Num" << -1 << 1 << QByteArray::fromHex("f6") << 246 << 246.0;
    QTest::newRow("unsigned 2 bytes") << "Eng_EngCircleAver_Speed" << -1 << 2 << QByteArray::fromHex("0320") << 800 << 800.0;
    // getVarValue returns an int, so an unsigned variable with its top bit set comes out negative.
    QTest::newRow("unsigned 4 bytes all set") << "Cyl_Sequence" << -1 << 4 << QByteArray::fromHex("ffffffff") << -1 << -1.0;
    // The expected value is worked out in single precision and then widened: the double product
    // would differ by more than QCOMPARE allows.
    QTest::newRow("single precision scaling") << "Inj_Oil_Time_New" << -1 << 2 << QByteArray::fromHex("04d2")
                                              << 1234 << double(float(1234) * 0.001f);
    QTest::newRow("0.01 scaling") << "Gas_Pressure" << -1 << 2 << QByteArray::fromHex("0064") << 100 << double(100.0f * 0.01f);
    // Bank 1 trims add 50 before scaling: raw 0x80 is value 0 and shows 50 * 0.78125 = 39.0625,
    // raw 0x00 is -128 and shows -78 * 0.78125. Bank 2 adds nothing, so 0xff shows 127 * 0.78125 =
    // 99.21875. The 50 is not part of what getVarValue returns.
    QTest::newRow("bank1 trim centre") << "Bank1_ShortTrim" << -1 << 1 << QByteArray::fromHex("80") << 0 << 39.0625;
    QTest::newRow("bank1 long trim low") << "Bank1_LongTrim" << -1 << 1 << QByteArray::fromHex("00") << -128
                                         << double(float(-78) * 0.78125f);
    QTest::newRow("bank2 trim centre") << "Bank2_ShortTrim" << -1 << 1 << QByteArray::fromHex("80") << 0 << 0.0;
    QTest::newRow("bank2 trim high") << "Bank2_LongTrim" << -1 << 1 << QByteArray::fromHex("ff") << 127 << 99.21875;
    // Elements of the crank map are stored 60 too high: 0x46 is 70 and reads as 10, and 0x64 in
    // four bytes is 100 and reads as 40.
    QTest::newRow("crank element") << "Crank_Angle_Adv_Map" << 0 << 1 << QByteArray::fromHex("46") << 10 << none;
    QTest::newRow("crank element 4 bytes") << "Crank_Angle_Adv_Map" << 4 << 4 << QByteArray::fromHex("00000064") << 40 << none;
    QTest::newRow("unsigned array element") << "Gas_Fault_Code_All" << 2 << 2 << QByteArray::fromHex("abcd") << 0xABCD << none;
    QTest::newRow("signed element 2 bytes low") << "Inj_Rail_Pressuer_Siu_MAP_Values" << 2 << 2
                                                << QByteArray::fromHex("8000") << -32768 << none;
    QTest::newRow("signed element 2 bytes high") << "Inj_Rail_Pressuer_Siu_MAP_Values" << 4 << 2
                                                 << QByteArray::fromHex("7fff") << 32767 << none;
    QTest::newRow("signed element 4 bytes") << "Inj_Rail_Pressuer_Siu_MAP_Values" << 8 << 4
                                            << QByteArray::fromHex("fffffffe") << -2 << none;
    // A signed element of three bytes reads as 0, though getAdrValue still returns 0x010203 for
    // the same bytes.
    QTest::newRow("signed element 3 bytes") << "Inj_Rail_Pressuer_Siu_MAP_Values" << 12 << 3
                                            << QByteArray::fromHex("010203") << 0 << none;
}

void TestVarAccess::reads()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, count);
    QFETCH(QByteArray, raw);
    QFETCH(int, value);
    QFETCH(double, shown);

    CCPAgreement ccp;
    // An offset of -1 only marks a whole-variable row, so it counts as 0 here.
    const quint32 addr = quint32(ccp.getVarAdr(name)) + quint32(qMax(offset, 0));
    QVERIFY(addr != 0);
    putMirror(ccp, addr, raw);
    // The raw read goes by address and knows no variable: the bytes are joined without sign or
    // offset, so f6 gives 246 even at Coolant_Temp.
    QCOMPARE(ccp.getAdrValue(addr, qint8(count)), int(raw.toHex().toUInt(nullptr, 16)));
    if (offset < 0) {
        QCOMPARE(ccp.getVarValue(name), value);
        QCOMPARE(ccp.getVarConverValue(name), shown);
    } else {
        QCOMPARE(ccp.getVarValue(name, offset, uchar(count)), value);
        // The extra argument must leave the result as it is.
        QCOMPARE(ccp.getVarValue(name, offset, uchar(count), 7), value);
    }
}

void TestVarAccess::wholeWrites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readBack");

    // Fractions are cut, not rounded, and negative values are stored in two's complement: -2.9
    // becomes -2, is stored as fffe and reads back as 65534, because this variable is unsigned.
    QTest::newRow("truncates") << "Inj_SpeedLim_Max_C" << 12.99 << QByteArray::fromHex("000c") << 12;
    QTest::newRow("toward zero") << "Inj_SpeedLim_Max_C" << -2.9 << QByteArray::fromHex("fffe") << 65534;
    QTest::newRow("minus one") << "Inj_SpeedLim_Max_C" << -1.0 << QByteArray::fromHex("ffff") << 65535;
    // Only the low byte fits: 300 is 0x012c, stored as 2c, which reads as 44.
    QTest::newRow("no range check") << "Force_Gas_En_C" << 300.0 << QByteArray::fromHex("2c") << 44;
    // Casting NaN, an infinity or a double beyond the int range to int is undefined in C++, so the
    // write has to handle them before the cast. All three rows store the smallest int, even the
    // positive 1e12.
    QTest::newRow("not a number") << "Cyl_Sequence" << std::nan("") << QByteArray::fromHex("80000000")
                                  << std::numeric_limits<int>::min();
    QTest::newRow("too large") << "Cyl_Sequence" << 1e12 << QByteArray::fromHex("80000000")
                               << std::numeric_limits<int>::min();
    QTest::newRow("infinite") << "Cyl_Sequence" << -HUGE_VAL << QByteArray::fromHex("80000000")
                              << std::numeric_limits<int>::min();
    // The limit itself still converts and must not be caught with the values beyond it.
    QTest::newRow("largest int") << "Cyl_Sequence" << 2147483647.0 << QByteArray::fromHex("7fffffff") << 2147483647;
}

void TestVarAccess::wholeWrites()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    QFETCH(int, readBack);

    CCPAgreement ccp;
    ccp.writeVarValue(name, value);
    const quint32 addr = quint32(ccp.getVarAdr(name));
    QByteArray mirrored;
    for (int i = 0; i < bytes.size(); ++i)
        mirrored.append(char(ccp.ecuMemMirror().value(addr + quint32(i))));
    QCOMPARE(mirrored.toHex(), bytes.toHex());
    // The byte after the value must stay absent, which shows that the write kept to the variable's
    // width.
    QVERIFY(!ccp.ecuMemMirror().contains(addr + quint32(bytes.size())));
    QCOMPARE(ccp.getVarValue(name), readBack);
    QVERIFY(ccp.cmdQueue().isEmpty()); // not connected: the mirror only
}

// The element write is the inverse of the element read: 10 + 60 = 70 is stored as 0x46, and
// reading takes the 60 off again.
void TestVarAccess::elementWriteAddsCrankOffset()
{
    CCPAgreement ccp;
    const quint32 addr = quint32(ccp.getVarAdr(QStringLiteral("Crank_Angle_Adv_Map")));
    ccp.writeVarValue(QStringLiteral("Crank_Angle_Adv_Map"), 3, 1, 10.0);
    QCOMPARE(int(ccp.ecuMemMirror().value(addr + 3)), 0x46);
    QCOMPARE(ccp.getVarValue(QStringLiteral("Crank_Angle_Adv_Map"), 3, 1), 10);

    // Other names get no offset.
    ccp.writeVarValue(QStringLiteral("Gas_Fault_Code_All"), 1, 2, 10.0);
    QCOMPARE(ccp.getVarValue(QStringLiteral("Gas_Fault_Code_All"), 1, 2), 10);
}

void TestVarAccess::unknownNames()
{
    CCPAgreement ccp;
    // Connected on purpose: without a connection writes reach the mirror only, and the empty queue
    // below would prove nothing.
    connectWithoutLine(ccp);
    const int mirrorSize = ccp.ecuMemMirror().size();
    // The second name differs from Coolant_Temp only in case, so the lookup must respect case.
    for (const QString &name : {QStringLiteral("No_Such_Var"), QStringLiteral("coolant_temp")}) {
        QCOMPARE(ccp.getVarAdr(name), 0);
        QCOMPARE(ccp.getVarValue(name), 0);
        QCOMPARE(ccp.getVarValue(name, 0, 1), 0);
        QCOMPARE(ccp.getVarConverValue(name), 0.0);
        ccp.writeVarValue(name, 5);
        ccp.writeVarValue(name, 0, 1, 5);
        ccp.addPollingOneVar(name);
        ccp.addPollingOneVar(name, 0, 2);
        // Gives writeMapValue a byte to write, so that only the unknown name can hold it back.
        ccp.saveMapValue(1);
        ccp.writeMapValue(name, 0, 1, 1);
    }
    QVERIFY(ccp.cmdQueue().isEmpty());
    QCOMPARE(ccp.ecuMemMirror().size(), mirrorSize);
}

void TestVarAccess::wideCountsStayDefined()
{
    CCPAgreement ccp;
    // Counts above four keep the last four bytes instead of shifting past an int.
    putMirror(ccp, 0x40001000, QByteArray::fromHex("1122334455667788"));
    QCOMPARE(ccp.getAdrValue(0x40001000, 5), 0x22334455);
    QCOMPARE(ccp.getAdrValue(0x40001000, 8), 0x55667788);
    // A count of zero or below gives 0 even though the mirror has bytes at the address.
    QCOMPARE(ccp.getAdrValue(0x40001000, 0), 0);
    QCOMPARE(ccp.getAdrValue(0x40001000, -3), 0);

    // A write of more bytes than an int has sign-extends in front.
    ccp.writeAdrValue(0x40002000, -2, 6);
    // -2 over six bytes is ff ff ff ff ff fe; the positive value further down gets 00 00 in front
    // instead.
    QCOMPARE(ccp.getAdrValue(0x40002000, 2), 0xFFFF);
    QCOMPARE(ccp.getAdrValue(0x40002002, 4), -2);
    ccp.writeAdrValue(0x40003000, 0x01020304, 6);
    QCOMPARE(ccp.getAdrValue(0x40003000, 2), 0);
    QCOMPARE(ccp.getAdrValue(0x40003002, 4), 0x01020304);
}

void TestVarAccess::tableEditions()
{
    CCPAgreement ccp;
    // A reference to the live table, so the later checks see what loadVarTable changed.
    const auto &table = ccp.varTable();
    QCOMPARE(table.size(), 252);
    QCOMPARE(ccp.getVarAdr("Gas_Press_Diff_Flag_C"), 0x40009398);
    QCOMPARE(ccp.getVarAdr("Eng_EngCircleAver_Speed"), 0x40000010);
    QCOMPARE(ccp.getVarAdr("Ecu_Secret_key"), int(EcuContract::SecretKeyAddress));
    QVERIFY(table.contains("Auto_Cal_Fault"));
    QVERIFY(table.value("GasTemp_Gain_x").isSigned);   // written "ture"
    QVERIFY(!table.value("Map_Pressure").isSigned);
    QCOMPARE(table.value("ADInput_O2In_u16").multiple, 0.001220703125f);
    QCOMPARE(table.value("Inj_Oil_Res_Time_Map").byte, 288);
    QCOMPARE(ccp.getVarAdr("Gas_Run_Time_Service_Dy"), 0);

    ccp.loadVarTable(EcuContract::NewTableEditionMark);
    // Loading lays entries over the table by name: known ones take the new address and size, and
    // the count grows from 252 by the two names that only the newer edition has.
    QCOMPARE(table.size(), 254);
    QCOMPARE(ccp.getVarAdr("Gas_Press_Diff_Flag_C"), 0x40000398);
    QCOMPARE(ccp.getVarAdr("Eng_EngCircleAver_Speed"), 0x40000810);
    QCOMPARE(ccp.getVarAdr("Inj_SpeedLim_Max_C"), 0x40000582);
    QCOMPARE(ccp.getVarAdr("Ecu_Secret_key"), int(EcuContract::SecretKeyAddressNew));
    QCOMPARE(ccp.getVarAdr("Gas_Run_Time_Service_Dy"), 0x40000ad8);
    QCOMPARE(table.value("Gas_Fault_Speed_Old").byte, 10);

    // Laying the older edition over it again leaves the newer-only entries.
    ccp.loadVarTable(0);
    QCOMPARE(table.size(), 254);
    QCOMPARE(ccp.getVarAdr("Gas_Press_Diff_Flag_C"), 0x40009398);
    QCOMPARE(ccp.getVarAdr("Gas_Run_Time_Service_Dy"), 0x40000ad8);
    QCOMPARE(table.value("Gas_Fault_Speed_Old").byte, 20);
}

void TestVarAccess::connectReplyChoosesEdition_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("speedAddr");
    QTest::newRow("newer") << 0xAA << 0x40000810;
    QTest::newRow("older") << 0x00 << 0x40000010;
    // One off the newer edition's 0xAA: the mark must match as a whole value, or the older table
    // is loaded.
    QTest::newRow("other mark") << 0xAB << 0x40000010;
}

void TestVarAccess::connectReplyChoosesEdition()
{
    QFETCH(int, mark);
    QFETCH(int, speedAddr);

    CCPAgreement ccp;
    // Starts from the newer edition, so the older rows pass only if the connect reply loads the
    // older table again instead of leaving the current one in place.
    ccp.loadVarTable(0xAA);
    connectWithoutLine(ccp, quint8(mark));
    QVERIFY(ccp.isConnected());
    QCOMPARE(ccp.getVarAdr("Eng_EngCircleAver_Speed"), speedAddr);
}

void TestVarAccess::requests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset"); // -1: whole variable
    QTest::addColumn<int>("count");
    // Expected byte count of each request, in queue order. A CCP short upload reply has room for
    // five data bytes, so a longer read is split: 45 is nine fives, 144 is 28 fives and a 4, 7 is
    // 5 and 2.
    QTest::addColumn<QList<int>>("sizes");

    QTest::newRow("2 bytes") << "Eng_EngCircleAver_Speed" << -1 << 0 << QList<int>{2};
    QTest::newRow("5 bytes") << "Gas_Fault_FuelTime" << 0 << 5 << QList<int>{5};
    QTest::newRow("45 bytes") << "Gas_Fault_Code_All" << -1 << 0 << QVector<int>(9, 5).toList();
    // The brackets make << 4 append to the list; without them the 4 would be taken as a further
    // column.
    QTest::newRow("144-byte map") << "Crank_Angle_Adv_Map" << -1 << 0 << (QVector<int>(28, 5).toList() << 4);
    QTest::newRow("element of 7") << "Crank_Angle_Adv_Map" << 10 << 7 << QList<int>{5, 2};
    // A count of zero queues no request at all.
    QTest::newRow("element of 0") << "Crank_Angle_Adv_Map" << 10 << 0 << QList<int>{};
}

void TestVarAccess::requests()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, count);
    QFETCH(QList<int>, sizes);

    CCPAgreement ccp;
    connectWithoutLine(ccp);
    if (offset < 0)
        ccp.addPollingOneVar(name);
    else
        ccp.addPollingOneVar(name, offset, uchar(count));

    const quint32 base = quint32(ccp.getVarAdr(name)) + quint32(qMax(offset, 0));
    QCOMPARE(ccp.cmdQueue().size(), sizes.size());
    // Each request must start where the one before it ended, so a gap or an overlap shows up.
    quint32 expectedAddr = base;
    for (int i = 0; i < sizes.size(); ++i) {
        // Byte 0 holds the command, byte 2 the number of bytes asked for and bytes 4 to 7 the
        // address.
        const QByteArray &cro = ccp.cmdQueue().at(i).cro;
        QCOMPARE(int(uchar(cro.at(0))), int(CcpCommand::ShortUp));
        QCOMPARE(int(cro.at(2)), sizes.at(i));
        QCOMPARE(quint32(CCPAgreement::bytesToInt(cro.mid(4, 4))), expectedAddr);
        expectedAddr += quint32(sizes.at(i));
    }
}

void TestVarAccess::outsideWindowChangesMirrorOnly()
{
    CCPAgreement ccp;
    connectWithoutLine(ccp);
    const QString name = QStringLiteral("Gas_Fault_WaterTemp_Old"); // 0x400090 in the older table
    // The test fails if an announced message does not come, and it has to be announced before the
    // call. 0x400090 is 4194448 and the second address is five higher: the read is split first,
    // then each request is refused by itself.
    QTest::ignoreMessage(QtDebugMsg, "ShortUpload地址越界：var =  \"Gas_Fault_WaterTemp_Old\"   address =  4194448");
    QTest::ignoreMessage(QtDebugMsg, "ShortUpload地址越界：var =  \"Gas_Fault_WaterTemp_Old\"   address =  4194453");
    ccp.addPollingOneVar(name);
    // Offset 1 gives 4194449. When the address command is refused, the data command must stay out
    // of the queue as well.
    QTest::ignoreMessage(QtDebugMsg, "SetMta-地址越界-address =  4194449");
    ccp.writeVarValue(name, 1, 1, 0x5A);
    QVERIFY(ccp.cmdQueue().isEmpty());
    QCOMPARE(ccp.getVarValue(name, 1, 1), 0x5A);
}

void TestVarAccess::mapWrite_data()
{
    QTest::addColumn<QByteArray>("buffered");
    QTest::addColumn<int>("dataNum");
    // 1 stores the bytes in the order they were buffered, 0 in reverse.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("commands");

    const QList<int> dnload{CcpCommand::SetMta, CcpCommand::Dnload};
    const QList<int> dnload6{CcpCommand::SetMta, CcpCommand::Dnload6};
    QTest::newRow("ascending 4") << QByteArray::fromHex("01020304") << 4 << 1 << QByteArray::fromHex("01020304") << dnload;
    QTest::newRow("descending 4") << QByteArray::fromHex("04030201") << 4 << 0 << QByteArray::fromHex("01020304") << dnload;
    QTest::newRow("six bytes") << QByteArray::fromHex("010203040506") << 6 << 1 << QByteArray::fromHex("010203040506") << dnload6;
    // Dnload6 takes six bytes and Dnload the remaining two. One SetMta is enough, because CCP
    // moves the address on after each download.
    QTest::newRow("eight bytes split") << QByteArray::fromHex("0102030405060708") << 8 << 1
                                       << QByteArray::fromHex("0102030405060708")
                                       << QList<int>{CcpCommand::SetMta, CcpCommand::Dnload6, CcpCommand::Dnload};
    // Only the two buffered bytes are written, though six are asked for.
    QTest::newRow("more asked than buffered") << QByteArray::fromHex("0a0b") << 6 << 0 << QByteArray::fromHex("0b0a") << dnload;
    // The cut comes before the reversal: of 0a 0b 0c the first two are taken and turned into 0b
    // 0a, not 0c 0b.
    QTest::newRow("fewer asked than buffered") << QByteArray::fromHex("0a0b0c") << 2 << 0 << QByteArray::fromHex("0b0a") << dnload;
}

void TestVarAccess::mapWrite()
{
    QFETCH(QByteArray, buffered);
    QFETCH(int, dataNum);
    QFETCH(int, direction);
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, commands);

    CCPAgreement ccp;
    connectWithoutLine(ccp);
    const QString map = QStringLiteral("Ratio_Revi_Map");
    const quint32 addr = quint32(ccp.getVarAdr(map)) + 10;
    for (char b : buffered)
        ccp.saveMapValue(uchar(b));
    ccp.writeMapValue(map, 10, qint8(dataNum), qint8(direction));

    QByteArray mirrored;
    for (int i = 0; i < stored.size(); ++i)
        mirrored.append(char(ccp.ecuMemMirror().value(addr + quint32(i))));
    QCOMPARE(mirrored.toHex(), stored.toHex());
    QVERIFY(!ccp.ecuMemMirror().contains(addr + quint32(stored.size())));

    QList<int> sent;
    QByteArray payload;
    for (const CmdItem &item : ccp.cmdQueue()) {
        sent.append(item.cmd);
        QCOMPARE(item.cro.size(), 8);
        // The commands are padded to 8 bytes, so only the real data is collected: Dnload has its
        // count in byte 2 and data from byte 3, Dnload6 has no count and six data bytes from byte
        // 2.
        if (item.cmd == CcpCommand::Dnload)
            payload.append(item.cro.mid(3, item.cro.at(2)));
        else if (item.cmd == CcpCommand::Dnload6)
            payload.append(item.cro.mid(2, 6));
    }
    QCOMPARE(sent, commands);
    // The ECU must be sent the same bytes in the same order as the mirror stored.
    QCOMPARE(payload.toHex(), stored.toHex());

    // The buffer starts empty for the next run.
    ccp.saveMapValue(0x77);
    // addr includes the offset of 10, so addr - 10 is the start of the map. A byte left over from
    // the first run, such as 0c in the last row, would be written there instead of 0x77.
    ccp.writeMapValue(map, 0, 1, 1);
    QCOMPARE(int(ccp.ecuMemMirror().value(addr - 10)), 0x77);
}

QTEST_GUILESS_MAIN(TestVarAccess)
#include "tst_varaccess.moc"
