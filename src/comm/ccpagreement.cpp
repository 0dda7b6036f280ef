/*
 * Joins the parts of the ECU link behind one object and sorts what the ECU sends. Frames from the
 * link reach readCanData, which gives measurement messages to the DAQ list and matches command
 * replies to the head of the queue. The reply's command then decides whether the variables, the
 * run state or the firmware download hear of it. In the other direction most methods pass a single
 * call on to the part that does the work, so the state lives in those parts and not here.
 */
#include "ccpagreement.h"

#include "appsettings.h"
#include "bigendian.h"
#include "daqlist.h"
#include "datalineframe.h"
#include "dataprocess.h"
#include "ecucontract.h"
#include "faulttexts.h"
#include "linklog.h"
#include "namelists.h"
#include "paramsetfiles.h"
#include "paramsetloadwatch.h"

// The parts take each other as arguments, so link, variables and queue must exist before the DAQ
// list, and that before the run states. C++ builds members in the order the class declares them,
// whatever the order here, so the declarations have to follow the same dependencies.
CCPAgreement::CCPAgreement(QObject *parent)
    : QObject(parent)
    , m_link(new DataProcess(this))
    , m_variables(std::make_unique<EcuVariables>())
    , m_queue(new CcpCommandQueue(m_link, this))
    , m_daq(std::make_unique<DaqList>(*m_variables, *m_queue))
    , m_runState(new RunStateMachine(m_link, m_queue, m_daq.get(), m_variables.get(), this))
    , m_loadWatch(new ParamSetLoadWatch(m_queue, this))
    , m_paramSets(std::make_unique<ParamSetFiles>(*m_variables, m_loadWatch))
    , m_faultTexts(std::make_unique<FaultTexts>(*m_variables))
    , m_settings(std::make_unique<AppSettings>())
    , m_download(std::make_unique<FirmwareDownload>(m_link, *m_variables, *m_queue, *m_runState))
{
    connect(m_link, &DataProcess::revCanData, this, &CCPAgreement::readCanData);
    // Sets the baud from the stored data-line type before any command goes out from here.
    m_settings->applyDatalineType(m_link);
    // The variables are built without a queue, while the DAQ list needs both. Their way of sending
    // commands is therefore handed over afterwards.
    m_variables->setCommandSink(m_queue);
    connect(m_runState, &RunStateMachine::softRunStateChanged, this, &CCPAgreement::softRunStateChanged);
    connect(m_runState, &RunStateMachine::bootloadRunStateChanged, this, &CCPAgreement::bootloadRunStateChanged);
    connect(m_loadWatch, &ParamSetLoadWatch::cut, this, &CCPAgreement::paramSetLoadCut);
    // Online with nothing to answer, only live data arrive, and they keep for a few
    // milliseconds; any command's reply is read as it comes.
    const auto restReads = [this] { m_link->setReadsRested(m_runState->softRunState() == Online && m_queue->isIdle()); };
    // Resting depends on both the queue and the run state, so a change of either one works it out
    // anew.
    connect(m_queue, &CcpCommandQueue::idleChanged, this, restReads);
    connect(m_queue, &CcpCommandQueue::idleChanged, this, [this] {
        // The signal is used for both directions, so the state is asked for: marks are dropped
        // when the queue has run empty, not when it starts to fill.
        if (m_queue->isIdle())
            m_variables->forgetWriteMarks();
    });
    connect(m_runState, &RunStateMachine::softRunStateChanged, this, restReads);
}

// Members held by unique_ptr go first; the link, the queue and the other child objects are deleted
// later by QObject. Their destructors must therefore not use the variables or the DAQ list.
CCPAgreement::~CCPAgreement() = default;

// ---- replies ----

