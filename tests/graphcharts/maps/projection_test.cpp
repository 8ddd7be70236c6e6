#include "graphcharts/maps/projection.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>

#include "core/model/runstate.h"
#include "graphcharts/sky_canvas.h"
#include "graphics/records.h"

namespace {

class MapProjectionTest : public SkyCanvasTest {
 protected:
  CIRC circle{300, 300, 299, 299};
};

TEST_F(MapProjectionTest, OrthographicGlobePutsKnownPointsOnCentreRimAndBack) {
  gi.nGraphMode = gmodeGlobe;
  gs.rViewTilt = 0.0;
  gs.fAlignEcliptic = 0;
  struct Case {
    double x, y;
    int X, Y, hidden;
  };
  const std::array<Case, 6> cases = {{
      {90, 90, 300, 300, 0},   // the middle of the visible half
      {0, 90, 1, 300, 0},      // left rim
      {180, 90, 598, 300, 0},  // right rim (truncated toward the middle)
      {270, 90, 300, 300, 1},  // the far side
      {45, 0, 300, 1, 0},      // the north pole, for any x
      {135, 180, 300, 598, 0},
  }};
  for (const Case& c : cases) {
    int X = 0, Y = 0;
    EXPECT_EQ(FGlobeCalc(c.x, c.y, &X, &Y, &circle, 0.0), c.hidden) << c.x << "," << c.y;
    if (c.hidden) continue;
    EXPECT_EQ(X, c.X) << c.x << "," << c.y;
    EXPECT_EQ(Y, c.Y) << c.x << "," << c.y;
  }
  // A rotation turns the globe: x = 0 comes to the middle after a quarter turn.
  int X = 0, Y = 0;
  EXPECT_EQ(FGlobeCalc(0, 90, &X, &Y, &circle, 90.0), 0);
  EXPECT_EQ(X, 300);
}

TEST_F(MapProjectionTest, PolarGlobeHasItsPoleInTheMiddleAndTheOtherOnTheRim) {
  gi.nGraphMode = gmodePolarGlobe;
  gs.fAlignEcliptic = 0;
  for (const int flip : {0, 1}) {
    gs.fFlipView = flip;
    int X = 0, Y = 0;
    EXPECT_EQ(FGlobeCalc(10, flip ? 180 : 0, &X, &Y, &circle, 0.0), 0);
    EXPECT_NEAR(X, 300, 1);
    EXPECT_NEAR(Y, 300, 1);
    for (double x = 0; x < 360; x += 45) {
      EXPECT_EQ(FGlobeCalc(x, flip ? 0 : 180, &X, &Y, &circle, 0.0), 0);
      EXPECT_NEAR(std::hypot(X - 300, Y - 300), 299, 2.5) << x;  // truncation pulls inward
    }
  }
  gs.fFlipView = 0;
}

TEST_F(MapProjectionTest, FlatAndOvalMapsAndTheZenithPointOfTheEarth) {
  gi.nGraphMode = gmodeWorldMap;
  const int s = 2, W = 180 * s;
  int X = 0, Y = 0;
  gs.fOvalProjection = 1;
  FMapCalc(0, 90, &X, &Y, 0, -1, 0, s, &circle, 0);
  EXPECT_NEAR(X, 0, 1);
  EXPECT_EQ(Y, 180);
  FMapCalc(360, 90, &X, &Y, 0, -1, 0, s, &circle, 0);
  EXPECT_NEAR(X, 2 * W, 1);
  FMapCalc(20, 0, &X, &Y, 0, -1, 0, s, &circle, 0);
  EXPECT_EQ(X, W);  // the pole collapses onto the middle
  gs.fOvalProjection = 0;
  // A body at the meridian's right ascension stands over the chart's own meridian (here 75 west: x = 105).
  is.rMeridianRA = 200.0;
  EXPECT_EQ(FMapCalc(200.0, -10.0, &X, &Y, 0, 0, 75.0, s, &circle, 0), 0);
  EXPECT_EQ(X, 105 * s);
  EXPECT_EQ(Y, 100 * s);
  // An hour of right ascension further east culminates 15 degrees further east; the sky map has x = 360 - RA.
  FMapCalc(215.0, -10.0, &X, &Y, 0, 0, 75.0, s, &circle, 0);
  EXPECT_EQ(X, 120 * s);
  FMapCalc(30.0, 0.0, &X, &Y, 0, 1, 180.0, s, &circle, 0);
  EXPECT_EQ(X, 330 * s);
  // On a globe a hidden point reports X = nMapHidden.
  gi.nGraphMode = gmodeGlobe;
  gs.rViewTilt = 0.0;
  EXPECT_EQ(FMapCalc(270.0, 0.0, &X, &Y, 1, -1, 0, s, &circle, 0), 1);
  EXPECT_EQ(X, nMapHidden);
}

TEST_F(MapProjectionTest, DeepGridsStopAtTheSizeOfAUnit) {
  OpenCanvas(gmodeWorldMap, 720, 360);
  DrawColor(gi.kInk);
  const auto start = std::chrono::steady_clock::now();
  DrawMapTriangle(0, 26.5, 72, 26.5, 36, 90, 0, 2, &circle, 0.0, 30, 7);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);  // 4^30 triangles would never finish
  // The grid is drawn: the triangle's base runs along latitude 26.5 near its middle.
  bool fInk = false;
  for (int y = 100; y <= 132; y++) fInk = fInk || GetXY(72, y) != rgbbmp[gi.kPaper];
  EXPECT_TRUE(fInk);
}

}  // namespace
