// A stand-in for gavro under scripts/run (tst_runscript): the program's own
// start against the data line named by GAVRO_DATALINE_PORT, then what a fitter
// does. The first copy (no language chosen yet) waits for the ECU and chooses
// English from the title-bar menu with real clicks, which ends it and starts
// it again through the program's own restart; the copy started again waits for
// the ECU and closes its window with the close button. Each copy appends to
// restarts.log beside the executable "<language code or ->|<run state>|<HardwareVer>"
// once the link has settled and "<language code or ->|ended" as it ends. Not a test.
#include "ccpagreement.h"
#include "eventwait.h"
#include "maingui.h"
#include "standin.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The copy started again waits while the one before still holds the port.
constexpr int OnlineWaitMs = 60000;
constexpr int PopupWaitMs = 10000;
// A copy that cannot finish its part does not stay behind.
constexpr int GiveUpMs = 150000;

QAction *entryFor(const QMenu *menu, const QString &code)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

// As the fitter does: the menu button, "语言", then the language's entry.
void chooseLanguage(MainGUI &window, const QString &code)
{
    auto *titleMenu = window.findChild<QMenu *>(QStringLiteral("m_titleMenu"));
    auto *languageMenu = window.findChild<QMenu *>(QStringLiteral("m_languageMenu"));
    QTimer::singleShot(50, [titleMenu, languageMenu, code] {
        if (!waitUntil([&] { return QApplication::activePopupWidget() == titleMenu; }, PopupWaitMs))
            return;
        QTest::mouseClick(titleMenu, Qt::LeftButton, Qt::NoModifier,
                          titleMenu->actionGeometry(languageMenu->menuAction()).center());
        QAction *entry = entryFor(languageMenu, code);
        if (!entry || !waitUntil([&] { return QApplication::activePopupWidget() == languageMenu; }, PopupWaitMs))
            return;
        QTest::mouseClick(languageMenu, Qt::LeftButton, Qt::NoModifier, languageMenu->actionGeometry(entry).center());
    });
    // The menu opens on the press and runs its own event loop until it is answered.
    QTest::mousePress(window.findChild<QToolButton *>(QStringLiteral("mainGUImenu")), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    StandIn program(argc, argv, QStringLiteral("restarts.log"));
    MainGUI &window = program.window();
    const QString language = program.startup().languageCode();
    const QString code = language.isEmpty() ? QStringLiteral("-") : language;
    CCPAgreement *ccp = window.ccp();
    const bool online = waitUntil([ccp] { return ccp->getSoftRunState() == Online; }, OnlineWaitMs);
    program.record(QStringLiteral("%1|%2|%3").arg(code).arg(int(ccp->getSoftRunState())).arg(ccp->getVarValue(QStringLiteral("HardwareVer"))));

    QTimer::singleShot(0, [&] {
        if (online && language.isEmpty())
            chooseLanguage(window, QStringLiteral("LG_EN"));
        else
            QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("mainGUIclose")), Qt::LeftButton);
    });
    const int status = program.exec(GiveUpMs);
    program.record(code + QStringLiteral("|ended"));
    return status;
}
