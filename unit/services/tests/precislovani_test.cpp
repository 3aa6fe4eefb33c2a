// Renumbering a loaded compartment through a renumbering table and
// positioning the data module's tables on a stand.
#include "unit/services/precislovani.h"

#include "forest/codelists/tests/vzorky.h"
#include "forest/model/members.h"
#include "forest/model/tests/modeltree.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox98/ovr98.h"
#include "unit/services/tests/celky.h"

#include <QDir>

namespace forest {
namespace {

// Each test gets a tree of one compartment, 7, with subcompartment 1 and stand A. `lhc` owns it,
// while `odd` and `por` only point into it, so they are valid no longer than `lhc`.
class RenumberingTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc.reset(new TLHCMoje());
        odd = New<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("7"));
        Set(odd, "ODD", QStringLiteral("7"));
        auto* dil = New<TDilec>(odd->DilecMN(), QStringLiteral("1"));
        Set(dil, "DIL", QStringLiteral("1"));
        por = New<TPorost>(dil->GetPorostMN(), QStringLiteral("A"));
        Set(por, "POR", QStringLiteral("A"));
    }
    // Writes the rows into a new precisl.DBF and opens the fixture's own `t` on it. The returned
    // reference is that member, so it must not outlive the test. The first three columns are the
    // old designation that is searched for, the three starting with N the new one that is taken
    // over.
    platform::db::TTable& Tabulka(const std::vector<QStringList>& radky)
    {
        const QString cesta = QDir(tmp.path()).filePath(QStringLiteral("precisl.DBF"));
        vzorky::VytvorTabulku(cesta, {"DILEC:A5", "POROST:A5", "SKUPINA:A10", "NODDELENI:A5", "NDILEC:A5", "NPOROST:A5"},
                              0, radky);
        t.SetDatabaseName(tmp.path());
        t.SetTableName(QStringLiteral("precisl.DBF"));
        t.Open();
        return t;
    }
    // Declared before `t` because members are destroyed in reverse order: the table goes first,
    // and only then is the directory holding its file deleted.
    QTemporaryDir tmp;
    platform::db::TTable t;
    framework::TOwned<TLHC> lhc;
    TOddeleni* odd = nullptr;
    TPorost* por = nullptr;
};

TEST_F(RenumberingTest, BlanksAreIgnoredAndTheLastMatchingRowWins)
{
    // The blanks are placed differently in each row on purpose. Rows two and three have the same
    // key, 1/A/5, once their blanks are dropped, but different new designations.
    platform::db::TTable& tabulka = Tabulka({{"1 ", "A", " 2", "12", "b", "3"},
                                             {"1", "A", "5", "12", "b", "4"},
                                             {"1", " A", "5 ", "13", "c", "1"}});
    // Blanks are ignored on both sides: the key " 1", "A ", "2" meets the row "1 ", "A", " 2" and
    // yields 12 + b + 3, so "12b3". The last two cases each differ from the stored rows in one
    // part only, the group or the subcompartment.
    const std::tuple<const char*, const char*, const char*, bool, const char*> pripady[] = {
        {"1", "A", "2", true, "12b3"},
        {" 1", "A ", "2", true, "12b3"},
        {"1", "A", "5", true, "13c1"}, // found twice: the later row
        {"1", "A", "6", false, ""},
        {"2", "A", "2", false, ""},
    };
    for (const auto& [dil, p, klic, nalezeno, oznaceni] : pripady) {
        // Created anew for each case, so after a miss the joined text is compared with untouched
        // empty fields and not with the previous hit.
        TNoveOznaceni nove;
        EXPECT_EQ(NajdiNoveOznaceni(tabulka, QString::fromLatin1(dil), QString::fromLatin1(p), QString::fromLatin1(klic),
                                    nove),
                  nalezeno)
            << dil << p << klic;
        EXPECT_EQ(nove.Oddeleni + nove.Dilec + nove.Porost, QString::fromLatin1(oznaceni)) << dil << p << klic;
    }
}

