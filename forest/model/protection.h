#pragma once
// Nature protection and notes from the stand-keyed tables of the code
// lists: the protection codes of an areal entity (stand group, non-forest,
// other-land or other-area row) from the nine protection tables or from the
// notes table, the protection areas' texts and the notes added to the stand
// group's and the stand's texts, and a note added to a stand group.
namespace platform::db {
class TTable;
}

namespace forest {

class TLesniPlosnyPrvek;
class TPorost;

// Limits a stand-keyed protection table (index ODDELENI, DILEC, POROST,
// PSKBzlJp, ID) to the most specific rows for the entity: its own, its
// stand's, its subcompartment's, its compartment's, the unit's. False when
// none hold rows. The range stays set: the caller cancels it.
bool NastavRozsahDleOznaceni(TLesniPlosnyPrvek& prvek, platform::db::TTable& tabulka);

// Fills the protection codes (and, with DoplnujTextyZKategPor on, the
// protection texts) from the protection tables, or from the notes table when
// DoplnovatKtgZvlOchrZeSamostTabulek is off; `ptatSe`: ask before a changed
// protection text of the notes table replaces the one shown.
void DoplnOchranuPrirody(TLesniPlosnyPrvek& prvek, bool ptatSe);
void DoplnTextyOchrany(TLesniPlosnyPrvek& prvek);
void DoplnOchranuPrirodyZKategPor(TLesniPlosnyPrvek& prvek, bool ptatSe);
// Appends the notes of the notes table that apply to the entity.
void DoplnPoznamkyDleKategPor(TLesniPlosnyPrvek& prvek);

// The same for every stand group, non-forest, other-land and other-area row
// of the stand.
void DoplnOchranuPrirodyPorostu(TPorost& porost, bool ptatSe);
void DoplnPoznamkyDleKategPorPorostu(TPorost& porost);

// Forgets the program-wide "Ano všem" of the protection question (tests).
void ZapomenOdpovedOchranyProVsechny();

void InstallProtection();

} // namespace forest
