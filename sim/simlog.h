#ifndef SIMLOG_H
#define SIMLOG_H

#include <QLoggingCategory>

// Debug lines of the simulator. Off unless enabled with QT_LOGGING_RULES="gavro.sim.debug=true",
// so the product's tests see only their own lines.
Q_DECLARE_LOGGING_CATEGORY(lcSim)

#endif // SIMLOG_H
