// The run-time tab bars turn their pages, and each page's timers run only while it is shown.
#include "debuglog.h"
#include "mapwidget.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

// Opens the application window through WindowFixture, turns its main, parameter and map tab bars,
// and then compares four things: the stacked widget's page, the names of the running timers, the
// map whose marker runs, and the page-change lines in the debug log. init() builds a new window
// before each data row and cleanup() drops it, so no row inherits pages or timers from another.
// The tests mostly click tabs as a user would, and first visit other pages wherever the page under
// test might already be current.
class TestPageNavigation : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void parameterPages_data();
    void parameterPages();
    void mainPages_data();
    void mainPages();
    void sameTabChangesNothing();
    void mapPages_data();
    void mapPages();

private:
    // The window's running timers besides the two live-panel timers, which always run.
    QStringList pageTimers() const;
    // The map type whose marker runs; -1 for none, -2 for more than one.
    int runningMarker() const;
    void showAllMapTabs();

    // Owns the window under test. The three bar pointers below are borrowed from it, so they hold
    // only from init() until cleanup() resets it.
    std::unique_ptr<WindowFixture> m_fixture;
    TabBarForm *m_main = nullptr;
    TabBarForm *m_para = nullptr;
    TabBarForm *m_maps = nullptr;
};

namespace {
// The index in this list is the map type that runningMarker() returns, so the order matters. It is
// not the order of the tabs: tab 3, for example, is expected to run marker 1, the second name
// here.
const char *const MapAreas[] = {"m_gasoilRatioArea",      "m_crankAngleAdvArea",      "m_injOilResTimeArea",
                                "m_gasOilRatioReviArea",  "Inj_Rail_Press_Gain",      "rail_pressure_siu",
                                "rail_pressure_res_time", "rail_pressure_res_time_1", "m_injspeedmapgainB1Area",
                                "m_injspeedmapgainB2Area"};
} // namespace

void TestPageNavigation::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isReady());
    // The window has to be built before it can be shown or its tab bars looked up. When a check
    // here fails, Qt Test skips the test function, so the bar pointers are not used unset.
    m_fixture->build();
    QVERIFY(m_fixture->show());
    m_main = m_fixture->tabBar("m_mainTabBar");
    m_para = m_fixture->tabBar("m_paraTabBar");
    m_maps = m_fixture->tabBar("m_mapTabBar");
}

void TestPageNavigation::cleanup()
{
    m_fixture.reset();
}

QStringList TestPageNavigation::pageTimers() const
{
    // The names must come sorted, as callers compare the whole list in order. Removing a name that
    // is not in the list does nothing, so it does not matter which of these timers happens to run.
    QStringList names = m_fixture->runningTimers();
    names.removeOne("m_rightGUIUpdataTimer");
    names.removeOne("m_rightGUIUpdataTimer1");
    // The link icon's blink follows the run state, which moves on while the test clicks.
    names.removeOne("m_ConnectInfoTimer");
    return names;
}

int TestPageNavigation::runningMarker() const
{
    // The first active marker replaces -1 with its type, and a further one turns the result into
    // -2, which then stays. With types 3 and 9 active, the value goes -1, 3, -2.
    int running = -1;
    for (int type = 0; type < 10; ++type) {
        if (m_fixture->map(MapAreas[type])->m_updataRedPointTimer->isActive())
            running = running == -1 ? type : -2;
    }
    return running;
}

void TestPageNavigation::showAllMapTabs()
{
    // Tab 0 is left as it is; the loop shows tabs 1 to 9. The immediate repaint spares the clicks
    // that follow from meeting a bar not yet drawn with its new tabs.
    for (int tab = 1; tab < 10; ++tab)
        m_maps->setTabVisible(tab, true);
    m_maps->repaint();
}

