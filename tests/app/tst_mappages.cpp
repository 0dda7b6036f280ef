// The map pages' buttons against the ECU: factory restore of a map and its axes,
// undo and redo of an edit with the shared step counter, and the refresh.
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "mapheadchange.h"
#include "maptestutil.h"
#include "mapwidget.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

namespace {
// What the ECU holds before each case: a calibration nobody would ship.
constexpr char Pattern = char(0x28);
// A fitter with an LPG system of generation 5: the factory set the restore takes.
const QString FactorySet = QStringLiteral(":/default_LPG_5.set");
} // namespace

class TestMapPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void restoreDefaults_data();
    void restoreDefaults();
    void undoAndRedo_data();
    void undoAndRedo();
    void axisDialogOpens_data();
    void axisDialogOpens();
    void mapWithoutMemoryOfItsOwnTakesNoEdit();
    // Last: it connects the window anew, to an ECU of the newer table.
    void newerTableLaysTheMapOnAnother();

private:
    QByteArray patternFor(const QString &variable) const;
    QByteArray factoryBytes(const QString &variable) const;
    QList<float> shownCells(const mapWidget *map) const;

    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
    // The factory set as an ECU holds it.
    EcuSimulator m_factory;
};

void TestMapPages::initTestCase()
{
    QVERIFY(m_factory.loadParamSet(FactorySet));
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_sim = m_fixture->simulator();
    QVERIFY(m_sim->loadParamSet(FactorySet));
    QVERIFY(m_sim->setVariable("HardwareVer", 500));
    QVERIFY(m_sim->setVariable("Eng_Fuel_Type_C", 1));
    QVERIFY(m_fixture->buildOnline());
    QVERIFY(m_fixture->activateAfterLoading());
    clickTab(m_fixture->tabBar("m_mainTabBar"), 3);
    QCOMPARE(m_fixture->find<QStackedWidget>("MainTab")->currentIndex(), 3);
}

void TestMapPages::cleanupTestCase()
{
    m_fixture.reset();
}

void TestMapPages::init()
{
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
}

QByteArray TestMapPages::patternFor(const QString &variable) const
{
    return QByteArray(m_fixture->window()->ccp()->varTable().value(variable).byte, Pattern);
}

QByteArray TestMapPages::factoryBytes(const QString &variable) const
{
    const VarInfo info = m_fixture->window()->ccp()->varTable().value(variable);
    return m_factory.memory(quint32(info.addr), info.byte);
}

QList<float> TestMapPages::shownCells(const mapWidget *map) const
{
    QList<float> cells;
    for (int key = 0; key < mapWidget::CellCount; ++key)
        cells << map->cell(key).value;
    return cells;
}

