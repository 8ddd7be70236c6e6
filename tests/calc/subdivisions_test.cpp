#include "calc/subdivisions.h"

#include <gtest/gtest.h>

#include "calc/cast.h"
#include "calc/chart_fixture.h"
#include "calc/stars.h"

namespace {

TEST(Subdivisions, EachMappingSendsItsPartOfTheSignToTheRightSign) {
  const struct {
    double lon, decan, dwad, navamsa;
  } rgCase[] = {
      {15.0, 135.0, 180.0, 135.0},   // 15 Aries: Leo, Libra; the fifth ninth of a fire sign is Leo.
      {45.0, 165.0, 210.0, 45.0},    // 15 Taurus: Virgo, Scorpio; the earth row starts at Capricorn.
      {0.0, 0.0, 0.0, 0.0},          // The start of Aries maps onto itself.
      {359.0, 237.0, 318.0, 359.0},  // 29 Pisces: Scorpio, Aquarius, Pisces: the last part of each.
      {95.0, 105.0, 150.0, 125.0},   // 5 Cancer: Cancer, Virgo; the water row starts at Cancer.
  };
  for (const auto& c : rgCase) {
    EXPECT_NEAR(Decan(c.lon), c.decan, 1e-9) << c.lon;
    EXPECT_NEAR(Dwad(c.lon), c.dwad, 1e-9) << c.lon;
    EXPECT_NEAR(Navamsa(c.lon), c.navamsa, 1e-9) << c.lon;
  }
}

using StarOrderTest = ChartTest;

TEST_F(StarOrderTest, StarsSortByTheirKeyAndKeepTheirOrderOnTies) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  is.nObjectMax = objLastStar;
  for (int obj = objFirstStar; obj <= objLastStar; obj++) ignore[obj] = 0;
  us.nStarMode = 'z';
  CastChart(1);
  for (int i = objFirstStar + 1; i <= objLastStar; i++)
    EXPECT_LE(cp0.rgObjLon[rgobjList[i - 1]], cp0.rgObjLon[rgobjList[i]]) << i;
  us.nStarMode = 'n';
  const std::string saved = szObjDisp[objFirstStar + 1];
  szObjDisp[objFirstStar + 1] = szObjDisp[objFirstStar];  // Two stars of the same name keep catalogue order.
  SortStars();
  for (int i = objFirstStar + 1; i <= objLastStar; i++) EXPECT_LE(szObjDisp[rgobjList[i - 1]], szObjDisp[rgobjList[i]]);
  int first = -1, second = -1;
  for (int i = objFirstStar; i <= objLastStar; i++) {
    if (rgobjList[i] == objFirstStar) first = i;
    if (rgobjList[i] == objFirstStar + 1) second = i;
  }
  EXPECT_EQ(second, first + 1);
  szObjDisp[objFirstStar + 1] = saved;
}

}  // namespace
