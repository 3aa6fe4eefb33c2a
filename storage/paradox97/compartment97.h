#pragma once
// Loading and saving of the unit header and of whole compartments between
// the first-generation tables of the data module and the entity tree.
#include <QString>
#include <QStringList>

namespace forest {
class TLHC;
class TOddeleni;
class tciselnik;
class TCiselVardo;
class TTabulka;
} // namespace forest

namespace storage {

class TOvr;

// Reads the single LHC.DB row into the header; false when there is none.
// ETAT_TO and ETAT_TV are both -1 when the table lacks either column.
bool NactiLHC_db(forest::TLHC& lhc, TOvr& ovr);
// Writes the header into the LHC.DB row (appended when missing); ETAT,
// ETAT_TO and ETAT_TV only where the table has them. A text longer than
// its column is cut to it and reported in one warning (platform::Ui()).
void UlozLHC_db(forest::TLHC& lhc, TOvr& ovr);

// Loads the compartment on which ODDELENI.DB stands, with its whole tree,
// into the header's compartment set and moves ODDELENI.DB to the next row.
// Other and remaining land go to the first stand of the first
// subcompartment. Repeated designations and bad rows are added to `zpravy`
// and skipped. A subcompartment, stand, stand group, storey or species row
// whose designation repeats under its parent is left out with the rows
// below it: its message names the row, and it is counted in `vynechane`
// (when given), since the unit as loaded is then not whole. Answers the
// compartment; nullptr at the end of the table or for a repeated
// compartment number.
forest::TOddeleni* NactiOddeleni_db(forest::TLHC& lhc, TOvr& ovr, QStringList& zpravy, int* vynechane = nullptr);
// The rows of the tables below the compartments whose link (VAZBA) names
// no row of their parent table: a blank link (a null), a value that is no
// ID (not a whole finite number within 32 bits: NaN, infinite, 9.2e18,
// 5e-324, 1.5) or an ID the parent table lacks (-1, 0, 999999). No compartment reaches them (nor the
// rows below them), so a walk over every compartment leaves them out. One
// message a row, naming its table, its ID (or its number) and the value.
QStringList RadkySPoskozenouVazbou_db(TOvr& ovr);

// The compartment with that number under the header row, nullptr when the
// table has none; rows left out counted in `vynechane` as by
// NactiOddeleni_db.
forest::TOddeleni* NactiOddeleniCislo_db(const QString& cislo, forest::TLHC& lhc, TOvr& ovr, QStringList& zpravy,
                                         int* vynechane = nullptr);

// Appends the whole compartment under the header row, every row with a
// new ID; other and remaining land of every stand go under the compartment
// row. When a row cannot be written, the rows appended so far are deleted
// again, `chyba` names the element and the reason and the answer is false.
// The first generation's columns are narrower than the second's: a text
// longer than its column (a description line too: every note row is a line
// of its own) is cut to it, and the texts cut are named with their elements
// in one warning (platform::Ui()) once the compartment is saved.
bool UlozOddeleni_db(forest::TOddeleni& oddeleni, TOvr& ovr, QString& chyba);

} // namespace storage
