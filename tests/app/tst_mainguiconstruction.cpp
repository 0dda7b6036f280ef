// The window right after construction: tabs, pages, timers, widgets, colours, the factory set.
#include "ccpagreement.h"
#include "debuglog.h"
#include "formhost.h"
#include "mapwidget.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Checks the main window's starting state, with a new WindowFixture for each case. init() makes
// and builds the fixture, the case reads widgets, timers and the CCP mirror through it, and
// cleanup() destroys it. The data functions feed tabBars() and timers() row by row, so each row
// gets a window of its own too. Expected values are literals, except in factorySetInMirror(),
// which loads a second CCPAgreement to compare with. constructsWithoutWarnings() replaces the
// window init() built, because it must listen during the build itself.
class TestMainGuiConstruction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabBars_data();
    void tabBars();
    void firstPages();
    void timers_data();
    void timers();
    void onlyFirstMapMarkerRuns();
    void injectorButtons();
    void hiddenWidgets();
    void titleBar();
    void colours();
    void factorySetInMirror();
    void constructsWithoutWarnings();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestMainGuiConstruction::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    // When a check in init() fails, QtTest skips the case, so the cases can use m_fixture without
    // testing it again.
    QVERIFY(m_fixture->isReady());
    m_fixture->build();
}

void TestMainGuiConstruction::cleanup()
{
    // The assignment in init() would construct the new fixture before it destroyed the old one;
    // releasing it here keeps two from overlapping.
    m_fixture.reset();
}

// Titles and flags are in tab order and count hidden tabs too, so both lists need one entry per
// tab.
void TestMainGuiConstruction::tabBars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<bool>>("shown");

    const QList<bool> all5 = {true, true, true, true, true};
    QTest::newRow("parameter") << "m_paraTabBar" << "tabWidgetBarLayout"
                               << QStringList{"车辆参数设置", "转换设置", "传感器和执行器设置", "高级设置", "OBD设置"}
                               << all5;
    // Six tabs exist but those at index 2 and 5 start hidden; the indexes of the others do not
    // shift because of that.
    QTest::newRow("main") << "m_mainTabBar" << "MainTabBarLayout"
                          << QStringList{"参数", "自动标定", "曲线", "图表", "诊断", "示波器"}
                          << QList<bool>{true, true, false, true, true, false};
    QTest::newRow("correction") << "m_corrTabBar" << "tabWidgetLayout_13"
                                << QStringList{"脉宽比例", "脉宽修正", "压力修正", "气温修正", "水温修正"} << all5;
    QTest::newRow("map") << "m_mapTabBar" << "m_mapsWidgetBar"
                         << QStringList{"油气比例", "缸外修正", "轨压修正", "点火提前角(°CA)", "剩余脉宽(ms)",
                                        "轨压仿真", "剩余油量修正1(ms)", "剩余油量修正2(ms)", "负荷修正B1",
                                        "负荷修正B2"}
                         << QList<bool>{true, false, false, false, false, false, false, false, false, false};
}

void TestMainGuiConstruction::tabBars()
{
    QFETCH(QString, bar);
    QFETCH(QString, layout);
    QFETCH(QStringList, titles);
    QFETCH(QList<bool>, shown);

    TabBarForm *tabs = m_fixture->tabBar(bar);
    QVERIFY(tabs);
    // Adding a widget to a layout makes it a child of the widget the layout manages, so the bar's
    // parent must be that one.
    QCOMPARE(tabs->parent(), m_fixture->window()->findChild<QLayout *>(layout)->parentWidget());
    // indexOf() gives -1 for a widget outside the layout; the parent check alone would accept a
    // bar that is merely a sibling.
    QVERIFY(m_fixture->window()->findChild<QLayout *>(layout)->indexOf(tabs) >= 0);
    QCOMPARE(tabTexts(tabs), titles);
    QCOMPARE(tabsShown(tabs), shown);
}

void TestMainGuiConstruction::firstPages()
{
    // An empty stack reports -1, so 0 also proves that there is a page.
    for (const char *stack : {"MainTab", "tabWidget", "tabWidget_2", "m_mapsWidget"})
        QCOMPARE(m_fixture->find<QStackedWidget>(stack)->currentIndex(), 0);
}

