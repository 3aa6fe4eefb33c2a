// The sums of the area tables over compartments of the sample unit, their
// cadastres, office totals, categories and order.
#include "programs/brandul/areas/sums.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "forest/model/bookvalues.h"
#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/ui/scriptedinteraction.h"
#include "unit/core/lesnicelek.h"

#include <gtest/gtest.h>

namespace brandul::areas {
namespace {

using AreaSums = testing::TOpenedSample;

double CategorySum(const TKatastr& k)
{
    double sum = 0;
    for (int c = 11; c <= 14; ++c)
        sum += k.PlochaPot_Vlast(c);
    return sum;
}

TEST_F(AreaSums, CadastresAddUpToTheCompartment)
{
    TSumarLHC sumar;
    sumar.PripoctiOddeleni(*odd_);
    ASSERT_FALSE(sumar.Katastry().empty());
    EXPECT_GT(sumar.PorostniPuda, 0);
    double puda = 0;
    double pupfl = 0;
    double ostatni = 0;
    for (const auto& k : sumar.Katastry()) {
        EXPECT_EQ(k->Jmeno(), QStringLiteral("KATA %1").arg(k->OznKatastr));
        puda += k->porostniPuda;
        pupfl += k->porostniPuda + k->Bezlesi + k->jinePozemky;
        ostatni += k->OstatniPozemky;
        EXPECT_NEAR(CategorySum(*k), k->porostniPuda + k->Bezlesi + k->jinePozemky, 1e-9);
    }
    EXPECT_NEAR(pupfl, sumar.PlochaPUPFL, 1e-6);
    EXPECT_NEAR(ostatni, sumar.Plochaostatni, 1e-6);
    EXPECT_GT(puda, 0);
    EXPECT_NEAR(puda, sumar.PorostniPuda, 1e-6);
    EXPECT_FALSE(sumar.MajitelLHC.isEmpty());
    // All cadastres, and the same compartment twice doubles every sum.
    sumar.SetAktualniOkres(-1);
    EXPECT_NEAR(sumar.KatastrZaOkres()->porostniPuda, puda, 1e-9);
    const double pred = sumar.PorostniPuda;
    sumar.PripoctiOddeleni(*odd_);
    EXPECT_NEAR(sumar.PorostniPuda, 2 * pred, 1e-9);
    sumar.SetAktualniOkres(-1);
    EXPECT_NEAR(sumar.KatastrZaOkres()->porostniPuda, 2 * puda, 1e-9);
    sumar.SetAktualniOkres(987654);
    EXPECT_EQ(sumar.KatastrZaOkres()->porostniPuda, 0);
}

TEST_F(AreaSums, LandUsesReportAWrongUseOnceAJob)
{
    QStringList chybne;
    const std::array<double, 17> plochy = forest::PlochyDleVyuziti(*odd_, chybne);
    ASSERT_FALSE(chybne.isEmpty()); // the sample's compartment holds a row of a wrong use
    std::array<double, 17> cteni{};
    for (int k = 1; k <= 17; ++k) {
        odd_->PoradiAktualnihoKatastruZeSkupin = k;
        cteni[size_t(k - 1)] = forest::PlochaAktualnihoVyuziti(*odd_);
    }
    EXPECT_EQ(plochy, cteni);
    // Each wrong use once, however often the job sums the element again.
    const struct {
        bool Hlasit;
        int Behu; // sums of the same element in one job
        qsizetype Hlaseni;
    } pripady[] = {{true, 1, chybne.size()}, {true, 3, chybne.size()}, {false, 2, 0}};
    for (const auto& p : pripady) {
        forest::NastaveniModelu().HlasitChybneVyuziti = p.Hlasit;
        ui_.Clear();
        QSet<QString> nahlasena;
        for (int i = 0; i < p.Behu; ++i) {
            odd_->PoradiAktualnihoKatastruZeSkupin = 1;
            EXPECT_EQ(PlochyVyuziti(*odd_, nahlasena), plochy);
            EXPECT_EQ(odd_->PoradiAktualnihoKatastruZeSkupin, 17);
        }
        const QStringList hlaseni = ui_.Texts(QStringLiteral("inform"));
        EXPECT_EQ(hlaseni.size(), p.Hlaseni) << p.Behu;
        if (p.Hlaseni)
            EXPECT_EQ(hlaseni, chybne);
    }
    forest::NastaveniModelu().HlasitChybneVyuziti = true;
}

TEST(TKatastr, CategoriesOutside11To14CountAs11)
{
    TKatastr k;
    for (int kat : {0, 15, 11, -3}) {
        k.SetAktualniPot_Vlast(kat);
        k.PlochaPot_Vlast() += 1;
    }
    k.SetAktualniPot_Vlast(13);
    k.PlochaPot_Vlast() += 0.5;
    EXPECT_EQ(k.PlochaPot_Vlast(11), 4);
    EXPECT_EQ(k.PlochaPot_Vlast(13), 0.5);
    EXPECT_EQ(k.PlochaPot_Vlast(12), 0);
}

TEST(SeradKatastry, ByOfficeThenCode)
{
    TSumarLHC sumar;
    struct TCase {
        qint64 kod, okres;
    };
    const TCase cases[] = {{700, 300}, {900, 12}, {100, 300}, {500, 12}, {5, 1000000}};
    for (const TCase& c : cases)
        sumar.NajdiNeboPridejKatastr(c.kod, c.okres);
    // The first office met stays with a code met again.
    EXPECT_EQ(sumar.NajdiNeboPridejKatastr(700, 1).Okres, 300);
    SeradKatastry(sumar);
    std::vector<qint64> order;
    for (const auto& k : sumar.Katastry())
        order.push_back(k->OznKatastr);
    // The office 1000000 gives a key above the limit: it is not moved and stays in front.
    EXPECT_EQ(order, (std::vector<qint64>{5, 500, 900, 100, 700}));
}

TEST(ViceNezDveDesetinna, AreasWithMoreThanTwoDecimals)
{
    EXPECT_FALSE(ViceNezDveDesetinna(0.5));
    EXPECT_FALSE(ViceNezDveDesetinna(12.34));
    EXPECT_TRUE(ViceNezDveDesetinna(12.345));
    EXPECT_FALSE(ViceNezDveDesetinna(12.34001));
}

} // namespace
} // namespace brandul::areas
