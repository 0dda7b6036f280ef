#include "filedialoganswerer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

FileDialogAnswerer::FileDialogAnswerer(const QString &fileName)
    : m_fileName(fileName)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &FileDialogAnswerer::answerOpenDialog);
    m_poll.start();
}

void FileDialogAnswerer::answerOpenDialog()
{
    if (m_answered && !m_answered->isVisible())
        m_answered.clear();
    QWidget *modal = QApplication::activeModalWidget();
    if (m_answered) {
        // A box the answer brought up is still open: the answer is being handled.
        if (modal && modal != m_answered)
            return;
        // Still open: the completer's list took the click.
        press(m_answered);
        return;
    }
    QFileDialog *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QFileDialog *>(top); candidate && candidate->isVisible())
                dialog = candidate;
        }
    }
    if (!dialog || !dialog->isVisible())
        return;
    // In a window that is not active the field has no focus, and once the folder
    // has been read the dialog puts its own selection over the name typed (a
    // loading window shown just before takes the activation).
    if (!dialog->isActiveWindow()) {
        dialog->activateWindow();
        return;
    }
    m_answered = dialog;
    m_dialogs.append(dialog->windowTitle() + QLatin1Char('|') + dialog->nameFilters().join(QLatin1Char(';')));
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!m_fileName.isEmpty() && nameEdit) {
        // Typing into a focused field drops the file the dialog still has selected
        // from its last use; a dialog that is not active yet (focus follows the
        // window system) would keep it, and that file would win over the name typed.
        if (auto *files = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView")))
            files->clearSelection();
        nameEdit->setFocus();
        nameEdit->clear();
        QTest::keyClicks(nameEdit, m_fileName);
    }
    press(dialog);
}

void FileDialogAnswerer::press(QFileDialog *dialog)
{
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (m_fileName.isEmpty() || !nameEdit) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    // The completer's list comes up once the folder has been read, and takes
    // the next click; it is closed first.
    if (QCompleter *completer = nameEdit->completer(); completer && completer->popup()->isVisible()) {
        completer->popup()->hide();
        return;
    }
    const auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // The button waits for the folder to be read; Return in the field does not.
    QTest::keyClick(nameEdit, Qt::Key_Return);
}
