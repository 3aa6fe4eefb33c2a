#pragma once
// Areas in hectares: the area in use of an areal entity and its exchange
// texts, stand and subtree sums, reduced areas of species and storeys, the
// afforestation areas and shares of a storey and the areas of the species
// of a storey.
#include <QString>

namespace forest {

class TDrevina;
class TDrevinaMN;
class TEtaz;
class TLesniPrvek;
class TLesniPlosnyPrvek;
class TZalesneniMN;

// The area in use: the measured area when the entity uses it as its area,
// else the stored area; rounded to hundredths, halves away from zero.
double PlochaPrvku(TLesniPlosnyPrvek& prvek);

// The reduced areas (volumes over bark while they compute): of a species
// row by its stock, of its regeneration felling, and of a storey by stock.
double RedukovanaPlochaDrDleZasoby(TDrevina& drevina);
double RedukovanaPlochaDrevT0(TDrevina& drevina);
double RedukovanaPlochaEtaze(TEtaz& etaz);

// Sum of ZAL_P of the afforestation rows.
double SoucetPlochZalesneni(TZalesneniMN* mnozina);
// Distributes a total over the afforestation rows by their shares; the row
// of the greatest share takes what rounding leaves over.
void RozdelPlochuZalesneni(TZalesneniMN* mnozina, double celkem);
// Shares from areas (rows that carry areas only); the first row of the
// greatest share takes the rest to 100.
void SpoctiProcentaZPloch(TZalesneniMN* mnozina);
// The shares made to add up to 100 when the areas already add up to the
// storey's recorded afforestation area.
void UpravProcentaZalesneni(TEtaz& etaz);
// The areas made to add up to the recorded afforestation area when the
// shares add up to 100.
void UpravPlochyZalesneni(TEtaz& etaz);
// PLOCHA_DREVINY of every species row from its storey's partial area and
// its share; the row of the greatest area takes the rest.
void RozpocitejPlochyDrevin(TDrevinaMN* mnozina);

void InstallAreas();

} // namespace forest
