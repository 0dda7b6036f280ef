#ifndef FILEDIALOGANSWERER_H
#define FILEDIALOGANSWERER_H

#include "answererpresence.h"

#include <QFileDialog>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the file dialogs that come up while it lives, modal or not, from a
// timer: turns the dialog to the given file's folder, puts the whole name into
// its file name field at once and presses Return there, or presses Escape when
// the name is empty. A name without a folder is typed into the folder the
// dialog shows, as a fitter types a new file's name. Nothing runs between the
// name and the Return, so neither the dialog's folder reading nor its completer
// can change the answer. Keeps "title|name filters" of each dialog it answered,
// and the folder each showed when it came up.
class FileDialogAnswerer : public QObject
{
public:
    explicit FileDialogAnswerer(const QString &fileName);

    QStringList dialogs() const { return m_dialogs; }
    // Absolute, before the answer turned the dialog to the file's folder.
    QStringList folders() const { return m_folders; }

    // One answer in one step, for a test that holds the dialog itself.
    static void answer(QFileDialog *dialog, const QString &fileName);
    // The names the dialog lists now under its filter, folders among them; it
    // reads a folder in a thread of its own, so a new folder fills in later.
    static QStringList listedNames(const QFileDialog *dialog);

private:
    void answerOpenDialog();

    QString m_fileName;
    QTimer m_poll;
    QStringList m_dialogs;
    QStringList m_folders;
    AnswererPresence<QFileDialog> m_presence;
};

#endif // FILEDIALOGANSWERER_H
