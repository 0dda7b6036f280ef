/*
 * Lowers the process's soft file-size limit for an object's lifetime, then puts back both the
 * limit and the signal action.
 */
#include "filesizelimit.h"

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    if (getrlimit(RLIMIT_FSIZE, &m_previousLimit) != 0 || sigaction(SIGXFSZ, &ignore, &m_previousAction) != 0)
        return;
    struct rlimit lowered = m_previousLimit;
    lowered.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    if (!m_active)
        sigaction(SIGXFSZ, &m_previousAction, nullptr);
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_active)
        return;
    // The limit goes back first, so no write can meet the lowered limit once SIGXFSZ has its
    // earlier action again.
    setrlimit(RLIMIT_FSIZE, &m_previousLimit);
    sigaction(SIGXFSZ, &m_previousAction, nullptr);
}
