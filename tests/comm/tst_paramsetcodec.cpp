/*
 * Pins down how ParamSetCodec turns a parameter set into file content and back. On the way out,
 * formatLine writes "name:value:value" lines, and encode follows each text byte with a filler byte
 * and wraps the result in Base64; on the way in, decode undoes this and parseText splits the text
 * into names and values. Most tests are driven by tables, with fixed fillers in place of the
 * default so that the expected bytes can be stated. The last test runs shipped sets through decode
 * and parseText and checks their contents.
 */
#include "paramsetcodec.h"

#include <QtTest>

#include <cstdlib>
#include <limits>
#include <memory>

using Values = QVector<qint32>;
using ValueRows = QVector<Values>;

namespace {

// Hands out the given bytes in turn, starting over at the end.
ParamSetCodec::Filler sequenceFiller(const QByteArray &bytes)
{
    // The position sits behind a shared pointer so that copies of the lambda go on from the same
    // place instead of each starting over. The bytes must not be empty, since the position is
    // taken modulo their number. With ff fe fd fc the fifth call gives ff again.
    auto next = std::make_shared<int>(0);
    return [bytes, next]() { return quint8(bytes.at((*next)++ % bytes.size())); };
}

ParamSetCodec::Filler countingFiller()
{
    // Call number i, counted from zero, gives i modulo 256, because the counter is a quint8 and
    // goes from 255 back to 0. A filler byte therefore tells which text byte it was drawn for.
    auto next = std::make_shared<quint8>(0);
    return [next]() { return (*next)++; };
}

QByteArray everyNonZeroByte()
{
    // Zero is left out because decode takes a zero text byte as the end of the text, so it could
    // not survive a round trip.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// A text shaped like a saved set: a long single line of Base64 comes out of it.
QByteArray setLikeText()
{
    // The values run from -70000 to 82000, so both signs and several lengths occur, and the number
    // of lines matches the 153 that the factory sets are checked for.
    QByteArray text;
    for (int i = 0; i < 153; ++i)
        text += "Variable_" + QByteArray::number(i) + ":" + QByteArray::number(i * 1000 - 70000) + ":-1\n";
    return text;
}

bool isStrictBase64(const QByteArray &content)
{
    // The abort option is what makes this strict: by default QByteArray skips characters outside
    // the alphabet, line ends among them, and reports no error.
    return QByteArray::fromBase64Encoding(content, QByteArray::AbortOnBase64DecodingErrors).decodingStatus
           == QByteArray::Base64DecodingStatus::Ok;
}

} // namespace

// Qt Test finds the tests through the private slots section and runs each one once for every row
// that the slot of the same name with _data has added. A test moved out of that section would
// silently stop running.
class TestParamSetCodec : public QObject
{
    Q_OBJECT
private slots:
    void encodeKnownAnswer_data();
    void encodeKnownAnswer();
    void encodeInterleavesFiller();
    void defaultFillerFollowsProcessGenerator();
    void roundTrip_data();
    void roundTrip();
    void decodeSkipsWhatEditorsAdd_data();
    void decodeSkipsWhatEditorsAdd();
    void decodeRefusesDamaged_data();
    void decodeRefusesDamaged();
    void decodeStream_data();
    void decodeStream();
    void parseText_data();
    void parseText();
    void formatLine_data();
    void formatLine();
    void formatThenParse();
    void pieces_data();
    void pieces();
    void piecesCoverEveryWidth();
    void factorySetsAreWellFormed_data();
    void factorySetsAreWellFormed();
};

void TestParamSetCodec::encodeKnownAnswer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("fillers");
    QTest::addColumn<QByteArray>("content");
    // 41 00 3A 00 31 00 0A 00
    QTest::newRow("zero filler") << QByteArray("A:1\n") << QByteArray(1, '\0') << QByteArray("QQA6ADEACgA=");
    // 41 FF 3A FE 31 FD 0A FC
    QTest::newRow("varying filler") << QByteArray("A:1\n") << QByteArray::fromHex("fffefdfc")
                                    << QByteArray("Qf86/jH9Cvw=");
    // 41 00: one text byte gives two padding characters
    QTest::newRow("one byte") << QByteArray("A") << QByteArray(1, '\0') << QByteArray("QQA=");
    // No text byte means no filler byte either, so the content is empty rather than padding.
    QTest::newRow("empty") << QByteArray() << QByteArray(1, '\0') << QByteArray();
}

