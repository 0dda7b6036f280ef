// scripts/run as the fitter starts it, with stand-ins for the build (setup-deps,
// cmake) and for the tool (restartfitter as build/src/app/gavro): the simulator
// stays for the program that the language switch started again, and stops once
// that one has ended.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestRunScript : public QObject
{
    Q_OBJECT
private slots:
    void simulatorOutlivesTheRestart();
};

namespace {

bool writeScript(const QString &path, const QString &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(("#!/bin/sh\n" + body).toUtf8()) < 0)
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

void TestRunScript::simulatorOutlivesTheRestart()
{
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QDir dir(top.path());
    for (const char *folder : {"scripts", "bin", "build/sim", "build/src/app", "runtime"})
        QVERIFY(dir.mkpath(folder));
    QVERIFY(QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::copy(GAVRO_SOURCE_DIR "/scripts/run", dir.filePath("scripts/run")));
    QVERIFY(writeScript(dir.filePath("scripts/setup-deps"), "exit 0\n"));
    QVERIFY(writeScript(dir.filePath("bin/cmake"), QStringLiteral("echo \"$*\" >> '%1'\n").arg(dir.filePath("cmake.log"))));
    QVERIFY(QFile::copy(GAVRO_ECUSIM, dir.filePath("build/sim/ecusim")));
    // The program restarts its own executable, so the stand-in sits where gavro would.
    QVERIFY(QFile::copy(GAVRO_RESTART_FITTER, dir.filePath("build/src/app/gavro")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", dir.filePath("bin") + ':' + env.value("PATH"));
    env.insert("GAVRO_BUILD_DIR", dir.filePath("build"));
    env.insert("GAVRO_BUILD_JOBS", "3");
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("QT_LOGGING_RULES", "*.debug=false");
    env.remove("GAVRO_DATALINE_PORT");
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("bash", {dir.filePath("scripts/run")});
    const bool finished = run.waitForFinished(240000);
    if (!finished) {
        run.terminate();
        run.waitForFinished(10000);
    }
    const QString output = QString::fromLocal8Bit(run.readAll());
    QVERIFY2(finished, qPrintable(output));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));

    // Both copies found the ECU (Online, 5, with the simulator's hardware
    // version), and the script ended only after the copy started again had.
    QStringList copies = lines(dir.filePath("build/src/app/restarts.log"));
    copies.sort();
    QCOMPARE(copies, QStringList({"-|5|500", "-|ended", "LG_EN|5|500", "LG_EN|ended"}));
    // The simulator has stopped: it takes its data line with it.
    QCOMPARE(QDir(dir.filePath("runtime")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
    QVERIFY2(lines(dir.filePath("cmake.log")).contains(QStringLiteral("--build %1 --parallel 3 --target gavro ecusim")
                                                           .arg(dir.filePath("build"))),
             qPrintable(lines(dir.filePath("cmake.log")).join('\n')));
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