void TestMainGuiConstruction::timers_data()
{
    // The row name is the timer's object name, so a failure names the timer. Intervals are in
    // milliseconds, and 0 is what a QTimer has until an interval is set.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("running");

    // The parameter page 0 keeps only its own timer of those started with the window.
    const struct
    {
        const char *name;
        int interval;
        bool running;
    } table[] = {
        {"m_ScopeTimer", 100, false},
        {"m_rightGUIUpdataTimer1", 800, true},
        {"m_rightGUIUpdataTimer", 800, true},
        {"m_clearActionTimer", 25, false},
        {"m_obdclearActionTimer", 25, false},
        {"m_RailTypeActionTimer", 25, false},
        {"m_autoupdateProgressTimer", 500, false},
        {"m_autoupdateProcTimer", 500, false},
        {"m_autoupdateVarTimer", 500, false},
        {"m_runupdateProgressTimer", 500, false},
        {"m_updateMainTabIndex5Timer", 3000, true},
        {"m_fuelActionTimer", 1000, false},
        {"m_EngPyhToothNumTimer", 1000, true},
        {"m_gaspollTimer", 500, false},
        {"m_OBDUpdateTimer", 2000, false},
        {"m_GasFuelTimeTimer", 1000, false},
        {"m_loadParamTimer", 100, false},
        {"m_ConnectInfoTimer", 1000, false},
        {"m_conGasTimer", 1000, false},
        {"m_fastFlashTimer", 0, false},
        {"m_gasLowTimer", 0, false},
        {"m_gasFlashTimer", 0, false},
        {"m_dalayTimer", 0, false},
    };
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.interval << row.running;
}

void TestMainGuiConstruction::timers()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(bool, running);

    const QTimer *timer = m_fixture->timer(name);
    QVERIFY(timer);
    // The count at the end looks only at direct children of the window, so a timer with another
    // parent would drop out of it.
    QCOMPARE(timer->parent(), m_fixture->window());
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->isActive(), running);
    // The 23 of the table and no other.
    QCOMPARE(m_fixture->window()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 23);
}

void TestMainGuiConstruction::onlyFirstMapMarkerRuns()
{
    // Both arrays are indexed by map type, not by page, and must stay in step. Type 1 is the
    // ignition-advance map, for example, while type 3, Ratio_Revi_Map, belongs to the second map
    // tab.
    const char *areas[] = {"m_gasoilRatioArea",      "m_crankAngleAdvArea",      "m_injOilResTimeArea",
                           "m_gasOilRatioReviArea",  "Inj_Rail_Press_Gain",      "rail_pressure_siu",
                           "rail_pressure_res_time", "rail_pressure_res_time_1", "m_injspeedmapgainB1Area",
                           "m_injspeedmapgainB2Area"};
    const char *maps[] = {"Inj_Gas_Plus_Gain_Map",     "Crank_Angle_Adv_Map",      "Inj_Oil_Res_Time_Map",
                          "Ratio_Revi_Map",            "Inj_Rail_Press_Gain_Map",  "Inj_Rail_Pressuer_Siu_Map",
                          "Inj_Oil_Res_Time_Cor_Map",  "Inj_Oil_Res_Time_Cor_Map_1", "Inj_Speed_MAP_GainB1_Map",
                          "Inj_Speed_MAP_GainB2_Map"};
    for (int type = 0; type < 10; ++type) {
        mapWidget *map = m_fixture->map(areas[type]);
        QVERIFY2(map, areas[type]);
        QCOMPARE(map->m_mapName, QString::fromLatin1(maps[type]));
        // Type 0 sits on the map page that is current at the start; the markers of the other nine
        // must stand still.
        QCOMPARE(map->m_updataRedPointTimer->isActive(), type == 0);
    }
}

void TestMainGuiConstruction::injectorButtons()
{
    // Buttons 1 to 4 are usable; 5 to 8 must be both disabled and hidden.
    for (int n = 1; n <= 8; ++n) {
        auto *button = m_fixture->find<QToolButton>(QStringLiteral("m_ParacorrectDelegateBtn%1").arg(n));
        QCOMPARE(button->isEnabled(), n <= 4);
        // isHidden() reports the widget's own state. isVisible() would also be false for a shown
        // button whose page is not on top.
        QCOMPARE(button->isHidden(), n > 4);
    }
}

void TestMainGuiConstruction::hiddenWidgets()
{
    QStringList hidden = {"groupBox_9", "m_GasInfo_W", "m_O2emul_Group", "r_O2OutVol_txt", "r_O2InVol_Btn_5",
                          "label_56", "groupBox_3", "CrankTimeLab", "CrankTime", "CrankTimeLab_5", "CrankRateP",
                          "CrankTimeLab_6", "CrankRateM"};
    // Four names for each of the cylinders 5 to 8 join the 13 above, which makes 29 names to
    // check.
    for (int n = 5; n <= 8; ++n) {
        hidden << QStringLiteral("scop_Inj_Oil_Time_New_ENBtn%1").arg(n) << QStringLiteral("r_petrolTimeN%1").arg(n)
               << QStringLiteral("scop_Inj_Gas_Time_New_ENBtn%1").arg(n) << QStringLiteral("r_gasTimeN%1").arg(n);
    }
    for (const QString &name : hidden) {
        auto *widget = m_fixture->find<QWidget>(name);
        QVERIFY2(widget && widget->isHidden(), qPrintable(name));
    }
    // Cylinders 1 to 4 stay.
    for (int n = 1; n <= 4; ++n)
        QVERIFY(!m_fixture->find<QWidget>(QStringLiteral("r_gasTimeN%1").arg(n))->isHidden());
}

