// The thinning-percentage table.
#include "storage/paradox98/datahelpers.h"

#include <gtest/gtest.h>


namespace {

TEST(DataHelpers, ThinningPercentages)
{
    struct {
        int skupina, zakmeneni, dekada, procento;
    } const pripady[] = {{2, 9, 12, 3}, {2, 6, 3, 0}, {1, 10, 2, 14}, {5, 7, 1, 0}, {3, 12, 1, 19}, {0, 8, 1, 0}};
    for (const auto& p : pripady)
        EXPECT_EQ(storage::ProbirkoveProcentoZTabulky(p.skupina, p.zakmeneni, p.dekada), p.procento)
            << p.skupina << "/" << p.zakmeneni << "/" << p.dekada;
}

} // namespace
