// The built-in formulas against the ephemeris library: geocentric longitudes over 1900-2100, angles and cusps, and
// the charts seen from another centre.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "calc/chart_fixture.h"
#include "calc/formula/formula.h"
#include "calc/formula/houses.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rArcminute = 1.0 / 60.0;
constexpr double rSampleStepDays = 41.3;  // About 1770 dates in two centuries, no period of a body in step.

struct BodyLimit {
  int obj;
  int body;          // Library body.
  double rLimitMin;  // Greatest error allowed, minutes of arc.
};

// The accuracy that the manual promises for the built-in engine.
constexpr BodyLimit rgLimit[] = {
    {objSun, SE_SUN, 1.0},           {objMoon, SE_MOON, 6.0},
    {objMercury, SE_MERCURY, 2.0},   {objVenus, SE_VENUS, 3.0},
    {objMars, SE_MARS, 5.0},         {objJupiter, SE_JUPITER, 3.0},
    {objSaturn, SE_SATURN, 4.0},     {objUranus, SE_URANUS, 2.0},
    {objNeptune, SE_NEPTUNE, 2.0},   {objPluto, SE_PLUTO, 2.0},
    {objChiron, SE_CHIRON, 60.0},    {objCeres, SE_CERES, 60.0},
    {objVesta, SE_VESTA, 60.0},      {objJuno, SE_JUNO, 150.0},
    {objPallas, SE_PALLAS, 360.0},   {objNorthNode, SE_MEAN_NODE, 1.0},
    {objCupido, SE_CUPIDO, 20.0},    {objHades, SE_HADES, 5.0},
    {objZeus, SE_ZEUS, 2.0},         {objKronos, SE_KRONOS, 2.0},
    {objApollon, SE_APOLLON, 2.0},   {objAdmetos, SE_ADMETOS, 2.0},
    {objVulkanus, SE_VULKANUS, 2.0}, {objPoseidon, SE_POSEIDON, 2.0},
};

double LibraryLon(double jdUT, int body, int flags = SEFLG_SWIEPH) {
  double xx[6];
  char serr[AS_MAXCH];
  EXPECT_GE(swe_calc_ut(jdUT, body, flags, xx, serr), 0) << serr;
  return xx[0];
}

class FormulaTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    ignore.fill(0);
    us.fUseEphemFiles = 0;
    us.fIncludeUranians = 1;
    us.objCentral = objEarth;
    is.nObjectMax = objPoseidon;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
  }

  // Casts the built-in objects for a universal-time Julian date.
  static void CastAt(double jdUT) {
    is.rCenturies = (jdUT - rJD1900) / rDaysCentury;
    cp0 = ChartPoints{};
    space = {};
    ProcessInput();
    ComputePlanets();
    ComputeLunar(&cp0.rgObjLon[objMoon], &cp0.rgObjLat[objMoon], &cp0.rgObjLon[objNorthNode],
                 &cp0.rgObjLat[objNorthNode]);
  }

  // Casts the angles and houses for a universal-time Julian date at a place (longitude west positive).
  static void CastHousesAt(double jdUT, double lonWest, double lat) {
    ciCore.rLongitude = lonWest;
    ciCore.rLatitude = lat;
    is.rCenturies = (jdUT - rJD1900) / rDaysCentury;
    ProcessInput();
    ComputeVariables(&is.rVertex);
    is.rMidheaven = CuspMidheaven();
    is.rAscendant = CuspAscendant();
    is.rEastPoint = CuspEastPoint();
  }
};

TEST_F(FormulaTest, GeocentricLongitudesMeetTheirLimitsFrom1900To2100) {
  const double jdStart = swe_julday(1900, 1, 1, 0.0, SE_GREG_CAL), jdEnd = swe_julday(2100, 1, 1, 0.0, SE_GREG_CAL);
  double rgWorst[cObj] = {};
  for (double jd = jdStart; jd < jdEnd; jd += rSampleStepDays) {
    CastAt(jd);
    for (const BodyLimit& b : rgLimit) {
      const double d = std::fabs(LonDelta(cp0.rgObjLon[b.obj], LibraryLon(jd, b.body)));
      rgWorst[b.obj] = std::fmax(rgWorst[b.obj], d);
    }
  }
  std::printf("Built-in engine, greatest error in geocentric longitude 1900-2100 (minutes of arc):\n");
  for (const BodyLimit& b : rgLimit) {
    std::printf("  %-10s %8.2f  (limit %g)\n", szObjName[b.obj], rgWorst[b.obj] * 60.0, b.rLimitMin);
    EXPECT_LE(rgWorst[b.obj], b.rLimitMin * rArcminute) << szObjName[b.obj];
  }
}

// Far from the present the element polynomials leave the range of ellipses; the positions must stay numbers.
TEST_F(FormulaTest, PositionsStayFiniteMillenniaAway) {
  for (const double jd : {0.0, 625000.0, 5373484.0}) {
    CastAt(jd);
    for (const BodyLimit& limit : rgLimit) {
      EXPECT_TRUE(std::isfinite(cp0.rgObjLon[limit.obj])) << "object " << limit.obj << " at " << jd;
      EXPECT_TRUE(std::isfinite(cp0.rgObjLat[limit.obj])) << "object " << limit.obj << " at " << jd;
    }
  }
}

