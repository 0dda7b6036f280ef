/*
 * Flashes an S-record image by running a small state machine inside one blocking call. The
 * caller's thread loops over single steps while events keep being handled, so timer ticks and
 * received bytes reach the object through its fields. Each command goes out with a counter, and
 * the next step waits until an answer carrying that counter has come back. Timers only count or
 * set flags, apart from the reset writes, the port rescan and the resend. Every failure inside the
 * step loop ends in bootFinish, which stops that loop, and finishDownload then hands the link back
 * to normal operation.
 */
#include "firmwaredownload.h"

#include "appfolder.h"
#include "bigendian.h"
#include "ccpcommandqueue.h"
#include "ccpprotocol.h"
#include "datalineframe.h"
#include "dataprocess.h"
#include "downloadwarning.h"
#include "ecucontract.h"
#include "ecuvariables.h"
#include "runstatemachine.h"

#include <QFile>
#include <QTimer>

#include <functional>

namespace {
const QString ResetVariable = QStringLiteral("System_Reset_Con");
const QString WorkFile = QStringLiteral("language/lang.qml");
constexpr int PassesPerEventRound = 50;

bool bootLength(int length)
{
    return length == DatalineFrame::StatusLength || length == DatalineFrame::CanRxLength;
}

// The boot loader's answers come only as status and CAN frames; anything else on the
// line means the raw stream is broken, and the download stops.
const DatalineFrameRules BootRules{DatalineFrame::StartFromAdapter, DatalineFrame::MinLength, bootLength};

// Replaces the timer held by the pointer and connects its tick. A negative interval sets none, for
// a timer whose interval is given at start. The timer is also the connection's context, so the
// tick goes away with it.
QTimer *ownTimer(std::unique_ptr<QTimer> &timer, int interval, std::function<void()> tick)
{
    timer = std::make_unique<QTimer>();
    if (interval >= 0)
        timer->setInterval(interval);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(tick));
    return timer.get();
}
} // namespace

FirmwareDownload::FirmwareDownload(DataProcess *link, EcuVariables &variables, CcpCommandQueue &queue,
                                   RunStateMachine &runState)
    : m_link(link)
    , m_variables(variables)
    , m_queue(queue)
    , m_runState(runState)
{
    ownTimer(auxTimer, TickMs, [this] { auxTimerTo(); });
    ownTimer(sciTimer, TickMs, [this] { sciTimerTo(); });
    ownTimer(sciSerTimer, PortRescanMs, [this] { sciSerTimerTo(); });
    // One resend for each frame reported not sent: a frame that went out may already have
    // been carried out, and a PROGRAM sent twice programs the next cells too.
    ownTimer(SCIReDoTimer, ResendMs, [this] { SCIReDoTimerTo(); })->setSingleShot(true);
    ownTimer(closeAllTimer, -1, [this] { closeAllTimerTo(); });
}

// Defined here because the header only forward-declares QTimer, and unique_ptr needs the complete
// type to delete it.
FirmwareDownload::~FirmwareDownload() = default;

// The boot loader's CONNECT to the station, whose address goes least significant byte first.
QByteArray FirmwareDownload::bootConnectCro()
{
    return bootCro(BootCommand::Connect, QByteArray(1, char(EcuContract::StationAddress & 0xFF))
                                             + char(EcuContract::StationAddress >> 8) + QByteArray(4, '\0'));
}

// SET_MTA of MTA 0 with address extension 0.
QByteArray FirmwareDownload::bootSetMtaCro(quint32 address)
{
    return bootCro(BootCommand::SetMta, QByteArray(2, '\0') + BigEndian::bytes(address));
}

// Builds the eight-byte command: code in byte 0, parameters from byte 2, zeros behind them. Byte 1
// stays 0 until bootSendCro puts the counter there. Six parameter bytes fit, which SET_MTA fills
// exactly with 2 + 4; more would be cut off.
QByteArray FirmwareDownload::bootCro(uchar code, const QByteArray &params)
{
    constexpr int length = CcpProtocol::MessageLength;
    QByteArray cro(length, '\0');
    cro[0] = char(code);
    cro.replace(2, qMin(length - 2, params.size()), params.left(length - 2));
    return cro.left(length);
}

