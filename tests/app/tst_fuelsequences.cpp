// The choices that run a sequence on the ECU: the injection timing on forced gas, the rail type's
// read-back, the fuel type's factory set and the multi-injection's factory ratio.
#include "ecusimulator.h"
#include "ecuvariables.h"
#include "eventwait.h"
#include "fuelprocess.h"
#include "loadingwindowwatch.h"
#include "modalanswerer.h"
#include "namelists.h"
#include "paramsetcodec.h"
#include "paramsetfiles.h"
#include "railtyperesponder.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using Values = QList<QPair<QString, quint32>>;
using Writes = QList<QPair<QString, qint64>>;

class TestFuelSequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void timingChangeOnForcedGas();
    void timingChangeDeclined_data();
    void timingChangeDeclined();
    void railTypeReadBack_data();
    void railTypeReadBack();
    void fuelTypeReload();
    void fuelTypeDeclined();
    void multiInjection_data();
    void multiInjection();

private:
    // When each write of the log reached the simulator, in ms of m_clock.
    QList<qint64> m_writeTimes;
    QElapsedTimer m_clock;
    std::unique_ptr<WindowFixture> m_fixture;
    MainGUI *m_window = nullptr;
    EcuSimulator *m_sim = nullptr;
};

// The factory set the tool loads for a fuel type on a hardware generation, as the ECU should then hold it.
static void loadExpectedFactorySet(EcuVariables &expected, int fuelType, int hardware)
{
    expected.writeVarValue(QStringLiteral("HardwareVer"), hardware);
    expected.writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), fuelType);
    ParamSetFiles(expected).loadFactoryParamSet(fuelType);
}

void TestFuelSequences::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    QVERIFY(m_fixture->buildOnlineForChoices());
    m_window = m_fixture->window();
    m_sim = m_fixture->simulator();
    m_clock.start();
    connect(m_sim, &EcuSimulator::memoryWritten, this, [this] { m_writeTimes.append(m_clock.elapsed()); });
}

void TestFuelSequences::cleanupTestCase()
{
    m_fixture.reset();
}

void TestFuelSequences::init()
{
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
    m_writeTimes.clear();
}

// On forced gas the timing goes through five seconds of petrol; a refresh
// meanwhile does not change the timing written.
void TestFuelSequences::timingChangeOnForcedGas()
{
    QVERIFY(m_fixture->showEcuValues({{"Engine_Type_C", 0}, {"Fuel_Inject_Type", 0}, {"Fuel_State", 3}}));
    m_writeTimes.clear();
    auto *process = m_window->findChild<fuelprocess *>();
    QVERIFY(process);
    auto *bar = process->findChild<QProgressBar *>();
    QList<int> progress;
    connect(bar, &QProgressBar::valueChanged, this, [&progress](int value) { progress.append(value); });
    qint64 closedAt = -1;
    connect(process, &QDialog::finished, this, [&] { closedAt = m_clock.elapsed(); });

    auto *box = m_fixture->find<QComboBox>("m_ParafuelInjectType");
    m_fixture->reveal(box);
    ModalAnswerer answerer(QMessageBox::Yes);
    chooseItem(box, 2);
    QCOMPARE(answerer.boxes(), QStringList{"警告|更改喷射方式需要先将系统转为燃油，是否确认更改？"});
    QVERIFY(process->isVisible());
    QVERIFY(!process->isModal());
    QCOMPARE(process->windowTitle(), QStringLiteral("处理进度"));
    QCOMPARE(bar->value(), 0);
    QVERIFY(waitUntil([&] { return m_sim->memoryWrites().size() >= 1; }, 5000));
    QCOMPARE(m_fixture->namedWrites(), (Writes{{"Fuel_State", 0}}));
    QCOMPARE(m_sim->variable("Fuel_State"), 0u);

    // The box follows the ECU's old timing; the sequence keeps the fitter's.
    QVERIFY(QMetaObject::invokeMethod(m_window, "refreshParameterPages"));
    QCOMPARE(box->currentIndex(), 0);

    QVERIFY(waitUntil([&] { return closedAt >= 0; }, 20000));
    QCOMPARE(m_fixture->namedWritesAfter(3), (Writes{{"Fuel_State", 0}, {"Fuel_Inject_Type", 4}, {"Fuel_State", 1}}));
    const qint64 start = m_writeTimes.at(0);
    qInfo("timing written after %lld ms, gas after %lld ms, window closed after %lld ms", m_writeTimes.at(1) - start,
          m_writeTimes.at(2) - start, closedAt - start);
    QVERIFY2(m_writeTimes.at(1) - start >= 4950 && m_writeTimes.at(1) - start <= 5300,
             qPrintable(QString::number(m_writeTimes.at(1) - start)));
    QVERIFY2(m_writeTimes.at(2) - start >= 4950 && m_writeTimes.at(2) - start <= 5300,
             qPrintable(QString::number(m_writeTimes.at(2) - start)));
    QVERIFY2(closedAt - start >= 5950 && closedAt - start <= 6300, qPrintable(QString::number(closedAt - start)));
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4, 5}));
    QVERIFY(!process->isVisible());
    QVERIFY(!m_fixture->timer("m_fuelActionTimer")->isActive());
    QCOMPARE(m_sim->variable("Fuel_State"), 1u);
    QCOMPARE(m_sim->variable("Fuel_Inject_Type"), 4u);
}