void TestPageNavigation::parameterPages_data()
{
    // The clicks are made in order and the last one names the page that is checked. The first page
    // is current at the start, so its row goes to page 1 and back to cause a change.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("running");

    // The gas-fault list's timer started with the window; parameter pages leave it alone.
    QTest::newRow("vehicle") << QList<int>{1, 0}
                             << QStringList{"m_EngPyhToothNumTimer", "m_updateMainTabIndex5Timer"};
    QTest::newRow("switch-over") << QList<int>{1} << QStringList{"m_updateMainTabIndex5Timer"};
    QTest::newRow("sensors and actuators") << QList<int>{2}
                                           << QStringList{"m_gaspollTimer", "m_updateMainTabIndex5Timer"};
    QTest::newRow("advanced") << QList<int>{3} << QStringList{"m_GasFuelTimeTimer", "m_updateMainTabIndex5Timer"};
    // Passing through page 2 also shows that its m_gaspollTimer has stopped by the time page 4 is
    // up.
    QTest::newRow("OBD") << QList<int>{2, 4} << QStringList{"m_OBDUpdateTimer", "m_updateMainTabIndex5Timer"};
}

void TestPageNavigation::parameterPages()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, running);

    DebugLog log;
    for (int i = 0; i < clicks.size(); ++i) {
        // The two timers are started just before the last click, so it is that change which must
        // stop them. They are missing from the expected lists, and the exact comparison below
        // fails if either still runs.
        if (i == clicks.size() - 1) {
            // Any parameter page change ends the auto-calibration's page timers.
            m_fixture->timer("m_autoupdateVarTimer")->start();
            m_fixture->timer("m_autoupdateProcTimer")->start();
        }
        clickTab(m_para, clicks.at(i));
    }
    const int page = clicks.last();
    QCOMPARE(m_fixture->find<QStackedWidget>("tabWidget")->currentIndex(), page);
    QCOMPARE(pageTimers(), running);
    // Map 0's marker runs from the start, and turning parameter pages does not touch it.
    QCOMPARE(runningMarker(), 0);
    QCOMPARE(log.count(QStringLiteral("on_MainTab_currentChanged 0-%1").arg(page)), clicks.count(page));
}

void TestPageNavigation::mainPages_data()
{
    // The first two columns are the pages turned up beforehand, mainPage is the one then opened,
    // and the last two are what must run there.
    QTest::addColumn<int>("parameterPage");
    QTest::addColumn<int>("mapPage");
    QTest::addColumn<int>("mainPage");
    QTest::addColumn<QStringList>("running");
    QTest::addColumn<int>("marker");

    QTest::newRow("parameters, vehicle page") << 0 << 0 << 0 << QStringList{"m_EngPyhToothNumTimer"} << -1;
    QTest::newRow("parameters, switch-over page") << 1 << 0 << 0 << QStringList{} << -1;
    QTest::newRow("parameters, sensor page") << 2 << 0 << 0 << QStringList{"m_gaspollTimer"} << -1;
    QTest::newRow("parameters, advanced page") << 3 << 0 << 0 << QStringList{"m_GasFuelTimeTimer"} << -1;
    // The page on screen stays current, not the vehicle page.
    QTest::newRow("parameters, OBD page") << 4 << 0 << 0 << QStringList{"m_OBDUpdateTimer"} << -1;
    QTest::newRow("auto-calibration") << 0 << 0 << 1
                                      << QStringList{"m_autoupdateProcTimer", "m_autoupdateVarTimer"} << -1;
    QTest::newRow("correction curves") << 0 << 0 << 2 << QStringList{} << -1;
    QTest::newRow("maps, first map") << 0 << 0 << 3 << QStringList{} << 0;
    // The marker of the map on screen moves, not always map 0's.
    QTest::newRow("maps, ignition advance") << 0 << 3 << 3 << QStringList{} << 1;
    QTest::newRow("maps, load correction B2") << 0 << 9 << 3 << QStringList{} << 9;
    QTest::newRow("diagnosis") << 0 << 0 << 4 << QStringList{"m_updateMainTabIndex5Timer"} << -1;
    QTest::newRow("scope") << 0 << 0 << 5 << QStringList{} << -1;
}

