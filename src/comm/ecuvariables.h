#ifndef ECUVARIABLES_H
#define ECUVARIABLES_H

#include <QByteArray>
#include <QHash>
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
// with an ECU that is not connected. The mirror shows the newest value on its way to the
// ECU: a read queued before a write is answered with what the ECU held before it, so its
// answer stores none of the bytes that write set.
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

    // Bytes the ECU sent for an address in a DAQ message.
    void storeBytes(quint32 addr, const QByteArray &bytes);
    // The answer to the read that took command number readCommand: only the bytes that no
    // write queued after that read has set.
    void storeAnswer(quint32 addr, const QByteArray &bytes, quint32 readCommand);
    // Once every queued command has been answered no read is older than a write.
    void forgetWriteMarks() { m_writeMarks.clear(); }

    const QMap<QString, VarInfo> &varTable() const { return VarTable; }
    const QMap<quint32, uchar> &ecuMemMirror() const { return EcuMemMirror; }

private:
    void requestBytes(const QString &varName, quint32 addr, int count);
    void writeRawValue(quint32 addr, qint32 value, int count);
    // Sets mirror bytes for a write whose commands are queued next.
    void setWritten(quint32 addr, const QByteArray &bytes);
    int signedValue(quint32 addr, int count) const;
    static qint32 truncateToInt(double value);

    QMap<quint32, uchar> EcuMemMirror;
    // For each mirror byte set by a write still possibly behind a read: the number of the
    // write's first command.
    QHash<quint32, quint32> m_writeMarks;
    QMap<QString, VarInfo> VarTable;
    QByteArray MapWriteBuffer;
    CcpCommandSink *m_sink = nullptr;
};

#endif // ECUVARIABLES_H
