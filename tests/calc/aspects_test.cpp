#include "calc/aspects.h"

#include <array>

#include "calc/cast.h"
#include "calc/chart_fixture.h"

namespace {

using AspectTest = ChartTest;

// Positions of a few objects; everything else at 0 with no speed.
struct Sky {
  std::array<double, cObj> lon{}, lat{}, speed{};
};

TEST_F(AspectTest, OrbIsPositiveWhenWiderAndSignedByMotionWhenAsked) {
  Sky sky;
  sky.lon[objSun] = 10.0;
  sky.lon[objMoon] = 10.5;
  sky.speed[objSun] = 1.0;
  sky.speed[objMoon] = 13.0;
  double orb = 0.0;
  EXPECT_EQ(GetAspect(sky.lon.data(), sky.lon.data(), sky.lat.data(), sky.lat.data(), sky.speed.data(),
                      sky.speed.data(), objSun, objMoon, &orb),
            aspConjunct);
  EXPECT_DOUBLE_EQ(orb, 0.5);
  // The Moon ahead of the Sun and faster: the orb grows, separating.
  us.fAppSepOrbs = 1;
  GetAspect(sky.lon.data(), sky.lon.data(), sky.lat.data(), sky.lat.data(), sky.speed.data(), sky.speed.data(), objSun,
            objMoon, &orb);
  EXPECT_DOUBLE_EQ(orb, 0.5);
  // Behind it: applying.
  sky.lon[objMoon] = 9.5;
  GetAspect(sky.lon.data(), sky.lon.data(), sky.lat.data(), sky.lat.data(), sky.speed.data(), sky.speed.data(), objSun,
            objMoon, &orb);
  EXPECT_DOUBLE_EQ(orb, -0.5);
  us.nAspectCount = 0;
  EXPECT_EQ(GetAspect(sky.lon.data(), sky.lon.data(), sky.lat.data(), sky.lat.data(), sky.speed.data(),
                      sky.speed.data(), objSun, objMoon, &orb),
            0);
}

TEST_F(AspectTest, ContraparallelAppliesWhenTheSumOfTheSpeedsShrinksIt) {
  // Declinations stored as such: +10 and -9.8 are 0.2 from contraparallel.
  us.fShowDeclination = 1;
  us.fAppSepOrbs = 1;
  Sky sky;
  sky.lat[objMars] = 10.0;
  sky.lat[objSaturn] = -9.8;
  // Mars northward at 0.1 a day, Saturn southward at 0.2: their sum shrinks by 0.1 a day.
  sky.speed[objMars] = 0.1;
  sky.speed[objSaturn] = -0.2;
  double orb = 0.0;
  EXPECT_EQ(GetParallel(sky.lon.data(), sky.lon.data(), sky.lat.data(), sky.lat.data(), sky.speed.data(),
                        sky.speed.data(), objSaturn, objMars, &orb),
            2);
  EXPECT_NEAR(orb, -0.2, 1e-12);
  sky.speed[objSaturn] = 0.0;
  GetParallel(sky.lon.data(), sky.lon.data(), sky.lat.data(), sky.lat.data(), sky.speed.data(), sky.speed.data(),
              objSaturn, objMars, &orb);
  EXPECT_NEAR(orb, 0.2, 1e-12);
}

TEST_F(AspectTest, ParallelsDoNotDependOnTheZodiac) {
  SetChart(4, 7, 1990, 12.0, 0.0, 51.5);
  us.fParallels = 1;
  is.nObjectMax = objPluto;
  CastChart(1);
  ASSERT_TRUE(FCreateGrid(0));
  const AspectGrid tropical = *grid;
  us.fSiderealZodiac = 1;
  CastChart(1);
  ASSERT_TRUE(FCreateGrid(0));
  int cFound = 0;
  for (int r = 0; r <= objPluto; r++) {
    for (int c = r + 1; c <= objPluto; c++) {
      EXPECT_EQ(grid->rgGridNam[r][c], tropical.rgGridNam[r][c]) << r << " " << c;
      // Sidereal positions come without nutation, which the mean ayanamsa does not restore: up to 18".
      EXPECT_NEAR(grid->rgGridVal[r][c], tropical.rgGridVal[r][c], 20) << r << " " << c;
      cFound += grid->rgGridNam[r][c] != 0;
    }
  }
  EXPECT_GT(cFound, 0);
}

TEST_F(AspectTest, GridHoldsSignsOnTheDiagonalAndMidpointsBelowIt) {
  is.nObjectMax = objPluto;
  cp0 = ChartPoints{};
  cp0.rgObjLon[objSun] = 100.5;  // 10:30 Cancer.
  cp0.rgObjLon[objMoon] = 350.0;
  for (int obj = objMercury; obj <= objPluto; obj++) cp0.rgObjLon[obj] = 200.0 + 7.0 * obj;
  ASSERT_TRUE(FCreateGrid(0));
  EXPECT_EQ(grid->rgGridNam[objSun][objSun], signCancer);
  EXPECT_EQ(grid->rgGridVal[objSun][objSun], 630);
  // Below the diagonal: the midpoint of 350 and 100.5 is 45.25, 15:15 Taurus.
  EXPECT_EQ(grid->rgGridNam[objMoon][objSun], signTaurus);
  EXPECT_EQ(grid->rgGridVal[objMoon][objSun], 15 * 3600 + 15 * 60);
  // Above it: the Sun and Moon are 110.5 apart, no aspect of the first five.
  EXPECT_EQ(grid->rgGridNam[objSun][objMoon], 0);
}

TEST_F(AspectTest, SmartCuspsListASquareToTheAxisOnce) {
  us.fSmartCusps = 1;
  ignore[objAscendant] = ignore[objDescendant] = 0;
  EXPECT_TRUE(FAcceptAspect(objMars, aspSquare, objAscendant));
  EXPECT_FALSE(FAcceptAspect(objMars, aspSquare, objDescendant));
  EXPECT_TRUE(FAcceptAspect(objMars, aspConjunct, objDescendant));
  EXPECT_FALSE(FAcceptAspect(objMars, aspOpposite, objAscendant));
  ignore[objDescendant] = 1;
  EXPECT_TRUE(FAcceptAspect(objMars, aspOpposite, objAscendant));
  // A negative orb turns an aspect off even when it is not restricted.
  us.fSmartCusps = 0;
  const double saved = rAspOrb[aspTrine];
  rAspOrb[aspTrine] = -1.0;
  EXPECT_FALSE(FAcceptAspect(objMars, aspTrine, objSun));
  rAspOrb[aspTrine] = saved;
}

}  // namespace
