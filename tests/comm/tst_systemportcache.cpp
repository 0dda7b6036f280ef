/*
 * Checks that SystemPortCache calls its enumeration function again only after one of its folders
 * has changed. The folders are real directories below a temporary root, rebuilt by init; cache()
 * hands them to a new object together with a lambda that counts its calls in m_enumerations and
 * returns m_ports. The tests change m_ports and the folders separately, so the counter and the
 * returned list both tell whether the old list was kept.
 */
#include "systemportcache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// The system's port list, enumerated again only when the folders it comes from change.
class TestSystemPortCache : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void unchangedFoldersKeepTheList();
    void changeEnumeratesAgain_data();
    void changeEnumeratesAgain();
    void changeDuringEnumerationIsSeenNextTime();

private:
    SystemPortCache cache();
    QString folder(int n) const { return m_root.filePath(QStringLiteral("folder%1").arg(n)); }

    QTemporaryDir m_root;
    int m_enumerations = 0;
    QList<SerialPortEntry> m_ports;
    // When set, runs inside the enumeration, to change a folder while the list is being made.
    std::function<void()> m_duringEnumeration;
};

using Change = std::function<bool(const QString &folder)>;
Q_DECLARE_METATYPE(Change)

void TestSystemPortCache::init()
{
    QVERIFY(m_root.isValid());
    QDir root(m_root.path());
    // The root is shared by the whole run, so whatever the last test left in it goes first.
    for (const QString &name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QVERIFY(QDir(root.filePath(name)).removeRecursively());
    QVERIFY(root.mkdir("folder0"));
    QVERIFY(root.mkdir("folder1"));
    QFile entry(QDir(folder(1)).filePath("ttyS0"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    m_enumerations = 0;
    m_ports = {{"ttyS0", ""}};
    m_duringEnumeration = nullptr;
}

SystemPortCache TestSystemPortCache::cache()
{
    // The third folder does not exist at first.
    return SystemPortCache({folder(0), folder(1), folder(2)}, [this] {
        ++m_enumerations;
        if (m_duringEnumeration)
            m_duringEnumeration();
        return m_ports;
    });
}

void TestSystemPortCache::unchangedFoldersKeepTheList()
{
    SystemPortCache ports = cache();
    QCOMPARE(ports.ports().size(), 1);
    QCOMPARE(m_enumerations, 1);
    // A second enumeration would now return an empty list, so the one entry below can only be the
    // kept one.
    m_ports = {};
    for (int i = 0; i < 5; ++i) {
        const QList<SerialPortEntry> listed = ports.ports();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().portName, QStringLiteral("ttyS0"));
    }
    QCOMPARE(m_enumerations, 1);
}

void TestSystemPortCache::changeEnumeratesAgain_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<Change>("change");
    const auto create = [](const QString &name) {
        return [name](const QString &dir) {
            QFile file(QDir(dir).filePath(name));
            return file.open(QIODevice::WriteOnly);
        };
    };
    // The number picks the folder: 0 starts empty, 1 holds ttyS0, 2 does not exist. Each change
    // returns false on failure, which stops the test.
    QTest::newRow("an entry comes") << 0 << Change(create("ttyUSB0"));
    QTest::newRow("an entry goes") << 1 << Change([](const QString &dir) { return QFile::remove(dir + "/ttyS0"); });
    QTest::newRow("an entry is renamed") << 1 << Change([](const QString &dir) {
        return QFile::rename(dir + "/ttyS0", dir + "/ttyS1");
    });
    // As udev replaces a device's record: the folder's time moves, its names stay.
    QTest::newRow("only the modification time moves") << 0 << Change([](const QString &dir) {
        struct stat info {};
        if (::stat(QFile::encodeName(dir).constData(), &info) != 0)
            return false;
        timespec times[2] = {info.st_atim, info.st_mtim};
        // A whole second, so the step shows even where times are kept coarsely; the access time is
        // written back unchanged.
        times[1].tv_sec += 1;
        return ::utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), times, 0) == 0;
    });
    QTest::newRow("a folder appears") << 2 << Change([](const QString &dir) { return QDir().mkdir(dir); });
    QTest::newRow("a folder vanishes") << 1 << Change([](const QString &dir) { return QDir(dir).removeRecursively(); });
}

void TestSystemPortCache::changeEnumeratesAgain()
{
    QFETCH(int, changed);
    QFETCH(Change, change);
    SystemPortCache ports = cache();
    ports.ports();
    QCOMPARE(m_enumerations, 1);

    // The new list is the same for every row: the folders only trigger the enumeration, their
    // names do not feed it.
    m_ports = {{"ttyS0", ""}, {"ttyUSB0", "CP2102 USB to UART Bridge Controller"}};
    QVERIFY(change(folder(changed)));
    const QList<SerialPortEntry> listed = ports.ports();
    QCOMPARE(m_enumerations, 2);
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.last().description, QStringLiteral("CP2102 USB to UART Bridge Controller"));
    // And then it holds again.
    ports.ports();
    QCOMPARE(m_enumerations, 2);
}

// The enumeration may miss a device that arrives while it runs; the next call looks again.
void TestSystemPortCache::changeDuringEnumerationIsSeenNextTime()
{
    // Call one enumerates and the hook adds ttyACM0; call two must enumerate again, call three
    // must not. This holds only if the folders' state is taken before the enumeration: taken
    // afterwards, it would already include the new entry and call two would keep the old list.
    SystemPortCache ports = cache();
    m_duringEnumeration = [this] {
        QFile file(QDir(folder(0)).filePath("ttyACM0"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_duringEnumeration = nullptr;
    };
    ports.ports();
    ports.ports();
    QCOMPARE(m_enumerations, 2);
    ports.ports();
    QCOMPARE(m_enumerations, 2);
}

QTEST_GUILESS_MAIN(TestSystemPortCache)
#include "tst_systemportcache.moc"
