/*
 * Sets the file category's default threshold to QtInfoMsg, which leaves debug lines off.
 */
#include "filelog.h"

Q_LOGGING_CATEGORY(lcFiles, "gavro.files", QtInfoMsg)
