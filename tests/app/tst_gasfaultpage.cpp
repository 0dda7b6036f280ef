// The gas-system fault page lists the ECU's stored and current faults with
// their texts and snapshots, asks for each fault array once, and clears them.
#include "ccpagreement.h"
#include "ccpprotocol.h"
#include "clearprocesss.h"
#include "debuglog.h"
#include "ecucontract.h"
#include "ecusimulator.h"
#include "ecuvariables.h"
#include "eventwait.h"
#include "faultmemorysim.h"
#include "flagwatch.h"
#include "runstatetestutil.h"
#include "windowfixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using Codes = QList<int>;
// Lets a QVariant hold a FaultSnapshot, which QTest needs to carry one in a data column. It has to
// stand at global scope and ahead of the addColumn<FaultSnapshot> call.
Q_DECLARE_METATYPE(FaultSnapshot)

class TestGasFaultPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before each data row as well as before each plain test, so a row starts
    // without the faults of the one before.
    void init();

    void headersAndColumns();
    void faultList_data();
    void faultList();
    void snapshotCells_data();
    void snapshotCells();
    void twentyFaults_data();
    void twentyFaults();
    void clearCommand_data();
    void clearCommand();

private:
    // Refreshes until the list shows what the ECU holds: the first refresh
    // asks for the codes, the second finds them and asks for their snapshots,
    // the third shows those.
    void refreshShown();
    // The faults at positions 0, 1, ... of a set, each in its own snapshot slot.
    void setFaults(FaultMemorySim::FaultSet set, const Codes &codes);
    // Sets the ECU's version values. The refresh goes by them when it decides whether stored
    // faults are listed, so call this before refreshShown.
    void setVersions(quint32 hardware, quint32 software);
    QStringList listedRows() const;

    // The raw pointers below are taken from this fixture in initTestCase. cleanupTestCase resets
    // it without clearing them, so they are not for use after that.
    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
    MainGUI *m_window = nullptr;
    QTableWidget *m_table = nullptr;
    // Serves only as the table of names, addresses and sizes with which twentyFaults turns a
    // requested address back into an array name. It is not the window's own set of values.
    EcuVariables m_variables;
};

void TestGasFaultPage::initTestCase()
{
    // The clear command's count asserted here is the window's lines, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.window")});
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    QVERIFY(m_fixture->buildOnline());
    m_sim = m_fixture->simulator();
    m_window = m_fixture->window();
    m_table = m_fixture->find<QTableWidget>("m_GasDiagnosis_Tab");
    QVERIFY(m_table);
    // The tests refresh the list themselves.
    m_fixture->timer("m_updateMainTabIndex5Timer")->stop();
}

void TestGasFaultPage::cleanupTestCase()
{
    m_fixture.reset();
}

// The rows share one window and one simulator. Without this, faults would add up from row to row,
// and the LG_EN row would leave its texts to the next. The versions are not reset, so a test that
// depends on them calls setVersions itself.
void TestGasFaultPage::init()
{
    FaultMemorySim *memory = m_sim->faultMemory();
    memory->clearGasFaults(FaultMemorySim::Current);
    memory->clearGasFaults(FaultMemorySim::Stored);
    QVERIFY(m_fixture->setLanguageCode(QString()));
}

void TestGasFaultPage::refreshShown()
{
    // The slot is given by name, so renaming it in the window shows up here when the test runs and
    // not when it is built.
    QVERIFY(m_fixture->runSettled("updateMainTabIndex5TimerTo", 3));
}

void TestGasFaultPage::setFaults(FaultMemorySim::FaultSet set, const Codes &codes)
{
    // The snapshot slot is n % 5, so positions 0 to 4 use slots 0 to 4 and position 5 uses slot 0
    // again. A failing QVERIFY leaves only this helper: the caller still runs on, with the test
    // already marked as failed.
    for (int n = 0; n < codes.size(); ++n)
        QVERIFY(m_sim->faultMemory()->setGasFault(set, n, quint8(codes.at(n)), n % 5));
}

