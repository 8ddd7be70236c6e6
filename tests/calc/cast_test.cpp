/*
 * Casts charts with CastChart and holds the results against the Swiss Ephemeris, called directly
 * for the same moment. A test fills the chart record through SetChart, adjusts the global switches
 * in us, ignore or force, casts, and then reads the places from cp0 and the angles from is. The
 * next cast overwrites those results, so values to be compared across casts are copied out first.
 * Longitudes are compared through LonDelta, because plain subtraction would fail where two equal
 * places lie on either side of 0 degrees.
 */
#include "calc/cast.h"

#include <swephexp.h>

#include <cmath>
#include <string>
#include <utility>

#include "calc/calendar.h"
#include "calc/chart_fixture.h"
#include "calc/houses.h"

namespace {

// A calendar date as written at the time, Julian before the reform and Gregorian after, with
// universal time in decimal hours.
struct Moment {
  int month, day, year;
  double hourUT;
};

// Dates across the span of the standard files, with leap days, the reform year and the far ends.
constexpr Moment rgMoment[] = {
    {1, 1, 1801, 0.0},   {3, 21, 1850, 6.5},   {2, 29, 1900, 23.99}, {7, 4, 1990, 12.0},
    {1, 1, 2000, 12.0},  {2, 29, 2024, 18.25}, {12, 31, 2099, 3.0},  {6, 15, 2399, 9.75},
    {10, 15, 1582, 0.0}, {10, 4, 1582, 15.0},  {8, 11, 1999, 11.1},
};

// Latitudes from the equator to past both polar circles; longitudes west positive.
constexpr double rgLatitude[] = {0.0, -33.0, 41.1, 51.5, 66.5, -70.0, 80.0};
constexpr double rgLongitude[] = {0.0, 122.33, -151.2};

// Pairs the program's object index with the library's body number. The node is compared with the
// mean node, not the true one.
constexpr int rgObjBody[][2] = {
    {objSun, SE_SUN},         {objMoon, SE_MOON},       {objMercury, SE_MERCURY},     {objVenus, SE_VENUS},
    {objMars, SE_MARS},       {objJupiter, SE_JUPITER}, {objSaturn, SE_SATURN},       {objUranus, SE_URANUS},
    {objNeptune, SE_NEPTUNE}, {objPluto, SE_PLUTO},     {objNorthNode, SE_MEAN_NODE},
};

// Chooses the calendar by date, since the library does not do so itself. October 15, 1582 is the
// first Gregorian day; October 4, 1582 fails the day test and is read as Julian.
double JulianDateUT(const Moment& m) {
  const int greg = (m.year > 1582 || (m.year == 1582 && (m.month > 10 || (m.month == 10 && m.day >= 15)))) ? 1 : 0;
  return swe_julday(m.year, m.month, m.day, m.hourUT, greg ? SE_GREG_CAL : SE_JUL_CAL);
}

std::string Where(const Moment& m, double lat, double lon) {
  return std::to_string(m.month) + "/" + std::to_string(m.day) + "/" + std::to_string(m.year) + " " +
         std::to_string(m.hourUT) + "h lat " + std::to_string(lat) + " lon " + std::to_string(lon);
}

TEST_F(ChartTest, TropicalPositionsAndPlacidusCuspsEqualTheLibrary) {
  for (const Moment& m : rgMoment) {
    for (double lat : rgLatitude) {
      for (double lon : rgLongitude) {
        SetChart(m.month, m.day, m.year, m.hourUT, lon, lat);
        CastChart(1);
        const double jd = JulianDateUT(m);
        SCOPED_TRACE(Where(m, lat, lon));
        for (const auto& [obj, body] : rgObjBody) {
          double xx[6];
          char serr[AS_MAXCH];
          // A negative return means the body was not computed and xx holds nothing to compare, so
          // the test stops here instead of reporting misleading differences.
          ASSERT_GE(swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr), 0) << serr;
          EXPECT_NEAR(LonDelta(cp0.rgObjLon[obj], xx[0]), 0.0, 0.1 * rArcsecond) << "object " << obj;
          EXPECT_NEAR(cp0.rgObjLat[obj], xx[1], 0.1 * rArcsecond) << "object " << obj;
          // Element 3 is the speed in longitude in degrees per day, filled in because SEFLG_SPEED
          // was asked for.
          EXPECT_NEAR(cp0.rgObjDir[obj], xx[3], 1e-6) << "object " << obj;
        }
        // The library numbers cusps from 1 to 12 and leaves element 0 unused, hence 13 places.
        double cusps[13], ascmc[10];
        // The library counts east longitude as positive, so the sign is turned. Placidus cusps do
        // not exist beyond the polar circles; at -70 and 80 degrees the library returns an error
        // but still fills in Porphyry cusps, and the cast must match those, so the return value is
        // not asserted.
        swe_houses_ex(jd, 0, lat, -lon, 'P', cusps, ascmc);
        for (int i = 1; i <= 12; i++) EXPECT_NEAR(LonDelta(cp0.rgCusp[i], cusps[i]), 0.0, 0.1 * rArcsecond) << i;
        EXPECT_NEAR(LonDelta(is.rAscendant, ascmc[SE_ASC]), 0.0, 0.1 * rArcsecond);
        EXPECT_NEAR(LonDelta(is.rMidheaven, ascmc[SE_MC]), 0.0, 0.1 * rArcsecond);
        EXPECT_NEAR(LonDelta(cp0.rgObjLon[objVertex], ascmc[SE_VERTEX]), 0.0, 0.1 * rArcsecond);
      }
    }
  }
}

