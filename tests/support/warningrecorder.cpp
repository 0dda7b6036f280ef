/*
 * Warnings are captured through a lambda holding this, so nested recorders must be destroyed in
 * reverse order.
 */
#include "warningrecorder.h"

WarningRecorder::WarningRecorder()
    : m_previous(DownloadWarning::setHandler(
          [this](const QString &title, const QString &text) { warnings.append(title + "|" + text); }))
{
}

WarningRecorder::~WarningRecorder()
{
    DownloadWarning::setHandler(m_previous);
}
