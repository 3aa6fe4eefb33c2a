// The growth tables: their index functions, the two stock look-ups and the
// load of the code list's RustTab.DB.
#include "programs/tezprocenta/rustovetabulky.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tezprocenta;

namespace {

// Table sm at site index 24 (class 7): age row 10 with stocks at the
// projected ages 10..25, age row 20 at projected age 20 and 30; the
// projected-age column of 40 years is left empty in row 10.
std::unique_ptr<TRustoveTabulky> RucniTabulky()
{
    auto t = std::make_unique<TRustoveTabulky>();
    t->Vloz(0, 24, 10, 10, 4);
    t->Vloz(0, 24, 10, 15, 8);
    t->Vloz(0, 24, 10, 20, 20);
    t->Vloz(0, 24, 10, 25, 30);
    t->Vloz(0, 24, 10, 30, 50);
    t->Vloz(0, 24, 20, 20, 40);
    t->Vloz(0, 24, 20, 30, 100);
    t->Vloz(0, 24, 20, 0, 999); // no projected age: left out
    t->Vloz(0, 28, 30, 30, 70);
    t->Dokonci();
    return t;
}

} // namespace

TEST(RustoveTabulky, IndexoveFunkce)
{
    const std::tuple<int, int, int, int, int> pripady[] = {
        // value, age row, ten-year column, five-year column, bonita class
        {0, 1, 1, 1, 1}, {10, 1, 1, 1, 1}, {15, 1, 1, 2, 2}, {25, 2, 3, 4, 7},
        {130, 12, 25, 25, 13}, {500, 12, 25, 25, 13}, {12, 1, 1, 1, 1}, {24, 2, 3, 3, 7}, {36, 3, 5, 6, 13},
    };
    for (const auto& [x, radek, deset, pet, trida] : pripady) {
        EXPECT_EQ(TRustoveTabulky::VekovyRadek(x), radek) << x;
        EXPECT_EQ(TRustoveTabulky::DesetiletySloupec(x), deset) << x;
        EXPECT_EQ(TRustoveTabulky::PetiletySloupec(x), pet) << x;
        EXPECT_EQ(TRustoveTabulky::BonitniTrida(x), trida) << x;
    }
}

TEST(RustoveTabulky, ZasobyARozsahBonit)
{
    const auto t = RucniTabulky();
    EXPECT_EQ(t->NejnizsiBonita(0), 24);
    EXPECT_EQ(t->NejvyssiBonita(0), 28);
    EXPECT_EQ(t->NejnizsiBonita(1), 100);
    EXPECT_EQ(t->PrvniVek(0, 24), 10);
    EXPECT_EQ(t->PrvniVek(0, 28), 30);
    EXPECT_EQ(t->PrvniVek(0, 12), 10); // below the range: the lowest bonita present
    EXPECT_EQ(t->PrvniVek(1, 24), 0);
    struct Pripad {
        int tabulka, bonita, vek, vekPred;
        double zasoba;
        const char* proc;
    };
    const Pripad pripady[] = {
        {0, 0, 10, 20, 0, "site index 0"},
        {0, 24, 10, 10, 4, "age row 10, projected 10 (the value of column 1)"},
        {0, 24, 10, 20, 20 + (100 - 20) / 10.0 * 0, "age 10: the row of 10 years"},
        {0, 24, 15, 20, 20 + (100 - 20) / 10.0 * 5, "age 15: between rows 10 (20) and 20 (100 at 30)"},
        {0, 22, 15, 20, 60, "a bonita below the range becomes the lowest"},
        {0, 24, 120, 20, 0, "no value in row 12: 0"},
        {1, 24, 10, 20, 0, "a table without values"},
        {-1, 24, 10, 20, 0, "no table"},
    };
    for (const Pripad& p : pripady)
        EXPECT_DOUBLE_EQ(t->ZasobaZRustoveTabulky(p.tabulka, p.bonita, p.vek, p.vekPred), p.zasoba) << p.proc;
}

TEST(RustoveTabulky, MladyPorost)
{
    const auto t = RucniTabulky();
    const std::tuple<int, int, double, const char*> pripady[] = {
        {24, 10, 4, "column of 10 years, next 8 at 15 years, at its start"},
        {24, 12, 4 + (8 - 4) / 5.0 * 2, "between the five-year columns"},
        {24, 27, 30 + (50 - 30) / 5.0 * 2, "between 25 and 30"},
        {24, 32, 50, "the next column holds no value: the lower one"},
        {24, 45, 0, "no value at all"},
        {0, 12, 0, "site index 0"},
        {30, 30, 70, "above the range: bonita 28, first age 30"},
    };
    for (const auto& [bonita, vekPred, zasoba, proc] : pripady)
        EXPECT_DOUBLE_EQ(t->ZasobaMladehoPorostu(0, bonita, vekPred), zasoba) << proc;
}

TEST(RustoveTabulky, NacteniZCiselniku)
{
    TRustoveTabulky t;
    QString chyba;
    ASSERT_TRUE(NactiRustoveTabulky(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), t, chyba)) << chyba.toStdString();
    for (int tabulka = 0; tabulka < kTabulek; ++tabulka) {
        EXPECT_EQ(t.NejnizsiBonita(tabulka), 20) << tabulka;
        EXPECT_EQ(t.NejvyssiBonita(tabulka), 32) << tabulka;
    }
    EXPECT_DOUBLE_EQ(t.ZasobaZRustoveTabulky(3, 20, 50, 50), 152); // BK, 20, 50, 50: Z_HR_H 152
    EXPECT_DOUBLE_EQ(t.ZasobaZRustoveTabulky(3, 20, 40, 60), 194);
    EXPECT_GT(t.ZasobaZRustoveTabulky(0, 32, 100, 100), t.ZasobaZRustoveTabulky(0, 20, 100, 100));
}

TEST(RustoveTabulky, ChybnyCiselnik)
{
    TRustoveTabulky t;
    QString chyba;
    EXPECT_FALSE(NactiRustoveTabulky(QStringLiteral("/nonexistent-dir"), t, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("RustTab.DB")));
}