// Right ascension and declination, like the ecliptic places, are the library's apparent ones: the equator is the
// true one of the date, nutation in obliquity included (up to 9" from the mean equator). Also sidereally and with
// nutation off, where the library's equator is the mean one.
TEST_F(ChartTest, EquatorialPositionsAndMeridianEqualTheLibrary) {
  struct Case {
    Moment m;
    int fSidereal, fNoNutation;
  };
  constexpr Case rgCase[] = {{{7, 4, 1990, 12.0}, 0, 0},
                             {{3, 1, 2000, 12.0}, 0, 0},
                             {{2, 29, 1900, 23.99}, 0, 0},
                             {{7, 4, 1990, 12.0}, 1, 0},
                             {{7, 4, 1990, 12.0}, 0, 1}};
  // With these switches on, rgObjLon holds right ascension and rgObjLat holds declination.
  us.fEquatorialRA = us.fShowDeclination = 1;
  for (const Case& c : rgCase) {
    SCOPED_TRACE(Where(c.m, 51.5, 0.0) + (c.fSidereal ? " sidereal" : "") + (c.fNoNutation ? " no nutation" : ""));
    us.fSiderealZodiac = c.fSidereal;
    us.fNoNutation = c.fNoNutation;
    SetChart(c.m.month, c.m.day, c.m.year, c.m.hourUT, 0.0, 51.5);
    CastChart(1);
    const double jd = JulianDateUT(c.m);
    // The sidereal flag is left out even for the sidereal case: the choice of zodiac must not move
    // right ascension or declination.
    const int32_t flags = SEFLG_SWIEPH | SEFLG_EQUATORIAL | (c.fNoNutation ? SEFLG_NONUT : 0);
    for (const auto& [obj, body] : rgObjBody) {
      double xx[6];
      char serr[AS_MAXCH];
      ASSERT_GE(swe_calc_ut(jd, body, flags, xx, serr), 0) << serr;
      EXPECT_NEAR(LonDelta(cp0.rgObjLon[obj], xx[0]), 0.0, 0.1 * rArcsecond) << "object " << obj;
      EXPECT_NEAR(cp0.rgObjLat[obj], xx[1], 0.1 * rArcsecond) << "object " << obj;
    }
    // The library's houses always stand on the true equator.
    if (c.fNoNutation) continue;
    double cusps[13], ascmc[10];
    swe_houses_ex(jd, 0, 51.5, 0.0, 'P', cusps, ascmc);
    EXPECT_NEAR(LonDelta(is.rMeridianRA, ascmc[SE_ARMC]), 0.0, 0.1 * rArcsecond);
  }
}

