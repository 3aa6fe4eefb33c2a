#pragma once
// Tokens of a local SQL statement as the suite's programs write it.
//
// The text is kept whole: every token holds its original characters, so a
// statement is rewritten by replacing tokens and joining them again.
//   'text'   a string (a doubled '' stands for one apostrophe); in a table
//            position it names a table file ('C:\DATA\PS.db')
//   "name"   a quoted identifier (a doubled "" stands for one quote)
//   :name    a parameter
//   -- ... and /* ... */ comments count as blanks
#include <QString>

#include <vector>

namespace platform::db::sql {

enum class TTokenKind { Blank, Word, QuotedName, String, Number, Parameter, Symbol };

struct TToken {
    TTokenKind kind = TTokenKind::Blank;
    QString text;  // as written
    QString value; // a quoted name or string without quotes, a parameter without ':'

    bool IsWord(const char* word) const;
    bool IsSymbol(char symbol) const { return kind == TTokenKind::Symbol && text.size() == 1 && text[0] == QLatin1Char(symbol); }
    bool IsBlank() const { return kind == TTokenKind::Blank; }
};

// EDatabaseError for an unterminated string, name or comment.
std::vector<TToken> Tokenize(const QString& text);

// Joins the tokens' texts.
QString JoinTokens(const std::vector<TToken>& tokens);

// Index of the first token from `i` on that is not blank (tokens.size()
// when none); NextSignificant starts after `i`.
size_t SkipBlanks(const std::vector<TToken>& tokens, size_t i);
inline size_t NextSignificant(const std::vector<TToken>& tokens, size_t i) { return SkipBlanks(tokens, i + 1); }

} // namespace platform::db::sql
