// Single reports written from hand-filled sets into the generated templates:
// group totals and their numbering, empty sets, rounding.
#include "forest/reports/registrace.h"
#include "forest/reports/seznametazi.h"
#include "forest/reports/souhrny.h"
#include "forest/reports/ukoly.h"
#include "platform/office/workbook.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestava.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace forest {
namespace {

// Each test fills a report set by hand, runs one report function against the real template and
// compares the cells that come out. Radek appends members to a set in sestavy_, Napis opens the
// template in excel_ and calls the writer with a context over those same two objects, and Sloupec
// reads the result back relative to the named cell "Zacatek". Members have to be in place before
// Napis runs, and the cells can be read only after it, since List and Zacatek go to the workbook
// current in excel_.
const QString kSablony = QStringLiteral(VARDO_SABLONY_DIR);

class SestavaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterForestReportClasses(); }

    // The report's template opened and the report written.
    void Napis(const QString& sablona, const std::function<void(TKontextSestavy&)>& zapis)
    {
        excel_.Hlaseni = [this](const QString& z) { hlaseni_ << z; };
        excel_.otevriVExcelu(NajdiSablonu(kSablony, sablona), true);
        // A failure leaves Napis before the writer is called without a workbook; it does not end
        // the calling test.
        ASSERT_TRUE(excel_.AktualniSesit());
        TKontextSestavy k{excel_, sestavy_, nullptr, dir_.path(), {}};
        zapis(k);
    }

    // The member joins the set while still blank, and the caller fills it through the returned
    // pointer. No test deletes it.
    template <class T>
    T* Radek(int poradi)
    {
        auto* r = new T;
        sestavy_.Sestava(poradi).SetNextElement(r);
        return r;
    }

    platform::office::TWorksheet& List() { return *excel_.AktualniSesit()->SheetByName(QStringLiteral("List1")); }
    // Looked up anew on each call, because a test may write a second report and so change the
    // current workbook. The template has to define the name.
    std::pair<int, int> Zacatek()
    {
        const auto z = excel_.AktualniSesit()->NamePosition(QStringLiteral("Zacatek"));
        return {z->second.Row, z->second.Column};
    }
    // The texts of a column relative to "Zacatek", rows from..to.
    QStringList Sloupec(int sloupec, int od, int po)
    {
        // Both ends count, so rows 7 to 9 give three texts. A negative column reads to the left of
        // "Zacatek", where some reports put the labels of their totals.
        const auto [r0, c0] = Zacatek();
        QStringList texty;
        for (int r = od; r <= po; ++r)
            texty << List().Text(r0 + r, c0 + sloupec);
        return texty;
    }

    QTemporaryDir dir_;
    // Has to stand before sestavy_, which is built from it: members are constructed in the order
    // of declaration and destroyed in reverse.
    TLesniCelek celek_;
    TSestavyCelku sestavy_{celek_};
    TExcelVystup excel_;
    QStringList hlaseni_;
};

TEST_F(SestavaTest, EmptySetsWriteTheHeaderOnly)
{
    // The storeys by category and the compartments by organisational unit
    // have no first member to take a group from.
    for (const auto& [jmeno, zapis] :
         std::vector<std::pair<QString, std::function<void(TKontextSestavy&)>>>{{QStringLiteral("EtKtgHS"), SestavaEtKtgHS},
                                                                               {QStringLiteral("OddOrgUr"), SestavaOddOrgUr},
                                                                               {QStringLiteral("Prirusty"), SestavaPrirusty}}) {
        SCOPED_TRACE(jmeno.toStdString());
        Napis(jmeno, zapis);
        EXPECT_LT(List().LastUsedCell().Row, Zacatek().first) << List().LastUsedCell().Row;
        // No row inserted.
        platform::office::TWorkbook sablona = platform::office::TWorkbook::Load(NajdiSablonu(kSablony, jmeno));
        // Inserted rows would push "konec" down, so its row is compared with the one in a freshly
        // loaded template.
        EXPECT_EQ(excel_.AktualniSesit()->NamePosition(QStringLiteral("konec"))->second.Row,
                  sablona.NamePosition(QStringLiteral("konec"))->second.Row);
    }
}