void TestGasFaultPage::setVersions(quint32 hardware, quint32 software)
{
    QVERIFY(m_fixture->setEcuValues({{"HardwareVer", hardware}, {"SoftwareVer", software}}));
}

QStringList TestGasFaultPage::listedRows() const
{
    // Each row comes back as the short code, a bar and the text, such as "R001D|...". twentyFaults
    // cuts at that bar.
    return m_fixture->faultRows(QStringLiteral("m_GasDiagnosis_Tab"));
}

void TestGasFaultPage::headersAndColumns()
{
    QStringList headers;
    for (int column = 0; column < m_table->columnCount(); ++column)
        headers << m_table->horizontalHeaderItem(column)->text();
    // The order matters beyond the titles: snapshotCells reads its ten values from column 2 on in
    // this same order.
    QCOMPARE(headers, QStringList({"故障码", "描述", "喷油脉宽", "喷气脉宽", "转速", "板温", "水温", "气温", "真空", "压力",
                                   "电压", "运行时间"}));
    // Only the code and the description are on view. The ten snapshot columns are hidden but still
    // filled, which is why snapshotCells can read their items.
    for (int column = 0; column < m_table->columnCount(); ++column)
        QCOMPARE(m_table->isColumnHidden(column), column >= 2);

    // The other diagnosis table serves as a reference: its first two titles and its header font
    // have to agree with this page's.
    const auto *obdTable = m_fixture->find<QTableWidget>("m_OilDiagnosis_Tab");
    QCOMPARE(obdTable->horizontalHeaderItem(0)->text(), QStringLiteral("故障码"));
    QCOMPARE(obdTable->horizontalHeaderItem(1)->text(), QStringLiteral("描述"));
    QCOMPARE(obdTable->horizontalHeader()->font(), m_table->horizontalHeader()->font());
}

void TestGasFaultPage::faultList_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("software");
    QTest::addColumn<Codes>("stored");
    QTest::addColumn<Codes>("current");
    QTest::addColumn<QStringList>("rows");

    const QString storedMark = QStringLiteral("（历史故障）");
    const QString mapFault = QStringLiteral("R001D|MAP传感器信号异常") + storedMark;
    const QString petrolInjector = QStringLiteral("R0001|1缸喷油器无信号故障");
    const QString gasInjector = QStringLiteral("R0009|1缸喷气阀开路故障");

    // The rows up to LG_EN use 650 and 387, a pair for which stored faults are listed, so they
    // test the order and the texts apart from the version rule.
    QTest::newRow("no faults") << "" << 650 << 387 << Codes{} << Codes{} << QStringList{};
    QTest::newRow("stored first, then current") << "" << 650 << 387 << Codes{0x1D} << Codes{0x01, 0x09}
                                                << QStringList{mapFault, petrolInjector, gasInjector};
    // A code the texts do not list, and code 0, take no row.
    QTest::newRow("unlisted code") << "" << 650 << 387 << Codes{0xEE} << Codes{0xEE, 0, 0x09}
                                   << QStringList{gasInjector};
    // The text resources carry a blank before their line end; only the line end goes.
    QTest::newRow("LG_EN") << "LG_EN" << 650 << 387 << Codes{0x1D} << Codes{0x01}
                           << QStringList{QStringLiteral("R001D|MAP sensor signal range") + storedMark,
                                          QStringLiteral("R0001|Cylinder 1 fuel injector no signal ")};

    // The firmware versions that keep stored faults.
    const auto versions = [&](const char *tag, int hardware, int software, bool kept) {
        // One stored and one current fault in each row: two lines mean the version keeps stored
        // faults, and the current fault alone means it does not.
        QTest::newRow(tag) << "" << hardware << software << Codes{0x1D} << Codes{0x09}
                           << (kept ? QStringList{mapFault, gasInjector} : QStringList{gasInjector});
    };
    // The hundreds of the hardware version give the generation, so 699 is still generation 6.
    // Software 387 is the first version that counts, and the next row's 386 just misses it.
    versions("generation 6 from 387", 699, 387, true);
    versions("generation 6 before 387", 650, 386, false);
    // 300 and 399 are the two ends of generation 3, paired with software on either side of its
    // limit of 350.
    versions("generation 3 from 350", 300, 350, true);
    versions("generation 3 before 350", 399, 349, false);
    // For generations 1, 2 and 4 software version 0 is enough, so no lower limit applies to them.
    // Generation 5 lists no stored faults even with 999.
    versions("generation 1", 100, 0, true);
    versions("generation 2", 250, 0, true);
    versions("generation 4", 400, 0, true);
    versions("generation 5", 500, 999, false);
    versions("no version", 0, 0, false);
}

