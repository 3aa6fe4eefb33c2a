#pragma once
// Types shared by the dataset layer: field and index definitions, data-set
// states and the errors the layer raises.
//
// Field types carry the names the suite's code knows from its data-access
// components. How they map onto the two file formats:
//
//   type            Paradox     dBase
//   ftString        A n         C n
//   ftSmallint      S           N (width <= 4, no decimals)
//   ftInteger       I           N (width 5..9, no decimals)
//   ftAutoInc       +           -
//   ftFloat         N           N (decimals or width >= 10), F
//   ftCurrency      $           -
//   ftBCD           #           -
//   ftBoolean       L           L
//   ftDate          D           D
//   ftTime          T           -
//   ftDateTime      @           -
//   ftBytes         Y n         -
//   ftMemo          M n         M
//   ftFmtMemo       F n         -
//   ftBlob          B n         -
//   ftGraphic       G n         -
//   ftParadoxOle    O n         -
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace platform::db {

enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftAutoInc,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftBoolean,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftMemo,
    ftFmtMemo,
    ftBlob,
    ftGraphic,
    ftParadoxOle,
};

// The type's name as the table viewer prints it ("String", "Integer", ...).
QString FieldTypeName(TFieldType type);
// Text, memo and formatted memo fields (values are QString).
bool IsTextType(TFieldType type);
// Memo and binary large object fields (the value lives in a memo file).
bool IsBlobType(TFieldType type);
// Every type whose value is a number, a date, a time or a logical value.
bool IsNumericType(TFieldType type);

// One column of a table.
//   Size: characters of a string, bytes of ftBytes, the part of a memo or
//         blob kept in the record (Paradox M n, B n), digits after the
//         decimal point of ftBCD, and the width of a dBase number column.
//   Precision: decimals of a dBase number column; 0 otherwise.
//   Required: kept for the running program only; the layer does not write
//         the Paradox validity file that would store it.
struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    int Precision = 0;
    bool Required = false;
};

class TFieldDefs {
public:
    void Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Add(const TFieldDef& def) { defs_.push_back(def); }
    void Clear() { defs_.clear(); }
    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& operator[](int i) const { return defs_.at(static_cast<size_t>(i)); }
    TFieldDef& operator[](int i) { return defs_.at(static_cast<size_t>(i)); }
    // Case-insensitive; -1 when there is no such field.
    int IndexOf(const QString& name) const;
    const TFieldDef* Find(const QString& name) const;
    const std::vector<TFieldDef>& Items() const { return defs_; }

    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<TFieldDef> defs_;
};

enum TIndexOption : unsigned {
    ixPrimary = 1,
    ixUnique = 2,
    ixDescending = 4,
    ixCaseInsensitive = 8,
};

// An index over one or more fields ("VAZBA;N_Druh_vykonu;ID").
struct TIndexDef {
    QString Name;
    QString Fields;
    unsigned Options = 0;

    QStringList FieldList() const;
    bool IsPrimary() const { return (Options & ixPrimary) != 0; }
};

class TIndexDefs {
public:
    void Add(const QString& name, const QString& fields, unsigned options);
    void Clear() { defs_.clear(); }
    int Count() const { return static_cast<int>(defs_.size()); }
    const TIndexDef& operator[](int i) const { return defs_.at(static_cast<size_t>(i)); }
    const TIndexDef* Primary() const;
    // By name, case-insensitive; nullptr when there is none.
    const TIndexDef* Find(const QString& name) const;

    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<TIndexDef> defs_;
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

enum class TTableType { ttDefault, ttParadox, ttDBase };

enum TLocateOption : unsigned {
    loCaseInsensitive = 1,
    loPartialKey = 2,
};

// What went wrong, for callers that react to one kind of failure (the
// damage table turns a key violation into its own message).
enum class TDbErrorCode {
    General,
    TableNotFound,
    FieldNotFound,
    IndexNotFound,
    KeyViolation,
    ReadOnly,
    NotEditing,
    NoCurrentRecord,
    InvalidValue,
    RequiredField,
    TableBusy,
    PasswordRequired,
    InvalidStructure,
    FileError,
    RecordNotFound,
    // A post of an edited row whose fields this program changed were
    // changed on disk by another program since the edit began.
    ChangedByOther,
};

// The message of a ChangedByOther failure; callers that get failures as
// texts recognise it by this.
inline constexpr char16_t kChangedByOtherMessage[] = u"Záznam mezitím změnil jiný program.";

// A failure of the dataset layer; what() is a Czech message for the user.
class EDatabaseError : public std::runtime_error {
public:
    EDatabaseError(TDbErrorCode code, const QString& message);
    explicit EDatabaseError(const QString& message);
    TDbErrorCode Code() const { return code_; }
    QString Message() const { return QString::fromUtf8(what()); }

private:
    TDbErrorCode code_;
};

// The silent exception: an event handler throws it (Abort()) to stop the
// operation under way; callers catch it and show nothing.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void Abort();

// How long an open or a post waits for another program's lock on a table
// before it fails with TDbErrorCode::TableBusy; 5000 ms unless set.
void SetTableLockWait(int milliseconds);
int TableLockWait();

} // namespace platform::db
