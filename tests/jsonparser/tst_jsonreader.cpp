/*
 * Tests JsonReader on texts it must accept and texts it must refuse, with the exact value or error
 * message for each. Qt Test runs each _data slot first and then calls the slot of the same name
 * once per row, with a new reader each time. The last test reuses one reader instead, to show that
 * nothing of an earlier parse remains. Accepted values are compared by type as well, because whole
 * numbers and doubles must stay apart.
 */
#include "jsonreader.h"
#include "samevariant.h"

#include <QtTest>

#include <limits>

namespace {

QString repeated(const QString &piece, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The innermost empty list counts as a level: depth 1 is [], depth 2 is [[]]. The loop therefore
// starts at 1.
QVariant nestedLists(int depth)
{
    QVariant value = QVariantList();
    for (int i = 1; i < depth; ++i)
        value = QVariantList{value};
    return value;
}

// The innermost map holds the number 1, so depth 1 is {"a":1} and depth 2 is {"a":{"a":1}}.
QVariant nestedMaps(int depth)
{
    QVariant value = QVariantMap{{QStringLiteral("a"), 1LL}};
    for (int i = 1; i < depth; ++i)
        value = QVariantMap{{QStringLiteral("a"), value}};
    return value;
}

} // namespace

class TestJsonReader : public QObject
{
    Q_OBJECT

private slots:
    void readsDocuments_data();
    void readsDocuments();
    void rejectsDocuments_data();
    void rejectsDocuments();
    void keepsOnlyTheLastParse();
};

void TestJsonReader::readsDocuments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    // Numbers: whole runs are qlonglong, anything with . e E is a double.
    QTest::newRow("integer") << "5" << QVariant(5LL);
    QTest::newRow("negative integer") << "-12" << QVariant(-12LL);
    QTest::newRow("plus sign") << "+7" << QVariant(7LL);
    QTest::newRow("leading zeros") << "007" << QVariant(7LL);
    // The digits on both sides of the sign join into one number: 12, not -1 and not an error.
    QTest::newRow("sign inside the run is skipped") << "1-2" << QVariant(12LL);
    // A sign with no digits reads as the whole number 0.
    QTest::newRow("lone minus in a list") << "[-]" << QVariant(QVariantList{0LL});
    QTest::newRow("fraction") << "1.0" << QVariant(1.0);
    QTest::newRow("exponent") << "1e2" << QVariant(100.0);
    QTest::newRow("negative exponent fraction") << "-2.5E-3" << QVariant(-0.0025);
    // The characters are taken as one run; when it does not convert, the value is the double 0.0
    // and the parse still succeeds.
    QTest::newRow("run that does not convert") << "1.5.6" << QVariant(0.0);
    QTest::newRow("exponent out of range") << "1e400" << QVariant(0.0);
    QTest::newRow("largest integer")
        << "9223372036854775807" << QVariant(std::numeric_limits<qlonglong>::max());
    // The smallest value has no positive counterpart in qlonglong, so negating after reading the
    // digits would not do.
    QTest::newRow("smallest integer")
        << "-9223372036854775808" << QVariant(std::numeric_limits<qlonglong>::min());
    // A whole number past the qlonglong range becomes a double instead of wrapping round. This one
    // is 2^63, which a double holds exactly.
    QTest::newRow("one above the integer range") << "9223372036854775808" << QVariant(9223372036854775808.0);
    // As a double this rounds to -2^63, the same value as the smallest integer above, so only the
    // type tells the two rows apart.
    QTest::newRow("one below the integer range") << "-9223372036854775809" << QVariant(-9223372036854775809.0);
    QTest::newRow("thirty digits") << "123456789012345678901234567890" << QVariant(1.2345678901234568e29);

    QTest::newRow("true") << "true" << QVariant(true);
    QTest::newRow("false") << "false" << QVariant(false);
    QTest::newRow("null") << "null" << QVariant();
    QTest::newRow("white space around") << " \t\r\n 1 \n" << QVariant(1LL);

    QTest::newRow("mixed list")
        << R"([1, 1.0, "1", true, false, null, {}, []])"
        << QVariant(QVariantList{1LL, 1.0, QStringLiteral("1"), true, false, QVariant(),
                                 QVariantMap(), QVariantList()});
    QTest::newRow("empty object") << "{}" << QVariant(QVariantMap());
    QTest::newRow("empty list") << "[]" << QVariant(QVariantList());
    QTest::newRow("keys sorted")
        << R"({"b":1,"a":2,"C":3})"
        << QVariant(QVariantMap{{"C", 3LL}, {"a", 2LL}, {"b", 1LL}});
    QTest::newRow("last duplicate wins") << R"({"a":1,"a":2})" << QVariant(QVariantMap{{"a", 2LL}});
    // The later value replaces the earlier one completely, even when the type changes; the two are
    // not merged.
    QTest::newRow("duplicate replaces a nested value")
        << R"({"a":{"x":1},"b":0,"a":[true]})"
        << QVariant(QVariantMap{{"a", QVariantList{true}}, {"b", 0LL}});
    // One comma is allowed straight after an opening brace or bracket if an entry follows. The
    // rejected rows cover a comma with nothing after it.
    QTest::newRow("comma after opening brace") << R"({,"a":1})" << QVariant(QVariantMap{{"a", 1LL}});
    QTest::newRow("comma after opening bracket") << "[,1]" << QVariant(QVariantList{1LL});
    QTest::newRow("diagnosis result")
        << R"({"ok":false,"errorString":"\u672a\u77e5\u6545\u969c","errorCode":"R0001"})"
        << QVariant(QVariantMap{{"errorCode", QStringLiteral("R0001")},
                                {"errorString", QString::fromUtf8("未知故障")},
                                {"ok", false}});

