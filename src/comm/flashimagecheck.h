#ifndef FLASHIMAGECHECK_H
#define FLASHIMAGECHECK_H

#include "ecucontract.h"

#include <QBitArray>
#include <QtGlobal>

#include <optional>

// Holds a firmware image to the cells a download may program: the application flash
// that the boot loader erases first, each cell once. The boot loader itself would
// refuse any other byte only after the erase, with the car's application already gone.
class FlashImageCheck
{
public:
    // The erased flash: from FirstAddress up to, not including, EndAddress. The
    // application-valid marker lies beyond it; the download writes it, never the file.
    static constexpr quint32 FirstAddress = EcuContract::ApplicationStart;
    static constexpr quint64 EndAddress = quint64(EcuContract::ApplicationStart) + EcuContract::ApplicationEraseSize;

    enum class Fault { OutsideFlash, GivenTwice };
    struct Refusal
    {
        Fault fault;
        quint32 address; // the first byte of the run that cannot be programmed
    };

    FlashImageCheck();

    // Takes count bytes from address on, or names the first of them that lies outside
    // the erased flash or was taken before; a refused run takes nothing.
    std::optional<Refusal> take(quint32 address, quint32 count);

private:
    QBitArray m_taken; // one bit per cell of the erased flash
};

#endif // FLASHIMAGECHECK_H
