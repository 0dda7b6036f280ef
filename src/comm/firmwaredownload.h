#ifndef FIRMWAREDOWNLOAD_H
#define FIRMWAREDOWNLOAD_H

#include "s19parser.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class CcpCommandQueue;
class DataProcess;
class EcuVariables;
class QTimer;
class RunStateMachine;

enum BootStep : uchar {
    BootWaitConnect = 0,
    BootEraseAddr = 1,
    BootErase = 2,
    BootNextBlock = 3,
    BootNextChunk = 4,
    BootProgram = 5,
    BootFinalMta = 6,
    BootDone = 8,
    BootGetSeed = 32,
    BootUnlock = 33,
    BootCheckUnlock = 34,
};

enum BootWaitKind {
    WaitNone = 0,
    WaitDataline = 1,
    WaitEcu = 2,
    WaitAnswered = 3,
};

// What a download asks to restore once the ECU is back online.
enum DownloadOption {
    DownloadRestoreRunTimes = 0,
    DownloadRestoreAll = 1,
    DownloadNoRestore = 99,
};

// Flashing firmware through the ECU's boot loader: the reset into the boot loader,
// the wait for the port, and the boot loader driven step by step in raw mode over the
// data line while events keep being processed, with its time-outs, resends, status
// texts and warnings. Afterwards the connection sequence starts again.
class FirmwareDownload
{
    // The status texts and warnings are the engine's own.
    Q_DECLARE_TR_FUNCTIONS(CCPAgreement)
public:
    // Ticks of the 10 ms answer clock: the slow steps (connect, seed, unlock, the first
    // address, the erase) may take 15 s, the others 1 s.
    static constexpr quint32 SlowAnswerTicks = 1500;
    static constexpr quint32 FastAnswerTicks = 100;
    static constexpr int TickMs = 10;
    // The boot loader must answer its CONNECT, repeated every ConnectRepeatMs, within this time.
    static constexpr quint32 ConnectLimitMs = 10000;
    static constexpr int ConnectRepeatMs = 50;
    // A frame the data line reports not sent goes out again this much later.
    static constexpr int ResendMs = 50;
    // Writes of the reset trigger before the boot loader is addressed, this far apart.
    static constexpr int ResetWrites = 5;
    static constexpr int ResetWriteGapMs = 50;
    static constexpr int PortRescanMs = 500;

    FirmwareDownload(DataProcess *link, EcuVariables &variables, CcpCommandQueue &queue, RunStateMachine &runState);
    ~FirmwareDownload();

    bool s19DownloadInt(const QString &S19file, int option);
    bool s19DownloadStop();
    bool s19DownloadClearInf();
    QString downloadStateInfF() const { return m_downloadStateInf; }
    uint downloadProsessF() const { return m_downloadProsess; }
    uint downloadFileSizeF() const { return m_downloadFileSize; }

    // The timers' ticks.
    void auxTimerTo();
    void sciTimerTo();
    void sciSerTimerTo();
    void closeAllTimerTo();
    void SCIReDoTimerTo();

    // Answers of the normal queue that move the reset sequence on.
    int resetSequence() const { return m_resetSequence; }
    void connectAnswered();
    void disconnectAnswered();
    void setMtaAcknowledged();

private:
    void bootStep();
    void bootFinish();
    void bootReadAnswer();
    void bootParseFrame(const QByteArray &frame);
    void bootSendCro(QByteArray cro);
    void bootSendRaw(const QByteArray &frame);
    void bootProgram();
    void bootWarning(const QString &text);
    void finishDownload();
    static QByteArray bootCro(uchar code, const QByteArray &params);
    static QByteArray bootConnectCro();
    static QByteArray bootSetMtaCro(quint32 address);

    DataProcess *m_link;
    EcuVariables &m_variables;
    CcpCommandQueue &m_queue;
    RunStateMachine &m_runState;

    bool m_downloadFinished = false;
    std::unique_ptr<S19Parser> m_parser;
    bool m_markerPhase = false;
    QByteArray m_bootCro = QByteArray(8, '\0');
    QByteArray m_bootAnswer = QByteArray(8, '\0');
    bool m_bootLinkUp = false;
    bool m_bootAnswered = false;
    quint8 m_bootCtr = 0;
    quint32 m_bootElapsedMs = 0;
    quint8 m_bootStep = BootWaitConnect;
    S19Chunk m_chunk;
    S19Block m_block;
    quint8 m_chunkIndex = 0;
    quint8 m_chunkSize = 120;
    bool m_bootAwaiting = false;
    quint32 m_timeoutTicks = 0;
    int m_timeoutKind = WaitNone;
    bool m_sendConnect = false;
    QString m_downloadStateInf;
    quint32 m_downloadProsess = 0;
    bool m_downloadStop = false;
    quint32 m_downloadFileSize = 149500;
    int m_resetSequence = 0;
    int m_resetWritesLeft = 0;
    int m_downloadOption = 0;
    bool m_downloadSucceeded = false;
    quint64 m_bootPasses = 0; // kept across downloads
    std::unique_ptr<QTimer> auxTimer;
    std::unique_ptr<QTimer> sciTimer;
    std::unique_ptr<QTimer> sciSerTimer;
    QByteArray m_lastBootFrame;
    std::unique_ptr<QTimer> SCIReDoTimer;
    std::unique_ptr<QTimer> closeAllTimer;
};

#endif // FIRMWAREDOWNLOAD_H
