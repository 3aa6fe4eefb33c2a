#pragma once
// The row on which a table stands, read at once: its record is fetched in
// one look-up and copied, and every field is then decoded straight from
// those bytes (a number without a QVariant). Readers that take many fields
// of every row (the loaders) read a row so instead of asking each field.
// What it answers is what the fields (TField) answer at the time of Read;
// it does not follow the table's later moves or changes.
#include "platform/db/types.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::db {

class TTable;
namespace detail {
class TTableStore;
}

class TRowValues {
public:
    // Reads the row on which `table` stands (every field null without one;
    // an edited row's or a search key's values as the fields read them).
    void Read(const TTable& table);

    bool IsNull(int field) const;
    // TField::Value.
    QVariant Value(int field) const;
    // TField::AsString.
    QString Text(int field) const;
    // A number field's value (integers, floats); nothing for a null value
    // and the other fields.
    std::optional<double> Number(int field) const;
    // TField::AsInteger.
    qint64 Integer(int field) const;
    // TField::AsFloat.
    double Float(int field) const;
    // The table of the row read.
    const TTable& Table() const { return *table_; }

private:
    TFieldType Type(int field) const;

    const TTable* table_ = nullptr;
    std::shared_ptr<const detail::TTableStore> store_; // null: `values_` hold the row
    std::string record_;
    std::vector<QVariant> values_;
};

} // namespace platform::db
