#pragma once
// The parameters of a query (":ridId", ":drev"): values bound to the
// statement, never written into its text.
#include "platform/db/types.h"

#include <QDateTime>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform::db {

class TParam {
public:
    explicit TParam(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    // The declared type; a value of another type is converted to it when
    // the statement runs. ftUnknown (the default) binds the value with its
    // own type (a QString as text, a qint64 as a number, ...).
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type) { dataType_ = type; }

    // A parameter must be given a value (null included) before the query runs.
    bool Bound() const { return bound_; }
    bool IsNull() const { return !value_.isValid() || value_.isNull(); }
    const QVariant& Value() const { return value_; }
    void SetValue(const QVariant& value);
    void Clear() { SetValue(QVariant()); }

    QString AsString() const { return value_.toString(); }
    void SetAsString(const QString& value) { SetValue(value); }
    qint64 AsInteger() const { return value_.toLongLong(); }
    void SetAsInteger(qint64 value) { SetValue(QVariant::fromValue(value)); }
    double AsFloat() const { return value_.toDouble(); }
    void SetAsFloat(double value) { SetValue(value); }
    bool AsBoolean() const { return value_.toBool(); }
    void SetAsBoolean(bool value) { SetValue(value); }
    QDate AsDate() const { return value_.toDate(); }
    void SetAsDate(const QDate& value) { SetValue(value); }
    QDateTime AsDateTime() const { return value_.toDateTime(); }
    void SetAsDateTime(const QDateTime& value) { SetValue(value); }

    // The value to bind: converted to DataType when one is declared
    // (EDatabaseError when it cannot be).
    QVariant BoundValue() const;

private:
    QString name_;
    TFieldType dataType_ = TFieldType::ftUnknown;
    QVariant value_;
    bool bound_ = false;
};

class TParams {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParam& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
    // Case-insensitive; nullptr when there is none.
    TParam* FindParam(const QString& name) const;
    // EDatabaseError when there is none.
    TParam& ParamByName(const QString& name) const;

    // Makes the list the given names in order, keeping the values of names
    // that stay.
    void Update(const QStringList& names);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

} // namespace platform::db
