/*
 * Follows a load by sequence numbers: begin notes the counter, end turns the commands built since
 * into a range, and the queue is searched for pending ones inside it. The queue announces a drop
 * beforehand, while they can still be counted.
 */
#include "paramsetloadwatch.h"

#include "ccpcommandqueue.h"
#include "filelog.h"

#include <algorithm>

ParamSetLoadWatch::ParamSetLoadWatch(CcpCommandQueue *queue, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
{
    connect(m_queue, &CcpCommandQueue::aboutToDrop, this, &ParamSetLoadWatch::queueAboutToDrop);
}

void ParamSetLoadWatch::begin()
{
    if (isPending())
        return;
    m_first = m_queue->commandCounter();
    m_count = 0;
}

void ParamSetLoadWatch::end()
{
    m_count = m_queue->commandCounter() - m_first;
}

bool ParamSetLoadWatch::isPending() const
{
    return unacknowledged() > 0;
}

int ParamSetLoadWatch::unacknowledged() const
{
    const QList<CmdItem> &queue = m_queue->cmdQueue();
    // Unsigned differences: the range stays whole when the counter wraps.
    return int(std::count_if(queue.cbegin(), queue.cend(), [this](const CmdItem &item) {
        // With m_first 4294967294 and m_count 5, seq 1 is 3 past the start and counts.
        return item.state == CcpProtocol::PendingState && item.seq - m_first < m_count;
    }));
}

void ParamSetLoadWatch::queueAboutToDrop()
{
    const int left = unacknowledged();
    if (left == 0)
        return;
    qCDebug(lcFiles) << "parameter-set load cut off:" << left << "of" << m_count << "commands not acknowledged";
    // Emptied before the signal, so a slot finds nothing pending.
    m_count = 0;
    emit cut();
}
