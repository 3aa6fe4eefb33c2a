// Compartment corrections that change the tree and the current elements,
// read tables, colour cells or keep a switch: on small trees built here.
#include "forest/base/vlastnosti.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/korekce.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include "forest/model/tests/modeltree.h"

#include <QDir>
#include <QTemporaryDir>

namespace forest {
namespace {

// Runs corrections on a compartment small enough to check by hand. SetUp supplies a unit whose
// compartment has one subcompartment with a stand, Dil and Por add further ones, and a test then
// calls a correction on Odd() and looks at the order of elements, the current ones, colours or
// edited flags. A newly added element becomes the current one, and some tests rely on that. Where
// a correction reads a table, the test first writes it into a temporary directory and then opens
// it as a TTabulka. Model settings are shared, so tests that switch them end on the start value.
class KorekceTest : public ModelTest {
protected:
    void SetUp() override { lhc_ = Unit(); }
    // Looks the compartment up at each call instead of keeping a pointer. The tests dereference
    // the result unchecked, so the unit has to have a current compartment.
    TOddeleni* Odd() { return lhc_->AktualniOddeleniKdyzJe(); }
    TDilec* Dil(const QString& dil)
    {
        auto* d = New<TDilec>(Odd()->DilecMN(), dil);
        Set(d, "DIL", dil);
        return d;
    }
    static TPorost* Por(TDilec* dil, const QString& por)
    {
        auto* p = New<TPorost>(dil->GetPorostMN(), por);
        Set(p, "POR", por);
        return p;
    }
    // Reads one property from every member in list order, so content and order are compared in one
    // step. An empty list gives an empty result.
    static QStringList Klice(TLesniMnozina* mnozina, const char* vlastnost)
    {
        QStringList klice;
        for (int i = 0; i < mnozina->Count(); ++i)
            klice << Get(mnozina->Element(i), vlastnost);
        return klice;
    }

