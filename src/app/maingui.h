#ifndef MAINGUI_H
#define MAINGUI_H

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "parameterbinding.h"
#include "scopechanneltable.h"

#include <memory>

class CCPAgreement;
class CCPTestW;
class QCustomPlot;
class QFileDialog;
class QAction;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolButton;
class TabBarForm;
class Update;
class fuelprocess;
class mQToolButton;
class mapWidget;
class processDisplay;

namespace Ui {
class MainGUI;
}

// Language code (the value kept in language/lang.ini) to the language's name in
// the current translation; ordered by code, which is the menu's order.
using LanguageTable = QMap<QString, QString>;

// The frameless main window around the form Ui::MainGUI. Its slots are wired
// to the form's widgets by name; the implementation is split by concern into
// the maingui_*.cpp files beside this one.
class MainGUI : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MapCount = 10;

    explicit MainGUI(QWidget *parent = nullptr);
    ~MainGUI() override;

    CCPAgreement *ccp() const { return m_ccp; }

signals:
    void chartCircleSgl(QPointF pint, bool state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    // Title bar and menus.
    void on_mainGUIclose_clicked();
    void on_mainGUIminiz_clicked();
    void on_mainGUImaxornor_clicked();
    void language_actionLabel(QAction *action);
    void upgrade_actionLabel();
    void l_Update_btn_clicked();
    void doc_actionLabel();
    void test_actionLabel();
    void save_actionLabel();
    void connect_actionLabel();
    void disconnect_actionLabel();
    void conPortCtrl_sub_menuShow();

    // Page navigation.
    void idxChangedFun(int idx);
    void idxChangedFun_1(int idx);
    void idxChangedFun_2(int idx);
    void idxChangedFun_3(int idx);
    void on_MainTab_currentChanged(int index);
    void on_tabWidget_currentChanged(int index);
    void on_m_mapsWidget_currentChanged(int index);

    // Connection.
    void updateECUstate();
    void bootloadRunStateChangedFun();
    void ConnectInfoTimerTo();

    // Live panel.
    void rightGUIUpdataTimer1To();
    void rightGUIUpdataTimerTo();
    void m_gaspollTimerTo();
    void m_conGasTimerTo();
    void m_fastFlashTimerTo();
    void gasLowTimerTo();
    void gasFlashTimerTo();
    void dalayTimerTo();
    void on_m_gasConBtn_pressed();
    void on_m_gasConBtn_released();
    void on_m_gasConBtn_clicked();
    void on_m_ParacorrectDelegateBtn1_clicked();
    void on_m_ParacorrectDelegateBtn2_clicked();
    void on_m_ParacorrectDelegateBtn3_clicked();
    void on_m_ParacorrectDelegateBtn4_clicked();
    void on_m_ParacorrectDelegateBtn5_clicked();
    void on_m_ParacorrectDelegateBtn6_clicked();
    void on_m_ParacorrectDelegateBtn7_clicked();
    void on_m_ParacorrectDelegateBtn8_clicked();

    // Parameter pages.
    void m_loadParamTimerTo();
    void m_EngPyhToothNumTimerTo();
    void m_GasFuelTimeTimerTo();
    void on_CylinderRecacu_btn_clicked();
    void on_ECUstate_btn_clicked();
    void on_ClearRuntime_Button_clicked();
    void on_serialNumBtn_clicked();
    void on_DCTBtn_1_clicked();
    void on_DCTBtn_2_clicked();

    // Engine, fuel and injection layout.
    void RailTypeActionTimerTo();
    void m_fuelActionTimerTo();

    // Auto-calibration.
    void m_autoupdateProgressTimerTo();
    void m_autoupdateProcTimerTo();
    void m_autoupdateVarTimerTo();
    void m_runupdateProgressTimerTo();

    // Fault pages.
    void clearActionTimerTo();
    void updateMainTabIndex5TimerTo();
    void obdclearActionTimerTo();
    void m_OBDUpdateTimerTo();

    // Scope.
    void m_ScopeTimerTo();
    // Scope, its recording files and the parameter-set commands.
    void on_m_scopStartorStop_clicked(bool checked);
    void on_scop_Save_clicked();
    void on_scope_load_clicked();
    void m_scopeSaveSelected();
    void on_l_SaveParameter_btn_clicked();
    void on_l_LoadParameter_btn_clicked();
    void m_paraSaveSelected();
    void on_l_FactoryParameter_btn_clicked();

private:
    struct TimerSpec;
    struct TabBarSpec;
    static const TimerSpec TimerSpecs[];
    static const TabBarSpec TabBarSpecs[];

    // Construction and geometry.
    void applyGeometry();
    void applyColours();

    // Title bar and menus.
    void setupTitleBar();
    void buildMenus();
    void buildLanguageMenu(LanguageTable table);
    void setGroupBoxWidth(int width);

    // Navigation and timers.
    void createTabBars();
    // One timer of the table, by name.
    void createTimer(const char *name);
    // The timers not created yet.
    void createTimers();
    void selectFirstPages();
    void setRunningTimers(const QList<QTimer *> &timers, const QList<QTimer *> &running);
    QTimer *parameterPageTimer(int page) const;

    // Page refresh: sets the widgets from the value mirror and writes nothing back.
    Q_INVOKABLE void refreshParameterPages();

    // Parameter pages.
    struct SliderSpec;
    static const SliderSpec SliderSpecs[];
    // The second stage of the parameter refresh: timing, injection and OBD limits.
    void refreshAdvancedParameters();
    // Each bound widget's own signals write its variable; ranges stop at what the variables hold.
    void setupParameterEdits();
    void connectSlider(const SliderSpec &spec, const ParameterBinding &binding);
    void writeBoundValue(const ParameterBinding &binding);
    void setBoundWidget(const ParameterBinding &binding);
    void setBoundWidgets(ParameterBinding::Refresh stage);
    void toggleBank(int cylinder);
    void writeAutoClearedCode(const QLineEdit *edit, const QString &variable);
    void showInputFormatError();
    void refreshEngineType();
    void refreshCylinderCount();
    void refreshSpeedSource();
    void refreshCrankAndInjection();
    void refreshSensorType();
    void refreshGasLevelSensor();
    void refreshAutoCalibrationOptions();
    void refreshInjectorIcons();
    void showCylinderSequence();
    void showToothPattern();
    // Requests HardwareVer and SoftwareVer and tells from the values held whether
    // the firmware has the crank-delay settings.
    bool hasCrankDelayFirmware();

    // Connection reactions and version line.
    // The five steps of a reload from the mirror, in their order.
    void refreshAllPages();
    // The version line, then the items and fields the ECU's versions allow.
    void showVersionInfo();
    void applyFirmwareOptions(QString hardwareVersion);
    void applyHardwareFamily(const QString &hardwareVersion);
    // The cylinder 5 to 8 buttons and labels of the live panel.
    QList<QWidget *> cylinder5to8Widgets() const;
    // The live panel's button of injector 1 to InjectorCount.
    QToolButton *injectorButton(int injector) const;
    // Sets picture 0 (disconnected), 1 (connecting) or 2 (connected) on the link icon when it differs.
    void showConnectIcon(int icon);
    void setConnectBlinking(bool on);
    // A new loading window that follows the queue; it is deleted when it closes.
    void openLoadingWindow(const QString &title);
    // Gas and petrol run times on the advanced page; 0 while not Online.
    void showRunTimes();
    // Refresh steps of later pages; empty until their pages are filled.
    void refreshCorrectionTables();
    void refreshMaps();
    void refreshObdSettings();
    // The pressure curve's axis around the working pressure shown; written to the ECU.
    void rebasePressureCurve();
    quint8 m_connectPhase = 0;
    bool m_pagesLoaded = false;
    int m_connectIcon = 1;
    bool m_connectBlink = false;
    QPointer<processDisplay> m_processDisplay;

    // Engine layout.
    void applyInjectorButtonRule();

    // Live panel.
    static constexpr int InjectorCount = 8;
    // A lamp or injector picture nobody has drawn yet, so the first decision draws.
    static constexpr int StateUndrawn = 100;
    void resetLivePanel();
    void setGasLevelLeds(int level);
    void setLivePanelVisible(bool visible);
    // Requests the variable for the next tick and reads what the mirror holds now.
    int pollLiveValue(const QString &name);
    // The panel rests: lamps off, blinking and animation stopped, resting texts.
    void restLivePanel();
    // False when the OBD data has been absent long enough to show "n.a.".
    bool showTrimsAndOxygen(int obdState, int sensorType, int obdO2Voltage);
    void showOxygenSensor(int sensorType);
    void showFuelLamps(int fuelLedCode);
    void takeGasLevelCode(int gasLevelCode);
    void runGasLevelTimers();
    void showInjectionRows();
    // Injector n (1 to 8): its enable picture, drawn only when it changes; the
    // parameter refresh draws it from INJn_Enable through the same state.
    void setInjectorIcon(int injector, int state);
    void toggleInjector(int injector);
    bool m_livePanelValid = false;
    int m_gasLevel = StateUndrawn;
    bool m_obdIconShown = false;
    int m_trimAbsentCount = 0;
    int m_gasLedState = StateUndrawn;
    int m_petrolLedState = StateUndrawn;
    int m_injectorIconState[InjectorCount] = {StateUndrawn, StateUndrawn, StateUndrawn, StateUndrawn,
                                              StateUndrawn, StateUndrawn, StateUndrawn, StateUndrawn};
    int m_fuelLedMode = 0;
    int m_gasLowStep = 0;
    bool m_fastFlashPhase = false;
    bool m_gasLowActive = false;
    bool m_gasFlashActive = false;
    bool m_gasFlashVariant = false;
    bool m_gasFlashPhase = false;

    // Map pages.
    static constexpr int NoMap = -1;
    void createMaps();
    static int mapTypeOnPage(int page);
    // Only this map's operating-point marker runs; NoMap stops them all.
    void runMapMarker(int mapType);

    // Scope, its recording files and the parameter-set commands.
    // The smallest and largest value a channel's graph holds, so that fitting
    // the value axis does not scan a recording that grows without end.
    struct ScopeSpan
    {
        double lower = 0.0;
        double upper = 0.0;
        bool empty = true;
    };
    void fillScopeChannels();
    void setupScopePlots();
    void createFileDialogs();
    void toggleScopeChannel(int channel);
    bool collectScopeChannels();
    QStringList &scopeList(int plot);
    // Appends points to the channel's graph and widens its value axis to them.
    void addScopePoints(int channel, const QVector<double> &keys, const QVector<double> &values);
    void saveScopeFile(QString fileName);
    void loadScopeFile(QString fileName);
    QStringList m_scopeChannels;
    QStringList m_scopeList;
    QStringList m_scopeList_2;
    QStringList m_scopeList_3;
    QStringList m_scopeList_4;
    QStringList m_scopeList_5;
    QMap<QString, QVector<double>> m_scopeHistory;
    QMap<QString, double> m_scopeScale;
    QMap<QString, QColor> m_scopeColors;
    bool m_scopeHasChannels = false;
    mQToolButton *m_scopeButtons[ScopeChannelTable::ChannelCount] = {};
    QCustomPlot *m_scopePlots[ScopeChannelTable::PlotCount] = {};
    ScopeSpan m_scopeSpans[ScopeChannelTable::ChannelCount];
    QFileDialog *m_scoDialog = nullptr;
    QFileDialog *m_setDialog = nullptr;

    Ui::MainGUI *ui;
    CCPAgreement *m_ccp = nullptr;
    QTimer *m_rightGUIUpdataTimer = nullptr;
    QTimer *m_rightGUIUpdataTimer1 = nullptr;
    bool m_isMaximized = false;
    TabBarForm *m_mainTabBar = nullptr;
    TabBarForm *m_paraTabBar = nullptr;
    TabBarForm *m_corrTabBar = nullptr;
    TabBarForm *m_mapTabBar = nullptr;
    QAction *m_currentLanguageAction = nullptr;
    QPoint m_dragOffset;
    // Each opening makes a new dialog, which deletes itself when closed.
    QPointer<Update> m_updateDialog;
    // A window of its own that ignores its parent, so the window deletes it.
    std::unique_ptr<CCPTestW> m_ccpTestW;
    fuelprocess *m_fuelProcess = nullptr;
    int m_cylinderCount = 4;
    int m_engineType = 0;
    int m_fuelType = 2;
    int m_normalGroupWidth = 0;
    int m_maxGroupWidth = 0;

    QMenu *m_titleMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMenu *m_connTypeMenu = nullptr;
    QMenu *m_connCtrlMenu = nullptr;
    QMenu *m_portMenu = nullptr;
    QAction *m_upgradeAction = nullptr;
    QAction *m_wiredAction = nullptr;
    QAction *m_wirelessAction = nullptr;
    QAction *m_connectAction = nullptr;
    QAction *m_disconnectAction = nullptr;
    QAction *m_debugAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_writeDataAction = nullptr;

    QTimer *m_ScopeTimer = nullptr;
    QTimer *m_clearActionTimer = nullptr;
    QTimer *m_obdclearActionTimer = nullptr;
    QTimer *m_RailTypeActionTimer = nullptr;
    QTimer *m_autoupdateProgressTimer = nullptr;
    QTimer *m_autoupdateProcTimer = nullptr;
    QTimer *m_autoupdateVarTimer = nullptr;
    QTimer *m_runupdateProgressTimer = nullptr;
    QTimer *m_updateMainTabIndex5Timer = nullptr;
    QTimer *m_fuelActionTimer = nullptr;
    QTimer *m_EngPyhToothNumTimer = nullptr;
    QTimer *m_gaspollTimer = nullptr;
    QTimer *m_OBDUpdateTimer = nullptr;
    QTimer *m_GasFuelTimeTimer = nullptr;
    QTimer *m_loadParamTimer = nullptr;
    QTimer *m_ConnectInfoTimer = nullptr;
    QTimer *m_conGasTimer = nullptr;
    QTimer *m_fastFlashTimer = nullptr;
    QTimer *m_gasLowTimer = nullptr;
    QTimer *m_gasFlashTimer = nullptr;
    QTimer *m_dalayTimer = nullptr;

    // Index = map type; each editor belongs to its scroll area.
    mapWidget *m_maps[MapCount] = {};
    // The live-panel buttons whose close box follows them on every repaint.
    QList<mQToolButton *> m_closeBoxButtons;
};

#endif // MAINGUI_H
