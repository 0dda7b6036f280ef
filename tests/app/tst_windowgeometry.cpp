// The window's sizes from the screen's work area, and the window built with them.
#include "ui_maingui.h"
#include "windowfixture.h"
#include "windowgeometry.h"

#include <QGroupBox>
#include <QtTest>

// Checks the sizes computed from a work area, first as plain numbers and then on a real window.
// forWorkArea() calls the calculation alone for six screens and needs no window;
// windowOnTheScreen() builds and shows one on the offscreen platform and reads the sizes back from
// its widgets.
class TestWindowGeometry : public QObject
{
    Q_OBJECT
private slots:
    void forWorkArea_data();
    void forWorkArea();
    void windowOnTheScreen();
};

void TestWindowGeometry::forWorkArea_data()
{
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<int>("livePanel");
    QTest::addColumn<int>("injectionTimes");
    QTest::addColumn<int>("normalGroup");
    QTest::addColumn<int>("maxGroup");

    // The numbers fit fixed shares with the fraction cut off: 0.8 of 1920 is 1536 and 0.88 of 1040
    // is 915; the title bar is 0.05 of that height, 45. Of the window width, 0.3 gives 460, 0.6
    // gives 921 and 0.65 gives 998. The injection times are 5 less than the live panel.
    QTest::newRow("1920 x 1040") << QSize(1920, 1040) << QSize(1536, 915) << 45 << 460 << 455 << 921 << 998;
    // Below 900 high the window takes 0.97 of the height.
    QTest::newRow("1366 x 728") << QSize(1366, 728) << QSize(1092, 706) << 35 << 327 << 322 << 655 << 709;
    QTest::newRow("1280 x 984") << QSize(1280, 984) << QSize(1024, 865) << 43 << 307 << 302 << 614 << 665;
    // 0.8 of 2560 would be 2048, so the width stops at 1800. In the next row 819 is raised to 960.
    QTest::newRow("2560 x 1400, widest") << QSize(2560, 1400) << QSize(1800, 1232) << 61 << 540 << 535 << 1080 << 1170;
    QTest::newRow("1024 x 738, narrowest") << QSize(1024, 738) << QSize(960, 715) << 35 << 288 << 283 << 576 << 624;
    // Exactly 900 still takes 0.88 of the height: 792, not 873.
    QTest::newRow("900 high") << QSize(1600, 900) << QSize(1280, 792) << 39 << 384 << 379 << 768 << 832;
}

void TestWindowGeometry::forWorkArea()
{
    QFETCH(QSize, workArea);
    QFETCH(QSize, window);
    QFETCH(int, titleBar);
    QFETCH(int, livePanel);
    QFETCH(int, injectionTimes);
    QFETCH(int, normalGroup);
    QFETCH(int, maxGroup);

    const WindowGeometry g = WindowGeometry::forWorkArea(workArea);
    QCOMPARE(QSize(g.width, g.height), window);
    QCOMPARE(g.titleBarHeight, titleBar);
    QCOMPARE(g.livePanelWidth, livePanel);
    QCOMPARE(g.injectionTimesWidth, injectionTimes);
    QCOMPARE(g.normalGroupWidth, normalGroup);
    QCOMPARE(g.maxGroupWidth, maxGroup);
}

// Offscreen there is one 800 x 600 screen; the fitter cannot resize the window.
void TestWindowGeometry::windowOnTheScreen()
{
    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    MainGUI &window = fixture.build();
    // 0.8 of 800 is 640, raised to 960, so the window is wider than this screen; 0.97 of 600 is
    // 582. Equal minimum and maximum fix the size.
    QCOMPARE(window.minimumSize(), QSize(960, 582));
    QCOMPARE(window.maximumSize(), QSize(960, 582));
    QVERIFY(fixture.show());
    QCOMPARE(window.size(), QSize(960, 582));

    auto *titleBar = fixture.find<QWidget>("r_Speed_W_2");
    QCOMPARE(titleBar->minimumHeight(), 29);
    QCOMPARE(titleBar->maximumHeight(), 29);
    // The height is read after show(), so the layout has to respect the limits too.
    QCOMPARE(titleBar->height(), 29);
    auto *livePanel = fixture.find<QWidget>("RightGUI");
    QCOMPARE(livePanel->minimumWidth(), 288);
    QCOMPARE(livePanel->maximumWidth(), 288);
    auto *injectionTimes = fixture.find<QWidget>("r_PetrolGasTime_W");
    QCOMPARE(injectionTimes->minimumWidth(), 283);
    QCOMPARE(injectionTimes->maximumWidth(), 283);
    auto *gasDisplay = fixture.find<QWidget>("gasDisplay_w");
    QCOMPARE(gasDisplay->minimumSize(), QSize(100, 100));
    QCOMPARE(gasDisplay->maximumSize(), QSize(100, 100));
    // The page group boxes stand at 0.6 of the window width.
    auto *group = fixture.find<QGroupBox>("m_BasicSetGroupBox");
    QCOMPARE(group->minimumWidth(), 576);
    QCOMPARE(group->maximumWidth(), 576);
}

QTEST_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
