#include "calc/eclipse.h"

#include "calc/cast.h"
#include "calc/chart_fixture.h"

namespace {

using EclipseTest = ChartTest;

TEST_F(EclipseTest, KnownEclipsesAreFoundAndOrdinaryFullMoonsAreNot) {
  const struct {
    int month, day, year;
    double hourUT;
    bool fAnywhere, fLunar;
    int kind;
  } rgCase[] = {
      {1, 21, 2000, 4.73, false, true, eclTotal},      // Total lunar eclipse.
      {8, 11, 1999, 11.05, true, false, eclTotal},     // Total solar eclipse, somewhere on the Earth.
      {8, 11, 1999, 11.05, false, false, eclPartial},  // The same from the Earth's centre.
      {5, 10, 1994, 17.2, true, false, eclAnnular},    // Annular solar eclipse.
      {3, 2, 1999, 6.97, false, true, eclNone},        // A full Moon without an eclipse.
      {7, 26, 1990, 0.0, false, false, eclNone},       // An ordinary day.
  };
  for (const auto& c : rgCase) {
    SetChart(c.month, c.day, c.year, c.hourUT, 0.0, 51.5);
    us.fEclipseAnywhere = c.fAnywhere;
    CastChart(1);
    double percent = -1.0;
    const int kind =
        c.fLunar ? NCheckEclipseLunar(objEarth, objMoon, &percent) : NCheckEclipse(objSun, objMoon, &percent);
    EXPECT_EQ(kind, c.kind) << c.month << "/" << c.day << "/" << c.year;
    if (kind != eclNone) {
      EXPECT_GT(percent, 0.0);
    }
  }
}

TEST_F(EclipseTest, PointsNodesAndBodiesWithoutDistanceNeverEclipse) {
  SetChart(2, 5, 1990, 0.0, 0.0, 51.5);
  ignore[objFortune] = 0;
  CastChart(1);
  // Put the node and Fortune exactly on the Sun.
  cp0.rgObjLon[objNorthNode] = cp0.rgObjLon[objFortune] = cp0.rgObjLon[objSun];
  cp0.rgObjLat[objNorthNode] = cp0.rgObjLat[objFortune] = cp0.rgObjLat[objSun];
  for (int obj : {objNorthNode, objSouthNode, objLilith, objFortune, objAscendant}) {
    EXPECT_EQ(NCheckEclipse(objSun, obj, nullptr), eclNone) << obj;
    EXPECT_EQ(NCheckEclipse(obj, objSun, nullptr), eclNone) << obj;
  }
  // A body whose vector was never computed has no distance.
  cp0.rgObjLon[objMars] = cp0.rgObjLon[objSun];
  cp0.rgObjLat[objMars] = cp0.rgObjLat[objSun];
  space[objMars] = {};
  EXPECT_EQ(NCheckEclipse(objSun, objMars, nullptr), eclNone);
}

TEST_F(EclipseTest, BuiltInMoonEclipsesLikeTheLibrarysMoon) {
  // With the built-in formulas the Moon has a mean distance: an ordinary full Moon is no eclipse, the total
  // lunar eclipse of 2000 is one.
  us.fUseEphemFiles = 0;
  SetChart(3, 2, 1999, 6.97, 0.0, 51.5);
  CastChart(1);
  EXPECT_EQ(NCheckEclipseLunar(objEarth, objMoon, nullptr), eclNone);
  SetChart(1, 21, 2000, 4.73, 0.0, 51.5);
  CastChart(1);
  EXPECT_EQ(NCheckEclipseLunar(objEarth, objMoon, nullptr), eclTotal);
  // The Moon's vector shares the frame of the Sun's in either zodiac: the shadow of 1999 reaches the Earth.
  us.fEclipseAnywhere = 1;
  for (int fSidereal : {0, 1}) {
    us.fSiderealZodiac = fSidereal;
    SetChart(8, 11, 1999, 11.05, 0.0, 51.5);
    CastChart(1);
    EXPECT_NE(NCheckEclipse(objSun, objMoon, nullptr), eclNone) << (fSidereal ? "sidereal" : "tropical");
  }
}

}  // namespace
