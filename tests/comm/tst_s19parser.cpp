/*
 * Builds firmware files in a temporary folder, constructs an S19Parser on them and compares what
 * comes back with the bytes that went in. The constructor does the conversion: it reads a .s19 or
 * .fw file, checks it and leaves the result as text in language/lang.qml. nextBlock() then reads
 * that work file block by block, and nextChunk() cuts a block into smaller pieces. The tests share
 * m_dir and the AppFolder path, which init() sets anew for each data row. Expected debug lines
 * have to be registered before the call that prints them, which for a refused firmware file is the
 * constructor.
 */
#include "appfolder.h"
#include "debuglog.h"
#include "ecucontract.h"
#include "limitedsaverun.h"
#include "s19parser.h"
#include "srecordtools.h"
#include "srecordwriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// These three are debug lines the parser prints on a refusal, chosen by file name ending.
// ignoreMessage() compares a plain string with the whole message, so they must match to the last
// character. A registered message that does not arrive fails the test, so registering one is also
// an assertion.
const char *const S19Failure = "Parse s19 file error. Maybe it is empty or its format is not correct.";
const char *const FwFailure = "Parse fw file error. Maybe it is empty or its format is not correct.";
// Printed for endings that are neither .s19 nor .fw, including the upper-case .S19.
const char *const OtherFailure = "Parse pro file error. Maybe it is empty or its format is not correct.";

// Holds what a test compares of an S19Block: everything except its valid flag, which the tests
// check on the block itself. Length is kept beside the data so that a block whose length field
// disagrees with its bytes is noticed.
struct BlockData
{
    quint32 address;
    quint32 length;
    QByteArray data;
    // QCOMPARE on two Blocks needs this, since QVector compares element by element with it.
    bool operator==(const BlockData &other) const
    {
        return address == other.address && length == other.length && data == other.data;
    }
};
using Blocks = QVector<BlockData>;

// For readable QCOMPARE failures.
char *toString(const Blocks &blocks)
{
    // Shows at most the first 8 bytes of a block, then its real size. The length field and the
    // data size are both printed, so a mismatch between them can be seen. Two bytes at 0x8000 read
    // like "8000:2:0a29(2) ".
    QByteArray text;
    for (const BlockData &b : blocks) {
        text += QByteArray::number(b.address, 16) + ':' + QByteArray::number(b.length) + ':'
                + b.data.left(8).toHex() + (b.data.size() > 8 ? "..." : "") + "(" + QByteArray::number(b.data.size())
                + ") ";
    }
    // QtTest frees the returned text with delete[], so it has to be a copy made by qstrdup() and
    // not a pointer into the local QByteArray.
    return qstrdup(text.constData());
}

// Takes the length from the data, so an expected block built here agrees with itself.
BlockData blockOf(quint32 address, const QByteArray &data)
{
    return {address, quint32(data.size()), data};
}

// Makes test bytes that show where they came from. Steps of 31 give 256 different values before
// they repeat, and i / 256 shifts the next stretch by one: byte 0 is the seed, byte 256 is the
// seed plus 1. A block that is displaced by 256 bytes therefore does not compare equal. Size 4 and
// seed 6 give 06 25 44 63.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((seed + i * 31 + i / 256) & 0xFF);
    return bytes;
}

// The last line gets a line end too, so rows about a missing final line end have to join their
// lines themselves.
QByteArray lines(const QByteArrayList &list, const QByteArray &lineEnd = "\n")
{
    return list.join(lineEnd) + lineEnd;
}

// A whole S-record file: the records, then the S9 termination record.
QByteArray s19File(const QByteArrayList &records)
{
    return lines(records + QByteArrayList{SRecordWriter::record(9, 0, {})});
}

// Writes the text that a .fw file carries in Base64: a header of address and length, each as 8
// hexadecimal digits with two blanks between, then the data on one line. Two bytes at 0x8000 give
// the header "00008000  00000002". The digits are lower-case here, while the work file has
// upper-case ones. An empty block still gets its data line, which is then empty.
QByteArray blockText(const Blocks &blocks, const QByteArray &lineEnd = "\n")
{
    QByteArray text;
    for (const BlockData &b : blocks) {
        text += QByteArray::number(b.address, 16).rightJustified(8, '0') + "  "
                + QByteArray::number(b.length, 16).rightJustified(8, '0') + lineEnd;
        text += b.data.toHex() + lineEnd;
    }
    return text;
}

// Block text cut into pieces of pieceSize characters, one Base64 line each.
QByteArrayList fwLines(const QByteArray &text, int pieceSize, const QByteArray &suffix = QByteArray())
{
    // Pieces are cut by character count without regard to line ends, so a header or a data line
    // may continue in the next Base64 line. The suffix is added before encoding and becomes part
    // of every decoded piece.
    QByteArrayList list;
    for (int offset = 0; offset < text.size(); offset += pieceSize)
        list << (text.mid(offset, pieceSize) + suffix).toBase64();
    return list;
}

// Each Base64 line decodes to one complete text line with its line end. Empty lines are dropped,
// which removes the empty rest behind the last '\n' but would also remove the data line of an
// empty block. Texts with such blocks go through fwLines() instead.
QByteArrayList fwLinePerTextLine(const QByteArray &text)
{
    QByteArrayList list;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            list << (line + '\n').toBase64();
    }
    return list;
}

// The same record with a wrong checksum.
QByteArray withBadChecksum(QByteArray record)
{
    // Changes the last digit to one that is sure to differ and is still hexadecimal, so the
    // checksum is the one thing wrong with the record.
    record[record.size() - 1] = record.endsWith('0') ? '1' : '0';
    return record;
}

// Stops at the first false from nextBlock(), which means either the end or an error. Callers check
// hasError() afterwards to tell the two apart.
Blocks readBlocks(S19Parser &parser)
{
    Blocks blocks;
    S19Block block;
    while (parser.nextBlock(block))
        blocks << BlockData{block.address, block.length, block.data};
    return blocks;
}

// A file that cannot be opened reads as empty, so where that would hide a failure the expected
// text must not be empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// addColumn() and QFETCH pass values through the meta-type system, which has to know these types
// before their first use below.
Q_DECLARE_METATYPE(Blocks)
Q_DECLARE_METATYPE(QVector<SRecordTools::Run>)

class TestS19Parser : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds these slots by name: initTestCase() runs once, init() and cleanup() run around
    // each data row, and a slot ending in _data fills the table for the slot of the same name
    // without that ending. A renamed test therefore needs its _data slot renamed with it.
    void initTestCase();
    void init();
    void cleanup();

    void dataRecords_data();
    void dataRecords();
    void otherRecordsPassedOver_data();
    void otherRecordsPassedOver();
    void otherToolChains_data();
    void otherToolChains();
    void blocksFollowAddresses_data();
    void blocksFollowAddresses();
    void workFileText();
    void workFileReplaced();
    void longRunsSplit_data();
    void longRunsSplit();
    void chunks_data();
    void chunks();
    void noEmptyOrEndlessChunks();
    void fwFile_data();
    void fwFile();
    void badFileRefused_data();
    void badFileRefused();
    void refusedLineQuotedShort_data();
    void refusedLineQuotedShort();
    void refusalKeepsGoodWorkFile();
    void cutWorkFileKeepsGoodOne();
    void workFileNotWritable_data();
    void workFileNotWritable();
    void workFileBlocks_data();
    void workFileBlocks();
    void missingWorkFileIsError();
    void closeEndsReading();

private:
    QString writeFirmware(const QString &name, const QByteArray &content) const;
    QString workPath() const;
    void overwriteWorkFile(const QByteArray &text) const;
    // Replaced for every data row, so no firmware or work file is left over from the row before.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestS19Parser::initTestCase()
{
    // The refusals asserted here are the readers' lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.files")});
}

// A failed check here makes QtTest skip the test function, so no test runs against a folder that
// was not created. AppFolder is pointed at the temporary folder because the parser puts its work
// file below that path.
void TestS19Parser::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppFolder::setPath(m_dir->path());
}

void TestS19Parser::cleanup()
{
    // The path is cleared before the folder goes, so AppFolder at no time names a deleted folder.
    // Parsers are locals of the test functions and are already destroyed when this runs.
    AppFolder::setPath(QString());
    m_dir.reset();
}

