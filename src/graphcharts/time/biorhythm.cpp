/*
 * Draws three sine curves, and on request their average, over a window of whole days centred on
 * the day count in is.rJulianDay. XChartBiorhythm fixes the plot rectangle once, and the helpers
 * map day offsets and percentages into it. The curves share one list of label heights, so their
 * drawing order decides which label gives way.
 */
#include "graphcharts/time/biorhythm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

struct Cycle {
  const char* szLabel;
  double rPeriod;  // Days.
  int kElem;       // Entry of kElemB.
};

constexpr std::array<Cycle, 3> rgCycle = {{{"PHYS", 23.0, 0}, {"EMOT", 28.0, 3}, {"INTE", 33.0, 1}}};
constexpr Cycle cycleAverage = {"AVER", 0.0, 2};
constexpr int cDotRows = 19;  // Dotted day lines: one point every tenth of the half scale.
constexpr int nPercentStep = 10;
constexpr int nLabelRows = 4;  // Height of a line of text in text steps.
constexpr int nFlagsLabel = dtScale2, nFlagsDay = dtScale2 | dtBottom;

// pw must equal xr - xl: XOf relies on it to put day -n on xl and day +n on xr.
struct Plot {
  int W, H, xl, xr, pw, yt, yb, n;
};

int XOf(const Plot& p, int k) {
  return static_cast<int>(static_cast<long long>(p.pw) * (p.n + k) / (2 * p.n) + p.xl);
}

int YOf(const Plot& p, double v) {
  return static_cast<int>((100.0 - v) * (p.yb - p.yt) / 200.0) + p.yt;
}

// A period of 0 selects the mean of rgCycle; the recursion ends there because those periods are
// positive. Day 7 of a 28-day cycle gives sin(pi/2) * 100 = 100.
double Value(const Cycle& cycle, double day) {
  if (cycle.rPeriod > 0.0) return std::sin(rPi2 * day / cycle.rPeriod) * 100.0;
  double sum = 0.0;
  for (const Cycle& c : rgCycle) sum += Value(c, day);
  return sum / static_cast<double>(rgCycle.size());
}

void DrawAxes(const Plot& p) {
  DrawColor(gi.kDim);
  DrawDash(p.xl, p.H / 2, p.xr, p.H / 2, 1);
  DrawDash(p.W / 2, p.yt, p.W / 2, p.yb, 1);
  // The edge days are left out, as the box covers them.
  for (int k = 1 - p.n; k <= p.n - 1; k++)
    for (int m = 1; m <= cDotRows; m++) DrawPoint(XOf(p, k), p.yt + (p.yb - p.yt) * 10 * m / 200);
}

// A curve's label starts at the curve's first point; one that would overlap a label already placed is lifted
// above it, so that curves starting at nearly the same value stay readable.
int LabelY(int y, std::vector<int>* placed) {
  const int h = nLabelRows * gi.nTextStep + gi.nUnitsPerPixel;
  // A move can run into a label checked earlier, hence the repeat. With h = 10 and labels at 85
  // and 100, 103 goes to 90, then 75. Each move lowers y, so the loop ends.
  for (bool fMoved = true; fMoved;) {
    fMoved = false;
    for (int yPlaced : *placed)
      if (std::abs(y - yPlaced) < h) {
        y = yPlaced - h;
        fMoved = true;
      }
  }
  placed->push_back(y);
  return y;
}

void DrawCurve(const Plot& p, const Cycle& cycle, double dayFirst, std::vector<int>* placed) {
  DrawColor(kElemB[cycle.kElem]);
  int xPrev = 0, yPrev = 0;
  double day = dayFirst;
  for (int k = -p.n; k <= p.n; k++, day += 1.0) {
    const int x = XOf(p, k), y = YOf(p, Value(cycle, day));
    if (k == -p.n)
      DrawSz(cycle.szLabel, p.xl / 2, LabelY(y + 2 * gi.nUnitsPerPixel, placed), nFlagsLabel);
    else
      DrawLine(xPrev, yPrev, x, y);
    xPrev = x;
    yPrev = y;
  }
}

void DrawScales(const Plot& p) {
  DrawColor(gi.kLight);
  for (int v = -100; v <= 100; v += nPercentStep)
    DrawSz(SzPrintf("%c%3d%%", v < 0 ? '-' : '+', std::abs(v)), (p.W + p.xr) / 2, YOf(p, v) + 2 * gi.nTextHalfStep,
           nFlagsLabel);
  // Starting on a multiple of o keeps day 0 labelled: n = 30 gives o = 4 and labels from -28 to
  // +28.
  const int o = p.n < 14 ? 1 : p.n / 7;
  for (int k = -(p.n / o) * o; k < p.n; k += o)
    DrawSz(SzPrintf("%c%d", k < 0 ? '-' : '+', std::abs(k)), XOf(p, k), p.yt - 2 * gi.nTextHalfStep, nFlagsDay);
}

}  // namespace

void XChartBiorhythm() {
  const int s = gi.nTextStep, hs = gi.nTextHalfStep;
  Plot p;
  p.W = gs.nPixelsX;
  p.H = gs.nPixelsY;
  p.xl = 18 * s;
  p.xr = p.W - 18 * s;
  p.pw = p.W - 36 * s;
  p.yt = 14 * hs;
  p.yb = p.H - p.yt;
  // At least 1, since XOf divides by 2 * n.
  p.n = std::clamp(us.nBioDays, 1, 199);
  // The negated test also rejects NaN.
  if (!(std::fabs(is.rJulianDay) < 1e9)) return;  // No day difference to show.
  // Rounds to the nearest whole day: 10000.6 with n = 14 starts at 9987.
  const double dayFirst = std::floor(is.rJulianDay + 0.5) - p.n;
  DrawAxes(p);
  std::vector<int> placed;
  for (const Cycle& c : rgCycle) DrawCurve(p, c, dayFirst, &placed);
  if (gs.fModifiedForm) DrawCurve(p, cycleAverage, dayFirst, &placed);
  DrawScales(p);
  DrawColor(gi.kLight);
  DrawBox(p.xl, p.yt, p.xr, p.yb, gi.nUnitsPerPixel, gi.nUnitsPerPixel);
}
