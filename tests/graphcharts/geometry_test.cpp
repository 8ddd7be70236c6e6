/*
 * Checks the placing of glyphs and points on wheels and lines: spreading crowded glyphs apart,
 * turning a longitude into a screen angle, stretching houses to equal size, and choosing which
 * objects a chart mode shows. The functions take canvas size, glyph unit, chart mode and
 * restrictions from shared records, so the expected numbers hold only for the values that the
 * fixture sets. The spreading functions change the caller's array in place. Everything altered is
 * put back after each test.
 */
#include "graphcharts/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/records.h"

namespace {

// Keeps the shared records that the geometry reads and gives each test a 600 by 600 canvas at glyph unit 2 with
// only the Sun to Pluto shown.
class WheelGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedUs = us;
    savedIs = is;
    savedGs = gs;
    savedIgnore = ignore;
    savedCp0 = cp0;
    savedMode = gi.nGraphMode;
    savedUnit = gi.nGlyphUnit;
    savedRotation = gi.rZodiacRotation;
    // A nonzero entry in ignore hides the object.
    for (int obj = 0; obj < cObj; obj++) ignore[obj] = !(obj >= objSun && obj <= objPluto);
    is.nObjectMax = objPluto;
    gs.nPixelsX = gs.nPixelsY = 600;
    gi.nGlyphUnit = 2;
    gi.nGraphMode = gmodeWheel;
    gi.rZodiacRotation = 0.0;
    us.nSearchDivisions = 48;
    us.fVedicWheel = 0;
    us.fHouses3D = 0;
    rgAngle.fill(0.0);
  }
  // Of gi only the three fields that SetUp saved are restored; a test that changes another field
  // of it must save that one too.
  void TearDown() override {
    us = savedUs;
    is = savedIs;
    gs = savedGs;
    ignore = savedIgnore;
    cp0 = savedCp0;
    gi.nGraphMode = savedMode;
    gi.nGlyphUnit = savedUnit;
    gi.rZodiacRotation = savedRotation;
  }
  // Gap between glyphs on this canvas: 2 × 1792 / 600 degrees.
  static double Gap() { return 2.0 * 1792.0 / 600.0; }
  // Shows only the given objects.
  static void ShowOnly(std::initializer_list<int> objs) {
    ignore.fill(1);
    for (int obj : objs) ignore[obj] = 0;
  }

  // Angles in degrees indexed by object number, which FillSymbolRing moves in place.
  std::array<double, cObj> rgAngle{};

 private:
  UserOptions savedUs;
  RunState savedIs;
  GraphicOptions savedGs;
  std::array<unsigned char, cObj> savedIgnore{};
  ChartPoints savedCp0;
  int savedMode = 0, savedUnit = 0;
  double savedRotation = 0.0;
};

// The gap is 5.97 degrees, so two glyphs on the same spot must end between 5.38 and 9.56 degrees
// apart. The upper limit and the midpoint check catch a spread that overshoots or drags the pair
// away.
TEST_F(WheelGeometryTest, RingSpreadsCrowdedGlyphsAboutOneGapApart) {
  ShowOnly({objSun, objMoon});
  rgAngle[objSun] = rgAngle[objMoon] = 100.0;
  FillSymbolRing(rgAngle.data(), 1.0);
  const double d = MinDistance(rgAngle[objSun], rgAngle[objMoon]);
  EXPECT_GT(d, 0.9 * Gap());
  EXPECT_LT(d, 1.6 * Gap());
  // The pair stays around its place.
  EXPECT_LT(MinDistance(Midpoint(rgAngle[objSun], rgAngle[objMoon]), 100.0), Gap());
}

// 359 and 1 differ by 358 as numbers but by only 2 degrees on the ring, less than a gap, so they
// must be pushed apart across zero. MinDistance takes the shorter way round.
TEST_F(WheelGeometryTest, RingSpreadingWorksAcrossZeroDegrees) {
  ShowOnly({objSun, objMoon});
  rgAngle[objSun] = 359.0;
  rgAngle[objMoon] = 1.0;
  FillSymbolRing(rgAngle.data(), 1.0);
  const double d = MinDistance(rgAngle[objSun], rgAngle[objMoon]);
  EXPECT_GT(d, 0.9 * Gap());
  EXPECT_LT(d, 1.6 * Gap());
  // Neither glyph was thrown to the far side of the ring.
  EXPECT_LT(MinDistance(rgAngle[objSun], 0.0), 2.0 * Gap());
  EXPECT_LT(MinDistance(rgAngle[objMoon], 0.0), 2.0 * Gap());
}

