// Table 2: age degrees by forest-category class, and the normal areas and
// species groups of table 3.
#include "programs/sorvek/calculation/model.h"
#include "programs/sorvek/calculation/tables.h"
#include "programs/sorvek/calculation/worktable.h"

namespace sorvek {

// Merges areas by rotation and regeneration period, totals the age degrees for TABULKA2.DB, and
// turns the merged pairs into the normal areas that close TABULKA3.DB and TABDETA3.DB.
// PridejObmytiObnDobu has to collect its pairs before SpoctiTabulku3 spreads them over the degrees
// through NormalniPlochy. Both table functions add totals into the shared TStavVypoctu before
// writing, so each is meant to run once per state; a repeat would double the sums.
void TStavVypoctu::PridejObmytiObnDobu(int u, int o, double plocha)
{
    // Rotation 110 with period 30 gives 11030. The key is unique while o stays within 0..99; u =
    // 1, o = 110 would collide with u = 2, o = 10.
    const int klic = 100 * u + o;
    for (TZaznamUO& z : SeznamObmytiObnDoby)
        if (z.KlicUO == klic) {
            z.Plocha += plocha;
            return;
        }
    SeznamObmytiObnDoby.push_back({klic, u, o, plocha});
}

void SpoctiTabulku2(TStavVypoctu& s)
{
    for (int k = 1; k <= 3; ++k) {
        TKatVS& kat = s.UdajeKatVS[size_t(k)];
        // Slot 18 is the class total of degrees 1..17. It must be complete before the loop below,
        // which carries slots 1..18 into class 0, the "C" rows.
        for (int st = 1; st <= 17; ++st)
            kat.Stupen[18].Pricti(kat.Stupen[size_t(st)]);
        s.UdajeKatVS[0].Holina += kat.Holina;
        for (int st = 1; st <= 18; ++st)
            s.UdajeKatVS[0].Stupen[size_t(st)].Pricti(kat.Stupen[size_t(st)]);
    }
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, QStringLiteral("TABULKA2.DB"));
    t.Text(QStringLiteral("Kateg"), 1).Text(QStringLiteral("Vek_st"), 3);
    for (const char* pole : {"Zas_Jehl", "TO_Jehl", "TV_Jehl", "Plo_Por_Jehl", "Zas_List", "TO_List", "TV_List",
                             "Plo_Por_List", "Plo_Tez", "Zakm"})
        t.Cislo(QLatin1String(pole));
    t.Vytvor();
    const char* kategorie[] = {"C", "1", "2", "3"};
    for (int k = 0; k <= 3; ++k) {
        const TKatVS& kat = s.UdajeKatVS[size_t(k)];
        const QString kateg = QLatin1String(kategorie[k]);
        // Bare land has an area but no stock, so this row sets a single figure, in the
        // Plo_Por_Jehl column. With the 18 rows that follow, the four classes make 4 * 19 = 76
        // rows.
        t.Radek([&](platform::db::TTable& r) {
            NastavText(r, "Kateg", kateg);
            NastavText(r, "Vek_st", QStringLiteral("Hol"));
            Nastav(r, "Plo_Por_Jehl", kat.Holina);
        });
        for (int st = 1; st <= 18; ++st) {
            const TStupenKat& d = kat.Stupen[size_t(st)];
            t.Radek([&](platform::db::TTable& r) {
                NastavText(r, "Kateg", kateg);
                NastavText(r, "Vek_st", st == 18 ? QStringLiteral("Cel") : QString::number(st));
                Nastav(r, "Plo_Tez", d.Plo_Tez);
                // The ratio is taken only here, from the row's own numerator and denominator, so a
                // total row gets a weighted value and not a mean of ratios. An empty denominator
                // gives 0.
                Nastav(r, "Zakm", d.ZakmJmenovatel > 0 ? d.ZakmCitatel / d.ZakmJmenovatel : 0.0);
                Nastav(r, "Zas_Jehl", d.Zas_Jehl);
                Nastav(r, "TO_Jehl", d.TO_Jehl);
                Nastav(r, "TV_Jehl", d.TV_Jehl);
                Nastav(r, "Plo_Por_Jehl", d.Plo_Por_Jehl);
                Nastav(r, "Zas_List", d.Zas_List);
                Nastav(r, "TO_List", d.TO_List);
                Nastav(r, "TV_List", d.TV_List);
                Nastav(r, "Plo_Por_List", d.Plo_Por_List);
            });
        }
    }
    s.Zapsano(t.Soubor(), t.Zavri());
}

