#ifndef ECUVARIABLES_H
#define ECUVARIABLES_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class CcpCommandSink;

// One entry of the variable table.
struct VarInfo
{
    qint32 addr = 0;
    qint32 byte = 0;
    bool isSigned = false;
    float multiple = 0.0f;
};

// The variable table, the mirror of the ECU's memory, and every read, write and
// request of an ECU value by variable name. Writes change the mirror at once and go
// to the ECU through the command sink; without a sink only the mirror changes, as
// with an ECU that is not connected.
class EcuVariables
{
public:
    // The table starts as var.ini.
    EcuVariables();

    void setCommandSink(CcpCommandSink *sink);
    CcpCommandSink *commandSink() const { return m_sink; }

    // Lays var_new.ini (which = the new-edition mark) or var.ini over the table.
    void loadVarTable(uchar which);

    int getVarAdr(const QString &varName) const;
    int getAdrValue(quint32 addr, qint8 byteNum) const;
    int getVarValue(const QString &varName) const;
    int getVarValue(const QString &varName, qint32 offset, uchar byte) const;
    double getVarConverValue(const QString &varName) const;

    void writeAdrValue(quint32 addr, qint32 value, qint8 byteNum);
    void writeVarValue(const QString &varName, double value);
    void writeVarValue(const QString &varName, qint32 offset, uchar byte, double value);
    void saveMapValue(uchar dataBuf);
    void writeMapValue(const QString &varName, qint32 offset, qint8 dataNum, qint8 dataDrc);

    void addPollingOneVar(const QString &varName);
    void addPollingOneVar(const QString &varName, qint32 offset, uchar byteNum);
    // Requests every table variable but the given ones, as one batch whose progress is shown.
    void uploadAllExcept(const QList<QString> &skipped);

    // Bytes the ECU sent for an address (a reply, a DAQ message).
    void storeBytes(quint32 addr, const QByteArray &bytes);

    const QMap<QString, VarInfo> &varTable() const { return VarTable; }
    const QMap<quint32, uchar> &ecuMemMirror() const { return EcuMemMirror; }

private:
    void requestBytes(const QString &varName, quint32 addr, int count);
    void writeRawValue(quint32 addr, qint32 value, int count);
    int signedValue(quint32 addr, int count) const;
    static qint32 truncateToInt(double value);

    QMap<quint32, uchar> EcuMemMirror;
    QMap<QString, VarInfo> VarTable;
    QByteArray MapWriteBuffer;
    CcpCommandSink *m_sink = nullptr;
};

#endif // ECUVARIABLES_H