// Returns an empty path when the file cannot be opened or is written short. The bytes go out
// unchanged, as no text mode is asked for, which the rows about line ends rely on. The file is
// closed on return, so its content is on disk before a parser opens it.
QString TestS19Parser::writeFirmware(const QString &name, const QByteArray &content) const
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// The place where the parser leaves the converted text, relative to the folder set in init().
QString TestS19Parser::workPath() const
{
    return m_dir->filePath(QStringLiteral("language/lang.qml"));
}

// A failed check in this helper returns from the helper alone. The test is marked as failed, but
// its caller runs on.
void TestS19Parser::overwriteWorkFile(const QByteArray &text) const
{
    QFile file(workPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
}

// Every row has exactly one record with data bytes, so the test can expect a single block and then
// the end. What varies is the record type and everything around the record.
void TestS19Parser::dataRecords_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("data");

    const QByteArray s0 = SRecordWriter::record(0, 0, "hdr");
    const QByteArray d16 = pattern(16, 1);
    QTest::newRow("S1") << lines({s0, SRecordWriter::record(1, 0x9234, d16), SRecordWriter::record(9, 0x9234, {})}) << quint32(0x9234) << d16;
    const QByteArray d32 = pattern(32, 2);
    QTest::newRow("S2") << lines({s0, SRecordWriter::record(2, 0x123456, d32), SRecordWriter::record(8, 0, {})}) << quint32(0x123456) << d32;
    // The count byte covers address, data and checksum and cannot exceed 255. With the 4 address
    // bytes of S3 and 1 checksum byte, 250 data bytes remain.
    const QByteArray d250 = pattern(250, 3);
    QTest::newRow("S3, longest record") << lines({s0, SRecordWriter::record(3, 0x00145678, d250), SRecordWriter::record(7, 0, {})})
                                        << quint32(0x00145678) << d250;
    // Lowers the digits and keeps the capital S; the row with a lower-case record covers the s as
    // well.
    QTest::newRow("lower-case digits") << s19File({"S1" + SRecordWriter::record(1, 0xABCD, d16).mid(2).toLower()}) << quint32(0xABCD) << d16;
    QTest::newRow("CR LF line ends") << lines({s0, SRecordWriter::record(1, 0x8000, d16), SRecordWriter::record(9, 0, {})}, "\r\n")
                                     << quint32(0x8000) << d16;
    QTest::newRow("last line without line end")
        << (s0 + '\n' + SRecordWriter::record(1, 0x8000, d16) + '\n' + SRecordWriter::record(9, 0, {})) << quint32(0x8000) << d16;
    QTest::newRow("first byte of the flash") << s19File({SRecordWriter::record(1, 0x8000, d16)}) << quint32(0x8000) << d16;
    // What editors and Windows tools add carries nothing, and the record behind it is read.
    QTest::newRow("byte-order mark before the first record")
        << "\xEF\xBB\xBF" + s19File({SRecordWriter::record(1, 0x8000, d16)}) << quint32(0x8000) << d16;
    QTest::newRow("an editor's save: byte-order mark, CR LF")
        << "\xEF\xBB\xBF" + lines({s0, SRecordWriter::record(2, 0x8000, d32), SRecordWriter::record(8, 0, {})}, "\r\n")
        << quint32(0x8000) << d32;
    QTest::newRow("a DOS tool's end-of-file mark after the last line")
        << lines({s0, SRecordWriter::record(1, 0x8000, d16), SRecordWriter::record(9, 0, {})}, "\r\n") + "\x1A"
        << quint32(0x8000) << d16;
    // The marks follow the S9 digits with no line end between, so they have to be stripped from
    // that record before its length is compared with its count.
    QTest::newRow("end-of-file marks filling the last sector, on the last line")
        << s0 + "\r\n" + SRecordWriter::record(1, 0x8000, d16) + "\r\n" + SRecordWriter::record(9, 0, {}) + QByteArray(40, '\x1A')
        << quint32(0x8000) << d16;
    // Plain text is accepted once the termination record has been read. The same kind of text
    // between two records is refused, and so are further S-records after the end;
    // badFileRefused_data() has both.
    QTest::newRow("text after the termination record")
        << lines({s0, SRecordWriter::record(1, 0x8000, d16), SRecordWriter::record(9, 0, {}), "; end of image", "\x1A"})
        << quint32(0x8000) << d16;
    QTest::newRow("lower-case record") << s19File({SRecordWriter::record(1, 0xABCD, d16).toLower()}) << quint32(0xABCD) << d16;
    // The count shows that no record is missing, as the termination record would.
    QTest::newRow("ends with an S5 count, no termination record")
        << lines({s0, SRecordWriter::record(1, 0x8000, d16), SRecordWriter::record(5, 1, {})}) << quint32(0x8000) << d16;
    QTest::newRow("ends with an S6 count, no termination record")
        << lines({s0, SRecordWriter::record(3, 0x8000, d16), SRecordWriter::record(6, 1, {})}) << quint32(0x8000) << d16;
    // The count record need not be the last line of the file. Blank lines and the mark behind it
    // do not stop it from counting as the end.
    QTest::newRow("S5 count, then blank lines and an end-of-file mark")
        << lines({s0, SRecordWriter::record(1, 0x8000, d16), SRecordWriter::record(5, 1, {}), "", "  ", "\x1A"}, "\r\n")
        << quint32(0x8000) << d16;
    // One byte at 0x167FFF, the highest address accepted. It catches an end check that is off by
    // one, since the address just past this byte is 0x168000.
    QTest::newRow("last byte of the flash") << s19File({SRecordWriter::record(3, 0x167FFF, d16.left(1))})
                                            << quint32(0x167FFF) << d16.left(1);
}

void TestS19Parser::dataRecords()
{
    QFETCH(QByteArray, content);
    QFETCH(quint32, address);
    QFETCH(QByteArray, data);

    S19Parser parser(writeFirmware("fw.s19", content));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // The chunk size a new parser starts with; chunks() and noEmptyOrEndlessChunks() change it
    // after construction.
    QCOMPARE(parser.chunkSize, qint16(128));
    // total counts data bytes, without addresses or checksums, and is ready before the first block
    // is read.
    QCOMPARE(parser.total, qint32(data.size()));

    S19Block block;
    QVERIFY(parser.nextBlock(block));
    QVERIFY(block.valid);
    QCOMPARE(block.address, address);
    QCOMPARE(block.length, quint32(data.size()));
    QCOMPARE(block.data, data);
    // At the end nextBlock() returns false and sets no error.
    QVERIFY(!parser.nextBlock(block));
    QVERIFY(!parser.hasError());
}

// Each row is one line placed between two data records. The counts are 1 because one data record
// stands before them; another number would be refused.
void TestS19Parser::otherRecordsPassedOver_data()
{
    QTest::addColumn<QByteArray>("between");

    QTest::newRow("S0 header") << SRecordWriter::record(0, 0, "firmware v2");
    QTest::newRow("S5 count") << SRecordWriter::record(5, 1, {});
    QTest::newRow("S6 count") << SRecordWriter::record(6, 1, {});
    QTest::newRow("blank line") << QByteArray();
    QTest::newRow("blanks only") << QByteArray("   \t");
    QTest::newRow("end-of-file mark") << QByteArray("\x1A");
}

void TestS19Parser::otherRecordsPassedOver()
{
    QFETCH(QByteArray, between);

    const QByteArray first = pattern(16, 4);
    const QByteArray second = pattern(16, 5);
    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0x8000, first), between, SRecordWriter::record(1, 0x8010, second)})));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // The records touch, 0x8000 + 16 = 0x8010, so one block of 32 bytes shows that the line
    // between them neither added bytes nor ended the run.
    QCOMPARE(readBlocks(parser), Blocks({blockOf(0x8000, first + second)}));
    QVERIFY(!parser.hasError());
}

