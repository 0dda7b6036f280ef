/*
 * Checks a wrapping bar of tabs through its public calls, its child widgets and simulated mouse
 * clicks. A test builds the bar in a plain parent window, sets its width and, where positions
 * matter, shows it so that a paint places the tabs. Placement happens while painting, so a change
 * of text or visibility has to be followed by a repaint before positions are read. The helpers
 * find tabs, separators and buttons among the bar's children, and the tests treat position i in
 * those lists as tab i.
 */
#include "btnform.h"
#include "tabbarform.h"

#include <QFrame>
#include <QLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Takes direct children only, in child order, so the index is expected to match the index of the
// name given to the bar.
QList<BtnForm *> tabsOf(const TabBarForm &bar)
{
    return bar.findChildren<BtnForm *>(QString(), Qt::FindDirectChildrenOnly);
}

// Direct children only, so a frame nested inside a tab would not be counted and the list stays
// parallel to tabsOf().
QList<QFrame *> separatorsOf(const TabBarForm &bar)
{
    return bar.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

// Looks the button up by its object name. Callers use the result without a null check, so each tab
// must contain a QToolButton named "btn".
QToolButton *buttonOf(BtnForm *tab)
{
    return tab->findChild<QToolButton *>(QStringLiteral("btn"));
}

QList<bool> checkedStates(const TabBarForm &bar)
{
    QList<bool> states;
    for (BtnForm *tab : tabsOf(bar))
        states.append(buttonOf(tab)->isChecked());
    return states;
}

// Shows the bar in its window and lets its first paint place the tabs.
bool showLaidOut(TabBarForm &bar)
{
    // Set the bar's own width before calling this: the paint places tabs by that width. The bar is
    // in no layout of the window, so resizing the window leaves it alone.
    QWidget *window = bar.window();
    window->resize(800, 400);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // repaint() paints at once, where update() would only queue a paint, so positions can be read
    // as soon as this returns.
    bar.repaint();
    return true;
}

} // namespace

// QtTest runs the private slots in order of declaration. A slot ending in _data fills a table
// first, and the slot of the same name without the ending then runs once for each row.
class TestTabBarForm : public QObject
{
    Q_OBJECT
private slots:
    void buildsOneTabAndSeparatorPerName();
    void formsAndSeparators();
    void placesTabs_data();
    void placesTabs();
    void tabTakesItsTextsWidth();
    void longerTextRelaysTheBar();
    void equalTextChangesNothing();
    void setTabVisible();
    void clickChecksOneTab_data();
    void clickChecksOneTab();
    void setCurrentIndexKeepsOtherTabs();
    void outOfRangeIndexIsIgnored_data();
    void outOfRangeIndexIsIgnored();
};

void TestTabBarForm::buildsOneTabAndSeparatorPerName()
{
    // Declared before the bar so that it is destroyed after it. The bar then detaches itself
    // first; in the other order the window would delete a child that lives on the stack.
    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("--"), QStringLiteral("B")}, &window);
    bar.resize(500, 68);
    QVERIFY(showLaidOut(bar));

    const QList<BtnForm *> tabs = tabsOf(bar);
    const QList<QFrame *> separators = separatorsOf(bar);
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(separators.size(), 3);
    QCOMPARE(tabs.at(0)->text(), QStringLiteral("A"));
    QCOMPARE(buttonOf(tabs.at(2))->text(), QStringLiteral("B"));
    // isVisible() is true only when the parents are shown too, so this has to come after
    // showLaidOut().
    QVERIFY(tabs.at(0)->isVisible());
    QVERIFY(!tabs.at(1)->isVisible());
    QVERIFY(!separators.at(1)->isVisible());
    // The third tab follows the first separator directly: the tab named "--" and its separator are
    // hidden and take no room.
    QCOMPARE(tabs.at(2)->pos(), separators.at(0)->pos() + QPoint(separators.at(0)->width() + 2, 0));
    QCOMPARE(checkedStates(bar), QList<bool>({false, false, false}));
}

