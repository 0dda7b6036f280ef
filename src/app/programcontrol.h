#ifndef PROGRAMCONTROL_H
#define PROGRAMCONTROL_H

#include <functional>

// How the window ends the program and starts it again. Tests install their
// own actions: after a real quit every later event loop of the process returns
// at once, and a real restart would start a second copy of the test.
class ProgramControl
{
public:
    using Action = std::function<void()>;

    // Ends the event loop.
    static void quit();
    // Starts the executable again as a detached process.
    static void restart();

    // An empty action restores the default.
    static void setQuitAction(Action action);
    static void setRestartAction(Action action);
};

#endif // PROGRAMCONTROL_H
