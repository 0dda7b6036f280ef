/*
 * Cuts a count of seconds into clock fields; 360000 gives 100:00:00, as the width of 2 only pads.
 */
#include "runtimetext.h"

QString RunTimeText::format(quint32 seconds)
{
    const quint32 hours = seconds / 3600;
    const quint32 minutes = (seconds / 60) % 60;
    const quint32 rest = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}
