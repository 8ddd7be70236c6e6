/*
 * Checks the angle and sphere arithmetic against hand-worked numbers, covering wraps into a range,
 * floor division, arcs, polar and vector angles, distances and coordinate turns. One test takes
 * the Swiss Ephemeris rotation as its reference instead, and the coordinate turns are also checked
 * by going there and back. Results that must come out exactly are compared exactly, the others
 * within a small tolerance. The tests share no state, so they can run in any order.
 */
#include "core/base/angles.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "core/model/vector.h"

namespace {

constexpr double rPiTest = 3.14159265358979323846;

TEST(Angles, ModBringsEveryValueIntoTheCircle) {
  struct Case {
    // Two entries sit at the limits of a double. Adding 360 to -1e-15 rounds to exactly 360.0, yet
    // the result must be 0. The last entry, 1e12 + 30, lies 310 degrees past 2777777777 whole
    // turns.
    double in, out;
  } const cases[] = {{-720.5, 359.5}, {360.0, 0.0},     {1080.0, 0.0},
                     {-0.0, 0.0},     {359.75, 359.75}, {-1e-15, 0.0},
                     {725.0, 5.0},    {-360.0, 0.0},    {1e12 + 30, std::fmod(1e12 + 30, 360.0)}};
  for (const Case& c : cases) {
    double r = Mod(c.in);
    EXPECT_NEAR(r, c.out, 1e-9) << c.in;
    // The tolerance above would accept a tiny negative value where 0 is expected, so the range is
    // checked exactly.
    EXPECT_GE(r, 0.0) << c.in;
    EXPECT_LT(r, 360.0) << c.in;
  }
}

TEST(Angles, IntegerWrapsAndDivisionRoundDown) {
  EXPECT_EQ(Mod12(0), 12);
  // The result runs from 1 to 12, so 0 becomes 12, and -13 plus two turns of 12 gives 11.
  EXPECT_EQ(Mod12(-13), 11);
  EXPECT_EQ(Mod12(25), 1);
  EXPECT_EQ(Mod12(12), 12);
  // -3.5 rounds down to -4, where the built-in division would cut it to -3. A zero divisor hands
  // back the dividend.
  EXPECT_EQ(Dvd(-7, 2), -4);
  EXPECT_EQ(Dvd(7, -2), -4);
  EXPECT_EQ(Dvd(6, -2), -3);
  EXPECT_EQ(Dvd(5, 0), 5);
  EXPECT_EQ(Dvd(-2147483647 - 1, -1), -2147483647 - 1);  // Wraps instead of trapping.
  // The calendars' day numbers run past 32 bits.
  EXPECT_EQ(FloorDiv(-5000000000LL * 3 - 1, 3), -5000000001LL);
  // An exact quotient must not be moved a step down merely because the signs differ.
  EXPECT_EQ(FloorDiv(5000000000LL * 3, -3), -5000000000LL);
  EXPECT_EQ(FloorDiv(-1, 146097), -1);
  EXPECT_EQ(FloorDiv(146096, 146097), 0);
}

// The ecliptic point of a right ascension, in every quadrant and on the axes, against the library's own turn of
// the ecliptic point to the equator.
TEST(Angles, EclipticOfRAIsTheLibrarysEclipticPointOfThatRightAscension) {
  for (const double eps : {23.4392911, 0.0, 45.0}) {
    for (const double lon : {0.0, 0.5, 30.0, 89.99, 90.0, 135.0, 180.0, 200.0, 270.0, 300.0, 359.9}) {
      double ecl[3] = {lon, 0.0, 1.0}, equ[3] = {0.0, 0.0, 0.0};
      // A negative obliquity makes swe_cotrans go from the ecliptic to the equator; a positive one
      // goes the other way.
      swe_cotrans(ecl, equ, -eps);
      const double got = EclipticOfRA(equ[0], eps);
      // The remainder folds the difference into -180 to 180, so a result just under 360 still
      // counts as close to 0.
      EXPECT_NEAR(std::remainder(got - lon, 360.0), 0.0, 1e-9) << lon << " at " << eps;
      EXPECT_GE(got, 0.0);
      EXPECT_LT(got, 360.0);
    }
  }
}

TEST(Angles, DegreeMinuteConversionsAreInverse) {
  // The decimals are read as minutes: 12.30 is 12 degrees 30 minutes, or 12.5 degrees. A negative
  // value keeps its sign over both parts.
  EXPECT_NEAR(DecToDeg(12.30), 12.5, 1e-12);
  EXPECT_NEAR(DegToDec(-12.5), -12.3, 1e-12);
  EXPECT_NEAR(DegToDec(DecToDeg(-33.52)), -33.52, 1e-12);
}

TEST(Angles, ArcsBetweenLongitudes) {
  EXPECT_DOUBLE_EQ(MinDifference(350, 10), 20);
  EXPECT_DOUBLE_EQ(MinDifference(10, 350), -20);
  // Opposite points have two equally short ways. The sign then depends on the order of the
  // arguments, while MinDistance gives 180.
  EXPECT_DOUBLE_EQ(MinDifference(0, 180), -180);
  EXPECT_DOUBLE_EQ(MinDifference(180, 0), 180);
  EXPECT_DOUBLE_EQ(MinDistance(350, 10), 20);
  EXPECT_DOUBLE_EQ(MinDistance(0, 180), 180);
  EXPECT_DOUBLE_EQ(Midpoint(350, 10), 0);
  // 100 and 280 are both midway between opposite points; this pins the choice of 280.
  EXPECT_DOUBLE_EQ(Midpoint(10, 190), 280);
  EXPECT_DOUBLE_EQ(Midpoint(20, 40), 30);
}

TEST(Angles, PolarAngleQuadrantsAndAxes) {
  // The origin has no direction and is given a quarter turn, where atan2 would give 0.
  EXPECT_DOUBLE_EQ(RAngle(0, 0), rPiTest / 2);
  EXPECT_DOUBLE_EQ(RAngle(-1, 0), rPiTest);
  EXPECT_DOUBLE_EQ(RAngle(0, -1), 3 * rPiTest / 2);
  EXPECT_DOUBLE_EQ(RAngle(1, 0), 0);
  EXPECT_NEAR(RAngle(-1, -1), 5 * rPiTest / 4, 1e-12);
  EXPECT_NEAR(RAngle(1, -1), 7 * rPiTest / 4, 1e-12);
}

TEST(Angles, VectorAnglesStayFiniteAtTheLimits) {
  PT3R a{1, 2, 3}, b{2, 4, 6}, c{-1, -2, -3}, zero{};
  EXPECT_EQ(VAngle(a, b), 0.0);  // Parallel: the cosine may round past 1.
  EXPECT_DOUBLE_EQ(VAngle(a, c), rPiTest);
  // A zero vector would make the cosine 0 / 0; the result is fixed at a right angle.
  EXPECT_DOUBLE_EQ(VAngle(a, zero), rPiTest / 2);
  EXPECT_NEAR(VAngle(PT3R{1, 0, 0}, PT3R{-1, 1, 0}), 3 * rPiTest / 4, 1e-12);
}

TEST(Angles, SphericalDistanceOfEqualPointsIsZero) {
  // The law of cosines takes values just above 1 for many equal points; every latitude must give 0, never NaN.
  for (int i = -900; i <= 900; i++) {
    double lat = i / 10.0;
    ASSERT_EQ(SphDistance(0.0, lat, 0.0, lat), 0.0) << lat;
    // The bound is far wider than the shift because acos near 1 magnifies rounding: one step of
    // 1.1e-16 becomes about 1.5e-8 radians, or 8.5e-7 degrees.
    double d = SphDistance(0.0, lat, 1e-13, lat + 1e-13);
    ASSERT_TRUE(d >= 0.0 && d < 1e-5) << lat;
  }
  EXPECT_NEAR(SphDistance(0, 0, 90, 0), 90, 1e-9);
  EXPECT_NEAR(SphDistance(10, 90, 200, -90), 180, 1e-9);
}

TEST(Angles, SphericalRatioDividesTheArc) {
  double lon, lat;
  SphRatio(0, 0, 90, 0, 0.5, &lon, &lat);
  EXPECT_NEAR(lon, 45, 1e-9);
  EXPECT_NEAR(lat, 0, 1e-9);
  SphRatio(0, 0, 90, 0, 0.25, &lon, &lat);
  EXPECT_NEAR(lon, 22.5, 1e-9);
  SphRatio(0, 0, 0, 80, 0.75, &lon, &lat);
  EXPECT_NEAR(lat, 60, 1e-9);
  SphRatio(33, 12, 33, 12, 0.25, &lon, &lat);  // Equal points give the point.
  EXPECT_DOUBLE_EQ(lon, 33);
  EXPECT_DOUBLE_EQ(lat, 12);
}

TEST(Angles, CoordinateTurnsReturnToTheStart) {
  double lon = 123.4, lat = -5.6;
  CoorXform(&lon, &lat, 0.0);
  EXPECT_NEAR(lon, 123.4, 1e-12);
  EXPECT_NEAR(lat, -5.6, 1e-12);
  CoorXform(&lon, &lat, 23.44);
  // Both calls change lon and lat in place, so the opposite tilt has to undo the first turn.
  CoorXform(&lon, &lat, -23.44);
  EXPECT_NEAR(lon, 123.4, 1e-9);
  EXPECT_NEAR(lat, -5.6, 1e-9);
  double x, y, z;
  SphToRec(2.0, 200.0, -30.0, &x, &y, &z);
  // Only the two angles come back, so the radius of 2 must have no effect on them.
  RecToSph3(x, y, z, &lon, &lat);
  EXPECT_NEAR(lon, 200.0, 1e-9);
  EXPECT_NEAR(lat, -30.0, 1e-9);
  // The ecliptic at 90 degrees of longitude lies at the obliquity north.
  lon = 90.0, lat = 0.0;
  CoorXform(&lon, &lat, 23.44);
  EXPECT_NEAR(lon, 90.0, 1e-9);
  EXPECT_NEAR(lat, 23.44, 1e-9);
}

}  // namespace
