#include "ccpagreement.h"

#include "appfolder.h"
#include "dataprocess.h"
#include "ecucontract.h"
#include "paramsetcodec.h"

#include <QDebug>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

static void initCommResources()
{
    // The tables live in a static library; without this the linker drops them.
    Q_INIT_RESOURCE(rsc);
}

namespace {
const QString CrankAngleMap = QStringLiteral("Crank_Angle_Adv_Map");
constexpr int CrankAngleOffset = 60;
constexpr int TrimOffset = 128;
constexpr int Bank1TrimShift = 50;
constexpr int MaxDnloadBytes = 5;
constexpr int Dnload6Bytes = 6;
constexpr int MaxShortUpBytes = 5;

bool isTrim(const QString &name)
{
    return name == QLatin1String("Bank1_ShortTrim") || name == QLatin1String("Bank1_LongTrim")
        || name == QLatin1String("Bank2_ShortTrim") || name == QLatin1String("Bank2_LongTrim");
}

bool isBank1Trim(const QString &name)
{
    return name == QLatin1String("Bank1_ShortTrim") || name == QLatin1String("Bank1_LongTrim");
}

void putAddress(QByteArray &cro, int at, quint32 addr)
{
    cro[at] = char((addr >> 24) & 0xFF);
    cro[at + 1] = char((addr >> 16) & 0xFF);
    cro[at + 2] = char((addr >> 8) & 0xFF);
    cro[at + 3] = char(addr & 0xFF);
}

QTimer *newTimer(QObject *owner, int interval)
{
    auto *timer = new QTimer(owner);
    if (interval >= 0)
        timer->setInterval(interval);
    return timer;
}
} // namespace

CCPAgreement::CCPAgreement(QObject *parent)
    : QObject(parent)
    , m_link(new DataProcess(this))
{
    initCommResources();
    connect(m_link, &DataProcess::revCanData, this, &CCPAgreement::readCanData);
    applyDatalineType();
    fillParamNameList();
    loadVarTable(0);

    sendCmdTimer = new MonotonicTimer(this);
    sendCmdTimer->setInterval(1);
    connect(sendCmdTimer, &MonotonicTimer::timeout, this, &CCPAgreement::sendCmdListData);
    sendCmdTimer->start();
    startSetTimer = newTimer(this, 200);
    connect(startSetTimer, &QTimer::timeout, this, &CCPAgreement::startSet);
    m_softRunState = PortSearch;
    startSetTimer->start();
    checkDevConnTimer = newTimer(this, 100);
    connect(checkDevConnTimer, &QTimer::timeout, this, &CCPAgreement::checkDevConn);
    auxTimer = newTimer(this, 10);
    sciTimer = newTimer(this, 10);
    sciSerTimer = newTimer(this, 500);
    serchDevTimer = newTimer(this, 500);
    connect(serchDevTimer, &QTimer::timeout, this, &CCPAgreement::serchDevTimerTo);
    closeAllTimer = newTimer(this, -1);
    m_checkDAQTimer = newTimer(this, 5000);
    connect(m_checkDAQTimer, &QTimer::timeout, this, &CCPAgreement::m_checkDAQTimerTo);
    m_processDefaultTimer = newTimer(this, 500);
    SCIReDoTimer = newTimer(this, 50);
    connect(auxTimer, &QTimer::timeout, this, &CCPAgreement::auxTimerTo);
    connect(sciTimer, &QTimer::timeout, this, &CCPAgreement::sciTimerTo);
    connect(sciSerTimer, &QTimer::timeout, this, &CCPAgreement::sciSerTimerTo);
    connect(closeAllTimer, &QTimer::timeout, this, &CCPAgreement::closeAllTimerTo);
    connect(m_processDefaultTimer, &QTimer::timeout, this, &CCPAgreement::m_processDefaultTimerTo);
    connect(SCIReDoTimer, &QTimer::timeout, this, &CCPAgreement::SCIReDoTimerTo);
}

CCPAgreement::~CCPAgreement() = default;

// ---- settings, language and folders ----

namespace {
const QString ConfigFile = QStringLiteral("config/config.ini");
const QString DatalineKey = QStringLiteral("DATALINE/para");
const QString LanguageFile = QStringLiteral("language/lang.ini");
const QString LanguageKey = QStringLiteral("LANGUAGE/lang");
} // namespace

QString CCPAgreement::readSetting(const QString &file, const QString &key) const
{
    QSettings settings(AppFolder::filePath(file), QSettings::IniFormat);
    return settings.value(key).toString();
}

