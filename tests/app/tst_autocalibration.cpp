// The auto-calibration page against the ECU's own run: the start question, the
// options, the progress up to one finish box, the faults and the stop.
#include "autocalibrationsim.h"
#include "ccpagreement.h"
#include "ccpprotocol.h"
#include "ecusimulator.h"
#include "mapwidget.h"
#include "modalanswerer.h"
#include "runstatemachine.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace {
const QString IdleQuestion =
    QStringLiteral("提示|请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！");
const QString SpeedQuestion =
    QStringLiteral("提示|请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！");
const QString FinishBox = QStringLiteral("提示|怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！");
const QString Start = QStringLiteral("Auto_Cal_Start_C");
const QString Progress = QStringLiteral("Auto_Cal_Progress");
const QString GasMap = QStringLiteral("Inj_Gas_Plus_Gain_Map");
} // namespace

class TestAutoCalibration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startQuestion_data();
    void startQuestion();
    void progressFinishesOnce();
    void nextRunStartsFromTheEcusProgress();
    void lastRunsFinishIsNotTheNextOne();
    void noFinishForARunNotMade_data();
    void noFinishForARunNotMade();
    void stopWithoutLink_data();
    void stopWithoutLink();
    void acknowledgedFinish_data();
    void acknowledgedFinish();
    void finishLeftOpenShowsGain_data();
    void finishLeftOpenShowsGain();
    void faults_data();
    void faults();
    void runAfterFaultFinishes();
    void staleFaultOfRunBeforeIsNotShown();
    void faultShownOnABusyLink();
    void options_data();
    void options();
    void optionsFollowTheEcu();

private:
    QPushButton *startButton() const { return m_fixture->find<QPushButton>("m_autoStartStop"); }
    QProgressBar *progressBar() const { return m_fixture->find<QProgressBar>("m_autoProgress"); }
    // Progress, fault and value timers, running or not.
    QList<bool> pageTimers() const;
    void clickStart();
    // The boxes answered so far once count have come, and a little while for one more.
    QStringList boxesAfter(const ModalAnswerer &answerer, int count);
    // After a run's reset: the button back at its start, these page timers running,
    // the start flag written 1 and then 0 and the progress 0, the ECU's run ended.
    void expectReset(const QList<bool> &timers);
    // A confirmed start whose run the ECU holds at its beginning: after three
    // progress ticks no finish has been shown; then the run goes on and finishes once.
    void expectFinishOnlyOnceRun();
    // A confirmed start whose run ends with a box; from that box on, the ECU's answers
    // to reads are lost. The boxes answered go to boxes; false when the run's box never came.
    bool runLosingReadsFromItsEnd(QStringList &boxes);
    bool online() const { return m_fixture->window()->ccp()->getSoftRunState() == Online; }
    QList<float> shownGasMap() const;
    QList<float> ecuGasMap() const;
    QList<float> mirrorGasMap() const;

    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
    AutoCalibrationSim *m_run = nullptr;
};

void TestAutoCalibration::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_sim = m_fixture->simulator();
    m_run = m_sim->autoCalibration();
    QVERIFY(m_sim->loadParamSet(":/default_LPG_5.set"));
    QVERIFY(m_sim->setVariable("HardwareVer", 500));
    // The measured gas pressure is the test's to set.
    m_sim->setLiveValuesRunning(false);
    QVERIFY(m_fixture->buildOnline());
    QVERIFY(m_fixture->activateAfterLoading());
}

void TestAutoCalibration::cleanupTestCase()
{
    m_fixture.reset();
}

// Each case starts idle on the page, as a fitter who has just opened it.
void TestAutoCalibration::init()
{
    m_run->setPace(10, 10);
    m_run->setFaultCode(0);
    m_run->setResultGain(AutoCalibrationSim::DefaultGain);
    m_run->setKeepsProgress(false);
    QVERIFY(m_fixture->setEcuValues({{"Auto_Cal_Speed_Type_C", 0}, {"Auto_Cal_Change_Type_C", 0},
                                     {"Gas_Pressure_Diff", 120}, {"Auto_Cal_Progress", 0}}));
    TabBarForm *mainBar = m_fixture->tabBar("m_mainTabBar");
    clickTab(mainBar, 0);
    clickTab(mainBar, 1);
    QCOMPARE(m_fixture->find<QStackedWidget>("MainTab")->currentIndex(), 1);
    QCOMPARE(startButton()->text(), QStringLiteral("开始"));
    QCOMPARE(pageTimers(), (QList<bool>{false, true, true}));
    QVERIFY(!m_run->isRunning());
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
}