void TestParamSetCodec::encodeKnownAnswer()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, fillers);
    QFETCH(QByteArray, content);
    QCOMPARE(ParamSetCodec::encode(text, sequenceFiller(fillers)), content);
}

void TestParamSetCodec::encodeInterleavesFiller()
{
    // The text has 18 bytes, so the stream has 36 bytes and the fillers must be 0 to 17 in that
    // order. A filler drawn twice, or drawn ahead of its turn, would show as a shifted number.
    const QByteArray text("Gas_Press_Set_C:5\n");
    const QByteArray content = ParamSetCodec::encode(text, countingFiller());
    QVERIFY(isStrictBase64(content));
    QVERIFY(!content.contains('\n'));
    QVERIFY(!content.contains('\r'));

    // Plain decoding is enough here, since the strict check above has already ruled out skipped
    // characters.
    const QByteArray stream = QByteArray::fromBase64(content);
    QCOMPARE(stream.size(), 2 * text.size());
    for (int i = 0; i < text.size(); ++i) {
        QCOMPARE(stream.at(2 * i), text.at(i));
        QCOMPARE(quint8(stream.at(2 * i + 1)), quint8(i));
    }
}

void TestParamSetCodec::defaultFillerFollowsProcessGenerator()
{
    const QByteArray text("Inj_Gas_Total_Gain1_C:120\n");
    // Seeding twice with the same number makes std::rand repeat its sequence. The loop below draws
    // again what encode drew, so encode must take exactly one number per text byte, in text order,
    // and keep its low eight bits. Any other std::rand call between the two seedings and their
    // draws would break the match.
    std::srand(20240607);
    const QByteArray stream = QByteArray::fromBase64(ParamSetCodec::encode(text));
    std::srand(20240607);
    for (int i = 1; i < stream.size(); i += 2)
        QCOMPARE(quint8(stream.at(i)), quint8(std::rand() & 0xFF));
}

void TestParamSetCodec::roundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("fillers");
    // Each text is either empty or ends with a line end, because decode refuses a text whose last
    // line is not ended.
    const QList<QPair<const char *, QByteArray>> texts = {
        {"empty", QByteArray()},
        {"line end only", QByteArray("\n")},
        {"one line", QByteArray("Gas_Press_Set_C:5\n")},
        {"two lines", QByteArray("Gas_Press_Set_C:5\nCrank_Angle_Adv_Map:266:-10:1\n")},
        {"utf8 name", QByteArray("Zündwinkel:-1\n")},
        {"every non-zero byte", everyNonZeroByte() + '\n'},
        {"set-sized", setLikeText()},
    };
    // The mixed filler holds 0a and 3a, the line end and the colon of the text format, and also a
    // zero. If decode ever read a filler as text, these would split lines or end the text early.
    // Seven texts with three fillers give 21 rows.
    const QList<QPair<const char *, QByteArray>> fillers = {
        {"zero filler", QByteArray(1, '\0')},
        {"ff filler", QByteArray(1, char(0xFF))},
        {"mixed filler", QByteArray::fromHex("00ff0a3a2b")},
    };
    for (const auto &text : texts) {
        for (const auto &filler : fillers)
            QTest::addRow("%s, %s", text.first, filler.first) << text.second << filler.second;
    }
}

void TestParamSetCodec::roundTrip()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, fillers);
    QByteArray decoded;
    QString error;
    QVERIFY(ParamSetCodec::decode(ParamSetCodec::encode(text, sequenceFiller(fillers)), &decoded, &error));
    QCOMPARE(decoded, text);
    QVERIFY(error.isEmpty());
}

// Lines of at most width characters, each ended by lineEnd, as mail programs
// and Base64 tools wrap their text.
QByteArray wrapped(const QByteArray &b64, int width, const QByteArray &lineEnd)
{
    // The last line may be shorter, as mid stops at the end of the data, and it gets a line end
    // too. The width must be above zero or the loop would not move on. Empty input gives no line
    // at all.
    QByteArray lines;
    for (int at = 0; at < b64.size(); at += width)
        lines += b64.mid(at, width) + lineEnd;
    return lines;
}