    // Strings.
    QTest::newRow("plain string") << R"("plain text")" << QVariant(QStringLiteral("plain text"));
    QTest::newRow("empty string") << R"("")" << QVariant(QString(""));
    // No raw literal here: the text itself must hold a line feed and U+0001, where the escape rows
    // hand the reader a backslash and a letter.
    QTest::newRow("raw line feed and control character kept")
        << QString("\"a\nb\x01\"") << QVariant(QString("a\nb\x01"));
    QTest::newRow("raw non-ASCII kept")
        << QString::fromUtf8("\"未知故障\"") << QVariant(QString::fromUtf8("未知故障"));
    QTest::newRow("named escapes")
        << R"("\b\f\n\r\t\"\\\/")" << QVariant(QString("\b\f\n\r\t\"\\/"));
    QTest::newRow("text around escapes") << R"("ab\ncd\"ef")" << QVariant(QString("ab\ncd\"ef"));
    QTest::newRow("unicode escape") << R"("a\u00e9b")" << QVariant(QString::fromUtf8("aéb"));
    QTest::newRow("unicode escape upper case digits") << R"("\u00C9")" << QVariant(QString::fromUtf8("É"));
    // Each escape gives one UTF-16 unit; side by side in a QString, d83d and de00 are the emoji.
    QTest::newRow("surrogates stay two units")
        << R"("\ud83d\ude00")" << QVariant(QString::fromUtf8("😀"));
    QTest::newRow("unknown escape is the letter") << R"("\q")" << QVariant(QStringLiteral("q"));
    QTest::newRow("escaped slash") << R"("x\/y")" << QVariant(QStringLiteral("x/y"));
    // The four digits are read as two pairs: zz counts as 0 and 41 is 0x41, so the unit is U+0041,
    // the letter A.
    QTest::newRow("pair that is no hex number counts as 0")
        << R"("\uzz41")" << QVariant(QStringLiteral("A"));
    // Only three characters follow the u, the closing quote included, so there is no room for four
    // digits and the 12 stays as text.
    QTest::newRow("unicode escape too short is the letter u")
        << R"("\u12")" << QVariant(QStringLiteral("u12"));
    // The shortest text that still has four digits, to catch an off-by-one in that length test.
    QTest::newRow("unicode escape with just the quote after it")
        << R"("\u0041")" << QVariant(QStringLiteral("A"));

    // Deep nesting grows the parser stacks past their first 128 entries.
    QTest::newRow("200 nested lists")
        << repeated("[", 200) + repeated("]", 200) << nestedLists(200);
    // 199 openings around an innermost {"a":1} make 200 maps, as in nestedMaps(200).
    QTest::newRow("200 nested objects")
        << repeated(R"({"a":)", 199) + R"({"a":1})" + repeated("}", 199) << nestedMaps(200);
}

void TestJsonReader::readsDocuments()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    JsonReader reader;
    QVERIFY2(reader.parse(text), qPrintable(reader.errorString()));
    // A successful parse must leave no message behind.
    QCOMPARE(reader.errorString(), QString());
    COMPARE_SAME_VARIANT(reader.result(), expected);
}

