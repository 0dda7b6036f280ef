/*
 * Checks the second parameter page of a Qt form, from its widget tree and layouts through its
 * captions to the behaviour of its spin boxes. Two forms are built once at the start, one without
 * a translator and one with a marking translator, and the tests that only read take their widgets
 * from these. The two tests that change a spin box build a form of their own for each data row.
 * Most expectations sit in the _data slots as object names and values, and the matching test looks
 * the object up by name and compares it. The census totals tie these tables together, so a widget
 * added to the page has to be entered both there and in the table for its kind.
 */
#include "formcensus.h"
#include "formhost.h"
#include "formlookup.h"
#include "formprobe.h"
#include "formstyles.h"
#include "markingtranslator.h"
#include "spinboxsettings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// The item in the n-th row of a group's one-column layout.
QLayoutItem *rowOf(QLayout *layout, int row)
{
    // A grid is asked by cell, because itemAt() on a QGridLayout counts items in the order they
    // were added, which need not be the order of the rows. A cell with no item gives null, as does
    // an index past the end in the other branch, so callers check the result before using it.
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        return grid->itemAtPosition(row, 0);
    return layout->itemAt(row);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// others, and calls a slot ending in _data to fill the table for the test of the same name. A
// failed QVERIFY or QCOMPARE returns from the current function, so the null checks in the tests
// also guard the lines below them.
class TestFormTab5 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void isSecondParameterPage();
    void census();
    void pageLayout();
    void groups_data();
    void groups();
    void rows_data();
    void rows();
    void captions_data();
    void captions();
    void spinBoxes_data();
    void spinBoxes();
    void spinBoxesClamp_data();
    void spinBoxesClamp();
    void typingWaitsForReturn_data();
    void typingWaitsForReturn();
    void changeOverMode();

private:
    std::unique_ptr<FormHost> m_plain;   // built without a translator
    std::unique_ptr<FormHost> m_marked;  // built with the marking translator
};

void TestFormTab5::initTestCase()
{
    // Both forms must exist before any other test runs, since the tests dereference these pointers
    // without checking them. If this function fails, Qt Test skips the remaining tests.
    m_plain = std::make_unique<FormHost>();
    int lookups = 0;
    m_marked = FormHost::buildMarked(&lookups);
    // With no lookups at all, the marked form would be no different from the plain one for the
    // tests that look for marks.
    QVERIFY(lookups > 0);
}

void TestFormTab5::isSecondParameterPage()
{
    // Index 1 is the second page, as pages are counted from 0.
    QCOMPARE(m_plain->ui.tabWidget->widget(1), m_plain->ui.tab_5);
    // The page has to be a direct child of tabWidget, as pages of a QStackedWidget are. A
    // QTabWidget would put an inner stack between the two, and this comparison would fail.
    QCOMPARE(m_plain->ui.tab_5->parentWidget(), m_plain->ui.tabWidget);
    QCOMPARE(m_plain->ui.frame_3->parentWidget(), m_plain->ui.tab_5);
}

void TestFormTab5::census()
{
    // Taken from the marked form, because the counts of translated texts below depend on a
    // translator having been in place.
    const FormCensus census = FormCensus::of(m_marked->ui.tab_5);

    const QMap<QString, int> perClass{
        {"QComboBox", 1},
        {"QDoubleSpinBox", 5},
        {"QFrame", 4},        // frame_3 and the three separator lines
        {"QGridLayout", 4},   // page, frame and two of the groups
        {"QGroupBox", 3},
        {"QHBoxLayout", 15},
        {"QLabel", 18},
        {"QSpinBox", 9},
        {"QVBoxLayout", 1},
    };
    // Comparing whole maps also catches a class that is not listed above, not just a wrong count
    // for a listed one.
    QCOMPARE(census.perClass, perClass);
    // The sum of the map: 1 + 5 + 4 + 4 + 3 + 15 + 18 + 9 + 1 = 60. A change to any count above
    // has to be carried over here.
    QCOMPARE(census.named(), 60);
    QVERIFY2(census.duplicates.isEmpty(), qPrintable(census.duplicates.join(' ')));
    // One in each of the 15 rows, the frame's vertical one and the page's.
    QCOMPARE(census.spacers, 17);
    // 3 headings, 15 captions and the 2 combo items.
    QCOMPARE(census.translatedTexts, 20);
    // Style sheets are expected to bypass translation, even in the form built with the marking
    // translator.
    QCOMPARE(census.translatedStyleSheets, 0);

    // The 15 controls are the 9 integer spin boxes, the 5 double ones and the combo box. The other
    // entries cover the frame, the three groups and the three separator lines.
    const QMap<QString, int> styleSheets{
        {FormStyle::ControlFont, 33},   // 18 labels, 15 controls
        {FormStyle::PageFont, 1},
        {FormStyle::GroupPanel, 3},
        {FormStyle::SeparatorArched, 3},
    };
    QCOMPARE(census.styleSheets, styleSheets);
}

