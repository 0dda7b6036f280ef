/*
 * Lets warnings and worse through by default, keeping debug and info quiet.
 */
#include "simlog.h"

Q_LOGGING_CATEGORY(lcSim, "gavro.sim", QtWarningMsg)
