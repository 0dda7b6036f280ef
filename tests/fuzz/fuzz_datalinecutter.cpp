// The frame cutter on any byte stream: well-formed frames in stream order, a
// bounded buffer, and the same frames however the stream is split into reads.
#include "datalinecutter.h"
#include "datalineframe.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

namespace {

// Cuts the stream in reads whose sizes follow the seed.
QList<QByteArray> cutInReads(const QByteArray &stream, quint32 seed, int longest)
{
    DatalineCutter cutter;
    QList<QByteArray> frames;
    for (int at = 0; at < stream.size();) {
        seed = seed * 1103515245u + 12345u;
        const int size = qMin(stream.size() - at, 1 + int((seed >> 16) % quint32(longest)));
        frames += cutter.cut(stream.mid(at, size));
        FUZZ_CHECK(cutter.pending() < DatalineFrame::MaxLength);
        at += size;
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const quint32 seed = data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));

    DatalineCutter whole;
    const QList<QByteArray> frames = whole.cut(stream);
    FUZZ_CHECK(whole.pending() < DatalineFrame::MaxLength);
    int from = 0;
    for (const QByteArray &frame : frames) {
        FUZZ_CHECK(frame.size() >= DatalineFrame::MinLength && frame.size() <= DatalineFrame::MaxLength);
        FUZZ_CHECK(uchar(frame.at(0)) == DatalineFrame::StartFromAdapter);
        FUZZ_CHECK(uchar(frame.at(1)) == frame.size());
        // Each frame stands in the stream as it came, after the one before.
        const int at = stream.indexOf(frame, from);
        FUZZ_CHECK(at >= from);
        from = at + frame.size();
    }

    FUZZ_CHECK(cutInReads(stream, seed, 1) == frames);
    FUZZ_CHECK(cutInReads(stream, seed, 8) == frames);
    FUZZ_CHECK(cutInReads(stream, seed, 64) == frames);
    return 0;
}
