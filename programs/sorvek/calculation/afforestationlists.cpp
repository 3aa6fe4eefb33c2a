// TBHolina.DB, the afforestation by storey (a storey row, then a row for
// each of its afforestation records), and TBZalDre.DB, the afforestation
// areas by species split by kind with each species' share of the totals.
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/unittree.h"

#include <QHash>

#include <array>
#include <map>
#include <memory>

namespace sorvek {

namespace {

// The German species codes that differ from the Czech ones.
const QHash<QString, QString>& NemeckeZkratky()
{
    static const QHash<QString, QString> z = {
        {"SM", "FI"},   {"JD", "TA"},  {"BO", "KI"},   {"MD", "LÄ"},  {"DB", "EI"},   {"BK", "BU"},  {"JS", "ES"},
        {"JV", "SAH"},  {"JL", "UL"},  {"KL", "BAH"},  {"LP", "LI"},  {"OL", "ER"},   {"BL", "SK"},  {"BOX", "UKI"},
        {"BR", "BI"},   {"DBC", "REI"}, {"DG", "DOU"}, {"HB", "HBU"}, {"JIV", "WEI"}, {"JR", "VB"},  {"KOS", "BKI"},
        {"OS", "PA"},   {"SMO", "OFI"}, {"SMP", "SFI"}, {"SMX", "UFI"}, {"TR", "KIR"}};
    return z;
}

// The columns a kind of afforestation adds to: 1 and 4 bare land, 2
// improvement, 3 and 5 from felling; any other only the total.
int SloupecDruhu(int druh)
{
    switch (druh) {
    case 1:
    case 4: return 0;
    case 2: return 1;
    case 3:
    case 5: return 2;
    default: return -1;
    }
}

// Indexes 0 to 2 of Plochy are those returned by SloupecDruhu. Index 3 takes every record, so it
// can be larger than the sum of the other three.
struct TDrevinaZalesneni {
    int Kod = -1; // -1: not in the code list
    std::array<double, 4> Plochy{}; // bare land, improvement, from felling, all
};

// Zaloz must come first, then Oddeleni for each compartment, and Dokonci last. TBHolina rows are
// written as the compartments pass, while the species sums wait in podleDreviny_ until Dokonci,
// because their shares need the totals of all compartments.
class TSeznamyZalesneni : public TSeznamyAPlochy {
public:
    void Zaloz(TStavVypoctu& s) override
    {
        const QString& adresar = s.Nastaveni.AdresarTabulek;
        holina_ = std::make_unique<TPracovniTabulka>(adresar, QStringLiteral("TBHolina.DB"));
        holina_->Dlouhe(QStringLiteral("LHC_KOD")).Text(QStringLiteral("LHC_NAZ"), 80).Dlouhe(QStringLiteral("Odd"));
        holina_->Text(QStringLiteral("Dil"), 1).Text(QStringLiteral("Por"), 1).Text(QStringLiteral("Skup"), 12);
        holina_->Dlouhe(QStringLiteral("Zp_zal")).Cislo(QStringLiteral("PlochZal")).Text(QStringLiteral("Drev"), 4);
        holina_->Dlouhe(QStringLiteral("Procento")).Cislo(QStringLiteral("PlochDrev")).Text(QStringLiteral("Platnost"), 12);
        holina_->Text(QStringLiteral("StareOzn"), 30);
        holina_->Vytvor();
        drevin_ = std::make_unique<TPracovniTabulka>(adresar, QStringLiteral("TBZalDre.DB"));
        drevin_->Text(QStringLiteral("DREV"), 4).Dlouhe(QStringLiteral("LHC_KOD")).Text(QStringLiteral("LHC_NAZ"), 80);
        for (const char* pole : {"PlochHol", "PlochVyl", "PlochTez", "PlochCel"})
            drevin_->Cislo(QLatin1String(pole));
        drevin_->Text(QStringLiteral("Platnost"), 12).Logicke(QStringLiteral("Jehl")).Dlouhe(QStringLiteral("Kod"));
        for (const char* pole : {"ProcPloHol", "ProcPloVyl", "ProcPloTez", "ProcPloCel"})
            drevin_->Cislo(QLatin1String(pole));
        // The key can hold because podleDreviny_ has one entry for each abbreviation, already cut
        // to the four characters of this column.
        drevin_->Klic(QStringLiteral("DREV"));
        drevin_->Vytvor();
        // Starts the species sums from zero, so that using the object for another calculation does
        // not carry over the areas of the last one.
        podleDreviny_.clear();
    }

