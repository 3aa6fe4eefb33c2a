#include "platform/db/store.h"

#include <atomic>

#include "platform/db/convert.h"
#include "platform/db/dbasestore.h"
#include "platform/db/paradoxstore.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <mutex>
#include <unordered_map>

namespace platform::db::detail {
namespace {

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}

std::map<QString, std::weak_ptr<TTableStore>>& Registry()
{
    static std::map<QString, std::weak_ptr<TTableStore>> r;
    return r;
}

QString RegistryKey(const QString& path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

size_t RoomToGrow(size_t rows)
{
    return rows / 8 + 1024;
}

std::vector<int> LeadingColumns(int count)
{
    std::vector<int> c;
    for (int i = 0; i < count; ++i)
        c.push_back(i);
    return c;
}

bool& ReadChangedBlocksOnly()
{
    static bool value = true;
    return value;
}

} // namespace

void SetReadChangedBlocksOnly(bool value)
{
    ReadChangedBlocksOnly() = value;
}

// Holds the table's lock for one change and reads the file again first
// when another process changed it.
class TTableStore::WriteScope {
public:
    // `whole`: a table read on demand is read whole first, rather than
    // the blocks the change touches only (a batch's changes and emptying
    // the table always read it whole).
    explicit WriteScope(TTableStore& store, bool whole = false) : lock_(Joined(store), true)
    {
        store.ReloadIfChanged();
        if (store.OnDemand() && (whole || store.inBatch_)) {
            store.ReadWhole();
            store.CheckWritable();
        }
    }

private:
    // The store, having joined the batch that covers it, if any (whose lock
    // it then holds already).
    static TTableStore& Joined(TTableStore& store)
    {
        store.JoinBatchIfAny();
        return store;
    }
    TTableLock lock_;
};

TTableStore::TTableLock::TTableLock(TTableStore& store, bool exclusive) : store_(store)
{
    if (store_.inBatch_)
        return;
    // A restructure renames a new file over the table while it holds the
    // old file's lock (and the new file's); whoever waited on the old file
    // finds it replaced once the lock is granted and locks the new one.
    for (int attempt = 0;; ++attempt) {
        if (attempt > 0 || !store_.LockFile().IsOpen())
            store_.OpenLockFile();
        TFile& file = store_.LockFile();
        file.Lock(exclusive && file.Writable());
        if (file.SameFileAs(StampOf(store_.path_))) {
            held_ = true;
            ++store_.locksHeld_;
            return;
        }
        file.Unlock();
        if (attempt == 100)
            throw EDatabaseError(TDbErrorCode::TableBusy,
                                 QStringLiteral("Tabulku %1 jiný program stále nahrazuje. Zkuste to prosím znovu.").arg(store_.path_));
    }
}

TTableStore::TTableLock::~TTableLock()
{
    if (!held_)
        return;
    --store_.locksHeld_;
    store_.LockFile().Unlock();
}

namespace {
std::atomic<quint64> g_nextSerial{1};
}

TTableStore::TTableStore(QString path, TTableFormat format)
    : path_(std::move(path)), format_(format), serial_(g_nextSerial++)
{
}

TTableStore::~TTableStore() = default;

std::shared_ptr<TTableStore> TTableStore::FindOpen(const QString& path)
{
    std::lock_guard<std::mutex> guard(RegistryMutex());
    auto it = Registry().find(RegistryKey(path));
    return it == Registry().end() ? nullptr : it->second.lock();
}

std::shared_ptr<TTableStore> TTableStore::Open(const QString& path, const QStringList& passwords, bool forWrite)
{
    if (auto open = FindOpen(path)) {
        if (forWrite)
            open->AllowRepairs();
        open->SyncWithDisk();
        return open;
    }
    if (!QFileInfo::exists(path))
        throw EDatabaseError(TDbErrorCode::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(path));
    std::shared_ptr<TTableStore> store;
    if (TableFormatOf(path) == TTableFormat::DBase)
        store = MakeDBaseStore(path);
    else
        store = MakeParadoxStore(path, passwords);
    store->repairs_ = forWrite;
    store->LoadAll();
    std::lock_guard<std::mutex> guard(RegistryMutex());
    Registry()[RegistryKey(path)] = store;
    return store;
}

std::vector<TRowId> TTableStore::FileOrder() const
{
    if (keyFields_ > 0 && !indexes_.empty())
        return indexes_.front()->Rows();
    return fileOrder_;
}

size_t TTableStore::RowCount() const
{
    return keyFields_ > 0 && !indexes_.empty() ? indexes_.front()->Size() : fileOrder_.size();
}

TFieldDefs TTableStore::FieldDefs() const
{
    TFieldDefs defs;
    for (const auto& c : columns_)
        defs.Add(c.def);
    return defs;
}

QVariant TTableStore::Value(TRowId row, int column) const
{
    if (!Alive(row))
        return {};
    return Decode(records_[row], column);
}

bool TTableStore::IsNull(TRowId row, int column) const
{
    return !Alive(row) || IsNullIn(records_[row], column);
}

bool TTableStore::IsNullIn(std::string_view record, int column) const
{
    return IsNullValue(Decode(record, column));
}

std::optional<double> TTableStore::NumberIn(std::string_view record, int column) const
{
    return NumberValue(Decode(record, column));
}

QString TTableStore::TextIn(std::string_view record, int column) const
{
    return ValueText(columns_[static_cast<size_t>(column)].def.DataType, Decode(record, column));
}

std::vector<QVariant> TTableStore::Values(TRowId row) const
{
    std::vector<QVariant> v;
    v.reserve(columns_.size());
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
        v.push_back(Value(row, c));
    return v;
}

void TTableStore::AppendKey(std::string_view record, int column, std::string& out) const
{
    AppendValueKey(columns_[static_cast<size_t>(column)].def.DataType, Decode(record, column), *collation_, out);
}

size_t TTableStore::SegmentWidth(int column) const
{
    const TColumn& c = columns_.at(static_cast<size_t>(column));
    return c.def.DataType == TFieldType::ftString ? TextKeyBytes(c.length) : kNumberKeyBytes;
}

size_t TTableStore::KeyWidth(const std::vector<int>& columns) const
{
    size_t width = 0;
    for (int c : columns)
        width += SegmentWidth(c);
    return width;
}

void TTableStore::PadSegment(std::string& key, size_t segmentStart, int column) const
{
    key.resize(segmentStart + SegmentWidth(column), '\0');
}

void TTableStore::WriteKey(std::string_view record, const std::vector<int>& columns, char* out) const
{
    thread_local std::string key;
    key.clear();
    for (int c : columns) {
        const size_t start = key.size();
        AppendKey(record, c, key);
        PadSegment(key, start, c);
    }
    std::memcpy(out, key.data(), key.size());
}

std::string TTableStore::KeyOfRecord(std::string_view record, const std::vector<int>& columns) const
{
    std::string key(KeyWidth(columns), '\0');
    WriteKey(record, columns, key.data());
    return key;
}

std::unique_ptr<TKeyIndex> TTableStore::BuildIndex(const std::vector<int>& columns, bool unique, const std::vector<TRowId>& rows)
{
    auto index = std::make_unique<TKeyIndex>(columns, unique, KeyWidth(columns));
    if (unique && records_.OnDemand()) {
        // rows read on demand are numbered in key order along the chain; a
        // key is made when a search first needs it
        index->BuildInOrder(records_.Size(), [this, columns](TRowId r, char* out) {
            if (records_.Alive(r))
                WriteKey(records_[r], columns, out);
            else
                std::memset(out, 0, KeyWidth(columns)); // a removed row has no key
        });
        return index;
    }
    index->Build(rows, records_.Size(), [&](TRowId r, char* out) { WriteKey(records_[r], columns, out); });
    return index;
}

TKeyIndex& TTableStore::Index(const std::vector<int>& columns)
{
    for (auto& index : indexes_)
        if (index->Columns() == columns)
            return *index;
    for (int c : columns) {
        const TFieldType t = columns_.at(static_cast<size_t>(c)).def.DataType;
        if (IsBlobType(t) || t == TFieldType::ftBytes)
            throw EDatabaseError(TDbErrorCode::IndexNotFound,
                                 QStringLiteral("Podle pole %1 nelze řadit.").arg(columns_[static_cast<size_t>(c)].def.Name));
    }
    indexes_.push_back(BuildIndex(columns, false, FileOrder()));
    return *indexes_.back();
}

TKeyIndex* TTableStore::Primary()
{
    if (keyFields_ == 0 || indexes_.empty())
        return nullptr;
    return indexes_.front().get();
}

std::string TTableStore::SearchKey(const std::vector<int>& columns, const std::vector<QVariant>& values) const
{
    std::string key;
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        const size_t start = key.size();
        AppendValueKey(columns_.at(static_cast<size_t>(columns[i])).def.DataType, values[i], *collation_, key);
        PadSegment(key, start, columns[i]);
    }
    return key;
}

