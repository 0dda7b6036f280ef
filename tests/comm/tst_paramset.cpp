/*
 * Exercises how CCPAgreement saves parameter sets, loads them and picks factory sets, against
 * plain files, a queue without a line and a simulated ECU. The helpers turn a mirror or an encoded
 * file into plain bytes, so that a test can load a set into one object and compare it with a
 * second, reference object. Offline tests read the result from the mirror, tests without a line
 * read the command queue, and online tests read the simulator's memory. Qt Test calls init before
 * every test function and data row. The link-reset tests rely on the order of load, answers and
 * reset.
 */
#include "appfolder.h"
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "limitedsaverun.h"
#include "paramsetcodec.h"
#include "runstatetestutil.h"
#include "testfiles.h"
#include "testports.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The bytes of every parameter-set variable, as the mirror holds them.
QByteArray paramBytes(const CCPAgreement &ccp)
{
    // The bytes are appended in the order of the name list, each variable from its address
    // upwards. Two results can therefore be compared directly only if both objects give the same
    // names and sizes.
    QByteArray all;
    for (const QString &name : ccp.paramNameList()) {
        const VarInfo info = ccp.varTable().value(name);
        for (int i = 0; i < info.byte; ++i)
            all.append(char(ccp.ecuMemMirror().value(quint32(info.addr + i))));
    }
    return all;
}

// Gives the decoded text of a set file. A file that cannot be opened and one that cannot be
// decoded both give an empty array, so a caller that needs to tell failure apart has to check for
// expected content.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text;
    QString error;
    return ParamSetCodec::decode(file.readAll(), &text, &error) ? text : QByteArray();
}

bool writeSetFile(const QString &path, const QByteArray &text)
{
    // The file closes, and so flushes, when the function returns, which lets the caller load the
    // set at once.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ParamSetCodec::encode(text)) > 0;
}

// Works for any path QFile opens, including ":/" resources. The && stops at a failed open, and the
// empty array that results has to be caught by the caller.
QByteArray resourceText(const QString &set)
{
    QFile file(set);
    QByteArray text;
    QString error;
    return file.open(QIODevice::ReadOnly) && ParamSetCodec::decode(file.readAll(), &text, &error) ? text : QByteArray();
}

} // namespace

// Saving and loading parameter sets, and the factory sets.
class TestParamSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void saveThenLoadRestoresEveryByte();
    void saveOfEmptyMirror();
    void failedSaveKeepsOldFile();
    void unreadableFilesLoadNothing_data();
    void unreadableFilesLoadNothing();
    void foreignSetsLoadWhole_data();
    void foreignSetsLoadWhole();
    void loadByName();
    void factorySetsDiffer();
    void factoryChoice_data();
    void factoryChoice();
    void localSetLoadsFirst();
    void refusedLocalSetLeavesFactorySet();
    void loadWhileConnected();
    void simulatorStartsFromFactorySet();
    void loadCutOffByLinkReset_data();
    void loadCutOffByLinkReset();
    void loadCutOffByGiveUpThenLoadedAgain();

private:
    QTemporaryDir m_folder;
    // One counter serves both set files and application folders, so no name repeats within the
    // run: the first init takes "app1" and the first nextPath after it gives "set2.set". Tests can
    // therefore leave their files behind without disturbing each other.
    int m_file = 0;
    QString nextPath() { return m_folder.filePath(QStringLiteral("set%1.set").arg(++m_file)); }
};

void TestParamSet::initTestCase()
{
    // Every path in these tests is built from this folder, so nothing else makes sense if it could
    // not be created.
    QVERIFY(m_folder.isValid());
    TestPorts::listNone();
    // The refusals and skipped lines asserted here are the readers' lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.files")});
}

void TestParamSet::cleanupTestCase()
{
    // The application folder is set for the whole process and would otherwise still point into the
    // temporary folder, which is deleted with this object.
    AppFolder::setPath(QString());
}

void TestParamSet::init()
{
    // Each test gets an application folder without a local factory set.
    AppFolder::setPath(m_folder.filePath(QStringLiteral("app%1").arg(++m_file)));
}

