#ifndef MAINGUI_H
#define MAINGUI_H

#include <QColor>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "correctiontable.h"
#include "jsonreader.h"
#include "parameterbinding.h"
#include "scopechanneltable.h"

#include <memory>
#include <optional>

class CCPAgreement;
class CCPTestW;
class ChartView;
class ClearProcesss;
class QCustomPlot;
class QFileDialog;
class QAction;
class QDoubleSpinBox;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class TabBarForm;
class Update;
class fuelprocess;
class mQToolButton;
class mapWidget;
class processDisplay;
struct ParamSetLoad;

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
    void showEvent(QShowEvent *event) override;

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
    void on_m_ParaengineTypeC_activated(int index);
    void on_m_ParacylinderTypeC_activated(int index);
    void on_m_ParainjSpeedNumC_activated(int index);
    void on_m_ParaspeedSignalTypeC_activated(int index);
    void on_m_ParacrankshaftOutputSig_activated(int index);
    void on_m_ParafuelInjectType_activated(int index);
    void on_m_ParafuleTypeC_activated(int index);
    void on_m_ParaoSenserTypeC_activated(int index);
    void on_m_PararailTpyeC_activated(int index);
    void on_m_ParagasPresMeterTpyeC_activated(int index);
    void on_m_gasbtnAccept_clicked();
    void on_m_ParagasPressDiffMod_activated(int index);
    void on_m_ParainjFuelMuliEnC_clicked(bool checked);
    void on_m_ParainjFuelMuliModfyEnC_clicked();
    void on_m_Petrol_Gas_Fix_En_Box_clicked(bool checked);

    // Map pages: undo, redo, factory restore and axis dialog of each page's map.
    void on_m_Map0Left_Btn_clicked();
    void on_m_Map0Right_Btn_clicked();
    void on_m_Map0RstParamete_Btn_clicked();
    void on_m_mapChangeNtn_clicked();
    void on_m_Map0Left_Btn_2_clicked();
    void on_m_Map0Right_Btn_2_clicked();
    void on_m_Map0RstParamete_Btn_2_clicked();
    void on_m_mapChangeNtn_2_clicked();
    void on_toolButton_7_clicked();
    void on_toolButton_8_clicked();
    void on_m_Map1RstParamete_Btn_2_clicked();
    void on_m_mapChangeNtn1_2_clicked();
    void on_toolButton_4_clicked();
    void on_toolButton_3_clicked();
    void on_m_Map1RstParamete_Btn_clicked();
    void on_m_mapChangeNtn1_clicked();
    void on_toolButton_6_clicked();
    void on_toolButton_5_clicked();
    void on_m_Map2RstParamete_Btn_clicked();
    void on_m_mapChangeNtn2_clicked();
    void on_toolButton_13_clicked();
    void on_toolButton_14_clicked();
    void on_m_Map2RstParamete_Btn_4_clicked();
    void on_m_mapChangeNtn2_4_clicked();
    void on_toolButton_17_clicked();
    void on_toolButton_18_clicked();
    void on_m_Map2RstParamete_Btn_6_clicked();
    void on_m_mapChangeNtn2_6_clicked();
    void on_toolButton_19_clicked();
    void on_toolButton_20_clicked();
    void on_m_Map2RstParamete_Btn_7_clicked();
    void on_m_mapChangeNtn2_7_clicked();
    void on_toolButton_21_clicked();
    void on_toolButton_22_clicked();
    void on_m_Map2RstParamete_Btn_8_clicked();
    void on_m_mapChangeNtn2_8_clicked();
    void on_toolButton_23_clicked();
    void on_toolButton_24_clicked();
    void on_m_Map2RstParamete_Btn_9_clicked();
    void on_m_mapChangeNtn2_9_clicked();

    // Auto-calibration.
    void on_m_autoStartStop_clicked();
    void on_m_autoCalSpeedTypeC_clicked();
    void on_m_autoCalChangeTypeC_clicked();
    void m_autoupdateProgressTimerTo();
    void m_autoupdateProcTimerTo();
    void m_autoupdateVarTimerTo();
    void m_runupdateProgressTimerTo();

    // Fault pages.
    void clearActionTimerTo();
    void updateMainTabIndex5TimerTo();
    void obdclearActionTimerTo();
    void m_OBDUpdateTimerTo();
    // Fault pages: the fitter's clear commands and the OBD settings that reshape the page.
    void on_m_gasDiaClear_Btn_clicked();
    void on_m_OilDiaClear_Btn_clicked();
    void on_m_OBDAutoClearEn_Box_currentIndexChanged(int index);
    void on_m_OBDFaultGetEN_Com_currentIndexChanged(int index);
    void on_m_OBDAutoAdaptiveEn_Box_activated(int index);
    // End of fault pages.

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
    // The link cut a whole-set load off: the fitter is told, then its loading windows close.
    void warnParamSetLoadCut();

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
    // the firmware has the extended settings (crank delay, extra OBD clearing).
    bool hasExtendedFirmware();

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
    // A new loading window, shown; it is deleted when it closes.
    processDisplay *newLoadingWindow(const QString &title);
    // One that follows the queue: the window that a load queued behind its work joins.
    void openLoadingWindow(const QString &title);
    // The same for the whole-set load just queued, which it follows to the ECU's last answer.
    void openParamSetLoadingWindow(const QString &title);
    // Gas and petrol run times on the advanced page; 0 while not Online.
    void showRunTimes();
    // Refresh steps of later pages; empty until their pages are filled.
    Q_INVOKABLE void refreshCorrectionTables();
    void refreshMaps();
    void refreshObdSettings();
    // The pressure curve's axis around the working pressure shown; written to the ECU.
    void rebasePressureCurve();
    quint8 m_connectPhase = 0;
    bool m_pagesLoaded = false;
    // Some reload has set the pages; until then they hold the form's own values.
    bool m_pagesFilled = false;
    int m_connectIcon = 1;
    // One icon per picture for the window's life: a painted QIcon leaves its scaled pixmap in
    // Qt's application-wide pixmap cache, so a new one at every blink of every connection
    // would pile up there.
    QVector<QIcon> m_connectIcons;
    bool m_connectBlink = false;
    QPointer<processDisplay> m_processDisplay;

    // Fault pages.
    // The fault tables' headers; only the code and the description are shown.
    void setupFaultTables();
    void refreshGasFaultList();
    // The code of a fault position (type 0 stored, 2 current gas faults, 1 OBD
    // codes) and its text in the fitter's language; false when it has none.
    bool lookUpFault(int type, int position, QString *code, QString *description);
    void setFaultCell(QTableWidget *table, int row, int column, const QString &text, bool centred);
    // Which extra clearing settings the automatic-clearing mode offers.
    void applyAutoClearLayout(int mode);
    // A progress window of its own that runs by itself while faults are cleared.
    void openClearingWindow();
    // One tick of a clear command: after the last tick the flag goes back to 0.
    void stepClearing(int *ticks, int lastTick, QTimer *timer, const QString &flag, const char *debugLine);
    QPointer<ClearProcesss> m_clearProcess;
    int m_clearTimerCnt = 0;
    int m_obdClearTimerCnt = 0;
    JsonReader m_jsonReader;
    // End of fault pages.

    // Engine layout.
    void applyInjectorButtonRule();
    // The layout of the engine, fuel and injection choices, shared by their slots and the refresh.
    static constexpr int DualInjectionEngine = 4;
    static constexpr int FirstCrankSignal = 2;
    static constexpr int LastCrankSignal = 5;
    // Items of the speed source box whose data makes them a crank signal.
    static bool isCrankSource(int sourceData);
    static int railTypeCode(int itemOrCode);
    void showEngineLayout();
    void showResidualPulseTab();
    void showCylinderLayout();
    void showSpeedSourceLayout(int source);
    void showAdvanceOutput(int signal);
    void showSpeedSignal(bool crankSource, int signal);
    void showCrankSource(bool crankSource, bool (MainGUI::*crankDelayTest)());
    void showCrankDelayFields(bool crankDelay);
    // hasExtendedFirmware with the versions in the debug log.
    bool hasLoggedExtendedFirmware();
    void selectInjectionTiming(int fuelInjectType);
    void showSensorLayout(int type);
    QList<QDoubleSpinBox *> gasLevelBoxes() const;
    void showGasLevelSensor();
    void showPressureDiffMode(int mode);
    void setMultiInjectionManual(bool manual);
    void writeInjectionTiming(int index);
    int m_railTypeTimerCnt = 0;
    int m_fuelActionTimerCnt = 0;
    // The timing the fitter chose last, which the injection timing sequence writes.
    int m_chosenInjectionTiming = 0;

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

    // Correction curves.
