/*
 * Runs a fresh lexer and parser over each text and keeps either the value or the error message,
 * replacing the outcome before it.
 */
#include "jsonreader.h"

#include "jsonlexer.h"
#include "jsonparser.h"

bool JsonReader::parse(const QString &text)
{
    JsonLexer lexer(text);
    JsonParser parser;
    if (parser.parse(&lexer)) {
        m_errorString.clear();
        m_result = parser.result();
        return true;
    }
    m_errorString = parser.errorMessage();
    m_result = QVariant();
    return false;
}

QVariant JsonReader::result() const
{
    return m_result;
}

QString JsonReader::errorString() const
{
    return m_errorString;
}
