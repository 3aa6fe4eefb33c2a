#pragma once
// Small stands built by the tests: species with a tally, measured heights
// and, when asked, summary values.
#include "programs/pastov/core/porost.h"

namespace pastovtest {

// A species of `tridy` classes of width 4 from 10 cm (`tridy` + 1 entries);
// class k holds k trees of k/100 m3 each.
inline pastov::TManual225 Drevina(const char* kod, int tridy, bool jehl = true)
{
    pastov::TManual225 d;
    d.KodDreviny = QString::fromLatin1(kod).leftJustified(3, QLatin1Char(' '));
    d.KodPocDle = QStringLiteral("sm ");
    d.KodTabZasDle = QStringLiteral("sm ");
    d.StredniTloustka = 24.5;
    d.TloustkaOdvozena = true;
    d.StredniVyska = 21;
    d.Vypocteno = true;
    d.TabZasoba = 410.5;
    d.CisloKrivky = 2534;
    d.SirkaTlSt = 4;
    d.PrvniTlSt = 10;
    d.Stupne.resize(std::size_t(tridy) + 1);
    for (int k = 1; k <= tridy; ++k) {
        pastov::TTloustkovyStupen& s = d.Stupne[std::size_t(k)];
        s.Tloustka = 10 + 4.0 * (k - 1);
        s.Cetnost = k;
        s.ObjemJedn = k / 100.0;
        s.Objem = k * k / 100.0;
        d.Stupne[0].Cetnost += s.Cetnost;
        d.Stupne[0].Objem += s.Objem;
    }
    d.Stupne[0].ObjemJedn = d.Stupne[0].Cetnost > 0 ? d.Stupne[0].Objem / d.Stupne[0].Cetnost : 0;
    d.Vysky = {{20, 180}, {28, 230}};
    d.Souhrn.JEHL = jehl;
    d.Souhrn.DR_KOD = jehl ? 1 : 20;
    d.Souhrn.DR_ZAS_CEL = d.Stupne[0].Objem;
    d.Souhrn.ZHA = d.Stupne[0].Objem / 0.75;
    d.Souhrn.ZAKM = 0.9;
    d.Souhrn.DR_PLO = 0.5;
    return d;
}

inline pastov::TManualy225 Porost(int odd, const char* por, std::vector<pastov::TManual225> dreviny)
{
    pastov::TManualy225 p;
    p.NazevLhc = QStringLiteral("Lesy");
    p.Oznaceni = QStringLiteral("%1%2").arg(odd).arg(QLatin1String(por));
    p.Datum = QStringLiteral("1.5.1998");
    p.Komentar = QStringLiteral("poznámka");
    p.Odd = odd;
    p.Por = QLatin1String(por);
    p.Psk = QStringLiteral("10");
    p.Plocha = 0.75;
    p.Vek = 80;
    p.Dreviny = std::move(dreviny);
    return p;
}

} // namespace pastovtest
