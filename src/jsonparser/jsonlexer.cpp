/*
 * Splits JSON text into tokens for a caller that calls lex() repeatedly. Each call skips blanks,
 * then picks the token kind from the first character; strings, numbers and keywords are handed to
 * a helper that moves m_position past what it reads. The token code is the return value, while the
 * content of a string or number is left in m_symbol, to be fetched before the next lex() clears
 * it. The text itself is not changed, so position and line describe how far reading has got.
 */
#include "jsonlexer.h"

#include <limits>

namespace {

// ASCII only, unlike QChar::isDigit(), which accepts digits of other scripts; the callers subtract
// '0' from the unit, which would give nonsense for those.
bool isAsciiDigit(ushort unit)
{
    return unit >= '0' && unit <= '9';
}

bool isAsciiLower(ushort unit)
{
    return unit >= 'a' && unit <= 'z';
}

int hexDigitValue(QChar ch)
{
    const ushort unit = ch.unicode();
    if (isAsciiDigit(unit))
        return unit - '0';
    if (unit >= 'a' && unit <= 'f')
        return unit - 'a' + 10;
    if (unit >= 'A' && unit <= 'F')
        return unit - 'A' + 10;
    return -1;
}

// One byte of a \u escape; a pair that is not two hex digits counts as 0.
ushort hexPairValue(QChar high, QChar low)
{
    const int h = hexDigitValue(high);
    const int l = hexDigitValue(low);
    return (h < 0 || l < 0) ? 0 : ushort(h * 16 + l);
}

} // namespace

JsonLexer::JsonLexer(const QString &text)
    : m_text(text)
{
}

// Once the text is used up, each further call returns EndOfFile again.
int JsonLexer::lex()
{
    // Keywords, punctuation, errors and the end of the text therefore leave an invalid QVariant
    // behind.
    m_symbol = QVariant();
    while (m_position < m_text.size()) {
        const ushort unit = m_text.at(m_position).unicode();
        switch (unit) {
        case '\n':
            ++m_line;
            Q_FALLTHROUGH();
        case '\t':
        case '\r':
        case ' ':
            ++m_position;
            // Continues the while loop, not the switch, so a run of blanks is consumed within one
            // call.
            continue;
        case '{':
            ++m_position;
            return JsonToken::LeftBrace;
        case '}':
            ++m_position;
            return JsonToken::RightBrace;
        case '[':
            ++m_position;
            return JsonToken::LeftBracket;
        case ']':
            ++m_position;
            return JsonToken::RightBracket;
        case ':':
            ++m_position;
            return JsonToken::Colon;
        case ',':
            ++m_position;
            return JsonToken::Comma;
        case '"':
            return lexString();
        case '+':
        case '-':
            return lexNumber();
        default:
            break;
        }
        if (isAsciiDigit(unit))
            return lexNumber();
        if (isAsciiLower(unit))
            return lexWord();
        // The unreadable character stays unread, so the error points at it.
        return JsonToken::Error;
    }
    return JsonToken::EndOfFile;
}

QVariant JsonLexer::symbol() const
{
    return m_symbol;
}

int JsonLexer::line() const
{
    return m_line;
}

int JsonLexer::position() const
{
    return m_position;
}

int JsonLexer::lexString()
{
    const int size = m_text.size();
    // Steps over the opening quote, so start is the first character of the content.
    const int start = ++m_position;
    int i = start;
    while (i < size && m_text.at(i) != QLatin1Char('"') && m_text.at(i) != QLatin1Char('\\'))
        ++i;
    if (i < size && m_text.at(i) == QLatin1Char('"')) {
        // No escapes: one copy of the text between the quotes.
        m_symbol = m_text.mid(start, i - start);
        m_position = i + 1;
        return JsonToken::String;
    }

    // A backslash or the end of the text stopped the scan. The plain part so far is kept, and the
    // loop goes on from i, which still points at the backslash.
    QString value = m_text.mid(start, i - start);
    bool escapePending = false;
    while (i < size) {
        const QChar ch = m_text.at(i++);
        if (escapePending) {
            escapePending = false;
            switch (ch.unicode()) {
            case 'b': value += QChar(0x08); break;
            case 'f': value += QChar(0x0c); break;
            case 'n': value += QChar(0x0a); break;
            case 'r': value += QChar(0x0d); break;
            case 't': value += QChar(0x09); break;
            case 'u':
                // Four digits and at least the closing quote must follow.
                if (size - i >= 5) {
                    value += QChar(ushort(hexPairValue(m_text.at(i), m_text.at(i + 1)) << 8
                                          | hexPairValue(m_text.at(i + 2), m_text.at(i + 3))));
                    i += 4;
                } else {
                    value += ch;
                }
                break;
            default:
                // Covers the quote, the backslash and the slash, which stand for themselves after
                // a backslash.
                value += ch;
                break;
            }
        } else if (ch == QLatin1Char('\\')) {
            escapePending = true;
        } else if (ch == QLatin1Char('"')) {
            m_symbol = value;
            m_position = i;
            return JsonToken::String;
        } else {
            value += ch;
        }
    }
    // No closing quote was found: the rest of the text is consumed and m_symbol stays invalid.
    m_position = size;
    return JsonToken::Error;
}

int JsonLexer::lexNumber()
{
    const int size = m_text.size();
    const int start = m_position;
    const bool negative = m_text.at(m_position) == QLatin1Char('-');
    if (negative || m_text.at(m_position) == QLatin1Char('+'))
        ++m_position;

    // Accumulated as a non-positive number, so the most negative 64-bit value
    // fits; a run of digits that leaves the range is read as a double instead.
    const qint64 limit = negative ? std::numeric_limits<qint64>::min()
                                  : -std::numeric_limits<qint64>::max();
    qint64 accumulator = 0;
    bool floating = false;
    for (; m_position < size; ++m_position) {
        const ushort unit = m_text.at(m_position).unicode();
        if (unit == '+' || unit == '-')
            continue;
        if (unit == '.' || unit == 'e' || unit == 'E') {
            floating = true;
            continue;
        }
        if (!isAsciiDigit(unit))
            break;
        if (floating)
            continue;
        const int digit = unit - '0';
        // Tests before multiplying, as signed overflow is undefined. With accumulator at
        // -922337203685477580 and no minus sign, a 7 still fits, but for an 8 the bound is
        // -922337203685477579 and the number turns floating.
        if (accumulator < (limit + digit) / 10)
            floating = true;
        else
            accumulator = accumulator * 10 - digit;
    }

    if (floating) {
        bool ok = false;
        // Converts the whole token from its start, sign included, so the digits the loop skipped
        // after switching to floating are not lost.
        const double value = m_text.midRef(start, m_position - start).toDouble(&ok);
        // toDouble gives infinity for an overflow such as "1e400"; that reads as 0 too.
        m_symbol = ok ? value : 0.0;
    } else {
        m_symbol = qlonglong(negative ? accumulator : -accumulator);
    }
    return JsonToken::Number;
}

int JsonLexer::lexWord()
{
    const int start = m_position;
    // Takes the whole run of lower-case letters before comparing, so "nullx" is one Error rather
    // than null followed by something else.
    while (m_position < m_text.size() && isAsciiLower(m_text.at(m_position).unicode()))
        ++m_position;
    const QStringRef word = m_text.midRef(start, m_position - start);
    if (word == QLatin1String("true"))
        return JsonToken::KeywordTrue;
    if (word == QLatin1String("false"))
        return JsonToken::KeywordFalse;
    if (word == QLatin1String("null"))
        return JsonToken::KeywordNull;
    return JsonToken::Error;
}
