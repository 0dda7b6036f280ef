/*
 * Collects reads in one buffer and takes frames off its front until seek finds no start byte or
 * too few bytes. Frames are returned without a CRC check.
 */
#include "datalinecutter.h"

#include "datalineframe.h"

namespace {
const DatalineFrameRules FromAdapter{DatalineFrame::StartFromAdapter, 2, DatalineFrame::isPossibleLength};
} // namespace

// A start byte with an impossible length is skipped and the search goes on behind it.
QList<QByteArray> DatalineCutter::cut(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QList<QByteArray> frames;
    for (;;) {
        const DatalineFrame::Found found = DatalineFrame::seek(m_buffer, FromAdapter);
        switch (found.cut) {
        case DatalineFrame::Cut::NoStart:
            m_buffer.clear();
            return frames;
        case DatalineFrame::Cut::NeedMore:
            return frames;
        case DatalineFrame::Cut::BadLength:
            // Only the start byte goes, because a real frame may begin among the bytes right
            // behind it.
            m_buffer.remove(0, 1);
            break;
        case DatalineFrame::Cut::Frame:
            frames.append(m_buffer.left(found.length));
            m_buffer.remove(0, found.length);
            break;
        }
    }
}
