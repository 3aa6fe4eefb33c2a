// The cadastre conversion table and the thinning-percentage table.
#include "platform/db/table.h"
#include "storage/paradox98/datahelpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(DataHelpers, ThinningPercentages)
{
    struct {
        int skupina, zakmeneni, dekada, procento;
    } const pripady[] = {{2, 9, 12, 3}, {2, 6, 3, 0}, {1, 10, 2, 14}, {5, 7, 1, 0}, {3, 12, 1, 19}, {0, 8, 1, 0}};
    for (const auto& p : pripady)
        EXPECT_EQ(storage::ProbirkoveProcentoZTabulky(p.skupina, p.zakmeneni, p.dekada), p.procento)
            << p.skupina << "/" << p.zakmeneni << "/" << p.dekada;
}

TEST(DataHelpers, CadastreConversionBothWays)
{
    QTemporaryDir tmp;
    platform::db::TTable t;
    t.SetDatabaseName(tmp.path());
    t.SetTableName(QStringLiteral("9_6_WIN.DB"));
    t.SetTableType(platform::db::TTableType::ttParadox);
    for (const char* pole : {"KATUZ", "N_KATUZ", "IDENTCIS"})
        t.FieldDefs().Add(QLatin1String(pole), platform::db::TFieldType::ftInteger);
    t.IndexDefs().Add(QString(), QStringLiteral("KATUZ"), platform::db::ixPrimary);
    t.CreateTable();
    t.Open();
    for (const auto& [stary, novy, ident] : {std::tuple{100, 7001, 600100}, {200, 7002, 600200}}) {
        t.Append();
        t.FieldByName(QStringLiteral("KATUZ")).SetAsInteger(stary);
        t.FieldByName(QStringLiteral("N_KATUZ")).SetAsInteger(novy);
        t.FieldByName(QStringLiteral("IDENTCIS")).SetAsInteger(ident);
        t.Post();
    }
    const storage::TKatastr6 nalezeny = storage::NajdiKatastr6(200, t, nullptr);
    EXPECT_TRUE(nalezeny.Nalezen);
    EXPECT_EQ(nalezeny.Katastr6, 600200);
    EXPECT_EQ(nalezeny.ORP, 0);
    const storage::TKatastr6 blizky = storage::NajdiKatastr6(150, t, nullptr);
    EXPECT_FALSE(blizky.Nalezen);
    EXPECT_EQ(blizky.Katastr6, 600200); // the row reached
    EXPECT_EQ(storage::NajdiStaryKatastr(7001, t), 100);
    EXPECT_EQ(storage::NajdiStaryKatastr(7500, t), -1); // beyond the last row
    EXPECT_EQ(storage::PrevedKatastrDle2001(7003, t), -1);
}

} // namespace
