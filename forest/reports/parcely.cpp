/*
 * Reads parcel records from a table into rows and merges them per stand and parcel. NactiZTabulky
 * maps the columns it finds to published properties by name, so tables with different columns can
 * be loaded. SloucitParcely then returns a separate set and leaves the loaded rows as they were.
 * It merges neighbours only, so the rows must already be ordered with equal parcels next to each
 * other.
 */
#include "forest/reports/parcely.h"

#include "dialogs/utils/numberhelpers.h"
#include "platform/db/table.h"

namespace forest {

VARDO_DESCRIBE(TParcelyDlePorSkupin)
{
    c.Integer("NOdd", &Self::NOdd);
    c.String("NDil", &Self::NDil);
    c.String("NPor", &Self::NPor);
    c.String("NPorSkup", &Self::NPorSkup);
    c.String("NPoznamka", &Self::NPoznamka);
    c.Float("NPlocha", &Self::NPlocha);
    c.String("NKategorie", &Self::NKategorie);
    c.Integer("NKU_KOD", &Self::NKU_KOD);
    c.Integer("NKATPAR_KOD", &Self::NKATPAR_KOD);
    c.String("NPAR_SKU_KN", &Self::NPAR_SKU_KN);
    c.String("NPARCIS", &Self::NPARCIS);
    c.String("NPARPOD", &Self::NPARPOD);
    c.String("NPKCIS", &Self::NPKCIS);
    c.String("NPKPOD", &Self::NPKPOD);
    c.Integer("NPARCAST", &Self::NPARCAST);
    c.Float("NPARVYM", &Self::NPARVYM);
    c.Float("NDETVYM", &Self::NDETVYM);
    c.String("NPUPFL", &Self::NPUPFL);
    c.String("NPARZAR", &Self::NPARZAR);
    c.String("NKVALITA", &Self::NKVALITA);
    c.String("NDRUH_POZ", &Self::NDRUH_POZ);
    c.Integer("NMAJ_DRUH", &Self::NMAJ_DRUH);
    c.Integer("NMAJ_KOD", &Self::NMAJ_KOD);
    c.String("OddDilPorPsKuParcMinus", &Self::OddDilPorPsKuParcMinus);
    c.String("TrojmCisloZNPorSkup", &Self::TrojmCisloZNPorSkup);
}
VARDO_DESCRIBE(TParcelyDlePorSkupinMN) {}

QString TParcelyDlePorSkupin::OddDilPorPsKuParcMinus() const
{
    // Only the compartment is filled to a width; the other parts are joined as they stand. The key
    // also holds NPARCAST, which the merge does not compare.
    return Doplnene(NOdd, 4, QLatin1Char('-')) + NDil + NPor + QString::number(NKU_KOD) + NPAR_SKU_KN + NPARCIS + NPARPOD +
           QString::number(NPARCAST);
}

QString TParcelyDlePorSkupin::TrojmCisloZNPorSkup() const
{
    // "123/4" gives "123", while "12/3" gives three blanks. A group without "/" is taken whole.
    const int cislo = dialogs::DigitsToInt(NPorSkup.section(QLatin1Char('/'), 0, 0));
    return cislo >= 100 ? QString::number(cislo) : QStringLiteral("   ");
}

TParcelyDlePorSkupinMN::TParcelyDlePorSkupinMN() { NastavTridu<TParcelyDlePorSkupin>("ParcPSK"); }

void TParcelyDlePorSkupinMN::NactiZTabulky(platform::db::TTable& tabulka)
{
    if (!tabulka.Active())
        tabulka.Open();
    // The columns the table has, each copied into its property.
    struct TSloupec {
        const char* Pole;
        const char* Vlastnost;
    };
    // Three columns feed NDRUH_POZ. They are applied in this order, so if a record has values in
    // both DRUH_POZ and KULTURA, the latter stays; a null does not overwrite.
    static const TSloupec kSloupce[] = {
        {"ODDELENI", "NOdd"},      {"DILEC", "NDil"},         {"POROST", "NPor"},       {"Skupina", "NPorSkup"},
        {"Poznamka", "NPoznamka"}, {"Plocha", "NPlocha"},     {"KU_KOD", "NKU_KOD"},    {"KATEGORIE", "NKategorie"},
        {"PAR_SKU_KN", "NPAR_SKU_KN"}, {"PARCIS", "NPARCIS"}, {"PARPOD", "NPARPOD"},    {"PKCIS", "NPKCIS"},
        {"PKPOD", "NPKPOD"},       {"PARCAST", "NPARCAST"},   {"PARVYM", "NPARVYM"},    {"DETVYM", "NDETVYM"},
        {"PUPFL", "NPUPFL"},       {"PARZAR", "NPARZAR"},     {"KVALITA", "NKVALITA"},  {"MAJ_DRUH", "NMAJ_DRUH"},
        {"MAJ_KOD", "NMAJ_KOD"},   {"DRUH_POZ", "NDRUH_POZ"}, {"KULTURA", "NDRUH_POZ"}, {"DRU_POZ_KOD", "NDRUH_POZ"},
    };
    // Fields are looked up once before the loop, and columns not found drop out here. Each pointer
    // then gives the value of the current record.
    std::vector<std::pair<platform::db::TField*, QString>> pole;
    for (const TSloupec& s : kSloupce)
        if (platform::db::TField* f = tabulka.FindField(QString::fromLatin1(s.Pole)))
            pole.emplace_back(f, QString::fromLatin1(s.Vlastnost));
    for (tabulka.First(); !tabulka.Eof(); tabulka.Next()) {
        auto* r = NovyRadek<TParcelyDlePorSkupin>({});
        for (const auto& [f, vlastnost] : pole)
            if (!f->IsNull())
                r->SetPropertyAsString(vlastnost, f->AsString().trimmed());
    }
}

TParcelyDlePorSkupinMN* TParcelyDlePorSkupinMN::SloucitParcely()
{
    auto* vysledek = new TParcelyDlePorSkupinMN;
    // Points to the last row of the result, the only one a record can be merged into.
    TParcelyDlePorSkupin* posledni = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        auto* r = dynamic_cast<TParcelyDlePorSkupin*>(GetElement(i));
        if (!r)
            continue;
        // The stand group is not compared, so a parcel spread over several groups of one stand
        // becomes one row. If another parcel comes between, the same parcel starts a second row.
        if (posledni && r->NKU_KOD == posledni->NKU_KOD && r->NPAR_SKU_KN == posledni->NPAR_SKU_KN &&
            r->NPARCIS == posledni->NPARCIS && r->NPARPOD == posledni->NPARPOD && r->NOdd == posledni->NOdd &&
            r->NDil == posledni->NDil && r->NPor == posledni->NPor) {
            posledni->NPlocha += r->NPlocha;
            continue;
        }
        // Values other than the area come from the first record of the run. Fields not copied
        // here, such as NPorSkup and NPARCAST, keep their defaults.
        posledni = vysledek->NovyRadek<TParcelyDlePorSkupin>({});
        posledni->NKU_KOD = r->NKU_KOD;
        posledni->NPAR_SKU_KN = r->NPAR_SKU_KN;
        posledni->NPARCIS = r->NPARCIS;
        posledni->NPARPOD = r->NPARPOD;
        posledni->NPKCIS = r->NPKCIS;
        posledni->NPKPOD = r->NPKPOD;
        posledni->NPARVYM = r->NPARVYM;
        posledni->NOdd = r->NOdd;
        posledni->NDil = r->NDil;
        posledni->NPor = r->NPor;
        posledni->NPlocha = r->NPlocha;
        posledni->NDRUH_POZ = r->NDRUH_POZ;
        posledni->NPoznamka = r->NPoznamka;
    }
    // Small areas are dropped after the merge, so 0.001 and 0.0015 of one parcel stay as 0.0025.
    // Going backwards keeps the remaining indexes valid while rows are removed.
    for (int i = vysledek->GetCount() - 1; i >= 0; --i)
        if (auto* r = dynamic_cast<TParcelyDlePorSkupin*>(vysledek->GetElement(i)); r && r->NPlocha < 0.002)
            vysledek->FreeElement(r);
    return vysledek;
}

} // namespace forest
