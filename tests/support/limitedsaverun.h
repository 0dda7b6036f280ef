#ifndef LIMITEDSAVERUN_H
#define LIMITEDSAVERUN_H

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace LimitedSave {
// How the limitedsave program ends.
enum Exit { Saved = 0, Refused = 1, WrongUse = 2 };

// The bytes its "bytes" writer writes.
QByteArray pattern(int count);
} // namespace LimitedSave

// What one run of limitedsave gave: its exit code (-1 when it did not run or
// did not end by itself) and what it wrote to its error output.
struct LimitedSaveResult
{
    int exitCode = -1;
    QString output;
};

// Runs limitedsave (see limitedsave.cpp) with these arguments in a child process
// whose files may grow to at most limit bytes; 0 sets no limit. A test that
// calls it depends on the program in its CMake lines.
LimitedSaveResult runLimitedSave(qint64 limit, const QStringList &arguments);

#endif // LIMITEDSAVERUN_H
