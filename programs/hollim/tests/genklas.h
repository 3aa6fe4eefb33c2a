#pragma once
// The genetic classes of the first species rows of a unit's DREVINA.DB,
// set by the tests of Hollim on their copy of the sample unit.
#include "platform/db/table.h"

#include <initializer_list>

namespace hollimtest {

inline void NastavGenKlas(const QString& zdroj, std::initializer_list<const char*> tridy)
{
    platform::db::TTable dr;
    dr.SetDatabaseName(zdroj);
    dr.SetTableName(QStringLiteral("DREVINA.DB"));
    dr.Open();
    dr.First();
    for (const char* klas : tridy) {
        dr.Edit();
        dr.FieldByName(QStringLiteral("GEN_KLAS")).SetAsString(QLatin1String(klas));
        dr.Post();
        dr.Next();
    }
    dr.Close();
}

} // namespace hollimtest