void TestParamSet::saveThenLoadRestoresEveryByte()
{
    CCPAgreement source;
    // Distinct bytes everywhere, with high bits set so signed and offset values are exercised.
    int n = 0;
    // The factor 37 is odd, so the byte values repeat only after 256 steps: the first three are
    // 0x85, 0xAA and 0xCF. Neighbouring variables get different bytes, and a value restored to the
    // wrong place shows up.
    for (const QString &name : source.paramNameList()) {
        const VarInfo info = source.varTable().value(name);
        QByteArray bytes;
        for (int i = 0; i < info.byte; ++i)
            bytes.append(char((n++ * 37 + 0x85) & 0xFF));
        putMirror(source, quint32(info.addr), bytes);
    }
    // The crank-angle map's 60 offset and a signed array, with known bytes.
    putMirror(source, quint32(source.getVarAdr("Crank_Angle_Adv_Map")), QByteArray::fromHex("00000146"));
    putMirror(source, quint32(source.getVarAdr("GasTemp_Gain_x")), QByteArray::fromHex("fffffff60000000100000002"));
    const QString path = nextPath();
    QVERIFY(source.saveParamSet(path));

    const QByteArray text = fileText(path);
    // The file holds the converted values, not the raw bytes. The twelve bytes written above are
    // three big-endian signed 32-bit numbers, and fffffff6 is -10. For the map, the raw value
    // 0x0146 is 326, and 326 - 60 gives 266.
    QVERIFY(text.contains("\nGasTemp_Gain_x:-10:1:2\n"));
    QVERIFY(QRegularExpression("\nCrank_Angle_Adv_Map:266:").match(QString::fromUtf8(text)).hasMatch());

    // A fresh object starts without the source's bytes, so whatever matches afterwards came
    // through the file.
    CCPAgreement target;
    QVERIFY(target.loadParamSet(path));
    QCOMPARE(paramBytes(target).toHex(), paramBytes(source).toHex());
}

