/*
 * Writes each run of bytes to a raw file in a temporary folder, lets an external tool turn the
 * files into S-records there, and returns the content of the resulting out.s19. Both entry points
 * only prepare files and arguments, and share one runner. A failure gives an empty array with the
 * reason in error, which must point to a string. The folder is removed when the entry point
 * returns, after the output has been read.
 */
#include "srecordtools.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
constexpr int ToolMs = 60000;

// Runs the program in the folder and reads back what it wrote to out.s19.
QByteArray runTool(const QString &program, const QStringList &arguments, const QTemporaryDir &folder, QString *error)
{
    // Looked up first, so that a missing tool is reported by name with the way to install it.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = QStringLiteral("%1 is not installed (scripts/setup-deps installs it)").arg(program);
        return QByteArray();
    }
    QProcess tool;
    // The arguments give the run files and out.s19 as bare names, which resolve only with this as
    // the working directory.
    tool.setWorkingDirectory(folder.path());
    // Merged so that readAll() in the failure text includes what the tool wrote to its error
    // output.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(path, arguments);
    // Covers a tool that does not start, outlasts ToolMs, crashes or returns a non-zero code.
    if (!tool.waitForFinished(ToolMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2 %3").arg(program, tool.errorString(), QString::fromLocal8Bit(tool.readAll()));
        return QByteArray();
    }
    QFile out(folder.filePath(QStringLiteral("out.s19")));
    if (!out.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 wrote nothing: %2").arg(program, out.errorString());
        return QByteArray();
    }
    return out.readAll();
}

bool writeRun(const QTemporaryDir &folder, const QString &name, const QByteArray &data, QString *error)
{
    QFile file(folder.filePath(name));
    // A short write counts as a failure, just like a file that does not open.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
        return true;
    *error = file.errorString();
    return false;
}
} // namespace

QByteArray SRecordTools::srecCat(const QVector<Run> &runs, const QStringList &options, QString *error)
{
    QTemporaryDir folder;
    QStringList arguments;
    for (int i = 0; i < runs.size(); ++i) {
        const QString name = QStringLiteral("run%1.bin").arg(i);
        if (!writeRun(folder, name, runs.at(i).data, error))
            return QByteArray();
        // Raw bytes carry no address, so the offset places them: address 32768 is passed as
        // 0x8000. These options apply to the file named just before them.
        arguments << name << QStringLiteral("-binary") << QStringLiteral("-offset")
                  << QStringLiteral("0x%1").arg(runs.at(i).address, 0, 16);
    }
    arguments << QStringLiteral("-o") << QStringLiteral("out.s19") << QStringLiteral("-motorola") << options;
    return runTool(QStringLiteral("srec_cat"), arguments, folder, error);
}

QByteArray SRecordTools::objcopy(const Run &run, const QStringList &options, QString *error)
{
    QTemporaryDir folder;
    if (!writeRun(folder, QStringLiteral("run.bin"), run.data, error))
        return QByteArray();
    // objcopy puts raw binary input at address 0, so shifting by the run's address moves its first
    // byte there.
    const QStringList arguments = QStringList{QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
                                              QStringLiteral("srec"), QStringLiteral("--change-addresses"),
                                              QStringLiteral("0x%1").arg(run.address, 0, 16)}
                                  + options + QStringList{QStringLiteral("run.bin"), QStringLiteral("out.s19")};
    return runTool(QStringLiteral("objcopy"), arguments, folder, error);
}
