#ifndef S19PARSER_H
#define S19PARSER_H

#include "flashimagecheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <memory>

class CheckedSaveFile;
class QFile;
class QIODevice;

// A run of contiguous firmware bytes and where it goes in ECU memory.
struct S19Block
{
    // The most bytes one block may hold; longer runs are split.
    static constexpr quint32 MaxLength = 0x30000;

    bool valid = false; // the block still holds chunks not yet handed out
    quint32 address = 0;
    quint32 length = 0;
    QByteArray data; // exactly length bytes
};

// The piece of a block that one programming pass sends.
struct S19Chunk
{
    quint32 address = 0;
    quint32 size = 0;
    QByteArray data; // exactly size bytes
};

// Turns a firmware file (.s19 Motorola S-records or .fw Base64 block text) into
// the block text of the work file language/lang.qml, then hands it out block by
// block and chunk by chunk. The whole file is checked at construction, so a
// download can refuse it before it touches the ECU.
class S19Parser
{
    Q_DECLARE_TR_FUNCTIONS(S19Parser)
public:
    explicit S19Parser(const QString &file);
    ~S19Parser();
    S19Parser(const S19Parser &) = delete;
    S19Parser &operator=(const S19Parser &) = delete;

    // True when the file was unreadable or had nothing to flash (known right
    // after construction), or when a block of the work file was malformed.
    bool hasError() const;
    QString errorString() const;

    // False at the end of the work file and for a malformed block; hasError()
    // tells the two apart. Blocks without bytes are skipped.
    bool nextBlock(S19Block &block);
    // False when the block has no bytes left to hand out.
    bool nextChunk(S19Block &block, S19Chunk &chunk);
    void close();

    // Set by the download before the first block.
    qint16 chunkSize = 128;
    // Data bytes in the work file: the download's progress maximum.
    qint32 total = 0;

private:
    bool parseS19();
    bool parseFw();
    bool fail(const QString &error);
    bool failWorkFile(const QString &reason);
    bool openFirmware(QFile &firmware);
    bool openWorkFile(CheckedSaveFile &out);
    bool finishWorkFile(CheckedSaveFile &out, S19Block &pending);
    void writeBlock(CheckedSaveFile &out, S19Block &pending);
    void startBlock(CheckedSaveFile &out, S19Block &pending, quint32 address);
    bool addData(CheckedSaveFile &out, S19Block &pending, quint32 address, const QByteArray &bytes);
    bool readHeader(QIODevice &in, const QString &source, S19Block &block);
    bool readData(QIODevice &in, const QString &source, S19Block &block);

    QString headerLine;
    qint32 chunkCount = 0;
    qint32 blocksRead = 0;
    std::unique_ptr<QFile> workFile;
    QString workPath;
    QString firmwarePath;
    QString errorText;
    FlashImageCheck flashCheck;
};

#endif // S19PARSER_H
