#include "graphcharts/maps/worldmap.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphcharts/sky_canvas.h"

namespace {

class WorldMapTest : public SkyCanvasTest {
 protected:
  void SetUp() override {
    SkyCanvasTest::SetUp();
    Cast();
    for (int obj = 0; obj < cObj; obj++) ignore[obj] = obj != objSun;
    is.nObjectMax = objSun;
    gs.fModifiedForm = 0;
  }
  // A canvas on which the maps draw their outlines rather than the world picture, found or not.
  static void OpenMapCanvas(int mode, int w, int h) {
    OpenCanvas(mode, w, h);
    FreeBmp(gi.bmpWorld);
    gi.fWorldMissing = true;
  }
  static int CountInRow(int y, int w) {
    int n = 0;
    for (int x = 0; x < w; x++) n += GetXY(x, y) != rgbbmp[gi.kPaper];
    return n;
  }
};

TEST_F(WorldMapTest, FlatMapNoLineAcrossTheSeamAndThePlaceWhereItBelongs) {
  OpenMapCanvas(gmodeWorldMap, 720, 360);
  DrawMap(0, 0, 0.0);
  // The chart place (Greenwich, 51.5 N) and its parallel.
  EXPECT_TRUE(FColourNear(360, 77, kMainB[8]));
  EXPECT_TRUE(FColourNear(100, 77, kMainB[8]));
  // Outline segments that would wrap round the map are dropped: rows other than the parallel stay mostly empty.
  for (int y = 0; y < 360; y++) {
    if (y >= 75 && y <= 79) continue;
    EXPECT_LT(CountInRow(y, 720), 360) << "row " << y;
  }
  // The coastlines are there: the row through southern Africa (30 S) crosses land near 17 and 31 E.
  int n = 0;
  for (int x = 2 * (180 + 14); x <= 2 * (180 + 34); x++) n += GetXY(x, 240) != rgbbmp[gi.kPaper];
  EXPECT_GE(n, 2);
}

// Markab (right ascension 346.2) and Algenib (3.3) are joined across the seam of the constellation map: the line
// leaves at both edges of the map and does not run across it. A listed star that the catalogue does not know is
// not joined at all.
TEST_F(WorldMapTest, StarLineOverTheSeamLeavesAtBothEdges) {
  const auto draw = [](const char* szLinks) {
    OpenMapCanvas(gmodeWorldMap, 720, 360);
    gs.fConstellationMap = 1;
    gs.fDrawAllStars = 1;
    EXPECT_NE(FProcessCommandLine(std::string("-YXU Markab,Algenib,Nosuch ") + szLinks), 0);
    DrawMap(1, 0, 0.0);
    std::vector<int> px;
    for (int y = 0; y < 360; y++)
      for (int x = 0; x < 720; x++) px.push_back(GetXY(x, y));
    return px;
  };
  // Star 9 is not listed: no line. Star 2 is listed but not in the catalogue: no line either.
  const std::vector<int> bare = draw("9_9"), missing = draw("1_2"), joined = draw("0_1_2");
  EXPECT_TRUE(missing == bare);
  int left = 0, right = 0, elsewhere = 0;
  for (int i = 0; i < 720 * 360; i++) {
    if (bare[i] == joined[i]) continue;
    const int x = i % 720, y = i / 720;
    if (y >= 145 && y <= 155 && x <= 30)
      left++;
    else if (y >= 145 && y <= 155 && x >= 710)
      right++;
    else
      elsewhere++;
  }
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 3);
  EXPECT_EQ(elsewhere, 0);
}

// With Mars forced onto the eleventh cusp at London, the eleventh-house line passes through London; further
// south it stands where the library puts that cusp on Mars's longitude at the chart's sidereal time.
TEST_F(WorldMapTest, HouseLineRunsThroughThePlacesWhereTheObjectIsOnTheCusp) {
  constexpr int cusp11 = objFirstCusp + 10, u = 2;
  ASSERT_NE(FProcessCommandLine("-F Mars Cap 29.053"), 0);
  for (int obj = 0; obj < cObj; obj++) ignore[obj] = obj != objMars && obj != cusp11;
  is.nObjectMax = cusp11;
  Cast();
  ASSERT_NEAR(cp0.rgCusp[11], cp0.rgObjLon[objMars], 1e-3);
  OpenMapCanvas(gmodeWorldMap, 360 * u, 180 * u);
  DrawMap(0, 0, 0.0);
  const int k = rgbbmp[kObjB[cusp11]];
  // The line's pixels in the row of a latitude, nearest to a column.
  const auto lineAt = [&](double lat, int xNear) {
    const int y = static_cast<int>(u * (90.0 - lat));
    int xBest = -1000;
    for (int dy = -1; dy <= 1; dy++)
      for (int x = 0; x < 360 * u; x++)
        if (GetXY(x, y + dy) == k && std::abs(x - xNear) < std::abs(xBest - xNear)) xBest = x;
    return xBest;
  };
  EXPECT_NEAR(lineAt(51.5, 180 * u), 180 * u, 1);
  // At 20 N: the longitude west of Greenwich where the library's Placidus cusp 11 reaches Mars.
  double xx[6];
  char serr[AS_MAXCH];
  swe_calc_ut(2451545.0, SE_ECL_NUT, 0, xx, serr);
  double lonWest = -1.0, dBest = 1e9;
  for (double w = -180.0; w < 180.0; w += 0.01) {
    double cusps[13], ascmc[10];
    swe_houses_armc(swe_degnorm(is.rRAMC - w), 20.0, xx[0], 'P', cusps, ascmc);
    const double d = std::fabs(swe_difdeg2n(cusps[11], cp0.rgObjLon[objMars]));
    if (d < dBest) {
      dBest = d;
      lonWest = w;
    }
  }
  ASSERT_LT(dBest, 0.05);
  const int xExpected = static_cast<int>(u * (180.0 - lonWest));
  EXPECT_NEAR(lineAt(20.0, xExpected), xExpected, 2) << "west longitude " << lonWest;
}

TEST_F(WorldMapTest, GlobeTurnedToAfricaShowsThePlaceAboveTheCentre) {
  OpenMapCanvas(gmodeGlobe, 600, 600);
  gs.rViewTilt = 0.0;
  gs.fFlipView = 0;
  DrawMap(0, 1, 270.0);
  EXPECT_TRUE(FColourNear(300, 66, kMainB[8]));
  // Nothing is drawn outside the rim.
  EXPECT_EQ(GetXY(5, 5), rgbbmp[gi.kPaper]);
  EXPECT_EQ(GetXY(594, 594), rgbbmp[gi.kPaper]);
}

}  // namespace
