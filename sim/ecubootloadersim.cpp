/*
 * Plays the boot loader as a CCP slave that erases and programs a flash held in a byte array.
 * Commands enter through execute(), which refuses everything but CONNECT until a session is open.
 * A download runs GET_SEED and UNLOCK while protected, then SET_MTA and CLEAR_MEMORY, then SET_MTA
 * and programming, and a last SET_MTA to the flash start that sets off the start timer. m_flash
 * holds the contents and m_blank says which cells may be programmed; erase() and program() must
 * change both together.
 */
#include "ecubootloadersim.h"

#include "bigendian.h"
#include "ecucontract.h"

#include <QTimer>
#include <algorithm>

namespace {
constexpr int MarkerSize = int(EcuContract::ApplicationValidMarker.size());

QByteArray validMarker()
{
    return QByteArray(reinterpret_cast<const char *>(EcuContract::ApplicationValidMarker.data()), MarkerSize);
}
} // namespace

// m_flash starts as erased bytes but m_blank starts all false, so even a fresh flash needs a
// CLEAR_MEMORY before it can be programmed.
EcuBootLoaderSim::EcuBootLoaderSim(QObject *parent)
    : CcpSlaveSim(EcuContract::BootCroCanId, EcuContract::BootCrmCanId, parent)
    , m_flash(int(FlashSize), char(ErasedByte))
    , m_blank(int(FlashSize))
    // Any fixed start will do: runs repeat, and each GET_SEED still brings a new seed.
    , m_seedState(0x2545F491u)
    , m_startTimer(new QTimer(this))
{
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(ApplicationStartDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &EcuBootLoaderSim::applicationStartDue);
}

void EcuBootLoaderSim::restart()
{
    // An application start still pending from the old session would otherwise fire in the new one.
    m_startTimer->stop();
    m_connected = false;
    m_unlocked = false;
    m_seed.reset();
    // Cells erased before the restart must be erased again before programming, whatever they
    // contain.
    m_blank.fill(false);
    m_erasedThisSession = false;
    resetMta();
}

void EcuBootLoaderSim::setProtected(bool on)
{
    m_protected = on;
}

QByteArray EcuBootLoaderSim::flash(quint32 address, int count) const
{
    if (count < 1 || !rangeOf(FlashStart, FlashSize).covers(rangeOf(address, quint64(count))))
        return QByteArray();
    return m_flash.mid(int(address - FlashStart), count);
}

bool EcuBootLoaderSim::markerWritten() const
{
    return flash(EcuContract::BootMarkerAddress, MarkerSize) == validMarker();
}

bool EcuBootLoaderSim::Range::covers(const Range &inner) const
{
    // An empty inner range is not covered, so a CLEAR_MEMORY of size 0 and programming no bytes
    // are both refused.
    return inner.start < inner.end && inner.start >= start && inner.end <= end;
}