void TestS19Parser::otherToolChains_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QVector<SRecordTools::Run>>("runs");
    // Used to check the tool's output before it is parsed, so a row cannot pass with a file of
    // another shape than its name says.
    QTest::addColumn<QByteArray>("lastRecord"); // the type the tool ends its file with
    QTest::addColumn<QString>("refusal"); // empty: every byte read back where the tool put it

    using Runs = QVector<SRecordTools::Run>;
    // 1000 bytes take several records, which the parser has to join into one block again.
    const Runs oneRun{{0x8000, pattern(1000, 40)}};
    QTest::newRow("srec_cat as it comes: header, S1 data, S5 count") << "srec_cat" << QStringList() << oneRun << QByteArray("S5")
                                                                     << QString();
    QTest::newRow("srec_cat, S2 with an S8 termination, CR LF")
        << "srec_cat" << QStringList{"-address-length=3", "-execution-start-address=0x8000", "-crlf"} << oneRun
        << QByteArray("S8") << QString();
    QTest::newRow("srec_cat, S3 with an S7 termination")
        << "srec_cat" << QStringList{"-address-length=4", "-execution-start-address=0x8000"} << oneRun << QByteArray("S7")
        << QString();
    QTest::newRow("srec_cat, S3 records of 250 bytes") << "srec_cat" << QStringList{"-address-length=4", "-obs=250"} << oneRun
                                                       << QByteArray("S5") << QString();
    QTest::newRow("srec_cat, gaps and the last byte of the flash")
        << "srec_cat" << QStringList()
        << Runs{{0x8000, pattern(300, 41)}, {0x20000, pattern(77, 42)}, {0x167FF0, pattern(16, 43)}} << QByteArray("S5")
        << QString();
    // An S5 count has 16 bits and ends at 65535. One byte per record and 65537 bytes give more
    // records than that, so the tool needs the 24-bit count of S6.
    QTest::newRow("srec_cat, more records than S5 can count: S6")
        << "srec_cat" << QStringList{"-obs=1"} << Runs{{0x8000, pattern(65537, 44)}} << QByteArray("S6") << QString();
    // Nothing shows that no record was lost.
    QTest::newRow("srec_cat, data records only") << "srec_cat" << QStringList{"-data-only"} << oneRun << QByteArray("S1")
                                                 << "既没有结束记录";
    QTest::newRow("objcopy as it comes: header, S1 data, S9") << "objcopy" << QStringList() << oneRun << QByteArray("S9")
                                                              << QString();
    QTest::newRow("objcopy, S3 records of 250 bytes, S7")
        << "objcopy" << QStringList{"--srec-forceS3", "--srec-len=250"} << Runs{{0x20000, pattern(5000, 45)}}
        << QByteArray("S7") << QString();
}

// Files as other S-record tool chains write them, made by the tools themselves.
void TestS19Parser::otherToolChains()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, options);
    QFETCH(QVector<SRecordTools::Run>, runs);
    QFETCH(QByteArray, lastRecord);
    QFETCH(QString, refusal);

    QString error;
    // objcopy() is given a single run, so an objcopy row with more than one would lose the others
    // here and then fail the comparison below.
    const QByteArray content = tool == "srec_cat" ? SRecordTools::srecCat(runs, options, &error)
                                                  : SRecordTools::objcopy(runs.first(), options, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // trimmed() removes the final line end, CR included, so the last element of the split is the
    // last record and not an empty piece.
    QVERIFY2(content.trimmed().split('\n').last().startsWith(lastRecord), content.right(80).constData());

    const QString path = writeFirmware("tool.s19", content);
    // Both messages come from the constructor, so they are registered before the parser exists.
    // Rows without a refusal register nothing.
    if (!refusal.isEmpty()) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(refusal));
        QTest::ignoreMessage(QtDebugMsg, S19Failure);
    }
    S19Parser parser(path);
    QCOMPARE(parser.hasError(), !refusal.isEmpty());
    if (parser.hasError()) {
        QVERIFY2(parser.errorString().contains(refusal), qPrintable(parser.errorString()));
        // A refused file has no blocks to compare.
        return;
    }
    // The runs of a row do not touch and are shorter than the block limit of 196608 bytes, so each
    // run comes back as exactly one block.
    Blocks expected;
    for (const SRecordTools::Run &run : runs)
        expected << blockOf(run.address, run.data);
    QCOMPARE(readBlocks(parser), expected);
    QVERIFY(!parser.hasError());
}

// One record of a test file. Only its size is given; the bytes come from pattern() with the
// record's position as seed. It stands outside the class because Q_DECLARE_METATYPE has to be used
// at namespace scope, before the first QFETCH of the type.
struct RecordSpec
{
    int type;
    quint32 address;
    int size;
};
Q_DECLARE_METATYPE(QVector<RecordSpec>)

void TestS19Parser::blocksFollowAddresses_data()
{
    QTest::addColumn<QVector<RecordSpec>>("recordList");
    QTest::addColumn<QVector<quint32>>("blockAddresses");
    QTest::addColumn<QVector<quint32>>("blockLengths");

    // 0x8000 + 16 = 0x8010, so the first two records join to 32 bytes. 0x9000 is not the next free
    // address and opens a second block.
    QTest::newRow("contiguous, then a gap")
            << QVector<RecordSpec>{{1, 0x8000, 16}, {1, 0x8010, 16}, {1, 0x9000, 8}}
            << QVector<quint32>{0x8000, 0x9000} << QVector<quint32>{32, 8};
    // The first record ends before 0x8110 and the second starts at 0x8111. Joining them would move
    // the second one down by a byte.
    QTest::newRow("gap of one byte") << QVector<RecordSpec>{{1, 0x8100, 16}, {1, 0x8111, 16}}
                                     << QVector<quint32>{0x8100, 0x8111} << QVector<quint32>{16, 16};
    // The ranges touch, as 0x8200 + 16 = 0x8210, but the lower one comes second. A block grows
    // only at its end, so this stays two blocks.
    QTest::newRow("ending where the previous one starts") << QVector<RecordSpec>{{1, 0x8210, 16}, {1, 0x8200, 16}}
                                                          << QVector<quint32>{0x8210, 0x8200} << QVector<quint32>{16, 16};
    QTest::newRow("back to an earlier address") << QVector<RecordSpec>{{1, 0x8300, 16}, {1, 0x8100, 16}}
                                                << QVector<quint32>{0x8300, 0x8100} << QVector<quint32>{16, 16};
    // 0x8110 would continue the first run, but the record at 0x8400 has already closed it. Blocks
    // are not sorted or merged afterwards, so a third one follows.
    QTest::newRow("gap, then the end of the first run")
            << QVector<RecordSpec>{{1, 0x8100, 16}, {1, 0x8400, 16}, {1, 0x8110, 16}}
            << QVector<quint32>{0x8100, 0x8400, 0x8110} << QVector<quint32>{16, 16, 16};
    QTest::newRow("both ends of the flash, a gap between")
            << QVector<RecordSpec>{{3, 0x8000, 16}, {3, 0x167FF0, 16}}
            << QVector<quint32>{0x8000, 0x167FF0} << QVector<quint32>{16, 16};
    // Joining depends on the address and not on the record type: 0xFFF0 + 16 = 0x10000 and 0x10000
    // + 16 = 0x10010, which makes 16 + 16 + 8 = 40 bytes. The first step also crosses the highest
    // address S1 can hold.
    QTest::newRow("S1 runs on into S2") << QVector<RecordSpec>{{1, 0xFFF0, 16}, {2, 0x10000, 16}, {3, 0x10010, 8}}
                                        << QVector<quint32>{0xFFF0} << QVector<quint32>{40};
    // It puts no byte anywhere, so where it points does not matter.
    QTest::newRow("record without data bytes, outside the flash")
            << QVector<RecordSpec>{{1, 0x8100, 16}, {1, 0x900, 0}, {1, 0x8110, 16}}
            << QVector<quint32>{0x8100} << QVector<quint32>{32};
}

