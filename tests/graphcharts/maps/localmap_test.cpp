// The local map around London: the chart place in the middle, and the crowded atlas of the region named
// sparingly enough that the map stays legible.
#include "graphcharts/maps/localmap.h"

#include <gtest/gtest.h>

#include "calc/atlas/atlas.h"
#include "calc/atlas/datafiles.h"
#include "core/base/setting_override.h"
#include "graphcharts/sky_canvas.h"

namespace {

class LocalMapTest : public SkyCanvasTest {
 protected:
  void SetUp() override {
    SkyCanvasTest::SetUp();
    if (is.nAtlasRows < 100000) {
      ASSERT_TRUE(FLoadSectionsFromFile(DataPath("atlas.kr")));
    }
    Cast();
  }
};

TEST_F(LocalMapTest, TheChartPlaceIsInTheMiddleAndTheTownsLeaveTheMapVisible) {
  OpenCanvas(gmodeLocalMap, 600, 600);
  FreeBmp(gi.bmpWorld);
  gi.fWorldMissing = true;  // the coastlines, not the world picture
  XChartLocal();
  EXPECT_TRUE(FColourNear(299, 299, kMainB[8]));
  // The frame of a 600 by 600 canvas at text step 2 runs from (24, 12) to (575, 587). Hundreds of the atlas's
  // towns lie inside it; their spots and names may take only a small part of it.
  const int kCity = rgbbmp[kRainbowB[2]];
  int cCity = 0, cAll = 0;
  for (int y = 12; y <= 587; y++)
    for (int x = 24; x <= 575; x++) {
      cAll++;
      cCity += GetXY(x, y) == kCity;
    }
  EXPECT_LT(cCity, cAll / 10);
  // The largest place in view, the City of London (0.09 W, 51.51 N), is named just below its spot, a few
  // pixels left of the chart place.
  int cName = 0;
  for (int y = 304; y <= 316; y++)
    for (int x = 250; x <= 345; x++) cName += GetXY(x, y) == kCity;
  EXPECT_GT(cName, 30);
}

// The cities are chosen on the pixel grid: a device that draws in finer units shows the same ones.
TEST_F(LocalMapTest, EveryDeviceShowsTheSameCities) {
  OpenCanvas(gmodeLocalMap, 1000, 700);
  gs.rViewRotation = 180.0 - ciMain.rLongitude;  // The view on the chart place, as a first drawing sets it.
  gs.rViewTilt = ciMain.rLatitude;
  const std::vector<size_t> pixels = LocalMapCities();
  EXPECT_GT(pixels.size(), 50u);
  for (int units : {10, 11, 12}) {
    // The sizes a device that draws in finer units works in; each is put back when the pass ends.
    const SettingOverride<int> unit(gi.nGlyphUnit, gi.nGlyphUnit * units);
    const SettingOverride<int> width(gs.nPixelsX, gs.nPixelsX * units);
    const SettingOverride<int> height(gs.nPixelsY, gs.nPixelsY * units);
    const SettingOverride<int> perPixel(gi.nUnitsPerPixel, units);
    const SettingOverride<int> step(gi.nTextStep, gi.nTextSize * units);
    const SettingOverride<int> half(gi.nTextHalfStep, gi.nTextSize * units / 2);
    EXPECT_EQ(LocalMapCities(), pixels) << units << " units a pixel";
  }
}

}  // namespace
