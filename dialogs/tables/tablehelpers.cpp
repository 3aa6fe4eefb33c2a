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
    // The counter as it is in the file, under the table's lock: another
    // program of the suite counting at the same time waits for this one.
    qint64 newId = 0;
    idTable.ReadModifyWrite(kCounterName, {tableName}, kId, [&](const QVariant& counter) {
        newId = qint64(counter.toDouble()) + 1;
        return QVariant(newId);
    });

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
