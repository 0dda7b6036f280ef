/*
 * Turns the line-fault options of the command line into calls on the simulator. The constructor
 * describes the options, addTo registers them, and applyTo reads them back once the parser has
 * processed the arguments. Options built on a command scope share parseStrike, while the delay and
 * the connect counter have checks of their own. Faults are applied one by one, so those accepted
 * before a bad value stay set when applyTo returns false.
 */
#include "simfaultoptions.h"

#include "ccpprotocol.h"
#include "ecusimulator.h"
#include "simfaults.h"

#include <QCommandLineParser>

#include <functional>

namespace {
// Serves both the parser and the help text, so a new entry is accepted and listed at once, in this
// order.
const struct
{
    const char *name;
    int command;
} CommandNames[] = {
    {"any", FaultScope::AnyCommand},
    {"live", FaultScope::NoCommand},
    {"connect", CcpCommand::Connect},
    {"set-mta", CcpCommand::SetMta},
    {"dnload", CcpCommand::Dnload},
    {"start-stop", CcpCommand::StartStop},
    {"disconnect", CcpCommand::Disconnect},
    {"start-stop-all", CcpCommand::StartStopAll},
    {"short-up", CcpCommand::ShortUp},
    {"set-daq-ptr", CcpCommand::SetDaqPtr},
    {"write-daq", CcpCommand::WriteDaq},
    {"dnload6", CcpCommand::Dnload6},
    {"clear-memory", BootCommand::ClearMemory},
    {"get-seed", BootCommand::GetSeed},
    {"unlock", BootCommand::Unlock},
    {"program", BootCommand::Program},
    {"program6", BootCommand::Program6},
};

// The help text, the range check and the error message all take the limit from here.
constexpr int MaxLateMs = 60000;
const QString StrikeSyntax = QStringLiteral("COMMAND[:EVERY[:COUNT]]");
} // namespace

SimFaultOptions::SimFaultOptions()
    : m_lostReplies(QStringLiteral("lost-replies"),
                    QStringLiteral("Carry out commands but lose their replies on the way back."), StrikeSyntax)
    , m_lostFrames(QStringLiteral("lost-frames"),
                   QStringLiteral("Lose command frames on the bus, so that the ECU never runs them."), StrikeSyntax)
    , m_heldReplies(QStringLiteral("held-replies"),
                    QStringLiteral("Hold replies back, each until the next reply, and send both in one write."),
                    StrikeSyntax)
    , m_lateReplies(QStringLiteral("late-replies"),
                    QStringLiteral("Send replies MS milliseconds (1 to %1) late, to COMMAND only if given.").arg(MaxLateMs),
                    QStringLiteral("MS[:COMMAND]"))
    , m_flippedBits(QStringLiteral("flipped-bits"),
                    QStringLiteral("Flip one bit of frames to the tool behind their CRC (COMMAND live: the frames that "
                                   "answer no command)."),
                    QStringLiteral("COMMAND[:EVERY]"))
    , m_connectCtr(QStringLiteral("connect-ctr"),
                   QStringLiteral("Answer every CONNECT with the counter HEX (00 to ff) in place of its own, as an ECU "
                                  "that does not echo it."),
                   QStringLiteral("HEX"))
{
}

void SimFaultOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_lostReplies, m_lostFrames, m_heldReplies, m_lateReplies, m_flippedBits, m_connectCtr});
}

// Also appended to the error messages about a bad COMMAND, so it has to read well after another
// sentence.
QString SimFaultOptions::syntax()
{
    QStringList names;
    for (const auto &entry : CommandNames)
        names << QString::fromLatin1(entry.name);
    return QStringLiteral("In the line-fault options COMMAND is %1 or a code such as 0x23; EVERY strikes every n-th "
                          "frame in scope (default 1), COUNT ends the fault after that many (default: no end).")
        .arg(names.join(QStringLiteral(", ")));
}