// The bar is not shown here, so these are the values set by construction, before a paint has
// placed anything. The minimum height of 34 holds only until then; placesTabs() shows it replaced
// by the height of the rows.
void TestTabBarForm::formsAndSeparators()
{
    QWidget window;
    TabBarForm bar({QStringLiteral("Engine")}, &window);
    QCOMPARE(bar.objectName(), QStringLiteral("TabBarForm"));
    QCOMPARE(bar.minimumHeight(), 34);
    QCOMPARE(bar.styleSheet(), QStringLiteral("font: 12pt \"Times New Roman\";"));
    QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 0, 0, 0));

    BtnForm *tab = tabsOf(bar).first();
    QCOMPARE(tab->objectName(), QStringLiteral("BtnForm"));
    QCOMPARE(tab->layout()->sizeConstraint(), QLayout::SetMaximumSize);
    QCOMPARE(tab->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QToolButton *button = buttonOf(tab);
    QVERIFY(button->isCheckable());
    QVERIFY(button->autoRaise());
    QVERIFY(button->autoRepeat());
    QCOMPARE(button->minimumHeight(), 40);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);

    QFrame *separator = separatorsOf(bar).first();
    QCOMPARE(separator->frameShape(), QFrame::VLine);
    QCOMPARE(separator->frameShadow(), QFrame::Raised);
    QCOMPARE(separator->maximumWidth(), 2);
    QCOMPARE(separator->height(), 40);
}

// The three lists in a row run parallel to the names. Column names and types must match the QFETCH
// lines in placesTabs() exactly.
void TestTabBarForm::placesTabs_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("tabWidths");
    QTest::addColumn<QList<QPoint>>("tabPositions");
    QTest::addColumn<QList<QPoint>>("separatorPositions");
    QTest::addColumn<int>("barHeight");

    // Each tab takes its width + 2, its separator 2 + 2; a tab wraps when
    // x + both spans reach the bar's width. Row tops: 2, 44, 126.
    QTest::newRow("five tabs of 100 in 300")
        << 300 << QStringList({"a", "b", "c", "d", "e"}) << QList<int>({100, 100, 100, 100, 100})
        << QList<QPoint>({{2, 2}, {108, 2}, {2, 44}, {108, 44}, {2, 126}})
        << QList<QPoint>({{104, 2}, {210, 2}, {104, 44}, {210, 44}, {104, 126}}) << 166;
    // The bar's height is the top of the last row plus the tab height of 40: here 2 + 40 = 42, and
    // with a second row 44 + 40 = 84.
    QTest::newRow("one row")
        << 600 << QStringList({"a", "b", "c"}) << QList<int>({100, 100, 100})
        << QList<QPoint>({{2, 2}, {108, 2}, {214, 2}})
        << QList<QPoint>({{104, 2}, {210, 2}, {316, 2}}) << 42;
    // The hidden tab stays at its untouched position (0, 0), and "c" takes the place at 108 that
    // the second tab would have had.
    QTest::newRow("hidden tab keeps no room")
        << 500 << QStringList({"a", "--", "c"}) << QList<int>({100, 100, 100})
        << QList<QPoint>({{2, 2}, {0, 0}, {108, 2}})
        << QList<QPoint>({{104, 2}, {0, 0}, {210, 2}}) << 42;
    // The second tab starts at 108 and spans 102 + 4, so it ends at 214. Reaching the width
    // already wraps, hence the next row, one pixel below the width that fits.
    QTest::newRow("exact fit wraps")
        << 214 << QStringList({"a", "b"}) << QList<int>({100, 100})
        << QList<QPoint>({{2, 2}, {2, 44}})
        << QList<QPoint>({{104, 2}, {104, 44}}) << 84;
    QTest::newRow("one pixel more fits")
        << 215 << QStringList({"a", "b"}) << QList<int>({100, 100})
        << QList<QPoint>({{2, 2}, {108, 2}})
        << QList<QPoint>({{104, 2}, {210, 2}}) << 42;
    // The third tab ends at 184 + 32 + 4 = 220, below 250, and stays. The fourth would end at 220
    // + 82 + 4 = 306 and wraps.
    QTest::newRow("mixed widths")
        << 250 << QStringList({"a", "b", "c", "d"}) << QList<int>({50, 120, 30, 80})
        << QList<QPoint>({{2, 2}, {58, 2}, {184, 2}, {2, 44}})
        << QList<QPoint>({{54, 2}, {180, 2}, {216, 2}, {84, 44}}) << 84;
    // The wrap test applies to the first tab as well: 2 + 202 + 4 = 208 reaches 150, so the row at
    // 2 stays empty and the tab goes to 44.
    QTest::newRow("tab wider than the bar starts a row")
        << 150 << QStringList({"a", "b"}) << QList<int>({200, 50})
        << QList<QPoint>({{2, 44}, {2, 126}})
        << QList<QPoint>({{204, 44}, {54, 126}}) << 166;
    // The step between row tops grows by 40 each time: 42, 82, then 122. A change to even spacing
    // would break this row and the others with three rows.
    QTest::newRow("four rows")
        << 120 << QStringList({"a", "b", "c", "d"}) << QList<int>({100, 100, 100, 100})
        << QList<QPoint>({{2, 2}, {2, 44}, {2, 126}, {2, 248}})
        << QList<QPoint>({{104, 2}, {104, 44}, {104, 126}, {104, 248}}) << 288;
}