TEST_F(FormulaTest, AnglesAndPlacidusCuspsAgreeWithTheLibraryUpToLatitude60) {
  double worstAngle = 0.0, worstCusp = 0.0;
  const double rgLat[] = {-60.0, -41.5, -23.0, -5.0, 0.0, 7.5, 23.44, 33.3, 51.5, 60.0};
  int n = 0;
  for (double lat : rgLat) {
    for (double jd = 2415100.3; jd < 2488000.0; jd += 2917.77, n++) {
      const double lonWest = std::fmod(n * 47.3, 360.0) - 180.0;
      CastHousesAt(jd, lonWest, lat);
      HousePlacidus();
      double cusps[13], ascmc[10];
      swe_houses(jd, lat, -lonWest, 'P', cusps, ascmc);
      worstAngle = std::fmax(worstAngle, std::fabs(LonDelta(is.rAscendant, ascmc[SE_ASC])));
      worstAngle = std::fmax(worstAngle, std::fabs(LonDelta(is.rMidheaven, ascmc[SE_MC])));
      for (int i = 1; i <= cSign; i++) worstCusp = std::fmax(worstCusp, std::fabs(LonDelta(cp0.rgCusp[i], cusps[i])));
    }
  }
  std::printf("Built-in Ascendant and Midheaven: %.2f', Placidus cusps: %.2f' at latitudes up to 60\n",
              worstAngle * 60.0, worstCusp * 60.0);
  EXPECT_LE(worstAngle, 2.0 * rArcminute);
  EXPECT_LE(worstCusp, 2.0 * rArcminute);
}

// The other spherical systems, at one moderate latitude, north and south.
TEST_F(FormulaTest, SphericalHouseSystemsAgreeWithTheLibrary) {
  struct System {
    void (*cast)();
    int letter;
  };
  const System rgSystem[] = {{HouseKoch, 'K'},          {HouseCampanus, 'C'}, {HouseMeridian, 'X'},
                             {HouseRegiomontanus, 'R'}, {HouseMorinus, 'M'},  {HouseTopocentric, 'T'}};
  for (const System& s : rgSystem) {
    for (double lat : {-35.0, 48.2}) {
      for (double jd = 2440000.7; jd < 2460000.0; jd += 3011.1) {
        CastHousesAt(jd, 10.0, lat);
        s.cast();
        double cusps[13], ascmc[10];
        swe_houses(jd, lat, -10.0, s.letter, cusps, ascmc);
        for (int i = 1; i <= cSign; i++)
          EXPECT_NEAR(LonDelta(cp0.rgCusp[i], cusps[i]), 0.0, 2.0 * rArcminute)
              << char(s.letter) << " cusp " << i << " latitude " << lat << " jd " << jd;
      }
    }
  }
}

// Inside the tropics the prime vertical meets the ecliptic east of the meridian as often as west: the Vertex is the
// western one, also at latitude 0.
TEST_F(FormulaTest, VertexIsTheWesternPointInTheTropics) {
  const double jd = swe_julday(1990, 4, 7, 12.0, SE_GREG_CAL);
  for (double lat : {10.0, 0.0, -10.0, 20.0}) {
    for (double lonWest = -180.0; lonWest < 180.0; lonWest += 15.0) {
      CastHousesAt(jd, lonWest, lat);
      double cusps[13], ascmc[10];
      swe_houses(jd, lat, -lonWest, 'P', cusps, ascmc);
      EXPECT_NEAR(LonDelta(is.rVertex, ascmc[SE_VERTEX]), 0.0, 2.0 * rArcminute) << lat << " " << lonWest;
    }
  }
}

TEST_F(FormulaTest, PlacidusStaysFiniteAtTheEquator) {
  CastHousesAt(2451545.0, 0.0, 0.0);
  HousePlacidus();
  double cusps[13], ascmc[10];
  swe_houses(2451545.0, 0.0, 0.0, 'P', cusps, ascmc);
  for (int i = 1; i <= cSign; i++) EXPECT_NEAR(LonDelta(cp0.rgCusp[i], cusps[i]), 0.0, 2.0 * rArcminute) << i;
}

// Every cusp and angle carries the zodiac offset once.
TEST_F(FormulaTest, ZodiacOffsetIsAddedOnce) {
  const double jd = 2448000.25;
  CastHousesAt(jd, 20.0, 45.0);
  HousePlacidus();
  const ChartPoints tropical = cp0;
  const double asc = is.rAscendant, vertex = is.rVertex;
  us.rZodiacShift = 10.0;
  CastHousesAt(jd, 20.0, 45.0);
  HousePlacidus();
  EXPECT_NEAR(LonDelta(is.rAscendant, asc), 10.0, 1e-9);
  EXPECT_NEAR(LonDelta(is.rVertex, vertex), 10.0, 1e-9);
  for (int i = 1; i <= cSign; i++) EXPECT_NEAR(LonDelta(cp0.rgCusp[i], tropical.rgCusp[i]), 10.0, 1e-9) << i;
}