void CCPAgreement::readCanData(QByteArray data)
{
    // Identifier (4), two spare bytes, DLC, then the 8 data bytes.
    if (data.size() < DatalineFrame::CanHeaderLength + CcpProtocol::MessageLength
        || uchar(data.at(0)) != EcuContract::ReplyIdLowByte)
        return;
    // From here on, indexes count within the CCP message: byte 0 is the packet identifier, and in
    // a command reply byte 1 is the return code, byte 2 the command counter, and data start at
    // byte 3.
    const QByteArray m = data.mid(DatalineFrame::CanHeaderLength, CcpProtocol::MessageLength);
    // Any other identifier is taken as measurement data, which no command in the queue is waiting
    // for.
    if (uchar(m.at(0)) != CcpProtocol::CrmPid) {
        m_daq->storeDto(m);
        return;
    }

    // A reply that does not fit the command at the head gives no value and has no further effect
    // here.
    const std::optional<CcpCommandQueue::HeadReply> reply = m_queue->answerHead(m);
    if (!reply)
        return;
    switch (reply->cmd) {
    case CcpCommand::Connect:
        qCDebug(lcLink) << "software received data from ECU";
        qCDebug(lcLink) << "m_resetSequence" << m_download->resetSequence();
        if (reply->errorFree) {
            // The second data byte of the connect reply tells which edition of the variable table
            // this ECU needs. The table is loaded before connectStateChanged, so a directly
            // connected listener already finds the right addresses.
            const bool newEdition = uchar(m.at(4)) == EcuContract::NewTableEditionMark;
            m_variables->loadVarTable(newEdition ? EcuContract::NewTableEditionMark : 0);
            emit connectStateChanged();
        }
        // Called for a reply with an error code as well, unlike the table load above.
        m_download->connectAnswered();
        break;
    case CcpCommand::Disconnect:
        qCDebug(lcLink) << "disconnect";
        if (reply->accepted) {
            emit connectStateChanged();
            m_runState->disconnectAcknowledged();
        }
        // Also told when the ECU did not accept, whereas the run state hears only of an accepted
        // disconnect.
        m_download->disconnectAnswered();
        break;
    case CcpCommand::SetMta:
        if (reply->accepted)
            m_download->setMtaAcknowledged();
        break;
    case CcpCommand::ShortUp:
        if (reply->accepted) {
            // The reply carries no address, so both address and length come from the command that
            // was sent: length in its byte 2, address in bytes 4 to 7. An 8-byte reply has room
            // for 5 data bytes after its 3 leading ones; a request for 4 takes bytes 3 to 6.
            const int count = qMin(int(uchar(reply->cro.at(2))), m.size() - 3);
            m_variables->storeAnswer(BigEndian::read(reply->cro, 4), m.mid(3, count), reply->seq);
        }
        break;
    default:
        break;
    }
}

// Takes the first four bytes. Shorter input is filled with zeros on the right, so the single byte
// 0x12 gives 0x12000000; FF FF FF FE gives -2.
int CCPAgreement::bytesToInt(const QByteArray &bytes)
{
    return int(BigEndian::read(bytes));
}

bool CCPAgreement::inCcpWindow(quint32 addr)
{
    return EcuContract::inMemoryWindow(addr);
}

// ---- the command queue ----

void CCPAgreement::sendConnectCmd() { m_queue->sendConnectCmd(); }
void CCPAgreement::sendDisconnectCmd() { m_queue->sendDisconnectCmd(); }
// Ask for at most five bytes: readCanData stores no more than that from one reply.
bool CCPAgreement::sendShortUploadCmd(quint32 startAddr, qint8 dataSize) { return m_queue->sendShortUploadCmd(startAddr, dataSize); }
void CCPAgreement::sendSetMtaCmd(quint32 addr) { m_queue->sendSetMtaCmd(addr); }
void CCPAgreement::sendDnloadCmd(QByteArray data) { m_queue->sendDnloadCmd(data); }
void CCPAgreement::sendStartStopCmd(uchar mode, uchar list, uchar lastOdt) { m_queue->sendStartStopCmd(mode, list, lastOdt); }
void CCPAgreement::sendStartStopAllCmd(uchar flag) { m_queue->sendStartStopAllCmd(flag); }
void CCPAgreement::sendSetDaqPtrCmd(uchar list, uchar odt, uchar element) { m_queue->sendSetDaqPtrCmd(list, odt, element); }
void CCPAgreement::sendWriteDaqCmd(quint32 addr) { m_queue->sendWriteDaqCmd(addr); }
void CCPAgreement::sendDnload6Cmd(QByteArray data) { m_queue->sendDnload6Cmd(data); }
void CCPAgreement::enqueueCmd(QByteArray cro) { m_queue->enqueueCmd(cro); }
void CCPAgreement::sendCmdListData() { m_queue->sendCmdListData(); }

// These two and the setProgress pair below set the same marks in the queue, so a second caller
// moves the marks of the first.
void CCPAgreement::loadParamStartCntSet() { m_queue->setProgressStartPos(); }
void CCPAgreement::loadParamStopCntSet() { m_queue->setProgressEndPos(); }
void CCPAgreement::setProgressStartPos() { m_queue->setProgressStartPos(); }
void CCPAgreement::setProgressEndPos() { m_queue->setProgressEndPos(); }
double CCPAgreement::getCmdRunProgress() { return m_queue->getCmdRunProgress(); }
ProgressMarks CCPAgreement::progressMarks() const { return m_queue->progressMarks(); }
double CCPAgreement::progressThrough(ProgressMarks marks) const { return m_queue->progressThrough(marks); }

