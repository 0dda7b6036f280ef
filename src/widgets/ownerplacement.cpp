/*
 * An event filter on the window calls place() at its show and at resizes from then until
 * ShowToParent. keepOver makes the filter a child of the window, so the two end together. Events
 * are only observed: the window still receives each one.
 */
#include "ownerplacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void OwnerPlacement::keepOver(QWidget *window, QWidget *owner)
{
    // Changing the flags hides a visible window, so this belongs before the show.
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->installEventFilter(new OwnerPlacement(window, owner));
}

OwnerPlacement::OwnerPlacement(QWidget *window, QWidget *owner)
    : QObject(window)
    , m_window(window)
    , m_owner(owner)
{
}

bool OwnerPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous events come from the window system, such as a restore or a resize by hand; they
    // move nothing.
    if (watched != m_window || event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::Show:
        m_showing = true;
        place();
        break;
    case QEvent::Resize:
        if (m_showing)
            place();
        break;
    case QEvent::ShowToParent:
        m_showing = false;
        break;
    default:
        break;
    }
    return false;
}

void OwnerPlacement::place()
{
    if (!m_owner)
        return;
    QWidget *owner = m_owner->window();
    // The window manager's frame is known only once the window has been on the screen.
    const QSize size = m_window->frameGeometry().size();
    const QRect area = owner->screen()->availableGeometry();
    QPoint topLeft = owner->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    // The left edge wins: with the owner's centre at 960, a 2000 wide window on an area 0 to 1920
    // gets min(-40, -80), then 0.
    topLeft.setX(qMax(area.left(), qMin(topLeft.x(), area.left() + area.width() - size.width())));
    topLeft.setY(qMax(area.top(), qMin(topLeft.y(), area.top() + area.height() - size.height())));
    m_window->move(topLeft);
    // The native window exists from the show on; it is mapped after this event.
    if (QWindow *handle = m_window->windowHandle(); handle && owner->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}
