#include "calc/sectors.h"

#include <cmath>

#include "calc/cast.h"
#include "calc/chart_fixture.h"

namespace {

using SectorTest = ChartTest;

int SectorOf(double lon) {
  return static_cast<int>(Mod(360.0 - lon) / 10.0) + 1;
}

TEST_F(SectorTest, SectorsOfABirthDoNotDependOnTheZodiac) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  ciMain = ciCore;
  is.nObjectMax = objAscendant;
  // Sun, Moon, Venus and Mars lie in sectors 9, 30, 12 and 17; also sidereally with an offset.
  for (int fSidereal : {0, 1}) {
    us.fSiderealZodiac = fSidereal;
    us.rZodiacShift = fSidereal ? 25.0 : 0.0;
    ignore[objFortune] = ignore[objAscendant] = 0;
    CastChart(1);
    CastSectors();
    EXPECT_EQ(SectorOf(cp0.rgObjLon[objSun]), 9);
    EXPECT_EQ(SectorOf(cp0.rgObjLon[objMoon]), 30);
    EXPECT_EQ(SectorOf(cp0.rgObjLon[objVenus]), 12);
    EXPECT_EQ(SectorOf(cp0.rgObjLon[objMars]), 17);
    // Points and cusps have no daily circle.
    EXPECT_TRUE(ignore[objFortune]);
    EXPECT_TRUE(ignore[objAscendant]);
    EXPECT_EQ(us.fSiderealZodiac, fSidereal);
    EXPECT_EQ(us.rZodiacShift, fSidereal ? 25.0 : 0.0);
  }
}

TEST_F(SectorTest, CircumpolarObjectsEndRestricted) {
  // At 80 north in June the Sun never sets.
  SetChart(6, 21, 1990, 12.0, 0.0, 80.0);
  ciMain = ciCore;
  us.nSearchDivisions = 12;
  CastChart(1);
  CastSectors();
  EXPECT_TRUE(ignore[objSun]);
  EXPECT_FALSE(ignore[objMoon] && ignore[objMars] && ignore[objVenus]);
}

}  // namespace
