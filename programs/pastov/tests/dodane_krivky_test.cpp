// The curve files the build puts beside the programs: every curve species
// has its family, and the volumes along a curve follow the stem volumes of
// its group.
#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/krivky.h"
#include "programs/tabzasoba/tabzasoba.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DodaneKrivky, EveryCurveSpeciesHasItsFamily)
{
    QStringList druhy = pastov::DrevJako();
    druhy.removeDuplicates();
    for (const QString& druh : druhy) {
        const pastov::TKrivka k = pastov::NajdiKrivku(QStringLiteral(VARDO_BIN_DIR), druh, 30, 20);
        EXPECT_EQ(2000, k.Cislo) << druh.toStdString();
        EXPECT_EQ(pastov::Uvnitr, k.MezTl);
        EXPECT_EQ(pastov::Uvnitr, k.MezVysky);
        EXPECT_GT(pastov::ObjemKmene(k.D, k.V, 30), pastov::ObjemKmene(k.D, k.V, 20)) << druh.toStdString();
    }
}

TEST(DodaneKrivky, VolumesFollowTheStemVolume)
{
    // Curve 26.00 of spruce passes 26 m at 30 cm.
    const pastov::TKrivka k = pastov::NajdiKrivku(QStringLiteral(VARDO_BIN_DIR), QStringLiteral("sm"), 30, 26);
    ASSERT_EQ(2600, k.Cislo);
    EXPECT_NEAR(tabzasoba::ObjemKmeneSkupiny(QStringLiteral("sm"), 30, 26), pastov::ObjemKmene(k.D, k.V, 30), 0.02);
}

} // namespace
