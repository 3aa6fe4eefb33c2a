/*
 * Moves a cursor through the rows of a table store, in index or file order, and edits, seeks,
 * restricts and links them to a master table. Open takes the store and builds the fields, the
 * order and the range. Reads and moves compute a View, the stretch of positions lo to hi that
 * order and range admit, and keep the cursor (position, row id, key) inside it. The store counts
 * its changes in a generation, and Sync repositions the cursor when that differs from the one last
 * seen. Edits gather in a buffer that Post hands to the store, and CheckBrowseMode settles a
 * pending edit before a move. Scrolling notifies the data sources, whose detail tables then
 * recompute their own ranges.
 */
#include "platform/db/table.h"

#include "platform/db/convert.h"
#include "platform/db/restructure.h"
#include "platform/db/session.h"
#include "platform/db/store.h"
#include "platform/db/tablefiles.h"
#include "platform/db/tablewriter.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform::db {

using detail::kNoRow;
using detail::TKeyIndex;
using detail::TRowId;
using detail::TTableStore;

// The order of the cursor: the columns of its index, or the file order.
struct TTable::Order {
    std::vector<int> columns; // the index fields (empty: file order)
    bool primary = false;     // served by the primary index
};

// The rows a range (or the master link) admits: keys of the leading index
// fields, both included.
struct TTable::Range {
    // While this is false MakeView ignores the keys below, so dropping a range needs no clearing
    // of them.
    bool active = false;
    std::string start;
    std::string end;
    bool hasStart = false;
    bool hasEnd = false;
    // The positions of the range in the index they were found in, kept
    // while the rows (the store's generation) and the range stay as they
    // were: a walk over a range looks its bounds up once, not at every move.
    mutable const detail::TKeyIndex* boundsIndex = nullptr;
    mutable quint64 boundsGeneration = 0;
    mutable long lo = 0;
    mutable long hi = 0;
    // Must follow a change of the keys or of the order: index and generation may both be unchanged
    // then, and MakeView would go on using the old positions.
    void Changed() { boundsIndex = nullptr; }
};

namespace {

// How old a look at the disk may be before First and ChangeStamp look
// again for another program's change (Open, Refresh and every write always
// look).
constexpr qint64 kDiskLookInterval = 200;

// Blank parts are dropped and the rest trimmed, so "Code; ;Name " gives Code and Name, and a blank
// string gives an empty list.
QStringList SplitNames(const QString& names)
{
    QStringList list;
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            list << part.trimmed();
    return list;
}

} // namespace

// ---- TDataSource -------------------------------------------------------------

TDataSource::TDataSource(TTable* dataSet)
{
    SetDataSet(dataSet);
}

// Detaching comes first: it notifies the details while they are still linked, so that open ones
// find no master and drop their range. Only then do they lose their pointer to this source.
TDataSource::~TDataSource()
{
    SetDataSet(nullptr);
    for (TTable* d : details_)
        d->masterSource_ = nullptr;
}

// Keeps both sides of the link in step: the source leaves the old table's list and enters the new
// one's, then the details are told. Null unlinks.
void TDataSource::SetDataSet(TTable* dataSet)
{
    if (dataSet_) {
        auto& s = dataSet_->sources_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    }
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->sources_.push_back(this);
    NotifyDetails();
}

void TDataSource::NotifyDetails()
{
    // A copy, because the event handlers that MasterChanged fires may link or unlink details and
    // so change details_ during the walk.
    const std::vector<TTable*> details = details_;
    for (TTable* d : details)
        d->MasterChanged();
}

// ---- TTable: set-up ------------------------------------------------------------

TTable::TTable(const QString& name) : name_(name), session_(&TSession::Default()) {}

TTable::~TTable()
{
    // Closing fires event handlers, which may throw; an exception leaving a destructor would end
    // the program.
    try {
        Close();
    } catch (...) {
    }
    SetMasterSource(nullptr);
    // The sources may outlive the table, so their pointers to it are cleared here.
    for (TDataSource* s : sources_)
        s->dataSet_ = nullptr;
}

QString TTable::DisplayName() const
{
    return name_.isEmpty() ? tableName_ : name_;
}

// Guards settings that Open reads once: changing them under an open store would leave the table
// describing another file than the one it holds. The argument is the verb phrase put into the
// message.
void TTable::CheckInactive(const char* what) const
{
    if (Active())
        throw EDatabaseError(TDbErrorCode::TableBusy,
                             QStringLiteral("Tabulka %1 je otevřená: %2 nelze.").arg(DisplayName(), QString::fromUtf8(what)));
}

void TTable::CheckActive() const
{
    if (!Active())
        throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Tabulka %1 není otevřená.").arg(DisplayName()));
}

void TTable::SetSession(TSession& session)
{
    CheckInactive("změnit relaci");
    session_ = &session;
}

void TTable::SetDatabaseName(const QString& name)
{
    CheckInactive("změnit databázi");
    databaseName_ = name;
}

void TTable::SetTableName(const QString& name)
{
    CheckInactive("změnit jméno");
    tableName_ = name;
}

void TTable::SetTableType(TTableType type)
{
    CheckInactive("změnit typ");
    tableType_ = type;
}

void TTable::SetReadOnly(bool value)
{
    CheckInactive("změnit režim jen pro čtení");
    readOnly_ = value;
}

void TTable::SetExclusive(bool value)
{
    CheckInactive("změnit výhradní přístup");
    exclusive_ = value;
}

// Resolved anew at each call from the session, database name, table name and type, so it follows
// changes made to them while the table is closed.
QString TTable::FilePath() const
{
    return ResolveTableFile(*session_, databaseName_, tableName_, tableType_);
}

bool TTable::Exists() const
{
    return QFileInfo::exists(FilePath());
}

bool TTable::CanModify() const
{
    return Active() && writable_;
}

QString TTable::Damage() const
{
    return Active() ? store_->Damage() : QString();
}

void TTable::CheckCanModify() const
{
    // When the store reports a held journal, its text replaces the plain read-only message, so
    // that the user learns the actual reason.
    CheckActive();
    if (!writable_)
        throw EDatabaseError(TDbErrorCode::ReadOnly, store_->HeldJournal().isEmpty()
                                                         ? QStringLiteral("Tabulka %1 je jen pro čtení.").arg(DisplayName())
                                                         : store_->HeldJournal());
}

void TTable::Fire(const TDataSetNotifyEvent& event)
{
    if (event)
        event(*this);
}

// ---- Opening ----------------------------------------------------------------------

