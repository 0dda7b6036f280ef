// The OBD page: the codes collected from the petrol ECU with their texts, the
// clear command, the settings a page refresh shows and the page's layout rules.
#include "ccpagreement.h"
#include "clearprocesss.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "faultmemorysim.h"
#include "flagwatch.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using Codes = QList<int>;
using Values = QList<QPair<QString, quint32>>;
using Writes = QList<QPair<QString, qint64>>;
// -1: the rule leaves it as it was.
enum Visibility { Unchanged = -1, Hidden = 0, Shown = 1 };

namespace {
// These belong to automatic clearing, mode 1, and are hidden in the other modes tested. The speed
// widgets below belong to mode 3.
const QStringList CodeWidgets = {"DTC_AutoCleared_Code_1", "label_63", "DCTBtn_1",
                                 "DTC_AutoCleared_Code_2", "label_72", "DCTBtn_2"};
const QStringList SpeedWidgets = {"m_OBD_Clear_Speed", "m_OBD_Clear_Speed_A", "m_OBD_Clear_Speed_I"};
const QStringList AdaptationWidgets = {"r_OBDAdaptive",           "r_OBDAdaptive_txt",       "label_51",
                                       "m_ParaOBD_Adaptive_Min_C", "m_ParaOBD_Adaptive_Max_C", "label_79",
                                       "label_81"};
} // namespace

// One window and one simulated ECU serve all cases, so state carries over from case to case.
// init() resets only the stored codes, the language and the logs; each case must set the other ECU
// values it depends on. Settings are tested in both directions: reloadWith() changes the ECU and
// looks at the widgets, while fitterChoices() works a box and looks at the ECU's writes.
class TestObdPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void faultTable_data();
    void faultTable();
    void clearCommand();
    void refreshedSettings_data();
    void refreshedSettings();
    void autoClearLayout_data();
    void autoClearLayout();
    void fitterChoices_data();
    void fitterChoices();

private:
    void setCodes(const Codes &codes);
    QStringList listedRows() const;
    // Sets the values in the ECU and announces Online again: the window reloads every page.
    void reloadWith(const Values &values);
    void checkShown(const QStringList &names, int visibility) const;
    // The writes the ECU took, by variable name, once the link is idle.
    Writes writesTaken();

    // Owns the simulator, the window and its table; the raw pointers below are valid only until
    // cleanupTestCase() releases it.
    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
    MainGUI *m_window = nullptr;
    QTableWidget *m_table = nullptr;
};

void TestObdPage::initTestCase()
{
    // The clear command's and the versions' lines asserted here are the window's lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.window")});
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    QVERIFY(m_fixture->buildOnline());
    m_sim = m_fixture->simulator();
    m_window = m_fixture->window();
    m_table = m_fixture->find<QTableWidget>("m_OilDiagnosis_Tab");
    QVERIFY(m_table);
    // The page's table timer runs only while the OBD page is shown; the tests refresh it themselves.
    QVERIFY(!m_fixture->timer("m_OBDUpdateTimer")->isActive());
}

void TestObdPage::cleanupTestCase()
{
    m_fixture.reset();
}

void TestObdPage::init()
{
    m_sim->faultMemory()->clearObdCodes();
    QVERIFY(m_fixture->setLanguageCode(QString()));
    // The link must be idle before the logs are emptied, or a late write from the previous case
    // would count in this one.
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
}

// The code at position n goes into slot n, and 0 leaves that slot empty. Slots past the end of the
// list are not touched, so the codes must have been cleared before, as init() does. A failed check
// ends only this helper; the case is marked failed but runs on.
void TestObdPage::setCodes(const Codes &codes)
{
    for (int n = 0; n < codes.size(); ++n)
        QVERIFY(m_sim->faultMemory()->setObdCode(n, quint16(codes.at(n))));
}

QStringList TestObdPage::listedRows() const
{
    // Each row comes back as one string, code and text joined by a bar, as in "P0300|检测到随机/多缸失火".
    return m_fixture->faultRows(QStringLiteral("m_OilDiagnosis_Tab"));
}

