/*
 * Plots the strength of each Ray, and their average, as curves running down the page through the
 * chart's month or year. SamplesOf lists the days, and DrawPeriod casts a chart for each, has
 * RayStrengths turn it into strengths and joins them to the previous sample's. Casting works
 * through the shared ciCore and cp0, so XChartEsoteric casts the main chart again at the end.
 * DrawPointDither stands apart: it sets one point of a patterned shade.
 */
#include "graphcharts/esoteric.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/cast.h"
#include "calc/clock.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/bitmap.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "textcharts/charts.h"

namespace {

constexpr int cColumn = cRay + 1;  // Rays 1..7 and their average.
constexpr int nRayShare = 420;     // The weight of a sign's whole power among its Rays.
constexpr int nMarginMonth = 9, nMarginYear = 12, nMarginTopHalfSteps = 12;
constexpr int nYearSampleStep = 4;  // Days between samples in the year form without -b0.
constexpr int kMoment = 6;          // kMainB entry of the chart-moment line.
constexpr int nFlagsTitle = dtScale2 | dtBottom | dtLeft, nFlagsLabel = dtScale2 | dtTop | dtLeft;
constexpr int nDaysAfterFebruary = 337;  // Days of the year outside February.

// One sampled day of the period.
struct Sample {
  int nMonth = 1;
  int nDay = 1;
  int o = 1;               // Day of the period, 1-based.
  bool fLabelled = false;  // A row with a label and a grid line.
};

// *pN receives the days in the period, which scale RayLayout::y, and not the number of samples,
// which may be smaller.
std::vector<Sample> SamplesOf(bool fYear, int* pN) {
  std::vector<Sample> rg;
  const int year = ciMain.nYear;
  if (!fYear) {
    *pN = DayInMonth(ciMain.nMonth, year);
    for (int d = 1; d <= *pN; d++) rg.push_back({ciMain.nMonth, d, d, true});
    return rg;
  }
  *pN = DayInMonth(2, year) + nDaysAfterFebruary;
  const int step = us.fShowSeconds ? 1 : nYearSampleStep;
  int o = 0;
  for (int mon = 1; mon <= cSign; mon++) {
    const int c = DayInMonth(mon, year);
    // Each month starts afresh at day 1, so its labelled row is always sampled: in steps of 4, 31
    // days give 1, 5, 9 and so on up to 29.
    for (int d = 1; d <= c; d += step) rg.push_back({mon, d, o + d, d == 1});
    o += c;
  }
  return rg;
}

struct RayLayout {
  int W = 0, H = 0, m = 0, b = 0, N = 1;
  int x(int i) const { return m + i * (W - 2 * m) / cColumn; }
  // With H 400, b 50 and N 30, day 1 is at 50 and day 30 at 340, one row above the frame's lower
  // edge at 350.
  int y(int o) const { return b + (o - 1) * (H - 2 * b) / N; }
};

void DrawColumns(const RayLayout& l) {
  const int t = gi.nTextHalfStep;
  for (int i = 0; i < cColumn; i++) {
    DrawColor(gi.kDim);
    DrawDash(l.x(i), l.b, l.x(i), l.H - l.b, 2);
    DrawColor(i < cRay ? kRayB[i + 1] : gi.kInk);
    DrawSz(i < cRay ? SzPrintf("Ray %d", i + 1) : std::string("Average"), l.x(i), l.b - 3 * t, nFlagsTitle);
  }
}

// The Ray strengths and their average for the chart in cp0.
std::array<double, cColumn> RayStrengths() {
  std::array<double, cObj> positional{}, aspect{};
  std::array<double, cColumn> rg{};
  if (!ComputeInfluence(positional.data(), aspect.data())) return rg;
  for (int obj = 0; obj < cObjNoStar; obj++) {
    if (ignore[obj]) continue;
    const double p = positional[obj] + aspect[obj];
    const int sign = SignOfLon(cp0.rgObjLon[obj]);
    for (int r = 1; r <= cRay; r++) {
      const int w = rgSignRay2[sign][r];
      if (w == 0) continue;
      // In the shared form a weight of 210 divides p by 420 / 210 = 2; otherwise each Ray with a
      // nonzero weight gets the whole of p.
      rg[r - 1] += gs.fModifiedForm ? p / (nRayShare / w) : p;  // -Xi shares the power among the sign's Rays.
    }
  }
  double sum = 0.0;
  for (int r = 0; r < cRay; r++) sum += rg[r];
  rg[cRay] = sum / cRay;
  return rg;
}

void DrawMomentLine(const RayLayout& l, const Sample& s, bool fYear) {
  int y;
  if (!fYear) {
    if (s.nDay != ciMain.nDay) return;
    y = l.b + ((s.o - 1) * 24 + static_cast<int>(ciMain.rTime)) * (l.H - 2 * l.b) / (24 * l.N);
  } else {
    // The chart's own day may fall between samples, so the line is placed from the first of its
    // month: 15 March of a common year lies 60 + 15 - 2 = 73 days down.
    if (!s.fLabelled || s.nMonth != ciMain.nMonth) return;
    y = l.b + (s.o + ciMain.nDay - 2) * (l.H - 2 * l.b) / l.N;
  }
  DrawColor(kMainB[kMoment]);
  DrawLine(l.m, y, l.W - l.m, y);
}

void DrawRowLabel(const RayLayout& l, const Sample& s, bool fYear) {
  const bool fOwn = fYear ? s.nMonth == ciMain.nMonth : s.nDay == ciMain.nDay;
  DrawColor(fOwn && gs.fObjectLabels ? gi.kInk : gi.kLight);
  const std::string sz = fYear ? SzPrintf("%.3s", szMonth[s.nMonth]) : SzPrintf("%2d", s.nDay);
  const int T = gi.nTextStep, y = l.y(s.o) + gi.nUnitsPerPixel;
  DrawSz(sz, 3 * T / 2, y, nFlagsLabel);
  DrawSz(sz, l.W - l.m + 3 * T / 2, y, nFlagsLabel);
}

void DrawPeriod(const RayLayout& l, const std::vector<Sample>& rgSample, bool fYear) {
  const int width = std::max(1, gs.nEsotericWidth);
  std::array<double, cColumn> prev{};
  bool fFirst = true;
  int yPrev = 0;
  for (const Sample& s : rgSample) {
    if (gs.fObjectLabels) DrawMomentLine(l, s, fYear);
    const int y = l.y(s.o);
    if (s.fLabelled && !gs.fDrawEquator) {
      DrawColor(gi.kDim);
      DrawDash(l.m, y, l.W - l.m, y, 1);
    }
    // Copying ciMain each time keeps the main chart's year, time and place; only day and month
    // change. The cast must precede RayStrengths, which reads cp0.
    ciCore = ciMain;
    ciCore.nDay = s.nDay;
    ciCore.nMonth = s.nMonth;
    CastChart(-1);
    const std::array<double, cColumn> now = RayStrengths();
    if (!fFirst) {
      for (int i = 0; i < cColumn; i++) {
        // An eighth of the plot is one column, so gs.nEsotericWidth is the strength that fills a
        // column; greater strengths run on into the next.
        const double k = (l.W - 2 * l.m) * 0.125 / width;
        DrawColor(i < cRay ? kRayB[i + 1] : gi.kInk);
        DrawLine(l.x(i) + static_cast<int>(std::clamp(prev[i] * k, -1e6, 1e6)), yPrev,
                 l.x(i) + static_cast<int>(std::clamp(now[i] * k, -1e6, 1e6)), y);
      }
    }
    if (s.fLabelled) DrawRowLabel(l, s, fYear);
    prev = now;
    yPrev = y;
    fFirst = false;
  }
}

}  // namespace

