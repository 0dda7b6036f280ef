// A stand-in for gavro whose terminal tst_quietterminal reads: the program's own start
// against the data line named by GAVRO_DATALINE_PORT, then what a fitter does around
// loads, with real clicks and the real dialogs. Its arguments name a set, a set that is
// refused and a firmware file that is refused. Online, it loads the set; the test cuts the
// link under that load, and the warning is closed. Online again, it loads the set whole,
// then the refused set, then the firmware file through the update dialog's 浏览 and 下载.
// Every box is closed as a fitter closes it once he has read it. Each step reached goes
// into steps.log beside the executable ("stuck at <step>" where one failed), so the test
// can follow it; it writes nothing else. Then it stays Online until it is ended. Not a test.
#include "ccpagreement.h"
#include "eventwait.h"
#include "filedialoganswerer.h"
#include "maingui.h"
#include "modalboxcloser.h"
#include "processdisplay.h"
#include "standin.h"
#include "update.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int OnlineWaitMs = 60000;
constexpr int StepWaitMs = 30000;
// A copy that cannot finish its part does not stay behind.
constexpr int GiveUpMs = 240000;

bool loadingWindowShown()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](QWidget *window) { return qobject_cast<processDisplay *>(window) && window->isVisible(); });
}

class LoadFitter
{
public:
    explicit LoadFitter(StandIn &program)
        : m_program(program)
        , m_window(program.window())
        , m_ccp(m_window.ccp())
        , m_files(program.arguments())
    {
    }

    // Each step in turn; false at the first one that did not come about.
    bool run()
    {
        const QString set = m_files.value(0);
        return m_files.size() == 3
            && step("online", waitUntil([this] { return online(); }, OnlineWaitMs))
            && step("cut", chooseSet(set) && boxShown(QStringLiteral("连接中断")))
            && step("online again", waitUntil([this] { return online(); }, OnlineWaitMs))
            && step("loaded", chooseSet(set) && boxShown(QStringLiteral("有 1 行格式不对"))
                                  && waitUntil([this] { return !loading(); }, StepWaitMs))
            && step("set refused", chooseSet(m_files.at(1)) && boxShown(QStringLiteral("参数设定没有载入")))
            && step("firmware refused", downloadFirmware(m_files.at(2)) && boxShown(QStringLiteral("固件文件无法使用")))
            && step("done", online() && !loading());
    }

private:
    bool step(const QString &name, bool reached)
    {
        m_program.record(reached ? name : QStringLiteral("stuck at ") + name);
        return reached;
    }

    bool online() const { return m_ccp->getSoftRunState() == Online; }
    bool loading() const { return m_ccp->isParamSetLoadPending() || loadingWindowShown(); }

    // A box since the last set or firmware was chosen.
    bool boxShown(const QString &fragment)
    {
        return waitUntil([&] { return !m_boxes.boxes.filter(fragment).isEmpty(); }, StepWaitMs);
    }

    // The live panel's button, then the file in the set dialog.
    bool chooseSet(const QString &file)
    {
        auto *button = m_window.findChild<QPushButton *>(QStringLiteral("l_LoadParameter_btn"));
        auto *dialog = m_window.findChild<QFileDialog *>(QStringLiteral("m_setDialog"));
        if (!button || !button->isVisible() || !dialog)
            return false;
        m_boxes.boxes.clear();
        FileDialogAnswerer answerer(file);
        QTest::mouseClick(button, Qt::LeftButton);
        return waitUntil([&] { return !answerer.dialogs().isEmpty() && !dialog->isVisible(); }, StepWaitMs);
    }

    // The title bar menu's update entry, 浏览 with the file, 下载, then the dialog closed.
    bool downloadFirmware(const QString &file)
    {
        auto *entry = m_window.findChild<QAction *>(QStringLiteral("m_upgradeAction"));
        if (!entry)
            return false;
        entry->trigger();
        Update *dialog = m_window.findChild<Update *>();
        if (!dialog || !waitUntil([dialog] { return dialog->isVisible(); }, StepWaitMs))
            return false;
        auto *box = dialog->findChild<QComboBox *>(QStringLiteral("u_programeFileBox"));
        auto *choose = dialog->findChild<QPushButton *>(QStringLiteral("u_Choose_btn"));
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("u_Load_btn"));
        if (!box || !choose || !download)
            return false;
        m_boxes.boxes.clear();
        FileDialogAnswerer answerer(file);
        QTest::mouseClick(choose, Qt::LeftButton);
        if (!waitUntil([&] { return box->currentText() == file; }, StepWaitMs))
            return false;
        // The download reads the file and shows its refusal before the click returns.
        QTest::mouseClick(download, Qt::LeftButton);
        dialog->close();
        return true;
    }

    StandIn &m_program;
    MainGUI &m_window;
    CCPAgreement *m_ccp;
    const QStringList m_files;
    ModalBoxCloser m_boxes;
};

} // namespace

int main(int argc, char *argv[])
{
    StandIn program(argc, argv, QStringLiteral("steps.log"));
    LoadFitter fitter(program);
    QTimer::singleShot(0, [&] {
        if (!fitter.run())
            QCoreApplication::exit(1);
    });
    return program.exec(GiveUpMs);
}
