#include "graphcharts/time/ephemeris.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "calc/cast.h"
#include "calc/clock.h"
#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"
#include "textcharts/searches/common.h"

namespace {

constexpr int cMonths = 12;
constexpr int nDaysBeyondFebruary = 337;  // Days of a year other than February's.
constexpr int nStepMax = 28;              // Longest sampling step of the year forms, in days.
constexpr int kChartMoment = 5;           // Entry of kMainB.
constexpr double rAbsent = -10000.0;      // Slot of the glyph row that holds no object.
constexpr int nDeclTenths = 10;           // gs.nEsotericWidth is the declination half-range in tenths of a degree.
constexpr int nFlagsDate = dtLeft | dtBottom | dtScale2;

struct Plot {
  int n = 0;  // Years spanned; 0 the chart's month.
  int D = 1;  // Days spanned.
  int xl = 0, xr = 0, pw = 1, yt = 0, yb = 0, ph = 1;
  int step = 1;       // Days between samples of the year forms.
  double rDecl = 90;  // Declination half-range in parallel mode.
};

int DaysInYear(int year) {
  return DayInMonth(2, year) + nDaysBeyondFebruary;
}

Plot PlanPlot() {
  Plot p;
  p.n = std::max(us.nSpanYears, 0);
  const int s = gi.nTextStep, u = gi.nGlyphUnit, W = gs.nPixelsX, H = gs.nPixelsY;
  if (p.n == 0) {
    p.D = DayInMonth(ciMain.nMonth, ciMain.nYear);
  } else {
    p.D = 0;
    for (int y = 0; y < p.n; y++) p.D += DaysInYear(ciMain.nYear + y);
  }
  p.D = std::max(p.D, 1);
  p.xl = p.n < 2 ? s * (3 * p.n + 9) : 15 * s;
  p.xr = W - p.xl;
  p.pw = W - 2 * p.xl;
  p.yt = 12 * u;
  p.yb = H - p.yt - (gs.fShowChartInfo ? 5 * s : 0);
  p.ph = std::max(p.yb - p.yt, 1);
  p.step = std::clamp((2 - us.fShowSeconds) * (p.D / p.ph + 2), 1, nStepMax);
  p.rDecl = std::clamp(gs.nEsotericWidth / nDeclTenths, 1, 90);
  return p;
}

int XOf(const Plot& p, double deg) {
  return p.xl + static_cast<int>(deg * p.pw / 360.0);
}

// Row of sample t (from 1); 64 bits, as the vector devices multiply by large heights.
int YOf(const Plot& p, long long t) {
  return static_cast<int>((t - 1) * p.ph / p.D + p.yt);
}

// The horizontal position 0..360 of an object: its longitude, or its declination on the parallel scale.
double PosOf(const Plot& p, const ChartPoints& cp, int obj) {
  if (!us.fParallels) return cp.rgObjLon[obj];
  return std::clamp(cp.rgObjLat[obj] * 180.0 / p.rDecl + 180.0, 0.0, 360.0);
}

void DrawScale(const Plot& p) {
  if (!us.fParallels) {
    for (int k = 0; k <= cSign; k++) {
      const int x = p.xl + k * p.pw / cSign, sign = k % cSign + 1;
      const int kSign = KSignB(sign);
      DrawColor(kSign);
      DrawSign(sign, x, p.yb + 6 * gi.nGlyphUnit);
      DrawColor(gs.fColorSignLines ? kSign : gi.kDim);
      DrawDash(x, p.yt, x, p.yb, 2);
    }
    return;
  }
  const int o = static_cast<int>(p.rDecl), r = o <= 6 ? 1 : (o <= 30 ? 5 : 10);
  for (int d = -90; d <= 90; d += r) {
    if (d < -o || d > o) continue;
    const int x = XOf(p, d * 180.0 / p.rDecl + 180.0);
    DrawColor(d == 0 ? gi.kInk : gi.kLight);
    DrawSz(SzPrintf("%s%d", d > 0 ? "+" : "", d), x, p.yb + 2, dtTop | dtScale2);
    DrawColor(gi.kDim);
    DrawDash(x, p.yt, x, p.yb, 2);
  }
}

// The glyphs along the top, spread apart where they crowd, and in comparison modes the second chart's places.
void DrawGlyphRow(const Plot& p) {
  std::array<double, 2 * cObj> rgPos;
  rgPos.fill(rAbsent);
  const bool fCompare = us.nRelationMode < 0;
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++) {
    if (!FProper(obj)) continue;
    rgPos[2 * obj] = PosOf(p, cp0, obj);
    if (fCompare) rgPos[2 * obj + 1] = PosOf(p, cp2, obj);
  }
  FillSymbolLine(rgPos.data());
  const int fLabels = gs.fObjectLabels;
  gs.fObjectLabels = 1;
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++) {
    if (!FProper(obj)) continue;
    DrawObject(obj, XOf(p, rgPos[2 * obj]), 6 * gi.nGlyphUnit);
    if (fCompare) {
      DrawColor(kObjB[obj]);
      const int x = XOf(p, PosOf(p, cp2, obj));
      DrawDash(x, p.yt, x, p.yb, 1);
    }
  }
  gs.fObjectLabels = fLabels;
}

