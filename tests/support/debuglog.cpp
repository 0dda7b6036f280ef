#include "debuglog.h"

#include <QMutex>

namespace {
QMutex logMutex;
QStringList logLines;
QStringList warningLines;
DebugLog *activeLog = nullptr;
} // namespace

DebugLog::DebugLog()
{
    Q_ASSERT(!activeLog);
    activeLog = this;
    m_previous = qInstallMessageHandler(&DebugLog::handler);
}

DebugLog::~DebugLog()
{
    qInstallMessageHandler(m_previous);
    activeLog = nullptr;
    clear();
}

void DebugLog::handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        abort();
    QMutexLocker lock(&logMutex);
    logLines.append(message);
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warningLines.append(message);
}

QStringList DebugLog::lines() const
{
    QMutexLocker lock(&logMutex);
    return logLines;
}

QStringList DebugLog::warnings() const
{
    QMutexLocker lock(&logMutex);
    return warningLines;
}

int DebugLog::count(const QString &fragment) const
{
    QMutexLocker lock(&logMutex);
    int n = 0;
    for (const QString &line : qAsConst(logLines)) {
        if (line.contains(fragment))
            ++n;
    }
    return n;
}

void DebugLog::clear()
{
    QMutexLocker lock(&logMutex);
    logLines.clear();
    warningLines.clear();
}