void TestGasFaultPage::faultList()
{
    QFETCH(QString, language);
    QFETCH(int, hardware);
    QFETCH(int, software);
    QFETCH(Codes, stored);
    QFETCH(Codes, current);
    QFETCH(QStringList, rows);

    QVERIFY(m_fixture->setLanguageCode(language));
    // Versions and faults must both be in the ECU before the refreshes start, because the list is
    // built from what those refreshes read.
    setVersions(quint32(hardware), quint32(software));
    setFaults(FaultMemorySim::Stored, stored);
    setFaults(FaultMemorySim::Current, current);
    refreshShown();
    QCOMPARE(listedRows(), rows);
}

void TestGasFaultPage::snapshotCells_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    QTest::addColumn<FaultSnapshot>("snapshot");
    QTest::addColumn<QStringList>("cells");

    // Takes the raw values as the ECU holds them. The expected cells show the scaling: pulse
    // widths and voltage in tenths (25 gives 2.5 ms, 138 gives 13.8 V), pressures in hundredths of
    // a bar (35 gives 0.35), the run time in seconds.
    const auto snapshot = [](quint8 fuel, quint8 gas, quint16 speed, quint8 board, quint8 water, quint8 gasTemp,
                             quint8 map, quint8 press, quint8 battery, quint32 runTime) {
        FaultSnapshot s;
        s.fuelTime = fuel;
        s.gasTime = gas;
        s.speed = speed;
        s.boardTemp = board;
        s.waterTemp = water;
        s.gasTemp = gasTemp;
        s.mapPressure = map;
        s.gasPressure = press;
        s.battery = battery;
        s.runTime = runTime;
        return s;
    };
    // 3725 s is 1 h, 2 min and 5 s. The parts are joined without leading zeros, so the cell reads
    // 1:2:5.
    QTest::newRow("idling engine") << false << 0 << 0 << snapshot(25, 32, 820, 40, 85, 24, 35, 118, 138, 3725)
                                   << QStringList{"2.5 ms", "3.2 ms", "820 rpm", "40 ℃", "85 ℃", "24 ℃", "0.35 bar",
                                                  "1.18 bar", "13.8 V", "1:2:5"};
    // A board byte of 200 is expected as 200 - 255 = -55, one more than a signed byte would give,
    // while 128 in the water column stays positive. 216000 s is 60 h: the hours run on and do not
    // turn into days.
    QTest::newRow("limits") << false << 7 << 3 << snapshot(0, 255, 65535, 200, 128, 255, 0, 250, 0, 216000)
                            << QStringList{"0.0 ms", "25.5 ms", "65535 rpm", "-55 ℃", "128 ℃", "0 ℃", "0.00 bar",
                                           "2.50 bar", "0.0 V", "60:0:0"};
    // The largest run time, 4294967295 s, is 1193046 h with 1695 s left, which is 28 min 15 s. A
    // signed 32-bit value would come out negative here. The board byte 129 gives 129 - 255 = -126.
    QTest::newRow("last slot") << false << 44 << 9 << snapshot(1, 9, 1, 129, 0, 127, 1, 99, 255, 0xFFFFFFFF)
                               << QStringList{"0.1 ms", "0.9 ms", "1 rpm", "-126 ℃", "0 ℃", "127 ℃", "0.01 bar",
                                              "0.99 bar", "25.5 V", "1193046:28:15"};
    // This table places the stored water and gas temperatures outside the
    // ECU's memory, so they read as bytes never received.
    QTest::newRow("stored fault") << true << 2 << 4 << snapshot(12, 14, 2400, 60, 90, 30, 55, 130, 141, 59)
                                  << QStringList{"1.2 ms", "1.4 ms", "2400 rpm", "60 ℃", "0 ℃", "0 ℃", "0.55 bar",
                                                 "1.30 bar", "14.1 V", "0:0:59"};
}