void TestJsonReader::rejectsDocuments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // Where a value is expected there are too many candidates to list.
    QTest::newRow("empty text") << "" << " at line 1 pos 0";
    // The position is the number of characters consumed, here the three blanks.
    QTest::newRow("blanks only end after the blanks") << "   " << " at line 1 pos 3";
    // The line goes up at the line feed, but the position still counts from the start of the text.
    QTest::newRow("white space with a line feed") << " \n\t" << " at line 2 pos 3";
    // The bracket has already been read when the error is found, so the position is 4, just past
    // it.
    QTest::newRow("comma before closing bracket") << "[1,]" << " at line 1 pos 4";
    QTest::newRow("two commas") << "[1,,2]" << " at line 1 pos 4";
    // The first comma is skipped, so the fault is the bracket where a value must follow.
    QTest::newRow("lone comma in list") << "[,]" << " at line 1 pos 3";
    QTest::newRow("member without value") << R"({"a":})" << " at line 1 pos 6";

    QTest::newRow("missing comma in list") << "[1 2]" << "Expected ']', ',' at line 1 pos 4";
    // At the end of the text the position is its length.
    QTest::newRow("unclosed list") << "[1,2" << "Expected ']', ',' at line 1 pos 4";
    QTest::newRow("colon in list") << R"(["a":1])" << "Expected ']', ',' at line 1 pos 5";
    QTest::newRow("missing colon") << R"({"a" 1})" << "Expected ':' at line 1 pos 6";
    QTest::newRow("key without value") << R"({"a":1,"b"})" << "Expected ':' at line 1 pos 11";
    // Straight after the brace the message offers '}' and ',' but no string, unlike the rows where
    // a comma came before.
    QTest::newRow("number as key") << "{1}" << "Expected '}', ',' at line 1 pos 2";
    QTest::newRow("missing comma in object") << R"({"a":1 "b":2})" << "Expected '}', ',' at line 1 pos 10";
    QTest::newRow("comma before closing brace") << R"({"a":1,})" << "Expected 'string' at line 1 pos 8";
    QTest::newRow("lone comma in object") << "{,}" << "Expected 'string' at line 1 pos 3";
    QTest::newRow("word after document") << "{} x" << "Expected 'end of file' at line 1 pos 4";
    QTest::newRow("second value") << "1 2" << "Expected 'end of file' at line 1 pos 3";
    QTest::newRow("extra closing brace") << R"({"a":1}})" << "Expected 'end of file' at line 1 pos 8";
    QTest::newRow("position counts from the start of the text")
        << "{\"a\":1}\n\n]" << "Expected 'end of file' at line 3 pos 10";
    // The line feed counts for the position (five characters of string, a blank and the x make 7)
    // but not for the line.
    QTest::newRow("line feed inside a string is not a line")
        << "\"a\nb\" x" << "Expected 'end of file' at line 1 pos 7";
    QTest::newRow("unclosed after 200 levels")
        << repeated("[", 200) << "Expected ']', ',' at line 1 pos 200";

    // Lexical faults.
    QTest::newRow("unreadable character stays unread") << "%" << " at line 1 pos 0";
    // The position stops before the % at 5: two blanks, a line feed and two blanks.
    QTest::newRow("unreadable character on line 2") << "  \n  %" << " at line 2 pos 5";
    QTest::newRow("non-ASCII outside a string") << QString::fromUtf8("é") << " at line 1 pos 0";
    QTest::newRow("point without digits before") << ".5" << " at line 1 pos 0";
    // The letters are consumed before the word is refused, hence 3; a word with no keyword's first
    // letter, as in the next row, stays at 0.
    QTest::newRow("word that is no keyword") << "nul" << " at line 1 pos 3";
    QTest::newRow("upper case keyword") << "True" << " at line 1 pos 0";
    // The whole word is consumed, so the x is not left over as a second token after a valid null.
    QTest::newRow("keyword followed by letters") << "nullx" << " at line 1 pos 5";
    QTest::newRow("true followed by letters") << "truex" << " at line 1 pos 5";
    // The bad word comes where ']' and ',' are also possible, so this message has a list, unlike a
    // bad word at the start of the text.
    QTest::newRow("bad word after opening bracket")
        << "[truex]" << "Expected ']', ',' at line 1 pos 6";
    QTest::newRow("unterminated string") << "\"abc" << " at line 1 pos 4";
    // The escaped quote belongs to the string, so the text runs out at its fifth character.
    QTest::newRow("string ended by an escaped quote") << R"("ab\")" << " at line 1 pos 5";
}

void TestJsonReader::rejectsDocuments()
{
    QFETCH(QString, text);
    QFETCH(QString, error);

    JsonReader reader;
    QVERIFY(!reader.parse(text));
    QCOMPARE(reader.errorString(), error);
    // A refused text must leave an invalid result, not the part read before the fault.
    QVERIFY(!reader.result().isValid());
}

void TestJsonReader::keepsOnlyTheLastParse()
{
    JsonReader reader;
    QVERIFY(!reader.result().isValid());
    QCOMPARE(reader.errorString(), QString());

    QVERIFY(reader.parse(R"({"a":1})"));
    // The failure comes after a success on purpose: the map from the line before must be gone.
    QVERIFY(!reader.parse("[1,"));
    QVERIFY(!reader.result().isValid());
    QCOMPARE(reader.errorString(), QStringLiteral(" at line 1 pos 3"));

    // The other way round, a success must clear the message of the failure.
    QVERIFY(reader.parse("[true]"));
    QCOMPARE(reader.errorString(), QString());
    COMPARE_SAME_VARIANT(reader.result(), QVariant(QVariantList{true}));
}

// The tests need no event loop, so no application object is made. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestJsonReader)

#include "tst_jsonreader.moc"
