#pragma once
// TTable: a cursor over one Paradox (.DB) or dBase (.DBF) table, with the
// BDE's semantics.
//
// Rows live in memory while the table is open; every TTable of the process
// on the same file shares them, so a post through one is seen by the others
// at once. Every Post and Delete reaches the file before it returns (the
// changed block, then the header, then the primary index), so that another
// program reading the directory sees it. A table opened by another process
// is read again when the file changed on disk: on Open, First, Refresh and
// before every write.
//
// Order: the current index (IndexName / IndexFieldNames), by default the
// primary index of a keyed Paradox table and the file order otherwise. An
// index is built in memory when first used and kept right across posts and
// deletes. Text keys compare case-insensitively in the letter order of the
// table's code page, except in Paradox tables whose sort order is "ascii".
//
// A range (SetRange, or the master link of MasterSource/MasterFields) limits
// the rows to those whose leading index fields lie between the start and end
// keys, both included; a key with fewer values than the index has fields
// compares those leading fields only.
#include "platform/db/field.h"
#include "platform/db/types.h"

#include <QElapsedTimer>
#include <QHash>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::db {

class TDatabase;
class TSession;
class TTable;
struct TAlterOperation;

namespace detail {
class TTableStore;
}

// Links a detail table to its master (the BDE's data source component).
class TDataSource {
public:
    explicit TDataSource(TTable* dataSet = nullptr);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TTable* DataSet() const { return dataSet_; }
    void SetDataSet(TTable* dataSet);

private:
    friend class TTable;
    void NotifyDetails();

    TTable* dataSet_ = nullptr;
    std::vector<TTable*> details_;
};

// A position to come back to; valid while the row exists.
struct TBookmark {
    const void* store = nullptr;
    quint32 row = 0;
    bool IsValid() const { return store != nullptr; }
};

using TDataSetNotifyEvent = std::function<void(TTable&)>;

