#pragma once
// Thinning and felling volumes of a storey: the computed thinning of a
// species row, its control value and marker, the thinning of a row from
// the value typed in, the felling volumes of a storey from its felling
// area, and the setters of the thinning and felling areas that recompute
// them. Every computation works on the values over bark.
namespace forest {

class TDrevina;
class TEtaz;

void VypoctiProbirku(TDrevina& drevina);
void VypoctiDR_TO(TDrevina& drevina);
void VypoctiTezbuTO(TEtaz& etaz);

void InstallFellings();

} // namespace forest
