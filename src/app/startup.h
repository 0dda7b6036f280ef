#ifndef STARTUP_H
#define STARTUP_H

#include <QRect>
#include <QTranslator>

#include <memory>

class MainGUI;
class QSplashScreen;

// The program's start: the translation, the splash screen while the link
// comes up, and the window placed on the screen once the link has come up or
// failed.
class Startup
{
public:
    Startup();
    ~Startup();

    // Before the application object exists.
    static void setUpEnvironment();

    // Builds the window and returns it shown, once the link is Online or has
    // failed; the splash screen stands meanwhile.
    std::unique_ptr<MainGUI> start();

    // The work area of the primary screen, read when the splash is shown.
    QRect workArea() const { return m_workArea; }
    // Only while start() waits for the link.
    QSplashScreen *splash() const { return m_splash.get(); }
    QString languageCode() const { return m_languageCode; }

private:
    // Plug-in paths, the language folder, the translation it names and Qt's own for that language.
    void prepare();
    void showSplash();
    static void waitForLink(const MainGUI &window);
    // Centred on the work area.
    void placeWindow(MainGUI &window) const;
    // Shown where it was placed; the splash screen closes.
    void showWindow(MainGUI &window);

    QString m_languageCode;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QRect m_workArea;
    std::unique_ptr<QSplashScreen> m_splash;
};

#endif // STARTUP_H