void TestGasFaultPage::snapshotCells()
{
    QFETCH(bool, stored);
    QFETCH(int, position);
    QFETCH(int, slot);
    QFETCH(FaultSnapshot, snapshot);
    QFETCH(QStringList, cells);

    // With this pair stored faults are listed, which the "stored fault" row needs.
    setVersions(650, 387);
    const auto set = stored ? FaultMemorySim::Stored : FaultMemorySim::Current;
    // Another slot of both sets holds other values: the row reads its own.
    FaultSnapshot decoy;
    // Values that no row expects, so a cell read from the wrong slot is noticed.
    decoy.speed = 5555;
    decoy.runTime = 1;
    // Differs from the slot under test for the slots used here: 0 gives 1, 3 gives 4, and both 4
    // and 9 give 0.
    const int other = (slot + 1) % 5;
    // Code 0 takes no row in the list, so the decoys fill a slot in each set without adding a
    // line. Position 30 is used by no data row.
    QVERIFY(m_sim->faultMemory()->setGasFault(FaultMemorySim::Current, 30, 0, other, decoy));
    QVERIFY(m_sim->faultMemory()->setGasFault(FaultMemorySim::Stored, 30, 0, other, decoy));
    QVERIFY(m_sim->faultMemory()->setGasFault(set, position, 0x09, slot, snapshot));
    refreshShown();

    QStringList shown;
    for (int column = 2; column < m_table->columnCount(); ++column) {
        const QTableWidgetItem *item = m_table->item(0, column);
        // A cell that was never filled has no item, so this check must come before the item is
        // used.
        QVERIFY(item);
        QCOMPARE(item->font(), QApplication::font());
        QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter));
        shown << item->text();
    }
    QCOMPARE(shown, cells);
    QCOMPARE(m_table->item(0, 0)->textAlignment(), int(Qt::AlignHCenter));
    // The table keeps its ten rows even when they are empty, so the missing item, not the row
    // count, shows that just one fault is listed.
    QVERIFY(!m_table->item(1, 0));
}

void TestGasFaultPage::twentyFaults_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("requested");

    // The stored faults have codes from 8 on, the current ones from 0x15 on
    // (the texts give code 7 the short code of code 5).
    const auto codeTexts = [](int first) {
        // Ten codes, because the table shows the first ten faults. From 8 they run R0008 to R0011,
        // from 0x15 they run R0015 to R001E; toUpper is there for the hexadecimal letters.
        QStringList texts;
        for (int code = first; code < first + 10; ++code)
            texts << QStringLiteral("R%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
        return texts;
    };
    // The order of the names is free, since the test sorts them before it compares.
    const QStringList storedArrays = {"Gas_Fault_Code_All_Old", "Gas_Fault_List_Old", "Gas_Fault_FuelTime_Old",
                                      "Gas_Fault_GasTime_Old", "Gas_Fault_Speed_Old", "Gas_Fault_BordTemp_Old",
                                      "Gas_Fault_MapPress_Old", "Gas_Fault_GasPress_Old", "Gas_Fault_VBat_Old",
                                      "Gas_Fault_RunTime_Old"};
    const QStringList currentArrays = {"Gas_Fault_Code_All", "Gas_Fault_List", "Gas_Fault_FuelTime",
                                       "Gas_Fault_GasTime", "Gas_Fault_Speed", "Gas_Fault_BordTemp",
                                       "Gas_Fault_WaterTemp", "Gas_Fault_GasTemp", "Gas_Fault_MapPress",
                                       "Gas_Fault_GasPress", "Gas_Fault_VBat", "Gas_Fault_RunTime"};
    // The list ends at its twentieth fault: the current faults are not even asked for.
    QTest::newRow("20 stored, 5 current") << 20 << 5 << 650 << codeTexts(8) << storedArrays;
    // Ten stored faults leave room for ten more, so the current arrays are read in full although
    // the rows shown are all stored ones.
    QTest::newRow("10 stored, 10 current") << 10 << 10 << 650 << codeTexts(8) << storedArrays + currentArrays;
    // Hardware 500 keeps no stored faults: their code array is still asked for, but none of their
    // other arrays.
    QTest::newRow("20 current, stored ones not kept")
        << 20 << 20 << 500 << codeTexts(0x15) << QStringList{"Gas_Fault_Code_All_Old"} + currentArrays;
    // With no code found in either set there is nothing to look up, so the refresh asks for the
    // two code arrays and stops.
    QTest::newRow("no fault") << 0 << 0 << 650 << QStringList{}
                              << QStringList{"Gas_Fault_Code_All_Old", "Gas_Fault_Code_All"};
}