// ---- variables ----

void CCPAgreement::loadVarTable(uchar which) { m_variables->loadVarTable(which); }
int CCPAgreement::getVarAdr(QString varName) { return m_variables->getVarAdr(varName); }
int CCPAgreement::getAdrValue(quint32 addr, qint8 byteNum) { return m_variables->getAdrValue(addr, byteNum); }
int CCPAgreement::getVarValue(QString varName) { return m_variables->getVarValue(varName); }
// The fourth argument is ignored; the result is that of the overload below.
int CCPAgreement::getVarValue(QString varName, qint32 offset, uchar byte, int) { return m_variables->getVarValue(varName, offset, byte); }
int CCPAgreement::getVarValue(QString varName, qint32 offset, uchar byte) { return m_variables->getVarValue(varName, offset, byte); }
double CCPAgreement::getVarConverValue(QString varName) { return m_variables->getVarConverValue(varName); }
void CCPAgreement::writeAdrValue(quint32 addr, qint32 value, qint8 byteNum) { m_variables->writeAdrValue(addr, value, byteNum); }
void CCPAgreement::writeVarValue(QString varName, double value) { m_variables->writeVarValue(varName, value); }
void CCPAgreement::writeVarValue(QString varName, qint32 offset, uchar byte, double value) { m_variables->writeVarValue(varName, offset, byte, value); }
void CCPAgreement::saveMapValue(uchar dataBuf) { m_variables->saveMapValue(dataBuf); }
void CCPAgreement::writeMapValue(QString varName, qint32 offset, qint8 dataNum, qint8 dataDrc) { m_variables->writeMapValue(varName, offset, dataNum, dataDrc); }
void CCPAgreement::addPollingOneVar(QString varName) { m_variables->addPollingOneVar(varName); }
void CCPAgreement::addPollingOneVar(QString varName, qint32 offset, uchar byteNum) { m_variables->addPollingOneVar(varName, offset, byteNum); }
// Variables on the DAQ list are left out, as their values come in through storeDto without being
// asked for.
void CCPAgreement::uploadAllVars() { m_variables->uploadAllExcept(m_daq->daqVarList()); }

// Take this number straight after queuing the command of interest; anything queued in between
// would be the one that hasAnswered is then asked about.
quint32 CCPAgreement::lastQueuedCommand() const { return m_queue->lastQueuedCommand(); }
bool CCPAgreement::hasAnswered(quint32 command) const { return m_queue->hasAnswered(command); }

// Kept for callers of the older polling interface; polling is by request now.
void CCPAgreement::addPollingVar(QString) {}
void CCPAgreement::delPollingVar(QString) {}
void CCPAgreement::pollingVar() {}
void CCPAgreement::closeTesterFile() {}

// ---- parameter sets, fault texts, settings ----

bool CCPAgreement::saveParamSet(QString file, QString *error) { return m_paramSets->saveParamSet(file, error); }
ParamSetLoad CCPAgreement::loadParamSet(QString file) { return m_paramSets->loadParamSet(file); }
ParamSetLoad CCPAgreement::loadParamSet(QString file, QString varName) { return m_paramSets->loadParamSet(file, varName); }
QVector<ParamSetLoad> CCPAgreement::loadFactoryParamSet(int fueltype) { return m_paramSets->loadFactoryParamSet(fueltype); }
ParamSetLoad CCPAgreement::loadFactoryParamSet(QString varName) { return m_paramSets->loadFactoryParamSet(varName); }
bool CCPAgreement::isParamSetLoadPending() const { return m_loadWatch->isPending(); }
// Passes on the boot-load state as it is at this moment, so a call to bootloadChangeRunState
// beforehand affects it.
void CCPAgreement::loadCurParamSet() { m_paramSets->loadCurParamSet(m_runState->bootloadRunState()); }

// The language is read from its file at each call, so a changed setting shows in the next text
// fetched.
QString CCPAgreement::getDiagnosisCode(int type, int id) { return m_faultTexts->getDiagnosisCode(type, id, getLanguage()); }

QString CCPAgreement::getAppPath() { return m_settings->getAppPath(); }
QString CCPAgreement::getLanguage() { return m_settings->getLanguage(); }
bool CCPAgreement::setLanguage(QString strLanguage) { return m_settings->setLanguage(strLanguage); }
QString CCPAgreement::getDatalineType() { return m_settings->getDatalineType(); }
// Only stores the type. The running link keeps its baud until it is set, for instance through
// setDatalineBaude; the stored type is applied when this object is built.
bool CCPAgreement::setDatalineType(QString strDatalineType) { return m_settings->setDatalineType(strDatalineType); }
bool CCPAgreement::openDir(QString dirname) { return m_settings->openDir(dirname); }

