// A firmware download of a 160 KiB image through the simulated boot loader,
// throttled to the wire speed, beside the wire-limited minimum.
//   bench_flash [--unthrottled]
#include "appfolder.h"
#include "benchutil.h"
#include "portlister.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
QByteArray s3Record(quint32 address, const QByteArray &data)
{
    QByteArray body;
    body.append(char(data.size() + 5));
    for (int shift = 24; shift >= 0; shift -= 8)
        body.append(char((address >> shift) & 0xFF));
    body.append(data);
    quint8 sum = 0;
    for (char c : body)
        sum += quint8(c);
    body.append(char(~sum));
    return "S3" + body.toHex().toUpper() + "\r\n";
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool unthrottled = app.arguments().contains(QStringLiteral("--unthrottled"));
    QTemporaryDir folder;
    AppFolder::setPath(folder.path());

    constexpr int ImageBytes = 160 * 1024;
    QByteArray text;
    for (int at = 0; at < ImageBytes; at += 32) {
        QByteArray data;
        for (int i = 0; i < 32; ++i)
            data.append(char(((at + i) * 31) & 0xFF));
        text += s3Record(0x8000 + quint32(at), data);
    }
    text += "S70500000000FA\r\n";
    const QString firmware = folder.filePath(QStringLiteral("image.s19"));
    QFile file(firmware);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    file.close();

    EcuSimulator sim;
    if (!sim.start())
        return 1;
    sim.setLiveValuesRunning(false);
    sim.setThrottled(!unthrottled);
    const QString port = sim.portName();
    PortLister::setSource([port] { return QList<SerialPortEntry>{{port, "CP210x USB to UART Bridge"}}; });

    CCPAgreement ccp;
    if (!Bench::reachOnline(ccp, 120000)) {
        std::fprintf(stderr, "bench_flash: did not reach Online\n");
        return 1;
    }
    sim.clearLogs();
    QElapsedTimer clock;
    clock.start();
    const bool ok = ccp.s19DownloadInt(firmware, 99);
    const qint64 elapsed = clock.elapsed();
    if (!ok || !sim.markerWritten()) {
        std::fprintf(stderr, "bench_flash: the download failed\n");
        return 1;
    }
    // Each boot command is answered by one 19-byte frame.
    const qint64 commands = sim.bootCommands().size();
    const qint64 bytes = 2 * 19 * commands;
    std::printf("firmware download of %d bytes: %8lld ms   wire-limited minimum %8.1f ms (%lld bytes, %lld commands)\n",
                ImageBytes, static_cast<long long>(elapsed), Bench::wireMs(bytes), static_cast<long long>(bytes),
                static_cast<long long>(commands));
    return 0;
}