void TestParamSetCodec::decodeSkipsWhatEditorsAdd_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("text");

    const QByteArray set = setLikeText();
    // The content is long enough to be wrapped many times, and the counting filler varies the
    // characters that the line ends fall between.
    const QByteArray b64 = ParamSetCodec::encode(set, countingFiller());
    QTest::newRow("as written") << b64 << set;
    QTest::newRow("a line end") << b64 + "\n" << set;
    QTest::newRow("a CR LF line end") << b64 + "\r\n" << set;
    QTest::newRow("two line ends") << b64 + "\n\n" << set;
    QTest::newRow("a bare CR at the end") << b64 + "\r" << set;
    QTest::newRow("a line end first") << "\n" + b64 << set;
    QTest::newRow("a Windows editor's byte-order mark") << "\xEF\xBB\xBF" + b64 + "\r\n" << set;
    QTest::newRow("a DOS tool's end-of-file mark") << b64 + "\r\n\x1A" << set;
    QTest::newRow("wrapped at 76 with CR LF, as mail programs do") << wrapped(b64, 76, "\r\n") << set;
    QTest::newRow("wrapped at 64 with LF") << wrapped(b64, 64, "\n") << set;
    // This is the twelve characters "QQA6ADEACgA=". The blank goes in after the fourth and the
    // zero byte after the eighth, so what is left once they are skipped is the same content again.
    const QByteArray short64 = ParamSetCodec::encode("A:1\n", sequenceFiller(QByteArray(1, '\0')));
    QTest::newRow("a blank inside") << short64.left(4) + ' ' + short64.mid(4) << QByteArray("A:1\n");
    QTest::newRow("a zero byte inside") << short64.left(8) + '\0' + short64.mid(8) << QByteArray("A:1\n");
}

// Characters outside the Base64 alphabet carry nothing and are skipped.
void TestParamSetCodec::decodeSkipsWhatEditorsAdd()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, text);
    QByteArray decoded;
    QString error;
    QVERIFY2(ParamSetCodec::decode(content, &decoded, &error), qPrintable(error));
    QCOMPARE(decoded, text);
}

void TestParamSetCodec::decodeRefusesDamaged_data()
{
    // Rows fail either because the Base64 left after skipping is not whole or because the decoded
    // text does not end with a line end. For the cut inside a value, 48 characters hold 36 stream
    // bytes and so 18 text bytes, "Gas_Press_Set_C:12", which only the missing line end gives
    // away.
    QTest::addColumn<QByteArray>("content");
    // "QQA6ADEACgA=" is "A:1\n" with zero filler.
    // What is left once the characters outside the alphabet are skipped.
    QTest::newRow("character outside the alphabet") << QByteArray("QQA6AD*ACgA=");
    // Skipping the underscore leaves 11 characters, which is no whole number of groups of four.
    // The two bytes skipped in the next row also leave 11.
    QTest::newRow("url-safe alphabet") << QByteArray("Qf86_jH9Cvw=");
    QTest::newRow("non-ascii byte") << QByteArray("QQA6ADEA\xc3\xa4gA=");
    QTest::newRow("cut short by one") << QByteArray("QQA6ADEACgA");
    QTest::newRow("cut short by two") << QByteArray("QQA6ADEACg");
    QTest::newRow("padding missing") << QByteArray("QQA");
    // The length, eight, is a multiple of four, so only the place of the padding shows the damage.
    QTest::newRow("padding inside") << QByteArray("QQ==QQA=");
    QTest::newRow("three padding characters") << QByteArray("QQA6ADEACg===");
    QTest::newRow("padding only") << QByteArray("====");
    // Cut at a multiple of four characters the Base64 is sound, but the text
    // stops inside a value: this one would load 12 for 120.
    QTest::newRow("cut inside a value")
        << ParamSetCodec::encode("Gas_Press_Set_C:120\n", sequenceFiller(QByteArray(1, '\0'))).left(48);
    QTest::newRow("single text byte") << QByteArray::fromHex("41").toBase64();
    QTest::newRow("last line without line end") << QByteArray::fromHex("41003aff3100").toBase64();
    // The text bytes are "A:1", a zero, and a line end. The zero ends the text before the line end
    // is reached, so the last line counts as not ended.
    QTest::newRow("zero text byte inside the last line") << QByteArray::fromHex("41003a00310000000a00").toBase64();
}

