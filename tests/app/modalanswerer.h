#ifndef MODALANSWERER_H
#define MODALANSWERER_H

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every modal message box that comes up while it lives, from a timer,
// with the given button, and keeps "title|text" of each box it answered.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);

    QStringList boxes() const { return m_boxes; }

private:
    void answerOpenBox();

    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
    QStringList m_boxes;
};

#endif // MODALANSWERER_H
