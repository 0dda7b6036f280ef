#ifndef FAULTMEMORYSIM_H
#define FAULTMEMORYSIM_H

#include <QByteArray>
#include <QObject>

class EcuSimulator;

// The engine's state that the ECU freezes with a gas-system fault, in its raw units.
struct FaultSnapshot
{
    quint8 fuelTime = 0;    // tenths of a millisecond
    quint8 gasTime = 0;     // tenths of a millisecond
    quint16 speed = 0;      // rpm
    quint8 boardTemp = 0;   // above 128: raw - 255 degrees
    quint8 waterTemp = 0;
    quint8 gasTemp = 0;
    quint8 mapPressure = 0; // hundredths of a bar
    quint8 gasPressure = 0; // hundredths of a bar
    quint8 battery = 0;     // tenths of a volt
    quint32 runTime = 0;    // seconds
};

// The ECU's fault memory: the current and stored gas-system faults with their
// snapshots, and the OBD codes collected from the petrol ECU, all held in the
// ECU's memory. Raising the clear flag en_ClearGasFault_C to 1 clears the
// current gas faults, raising en_ClearEOBD_C to 1 clears the OBD codes.
class FaultMemorySim : public QObject
{
    Q_OBJECT
public:
    enum FaultSet { Current, Stored };
    static constexpr int GasFaultPositions = 45;
    static constexpr int ObdPositions = 12;

    explicit FaultMemorySim(EcuSimulator *ecu);

    // The code byte and the snapshot slot of a fault position, and the snapshot
    // in that slot; false when the position or the slot lies outside the arrays.
    bool setGasFault(FaultSet set, int position, quint8 code, int slot, const FaultSnapshot &snapshot = {});
    // A two-byte OBD code at position 0 to 11; false outside.
    bool setObdCode(int position, quint16 code);
    // Code bytes and slot indexes of every position to 0.
    void clearGasFaults(FaultSet set);
    void clearObdCodes();

private:
    void takeWrite(quint32 address, const QByteArray &bytes);
    // Whether the write put the value 1 into the one-byte variable.
    bool raises(const QString &flag, quint32 address, const QByteArray &bytes) const;

    EcuSimulator *m_ecu;
};

#endif // FAULTMEMORYSIM_H
