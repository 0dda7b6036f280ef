// Pictures of the running window for a reviewer: the program's own start
// against the data line named by GAVRO_DATALINE_PORT, then one picture of the
// live panel once it shows the ECU's values, and one of the screen per main
// page, per parameter page and per correction curve, then a few engine, fuel and
// injection choices, each map page, the auto-calibration page through a run, a
// scope recording and the dialogs that the firmware update and the map editor
// open, with the boxes of refused firmware files, and the boxes of a set and a
// recording that could not be loaded or saved and of a set loaded in part, the
// update dialog's file box after two picks and the set save dialog after them, in
// Chinese or in the menu language given (scripts/screenshot-window runs this
// under Xvfb beside the simulator). Not a test.
#include "appfolder.h"
#include "btnform.h"
#include "ccpagreement.h"
#include "filedialoganswerer.h"
#include "maingui.h"
#include "mapchangevalue.h"
#include "mapheadchange.h"
#include "paramsetcodec.h"
#include "srecordwriter.h"
#include "startup.h"
#include "tabbarform.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <functional>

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

// While it lives, every message box that comes up is shot into the picture
// named by its number (1, 2, ...), then answered Ok.
class BoxShooter
{
public:
    explicit BoxShooter(std::function<QString(int)> picture)
        : m_picture(std::move(picture))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_poll.stop();
            m_written = shoot(m_picture(++m_boxes)) && m_written;
            box->button(QMessageBox::Ok)->click();
            m_poll.start();
        });
        m_poll.start(100);
    }
    int boxes() const { return m_boxes; }
    bool written() const { return m_written; }

private:
    std::function<QString(int)> m_picture;
    QTimer m_poll;
    int m_boxes = 0;
    bool m_written = true;
};

// Map pages and auto-calibration: each map page with the live dot, then the
// auto-calibration page through a run, every box it asks shot before it is answered Ok.
bool shootMapsAndCalibration(MainGUI &window, TabBarForm *mainBar, const QDir &folder, const QString &prefix)
{
    bool written = true;
    auto *mapBar = window.findChild<TabBarForm *>(QStringLiteral("m_mapTabBar"));
    auto *maps = window.findChild<QStackedWidget *>(QStringLiteral("m_mapsWidget"));
    turnTo(mainBar, 3);
    for (int page = 0; page < maps->count(); ++page) {
        turnTo(mapBar, page);
        settle(800); // the marker moves on its 600 ms timer
        written = shoot(folder.filePath(QStringLiteral("%1-map%2-%3.png").arg(prefix).arg(page).arg(maps->widget(page)->objectName())))
                  && written;
    }
    turnTo(mapBar, 0);

    turnTo(mainBar, 1);
    const BoxShooter boxes([&](int box) { return folder.filePath(QStringLiteral("%1-autocal-box%2.png").arg(prefix).arg(box)); });
    auto *start = window.findChild<QPushButton *>(QStringLiteral("m_autoStartStop"));
    start->click();
    settle(3000);
    written = shoot(folder.filePath(QStringLiteral("%1-autocal-running.png").arg(prefix))) && written;
    for (int waited = 0; waited < 60000 && start->text() != MainGUI::tr("开始"); waited += 200)
        settle(200);
    written = shoot(folder.filePath(QStringLiteral("%1-autocal-finished.png").arg(prefix))) && written;
    return written && boxes.written();
}

