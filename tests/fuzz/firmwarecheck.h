#ifndef FIRMWARECHECK_H
#define FIRMWARECHECK_H

#include <QString>

#include <cstddef>
#include <cstdint>

// One firmware file through the reader, with what it promises checked: a
// refusal has a short reason, hands out nothing and keeps the old work file;
// an acceptance hands out exactly the bytes the file's records give (read
// apart from the reader, by FirmwareReading), at their addresses and in their
// order, in chunks that cover the blocks, all inside the application flash a
// download erases and none twice, and the same image comes back when it is
// written out and read again.
class FirmwareCheck
{
public:
    // suffix: "s19" or "fw", which chooses the format.
    static void run(const uint8_t *data, size_t size, const QString &suffix);
};

#endif // FIRMWARECHECK_H
