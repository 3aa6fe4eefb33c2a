#pragma once
// The rows of one open table file, shared by every TTable of the process
// that has the file open, with the indexes built over them.
//
// A store keeps the records as the file holds them (all of one width, in
// pages, addressed by a row number that stays the same while the store
// lives) and decodes field values on demand. The format classes (Paradox,
// dBase) read the file and write every change to it before returning.
#include "platform/db/fileio.h"
#include "platform/db/keyindex.h"
#include "platform/db/keys.h"
#include "platform/db/records.h"
#include "platform/db/tablefiles.h"
#include "platform/db/types.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::db::detail {

struct TColumn {
    TFieldDef def;
    int offset = 0; // in the record
    int length = 0; // bytes in the record
};

// Where a row lies in the file: the block (Paradox) or record number (dBase).
using TPlace = quint32;

// For the benchmark's baseline: false makes every reading after another
// program's change read the whole file, as before block-by-block reading.
void SetReadChangedBlocksOnly(bool value);

// Whether two field values are the same for an edit: both null, or equal.
bool SameValue(const QVariant& a, const QVariant& b);

// The rows a reading of the file found, in file order, and where each lies.
struct TLoadedRows {
    explicit TLoadedRows(size_t width = 0) : records(width) {}
    size_t Size() const { return places.size(); }
    void Add(std::string_view record, TPlace place)
    {
        records.Append(record);
        places.push_back(place);
    }
    // `count` records lying one after the other at `first`, all in `place`.
    void AddRun(const char* first, size_t count, TPlace place)
    {
        records.AppendRun(first, count);
        places.insert(places.end(), count, place);
    }
    TRecords records;
    std::vector<TPlace> places;
};

class TTableStore;

// A row read on demand met the file changed by another program since the
// table was read: the rows held no longer name what the file holds. The
// reading under way is given up (TTable reads the table again and runs it
// anew), so that no row is read under another row's number.
class ERowsMoved : public EDatabaseError {
public:
    explicit ERowsMoved(const TTableStore& store, const QString& path)
        : EDatabaseError(TDbErrorCode::General,
                         QStringLiteral("Tabulku %1 mezitím změnil jiný program; načtěte ji prosím znovu.").arg(path)),
          store_(&store)
    {
    }
    const TTableStore* Store() const { return store_; }

private:
    const TTableStore* store_;
};

class TTableStore : public std::enable_shared_from_this<TTableStore> {
public:
    virtual ~TTableStore();

    // The store of the file at `path`, shared within the process; opened
    // (and read) when no TTable has it open. `passwords` unlock protected
    // Paradox tables. `forWrite`: the caller may write; only then may the
    // open repair what a crash left behind (a read-only open never writes).
    static std::shared_ptr<TTableStore> Open(const QString& path, const QStringList& passwords, bool forWrite);
    // The store of the file when some TTable has it open, else nullptr.
    static std::shared_ptr<TTableStore> FindOpen(const QString& path);

    const QString& Path() const { return path_; }
    TTableFormat Format() const { return format_; }
    const std::vector<TColumn>& Columns() const { return columns_; }
    TFieldDefs FieldDefs() const;
    // Leading fields of the primary key (keyed Paradox tables), else 0.
    int KeyFieldCount() const { return keyFields_; }
    bool Writable() const { return writable_; }
    // Why the table cannot be written although its file can (a damaged
    // block chain, a journal beside it that is not its own), else empty. A table opened on demand is read whole
    // first, as its chain is checked then.
    const QString& Damage();
    // Why the table opened read-only although its file can be written: a
    // file under its journal's name that is not its own journal; else empty.
    const QString& HeldJournal() const { return heldJournal_; }
    const TCollation& Collation() const { return *collation_; }

    // Rows in file order; for a keyed table the primary key order, in which
    // the layer keeps the file (a copy).
    std::vector<TRowId> FileOrder() const;
    // The rows of an unkeyed table in file order.
    const std::vector<TRowId>& UnkeyedOrder() const { return fileOrder_; }
    size_t RowCount() const;
    bool Alive(TRowId row) const { return records_.Alive(row); }
    QVariant Value(TRowId row, int column) const;
    // Whether the value is null, without decoding it where the format allows.
    bool IsNull(TRowId row, int column) const;
    std::vector<QVariant> Values(TRowId row) const;
    // One row's fields read from its record fetched once (TRowValues): the
    // record's bytes of a live row (empty for a gone one), and a field's
    // value, nullness or number read from such bytes.
    std::string_view Record(TRowId row) const { return records_[row]; }
    QVariant ValueIn(std::string_view record, int column) const { return Decode(record, column); }
    bool NullIn(std::string_view record, int column) const { return IsNullIn(record, column); }
    // A number field's value (integers, floats) without a QVariant where the
    // format allows; nothing for a null value and the other fields.
    virtual std::optional<double> NumberIn(std::string_view record, int column) const;
    // A field's text (TField::AsString) without a QVariant where the format allows.
    virtual QString TextIn(std::string_view record, int column) const;

