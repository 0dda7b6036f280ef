-- Grammar of the JSON reader. qlalr turns it into the tables of JsonGrammar
-- (jsongrammar_p.h, jsongrammar.cpp) and into jsonparser.h / jsonparser.cpp,
-- which hold the code blocks below with one case per grammar rule.

%parser JsonGrammar
%decl jsonparser.h
%impl jsonparser.cpp

-- Declared in the order of JsonToken so that qlalr numbers them the same;
-- the end of the text is qlalr's own EOF_SYMBOL, number 0.
%token_prefix T_
%token STRING "string"
%token NUMBER "number"
%token LBRACE "{"
%token RBRACE "}"
%token LBRACKET "["
%token RBRACKET "]"
%token COLON ":"
%token COMMA ","
%token FALSE "false"
%token TRUE "true"
%token NULL "null"
%token ERROR "error"

%start Root

/:
#ifndef JSONPARSER_H
#define JSONPARSER_H

#include "$header"

#include <QString>
#include <QVariant>
#include <QVector>

class JsonLexer;

class JsonParser : protected $table
{
public:
    bool parse(JsonLexer *lexer);
    QVariant result() const;
    QString errorMessage() const;

private:
    void reallocateStack();
    void shift(int state, const QVariant &value);
    void reduce(int rule);
    void recordError(int state, const JsonLexer &lexer);

    int m_tos = 0;
    QVector<int> m_stateStack;
    QVector<QVariant> m_valueStack;
    QVector<QVariantMap> m_mapStack;
    QVector<QVariantList> m_listStack;

    QString m_message;
    int m_errorLine = 0;
    int m_errorColumn = 0;
    QVariant m_result;
};

#endif // JSONPARSER_H
:/

/.
#include "jsonparser.h"

#include "jsonlexer.h"

#include <QStringList>

static_assert(int(JsonGrammar::EOF_SYMBOL) == JsonToken::EndOfFile
              && int(JsonGrammar::T_STRING) == JsonToken::String
              && int(JsonGrammar::T_NUMBER) == JsonToken::Number
              && int(JsonGrammar::T_LBRACE) == JsonToken::LeftBrace
              && int(JsonGrammar::T_RBRACE) == JsonToken::RightBrace
              && int(JsonGrammar::T_LBRACKET) == JsonToken::LeftBracket
              && int(JsonGrammar::T_RBRACKET) == JsonToken::RightBracket
              && int(JsonGrammar::T_COLON) == JsonToken::Colon
              && int(JsonGrammar::T_COMMA) == JsonToken::Comma
              && int(JsonGrammar::T_FALSE) == JsonToken::KeywordFalse
              && int(JsonGrammar::T_TRUE) == JsonToken::KeywordTrue
              && int(JsonGrammar::T_NULL) == JsonToken::KeywordNull
              && int(JsonGrammar::T_ERROR) == JsonToken::Error
              && int(JsonGrammar::TERMINAL_COUNT) == JsonToken::Error + 1,
              "the grammar's tokens must be declared in the order of JsonToken");

bool JsonParser::parse(JsonLexer *lexer)
{
    if (m_stateStack.isEmpty())
        reallocateStack();
    m_tos = 1;
    m_stateStack[m_tos] = 0;
    m_result = QVariant();
    m_message.clear();

    int token = -1;
    for (;;) {
        const int state = m_stateStack.at(m_tos);
        // A state whose only action is a reduction reduces without reading.
        if (token == -1 && action_index[state] != -TERMINAL_COUNT)
            token = lexer->lex();

        const int action = t_action(state, token);
        if (action == ACCEPT_STATE)
            return true;
        if (action > 0) {
            shift(action, lexer->symbol());
            token = -1;
        } else if (action < 0) {
            reduce(-action - 1);
        } else {
            recordError(state, *lexer);
            return false;
        }
    }
}

QVariant JsonParser::result() const
{
    return m_result;
}

