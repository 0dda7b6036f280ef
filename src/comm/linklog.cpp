/*
 * Sets the link category's default threshold to QtInfoMsg, which leaves debug lines off.
 */
#include "linklog.h"

Q_LOGGING_CATEGORY(lcLink, "gavro.link", QtInfoMsg)
