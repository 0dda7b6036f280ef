/*
 * Checks the Scope page of MainTab: one grid with five plots stacked over a row of three buttons.
 * initTestCase builds a plain and a marked form and confirms where the page sits before the other
 * tests read it. The data functions feed object names to the tests, which look the widgets up
 * below the page and compare placement, texts and defaults. The two forms are shared, so the test
 * that clicks the start button works on a host of its own.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formstyles.h"
#include "markingtranslator.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <qcustomplot.h>

#include <memory>

namespace {

// Counted from zero, so this is the sixth page of MainTab.
const int ScopePage = 5;

// The page's widgets in the order the form creates them.
const char *const CreationOrder[] = {
    "m_scopStartorStop", "scop_Save", "scope_load",
    "scope", "scope_4", "scope_3", "scope_2", "scope_5",
};

// Listed from top to bottom: gridPositions_data takes the position in this array as the grid row.
// The creation order above differs, so the two lists cannot replace each other.
const char *const Plots[] = {"scope", "scope_2", "scope_3", "scope_4", "scope_5"};

} // namespace

class TestFormScope : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void census();
    void itemsInCreationOrder();
    void gridPositions_data();
    void gridPositions();
    void plotsAreEmpty_data();
    void plotsAreEmpty();
    void buttons_data();
    void buttons();
    void startButtonIsAnUnpressedToggle();

private:
    std::unique_ptr<FormHost> m_plain;   // built without a translator
    std::unique_ptr<FormHost> m_marked;  // built with the marking translator
};

void TestFormScope::initTestCase()
{
    m_plain = std::make_unique<FormHost>();
    int lookups = 0;
    m_marked = FormHost::buildMarked(&lookups);
    QVERIFY(lookups > 0);

    QWidget *page = m_plain->ui.Scope;
    // Pins the index to the page object, so a page inserted before it fails here first.
    QCOMPARE(m_plain->ui.MainTab->widget(ScopePage), page);
    QVERIFY(!page->autoFillBackground());
    QCOMPARE(page->layout(), m_plain->ui.gridLayout_10);
}

void TestFormScope::census()
{
    const FormCensus census = FormCensus::of(m_marked->ui.Scope);
    const QMap<QString, int> expected{
        {"QGridLayout", 1}, {"QPushButton", 3}, {"QCustomPlot", 5}};
    QCOMPARE(census.perClass, expected);
    QCOMPARE(census.spacers, 0);
    // The three button captions; the plots contribute no translated text.
    QCOMPARE(census.translatedTexts, 3);
    QCOMPARE(census.translatedStyleSheets, 0);
    QCOMPARE(census.styleSheets, (QMap<QString, int>{{FormStyle::ControlFont, 3}}));
    QVERIFY(census.duplicates.isEmpty());
}

void TestFormScope::itemsInCreationOrder()
{
    const QGridLayout *grid = m_plain->ui.gridLayout_10;
    QStringList expected;
    for (const char *name : CreationOrder)
        expected << QString::fromLatin1(name);
    QStringList found;
    // A grid layout numbers its items in the order they were added, not by cell, which is what
    // makes the creation order readable here. Each item has to be a widget, since widget() is null
    // for a spacer or a nested layout.
    for (int i = 0; i < grid->count(); ++i)
        found << grid->itemAt(i)->widget()->objectName();
    QCOMPARE(found, expected);
}

void TestFormScope::gridPositions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");
    int row = 0;
    for (const char *plot : Plots) {
        // Each plot takes a row of its own across three columns: scope_3 is third in the list and
        // is expected at row 2, column 0, span 3.
        QTest::newRow(plot) << plot << row << 0 << 3;
        ++row;
    }
    // The buttons share row 5, directly below the last plot in row 4, one column each.
    QTest::newRow("start") << "m_scopStartorStop" << 5 << 0 << 1;
    QTest::newRow("save") << "scop_Save" << 5 << 1 << 1;
    QTest::newRow("load") << "scope_load" << 5 << 2 << 1;
}

void TestFormScope::gridPositions()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    const QGridLayout *grid = m_plain->ui.gridLayout_10;
    // Exactly three columns, so a span of 3 means the full width.
    QCOMPARE(grid->columnCount(), 3);
    QWidget *widget = named<QWidget>(m_plain->ui.Scope, name);
    QVERIFY(widget);
    QCOMPARE(placeOf(grid, widget), (GridPlace{row, column, 1, columnSpan}));
}

void TestFormScope::plotsAreEmpty_data()
{
    QTest::addColumn<QString>("name");
    for (const char *plot : Plots)
        QTest::newRow(plot) << plot;
}

// The form only places the plots: each matches a freshly made one.
void TestFormScope::plotsAreEmpty()
{
    QFETCH(QString, name);
    QWidget *widget = named<QWidget>(m_plain->ui.Scope, name);
    auto *plot = qobject_cast<QCustomPlot *>(widget);
    QVERIFY(plot);
    QCOMPARE(plot->parentWidget(), m_plain->ui.Scope);
    QCOMPARE(plot->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // The expected defaults are read from a new plot and not written out, so they follow the
    // QCustomPlot library the test is built with.
    const QCustomPlot fresh;
    QCOMPARE(plot->graphCount(), 0);
    QCOMPARE(plot->plottableCount(), 0);
    QCOMPARE(plot->itemCount(), 0);
    QCOMPARE(plot->axisRectCount(), fresh.axisRectCount());
    QCOMPARE(plot->xAxis->range(), fresh.xAxis->range());
    QCOMPARE(plot->yAxis->range(), fresh.yAxis->range());
    QCOMPARE(plot->xAxis->label(), fresh.xAxis->label());
    QCOMPARE(plot->yAxis->label(), fresh.yAxis->label());
    QCOMPARE(plot->xAxis2->visible(), fresh.xAxis2->visible());
    QCOMPARE(plot->legend->visible(), fresh.legend->visible());
    QCOMPARE(plot->interactions(), fresh.interactions());
    QVERIFY(plot->styleSheet().isEmpty());
}

void TestFormScope::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // QtTest converts these literals to QString as UTF-8, so the source has to stay in that
    // encoding.
    QTest::newRow("start") << "m_scopStartorStop" << "开始";
    QTest::newRow("save") << "scop_Save" << "保存";
    QTest::newRow("load") << "scope_load" << "加载";
}

void TestFormScope::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto *button = named<QPushButton>(m_plain->ui.Scope, name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->styleSheet(), FormStyle::ControlFont);
    QVERIFY(isTimesNewRoman(button->font(), 12));
    QVERIFY(button->icon().isNull());
    QVERIFY(button->isEnabled());

    auto *marked = named<QPushButton>(m_marked->ui.Scope, name);
    // The mark shows that the caption passed through the translator; the next check shows that the
    // text looked up was the source text.
    QVERIFY(MarkingTranslator::isMarked(marked->text()));
    QCOMPARE(MarkingTranslator::unmarked(marked->text()), text);
}

void TestFormScope::startButtonIsAnUnpressedToggle()
{
    QPushButton *start = m_plain->ui.m_scopStartorStop;
    QVERIFY(start->isCheckable());
    QVERIFY(!start->isChecked());
    QVERIFY(!start->isDown());
    QVERIFY(!m_plain->ui.scop_Save->isCheckable());
    QVERIFY(!m_plain->ui.scope_load->isCheckable());

    // Clicking changes the checked state, so a separate form keeps the shared one unpressed for
    // the checks above.
    FormHost host;
    QPushButton *toggle = host.ui.m_scopStartorStop;
    QSignalSpy toggled(toggle, &QPushButton::toggled);
    toggle->click();
    QVERIFY(toggle->isChecked());
    toggle->click();
    QVERIFY(!toggle->isChecked());
    // One signal per click, on and then off. The spy has to exist before the first click to see
    // both.
    QCOMPARE(toggled.count(), 2);
}

QTEST_MAIN(TestFormScope)
#include "tst_formscope.moc"
