// Owners, forest managers, decision types, designation changes and the
// stand-designation parser.
#include "vzorky.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/majetky.h"
#include "forest/codelists/oznaceniporostu.h"
#include "forest/codelists/zaznamy.h"

#include "framework/kernel/propaccess.h"

#include <QDir>
#include <QFileInfo>

namespace {

using forest::TMajPoPorostech;
using forest::TMajPoPorostechMN;
using forest::Tmajetky;

TEST(OznaceniPorostu, SplitsCompartmentSubcompartmentStandAndGroup)
{
    struct {
        QString oznaceni;
        bool maOdd;
        int odd;
        QString dil, por, psk;
    } pripady[] = {
        {"12Ab", true, 12, "A", "b", ""}, {"12A1a", true, 12, "A", "", "1a"}, {"12A", true, 12, "A", "", ""},
        {"A1", false, 0, "A", "", "1"},   {"7Bc2", true, 7, "B", "c", "2"},   {"", false, 0, "", "", ""},
    };
    for (const auto& p : pripady) {
        const forest::TOznaceniPorostu c = forest::RozlozOznaceniPorostu(p.oznaceni);
        EXPECT_EQ(c.MaOddeleni, p.maOdd) << p.oznaceni.toStdString();
        EXPECT_EQ(c.ODD, p.odd) << p.oznaceni.toStdString();
        EXPECT_EQ(c.DIL, p.dil) << p.oznaceni.toStdString();
        EXPECT_EQ(c.POR, p.por) << p.oznaceni.toStdString();
        EXPECT_EQ(c.PSK, p.psk) << p.oznaceni.toStdString();
    }
}

TEST(OznaceniPorostu, ChecksReportTheFirstFault)
{
    const std::pair<QString, QString> pripady[] = {
        {"12Ab", ""},
        {"A1", "Jmeno porostu nebo porostni skupiny \"A1\" musí obsahovat císlo oddělení."},
        {"12", "Jmeno porostu nebo porostni skupiny \"12\" musí obsahovat označení dílce."},
        {"12a", "Jmeno porostu nebo porostni skupiny \"12a\" musí být označení dílce velkým písmenem."},
        {"12A", "V \"12A\" musí být jméno porostu nebo porostni skupiny."},
        {"12Ab1", "V \"12Ab1\" je jméno porostu \"b\" a zaroveň jméno por.skupiny \"\" Může být uvedeno buď jedno nebo "
                  "druhé."},
        {"12A123", "V \"12A123\" je jméno porostní skupiny  \"123\" uvedeno chybně. "},
    };
    for (const auto& [oznaceni, chyba] : pripady) {
        forest::TOznaceniPorostu c;
        EXPECT_EQ(forest::KontrolaOznaceniPorostu(oznaceni, c), chyba) << oznaceni.toStdString();
    }
    forest::TOznaceniPorostu c;
    EXPECT_EQ(forest::KontrolaOznaceniPorostu("12A1a", c), "");
    EXPECT_EQ(c.PSK, " 1a");
    EXPECT_TRUE(forest::JeVSeznamuSCarkami("SM, BO ,MD", "BO"));
    EXPECT_FALSE(forest::JeVSeznamuSCarkami("SM,BOR", "BO"));
    EXPECT_TRUE(forest::ChybiPorostZeSeznamu(" 1A 2B", "1A"));
    EXPECT_FALSE(forest::ChybiPorostZeSeznamu(" 1A", "2B 1A"));
}

TEST(Majetky, OwnerRecordTextsAndNumbers)
{
    framework::TOwned<Tmajetky> m(new Tmajetky);
    EXPECT_EQ(m->MAJ_KOD_C, "99999");
    EXPECT_EQ(m->GetPropertyAsString("MAJ_DRUH_C"), "0");
    EXPECT_EQ(m->GetPropertyAsString("MAJ_KOD_C0"), "0000099999");

    QString jmeno;
    for (int i = 0; i < 300; ++i)
        jmeno += QChar(u'a' + i % 26);
    m->SetPropertyAsString("MAJ_NAZ_C", jmeno);
    EXPECT_EQ(m->GetPropertyAsString("MAJ_NAZ_C1"), jmeno.left(254));
    EXPECT_EQ(m->GetPropertyAsString("MAJ_NAZ_C2"), jmeno.mid(254));
    m->SetPropertyAsString("MAJ_NAZ_C1", jmeno.left(254));
    m->SetPropertyAsString("MAJ_NAZ_C2", jmeno.mid(254));
    EXPECT_EQ(m->MAJ_NAZ_C, jmeno);

    EXPECT_EQ(m->GetPropertyAsString("PSC_txt_C"), "");
    m->SetPropertyAsString("PSC_txt_C", "602 00");
    EXPECT_EQ(m->GetPropertyAsString("PSC_txt_C"), "602 00");
    EXPECT_EQ(m->PSC_C, 60200);

    m->LesniPoz_C = 1.23456;
    EXPECT_DOUBLE_EQ(m->GetLesniPoz_C(), 1.2346);
    m->SetPropertyAsString("OLH_C", "7");
    EXPECT_EQ(m->ODB_SPR_C, "7");

    TMajPoPorostechMN* porosty = m->GetMajPoPorostech();
    for (int i = 0; i < 101; ++i) {
        auto* z = new TMajPoPorostech;
        z->ODD = i + 1;
        z->DIL = "A";
        porosty->SetNextElement(z);
    }
    EXPECT_EQ(m->GetPropertyAsString("NamePorostu"), "příliš mnoho");

    forest::TTransforDleMajitele t;
    t.ODD = 5;
    t.DIL = "A";
    t.POR = "1";
    EXPECT_EQ(t.GetPropertyAsString("OddDilPor"), "10005A1");
    t.SetPropertyAsString("Zmena_nazev", "BudeSmazan");
    EXPECT_EQ(t.TypZmeny, 2);
}

class Spravci : public vzorky::Test {
protected:
    void SetUp() override
    {
        vzorky::Test::SetUp();
        majetky.reset(new forest::TmajetkyMN);
        majetky->SetNovyPrvek("1");
        majitel = majetky->Aktualni<Tmajetky>();
        majitel->MAJ_DRUH_C = "1";
        majitel->MAJ_KOD_C = "120";
        majitel->ODB_SPR_C = "OLH0";
        majitel->OLH1_C = "OLH1";
        majitel->OLH2_C = "OLH2";
        majitel->OLH3_C = "OLH3";
        for (const auto& [dil, por, psk] : {std::tuple<QString, QString, QString>{"A", "b", ""}, {"A", "", "1a"},
                                            {"B", "", "2"}}) {
            auto* z = new TMajPoPorostech;
            z->ODD = 12;
            z->DIL = dil;
            z->POR = por;
            z->SetPSK(psk);
            majitel->GetMajPoPorostech()->SetNextElement(z);
        }
    }
    QString Olh(const QString& dil, const QString& por, const QString& psk)
    {
        return majetky->OLHProPorost(" 1", "120 ", 12, dil, por, psk);
    }
    framework::TOwned<forest::TmajetkyMN> majetky;
    Tmajetky* majitel = nullptr;
};

TEST_F(Spravci, StandsMoveBetweenManagersOnlyByAssignment)
{
    EXPECT_EQ(majitel->GetPropertyAsString("NamePorostu"), " 12Ab 12A1a 12B2");
    EXPECT_EQ(Olh("A", "b", ""), "OLH0");

    majitel->SetPropertyAsString("NamePorostuOLH1", "12Ab 12A1a 13C1");
    EXPECT_EQ(Zpravy(), QStringList({" Porost \"13C1\" nepatří majiteli."}));
    EXPECT_EQ(majitel->GetPropertyAsString("NamePorostuOLH1"), " 12Ab 12A1a");
    EXPECT_EQ(Olh("A", "", " 1a"), "OLH1");

    majitel->SetPropertyAsString("NamePorostuOLH3", "12Ab");
    EXPECT_EQ(majitel->GetPropertyAsString("NamePorostuOLH1"), " 12A1a");
    EXPECT_EQ(majitel->GetPropertyAsString("NamePorostuOLH3"), " 12Ab");
    EXPECT_EQ(Olh("A", "b", ""), "OLH3");
    EXPECT_EQ(majitel->GetMajPoPorostech()->PocetPrvku(), 3);

    ui.Clear();
    majitel->SetPropertyAsString("NamePorostuOLH1", "");
    EXPECT_EQ(Zpravy(), QStringList({"V porostech OLH nelze mazat, pokud chcete ubrat porost, zapište jej k novému "
                                     "OLH. Oddělujte mezerou."}));
    ui.Clear();
    majitel->SetPropertyAsString("NamePorostuOLH2", "12B2 12a1");
    EXPECT_EQ(Zpravy(), QStringList({"Chyba při vkládání porostu u OLH2:\"Jmeno porostu nebo porostni skupiny \"12a1\" "
                                     "musí být označení dílce velkým písmenem.\""}));
    EXPECT_EQ(majitel->SeznamOLH(2), nullptr);
    EXPECT_EQ(majitel->GetPropertyAsString("NamePorostuOLH1"), " 12A1a");

    // A stand in the lists of managers 1 and 3: the last one wins.
    auto* druhy = new TMajPoPorostechMN;
    druhy->SetName("MajPoPorostechOLH3MN");
    majitel->FreeElement(majitel->SeznamOLH(3));
    majitel->SetNextElement(druhy);
    druhy->SetNextElement(forest::NajdiMajPoPorostech(12, "A", "", majitel->GetMajPoPorostech(), "1a"));
    EXPECT_EQ(Olh("A", "", "1a"), "OLH3");

    Tmajetky* nalezeny = nullptr;
    EXPECT_NE(forest::NajdiMajiteleAPorost(majetky.get(), 12, "B", "2", "", nalezeny), nullptr);
    EXPECT_EQ(nalezeny, majitel);
    EXPECT_EQ(forest::NajdiMajiteleAPorost(majetky.get(), 12, "C", "", "", nalezeny), nullptr);
    EXPECT_EQ(nalezeny, nullptr);
    EXPECT_EQ(majetky->NajdiMajetek("1", "121"), nullptr);
    EXPECT_EQ(majetky->OLHProPorost("1", "121", 12, "A", "b", ""), "");
}

TEST_F(Spravci, DecisionTypesKeepTheFirstRowOfAKey)
{
    const QString cesta = tmp.filePath("CISDOKUM.DB");
    vzorky::VytvorTabulku(cesta, {"Typ_Dokum:A10", "Kod:A5", "Popis:A40"}, 0,
                          {{"LHP", "1", "schválení plánu"}, {"LHP", "2", "změna plánu"}, {"LHP", "1", "duplicitní"}});
    forest::TCiselVardo vardo;
    vardo.NactiTypyRozhodnuti(cesta);
    forest::TTypRozhodnutiMN* typy = vardo.TypRozhodnuti();
    ASSERT_EQ(typy->PocetPrvku(), 2);
    auto* prvni = dynamic_cast<forest::TTypRozhodnuti*>(typy->FindElementByName("TypRozh LHP-1"));
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->Popis, "schválení plánu");
    EXPECT_EQ(prvni->GetPropertyAsString("JedinecnyTyp"), "LHP1");
    EXPECT_TRUE(ui.Events().isEmpty());

