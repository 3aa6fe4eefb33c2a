#pragma once
// Single compartments in the second-generation tables as the data editor
// saves and discards them: the rows of removed members deleted with
// everything below them, and a compartment deleted whole.
#include <QString>
#include <QStringList>

namespace forest {
class TOddeleni;
}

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

} // namespace storage
