#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

#include <QSize>

// The main window's fixed sizes for a screen's work area: the window is a
// share of the work area, its title bar and live panel shares of the window.
struct WindowGeometry
{
    int width = 0;
    int height = 0;
    int titleBarHeight = 0;
    int livePanelWidth = 0;
    int injectionTimesWidth = 0;
    // Fixed width of the page group boxes in the normal and the maximised window.
    int normalGroupWidth = 0;
    int maxGroupWidth = 0;

    static WindowGeometry forWorkArea(const QSize &workArea);
};

#endif // WINDOWGEOMETRY_H
