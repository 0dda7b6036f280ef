/*
 * Asks the X server, over its own xcb connection, where a window lies in root coordinates. Both
 * client() and frame() climb the window tree to find the root; then client() measures the window
 * itself and frame() its ancestor right under the root. A failed step gives an empty rectangle,
 * which frameHoldsWindow() turns into false.
 */
#include "serverframe.h"

#include <QWidget>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {
// A connection of the test's own to the display the application uses: Qt's is
// not public, and the server's answers are the same for every client.
xcb_connection_t *connection()
{
    // Opened at the first call and kept until the program exits. xcb_connect() returns an object
    // even when it fails, so the error check below is what detects a failed or later broken
    // connection.
    static const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> shared(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    return xcb_connection_has_error(shared.get()) ? nullptr : shared.get();
}

// The caller must free an xcb reply; this does so on early returns too.
template<typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The window's area in root coordinates, its border included.
QRect onRoot(xcb_connection_t *c, xcb_window_t window, xcb_window_t root)
{
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    const Owned<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr), &std::free);
    if (!geometry || !origin)
        return QRect();
    const int border = geometry->border_width;
    // The translated origin lies inside the border. An origin of 100, 50 with border 2 and size
    // 300 x 200 gives 98, 48 and 304 x 204.
    return QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

struct Lineage
{
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t outermost = XCB_WINDOW_NONE;
};

// The window's root and its ancestor right under the root.
Lineage lineage(xcb_connection_t *c, xcb_window_t window)
{
    Lineage found;
    for (xcb_window_t current = window;;) {
        const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr),
                                                 &std::free);
        if (!tree)
            return Lineage();
        // The second condition ends the climb when the window asked about is the root itself,
        // which has no parent.
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            found.root = tree->root;
            found.outermost = current;
            return found;
        }
        current = tree->parent;
    }
}
} // namespace

QRect ServerFrame::client(const QWidget *window)
{
    xcb_connection_t *c = connection();
    // Checked before winId(), which would otherwise create the native window just by being asked.
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return QRect();
    const auto id = xcb_window_t(window->winId());
    const Lineage found = lineage(c, id);
    return found.root == XCB_WINDOW_NONE ? QRect() : onRoot(c, id, found.root);
}

QRect ServerFrame::frame(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return QRect();
    const Lineage found = lineage(c, xcb_window_t(window->winId()));
    return found.root == XCB_WINDOW_NONE ? QRect() : onRoot(c, found.outermost, found.root);
}

bool ServerFrame::frameHoldsWindow(const QWidget *window)
{
    const QRect own = client(window);
    return !own.isEmpty() && frame(window).contains(own);
}
