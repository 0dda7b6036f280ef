/*
 * Tests the text JsonWriter makes from QVariant values, the bare escaping of escapeString and the
 * reports for types it cannot write. As long as a value is writable, stringify returns true and
 * leaves no error; otherwise it returns false but still gives complete text with null in the gaps.
 * The _data slots supply the rows for the slots of the same name, and the last test reuses one
 * writer to show that no state carries over.
 */
#include "jsonwriter.h"

#include <QtTest>

#include <limits>

class TestJsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesValues_data();
    void writesValues();
    void escapesTextWithoutQuotes_data();
    void escapesTextWithoutQuotes();
    void reportsUnwritableValues_data();
    void reportsUnwritableValues();
    void startsAfreshOnEveryCall();
};

void TestJsonWriter::writesValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    // Containers, in the map's key order.
    QTest::newRow("diagnosis result")
        << QVariant(QVariantMap{{"ok", true}, {"errorString", QStringLiteral("abc")},
                                {"errorCode", QStringLiteral("R0001")}})
        << R"({"errorCode":"R0001","errorString":"abc","ok":true})";
    QTest::newRow("empty map") << QVariant(QVariantMap()) << "{}";
    QTest::newRow("empty list") << QVariant(QVariantList()) << "[]";
    // QStringList is a type of its own in QVariant, not a QVariantList, yet must come out as an
    // array too.
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << R"(["a","b"])";
    QTest::newRow("nested")
        << QVariant(QVariantMap{{"list", QVariantList{1, QVariantMap{{"x", QVariant()}}, QVariantList()}},
                                {"map", QVariantMap{{"b", false}, {"a", 2.5}}}})
        << R"({"list":[1,{"x":null},[]],"map":{"a":2.5,"b":false}})";
    // Keys go through the same escaping as string values.
    QTest::newRow("key escaped") << QVariant(QVariantMap{{"a\"/b", 1}}) << R"({"a\"\/b":1})";

    // Strings.
    QTest::newRow("quote backslash slash tab control")
        << QVariant(QString("\"\\/\t\x01")) << QString("\"\\\"\\\\\\/\\t\x01\"");
    QTest::newRow("backspace form feed line feed carriage return")
        << QVariant(QString("\b\f\n\r")) << R"("\b\f\n\r")";
    // Units below 0x80 without a named escape pass through unchanged, even 0x1f and 0x7f.
    QTest::newRow("other ASCII unchanged")
        << QVariant(QString("a Z~\x7f\x1f")) << QString("\"a Z~\x7f\x1f\"");
    QTest::newRow("first unit above ASCII") << QVariant(QString(QChar(0x80))) << R"("\u0080")";
    QTest::newRow("lower-case hex digits") << QVariant(QString::fromUtf8("é")) << R"("\u00e9")";
    QTest::newRow("Chinese") << QVariant(QString::fromUtf8("未知故障")) << R"("\u672a\u77e5\u6545\u969c")";
    // Each surrogate gets its own escape, so one visible character gives two.
    QTest::newRow("outside the basic plane") << QVariant(QString::fromUtf8("😀")) << R"("\ud83d\ude00")";
    QTest::newRow("last unit") << QVariant(QString(QChar(0xffff))) << R"("\uffff")";
    // The bytes c3 a9 are decoded first and give one é; escaped byte by byte they would give two
    // units.
    QTest::newRow("byte array as UTF-8") << QVariant(QByteArray("a/\xc3\xa9")) << R"("a\/\u00e9")";
    QTest::newRow("empty string") << QVariant(QString("")) << R"("")";

    // A character is written like a one-character string.
    QTest::newRow("char letter") << QVariant(QChar('a')) << R"("a")";
    QTest::newRow("char quote") << QVariant(QChar('"')) << R"("\"")";
    QTest::newRow("char backslash") << QVariant(QChar('\\')) << R"("\\")";
    QTest::newRow("char slash") << QVariant(QChar('/')) << R"("\/")";
    QTest::newRow("char line feed") << QVariant(QChar('\n')) << R"("\n")";
    QTest::newRow("char above ASCII") << QVariant(QChar(0xe9)) << R"("\u00e9")";

    // Numbers: 15 significant digits, no trailing zeros.
    QTest::newRow("half") << QVariant(0.5) << "0.5";
    // The text no longer shows that the value was a double.
    QTest::newRow("whole double") << QVariant(3.0) << "3";
    QTest::newRow("tenth") << QVariant(0.1) << "0.1";
    QTest::newRow("hundred") << QVariant(100.0) << "100";
    // The exponent form starts when the exponent reaches the 15 digits of precision, so 1e20 has
    // it and 100 above does not.
    QTest::newRow("large exponent") << QVariant(1e20) << "1e+20";
    // Small values switch to the exponent form below 1e-4, and the exponent has at least two
    // digits.
    QTest::newRow("small exponent") << QVariant(-2.5e-7) << "-2.5e-07";
    QTest::newRow("third") << QVariant(1.0 / 3) << "0.333333333333333";
    // The digits after 1.23456789012345 are 678, so the last one kept rounds up to 6.
    QTest::newRow("rounded to 15 digits") << QVariant(123456789012345678.0) << "1.23456789012346e+17";
    // 0.25 is exact in binary, so widening the float to a double adds no stray digits.
    QTest::newRow("float") << QVariant(0.25f) << "0.25";
    // JSON has no text for NaN or the infinities. Null takes their place and, unlike an
    // unsupported type, does not count as an error.
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << "null";
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << "null";
    QTest::newRow("minus infinity") << QVariant(-std::numeric_limits<double>::infinity()) << "null";
    QTest::newRow("float infinity") << QVariant(std::numeric_limits<float>::infinity()) << "null";
    QTest::newRow("int") << QVariant(-5) << "-5";
    // Above the largest int, 2147483647, so treating it as signed would give a negative number.
    QTest::newRow("uint") << QVariant(4000000000u) << "4000000000";
    QTest::newRow("qlonglong min")
        << QVariant(std::numeric_limits<qlonglong>::min()) << "-9223372036854775808";
    QTest::newRow("qulonglong max")
        << QVariant(std::numeric_limits<qulonglong>::max()) << "18446744073709551615";
    // Taken as signed, this would come out as -1. The expected text is that of a 64-bit ulong.
    QTest::newRow("ulong max stays unsigned")
        << QVariant::fromValue(std::numeric_limits<ulong>::max()) << "18446744073709551615";
    QTest::newRow("short converts to a number") << QVariant::fromValue(short(-3)) << "-3";
    // A plain char is a number, its code 65, while the QChar rows above give a string.
    QTest::newRow("char converts to a number") << QVariant::fromValue('A') << "65";

    QTest::newRow("true") << QVariant(true) << "true";
    QTest::newRow("false") << QVariant(false) << "false";
    QTest::newRow("invalid") << QVariant() << "null";

    // Other types that convert to text.
    QTest::newRow("date") << QVariant(QDate(2024, 1, 31)) << R"("2024-01-31")";
    // The blank is not turned into %20; only the slashes are escaped.
    QTest::newRow("url") << QVariant(QUrl("http://host/a b")) << R"("http:\/\/host\/a b")";
}

