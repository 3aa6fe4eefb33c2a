#pragma once
// The writers of the output work tables, each run once after the walk.
#include "programs/sorvek/calculation/state.h"

namespace forest {
class TLHC;
class TOddeleni;
} // namespace forest

namespace sorvek {

// Per compartment: tables 5 and 6.
void SectiTabulku5Oddeleni(TStavVypoctu& s, forest::TOddeleni& oddeleni, const bool& preruseno);
void SectiKatastryOddeleni(TStavVypoctu& s, forest::TOddeleni& oddeleni, const bool& preruseno);

void SpoctiTabulku2(TStavVypoctu& s);
void SpoctiTabulku3(TStavVypoctu& s);
void SpoctiTabulku4(TStavVypoctu& s);
void SpoctiTabulku5(TStavVypoctu& s);
void SpoctiTabulku6(TStavVypoctu& s);
// TabOkresy.DB and TabOblasti.DB, with the office and area texts unless
// the calculation was cancelled.
void ZapisUradyAOblasti(TStavVypoctu& s, bool preruseno);
// Table 1 and the felling indicators; sets the header values in `lhc`.
void SpoctiTabulku1(TStavVypoctu& s, forest::TLHC& lhc);

// The normal age-class series of one pair of rotation and regeneration
// period spread over its area, degrees 1..17 (older degrees in 17).
std::array<double, 18> NormalniPlochy(const TZaznamUO& uo);

// Whether a stand-group designation marks a group the tables leave out.
bool JeNeu(const QString& psk);

} // namespace sorvek