void TestTabBarForm::placesTabs()
{
    QFETCH(int, barWidth);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, tabWidths);
    QFETCH(QList<QPoint>, tabPositions);
    QFETCH(QList<QPoint>, separatorPositions);
    QFETCH(int, barHeight);

    QWidget window;
    TabBarForm bar(names, &window);
    const QList<BtnForm *> tabs = tabsOf(bar);
    // A fixed button width gives the form that width, whatever the font.
    for (int i = 0; i < tabs.size(); ++i)
        buttonOf(tabs.at(i))->setFixedWidth(tabWidths.at(i));
    // Only the width matters. The height of 68 is a starting value that the layout replaces.
    bar.resize(barWidth, 68);
    QVERIFY(showLaidOut(bar));
    QCOMPARE(bar.width(), barWidth);

    const QList<QFrame *> separators = separatorsOf(bar);
    for (int i = 0; i < tabs.size(); ++i) {
        if (names.at(i) == QStringLiteral("--"))
            continue;
        QCOMPARE(tabs.at(i)->size(), QSize(tabWidths.at(i), 40));
        QCOMPARE(tabs.at(i)->pos(), tabPositions.at(i));
        QCOMPARE(separators.at(i)->pos(), separatorPositions.at(i));
    }
    // A hidden tab is checked for position only; its size and its separator's place are left open.
    for (int i = 0; i < tabs.size(); ++i) {
        if (names.at(i) == QStringLiteral("--"))
            QCOMPARE(tabs.at(i)->pos(), tabPositions.at(i));
    }
    // Equal minimum and maximum pin the bar to the height of its rows.
    QCOMPARE(bar.height(), barHeight);
    QCOMPARE(bar.minimumHeight(), barHeight);
    QCOMPARE(bar.maximumHeight(), barHeight);
}

// Text width depends on the font in use, so the expected width comes from the button's size hint
// and not from a fixed number.
void TestTabBarForm::tabTakesItsTextsWidth()
{
    QWidget window;
    TabBarForm bar({QStringLiteral("Engine"), QStringLiteral("Change-over settings")}, &window);
    bar.resize(700, 68);
    QVERIFY(showLaidOut(bar));

    const QList<BtnForm *> tabs = tabsOf(bar);
    const QList<QFrame *> separators = separatorsOf(bar);
    for (BtnForm *tab : tabs)
        QCOMPARE(tab->width(), buttonOf(tab)->sizeHint().width());
    QVERIFY(tabs.at(0)->width() < tabs.at(1)->width());
    QCOMPARE(separators.at(0)->x(), tabs.at(0)->x() + tabs.at(0)->width() + 2);
    // 4 is the separator's width of 2 plus the gap of 2 after it.
    QCOMPARE(tabs.at(1)->x(), separators.at(0)->x() + 4);
}

