// The live panel runs only for one of our ECUs, online and with a hardware
// version; any other identity than 0 also hides the pages.
#include "ecucontract.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "formhost.h"
#include "windowfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
constexpr int WaitMs = 15000;
const char *const LedOff = ":/images/Led_Off.png";
} // namespace

// Each data row builds its own window and simulator, because the identity and hardware version
// must be in the ECU before the connection is made.
class TestLivePanelGate : public QObject
{
    Q_OBJECT
private slots:
    void gate_data();
    void gate();
};

void TestLivePanelGate::gate_data()
{
    QTest::addColumn<quint32>("identity");
    QTest::addColumn<quint32>("hardwareVer");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<bool>("pagesShown");

    // 100 is the lowest hardware version that runs, and 99 in the next row the highest that does
    // not. The first and the last accepted identity are both used.
    QTest::newRow("ours") << EcuContract::AcceptedIdentities.back() << 100u << true << true;
    QTest::newRow("hardware 99") << EcuContract::AcceptedIdentities.front() << 99u << false << true;
    QTest::newRow("hardware 0") << EcuContract::AcceptedIdentities.front() << 0u << false << true;
    // Version 500 is high enough to run, so in this row and the next the identity alone stops the
    // panel.
    QTest::newRow("rejected identity") << 0x12345678u << 500u << false << false;
    QTest::newRow("identity 0") << 0u << 500u << false << true;
}

void TestLivePanelGate::gate()
{
    QFETCH(quint32, identity);
    QFETCH(quint32, hardwareVer);
    QFETCH(bool, runs);
    QFETCH(bool, pagesShown);

    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());
    EcuSimulator &sim = *fixture.simulator();
    QVERIFY(sim.setVariable("Ecu_Secret_key", identity));
    QVERIFY(sim.setVariable("HardwareVer", hardwareVer));
    // A speed unlike the resting "0": seeing 812 proves that the panel runs, and not seeing it
    // that it is held back.
    QVERIFY(sim.setVariable("Eng_EngCircleAver_Speed", 812));
    sim.setLiveValuesRunning(false);
    QVERIFY(fixture.buildOnline());
    auto *speed = fixture.find<QLabel>("r_Speed_txt");
    auto *frame = fixture.find<QWidget>("frame_5");
    if (runs) {
        QVERIFY(waitUntil([&] { return speed->text() == "812"; }, WaitMs));
        QVERIFY(frame->isVisible());
        return;
    }
    // There is no event for a panel that does nothing. Its timer ticks even while the panel is
    // held back, so three ticks give it enough chances to draw a value.
    QSignalSpy ticks(fixture.timer("m_rightGUIUpdataTimer"), &QTimer::timeout);
    QVERIFY(waitUntil([&] { return ticks.count() >= 3; }, WaitMs));
    QCOMPARE(frame->isVisible(), pagesShown);
    // The resting texts, and the lamps off.
    QCOMPARE(speed->text(), QString("0"));
    QCOMPARE(fixture.find<QLabel>("r_MAPPressure_txt")->text(), QString("0.00"));
    QCOMPARE(fixture.find<QLabel>("r_BatteryVol_txt")->text(), QString("0.00"));
    QCOMPARE(fixture.find<QLabel>("r_ShortTrim_txt")->text(), QString("n.a."));
    QCOMPARE(fixture.find<QLabel>("r_TimingAdvancer_txt")->text(), QString("0.0"));
    // Without the leading blank that a running panel writes for a resting row, so this text also
    // shows that the injection rows were not drawn.
    QCOMPARE(fixture.find<QLabel>("r_petrolTimeN1")->text(), QString("0.00   "));
    QCOMPARE(fixture.find<QLabel>("r_gasTimeN1")->text(), QString("0.00"));
    // A running panel lights the petrol lamp even for code 0, so a dark one means the lamps were
    // not driven.
    QVERIFY(showsPicture(fixture.find<QToolButton>("m_gasoilLed2")->icon(), LedOff));
    QVERIFY(showsPicture(fixture.find<QToolButton>("m_gasLed4")->icon(), LedOff));
}

QTEST_MAIN(TestLivePanelGate)
#include "tst_livepanelgate.moc"