void TTable::Open()
{
    if (Active())
        return;
    Fire(BeforeOpen);
    TDatabase* database = session_->FindDatabase(databaseName_);
    // The database is connected before the path is resolved and the store opened.
    if (database && !database->Connected())
        database->Open();
    const QString path = FilePath();
    store_ = TTableStore::Open(path, session_->Passwords(), !readOnly_ && !(database && database->ReadOnly()));
    // Asking for write access does not mean getting it: the store has its own say, and the result
    // is what CheckCanModify goes by.
    writable_ = store_->Writable() && !readOnly_ && !(database && database->ReadOnly());
    if (database)
        database->RegisterTable(this);
    fieldDefs_ = store_->FieldDefs();
    // The file decides the primary index, so the old primary definition is thrown away and rebuilt
    // from the leading key fields. Secondary definitions, given by the program, are set aside and
    // added back after it.
    std::vector<TIndexDef> secondary;
    for (const auto& d : indexDefs_)
        if (!d.IsPrimary())
            secondary.push_back(d);
    indexDefs_.Clear();
    if (store_->KeyFieldCount() > 0) {
        QStringList keys;
        for (int i = 0; i < store_->KeyFieldCount(); ++i)
            keys << fieldDefs_[i].Name;
        indexDefs_.Add(QString(), keys.join(QLatin1Char(';')), ixPrimary | ixUnique);
    }
    for (const auto& d : secondary)
        indexDefs_.Add(d.Name, d.Fields, d.Options);
    BuildFields();
    order_ = std::make_unique<Order>();
    range_ = std::make_unique<Range>();
    // An unknown index name throws here, before state_ turns to browsing. The store is let go so
    // that a failed opening does not hold on to it.
    try {
        ReadingRows([&] { ResolveOrder(); });
    } catch (...) {
        store_.reset();
        throw;
    }
    state_ = TDataSetState::dsBrowse;
    modified_ = false;
    seenGeneration_ = 0;
    // The master's range has to stand before the first row is chosen, else the cursor would start
    // on a row belonging to another master record.
    ReadingRows([&] {
        ApplyMasterRange();
        MoveToFirst();
    });
    Fire(AfterOpen);
    NotifySources();
}

// A pending edit is dropped with the buffer, not posted; a caller who wants it kept must post
// first. The sources are notified last, when the table is already inactive, so that linked details
// drop their range.
void TTable::Close()
{
    if (!Active())
        return;
    Fire(BeforeClose);
    state_ = TDataSetState::dsInactive;
    modified_ = false;
    buffer_.clear();
    store_.reset();
    order_.reset();
    range_.reset();
    position_ = -1;
    eof_ = bof_ = true;
    if (TDatabase* database = session_->FindDatabase(databaseName_))
        database->UnregisterTable(this);
    Fire(AfterClose);
    NotifySources();
}

// Fields are matched to the file's definitions by name, ignoring case, and existing objects are
// rebound instead of replaced, so pointers to them survive a reopening. Fields the file no longer
// has are destroyed, and pointers to those dangle.
void TTable::BuildFields()
{
    std::vector<std::unique_ptr<TField>> fields;
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef& def = fieldDefs_[i];
        // Entries already moved to the new list are null, hence the test of f before its name is
        // read.
        auto it = std::find_if(fields_.begin(), fields_.end(), [&](const std::unique_ptr<TField>& f) {
            return f && f->FieldName().compare(def.Name, Qt::CaseInsensitive) == 0;
        });
        if (it != fields_.end()) {
            (*it)->Rebind(i, def);
            fields.push_back(std::move(*it));
        } else {
            fields.push_back(std::make_unique<TField>(*this, i, def));
        }
    }
    fields_ = std::move(fields);
    // One counter for all tables of the process, atomic as tables may open on different threads:
    // each build of the fields gets a serial of its own.
    static std::atomic<quint64> serials{0};
    fieldsSerial_ = ++serials;
    fieldsByName_.clear();
    fieldsByFoldedName_.clear();
    // The first field of a name wins, as a search from the first finds it.
    for (const auto& f : fields_)
        if (const QString folded = f->FieldName().toCaseFolded(); !fieldsByFoldedName_.contains(folded))
            fieldsByFoldedName_.insert(folded, f.get());
    // Maps each declared spelling to the first field of its folded name, so the quick lookup in
    // FindField agrees with the folded one when two names differ only in case.
    for (const auto& f : fields_)
        fieldsByName_.insert(f->FieldName(), fieldsByFoldedName_.value(f->FieldName().toCaseFolded()));
}

TField& TTable::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError(TDbErrorCode::FieldNotFound,
                             QStringLiteral("Tabulka %1 nemá pole číslo %2.").arg(DisplayName()).arg(index));
    return *fields_[static_cast<size_t>(index)];
}

TField* TTable::FindField(const QString& name) const
{
    // Names are mostly asked for as they are declared: no folded copy then.
    if (TField* f = fieldsByName_.value(name))
        return f;
    return fieldsByFoldedName_.value(name.toCaseFolded());
}

TField& TTable::FieldByName(const QString& name) const
{
    if (TField* f = FindField(name))
        return *f;
    throw EDatabaseError(TDbErrorCode::FieldNotFound,
                         QStringLiteral("Tabulka %1 nemá pole %2.").arg(DisplayName(), name));
}

// ---- Order --------------------------------------------------------------------------

void TTable::SetIndexName(const QString& name)
{
    // Index name and index field names exclude each other: setting one clears the other, so
    // ResolveOrder never has to weigh two requests.
    indexName_ = name;
    indexFieldNames_.clear();
    ReorderIfActive();
}

void TTable::SetIndexFieldNames(const QString& names)
{
    indexFieldNames_ = names;
    indexName_.clear();
    ReorderIfActive();
}

// Changes the order under the cursor while keeping its row: a pending edit is settled first, then
// Reposition finds the same row at its place in the new order.
void TTable::ReorderIfActive()
{
    ReadingRows([&] {
        if (Active()) {
            CheckBrowseMode();
            ResolveOrder();
            Reposition();
        }
    });
}

QStringList TTable::IndexFieldList() const
{
    QStringList names;
    if (order_)
        for (int c : order_->columns)
            names << fieldDefs_[c].Name;
    return names;
}

// Goes through FieldValue, so during an edit these are the values in the buffer, not the stored
// ones.
QVariantList TTable::IndexFieldValues() const
{
    QVariantList values;
    if (order_) {
        values.reserve(static_cast<qsizetype>(order_->columns.size()));
        for (int c : order_->columns)
            values << FieldValue(c);
    }
    return values;
}

// Field names win over an index name, and an index name without a definition is itself read as a
// list of fields. With neither given the primary key is used, and a table without a key stays in
// file order.
void TTable::ResolveOrder()
{
    QStringList names;
    if (!indexFieldNames_.trimmed().isEmpty()) {
        names = SplitNames(indexFieldNames_);
    } else if (!indexName_.trimmed().isEmpty()) {
        if (const TIndexDef* def = indexDefs_.Find(indexName_))
            names = def->FieldList();
        else
            names = SplitNames(indexName_);
    }
    // Built aside and assigned at the end, so a name that is not found leaves the previous order
    // in place.
    Order order;
    const int keys = store_->KeyFieldCount();
    for (const QString& n : names) {
        const int c = fieldDefs_.IndexOf(n);
        if (c < 0)
            throw EDatabaseError(TDbErrorCode::IndexNotFound,
                                 QStringLiteral("Tabulka %1 nemá index %2.")
                                     .arg(DisplayName(), indexFieldNames_.isEmpty() ? indexName_ : indexFieldNames_));
        order.columns.push_back(c);
    }
    if (order.columns.empty() && keys > 0) {
        for (int i = 0; i < keys; ++i)
            order.columns.push_back(i);
    }
    // The primary index serves whenever the columns are the leading key fields in their own order.
    // With three key fields, columns 0 and 1 qualify; column 1 alone, or 1 and then 0, need an
    // index of their own.
    if (keys > 0 && !order.columns.empty() && static_cast<int>(order.columns.size()) <= keys) {
        order.primary = true;
        for (size_t i = 0; i < order.columns.size(); ++i)
            order.primary = order.primary && order.columns[i] == static_cast<int>(i);
    }
    if (!order.primary && !order.columns.empty())
        store_->Index(order.columns); // built now, so that a bad field shows at once
    *order_ = order;
    // The kept positions were counted in the old index.
    if (range_)
        range_->Changed();
    // Makes Sync compare against 0 instead of the generation last seen, so that the cursor is
    // placed anew in the new order.
    seenGeneration_ = 0;
}

