#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// Holds every file this process writes to at most the given size while it
// lives, as a full disk or a quota does: a write past the limit fails with
// "File too large" rather than killing the process, since SIGXFSZ is ignored
// meanwhile. Only the soft limit is lowered, so it goes back without privileges.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    struct rlimit m_previousLimit = {};
    struct sigaction m_previousAction = {};
    bool m_active = false;
};

#endif // FILESIZELIMIT_H
