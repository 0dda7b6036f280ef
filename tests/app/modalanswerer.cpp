/*
 * A repeating 10 ms timer looks for the active modal message box and clicks a button in it; the
 * number of boxes recorded so far picks the answer.
 */
#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton answer)
    : ModalAnswerer(QList<QMessageBox::StandardButton>{answer})
{
}

ModalAnswerer::ModalAnswerer(const QList<QMessageBox::StandardButton> &answers)
    : m_answers(answers)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::answerOpenBox);
    m_poll.start();
}

void ModalAnswerer::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || (m_ready && !m_ready()))
        return;
    // With Ok and Cancel given, the first box gets Ok and later ones Cancel. The list must not be
    // empty, as last() needs an element.
    const QMessageBox::StandardButton answer = m_answers.value(m_boxes.size(), m_answers.last());
    m_boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
    if (m_beforeAnswer)
        m_beforeAnswer();
    if (QAbstractButton *button = box->button(answer))
        button->click();
    else
        box->close();
}