    framework::TOwned<TLHC> lhc_;
    platform::ScriptedInteraction ui_;
};

TEST_F(KorekceTest, ACompartmentWithoutSubcompartmentsGetsMinusAndMinus)
{
    // The unit comes with a subcompartment, which has to go first to reach the empty case.
    Odd()->DilecMN()->Vyprazdni();
    ZajistiDilecAPorost(*Odd());
    ASSERT_EQ(Odd()->DilecMN()->Count(), 1);
    // The added elements must also be current, since they are looked up here through the current
    // ones and not by index.
    TDilec* dil = lhc_->AktualniDilecKdyzJe();
    ASSERT_NE(dil, nullptr);
    EXPECT_EQ(dil->DIL, QStringLiteral("-"));
    ASSERT_EQ(dil->GetPorostMN()->Count(), 1);
    EXPECT_EQ(lhc_->AktualniPorostKdyzJe()->POR, QStringLiteral("-"));
}

TEST_F(KorekceTest, LoadedCompartmentGetsItsFirstElementsCurrent)
{
    TDilec* a = lhc_->AktualniDilecKdyzJe(); // a with stand 1
    TPorost* a1 = Stand(lhc_.get());
    Group(a1, QStringLiteral("1"), 1.0);
    TPorostniSkupina* druha = Group(a1, QStringLiteral("2"), 1.0); // current
    Por(a, QStringLiteral("2"));                                    // current stand of a
    TDilec* b = Dil(QStringLiteral("b"));                             // current, no stands
    // Up to here the element added last is the current one on each level. The correction moves
    // this back to the first and gives the empty b a stand "-", although b is no longer current
    // afterwards.
    ZajistiDilecAPorost(*Odd());
    EXPECT_EQ(Odd()->DilecMN()->AktualniPrvek(), a);
    EXPECT_EQ(a->GetPorostMN()->AktualniPrvek(), a1);
    EXPECT_NE(a1->GetPorostniSkupinaMN()->AktualniPrvek(), druha);
    ASSERT_EQ(b->GetPorostMN()->Count(), 1);
    EXPECT_EQ(dynamic_cast<TPorost*>(b->GetPorostMN()->AktualniPrvek())->POR, QStringLiteral("-"));
    EXPECT_EQ(Odd()->DilecMN()->Count(), 2); // nothing else added
}

TEST_F(KorekceTest, StandsBecomeSubcompartmentsAndBack)
{
    TDilec* a = lhc_->AktualniDilecKdyzJe();
    TPorost* p1 = Stand(lhc_.get());
    Set(p1, "POR", QStringLiteral("b"));
    TPorost* p2 = Por(a, QStringLiteral("c"));
    Group(p2, QStringLiteral("1"), 2.0);
    // A subcompartment without stands, to show what happens to one that has nothing to split.
    Dil(QStringLiteral("x"));
    // Each stand moves into a subcompartment of its own, named by the stand's code in capitals:
    // stand b goes to B and c to C. The emptied a disappears, while x stays and keeps its place
    // before the new ones.
    DilceDlePorostu(*Odd());
    EXPECT_EQ(Klice(Odd()->DilecMN(), "DIL"), (QStringList{"x", "B", "C"}));
    auto* c = dynamic_cast<TDilec*>(Odd()->DilecMN()->Element(2));
    ASSERT_EQ(c->GetPorostMN()->Count(), 1);
    EXPECT_EQ(c->GetPorostMN()->Element(0), p2); // the stand itself, with its group
    EXPECT_EQ(p2->GetPorostniSkupinaMN()->Count(), 1);

    // The way back takes the stand codes from the subcompartments and lowers them, so B and C give
    // b and c.
    PorostyDleDilcu(*Odd());
    EXPECT_EQ(p1->POR, QStringLiteral("b"));
    EXPECT_EQ(p2->POR, QStringLiteral("c"));
}

TEST_F(KorekceTest, SpeciesAndAfforestationSortedByShare)
{
    TEtaz* etaz = Storey(Group(Stand(lhc_.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
    Species(etaz, QStringLiteral("BK"), 20);
    Species(etaz, QStringLiteral("SM"), 70);
    Species(etaz, QStringLiteral("JD"), 10);
    // Shares 20, 70 and 10 are put in falling order, which makes SM first, BK second and JD last.
    SrovnejDreviny(*Odd());
    EXPECT_EQ(Klice(etaz->GetDrevinaMN(), "DR_ZKR"), (QStringList{"SM", "BK", "JD"}));
    EXPECT_TRUE(ui_.Texts(QStringLiteral("inform")).isEmpty()); // the felling area did not change
}

TEST_F(KorekceTest, ParcelPartsForEveryGroupAndLandRow)
{
    TPorost* por = Stand(lhc_.get());
    TPorostniSkupina* psk = Group(por, QStringLiteral("1"), 1.0);
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
    ZajistiCastiParcel(*Odd());
    ZajistiCastiParcel(*Odd()); // a second run adds nothing
    EXPECT_EQ(psk->GetCastParcelyMN()->Count(), 1);
    EXPECT_EQ(bzl->GetCastParcelyMN()->Count(), 1);
    EXPECT_EQ(ost->GetCastParcelyMN()->Count(), 0); // other-area rows are not touched
}

TEST_F(KorekceTest, StandTextsFromATableKeyedByTheStand)
{
    QTemporaryDir dir;
    {
        // The block ends the life of the writing table before the file is opened again for
        // reading.
        platform::db::TTable t;
        // The full path is part of the table name, so no database name is set.
        t.SetTableName(QDir(dir.path()).filePath(QStringLiteral("TEXTY.DB")));
        t.FieldDefs().Add(QStringLiteral("ODD"), platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add(QStringLiteral("DIL"), platform::db::TFieldType::ftString, 1);
        t.FieldDefs().Add(QStringLiteral("POR"), platform::db::TFieldType::ftString, 2);
        t.FieldDefs().Add(QStringLiteral("POR_TEXT_string"), platform::db::TFieldType::ftString, 60);
        // The key orders the rows by compartment, subcompartment and stand, so the row for b
        // follows directly after the one for a. The message expected at the end depends on this.
        t.IndexDefs().Add(QString(), QStringLiteral("ODD;DIL;POR"), platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        for (auto [odd, dil, por, text] : {std::tuple{12, "a", "1 ", "smrková tyčovina"}, std::tuple{12, "b", "1", "jiný dílec"}}) {
            t.Append();
            t.FieldByName(QStringLiteral("ODD")).SetAsInteger(odd);
            t.FieldByName(QStringLiteral("DIL")).SetAsString(QString::fromLatin1(dil));
            t.FieldByName(QStringLiteral("POR")).SetAsString(QString::fromLatin1(por));
            // The texts contain Czech letters and are read as UTF-8; the codes are plain ASCII,
            // for which Latin-1 is enough.
            t.FieldByName(QStringLiteral("POR_TEXT_string")).SetAsString(QString::fromUtf8(text));
            t.Post();
        }
    }
    TPorost* p1 = Stand(lhc_.get());
    TPorost* p2 = Por(lhc_->AktualniDilecKdyzJe(), QStringLiteral("2"));
    // The table has no row for stand 2 in a. The text set beforehand shows that a failed search
    // leaves the old one alone.
    Set(p2, "POR_TEXT_Vse", QStringLiteral("původní"));
    TTabulka texty(dir.path(), QStringLiteral("TEXTY.DB"));
    NactiTextyPorostu(*Odd(), texty);
    EXPECT_EQ(Get(p1, "POR_TEXT_Vse"), QStringLiteral("smrková tyčovina")); // "1 " matches "1" without blanks
    EXPECT_EQ(Get(p2, "POR_TEXT_Vse"), QStringLiteral("původní"));
    // The message names the stand that was looked for and then the row the search came upon
    // instead: for stand 2 in a that is the next one in key order, 12, b, 1.
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")),
              QStringList{QStringLiteral("nenašel jsem skupinu ") + Get(p2, "CeleOznaceni") + "\"12\"b\"1\""});
}

TEST_F(KorekceTest, WithoutCodeListsCategoriesAndStatusesStay)
{
    TPorost* por = Stand(lhc_.get());
    New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("32"));
    // The row just added is the current one, so this sets the code on it.
    Set(por->GetKategorie1MN()->AktualniPrvek(), "KATEGORIE", QStringLiteral("32"));
    New<TZvlSt>(por->GetZvlStMN(), QStringLiteral("7"));
    Set(por->GetZvlStMN()->AktualniPrvek(), "ZVL_STATUT", QStringLiteral("7"));
    // The test prepares no code lists, and all four corrections have to leave the codes as they
    // are whichever way the switch stands.
    for (bool samostatne : {true, false}) {
        NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek = samostatne;
        for (void (*korekce)(TOddeleni&) : {DoplnKategoriePorostu, DoplnZvlSt, DoplnZvlStBezModrych, PridejZvlSt})
            korekce(*Odd());
        EXPECT_EQ(Get(por->GetKategorie1MN(), "KategorieVcetnePrekryvu"), QStringLiteral("32")) << samostatne;
        EXPECT_EQ(Get(por->GetZvlStMN(), "ZvlStVcetnePrekryvu"), QStringLiteral("7")) << samostatne;
    }
    // The settings outlive the test, so the switch goes back to its start value.
    NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek = true;
}

TEST_F(KorekceTest, RulesWithoutAManagementSetKeepTheOldOne)
{
    TEtaz* etaz = Storey(Group(Stand(lhc_.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
    // A value other than zero, so both overwriting and clearing it would be noticed.
    etaz->HS = 245;
    UrciHSDlePHS(*Odd());
    EXPECT_EQ(etaz->HS, 245);
}

TEST_F(KorekceTest, TableStocksLeaveTheBarkSwitchAsItWas)
{
    // The round with false comes last, so the switch is left off, as it starts.
    for (bool bezKury : {true, false}) {
        NastaveniModelu().ZasobyBezKury = bezKury;
        // The result is the state of the bark switch, not a sign of success, so false is no
        // failure here.
        EXPECT_EQ(PrepoctiTabulkoveZasobyRekurz(*Odd()), bezKury);
        EXPECT_EQ(NastaveniModelu().ZasobyBezKury, bezKury);
        QString vysledek;
        // Called by name, the correction hands its result back as text in the last argument. The
        // call itself succeeds in both rounds, even when that text is "0".
        ASSERT_TRUE(ProvedOperaci(*Odd(), QStringLiteral("PrepoctiTabulkoveZasobyRekurz"), {}, &vysledek));
        EXPECT_EQ(vysledek, bezKury ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(NastaveniModelu().ZasobyBezKury, bezKury);
    }
}

TEST_F(KorekceTest, ColouringTheHandEnteredValues)
{
    TEtaz* etaz = Storey(Group(Stand(lhc_.get()), QStringLiteral("1"), 2.0), QStringLiteral("1"));
    // The group has an area of 2.0. TV_P equals it and is taken as computed, so its cell keeps the
    // default colour. ETAZ_PS with 1.5 and PRO_P with 0.5 differ from it and are marked as typed
    // in.
    etaz->ETAZ_PS = 1.5;
    etaz->TV_P = 2.0;  // the group's area: computed
    etaz->PRO_P = 0.5; // typed in
    // Colours are held in the property cells, so each element needs its cells before the
    // correction runs.
    etaz->VytvorVlastnosti();
    TDrevina* dr = Species(etaz, QStringLiteral("SM"), 100);
    dr->VytvorVlastnosti();
    auto* zal = New<TZalesneni>(etaz->GetZalesneniMN(), QStringLiteral("SM"));
    zal->ZpZadZal = 1;
    zal->VytvorVlastnosti();
    // Building the storey may have marked it as edited. With the flag cleared, finding it set
    // later is the work of the colouring.
    etaz->SetBylEditovan(false);

    // The result is false even though cells are coloured and flags set, so it does not tell
    // whether anything changed.
    EXPECT_FALSE(ObarviZadaneHodnoty(*Odd()));
    EXPECT_EQ(BarvaVlastnosti(etaz, QStringLiteral("TV_P_Zevlo")), clInfoBk);
    EXPECT_EQ(BarvaVlastnosti(etaz, QStringLiteral("PRO_P")), clAqua);
    EXPECT_EQ(BarvaVlastnosti(etaz, QStringLiteral("ETAZ_PS")), clAqua);
    EXPECT_TRUE(etaz->BylEditovan());
    EXPECT_EQ(BarvaVlastnosti(dr, QStringLiteral("ZAST")), clAqua);
    EXPECT_EQ(BarvaVlastnosti(zal, QStringLiteral("ZAL_DR_P")), clAqua);
    EXPECT_TRUE(zal->BylEditovan());

    // A thinning by percentage gets its percentage cell marked, once none of
    // the three thinning cells is.
    TDrevina* bk = Species(etaz, QStringLiteral("BK"), 0);
    bk->VytvorVlastnosti();
    // Only the percentage is filled in, and the flag is cleared again so that the second run has
    // to set it.
    bk->N_ProcentoTV = 10;
    bk->SetBylEditovan(false);
    ObarviZadaneHodnoty(*Odd());
    // The way of entry can be read back from the species: once the percentage cell is marked it
    // gives "TVDleProc".
    EXPECT_EQ(Get(bk, "ZpZadTVT"), QStringLiteral("TVDleProc"));
    EXPECT_EQ(BarvaVlastnosti(bk, QStringLiteral("N_ProcentoTV")), clAqua);
    EXPECT_TRUE(bk->BylEditovan());

    // The way of stock determination moves the blue cell to the total stock.
    etaz->M_Z_ZASOBY = 1;
    // The storey's 1 arrives at the species as "2". The two codes are numbered differently, so one
    // must not be copied into the other.
    PrevedZpZadZasEtaziNaDreviny(*Odd());
    EXPECT_EQ(dr->ZPZADZAS, QStringLiteral("2"));
    EXPECT_EQ(BarvaVlastnosti(dr, QStringLiteral("DR_ZAS_CEL")), clAqua);
    // The former cell has to fall back to the default colour, or two cells would look typed in at
    // once.
    EXPECT_EQ(BarvaVlastnosti(dr, QStringLiteral("ZAST")), clInfoBk);
}

// Works on a table alone, without a unit, and therefore does not use the fixture.
TEST(KorekceKatastru, ConversionTableBothWays)
{
    QTemporaryDir tmp;
    platform::db::TTable t;
    t.SetDatabaseName(tmp.path());
    t.SetTableName(QStringLiteral("9_6_WIN.DB"));
    t.SetTableType(platform::db::TTableType::ttParadox);
    for (const char* pole : {"KATUZ", "N_KATUZ", "IDENTCIS"})
        t.FieldDefs().Add(QLatin1String(pole), platform::db::TFieldType::ftInteger);
    // Rows are ordered by KATUZ, and the first search below depends on that order. N_KATUZ has no
    // index of its own.
    t.IndexDefs().Add(QString(), QStringLiteral("KATUZ"), platform::db::ixPrimary);
    t.CreateTable();
    t.Open();
    // Two rows: 100 leads to 7001 and 600100, 200 leads to 7002 and 600200.
    for (const auto& [stary, novy, ident] : {std::tuple{100, 7001, 600100}, {200, 7002, 600200}}) {
        t.Append();
        t.FieldByName(QStringLiteral("KATUZ")).SetAsInteger(stary);
        t.FieldByName(QStringLiteral("N_KATUZ")).SetAsInteger(novy);
        t.FieldByName(QStringLiteral("IDENTCIS")).SetAsInteger(ident);
        t.Post();
    }
    t.Close();
    TTabulka prevod(tmp.path(), QStringLiteral("9_6_WIN.DB"));
    // Both start with values that differ from the expected results, so the 0 and the 600200 below
    // prove that the search has written them.
    qint32 urad = -1, nove = 0;
    EXPECT_TRUE(NajdiKatastr6(200, prevod, nullptr, urad, nove));
    // The number returned is the one from IDENTCIS, not the 7002 from N_KATUZ.
    EXPECT_EQ(nove, 600200);
    EXPECT_EQ(urad, 0);
    // 150 lies between the two keys, so the search ends on 200. That row must not pass for a
    // match.
    EXPECT_FALSE(NajdiKatastr6(150, prevod, nullptr, urad, nove)); // only the nearest row after it
    // The opposite direction: the value is looked for in N_KATUZ and the answer comes from KATUZ,
    // so 7001 gives 100.
    EXPECT_EQ(PrevedKatastrDle2001(7001, prevod), 100);
    EXPECT_EQ(PrevedKatastrDle2001(7500, prevod), -1); // beyond the last row
    // One past the highest number, 7002, already gives -1; a near value is not accepted.
    EXPECT_EQ(PrevedKatastrDle2001(7003, prevod), -1);
}

} // namespace
} // namespace forest
