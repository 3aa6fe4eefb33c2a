#include "dialogs/conditions/conditions.h"
#include "forest/base/standlookup.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"

#include "forest/base/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/standgroup.h"
#include "framework/expr/exprcreator.h"
#include "framework/kernel/kernel.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace dialogs;
using framework::TOwned;

namespace {

class ConditionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        framework::RegisterKernelClasses();
        forest::RegisterForestBaseClasses();
        forest::RegisterForestModelClasses();
    }

    static forest::TEtaz* Storey(const char* vek, const char* zakm)
    {
        auto* etaz = new forest::TEtaz;
        etaz->SetPropertyAsString("VEK", QString::fromLatin1(vek));
        etaz->SetPropertyAsString("ZAKM", QString::fromLatin1(zakm));
        return etaz;
    }

    static forest::TPorost* NewStand(forest::TDilec& dilec, const char* por)
    {
        dilec.GetPorostMN()->SetNovyPrvek(QString::fromLatin1(por));
        return dilec.GetPorost();
    }

    platform::ScriptedInteraction ui;
};

} // namespace

TEST_F(ConditionsTest, ConditionIsParsedOnceAndEvaluatedPerRow)
{
    TOwned<forest::TEtaz> old(Storey("85", "9"));
    TOwned<forest::TEtaz> young(Storey("20", "9"));

    TOwned<framework::TCondition> condition = CreateCondition("VEK > 40 AND ZAKM = 9");
    ASSERT_TRUE(condition);
    EXPECT_TRUE(ConditionHolds(old.get(), condition.get()));
    EXPECT_FALSE(ConditionHolds(young.get(), condition.get()));
    EXPECT_TRUE(ConditionHolds(old.get(), condition.get())) << "the same tree serves row after row";

    // no condition holds for every row; an empty text never holds
    EXPECT_TRUE(ConditionHolds(young.get(), nullptr));
    EXPECT_TRUE(ConditionHolds(nullptr, nullptr));
    TOwned<framework::TCondition> empty = CreateCondition("");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(ConditionHolds(old.get(), empty.get()));

    EXPECT_THROW(CreateCondition("VEK > AND"), framework::SyntaxExcept);
}

TEST_F(ConditionsTest, StandByDesignationKeepsTheCurrentStand)
{
    TOwned<forest::TDilec> dilec(new forest::TDilec);
    forest::TPorost* first = NewStand(*dilec, "1");
    forest::TPorost* second = NewStand(*dilec, "2");
    ASSERT_EQ(dilec->GetPorost(), second);

    EXPECT_EQ(dilec->PorostJmenem("1"), first);
    EXPECT_EQ(dilec->GetPorost(), second);
    EXPECT_EQ(dilec->PorostJmenem("3"), nullptr);
    EXPECT_EQ(dilec->GetPorost(), second);

    // without a current stand the subcompartment stays without one
    dilec->GetPorostMN()->SetAktualniPrvek(nullptr);
    EXPECT_EQ(dilec->PorostJmenem("2"), second);
    EXPECT_EQ(dilec->GetPorost(), nullptr);
    EXPECT_EQ(dilec->PorostJmenem("9"), nullptr);
    EXPECT_EQ(dilec->GetPorost(), nullptr);
    EXPECT_EQ(forest::PrvekJmenem(nullptr, "1"), nullptr);
}
