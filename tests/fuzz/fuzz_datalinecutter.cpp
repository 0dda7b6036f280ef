// The frame cutter on any byte stream: well-formed frames in stream order, a
// bounded buffer, and the same frames however the stream is split into reads.
// The input also describes a stream of its own: frames built from its bytes
// between junk without a start byte, every one of which must come out.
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

// The same frames from one read and from reads of every size.
void checkSplits(const QByteArray &stream, quint32 seed, const QList<QByteArray> &frames)
{
    FUZZ_CHECK(cutInReads(stream, seed, 1) == frames);
    FUZZ_CHECK(cutInReads(stream, seed, 8) == frames);
    FUZZ_CHECK(cutInReads(stream, seed, 64) == frames);
}

struct BuiltStream
{
    QByteArray stream;
    QList<QByteArray> frames;
};

// Any byte is a frame length: one a frame can have stands for itself.
int frameLength(uchar byte)
{
    constexpr int lengths = DatalineFrame::MaxLength - DatalineFrame::MinLength + 1;
    return DatalineFrame::MinLength + (byte - DatalineFrame::MinLength + lengths) % lengths;
}

// Reads the recipe as pieces of: a junk length (0-15), that many junk bytes
// (start bytes among them left out), a frame length, and the frame's type and
// data; a piece the recipe has no bytes left for is not built.
BuiltStream buildStream(const QByteArray &recipe)
{
    BuiltStream built;
    for (int at = 0; at < recipe.size();) {
        const int junkEnd = qMin(recipe.size(), at + 1 + uchar(recipe.at(at)) % 16);
        for (++at; at < junkEnd; ++at) {
            if (uchar(recipe.at(at)) != DatalineFrame::StartFromAdapter)
                built.stream += recipe.at(at);
        }
        if (at == recipe.size())
            break;
        // Start byte, length and CRC around the payload.
        const int payload = frameLength(uchar(recipe.at(at++))) - 3;
        if (recipe.size() - at < payload)
            break;
        const QByteArray frame = DatalineFrame::build(DatalineFrame::StartFromAdapter, recipe.mid(at, payload));
        at += payload;
        built.stream += frame;
        built.frames += frame;
    }
    return built;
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
    checkSplits(stream, seed, frames);

    const BuiltStream built = buildStream(stream);
    FUZZ_CHECK(DatalineCutter().cut(built.stream) == built.frames);
    checkSplits(built.stream, seed, built.frames);
    return 0;
}