std::array<double, 18> NormalniPlochy(const TZaznamUO& uo)
{
    // Slot 0 is unused, and the loop below writes up to slot 50 when k is 49, hence 51 entries.
    std::array<double, 51> rada{};
    std::array<double, 18> vysledek{};
    // A pair without a regeneration period yields zeros and so adds nothing to the normal areas.
    if (uo.O <= 0)
        return vysledek;
    rada[1] = 100;
    double suma = 100;
    int posledni = 49;
    const int obmytiStupnu = (uo.U + 9) / 10;
    for (int k = 1; k < 50; ++k) {
        // rada holds what remains standing in each degree, starting from 100. Period 99 falls in a
        // straight line to zero over the rotation's degrees; other periods take the felling
        // percentage of degree k off the previous remainder. The max keeps a rotation of 0 from
        // dividing by zero.
        double dalsi = uo.O == 99 ? 100.0 * (1.0 - double(k) / std::max(obmytiStupnu, 1))
                                  : rada[size_t(k)] * (1.0 - ProcentoObnovniTezby(uo.U, uo.O, k) / 100.0);
        // Nothing is left for the next degree, so k is the last one with an area.
        if (dalsi <= 0) {
            posledni = k;
            break;
        }
        rada[size_t(k + 1)] = dalsi;
        suma += dalsi;
    }
    // Scales the series to the pair's area. For rotation 20 and period 99 the series is 100, 50
    // with the sum 150, so an area of 30 splits into 20 and 10.
    for (int k = 1; k <= posledni; ++k)
        vysledek[size_t(std::min(k, 17))] += rada[size_t(k)] * uo.Plocha / suma;
    return vysledek;
}

