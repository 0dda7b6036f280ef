#ifndef CCPCOMMANDTABLE_H
#define CCPCOMMANDTABLE_H

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// What each CCP command the queue carries does to the ECU's MTA 0, and so how it may be
// repeated and whether its reads may be merged. One table serves the queue's belief about
// the MTA, its repeats and its merging of reads. A command the table does not know, or a
// CRO that is not a whole message, leaves the MTA unknown: a transfer that follows it then
// cannot be repeated where it belongs.
class CcpCommandTable
{
public:
    enum class MtaEffect {
        Keeps,
        // SET_MTA: to its address, for MTA 0 with address extension 0; any other MTA or
        // extension is not followed, so the MTA counts as unknown.
        Sets,
        // DNLOAD: by its size byte.
        AdvancesBySize,
        // DNLOAD_6: by six.
        AdvancesBySix,
        // A new session or its end: where the MTA stands is not ours to know.
        Forgets,
    };

    struct Entry
    {
        quint8 code;
        MtaEffect mta;
        // Carried out at the MTA, which it moves: the ECU may have run it and only its
        // answer was lost, so a repeat goes behind a SET_MTA to where it first ran.
        bool repeatNeedsPositioning;
        // A read of the address and size it carries itself: one answer serves every reader.
        bool readsMayMerge;
    };

    // Null for a command the table does not know or a CRO of another length.
    static const Entry *find(const QByteArray &cro);
    // Where MTA 0 stands once cro has run with it at mta.
    static std::optional<quint32> mtaAfter(const QByteArray &cro, std::optional<quint32> mta);
    static bool repeatNeedsPositioning(const QByteArray &cro);
    static bool readsMayMerge(const QByteArray &cro);
};

#endif // CCPCOMMANDTABLE_H
