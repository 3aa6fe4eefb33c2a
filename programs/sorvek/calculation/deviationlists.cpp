// TBDuvTO.DB and TBDuvTO_N.DB: the storeys whose regeneration felling needs
// the permission of the forest administration, for the reason code "5" and
// for felling under 80 years; the second table also for unplaced felling.
// Both keyed at the end, so a paragraph's rows come together.
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/model/unittree.h"

#include <array>
#include <memory>
#include <optional>

namespace sorvek {

namespace {

// The paragraph text is stored in Paragraf, the first key column, so a changed wording changes the
// grouping of the rows as well as their label. The column holds 20 characters.
const QString kParagraf31 = QStringLiteral("§31 odstavec 2");
const QString kParagraf33 = QStringLiteral("§33 odstavec 4");

// Index 0 of tabulky_ is TBDuvTO.DB and index 1 is TBDuvTO_N.DB. Zaloz must run first, because
// Oddeleni and Dokonci dereference both pointers without a check. Dokonci comes last and closes
// the tables that Oddeleni has been adding to.
class TSeznamyDuvTO : public TSeznamyAPlochy {
public:
    void Zaloz(TStavVypoctu& s) override
    {
        // Both tables get the same columns, so that Vypln can fill a row of either one. A column
        // added here needs a matching line in Vypln, or it stays unset.
        for (size_t i = 0; i < tabulky_.size(); ++i) {
            tabulky_[i] = std::make_unique<TPracovniTabulka>(
                s.Nastaveni.AdresarTabulek, i == 0 ? QStringLiteral("TBDuvTO.DB") : QStringLiteral("TBDuvTO_N.DB"));
            TPracovniTabulka& t = *tabulky_[i];
            t.Text(QStringLiteral("Paragraf"), 20).Dlouhe(QStringLiteral("Okres")).Dlouhe(QStringLiteral("LHC_KOD"));
            t.Dlouhe(QStringLiteral("Odd")).Text(QStringLiteral("Dil"), 1).Text(QStringLiteral("Por"), 1);
            t.Text(QStringLiteral("Skup"), 12).Text(QStringLiteral("Etaz"), 4).Dlouhe(QStringLiteral("HS"));
            t.Dlouhe(QStringLiteral("DuvTO")).Cislo(QStringLiteral("PlochTO")).Text(QStringLiteral("Poznamka"), 100);
            t.Text(QStringLiteral("LHC_NAZ"), 80).Text(QStringLiteral("Okr_nazev"), 80).Dlouhe(QStringLiteral("VEK"));
            t.Text(QStringLiteral("Platnost"), 12).Text(QStringLiteral("StareOzn"), 30);
            for (const char* pole : {"OBMYTI", "OBN_DOBA", "POC_OBNOVY", "ETAZ_TO", "Proc_TO"})
                t.Dlouhe(QLatin1String(pole));
            t.Vytvor();
        }
    }

    void Oddeleni(TStavVypoctu& s, forest::TOddeleni& odd, const bool& preruseno) override
    {
        // Stand groups "Neu" are listed too: their felling needs the permission all the same.
        ProjdiEtaze(odd, preruseno, false, [&](const TEtazSeznamu& m) {
            forest::TEtaz& e = m.Etaz;
            const int vek = CtiCislo(e, "VEK");
            const double toP = CtiRealne(e, "TO_P");
            // Spaces are dropped before the comparison, so " 5 " counts as the reason, while "15"
            // or "5a" does not.
            const bool duvod = CtiText(e, "TO_DUVOD").remove(QLatin1Char(' ')) == QLatin1String("5");
            // Placed felling shows either as a felling storey number or as a felling area. Age 79
            // still qualifies and age 80 does not.
            const bool umistena = (CtiCislo(e, "Etaz_TO") > 0 || toP > 0.0) && vek < 80;
            // Without placement, a felling percentage or an age past the rotation is enough.
            // Rotation 70 at age 75 qualifies, rotation 110 at age 75 needs PROC_HS above zero.
            const bool neumistena = (CtiCislo(e, "PROC_HS") > 0 || CtiCislo(e, "OBMYTI") < vek) && vek < 80;
            if (!duvod && !umistena && !neumistena)
                return;
            // The storey's values are read once, before its rows, which only take them.
            const THodnotyEtaze h(m, toP, vek);
            const auto radek = [&](TPracovniTabulka& tabulka, const QString& paragraf) {
                tabulka.Radek([&](platform::db::TTable& t) { Vypln(t, s, odd, h, paragraf); });
            };
            // Reason "5" is listed whatever the age, once in each table. A storey aged 70 with
            // reason "5" and a felling area gets four rows: §31 and §33 in both tables.
            for (TPracovniTabulka* t : {tabulky_[0].get(), tabulky_[1].get()})
                if (duvod)
                    radek(*t, kParagraf31);
            if (umistena)
                radek(*tabulky_[0], kParagraf33);
            // One joint condition keeps a storey that is both placed and unplaced by these tests
            // down to a single §33 row here.
            if (umistena || neumistena)
                radek(*tabulky_[1], kParagraf33);
        });
    }

