#pragma once
// Kind 1 of the unit object: the first-generation Paradox set.
#include "unit/core/lesnicelek.h"

namespace storage {
class TOvr;
}

namespace forest {

// Whether the Paradox set in `adresar` (one with LHC.DB, ODDELENI.DB and
// POROST.DB) is of the first generation: its LHC.DB lacks LHC_PN_PRO.
bool JeSadaPrvniGenerace(const QString& adresar);

// A first-generation data module opened on `adresar` with the settings of
// the unit; nullptr with a Czech message when the set cannot be opened.
std::unique_ptr<storage::TOvr> OtevriOvr97(const QString& adresar, const TNastaveniCelku& nastaveni, QString& chyba);
// The source over the open module `ovr` (held by the unit, it must outlive
// the source), with its code lists attached to `ciselnik`.
std::unique_ptr<TZdrojCelku> VytvorZdroj97(storage::TOvr& ovr, const TNastaveniCelku& nastaveni, tciselnik& ciselnik,
                                           std::vector<framework::TOwned<TTabulka>>& tabulky);

// Opens the first-generation set in `cil` for saving (nullptr with a
// message when it cannot), and writes the header, resp. one compartment,
// into it.
std::unique_ptr<storage::TOvr> OtevriCil97(const QString& cil, QString& chyba);
bool UlozHlavickuDo97(TLHC& lhc, storage::TOvr& cil, QString& chyba);
bool UlozOddeleniDo97(TOddeleni& oddeleni, storage::TOvr& cil, QString& chyba);

} // namespace forest
