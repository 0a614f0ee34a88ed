// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_units.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

TEST(CatalogueUnits, InchesAndBearingsBecomeMmAndHeadings) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        double x, y, bearing;
        double mmX, mmY, heading;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, pi / 2},  // north
        {1, 0, 90, 25.4, 0, 0},   // east: a straight's far end
        {0, 2, 270, 0, 50.8, pi}, // west: the usual entry end
        {-1, -1, 180, -25.4, -25.4, -pi / 2},
        {0, 0, 75, 0, 0, 15 * pi / 180},   // a left turnout's branch, 15 degrees
        {0, 0, 105, 0, 0, -15 * pi / 180}, // and a right one's
        {0, 0, 450, 0, 0, 0},              // bearings beyond a turn wrap
        {0, 0, -90, 0, 0, pi},
    };
    for (const Case& c : cases) {
        const CataloguePose pose = CataloguePoseToWorld(c.x, c.y, c.bearing);
        EXPECT_DOUBLE_EQ(pose.x, c.mmX) << c.bearing;
        EXPECT_DOUBLE_EQ(pose.y, c.mmY) << c.bearing;
        EXPECT_NEAR(pose.heading, c.heading, 1e-12) << c.bearing;
    }
    EXPECT_NEAR(CatalogueLengthToMm(9.055118), 230.0, 1e-5);
}

TEST(CatalogueUnits, WrapsAnglesIntoOneTurnAboutZero) {
    constexpr double pi = std::numbers::pi;
    for (const auto& [in, out] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {pi, pi}, {-pi, pi}, {3 * pi, pi}, {2 * pi + 0.5, 0.5}, {-0.5, -0.5}}) {
        EXPECT_NEAR(WrapAngle(in), out, 1e-12) << in;
    }
}