// The shown objects are at least 90 degrees apart, far more than a gap, so their angles must come
// back exactly unchanged. Venus shares the Sun's angle to prove that a hidden object pushes
// nothing.
TEST_F(WheelGeometryTest, RingLeavesRoomyAndHiddenObjectsAlone) {
  ShowOnly({objSun, objMoon, objMars});
  rgAngle[objSun] = 10.0;
  rgAngle[objMoon] = 100.0;
  rgAngle[objMars] = 200.0;
  rgAngle[objVenus] = 10.0;  // Restricted: neither moved nor a neighbour.
  FillSymbolRing(rgAngle.data(), 1.0);
  EXPECT_DOUBLE_EQ(rgAngle[objSun], 10.0);
  EXPECT_DOUBLE_EQ(rgAngle[objMoon], 100.0);
  EXPECT_DOUBLE_EQ(rgAngle[objMars], 200.0);
  EXPECT_DOUBLE_EQ(rgAngle[objVenus], 10.0);
}

// Each object has two slots, 2 * obj and 2 * obj + 1, and -1 marks an empty one, which must stay
// -1. With g = 18.9 the Sun at 2.0 is too near the start and has to move inwards, while the Moon's
// two marks at 400 must part by more than 17.01.
TEST_F(WheelGeometryTest, LineSpreadingKeepsInsideItsEndsAndSkipsHiddenSlots) {
  ShowOnly({objSun, objMoon});
  std::array<double, 2 * cObj> rgPos;
  // A std::array declared without an initialiser holds indeterminate values, so each slot is
  // marked empty first.
  rgPos.fill(-1.0);
  rgPos[2 * objSun] = 2.0;  // Closer than one gap to the start of the line.
  rgPos[2 * objMoon] = 400.0;
  rgPos[2 * objMoon + 1] = 400.0;
  FillSymbolLine(rgPos.data());
  const double g = 9.45 * 2;
  EXPECT_GT(rgPos[2 * objSun], 2.0);
  EXPECT_GT(std::fabs(rgPos[2 * objMoon] - rgPos[2 * objMoon + 1]), 0.9 * g);
  EXPECT_DOUBLE_EQ(rgPos[2 * objSun + 1], -1.0);
  EXPECT_DOUBLE_EQ(rgPos[2 * objMars], -1.0);
}

// The screen angle is 180 - (longitude - rotation): 123 gives 180 and 133 gives 170. The Vedic
// wheel runs the other way from 240, so 10 gives 250.
TEST_F(WheelGeometryTest, PlaceInXPutsTheRotationAtTheLeftAndRunsAnticlockwise) {
  gi.rZodiacRotation = 123.0;
  EXPECT_DOUBLE_EQ(PlaceInX(123.0), 180.0);
  // Ten degrees further along the zodiac is ten degrees anticlockwise on the page (smaller screen angle).
  EXPECT_DOUBLE_EQ(PlaceInX(133.0), 170.0);
  us.fVedicWheel = 1;
  gi.rZodiacRotation = 0.0;
  EXPECT_DOUBLE_EQ(PlaceInX(0.0), 240.0);
  EXPECT_DOUBLE_EQ(PlaceInX(10.0), 250.0);  // Clockwise.
}

