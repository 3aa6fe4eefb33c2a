// The notebook's commands and flags without its window: a species tallied,
// computed from curve files the test writes and recorded; choosing,
// restoring and removing species; the enabled controls.
#include "programs/pastov/core/stavzapisniku.h"
#include "programs/pastov/tests/krivkysoubory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

pastov::TStavZapisniku Zapisnik()
{
    pastov::TStavZapisniku z;
    z.NastavTlStupne(4, 10);
    return z;
}

TEST(StavZapisniku, ClassLayouts)
{
    struct TPripad {
        int Sirka;
        double Prvni;
        int Tridy;
        double Posledni;
    };
    pastov::TStavZapisniku z;
    for (const TPripad& c : {TPripad{4, 10, 21, 90}, TPripad{4, 8, 21, 88}, TPripad{4, 7, 22, 91}, TPripad{2, 8, 42, 90},
                             TPripad{1, 10, 81, 90}}) {
        z.NastavTlStupne(c.Sirka, c.Prvni);
        EXPECT_EQ(c.Tridy, z.PocTlStForm());
        EXPECT_DOUBLE_EQ(c.Posledni, z.Prac.Stupne.back().Tloustka);
    }
    for (const auto& [sirka, prvni] : {std::pair{1, 8.0}, {2, 8.0}, {3, 9.0}, {4, 10.0}}) {
        z.ZmenSirku(sirka);
        EXPECT_DOUBLE_EQ(prvni, z.PrvniTlSt());
    }
}

TEST(StavZapisniku, ATallyComputedAndRecorded)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    pastov::TStavZapisniku z = Zapisnik();
    // Right after start: saved, only a new species possible.
    pastov::TPovoleni p = z.Povoleni();
    EXPECT_TRUE(z.Drzeni.Ulozeno);
    EXPECT_TRUE(p.NovaDrevina && p.TlStupne && p.CteniDat);
    EXPECT_FALSE(p.ZapForm || p.StrKm || p.VypZas || p.Zaznam || p.CbUlozeno);

    ASSERT_TRUE(z.NovaDrevina(QStringLiteral("SM")));
    EXPECT_FALSE(z.NovaDrevina(QStringLiteral("SM")));
    EXPECT_EQ(QStringLiteral("sm "), z.Prac.KodPocDle);
    p = z.Povoleni();
    EXPECT_TRUE(p.ZapForm && p.Zaznam);
    EXPECT_FALSE(p.TlStupne || p.StrKm || p.NovaDrevina || p.CteniDat);
    // An empty tally keeps the mean values disabled.
    z.NastavCetnost(2, 0);
    EXPECT_FALSE(z.Povoleni().StrKm);
    z.NastavCetnost(2, 10);
    z.NastavCetnost(3, 5);
    EXPECT_DOUBLE_EQ(15, z.Prac.Stupne[0].Cetnost);
    EXPECT_TRUE(z.Povoleni().StrKm);
    EXPECT_FALSE(z.Povoleni().VypZas);
    ASSERT_TRUE(z.OdvodTloustku());
    EXPECT_TRUE(z.Prac.TloustkaOdvozena);
    EXPECT_NEAR(15.5, z.Prac.StredniTloustka, 0.2);
    z.ZadejVysku(11.5);
    EXPECT_TRUE(z.Povoleni().VypZas);
    EXPECT_TRUE(z.Vypocitej(dir.path()).empty());
    EXPECT_EQ(1000, z.Prac.CisloKrivky);
    EXPECT_TRUE(z.P.Vypocteno);
    EXPECT_GT(z.Prac.Stupne[0].Objem, 0);
    EXPECT_FALSE(z.Povoleni().Souhrn);
    z.Zaznamenej();
    p = z.Povoleni();
    EXPECT_TRUE(p.Souhrn && p.NovaDrevina && p.VyberDrevin && p.CbZaznamenano);
    EXPECT_FALSE(p.BZeZaznamu);
    ASSERT_EQ(1u, z.Porost.Dreviny.size());
    EXPECT_TRUE(z.Porost.Dreviny[0].Vypocteno);
    EXPECT_DOUBLE_EQ(z.Prac.Stupne[0].Objem, z.Porost.Dreviny[0].Stupne[0].Objem);
    EXPECT_FALSE(z.Drzeni.Ulozeno);
    // A typed diameter is kept by "Tloušťka".
    z.ZadejTloustku(20);
    ASSERT_TRUE(z.OdvodTloustku());
    EXPECT_DOUBLE_EQ(20, z.Prac.StredniTloustka);
    EXPECT_FALSE(z.P.Zaznamenano);
    EXPECT_TRUE(z.Povoleni().BZeZaznamu);
    ASSERT_TRUE(z.ZeZaznamu());
    EXPECT_TRUE(z.P.Zaznamenano);
    EXPECT_NEAR(15.5, z.Prac.StredniTloustka, 0.2);
}

