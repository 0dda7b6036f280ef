/*
 * Polls for the active modal widget and hands it to the current answer when it is a message box.
 */
#include "modalboxcloser.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

ModalBoxCloser::ModalBoxCloser(int intervalMs, QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // An empty answer installs the default, so m_answer is callable before the first tick.
    setAnswer({});
    m_timer->setInterval(intervalMs);
    // The timer repeats, so a box that the answer leaves open is handed over again at a later
    // tick.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            m_answer(box);
    });
    m_timer->start();
}

void ModalBoxCloser::setAnswer(Answer answer)
{
    m_answer = answer ? std::move(answer) : Answer([this](QMessageBox *box) {
        boxes.append(box->windowTitle() + "|" + box->text());
        box->close();
    });
}
