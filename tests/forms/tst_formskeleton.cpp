// The frame of the main window form: window properties, title bar, stacked
// pages, insertion layouts, the text pass and the slots wired by name.
#include "formcensus.h"
#include "formhost.h"
#include "formlayouts.h"
#include "formstyles.h"
#include "markingtranslator.h"

#include <QSpacerItem>
#include <QtTest>

#include <memory>

namespace {

// A window with slots named like the main window's, to see when the form
// wires them.
class SlotHost : public QWidget
{
    Q_OBJECT
public:
    // setupUi connects slots by name as its last step, so page changes it makes before that do not
    // reach the counters.
    SlotHost() { ui.setupUi(this); }
    Ui::MainGUI ui;
    // Initialised before the constructor body runs, so a signal delivered during setupUi would
    // stay visible in the counts.
    int mainTabChanges = 0;
    int parameterPageChanges = 0;
    int mapPageChanges = 0;
    int closeClicks = 0;

public slots:
    // Wiring by name needs the exact pattern on_object_signal with matching parameters. Renaming
    // the slot or the form object breaks the connection without a compile error.
    void on_MainTab_currentChanged(int) { ++mainTabChanges; }
    void on_tabWidget_currentChanged(int) { ++parameterPageChanges; }
    void on_m_mapsWidget_currentChanged(int) { ++mapPageChanges; }
    void on_mainGUIclose_clicked() { ++closeClicks; }
};

// Names come in index order, so comparing the list also fixes the index of each page.
QStringList pageNames(const QStackedWidget *stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names << stack->widget(i)->objectName();
    return names;
}

QMargins margins(int all) { return QMargins(all, all, all, all); }

} // namespace

class TstFormSkeleton : public QObject
{
    Q_OBJECT

private slots:
    void windowGetsTheFormNameOnlyWithoutOne();
    void windowProperties();
    void frameTree();
    void titleBar();
    void stackedPagesInOrderWithTheirFirstPages();
    void insertionLayoutsStartEmpty();
    void textPassUsesTheFormContext();
    void slotsAreWiredAfterThePagesAreChosen();
};

void TstFormSkeleton::windowGetsTheFormNameOnlyWithoutOne()
{
    // The host has no object name beforehand, so the form supplies its own.
    FormHost unnamed;
    QCOMPARE(unnamed.objectName(), QStringLiteral("MainGUI"));

    QWidget named;
    // Set before setupUi: a name already present must survive it.
    named.setObjectName(QStringLiteral("mainWindow"));
    Ui::MainGUI ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mainWindow"));
}

