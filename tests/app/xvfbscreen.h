#ifndef XVFBSCREEN_H
#define XVFBSCREEN_H

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <sys/types.h>

// An X server of its own (Xvfb) with one screen of a given size, for what
// depends on the screen's size: the offscreen platform has one 800 x 600
// screen. Xvfb picks a free display number itself, so tests run side by side.
// On request a window manager (openbox) runs on it, for what depends on one:
// maximising, where a new window appears, which window is in front.
class XvfbScreen
{
public:
    enum WindowManager { NoWindowManager, Openbox };

    XvfbScreen() = default;
    ~XvfbScreen();
    XvfbScreen(const XvfbScreen &) = delete;
    XvfbScreen &operator=(const XvfbScreen &) = delete;

    // size as "1366x768"; false when Xvfb (or the window manager) did not come up.
    bool start(const QByteArray &size, WindowManager manager = NoWindowManager);
    // ":N", for DISPLAY.
    QByteArray display() const { return m_display; }
    // Before the application object exists: it is to come up on this screen.
    void useForApplication() const;
    // A QtTest program's whole run, its application on a screen of its own of
    // the size GAVRO_TEST_SCREEN gives (1366x768 when unset); 1, with a
    // warning that names the screen, when the screen did not come up.
    template<typename Test>
    static int runTest(int argc, char *argv[], WindowManager manager)
    {
        XvfbScreen screen;
        if (!screen.startForTest(manager))
            return 1;
        QApplication app(argc, argv);
        Test test;
        return QTest::qExec(&test, argc, argv);
    }

private:
    // The screen of GAVRO_TEST_SCREEN, used for the application.
    bool startForTest(WindowManager manager);
    bool startOpenbox();

    pid_t m_pid = -1;
    pid_t m_managerPid = -1;
    QByteArray m_display;
    QTemporaryDir m_managerFolder;
};

#endif // XVFBSCREEN_H