private slots:
    void on_m_SpeedCrec_Tab_cellActivated(int row, int column);
    void on_m_PulseCrec_Tab_cellActivated(int row, int column);
    void on_m_Pressure_Tab_cellActivated(int row, int column);
    void on_m_TempCrec_Tab_cellActivated(int row, int column);
    void on_m_TempCrec_Tab_2_cellActivated(int row, int column);
    void on_m_SpeedCrecClose_Btn_clicked();
    void on_m_SpeedCrecManul_Btn_clicked();
    void on_m_PulseCrecClose_Btn_clicked();
    void on_m_PulseCrecManul_Btn_clicked();
    void on_m_PressureCrecClose_Btn_clicked();
    void on_m_PressureCrecManul_Btn_clicked();
    void on_m_TempCrecClose_Btn_clicked();
    void on_m_TempCrecManul_Btn_clicked();
    void on_m_Coolant_TempCrecClose_Btn_clicked();
    void on_m_Coolant_TempCrecManul_Btn_clicked();
    void on_m_SpeedCrecRst_Btn_clicked();
    void on_m_PulseCrecRst_Btn_clicked();
    void on_m_PressureRstClose_Btn_clicked();
    void on_m_TempCrecRst_Btn_clicked();
    void on_m_TempCrecRst_Btn_2_clicked();
    void setTblData_1(int idx, QPointF pint);
    void setTblData_2(int idx, QPointF pint);
    void setTblData_3(int idx, QPointF pint);
    void setTblData_4(int idx, QPointF pint);
    void setTblData_5(int idx, QPointF pint);
    void on_m_PressureWork_Spin_valueChanged(double value);
    void on_m_ParaInj_Compensation_Time_C_valueChanged(double value);
    void on_m_ParainjGasTotalGain1C_valueChanged(double value);

