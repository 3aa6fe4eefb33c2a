#include "sqlfixture.h"

#include "platform/db/table.h"

using namespace platform::db;

namespace sqltest {

void MakeTable(const QString& path, const std::vector<TColumn>& columns, const QString& key,
               const std::vector<QVariantList>& rows)
{
    TTable t;
    t.SetTableName(path);
    for (const TColumn& c : columns)
        t.FieldDefs().Add(TFieldDef{QString::fromUtf8(c.name), c.type, c.size, c.precision, false});
    if (!key.isEmpty())
        t.IndexDefs().Add("", key, ixPrimary);
    t.CreateTable();
    t.Open();
    for (const QVariantList& row : rows) {
        t.Append();
        for (int i = 0; i < row.size(); ++i)
            t.Fields(i).SetValue(row[i]);
        t.Post();
    }
    t.Close();
}

namespace {

template <typename DataSet>
QStringList RowsOf(DataSet& data)
{
    QStringList out;
    for (data.First(); !data.Eof(); data.Next()) {
        QStringList row;
        for (int i = 0; i < data.FieldCount(); ++i)
            row << data.Fields(i).AsString();
        out << row.join('|');
    }
    return out;
}

} // namespace

QStringList TableRows(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.Open();
    return RowsOf(t);
}

QStringList TableColumns(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.Open();
    QStringList out;
    for (const TFieldDef& d : t.FieldDefs())
        out << QStringLiteral("%1:%2:%3").arg(d.Name, FieldTypeName(d.DataType)).arg(d.Size);
    return out;
}

QStringList QueryRows(TQuery& query)
{
    return RowsOf(query);
}

QStringList Select(const QString& database, const QStringList& lines)
{
    TQuery q;
    q.SetDatabaseName(database);
    q.SQL() = lines;
    q.Open();
    return QueryRows(q);
}

} // namespace sqltest
