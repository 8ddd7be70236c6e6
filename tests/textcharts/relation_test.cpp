/*
 * Checks the casting of relationship charts on the data structures themselves, without printing. A
 * test fills the chart slots, picks a mode in us.nRelationMode and calls CastRelation, which
 * leaves the combined result in cp0 and the single charts in cp1, cp2 and further slots. Expected
 * values come from the Swiss Ephemeris or from the relation between these results. Some modes also
 * rewrite their input: the time-space midpoint replaces ciMain and sets the mode back to single.
 */
#include "textcharts/relation.h"

#include <swephexp.h>

#include <cmath>
#include <utility>

#include "calc/chart_fixture.h"
#include "calc/houses.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

// Pairs the program's object index with the library's body number, as the two number the bodies
// separately.
constexpr int rgObjBody[][2] = {
    {objSun, SE_SUN},         {objMoon, SE_MOON},       {objMercury, SE_MERCURY}, {objVenus, SE_VENUS},
    {objMars, SE_MARS},       {objJupiter, SE_JUPITER}, {objSaturn, SE_SATURN},   {objUranus, SE_URANUS},
    {objNeptune, SE_NEPTUNE}, {objPluto, SE_PLUTO},
};

// Relationship charts change the chart slots, the slot positions and the mode; each test gets them back.
class RelationTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    savedMain = ciMain;
    savedTwin = ciTwin;
    savedIgnore2 = ignore2;
    // Chart 2 has its own restriction table. Starting it equal to the first keeps a test's result
    // from depending on what an earlier one left there.
    ignore2 = ignore;
  }
  void TearDown() override {
    ciMain = savedMain;
    ciTwin = savedTwin;
    ignore2 = savedIgnore2;
    ChartTest::TearDown();
  }

  static void SetSlot(ChartInfo& ci, int month, int day, int year, double time, double zone, double lonWest,
                      double lat) {
    // Clearing the whole record first means that fields not set below hold no data from the slot's
    // former chart.
    ci = ChartInfo{};
    ci.nMonth = month;
    ci.nDay = day;
    ci.nYear = year;
    ci.rTime = time;
    ci.rZone = zone;
    ci.rLongitude = lonWest;
    ci.rLatitude = lat;
  }

  // London at noon on 1 January 2000 and on 4 July 1990, universal time.
  static void SetTwoCharts() {
    SetSlot(ciMain, 1, 1, 2000, 12.0, 0.0, 0.0, 51.5);
    SetSlot(ciTwin, 7, 4, 1990, 12.0, 0.0, 0.0, 51.5);
  }

  // Results go out through pointers because ASSERT needs a function returning void. If it fails,
  // the caller goes on with the zeros it started from.
  static void Library(double jdUT, int body, double* lon, double* lat) {
    double xx[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jdUT, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr), 0) << serr;
    *lon = xx[0];
    *lat = xx[1];
  }

 private:
  ChartInfo savedMain, savedTwin;
  std::array<unsigned char, cObj> savedIgnore2{};
};

TEST(RelationArc, InterpolationFollowsTheShorterArc) {
  struct Case {
    double a, b, f, expected;
  };
  // From 350 to 10 the way is +20, so 0.75 of it gives 365, or 5. From 359 to 181 the shorter way
  // is 178 back, and half of it ends at 270.
  const Case rgCase[] = {
      {350.0, 10.0, 0.5, 0.0},     {350.0, 10.0, 0.75, 5.0}, {10.0, 350.0, 0.5, 0.0},    {100.0, 200.0, 0.5, 150.0},
      {200.0, 100.0, 0.25, 175.0}, {0.0, 0.0, 0.5, 0.0},     {359.0, 181.0, 0.5, 270.0},
  };
  for (const Case& c : rgCase)
    EXPECT_NEAR(RInterpolateArc(c.a, c.b, c.f), c.expected, 1e-9) << c.a << " to " << c.b << " at " << c.f;
}

