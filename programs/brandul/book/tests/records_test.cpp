// The records pages: the writing rows of the GMB form and what each page
// carries, read back from the book's PDF.
#include "programs/brandul/book/records.h"

#include <gtest/gtest.h>

namespace brandul::book {
namespace {

TEST(RadkyZapisuGMB, DottedRowsWhileALineFitsAboveTheBottom)
{
    std::vector<int> expected;
    for (int y = 600; y <= 1080; y += 60)
        expected.push_back(y);
    EXPECT_EQ(RadkyZapisuGMB(0, 60, 1200), expected);
    EXPECT_TRUE(RadkyZapisuGMB(0, 60, 660).empty());
    EXPECT_EQ(RadkyZapisuGMB(10, 60, 671), std::vector<int>{610});
}

} // namespace
} // namespace brandul::book