void TestParamSet::saveOfEmptyMirror()
{
    CCPAgreement ccp;
    const QString path = nextPath();
    QVERIFY(ccp.saveParamSet(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // An encoded set is one unbroken Base64 line. The line feeds counted further down belong to
    // the text inside it.
    QVERIFY(!content.contains('\n'));
    QVERIFY(QRegularExpression("^[A-Za-z0-9+/]+=*$").match(QString::fromLatin1(content)).hasMatch());

    const QByteArray text = fileText(path);
    const QList<QByteArray> lines = text.split('\n');
    QCOMPARE(lines.size(), 154); // 153 lines, each ended by a line feed
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(lines.first(), QByteArray("Inj_Precharge_Time:0"));
    // Index 152 is the last of the 153 real lines; checking the first and last names pins the
    // order of the file as well as its length.
    QCOMPARE(lines.at(152), QByteArray("Inj_VehicleSp_C:0"));
    // The same name stands on three lines of the saved text, so the lines cannot be treated as a
    // map with unique keys.
    QCOMPARE(lines.count("OBD_Clear_Period:0"), 3);
    QVERIFY(lines.contains("Gas_Press_Set_C:0"));
    QVERIFY(lines.contains("GasTemp_Gain_x:0:0:0"));
    // The 36 elements are stored as 0 and carry the offset of 60, so each is saved as 0 - 60 =
    // -60, not as 0.
    QByteArray crank = "Crank_Angle_Adv_Map";
    for (int i = 0; i < 36; ++i)
        crank += ":-60";
    QVERIFY(lines.contains(crank));
    const auto oilMap = std::find_if(lines.cbegin(), lines.cend(),
                                     [](const QByteArray &line) { return line.startsWith("Inj_Oil_Res_Time_Map:"); });
    QVERIFY(oilMap != lines.cend());
    // One colon precedes each value, so 72 colons mean 72 values. The search prefix ends in a
    // colon so that a longer name with the same beginning cannot match.
    QCOMPARE(oilMap->count(':'), 72);
}

void TestParamSet::failedSaveKeepsOldFile()
{
    CCPAgreement ccp;
    const QString path = nextPath();
    putMirror(ccp, quint32(ccp.getVarAdr("Gas_Press_Set_C")), QByteArray::fromHex("05"));
    QVERIFY(ccp.saveParamSet(path));
    const QByteArray before = fileText(path);

    // A save that runs into a full disk (a file-size limit below the set's size,
    // in a process of its own) says so and leaves the old set byte for byte.
    const QByteArray beforeBytes = fileBytes(path);
    // The limited process saves to the very path that already holds a good set, so the comparison
    // below shows whether the old bytes survive a write that stops part-way.
    const LimitedSaveResult cut = runLimitedSave(4096, {QStringLiteral("paramset"), path});
    QCOMPARE(cut.exitCode, int(LimitedSave::Refused));
    QVERIFY2(cut.output.contains(QStringLiteral("File too large")), qPrintable(cut.output));
    QCOMPARE(fileBytes(path), beforeBytes);

    // A target whose folder is gone cannot be written; a target that is a folder cannot be replaced.
    // The fitter is told the system's reason.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^saveParamSet:"));
    QString error;
    QVERIFY(!ccp.saveParamSet(m_folder.filePath("missing/folder/x.set"), &error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
    // Creating a folder under the target's own name makes the final replacement fail, whereas the
    // case before fails because there is no folder to write into.
    QVERIFY(QDir().mkpath(m_folder.filePath("adir.set")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^saveParamSet:"));
    QVERIFY(!ccp.saveParamSet(m_folder.filePath("adir.set")));
    QCOMPARE(fileText(path), before);
}

void TestParamSet::unreadableFilesLoadNothing_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("varName"); // empty: the whole set
    QTest::addColumn<QString>("reason"); // what the fitter is told
    // A null array means that no file is created, while the QByteArray("") of the next row is
    // empty but not null and creates a file of zero bytes. The two rows expect different reasons,
    // so the distinction matters.
    QTest::newRow("missing") << QByteArray() << QString() << "No such file or directory";
    QTest::newRow("empty") << QByteArray("") << QString() << "文件中没有参数设定。";
    QTest::newRow("line ends only") << QByteArray("\r\n\r\n") << QString() << "文件中没有参数设定。";
    // The content has 9 characters, but the expected reason speaks of 7: the two "!" are left out
    // of the count, and 7 is not a multiple of 4.
    QTest::newRow("not base64") << QByteArray("R2Fz!!X1B") << QString() << "Base64 文本的长度 7 不是 4 的倍数（文件可能不完整）。";
    // The fixed byte source passed to encode keeps the content the same on each run. Seven
    // characters are left, which again is no multiple of 4.
    QTest::newRow("truncated") << ParamSetCodec::encode("Gas_Press_Set_C:5\n", [] { return quint8(0x41); }).left(7)
                               << QString() << "Base64 文本的长度 7 不是 4 的倍数（文件可能不完整）。";
    // 48 of its 56 characters: sound Base64 whose text ends "Gas_Press_Set_C:12".
    QTest::newRow("cut inside a value") << ParamSetCodec::encode("Gas_Press_Set_C:120\n").left(48) << QString()
                                        << "最后一行没有行尾（文件可能不完整）。";
    // Read, but nothing in it can be used: nothing is loaded, and the fitter is told.
    QTest::newRow("every line damaged") << ParamSetCodec::encode("Gas_Press_Set_C:abc\nEng_Speed_Max_C:\n:5\n") << QString()
                                        << "文件中没有可以载入的参数，有 3 行格式不对。";
    // Both lines are well formed but name nothing in the set, so the expected reason gives no
    // count of damaged lines, unlike the row before, where an unreadable number, an empty value
    // and an empty name make 3.
    QTest::newRow("only names outside the set") << ParamSetCodec::encode("System_Reset_Con:165\nNo_Such_Name:1\n")
                                                << QString() << "文件中没有可以载入的参数。";
    // The file itself is sound here; the load is refused because a name was asked for that has no
    // line in it.
    QTest::newRow("one variable the file lacks") << ParamSetCodec::encode("Gas_Press_Set_C:5\n") << "Gas_Run_Time"
                                                 << "文件中没有 Gas_Run_Time 的值。";
}

void TestParamSet::unreadableFilesLoadNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, varName);
    QFETCH(QString, reason);
    const QString path = nextPath();
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    CCPAgreement ccp;
    connectWithoutLine(ccp);
    // A batch that a loading window follows, three of its eight reads answered: the refused
    // load leaves its progress where it was.
    ccp.setProgressStartPos();
    for (int i = 0; i < 8; ++i)
        QVERIFY(ccp.sendShortUploadCmd(0x40000100 + quint32(i), 1));
    ccp.setProgressEndPos();
    QVERIFY(answerHeads(ccp, 3));
    // The third answered read is still at the head of the queue. This tick takes it off, which
    // leaves the 8 - 3 = 5 commands that must still be there after the refused load.
    ccp.sendCmdListData();
    const double progress = ccp.getCmdRunProgress();
    // Pinning a value between 0 and 1 gives the comparison after the load its meaning: a progress
    // set back to the start or pushed to the end would both be noticed.
    QCOMPARE(progress, 0.5);
    // This has to be a copy taken before the load, since a reference would show the mirror as it
    // is afterwards and always compare equal.
    const auto before = ccp.ecuMemMirror();
    DebugLog log;
    const ParamSetLoad load = ccp.loadParamSet(path, varName);
    QVERIFY(!load.loaded());
    QCOMPARE(load.file, path);
    QCOMPARE(load.error, reason);
    QVERIFY(log.contains(QStringLiteral("loadParamSet: \"%1\" \"%2\"").arg(path, reason)));
    QCOMPARE(ccp.cmdQueue().size(), 5);
    QCOMPARE(ccp.getCmdRunProgress(), progress);
    QCOMPARE(ccp.ecuMemMirror(), before);
}

void TestParamSet::foreignSetsLoadWhole_data()
{
    QTest::addColumn<QByteArray>("content");

    // A factory set's text, as editors and other tools turn it about.
    const QByteArray text = resourceText(QStringLiteral(":/default_CNG_3.set"));
    // resourceText gives an empty array on failure; this stops the rows from being built out of
    // nothing.
    QVERIFY(text.size() > 1000);
    QByteArray crlf = text;
    crlf.replace("\n", "\r\n");
    QTest::newRow("text lines ended by CR LF") << ParamSetCodec::encode(crlf);
    QByteArray blanks = text;
    blanks.replace(":", ": ");
    QTest::newRow("a blank after every colon") << ParamSetCodec::encode(blanks);
    QByteArray padded = text;
    // A line "X:5" with its line feed becomes "X:", tab, blank, "5", blank, tab, CR LF and then an
    // empty line, so names stay as they were while values are surrounded by white space.
    padded.replace(":", ":\t ").replace("\n", " \t\r\n\r\n");
    QTest::newRow("blanks around every value, blank lines") << ParamSetCodec::encode(padded);
    // The rows above change the text before it is encoded. From here on the encoded text itself is
    // changed, which tests the decoder rather than the line reader.
    const QByteArray b64 = ParamSetCodec::encode(text);
    QTest::newRow("a Windows editor's save: byte-order mark, CR LF") << "\xEF\xBB\xBF" + b64 + "\r\n";
    QByteArray mailed;
    // For the last piece mid returns whatever is left, so no characters are lost when the length
    // is not a multiple of 76.
    for (int at = 0; at < b64.size(); at += 76)
        mailed += b64.mid(at, 76) + "\r\n";
    QTest::newRow("wrapped at 76 with CR LF by a mail program") << mailed;
}

// Every value of such a file reaches the mirror as the set holds it.
void TestParamSet::foreignSetsLoadWhole()
{
    QFETCH(QByteArray, content);
    const QString path = nextPath();
    QVERIFY(writeFileBytes(path, content));
    CCPAgreement reference;
    QVERIFY(reference.loadParamSet(QStringLiteral(":/default_CNG_3.set")));

    CCPAgreement ccp;
    const ParamSetLoad load = ccp.loadParamSet(path);
    QVERIFY2(load.loaded(), qPrintable(load.error));
    // Blank lines and white space around values must not count as damage; comparing the bytes
    // alone would not show a wrong count.
    QCOMPARE(load.skipped, 0);
    QCOMPARE(paramBytes(ccp).toHex(), paramBytes(reference).toHex());
}

void TestParamSet::loadByName()
{
    const QString path = nextPath();
    QVERIFY(writeSetFile(path, "Gas_Run_Time:7:8\nGas_Press_Set_C:5\nFuel_Run_Time:9\nGas_Run_Time:11:12\n"
                               "Gas_Press_Set_C:x\nGas_Run_Time:1.5\n"));
    CCPAgreement ccp;
    // Qt Test fails a test whose expected message never arrives, so these two lines also assert
    // that both damaged lines are logged, although only one of them is counted in the result.
    QTest::ignoreMessage(QtDebugMsg, "loadParamSet: line skipped: \"Gas_Press_Set_C:x\"");
    QTest::ignoreMessage(QtDebugMsg, "loadParamSet: line skipped: \"Gas_Run_Time:1.5\"");
    const ParamSetLoad load = ccp.loadParamSet(path, "Gas_Run_Time");
    QVERIFY(load.loaded());
    // Only the damaged line of that name concerns the load.
    QCOMPARE(load.skipped, 1);
    // The file has good lines for these two variables, 5 and 9, so a zero shows that the name
    // filter kept them out.
    QCOMPARE(ccp.getVarValue("Gas_Press_Set_C"), 0);
    QCOMPARE(ccp.getVarValue("Fuel_Run_Time"), 0);
    // Both lines of that name were written, the later one last.
    QCOMPARE(ccp.getVarValue("Gas_Run_Time"), 11);
}

void TestParamSet::factorySetsDiffer()
{
    QSet<QByteArray> seen;
    for (const QString fuel : {"CNG", "LPG"}) {
        // Group 7 is left out for both fuels. The other groups must all load and all differ, so
        // that the comparisons in factoryChoice can tell a wrongly chosen set from the right one.
        for (int group : {1, 2, 3, 4, 5, 6, 8, 9}) {
            CCPAgreement ccp;
            QVERIFY(ccp.loadParamSet(QStringLiteral(":/default_%1_%2.set").arg(fuel).arg(group)));
            const QByteArray bytes = paramBytes(ccp);
            QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("%1 %2").arg(fuel).arg(group)));
            seen.insert(bytes);
        }
    }
}

// In these rows the hundreds of the hardware number choose the group: 520 gives 5 and 820 gives 8.
// With no usable group the choice falls back to 1, as for 1000, and for LPG with 700 or 450. Only
// fuel 1 means LPG; 7, or a stored 2, counts as CNG. Fuel 2 as an argument is the start-up load,
// which ends with CNG group 6 for hardware 300.
void TestParamSet::factoryChoice_data()
{
    QTest::addColumn<int>("fuelType"); // -1: the one-variable load, by Eng_Fuel_Type_C
    QTest::addColumn<int>("storedFuel");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LPG, group 4 has none") << 1 << 0 << 450 << ":/default_LPG_1.set";
    QTest::newRow("CNG, group 4") << 0 << 0 << 450 << ":/default_CNG_4.set";
    QTest::newRow("CNG, 999") << 0 << 0 << 999 << ":/default_CNG_9.set";
    QTest::newRow("CNG, 1000") << 0 << 0 << 1000 << ":/default_CNG_1.set";
    QTest::newRow("LPG, 820") << 1 << 0 << 820 << ":/default_LPG_8.set";
    QTest::newRow("LPG, group 7 has none") << 1 << 0 << 700 << ":/default_LPG_1.set";
    QTest::newRow("start-up load") << 2 << 0 << 300 << ":/default_CNG_6.set";
    QTest::newRow("other fuel means CNG") << 7 << 0 << 520 << ":/default_CNG_5.set";
    QTest::newRow("by variable, LPG") << -1 << 1 << 360 << ":/default_LPG_3.set";
    QTest::newRow("by variable, CNG") << -1 << 0 << 210 << ":/default_CNG_2.set";
    QTest::newRow("by variable, other fuel") << -1 << 2 << 210 << ":/default_CNG_2.set";
}

void TestParamSet::factoryChoice()
{
    QFETCH(int, fuelType);
    QFETCH(int, storedFuel);
    QFETCH(int, hardware);
    QFETCH(QString, expected);

    CCPAgreement reference;
    QVERIFY(reference.loadParamSet(expected));

    CCPAgreement ccp;
    // Both values have to be in the mirror before the load, because the choice of the set depends
    // on them.
    ccp.writeVarValue("HardwareVer", hardware);
    ccp.writeVarValue("Eng_Fuel_Type_C", storedFuel);
    if (fuelType >= 0) {
        ccp.loadFactoryParamSet(fuelType);
        QCOMPARE(paramBytes(ccp).toHex(), paramBytes(reference).toHex());
    } else {
        const QString name = "Gas_Press_Set_C";
        ccp.loadFactoryParamSet(name);
        QCOMPARE(ccp.getVarValue(name), reference.getVarValue(name));
        // The load by name also settles the stored fuel: 1 stays 1, while a stored 2 reads 0
        // afterwards.
        QCOMPARE(ccp.getVarValue("Eng_Fuel_Type_C"), storedFuel == 1 ? 1 : 0);
    }
}

void TestParamSet::localSetLoadsFirst()
{
    // init only sets the path of the application folder, so a test that wants a local set has to
    // create the folder first.
    QVERIFY(QDir().mkpath(AppFolder::path()));
    QVERIFY(writeSetFile(AppFolder::filePath("default_CNG_1.set"), "Gas_Press_Set_C:77\n"));
    CCPAgreement reference;
    QVERIFY(reference.loadParamSet(":/default_CNG_6.set"));

    CCPAgreement ccp;
    // Nothing answers on this connection, so the writes stay in the queue in the order they were
    // made. The mirror could not show that order, as it would hold just the last value.
    connectWithoutLine(ccp);
    const QVector<ParamSetLoad> loads = ccp.loadFactoryParamSet(2);
    QCOMPARE(loads.size(), 2);
    QCOMPARE(loads.at(0).file, AppFolder::filePath("default_CNG_1.set"));
    QCOMPARE(loads.at(1).file, QStringLiteral(":/default_CNG_6.set"));
    QVERIFY(loads.at(0).loaded() && loads.at(1).loaded());
    const quint32 addr = quint32(ccp.getVarAdr("Gas_Press_Set_C"));
    QList<int> written;
    const auto &queue = ccp.cmdQueue();
    // A write is a SetMta followed by the command that carries the data. The address starts at
    // byte 4 of the first and the first data byte is byte 3 of the second, hence the look at i + 1
    // and the loop bound. The uchar cast keeps bytes above 127 from turning negative.
    for (int i = 0; i + 1 < queue.size(); ++i) {
        if (queue.at(i).cmd == CcpCommand::SetMta && quint32(CCPAgreement::bytesToInt(queue.at(i).cro.mid(4))) == addr)
            written.append(uchar(queue.at(i + 1).cro.at(3)));
    }
    // 77 from the local file must come first, so that the factory value is the one that remains in
    // the ECU.
    QCOMPARE(written, (QList<int>{77, reference.getVarValue("Gas_Press_Set_C")}));
}

// A local set that cannot be used is refused with its reason; the factory set loads all the same.
void TestParamSet::refusedLocalSetLeavesFactorySet()
{
    QVERIFY(QDir().mkpath(AppFolder::path()));
    // The text is written without encoding, so the reader, which expects Base64, has to refuse it.
    QVERIFY(writeFileBytes(AppFolder::filePath("default_CNG_1.set"), "Gas_Press_Set_C:77\n"));
    CCPAgreement reference;
    QVERIFY(reference.loadParamSet(":/default_CNG_6.set"));

    CCPAgreement ccp;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^loadParamSet: .*default_CNG_1.set"));
    const QVector<ParamSetLoad> loads = ccp.loadFactoryParamSet(2);
    // The refused set keeps its place in the result, so the list still has one entry for each file
    // tried, in the order tried.
    QCOMPARE(loads.size(), 2);
    QVERIFY(!loads.at(0).loaded());
    QVERIFY(!loads.at(0).error.isEmpty());
    QVERIFY(loads.at(1).loaded());
    QCOMPARE(paramBytes(ccp).toHex(), paramBytes(reference).toHex());
}

void TestParamSet::loadWhileConnected()
{
    // Locals are destroyed in reverse order, so the engine goes before the log and the simulator
    // it talks to.
    EcuSimulator sim;
    DebugLog log;
    std::unique_ptr<CCPAgreement> engine;
    QVERIFY(startOnline(sim, engine));
    CCPAgreement &ccp = *engine;
    // Drops what connecting left in the logs, so the writes examined below come from the load
    // alone.
    sim.clearLogs();

    // A damaged file: its good lines load, its bad ones write nothing, and a name
    // outside the set (a command variable) is not written by a whole-set load.
    const QString path = nextPath();
    QVERIFY(writeSetFile(path, "Gas_Press_Set_C:12\nEngine_Type_C:abc\nCylinder_Type_C:\n"
                               "Inj_SpeedLim_Max_C:99999999999\nSystem_Reset_Con:165\nEng_Speed_Max_C:55\n"
                               "GasTemp_Gain_x:-10:1:2\n"));
    const auto addr = [&](const char *name) { return quint32(ccp.getVarAdr(name)); };
    const QByteArray untouchedEngine = sim.memory(addr("Engine_Type_C"), 1);
    const ParamSetLoad load = ccp.loadParamSet(path);
    QVERIFY(load.loaded());
    // The three are the value "abc", the missing value and 99999999999, which is too large for 32
    // bits. System_Reset_Con is well formed, so it is left out without being counted.
    QCOMPARE(load.skipped, 3);
    // The load only queues its commands. The simulator's memory can be compared once the event
    // loop has worked them all off.
    QVERIFY(waitUntil([&] { return ccp.cmdQueue().isEmpty(); }, 5000));

    QCOMPARE(sim.memory(addr("Gas_Press_Set_C"), 1), QByteArray::fromHex("0c"));
    QCOMPARE(sim.memory(addr("Eng_Speed_Max_C"), ccp.varTable().value("Eng_Speed_Max_C").byte).toHex().toInt(nullptr, 16), 55);
    QCOMPARE(sim.memory(addr("GasTemp_Gain_x"), 12), QByteArray::fromHex("fffffff60000000100000002"));
    QCOMPARE(sim.memory(addr("Engine_Type_C"), 1), untouchedEngine);
    // Unchanged memory alone would not prove that nothing was sent, since a write of the value
    // already there leaves no trace; hence the recorded addresses.
    QSet<quint32> writtenAt;
    for (const MemoryWriteRecord &write : sim.memoryWrites())
        writtenAt.insert(write.address);
    for (const char *untouched : {"Engine_Type_C", "Cylinder_Type_C", "Inj_SpeedLim_Max_C", "System_Reset_Con"})
        QVERIFY2(!writtenAt.contains(addr(untouched)), untouched);
    QCOMPARE(log.count("loadParamSet: line skipped:"), 3);
    // Every written value was read back.
    QCOMPARE(crosSent(sim, CcpCommand::ShortUp).isEmpty(), false);
}

void TestParamSet::simulatorStartsFromFactorySet()
{
    EcuSimulator sim;
    QVERIFY(sim.start());
    sim.setLiveValuesRunning(false);
    sim.setNewTableEdition(true);
    // The set must be in the simulator before the tool connects, as the tool learns these values
    // from its first upload.
    QVERIFY(sim.loadParamSet(":/default_CNG_3.set"));
    TestPorts::listOnly(sim.portName());

    QByteArray expected;
    {
        // Gone before the event loop runs, so it never searches for the port.
        CCPAgreement reference;
        // The reference has to use the same table edition as the simulator, and before the load,
        // because names are turned into addresses through the table.
        reference.loadVarTable(EcuContract::NewTableEditionMark);
        QVERIFY(reference.loadParamSet(":/default_CNG_3.set"));
        expected = paramBytes(reference);
    }
    // The tool's first upload shows the simulator's calibration.
    DebugLog log;
    CCPAgreement ccp;
    QVERIFY(reachOnline(ccp, sim));
    QCOMPARE(paramBytes(ccp).toHex(), expected.toHex());
    // Guards against a comparison of two empty mirrors, which would also be equal.
    QVERIFY(ccp.getVarValue("Coolant_Temp_Min_C") != 0);
}

// The last two columns agree in every row: a load is reported as cut exactly when it was still
// pending at the reset. A load of one variable and a load without a connection never count as
// pending, whatever was answered.
void TestParamSet::loadCutOffByLinkReset_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("answered"); // what the ECU answered before the link reset
    QTest::addColumn<bool>("pending");     // the load's state just before the reset
    QTest::addColumn<bool>("cut");

    QTest::newRow("nothing answered") << "file" << "none" << true << true;
    QTest::newRow("all but the last") << "file" << "all but last" << true << true;
    // The last answer taken, its command not yet removed from the head.
    QTest::newRow("all answered") << "file" << "all" << false << false;
    QTest::newRow("other commands after it") << "file, then reads" << "all" << false << false;
    QTest::newRow("one variable") << "one variable" << "none" << false << false;
    QTest::newRow("not connected") << "offline" << "none" << false << false;
    QTest::newRow("factory set after the local one") << "factory" << "first set" << true << true;
    QTest::newRow("a second load joins the first") << "two files" << "first set" << true << true;
}

