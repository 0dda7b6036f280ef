/*
 * Defines the windows' log category, with info as its default threshold.
 */
#include "windowlog.h"

Q_LOGGING_CATEGORY(lcWindow, "gavro.window", QtInfoMsg)
