#pragma once
// TKSekvenFind: a sequential search of a data set for a value of one field,
// and the count of such values, where no index serves the search.
//
//   TKSekvenFind find;
//   find.SetDataSource(&source);
//   find.SetDataField("DR_ZKR");
//   find.SetFindStyle(TFindStyle::FromTop);
//   if (find.Find("sm", false)) ...   // the found row is current
#include <QString>

namespace platform::db {
class TDataSource;
class TTable;
} // namespace platform::db

namespace dialogs {

// Where a search starts: at the current record, at the first record, or at
// the record after the current one.
enum class TFindStyle { FromCurrent, FromTop, FromNext };

class TKSekvenFind {
public:
    platform::db::TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(platform::db::TDataSource* source) { dataSource_ = source; }
    const QString& DataField() const { return dataField_; }
    void SetDataField(const QString& field) { dataField_ = field; }
    TFindStyle FindStyle() const { return findStyle_; }
    void SetFindStyle(TFindStyle style) { findStyle_ = style; }
    // When set, a search comes back to the record that was current before
    // it, also when it succeeds.
    bool ToBack() const { return toBack_; }
    void SetToBack(bool toBack) { toBack_ = toBack; }

    // Walks from the start record to the end of the data set until the
    // field's text equals value (both upper-cased unless caseSensitive).
    // Found: true, and the found record stays current (unless ToBack). Not
    // found: false, and the data set is back where the search started.
    // False without a data source, a field name or such a field.
    bool Find(const QString& value, bool caseSensitive);

    // The number of records of the whole data set whose field text equals
    // value exactly; the current record stays current. 0 without a data
    // source, a field name or such a field.
    int PocetVyskytu(const QString& value);

private:
    // The searched data set, when it has the field.
    platform::db::TTable* SearchedTable() const;

    platform::db::TDataSource* dataSource_ = nullptr;
    QString dataField_;
    TFindStyle findStyle_ = TFindStyle::FromCurrent;
    bool toBack_ = false;
};

} // namespace dialogs
