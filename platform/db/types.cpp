/*
 * Classifies field types, keeps ordered lists of field and index definitions, and holds the
 * process-wide lock wait. Lookups scan a list from the front and ignore case, so among equal names
 * the first added wins. The pointers they return point into the list's own vector, so adding to or
 * clearing that list can leave them dangling.
 */
#include "platform/db/types.h"

#include <algorithm>
#include <atomic>

namespace platform::db {

QString FieldTypeName(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString: return QStringLiteral("String");
    case TFieldType::ftSmallint: return QStringLiteral("Smallint");
    case TFieldType::ftInteger: return QStringLiteral("Integer");
    case TFieldType::ftAutoInc: return QStringLiteral("AutoInc");
    case TFieldType::ftFloat: return QStringLiteral("Float");
    case TFieldType::ftCurrency: return QStringLiteral("Currency");
    case TFieldType::ftBCD: return QStringLiteral("BCD");
    case TFieldType::ftBoolean: return QStringLiteral("Boolean");
    case TFieldType::ftDate: return QStringLiteral("Date");
    case TFieldType::ftTime: return QStringLiteral("Time");
    case TFieldType::ftDateTime: return QStringLiteral("DateTime");
    case TFieldType::ftBytes: return QStringLiteral("Bytes");
    case TFieldType::ftMemo: return QStringLiteral("Memo");
    case TFieldType::ftFmtMemo: return QStringLiteral("FmtMemo");
    case TFieldType::ftBlob: return QStringLiteral("Blob");
    case TFieldType::ftGraphic: return QStringLiteral("Graphic");
    case TFieldType::ftParadoxOle: return QStringLiteral("ParadoxOle");
    // No default label, so a compiler can warn when a new enumerator is left out; a value outside
    // the enum also ends at "Unknown".
    case TFieldType::ftUnknown: break;
    }
    return QStringLiteral("Unknown");
}

bool IsTextType(TFieldType type)
{
    return type == TFieldType::ftString || type == TFieldType::ftMemo || type == TFieldType::ftFmtMemo;
}

// Overlaps with IsTextType: ftMemo and ftFmtMemo satisfy both, while ftString is text only and
// ftBlob is blob only. Code that branches on both tests must therefore choose their order.
bool IsBlobType(TFieldType type)
{
    switch (type) {
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
    case TFieldType::ftParadoxOle: return true;
    default: return false;
    }
}

bool IsNumericType(TFieldType type)
{
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftBoolean:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return true;
    default: return false;
    }
}

// Precision keeps its default of 0 here; a column with decimals has to come in through the
// overload taking a whole TFieldDef.
void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    d.Required = required;
    defs_.push_back(d);
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

QStringList TIndexDef::FieldList() const
{
    QStringList list;
    // Empty parts go twice: the split drops those between adjacent separators, the check after
    // trimming those made of blanks. " A ; ;B;" gives "A" and "B".
    for (const QString& part : Fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            list << name;
    }
    return list;
}

void TIndexDefs::Add(const QString& name, const QString& fields, unsigned options)
{
    defs_.push_back({name, fields, options});
}

const TIndexDef* TIndexDefs::Primary() const
{
    // Options is a bit set, so an index added with 3 (ixPrimary | ixUnique) counts as primary too.
    for (const auto& d : defs_)
        if (d.IsPrimary())
            return &d;
    return nullptr;
}

const TIndexDef* TIndexDefs::Find(const QString& name) const
{
    for (const auto& d : defs_)
        if (d.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// The text is stored as UTF-8, which Message() relies on when it decodes what().
EDatabaseError::EDatabaseError(TDbErrorCode code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code)
{
}

EDatabaseError::EDatabaseError(const QString& message) : EDatabaseError(TDbErrorCode::General, message) {}

void Abort()
{
    // EAbort derives directly from std::exception, so a handler for EDatabaseError or
    // std::runtime_error lets it through.
    throw EAbort();
}

namespace {
// Atomic because threads may set and read it at the same time without a lock.
std::atomic<int> lockWaitMs{5000};
} // namespace

void SetTableLockWait(int milliseconds)
{
    // A negative wait becomes 0: -200 is stored as 0.
    lockWaitMs = std::max(0, milliseconds);
}

int TableLockWait()
{
    return lockWaitMs;
}

} // namespace platform::db
