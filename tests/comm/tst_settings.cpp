/*
 * Checks that CCPAgreement keeps the language and the data line type in ini files below the folder
 * set with AppFolder::setPath, returns false when they cannot be written, and opens a folder by
 * starting xdg-open. Before each test init makes a fresh temporary folder and points the static
 * path at it; cleanup undoes both. A CCPAgreement is built after the path is set. Files on disk or
 * a second object are checked where the first object's own answer would prove too little.
 */
#include "appfolder.h"
#include "ccpagreement.h"
#include "dataprocess.h"
#include "eventwait.h"
#include "portlister.h"
#include "testports.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The settings files next to the executable, and the folder opener.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageWrittenAndReadBack();
    void datalineTypeWrittenAndReadBack();
    void unwritableFolderReportsFailure();
    void appPathHasNoTrailingSlash();
    void openDirPassesPathAsOneArgument();
    void openDirWithoutOpener();

private:
    QTemporaryDir *m_folder = nullptr;
};

void TestSettings::initTestCase()
{
    TestPorts::listNone();
}

void TestSettings::init()
{
    m_folder = new QTemporaryDir;
    QVERIFY(m_folder->isValid());
    AppFolder::setPath(m_folder->path());
}

void TestSettings::cleanup()
{
    // Cleared first, so that the static path does not name a directory that is already gone.
    AppFolder::setPath(QString());
    delete m_folder;
}

void TestSettings::languageWrittenAndReadBack()
{
    CCPAgreement ccp;
    QCOMPARE(ccp.getLanguage(), QString());
    QVERIFY(ccp.setLanguage("LG_RU"));
    QCOMPARE(ccp.getLanguage(), QStringLiteral("LG_RU"));

    // The round trip would pass with any section or key name, so the text on disk is checked as
    // well.
    QFile file(m_folder->filePath("language/lang.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("[LANGUAGE]"));
    QVERIFY(content.contains("lang=LG_RU"));
}

void TestSettings::datalineTypeWrittenAndReadBack()
{
    {
        CCPAgreement ccp;
        QCOMPARE(ccp.getDatalineType(), QString());
        QVERIFY(ccp.setDatalineType("WIRELESS"));
        QCOMPARE(ccp.getDatalineType(), QStringLiteral("WIRELESS"));
        // Takes effect at the next start only.
        QCOMPARE(ccp.link()->configuredBaud(), 923076);
        QVERIFY(ccp.setDatalineBaude(57600));
        QCOMPARE(ccp.link()->configuredBaud(), 57600);
    }
    QSettings config(m_folder->filePath("config/config.ini"), QSettings::IniFormat);
    QCOMPARE(config.value("DATALINE/para").toString(), QStringLiteral("WIRELESS"));
    // A second object stands for the next start. It comes up at 115200 with WIRELESS stored, so
    // neither the first object's 923076 nor the 57600 given to setDatalineBaude carries over.
    CCPAgreement next;
    QCOMPARE(next.link()->configuredBaud(), 115200);
}

void TestSettings::unwritableFolderReportsFailure()
{
    // A plain file where the application folder should be: no folder can be made below it.
    QFile blocker(m_folder->filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppFolder::setPath(blocker.fileName());

    CCPAgreement ccp;
    QVERIFY(!ccp.setLanguage("LG_EN"));
    QVERIFY(!ccp.setDatalineType("WIRED"));
    QCOMPARE(ccp.getLanguage(), QString());
}

void TestSettings::appPathHasNoTrailingSlash()
{
    // The folder sub is not created, so the path has to be tidied as text, without asking the
    // disk.
    AppFolder::setPath(m_folder->path() + "/sub/../");
    CCPAgreement ccp;
    QCOMPARE(ccp.getAppPath(), m_folder->path());
}

void TestSettings::openDirPassesPathAsOneArgument()
{
    // A stand-in file manager on PATH records the arguments it was started with.
    const QString bin = m_folder->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString record = m_folder->filePath("opened.txt");
    QFile opener(bin + "/xdg-open");
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // Prints the argument count and each argument, every one followed by a bar. The move at the
    // end makes the record appear only when complete, since the test waits for its mere existence.
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(record).toUtf8());
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ":" + oldPath);

    const QString appFolder = m_folder->filePath("my app; $(touch pwned)");
    QVERIFY(QDir().mkpath(appFolder));
    AppFolder::setPath(appFolder);
    CCPAgreement ccp;
    // Results are kept and checked only after PATH is restored: a failing QVERIFY returns at once
    // and would leave the changed PATH to later tests.
    const bool reported = ccp.openDir("helpDoc");
    const bool started = waitUntil([&] { return QFile::exists(record); }, 5000);
    qputenv("PATH", oldPath);
    QVERIFY(reported);
    QVERIFY(started);

    QFile result(record);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(result.readAll()), QStringLiteral("1|%1/helpDoc|").arg(appFolder));
    QVERIFY(!QFile::exists(QDir::current().filePath("pwned")));
}

// The window tells the fitter when no opener could be started.
void TestSettings::openDirWithoutOpener()
{
    const QString emptyBin = m_folder->filePath("empty-bin");
    QVERIFY(QDir().mkpath(emptyBin));
    CCPAgreement ccp;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", emptyBin.toLocal8Bit());
    const bool reported = ccp.openDir("helpDoc");
    qputenv("PATH", oldPath);
    QVERIFY(!reported);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
