#ifndef RAILTYPERESPONDER_H
#define RAILTYPERESPONDER_H

#include <QByteArray>
#include <QObject>

class EcuSimulator;

// The ECU's side of an injector rail choice: each write of Rail_Tpye_C sets the
// minimum gas injection time (Inj_Gas_Time_Min_C) that the ECU keeps for that rail.
class RailTypeResponder : public QObject
{
    Q_OBJECT
public:
    explicit RailTypeResponder(EcuSimulator *simulator);

    // Microseconds for a rail code: the three resistances 0 to 2, then the injector models.
    static quint32 minimumGasTimeUs(quint32 railCode);

private:
    void takeWrite(quint32 address, const QByteArray &bytes);

    EcuSimulator *m_simulator;
};

#endif // RAILTYPERESPONDER_H