    // The index over these columns, built on first use and kept current.
    TKeyIndex& Index(const std::vector<int>& columns);
    // The primary index of a keyed table, else nullptr.
    TKeyIndex* Primary();
    // The key of values for the given leading columns of an index.
    std::string SearchKey(const std::vector<int>& columns, const std::vector<QVariant>& values) const;

    // Changes; each reaches the file before it returns. Insert answers the
    // new row. Values are in column order, converted to the columns' types.
    TRowId Insert(const std::vector<QVariant>& values);
    // `base`: the row's values when the edit began. Then only the columns
    // whose values differ from `base` are written, over the row as it is
    // in the file; when another program changed one of those columns too,
    // EDatabaseError ChangedByOther and nothing is written. Without `base`
    // the whole row is written. (TTable::EditFrom builds a `base` from the
    // row as the program last knew it.)
    void Update(TRowId row, std::vector<QVariant> values, const std::vector<QVariant>* base = nullptr);
    // One row changed as it is in the file, under the table's lock from
    // the reading to the writing: the file is read again, the row whose
    // `keyColumns` hold `keyValues` is looked up and `change` gets the
    // value of `column` (null when there is no such row) and answers the
    // new one. A missing row is inserted with the key values and the new
    // value (unless that is null); an unchanged value writes nothing. Answers the value before
    // the change. Values are in the columns' types.
    QVariant ChangeValue(const std::vector<int>& keyColumns, const std::vector<QVariant>& keyValues, int column,
                         const std::function<QVariant(const QVariant&)>& change);
    void Remove(TRowId row);
    // Every row removed (the file rewritten beside and renamed).
    void Empty();

    // Writes the table again with these columns (`source`: the old column
    // of each, -1 for a new one) and `keyFields` leading key fields, rows in
    // that key's order (EDatabaseError KeyViolation on a repeated key). The
    // new files are written beside the old ones and renamed over them; the
    // store must not be used afterwards.
    virtual void Rewrite(const std::vector<TFieldDef>& defs, const std::vector<int>& source, int keyFields) = 0;

    // Bumped by every change of the rows.
    quint64 Generation() const { return generation_; }
    // A number of its own, different for every store of the process.
    quint64 Serial() const { return serial_; }
    // Rows decoded by the last reading of the file (all of them, or those
    // of the blocks another program changed).
    size_t RowsReadLastTime() const { return rowsRead_; }
    // Reads the file again when another process changed it.
    void SyncWithDisk();
    // The same, unless the file was looked at less than `interval`
    // milliseconds ago (by any look of this store: a sync, a write, another
    // table of the same file). Walks that position a table many times a
    // second look at the disk once an interval, not at every positioning.
    void SyncWithDiskAtMostEvery(qint64 interval);
    // After ERowsMoved: the table read again, whole, as the file holds it.
    void ReadAgainAfterChange()
    {
        broken_ = true;
        SyncWithDisk();
    }

    // A reading of rows by a cursor (TTable) under way, for as long as it
    // lives; readings nest. Only the outermost reading of a store runs a
    // reading again after ERowsMoved (the inner ones are part of it).
    class TReading {
    public:
        explicit TReading(TTableStore& store) : store_(store) { ++store_.readings_; }
        ~TReading() { --store_.readings_; }
        TReading(const TReading&) = delete;
        TReading& operator=(const TReading&) = delete;

    private:
        TTableStore& store_;
    };
    int Readings() const { return readings_; }

    // ---- write batches (writebatch.h) -----------------------------------
    // A store in a batch holds its table's lock exclusively from its first
    // change to the batch's end and does not look at the disk meanwhile (no
    // other program can change the file); a Paradox table's changes wait in
    // memory and reach the file at WriteBatch.
    bool InBatch() const { return inBatch_; }
    // Joins the batch of the process that covers this table, if any (taking
    // the lock, reading the file again when another program changed it);
    // answers InBatch().
    bool JoinBatchIfAny();
    // Writes what waits (an undo journal first); EDatabaseError on failure,
    // the file then as before the batch.
    void WriteBatch() { WriteDeferred(); }
    // Every table of the batch written: the journal removed, the lock let go.
    void FinishBatch();
    // The batch given up: what WriteBatch wrote (`written`) is put back, the
    // rows are read again, the lock is let go. False (with `why`) when what
    // was written could not be put back: the journal stays, and the next
    // writable open of the table puts it back.
    bool AbandonBatch(bool written, QString& why);
    // The commit mark of the batch this store is in and the batch's id,
    // named in its journal.
    const QString& BatchMark() const { return batchMark_; }
    const QByteArray& BatchId() const { return batchId_; }

protected:
    TTableStore(QString path, TTableFormat format);