    vardo.NactiTypyRozhodnuti(tmp.filePath("NENI.DB"));
    ASSERT_EQ(ui.Events().size(), 1);
    EXPECT_TRUE(ui.Events()[0].text.startsWith("Problémy v tabulce \"" + tmp.filePath("NENI.DB") +
                                               "\". Volejte horkou linku. Pkod= Krok="));
    EXPECT_EQ(typy->PocetPrvku(), 2);
}

TEST_F(Spravci, SelectableTextsSurviveTheirFiles)
{
    forest::TPoznNmdDto texty;
    auto pridej = [](forest::TVybTextMN* sada, const QString& text) {
        sada->SetNovyPrvekVzdy(text);
        sada->Aktualni<forest::TVybText>()->VybTxt = text;
    };
    pridej(texty.Poznamky(), "Porost poškozen větrem.");
    pridej(texty.NMD(), "prořezávka");
    pridej(texty.DTO(), "obnovní těžba");
    texty.UlozTexty(tmp.path());
    for (const char* soubor : {"VybPozn.Vrd", "VybNMD.Vrd", "VybDTO.Vrd"})
        EXPECT_TRUE(QFileInfo::exists(tmp.filePath(soubor))) << soubor;

    forest::TPoznNmdDto nactene;
    nactene.NactiTexty(tmp.path());
    ASSERT_EQ(nactene.GetCount(), 3);
    EXPECT_EQ(nactene.GetElement(0), nactene.Poznamky());
    ASSERT_EQ(nactene.NMD()->PocetPrvku(), 1);
    EXPECT_EQ(nactene.NMD()->GetElement(0)->GetPropertyAsString("VybTxt"), "prořezávka");
    EXPECT_EQ(nactene.Poznamky()->GetElement(0)->GetPropertyAsString("VybTxt"), "Porost poškozen větrem.");

    nactene.NactiTexty(tmp.filePath("prazdny"));
    EXPECT_EQ(nactene.GetCount(), 3);
    EXPECT_EQ(nactene.Poznamky()->PocetPrvku(), 0);
    EXPECT_TRUE(ui.Events().isEmpty()) << Zpravy().join("\n").toStdString();
}

} // namespace
