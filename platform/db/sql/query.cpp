#include "platform/db/sql/query.h"

#include "platform/db/restructure.h"
#include "platform/db/session.h"
#include "platform/db/sql/altertable.h"
#include "platform/db/sql/sqlconnection.h"
#include "platform/db/sql/sqlstatement.h"
#include "platform/db/sql/sqlvalues.h"
#include "platform/db/tablefiles.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace platform::db {
namespace {

[[noreturn]] void NoData()
{
    throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Příkaz SQL nevrací žádná data."));
}

// The column type of an expression, from the values it took: whole
// numbers, numbers, texts or bytes.
TFieldDef InferredDef(const QString& name, const std::vector<std::vector<QVariant>>& rows, int column)
{
    bool integer = false, real = false, text = false, bytes = false;
    int longest = 1;
    for (const auto& row : rows) {
        const QVariant& v = row[static_cast<size_t>(column)];
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong: integer = true; break;
        case QMetaType::Double: real = true; break;
        case QMetaType::QByteArray: bytes = true; break;
        case QMetaType::QString:
            text = true;
            longest = std::max<int>(longest, static_cast<int>(v.toString().size()));
            break;
        default: break;
        }
    }
    TFieldDef def;
    def.Name = name;
    if (bytes)
        def.DataType = TFieldType::ftBlob;
    else if (text || (!integer && !real)) {
        def.DataType = TFieldType::ftString;
        def.Size = longest;
    } else
        def.DataType = real ? TFieldType::ftFloat : TFieldType::ftInteger;
    return def;
}

// Result column names as the BDE gives them: a repeated name gets "_1",
// "_2", ...
QString UniqueName(const QString& name, const TFieldDefs& defs)
{
    if (defs.IndexOf(name) < 0)
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(name).arg(n);
        if (defs.IndexOf(candidate) < 0)
            return candidate;
    }
}

} // namespace

TQuery::TQuery(const QString& name) : name_(name), session_(&TSession::Default()) {}

TQuery::~TQuery() = default;

void TQuery::SetSession(TSession& session)
{
    Close();
    session_ = &session;
}

void TQuery::SetDatabaseName(const QString& name)
{
    Close();
    databaseName_ = name;
}

TParams& TQuery::Params()
{
    const QString text = Text();
    if (!parsed_ || text != parsedText_) {
        params_.Update(sql::ParameterNames(sql::Tokenize(text)));
        parsedText_ = text;
        parsed_ = true;
    }
    return params_;
}

void TQuery::Open()
{
    if (!active_)
        Run(true);
}

void TQuery::ExecSQL()
{
    Run(false);
}

void TQuery::Close()
{
    active_ = false;
    rows_.clear();
    fields_.clear();
    fieldDefs_.Clear();
    position_ = -1;
    eof_ = bof_ = true;
}

QString TQuery::ResolveTable(const QString& tableName) const
{
    const QString path = ResolveTableFile(*session_, databaseName_, tableName);
    if (!QFileInfo::exists(path))
        throw EDatabaseError(TDbErrorCode::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(tableName));
    return path;
}

