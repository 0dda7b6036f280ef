/*
 * Recomputes the minimum gas injection time from the rail code in memory whenever a write arrives
 * at that variable's address.
 */
#include "railtyperesponder.h"

#include "ecusimulator.h"

RailTypeResponder::RailTypeResponder(EcuSimulator *simulator)
    : QObject(simulator)
    , m_simulator(simulator)
{
    connect(simulator, &EcuSimulator::memoryWritten, this, &RailTypeResponder::takeWrite);
}

quint32 RailTypeResponder::minimumGasTimeUs(quint32 railCode)
{
    // Code 2 gives 2200; from code 40 upwards the result stays at 6000.
    return 2000 + 100 * qMin(railCode, quint32(40));
}

void RailTypeResponder::takeWrite(quint32 address, const QByteArray &bytes)
{
    const QString rail = QStringLiteral("Rail_Tpye_C");
    if (address != m_simulator->variableAddress(rail) || bytes.isEmpty())
        return;
    m_simulator->setVariable(QStringLiteral("Inj_Gas_Time_Min_C"), minimumGasTimeUs(m_simulator->variable(rail)));
}