void TTableStore::CheckWritable() const
{
    if (!damage_.isEmpty())
        throw EDatabaseError(TDbErrorCode::InvalidStructure, damage_);
    if (!heldJournal_.isEmpty())
        throw EDatabaseError(TDbErrorCode::ReadOnly, heldJournal_);
    if (!writable_)
        throw EDatabaseError(TDbErrorCode::ReadOnly,
                             QStringLiteral("Do tabulky %1 nelze zapisovat (jen pro čtení).").arg(path_));
}

void TTableStore::LoadAll()
{
    TTableLock lock(*this, false);
    diskLooked_.start();
    AssignRows(Load(), nullptr, nullptr);
    AfterLoad();
    RebuildIndexes({});
}

TRowId TTableStore::NewRow(std::string_view record)
{
    place_.push_back(0);
    return static_cast<TRowId>(records_.Append(record));
}

void TTableStore::RebuildIndexes(const std::vector<std::vector<int>>& columns)
{
    indexes_.clear();
    if (keyFields_ > 0)
        indexes_.push_back(BuildIndex(LeadingColumns(keyFields_), true, fileOrder_));
    for (const auto& c : columns)
        if (keyFields_ == 0 || c != LeadingColumns(keyFields_))
            Index(c);
}

void TTableStore::AssignRows(TLoadedRows rows, const TRecords* old, const std::vector<std::string>* oldKeys,
                             const std::vector<TRowId>* ids)
{
    const size_t count = rows.Size();
    fileOrder_.clear();
    if (!old && rows.records.OnDemand() && keyFields_ > 0) {
        // Rows read on demand: numbered along the chain, which is the
        // primary index's order (no file order held, no room to grow: the
        // table is read whole before a change).
        records_ = std::move(rows.records);
        place_ = std::move(rows.places);
        return;
    }
    // Room for the rows to come, so that a post after the open does not
    // move every row number to larger arrays.
    const size_t room = std::max(count, old ? old->Size() : 0) + RoomToGrow(count);
    fileOrder_.reserve(room);
    if (!old) {
        records_ = std::move(rows.records);
        records_.Reserve(room);
        place_ = std::move(rows.places);
        place_.reserve(room);
        fileOrder_.resize(count);
        std::iota(fileOrder_.begin(), fileOrder_.end(), TRowId(0));
        return;
    }
    // The same row keeps its number: matched by primary key in a keyed
    // table, by identical content in an unkeyed one.
    const bool byKey = keyFields_ > 0;
    std::unordered_map<std::string, std::vector<TRowId>> match;
    // Rows read on demand whose key was never needed: no cursor or
    // bookmark names them, so their numbers go to rows that match none.
    std::vector<TRowId> spare;
    if (!ids && (byKey ? oldKeys != nullptr : old->Width() == rows.records.Width())) {
        for (size_t i = old->Size(); i-- > 0;) {
            if (!old->Alive(i))
                continue;
            if (byKey && (*oldKeys)[i].empty())
                spare.push_back(static_cast<TRowId>(i));
            else
                match[byKey ? (*oldKeys)[i] : std::string((*old)[i])].push_back(static_cast<TRowId>(i));
        }
    }
    records_.Clear(rows.records.Width());
    records_.Reserve(room);
    records_.Resize(old->Size());
    place_.assign(old->Size(), 0);
    place_.reserve(room);
    if (ids) {
        for (size_t i = 0; i < count; ++i) {
            const TRowId id = (*ids)[i];
            records_.Set(id, rows.records[i]);
            place_[id] = rows.places[i];
            fileOrder_.push_back(id);
        }
        return;
    }
    const std::vector<int> key = LeadingColumns(keyFields_);
    for (size_t i = 0; i < count; ++i) {
        const std::string_view record = rows.records[i];
        auto it = match.find(byKey ? KeyOfRecord(record, key) : std::string(record));
        TRowId id;
        if (it != match.end() && !it->second.empty()) {
            id = it->second.back();
            it->second.pop_back();
            records_.Set(id, record);
            place_[id] = rows.places[i];
        } else if (!spare.empty()) {
            id = spare.back();
            spare.pop_back();
            records_.Set(id, record);
            place_[id] = rows.places[i];
        } else {
            id = NewRow(record);
            place_[id] = rows.places[i];
        }
        fileOrder_.push_back(id);
    }
}

