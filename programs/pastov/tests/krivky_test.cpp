// The curve search and the volume of one tree on small curve files written
// here.
#include "programs/pastov/core/krivky.h"
#include "programs/pastov/tests/krivkysoubory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// D is in cm and H in m, while the curve file keeps heights in dm. Cislo 0 means no curve was
// found; the flags are 0 inside, 1 below and 2 above the range.
struct THledani {
    const char* Popis;
    const char* Kod;
    double D, H;
    int Cislo, MezTl, MezVysky;
};

// At 15 cm curve 1000 lies at 11 m and curve 2000 at 16.5 m, so 11.5 picks the first, and 13.75,
// 2.75 m from both, goes to the first in the file. A diameter outside the family is clamped before
// the heights are compared: 35 counts as 30, where the curves reach 14 and 21 m, so 21 is still
// inside. A segment with equal ends must not be divided by its zero width; its starting height of
// 20 m holds.
const THledani kHledani[] = {
    {"nearest curve", "sm", 15, 11.5, 1000, 0, 0},
    {"nearest, upper curve", "sm", 25, 19, 2000, 0, 0},
    {"equal distances: the first in the file", "sm", 15, 13.75, 1000, 0, 0},
    {"diameter below the family", "sm", 5, 10, 1000, 1, 0},
    {"diameter above the family", "sm", 35, 21, 2000, 2, 0},
    {"height below the lowest curve", "sm", 15, 5, 1000, 0, 1},
    {"height above the highest curve", "sm", 15, 25, 2000, 0, 2},
    {"both flags", "sm", 40, 30, 2000, 2, 2},
    {"upper-case code padded", "SM", 15, 11.5, 1000, 0, 0},
    {"segment with equal ends", "bk", 20, 20, 3000, 0, 0},
    {"segment with equal ends, clamped", "bk", 30, 20, 3000, 2, 0},
    {"species without an entry", "br", 15, 10, 0, 0, 0},
};

TEST(NajdiKrivku, NearestCurveAndFlags)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    for (const THledani& c : kHledani) {
        const pastov::TKrivka k = pastov::NajdiKrivku(dir.path(), QString::fromLatin1(c.Kod), c.D, c.H);
        EXPECT_EQ(c.Cislo, k.Cislo) << c.Popis;
        EXPECT_EQ(c.MezTl, k.MezTl) << c.Popis;
        EXPECT_EQ(c.MezVysky, k.MezVysky) << c.Popis;
        // A volume record opens with its curve number, low byte first (1000 is 232 + 3 * 256),
        // which shows that V belongs to the chosen curve. Without a curve there is no record to
        // compare.
        if (c.Cislo != 0)
            EXPECT_EQ(c.Cislo, k.V[0] | (k.V[1] << 8)) << c.Popis;
    }
}

struct TObjem {
    const char* Popis;
    const char* Kod;
    int Krivka; // height picking the curve at 15 cm (sm) or 20 cm (bk)
    double X, Objem;
};

// A zero increment scales the previous volume by basal area: 0.20 at 20 cm becomes 0.20 *
// (25/20)^2 = 0.3125 at 25 cm, and halfway, linearly, 0.25625. From there 18 steps of 0.05 reach
// 1.2125 at 115 cm, which also holds beyond it. Below the first point the first segment is
// extended: curve 2000 falls 0.04 per cm, giving 0.02 at 8 cm and 0 instead of -0.02 at 7 cm. From
// a diameter of 0 there is no ratio, so the volume stays 0.05.
const TObjem kObjemy[] = {
    {"at the first point", "sm", 11, 10, 0.10},
    {"inside the first segment", "sm", 11, 12.5, 0.125},
    {"by basal area", "sm", 11, 22.5, 0.25625},
    {"beyond the last point", "sm", 11, 200, 1.2125},
    {"less than 2 cm below the first point", "sm", 11, 9, 0.09},
    {"more than 2 cm below: the first segment", "sm", 11, 7, 0.07},
    {"2 cm below the first point", "sm", 17, 8, 0.02},
    {"negative below the first point counts 0", "sm", 17, 7, 0},
    {"far below the first point counts 0", "sm", 17, 0, 0},
    {"basal area from a diameter 0", "bk", 20, 5, 0.05},
    {"after the basal-area point from 0", "bk", 20, 15, 0.10},
};

