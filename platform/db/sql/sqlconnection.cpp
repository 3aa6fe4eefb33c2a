#include "platform/db/sql/sqlconnection.h"

#include "platform/db/keys.h"
#include "platform/db/session.h"
#include "platform/db/sql/sqlstatement.h"
#include "platform/db/sql/sqlvalues.h"
#include "platform/db/table.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace platform::db::sql {
namespace {

const char kModuleName[] = "vardo_table";

struct TVirtualTable {
    sqlite3_vtab base{};
    TSqlConnection* connection = nullptr;
    TSqlConnection::TEntry* entry = nullptr;
};

struct TCursor {
    sqlite3_vtab_cursor base{};
    std::unique_ptr<TTable> table;
    bool empty = false;
};

TVirtualTable* VTab(sqlite3_vtab* vtab)
{
    return reinterpret_cast<TVirtualTable*>(vtab);
}

TCursor* Cur(sqlite3_vtab_cursor* cursor)
{
    return reinterpret_cast<TCursor*>(cursor);
}

void SetError(sqlite3_vtab* vtab, const char* message)
{
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", message);
}

// Runs `body`, turning an exception into SQLite's error with its message.
template <typename Body>
int Guard(sqlite3_vtab* vtab, Body&& body)
{
    try {
        return body();
    } catch (const EDatabaseError& e) {
        SetError(vtab, e.what());
        reinterpret_cast<TVirtualTable*>(vtab)->connection->RememberError(e.Code(), e.Message());
        return e.Code() == TDbErrorCode::KeyViolation ? SQLITE_CONSTRAINT : SQLITE_ERROR;
    } catch (const std::exception& e) {
        SetError(vtab, e.what());
        reinterpret_cast<TVirtualTable*>(vtab)->connection->RememberError(TDbErrorCode::General,
                                                                          QString::fromUtf8(e.what()));
        return SQLITE_ERROR;
    }
}

bool IsTextField(TFieldType type)
{
    return type == TFieldType::ftString || type == TFieldType::ftMemo || type == TFieldType::ftFmtMemo;
}

// Columns whose values the layer can index (and so look up by a range).
bool IsIndexable(TFieldType type)
{
    return type != TFieldType::ftMemo && type != TFieldType::ftFmtMemo && !IsBlobType(type)
           && type != TFieldType::ftBytes && type != TFieldType::ftUnknown;
}

int Connect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out, char** error)
{
    auto* connection = static_cast<TSqlConnection*>(aux);
    TSqlConnection::TEntry* entry = argc > 3 ? connection->FindEntry(QString::fromUtf8(argv[3])) : nullptr;
    if (!entry) {
        *error = sqlite3_mprintf("unknown table");
        return SQLITE_ERROR;
    }
    QStringList columns;
    for (const TFieldDef& def : entry->table->FieldDefs()) {
        QString column = QuoteName(def.Name) + QLatin1Char(' ') + DeclaredType(def);
        if (IsTextField(def.DataType))
            column += QStringLiteral(" COLLATE PDX");
        columns << column;
    }
    const QByteArray schema = QStringLiteral("CREATE TABLE x(%1)").arg(columns.join(QStringLiteral(", "))).toUtf8();
    const int rc = sqlite3_declare_vtab(db, schema.constData());
    if (rc != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(db));
        return rc;
    }
    auto* vtab = new TVirtualTable;
    vtab->connection = connection;
    vtab->entry = entry;
    *out = &vtab->base;
    return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* vtab)
{
    sqlite3_free(vtab->zErrMsg);
    delete VTab(vtab);
    return SQLITE_OK;
}

// An equality on an indexable column becomes a range over an index on that
// column (the leading primary-key field preferred); SQLite checks every
// constraint again, so the range only has to hold the matching rows.
int BestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info)
{
    return Guard(vtab, [&] {
        TTable& table = *VTab(vtab)->entry->table;
        const TIndexDef* primary = table.IndexDefs().Primary();
        const QString keyField = primary ? primary->FieldList().value(0) : QString();
        int chosen = -1;
        bool chosenIsKey = false;
        for (int i = 0; i < info->nConstraint; ++i) {
            const auto& c = info->aConstraint[i];
            if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ || c.iColumn < 0 || c.iColumn >= table.FieldCount())
                continue;
            const TField& field = table.Fields(c.iColumn);
            if (!IsIndexable(field.DataType()))
                continue;
            const bool isKey = field.FieldName().compare(keyField, Qt::CaseInsensitive) == 0;
            if (chosen < 0 || (isKey && !chosenIsKey)) {
                chosen = i;
                chosenIsKey = isKey;
            }
        }
        const double rows = std::max(1, table.RecordCount());
        if (chosen < 0) {
            info->idxNum = 0;
            info->estimatedCost = rows;
            info->estimatedRows = static_cast<sqlite3_int64>(rows);
            return SQLITE_OK;
        }
        info->aConstraintUsage[chosen].argvIndex = 1;
        info->aConstraintUsage[chosen].omit = 0;
        info->idxNum = info->aConstraint[chosen].iColumn + 1;
        info->estimatedCost = std::log2(rows + 1) + (chosenIsKey ? 1 : 5);
        info->estimatedRows = chosenIsKey ? 1 : 10;
        return SQLITE_OK;
    });
}

