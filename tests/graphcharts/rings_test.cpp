#include "graphcharts/rings.h"

#include <gtest/gtest.h>

#include <array>

#include "core/model/consts.h"
#include "core/model/settings.h"
#include "graphics/bitmap.h"
#include "graphics/records.h"

namespace {

// Draws on a small true-colour bitmap canvas, restoring the graphics records afterwards.
class ObjectLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedGs = gs;
    savedFile = gi.fToFile;
    savedDevice = gi.nDeviceNow;
    savedRgb = gi.fCanvasRgbNow;
    savedUnit = gi.nGlyphUnit;
    savedHalf = gi.nTextHalfStep;
    savedMode = gi.nGraphMode;
    savedCanvasX = gi.nCanvasX;
    savedCanvasY = gi.nCanvasY;
    gs.nPixelsX = gs.nPixelsY = cSide;
    gs.nOutputDevice = gdevBitmap;
    gi.fToFile = 1;
    gi.nDeviceNow = gdevBitmap;
    gi.fCanvasRgbNow = 1;
    gi.nGlyphUnit = 2;
    gi.nTextHalfStep = 1;
    gi.nGraphMode = gmodeHorizon;
    ASSERT_TRUE(FAllocateBmp(gi.bmpCanvas, cSide, cSide));
    gi.nCanvasX = gi.nCanvasY = cSide;
  }
  void TearDown() override {
    gs = savedGs;
    gi.fToFile = savedFile;
    gi.nDeviceNow = savedDevice;
    gi.fCanvasRgbNow = savedRgb;
    gi.nGlyphUnit = savedUnit;
    gi.nTextHalfStep = savedHalf;
    gi.nGraphMode = savedMode;
    gi.nCanvasX = savedCanvasX;
    gi.nCanvasY = savedCanvasY;
  }
  static constexpr int cSide = 200;

 private:
  GraphicOptions savedGs;
  int savedFile = 0, savedDevice = 0, savedRgb = 0, savedUnit = 0, savedHalf = 0, savedMode = 0;
  int savedCanvasX = 0, savedCanvasY = 0;
};

ObjDraw Star(int x, int y, int fDraw = 1) {
  ObjDraw d;
  d.nObject = objFirstStar;
  d.xPoint = x;
  d.yPoint = y;
  d.fDraw = fDraw;
  return d;
}

TEST_F(ObjectLabelTest, CrowdedStarLabelsAreLiftedOnceEach) {
  // Three stars two units apart and a hidden entry among them. Star labels sit 9 half steps below the point and
  // are lifted by 18 half steps.
  std::array<ObjDraw, 4> rg = {Star(100, 100), Star(102, 100), Star(103, 100, 0), Star(104, 100)};
  rg[2].yLabel = -5;
  DrawObjects(rg.data(), static_cast<int>(rg.size()), 0);
  EXPECT_EQ(rg[0].yLabel, 109);
  EXPECT_EQ(rg[1].yLabel, 91);
  EXPECT_EQ(rg[2].yLabel, -5);  // Not drawn: takes no part.
  EXPECT_EQ(rg[3].yLabel, 91);  // Close to both, lifted once only.
}

TEST_F(ObjectLabelTest, LabelsFarApartStayBelowTheirPoints) {
  std::array<ObjDraw, 2> rg = {Star(30, 100), Star(160, 100)};
  DrawObjects(rg.data(), static_cast<int>(rg.size()), 0);
  EXPECT_EQ(rg[0].yLabel, 109);
  EXPECT_EQ(rg[1].yLabel, 109);
}

}  // namespace