void TestObdPage::reloadWith(const Values &values)
{
    // The values have to be in the ECU before Online is announced, because the reload reads them.
    // The cases compare the widgets directly after this call, without waiting.
    QVERIFY(m_fixture->setEcuValues(values));
    m_window->ccp()->setSoftRunState(Online);
}

void TestObdPage::checkShown(const QStringList &names, int visibility) const
{
    // A data row uses this for widgets whose state depends on what ran before, so nothing can be
    // asserted about them.
    if (visibility == Unchanged)
        return;
    for (const QString &name : names) {
        const QWidget *widget = m_fixture->find<QWidget>(name);
        QVERIFY2(widget, qPrintable(name));
        // Tests the widget's own hidden state, which holds even while the OBD page is not the one
        // on top.
        QVERIFY2(widget->isHidden() == (visibility == Hidden), qPrintable(name));
    }
}

Writes TestObdPage::writesTaken()
{
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a link
    // that stays busy only warns and the writes so far are returned.
    if (!m_fixture->settleLink())
        qWarning("the link did not settle");
    return m_fixture->namedWrites();
}

void TestObdPage::faultTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<QStringList>("rows");

    // Rows are compared as exact strings: the English texts have a blank before the bar and one at
    // the end, the Chinese ones have neither.
    QTest::newRow("no codes") << "" << Codes{} << QStringList{};
    // Without a chosen language the OBD texts are the English ones.
    QTest::newRow("listed, empty and unlisted codes")
        << "" << Codes{0x0171, 0, 0x1A2B}
        << QStringList{"P0171 |System Too Lean (Bank 1) ", QStringLiteral("P1a2b|未知故障")};
    // Empty slots take no row: the only code is in the third slot and still appears in the first
    // row of the table.
    QTest::newRow("LG_EN") << "LG_EN" << Codes{0, 0, 0x0300}
                           << QStringList{"P0300 |Random/Multiple Cylinder Misfire Detected "};
    // A code missing from the text list shows its hex digits in lower case, 0x1A2B as P1a2b, with
    // the same Chinese text in either language.
    QTest::newRow("LG_CN") << "LG_CN" << Codes{0x0300, 0x1A2B}
                           << QStringList{QStringLiteral("P0300|检测到随机/多缸失火"), QStringLiteral("P1a2b|未知故障")};

    Codes twelve;
    QStringList firstTen;
    for (int n = 1; n <= 12; ++n) {
        // Gives 0x1A01 to 0x1A0C. The table stops at ten rows, so the last one expected is P1a0a
        // and the codes for 11 and 12 are left out.
        twelve << 0x1A00 + n;
        if (n <= 10)
            firstTen << QStringLiteral("P1a%1|未知故障").arg(n, 2, 16, QLatin1Char('0'));
    }
    QTest::newRow("twelve codes") << "LG_EN" << twelve << firstTen;
}

void TestObdPage::faultTable()
{
    QFETCH(QString, language);
    QFETCH(Codes, codes);
    QFETCH(QStringList, rows);

    QVERIFY(m_fixture->setLanguageCode(language));
    setCodes(codes);
    QVERIFY(m_fixture->runSettled("m_OBDUpdateTimerTo", 2));
    QCOMPARE(listedRows(), rows);
    // An empty table has no items, and item(0, 0) would be null.
    if (!rows.isEmpty()) {
        QCOMPARE(m_table->item(0, 0)->textAlignment(), int(Qt::AlignHCenter));
        // 0 means that no alignment is set; only the code column is centred.
        QCOMPARE(m_table->item(0, 1)->textAlignment(), 0);
        QCOMPARE(m_table->item(0, 1)->font(), QApplication::font());
    }
}