// The time, zone and daylight values here all have to be resolved before a moment can be computed,
// and the pole is a degenerate latitude for houses. If a cast wrote its working values back to the
// record, these fields would show it.
TEST_F(ChartTest, CastLeavesTheChartRecordAsItFoundIt) {
  SetChart(7, 4, 1990, -1.5, 0.0, 90.0);
  ciCore.rZone = rZoneLMT;
  ciCore.rDaylight = rDstAuto;
  ciCore.szName = "A name long enough not to fit a short string";
  const ChartInfo before = ciCore;
  CastChart(1);
  EXPECT_EQ(ciCore.rTime, before.rTime);
  EXPECT_EQ(ciCore.rZone, before.rZone);
  EXPECT_EQ(ciCore.rDaylight, before.rDaylight);
  EXPECT_EQ(ciCore.rLatitude, 90.0);
  EXPECT_EQ(ciCore.szName, before.szName);
}

TEST_F(ChartTest, NegativeClockTimeCountsBackFromMidnight) {
  // -1:30 on July 4 is 22:30 on July 3, universal time at Greenwich.
  SetChart(7, 4, 1990, -1.5, 0.0, 51.5);
  const double T = CastChart(1);
  const double jd = swe_julday(1990, 7, 3, 22.5, SE_GREG_CAL);
  // CastChart returns Julian centuries of 36525 days counted from day 2415020.0. The tolerance is
  // about the resolution of a double at this size of day number.
  EXPECT_NEAR(T * 36525.0 + 2415020.0, jd, 1e-9);
  double xx[6];
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objMoon], xx[0]), 0.0, 0.1 * rArcsecond);
}

// Longitude 75 west divided by 15 degrees an hour is a zone of 5 hours, west positive like the
// longitude. Both casts must therefore give the same moment.
TEST_F(ChartTest, LocalMeanTimeIsTheZoneOfTheLongitude) {
  SetChart(7, 4, 2020, 12.0, 75.0, 40.0);
  ciCore.rZone = rZoneLMT;
  const double tLMT = CastChart(1);
  ciCore.rZone = 5.0;
  EXPECT_DOUBLE_EQ(CastChart(1), tLMT);
}

TEST_F(ChartTest, SiderealZodiacSubtractsTheAyanamsaOnceEverywhere) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  CastChart(1);
  const double sunTropical = cp0.rgObjLon[objSun], ascTropical = is.rAscendant;
  us.fSiderealZodiac = 1;
  CastChart(1);
  const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  // The sidereal mode is global state in the library and must be set before the sidereal calls
  // that follow.
  swe_set_sid_mode(SE_SIDM_FAGAN_BRADLEY, 0, 0);
  double xx[6];
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_SIDEREAL, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objSun], xx[0]), 0.0, 0.1 * rArcsecond);
  const double ayanamsa = LonDelta(sunTropical, cp0.rgObjLon[objSun]);
  // The tolerance is wide because the library's ayanamsa here leaves out nutation, while the
  // tropical and sidereal places differ by nutation in longitude as well, up to about 17
  // arcseconds.
  EXPECT_NEAR(ayanamsa, swe_get_ayanamsa_ut(jd), 20.0 * rArcsecond);
  // The shift is stored as the amount added to tropical places, so it is negative here, and the
  // Ascendant falls back by its magnitude.
  EXPECT_NEAR(LonDelta(ascTropical, is.rAscendant), -is.rZodiacShiftUsed, 1e-9);
  // The houses share the bodies' zodiac: the library's sidereal cusps, nutation in longitude taken off as well.
  double cusps[13], ascmc[10];
  swe_houses_ex(jd, SEFLG_SIDEREAL, 51.5, 0.0, 'P', cusps, ascmc);
  EXPECT_NEAR(LonDelta(is.rAscendant, ascmc[SE_ASC]), 0.0, 0.1 * rArcsecond);
  EXPECT_NEAR(LonDelta(is.rMidheaven, ascmc[SE_MC]), 0.0, 0.1 * rArcsecond);
  for (int i = 1; i <= 12; i++) EXPECT_NEAR(LonDelta(cp0.rgCusp[i], cusps[i]), 0.0, 0.1 * rArcsecond) << i;
}

