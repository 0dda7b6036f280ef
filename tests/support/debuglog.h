#ifndef DEBUGLOG_H
#define DEBUGLOG_H

#include <QList>
#include <QStringList>
#include <QtGlobal>

// Collects the debug lines written while it lives, so tests can wait for and
// assert the log lines the product writes; it switches every logging category of the
// program (gavro.*, not the simulator's gavro.sim) on for good, whatever QT_LOGGING_RULES says.
// Warnings are collected and also passed on to the handler that was there before
// (QtTest's), which shows them.
class DebugLog
{
public:
    DebugLog();
    ~DebugLog();
    DebugLog(const DebugLog &) = delete;
    DebugLog &operator=(const DebugLog &) = delete;

    // Switches debug lines on for the rest of the test program, whatever QT_LOGGING_RULES
    // says: each entry a category's name, or "gavro.*" for the program's own.
    static void switchOn(const QStringList &categories);

    QStringList lines() const;
    // When each line holding fragment was written, in ms since the log began: the
    // product's own moment, which no late read on the test's side can move.
    QList<qint64> times(const QString &fragment) const;
    // The warnings and critical messages among them.
    QStringList warnings() const;
    int count(const QString &fragment) const;
    bool contains(const QString &fragment) const { return count(fragment) > 0; }
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous;
};

#endif // DEBUGLOG_H
