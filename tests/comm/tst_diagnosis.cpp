/*
 * Plants fault codes into the memory mirror of a CCPAgreement and compares the JSON text that
 * getDiagnosisCode() returns for them. The table-driven tests go through lookup(), which builds a
 * new engine for the call, while lookupIn() works on an engine the caller keeps. The language
 * setting lives in the application folder, here a temporary one shared by the whole run, so a
 * lookup sets or removes it before it asks. Gas faults take one byte per slot and OBD faults two,
 * and the caller has to pass the matching width.
 */
#include "appfolder.h"
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "debuglog.h"
#include "jsonreader.h"
#include "portlister.h"
#include "testports.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Fault codes from the memory mirror looked up in the texts of the chosen language.
class TestDiagnosis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exactAnswers_data();
    void exactAnswers();
    void translatedGasTexts_data();
    void translatedGasTexts();
    void gasShortCodesNameTheirCode_data();
    void gasShortCodesNameTheirCode();
    void obdFilesEndAsStated();
    void oneEngineFollowsTheLanguage();

private:
    QString lookup(const QString &language, int type, int id, int code, int slotWidth);
    QString lookupIn(CCPAgreement &ccp, const QString &language, int type, int id, int code, int slotWidth);
    // Serves as the application folder from initTestCase() on. What one lookup writes there is
    // still present for the next.
    QTemporaryDir m_folder;
};

void TestDiagnosis::initTestCase()
{
    TestPorts::listNone();
    // A missing fault text is the readers' line, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.files")});
    QVERIFY(m_folder.isValid());
    AppFolder::setPath(m_folder.path());
}

void TestDiagnosis::cleanupTestCase()
{
    // The path is dropped while the folder still exists; m_folder deletes it only when the test
    // object is destroyed.
    AppFolder::setPath(QString());
}

// Puts the code into the fault array slot the lookup reads, then looks it up.
QString TestDiagnosis::lookup(const QString &language, int type, int id, int code, int slotWidth)
{
    // A new engine for the call, so neither texts nor mirror bytes of an earlier lookup can colour
    // the answer.
    CCPAgreement ccp;
    return lookupIn(ccp, language, type, id, code, slotWidth);
}

QString TestDiagnosis::lookupIn(CCPAgreement &ccp, const QString &language, int type, int id, int code, int slotWidth)
{
    // Only a null QString means that no language was chosen; an empty but non-null one would go to
    // setLanguage(). The file has to be removed because an earlier row may have left one in the
    // shared folder.
    if (language.isNull())
        QFile::remove(AppFolder::filePath("language/lang.ini"));
    else
        ccp.setLanguage(language);
    // Type 5 lands in the last branch too, so the unknown type is tested with a real code in a
    // real slot.
    const QString variable = type == 1 ? "obdDiagnosis" : type == 0 ? "Gas_Fault_Code_All_Old" : "Gas_Fault_Code_All";
    // No range check here, on purpose for the edge rows: id -1 with width 1 gives the byte before
    // the array, and OBD id 12 gives base + 24, just behind its twelve slots.
    const quint32 slot = quint32(ccp.getVarAdr(variable) + slotWidth * id);
    QByteArray bytes;
    // High byte first: 0x0106 with width 2 is stored as 01 06. With width 1 only the low byte goes
    // in.
    for (int i = slotWidth - 1; i >= 0; --i)
        bytes.append(char((code >> (8 * i)) & 0xFF));
    putMirror(ccp, slot, bytes);
    return ccp.getDiagnosisCode(type, id);
}