const QString& TTableStore::Damage()
{
    if (OnDemand()) {
        TTableLock lock(*this, false);
        ReadWhole();
    }
    return damage_.isEmpty() ? heldJournal_ : damage_;
}

void TTableStore::ReadWhole()
{
    if (OnDemand())
        Reload(!broken_ && !LookAtDisk());
}

bool TTableStore::ReadWholeUnlessReady(TRowId row, int how, TRowId predecessor)
{
    if (!OnDemand())
        return false;
    // the row's key known, so that a whole reading gives the row its number again
    if (TKeyIndex* primary = Primary(); primary && row != kNoRow)
        (void)primary->KeyOf(row);
    if (ReadyToChange(row, how, predecessor) && !broken_)
        return false;
    // a block the change touches is not as the open took it from the index
    ReadWhole();
    CheckWritable();
    return true;
}

void TTableStore::Reload(bool sameFile)
{
    std::vector<std::vector<int>> built;
    for (const auto& index : indexes_)
        built.push_back(index->Columns());
    // whether the rows held have primary keys in the first index
    const bool keyed = keyFields_ > 0 && !indexes_.empty();
    TRecords old = std::move(records_);
    records_.Clear(old.Width());
    // Rows read on demand, some blocks changed by this store since: the
    // rows along the chain as numbered now, which a reading of the same
    // file gives again in that order.
    std::vector<TRowId> along;
    const bool numberedAlong = sameFile && old.OnDemand() && RowsAlongChain(along);
    TLoadedRows rows;
    try {
        rows = Load();
    } catch (...) {
        records_ = std::move(old);
        throw;
    }
    rowsRead_ = rows.Size();
    // Rows read on demand from a file that did not change are the same
    // rows in the same places: they keep their numbers as they come.
    const auto placedAlong = [&] {
        if (!numberedAlong || along.size() != rows.Size())
            return false;
        for (size_t i = 0; i < along.size(); ++i)
            if (along[i] >= place_.size() || place_[along[i]] != rows.places[i])
                return false;
        return true;
    };
    if (sameFile && old.OnDemand() && rows.places == place_) {
        AssignRows(std::move(rows), nullptr, nullptr);
    } else if (placedAlong()) {
        AssignRows(std::move(rows), &old, nullptr, &along);
    } else {
        // The rows held and their primary keys (as the index keeps them),
        // so that the same rows get their numbers again.
        std::vector<std::string> oldKeys;
        if (keyed) {
            oldKeys.resize(old.Size());
            for (size_t i = 0; i < old.Size(); ++i)
                if (old.Alive(i))
                    oldKeys[i] = std::string(indexes_.front()->KnownKeyOf(static_cast<TRowId>(i)));
        }
        AssignRows(std::move(rows), &old, keyed ? &oldKeys : nullptr);
    }
    AfterLoad();
    RebuildIndexes(built);
    broken_ = false;
    ++generation_;
}