void TestObdPage::clearCommand()
{
    setCodes({0x0171, 0x0300});
    QVERIFY(m_fixture->runSettled("m_OBDUpdateTimerTo", 2));
    // Two rows must be there first, or the empty table at the end would prove nothing.
    QCOMPARE(listedRows().size(), 2);

    auto *button = m_fixture->find<QPushButton>("m_OilDiaClear_Btn");
    m_fixture->reveal(button);
    QVERIFY(button->isVisible());
    // ignoreMessage() also fails the case if the message never comes, so these two lines are
    // required output. They must be announced before the click that causes them.
    QTest::ignoreMessage(QtDebugMsg, "obdcleartimercnt888");
    QTest::ignoreMessage(QtDebugMsg, "obdcleartimercnt 60");
    // Watching starts before the click so that the raising of the flag is recorded as well.
    const FlagWatch flag(m_sim, QStringLiteral("en_ClearEOBD_C"));
    QTest::mouseClick(button, Qt::LeftButton);

    QTimer *timer = m_fixture->timer("m_obdclearActionTimer");
    QVERIFY(timer->isActive());
    // A QPointer turns null when its object is deleted, which is how the end of the case sees that
    // the progress window is gone.
    QPointer<ClearProcesss> progress;
    // The window may own several of these, so the visible one is taken as the one the click
    // opened.
    for (ClearProcesss *window : m_window->findChildren<ClearProcesss *>()) {
        if (window->isVisible())
            progress = window;
    }
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), QStringLiteral("处理进度"));

    // loweredAfter() is negative until the flag has gone down. The lower limit that follows is 60
    // × 25 = 1500 ms less 5 %, that is 1425 ms.
    QTRY_VERIFY_WITH_TIMEOUT(flag.loweredAfter() >= 0, 20000);
    // Sixty ticks of 25 ms; a coarse timer may fire up to 5 % early.
    QVERIFY2(flag.loweredAfter() >= 1425, qPrintable(QString::number(flag.loweredAfter())));
    // Raised once and lowered once; a repeated command would add entries.
    QCOMPARE(flag.values(), QList<int>({1, 0}));
    QVERIFY(!timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 20000);

    // Looks into the ECU itself before the table is refreshed, so the empty table below follows
    // from erased codes and not just from emptied cells.
    QCOMPARE(m_sim->variable("obdDiagnosis", 0, 2), 0u);
    QVERIFY(m_fixture->runSettled("m_OBDUpdateTimerTo", 2));
    QCOMPARE(listedRows(), QStringList{});
}

// Expected box values are item indexes, with -1 for a box left without a choice.
// OBD_Fault_Auto_Clear_En must stay the last pair of each row, because the case reads the expected
// mode from there.
void TestObdPage::refreshedSettings_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("oxygen");
    QTest::addColumn<int>("petrolFaults");
    QTest::addColumn<bool>("gasFaultToPetrol");
    QTest::addColumn<bool>("faultLock");

    // The bus box shows "CAN BUS1" before each refresh.
    QTest::newRow("CAN BUS2, oxygen by engine speed")
        << Values{{"en_ReqEOBD_C", 2}, {"OBD_O2_En", 4}, {"en_ReqPetrolDTC", 5}, {"Gas_Dia_EN_C", 1},
                  {"Dis_ClearGasFaultFlag_C", 0}, {"OBD_Fault_Auto_Clear_En", 0}}
        << 2 << 4 << 1 << true << false;
    // Request value 3 leaves the bus box at index 1, where the case put it. Oxygen value 7 has no
    // item and gives -1, while 9 in the fault lock still counts as on.
    QTest::newRow("K-Line is never chosen, values without items")
        << Values{{"en_ReqEOBD_C", 3}, {"OBD_O2_En", 7}, {"en_ReqPetrolDTC", 0}, {"Gas_Dia_EN_C", 0},
                  {"Dis_ClearGasFaultFlag_C", 9}, {"OBD_Fault_Auto_Clear_En", 9}}
        << 1 << -1 << 0 << false << true;
    // Any value other than 0 ticks the check box, hence 200 for Gas_Dia_EN_C.
    QTest::newRow("disabled, standard oxygen source")
        << Values{{"en_ReqEOBD_C", 0}, {"OBD_O2_En", 0}, {"en_ReqPetrolDTC", 1}, {"Gas_Dia_EN_C", 200},
                  {"Dis_ClearGasFaultFlag_C", 1}, {"OBD_Fault_Auto_Clear_En", 3}}
        << 0 << 0 << 1 << true << true;
}

