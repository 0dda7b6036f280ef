// The scope's recording file: its bytes, the reader's handling of damaged
// content, real files written and read back, saves that fail part-way, and
// file names given as URLs.
#include "limitedsaverun.h"
#include "scoperecordfile.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// "name=1,2;other=" : the lines as one comparable text.
QString describe(const QVector<ScopeRecordLine> &lines)
{
    // Empty input gives an empty text, which is how the tables spell "no lines" in their expected
    // column.
    QStringList parts;
    for (const ScopeRecordLine &line : lines) {
        // Shortest-form digits read back to the same double, so equal texts mean equal samples,
        // not merely close ones: 0.35 prints as 0.35, while a neighbouring double prints with more
        // digits.
        QStringList samples;
        for (double sample : line.samples)
            samples << QString::number(sample, 'g', QLocale::FloatingPointShortest);
        // A channel without samples still leaves its mark, as in "Gas_Temp=", so a lost line and
        // an empty one compare differently.
        parts << line.name + QLatin1Char('=') + samples.join(QLatin1Char(','));
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace

using Lines = QVector<ScopeRecordLine>;
// Lets addColumn and QFETCH carry the type through the data tables as a meta type.
Q_DECLARE_METATYPE(Lines)

class TestScopeRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formatBytes_data();
    void formatBytes();
    void parseContent_data();
    void parseContent();
    void roundTripThroughFile();
    void readFailures_data();
    void readFailures();
    void writeFailures();
    void urlNames_data();
    void urlNames();

private:
    // Shared by all tests and deleted with its content when the test object goes. Each test
    // therefore keeps to its own names in it: round.sco, folder.sco, limited and taken.sco.
    QTemporaryDir m_folder;
};

// Qt Test calls this slot before the others, and a failure here keeps them from running, so no
// test goes on without a folder to write in.
void TestScopeRecordFile::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void TestScopeRecordFile::formatBytes_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // A blank follows each sample, the last one too, so a line ends in blank and line feed.
    QTest::newRow("two channels") << Lines{{"Eng_EngCircleAver_Speed", {850, 852, 849}}, {"Map_Pressure", {0.35, 0.36, 0.34}}}
                                  << QByteArray("Eng_EngCircleAver_Speed:850 852 849 \nMap_Pressure:0.35 0.36 0.34 \n");
    QTest::newRow("nothing selected") << Lines{} << QByteArray();
    // With no samples the line feed follows the colon directly, and the channel keeps its line.
    QTest::newRow("selected, no samples") << Lines{{"Gas_Temp", {}}, {"Board_Temp", {41}}}
                                          << QByteArray("Gas_Temp:\nBoard_Temp:41 \n");
    // Six significant digits, with an exponent once the rounded value needs more than six whole
    // digits or falls below 0.0001. So 100000 stays plain and 1234567 becomes 1.23457e+06, while
    // 999999.5 rounds up to 1000000 first and is written 1e+06. Negative zero loses its sign.
    QTest::newRow("number forms")
        << Lines{{"Bank1_LongTrim", {13.8765, 0.0001, 100000, 1234567, 1000000, 0.00001, -2.5, 0, -0.0, 123456.4, 999999.5}}}
        << QByteArray("Bank1_LongTrim:13.8765 0.0001 100000 1.23457e+06 1e+06 1e-05 -2.5 0 0 123456 1e+06 \n");
    // What the mirror gives for a raw 35 with a factor of 0.01 in single precision.
    QTest::newRow("single-precision product") << Lines{{"Map_Pressure", {double(35 * 0.01f)}}}
                                              << QByteArray("Map_Pressure:0.35 \n");
}

void TestScopeRecordFile::formatBytes()
{
    QFETCH(Lines, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ScopeRecordFile::format(lines), bytes);
}

