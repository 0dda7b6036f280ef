/*
 * Compares one page of the built form with fixed expectations: which objects it holds, their
 * texts, grid cells, sizes, fonts and style sheets. Most tests read the form that init() builds
 * anew and cleanup() drops, while the census builds a marked one of its own so that it can count
 * translated texts. Widgets are reached either through the ui members or by object name, and the
 * data functions supply those names, so renaming an object in the form means changing the rows
 * here too.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formstyles.h"

#include <QGridLayout>
#include <QtTest>

#include <memory>

// QtTest runs the private slots in the order of their declaration, with init() and cleanup()
// around each data row and not just each function. A slot whose name ends in _data fills the table
// for the slot without that ending.
class TestFormAutoCal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void census();
    void isSecondMainPage();
    void texts_data();
    void texts();
    void placement_data();
    void placement();
    void pageSpacersLeaveTheGroupTopLeft();
    void progressBarShowsNoneOf200();
    void dialStandsInTheMiddle();
    void scalePicture();
    void groupAndHeading();
    void creationOrder();
    void controlFaces_data();
    void controlFaces();

private:
    std::unique_ptr<FormHost> m_host;
};

void TestFormAutoCal::init()
{
    m_host = std::make_unique<FormHost>();
}

// Runs after a failed test too. Without the reset, the next init() would build its form while the
// old one still existed, because the assignment destroys the old object last.
void TestFormAutoCal::cleanup()
{
    m_host.reset();
}

void TestFormAutoCal::census()
{
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const FormCensus census = FormCensus::of(host->ui.page);
    // The counts add up to 2+1+3+1+5+1+1+1+1 = 16, the number named() must give, so a new object
    // changes both. The page itself is not counted: the single QWidget is r_CoolTmp_W_5.
    const QMap<QString, int> perClass{
        {"QCheckBox", 2},   {"QFrame", 1},     {"QGridLayout", 3},
        {"QGroupBox", 1},   {"QLabel", 5},     {"QProgressBar", 1},
        {"QPushButton", 1}, {"QSlider", 1},    {"QWidget", 1}};
    // Comparing whole maps also fails on a class that is not listed.
    QCOMPARE(census.perClass, perClass);
    QCOMPARE(census.named(), 16);
    QVERIFY(census.duplicates.isEmpty());
    QCOMPARE(census.spacers, 2);
    // five labels and three buttons; the group's empty title is no lookup
    QCOMPARE(census.translatedTexts, 8);
    QCOMPARE(census.translatedStyleSheets, 0);
    // The nine are the eight widgets of controlFaces_data() and the heading label_16.
    const QMap<QString, int> sheets{
        {FormStyle::ControlFont, 9}, {FormStyle::GroupPanel, 1}, {FormStyle::Separator, 1}, {FormStyle::ScalePicture, 1}};
    QCOMPARE(census.styleSheets, sheets);
}

void TestFormAutoCal::isSecondMainPage()
{
    // Indexes count from 0, and indexOf() gives -1 for a page that is not in MainTab, so a
    // misplaced page fails here as well.
    QCOMPARE(m_host->ui.MainTab->indexOf(m_host->ui.page), 1);
    QCOMPARE(m_host->ui.page->layout(), m_host->ui.gridLayout_29);
}

void TestFormAutoCal::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("progress caption") << "label_47" << QStringLiteral("标定进度");
    QTest::newRow("all injectors") << "m_autoCalChangeTypeC" << QStringLiteral("全部喷嘴一起工作");
    QTest::newRow("raised speed") << "m_autoCalSpeedTypeC" << QStringLiteral("加速标定");
    QTest::newRow("start") << "m_autoStartStop" << QStringLiteral("开始");
    QTest::newRow("too small") << "label_20" << QStringLiteral("太小");
    QTest::newRow("right") << "label_21" << QStringLiteral("合适");
    QTest::newRow("too large") << "label_41" << QStringLiteral("太大");
    QTest::newRow("heading") << "label_16" << QStringLiteral("自动标定");
}

void TestFormAutoCal::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = named<QWidget>(m_host->ui.page, name);
    QVERIFY(widget);
    // Reading the text as a property lets one check serve labels, check boxes and the button. A
    // widget without such a property yields an empty string and fails.
    QCOMPARE(widget->property("text").toString(), text);
    QVERIFY(widget->isEnabled());
    // isHidden() tells whether the widget itself is hidden; isVisible() would also depend on the
    // window being shown.
    QVERIFY(!widget->isHidden());
}

void TestFormAutoCal::placement_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<GridPlace>("cell");

    // A cell reads row, column, row span, column span. The start button at {5, 2, 1, 1} thus
    // stands right of the check box at {5, 0, 1, 2}, which fills columns 0 and 1.
    QTest::newRow("heading") << "gridLayout_27" << "label_16" << GridPlace{2, 0, 1, 3};
    QTest::newRow("separator") << "gridLayout_27" << "line_13" << GridPlace{1, 0, 1, 3};
    QTest::newRow("scale") << "gridLayout_27" << "gridLayout_12" << GridPlace{3, 0, 1, 3};
    QTest::newRow("raised speed") << "gridLayout_27" << "m_autoCalSpeedTypeC" << GridPlace{4, 0, 1, 2};
    QTest::newRow("all injectors") << "gridLayout_27" << "m_autoCalChangeTypeC" << GridPlace{5, 0, 1, 2};
    QTest::newRow("start") << "gridLayout_27" << "m_autoStartStop" << GridPlace{5, 2, 1, 1};
    QTest::newRow("progress caption") << "gridLayout_27" << "label_47" << GridPlace{6, 0, 1, 1};
    QTest::newRow("progress") << "gridLayout_27" << "m_autoProgress" << GridPlace{6, 1, 1, 2};
    QTest::newRow("dial") << "gridLayout_12" << "m_autoDialvalue" << GridPlace{0, 0, 1, 3};
    QTest::newRow("picture") << "gridLayout_12" << "r_CoolTmp_W_5" << GridPlace{1, 0, 1, 3};
    QTest::newRow("too small") << "gridLayout_12" << "label_20" << GridPlace{2, 0, 1, 1};
    QTest::newRow("right") << "gridLayout_12" << "label_21" << GridPlace{2, 1, 1, 1};
    QTest::newRow("too large") << "gridLayout_12" << "label_41" << GridPlace{2, 2, 1, 1};
    QTest::newRow("group") << "gridLayout_29" << "m_StopCalGroupBox" << GridPlace{0, 0, 1, 1};
}

void TestFormAutoCal::placement()
{
    QFETCH(QString, grid);
    QFETCH(QString, name);
    QFETCH(GridPlace, cell);

    auto *layout = named<QGridLayout>(m_host->ui.page, grid);
    QVERIFY(layout);
    // a nested layout is found as a layout item, a widget by itself
    GridPlace place;
    if (auto *widget = named<QWidget>(m_host->ui.page, name))
        place = placeOf(layout, widget);
    else if (auto *nested = named<QLayout>(m_host->ui.page, name))
        place = placeOf(layout, nested);
    // Rejects a negative row first, so an item missing from the grid fails apart from one in the
    // wrong cell.
    QVERIFY(place.row >= 0);
    QCOMPARE(place, cell);
}

// The group sits in cell (0, 0). The spacers to its right and below it take up the spare room,
// which holds the group in the top left corner.
void TestFormAutoCal::pageSpacersLeaveTheGroupTopLeft()
{
    QGridLayout *grid = m_host->ui.gridLayout_29;
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));

    QSpacerItem *right = grid->itemAtPosition(0, 1)->spacerItem();
    QSpacerItem *below = grid->itemAtPosition(1, 0)->spacerItem();
    // spacerItem() is null for a cell that holds a widget or a layout, so this must pass before
    // the policies are read.
    QVERIFY(right);
    QVERIFY(below);
    QCOMPARE(right->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The policy alone would not rule out that the spacer also grows the other way; this allows
    // one direction only.
    QCOMPARE(right->expandingDirections(), Qt::Horizontal);
    QCOMPARE(below->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(below->expandingDirections(), Qt::Vertical);
}

void TestFormAutoCal::progressBarShowsNoneOf200()
{
    QProgressBar *bar = m_host->ui.m_autoProgress;
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 200);
    // A new QProgressBar stands at -1 and shows no text, so the 0 has to be set by the form. The
    // text is a share of the range: 0 of 200 reads 0%, while 100 would read 50%.
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->text(), QStringLiteral("0%"));
}

void TestFormAutoCal::dialStandsInTheMiddle()
{
    QSlider *dial = m_host->ui.m_autoDialvalue;
    QCOMPARE(dial->orientation(), Qt::Horizontal);
    QCOMPARE(dial->minimum(), 50);
    QCOMPARE(dial->maximum(), 150);
    QCOMPARE(dial->value(), 100);
    // Both distances are 50 (100 - 50 and 150 - 100). This states the rule itself, so it still
    // catches a lopsided range if the numbers above are edited.
    QCOMPARE(dial->value() - dial->minimum(), dial->maximum() - dial->value());
    QCOMPARE(dial->tickPosition(), QSlider::NoTicks);
    QCOMPARE(dial->maximumHeight(), 35);
    QCOMPARE(dial->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(dial->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

void TestFormAutoCal::scalePicture()
{
    QWidget *scale = m_host->ui.r_CoolTmp_W_5;
    QCOMPARE(scale->styleSheet(), FormStyle::ScalePicture);
    QVERIFY(!scale->autoFillBackground());
    QCOMPARE(scale->minimumHeight(), 60);
    QCOMPARE(scale->maximumWidth(), 1960);
    const QColor panel(187, 202, 233);
    // Three colour groups times three roles give nine lookups, so the colour must also hold while
    // the window is inactive or the widget disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            QCOMPARE(scale->palette().color(group, role), panel);
    }

    // the three band names sit side by side, centred, under the picture
    QGridLayout *scaleGrid = m_host->ui.gridLayout_12;
    // Without a horizontal gap the three columns touch, so the names divide the full width under
    // the picture.
    QCOMPARE(scaleGrid->horizontalSpacing(), 0);
    QCOMPARE(scaleGrid->verticalSpacing(), 6);
    for (QLabel *band : {m_host->ui.label_20, m_host->ui.label_21, m_host->ui.label_41})
        QCOMPARE(band->alignment(), Qt::AlignCenter);
}

void TestFormAutoCal::groupAndHeading()
{
    QGroupBox *group = m_host->ui.m_StopCalGroupBox;
    QVERIFY(group->title().isEmpty());
    QCOMPARE(group->minimumSize(), QSize(500, 250));
    // QWIDGETSIZE_MAX is Qt's value for no limit, so only the width is capped.
    QCOMPARE(group->maximumSize(), QSize(1038, QWIDGETSIZE_MAX));
    QCOMPARE(group->layout(), m_host->ui.gridLayout_27);
    QCOMPARE(m_host->ui.gridLayout_27->contentsMargins(), QMargins(11, 11, 11, 11));
    // row 0 of the group stays empty
    for (int column = 0; column < 3; ++column)
        QVERIFY(!m_host->ui.gridLayout_27->itemAtPosition(0, column));

    // the heading has no font of its own, only the style sheet
    QLabel *heading = m_host->ui.label_16;
    // Qt sets this attribute when a font is set on the widget itself, which tells an own font from
    // an inherited one. It is also why label_16 is absent from controlFaces_data().
    QVERIFY(!heading->testAttribute(Qt::WA_SetFont));
    QCOMPARE(heading->styleSheet(), FormStyle::ControlFont);
    QCOMPARE(heading->alignment(), Qt::AlignCenter);
    // Equal minimum and maximum fix the height at 21.
    QCOMPARE(heading->minimumHeight(), 21);
    QCOMPARE(heading->maximumHeight(), 21);

    QLabel *caption = m_host->ui.label_47;
    QCOMPARE(caption->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    // Left to right is also the usual inherited direction, so the value alone would not show that
    // the form set it.
    QVERIFY(caption->testAttribute(Qt::WA_SetLayoutDirection));
    QCOMPARE(caption->layoutDirection(), Qt::LeftToRight);

    QCOMPARE(m_host->ui.m_autoStartStop->maximumWidth(), 120);
    QCOMPARE(m_host->ui.line_13->frameShape(), QFrame::HLine);
    QCOMPARE(m_host->ui.line_13->frameShadow(), QFrame::Sunken);
}

// The group's children are listed in the order the form created them; the
// scale's grid is a child of the group's grid, not of the group.
void TestFormAutoCal::creationOrder()
{
    const QStringList expected{"gridLayout_27", "label_47",      "m_autoCalChangeTypeC", "m_autoCalSpeedTypeC",
                               "line_13",       "m_autoProgress", "m_autoStartStop",      "r_CoolTmp_W_5",
                               "label_20",      "label_21",       "label_41",             "m_autoDialvalue",
                               "label_16"};
    QCOMPARE(formChildren(m_host->ui.m_StopCalGroupBox), expected);
    // Adding a layout to another layout makes the outer one its parent, which is why gridLayout_12
    // is missing from the list above.
    QCOMPARE(m_host->ui.gridLayout_12->parent(), m_host->ui.gridLayout_27);
}

void TestFormAutoCal::controlFaces_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : {"label_47", "m_autoCalChangeTypeC", "m_autoCalSpeedTypeC", "m_autoProgress",
                             "m_autoStartStop", "label_20", "label_21", "label_41"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFormAutoCal::controlFaces()
{
    QFETCH(QString, name);

    QWidget *widget = named<QWidget>(m_host->ui.page, name);
    QVERIFY(widget);
    // Without this check a font inherited from a parent could satisfy the next line.
    QVERIFY(widget->testAttribute(Qt::WA_SetFont));
    QVERIFY(isTimesNewRoman(widget->font(), 12));
    QCOMPARE(widget->styleSheet(), FormStyle::ControlFont);
}

// Supplies main() with a QApplication. The class is declared in a source file, so the moc output
// has to be included after it.
QTEST_MAIN(TestFormAutoCal)
#include "tst_formautocal.moc"
