#include "forest/codelists/databaseclass.h"

#include "dialogs/utils/texthelpers.h"
#include "framework/kernel/application.h"
#include "platform/db/table.h"
#include "platform/db/sql/query.h"

namespace forest {

using framework::TElement;
using platform::db::TFieldDef;
using platform::db::TFieldType;

namespace detail {

// The cursor operations the class needs, over a table or a query.
class TDataSetAccess {
public:
    virtual ~TDataSetAccess() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual int MoveBy(int distance) = 0;
    virtual bool Eof() const = 0;
    virtual int RecordCount() const = 0;
    // 1-based; 0 without a current record.
    virtual int RecNo() const = 0;
    virtual const platform::db::TFieldDefs& FieldDefs() const = 0;
    // The field's text in the current record; EDatabaseError for a field
    // the data set does not have.
    virtual QString Text(const QString& field) const = 0;
};

// The query of an SQL source, when the local SQL layer is built.
struct TSqlData {
    platform::db::TQuery query;
    explicit TSqlData(const QString& name) : query(name) {}
};

void TDataDeleter::operator()(platform::db::TTable* p) const { delete p; }
void TDataDeleter::operator()(platform::db::TDataSource* p) const { delete p; }
void TDataDeleter::operator()(TDataSetAccess* p) const { delete p; }
void TDataDeleter::operator()(TSqlData* p) const { delete p; }

} // namespace detail

namespace {

template <class D>
class TAccessOf final : public detail::TDataSetAccess {
public:
    explicit TAccessOf(D& d) : d_(d) {}
    void First() override { d_.First(); }
    void Next() override { d_.Next(); }
    int MoveBy(int distance) override { return d_.MoveBy(distance); }
    bool Eof() const override { return d_.Eof(); }
    int RecordCount() const override { return d_.RecordCount(); }
    int RecNo() const override { return d_.RecNo(); }
    const platform::db::TFieldDefs& FieldDefs() const override { return d_.FieldDefs(); }
    QString Text(const QString& field) const override { return d_.FieldByName(field).AsString(); }

private:
    D& d_;
};

// The bytes a value of the field takes in a record buffer of the data-access
// components (blobs keep only a reference there).
int DataSize(const TFieldDef& def)
{
    switch (def.DataType) {
    case TFieldType::ftString:
        return def.Size + 1;
    case TFieldType::ftSmallint:
    case TFieldType::ftBoolean:
        return 2;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
        return 4;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftDateTime:
        return 8;
    case TFieldType::ftBCD:
        return 34;
    case TFieldType::ftBytes:
        return def.Size;
    default:
        return 0;
    }
}

// Visits the records from the current one on, wrapping from the last to the
// first, at most once each, until `stop` answers true.
template <class Stop>
bool ScanFromCurrent(detail::TDataSetAccess& d, Stop stop)
{
    const int count = d.RecordCount();
    if (count < 1)
        return false;
    if (d.RecNo() < 1)
        d.First();
    for (int k = 0; k < count; ++k) {
        if (stop())
            return true;
        d.Next();
        if (d.Eof())
            d.First();
    }
    return false;
}

} // namespace

const framework::TEnumInfo& TDSTypeInfo()
{
    static const framework::TEnumInfo info{QStringLiteral("TDSType"),
                                           {QStringLiteral("dstTable"), QStringLiteral("dstSQL"),
                                            QStringLiteral("dstSQLdef"), QStringLiteral("dstQBE"),
                                            QStringLiteral("dstText")}};
    return info;
}

VARDO_DESCRIBE(TDatabaseClass)
{
    c.String("DataSourcePath", &Self::DataSourcePath_);
    c.Enum("DataSourceType", TDSTypeInfo(), &Self::DataSourceType_);
    c.String("DataSource", &Self::DataSource_);
    c.String("AdressField", &Self::AdressField_);
    c.String("NameField", &Self::NameField_);
    c.Integer("PropertyCount", &Self::GetPropertyCount).NotStored();
    c.Integer("RecordSize", &Self::GetRecordSize).NotStored();
}

VARDO_DESCRIBE(TVirtualElement)
{
    c.String("ElementAdress", &Self::ElementAdress_);
    c.Integer("PropertyCount", &Self::GetPropertyCount).NotStored();
}

TDatabaseClass::TDatabaseClass() : source_(new platform::db::TDataSource) {}

TDatabaseClass::~TDatabaseClass()
{
    // The data source must not outlive the table it links.
    if (source_)
        source_->SetDataSet(nullptr);
}

void TDatabaseClass::BeforeDestruction()
{
    if (TVirtualElement* last = element_.Get(); last && last->HasNoOwner())
        framework::Free(last);
    inherited::BeforeDestruction();
}

bool TDatabaseClass::PripravData()
{
    access_.reset();
    try {
        switch (DataSourceType_) {
        case TDSType::dstTable: {
            if (!table_)
                table_ = detail::TDataPtr<platform::db::TTable>(new platform::db::TTable(GetName() + QStringLiteral("_DB")));
            if (table_->Active()) {
                if (table_->IndexName() != indexName_)
                    table_->SetIndexName(indexName_);
            } else {
                table_->SetDatabaseName(DataSourcePath_);
                table_->SetTableName(DataSource_);
                table_->SetIndexName(indexName_);
                table_->SetTableType(platform::db::TTableType::ttDefault);
                table_->Open();
                if (!source_)
                    source_.reset(new platform::db::TDataSource);
                source_->SetDataSet(table_.get());
            }
            access_.reset(new TAccessOf<platform::db::TTable>(*table_));
            return true;
        }
        case TDSType::dstSQL:
        case TDSType::dstSQLdef: {
            if (!query_)
                query_.reset(new detail::TSqlData(GetName() + QStringLiteral("_SQL")));
            platform::db::TQuery& q = query_->query;
            if (!q.Active()) {
                q.SetDatabaseName(DataSourcePath_);
                q.SQL() = sql_;
                q.Open();
            }
            access_.reset(new TAccessOf<platform::db::TQuery>(q));
            return true;
        }
        case TDSType::dstQBE:
        case TDSType::dstText:
            return false;
        }
    } catch (const std::exception&) {
        framework::Application().Beep();
    }
    return false;
}

platform::db::TQuery* TDatabaseClass::Query() const
{
    return query_ ? &query_->query : nullptr;
}

detail::TDataSetAccess* TDatabaseClass::Data() { return PripravData() ? access_.get() : nullptr; }

int TDatabaseClass::PocetKlicu() const
{
    QString fields = AdressField_;
    if (!fields.isEmpty() && !fields.endsWith(QLatin1Char(';')))
        fields += QLatin1Char(';');
    return int(fields.count(QLatin1Char(';')));
}

QString TDatabaseClass::KeyColumn(int j) const { return dialogs::SemicolonItem(AdressField_, j); }

qint32 TDatabaseClass::GetPropertyCount()
{
    detail::TDataSetAccess* d = Data();
    return d ? d->FieldDefs().Count() : 0;
}

qint32 TDatabaseClass::GetRecordSize()
{
    detail::TDataSetAccess* d = Data();
    if (!d)
        return 0;
    int size = 0;
    for (const TFieldDef& def : d->FieldDefs())
        size += DataSize(def);
    return size;
}

int TDatabaseClass::GetWholeSize() { return GetCount() * GetRecordSize(); }

bool TDatabaseClass::IsEmpty() { return GetCount() < 1; }

int TDatabaseClass::GetCount()
{
    detail::TDataSetAccess* d = Data();
    return d ? d->RecordCount() : 0;
}

bool TDatabaseClass::MaSloupec(const QString& sloupec)
{
    detail::TDataSetAccess* d = Data();
    return d && d->FieldDefs().IndexOf(sloupec) >= 0;
}

int TDatabaseClass::IndexSloupce(const QString& sloupec)
{
    detail::TDataSetAccess* d = Data();
    return d ? d->FieldDefs().IndexOf(sloupec) : -1;
}

TVirtualElement* TDatabaseClass::ElementOfRecord()
{
    detail::TDataSetAccess& d = *access_;
    QString adresa;
    for (int j = 1; j <= PocetKlicu(); ++j)
        adresa += d.Text(KeyColumn(j)) + QLatin1Char(';');
    const QString jmeno = NameField_.isEmpty() ? QString() : d.Text(NameField_);
    TVirtualElement* e = element_.Get();
    if (!e || !e->HasNoOwner()) {
        e = new TVirtualElement(this);
        element_ = e;
    }
    e->SetName(jmeno);
    e->SetElementAdress(adresa);
    return e;
}

TElement* TDatabaseClass::GetElement(int index)
{
    detail::TDataSetAccess* d = Data();
    if (!d || d->RecordCount() < 1)
        return nullptr;
    if (index == 0)
        d->First();
    else
        d->MoveBy(index - (d->RecNo() - 1));
    currentIndex_ = index;
    return ElementOfRecord();
}

int TDatabaseClass::IndexOfElement(TElement* element)
{
    auto* e = dynamic_cast<TVirtualElement*>(element);
    detail::TDataSetAccess* d = e ? Data() : nullptr;
    if (!d)
        return -1;
    const int keys = PocetKlicu();
    const QString adresa = e->ElementAdress();
    const bool found = ScanFromCurrent(*d, [&] {
        for (int j = 1; j <= keys; ++j)
            if (d->Text(KeyColumn(j)).toUpper() != dialogs::SemicolonItem(adresa, j).toUpper())
                return false;
        return true;
    });
    return found ? d->RecNo() - 1 : -1;
}

TElement* TDatabaseClass::FindElementByName(const QString& name)
{
    detail::TDataSetAccess* d = Data();
    if (!d || d->RecordCount() < 1)
        return nullptr;
    const QString sloupec = PocetKlicu() == 1 ? KeyColumn(1) : NameField_;
    if (sloupec.isEmpty())
        return nullptr;
    const QString hledane = name.toUpper();
    if (!ScanFromCurrent(*d, [&] { return d->Text(sloupec).toUpper() == hledane; }))
        return nullptr;
    return ElementOfRecord();
}

QString TDatabaseClass::HodnotaZaznamu(const QString& sloupec, const QString& adresa)
{
    detail::TDataSetAccess* d = Data();
    if (!d)
        return {};
    const int keys = PocetKlicu();
    if (DataSourceType_ == TDSType::dstTable && table_->IndexDefs().Count() > 0) {
        const QStringList indexFields = table_->IndexFieldList();
        QVariantList key;
        for (qsizetype i = 0; i < indexFields.size() && i < keys; ++i)
            key << dialogs::SemicolonItem(adresa, int(i) + 1);
        if (key.isEmpty() || !table_->FindKey(key))
            return {};
        return table_->FieldByName(sloupec).AsString();
    }
    if (keys == 0)
        return {};
    QString hodnota;
    ScanFromCurrent(*d, [&] {
        for (int j = 1; j <= keys; ++j)
            if (d->Text(KeyColumn(j)) != dialogs::SemicolonItem(adresa, j))
                return false;
        hodnota = d->Text(sloupec);
        return true;
    });
    return hodnota;
}

// Records.

qint32 TVirtualElement::GetPropertyCount()
{
    TDatabaseClass* trida = trida_.Get();
    return trida ? trida->GetPropertyCount() : 0;
}

int TVirtualElement::GetSize()
{
    TDatabaseClass* trida = trida_.Get();
    return trida ? trida->GetRecordSize() : 0;
}

QString TVirtualElement::GetPropertyAsString(const QString& name)
{
    if (TDatabaseClass* trida = trida_.Get(); trida && trida->MaSloupec(name))
        return trida->HodnotaZaznamu(name, ElementAdress_);
    return inherited::GetPropertyAsString(name);
}

} // namespace forest