void TestDiagnosis::exactAnswers_data()
{
    QTest::addColumn<QString>("language"); // null: no lang.ini written
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("answer");

    const QString chineseFirst = R"({"errorCode":"R0001","errorString":"1\u7f38\u55b7\u6cb9\u5668\u65e0\u4fe1\u53f7\u6545\u969c\r\n","ok":true})";
    // An empty slot, a gas code without a text and a slot outside the array share this answer. It
    // still says ok, unlike the answer for an unknown type.
    const QString empty = R"({"errorCode":"","errorString":"","ok":true})";
    QTest::newRow("stored, Chinese") << "LG_CN" << 0 << 3 << 0x01 << chineseFirst;
    // Slot 44 is the last gas slot that is answered; the row with 45 below gets the empty answer.
    QTest::newRow("current, English") << "LG_EN" << 2 << 44 << 0x2A
                                      << R"({"errorCode":"R002A","errorString":"Reducer temperature is too low\r\n","ok":true})";
    QTest::newRow("short code of 7") << "LG_EN" << 2 << 0 << 0x07
                                     << R"({"errorCode":"R0007","errorString":"Cylinder 7 fuel injector no signal \r\n","ok":true})";
    QTest::newRow("Turkish reads English") << "LG_TU" << 0 << 1 << 0x21
                                           << R"({"errorCode":"R0021","errorString":"No.1 Gas leak sensor recognise leaking \r\n","ok":true})";
    QTest::newRow("no language: Chinese gas texts") << QString() << 2 << 0 << 0x01 << chineseFirst;
    QTest::newRow("unknown language: Chinese gas texts") << "LG_XX" << 0 << 0 << 0x01 << chineseFirst;
    QTest::newRow("code not in gas texts") << "LG_EN" << 0 << 5 << 0x50 << empty;
    QTest::newRow("empty gas slot") << "LG_CN" << 2 << 7 << 0x00 << empty;
    QTest::newRow("empty OBD slot") << "LG_EN" << 1 << 3 << 0x0000 << empty;
    QTest::newRow("gas slot past the array") << "LG_EN" << 2 << 45 << 0x01 << empty;
    QTest::newRow("OBD slot past the array") << "LG_EN" << 1 << 12 << 0x0101 << empty;
    // The code 0x01 lies one byte before the array, so a lookup without a lower bound would report
    // an injector fault here.
    QTest::newRow("negative slot") << "LG_EN" << 0 << -1 << 0x01 << empty;
    // The blank after P0101 belongs to the expected answer, while the Chinese P0106 below has
    // none.
    QTest::newRow("OBD English") << "LG_EN" << 1 << 0 << 0x0101
                                 << R"({"errorCode":"P0101 ","errorString":"Mass or Volume Air Flow Circuit Range\/Performance \r\n","ok":true})";
    QTest::newRow("OBD Chinese") << "LG_CN" << 1 << 11 << 0x0106
                                 << R"({"errorCode":"P0106","errorString":"\u8fdb\u6c14\u6b67\u7ba1\u7edd\u5bf9\u538b\u529b\/\u5927\u6c14\u538b\u529b\u7535\u8def\u8303\u56f4\/\u6027\u80fd\r\n","ok":true})";
    // With no language chosen the two kinds differ: gas faults read Chinese, OBD faults English.
    QTest::newRow("OBD with no language reads English") << QString() << 1 << 2 << 0x3497
                                                         << R"({"errorCode":"P3497 ","errorString":"Cylinder Deactivation System\r\n","ok":true})";
    QTest::newRow("OBD code in no file") << "LG_EN" << 1 << 0 << 0x9999
                                         << R"({"errorCode":"P9999","errorString":"\u672a\u77e5\u6545\u969c","ok":true})";
    QTest::newRow("OBD short code without leading zeros") << "LG_EN" << 1 << 0 << 0x3FAB
                                                          << R"({"errorCode":"P3fab","errorString":"\u672a\u77e5\u6545\u969c","ok":true})";
    // A code without a text is written as plain lower-case hex with no padding, so 0x0ABC becomes
    // Pabc. Gas codes are padded to four upper-case digits instead.
    QTest::newRow("OBD code in neither file, Chinese") << "LG_CN" << 1 << 5 << 0x0ABC
                                                       << R"({"errorCode":"Pabc","errorString":"\u672a\u77e5\u6545\u969c","ok":true})";
    // This answer has no code or text at all. The debug message is required as well, since
    // ignoreMessage() fails a test in which the announced message does not come.
    QTest::newRow("type 5") << "LG_EN" << 5 << 0 << 0x01 << R"({"ok":false})";
}

