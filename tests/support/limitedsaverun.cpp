/*
 * Runs the helper program as a child process and turns its ending into a result; it also builds
 * the repeating byte pattern.
 */
#include "limitedsaverun.h"

#include <QProcess>

namespace {
constexpr int FinishMs = 60000;
}

QByteArray LimitedSave::pattern(int count)
{
    // The letters a to z start over after 26 bytes: byte 25 is 'z', byte 26 is 'a' again.
    QByteArray bytes(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

LimitedSaveResult runLimitedSave(qint64 limit, const QStringList &arguments)
{
    QProcess child;
    child.start(QStringLiteral(GAVRO_LIMITEDSAVE_PROGRAM), QStringList{QString::number(limit)} + arguments);
    LimitedSaveResult result;
    // A child that cannot start ends up here too: exitCode keeps its -1 and the output is
    // QProcess's error text.
    if (!child.waitForFinished(FinishMs)) {
        child.kill();
        child.waitForFinished(FinishMs);
        result.output = child.errorString();
        return result;
    }
    result.output = QString::fromUtf8(child.readAllStandardError());
    // A crash leaves exitCode at -1, so it is not mistaken for one of the program's own codes.
    if (child.exitStatus() == QProcess::NormalExit)
        result.exitCode = child.exitCode();
    return result;
}