bool CCPAgreement::writeSetting(const QString &file, const QString &key, const QString &value) const
{
    QSettings settings(AppFolder::filePath(file), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString CCPAgreement::getAppPath()
{
    return AppFolder::path();
}

QString CCPAgreement::getLanguage()
{
    return readSetting(LanguageFile, LanguageKey);
}

bool CCPAgreement::setLanguage(QString strLanguage)
{
    const bool written = writeSetting(LanguageFile, LanguageKey, strLanguage);
    QCoreApplication::installTranslator(&m_translator);
    return written;
}

QString CCPAgreement::getDatalineType()
{
    return readSetting(ConfigFile, DatalineKey);
}

bool CCPAgreement::setDatalineType(QString strDatalineType)
{
    return writeSetting(ConfigFile, DatalineKey, strDatalineType);
}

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

void CCPAgreement::openDir(QString dirname)
{
    // The path goes to the file manager as one argument, never through a shell.
    QProcess::startDetached(QStringLiteral("xdg-open"), {AppFolder::filePath(dirname)});
}

void CCPAgreement::applyDatalineType()
{
    const QString type = getDatalineType();
    if (type == QLatin1String("WIRED"))
        m_link->setBaud(DataProcess::DatalineBaud);
    else if (type == QLatin1String("WIRELESS"))
        m_link->setBaud(DataProcess::FallbackBaud);
}

void CCPAgreement::fillParamNameList()
{
    ParamNameList = {
    QStringLiteral("Inj_Precharge_Time"), QStringLiteral("Inj_Res_Time_Min_C"),
    QStringLiteral("Cylinder_Type_C"), QStringLiteral("Engine_Type_C"), QStringLiteral("Rail_Tpye_C"),
    QStringLiteral("Speed_Signal_Type_C"), QStringLiteral("Eng_Crank_Out_Wide_C"),
    QStringLiteral("Eng_Crank_Out_Rate_C"), QStringLiteral("Inj_Speed_Num_C"),
    QStringLiteral("Fuel_Inject_Type"), QStringLiteral("Inj_Con_Type_C"), QStringLiteral("Gas_Press_Set_C"),
    QStringLiteral("Eng_Speed_Min_C"), QStringLiteral("Angle_step_num_m_C"),
    QStringLiteral("Angle_step_num_p_C"), QStringLiteral("Eng_Speed_Max_C"),
    QStringLiteral("Fuel_Change_Eng_Speed_C"), QStringLiteral("Coolant_Temp_Min_C"),
    QStringLiteral("Inj_Gas_Adv_Agle_C"), QStringLiteral("Force_Gas_En_C"),
    QStringLiteral("Fuel_Change_Coolant_Temp_C"), QStringLiteral("Fuel_Change_Delay"),
    QStringLiteral("Inj_Rail_Press_Gain_Map"), QStringLiteral("Inj_Oil_Press_AD_Values"),
    QStringLiteral("Fuel_Change_Type_C"), QStringLiteral("Gas_Pressure_Min_C"),
    QStringLiteral("LowPress_Change_Delay"), QStringLiteral("Fuel_Change_Cyl_C"),
    QStringLiteral("Start_Stop_Flag_C"), QStringLiteral("Petrol_Gas_Fix_En"), QStringLiteral("Inj_Drv_Vot_C"),
    QStringLiteral("Hot_Gas_Start_Flag_C"), QStringLiteral("Petrol_Gas_Fix_En_New"),
    QStringLiteral("OBD_O2_En"), QStringLiteral("Eng_Rail_Hot_E_C"), QStringLiteral("Inj_Gas_Total_Gain1_C"),
    QStringLiteral("Gas_Press_Diff_Flag_C"), QStringLiteral("Inj_Gas_Time_Min_C"),
    QStringLiteral("Coolant_Temp_Senser_Type_C"), QStringLiteral("Gas_Temp_Senser_Type_C"),
    QStringLiteral("Inj_Gas_Time_Max_C"), QStringLiteral("GasCylinder_Valve_Con_C"),
    QStringLiteral("DTC_Autocleared_Code0"), QStringLiteral("DTC_Autocleared_Code1"),
    QStringLiteral("GasPresMeterTpye_C"), QStringLiteral("Inj_Rmp_Values"),
    QStringLiteral("Inj_Oil_Plus_Wide_Values"), QStringLiteral("Inj_Oil_Res_Time_Cor_Map"),
    QStringLiteral("Inj_Oil_Res_Time_Cor_Map_1"), QStringLiteral("Inj_Oil_Plus_Wide_Values_Cor"),
    QStringLiteral("Ratio_Revi_Map"), QStringLiteral("Inj_Gas_Plus_Gain_Map"),
    QStringLiteral("Inj_Rail_Pressuer_Siu_MAP_Values"), QStringLiteral("Inj_Rail_Pressuer_Siu_Map"),
    QStringLiteral("Inj_Speed_MAP_GainB1_Map"), QStringLiteral("Inj_Speed_MAP_GainB2_Map"),
    QStringLiteral("Crank_Angle_Adv_Map"), QStringLiteral("Inj_Oil_Res_Time_Map"),
    QStringLiteral("CoolantTemp_Gain_x"), QStringLiteral("Press_Gain_x"), QStringLiteral("Press_Gain_Values"),
    QStringLiteral("Inj_Speed_Gain_x"), QStringLiteral("GasTemp_Gain_x"),
    QStringLiteral("CoolantTemp_Gain_Values"), QStringLiteral("Inj_Speed_Gain_Values"),
    QStringLiteral("Inj_Time_RatioGain_Values"), QStringLiteral("GasTemp_Gain_Values"),
    QStringLiteral("Map_Correction_Ritio_C"), QStringLiteral("Inj_Time_Gain_Values"),
    QStringLiteral("Inj_Time_Gain_x"), QStringLiteral("Inj_Time_Correct_EN_C"),
    QStringLiteral("GasDiff_Correct_En_C"), QStringLiteral("O2_Senser_Type_C"),
    QStringLiteral("Gas_Full_Auto_Start_EN_C"), QStringLiteral("Gas_Leak_Sensor_Conneted_C"),
    QStringLiteral("INJ1_Correct"), QStringLiteral("INJ2_Correct"), QStringLiteral("INJ3_Correct"),
    QStringLiteral("INJ4_Correct"), QStringLiteral("INJ5_Correct"), QStringLiteral("INJ6_Correct"),
    QStringLiteral("INJ7_Correct"), QStringLiteral("INJ8_Correct"), QStringLiteral("INJ1_Enable"),
    QStringLiteral("INJ2_Enable"), QStringLiteral("INJ3_Enable"), QStringLiteral("INJ4_Enable"),
    QStringLiteral("INJ5_Enable"), QStringLiteral("INJ6_Enable"), QStringLiteral("Inj_Fuel_Sequential_C"),
    QStringLiteral("INJ7_Enable"), QStringLiteral("INJ8_Enable"), QStringLiteral("Inj_Compensation_Time_C"),
    QStringLiteral("GasPresMeterLev1_C"), QStringLiteral("GasPresMeterLev2_C"),
    QStringLiteral("GasPresMeterLev3_C"), QStringLiteral("GasPresMeterLev4_C"),
    QStringLiteral("Fuel_Muli_Plus_Con_Flag_C"), QStringLiteral("Inj_Muli_Ritio_C"),
    QStringLiteral("Inj_Fuel_Muli_Wide_C"), QStringLiteral("Inj_Plus_Filter_C"),
    QStringLiteral("OBD_Clear_Period"), QStringLiteral("O2Siu_En_Flag_C"), QStringLiteral("O2Siu_Diff_Num_C"),
    QStringLiteral("OBD_Adaptive_En_C"), QStringLiteral("Coolant_Temp_Correct_EN_C"),
    QStringLiteral("OBD_Adaptive_Min_C"), QStringLiteral("OBD_Adaptive_Max_C"),
    QStringLiteral("Inj_Time_RatioCorrect_EN_C"), QStringLiteral("OBD_Clear_Period"),
    QStringLiteral("OBD_Clear_Period"), QStringLiteral("Gas_Dia_EN_C"), QStringLiteral("en_ReqPetrolDTC"),
    QStringLiteral("Eng_Pyh_Tooth_Num"), QStringLiteral("Dis_ClearGasFaultFlag_C"),
    QStringLiteral("GasPress_Senser_Type_C"), QStringLiteral("ACC_Fuel_Rich_En"),
    QStringLiteral("Crankshaft_Output_Dir_C"), QStringLiteral("Eng_Crank_Out_Type_C"),
    QStringLiteral("Rail_Inj_Tpye_C"), QStringLiteral("ACC_Fuel_Rich_Fuel_Wide_C"),
    QStringLiteral("ACC_Fuel_Rich_Ct_C"), QStringLiteral("OBDEnabletime_C"), QStringLiteral("en_ReqEOBD_C"),
    QStringLiteral("Auto_Cal_Runing_En"), QStringLiteral("OBD_Fault_Auto_Clear_En"),
    QStringLiteral("OBD_Clear_Type"), QStringLiteral("OBD_Auto_Ada_En"),
    QStringLiteral("Auto_Cal_Change_Type_C"), QStringLiteral("Eng_Fuel_Type_C"),
    QStringLiteral("Inj_Muli_Plus_Con_En"), QStringLiteral("UpSO2_uSetP_Map_En"),
    QStringLiteral("Auto_Cal_Speed_Type_C"), QStringLiteral("Coefficient_B_C"),
    QStringLiteral("Coefficient_A_C"), QStringLiteral("OBD_Speed_C"), QStringLiteral("Inj_Plus_Wide_Max_C"),
    QStringLiteral("Inj_Plus_Wide_Min_C"), QStringLiteral("Inj_Rail_Press_Min"),
    QStringLiteral("Inj_Rail_Press_Max"), QStringLiteral("Cylinder1_Bank_Sel"),
    QStringLiteral("Cylinder2_Bank_Sel"), QStringLiteral("Cylinder3_Bank_Sel"),
    QStringLiteral("Cylinder4_Bank_Sel"), QStringLiteral("Cylinder5_Bank_Sel"),
    QStringLiteral("Cylinder6_Bank_Sel"), QStringLiteral("Cylinder7_Bank_Sel"),
    QStringLiteral("Cylinder8_Bank_Sel"), QStringLiteral("Inj_SpeedLim_Max_C"),
    QStringLiteral("Inj_MAPmin_C"), QStringLiteral("Inj_MAPmax_C"), QStringLiteral("Inj_Timetorelease_C"),
    QStringLiteral("Inj_VehicleSp_C"),
    };
}

// ---- command building and the queue ----

quint8 CCPAgreement::nextCtr()
{
    const quint8 ctr = quint8(m_cmdCounter & 0xFF);
    ++m_cmdCounter;
    return ctr;
}

QByteArray CCPAgreement::newCro(uchar code)
{
    QByteArray cro(8, char(0x55));
    cro[0] = char(code);
    cro[1] = char(nextCtr());
    return cro;
}

bool CCPAgreement::inCcpWindow(quint32 addr)
{
    return addr >= EcuContract::MemoryStart && addr <= EcuContract::MemoryEnd;
}

void CCPAgreement::sendConnectCmd()
{
    QByteArray cro = newCro(CcpCommand::Connect);
    cro[2] = char(EcuContract::StationAddress & 0xFF);
    cro[3] = char(EcuContract::StationAddress >> 8);
    enqueueCmd(cro);
}

void CCPAgreement::sendDisconnectCmd()
{
    QByteArray cro = newCro(CcpCommand::Disconnect);
    cro[2] = char(0x01);
    cro[4] = char(EcuContract::StationAddress & 0xFF);
    cro[5] = char(EcuContract::StationAddress >> 8);
    enqueueCmd(cro);
}

void CCPAgreement::sendSetMtaCmd(quint32 addr)
{
    if (!inCcpWindow(addr)) {
        qDebug() << "SetMta-地址越界-address = " << addr;
        return;
    }
    QByteArray cro = newCro(CcpCommand::SetMta);
    cro[2] = 0;
    cro[3] = 0;
    putAddress(cro, 4, addr);
    enqueueCmd(cro);
}

// A DNLOAD carries at most five bytes; more go out as consecutive DNLOADs, since
// the ECU advances its transfer address after each one.
void CCPAgreement::sendDnloadCmd(QByteArray data)
{
    if (data.isEmpty()) {
        nextCtr();
        return;
    }
    for (int at = 0; at < data.size(); at += MaxDnloadBytes) {
        const QByteArray piece = data.mid(at, MaxDnloadBytes);
        QByteArray cro = newCro(CcpCommand::Dnload);
        cro[2] = char(piece.size());
        cro.replace(3, piece.size(), piece);
        enqueueCmd(cro);
    }
}

void CCPAgreement::sendDnload6Cmd(QByteArray data)
{
    if (data.size() != Dnload6Bytes) {
        qDebug() << "Dnload6: needs 6 bytes, got" << data.size();
        return;
    }
    QByteArray cro = newCro(CcpCommand::Dnload6);
    cro.replace(2, Dnload6Bytes, data);
    enqueueCmd(cro);
}

void CCPAgreement::sendStartStopCmd(uchar mode, uchar list, uchar lastOdt)
{
    QByteArray cro = newCro(CcpCommand::StartStop);
    cro[2] = char(mode);
    cro[3] = char(list);
    cro[4] = char(lastOdt);
    cro[5] = char(0x55);
    cro[6] = char(0x00);
    cro[7] = char(0x01);
    enqueueCmd(cro);
}

void CCPAgreement::sendStartStopAllCmd(uchar flag)
{
    QByteArray cro = newCro(CcpCommand::StartStopAll);
    cro[2] = char(flag);
    enqueueCmd(cro);
}

bool CCPAgreement::sendShortUploadCmd(quint32 startAddr, qint8 dataSize)
{
    if (!inCcpWindow(startAddr) || dataSize < 1 || dataSize > MaxShortUpBytes)
        return false;
    QByteArray cro = newCro(CcpCommand::ShortUp);
    cro[2] = char(dataSize);
    cro[3] = 0;
    putAddress(cro, 4, startAddr);
    enqueueCmd(cro);
    return true;
}

void CCPAgreement::sendSetDaqPtrCmd(uchar list, uchar odt, uchar element)
{
    QByteArray cro = newCro(CcpCommand::SetDaqPtr);
    cro[2] = char(list);
    cro[3] = char(odt);
    cro[4] = char(element);
    enqueueCmd(cro);
}

void CCPAgreement::sendWriteDaqCmd(quint32 addr)
{
    if (!inCcpWindow(addr)) {
        qDebug() << "WriteDAQ-地址越界-address = " << addr;
        return;
    }
    QByteArray cro = newCro(CcpCommand::WriteDaq);
    cro[2] = char(0x01);
    cro[3] = 0;
    putAddress(cro, 4, addr);
    enqueueCmd(cro);
}

void CCPAgreement::enqueueCmd(QByteArray cro)
{
    if (cro.isEmpty())
        return;
    if (!m_connected && uchar(cro.at(0)) != CcpCommand::Connect)
        return;
    CmdItem item;
    item.cmd = uchar(cro.at(0));
    item.cro = cro;
    item.seq = m_cmdCounter - 1;
    item.ctr = cro.size() > 1 ? uchar(cro.at(1)) : 0;
    CmdQueue.append(item);
}

void CCPAgreement::sendCmdListData()
{
    if (CmdQueue.isEmpty())
        return;
    if (CmdQueue.first().state != 0xFF) {
        CmdQueue.removeFirst();
        if (CmdQueue.isEmpty())
            return;
    }
    CmdItem &head = CmdQueue.first();
    if (head.tries == 0) {
        head.sendTime.start();
        head.tries = 1;
        m_link->sendCanFrame(head.cro);
        return;
    }
    if (!head.sendTime.hasExpired(ReplyTimeoutMs))
        return;
    qDebug() << "send data timeout...";
    if (head.tries >= MaxSends) {
        giveUp();
        return;
    }
    qDebug() << "repeat send cmd data";
    ++head.tries;
    head.sendTime.start();
    m_link->sendCanFrame(head.cro);
}

void CCPAgreement::giveUp()
{
    checkDevConnTimer->start();
    m_link->closePort();
    sendCmdTimer->stop();
    CmdQueue.clear();
    qDebug() << Q_FUNC_INFO << "void CCPAgreement::againConnectDev()";
    m_connected = false;
    m_link->clearHandshake();
    m_softRunState = LinkLost;
    startSetTimer->start();
}

// ---- replies ----

void CCPAgreement::readCanData(QByteArray data)
{
    // Identifier (4), two spare bytes, DLC, then the 8 data bytes.
    if (data.size() < 15 || uchar(data.at(0)) != EcuContract::ReplyIdLowByte)
        return;
    const QByteArray m = data.mid(7, 8);

    if (uchar(m.at(0)) != 0xFF) {
        const int odt = uchar(m.at(0));
        for (int k = 0; k < 7 && 7 * odt + k < DaqAddrList.size(); ++k)
            EcuMemMirror[DaqAddrList.at(7 * odt + k)] = uchar(m.at(1 + k));
        m_lastDtoTime.start();
        return;
    }

    if (CmdQueue.isEmpty())
        return;
    m_lastCrmTime.start();
    CmdItem &head = CmdQueue.first();
    const bool errorFree = m.at(1) == 0;
    const bool accepted = errorFree && uchar(m.at(2)) == (head.seq & 0xFF);

    switch (head.cmd) {
    case CcpCommand::Connect:
        qDebug() << "software received data from ECU";
        qDebug() << "m_resetSequence" << m_resetSequence;
        if (errorFree) {
            head.state = 0;
            m_connected = true;
            loadVarTable(uchar(m.at(4)) == EcuContract::NewTableEditionMark ? EcuContract::NewTableEditionMark : 0);
            emit connectStateChanged();
        }
        if (m_resetSequence == 2)
            m_resetSequence = 3;
        break;
    case CcpCommand::Disconnect:
        qDebug() << "disconnect";
        if (accepted) {
            head.state = 0;
            m_connected = false;
            emit connectStateChanged();
            startSetTimer->stop();
            m_softRunState = LinkLost;
            emit softRunStateChanged();
            serchDevTimer->stop();
            checkDevConnTimer->stop();
        }
        if (m_resetSequence == 1)
            m_resetSequence = 2;
        break;
    case CcpCommand::SetMta:
        if (accepted)
            head.state = 0;
        if (accepted && m_resetSequence == 3) {
            m_resetSequence = 4;
            bootSendCro(bootCro(BootCommand::Connect, QByteArray::fromHex("010000000000")));
            m_bootStep = BootGetSeed;
        }
        break;
    case CcpCommand::ShortUp:
        if (accepted) {
            head.state = 0;
            const int count = qMin(int(uchar(head.cro.at(2))), m.size() - 3);
            const quint32 addr = quint32(bytesToInt(head.cro.mid(4, 4)));
            for (int i = 0; i < count; ++i)
                EcuMemMirror[addr + quint32(i)] = uchar(m.at(3 + i));
        }
        break;
    case CcpCommand::Dnload:
    case CcpCommand::StartStop:
    case CcpCommand::StartStopAll:
    case CcpCommand::SetDaqPtr:
    case CcpCommand::WriteDaq:
    case CcpCommand::Dnload6:
        if (accepted)
            head.state = 0;
        break;
    default:
        break;
    }
}

int CCPAgreement::bytesToInt(const QByteArray &bytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | (i < bytes.size() ? uchar(bytes.at(i)) : 0u);
    return int(value);
}

// ---- progress ----

void CCPAgreement::loadParamStartCntSet()
{
    m_progressStart = m_cmdCounter;
}

void CCPAgreement::loadParamStopCntSet()
{
    m_progressEnd = m_cmdCounter - 1;
}

void CCPAgreement::setProgressStartPos()
{
    loadParamStartCntSet();
}

void CCPAgreement::setProgressEndPos()
{
    loadParamStopCntSet();
}

double CCPAgreement::getCmdRunProgress()
{
    if (CmdQueue.isEmpty())
        return 1.0;
    const quint32 s = m_progressStart;
    const quint32 e = m_progressEnd;
    const quint32 q = CmdQueue.first().seq;
    if (s < e) {
        if (q < s)
            return 0.0;
        return double(quint32(q - s + 1)) / double(quint32(e - s + 1));
    }
    if (q <= 0xFFFF)
        return double(quint32(0x10000 - s)) / double(quint32(e - s + 0x10000));
    return double(quint32(q - s + 0x10001)) / double(quint32(e - s + 0x10001));
}

// ---- the variable table ----

void CCPAgreement::loadVarTable(uchar which)
{
    const QString file = which == EcuContract::NewTableEditionMark ? QStringLiteral(":/var_new.ini")
                                                                   : QStringLiteral(":/var.ini");
    if (!QFile::exists(file)) {
        qDebug() << "variable table missing:" << file;
        return;
    }
    // var_new.ini starts with a byte-order mark, which QSettings reads correctly
    // but reports as FormatError; only an unreadable file leaves the table alone.
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() == QSettings::AccessError) {
        qDebug() << "variable table unreadable:" << file;
        return;
    }
    const QStringList groups = ini.childGroups();
    for (const QString &name : groups) {
        ini.beginGroup(name);
        VarInfo info;
        info.addr = qint32(ini.value(QStringLiteral("addr")).toString().toLongLong(nullptr, 16));
        info.byte = ini.value(QStringLiteral("byte")).toInt();
        info.isSigned = ini.value(QStringLiteral("signed")).toBool();
        info.multiple = ini.value(QStringLiteral("multiple")).toString().toFloat();
        ini.endGroup();
        VarTable.insert(name, info);
    }
}

int CCPAgreement::getVarAdr(QString varName)
{
    const auto it = VarTable.constFind(varName);
    return it == VarTable.constEnd() ? 0 : it->addr;
}

int CCPAgreement::getAdrValue(quint32 addr, qint8 byteNum)
{
    // Accumulated in 64 bits so that a count above 4 keeps the last four bytes
    // instead of shifting past the width of an int.
    quint64 value = 0;
    for (int i = 0; i < byteNum; ++i)
        value = (value << 8) | EcuMemMirror.value(addr + quint32(i), 0);
    return int(quint32(value));
}

int CCPAgreement::signedValue(quint32 addr, int count)
{
    const quint32 raw = quint32(getAdrValue(addr, qint8(count)));
    switch (count) {
    case 1:
        return qint8(raw);
    case 2:
        return qint16(raw);
    case 4:
        return qint32(raw);
    default:
        return 0;
    }
}

int CCPAgreement::getVarValue(QString varName)
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return 0;
    const quint32 addr = quint32(it->addr);
    int value = it->isSigned ? signedValue(addr, it->byte) : getAdrValue(addr, qint8(qBound(0, it->byte, 127)));
    if (isTrim(varName))
        value -= TrimOffset;
    return value;
}

