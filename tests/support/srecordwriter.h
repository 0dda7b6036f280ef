#ifndef SRECORDWRITER_H
#define SRECORDWRITER_H

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

// Motorola S-records as a firmware file holds them, for tests that read or flash one.
class SRecordWriter
{
public:
    // "S" + type + the given bytes (count first) + their checksum, in upper-case hex.
    static QByteArray withChecksum(int type, const QByteArray &bytes);
    // One record: its address as wide as the type gives, then the data.
    static QByteArray record(int type, quint32 address, const QByteArray &data);
    // The data cut into records of at most perRecord bytes.
    static QByteArrayList records(int type, quint32 address, const QByteArray &data, int perRecord);
    // A whole firmware file of S1 records (16-bit addresses), 16 data bytes a
    // record, between a header and a termination record.
    static QByteArray s1File(quint16 start, const QByteArray &data);
};

#endif // SRECORDWRITER_H