// The index of the current order (nullptr for file order). Looked up on
// every use: a store that read its file again has new index objects.
static TKeyIndex* IndexOf(TTableStore& store, const std::vector<int>& columns, bool primary)
{
    if (columns.empty())
        return nullptr;
    return primary ? store.Primary() : &store.Index(columns);
}

// ---- Cursor ----------------------------------------------------------------------------

namespace {
// Positions are counted from 0 and run from lo up to but not including hi; lo equal to hi means no
// rows. The pointers lead into the store, so a view is taken afresh for each operation and not
// kept across a change.
struct View {
    const std::vector<TRowId>* rows = nullptr; // in file order, without an index
    TKeyIndex* index = nullptr;
    long lo = 0;
    long hi = 0;
    TRowId At(long position) const
    {
        return index ? index->At(static_cast<size_t>(position)) : (*rows)[static_cast<size_t>(position)];
    }
};
} // namespace

// A range's bounds are looked for outwards from the position `around` (the
// cursor's; -1 for none): the next range of a walk lies near the rows the
// walk read last, and a range's end near its start.
static View MakeView(TTableStore& store, const std::vector<int>& columns, bool primary, bool rangeActive,
                     const std::string& start, bool hasStart, const std::string& end, bool hasEnd, long around = -1)
{
    View v;
    v.index = IndexOf(store, columns, primary);
    v.rows = v.index ? nullptr : &store.UnkeyedOrder();
    v.lo = 0;
    v.hi = static_cast<long>(v.index ? v.index->Size() : v.rows->size());
    // A range needs an index; in file order it is ignored and the view holds all rows.
    if (rangeActive && v.index) {
        if (hasStart)
            v.lo = static_cast<long>(around < 0 ? v.index->LowerBound(start)
                                                : v.index->LowerBound(start, static_cast<size_t>(around)));
        // With keys 10, 20, 20, 30 and a range from 20 to 20, lo becomes 1 and hi 3, which admits
        // both rows of 20. The search for the end sets out from lo when there is a start.
        if (hasEnd)
            v.hi = static_cast<long>(v.index->UpperBound(end, static_cast<size_t>(hasStart ? v.lo : std::max(around, 0L))));
        // A start beyond the end gives an empty view, not a negative count: from 30 to 10 in the
        // same keys lo is 3 and hi 1, so hi is raised to 3.
        if (v.hi < v.lo)
            v.hi = v.lo;
    }
    return v;
}

// Position of a row in the view's order, -1 when it is not there.
static long PositionInView(const View& v, TRowId row)
{
    // The index can answer without a scan; the file order below falls back to a search through its
    // rows.
    if (v.index)
        return v.index->PositionOf(row);
    // A row just appended is the last one: found at once, so that writing
    // many rows stays linear.
    if (!v.rows->empty() && v.rows->back() == row)
        return static_cast<long>(v.rows->size()) - 1;
    auto it = std::find(v.rows->begin(), v.rows->end(), row);
    return it == v.rows->end() ? -1 : static_cast<long>(it - v.rows->begin());
}

// The view of the table's order and range; the range's bounds come from
// what the range kept while they still hold. (A template, as the range is
// the table's own type.)
template <class TRange>
static View MakeView(TTableStore& store, const std::vector<int>& columns, bool primary, const TRange& range,
                     long around)
{
    if (!range.active)
        return MakeView(store, columns, primary, false, {}, false, {}, false);
    TKeyIndex* index = IndexOf(store, columns, primary);
    // Kept bounds hold only for the same index object at the same generation. After an insertion
    // or removal the positions may have shifted, so they are looked up again. In file order there
    // is no index and this branch is taken each time.
    if (!index || range.boundsIndex != index || range.boundsGeneration != store.Generation()) {
        const View v =
            MakeView(store, columns, primary, true, range.start, range.hasStart, range.end, range.hasEnd, around);
        // The range is const here, as reading methods come this way too; the kept bounds are
        // mutable for that reason.
        range.boundsIndex = v.index;
        range.boundsGeneration = store.Generation();
        range.lo = v.lo;
        range.hi = v.hi;
        return v;
    }
    View v;
    v.index = index;
    v.lo = range.lo;
    v.hi = range.hi;
    return v;
}

// Needs store_, order_ and range_ to be set, so it is for open tables only. The cursor's position
// serves as a hint for the search and does not alter the result.
#define CURRENT_VIEW() MakeView(*store_, order_->columns, order_->primary, *range_, position_)

// A reading of rows of a table read on demand that met another program's
// change of the file (ERowsMoved) is given up where it stood: the table is
// read again as the file holds it now, the cursor put back as it was before
// the reading, and the reading runs anew, so that no row is ever read under
// another row's number. Inner readings of the same table (an event handler
// of this one's) leave it to the outermost.
template <class F>
auto TTable::ReadingRows(F&& reading) const -> decltype(reading())
{
    // The reading is tried at most five times; the failure of the fifth goes to the caller. A
    // reading must therefore bear being run again, including the events it fires.
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        if (!store_ || !store_->OnDemand())
            return reading(); // rows held: nothing read from the file
        const std::shared_ptr<TTableStore> store = store_; // a handler may close the table
        // These six values are the cursor. The edit state and the buffers are not among them and
        // keep what the abandoned reading did to them.
        const long position = position_;
        const quint32 row = row_;
        const quint64 generation = seenGeneration_;
        const QByteArray rowKey = rowKey_;
        const bool eof = eof_;
        const bool bof = bof_;
        try {
            // Marks the reading as open on the store for the length of the call. It is ended again
            // by the time the handler below asks for the count.
            TTableStore::TReading scope(*store);
            return reading();
        } catch (const detail::ERowsMoved& e) {
            // Passed on when the error concerns another table's store, when an outer reading of
            // this store is still open, or when the attempts are used up.
            if (e.Store() != store.get() || store->Readings() > 0 || attempt == kAttempts)
                throw;
            position_ = position;
            row_ = row;
            seenGeneration_ = generation;
            rowKey_ = rowKey;
            eof_ = eof;
            bof_ = bof;
            // Comes after the cursor is restored: row_ and rowKey_ then name the row from before,
            // and the next Sync can look for it in the rows read again.
            store->ReadAgainAfterChange();
        }
    }
}

// Called before position_ is relied on: once the store's rows have changed, the same position may
// belong to another row.
void TTable::Sync() const
{
    if (store_ && store_->Generation() != seenGeneration_)
        Reposition();
}