void TestScopeRecordFile::parseContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("unended");

    QTest::newRow("as written") << QByteArray("Eng_EngCircleAver_Speed:850 852 849 \nMap_Pressure:0.35 0.36 0.34 \n")
                                << "Eng_EngCircleAver_Speed=850,852,849;Map_Pressure=0.35,0.36,0.34" << false << false;
    QTest::newRow("empty file") << QByteArray() << "" << false << false;
    // Without a recording line only an empty file is sound: zero bytes or line ends alone are damage.
    QTest::newRow("only line ends") << QByteArray("\n\n") << "" << true << false;
    QTest::newRow("512 zero bytes") << QByteArray(512, '\0') << "" << true << false;
    // The length is given because a QByteArray made from a plain literal would stop at the zero
    // byte and come out empty.
    QTest::newRow("recording line after a zero byte") << QByteArray("\0Gas_Temp:1 2 \n", 15) << "" << true << false;
    QTest::newRow("line ends, a zero byte, a recording line") << QByteArray("\n\n\0Gas_Temp:1 \n", 15) << "" << true
                                                              << false;
    // One line that can be used is enough for the content to be accepted; the others are dropped
    // without an error.
    QTest::newRow("line without colon skipped") << QByteArray("Gas_Temp 40 41\nCoolant_Temp:80 \n")
                                                << "Coolant_Temp=80" << false << false;
    QTest::newRow("no recording line at all") << QByteArray("U0FNUExF\n") << "" << true << false;
    // A colon alone does not make a recording line, the name before it must not be empty.
    QTest::newRow("nameless lines only") << QByteArray(":1 2 \n:3\n") << "" << true << false;
    // Each unusable entry becomes 0 instead of being left out, so later samples keep their place:
    // the 7 stays seventh. A decimal comma makes an entry unusable too.
    QTest::newRow("samples that are no finite number")
        << QByteArray("Bank1_ShortTrim:1e999 nan -inf x 2,5 -1e999 7 \n") << "Bank1_ShortTrim=0,0,0,0,0,0,7" << false << false;
    // The carriage return after the last blank must not count as one more sample, which would add
    // a 0 to each line.
    QTest::newRow("CR LF line ends") << QByteArray("Gas_Temp:40 41 \r\nBoard_Temp:50 \r\n")
                                     << "Gas_Temp=40,41;Board_Temp=50" << false << false;
    QTest::newRow("unknown name kept") << QByteArray("Not_A_Channel:1 2 \n") << "Not_A_Channel=1,2" << false << false;
    QTest::newRow("leading blank kept in name") << QByteArray(" Gas_Temp:3 \n") << " Gas_Temp=3" << false << false;
    QTest::newRow("double blanks") << QByteArray("Gas_Temp:1  2   3\n") << "Gas_Temp=1,2,3" << false << false;
    QTest::newRow("second colon ends the samples") << QByteArray("Gas_Temp:1 2:3 4\n") << "Gas_Temp=1,2" << false << false;
    // Built from two pieces of 17 and 8 bytes around the zero byte. What remains before it is
    // "Board", which has no colon and is skipped, and the missing line end there does not set the
    // unended flag.
    QTest::newRow("zero byte ends the text") << QByteArray("Gas_Temp:1 \nBoard", 17) + QByteArray("\0Temp:2\n", 8)
                                             << "Gas_Temp=1" << false << false;
    // Repeated names are neither merged nor replaced; both lines come back in file order.
    QTest::newRow("repeated channel") << QByteArray("Gas_Temp:1 \nGas_Temp:2 \n") << "Gas_Temp=1;Gas_Temp=2" << false << false;
    // The samples of an unended line are still delivered. Only the flag tells the caller that the
    // line may be cut short, here perhaps within the 5.
    QTest::newRow("last line without line end") << QByteArray("Gas_Temp:1 \nBoard_Temp:4 5") << "Gas_Temp=1;Board_Temp=4,5"
                                                << false << true;
    // Each of the two invalid bytes turns into one replacement character, and the line is kept
    // under that name.
    QTest::newRow("not UTF-8") << QByteArray("Gas_Temp:1 \n\xff\xfe:2\n") << QString::fromUtf8("Gas_Temp=1;\xef\xbf\xbd\xef\xbf\xbd=2")
                               << false << false;
}

void TestScopeRecordFile::parseContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lines);
    QFETCH(bool, refused);
    QFETCH(bool, unended);

    const ScopeRecording recording = ScopeRecordFile::parse(bytes);
    QCOMPARE(!recording.ok(), refused);
    QCOMPARE(describe(recording.lines), lines);
    QCOMPARE(recording.unendedLastLine, unended);

    // A device gives the same as the bytes.
    QBuffer buffer(&bytes);
    // The buffer is handed over unopened, so opening it is up to the reader.
    const ScopeRecording fromDevice = ScopeRecordFile::read(buffer);
    QCOMPARE(describe(fromDevice.lines), lines);
    QCOMPARE(fromDevice.error, recording.error);
}

