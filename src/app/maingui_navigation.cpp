// Main window: the four run-time tab bars, the page changes and the window's timers.
#include "maingui.h"
#include "ui_maingui.h"

#include "mapwidget.h"
#include "tabbarform.h"
#include "windowlog.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

// Two static tables drive the making of the window's timers and tab bars; the rest switches pages
// and decides which timers run. createTabBars and createTimers walk the tables, make each object
// as a child of the window and store it through a pointer to member. A tab choice goes from the
// bar to its idxChangedFun slot, which turns a stack page. The handlers for the main and parameter
// stacks then start and stop the page timers to suit what is on screen. They work on the timer
// members directly, so the timers must exist before the first page change.
struct MainGUI::TimerSpec
{
    // Serves both as the object name and as the key that createTimer searches for, so it must be
    // unique in the table.
    const char *name;
    QTimer *MainGUI::*timer;
    int intervalMs; // 0: set when started
    void (MainGUI::*slot)();
    // When true the timer ticks from its creation, without waiting for a page change. The page
    // handlers later stop those that belong to a page not on screen.
    bool startedAtConstruction;
};

// In creation order. None is single-shot.
const MainGUI::TimerSpec MainGUI::TimerSpecs[] = {
    {"m_ScopeTimer", &MainGUI::m_ScopeTimer, 100, &MainGUI::m_ScopeTimerTo, false},
    {"m_rightGUIUpdataTimer1", &MainGUI::m_rightGUIUpdataTimer1, 800, &MainGUI::rightGUIUpdataTimer1To, true},
    {"m_rightGUIUpdataTimer", &MainGUI::m_rightGUIUpdataTimer, 800, &MainGUI::rightGUIUpdataTimerTo, true},
    {"m_clearActionTimer", &MainGUI::m_clearActionTimer, 25, &MainGUI::clearActionTimerTo, false},
    {"m_obdclearActionTimer", &MainGUI::m_obdclearActionTimer, 25, &MainGUI::obdclearActionTimerTo, false},
    {"m_RailTypeActionTimer", &MainGUI::m_RailTypeActionTimer, 25, &MainGUI::RailTypeActionTimerTo, false},
    {"m_autoupdateProgressTimer", &MainGUI::m_autoupdateProgressTimer, 500, &MainGUI::m_autoupdateProgressTimerTo,
     false},
    {"m_autoupdateProcTimer", &MainGUI::m_autoupdateProcTimer, 500, &MainGUI::m_autoupdateProcTimerTo, false},
    {"m_autoupdateVarTimer", &MainGUI::m_autoupdateVarTimer, 500, &MainGUI::m_autoupdateVarTimerTo, false},
    {"m_runupdateProgressTimer", &MainGUI::m_runupdateProgressTimer, 500, &MainGUI::m_runupdateProgressTimerTo,
     false},
    {"m_updateMainTabIndex5Timer", &MainGUI::m_updateMainTabIndex5Timer, 3000, &MainGUI::updateMainTabIndex5TimerTo,
     true},
    {"m_fuelActionTimer", &MainGUI::m_fuelActionTimer, 1000, &MainGUI::m_fuelActionTimerTo, false},
    {"m_EngPyhToothNumTimer", &MainGUI::m_EngPyhToothNumTimer, 1000, &MainGUI::m_EngPyhToothNumTimerTo, true},
    {"m_gaspollTimer", &MainGUI::m_gaspollTimer, 500, &MainGUI::m_gaspollTimerTo, true},
    {"m_OBDUpdateTimer", &MainGUI::m_OBDUpdateTimer, 2000, &MainGUI::m_OBDUpdateTimerTo, true},
    {"m_GasFuelTimeTimer", &MainGUI::m_GasFuelTimeTimer, 1000, &MainGUI::m_GasFuelTimeTimerTo, true},
    {"m_loadParamTimer", &MainGUI::m_loadParamTimer, 100, &MainGUI::m_loadParamTimerTo, false},
    {"m_ConnectInfoTimer", &MainGUI::m_ConnectInfoTimer, 1000, &MainGUI::ConnectInfoTimerTo, false},
    {"m_conGasTimer", &MainGUI::m_conGasTimer, 1000, &MainGUI::m_conGasTimerTo, false},
    {"m_fastFlashTimer", &MainGUI::m_fastFlashTimer, 0, &MainGUI::m_fastFlashTimerTo, false},
    {"m_gasLowTimer", &MainGUI::m_gasLowTimer, 0, &MainGUI::gasLowTimerTo, false},
    {"m_gasFlashTimer", &MainGUI::m_gasFlashTimer, 0, &MainGUI::gasFlashTimerTo, false},
    {"m_dalayTimer", &MainGUI::m_dalayTimer, 0, &MainGUI::dalayTimerTo, false},
};

