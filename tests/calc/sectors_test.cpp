#include "calc/sectors.h"

#include <swephexp.h>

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

// The library's sectors from the rising and setting of the disc's centre, without refraction. The meridian of
// every sample is the RAMC, also when the Midheaven object stands for the tenth cusp of another system.
TEST_F(SectorTest, SectorsEqualTheLibraryWithAnglesAsCusps) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  ciMain = ciCore;
  const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  double geo[3] = {0.0, 51.5, 0.0};
  for (int fAnglesAsCusps : {0, 1}) {
    SCOPED_TRACE(fAnglesAsCusps ? "-Yc" : "");
    us.fAnglesAsCusps = fAnglesAsCusps;
    us.nHouseSysIndex = 14;  // Whole signs: the tenth cusp lies far from the Midheaven.
    CastChart(1);
    CastSectors();
    for (int obj = objSun; obj <= objPluto; obj++) {
      double sector = 0.0;
      char serr[AS_MAXCH];
      ASSERT_GE(swe_gauquelin_sector(jd, obj - 1, nullptr, SEFLG_SWIEPH, 2, geo, 0.0, 0.0, &sector, serr), 0) << serr;
      // The Moon's horizon crossings move fast between the samples.
      const double tolerance = obj == objMoon ? 0.1 : 0.005;
      EXPECT_NEAR(Mod(360.0 - cp0.rgObjLon[obj]) / 10.0 + 1.0, sector, tolerance) << "object " << obj;
    }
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
