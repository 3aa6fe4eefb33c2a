// TBMelDr1.DB: the storeys whose planned share of meliorative and
// soil-strengthening species is below what their management set requires.
// Keyed only at the end, so its rows lie in walk order while it is written.
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/model/unittree.h"

#include <memory>

namespace sorvek {

namespace {

// Writes each qualifying storey straight into the table during the walk and collects nothing in
// memory. Zaloz has to run first, because it makes the table object that Oddeleni adds rows to and
// Dokonci closes.
class TSeznamMelDr : public TSeznamyAPlochy {
public:
    void Zaloz(TStavVypoctu& s) override
    {
        // A new table object on every creation, so a repeated Zaloz replaces the one held from an
        // earlier run.
        tabulka_ = std::make_unique<TPracovniTabulka>(s.Nastaveni.AdresarTabulek, QStringLiteral("TBMelDr1.DB"));
        TPracovniTabulka& t = *tabulka_;
        t.Dlouhe(QStringLiteral("OKRES")).Dlouhe(QStringLiteral("LHC_KOD")).Dlouhe(QStringLiteral("Odd"));
        t.Text(QStringLiteral("Dil"), 1).Text(QStringLiteral("Por"), 1).Text(QStringLiteral("Skup"), 15);
        t.Text(QStringLiteral("Etaz"), 3).Cislo(QStringLiteral("ETAZ_PS")).Text(QStringLiteral("LHC_NAZ"), 80);
        t.Text(QStringLiteral("Okr_nazev"), 80).Dlouhe(QStringLiteral("HS")).Text(QStringLiteral("LT"), 3);
        // These eight columns share one numeric type and are added in this order, after LT and
        // before Poznamka.
        for (const char* pole : {"PrcZkRzh", "MZD", "MZDDleHS", "Proc_HS", "Proc_Skut", "Ploch_HS", "Ploch_Skut", "Ploch_Zales"})
            t.Cislo(QLatin1String(pole));
        t.Text(QStringLiteral("Poznamka"), 100).Cislo(QStringLiteral("PSK_P")).Text(QStringLiteral("Platnost"), 12);
        t.Text(QStringLiteral("StareOzn"), 30);
        t.Vytvor();
    }

    void Oddeleni(TStavVypoctu& s, forest::TOddeleni& odd, const bool& preruseno) override
    {
        // The third argument leaves out the stand groups "Neu". The lambda captures by reference,
        // which is enough because ProjdiEtaze calls it before returning.
        ProjdiEtaze(odd, preruseno, true, [&](const TEtazSeznamu& m) {
            forest::TEtaz& e = m.Etaz;
            // A storey without a planned share never qualifies; its requirement is not looked up.
            const int mzd = CtiCislo(e, "MZD");
            if (mzd < 0)
                return;
            const int pozadovano = CtiCislo(e, "MZDDleHS");
            // Only a share strictly below the requirement is listed: 20 planned against 25
            // required gives a row, 25 against 25 does not. As the share is at least 0 here, a
            // requirement of 0 or one that cannot be read (CtiCislo then gives 0) never gives a
            // row.
            if (mzd >= pozadovano)
                return;
            forest::TPorostniSkupina& psk = m.Skupina;
            // The values are read before the row, which only takes them.
            const double zalP = CtiRealne(e, "ZAL_P");
            const TOznaceniEtaze oznaceni(m);
            const double etazPs = CtiRealne(e, "ETAZ_PS"), plocha = CtiRealne(psk, "Plocha");
            const qint32 hs = CtiCislo(e, "HS"), mzdi = CtiCislo(e, "MZDi");
            const QString nazevUradu = CtiText(psk, "LES_URAD_Nazev"), lt = CtiText(psk, "LT"), mzds = CtiText(e, "MZDs");
            const QString poznamka = PoznamkaZa(CtiText(psk, "PSK_TEXT"), QStringLiteral("NMD:"), QStringLiteral("DTO:"));
            const QString stareOzn = CtiText(psk, "StareOzn");
            tabulka_->Radek([&](platform::db::TTable& t) {
                NastavOznaceniEtaze(t, s, odd, oznaceni, "OKRES");
                Nastav(t, "ETAZ_PS", etazPs);
                NastavText(t, "LHC_NAZ", s.VypLHC_NAZ);
                NastavText(t, "Okr_nazev", nazevUradu);
                NastavCele(t, "HS", hs);
                NastavText(t, "LT", lt);
                // The requirement goes into two columns, here and in MZDDleHS below; both have to
                // change together if its source changes.
                Nastav(t, "PrcZkRzh", pozadovano);
                Nastav(t, "MZD", mzd);
                Nastav(t, "MZDDleHS", pozadovano);
                NastavText(t, "Proc_HS", mzds);
                Nastav(t, "Proc_Skut", 0);
                // The area that the percentage MZDi makes of the storey's ZAL_P: 25 per cent of
                // 0.8 gives 25 * 0.8 / 100 = 0.2. zalP is a double, so the division keeps its
                // fraction.
                Nastav(t, "Ploch_HS", mzdi * zalP / 100);
                Nastav(t, "Ploch_Skut", 0);
                Nastav(t, "Ploch_Zales", zalP);
                NastavText(t, "Poznamka", poznamka);
                Nastav(t, "PSK_P", plocha);
                NastavText(t, "Platnost", Platnost(s));
                NastavText(t, "StareOzn", stareOzn);
            });
        });
    }

    void Dokonci(TStavVypoctu& s) override
    {
        // The key is handed over at closing, after the last row. Zavri also answers the number of
        // rows, which is reported with the file name.
        const int radku = tabulka_->Zavri(QStringLiteral("OKRES;LHC_KOD;Odd;Dil;Por;Skup;ETaz"));
        s.Zapsano(tabulka_->Soubor(), radku);
    }

private:
    std::unique_ptr<TPracovniTabulka> tabulka_;
};

} // namespace

std::unique_ptr<TSeznamyAPlochy> SeznamMelDr() { return std::make_unique<TSeznamMelDr>(); }

} // namespace sorvek