// Returns only when the download has ended, and true only if BootDone was reached. Events are
// handled in its loops, so a stop request or an answer of the normal queue can change the fields
// between two lines of a loop.
bool FirmwareDownload::s19DownloadInt(const QString &S19file, int option)
{
    m_downloadOption = option;
    m_downloadSucceeded = false;

    // The whole file is read and checked before anything happens to the ECU.
    QFile::remove(AppFolder::filePath(WorkFile));
    m_parser = std::make_unique<S19Parser>(S19file);
    if (m_parser->hasError()) {
        const QString reason = m_parser->errorString();
        m_parser.reset();
        QFile::remove(AppFolder::filePath(WorkFile));
        bootWarning(tr("固件文件无法使用，未进行下载：") + reason);
        // Nothing has been paused and raw mode is still off, so this way out needs no
        // finishDownload.
        return false;
    }
    // The parser must cut chunks to the same size that bootProgram compares with, as that
    // comparison picks the command.
    m_parser->chunkSize = m_chunkSize;

    m_downloadStop = false;
    if (m_queue.isConnected()) {
        // Arms the reset sequence, which answers of the normal queue move on while closeAllTimer
        // makes its writes. Five writes 50 ms apart keep the loop below going for about 250 ms.
        m_resetSequence = 1;
        m_resetWritesLeft = ResetWrites;
        closeAllTimer->start(ResetWriteGapMs);
        while (m_resetWritesLeft != 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        closeAllTimer->stop();
        m_downloadStateInf = tr("建立通信中...");
    }
    m_runState.pauseForDownload();
    // A stop asked for during the reset writes ends here, before anything is erased.
    if (m_downloadStop) {
        m_parser.reset();
        finishDownload();
        return false;
    }

    if (!m_link->isPortOpen()) {
        m_link->rescanPorts();
        sciSerTimer->start();
        // The rescan timer's tick every 500 ms also wakes this wait, so a stop request is noticed
        // even when no port appears.
        while (!m_link->isPortOpen() && !m_downloadStop)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        sciSerTimer->stop();
        if (m_downloadStop) {
            m_downloadStop = false;
            m_parser.reset();
            finishDownload();
            return false;
        }
        m_link->sendCmd15(1);
    }

    m_markerPhase = false;
    m_downloadFinished = false;
    m_downloadStop = false;
    m_downloadProsess = 0;
    m_downloadStateInf.clear();
    m_downloadFileSize = quint32(m_parser->total);
    m_bootElapsedMs = 0;
    m_timeoutTicks = 0;
    auxTimer->start();
    m_link->clearInput();
    m_link->rawMode = true;
    // Leftover bytes must not be taken for the boot loader's first answer.
    m_link->rawBuffer.clear();
    m_variables.writeVarValue(ResetVariable, EcuContract::ResetTriggerValue);

    // Events are taken between rounds of steps; waiting for them costs no CPU,
    // and a received byte or a timer tick ends the wait at once.
    while (!m_downloadFinished) {
        // With 50 passes to a round, several steps can follow one another without a wait. The
        // running auxTimer ends a wait after 10 ms at the latest, so time-outs are judged on a
        // silent line too.
        if (++m_bootPasses % PassesPerEventRound == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bootStep();
    }
    finishDownload();
    return m_downloadSucceeded;
}

// Has to run on every way out after pauseForDownload, failed or not: it leaves raw mode and starts
// the connection again.
void FirmwareDownload::finishDownload()
{
    m_link->rawMode = false;
    m_link->rawBuffer.clear();
    m_runState.againConnectDev();
    QFile::remove(AppFolder::filePath(WorkFile));
}

// One pass: stop request, answer, time-out, connection, and then at most one step of the sequence.
// A step that sends nothing leaves m_bootAwaiting false, so the next pass goes straight on.
void FirmwareDownload::bootStep()
{
    if (m_downloadStop) {
        bootFinish();
        return;
    }
    // Read before the time-out is judged, so an answer already in the buffer still counts. It can
    // also end the download and destroy the parser, hence the check after it.
    bootReadAnswer();
    if (m_downloadFinished)
        return;
    // The tick count restarts only here. Waiting for the data line, waiting for the ECU and any
    // resends therefore share one limit per command.
    if (m_timeoutKind == WaitAnswered) {
        m_timeoutTicks = 0;
        m_timeoutKind = WaitNone;
    }
    if (m_timeoutKind == WaitDataline || m_timeoutKind == WaitEcu) {
        // m_bootStep already names the step after the command being waited for. During the erase
        // it is BootNextBlock, which keeps the 15 s limit; after a block's SET_MTA it is
        // BootNextChunk, which gets 1 s.
        const bool programming = m_bootStep >= BootNextChunk && m_bootStep <= BootDone;
        if (m_timeoutTicks > (programming ? FastAnswerTicks : SlowAnswerTicks)) {
            const bool dataline = m_timeoutKind == WaitDataline;
            bootFinish();
            bootWarning(dataline ? tr("数据线响应超时，请重新下载！") : tr("下位机响应超时，请重新下载！"));
            return;
        }
    }
    if (!m_bootLinkUp) {
        if (!m_link->isPortOpen() || m_bootElapsedMs > ConnectLimitMs) {
            bootFinish();
            bootWarning(tr("通信失败，请确认设备状态！"));
            return;
        }
        m_downloadStateInf = tr("建立通信...");
        // Until the boot loader answers, CONNECT is repeated each time auxTimerTo raises the flag,
        // each time with a new counter.
        if (m_sendConnect) {
            m_sendConnect = false;
            bootSendCro(bootConnectCro());
            m_bootStep = BootGetSeed;
        }
        return;
    }
    if (m_bootAwaiting) {
        if (!m_bootAnswered)
            return;
        m_bootAwaiting = false;
        m_bootAnswered = false;
    }

    switch (m_bootStep) {
    case BootGetSeed:
        m_downloadStateInf = tr("建立通信成功");
        bootSendCro(bootCro(BootCommand::GetSeed, QByteArray(1, char(CcpProtocol::ProgrammingResource))
                                                    + QByteArray::fromHex("0000008000")));
        m_bootStep = BootUnlock;
        break;
    case BootUnlock:
        // Byte 3 tells whether the resource is locked. With 0 there is no key to send, and the
        // erase follows directly; otherwise the seed stands in bytes 4 to 7.
        if (uchar(m_bootAnswer.at(3)) == 0) {
            m_bootStep = BootEraseAddr;
        } else {
            const quint32 seed = BigEndian::read(m_bootAnswer, 4);
            bootSendCro(bootCro(BootCommand::Unlock, BigEndian::bytes(EcuContract::seedToKey(seed))));
            m_bootStep = BootCheckUnlock;
        }
        break;
    case BootCheckUnlock:
        if (uchar(m_bootAnswer.at(3)) == CcpProtocol::ProgrammingResource) {
            m_downloadStateInf = tr("访问权限确认");
            m_bootStep = BootEraseAddr;
        } else {
            bootFinish();
            bootWarning(tr("获取访问权限失败!"));
        }
        break;
    case BootEraseAddr:
        // CLEAR_MEMORY carries only a size and works from the MTA, so the address has to be set
        // first.
        bootSendCro(bootSetMtaCro(EcuContract::ApplicationStart));
        m_bootStep = BootErase;
        break;
    case BootErase:
        m_downloadStateInf = tr("正在擦除FLASH，请稍等...");
        bootSendCro(bootCro(BootCommand::ClearMemory, BigEndian::bytes(EcuContract::ApplicationEraseSize)));
        m_bootStep = BootNextBlock;
        break;
    case BootNextBlock:
        m_downloadStateInf = tr("正在下载数据...");
        if (m_parser->nextBlock(m_block)) {
            bootSendCro(bootSetMtaCro(m_block.address));
        } else if (m_parser->hasError()) {
            // A damaged block: the image is incomplete, so the marker must not be written.
            const QString reason = m_parser->errorString();
            // The reason was copied first because bootFinish destroys the parser.
            bootFinish();
            bootWarning(tr("固件文件数据异常，下载已中止：") + reason);
            return;
        } else {
            // Reached only when the blocks have run out without an error, so the marker is the
            // last thing programmed.
            m_markerPhase = true;
            bootSendCro(bootSetMtaCro(EcuContract::BootMarkerAddress));
        }
        m_bootStep = BootNextChunk;
        break;
    case BootNextChunk:
        // Also needed in the marker phase, where index 0 tells bootProgram to send the first part.
        m_chunkIndex = 0;
        if (m_markerPhase || m_parser->nextChunk(m_block, m_chunk))
            m_bootStep = BootProgram;
        else
            m_bootStep = BootNextBlock;
        break;
    case BootProgram:
        bootProgram();
        break;
    case BootFinalMta:
        bootSendCro(bootSetMtaCro(EcuContract::ApplicationStart));
        m_bootStep = BootDone;
        break;
    case BootDone:
        // Comes first because it clears the status text; the success text and flag are set after
        // it. An option outside the three listed leaves the run state as it is.
        bootFinish();
        if (m_downloadOption == DownloadRestoreAll)
            m_runState.setBootloadRunState(RestoreAllPending);
        else if (m_downloadOption == DownloadRestoreRunTimes)
            m_runState.setBootloadRunState(RestoreRunTimesPending);
        else if (m_downloadOption == DownloadNoRestore)
            m_runState.setBootloadRunState(NoRestore);
        m_downloadStateInf = tr("下载成功");
        m_downloadSucceeded = true;
        break;
    default:
        bootFinish();
        bootWarning(tr("数据流程异常！"));
        break;
    }
}

// Sends one programming command per call and picks the step that follows. The boot loader advances
// the MTA by the bytes programmed, so no address goes between the commands of a block.
void FirmwareDownload::bootProgram()
{
    if (m_markerPhase) {
        const QByteArray marker(reinterpret_cast<const char *>(EcuContract::ApplicationValidMarker.data()),
                                int(EcuContract::ApplicationValidMarker.size()));
        // PROGRAM holds a count and at most five bytes, so the eight marker bytes go as 5 and 3.
        // They are not added to the progress.
        if (m_chunkIndex == 0) {
            bootSendCro(bootCro(BootCommand::Program, char(5) + marker.left(5)));
            m_chunkIndex += 5;
            m_bootStep = BootProgram;
        } else {
            bootSendCro(bootCro(BootCommand::Program, char(3) + marker.mid(5, 3)));
            m_chunkIndex += 3;
            m_bootStep = BootFinalMta;
        }
        return;
    }
    const int size = m_chunk.data.size();
    // A full chunk goes six bytes at a time without a count: 120 bytes make 20 commands, the last
    // at index 114. The chunk size must stay a multiple of six, or the zero padding of the last
    // command would be programmed as data.
    if (size == m_chunkSize) {
        bootSendCro(bootCro(BootCommand::Program6, m_chunk.data.mid(m_chunkIndex, 6)));
        m_downloadProsess += 6;
        m_bootStep = m_chunkIndex + 6 < m_chunkSize ? BootProgram : BootNextChunk;
        m_chunkIndex += 6;
    } else if (m_chunkIndex + 5 < size) {
        bootSendCro(bootCro(BootCommand::Program, char(5) + m_chunk.data.mid(m_chunkIndex, 5)));
        m_chunkIndex += 5;
        m_downloadProsess += 5;
        m_bootStep = BootProgram;
    } else {
        // The last command of a short chunk takes what is left, at most five bytes. A chunk of 13
        // goes as 5, 5 and 3, one of 10 as 5 and 5.
        const int rest = size - m_chunkIndex;
        bootSendCro(bootCro(BootCommand::Program, char(rest) + m_chunk.data.mid(m_chunkIndex, rest)));
        m_downloadProsess += quint32(rest);
        m_bootStep = BootNextChunk;
    }
}

void FirmwareDownload::bootReadAnswer()
{
    if (!m_link->rawDataReady)
        return;
    QByteArray &buffer = m_link->rawBuffer;
    const DatalineFrame::Found found = DatalineFrame::seek(buffer, BootRules);
    switch (found.cut) {
    case DatalineFrame::Cut::NeedMore:
        return;
    case DatalineFrame::Cut::NoStart:
        if (buffer.size() < BootRules.judgedFrom)
            return;
        bootFinish();
        bootWarning(tr("数据传输异常！"));
        return;
    case DatalineFrame::Cut::BadLength:
        bootFinish();
        bootWarning(tr("数据传输异常！"));
        return;
    case DatalineFrame::Cut::Frame:
        break;
    }
    const QByteArray frame = buffer.left(found.length);
    buffer.remove(0, found.length);
    // Enough bytes for another frame keep the flag set, so the next pass looks at them without new
    // input.
    if (buffer.size() < BootRules.judgedFrom)
        m_link->rawDataReady = false;
    // Damaged on the line (the link has logged it): no answer is taken from it, so a
    // damaged transmit status repeats nothing and a damaged answer runs into its time-out.
    if (!DatalineFrame::crcMatches(frame))
        return;
    bootParseFrame(frame);
}

void FirmwareDownload::bootParseFrame(const QByteArray &frame)
{
    // CAN frames with another identifier are ignored. The length is tested first because a status
    // frame has no identifier to read.
    if (frame.size() == DatalineFrame::CanRxLength && DatalineFrame::canRxId(frame) != EcuContract::BootCrmCanId)
        return;
    switch (uchar(frame.at(2))) {
    case FrameTxStatus:
        // 0 means the frame was not sent, so the resend is started. Otherwise the wait passes from
        // the data line to the ECU, which decides the warning text if time runs out.
        if (frame.at(3) == 0) {
            SCIReDoTimer->start();
        } else {
            SCIReDoTimer->stop();
            m_timeoutKind = WaitEcu;
        }
        break;
    case FrameCanRx: {
        if (frame.size() != DatalineFrame::CanRxLength)
            return;
        // An answer shows that the command arrived, so a pending resend must not repeat it.
        SCIReDoTimer->stop();
        m_bootAnswer = frame.mid(3 + DatalineFrame::CanHeaderLength, CcpProtocol::MessageLength);
        const uchar pid = uchar(m_bootAnswer.at(0));
        const uchar err = uchar(m_bootAnswer.at(1));
        if (pid != CcpProtocol::CrmPid || err != 0) {
            bootFinish();
            bootWarning(tr("下位机提示异常: ") + QString::number(err));
            return;
        }
        // An answer to an earlier CONNECT is enough to stop the repeats, but the sequence still
        // waits for the answer to the last one.
        m_bootLinkUp = true;
        // Only the answer to the last command ends the wait for it.
        if (m_bootAnswer.at(2) == m_bootCro.at(1)) {
            m_bootAnswered = true;
            m_timeoutKind = WaitAnswered;
        }
        break;
    }
    default:
        break;
    }
}

// Stamps the counter into byte 1 and keeps the command, both for matching the answer and for a
// resend. The counter wraps from 255 to 0.
void FirmwareDownload::bootSendCro(QByteArray cro)
{
    cro[1] = char(m_bootCtr++);
    m_bootCro = cro;
    bootSendRaw(DatalineFrame::build(DatalineFrame::StartToAdapter,
                                     DatalineFrame::canTxPayload(EcuContract::BootCroCanId, cro)));
    m_bootAwaiting = true;
}

void FirmwareDownload::bootSendRaw(const QByteArray &frame)
{
    m_lastBootFrame = frame;
    m_link->writeRaw(frame);
    m_timeoutKind = WaitDataline;
    sciTimer->start();
}

// Resets the state machine for the next download and ends the loop in s19DownloadInt. Warnings and
// final texts come after it, since it stops the timers and clears the status text. Raw mode is
// left to finishDownload.
void FirmwareDownload::bootFinish()
{
    if (m_parser) {
        m_parser->close();
        m_parser.reset();
    }
    m_bootAnswered = false;
    m_bootCtr = 0;
    m_bootElapsedMs = 0;
    m_timeoutTicks = 0;
    m_bootLinkUp = false;
    m_bootStep = BootWaitConnect;
    m_bootAwaiting = false;
    m_downloadFinished = true;
    m_downloadStop = false;
    m_downloadProsess = 0;
    m_downloadStateInf.clear();
    m_link->rawBuffer.clear();
    auxTimer->stop();
    sciTimer->stop();
    SCIReDoTimer->stop();
}

void FirmwareDownload::bootWarning(const QString &text)
{
    DownloadWarning::show(text);
}

void FirmwareDownload::auxTimerTo()
{
    m_bootElapsedMs += TickMs;
    // True on every fifth tick, so the first CONNECT is asked for 50 ms after the start.
    if (m_bootElapsedMs % ConnectRepeatMs == 0)
        m_sendConnect = true;
}

void FirmwareDownload::sciTimerTo()
{
    ++m_timeoutTicks;
}

void FirmwareDownload::sciSerTimerTo()
{
    m_link->rescanPorts();
}

void FirmwareDownload::closeAllTimerTo()
{
    if (m_resetWritesLeft == 0)
        return;
    --m_resetWritesLeft;
    m_variables.writeVarValue(ResetVariable, EcuContract::ResetTriggerValue);
}

void FirmwareDownload::SCIReDoTimerTo()
{
    // Steps back so that the resend carries the same counter: after command 7 the counter is 8,
    // goes back to 7, and 7 is sent again.
    --m_bootCtr;
    bootSendCro(m_bootCro);
}

void FirmwareDownload::connectAnswered()
{
    if (m_resetSequence == 2)
        m_resetSequence = 3;
}

void FirmwareDownload::disconnectAnswered()
{
    if (m_resetSequence == 1)
        m_resetSequence = 2;
}

// Last step of the reset sequence, 1 to 4: disconnect, connect and SET_MTA must be answered in
// that order, and an answer out of turn changes nothing. CONNECT then goes out at once instead of
// waiting for auxTimer.
void FirmwareDownload::setMtaAcknowledged()
{
    if (m_resetSequence != 3)
        return;
    m_resetSequence = 4;
    bootSendCro(bootConnectCro());
    m_bootStep = BootGetSeed;
}

// Only leaves a request, which the running loops pick up; the download has not ended yet when this
// returns.
bool FirmwareDownload::s19DownloadStop()
{
    m_downloadStop = true;
    return true;
}

bool FirmwareDownload::s19DownloadClearInf()
{
    m_downloadStateInf.clear();
    return true;
}