int CCPAgreement::getVarValue(QString varName, qint32 offset, uchar byte, int indx)
{
    Q_UNUSED(indx)
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return 0;
    const quint32 addr = quint32(it->addr) + quint32(offset);
    int value = it->isSigned ? signedValue(addr, byte) : getAdrValue(addr, qint8(byte));
    if (varName == CrankAngleMap)
        value = int(quint32(value) - quint32(CrankAngleOffset)); // wraps instead of overflowing
    return value;
}

int CCPAgreement::getVarValue(QString varName, qint32 offset, uchar byte)
{
    return getVarValue(varName, offset, byte, 0);
}

double CCPAgreement::getVarConverValue(QString varName)
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return 0.0;
    int value = getVarValue(varName);
    if (isBank1Trim(varName))
        value += Bank1TrimShift;
    const float shown = float(value) * it->multiple;
    return double(shown);
}

qint32 CCPAgreement::truncateToInt(double value)
{
    const double truncated = std::trunc(value);
    if (std::isnan(truncated) || truncated < double(std::numeric_limits<qint32>::min())
        || truncated > double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::min();
    return qint32(truncated);
}

void CCPAgreement::writeRawValue(quint32 addr, qint32 value, int count)
{
    if (count <= 0)
        return;
    QByteArray bytes;
    bytes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int shift = 8 * (count - 1 - i);
        const qint64 shifted = shift < 64 ? (qint64(value) >> shift) : (value < 0 ? -1 : 0);
        const uchar byte = uchar(shifted & 0xFF);
        EcuMemMirror[addr + quint32(i)] = byte;
        bytes.append(char(byte));
    }
    sendSetMtaCmd(addr);
    if (inCcpWindow(addr))
        sendDnloadCmd(bytes);
}