// Finds the cursor's place after rows, order or range changed. It follows the row by its id, and
// takes a neighbour if the row is gone. eof_ and bof_ are left alone unless the view is empty.
void TTable::Reposition() const
{
    if (!store_)
        return;
    const View v = CURRENT_VIEW();
    seenGeneration_ = store_->Generation();
    if (v.lo >= v.hi) {
        ClearPosition();
        return;
    }
    // There was no current row, but the view has rows now: start at its first.
    if (position_ < 0) {
        SetCurrent(v.lo);
        return;
    }
    // The row id is tested for life first, as the index or the file order is asked only about rows
    // that exist.
    long p = store_->Alive(row_) ? PositionInView(v, row_) : -1;
    if (p < v.lo || p >= v.hi) {
        // the row is gone or outside the range: the row that follows it
        if (v.index && !rowKey_.isEmpty())
            p = static_cast<long>(v.index->LowerBound(std::string_view(rowKey_.constData(), static_cast<size_t>(rowKey_.size()))));
        else
            p = std::min(position_, v.hi - 1);
        // With keys 10, 20, 30 and 20 removed, the lower bound of 20 is 1, now the row of 30. With
        // 30 removed instead, the bound is 2, one past the end, and is clamped to 1, the row of
        // 20.
        p = std::clamp(p, v.lo, v.hi - 1);
    }
    SetCurrent(p);
}

// Position -1 is the mark of no current row. row_ keeps its old value, so code must test position_
// before using it.
void TTable::ClearPosition() const
{
    position_ = -1;
    eof_ = bof_ = true;
}

// The one place that moves the cursor onto a row: position, row id and key are set together, since
// Reposition needs all three to find the place again. Outside the view it clears the cursor. The
// eof_ and bof_ flags are up to the caller.
void TTable::SetCurrent(long position) const
{
    const View v = CURRENT_VIEW();
    if (position < v.lo || position >= v.hi) {
        ClearPosition();
        return;
    }
    position_ = position;
    row_ = v.At(position);
    if (v.index) {
        // Written into the spare buffer and swapped in: the key held before
        // may still be shared (a reading keeps it to put the cursor back),
        // and the spare one is free again by the next row, so that walking
        // rows copies keys without allocating.
        const std::string_view key = v.index->KeyOf(row_);
        spareKey_.resize(static_cast<qsizetype>(key.size()));
        if (!key.empty())
            std::memcpy(spareKey_.data(), key.data(), key.size());
        rowKey_.swap(spareKey_);
    } else {
        // File order has no keys; an empty one makes Reposition fall back to the old position.
        rowKey_.clear();
    }
    seenGeneration_ = store_->Generation();
}

void TTable::MoveToFirst() const
{
    const View v = CURRENT_VIEW();
    // Set here because ClearPosition does not do it: with an empty view the next Sync would
    // otherwise see a difference again.
    seenGeneration_ = store_->Generation();
    if (v.lo >= v.hi) {
        ClearPosition();
        return;
    }
    SetCurrent(v.lo);
    bof_ = true;
    // Stays false even when there is a single row: the end is reported only after an attempt to
    // move past it, so a loop until Eof visits that row.
    eof_ = false;
}

// The table's own handler runs before the details follow, and so sees them still at the previous
// master row.
void TTable::Scrolled()
{
    Fire(AfterScroll);
    NotifySources();
}

// For jumps to a position already known to lie in the view. Both flags are cleared, even when the
// target is the first or last row.
void TTable::ScrollTo(long position)
{
    Fire(BeforeScroll);
    SetCurrent(position);
    eof_ = bof_ = false;
    Scrolled();
}

void TTable::First()
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        Fire(BeforeScroll);
        // No Sync is needed after this: MoveToFirst takes a new view and does not look at the old
        // position.
        store_->SyncWithDiskAtMostEvery(kDiskLookInterval);
        MoveToFirst();
        Scrolled();
    });
}

void TTable::Last()
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        Fire(BeforeScroll);
        // Looks at the disk each time, unlike First, so that rows appended by another program are
        // counted in.
        store_->SyncWithDisk();
        Sync();
        const View v = CURRENT_VIEW();
        if (v.lo >= v.hi) {
            ClearPosition();
        } else {
            SetCurrent(v.hi - 1);
            eof_ = true;
            bof_ = false;
        }
        Scrolled();
    });
}

// Moves as far as the view allows and returns the signed number of rows covered. A pending edit is
// settled first, which may itself move the cursor.
int TTable::MoveBy(int distance)
{
    return ReadingRows([&]() -> int {
        CheckActive();
        CheckBrowseMode();
        Sync();
        if (distance == 0)
            return 0;
        Fire(BeforeScroll);
        const View v = CURRENT_VIEW();
        int moved = 0;
        if (position_ < 0) {
            eof_ = bof_ = true;
        } else if (distance > 0) {
            // In a view of positions 0 to 9, moving 5 on from 7 gives target 9 and moved 2; as 2
            // is less than 5, eof_ is set. On the last row a step of 1 gives moved 0, which sets
            // eof_ and leaves the row current.
            const long target = std::min<long>(position_ + distance, v.hi - 1);
            moved = static_cast<int>(target - position_);
            bof_ = false;
            eof_ = moved < distance;
            if (moved > 0)
                SetCurrent(target);
        } else {
            // The mirror case: moving -5 from position 2 stops at 0 with moved -2, and -2 > -5
            // sets bof_.
            const long target = std::max<long>(position_ + distance, v.lo);
            moved = static_cast<int>(target - position_);
            eof_ = false;
            bof_ = moved > distance;
            if (moved < 0)
                SetCurrent(target);
        }
        // A step that only ran into the end changes a flag but not the row, so AfterScroll and the
        // details are spared.
        if (moved != 0)
            Scrolled();
        return moved;
    });
}

void TTable::Next()
{
    MoveBy(1);
}

void TTable::Prior()
{
    MoveBy(-1);
}

bool TTable::IsEmpty() const
{
    return ReadingRows([&]() -> bool {
        CheckActive();
        // The new record exists only in the buffer, yet it counts as a row.
        if (state_ == TDataSetState::dsInsert)
            return false;
        Sync();
        const View v = CURRENT_VIEW();
        return v.lo >= v.hi;
    });
}

// Counts the rows of the active range, not of the whole table, by subtracting its bounds without
// reading rows.
int TTable::RecordCount() const
{
    return ReadingRows([&]() -> int {
        CheckActive();
        Sync();
        const View v = CURRENT_VIEW();
        return static_cast<int>(v.hi - v.lo);
    });
}

// Counted from 1 within the range: with lo 10 and position 12 the result is 3. It is 0 for a new
// record and when there is no current row.
int TTable::RecNo() const
{
    return ReadingRows([&]() -> int {
        CheckActive();
        if (state_ == TDataSetState::dsInsert)
            return 0;
        Sync();
        if (position_ < 0)
            return 0;
        const View v = CURRENT_VIEW();
        return static_cast<int>(position_ - v.lo + 1);
    });
}

void TTable::SetRecNo(int recNo)
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        Sync();
        const View v = CURRENT_VIEW();
        // A number outside the range is ignored without an error, and the cursor stays.
        if (recNo < 1 || v.lo + recNo - 1 >= v.hi)
            return;
        ScrollTo(v.lo + recNo - 1);
    });
}

quint64 TTable::ChangeStamp()
{
    if (!store_ || !Active())
        return 0;
    store_->SyncWithDiskAtMostEvery(kDiskLookInterval);
    // Two stores at the same generation still differ by serial. Serial 2 with generation 5 gives
    // 2199023255557, that is 2 times 2^40 plus 5. The parts stay apart while the generation is
    // below 2^40.
    return (store_->Serial() << 40) ^ store_->Generation();
}