void TestDiagnosis::exactAnswers()
{
    QFETCH(QString, language);
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(int, code);
    QFETCH(QString, answer);

    // Outside the array the code lies in the bytes that a read past its end would find.
    if (type == 5)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^getDiagnosisCode:"));
    const QString got = lookup(language, type, id, code, type == 1 ? 2 : 1);
    QCOMPARE(got, answer);
}

void TestDiagnosis::translatedGasTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << "LG_RU";
    QTest::newRow("Spanish") << "LG_SP";
}

void TestDiagnosis::translatedGasTexts()
{
    QFETCH(QString, language);
    // Runs through the 42 gas codes, each put into slot 0 of a new engine.
    for (int code = 0x01; code <= 0x2A; ++code) {
        JsonReader translated;
        JsonReader english;
        QVERIFY(translated.parse(lookup(language, 2, 0, code, 1)));
        QVERIFY(english.parse(lookup("LG_EN", 2, 0, code, 1)));
        const QVariantMap t = translated.result().toMap();
        const QVariantMap e = english.result().toMap();
        QCOMPARE(t.value("errorCode"), e.value("errorCode"));
        QVERIFY(t.value("ok").toBool());
        const QString text = t.value("errorString").toString();
        // The line end alone takes two characters, so more than four means at least three
        // characters of real text.
        QVERIFY2(text.endsWith("\r\n") && text.size() > 4, qPrintable(text));
        // A text equal to the English one would mean that the language fell back to English, as
        // the Turkish row above does.
        QVERIFY(text != e.value("errorString").toString());
    }
}

void TestDiagnosis::gasShortCodesNameTheirCode_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "LG_CN";
    QTest::newRow("English") << "LG_EN";
    QTest::newRow("Russian") << "LG_RU";
    QTest::newRow("Spanish") << "LG_SP";
}

// A fitter reads the short code out: two faults must never share one.
void TestDiagnosis::gasShortCodesNameTheirCode()
{
    QFETCH(QString, language);
    for (int code = 0x01; code <= 0x2A; ++code) {
        JsonReader reader;
        QVERIFY(reader.parse(lookup(language, 2, 0, code, 1)));
        // The number is part of the expected string, so different codes cannot share a short code:
        // 0x2A gives R002a and, in upper case, R002A.
        QCOMPARE(reader.result().toMap().value("errorCode").toString(),
                 QStringLiteral("R%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
    }
}

void TestDiagnosis::obdFilesEndAsStated()
{
    // The Chinese file's last entry has no line end.
    JsonReader reader;
    QVERIFY(reader.parse(lookup("LG_CN", 1, 0, 0x2A11, 2)));
    const QVariantMap last = reader.result().toMap();
    QCOMPARE(last.value("errorCode").toString(), QStringLiteral("P2A11"));
    const QString text = last.value("errorString").toString();
    // Checked first, because an empty text would also pass the test for a missing line end.
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.endsWith('\n'));
}

// The texts are read once, yet every lookup answers in the language chosen at that moment,
// as an engine that had just been started would.
void TestDiagnosis::oneEngineFollowsTheLanguage()
{
    struct Lookup
    {
        const char *language;
        int type;
        int code;
    };
    // The order matters: the language changes from step to step, and English 0x2A comes back after
    // other languages were read. An engine that stuck to its first texts would fail at the second
    // entry.
    const Lookup lookups[] = {
        {"LG_EN", 2, 0x2A}, {"LG_RU", 2, 0x2A}, {"LG_CN", 2, 0x2A}, {"LG_SP", 0, 0x01}, {"LG_TU", 0, 0x01},
        {"LG_CN", 1, 0x0106}, {"LG_EN", 1, 0x0106}, {"LG_EN", 2, 0x2A}, {"LG_CN", 1, 0x2A11}, {"LG_RU", 1, 0x9999},
    };
    CCPAgreement ccp;
    for (const Lookup &l : lookups) {
        const int width = l.type == 1 ? 2 : 1;
        // The new engine answers first and sets the language itself. lookupIn() then sets it again
        // through the long-lived engine, so both answer under the same choice.
        const QString fresh = lookup(l.language, l.type, 0, l.code, width);
        QCOMPARE(lookupIn(ccp, l.language, l.type, 0, l.code, width), fresh);
    }
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDiagnosis)
#include "tst_diagnosis.moc"
