// The firmware reader on any .fw file.
#include "firmwarecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FirmwareCheck::run(data, size, QStringLiteral("fw"));
    return 0;
}