void TTable::Refresh()
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        store_->SyncWithDisk();
        // Called directly, not through Sync, so the cursor is placed anew even when the generation
        // did not change.
        Reposition();
        NotifySources();
    });
}

// Holds the store's address and the row id, not a position, so it survives a change of order or
// range. Without a current row it is empty.
TBookmark TTable::GetBookmark() const
{
    return ReadingRows([&]() -> TBookmark {
        CheckActive();
        Sync();
        if (position_ < 0)
            return {};
        return {store_.get(), row_};
    });
}

// The address is only compared, not followed: a bookmark taken from another store is refused, even
// if its row number exists here.
bool TTable::BookmarkValid(const TBookmark& bookmark) const
{
    return Active() && bookmark.store == store_.get() && store_->Alive(bookmark.row);
}

// Throws also for a row that still exists but lies outside the active range, since GotoRowId
// reports both alike.
void TTable::GotoBookmark(const TBookmark& bookmark)
{
    if (!BookmarkValid(bookmark) || !GotoRowId(bookmark.row))
        throw EDatabaseError(TDbErrorCode::RecordNotFound,
                             QStringLiteral("Záznam tabulky %1 už neexistuje.").arg(DisplayName()));
}

qint64 TTable::RowId() const
{
    return ReadingRows([&]() -> qint64 {
        CheckActive();
        Sync();
        return position_ < 0 ? -1 : static_cast<qint64>(row_);
    });
}

bool TTable::GotoRowId(qint64 rowId)
{
    return ReadingRows([&]() -> bool {
        CheckActive();
        CheckBrowseMode();
        // The limits are tested on the wide number before the cast, which could otherwise turn a
        // large value into the id of some other row.
        if (rowId < 0 || rowId > 0xFFFFFFFE || !store_->Alive(static_cast<TRowId>(rowId)))
            return false;
        Sync();
        const View v = CURRENT_VIEW();
        const long p = PositionInView(v, static_cast<TRowId>(rowId));
        if (p < v.lo || p >= v.hi)
            return false;
        ScrollTo(p);
        return true;
    });
}

// ---- Field values ---------------------------------------------------------------------

QVariant TTable::FieldValue(int index) const
{
    // The state decides the source: the edit buffer, the key buffer, or the stored row under the
    // cursor. The index is not checked here, so callers must pass that of an existing field.
    return ReadingRows([&]() -> QVariant {
        CheckActive();
        switch (state_) {
        case TDataSetState::dsEdit:
        case TDataSetState::dsInsert: return buffer_[static_cast<size_t>(index)];
        case TDataSetState::dsSetKey: {
            // Key values stand in the order of the index columns, not of the fields: with columns
            // 2 and 0, field 0 has slot 1. A field outside the index reads as an invalid variant.
            const auto& cols = order_->columns;
            auto it = std::find(cols.begin(), cols.end(), index);
            if (it == cols.end())
                return {};
            return keyValues_[keyBuffer_][static_cast<size_t>(it - cols.begin())];
        }
        default: break;
        }
        Sync();
        if (position_ < 0)
            return {};
        return store_->Value(row_, index);
    });
}

// Copies the raw record into out and hands back a share of the store it came from, which keeps
// that store alive for the caller. Outside browsing the values may be in a buffer, so null is
// returned and out is left untouched.
std::shared_ptr<const detail::TTableStore> TTable::CurrentRecord(std::string& out) const
{
    return ReadingRows([&]() -> std::shared_ptr<const detail::TTableStore> {
        CheckActive();
        if (state_ != TDataSetState::dsBrowse)
            return nullptr;
        Sync();
        if (position_ < 0 || !store_->Alive(row_))
            return nullptr;
        out.assign(store_->Record(row_));
        return store_;
    });
}

bool TTable::FieldIsNull(int index) const
{
    return ReadingRows([&]() -> bool {
        CheckActive();
        // While browsing the store can tell a null without a value being built; in the other
        // states the value comes from a buffer.
        if (state_ != TDataSetState::dsBrowse && state_ != TDataSetState::dsInactive)
            return detail::IsNullValue(FieldValue(index));
        Sync();
        return position_ < 0 || store_->IsNull(row_, index);
    });
}

void TTable::SetFieldValue(int index, const QVariant& value)
{
    CheckActive();
    TField& field = *fields_[static_cast<size_t>(index)];
    // Converted before any buffer is touched, so a value the field refuses with an exception
    // leaves the old one in place.
    QVariant converted = field.Convert(value);
    if (state_ == TDataSetState::dsSetKey) {
        const auto& cols = order_->columns;
        auto it = std::find(cols.begin(), cols.end(), index);
        if (it == cols.end())
            throw EDatabaseError(TDbErrorCode::IndexNotFound,
                                 QStringLiteral("Pole %1 není v indexu tabulky %2.").arg(field.FieldName(), DisplayName()));
        const size_t k = static_cast<size_t>(it - cols.begin());
        keyValues_[keyBuffer_][k] = converted;
        // The flag tells a null that was set on purpose from a column not given; KeyBufferValues
        // goes by it.
        keyAssigned_[keyBuffer_][k] = true;
        return;
    }
    if (!Editing())
        throw EDatabaseError(TDbErrorCode::NotEditing,
                             QStringLiteral("Tabulka %1 není v režimu úprav.").arg(DisplayName()));
    buffer_[static_cast<size_t>(index)] = std::move(converted);
    // From here on CheckBrowseMode posts the record instead of cancelling it.
    modified_ = true;
    if (field.OnChange)
        field.OnChange(field);
    // Details linked through this field follow at once, before Post. MasterChanged settles their
    // own pending edits on the way.
    for (TDataSource* s : sources_)
        for (TTable* d : s->details_) {
            const QStringList masters = SplitNames(d->masterFields_);
            if (std::any_of(masters.begin(), masters.end(),
                            [&](const QString& m) { return m.compare(field.FieldName(), Qt::CaseInsensitive) == 0; }))
                d->MasterChanged();
        }
}

// ---- Editing --------------------------------------------------------------------------

void TTable::Edit()
{
    ReadingRows([&] {
        CheckActive();
        // A second Edit leaves the buffer alone, so values typed so far are not lost.
        if (Editing())
            return;
        CheckCanModify();
        CheckBrowseMode();
        // The edit begins at the row as the file holds it now: Post tells
        // another program's change since then from this one's by it.
        store_->SyncWithDisk();
        Sync();
        // With no row to edit a new record is begun instead; callers must be ready to find the
        // table in dsInsert.
        if (position_ < 0) {
            Insert();
            return;
        }
        Fire(BeforeEdit);
        buffer_ = store_->Values(row_);
        // A copy of the row as it was found, against which the store can later tell which fields
        // this edit changed.
        editBase_ = buffer_;
        state_ = TDataSetState::dsEdit;
        modified_ = false;
        Fire(AfterEdit);
    });
}

// For a program that shows values read earlier: Post then merges against what it knew, not what
// Edit just found. A list of the wrong length is ignored, as is one given when Edit turned into
// Insert.
void TTable::EditFrom(const std::vector<QVariant>& known)
{
    Edit();
    if (state_ == TDataSetState::dsEdit && known.size() == buffer_.size())
        knownValues_ = known;
}

