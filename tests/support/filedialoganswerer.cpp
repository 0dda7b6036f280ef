#include "filedialoganswerer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDebug>
#include <QFileInfo>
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
    if (!dialog || !dialog->isVisible())
        return;
    m_dialogs.append(dialog->windowTitle() + QLatin1Char('|') + dialog->nameFilters().join(QLatin1Char(';')));
    m_folders.append(dialog->directory().absolutePath());
    answer(dialog, m_fileName);
    // A name the dialog did not take (a folder, a refused overwrite) must not leave it
    // waiting for a fitter.
    if (dialog->isVisible()) {
        qWarning() << "the file dialog" << dialog->windowTitle() << "did not take" << m_fileName;
        dialog->reject();
    }
}

QStringList FileDialogAnswerer::listedNames(const QFileDialog *dialog)
{
    QStringList names;
    const auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->model())
        return names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    return names;
}

void FileDialogAnswerer::answer(QFileDialog *dialog, const QString &fileName)
{
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (fileName.isEmpty() || !nameEdit) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    // The dialog's own folder becomes the file's, so that the name resolves there
    // even where the dialog shortens it to the file name; a file still selected from
    // the dialog's last use would win over the name.
    const QFileInfo file(fileName);
    if (file.isAbsolute())
        dialog->setDirectory(file.absolutePath());
    if (auto *files = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView")))
        files->clearSelection();
    nameEdit->setText(file.isAbsolute() ? file.absoluteFilePath() : fileName);
    // Return in the field accepts, as the fitter's Return after typing the name.
    QTest::keyClick(nameEdit, Qt::Key_Return);
}