void CCPAgreement::writeAdrValue(quint32 addr, qint32 value, qint8 byteNum)
{
    writeRawValue(addr, value, byteNum);
}

void CCPAgreement::writeVarValue(QString varName, double value)
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return;
    writeRawValue(quint32(it->addr), truncateToInt(value), it->byte);
}

void CCPAgreement::writeVarValue(QString varName, qint32 offset, uchar byte, double value)
{
    if (varName == CrankAngleMap)
        value += CrankAngleOffset;
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd())
        return;
    writeRawValue(quint32(it->addr) + quint32(offset), truncateToInt(value), byte);
}

void CCPAgreement::saveMapValue(uchar dataBuf)
{
    MapWriteBuffer.append(char(dataBuf));
}

void CCPAgreement::writeMapValue(QString varName, qint32 offset, qint8 dataNum, qint8 dataDrc)
{
    const auto it = VarTable.constFind(varName);
    if (it == VarTable.constEnd()) {
        MapWriteBuffer.clear();
        return;
    }
    // Never more bytes than were buffered, in the mirror or on the wire.
    const int count = qBound(0, int(dataNum), MapWriteBuffer.size());
    QByteArray bytes = MapWriteBuffer.left(count);
    if (dataDrc == 0)
        std::reverse(bytes.begin(), bytes.end());

    const quint32 addr = quint32(it->addr) + quint32(offset);
    sendSetMtaCmd(addr);
    for (int i = 0; i < count; ++i)
        EcuMemMirror[addr + quint32(i)] = uchar(bytes.at(i));
    if (inCcpWindow(addr)) {
        if (count <= MaxDnloadBytes) {
            sendDnloadCmd(bytes);
        } else {
            // Six bytes a DNLOAD_6; a longer run goes on from where the ECU's MTA now stands.
            int at = 0;
            for (; count - at >= Dnload6Bytes; at += Dnload6Bytes)
                sendDnload6Cmd(bytes.mid(at, Dnload6Bytes));
            if (at < count)
                sendDnloadCmd(bytes.mid(at));
        }
    }
    qDebug() << "writeMapValue" << varName << bytes.toHex();
    MapWriteBuffer.clear();
}

