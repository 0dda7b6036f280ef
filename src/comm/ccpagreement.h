#ifndef CCPAGREEMENT_H
#define CCPAGREEMENT_H

#include "ccpcommand.h"
#include "jsonreader.h"
#include "jsonwriter.h"
#include "monotonictimer.h"
#include "s19parser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

class DataProcess;
class QTimer;

// One entry of the variable table.
struct VarInfo
{
    qint32 addr = 0;
    qint32 byte = 0;
    bool isSigned = false;
    float multiple = 0.0f;
};

// One queued CCP command.
struct CmdItem
{
    int cmd = 0;
    QByteArray cro;
    QElapsedTimer sendTime; // invalid until the first send
    uchar state = 0xFF;     // 0xFF pending, 0 acknowledged
    uchar tries = 0;
    quint32 seq = 0;
    uchar ctr = 0;
};

enum SoftRunState {
    PortSearch = 0,
    DatalineHandshake = 1,
    EcuConnect = 2,
    DaqConfig = 3,
    DataInit = 4,
    Online = 5,
    LinkLost = 6,
    PortOpenFailed = 7,
    EcuNotAnswering = 8,
};

enum BootloadRunState : uchar {
    NoRestore = 0,
    RestoreAllPending = 1,
    RestoreAll = 2,
    RestoreRunTimesPending = 3,
    RestoreRunTimes = 4,
};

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

// The CCP master: the command queue to the ECU, the reply evaluation into the
// memory mirror, and every read and write of ECU values by variable name.
class CCPAgreement : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReplyTimeoutMs = 200;
    static constexpr int MaxSends = 10;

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
    Q_INVOKABLE void writeAdrValue(quint32 addr, qint32 value, qint8 byteNum);
    Q_INVOKABLE void saveMapValue(uchar dataBuf);
    Q_INVOKABLE void writeMapValue(QString varName, qint32 offset, qint8 dataNum, qint8 dataDrc);
    Q_INVOKABLE int getVarValue(QString varName);
    Q_INVOKABLE int getVarValue(QString varName, qint32 offset, uchar byte, int indx);
    Q_INVOKABLE int getVarValue(QString varName, qint32 offset, uchar byte);
    Q_INVOKABLE double getVarConverValue(QString varName);
    Q_INVOKABLE void writeVarValue(QString varName, double value);
    Q_INVOKABLE void writeVarValue(QString varName, qint32 offset, uchar byte, double value);

    Q_INVOKABLE bool loadParamSet(QString file, QString varName);
    Q_INVOKABLE bool loadParamSet(QString file);
    Q_INVOKABLE void loadCurParamSet();
    Q_INVOKABLE bool saveParamSet(QString file);
    Q_INVOKABLE void loadFactoryParamSet(int fueltype);
    Q_INVOKABLE void loadFactoryParamSet(QString varName);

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
    Q_INVOKABLE void openDir(QString dirname);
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
    bool isConnected() const { return m_connected; }
    quint32 commandCounter() const { return m_cmdCounter; }
    const QList<CmdItem> &cmdQueue() const { return CmdQueue; }
    const QMap<QString, VarInfo> &varTable() const { return VarTable; }
    const QMap<quint32, uchar> &ecuMemMirror() const { return EcuMemMirror; }
    const QList<QString> &paramNameList() const { return ParamNameList; }
    const QList<QString> &daqVarList() const { return DaqVarList; }
    const QList<quint32> &daqAddrList() const { return DaqAddrList; }
    MonotonicTimer *commandTimer() const { return sendCmdTimer; }
    QTimer *runStateTimer() const { return startSetTimer; }
    QTimer *linkCheckTimer() const { return checkDevConnTimer; }
    QTimer *portResearchTimer() const { return serchDevTimer; }
    QTimer *daqCheckTimer() const { return m_checkDAQTimer; }

signals:
    void connectStateChanged();
    void softRunStateChanged();
    void downoadResult(QString rst);
    void bootloadRunStateChanged();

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
    void applyDatalineType();
    QString readSetting(const QString &file, const QString &key) const;
    bool writeSetting(const QString &file, const QString &key, const QString &value) const;
    void fillParamNameList();
    QString factorySetFor(int fuelType, int hardwareGroup);
    void giveUp();
    quint8 nextCtr();
    QByteArray newCro(uchar code);
    void requestBytes(const QString &varName, quint32 addr, int count);
    void writeRawValue(quint32 addr, qint32 value, int count);
    int signedValue(quint32 addr, int count);
    static qint32 truncateToInt(double value);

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

    bool m_downloadFinished = false;
    DataProcess *m_link;
    quint32 m_cmdCounter = 0;
    QList<CmdItem> CmdQueue;
    QList<quint32> DaqAddrList;
    QMap<quint32, uchar> EcuMemMirror;
    QMap<QString, VarInfo> VarTable;
    QList<QString> DaqVarList;
    bool m_connected = false;
    // On the monotonic clock: a Qt timer would tick every 1.1 to 1.6 ms.
    MonotonicTimer *sendCmdTimer;
    QList<QString> ParamNameList;
    QTimer *startSetTimer;
    int m_softRunState = PortSearch;
    QTranslator m_translator;
    JsonReader m_jsonReader;
    JsonWriter m_jsonWriter;
    quint32 m_progressStart = 0;
    quint32 m_progressEnd = 0;
    QTimer *checkDevConnTimer;
    QTimer *serchDevTimer;
    QTimer *closeAllTimer;
    QTimer *m_checkDAQTimer;
    QTimer *m_processDefaultTimer;
    QElapsedTimer m_lastDtoTime; // invalid until the first DTO
    QElapsedTimer m_lastCrmTime; // invalid until the first reply
    QByteArray MapWriteBuffer;
    int m_watchdogTicks = 0;     // startSet ticks in states 1 to 4 without progress
    int m_linkCheckAttempts = 0; // CONNECTs sent by the link check

    // Firmware download state; the download itself drives these.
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
    quint8 m_bootloadRunState = NoRestore;
    int m_downloadOption = 0;
    bool m_downloadSucceeded = false;
    quint64 m_bootPasses = 0; // kept across downloads
    QTimer *auxTimer;
    QTimer *sciTimer;
    QTimer *sciSerTimer;
    QByteArray m_lastBootFrame;
    QTimer *SCIReDoTimer;
};

#endif // CCPAGREEMENT_H
