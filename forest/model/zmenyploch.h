#pragma once
// The storey areas after the area of a stand group changed: the storey,
// cleaning, thinning, felling and afforestation areas that follow the group
// area are scaled with it, the partial areas of the storeys are shared out
// again (by stocking, around those typed by hand), and the user is asked
// where typed values conflict with the change. Also the area quality
// setters that pick the area in use, and the flags that tell which storey
// area follows the group area.
#include <vector>

namespace forest {

class TOddeleni;
class TPorostniSkupina;

// The stand groups of a compartment, subcompartment by subcompartment and
// stand by stand, in list order.
std::vector<TPorostniSkupina*> SkupinyOddeleni(TOddeleni& oddeleni);

// Which storey areas follow the group area, from the cell colours (a value
// typed by hand stays).
void NastavMenitPlochyDleBarev(TPorostniSkupina& skupina);
// Which storey areas follow the group area, from the areas themselves (an
// area equal to the group area follows it).
void NastavMenitPlochyDleSkupin(TOddeleni& oddeleni);
// Every storey's felling area as a share of its group area.
void SpoctiPodilyTO_P(TOddeleni& oddeleni);
// The storeys after the group area went from StaraPlocha to its area; then
// the storeys' stocks, then the partial areas.
void PrepoctiPoZmenePlochy(TPorostniSkupina& skupina);
// The same without the stocks.
void PrepoctiPlochyBezZasob(TPorostniSkupina& skupina);
// The partial areas of the storeys shared out over the group area.
void VypoctiParcialniPlochy(TPorostniSkupina& skupina);

void InstallZmenyPloch();

} // namespace forest