bool SimFaultOptions::applyTo(const QCommandLineParser &parser, EcuSimulator &simulator, QString *error) const
{
    // The entries hold references to the options and the simulator, so the table must not outlive
    // this call. The number is how many colon-separated parts are allowed: flipped bits take no
    // COUNT, so live:2:3 is refused there.
    const struct
    {
        const QCommandLineOption &option;
        int parts;
        std::function<void(const Strike &)> apply;
    } strikes[] = {
        {m_lostReplies, 3, [&](const Strike &s) { simulator.setLostReplies(true, s.command, s.every, s.count); }},
        {m_lostFrames, 3, [&](const Strike &s) { simulator.setLostFrames(true, s.command, s.every, s.count); }},
        {m_heldReplies, 3, [&](const Strike &s) { simulator.setHeldReplies(true, s.command, s.every, s.count); }},
        {m_flippedBits, 2, [&](const Strike &s) { simulator.setFlippedBits(true, s.command, s.every); }},
    };
    for (const auto &fault : strikes) {
        if (!parser.isSet(fault.option))
            continue;
        // A fresh object for each option, so that an omitted EVERY or COUNT falls back to the
        // defaults and not to the previous option's numbers.
        Strike strike;
        if (!parseStrike(parser.value(fault.option), fault.parts, &strike)) {
            *error = QStringLiteral("--%1 takes %2. %3").arg(fault.option.names().first(), fault.option.valueName(), syntax());
            return false;
        }
        fault.apply(strike);
    }
    if (parser.isSet(m_lateReplies)) {
        // 250:connect delays only the CONNECT replies by 250 ms; a plain 250 leaves the scope at
        // any command. An empty value still yields one part, which then fails as a number.
        const QStringList parts = parser.value(m_lateReplies).split(QLatin1Char(':'));
        bool ok = false;
        const int ms = parts.first().toInt(&ok);
        int command = FaultScope::AnyCommand;
        if (!ok || ms < 1 || ms > MaxLateMs || parts.size() > 2 || (parts.size() == 2 && !parseCommand(parts.at(1), &command))) {
            *error = QStringLiteral("--late-replies takes MS[:COMMAND], MS from 1 to %1. %2").arg(MaxLateMs).arg(syntax());
            return false;
        }
        simulator.setLateReply(ms, command);
    }
    if (parser.isSet(m_connectCtr)) {
        bool ok = false;
        // Read in base 16 without needing a prefix: 1f becomes 31, while 100 is 256 and is
        // refused.
        const uint ctr = parser.value(m_connectCtr).toUInt(&ok, 16);
        if (!ok || ctr > 0xFF) {
            *error = QStringLiteral("--connect-ctr takes a hexadecimal counter from 00 to ff");
            return false;
        }
        simulator.setConnectCtr(int(ctr));
    }
    return true;
}

// Splits dnload:3:2 into the Dnload command, every 3 and count 2. Parts left out do not touch the
// strike, so the caller's defaults hold. After a false return it may be partly filled and must not
// be used.
bool SimFaultOptions::parseStrike(const QString &text, int allowedParts, Strike *strike)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > allowedParts || !parseCommand(parts.first(), &strike->command))
        return false;
    // Starts true because a lone COMMAND has no number to convert.
    bool ok = true;
    if (parts.size() > 1)
        strike->every = parts.at(1).toInt(&ok);
    if (!ok || strike->every < 1)
        return false;
    if (parts.size() > 2)
        strike->count = parts.at(2).toInt(&ok);
    // The lower limit of 1 applies only to a COUNT that was given; the default is not checked.
    return ok && (parts.size() < 3 || strike->count >= 1);
}

// Names must match exactly, including case. The result is written only on success, so a caller may
// preset a default.
bool SimFaultOptions::parseCommand(const QString &text, int *command)
{
    for (const auto &entry : CommandNames) {
        if (text == QLatin1String(entry.name)) {
            *command = entry.command;
            return true;
        }
    }
    bool ok = false;
    // The prefix is required: 0x23 becomes 35, but a bare 23 leaves ok false and is refused.
    const uint code = text.startsWith(QLatin1String("0x")) ? text.mid(2).toUInt(&ok, 16) : 0;
    if (!ok || code > 0xFF)
        return false;
    *command = int(code);
    return true;
}
