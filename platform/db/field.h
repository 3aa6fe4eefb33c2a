#pragma once
// One field of a table's current record.
//
// Values are QVariants of one type per field type: QString (string, memo,
// formatted memo), int (smallint, integer, autoinc), double (float,
// currency, BCD), bool, QDate, QTime, QDateTime, QByteArray (bytes and
// blobs). A null value is an invalid QVariant.
//
// Conversions follow the suite's data-access components: AsString of a
// number is its general form with the decimal separator of platform/text
// ("12,5"), of a date "d.M.yyyy", of a logical value "True"/"False";
// AsInteger of a float rounds half to even; setting "" to a number field
// clears it; a null value reads as "", 0, 0.0 and false.
#include "platform/db/types.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

#include <functional>

namespace platform::db {

class TTable;

class TField {
public:
    TField(TTable& table, int index, TFieldDef def);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const QString& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    const TFieldDef& Def() const { return def_; }
    // 1-based position in the record.
    int FieldNo() const { return index_ + 1; }
    int Index() const { return index_; }
    TTable& DataSet() const { return table_; }

    bool IsNull() const;
    QVariant Value() const;
    // Setting needs the table in edit, insert or key mode; the value is
    // converted to the field's type (EDatabaseError when it cannot be).
    void SetValue(const QVariant& value);
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    void SetAsString(const QString& value);
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);

    // Called after the value of the record being edited changed.
    std::function<void(TField&)> OnChange;

    // The value converted to this field's type (EDatabaseError when it
    // cannot be converted). Used for values and for keys.
    QVariant Convert(const QVariant& value) const;

private:
    friend class TTable;
    void Rebind(int index, const TFieldDef& def)
    {
        index_ = index;
        def_ = def;
    }

    TTable& table_;
    int index_;
    TFieldDef def_;
};

} // namespace platform::db
