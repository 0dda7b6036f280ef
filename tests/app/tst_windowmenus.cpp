// The title-bar menu: firmware update, the language switch with its restart, the help folder,
// and the entries that are built but not offered.
#include "ccpagreement.h"
#include "ccptestw.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "formhost.h"
#include "mapwidget.h"
#include "modalanswerer.h"
#include "runstatetestutil.h"
#include "update.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

class TestWindowMenus : public QObject
{
    Q_OBJECT
private slots:
    void titleMenu();
    void languageMenu_data();
    void languageMenu();
    void switchLanguage_data();
    void switchLanguage();
    void languageNotWritten();
    void helpOpensTheFolder();
    void helpWithoutOpener();
    void upgradeOpensADialog();
    void entriesNotOffered();
    void unofferedEntriesOffline();
    void unofferedEntriesOnline();
};

namespace {
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

QString storedLanguage(const WindowFixture &fixture)
{
    return QSettings(fixture.filePath("language/lang.ini"), QSettings::IniFormat).value("LANGUAGE/lang").toString();
}

// The entry that carries the tick, as the index in the menu; -1 for none.
int tickedEntry(const QMenu *menu)
{
    int ticked = -1;
    const auto actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (!actions.at(i)->icon().isNull()) {
            if (ticked >= 0 || !showsPicture(actions.at(i)->icon(), ":/images/select.png"))
                return -2;
            ticked = i;
        }
    }
    return ticked;
}

// A window built with the code in lang.ini (no file for an empty code); null if that failed.
std::unique_ptr<WindowFixture> windowWithLanguage(const QString &code)
{
    auto fixture = std::make_unique<WindowFixture>();
    if (!fixture->isReady() || (!code.isEmpty() && !fixture->setLanguageCode(code)))
        return nullptr;
    fixture->build();
    return fixture;
}

// Chosen with the mouse from the menu that the title-bar button opens; false if the menu did not come up.
bool clickHelpEntry(const WindowFixture &fixture)
{
    QMenu *menu = fixture.menu("m_titleMenu");
    bool clicked = false;
    // Runs inside the menu's own event loop, which the press starts.
    QTimer click;
    click.setSingleShot(true);
    QObject::connect(&click, &QTimer::timeout, [&] {
        if (!waitUntil([&] { return QApplication::activePopupWidget() == menu; }, 5000))
            return;
        clicked = true;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(fixture.action("m_helpAction")).center());
    });
    click.start(50);
    QTest::mousePress(fixture.find<QToolButton>("mainGUImenu"), Qt::LeftButton);
    return clicked;
}

QWidget *shownTopLevel(const char *className)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->inherits(className) && window->isVisible())
            return window;
    }
    return nullptr;
}
} // namespace

void TestWindowMenus::titleMenu()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.build();
    QMenu *menu = fixture.menu("m_titleMenu");
    QCOMPARE(texts(menu->actions()), QStringList({"固件升级", "语言", "-", "-", "-", "帮助"}));
    QCOMPARE(menu->actions().at(0), fixture.action("m_upgradeAction"));
    QCOMPARE(menu->actions().at(1), fixture.menu("m_languageMenu")->menuAction());
    QCOMPARE(menu->actions().at(5), fixture.action("m_helpAction"));
    QVERIFY(showsPicture(menu->actions().at(0)->icon(), ":/images/system_upgrade.png"));
    QVERIFY(showsPicture(menu->actions().at(1)->icon(), ":/images/Language.png"));
    QVERIFY(showsPicture(menu->actions().at(5)->icon(), ":/images/Help.png"));
}

void TestWindowMenus::languageMenu_data()
{
    QTest::addColumn<QString>("code"); // empty: no lang.ini
    QTest::addColumn<int>("ticked");

    // Without a code the window speaks Chinese, the source texts.
    QTest::newRow("no lang.ini") << QString() << 0;
    QTest::newRow("LG_CN") << "LG_CN" << 0;
    QTest::newRow("LG_EN") << "LG_EN" << 1;
    QTest::newRow("LG_RU") << "LG_RU" << 2;
    QTest::newRow("LG_TU") << "LG_TU" << 4;
    QTest::newRow("unknown code") << "LG_XX" << -1;
}

