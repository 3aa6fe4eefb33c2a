// The stored values the computed topics read, in their plain forms: the
// under-bark switch of species volumes, the felling texts of a storey, the
// afforestation kind and area, the stand codes and the nature-protection
// codes as one text.
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"

#include <QTemporaryDir>

namespace forest {
namespace {

using InputsTest = ModelTest;

// Checks properties whose reading differs from the value stored behind them: volumes converted to
// under bark, codes brought to a fixed form, values taken from rows below or from the owner, and
// several codes joined into one text. Set and Get pass through the property, while the members
// starting with Stored reach the raw value, so comparing the two shows where the conversion takes
// place. The last test sends raw values through TSave and TLoad and expects them unchanged. The
// bark switch is shared state, so a test that turns it on has to turn it off again.
TEST_F(InputsTest, SpeciesVolumesReadAndWriteUnderBarkWhileTheSwitchIsOn)
{
    auto lhc = Unit();
    TDrevina* sm = Species(Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 1.0), QStringLiteral("1")),
                           QStringLiteral("SM"));
    TDrevina* bk = New<TDrevina>(sm->OwnerEtaz()->GetDrevinaMN(), QStringLiteral("BK"));
    Set(bk, "DR_ZKR", QStringLiteral("BK"));
    // Written while the switch is off, so 1000 is the stored volume over bark for both species.
    for (TDrevina* d : {sm, bk})
        Set(d, "DR_ZAS_CEL", QStringLiteral("1000"));
    {
        NastaveniModelu().ZasobyBezKury = true;
        // A conifer loses 1/11 of its volume with the bark, a broadleaf 0.13044.
        EXPECT_EQ(Get(sm, "DR_ZAS_CEL"), QStringLiteral("909"));
        // The results are rounded, not cut: 1000 × 10/11 = 909.09 reads as 909, and 1000 × (1 −
        // 0.13044) = 869.56 reads as 870.
        EXPECT_EQ(Get(bk, "DR_ZAS_CEL"), QStringLiteral("870"));
        // Writing converts the other way. 909 under bark is 909 × 11/10 = 999.9 over bark, which
        // is stored as 1000.
        Set(sm, "DR_TO", QStringLiteral("909"));
        // The switch has to be off before the checks below, or the stock would read as 909 again.
        NastaveniModelu().ZasobyBezKury = false;
    }
    EXPECT_EQ(sm->StoredDR_TO, 1000);
    EXPECT_EQ(Get(sm, "DR_ZAS_CEL"), QStringLiteral("1000"));
    // Two names of the one yield-table stock.
    Set(sm, "DR_ZAS_TAB", QStringLiteral("420"));
    EXPECT_EQ(Get(sm, "ZAS_TAB_HA"), QStringLiteral("420"));
}

TEST_F(InputsTest, OverBarkGuardRestoresTheSwitchWhenComputationsNest)
{
    NastaveniModelu().ZasobyBezKury = true;
    {
        // For its lifetime the guard turns the switch off; when destroyed it puts back the value
        // it found.
        TSKurou vnejsi;
        EXPECT_FALSE(NastaveniModelu().ZasobyBezKury);
        {
            // This one finds the switch already off and must leave it off. If it simply turned the
            // switch on at its end, the rest of the outer computation would run under bark.
            TSKurou vnitrni;
        }
        EXPECT_FALSE(NastaveniModelu().ZasobyBezKury);
        try {
            // Unwinding destroys the guard before the catch block is entered, so leaving by an
            // exception restores the switch too.
            TSKurou vyjimka;
            throw 1;
        } catch (int) {
        }
        EXPECT_FALSE(NastaveniModelu().ZasobyBezKury);
    }
    EXPECT_TRUE(NastaveniModelu().ZasobyBezKury);
    NastaveniModelu().ZasobyBezKury = false;
}

