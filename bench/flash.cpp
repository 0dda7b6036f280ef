// A firmware download of a 160 KiB image through the simulated boot loader on a
// wire-speed line, beside the wire-limited minimum and the pacing floor.
//   bench_flash [--runs N] [--latency MS[,MS...]] [--unthrottled]
#include "appfolder.h"
#include "benchutil.h"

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
    Bench::quietLogging();
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::parseOptions(app.arguments());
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

    Bench::printHeader();
    for (int latencyUs : options.latenciesUs) {
        EcuSimulator sim;
        if (!Bench::startSimulator(sim, options, latencyUs))
            return 1;
        sim.setLiveValuesRunning(false);
        CCPAgreement ccp;
        Bench::Result flash {"firmware download 160 KiB", latencyUs};
        for (int run = 0; run < options.runs; ++run) {
            // Connected, so that the download starts with the reset writes.
            if (!Bench::reachOnline(ccp)) {
                std::fprintf(stderr, "bench_flash: did not reach Online\n");
                return 1;
            }
            sim.clearLogs();
            QElapsedTimer clock;
            clock.start();
            const bool ok = ccp.s19DownloadInt(firmware, 99);
            flash.ms.append(double(clock.nsecsElapsed()) / 1e6);
            if (!ok || !sim.markerWritten()) {
                std::fprintf(stderr, "bench_flash: the download failed\n");
                return 1;
            }
            // One boot command at a time, each answered by one frame of its size; the boot
            // CONNECT goes out 50 ms into the loop, after the last reset write.
            const qint64 commands = sim.bootCommands().size();
            flash.wireMs = Bench::wireMs(2 * Bench::CanFrameBytes * commands);
            flash.floorMs = Bench::ResetWrites * Bench::ResetWriteIntervalMs + Bench::BootConnectIntervalMs
                + commands * Bench::roundTripMs(Bench::CanFrameBytes, latencyUs);
        }
        Bench::print(flash);
    }
    return 0;
}