namespace {

// Indexed by group number minus one, with the total as entry 25. Both language lists must keep the
// same order and length.
const char* const kNazvyCs[] = {"smrk",     "jedle",     "borovice",    "modřín",      "kosodřev.", "douglaska",
                                "jedle obr.", "sm exoty", "ostat.jehl.", "dub",        "dub cer",   "buk",
                                "habr",     "javor",     "jasan",       "jilm",        "akát",      "bříza",
                                "olše",     "lípa",      "top.nešl.",   "top.šl.",     "vrby",      "ostat.list.",
                                "Celkem"};
const char* const kNazvyDe[] = {"Fichte",  "Tanne",   "Kiefer",           "Lärche",   "Bergkiefer",    "Douglasie",
                                "Gr. Künstentanne", "Fi Exotten", "And. Nadelb.", "Eiche", "Zerreiche", "Buche",
                                "Hainbuche", "Ahorn",  "Esche",            "Ulme",     "Akazie",        "Birke",
                                "Erle",    "Linde",   "Pappel",           "top.šl.",  "Weide",         "And.Laubb.",
                                "Gesamt"};

// The total record `celkem` of the records 1..celkem-1 that exist.
template <size_t N>
void Secti(std::array<std::optional<TDrevinaSum>, N>& zaznamy, size_t celkem, const QString& nazev)
{
    TDrevinaSum suma;
    suma.Drevina = nazev;
    for (size_t i = 1; i < celkem; ++i)
        if (zaznamy[i]) {
            TDrevinaSum& z = *zaznamy[i];
            suma.Zasoba += z.Zasoba;
            for (size_t st = 1; st <= 17; ++st) {
                // Each record's own Celk is built here too, starting from what it already holds;
                // ZapisTabulku3 needs it for PloProc.
                z.Celk += z.VS[st];
                suma.VS[st] += z.VS[st];
                suma.Celk += z.VS[st];
            }
        }
    // Stored even when no record exists, because ZapisTabulku3 dereferences this slot unchecked.
    zaznamy[celkem] = suma;
}

template <size_t N>
void ZapisTabulku3(TStavVypoctu& s, const QString& soubor, const std::array<std::optional<TDrevinaSum>, N>& zaznamy,
                   size_t celkem, const QString& normalni, const std::function<QString(size_t)>& nazev)
{
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, soubor);
    t.Kratke(QStringLiteral("CDr")).Text(QStringLiteral("Drevina"), 30).Cislo(QStringLiteral("Holina"));
    // Two digits with a leading zero give VS01 to VS17; the stupne lambda builds the same names to
    // find the fields again.
    for (int st = 1; st <= 17; ++st)
        t.Cislo(QStringLiteral("VS%1").arg(st, 2, 10, QLatin1Char('0')));
    for (const char* pole : {"Celk", "Bonita", "Bonitr", "Zasoba", "PloProc", "ZasProc"})
        t.Cislo(QLatin1String(pole));
    t.Vytvor();
    const auto stupne = [](platform::db::TTable& r, const auto& vs) {
        for (int st = 1; st <= 17; ++st)
            r.FieldByName(QStringLiteral("VS%1").arg(st, 2, 10, QLatin1Char('0'))).SetAsFloat(vs[size_t(st)]);
    };
    t.Radek([&](platform::db::TTable& r) {
        NastavCele(r, "CDr", 0);
        Nastav(r, "Holina", s.Udaje.Holina);
    });
    const TDrevinaSum& suma = *zaznamy[celkem];
    for (size_t i = 1; i <= celkem; ++i) {
        if (!zaznamy[i])
            continue;
        const TDrevinaSum& z = *zaznamy[i];
        t.Radek([&](platform::db::TTable& r) {
            NastavCele(r, "CDr", qint64(i));
            // An empty result from nazev means the record carries its own name, as the species
            // table does; the group table takes names from the lists above.
            NastavText(r, "Drevina", nazev(i).isEmpty() ? z.Drevina : nazev(i));
            stupne(r, z.VS);
            Nastav(r, "Celk", z.Celk);
            Nastav(r, "Zasoba", z.Zasoba);
            // Without an area the column is left unset, so a missing value is not shown as 0.
            if (z.BonitaPlocha > 0)
                Nastav(r, "Bonita", z.BonitaSuma / z.BonitaPlocha);
            if (z.BonitrPlocha > 0)
                Nastav(r, "Bonitr", z.BonitrSuma / z.BonitrPlocha);
            if (suma.Zasoba > 0)
                Nastav(r, "ZasProc", z.Zasoba / suma.Zasoba * 100);
            if (suma.Celk > 0)
                Nastav(r, "PloProc", z.Celk / suma.Celk * 100);
        });
    }
    t.Radek([&](platform::db::TTable& r) {
        NastavCele(r, "CDr", 99);
        NastavText(r, "Drevina", normalni);
        stupne(r, s.Udaje.NormPlocha);
        Nastav(r, "Celk", s.Udaje.NormPlochaCelk);
    });
    s.Zapsano(t.Soubor(), t.Zavri());
}

} // namespace

void SpoctiTabulku3(TStavVypoctu& s)
{
    for (const TZaznamUO& uo : s.SeznamObmytiObnDoby) {
        const std::array<double, 18> normalni = NormalniPlochy(uo);
        for (size_t st = 1; st <= 17; ++st)
            s.Udaje.NormPlocha[st] += normalni[st];
    }
    // The normal areas must be finished before either table is written, since both end with the
    // same row 99 taken from them.
    for (size_t st = 1; st <= 17; ++st)
        s.Udaje.NormPlochaCelk += s.Udaje.NormPlocha[st];
    const bool nemecky = s.Nastaveni.JazykSestav == 1;
    Secti(s.Udaje.Skupiny, 25, {});
    Secti(s.Udaje.Drevy, 100, QStringLiteral("Celkem"));
    ZapisTabulku3(s, QStringLiteral("TABULKA3.DB"), s.Udaje.Skupiny, 25,
                  nemecky ? QStringLiteral("Norm.Fläche") : QStringLiteral("Norm.pl."), [nemecky](size_t g) {
                      return QString::fromUtf8(nemecky ? kNazvyDe[g - 1] : kNazvyCs[g - 1]);
                  });
    ZapisTabulku3(s, QStringLiteral("TABDETA3.DB"), s.Udaje.Drevy, 100, QStringLiteral("Norm.pl."),
                  [](size_t) { return QString(); });
}

} // namespace sorvek
