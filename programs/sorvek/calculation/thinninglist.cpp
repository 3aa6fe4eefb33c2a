// TABVYCHO.DB: the storeys up to 40 years with a thinning or a cleaning that
// counts towards the minimum of tending, one row an intervention. The
// designations of a compartment, subcompartment, stand and stand group go
// into the first row written within it only.
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/model/unittree.h"

#include <memory>

namespace sorvek {

namespace {

class TSeznamVychovy : public TSeznamyAPlochy {
public:
    void Zaloz(TStavVypoctu& s) override
    {
        tabulka_ = std::make_unique<TPracovniTabulka>(s.Nastaveni.AdresarTabulek, QStringLiteral("TABVYCHO.DB"));
        // The compartment columns hold the whole number, whatever its digits.
        tabulka_->Text(QStringLiteral("LHC"), 6).Text(QStringLiteral("POddel"), 5).Text(QStringLiteral("Oddel"), 5);
        tabulka_->Text(QStringLiteral("Dilec"), 1).Text(QStringLiteral("Porost"), 1).Text(QStringLiteral("PorSk"), 15);
        tabulka_->Text(QStringLiteral("Etaz"), 3).Cislo(QStringLiteral("PloPor")).Cislo(QStringLiteral("Prorez"));
        tabulka_->Cislo(QStringLiteral("Probir")).Kratke(QStringLiteral("Naleh")).Kratke(QStringLiteral("PocZas"));
        tabulka_->Text(QStringLiteral("StareOzn"), 30);
        tabulka_->Vytvor();
    }

    void Oddeleni(TStavVypoctu& s, forest::TOddeleni& odd, const bool& preruseno) override
    {
        const QString cislo = QString::number(odd.ODD);
        QString oddel = cislo, dilec, porost, psk;
        double ploPor = 0;
        const void *dilecDrive = nullptr, *porostDrive = nullptr, *skupinaDrive = nullptr;
        ProjdiEtaze(odd, preruseno, true, [&](const TEtazSeznamu& m) {
            if (&m.Dilec != dilecDrive)
                dilec = CtiText(m.Dilec, "DIL");
            if (&m.Porost != porostDrive)
                porost = CtiText(m.Porost, "POR");
            if (&m.Skupina != skupinaDrive) {
                psk = CtiText(m.Skupina, "PSK");
                ploPor = CtiRealne(m.Skupina, "Plocha");
            }
            dilecDrive = &m.Dilec;
            porostDrive = &m.Porost;
            skupinaDrive = &m.Skupina;
            forest::TEtaz& e = m.Etaz;
            if (CtiCislo(e, "VEK") >= 41)
                return;
            const auto zasah = [&](const char* nal, const char* poc, const char* plocha, const char* naleh, const char* sloupec) {
                const bool kvalifikuje = CtiText(e, nal) == QLatin1String("1") || CtiCislo(e, poc) > 1;
                const double p = CtiRealne(e, plocha);
                if (!kvalifikuje || p <= 0)
                    return;
                // The values are read before the row, which only takes them.
                const QString etaz = CtiText(e, "ETAZ"), stareOzn = CtiText(m.Skupina, "StareOzn");
                const qint32 nalehavost = CtiCislo(e, naleh), pocet = CtiCislo(e, poc);
                tabulka_->Radek([&](platform::db::TTable& t) {
                    NastavText(t, "LHC", s.VypLHC_KOD);
                    NastavText(t, "POddel", cislo);
                    NastavText(t, "Oddel", oddel);
                    NastavText(t, "Dilec", dilec);
                    NastavText(t, "Porost", porost);
                    NastavText(t, "PorSk", psk);
                    NastavText(t, "Etaz", etaz);
                    if (ploPor > 0)
                        Nastav(t, "PloPor", ploPor);
                    Nastav(t, sloupec, p);
                    NastavCele(t, "Naleh", nalehavost);
                    NastavCele(t, "PocZas", pocet);
                    NastavText(t, "StareOzn", stareOzn);
                });
                oddel.clear();
                dilec.clear();
                porost.clear();
                psk.clear();
                ploPor = 0;
            };
            zasah("TV_NAL_XML", "TV_POC", "TV_P", "TV_NALi", "Probir");
            zasah("PRO_NAL_XML", "PRO_POC", "PRO_P", "PRO_NALi", "Prorez");
        });
    }

    // The calculation gives up the table, so that its forms can open it.
    void Dokonci(TStavVypoctu& s) override { s.Zapsano(tabulka_->Soubor(), tabulka_->Zavri()); }

private:
    std::unique_ptr<TPracovniTabulka> tabulka_;
};

} // namespace

std::unique_ptr<TSeznamyAPlochy> SeznamVychovy() { return std::make_unique<TSeznamVychovy>(); }

} // namespace sorvek