void TestS19Parser::blocksFollowAddresses()
{
    QFETCH(QVector<RecordSpec>, recordList);
    QFETCH(QVector<quint32>, blockAddresses);
    QFETCH(QVector<quint32>, blockLengths);

    QByteArrayList content{SRecordWriter::record(0, 0, "hdr")};
    QByteArray allData;
    for (int i = 0; i < recordList.size(); ++i) {
        // The record's index as seed makes neighbouring records differ, so swapped data would
        // show.
        const QByteArray data = pattern(recordList[i].size, i);
        content << SRecordWriter::record(recordList[i].type, recordList[i].address, data);
        allData += data;
    }
    content << SRecordWriter::record(9, 0, {});

    // Every data byte lands in exactly one block, in file order.
    Blocks expected;
    // Walks through the joined data and cuts off one expected block after another. For the lengths
    // 32 and 8 the pieces start at offsets 0 and 32.
    int offset = 0;
    for (int i = 0; i < blockAddresses.size(); ++i) {
        expected << blockOf(blockAddresses[i], allData.mid(offset, int(blockLengths[i])));
        offset += int(blockLengths[i]);
    }
    // Checks the table and not the parser: the block lengths of a row have to add up to the data
    // bytes of its records.
    QCOMPARE(offset, allData.size());

    S19Parser parser(writeFirmware("fw.s19", lines(content)));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    QCOMPARE(parser.total, qint32(allData.size()));
    QCOMPARE(readBlocks(parser), expected);
    QVERIFY(!parser.hasError());
}

// Compares the work file byte by byte with literal text, without the helpers above, so a mistake
// shared by helper and parser cannot hide here.
void TestS19Parser::workFileText()
{
    // Counts 1F and 11 include 2 address bytes and 1 checksum byte, which leaves 28, 28 and 14
    // data bytes at 0x8000, 0x801C and 0x8038. They follow one another and form one block of 70
    // bytes. The fourth data record starts a second block at 0x9000, and its lower-case digits
    // have to come out in upper case.
    const QByteArray content = "S00F000068656C6C6F202020202000003C\n"
                               "S11F80007C0802A6900100049421FFF07C6C1B787C8C23783C60000038630000A6\n"
                               "S11F801C4BFFFFE5398000007D83637880010014382100107C0803A64E80002069\n"
                               "S111803848656C6C6F20776F726C642E0A00C2\n"
                               "S1079000deadbeef30\n"
                               "S5030004F8\n"
                               "S9030000FC\n";
    // Shows that the parser creates the folder itself, as nothing else in this test does.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("language")));

    S19Parser parser(writeFirmware("fw.s19", content));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // 70 bytes of the first block plus 4 of the second; the first header below gives the 70 as
    // 00000046.
    QCOMPARE(parser.total, qint32(74));
    QCOMPARE(readFile(workPath()),
             QByteArray("00008000  00000046\r\n"
                        "7C0802A6900100049421FFF07C6C1B787C8C23783C600000386300004BFFFFE5398000007D83637880010014"
                        "382100107C0803A64E80002048656C6C6F20776F726C642E0A00\r\n"
                        "00009000  00000004\r\n"
                        "DEADBEEF\r\n"));
}

void TestS19Parser::workFileReplaced()
{
    QVERIFY(QDir(m_dir->path()).mkpath("language"));
    // The old text is longer than the new 30 bytes, so a file that was overwritten without being
    // shortened would keep a tail and fail the comparison.
    overwriteWorkFile("00001000  00000001\r\n55\r\nold text, longer than the new one\r\n");

    const QByteArray data = pattern(4, 6);
    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0xA000, data)})));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    QCOMPARE(readFile(workPath()), QByteArray("0000A000  00000004\r\n" + data.toHex().toUpper() + "\r\n"));
    // Hidden files are listed too, so a temporary file left beside the work file would be found.
    QCOMPARE(QDir(m_dir->filePath("language")).entryList(QDir::Files | QDir::Hidden), QStringList{"lang.qml"});
}

void TestS19Parser::longRunsSplit_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("runLength");
    QTest::addColumn<QVector<quint32>>("blockAddresses");
    QTest::addColumn<QVector<quint32>>("blockLengths");

    // The limit holds for both formats, so each length is tried as .s19 and as .fw. In the .fw
    // file the run is one block with one header, which the parser has to split by itself.
    for (const QString &format : {QStringLiteral("s19"), QStringLiteral("fw")}) {
        const QByteArray name = format.toLatin1();
        // 0x30000 is 196608 bytes, the longest block handed out. A run of that length stays whole,
        // with no empty block behind it.
        QTest::newRow(name + ", exactly the limit") << format << 0x30000 << QVector<quint32>{0x8000}
                                                    << QVector<quint32>{0x30000};
        // The second block starts at 0x8000 + 0x30000 = 0x38000 and holds the one byte left over.
        QTest::newRow(name + ", one byte over") << format << 0x30001 << QVector<quint32>{0x8000, 0x38000}
                                                << QVector<quint32>{0x30000, 1};
        // A run may need more than one split: 0x60005 - 2 * 0x30000 leaves 5 bytes, at 0x38000 +
        // 0x30000 = 0x68000.
        QTest::newRow(name + ", over twice the limit")
                << format << 0x60005 << QVector<quint32>{0x8000, 0x38000, 0x68000}
                << QVector<quint32>{0x30000, 0x30000, 5};
    }
}

void TestS19Parser::longRunsSplit()
{
    QFETCH(QString, format);
    QFETCH(int, runLength);
    QFETCH(QVector<quint32>, blockAddresses);
    QFETCH(QVector<quint32>, blockLengths);

    const QByteArray run = pattern(runLength, 7);
    // 250-byte records do not divide the limit, so a record straddles each split.
    const QByteArray content = format == "s19" ? s19File(SRecordWriter::records(3, 0x8000, run, 250))
                                               : lines(fwLines(blockText({blockOf(0x8000, run)}), 3000));
    S19Parser parser(writeFirmware("fw." + format, content));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // Splitting must not change the total, which is still the length of the whole run.
    QCOMPARE(parser.total, qint32(runLength));

    Blocks expected;
    int offset = 0;
    for (int i = 0; i < blockAddresses.size(); ++i) {
        expected << blockOf(blockAddresses[i], run.mid(offset, int(blockLengths[i])));
        offset += int(blockLengths[i]);
    }
    QCOMPARE(readBlocks(parser), expected);
    QVERIFY(!parser.hasError());
}

// The last chunk is as long as what is left: 250 = 120 + 120 + 10. A length that divides evenly,
// as 240, must not produce an empty chunk at the end.
void TestS19Parser::chunks_data()
{
    QTest::addColumn<int>("blockLength");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QVector<quint32>>("chunkSizes");

    QTest::newRow("250 bytes") << 250 << 120 << QVector<quint32>{120, 120, 10};
    QTest::newRow("240 bytes, two full chunks") << 240 << 120 << QVector<quint32>{120, 120};
    QTest::newRow("one full chunk") << 120 << 120 << QVector<quint32>{120};
    QTest::newRow("one byte over a chunk") << 121 << 120 << QVector<quint32>{120, 1};
    QTest::newRow("one byte") << 1 << 120 << QVector<quint32>{1};
    // 128 is the value the parser already has, so this row shows the cut at the size used when
    // nobody sets one: 250 - 128 = 122.
    QTest::newRow("chunk size at construction") << 250 << 128 << QVector<quint32>{128, 122};
}

void TestS19Parser::chunks()
{
    QFETCH(int, blockLength);
    QFETCH(int, chunkSize);
    QFETCH(QVector<quint32>, chunkSizes);

    const QByteArray data = pattern(blockLength, 8);
    // Records of 32 bytes do not line up with chunks of 120, so chunk borders fall inside records.
    S19Parser parser(writeFirmware("fw.s19", s19File(SRecordWriter::records(2, 0x18000, data, 32))));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // Set after construction and before the first nextBlock(), which refuses a size that is not
    // positive.
    parser.chunkSize = qint16(chunkSize);

    S19Block block;
    QVERIFY(parser.nextBlock(block));
    QByteArray joined;
    for (int i = 0; i < chunkSizes.size(); ++i) {
        // nextChunk() keeps its position in the block it is given. The block stays valid while
        // bytes are left and turns invalid together with the last chunk, so a loop can use valid
        // as its condition.
        QVERIFY(block.valid);
        S19Chunk chunk;
        QVERIFY(parser.nextChunk(block, chunk));
        // joined has not grown yet, so its size is the offset of this chunk: the second chunk of
        // 120 starts at 0x18000 + 120.
        QCOMPARE(chunk.address, quint32(0x18000 + joined.size()));
        QCOMPARE(chunk.size, chunkSizes[i]);
        QCOMPARE(chunk.data, data.mid(joined.size(), int(chunkSizes[i])));
        joined += chunk.data;
    }
    QVERIFY(!block.valid);
    S19Chunk after;
    // Asking again after the last chunk gives false, so callers may also loop on the return value.
    QVERIFY(!parser.nextChunk(block, after));
    QCOMPARE(joined, data);
}

