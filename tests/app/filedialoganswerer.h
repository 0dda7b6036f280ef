#ifndef FILEDIALOGANSWERER_H
#define FILEDIALOGANSWERER_H

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Answers the file dialogs that come up while it lives, modal or not, from a
// timer and as the fitter does: types the given name into the dialog's file
// name field and clicks its Open or Save button, or presses Escape when the
// name is empty.
// Keeps "title|name filters" of each dialog it answered.
class FileDialogAnswerer : public QObject
{
public:
    explicit FileDialogAnswerer(const QString &fileName);

    QStringList dialogs() const { return m_dialogs; }

private:
    void answerOpenDialog();
    // The answer: the dialog's Open or Save button, or Escape.
    void press(QFileDialog *dialog);

    QString m_fileName;
    QTimer m_poll;
    QStringList m_dialogs;
    // Answered and not closed yet: it is not answered twice.
    QPointer<QFileDialog> m_answered;
};

#endif // FILEDIALOGANSWERER_H
