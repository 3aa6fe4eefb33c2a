/*
 * Walks the compartments of a unit once, adding each to the line counts and to the owner and
 * cadastre grouping on the header, and gives the totals together, singly or as text. Both are fed
 * in the same callback because a compartment is there only until the next one loads. Every single
 * count repeats the whole walk and renews the grouping, so a caller that needs several should call
 * SpoctiPoctyJednotky once and keep the result.
 */
#include "unit/services/poctyjednotky.h"

#include "forest/model/unittree.h"
#include "framework/kernel/entity.h"
#include "unit/core/lesnicelek.h"

namespace forest {

namespace {

// Walks every compartment of the unit from the first: `udelej` sees each
// one while it is the header's only compartment.
template <class F>
void ProjdiOddeleni(TLesniCelek& celek, QStringList& zpravy, F udelej)
{
    for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
        udelej(*odd);
}

// Frees the grouping left by an earlier walk before getting one for this walk. A pointer taken
// earlier from GetKatDleMaj is therefore no longer valid after any count.
framework::TOwnerEntity* NovaKatDleMaj(TLHC& lhc)
{
    if (framework::TElement* stara = lhc.FindElementByName(QStringLiteral("KatDleMaj")))
        lhc.FreeElement(stara);
    return forest::GetKatDleMaj(lhc);
}

// The messages about compartments that do not load are dropped here; only SpoctiPoctyJednotky
// hands them on.
TPoctyJednotky Spocti(TLesniCelek& celek)
{
    QStringList zpravy;
    return SpoctiPoctyJednotky(celek, zpravy);
}

} // namespace

TPoctyJednotky SpoctiPoctyJednotky(TLesniCelek& celek, QStringList& zpravy)
{
    TPoctyJednotky pocty;
    framework::TOwnerEntity* katDleMaj = nullptr;
    ProjdiOddeleni(celek, zpravy, [&](TOddeleni& odd) {
        if (!katDleMaj)
            katDleMaj = NovaKatDleMaj(*celek.LHC());
        if (celek.RadkaPrubehu)
            celek.RadkaPrubehu(QStringLiteral(" Načítám majitele a katastry z oddělení ") + QString::number(odd.ODD));
        pocty.Radky.Pridej(odd);
        PridejDoKatDleMaj(*katDleMaj, odd);
    });
    // Without compartments the callback never ran. Renewing the grouping here keeps owners of an
    // earlier walk out of the count; without a header the count is 0.
    if (!katDleMaj && celek.LHC())
        katDleMaj = NovaKatDleMaj(*celek.LHC());
    pocty.Majitelu = katDleMaj ? forest::PocetMajitelu(*katDleMaj) : 0;
    return pocty;
}

qint32 PocetDrevinAHolin(TLesniCelek& celek) { return Spocti(celek).Radky.DrevinyAHoliny; }
qint32 PocetBezlesi(TLesniCelek& celek) { return Spocti(celek).Radky.Bezlesi; }
qint32 PocetJinychPozemku(TLesniCelek& celek) { return Spocti(celek).Radky.JinePozemky; }
qint32 PocetOstatnich(TLesniCelek& celek) { return Spocti(celek).Radky.Ostatni; }
qint32 PocetCastiParcelSkupin(TLesniCelek& celek) { return Spocti(celek).Radky.CastiParcelSkupin; }
qint32 PocetCastiParcelBezlesi(TLesniCelek& celek) { return Spocti(celek).Radky.CastiParcelBezlesi; }
qint32 PocetCastiParcelJinychPozemku(TLesniCelek& celek) { return Spocti(celek).Radky.CastiParcelJinychPozemku; }
qint32 PocetMajitelu(TLesniCelek& celek) { return Spocti(celek).Majitelu; }

framework::TOwnerEntity* VytvorKatDleMaj(TLesniCelek& celek)
{
    // The counts are not used: the walk is run for the grouping it leaves on the header.
    Spocti(celek);
    return celek.LHC() ? forest::GetKatDleMaj(*celek.LHC()) : nullptr;
}

framework::TOwnerEntity* GetKatDleMaj(TLesniCelek& celek)
{
    TLHC* lhc = celek.LHC();
    if (!lhc)
        return nullptr;
    // A grouping already there is returned as it stands, without a walk, so it can be older than
    // the compartments. An element of this name but of another class fails the cast and is
    // replaced by the rebuild.
    if (auto* kat = dynamic_cast<framework::TOwnerEntity*>(lhc->FindElementByName(QStringLiteral("KatDleMaj"))))
        return kat;
    return VytvorKatDleMaj(celek);
}

QStringList RadkyPoctu(const TPoctyJednotky& pocty)
{
    const TPoctyCelku& r = pocty.Radky;
    // The order here is the order of the lines; a Bezlesi of 3 gives PocetBezlesi, a tab and 3.
    const std::pair<const char*, qint32> radky[] = {
        {"PocetDrevinAHolin", r.DrevinyAHoliny},
        {"PocetBezlesi", r.Bezlesi},
        {"PocetJinychPozemku", r.JinePozemky},
        {"PocetOstatnich", r.Ostatni},
        {"PocetCastiParcelSkupin", r.CastiParcelSkupin},
        {"PocetCastiParcelBezlesi", r.CastiParcelBezlesi},
        {"PocetCastiParcelJinychPozemku", r.CastiParcelJinychPozemku},
        {"PocetMajitelu", pocty.Majitelu},
    };
    QStringList text;
    for (const auto& [jmeno, pocet] : radky)
        text << QString::fromLatin1(jmeno) + QLatin1Char('\t') + QString::number(pocet);
    return text;
}

} // namespace forest
