#include "dialogs/tables/tablehelpers.h"

#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

namespace dialogs {

using platform::db::TDataSetState;
using platform::db::TTable;

namespace {

const QString kCounterName = QStringLiteral("TABULKA");
const QString kId = QStringLiteral("ID");

// The counter table ordered by the counter's name, so that a range selects
// one counter.
void OrderByCounterName(TTable& idTable)
{
    const QStringList order = idTable.IndexFieldList();
    if (order.isEmpty() || order.first().compare(kCounterName, Qt::CaseInsensitive) != 0)
        idTable.SetIndexFieldNames(kCounterName);
}

} // namespace

bool IsDataSetEmpty(const TTable& table)
{
    return !table.Active() || table.IsEmpty();
}

void UlozPokudEdituje(TTable& table)
{
    if (table.State() == TDataSetState::dsEdit || table.State() == TDataSetState::dsInsert)
        table.Post();
}

void PridelNoveID(TTable& idTable, TTable& table, const QString& tableName)
{
    if (!idTable.Active())
        idTable.Open();
    OrderByCounterName(idTable);
    idTable.SetRange({tableName}, {tableName});
    // Another program of the suite may have counted since the rows were
    // read: take the counter as it is on disk now.
    idTable.Refresh();
    if (idTable.IsEmpty()) {
        idTable.Insert();
        idTable.FieldByName(kCounterName).SetAsString(tableName);
        UlozPokudEdituje(table);
        idTable.FieldByName(kId).SetAsInteger(0);
        idTable.Post();
    }

    idTable.Edit();
    const qint64 newId = idTable.FieldByName(kId).AsInteger() + 1;
    idTable.FieldByName(kId).SetAsInteger(newId);
    idTable.Post();
    idTable.FlushBuffers();

    if (table.State() != TDataSetState::dsInsert)
        table.Edit();
    table.FieldByName(kId).SetAsInteger(newId);
    table.Post();
    table.FlushBuffers();

    if (!table.IsEmpty())
        table.Edit();
    else
        platform::Ui().Inform(QStringLiteral("Po přidání ID nejsou v tabulce \"") + table.Name() +
                              QStringLiteral("\" žádné řádky."));
}

void OpenReadOnlyDatabase(platform::db::TDatabase& database)
{
    database.SetReadOnly(true);
    database.SetDriverName(QStringLiteral("STANDARD"));
    database.SetLoginPrompt(false);
    database.Close();
    database.SetReadOnly(true);
    database.Open();
}

} // namespace dialogs
