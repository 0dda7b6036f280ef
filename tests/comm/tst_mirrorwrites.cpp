// Edits made while a read of the same bytes is still queued: a whole-set load's read-back,
// a polled read. The read is answered with what the ECU held before the edit ran; after
// the queue empties Online the ECU holds what the fitter meant, and the mirror and a set
// saved from it hold what the ECU holds.
#include "appfolder.h"
#include "bigendian.h"
#include "ccpagreement.h"
#include "ccpprotocol.h"
#include "ecumemorycheck.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "runstatetestutil.h"
#include "testports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace EcuMemoryCheck;

namespace {
constexpr int QueueTimeoutMs = 120000;
const QString FirstSet = QStringLiteral(":/default_LPG_3.set");
const QString SecondSet = QStringLiteral(":/default_CNG_1.set");
const QString GainMap = QStringLiteral("Inj_Gas_Plus_Gain_Map");

using Faults = std::function<void(EcuSimulator &)>;

// What the fitter does, done to the engine and, as it is meant, to a model of the ECU's
// memory that starts as the ECU's own. The line's faults come on with the first edit: a
// whole load over a slow line would take minutes.
class Fitter
{
public:
    Fitter(CCPAgreement &ccp, EcuSimulator &ecu, Faults faults)
        : m_ccp(ccp)
        , m_ecu(ecu)
        , m_faults(std::move(faults))
        , m_first(ccp.commandCounter())
    {
        // A model only: its memory changes by what the fitter does and nothing else.
        m_meant.setLiveValuesRunning(false);
        m_meant.setMemory(EcuContract::MemoryStart, wholeMemory(ecu));
    }

    void load(const QString &set)
    {
        const ParamSetLoad load = m_ccp.loadParamSet(set);
        QVERIFY2(load.loaded(), qPrintable(load.error));
        QVERIFY(m_meant.loadParamSet(set));
    }

    void edit(const QString &name, quint32 raw)
    {
        const VarInfo info = m_ccp.varTable().value(name);
        beginEdit(quint32(info.addr), raw, m_meant.variable(name));
        if (QTest::currentTestFailed())
            return;
        m_ccp.writeVarValue(name, raw);
        QVERIFY(m_meant.setVariable(name, raw));
    }

    // One byte of a map, through the map editor's path.
    void editCell(const QString &map, int offset, uchar value)
    {
        beginEdit(quint32(m_ccp.varTable().value(map).addr) + quint32(offset), value, m_meant.variable(map, offset, 1));
        if (QTest::currentTestFailed())
            return;
        m_ccp.saveMapValue(value);
        m_ccp.writeMapValue(map, offset, 1, 1);
        QVERIFY(m_meant.setVariable(map, offset, 1, value));
    }

    void poll(const QString &name) { m_ccp.addPollingOneVar(name); }

    // Until the ECU has answered about half of what has been queued so far.
    void waitHalfway()
    {
        const quint32 halfway = m_first + (m_ccp.lastQueuedCommand() - m_first) / 2;
        QVERIFY(waitUntil([this, halfway] { return m_ccp.hasAnswered(halfway); }, QueueTimeoutMs));
    }

    QByteArray meant() const { return wholeMemory(m_meant); }

private:
    // The faults come on. An edit that shows the fault changes a value and comes while a
    // read of its first byte is still waiting in the queue.
    void beginEdit(quint32 addr, quint32 raw, quint32 current)
    {
        if (const Faults faults = std::exchange(m_faults, nullptr))
            faults(m_ecu);
        QVERIFY2(raw != current, "the edit would change nothing");
        const auto &queue = m_ccp.cmdQueue();
        const bool readQueued = std::any_of(queue.cbegin(), queue.cend(), [addr](const CmdItem &item) {
            if (item.cmd != CcpCommand::ShortUp || item.state != CcpProtocol::PendingState)
                return false;
            const quint32 start = BigEndian::read(item.cro, 4);
            return addr >= start && addr < start + quint32(uchar(item.cro.at(2)));
        });
        QVERIFY2(readQueued, "no read of the edited bytes is queued");
    }

    CCPAgreement &m_ccp;
    EcuSimulator &m_ecu;
    Faults m_faults;
    const quint32 m_first;
    EcuSimulator m_meant;
};

using Scenario = std::function<void(Fitter &)>;

// The live values reach the mirror through DAQ, not through reads, and a short row can end
// before the first DTOs have come.
bool daqDelivered(const CCPAgreement &ccp, const EcuSimulator &sim)
{
    const auto &daqVars = ccp.daqVarList();
    return std::all_of(daqVars.cbegin(), daqVars.cend(), [&](const QString &name) {
        const VarInfo info = ccp.varTable().value(name);
        return mirror(ccp, quint32(info.addr), info.byte) == sim.memory(quint32(info.addr), info.byte);
    });
}
} // namespace

Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(Faults)

