// The code-list object over the sample code-list directory.
#include "vzorky.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/databaseclass.h"
#include "forest/codelists/pristup.h"

#include "framework/kernel/propaccess.h"

namespace {

using forest::TCis;
using forest::tciselnik;

class Ciselnik : public vzorky::Test {
protected:
    void SetUp() override
    {
        vzorky::Test::SetUp();
        ciselnik.reset(new tciselnik);
        ciselnik->SetAdresarCiselniku(vzorky::Ciselnik());
    }
    framework::TOwned<tciselnik> ciselnik;
};

TEST_F(Ciselnik, LookUpsMarkMissingTablesCodesAndColumns)
{
    forest::TTabulka* drev = ciselnik->Tabulka(TCis::tb_DrevCis);
    ASSERT_NE(drev, nullptr);
    struct Pripad {
        forest::TTabulka* tabulka;
        QString klicovy, klic;
        bool velikost;
        QString vysledny, ocekavany;
    } pripady[] = {
        {drev, "CKOD", "SM", false, "POPIS_CS", "smrk ztepilý"},
        {drev, "CKOD", "bk", false, "POPIS_CS", "buk lesní"},
        {drev, "CKOD", "bk", true, "POPIS_CS", "*zz2*bk"},
        {drev, "CKOD", "QQ", false, "POPIS_CS", "*zz2*QQ"},
        {drev, "CKOD", "SM", false, "NENI_SLOUPEC", "i2*zz3*SM"},
        {drev, "NENI_SLOUPEC", "SM", false, "POPIS_CS", "*zz2*SM"},
        {nullptr, "KOD", "5", false, "POPIS", "*zz1*5"},
        {ciselnik->Tabulka(TCis::tb_nal), "KOD", "3", false, "POPIS", "odložitelný zásah"},
        {ciselnik->Tabulka(TCis::Tb_Ktg), "Kod", "32A", false, "POPIS", "les v 1. zóně CHKO a v PR a PP"},
        {ciselnik->Tabulka(TCis::tb_LeOb98), "Kod", " 1", false, "POPIS", "Krušné hory"},
        {ciselnik->Tabulka(TCis::tb_LeOb98), "Kod", "1", false, "POPIS", "*zz2*1"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(tciselnik::HodnotaZCiselniku(p.tabulka, p.klicovy, p.klic, p.velikost, p.vysledny), p.ocekavany)
            << p.klic.toStdString() << " " << p.vysledny.toStdString();

    EXPECT_TRUE(tciselnik::JeVCiselniku(drev, "CKOD", "dg", false, false));
    EXPECT_FALSE(tciselnik::JeVCiselniku(drev, "CKOD", "XYZ", true, false));
    EXPECT_TRUE(tciselnik::JeVCiselniku(drev, "CKOD", "", true, false)); // empty value: the given answer
    EXPECT_FALSE(tciselnik::JeVCiselniku(nullptr, "CKOD", "SM", true, false));
    EXPECT_TRUE(ui.Events().isEmpty());
}

// A search that finds nothing leaves the table on the row it was on; one
// that finds stays on the row found.
TEST_F(Ciselnik, FailedSearchReturnsToTheRowItWasOn)
{
    forest::TTabulka* drev = ciselnik->Tabulka(TCis::tb_DrevCis);
    ASSERT_NE(drev, nullptr);
    platform::db::TTable& t = drev->Table();
    ASSERT_GE(t.RecordCount(), 4);
    t.SetRecNo(3);
    EXPECT_FALSE(tciselnik::JeVCiselniku(drev, "CKOD", "XYZ", true, false));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(drev, "CKOD", "XYZ", false, "POPIS_CS"), "*zz2*XYZ");
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(drev, "CKOD", "sm", true, "POPIS_CS"), "*zz2*sm"); // case counts
    EXPECT_EQ(t.RecNo(), 3);

    EXPECT_TRUE(tciselnik::JeVCiselniku(drev, "CKOD", "dg", false, false));
    EXPECT_EQ(t.FieldByName("CKOD").AsString().trimmed(), "DG");
}

TEST_F(Ciselnik, TableThatCannotBeOpenedIsReportedOnceAndNotRetried)
{
    const QString adresar = tmp.filePath("ciselnik");
    vzorky::KopirujAdresar(vzorky::Ciselnik(), adresar, {"Cis_nale.db", "Cis_nale.px", "ZVL_St_Zkr.DB", "ZVL_St_Zkr.PX"});
    ciselnik->SetAdresarCiselniku(adresar);

    EXPECT_EQ(framework::GetPropObject(ciselnik.get(), "tb_nal"), nullptr);
    EXPECT_EQ(ciselnik->Tabulka(TCis::tb_nal), nullptr);
    ASSERT_EQ(ui.Events().size(), 1);
    EXPECT_EQ(ui.Events()[0].kind, "error");
    EXPECT_TRUE(ui.Events()[0].text.contains("Cis_nale.db")) << ui.Events()[0].text.toStdString();
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(TCis::tb_nal), "KOD", "1", false, "POPIS"), "*zz1*1");
    EXPECT_EQ(ciselnik->Pohled("Tb_NalClass"), nullptr);
    EXPECT_EQ(ui.Events().size(), 1);

    // Short names of the special statuses fall back to the full list.
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(TCis::tb_ZVL_StatZkr), "Kod", "5", false, "POPIS"),
              "chráněná krajinná oblast");
    EXPECT_EQ(ui.Events().size(), 1);
}