// The cusps are uneven on purpose. House 1 is 24.3 degrees wide, so its middle at 12.15 must land
// on 15; house 12 runs from 350 across zero to cusp 1, and its middle at 355 must land on 345.
// Entry 0 is unused.
TEST_F(WheelGeometryTest, HouseWheelMakesEveryHouseThirtyDegrees) {
  const std::array<double, 13> rgCusp = {0, 24.3, 50, 72, 95, 125, 170, 204.3, 230, 252, 275, 305, 350};
  for (int h = 1; h <= 12; h++) cp0.rgCusp[h] = rgCusp[h];
  gi.nGraphMode = gmodeHouseWheel;
  for (int h = 1; h <= 12; h++) {
    // The tiny offset puts the point just inside the house, so that rounding at the cusp cannot
    // assign it to the house before.
    EXPECT_NEAR(HousePlaceInX(rgCusp[h] + 1e-9, 0.0), 30.0 * (h - 1), 1e-6) << "cusp " << h;
    // h % 12 + 1 is the next house, with 12 followed by 1.
    const double mid = Midpoint(rgCusp[h], rgCusp[h % 12 + 1]);
    EXPECT_NEAR(HousePlaceInX(mid, 0.0), 30.0 * (h - 1) + 15.0, 1e-6) << "house " << h;
  }
  gi.nGraphMode = gmodeWheel;
  // In the plain wheel mode the longitude passes through unchanged.
  EXPECT_DOUBLE_EQ(HousePlaceInX(77.7, 0.0), 77.7);
}

TEST_F(WheelGeometryTest, ProperDropsTheClassesEachModeLeavesOut) {
  // Nothing is restricted and the object limit is raised to the last star, so a 0 in the table can
  // come only from the mode and its options.
  ignore.fill(0);
  is.nObjectMax = objLastStar;
  struct Case {
    int mode;
    int obj;
    int fEphem;
    int fMonth;
    int fYear;
    int expect;
  };
  // The rows pair a dropped object with a kept one where a limit lies between them. The month
  // graph drops the Moon but keeps the Sun, and the year graph drops Mars but keeps Jupiter. The
  // orbit chart shows the Moon only with ephemeris files.
  const Case rgCase[] = {
      {gmodeWheel, objMidheaven, 1, 0, 0, 1},     {gmodeSectors, objFortune, 1, 0, 0, 0},
      {gmodeSectors, objCusp12, 1, 0, 0, 0},      {gmodeSectors, objVulcan, 1, 0, 0, 1},
      {gmodeWorldMap, objAscendant, 1, 0, 0, 0},  {gmodeOrbit, objMoon, 1, 0, 0, 1},
      {gmodeOrbit, objMoon, 0, 0, 0, 0},          {gmodeOrbit, objLilith, 0, 0, 0, 0},
      {gmodeOrbit, objVertex, 1, 0, 0, 0},        {gmodeAspectGraph, objMidheaven, 1, 0, 0, 0},
      {gmodeTransitGraph, objMoon, 1, 1, 0, 0},   {gmodeTransitGraph, objSun, 1, 1, 0, 1},
      {gmodeTransitGraph, objMars, 1, 1, 1, 0},   {gmodeTransitGraph, objJupiter, 1, 1, 1, 1},
      {gmodeTelescope, objFirstStar, 1, 0, 0, 1},
  };
  for (const Case& c : rgCase) {
    gi.nGraphMode = c.mode;
    us.fUseEphemFiles = c.fEphem;
    us.fSpanMonth = c.fMonth;
    us.fSpanYear = c.fYear;
    EXPECT_EQ(FProper(c.obj), c.expect) << "mode " << c.mode << " object " << c.obj;
  }
  // The graph forms that keep the fast objects (-Bm0, -By0) show every one of them.
  us.fGraphAllObjects = 1;
  for (const Case& c : rgCase) {
    // The option to keep every object is checked for the two graph modes alone, so rows of other
    // modes are passed over.
    if (c.mode != gmodeAspectGraph && c.mode != gmodeTransitGraph) continue;
    gi.nGraphMode = c.mode;
    us.fSpanMonth = c.fMonth;
    us.fSpanYear = c.fYear;
    EXPECT_EQ(FProper(c.obj), 1) << "mode " << c.mode << " object " << c.obj << " with every object kept";
  }
  us.fGraphAllObjects = 0;
  us.fSpanMonth = us.fSpanYear = 0;
  gi.nGraphMode = gmodeWheel;
  // A restriction hides the object even in a mode that would show it, and numbers outside 0 to
  // cObj - 1 must give 0.
  ignore[objSun] = 1;
  EXPECT_EQ(FProper(objSun), 0);
  EXPECT_EQ(FProper(-1), 0);
  EXPECT_EQ(FProper(cObj), 0);
}

}  // namespace
