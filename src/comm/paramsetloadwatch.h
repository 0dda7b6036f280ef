#ifndef PARAMSETLOADWATCH_H
#define PARAMSETLOADWATCH_H

#include <QObject>

class CcpCommandQueue;

// Whether the commands of a whole-set load reached the ECU. The load is pending
// from the moment it queued its commands until the ECU has acknowledged the last
// of them; when the queue drops any of them first (it gave up, or the link was
// reset), the load was cut off and the ECU holds only part of the set. A load
// begun while another is pending joins it.
class ParamSetLoadWatch : public QObject
{
    Q_OBJECT
public:
    explicit ParamSetLoadWatch(CcpCommandQueue *queue, QObject *parent = nullptr);

    // Around everything one load queues.
    void begin();
    void end();
    bool isPending() const;

signals:
    void cut();

private:
    void queueAboutToDrop();
    // Queued commands of the load that the ECU has not acknowledged yet.
    int unacknowledged() const;

    CcpCommandQueue *m_queue;
    quint32 m_first = 0; // counter value of the load's first command
    quint32 m_count = 0; // commands built from there to the load's end
};

#endif // PARAMSETLOADWATCH_H