// Shares one heliocentric cast among the tests that need it. Switches a test wants beyond these
// must be set before the helper is called, because the helper does the casting.
class HeliocentricTest : public ChartTest {
 protected:
  // Casts 4 July 1990, 12:00 UT, from the Sun with the Earth shown; the moment's Julian day.
  static double CastHeliocentric1990() {
    SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
    us.objCentral = objSun;
    ignore[objSun] = 1;
    ignore[objEarth] = 0;
    CastChart(1);
    return swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  }
};

TEST_F(HeliocentricTest, HeliocentricChartPutsTheEarthOppositeTheSun) {
  const double jd = CastHeliocentric1990();
  double xx[6];
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_EARTH, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objEarth], xx[0]), 0.0, 0.1 * rArcsecond);
  swe_calc_ut(jd, SE_VENUS, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objVenus], xx[0]), 0.0, 0.1 * rArcsecond);
}

// Series asked to leave the asteroids alone: the built-in orbits place them, seen from the same centre once.
TEST_F(ChartTest, SeriesWithoutAsteroidsTakesThemFromTheBuiltInOrbits) {
  // The asteroids must be unrestricted so that the casts place them.
  ignore[objCeres] = ignore[objPallas] = 0;
  for (int centre : {objEarth, objMars}) {
    SCOPED_TRACE(centre);
    us.objCentral = centre;
    SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
    us.fUseEphemFiles = 0;
    CastChart(1);
    const double ceres = cp0.rgObjLon[objCeres], pallas = cp0.rgObjLon[objPallas];
    // The second cast takes the Series route with the asteroids kept from the library, so its
    // asteroids should equal those of the first cast.
    us.fUseEphemFiles = us.fUseSeries = us.fAsteroidsNoLib = 1;
    CastChart(1);
    // Cleared so that the next centre's first cast again runs on the built-in formulas alone.
    us.fUseSeries = us.fAsteroidsNoLib = 0;
    // Guards the equalities below: if neither cast had placed the asteroids, both would sit at the
    // same leftover value and the comparison would pass for nothing.
    EXPECT_GT(std::fabs(LonDelta(ceres, pallas)), 1.0);
    EXPECT_NEAR(LonDelta(cp0.rgObjLon[objCeres], ceres), 0.0, 1e-9);
    EXPECT_NEAR(LonDelta(cp0.rgObjLon[objPallas], pallas), 0.0, 1e-9);
  }
}

TEST_F(HeliocentricTest, MoonsAroundTheCentreShowTheMoonFromTheEarth) {
  us.fMoonsAroundCenter = 1;
  const double jd = CastHeliocentric1990();
  double xx[6];
  char serr[AS_MAXCH];
  // No heliocentric flag here: the Moon is expected at its geocentric place although the chart is
  // centred on the Sun.
  swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objMoon], xx[0]), 0.0, 0.1 * rArcsecond);
  EXPECT_NEAR(cp0.rgObjLat[objMoon], xx[1], 0.1 * rArcsecond);
  // The planets stay heliocentric.
  swe_calc_ut(jd, SE_VENUS, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objVenus], xx[0]), 0.0, 0.1 * rArcsecond);
}

TEST_F(ChartTest, RestrictedCentreIsStillComputed) {
  // Venus seen from Mars, with Mars itself restricted as the centre switch does.
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  us.objCentral = objMars;
  // Restricting an object hides it, but the centre's own position is still needed to see the
  // others from it.
  ignore[objMars] = 1;
  CastChart(1);
  const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  double xx[6];
  char serr[AS_MAXCH];
  // Unlike swe_calc_ut, this call takes ephemeris time, so delta T is added to the universal time.
  swe_calc_pctr(jd + swe_deltat(jd), SE_VENUS, SE_MARS, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objVenus], xx[0]), 0.0, 1.0 * rArcsecond);
}

