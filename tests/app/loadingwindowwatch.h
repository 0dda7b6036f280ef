#ifndef LOADINGWINDOWWATCH_H
#define LOADINGWINDOWWATCH_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "processdisplay.h"

// Sees every loading window (processDisplay) that is shown anywhere in the
// application while it lives: its title when shown, and whether it still exists.
class LoadingWindowWatch : public QObject
{
public:
    LoadingWindowWatch();
    ~LoadingWindowWatch() override;

    // Titles of the windows shown so far, in order.
    QStringList titles() const { return m_titles; }
    int count() const { return m_windows.size(); }
    // Null once the window was deleted.
    processDisplay *window(int index) const { return m_windows.at(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_titles;
    QList<QPointer<processDisplay>> m_windows;
};

#endif // LOADINGWINDOWWATCH_H
