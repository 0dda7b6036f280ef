// gavro: the fitter's tool for the gas-injection ECU.
#include "maingui.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The pictures and tables live in a static library's resource collection.
    Q_INIT_RESOURCE(rsc);
    Startup::setUpEnvironment();
    QApplication app(argc, argv);
    Startup startup;
    const std::unique_ptr<MainGUI> window = startup.start();
    return app.exec();
}