TEST_F(InputsTest, StoreyTextsAndAfforestation)
{
    auto lhc = Unit();
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
    // Blanks are dropped inside the text as well as around it, and a way of felling given as "0"
    // reads as no text at all.
    Set(e, "TO_NAL", QStringLiteral(" 1 2"));
    Set(e, "TO_ZPUSOB", QStringLiteral("0"));
    EXPECT_EQ(Get(e, "TO_NAL"), QStringLiteral("12"));
    EXPECT_EQ(Get(e, "TO_ZPUSOB"), QString());
    Set(e, "TO_ZPUSOB", QStringLiteral(" P "));
    EXPECT_EQ(Get(e, "TO_ZPUSOB"), QStringLiteral("P"));

    // Without afforestation rows the storey's own kind; with rows, the
    // first row's kind unless the storey's is a positive number.
    EXPECT_EQ(Get(e, "DrevinaSMaxZast"), QStringLiteral("xxx"));
    EXPECT_EQ(Get(e, "ZAL_DRUH"), QStringLiteral("-"));
    TZalesneni* bk = Planting(e, QStringLiteral("BK"), 40);
    TZalesneni* db = Planting(e, QStringLiteral("DB"), 60);
    // BK is the first row, so its kind counts although DB has the larger share. The storey's own
    // "-" is not a positive number and gives way.
    bk->ZAL_DRUH = QStringLiteral("U");
    EXPECT_EQ(Get(e, "ZAL_DRUH"), QStringLiteral("U"));
    EXPECT_EQ(Get(e, "DrevinaSMaxZast"), QStringLiteral("DB"));
    // A positive kind set on the storey is also passed down to the planted rows, which become
    // edited by it.
    Set(e, "ZAL_DRUH", QStringLiteral("2"));
    EXPECT_EQ(bk->ZAL_DRUH, QStringLiteral("2"));
    EXPECT_TRUE(bk->BylEditovan() && db->BylEditovan());
    EXPECT_EQ(Get(e, "ZAL_DRUH"), QStringLiteral("2"));

    // The recorded area, else the rows' sum; shares of 100 distribute it.
    Set(e, "ZAL_P_Zevlo", QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(bk->ZAL_P, 0.6);
    EXPECT_DOUBLE_EQ(db->ZAL_P, 0.9);
    // Zeroing the raw field skips the distribution, so BK keeps its 0.6. With DB at 0.4 the sum
    // read back is 1.0.
    e->StoredZAL_P_Zevlo = 0;
    db->ZAL_P = 0.4;
    EXPECT_DOUBLE_EQ(Real(e, "ZAL_P_Zevlo"), 1.0);
    TDrevina* sm = Species(e, QStringLiteral("SM"), 30);
    Species(e, QStringLiteral("BO"), 70);
    (void)sm;
    EXPECT_EQ(Get(e, "DrevinaSMaxZast"), QStringLiteral("BO"));
}

TEST_F(InputsTest, StandCodes)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    Set(por, "PAS_OHR", QStringLiteral(" a 1 "));
    EXPECT_EQ(Get(por, "PAS_OHR"), QStringLiteral("A1"));
    // The XML form takes the code as "3A"; the plain property shows it lowered and padded to three
    // characters.
    Set(por, "LES_PODOBL_XML", QStringLiteral("3A"));
    EXPECT_EQ(Get(por, "LES_PODOBL"), QStringLiteral(" 3a"));
    Set(por, "LES_OBL", QStringLiteral("35a"));
    EXPECT_EQ(Get(por, "LES_OBL"), QStringLiteral("35a"));
    // The code is not written again between the two readings. The kind of data source alone makes
    // the closing letter read as a blank.
    por->SetDruhZdrojeDat(6);
    EXPECT_EQ(Get(por, "LES_OBL"), QStringLiteral("35 "));

    // A land row reads the owner codes of its stand; without one, 0.
    por->MAJ_KOD = 7;
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    EXPECT_EQ(Get(bzl, "MAJ_KOD"), QStringLiteral("7"));
    // Created outside any tree, so it has no stand to ask.
    framework::TOwned<TBezlesi> sam(new TBezlesi());
    EXPECT_EQ(Get(sam.get(), "MAJ_KOD"), QStringLiteral("0"));
}

