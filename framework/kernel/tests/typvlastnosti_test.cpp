#include "framework/kernel/typvlastnosti.h"

#include "framework/kernel/element.h"
#include "framework/kernel/propaccess.h"

#include <gtest/gtest.h>

namespace {

using framework::TTypeKind;

TEST(TypVlastnosti, DruhPodleCislaVlastnosti)
{
    framework::TNameElement prvek;
    // The first property is the element's ID.
    EXPECT_EQ(framework::GetPropNameByIndex(&prvek, 0), QStringLiteral("ID"));
    EXPECT_EQ(framework::TypVlastnosti(&prvek, 0), TTypeKind::tkInteger);
    const int jmeno = framework::FindPropIndex(&prvek, QStringLiteral("name"));
    ASSERT_GE(jmeno, 0);
    EXPECT_TRUE(framework::IsStringKind(framework::TypVlastnosti(&prvek, jmeno)));
    for (int mimo : {-1, framework::GetPropCount(&prvek), 1000})
        EXPECT_EQ(framework::TypVlastnosti(&prvek, mimo), TTypeKind::tkUnknown) << mimo;
    EXPECT_EQ(framework::TypVlastnosti(nullptr, 0), TTypeKind::tkUnknown);
}

} // namespace