void TestGasFaultPage::twentyFaults()
{
    QFETCH(int, stored);
    QFETCH(int, current);
    QFETCH(int, hardware);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, requested);

    setVersions(quint32(hardware), 387);
    // Twenty stored codes run from 8 to 27 and overlap the current ones, which start at 21. The
    // first ten of each set, 8 to 17 and 21 to 30, do not, so the codes shown tell which set was
    // listed.
    Codes storedCodes;
    for (int code = 8; code < 8 + stored; ++code)
        storedCodes << code;
    Codes currentCodes;
    for (int code = 0x15; code < 0x15 + current; ++code)
        currentCodes << code;
    setFaults(FaultMemorySim::Stored, storedCodes);
    setFaults(FaultMemorySim::Current, currentCodes);
    refreshShown();

    QStringList shown;
    // One flag is enough for all the rows, because in each data row the ten faults shown come from
    // a single set.
    const bool storedListed = hardware == 650 && stored > 0;
    for (const QString &row : listedRows()) {
        QVERIFY2(row.endsWith(QStringLiteral("（历史故障）")) == storedListed, qPrintable(row));
        shown << row.section(QLatin1Char('|'), 0, 0);
    }
    QCOMPARE(shown, codes);
    // Holds for the "no fault" row too, where the ten rows are empty.
    QCOMPARE(m_table->rowCount(), 10);

    // One refresh alone: each array it reads is asked for once, whole. The
    // stored water and gas temperatures lie outside the ECU's memory here.
    QVERIFY(m_fixture->settleLink());
    // Cleared only once the link has settled, so that requests left from refreshShown are not
    // counted with this refresh.
    m_sim->clearLogs();
    QVERIFY(QMetaObject::invokeMethod(m_window, "updateMainTabIndex5TimerTo"));
    // The requests must have gone out before the log is read, otherwise arrays would seem to be
    // missing.
    QVERIFY(m_fixture->settleLink());
    QMap<QString, QList<quint32>> offsets;
    int faultRequests = 0;
    // Bytes 4 to 7 of a SHORT_UP carry the address, highest byte first. The quint8 casts keep a
    // byte of 0x80 or more from being sign-extended into the higher bits where char is signed.
    for (const QByteArray &cro : crosSent(*m_sim, CcpCommand::ShortUp)) {
        const quint32 address = quint32(quint8(cro.at(4))) << 24 | quint32(quint8(cro.at(5))) << 16
                                | quint32(quint8(cro.at(6))) << 8 | quint8(cro.at(7));
        // Finds the array whose range from addr up to, but not including, addr + byte holds the
        // address. Requests for other variables match nothing here and are left out.
        for (auto it = m_variables.varTable().cbegin(); it != m_variables.varTable().cend(); ++it) {
            if (it.key().startsWith(QLatin1String("Gas_Fault_")) && address >= quint32(it->addr)
                && address < quint32(it->addr + it->byte)) {
                offsets[it.key()] << address - quint32(it->addr);
                ++faultRequests;
            }
        }
    }
    // QMap returns its keys sorted, so the expected names are sorted to match. An array too many
    // fails the comparison just as a missing one does.
    QStringList names = offsets.keys();
    requested.sort();
    QCOMPARE(names, requested);
    for (const QString &name : names) {
        QList<quint32> expected;
        // One SHORT_UP brings at most five bytes, so an array of 12 bytes takes requests at
        // offsets 0, 5 and 10. Comparing whole lists also catches a repeated request or one out of
        // order.
        for (int offset = 0; offset < m_variables.varTable().value(name).byte; offset += 5)
            expected << quint32(offset);
        QCOMPARE(offsets.value(name), expected);
    }
    qInfo("%d fault-array requests in one refresh", faultRequests);
}

