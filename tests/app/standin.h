#ifndef STANDIN_H
#define STANDIN_H

#include "startup.h"

#include <QApplication>
#include <QString>

#include <memory>

class MainGUI;

// A stand-in for gavro that a test runs in its place: the program's own start, as main.cpp
// does it, and a log of what the stand-in did, beside the executable, for the test to read.
class StandIn
{
public:
    // Starts the program: returns once its window is shown.
    StandIn(int &argc, char **argv, const QString &logName);
    ~StandIn();

    MainGUI &window() { return *m_window; }
    const Startup &startup() const { return m_startup; }
    QStringList arguments() const { return QApplication::arguments().mid(1); }
    // One line appended to the log.
    void record(const QString &line) const;
    // The event loop; a stand-in that cannot finish its part ends with 1 after giveUpMs.
    int exec(int giveUpMs);

private:
    // Before the application object exists.
    struct Environment
    {
        Environment();
    } m_environment;
    QApplication m_app;
    Startup m_startup;
    std::unique_ptr<MainGUI> m_window;
    QString m_logName;
};

#endif // STANDIN_H