void TTable::Insert()
{
    CheckCanModify();
    CheckBrowseMode();
    Fire(BeforeInsert);
    ReadingRows([&] { Sync(); });
    buffer_.clear();
    buffer_.resize(fields_.size()); // every field null
    state_ = TDataSetState::dsInsert;
    // The link fields of a detail take the master's values.
    if (masterSource_ && masterSource_->DataSet() && masterSource_->DataSet()->Active()) {
        // Master fields and index columns are paired by position, the first with the first; the
        // surplus of the longer list is left out.
        const QStringList masters = SplitNames(masterFields_);
        for (size_t i = 0; i < static_cast<size_t>(masters.size()) && i < order_->columns.size(); ++i) {
            const QVariant v = masterSource_->DataSet()->FieldByName(masters[static_cast<qsizetype>(i)]).Value();
            buffer_[static_cast<size_t>(order_->columns[i])] = fields_[static_cast<size_t>(order_->columns[i])]->Convert(v);
        }
    }
    Fire(OnNewRecord);
    // Lets CheckBrowseMode cancel a new record that nobody filled in, though its defaults and link
    // values are set.
    modified_ = false; // values given on a new record do not count as changes
    Fire(AfterInsert);
    NotifySources();
}

void TTable::Append()
{
    // The two differ in name only: neither chooses where the row goes, which shows when Post asks
    // the view for its position.
    Insert();
}

void TTable::Post()
{
    EndKeyMode(); // key mode is entered from browsing only
    if (!Editing())
        return;
    Fire(BeforePost);
    // Checked before the store is touched: a missing value throws with the table still in edit
    // mode and the buffer intact, so the user can fill it in. An auto-increment field may be left
    // null.
    for (const auto& f : fields_) {
        const QVariant& v = buffer_[static_cast<size_t>(f->Index())];
        if (f->Def().Required && (!v.isValid() || v.isNull()) && f->DataType() != TFieldType::ftAutoInc)
            throw EDatabaseError(TDbErrorCode::RequiredField,
                                 QStringLiteral("Pole %1 tabulky %2 musí mít hodnotu.").arg(f->FieldName(), DisplayName()));
    }
    TRowId row;
    if (state_ == TDataSetState::dsInsert) {
        row = store_->Insert(buffer_);
    } else {
        row = row_;
        const std::vector<QVariant> base = EditBaseToPost();
        store_->Update(row, buffer_, &base);
    }
    // Reached only when the store took the row; if it throws, state and buffer remain for another
    // try. The edit must be over before the cursor is moved and the handlers run.
    LeaveEditState();
    // A changed key may have moved the row, and a new one has no position yet, so the place is
    // looked up by id.
    DoAfterChangeReposition(row);
    Fire(AfterPost);
    NotifySources();
}

// Changes one field of the row with the given key through the store, without the edit buffer and
// without moving the cursor or firing the table's events. The callback receives the current value
// and returns the new one.
QVariant TTable::ReadModifyWrite(const QString& keyFields, const QVariantList& keyValues, const QString& fieldName,
                                 const std::function<QVariant(const QVariant& current)>& change)
{
    CheckActive();
    CheckCanModify();
    std::vector<int> keyColumns;
    std::vector<QVariant> key;
    const QStringList names = SplitNames(keyFields);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TField& f = FieldByName(names[i]);
        keyColumns.push_back(f.Index());
        // Key fields without a value are taken as null: "A;B" with one value looks for B null.
        key.push_back(f.Convert(i < keyValues.size() ? keyValues[i] : QVariant()));
    }
    const TField& field = FieldByName(fieldName);
    return store_->ChangeValue(keyColumns, key, field.Index(),
                               [&](const QVariant& current) { return field.Convert(change(current)); });
}

// The base Post merges against: the row at Edit, and after EditFrom, for
// each field this post would change from it, the value the program knew.
std::vector<QVariant> TTable::EditBaseToPost() const
{
    std::vector<QVariant> base = editBase_;
    if (knownValues_.empty())
        return base;
    // Say the row held 5 at Edit, the program knew 4 and now writes 7. As 7 differs from 5, the
    // base becomes 4, which lets the store see that the row had moved on. A field still at 5 keeps
    // base 5 and counts as unchanged.
    for (size_t c = 0; c < base.size() && c < buffer_.size(); ++c)
        if (!detail::SameValue(buffer_[c], base[c]))
            base[c] = knownValues_[c];
    return base;
}

bool TTable::Editing() const
{
    return state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert;
}

// Also drops the known values; left behind, they would become the merge base of a later, unrelated
// edit.
void TTable::LeaveEditState()
{
    state_ = TDataSetState::dsBrowse;
    modified_ = false;
    buffer_.clear();
    editBase_.clear();
    knownValues_.clear();
}

// The changed row becomes the current one when the view holds it; else the
// cursor keeps to where it was, as after any change.
void TTable::DoAfterChangeReposition(quint32 row)
{
    const View v = CURRENT_VIEW();
    const long p = PositionInView(v, row);
    if (p >= v.lo && p < v.hi) {
        SetCurrent(p);
        eof_ = bof_ = false;
        return;
    }
    Reposition();
}

void TTable::Cancel()
{
    EndKeyMode(); // key mode is entered from browsing only
    if (!Editing())
        return;
    const bool inserting = state_ == TDataSetState::dsInsert;
    Fire(BeforeCancel);
    LeaveEditState();
    // A new record did not move position_, so the cursor comes back to the row it was on before,
    // or to a neighbour if that one has gone.
    ReadingRows([&] { Reposition(); });
    Fire(AfterCancel);
    // Insert had notified the details of the new record; they have to return to the row now
    // current.
    if (inserting)
        NotifySources();
}

void TTable::Delete()
{
    CheckActive();
    // There is no stored row to remove yet: a new record is dropped, and key mode is just left.
    if (state_ == TDataSetState::dsInsert || state_ == TDataSetState::dsSetKey) {
        Cancel();
        return;
    }
    CheckCanModify();
    ReadingRows([&] { Sync(); });
    if (position_ < 0)
        throw EDatabaseError(TDbErrorCode::NoCurrentRecord,
                             QStringLiteral("Z prázdné tabulky %1 nelze nic odstranit.").arg(DisplayName()));
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    // An edit of the row about to go is discarded, not posted.
    if (state_ == TDataSetState::dsEdit)
        LeaveEditState();
    store_->Remove(row_);
    // The cursor still holds the id and key of the removed row, by which Reposition finds the one
    // that follows.
    Reposition();
    Fire(AfterDelete);
    Scrolled();
}

// Called before moves and seeks, so that no buffer outlives the row it belongs to. A changed
// record is posted, an unchanged one cancelled; if Post throws, the caller's move does not take
// place. Key mode ends with its values kept.
void TTable::CheckBrowseMode()
{
    CheckActive();
    switch (state_) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
        if (modified_)
            Post();
        else
            Cancel();
        break;
    case TDataSetState::dsSetKey: state_ = keyReturnState_; break;
    default: break;
    }
}

// ---- Keys and ranges ------------------------------------------------------------------

void TTable::CheckIndexed() const
{
    // No order but the file's: the table has no primary key (and no index
    // was asked for by name or fields).
    if (order_->columns.empty())
        throw EDatabaseError(TDbErrorCode::IndexNotFound, QStringLiteral("Tabulka %1 nemá primární index.")
                                                              .arg(QFileInfo(FilePath()).completeBaseName()));
}

