#ifndef DATALINECUTTER_H
#define DATALINECUTTER_H

#include <QByteArray>
#include <QList>

// Cuts the adapter's frames out of the received byte stream. Only a 0xB1 with a
// possible length can start a frame; anything else is dropped at once, so at
// most one partial frame is ever kept, and the frames come out the same however
// the stream was split into reads.
class DatalineCutter
{
public:
    // Appends one read and returns the frames it completed, in order.
    QList<QByteArray> cut(const QByteArray &bytes);
    // The bytes kept for a frame that has not fully arrived.
    int pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};

#endif // DATALINECUTTER_H