int Open(sqlite3_vtab* vtab, sqlite3_vtab_cursor** out)
{
    return Guard(vtab, [&] {
        const TSqlConnection::TEntry& entry = *VTab(vtab)->entry;
        auto cursor = std::make_unique<TCursor>();
        cursor->table = std::make_unique<TTable>(entry.name);
        cursor->table->SetSession(VTab(vtab)->connection->Session());
        cursor->table->SetTableName(entry.path);
        cursor->table->SetReadOnly(true);
        cursor->table->Open();
        *out = &cursor.release()->base;
        return SQLITE_OK;
    });
}

int Close(sqlite3_vtab_cursor* cursor)
{
    delete Cur(cursor);
    return SQLITE_OK;
}

int Filter(sqlite3_vtab_cursor* c, int idxNum, const char*, int argc, sqlite3_value** argv)
{
    TCursor* cursor = Cur(c);
    return Guard(c->pVtab, [&] {
        TTable& table = *cursor->table;
        cursor->empty = false;
        if (idxNum > 0 && argc > 0) {
            const TField& field = table.Fields(idxNum - 1);
            const QVariant key = FieldValueOf(argv[0], field.DataType());
            if (!key.isValid() || key.isNull()) {
                cursor->empty = true; // nothing equals null
                return SQLITE_OK;
            }
            try {
                if (table.IndexFieldNames().compare(field.FieldName(), Qt::CaseInsensitive) != 0)
                    table.SetIndexFieldNames(field.FieldName());
                table.SetRange({key}, {key});
            } catch (const EDatabaseError&) {
                // a key the field cannot hold: walk every row and let SQLite compare
                table.CancelRange();
            }
        }
        table.First();
        return SQLITE_OK;
    });
}

int Next(sqlite3_vtab_cursor* c)
{
    return Guard(c->pVtab, [&] {
        Cur(c)->table->Next();
        return SQLITE_OK;
    });
}

int Eof(sqlite3_vtab_cursor* c)
{
    const TCursor* cursor = Cur(c);
    return cursor->empty || cursor->table->Eof() ? 1 : 0;
}

int Column(sqlite3_vtab_cursor* c, sqlite3_context* context, int column)
{
    if (sqlite3_vtab_nochange(context))
        return SQLITE_OK; // an UPDATE that leaves this column as it is
    return Guard(c->pVtab, [&] {
        const TField& field = Cur(c)->table->Fields(column);
        ResultValue(context, field.DataType(), field.Value());
        return SQLITE_OK;
    });
}

int RowId(sqlite3_vtab_cursor* c, sqlite3_int64* rowId)
{
    *rowId = Cur(c)->table->RowId();
    return SQLITE_OK;
}

void SetFields(TTable& table, int argc, sqlite3_value** argv, bool inserting)
{
    for (int i = 0; i < table.FieldCount() && i + 2 < argc; ++i) {
        sqlite3_value* value = argv[i + 2];
        if (sqlite3_value_nochange(value))
            continue;
        TField& field = table.Fields(i);
        const QVariant v = FieldValueOf(value, field.DataType());
        if (inserting ? v.isNull() || !v.isValid() : field.Convert(v) == field.Value())
            continue;
        field.SetValue(v);
    }
}

int Update(sqlite3_vtab* vtab, int argc, sqlite3_value** argv, sqlite3_int64* rowId)
{
    TTable& table = *VTab(vtab)->entry->table;
    const int rc = Guard(vtab, [&] {
        if (!table.CanModify())
            throw EDatabaseError(TDbErrorCode::ReadOnly,
                                 QStringLiteral("Do tabulky %1 nelze zapisovat.").arg(table.TableName()));
        const bool hasOld = sqlite3_value_type(argv[0]) != SQLITE_NULL;
        if (hasOld && !table.GotoRowId(sqlite3_value_int64(argv[0])))
            throw EDatabaseError(TDbErrorCode::RecordNotFound,
                                 QStringLiteral("Řádek tabulky %1 už neexistuje.").arg(table.TableName()));
        if (argc == 1) {
            table.Delete();
            return SQLITE_OK;
        }
        const bool rowIdGiven = sqlite3_value_type(argv[1]) != SQLITE_NULL;
        if (rowIdGiven && (!hasOld || sqlite3_value_int64(argv[1]) != sqlite3_value_int64(argv[0])))
            throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Číslo řádku (rowid) nelze zapsat."));
        if (hasOld)
            table.Edit();
        else
            table.Append();
        SetFields(table, argc, argv, !hasOld);
        table.Post();
        *rowId = table.RowId();
        return SQLITE_OK;
    });
    if (rc != SQLITE_OK && (table.State() == TDataSetState::dsEdit || table.State() == TDataSetState::dsInsert))
        table.Cancel();
    return rc;
}