// The update dialog given a firmware file of the fuzz corpus (one that starts at
// 0x0000, as one made from a raw binary without an offset does; one with a damaged
// record start): the warning box over it, shot before it is closed.
bool shootRefusedFirmware(QDialog *update, const QDir &appFolder, const QDir &folder, const QString &prefix,
                          const QString &corpusFile, const QString &name)
{
    const QString file = appFolder.filePath(QStringLiteral("Firmware/%1.s19").arg(name));
    if (!QDir().mkpath(appFolder.filePath(QStringLiteral("Firmware")))
        || !QFile::copy(QStringLiteral(GAVRO_SOURCE_DIR "/tests/fuzz/corpus/firmwares19/") + corpusFile, file)) {
        QTextStream(stderr) << "windowshot: cannot place " << file << '\n';
        return false;
    }
    update->show();
    settle(400);
    bool shot = false;
    QTimer::singleShot(500, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shot = shoot(folder.filePath(QStringLiteral("%1-dialog-update-%2.png").arg(prefix, name)));
        box->close();
    });
    update->findChild<QComboBox *>(QStringLiteral("u_programeFileBox"))->setEditText(file);
    // The download runs, and is refused, inside this click.
    update->findChild<QPushButton *>(QStringLiteral("u_Load_btn"))->click();
    update->hide();
    if (!shot)
        QTextStream(stderr) << "windowshot: no warning for " << file << '\n';
    return shot;
}

// Runs the action with the file dialog it opens answered by the file, and shoots
// the one box that comes up before it is answered Ok.
bool shootBox(const std::function<void()> &action, const QString &file, const QString &picture)
{
    const BoxShooter boxes([&](int) { return picture; });
    {
        const FileDialogAnswerer dialogs(file);
        action();
        settle(1500);
    }
    if (boxes.boxes() != 1)
        QTextStream(stderr) << "windowshot: " << boxes.boxes() << " boxes for " << file << ", not one\n";
    return boxes.written() && boxes.boxes() == 1;
}

// The parameter-set boxes of the live panel: a set none of whose lines can be
// used, a set loaded in part, a save that cannot be made; then a recording
// that is none, on the scope page.
bool shootFileBoxes(MainGUI &window, const QDir &appFolder, const QDir &folder, const QString &prefix)
{
    const auto picture = [&](const char *name) { return folder.filePath(QStringLiteral("%1-box-%2.png").arg(prefix, QLatin1String(name))); };
    const auto clicker = [&window](const char *button) {
        return [&window, button] { window.findChild<QPushButton *>(QLatin1String(button))->click(); };
    };
    const QString unusable = appFolder.filePath(QStringLiteral("userdata/unusable.set"));
    const QString partly = appFolder.filePath(QStringLiteral("userdata/partly.set"));
    const QString recording = appFolder.filePath(QStringLiteral("userdata/not-a-recording.sco"));
    if (!QDir().mkpath(appFolder.filePath(QStringLiteral("userdata")))
        || !writeFileBytes(unusable, ParamSetCodec::encode("Eng_Speed_Max_C:65O0\nGas_Press_Set_C\n"))
        || !writeFileBytes(partly, ParamSetCodec::encode("Eng_Speed_Max_C:6500\nGas_Press_Set_C:12O\nEngine_Type_C\n"))
        || !writeFileBytes(recording, QByteArray(64, '\0'))) {
        QTextStream(stderr) << "windowshot: cannot place the files in " << appFolder.path() << '\n';
        return false;
    }
    bool written = shootBox(clicker("l_LoadParameter_btn"), unusable, picture("set-refused"));
    written = shootBox(clicker("l_LoadParameter_btn"), partly, picture("set-skipped")) && written;
    written = shootBox(clicker("l_SaveParameter_btn"), QStringLiteral("/proc/customer.set"), picture("set-not-saved")) && written;
    written = shootBox(clicker("scope_load"), recording, picture("recording-refused")) && written;
    return written;
}

