#pragma once
// A database table or an SQL query seen as an entity: its elements are the
// records, each handed out as a TVirtualElement named by one column and
// addressed by the values of its key columns; the other columns read as the
// element's properties. Recursors, paths and the command language walk the
// code lists through these read-only views. Records are never created,
// changed or freed through them.
#include "framework/kernel/entity.h"

#include <QStringList>

#include <memory>

namespace platform::db {
class TDataSource;
class TQuery;
class TTable;
} // namespace platform::db

namespace forest {

using framework::TOwnerElement;
using framework::TOwnerEntity;

class TVirtualElement;
namespace detail {
class TDataSetAccess;
struct TSqlData;
// Frees the data-set objects of a database class where their types are
// complete, so that the class can be used with forward declarations only.
struct TDataDeleter {
    void operator()(platform::db::TTable* p) const;
    void operator()(platform::db::TDataSource* p) const;
    void operator()(TDataSetAccess* p) const;
    void operator()(TSqlData* p) const;
};
template <class T>
using TDataPtr = std::unique_ptr<T, TDataDeleter>;
} // namespace detail

// The kind of data source. dstSQLdef is handled as dstSQL. dstQBE and
// dstText are never available here (there is neither a QBE engine nor an
// ODBC text driver below this layer).
enum class TDSType : quint8 { dstTable, dstSQL, dstSQLdef, dstQBE, dstText };
const framework::TEnumInfo& TDSTypeInfo();

class TDatabaseClass : public TOwnerEntity {
    VARDO_CLASS(TDatabaseClass, TOwnerEntity)
public:
    TDatabaseClass();
    ~TDatabaseClass() override;

    const QString& DataSourcePath() const { return DataSourcePath_; }
    void SetDataSourcePath(const QString& path) { DataSourcePath_ = path; }
    const QString& DataSource() const { return DataSource_; }
    void SetDataSource(const QString& source) { DataSource_ = source; }
    TDSType DataSourceType() const { return DataSourceType_; }
    void SetDataSourceType(TDSType type) { DataSourceType_ = type; }
    // Key columns, each followed by ";" (the last ";" may be left out).
    const QString& AdressField() const { return AdressField_; }
    void SetAdressField(const QString& fields) { AdressField_ = fields; }
    const QString& NameField() const { return NameField_; }
    void SetNameField(const QString& field) { NameField_ = field; }
    // The index of a table source; empty for the primary index.
    const QString& IndexName() const { return indexName_; }
    void SetIndexName(const QString& name) { indexName_ = name; }
    // The statement of an SQL source.
    QStringList& SQL() { return sql_; }

    // Makes the data set available for its kind; false when it is not.
    bool PripravData();
    // The data sets, created on first use; nullptr before.
    platform::db::TTable* Table() const { return table_.get(); }
    platform::db::TQuery* Query() const;
    platform::db::TDataSource& Zdroj() const { return *source_; }

    int PocetKlicu() const;
    qint32 GetPropertyCount();
    qint32 GetRecordSize();
    bool MaSloupec(const QString& sloupec);
    int IndexSloupce(const QString& sloupec);
    // The column's text in the record whose key values are the address
    // (items separated by ";"); empty when there is no such record.
    QString HodnotaZaznamu(const QString& sloupec, const QString& adresa);

    int GetWholeSize() override;
    bool IsEmpty() override;
    int GetCount() override;
    // The element of record `index` (0-based): the data set is moved there
    // from its current record (past the end it stays on the last record).
    // nullptr when the data set is not available or empty.
    framework::TElement* GetElement(int index) override;
    int IndexOfElement(framework::TElement* element) override;
    void FreeAll() override {}
    // The record whose value in the name column equals the name, letter case
    // ignored. The name column is the one column that AdressField names,
    // else NameField.
    framework::TElement* FindElementByName(const QString& name) override;

protected:
    void BeforeDestruction() override;

private:
    detail::TDataSetAccess* Data();
    TVirtualElement* ElementOfRecord();
    QString KeyColumn(int j) const;

    detail::TDataPtr<platform::db::TTable> table_;
    detail::TDataPtr<detail::TSqlData> query_;
    detail::TDataPtr<platform::db::TDataSource> source_;
    detail::TDataPtr<detail::TDataSetAccess> access_;
    QString DataSourcePath_;
    QString DataSource_;
    QString AdressField_;
    QString indexName_;
    TDSType DataSourceType_ = TDSType::dstTable;
    QStringList sql_;
    framework::TWeakRef<TVirtualElement> element_;
    QString NameField_;
    int currentIndex_ = 0;
};

// One record of a database class: its name is the record's name column, its
// address the values of the key columns, each followed by ";".
class TVirtualElement : public TOwnerElement {
    VARDO_CLASS(TVirtualElement, TOwnerElement)
public:
    explicit TVirtualElement(TDatabaseClass* trida) : trida_(trida) {}

    TDatabaseClass* DatabaseClass() const { return trida_.Get(); }
    const QString& ElementAdress() const { return ElementAdress_; }
    void SetElementAdress(const QString& adresa) { ElementAdress_ = adresa; }
    qint32 GetPropertyCount();

    int GetSize() override;
    // A column of the record's class reads the record's value; any other
    // name reads the published property.
    QString GetPropertyAsString(const QString& name) override;

private:
    framework::TWeakRef<TDatabaseClass> trida_;
    QString ElementAdress_;
};

} // namespace forest
