#ifndef WINDOWLOG_H
#define WINDOWLOG_H

#include <QLoggingCategory>

// Debug lines of the main window and its dialogs: run states it follows, page turns,
// keys, entries and files picked. Every connection prints some; off unless enabled with
// QT_LOGGING_RULES="gavro.window.debug=true", so a fitter's terminal stays quiet.
Q_DECLARE_LOGGING_CATEGORY(lcWindow)

#endif // WINDOWLOG_H
