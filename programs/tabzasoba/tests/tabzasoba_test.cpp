// The table stock per group: one computed case per group (values worked out
// apart from this code from the group's equations), the limits of the
// diameter and height, and the codes without equations.
#include "programs/tabzasoba/tabzasoba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TCase {
    const char* Skupina;
    int D, H;
    double ZT, P, V1, V2;
};

const TCase kCases[] = {
    {"sm", 30, 25, 522.7039114, 525.9895883, 0.8000210502, 0.7950235926},
    {"jd", 32, 26, 600.1486169, 602.2169897, 1.026131087, 1.02260674},
    {"dg", 32, 26, 524.8143178, 526.6230559, 1.026131087, 1.02260674},
    {"bo", 28, 22, 364.954826, 367.5417077, 0.5565031345, 0.5525862789},
    {"md", 30, 27, 525.7645266, 528.288934, 0.8827853811, 0.8785670268},
    {"db", 36, 24, 384.3668718, 356.1672806, 1.15022577, 1.241295046},
    {"bk", 34, 28, 475.6003853, 446.4462603, 1.187893669, 1.265466277},
    {"hb", 20, 18, 223.624092, 193.9481524, 0.4193611309, 0.483527432},
    {"js", 30, 25, 317.0936452, 290.3250487, 0.7491101102, 0.8181796803},
    {"br", 22, 20, 229.702316, 229.0091269, 0.2979115397, 0.29881329},
    {"ol", 26, 22, 249.6937501, 251.8537945, 0.5005957524, 0.4963023526},
    {"tp", 40, 30, 512.9235573, 476.0963102, 1.798765285, 1.937904304},
    {"ak", 24, 20, 233.2160971, 209.5519852, 0.3959445389, 0.4406574338},
    // The smallest computed values: d = 7 and h = 7.
    {"sm", 7, 7, 55.11290722, 91.2991896, 0.01605192869, 0.009689773375},
    {"tp", 7, 7, 4.276851267, 24.09062924, 0.01244033219, 0.002208553788},
    {"ol", 7, 7, 7.797807388, 34.0473511, 0.01406340855, 0.003220918736},
    // Nothing computed at the limits and for codes without equations.
    {"sm", 6, 25, 0, 0, 0, 0},
    {"sm", 30, 6, 0, 0, 0, 0},
    {"bk", 0, 0, 0, 0, 0, 0},
    {"ker", 30, 25, 0, 0, 0, 0},
    {"", 30, 25, 0, 0, 0, 0},
    {"SM", 30, 25, 0, 0, 0, 0},
    {"os", 30, 25, 0, 0, 0, 0},
};

void ExpectNear(double expected, double actual, const char* what, const TCase& c)
{
    EXPECT_NEAR(expected, actual, 1e-8 * std::max(1.0, std::fabs(expected)))
        << what << " of " << c.Skupina << " " << c.D << " " << c.H;
}

TEST(TabulkovaZasoba, GroupsLimitsAndUnknownCodes)
{
    for (const TCase& c : kCases) {
        const tabzasoba::TTabulkovaZasoba z = tabzasoba::TabulkovaZasoba(QString::fromLatin1(c.Skupina), c.D, c.H);
        ExpectNear(c.ZT, z.ZT, "ZT", c);
        ExpectNear(c.P, z.P, "P", c);
        ExpectNear(c.V1, z.V1, "V1", c);
        ExpectNear(c.V2, z.V2, "V2", c);
    }
}

} // namespace
