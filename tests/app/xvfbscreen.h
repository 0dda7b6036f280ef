#ifndef XVFBSCREEN_H
#define XVFBSCREEN_H

#include <QByteArray>

#include <sys/types.h>

// An X server of its own (Xvfb) with one screen of a given size, for what
// depends on the screen's size: the offscreen platform has one 800 x 600
// screen. Xvfb picks a free display number itself, so tests run side by side.
class XvfbScreen
{
public:
    XvfbScreen() = default;
    ~XvfbScreen();
    XvfbScreen(const XvfbScreen &) = delete;
    XvfbScreen &operator=(const XvfbScreen &) = delete;

    // size as "1366x768"; false when Xvfb did not come up.
    bool start(const QByteArray &size);
    // ":N", for DISPLAY.
    QByteArray display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};

#endif // XVFBSCREEN_H
