/*
 * Prints a failed check with its place to standard error and aborts the process, and limits Qt's
 * message output to warnings and worse.
 */
#include "fuzzcheck.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

void FuzzCheck::failed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

void FuzzCheck::quiet()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
