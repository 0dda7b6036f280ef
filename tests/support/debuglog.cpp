#include "debuglog.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>

namespace {
QMutex logMutex;
QStringList logLines;
QList<qint64> logTimes;
QElapsedTimer logClock;
QStringList warningLines;
DebugLog *activeLog = nullptr;
} // namespace

DebugLog::DebugLog()
{
    Q_ASSERT(!activeLog);
    activeLog = this;
    logClock.start();
    m_previous = qInstallMessageHandler(&DebugLog::handler);
    // The program's lines are off by default; a test that reads the log reads every one of
    // them (the simulator's stay off), and they stay on for the rest of the test program.
    QLoggingCategory::setFilterRules(QStringLiteral("gavro.*.debug=true\ngavro.sim.debug=false"));
}

DebugLog::~DebugLog()
{
    qInstallMessageHandler(m_previous);
    activeLog = nullptr;
    clear();
}

void DebugLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        abort();
    {
        QMutexLocker lock(&logMutex);
        logLines.append(message);
        logTimes.append(logClock.elapsed());
        if (type == QtWarningMsg || type == QtCriticalMsg)
            warningLines.append(message);
    }
    // Warnings still reach the test's own handler, so they are shown and can be expected.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && activeLog && activeLog->m_previous)
        activeLog->m_previous(type, context, message);
}

QList<qint64> DebugLog::times(const QString &fragment) const
{
    QMutexLocker lock(&logMutex);
    QList<qint64> result;
    for (int i = 0; i < logLines.size(); ++i) {
        if (logLines.at(i).contains(fragment))
            result.append(logTimes.at(i));
    }
    return result;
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
    logTimes.clear();
    warningLines.clear();
}
