#include "forest/codelists/tabulka.h"

namespace forest {

VARDO_DESCRIBE(TTabulka)
{
    c.String("DatabaseName", &Self::DatabaseName).NotStored();
    c.String("TableName", &Self::TableName).NotStored();
    c.Boolean("Active", &Self::Active).NotStored();
}

TTabulka::TTabulka() = default;

TTabulka::TTabulka(const QString& databaseName, const QString& tableName)
{
    table_->SetDatabaseName(databaseName);
    table_->SetTableName(tableName);
}

} // namespace forest
