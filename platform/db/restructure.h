#pragma once
// Changing the columns of an existing table while keeping every row: the
// operations behind the local SQL statements ALTER TABLE ... ADD / DROP.
//
// The new file is written beside the old one and renamed over it, so a
// crash leaves the old table or the new one. Memo contents stay where they
// are (the memo file is not rewritten). The table must not be open in this
// process.
#include "platform/db/types.h"

#include <vector>

namespace platform::db {

class TSession;

struct TAlterOperation {
    enum class Kind { AddField, DropField, ChangeField };
    Kind kind = Kind::AddField;
    // The field to drop or change.
    QString name;
    // The field to add, or the new definition of a changed field (a longer
    // string, another type); values are converted, strings cut to size.
    TFieldDef field;

    static TAlterOperation Add(const TFieldDef& def) { return {Kind::AddField, {}, def}; }
    static TAlterOperation Drop(const QString& fieldName) { return {Kind::DropField, fieldName, {}}; }
    static TAlterOperation Change(const QString& fieldName, const TFieldDef& def)
    {
        return {Kind::ChangeField, fieldName, def};
    }
};

// Applies the operations in order and rewrites the table once. Adding a
// field whose name exists, dropping or changing a field that does not, or a
// primary-key field, raises EDatabaseError and leaves the table unchanged.
void AlterTable(const QString& tablePath, const std::vector<TAlterOperation>& operations);

} // namespace platform::db