TEST_F(ChartTest, PartOfFortuneFollowsTheSunsHalfOfTheSky) {
  // Noon at Greenwich: the Sun above the horizon, so Fortune = Ascendant + Moon - Sun, whatever the houses.
  for (int hsys : {hsysPlacidus, hsysWhole, hsysNull, hsysMeridian, hsysEqualMC}) {
    SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
    us.nHouseSysIndex = hsys;
    ignore[objFortune] = 0;
    CastChart(1);
    // Built from the same cast's own values and left unreduced; it may fall outside 0 to 360,
    // which LonDelta absorbs.
    const double expected = is.rAscendant + cp0.rgObjLon[objMoon] - cp0.rgObjLon[objSun];
    EXPECT_NEAR(LonDelta(cp0.rgObjLon[objFortune], expected), 0.0, 1e-9) << hsys;
  }
  // At midnight the Sun is below the horizon, so the Moon and the Sun change places in the
  // formula.
  SetChart(7, 4, 1990, 0.0, 0.0, 51.5);
  ignore[objFortune] = 0;
  CastChart(1);
  const double night = is.rAscendant - cp0.rgObjLon[objMoon] + cp0.rgObjLon[objSun];
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objFortune], night), 0.0, 1e-9);
}

TEST_F(ChartTest, ForcedMidpointDecodesEveryPairOfObjects) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  // Raised so that the cast covers index 130, used in the pairs below.
  is.nObjectMax = objLastStar;
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 130}, std::pair{130, 130}, std::pair{0, 10}}) {
    force.fill(0.0);
    // One number carries both object indexes. The pairs try a high index in the second place and
    // in both, and zero in the first, where a faulty split would show.
    force[objMars] = RForceMidpoint(a, b);
    CastChart(1);
    const double mid = cp0.rgObjLon[objMars];
    // Clears the force and casts again to get the natural places of both objects; the forced
    // longitude was saved because this cast replaces it.
    force.fill(0.0);
    CastChart(1);
    double m = (cp0.rgObjLon[a] + cp0.rgObjLon[b]) / 2.0;
    // The plain average can land on the far side of the circle. For 350 and 20 it gives 185, which
    // is 165 degrees from 350, so adding 180 gives 365, or 5, the midpoint of the shorter arc.
    if (std::fabs(LonDelta(cp0.rgObjLon[a], m)) >= 90.0) m += 180.0;
    EXPECT_NEAR(LonDelta(mid, m), 0.0, 1e-9) << a << " " << b;
  }
  force.fill(0.0);
}

}  // namespace

namespace {

// The first cast, without hooks, records where the Moon and the second cusp lie naturally, so the
// test can tell that the hooks changed just what they name.
TEST_F(ChartTest, HooksAdjustObjectsAndCuspsBeforeTheHousesArePlaced) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  CastChart(1);
  const double moon = cp0.rgObjLon[objMoon], cusp2 = cp0.rgCusp[2];
  us.szHookObjCalc = "If Equ @V 1 =W 375.5";  // The Sun to 15:30 Aries; reduced into the circle.
  us.szHookCuspCalc = "If Equ @X 2 =Y 1.0";
  CastChart(1);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objSun], 15.5);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objMoon], moon);
  EXPECT_DOUBLE_EQ(cp0.rgCusp[2], 1.0);
  EXPECT_NE(cusp2, 1.0);
  // The house must follow from the hooked longitude and the hooked cusps, so both hooks have to
  // run before objects are placed in houses.
  EXPECT_EQ(cp0.rgObjHouse[objSun], NHousePlaceIn(15.5, cp0.rgObjLat[objSun]));
  // The hook texts stay set; this switch alone must bring the Sun back to its computed place.
  us.fExprHooksOff = 1;
  CastChart(1);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objMoon], moon);
  EXPECT_NE(cp0.rgObjLon[objSun], 15.5);
}

}  // namespace
