#ifndef TESTPORTS_H
#define TESTPORTS_H

#include <QString>

// The serial ports the data link sees in a test: a pseudo-terminal is never enumerated
// and has no description, so a test names the simulator's port itself.
class TestPorts
{
public:
    // Only this port, described as the data line's bridge.
    static void listOnly(const QString &port);
    // No port at all.
    static void listNone();
    // The system's ports again.
    static void restore();
};

#endif // TESTPORTS_H
