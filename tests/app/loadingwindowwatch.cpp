#include "loadingwindowwatch.h"

#include "processdisplay.h"

#include <QCoreApplication>
#include <QEvent>

LoadingWindowWatch::LoadingWindowWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

LoadingWindowWatch::~LoadingWindowWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LoadingWindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *window = qobject_cast<processDisplay *>(watched);
        if (window && !m_windows.contains(window)) {
            m_windows << window;
            m_titles << window->windowTitle();
        }
    }
    return false;
}