void TestMapPages::restoreDefaults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("columnAxis");
    QTest::addColumn<QString>("rowAxis");
    QTest::addColumn<bool>("restored");

    // Page order; the restore takes the map on the button's own page.
    QTest::newRow("page 0") << "m_Map0RstParamete_Btn" << "m_gasoilRatioArea" << "Inj_Gas_Plus_Gain_Map"
                            << "Inj_Rmp_Values" << "Inj_Oil_Plus_Wide_Values" << true;
    QTest::newRow("page 1") << "m_Map0RstParamete_Btn_2" << "m_gasOilRatioReviArea" << "Ratio_Revi_Map"
                            << "Inj_Rmp_Values" << "Inj_Oil_Plus_Wide_Values_Cor" << true;
    QTest::newRow("page 2") << "m_Map1RstParamete_Btn_2" << "Inj_Rail_Press_Gain" << "Inj_Rail_Press_Gain_Map"
                            << "Inj_Rmp_Values" << "Inj_Oil_Press_AD_Values" << true;
    QTest::newRow("page 3") << "m_Map1RstParamete_Btn" << "m_crankAngleAdvArea" << "Crank_Angle_Adv_Map"
                            << "Inj_Rmp_Values" << "Inj_Oil_Plus_Wide_Values" << true;
    QTest::newRow("page 4 two-byte cells") << "m_Map2RstParamete_Btn" << "m_injOilResTimeArea" << "Inj_Oil_Res_Time_Map"
                                           << "Inj_Rmp_Values" << "Inj_Oil_Plus_Wide_Values" << true;
    QTest::newRow("page 5") << "m_Map2RstParamete_Btn_4" << "rail_pressure_siu" << "Inj_Rail_Pressuer_Siu_Map"
                            << "Inj_Rmp_Values" << "Inj_Rail_Pressuer_Siu_MAP_Values" << true;
    QTest::newRow("page 6") << "m_Map2RstParamete_Btn_6" << "rail_pressure_res_time" << "Inj_Oil_Res_Time_Cor_Map"
                            << "Inj_Rail_Pressuer_Siu_MAP_Values" << "Inj_Oil_Press_AD_Values" << true;
    QTest::newRow("page 7") << "m_Map2RstParamete_Btn_7" << "rail_pressure_res_time_1" << "Inj_Oil_Res_Time_Cor_Map_1"
                            << "Inj_Rmp_Values" << "Inj_Oil_Press_AD_Values" << true;
    QTest::newRow("page 8") << "m_Map2RstParamete_Btn_8" << "m_injspeedmapgainB1Area" << "Inj_Speed_MAP_GainB1_Map"
                            << "Inj_Rmp_Values" << "Inj_Rail_Pressuer_Siu_MAP_Values" << true;
    // In this table edition the second bank's gains lie on the ignition-advance map.
    QTest::newRow("page 9 without memory of its own")
        << "m_Map2RstParamete_Btn_9" << "m_injspeedmapgainB2Area" << "Inj_Speed_MAP_GainB2_Map" << "Inj_Rmp_Values"
        << "Inj_Rail_Pressuer_Siu_MAP_Values" << false;
}

void TestMapPages::restoreDefaults()
{
    QFETCH(QString, button);
    QFETCH(QString, area);
    QFETCH(QString, mapName);
    QFETCH(QString, columnAxis);
    QFETCH(QString, rowAxis);
    QFETCH(bool, restored);

    const QStringList restoredVariables = {mapName, columnAxis, rowAxis};
    for (const QString &variable : restoredVariables) {
        QVERIFY(m_fixture->setEcuBytes(variable, patternFor(variable)));
        QVERIFY2(factoryBytes(variable) != patternFor(variable), qPrintable(variable));
    }
    // A map that shares no axis with this one, to see that it stays as it is.
    const QString other = mapName == "Ratio_Revi_Map" ? "Inj_Gas_Plus_Gain_Map" : "Ratio_Revi_Map";
    const QByteArray otherBefore = m_fixture->ecuBytes(other);
    mapWidget *map = m_fixture->map(area);
    QVERIFY(map);
    map->updateMapValue(1);
    const QList<float> before = shownCells(map);
    m_sim->clearLogs();

    auto *restore = m_fixture->find<QAbstractButton>(button);
    QVERIFY(restore);
    m_fixture->reveal(restore);
    QTest::mouseClick(restore, Qt::LeftButton);

    if (restored) {
        // The mirror holds the factory values at once, so the editor shows them at once.
        QVERIFY(shownCells(map) != before);
        for (const QString &variable : restoredVariables)
            QTRY_COMPARE_WITH_TIMEOUT(m_fixture->ecuBytes(variable), factoryBytes(variable), 20000);
    } else {
        QCOMPARE(shownCells(map), before);
        QVERIFY(m_fixture->settleLink());
        for (const QString &variable : restoredVariables + QStringList{"Crank_Angle_Adv_Map"})
            QCOMPARE(m_fixture->writesInto(variable), 0);
    }
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->ecuBytes(other), otherBefore);
}