TEST(ObjemKmene, InterpolationExtrapolationAndBasalArea)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    for (const TObjem& c : kObjemy) {
        // The bk family exists at 20 cm only. At 15 cm the heights 11 and 17 pick the sm curves
        // 1000 and 2000.
        const double d = QByteArray(c.Kod) == "bk" ? 20 : 15;
        const pastov::TKrivka k = pastov::NajdiKrivku(dir.path(), QString::fromLatin1(c.Kod), d, c.Krivka);
        ASSERT_NE(0, k.Cislo) << c.Popis;
        EXPECT_NEAR(c.Objem, pastov::ObjemKmene(k.D, k.V, c.X), 1e-12) << c.Popis;
    }
}

TEST(NajdiKrivku, DamagedOrMissingFilesNamedInTheMessage)
{
    struct TPoskozeni {
        const char* Popis;
        QByteArray Kri, Hmo;
        const char* Soubor;
    };
    // The cuts fall on record boundaries: five 7-byte records keep only two of the four sm
    // segments, and four 24-byte records keep the diameters but no volumes. The last two cases
    // have entries pointing outside the file, so a start must be checked at both ends.
    const TPoskozeni pripady[] = {
        {"KRI truncated inside the segments", pastovtest::KriSoubor().left(7 * 5), pastovtest::HmoSoubor(), "Pastov.KRI"},
        {"KRI empty", QByteArray(), pastovtest::HmoSoubor(), "Pastov.KRI"},
        {"HMO truncated inside the volumes", pastovtest::KriSoubor(), pastovtest::HmoSoubor().left(24 * 4), "Pastov.HMO"},
        {"HMO start record past its end", pastovtest::KriSoubor(),
         pastovtest::Hlavicka(1, 24) + pastovtest::Polozka("sm ", 300, 2, 24), "Pastov.HMO"},
        {"KRI negative start", pastovtest::Hlavicka(1, 7) + pastovtest::Polozka("sm ", -5, 2, 7), pastovtest::HmoSoubor(),
         "Pastov.KRI"},
    };
    for (const TPoskozeni& p : pripady) {
        QTemporaryDir dir;
        pastovtest::ZapisKrivky(dir.path(), p.Kri, p.Hmo);
        try {
            pastov::NajdiKrivku(dir.path(), QStringLiteral("sm"), 15, 11.5);
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << p.Popis;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(p.Soubor))) << p.Popis << ": " << e.what();
        }
    }
    QTemporaryDir prazdny;
    EXPECT_THROW(pastov::NajdiKrivku(prazdny.path(), QStringLiteral("sm"), 15, 11.5), std::runtime_error);
}

TEST(VarovaniKrivky, DiameterLinesThenABreakThenHeightLines)
{
    pastov::TKrivka k;
    k.MezTl = pastov::Nad;
    k.MezVysky = pastov::Pod;
    const QStringList radky = pastov::VarovaniKrivky(k);
    // Three diameter lines, one empty line and three height lines. The empty line appears only
    // between two groups, so a single flag gives 3 lines.
    ASSERT_EQ(7, radky.size());
    EXPECT_EQ(QStringLiteral("Tloustka středniho kmene je vetší"), radky[0]);
    EXPECT_TRUE(radky[3].isEmpty());
    EXPECT_EQ(QStringLiteral("Použije se dolní křivka."), radky[6]);
    k.MezTl = pastov::Uvnitr;
    EXPECT_EQ(3, pastov::VarovaniKrivky(k).size());
    k.MezVysky = pastov::Uvnitr;
    EXPECT_TRUE(pastov::VarovaniKrivky(k).isEmpty());
}

} // namespace
