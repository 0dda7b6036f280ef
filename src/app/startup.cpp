#include "startup.h"

#include "appfolder.h"
#include "ccpagreement.h"
#include "maingui.h"
#include "qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>

Startup::Startup() = default;

Startup::~Startup() = default;

void Startup::setUpEnvironment()
{
    // Nothing here draws with OpenGL; without a GPU, loading the software
    // renderer alone costs some 50 MB and half a second at start-up.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

std::unique_ptr<MainGUI> Startup::start()
{
    prepare();
    showSplash();
    auto window = std::make_unique<MainGUI>();
    window->setWindowFlags(Qt::FramelessWindowHint);
    // Placed before the wait: the loading window of the first upload comes up over it.
    placeWindow(*window);
    waitForLink(*window);
    showWindow(*window);
    return window;
}

void Startup::prepare()
{
    const QString appDir = AppFolder::path();
    // In front of the system's paths, which hold the image-format plug-ins.
    QStringList paths = QCoreApplication::libraryPaths();
    paths.prepend(appDir + QStringLiteral("/plugins"));
    paths.prepend(appDir);
    QCoreApplication::setLibraryPaths(paths);

    const QString languageFolder = AppFolder::filePath(QStringLiteral("language"));
    if (!QDir(languageFolder).exists())
        QDir().mkdir(languageFolder);

    const QSettings settings(languageFolder + QStringLiteral("/lang.ini"), QSettings::IniFormat);
    m_languageCode = settings.value(QStringLiteral("LANGUAGE/lang")).toString();
    // Without a file that loads, the texts stay in their Chinese source form.
    const bool translated = m_translator.load(QStringLiteral("%1/language/%2/%2.qm").arg(appDir, m_languageCode));
    QCoreApplication::installTranslator(&m_translator);
    // Qt's own texts (file dialogs, standard buttons) speak the language the program's texts came in.
    if (QtTranslation::load(&m_qtTranslator, translated ? m_languageCode : QString()))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

void Startup::showSplash()
{
    m_workArea = QGuiApplication::primaryScreen()->availableGeometry();
    m_splash = std::make_unique<QSplashScreen>(QPixmap());
    m_splash->setPixmap(QPixmap(QStringLiteral(":/images/boot_tavik.png")));
    // Placed by the work area's size alone, as if it began at the screen's corner.
    m_splash->move(m_workArea.width() / 2 - m_splash->width() / 2, m_workArea.height() / 2 - m_splash->height() / 2);
    m_splash->show();
}

void Startup::waitForLink(const MainGUI &window)
{
    // The link's watchdog ends the connection attempt when nothing answers.
    auto settled = [&window] {
        const int state = window.ccp()->getSoftRunState();
        return state >= Online && state <= 9;
    };
    while (!settled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Startup::placeWindow(MainGUI &window) const
{
    const QPoint centre = m_workArea.center();
    window.move(centre.x() - window.width() / 2, centre.y() - window.height() / 2);
}

void Startup::showWindow(MainGUI &window)
{
    window.show();
    m_splash->finish(&window);
    m_splash.reset();
}
