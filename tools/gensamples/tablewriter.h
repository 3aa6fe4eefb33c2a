#pragma once
// What the unit generators of both table-set generations share: an output
// directory made fresh, a declared table created and filled, a CSV cell
// written by its declared column type, and the ID counters written last.
#include <QString>

#include <functional>
#include <map>

namespace platform::db {
class TTable;
}
namespace storage {
struct TSloupecSady;
struct TTabulkaSady;
}

namespace gensamples {

// Removes the directory with everything in it and creates it empty.
QString PripravitAdresar(const QString& dir);

// Creates the declared table in `dir`, opens it, lets `naplnit` append its
// rows and closes it with the fixed header stamp.
void ZapisTabulku(const QString& dir, const storage::TTabulkaSady& decl,
                  const std::function<void(platform::db::TTable&)>& naplnit);

// Writes one CSV cell into its column (nothing for an empty cell); a text
// longer than the column or a value the field refuses names `where`.
void ZapisBunku(platform::db::TTable& table, const storage::TSloupecSady& s, const QString& cell,
                const QString& where);

// Appends the row being edited; a refused row names `where`.
void ZapisRadek(platform::db::TTable& table, const QString& where);

// The counter table ID.DB: one row a counter (its name in `sloupecTabulky`)
// with the last ID given.
void ZapisCitace(const QString& dir, const storage::TTabulkaSady& decl, const QString& sloupecTabulky,
                 const std::map<QString, qint64>& citace);

} // namespace gensamples
