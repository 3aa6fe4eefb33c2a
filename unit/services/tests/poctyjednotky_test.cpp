// The unit-wide counts from one walk against the counting recursors run on
// each compartment as it loads, on the sample unit and on an empty one.
#include "unit/services/poctyjednotky.h"

#include "forest/model/counting.h"
#include "forest/model/korekce.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/services/tests/celky.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace forest {
namespace {

// The result is read from the recursor's own counter. The callers below make a new recursor for
// each count, so no count starts from an earlier one.
template <class R>
qint32 Spust(R& r, framework::TElement* vstup)
{
    r.SetInput(vstup);
    r.DoIt();
    return r.pocetElement;
}

// The counts as the counting recursors give them, compartment by compartment.
TPoctyCelku PoctyRekurzory(TLesniCelek& celek)
{
    TPoctyCelku p;
    QStringList zpravy;
    // The first call gives the first compartment, the other gives the next, and null ends the
    // walk. The counting is done inside the loop, while the compartment is the current one.
    for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
        // Must come before the counting: it sees to it that the rows have their parcel parts,
        // which casti then counts.
        ZajistiCastiParcel(*odd);
        auto trida = [&](framework::TClassRef t) {
            framework::TOwned<TPocetPrvku> r(new TPocetPrvku());
            r->PocitanaTrida = t;
            return Spust(*r, odd);
        };
        // The argument goes to TridaClenu, while TridaKontejneru stays TCastParcely, so the three
        // calls differ just in the kind of row whose parts are counted.
        auto casti = [&](framework::TClassRef kontejner) {
            framework::TOwned<TPocetPrvkuVEntite> r(new TPocetPrvkuVEntite());
            r->TridaKontejneru = &TCastParcely::StaticClass();
            r->TridaClenu = kontejner;
            return Spust(*r, odd);
        };
        // Counts species sets instead of species, to find the storeys without any. Such a storey
        // adds one to DrevinyAHoliny, which is how 69 species rows and 3 empty storeys give 72.
        framework::TOwned<TPocetHolin> holiny(new TPocetHolin());
        holiny->PocitanaTrida = &TDrevinaMN::StaticClass();
        p.DrevinyAHoliny += trida(&TDrevina::StaticClass()) + Spust(*holiny, odd);
        p.Bezlesi += trida(&TBezlesi::StaticClass());
        p.JinePozemky += trida(&TJinyPozemek::StaticClass());
        p.Ostatni += trida(&TOstatni::StaticClass());
        p.CastiParcelSkupin += casti(&TPorostniSkupina::StaticClass());
        p.CastiParcelBezlesi += casti(&TBezlesi::StaticClass());
        p.CastiParcelJinychPozemku += casti(&TJinyPozemek::StaticClass());
    }
    return p;
}

TEST(UnitCounts, OneWalkGivesWhatTheCountingRecursorsGive)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    auto celek = celkytest::OtevriCelek(celkytest::KopieVzorku(tmp, QStringLiteral("ZDROJ")), tmp.path());
    QStringList prubeh;
    // Set before the walk, because the progress lines it collects are searched further down for
    // the one of compartment 1.
    celek->RadkaPrubehu = [&prubeh](const QString& t) { prubeh << t; };
    QStringList zpravy;
    const TPoctyJednotky pocty = SpoctiPoctyJednotky(*celek, zpravy);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
    // Counted by a second walk through separate recursors, so agreement is not just one routine
    // compared with itself.
    const TPoctyCelku oracle = PoctyRekurzory(*celek);
    const std::tuple<const char*, qint32, qint32> pripady[] = {
        {"DrevinyAHoliny", pocty.Radky.DrevinyAHoliny, oracle.DrevinyAHoliny},
        {"Bezlesi", pocty.Radky.Bezlesi, oracle.Bezlesi},
        {"JinePozemky", pocty.Radky.JinePozemky, oracle.JinePozemky},
        {"Ostatni", pocty.Radky.Ostatni, oracle.Ostatni},
        {"CastiParcelSkupin", pocty.Radky.CastiParcelSkupin, oracle.CastiParcelSkupin},
        {"CastiParcelBezlesi", pocty.Radky.CastiParcelBezlesi, oracle.CastiParcelBezlesi},
        {"CastiParcelJinychPozemku", pocty.Radky.CastiParcelJinychPozemku, oracle.CastiParcelJinychPozemku},
    };
    for (const auto& [jmeno, spocteno, ocekavano] : pripady)
        EXPECT_EQ(spocteno, ocekavano) << jmeno;
    // The sample's own rows: 69 species rows and 3 storeys without any; two
    // non-forest rows, one other-land and one other-area row.
    EXPECT_EQ(pocty.Radky.DrevinyAHoliny, 69 + 3);
    EXPECT_EQ(pocty.Radky.Bezlesi, 2);
    EXPECT_EQ(pocty.Radky.JinePozemky, 1);
    EXPECT_EQ(pocty.Radky.Ostatni, 1);
    // A lower bound, since a group lying on several parcels has more than one part.
    EXPECT_GE(pocty.Radky.CastiParcelSkupin, 29); // every group at least one part
    EXPECT_GT(pocty.Majitelu, 0);
    // The single counts repeat the walk and agree.
    EXPECT_EQ(PocetDrevinAHolin(*celek), pocty.Radky.DrevinyAHoliny);
    EXPECT_EQ(PocetCastiParcelBezlesi(*celek), pocty.Radky.CastiParcelBezlesi);
    EXPECT_EQ(PocetMajitelu(*celek), pocty.Majitelu);
    // Seven row counts and the number of owners, each as a name, a tab and the value.
    EXPECT_EQ(RadkyPoctu(pocty).size(), 8);
    EXPECT_EQ(RadkyPoctu(pocty).first(), QStringLiteral("PocetDrevinAHolin\t72"));
    EXPECT_TRUE(prubeh.contains(QStringLiteral(" Načítám majitele a katastry z oddělení 1")));
    // The grouping is the header's child, built again by each walk.
    framework::TOwnerEntity* kat = GetKatDleMaj(*celek);
    ASSERT_TRUE(kat);
    EXPECT_EQ(kat->GetOwner(0), celek->LHC());
    // This overload takes the grouping instead of the unit, so it checks that the tree left under
    // the header holds the same owners as were reported.
    EXPECT_EQ(forest::PocetMajitelu(*kat), pocty.Majitelu);
}

TEST(UnitCounts, AUnitWithoutCompartmentsCountsNothing)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    const QString zdroj = celkytest::KopieVzorku(tmp, QStringLiteral("PRAZDDATA/ZDROJ"));
    // Added before the unit is opened. The set then has a header row but still no compartment, so
    // the walk ends at once.
    celkytest::PridejRadek(zdroj, "LHC.DB", {{"ID", 1}, {"LHC_KOD", 100}});
    auto celek = celkytest::OtevriCelek(zdroj, tmp.path());
    QStringList zpravy;
    const TPoctyJednotky pocty = SpoctiPoctyJednotky(*celek, zpravy);
    for (const QString& radek : RadkyPoctu(pocty))
        EXPECT_TRUE(radek.endsWith(QStringLiteral("\t0"))) << radek.toStdString();
    EXPECT_EQ(PocetMajitelu(*celek), 0);
}

} // namespace
} // namespace forest
