// The JSON reader on any text: a refusal has a reason; what it reads can be
// written, and the written text reads back to a value written the same.
#include "fuzzcheck.h"
#include "jsonreader.h"
#include "jsonwriter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    JsonReader reader;
    if (!reader.parse(text)) {
        FUZZ_CHECK(!reader.errorString().isEmpty());
        return 0;
    }
    JsonWriter writer;
    FUZZ_CHECK(writer.stringify(reader.result()));
    JsonReader again;
    FUZZ_CHECK(again.parse(writer.result()));
    JsonWriter rewriter;
    FUZZ_CHECK(rewriter.stringify(again.result()));
    FUZZ_CHECK(rewriter.result() == writer.result());
    return 0;
}