// ---- requests ----

void CCPAgreement::requestBytes(const QString &varName, quint32 addr, int count)
{
    for (int k = 0; k < count; k += MaxShortUpBytes) {
        const quint32 at = addr + quint32(k);
        if (!sendShortUploadCmd(at, qint8(qMin(MaxShortUpBytes, count - k))))
            qDebug() << "ShortUpload地址越界：var = " << varName << "  address = " << at;
    }
}

void CCPAgreement::addPollingOneVar(QString varName)
{
    const auto it = VarTable.constFind(varName);
    if (it != VarTable.constEnd())
        requestBytes(varName, quint32(it->addr), it->byte);
}

void CCPAgreement::addPollingOneVar(QString varName, qint32 offset, uchar byteNum)
{
    const auto it = VarTable.constFind(varName);
    if (it != VarTable.constEnd())
        requestBytes(varName, quint32(it->addr) + quint32(offset), byteNum);
}

void CCPAgreement::uploadAllVars()
{
    setProgressStartPos();
    for (auto it = VarTable.constBegin(); it != VarTable.constEnd(); ++it) {
        if (!DaqVarList.contains(it.key()))
            addPollingOneVar(it.key());
    }
    setProgressEndPos();
}

// Kept for callers of the older polling interface; polling is by request now.
void CCPAgreement::addPollingVar(QString) {}
void CCPAgreement::delPollingVar(QString) {}
void CCPAgreement::pollingVar() {}
void CCPAgreement::closeTesterFile() {}

// ---- parameter sets ----

bool CCPAgreement::saveParamSet(QString file)
{
    QByteArray text;
    for (const QString &name : qAsConst(ParamNameList)) {
        const auto it = VarTable.constFind(name);
        if (it == VarTable.constEnd()) {
            qDebug() << "Not ===============================" << name;
            text += ParamSetCodec::formatLine(name, {0});
            continue;
        }
        QVector<qint32> values;
        if (it->byte > 4) {
            const auto pieces = ParamSetCodec::pieces(it->byte);
            for (const ParamPiece &piece : pieces)
                values.append(getVarValue(name, piece.offset, uchar(piece.bytes)));
        } else {
            values.append(getVarValue(name));
        }
        text += ParamSetCodec::formatLine(name, values);
    }

    // Written beside the target and renamed over it only when complete, so a
    // failed save never destroys the set that was there.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(ParamSetCodec::encode(text)) < 0 || !out.commit()) {
        qDebug() << "saveParamSet:" << file << out.errorString();
        return false;
    }
    return true;
}

bool CCPAgreement::loadParamSet(QString file)
{
    return loadParamSet(file, QString());
}

bool CCPAgreement::loadParamSet(QString file, QString varName)
{
    QByteArray text;
    QString error;
    QFile in(file);
    const bool readable = in.open(QIODevice::ReadOnly);
    if (!readable)
        error = in.errorString();
    if (readable && ParamSetCodec::decode(in.readAll(), &text, &error) && text.isEmpty())
        error = QStringLiteral("nothing in the file");
    if (!readable || !error.isEmpty()) {
        qDebug() << "loadParamSet:" << file << error;
        setProgressStartPos();
        setProgressEndPos();
        return false;
    }

    QStringList badLines;
    QVector<ParamLine> lines = ParamSetCodec::parseText(text, &badLines);
    for (const QString &bad : qAsConst(badLines))
        qDebug() << "loadParamSet: line skipped:" << bad;
    // A whole set holds only what a save writes; anything else in a file (a command
    // variable, say) is not for a set to write.
    const auto wanted = [&](const ParamLine &line) {
        if (!VarTable.contains(line.name))
            return false;
        return varName.isEmpty() ? ParamNameList.contains(line.name) : line.name == varName;
    };
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const ParamLine &line) { return !wanted(line); }),
                lines.end());

    setProgressStartPos();
    for (const ParamLine &line : qAsConst(lines)) {
        const int bytes = VarTable.value(line.name).byte;
        if (bytes > 4) {
            const auto pieces = ParamSetCodec::pieces(bytes);
            for (int i = 0; i < pieces.size() && i < line.values.size(); ++i)
                writeVarValue(line.name, pieces.at(i).offset, uchar(pieces.at(i).bytes), line.values.at(i));
        } else {
            writeVarValue(line.name, line.values.first());
        }
    }
    for (const ParamLine &line : qAsConst(lines))
        addPollingOneVar(line.name);
    setProgressEndPos();
    return true;
}

QString CCPAgreement::factorySetFor(int fuelType, int hardwareGroup)
{
    static const QList<int> cngGroups = {9, 8, 6, 5, 3, 2, 4};
    static const QList<int> lpgGroups = {9, 8, 6, 5, 3, 2};
    const bool lpg = fuelType == 1;
    const QList<int> &groups = lpg ? lpgGroups : cngGroups;
    const int group = groups.contains(hardwareGroup) ? hardwareGroup : 1;
    return QStringLiteral(":/default_%1_%2.set").arg(lpg ? QStringLiteral("LPG") : QStringLiteral("CNG")).arg(group);
}

