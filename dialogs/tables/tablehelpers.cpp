#include "dialogs/tables/tablehelpers.h"

#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/db/types.h"
#include "platform/ui/interaction.h"

#include <algorithm>
#include <functional>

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

namespace {

// The counter of `tableName` changed as it is in the file, under the
// table's lock: another program of the suite counting at the same time
// waits for this one.
void ZmenCitac(TTable& idTable, const QString& tableName, const std::function<QVariant(const QVariant&)>& zmena)
{
    if (!idTable.Active())
        idTable.Open();
    idTable.ReadModifyWrite(kCounterName, {tableName}, kId, zmena);
}

} // namespace

qint64 DalsiID(TTable& idTable, const QString& tableName)
{
    qint64 newId = 0;
    ZmenCitac(idTable, tableName, [&](const QVariant& counter) {
        newId = qint64(counter.toDouble()) + 1;
        return QVariant(newId);
    });
    return newId;
}

void NastavCitac(TTable& idTable, const QString& tableName, qint64 last)
{
    ZmenCitac(idTable, tableName, [last](const QVariant&) { return QVariant(last); });
}

void PridelNoveID(TTable& idTable, TTable& table, const QString& tableName)
{
    const qint64 newId = DalsiID(idTable, tableName);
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

namespace {

bool Released(const TTable& table, const QString& usedField)
{
    const platform::db::TField& used = table.FieldByName(usedField);
    return !used.IsNull() && !used.AsBoolean();
}

// What a post fails with when another program claimed the row or the key first.
bool ClaimedByOther(const platform::db::EDatabaseError& e)
{
    using platform::db::TDbErrorCode;
    return e.Code() == TDbErrorCode::ChangedByOther || e.Code() == TDbErrorCode::KeyViolation ||
           e.Code() == TDbErrorCode::RecordNotFound;
}

} // namespace

int ClaimKeyRow(TTable& table, const QString& keyField, const QString& usedField, const std::function<void()>& setValues)
{
    // Outside a batch no lock is kept between the looks: a few more looks
    // then, a busy table's failure after them.
    constexpr int kLooks = 20;
    table.CheckBrowseMode();
    for (int look = 1;; ++look) {
        int key = 0;
        for (table.First(); !table.Eof() && !Released(table, usedField); table.Next())
            key = std::max(key, int(table.FieldByName(keyField).AsInteger()));
        if (!table.Eof()) {
            key = int(table.FieldByName(keyField).AsInteger());
            table.Edit(); // the row as the file holds it now
            if (!Released(table, usedField)) {
                table.Cancel();
                continue;
            }
        } else {
            ++key;
            table.Append();
            table.FieldByName(keyField).SetAsInteger(key);
        }
        table.FieldByName(usedField).SetAsBoolean(true);
        if (setValues)
            setValues();
        try {
            table.Post();
            return key;
        } catch (const platform::db::EDatabaseError& e) {
            table.Cancel();
            if (look == kLooks || !ClaimedByOther(e))
                throw;
        }
    }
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