void TestGasFaultPage::clearCommand_data()
{
    QTest::addColumn<int>("clears");
    QTest::newRow("one clear") << 1;
    QTest::newRow("a second clear after the first ended") << 2;
}

void TestGasFaultPage::clearCommand()
{
    QFETCH(int, clears);

    setVersions(650, 387);
    setFaults(FaultMemorySim::Stored, {0x1D});
    setFaults(FaultMemorySim::Current, {0x01, 0x09});
    refreshShown();
    // One stored and two current faults. This makes sure there is something to clear before the
    // button is pressed.
    QCOMPARE(listedRows().size(), 3);

    auto *button = m_fixture->find<QPushButton>("m_gasDiaClear_Btn");
    // The button counts as visible only while its page is in front, so the page is chosen before
    // the click.
    m_fixture->find<QStackedWidget>("MainTab")->setCurrentIndex(4);
    QVERIFY(button->isVisible());
    QTimer *timer = m_fixture->timer("m_clearActionTimer");

    for (int clear = 0; clear < clears; ++clear) {
        // Must be set before the click, and once per pass: Qt Test fails the test if the announced
        // message does not come, which makes this the check of the tick count.
        QTest::ignoreMessage(QtDebugMsg, "cleartimercnt 20");
        // Created before the click so that it sees the flag's first write, and anew in each pass
        // so that the values of an earlier clear do not mix in.
        const FlagWatch flag(m_sim, QStringLiteral("en_ClearGasFault_C"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(timer->isActive());

        QList<ClearProcesss *> windows;
        // Looks at visible windows only, since a hidden one may be among the children as well.
        // Exactly one may be open for a clear.
        for (ClearProcesss *window : m_window->findChildren<ClearProcesss *>()) {
            if (window->isVisible())
                windows << window;
        }
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isWindow());
        QCOMPARE(windows.first()->windowTitle(), QStringLiteral("处理进度"));
        // A QPointer turns null when its object is destroyed. The wait at the end of the pass
        // relies on that; a plain pointer would be left dangling.
        const QPointer<ClearProcesss> progress = windows.first();

        // loweredAfter stays negative until the flag goes down, so this waits for the end of the
        // command.
        QTRY_VERIFY_WITH_TIMEOUT(flag.loweredAfter() >= 0, 20000);
        // Twenty ticks of 25 ms; a coarse timer may fire up to 5 % early.
        QVERIFY2(flag.loweredAfter() >= 475, qPrintable(QString::number(flag.loweredAfter())));
        QCOMPARE(flag.values(), QList<int>({1, 1, 0}));
        QVERIFY(!timer->isActive());
        // The window runs its bar by itself and is gone once it closes.
        QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 20000);
    }

    // The ECU cleared its current faults; the stored one stays.
    QCOMPARE(m_sim->variable("Gas_Fault_Code_All", 0, 1), 0u);
    // Positions 0 and 1 held the codes 0x01 and 0x09 set above; both have to read zero in the ECU
    // itself, whatever the list still shows.
    QCOMPARE(m_sim->variable("Gas_Fault_Code_All", 1, 1), 0u);
    // The page's own timer was stopped in initTestCase, so the list changes only through this
    // call.
    refreshShown();
    QCOMPARE(listedRows(), QStringList{QStringLiteral("R001D|MAP传感器信号异常（历史故障）")});
}

// Supplies main() with the application object that the window needs. The moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestGasFaultPage)
#include "tst_gasfaultpage.moc"
