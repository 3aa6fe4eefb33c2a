#pragma once
// The first-generation table set of one forest management unit, declared
// once: every table with its typed columns, primary key, parent table and ID
// counter. The data module, its loaders and savers and the sample generator
// read this declaration. Where the second generation has the same table the
// primary key is the same; the key columns lead their tables.
//
// Unlike the second generation, other land (JINE_POZ) and remaining land
// (OST_POZ) hang under the compartment, and there are no colour columns.
#include "storage/paradox98/tableset.h"

#include <vector>

namespace storage {

// The unit's tables (data directory) in load order, parents before
// children, ID.DB last.
const std::vector<TTabulkaSady>& TabulkySady97();
// The table of that file name (any letter case, with or without ".DB").
const TTabulkaSady* TabulkaSady97(const QString& soubor);
// The child tables of a table, in declaration order.
std::vector<const TTabulkaSady*> PodrizeneTabulky97(const QString& soubor);

// Columns a header row may lack (older tables): the loader reads each on
// its own and the module never requires them.
bool JeNepovinnySloupec97(const QString& soubor, const QString& sloupec);

} // namespace storage