TEST(StavZapisniku, ChoosingAndRemovingSpecies)
{
    pastov::TStavZapisniku z = Zapisnik();
    ASSERT_TRUE(z.NovaDrevina(QStringLiteral("SM")));
    z.NastavCetnost(1, 3);
    // A new species while one is unrecorded: the user records first; the
    // choice of another species records the one on screen.
    ASSERT_TRUE(z.NovaDrevina(QStringLiteral("BK")));
    z.NastavCetnost(4, 7);
    z.VyberDrevinu(QStringLiteral("SM"));
    ASSERT_EQ(1u, z.Porost.Dreviny.size());
    EXPECT_EQ(QStringLiteral("BK "), z.Porost.Dreviny[0].KodDreviny);
    // SM was never recorded: the working data stay those of BK's tally.
    EXPECT_DOUBLE_EQ(7, z.Prac.Stupne[0].Cetnost);
    z.VyberDrevinu(QStringLiteral("BK"));
    EXPECT_EQ(QStringLiteral("BK "), z.Prac.KodDreviny);

    // Removing a species while others remain, or the last one of a stand
    // that has a key, leaves the stand unsaved; the last one of a stand
    // without a key leaves an empty notebook marked saved.
    struct TPripad {
        int Klic;
        int Druhu;
        bool Ulozeno;
    };
    for (const TPripad& c : {TPripad{0, 2, false}, TPripad{5, 2, false}, TPripad{5, 1, false}, TPripad{0, 1, true}}) {
        pastov::TStavZapisniku s = Zapisnik();
        for (const char* kod : {"SM", "BK"}) {
            if (c.Druhu == 1 && QLatin1String(kod) == QLatin1String("BK"))
                break;
            s.NovaDrevina(QLatin1String(kod));
            s.NastavCetnost(1, 1);
            s.Zaznamenej();
        }
        s.Drzeni = {c.Klic, true};
        s.ZrusDrevinu();
        EXPECT_EQ(c.Ulozeno, s.Drzeni.Ulozeno) << c.Klic << ' ' << c.Druhu;
        EXPECT_EQ(c.Druhu - 1, s.Dreviny.size());
        EXPECT_EQ(std::size_t(c.Druhu - 1), s.Porost.Dreviny.size());
        EXPECT_EQ(c.Druhu == 1, s.Povoleni().TlStupne);
    }
}

TEST(StavZapisniku, RemovingEverything)
{
    pastov::TStavZapisniku z = Zapisnik();
    z.Porost.Odd = 12;
    z.Porost.Psk = QStringLiteral("3a");
    z.NovaDrevina(QStringLiteral("SM"));
    z.NastavCetnost(1, 1);
    z.Zaznamenej();
    z.ZrusVse();
    EXPECT_TRUE(z.Dreviny.isEmpty());
    EXPECT_TRUE(z.Porost.Dreviny.empty());
    EXPECT_EQ(0, z.Porost.Odd);
    EXPECT_TRUE(z.Porost.Psk.isEmpty());
    EXPECT_TRUE(z.P.PoStartu);
    EXPECT_TRUE(z.Drzeni.Ulozeno);
}

} // namespace