void TestScopeRecordFile::roundTripThroughFile()
{
    const QString path = m_folder.filePath(QStringLiteral("round.sco"));
    const Lines written{{"Eng_EngCircleAver_Speed", {850, 7012, 0}},
                        {"Map_Pressure", {0.35, 1.27, 0.0001}},
                        {"Gas_Temp", {}},
                        {"Bank1_ShortTrim", {-12.5, 3.14159, -0.25}}};
    // An empty text means the save succeeded; otherwise the text is the error.
    QCOMPARE(ScopeRecordFile::write(path, written), QString());
    QCOMPARE(fileBytes(path), ScopeRecordFile::format(written));
    const ScopeRecording read = ScopeRecordFile::read(path);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Exact equality holds because no sample here has more than six significant digits; 3.14159
    // just fits.
    QCOMPARE(describe(read.lines), describe(written));
    QCOMPARE(describe(ScopeRecordFile::read(QUrl::fromLocalFile(path).toString()).lines), describe(written));

    // More digits than the file keeps come back at six significant digits.
    QCOMPARE(ScopeRecordFile::write(path, Lines{{"Gas_Temp", {1.234567891}}}), QString());
    QCOMPARE(describe(ScopeRecordFile::read(path).lines), QStringLiteral("Gas_Temp=1.23457"));
    // A second save replaces the first whole.
    QCOMPARE(fileBytes(path), QByteArray("Gas_Temp:1.23457 \n"));
}

void TestScopeRecordFile::readFailures_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing file") << "no-such.sco";
    QTest::newRow("missing folder") << "no/such/folder.sco";
    QTest::newRow("a folder") << "folder.sco";
}

void TestScopeRecordFile::readFailures()
{
    QFETCH(QString, relative);
    // Runs for every row, which is harmless as mkpath also succeeds when the folder exists. Only
    // the last row needs it: a folder whose name looks like a recording.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder.sco")));
    const ScopeRecording recording = ScopeRecordFile::read(m_folder.filePath(relative));
    QVERIFY(!recording.ok());
    QVERIFY(recording.lines.isEmpty());
}

void TestScopeRecordFile::writeFailures()
{
    // A recording of about 12 KB that runs into a full disk (a file-size limit,
    // in a process of its own) is reported and leaves the old file as it was.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("limited")));
    const QString old = m_folder.filePath(QStringLiteral("limited/old.sco"));
    QVERIFY(writeFileBytes(old, "Gas_Temp:40 41 \n"));
    // The limit of 4096 bytes lies well below the size of the recording, so the save fails after
    // part of the data, not at opening.
    const LimitedSaveResult cut = runLimitedSave(4096, {QStringLiteral("scope"), old, QStringLiteral("2000")});
    QCOMPARE(cut.exitCode, int(LimitedSave::Refused));
    QVERIFY2(cut.output.contains(QStringLiteral("File too large")), qPrintable(cut.output));
    QCOMPARE(fileBytes(old), QByteArray("Gas_Temp:40 41 \n"));
    // Hidden files are listed as well, so a partly written temporary file left behind would show
    // up here.
    QCOMPARE(QDir(m_folder.filePath(QStringLiteral("limited"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.sco")});

    const Lines lines{{"Gas_Temp", {1, 2}}};
    // The folder "gone" is never created, and write must report that instead of making it.
    QVERIFY(!ScopeRecordFile::write(m_folder.filePath(QStringLiteral("gone/x.sco")), lines).isEmpty());
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("gone/x.sco"))));
    // A folder under the name is not replaced by a file.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("taken.sco")));
    QVERIFY(!ScopeRecordFile::write(m_folder.filePath(QStringLiteral("taken.sco")), lines).isEmpty());
    QVERIFY(QFileInfo(m_folder.filePath(QStringLiteral("taken.sco"))).isDir());
}

// Only names are converted here, so none of these files has to exist.
void TestScopeRecordFile::urlNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute URL") << "file:///tmp/rec.sco" << "/tmp/rec.sco";
    QTest::newRow("escaped blank") << "file:///tmp/my%20rec.sco" << "/tmp/my rec.sco";
    QTest::newRow("plain absolute path") << "/tmp/rec.sco" << "/tmp/rec.sco";
    QTest::newRow("relative path") << "rec.sco" << "rec.sco";
    // The scheme counts only at the start of a name; further in it is an ordinary part of the
    // path.
    QTest::newRow("path naming file: inside") << "/tmp/file:///x.sco" << "/tmp/file:///x.sco";
}

void TestScopeRecordFile::urlNames()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(ScopeRecordFile::localPath(name), path);
}

QTEST_GUILESS_MAIN(TestScopeRecordFile)
#include "tst_scoperecordfile.moc"