void XChartEsoteric() {
  EnsureRay();
  const bool fYear = us.nSpanYears > 0;
  RayLayout l;
  l.W = gs.nPixelsX;
  l.H = gs.nPixelsY;
  l.m = (fYear ? nMarginYear : nMarginMonth) * gi.nTextStep;
  l.b = nMarginTopHalfSteps * gi.nTextHalfStep;
  DrawColumns(l);
  // A chart of given positions has no month to sample, and casting would overwrite its positions.
  if (ciMain.nMonth != monthPositionsGiven) {
    const std::vector<Sample> rgSample = SamplesOf(fYear, &l.N);
    l.N = std::max(1, l.N);
    DrawPeriod(l, rgSample, fYear);
  }
  DrawColor(gi.kLight);
  DrawBox(l.m, l.b, l.W - l.m, l.H - l.b, gi.nUnitsPerPixel, gi.nUnitsPerPixel);
  if (ciMain.nMonth != monthPositionsGiven) {
    // Sampling leaves the last day of the period in ciCore, so the main chart is put back and cast
    // anew.
    ciCore = ciMain;
    CastChart(1);
  }
}

void DrawPointDither(Bitmap* bitmap, int x, int y, int level, int pattern) {
  bool fOn;
  // Points are ranked within a cell and lit when their rank is below level: 0..3 in a 2 by 2 cell,
  // 0..8 in a 3 by 3 one. Pattern 2 at level 3 lights three points of four. The double remainder
  // keeps the pattern unbroken at negative coordinates: -1 gives 2.
  if (pattern <= 1)
    fOn = level > 0;
  else if (pattern == 2)
    fOn = (x & 1) + 2 * (y & 1) < level;
  else
    fOn = ((x % 3 + 3) % 3) + 3 * ((y % 3 + 3) % 3) < level;
  // In a bitmap the unlit points are painted in the paper colour; on the open device they are left
  // as they were.
  if (bitmap != nullptr) {
    if (x >= 0 && y >= 0 && x < bitmap->xSize && y < bitmap->ySize)
      BmpSetXY(*bitmap, x, y, rgbbmp[fOn ? gi.kInk : gi.kPaper]);
  } else if (fOn) {
    DrawPoint(x, y);
  }
}
