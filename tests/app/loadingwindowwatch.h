#ifndef LOADINGWINDOWWATCH_H
#define LOADINGWINDOWWATCH_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "processdisplay.h"

// Sees every loading window (processDisplay) that is shown anywhere in the
// application while it lives: its title when shown, and whether it still exists.
// It also keeps the most that were up at once and, once asked to look, what the
// fitter sees of them every few milliseconds.
class LoadingWindowWatch : public QObject
{
public:
    // What the loading windows show at one moment: how many are up, and the front one's
    // title and bar (value -1 when none is up).
    struct Look
    {
        qint64 ms = 0; // since startLooking()
        int up = 0;
        QString title;
        int value = -1;
    };

    LoadingWindowWatch();
    ~LoadingWindowWatch() override;

    // Titles of the windows shown so far, in order.
    QStringList titles() const { return m_titles; }
    int count() const { return m_windows.size(); }
    // Null once the window was deleted.
    processDisplay *window(int index) const { return m_windows.at(index); }

    // The most loading windows that were up at the same time since the watch began.
    int mostUpAtOnce() const { return m_mostUp; }
    // The one the fitter sees of those up: the last shown. Null when none is up.
    processDisplay *frontWindow() const;
    // Its bar; -1 when no loading window is up.
    int frontValue() const;

    // Samples what the fitter sees from now on, every intervalMs.
    void startLooking(int intervalMs = 10);
    QList<Look> looks() const { return m_looks; }
    // The looks from index on, repeats folded: "120 ms: 1 up, 载入设定中 0 % (x31); ...".
    QString looksText(int from = 0) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QList<processDisplay *> upWindows();
    void look();

    QStringList m_titles;
    QList<QPointer<processDisplay>> m_windows;
    // Every window by the time it was last shown, the latest last.
    QList<QPointer<processDisplay>> m_shownOrder;
    int m_mostUp = 0;
    QTimer m_looker;
    QElapsedTimer m_since;
    QList<Look> m_looks;
};

#endif // LOADINGWINDOWWATCH_H
