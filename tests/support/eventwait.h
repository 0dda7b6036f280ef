#ifndef EVENTWAIT_H
#define EVENTWAIT_H

#include <functional>

// Runs a real event loop until the predicate holds or the time is up. Unlike
// QTRY_*, which sleeps between event bursts, timers and serial I/O keep their
// own pace, so long exchanges take the time they would take in the program.
bool waitUntil(const std::function<bool()> &predicate, int timeoutMs);

#endif // EVENTWAIT_H