void TestJsonWriter::writesValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    JsonWriter writer;
    QVERIFY(writer.stringify(value));
    QCOMPARE(writer.result(), text);
    QCOMPARE(writer.errorString(), QString());
}

void TestJsonWriter::escapesTextWithoutQuotes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("string") << QVariant(QString("say \"hi\"\n")) << R"(say \"hi\"\n)";
    // For a plain number this gives the same text as stringify, since there is nothing to escape.
    QTest::newRow("number is converted to text first") << QVariant(42) << "42";
    QTest::newRow("byte array") << QVariant(QByteArray("\xe6\x9c\xaa/")) << R"(\u672a\/)";
    // Unlike stringify, which writes null for an invalid value.
    QTest::newRow("invalid is empty") << QVariant() << "";
}

void TestJsonWriter::escapesTextWithoutQuotes()
{
    QFETCH(QVariant, value);
    QFETCH(QString, escaped);

    QCOMPARE(JsonWriter::escapeString(value), escaped);
}

void TestJsonWriter::reportsUnwritableValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("point alone")
        << QVariant(QPoint(1, 2)) << "null"
        << QStringList{"Unsupported type QPoint (id: 25)"};
    // Each unwritable element leaves a null, so the others keep their places in the list. A
    // QVariantHash counts as unwritable although a QVariantMap is not.
    QTest::newRow("two in a list, writing goes on")
        << QVariant(QVariantList{QPoint(1, 2), 1, QVariantHash{{"a", 1}}, "x"})
        << R"([null,1,null,"x"])"
        << QStringList{"Unsupported type QPoint (id: 25)", "Unsupported type QVariantHash (id: 28)"};
    QTest::newRow("inside a map")
        << QVariant(QVariantMap{{"ok", true}, {"size", QSize(3, 4)}})
        << R"({"ok":true,"size":null})"
        << QStringList{"Unsupported type QSize (id: 21)"};
}

void TestJsonWriter::reportsUnwritableValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);

    // Must be set before stringify runs. Qt Test also fails the test if an announced warning does
    // not come, so this checks that each one is really logged.
    for (const QString &message : messages)
        QTest::ignoreMessage(QtWarningMsg, qPrintable("JsonWriter::stringify - " + message));
    JsonWriter writer;
    QVERIFY(!writer.stringify(value));
    QCOMPARE(writer.result(), text);
    // One message per line in the order met, with no line feed at the end.
    QCOMPARE(writer.errorString(), messages.join('\n'));
}

void TestJsonWriter::startsAfreshOnEveryCall()
{
    JsonWriter writer;
    // A writer that has not been used yet has empty text and no error.
    QCOMPARE(writer.result(), QString());
    QCOMPARE(writer.errorString(), QString());

    QTest::ignoreMessage(QtWarningMsg, "JsonWriter::stringify - Unsupported type QPoint (id: 25)");
    QVERIFY(!writer.stringify(QVariantList{QPoint()}));

    // The same writer after a failure: the return value, the text and the messages must all come
    // from this call alone.
    QVERIFY(writer.stringify(QVariantList{1}));
    QCOMPARE(writer.result(), QStringLiteral("[1]"));
    QCOMPARE(writer.errorString(), QString());
}

// No application object is needed, since nothing here uses an event loop.
QTEST_APPLESS_MAIN(TestJsonWriter)

#include "tst_jsonwriter.moc"