    void Oddeleni(TStavVypoctu& s, forest::TOddeleni& odd, const bool& preruseno) override
    {
        // Stand groups "Neu" are listed too: their afforestation is planned all the same.
        ProjdiEtaze(odd, preruseno, false, [&](const TEtazSeznamu& m) {
            // A storey without afforestation records is left out altogether; it gets no storey row
            // either.
            const std::vector<forest::TZalesneni*> zaznamy = forest::Cleny<forest::TZalesneni>(m.Etaz.GetZalesneniMN());
            if (zaznamy.empty())
                return;
            std::vector<QString> zkratky;
            for (forest::TZalesneni* z : zaznamy) {
                const QString zkratka = CtiText(*z, "ZAL_DR").trimmed();
                // The code is looked up in upper case, so the spelling in the record does not
                // matter. A species missing from the code list is only reported: its area still
                // counts, with code -1.
                const auto kod = s.NKodPodleZkratky.constFind(zkratka.toUpper());
                if (kod == s.NKodPodleZkratky.constEnd())
                    s.Hlas(QStringLiteral("Dřevina zalesnění %1 chybí v číselníku dřevin; v seznamu zalesnění zůstane "
                                          "bez kódu.").arg(zkratka));
                const QString drev = VJazyce(s, zkratka);
                // The key is cut to the width of the DREV column. Longer abbreviations that agree
                // in their first four characters are therefore summed in one row instead of
                // clashing on the table's key.
                TDrevinaZalesneni& d = podleDreviny_[drev.left(4)];
                d.Kod = kod == s.NKodPodleZkratky.constEnd() ? -1 : *kod;
                const double p = CtiRealne(*z, "ZAL_P");
                // A record of kind 3 with 0.5 adds 0.5 to Plochy[2] and to Plochy[3]; one of kind
                // 7 adds only to Plochy[3].
                if (const int sloupec = SloupecDruhu(forest::CisloNeboNula(CtiText(*z, "ZAL_DRUH"))); sloupec >= 0)
                    d.Plochy[size_t(sloupec)] += p;
                d.Plochy[3] += p;
                // Filled once for every record, so that zkratky[i] belongs to zaznamy[i] when the
                // rows are written below.
                zkratky.push_back(drev);
            }
            // The values are read before the rows, which only take them.
            const QString dil = CtiText(m.Dilec, "DIL"), por = CtiText(m.Porost, "POR"), psk = CtiText(m.Skupina, "PSK");
            const QString stareOzn = CtiText(m.Skupina, "StareOzn");
            const qint32 zpusob = forest::CisloNeboNula(CtiText(m.Etaz, "ZAL_DRUH"));
            const double plocha = CtiRealne(m.Etaz, "ZAL_P");
            // Only this row carries the compartment and stand marks. The record rows that follow
            // do not set them and belong to the storey just by their position, so the order of
            // writing has to be kept.
            holina_->Radek([&](platform::db::TTable& t) {
                NastavText(t, "LHC_KOD", s.VypLHC_KOD);
                NastavText(t, "LHC_NAZ", s.VypLHC_NAZ);
                NastavCele(t, "Odd", odd.ODD);
                NastavText(t, "Dil", dil);
                NastavText(t, "Por", por);
                NastavText(t, "Skup", psk);
                NastavCele(t, "Zp_zal", zpusob);
                Nastav(t, "PlochZal", plocha);
                NastavText(t, "Platnost", Platnost(s));
                NastavText(t, "StareOzn", stareOzn);
            });
            for (size_t i = 0; i < zaznamy.size(); ++i) {
                const qint32 druh = forest::CisloNeboNula(CtiText(*zaznamy[i], "ZAL_DRUH"));
                const qint32 procento = CtiCislo(*zaznamy[i], "ZAL_DR_P");
                const double plochaDreviny = CtiRealne(*zaznamy[i], "ZAL_P");
                holina_->Radek([&](platform::db::TTable& t) {
                    // Zp_zal serves both row types: the storey row holds the storey's own kind,
                    // this one the kind of the single record.
                    NastavCele(t, "Zp_zal", druh);
                    NastavText(t, "Drev", zkratky[i]);
                    NastavCele(t, "Procento", procento);
                    Nastav(t, "PlochDrev", plochaDreviny);
                    NastavText(t, "Platnost", Platnost(s));
                });
            }
        });
    }

