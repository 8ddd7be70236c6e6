// The header line at the bottom of the page: the charts that fill the page are laid out above its band.
#include "graphcharts/dispatch.h"

#include <gtest/gtest.h>

#include "graphcharts/maps/astrograph.h"
#include "graphcharts/sky_canvas.h"
#include "graphcharts/wheels/grid.h"
#include "graphics/driver.h"

namespace {

class HeaderBandTest : public SkyCanvasTest {
 protected:
  // Whether nothing but paper lies in the rows that the header line erases.
  static bool FBandEmpty() {
    const int yTop = YChartBottom();
    EXPECT_LT(yTop, gs.nPixelsY);
    for (int y = yTop; y < gs.nPixelsY; y++)
      for (int x = 0; x < gs.nPixelsX; x++)
        if (GetXY(x, y) != rgbbmp[gi.kPaper]) return false;
    return true;
  }
};

TEST_F(HeaderBandTest, TheAspectGridKeepsItsLastRowAboveTheHeader) {
  Cast();
  gs.fShowChartInfo = 1;
  gi.nGridCellCount = objPluto;  // Sun to Pluto.
  const int side = 14 * 2 * gi.nGridCellCount + 1;
  OpenCanvas(gmodeGrid, side, side);
  EXPECT_EQ(HeaderBandHeight(), 1 + 2 + 7);
  XChartGrid();
  EXPECT_TRUE(FBandEmpty());
}

TEST_F(HeaderBandTest, TheAstroGraphKeepsItsAngleGlyphsAboveTheHeader) {
  Cast();
  gs.fShowChartInfo = 1;
  for (int unit : {1, 2, 3}) {
    OpenCanvas(gmodeAstroGraph, 360 * unit, 180 * unit);
    gi.nGlyphUnit = unit;
    XChartAstroGraph();
    EXPECT_TRUE(FBandEmpty()) << "glyph unit " << unit;
  }
}

}  // namespace
