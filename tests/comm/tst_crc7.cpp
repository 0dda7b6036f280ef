/*
 * Checks DataProcess::calcCrc7() from a start value of 0, first against known results and then for
 * its range. The handshake and cmd15 rows are the frames the data link sends, without their last
 * byte.
 */
#include "dataprocess.h"

#include <QtTest>

class TestCrc7 : public QObject
{
    Q_OBJECT
private slots:
    void checkValues_data();
    void checkValues();
    void resultIsSevenBits();
};

void TestCrc7::checkValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    QTest::newRow("123456789") << QByteArray("123456789") << 0x75;
    QTest::newRow("handshake") << QByteArray::fromHex("a1051201") << 0x44;
    QTest::newRow("cmd15") << QByteArray::fromHex("a1051501") << 0x75;
    QTest::newRow("abc") << QByteArray("abc") << 0x3E;
    QTest::newRow("empty") << QByteArray() << 0x00;
}

void TestCrc7::checkValues()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(DataProcess::calcCrc7(0, data.constData(), uint(data.size()))), crc);
}

void TestCrc7::resultIsSevenBits()
{
    // Bytes from 0x80 up are included because they may be negative as char, which would upset a
    // calculation that did not treat them as unsigned.
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        QVERIFY(DataProcess::calcCrc7(0, &byte, 1) <= 0x7F);
    }
    const QByteArray ff(64, char(0xFF));
    QVERIFY(DataProcess::calcCrc7(0, ff.constData(), uint(ff.size())) <= 0x7F);
}

QTEST_GUILESS_MAIN(TestCrc7)
#include "tst_crc7.moc"
