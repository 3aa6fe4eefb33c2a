// Stand keys: the first key of an empty directory, reuse of deleted rows,
// deletion keeping the key, the default unit of new stands.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/davka.h"
#include "programs/davudere/tests/spusteny.h"

#include "platform/db/table.h"

#include <gtest/gtest.h>

namespace davudere {
namespace {

// A started program with a short way to its stand table. It is the program's own open table, so a
// test sees the row on which the called function left it.
struct TProgram : test::TSpusteny {
    platform::db::TTable& Por() { return Program.Tabulky.RelPor(); }
};

TEST(Porosty, PrvniKlicPrazdnehoAdresare)
{
    TProgram t;
    EXPECT_EQ(NovyPorost(t.Program.Tabulky, t.Program.Spojeni.Vychozi), 1);
    ASSERT_TRUE(t.Por().FindKey({1}));
    EXPECT_TRUE(t.Por().FieldByName("USED").AsBoolean());
    // With no stand to take a unit from, the default unit is empty, and the new row then holds a
    // null code, not 0.
    EXPECT_TRUE(t.Por().FieldByName("LHC_KOD").IsNull());
    EXPECT_EQ(t.Por().FieldByName("LHC_NAZ").AsString(), "");
    EXPECT_EQ(NovyPorost(t.Program.Tabulky, t.Program.Spojeni.Vychozi), 2);
}

TEST(Porosty, ZrusenyRadekSePouzijeZnovu)
{
    TProgram t;
    TVychoziLhc lhc{123, QStringLiteral("Horní")};
    // Makes the keys 1 to 4.
    for (int i = 0; i < 4; ++i)
        NovyPorost(t.Program.Tabulky, lhc);
    // Stand 2 has a stored notebook; deleting it keeps the row and the key.
    t.Program.Zapisnik.Otevri(2);
    // Cells are given as column, row: row 0 of column 2 holds the species code and row 1 its count
    // at the first station.
    t.Program.Zapisnik.ZaujKm.NastavBunku(2, 0, "SM");
    t.Program.Zapisnik.ZaujKm.NastavBunku(2, 1, "12");
    t.Program.Zapisnik.VypocitejAUloz();
    t.Program.Zapisnik.ZavriBezOhledu();
    // Deleted in the order 3, 2 on purpose: the reuse below gives 2 first, which shows that the
    // key decides and not the order of deleting.
    ZrusPorost(t.Program.Tabulky, 3);
    ZrusPorost(t.Program.Tabulky, 2);
    ASSERT_TRUE(t.Por().FindKey({2}));
    EXPECT_FALSE(t.Por().FieldByName("USED").AsBoolean());
    for (const char* pole : {"LHC_KOD", "LHC_NAZ", "ODD", "PLOCHA", "KODPOROSTU"})
        EXPECT_TRUE(t.Por().FieldByName(pole).AsString().isEmpty()) << pole;
    for (platform::db::TTable* tab : {&t.Program.Tabulky.RelZap(), &t.Program.Tabulky.RelSest()}) {
        // The range narrows the table to the rows of stand 2. It is lifted again because the
        // program shares this table object and would otherwise go on seeing just that stand.
        tab->SetRange({2}, {2});
        EXPECT_EQ(tab->RecordCount(), 0);
        tab->CancelRange();
    }
    // Deleting empties a row but does not remove it, so four rows remain.
    EXPECT_EQ(t.Por().RecordCount(), 4);
    // The first deleted row (by key) is taken, then the other, then max + 1.
    EXPECT_EQ(NovyPorost(t.Program.Tabulky, lhc), 2);
    EXPECT_EQ(t.Por().FieldByName("LHC_NAZ").AsString(), "Horní");
    EXPECT_EQ(NovyPorost(t.Program.Tabulky, lhc), 3);
    // No freed row is left, so the key is the highest one plus one: 4 + 1 = 5.
    EXPECT_EQ(NovyPorost(t.Program.Tabulky, lhc), 5);
    EXPECT_EQ(SeznamPorostu(t.Program.Tabulky).size(), 5u);
}

TEST(Porosty, SeznamAKodPorostu)
{
    TProgram t;
    // Entered out of order, so that the sorted list differs from the order of the keys.
    const char* const oznaceni[][3] = {{"5", "b", "2"}, {"5", "a", "1"}, {"3", "c", "1"}};
    for (const auto& o : oznaceni) {
        const int klic = NovyPorost(t.Program.Tabulky, {7, "L"});
        t.Program.Zapisnik.Otevri(klic);
        // The code joins unit, section, part, stand and storey: 7, 5, b, 2 and 1 give "75b21". The
        // header stays stored although the notebook is then closed regardless of changes.
        NastavHlavicku(t.Program.Zapisnik, {"7", o[0], o[1], o[2], "", "1", "1", "50", "L"});
        t.Program.Zapisnik.ZavriBezOhledu();
    }
    const std::vector<TPorostSeznamu> s = SeznamPorostu(t.Program.Tabulky);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].KodPorostu, "73c11");
    EXPECT_EQ(s[1].KodPorostu, "75a11");
    EXPECT_EQ(s[2].KodPorostu, "75b21");
    // "75a11" was the second stand made, hence key 2. Keys start at 1, which leaves 0 free to mean
    // not found.
    EXPECT_EQ(KlicPorostu(t.Program.Tabulky, "75a11"), 2);
    EXPECT_EQ(KlicPorostu(t.Program.Tabulky, "nic"), 0);
    // A deleted stand is not found by its old code.
    ZrusPorost(t.Program.Tabulky, 2);
    EXPECT_EQ(KlicPorostu(t.Program.Tabulky, "75a11"), 0);
}

TEST(Porosty, VychoziJednotkaZPrvnihoPouzitehoPorostu)
{
    test::TPracoviste p;
    {
        // The inner block destroys the first program before the second one starts on the same
        // directory, so the second has to read the default unit from the stored tables.
        TDavudere program(p.Program);
        QString chyba;
        ASSERT_TRUE(program.Spust(nullptr, {}, chyba));
        NovyPorost(program.Tabulky, {});
        const int klic = NovyPorost(program.Tabulky, {});
        program.Zapisnik.Otevri(klic);
        NastavHlavicku(program.Zapisnik, {"4711", "1", "a", "1", "", "1", "1", "50", "Lesy"});
        program.Zapisnik.ZavriBezOhledu();
        // Stand 1 keeps its row but is no longer used, so the search for the default unit has to
        // pass over it to stand 2 with 4711.
        ZrusPorost(program.Tabulky, 1);
    }
    TDavudere program(p.Program);
    QString chyba;
    ASSERT_TRUE(program.Spust(nullptr, {}, chyba));
    EXPECT_EQ(program.Spojeni.Vychozi.LhcKod.toInt(), 4711);
    EXPECT_EQ(program.Spojeni.Vychozi.LhcNaz, "Lesy");
}

} // namespace
} // namespace davudere
