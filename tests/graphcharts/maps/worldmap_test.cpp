#include "graphcharts/maps/worldmap.h"

#include <gtest/gtest.h>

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
  static int CountInRow(int y, int w) {
    int n = 0;
    for (int x = 0; x < w; x++) n += GetXY(x, y) != rgbbmp[gi.kPaper];
    return n;
  }
};

TEST_F(WorldMapTest, FlatMapNoLineAcrossTheSeamAndThePlaceWhereItBelongs) {
  OpenCanvas(gmodeWorldMap, 720, 360);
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

TEST_F(WorldMapTest, GlobeTurnedToAfricaShowsThePlaceAboveTheCentre) {
  OpenCanvas(gmodeGlobe, 600, 600);
  gs.rViewTilt = 0.0;
  gs.fFlipView = 0;
  DrawMap(0, 1, 270.0);
  EXPECT_TRUE(FColourNear(300, 66, kMainB[8]));
  // Nothing is drawn outside the rim.
  EXPECT_EQ(GetXY(5, 5), rgbbmp[gi.kPaper]);
  EXPECT_EQ(GetXY(594, 594), rgbbmp[gi.kPaper]);
}

}  // namespace
