/*
 * Polls for the active modal widget and times how long one box stays up. A different box, or a
 * change in whether it is expected, restarts the clock; passing the limit fails the test and
 * rejects the box.
 */
#include "unansweredboxwatch.h"

#include "answererpresence.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

UnansweredBoxWatch::UnansweredBoxWatch()
{
    m_poll.setInterval(50);
    connect(&m_poll, &QTimer::timeout, this, &UnansweredBoxWatch::look);
    m_poll.start();
}

void UnansweredBoxWatch::look()
{
    QWidget *modal = QApplication::activeModalWidget();
    auto *message = qobject_cast<QMessageBox *>(modal);
    auto *files = qobject_cast<QFileDialog *>(modal);
    // Stays null for a modal widget of neither kind, which the next check treats as no box at all.
    QDialog *box = message ? static_cast<QDialog *>(message) : files;
    if (!box || !box->isVisible()) {
        m_box.clear();
        return;
    }
    const bool expected = message ? AnswererPresence<QMessageBox>::any() : AnswererPresence<QFileDialog>::any();
    if (box != m_box || expected != m_expected) {
        m_box = box;
        m_expected = expected;
        m_upFor.start();
        return;
    }
    if (m_upFor.elapsed() < (expected ? ExpectedBoxMs : UnexpectedBoxMs))
        return;
    const QString shown = box->windowTitle() + QLatin1Char('|')
        + (message ? message->text() : files->nameFilters().join(QLatin1Char(';')));
    // Forgotten before the failure, so a box that survived reject() would be timed afresh rather
    // than reported at the next poll.
    m_box.clear();
    const QString failure = expected ? QStringLiteral("A box stayed up although an answerer waits for it: %1")
                                     : QStringLiteral("A box came up that the test does not answer: %1");
    QTest::qFail(qPrintable(failure.arg(shown)), __FILE__, __LINE__);
    box->reject();
}
