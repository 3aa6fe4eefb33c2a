#include "platform/db/sql/sqllexer.h"

#include "platform/db/types.h"

namespace platform::db::sql {
namespace {

bool IsWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// The end of a quoted run starting at `start` (the opening quote); a doubled
// quote continues the run. Fills `value` with the unquoted text.
qsizetype QuotedEnd(const QString& text, qsizetype start, QString& value)
{
    const QChar quote = text[start];
    qsizetype i = start + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                value += quote;
                i += 2;
                continue;
            }
            return i + 1;
        }
        value += text[i++];
    }
    throw EDatabaseError(TDbErrorCode::General,
                         QStringLiteral("Příkaz SQL má neukončený text v uvozovkách: %1").arg(text.mid(start, 40)));
}

} // namespace

bool TToken::IsWord(const char* word) const
{
    return kind == TTokenKind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

std::vector<TToken> Tokenize(const QString& text)
{
    std::vector<TToken> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto push = [&](TTokenKind kind, qsizetype start, qsizetype end, QString value = {}) {
        tokens.push_back({kind, text.mid(start, end - start), std::move(value)});
    };
    while (i < n) {
        const QChar c = text[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && text[i].isSpace())
                ++i;
            push(TTokenKind::Blank, start, i);
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            while (i < n && text[i] != QLatin1Char('\n'))
                ++i;
            push(TTokenKind::Blank, start, i);
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Příkaz SQL má neukončenou poznámku."));
            i = end + 2;
            push(TTokenKind::Blank, start, i);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString value;
            i = QuotedEnd(text, i, value);
            push(c == QLatin1Char('\'') ? TTokenKind::String : TTokenKind::QuotedName, start, i, value);
        } else if (c == QLatin1Char(':') && i + 1 < n && IsWordStart(text[i + 1])) {
            ++i;
            while (i < n && IsWordChar(text[i]))
                ++i;
            push(TTokenKind::Parameter, start, i, text.mid(start + 1, i - start - 1));
        } else if (IsWordStart(c)) {
            while (i < n && IsWordChar(text[i]))
                ++i;
            push(TTokenKind::Word, start, i);
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && text[i + 1].isDigit())) {
            while (i < n && (text[i].isDigit() || text[i] == QLatin1Char('.')))
                ++i;
            if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
                    ++j;
                if (j < n && text[j].isDigit()) {
                    i = j;
                    while (i < n && text[i].isDigit())
                        ++i;
                }
            }
            push(TTokenKind::Number, start, i);
        } else {
            static const QStringList pairs{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                           QStringLiteral("!="), QStringLiteral("||")};
            const QString two = text.mid(i, 2);
            i += pairs.contains(two) ? 2 : 1;
            push(TTokenKind::Symbol, start, i);
        }
    }
    return tokens;
}

QString JoinTokens(const std::vector<TToken>& tokens)
{
    QString out;
    for (const TToken& t : tokens)
        out += t.text;
    return out;
}

size_t SkipBlanks(const std::vector<TToken>& tokens, size_t i)
{
    while (i < tokens.size() && tokens[i].IsBlank())
        ++i;
    return i;
}

} // namespace platform::db::sql
