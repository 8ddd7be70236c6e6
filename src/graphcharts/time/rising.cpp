/*
 * Fills a year-by-day grid with horizon states, sampling altitudes sparsely and interpolating
 * between the samples. XChartRising picks the objects, restricts the program to them, fixes the
 * geometry in a Rising record, and passes that to the legend, the sampler and the labels.
 * SampleAndDraw steps the shared ciCore through the year, SampleDay casts it at several hours, and
 * DrawDay turns the altitudes into a mask and a shade for each pixel. The ignore table and
 * is.nObjectMax are changed along the way and put back at the end.
 */
#include "graphcharts/time/rising.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/cast.h"
#include "calc/clock.h"
#include "calc/houses.h"
#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/animation.h"
#include "graphics/bitmap.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

constexpr int cChosenMax = 3;
constexpr int cSampleMax = 240;  // Hour intervals a day at most.
constexpr int cSampleMin = 4;
constexpr int cMonths = 12, cHours = 24, cWeek = 7;
constexpr int nDaysBeyondFebruary = 337;
constexpr int cMask = 1 << cChosenMax;
// Legend order: single objects, then pairs, then all three. Bit j of a mask stands for rgobj[j]
// being up; mask 0, nothing up, has no entry.
constexpr std::array<int, cMask - 1> rgMaskLegend = {1, 2, 4, 3, 5, 6, 7};
constexpr int nByteAbove = 192, nByteBelow = 64;  // Shaded colour bytes: 192..255 above the horizon, 0..64 below.
constexpr int nFlagsTop = dtLeft | dtTop | dtScale2, nFlagsBottom = dtLeft | dtBottom | dtScale2;

// Altitudes in degrees of the chosen objects at each hour sample: the week start at or before the day drawn
// (current) and the one after it (next).
struct Altitudes {
  std::array<std::array<double, cChosenMax>, cSampleMax + 1> cur{}, next{};
};

struct Rising {
  std::array<int, cChosenMax> rgobj{};
  int H = 0;
  int year = 0, D = 0, E = 0, R = 1, J = cSampleMin;
  int x0 = 0, y0 = 0, xr = 0, yb = 0;  // Frame corners.
  std::array<int, cMask> rgk{};        // Colour of each mask.
};

// Takes the first unrestricted objects in index order. The Sun fallback keeps H at 1 or more,
// which the modulo in FPatternPoint and the index H - 1 in DrawLegend rely on.
void ChooseObjects(Rising* r) {
  for (int obj = 0; obj < cObj && r->H < cChosenMax; obj++)
    if (!ignore[obj]) r->rgobj[r->H++] = obj;
  if (r->H == 0) r->rgobj[r->H++] = objSun;
}

void RestrictAllBut(const Rising& r) {
  ignore.fill(1);
  for (int j = 0; j < r.H; j++) ignore[r.rgobj[j]] = 0;
  is.nObjectMax = 0;
  // The limit must also cover objects that only ignore2 allows, so both tables are searched from
  // the top.
  for (int obj = cObj - 1; obj >= 0; obj--)
    if (!ignore[obj] || !ignore2[obj]) {
      is.nObjectMax = obj;
      break;
    }
}

void PlanGeometry(Rising* r) {
  const int s = gi.nTextStep, u = gi.nGlyphUnit;
  r->year = ciCore.nYear;
  r->D = DayInMonth(2, r->year) + nDaysBeyondFebruary;
  const int Lh = (gs.fColorGraphics ? 20 : 40) * gs.fObjectLabels * u;
  const int pw = gs.nPixelsX - 24 * s - 2, ph = gs.nPixelsY - 12 * s - 2 - Lh;
  // A whole multiple of 24 gives each hour the same number of columns: a width of 1000 gives 41 *
  // 24 = 984.
  r->E = std::max(cHours * (pw / cHours), cHours);
  r->R = std::max(ph / r->D, 1);
  // Samples per day stay between 4 and 240, the latter being what the Altitudes arrays hold, and
  // do not exceed the columns.
  r->J = std::max(std::min({us.nSearchDivisions, r->E, cSampleMax}), cSampleMin);
  r->x0 = 12 * s;
  r->y0 = 6 * s;
  r->xr = r->x0 + 1 + r->E;
  r->yb = r->y0 + 1 + r->D * r->R;
  r->rgk = {kMainB[0], kRainbowB[1], kRainbowB[4], kRainbowB[3], kRainbowB[6], kMainB[8], kRainbowB[5], kMainB[1]};
}

// The monochrome fill of a mask: which of the points of a 1, 2 × 2 or 3 × 3 cell are inked.
bool FPatternPoint(int H, int mask, int x, int y) {
  // d is the number of inked points in a cell. Two objects turn masks 1, 2, 3 into 1, 3, 4 of 4
  // points; three objects turn masks 1 to 7 into 1, 2, 3, 6, 7, 8, 9 of 9, so a full mask is
  // solid.
  int d = mask;
  if (H == 2 && mask > 1) d++;
  if (H == 3 && mask > 3) d += 2;
  if (H == 1) return d > 0;
  return (x % H) + H * (y % H) < d;
}