void CCPAgreement::loadFactoryParamSet(int fueltype)
{
    const int group = getVarValue(QStringLiteral("HardwareVer")) / 100;
    const QString local = AppFolder::filePath(QStringLiteral("default_CNG_1.set"));
    if (QFile::exists(local))
        loadParamSet(local);
    QString chosen;
    if (fueltype == 0 || fueltype == 1) {
        chosen = factorySetFor(fueltype, group);
    } else if (fueltype == 2) {
        chosen = QStringLiteral(":/default_CNG_6.set");
    } else {
        writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), 0);
        chosen = factorySetFor(0, group);
    }
    loadParamSet(chosen);
}

void CCPAgreement::loadFactoryParamSet(QString varName)
{
    int fuel = getVarValue(QStringLiteral("Eng_Fuel_Type_C"));
    const int group = getVarValue(QStringLiteral("HardwareVer")) / 100;
    if (fuel != 0 && fuel != 1) {
        writeVarValue(QStringLiteral("Eng_Fuel_Type_C"), 0);
        fuel = 0;
    }
    loadParamSet(factorySetFor(fuel, group), varName);
}

void CCPAgreement::loadCurParamSet()
{
    const QString leftover = AppFolder::filePath(QStringLiteral("QtGraphicalEffects/RadialBlurPa.qml"));
    if (m_bootloadRunState == RestoreAll) {
        loadParamSet(leftover);
    } else if (m_bootloadRunState == RestoreRunTimes) {
        qDebug() << "m_bootloadRunState == 4";
        loadParamSet(leftover, QStringLiteral("Gas_Run_Time"));
        loadParamSet(leftover, QStringLiteral("Fuel_Run_Time"));
    }
    QFile::remove(leftover);
}

// ---- fault-code texts ----

namespace {
constexpr int GasFaultSlots = 45;
constexpr int ObdFaultSlots = 12;

// The fault-text resource for a kind of lookup in a language; empty when there is none.
QString faultTextResource(int type, const QString &language)
{
    if (type == 1) {
        return language == QLatin1String("LG_CN") ? QStringLiteral(":/obdDiagnosis")
                                                   : QStringLiteral(":/obdDiagnosis_en");
    }
    if (type != 0 && type != 2)
        return QString();
    if (language == QLatin1String("LG_EN") || language == QLatin1String("LG_TU"))
        return QStringLiteral(":/selfDiagnosis_en");
    if (language == QLatin1String("LG_RU"))
        return QStringLiteral(":/selfDiagnosis_ru");
    if (language == QLatin1String("LG_SP"))
        return QStringLiteral(":/selfDiagnosis_sp");
    // Without a chosen language the interface speaks Chinese, and so do its fault texts.
    return QStringLiteral(":/selfDiagnosis");
}
} // namespace

QString CCPAgreement::getDiagnosisCode(int type, int id)
{
    int code = 0;
    if ((type == 0 || type == 2) && id >= 0 && id < GasFaultSlots) {
        const QString variable = type == 0 ? QStringLiteral("Gas_Fault_Code_All_Old") : QStringLiteral("Gas_Fault_Code_All");
        code = getVarValue(variable, id, 1);
    } else if (type == 1 && id >= 0 && id < ObdFaultSlots) {
        code = getVarValue(QStringLiteral("obdDiagnosis"), 2 * id, 2);
    }

    QFile texts(faultTextResource(type, getLanguage()));
    if (!texts.open(QIODevice::ReadOnly)) {
        qDebug() << "getDiagnosisCode:" << texts.errorString();
        m_jsonWriter.stringify(QVariantMap{{QStringLiteral("ok"), false}});
        return m_jsonWriter.result();
    }

    QString shortCode;
    QString text;
    bool found = false;
    bool firstLine = true;
    while (code != 0 && !texts.atEnd()) {
        QByteArray line = texts.readLine();
        if (firstLine && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        firstLine = false;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(':'));
        if (fields.first().toInt(nullptr, 16) != code)
            continue;
        shortCode = fields.value(1);
        text = fields.value(2);
        found = true;
        break;
    }
    if (!found && type == 1 && code != 0) {
        shortCode = QStringLiteral("P") + QString::number(code, 16);
        text = tr("未知故障");
    }
    m_jsonWriter.stringify(QVariantMap{{QStringLiteral("errorCode"), shortCode},
                                       {QStringLiteral("errorString"), text},
                                       {QStringLiteral("ok"), true}});
    return m_jsonWriter.result();
}

// ---- the run-state machine and link supervision ----

void CCPAgreement::startSet()
{
    qDebug() << "RESTART";
    // A set-up that makes no progress and gets no replies is given up.
    if (m_watchdogTicks > 15 && (!m_lastCrmTime.isValid() || m_lastCrmTime.hasExpired(500))) {
        startSetTimer->stop();
        m_watchdogTicks = 0;
        m_softRunState = LinkLost;
        emit softRunStateChanged();
        serchDevTimer->start();
        return;
    }

    switch (m_softRunState) {
    case PortSearch:
        m_link->rescanPorts();
        m_softRunState = DatalineHandshake;
        emit softRunStateChanged();
        if (!sendCmdTimer->isActive())
            sendCmdTimer->start();
        break;
    case DatalineHandshake:
        ++m_watchdogTicks;
        if (m_link->isHandshaked() == 1) {
            m_softRunState = EcuConnect;
            m_watchdogTicks = 0;
            emit softRunStateChanged();
        }
        break;
    case EcuConnect:
        ++m_watchdogTicks;
        if (m_connected) {
            m_softRunState = m_bootloadRunState == RestoreAllPending ? Online : DaqConfig;
            emit softRunStateChanged();
            setupDaq();
            m_watchdogTicks = 0;
        }
        sendConnectCmd();
        break;
    case DaqConfig:
        ++m_watchdogTicks;
        if (CmdQueue.isEmpty()) {
            m_softRunState = DataInit;
            qDebug() << " m_softRunState = DataInit";
            emit softRunStateChanged();
            uploadAllVars();
            m_watchdogTicks = 0;
        }
        break;
    case DataInit:
        ++m_watchdogTicks;
        if (CmdQueue.isEmpty()) {
            m_softRunState = Online;
            emit softRunStateChanged();
            m_watchdogTicks = 0;
        }
        break;
    case Online:
        startSetTimer->stop();
        if (m_bootloadRunState == RestoreAllPending || m_bootloadRunState == RestoreRunTimesPending)
            m_processDefaultTimer->start();
        sendStartStopCmd(1, 0, lastOdtFor(DaqAddrList.size()));
        m_checkDAQTimer->start();
        break;
    default:
        break;
    }
}

void CCPAgreement::checkDevConn()
{
    qDebug() << "ccc";
    if (m_connected) {
        checkDevConnTimer->stop();
        m_softRunState = EcuConnect;
        startSetTimer->start();
        CmdQueue.clear();
        sendCmdTimer->start();
        return;
    }
    if (!m_link->openPort(QString())) {
        m_softRunState = PortOpenFailed;
        emit softRunStateChanged();
        return;
    }
    // The queue is stopped here, so this CONNECT is sent by hand and replaced on the next tick.
    CmdQueue.clear();
    sendConnectCmd();
    m_link->sendCanFrame(CmdQueue.last().cro);
    if (++m_linkCheckAttempts > 10) {
        qDebug() << "ECU IS DISCONNECTED";
        m_softRunState = EcuNotAnswering;
        emit softRunStateChanged();
        m_linkCheckAttempts = 0;
    }
}

void CCPAgreement::serchDevTimerTo()
{
    m_link->devSearch();
    if (m_link->isHandshaked() == 1) {
        againConnectDev();
        serchDevTimer->stop();
    }
}

