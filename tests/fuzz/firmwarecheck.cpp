/*
 * Writes the input to a temporary file, lets S19Parser read it and compares the outcome with an
 * independent reading of the same bytes. A refused file ends the run after the checks on its error
 * and the work file. An accepted one is drained block by block into a FirmwareImage, written out
 * as S-records and drained again through a second parser. The temporary folder is shared by all
 * runs of the process, so files of one input are still there for the next.
 */
#include "firmwarecheck.h"

#include "appfolder.h"
#include "ecucontract.h"
#include "firmwarereading.h"
#include "fuzzcheck.h"
#include "s19parser.h"
#include "srecordwriter.h"
#include "testfiles.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>

namespace {

// Longest messages: a path twice, a quoted line of 40 escaped characters and the words.
constexpr int MaxReasonBeyondPaths = 300;

QString folder()
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    return dir.path();
}

// The flash a download erases; an accepted image stays inside it.
constexpr quint64 FlashStart = EcuContract::ApplicationStart;
// The first address past the erased area, so a block may end exactly here.
constexpr quint64 FlashEnd = FlashStart + EcuContract::ApplicationEraseSize;

// No byte of the image is given twice.
void checkNoOverlap(QVector<QPair<quint64, quint64>> ranges)
{
    std::sort(ranges.begin(), ranges.end());
    // After sorting by start, comparing neighbours is enough. Ends are exclusive: 0x100-0x110
    // followed by 0x110-0x120 passes.
    for (int i = 1; i < ranges.size(); ++i)
        FUZZ_CHECK(ranges.at(i).first >= ranges.at(i - 1).second);
}

// Every block and chunk of an accepted file.
FirmwareImage handedOut(S19Parser &parser)
{
    FirmwareImage image;
    QVector<QPair<quint64, quint64>> ranges;
    qint64 bytes = 0;
    // Small enough to split longer blocks: 250 bytes need at least three chunks.
    parser.chunkSize = 100;
    S19Block block;
    while (parser.nextBlock(block)) {
        FUZZ_CHECK(block.length > 0 && block.length <= S19Block::MaxLength);
        FUZZ_CHECK(quint32(block.data.size()) == block.length);
        // The sum is taken in 64 bits, so 0xFFFFFFF0 + 0x20 cannot wrap to a low address and pass.
        FUZZ_CHECK(block.address >= FlashStart && quint64(block.address) + block.length <= FlashEnd);
        ranges.append({block.address, quint64(block.address) + block.length});
        QByteArray joined;
        S19Chunk chunk;
        while (parser.nextChunk(block, chunk)) {
            FUZZ_CHECK(chunk.address == block.address + quint32(joined.size()));
            FUZZ_CHECK(chunk.size > 0 && chunk.size <= 100 && quint32(chunk.data.size()) == chunk.size);
            joined += chunk.data;
        }
        FUZZ_CHECK(joined == block.data);
        bytes += block.length;
        // add() joins adjacent blocks into one run, so the image does not depend on where the
        // parser cuts its blocks.
        image.add(block.address, block.data);
    }
    FUZZ_CHECK(!parser.hasError());
    FUZZ_CHECK(bytes == parser.total);
    checkNoOverlap(ranges);
    return image;
}

QByteArray asS19(const FirmwareImage &image)
{
    QByteArrayList records;
    // The count byte of an S3 record covers 4 address bytes, the data and the checksum, so 250
    // data bytes reach its limit of 255.
    for (const FirmwareImage::Run &run : image.runs())
        records += SRecordWriter::records(3, quint32(run.address), run.data, 250);
    records += SRecordWriter::record(7, 0, {});
    return records.join('\n') + '\n';
}

} // namespace

void FirmwareCheck::run(const uint8_t *data, size_t size, const QString &suffix)
{
    // Runs on the first input only, and before any parser exists, so that the work file lands in
    // the temporary folder.
    static const bool once = [] {
        FuzzCheck::quiet();
        AppFolder::setPath(folder());
        return true;
    }();
    Q_UNUSED(once);
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));
    const QString input = folder() + QStringLiteral("/input.") + suffix;
    FUZZ_CHECK(writeFileBytes(input, content));
    const QString workPath = AppFolder::filePath(QStringLiteral("language/lang.qml"));
    const QByteArray workBefore = fileBytes(workPath);

    S19Parser parser(input);
    if (parser.hasError()) {
        FUZZ_CHECK(!parser.errorString().isEmpty());
        FUZZ_CHECK(parser.errorString().size() <= MaxReasonBeyondPaths + 2 * (input.size() + workPath.size()));
        FUZZ_CHECK(parser.total == 0);
        S19Block block;
        FUZZ_CHECK(!parser.nextBlock(block) && !block.valid);
        FUZZ_CHECK(fileBytes(workPath) == workBefore);
        return;
    }
    // FirmwareReading gives an empty image, not a missing one, for a file without data, so an
    // accepted empty file has to be caught here.
    FUZZ_CHECK(parser.total > 0);
    // An accepted file's lines that carry data are all whole, and the reader
    // hands out exactly their bytes, each at its address, in their order.
    const std::optional<FirmwareImage> said =
            suffix == QLatin1String("s19") ? FirmwareReading::s19(content) : FirmwareReading::fw(content);
    FUZZ_CHECK(said.has_value());
    const FirmwareImage image = handedOut(parser);
    FUZZ_CHECK(image == *said);

    // Written as S19 whatever the input was, so an image from a .fw file also passes through the
    // other format.
    const QString again = folder() + QStringLiteral("/again.s19");
    FUZZ_CHECK(writeFileBytes(again, asS19(image)));
    S19Parser reread(again);
    FUZZ_CHECK(!reread.hasError());
    FUZZ_CHECK(reread.total == parser.total);
    FUZZ_CHECK(handedOut(reread) == image);
}
