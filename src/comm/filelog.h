#ifndef FILELOG_H
#define FILELOG_H

#include <QLoggingCategory>

// Debug lines of the readers and writers of files: parameter sets (their saves, loads,
// refusals, skipped lines and loads the link cut off), firmware files and the fault texts.
// A fitter's load or refusal prints them; off unless enabled with
// QT_LOGGING_RULES="gavro.files.debug=true", so his terminal stays quiet.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)

#endif // FILELOG_H