// Leaves a pending edit alone, unlike CheckBrowseMode. Post and Cancel rely on this, as
// CheckBrowseMode calls them and would otherwise go round in a circle.
void TTable::EndKeyMode()
{
    CheckActive();
    if (state_ == TDataSetState::dsSetKey)
        state_ = keyReturnState_;
}

// The key of the leading index fields holding `values`, each converted to
// its field's type.
std::string TTable::LeadingKey(const QVariantList& values) const
{
    std::vector<QVariant> converted;
    std::vector<int> cols;
    // Values beyond the index columns are ignored. Fewer values give a key of the leading columns
    // alone: two values on a three-column index search by the first two.
    for (int i = 0; i < values.size() && i < static_cast<int>(order_->columns.size()); ++i) {
        const int c = order_->columns[static_cast<size_t>(i)];
        converted.push_back(fields_[static_cast<size_t>(c)]->Convert(values[i]));
        cols.push_back(c);
    }
    return store_->SearchKey(cols, converted);
}

// Buffer 0 holds the key to seek, 1 the start of a range and 2 its end. Until the mode ends,
// SetFieldValue writes into the chosen buffer instead of a record.
void TTable::BeginKeyMode(int buffer, bool clear)
{
    CheckActive();
    CheckBrowseMode();
    CheckIndexed();
    const size_t n = order_->columns.size();
    // Old values are also cleared when the number of index columns has changed, as the slots would
    // no longer fit them.
    if (clear || keyValues_[buffer].size() != n) {
        keyValues_[buffer].assign(n, QVariant());
        keyAssigned_[buffer].assign(n, false);
    }
    keyBuffer_ = buffer;
    keyReturnState_ = TDataSetState::dsBrowse;
    state_ = TDataSetState::dsSetKey;
}

QVariantList TTable::KeyBufferValues(int buffer) const
{
    QVariantList values;
    // Stops at the first column not assigned, since a search key needs its columns without a gap:
    // with columns 0 and 2 set, only the value of column 0 is used.
    for (size_t i = 0; i < keyValues_[buffer].size() && keyAssigned_[buffer][i]; ++i)
        values << keyValues_[buffer][i];
    return values;
}

void TTable::SetKey()
{
    BeginKeyMode(0, true);
}

void TTable::EditKey()
{
    BeginKeyMode(0, false);
}

bool TTable::GotoKey()
{
    return ReadingRows([&]() -> bool {
        // Ends key mode but keeps the buffer, so EditKey can take up the same values later.
        EndKeyMode();
        return SeekKey(KeyBufferValues(0), true);
    });
}

void TTable::GotoNearest()
{
    ReadingRows([&] {
        EndKeyMode();
        SeekKey(KeyBufferValues(0), false);
    });
}

bool TTable::FindKey(const QVariantList& values)
{
    return ReadingRows([&]() -> bool {
        CheckActive();
        CheckBrowseMode();
        return SeekKey(values, true);
    });
}

void TTable::FindNearest(const QVariantList& values)
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        SeekKey(values, false);
    });
}

// Seeks among the rows of the range by a key of the leading columns. An exact search that fails
// returns false without scroll events; the nearest one accepts the first key not below the one
// sought.
bool TTable::SeekKey(const QVariantList& values, bool exact)
{
    // Without index columns the view has no index, and v.index below would be null.
    CheckIndexed();
    const std::string key = LeadingKey(values);
    Sync();
    const View v = CURRENT_VIEW();
    // The bound is looked for in the whole index, so a key lying before the range is brought up to
    // its first row.
    long p = std::max<long>(v.lo, static_cast<long>(v.index->LowerBound(key)));
    if (exact) {
        if (p >= v.hi)
            return false;
        const std::string_view found = v.index->KeyOf(v.At(p));
        // Only the leading bytes are compared, so a key of fewer columns matches the first row
        // that begins with it.
        if (found.compare(0, key.size(), key) != 0)
            return false;
    }
    Fire(BeforeScroll);
    // All keys of the range lie below the one sought: the cursor stops on the last row with eof_
    // set.
    if (p >= v.hi) {
        if (v.lo < v.hi)
            SetCurrent(v.hi - 1);
        eof_ = true;
        bof_ = false;
    } else {
        SetCurrent(p);
        eof_ = bof_ = false;
    }
    Scrolled();
    return true;
}

void TTable::SetRangeStart()
{
    BeginKeyMode(1, true);
}

void TTable::SetRangeEnd()
{
    BeginKeyMode(2, true);
}

void TTable::EditRangeStart()
{
    BeginKeyMode(1, false);
}

void TTable::EditRangeEnd()
{
    BeginKeyMode(2, false);
}

void TTable::ApplyRange()
{
    ReadingRows([&] {
        EndKeyMode();
        CheckBrowseMode();
        CheckIndexed();
        // The values were converted when they were set, so they go to the store as they are. A
        // buffer with nothing assigned returns false, which leaves that side of the range open.
        auto keyOf = [&](int buffer, std::string& out) {
            const QVariantList values = KeyBufferValues(buffer);
            std::vector<int> cols(order_->columns.begin(), order_->columns.begin() + values.size());
            out = store_->SearchKey(cols, std::vector<QVariant>(values.begin(), values.end()));
            return !values.isEmpty();
        };
        range_->hasStart = keyOf(1, range_->start);
        range_->hasEnd = keyOf(2, range_->end);
        range_->active = true;
        range_->Changed();
        First();
    });
}

void TTable::SetRange(const QVariantList& startValues, const QVariantList& endValues)
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        for (int b = 1; b <= 2; ++b) {
            const QVariantList& values = b == 1 ? startValues : endValues;
            // Goes through key mode and SetFieldValue, so the values get the same conversion and
            // the same buffers as a range set by hand, and EditRangeStart can go on from them.
            BeginKeyMode(b, true);
            for (int i = 0; i < values.size() && i < static_cast<int>(order_->columns.size()); ++i)
                SetFieldValue(order_->columns[static_cast<size_t>(i)], values[i]);
            state_ = keyReturnState_;
        }
        ApplyRange();
    });
}

// Answers what SetRange would find while leaving the active range, its kept bounds and the
// cursor's range untouched: the view is built from keys of its own. A pending edit is still
// settled.
bool TTable::RangeHasRows(const QVariantList& startValues, const QVariantList& endValues)
{
    return ReadingRows([&]() -> bool {
        CheckActive();
        CheckBrowseMode();
        CheckIndexed();
        // The same look at the disk as the First that SetRange ends with.
        store_->SyncWithDiskAtMostEvery(kDiskLookInterval);
        const std::string start = LeadingKey(startValues);
        const std::string end = LeadingKey(endValues);
        const View v = MakeView(*store_, order_->columns, order_->primary, true, start, !startValues.isEmpty(), end,
                                !endValues.isEmpty(), position_);
        return v.lo < v.hi;
    });
}

void TTable::CancelRange()
{
    ReadingRows([&] {
        CheckActive();
        CheckBrowseMode();
        range_->active = false;
        // The row stays current; only its neighbours beyond the former range become reachable.
        Reposition();
    });
}