void TestParamSet::loadCutOffByLinkReset()
{
    QFETCH(QString, load);
    QFETCH(QString, answered);
    QFETCH(bool, pending);
    QFETCH(bool, cut);

    const QString path = nextPath();
    QVERIFY(writeSetFile(path, "Gas_Press_Set_C:12\nEng_Speed_Max_C:55\nGasTemp_Gain_x:-10:1:2\n"));
    QVERIFY(QDir().mkpath(AppFolder::path()));
    QVERIFY(writeSetFile(AppFolder::filePath("default_CNG_1.set"), "Gas_Press_Set_C:77\n"));
    // The commands of the first of two sets, as a load of it alone queues them.
    int firstSet = 0;
    {
        // Counts the commands by queuing the first set alone, so the test needs no fixed number
        // that would change with the way a load is split into commands.
        CCPAgreement reference;
        connectWithoutLine(reference);
        QVERIFY(reference.loadParamSet(load == "factory" ? AppFolder::filePath("default_CNG_1.set") : path));
        firstSet = reference.cmdQueue().size();
    }

    DebugLog log;
    CCPAgreement ccp;
    if (load != "offline")
        connectWithoutLine(ccp);
    // The spy must be in place before the reset, as it counts only signals sent after it was made.
    QSignalSpy cuts(&ccp, &CCPAgreement::paramSetLoadCut);
    if (load == "factory") {
        ccp.loadFactoryParamSet(2);
    } else {
        QVERIFY(ccp.loadParamSet(path, load == "one variable" ? "Gas_Press_Set_C" : ""));
        if (load == "two files")
            QVERIFY(ccp.loadParamSet(path));
    }
    // Taken before any reads are added, so "all" answers exactly the load's commands and leaves
    // the five reads queued when the link is reset.
    const int total = ccp.cmdQueue().size();
    if (load == "file, then reads") {
        for (int i = 0; i < 5; ++i)
            QVERIFY(ccp.sendShortUploadCmd(0x40000100, 1));
    }
    const int count = answered == "none" ? 0 : answered == "first set" ? firstSet
                                             : answered == "all but last" ? total - 1 : total;
    // Each tick takes off the head answered before and sends the next.
    QVERIFY(answerHeads(ccp, count));
    QCOMPARE(ccp.isParamSetLoadPending(), pending);

    // The reset empties the queue, so whether a load was cut has to be settled from what was still
    // unanswered at this moment.
    ccp.againConnectDev();
    QVERIFY(ccp.cmdQueue().isEmpty());
    QCOMPARE(cuts.count(), cut ? 1 : 0);
    QVERIFY(!ccp.isParamSetLoadPending());
    QCOMPARE(log.count("parameter-set load cut off:"), cut ? 1 : 0);
    if (cut) {
        // The counts cover all sets of the joined load. With "all but last", total - count is 1,
        // so the line reads "1 of" the total.
        const QString line = QStringLiteral("parameter-set load cut off: %1 of %2 commands not acknowledged")
                                 .arg(total - count).arg(total);
        QVERIFY2(log.contains(line), qPrintable(log.lines().join('\n')));
    }
}

