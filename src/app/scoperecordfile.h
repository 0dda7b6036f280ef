#ifndef SCOPERECORDFILE_H
#define SCOPERECORDFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

class QIODevice;

// One channel of a recording: its variable name and its samples, oldest first.
struct ScopeRecordLine
{
    QString name;
    QVector<double> samples;
};

// What a recording file held, or why it could not be read.
struct ScopeRecording
{
    QVector<ScopeRecordLine> lines;
    QString error;
    // The text's last part is a recording line, with no line end after it.
    bool unendedLastLine = false;

    bool ok() const { return error.isEmpty(); }
};

// The scope's recording file (.sco): one line per channel, "name:" followed by
// every sample in 6 significant digits and a blank, each line ended by a line feed.
class ScopeRecordFile
{
    Q_DECLARE_TR_FUNCTIONS(ScopeRecordFile)
public:
    static QByteArray format(const QVector<ScopeRecordLine> &lines);
    // The lines of the bytes up to the first zero byte. Lines with no name or no
    // colon are passed over; a sample that is not a finite number reads as 0.
    // Content that is not empty but has no recording line before its first zero
    // byte is refused.
    static ScopeRecording parse(const QByteArray &bytes);
    // Reads the whole device, then parses it.
    static ScopeRecording read(QIODevice &device);
    static ScopeRecording read(const QString &fileName);
    // Writes beside the target and replaces it only when complete; the error
    // text, or empty on success.
    static QString write(const QString &fileName, const QVector<ScopeRecordLine> &lines);
    // A "file:" URL as a local path; any other name as it is.
    static QString localPath(const QString &name);
};

#endif // SCOPERECORDFILE_H