void TestFormTab5::pageLayout()
{
    const Ui::MainGUI &ui = m_plain->ui;
    QCOMPARE(ui.tab_5->layout(), ui.gridLayout_52);
    QCOMPARE(ui.gridLayout_52->spacing(), 6);
    QCOMPARE(ui.gridLayout_52->itemAtPosition(0, 0)->widget(), ui.frame_3);
    // The expanding spacer in column 1 takes up spare width, which keeps the frame at the left of
    // the page.
    QSpacerItem *side = ui.gridLayout_52->itemAtPosition(0, 1)->spacerItem();
    QVERIFY(side);
    QVERIFY(side->expandingDirections() & Qt::Horizontal);

    QCOMPARE(ui.frame_3->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frame_3->frameShadow(), QFrame::Raised);
    QCOMPARE(ui.frame_3->styleSheet(), FormStyle::PageFont);

    QCOMPARE(ui.frame_3->layout(), ui.gridLayout_9);
    QCOMPARE(ui.gridLayout_9->spacing(), 6);
    QCOMPARE(ui.gridLayout_9->itemAtPosition(0, 0)->widget(), ui.m_ConvSetGroupBox);
    QCOMPARE(ui.gridLayout_9->itemAtPosition(1, 0)->widget(), ui.m_OthSetGroupBox_2);
    QCOMPARE(ui.gridLayout_9->itemAtPosition(2, 0)->widget(), ui.m_OthSetGroupBox_5);
    // Row 3, below the three groups, takes up spare height so that the groups stay together at the
    // top.
    QSpacerItem *bottom = ui.gridLayout_9->itemAtPosition(3, 0)->spacerItem();
    QVERIFY(bottom);
    QVERIFY(bottom->expandingDirections() & Qt::Vertical);
}

void TestFormTab5::groups_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("topMargin");
    // The group's rows, top to bottom: heading, separator, row layouts.
    QTest::addColumn<QStringList>("rows");

    // The numbers in the layout names do not follow the order on the page: here 88 comes before
    // 74. The position in the list is what counts, so a new row has to be inserted where it
    // appears on the form.
    QTest::newRow("to gas") << "m_ConvSetGroupBox" << "verticalLayout_35" << 0
        << QStringList{"label_4", "line_7", "horizontalLayout_73", "horizontalLayout_86",
                       "horizontalLayout_88", "horizontalLayout_74", "horizontalLayout_87"};
    QTest::newRow("to petrol") << "m_OthSetGroupBox_2" << "gridLayout_65" << 0
        << QStringList{"label_6", "line_8", "horizontalLayout_75", "horizontalLayout_76",
                       "horizontalLayout_78", "horizontalLayout_77", "horizontalLayout_79"};
    QTest::newRow("protection") << "m_OthSetGroupBox_5" << "gridLayout_66" << 11
        << QStringList{"label_94", "line_24", "horizontalLayout_85", "horizontalLayout_109",
                       "horizontalLayout_110", "horizontalLayout_111", "horizontalLayout_112"};
}