void TestS19Parser::noEmptyOrEndlessChunks()
{
    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0x8000, pattern(200, 9))})));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    S19Chunk chunk;

    S19Block empty;
    // A block marked valid without any data. nextChunk() must clear the flag, or a loop on valid
    // would go round for ever without receiving a byte.
    empty.valid = true;
    QVERIFY(!parser.nextChunk(empty, chunk));
    QVERIFY(!empty.valid);

    S19Block block;
    QVERIFY(parser.nextBlock(block));
    // With size 0 a chunk would take nothing from the block and its end would not come nearer.
    // nextChunk() answers false, which ends a loop on its result.
    parser.chunkSize = 0;
    QVERIFY(!parser.nextChunk(block, chunk));

    // The message says that chunk size 0 is not positive. The next nextBlock() reports it as an
    // error, so a caller does not take the stop for a normal end.
    QTest::ignoreMessage(QtDebugMsg, "分块大小 0 不是正数。");
    QVERIFY(!parser.nextBlock(block));
    QVERIFY(parser.hasError());
}

// The rows wrap block text in different ways that must decode to the same blocks. Base64 lines are
// just pieces of one text, and their borders carry no meaning.
void TestS19Parser::fwFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Blocks>("expected");

    const Blocks two{blockOf(0x8000, pattern(32, 10)), blockOf(0x9000, pattern(8, 11))};
    const QByteArray text = blockText(two);
    QTest::newRow("one line per text line") << lines(fwLinePerTextLine(text)) << two;
    // Seven characters do not even hold an address, so headers and data lines have to be put
    // together from several pieces before they can be read.
    QTest::newRow("pieces across line ends") << lines(fwLines(text, 7)) << two;
    QTest::newRow("whole text on one line") << lines(fwLines(text, text.size())) << two;
    QTest::newRow("CR LF between the lines") << lines(fwLines(text, 16), "\r\n") << two;
    QTest::newRow("CR LF inside the block text") << lines(fwLines(blockText(two, "\r\n"), 16)) << two;
    QTest::newRow("upper-case block text") << lines(fwLines(text.toUpper(), 16)) << two;
    QTest::newRow("last line without line end") << fwLines(text, 10).join('\n') << two;
    // The length 5 is needed because a constructor without it would stop at the NUL and give an
    // empty suffix. The text behind the NUL in each decoded piece must not reach the blocks.
    QTest::newRow("pieces end at a NUL byte") << lines(fwLines(text, 12, QByteArray("\0junk", 5))) << two;
    // Empty lines are accepted here because nothing follows them; badFileRefused_data() has them
    // in front of further text.
    QTest::newRow("empty lines at the very end") << lines(fwLines(text, 16)) + "\n\r\n\n" << two;
    QTest::newRow("an editor's save: byte-order mark, CR LF") << "\xEF\xBB\xBF" + lines(fwLines(text, 16), "\r\n") << two;
    QTest::newRow("a DOS tool's end-of-file mark") << lines(fwLines(text, 16), "\r\n") + "\x1A" << two;
    // 0x8000 + 16 = 0x8010, so S-records with these addresses would be joined. A .fw file states
    // its blocks itself, and they are kept as given.
    const Blocks adjacent{blockOf(0x8000, pattern(16, 12)), blockOf(0x8010, pattern(16, 13))};
    QTest::newRow("adjacent blocks stay apart") << lines(fwLines(blockText(adjacent), 20)) << adjacent;
    // The middle block has a header with length 0 and an empty data line. The reader has to
    // consume that line as well, or it would take it for the next header.
    const Blocks withEmpty{blockOf(0x8000, pattern(16, 14)), blockOf(0x8800, {}), blockOf(0x9000, pattern(4, 15))};
    QTest::newRow("empty block skipped") << lines(fwLines(blockText(withEmpty), 20))
                                         << Blocks{withEmpty[0], withEmpty[2]};
    const Blocks ends{blockOf(0x8000, pattern(16, 30)), blockOf(0x167FF0, pattern(16, 31))};
    QTest::newRow("both ends of the flash, a gap between") << lines(fwLines(blockText(ends), 20)) << ends;
}

void TestS19Parser::fwFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Blocks, expected);

    S19Parser parser(writeFirmware("fw.fw", content));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    qint32 dataBytes = 0;
    for (const BlockData &b : expected)
        dataBytes += qint32(b.length);
    QCOMPARE(parser.total, dataBytes);
    QCOMPARE(readBlocks(parser), expected);
    QVERIFY(!parser.hasError());
}