const sqlite3_module kModule = [] {
    sqlite3_module m{};
    m.iVersion = 1;
    m.xCreate = Connect;
    m.xConnect = Connect;
    m.xBestIndex = BestIndex;
    m.xDisconnect = Disconnect;
    m.xDestroy = Disconnect;
    m.xOpen = Open;
    m.xClose = Close;
    m.xFilter = Filter;
    m.xNext = Next;
    m.xEof = Eof;
    m.xColumn = Column;
    m.xRowid = RowId;
    m.xUpdate = Update;
    return m;
}();

// The layer's letter order (Windows-1250, case folded).
int CompareText(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return detail::TCollation::For(CodePage::Windows1250, false)
        .CompareUtf8(static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB);
}

void ChangeCase(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const bool upper = sqlite3_user_data(context) != nullptr;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                           sqlite3_value_bytes(argv[0]));
    const QByteArray result = (upper ? text.toUpper() : text.toLower()).toUtf8();
    sqlite3_result_text(context, result.constData(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

} // namespace

TSqlConnection::TSqlConnection(TSession& session) : session_(session)
{
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Nelze spustit stroj lokálního SQL."));
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    static int upperTag = 1;
    if (sqlite3_create_module(db_, kModuleName, &kModule, this) != SQLITE_OK
        || sqlite3_create_collation(db_, "PDX", SQLITE_UTF8, nullptr, CompareText) != SQLITE_OK
        || sqlite3_create_function(db_, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &upperTag, ChangeCase, nullptr,
                                   nullptr) != SQLITE_OK
        || sqlite3_create_function(db_, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, ChangeCase, nullptr,
                                   nullptr) != SQLITE_OK
        || sqlite3_exec(db_, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Nelze spustit stroj lokálního SQL: %1").arg(message));
    }
}

TSqlConnection::~TSqlConnection()
{
    sqlite3_close_v2(db_);
}

void TSqlConnection::AttachTable(const QString& name, const QString& path)
{
    auto entry = std::make_unique<TEntry>();
    entry->name = name;
    entry->path = path;
    entry->table = std::make_unique<TTable>(name);
    entry->table->SetSession(session_);
    entry->table->SetTableName(path);
    entry->table->Open();
    entries_.push_back(std::move(entry));
    const QByteArray create = QStringLiteral("CREATE VIRTUAL TABLE %1 USING %2(%3)")
                                  .arg(QuoteName(name), QLatin1String(kModuleName), name)
                                  .toUtf8();
    if (sqlite3_exec(db_, create.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(QStringLiteral("Tabulku %1 nelze zpřístupnit").arg(path));
}

void TSqlConnection::RememberError(TDbErrorCode code, const QString& message)
{
    hasError_ = true;
    errorCode_ = code;
    errorMessage_ = message;
}

void TSqlConnection::Fail(const QString& what) const
{
    if (hasError_)
        throw EDatabaseError(errorCode_, errorMessage_);
    throw EDatabaseError(TDbErrorCode::General,
                         QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db_))));
}

TSqlConnection::TEntry* TSqlConnection::FindEntry(const QString& name) const
{
    for (const auto& e : entries_)
        if (e->name == name)
            return e.get();
    return nullptr;
}

TSqlStatement::TSqlStatement(const TSqlConnection& connection, const QString& text) : connection_(connection)
{
    const QByteArray utf8 = text.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(connection.Handle(), utf8.constData(), static_cast<int>(utf8.size()), &statement_, &tail)
        != SQLITE_OK)
        connection.Fail(QStringLiteral("Chybný příkaz SQL"));
    if (!statement_)
        throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Prázdný příkaz SQL."));
    QString rest = QString::fromUtf8(tail).trimmed();
    while (rest.startsWith(QLatin1Char(';')))
        rest = rest.mid(1).trimmed();
    if (!rest.isEmpty()) {
        sqlite3_finalize(statement_);
        throw EDatabaseError(TDbErrorCode::General,
                             QStringLiteral("Příkaz SQL smí být jen jeden; navíc je „%1“.").arg(rest.left(40)));
    }
}

TSqlStatement::~TSqlStatement()
{
    sqlite3_finalize(statement_);
}

void TSqlStatement::Bind(int index, const QVariant& value)
{
    BindValue(statement_, index, value);
}

bool TSqlStatement::Step()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    connection_.Fail(QStringLiteral("Příkaz SQL selhal"));
}

int TSqlStatement::Changes() const
{
    return sqlite3_changes(connection_.Handle());
}

} // namespace platform::db::sql
