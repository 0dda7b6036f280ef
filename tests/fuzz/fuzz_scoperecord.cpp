// The scope recording reader on any bytes: a refusal has a reason and no lines;
// only empty input reads as no lines; what it reads holds finite samples only,
// and written out it reads back to the same names and samples as written.
#include "fuzzcheck.h"
#include "scoperecordfile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ScopeRecording recording =
        ScopeRecordFile::parse(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!recording.ok()) {
        FUZZ_CHECK(recording.lines.isEmpty());
        return 0;
    }
    // Only an empty file reads as no channel: anything else would empty the histories.
    FUZZ_CHECK(size == 0 || !recording.lines.isEmpty());
    for (const ScopeRecordLine &line : recording.lines) {
        FUZZ_CHECK(!line.name.isEmpty());
        for (double sample : line.samples)
            FUZZ_CHECK(std::isfinite(sample));
    }
    const QByteArray written = ScopeRecordFile::format(recording.lines);
    const ScopeRecording again = ScopeRecordFile::parse(written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(!again.unendedLastLine);
    FUZZ_CHECK(again.lines.size() == recording.lines.size());
    for (int n = 0; n < again.lines.size(); ++n) {
        FUZZ_CHECK(again.lines.at(n).name == recording.lines.at(n).name);
        FUZZ_CHECK(again.lines.at(n).samples.size() == recording.lines.at(n).samples.size());
    }
    FUZZ_CHECK(ScopeRecordFile::format(again.lines) == written);
    return 0;
}