void TestParamSetCodec::decodeRefusesDamaged()
{
    QFETCH(QByteArray, content);
    // The output starts out filled so that the test can tell a decode that clears it on failure
    // from one that merely leaves it alone.
    QByteArray text("left over");
    QString error;
    QVERIFY(!ParamSetCodec::decode(content, &text, &error));
    QVERIFY(text.isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestParamSetCodec::decodeStream_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    // Seven bytes put the text at places 0, 2, 4 and 6. The line end is there, and the filler that
    // would follow it carries nothing, so its absence is no damage.
    QTest::newRow("last filler missing") << QByteArray::fromHex("41003a0031000a") << QByteArray("A:1\n");
    QTest::newRow("filler values ignored") << QByteArray::fromHex("41003aff31000aee") << QByteArray("A:1\n");
    // The text bytes are 41, 0a, 00 and 42. Reading stops at the zero, so the 42 behind it is
    // dropped without an error.
    QTest::newRow("zero text byte ends the text") << QByteArray::fromHex("41000a000000420a") << QByteArray("A\n");
    // A text that ends before its first byte is empty, and like the empty file it is accepted
    // without a line end.
    QTest::newRow("zero text byte first") << QByteArray::fromHex("00004100") << QByteArray();
}

void TestParamSetCodec::decodeStream()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, text);
    // Filled beforehand so that the rows expecting an empty text prove that decode replaces the
    // old contents.
    QByteArray decoded("left over");
    QString error;
    QVERIFY(ParamSetCodec::decode(stream.toBase64(), &decoded, &error));
    QCOMPARE(decoded, text);
}

void TestParamSetCodec::parseText_data()
{
    // Names and values hold one entry for each good line, in text order, while bad holds the
    // refused lines as they stood in the text.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<ValueRows>("values");
    QTest::addColumn<QStringList>("bad");

    const int min = std::numeric_limits<qint32>::min();
    const int max = std::numeric_limits<qint32>::max();
    QTest::newRow("two lines") << QByteArray("A:1\nB:-10:1:2\n") << QStringList{"A", "B"}
                               << ValueRows{{1}, {-10, 1, 2}} << QStringList();
    // parseText is more lenient than decode here: a missing last line end is refused there but
    // accepted at this step.
    QTest::newRow("no final line end") << QByteArray("A:1\nB:2") << QStringList{"A", "B"}
                                       << ValueRows{{1}, {2}} << QStringList();
    QTest::newRow("32-bit limits") << QByteArray("L:-2147483648:2147483647\n") << QStringList{"L"}
                                   << ValueRows{{min, max}} << QStringList();
    // Repeated names must not be merged or sorted, so that a set can be written back with the same
    // lines in the same order.
    QTest::newRow("duplicates kept in order")
        << QByteArray("OBD_Clear_Period:50\nX:1\nOBD_Clear_Period:50\n")
        << QStringList{"OBD_Clear_Period", "X", "OBD_Clear_Period"} << ValueRows{{50}, {1}, {50}} << QStringList();
    QTest::newRow("empty lines passed over") << QByteArray("\nA:1\n\n\nB:2\n\n") << QStringList{"A", "B"}
                                             << ValueRows{{1}, {2}} << QStringList();
    QTest::newRow("plus sign") << QByteArray("A:+7\n") << QStringList{"A"} << ValueRows{{7}} << QStringList();
    // As QByteArray::toInt reads a number: what editors put around it is no part of it.
    QTest::newRow("CR LF line ends") << QByteArray("A:1\r\nB:-10:1:2\r\n\r\n") << QStringList{"A", "B"}
                                     << ValueRows{{1}, {-10, 1, 2}} << QStringList();
    QTest::newRow("blanks around values") << QByteArray("A: 1\nB:\t-10 : 1:2 \n") << QStringList{"A", "B"}
                                          << ValueRows{{1}, {-10, 1, 2}} << QStringList();
    QTest::newRow("blank lines passed over") << QByteArray("A:1\n  \n\t\nB:2\n") << QStringList{"A", "B"}
                                             << ValueRows{{1}, {2}} << QStringList();
    QTest::newRow("utf8 name") << QByteArray("Zündwinkel:3\n") << QStringList{QStringLiteral("Zündwinkel")}
                               << ValueRows{{3}} << QStringList();
    QTest::newRow("empty text") << QByteArray() << QStringList() << ValueRows() << QStringList();

    // Each bad line between two good ones: only the bad one is reported and left out.
    const QList<QByteArray> badLines = {
        "X", "X:", "X:1:", "X::1", ":5", "X:abc", "X:1.5", "X:0x10", "X:1 2", "X: ", "X:-", "X:- 1", "X:1\x1A",
        "X:2147483648", "X:-2147483649", "X:99999999999999999999",
    };
    // A line is bad as a whole if it has no name, no value, an empty piece as in "X::1" or "X:1:",
    // or a piece that is not a decimal 32-bit number. 2147483648 is one above the largest qint32
    // and -2147483649 one below the smallest, so both must be refused rather than wrapped.
    for (const QByteArray &bad : badLines) {
        QTest::addRow("bad \"%s\"", bad.constData())
            << QByteArray("A:1\n" + bad + "\nB:2\n") << QStringList{"A", "B"} << ValueRows{{1}, {2}}
            << QStringList{QString::fromUtf8(bad)};
    }
}

