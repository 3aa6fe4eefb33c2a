#pragma once
// Selections of a loaded compartment: each frees the elements that do not
// qualify (land rows by office, cadastre, district, nature protection, zone
// or potential ownership; stands by forest manager, categories, special
// statuses or organisational levels; stand groups in the regeneration of
// protected areas, by the surplus of soil-improving species or by the share
// of conifers), and the removal of what became empty. Also the minimum
// share of soil-improving and stabilising species (MZD) that a storey's
// management set requires and the species that count as such.
//
// Text criteria compare in upper case without blanks unless told
// otherwise; the criterion "*" leaves the compartment unchanged.
#include <QString>

namespace forest {

class TEtaz;
class TOddeleni;
class TTabulka;

// The management-set class of a set code: (HS mod 1000) div 10, an even
// class raised by one.
qint32 TridaHS(qint32 hs);
// Whether the species counts as an MZD species in that class.
bool JeMZDDrevinou(qint32 trida, const QString& drevina);
// The minimum MZD share of the storey's class (class 1: the code table's
// value of its management set).
qint32 MinimalniPodilMZD(TEtaz& etaz);
// The MZD share of the storey above its minimum; a species row that has the
// greatest share (no row of another species as great) counts with at most
// the minimum + 10.
qint32 PrebytekMZD(TEtaz& etaz);

// Land rows by their codes.
void VyberDleLesUradu(TOddeleni& oddeleni, const QString& kod);
void VyberDleKatastru(TOddeleni& oddeleni, const QString& kod);
// Land rows whose cadastre maps to exactly the district text in the table
// (KOD_KU -> REVIR).
void VyberDleReviru(TOddeleni& oddeleni, TTabulka* tabulka, const QString& revir);
void VyberDleOchranyPrirody(TOddeleni& oddeleni, const QString& druh, const QString& hodnota);
void VyberDleZony(TOddeleni& oddeleni, const QString& druh, const QString& zona);
// False (with a message, nothing freed) when the text is not a whole number.
bool VyberDlePOT_VLAST(TOddeleni& oddeleni, const QString& cislo);

// Stands by their values; an empty text keeps the stands whose value is empty.
void VyberDleOLH(TOddeleni& oddeleni, const QString& olh);
void VyberDleKategorii(TOddeleni& oddeleni, const QString& kategorie);
void VyberDleZvlSt(TOddeleni& oddeleni, const QString& statusy);
void VyberDleJednohoZvlSt(TOddeleni& oddeleni, const QString& status);
// Each level compared exactly; a level of "*" is not compared.
void VyberDleOrgUrovni(TOddeleni& oddeleni, const QString& uroven1, const QString& uroven2, const QString& uroven3);

// Stand groups; every non-forest, other-land and other-area row is freed.
void VyberObnovyVChranenychUzemich(TOddeleni& oddeleni, qint32 roky);
void VyberDleTridyMZD(TOddeleni& oddeleni, qint32 druh, qint32 posunVeku);
void VyberDleZastoupeniJehlicnanu(TOddeleni& oddeleni, qint32 druh);

// Frees the stands without land rows, then the subcompartments without stands.
void OdstranPrazdne(TOddeleni& oddeleni);
// Frees the owner numbers of every land row.
void VymazCislaTEL(TOddeleni& oddeleni);

void InstallFiltry();

} // namespace forest
