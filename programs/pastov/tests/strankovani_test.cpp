// The paging of the stand reports: the layout values of a template and the
// page of every computed stand in its summary rows; the report's rows.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/poradi.h"
#include "programs/pastov/core/strankovani.h"
#include "programs/pastov/tests/porosty.h"

#include "platform/db/table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const kSablona = "I,1,x\n"
                             "I,2,9,0,1200,2100,0,0,0,0\n"
                             "I,3,0,1,100\nI,3,1,1,50\nI,3,2,1,20\nI,3,3,1,999\nI,3,4,1,30\n"
                             "I,4,1,KLIC,1,40,1,10\n"
                             "I,4,x,KLIC,1,500,1,500\n"
                             "T,1,0,0,10,10,L,,,,I,2 in a text\n";

TEST(Strankovani, ReadsTheLayoutLines)
{
    pastov::TRozvrhSestavy r;
    pastov::CtiRozvrhZTextu(QString::fromLatin1(kSablona), r);
    EXPECT_EQ(1200, r.VyskaStranky);
    EXPECT_EQ((std::array<int, 5>{100, 50, 20, 999, 30}), r.Sekce);
    EXPECT_EQ((std::map<int, int>{{1, 40}}), r.HlavickaSkupiny);
    EXPECT_EQ((std::map<int, int>{{1, 10}}), r.PatickaSkupiny);
    // A template without a page line keeps the page values; an absent band
    // counts 0; a page height that is no number is 1200.
    pastov::CtiRozvrhZTextu(QStringLiteral("I,3,2,0,77\nI,3,1,1,60"), r);
    EXPECT_EQ(1200, r.VyskaStranky);
    EXPECT_EQ((std::array<int, 5>{0, 60, 0, 0, 0}), r.Sekce);
    pastov::CtiRozvrhZTextu(QStringLiteral("I,2,9,0,x,0,0,5,6"), r);
    EXPECT_EQ(1200, r.VyskaStranky);
    EXPECT_EQ(5, r.HorniRezerva);
    EXPECT_EQ(6, r.DolniRezerva);
}

class StrankovaniDatabaze : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pastov::TDatabaze::EPrevzeti::Prevzata, db_.PrevezmiSlozku(dir_.path())); }

    // A stand with `druhu` species under a new key.
    int Uloz(int odd, int druhu, bool souhrn = true)
    {
        std::vector<pastov::TManual225> d;
        for (int i = 0; i < druhu; ++i)
            d.push_back(pastovtest::Drevina(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData(), 2));
        pastov::TManualy225 p = pastovtest::Porost(odd, "a", std::move(d));
        p.Souhrn = souhrn;
        const int klic = db_.NovyKlic();
        EXPECT_TRUE(db_.UlozPorost(p, klic));
        return klic;
    }
    std::vector<int> Stranky(int klic)
    {
        std::vector<int> s;
        platform::db::TTable& ses = db_.Tabulka(pastov::ETabulkaDb::Ses);
        ses.SetRange({klic}, {klic});
        for (ses.First(); !ses.Eof(); ses.Next())
            s.push_back(int(ses.FieldByName(QStringLiteral("STRANKA")).AsInteger()));
        ses.CancelRange();
        return s;
    }

    QTemporaryDir dir_;
    pastov::TDatabaze db_;
};

TEST_F(StrankovaniDatabaze, NumbersThePagesInTheReportsOrder)
{
    // Stored out of the report's order: compartments 3, 1, 2, and a
    // computed stand without summary rows in between (compartment 1).
    const int treti = Uloz(3, 1);
    const int prvni = Uloz(1, 5);
    const int bezSouhrnu = Uloz(1, 2, false);
    const int druhy = Uloz(2, 60);
    pastov::TRozvrhSestavy r;
    pastov::CtiRozvrhZTextu(QString::fromLatin1(kSablona), r);
    pastov::PrecislujStranky(db_, r, QStringLiteral("x.pts"));
    // 5 species: h = 150, used 300; the stand without summary rows h = 50,
    // used 350; 60 species (h = 1250) to page 2; the next starts page 3.
    EXPECT_EQ(std::vector<int>(5, 1), Stranky(prvni));
    EXPECT_TRUE(Stranky(bezSouhrnu).empty());
    EXPECT_EQ(std::vector<int>(60, 2), Stranky(druhy));
    EXPECT_EQ(std::vector<int>{3}, Stranky(treti));

    const pastov::TRadkySestavy vse = pastov::RadkySestavy(db_, 0, 2147483647);
    ASSERT_EQ(5u + 60u + 1u, vse.Radky.size());
    const int odd = int(vse.Sloupce.indexOf(QStringLiteral("ODD")));
    const int stranka = int(vse.Sloupce.indexOf(QStringLiteral("STRANKA")));
    EXPECT_EQ(1, vse.Radky.front()[odd].toInt());
    EXPECT_EQ(3, vse.Radky.back()[odd].toInt());
    EXPECT_EQ(3, vse.Radky.back()[stranka].toInt());
    EXPECT_EQ(QStringLiteral("KLIC_1"), vse.Sloupce[10]);
    EXPECT_EQ(5u, pastov::RadkySestavy(db_, prvni, prvni).Radky.size());
    EXPECT_TRUE(pastov::RadkySestavy(db_, 99, 99).Radky.empty());
}

TEST_F(StrankovaniDatabaze, ATemplateWithoutGroupOneIsNotPaged)
{
    const int klic = Uloz(1, 2);
    pastov::TRozvrhSestavy r;
    pastov::CtiRozvrhZTextu(QStringLiteral("I,2,9,0,1200,2100,0,0,0,0\nI,4,0,STRANKA,1,5,1,5"), r);
    try {
        pastov::PrecislujStranky(db_, r, QStringLiteral("/a/b/zlá.pts"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QStringLiteral("Sestava zlá.pts nemá skupinu 1 (porost), stránky nelze očíslovat."), QString::fromUtf8(e.what()));
    }
    EXPECT_EQ(std::vector<int>(2, 0), Stranky(klic));
}

} // namespace
