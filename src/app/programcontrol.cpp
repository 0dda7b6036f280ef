/*
 * Quitting and restarting each run an installed action if there is one and the Qt default
 * otherwise; both actions live in function-local statics.
 */
#include "programcontrol.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
ProgramControl::Action &quitAction()
{
    static ProgramControl::Action action;
    return action;
}

ProgramControl::Action &restartAction()
{
    static ProgramControl::Action action;
    return action;
}
} // namespace

void ProgramControl::quit()
{
    if (quitAction())
        quitAction()();
    else
        QCoreApplication::quit();
}

// The default leaves the current process running, so ending it takes a separate quit().
void ProgramControl::restart()
{
    if (restartAction())
        restartAction()();
    else
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

void ProgramControl::setQuitAction(Action action)
{
    quitAction() = std::move(action);
}

void ProgramControl::setRestartAction(Action action)
{
    restartAction() = std::move(action);
}
