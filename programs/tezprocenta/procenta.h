#pragma once
// The built-in felling tables that Fendrik and Sklavo share: the age degree,
// the regeneration-felling percentage by rotation, regeneration period and
// age degree, and the thinning percentage by species code, age, stocking
// and site index.
#include <QtGlobal>

namespace tezprocenta {

// 0 for an age of 0 or less; 1-10 years give 1, 11-20 give 2, ...
int VekovyStupenVeku(int vek);

// The percentage of the stock felled in regeneration, `obmyti` and
// `obnDoba` in years (a period of 99 stands for 2 × obmyti − 20 years).
double ProcentoObnovniTezby(int obmyti, int obnDoba, int vekovyStupen);

// The thinning group of a species code: 0 (no thinning) to 5; group 1
// becomes 2 above site index 26; -1 for a code outside 0..99.
int SkupinaProbirky(int drKod, int bonita);

// The thinning percentage; 0 for a stocking outside 6..10 (above 10 counts
// as 10) or a species code outside 0..99; ages are taken within 20..100.
double ProcentoProbirky(int drKod, int vek, int zakm, int bonita);

// The thinning percentage of a thinning group (0..5, as SkupinaProbirky
// gives it) at an age and a stocking, with the same limits.
double ProcentoProbirkyVeSkupine(int skupinaProbirky, int vek, int zakm);

} // namespace tezprocenta