// One row per tab bar. A title's position is also the page number that the slot passes to its
// stack, so the titles must stay in the order of the stack's pages.
struct MainGUI::TabBarSpec
{
    const char *name;
    TabBarForm *MainGUI::*bar;
    // Source texts only: QT_TR_NOOP marks them for the translation tools, and tr() looks them up
    // when the bar is built.
    QList<const char *> titles;
    // Positions in titles, counted from 0. These tabs are hidden, not removed, so the tabs after
    // them keep their numbers: with 2 hidden in the main bar, the chart tab is still 3, the value
    // of MapPage below.
    QList<int> hiddenTabs;
    void (MainGUI::*slot)(int);
};

// In creation order.
const MainGUI::TabBarSpec MainGUI::TabBarSpecs[] = {
    {"m_paraTabBar",
     &MainGUI::m_paraTabBar,
     {QT_TR_NOOP("车辆参数设置"), QT_TR_NOOP("转换设置"), QT_TR_NOOP("传感器和执行器设置"), QT_TR_NOOP("高级设置"),
      QT_TR_NOOP("OBD设置")},
     {},
     &MainGUI::idxChangedFun_1},
    // The correction-curve and scope pages are built but not offered.
    {"m_mainTabBar",
     &MainGUI::m_mainTabBar,
     {QT_TR_NOOP("参数"), QT_TR_NOOP("自动标定"), QT_TR_NOOP("曲线"), QT_TR_NOOP("图表"), QT_TR_NOOP("诊断"),
      QT_TR_NOOP("示波器")},
     {2, 5},
     &MainGUI::idxChangedFun},
    {"m_corrTabBar",
     &MainGUI::m_corrTabBar,
     {QT_TR_NOOP("脉宽比例"), QT_TR_NOOP("脉宽修正"), QT_TR_NOOP("压力修正"), QT_TR_NOOP("气温修正"),
      QT_TR_NOOP("水温修正")},
     {},
     &MainGUI::idxChangedFun_2},
    // The ECU's version and settings decide later which maps are offered.
    {"m_mapTabBar",
     &MainGUI::m_mapTabBar,
     {QT_TR_NOOP("油气比例"), QT_TR_NOOP("缸外修正"), QT_TR_NOOP("轨压修正"), QT_TR_NOOP("点火提前角(°CA)"),
      QT_TR_NOOP("剩余脉宽(ms)"), QT_TR_NOOP("轨压仿真"), QT_TR_NOOP("剩余油量修正1(ms)"),
      QT_TR_NOOP("剩余油量修正2(ms)"), QT_TR_NOOP("负荷修正B1"), QT_TR_NOOP("负荷修正B2")},
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     &MainGUI::idxChangedFun_3},
};

void MainGUI::createTabBars()
{
    for (const TabBarSpec &spec : TabBarSpecs) {
        QStringList titles;
        for (const char *title : spec.titles)
            titles << tr(title);
        auto *bar = new TabBarForm(titles, this);
        bar->setObjectName(QString::fromLatin1(spec.name));
        connect(bar, &TabBarForm::idxChanged, this, spec.slot);
        // Every tab is set one way or the other. On the map bar, with 1 to 9 listed as hidden,
        // this leaves tab 0 alone.
        for (int tab = 0; tab < titles.size(); ++tab)
            bar->setTabVisible(tab, !spec.hiddenTabs.contains(tab));
        this->*spec.bar = bar;
    }
    // The layouts can be filled only after the loop, which sets these four members.
    ui->MainTabBarLayout->addWidget(m_mainTabBar);
    ui->m_mapsWidgetBar->addWidget(m_mapTabBar);
    ui->tabWidgetBarLayout->addWidget(m_paraTabBar);
    ui->tabWidgetLayout_13->addWidget(m_corrTabBar);
}

// Looks its row up by name, so a single timer can be made ahead of the rest. The name must match a
// row, since the row supplies the interval, the slot and the member to fill.
void MainGUI::createTimer(const char *name)
{
    const TimerSpec *spec = std::find_if(std::begin(TimerSpecs), std::end(TimerSpecs),
                                         [name](const TimerSpec &s) { return qstrcmp(s.name, name) == 0; });
    Q_ASSERT(spec != std::end(TimerSpecs));
    auto *timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    // A 0 in the table leaves the interval at QTimer's default, so the code that starts such a
    // timer has to supply one.
    if (spec->intervalMs > 0)
        timer->setInterval(spec->intervalMs);
    connect(timer, &QTimer::timeout, this, spec->slot);
    if (spec->startedAtConstruction)
        timer->start();
    // A non-null member is how createTimers recognises a timer that already exists.
    this->*spec->timer = timer;
}