// Changes the running link but not the stored type, so the next start goes back to the setting.
// The result is true for every baud and tells nothing about the port.
bool CCPAgreement::setDatalineBaude(int mBaude)
{
    m_link->setBaud(mBaude);
    return true;
}

// There is no Windows version to report on this platform.
int CCPAgreement::getOSVersion()
{
    return 0;
}

// ---- run states and DAQ ----

void CCPAgreement::startSet() { m_runState->startSet(); }
void CCPAgreement::checkDevConn() { m_runState->checkDevConn(); }
void CCPAgreement::serchDevTimerTo() { m_runState->serchDevTimerTo(); }
void CCPAgreement::againConnectDev() { m_runState->againConnectDev(); }
void CCPAgreement::setSoftRunState(int state) { m_runState->setSoftRunState(state); }
void CCPAgreement::m_checkDAQTimerTo() { m_runState->m_checkDAQTimerTo(); }
void CCPAgreement::m_processDefaultTimerTo() { m_runState->m_processDefaultTimerTo(); }
// Narrowed to char, so run states must stay within 127 to compare properly as numbers, as
// Startup::waitForLink does.
char CCPAgreement::getSoftRunState() const { return char(m_runState->softRunState()); }
uchar CCPAgreement::getBootloadRunState() const { return m_runState->bootloadRunState(); }
// Takes no state to change to: it sets NoRestore.
void CCPAgreement::bootloadChangeRunState() { m_runState->setBootloadRunState(NoRestore); }

void CCPAgreement::setupDaq() { m_daq->setupDaq(); }
bool CCPAgreement::configDaq(QList<quint32> addrs) { return m_daq->configDaq(addrs); }
uchar CCPAgreement::lastOdtFor(int byteCount) { return DaqList::lastOdtFor(byteCount); }

// ---- firmware download ----

bool CCPAgreement::s19DownloadInt(QString S19file, int option) { return m_download->s19DownloadInt(S19file, option); }
bool CCPAgreement::s19DownloadStop() { return m_download->s19DownloadStop(); }
bool CCPAgreement::s19DownloadClearInf() { return m_download->s19DownloadClearInf(); }
// Text, progress and file size are read on request; this class forwards no download signal, so a
// display has to ask repeatedly.
QString CCPAgreement::downloadStateInfF() { return m_download->downloadStateInfF(); }
uint CCPAgreement::downloadProsessF() { return m_download->downloadProsessF(); }
uint CCPAgreement::downloadFileSizeF() { return m_download->downloadFileSizeF(); }
void CCPAgreement::auxTimerTo() { m_download->auxTimerTo(); }
void CCPAgreement::sciTimerTo() { m_download->sciTimerTo(); }
void CCPAgreement::sciSerTimerTo() { m_download->sciSerTimerTo(); }
void CCPAgreement::closeAllTimerTo() { m_download->closeAllTimerTo(); }
void CCPAgreement::SCIReDoTimerTo() { m_download->SCIReDoTimerTo(); }

// ---- read access ----

bool CCPAgreement::isConnected() const { return m_queue->isConnected(); }
quint32 CCPAgreement::commandCounter() const { return m_queue->commandCounter(); }
// The containers below are returned by reference and belong to the parts, which go on changing
// them as replies arrive. Copy one before keeping it across a return to the event loop.
const QList<CmdItem> &CCPAgreement::cmdQueue() const { return m_queue->cmdQueue(); }
const QMap<QString, VarInfo> &CCPAgreement::varTable() const { return m_variables->varTable(); }
const QMap<quint32, uchar> &CCPAgreement::ecuMemMirror() const { return m_variables->ecuMemMirror(); }
const QList<QString> &CCPAgreement::paramNameList() const { return NameLists::paramNames(); }
const QList<QString> &CCPAgreement::daqVarList() const { return m_daq->daqVarList(); }
const QList<quint32> &CCPAgreement::daqAddrList() const { return m_daq->daqAddrList(); }
// The timers stay the property of their parts; callers must not delete them or use them after this
// object is gone.
MonotonicTimer *CCPAgreement::commandTimer() const { return m_queue->commandTimer(); }
QTimer *CCPAgreement::runStateTimer() const { return m_runState->runStateTimer(); }
QTimer *CCPAgreement::linkCheckTimer() const { return m_runState->linkCheckTimer(); }
QTimer *CCPAgreement::portResearchTimer() const { return m_runState->portResearchTimer(); }
QTimer *CCPAgreement::daqCheckTimer() const { return m_runState->daqCheckTimer(); }
