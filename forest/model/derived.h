#pragma once
// Derived values of storeys, species, damage rows and stands, and the
// operations that tidy a storey's row lists (derived.cpp).
namespace forest {

class TDrevinaMN;
class TEtaz;
class TPoskozeniMN;
class TZalesneniMN;

// Installs the topic's readers, writers and operations.
void InstallDerived();

// Afforestation rows by share, largest first.
void SetridZalesneni(TEtaz& etaz);
// Species rows by share, largest first; a "only row for the felling /
// thinning area" flag set on any row moves to the first row.
void SetridDreviny(TEtaz& etaz);
// Every row with a share of 0 gets 1 from the row with the largest share
// (the last of equal ones) while that row keeps at least 1.
void DoplnNuloveZastoupeni(TDrevinaMN& dreviny);
void DoplnNuloveZastoupeni(TZalesneniMN& zalesneni);
// Frees every damage row whose damage code occurs in an earlier row.
void SmazDuplicity(TPoskozeniMN& poskozeni);

} // namespace forest
