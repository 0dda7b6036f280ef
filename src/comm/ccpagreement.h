#ifndef CCPAGREEMENT_H
#define CCPAGREEMENT_H

#include "ccpcommandqueue.h"
#include "ccpprotocol.h"
#include "ecuvariables.h"
#include "firmwaredownload.h"
#include "monotonictimer.h"
#include "paramsetfiles.h"
#include "runstatemachine.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class AppSettings;
class DaqList;
class DataProcess;
class FaultTexts;
class ParamSetLoadWatch;
class QTimer;

// The CCP master and the one object through which the program reaches the ECU. It
// routes the ECU's replies and forwards every call to the part that does the work:
// the variable table and mirror (EcuVariables), the command queue (CcpCommandQueue),
// DAQ list 0 (DaqList), the run states (RunStateMachine), parameter sets
// (ParamSetFiles, whose whole-set loads ParamSetLoadWatch follows to the ECU),
// fault texts (FaultTexts), settings (AppSettings) and the firmware download
// (FirmwareDownload).
class CCPAgreement : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReplyTimeoutMs = CcpProtocol::ReplyTimeoutMs;
    static constexpr int MaxSends = CcpProtocol::MaxSends;

    explicit CCPAgreement(QObject *parent = nullptr);
    ~CCPAgreement() override;

    Q_INVOKABLE void closeTesterFile();
    Q_INVOKABLE void sendConnectCmd();
    Q_INVOKABLE void sendDisconnectCmd();
    Q_INVOKABLE bool sendShortUploadCmd(quint32 startAddr, qint8 dataSize);

    Q_INVOKABLE void addPollingVar(QString varName);
    Q_INVOKABLE void addPollingOneVar(QString varName);
    Q_INVOKABLE void addPollingOneVar(QString varName, qint32 offset, uchar byteNum);
    Q_INVOKABLE void delPollingVar(QString varName);
    Q_INVOKABLE int getAdrValue(quint32 addr, qint8 byteNum);
    Q_INVOKABLE int getVarAdr(QString varName);
    // A mark for what is queued now, and whether all of it has been answered: until then
    // the mirror may hold, for what was asked, what the ECU reported before.
    quint32 lastQueuedCommand() const;
    bool hasAnswered(quint32 command) const;
    Q_INVOKABLE void writeAdrValue(quint32 addr, qint32 value, qint8 byteNum);
    Q_INVOKABLE void saveMapValue(uchar dataBuf);
    Q_INVOKABLE void writeMapValue(QString varName, qint32 offset, qint8 dataNum, qint8 dataDrc);
    Q_INVOKABLE int getVarValue(QString varName);
    Q_INVOKABLE int getVarValue(QString varName, qint32 offset, uchar byte, int indx);
    Q_INVOKABLE int getVarValue(QString varName, qint32 offset, uchar byte);
    Q_INVOKABLE double getVarConverValue(QString varName);
    Q_INVOKABLE void writeVarValue(QString varName, double value);
    Q_INVOKABLE void writeVarValue(QString varName, qint32 offset, uchar byte, double value);

    Q_INVOKABLE void loadCurParamSet();
    // Without Q_INVOKABLE: ParamSetLoad and QString * are no meta-types, so no call through
    // the meta-object system could carry them.
    ParamSetLoad loadParamSet(QString file, QString varName);
    ParamSetLoad loadParamSet(QString file);
    // False, with the system's reason in error, when the file is not saved.
    bool saveParamSet(QString file, QString *error = nullptr);
    QVector<ParamSetLoad> loadFactoryParamSet(int fueltype);
    ParamSetLoad loadFactoryParamSet(QString varName);
    // A whole-set load (a file, a factory set) whose commands the ECU has not all
    // acknowledged yet.
    bool isParamSetLoadPending() const;

    Q_INVOKABLE void loadParamStartCntSet();
    Q_INVOKABLE void loadParamStopCntSet();

    Q_INVOKABLE bool setLanguage(QString strLanguage);
    Q_INVOKABLE QString getLanguage();
    Q_INVOKABLE QString getAppPath();
    Q_INVOKABLE bool setDatalineType(QString strDatalineType);
    Q_INVOKABLE QString getDatalineType();

    Q_INVOKABLE QString getDiagnosisCode(int type, int id);

    Q_INVOKABLE double getCmdRunProgress();
    Q_INVOKABLE void setProgressStartPos();
    Q_INVOKABLE void setProgressEndPos();
    ProgressMarks progressMarks() const;
    double progressThrough(ProgressMarks marks) const;

    // CRO builders.
    void sendSetMtaCmd(quint32 addr);
    void sendDnloadCmd(QByteArray data);
    void sendStartStopCmd(uchar mode, uchar list, uchar lastOdt);
    void sendStartStopAllCmd(uchar flag);
    void sendSetDaqPtrCmd(uchar list, uchar odt, uchar element);
    void sendWriteDaqCmd(quint32 addr);
    void sendDnload6Cmd(QByteArray data);
    void enqueueCmd(QByteArray cro);

    void loadVarTable(uchar which);
    void uploadAllVars();

    Q_INVOKABLE QString downloadStateInfF();
    Q_INVOKABLE uint downloadProsessF();
    Q_INVOKABLE uint downloadFileSizeF();
    Q_INVOKABLE bool s19DownloadInt(QString S19file, int option);
    Q_INVOKABLE bool s19DownloadStop();
    Q_INVOKABLE bool s19DownloadClearInf();
    Q_INVOKABLE void bootloadChangeRunState();

    Q_INVOKABLE void setSoftRunState(int state);
    Q_INVOKABLE bool setDatalineBaude(int mBaude);
    Q_INVOKABLE void againConnectDev();
    Q_INVOKABLE int getOSVersion();
    Q_INVOKABLE bool openDir(QString dirname);
    void setupDaq();
    bool configDaq(QList<quint32> addrs);
    // Number of the last ODT that n DAQ bytes fill, seven to an ODT.
    static uchar lastOdtFor(int byteCount);

    char getSoftRunState() const;
    uchar getBootloadRunState() const;

    static int bytesToInt(const QByteArray &bytes);
    static bool inCcpWindow(quint32 addr);

    // Read access for callers that show or check the engine's own state.
    DataProcess *link() const { return m_link; }
    bool isConnected() const;
    quint32 commandCounter() const;
    const QList<CmdItem> &cmdQueue() const;
    const QMap<QString, VarInfo> &varTable() const;
    const QMap<quint32, uchar> &ecuMemMirror() const;
    const QList<QString> &paramNameList() const;
    const QList<QString> &daqVarList() const;
    const QList<quint32> &daqAddrList() const;
    MonotonicTimer *commandTimer() const;
    QTimer *runStateTimer() const;
    QTimer *linkCheckTimer() const;
    QTimer *portResearchTimer() const;
    QTimer *daqCheckTimer() const;

signals:
    void connectStateChanged();
    void softRunStateChanged();
    void downoadResult(QString rst);
    void bootloadRunStateChanged();
    // The link cut a pending whole-set load off: the ECU holds only part of the set.
    void paramSetLoadCut();

public slots:
    void readCanData(QByteArray data);
    void pollingVar();
    void sendCmdListData();
    void startSet();
    void checkDevConn();
    void serchDevTimerTo();
    void m_checkDAQTimerTo();
    void auxTimerTo();
    void sciTimerTo();
    void sciSerTimerTo();
    void closeAllTimerTo();
    void m_processDefaultTimerTo();
    void SCIReDoTimerTo();

private:
    DataProcess *m_link;
    std::unique_ptr<EcuVariables> m_variables;
    CcpCommandQueue *m_queue;
    std::unique_ptr<DaqList> m_daq;
    RunStateMachine *m_runState;
    ParamSetLoadWatch *m_loadWatch;
    std::unique_ptr<ParamSetFiles> m_paramSets;
    std::unique_ptr<FaultTexts> m_faultTexts;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<FirmwareDownload> m_download;
};

#endif // CCPAGREEMENT_H
