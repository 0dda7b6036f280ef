#ifndef MODALBOXCLOSER_H
#define MODALBOXCLOSER_H

#include "answererpresence.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QMessageBox;
class QTimer;

// Looks for a modal message box from a timer, as a fitter would see it, and answers it:
// by default it records "title|text" and closes the box.
class ModalBoxCloser : public QObject
{
public:
    using Answer = std::function<void(QMessageBox *)>;

    explicit ModalBoxCloser(int intervalMs = 10, QObject *parent = nullptr);
    // Replaces what is done with each box; an empty answer restores the default.
    void setAnswer(Answer answer);

    QStringList boxes;

private:
    QTimer *m_timer;
    Answer m_answer;
    AnswererPresence<QMessageBox> m_presence;
};

#endif // MODALBOXCLOSER_H
