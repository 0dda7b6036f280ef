#include "filedialoganswerer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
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
    QFileDialog *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QFileDialog *>(top); candidate && candidate->isVisible())
                dialog = candidate;
        }
    }
    if (m_answered && !m_answered->isVisible())
        m_answered.clear();
    if (!dialog || !dialog->isVisible() || dialog == m_answered)
        return;
    m_answered = dialog;
    m_dialogs.append(dialog->windowTitle() + QLatin1Char('|') + dialog->nameFilters().join(QLatin1Char(';')));
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (m_fileName.isEmpty() || !nameEdit) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    nameEdit->setFocus();
    nameEdit->clear();
    QTest::keyClicks(nameEdit, m_fileName);
    // The completer's list would take the Return.
    if (nameEdit->completer() && nameEdit->completer()->popup()->isVisible())
        nameEdit->completer()->popup()->hide();
    QTest::keyClick(nameEdit, Qt::Key_Return);
}