QList<bool> TestAutoCalibration::pageTimers() const
{
    return {m_fixture->timer("m_autoupdateProgressTimer")->isActive(),
            m_fixture->timer("m_autoupdateProcTimer")->isActive(),
            m_fixture->timer("m_autoupdateVarTimer")->isActive()};
}

void TestAutoCalibration::clickStart()
{
    QTest::mouseClick(startButton(), Qt::LeftButton);
}

QStringList TestAutoCalibration::boxesAfter(const ModalAnswerer &answerer, int count)
{
    if (!QTest::qWaitFor([&] { return answerer.boxes().size() >= count; }, 20000))
        return answerer.boxes();
    // Three ticks of the live panel (800 ms each): every running page timer (500 ms)
    // has had its chance to open one more.
    QSignalSpy ticks(m_fixture->timer("m_rightGUIUpdataTimer"), &QTimer::timeout);
    if (!QTest::qWaitFor([&] { return ticks.count() >= 3; }, 20000))
        qWarning("the live panel's timer did not tick");
    return answerer.boxes();
}

void TestAutoCalibration::expectReset(const QList<bool> &timers)
{
    QCOMPARE(startButton()->text(), QStringLiteral("开始"));
    QCOMPARE(pageTimers(), timers);
    QCOMPARE(progressBar()->value(), 0);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->writtenValues(Start), (QList<qint64>{1, 0}));
    QCOMPARE(m_fixture->writtenValues(Progress), QList<qint64>{0});
    QVERIFY(!m_run->isRunning());
}

void TestAutoCalibration::expectFinishOnlyOnceRun()
{
    m_sim->clearLogs();
    m_run->setPace(10, 0);
    ModalAnswerer answerer(QMessageBox::Ok);
    QSignalSpy barMoves(progressBar(), &QProgressBar::valueChanged);
    clickStart();
    QTRY_VERIFY_WITH_TIMEOUT(m_run->isRunning(), 20000);
    QSignalSpy ticks(m_fixture->timer("m_autoupdateProgressTimer"), &QTimer::timeout);
    // Three progress ticks, or a finish box before them.
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= 3 || answerer.boxes().size() > 1; }, 20000));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(startButton()->text(), QStringLiteral("停止"));
    // Not even the bar showed the old finish.
    QCOMPARE(barMoves.count(), 0);

    m_run->setPace(10, 10);
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
    expectReset({false, false, true});
}

bool TestAutoCalibration::runLosingReadsFromItsEnd(QStringList &boxes)
{
    ModalAnswerer answerer(QMessageBox::Ok);
    int shown = 0;
    answerer.setBeforeAnswer([&] {
        if (++shown == 2)
            m_sim->setSilent(true, CcpCommand::ShortUp);
    });
    clickStart();
    const bool ended = QTest::qWaitFor([&] { return answerer.boxes().size() >= 2; }, 20000);
    boxes = answerer.boxes();
    return ended;
}

QList<float> TestAutoCalibration::shownGasMap() const
{
    const mapWidget *map = m_fixture->map("m_gasoilRatioArea");
    QList<float> cells;
    for (int key = 0; key < mapWidget::CellCount; ++key)
        cells << map->cell(key).value;
    return cells;
}

// The gas map's cells are whole percent, one byte each.
QList<float> TestAutoCalibration::ecuGasMap() const
{
    QList<float> cells;
    for (char byte : m_fixture->ecuBytes(GasMap))
        cells << float(quint8(byte));
    return cells;
}

QList<float> TestAutoCalibration::mirrorGasMap() const
{
    QList<float> cells;
    for (int key = 0; key < mapWidget::CellCount; ++key)
        cells << float(m_fixture->window()->ccp()->getVarValue(GasMap, key, 1));
    return cells;
}

void TestAutoCalibration::startQuestion_data()
{
    QTest::addColumn<int>("speedType");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");

    QTest::newRow("idle, cancelled") << 0 << int(QMessageBox::Cancel) << IdleQuestion;
    QTest::newRow("steady speed, cancelled") << 1 << int(QMessageBox::Cancel) << SpeedQuestion;
    QTest::newRow("idle, confirmed") << 0 << int(QMessageBox::Ok) << IdleQuestion;
    QTest::newRow("steady speed, confirmed") << 2 << int(QMessageBox::Ok) << SpeedQuestion;
}

