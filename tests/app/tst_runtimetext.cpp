// Run-time counters as hours:minutes:seconds.
#include "runtimetext.h"

#include <QtTest>

// Runs a table of second counts through RunTimeText::format and compares the text with the row's.
// Hours are not wrapped into days and may grow past two digits.
class TestRunTimeText : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
};

void TestRunTimeText::format_data()
{
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing") << 0u << "00:00:00";
    QTest::newRow("below a minute") << 59u << "00:00:59";
    // 3725 is 1 * 3600 + 2 * 60 + 5, so each part needs its leading zero.
    QTest::newRow("every part below ten") << 3725u << "01:02:05";
    QTest::newRow("every part at its top") << 35999u << "09:59:59";
    QTest::newRow("a hundred hours") << 360000u << "100:00:00";
    // Beyond what a signed 4-byte number holds: still a count of seconds.
    QTest::newRow("top bit set") << 0x80000000u << "596523:14:08";
    // 4294967295 is 1193046 * 3600 + 28 * 60 + 15.
    QTest::newRow("largest count") << 0xFFFFFFFFu << "1193046:28:15";
}

void TestRunTimeText::format()
{
    QFETCH(quint32, seconds);
    QFETCH(QString, text);
    QCOMPARE(RunTimeText::format(seconds), text);
}

QTEST_APPLESS_MAIN(TestRunTimeText)
#include "tst_runtimetext.moc"
