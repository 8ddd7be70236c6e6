// The solar-system chart: the logarithmic scale, the trail ring, and planets drawn at the heliocentric places
// that the ephemeris library gives.
#include "graphcharts/orbit.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "core/model/objects.h"
#include "graphcharts/sky_canvas.h"

namespace {

constexpr double rD = 3.14159265358979323846 / 180.0;

TEST(OrbitPlot, KeepsTheScaleRadiusAndStretchesSmallDistances) {
  const double R = 30.0;
  struct Case {
    double x, y, z;
    double rExpected;
  };
  const Case rg[] = {
      {30.0, 0.0, 0.0, 30.0},                                    // At R: stays.
      {0.0, 0.18, 0.24, R * std::log(2.0) / std::log(101.0)},    // At R / 100.
      {0.0, 0.0, 0.0, 0.0},                                      // The centre stays.
      {-90.0, 0.0, 0.0, R * std::log(301.0) / std::log(101.0)},  // Beyond R: pulled in.
  };
  for (const Case& k : rg) {
    double x = k.x, y = k.y, z = k.z;
    OrbitPlot(&x, &y, &z, R, objMars, nullptr);
    EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), k.rExpected, 1e-9) << k.x << " " << k.y;
    if (k.rExpected > 0.0) {
      EXPECT_NEAR(std::atan2(y, x), std::atan2(k.y, k.x), 1e-12);  // Same direction.
    }
  }
}

TEST(OrbitPlot, MagnifiesAMoonsOffsetFromItsPlanet) {
  std::array<PT3R, cObj> at{};
  at[objEarth] = {1.0, 0.0, 0.0};
  at[objMars] = {0.0, 1.5, 0.0};
  const double R = 30.0, k = std::log(100.0 / R + 1.0) / std::log(101.0) * R;  // Where distance 1 goes.
  double x = 1.0, y = 0.00257, z = 0.0;                                        // The Moon, 0.00257 AU from the Earth.
  OrbitPlot(&x, &y, &z, R, objMoon, at.data());
  EXPECT_NEAR(x, k, 1e-9);
  EXPECT_NEAR(y, 2.57, 1e-9);  // 1000 times.
  // Seen from the Earth (the Earth at the centre) the Moon keeps its own place.
  at[objEarth] = {0.0, 0.0, 0.0};
  x = 0.001;
  y = 0.002;
  OrbitPlot(&x, &y, nullptr, R, objMoon, at.data());
  EXPECT_DOUBLE_EQ(x, 0.001);
  EXPECT_DOUBLE_EQ(y, 0.002);
}

class OrbitChartTest : public SkyCanvasTest {};

TEST_F(OrbitChartTest, PlanetsStandAtTheirHeliocentricLongitudes) {
  ignore[objEarth] = 0;
  us.objCentral = objSun;
  us.fHouses3D = 0;
  Cast();
  OpenCanvas(gmodeOrbit);
  gs.nTrailLength = 0;
  XChartOrbit();
  const double jd = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL);
  const double s = (300 - 12) / 30.0;  // Pixels per AU at glyph unit 2: the box edge is 30 AU out.
  for (int obj : {objEarth, objMercury, objVenus, objMars, objJupiter, objSaturn}) {
    const int ipl = obj == objEarth ? SE_EARTH : (obj == objMercury ? SE_MERCURY : SE_VENUS + (obj - objVenus));
    double xx[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jd, obj == objSaturn ? SE_SATURN : ipl, SEFLG_SWIEPH | SEFLG_HELCTR, xx, serr), 0);
    const double r = xx[2] * std::cos(xx[1] * rD);
    const int x = 300 - static_cast<int>(r * std::cos(xx[0] * rD) * s);
    const int y = 300 + static_cast<int>(r * std::sin(xx[0] * rD) * s);
    EXPECT_TRUE(FColourNear(x, y, kObjB[obj])) << obj << " not at " << x << "," << y;
  }
}

TEST_F(OrbitChartTest, DrawingTwiceAtOneMomentRecordsOneTrailEntry) {
  Cast();
  OpenCanvas(gmodeOrbit);
  gs.nTrailLength = 3;
  gi.prTrailRing.clear();
  XChartOrbit();
  XChartOrbit();
  EXPECT_EQ(gi.nTrailFilled, 1);
  for (int i = 0; i < 5; i++) {
    space[objMars].x += 0.1;
    OrbitRecord();
  }
  EXPECT_EQ(gi.nTrailFilled, 3);  // The ring holds no more than its length.
  EXPECT_EQ(gi.nTrailSlot, 0);    // Six entries went round a ring of three twice.
}

// A trail of 300,000 moments takes memory only for the moments recorded, and the newest one replaces the oldest
// once it is full.
TEST_F(OrbitChartTest, ALongTrailTakesMemoryOnlyForWhatItRecords) {
  Cast();
  gs.nTrailLength = 300000;
  gi.prTrailRing.clear();
  gi.nTrailSlot = gi.nTrailFilled = 0;
  for (int i = 0; i < 4; i++) {
    space[objMars].x += 0.1;
    OrbitRecord();
  }
  EXPECT_EQ(gi.nTrailFilled, 4);
  EXPECT_EQ(gi.prTrailRing.size(), 4u * 3 * cObjNoStar);
  gs.nTrailLength = 2;  // A shorter trail starts afresh.
  const double x0 = space[objMars].x;
  for (int i = 1; i <= 3; i++) {
    space[objMars].x = x0 + i;
    OrbitRecord();
  }
  EXPECT_EQ(gi.nTrailFilled, 2);
  EXPECT_EQ(gi.prTrailRing.size(), 2u * 3 * cObjNoStar);
}

}  // namespace