class TTable {
public:
    explicit TTable(const QString& name = {});
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    // The component's name, used in messages.
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    // ---- Where the table is (set while closed) -------------------------
    TSession& Session() const { return *session_; }
    void SetSession(TSession& session);
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);
    // "ODDELENI.DB", "oddeleni", or a full path ("C:\...\PS.db").
    const QString& TableName() const { return tableName_; }
    void SetTableName(const QString& name);
    TTableType TableType() const { return tableType_; }
    void SetTableType(TTableType type);
    // The file the table names; for a table without extension the existing
    // .DB, else the existing .DBF, else the .DB (or .DBF for ttDBase).
    QString FilePath() const;
    bool Exists() const;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool Exclusive() const { return exclusive_; }
    void SetExclusive(bool value);
    // False while open on a file that cannot be written (or ReadOnly).
    bool CanModify() const;
    // While open: why the table is damaged (its block chain reaches fewer
    // rows than its header counts; the rows reached can be read, nothing
    // written), else empty.
    QString Damage() const;

    // ---- Opening ----------------------------------------------------------
    void Open();
    void Close();
    bool Active() const { return store_ != nullptr; }
    void SetActive(bool value) { value ? Open() : Close(); }

    // ---- Structure ------------------------------------------------------
    // Filled from the file on open; filled by the caller before CreateTable.
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    // The primary index (Paradox keyed tables) after open; the caller's
    // indexes before CreateTable.
    TIndexDefs& IndexDefs() { return indexDefs_; }
    const TIndexDefs& IndexDefs() const { return indexDefs_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index) const;
    // A number of the process that changes whenever the fields are built
    // anew (every open): what was matched to the fields holds while it stays.
    quint64 FieldsSerial() const { return fieldsSerial_; }
    TField* FindField(const QString& name) const;
    // EDatabaseError (FieldNotFound) when there is no such field.
    TField& FieldByName(const QString& name) const;

    // ---- Index and master link ------------------------------------------
    // "" is the primary index; a name of the table's index, or (as Paradox
    // names single-field indexes) a field name or field list.
    const QString& IndexName() const { return indexName_; }
    void SetIndexName(const QString& name);
    // Fields separated by ';'. Setting one clears the other.
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);
    // The fields of the current order (empty for file order).
    QStringList IndexFieldList() const;
    // The values of those fields in the current row (or its edit).
    QVariantList IndexFieldValues() const;

    TDataSource* MasterSource() const { return masterSource_; }
    void SetMasterSource(TDataSource* source);
    // Master fields separated by ';', matched in order with the leading
    // fields of this table's current index.
    const QString& MasterFields() const { return masterFields_; }
    void SetMasterFields(const QString& fields);

    // ---- Cursor -----------------------------------------------------------
    // Reads another program's change first when the file was last looked
    // at 200 ms ago or more (Refresh reads it at once).
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by `distance` rows; answers how many rows it moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // Rows in the current range (and master link).
    int RecordCount() const;
    // 1-based position within the current range; 0 without a current row.
    int RecNo() const;
    void SetRecNo(int recNo);
    void Refresh();

    TBookmark GetBookmark() const;
    // EDatabaseError (RecordNotFound) when the row no longer exists.
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;

    // A number that names the current row while the table is open (stable
    // across other rows' changes); -1 without a current row.
    qint64 RowId() const;
    // Makes the row with this number current (false when it no longer
    // exists or lies outside the current range).
    bool GotoRowId(qint64 rowId);
    // A stamp of the rows as they are: it changes whenever they change (in
    // this process at once; another program's change is read from the disk
    // when 200 ms have passed since the file was last looked at) and differs
    // between two opens; 0 while the table is closed.
    quint64 ChangeStamp();

    // ---- Editing ----------------------------------------------------------
    TDataSetState State() const { return state_; }
    bool Modified() const { return modified_; }
    // Edit on an empty table inserts, as the BDE's components do.
    void Edit();
    // Edit of a row this program read earlier and keeps values of (say, a
    // loaded record it shows and edits in its own objects): `known` holds
    // the row's values as the program last knew them, in field order. Post
    // then counts as this program's change only a field that differs both
    // from the file at Edit and from `known`, so a stale value the program
    // writes back does not overwrite another program's change made since it
    // read the row; a field both changed fails as ChangedByOther. A `known`
    // of another width is ignored (plain Edit).
    void EditFrom(const std::vector<QVariant>& known);
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified record and cancels an unmodified one.
    void CheckBrowseMode();
    // The BDE's save-changes call: every post is on disk already.
    void FlushBuffers() {}
    // Posting an edited row writes the fields this table changed over the
    // row as the file holds it then, so another program's change to other
    // fields stays; when another program changed one of the same fields
    // since Edit, Post fails with TDbErrorCode::ChangedByOther
    // ("Záznam mezitím změnil jiný program.") and the edit stays open.

    // One field of one row changed as the row is in the file, with no other
    // program's change between the reading and the writing (counters): the
    // table's lock is held while the file is read again, the row whose
    // `keyFields` (separated by ';') hold `keyValues` is found, `change`
    // gets the field's value (null when there is no such row; it may throw
    // to write nothing) and answers the new value, which is written (a
    // missing row is inserted with the key values, unless the new value is
    // null). Answers the value
    // before the change. The cursor and the state stay.
    QVariant ReadModifyWrite(const QString& keyFields, const QVariantList& keyValues, const QString& fieldName,
                             const std::function<QVariant(const QVariant& current)>& change);

    // ---- Keys and ranges ---------------------------------------------------
    // Key mode: assignments to fields fill the search key of the current
    // index; GotoKey/GotoNearest end it.
    void SetKey();
    void EditKey();
    bool GotoKey();
    void GotoNearest();
    // Exact search on the leading fields of the current index.
    bool FindKey(const QVariantList& values);
    // The first row whose key is at least the given one (Eof when none).
    void FindNearest(const QVariantList& values);

    void SetRangeStart();
    void SetRangeEnd();
    void EditRangeStart();
    void EditRangeEnd();
    void ApplyRange();
    void SetRange(const QVariantList& startValues, const QVariantList& endValues);
    // Whether SetRange with these values would hold any row, without setting
    // the range or moving the cursor (the current range is not applied).
    bool RangeHasRows(const QVariantList& startValues, const QVariantList& endValues);
    void CancelRange();

    // A linear search from the first row of the current range. `fieldNames`
    // are separated by ';'.
    bool Locate(const QString& fieldNames, const QVariantList& values, unsigned options = 0);

    // ---- Whole-table operations --------------------------------------------
    // Creates the table from FieldDefs and IndexDefs (a primary index must
    // cover the leading fields), replacing an existing one. Written beside
    // and renamed, with its .PX (keyed) and .MB (memo fields).
    void CreateTable();
    // Removes every row; open or closed.
    void EmptyTable();
    // Deletes the table and its companion files (closed table).
    void DeleteTable();
    // Renames the table and its companion files (closed table).
    void RenameTable(const QString& newTableName);
    // A primary index turns the table into a keyed table (rows sorted, .PX
    // written); other indexes are kept in memory for this process only.
    void AddIndex(const QString& name, const QString& fields, unsigned options = 0);
    // Adds, drops or changes columns keeping every row (closed table).
    void AlterTable(const std::vector<TAlterOperation>& operations);

    // ---- Events --------------------------------------------------------------
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, OnNewRecord;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;

