#ifndef AUTOCALIBRATIONSIM_H
#define AUTOCALIBRATIONSIM_H

#include <QObject>
#include <QtGlobal>

class EcuSimulator;
class QTimer;

// The ECU's own calibration at idle: it runs while the tool holds Auto_Cal_Start_C
// at 1. Auto_Cal_Progress climbs to 200, near the end Auto_Cal_Gain takes the run's
// result and the gas map Inj_Gas_Plus_Gain_Map is scaled by it; a fault code set
// beforehand stops the climb in Auto_Cal_Fault instead. Writing the start flag back
// to 0 ends the run and clears the fault. The tool's writes of the progress land
// unless the ECU keeps its own progress.
class AutoCalibrationSim : public QObject
{
    Q_OBJECT
public:
    static constexpr int Finished = 200;
    // The gain shows from this progress on.
    static constexpr int GainShownAbove = 190;
    static constexpr int DefaultStepMs = 100;
    static constexpr int DefaultStepSize = 2;
    static constexpr quint8 DefaultGain = 100;

    explicit AutoCalibrationSim(EcuSimulator *ecu);

    // The progress rises by stepSize every stepMs; a step size of 0 holds it where it is.
    void setPace(int stepMs, int stepSize);
    // The fault the runs report after their first step; 0 for none.
    void setFaultCode(quint8 code);
    void setResultGain(quint8 gain);
    // Like an ECU that owns its progress: a write of Auto_Cal_Progress from the tool
    // leaves it where the last run left it (200 after a finish), until the next start.
    void setKeepsProgress(bool on);
    // From the start flag's 1 until its 0, also once finished or faulted.
    bool isRunning() const;

signals:
    void runStarted();
    void runEnded();

private:
    void takeWrite(quint32 address, const QByteArray &bytes);
    void start();
    void stop();
    void step();
    void finish();

    EcuSimulator *m_ecu;
    QTimer *m_timer;
    int m_stepSize = DefaultStepSize;
    quint8 m_faultCode = 0;
    quint8 m_gain = DefaultGain;
    bool m_running = false;
    bool m_gainReported = false;
    bool m_keepsProgress = false;
    // The progress as the runs left it, for an ECU that keeps its own.
    quint32 m_ownProgress = 0;
};

#endif // AUTOCALIBRATIONSIM_H
