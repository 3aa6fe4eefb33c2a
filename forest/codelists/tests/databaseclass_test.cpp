// Tables as entities of records.
#include "vzorky.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/databaseclass.h"
#include "forest/codelists/meldrev.h"

#include <QDir>

namespace {

using forest::TDatabaseClass;
using forest::TDSType;
using forest::TVirtualElement;

class DatabaseClass : public vzorky::Test {
protected:
    void SetUp() override
    {
        vzorky::Test::SetUp();
        vzorky::VytvorTabulku(tmp.filePath("TRI.DB"), {"KOD:I", "NAZEV:A20"}, 1,
                              {{"20", "dvacet"}, {"10", "deset"}, {"30", "třicet"}});
        trida.reset(new TDatabaseClass);
        trida->SetName("Tri");
        trida->SetDataSourcePath(tmp.path());
        trida->SetDataSource("TRI.DB");
        trida->SetAdressField("KOD");
        trida->SetNameField("NAZEV");
    }
    framework::TOwned<TDatabaseClass> trida;
};

TVirtualElement* Zaznam(framework::TElement* e) { return dynamic_cast<TVirtualElement*>(e); }

TEST_F(DatabaseClass, RecordsAreElementsNamedAndAddressedByTheirColumns)
{
    ASSERT_EQ(trida->GetCount(), 3);
    EXPECT_EQ(trida->GetPropertyCount(), 2);
    EXPECT_EQ(trida->GetRecordSize(), 4 + 21);
    EXPECT_EQ(trida->GetWholeSize(), 75);

    TVirtualElement* prvni = Zaznam(trida->GetElement(0));
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->Name(), "deset");
    EXPECT_EQ(prvni->ElementAdress(), "10;");
    // Nothing keeps the element: the next record reuses it.
    EXPECT_EQ(trida->GetElement(1), prvni);
    EXPECT_EQ(prvni->Name(), "dvacet");
    EXPECT_EQ(prvni->GetPropertyAsString("NAZEV"), "dvacet");
    EXPECT_EQ(prvni->GetPropertyAsString("ElementAdress"), "20;");

    // An element that an entity keeps stays with its record.
    framework::TOwned<forest::TOwnerEntity> drzitel(new forest::TOwnerEntity);
    TVirtualElement* treti = Zaznam(trida->GetElement(2));
    drzitel->SetNextElement(treti);
    TVirtualElement* dalsi = Zaznam(trida->GetElement(0));
    EXPECT_NE(dalsi, treti);
    EXPECT_EQ(treti->Name(), "třicet");
    EXPECT_EQ(treti->GetPropertyAsString("NAZEV"), "třicet");
    EXPECT_EQ(trida->IndexOfElement(treti), 2);
    EXPECT_EQ(trida->IndexOfElement(nullptr), -1);

    // Past the end the data set stays on its last record.
    EXPECT_EQ(trida->GetElement(5)->Name(), "třicet");

    EXPECT_EQ(trida->FindElementByName("20")->Name(), "dvacet");
    EXPECT_EQ(trida->FindElementByName("99"), nullptr);
    EXPECT_EQ(trida->HodnotaZaznamu("NAZEV", "10;"), "deset");
    EXPECT_EQ(trida->HodnotaZaznamu("NAZEV", "40;"), "");
    EXPECT_TRUE(trida->MaSloupec("nazev"));
    EXPECT_EQ(trida->IndexSloupce("NAZEV"), 1);
    EXPECT_EQ(trida->IndexSloupce("NENI"), -1);
}

TEST_F(DatabaseClass, UnavailableSourcesHaveNoRecords)
{
    TDatabaseClass qbe;
    qbe.SetDataSourceType(TDSType::dstQBE);
    EXPECT_EQ(qbe.GetCount(), 0);
    EXPECT_EQ(qbe.GetElement(0), nullptr);
    EXPECT_TRUE(qbe.IsEmpty());

    trida->SetDataSource("NENI.DB");
    EXPECT_EQ(trida->GetCount(), 0);
    EXPECT_EQ(trida->GetElement(0), nullptr);
    EXPECT_EQ(trida->GetRecordSize(), 0);
    EXPECT_FALSE(trida->MaSloupec("KOD"));

    for (const auto& [adresa, klicu] : {std::pair<QString, int>{"ODD;DIL", 2}, {"ODD;DIL;", 2}, {"", 0}, {"KOD", 1}}) {
        trida->SetAdressField(adresa);
        EXPECT_EQ(trida->PocetKlicu(), klicu) << adresa.toStdString();
    }
}

TEST_F(DatabaseClass, TableWithoutIndexIsSearchedFromTheCurrentRecord)
{
    forest::tciselnik ciselnik;
    auto meldrev = vzorky::Tabulka(vzorky::Phs(), "MEL_DREV.DB");
    ciselnik.PripojTabulku(forest::TCis::TB_Mel_Drev, meldrev.get());
    auto* pohled = dynamic_cast<forest::TDatabaseMel_DrevClass*>(ciselnik.Pohled("Tb_Mel_DrevClass"));
    ASSERT_NE(pohled, nullptr);
    ASSERT_EQ(pohled->GetCount(), 11);

    auto* radek = Zaznam(pohled->GetElement(0));
    EXPECT_EQ(radek->Name(), "1");
    EXPECT_EQ(radek->ElementAdress(), "1;");
    EXPECT_EQ(pohled->GetDR_ZKR(), "BK&JD&JR&KL&BR");
    EXPECT_EQ(pohled->GetLT_SLT(), "");
    pohled->GetElement(1);
    EXPECT_EQ(pohled->GetPropertyAsString("LT_SLT"), "4K&4I&4N&4M&3K&3I&3N");

    // Two rows of management set 53: the scan finds the first one from
    // before them, the current one when it is on the second.
    EXPECT_EQ(pohled->HodnotaZaznamu("MZD", "53;"), "20");
    pohled->GetElement(5);
    EXPECT_EQ(pohled->HodnotaZaznamu("MZD", "53;"), "25");
    EXPECT_EQ(pohled->HodnotaZaznamu("MZD", "54;"), "");
}

} // namespace
