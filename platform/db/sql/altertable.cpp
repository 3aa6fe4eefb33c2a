#include "platform/db/sql/altertable.h"

#include "platform/db/sql/sqlstatement.h"

namespace platform::db::sql {
namespace {

[[noreturn]] void Malformed(const std::vector<TToken>& tokens, size_t at)
{
    QString rest;
    for (size_t i = at; i < tokens.size() && rest.size() < 40; ++i)
        rest += tokens[i].text;
    throw EDatabaseError(TDbErrorCode::General,
                         QStringLiteral("Chybný příkaz ALTER TABLE u „%1“.").arg(rest.simplified()));
}

bool IsName(const TToken& t)
{
    return t.kind == TTokenKind::Word || t.kind == TTokenKind::QuotedName;
}

QString NameOf(const TToken& t)
{
    return t.kind == TTokenKind::Word ? t.text : t.value;
}

bool IsEnd(const std::vector<TToken>& tokens, size_t i)
{
    while (i < tokens.size() && (tokens[i].IsBlank() || tokens[i].IsSymbol(';')))
        ++i;
    return i >= tokens.size();
}

} // namespace

TAlterStatement ParseAlterTable(const std::vector<TToken>& tokens)
{
    TAlterStatement statement;
    size_t i = NextSignificant(tokens, NextSignificant(tokens, SkipBlanks(tokens, 0))); // after ALTER TABLE
    size_t end = i;
    if (!ReadTableName(tokens, i, statement.table, end))
        Malformed(tokens, i);
    i = NextSignificant(tokens, end);
    for (;;) {
        TAlterStatement::Clause clause;
        if (i < tokens.size() && tokens[i].IsWord("ADD"))
            clause.add = true;
        else if (i < tokens.size() && tokens[i].IsWord("DROP"))
            clause.add = false;
        else
            Malformed(tokens, i);
        i = NextSignificant(tokens, i);
        if (i < tokens.size() && tokens[i].IsWord("COLUMN"))
            i = NextSignificant(tokens, i);
        if (i >= tokens.size() || !IsName(tokens[i]))
            Malformed(tokens, i);
        clause.name = NameOf(tokens[i]);
        i = NextSignificant(tokens, i);
        if (clause.add) {
            if (i >= tokens.size() || tokens[i].kind != TTokenKind::Word)
                Malformed(tokens, i);
            clause.typeName = tokens[i].text.toUpper();
            i = NextSignificant(tokens, i);
            if (i < tokens.size() && tokens[i].IsSymbol('(')) {
                do {
                    i = NextSignificant(tokens, i);
                    if (i >= tokens.size() || tokens[i].kind != TTokenKind::Number)
                        Malformed(tokens, i);
                    clause.typeArguments << tokens[i].text.toInt();
                    i = NextSignificant(tokens, i);
                } while (i < tokens.size() && tokens[i].IsSymbol(','));
                if (i >= tokens.size() || !tokens[i].IsSymbol(')'))
                    Malformed(tokens, i);
                i = NextSignificant(tokens, i);
            }
        }
        statement.clauses.push_back(clause);
        if (IsEnd(tokens, i))
            return statement;
        if (!tokens[i].IsSymbol(','))
            Malformed(tokens, i);
        i = NextSignificant(tokens, i);
    }
}

TFieldDef FieldDefOfType(const QString& name, const QString& typeName, const QList<int>& arguments,
                         TTableFormat format)
{
    enum class Kind { Plain, Sized, Text, Number, Blob };
    struct TType {
        const char* names[3];
        TFieldType type;
        Kind kind;
    };
    static const TType types[] = {
        {{"CHAR", "CHARACTER", "VARCHAR"}, TFieldType::ftString, Kind::Text},
        {{"SMALLINT", "SHORT"}, TFieldType::ftSmallint, Kind::Plain},
        {{"INTEGER", "INT", "LONGINT"}, TFieldType::ftInteger, Kind::Plain},
        {{"AUTOINC"}, TFieldType::ftAutoInc, Kind::Plain},
        {{"FLOAT", "NUMERIC", "NUMBER"}, TFieldType::ftFloat, Kind::Number},
        {{"DOUBLE", "REAL"}, TFieldType::ftFloat, Kind::Number},
        {{"DECIMAL", "BCD"}, TFieldType::ftBCD, Kind::Number},
        {{"MONEY", "CURRENCY"}, TFieldType::ftCurrency, Kind::Number},
        {{"BOOLEAN", "LOGICAL"}, TFieldType::ftBoolean, Kind::Plain},
        {{"DATE"}, TFieldType::ftDate, Kind::Plain},
        {{"TIME"}, TFieldType::ftTime, Kind::Plain},
        {{"TIMESTAMP", "DATETIME"}, TFieldType::ftDateTime, Kind::Plain},
        {{"BLOB"}, TFieldType::ftBlob, Kind::Blob},
        {{"MEMO"}, TFieldType::ftMemo, Kind::Sized},
        {{"FMTMEMO"}, TFieldType::ftFmtMemo, Kind::Sized},
        {{"GRAPHIC"}, TFieldType::ftGraphic, Kind::Sized},
        {{"OLE"}, TFieldType::ftParadoxOle, Kind::Sized},
        {{"BYTES", "VARBYTES"}, TFieldType::ftBytes, Kind::Sized},
    };
    const TType* found = nullptr;
    for (const TType& t : types)
        for (const char* n : t.names)
            if (n && typeName == QLatin1String(n))
                found = &t;
    if (!found)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Neznámý typ sloupce %1: %2.").arg(name, typeName));

    const int first = arguments.value(0, 0);
    const int second = arguments.value(1, 0);
    TFieldDef def;
    def.Name = name;
    def.DataType = found->type;
    switch (found->kind) {
    case Kind::Plain: break;
    case Kind::Sized: def.Size = first; break;
    case Kind::Text:
        if (arguments.size() != 1 || first < 1)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Sloupec %1 typu %2 potřebuje délku.").arg(name, typeName));
        def.Size = first;
        break;
    case Kind::Number:
        // dBase keeps every number as N(width, decimals); Paradox's BCD
        // keeps its decimals
        if (format == TTableFormat::DBase) {
            def.DataType = TFieldType::ftFloat;
            def.Size = first;
            def.Precision = second;
        } else if (def.DataType == TFieldType::ftBCD) {
            def.Size = second;
        }
        break;
    case Kind::Blob: {
        static const TFieldType subtypes[] = {TFieldType::ftBlob, TFieldType::ftMemo, TFieldType::ftBlob,
                                              TFieldType::ftFmtMemo, TFieldType::ftParadoxOle, TFieldType::ftGraphic};
        if (second < 0 || second > 5)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Sloupec %1 má neznámý podtyp BLOB %2.").arg(name).arg(second));
        def.DataType = subtypes[second];
        def.Size = first;
        break;
    }
    }
    return def;
}

std::vector<TAlterOperation> AlterOperations(const TAlterStatement& statement, TTableFormat format)
{
    std::vector<TAlterOperation> operations;
    for (const TAlterStatement::Clause& c : statement.clauses)
        operations.push_back(c.add ? TAlterOperation::Add(FieldDefOfType(c.name, c.typeName, c.typeArguments, format))
                                   : TAlterOperation::Drop(c.name));
    return operations;
}

} // namespace platform::db::sql