private:
    static constexpr int CurveCount = 5;
    void createCorrectionCharts();
    void setupCorrectionTables();
    void narrowCorrectionColumns();
    void deleteCorrectionCharts();
    QTableWidget *correctionTable(int curve) const;
    int correctionElement(const CorrectionTable::Row &row, int column) const;
    void writeCorrectionElement(const CorrectionTable::Row &row, int column, double shown);
    // Both rows and the chart of a curve from the mirror.
    void showCorrectionCurve(int curve);
    // Every curve on this axis variable shows the axis as the ECU now holds it.
    void showCorrectionAxisWritten(int curve);
    void showCorrectionSwitch(int curve);
    void showWorkingPressure();
    void takeCorrectionAxisEntry(int curve, int column);
    void takeCorrectionValueEntry(int curve, int column);
    void takeCorrectionEntry(int curve, int row, int column);
    void takeDraggedCorrectionPoint(int curve, int idx, QPointF pint);
    void setCorrectionEnabled(int curve, bool on);
    void resetCorrectionCurve(int curve);
    // Translated once, when the window is made.
    const QVector<CorrectionTexts> m_correctionTexts = CorrectionTexts::translated();
    ChartView *m_charts[CurveCount] = {};

    // Map pages.
    static constexpr int NoMap = -1;
    void createMaps();
    static int mapTypeOnPage(int page);
    // Only this map's operating-point marker runs; NoMap stops them all.
    void runMapMarker(int mapType);
    // The buttons beside the map on a page of m_mapsWidget.
    void undoMapOnPage(int page);
    void redoMapOnPage(int page);
    void restoreMapOnPage(int page);
    void showMapAxesOnPage(int page);
    // False for a map that lies at another map's address in this table edition:
    // writing it would overwrite that map.
    bool mapHasOwnAddress(int mapType) const;

    // Auto-calibration.
    enum class AutoCalibrationReset { AllTimers, KeepValueTimer };
    void resetAutoCalibration(AutoCalibrationReset reset);
    // The stop's writes to the ECU, and fresh reads of what they clear.
    void sendAutoCalibrationStop();
    // With the link back: a stop the ECU has missed goes again.
    void resendMissedAutoCalibrationStop();
    // A stop the ECU may have missed (written while the link was down, or lost
    // with the queue when it gave up): owed until the link comes back with the
    // ECU's start flag at 0, or a start follows it over a link that is up.
    bool m_autoCalStopOwed = false;
    // The ECU has reported a progress short of the finish, over the link,
    // since this run's start: only then is a finish this run's own.
    bool m_autoCalRunSeen = false;
    // The last stop's reads of the fault code and the progress: until they are answered,
    // the mirror holds the stop's own writes or the run before's answers, not the ECU's
    // answer after the stop.
    std::optional<quint32> m_autoCalStopRead;
    bool autoCalibrationStopAnswered() const;
    // The two option boxes as the mirror holds them; the page refresh uses it too.
    void showAutoCalibrationOptions();
    // The pressure curve's working pressure becomes the one the run measured.
    void rebaseOnMeasuredPressure();
    QString autoCalibrationFaultText(int fault) const;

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
    // Tells the fitter what parameter-set loads could not use: a box with the
    // reason of each refused load, then a notice of the lines skipped for their
    // form. When any load used a line and a title is given, the loading window
    // with that title opens and the pages are refreshed between the two. True
    // when any load used a line.
    bool reportParamSetLoads(const QVector<ParamSetLoad> &loads, const QString &loadingTitle = QString());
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
