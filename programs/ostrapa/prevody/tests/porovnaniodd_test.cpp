// The comparison of two compartments built here: matched by name (letter
// case ignored), properties compared as texts, only the switched-on ones,
// and one row for an element only one side has, its content not walked.
#include "programs/ostrapa/prevody/porovnani.h"

#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

class PorovnaniOddeleni : public ModelTest {
protected:
    void SetUp() override
    {
        for (auto* lhc : {&a_, &b_}) {
            *lhc = Unit();
            Group(Stand(lhc->get()), QStringLiteral("1"), 1.0);
        }
        nastaveni_.Seznamy[ostrapa::kSkSkupina] = {{QStringLiteral("PSK_TEXT"), true}};
    }
    TOddeleni& A() { return *a_->AktualniOddeleniKdyzJe(); }
    TOddeleni& B() { return *b_->AktualniOddeleniKdyzJe(); }
    TPorostniSkupina* Skupina(framework::TOwned<TLHC>& lhc)
    {
        return dynamic_cast<TPorostniSkupina*>(Stand(lhc.get())->GetPorostniSkupinaMN()->Element(0));
    }
    std::vector<ostrapa::TRadekRozdilu> Porovnej()
    {
        ostrapa::TTabulkaRozdilu t;
        ostrapa::PorovnejOddeleni(A(), B(), nastaveni_, t, QStringLiteral("Z1"), QStringLiteral("Z2"));
        return t.Radky;
    }
    framework::TOwned<TLHC> a_, b_;
    ostrapa::TNastaveniPorovnani nastaveni_;
};

TEST_F(PorovnaniOddeleni, PropertiesDifferAsTextsWhenSwitchedOn)
{
    EXPECT_TRUE(Porovnej().empty());
    struct Pripad {
        const char* A;
        const char* B;
        bool Porovnavat;
        size_t Radku;
    };
    const Pripad pripady[] = {{"1,5", "1,50", true, 1}, {"abc", "ABC", true, 1}, {"abc", "abc", true, 0}, {"abc", "xyz", false, 0}};
    for (const Pripad& p : pripady) {
        Set(Skupina(a_), "PSK_TEXT", QString::fromLatin1(p.A));
        Set(Skupina(b_), "PSK_TEXT", QString::fromLatin1(p.B));
        nastaveni_.Seznamy[ostrapa::kSkSkupina][0].Porovnavat = p.Porovnavat;
        const auto radky = Porovnej();
        ASSERT_EQ(radky.size(), p.Radku) << p.A << " " << p.B;
        if (p.Radku) {
            EXPECT_EQ(radky[0][ostrapa::kVlastnost], QStringLiteral("PSK_TEXT"));
            EXPECT_EQ(radky[0][ostrapa::kHodnota1], QString::fromLatin1(p.A));
            EXPECT_EQ(radky[0][ostrapa::kHodnota2], QString::fromLatin1(p.B));
            EXPECT_EQ(radky[0][ostrapa::kOdd], QStringLiteral("12"));
            EXPECT_EQ(radky[0][ostrapa::kSkup].trimmed(), QStringLiteral("1")); // as the group stores it
        }
    }
}

TEST_F(PorovnaniOddeleni, AnElementOnlyOneSideHasGivesOneRow)
{
    // A subcompartment of source 2 alone, with a stand and a group: one row.
    auto* dil = New<TDilec>(B().DilecMN(), QStringLiteral("b"));
    Set(dil, "DIL", QStringLiteral("b"));
    auto* por = New<TPorost>(dil->GetPorostMN(), QStringLiteral("1"));
    Group(por, QStringLiteral("1"), 1.0);
    // A stand of source 1 alone.
    auto* navic = New<TPorost>(a_->AktualniDilecKdyzJe()->GetPorostMN(), QStringLiteral("2"));
    Set(navic, "POR", QStringLiteral("2"));
    const auto radky = Porovnej();
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_TRUE(radky[0][ostrapa::kPoznamka].startsWith(QStringLiteral("Dílec "))) << radky[0][ostrapa::kPoznamka].toStdString();
    EXPECT_TRUE(radky[0][ostrapa::kPoznamka].endsWith(QStringLiteral(" ve zdroji Z1 chybí.")));
    EXPECT_EQ(radky[0][ostrapa::kDil], QStringLiteral("b"));
    EXPECT_TRUE(radky[1][ostrapa::kPoznamka].endsWith(QStringLiteral(" kkk1 ve zdroji Z2 chybí.")))
        << radky[1][ostrapa::kPoznamka].toStdString();
    EXPECT_EQ(radky[1][ostrapa::kPor], QStringLiteral("2"));
}

} // namespace
} // namespace forest
