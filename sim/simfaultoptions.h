#ifndef SIMFAULTOPTIONS_H
#define SIMFAULTOPTIONS_H

#include <QCommandLineOption>
#include <QList>
#include <QString>

class EcuSimulator;
class QCommandLineParser;

// The line faults that ecusim switches on from its command line, as the tests switch them
// on in the simulator, so that a person can try a noisy line by hand. Each option names the
// frames it strikes: a command (by name or code) or any, every n-th of them, at most count times;
// --connect-ctr gives the counter every CONNECT is answered with.
class SimFaultOptions
{
public:
    SimFaultOptions();

    void addTo(QCommandLineParser &parser) const;
    // What COMMAND, EVERY and COUNT mean, for the program's description and its refusals.
    static QString syntax();
    // Switches on what the parser was given; false with the reason for a value it cannot take.
    bool applyTo(const QCommandLineParser &parser, EcuSimulator &simulator, QString *error) const;

private:
    // What a fault's value names: the command in scope, every n-th, at most count (-1: no end).
    struct Strike
    {
        int command;
        int every = 1;
        int count = -1;
    };

    // COMMAND[:EVERY[:COUNT]]; parts beyond allowedParts are refused.
    static bool parseStrike(const QString &text, int allowedParts, Strike *strike);
    static bool parseCommand(const QString &text, int *command);

    QCommandLineOption m_lostReplies;
    QCommandLineOption m_lostFrames;
    QCommandLineOption m_heldReplies;
    QCommandLineOption m_lateReplies;
    QCommandLineOption m_flippedBits;
    QCommandLineOption m_connectCtr;
};

#endif // SIMFAULTOPTIONS_H
