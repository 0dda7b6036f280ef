#ifndef WARNINGRECORDER_H
#define WARNINGRECORDER_H

#include "downloadwarning.h"

#include <QStringList>

// Takes the firmware download's warnings while it lives, as "title|text", in place of
// the boxes the update dialog would show; puts the previous handler back at the end.
class WarningRecorder
{
public:
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

    QStringList warnings;

private:
    DownloadWarning::Handler m_previous;
};

#endif // WARNINGRECORDER_H
