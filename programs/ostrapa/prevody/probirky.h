#pragma once
// The thinning corrections of one loaded compartment: the percentage, the
// volume per hectare and the total volume of thinning of every species row
// of the storeys each correction chooses. With the model's table-thinnings
// switch the presentation row proposes the thinning of each chosen storey.
namespace forest {
class TOddeleni;
} // namespace forest

namespace ostrapa {

// Every storey: the computed values.
void DoplnModeloveProbirky(forest::TOddeleni& odd);
// Deductive storeys not older than their start of regeneration, with stock
// and no thinning volume: thinning on the area not felled, then rule B.
void NavrhniProbirkyBezTezeb(forest::TOddeleni& odd);
// Storeys with a thinning area: rule C (every species row; without the rows
// whose thinning was typed in by hand).
void DoplnKubikyProbirek(forest::TOddeleni& odd);
void DoplnKubikyProbirekBezModrych(forest::TOddeleni& odd);
// Deductive storeys with a thinning area: rule C (without the groups of a
// natural monument).
void PrepoctiKubikyProbirekVDeduktivnich(forest::TOddeleni& odd);
void PrepoctiKubikyProbirekVDeduktivnichBezPP(forest::TOddeleni& odd);

} // namespace ostrapa