void CCPAgreement::againConnectDev()
{
    checkDevConnTimer->stop();
    m_link->closePort();
    sendCmdTimer->stop();
    CmdQueue.clear();
    m_connected = false;
    m_link->clearHandshake();
    m_softRunState = PortSearch;
    startSetTimer->start();
}

void CCPAgreement::setSoftRunState(int state)
{
    m_softRunState = state;
    emit softRunStateChanged();
}

// ---- DAQ ----

void CCPAgreement::setupDaq()
{
    DaqVarList = {
        QStringLiteral("Eng_EngCircleAver_Speed"), QStringLiteral("Map_Pressure"),
        QStringLiteral("Gas_Pressure_Diff"), QStringLiteral("Gas_Pressure"),
        QStringLiteral("Gas_Temp"), QStringLiteral("Coolant_Temp"),
        QStringLiteral("Board_Temp"), QStringLiteral("ADInput_VBat_u16"),
        QStringLiteral("Bank1_ShortTrim"), QStringLiteral("Bank1_LongTrim"),
        QStringLiteral("Bank2_ShortTrim"), QStringLiteral("Bank2_LongTrim"),
        QStringLiteral("OBD_MAP_S"), QStringLiteral("OBD_O2_Voltage"),
        QStringLiteral("Inj_Oil_Time"), QStringLiteral("Inj_Gas_Time"),
        QStringLiteral("Inj_Oil_Time_New"), QStringLiteral("Inj_Gas_Time_New"),
        QStringLiteral("ADInput_O2Out_u16"), QStringLiteral("ADInput_O2In_u16"),
        QStringLiteral("GasPresMeterLev"), QStringLiteral("Fuel_State"),
        QStringLiteral("SwitchPresMeter"), QStringLiteral("SwitchIndLed"),
    };
    DaqAddrList.clear();
    for (const QString &name : qAsConst(DaqVarList)) {
        const VarInfo info = VarTable.value(name);
        for (int i = 0; i < info.byte; ++i)
            DaqAddrList.append(quint32(info.addr) + quint32(i));
    }
    configDaq(DaqAddrList);
}

bool CCPAgreement::configDaq(QList<quint32> addrs)
{
    sendStartStopAllCmd(0);
    uchar odt = 0;
    uchar element = 0;
    for (int i = 0; i < addrs.size(); ++i) {
        sendSetDaqPtrCmd(0, odt, element);
        sendWriteDaqCmd(addrs.at(7 * odt + element));
        if (++element > 6) {
            element = 0;
            ++odt;
        }
    }
    return true;
}

uchar CCPAgreement::lastOdtFor(int byteCount)
{
    return uchar(byteCount % 7 == 0 ? byteCount / 7 - 1 : byteCount / 7);
}

void CCPAgreement::m_checkDAQTimerTo()
{
    // Only a running connection restarts DAQ; during set-up the restart could
    // fall between the commands that configure the list.
    if (m_softRunState != Online)
        return;
    if (m_lastDtoTime.isValid() && !m_lastDtoTime.hasExpired(1000))
        return;
    sendStartStopCmd(1, 0, lastOdtFor(DaqAddrList.size()));
}

// ---- firmware download through the boot loader ----

namespace {
const QString ResetVariable = QStringLiteral("System_Reset_Con");
const QString WorkFile = QStringLiteral("language/lang.qml");
constexpr quint32 EraseStart = 0x00008000;
constexpr quint32 EraseSize = 0x00160000;
constexpr quint8 BootPrivilege = 0x40;
constexpr int PassesPerEventRound = 50;

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
}
} // namespace

QByteArray CCPAgreement::bootCro(uchar code, const QByteArray &params)
{
    QByteArray cro(8, '\0');
    cro[0] = char(code);
    cro.replace(2, qMin(6, params.size()), params.left(6));
    return cro.left(8);
}

