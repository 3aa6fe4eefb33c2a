// Full and short designations of every entity class, with and without
// owners, and the stand-group designations built from its storeys.
#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

using DesignationsTest = ModelTest;

// Builds trees of stands, groups, storeys and land rows and compares the designation texts they
// give with whole expected strings. An element's text starts with its owner's and adds its own
// part, so blanks in stored keys carry through to the elements below. The tests cover a full tree,
// elements with no owner, and group designations joined from storey keys. Most keys are assigned
// straight to the fields, which keeps the blanks as written.
TEST_F(DesignationsTest, DesignationsDownTheTree)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    // The leading blank stays in the full text, giving "Skup:" and two blanks before the 1, but is
    // dropped in the short one: 12a1 and 1 make 12a11.
    s->PSK = QStringLiteral(" 1");
    TEtaz* e = Storey(s, QStringLiteral("1"));
    // The trailing blank is kept, so a species below the storey gets two blanks before "Drev:".
    e->ETAZ = QStringLiteral("1 ");
    TDrevina* d = Species(e, QStringLiteral("SM"));
    auto* posk = New<TPoskozeni>(d->PoskozeniMN(), QStringLiteral("3"));
    posk->POSKOZ_D = 3;
    TZalesneni* z = Planting(e, QStringLiteral("BK"), 100);
    auto* ktg = New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("32a"));
    ktg->KATEGORIE = QStringLiteral("32a");
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("5"));
    bzl->BZL = 5;
    auto* jp = New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("2"));
    jp->JP = 2;
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("7"));
    ost->OST = 7;

    const QString stand = QStringLiteral("Porost: ODD 12a1");
    const QString storey = stand + QStringLiteral(" Skup:  1 Etáž: 1 ");
    struct Case {
        framework::TElement* prvek;
        const char* vlastnost;
        QString text;
    };
    // The categories and land rows start from the stand's short form 12a1, while groups, storeys
    // and what lies below them start from the full one.
    for (const Case& c : {
             Case{lhc->AktualniDilecKdyzJe(), "CeleOznaceni", QStringLiteral("ODD 12a")},
             Case{lhc->AktualniDilecKdyzJe(), "CeleOznaceniKratce", QStringLiteral("12a")},
             Case{por, "CeleOznaceni", stand},
             Case{por, "CeleOznaceniKratce", QStringLiteral("12a1")},
             Case{s, "CeleOznaceni", stand + QStringLiteral(" Skup:  1")},
             Case{s, "CeleOznaceniKratce", QStringLiteral("12a11")},
             Case{e, "CeleOznaceni", storey},
             Case{d, "CeleOznaceni", storey + QStringLiteral(" Drev: SM")},
             Case{posk, "CeleOznaceni", storey + QStringLiteral(" Drev: SM Posk: 3")},
             Case{z, "CeleOznaceni", storey + QStringLiteral(" Zales: BK")},
             Case{ktg, "CeleOznaceni", QStringLiteral("12a1 Ktg: 32a")},
             Case{bzl, "CeleOznaceni", QStringLiteral("12a1 Bezlesí: 5")},
             Case{jp, "CeleOznaceni", QStringLiteral("12a1 JinPoz: 2")},
             Case{ost, "CeleOznaceni", QStringLiteral("12a1 Ostatni: 7")},
         })
        EXPECT_EQ(Get(c.prvek, c.vlastnost), c.text) << c.vlastnost;
}

TEST_F(DesignationsTest, WithoutOwnersTheOwnersPartIsLeftOut)
{
    framework::TOwned<TDrevina> d(new TDrevina());
    // Written through the setter, which turns bk into upper case; the designation shows BK.
    Set(d.get(), "DR_ZKR", QStringLiteral("bk"));
    EXPECT_EQ(Get(d.get(), "CeleOznaceni"), QStringLiteral(" Drev: BK"));
    framework::TOwned<TZvlSt> zvl(new TZvlSt());
    zvl->ZVL_STATUT = QStringLiteral("6");
    EXPECT_EQ(Get(zvl.get(), "CeleOznaceni"), QStringLiteral(" zvl.st.: 6"));
    framework::TOwned<TPorost> por(new TPorost());
    por->POR = QStringLiteral("2");
    EXPECT_EQ(Get(por.get(), "CeleOznaceni"), QStringLiteral("Porost: 2"));
    EXPECT_EQ(Get(por.get(), "CeleOznaceniKratce"), QStringLiteral("2"));
    framework::TOwned<TPorostniSkupina> s(new TPorostniSkupina());
    // Inner blanks go as well as outer ones, so " 1 b" becomes 1b.
    s->PSK = QStringLiteral(" 1 b");
    EXPECT_EQ(Get(s.get(), "CeleOznaceniKratce"), QStringLiteral("1b"));
}

TEST_F(DesignationsTest, GroupDesignationsFromStoreys)
{
    auto lhc = Unit();
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 1.0);
    // A group with no storeys gives empty texts, not a lone separator.
    EXPECT_EQ(Get(s, "PSKzEtazi3"), QString());
    EXPECT_EQ(Get(s, "PSKzEtaziProKont1"), QString());
    int n = 0;
    // The second " 2 " is a repeat and the last text is blank; the two designations treat both
    // differently.
    for (const char* klic : {" 2 ", " 1 ", " 2 ", "  "}) {
        // The set key comes from the counter, so storeys with equal texts are still separate
        // members.
        TEtaz* e = Storey(s, QString::number(++n));
        e->ETAZ = QString::fromLatin1(klic);
    }
    // Keys at or below three blanks never appear; the empty one joins as empty.
    EXPECT_EQ(Get(s, "PSKzEtazi3"), QStringLiteral(" 2 / 1 "));
    // Here the repeated 2 stays and the blank storey takes a place of its own, so four storeys
    // give four parts; the text above has two.
    EXPECT_EQ(Get(s, "PSKzEtaziProKont1"), QStringLiteral(" / 2/ 1/ 2"));
}

} // namespace
} // namespace forest
