// Main window: construction in its order, geometry, colours and destruction.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "ccptestw.h"
#include "fuelprocess.h"
#include "ownerplacement.h"
#include "windowgeometry.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTime>

#include <cstdlib>

MainGUI::MainGUI(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainGUI)
{
    ui->setupUi(this);
    setupTitleBar();
    ui->r_Speed_W_2->installEventFilter(this);
    ui->r_PetrolGasTime_W->setStyleSheet(QStringLiteral("background-color:rgb(225,225,128);"));
    ui->groupBox_9->hide();
    createTabBars();
    createCorrectionCharts();
    setMouseTracking(true);

    // The port search starts as soon as events are processed.
    m_ccp = new CCPAgreement(this);
    connect(m_ccp, &CCPAgreement::softRunStateChanged, this, &MainGUI::updateECUstate);
    // Queued: the cut comes from inside the link's give-up or reset, which a box must not interrupt.
    connect(m_ccp, &CCPAgreement::paramSetLoadCut, this, &MainGUI::warnParamSetLoadCut, Qt::QueuedConnection);

    applyGeometry();
    applyColours();
    ui->mainGUIclose->setIcon(QIcon(QStringLiteral(":/images/close.png")));
    ui->mainGUIminiz->setIcon(QIcon(QStringLiteral(":/images/minimize.png")));
    ui->mainGUImaxornor->setIcon(QIcon(QStringLiteral(":/images/maximization.png")));
    buildMenus();

    ui->m_gasConBtn->setIcon(QIcon(QStringLiteral(":/images/gas_button.png")));
    ui->m_GasInfo_W->hide();
    ui->m_O2emul_Group->hide();
    fillScopeChannels();
    setLivePanelVisible(true);

    // The parameter-set writer draws its filler bytes from std::rand.
    const QTime now = QTime::currentTime();
    std::srand(unsigned(now.second() * 1000 + now.msec()));

    createTimer("m_ScopeTimer");
    setupScopePlots();
    createFileDialogs();
    setupCorrectionTables();
    setupFaultTables();
    createMaps();
    showVersionInfo();
    createTimers();
    setupParameterEdits();
    m_fuelProcess = new fuelprocess(this);
    OwnerPlacement::keepOver(m_fuelProcess, this);

    m_cylinderCount = 4;
    applyInjectorButtonRule();
    m_ccpTestW = std::make_unique<CCPTestW>(this, m_ccp);
    selectFirstPages();

    // Cylinders 5 to 8, the second oxygen sensor and the crank emulation are
    // shown again only when the ECU's settings call for them.
    const QList<QWidget *> hiddenAtStart = cylinder5to8Widgets() + QList<QWidget *>{
        ui->r_O2OutVol_txt, ui->r_O2InVol_Btn_5, ui->label_56, ui->groupBox_3, ui->CrankTimeLab, ui->CrankTime,
        ui->CrankTimeLab_5, ui->CrankRateP, ui->CrankTimeLab_6, ui->CrankRateM,
    };
    for (QWidget *widget : hiddenAtStart)
        widget->hide();

    setGroupBoxWidth(m_normalGroupWidth);

    // No ECU is connected yet, so this fills only the memory mirror.
    m_fuelType = 2;
    m_ccp->loadFactoryParamSet(m_fuelType);
    narrowCorrectionColumns();
}

MainGUI::~MainGUI()
{
    deleteCorrectionCharts();
    // Deleting the pages below makes the stacks report page changes, which
    // must not reach this half-destroyed window.
    for (QStackedWidget *stack : {ui->MainTab, ui->tabWidget, ui->tabWidget_2, ui->m_mapsWidget})
        stack->blockSignals(true);
    delete ui;
}

void MainGUI::applyGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const WindowGeometry g = WindowGeometry::forWorkArea(screen->availableGeometry().size());
    ui->r_Speed_W_2->setFixedHeight(g.titleBarHeight);
    setFixedHeight(g.height);
    setFixedWidth(g.width);
    ui->r_PetrolGasTime_W->setFixedWidth(g.injectionTimesWidth);
    ui->RightGUI->setFixedWidth(g.livePanelWidth);
    ui->gasDisplay_w->setFixedSize(100, 100);
    m_normalGroupWidth = g.normalGroupWidth;
    m_maxGroupWidth = g.maxGroupWidth;
}

void MainGUI::applyColours()
{
    QPalette palette;
    palette.setBrush(QPalette::Window, QColor(QStringLiteral("#ffffff")));
    ui->LeftGUI->setPalette(palette);
    palette.setBrush(QPalette::Window, QColor(QStringLiteral("#47d5d5")));
    ui->RightGUI->setPalette(palette);
    QPalette gasPalette;
    gasPalette.setBrush(QPalette::Window, QColor(QStringLiteral("#6f6d66")));
    ui->gasDisplay_w->setPalette(gasPalette);
    for (QWidget *widget : {ui->LeftGUI, ui->RightGUI, ui->gasDisplay_w})
        widget->setAutoFillBackground(true);
}