// The update dialog's file box as the fitter fills it: the file dialog as 浏览
// first opens it, then the dialog after a second pick, with its list open; then
// the set save dialog, which opens in userdata/ although the firmware file
// dialog was used last.
bool shootFirmwarePicks(MainGUI &window, QDialog *update, const QDir &appFolder, const QDir &folder,
                        const QString &prefix)
{
    const auto picture = [&](const char *name) {
        return folder.filePath(QStringLiteral("%1-dialog-%2.png").arg(prefix, QLatin1String(name)));
    };
    const QStringList files = {appFolder.filePath(QStringLiteral("Firmware/first.s19")),
                               appFolder.filePath(QStringLiteral("Firmware/second.s19"))};
    for (const QString &file : files) {
        if (!writeFileBytes(file, SRecordWriter::s1File(0x8000, QByteArray(256, char(0x5A))))) {
            QTextStream(stderr) << "windowshot: cannot place " << file << '\n';
            return false;
        }
    }
    update->show();
    auto *browse = update->findChild<QPushButton *>(QStringLiteral("u_Choose_btn"));
    auto *fileDialog = update->findChild<QFileDialog *>();
    bool written = true;
    for (int pick = 0; pick < files.size(); ++pick) {
        browse->click();
        if (pick == 0)
            written = shoot(picture("update-browse")) && written;
        FileDialogAnswerer::answer(fileDialog, files.at(pick));
    }
    written = shoot(picture("update-second-pick")) && written;
    auto *box = update->findChild<QComboBox *>(QStringLiteral("u_programeFileBox"));
    box->showPopup();
    written = shoot(picture("update-picks")) && written;
    box->hidePopup();
    update->hide();

    bool saveShown = false;
    QTimer::singleShot(500, [&] {
        auto *save = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!save)
            return;
        saveShown = true;
        written = shoot(picture("save-after-firmware")) && written;
        save->reject();
    });
    window.findChild<QPushButton *>(QStringLiteral("l_SaveParameter_btn"))->click();
    if (!saveShown)
        QTextStream(stderr) << "windowshot: no save dialog\n";
    return written && saveShown;
}

} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(rsc);
    QApplication app(argc, argv);
    // After the folder and the prefix: "faults" and a language code, each optional.
    bool faultPages = false;
    QStringList languageCodes;
    for (int n = 3; n < argc; ++n) {
        if (qstrcmp(argv[n], "faults") == 0)
            faultPages = true;
        else
            languageCodes << QString::fromLocal8Bit(argv[n]);
    }
    const QString languageCode = languageCodes.value(0);
    if (argc < 3 || languageCodes.size() > 1) {
        QTextStream(stderr) << "usage: windowshot <folder> <name prefix> [faults] [language code]\n";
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
    // The folders the build placed beside gavro, as the program finds its own.
    if (!placeFittersFolders(QStringLiteral(GAVRO_PROGRAM_DIR), appFolder.path())) {
        QTextStream(stderr) << "windowshot: cannot place the fitter's folders\n";
        return 1;
    }
    // The translation the build placed beside gavro, as the program finds its own.
    if (!languageCode.isEmpty()) {
        const QString &code = languageCode;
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

    // Fault pages: with "faults", only the two fault pages, once their tables
    // show what the simulator holds (each refresh shows the previous one's answers).
    if (faultPages) {
        const auto shootTable = [&](const char *table, const QString &name) {
            const auto *faults = window->findChild<QTableWidget *>(QLatin1String(table));
            for (int waited = 0; waited < 15000 && !faults->item(0, 0); waited += 100)
                settle(100);
            return shoot(folder.filePath(QStringLiteral("%1-%2.png").arg(prefix, name)));
        };
        turnTo(mainBar, 4);
        bool shot = shootTable("m_GasDiagnosis_Tab", QStringLiteral("diagnosis"));
        turnTo(mainBar, 0);
        turnTo(paraBar, 4);
        shot = shootTable("m_OilDiagnosis_Tab", QStringLiteral("obd")) && shot;
        return shot && panelWritten ? 0 : 1;
    }
    // End of fault pages.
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
        } else if (page == mainTab->indexOf(window->findChild<QWidget *>(QStringLiteral("tab_13")))) {
            // Correction curves: each curve's page through its own tab.
            auto *corrBar = window->findChild<TabBarForm *>(QStringLiteral("m_corrTabBar"));
            auto *corrTab = window->findChild<QStackedWidget *>(QStringLiteral("tabWidget_2"));
            for (int sub = 0; sub < corrTab->count(); ++sub) {
                turnTo(corrBar, sub);
                written = shoot(folder.filePath(QStringLiteral("%1-main%2-%3.png").arg(prefix).arg(page).arg(corrTab->widget(sub)->objectName())))
                          && written;
            }
        } else {
            written = shoot(folder.filePath(QStringLiteral("%1-main%2-%3.png").arg(prefix).arg(page).arg(mainTab->widget(page)->objectName())))
                      && written;
        }
    }

    // Engine, fuel and injection choices, made as the fitter makes them: the
    // crank as speed source, the non-standard gas level sensor with y=Ax+B, and
    // the progress window of an injection timing change on forced gas.
    const auto choose = [&window](const char *name, int data) {
        auto *box = window->findChild<QComboBox *>(QLatin1String(name));
        const int index = data < 0 ? box->count() - 1 : box->findData(data);
        box->setCurrentIndex(index < 0 ? box->count() - 1 : index);
        emit box->activated(box->currentIndex());
    };
    turnTo(mainBar, 0);
    turnTo(paraBar, 0);
    choose("m_ParainjSpeedNumC", 9);
    written = shoot(folder.filePath(QStringLiteral("%1-choice-crank.png").arg(prefix))) && written;
    turnTo(paraBar, 2);
    choose("m_ParagasPresMeterTpyeC", -1);
    choose("m_ParagasPressDiffMod", -1);
    written = shoot(folder.filePath(QStringLiteral("%1-choice-gaslevel.png").arg(prefix))) && written;
    turnTo(paraBar, 0);
    window->ccp()->writeVarValue(QStringLiteral("Fuel_State"), 3);
    QTimer::singleShot(300, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    auto *timing = window->findChild<QComboBox *>(QStringLiteral("m_ParafuelInjectType"));
    timing->setCurrentIndex(1);
    emit timing->activated(1);
    settle(2000);
    written = shoot(folder.filePath(QStringLiteral("%1-choice-timing.png").arg(prefix))) && written;
    settle(4500);
    written = shootMapsAndCalibration(*window, mainBar, folder, prefix) && written;
    // Scope: a recording of some channels against the running simulator, on the
    // page that is built although its tab stays hidden.
    {
        for (const char *channel : {"r_Speed_Btn", "r_MAPPressure_Btn", "r_GasPressure_Btn", "r_CoolTmp_Btn",
                                    "r_GasTmp_Btn", "r_BatteryVol_Btn", "r_ShortTrim_Btn", "r_LongTrim_Btn",
                                    "scop_Inj_Oil_Time_New_ENBtn", "scop_Inj_Gas_Time_New_ENBtn"}) {
            if (auto *button = window->findChild<QToolButton *>(QString::fromLatin1(channel)))
                button->click();
        }
        turnTo(mainBar, 5);
        auto *start = window->findChild<QPushButton *>(QStringLiteral("m_scopStartorStop"));
        start->click();
        settle(12000);
        written = shoot(folder.filePath(QStringLiteral("%1-scope-recording.png").arg(prefix))) && written;
        start->click();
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
    written = !updates.isEmpty()
              && shootRefusedFirmware(updates.last(), QDir(appFolder.path()), folder, prefix,
                                      QStringLiteral("repro-origin-0000"), QStringLiteral("refused"))
              && written;
    written = !updates.isEmpty()
              && shootRefusedFirmware(updates.last(), QDir(appFolder.path()), folder, prefix,
                                      QStringLiteral("repro-record-start-hash"), QStringLiteral("refused-record"))
              && written;
    written = shootFileBoxes(*window, QDir(appFolder.path()), folder, prefix) && written;
    written = !updates.isEmpty() && shootFirmwarePicks(*window, updates.last(), QDir(appFolder.path()), folder, prefix)
              && written;
    written = grabDialog(window->findChild<MapChangeValue *>(), QStringLiteral("mapvalue")) && written;
    written = grabDialog(window->findChild<MapHeadChange *>(), QStringLiteral("mapaxes")) && written;
    return written ? 0 : 1;
}