private:
    friend class TField;
    friend class TDataSource;
    friend class TRowValues;
    struct Range;
    struct Order;

    // field access for TField
    QVariant FieldValue(int index) const;
    bool FieldIsNull(int index) const;
    // The record of the row on which the table stands copied into `out`, in
    // one look-up, and the store that decodes it; nullptr while no row is
    // current or the fields hold other values (an edit, a search key).
    std::shared_ptr<const detail::TTableStore> CurrentRecord(std::string& out) const;
    void SetFieldValue(int index, const QVariant& value);

    void CheckActive() const;
    void CheckInactive(const char* what) const;
    void CheckCanModify() const;
    void BuildFields();
    void ResolveOrder();
    void Sync() const;
    void Reposition() const;
    template <class F>
    auto ReadingRows(F&& reading) const -> decltype(reading());
    void ApplyMasterRange();
    void MasterChanged();
    void NotifySources();
    void Scrolled();
    void ScrollTo(long position);
    void SetCurrent(long position) const;
    void ClearPosition() const;
    void MoveToFirst() const;
    void ReorderIfActive();
    void CheckIndexed() const;
    void BeginKeyMode(int buffer, bool clear);
    void EndKeyMode();
    std::string LeadingKey(const QVariantList& values) const;
    bool SeekKey(const QVariantList& values, bool exact);
    QVariantList KeyBufferValues(int buffer) const;
    bool Editing() const;
    std::vector<QVariant> EditBaseToPost() const;
    void LeaveEditState();
    void DoAfterChangeReposition(quint32 row);
    void Fire(const TDataSetNotifyEvent& event);
    QString DisplayName() const;

    QString name_;
    TSession* session_;
    QString databaseName_;
    QString tableName_;
    TTableType tableType_ = TTableType::ttDefault;
    bool readOnly_ = false;
    bool exclusive_ = false;

    TFieldDefs fieldDefs_;
    TIndexDefs indexDefs_;
    std::vector<std::unique_ptr<TField>> fields_;
    quint64 fieldsSerial_ = 0;
    // The fields by name as declared and by case-folded name (the first of
    // equal names): loaders look fields up for every row.
    QHash<QString, TField*> fieldsByName_;
    QHash<QString, TField*> fieldsByFoldedName_;

    QString indexName_;
    QString indexFieldNames_;
    TDataSource* masterSource_ = nullptr;
    QString masterFields_;
    std::vector<TDataSource*> sources_; // data sources whose DataSet is this table

    std::shared_ptr<detail::TTableStore> store_;
    bool writable_ = false;
    std::unique_ptr<Order> order_;
    std::unique_ptr<Range> range_;

    // cursor
    mutable long position_ = -1;  // index into the current order, -1 without row
    mutable quint32 row_ = 0;     // row id at position_
    mutable quint64 seenGeneration_ = 0;
    mutable QByteArray rowKey_;   // key of row_ in the current order
    mutable QByteArray spareKey_; // the buffer of the key held before (SetCurrent)
    mutable bool eof_ = true;
    mutable bool bof_ = true;

    // editing
    TDataSetState state_ = TDataSetState::dsInactive;
    TDataSetState keyReturnState_ = TDataSetState::dsBrowse;
    bool modified_ = false;
    std::vector<QVariant> buffer_;
    std::vector<QVariant> editBase_; // the row's values when Edit began
    std::vector<QVariant> knownValues_; // EditFrom's, else empty
    // key buffers: 0 search key, 1 range start, 2 range end
    int keyBuffer_ = 0;
    std::vector<QVariant> keyValues_[3];
    std::vector<bool> keyAssigned_[3];
};

} // namespace platform::db