void DrawLegend(Rising* r) {
  const int u = gi.nGlyphUnit, y = r->yb + 5 * gi.nTextStep + 10 * u;
  // Half the span from first to last glyph centre, to centre the legend. Two objects put glyphs at
  // 0, 20, 40 and 50 units, hence 25; three end at 170, hence 85.
  constexpr std::array<int, cChosenMax> rgIndent = {0, 25, 85};
  int x = (r->x0 + r->xr) / 2 - rgIndent[r->H - 1] * u;
  if (gs.fReverseColors) std::swap(r->rgk[0], r->rgk[cMask - 1]);
  for (int mask : rgMaskLegend) {
    if (mask >= (1 << r->H)) continue;
    for (int j = 0; j < r->H; j++) {
      if (!(mask & (1 << j))) continue;
      const int obj = r->rgobj[j], kSaved = kObjB[obj];
      // DrawObject takes its colour from kObjB, so the entry is lent the mask's colour for one
      // call.
      kObjB[obj] = r->rgk[mask];
      DrawObject(obj, x, y);
      kObjB[obj] = kSaved;
      if (!gs.fColorGraphics) {
        DrawColor(gi.kInk);
        for (int py = y + 10 * u; py <= y + 20 * u; py++)
          for (int px = x - 5 * u; px <= x + 5 * u; px++)
            if (FPatternPoint(r->H, mask, px, py)) DrawPoint(px, py);
      }
      x += 10 * u;
    }
    x += 10 * u;
  }
  if (gs.fReverseColors) std::swap(r->rgk[0], r->rgk[cMask - 1]);
}

// Casts one day J + 1 times and stores the chosen objects' altitudes.
void SampleDay(const Rising& r, std::array<std::array<double, cChosenMax>, cSampleMax + 1>* slot) {
  for (int k = 0; k <= r.J; k++) {
    // Both ends of the day are sampled: with J = 4 the hours are 0, 6, 12, 18 and 24. The last one
    // lets the final columns interpolate without the next day's data.
    ciCore.rTime = static_cast<double>(k) * cHours / r.J;
    CastChart(-1);
    for (int j = 0; j < r.H; j++) {
      double az = 0.0, alt = 0.0;
      const int obj = r.rgobj[j];
      EclToHoriz(&az, &alt, cp0.rgObjLon[obj], cp0.rgObjLat[obj], is.rMeridianRA, ciCore.rLatitude);
      (*slot)[k][j] = alt;
    }
  }
  // Back to midnight, so that the caller's AddTime steps whole days from there.
  ciCore.rTime = 0.0;
}

double Interpolate(const std::array<std::array<double, cChosenMax>, cSampleMax + 1>& slot, int a, double f, int j) {
  const int b = std::min(a + 1, cSampleMax);
  return slot[a][j] + (slot[b][j] - slot[a][j]) * f;
}

int ShadeByte(double alt) {
  const double t = std::clamp(alt, -90.0, 90.0) / 90.0;
  // 63.99 keeps the zenith at 63 + 192 = 255; a factor of 64 would give 256 and spill into the
  // next object's byte. An altitude of 45 gives 223, and -45 gives 32.
  return alt >= 0.0 ? static_cast<int>(t * 63.99) + nByteAbove : static_cast<int>(t * 64.0) + nByteBelow;
}

void PlotPoint(const Rising& r, int x, int y, int mask, int kvShade) {
  if (x < 0 || y < 0 || x >= gs.nPixelsX || y >= gs.nPixelsY) return;  // The grid may run past a low canvas.
  if (!gs.fColorGraphics) {
    if (FPatternPoint(r.H, mask, x, y)) DrawPoint(x, y);
    return;
  }
  if (DeviceNow() == gdevBitmap) {
    SetXY(x, y, gi.fRgbCanvas ? kvShade : r.rgk[mask]);
    return;
  }
  DrawColor(r.rgk[mask]);
  DrawPoint(x, y);
}

void DrawDay(const Rising& r, const Altitudes& alt, int i, bool fWeekly) {
  const int device = DeviceNow();
  if (device != gdevWindow && device != gdevBitmap) return;  // Vector files get the frame and labels only.
  if (!gs.fColorGraphics) DrawColor(gi.kInk);
  const double w = fWeekly ? static_cast<double>(i % cWeek) / cWeek : 0.0;
  for (int c = 0; c < r.E; c++) {
    // Column c as a sample position: a is the sample before it, f the fraction beyond. Since c <
    // E, a is at most J - 1, so a + 1 is always a filled sample.
    const double t = static_cast<double>(r.J) * c / r.E;
    const int a = static_cast<int>(t);
    const double f = t - a;
    int mask = 0, kv = 0;
    for (int j = 0; j < r.H; j++) {
      double v = Interpolate(alt.cur, a, f, j);
      if (fWeekly) v += (Interpolate(alt.next, a, f, j) - v) * w;
      if (v >= 0.0) mask |= 1 << j;
      kv |= ShadeByte(v) << (8 * j);
    }
    for (int row = 0; row < r.R; row++) PlotPoint(r, r.x0 + 1 + c, r.y0 + i * r.R + 1 + row, mask, kv);
  }
}

