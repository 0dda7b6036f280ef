#ifndef PTYENDPOINT_H
#define PTYENDPOINT_H

#include "hostlinesettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
class QTemporaryDir;
class QTimer;

// The simulator's end of the serial line: the master side of a pseudo-terminal whose
// slave the host opens as its serial port.
//
// A pty master cannot tell "slave closed" apart from an error except by POLLHUP, and
// reads fail with EIO meanwhile; bytes written then would be echoed back and handed to
// the next open. So the endpoint watches the slave from a timer, keeps its read notifier
// off while the slave is closed, and drops (and counts) what it is asked to write then.
// It writes at once: how long bytes take on the line is SimWire's business.
//
// The host always gets a link (a symlink) to the slave, never the slave's own name: pty
// numbers are handed out again at once to any process, so a host that still reopens
// /dev/pts/N after this endpoint has closed would reach a stranger's simulator. Without a
// link path the link lies in a temporary folder of the endpoint's own.
class PtyEndpoint : public QObject
{
    Q_OBJECT
public:
    static constexpr int WatchIntervalMs = 20;
    // Output waiting for the host beyond this is dropped.
    static constexpr int MaxQueuedBytes = 1 << 20;

    explicit PtyEndpoint(QObject *parent = nullptr);
    ~PtyEndpoint() override;

    // Creates a new pty (closing any previous one) and points the link at it; false, with
    // nothing open, when either cannot be made.
    bool open();
    // Closes the master, as if the adapter were pulled out; the link name goes with it.
    void close();
    bool isOpen() const;
    QString slavePath() const;

    // The name the host opens: a symlink to the slave at path, or in the endpoint's own
    // temporary folder when path is empty. Applied at once when open.
    bool setLinkPath(const QString &path);
    QString linkPath() const;
    bool removeLink();
    bool restoreLink();

    // Whether the host has the slave open right now.
    bool isHostOpen() const;
    HostLineSettings hostLineSettings() const;

    // Hands bytes to the host; what its full input buffer cannot take yet follows later.
    void write(const QByteArray &bytes);
    // Counts bytes meant for the host that never reached it.
    void discard(qint64 count);
    quint64 droppedBytes() const;

signals:
    void bytesReceived(const QByteArray &bytes);
    void hostOpened();
    void hostClosed();

private:
    enum class ReadResult { Data, Empty, HungUp };
    void release();
    QString privateLinkPath();
    ReadResult readChunk();
    void readAvailable();
    void refreshHostState();
    void setHostOpen(bool open);
    bool canWriteToHost() const;
    void flush();
    void scheduleFlush();
    void dropQueued();

    int m_master = -1;
    QString m_slavePath;
    QString m_linkPath;
    // Holds the link when no path was given; removed with the endpoint.
    std::unique_ptr<QTemporaryDir> m_privateFolder;
    bool m_hostOpen = false;
    QSocketNotifier *m_readNotifier = nullptr;
    QTimer *m_watchTimer;
    QTimer *m_flushTimer;
    QByteArray m_queue;
    quint64 m_dropped = 0;
};

#endif // PTYENDPOINT_H