void TestAutoCalibration::startQuestion()
{
    QFETCH(int, speedType);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QVERIFY(m_fixture->setEcuValues({{"Auto_Cal_Speed_Type_C", quint32(speedType)}}));
    m_sim->clearLogs();
    // The run stays at 0 until it is stopped.
    m_run->setPace(10, 0);

    ModalAnswerer answerer{QMessageBox::StandardButton(answer)};
    clickStart();
    QCOMPARE(boxesAfter(answerer, 1), QStringList{question});
    QVERIFY(m_fixture->settleLink());
    if (answer != QMessageBox::Ok) {
        QCOMPARE(startButton()->text(), QStringLiteral("开始"));
        QCOMPARE(m_sim->memoryWrites().size(), 0);
        QCOMPARE(pageTimers(), (QList<bool>{false, true, true}));
        return;
    }
    QCOMPARE(startButton()->text(), QStringLiteral("停止"));
    QCOMPARE(m_fixture->writtenValues(Start), QList<qint64>{1});
    QCOMPARE(pageTimers(), (QList<bool>{true, true, true}));
    QVERIFY(m_run->isRunning());

    // The stop: flag and progress back to 0, all three timers stopped.
    clickStart();
    expectReset({false, false, false});
    QCOMPARE(answerer.boxes().size(), 1);
}

void TestAutoCalibration::progressFinishesOnce()
{
    m_run->setPace(10, 0);
    ModalAnswerer answerer(QMessageBox::Ok);
    clickStart();
    QTRY_VERIFY_WITH_TIMEOUT(m_run->isRunning(), 20000);

    // 199 moves only the bar.
    QVERIFY(m_sim->setVariable(Progress, 199));
    QTRY_COMPARE_WITH_TIMEOUT(progressBar()->value(), 199, 20000);
    QCOMPARE(boxesAfter(answerer, 1), QStringList{IdleQuestion});
    QCOMPARE(startButton()->text(), QStringLiteral("停止"));

    QVERIFY(m_sim->setVariable(Progress, 200));
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
    // The boxes keep following the ECU after an acknowledged finish.
    expectReset({false, false, true});
}

// The progress read asked for in the finishing tick is answered only after the
// box was acknowledged and 0 written: the tool must not keep that late 200 and
// call the next run finished before the ECU has got anywhere.
void TestAutoCalibration::nextRunStartsFromTheEcusProgress()
{
    m_run->setPace(10, 0);
    {
        ModalAnswerer answerer(QMessageBox::Ok);
        clickStart();
        QTRY_VERIFY_WITH_TIMEOUT(m_run->isRunning(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->timer("m_autoupdateProgressTimer")->isActive(), 20000);
        // Slow answers from here on hold the progress read past the acknowledgement.
        m_sim->setLateReply(60, CcpCommand::ShortUp);
        answerer.setBeforeAnswer([this] { m_sim->setLateReply(0, CcpCommand::ShortUp); });
        QVERIFY(m_sim->setVariable(Progress, 200));
        QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
        expectReset({false, false, true});
    }
    QCOMPARE(m_fixture->window()->ccp()->getVarValue(Progress), 0);

    // The ECU's next run stays at its start.
    m_sim->clearLogs();
    ModalAnswerer answerer(QMessageBox::Ok);
    clickStart();
    QTRY_VERIFY_WITH_TIMEOUT(m_run->isRunning(), 20000);
    QSignalSpy ticks(m_fixture->timer("m_autoupdateProgressTimer"), &QTimer::timeout);
    // Three progress ticks, or a finish box before them.
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= 3 || answerer.boxes().size() > 1; }, 20000));
    QCOMPARE(answerer.boxes(), QStringList{IdleQuestion});
    QCOMPARE(progressBar()->value(), 0);
    QCOMPARE(startButton()->text(), QStringLiteral("停止"));
    clickStart();
    expectReset({false, false, false});
}