// Group 9, BZL 1 and JP 1 have no row with their number and must go. Groups 2 and 5, BZL 2 and OST
// 3 have one and must stay.
TEST_F(RenumberingTest, TheCompartmentKeepsOnlyTheListedRows)
{
    auto* s2 = Group(por, QStringLiteral("2"), 1);
    auto* s5 = Group(por, QStringLiteral("5"), 1);
    Group(por, QStringLiteral("9"), 1); // not listed
    New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"))->BZL = 1;
    New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("2"))->BZL = 2;
    New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"))->JP = 1;
    New<TOstatni>(por->GetOstatniMN(), QStringLiteral("3"))->OST = 3;
    // The table has no column for the kind of row, only the number, so "2" serves group 2 and BZL
    // 2 alike. Group 2 matches rows one and four and takes the later, 20 + a + 1; group 5 matches
    // rows two and three and ends as 13c1.
    platform::db::TTable& tabulka = Tabulka({{"1", "A", "2", "12", "b", "3"},
                                             {"1", "A", "5", "12", "b", "4"},
                                             {"1", "A", "5", "13", "c", "1"},
                                             {"1", "A", "2 ", "20", "a", "1"}, // a land row of number 2 too
                                             {"1", "A", "3", "20", "a", "2"}});
    PrevedNaNoveOznaceni(*odd, tabulka);
    const std::vector<TPorostniSkupina*> skupiny = Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN());
    ASSERT_EQ(skupiny.size(), 2u);
    // Compares pointers: the kept group must be the same object as before, not a new one with
    // equal values, so that `s2` and `s5` can still be read below.
    EXPECT_EQ(skupiny[0], s2);
    EXPECT_EQ(s2->StareOzn, QStringLiteral("20a1"));
    EXPECT_EQ(s5->StareOzn, QStringLiteral("13c1"));
    const std::vector<TBezlesi*> bezlesi = Cleny<TBezlesi>(por->GetBezlesiMN());
    ASSERT_EQ(bezlesi.size(), 1u);
    EXPECT_EQ(bezlesi[0]->BZL, 2);
    EXPECT_EQ(por->GetJinyPozemekMN()->PocetPrvku(), 0);
    EXPECT_EQ(por->GetOstatniMN()->PocetPrvku(), 1);
}

TEST(StandPositioning, EachTableOnTheFirstRowNotLessThanTheKey)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    const QString zdroj = celkytest::KopieVzorku(tmp, QStringLiteral("PRAZDDATA/ZDROJ"));
    const auto pridej = [&](const char* tabulka, std::initializer_list<std::pair<const char*, QVariant>> hodnoty) {
        celkytest::PridejRadek(zdroj, tabulka, hodnoty);
    };
    // Compartment 1 with subcompartments 2 and 4; 4 holds stands 1 and 3.
    pridej("LHC.DB", {{"ID", 1}, {"LHC_KOD", 100}});
    // VAZBA holds the ID of the parent row: the compartment refers to LHC 1, the subcompartments
    // to compartment 10 and the stands to subcompartment 20 or 21.
    pridej("ODDELENI.DB", {{"VAZBA", 1}, {"ODD", 1}, {"ID", 10}});
    pridej("DILEC.DB", {{"VAZBA", 10}, {"DIL", QStringLiteral("2")}, {"ID", 20}});
    pridej("DILEC.DB", {{"VAZBA", 10}, {"DIL", QStringLiteral("4")}, {"ID", 21}});
    pridej("POROST.DB", {{"VAZBA", 20}, {"POR", QStringLiteral("1")}, {"ID", 30}});
    pridej("POROST.DB", {{"VAZBA", 21}, {"POR", QStringLiteral("1")}, {"ID", 31}});
    pridej("POROST.DB", {{"VAZBA", 21}, {"POR", QStringLiteral("3")}, {"ID", 32}});
    auto celek = celkytest::OtevriCelek(zdroj, tmp.path());
    ASSERT_TRUE(celek->GetOvr98());
    storage::TOvr98& ovr = *celek->GetOvr98();
    // Reads the ID of the row on which the table currently stands, which shows where the
    // positioning left it.
    auto id = [&](const char* tabulka) {
        return ovr.Tabulka(QString::fromLatin1(tabulka)).FieldByName(QStringLiteral("ID")).AsString();
    };
    const std::tuple<const char*, const char*, const char*, const char*> pripady[] = {
        {"2", "1", "20", "30"},
        {"4", "3", "21", "32"},
        {"3", "2", "21", "32"}, // subcompartment 3 missing: 4, its first stand at or after 2
        {"4", "0", "21", "31"},
    };
    // All cases run on the same open tables, so each starts where the previous one stopped. The
    // last case has to bring POROST.DB back from row 32 to row 31, which a search going only
    // forward from the current row would miss.
    for (const auto& [d, p, dilec, porost] : pripady) {
        NastavNaPorost(ovr, 1, QString::fromLatin1(d), QString::fromLatin1(p));
        EXPECT_EQ(id("ODDELENI.DB"), QStringLiteral("10")) << d << p;
        EXPECT_EQ(id("DILEC.DB"), QString::fromLatin1(dilec)) << d << p;
        EXPECT_EQ(id("POROST.DB"), QString::fromLatin1(porost)) << d << p;
    }
}

} // namespace
} // namespace forest
