// One species computed as the notebook does it: the derived mean diameter,
// the stock from the nearest curve, and the species that stay not computed.
#include "programs/pastov/core/vypocet.h"
#include "programs/pastov/tests/krivkysoubory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Five trees at 10 cm and five at 18 cm, classes of 4 cm from 10 cm.
pastov::TManual225 Drevina(const char* kod, double tloustka, bool odvozena, double vyska)
{
    // Entry 0 is kept for the total, so class i sits at 10 + 4 * (i - 1) cm: entry 1 is 10 cm and
    // entry 3 is 18 cm. The total is left empty here; VypocitejZasobu fills it.
    pastov::TManual225 d;
    d.KodDreviny = QString::fromLatin1(kod);
    d.StredniTloustka = tloustka;
    d.TloustkaOdvozena = odvozena;
    d.StredniVyska = vyska;
    d.Stupne.resize(22);
    d.Stupne[1].Cetnost = 5;
    d.Stupne[3].Cetnost = 5;
    return d;
}

TEST(OdvodTloustku, DerivedOnlyWhenNoneTypedOrDerivedBefore)
{
    // The derived diameter is the quadratic mean: the squares 100 and 324 average 212, whose root
    // is about 14.56, against an arithmetic mean of 14.
    const double dg = std::sqrt((100.0 + 324.0) / 2);
    const std::tuple<const char*, double, bool, double, bool> pripady[] = {
        {"none given", 0, false, dg, true},
        {"typed kept", 18, false, 18, false},
        {"derived before: replaced", 30, true, dg, true},
    };
    for (const auto& [popis, tloustka, odvozena, vysledek, vysledekOdvozena] : pripady) {
        pastov::TManual225 d = Drevina("SM", tloustka, odvozena, 0);
        // Set beforehand to show that the call clears it in all three cases, even where the typed
        // diameter is kept. KruhovaTloustka is also filled each time, whichever diameter wins.
        d.Vypocteno = true;
        ASSERT_TRUE(pastov::OdvodTloustku(d)) << popis;
        EXPECT_NEAR(vysledek, d.StredniTloustka, 1e-12) << popis;
        EXPECT_EQ(vysledekOdvozena, d.TloustkaOdvozena) << popis;
        EXPECT_NEAR(dg, d.KruhovaTloustka, 1e-12) << popis;
        EXPECT_FALSE(d.Vypocteno) << popis;
    }
    // Without any trees there is no mean to derive: the call returns false and the diameter stays
    // 0.
    pastov::TManual225 prazdna;
    prazdna.Stupne.resize(22);
    EXPECT_FALSE(pastov::OdvodTloustku(prazdna));
    EXPECT_EQ(0, prazdna.StredniTloustka);
}

TEST(VypocitejZasobu, StockFromTheNearestCurve)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    pastov::TManual225 d = Drevina("SM", 15, false, 11.5);
    EXPECT_TRUE(pastov::VypocitejZasobu(dir.path(), d).empty());
    EXPECT_TRUE(d.Vypocteno);
    EXPECT_EQ(QStringLiteral("sm"), d.KodPocDle);
    EXPECT_EQ(1000, d.CisloKrivky);
    // The three classes get 0.10, 0.14 and 0.18 per tree. Entry 0 sums the volumes, 5 * 0.10 + 5 *
    // 0.18 = 1.4, and its unit volume is that sum over 10 trees, 0.14, not a reading from the
    // curve.
    EXPECT_NEAR(0.10, d.Stupne[1].ObjemJedn, 1e-12);
    EXPECT_NEAR(0.5, d.Stupne[1].Objem, 1e-12);
    EXPECT_NEAR(0.18, d.Stupne[3].ObjemJedn, 1e-12);
    EXPECT_NEAR(0.14, d.Stupne[2].ObjemJedn, 1e-12); // a class without trees has its unit volume
    EXPECT_EQ(0, d.Stupne[2].Objem);
    EXPECT_NEAR(1.4, d.Stupne[0].Objem, 1e-12);
    EXPECT_EQ(10, d.Stupne[0].Cetnost);
    EXPECT_NEAR(0.14, d.Stupne[0].ObjemJedn, 1e-12);

    // A stem of 40 cm and 30 m brings a warning of seven strings, yet the stock is computed. A
    // non-empty result therefore does not mean failure; Vypocteno tells the two apart.
    pastov::TManual225 mimo = Drevina("SM", 40, false, 30);
    const std::vector<QStringList> varovani = pastov::VypocitejZasobu(dir.path(), mimo);
    ASSERT_EQ(1u, varovani.size());
    EXPECT_EQ(7, varovani[0].size());
    EXPECT_TRUE(mimo.Vypocteno);
}

TEST(VypocitejZasobu, SpeciesThatStayNotComputed)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    // The last field is only the first string of the expected message. A missing height and a
    // missing diameter share one text, and a species without curves has another.
    const std::tuple<const char*, pastov::TManual225, const char*> pripady[] = {
        {"no height", Drevina("SM", 15, false, 0), "Dřevina SM nemá zadanou tloušťku a výšku středního kmene,"},
        {"no diameter", Drevina("SM", 0, false, 12), "Dřevina SM nemá zadanou tloušťku a výšku středního kmene,"},
        {"no curve in the files", Drevina("BR", 15, false, 12), "Pro dřevinu BR nejsou v souborech Pastov křivky."},
        {"no curve species", Drevina("LPS", 15, false, 12), "Pro dřevinu LPS nejsou v souborech Pastov křivky."},
    };
    // The species is taken by copy because VypocitejZasobu writes into it and the table is const.
    for (auto [popis, d, zprava] : pripady) {
        const std::vector<QStringList> zpravy = pastov::VypocitejZasobu(dir.path(), d);
        ASSERT_EQ(1u, zpravy.size()) << popis;
        EXPECT_EQ(QString::fromUtf8(zprava), zpravy[0].first()) << popis;
        EXPECT_FALSE(d.Vypocteno) << popis;
        EXPECT_EQ(0, d.Stupne[0].Objem) << popis;
    }
}

} // namespace
