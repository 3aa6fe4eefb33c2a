#include "platform/db/sql/sqlstatement.h"

#include "platform/db/types.h"

#include <QFileInfo>

#include <map>

namespace platform::db::sql {
namespace {

// Words that end a table item instead of naming its alias.
bool IsClauseWord(const TToken& t)
{
    static const char* const words[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "INTERSECT", "EXCEPT",
                                        "LIMIT", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL",
                                        "OUTER", "ON", "USING", "SET", "VALUES", "SELECT", "DEFAULT", "NOT"};
    for (const char* w : words)
        if (t.IsWord(w))
            return true;
    return false;
}

// Words after which a FROM list has ended.
bool EndsTableList(const TToken& t)
{
    static const char* const words[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "INTERSECT", "EXCEPT", "LIMIT"};
    for (const char* w : words)
        if (t.IsWord(w))
            return true;
    return false;
}

class TTranslator {
public:
    explicit TTranslator(std::vector<TToken> tokens) : tokens_(std::move(tokens)) {}

    TTranslation Run()
    {
        const size_t first = SkipBlanks(tokens_, 0);
        const TStatementKind kind = StatementKind(tokens_);
        struct Group {
            bool select;
            bool inTableList;
        };
        std::vector<Group> groups{{true, false}};
        for (size_t i = 0; i < tokens_.size(); ++i) {
            const TToken& t = tokens_[i];
            if (t.IsSymbol('(')) {
                const size_t next = NextSignificant(tokens_, i);
                groups.push_back({next < tokens_.size() && tokens_[next].IsWord("SELECT"), false});
            } else if (t.IsSymbol(')')) {
                if (groups.size() > 1)
                    groups.pop_back();
            } else if (t.IsWord("FROM") && groups.back().select) {
                groups.back().inTableList = true;
                i = TableItem(i, true);
            } else if (t.IsSymbol(',') && groups.back().inTableList) {
                i = TableItem(i, true);
            } else if (t.IsWord("JOIN")) {
                i = TableItem(i, true);
            } else if (EndsTableList(t)) {
                groups.back().inTableList = false;
            } else if (i == first && kind == TStatementKind::Update) {
                i = TableItem(i, true);
            } else if (t.IsWord("INTO") && kind == TStatementKind::Insert && groups.size() == 1 && !intoSeen_) {
                intoSeen_ = true;
                i = TableItem(i, false);
            } else if (t.kind == TTokenKind::Parameter) {
                tokens_[i].text = QStringLiteral("?%1").arg(ParameterNumber(t.value));
            }
        }
        QualifyReferences();
        return {JoinTokens(tokens_), tables_, parameters_};
    }

private:
    // The table item after the keyword or comma at `at`: its name is
    // replaced by its virtual table, and an alias is added when it has none.
    // Answers the index of the item's last token (`at` when the item is a
    // subquery, which the main walk goes through).
    size_t TableItem(size_t at, bool withAlias)
    {
        const size_t j = NextSignificant(tokens_, at);
        if (j < tokens_.size() && tokens_[j].IsSymbol('('))
            return at;
        QString name;
        size_t end = j;
        if (!ReadTableName(tokens_, j, name, end))
            throw EDatabaseError(TDbErrorCode::General, QStringLiteral("V příkazu SQL chybí název tabulky za „%1“.")
                                                            .arg(tokens_[at].text));
        const int index = TableNumber(name);
        for (size_t k = j + 1; k <= end; ++k)
            tokens_[k].text.clear();
        tokens_[j].text = QuoteName(VirtualTableName(index));

        if (!withAlias)
            return end;
        size_t a = NextSignificant(tokens_, end);
        if (a < tokens_.size() && tokens_[a].IsWord("AS"))
            a = NextSignificant(tokens_, a);
        const bool hasAlias = a < tokens_.size()
                              && (tokens_[a].kind == TTokenKind::QuotedName
                                  || (tokens_[a].kind == TTokenKind::Word && !IsClauseWord(tokens_[a])));
        if (hasAlias) {
            Remember(name, tokens_[a].kind == TTokenKind::Word ? tokens_[a].text : tokens_[a].value);
            return a;
        }
        const QString correlation = CorrelationName(name);
        Remember(name, correlation);
        tokens_[j].text += QStringLiteral(" AS ") + QuoteName(correlation);
        return end;
    }