void TestFuelSequences::timingChangeDeclined_data()
{
    QTest::addColumn<quint32>("ecuTiming");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("restored");

    QTest::newRow("3 is two ahead") << 3u << 0 << 2;
    QTest::newRow("1 is one ahead") << 1u << 2 << 1;
    QTest::newRow("0 is sequential") << 0u << 1 << 0;
}

// Declined, the box shows the ECU's timing again and nothing is written.
void TestFuelSequences::timingChangeDeclined()
{
    QFETCH(quint32, ecuTiming);
    QFETCH(int, chosen);
    QFETCH(int, restored);

    QVERIFY(m_fixture->showEcuValues({{"Engine_Type_C", 0}, {"Fuel_Inject_Type", ecuTiming}, {"Fuel_State", 3}}));
    auto *box = m_fixture->find<QComboBox>("m_ParafuelInjectType");
    m_fixture->reveal(box);
    ModalAnswerer answerer(QMessageBox::No);
    chooseItem(box, chosen);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(box->currentIndex(), restored);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->namedWrites(), Writes());
    QVERIFY(!m_window->findChild<fuelprocess *>()->isVisible());
    QVERIFY(!m_fixture->timer("m_fuelActionTimer")->isActive());
}

void TestFuelSequences::railTypeReadBack_data()
{
    QTest::addColumn<QList<int>>("items");

    QTest::newRow("one choice") << QList<int>{5};
    QTest::newRow("chosen again") << QList<int>{5, 6};
}

// The ECU's minimum gas time for the rail shows 1 s and 2.5 s after the latest
// choice: the first read gives the answer to no request yet, the second the
// ECU's new value; nothing is written back.
void TestFuelSequences::railTypeReadBack()
{
    QFETCH(QList<int>, items);

    QVERIFY(m_fixture->showEcuValues({{"Rail_Tpye_C", 1}, {"Inj_Gas_Time_Min_C", 1500}}));
    m_writeTimes.clear();
    auto *shown = m_fixture->find<QDoubleSpinBox>("m_ParaInj_Gas_Time_Min_C");
    QCOMPARE(shown->value(), 1.5);
    // A value that neither read gives, so the first read shows.
    {
        const QSignalBlocker blocker(shown);
        shown->setValue(shown->minimum());
    }
    auto *box = m_fixture->find<QComboBox>("m_PararailTpyeC");
    m_fixture->reveal(box);
    chooseItem(box, items.first());
    if (items.size() > 1) {
        // The second choice comes while the first read-back runs.
        QVERIFY(waitUntil([&] { return m_writeTimes.size() == 1 && m_clock.elapsed() - m_writeTimes.at(0) >= 500; },
                          5000));
        chooseItem(box, items.at(1));
    }
    // The read-back counts from the choice; the write reaches the ECU later on
    // a busy machine, so timing it from the write would make the read look early.
    const qint64 chosenAt = m_clock.elapsed();
    // The read-back goes by the 25 ms ticks of its timer, which a busy machine delays: the
    // ticks on which each value first shows are what the window decides, the time no sooner
    // than they can come. Connected after the window's own slot, each count sees its tick's work.
    const double minimum = RailTypeResponder::minimumGasTimeUs(quint32(items.last())) / 1000.0;
    int ticks = 0;
    int firstReadTick = -1;
    int secondReadTick = -1;
    QObject counting;
    connect(m_fixture->timer("m_RailTypeActionTimer"), &QTimer::timeout, &counting, [&] {
        ++ticks;
        if (firstReadTick < 0 && shown->value() == 1.5)
            firstReadTick = ticks;
        if (secondReadTick < 0 && qFuzzyCompare(shown->value(), minimum))
            secondReadTick = ticks;
    });
    QVERIFY(waitUntil([&] { return m_writeTimes.size() == items.size(); }, 5000));

    QVERIFY(waitUntil([&] { return shown->value() == 1.5; }, 5000));
    const qint64 firstRead = m_clock.elapsed() - chosenAt;
    QVERIFY(waitUntil([&] { return qFuzzyCompare(shown->value(), minimum); }, 5000));
    const qint64 secondRead = m_clock.elapsed() - chosenAt;
    qInfo("rail minimum shown after %lld ms and %lld ms", firstRead, secondRead);
    QCOMPARE(firstReadTick, 1000 / 25);
    QCOMPARE(secondReadTick, 2500 / 25);
    QVERIFY2(firstRead >= 980, qPrintable(QString::number(firstRead)));
    QVERIFY2(secondRead >= 2480, qPrintable(QString::number(secondRead)));

    QVERIFY(waitUntil([&] { return !m_fixture->timer("m_RailTypeActionTimer")->isActive(); }, 5000));
    Writes writes;
    for (int item : items)
        writes.append({"Rail_Tpye_C", item});
    QCOMPARE(m_fixture->namedWritesAfter(writes.size()), writes);
}

