#include "forest/base/tests/testprvky.h"
#include "forest/base/vlastnosti.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

namespace forest {
namespace {

using testing::MemberNames;
using testing::TTestPrvek;

TEST(CellColours, NumbersOfTheStoreColumns)
{
    struct Row {
        TBarva colour;
        qint32 number;
        bool blue, recomputable;
    };
    platform::ScriptedInteraction ui;
    for (const Row& r : {Row{clInfoBk, 0, false, true}, Row{clWhite, 1, false, true}, Row{clYellow, 2, false, true},
                         Row{clAqua, 5, true, false}, Row{cl3DLight, -1, false, false}}) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(BarvaNaCislo(r.colour), r.number);
        EXPECT_EQ(CisloNaBarvu(r.number, clYellow), r.colour);
        EXPECT_EQ(JeModra(r.colour), r.blue);
        EXPECT_EQ(LzePrepocitat(r.colour), r.recomputable);
    }
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_EQ(CisloNaBarvu(3, clYellow), clYellow);
    EXPECT_EQ(BarvaNaCislo(0x123456), -1);
    EXPECT_FALSE(JeModra(0x123456));
    EXPECT_FALSE(LzePrepocitat(0x123456));
    EXPECT_EQ(ui.Texts("error"), QStringList(2, QStringLiteral("To je ale divná barva políčka.")));
}

TEST(CellColours, OfAnElement)
{
    platform::ScriptedInteraction ui;
    TTestPrvek e;
    EXPECT_EQ(BarvaVlastnosti(&e, "Hodnota"), cl3DLight);
    EXPECT_EQ(ChybaVlastnosti(&e, "Hodnota"), 0);
    NastavBarvuVlastnosti(&e, "Hodnota", clAqua);
    EXPECT_FALSE(MaModrouVlastnost(&e));

    e.ZajistiVlastnosti();
    ASSERT_NE(e.VlastnostiMN(), nullptr);
    // One record per property that the forest classes publish.
    EXPECT_EQ(e.VlastnostiMN()->PocetPrvku(), int(VlastnostiZaLastIndex(TTestPrvek::StaticClass()).size()));
    EXPECT_EQ(e.VlastnostiMN()->GetElement(0)->Name(), "VLAS Puvodni_oznaceni");
    EXPECT_EQ(BarvaVlastnosti(&e, "hodnota"), clInfoBk);
    EXPECT_EQ(e.VlastnostiMN()->AktualniPrvek()->GetPropertyAsInteger("barva_cis"), 0);
    NastavBarvuVlastnosti(&e, "HODNOTA", clAqua);
    NastavChybuVlastnosti(&e, "Hodnota", 3);
    EXPECT_EQ(e.VlastnostiMN()->AktualniPrvek()->GetPropertyAsInteger("barva_cis"), 5);
    EXPECT_EQ(ChybaVlastnosti(&e, "Hodnota"), 3);
    EXPECT_TRUE(MaModrouVlastnost(&e));
    NulujBarvy(&e);
    EXPECT_FALSE(MaModrouVlastnost(&e));
    EXPECT_TRUE(ui.Events().isEmpty());

    // A second set replaces the first; the first stays a child.
    TVlastnostiMN* first = e.VlastnostiMN();
    e.VytvorVlastnosti();
    EXPECT_EQ(ui.Texts("warn"), QStringList{"Pozor, Vlastnosti už jsou vytvořené"});
    EXPECT_NE(e.VlastnostiMN(), first);
    EXPECT_EQ(e.GetCount(), 2);
    e.FreeElement(e.VlastnostiMN());
    EXPECT_EQ(e.VlastnostiMN(), nullptr);
}

TEST(ColumnDescriptions, FromAClassAndRenumbered)
{
    std::unique_ptr<TVlastnostiSloupcuMN, framework::TFreeDeleter> columns(
        TVlastnostiSloupcuMN::CreateProTridu(TTestPrvek::StaticClass()));
    const auto props = VlastnostiZaLastIndex(TTestPrvek::StaticClass());
    ASSERT_EQ(columns->GetCount(), int(props.size()));
    TVlastnostiSloupcu* last = columns->Sloupec(columns->GetLastIndex());
    EXPECT_EQ(last->Name(), "SLOUP Text");
    EXPECT_EQ(NadpisSloupce(last), "Text");
    EXPECT_EQ(JmenoPropertySloupce(last), "Text");
    EXPECT_EQ(CisloSloupce(last), int(props.size()) - 1);
    EXPECT_EQ(IndexPropertySloupce(last), TTestPrvek::StaticClass().FindProp("Text"));
    EXPECT_EQ(SirkaSloupce(last), 80);
    EXPECT_TRUE(JeSloupecViditelny(last));

    TVlastnostiSloupcuMN three;
    for (bool shown : {true, false, true}) {
        three.SetNovyPrvekVzdy(QString::number(three.GetCount()));
        three.Aktualni<TVlastnostiSloupcu>()->Viditelny = shown;
    }
    PrecislujSloupce(&three);
    EXPECT_EQ(CisloSloupce(three.Sloupec(0)), 0);
    EXPECT_EQ(CisloSloupce(three.Sloupec(1)), -1);
    EXPECT_EQ(CisloSloupce(three.Sloupec(2)), 1);
    EXPECT_EQ(three.PocetViditelnych(), 2);
    EXPECT_EQ(MemberNames(three), QStringList({"SLOUP 0", "SLOUP 1", "SLOUP 2"}));

    NastavSirkuSloupce(nullptr, 5);
    EXPECT_EQ(NadpisSloupce(nullptr), "neni");
    EXPECT_EQ(JmenoPropertySloupce(nullptr), "neni");
    EXPECT_EQ(SirkaSloupce(nullptr), -1);
    EXPECT_FALSE(JeSloupecViditelny(nullptr));
}

} // namespace
} // namespace forest
