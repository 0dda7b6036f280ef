// Without an ECU the working pressure re-bases the pressure curve in what the tool holds of the ECU's memory.
#include "ccpagreement.h"
#include "windowfixture.h"

#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QtTest>

// Drives one window, built without an adapter in initTestCase, through a single key press in the
// working pressure spin box, then checks that the held axis values and the table cells agree.
class TestCorrectionsOffline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void workingPressureRebasesTheHeldAxis();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    MainGUI *m_window = nullptr;
};

void TestCorrectionsOffline::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::NoAdapter);
    QVERIFY(m_fixture->isReady());
    m_window = &m_fixture->build();
    QVERIFY(m_fixture->show());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestCorrectionsOffline::cleanupTestCase()
{
    m_fixture.reset();
}

// 1.5 bar puts the axis at 0.8 to 1.9 bar with 1.5 in column 7.
void TestCorrectionsOffline::workingPressureRebasesTheHeldAxis()
{
    auto *spin = m_fixture->find<QDoubleSpinBox>(QStringLiteral("m_PressureWork_Spin"));
    {
        // Blocking the spin box's signals keeps this starting value from reaching its listeners,
        // so the key press below is the first change they hear of.
        const QSignalBlocker blocker(spin);
        spin->setValue(1.4);
    }
    m_fixture->reveal(spin);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());

    // The expected values rest on this one step taking 1.4 to 1.5.
    QTest::keyClick(spin, Qt::Key_Up);

    CCPAgreement *ccp = m_window->ccp();
    const auto *table = m_fixture->find<QTableWidget>(QStringLiteral("m_Pressure_Tab"));
    for (int k = 0; k < 12; ++k) {
        // Held values are hundredths of a bar: k = 11 gives 80 + 110 = 190, which the table shows
        // as 1.9.
        QCOMPARE(ccp->getVarValue(QStringLiteral("Press_Gain_x"), k, 1), 80 + 10 * k);
        QCOMPARE(table->item(0, k)->text(), QString::number((80 + 10 * k) / 100.0, 'f', 1));
    }
    QCOMPARE(ccp->getVarValue(QStringLiteral("Gas_Press_Set_C")), 150);
}

QTEST_MAIN(TestCorrectionsOffline)
#include "tst_correctionsoffline.moc"