void TestParamSetCodec::parseText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(ValueRows, values);
    QFETCH(QStringList, bad);

    QStringList reported;
    const QVector<ParamLine> lines = ParamSetCodec::parseText(text, &reported);
    // Names and values are gathered separately, so a failing comparison shows which of the two
    // went wrong.
    QStringList gotNames;
    ValueRows gotValues;
    for (const ParamLine &line : lines) {
        gotNames << line.name;
        gotValues << line.values;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotValues, values);
    QCOMPARE(reported, bad);
}

void TestParamSetCodec::formatLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("one value") << QStringLiteral("Gas_Press_Set_C") << Values{5} << QByteArray("Gas_Press_Set_C:5\n");
    QTest::newRow("pieces") << QStringLiteral("Inj_Time_Gain_Values") << Values{-10, 1, 2}
                            << QByteArray("Inj_Time_Gain_Values:-10:1:2\n");
    QTest::newRow("32-bit limits") << QStringLiteral("L")
                                   << Values{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}
                                   << QByteArray("L:-2147483648:2147483647\n");
    QTest::newRow("utf8 name") << QStringLiteral("Zündwinkel") << Values{0} << QByteArray("Zündwinkel:0\n");
}

void TestParamSetCodec::formatLine()
{
    QFETCH(QString, name);
    QFETCH(Values, values);
    QFETCH(QByteArray, line);
    QCOMPARE(ParamSetCodec::formatLine(name, values), line);
}

void TestParamSetCodec::formatThenParse()
{
    QVector<ParamLine> lines;
    Values map;
    // The product is unsigned and wraps modulo 2^32, where a signed one could overflow, which is
    // undefined. The cast then gives values of both signs over the whole range: the first is
    // -1701077859, the second 892811578.
    for (int i = 0; i < 36; ++i)
        map << qint32(0x9A9B9C9Du * quint32(i + 1));
    // The repeated name checks that a duplicate comes back as a line of its own at its old place.
    lines << ParamLine{QStringLiteral("Crank_Angle_Adv_Map"), map} << ParamLine{QStringLiteral("OBD_Clear_Period"), {50}}
          << ParamLine{QStringLiteral("OBD_Clear_Period"), {50}} << ParamLine{QStringLiteral("Neg"), {-1, -128, 0}};
    QByteArray text;
    for (const ParamLine &line : lines)
        text += ParamSetCodec::formatLine(line.name, line.values);

    QStringList bad;
    const QVector<ParamLine> parsed = ParamSetCodec::parseText(text, &bad);
    QVERIFY(bad.isEmpty());
    // A failed QCOMPARE leaves the test function, so this also keeps the loop below from indexing
    // past the end of a shorter result.
    QCOMPARE(parsed.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(parsed.at(i).name, lines.at(i).name);
        QCOMPARE(parsed.at(i).values, lines.at(i).values);
    }
}

void TestParamSetCodec::pieces_data()
{
    QTest::addColumn<int>("byteCount");
    QTest::addColumn<QVector<int>>("offsets");
    QTest::addColumn<QVector<int>>("widths");
    QTest::newRow("1 byte") << 1 << QVector<int>{0} << QVector<int>{1};
    QTest::newRow("2 bytes") << 2 << QVector<int>{0} << QVector<int>{2};
    QTest::newRow("4 bytes") << 4 << QVector<int>{0} << QVector<int>{4};
    // Pieces are four bytes wide as long as that many are left, and the last takes the remainder:
    // 5 splits into 4 and 1, 10 into 4, 4 and 2.
    QTest::newRow("5 bytes") << 5 << QVector<int>{0, 4} << QVector<int>{4, 1};
    QTest::newRow("10 bytes") << 10 << QVector<int>{0, 4, 8} << QVector<int>{4, 4, 2};
    QTest::newRow("12 bytes") << 12 << QVector<int>{0, 4, 8} << QVector<int>{4, 4, 4};
    QTest::newRow("45 bytes") << 45 << QVector<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}
                              << QVector<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1};
    // Zero and negative counts give an empty list, so a caller that loops over the pieces does
    // nothing.
    QTest::newRow("no bytes") << 0 << QVector<int>() << QVector<int>();
    QTest::newRow("negative") << -3 << QVector<int>() << QVector<int>();
}