// Reached from another main page with the given parameter and map pages turned up before.
void TestPageNavigation::mainPages()
{
    QFETCH(int, parameterPage);
    QFETCH(int, mapPage);
    QFETCH(int, mainPage);
    QFETCH(QStringList, running);
    QFETCH(int, marker);

    showAllMapTabs();
    // The map bar is worked while the maps page is up, and the parameter bar while the parameters
    // page is up.
    clickTab(m_main, 3);
    clickTab(m_maps, mapPage);
    clickTab(m_main, 0);
    clickTab(m_para, parameterPage);
    // The last change needs a different page to start from: page 4 is reached from page 1, and
    // every other page from page 4.
    clickTab(m_main, mainPage == 4 ? 1 : 4);
    // Neither a recording nor the calibration's progress stops with a page change.
    m_fixture->timer("m_ScopeTimer")->start();
    m_fixture->timer("m_autoupdateProgressTimer")->start();
    // Both timers must survive the change, so they join the expected names. Sorting puts capitals
    // before small letters, so m_ScopeTimer comes ahead of m_autoupdateProgressTimer, as in the
    // list it is compared with.
    running << "m_ScopeTimer" << "m_autoupdateProgressTimer";
    running.sort();

    // Created after the preparation, so that only the change under test is counted.
    DebugLog log;
    if (mainPage == 2 || mainPage == 5)
        m_main->setCurrentIndex(mainPage); // their tabs are hidden
    else
        clickTab(m_main, mainPage);
    QCOMPARE(m_fixture->find<QStackedWidget>("MainTab")->currentIndex(), mainPage);
    QCOMPARE(pageTimers(), running);
    QCOMPARE(runningMarker(), marker);
    QCOMPARE(log.count(QStringLiteral("on_MainTab_currentChanged %1").arg(mainPage)), 1);
}

void TestPageNavigation::sameTabChangesNothing()
{
    // The first tab of each bar is already current, so these clicks must neither log a page change
    // nor start or stop a timer.
    const QStringList before = pageTimers();
    DebugLog log;
    clickTab(m_main, 0);
    clickTab(m_para, 0);
    clickTab(m_maps, 0);
    QCOMPARE(log.count("on_MainTab_currentChanged"), 0);
    QCOMPARE(pageTimers(), before);
    QCOMPARE(runningMarker(), 0);
}

void TestPageNavigation::mapPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("marker");

    // Tab number and marker number are separate: tab 1 runs marker 3 and tab 4 runs marker 2,
    // while tabs 5 and 9 happen to match.
    QTest::newRow("缸外修正") << 1 << 3;
    QTest::newRow("轨压修正") << 2 << 4;
    QTest::newRow("点火提前角(°CA)") << 3 << 1;
    QTest::newRow("剩余脉宽(ms)") << 4 << 2;
    QTest::newRow("轨压仿真") << 5 << 5;
    QTest::newRow("负荷修正B2") << 9 << 9;
}

void TestPageNavigation::mapPages()
{
    QFETCH(int, page);
    QFETCH(int, marker);

    showAllMapTabs();
    clickTab(m_main, 3);
    DebugLog log;
    clickTab(m_maps, page);
    QCOMPARE(m_fixture->find<QStackedWidget>("m_mapsWidget")->currentIndex(), page);
    QCOMPARE(runningMarker(), marker);
    QCOMPARE(log.count(QStringLiteral("on_MainTab_currentChanged 3-%1").arg(page)), 1);
    // Going back must also stop the marker of the page just left, as two running markers would
    // give -2 instead of 0.
    clickTab(m_maps, 0);
    QCOMPARE(runningMarker(), 0);
}

QTEST_MAIN(TestPageNavigation)
#include "tst_pagenavigation.moc"