TEST_F(InputsTest, NatureProtectionAsOneText)
{
    framework::TOwned<TPorostniSkupina> s(new TPorostniSkupina());
    EXPECT_EQ(Get(s.get(), "OCHR_PRIR"), QString());
    Set(s.get(), "EVL_KODLom", QStringLiteral("12 / 34"));
    s->CHKO_KOD = 5;
    s->SCHU_KOD = 2;
    Set(s.get(), "NPR_KODLom", QStringLiteral("9"));
    // The labels have a fixed order whatever the order of setting: NPR was set last and still
    // precedes SCHU. Codes without a value are left out, and every entry, the last included, ends
    // in "; ".
    const QString text = QStringLiteral("EVL:12/34; CHKO:5; NPR:9; SCHU:2; ");
    EXPECT_EQ(Get(s.get(), "OCHR_PRIR"), text);
    EXPECT_EQ(Get(s.get(), "EVL_KODLom"), QStringLiteral("12/34"));

    framework::TOwned<TPorostniSkupina> t(new TPorostniSkupina());
    t->PR_KOD = 8; // a label that the text lacks gives 0
    Set(t.get(), "OCHR_PRIR", text);
    EXPECT_EQ(Get(t.get(), "OCHR_PRIR"), text);
    EXPECT_EQ(t->PR_KOD, 0);
    EXPECT_EQ(t->GetEVL_KODmn()->Count(), 2);
    // Writing the text replaces all the codes, so an empty one clears the EVL set too.
    Set(t.get(), "OCHR_PRIR", QString());
    EXPECT_EQ(Get(t.get(), "OCHR_PRIR"), QString());
    EXPECT_EQ(t->GetEVL_KODmn()->Count(), 0);
}

TEST_F(InputsTest, StoredValuesBehindTheirPropertiesSurviveAModelFile)
{
    auto lhc = Unit();
    // Raw fields are filled directly, so no setter changes a value before it is saved. Stand is
    // called again below and has to return this same stand.
    Stand(lhc.get())->StoredPAS_OHR = QStringLiteral("B");
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 1.0);
    s->StoredKU_KOD = 612345;
    TEtaz* e = Storey(s, QStringLiteral("1"));
    e->StoredTO_NAL = QStringLiteral("2");
    e->StoredTO_DUVOD = QStringLiteral("7");
    e->StoredTO_ZPUSOB = QStringLiteral("P");
    e->StoredZAL_DRUH = QStringLiteral("3");
    e->StoredZAL_P_Zevlo = 0.75;
    TDrevina* d = Species(e, QStringLiteral("SM"), 100);
    // The six numbers all differ, so two fields swapped in saving or loading would be noticed.
    d->StoredZAS_TAB_HA = 410;
    d->StoredDR_ZAS_HA = 320;
    d->StoredDR_ZAS_CEL = 330;
    d->StoredDR_TO = 40;
    d->StoredDR_TV = 12;
    d->StoredN_ObjemHaTV = 9;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vstupy.vrd"));
    framework::TOwned<framework::TSave> saver(new framework::TSave(path));
    saver->SetInput(lhc.get());
    saver->DoIt();
    ASSERT_EQ(saver->Error(), 0);
    framework::TOwned<framework::TLoad> loader(new framework::TLoad(path));
    loader->DoIt();
    framework::TOwned<framework::TElement> loaded(loader->Output());
    auto* unit = dynamic_cast<TLHC*>(loaded.get());
    ASSERT_TRUE(unit);
    // The loaded tree must offer a current species. The storey, group and stand are then reached
    // upwards through its owners, so the links to owners are exercised as well.
    TDrevina* d2 = unit->AktualniDrevinaKdyzJe();
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->StoredZAS_TAB_HA, 410);
    EXPECT_EQ(d2->StoredDR_ZAS_HA, 320);
    EXPECT_EQ(d2->StoredDR_ZAS_CEL, 330);
    EXPECT_EQ(d2->StoredDR_TO, 40);
    EXPECT_EQ(d2->StoredDR_TV, 12);
    EXPECT_EQ(d2->StoredN_ObjemHaTV, 9);
    TEtaz* e2 = d2->OwnerEtaz();
    EXPECT_EQ(e2->StoredTO_NAL, QStringLiteral("2"));
    EXPECT_EQ(e2->StoredTO_DUVOD, QStringLiteral("7"));
    EXPECT_EQ(e2->StoredTO_ZPUSOB, QStringLiteral("P"));
    EXPECT_EQ(e2->StoredZAL_DRUH, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(e2->StoredZAL_P_Zevlo, 0.75);
    EXPECT_EQ(e2->OwnerPorostniSkupina()->StoredKU_KOD, 612345);
    EXPECT_EQ(e2->OwnerPorost()->StoredPAS_OHR, QStringLiteral("B"));
}

} // namespace
} // namespace forest
