// The management book's recursor wrappers over a stand's subtree.
#include "unit/services/obalyrekurzoru.h"

#include "forest/model/members.h"
#include "forest/model/tests/modeltree.h"
#include "framework/kernel/stringlist.h"
#include "unit/core/unittools.h"

namespace forest {
namespace {

class RecursorWrappersTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestUnitClasses();
        lhc = Unit();
        por = Stand(lhc.get());
        skup = Group(por, QStringLiteral("1"), 2);
        // Columns are the storey, VEK, TV_P and PRO_P. Age 40 sits on the limit and 41 just past
        // it; the latter has 7 and 7, so counting it by mistake would add 14 to the expected 3.75.
        const std::tuple<const char*, int, double, double> etaze[] = {{"1", 40, 1.5, 0.25}, {"2", 41, 7, 7}, {"3", 12, 2, 0}};
        for (const auto& [etaz, vek, tv, pro] : etaze) {
            TEtaz* e = Storey(skup, QString::fromLatin1(etaz));
            e->VEK = vek;
            Set(e, "TV_P", QString::number(tv));
            Set(e, "PRO_P", QString::number(pro));
        }
        New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
        New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("2"));
    }
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
    TPorostniSkupina* skup = nullptr;
};

TEST_F(RecursorWrappersTest, SumsListsSetsAndDeletesOverTheSubtree)
{
    EXPECT_DOUBLE_EQ(SoucetVychovyDo40Let(*por), 1.5 + 0.25 + 2 + 0); // ages 40 and 12, not 41

    // The list becomes a child of the stand it was made from, so the test must not free it.
    framework::TIntegerListElement* veky = VytvorSeznamHodnotProperty(*por, QStringLiteral("VEK"));
    ASSERT_TRUE(veky);
    EXPECT_EQ(veky->GetOwner(0), por);
    QStringList hodnoty;
    for (int i = 0; i < veky->GetCount(); ++i)
        hodnoty << veky->GetElement(i)->GetName();
    // The values keep the order of the storeys in the tree and are not sorted.
    EXPECT_EQ(hodnoty, (QStringList{"40", "41", "12"}));

    NastavPouzivatPlochuJakoVymeru(*por, true);
    EXPECT_TRUE(skup->PouzivatPlochuJakoVymeru);
    for (TBezlesi* b : Cleny<TBezlesi>(por->GetBezlesiMN()))
        EXPECT_TRUE(b->PouzivatPlochuJakoVymeru);
    // Setting the flag back shows that the argument is passed on, not just that the flag gets
    // switched on.
    NastavPouzivatPlochuJakoVymeru(*por, false);
    EXPECT_FALSE(skup->PouzivatPlochuJakoVymeru);

    // Takes the class by name and empties the set of both rows, while the set itself and the stand
    // group stay.
    SmazPrvkyTridy(*por, QStringLiteral("TBezlesi"));
    EXPECT_EQ(por->GetBezlesiMN()->PocetPrvku(), 0);
    EXPECT_EQ(por->GetPorostniSkupinaMN()->PocetPrvku(), 1);
    SmazPrvkyTridy(*por, QStringLiteral("TNeznamaTrida")); // an unknown class frees nothing
    EXPECT_EQ(skup->GetEtazMN()->PocetPrvku(), 3);
    EXPECT_TRUE(Neguj(false));
    EXPECT_FALSE(Neguj(true));
}

} // namespace
} // namespace forest
