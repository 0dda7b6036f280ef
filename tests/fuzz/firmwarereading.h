#ifndef FIRMWAREREADING_H
#define FIRMWAREREADING_H

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <optional>

// Firmware bytes with their addresses, in the order they were given; bytes at
// following addresses share a run, so two images are equal exactly when they
// give the same bytes at the same addresses in the same order.
class FirmwareImage
{
public:
    struct Run
    {
        quint64 address;
        QByteArray data;
        bool operator==(const Run &other) const { return address == other.address && data == other.data; }
    };

    void add(quint64 address, const QByteArray &bytes);
    const QVector<Run> &runs() const { return m_runs; }
    bool operator==(const FirmwareImage &other) const { return m_runs == other.m_runs; }

private:
    QVector<Run> m_runs;
};

// What a firmware file says, read straight from its records and apart from the
// product's reader, so the fuzz targets can hold the reader to the file itself.
// No value when a line that carries data cannot be read whole: the reader must
// refuse such a file.
class FirmwareReading
{
public:
    // Every S1, S2 and S3 record of the text, wherever it stands.
    static std::optional<FirmwareImage> s19(const QByteArray &file);
    // Every block of the block text that the Base64 lines decode to.
    static std::optional<FirmwareImage> fw(const QByteArray &file);
};

#endif // FIRMWAREREADING_H
