// The change of the subdivision by a table: stand groups (of several rows
// of one group the largest area counts, rows without area or new
// compartment move nothing, parts the source lacks are reported) and whole
// stands moved into new compartments; the classification of SKUPINA.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "programs/ostrapa/prevody/rozdeleni.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "tools/lhcinfo/tests/damagedsets.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;
using platform::db::TFieldType;

TEST(Rozdeleni, SkupinaTellsGroupsFromLandRows)
{
    struct Pripad {
        const char* Text;
        ostrapa::TDruhRadku Druh;
    };
    // The numbers 450, 650 and 950 mark the three kinds of land rows. A fraction, a small number,
    // a decimal and an empty text all count as stand groups, so an empty SKUPINA is no error here.
    const Pripad pripady[] = {{"450", ostrapa::TDruhRadku::Bezlesi}, {"650", ostrapa::TDruhRadku::JinyPozemek},
                              {"950", ostrapa::TDruhRadku::Ostatni}, {"1/2", ostrapa::TDruhRadku::Skupina},
                              {"12", ostrapa::TDruhRadku::Skupina},  {"", ostrapa::TDruhRadku::Skupina},
                              {"1.5", ostrapa::TDruhRadku::Skupina}};
    for (const Pripad& p : pripady) {
        // The call needs a variable for the number; only the kind is compared.
        int cislo = 0;
        EXPECT_EQ(ostrapa::DruhRadku(QString::fromLatin1(p.Text), cislo), p.Druh) << p.Text;
    }
}

// SetUp picks the stand from the sample set itself instead of naming it, so the tests hold for any
// sample that has a stand of at least two groups in its first compartment.
class RozdeleniSady : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override
    {
        // Both SetUp and Skupiny open sets directly, outside the command, and need the code lists
        // for it.
        nastaveni_.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
        // Two groups of one stand of the first compartment.
        forest::TLesniCelek celek(nastaveni_);
        QString chyba;
        QStringList zpravy;
        // A set that does not open and one without a loadable compartment both end as null. The
        // assertion after it then stops SetUp, and googletest skips the test's body.
        forest::TOddeleni* odd = celek.Otevri(Cesta(QStringLiteral("data/ZDROJ")), chyba) ? celek.NactiDalsiOddeleni(zpravy) : nullptr;
        ASSERT_TRUE(odd);
        // The first stand with two or more groups is taken with all its groups, so skupiny_ may
        // hold more than two. Once it is filled, the size test keeps later stands out. Texts are
        // kept rather than pointers, because the tree belongs to the local celek and does not
        // outlive SetUp.
        for (auto* dil : forest::Cleny<forest::TDilec>(odd->DilecMN()))
            for (auto* por : forest::Cleny<forest::TPorost>(dil->GetPorostMN()))
                if (skupiny_.size() < 2 && por->GetPorostniSkupinaMN()->GetCount() >= 2) {
                    odd_ = QString::number(odd->ODD);
                    dil_ = dil->DIL;
                    por_ = por->POR;
                    for (auto* psk : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()))
                        skupiny_ << psk->PSK;
                }
        ASSERT_GE(skupiny_.size(), 2);
    }
    // Only PLOCHA is numeric; the compartment numbers, old and new, are written as texts.
    static void Tabulka(const QString& soubor, const QStringList& sloupce, const std::vector<QStringList>& radky)
    {
        VytvorTabulku(soubor, sloupce, radky, {{QStringLiteral("PLOCHA"), TFieldType::ftFloat}});
    }
    // This overload hides the one of TStrom, hence the qualified call inside. The command wants
    // the target before the table, the reverse of the parameters here.
    int Spust(const QString& prevod, const QString& tabulka, const QString& cil, QString& chyby)
    {
        const TBeh b = TStrom::Spust({QStringLiteral("--batch"), prevod, Cesta(QStringLiteral("data/ZDROJ")), cil, tabulka});
        chyby = b.Chyby;
        return b.Kod;
    }
    // The designations of the groups of every stand of a compartment of the set.
    QStringList Skupiny(const QString& sada, const QString& cislo)
    {
        forest::TLesniCelek celek(nastaveni_);
        QString chyba;
        QStringList zpravy, psk;
        // A set that does not open and a compartment that is not found both give an empty list, so
        // the comparison in the test fails instead of the helper.
        if (!celek.Otevri(sada, chyba))
            return {};
        if (forest::TOddeleni* odd = celek.NactiOddeleniCislo(cislo, zpravy))
            for (auto* dil : forest::Cleny<forest::TDilec>(odd->DilecMN()))
                for (auto* por : forest::Cleny<forest::TPorost>(dil->GetPorostMN()))
                    for (auto* s : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()))
                        psk << s->PSK;
        return psk;
    }
    forest::TNastaveniCelku nastaveni_;
    QString odd_, dil_, por_;
    QStringList skupiny_;
};