void TestTabBarForm::longerTextRelaysTheBar()
{
    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, &window);
    bar.resize(700, 68);
    QVERIFY(showLaidOut(bar));
    const QList<BtnForm *> tabs = tabsOf(bar);
    const QList<QFrame *> separators = separatorsOf(bar);
    const int narrow = tabs.at(0)->width();

    bar.setTabText(0, QStringLiteral("A much longer tab title"));
    // The new text alone is not enough to read positions; this paint moves the tabs that follow.
    bar.repaint();

    QCOMPARE(tabs.at(0)->text(), QStringLiteral("A much longer tab title"));
    QCOMPARE(buttonOf(tabs.at(0))->text(), QStringLiteral("A much longer tab title"));
    QVERIFY(tabs.at(0)->width() > narrow);
    QCOMPARE(tabs.at(0)->width(), buttonOf(tabs.at(0))->sizeHint().width());
    for (int i = 0; i < 2; ++i) {
        // QRect::right() is x + width - 1, so the 1 gives the first pixel past the tab and the 2
        // is the gap. With x 2 and width 100 it is 101 + 1 + 2 = 104.
        QCOMPARE(separators.at(i)->x(), tabs.at(i)->geometry().right() + 1 + 2);
        QCOMPARE(tabs.at(i + 1)->x(), separators.at(i)->x() + 4);
    }
}

void TestTabBarForm::equalTextChangesNothing()
{
    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, &window);
    bar.resize(700, 68);
    QVERIFY(showLaidOut(bar));
    const QList<BtnForm *> tabs = tabsOf(bar);
    // Moved by hand: an equal text must not trigger a new layout.
    tabs.at(3)->move(500, 10);

    bar.setTabText(3, QStringLiteral("D"));
    bar.repaint();

    QCOMPARE(tabs.at(3)->text(), QStringLiteral("D"));
    // No row starts at y = 10, so a new layout would have moved the tab and been noticed.
    QCOMPARE(tabs.at(3)->pos(), QPoint(500, 10));
}

void TestTabBarForm::setTabVisible()
{
    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("--"), QStringLiteral("B")}, &window);
    const QList<BtnForm *> tabs = tabsOf(bar);
    for (BtnForm *tab : tabs)
        buttonOf(tab)->setFixedWidth(60);
    bar.resize(500, 68);
    QVERIFY(showLaidOut(bar));
    const QList<QFrame *> separators = separatorsOf(bar);
    // The first tab starts at 2 and takes 60 + 2, its separator 2 + 2, which gives 68 for the next
    // visible tab.
    QCOMPARE(tabs.at(2)->pos(), QPoint(68, 2));

    // Hiding a hidden tab marks no new layout: a hand-moved tab stays put.
    tabs.at(2)->move(300, 10);
    bar.setTabVisible(1, false);
    bar.repaint();
    QVERIFY(!tabs.at(1)->isVisible());
    QCOMPARE(tabs.at(2)->pos(), QPoint(300, 10));

    // Visibility changes at once, before the repaint, while positions follow with it. The new
    // layout also overrides the hand-made move: the third tab goes from 300 to 68 + 62 + 4 = 134.
    bar.setTabVisible(1, true);
    QVERIFY(tabs.at(1)->isVisible());
    QVERIFY(separators.at(1)->isVisible());
    bar.repaint();
    QCOMPARE(tabs.at(1)->pos(), QPoint(68, 2));
    QCOMPARE(separators.at(1)->pos(), QPoint(130, 2));
    QCOMPARE(tabs.at(2)->pos(), QPoint(134, 2));

    bar.setTabVisible(0, false);
    bar.repaint();
    QVERIFY(!tabs.at(0)->isVisible());
    QVERIFY(!separators.at(0)->isVisible());
    QCOMPARE(tabs.at(1)->pos(), QPoint(2, 2));
    QCOMPARE(tabs.at(2)->pos(), QPoint(68, 2));
}