void TTableStore::ReloadFromDisk()
{
    if (inBatch_) {
        // The batch holds the lock: the file is as this store left it. A
        // table opened on demand still gets its rows whole before a change.
        ReadWhole();
        return;
    }
    const bool changed = LookAtDisk();
    if (!broken_ && ReadChangedBlocksOnly() && ReloadChangedParts())
        ++generation_;
    else
        Reload(!broken_ && !changed);
}

bool TTableStore::LookAtDisk()
{
    diskLooked_.start();
    return ChangedOnDisk();
}

void TTableStore::ReloadIfChanged()
{
    if (inBatch_ || (!broken_ && !LookAtDisk()))
        return;
    if (!broken_ && ReadChangedBlocksOnly() && ReloadChangedParts())
        ++generation_;
    else
        Reload();
}

std::vector<TRowId> TTableStore::ExchangeRows(const std::vector<TRowId>& gone, const TLoadedRows& fresh)
{
    rowsRead_ = fresh.Size();
    const std::vector<int> key = LeadingColumns(keyFields_);
    auto matchKey = [&](std::string_view record) { return keyFields_ > 0 ? KeyOfRecord(record, key) : std::string(record); };
    std::unordered_map<std::string, std::vector<TRowId>> match;
    for (size_t i = gone.size(); i-- > 0;)
        match[matchKey(records_[gone[i]])].push_back(gone[i]);
    std::vector<TRowId> ids;
    ids.reserve(fresh.Size());
    for (size_t i = 0; i < fresh.Size(); ++i) {
        const std::string_view record = fresh.records[i];
        auto it = match.find(matchKey(record));
        TRowId id;
        if (it != match.end() && !it->second.empty()) {
            id = it->second.back();
            it->second.pop_back();
            if (records_[id] != record) {
                UnindexRow(id);
                records_.Set(id, record);
                IndexRow(id);
            }
        } else {
            id = NewRow(record);
            IndexRow(id);
        }
        place_[id] = fresh.places[i];
        ids.push_back(id);
    }
    for (const auto& [k, left] : match)
        for (TRowId id : left) {
            UnindexRow(id);
            records_.Kill(id);
        }
    return ids;
}

