#ifndef ECUBOOTLOADERSIM_H
#define ECUBOOTLOADERSIM_H

#include "ccpprotocol.h"
#include "ccpslavesim.h"
#include "ecucontract.h"

#include <QBitArray>
#include <QByteArray>
#include <optional>

class QTimer;

// The ECU's boot loader: a CCP slave on EcuContract::BootCroCanId, answering on
// EcuContract::BootCrmCanId, that erases and programs the application's flash.
//
// Before CONNECT every other command is refused with AccessDenied. While protected (the
// default), CLEAR_MEMORY and programming are refused with AccessLocked until an UNLOCK
// brings the key EcuContract::seedToKey gives for the last GET_SEED's seed. Programming
// must land in flash that a CLEAR_MEMORY of this session erased and that nothing has
// programmed since, as on a real flash, else ParameterOutOfRange.
// Every CLEAR_MEMORY also erases the application-valid marker, so a half-written image
// never carries one. Once the marker is back, SET_MTA to FlashStart starts the
// application ApplicationStartDelayMs later.
//
// The flash starts erased: the image the application runs from at power-on is not modelled.
class EcuBootLoaderSim : public CcpSlaveSim
{
    Q_OBJECT
public:
    using Command = BootCommand::Code;

    // The resource GET_SEED and UNLOCK name; UNLOCK answers it as the privilege granted.
    static constexpr quint8 ProgrammingResource = CcpProtocol::ProgrammingResource;
    // GET_SEED's protection status while protected; 0 when not.
    static constexpr quint8 ProtectedStatus = 0x01;
    static constexpr int MaxProgramSize = CcpProtocol::MaxTransferBytes;
    static constexpr quint32 FlashStart = EcuContract::ApplicationStart;
    static constexpr quint32 FlashEnd = 0x0017FFFF;
    static constexpr quint32 FlashSize = FlashEnd - FlashStart + 1;
    static constexpr quint8 ErasedByte = 0xFF;
    static constexpr int ApplicationStartDelayMs = 100;

    explicit EcuBootLoaderSim(QObject *parent = nullptr);

    // A new session, as after a reset: not connected, locked, nothing erased yet.
    // The flash keeps what was programmed before.
    void restart();
    void setProtected(bool on);

    // Empty when the range leaves the flash.
    QByteArray flash(quint32 address, int count) const;
    // The application-valid marker is in place at EcuContract::BootMarkerAddress.
    bool markerWritten() const;

signals:
    void programmed(quint32 address, const QByteArray &bytes);
    // The boot loader hands the ECU over to the application.
    void applicationStartDue();

private:
    // From start up to, not including, end.
    struct Range
    {
        quint32 start = 0;
        quint64 end = 0;
        bool covers(const Range &inner) const;
    };
    static Range rangeOf(quint32 address, quint64 count);

    Reply execute(const QByteArray &cro) override;
    bool isAddressable(quint32 address) const override;
    Reply connectStation(const QByteArray &cro);
    Reply setTransferAddress(const QByteArray &cro);
    Reply getSeed(const QByteArray &cro);
    Reply unlock(const QByteArray &cro);
    Reply clearMemory(const QByteArray &cro);
    Reply program(const QByteArray &bytes);
    bool hasAccess() const;
    bool isBlank(const Range &range) const;
    void erase(const Range &range);
    quint32 nextSeed();

    QByteArray m_flash;
    // One bit per cell: erased in this session and not programmed since.
    QBitArray m_blank;
    bool m_erasedThisSession = false;
    bool m_protected = true;
    bool m_connected = false;
    bool m_unlocked = false;
    // The seed of the last GET_SEED, good for one UNLOCK.
    std::optional<quint32> m_seed;
    quint32 m_seedState;
    QTimer *m_startTimer;
};

#endif // ECUBOOTLOADERSIM_H
