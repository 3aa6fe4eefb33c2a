// The thinning-percentage table and the area check of a selection.
#include "storage/paradox98/datahelpers.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"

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

// One area table of the LHP database with rows (unit, unit id,
// compartment, compartment id, subcompartment, stand).
void Tabulka(const QString& adresar, const QString& jmeno, const QList<std::tuple<int, int, int, int, const char*, const char*>>& radky)
{
    using platform::db::TFieldType;
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(jmeno + QStringLiteral(".DB"));
    for (const char* sloupec : {"LHC_KOD", "LHC_KOD_ID", "ODD", "ODD_ID"})
        t.FieldDefs().Add(QLatin1String(sloupec), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("DIL"), TFieldType::ftString, 2);
    t.FieldDefs().Add(QStringLiteral("POR"), TFieldType::ftString, 2);
    t.CreateTable();
    t.Open();
    for (const auto& [kod, kodId, odd, oddId, dil, por] : radky) {
        t.Append();
        t.Fields(0).SetAsInteger(kod);
        t.Fields(1).SetAsInteger(kodId);
        t.Fields(2).SetAsInteger(odd);
        t.Fields(3).SetAsInteger(oddId);
        t.Fields(4).SetAsString(QLatin1String(dil));
        t.Fields(5).SetAsString(QLatin1String(por));
        t.Post();
    }
}

TEST(DataHelpers, SelectionHasAreaRows)
{
    QTemporaryDir tmp;
    // Compartment 1 has stand groups, 2 non-forest land, 3 other land only,
    // 4 nothing; unit 601 with id 7 (unit 602 has compartment 4).
    Tabulka(tmp.path(), QStringLiteral("POROST_SKUP"), {{601, 7, 1, 11, "a", "1"}, {601, 7, 1, 11, "b", "2"}, {602, 8, 4, 44, "a", "1"}});
    Tabulka(tmp.path(), QStringLiteral("BEZLESI"), {{601, 7, 2, 22, "a", "1"}});
    Tabulka(tmp.path(), QStringLiteral("JINE_POZ"), {{601, 7, 3, 33, "c", "1"}, {601, 7, 2, 22, "a'", "1"}});
    struct {
        int kod, kodId, odd, oddId;
        const char *dil, *por;
        bool plochy;
    } const pripady[] = {
        {601, 7, 1, 11, "", "", true},
        {601, 7, 1, 11, "b", "2", true},
        {601, 7, 1, 11, "b", "1", false}, // both narrow, together
        {601, 7, 1, 11, "a", "", false},  // a stand of subcompartment a with no designation
        {601, 7, 2, 22, "", "", true},
        {601, 7, 3, 33, "", "", true},    // after all three counts
        {601, 7, 3, 33, "c", "1", true},
        {601, 7, 4, 44, "", "", false},
        {602, 7, 4, 44, "", "", false},   // the unit id must match too
        {601, 7, 1, 12, "", "", false},
        {601, 7, 2, 22, "a'", "1", true}, // a quote is a value, never part of the statement
        {601, 7, 2, 22, "a' or '1'='1", "1", false},
    };
    platform::db::TQuery dotaz;
    dotaz.SetDatabaseName(tmp.path());
    for (const auto& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.kod << "/" << c.kodId << " " << c.odd << "/" << c.oddId << " " << c.dil << " " << c.por);
        EXPECT_EQ(storage::VyberMaPlochy(dotaz, c.kod, c.kodId, QLatin1String(c.dil), QLatin1String(c.por), c.oddId, c.odd), c.plochy);
        EXPECT_FALSE(dotaz.Active());
    }
}

TEST(DataHelpers, SelectionCheckClosesARefusedQuery)
{
    QTemporaryDir tmp; // no tables at all
    platform::db::TQuery dotaz;
    dotaz.SetDatabaseName(tmp.path());
    EXPECT_THROW(storage::VyberMaPlochy(dotaz, 601, 7, {}, {}, 11, 1), platform::db::EDatabaseError);
    EXPECT_FALSE(dotaz.Active());
}

} // namespace
