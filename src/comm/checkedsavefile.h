#ifndef CHECKEDSAVEFILE_H
#define CHECKEDSAVEFILE_H

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes a file beside its target and puts it in place only when every byte got
// there, so a save that fails part-way (a full disk, a file-size limit) leaves the
// old file as it was. QSaveFile alone takes a short write for a whole one and
// renames its temporary file over the target even when the flush inside its
// commit failed; here every write is counted, the data is flushed before the
// commit, and the first failure cancels the file.
class CheckedSaveFile
{
public:
    explicit CheckedSaveFile(const QString &fileName);

    bool open();
    // False once anything has failed; a write after a failure does nothing.
    bool write(const QByteArray &bytes);
    // Puts the file in place; false, the old file untouched, after any failure.
    bool commit();
    // Why the file is not saved; empty while nothing has failed.
    QString errorString() const { return m_error; }

    // A whole file in one write: empty on success, else why it was not saved.
    static QString save(const QString &fileName, const QByteArray &bytes);

private:
    bool fail();

    QSaveFile m_file;
    QString m_error;
};

#endif // CHECKEDSAVEFILE_H
