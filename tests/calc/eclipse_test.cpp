#include "calc/eclipse.h"

#include <swephexp.h>

#include <cmath>
#include <utility>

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
      {5, 31, 2003, 4.33, true, false, eclAnnular},  // Conjunction in longitude: the antumbra's axis misses the Earth.
      {11, 9, 2003, 1.31, false, true, eclTotal},    // Total in the shadow widened by the atmosphere.
      {5, 26, 2021, 11.31, false, true, eclTotal},
      {3, 2, 1999, 6.97, false, true, eclNone},   // A full Moon without an eclipse.
      {7, 26, 1990, 0.0, false, false, eclNone},  // An ordinary day.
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
  // Put each point exactly on the Sun, half-way to it in space, so that only its lack of a body keeps it from
  // seeming to stand inside the Sun's disc.
  const PT3R sun = space[objSun];
  const PT3R halfway = {sun.x / 2.0, sun.y / 2.0, sun.z / 2.0};
  for (int obj : {objNorthNode, objSouthNode, objLilith, objFortune, objVertex, objAscendant, objCusp12}) {
    cp0.rgObjLon[obj] = cp0.rgObjLon[objSun];
    cp0.rgObjLat[obj] = cp0.rgObjLat[objSun];
    space[obj] = halfway;
    EXPECT_EQ(NCheckEclipse(objSun, obj, nullptr), eclNone) << obj;
    EXPECT_EQ(NCheckEclipse(obj, objSun, nullptr), eclNone) << obj;
  }
  // The Moon in the same place does hide the Sun: wholly when nearer than where its disc (radius 1737.4 km) and the
  // Sun's (695,700 km, about 147.4 million km away in February) seem equal, in a ring when farther.
  const double sunKm = std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z) * rKmPerAU;
  const double equalKm = sunKm * 1737.4 / 695700.0;
  cp0.rgObjLon[objMoon] = cp0.rgObjLon[objSun];
  cp0.rgObjLat[objMoon] = cp0.rgObjLat[objSun];
  for (const auto& [rFactor, kind] : {std::pair{0.95, eclTotal}, std::pair{1.05, eclAnnular}}) {
    const double t = equalKm * rFactor / sunKm;
    space[objMoon] = {sun.x * t, sun.y * t, sun.z * t};
    EXPECT_EQ(NCheckEclipse(objSun, objMoon, nullptr), kind) << rFactor;
  }
  // A body whose vector was never computed has no distance.
  cp0.rgObjLon[objMars] = cp0.rgObjLon[objSun];
  cp0.rgObjLat[objMars] = cp0.rgObjLat[objSun];
  space[objMars] = {};
  EXPECT_EQ(NCheckEclipse(objSun, objMars, nullptr), eclNone);
}

// Made-up places have no distances of their own: two of them in one spot are no eclipse, nor is a real eclipse
// whose Moon was moved.
TEST_F(EclipseTest, ForcedPositionsNeverEclipse) {
  for (int fAnywhere : {0, 1}) {
    us.fEclipseAnywhere = fAnywhere;
    force.fill(0.0);
    force[objSun] = force[objMoon] = 360.0 + 10.0;
    SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
    CastChart(1);
    EXPECT_EQ(NCheckEclipse(objSun, objMoon, nullptr), eclNone) << fAnywhere;
    force[objSun] = 0.0;
    force[objMoon] = 360.0 + 120.6;  // The middle of the shadow.
    SetChart(1, 21, 2000, 4.73, 0.0, 51.5);
    CastChart(1);
    EXPECT_EQ(NCheckEclipseLunar(objEarth, objMoon, nullptr), eclNone) << fAnywhere;
    force[objMoon] = 360.0 + 138.3;  // Upon the Sun.
    SetChart(8, 11, 1999, 11.05, 0.0, 51.5);
    CastChart(1);
    EXPECT_EQ(NCheckEclipse(objSun, objMoon, nullptr), eclNone) << fAnywhere;
  }
  force.fill(0.0);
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

namespace {

int LibraryKind(int32_t type) {
  if (type & SE_ECL_TOTAL) return eclTotal;
  if (type & SE_ECL_ANNULAR) return eclAnnular;
  if (type & SE_ECL_ANNULAR_TOTAL) return eclTotal;  // Total where the shadow is longest.
  if (type & SE_ECL_PARTIAL) return eclPartial;
  if (type & SE_ECL_PENUMBRAL) return eclPenumbral;
  return eclNone;
}

}  // namespace

// Every eclipse of 1990 to 2030 has the library's kind: the Earth's shadow enlarged by its atmosphere, the Moon's
// antumbra reaching the Earth for annular eclipses. Total penumbral eclipses are penumbral in the library.
TEST_F(EclipseTest, KindsOfFourDecadesOfEclipsesEqualTheLibrarys) {
  // The chart at the greatest eclipse that the library finds after jd, and the library's kind of it.
  auto castAtNextEclipse = [](bool fLunar, double* jd) {
    double tret[10];
    char serr[AS_MAXCH];
    const int32_t type = fLunar ? swe_lun_eclipse_when(*jd, SEFLG_SWIEPH, 0, tret, 0, serr)
                                : swe_sol_eclipse_when_glob(*jd, SEFLG_SWIEPH, 0, tret, 0, serr);
    *jd = tret[0] + 20.0;
    int year, month, day;
    double hour;
    swe_revjul(tret[0], SE_GREG_CAL, &year, &month, &day, &hour);
    SetChart(month, day, year, hour, 0.0, 51.5);
    CastChart(1);
    return LibraryKind(type);
  };
  us.fEclipseAnywhere = 1;
  for (bool fLunar : {true, false}) {
    int cEclipse = 0;
    for (double jd = swe_julday(1990, 1, 1, 0.0, SE_GREG_CAL); jd < swe_julday(2030, 1, 1, 0.0, SE_GREG_CAL);) {
      const int kindLibrary = castAtNextEclipse(fLunar, &jd);
      double percent;
      int kind = fLunar ? NCheckEclipseLunar(objEarth, objMoon, &percent) : NCheckEclipse(objSun, objMoon, &percent);
      if (kind == eclTotalPenumbral) kind = eclPenumbral;
      int month = ciCore.nMonth, day = ciCore.nDay, year = ciCore.nYear;
      EXPECT_EQ(kind, kindLibrary) << (fLunar ? "lunar " : "solar ") << month << "/" << day << "/" << year;
      cEclipse++;
    }
    EXPECT_GT(cEclipse, 80);
  }
}
