#ifndef DAQLIST_H
#define DAQLIST_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

class CcpCommandQueue;
class EcuVariables;

// DAQ list 0: the live variables the ECU sends by itself, their byte addresses in
// ODT order, the commands that configure and start the list, and the DTOs that
// land in the memory mirror.
class DaqList
{
public:
    // A DTO after more than this time means the ECU still sends.
    static constexpr int DtoSilenceMs = 1000;

    DaqList(EcuVariables &variables, CcpCommandQueue &queue);

    // Rebuilds both lists from the variable table and queues the configuration.
    void setupDaq();
    bool configDaq(QList<quint32> addrs);
    // START_STOP of the whole list.
    void start();
    // Starts the list again when no DTO came within DtoSilenceMs (or none ever came).
    void restartIfSilent();
    // A DTO: PID (the ODT number) and seven bytes for that ODT's addresses.
    void storeDto(const QByteArray &dto);

    // Number of the last ODT that n DAQ bytes fill, seven to an ODT.
    static uchar lastOdtFor(int byteCount);

    const QList<QString> &daqVarList() const { return DaqVarList; }
    const QList<quint32> &daqAddrList() const { return DaqAddrList; }

private:
    EcuVariables &m_variables;
    CcpCommandQueue &m_queue;
    QList<quint32> DaqAddrList;
    QList<QString> DaqVarList;
    QElapsedTimer m_lastDtoTime; // invalid until the first DTO
};

#endif // DAQLIST_H