void TestFormTab5::groups()
{
    QFETCH(QString, group);
    QFETCH(QString, layout);
    QFETCH(int, topMargin);
    QFETCH(QStringList, rows);

    auto *box = named<QGroupBox>(m_marked->ui.tab_5, group);
    QVERIFY(box);
    QCOMPARE(box->minimumSize(), QSize(500, 0));
    // QWIDGETSIZE_MAX is Qt's value for no limit, so only the width is capped.
    QCOMPARE(box->maximumSize(), QSize(1038, QWIDGETSIZE_MAX));
    QCOMPARE(box->styleSheet(), FormStyle::GroupPanel);
    QVERIFY(isTimesNewRoman(box->font(), 10));
    QVERIFY(box->isFlat());
    QVERIFY(box->alignment() & Qt::AlignHCenter);
    // The title is set empty by the text pass, without a lookup.
    QCOMPARE(box->title(), QString());

    QLayout *rowsLayout = box->layout();
    QVERIFY(rowsLayout);
    QCOMPARE(rowsLayout->objectName(), layout);
    QCOMPARE(rowsLayout->spacing(), 1);
    const QMargins margins = rowsLayout->contentsMargins();
    QCOMPARE(margins.left(), 11);
    QCOMPARE(margins.top(), topMargin);
    QCOMPARE(margins.right(), 11);
    // An exact count rules out extra items, such as one in a second grid column that rowOf() would
    // not see. Each group has 7: a heading, a separator and 5 row layouts.
    QCOMPARE(rowsLayout->count(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QLayoutItem *item = rowOf(rowsLayout, row);
        QVERIFY(item);
        // The first two rows hold widgets and the rest hold nested layouts. The cast gives both
        // branches of the conditional the common type QObject, which QWidget and QLayout pointers
        // do not find by themselves.
        QObject *object = item->widget() ? static_cast<QObject *>(item->widget()) : item->layout();
        QVERIFY(object);
        QCOMPARE(object->objectName(), rows.at(row));
    }

    // The loop above has already shown that rows 0 and 1 exist, so the results of rowOf() can be
    // used here without another check.
    auto *heading = qobject_cast<QLabel *>(rowOf(rowsLayout, 0)->widget());
    QVERIFY(heading);
    QCOMPARE(heading->alignment(), Qt::AlignCenter);
    QCOMPARE(heading->maximumHeight(), 30);
    QCOMPARE(heading->styleSheet(), FormStyle::ControlFont);
    QVERIFY(isTimesNewRoman(heading->font(), 12));
    auto *line = qobject_cast<QFrame *>(rowOf(rowsLayout, 1)->widget());
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    QCOMPARE(line->styleSheet(), FormStyle::SeparatorArched);
}

void TestFormTab5::rows_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    // The change-over rows stretch label and control alike and have no
    // margins; the others keep the default top and bottom margins.
    QTest::addColumn<bool>("changeOver");

    // The first five entries must stay the rows of m_ConvSetGroupBox, because the changeOver flag
    // is derived from the position in this list.
    const QList<QVector<const char *>> rows{
        {"horizontalLayout_73", "label_86", "m_ParafuelChangeTypeC"},
        {"horizontalLayout_86", "label_99", "m_ParafuelChangeEngSpeedC"},
        {"horizontalLayout_88", "label_101", "m_ParacoolantTempMinC"},
        {"horizontalLayout_74", "label_87", "m_ParafuelChangeCylC"},
        {"horizontalLayout_87", "label_100", "m_ParafuelChangeDelay"},
        {"horizontalLayout_75", "label_88", "m_ParaengSpeedMinC"},
        {"horizontalLayout_76", "label_89", "m_ParaengSpeedMaxC"},
        {"horizontalLayout_78", "label_91", "m_ParafuelChangeCoolantTempC"},
        {"horizontalLayout_77", "label_90", "m_ParagasPressureMinC"},
        {"horizontalLayout_79", "label_92", "m_ParalowPressToOilDelay"},
        {"horizontalLayout_85", "label_96", "m_Paraenvehiclesp"},
        {"horizontalLayout_109", "label_98", "m_ParaengSpeedrelease"},
        {"horizontalLayout_110", "label_102", "m_ParafuelChangetoPMAP"},
        {"horizontalLayout_111", "label_103", "m_ParafuelChangetoGMAP"},
        {"horizontalLayout_112", "label_104", "m_ParaToGasDelay"},
    };
    // The control's name also serves as the name of the data row. Index 4, horizontalLayout_87, is
    // the last with changeOver true; index 5, horizontalLayout_75, gets false. Adding a
    // change-over row means raising the 5 as well.
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i][2]) << rows[i][0] << rows[i][1] << rows[i][2] << (i < 5);
}

