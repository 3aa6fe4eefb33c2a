// Soil-improving and stabilising species: the built-in rules (used while
// the unit has no MEL_DREV rows) and the rules of the sample MEL_DREV table.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/mzd.h"
#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

class MzdTest : public ModelTest {
protected:
    void SetUp() override { RegisterForestCodelistClasses(); }

    // A storey of management set `hs` on forest type `lt` with one species
    // row of the main species and afforestation rows.
    TEtaz* StoreyOn(TLHC* lhc, const QString& lt, qint32 hs, const QString& hlavni)
    {
        TPorostniSkupina* s = Group(Stand(lhc), QStringLiteral("1"), 1.0);
        s->LT = lt;
        TEtaz* e = Storey(s, QStringLiteral("1"));
        e->HS = hs;
        Species(e, hlavni, 100);
        return e;
    }
};

TEST_F(MzdTest, BuiltInRules)
{
    struct Case {
        const char *lt, *hlavni;
        qint32 podil;
        const char* dreviny;
    };
    for (const Case& c : {
             Case{"1M", "SM", 15, ",DB,DBZ,BR,HB,LP,LPV,JD,DBC,"},          // row 2
             Case{"1N", "DB", 30, ",BK,LP,LPV,HB,BR,JD,DB,DBZ,"},           // row 8 names DB
             Case{"1N", "SM", 30, ",BK,DB,DBZ,LP,LPV,HB,JD,BR,"},           // row 7, for any species
             Case{"3K2", "SM", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,DG,"},          // "3K," of row 32
             Case{"3K2", "BO", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,"},             // row 33
             Case{"3 K 2", "BK", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,"},           // row 34; blanks removed
             Case{"0R5", "SM", 1, ",BRP,KOS,"},                             // row 84 without its last comma
             Case{"9Q", "SM", -1, ""},                                      // no row
             Case{"", "SM", -1, ""},                                        // empty: matches nothing
         }) {
        const TZakladniMZD r = ZakladniMZD(QString::fromLatin1(c.lt), QString::fromLatin1(c.hlavni));
        EXPECT_EQ(r.Podil, c.podil) << c.lt << " " << c.hlavni;
        EXPECT_EQ(r.Dreviny, QString::fromLatin1(c.dreviny)) << c.lt << " " << c.hlavni;
    }
    EXPECT_TRUE(ZakladniMZDObsahuje(QStringLiteral("db"), QStringLiteral("1M"), QStringLiteral("SM")));
    EXPECT_FALSE(ZakladniMZDObsahuje(QStringLiteral("SM"), QStringLiteral("1M"), QStringLiteral("SM")));
    // An empty main species names no row, so only the rows for any species apply.
    EXPECT_TRUE(ZakladniMZDObsahuje(QStringLiteral("DB"), QStringLiteral("1N"), QString()));
    EXPECT_FALSE(ZakladniMZDObsahuje(QStringLiteral("JL"), QStringLiteral("1A"), QString()));
    EXPECT_TRUE(ZakladniMZDObsahuje(QStringLiteral("JL"), QStringLiteral("1A"), QStringLiteral("DB")));
}

TEST_F(MzdTest, StoreyWithoutMelDrevUsesTheBuiltInRules)
{
    auto lhc = Unit();
    TEtaz* e = StoreyOn(lhc.get(), QStringLiteral("1M"), 13, QStringLiteral("SM"));
    EXPECT_EQ(Int(e, "MZDzeZales"), 100); // nothing to plant
    EXPECT_EQ(Int(e, "MZDDleHS"), 15);
    TZalesneni* db = Planting(e, QStringLiteral("DB"), 30);
    TZalesneni* sm = Planting(e, QStringLiteral("SM"), 70);
    EXPECT_EQ(Get(db, "ZAL_DRjeMelioracni"), QStringLiteral("True"));
    EXPECT_EQ(Get(sm, "ZAL_DRjeMelioracni"), QStringLiteral("False"));
    EXPECT_EQ(Int(e, "MZDzeZales"), 30);
    EXPECT_EQ(Get(e, "VsechnyMZDr"), QString());
    e->OwnerPorostniSkupina()->LT = QStringLiteral("9Q");
    EXPECT_EQ(Int(e, "MZDDleHS"), -1);
    EXPECT_EQ(Get(db, "ZAL_DRjeMelioracni"), QStringLiteral("False"));
}

TEST_F(MzdTest, RulesOfTheUnitsMelDrevTable)
{
    ASSERT_TRUE(QFileInfo::exists(vzorky::Phs() + "/MEL_DREV.DB"));
    auto meldrev = vzorky::Tabulka(vzorky::Phs(), QStringLiteral("MEL_DREV.DB"));
    struct Case {
        const char* lt;
        qint32 hs;
        qint32 podil;
        const char* dreviny;
        const char* zalesneni;
        bool mzd;
    };
    for (const Case& c : {
             Case{"4K1", 43, 25, "BK,DB,DBZ,JD,LP,HB", "LP", true},        // group level "4K "
             Case{"5K1", 53, 25, "BK,JD,JV,BK,JD,KL,JV,JR", "JR", true},   // exact row first, all levels listed
             Case{"2A1", 1, 5, "BK,JD,JR,KL,BR", "KL", true},              // general level (" X")
             Case{"4K1", 43, 25, "BK,DB,DBZ,JD,LP,HB", "lp", false},       // lower case never matches
             Case{"4K1", 99, 0, "", "BK", false},                          // no rule for the set
         }) {
        auto lhc = Unit();
        auto* ciselnik = new tciselnik();
        lhc->SetNextElement(ciselnik);
        ciselnik->PripojTabulku(TCis::TB_Mel_Drev, meldrev.get());
        TEtaz* e = StoreyOn(lhc.get(), QString::fromLatin1(c.lt), c.hs, QStringLiteral("SM"));
        TZalesneni* z = Planting(e, QStringLiteral("X"), 40);
        z->StoredZAL_DR = QString::fromLatin1(c.zalesneni);
        EXPECT_EQ(Int(e, "MZDDleHS"), c.podil) << c.lt << " " << c.hs;
        EXPECT_EQ(Get(e, "VsechnyMZDr"), QString::fromLatin1(c.dreviny)) << c.lt << " " << c.hs;
        EXPECT_EQ(Get(z, "ZAL_DRjeMelioracni"), c.mzd ? QStringLiteral("True") : QStringLiteral("False"))
            << c.lt << " " << c.hs << " " << c.zalesneni;
        EXPECT_EQ(Int(e, "MZDzeZales"), c.mzd ? 40 : 0);
    }
}

} // namespace
} // namespace forest
