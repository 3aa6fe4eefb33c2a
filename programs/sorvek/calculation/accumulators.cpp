/*
 * Adds up the figures of a calculation and derives averages and sorted areas from them. The record
 * types are merged by their Pricti methods. THSDrevPrIntVek collects areas weighted by stocking
 * through Pridej and works out its averages only when they are first read, with platne_ telling
 * whether they still match the sums. TSeznPlo gathers areas by code and sorts them on request.
 */
#include "programs/sorvek/calculation/accumulators.h"

#include <algorithm>

namespace sorvek {

void TZaznam::Pricti(const TZaznam& z)
{
    // Walks the record as a row of doubles starting at Stat, so a new sum is covered without a
    // change here. This holds only while Stat is the first member and every member is a double.
    double* cil = &Stat;
    const double* zdroj = &z.Stat;
    for (size_t i = 0; i < sizeof(TZaznam) / sizeof(double); ++i)
        cil[i] += zdroj[i];
}

const std::vector<QString>& KliceKategorii()
{
    static const std::vector<QString> klice = {
        QStringLiteral("  "),  QStringLiteral("10"),  QStringLiteral("21a"), QStringLiteral("21b"), QStringLiteral("21c"),
        QStringLiteral("31a"), QStringLiteral("31b"), QStringLiteral("31c"), QStringLiteral("32a"), QStringLiteral("32b"),
        QStringLiteral("32c"), QStringLiteral("32d"), QStringLiteral("32e"), QStringLiteral("32f"), QStringLiteral("32g"),
        QStringLiteral("32h"), QStringLiteral("Cel")};
    return klice;
}

// Adds field by field because the record also holds the averages PrumObm and PrumObnD, which must
// not be summed. A new sum therefore needs its own line here.
void TTezUkazatele::Pricti(const TTezUkazatele& u)
{
    for (size_t i = 0; i < PlochaVS.size(); ++i) {
        PlochaVS[i] += u.PlochaVS[i];
        ZasobaVS[i] += u.ZasobaVS[i];
    }
    SumaObmyti += u.SumaObmyti;
    SumaObnDoby += u.SumaObnDoby;
    TVzProc += u.TVzProc;
    TVzProcV += u.TVzProcV;
    TVzProcEt += u.TVzProcEt;
    TVzProcVEt += u.TVzProcVEt;
    TVUmis += u.TVUmis;
    TOzProc += u.TOzProc;
    TOUmis += u.TOUmis;
    PloMyt += u.PloMyt;
    ZasMyt += u.ZasMyt;
    NPasHa += u.NPasHa;
    VybPlocha += u.VybPlocha;
    VybZasoba += u.VybZasoba;
    VybTVyb += u.VybTVyb;
    VybTO += u.VybTO;
    VybTV += u.VybTV;
}

void TStupenKat::Pricti(const TStupenKat& s)
{
    double* cil = &Zas_Jehl;
    const double* zdroj = &s.Zas_Jehl;
    for (size_t i = 0; i < sizeof(TStupenKat) / sizeof(double); ++i)
        cil[i] += zdroj[i];
}

void TZaznam4::Pricti(const TZaznam4& z)
{
    Por_Plo += z.Por_Plo;
    Zas_Jehl += z.Zas_Jehl;
    Zas_List += z.Zas_List;
    Zas_Cel += z.Zas_Cel;
}

THSDrevPrIntVek::TBlok* THSDrevPrIntVek::Najdi(const QString& hs)
{
    // Case is ignored, so "41a" and "41A" share one block under the spelling met first.
    for (const auto& b : bloky_)
        if (b->Hs.compare(hs, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

void THSDrevPrIntVek::Pridej(const QString& hs, int kod, double zakmEtaze, double zakmSkupiny, double plocha,
                             bool deduktivni, int stupen)
{
    // New areas make the stored averages stale; the next read recomputes them for all blocks, so
    // reading between additions is costly.
    platne_ = false;
    TBlok* blok = Najdi(hs);
    if (!blok) {
        bloky_.push_back(std::make_unique<TBlok>());
        blok = bloky_.back().get();
        blok->Hs = hs;
    }
    // Values out of range fall into the edge cells: code 120 counts as 99 and degree 25 as 20. The
    // readers clamp in the same way and so find the same cell.
    TBunka& b = blok->Bunka(std::clamp(kod, 0, 99), deduktivni, std::clamp(stupen, 0, 20));
    b.Plocha += plocha;
    b.RedPlocha += plocha * zakmSkupiny;
    b.RedPlochaEt += plocha * zakmEtaze;
}

void THSDrevPrIntVek::SpoctiPrumery()
{
    for (const auto& blok : bloky_)
        for (TBunka& b : blok->Bunky)
            if (b.Plocha > 0) {
                // An average weighted by area: 2 ha at 0.8 and 1 ha at 0.5 give 2.1 / 3 = 0.7.
                // Cells without area are skipped, which avoids dividing by zero and leaves their
                // averages at 0.
                b.PrumZakm = b.RedPlocha / b.Plocha;
                b.PrumZakmEt = b.RedPlochaEt / b.Plocha;
            }
    platne_ = true;
}

const std::vector<std::unique_ptr<THSDrevPrIntVek::TBlok>>& THSDrevPrIntVek::Bloky()
{
    if (!platne_)
        SpoctiPrumery();
    return bloky_;
}

double THSDrevPrIntVek::PrumZakm(const QString& hs, int kod, bool deduktivni, int stupen)
{
    if (!platne_)
        SpoctiPrumery();
    TBlok* blok = Najdi(hs);
    // An unknown management set gives 0.0 and creates no block, the same result as a cell without
    // area.
    return blok ? blok->Bunka(std::clamp(kod, 0, 99), deduktivni, std::clamp(stupen, 0, 20)).PrumZakm : 0.0;
}

double THSDrevPrIntVek::PrumZakmEt(const QString& hs, int kod, bool deduktivni, int stupen)
{
    if (!platne_)
        SpoctiPrumery();
    TBlok* blok = Najdi(hs);
    return blok ? blok->Bunka(std::clamp(kod, 0, 99), deduktivni, std::clamp(stupen, 0, 20)).PrumZakmEt : 0.0;
}

void TSeznPlo::addplo(const QString& kod, const QString& nazev, double plocha)
{
    for (TObPlocha& p : polozky_)
        if (p.Kod.compare(kod, Qt::CaseInsensitive) == 0) {
            p.Plocha += plocha;
            return;
        }
    polozky_.push_back({kod, nazev, plocha});
}

void TSeznPlo::SortPlo()
{
    std::stable_sort(polozky_.begin(), polozky_.end(),
                     [](const TObPlocha& a, const TObPlocha& b) { return a.Plocha < b.Plocha; });
}

} // namespace sorvek
