#ifndef FLAGWATCH_H
#define FLAGWATCH_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class EcuSimulator;

// The values the simulated ECU takes for a one-byte flag variable of the first
// table edition, from the watch's construction on, and when it went back to 0.
class FlagWatch : public QObject
{
    Q_OBJECT
public:
    FlagWatch(EcuSimulator *sim, const QString &flag);

    QList<int> values() const { return m_values; }
    // Milliseconds from the construction to the first write of 0; -1 before it.
    qint64 loweredAfter() const { return m_loweredAfter; }

private:
    quint32 m_address;
    QList<int> m_values;
    qint64 m_loweredAfter = -1;
    QElapsedTimer m_clock;
};

#endif // FLAGWATCH_H
