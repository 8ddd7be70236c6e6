// The dispositor chart: levels of the ruler chains, and the final dispositor of a real chart, with and without
// its restriction.
#include "graphcharts/dispositor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphcharts/sky_canvas.h"

namespace {

TEST(DispositorLevels, LoopsAreTheTopLevelAndChainsCountDown) {
  struct Case {
    std::vector<int> rgDisp;  // Entry 0 unused.
    std::vector<int> rgLevel;
  };
  const Case rg[] = {
      {{0, 1, 1, 2, 3}, {0, 1, 2, 3, 4}},        // One in its own sign, a chain of three below it.
      {{0, 2, 1, 1, 3, 3}, {0, 1, 1, 2, 3, 3}},  // Mutual reception, a chain and two on one step.
      {{0, 2, 3, 1, 1}, {0, 1, 1, 1, 2}},        // A loop of three.
  };
  for (const Case& k : rg) EXPECT_EQ(DispositorLevelsOf(k.rgDisp), k.rgLevel);
}

class DispositorChartTest : public SkyCanvasTest {
 protected:
  // The objects of each level, top first.
  static std::vector<std::vector<int>> Rows(const DispositorLevels& dl) {
    std::vector<std::vector<int>> rows;
    for (size_t k = 1; k < dl.rgObj.size(); k++) {
      const size_t v = dl.rgLevel[k];
      if (rows.size() < v) rows.resize(v);
      rows[v - 1].push_back(dl.rgObj[k]);
    }
    return rows;
  }
};

TEST_F(DispositorChartTest, UranusInAquariusIsTheOnlyFinalDispositorEvenWhenRestricted) {
  Cast();
  const std::vector<std::vector<int>> rows = {{objUranus},          {objMars, objNeptune}, {objJupiter},
                                              {objVenus, objPluto}, {objMoon, objSaturn},  {objSun, objMercury}};
  EXPECT_EQ(Rows(DispositorPanel(panelSign)), rows);
  ignore[objUranus] = 1;
  Cast();
  const ChartPoints before = cp0;
  const DispositorLevels dl = DispositorPanel(panelSign);
  EXPECT_EQ(Rows(dl), rows);
  EXPECT_EQ(cp0.rgObjLon, before.rgObjLon);  // The chart is left as it was.
  // Every entry has one ruler link, and only Uranus points at itself.
  for (size_t k = 1; k < dl.rgObj.size(); k++)
    EXPECT_EQ(dl.rgDisp[k] == static_cast<int>(k), dl.rgObj[k] == objUranus) << dl.rgObj[k];
}

TEST_F(DispositorChartTest, DrawnChartIsTheSameWhetherTheRulerIsRestrictedOrNot) {
  Cast();
  OpenCanvas(gmodeDispositor);
  XChartDispositor();
  const std::vector<uint8_t> shown = gi.bmpCanvas.pbPixels;
  ignore[objUranus] = 1;
  Cast();
  OpenCanvas(gmodeDispositor);
  XChartDispositor();
  EXPECT_TRUE(shown == gi.bmpCanvas.pbPixels);
  EXPECT_NE(shown, std::vector<uint8_t>(shown.size(), 0));
}

// Large glyphs leave the four panel titles clear: nothing but the title's own colour inside each title's box (3
// pixels below the panel's top, 8 rows deep, 6 pixels a character, centred), and the circles and glyphs within
// their panel.
TEST_F(DispositorChartTest, PanelTitlesStayClearOfLargeGlyphs) {
  Cast();
  for (int unit : {2, 4, 6}) {
    SCOPED_TRACE(unit);
    const int W = 600, H = 600;
    OpenCanvas(gmodeDispositor, W, H);
    gi.nGlyphUnit = unit;
    gs.fDrawBorder = 0;
    XChartDispositor();
    const int kTitle = rgbbmp[gi.kLight], kPaper = rgbbmp[gi.kPaper];
    const std::string rgsz[] = {"Sign dispositor hierarchy", "House dispositor hierarchy", "Sign dispositor wheel",
                                "House dispositor wheel"};
    for (int panel = 0; panel < 4; panel++) {
      const int cx = panel % 2 * W / 2 + W / 4, yTop = panel / 2 * H / 2 + 3;
      const int half = 3 * static_cast<int>(rgsz[panel].size());
      int cTitle = 0, cOther = 0;
      for (int y = yTop - 1; y <= yTop + 9; y++)
        for (int x = cx - half - 1; x <= cx + half + 1; x++) {
          const int k = GetXY(x, y);
          cTitle += k == kTitle;
          cOther += k != kTitle && k != kPaper;
        }
      EXPECT_GT(cTitle, 0) << rgsz[panel];
      EXPECT_EQ(cOther, 0) << rgsz[panel];
    }
    // Nothing crosses from one panel into the next: the rows and columns along the dividers stay empty.
    int cOnDivider = 0;
    for (int i = 0; i < W; i++) cOnDivider += (GetXY(i, H / 2) != kPaper) + (GetXY(W / 2, i) != kPaper);
    EXPECT_EQ(cOnDivider, 0);
  }
}

}  // namespace