void TTable::ApplyMasterRange()
{
    if (!store_ || !masterSource_)
        return;
    TTable* master = masterSource_->DataSet();
    const QStringList masters = SplitNames(masterFields_);
    // An incomplete link, such as a closed master or no fields, restricts nothing, so the detail
    // shows all its rows.
    if (!master || !master->Active() || masters.isEmpty() || order_->columns.empty()) {
        range_->active = false;
        return;
    }
    QVariantList values;
    for (int i = 0; i < masters.size() && i < static_cast<int>(order_->columns.size()); ++i)
        values << master->FieldByName(masters[i]).Value();
    // One key serves as both ends. With one master field of value 7 and an index on two columns,
    // the rows whose first column is 7 are admitted, whatever the second holds.
    range_->start = range_->end = LeadingKey(values);
    range_->hasStart = range_->hasEnd = true;
    range_->active = true;
    range_->Changed();
}

// Scrolled notifies this table's own sources in turn, so a change runs down a chain of linked
// tables. The pending edit is settled while the old range still holds.
void TTable::MasterChanged()
{
    ReadingRows([&] {
        if (!Active())
            return;
        CheckBrowseMode();
        ApplyMasterRange();
        MoveToFirst();
        Scrolled();
    });
}

void TTable::SetMasterSource(TDataSource* source)
{
    // Has to be done here: ApplyMasterRange returns at once without a source and would leave the
    // old restriction on.
    if (masterSource_ && !source && range_)
        range_->active = false; // the link's range goes with the link
    if (masterSource_) {
        auto& d = masterSource_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    masterSource_ = source;
    if (masterSource_)
        masterSource_->details_.push_back(this);
    if (Active())
        MasterChanged();
}

void TTable::SetMasterFields(const QString& fields)
{
    masterFields_ = fields;
    if (Active())
        MasterChanged();
}

void TTable::NotifySources()
{
    // A copy, as handlers run by the details may attach or detach sources.
    const std::vector<TDataSource*> sources = sources_;
    for (TDataSource* s : sources)
        s->NotifyDetails();
}

// Reads the rows of the range one after another from its start, not from the cursor, and stops at
// the first match in the current order. Its cost grows with the number of rows, unlike FindKey.
// Without a match the cursor stays.
bool TTable::Locate(const QString& fieldNames, const QVariantList& values, unsigned options)
{
    return ReadingRows([&]() -> bool {
        CheckActive();
        CheckBrowseMode();
        Sync();
        std::vector<int> cols;
        for (const QString& n : SplitNames(fieldNames))
            cols.push_back(FieldByName(n).Index());
        std::vector<QVariant> wanted;
        for (size_t i = 0; i < cols.size(); ++i) {
            const QVariant v = i < static_cast<size_t>(values.size()) ? values[static_cast<qsizetype>(i)] : QVariant();
            const TField& f = *fields_[static_cast<size_t>(cols[i])];
            // For text fields the wanted value stays a plain string, so that a partial one is
            // compared just as given.
            wanted.push_back(IsTextType(f.DataType()) ? QVariant(v.toString()) : f.Convert(v));
        }
        const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const View v = CURRENT_VIEW();
        for (long p = v.lo; p < v.hi; ++p) {
            const TRowId row = v.At(p);
            bool match = true;
            for (size_t i = 0; match && i < cols.size(); ++i) {
                const QVariant have = store_->Value(row, cols[i]);
                const TField& f = *fields_[static_cast<size_t>(cols[i])];
                if (IsTextType(f.DataType())) {
                    const QString h = have.toString();
                    const QString w = wanted[i].toString();
                    // With loPartialKey "Nov" finds "Novotny". A null text reads as an empty
                    // string here, so null and empty match each other.
                    match = (options & loPartialKey) ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
                } else if (have.isNull() || wanted[i].isNull()) {
                    // For other types a null matches only a null.
                    match = have.isNull() && wanted[i].isNull();
                } else if (IsNumericType(f.DataType()) && have.canConvert<double>() && have.typeId() != QMetaType::QDate
                           && have.typeId() != QMetaType::QDateTime && have.typeId() != QMetaType::QTime) {
                    // Compared as doubles, so an integer 5 and a 5.0 are equal whatever types the
                    // variants hold.
                    match = have.toDouble() == wanted[i].toDouble();
                } else {
                    match = have == wanted[i];
                }
            }
            if (match) {
                ScrollTo(p);
                return true;
            }
        }
        return false;
    });
}

// ---- Whole-table operations -----------------------------------------------------------

// A whole-file operation on a table that another TTable of the process has
// open would pull its rows from under it.
static void CheckNotOpenElsewhere(const QString& path)
{
    if (TTableStore::FindOpen(path))
        throw EDatabaseError(TDbErrorCode::TableBusy,
                             QStringLiteral("Tabulku %1 má otevřenou jiná část programu.").arg(path));
}

void TTable::CreateTable()
{
    CheckInactive("vytvořit");
    const QString path = FilePath();
    CheckNotOpenElsewhere(path);
    detail::CreateTableFile(path, fieldDefs_, indexDefs_);
}

void TTable::EmptyTable()
{
    if (Active()) {
        CheckCanModify();
        CheckBrowseMode();
        // The open store is emptied in place, so this table keeps its order and fields and only
        // has to reset its cursor.
        store_->Empty();
        MoveToFirst();
        NotifySources();
        return;
    }
    // A closed table opens its store just for this call; no fields, cursor or events are involved.
    auto store = TTableStore::Open(FilePath(), session_->Passwords(), true);
    store->Empty();
}

void TTable::DeleteTable()
{
    CheckInactive("odstranit");
    const QString path = FilePath();
    CheckNotOpenElsewhere(path);
    if (!DeleteTableFiles(path))
        throw EDatabaseError(TDbErrorCode::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(path));
}

void TTable::RenameTable(const QString& newTableName)
{
    CheckInactive("přejmenovat");
    const QString path = FilePath();
    CheckNotOpenElsewhere(path);
    RenameTableFiles(path, newTableName);
    // Only the file name of the new name is taken over; the folder part of tableName_ stays. From
    // "data/old.db" and "new.db", the last slash is at 4, left(5) gives "data/", and the result is
    // "data/new.db".
    const QString fileName = QFileInfo(newTableName).fileName();
    const int slash = static_cast<int>(std::max(tableName_.lastIndexOf(QLatin1Char('/')), tableName_.lastIndexOf(QLatin1Char('\\'))));
    tableName_ = slash >= 0 ? tableName_.left(slash + 1) + fileName : fileName;
}

void TTable::AddIndex(const QString& name, const QString& fields, unsigned options)
{
    // A primary index is part of the file itself, so the table must be closed; its definition
    // reaches indexDefs_ at the next Open.
    if (options & ixPrimary) {
        CheckInactive("přidat primární index");
        detail::AddPrimaryIndex(FilePath(), SplitNames(fields));
        return;
    }
    if (Active()) {
        std::vector<int> cols;
        for (const QString& n : SplitNames(fields))
            cols.push_back(FieldByName(n).Index());
        // Built before the definition is recorded, so an unknown field throws and leaves
        // indexDefs_ unchanged.
        store_->Index(cols);
    }
    indexDefs_.Add(name, fields, options);
}

void TTable::AlterTable(const std::vector<TAlterOperation>& operations)
{
    CheckInactive("měnit strukturu");
    // The qualified name picks the function of the namespace; unqualified, the name would find
    // this method instead.
    platform::db::AlterTable(FilePath(), operations);
}

} // namespace platform::db
