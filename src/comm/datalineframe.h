#ifndef DATALINEFRAME_H
#define DATALINEFRAME_H

#include <QByteArray>
#include <QtGlobal>

// Frame types on the serial line between the PC and the data-line adapter.
enum DatalineFrameType : uchar {
    FrameHandshake = 0x12,
    FrameCanTx = 0x13,
    FrameCmd15 = 0x15,
    FrameLineStatus = 0x20,
    FrameCanRx = 0x21,
    FrameTxStatus = 0x22,
};

// How one direction's frames are told apart in a byte stream.
struct DatalineFrameRules
{
    uchar start;           // the start byte of every frame
    int judgedFrom;        // bytes needed from the start byte on before the length byte is judged
    bool (*lengthOk)(int); // whether a length byte can belong to a frame
};

// One frame on the serial line: start byte, length of the whole frame, type, the
// type's data, and the CRC-7 of everything before it. Every part of the product and
// the simulator that builds or cuts these frames does it here.
class DatalineFrame
{
public:
    static constexpr uchar StartToAdapter = 0xA1;
    static constexpr uchar StartFromAdapter = 0xB1;
    static constexpr int MinLength = 5;
    static constexpr int MaxLength = 127;
    // A status frame, and a CAN frame of the adapter with its eight data bytes.
    static constexpr int StatusLength = 5;
    static constexpr int CanRxLength = 19;
    // Identifier (4 bytes), two spare bytes and the DLC before a CAN frame's data.
    static constexpr int CanHeaderLength = 7;

    // The published CRC-7/MMC (polynomial 0x09, no reflection, no final XOR).
    static uchar crc7(uchar init, const char *data, uint len);
    static bool crcMatches(const QByteArray &frame);
    // Whether a length byte can belong to any frame.
    static bool isPossibleLength(int length);

    // start, length, payload (type byte first), CRC-7.
    static QByteArray build(uchar start, const QByteArray &payload);
    // A CAN frame for the adapter to send: type, identifier most significant byte
    // first, two spare bytes, DLC and the data.
    static QByteArray canTxPayload(quint32 canId, const QByteArray &data);
    // The identifier of a CAN frame from the adapter, which sends it least significant byte first.
    static quint32 canRxId(const QByteArray &frame);

    enum class Cut {
        Frame,     // a whole frame of the given length stands at the front
        NeedMore,  // the front may start a frame that has not fully arrived
        NoStart,   // no start byte in the buffer; nothing was dropped
        BadLength, // the start byte at the front has a length no frame has
    };
    struct Found
    {
        Cut cut;
        int length;
    };
    // Drops the bytes before the first start byte, then judges the frame at the front.
    // The frame itself, or a bad start byte, is left for the caller to take or skip.
    static Found seek(QByteArray &buffer, const DatalineFrameRules &rules);
};

#endif // DATALINEFRAME_H