void MainGUI::createTimers()
{
    for (const TimerSpec &spec : TimerSpecs) {
        // Skips a timer made earlier by name, which would otherwise be created and connected a
        // second time. This relies on the members being null until createTimer fills them.
        if (!(this->*spec.timer))
            createTimer(spec.name);
    }
}

// Each selection turns its stack to page 0; the parameter and map stacks
// change page here and so set their pages' timers.
void MainGUI::selectFirstPages()
{
    // Needs the bars from createTabBars.
    for (TabBarForm *bar : {m_mainTabBar, m_paraTabBar, m_corrTabBar, m_mapTabBar})
        bar->setCurrentIndex(0);
}

void MainGUI::idxChangedFun(int idx)
{
    ui->MainTab->setCurrentIndex(idx);
}

void MainGUI::idxChangedFun_1(int idx)
{
    ui->tabWidget->setCurrentIndex(idx);
}

void MainGUI::idxChangedFun_2(int idx)
{
    ui->tabWidget_2->setCurrentIndex(idx);
}

void MainGUI::idxChangedFun_3(int idx)
{
    ui->m_mapsWidget->setCurrentIndex(idx);
}

// Applies a complete choice: a timer in the first list that is missing from the second is stopped.
// Starting a timer that already runs restarts its interval, so its next tick comes a full period
// later. A null entry in running matches no created timer and so stands for "none".
void MainGUI::setRunningTimers(const QList<QTimer *> &timers, const QList<QTimer *> &running)
{
    for (QTimer *timer : timers) {
        if (running.contains(timer))
            timer->start();
        else
            timer->stop();
    }
}

// The timer that keeps a parameter page current while it is shown; none for
// the switch-over page.
QTimer *MainGUI::parameterPageTimer(int page) const
{
    // The cases are positions in the titles of m_paraTabBar, so moving a tab means changing its
    // number here as well.
    switch (page) {
    case 0:
        return m_EngPyhToothNumTimer;
    case 2:
        return m_gaspollTimer;
    case 3:
        return m_GasFuelTimeTimer;
    case 4:
        return m_OBDUpdateTimer;
    default:
        return nullptr;
    }
}

// Picks the timers for the new page and stops the others of the seven. With index 0 and parameter
// page 4 on screen, only m_OBDUpdateTimer runs; with index 1, the two calibration timers run; a
// page without a case stops all seven.
void MainGUI::on_MainTab_currentChanged(int index)
{
    enum MainPage { ParameterPage = 0, AutoCalibrationPage = 1, MapPage = 3, DiagnosisPage = 4 };
    QList<QTimer *> running;
    switch (index) {
    case ParameterPage:
        // The parameter page that is on screen, whichever it is.
        running << parameterPageTimer(ui->tabWidget->currentIndex());
        break;
    case AutoCalibrationPage:
        running << m_autoupdateVarTimer << m_autoupdateProcTimer;
        break;
    case DiagnosisPage:
        running << m_updateMainTabIndex5Timer;
        break;
    default:
        break;
    }
    setRunningTimers({m_EngPyhToothNumTimer, m_gaspollTimer, m_GasFuelTimeTimer, m_autoupdateVarTimer,
                      m_autoupdateProcTimer, m_OBDUpdateTimer, m_updateMainTabIndex5Timer},
                     running);
    // On the map page the marker of the map on screen moves.
    runMapMarker(index == MapPage ? mapTypeOnPage(ui->m_mapsWidget->currentIndex()) : NoMap);
    qCDebug(lcWindow) << "on_MainTab_currentChanged" << index;
}

// Differs from the main handler in its list: m_updateMainTabIndex5Timer is not in it, so a change
// of parameter page leaves the diagnosis timer as it was.
void MainGUI::on_tabWidget_currentChanged(int index)
{
    setRunningTimers({m_EngPyhToothNumTimer, m_gaspollTimer, m_GasFuelTimeTimer, m_autoupdateVarTimer,
                      m_autoupdateProcTimer, m_OBDUpdateTimer},
                     {parameterPageTimer(index)});
    qCDebug(lcWindow).noquote() << "on_MainTab_currentChanged" << QStringLiteral("0-%1").arg(index);
}
