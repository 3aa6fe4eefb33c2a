// The national-park book in a workbook on the sample unit's first
// compartment, through the templates the build puts beside the program:
// the page table of the plain layout, the ecosystem and segment tables,
// the segment storey, the species rows of both forms of the first layout
// and the sheet of pages of the second.
#include "programs/brandul/book/parkbook1.h"
#include "programs/brandul/book/parkbook2.h"
#include "programs/brandul/book/parkexcel.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/office/workbook.h"
#include "unit/reports/excelvystup.h"

#include <gtest/gtest.h>

namespace brandul::book {
namespace {

TEST(ParkPages, SideModeAndOnlyPageGiveSideAndSkip)
{
    struct TCase {
        int rezim, jenStrana, strana;
        bool prava, vynechana;
    };
    const TCase cases[] = {
        {0, 0, 1, false, false}, {0, 0, 2, false, false}, {1, 0, 1, false, true}, {1, 0, 2, false, false},
        {2, 0, 1, true, false},  {2, 0, 2, true, true},   {3, 0, 1, true, false}, {3, 0, 2, false, false},
        {4, 0, 2, true, false},  {9, 0, 2, true, false},
        // Inner pages 1, 4, 5, 8 (1 and 5 left, 4 and 8 right), outer 2, 3, 6, 7.
        {5, 0, 1, false, false}, {5, 0, 4, true, false}, {5, 0, 5, false, false}, {5, 0, 8, true, false},
        {5, 0, 2, true, true},   {5, 0, 3, true, true},   {5, 0, 6, true, true},   {5, 0, 7, true, true},
        {6, 0, 2, true, false},  {6, 0, 3, false, false}, {6, 0, 7, false, false}, {6, 0, 1, true, true},
        // The only page decides alone.
        {1, 3, 3, false, false}, {3, 3, 4, false, true}, {5, 2, 2, true, false},
    };
    for (const TCase& c : cases) {
        const park::TStranaParku s = park::StranaParku(c.strana, c.jenStrana, c.rezim);
        EXPECT_EQ(s.prava, c.prava) << c.rezim << " " << c.jenStrana << " " << c.strana;
        EXPECT_EQ(s.vynechana, c.vynechana) << c.rezim << " " << c.jenStrana << " " << c.strana;
    }
}

TEST(ParkTables, EcosystemTypesAndSegmentsByCode)
{
    ASSERT_NE(park::Ekosystem(1521), nullptr);
    EXPECT_EQ(park::Ekosystem(1521)->paleta, 38);
    EXPECT_EQ(park::Ekosystem(20)->zelena, 255);
    EXPECT_EQ(park::Ekosystem(999), nullptr);
    EXPECT_EQ(park::Ekosystem(25), nullptr);
    struct TCase {
        const char* etaz;
        park::TSegmenty tabulka;
        QString segment;
    };
    const TCase cases[] = {
        {" 18", park::TSegmenty::Prvni, QStringLiteral("Cílové porosty s trvalým managementem")},
        {"21", park::TSegmenty::Prvni, QStringLiteral("Přechodné mladé porosty  s usměrňujícím zásahem bez hroubí")},
        {"21", park::TSegmenty::Druhe, QStringLiteral("Přechodné mladé porosty s usměrňujícím zásahem bez hroubí")},
        {"22", park::TSegmenty::Druhe, QStringLiteral("Přechodné mladé porosty s\u00A0usměrňujícím zásahem s hroubím")},
        {"03", park::TSegmenty::Prvni, QString()},
        {"03", park::TSegmenty::Druhe, QStringLiteral("Plocha s ponechanými polomy")},
        {"1", park::TSegmenty::Druhe, QString()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(park::Segment(QString::fromLatin1(c.etaz), c.tabulka), c.segment) << c.etaz;
}

class ParkBook : public testing::TOpenedSample {
protected:
    void SetUp() override
    {
        TOpenedSample::SetUp();
        for (auto* dil : Prvky<forest::TDilec>(odd_->DilecMN()))
            for (auto* por : Prvky<forest::TPorost>(dil->GetPorostMN()))
                if (!Prvky<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()).empty())
                    porosty_.push_back(por);
        ASSERT_GE(porosty_.size(), 5u);
        // The sample's third stand has two groups, the others one.
        ASSERT_EQ(Prvky<forest::TPorostniSkupina>(porosty_[2]->GetPorostniSkupinaMN()).size(), 2u);
    }

    void Otevri(const QString& sablona)
    {
        excel_.otevriVExcelu(QStringLiteral(VARDO_BIN_DIR "/sablonyKnih/") + sablona + QStringLiteral(".xltx"), false);
        ASSERT_NE(excel_.AktualniSesit(), nullptr) << sablona.toStdString();
    }
    platform::office::TWorksheet& List() { return *excel_.AktualniSesit()->SheetByName(QStringLiteral("List1")); }

    forest::TPorostniSkupina& Skupina(forest::TPorost& p) { return *Prvky<forest::TPorostniSkupina>(p.GetPorostniSkupinaMN()).front(); }
    // The segment storey of the stand's first group with `pocet` species,
    // their shares 1, 2, ... (the sample's species first).
    forest::TEtaz& SDrevinami(forest::TPorost& p, int pocet)
    {
        forest::TEtaz* etaz = park::EtazSegmentu(Skupina(p));
        EXPECT_NE(etaz, nullptr);
        auto* dreviny = etaz->GetDrevinaMN();
        for (int i = Prvky<forest::TDrevina>(dreviny).size(); i < pocet; ++i) {
            auto* d = new forest::TDrevina;
            d->SetDR_ZKR(QStringLiteral("SM"));
            dreviny->SetNextElement(d);
        }
        int zast = 0;
        for (auto* d : Prvky<forest::TDrevina>(dreviny))
            d->ZAST = ++zast;
        return *etaz;
    }

    forest::TExcelVystup excel_;
    std::vector<forest::TPorost*> porosty_;
};

TEST_F(ParkBook, SegmentStoreyIsTheLastWithALongDesignation)
{
    forest::TPorostniSkupina& skupina = Skupina(*porosty_.front());
    auto* etaze = skupina.GetEtazMN();
    auto pridej = [&](const char* oznaceni) {
        auto* e = new forest::TEtaz;
        e->ETAZ = QString::fromLatin1(oznaceni);
        etaze->SetNextElement(e);
        return e;
    };
    forest::TEtaz* prvni = Prvky<forest::TEtaz>(etaze).front();
    prvni->ETAZ = QStringLiteral("1");
    pridej("2");
    EXPECT_EQ(park::EtazSegmentu(skupina), prvni);
    forest::TEtaz* dlouha = pridej(" 18");
    pridej("3");
    EXPECT_EQ(park::EtazSegmentu(skupina), dlouha);
}

TEST_F(ParkBook, RecordsFormAddsThreeSpeciesRowsForEverySixMore)
{
    Otevri(TKnihaProPark1::Sablona(true));
    forest::TPorost& p = *porosty_.front();
    SDrevinami(p, 14);
    TKnihaProPark1 kniha(excel_, {true, 400.5, 0, 0});
    int strana = 1;
    kniha.ZapisPorost(p, strana, {});
    EXPECT_EQ(kniha.SoucetStranky(), 0); // the page filled, a new one begun
    kniha.Zaver();
    auto& list = List();
    // Heading rows 1 to 8, the group from row 9: species rows 15 to 17,
    // 18 to 20 and 21 to 23 (shares 1 to 6, 7 to 12, 13 and 14).
    for (const auto& [radek, sloupec, zast] : {std::tuple{16, 4, 1}, {16, 9, 6}, {19, 4, 7}, {22, 4, 13}, {22, 5, 14}})
        EXPECT_EQ(list.Text(radek, sloupec), QString::number(zast)) << radek << "," << sloupec;
    EXPECT_TRUE(list.Text(22, 6).isEmpty());
    for (int radek : {17, 20})
        EXPECT_EQ(list.Border(radek, 3).Bottom.Style, platform::office::TLineStyle::Dotted) << radek;
    EXPECT_EQ(list.Text(24, 4), QStringLiteral("Plocha zásahů:")); // the storey block follows
    EXPECT_EQ(list.Text(1, 3), QStringLiteral("LHC:  ") + QString::number(odd_->OwnerLHC()->LHC_KOD));
    EXPECT_EQ(strana, 1); // no page numbers
    // Blank rows up to the page height, then the break.
    ASSERT_EQ(list.PageBreaks().size(), 1u);
    EXPECT_EQ(list.PageBreaks().front(), 32); // 31 rows of 12.75 in 400.5
}

TEST_F(ParkBook, AGroupTallerThanAPageStaysBelowItsHeading)
{
    for (const bool zaznamy : {true, false}) {
        Otevri(TKnihaProPark1::Sablona(zaznamy));
        // The third stand's two groups on a page lower than any of them.
        TKnihaProPark1 kniha(excel_, {zaznamy, 100, 0, 0});
        int strana = 1;
        kniha.ZapisPorost(*porosty_[2], strana, {});
        kniha.Zaver();
        auto& list = List();
        const int skupina = zaznamy ? 9 : 10;        // the first group right below the heading
        const int druha = 21 + 5;                    // the second page's heading: the stand's designation
        EXPECT_EQ(list.Text(skupina, 2), park::OznaceniSkupiny(Skupina(*porosty_[2]))) << zaznamy;
        EXPECT_EQ(list.Text(druha, 2).left(5), park::OznaceniPorostu(*porosty_[2]).left(5)) << zaznamy;
        EXPECT_EQ(list.PageBreaks().front(), 21) << zaznamy;
        EXPECT_EQ(strana, zaznamy ? 1 : 2) << zaznamy;
    }
}

TEST_F(ParkBook, PlainFormShowsSixSpeciesAndSkipsPagesOnTheSameRow)
{
    Otevri(TKnihaProPark1::Sablona(false));
    SDrevinami(*porosty_.front(), 8);
    // Every group on a page of its own (pages 1 to 6 for the five stands); only page 3 written.
    TKnihaProPark1 kniha(excel_, {false, 300, 3, 0});
    int strana = 1;
    for (forest::TPorost* p : porosty_)
        kniha.ZapisPorost(*p, strana, {});
    kniha.Zaver();
    EXPECT_EQ(strana, 6);
    auto& list = List();
    EXPECT_EQ(list.Text(1, 10), QStringLiteral("3"));
    EXPECT_EQ(list.Text(6, 2), park::OznaceniPorostu(*porosty_[2]));
    EXPECT_TRUE(list.Text(21, 10).isEmpty()); // one page only
    // The breaks of the skipped pages before it and after it fall on one row each.
    std::vector<int> zlomy;
    for (int radek : list.PageBreaks())
        if (radek > 1)
            zlomy.push_back(radek);
    EXPECT_EQ(zlomy, std::vector<int>{21});

    // The plain form's first page: six species of the eight.
    Otevri(TKnihaProPark1::Sablona(false));
    TKnihaProPark1 prvni(excel_, {false, 300, 0, 0});
    strana = 1;
    prvni.ZapisPorost(*porosty_.front(), strana, {});
    prvni.Zaver();
    auto& druhy = List();
    // The group from row 10: species codes on row 15, shares on row 16, columns 4 to 9.
    EXPECT_EQ(druhy.Text(16, 4), QStringLiteral("1"));
    EXPECT_EQ(druhy.Text(16, 9), QStringLiteral("6"));
    EXPECT_TRUE(druhy.Text(16, 10).isEmpty());
}

TEST_F(ParkBook, PlainSecondLayoutPutsFourPagesOnASheet)
{
    Otevri(TKnihaProPark2::Sablona(false));
    SDrevinami(*porosty_.front(), 8);
    TKnihaProPark2 kniha(excel_, false, 3);
    int strana = 1;
    std::vector<QString> info;
    // Five groups in the first four stands.
    for (int i = 0; i < 4; ++i)
        kniha.ZapisPorost(*porosty_[i], strana, [&](const QString& t) { info.push_back(t); });
    EXPECT_EQ(strana, 6);
    EXPECT_EQ(kniha.CastListu(), 2);
    kniha.Zaver();
    auto& list = List();
    const QString lhc = QString::number(odd_->OwnerLHC()->LHC_KOD);
    // Pages 1 and 2 side by side, 3 and 4 below, a break, page 5 on the left.
    for (const auto& [radek, sloupec, por] : {std::tuple{6, 3, 0}, {6, 18, 1}, {26, 3, 2}, {26, 18, 2}, {48, 3, 3}})
        EXPECT_EQ(list.Text(radek, sloupec), park::OznaceniPorostu(*porosty_[por])) << radek << "," << sloupec;
    EXPECT_EQ(list.Text(43, 2), lhc);
    EXPECT_TRUE(list.Text(43, 16).isEmpty()); // the right half beside page 5 deleted
    EXPECT_TRUE(list.Text(43, 17).isEmpty());
    EXPECT_EQ(list.PageBreaks(), std::vector<int>{42});
    // The first page's storey: six species of the eight (rows 15 to 20).
    EXPECT_EQ(list.Text(16, 5), QStringLiteral("2"));
    EXPECT_EQ(list.Text(20, 5), QStringLiteral("6"));
    EXPECT_TRUE(list.Text(21, 5) != QStringLiteral("7"));
    EXPECT_NE(std::find(info.begin(), info.end(), QStringLiteral(" CAU pred vlozKonecStr ")), info.end());
}

TEST_F(ParkBook, SecondLayoutWithRecordsTakesTheRightPageFromItsOwnModelRows)
{
    Otevri(TKnihaProPark2::Sablona(true));
    TKnihaProPark2 kniha(excel_, true, 3);
    int strana = 1;
    for (int i = 0; i < 3; ++i)
        kniha.ZapisPorost(*porosty_[i], strana, {});
    kniha.Zaver();
    auto& list = List();
    // Page 1 left, page 2 (even) left below it, a break, page 3 (odd,
    // the third stand's first group) right, page 4 left below it, a break.
    EXPECT_EQ(list.Text(6, 3), park::OznaceniPorostu(*porosty_[0]));
    EXPECT_EQ(list.Text(26, 3), park::OznaceniPorostu(*porosty_[1]));
    EXPECT_EQ(list.PageBreaks(), std::vector<int>({42, 84}));
    EXPECT_EQ(list.Text(68, 3), park::OznaceniPorostu(*porosty_[2]));
    EXPECT_EQ(list.Text(48, 13), park::OznaceniPorostu(*porosty_[2]));
    EXPECT_EQ(list.Text(43, 11), QStringLiteral("LHC:")); // the right model's label, not a copy of the output
    EXPECT_TRUE(list.Text(48, 3).isEmpty());
}

} // namespace
} // namespace brandul::book