    // ---- for the format classes -----------------------------------------
    // Reads the whole file: columns_, keyFields_, collation_ and the rows.
    // The caller holds the table's lock (TTableLock).
    virtual TLoadedRows Load() = 0;
    // Called after the rows got their numbers (records_, place_, fileOrder_).
    virtual void AfterLoad() {}
    // Reads again only what another program changed, where the format
    // allows (the lock held); false when the whole file must be read.
    virtual bool ReloadChangedParts() { return false; }

public:
    // Whether the rows are read on demand (by block, through a bounded
    // cache) rather than held; the next reading of the file is whole.
    virtual bool OnDemand() const { return false; }
    // The most bytes the block cache of rows read on demand held at once
    // (0 without one).
    virtual qint64 CachePeakBytes() const { return 0; }

protected:
    virtual bool ChangedOnDisk() const = 0;
    virtual QVariant Decode(std::string_view record, int column) const = 0;
    // Whether the value of the record is null (by default: decoded and looked at).
    virtual bool IsNullIn(std::string_view record, int column) const;
    virtual void AppendKey(std::string_view record, int column, std::string& out) const;
    // The record of new values; `old` is the record they replace (blobs that
    // did not change are kept). May write memo blocks.
    virtual std::string Encode(const std::vector<QVariant>& values, const std::string* old) = 0;
    // Frees what a record held outside itself (memo blocks), after the
    // record that replaced it is written.
    virtual void ReleaseOutside(const std::string& oldRecord, const std::string* newRecord) = 0;
    // Write a new row (records_ holds it) after `predecessor` in key
    // order (kNoRow: first); rewrite a row; remove a row (records_[row]
    // still holds it).
    virtual void WriteInsert(TRowId row, TRowId predecessor) = 0;
    virtual void WriteUpdate(TRowId row, const std::string& oldRecord, bool keyMoved, TRowId predecessor) = 0;
    virtual void WriteRemove(TRowId row) = 0;
    virtual void WriteEmpty() = 0;
    // The file whose lock guards the table, and opening it (again, when the
    // file was replaced by another program's restructure).
    virtual TFile& LockFile() = 0;
    virtual void OpenLockFile() = 0;
    // For batches: changes from now on wait in memory (formats that can);
    // what waits is written (journal, blocks, header, index, each file
    // forced to the disk once); the journal goes; what was written is put
    // back from the journal; what waits is dropped.
    virtual void StartDeferring() {}
    virtual void WriteDeferred() {}
    virtual void ForgetBatchJournal() {}
    virtual void UndoBatchWrites() {}
    virtual void DiscardDeferred() {}

    // Holds the table's lock for a scope: locks the table file and, when
    // the file on disk was replaced by rename while it waited, the new one
    // instead. Exclusive for changes, shared for reads (a read that finds
    // something to repair makes it exclusive when no other program reads).
    class TTableLock {
    public:
        TTableLock(TTableStore& store, bool exclusive);
        ~TTableLock();
        TTableLock(const TTableLock&) = delete;
        TTableLock& operator=(const TTableLock&) = delete;

    private:
        TTableStore& store_;
        bool held_ = false; // false inside a batch, which holds the lock
    };
    bool RepairsAllowed() const { return repairs_; }
    // Whether this store holds its table's lock now (a TTableLock lives).
    bool LockHeld() const { return locksHeld_ > 0; }
    // A block read on demand did not hold what the open took from the
    // index: the next look at the file reads it whole.
    void ReadWholeAtNextLook() { broken_ = true; }
    // A store whose rows are read on demand reads the file whole, the
    // rows keeping their numbers, before it is changed or checked (the
    // lock held); then CheckWritable again, since the chain is known.
    void ReadWhole();
    // A change of a table read on demand: `row` leaves its place
    // (kRowLeaves), a row is placed after `predecessor` (kRowEnters; kNoRow:
    // first), or `row` is rewritten where it is (neither).
    static constexpr int kRowLeaves = 1;
    static constexpr int kRowEnters = 2;
    // Gets the blocks the change touches ready to be changed, rows held;
    // false when one of them is not as the open took it from the index.
    virtual bool ReadyToChange(TRowId row, int how, TRowId predecessor)
    {
        (void)row;
        (void)how;
        (void)predecessor;
        return true;
    }
    // Rows read on demand: the row numbers along the block chain as they
    // are now (for a reading of the file that did not change since).
    virtual bool RowsAlongChain(std::vector<TRowId>& ids) const
    {
        (void)ids;
        return false;
    }