void TestParamSetCodec::pieces()
{
    QFETCH(int, byteCount);
    QFETCH(QVector<int>, offsets);
    QFETCH(QVector<int>, widths);
    QVector<int> gotOffsets;
    QVector<int> gotWidths;
    for (const ParamPiece &piece : ParamSetCodec::pieces(byteCount)) {
        gotOffsets << piece.offset;
        gotWidths << piece.bytes;
    }
    QCOMPARE(gotOffsets, offsets);
    QCOMPARE(gotWidths, widths);
}

void TestParamSetCodec::piecesCoverEveryWidth()
{
    for (int byteCount = 1; byteCount <= 300; ++byteCount) {
        const QVector<ParamPiece> pieces = ParamSetCodec::pieces(byteCount);
        // Adding 3 before dividing rounds up: 5 bytes need 2 pieces and so do 8, while 9 need 3.
        QCOMPARE(pieces.size(), (byteCount + 3) / 4);
        int next = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            // The running sum of the widths is the offset expected next, so a gap or an overlap
            // between two pieces fails here.
            QCOMPARE(pieces.at(i).offset, next);
            QVERIFY(pieces.at(i).bytes >= 1 && pieces.at(i).bytes <= 4);
            // Only the last piece may be narrower than four bytes.
            if (i + 1 < pieces.size())
                QCOMPARE(pieces.at(i).bytes, 4);
            next += pieces.at(i).bytes;
        }
        QCOMPARE(next, byteCount);
    }
}

void TestParamSetCodec::factorySetsAreWellFormed_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<int>("fuelType");
    QTest::addColumn<int>("group");
    // There is no group 7, so the two fuels give 16 sets. The number paired with each fuel is the
    // value its sets must hold in Eng_Fuel_Type_C.
    const QList<int> groups = {1, 2, 3, 4, 5, 6, 8, 9};
    for (const auto &fuel : {qMakePair(QStringLiteral("CNG"), 0), qMakePair(QStringLiteral("LPG"), 1)}) {
        for (const int group : groups)
            QTest::addRow("%s_%d", qPrintable(fuel.first), group) << fuel.first << fuel.second << group;
    }
}

void TestParamSetCodec::factorySetsAreWellFormed()
{
    QFETCH(QString, fuel);
    QFETCH(int, fuelType);
    QFETCH(int, group);
    const QString path =
        QFINDTESTDATA(QStringLiteral("../../src/resources/default_%1_%2.set").arg(fuel).arg(group));
    // QFINDTESTDATA gives an empty path when it finds no such file, so a missing set fails at the
    // open.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray content = file.readAll();
    // Checked apart from decode, which skips foreign characters and would therefore accept a file
    // that had been wrapped or edited.
    QVERIFY(isStrictBase64(content));
    QVERIFY(!content.contains('\n'));

    QByteArray text;
    QString error;
    QVERIFY2(ParamSetCodec::decode(content, &text, &error), qPrintable(error));
    QVERIFY(text.endsWith('\n'));
    QStringList bad;
    const QVector<ParamLine> lines = ParamSetCodec::parseText(text, &bad);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('|'))));
    QCOMPARE(lines.size(), 153);
    QCOMPARE(lines.first().name, QStringLiteral("Inj_Precharge_Time"));
    QCOMPARE(lines.last().name, QStringLiteral("Inj_VehicleSp_C"));

    QMap<QString, Values> byName;
    for (const ParamLine &line : lines) {
        // A name may occur more than once, but only with equal values; otherwise the result would
        // depend on which of the lines a reader takes.
        if (byName.contains(line.name))
            QCOMPARE(line.values, byName.value(line.name));
        byName.insert(line.name, line.values);
    }
    // With 153 lines and 151 names, two lines are repeats.
    QCOMPARE(byName.size(), 151);
    QCOMPARE(byName.value(QStringLiteral("Eng_Fuel_Type_C")), Values{fuelType});
    QCOMPARE(byName.value(QStringLiteral("Cylinder_Type_C")), Values{4});
    // The sizes count the numbers on the line, not the bytes they stand for.
    QCOMPARE(byName.value(QStringLiteral("Crank_Angle_Adv_Map")).size(), 36);
    QCOMPARE(byName.value(QStringLiteral("Inj_Oil_Res_Time_Map")).size(), 72);
    QCOMPARE(byName.value(QStringLiteral("Press_Gain_Values")).size(), 3);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestParamSetCodec)
#include "tst_paramsetcodec.moc"
