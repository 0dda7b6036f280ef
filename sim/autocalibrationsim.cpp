/*
 * Plays the ECU's side of the idle calibration on variables in the simulated ECU's memory. A
 * memory write leads to a look at the start flag, which begins or ends a run; meanwhile a timer
 * raises the progress until it reaches the top or a fault holds it. The timer can rest while the
 * run still counts as running, so the two states are kept apart.
 */
#include "autocalibrationsim.h"

#include "ecusimulator.h"

#include <QTimer>

#include <algorithm>

namespace {
const QString StartFlag = QStringLiteral("Auto_Cal_Start_C");
const QString Progress = QStringLiteral("Auto_Cal_Progress");
const QString Fault = QStringLiteral("Auto_Cal_Fault");
const QString Gain = QStringLiteral("Auto_Cal_Gain");
const QString GasMap = QStringLiteral("Inj_Gas_Plus_Gain_Map");
constexpr int GasMapCells = 144;
} // namespace

AutoCalibrationSim::AutoCalibrationSim(EcuSimulator *ecu)
    : QObject(ecu)
    , m_ecu(ecu)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(DefaultStepMs);
    connect(m_timer, &QTimer::timeout, this, &AutoCalibrationSim::step);
    connect(ecu, &EcuSimulator::memoryWritten, this, &AutoCalibrationSim::takeWrite);
}

void AutoCalibrationSim::setPace(int stepMs, int stepSize)
{
    m_timer->setInterval(std::max(1, stepMs));
    m_stepSize = std::max(0, stepSize);
}

void AutoCalibrationSim::setFaultCode(quint8 code)
{
    m_faultCode = code;
}

void AutoCalibrationSim::setResultGain(quint8 gain)
{
    m_gain = gain;
}

void AutoCalibrationSim::setKeepsProgress(bool on)
{
    m_keepsProgress = on;
    m_ownProgress = m_ecu->variable(Progress);
}

bool AutoCalibrationSim::isRunning() const
{
    return m_running;
}

// A finished or faulted run stays on until the flag goes back to 0, so other writes
// meanwhile start nothing anew.
void AutoCalibrationSim::takeWrite(quint32 address, const QByteArray &bytes)
{
    // Read from memory, not from the written bytes; values other than 0 and 1 change nothing.
    const quint32 flag = m_ecu->variable(StartFlag);
    if (flag == 1 && !m_running)
        start();
    else if (flag == 0 && m_running)
        stop();
    // Signed, so a write starting behind the progress gives a negative offset instead of wrapping.
    // Four bytes written from 2 below it give 2, which is inside the write.
    const qint64 progressAt = qint64(m_ecu->variableAddress(Progress)) - qint64(address);
    if (m_keepsProgress && progressAt >= 0 && progressAt < bytes.size())
        m_ecu->setVariable(Progress, m_ownProgress);
}

void AutoCalibrationSim::start()
{
    m_running = true;
    m_gainReported = false;
    m_ownProgress = 0;
    m_ecu->setVariable(Progress, 0);
    m_ecu->setVariable(Fault, 0);
    m_timer->start();
    emit runStarted();
}

void AutoCalibrationSim::stop()
{
    m_running = false;
    m_timer->stop();
    m_ecu->setVariable(Fault, 0);
    emit runEnded();
}

void AutoCalibrationSim::step()
{
    if (m_faultCode != 0) {
        // A run that cannot go on holds its progress and waits for the stop.
        m_ecu->setVariable(Fault, m_faultCode);
        m_timer->stop();
        return;
    }
    // Climbs from the value in memory, so a progress written by the tool shifts the run.
    const int progress = std::min<int>(Finished, int(m_ecu->variable(Progress)) + m_stepSize);
    m_ownProgress = quint32(progress);
    m_ecu->setVariable(Progress, m_ownProgress);
    if (progress > GainShownAbove && !m_gainReported)
        finish();
    if (progress == Finished)
        m_timer->stop();
}

// The gas map learnt in the run: every cell scaled by the gain in percent.
void AutoCalibrationSim::finish()
{
    // Keeps later steps from scaling the map again: at a step of 2 the gain comes at 192 and four
    // steps follow.
    m_gainReported = true;
    m_ecu->setVariable(Gain, m_gain);
    for (int cell = 0; cell < GasMapCells; ++cell) {
        const quint32 value = m_ecu->variable(GasMap, cell, 1);
        // Rounded and capped at a byte: 128 at 110 percent gives 14130 / 100 = 141, while 200 at
        // 150 percent gives 300 and is stored as 255.
        m_ecu->setVariable(GasMap, cell, 1, std::min<quint32>(255, (value * m_gain + 50) / 100));
    }
}