void TestS19Parser::badFileRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("debugLines");
    QTest::addColumn<QString>("reason");

    const QByteArray good = SRecordWriter::record(1, 0x8000, pattern(16, 16));
    const QByteArray s0 = SRecordWriter::record(0, 0, "hdr");
    const QByteArray s9 = SRecordWriter::record(9, 0, {});
    const QStringList s19Failure{S19Failure};
    const QStringList fwFailure{FwFailure};

    QTest::newRow("bad checksum") << "fw.s19" << lines({s0, good, withBadChecksum(good), s9}) << s19Failure << "的校验和错误";
    QByteArray nonHex = good;
    // Characters 0 to 7 are the type, count and address, so this damages a data byte and leaves
    // the length right.
    nonHex[12] = 'G';
    QTest::newRow("non-hex character") << "fw.s19" << lines({s0, nonHex, s9}) << s19Failure << "含有非十六进制字符";
    QTest::newRow("blank inside a record") << "fw.s19" << lines({good.left(10) + ' ' + good.mid(10)}) << s19Failure
                                           << "含有非十六进制字符";
    // The checksum is correct in these three rows, so the count alone causes the refusal. S1 and
    // S9 need at least 3, for 2 address bytes and the checksum, and S3 needs 5; the rows give 2, 4
    // and 2.
    QTest::newRow("S1 count too small") << "fw.s19" << lines({SRecordWriter::withChecksum(1, QByteArray::fromHex("0280"))})
                                        << s19Failure << "的长度字段小于其地址和校验和所需的字节数";
    QTest::newRow("S3 count too small") << "fw.s19" << lines({SRecordWriter::withChecksum(3, QByteArray::fromHex("04000080"))})
                                        << s19Failure << "的长度字段小于其地址和校验和所需的字节数";
    QTest::newRow("S9 count too small") << "fw.s19" << lines({good, SRecordWriter::withChecksum(9, QByteArray::fromHex("0200"))})
                                        << s19Failure << "的长度字段小于其地址和校验和所需的字节数";
    QTest::newRow("fewer characters than the count") << "fw.s19" << lines({s0, good.left(good.size() - 2), s9})
                                                     << s19Failure << "的字节数与其长度字段不符";
    QTest::newRow("more characters than the count") << "fw.s19" << lines({good + "00"}) << s19Failure
                                                    << "的字节数与其长度字段不符";
    QTest::newRow("odd number of digits") << "fw.s19" << lines({good + "0"}) << s19Failure
                                          << "的字节数与其长度字段不符";
    QTest::newRow("type without count") << "fw.s19" << lines({good, "S1"}) << s19Failure
                                        << "的字节数与其长度字段不符";
    // The sum of 03 00 00 asks for checksum FC. A termination record is checked like a data record
    // although it carries no data.
    QTest::newRow("bad checksum in S9") << "fw.s19" << lines({good, "S9030000FD"}) << s19Failure << "的校验和错误";
    // A line that is not a record may be one whose start is damaged: passed
    // over, it would leave a hole in the flash.
    const QByteArray second = SRecordWriter::record(1, 0x8010, pattern(16, 33));
    // The reason names the line and quotes its first 40 characters, with "..." where something was
    // cut off.
    const QString notRecord = QStringLiteral("<file> 的第 %1 行不是 S 记录（“%2”）。");
    QTest::newRow("text between two records") << "fw.s19" << lines({s0, good, "; produced by the build", second, s9})
                                              << s19Failure << notRecord.arg(3).arg("; produced by the build");
    // A record with 16 data bytes has 42 characters. With the "#" in front it exceeds 40, so the
    // quote is the "#", 39 more characters and the dots.
    QTest::newRow("record start damaged: #S1") << "fw.s19" << lines({s0, "#" + good, s9}) << s19Failure
                                               << notRecord.arg(2).arg(QString::fromLatin1("#" + good.left(39)) + "...");
    QTest::newRow("record start damaged: X1") << "fw.s19" << lines({s0, good, "X" + second.mid(1), s9}) << s19Failure
                                              << notRecord.arg(3).arg(QString::fromLatin1("X" + second.mid(1, 39)) + "...");
    QTest::newRow("record type not a digit") << "fw.s19" << lines({s0, "SX" + good.mid(2), s9}) << s19Failure
                                             << notRecord.arg(2).arg(QString::fromLatin1("SX" + good.mid(2, 38)) + "...");
    // A byte-order mark is accepted only at the very start of the file. Its three bytes count as
    // three of the 40 quoted characters although each is shown as four, which leaves 37 for the
    // record.
    QTest::newRow("byte-order mark before a later record")
        << "fw.s19" << lines({s0, good, "\xEF\xBB\xBF" + second, s9}) << s19Failure
        << notRecord.arg(3).arg(QStringLiteral("\\xef\\xbb\\xbf") + QString::fromLatin1(second.left(37)) + "...");
    QTest::newRow("an Intel HEX file") << "fw.s19" << lines({":10800000000102030405060708090A0B0C0D0E0F68", ":00000001FF"})
                                       << s19Failure << notRecord.arg(1).arg(":10800000000102030405060708090A0B0C0D0E0...");
    // The record type is reported with a capital S even though the file has a small one.
    QTest::newRow("lower-case record with a wrong checksum") << "fw.s19" << lines({s0, withBadChecksum(good).toLower(), s9})
                                                             << s19Failure << "第 2 行的 S1 记录的校验和错误";
    // A count that ends the file still has to agree. Here it says 3 with 2 data records before it,
    // which is what a lost record would look like.
    QTest::newRow("ends with an S5 count that disagrees") << "fw.s19" << lines({s0, good, second, SRecordWriter::record(5, 3, {})})
                                                          << s19Failure << "第 4 行的 S5 记录计数 3 条数据记录，但它前面有 2 条";
    // The count is right where it stands, but another data record follows. It says nothing about
    // what comes after it, so it does not mark the end of the file.
    QTest::newRow("data after the S5 count, no termination record")
        << "fw.s19" << lines({s0, good, SRecordWriter::record(5, 1, {}), second}) << s19Failure
        << "既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾";
    QTest::newRow("empty .s19") << "fw.s19" << QByteArray() << s19Failure << "既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾";
    // Cut exactly after a record, the rest would pass as a smaller program.
    QTest::newRow("cut after a whole record") << "fw.s19" << lines({s0, good, SRecordWriter::record(1, 0x8010, pattern(16, 29))})
                                              << s19Failure << "既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾";
    // Each of the three termination types ends the file, whatever type the data records have. The
    // record behind it is intact, so its position is the reason for the refusal.
    for (const int end : {7, 8, 9}) {
        QTest::addRow("data after S%d", end) << "fw.s19" << lines({s0, good, SRecordWriter::record(end, 0x8000, {}), good, s9})
                                             << s19Failure << "位于结束记录之后";
    }
    QTest::newRow("two termination records") << "fw.s19" << lines({good, s9, s9}) << s19Failure
                                             << "位于结束记录之后";
    // A termination record at the end does not excuse a count that disagrees.
    QTest::newRow("S5 counts too few") << "fw.s19" << lines({s0, good, SRecordWriter::record(1, 0x8010, pattern(16, 32)), SRecordWriter::record(5, 1, {}), s9})
                                       << s19Failure << "第 4 行的 S5 记录计数 1 条数据记录，但它前面有 2 条";
    // 0x10001 is 65537. Reduced to 16 bits it would be 1 and agree with the single data record, so
    // this row shows that the whole 24-bit count is compared.
    QTest::newRow("S6 counts too many") << "fw.s19" << lines({s0, good, SRecordWriter::record(6, 0x10001, {}), s9})
                                        << s19Failure << "计数 65537 条数据记录，但它前面有 1 条";
    // The count of 0 is correct, so the file is refused for having nothing to write and not for
    // its count.
    QTest::newRow("no data records") << "fw.s19" << lines({s0, SRecordWriter::record(5, 0, {}), s9}) << s19Failure
                                     << "中没有要写入闪存的数据";
    QTest::newRow("only records without data") << "fw.s19" << lines({SRecordWriter::record(1, 0x8000, {}), s9}) << s19Failure
                                               << "中没有要写入闪存的数据";
    // The file is not created for names beginning with "missing". A further debug line from the
    // failed open comes before the usual one.
    QTest::newRow("missing .s19") << "missing.s19" << QByteArray()
                                  << QStringList{"reader.open fail", S19Failure} << "无法打开固件文件";

    const QByteArray text = blockText({blockOf(0x8000, pattern(32, 18))});
    QTest::newRow("not Base64") << "fw.fw" << lines({text.toBase64(), "#not base64#"}) << fwFailure << "不是 Base64 文本";
    // One Base64 character carries 6 bits, too few for a byte, so a single one left over cannot be
    // decoded.
    QTest::newRow("dangling Base64 character") << "fw.fw" << lines({text.toBase64(), "Q"}) << fwFailure
                                               << "不是 Base64 文本";
    QTest::newRow("empty .fw") << "fw.fw" << QByteArray() << fwFailure << "中没有要写入闪存的数据";
    // The first empty line ended the file: the blocks behind it were never flashed.
    const QString afterEmpty = QStringLiteral("<file> 的第 %1 行在空行之后；空行只能在文件的末尾。");
    QTest::newRow("first line empty") << "fw.fw" << lines({QByteArray(), text.toBase64()}) << fwFailure << afterEmpty.arg(2);
    // Two blocks give four Base64 lines. The empty one goes in at index 2 and becomes the third
    // line, so the fourth is the first one behind it and is named in the reason.
    QByteArrayList withEmptyLine = fwLinePerTextLine(text + blockText({blockOf(0x9000, pattern(8, 34))}));
    withEmptyLine.insert(2, QByteArray());
    QTest::newRow("empty line between two blocks") << "fw.fw" << lines(withEmptyLine, "\r\n") << fwFailure
                                                   << afterEmpty.arg(4);
    // Cutting two characters removes the line end and the last digit, leaving 63 digits where 32
    // bytes need 64.
    QTest::newRow("data line one digit short") << "fw.fw" << lines({text.left(text.size() - 2).toBase64() + "\n"})
                                               << fwFailure << "没有以十六进制给出它的 32 个字节";
    // The number of characters is right for 2 bytes, so only the '-' is wrong. A lenient
    // hexadecimal conversion would skip it and give fewer bytes.
    QTest::newRow("data line not hexadecimal")
            << "fw.fw" << lines({QByteArray("00008000  00000002\nAB-D\n").toBase64()}) << fwFailure
            << "没有以十六进制给出它的 2 个字节";
    QTest::newRow("header without data line") << "fw.fw" << lines({QByteArray("00008000  00000002\n").toBase64()})
                                              << fwFailure << "没有以十六进制给出它的 2 个字节";
    // Address and length need 8 digits each; short numbers are not filled up with zeros.
    QTest::newRow("malformed header") << "fw.fw" << lines({QByteArray("8000  2\nABCD\n").toBase64()}) << fwFailure
                                      << "中的块头";
    QTest::newRow("only empty blocks") << "fw.fw" << lines({QByteArray("00008000  00000000\n\n").toBase64()})
                                       << fwFailure << "中没有要写入闪存的数据";
    QTest::newRow("missing .fw") << "missing.fw" << QByteArray() << QStringList{"reader.open fail", FwFailure}
                                 << "无法打开固件文件";

    // The ending is compared with regard to case, so a valid record does not help here.
    QTest::newRow("upper-case S19 ending") << "fw.S19" << lines({good}) << QStringList{OtherFailure}
                                           << "既不是 .s19 文件，也不是 .fw 文件";
    QTest::newRow("other ending") << "fw.hex" << lines({good}) << QStringList{OtherFailure}
                                  << "既不是 .s19 文件，也不是 .fw 文件";

    // Bytes the erased application flash cannot take, in either format: the
    // reason names the first of them.
    const QString outside = "<file> 中地址 0x%1 处的数据超出应用程序闪存（0x00008000 至 0x00167FFF）。";
    const QString twice = "<file> 中地址 0x%1 处的数据是第二次给出；闪存的同一字节不能写入两次。";
    // One row describes misplaced data once, and the loop below turns it into an .s19 and a .fw
    // file.
    const struct
    {
        const char *name;
        QVector<QPair<quint32, int>> runs; // address, byte count
        // The first address that breaks the rule, which need not be where a run starts. 16 bytes
        // from 0x167FF8 leave the flash at 0x168000, and 16 bytes from 0x8FF8 meet earlier data at
        // 0x9000.
        quint32 first;
        // Refers to outside or twice above, which live until the end of this function and so
        // outlast the loop.
        const QString &reason;
    } misplaced[] = {
        {"origin 0x0000", {{0x0, 16}}, 0x0, outside},
        {"in the boot loader", {{0x4000, 16}}, 0x4000, outside},
        {"from the boot loader into the flash", {{0x7FF8, 16}}, 0x7FF8, outside},
        {"from the flash past the erased range", {{0x167FF8, 16}}, 0x168000, outside},
        {"past the erased range", {{0x170000, 16}}, 0x170000, outside},
        {"the application-valid marker", {{EcuContract::BootMarkerAddress, 8}}, EcuContract::BootMarkerAddress, outside},
        {"RAM", {{EcuContract::MemoryStart, 16}}, EcuContract::MemoryStart, outside},
        {"wrapping round near 0xFFFFFFFF", {{0xFFFFFFF8, 16}}, 0xFFFFFFF8, outside},
        {"outside after good data", {{0x8000, 32}, {0x180000, 4}}, 0x180000, outside},
        {"overlapping the previous data", {{0x8000, 32}, {0x8010, 16}}, 0x8010, twice},
        {"overlapping earlier data from below", {{0x9000, 16}, {0xA000, 16}, {0x8FF8, 16}}, 0x9000, twice},
        {"the same data twice", {{0x8000, 16}, {0x8000, 16}}, 0x8000, twice},
    };
    // A run near the top of the address range wraps round: 0xFFFFFFF8 + 16 is 8 in 32 bits. A
    // check on the end address alone, computed in 32 bits, would find it small.
    for (const auto &row : misplaced) {
        QByteArrayList records;
        Blocks blocks;
        for (const auto &run : row.runs) {
            // S3 is used for every row because its 4 address bytes can hold the highest of these
            // addresses.
            records << SRecordWriter::record(3, run.first, pattern(run.second, int(run.first)));
            blocks << blockOf(run.first, pattern(run.second, int(run.first)));
        }
        // Only the digits are made upper-case and filled up to 8, as the reason already has its
        // "0x": 0x4000 becomes 00004000.
        const QString reason = row.reason.arg(QString::number(row.first, 16).toUpper().rightJustified(8, QLatin1Char('0')));
        QTest::addRow(".s19, %s", row.name) << "fw.s19" << s19File(records) << s19Failure << reason;
        QTest::addRow(".fw, %s", row.name) << "fw.fw" << lines(fwLines(blockText(blocks), 24)) << fwFailure << reason;
    }
}