// Listed by code, Chinese among them; the current language carries the tick.
void TestWindowMenus::languageMenu()
{
    QFETCH(QString, code);
    QFETCH(int, ticked);

    const auto fixture = windowWithLanguage(code);
    QVERIFY(fixture);
    QMenu *menu = fixture->menu("m_languageMenu");
    QCOMPARE(texts(menu->actions()), QStringList({"中文", "英文", "俄语", "西班牙语", "土耳其语"}));
    QStringList codes;
    for (const QAction *action : menu->actions())
        codes << action->data().toString();
    QCOMPARE(codes, QStringList({"LG_CN", "LG_EN", "LG_RU", "LG_SP", "LG_TU"}));
    QCOMPARE(tickedEntry(menu), ticked);
}

void TestWindowMenus::switchLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("Chinese to English") << QString() << 1 << "LG_EN";
    QTest::newRow("Russian to Spanish") << "LG_RU" << 3 << "LG_SP";
    QTest::newRow("the ticked one again") << "LG_TU" << 4 << "LG_TU";
    QTest::newRow("English back to Chinese") << "LG_EN" << 0 << "LG_CN";
}

// No question: the code is written, the program quits and starts again once.
void TestWindowMenus::switchLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, chosen);
    QFETCH(QString, written);

    const auto fixture = windowWithLanguage(code);
    QVERIFY(fixture);
    QMenu *menu = fixture->menu("m_languageMenu");
    ModalAnswerer answerer;
    menu->actions().at(chosen)->trigger();

    QCOMPARE(storedLanguage(*fixture), written);
    QCOMPARE(fixture->quitCount(), 1);
    QCOMPARE(fixture->restartCount(), 1);
    QCOMPARE(tickedEntry(menu), chosen);
    QCOMPARE(answerer.boxes(), QStringList());
}

// A restart would come back in the old language: warn and stay.
void TestWindowMenus::languageNotWritten()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    QVERIFY(QDir(fixture.folderPath()).mkpath("language/lang.ini"));
    fixture.build();
    QMenu *menu = fixture.menu("m_languageMenu");
    ModalAnswerer answerer;
    menu->actions().at(1)->trigger();

    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(answerer.boxes().first().startsWith("警告|"));
    QCOMPARE(fixture.quitCount(), 0);
    QCOMPARE(fixture.restartCount(), 0);
    // The tick stays on Chinese, the language the window still speaks.
    QCOMPARE(tickedEntry(menu), 0);
}

// Chosen with the mouse, the entry hands the folder to the desktop's opener.
void TestWindowMenus::helpOpensTheFolder()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    // A stand-in file manager that notes the folder it is asked to open.
    const QString bin = fixture.filePath("bin");
    const QString opened = fixture.filePath("opened");
    QVERIFY(QDir().mkpath(bin));
    QFile opener(bin + "/xdg-open");
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\necho \"$#:$1\" > '%1.part'; mv '%1.part' '%1'\n").arg(opened).toUtf8());
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ':' + path);

    fixture.build();
    QVERIFY(fixture.show());
    ModalAnswerer answerer;
    const bool clicked = clickHelpEntry(fixture);
    const bool done = waitUntil([&] { return QFile::exists(opened); }, 10000);
    qputenv("PATH", path);
    QVERIFY(clicked);
    QVERIFY(done);
    QCOMPARE(answerer.boxes(), QStringList());
    QFile result(opened);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(result.readAll()).trimmed(), QStringLiteral("1:%1/helpDoc").arg(fixture.folderPath()));
}

// With no opener to start the fitter is told which folder holds the guide.
void TestWindowMenus::helpWithoutOpener()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    const QString emptyBin = fixture.filePath("bin");
    QVERIFY(QDir().mkpath(emptyBin));
    fixture.build();
    QVERIFY(fixture.show());
    ModalAnswerer answerer;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", emptyBin.toLocal8Bit());
    const bool clicked = clickHelpEntry(fixture);
    qputenv("PATH", path);
    QVERIFY(clicked);
    QCOMPARE(answerer.boxes(), QStringList({QStringLiteral("提示|无法打开帮助文件夹：\n%1/helpDoc").arg(fixture.folderPath())}));
}

// A new dialog each time, gone once closed.
void TestWindowMenus::upgradeOpensADialog()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.build();
    QVERIFY(fixture.show());
    for (int opening = 0; opening < 2; ++opening) {
        fixture.action("m_upgradeAction")->trigger();
        const auto dialogs = fixture.window()->findChildren<Update *>();
        QCOMPARE(dialogs.size(), 1);
        QPointer<Update> dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
}