void TestTabBarForm::clickChecksOneTab_data()
{
    QTest::addColumn<int>("checkedBefore");
    QTest::addColumn<int>("clicked");

    // -1 means that no tab is clicked beforehand.
    QTest::newRow("none checked, click first") << -1 << 0;
    QTest::newRow("none checked, click last") << -1 << 3;
    QTest::newRow("other checked") << 1 << 2;
    // A checkable button on its own would switch off at a second click. The bar must keep it
    // checked and still report the index.
    QTest::newRow("click the checked tab") << 2 << 2;
}

void TestTabBarForm::clickChecksOneTab()
{
    QFETCH(int, checkedBefore);
    QFETCH(int, clicked);

    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, &window);
    bar.resize(700, 68);
    QVERIFY(showLaidOut(bar));
    const QList<BtnForm *> tabs = tabsOf(bar);
    if (checkedBefore >= 0)
        QTest::mouseClick(buttonOf(tabs.at(checkedBefore)), Qt::LeftButton);

    // Created after the preparing click, so only the click under test is counted.
    QSignalSpy chosen(&bar, &TabBarForm::idxChanged);
    QTest::mouseClick(buttonOf(tabs.at(clicked)), Qt::LeftButton);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), clicked);
    QList<bool> expected({false, false, false, false});
    expected[clicked] = true;
    QCOMPARE(checkedStates(bar), expected);
}

// Unlike a click, setCurrentIndex() checks its tab and emits once without clearing the others, so
// tabs 0 and 2 end up checked together.
void TestTabBarForm::setCurrentIndexKeepsOtherTabs()
{
    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, &window);
    bar.resize(700, 68);
    QVERIFY(showLaidOut(bar));
    QTest::mouseClick(buttonOf(tabsOf(bar).at(0)), Qt::LeftButton);

    QSignalSpy chosen(&bar, &TabBarForm::idxChanged);
    bar.setCurrentIndex(2);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 2);
    QCOMPARE(checkedStates(bar), QList<bool>({true, false, true}));
}

void TestTabBarForm::outOfRangeIndexIsIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // With three tabs the last valid index is 2, so 3 is the first one past the end.
    QTest::newRow("count") << 3;
    QTest::newRow("far above") << 100;
}

void TestTabBarForm::outOfRangeIndexIsIgnored()
{
    QFETCH(int, index);

    QWidget window;
    TabBarForm bar({QStringLiteral("A"), QStringLiteral("--"), QStringLiteral("C")}, &window);
    bar.resize(700, 68);
    QVERIFY(showLaidOut(bar));
    const QList<BtnForm *> tabs = tabsOf(bar);
    // One tab is checked first, so a call that wrongly cleared the checks would show up below.
    QTest::mouseClick(buttonOf(tabs.at(2)), Qt::LeftButton);
    const QList<QPoint> positions({tabs.at(0)->pos(), tabs.at(1)->pos(), tabs.at(2)->pos()});

    QSignalSpy chosen(&bar, &TabBarForm::idxChanged);
    bar.setCurrentIndex(index);
    bar.idxChangedFun(index);
    bar.setTabText(index, QStringLiteral("X"));
    bar.setTabVisible(index, true);
    bar.setTabVisible(index, false);
    // Gives a layout wrongly marked by the calls above the chance to run before positions are
    // compared.
    bar.repaint();

    QCOMPARE(chosen.count(), 0);
    QCOMPARE(checkedStates(bar), QList<bool>({false, false, true}));
    QCOMPARE(tabs.at(0)->text(), QStringLiteral("A"));
    QCOMPARE(tabs.at(2)->text(), QStringLiteral("C"));
    QCOMPARE(QList<QPoint>({tabs.at(0)->pos(), tabs.at(1)->pos(), tabs.at(2)->pos()}), positions);
    QVERIFY(!tabs.at(1)->isVisible());
}

// The test class is declared in a .cpp, so moc's output is included after it to supply the
// meta-object through which QtTest finds the slots.
QTEST_MAIN(TestTabBarForm)
#include "tst_tabbarform.moc"