TEST_F(SestavaTest, ManagementSetsByCategoryNumberedButTheLast)
{
    struct Etaz {
        const char* ktg;
        qint32 hs;
        double plocha;
    };
    // Four storeys make three pairs of category and set: 1.5 + 0.5 = 2 for 10/211, 1 for 10/245
    // and 3 for 32/211.
    for (const Etaz& e : {Etaz{"10", 211, 1.5}, Etaz{"10", 211, 0.5}, Etaz{"10", 245, 1}, Etaz{"32", 211, 3}}) {
        auto* r = Radek<TEtazeDleKtgHS>(kEtazeDleKtgHS);
        r->NKtg = QLatin1String(e.ktg);
        r->NHS = e.hs;
        r->NEtaz_PP1 = e.plocha;
    }
    Napis(QStringLiteral("SoubPoKtg"), SestavaSoubPoKtg);
    // Numbering starts at 0 and the last row stays blank.
    EXPECT_EQ(Sloupec(0, 7, 9), (QStringList{"0", "1", ""}));
    EXPECT_EQ(Sloupec(2, 7, 9), (QStringList{"10", "10", "32"}));
    EXPECT_EQ(Sloupec(6, 7, 9), (QStringList{"2", "1", "3"}));

    // The same set by storeys: every member once, each group closed by one
    // summary row.
    Napis(QStringLiteral("EtKtgHS"), SestavaEtKtgHS);
    QStringList souhrny;
    // Column 0 has text only in summary rows, so the non-empty cells count the groups: three,
    // although there are just two categories.
    for (const QString& t : Sloupec(0, 0, 12))
        if (!t.isEmpty())
            souhrny << t;
    EXPECT_EQ(souhrny, (QStringList{"Za kategorii:", "Za kategorii:", "Za kategorii:"}));
    const auto [r0, c0] = Zacatek();
    for (int r = 0; r <= 12; ++r)
        if (Sloupec(0, r, r).first() == QStringLiteral("Za kategorii:")) {
            // The first summary belongs to 10/211, hence 1.5 + 0.5 again.
            EXPECT_EQ(List().Number(r0 + r, c0 + 9), 2.0);
            break;
        }
}

TEST_F(SestavaTest, OrganisationalTotals)
{
    struct Odd {
        qint32 sprava, revir, odd;
        double plocha;
    };
    // From the second to the third compartment the sprava changes, which closes two levels: 5 for
    // the revir, then 10 + 5 = 15 for the sprava. The end of the set closes three: 1, 1 and 15 + 1
    // = 16.
    for (const Odd& o : {Odd{1, 1, 1, 10}, Odd{1, 2, 2, 5}, Odd{2, 1, 3, 1}}) {
        auto* r = Radek<TOddeleniPoOrgUrovnich>(kOddeleniPoOrgUrovnich);
        r->NORG_UROVEN1 = o.sprava;
        r->NORG_UROVEN2 = o.revir;
        r->NOdd = o.odd;
        r->NPlocha = o.plocha;
    }
    Napis(QStringLiteral("OddOrgUr"), SestavaOddOrgUr);
    QStringList radky;
    for (int r = 1; r <= 12; ++r) {
        const QString text = Sloupec(-1, r, r).first();
        const QString plocha = Sloupec(3, r, r).first();
        // A total is known by its label in column -1; a compartment row has none there and is
        // shown by its number from column 2. Rows without an area are skipped.
        if (!plocha.isEmpty())
            radky << (text.isEmpty() ? Sloupec(2, r, r).first() : text) + QLatin1Char('=') + plocha;
    }
    EXPECT_EQ(radky, (QStringList{"1=10", "Celkem za revír:=10", "2=5", "Celkem za revír:=5", "Celkem za správu:=15", "3=1",
                                  "Celkem za revír:=1", "Celkem za správu:=1", "Celkem za LHC:=16"}));
}

TEST_F(SestavaTest, FellingsBySpeciesRoundHalvesToEven)
{
    // Both halves are needed: rounding up would also turn 23.5 into 24, but it would make 23 of
    // 22.5.
    for (double prumer : {23.5, 22.5}) {
        auto* r = Radek<TKubikyTezbyDleDrevin>(kKubikyTezbyDleDrevin);
        r->Drev = QStringLiteral("SM");
        r->PrumTloustka = prumer;
    }
    Napis(QStringLiteral("SKubTezDr"), SestavaSKubTezDr);
    EXPECT_EQ(Sloupec(3, 1, 2), (QStringList{"24", "22"}));
    EXPECT_EQ(List().Text(3, 4), QStringLiteral("Těžby dle dřevin a věkových stupňů"));
}

TEST_F(SestavaTest, StockMethodGroupsWithAnEmptyRowBetween)
{
    // Members of one method need not be adjacent: 2, 1, 2 comes out as the single row of method 1
    // with its sum, an empty row, then both rows of method 2 with the sum 1 + 1 = 2.
    for (qint32 zpusob : {2, 1, 2}) {
        auto* r = Radek<TZpusobZjZasob>(kZpusobZjZasob);
        r->NM_Z_ZASOBY = zpusob;
        r->NPSK_P = 1;
    }
    Napis(QStringLiteral("ZpZZasob"), SestavaZpZZasob);
    EXPECT_EQ(Sloupec(-1, 0, 5), (QStringList{"", "Součet za způsob zj.zás. 1", "", "", "",
                                              "Součet za způsob zj.zás. 2"}));
    EXPECT_EQ(Sloupec(6, 0, 5), (QStringList{"1", "1", "", "1", "1", "2"}));
}

TEST_F(SestavaTest, ThinningListWithoutMembersHasItsTotal)
{
    // The lambda supplies the set number, for which the writer type taken by Napis has no place.
    // With no members the total still stands one row below "Zacatek" and reads "0", not blank.
    Napis(QStringLiteral("Nad40"), [](TKontextSestavy& k) { SestavaProbirky(k, kProrezavky + 4); });
    EXPECT_EQ(Sloupec(-1, 1, 1), QStringList{"Celkem :"});
    EXPECT_EQ(Sloupec(5, 1, 1), QStringList{"0"});
}

} // namespace
} // namespace forest
