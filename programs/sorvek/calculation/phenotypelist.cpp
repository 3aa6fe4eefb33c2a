// TBGenKl.DB: the species of phenotype class A, B or S and the species with
// selected trees, keyed by office, owner, region, species, stand group and
// age. Two storeys of one stand group of the same age holding the same
// species share one key: the second adds its area, stock and felling to
// the row already there.
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/unittree.h"

#include <map>
#include <memory>
#include <tuple>

namespace sorvek {

namespace {

// The key as the table holds it (texts cut to their columns).
using TKlic = std::tuple<qint32, qint32, QString, QString, qint32, QString, QString, QString, qint32>;

// One row of the table under its key. PlDrev, ZasobaDrev and ObnTez are sums over the species
// entries that share the key and therefore start at zero; the other members are taken from the
// first such entry.
struct TRadekGenKl {
    QString GenKl, VybStr, StareOzn, LT;
    double Plocha = 0, PlDrev = 0;
    qint32 HospSoub = 0, ZasobaDrev = 0, ObnTez = 0, LVS = 0;
};

// Gathers the rows in a map over all compartments and writes the table only in Dokonci, because a
// later storey may still add to a row met earlier. The calls must come as Zaloz, the compartments,
// then Dokonci.
class TSeznamGenKl : public TSeznamyAPlochy {
public:
    void Zaloz(TStavVypoctu& s) override
    {
        tabulka_ = std::make_unique<TPracovniTabulka>(s.Nastaveni.AdresarTabulek, QStringLiteral("TBGenKl.DB"));
        TPracovniTabulka& t = *tabulka_;
        t.Dlouhe(QStringLiteral("Okres")).Dlouhe(QStringLiteral("Majetek")).Text(QStringLiteral("LesObl"), 4);
        t.Text(QStringLiteral("Drev"), 3).Dlouhe(QStringLiteral("Odd")).Text(QStringLiteral("Dil"), 1);
        t.Text(QStringLiteral("Por"), 1).Text(QStringLiteral("Skup"), 12).Dlouhe(QStringLiteral("Vek"));
        t.Text(QStringLiteral("GenKl"), 1).Text(QStringLiteral("VybStr"), 1).Cislo(QStringLiteral("Plocha"));
        t.Cislo(QStringLiteral("PlDrev")).Dlouhe(QStringLiteral("HospSoub")).Dlouhe(QStringLiteral("ZasobaDrev"));
        t.Dlouhe(QStringLiteral("ObnTez")).Dlouhe(QStringLiteral("LHC_KOD")).Text(QStringLiteral("LHC_NAZ"), 80);
        t.Text(QStringLiteral("Platnost"), 12).Text(QStringLiteral("StareOzn"), 30).Text(QStringLiteral("LT"), 3);
        t.Dlouhe(QStringLiteral("LVS"));
        // Here the key is declared before the table is created, so no two rows may share it. The
        // map in radky_ ensures this by merging equal keys before anything is written.
        t.Klic(QStringLiteral("Okres;Majetek;lesObl;drev;Odd;Dil;Por;Skup;vek"));
        t.Vytvor();
        // Drops rows left by a run that never reached Dokonci, which would otherwise be added to
        // the new sums.
        radky_.clear();
    }