// A chart seen from Mars shows the Earth where the library sees it from Mars; a heliocentric chart has the Sun at
// rest at the origin and the Earth at its heliocentric place.
TEST_F(FormulaTest, OtherCentresSeeTheEarth) {
  const double jd = swe_julday(1990, 4, 7, 12.0, SE_GREG_CAL);
  us.objCentral = objMars;
  CastAt(jd);
  double xx[6];
  char serr[AS_MAXCH];
  ASSERT_GE(swe_calc_pctr(jd + swe_deltat(jd), SE_EARTH, SE_MARS, SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NONUT, xx, serr),
            0);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objEarth], xx[0]), 0.0, 5.0 * rArcminute);
  EXPECT_EQ(space[objMars].x, 0.0);

  us.objCentral = objSun;
  CastAt(jd);
  const double helio = LibraryLon(jd, SE_EARTH, SEFLG_SWIEPH | SEFLG_HELCTR);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objEarth], helio), 0.0, 1.0 * rArcminute);
  EXPECT_EQ(space[objSun].x, 0.0);
  EXPECT_NEAR(cp0.rgObjDir[objSun], cp0.rgObjDir[objEarth], 1e-12);
}

// A restricted body that is the chart's centre is still cast, since every other vector is taken from it.
TEST_F(FormulaTest, RestrictedCentreIsStillCast) {
  const double jd = 2447989.0;
  us.objCentral = objJupiter;
  ignore[objJupiter] = 1;
  CastAt(jd);
  double xx[6];
  char serr[AS_MAXCH];
  ASSERT_GE(
      swe_calc_pctr(jd + swe_deltat(jd), SE_SUN, SE_JUPITER, SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NONUT, xx, serr), 0);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objSun], xx[0]), 0.0, 5.0 * rArcminute);
}

TEST_F(FormulaTest, MoonHasASpaceVectorAtTheLunarDistance) {
  CastAt(2451545.0);
  const PT3R& m = space[objMoon];
  EXPECT_NEAR(std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z), 0.0026, 1e-9);
  EXPECT_NEAR(LonDelta(std::atan2(m.y, m.x) * rRadDeg, cp0.rgObjLon[objMoon]), 0.0, 1e-9);
}

TEST_F(FormulaTest, TimeQuantitiesAtTheEpochs) {
  is.rCenturies = 0.0;
  ProcessInput();
  EXPECT_DOUBLE_EQ(is.rObliquity, 23.452294);
  is.rCenturies = 1.0;
  ProcessInput();
  EXPECT_NEAR(is.rObliquity, 23.4392815, 1e-12);
}

}  // namespace

namespace {

class FormulaCalendarTest : public ChartTest {};

// The built-in calendar switches to the Gregorian calendar at ciGreg, both ways, as the library's dates do.
TEST_F(FormulaCalendarTest, DayNumbersMatchTheLibraryAcrossTheCalendarSwitch) {
  struct Case {
    int month, day, year;
    int64_t jd;
  };
  const Case rgCase[] = {{10, 15, 1582, 2299161}, {10, 4, 1582, 2299160}, {1, 1, 2000, 2451545},
                         {1, 1, 1900, 2415021},   {3, 1, -4712, 60},      {2, 29, 1600, 2305507}};
  for (const Case& c : rgCase) EXPECT_EQ(FormulaMdyToJulian(c.month, c.day, c.year), c.jd) << c.year;
  for (int64_t jd = -40000; jd < 2600000; jd += 3347) {
    const bool greg = jd >= 2299161;
    int y, m, d, month, day, year;
    double h;
    swe_revjul(static_cast<double>(jd), greg ? SE_GREG_CAL : SE_JUL_CAL, &y, &m, &d, &h);
    FormulaJulianToMdy(static_cast<double>(jd), &month, &day, &year);
    EXPECT_EQ(year, y) << jd;
    EXPECT_EQ(month, m) << jd;
    EXPECT_EQ(day, d) << jd;
    EXPECT_EQ(FormulaMdyToJulian(m, d, y), jd);
  }
}

TEST_F(FormulaCalendarTest, MovingTheGregorianStartMovesBothDirections) {
  ciGreg.nMonth = 9;
  ciGreg.nDay = 14;
  ciGreg.nYear = 1752;
  EXPECT_EQ(FormulaMdyToJulian(9, 2, 1752), static_cast<int64_t>(swe_julday(1752, 9, 2, 12.0, SE_JUL_CAL)));
  EXPECT_EQ(FormulaMdyToJulian(9, 14, 1752), FormulaMdyToJulian(9, 2, 1752) + 1);
  int month, day, year;
  FormulaJulianToMdy(static_cast<double>(FormulaMdyToJulian(10, 20, 1600)), &month, &day, &year);
  EXPECT_EQ(month * 100 + day, 1020);
  EXPECT_EQ(year, 1600);
}

}  // namespace
