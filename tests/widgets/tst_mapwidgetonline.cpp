/*
 * Runs the map editor over a link to a simulated ECU and compares three places: the editor's
 * cells, the simulator's memory and its log of requests and writes. The simulator is started
 * before a test builds its bench, because the bench then finds only the simulator's port. The
 * bench supplies the addresses at which map and axes are laid down, and only after that does the
 * test go online. From there on the tests wait for conditions instead of fixed times, since
 * answers arrive through the event loop.
 */
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "mapchangevalue.h"
#include "maptestutil.h"
#include "mapwidget.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// Both axes have twelve rising steps. Speed picks the column and time the row, so a live value
// equal to a breakpoint belongs to exactly one cell.
const QList<int> SpeedBreakpoints{800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000, 4500, 5000, 6000};
const QList<int> TimeBreakpoints{1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000, 8000, 10000, 12000};

// Two bytes per value, high byte first: 800 is 0x0320 and becomes 03 20. Bits above the sixteenth
// are lost, so values must stay within 0 to 65535.
QByteArray bigEndian(const QList<int> &values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value >> 8)).append(char(value & 0xFF));
    return bytes;
}

QByteArray bigEndian(int value)
{
    return bigEndian(QList<int>{value});
}

// Counts the editor's repaints.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
    {
        widget->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not suppress the painting.
        return false;
    }
};
} // namespace

// The map editor against the simulated data line and ECU: what it shows comes
// from the ECU, what the fitter changes arrives there, and the dot follows the engine.
class TestMapWidgetOnline : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mapComesFromEcuAndEditsGoThere();
    void dotFollowsEngineSpeedAndLoad();

private:
    quint32 address(MapBench &bench, const char *name) { return quint32(bench.ccp.getVarAdr(QLatin1String(name))); }
    // Map and axes laid into the ECU before the tool connects; the engine stands still.
    void layCalibration(MapBench &bench, const QByteArray &map);

    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
};

void TestMapWidgetOnline::init()
{
    resetStepCounters();
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setNewTableEdition(false);
    // The tests write speed and load themselves, so the simulator must not run its own values.
    m_sim->setLiveValuesRunning(false);
    TestPorts::listOnly(m_sim->portName());
    m_log = std::make_unique<DebugLog>();
}

void TestMapWidgetOnline::cleanup()
{
    // Reverse order of creation. The bench is local to each test and is already gone here.
    m_log.reset();
    m_sim.reset();
    TestPorts::restore();
}

void TestMapWidgetOnline::layCalibration(MapBench &bench, const QByteArray &map)
{
    m_sim->setMemory(bench.mapAddress(), map);
    m_sim->setMemory(address(bench, "Inj_Rmp_Values"), bigEndian(SpeedBreakpoints));
    m_sim->setMemory(address(bench, "Inj_Oil_Plus_Wide_Values"), bigEndian(TimeBreakpoints));
    m_sim->setMemory(address(bench, "Eng_EngCircleAver_Speed"), bigEndian(0));
    m_sim->setMemory(address(bench, "Inj_Oil_Time_New"), bigEndian(0));
}