void TstFormSkeleton::windowProperties()
{
    FormHost host;
    QCOMPARE(host.windowTitle(), QStringLiteral("QUNEL AUTOGAS"));
    QCOMPARE(host.windowModality(), Qt::NonModal);
    QCOMPARE(host.size(), QSize(897, 1104));
    QCOMPARE(host.minimumSize(), QSize(400, 0));
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so only the minimum width restricts the
    // window.
    QCOMPARE(host.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(host.font().pointSize(), 12);
    QVERIFY(!host.font().bold());
    QVERIFY(!host.font().italic());
    QCOMPARE(host.styleSheet(), FormStyle::WindowFont);
}

void TstFormSkeleton::frameTree()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    // The checks walk from the outside in: window, verticalLayout_13, frame_6, gridLayout_2, and
    // then the parts placed in that grid.
    QCOMPARE(host.layout(), ui.verticalLayout_13);
    QCOMPARE(ui.verticalLayout_13->spacing(), 0);
    QCOMPARE(ui.verticalLayout_13->contentsMargins(), margins(0));
    QCOMPARE(ui.verticalLayout_13->count(), 1);
    QCOMPARE(ui.verticalLayout_13->itemAt(0)->widget(), ui.frame_6);
    QCOMPARE(ui.frame_6->frameShape(), QFrame::Box);
    QCOMPARE(ui.frame_6->frameShadow(), QFrame::Plain);
    QCOMPARE(ui.frame_6->lineWidth(), 1);

    QCOMPARE(ui.frame_6->layout(), ui.gridLayout_2);
    QCOMPARE(ui.gridLayout_2->spacing(), 0);
    QCOMPARE(ui.gridLayout_2->contentsMargins(), margins(0));
    // The fields are row, column, row span and column span. The title bar covers both columns,
    // with LeftGUI and RightGUI side by side beneath it.
    QCOMPARE(placeOf(ui.gridLayout_2, ui.r_Speed_W_2), (GridPlace{0, 0, 1, 2}));
    QCOMPARE(placeOf(ui.gridLayout_2, ui.LeftGUI), (GridPlace{1, 0, 1, 1}));
    QCOMPARE(placeOf(ui.gridLayout_2, ui.RightGUI), (GridPlace{1, 1, 1, 1}));

    QVERIFY(!ui.LeftGUI->autoFillBackground());
    QCOMPARE(ui.LeftGUI->styleSheet(), QString());
    QCOMPARE(ui.verticalLayout_7->contentsMargins(), margins(0));
    QCOMPARE(ui.verticalLayout_7->itemAt(0)->widget(), ui.frame_5);
    QCOMPARE(ui.frame_5->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frame_5->frameShadow(), QFrame::Raised);
    QCOMPARE(ui.gridLayout_59->contentsMargins(), margins(0));
    // The pattern for each of the four stacks below: an insertion layout in row 0 and the stacked
    // widget in row 1 of the same grid.
    QCOMPARE(placeOf(ui.gridLayout_59, ui.MainTabBarLayout), (GridPlace{0, 0, 1, 1}));
    QCOMPARE(placeOf(ui.gridLayout_59, ui.MainTab), (GridPlace{1, 0, 1, 1}));
    QCOMPARE(ui.MainTab->font().pointSize(), 12);

    QCOMPARE(ui.Parameter->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(ui.gridLayout_28->contentsMargins(), margins(0));
    QCOMPARE(placeOf(ui.gridLayout_28, ui.tabWidgetBarLayout), (GridPlace{0, 0, 1, 1}));
    QCOMPARE(placeOf(ui.gridLayout_28, ui.tabWidget), (GridPlace{1, 0, 1, 1}));
    QCOMPARE(ui.tabWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(ui.tabWidget->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(ui.tabWidget->font().pointSize(), 12);

    QCOMPARE(placeOf(ui.gridLayout_32, ui.tabWidgetLayout_13), (GridPlace{0, 0, 1, 1}));
    QCOMPARE(placeOf(ui.gridLayout_32, ui.tabWidget_2), (GridPlace{1, 0, 1, 1}));
    QCOMPARE(ui.tabWidget_2->styleSheet(), FormStyle::GroupPanelSpaced);

    // The two spacings differ, and QGridLayout::spacing() returns -1 in that case, so each is read
    // by itself.
    QCOMPARE(ui.gridLayout_31->horizontalSpacing(), 0);
    QCOMPARE(ui.gridLayout_31->verticalSpacing(), 6);
    QCOMPARE(ui.gridLayout_31->contentsMargins(), margins(0));
    QCOMPARE(placeOf(ui.gridLayout_31, ui.m_mapsWidgetBar), (GridPlace{0, 0, 1, 1}));
    QCOMPARE(placeOf(ui.gridLayout_31, ui.m_mapsWidget), (GridPlace{1, 0, 1, 1}));
}

void TstFormSkeleton::titleBar()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    const QColor blue(0, 170, 255);
    // Equal minimum and maximum fix the bar at 40 pixels whatever the window's height.
    QCOMPARE(ui.r_Speed_W_2->minimumHeight(), 40);
    QCOMPARE(ui.r_Speed_W_2->maximumHeight(), 40);
    QVERIFY(!ui.r_Speed_W_2->autoFillBackground());
    QCOMPARE(ui.r_Speed_W_2->styleSheet(), FormStyle::TitleBar);
    // Three groups times three roles, nine colours in all. A colour set only for the active group
    // would show up as a difference in an inactive or disabled window.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            QCOMPARE(ui.r_Speed_W_2->palette().color(group, role), blue);
    }
    QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(9, 0, 9, 0));
    QCOMPARE(ui.horizontalLayout->spacing(), 6);

    // Left to right: logo, ECU line, spacer, the four buttons.
    QHBoxLayout *bar = ui.horizontalLayout;
    // Two labels, one spacer and four buttons. Checking the count first keeps the fixed indices
    // below within range.
    QCOMPARE(bar->count(), 7);
    QCOMPARE(bar->itemAt(0)->widget(), ui.label_14);
    QCOMPARE(bar->itemAt(1)->widget(), ui.eCUInfo);
    // Also guards the next line, because spacerItem() is null for an item that holds a widget or a
    // layout.
    QVERIFY(bar->itemAt(2)->spacerItem());
    // The expanding spacer takes the spare width and so pushes the buttons to the right end.
    QCOMPARE(bar->itemAt(2)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    const QList<QToolButton *> buttons{ui.mainGUImenu, ui.mainGUIminiz, ui.mainGUImaxornor, ui.mainGUIclose};
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton *button = buttons.at(i);
        // The buttons follow the spacer at index 2, so they occupy items 3 to 6; mainGUIclose, at
        // i = 3, is item 6.
        QCOMPARE(bar->itemAt(3 + i)->widget(), button);
        QCOMPARE(button->minimumSize(), QSize(20, 20));
        QCOMPARE(button->maximumSize(), QSize(20, 20));
        QCOMPARE(button->iconSize(), QSize(20, 20));
        QVERIFY(button->autoRaise());
        QCOMPARE(button->text(), QStringLiteral("..."));
        QVERIFY(button->icon().isNull());
        QVERIFY(!button->menu());
    }
    QCOMPARE(ui.mainGUImenu->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.mainGUImenu->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(ui.mainGUImenu->palette().color(QPalette::Active, QPalette::AlternateBase), QColor(0, 255, 0));
    QCOMPARE(ui.mainGUImaxornor->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(118, 116, 108));

    QCOMPARE(ui.label_14->minimumSize(), QSize(36, 36));
    QCOMPARE(ui.label_14->maximumSize(), QSize(36, 36));
    QVERIFY(ui.label_14->hasScaledContents());
    // Qt::ReturnByValue selects the overload that returns a pixmap object instead of a pointer.
    QVERIFY(showsPicture(ui.label_14->pixmap(Qt::ReturnByValue), QStringLiteral(":/images/logo.ico")));
    QCOMPARE(ui.label_14->text(), QString());
    QCOMPARE(ui.label_14->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(ui.eCUInfo->text(), QStringLiteral("PIRLEN AUTOGAS"));
    QCOMPARE(ui.eCUInfo->font().pointSize(), 12);
    QCOMPARE(ui.eCUInfo->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(ui.eCUInfo->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(118, 116, 108));
}

void TstFormSkeleton::stackedPagesInOrderWithTheirFirstPages()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    // Code that turns pages by number depends on this order: index 3 is MAPCalibration and index 5
    // is Scope.
    QCOMPARE(pageNames(ui.MainTab), (QStringList{"Parameter", "page", "tab_13", "MAPCalibration", "Diagnosis", "Scope"}));
    QCOMPARE(pageNames(ui.tabWidget), (QStringList{"tab_4", "tab_5", "tab_6", "tab_7", "tab_8"}));
    QCOMPARE(pageNames(ui.tabWidget_2), (QStringList{"tab_14", "tab_15", "tab_16", "tab_17", "page_2"}));
    QCOMPARE(pageNames(ui.m_mapsWidget), (QStringList{"mapTab", "mapTab_1", "mapTab_2", "mapTab_3", "mapTab_4",
                                                      "page_3", "page_4", "page_5", "page_6", "page_7"}));
    // The stacks do not all start at index 0: tabWidget and tabWidget_2 start on their last page,
    // index 4, and m_mapsWidget starts at index 1.
    QCOMPARE(ui.MainTab->currentWidget(), ui.Parameter);
    QCOMPARE(ui.tabWidget->currentWidget(), ui.tab_8);
    QCOMPARE(ui.tabWidget_2->currentWidget(), ui.page_2);
    QCOMPARE(ui.m_mapsWidget->currentWidget(), ui.mapTab_1);
    // The pages of a stacked widget belong to it alone.
    QCOMPARE(ui.tab_4->parentWidget(), ui.tabWidget);
    // There is no tab widget: the tab bars come at run time.
    QVERIFY(host.findChildren<QTabWidget *>().isEmpty());
}

void TstFormSkeleton::insertionLayoutsStartEmpty()
{
    FormHost host;
    Ui::MainGUI &ui = host.ui;
    // A side given as -1 is left to the style. Only the bottom value of each case is compared
    // below.
    const QMargins bottomOnly(-1, -1, -1, 0);
    struct Case { QLayout *layout; QMargins margins; };
    const QList<Case> cases{
        {ui.MainTabBarLayout, bottomOnly},
        {ui.tabWidgetBarLayout, bottomOnly},
        {ui.tabWidgetLayout_13, bottomOnly},
        {ui.m_mapsWidgetBar, QMargins(-1, -1, -1, 6)},
    };
    for (const Case &c : cases) {
        // The cast also confirms a vertical box; the message carries the object name because the
        // cases share one loop.
        QVERIFY2(qobject_cast<QVBoxLayout *>(c.layout), qPrintable(c.layout->objectName()));
        QCOMPARE(c.layout->count(), 0);
        QCOMPARE(c.layout->spacing(), 6);
        // An unset side reads back through the style, so compare the given ones.
        QCOMPARE(c.layout->contentsMargins().bottom(), c.margins.bottom());
    }
    // The default constraint lets the layout follow whatever is inserted later.
    QCOMPARE(ui.MainTabBarLayout->sizeConstraint(), QLayout::SetDefaultConstraint);
}

void TstFormSkeleton::textPassUsesTheFormContext()
{
    const std::unique_ptr<FormHost> host = FormHost::buildMarked();
    const Ui::MainGUI &ui = host->ui;

    // The window title goes through the translator too, and without its mark it must equal the
    // source text.
    QVERIFY(MarkingTranslator::isMarked(host->windowTitle()));
    QCOMPARE(MarkingTranslator::unmarked(host->windowTitle()), QStringLiteral("QUNEL AUTOGAS"));
    // Set by the form itself, never translated.
    QCOMPARE(ui.eCUInfo->text(), QStringLiteral("PIRLEN AUTOGAS"));
    // Compares equal without unmarking, so the window's style sheet is not translated.
    QCOMPARE(host->styleSheet(), FormStyle::WindowFont);

    const FormCensus titleBar = FormCensus::of(ui.r_Speed_W_2);
    QCOMPARE(titleBar.translatedTexts, 4);  // the four "..." buttons
    // Four buttons, two labels and the layout. The spacer is counted separately, since a layout
    // spacer is no QObject and has no name.
    QCOMPARE(titleBar.named(), 7);
    QCOMPARE(titleBar.spacers, 1);
    QCOMPARE(titleBar.perClass.value("QToolButton"), 4);
    QCOMPARE(titleBar.perClass.value("QLabel"), 2);
    QCOMPARE(titleBar.perClass.value("QHBoxLayout"), 1);
}

void TstFormSkeleton::slotsAreWiredAfterThePagesAreChosen()
{
    SlotHost host;
    // The form turned three stacks to their first pages before wiring.
    QCOMPARE(host.mainTabChanges, 0);
    QCOMPARE(host.parameterPageChanges, 0);
    QCOMPARE(host.mapPageChanges, 0);

    // A stack emits currentChanged only when the index really changes, so each new index differs
    // from the start page: 0 to 3 here, then 4 to 0 and 1 to 0. A count of exactly 1 also rules
    // out a double connection.
    host.ui.MainTab->setCurrentIndex(3);
    QCOMPARE(host.mainTabChanges, 1);
    host.ui.tabWidget->setCurrentIndex(0);
    QCOMPARE(host.parameterPageChanges, 1);
    host.ui.m_mapsWidget->setCurrentIndex(0);
    QCOMPARE(host.mapPageChanges, 1);

    // The window is shown first so that the button is visible and laid out when the mouse event is
    // sent to its centre.
    host.show();
    QTest::mouseClick(host.ui.mainGUIclose, Qt::LeftButton);
    QCOMPARE(host.closeClicks, 1);
}

// The moc output included below covers SlotHost as well, whose slots are found by name through its
// meta-object.
QTEST_MAIN(TstFormSkeleton)
#include "tst_formskeleton.moc"