void TestMapPages::undoAndRedo_data()
{
    QTest::addColumn<QString>("undoButton");
    QTest::addColumn<QString>("redoButton");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("mapType");
    QTest::addColumn<QString>("typed");

    QTest::newRow("page 0, whole numbers") << "m_Map0Left_Btn" << "m_Map0Right_Btn" << "m_gasoilRatioArea" << 0 << "77";
    // Page 3's arrows are named the other way round.
    QTest::newRow("page 3, ignition advance") << "toolButton_4" << "toolButton_3" << "m_crankAngleAdvArea" << 1 << "5.5";
    QTest::newRow("page 4, two-byte cells") << "toolButton_6" << "toolButton_5" << "m_injOilResTimeArea" << 2 << "2.5";
    QTest::newRow("page 8") << "toolButton_21" << "toolButton_22" << "m_injspeedmapgainB1Area" << 8 << "130";
}

void TestMapPages::undoAndRedo()
{
    QFETCH(QString, undoButton);
    QFETCH(QString, redoButton);
    QFETCH(QString, area);
    QFETCH(int, mapType);
    QFETCH(QString, typed);

    mapWidget *map = m_fixture->map(area);
    QVERIFY(map);
    const QString mapName = map->m_mapName;
    const QByteArray original = patternFor(mapName);
    QVERIFY(m_fixture->setEcuBytes(mapName, original));
    map->updateMapValue(1);
    auto *undo = m_fixture->find<QAbstractButton>(undoButton);
    auto *redo = m_fixture->find<QAbstractButton>(redoButton);
    QVERIFY(undo && redo);
    m_fixture->reveal(map);
    QCOMPARE(MapStepCounter[mapType], -1);

    // Nothing to undo or redo yet: no counter moves and nothing is written.
    QTest::mouseClick(undo, Qt::LeftButton);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(MapStepCounter[mapType], -1);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->writesInto(mapName), 0);

    QVERIFY(enterCellValue(map, 4, 6, typed));
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->ecuBytes(mapName) != original, 20000);
    QVERIFY(m_fixture->settleLink());
    const QByteArray edited = m_fixture->ecuBytes(mapName);
    const int cellBytes = map->m_cellBytes;
    const int changed = (4 * mapWidget::Columns + 6) * cellBytes;
    QCOMPARE(edited.left(changed), original.left(changed));
    QCOMPARE(edited.mid(changed + cellBytes), original.mid(changed + cellBytes));
    QCOMPARE(MapStepCounter[mapType], -1);

    struct Step
    {
        QAbstractButton *button;
        int counter;
        QByteArray cells;
    };
    // The second undo and the second redo find nothing more and leave all as it is.
    const QList<Step> steps = {
        {undo, 0, original}, {undo, 0, original}, {redo, -1, edited}, {redo, -1, edited}, {undo, 0, original},
    };
    for (const Step &step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        QCOMPARE(MapStepCounter[mapType], step.counter);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->ecuBytes(mapName), step.cells, 20000);
    }
    // Only the edited cell went over the line, each time.
    const auto writes = m_sim->memoryWrites();
    const quint32 mapAddress = quint32(m_fixture->window()->ccp()->getVarAdr(mapName));
    int cellWrites = 0;
    for (const MemoryWriteRecord &write : writes) {
        if (write.address < mapAddress || write.address >= mapAddress + quint32(original.size()))
            continue;
        QCOMPARE(write.address, mapAddress + quint32(changed));
        QCOMPARE(write.bytes.size(), cellBytes);
        ++cellWrites;
    }
    QCOMPARE(cellWrites, 1 + 3);
    // The next case starts from no edits.
    MapStepCounter[mapType] = -1;
}

void TestMapPages::axisDialogOpens_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mapType");
    const char *const buttons[] = {"m_mapChangeNtn",    "m_mapChangeNtn_2",   "m_mapChangeNtn1_2", "m_mapChangeNtn1",
                                   "m_mapChangeNtn2",   "m_mapChangeNtn2_4",  "m_mapChangeNtn2_6", "m_mapChangeNtn2_7",
                                   "m_mapChangeNtn2_8", "m_mapChangeNtn2_9"};
    const int pageMaps[] = {0, 3, 4, 1, 2, 5, 6, 7, 8, 9};
    for (int page = 0; page < MainGUI::MapCount; ++page)
        QTest::addRow("page %d", page) << buttons[page] << pageMaps[page];
}