class TestMirrorWrites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void editBehindQueuedReadHolds_data();
    void editBehindQueuedReadHolds();

private:
    QTemporaryDir m_folder;
};

void TestMirrorWrites::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The engine's settings and the saved sets stay in this run's own folder.
    AppFolder::setPath(m_folder.path());
}

void TestMirrorWrites::cleanupTestCase()
{
    AppFolder::setPath(QString());
    TestPorts::restore();
}

void TestMirrorWrites::editBehindQueuedReadHolds_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<Faults>("faults");

    const Faults clean = [](EcuSimulator &) {};
    const Faults lateDnloads = [](EcuSimulator &s) { s.setLateReply(250, CcpCommand::Dnload); };

    // Each a value the sets do not hold, edited at once behind a set load or once the
    // ECU has answered half of it, while the read-back of the set is still queued.
    const struct
    {
        const char *name;
        quint32 raw;
    } edits[] = {{"Inj_Res_Time_Min_C", 1111}, {"Coolant_Temp_Min_C", 55}, {"Fuel_Change_Cyl_C", 3}};
    for (const auto &edit : edits) {
        const QString name = QString::fromLatin1(edit.name);
        const quint32 raw = edit.raw;
        const Scenario atOnce = [name, raw](Fitter &f) {
            f.load(FirstSet);
            f.edit(name, raw);
        };
        const Scenario halfway = [name, raw](Fitter &f) {
            f.load(FirstSet);
            f.waitHalfway();
            f.edit(name, raw);
        };
        QTest::addRow("%s edited at once behind a load", edit.name) << atOnce << clean;
        QTest::addRow("%s edited half-way through a load", edit.name) << halfway << clean;
        // Late from the edit on: the load's last quarter of writes and the edit wait out a
        // time-out each. Edited at once, the whole load would run late, minutes a row.
        QTest::addRow("%s edited half-way through a load, DNLOAD answers late from then on", edit.name)
            << halfway << lateDnloads;
    }

    QTest::newRow("map cell edited half-way through a load") << Scenario([](Fitter &f) {
        f.load(FirstSet);
        f.waitHalfway();
        f.editCell(GainMap, 40, 0x81);
    }) << clean;

    const Scenario pollThenEdit = [](Fitter &f) {
        f.poll(QStringLiteral("Inj_Res_Time_Min_C"));
        f.edit(QStringLiteral("Inj_Res_Time_Min_C"), 1111);
    };
    QTest::newRow("edit behind a polled read") << pollThenEdit << clean;
    QTest::newRow("edit behind a polled read, DNLOAD answers late from then on") << pollThenEdit << lateDnloads;

    // The edit between the loads is undone by the second one, in the ECU and the mirror
    // alike; the one behind both holds.
    QTest::newRow("two loads, an edit between them and one behind both") << Scenario([](Fitter &f) {
        f.load(FirstSet);
        f.edit(QStringLiteral("Coolant_Temp_Min_C"), 55);
        f.load(SecondSet);
        f.edit(QStringLiteral("Fuel_Change_Cyl_C"), 3);
    }) << clean;
}

void TestMirrorWrites::editBehindQueuedReadHolds()
{
    QFETCH(Scenario, scenario);
    QFETCH(Faults, faults);

    EcuSimulator sim;
    std::unique_ptr<CCPAgreement> ccp;
    QVERIFY(startOnline(sim, ccp));
    Fitter fitter(*ccp, sim, faults);
    scenario(fitter);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(waitUntil([&] { return ccp->cmdQueue().isEmpty(); }, QueueTimeoutMs),
             qPrintable(QStringLiteral("%1 commands left in the queue").arg(ccp->cmdQueue().size())));
    QCOMPARE(runStateName(ccp->getSoftRunState()), runStateName(Online));
    sim.clearFaults();
    QVERIFY(waitUntil([&] { return daqDelivered(*ccp, sim); }, 5000));

    const QString ecuOff = differences(sim.variableTable(), wholeMemory(sim), fitter.meant());
    QVERIFY2(ecuOff.isEmpty(), qPrintable(ecuOff));
    const QString mirrorOff = mirrorDifferences(*ccp, sim);
    QVERIFY2(mirrorOff.isEmpty(), qPrintable(mirrorOff));
    const QString saved = QDir(m_folder.path()).filePath(QStringLiteral("saved.set"));
    const QString savedOff = savedSetDifferences(*ccp, sim, saved);
    QFile::remove(saved);
    QVERIFY2(savedOff.isEmpty(), qPrintable(savedOff));
}

QTEST_GUILESS_MAIN(TestMirrorWrites)
#include "tst_mirrorwrites.moc"
