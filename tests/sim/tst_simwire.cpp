// The simulator's wire: frames take their time on the line both ways, commands cross one
// after the other, the USB hop adds its round trip, and replies overtake waiting live data.

#include "dataprocess.h"
#include "ecusimulator.h"
#include "simhostport.h"
#include "simwire.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

namespace {
constexpr int CanFrameBytes = 19;
constexpr int StatusFrameBytes = 5;

QByteArray connectCro(quint8 counter)
{
    return SimHostPort::cro(0x01, counter,
                            SimHostPort::bytes({EcuContract::StationAddress & 0xFF, EcuContract::StationAddress >> 8}));
}

bool isCrm(const SimHostPort::CanFrame &can)
{
    return can.id == EcuContract::CrmCanId && quint8(can.data.at(0)) == 0xFF;
}
} // namespace

class TestSimWire : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wireTime_data();
    void wireTime();
    void roundTrip_data();
    void roundTrip();
    void commandsCrossOneAfterAnother();
    void replyOvertakesWaitingLiveData();

private:
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<SimHostPort> m_host;
};

void TestSimWire::init()
{
    m_sim.reset(new EcuSimulator);
    m_sim->setLiveValuesRunning(false);
    QVERIFY(m_sim->start());
    m_host.reset(new SimHostPort);
    QVERIFY2(m_host->open(m_sim->portName()), qPrintable(m_host->port().errorString()));
}

void TestSimWire::cleanup()
{
    m_host.reset();
    m_sim.reset();
}

void TestSimWire::wireTime_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<qint64>("expectedNs");
    // 10 bits a byte at 923076 baud, never rounded down.
    QTest::newRow("one byte") << 1 << qint64(10834);
    QTest::newRow("a CAN frame") << CanFrameBytes << qint64(205834);
    QTest::newRow("a status frame") << 5 << qint64(54167);
    QTest::newRow("a second's worth") << 92308 << qint64(1000004334);
}

void TestSimWire::wireTime()
{
    QFETCH(int, bytes);
    QFETCH(qint64, expectedNs);
    QCOMPARE(SimWire::wireTimeNs(bytes), expectedNs);
}

void TestSimWire::roundTrip_data()
{
    QTest::addColumn<bool>("throttled");
    QTest::addColumn<int>("latencyUs");
    QTest::newRow("wire") << true << 0;
    QTest::newRow("wire and 2 ms USB") << true << 2000;
    QTest::newRow("7 ms USB alone") << false << 7000;
}

// A command and its reply: both frames on the wire and the USB round trip, and no less.
void TestSimWire::roundTrip()
{
    QFETCH(bool, throttled);
    QFETCH(int, latencyUs);
    m_sim->setThrottled(throttled);
    m_sim->setUsbLatencyUs(latencyUs);
    QCOMPARE(m_sim->usbLatencyUs(), latencyUs);
    const qint64 minimumNs = (throttled ? 2 * SimWire::wireTimeNs(CanFrameBytes) : 0) + qint64(latencyUs) * 1000;

    for (quint8 ctr = 0; ctr < 20; ++ctr) {
        QElapsedTimer clock;
        clock.start();
        QByteArray crm;
        QVERIFY(m_host->request(connectCro(ctr), &crm));
        QVERIFY2(clock.nsecsElapsed() >= minimumNs, qPrintable(QString::number(clock.nsecsElapsed())));
    }
}

// A command and a handshake written together: the handshake is taken only once it has
// crossed behind the command, so its short answer comes after the command's reply.
void TestSimWire::commandsCrossOneAfterAnother()
{
    m_sim->setThrottled(true);
    QElapsedTimer clock;
    clock.start();
    m_host->sendCro(connectCro(1));
    m_host->sendHandshake();
    QList<quint8> types;
    qint64 lastArrival = 0;
    QByteArray frame;
    while (types.size() < 2 && m_host->waitForFrame(&frame)) {
        types.append(quint8(frame.at(2)));
        lastArrival = clock.nsecsElapsed();
    }
    QCOMPARE(types, (QList<quint8> {FrameCanRx, FrameLineStatus}));
    // In: the command, then the handshake; out: the reply, then the status behind it.
    const qint64 minimumNs = SimWire::wireTimeNs(CanFrameBytes + CanFrameBytes + StatusFrameBytes);
    QVERIFY2(lastArrival >= minimumNs, qPrintable(QString::number(lastArrival)));
}

// Live data waiting for the line lets a reply go first, and keeps its own order.
void TestSimWire::replyOvertakesWaitingLiveData()
{
    m_sim->setThrottled(true);
    constexpr int LiveFrames = 200;
    // Queued as the command reaches the ECU, before it answers: however late this process
    // runs, one live frame is on the line then and the rest wait behind it.
    connect(m_sim.get(), &EcuSimulator::canFromHost, this, [this](quint32 id, const QByteArray &data) {
        if (id != EcuContract::CroCanId || quint8(data.at(0)) != 0x01)
            return;
        for (int i = 0; i < LiveFrames; ++i)
            m_sim->sendCanToHost(EcuContract::CrmCanId, QByteArray::fromHex("00") + SimHostPort::bytes({i >> 8, i & 0xFF}));
    });
    m_host->sendCro(connectCro(7));

    int crmAfter = -1;
    int live = 0;
    SimHostPort::CanFrame can;
    while ((live < LiveFrames || crmAfter < 0) && m_host->waitForCan(&can)) {
        if (isCrm(can)) {
            crmAfter = live;
            continue;
        }
        QCOMPARE((quint8(can.data.at(1)) << 8) | quint8(can.data.at(2)), live);
        ++live;
    }
    QCOMPARE(live, LiveFrames);
    QVERIFY2(crmAfter >= 0 && crmAfter < LiveFrames, qPrintable(QString::number(crmAfter)));
    // Only the frame already crossing went before the reply.
    QCOMPARE(crmAfter, 1);
}

QTEST_GUILESS_MAIN(TestSimWire)
#include "tst_simwire.moc"