void TestMapPages::axisDialogOpens()
{
    QFETCH(QString, button);
    QFETCH(int, mapType);
    auto *axes = m_fixture->find<QAbstractButton>(button);
    QVERIFY(axes);
    m_fixture->reveal(axes);
    QTest::mouseClick(axes, Qt::LeftButton);
    // The editors make their axis dialogs in map order, one each.
    const auto dialogs = m_fixture->window()->findChildren<MapHeadChange *>();
    QCOMPARE(dialogs.size(), MainGUI::MapCount);
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QCOMPARE(QApplication::activeModalWidget(), dialogs.at(mapType));
    dialogs.at(mapType)->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_sim->memoryWrites().size(), 0);
}

// With the older table the second bank's gains lie on the ignition-advance map:
// once the refresh knows the table, its editor takes no edit.
void TestMapPages::mapWithoutMemoryOfItsOwnTakesNoEdit()
{
    for (int page = 0; page < MainGUI::MapCount; ++page) {
        const QStringList areas = {"m_gasoilRatioArea",        "m_gasOilRatioReviArea",   "Inj_Rail_Press_Gain",
                                   "m_crankAngleAdvArea",      "m_injOilResTimeArea",     "rail_pressure_siu",
                                   "rail_pressure_res_time",   "rail_pressure_res_time_1", "m_injspeedmapgainB1Area",
                                   "m_injspeedmapgainB2Area"};
        QCOMPARE(m_fixture->map(areas.at(page))->isEnabled(), page != 9);
    }
    mapWidget *map = m_fixture->map("m_injspeedmapgainB2Area");
    m_fixture->reveal(map->parentWidget());
    map->repaint();
    QTest::mouseDClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(map->cellWidth() * 3 / 2, map->cellHeight() * 3 / 2));
    QVERIFY(!map->findChild<MapChangeValue *>()->isVisible());
}

// The newer table lays the second bank's gains on the first residual-time correction
// map: with eight cylinders its tab stays hidden too, and its restore writes nothing.
void TestMapPages::newerTableLaysTheMapOnAnother()
{
    m_fixture.reset();
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_sim = m_fixture->simulator();
    m_sim->setNewTableEdition(true);
    QVERIFY(m_sim->loadParamSet(FactorySet));
    QVERIFY(m_sim->setVariable("HardwareVer", 500));
    QVERIFY(m_sim->setVariable("Eng_Fuel_Type_C", 1));
    QVERIFY(m_sim->setVariable("Cylinder_Type_C", 8));
    QVERIFY(m_fixture->buildOnline());
    QVERIFY(m_fixture->activateAfterLoading());

    // The eight cylinders have been shown (the second bank's trims), its map tab not.
    QTRY_VERIFY_WITH_TIMEOUT(!m_fixture->find<QWidget>("r_ShortTrim_Btn_2")->isHidden(), 20000);
    QVERIFY(!tabsShown(m_fixture->tabBar("m_mapTabBar")).at(9));
    mapWidget *map = m_fixture->map("m_injspeedmapgainB2Area");
    QVERIFY(!map->isEnabled());
    QVERIFY(m_fixture->map("rail_pressure_res_time")->isEnabled());

    const QString underneath = QStringLiteral("Inj_Oil_Res_Time_Cor_Map");
    QVERIFY(m_fixture->setEcuBytes(underneath, patternFor(underneath)));
    m_sim->clearLogs();
    auto *restore = m_fixture->find<QAbstractButton>("m_Map2RstParamete_Btn_9");
    m_fixture->reveal(restore);
    QTest::mouseClick(restore, Qt::LeftButton);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_fixture->writesInto(underneath), 0);
    QCOMPARE(m_fixture->ecuBytes(underneath), patternFor(underneath));
}

QTEST_MAIN(TestMapPages)
#include "tst_mappages.moc"
