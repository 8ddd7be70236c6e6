// A chart cast in process and a true-colour bitmap canvas to draw the sky, orbit and dispositor charts on, with
// the shared records put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "calc/cast.h"
#include "calc/chart_fixture.h"
#include "core/driver/driver.h"
#include "graphics/bitmap.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

class SkyCanvasTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    savedGs = gs;
    savedGi = gi;
    savedMain = ciMain;
    savedCp0 = cp0;
    savedSpace = space;
    savedKObj = kObjB;
    // 1 January 2000, 12:00 UT at Greenwich and 51.5 N, the Sun to Pluto shown.
    SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
    for (int obj = 0; obj < cObj; obj++) ignore[obj] = !(obj >= objSun && obj <= objPluto);
    is.nObjectMax = objPluto;
  }
  void TearDown() override {
    gs = savedGs;
    gi = savedGi;
    ciMain = savedMain;
    cp0 = savedCp0;
    space = savedSpace;
    kObjB = savedKObj;
    ChartTest::TearDown();
  }

  // Casts ciCore as the main chart.
  static void Cast() {
    ciMain = ciCore;
    CastChart(1);
  }

  // A black canvas of the size on the bitmap device in mode, with glyph unit 2 and the default colours.
  static void OpenCanvas(int mode, int w = 600, int h = 600) {
    gi.nGraphMode = mode;
    gi.fToFile = 1;
    gi.nDeviceNow = gdevBitmap;
    gi.fCanvasRgbNow = 1;
    gi.fRgbCanvas = 1;
    gs.nPixelsX = w;
    gs.nPixelsY = h;
    FAllocateBmp(gi.bmpCanvas, w, h);
    gi.nCanvasX = w;
    gi.nCanvasY = h;
    gi.nGlyphUnit = 2;
    gi.nTextSize = 2;
    gi.nTextStep = 2;
    gi.nTextHalfStep = 1;
    gi.nUnitsPerPixel = 1;
    gs.fColorGraphics = 1;
    InitColors();
    InitColorsX();
    DrawColor(gi.kPaper);
    DrawBlock(0, 0, w - 1, h - 1);
  }

  // Whether a pixel of palette colour k (never the paper's) lies within one pixel of (x, y).
  static bool FColourNear(int x, int y, int k) {
    EXPECT_NE(rgbbmp[k], rgbbmp[gi.kPaper]);
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) {
        const int px = x + dx, py = y + dy;
        if (px >= 0 && py >= 0 && px < gi.nCanvasX && py < gi.nCanvasY && GetXY(px, py) == rgbbmp[k]) return true;
      }
    return false;
  }

 private:
  GraphicOptions savedGs;
  GraphicState savedGi;
  ChartInfo savedMain;
  ChartPoints savedCp0;
  std::array<PT3R, cObj> savedSpace{};
  std::array<int, cObj> savedKObj{};
};
