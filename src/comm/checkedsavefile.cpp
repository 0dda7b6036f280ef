#include "checkedsavefile.h"

CheckedSaveFile::CheckedSaveFile(const QString &fileName)
    : m_file(fileName)
{
}

bool CheckedSaveFile::open()
{
    // Unbuffered: a write that does not fit fails at once and with the system's
    // reason, rather than later inside a flush that reports none.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    m_error = m_file.errorString();
    return false;
}

bool CheckedSaveFile::write(const QByteArray &bytes)
{
    if (!m_error.isEmpty())
        return false;
    // A short count is no error to Qt; writing the rest either gets it there or
    // fails with the reason (disk full, file too large).
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return fail();
        done += written;
    }
    return true;
}

bool CheckedSaveFile::commit()
{
    if (!m_error.isEmpty())
        return false;
    if (!m_file.flush())
        return fail();
    if (m_file.commit())
        return true;
    // The commit has already thrown the temporary file away.
    m_error = m_file.errorString();
    return false;
}

QString CheckedSaveFile::save(const QString &fileName, const QByteArray &bytes)
{
    CheckedSaveFile file(fileName);
    if (file.open() && file.write(bytes))
        file.commit();
    return file.errorString();
}

bool CheckedSaveFile::fail()
{
    // Taken before cancelWriting, which puts its own text in its place.
    m_error = m_file.errorString();
    m_file.cancelWriting();
    return false;
}
