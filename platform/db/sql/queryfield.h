#pragma once
// One column of a query's current result row, read like a table's field
// (the same conversions as TField: AsString of a number in its general form
// with the decimal separator, of a date "d.M.yyyy"; a null value reads as
// "", 0, 0.0 and false).
#include "platform/db/types.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

namespace platform::db {

class TQuery;

class TQueryField {
public:
    TQueryField(const TQuery& query, int index, TFieldDef def);
    TQueryField(const TQueryField&) = delete;
    TQueryField& operator=(const TQueryField&) = delete;

    const QString& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    const TFieldDef& Def() const { return def_; }
    int FieldNo() const { return index_ + 1; }
    int Index() const { return index_; }

    bool IsNull() const;
    // Null (an invalid QVariant) without a current row.
    QVariant Value() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;

private:
    const TQuery& query_;
    int index_;
    TFieldDef def_;
};

} // namespace platform::db