bool CCPAgreement::s19DownloadInt(QString S19file, int option)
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
        return false;
    }
    m_parser->chunkSize = m_chunkSize;

    m_downloadStop = false;
    if (m_connected) {
        m_resetSequence = 1;
        m_resetWritesLeft = 5;
        closeAllTimer->start(50);
        while (m_resetWritesLeft != 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        closeAllTimer->stop();
        m_downloadStateInf = tr("建立通信中...");
    }
    sendCmdTimer->stop();
    startSetTimer->stop();
    checkDevConnTimer->stop();
    // A stop asked for during the reset writes ends here, before anything is erased.
    if (m_downloadStop) {
        m_parser.reset();
        finishDownload();
        return false;
    }

    if (!m_link->isPortOpen()) {
        m_link->rescanPorts();
        sciSerTimer->start();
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
    m_link->rawBuffer.clear();
    writeVarValue(ResetVariable, EcuContract::ResetTriggerValue);

    // Events are taken between rounds of steps; waiting for them costs no CPU,
    // and a received byte or a timer tick ends the wait at once.
    while (!m_downloadFinished) {
        if (++m_bootPasses % PassesPerEventRound == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bootStep();
    }
    finishDownload();
    return m_downloadSucceeded;
}

void CCPAgreement::finishDownload()
{
    m_link->rawMode = false;
    m_link->rawBuffer.clear();
    checkDevConnTimer->stop();
    m_link->closePort();
    sendCmdTimer->stop();
    CmdQueue.clear();
    m_connected = false;
    m_link->clearHandshake();
    m_softRunState = PortSearch;
    startSetTimer->start();
    QFile::remove(AppFolder::filePath(WorkFile));
}

void CCPAgreement::bootStep()
{
    if (m_downloadStop) {
        bootFinish();
        return;
    }
    bootReadAnswer();
    if (m_downloadFinished)
        return;
    if (m_timeoutKind == WaitAnswered) {
        m_timeoutTicks = 0;
        m_timeoutKind = WaitNone;
    }
    if (m_timeoutKind == WaitDataline || m_timeoutKind == WaitEcu) {
        const bool programming = m_bootStep >= BootNextChunk && m_bootStep <= BootDone;
        if (m_timeoutTicks > (programming ? 100u : 1500u)) {
            const bool dataline = m_timeoutKind == WaitDataline;
            bootFinish();
            bootWarning(dataline ? tr("数据线响应超时，请重新下载！") : tr("下位机响应超时，请重新下载！"));
            return;
        }
    }
    if (!m_bootLinkUp) {
        if (!m_link->isPortOpen() || m_bootElapsedMs > 10000) {
            bootFinish();
            bootWarning(tr("通信失败，请确认设备状态！"));
            return;
        }
        m_downloadStateInf = tr("建立通信...");
        if (m_sendConnect) {
            m_sendConnect = false;
            bootSendCro(bootCro(BootCommand::Connect, QByteArray::fromHex("010000000000")));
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
        bootSendCro(bootCro(BootCommand::GetSeed, QByteArray::fromHex("400000008000")));
        m_bootStep = BootUnlock;
        break;
    case BootUnlock:
        if (uchar(m_bootAnswer.at(3)) == 0) {
            m_bootStep = BootEraseAddr;
        } else {
            const quint32 seed = quint32(bytesToInt(m_bootAnswer.mid(4, 4)));
            bootSendCro(bootCro(BootCommand::Unlock, bigEndian32(EcuContract::seedToKey(seed))));
            m_bootStep = BootCheckUnlock;
        }
        break;
    case BootCheckUnlock:
        if (uchar(m_bootAnswer.at(3)) == BootPrivilege) {
            m_downloadStateInf = tr("访问权限确认");
            m_bootStep = BootEraseAddr;
        } else {
            bootFinish();
            bootWarning(tr("获取访问权限失败!"));
        }
        break;
    case BootEraseAddr:
        bootSendCro(bootCro(BootCommand::SetMta, QByteArray(2, '\0') + bigEndian32(EraseStart)));
        m_bootStep = BootErase;
        break;
    case BootErase:
        m_downloadStateInf = tr("正在擦除FLASH，请稍等...");
        bootSendCro(bootCro(BootCommand::ClearMemory, bigEndian32(EraseSize)));
        m_bootStep = BootNextBlock;
        break;
    case BootNextBlock:
        m_downloadStateInf = tr("正在下载数据...");
        if (m_parser->nextBlock(m_block)) {
            bootSendCro(bootCro(BootCommand::SetMta, QByteArray(2, '\0') + bigEndian32(m_block.address)));
        } else if (m_parser->hasError()) {
            // A damaged block: the image is incomplete, so the marker must not be written.
            const QString reason = m_parser->errorString();
            bootFinish();
            bootWarning(tr("固件文件数据异常，下载已中止：") + reason);
            return;
        } else {
            m_markerPhase = true;
            bootSendCro(bootCro(BootCommand::SetMta, QByteArray(2, '\0') + bigEndian32(EcuContract::BootMarkerAddress)));
        }
        m_bootStep = BootNextChunk;
        break;
    case BootNextChunk:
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
        bootSendCro(bootCro(BootCommand::SetMta, QByteArray(2, '\0') + bigEndian32(EraseStart)));
        m_bootStep = BootDone;
        break;
    case BootDone:
        bootFinish();
        if (m_downloadOption == 1)
            m_bootloadRunState = RestoreAllPending;
        else if (m_downloadOption == 0)
            m_bootloadRunState = RestoreRunTimesPending;
        else if (m_downloadOption == 99)
            m_bootloadRunState = NoRestore;
        m_downloadStateInf = tr("下载成功");
        m_downloadSucceeded = true;
        break;
    default:
        bootFinish();
        bootWarning(tr("数据流程异常！"));
        break;
    }
}

void CCPAgreement::bootProgram()
{
    if (m_markerPhase) {
        const QByteArray marker(reinterpret_cast<const char *>(EcuContract::ApplicationValidMarker.data()),
                                int(EcuContract::ApplicationValidMarker.size()));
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
        const int rest = size - m_chunkIndex;
        bootSendCro(bootCro(BootCommand::Program, char(rest) + m_chunk.data.mid(m_chunkIndex, rest)));
        m_downloadProsess += quint32(rest);
        m_bootStep = BootNextChunk;
    }
}

void CCPAgreement::bootReadAnswer()
{
    if (!m_link->rawDataReady)
        return;
    QByteArray &buffer = m_link->rawBuffer;
    const int start = buffer.indexOf(char(DataProcess::FrameStartFromAdapter));
    if (start > 0)
        buffer.remove(0, start);
    if (buffer.size() < 5)
        return;
    const int length = uchar(buffer.at(1));
    if (uchar(buffer.at(0)) != DataProcess::FrameStartFromAdapter || (length != 5 && length != 19)) {
        bootFinish();
        bootWarning(tr("数据传输异常！"));
        return;
    }
    if (buffer.size() < length)
        return;
    const QByteArray frame = buffer.left(length);
    buffer.remove(0, length);
    if (buffer.size() < 5)
        m_link->rawDataReady = false;
    bootParseFrame(frame);
}

void CCPAgreement::bootParseFrame(const QByteArray &frame)
{
    if (frame.size() == 19 && frame.mid(3, 4) != QByteArray::fromHex("e2060000"))
        return;
    switch (uchar(frame.at(2))) {
    case FrameTxStatus:
        if (frame.at(3) == 0)
            SCIReDoTimer->start();
        else
            m_timeoutKind = WaitEcu;
        break;
    case FrameCanRx: {
        if (frame.size() != 19)
            return;
        SCIReDoTimer->stop();
        m_bootAnswer = frame.mid(10, 8);
        const uchar pid = uchar(m_bootAnswer.at(0));
        const uchar err = uchar(m_bootAnswer.at(1));
        if (pid != 0xFF || err != 0) {
            bootFinish();
            bootWarning(tr("下位机提示异常: ") + QString::number(err));
            return;
        }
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

void CCPAgreement::bootSendCro(QByteArray cro)
{
    cro[1] = char(m_bootCtr++);
    m_bootCro = cro;
    QByteArray frame;
    frame.append(char(DataProcess::FrameStartToAdapter));
    frame.append(char(0x13));
    frame.append(char(FrameCanTx));
    frame.append(bigEndian32(EcuContract::BootCroCanId));
    frame.append(QByteArray(2, '\0'));
    frame.append(char(0x08));
    frame.append(cro);
    frame.append(char(DataProcess::calcCrc7(0, frame.constData(), uint(frame.size()))));
    bootSendRaw(frame);
    m_bootAwaiting = true;
}

void CCPAgreement::bootSendRaw(const QByteArray &frame)
{
    m_lastBootFrame = frame;
    m_link->writeRaw(frame);
    m_timeoutKind = WaitDataline;
    sciTimer->start();
}

void CCPAgreement::bootFinish()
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

void CCPAgreement::bootWarning(const QString &text)
{
    QMessageBox::warning(nullptr, tr("警告"), text);
}

void CCPAgreement::auxTimerTo()
{
    m_bootElapsedMs += 10;
    if (m_bootElapsedMs % 50 == 0)
        m_sendConnect = true;
}

void CCPAgreement::sciTimerTo()
{
    ++m_timeoutTicks;
}

void CCPAgreement::sciSerTimerTo()
{
    m_link->rescanPorts();
}

void CCPAgreement::closeAllTimerTo()
{
    if (m_resetWritesLeft == 0)
        return;
    --m_resetWritesLeft;
    writeVarValue(ResetVariable, EcuContract::ResetTriggerValue);
}

void CCPAgreement::SCIReDoTimerTo()
{
    --m_bootCtr;
    bootSendCro(m_bootCro);
}

void CCPAgreement::m_processDefaultTimerTo()
{
    if (m_softRunState != Online)
        return;
    m_processDefaultTimer->stop();
    if (m_bootloadRunState == RestoreAllPending)
        m_bootloadRunState = RestoreAll;
    else if (m_bootloadRunState == RestoreRunTimesPending)
        m_bootloadRunState = RestoreRunTimes;
    emit bootloadRunStateChanged();
}

QString CCPAgreement::downloadStateInfF()
{
    return m_downloadStateInf;
}

uint CCPAgreement::downloadProsessF()
{
    return m_downloadProsess;
}

uint CCPAgreement::downloadFileSizeF()
{
    return m_downloadFileSize;
}

bool CCPAgreement::s19DownloadStop()
{
    m_downloadStop = true;
    return true;
}

bool CCPAgreement::s19DownloadClearInf()
{
    m_downloadStateInf.clear();
    return true;
}

void CCPAgreement::bootloadChangeRunState()
{
    m_bootloadRunState = NoRestore;
}

char CCPAgreement::getSoftRunState() const
{
    return char(m_softRunState);
}

uchar CCPAgreement::getBootloadRunState() const
{
    return m_bootloadRunState;
}