void TestFormTab5::rows()
{
    QFETCH(QString, layout);
    QFETCH(QString, label);
    QFETCH(QString, control);
    QFETCH(bool, changeOver);

    auto *row = named<QHBoxLayout>(m_plain->ui.tab_5, layout);
    QVERIFY(row);
    QCOMPARE(row->spacing(), 0);
    // Each row is a label, a spacer and a control, in that order. The count is checked first
    // because the lines below dereference items 0 to 2.
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(0)->widget()->objectName(), label);
    QVERIFY(row->itemAt(1)->spacerItem());
    QVERIFY(row->itemAt(1)->expandingDirections() & Qt::Horizontal);
    QCOMPARE(row->itemAt(2)->widget()->objectName(), control);

    const QMargins margins = row->contentsMargins();
    QCOMPARE(margins.left(), 0);
    QCOMPARE(margins.right(), 0);
    const int stretch = changeOver ? 1 : 0;
    QCOMPARE(row->stretch(0), stretch);
    QCOMPARE(row->stretch(1), 0);
    QCOMPARE(row->stretch(2), stretch);
    // Top and bottom margins are compared for the change-over rows only; in the other rows they
    // are left unchecked.
    if (changeOver) {
        QCOMPARE(margins.top(), 0);
        QCOMPARE(margins.bottom(), 0);
    }

    for (QWidget *widget : {row->itemAt(0)->widget(), row->itemAt(2)->widget()}) {
        QCOMPARE(widget->styleSheet(), FormStyle::ControlFont);
        QVERIFY(isTimesNewRoman(widget->font(), 12));
        QVERIFY(widget->toolTip().isEmpty());
    }
    // The minimum width is larger than the maximum: both are kept as given.
    QWidget *controlWidget = row->itemAt(2)->widget();
    QCOMPARE(controlWidget->minimumSize(), QSize(400, 0));
    QCOMPARE(controlWidget->maximumSize(), QSize(300, QWIDGETSIZE_MAX));
}

void TestFormTab5::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The 18 captions are the 3 group headings and the 15 row labels, which matches the QLabel
    // count in census().
    const QList<QPair<const char *, const char *>> captions{
        {"label_4", "转为燃气设置"},
        {"label_86", "转换方式"},
        {"label_99", "转速/rpm"},
        {"label_101", "水温/°C"},
        {"label_87", "逐缸切换"},
        {"label_100", "油转气延迟/s"},
        {"label_6", "转为燃油设置"},
        {"label_88", "最小转速/rpm"},
        {"label_89", "最大转速/rpm"},
        {"label_91", "最小水温/°C"},
        {"label_90", "最小压力/bar"},
        {"label_92", "低压延迟/s"},
        {"label_94", "转速保护设置"},
        {"label_96", "保护车速/kmh"},
        {"label_98", "解除转速/rpm"},
        {"label_102", "转油真空/bar"},
        {"label_103", "转气真空/bar"},
        {"label_104", "转气延迟/s"},
    };
    for (const auto &caption : captions)
        QTest::newRow(caption.first) << caption.first << QString::fromUtf8(caption.second);
}

// Without a translator the captions are the source texts; with one, each
// came through the lookup.
void TestFormTab5::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto *plain = named<QLabel>(m_plain->ui.tab_5, name);
    QVERIFY(plain);
    QCOMPARE(plain->text(), text);
    const QString marked = named<QLabel>(m_marked->ui.tab_5, name)->text();
    // The mark shows that the text went through the lookup, and taking it off must give back the
    // source text, which shows that the right caption was looked up.
    QVERIFY(MarkingTranslator::isMarked(marked));
    QCOMPARE(MarkingTranslator::unmarked(marked), text);
}

