#ifndef UNANSWEREDBOXWATCH_H
#define UNANSWEREDBOXWATCH_H

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

// Fails the running test when a modal message box or file dialog stays up unanswered,
// instead of leaving the test hanging until ctest's time-out: the failure names the box's
// title and text, and the box is closed, so the test runs on to its end. A box is expected
// while an answerer of its kind lives (AnswererPresence); one that no answerer waits for
// fails soon, an expected one only once its answerer has plainly stopped answering.
class UnansweredBoxWatch : public QObject
{
public:
    static constexpr int UnexpectedBoxMs = 2000;
    static constexpr int ExpectedBoxMs = 60000;

    UnansweredBoxWatch();

private:
    void look();

    QTimer m_poll;
    QPointer<QDialog> m_box;
    bool m_expected = false;
    QElapsedTimer m_upFor;
};

#endif // UNANSWEREDBOXWATCH_H
