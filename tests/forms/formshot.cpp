// Pictures of the main window form for a reviewer: every page of every
// stack, built into a plain window on a real screen (scripts/screenshot-form
// runs this under Xvfb). Not a test.
#include "formhost.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool shoot(FormHost &host, const QString &folder, const QString &name)
{
    settle();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!host.grab().save(path)) {
        QTextStream(stderr) << "formshot: cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

// One picture per page of a stack, with the main page that holds it shown.
bool shootStack(FormHost &host, QStackedWidget *stack, const QString &folder)
{
    bool written = true;
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        written = shoot(host, folder, stack->widget(i)->objectName()) && written;
    }
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: formshot <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "formshot: cannot create " << folder << '\n';
        return 1;
    }

    FormHost host;
    host.show();
    Ui::MainGUI &ui = host.ui;
    bool written = true;
    for (int i = 0; i < ui.MainTab->count(); ++i) {
        ui.MainTab->setCurrentIndex(i);
        QWidget *page = ui.MainTab->currentWidget();
        if (page == ui.Parameter)
            written = shootStack(host, ui.tabWidget, folder) && written;
        else if (page == ui.tab_13)
            written = shootStack(host, ui.tabWidget_2, folder) && written;
        else if (page == ui.MAPCalibration)
            written = shootStack(host, ui.m_mapsWidget, folder) && written;
        else
            written = shoot(host, folder, page->objectName()) && written;
    }
    return written ? 0 : 1;
}
