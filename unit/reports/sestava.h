#pragma once
// What the workbook reports share while one of them writes: the output
// module, the unit's report sets and header, and the cell operations
// relative to the named cell "Zacatek".
#include "forest/reports/sestavy.h"
#include "unit/reports/excelvystup.h"
#include "unit/reports/sestavyexcel.h"
#include "unit/reports/vypocty.h"

#include <functional>

namespace forest {

class TLHC;
class TLesniCelek;

struct TKontextSestavy {
    TExcelVystup& Excel;
    TSestavyCelku& Sestavy;
    TLHC* Lhc;
    QString AdresarDat;
    TPrubeh Prubeh;

    // Relative to "Zacatek".
    void Text(int radek, int sloupec, const QString& text);
    void Cislo(int radek, int sloupec, double hodnota);
    void CeleCislo(int radek, int sloupec, qint64 hodnota);
    // A row inserted at "konec".
    void VlozRadek();
    // The thick bottom border over 14 cells from one column left of "Zacatek".
    void TlustaCara(int radek);
    // The header names of the workbook from the unit.
    void VyplnHlavicku();
    // LHC_NAZ, LHP_OD and LHP_DO of the unit (empty without one).
    QString Hlavicka(const char* vlastnost) const;
    void Ukaz(const QString& text) const;
};

// Before the workbooks of a run: the workbooks of an earlier run dropped,
// a Paradox set bound again so that the unit's header is current.
void ZacniVystup(TLesniCelek& celek, TExcelVystup& excel);
// Opens the template `sablona` of `adresarSablon` as the current workbook
// (`dalsi`: beside the workbooks held) and saves it at once as "zzz" in
// <adresarDat>/vypocty. False with the reason in `v.Chyba`; a missing
// template gives no reason when `bezSlovaKdyzChybi`.
bool OtevriSablonu(TExcelVystup& excel, const QString& adresarSablon, const QString& sablona, const QString& adresarDat,
                   TVysledekSestavy& v, bool dalsi = false, bool bezSlovaKdyzChybi = false);
// Runs the writing of one report: an error ends this report only and is
// named in `v.Chyba`.
void ZapisBezpecne(TVysledekSestavy& v, const std::function<void()>& zapis);

// The members of a set of one row class, in set order.
template <class T>
std::vector<T*> Radky(TSestavaMN& sestava)
{
    std::vector<T*> radky;
    for (int i = 0; i < sestava.GetCount(); ++i)
        if (auto* r = dynamic_cast<T*>(sestava.GetElement(i)))
            radky.push_back(r);
    return radky;
}

// The reports of each family (written into the current workbook).
void SestavaPorPoKtg(TKontextSestavy& k);
void SestavaSoubPoKtg(TKontextSestavy& k);
void SestavaEtKtgHS(TKontextSestavy& k);
void SestavaHS_LT(TKontextSestavy& k);
void SestavaOddOrgUr(TKontextSestavy& k);
void SestavaPrirusty(TKontextSestavy& k);
// The cleaning and thinning list of the thinning set of that row.
void SestavaProbirky(TKontextSestavy& k, int poradiSestavy);
void SestavaVEL_TEZB(TKontextSestavy& k);
void SestavaDuvodyTezby(TKontextSestavy& k, int poradiSestavy);
void SestavaMytZakm6(TKontextSestavy& k);
void SestavaHol_vxyz(TKontextSestavy& k);
void SestavaZpZZasob(TKontextSestavy& k);
void SestavaVicEtSt1(TKontextSestavy& k);
void SestavaDrevHmot(TKontextSestavy& k);
void SestavaSKubTezDr(TKontextSestavy& k);
void SestavaUkoly(TKontextSestavy& k, int poradiSestavy);
void SestavaSkOchrPrir(TKontextSestavy& k);
void SestavaOchrPrSum(TKontextSestavy& k);

} // namespace forest
