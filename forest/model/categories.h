#pragma once
// Categories and special statuses of a stand: the text forms of its
// category and special-status sets and their replacement from such a text,
// the numeric main category, the names of special statuses, the texts of
// the stand's entries in the category-per-stand table, and the filling of
// both sets from the stand-keyed category and special-status tables.
#include <QString>

namespace platform::db {
class TTable;
}

namespace forest {

class TPorost;

// Limits a stand-keyed table (index ODDELENI, DILEC, POROST, ID) to the
// rows of the stand, else of its subcompartment, else of its compartment,
// else of the whole unit; true when the last range holds rows. The range
// stays set: the caller cancels it.
bool NastavRozsahPorostu(TPorost& porost, platform::db::TTable& tabulka);

// The categories (special statuses) of the stand in the stand-keyed table
// as one "/"-joined text; "10" (empty) when the table names none.
QString KategorieZTabulky(TPorost& porost);
QString ZvlStZTabulky(TPorost& porost);
// Replace the stand's categories (special statuses) with the table's when
// they differ.
void DoplnKategorieZTabulky(TPorost& porost);
void DoplnZvlStZTabulky(TPorost& porost);

// The stand's categories with their overlaps, as its category set reads
// them: "/"-joined (KategorieVcetnePrekryvu), separated by gaps
// (KategorieVcetnePrekryvuSMezerama).
QString KategorieVcetnePrekryvu(TPorost& porost);
QString KategorieVcetnePrekryvuSMezerama(TPorost& porost);

void InstallCategories();

} // namespace forest
