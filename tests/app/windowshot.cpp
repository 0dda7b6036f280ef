// Pictures of the running window for a reviewer: the program's own start
// against the data line named by GAVRO_DATALINE_PORT, then one picture of the
// live panel once it shows the ECU's values, and one of the screen per main
// page and per parameter page, and of the dialogs that the firmware update
// and the map editor open, in Chinese or in the menu language given
// (scripts/screenshot-window runs this under Xvfb beside the simulator).
// Not a test.
#include "appfolder.h"
#include "btnform.h"
#include "ccpagreement.h"
#include "maingui.h"
#include "mapchangevalue.h"
#include "mapheadchange.h"
#include "startup.h"
#include "tabbarform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// As the fitter does: a click on the tab. A hidden tab cannot be clicked; its
// page is turned to as a click would, with the other tabs unchecked.
void turnTo(TabBarForm *bar, int index)
{
    const auto tabs = bar->findChildren<BtnForm *>(QString(), Qt::FindDirectChildrenOnly);
    if (tabs.at(index)->isHidden())
        bar->idxChangedFun(index);
    else
        tabs.at(index)->findChild<QToolButton *>(QStringLiteral("btn"))->click();
}

bool shoot(const QString &path)
{
    settle(400);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path)) {
        QTextStream(stderr) << "windowshot: cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(rsc);
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        QTextStream(stderr) << "usage: windowshot <folder> <name prefix> [language code]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir appFolder;
    if (!QDir().mkpath(folder.path()) || !appFolder.isValid()) {
        QTextStream(stderr) << "windowshot: cannot create the folders\n";
        return 1;
    }
    AppFolder::setPath(appFolder.path());
    // The translation the build placed beside gavro, as the program finds its own.
    if (argc == 4) {
        const QString code = QString::fromLocal8Bit(argv[3]);
        const QString relative = QStringLiteral("language/%1/%1.qm").arg(code);
        QSettings(appFolder.filePath(QStringLiteral("language/lang.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("LANGUAGE/lang"), code);
        if (!QDir(appFolder.path()).mkpath(QStringLiteral("language/") + code)
            || !QFile::copy(QStringLiteral(GAVRO_PROGRAM_DIR "/") + relative, appFolder.filePath(relative))) {
            QTextStream(stderr) << "windowshot: no translation " << relative << " beside gavro\n";
            return 1;
        }
    }

    Startup startup;
    const std::unique_ptr<MainGUI> window = startup.start();
    if (window->ccp()->getSoftRunState() != Online)
        QTextStream(stderr) << "windowshot: the link is not Online (state "
                            << int(window->ccp()->getSoftRunState()) << ")\n";
    // The live panel shows the ECU's values from its second tick on.
    const auto *speed = window->findChild<QLabel *>(QStringLiteral("r_Speed_txt"));
    for (int waited = 0; waited < 10000 && (speed->text() == QLatin1String("0") || speed->text() == QLatin1String("n.a."));
         waited += 100)
        settle(100);
    settle(1000);
    const QString panelPath = folder.filePath(QStringLiteral("%1-livepanel.png").arg(prefix));
    bool panelWritten = window->findChild<QWidget *>(QStringLiteral("RightGUI"))->grab().save(panelPath);
    QTextStream(panelWritten ? stdout : stderr) << (panelWritten ? "" : "windowshot: cannot write ") << panelPath << '\n';

    auto *mainBar = window->findChild<TabBarForm *>(QStringLiteral("m_mainTabBar"));
    auto *paraBar = window->findChild<TabBarForm *>(QStringLiteral("m_paraTabBar"));
    auto *mainTab = window->findChild<QStackedWidget *>(QStringLiteral("MainTab"));
    auto *paraTab = window->findChild<QStackedWidget *>(QStringLiteral("tabWidget"));
    bool written = panelWritten;
    // The correction-curve and scope pages are turned to although their tabs stay hidden.
    for (int page = 0; page < mainTab->count(); ++page) {
        turnTo(mainBar, page);
        if (page == 0) {
            for (int sub = 0; sub < paraTab->count(); ++sub) {
                turnTo(paraBar, sub);
                written = shoot(folder.filePath(QStringLiteral("%1-main0-%2.png").arg(prefix).arg(paraTab->widget(sub)->objectName())))
                          && written;
            }
        } else {
            written = shoot(folder.filePath(QStringLiteral("%1-main%2-%3.png").arg(prefix).arg(page).arg(mainTab->widget(page)->objectName())))
                      && written;
        }
    }
    // Dialogs: the firmware update from the title-bar menu, the first map editor's value and axis dialogs.
    auto grabDialog = [&folder, &prefix](QDialog *dialog, const QString &name) {
        dialog->show();
        settle(400);
        const QString path = folder.filePath(QStringLiteral("%1-dialog-%2.png").arg(prefix, name));
        const bool saved = dialog->grab().save(path);
        QTextStream(saved ? stdout : stderr) << (saved ? "" : "windowshot: cannot write ") << path << '\n';
        dialog->hide();
        return saved;
    };
    window->findChild<QAction *>(QStringLiteral("m_upgradeAction"))->trigger();
    const auto updates = window->findChildren<QDialog *>(QStringLiteral("Update"));
    written = !updates.isEmpty() && grabDialog(updates.last(), QStringLiteral("update")) && written;
    written = grabDialog(window->findChild<MapChangeValue *>(), QStringLiteral("mapvalue")) && written;
    written = grabDialog(window->findChild<MapHeadChange *>(), QStringLiteral("mapaxes")) && written;
    return written ? 0 : 1;
}