// No widget opens these menus and entries.
void TestWindowMenus::entriesNotOffered()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.build();
    QCOMPARE(fixture.menu("m_connTypeMenu")->title(), QStringLiteral("连接类型"));
    QCOMPARE(texts(fixture.menu("m_connTypeMenu")->actions()), QStringList({"有线", "无线"}));
    QCOMPARE(fixture.menu("m_connCtrlMenu")->title(), QStringLiteral("连接控制"));
    QCOMPARE(texts(fixture.menu("m_connCtrlMenu")->actions()), QStringList({"连接", "断开"}));
    QCOMPARE(fixture.menu("m_portMenu")->title(), QStringLiteral("端口选择"));
    QVERIFY(fixture.menu("m_portMenu")->actions().isEmpty());
    QCOMPARE(fixture.action("m_debugAction")->text(), QStringLiteral("调试"));
    QCOMPARE(fixture.action("m_writeDataAction")->text(), QStringLiteral("写入数据"));

    for (const char *name : {"m_connTypeMenu", "m_connCtrlMenu", "m_portMenu"}) {
        const QList<QWidget *> users = fixture.menu(name)->menuAction()->associatedWidgets();
        QVERIFY2(users.isEmpty(), name);
    }
    for (const char *name : {"m_debugAction", "m_writeDataAction"})
        QVERIFY2(fixture.action(name)->associatedWidgets().isEmpty(), name);
}

void TestWindowMenus::unofferedEntriesOffline()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    MainGUI &window = fixture.build();
    CCPAgreement *ccp = window.ccp();

    // The connection menu ticks "断开" while the link is not Online.
    QMenu *connection = fixture.menu("m_connCtrlMenu");
    connection->popup(QPoint(10, 10));
    QVERIFY(fixture.action("m_connectAction")->icon().isNull());
    QVERIFY(showsPicture(fixture.action("m_disconnectAction")->icon(), ":/images/select.png"));
    connection->close();

    // "连接" reads map 0 again from the mirror.
    mapWidget *map = fixture.map("m_gasoilRatioArea");
    const quint32 address = quint32(ccp->getVarAdr("Inj_Gas_Plus_Gain_Map"));
    const float before = map->cell(0).value;
    ccp->writeAdrValue(address, (ccp->getAdrValue(address, 1) + 40) & 0xFF, 1);
    QCOMPARE(map->cell(0).value, before);
    fixture.action("m_connectAction")->trigger();
    QVERIFY(map->cell(0).value != before);

    // "写入数据" with no ECU only fills the mirror.
    fixture.action("m_writeDataAction")->trigger();
    QCOMPARE(ccp->getVarValue("Data_save_flag"), int(EcuContract::FlashSaveTriggerValue));

    fixture.action("m_debugAction")->trigger();
    QVERIFY(shownTopLevel("CCPTestW"));
}

// Against the ECU: the writes and the disconnect go over the line.
void TestWindowMenus::unofferedEntriesOnline()
{
    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());
    MainGUI &window = fixture.build();
    EcuSimulator &sim = *fixture.simulator();
    QVERIFY(reachOnline(*window.ccp(), sim));

    QMenu *connection = fixture.menu("m_connCtrlMenu");
    connection->popup(QPoint(10, 10));
    QVERIFY(showsPicture(fixture.action("m_connectAction")->icon(), ":/images/select.png"));
    QVERIFY(fixture.action("m_disconnectAction")->icon().isNull());
    connection->close();

    const quint32 flag = quint32(window.ccp()->getVarAdr("Data_save_flag"));
    fixture.action("m_writeDataAction")->trigger();
    QVERIFY(waitUntil([&] { return sim.memory(flag, 1) == QByteArray(1, char(EcuContract::FlashSaveTriggerValue)); },
                      10000));

    fixture.action("m_disconnectAction")->trigger();
    QVERIFY(waitUntil([&] { return !crosSent(sim, 0x07).isEmpty(); }, 10000));
    const QByteArray disconnect = crosSent(sim, 0x07).first();
    QCOMPARE(disconnect.mid(2), QByteArray::fromHex("015501005555"));
}

QTEST_MAIN(TestWindowMenus)
#include "tst_windowmenus.moc"