TEST_F(RozdeleniSady, StandGroupsMoveToTheCompartmentOfTheirLargestRow)
{
    const QString tabulka = Cesta(QStringLiteral("R.DB"));
    const QStringList s{"ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni", "CISLO"};
    // Group 0 has area 1 for compartment 50 and 2 for 60, so it goes to 60. Group 1 is moved to 50
    // by its first row alone: area 0 rules out 70, and new compartment 0 rules out the last row.
    // The rows with ZZZ and Q match nothing in the source.
    Tabulka(tabulka, s,
            {{odd_, dil_, por_, skupiny_[0], "1", "50", "1"},
             {odd_, dil_, por_, skupiny_[0], "2", "60", "2"}, // the larger area wins
             {odd_, dil_, por_, skupiny_[1], "1", "50", "3"},
             {odd_, dil_, por_, skupiny_[1], "0", "70", "4"},  // no area: nothing moves
             {odd_, dil_, por_, "ZZZ", "1", "50", "5"},
             {odd_, "Q", por_, skupiny_[1], "1", "50", "6"},
             {odd_, dil_, por_, skupiny_[1], "1", "0", "7"}}); // no new compartment
    const QString cil = Cesta(QStringLiteral("data/CIL"));
    QString chyby;
    // Rows naming parts the source lacks are reported by their CISLO, but the run still succeeds.
    ASSERT_EQ(Spust(QStringLiteral("rozdeleni"), tabulka, cil, chyby), 0) << chyby.toStdString();
    QStringList cisla = forest::CislaOddeleniParadox(cil);
    for (QString& c : cisla)
        c = c.trimmed();
    // The target holds the new compartments only. Neither 70 nor a compartment of the source that
    // no row moved may be in it.
    EXPECT_EQ(cisla, (QStringList{"50", "60"}));
    EXPECT_EQ(Skupiny(cil, QStringLiteral("60")), QStringList{skupiny_[0]});
    EXPECT_EQ(Skupiny(cil, QStringLiteral("50")), QStringList{skupiny_[1]});
    EXPECT_TRUE(chyby.contains(QStringLiteral("na řádku č.5 je SKUPINA ZZZ která není ve zdroji."))) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral("na řádku č.6 je DILEC Q který není ve zdroji."))) << chyby.toStdString();

    // Whole stands, and a table without the columns it needs.
    const QString porosty = Cesta(QStringLiteral("P.DB"));
    // One row per stand is enough: the whole stand goes to 80 a 1 with its groups in their old
    // order.
    Tabulka(porosty, {"ODDELENI", "DILEC", "POROST", "NOddeleni", "NDILEC", "NPOROST", "PLOCHA"},
            {{odd_, dil_, por_, "80", "a", "1", "1"}});
    const QString cil2 = Cesta(QStringLiteral("data/CIL2"));
    ASSERT_EQ(Spust(QStringLiteral("rozdeleni-porostu"), porosty, cil2, chyby), 0) << chyby.toStdString();
    EXPECT_EQ(Skupiny(cil2, QStringLiteral("80")), skupiny_);
    // The table of stands does not serve the change by groups, which also needs SKUPINA and CISLO.
    EXPECT_EQ(Spust(QStringLiteral("rozdeleni"), porosty, Cesta(QStringLiteral("data/CIL3")), chyby), 1);
    EXPECT_TRUE(chyby.contains(QStringLiteral("chybí sloupce SKUPINA, CISLO"))) << chyby.toStdString();
}

// A compartment of the source that does not load (a damaged row) would
// leave its parts out of the new compartments: the change is refused with
// the message naming it, and the target is not made.
TEST_F(RozdeleniSady, ASourceCompartmentThatDoesNotLoadRefusesTheChange)
{
    // The damage comes after SetUp, which had to load the same compartment to pick its groups. A
    // text that is no number in the ID of the first group row keeps that compartment from loading.
    lhcinfo::testy::Poskod(Cesta(QStringLiteral("data/ZDROJ")), QStringLiteral("PS.DB"),
                           {.TextovySloupec = QStringLiteral("ID"), .TextPrvnihoRadku = QStringLiteral("x1")});
    const QString tabulka = Cesta(QStringLiteral("R.DB"));
    // The row itself is valid, so the refusal can come only from the damaged source.
    Tabulka(tabulka, {"ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni", "CISLO"},
            {{odd_, dil_, por_, skupiny_[0], "1", "50", "1"}});
    const QString cil = Cesta(QStringLiteral("data/CIL"));
    QString chyby;
    EXPECT_EQ(Spust(QStringLiteral("rozdeleni"), tabulka, cil, chyby), 1) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral("Oddělení %1 nelze načíst").arg(odd_))) << chyby.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cil));
}

} // namespace