QString JsonParser::errorMessage() const
{
    return QStringLiteral("%1 at line %2 pos %3")
        .arg(m_message, QString::number(m_errorLine), QString::number(m_errorColumn));
}

void JsonParser::reallocateStack()
{
    const int size = m_stateStack.isEmpty() ? 128 : 2 * m_stateStack.size();
    m_stateStack.resize(size);
    m_valueStack.resize(size);
    m_mapStack.resize(size);
    m_listStack.resize(size);
}

void JsonParser::shift(int state, const QVariant &value)
{
    if (++m_tos == m_stateStack.size())
        reallocateStack();
    m_stateStack[m_tos] = state;
    m_valueStack[m_tos] = value;
}

// With three or more candidates the message stays empty: the position says enough.
void JsonParser::recordError(int state, const JsonLexer &lexer)
{
    m_errorLine = lexer.line();
    m_errorColumn = lexer.position();

    QStringList expected;
    for (int token = 0; token < TERMINAL_COUNT; ++token) {
        if (t_action(state, token) > 0)
            expected += QLatin1Char('\'') + QLatin1String(spell[token]) + QLatin1Char('\'');
    }
    m_message.clear();
    if (!expected.isEmpty() && expected.size() < 3)
        m_message = QLatin1String("Expected ") + expected.join(QLatin1String(", "));
}

// Entry i of a rule is at m_tos + i once the rule's symbols are popped; the
// rule's result goes to m_tos.
void JsonParser::reduce(int rule)
{
    m_tos -= rhs[rule];
    const int state = m_stateStack.at(m_tos);
    if (++m_tos == m_stateStack.size())
        reallocateStack();

    switch (rule) {
./

Root: Value ;
/.
    case $rule_number:
        m_result = m_valueStack.at(m_tos);
        break;
./

Object: LBRACE Members RBRACE ;
/.
    case $rule_number:
        m_valueStack[m_tos] = m_mapStack.at(m_tos + 1);
        break;
./

Members: STRING COLON Value ;
/.
    case $rule_number:
        m_mapStack[m_tos] = QVariantMap{{m_valueStack.at(m_tos).toString(), m_valueStack.at(m_tos + 2)}};
        break;
./

-- A repeated key keeps the value that comes last.
Members: Members COMMA STRING COLON Value ;
/.
    case $rule_number:
        m_mapStack[m_tos].insert(m_valueStack.at(m_tos + 2).toString(), m_valueStack.at(m_tos + 4));
        break;
./

-- Empty, so a comma straight after the opening brace is accepted.
Members: ;
/.
    case $rule_number:
        m_mapStack[m_tos] = QVariantMap();
        break;
./

Value: FALSE ;
/.
    case $rule_number:
        m_valueStack[m_tos] = false;
        break;
./

Value: TRUE ;
/.
    case $rule_number:
        m_valueStack[m_tos] = true;
        break;
./

-- The token's own value is the result: invalid for null, the text or number
-- for the others, and the built map or list for Object and Array.
Value: NULL ;
Value: Object ;
Value: Array ;
Value: NUMBER ;
Value: STRING ;

Array: LBRACKET Values RBRACKET ;
/.
    case $rule_number:
        m_valueStack[m_tos] = m_listStack.at(m_tos + 1);
        break;
./

Values: Value ;
/.
    case $rule_number:
        m_listStack[m_tos] = QVariantList{m_valueStack.at(m_tos)};
        break;
./

Values: Values COMMA Value ;
/.
    case $rule_number:
        m_listStack[m_tos].append(m_valueStack.at(m_tos + 2));
        break;
./

-- Empty, so a comma straight after the opening bracket is accepted.
Values: ;
/.
    case $rule_number:
        m_listStack[m_tos] = QVariantList();
        break;
./

/.
    }

    m_stateStack[m_tos] = nt_action(state, lhs[rule] - TERMINAL_COUNT);
}
./
