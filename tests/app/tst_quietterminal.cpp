// The program as a fitter starts it from a terminal, Online against the simulator: the
// link's lines (hundreds a second) stay out of the terminal unless their logging category
// is switched on, and then every one of them is there.
#include "ccpprotocol.h"
#include "ecusimulator.h"
#include "portlister.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestQuietTerminal : public QObject
{
    Q_OBJECT
private slots:
    void linkLinesOnlyWhenAsked_data();
    void linkLinesOnlyWhenAsked();
};

namespace {
constexpr int OnlineTimeoutMs = 60000;
// Each round of the live panel's requests takes every value it shows.
constexpr int LivePanelRounds = 3;
const QStringList LinkLines{"HMsendData", "readAll", "HMRecData"};

int shortUploads(const EcuSimulator &sim)
{
    int n = 0;
    for (const CanRecord &frame : sim.canFrames())
        n += !frame.data.isEmpty() && quint8(frame.data.at(0)) == CcpCommand::ShortUp;
    return n;
}
} // namespace

void TestQuietTerminal::linkLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules"); // empty: QT_LOGGING_RULES not set
    QTest::addColumn<bool>("linkLinesShown");
    QTest::newRow("default") << QString() << false;
    QTest::newRow("link category on") << QStringLiteral("gavro.link.debug=true") << true;
}

void TestQuietTerminal::linkLinesOnlyWhenAsked()
{
    QFETCH(QString, rules);
    QFETCH(bool, linkLinesShown);

    EcuSimulator sim;
    QVERIFY(sim.start());
    // The program keeps its files beside its executable: this copy has a folder of its own.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = QDir(folder.path()).filePath(QStringLiteral("gavro"));
    QVERIFY(QFile::copy(QStringLiteral(GAVRO_PROGRAM), program));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QString::fromLatin1(PortLister::environmentVariable()), sim.portName());
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder.path());
    tool.start(program, QStringList());
    QVERIFY(tool.waitForStarted(10000));

    // Online, then a few rounds of the live panel's requests and the DTOs between them.
    QTRY_VERIFY_WITH_TIMEOUT(sim.daqRunning(), OnlineTimeoutMs);
    sim.clearLogs();
    QTRY_VERIFY_WITH_TIMEOUT(shortUploads(sim) >= 10 * LivePanelRounds, 10000);
    tool.terminate();
    QVERIFY(tool.waitForFinished(10000));

    const QString terminal = QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput());
    for (const QString &line : LinkLines)
        QVERIFY2(terminal.contains(line) == linkLinesShown, qPrintable(line));
    if (linkLinesShown) {
        // Every frame the simulator took from the program was logged on its way out.
        QVERIFY(terminal.count(QStringLiteral("HMsendData")) >= shortUploads(sim));
    } else {
        // What is left are the window's own few lines (state changes, page turns).
        QVERIFY2(terminal.count(QLatin1Char('\n')) < 100, qPrintable(terminal.left(2000)));
    }
}

QTEST_GUILESS_MAIN(TestQuietTerminal)
#include "tst_quietterminal.moc"
