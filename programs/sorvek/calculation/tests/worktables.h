#pragma once
// Reading a work table back in the calculation's tests.
#include "platform/db/table.h"

#include <QDir>
#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace sorvektest {

using TRadek = std::map<QString, QVariant>;

// Every row of the table in `adresar` as its field values by name (an
// empty value as an invalid QVariant).
inline std::vector<TRadek> Radky(const QString& adresar, const QString& soubor)
{
    platform::db::TTable t;
    t.SetTableName(QDir(adresar).filePath(soubor));
    t.Open();
    std::vector<TRadek> radky;
    for (t.First(); !t.Eof(); t.Next()) {
        TRadek r;
        for (int i = 0; i < t.FieldCount(); ++i)
            r[t.Fields(i).FieldName()] = t.Fields(i).IsNull() ? QVariant() : t.Fields(i).Value();
        radky.push_back(r);
    }
    return radky;
}

} // namespace sorvektest
