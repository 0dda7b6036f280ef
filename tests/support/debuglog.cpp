#include "debuglog.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>

#include <algorithm>

namespace {
QMutex logMutex;
QStringList logLines;
QList<qint64> logTimes;
QElapsedTimer logClock;
QStringList warningLines;
DebugLog *activeLog = nullptr;
QLoggingCategory::CategoryFilter rulesFilter = nullptr;
QStringList switchedOn;
const QString ProgramCategories = QStringLiteral("gavro.*");
const QLatin1String SimulatorCategory("gavro.sim");

bool isSwitchedOn(const QString &name)
{
    return std::any_of(switchedOn.cbegin(), switchedOn.cend(), [&name](const QString &entry) {
        if (entry == ProgramCategories)
            return name.startsWith(entry.chopped(1)) && name != SimulatorCategory;
        return name == entry;
    });
}

// After the rules, whoever set them: QT_LOGGING_RULES in the environment outranks every rule
// a program sets, and would silence the lines a test asserts on.
void switchedLinesOn(QLoggingCategory *category)
{
    // Null while the filter is first installed: each category has had the rules applied already.
    if (rulesFilter)
        rulesFilter(category);
    if (isSwitchedOn(QString::fromLatin1(category->categoryName())))
        category->setEnabled(QtDebugMsg, true);
}
} // namespace

void DebugLog::switchOn(const QStringList &categories)
{
    for (const QString &category : categories) {
        if (!switchedOn.contains(category))
            switchedOn.append(category);
    }
    // Installing a filter applies it to every category there is: the rules' own first, then ours.
    QLoggingCategory::installFilter(nullptr);
    rulesFilter = QLoggingCategory::installFilter(&switchedLinesOn);
}

DebugLog::DebugLog()
{
    Q_ASSERT(!activeLog);
    activeLog = this;
    logClock.start();
    m_previous = qInstallMessageHandler(&DebugLog::handler);
    // The program's lines are off by default; a test that reads the log reads every one of
    // them (the simulator's stay off), and they stay on for the rest of the test program.
    switchOn({ProgramCategories});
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