    void Oddeleni(TStavVypoctu&, forest::TOddeleni& odd, const bool& preruseno) override
    {
        // Stand groups "Neu" are listed too: their valuable trees are there all the same.
        ProjdiEtaze(odd, preruseno, false, [&](const TEtazSeznamu& m) {
            forest::TPorostniSkupina& psk = m.Skupina;
            const double plocha = CtiRealne(psk, "Plocha");
            for (forest::TDrevina* dr : forest::Cleny<forest::TDrevina>(m.Etaz.GetDrevinaMN())) {
                const QString trida = CtiText(*dr, "GEN_KLAS");
                const bool cenna = trida == QLatin1String("A") || trida == QLatin1String("B") || trida == QLatin1String("S");
                // Either condition is enough: a species of class A, B or S is listed even without
                // selected trees, and one of another class is listed with at least one. A count
                // that cannot be read is 0 and does not qualify.
                if (!cenna && CtiCislo(*dr, "VYB_STRInt") < 1)
                    continue;
                // The texts are cut to the column widths set in Zaloz. Two stand group names that
                // differ only from the 13th character on would otherwise be separate map entries
                // with the same key in the table. The order of the members must match TKlic and
                // the std::get indexes in Dokonci.
                const TKlic klic{CtiCislo(psk, "LES_URAD"),
                                 CtiCislo(m.Porost, "MAJ_KOD"),
                                 CtiText(m.Porost, "LES_OBL").left(4),
                                 CtiText(*dr, "DR_ZKR").left(3),
                                 odd.ODD,
                                 CtiText(m.Dilec, "DIL").left(1),
                                 CtiText(m.Porost, "POR").left(1),
                                 CtiText(psk, "PSK").left(12),
                                 CtiCislo(m.Etaz, "VEK")};
                // Adds an empty row for a new key or finds the one already there; `nova` tells
                // which.
                const auto [it, nova] = radky_.try_emplace(klic);
                TRadekGenKl& r = it->second;
                // Later entries with the same key leave these values alone, so the area of the
                // stand group is not added up again and the class shown is that of the first
                // entry.
                if (nova) {
                    r.GenKl = trida;
                    r.VybStr = CtiText(*dr, "VYB_STR");
                    r.Plocha = plocha;
                    r.HospSoub = CtiCislo(m.Etaz, "HS");
                    r.StareOzn = CtiText(psk, "StareOzn");
                    r.LT = CtiText(psk, "LT");
                    r.LVS = CtiCislo(psk, "LVS");
                }
                // The species' part of the stand group area, by its per cent ZAST. With an area of
                // 2.5, a first entry of 40 gives 1.0 and a second of 30 adds 0.75, so the row ends
                // at 1.75.
                r.PlDrev += plocha * CtiCislo(*dr, "ZAST") / 100;
                r.ZasobaDrev += CtiCislo(*dr, "DR_ZAS_CEL");
                r.ObnTez += CtiCislo(*dr, "DR_TO");
            }
        });
    }

    void Dokonci(TStavVypoctu& s) override
    {
        // The map runs in ascending order of the key tuple, whose members stand in the same order
        // as the key columns, so the rows do not depend on the order of the walk.
        for (const auto& [k, r] : radky_)
            tabulka_->Radek([&](platform::db::TTable& t) {
                NastavCele(t, "Okres", std::get<0>(k));
                NastavCele(t, "Majetek", std::get<1>(k));
                NastavText(t, "LesObl", std::get<2>(k));
                NastavText(t, "Drev", std::get<3>(k));
                NastavCele(t, "Odd", std::get<4>(k));
                NastavText(t, "Dil", std::get<5>(k));
                NastavText(t, "Por", std::get<6>(k));
                NastavText(t, "Skup", std::get<7>(k));
                NastavCele(t, "Vek", std::get<8>(k));
                NastavText(t, "GenKl", r.GenKl);
                NastavText(t, "VybStr", r.VybStr);
                Nastav(t, "Plocha", r.Plocha);
                Nastav(t, "PlDrev", r.PlDrev);
                NastavCele(t, "HospSoub", r.HospSoub);
                NastavCele(t, "ZasobaDrev", r.ZasobaDrev);
                NastavCele(t, "ObnTez", r.ObnTez);
                NastavText(t, "LHC_KOD", s.VypLHC_KOD);
                NastavText(t, "LHC_NAZ", s.VypLHC_NAZ);
                NastavText(t, "Platnost", Platnost(s));
                NastavText(t, "StareOzn", r.StareOzn);
                NastavText(t, "LT", r.LT);
                NastavCele(t, "LVS", r.LVS);
            });
        s.Zapsano(tabulka_->Soubor(), tabulka_->Zavri());
        // The rows are in the table now; emptying the map frees them and leaves the object ready
        // for another Zaloz.
        radky_.clear();
    }

private:
    std::unique_ptr<TPracovniTabulka> tabulka_;
    std::map<TKlic, TRadekGenKl> radky_;
};

} // namespace

std::unique_ptr<TSeznamyAPlochy> SeznamGenKl() { return std::make_unique<TSeznamGenKl>(); }

} // namespace sorvek