// An ECU that keeps its own progress still reports the last run's 200 after the
// tool's reset, until it takes up the next start.
void TestAutoCalibration::lastRunsFinishIsNotTheNextOne()
{
    m_run->setKeepsProgress(true);
    {
        ModalAnswerer answerer(QMessageBox::Ok);
        clickStart();
        QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
        expectReset({false, false, true});
    }
    QCOMPARE(m_sim->variable(Progress), 200u);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->window()->ccp()->getVarValue(Progress), 200, 20000);

    expectFinishOnlyOnceRun();
}

// The stop writes progress 0 into the mirror at once, and its read of the ECU's progress
// may still be on its way when the next run's progress ticks begin: the tool's own 0 is no
// sign that the ECU has taken up the run, and the 200 that then comes back is the last
// run's. From the finish box on the reads go unanswered for a while; the next start comes
// after a gap, and the ECU holds that run at its start; from its first progress tick on,
// every read is answered late, within the reply time-out.
void TestAutoCalibration::noFinishForARunNotMade_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("lateMs");
    QTest::newRow("300 ms, answers 150 ms late") << 300 << 150;
    QTest::newRow("100 ms, answers 150 ms late") << 100 << 150;
    QTest::newRow("600 ms, answers 100 ms late") << 600 << 100;
    QTest::newRow("300 ms, answers 50 ms late") << 300 << 50;
}

void TestAutoCalibration::noFinishForARunNotMade()
{
    QFETCH(int, gapMs);
    QFETCH(int, lateMs);
    m_run->setKeepsProgress(true);
    QStringList boxes;
    QVERIFY2(runLosingReadsFromItsEnd(boxes), qPrintable(boxes.join(QStringLiteral("; "))));
    QCOMPARE(boxes, (QStringList{IdleQuestion, FinishBox}));
    // The fitter's pause before the next start is part of the case.
    QTest::qWait(gapMs);

    m_run->setPace(10, 0);
    ModalAnswerer answerer(QMessageBox::Ok);
    QTimer *progressTimer = m_fixture->timer("m_autoupdateProgressTimer");
    QSignalSpy ticks(progressTimer, &QTimer::timeout);
    const QMetaObject::Connection lateFromFirstTick = connect(progressTimer, &QTimer::timeout, this, [&] {
        m_sim->setSilent(false);
        m_sim->setLateReply(lateMs, CcpCommand::ShortUp);
    });
    m_sim->clearLogs();
    clickStart();
    // Eight progress ticks, or a finish box before them.
    const bool ticked = QTest::qWaitFor([&] { return ticks.count() >= 8 || answerer.boxes().size() > 1; }, 30000);
    disconnect(lateFromFirstTick);
    m_sim->setLateReply(0);
    QVERIFY(ticked);
    QCOMPARE(answerer.boxes(), QStringList{IdleQuestion});
    QVERIFY(online());

    // The run the ECU then makes finishes once, after the tool has seen it under way.
    QVERIFY(m_run->isRunning());
    QVERIFY(m_fixture->settleLink());
    const int seenAt = ticks.count();
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= seenAt + 2; }, 5000));
    QCOMPARE(answerer.boxes(), QStringList{IdleQuestion});
    m_run->setPace(10, 10);
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
    // The last run's stop may have reached the ECU only after this start was clicked.
    QCOMPARE(startButton()->text(), QStringLiteral("开始"));
    QCOMPARE(pageTimers(), (QList<bool>{false, false, true}));
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->writtenValues(Start).mid(m_fixture->writtenValues(Start).size() - 2), (QList<qint64>{1, 0}));
    QVERIFY(!m_run->isRunning());
}

void TestAutoCalibration::stopWithoutLink_data()
{
    QTest::addColumn<bool>("unplugged");

    QTest::newRow("plug pulled") << true;
    QTest::newRow("ECU silent") << false;
}

// The stop pressed while the link is down never reaches the ECU, which runs on to
// its finish; the link's return must not leave that finish to the next start.
void TestAutoCalibration::stopWithoutLink()
{
    QFETCH(bool, unplugged);
    m_run->setPace(10, 0);
    {
        ModalAnswerer answerer(QMessageBox::Ok);
        clickStart();
        QTRY_VERIFY_WITH_TIMEOUT(m_run->isRunning(), 20000);
        if (unplugged)
            m_sim->unplug();
        else
            m_sim->setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(!online(), 20000);
        clickStart();
        QCOMPARE(startButton()->text(), QStringLiteral("开始"));
        QCOMPARE(pageTimers(), (QList<bool>{false, false, false}));
        m_run->setPace(10, 10);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(Progress), 200u, 20000);
        QVERIFY(m_run->isRunning());
        QCOMPARE(answerer.boxes(), QStringList{IdleQuestion});
    }

    if (unplugged)
        QVERIFY(m_sim->replug());
    else
        m_sim->setSilent(false);
    QTRY_VERIFY_WITH_TIMEOUT(online(), 60000);
    // The ECU has the stop it missed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_run->isRunning(), 20000);
    QVERIFY(m_fixture->activateAfterLoading());
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_sim->variable(Start), 0u);
    QCOMPARE(m_fixture->window()->ccp()->getVarValue(Progress), 0);

    expectFinishOnlyOnceRun();
}