EcuBootLoaderSim::Range EcuBootLoaderSim::rangeOf(quint32 address, quint64 count)
{
    // The end is 64 bits wide so that it cannot wrap: 0xFFFFFFF0 plus 0x20 gives 0x100000010,
    // which is past the flash, not a small address inside it.
    return {address, quint64(address) + count};
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::execute(const QByteArray &cro)
{
    using namespace BootCommand;
    const quint8 command = byteAt(cro, 0);
    if (command == Connect)
        return connectStation(cro);
    if (!m_connected)
        return refused(AccessDenied);
    switch (command) {
    case SetMta: return setTransferAddress(cro);
    case GetSeed: return getSeed(cro);
    case Unlock: return unlock(cro);
    case ClearMemory: return clearMemory(cro);
    case Program: {
        const int count = byteAt(cro, 2);
        if (count < 1 || count > MaxProgramSize)
            return refused(ParameterOutOfRange);
        return program(cro.mid(3, count));
    }
    case Program6: return program(cro.mid(2, 6));
    default: return refused(UnknownCommand);
    }
}

bool EcuBootLoaderSim::isAddressable(quint32 address) const
{
    return address >= FlashStart && address <= FlashEnd;
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::connectStation(const QByteArray &cro)
{
    if (stationAt(cro, 2) != EcuContract::StationAddress)
        return silent();
    m_connected = true;
    return Reply();
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::setTransferAddress(const QByteArray &cro)
{
    // Runs first because it may move the MTA; the test below needs both its result and the new
    // address.
    const Reply reply = setMta(cro);
    // Only a marker written since this session's erase counts: the one the previous image
    // left must not start the application while the first SET_MTA of a download is answered.
    if (reply.error == Acknowledge && mta() == FlashStart && m_erasedThisSession && markerWritten())
        m_startTimer->start();
    return reply;
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::getSeed(const QByteArray &cro)
{
    if (byteAt(cro, 2) != ProgrammingResource)
        return refused(ParameterOutOfRange);
    Reply reply;
    // Zero status and a zero seed, five bytes as in the protected reply. m_seed stays as it is.
    if (!m_protected) {
        // Nothing to unlock, so no seed either.
        reply.data = QByteArray(5, '\0');
        return reply;
    }
    m_seed = nextSeed();
    reply.data = char(ProtectedStatus) + BigEndian::bytes(*m_seed);
    return reply;
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::unlock(const QByteArray &cro)
{
    // m_seed is tested first, as an UNLOCK without a preceding GET_SEED has no value to
    // dereference.
    const bool granted = m_seed && !faults().refusedKey && BigEndian::read(cro, 2) == EcuContract::seedToKey(*m_seed);
    // Used up whether or not the key fitted, so another try needs a new GET_SEED. A failed UNLOCK
    // also takes back access granted earlier.
    m_seed.reset();
    m_unlocked = granted;
    Reply reply;
    reply.data = QByteArray(1, char(granted ? ProgrammingResource : 0));
    return reply;
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::clearMemory(const QByteArray &cro)
{
    if (!hasAccess())
        return refused(AccessLocked);
    const Range range = rangeOf(mta(), BigEndian::read(cro, 2));
    if (!rangeOf(FlashStart, FlashSize).covers(range))
        return refused(ParameterOutOfRange);
    erase(range);
    // Done even if the requested range leaves the marker out, so an erased part of the image
    // cannot sit beside a marker that still calls it valid.
    erase(rangeOf(EcuContract::BootMarkerAddress, MarkerSize));
    return Reply();
}

EcuBootLoaderSim::Reply EcuBootLoaderSim::program(const QByteArray &bytes)
{
    if (!hasAccess())
        return refused(AccessLocked);
    const quint32 address = mta();
    const Range range = rangeOf(address, quint64(bytes.size()));
    // Covers both the bounds and the erase state, so the replace below stays inside the array and
    // keeps its size. One cell already programmed refuses the whole block, and nothing is written.
    if (!isBlank(range))
        return refused(ParameterOutOfRange);
    m_flash.replace(int(address - FlashStart), bytes.size(), bytes);
    // From now on these cells count as programmed, even where the byte written was 0xFF.
    m_blank.fill(false, int(range.start - FlashStart), int(range.end - FlashStart));
    emit programmed(address, bytes);
    return advanceMta(bytes.size());
}

bool EcuBootLoaderSim::hasAccess() const
{
    return !m_protected || m_unlocked;
}

bool EcuBootLoaderSim::isBlank(const Range &range) const
{
    if (!rangeOf(FlashStart, FlashSize).covers(range))
        return false;
    for (quint64 at = range.start; at < range.end; ++at) {
        if (!m_blank.testBit(int(at - FlashStart)))
            return false;
    }
    return true;
}

// Does no bounds check: the range must lie inside the flash, as the fill writes through a raw
// pointer.
void EcuBootLoaderSim::erase(const Range &range)
{
    std::fill_n(m_flash.data() + (range.start - FlashStart), range.end - range.start, char(ErasedByte));
    m_blank.fill(true, int(range.start - FlashStart), int(range.end - FlashStart));
    m_erasedThisSession = true;
}

// restart() leaves the state alone, so a new session goes on with the sequence. Unsigned
// arithmetic wraps at 32 bits, and with these constants no seed repeats until all 2^32 values have
// been used.
quint32 EcuBootLoaderSim::nextSeed()
{
    // A linear congruential step: cheap, and every byte of the seed changes.
    m_seedState = m_seedState * 1664525u + 1013904223u;
    return m_seedState;
}