void TTableStore::SyncWithDisk()
{
    if (inBatch_ || (!broken_ && !LookAtDisk()))
        return;
    TTableLock lock(*this, false);
    ReloadIfChanged();
}

void TTableStore::SyncWithDiskAtMostEvery(qint64 interval)
{
    if (broken_ || !diskLooked_.isValid() || diskLooked_.elapsed() >= interval)
        SyncWithDisk();
}

void TTableStore::AllowRepairs()
{
    if (repairs_)
        return;
    // read again, now allowed to mend what a crash left behind
    repairs_ = true;
    broken_ = true;
}

void TTableStore::IndexRow(TRowId row, const std::string* primaryKey)
{
    const TKeyIndex* primary = primaryKey ? Primary() : nullptr;
    for (auto& index : indexes_)
        index->Insert(row, index.get() == primary ? *primaryKey : KeyOfRecord(records_[row], index->Columns()));
}

void TTableStore::UnindexRow(TRowId row)
{
    for (auto& index : indexes_)
        index->Erase(row);
}

TRowId TTableStore::Insert(const std::vector<QVariant>& values)
{
    CheckWritable();
    WriteScope scope(*this);
    return InsertLocked(values);
}

TRowId TTableStore::InsertLocked(const std::vector<QVariant>& values)
{
    std::string record = Encode(values, nullptr);
    TKeyIndex* primary = Primary();
    TRowId predecessor = kNoRow;
    std::string key;
    if (primary) {
        key = KeyOfRecord(record, primary->Columns());
        if (primary->FindEqual(key, kNoRow) != kNoRow) {
            ReleaseOutside(record, nullptr);
            throw EDatabaseError(TDbErrorCode::KeyViolation,
                                 QStringLiteral("Porušení klíče: záznam se stejným klíčem v tabulce %1 už je.").arg(path_));
        }
    }
    if (primary) {
        // the row to come is numbered next
        const size_t at = primary->InsertPosition(key, static_cast<TRowId>(records_.Size()));
        predecessor = at == 0 ? kNoRow : primary->At(at - 1);
    }
    if (ReadWholeUnlessReady(kNoRow, kRowEnters, predecessor)) {
        ReleaseOutside(record, nullptr);
        return InsertLocked(values);
    }
    const TRowId row = NewRow(record);
    try {
        WriteInsert(row, predecessor);
    } catch (...) {
        records_.Kill(row);
        broken_ = true;
        throw;
    }
    if (!primary)
        fileOrder_.push_back(row);
    IndexRow(row, primary ? &key : nullptr);
    ++generation_;
    return row;
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    const bool na = IsNullValue(a), nb = IsNullValue(b);
    return na || nb ? na == nb : a == b;
}

void TTableStore::Update(TRowId row, std::vector<QVariant> values, const std::vector<QVariant>* base)
{
    CheckWritable();
    WriteScope scope(*this);
    if (!Alive(row))
        throw EDatabaseError(TDbErrorCode::RecordNotFound,
                             QStringLiteral("Záznam tabulky %1 mezitím odstranil jiný program.").arg(path_));
    if (base)
        values = MergeEdit(row, std::move(values), *base);
    UpdateLocked(row, std::move(values));
}

std::vector<QVariant> TTableStore::MergeEdit(TRowId row, std::vector<QVariant> values, const std::vector<QVariant>& base) const
{
    // The row as the file holds it now (read again under the lock): what
    // another program changed since the edit began stays, unless this
    // program changed the same column, which is a conflict.
    const std::vector<QVariant> now = Values(row);
    for (size_t c = 0; c < values.size() && c < base.size() && c < now.size(); ++c) {
        const bool mine = !SameValue(values[c], base[c]);
        const bool theirs = !SameValue(now[c], base[c]);
        if (mine && theirs)
            throw EDatabaseError(TDbErrorCode::ChangedByOther, QString::fromUtf16(kChangedByOtherMessage));
        if (!mine)
            values[c] = now[c];
    }
    return values;
}

