// The comparison of two compartments built here: matched by name (letter
// case ignored), properties compared as texts, only the switched-on ones,
// and one row for an element only one side has, its content not walked.
#include "programs/ostrapa/prevody/porovnani.h"

#include "forest/model/standgroup.h"
#include "forest/model/tests/modeltree.h"

#include <vector>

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

// Rows of one code in one storey (a species and its dead-standing part)
// pair up in their order, the first with the first: an identical copy
// compares equal, each row keeps its own damages, and a row one side has
// once more than the other is the one reported missing.
TEST_F(PorovnaniOddeleni, RowsOfOneCodePairUpInTheirOrder)
{
    // A storey of species rows, each with its damage codes (damage R in
    // brackets: POSKOZ_R), the rows of one code in the order given.
    struct Radek {
        int ProcSous;
        std::vector<std::pair<int, int>> Poskozeni; // POSKOZ_D, POSKOZ_R
    };
    const auto naplnDrevinami = [&](framework::TOwned<TLHC>& lhc, const std::vector<Radek>& radky) {
        TEtaz* e = Storey(Skupina(lhc), QStringLiteral("1"));
        for (const Radek& r : radky) {
            e->GetDrevinaMN()->SetNovyPrvekVzdy(QStringLiteral("BK"));
            auto* d = dynamic_cast<TDrevina*>(e->GetDrevinaMN()->Element(e->GetDrevinaMN()->GetCount() - 1));
            Set(d, "DR_ZKR", QStringLiteral("BK"));
            d->PROC_SOUS = r.ProcSous;
            for (const auto& [kod, rozsah] : r.Poskozeni) {
                auto* p = New<TPoskozeni>(d->PoskozeniMN(), QString::number(kod));
                p->POSKOZ_D = kod;
                p->POSKOZ_R = rozsah;
            }
        }
    };
    nastaveni_.Seznamy[ostrapa::kSkDrevina] = {{QStringLiteral("PROC_SOUS"), true}};
    nastaveni_.Seznamy[ostrapa::kSkPoskozeni] = {{QStringLiteral("POSKOZ_R"), true}};
    const Radek zivy{0, {{26, 2}, {27, 1}}};
    const Radek souse{100, {}};
    struct Pripad {
        const char* Nazev;
        std::vector<Radek> A, B;
        // Each row: Poznamka's end (a missing row) or Vlastnost=H1/H2, then drev/Posk.
        QStringList Radky;
    };
    const Pripad pripady[] = {
        {"an identical copy", {zivy, souse}, {zivy, souse}, {}},
        {"the dead-standing part first on both sides", {souse, zivy}, {souse, zivy}, {}},
        {"a row twice in source 1, once in source 2", {zivy, zivy}, {zivy}, {"ve zdroji Z2 chybí.|BK|"}},
        {"a row once in source 1, twice in source 2", {zivy}, {zivy, zivy}, {"ve zdroji Z1 chybí.|BK|"}},
        {"a damage of the living row differs: one row", {zivy, souse}, {Radek{0, {{26, 3}, {27, 1}}}, souse},
         {"POSKOZ_R=2/3|BK|26"}},
        {"the dead-standing part has a damage of its own", {zivy, Radek{100, {{30, 1}}}}, {zivy, souse},
         {"ve zdroji Z2 chybí.|BK|30"}},
    };
    for (const Pripad& p : pripady) {
        SetUp();
        naplnDrevinami(a_, p.A);
        naplnDrevinami(b_, p.B);
        QStringList radky;
        for (const ostrapa::TRadekRozdilu& r : Porovnej()) {
            const QString co = r[ostrapa::kPoznamka].isEmpty()
                                   ? r[ostrapa::kVlastnost] + QLatin1Char('=') + r[ostrapa::kHodnota1] + QLatin1Char('/') +
                                         r[ostrapa::kHodnota2]
                                   : r[ostrapa::kPoznamka].section(QLatin1Char(' '), -4);
            radky << co + QLatin1Char('|') + r[ostrapa::kDrev].trimmed() + QLatin1Char('|') + r[ostrapa::kPosk];
        }
        EXPECT_EQ(radky.join(QLatin1Char('\n')).toStdString(), p.Radky.join(QLatin1Char('\n')).toStdString()) << p.Nazev;
    }
}

} // namespace
} // namespace forest
