// The program as a fitter starts it from a terminal (loadfitter: the program's own start,
// then a fitter's clicks), against the simulator: Online, a set load that the pulled plug
// cuts off, the connection found again, the set loaded whole, a set and a firmware file
// refused. None of the program's debug lines (the link's, the variable table's, the
// loading window's, the readers' and the window's) reaches the terminal unless its logging
// category is switched on, and then every one of them is there, behind its category.
#include "ccpprotocol.h"
#include "commresources.h"
#include "ecusimulator.h"
#include "paramsetcodec.h"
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
    void programLinesOnlyWhenAsked_data();
    void programLinesOnlyWhenAsked();
};

namespace {
constexpr int ScenarioTimeoutMs = 200000;
constexpr int WaitMs = 30000;
// Each round of the live panel's requests takes every value it shows.
constexpr int LivePanelRounds = 3;
// The variable table asks for two variables beyond the memory window, in two pieces
// each, on every connection.
constexpr int OutOfWindowRequestsPerConnection = 4;
const QStringList Categories{"gavro.link", "gavro.variables", "gavro.loading", "gavro.files", "gavro.window"};

int shortUploads(const EcuSimulator &sim)
{
    int n = 0;
    for (const CanRecord &frame : sim.canFrames())
        n += !frame.data.isEmpty() && quint8(frame.data.at(0)) == CcpCommand::ShortUp;
    return n;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A factory set with one line that no set can use, as an editor may leave it.
QByteArray setWithBadLine()
{
    CommResources::init();
    QFile factory(QStringLiteral(":/default_CNG_3.set"));
    QByteArray text;
    QString error;
    if (!factory.open(QIODevice::ReadOnly) || !ParamSetCodec::decode(factory.readAll(), &text, &error))
        return QByteArray();
    return ParamSetCodec::encode(text + "Gas_Press_Set_C:x\n");
}

QStringList steps(const QDir &folder)
{
    QFile log(folder.filePath(QStringLiteral("steps.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

void TestQuietTerminal::programLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules"); // empty: QT_LOGGING_RULES not set
    QTest::newRow("default") << QString();
    QStringList rules;
    for (const QString &category : Categories)
        rules << category + QStringLiteral(".debug=true");
    QTest::newRow("each category on") << rules.join(QLatin1Char(';'));
}

void TestQuietTerminal::programLinesOnlyWhenAsked()
{
    QFETCH(QString, rules);
    const bool shown = !rules.isEmpty();

    EcuSimulator sim;
    QVERIFY(sim.start());
    // The program keeps its files beside its executable: this copy has a folder of its own.
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QDir folder(top.path());
    for (const char *sub : {"userdata", "Firmware", "runtime"})
        QVERIFY(folder.mkpath(QString::fromLatin1(sub)));
    // A runtime folder of the user's alone, as a desktop session gives: without one Qt
    // writes a note of its own on the terminal.
    QVERIFY(QFile::setPermissions(folder.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString program = folder.filePath(QStringLiteral("loadfitter"));
    QVERIFY(QFile::copy(QStringLiteral(GAVRO_LOAD_FITTER), program));
    const QString set = folder.filePath(QStringLiteral("userdata/customer.set"));
    const QString refusedSet = folder.filePath(QStringLiteral("userdata/nothing.set"));
    const QString firmware = folder.filePath(QStringLiteral("Firmware/damaged.s19"));
    QVERIFY(writeFile(set, setWithBadLine()));
    QVERIFY(writeFile(refusedSet, ParamSetCodec::encode("Gas_Press_Set_C:x\n")));
    // The data record's checksum is wrong (0x68 is right).
    QVERIFY(writeFile(firmware, "S10880000102030405FF\r\nS9030000FC\r\n"));

    // The plug is pulled under the first load (no write comes before one), and put back
    // once the program has closed the port.
    int writes = 0;
    bool pulled = false;
    connect(&sim, &EcuSimulator::memoryWritten, this, [&] {
        if (++writes == 3)
            QMetaObject::invokeMethod(this, [&] { sim.unplug(); pulled = true; }, Qt::QueuedConnection);
    });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath("runtime"));
    environment.insert(QString::fromLatin1(PortLister::environmentVariable()), sim.portName());
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (shown)
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder.path());
    tool.start(program, {set, refusedSet, firmware});
    QVERIFY(tool.waitForStarted(10000));

    const auto ended = [&] { return tool.state() == QProcess::NotRunning; };
    QTRY_VERIFY_WITH_TIMEOUT(pulled || ended(), ScenarioTimeoutMs);
    QVERIFY2(pulled, qPrintable(steps(folder).join(", ")));
    QTRY_VERIFY_WITH_TIMEOUT(!sim.isHostPortOpen(), WaitMs);
    QVERIFY(sim.replug());
    QTRY_VERIFY_WITH_TIMEOUT(steps(folder).contains("done") || ended(), ScenarioTimeoutMs);
    QCOMPARE(steps(folder),
             QStringList({"online", "cut", "online again", "loaded", "set refused", "firmware refused", "done"}));
    // Online a while longer: a few rounds of the live panel's requests and the DTOs between them.
    sim.clearLogs();
    QTRY_VERIFY_WITH_TIMEOUT(shortUploads(sim) >= 10 * LivePanelRounds, WaitMs);
    tool.terminate();
    QVERIFY(tool.waitForFinished(10000));

    const QString terminal = QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput());
    QStringList lines;
    for (const QString &line : terminal.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The offscreen platform's own notes on what it lacks; a desktop has no such lines.
        if (!line.startsWith(QLatin1String("This plugin does not support")))
            lines << line;
    }
    if (!shown) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 40).join(QLatin1Char('\n'))));
        return;
    }
    // Every line is the program's, each behind its category.
    for (const QString &line : lines) {
        const QString category = line.section(QStringLiteral(": "), 0, 0);
        QVERIFY2(Categories.contains(category), qPrintable(line));
    }
    const QStringList expected{
        // The link's frames.
        "gavro.link: HMsendData", "gavro.link: readAll", "gavro.link: HMRecData",
        "gavro.loading: progress",
        // The set's lines, its load cut off, the set and the firmware file refused.
        "gavro.files: loadParamSet: line skipped: \"Gas_Press_Set_C:x\"",
        "gavro.files: parameter-set load cut off:",
        QStringLiteral("gavro.files: loadParamSet: \"%1\"").arg(refusedSet),
        QStringLiteral("gavro.files: %1 第 1 行的 S1 记录的校验和错误。").arg(firmware),
        "gavro.files: Parse s19 file error.",
        "gavro.window: refreshAllPages",
        QStringLiteral("gavro.window: result== (\"%1\")").arg(firmware),
    };
    for (const QString &line : expected)
        QVERIFY2(terminal.contains(line), qPrintable(line));
    // Both connections said what they say once each.
    QCOMPARE(terminal.count(QStringLiteral("gavro.variables: ShortUpload地址越界")), 2 * OutOfWindowRequestsPerConnection);
    QCOMPARE(terminal.count(QStringLiteral("gavro.window: updateECUstate 5")), 2);
    // Every frame the simulator took from the program was logged on its way out.
    QVERIFY(terminal.count(QStringLiteral("gavro.link: HMsendData")) >= shortUploads(sim));
}

QTEST_GUILESS_MAIN(TestQuietTerminal)
#include "tst_quietterminal.moc"