TEST_F(Ciselnik, TablesOpenOnceEachFromTheirOwnFile)
{
    forest::TTabulka* ku6 = ciselnik->Tabulka(TCis::tb_KU6a);
    forest::TTabulka* ku = ciselnik->Tabulka(TCis::tb_KU6b);
    ASSERT_TRUE(ku6 && ku);
    EXPECT_NE(ku6, ku);
    EXPECT_TRUE(ku->Table().FindField("KODKU6"));
    EXPECT_TRUE(ku6->Table().FindField("Kod"));
    EXPECT_EQ(ciselnik->Tabulka(TCis::tb_KU6b), ku);
    EXPECT_EQ(framework::GetPropObject(ciselnik.get(), "tb_KU6b"), ku);
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(TCis::tb_ZVL_StatZkr), "Kod", "5", false, "POPIS"),
              "CHKO");
}

// Every table property can be written, the view properties only read. A
// written table is answered in place of the one opened on demand; nil
// written after the list was opened leaves it nil, before it opens it.
TEST_F(Ciselnik, TablePropertiesAreWritableViewPropertiesReadOnly)
{
    const framework::TClassInfo& trida = tciselnik::StaticClass();
    for (const forest::TCiselnikInfo& info : forest::kCiselniky) {
        const framework::TPropInfo* p = trida.FindPropInfo(QString::fromLatin1(info.Vlastnost));
        ASSERT_NE(p, nullptr) << info.Vlastnost;
        EXPECT_TRUE(p->IsReadWrite()) << info.Vlastnost;
    }
    for (const forest::TPohledInfo& info : forest::kPohledy) {
        const framework::TPropInfo* p = trida.FindPropInfo(QString::fromLatin1(info.Vlastnost));
        ASSERT_NE(p, nullptr) << info.Vlastnost;
        EXPECT_TRUE(p->CanRead() && !p->CanWrite()) << info.Vlastnost;
    }

    auto vlastni = vzorky::Tabulka(vzorky::Ciselnik(), "Cis_nale.db");
    EXPECT_TRUE(framework::SetPropObject(ciselnik.get(), "tb_nal", vlastni.get()));
    EXPECT_EQ(ciselnik->Tabulka(TCis::tb_nal), vlastni.get());
    EXPECT_EQ(framework::GetPropObject(ciselnik.get(), "tb_nal"), vlastni.get());
    EXPECT_TRUE(framework::SetPropObject(ciselnik.get(), "tb_nal", nullptr));
    forest::TTabulka* otevrena = ciselnik->Tabulka(TCis::tb_nal); // never tried: opens on first use
    ASSERT_NE(otevrena, nullptr);
    EXPECT_NE(otevrena, vlastni.get());

    ASSERT_NE(ciselnik->Tabulka(TCis::tb_tvar), nullptr);
    EXPECT_TRUE(framework::SetPropObject(ciselnik.get(), "tb_tvar", nullptr));
    EXPECT_EQ(ciselnik->Tabulka(TCis::tb_tvar), nullptr); // tried before: stays nil
    EXPECT_FALSE(framework::SetPropObject(ciselnik.get(), "Tb_TvarClass", nullptr));
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(Ciselnik, ViewsListTheirTablesAndBecomeChildren)
{
    auto* typy = ciselnik->Pohled("Tb_TypManagClass");
    auto* terenni = dynamic_cast<forest::TDatabaseClass*>(framework::GetPropObject(ciselnik.get(), "Tb_TetyClass"));
    ASSERT_TRUE(typy && terenni);
    EXPECT_EQ(ciselnik->Pohled("Tb_TypManagClass"), typy);
    EXPECT_EQ(typy->Name(), "TypManag");
    QStringList kody;
    for (int i = 0; i < typy->GetCount(); ++i)
        kody << typy->GetElement(i)->Name();
    EXPECT_EQ(kody, QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_EQ(terenni->GetCount(), 26);
    EXPECT_GE(ciselnik->IndexOfElement(typy), 0);
    EXPECT_GE(ciselnik->IndexOfElement(terenni), 0);

    // A view over an attached table exists once the table is attached.
    EXPECT_EQ(ciselnik->Pohled("Tb_MAjetkyClass"), nullptr);
    auto majetky = vzorky::Tabulka(vzorky::Phs(), "MAJETKY.DB");
    framework::SetPropObject(ciselnik.get(), "tb_Majetky", majetky.get());
    EXPECT_EQ(ciselnik->Tabulka(TCis::tb_Majetky), majetky.get());
    forest::TDatabaseClass* pohled = ciselnik->Pohled("Tb_MAjetkyClass");
    ASSERT_NE(pohled, nullptr);
    EXPECT_EQ(pohled->Name(), "Majetky");
    EXPECT_EQ(pohled->GetCount(), 7);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(Ciselnik, ForestElementsReachTheirCodeListObject)
{
    framework::TOwned<forest::TObecnyLesniPrvek> celek(new forest::TObecnyLesniPrvek);
    auto* cis = new tciselnik;
    celek->SetNextElement(cis);
    auto* prvek = new forest::TObecnyLesniPrvek;
    celek->SetNextElement(prvek);
    auto* vardo = new forest::TCiselVardo;
    vardo->SetName("CiselVardo");
    celek->SetNextElement(vardo);
    EXPECT_EQ(forest::CiselnikPrvku(prvek), cis);
    EXPECT_EQ(forest::CiselVardoPrvku(prvek), vardo);
    EXPECT_EQ(forest::CiselnikPrvku(nullptr), nullptr);
}

TEST(CiselnikKody, CategoriesAndNatureProtectionKinds)
{
    EXPECT_EQ(tciselnik::KategorieNaCislo("32A"), 321);
    EXPECT_EQ(tciselnik::KategorieNaCislo("21b"), 212);
    EXPECT_EQ(tciselnik::KategorieNaCislo("10"), 100);
    const std::pair<QString, int> nazvy[] = {{" np_z ", 2}, {"NP", 1}, {"chko_z", 6}, {"EVL", 55},
                                             {"SCHU", 57}, {"XYZ", 999}, {"", 0}};
    for (const auto& [nazev, typ] : nazvy)
        EXPECT_EQ(tciselnik::KodNaTypOchrany(nazev), typ) << nazev.toStdString();
    EXPECT_EQ(tciselnik::TypOchranyNaKod(7), std::make_pair(QStringLiteral("CHKO"), 2));
    EXPECT_EQ(tciselnik::TypOchranyNaKod(4), std::make_pair(QStringLiteral("NP"), 3));
    EXPECT_EQ(tciselnik::TypOchranyNaKod(12), std::make_pair(QStringLiteral("NPP"), 0));
    EXPECT_EQ(tciselnik::TypOchranyNaKod(9), std::make_pair(QString(), 0));
}

TEST_F(Ciselnik, OfficeOfCadastralArea)
{
    forest::TTabulka* ku = ciselnik->Tabulka(TCis::tb_KU6b);
    forest::TTabulka* obce = ciselnik->Tabulka(TCis::tbObce6);
    EXPECT_EQ(tciselnik::CisloORPzKU6(699098, ku, obce), 206108);   // Pohledec, Nové Město na Moravě
    EXPECT_EQ(tciselnik::CisloORPzKU6(793621, ku, obce), 206115);   // Žďár nad Sázavou
    EXPECT_EQ(tciselnik::CisloORPzKU6(650100, ku, obce), 206101);   // not listed: the next code, Jimramovské Pavlovice
    EXPECT_EQ(tciselnik::CisloORPzKU6(999999, ku, obce), 0);        // no higher code
    EXPECT_EQ(tciselnik::CisloORPzKU6(699098, ku, nullptr), 0);
}

} // namespace

namespace {

// The keyed look-up answers what the row-by-row search from the first row
// answers: the first row of a repeated code in the table's order, letters
// compared without case unless asked, and the rows as they are after a post.
TEST_F(Ciselnik, KeyedLookUpsAnswerTheFirstRowAsTheSearchDid)
{
    const QString cesta = tmp.filePath("DVOJI.DB");
    vzorky::VytvorTabulku(cesta, {"Kod:A3", "Poradi:I", "POPIS:A20"}, 0,
                          {{"ab", "1", "první"}, {"AB", "2", "druhý"}, {"c", "3", "třetí"}, {"ab", "4", "čtvrtý"}});
    auto tabulka = vzorky::Tabulka(tmp.path(), "DVOJI.DB");
    const struct {
        QString klic;
        bool velikost;
        QString ocekavany;
    } pripady[] = {
        {"ab", false, "první"}, {"AB", false, "první"}, {"AB", true, "druhý"},
        {"ab", true, "první"},  {"C", false, "třetí"},  {"C", true, "*zz2*C"}, {"d", false, "*zz2*d"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(tciselnik::HodnotaZCiselniku(tabulka.get(), "Kod", p.klic, p.velikost, "POPIS"), p.ocekavany)
            << p.klic.toStdString() << p.velikost;
    EXPECT_TRUE(tciselnik::JeVCiselniku(tabulka.get(), "Kod", "C", false, false));
    EXPECT_FALSE(tciselnik::JeVCiselniku(tabulka.get(), "Kod", "C", false, true));

    // A new row and a changed code are found at once.
    platform::db::TTable& t = tabulka->Table();
    t.Append();
    t.FieldByName("Kod").SetAsString("d");
    t.FieldByName("POPIS").SetAsString("pátý");
    t.Post();
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(tabulka.get(), "Kod", "D", false, "POPIS"), "pátý");
    t.First();
    t.Edit();
    t.FieldByName("Kod").SetAsString("x");
    t.Post();
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(tabulka.get(), "Kod", "ab", false, "POPIS"), "druhý");
    EXPECT_EQ(tciselnik::HodnotaZCiselniku(tabulka.get(), "Kod", "x", false, "POPIS"), "první");
    // The look-up leaves the table on the row found.
    EXPECT_EQ(t.FieldByName("Poradi").AsString(), "1");
}

} // namespace