void TestAutoCalibration::acknowledgedFinish_data()
{
    QTest::addColumn<int>("measured");
    QTest::addColumn<double>("workingPressure");

    QTest::newRow("1.5 bar") << 150 << 1.5;
    // The spin box keeps to its own range.
    QTest::newRow("above the range") << 250 << 2.1;
    QTest::newRow("below the range") << 50 << 0.8;
}

void TestAutoCalibration::acknowledgedFinish()
{
    QFETCH(int, measured);
    QFETCH(double, workingPressure);
    QVERIFY(m_fixture->setEcuValues({{"Gas_Pressure_Diff", quint32(measured)}}));
    m_run->setResultGain(80);
    QVERIFY(m_fixture->setEcuBytes(GasMap, QByteArray(mapWidget::CellCount, char(100))));
    const QList<float> ecuMapBefore = ecuGasMap();
    auto *spin = m_fixture->find<QDoubleSpinBox>("m_PressureWork_Spin");
    {
        const QSignalBlocker blocker(spin);
        spin->setValue(1.0);
    }
    m_sim->clearLogs();

    ModalAnswerer answerer(QMessageBox::Ok);
    // The finish box is read until the learnt map, asked for before it came up, has arrived.
    answerer.setReady([this] { return !m_run->isRunning() || ecuGasMap() == mirrorGasMap(); });
    clickStart();
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
    expectReset({false, false, true});
    QCOMPARE(spin->value(), workingPressure);
    // The pressure curve's axis now runs around the working pressure, column 7 at it.
    const int centre = qRound(workingPressure * 100);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Gas_Press_Set_C")), quint32(centre), 20000);
    auto *pressureTable = m_fixture->find<QTableWidget>("m_Pressure_Tab");
    for (int column = 0; column < 12; ++column) {
        const int breakpoint = centre + (column - 7) * 10;
        QCOMPARE(m_sim->variable(QStringLiteral("Press_Gain_x"), column, 1), quint32(breakpoint));
        QCOMPARE(pressureTable->item(0, column)->text(), QString::number(breakpoint / 100.0, 'f', 1));
    }
    // The run learnt the gas map; the editor shows what the ECU now holds.
    QVERIFY(ecuGasMap() != ecuMapBefore);
    QTRY_COMPARE_WITH_TIMEOUT(shownGasMap(), ecuGasMap(), 20000);
    QCOMPARE(m_fixture->writesInto(GasMap), 0);
}

void TestAutoCalibration::finishLeftOpenShowsGain_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("slider");

    // A small gain is the slider's "too big" end.
    QTest::newRow("gain 80") << 80 << 120;
    QTest::newRow("gain 130") << 130 << 70;
    QTest::newRow("gain 0, limited to 50") << 0 << 150;
    QTest::newRow("gain 255, limited to 150") << 255 << 50;
}

void TestAutoCalibration::finishLeftOpenShowsGain()
{
    QFETCH(int, gain);
    QFETCH(int, slider);
    auto *dial = m_fixture->find<QSlider>("m_autoDialvalue");
    {
        const QSignalBlocker blocker(dial);
        dial->setValue(100);
    }
    m_run->setResultGain(quint8(gain));

    ModalAnswerer answerer({QMessageBox::Ok, QMessageBox::Cancel});
    clickStart();
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
    // Waiting for the fitter: the run is not reset.
    QCOMPARE(startButton()->text(), QStringLiteral("停止"));
    QCOMPARE(pageTimers(), (QList<bool>{false, true, true}));
    QTRY_COMPARE_WITH_TIMEOUT(dial->value(), slider, 20000);
    // Every value tick reads the map again.
    QVERIFY(m_sim->setVariable(GasMap, 5, 1, 7));
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->map("m_gasoilRatioArea")->cell(5).value, 7.0f, 20000);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->writtenValues(Start), QList<qint64>{1});
    QCOMPARE(m_fixture->writtenValues(Progress), QList<qint64>{});

    clickStart();
    expectReset({false, false, false});
    QCOMPARE(answerer.boxes().size(), 2);
}

