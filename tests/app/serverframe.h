#ifndef SERVERFRAME_H
#define SERVERFRAME_H

#include <QRect>

class QWidget;

// Where the X server has a window of its own and the window manager's frame
// around it, asked of the server at each call. Qt's frameGeometry() keeps the
// frame it measured last until the window next moves, and a frame measured
// while the window manager was still building it (openbox starts a frame at
// 1 x 1 and sizes it afterwards) then reads 1 x 1 for as long as the window
// stays where it is.
class ServerFrame
{
public:
    // The window's own area on the screen; empty when the server does not know it.
    static QRect client(const QWidget *window);
    // The outermost window under the root that holds it: the window manager's
    // frame, or the window itself before it is managed. Empty when unknown.
    static QRect frame(const QWidget *window);
    // The frame holds the whole window: the window manager has sized it.
    static bool frameHoldsWindow(const QWidget *window);
};

#endif // SERVERFRAME_H