TEST_F(RelationTest, CompositePositionsAreTheMidpointsOfTheTwoCharts) {
  SetTwoCharts();
  us.nRelationMode = relComposite;
  CastRelation();
  const double jd1 = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL), jd2 = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  for (const auto& [obj, body] : rgObjBody) {
    double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
    Library(jd1, body, &lon1, &lat1);
    Library(jd2, body, &lon2, &lat2);
    // Longitudes are circular and need the signed difference, whereas latitudes have no wrap and
    // are simply averaged below.
    const double expected = Mod(lon1 + LonDelta(lon2, lon1) / 2.0);
    EXPECT_NEAR(LonDelta(cp0.rgObjLon[obj], expected), 0.0, 0.1 * rArcsecond) << "object " << obj;
    EXPECT_NEAR(cp0.rgObjLat[obj], (lat1 + lat2) / 2.0, 0.1 * rArcsecond) << "object " << obj;
  }
  // Every object lies in the house its composite cusps give it.
  for (const auto& [obj, body] : rgObjBody) EXPECT_EQ(cp0.rgObjHouse[obj], NHousePlaceIn(cp0.rgObjLon[obj], 0.0));
}

TEST_F(RelationTest, WeightsPullTheCompositeTowardsChartTwo) {
  SetTwoCharts();
  us.nRelationMode = relComposite;
  // The first number weighs the step towards chart 2: 3 / (3 + 1) = 0.75 of the way from chart 1.
  // With charts 40 degrees apart, the composite lies 30 from the first.
  us.nRatioFirst = 3;
  us.nRatioSecond = 1;
  CastRelation();
  for (const auto& [obj, body] : rgObjBody) {
    const double d = LonDelta(cp2.rgObjLon[obj], cp1.rgObjLon[obj]);
    EXPECT_NEAR(LonDelta(cp0.rgObjLon[obj], cp1.rgObjLon[obj]), 0.75 * d, 1e-9) << "object " << obj;
  }
}

TEST_F(RelationTest, SynastryPlacesChartTwoInChartOnesHouses) {
  SetTwoCharts();
  us.nRelationMode = relSynastry;
  CastRelation();
  const double jd2 = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  for (const auto& [obj, body] : rgObjBody) {
    double lon = 0, lat = 0;
    Library(jd2, body, &lon, &lat);
    EXPECT_NEAR(LonDelta(cp0.rgObjLon[obj], lon), 0.0, 0.1 * rArcsecond) << "object " << obj;
    // The house is the one of chart 1's cusps that holds the longitude.
    int house = 0;
    for (int h = 1; h <= cSign; h++) {
      // The cusp index wraps so that house 12 ends at cusp 1, and Mod keeps the test valid for a
      // house that spans 0 degrees.
      const double start = cp1.rgCusp[h], end = cp1.rgCusp[h % cSign + 1];
      if (Mod(cp0.rgObjLon[obj] - start) < Mod(end - start)) house = h;
    }
    EXPECT_EQ(cp0.rgObjHouse[obj], house) << "object " << obj;
  }
  // Exact equality is intended: the cusps must be chart 1's own values and not ones worked out
  // again.
  for (int h = 1; h <= cSign; h++) EXPECT_EQ(cp0.rgCusp[h], cp1.rgCusp[h]);
  EXPECT_EQ(ciCore.nYear, 2000);
}

TEST_F(RelationTest, TimeSpaceMidpointResolvesLocalMeanTime) {
  SetSlot(ciMain, 1, 1, 2000, 12.0, rZoneLMT, 75.0, 40.0);
  // Halfway from noon on the 1st to 12:01 on the 3rd is 12:00:30 on the 2nd. Local mean time at 75
  // west is 75 / 15 = 5 hours behind, so the library is asked for 17:00:30 universal time.
  SetSlot(ciTwin, 1, 3, 2000, 12.0 + 1.0 / 60.0, rZoneLMT, 75.0, 40.0);
  us.nRelationMode = relTimeSpaceMidpoint;
  CastRelation();
  // The midpoint is an ordinary moment and place, so the result becomes a single chart in ciMain,
  // with the local mean time marker replaced by a numeric zone.
  EXPECT_EQ(us.nRelationMode, relSingle);
  EXPECT_EQ(ciMain.nMonth, 1);
  EXPECT_EQ(ciMain.nDay, 2);
  EXPECT_EQ(ciMain.nYear, 2000);
  EXPECT_NEAR(ciMain.rTime, 12.0 + 0.5 / 60.0, 1e-6);
  EXPECT_NEAR(ciMain.rZone, 5.0, 1e-9);
  double lon = 0, lat = 0;
  Library(swe_julday(2000, 1, 2, 17.0 + 0.5 / 60.0, SE_GREG_CAL), SE_MOON, &lon, &lat);
  EXPECT_NEAR(LonDelta(cp0.rgObjLon[objMoon], lon), 0.0, 1.0 * rArcsecond);
}

