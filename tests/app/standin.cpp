/*
 * Brings up the program in the order its members are declared, then runs its event loop under a
 * time limit.
 */
#include "standin.h"

#include "appfolder.h"
#include "maingui.h"

#include <QFile>
#include <QTimer>

StandIn::Environment::Environment()
{
    // The pictures and tables live in a static library's resource collection.
    Q_INIT_RESOURCE(rsc);
    Startup::setUpEnvironment();
}

// The environment is set up before QApplication exists, and m_startup.start() runs only after
// both, since members initialise in declaration order.
StandIn::StandIn(int &argc, char **argv, const QString &logName)
    : m_app(argc, argv)
    , m_window(m_startup.start())
    , m_logName(logName)
{
}

StandIn::~StandIn() = default;

void StandIn::record(const QString &line) const
{
    QFile log(AppFolder::filePath(m_logName));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(line.toUtf8() + '\n');
}

int StandIn::exec(int giveUpMs)
{
    QTimer::singleShot(giveUpMs, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}