void TestFormTab5::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    // The numbers are doubles so that one table serves both QSpinBox and QDoubleSpinBox; integers
    // of this size are held exactly.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");   // 0 for the integer spin boxes
    QTest::addColumn<double>("value");

    // In each row the starting value equals the minimum. Here 0 would lie outside 500 to 5000, so
    // the box starts at 500.
    QTest::newRow("change-over speed") << "m_ParafuelChangeEngSpeedC" << 500.0 << 5000.0 << 100.0 << 0 << 500.0;
    QTest::newRow("coolant") << "m_ParacoolantTempMinC" << 10.0 << 80.0 << 1.0 << 0 << 10.0;
    QTest::newRow("cylinders") << "m_ParafuelChangeCylC" << 0.0 << 500.0 << 1.0 << 0 << 0.0;
    QTest::newRow("delay") << "m_ParafuelChangeDelay" << 0.0 << 250.0 << 1.0 << 0 << 0.0;
    QTest::newRow("min speed") << "m_ParaengSpeedMinC" << 0.0 << 2000.0 << 10.0 << 0 << 0.0;
    QTest::newRow("max speed") << "m_ParaengSpeedMaxC" << 2500.0 << 10000.0 << 100.0 << 0 << 2500.0;
    QTest::newRow("min coolant") << "m_ParafuelChangeCoolantTempC" << 0.0 << 40.0 << 1.0 << 0 << 0.0;
    QTest::newRow("min pressure") << "m_ParagasPressureMinC" << 0.0 << 1.5 << 0.1 << 1 << 0.0;
    QTest::newRow("low-pressure delay") << "m_ParalowPressToOilDelay" << 0.0 << 5.0 << 0.1 << 1 << 0.0;
    QTest::newRow("vehicle speed") << "m_Paraenvehiclesp" << 0.0 << 120.0 << 10.0 << 0 << 0.0;
    QTest::newRow("release speed") << "m_ParaengSpeedrelease" << 0.0 << 6000.0 << 100.0 << 0 << 0.0;
    QTest::newRow("to petrol MAP") << "m_ParafuelChangetoPMAP" << 0.0 << 2.0 << 0.01 << 2 << 0.0;
    QTest::newRow("to gas MAP") << "m_ParafuelChangetoGMAP" << 0.0 << 2.0 << 0.01 << 2 << 0.0;
    QTest::newRow("to gas delay") << "m_ParaToGasDelay" << 0.0 << 5.0 << 0.1 << 1 << 0.0;
}

void TestFormTab5::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, value);

    auto *box = named<QAbstractSpinBox>(m_plain->ui.tab_5, name);
    QVERIFY(box);
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // list at its commas into further macro arguments.
    QCOMPARE(SpinBoxSettings::of(box), (SpinBoxSettings{minimum, maximum, step, decimals, value}));
    // 0.0 or 0.00: the shown text follows the decimals.
    if (qobject_cast<QDoubleSpinBox *>(box))
        QCOMPARE(box->text(), QString::number(value, 'f', decimals));
    // Read by property name, because QAbstractSpinBox has no prefix() or suffix(); QSpinBox and
    // QDoubleSpinBox each declare their own.
    QCOMPARE(box->property("prefix").toString(), QString());
    QCOMPARE(box->property("suffix").toString(), QString());
}