void TestAutoCalibration::faults_data()
{
    QTest::addColumn<int>("speedType");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("1 at idle") << 0 << 1 << QStringList{IdleQuestion, "警告|请确定发动机转速是否在处于怠速！"};
    QTest::newRow("1 at steady speed")
        << 1 << 1 << QStringList{SpeedQuestion, "警告|请确定发动机转速是否在2500~3000RPM范围内！"};
    QTest::newRow("2") << 0 << 2 << QStringList{IdleQuestion, "警告|请确定发动机负荷（歧管压力）是否合理！"};
    QTest::newRow("3") << 0 << 3 << QStringList{IdleQuestion, "警告|燃气压力低于最小压力！"};
    QTest::newRow("4") << 1 << 4 << QStringList{SpeedQuestion, "警告|燃气系统故障！"};
    QTest::newRow("5") << 0 << 5 << QStringList{IdleQuestion, "警告|水温低于60度!"};
}

void TestAutoCalibration::faults()
{
    QFETCH(int, speedType);
    QFETCH(int, fault);
    QFETCH(QStringList, boxes);
    QVERIFY(m_fixture->setEcuValues({{"Auto_Cal_Speed_Type_C", quint32(speedType)}}));
    m_sim->clearLogs();
    m_run->setFaultCode(quint8(fault));

    ModalAnswerer answerer(QMessageBox::Ok);
    clickStart();
    QCOMPARE(boxesAfter(answerer, 2), boxes);
    expectReset({false, false, false});
    // The ECU clears its fault with the flag.
    QCOMPARE(m_sim->variable("Auto_Cal_Fault"), 0u);
}

// The cleared fault is not read again from what the tool held before.
void TestAutoCalibration::runAfterFaultFinishes()
{
    m_run->setFaultCode(4);
    {
        ModalAnswerer answerer(QMessageBox::Ok);
        clickStart();
        QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, "警告|燃气系统故障！"}));
    }
    m_run->setFaultCode(0);
    ModalAnswerer answerer(QMessageBox::Ok);
    clickStart();
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
}

// On a busy link the stop's read of the fault code is still queued when the next run
// starts: the mirror's code is the last run's, which the ECU has cleared.
void TestAutoCalibration::staleFaultOfRunBeforeIsNotShown()
{
    m_run->setFaultCode(4);
    // From the fault box on, the ECU's answers to reads are lost, so every read
    // waits at the head of the queue for its next send.
    QStringList boxes;
    QVERIFY2(runLosingReadsFromItsEnd(boxes), qPrintable(boxes.join(QStringLiteral("; "))));
    QCOMPARE(boxes, (QStringList{IdleQuestion, "警告|燃气系统故障！"}));
    QCOMPARE(m_fixture->window()->ccp()->getVarValue("Auto_Cal_Fault"), 4);
    m_run->setFaultCode(0);
    ModalAnswerer answerer(QMessageBox::Ok);
    QSignalSpy faultTicks(m_fixture->timer("m_autoupdateProcTimer"), &QTimer::timeout);
    clickStart();
    // The first fault tick comes while the old code is all the mirror has; the link
    // gives up only after two seconds of silence.
    QVERIFY(QTest::qWaitFor([&] { return faultTicks.count() >= 1; }, 1500));
    QVERIFY(online());
    QCOMPARE(m_fixture->window()->ccp()->getVarValue("Auto_Cal_Fault"), 4);
    m_sim->setSilent(false);
    QCOMPARE(boxesAfter(answerer, 2), (QStringList{IdleQuestion, FinishBox}));
    QVERIFY(online());
}

