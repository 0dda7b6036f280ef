/*
 * Writes values with JsonWriter, reads the text back with JsonReader and demands the same value
 * and the same types. The rows therefore hold only values that survive the trip, such as qlonglong
 * for whole numbers and doubles that fit the writer's 15 digits.
 */
#include "jsonreader.h"
#include "jsonwriter.h"
#include "samevariant.h"

#include <QtTest>

#include <limits>

namespace {

// Units 0 to 0x7f, including NUL, the control characters, the quote and the backslash. Appending
// QChar by QChar keeps the NUL from ending the text.
QString everyAsciiUnit()
{
    QString text;
    for (ushort unit = 0; unit < 0x80; ++unit)
        text += QChar(unit);
    return text;
}

// Lists and maps in turn, each level also holding a number.
QVariant alternatingNesting(int depth)
{
    // Built from the inside out: depth 1 is [0,"bottom"], depth 2 is
    // {"level":1,"next":[0,"bottom"]}. The numbers are qlonglong because the reader returns that
    // type, and an int would fail the comparison.
    QVariant value = QStringLiteral("bottom");
    for (int i = 0; i < depth; ++i) {
        if (i % 2)
            value = QVariantMap{{QStringLiteral("level"), qlonglong(i)}, {QStringLiteral("next"), value}};
        else
            value = QVariantList{qlonglong(i), value};
    }
    return value;
}

} // namespace

class TestJsonRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
};

void TestJsonRoundTrip::readsBackWhatWasWritten_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("diagnosis result")
        << QVariant(QVariantMap{{"errorCode", QStringLiteral("R0001")},
                                {"errorString", QString::fromUtf8("未知故障")},
                                {"ok", false}});
    QTest::newRow("diagnosis result with escapes")
        << QVariant(QVariantMap{{"errorCode", QStringLiteral("")},
                                {"errorString", QStringLiteral("a \"quoted\" C:\\path/x\n\ttab\b\f\r")},
                                {"ok", true}});
    QTest::newRow("every ASCII unit") << QVariant(everyAsciiUnit());
    QTest::newRow("non-ASCII and surrogates")
        << QVariant(QString::fromUtf8("é未😀") + QChar(0xffff) + QChar(0x80));
    QTest::newRow("nested maps and lists")
        << QVariant(QVariantMap{{"a", QVariantList{1LL, 2.5, QVariantMap{{"b", QVariant()}, {"c", QVariantList()}}}},
                                {"d", QVariantMap()},
                                {"e\"/\\", QVariantList{true, false, QStringLiteral("s")}}});
    QTest::newRow("integer limits")
        << QVariant(QVariantList{std::numeric_limits<qlonglong>::min(), std::numeric_limits<qlonglong>::max(), 0LL});
    // No whole doubles here: 3.0 is written as 3 and would come back as a qlonglong.
    QTest::newRow("doubles within 15 digits")
        << QVariant(QVariantList{0.1, -2.5e-7, 1.5e300, 1.23456789012345, 0.5});
    QTest::newRow("200 levels") << alternatingNesting(200);
}

void TestJsonRoundTrip::readsBackWhatWasWritten()
{
    QFETCH(QVariant, value);

    JsonWriter writer;
    // On false the text would hold null in place of some value, and the comparison below would
    // mislead.
    QVERIFY(writer.stringify(value));
    JsonReader reader;
    QVERIFY2(reader.parse(writer.result()), qPrintable(reader.errorString()));
    COMPARE_SAME_VARIANT(reader.result(), value);
}

QTEST_APPLESS_MAIN(TestJsonRoundTrip)

#include "tst_jsonroundtrip.moc"