struct Sample {
  long long t;  // Sample number from 1.
  int month, day, year;
};

// The date after a sample: the next day of the month form; in the year forms step days further while within the
// month, else the first of the next month.
Sample NextSample(const Plot& p, Sample s) {
  const int cDays = DayInMonth(s.month, s.year);
  const int step = p.n == 0 ? 1 : p.step;
  int day = s.day + step;
  if (p.n > 0 && day > cDays) day = cDays + 1;
  s.t += day - s.day;
  s.day = day;
  if (s.day > cDays) {
    s.day = 1;
    if (++s.month > cMonths) {
      s.month = 1;
      s.year++;
    }
  }
  return s;
}

void DrawSampleLines(const Plot& p, const Sample& s) {
  const int y = YOf(p, s.t);
  // The sample after the span (the first of the next month) is not the chart's day.
  if (gs.fObjectLabels && s.t <= p.D) {
    int yMark = -1;
    if (p.n == 0 && s.day == ciMain.nDay) {
      const long long hours = NClamp(ciMain.rTime) + 24LL * s.t - 24;
      yMark = static_cast<int>(hours * p.ph / (24LL * p.D) + p.yt);
    }
    if (p.n > 0 && s.day == 1 && s.month == ciMain.nMonth && s.year == ciMain.nYear)
      yMark = static_cast<int>((s.t + ciMain.nDay - 2) * p.ph / p.D + p.yt);
    if (yMark >= 0) {
      DrawColor(kMainB[kChartMoment]);
      DrawLine(p.xl, yMark, p.xr, yMark);
    }
  }
  if (!gs.fDrawEquator && (p.n == 0 || s.day == 1)) {
    DrawColor(gi.kDim);
    DrawDash(p.xl, y, p.xr, y, p.n >= 2 && s.month != 1 ? 3 : 1);
  }
}

void DrawDateLabel(const Plot& p, const Sample& s) {
  if (s.t > p.D) return;
  std::string sz;
  bool fChart = false;
  if (p.n == 0) {
    sz = SzPrintf("%2d", s.day);
    fChart = s.day == ciMain.nDay;
  } else if (p.n == 1 && s.day == 1) {
    sz = SzPrintf("%.3s", szMonth[s.month]);
    fChart = s.month == ciMain.nMonth;
  } else if (p.n >= 2 && s.day == 1 && s.month == 1) {
    sz = SzPrintf("%4d", s.year);
    fChart = s.year == ciMain.nYear;
  }
  if (sz.empty()) return;
  const int y = YOf(p, s.t) + 8 * gi.nTextHalfStep, s15 = gi.nTextStep * 3 / 2;
  DrawColor(fChart && gs.fObjectLabels ? gi.kInk : gi.kLight);
  DrawSz(sz, s15, y, nFlagsDate);
  DrawSz(sz, p.xr + s15, y, nFlagsDate);
}

void DrawPaths(const Plot& p, const ChartPoints& prev, const Sample& sPrev, const Sample& s) {
  const int y1 = YOf(p, sPrev.t), y2 = YOf(p, s.t);
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++) {
    if (!FProper(obj)) continue;
    // A negated left limit tells DrawWrap that the object moves toward higher longitudes.
    const bool fDirect = !us.fParallels && cp0.rgObjDir[obj] > 0.0 && obj != objFortune;
    DrawColor(kObjB[obj]);
    DrawWrap(XOf(p, PosOf(p, prev, obj)), y1, XOf(p, PosOf(p, cp0, obj)), y2, fDirect ? -p.xl : p.xl, p.xr);
  }
}

}  // namespace

void XChartEphemeris() {
  // A chart of given positions has no date to step from.
  if (ciMain.nMonth < 1 || ciMain.nMonth > cMonths) return;
  SearchGuard guard;
  const Plot p = PlanPlot();
  DrawScale(p);
  Sample s{1, p.n == 0 ? ciMain.nMonth : 1, 1, ciMain.nYear};
  Sample sPrev = s;
  ChartPoints prev;
  for (bool fFirst = true; s.t <= p.D + 1; fFirst = false) {
    DrawSampleLines(p, s);
    ciCore = ciMain;
    ciCore.nMonth = s.month;
    ciCore.nDay = s.day;
    ciCore.nYear = s.year;
    CastChart(-1);
    if (fFirst)
      DrawGlyphRow(p);
    else
      DrawPaths(p, prev, sPrev, s);
    DrawDateLabel(p, s);
    prev = cp0;
    sPrev = s;
    s = NextSample(p, s);
  }
  DrawColor(gi.kLight);
  DrawBox(p.xl, p.yt, p.xr, p.yb, gi.nUnitsPerPixel, gi.nUnitsPerPixel);
}
