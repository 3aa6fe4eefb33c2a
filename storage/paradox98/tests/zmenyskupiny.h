#pragma once
// The edit the incremental-save tests make: in the sample's first
// compartment, a second line of the note of group 1a1 and another thinning
// volume of its storey's pine (BO), then the changes saved.
#include <QString>

namespace forest {
class TObecnyLesniPrvek;
class TOddeleni;
} // namespace forest

namespace storagetest {

// The element of the compartment with that full designation (trimmed).
forest::TObecnyLesniPrvek* Najdi(forest::TOddeleni& odd, const QString& oznaceni);

// Opens the set in `data` (code lists from `ciselnik`), edits and saves;
// false with the saver's message in `chyba`.
bool UlozZmenySkupiny(const QString& data, const QString& ciselnik, QString& chyba);

} // namespace storagetest