void TestS19Parser::badFileRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, debugLines);
    QFETCH(QString, reason);

    const QString path = name.startsWith("missing") ? m_dir->filePath(name) : writeFirmware(name, content);
    for (const QString &line : debugLines)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    // The reason contains dots and brackets, which mean something else in a pattern, so it is
    // escaped after the path is put in. The pattern has no anchors, which lets a row give just a
    // part of the message.
    const QRegularExpression reasonPattern(QRegularExpression::escape(QString(reason).replace("<file>", path)));
    QTest::ignoreMessage(QtDebugMsg, reasonPattern);

    S19Parser parser(path);
    QVERIFY(parser.hasError());
    QVERIFY2(reasonPattern.match(parser.errorString()).hasMatch(), qPrintable(parser.errorString()));
    // The total is 0 even where good data records came before the defect, so a refused file does
    // not look partly usable.
    QCOMPARE(parser.total, qint32(0));
    S19Block block;
    QVERIFY(!parser.nextBlock(block));
    QVERIFY(!block.valid);
    QVERIFY(parser.hasError());
    // In this test no earlier firmware has left a work file, so none may exist after a refusal.
    // refusalKeepsGoodWorkFile() covers the case where there was one.
    QVERIFY(!QFileInfo::exists(workPath()));
    // No half-written copy is left behind either.
    QCOMPARE(QDir(m_dir->filePath("language")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Each row gives a line that takes the place of a block header, and the form in which the error
// text has to quote it.
void TestS19Parser::refusedLineQuotedShort_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("quoted");

    // 1 << 20 characters are over a million; 40 of them and the dots are shown.
    QTest::newRow("a megabyte line") << QByteArray(1 << 20, 'A') << QString(40, QLatin1Char('A')) + "...";
    QTest::newRow("control characters escaped") << QByteArray("\x01\x1b[2J\tend\x7f\x85")
                                                << QStringLiteral("\\x01\\x1b[2J\\x09end\\x7f\\x85");
    // Bytes of 0x80 and above are written out one by one, even where several of them form a valid
    // UTF-8 character.
    QTest::newRow("bytes beyond ASCII escaped") << QByteArray("\xEF\xBB\xBF\xE5\x9B\xBA\xA0")
                                                << QStringLiteral("\\xef\\xbb\\xbf\\xe5\\x9b\\xba\\xa0");
    // Counting comes before escaping. 39 letters and \x01 make 40 characters, and \x02 is cut off.
    // The shown text may thus be longer than 40, but no escape is cut in half.
    QTest::newRow("cut before escaping") << QByteArray(39, 'B') + "\x01\x02"
                                         << QString(39, QLatin1Char('B')) + "\\x01...";
    // The limit itself is still shown whole, without dots.
    QTest::newRow("forty characters, not cut") << QByteArray(40, 'C') << QString(40, QLatin1Char('C'));
}

// The reason is shown in a message box, which a long or binary line would wreck.
void TestS19Parser::refusedLineQuotedShort()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, quoted);

    // A good block follows the bad line, so the refusal is due to that line and not to missing
    // data.
    const QString path = writeFirmware("fw.fw", lines({(line + "\n00008000  00000001\nAA\n").toBase64()}));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("中的块头"));
    QTest::ignoreMessage(QtDebugMsg, FwFailure);
    S19Parser parser(path);
    QVERIFY(parser.hasError());
    // arg() with two strings replaces both marks in one pass, so a percent sign in the quote or in
    // the path is not taken for a mark.
    QCOMPARE(parser.errorString(), QStringLiteral("%2 中的块头“%1”格式错误。").arg(quoted, path));
}

void TestS19Parser::refusalKeepsGoodWorkFile()
{
    const QByteArray first = pattern(16, 19);
    S19Parser good(writeFirmware("good.s19", s19File({SRecordWriter::record(1, 0x8000, first)})));
    QVERIFY2(!good.hasError(), qPrintable(good.errorString()));
    const QByteArray goodText = readFile(workPath());
    // readFile() gives nothing on failure, so this makes sure the later comparison has real
    // content behind it.
    QVERIFY(!goodText.isEmpty());

    // The refusal comes after whole blocks have been converted.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("的校验和错误"));
    QTest::ignoreMessage(QtDebugMsg, S19Failure);
    // The record at 0xB000 does not follow on from 0x9000, so the first block is complete before
    // the bad checksum in the third record is reached.
    S19Parser refused(writeFirmware("bad.s19", s19File({SRecordWriter::record(1, 0x9000, pattern(16, 20)), SRecordWriter::record(1, 0xB000, pattern(16, 21)),
                                                       withBadChecksum(SRecordWriter::record(1, 0xB010, pattern(16, 22)))})));
    QVERIFY(refused.hasError());
    // The work file may be replaced only once the whole firmware has been accepted.
    QCOMPARE(readFile(workPath()), goodText);
    QCOMPARE(QDir(m_dir->filePath("language")).entryList(QDir::Files | QDir::Hidden), QStringList{"lang.qml"});
    // The old work file belongs to another firmware: the refused reader never hands it out.
    S19Block block;
    QVERIFY(!refused.nextBlock(block));
    // The refusal stays in force: asking for a block does not clear the error.
    QVERIFY(refused.hasError());
}

