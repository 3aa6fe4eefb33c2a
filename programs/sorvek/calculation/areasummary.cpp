// The summary of the area table (TABPLOSU.DB): forest land by category and
// the land sums for every cadastral area and owner, with the owner totals of
// a cadastral area of several owners and the grand total of a unit of
// several cadastral areas.
#include "programs/sorvek/calculation/areatables.h"

namespace sorvek {

namespace {

// One row of TABPLOSU.DB from the entry `e`: the category at `index` of its
// list (-1: none), with or without its land sums.
void RadekSumare(TPracovniTabulka& tabulka, const std::pair<qint64, qint64>& klic, const TSoucty& e, int index,
                 bool sPudou, bool celkemKatastr, bool celkemVlastnik, bool bezKategorie = false)
{
    const TZaznamKategorie nic;
    const TZaznamKategorie* k = &nic;
    QString kategorie;
    if (index >= 0) {
        auto it = e.Kategorie.begin();
        std::advance(it, index);
        k = &it->second;
        kategorie = index == 0 ? QStringLiteral("Celkem") : it->first;
    }
    if (bezKategorie)
        kategorie.clear();
    const auto kladne = [](platform::db::TTable& t, const char* pole, double x) {
        if (x > 0)
            Nastav(t, pole, x);
    };
    tabulka.Radek([&](platform::db::TTable& t) {
        NastavText(t, "Katastr", celkemKatastr ? QStringLiteral("Celkem") : QStringLiteral("%1").arg(klic.first, 9));
        NastavText(t, "Vlastnik", celkemVlastnik ? QStringLiteral("Celkem") : QStringLiteral("%1").arg(klic.second, 8));
        NastavText(t, "Vlastnik_jmeno", e.JmenoVlastnika);
        NastavText(t, "Katastr_jmeno", e.JmenoKatastru);
        NastavText(t, "Kateg", kategorie);
        kladne(t, "PorPlo", k->Plocha);
        kladne(t, "PorVymera", k->Vymera);
        if (sPudou) {
            kladne(t, "BezlesiVymera", e.BezlesiVymera);
            kladne(t, "JineVymera", e.JineVymera);
            kladne(t, "OstatniVymera", e.OstatniVymera);
            kladne(t, "CelkemVymera", e.BezlesiVymera + k->Vymera);
            kladne(t, "Bezlesi", e.BezlesiPlocha);
            kladne(t, "Jine", e.JinePlocha);
            kladne(t, "Ostatni", e.OstatniPlocha);
            kladne(t, "Celkem", e.BezlesiPlocha + k->Plocha);
        }
    });
}

} // namespace

int ZapisSumarPlochoveTabulky(const QString& adresar, const TSumar& sumar)
{
    TPracovniTabulka t(adresar, QStringLiteral("TABPLOSU.DB"));
    t.Text(QStringLiteral("Katastr"), 9).Text(QStringLiteral("Vlastnik"), 8).Text(QStringLiteral("Kateg"), 6);
    for (const char* pole : {"PorPlo", "Bezlesi", "Jine", "Ostatni", "Celkem", "PorVymera", "BezlesiVymera", "JineVymera",
                             "OstatniVymera", "CelkemVymera"})
        t.Cislo(QLatin1String(pole));
    t.Text(QStringLiteral("Katastr_jmeno"), 40).Text(QStringLiteral("Vlastnik_jmeno"), 40);
    t.Vytvor();
    int pocetVlastniku = 0, pocetKatastru = 0;
    for (const auto& [klic, e] : sumar) {
        // Each entry's own key tells whether it is a total.
        const bool celkemKatastr = klic.first == kVsechny;
        const bool celkemVlastnik = klic.second == kVsechny;
        const bool zapsat = (!celkemKatastr && !celkemVlastnik) || (celkemKatastr && celkemVlastnik && pocetKatastru > 1) ||
                            (!celkemKatastr && celkemVlastnik && pocetVlastniku > 1);
        if (zapsat) {
            const int a = int(e.Kategorie.size());
            const auto radek = [&](int index, bool sPudou, bool bezKategorie = false) {
                RadekSumare(t, klic, e, index, sPudou, celkemKatastr, celkemVlastnik, bezKategorie);
            };
            if (a == 0)
                radek(-1, true);
            else if (a == 1) // stands without categories: their forest land in one row without a category
                radek(0, true, true);
            else if (a == 2)
                radek(1, true);
            else {
                for (int b = 1; b < a; ++b)
                    radek(b, false);
                radek(0, true);
            }
        }
        if (!celkemVlastnik) {
            ++pocetVlastniku;
        } else {
            pocetVlastniku = 0;
            if (!celkemKatastr)
                ++pocetKatastru;
        }
    }
    return t.Zavri();
}

} // namespace sorvek
