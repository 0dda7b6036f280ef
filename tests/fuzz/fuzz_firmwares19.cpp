// The firmware reader on any .s19 file.
#include "firmwarecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FirmwareCheck::run(data, size, QStringLiteral("s19"));
    return 0;
}
