#pragma once
// The felling and thinning percentage model: the age degree, the share of
// the stock felled by regeneration in a decade, and the thinning share by
// thinning group, stocking and age.
#include <QString>

namespace sorvek {

// 0 for no age, else the decade the age falls in (1 to 10 years -> 1).
int StupenZVeku(int roky);

// Per cent of the stock felled by regeneration in the decade for a storey
// of age degree `stupen` with rotation `obmyti` and regeneration period
// `obnDoba`. The period 99 stands for 2 x rotation - 20 (limited to 140).
double ProcentoObnovniTezby(int obmyti, int obnDoba, int stupen);

// The thinning group of a species code ("hol", "smk", "sm", "bo", "bk",
// "db"); "smk" becomes "sm" above the absolute site index 26.
QString SkupinaProbirky(int kodDreviny, int bonitaA);

// Per cent of the stock removed by thinning in the decade; 0 for a stocking
// outside 6 to 10 (above 10 counts as 10). The age is limited to 20 to 100
// and interpolated between the decades.
double ProcentoProbirky(int kodDreviny, int vek, int zakmeneni, int bonitaA);

// The thinning share at a fractional stocking: interpolated between the
// integer stockings below and above (at most 10), at age `vek`.
double ProcentoProbirkyPriPrumeru(int kodDreviny, int vek, double zakmeneni, int bonitaA);

} // namespace sorvek
