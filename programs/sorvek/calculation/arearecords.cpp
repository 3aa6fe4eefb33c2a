/*
 * Fills the area table's records as pieces of land come in. Forest categories and sums are found
 * by key, created with zeros on first use and then added to, while other land is inserted piece by
 * piece. The references that Porost() and Soucty() return point into the maps and stay valid when
 * later entries are inserted.
 */
#include "programs/sorvek/calculation/arearecords.h"

#include <algorithm>

namespace sorvek {

void TPorostniPuda::PridejKategorii(const QString& kategorie, double plocha, double vymera)
{
    TZaznamKategorie& k = Kategorie[kategorie];
    k.Plocha += plocha;
    k.Vymera += vymera;
    MaKategorie = 1;
}

const TZaznamKategorie* TPorostniPuda::Celkem() const
{
    const auto it = Kategorie.find(KategorieCelkem());
    return it == Kategorie.end() ? nullptr : &it->second;
}

void TPloTabPorost::PridejBezlesi(qint32 kod, const QString& poznamka, double plocha, double vymera)
{
    BezlesiPlocha += plocha;
    BezlesiVymera += vymera;
    Bezlesi.insert({kod, TZaznamNeles{plocha, vymera, 0, poznamka}});
}

void TPloTabPorost::PridejOstatni(qint32 kod, qint32 kultura, const QString& poznamka, double plocha, double vymera)
{
    Ostatni.insert({kod, TZaznamNeles{plocha, vymera, kultura, poznamka}});
}

void TPloTabPorost::PridejJinyPozemek(qint32 kod, qint32 kultura, const QString& poznamka, double plocha, double vymera)
{
    JinePozemky.insert({kod, TZaznamNeles{plocha, vymera, kultura, poznamka}});
}

int TPloTabPorost::PocetRadku() const
{
    // MaKategorie is 0 or 1, so it serves as a row count: forest land without any pieces still
    // takes one row.
    return std::max({MaKategorie, int(Bezlesi.size()), int(Ostatni.size() + JinePozemky.size())});
}

TPloTabPorost& TPloTabOddeleni::Porost(qint64 vlastnik, qint64 katastr, const TKlicPorostu& klic)
{
    const auto [it, nova] = try_emplace(TKlicOddeleni{klic, katastr, vlastnik});
    if (nova)
        it->second.Klic = klic;
    return it->second;
}

TSoucty& TSumar::Soucty(qint64 vlastnik, qint64 katastr, const QString& jmenoKatastru, const QString& jmenoVlastnika)
{
    const auto [it, nova] = try_emplace({katastr, vlastnik});
    // Names passed for a key that already exists are ignored; the first ones stay.
    if (nova) {
        it->second.JmenoKatastru = jmenoKatastru;
        it->second.JmenoVlastnika = jmenoVlastnika;
    }
    return it->second;
}

} // namespace sorvek