void TestMainGuiConstruction::titleBar()
{
    MainGUI *window = m_fixture->window();
    QCOMPARE(window->windowTitle(), QStringLiteral("PIRLEN AUTO"));
    // ReturnByValue picks the overload that gives a pixmap rather than a pointer, so a label
    // without a picture yields a null pixmap for the next check.
    const QPixmap logo = m_fixture->find<QLabel>("label_14")->pixmap(Qt::ReturnByValue);
    QVERIFY(!logo.isNull());
    QCOMPARE(logo.size(), m_fixture->find<QLabel>("label_14")->size());
    QVERIFY(showsPicture(m_fixture->find<QToolButton>("mainGUIclose")->icon(), ":/images/close.png"));
    QVERIFY(showsPicture(m_fixture->find<QToolButton>("mainGUIminiz")->icon(), ":/images/minimize.png"));
    QVERIFY(showsPicture(m_fixture->find<QToolButton>("mainGUImaxornor")->icon(), ":/images/maximization.png"));
    auto *menuButton = m_fixture->find<QToolButton>("mainGUImenu");
    QVERIFY(showsPicture(menuButton->icon(), ":/images/triangle.png"));
    // The rule removes the small arrow Qt draws on a button with a menu, as the triangle icon
    // already stands for it.
    QCOMPARE(menuButton->styleSheet(), QStringLiteral("QToolButton::menu-indicator{image:none;}"));
    QCOMPARE(menuButton->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(menuButton->menu(), m_fixture->menu("m_titleMenu"));
    QVERIFY(showsPicture(m_fixture->find<QToolButton>("m_gasConBtn")->icon(), ":/images/gas_button.png"));
    // With tracking on, the window gets mouse moves while no button is pressed.
    QVERIFY(window->testAttribute(Qt::WA_MouseTracking));
}

void TestMainGuiConstruction::colours()
{
    const struct
    {
        const char *widget;
        const char *colour;
    } table[] = {{"LeftGUI", "#ffffff"}, {"RightGUI", "#47d5d5"}, {"gasDisplay_w", "#6f6d66"}};
    for (const auto &row : table) {
        const QWidget *widget = m_fixture->find<QWidget>(row.widget);
        // A child widget paints its palette's Window colour only with this flag on; without it the
        // colours checked below would not show.
        QVERIFY(widget->autoFillBackground());
        // A palette keeps a colour for each group, so one set for Active alone would change when
        // the window lost focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(widget->palette().color(group, QPalette::Window), QColor(row.colour));
    }
    // This widget is coloured by style sheet instead of palette, and the text is compared exactly,
    // spaces included.
    QCOMPARE(m_fixture->find<QWidget>("r_PetrolGasTime_W")->styleSheet(),
             QStringLiteral("background-color:rgb(225,225,128);"));
}

// The factory set is in the mirror before any ECU answers, as a fresh link loads it.
void TestMainGuiConstruction::factorySetInMirror()
{
    CCPAgreement reference;
    reference.loadFactoryParamSet(2);
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QCOMPARE(ccp->parent(), m_fixture->window());
    // Two empty mirrors would compare equal, so the reference must hold something first.
    QVERIFY(!reference.ecuMemMirror().isEmpty());
    QCOMPARE(ccp->ecuMemMirror(), reference.ecuMemMirror());
}

// Neither the form, nor the wiring by name, nor the window's own code warns.
void TestMainGuiConstruction::constructsWithoutWarnings()
{
    // The window from init() was built with no log listening, so it is dropped and built again.
    m_fixture.reset();
    m_fixture = std::make_unique<WindowFixture>();
    // The log starts after the fixture exists and before build(), which limits the check to
    // warnings from building the window.
    DebugLog log;
    m_fixture->build();
    QCOMPARE(log.warnings(), QStringList());
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below;
// without it the meta-object would be undefined at link time.
QTEST_MAIN(TestMainGuiConstruction)
#include "tst_mainguiconstruction.moc"
