#ifndef MODALANSWERER_H
#define MODALANSWERER_H

#include "answererpresence.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every modal message box that comes up while it lives, from a timer,
// with the given button, and keeps "title|text" of each box it answered.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Answers the boxes in turn with these buttons; the last answers every further box.
    explicit ModalAnswerer(const QList<QMessageBox::StandardButton> &answers);

    QStringList boxes() const { return m_boxes; }
    // Runs while a box is up, just before it is answered.
    void setBeforeAnswer(std::function<void()> action) { m_beforeAnswer = std::move(action); }
    // A box is answered only once this holds, as a fitter reads the box first.
    void setReady(std::function<bool()> ready) { m_ready = std::move(ready); }

private:
    void answerOpenBox();

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_poll;
    QStringList m_boxes;
    std::function<void()> m_beforeAnswer;
    std::function<bool()> m_ready;
    AnswererPresence<QMessageBox> m_presence;
};

#endif // MODALANSWERER_H
