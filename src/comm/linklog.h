#ifndef LINKLOG_H
#define LINKLOG_H

#include <QLoggingCategory>

// Debug lines of the link to the ECU: the data line, the command queue, the replies and the
// run states, hundreds a second while Online. Off unless enabled with
// QT_LOGGING_RULES="gavro.link.debug=true", so a fitter's terminal stays quiet and nothing
// is formatted for it.
Q_DECLARE_LOGGING_CATEGORY(lcLink)

#endif // LINKLOG_H
