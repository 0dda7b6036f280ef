/*
 * Narrows the simulator's memory writes to those at one address, looked up once by name, and keeps
 * their first bytes in order.
 */
#include "flagwatch.h"

#include "ecusimulator.h"
#include "ecuvariables.h"

FlagWatch::FlagWatch(EcuSimulator *sim, const QString &flag)
    : m_address(quint32(EcuVariables().varTable().value(flag).addr))
{
    m_clock.start();
    connect(sim, &EcuSimulator::memoryWritten, this, [this](quint32 address, const QByteArray &bytes) {
        if (address != m_address || bytes.isEmpty())
            return;
        m_values << quint8(bytes.at(0));
        // Later zeros leave the first time standing.
        if (bytes.at(0) == 0 && m_loweredAfter < 0)
            m_loweredAfter = m_clock.elapsed();
    });
}