// Yes reloads the factory set of the fuel chosen, also when a refresh moved the
// box while the question was up, and the parameter pages show it.
void TestFuelSequences::fuelTypeReload()
{
    // Values the LPG set of generation 5 replaces.
    const Values start = {{"HardwareVer", 500}, {"Eng_Fuel_Type_C", 0}, {"Eng_Speed_Max_C", 1234},
                          {"Inj_Timetorelease_C", 777}, {"Gas_Pressure_Min_C", 11}, {"Inj_Gas_Time_Min_C", 999}};
    QVERIFY(m_fixture->showEcuValues(start));
    EcuVariables expected;
    loadExpectedFactorySet(expected, 1, 500);
    for (const auto &value : start.mid(2))
        QVERIFY2(quint32(expected.getVarValue(value.first)) != value.second, qPrintable(value.first));

    auto *box = m_fixture->find<QComboBox>("m_ParafuleTypeC");
    m_fixture->reveal(box);
    ModalAnswerer answerer(QMessageBox::Yes);
    answerer.setBeforeAnswer([this] { QMetaObject::invokeMethod(m_window, "refreshParameterPages"); });
    LoadingWindowWatch loading;
    chooseItem(box, 1);
    QCOMPARE(answerer.boxes(), QStringList{"提示|更改燃料类型将重新加载默认设置，是否确认更改？"});
    QCOMPARE(loading.titles(), QStringList{"载入出厂设定中"});
    QCOMPARE(box->currentIndex(), 1);

    QVERIFY(waitUntil([&] { return loading.window(0) == nullptr; }, 60000));
    const Writes writes = m_fixture->namedWritesAfter(2);
    QVERIFY(writes.size() > 100);
    QCOMPARE(writes.first(), (QPair<QString, qint64>{"Eng_Fuel_Type_C", 1}));
    // Every value of the set is what the ECU holds now.
    const auto &table = expected.varTable();
    for (const QString &name : NameLists::paramNames()) {
        const auto it = table.constFind(name);
        if (it == table.constEnd())
            continue;
        for (const ParamPiece &piece : ParamSetCodec::pieces(it->byte)) {
            const quint32 address = quint32(it->addr) + quint32(piece.offset);
            const QByteArray held = m_sim->memory(address, piece.bytes);
            QByteArray set;
            for (int i = 0; i < piece.bytes; ++i)
                set.append(char(expected.getAdrValue(address + quint32(i), 1)));
            QVERIFY2(held == set, qPrintable(QStringLiteral("%1+%2").arg(name).arg(piece.offset)));
        }
    }
    QCOMPARE(m_fixture->find<QSpinBox>("m_ParaengSpeedMaxC")->value(), expected.getVarValue("Eng_Speed_Max_C"));
    QCOMPARE(m_fixture->find<QDoubleSpinBox>("m_ParaToGasDelay")->value(),
             expected.getVarValue("Inj_Timetorelease_C") * 0.001);
    QCOMPARE(m_fixture->find<QDoubleSpinBox>("m_ParagasPressureMinC")->value(),
             expected.getVarValue("Gas_Pressure_Min_C") * 0.01);
    QCOMPARE(m_fixture->find<QDoubleSpinBox>("m_ParaInj_Gas_Time_Min_C")->value(),
             expected.getVarValue("Inj_Gas_Time_Min_C") * 0.001);
}

// No writes nothing and the box shows the ECU's fuel again.
void TestFuelSequences::fuelTypeDeclined()
{
    QVERIFY(m_fixture->showEcuValues({{"Eng_Fuel_Type_C", 1}}));
    auto *box = m_fixture->find<QComboBox>("m_ParafuleTypeC");
    m_fixture->reveal(box);
    ModalAnswerer answerer(QMessageBox::No);
    LoadingWindowWatch loading;
    chooseItem(box, 0);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->namedWrites(), Writes());
    QCOMPARE(loading.count(), 0);
}