// The page asks for more than a slow ECU answers, so a read of the code is always on
// its way: the code the ECU reports is shown all the same.
void TestAutoCalibration::faultShownOnABusyLink()
{
    m_run->setFaultCode(4);
    // Within the reply time-out, but some ten reads every half second take longer than that.
    m_sim->setLateReply(150, CcpCommand::ShortUp);
    ModalAnswerer answerer(QMessageBox::Ok);
    clickStart();
    const bool shown = QTest::qWaitFor([&] { return answerer.boxes().size() >= 2; }, 20000);
    m_sim->setLateReply(0);
    QVERIFY(shown);
    QCOMPARE(answerer.boxes(), (QStringList{IdleQuestion, "警告|燃气系统故障！"}));
    QVERIFY(online());
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->window()->ccp()->cmdQueue().isEmpty(), 20000);
}

void TestAutoCalibration::options_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("speedChecked");
    QTest::addColumn<bool>("changeChecked");
    QTest::addColumn<QList<qint64>>("speedWrites");
    QTest::addColumn<QList<qint64>>("changeWrites");

    // Steady speed locks the change option on; back to idle frees it, off.
    QTest::newRow("steady speed") << QStringList{"m_autoCalSpeedTypeC"} << true << true << QList<qint64>{1}
                                  << QList<qint64>{1};
    QTest::newRow("steady speed and back") << QStringList{"m_autoCalSpeedTypeC", "m_autoCalSpeedTypeC"} << false
                                           << false << QList<qint64>{1, 0} << QList<qint64>{1, 0};
    QTest::newRow("change option alone") << QStringList{"m_autoCalChangeTypeC"} << false << true << QList<qint64>{}
                                         << QList<qint64>{1};
    QTest::newRow("change option on and off") << QStringList{"m_autoCalChangeTypeC", "m_autoCalChangeTypeC"} << false
                                              << false << QList<qint64>{} << QList<qint64>{1, 0};
}

void TestAutoCalibration::options()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, speedChecked);
    QFETCH(bool, changeChecked);
    QFETCH(QList<qint64>, speedWrites);
    QFETCH(QList<qint64>, changeWrites);
    auto *speedBox = m_fixture->find<QCheckBox>("m_autoCalSpeedTypeC");
    auto *changeBox = m_fixture->find<QCheckBox>("m_autoCalChangeTypeC");
    // The value timer shows the ECU's idle options that the case starts from.
    QTRY_VERIFY_WITH_TIMEOUT(!speedBox->isChecked() && !changeBox->isChecked() && changeBox->isEnabled(), 20000);
    // Then it rests, so that only the fitter's clicks move the boxes: a read answered
    // just after a write would show the old value for one tick (see the next case).
    m_fixture->timer("m_autoupdateVarTimer")->stop();

    for (const QString &name : clicks) {
        // A check box takes a click on its box and text, not on the rest of its width.
        auto *box = m_fixture->find<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect clickable = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, clickable.center());
    }
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(speedBox->isChecked(), speedChecked);
    QCOMPARE(changeBox->isChecked(), changeChecked);
    QCOMPARE(changeBox->isEnabled(), !speedChecked);
    QCOMPARE(m_fixture->writtenValues("Auto_Cal_Speed_Type_C"), speedWrites);
    QCOMPARE(m_fixture->writtenValues("Auto_Cal_Change_Type_C"), changeWrites);
}

// The boxes follow the ECU while the page is shown, and write nothing then.
void TestAutoCalibration::optionsFollowTheEcu()
{
    auto *speedBox = m_fixture->find<QCheckBox>("m_autoCalSpeedTypeC");
    auto *changeBox = m_fixture->find<QCheckBox>("m_autoCalChangeTypeC");
    QVERIFY(m_sim->setVariable("Auto_Cal_Speed_Type_C", 3));
    QTRY_VERIFY_WITH_TIMEOUT(speedBox->isChecked() && changeBox->isChecked() && !changeBox->isEnabled(), 20000);
    QVERIFY(m_sim->setVariable("Auto_Cal_Speed_Type_C", 0));
    QTRY_VERIFY_WITH_TIMEOUT(!speedBox->isChecked() && changeBox->isEnabled(), 20000);
    // The change option was never written 1: it shows the ECU's 0 again.
    QVERIFY(!changeBox->isChecked());
    QVERIFY(m_sim->setVariable("Auto_Cal_Change_Type_C", 1));
    QTRY_VERIFY_WITH_TIMEOUT(changeBox->isChecked() && !speedBox->isChecked(), 20000);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_sim->memoryWrites().size(), 0);
}

QTEST_MAIN(TestAutoCalibration)
#include "tst_autocalibration.moc"
