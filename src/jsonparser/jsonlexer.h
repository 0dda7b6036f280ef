#ifndef JSONLEXER_H
#define JSONLEXER_H

#include <QString>
#include <QVariant>

// Token codes returned by JsonLexer::lex. The grammar in jsonparser.g declares
// its tokens in this order, so these are also the parser's terminal numbers.
namespace JsonToken {
enum Code {
    EndOfFile = 0,
    String,
    Number,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Colon,
    Comma,
    KeywordFalse,
    KeywordTrue,
    KeywordNull,
    Error
};
}

class JsonLexer
{
public:
    explicit JsonLexer(const QString &text);

    int lex();
    QVariant symbol() const;
    int line() const;
    int position() const;

private:
    int lexString();
    int lexNumber();
    int lexWord();

    QString m_text;
    int m_line = 1;
    int m_position = 0;
    QVariant m_symbol;
};

#endif // JSONLEXER_H