TEST_F(RelationTest, TimeSpaceMidpointCrossesTheDateLine) {
  // West is positive, so these places are 170 west and 160 east, 30 degrees apart across the date
  // line. Half of that from 170 gives 185, which is -175; a plain average would give 5, on the far
  // side of the globe.
  SetSlot(ciMain, 1, 1, 2000, 12.0, 0.0, 170.0, -10.0);
  SetSlot(ciTwin, 1, 1, 2000, 12.0, 0.0, -160.0, -20.0);
  us.nRelationMode = relTimeSpaceMidpoint;
  CastRelation();
  EXPECT_NEAR(ciMain.rLongitude, -175.0, 1e-9);
  EXPECT_NEAR(ciMain.rLatitude, -15.0, 1e-9);
}

TEST_F(RelationTest, DateDifferenceCountsTheDaysEitherWay) {
  for (bool fSwap : {false, true}) {
    SetTwoCharts();
    if (fSwap) std::swap(ciMain, ciTwin);
    us.nRelationMode = relDateDifference;
    CastRelation();
    // From 4 July 1990 to 1 January 2000 is 3287 days for nine years plus 181, which makes 3468.
    // Swapping the charts must not turn the count negative.
    EXPECT_NEAR(is.rJulianDay, 3468.0, 1e-6);
    EXPECT_EQ(cp0.rgObjLon[objSun], cp1.rgObjLon[objSun]);
  }
}

TEST_F(RelationTest, MultiWheelsCastEverySlot) {
  // The order follows the slot numbers, with ciCore at 0, so saved[slot] belongs to *rgpci[slot].
  const std::array<ChartInfo, cChartSlot + 1> saved = {ciCore, ciMain, ciTwin, ciThre, ciFour, ciFive, ciHexa};
  // A different year in each slot makes a chart cast from the wrong slot show up in the Moon's
  // longitude.
  for (int slot = 1; slot <= cChartSlot; slot++) SetSlot(*rgpci[slot], 1, 1, 1990 + slot, 12.0, 0.0, 0.0, 51.5);
  us.nRelationMode = relWheel6;
  CastRelation();
  for (int slot = 1; slot <= cChartSlot; slot++) {
    double lon = 0, lat = 0;
    Library(swe_julday(1990 + slot, 1, 1, 12.0, SE_GREG_CAL), SE_MOON, &lon, &lat);
    EXPECT_NEAR(LonDelta(rgpcp[slot]->rgObjLon[objMoon], lon), 0.0, 0.1 * rArcsecond) << "slot " << slot;
  }
  // Slots 1 and 2 are ciMain and ciTwin, which the fixture's TearDown restores, so the loop starts
  // at 3.
  for (int slot = 3; slot <= cChartSlot; slot++) *rgpci[slot] = saved[slot];
}

TEST_F(RelationTest, TransitsAndProgressionsPutTheirSettingsBack) {
  SetTwoCharts();
  // Chiron is restricted for chart 1 but not for chart 2. The transit cast must still compute it
  // for cp2 and yet leave the first table as it was.
  ignore[objChiron] = 1;
  ignore2[objChiron] = 0;
  us.nRelationMode = relTransit;
  CastRelation();
  EXPECT_EQ(ignore[objChiron], 1);
  double lon = 0, lat = 0;
  Library(swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL), SE_CHIRON, &lon, &lat);
  EXPECT_NEAR(LonDelta(cp2.rgObjLon[objChiron], lon), 0.0, 1.0 * rArcsecond);

  // Chart 1 progressed to chart 2's moment: 1990 to 2000 moves the Sun about a degree a year.
  std::swap(ciMain, ciTwin);
  us.nRelationMode = relProgressed;
  CastRelation();
  EXPECT_EQ(us.fProgressed, 0);
  // The dates are about 9.5 years apart, and a day of motion stands for a year. The Sun moves a
  // little under a degree a day in July, so the arc is near 9 degrees.
  const double arc = LonDelta(cp2.rgObjLon[objSun], cp1.rgObjLon[objSun]);
  EXPECT_GT(arc, 8.5);
  EXPECT_LT(arc, 10.0);
}

}  // namespace
