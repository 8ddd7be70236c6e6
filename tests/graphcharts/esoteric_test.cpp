// The Ray graph casts a chart for every day it samples; it must leave the chart as it found it, and a chart of
// given positions, which has no month to sample, keeps its positions.
#include "graphcharts/esoteric.h"

#include <gtest/gtest.h>

#include "graphcharts/sky_canvas.h"

namespace {

class EsotericChartTest : public SkyCanvasTest {};

TEST_F(EsotericChartTest, SamplesTheMonthAndCastsTheChartAgain) {
  Cast();
  const ChartPoints cast = cp0;
  OpenCanvas(gmodeEsoteric);
  XChartEsoteric();
  EXPECT_EQ(cp0.rgObjLon, cast.rgObjLon);
  EXPECT_EQ(ciCore.nDay, ciMain.nDay);
  EXPECT_EQ(ciCore.nMonth, ciMain.nMonth);
  // One polyline a column: the average's column holds ink from the second day's row on.
  const int m = 9 * gi.nTextStep, b = 12 * gi.nTextHalfStep, W = gs.nPixelsX, H = gs.nPixelsY;
  const int y = b + 15 * (H - 2 * b) / 31, x0 = m + 7 * (W - 2 * m) / 8;
  int cInk = 0;
  for (int x = x0; x < W - m; x++) cInk += GetXY(x, y) == rgbbmp[gi.kInk];
  EXPECT_GE(cInk, 1);
}

TEST_F(EsotericChartTest, GivenPositionsAreNotOverwrittenBySamples) {
  Cast();
  ciMain.nMonth = ciCore.nMonth = monthPositionsGiven;
  cp0.rgObjLon[objMars] = 123.0;
  const ChartPoints given = cp0;
  OpenCanvas(gmodeEsoteric);
  XChartEsoteric();
  EXPECT_EQ(cp0.rgObjLon, given.rgObjLon);
  us.nSpanYears = 1;  // The year form.
  XChartEsoteric();
  EXPECT_EQ(cp0.rgObjLon, given.rgObjLon);
}

}  // namespace
