#pragma once
// Single compartments in the second-generation tables as the data editor
// saves and discards them: the rows of removed members deleted with
// everything below them, and a compartment deleted whole. Also the loading
// of one subcompartment, stand or stand group when the editor reaches it,
// and two repairs of the tables.
#include <QString>
#include <QStringList>

namespace forest {
class TDilec;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
} // namespace forest

namespace storage {

class TOvr98;

// Deletes the row of that ID in the table and every row below it
// (ID → VAZBA through the child tables, proposals included). False when
// the table has no such row.
bool SmazZaznamSPodrizenymi(TOvr98& ovr, const QString& soubor, qint32 id);

// Deletes the rows of the members removed anywhere in the compartment
// (subcompartments, categories, special statuses, afforestation and
// damage rows). A member whose row is deleted leaves its removed-member
// list; one that was never stored leaves it too; one whose row cannot be
// located stays there for the next save and makes the answer false, with
// the reason in `zpravy`.
bool SmazOdstraneneZaznamy(forest::TOddeleni& oddeleni, TOvr98& ovr, QStringList& zpravy);

// The removed rows deleted, then the changes written; when the deletion
// fails nothing is written and the answer is false.
bool UlozOddeleniSeSmazanymi(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba);

// Deletes the compartment's row with everything below it; false when its
// row cannot be located.
bool SmazOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr);

// Moves DILEC.DB, POROST.DB or PS.DB onto the row of the element, found by
// its designation (blanks removed) under the row of its owner, the owner's
// row located first when the table of the level above stands elsewhere.
// False with "Dílec …", "Porost …", resp. "Porostní skupinu … nelze
// nalézt." in `zpravy`.
bool NajdiZaznamDilce(TOvr98& ovr, forest::TDilec& dilec, QStringList& zpravy);
bool NajdiZaznamPorostu(TOvr98& ovr, forest::TPorost& porost, QStringList& zpravy);
bool NajdiZaznamSkupiny(TOvr98& ovr, forest::TPorostniSkupina& skupina, QStringList& zpravy);

// Loads what the tables hold below the element: the stands of a
// subcompartment, the groups, land rows, categories, special statuses and
// notes of a stand, the storeys and notes of a group, each with everything
// below it. A member the element holds already is kept as it is (its edits
// are never overwritten). False when the element's row cannot be located;
// the store's reports go to `zpravy`.
bool NactiDilecZeZdroje(forest::TDilec& dilec, TOvr98& ovr, bool bezBarev, QStringList& zpravy);
bool NactiPorostZeZdroje(forest::TPorost& porost, TOvr98& ovr, bool bezBarev, QStringList& zpravy);
bool NactiSkupinuZeZdroje(forest::TPorostniSkupina& skupina, TOvr98& ovr, bool bezBarev, QStringList& zpravy);

// Adds the columns StareOzn (25 characters) and StareOzn_br to PS.DB when
// it lacks StareOzn. The table is rewritten beside itself and renamed over
// the old one, so a failure leaves it as it was; false with the reason in
// `chyba`. A table that has the column is left alone (true).
bool DoplnSloupecStareOzn(TOvr98& ovr, QString& chyba);

// Links every compartment to the LHC row: an empty LHC ID becomes 0, and
// each ODDELENI.DB row gets VAZBA = that ID. False when there is no LHC row.
bool OpravVazbyOddeleni(TOvr98& ovr);

} // namespace storage
