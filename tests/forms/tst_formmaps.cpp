/*
 * Compares the ten map pages inside m_mapsWidget with one table of object names. pageRows turns
 * each table entry into a data row, so a data-driven test receives a position in the stack plus
 * the names to look up on that page. Two forms are built once in initTestCase: a plain one for
 * structure and source texts, and a marked one for translation checks. They are shared by the
 * whole run, so tests must leave them as found; boxTopMargin takes a page apart and therefore
 * builds its own host.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formlookup.h"
#include "formstyles.h"
#include "markingtranslator.h"

#include <QBoxLayout>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// arrows() asks QFile for these paths, so the images have to be linked into the test program as Qt
// resources.
const QString LeftArrow = QStringLiteral(":/images/left_pressed.png");
const QString RightArrow = QStringLiteral(":/images/right_pressed.png");

// The objects of one map page, in the page's own naming.
struct MapPage
{
    // Doubles as the tag of the data row in pageRows, so it must be unique within the table.
    const char *page;
    const char *grid;
    const char *box;
    const char *area;
    const char *contents;
    const char *buttonRow;
    const char *left;
    const char *restore;
    const char *header;
    const char *right;
};

// The order matters: an entry's position is its expected index in the stack, and boxTopMargin
// splits the pages by that position. An entry inserted in the middle shifts the ones after it.
const MapPage MapPages[] = {
    {"mapTab", "gridLayout_11", "verticalLayout_18", "m_gasoilRatioArea", "scrollAreaWidgetContents_2",
     "horizontalLayout_90", "m_Map0Left_Btn", "m_Map0RstParamete_Btn", "m_mapChangeNtn", "m_Map0Right_Btn"},
    {"mapTab_1", "gridLayout_36", "verticalLayout_32", "m_gasOilRatioReviArea", "scrollAreaWidgetContents_4",
     "horizontalLayout_91", "m_Map0Left_Btn_2", "m_Map0RstParamete_Btn_2", "m_mapChangeNtn_2", "m_Map0Right_Btn_2"},
    {"mapTab_2", "gridLayout_55", "verticalLayout_25", "Inj_Rail_Press_Gain", "scrollAreaWidgetContents_5",
     "horizontalLayout_92", "toolButton_7", "m_Map1RstParamete_Btn_2", "m_mapChangeNtn1_2", "toolButton_8"},
    {"mapTab_3", "gridLayout_15", "verticalLayout_28", "m_crankAngleAdvArea", "scrollAreaWidgetContents_6",
     "horizontalLayout_104", "toolButton_4", "m_Map1RstParamete_Btn", "m_mapChangeNtn1", "toolButton_3"},
    {"mapTab_4", "gridLayout_20", "verticalLayout_17", "m_injOilResTimeArea", "scrollAreaWidgetContents_3",
     "horizontalLayout_89", "toolButton_6", "m_Map2RstParamete_Btn", "m_mapChangeNtn2", "toolButton_5"},
    {"page_3", "gridLayout_37", "verticalLayout_26", "rail_pressure_siu", "scrollAreaWidgetContents_8",
     "horizontalLayout_103", "toolButton_13", "m_Map2RstParamete_Btn_4", "m_mapChangeNtn2_4", "toolButton_14"},
    {"page_4", "gridLayout_38", "verticalLayout_38", "rail_pressure_res_time", "scrollAreaWidgetContents_10",
     "horizontalLayout_105", "toolButton_17", "m_Map2RstParamete_Btn_6", "m_mapChangeNtn2_6", "toolButton_18"},
    {"page_5", "gridLayout_49", "verticalLayout_39", "rail_pressure_res_time_1", "scrollAreaWidgetContents_11",
     "horizontalLayout_106", "toolButton_19", "m_Map2RstParamete_Btn_7", "m_mapChangeNtn2_7", "toolButton_20"},
    {"page_6", "gridLayout_50", "verticalLayout_40", "m_injspeedmapgainB1Area", "scrollAreaWidgetContents_12",
     "horizontalLayout_107", "toolButton_21", "m_Map2RstParamete_Btn_8", "m_mapChangeNtn2_8", "toolButton_22"},
    {"page_7", "gridLayout_48", "verticalLayout_41", "m_injspeedmapgainB2Area", "scrollAreaWidgetContents_13",
     "horizontalLayout_108", "toolButton_23", "m_Map2RstParamete_Btn_9", "m_mapChangeNtn2_9", "toolButton_24"},
};

} // namespace

// QTest columns travel as QVariant, which needs MapPage as a metatype. The macro has to stand
// outside any namespace and after the complete type. Copies stay valid because the members point
// to string literals.
Q_DECLARE_METATYPE(MapPage)

class TestFormMaps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsSecondPageAfterSetup();
    // QtTest pairs a test with the slot of the same name plus _data and runs it once per row.
    void pageOrder_data() { pageRows(); }
    void pageOrder();
    void census_data() { pageRows(); }
    void census();
    void layouts_data() { pageRows(); }
    void layouts();
    void scrollAreaStartsEmpty_data() { pageRows(); }
    void scrollAreaStartsEmpty();
    void boxTopMargin_data() { pageRows(); }
    void boxTopMargin();
    void arrows_data() { pageRows(); }
    void arrows();
    void pushButtons_data() { pageRows(); }
    void pushButtons();

private:
    void pageRows();
    QWidget *page(const FormHost &host, const MapPage &row) const;

    std::unique_ptr<FormHost> m_plain;   // built without a translator
    std::unique_ptr<FormHost> m_marked;  // built with the marking translator
};

void TestFormMaps::initTestCase()
{
    m_plain = std::make_unique<FormHost>();
    int lookups = 0;
    m_marked = FormHost::buildMarked(&lookups);
    // A failed check in initTestCase stops the run, so no later test works on a marked form that
    // reported no lookups.
    QVERIFY(lookups > 0);
}

void TestFormMaps::pageRows()
{
    // Columns are declared before rows, and each row streams its values in the same order:
    // mapTab_2 arrives as index 2 together with its ten names.
    QTest::addColumn<int>("index");
    QTest::addColumn<MapPage>("names");
    int index = 0;
    for (const MapPage &row : MapPages) {
        QTest::newRow(row.page) << index << row;
        ++index;
    }
}

QWidget *TestFormMaps::page(const FormHost &host, const MapPage &row) const
{
    // Takes the host as a parameter so that one table row serves the plain form, the marked form
    // and a freshly built one.
    return named<QWidget>(host.ui.m_mapsWidget, row.page);
}

void TestFormMaps::showsSecondPageAfterSetup()
{
    QCOMPARE(m_plain->ui.m_mapsWidget->count(), 10);
    // Holds only while no test has turned the shared form to another page.
    QCOMPARE(m_plain->ui.m_mapsWidget->currentIndex(), 1);
    QCOMPARE(m_plain->ui.m_mapsWidget->currentWidget(), m_plain->ui.mapTab_1);
}

void TestFormMaps::pageOrder()
{
    QFETCH(int, index);
    QFETCH(MapPage, names);
    QWidget *widget = m_plain->ui.m_mapsWidget->widget(index);
    // widget() returns null for an index past the last page, so a surplus table entry fails here
    // and is not dereferenced below.
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), QString::fromLatin1(names.page));
    QCOMPARE(widget->parentWidget(), m_plain->ui.m_mapsWidget);
}

void TestFormMaps::census()
{
    QFETCH(MapPage, names);
    QWidget *root = page(*m_marked, names);
    QVERIFY(root);
    const FormCensus census = FormCensus::of(root);

    // The grid, the box and the button row; the scroll area with its
    // contents widget; two arrows and two push buttons.
    const QMap<QString, int> expected{
        {"QGridLayout", 1}, {"QVBoxLayout", 1}, {"QHBoxLayout", 1},
        {"QScrollArea", 1}, {"QWidget", 1},
        {"QToolButton", 2}, {"QPushButton", 2},
    };
    QCOMPARE(census.perClass, expected);
    // One name for each object counted above: three layouts, the scroll area, its contents and
    // four buttons. The page passed as root is not part of the count.
    QCOMPARE(census.named(), 9);
    QCOMPARE(census.spacers, 0);
    // The two push-button texts; the arrows' texts are empty.
    QCOMPARE(census.translatedTexts, 2);
    QCOMPARE(census.translatedStyleSheets, 0);
    // The inner parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(census.styleSheets, (QMap<QString, int>{{FormStyle::ControlFont, 2}}));
    QVERIFY(census.duplicates.isEmpty());
}

void TestFormMaps::layouts()
{
    QFETCH(MapPage, names);
    QWidget *root = page(*m_plain, names);
    QVERIFY(root);

    // The cast gives null both for a page without a layout and for a layout of another kind.
    auto *grid = qobject_cast<QGridLayout *>(root->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QString::fromLatin1(names.grid));
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(grid->count(), 1);

    auto *box = named<QVBoxLayout>(root, names.box);
    QVERIFY(box);
    QCOMPARE(grid->itemAtPosition(0, 0)->layout(), box);
    QCOMPARE(box->spacing(), 10);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemAt(0)->widget(), named<QScrollArea>(root, names.area));

    auto *row = named<QHBoxLayout>(root, names.buttonRow);
    QVERIFY(row);
    QCOMPARE(box->itemAt(1)->layout(), row);
    QCOMPARE(row->spacing(), 6);
    const QList<QWidget *> expected{named<QToolButton>(root, names.left),
                                    named<QPushButton>(root, names.restore),
                                    named<QPushButton>(root, names.header),
                                    named<QToolButton>(root, names.right)};
    // widget() is also null for a spacer or a nested layout, so without this check a name that was
    // not found could match such an item in the row.
    QVERIFY(!expected.contains(nullptr));
    QList<QWidget *> found;
    for (int i = 0; i < row->count(); ++i)
        found << row->itemAt(i)->widget();
    // Comparing whole lists checks the left-to-right order and also fails on a surplus item.
    QCOMPARE(found, expected);
}

void TestFormMaps::scrollAreaStartsEmpty()
{
    QFETCH(MapPage, names);
    QWidget *root = page(*m_plain, names);
    auto *area = named<QScrollArea>(root, names.area);
    QVERIFY(area);
    QVERIFY(area->widgetResizable());

    QWidget *contents = area->widget();
    QVERIFY(contents);
    QCOMPARE(contents->objectName(), QString::fromLatin1(names.contents));
    QVERIFY(!contents->layout());
    // children() lists plain objects as well as widgets, so nothing at all may hang below the
    // contents widget yet.
    QVERIFY(contents->children().isEmpty());
}

// Inside its grid a box layout's unset margins read 0 anyway; standing on a
// window of its own, it shows which sides the form left to the style: all
// of them on the first two pages, all but the top on the others.
void TestFormMaps::boxTopMargin()
{
    QFETCH(int, index);
    QFETCH(MapPage, names);
    // False for mapTab and mapTab_1 at positions 0 and 1, true for positions 2 to 9.
    const bool topMarginZero = index >= 2;
    FormHost host;
    QWidget *root = page(host, names);
    auto *box = named<QVBoxLayout>(root, names.box);
    QVERIFY(box);
    QCOMPARE(box->contentsMargins(), QMargins(0, 0, 0, 0));

    // removeItem only detaches the box from the grid. Its parent is still the grid, and setLayout
    // refuses a layout that belongs to another layout, so the parent is cleared too. Afterwards
    // the window owns the box.
    root->layout()->removeItem(box);
    box->setParent(nullptr);
    QWidget window;
    window.setLayout(box);
    const QMargins styleDefault = styleMargins(&window, QMargins(-1, -1, -1, -1));
    // With a style whose top margin is 0, both kinds of page would read the same and the
    // comparison below would prove nothing.
    QVERIFY(styleDefault.top() > 0);
    // If the style gave 9 on each side, mapTab_1 would have to read 9, 9, 9, 9 and mapTab_2 would
    // have to read 9, 0, 9, 9 in the order left, top, right, bottom.
    QMargins expected = styleDefault;
    if (topMarginZero)
        expected.setTop(0);
    QCOMPARE(box->contentsMargins(), expected);
}

void TestFormMaps::arrows()
{
    QFETCH(MapPage, names);
    QWidget *root = page(*m_plain, names);
    const struct {
        const char *name;
        QString picture;
    } arrows[] = {{names.left, LeftArrow}, {names.right, RightArrow}};
    for (const auto &arrow : arrows) {
        auto *button = named<QToolButton>(root, arrow.name);
        QVERIFY2(button, arrow.name);
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->autoRaise());
        QCOMPARE(button->iconSize(), QSize(32, 32));
        // Checked ahead of the icon so that an absent resource is reported by its path and not as
        // a picture that differs.
        QVERIFY2(QFile::exists(arrow.picture), qPrintable(arrow.picture));
        QVERIFY(!button->icon().isNull());
        QVERIFY(showsPicture(button->icon(), arrow.picture));
        QVERIFY(button->styleSheet().isEmpty());
    }
    // Left and right are told apart by their pictures.
    QVERIFY(!showsPicture(QIcon(LeftArrow), RightArrow));
}

void TestFormMaps::pushButtons()
{
    QFETCH(MapPage, names);
    QWidget *root = page(*m_plain, names);
    auto *restore = named<QPushButton>(root, names.restore);
    auto *header = named<QPushButton>(root, names.header);
    QVERIFY(restore);
    QVERIFY(header);

    QCOMPARE(restore->text(), QStringLiteral("恢复默认"));
    QCOMPARE(header->text(), QStringLiteral("MAP表头修改"));
    QCOMPARE(restore->styleSheet(), FormStyle::ControlFont);
    QCOMPARE(header->styleSheet(), FormStyle::ControlFont);

    // Only the restore button carries the control face of its own.
    QVERIFY(restore->testAttribute(Qt::WA_SetFont));
    QVERIFY(isTimesNewRoman(restore->font(), 12));
    // The header button has the same style sheet but lacks the attribute, so the sheet alone does
    // not set it; an explicit setFont does.
    QVERIFY(!header->testAttribute(Qt::WA_SetFont));

    auto *markedRestore = named<QPushButton>(page(*m_marked, names), names.restore);
    QVERIFY(markedRestore);
    // Removing the mark must give back the source text, which ties the translated button to the
    // plain one.
    QCOMPARE(MarkingTranslator::unmarked(markedRestore->text()), restore->text());
}

// Creates the QApplication before the test object, which the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFormMaps)
#include "tst_formmaps.moc"