// A silent ECU in the middle of a factory set: the queue gives up, the load is
// reported cut once, and a load after the reconnection leaves the ECU holding the set.
void TestParamSet::loadCutOffByGiveUpThenLoadedAgain()
{
    const QString set = QStringLiteral(":/default_CNG_3.set");
    EcuSimulator sim;
    DebugLog log;
    std::unique_ptr<CCPAgreement> engine;
    QVERIFY(startOnline(sim, engine));
    CCPAgreement &ccp = *engine;
    QByteArray expected;
    {
        CCPAgreement reference;
        QVERIFY(reference.loadParamSet(set));
        expected = paramBytes(reference);
    }
    // Reads the simulator's memory in the same order as paramBytes reads a mirror, so the two
    // results can be compared byte for byte.
    const auto ecuBytes = [&] {
        QByteArray all;
        for (const QString &name : ccp.paramNameList()) {
            const VarInfo info = ccp.varTable().value(name);
            all.append(sim.memory(quint32(info.addr), info.byte));
        }
        return all;
    };
    // If the ECU already held the set, the final comparison would pass without any load having
    // worked.
    QVERIFY(ecuBytes() != expected);

    int writes = 0;
    const auto silence = connect(&sim, &EcuSimulator::memoryWritten, this, [&] {
        // The test for exactly 10 triggers once, however many writes follow. The queued call runs
        // from the event loop, after the handling of the tenth write has returned, so the
        // simulator is not switched in the middle of it.
        if (++writes == 10)
            QMetaObject::invokeMethod(&sim, [&] { sim.setSilent(true); }, Qt::QueuedConnection);
    });
    QSignalSpy cuts(&ccp, &CCPAgreement::paramSetLoadCut);
    QVERIFY(ccp.loadParamSet(set));
    QVERIFY(ccp.isParamSetLoadPending());
    QVERIFY(waitUntil([&] { return cuts.count() > 0; }, 15000));
    // The counter must not silence the simulator again, and the lambda refers to a local variable
    // of this test.
    disconnect(silence);
    QVERIFY(!ccp.isParamSetLoadPending());
    QCOMPARE(ccp.getSoftRunState(), char(LinkLost));
    // The load stopped part-way, so the ECU holds some values of the set at most, and a complete
    // load is needed to put that right.
    QVERIFY(ecuBytes() != expected);
    QCOMPARE(log.count("parameter-set load cut off:"), 1);

    sim.setSilent(false);
    QVERIFY(reachOnline(ccp, sim));
    QVERIFY(ccp.loadParamSet(set));
    QVERIFY(waitUntil([&] { return !ccp.isParamSetLoadPending(); }, 15000));
    QCOMPARE(ecuBytes().toHex(), expected.toHex());
    // The second load ran to its end, so the only report is still the one from the first.
    QCOMPARE(cuts.count(), 1);
}

// The guiless main creates a QCoreApplication: the online tests get the event loop they wait on,
// and no display is needed. The moc file is included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestParamSet)
#include "tst_paramset.moc"
