/*
 * Flattens the variables into one list of byte addresses in which index 7 * ODT + element names a
 * byte's place. The configuration commands and the storing of DTOs both use this index, so
 * setupDaq comes before start and storeDto, which read the list it fills.
 */
#include "daqlist.h"

#include "ccpcommandqueue.h"
#include "ecuvariables.h"
#include "namelists.h"

namespace {
constexpr int OdtSize = CcpProtocol::OdtSize;
} // namespace

DaqList::DaqList(EcuVariables &variables, CcpCommandQueue &queue)
    : m_variables(variables)
    , m_queue(queue)
{
}

void DaqList::setupDaq()
{
    DaqVarList = NameLists::daqVariables();
    DaqAddrList.clear();
    for (const QString &name : qAsConst(DaqVarList)) {
        const VarInfo info = m_variables.varTable().value(name);
        for (int i = 0; i < info.byte; ++i)
            DaqAddrList.append(quint32(info.addr) + quint32(i));
    }
    configDaq(DaqAddrList);
}

bool DaqList::configDaq(QList<quint32> addrs)
{
    m_queue.sendStartStopAllCmd(0);
    uchar odt = 0;
    uchar element = 0;
    for (int i = 0; i < addrs.size(); ++i) {
        m_queue.sendSetDaqPtrCmd(0, odt, element);
        // The index equals i: for i = 9, odt is 1 and element is 2. The pointer command goes first
        // because WRITE_DAQ fills the element it selected.
        m_queue.sendWriteDaqCmd(addrs.at(OdtSize * odt + element));
        if (++element >= OdtSize) {
            element = 0;
            ++odt;
        }
    }
    return true;
}

void DaqList::start()
{
    m_queue.sendStartStopCmd(1, 0, lastOdtFor(DaqAddrList.size()));
}

void DaqList::restartIfSilent()
{
    if (m_lastDtoTime.isValid() && !m_lastDtoTime.hasExpired(DtoSilenceMs))
        return;
    start();
}

void DaqList::storeDto(const QByteArray &dto)
{
    const int odt = uchar(dto.at(0));
    // Stops at the seventh byte, the list's end or the DTO's end, whichever comes first, so the
    // unused tail of a part-filled last ODT is ignored.
    for (int k = 0; k < OdtSize && OdtSize * odt + k < DaqAddrList.size() && 1 + k < dto.size(); ++k)
        m_variables.storeBytes(DaqAddrList.at(OdtSize * odt + k), dto.mid(1 + k, 1));
    m_lastDtoTime.start();
}

uchar DaqList::lastOdtFor(int byteCount)
{
    // ODTs count from 0: 14 bytes end in ODT 1, 15 bytes in ODT 2.
    return uchar(byteCount % OdtSize == 0 ? byteCount / OdtSize - 1 : byteCount / OdtSize);
}
