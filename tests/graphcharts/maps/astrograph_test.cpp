#include "graphcharts/maps/astrograph.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "core/base/angles.h"
#include "graphcharts/maps/worldmap.h"
#include "graphcharts/sky_canvas.h"

namespace {

class AstroGraphTest : public SkyCanvasTest {
 protected:
  // The map column (degrees from the left edge) where the library puts the Sun on the meridian: there the local
  // sidereal time, Greenwich's plus the east longitude, equals the Sun's right ascension.
  static double SunMeridianColumn(double* decl) {
    const double jd = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL);
    double xx[6];
    char serr[AS_MAXCH];
    EXPECT_GE(swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, serr), 0);
    *decl = xx[1];
    const double lstGreenwich = swe_sidtime(jd) * 15.0;
    return Mod(180.0 + xx[0] - lstGreenwich);
  }
};

TEST_F(AstroGraphTest, SunLinesLieWhereTheLibraryPutsItOnTheAngles) {
  Cast();
  for (int obj = 0; obj < cObj; obj++) ignore[obj] = obj != objSun;
  is.nObjectMax = objSun;
  OpenCanvas(gmodeAstroGraph, 720, 360);
  gs.rViewRotation = 0.0;
  DrawMap(0, 0, 0.0);
  XChartAstroGraph();
  ASSERT_NE(kElemB[1], gi.kPaper);
  double decl = 0.0;
  const double column = SunMeridianColumn(&decl);
  const int u = gi.nGlyphUnit, X = static_cast<int>(column * u), H = 180 * u;
  EXPECT_NEAR(X, 361, 1);  // 12:00 UT on 1 January 2000: the Sun culminates just east of Greenwich
  // The MC line runs down the whole band at that column, the IC line half a map away.
  for (int y = 15 * u + 8; y < 150 * u - 8; y += 17) {
    const bool fMc = FColourNear(X, y, kElemB[1]) || FColourNear(X, y, gi.kLight);
    EXPECT_TRUE(fMc) << "MC at y " << y;
    EXPECT_TRUE(FColourNear((X + 180 * u) % (360 * u), y, kElemB[3])) << "IC at y " << y;
  }
  // The zenith point marks the Sun's declination on its MC line.
  EXPECT_TRUE(FColourNear(X, static_cast<int>(u * (90.0 - decl)), gi.kLight));
  // On the equator the Sun rises and sets a quarter of the way round from its MC line.
  const int yEquator = H / 2;
  EXPECT_TRUE(FColourNear((X + 270 * u) % (360 * u), yEquator, kElemB[0]));
  EXPECT_TRUE(FColourNear((X + 90 * u) % (360 * u), yEquator, kElemB[2]));
}

TEST_F(AstroGraphTest, ColumnsTurnWithTheMapAndTheChartPlace) {
  Cast();
  const double ra = 123.0;
  const double x0 = RAstroGraphColumn(ra, 0.0);
  EXPECT_NEAR(Mod(RAstroGraphColumn(ra, 30.0) - x0), 30.0, 1e-9);
  EXPECT_NEAR(Mod(RAstroGraphColumn(ra + 15.0, 0.0) - x0), 15.0, 1e-9);
  // The Midheaven of the chart itself culminates over the chart place.
  EXPECT_NEAR(RAstroGraphColumn(is.rMeridianRA, 0.0), Mod(180.0 - ciMain.rLongitude), 1e-9);
}

}  // namespace
