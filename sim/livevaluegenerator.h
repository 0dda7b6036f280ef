#ifndef LIVEVALUEGENERATOR_H
#define LIVEVALUEGENERATOR_H

#include <QElapsedTimer>
#include <QObject>

class EcuMemory;
class QTimer;

// Moves the ECU's live values (engine speed, pressures, temperatures, battery, trims,
// injection times) like an idling, warming-up engine. The values are a function of the
// time since the generator was made, so a run can be repeated exactly.
class LiveValueGenerator : public QObject
{
    Q_OBJECT
public:
    static constexpr int UpdateIntervalMs = 100;
    // The newer table edition keeps the live region 0x800 higher.
    static constexpr quint32 NewEditionOffset = 0x800;

    explicit LiveValueGenerator(EcuMemory *memory, QObject *parent = nullptr);

    void setRunning(bool on);
    bool isRunning() const;
    void setNewTableEdition(bool on);

    // Writes the values for the given engine running time at the edition's addresses.
    static void writeValues(EcuMemory *memory, bool newTableEdition, qint64 elapsedMs);

private:
    void update();

    EcuMemory *m_memory;
    bool m_newTableEdition = false;
    QTimer *m_timer;
    QElapsedTimer m_clock;
};

#endif // LIVEVALUEGENERATOR_H