void TestFuelSequences::multiInjection_data()
{
    // ratio -1: the factory set's Inj_Muli_Ritio_C.
    QTest::addColumn<QString>("box");
    QTest::addColumn<Values>("before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("ratio");

    const Values off = {{"Fuel_Muli_Plus_Con_Flag_C", 0}, {"Inj_Muli_Plus_Con_En", 0}, {"Inj_Muli_Ritio_C", 77}};
    const Values on = {{"Fuel_Muli_Plus_Con_Flag_C", 1}, {"Inj_Muli_Plus_Con_En", 1}, {"Inj_Muli_Ritio_C", 77}};
    QTest::newRow("on, Yes") << "m_ParainjFuelMuliEnC" << off << int(QMessageBox::Yes)
                             << Writes{{"Fuel_Muli_Plus_Con_Flag_C", 1}, {"Inj_Muli_Ritio_C", -1}} << true << false
                             << -1;
    QTest::newRow("on, No") << "m_ParainjFuelMuliEnC" << off << int(QMessageBox::No)
                            << Writes{{"Fuel_Muli_Plus_Con_Flag_C", 0}} << false << true << 77;
    QTest::newRow("off") << "m_ParainjFuelMuliEnC" << on << int(QMessageBox::NoButton)
                         << Writes{{"Fuel_Muli_Plus_Con_Flag_C", 0}} << false << true << 77;
    QTest::newRow("adjustment on") << "m_ParainjFuelMuliModfyEnC" << off << int(QMessageBox::NoButton)
                                   << Writes{{"Inj_Muli_Plus_Con_En", 1}} << true << true << 77;
    const Values adjusted = {{"Fuel_Muli_Plus_Con_Flag_C", 0}, {"Inj_Muli_Plus_Con_En", 1}, {"Inj_Muli_Ritio_C", 77}};
    QTest::newRow("adjustment off") << "m_ParainjFuelMuliModfyEnC" << adjusted << int(QMessageBox::NoButton)
                                    << Writes{{"Inj_Muli_Plus_Con_En", 0}, {"Inj_Muli_Ritio_C", -1}} << false << true
                                    << -1;
}

// The multi-injection boxes: the ECU's own control asks first and restores the
// factory ratio; the manual controls follow.
void TestFuelSequences::multiInjection()
{
    QFETCH(QString, box);
    QFETCH(Values, before);
    QFETCH(int, answer);
    QFETCH(Writes, writes);
    QFETCH(bool, checked);
    QFETCH(bool, manual);
    QFETCH(int, ratio);

    QVERIFY(m_fixture->showEcuValues(Values{{"HardwareVer", 500}, {"Eng_Fuel_Type_C", 0}} + before));
    EcuVariables expected;
    loadExpectedFactorySet(expected, 0, 500);
    const int factoryRatio = expected.getVarValue(QStringLiteral("Inj_Muli_Ritio_C"));
    QVERIFY(factoryRatio != 77);
    for (auto &write : writes) {
        if (write.second < 0)
            write.second = factoryRatio;
    }

    auto *check = m_fixture->find<QCheckBox>(box);
    m_fixture->reveal(check);
    ModalAnswerer answerer(QMessageBox::StandardButton(answer == QMessageBox::NoButton ? QMessageBox::Ok : answer));
    clickCheckBox(check);
    QCOMPARE(answerer.boxes(), answer == QMessageBox::NoButton
                                   ? QStringList()
                                   : QStringList{"提示|使用该功能请勿断开发动机燃油泵！"});
    QCOMPARE(m_fixture->namedWritesAfter(writes.size()), writes);
    QCOMPARE(check->isChecked(), checked);
    for (const char *control : {"m_ParainjFuelMuliModfyEnC", "m_ParainjFuelMuliWideC", "m_ParainjMuliRitioCMa",
                                "m_ParainjMuliRitioC", "m_ParainjMuliRitioCMi"}) {
        if (box == QLatin1String(control))
            continue;
        QVERIFY2(m_fixture->find<QWidget>(control)->isEnabled() == manual, control);
    }
    auto *slider = m_fixture->find<QSlider>("m_ParainjMuliRitioC");
    const int shownRatio = ratio < 0 ? factoryRatio : ratio;
    QTRY_COMPARE(slider->value(), shownRatio);
    QVERIFY(waitUntil([&] { return !m_fixture->timer("m_loadParamTimer")->isActive(); }, 5000));
}

QTEST_MAIN(TestFuelSequences)
#include "tst_fuelsequences.moc"
