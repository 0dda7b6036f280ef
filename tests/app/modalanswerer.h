#ifndef MODALANSWERER_H
#define MODALANSWERER_H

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

    QStringList boxes() const { return m_boxes; }
    // Runs while a box is up, just before it is answered.
    void setBeforeAnswer(std::function<void()> action) { m_beforeAnswer = std::move(action); }

private:
    void answerOpenBox();

    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
    QStringList m_boxes;
    std::function<void()> m_beforeAnswer;
};

#endif // MODALANSWERER_H