void TQuery::Run(bool keepRows)
{
    Close();
    rowsAffected_ = 0;
    const std::vector<sql::TToken> tokens = sql::Tokenize(Text());
    Params();
    const sql::TStatementKind kind = sql::StatementKind(tokens);
    if (kind == sql::TStatementKind::AlterTable) {
        const sql::TAlterStatement statement = sql::ParseAlterTable(tokens);
        const QString path = ResolveTable(statement.table);
        AlterTable(path, sql::AlterOperations(statement, TableFormatOf(path)));
        if (keepRows)
            NoData();
        return;
    }
    if (kind == sql::TStatementKind::Other)
        throw EDatabaseError(TDbErrorCode::General,
                             QStringLiteral("Příkaz SQL „%1“ není podporován.").arg(Text().simplified().left(40)));

    const sql::TTranslation translation = sql::Translate(tokens);
    sql::TSqlConnection connection(*session_);
    for (int i = 0; i < translation.tables.size(); ++i)
        connection.AttachTable(sql::VirtualTableName(i), ResolveTable(translation.tables[i]));
    sql::TSqlStatement statement(connection, translation.text);
    for (int i = 0; i < translation.parameters.size(); ++i) {
        const TParam& param = params_.ParamByName(translation.parameters[i]);
        if (!param.Bound())
            throw EDatabaseError(TDbErrorCode::InvalidValue,
                                 QStringLiteral("Parametr %1 dotazu nemá hodnotu.").arg(param.Name()));
        statement.Bind(i + 1, param.BoundValue());
    }

    if (!keepRows || kind != sql::TStatementKind::Select) {
        while (statement.Step()) {
        }
        rowsAffected_ = kind == sql::TStatementKind::Select ? 0 : statement.Changes();
        if (keepRows)
            NoData();
        return;
    }

    sqlite3_stmt* handle = statement.Handle();
    const int columns = sqlite3_column_count(handle);
    std::vector<TFieldDef> defs;
    for (int c = 0; c < columns; ++c) {
        const char* declared = sqlite3_column_decltype(handle, c);
        defs.push_back(sql::FieldDefOfDeclaredType(QString::fromUtf8(sqlite3_column_name(handle, c)),
                                                   declared ? QString::fromUtf8(declared) : QString()));
    }
    while (statement.Step()) {
        std::vector<QVariant> row(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row[static_cast<size_t>(c)] = sql::ResultColumnValue(handle, c, defs[static_cast<size_t>(c)].DataType);
        rows_.push_back(std::move(row));
    }
    for (int c = 0; c < columns; ++c) {
        TFieldDef def = defs[static_cast<size_t>(c)];
        if (def.DataType == TFieldType::ftUnknown) {
            def = InferredDef(def.Name, rows_, c);
            if (def.DataType == TFieldType::ftFloat)
                for (auto& row : rows_)
                    if (row[static_cast<size_t>(c)].isValid())
                        row[static_cast<size_t>(c)] = row[static_cast<size_t>(c)].toDouble();
        }
        def.Name = UniqueName(def.Name, fieldDefs_);
        fieldDefs_.Add(def);
        fields_.push_back(std::make_unique<TQueryField>(*this, c, def));
    }
    active_ = true;
    First();
}

void TQuery::CheckActive() const
{
    if (!active_)
        throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Dotaz %1 není otevřen.").arg(name_));
}

void TQuery::First()
{
    CheckActive();
    position_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void TQuery::Last()
{
    CheckActive();
    position_ = static_cast<long>(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.empty();
}

int TQuery::MoveBy(int distance)
{
    CheckActive();
    if (distance == 0 || position_ < 0) {
        if (position_ < 0)
            eof_ = bof_ = true;
        return 0;
    }
    const long count = static_cast<long>(rows_.size());
    const long target = std::clamp<long>(position_ + distance, 0, count - 1);
    const int moved = static_cast<int>(target - position_);
    if (distance > 0) {
        bof_ = false;
        eof_ = moved < distance;
    } else {
        eof_ = false;
        bof_ = moved > distance;
    }
    position_ = target;
    return moved;
}

void TQuery::Next()
{
    MoveBy(1);
}

void TQuery::Prior()
{
    MoveBy(-1);
}

void TQuery::SetRecNo(int recNo)
{
    CheckActive();
    if (recNo < 1 || recNo > RecordCount())
        return;
    position_ = recNo - 1;
    eof_ = bof_ = false;
}

TQueryField& TQuery::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError(TDbErrorCode::FieldNotFound,
                             QStringLiteral("Dotaz %1 nemá pole číslo %2.").arg(name_).arg(index));
    return *fields_[static_cast<size_t>(index)];
}

TQueryField* TQuery::FindField(const QString& name) const
{
    const int i = fieldDefs_.IndexOf(name);
    return i < 0 ? nullptr : fields_[static_cast<size_t>(i)].get();
}

TQueryField& TQuery::FieldByName(const QString& name) const
{
    if (TQueryField* f = FindField(name))
        return *f;
    throw EDatabaseError(TDbErrorCode::FieldNotFound, QStringLiteral("Dotaz %1 nemá pole %2.").arg(name_, name));
}

QVariant TQuery::CurrentValue(int index) const
{
    if (!active_ || position_ < 0 || index < 0 || index >= FieldCount())
        return {};
    return rows_[static_cast<size_t>(position_)][static_cast<size_t>(index)];
}

QString QuotedTableName(const QString& tableName)
{
    return QLatin1Char('\'') + QString(tableName).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace platform::db