    void Dokonci(TStavVypoctu& s) override
    {
        // This table is complete once the last compartment has passed, so it is closed and
        // reported before the species table is filled.
        s.Zapsano(holina_->Soubor(), holina_->Zavri());
        std::array<double, 4> celkem{};
        // The totals need a pass of their own, since the share in the very first row already
        // depends on all species.
        for (const auto& [drev, d] : podleDreviny_)
            for (size_t i = 0; i < 4; ++i)
                celkem[i] += d.Plochy[i];
        static const char* const kPlochy[] = {"PlochHol", "PlochVyl", "PlochTez", "PlochCel"};
        static const char* const kProcenta[] = {"ProcPloHol", "ProcPloVyl", "ProcPloTez", "ProcPloCel"};
        for (const auto& [drev, d] : podleDreviny_)
            drevin_->Radek([&](platform::db::TTable& t) {
                NastavText(t, "DREV", drev);
                NastavText(t, "LHC_KOD", s.VypLHC_KOD);
                NastavText(t, "LHC_NAZ", s.VypLHC_NAZ);
                NastavText(t, "Platnost", Platnost(s));
                // True for codes 0 to 39 and for 99. A species without a code gets false here, and
                // its Kod is not set below, so -1 never reaches the table.
                t.FieldByName(QStringLiteral("Jehl")).SetAsBoolean(d.Kod >= 0 && (d.Kod < 40 || d.Kod == 99));
                if (d.Kod >= 0)
                    NastavCele(t, "Kod", d.Kod);
                for (size_t i = 0; i < 4; ++i) {
                    Nastav(t, kPlochy[i], d.Plochy[i]);
                    // Each share refers to the total of its own column: 1.5 ha out of 6 ha gives
                    // 25. A column with no area at all gets 0 instead of a division by zero.
                    Nastav(t, kProcenta[i], celkem[i] > 0 ? d.Plochy[i] / celkem[i] * 100 : 0);
                }
            });
        s.Zapsano(drevin_->Soubor(), drevin_->Zavri());
    }

private:
    // The abbreviation in the report language; a species the code list
    // lacks keeps its own.
    static QString VJazyce(const TStavVypoctu& s, const QString& zkratka)
    {
        if (s.Nastaveni.JazykSestav != 1)
            return zkratka;
        // The second argument is the fallback: "SM" becomes "FI", while an abbreviation not in the
        // table is returned unchanged.
        return NemeckeZkratky().value(zkratka, zkratka);
    }

    std::unique_ptr<TPracovniTabulka> holina_, drevin_;
    // The map is ordered, so Dokonci writes the species rows sorted by the abbreviation used in
    // the report.
    std::map<QString, TDrevinaZalesneni> podleDreviny_; // by the abbreviation in the report language
};

} // namespace

// The class is visible only in this file, so this is the way to get one. The new object has no
// tables yet; Zaloz must run before the other methods, which use them without a check.
std::unique_ptr<TSeznamyAPlochy> SeznamyZalesneni() { return std::make_unique<TSeznamyZalesneni>(); }

} // namespace sorvek
