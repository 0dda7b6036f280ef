#ifndef SRECORDTOOLS_H
#define SRECORDTOOLS_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Firmware files as other S-record tool chains write them: srec_cat (Debian's
// srecord, installed by scripts/setup-deps) and GNU objcopy (binutils).
class SRecordTools
{
public:
    // A run of bytes for the tool to place.
    struct Run
    {
        quint32 address;
        QByteArray data;
    };

    // srec_cat's S-records of the runs, with its options after the output
    // (-address-length=4, -crlf, ...). Its default output is a header, the data
    // and an S5 or S6 count, with no termination record.
    static QByteArray srecCat(const QVector<Run> &runs, const QStringList &options, QString *error);
    // objcopy's S-records of one run: a header, the data and a termination record.
    static QByteArray objcopy(const Run &run, const QStringList &options, QString *error);
};

#endif // SRECORDTOOLS_H
