#ifndef BOUNDEDLOG_H
#define BOUNDEDLOG_H

#include <QList>

// A record list that keeps only the newest entries, so a simulator left running
// for hours cannot grow without bound.
template <typename T>
class BoundedLog
{
public:
    explicit BoundedLog(int capacity = 100000) : m_capacity(capacity) {}

    void append(const T &entry)
    {
        if (m_entries.size() >= m_capacity)
            m_entries.removeFirst();
        m_entries.append(entry);
    }
    const QList<T> &entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    int m_capacity;
    QList<T> m_entries;
};

#endif // BOUNDEDLOG_H