void SampleAndDraw(const Rising& r) {
  const bool fWeekly = !us.fShowSeconds;
  Altitudes alt;
  ciCore.nMonth = 1;
  ciCore.nDay = 1;
  ciCore.rTime = 0.0;
  for (int i = 0; i < r.D; i++) {
    if (!fWeekly) {
      SampleDay(r, &alt.cur);
      AddTime(&ciCore, tuDay, 1);
    } else if (i == 0 || i % cWeek == 1) {
      // Day 0 fills cur; day 1 fills next with day 7, as ciCore is already a week ahead. Days 1 to
      // 6 blend the two by i / 7, and day 7 takes next over as cur before day 8 samples day 14.
      SampleDay(r, i == 0 ? &alt.cur : &alt.next);
      AddTime(&ciCore, tuDay, cWeek);
    } else if (i % cWeek == 0) {
      alt.cur = alt.next;
    }
    DrawDay(r, alt, i, fWeekly);
  }
}

std::string SzHour(int h) {
  if (us.fTime24h) return SzPrintf("%d", h);
  return SzPrintf("%d%c", h % 12 == 0 ? 12 : h % 12, h < 12 ? 'a' : 'p');
}

void DrawMonthsAndHours(const Rising& r) {
  const int s = gi.nTextStep, hs = gi.nTextHalfStep;
  int daysBefore = 0;
  for (int m = 1; m <= cMonths; m++) {
    const int ym = r.y0 + daysBefore * r.R;
    DrawColor(gi.kInk);
    const std::string sz = SzPrintf("%.3s", szMonth[m]);
    DrawSz(sz, s * 3 / 2, ym, nFlagsTop);
    DrawSz(sz, s * 3 / 2 + r.xr, ym, nFlagsTop);
    DrawColor(gi.kDim);
    if (gs.fPlotCities && m >= 2) DrawLine(r.x0, ym, r.xr, ym);
    if (gs.fModifiedForm && m == ciMain.nMonth) {
      const int x = r.x0 + NClamp(ciMain.rTime * r.E / cHours);
      DrawLine(x, r.y0, x, r.yb);
      // The line lies on the last pixel row of the chart's day, since day index i fills rows i * R
      // + 1 to (i + 1) * R below the frame's top.
      DrawLine(r.x0, ym + ciMain.nDay * r.R, r.xr, ym + ciMain.nDay * r.R);
    }
    daysBefore += DayInMonth(m, r.year);
  }
  // Hours between labels, widened until the text fits. With s = 8 and 20 pixels an hour, 96 / 20 +
  // 1 gives every 5th hour, or every 4th with the shorter 24-hour labels.
  const int n = 3 * s * (4 - us.fTime24h) / std::max(r.E / cHours, 1) + 1;
  for (int h = 0; h < cHours; h++) {
    const int x = r.x0 + h * r.E / cHours;
    if (h % n == 0) {
      DrawColor(gi.kInk);
      DrawSz(SzHour(h), x, r.y0 - 3 * hs, nFlagsBottom);
      DrawSz(SzHour(h), x, r.yb + 3 * hs, nFlagsTop);
    }
    if (gs.fPlotCities && h >= 1) {
      DrawColor(gi.kDim);
      DrawLine(x, r.y0, x, r.yb);
    }
  }
}

}  // namespace

int XChartRising() {
  // A chart of given positions has no year to show.
  if (ciMain.nMonth < 1 || ciMain.nMonth > cMonths) return 1;
  SearchGuard guard;
  const auto ignoreSaved = ignore;
  const int objMaxSaved = is.nObjectMax;
  Rising r;
  // The order matters: the choice reads ignore before RestrictAllBut overwrites it, and
  // PlanGeometry reads the year from ciCore before sampling moves it. Labels and frame come last,
  // so their lines lie over the coloured rows.
  ChooseObjects(&r);
  RestrictAllBut(r);
  PlanGeometry(&r);
  DrawLegend(&r);
  SampleAndDraw(r);
  DrawMonthsAndHours(r);
  DrawColor(gi.kInk);
  DrawBox(r.x0, r.y0, r.xr, r.yb, gi.nUnitsPerPixel, gi.nUnitsPerPixel);
  ignore = ignoreSaved;
  is.nObjectMax = objMaxSaved;
  return 1;
}
