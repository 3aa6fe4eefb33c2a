// The summary of the area table (TABPLOSU.DB): forest land by category and
// the land sums for every cadastral area and owner, with the owner totals of
// a cadastral area of several owners and the grand total of a unit of
// several cadastral areas; and version A of the area table (TABPLOCHA.DB),
// one category a row.
#include "programs/sorvek/calculation/areatables.h"

#include <QDir>
#include <QSet>

#include <vector>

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

namespace {

const char* const kKategorie[] = {"Kat", "Plo", "Vymera"};

struct TKategorieRadku {
    QVariant Kat, Plo, Vymera;
};

} // namespace

int PrevedNaVerziA(const QString& adresar)
{
    platform::db::TTable zdroj;
    zdroj.SetTableName(QDir(adresar).filePath(QStringLiteral("TABPLOCH.DB")));
    zdroj.SetReadOnly(true);
    std::vector<std::vector<QVariant>> radky;
    QStringList jmena;
    try {
        zdroj.Open();
        for (int i = 0; i < zdroj.FieldCount(); ++i)
            jmena << zdroj.Fields(i).FieldName();
        for (zdroj.First(); !zdroj.Eof(); zdroj.Next()) {
            std::vector<QVariant> r;
            for (int i = 0; i < zdroj.FieldCount(); ++i)
                r.push_back(zdroj.Fields(i).IsNull() ? QVariant() : zdroj.Fields(i).Value());
            radky.push_back(std::move(r));
        }
        zdroj.Close();
    } catch (const std::exception& e) {
        throw EVypocet(QStringLiteral("Tabulku TABPLOCH.DB nelze přečíst z %1: %2")
                           .arg(QDir::toNativeSeparators(adresar), QString::fromUtf8(e.what())));
    }
    // The columns found once, before the rows.
    const auto sloupec = [&](const QString& jmeno) { return int(jmena.indexOf(jmeno)); };
    const int cPodtrz = sloupec(QStringLiteral("Podtrz")), cOdd = sloupec(QStringLiteral("Odd"));
    std::vector<int> cSkupiny, cKat, cPlo, cVymera;
    for (const char* p : {"Vlastnik", "Katastr", "Odd", "Dil", "Por"})
        cSkupiny.push_back(sloupec(QLatin1String(p)));
    for (int j = 1; j <= 7; ++j) {
        cKat.push_back(sloupec(QStringLiteral("Kat%1").arg(j)));
        cPlo.push_back(sloupec(QStringLiteral("Plo%1").arg(j)));
        cVymera.push_back(sloupec(QStringLiteral("Vymera%1").arg(j)));
    }
    const auto hodnota = [](const std::vector<QVariant>& r, int c) { return c >= 0 ? r[size_t(c)] : QVariant(); };
    const auto klicSkupiny = [&](const std::vector<QVariant>& r) {
        QString k;
        for (const int c : cSkupiny)
            k += hodnota(r, c).toString() + QLatin1Char('\x1f');
        return k;
    };
    const auto cekajici = [&](const std::vector<QVariant>& r) {
        std::vector<TKategorieRadku> v;
        for (size_t j = 0; j < 7; ++j) {
            const QVariant plo = hodnota(r, cPlo[j]);
            if (plo.isValid())
                v.push_back({hodnota(r, cKat[j]), plo, hodnota(r, cVymera[j])});
        }
        return v;
    };
    const auto zahlavi = [&](const std::vector<QVariant>& r) {
        std::vector<QVariant> v;
        for (const int c : cKat)
            if (const QVariant k = hodnota(r, c); k.isValid())
                v.push_back(k);
        return v;
    };

    TPracovniTabulka cil(adresar, QStringLiteral("TABPLOCHA.DB"));
    DefinujPlochovouTabulku(cil, true);
    cil.Vytvor();
    if (radky.empty())
        return cil.Zavri();
    static const QSet<QString> kPoradi = {QStringLiteral("Podtrz"), QStringLiteral("TOdd"), QStringLiteral("Vlastnik"),
                                          QStringLiteral("Katastr"), QStringLiteral("Odd"), QStringLiteral("Dil"),
                                          QStringLiteral("Por")};
    const auto kategorie = [](platform::db::TTable& t, const TKategorieRadku& k) {
        t.FieldByName(QLatin1String(kKategorie[0])).SetValue(k.Kat);
        t.FieldByName(QLatin1String(kKategorie[1])).SetValue(k.Plo);
        t.FieldByName(QLatin1String(kKategorie[2])).SetValue(k.Vymera);
    };
    QVariant odd = hodnota(radky[0], cOdd), podtrz = hodnota(radky[0], cPodtrz);
    QString skupina = klicSkupiny(radky[0]);
    std::vector<TKategorieRadku> zbyva = cekajici(radky[0]);
    std::vector<QVariant> nadpisy = zahlavi(radky[0]);
    size_t q = 0;
    std::vector<QVariant> zapamatovany;
    std::vector<platform::db::TField*> cilova;
    for (size_t i = 0; i < radky.size();) {
        const std::vector<QVariant>& r = radky[i];
        // The compartment's sum row: its categories are the compartment's columns.
        if (hodnota(r, cPodtrz) != podtrz) {
            for (size_t k = 0; k < zbyva.size() && k < nadpisy.size(); ++k)
                zbyva[k].Kat = nadpisy[k];
            podtrz = hodnota(r, cPodtrz);
        }
        ++q;
        cil.Radek([&](platform::db::TTable& t) {
            // The target's column of each source column, looked up once.
            if (cilova.empty())
                for (const QString& j : jmena)
                    cilova.push_back(t.FindField(j));
            for (size_t c = 0; c < cilova.size(); ++c)
                if (cilova[c])
                    cilova[c]->SetValue(r[c]);
            if (zbyva.size() >= q)
                kategorie(t, zbyva[q - 1]);
        });
        zapamatovany = r;
        ++i;
        const bool konec = i >= radky.size();
        bool konecOddeleni = konec;
        QString nova;
        if (!konec) {
            nova = klicSkupiny(radky[i]);
            if (hodnota(radky[i], cOdd) != odd) {
                nadpisy = zahlavi(radky[i]);
                odd = hodnota(radky[i], cOdd);
                konecOddeleni = true;
            }
        }
        if (konec || nova != skupina) {
            for (size_t k = q; k < zbyva.size(); ++k)
                cil.Radek([&](platform::db::TTable& t) {
                    for (const QString& p : kPoradi) {
                        const bool prazdny = konecOddeleni && (p == QLatin1String("Vlastnik") || p == QLatin1String("Katastr"));
                        t.FieldByName(p).SetValue(prazdny ? QVariant() : hodnota(zapamatovany, sloupec(p)));
                    }
                    kategorie(t, zbyva[k]);
                });
            skupina = nova;
            q = 0;
            if (!konec)
                zbyva = cekajici(radky[i]);
        }
    }
    return cil.Zavri();
}

} // namespace sorvek
