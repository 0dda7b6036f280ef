/*
 * An application-wide event filter notes each processDisplay as it is shown, and a timer samples
 * what is on screen. Show events feed the window, title and show-order lists, while questions
 * about the present go back to the application's top-level widgets. The front window is therefore
 * the latest shown of those still visible, and a look combines count, title and bar value for
 * looksText() to print.
 */
#include "loadingwindowwatch.h"

#include "processdisplay.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>

LoadingWindowWatch::LoadingWindowWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
    // Windows already up count towards the maximum, though they enter m_windows only if they are
    // shown again.
    m_mostUp = upWindows().size();
    connect(&m_looker, &QTimer::timeout, this, &LoadingWindowWatch::look);
}

LoadingWindowWatch::~LoadingWindowWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LoadingWindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *window = qobject_cast<processDisplay *>(watched);
        if (window) {
            if (!m_windows.contains(window)) {
                m_windows << window;
                m_titles << window->windowTitle();
            }
            // Removing first keeps one entry per window: after A, B and A again the order is B, A,
            // so A is in front.
            m_shownOrder.removeAll(window);
            m_shownOrder << window;
            // A window counts as up from its show event on; only a show adds one.
            QList<processDisplay *> up = upWindows();
            if (!up.contains(window))
                up << window;
            m_mostUp = qMax(m_mostUp, int(up.size()));
        }
    }
    // False passes the event on to its widget; the watch only observes.
    return false;
}

QList<processDisplay *> LoadingWindowWatch::upWindows()
{
    QList<processDisplay *> up;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *loading = qobject_cast<processDisplay *>(window);
        if (loading && loading->isVisible())
            up << loading;
    }
    return up;
}

processDisplay *LoadingWindowWatch::frontWindow() const
{
    const QList<processDisplay *> up = upWindows();
    for (auto it = m_shownOrder.crbegin(); it != m_shownOrder.crend(); ++it) {
        // The QPointer is null for a deleted window, and a hidden one is missing from up, so both
        // are skipped.
        if (*it && up.contains(it->data()))
            return *it;
    }
    // One shown before the watch began.
    return up.value(0);
}

int LoadingWindowWatch::frontValue() const
{
    const processDisplay *window = frontWindow();
    // A front window without a child bar of this name also gives -1.
    const auto *bar = window ? window->findChild<QProgressBar *>(QStringLiteral("progressBar")) : nullptr;
    return bar ? bar->value() : -1;
}

void LoadingWindowWatch::startLooking(int intervalMs)
{
    m_since.start();
    m_looks.clear();
    // The first look is taken at once, near 0 ms, instead of one interval later.
    look();
    m_looker.start(intervalMs);
}

void LoadingWindowWatch::look()
{
    Look seen;
    seen.ms = m_since.elapsed();
    seen.up = upWindows().size();
    if (const processDisplay *window = frontWindow())
        seen.title = window->windowTitle();
    seen.value = frontValue();
    m_looks << seen;
}

QString LoadingWindowWatch::looksText(int from) const
{
    QStringList runs;
    // Each pass starts at the look that ended the run before. Looks of 1 up, A, 0 at 0, 10 and 20
    // ms, then none at 30 ms, give "0 ms: 1 up, A 0 % (x3); 30 ms: none up".
    for (int i = qMax(from, 0); i < m_looks.size();) {
        const Look &first = m_looks.at(i);
        int j = i + 1;
        while (j < m_looks.size() && m_looks.at(j).up == first.up && m_looks.at(j).title == first.title
               && m_looks.at(j).value == first.value)
            ++j;
        const QString shown = first.up == 0 ? QStringLiteral("none up")
                                            : QStringLiteral("%1 up, %2 %3 %").arg(first.up).arg(first.title).arg(first.value);
        runs << QStringLiteral("%1 ms: %2%3").arg(first.ms).arg(shown, j - i > 1 ? QStringLiteral(" (x%1)").arg(j - i) : QString());
        i = j;
    }
    return runs.join(QStringLiteral("; "));
}