void TTableStore::UpdateLocked(TRowId row, std::vector<QVariant> values)
{
    const std::string old(records_[row]);
    std::string record = Encode(values, &old);
    bool moved = false;
    TRowId predecessor = kNoRow;
    if (TKeyIndex* primary = Primary()) {
        const std::string key = KeyOfRecord(record, primary->Columns());
        if (key != primary->KeyOf(row)) {
            if (primary->FindEqual(key, row) != kNoRow) {
                ReleaseOutside(record, &old);
                throw EDatabaseError(TDbErrorCode::KeyViolation,
                                     QStringLiteral("Porušení klíče: záznam se stejným klíčem v tabulce %1 už je.").arg(path_));
            }
            moved = true;
            size_t at = primary->InsertPosition(key, row);
            predecessor = at == 0 ? kNoRow : primary->At(at - 1);
            if (predecessor == row)
                predecessor = at < 2 ? kNoRow : primary->At(at - 2);
        }
    }
    if (ReadWholeUnlessReady(row, moved ? kRowLeaves | kRowEnters : 0, predecessor)) {
        ReleaseOutside(record, &old);
        UpdateLocked(row, std::move(values));
        return;
    }
    UnindexRow(row);
    records_.Set(row, record);
    try {
        WriteUpdate(row, old, moved, predecessor);
    } catch (...) {
        broken_ = true;
        throw;
    }
    IndexRow(row);
    ReleaseOutside(old, &record);
    ++generation_;
}

QVariant TTableStore::ChangeValue(const std::vector<int>& keyColumns, const std::vector<QVariant>& keyValues, int column,
                                  const std::function<QVariant(const QVariant&)>& change)
{
    CheckWritable();
    JoinBatchIfAny();
    TTableLock lock(*this, true);
    ReloadFromDisk();
    const TRowId row = Index(keyColumns).FindEqual(SearchKey(keyColumns, keyValues), kNoRow);
    const QVariant old = row == kNoRow ? QVariant() : Value(row, column);
    const QVariant now = change(old);
    if (row == kNoRow && !IsNullValue(now)) {
        std::vector<QVariant> values(columns_.size());
        for (size_t i = 0; i < keyColumns.size() && i < keyValues.size(); ++i)
            values[static_cast<size_t>(keyColumns[i])] = keyValues[i];
        values[static_cast<size_t>(column)] = now;
        InsertLocked(values);
    } else if (row != kNoRow && !(now == old)) {
        std::vector<QVariant> values = Values(row);
        values[static_cast<size_t>(column)] = now;
        UpdateLocked(row, std::move(values));
    }
    return old;
}

void TTableStore::Remove(TRowId row)
{
    CheckWritable();
    WriteScope scope(*this);
    if (!Alive(row))
        throw EDatabaseError(TDbErrorCode::RecordNotFound,
                             QStringLiteral("Záznam tabulky %1 mezitím odstranil jiný program.").arg(path_));
    ReadWholeUnlessReady(row, kRowLeaves, kNoRow);
    try {
        WriteRemove(row);
    } catch (...) {
        broken_ = true;
        throw;
    }
    UnindexRow(row);
    if (keyFields_ == 0)
        fileOrder_.erase(std::find(fileOrder_.begin(), fileOrder_.end(), row));
    const std::string old(records_[row]);
    records_.Kill(row);
    ReleaseOutside(old, nullptr);
    ++generation_;
}

void TTableStore::Empty()
{
    CheckWritable();
    WriteScope scope(*this, true);
    if (inBatch_)
        throw EDatabaseError(TDbErrorCode::General,
                             QStringLiteral("Tabulku %1 nelze vyprázdnit uvnitř dávky zápisů.").arg(path_));
    try {
        WriteEmpty();
    } catch (...) {
        broken_ = true;
        throw;
    }
    for (size_t r = 0; r < records_.Size(); ++r)
        records_.Kill(r);
    fileOrder_.clear();
    std::vector<std::vector<int>> built;
    for (const auto& index : indexes_)
        built.push_back(index->Columns());
    RebuildIndexes(built);
    ++generation_;
}

} // namespace platform::db::detail
