#include "graphcharts/maps/worldmap.h"

#include <gtest/gtest.h>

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
