// The checked writer on real files: a save that runs into a file-size limit in
// a process of its own keeps the old file and reports why, however the bytes
// were split into writes; saves that fit replace the file whole.
#include "checkedsavefile.h"
#include "limitedsaverun.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr qint64 Limit = 4096;
const QByteArray OldContent = "the good file that was there\n";
} // namespace

class TestCheckedSaveFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cutSaveKeepsOldFile_data();
    void cutSaveKeepsOldFile();
    void failuresBeforeWriting();

private:
    QStringList filesIn(const QString &folder) const;

    QTemporaryDir m_folder;
};

void TestCheckedSaveFile::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

QStringList TestCheckedSaveFile::filesIn(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

void TestCheckedSaveFile::cutSaveKeepsOldFile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("writes");
    QTest::newRow("one write") << 20000 << 1;
    QTest::newRow("many small writes") << 20000 << 200;
    QTest::newRow("limit at a write's end") << 2 * int(Limit) << 2;
    QTest::newRow("one byte too many") << int(Limit) + 1 << 1;
}

void TestCheckedSaveFile::cutSaveKeepsOldFile()
{
    QFETCH(int, count);
    QFETCH(int, writes);
    const QString folder = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/saved.dat");
    QVERIFY(writeFileBytes(target, OldContent));
    const QStringList arguments{QStringLiteral("bytes"), target, QString::number(count), QString::number(writes)};

    const LimitedSaveResult cut = runLimitedSave(Limit, arguments);
    QCOMPARE(cut.exitCode, int(LimitedSave::Refused));
    QVERIFY2(cut.output.contains(QStringLiteral("File too large")), qPrintable(cut.output));
    QCOMPARE(fileBytes(target), OldContent);
    // Nothing of the attempt is left beside it.
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("saved.dat")});

    // The same save without the limit replaces the file whole.
    const LimitedSaveResult whole = runLimitedSave(0, arguments);
    QVERIFY2(whole.exitCode == LimitedSave::Saved, qPrintable(whole.output));
    QCOMPARE(fileBytes(target), LimitedSave::pattern(count));
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("saved.dat")});
}

void TestCheckedSaveFile::failuresBeforeWriting()
{
    // No folder to write in: the open fails, and nothing after it writes.
    CheckedSaveFile orphan(m_folder.filePath(QStringLiteral("gone/x.dat")));
    QVERIFY(!orphan.open());
    const QString reason = orphan.errorString();
    QVERIFY(!reason.isEmpty());
    QVERIFY(!orphan.write("bytes"));
    QVERIFY(!orphan.commit());
    QCOMPARE(orphan.errorString(), reason);
    QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("gone"))));

    // A folder under the target's name is not replaced.
    const QString taken = m_folder.filePath(QStringLiteral("taken.dat"));
    QVERIFY(QDir().mkpath(taken));
    QVERIFY(!CheckedSaveFile::save(taken, "bytes").isEmpty());
    QVERIFY(QFileInfo(taken).isDir());

    const QString fits = m_folder.filePath(QStringLiteral("fits.dat"));
    QCOMPARE(CheckedSaveFile::save(fits, OldContent), QString());
    QCOMPARE(fileBytes(fits), OldContent);
    QCOMPARE(CheckedSaveFile::save(fits, "shorter\n"), QString());
    QCOMPARE(fileBytes(fits), QByteArray("shorter\n"));
}

QTEST_GUILESS_MAIN(TestCheckedSaveFile)
#include "tst_checkedsavefile.moc"