void TestFormTab5::spinBoxesClamp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("shown");

    // The two speed ranges meet nowhere: 2000 is the highest minimum,
    // 2500 the lowest maximum.
    QTest::newRow("max speed below") << "m_ParaengSpeedMaxC" << 2400.0 << 2500.0;
    // An out-of-range value is moved to the nearest limit and not refused: 2100 in a range of 0 to
    // 2000 ends as 2000.
    QTest::newRow("min speed above") << "m_ParaengSpeedMinC" << 2100.0 << 2000.0;
    QTest::newRow("max speed top") << "m_ParaengSpeedMaxC" << 12000.0 << 10000.0;
    QTest::newRow("change-over speed below") << "m_ParafuelChangeEngSpeedC" << 100.0 << 500.0;
    QTest::newRow("MAP hundredths") << "m_ParafuelChangetoPMAP" << 1.23 << 1.23;
    QTest::newRow("MAP above") << "m_ParafuelChangetoGMAP" << 2.5 << 2.0;
    // This value is within 0 to 1.5 but is rounded to the box's one decimal, so 1.23 becomes 1.2.
    // The MAP box has two decimals and keeps 1.23.
    QTest::newRow("pressure tenths") << "m_ParagasPressureMinC" << 1.23 << 1.2;
    QTest::newRow("pressure above") << "m_ParagasPressureMinC" << 1.6 << 1.5;
}

void TestFormTab5::spinBoxesClamp()
{
    QFETCH(QString, name);
    QFETCH(double, set);
    QFETCH(double, shown);

    // A new form for each data row keeps the change out of m_plain, whose starting values
    // spinBoxes() compares.
    FormHost host;
    auto *box = named<QAbstractSpinBox>(host.ui.tab_5, name);
    QVERIFY(box);
    QCOMPARE(setSpinBoxValue(box, set), shown);
}

void TestFormTab5::typingWaitsForReturn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("confirmed");

    // Each typed value differs from the box's starting value, so that Return has a change to
    // report: 500 becomes 2300 here, for example.
    QTest::newRow("change-over speed") << "m_ParafuelChangeEngSpeedC" << "2300" << 2300.0;
    QTest::newRow("max speed") << "m_ParaengSpeedMaxC" << "6500" << 6500.0;
    // A partial entry such as 0.7 already lies within 0 to 2, so a box that reported while typing
    // would give itself away here. With 2300 the partial entries 2, 23 and 230 are all below the
    // minimum of 500.
    QTest::newRow("to gas MAP") << "m_ParafuelChangetoGMAP" << "0.75" << 0.75;
    QTest::newRow("low-pressure delay") << "m_ParalowPressToOilDelay" << "2.5" << 2.5;
}

void TestFormTab5::typingWaitsForReturn()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, confirmed);

    FormHost host;
    auto *box = named<QAbstractSpinBox>(host.ui.tab_5, name);
    QVERIFY(box);
    // The form is shown before typing starts, and the test stops here if that does not succeed.
    QVERIFY(host.showWith(box));
    const SpinBoxEntry entry = typeIntoSpinBox(box, typed);
    // Checked before the lists, because an empty list of reports means nothing unless the box was
    // being watched.
    QVERIFY(entry.watched);
    QCOMPARE(entry.reportedWhileTyping.size(), 0);
    QCOMPARE(entry.shownBeforeReturn, typed);
    // Exactly one report is expected. The size check also protects first() below, which must not
    // be called on an empty list.
    QCOMPARE(entry.reportedOnReturn.size(), 1);
    QCOMPARE(entry.reportedOnReturn.first(), confirmed);
    QCOMPARE(entry.valueAfterReturn, confirmed);
}

void TestFormTab5::changeOverMode()
{
    QComboBox *plain = m_plain->ui.m_ParafuelChangeTypeC;
    // The order matters as well as the texts, since the first item has to be the one selected at
    // the start.
    const QStringList items{QString::fromUtf8("加速转换"), QString::fromUtf8("减速转换")};
    QCOMPARE(itemTexts(plain), items);
    QCOMPARE(plain->currentIndex(), 0);
    QCOMPARE(plain->currentText(), items.first());
    QVERIFY(!plain->isEditable());

    QComboBox *marked = m_marked->ui.m_ParafuelChangeTypeC;
    // The equal count keeps the index valid for both lists in the loop below.
    QCOMPARE(marked->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QVERIFY(MarkingTranslator::isMarked(marked->itemText(i)));
        QCOMPARE(MarkingTranslator::unmarked(marked->itemText(i)), items.at(i));
    }
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a .cpp file, so its moc output is included after it, at the end.
QTEST_MAIN(TestFormTab5)
#include "tst_formtab5.moc"
