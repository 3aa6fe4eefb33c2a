#pragma once
// Loading and saving of the unit header and of whole compartments between
// the second-generation tables of a data module and the entity tree.
#include "storage/paradox98/ovr98.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace forest {
class TLHC;
class TOddeleni;
class TObecnyLesniPrvek;
} // namespace forest

namespace storage {

// Reads the single LHC.DB row into the header; false when there is none.
// Each optional column is read on its own: a missing one leaves its value.
bool NactiLHC_DB98(forest::TLHC& lhc, TOvr98& ovr);
// Writes the header into the single LHC.DB row (appended when missing).
void UlozLHC_DB98(forest::TLHC& lhc, TOvr98& ovr);

// Loads the compartment on which ODDELENI.DB stands, with its whole tree,
// into the header's compartment set and moves ODDELENI.DB to the next row.
// Repeated designations and bad rows are added to `zpravy` (Czech) and the
// rows skipped. Answers the compartment, nullptr at the end of the table.
forest::TOddeleni* NactiOddeleni_DB98(forest::TLHC& lhc, TOvr98& ovr, bool bezBarev, QStringList& zpravy);
// The compartment with that number under the header row; nullptr when the
// table has none.
forest::TOddeleni* NactiOddeleniCislo_DB98(const QString& cislo, forest::TLHC& lhc, TOvr98& ovr, bool bezBarev,
                                          QStringList& zpravy);

// Appends the whole compartment as new rows, each with a new ID; every
// element learns its row's ID and link. When a row cannot be written, the
// rows appended so far are deleted again, `chyba` names the element and the
// reason, and the answer is false: a retry never doubles the compartment.
bool UlozOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba);

// As UlozOddeleni_DB98, in place of the compartment of the same number
// under the header row: its rows, with everything below them, are deleted
// and the new ones appended in one guarded step. When a row cannot be
// written, the deleted rows are written back and the answer is false.
bool NahradOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba);

// A save of many compartments into one module (a whole unit), held around
// the UlozOddeleni_DB98 calls: the IDs come from blocks that span
// compartments (TZasobaID), and the species handlers stay unbound for the
// whole save instead of being bound again after every compartment. Every
// row, ID and link is as without it; the counters and handlers are as
// without it once it ends. It must end before the module.
class TUkladaniCelku {
public:
    // `prvniBlok`: as TZasobaID's.
    explicit TUkladaniCelku(TOvr98& ovr, qint32 prvniBlok = 256) : zasoba_(ovr, prvniBlok), bezUdalosti_(ovr) {}

private:
    TZasobaID zasoba_;
    TBezUdalostiDrevin bezUdalosti_;
};

// Calls `f` for the compartment and every element below it, in tree order
// (the order in which the loader reads the tables).
void ProjdiOddeleni(forest::TOddeleni& oddeleni, const std::function<void(forest::TObecnyLesniPrvek&)>& f);

// Writes what changed since loading or the last save: edited elements'
// rows, new elements appended whole (each learns its ID), the proposal,
// damage and note rows of changed elements rewritten. An unchanged
// compartment writes nothing. When a row is not found or a write fails,
// every change of this call is undone, `chyba` names the rows (Czech) and
// the answer is false.
bool UlozZmenyOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba);

// The element's stored properties as "NAME=value" in column order of its
// table, the empty ones left out (what the loaders read and the savers write).
QStringList UlozeneVlastnosti(forest::TObecnyLesniPrvek& prvek);

} // namespace storage
