#include "scoperecordfile.h"

#include "checkedsavefile.h"

#include <QFile>
#include <QUrl>

#include <cmath>

namespace {
constexpr char LineEnd = '\n';
constexpr char NameEnd = ':';
constexpr char SampleEnd = ' ';

double sampleValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}
} // namespace

QByteArray ScopeRecordFile::format(const QVector<ScopeRecordLine> &lines)
{
    QByteArray bytes;
    for (const ScopeRecordLine &line : lines) {
        bytes += line.name.toUtf8();
        bytes += NameEnd;
        for (double sample : line.samples) {
            // A negative zero is still written as 0.
            bytes += QString::number(sample == 0.0 ? 0.0 : sample, 'g', 6).toLatin1();
            bytes += SampleEnd;
        }
        bytes += LineEnd;
    }
    return bytes;
}

ScopeRecording ScopeRecordFile::parse(const QByteArray &bytes)
{
    ScopeRecording recording;
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    for (QString line : text.split(QLatin1Char(LineEnd))) {
        // A line end of CR LF (a file that passed through an editor elsewhere)
        // must not turn into one more sample.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int colon = line.indexOf(QLatin1Char(NameEnd));
        recording.unendedLastLine = colon > 0;
        if (colon <= 0)
            continue;
        ScopeRecordLine parsed{line.left(colon), {}};
        // Only the part up to a second colon holds samples.
        const int end = line.indexOf(QLatin1Char(NameEnd), colon + 1);
        const QString samples = line.mid(colon + 1, end < 0 ? -1 : end - colon - 1);
        for (const QString &sample : samples.split(QLatin1Char(SampleEnd))) {
            if (!sample.isEmpty())
                parsed.samples.append(sampleValue(sample));
        }
        recording.lines.append(parsed);
    }
    // Only an empty file (what an empty selection saves) stands for no channel;
    // other content with no recording line before its first zero byte (zero
    // bytes or line ends only, say) is damage and must not empty the histories.
    if (recording.lines.isEmpty() && !bytes.isEmpty())
        recording.error = tr("文件中没有“变量名:采样值”形式的记录行。");
    return recording;
}

ScopeRecording ScopeRecordFile::read(QIODevice &device)
{
    ScopeRecording failed;
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly)) {
        failed.error = device.errorString();
        return failed;
    }
    const QByteArray bytes = device.readAll();
    const auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && file->error() != QFileDevice::NoError) {
        failed.error = file->errorString();
        return failed;
    }
    return parse(bytes);
}

ScopeRecording ScopeRecordFile::read(const QString &fileName)
{
    QFile file(localPath(fileName));
    return read(file);
}

QString ScopeRecordFile::write(const QString &fileName, const QVector<ScopeRecordLine> &lines)
{
    return CheckedSaveFile::save(localPath(fileName), format(lines));
}

QString ScopeRecordFile::localPath(const QString &name)
{
    if (name.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(name).toLocalFile();
    return name;
}
