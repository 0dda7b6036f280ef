#ifndef RUNTIMETEXT_H
#define RUNTIMETEXT_H

#include <QString>
#include <QtGlobal>

// An ECU run-time counter (whole seconds, 4 bytes unsigned) as hours:minutes:seconds,
// two digits each at least; the hours have no upper limit.
class RunTimeText
{
public:
    static QString format(quint32 seconds);
};

#endif // RUNTIMETEXT_H