void TestObdPage::refreshedSettings()
{
    QFETCH(Values, values);
    QFETCH(int, bus);
    QFETCH(int, oxygen);
    QFETCH(int, petrolFaults);
    QFETCH(bool, gasFaultToPetrol);
    QFETCH(bool, faultLock);

    auto *busBox = m_fixture->find<QComboBox>("m_OBDFailDiagnosisEN_Com");
    {
        // Without the blocker the change would signal the window like a real choice and could
        // cause a write, and the case ends by demanding none. The scope ends before the reload, so
        // signals work again there.
        const QSignalBlocker blocker(busBox);
        busBox->setCurrentIndex(1);
    }
    reloadWith(values);
    QCOMPARE(busBox->currentIndex(), bus);
    QCOMPARE(m_fixture->find<QComboBox>("m_OBDO2read_Con")->currentIndex(), oxygen);
    QCOMPARE(m_fixture->find<QComboBox>("m_OBDFaultGetEN_Com")->currentIndex(), petrolFaults);
    QCOMPARE(m_fixture->find<QWidget>("groupBox_4")->isHidden(), petrolFaults == 0);
    const int mode = int(values.last().second);
    // Modes 0 to 3 are the box's items; the row with 9 therefore expects -1.
    QCOMPARE(m_fixture->find<QComboBox>("m_OBDAutoClearEn_Box")->currentIndex(), mode <= 3 ? mode : -1);
    QCOMPARE(m_fixture->find<QCheckBox>("m_gasDiaENC_Cek")->isChecked(), gasFaultToPetrol);
    QCOMPARE(m_fixture->find<QCheckBox>("m_gasDiaDisC_Cek")->isChecked(), faultLock);
    // The values came from the ECU; none goes back.
    const auto writes = writesTaken();
    // first() needs a non-empty list, and the message may be evaluated even when the check passes,
    // hence the second test for empty.
    QVERIFY2(writes.isEmpty(), qPrintable(writes.isEmpty() ? QString() : writes.first().first));
}

// The codes and speed columns hold Visibility values, and an empty title means that the title is
// not compared. Because the window is shared, -1 marks widgets that keep whatever the row before
// left.
void TestObdPage::autoClearLayout_data()
{
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<quint32>("hardware");
    QTest::addColumn<quint32>("software");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("codes");
    QTest::addColumn<int>("speed");

    const QString codesTitle = QStringLiteral("额外清除故障码设定");
    const QString speedTitle = QStringLiteral("清除速度");
    // The generation is the hardware number divided by 100, so 650 is 6. This row and the next
    // stand on both sides of the limit: 387 shows the codes, 386 hides the whole group.
    QTest::newRow("automatic, generation 6 from 387") << 1u << 650u << 387u << true << codesTitle << 1 << 0;
    QTest::newRow("automatic, generation 6 before 387") << 1u << 650u << 386u << false << "" << -1 << 0;
    QTest::newRow("automatic, generation 3 from 350") << 1u << 300u << 350u << true << codesTitle << 1 << 0;
    // Generation 5 gets no extra codes however high its software number is.
    QTest::newRow("automatic, generation 5") << 1u << 500u << 999u << false << "" << -1 << 0;
    QTest::newRow("forced live clearing") << 3u << 500u << 320u << true << speedTitle << 0 << 1;
    // Live clearing does not depend on the versions: hardware 100 with software 0 gives the same
    // layout as the row above.
    QTest::newRow("forced live clearing, extended") << 3u << 100u << 0u << true << speedTitle << 0 << 1;
    QTest::newRow("off") << 0u << 650u << 387u << false << "" << 0 << -1;
    QTest::newRow("forced clearing") << 2u << 650u << 387u << false << "" << 0 << -1;
    QTest::newRow("a mode without item") << 9u << 650u << 387u << false << "" << 0 << -1;
}

