// The program's start: language, splash screen, the wait for the link and the window placed.
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "runstatetestutil.h"
#include "startup.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QSplashScreen>
#include <QTimer>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void language_data();
    void language();
    void splashUntilOnline();
    void pagesAfterAGiveUpInTheFirstConnection();
    void libraryPathsKeepTheSystems();
    void startsWithoutWarnings();
};

namespace {
// Offscreen, one 800 x 600 screen: the window is 960 x 582 (its narrowest),
// centred on (399, 299); the 800 x 573 splash picture at (0, 14).
const QPoint WindowPlace(399 - 960 / 2, 299 - 582 / 2);
const QPoint SplashPlace(0, 300 - 573 / 2);

// What the fields of the window's pages and panels show, a "widget=value" line each, in the
// order the form made them. Qt's own parts (a spin box's line edit) and the dialogs are left out.
QStringList pageValues(const WindowFixture &fixture)
{
    QStringList values;
    const auto widgets = fixture.window()->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widget->window() != fixture.window())
            continue;
        QVariant value;
        if (auto *box = qobject_cast<const QComboBox *>(widget))
            value = box->currentText();
        else if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            value = spin->text();
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            value = edit->text();
        else if (auto *label = qobject_cast<const QLabel *>(widget))
            value = label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget); button && button->isCheckable())
            value = button->isChecked();
        else
            continue;
        values << QStringLiteral("%1=%2").arg(name, value.toString());
    }
    return values;
}
} // namespace

void TestStartup::language_data()
{
    QTest::addColumn<QString>("code"); // empty: no lang.ini
    QTest::addColumn<bool>("translationFile");
    QTest::addColumn<QString>("firstTab");

    QTest::newRow("no lang.ini") << QString() << false << QStringLiteral("参数");
    QTest::newRow("LG_CN") << QStringLiteral("LG_CN") << false << QStringLiteral("参数");
    QTest::newRow("LG_RU, no translation file") << QStringLiteral("LG_RU") << false << QStringLiteral("参数");
    QTest::newRow("LG_EN with its file") << QStringLiteral("LG_EN") << true << QStringLiteral("Parameters");
}

// No adapter answers: the window opens once the link has given up.
void TestStartup::language()
{
    QFETCH(QString, code);
    QFETCH(bool, translationFile);
    QFETCH(QString, firstTab);

    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    if (code.isEmpty()) {
        QVERIFY(QDir(fixture.filePath("language")).removeRecursively());
    } else {
        QVERIFY(fixture.setLanguageCode(code));
    }
    if (translationFile)
        QVERIFY(fixture.copyTranslation("LG_EN", QCoreApplication::applicationDirPath()));

    MainGUI &window = fixture.startUp();
    QCOMPARE(tabTexts(fixture.tabBar("m_mainTabBar")).value(0), firstTab);
    QCOMPARE(fixture.startup()->languageCode(), code);
    QCOMPARE(int(window.ccp()->getSoftRunState()), int(LinkLost));
    QVERIFY(window.isVisible());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.pos(), WindowPlace);
    QVERIFY(!fixture.startup()->splash());

    if (code.isEmpty()) {
        // Only the empty language folder is made; lang.ini is not written.
        QCOMPARE(QDir(fixture.filePath("language")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(fixture.folderPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"config", "language"}));
    }
}

// The splash screen stands while the link comes up; the window is not shown before.
void TestStartup::splashUntilOnline()
{
    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());

    bool splashSeen = false;
    bool splashAlwaysInPlace = true;
    bool windowShownEarly = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, [&] {
        QSplashScreen *splash = fixture.startup() ? fixture.startup()->splash() : nullptr;
        if (!splash)
            return;
        splashSeen |= splash->isVisible();
        splashAlwaysInPlace &= splash->pos() == SplashPlace && splash->size() == QSize(800, 573);
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            if (auto *window = qobject_cast<MainGUI *>(widget))
                windowShownEarly |= window->isVisible() && window->ccp()->getSoftRunState() != Online;
        }
    });
    watch.start();

    MainGUI &window = fixture.startUp();
    watch.stop();
    QVERIFY(splashSeen);
    QVERIFY(splashAlwaysInPlace);
    QVERIFY(!windowShownEarly);
    QCOMPARE(int(window.ccp()->getSoftRunState()), int(Online));
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), WindowPlace);
    QVERIFY(!fixture.startup()->splash());
}

// The queue gives up during the first connection, before any upload, and the splash ends on
// that: the window shows what a start without a data line shows, never the form's own values.
void TestStartup::pagesAfterAGiveUpInTheFirstConnection()
{
    QStringList withoutDataLine;
    {
        WindowFixture fixture;
        QVERIFY(fixture.isReady());
        fixture.startUp();
        withoutDataLine = pageValues(fixture);
    }

    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());
    // Every SET_DAQ_PTR is lost on the bus: the queue gives up on the first, the DAQ list's set-up.
    fixture.simulator()->setLostFrames(true, CcpCommand::SetDaqPtr);
    MainGUI &window = fixture.startUp();
    QCOMPARE(int(window.ccp()->getSoftRunState()), int(LinkLost));
    // The queue's give-up, not the set-up's watchdog, started the link check.
    QVERIFY(window.ccp()->linkCheckTimer()->isActive());
    // The DAQ list's set-up was under way; it never ends, so no upload began.
    QVERIFY(!crosSent(*fixture.simulator(), CcpCommand::SetDaqPtr).isEmpty());
    QCOMPARE(pageValues(fixture), withoutDataLine);
}

// The folder beside the executable goes in front; Debian's plug-in folder stays.
void TestStartup::libraryPathsKeepTheSystems()
{
    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());
    QVERIFY(QDir(fixture.folderPath()).mkpath("plugins"));
    const QString systemPlugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QVERIFY(QCoreApplication::libraryPaths().contains(systemPlugins));

    fixture.startUp();
    const QStringList paths = QCoreApplication::libraryPaths();
    QCOMPARE(paths.mid(0, 2), QStringList({fixture.folderPath(), fixture.folderPath() + "/plugins"}));
    QVERIFY(paths.contains(systemPlugins));
}

// Neither our code nor the form nor the wiring by name warns of anything.
void TestStartup::startsWithoutWarnings()
{
    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());
    DebugLog log;
    fixture.startUp();
    QStringList warnings;
    for (const QString &line : log.warnings()) {
        // The offscreen platform's own notes on what it lacks.
        if (!line.contains("does not support"))
            warnings << line;
    }
    QCOMPARE(warnings, QStringList());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
