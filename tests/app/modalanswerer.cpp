#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton answer)
    : m_answer(answer)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::answerOpenBox);
    m_poll.start();
}

void ModalAnswerer::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
    if (m_beforeAnswer)
        m_beforeAnswer();
    if (QAbstractButton *button = box->button(m_answer))
        button->click();
    else
        box->close();
}