    void CheckWritable() const;
    void LoadAll();
    // Reads the file again (the lock held) when it changed since it was read.
    void ReloadIfChanged();
    // The row number of a new row.
    TRowId NewRow(std::string_view record);
    // For ReloadChangedParts: the rows `gone` no longer stand in the file
    // as they were, `fresh` are the rows now in their place. A fresh row
    // that matches a gone one (same primary key; same content in an
    // unkeyed table) keeps its number; rows whose content did not change
    // are not indexed again. Answers the numbers of the fresh rows.
    std::vector<TRowId> ExchangeRows(const std::vector<TRowId>& gone, const TLoadedRows& fresh);

    QString path_;
    TTableFormat format_;
    std::vector<TColumn> columns_;
    int keyFields_ = 0;
    bool writable_ = false;
    const TCollation* collation_ = nullptr;
    QString damage_;
    // A file under the table's journal name that does not prove it is the
    // journal of this table (RecoverStoppedBatch): the table is read-only,
    // and every write fails with this message, until it is removed.
    QString heldJournal_;

    TRecords records_;                 // by row; a gone row's slot is not live
    std::vector<TPlace> place_;        // by row
    std::vector<TRowId> fileOrder_; // as loaded; kept current for unkeyed tables

private:
    class WriteScope;
    // `sameFile`: the file did not change since it was read (rows read on
    // demand then keep their numbers without a match by key).
    void Reload(bool sameFile = false);
    // Reads the file again whatever its stamps say (the lock held).
    void ReloadFromDisk();
    TRowId InsertLocked(const std::vector<QVariant>& values);
    void UpdateLocked(TRowId row, std::vector<QVariant> values);
    // The values to write for an edit that began at `base`: the columns
    // this program changed over the row as it is now.
    std::vector<QVariant> MergeEdit(TRowId row, std::vector<QVariant> values, const std::vector<QVariant>& base) const;
    void AllowRepairs();
    // The rows just read get their numbers; with `old` (the records held
    // before, and `oldKeys`, their primary keys when the table had one) the
    // same row keeps its number.
    // With `ids`, row i read gets number ids[i] (the rows keep the
    // numbers they had along the chain).
    void AssignRows(TLoadedRows rows, const TRecords* old, const std::vector<std::string>* oldKeys,
                    const std::vector<TRowId>* ids = nullptr);
    // A table read on demand whose blocks the change touches are not ready
    // (ReadyToChange) is read whole, and answers true: what the caller
    // worked out from the rows is to be worked out again.
    bool ReadWholeUnlessReady(TRowId row, int how, TRowId predecessor);
    void RebuildIndexes(const std::vector<std::vector<int>>& columns);
    // The new primary index, or one over other columns.
    std::unique_ptr<TKeyIndex> BuildIndex(const std::vector<int>& columns, bool unique, const std::vector<TRowId>& rows);
    // Bytes of a column's key segment, and of a key over columns.
    size_t SegmentWidth(int column) const;
    size_t KeyWidth(const std::vector<int>& columns) const;
    // A key segment filled out (or cut) to its column's width.
    void PadSegment(std::string& key, size_t segmentStart, int column) const;
    // The key of a record over columns, KeyWidth(columns) bytes at `out`.
    void WriteKey(std::string_view record, const std::vector<int>& columns, char* out) const;
    std::string KeyOfRecord(std::string_view record, const std::vector<int>& columns) const;
    // `primaryKey`: the row's key in the primary index when already known.
    void IndexRow(TRowId row, const std::string* primaryKey = nullptr);
    void UnindexRow(TRowId row);
    // ChangedOnDisk, remembering when the disk was looked at.
    bool LookAtDisk();

    std::vector<std::unique_ptr<TKeyIndex>> indexes_;
    QElapsedTimer diskLooked_; // the last look at the file (invalid: none yet)
    quint64 generation_ = 1;
    const quint64 serial_;
    bool broken_ = false;
    bool repairs_ = false;
    int locksHeld_ = 0;
    int readings_ = 0;
    size_t rowsRead_ = 0;
    bool inBatch_ = false;
    QString batchMark_;
    QByteArray batchId_;
    std::unique_ptr<TTableLock> batchLock_;
    quint64 batchesSeen_ = 0; // the batches' generation last looked at
};

} // namespace platform::db::detail