    int TableNumber(const QString& name)
    {
        for (int i = 0; i < tables_.size(); ++i)
            if (tables_[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        tables_ << name;
        return static_cast<int>(tables_.size()) - 1;
    }

    int ParameterNumber(const QString& name)
    {
        for (int i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].compare(name, Qt::CaseInsensitive) == 0)
                return i + 1;
        parameters_ << name;
        return static_cast<int>(parameters_.size());
    }

    // A quoted table name before '.' ("PS.DB".ID, 'C:\X\PS.db'.ID) stands
    // for the table's alias.
    void Remember(const QString& name, const QString& alias)
    {
        for (const QString& key : {name, QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName()})
            qualifiers_.emplace(key.toLower(), alias);
    }

    void QualifyReferences()
    {
        for (size_t i = 0; i + 1 < tokens_.size(); ++i) {
            TToken& t = tokens_[i];
            if ((t.kind != TTokenKind::String && t.kind != TTokenKind::QuotedName) || !tokens_[i + 1].IsSymbol('.'))
                continue;
            const auto it = qualifiers_.find(t.value.toLower());
            if (it != qualifiers_.end())
                t.text = QuoteName(it->second);
        }
    }

    std::vector<TToken> tokens_;
    QStringList tables_;
    QStringList parameters_;
    std::map<QString, QString> qualifiers_;
    bool intoSeen_ = false;
};

} // namespace

TStatementKind StatementKind(const std::vector<TToken>& tokens)
{
    const size_t first = SkipBlanks(tokens, 0);
    if (first >= tokens.size())
        return TStatementKind::Other;
    const TToken& t = tokens[first];
    if (t.IsWord("SELECT"))
        return TStatementKind::Select;
    if (t.IsWord("INSERT"))
        return TStatementKind::Insert;
    if (t.IsWord("UPDATE"))
        return TStatementKind::Update;
    if (t.IsWord("DELETE"))
        return TStatementKind::Delete;
    if (t.IsWord("ALTER")) {
        const size_t next = NextSignificant(tokens, first);
        if (next < tokens.size() && tokens[next].IsWord("TABLE"))
            return TStatementKind::AlterTable;
    }
    return TStatementKind::Other;
}

QStringList ParameterNames(const std::vector<TToken>& tokens)
{
    QStringList names;
    for (const TToken& t : tokens)
        if (t.kind == TTokenKind::Parameter && !names.contains(t.value, Qt::CaseInsensitive))
            names << t.value;
    return names;
}

bool ReadTableName(const std::vector<TToken>& tokens, size_t at, QString& name, size_t& end)
{
    if (at >= tokens.size())
        return false;
    const TToken& t = tokens[at];
    end = at;
    if (t.kind == TTokenKind::String || t.kind == TTokenKind::QuotedName) {
        name = t.value;
        return !name.trimmed().isEmpty();
    }
    if (t.kind != TTokenKind::Word || IsClauseWord(t))
        return false;
    name = t.text;
    if (at + 2 < tokens.size() && tokens[at + 1].IsSymbol('.') && (tokens[at + 2].IsWord("DB") || tokens[at + 2].IsWord("DBF"))) {
        name += QLatin1Char('.') + tokens[at + 2].text;
        end = at + 2;
    }
    return true;
}

TTranslation Translate(const std::vector<TToken>& tokens)
{
    return TTranslator(tokens).Run();
}

QString VirtualTableName(int index)
{
    return QStringLiteral("t%1").arg(index + 1);
}

QString CorrelationName(const QString& tableName)
{
    const QString file = QFileInfo(QString(tableName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.left(dot) : file;
}

QString QuoteName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace platform::db::sql