void TestMapWidgetOnline::mapComesFromEcuAndEditsGoThere()
{
    MapBench bench(0, MapBench::EcuLine);
    QByteArray map;
    // Neighbouring cells differ by 7 until the remainder wraps. Cell 57 gets the largest value: 7
    // * 57 = 399 leaves 199.
    for (int i = 0; i < mapWidget::CellCount; ++i)
        map.append(char((i * 7) % 200));
    layCalibration(bench, map);
    QVERIFY(bench.show());
    // The ECU already holds 7 for this cell, so the 7 seen later can only have come over the link.
    QCOMPARE(bench.map->cell(1).value, 0.0f);

    QVERIFY(reachOnline(bench.ccp, *m_sim));
    for (int key = 0; key < mapWidget::CellCount; ++key)
        QCOMPARE(bench.map->cell(key).value, float(quint8(map.at(key))));
    // Bytes are compared unsigned, since 133 in cell 19 would count as negative where char is
    // signed.
    const auto largest = std::max_element(map.cbegin(), map.cend(), [](char a, char b) { return quint8(a) < quint8(b); });
    QCOMPARE(bench.map->cell(0).shade, 0);
    QCOMPARE(bench.map->cell(int(largest - map.cbegin())).shade, 255);

    // Leaves only the edit's own writes in the log checked below.
    m_sim->clearLogs();
    bench.drag(3, 4, 3, 5);
    QTest::keyClick(bench.map, Qt::Key_Return);
    auto *dialog = bench.map->findChild<MapChangeValue *>();
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QRadioButton *>("valTypeAbs"), Qt::LeftButton);
    QTest::keyClicks(dialog->findChild<QLineEdit *>("valInput"), "99");
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton"), Qt::LeftButton);

    // One byte per cell, twelve cells per row: row 3, column 4 is offset 40. The drag also takes
    // in offset 41, and 99 is 0x63, hence 6363.
    const quint32 cell = bench.mapAddress() + 3 * 12 + 4;
    QVERIFY(waitUntil([&] { return m_sim->memory(cell, 2) == QByteArray::fromHex("6363"); }, 5000));
    // Offset 42, just right of the selection, must keep its old value.
    QCOMPARE(m_sim->memory(cell + 2, 1), map.mid(3 * 12 + 6, 1));
    const auto writes = m_sim->memoryWrites();
    // Both cells have to travel in a single write.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().address, cell);
    QCOMPARE(writes.first().bytes.toHex(), QByteArray("6363"));
    QCOMPARE(bench.map->cell(3 * 12 + 4).value, 99.0f);
}

void TestMapWidgetOnline::dotFollowsEngineSpeedAndLoad()
{
    MapBench bench(0, MapBench::EcuLine);
    layCalibration(bench, QByteArray(mapWidget::CellCount, '\0'));
    QVERIFY(bench.show());
    QVERIFY(reachOnline(bench.ccp, *m_sim));
    PaintCounter counter(bench.map);
    int ticks = 0;
    connect(bench.map->m_updataRedPointTimer, &QTimer::timeout, this, [&] { ++ticks; });

    const auto centreOf = [](int row, int column) {
        return QPoint(MapBench::Cell - 8 + column * MapBench::Cell + MapBench::Cell / 2,
                      MapBench::Cell - 8 + row * MapBench::Cell + MapBench::Cell / 2);
    };
    // Row first, then column: {5, 3} means time 4000 and speed 2000.
    const QList<QPair<int, int>> points{{5, 3}, {2, 7}, {11, 0}};
    for (const auto &point : points) {
        // Taken before the memory changes, so a repaint during the first wait counts too.
        const int paints = counter.paints;
        m_sim->setMemory(address(bench, "Eng_EngCircleAver_Speed"), bigEndian(SpeedBreakpoints.at(point.second)));
        m_sim->setMemory(address(bench, "Inj_Oil_Time_New"), bigEndian(TimeBreakpoints.at(point.first)));
        QVERIFY(waitUntil([&] { return bench.map->operatingPoint() == centreOf(point.first, point.second); }, 5000));
        // The timer repaints the editor for the dot's new place.
        QVERIFY(waitUntil([&] { return counter.paints > paints; }, 3000));
    }

    // A dot that stays where it is costs no repaint.
    const int paints = counter.paints;
    const int from = ticks;
    QVERIFY(waitUntil([&] { return ticks >= from + 3; }, 5000));
    QCOMPARE(counter.paints, paints);

    // Each tick asks the ECU for both live values.
    const quint32 speed = address(bench, "Eng_EngCircleAver_Speed");
    const quint32 load = address(bench, "Inj_Oil_Time_New");
    int speedRequests = 0;
    int loadRequests = 0;
    for (const QByteArray &cro : crosSent(*m_sim, CcpCommand::ShortUp)) {
        const quint32 at = quint32(CCPAgreement::bytesToInt(cro.mid(4, 4)));
        speedRequests += at == speed ? 1 : 0;
        loadRequests += at == load ? 1 : 0;
    }
    // A minimum, because ticks during the moves above also sent requests.
    QVERIFY(speedRequests >= 3);
    QVERIFY(loadRequests >= 3);
}

QTEST_MAIN(TestMapWidgetOnline)
#include "tst_mapwidgetonline.moc"
