#pragma once
// KontrolaPHS: the five management-set rule sets checked against each other
// and against the code lists, their cell texts normalised on the way, the
// intervention set sorted by set number; every finding is one message
// (platform::Ui().Inform) and nothing stops the check.
#include <QString>

#include <functional>

namespace forest {
class TCiselVardo;
}

namespace jastrel {

// The code-list look-ups of the check: a species abbreviation, a category
// code, a special-status code; each true when the code list holds it.
struct TCiselnikyPHS {
    std::function<bool(const QString&)> Drevina, Kategorie, ZvlastniStatut;
};

// The look-ups over the species, category and special-status tables
// (CIS_DREV.DB, Kategori.db, ZVL_STAT.DB) of a code-list directory.
TCiselnikyPHS CiselnikyZAdresare(const QString& adresarCiselniku);

void KontrolaPHS(forest::TCiselVardo& kontejner, const TCiselnikyPHS& ciselniky);

// A forest-type code: a digit, a letter A-Z, then optionally a digit and
// after it optionally D; characters after the fourth are not examined.
bool JeLesniTyp(const QString& text);

} // namespace jastrel