    void Dokonci(TStavVypoctu& s) override
    {
        // The key is given only at closing, after the last row. Zapsano then gets the file name
        // and the row count, and the driver keeps that name for ZrusVypoctene.
        for (auto& t : tabulky_) {
            const int radku = t->Zavri(QStringLiteral("Paragraf;Okres;LHC_KOD;Odd;Dil;Por;Skup;ETaz"));
            s.Zapsano(t->Soubor(), radku);
        }
    }

private:
    // What a storey's rows in both tables hold.
    struct THodnotyEtaze {
        // Note, office name and old designation come from the stand group, the other values from
        // the storey. Proc_TO is filled from PROC_HS, the same property that the test for unplaced
        // felling reads.
        THodnotyEtaze(const TEtazSeznamu& m, double toP, int vek)
            : Oznaceni(m), HS(CtiCislo(m.Etaz, "HS")), PlochTO(toP), VEK(vek),
              Poznamka(PoznamkaZa(CtiText(m.Skupina, "PSK_TEXT"), QStringLiteral("DTO:"), QStringLiteral("NMD:"))),
              NazevUradu(CtiText(m.Skupina, "LES_URAD_Nazev")), StareOzn(CtiText(m.Skupina, "StareOzn")),
              OBMYTI(CtiCislo(m.Etaz, "OBMYTI")), OBN_DOBA(CtiCislo(m.Etaz, "OBN_DOBA")),
              POC_OBNOVY(CtiCislo(m.Etaz, "POC_OBNOVY")), ETAZ_TO(CtiCislo(m.Etaz, "Etaz_TO")),
              Proc_TO(CtiCislo(m.Etaz, "PROC_HS"))
        {
            // A reason that is not a whole number leaves the field empty.
            bool cele = false;
            // "1 2" becomes 12 once the space is gone; "5a" and an empty text fail to convert and
            // leave DuvTO without a value.
            const int duvod = CtiText(m.Etaz, "TO_DUVOD").remove(QLatin1Char(' ')).toInt(&cele);
            if (cele)
                DuvTO = duvod;
        }
        TOznaceniEtaze Oznaceni;
        qint32 HS;
        std::optional<qint32> DuvTO;
        double PlochTO;
        int VEK;
        QString Poznamka, NazevUradu, StareOzn;
        qint32 OBMYTI, OBN_DOBA, POC_OBNOVY, ETAZ_TO, Proc_TO;
    };

    // Rows of one storey differ only in the paragraph, which is why it is a separate parameter and
    // not part of THodnotyEtaze.
    static void Vypln(platform::db::TTable& t, const TStavVypoctu& s, forest::TOddeleni& odd, const THodnotyEtaze& h,
                      const QString& paragraf)
    {
        NastavText(t, "Paragraf", paragraf);
        NastavOznaceniEtaze(t, s, odd, h.Oznaceni, "Okres");
        NastavCele(t, "HS", h.HS);
        // An absent reason is not written as 0, which would read as a real code.
        if (h.DuvTO)
            NastavCele(t, "DuvTO", *h.DuvTO);
        Nastav(t, "PlochTO", h.PlochTO);
        NastavText(t, "Poznamka", h.Poznamka);
        NastavText(t, "LHC_NAZ", s.VypLHC_NAZ);
        NastavText(t, "Okr_nazev", h.NazevUradu);
        NastavCele(t, "VEK", h.VEK);
        NastavText(t, "Platnost", Platnost(s));
        NastavText(t, "StareOzn", h.StareOzn);
        NastavCele(t, "OBMYTI", h.OBMYTI);
        NastavCele(t, "OBN_DOBA", h.OBN_DOBA);
        NastavCele(t, "POC_OBNOVY", h.POC_OBNOVY);
        NastavCele(t, "ETAZ_TO", h.ETAZ_TO);
        NastavCele(t, "Proc_TO", h.Proc_TO);
    }

    std::array<std::unique_ptr<TPracovniTabulka>, 2> tabulky_;
};

} // namespace

// The class is local to this source, so callers get it only through this function, as a new object
// that they own.
std::unique_ptr<TSeznamyAPlochy> SeznamyDuvTO() { return std::make_unique<TSeznamyDuvTO>(); }

} // namespace sorvek
