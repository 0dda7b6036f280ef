/*
 * Marks and counts the form's translation lookups by prefixing each source text.
 */
#include "markingtranslator.h"

// An empty comment: a marked style sheet still parses.
const QString MarkingTranslator::Mark = QStringLiteral("/**/");

QString MarkingTranslator::translate(const char *context, const char *sourceText,
                                     const char *, int) const
{
    // A null string means no translation, so texts of other contexts stay unmarked and uncounted.
    if (qstrcmp(context, "MainGUI") != 0)
        return QString();
    ++m_lookups;
    return Mark + QString::fromUtf8(sourceText);
}

bool MarkingTranslator::isMarked(const QString &text)
{
    return text.startsWith(Mark);
}

QString MarkingTranslator::unmarked(const QString &text)
{
    return isMarked(text) ? text.mid(Mark.size()) : text;
}