void TestS19Parser::cutWorkFileKeepsGoodOne()
{
    S19Parser good(writeFirmware("good.s19", s19File({SRecordWriter::record(1, 0x8000, pattern(16, 24))})));
    QVERIFY2(!good.hasError(), qPrintable(good.errorString()));
    const QByteArray goodText = readFile(workPath());

    // A firmware whose work text (about 16 KB) does not fit a full disk, shown
    // with a file-size limit in a process of its own.
    const QString big = writeFirmware("big.s19", s19File(SRecordWriter::records(2, 0x10000, pattern(8192, 25), 64)));
    // The limit applies to a whole process, so setting it here would also hit the files of this
    // test. The temporary folder is passed along because the AppFolder path set in init() exists
    // only in this process.
    const LimitedSaveResult cut = runLimitedSave(4096, {QStringLiteral("workfile"), m_dir->path(), big});
    QCOMPARE(cut.exitCode, int(LimitedSave::Refused));
    // The error has to name the work file and also give the system's own reason, so a refusal for
    // another cause does not pass.
    QVERIFY2(cut.output.contains(QStringLiteral("无法写入工作文件"))
                 && cut.output.contains(QStringLiteral("File too large")),
             qPrintable(cut.output));
    QCOMPARE(readFile(workPath()), goodText);
    QCOMPARE(QDir(m_dir->filePath("language")).entryList(QDir::Files | QDir::Hidden), QStringList{"lang.qml"});
}

// The obstacle sits either where the parser needs the folder or where it needs the file, so
// creating the folder fails in one row and putting the file in place in the other.
void TestS19Parser::workFileNotWritable_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("obstacleIsFolder");

    QTest::newRow("a file where the language folder belongs") << "language" << false;
    QTest::newRow("a folder where the work file belongs") << "language/lang.qml" << true;
}

void TestS19Parser::workFileNotWritable()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, obstacleIsFolder);

    const QString obstaclePath = m_dir->filePath(obstacle);
    // writeFirmware() serves here to create a plain file with the name of the folder.
    if (obstacleIsFolder)
        QVERIFY(QDir().mkpath(obstaclePath));
    else
        QVERIFY(!writeFirmware(obstacle, "not a folder").isEmpty());

    // The pattern is anchored at the start and ends with the path, which leaves room for the
    // system's reason behind it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^无法写入工作文件 "
                                                        + QRegularExpression::escape(workPath())));
    QTest::ignoreMessage(QtDebugMsg, S19Failure);
    // The firmware itself is valid. The constructor still reports an error, since without a work
    // file there would be nothing to read blocks from.
    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0x8000, pattern(16, 23))})));
    QVERIFY(parser.hasError());
    S19Block block;
    QVERIFY(!parser.nextBlock(block));
    // A folder standing in the way must still be a folder afterwards and not have been replaced by
    // the work file.
    QCOMPARE(QFileInfo(obstaclePath).isDir(), obstacleIsFolder);
}

// These texts replace the work file after a good conversion, to show that nextBlock() checks what
// it reads and does not rely on the file being as the parser wrote it.
void TestS19Parser::workFileBlocks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Blocks>("expected");
    QTest::addColumn<QString>("error");

    const QByteArray data = pattern(2, 24);
    const QByteArray hex = data.toHex().toUpper();
    QTest::newRow("two blocks") << QByteArray("00008000  00000002\r\n" + hex + "\r\n00009000  00000001\r\nA5\r\n")
                                << Blocks{blockOf(0x8000, data), blockOf(0x9000, QByteArray("\xA5"))} << QString();
    QTest::newRow("empty block skipped")
            << QByteArray("00008000  00000000\r\n\r\n00009000  00000002\r\n" + hex + "\r\n")
            << Blocks{blockOf(0x9000, data)} << QString();
    // Three digits where 2 bytes need four.
    QTest::newRow("data line one digit short") << QByteArray("00008000  00000002\r\n" + hex.left(3) + "\r\n")
                                               << Blocks() << "没有以十六进制给出它的 2 个字节";
    QTest::newRow("pair that is not hexadecimal") << QByteArray("00008000  00000002\r\nAB?G\r\n") << Blocks()
                                                  << "没有以十六进制给出它的 2 个字节";
    // 0x30001 is 196609 and the line has 0x60002 digits, exactly twice that. Header and data
    // agree, so the limit of 196608 bytes is what refuses the block.
    QTest::newRow("length of 196,609") << QByteArray("00008000  00030001\r\n" + QByteArray(0x60002, 'A') + "\r\n")
                                       << Blocks() << "超过 196608 个字节";
    QTest::newRow("one blank in the header") << QByteArray("00008000 00000002\r\n" + hex + "\r\n") << Blocks()
                                             << "中的块头";
    QTest::newRow("header without data line") << QByteArray("00008000  00000002\r\n") << Blocks()
                                              << "没有以十六进制给出它的 2 个字节";
    // The file is read step by step: the good first block is handed out, and the error comes with
    // the second header, where G is not a hexadecimal digit.
    QTest::newRow("malformed after a good block")
            << QByteArray("00008000  00000002\r\n" + hex + "\r\n0000900G  00000001\r\nA5\r\n")
            << Blocks{blockOf(0x8000, data)} << "中的块头";
}

void TestS19Parser::workFileBlocks()
{
    QFETCH(QByteArray, text);
    QFETCH(Blocks, expected);
    QFETCH(QString, error);

    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0x8100, pattern(4, 25))})));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // Has to happen between construction and the first nextBlock(). The firmware's own block at
    // 0x8100 is in none of the expected lists, so it would be noticed if it still came through.
    overwriteWorkFile(text);

    if (!error.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(error)));
    QCOMPARE(readBlocks(parser), expected);
    QCOMPARE(parser.hasError(), !error.isEmpty());
    // Rows without an error have an empty text here, which every string contains, so the line
    // before is the one that decides for them.
    QVERIFY(parser.errorString().contains(error));

    // Neither the end nor an error is ever followed by more blocks, and a
    // refused block leaves nothing behind.
    S19Block block;
    QVERIFY(!parser.nextBlock(block));
    QVERIFY(!block.valid);
    QCOMPARE(block.length, quint32(0));
    QVERIFY(block.data.isEmpty());
    // The extra call changes nothing: a normal end does not turn into an error, and an error is
    // not forgotten.
    QCOMPARE(parser.hasError(), !error.isEmpty());
}

void TestS19Parser::missingWorkFileIsError()
{
    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0x8100, pattern(4, 26))})));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    // The conversion has succeeded, so the loss of the file can only be noticed when the first
    // block is asked for.
    QVERIFY(QFile::remove(workPath()));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^无法读取工作文件 "
                                                        + QRegularExpression::escape(workPath())));
    S19Block block;
    QVERIFY(!parser.nextBlock(block));
    // Without the error, a lost work file would look like a firmware that has no more blocks.
    QVERIFY(parser.hasError());
}

void TestS19Parser::closeEndsReading()
{
    // The addresses are far apart and give two blocks, so a second one is still waiting when the
    // parser is closed.
    S19Parser parser(writeFirmware("fw.s19", s19File({SRecordWriter::record(1, 0x8100, pattern(4, 27)), SRecordWriter::record(1, 0x8200, pattern(4, 28))})));
    QVERIFY2(!parser.hasError(), qPrintable(parser.errorString()));
    S19Block block;
    QVERIFY(parser.nextBlock(block));
    parser.close();
    QVERIFY(!parser.nextBlock(block));
    // Closing early is an ordinary end of reading, just like running out of blocks.
    QVERIFY(!parser.hasError());
}

// Starts the tests with a core application, as nothing here needs a display. The include behind it
// brings in the meta-object code for the class, which is needed because the class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestS19Parser)
#include "tst_s19parser.moc"