void TestObdPage::autoClearLayout()
{
    QFETCH(quint32, mode);
    QFETCH(quint32, hardware);
    QFETCH(quint32, software);
    QFETCH(bool, group);
    QFETCH(QString, title);
    QFETCH(int, codes);
    QFETCH(int, speed);

    // Only automatic clearing logs the versions. Announcing the lines in another mode would fail
    // the case, since they would never come.
    if (mode == 1) {
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("HardwareVer_num %1").arg(hardware / 100)));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("SoftwareVer_num %1").arg(software)));
    }
    // All three values are set each time, so no version or mode from an earlier row can decide the
    // layout.
    reloadWith({{"HardwareVer", hardware}, {"SoftwareVer", software}, {"OBD_Fault_Auto_Clear_En", mode}});
    QCOMPARE(!m_fixture->find<QWidget>("m_OthSetGroupBox_4")->isHidden(), group);
    if (!title.isEmpty())
        QCOMPARE(m_fixture->find<QLabel>("label_70")->text(), title);
    checkShown(CodeWidgets, codes);
    checkShown(SpeedWidgets, speed);
}

// One key press moves a box by one item, so start is the neighbour of the wanted item: 2 with Down
// gives 3, 3 with Up gives 2. In every row the number written equals the new index.
void TestObdPage::fitterChoices_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("written");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QStringList group = {"m_OthSetGroupBox_4"};
    QTest::newRow("automatic clearing on extended firmware")
        << "m_OBDAutoClearEn_Box" << 0 << int(Qt::Key_Down) << "OBD_Fault_Auto_Clear_En" << 1 << group + CodeWidgets
        << SpeedWidgets;
    QTest::newRow("forced live clearing") << "m_OBDAutoClearEn_Box" << 2 << int(Qt::Key_Down)
                                          << "OBD_Fault_Auto_Clear_En" << 3 << group + SpeedWidgets << CodeWidgets;
    // The speed widgets are in neither list, because this mode hides their group and leaves them
    // as they were.
    QTest::newRow("forced clearing") << "m_OBDAutoClearEn_Box" << 3 << int(Qt::Key_Up) << "OBD_Fault_Auto_Clear_En"
                                     << 2 << QStringList{} << group + CodeWidgets;
    QTest::newRow("petrol faults not read") << "m_OBDFaultGetEN_Com" << 1 << int(Qt::Key_Up) << "en_ReqPetrolDTC"
                                            << 0 << QStringList{} << QStringList{"groupBox_4"};
    QTest::newRow("petrol faults read") << "m_OBDFaultGetEN_Com" << 0 << int(Qt::Key_Down) << "en_ReqPetrolDTC" << 1
                                        << QStringList{"groupBox_4"} << QStringList{};
    QTest::newRow("adaptation on") << "m_OBDAutoAdaptiveEn_Box" << 0 << int(Qt::Key_Down) << "OBD_Adaptive_En_C"
                                   << 1 << AdaptationWidgets << QStringList{};
    QTest::newRow("adaptation off") << "m_OBDAutoAdaptiveEn_Box" << 1 << int(Qt::Key_Up) << "OBD_Adaptive_En_C"
                                    << 0 << QStringList{} << AdaptationWidgets;
}

void TestObdPage::fitterChoices()
{
    QFETCH(QString, box);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QString, variable);
    QFETCH(int, written);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    // An extended firmware, so automatic clearing offers the fault codes.
    QVERIFY(m_fixture->setEcuValues({{"HardwareVer", 650}, {"SoftwareVer", 387}}));
    // Emptied after the versions are set, so that the final comparison sees only what the key
    // press causes.
    m_sim->clearLogs();
    auto *combo = m_fixture->find<QComboBox>(box);
    m_fixture->reveal(combo);
    // The widgets the choice reshapes start the other way round.
    for (const QString &name : shown)
        m_fixture->find<QWidget>(name)->hide();
    for (const QString &name : hidden)
        m_fixture->find<QWidget>(name)->show();
    {
        // Moving the box to its start must not reach the window, or a second write would spoil the
        // comparison at the end.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(start);
    }
    m_window->activateWindow();
    // Keyboard focus takes effect only in the active window, and activation is asynchronous, so it
    // is awaited before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    combo->setFocus();
    // A key press makes the box emit activated() as for a user; setCurrentIndex() would emit only
    // the index change.
    QTest::keyClick(combo, Qt::Key(key));

    checkShown(shown, Shown);
    checkShown(hidden, Hidden);
    // The list must hold exactly this one write, so a choice that also touched another variable
    // would fail. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(writesTaken(), (Writes{{variable, written}}));
}

QTEST_MAIN(TestObdPage)
#include "tst_obdpage.moc"
