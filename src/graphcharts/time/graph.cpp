/*
 * Graphs how strong each aspect is over a day, a month, a year or several years, one row per
 * object pair and aspect, with time running to the right. XChartTransit plans the columns, casts
 * the fixed chart where one is needed, samples the whole time span and only then draws headings
 * and rows. Sampling fills a map of strength rows in a Graph, which drawing reads back by key. The
 * casts go through the global chart records (ciCore, cp0, cp1, cp2), so the order of the steps
 * matters, and a SearchGuard is held throughout.
 */
#include "graphcharts/time/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/clock.h"
#include "calc/eclipse.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "graphcharts/dispatch.h"
#include "graphcharts/geometry.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"
#include "textcharts/searches/common.h"

namespace {

// The order counts: PlanSpan tests for spanYear or longer with >=.
enum { spanDay = 0, spanMonth, spanYear, spanYears };
constexpr int cHours = 24, cMonths = 12, cYearsMax = 21;
constexpr int uStrengthMax = 65535;
// Just below 65536, so that an orb equal to the limit gives 0 and never a 17-bit value.
constexpr double rStrengthScale = 65535.999999998254;
constexpr int nEclipseScale = 600;  // Eclipse heights: (base + percentage) of 600.
constexpr int nBasePenumbral = 50, nBasePartial = 250, nBaseTotal = 450;
constexpr int kReference = 5, kEclipse = 7;  // Entries of kMainB.
constexpr int nFlagsHeading = dtLeft | dtTop | dtScale2;
constexpr int nFlagsLabel = dtScale2;

using Rows = std::map<int, std::vector<uint16_t>>;  // Keyed by first object, second object and aspect.

// The columns run from 0 to T inclusive, so stored rows hold T + 1 values. T is pu columns for
// each of the units (hours, days or months), and L is where column 0 lies on the canvas.
struct Graph {
  int fTransit = 0, fProgressed = 0;
  int span = spanDay;
  int cYears = 1, yearFirst = 0;
  int units = cHours, pu = 1, T = 0, L = 0;
  int refColumn = -1;  // -1: no reference mark.
  int cAsp = 0;
  bool fEclipse = false;
  ChartInfo ref;
  Rows rows, eclipses;
};

// The aspect takes the lowest cAspect + 1 places, so keys of different triples cannot collide. The
// order of a and b matters: strengths are kept under (a, b), eclipses under (b, a).
int Key(int a, int b, int k) {
  return (a * cObj + b) * (cAspect + 1) + k;
}

struct Moment {
  int month, day, year;
  double hours;
};

// The closing column of a month graph asks for the day after the last, for example 32 January,
// which becomes 1 February.
Moment Normalised(Moment m) {
  if (m.month > cMonths) {
    m.month = 1;
    m.year++;
  }
  if (m.day > DayInMonth(m.month, m.year)) {
    m.day = 1;
    if (++m.month > cMonths) {
      m.month = 1;
      m.year++;
    }
  }
  return m;
}

// A moment f (0..1) of the way through a month, as day and hours.
Moment WithinMonth(int month, int year, double f) {
  // With f = 0.5 in a month of 30 days, x is 15, which is day 16 at 0 hours. As f stays below 1,
  // the day stays within the month.
  const double x = f * DayInMonth(month, year);
  const int day = static_cast<int>(x);
  return {month, day + 1, year, (x - day) * cHours};
}

// Column c lies in unit q, a fraction f of the way through it. In a day graph with pu = 30, column
// 75 gives q = 2 and f = 0.5, so 2.5 hours. The closing column T falls on the start of the next
// period, except in a day graph, where it is hour 24 of the same date.
Moment MomentOfColumn(const Graph& g, int c) {
  const ChartInfo& r = g.ref;
  const int q = c / g.pu;
  const double f = static_cast<double>(c % g.pu) / g.pu;
  switch (g.span) {
    case spanDay: return {r.nMonth, r.nDay, r.nYear, q + f};
    case spanMonth: return Normalised({r.nMonth, q + 1, r.nYear, f * cHours});
    case spanYear: return q >= cMonths ? Moment{1, 1, r.nYear + 1, 0.0} : WithinMonth(q + 1, r.nYear, f);
    default: {
      const int year = g.yearFirst + q / cMonths;
      return WithinMonth(q % cMonths + 1, year, f);
    }
  }
}

void PlanSpan(Graph* g) {
  const ChartInfo& r = g->ref;
  if (!us.fSpanMonth)
    g->span = spanDay;
  else if (!us.fSpanYear)
    g->span = spanMonth;
  else if (us.nSpanYears <= 1)
    g->span = spanYear;
  else
    g->span = spanYears;
  g->cYears = g->span == spanYears ? std::min(us.nSpanYears, cYearsMax) : 1;
  // The reference year is in the middle, or just before it when the number is even: 4 years around
  // 2000 run from 1999 to 2002.
  g->yearFirst = r.nYear - (g->cYears - 1) / 2;
  g->units = g->span == spanDay ? cHours : g->span == spanMonth ? DayInMonth(r.nMonth, r.nYear) : cMonths * g->cYears;
  g->L = 36 * gi.nGlyphUnit + 20 * gi.nUnitsPerPixel * g->fTransit;
  // At least one column per unit, since pu is a divisor later; on a very narrow canvas the graph
  // may therefore be wider than the canvas.
  g->pu = std::max((gs.nPixelsX - 2 - g->L) / std::max(g->units, 1), 1);
  g->T = g->pu * g->units;
  if (gs.fModifiedForm) return;
  const double t = r.rTime, dayPart = (r.nDay - 1) + t / cHours;
  // The reference moment in units of the span: hours, days or months. Noon on 16 June gives a
  // dayPart of 15.5 and, in a year graph, w = 5 + 15.5 / 30, about 5.52 months; a graph of several
  // years adds the months of the years before.
  double w = t;
  if (g->span == spanMonth) w = dayPart;
  if (g->span >= spanYear) w = (r.nMonth - 1) + dayPart / DayInMonth(r.nMonth, r.nYear);
  if (g->span == spanYears) w += cMonths * ((g->cYears - 1) / 2);
  const int col = NClamp(g->pu * w);
  if (col != 0 || t > 0.0) g->refColumn = col;
}

// An orb in seconds of arc as the aspect grid holds it: truncated, 0 when out of range.
int32_t NOrbSeconds(double orb) {
  const double r = orb * 3600.0;
  // The range is tested before the cast, because converting a double that does not fit the integer
  // type is undefined.
  return std::fabs(r) < 2.0e9 ? static_cast<int32_t>(std::trunc(r)) : 0;
}

// An exact aspect gives 65535 and one at its limit 0. An orb of 3 degrees with a limit of 6 has
// ratio 0.5, which truncates to 32767 and leaves 32768.
uint16_t Strength(int a, int b, int k, int32_t orbSeconds) {
  const double orb = std::fabs(orbSeconds / 3600.0), max = GetOrb(a, b, k);
  const double ratio = max > 0.0 ? std::clamp(orb / max, 0.0, 1.0) : 1.0;  // A hook may widen an orb of 0.
  return static_cast<uint16_t>(std::clamp(uStrengthMax - static_cast<int>(ratio * rStrengthScale), 0, uStrengthMax));
}

// The bases keep the kinds in separate height bands: a partial eclipse of 40 percent reaches
// 290/600 of the full height. Other kinds fall through to the total base, so the caller must first
// drop eclNone.
int NEclipseBase(int kind) {
  if (kind == eclPenumbral || kind == eclTotalPenumbral) return nBasePenumbral;
  return kind == eclPartial ? nBasePartial : nBaseTotal;
}

std::vector<uint16_t>& Row(Rows* m, int key, int cColumns) {
  auto it = m->find(key);
  // A row is created, filled with zeros, at the first hit of its pair and aspect, so pairs without
  // a hit get no row at all. Columns without a hit stay 0.
  if (it == m->end()) it = m->emplace(key, std::vector<uint16_t>(static_cast<size_t>(cColumns), 0)).first;
  return it->second;
}

void StoreCell(Graph* g, int a, int b, int k, int32_t orbSeconds, int c) {
  if (k < 1 || k > g->cAsp) return;
  Row(&g->rows, Key(a, b, k), g->T + 1)[c] = Strength(a, b, k, orbSeconds);
  if (!g->fEclipse) return;
  double percent = 0.0;
  int kind = eclNone;
  if (k == aspConjunct) kind = NCheckEclipse(a, b, &percent);
  if (k == aspOpposite && a == objSun && ObjOrbit(b) == us.objCentral)
    kind = NCheckEclipseLunar(ObjOrbit(b), b, &percent);
  if (kind <= eclNone) return;
  const double height = (NEclipseBase(kind) + percent) * uStrengthMax / nEclipseScale;
  // The key is reversed here, and DrawRows looks eclipses up the same way; change both together.
  Row(&g->eclipses, Key(b, a, k), g->T + 1)[c] = static_cast<uint16_t>(std::clamp(NClamp(height), 0, uStrengthMax));
}

bool FSampleColumn(Graph* g, int c) {
  const Moment m = MomentOfColumn(*g, c);
  ciCore = g->ref;
  // The restrictions are exchanged just for the cast and exchanged back before ignore and ignore2
  // are read below.
  if (g->fTransit) SwapTransitRestrictions();
  CastSample(m.month, m.day, m.year, m.hours, g->ref, g->fProgressed);
  if (g->fTransit) SwapTransitRestrictions();
  const int last = std::min(is.nObjectMax, cObj - 1);
  if (g->fTransit) {
    // The sampled positions become the second chart of the relation, against the fixed one that
    // XChartTransit left in cp1. In the grid, a is the moving object and b the fixed one.
    cp2 = cp0;
    if (!FCreateGridRelation(0)) return false;
    for (int b = 0; b <= last; b++) {
      if (ignore[b]) continue;
      for (int a = 0; a <= last; a++)
        if (!ignore2[a] && !(is.fReturnSearch && a != b) && !FGraphTooFast(a))
          StoreCell(g, a, b, grid->rgGridNam[a][b], grid->rgGridVal[a][b], c);
    }
    return true;
  }
  // The pairs of one chart are tested one by one, as the aspect grid would test them, without its midpoints.
  const double *lon = cp0.rgObjLon.data(), *lat = cp0.rgObjLat.data();
  const double* speed = us.fParallels ? cp0.rgObjDirY.data() : cp0.rgObjDir.data();
  // With a below b, a pair is tested once per sample, and its key matches the A < B order that
  // DrawRows looks for.
  for (int b = 1; b <= last; b++) {
    if (ignore[b] || FGraphTooFast(b)) continue;
    for (int a = 0; a < b; a++) {
      if (!FProper(a)) continue;
      double orb = 0.0;
      const int k = us.fParallels ? GetParallel(lon, lon, lat, lat, speed, speed, a, b, &orb)
                                  : GetAspect(lon, lon, lat, lat, speed, speed, a, b, &orb);
      if (k > 0) StoreCell(g, a, b, k, NOrbSeconds(orb), c);
    }
  }
  return true;
}

void DrawHeadings(const Graph& g) {
  const int h = gi.nTextHalfStep, s = gi.nTextStep, L = g.L, pu = g.pu;
  const ChartInfo& r = g.ref;
  std::string sz;
  if (g.span == spanDay) sz = SzDate(r.nMonth, r.nDay, r.nYear, 0);
  if (g.span == spanMonth) sz = SzPrintf("%3.3s%5d", szMonth[r.nMonth], r.nYear);
  if (g.span == spanYear) sz = SzPrintf("%4d", r.nYear);
  DrawColor(gi.kInk);
  // The corner heading is left out when its width would reach the first column.
  if (!sz.empty() && 3 * static_cast<int>(sz.size()) * s < L) DrawSz(sz, 2 * h, 2 * h, nFlagsHeading);
  DrawColor(gi.kLight);
  switch (g.span) {
    case spanDay:
      for (int j = 0; j < cHours; j++) {
        // Hours 0 and 12 both show as 12: 0 is "12a", 12 is "12p" and 15 is "3p".
        const int h12 = j % 12 == 0 ? 12 : j % 12;
        sz = us.fTime24h ? SzPrintf("%d", j) : SzPrintf("%d%c", h12, j < 12 ? 'a' : 'p');
        DrawSz(sz, L + j * pu, 2 * h, nFlagsHeading);
      }
      break;
    case spanMonth:
      for (int d = 1; d <= g.units; d++) {
        DrawColor(gs.fColorSignLines ? kRainbowB[DayOfWeek(r.nMonth, d, r.nYear) + 1] : gi.kLight);
        DrawSz(SzPrintf("%d", d), L + (d - 1) * pu, 2 * h, nFlagsHeading);
      }
      break;
    case spanYear:
      for (int m = 0; m < cMonths; m++) {
        DrawColor(gs.fColorSignLines ? kElemB[m % cElem] : gi.kLight);
        DrawSz(SzPrintf("%3.3s", szMonth[m + 1]), L + m * pu, 2 * h, nFlagsHeading);
      }
      break;
    default:
      for (int i = 0; i < g.cYears; i++)
        DrawSz(SzPrintf("%d", g.yearFirst + i), L + i * cMonths * pu, 2 * h, nFlagsHeading);
      break;
  }
}

// Strength at a column; columns outside the graph count as lower than any bar.
int At(const std::vector<uint16_t>& row, int c) {
  return c < 0 || c >= static_cast<int>(row.size()) ? -1 : row[c];
}

// M is the row's maximum, and columns that reach it count as peaks. Lower peaks may be two columns
// wide: in 5, 9, 9, 4 both nines qualify, while three equal columns in a row do not.
bool FPeak(const std::vector<uint16_t>& row, int c, int M) {
  const int W = row[c];
  if (W == M) return true;
  const bool fRise = W > At(row, c - 1) || (W == At(row, c - 1) && W > At(row, c - 2));
  const bool fFall = W > At(row, c + 1) || (W == At(row, c + 1) && W > At(row, c + 2));
  return fRise && fFall;
}

void DrawRowLabel(const Graph& g, int a, int b, int k, int y) {
  const int u = gi.nGlyphUnit, p = gi.nUnitsPerPixel, ty = y - 6 * u;
  const int x = 6 * u + 10 * p * g.fTransit;
  if (g.fTransit) {
    DrawColor(gi.kDim);
    DrawSz(g.fProgressed ? "P." : "T.", 5 * p + u, ty + 2 * p, nFlagsLabel);
  }
  DrawObject(a, x, ty);
  DrawColor(kAspB[k]);
  DrawAspect(k, x + 12 * u, ty);
  if (g.fTransit) {
    DrawColor(KSignB(SignOfLon(cp1.rgObjLon[b])));
    DrawSz("N.", x + 24 * u + 5 * (p - u), ty + 2 * p, nFlagsLabel);
  }
  DrawObject(b, x + 24 * u + 10 * p * g.fTransit, ty);
}

void DrawRow(const Graph& g, int a, int b, int k, int n, const std::vector<uint16_t>& row,
             const std::vector<uint16_t>* eclipse) {
  // y is the row's base line and n counts from 1; the row fills the 12 glyph units above y. The
  // first row also draws its own top line, while later ones share the line of the row before.
  const int u = gi.nGlyphUnit, y = 12 * gi.nTextHalfStep + 12 * u * n, L = g.L;
  DrawRowLabel(g, a, b, k, y);
  DrawColor(gi.kDim);
  DrawLine(0, y, L + g.T, y);
  if (n == 1) DrawLine(0, y - 12 * u, L + g.T, y - 12 * u);
  const int M = *std::max_element(row.begin(), row.end()), y0 = (y - 12 * u) | 1, bMax = 12 * u - 1;
  for (int c = 0; c <= g.T; c++) {
    const int x = L + c;
    if (c == g.refColumn) {
      DrawColor(kMainB[kReference]);
      DrawLine(x, y0, x, y - 1);
    } else if (c % g.pu == 0) {
      DrawColor(gi.kDim);
      const bool fMonthLine = g.span == spanYears && c % (cMonths * g.pu) != 0;
      DrawDash(x, fMonthLine ? y0 + 1 : y0, x, y, fMonthLine ? 3 : 1);
    }
    const int W = row[c];
    if (W <= 0) continue;
    // Strength 1 gives a bar of 0, still one line of the block, and 65535 gives bMax - 1, which
    // fills the row. That is why a peak takes the ink colour only from bMax - 1 up.
    const int bar = (W - 1) * bMax / uStrengthMax;
    if (FPeak(row, c, M))
      DrawColor(bar < bMax - 1 ? gi.kLight : gi.kInk);
    else
      DrawColor(kAspB[k]);
    DrawBlock(x, y - 1 - bar, x, y - 1);
    const int E = eclipse != nullptr ? (*eclipse)[c] : 0;
    if (E > 0) {
      DrawColor(kMainB[kEclipse]);
      // The eclipse is drawn over the aspect's bar and capped at its height, so it cannot rise
      // above it.
      DrawBlock(x, y - 1 - std::min(bar, (E - 1) * bMax / uStrengthMax), x, y - 1);
    }
  }
}

// The columns between two samples, step apart, take the values on the straight line between them.
void FillBetweenSamples(Rows* m, int T, int step) {
  for (auto& [key, row] : *m) {
    // Samples of 100 and 160 three columns apart give 120 and 140 between them. The last stretch
    // may be shorter than step, so c1 is capped at T, just as FSampleColumns places its last
    // sample.
    for (int c0 = 0; c0 < T; c0 += step) {
      const int c1 = std::min(c0 + step, T);
      for (int c = c0 + 1; c < c1; c++)
        row[c] = static_cast<uint16_t>(row[c0] + (static_cast<int>(row[c1]) - row[c0]) * (c - c0) / (c1 - c0));
    }
  }
}

// Samples every pixel's column: the finer units of a vector device would multiply the casts, not the detail.
bool FSampleColumns(Graph* g) {
  const int step = std::max(gi.nUnitsPerPixel, 1);
  // Column T is sampled even when step does not divide it: with T = 100 and step 8 the last
  // samples are 96 and 100, then 101 ends the loop. One failed sample abandons the graph.
  for (int c = 0; c <= g->T; c = c < g->T ? std::min(c + step, g->T) : g->T + 1)
    if (!FSampleColumn(g, c)) return false;
  FillBetweenSamples(&g->rows, g->T, step);
  FillBetweenSamples(&g->eclipses, g->T, step);
  return true;
}

void DrawRows(const Graph& g) {
  const int first = g.fTransit ? 0 : 1, u = gi.nGlyphUnit;
  int n = 0;
  // Rows follow the order of rgobjList rather than that of the map's keys, so each triple is
  // looked up.
  for (int qb = first; qb < cObj; qb++) {
    const int B = rgobjList[qb];
    if (!FValidObj(B) || B > is.nObjectMax) continue;
    for (int qa = 0; qa < cObj; qa++) {
      const int A = rgobjList[qa];
      if (!FValidObj(A) || A > is.nObjectMax || (!g.fTransit && A >= B)) continue;
      for (int k = 1; k <= g.cAsp; k++) {
        auto it = g.rows.find(Key(A, B, k));
        if (it == g.rows.end()) continue;
        // Once the next base line would reach the chart's bottom, the remaining rows are dropped.
        if (12 * gi.nTextHalfStep + 12 * u * (n + 1) >= YChartBottom()) return;
        auto ecl = g.eclipses.find(Key(B, A, k));
        DrawRow(g, A, B, k, ++n, it->second, ecl == g.eclipses.end() ? nullptr : &ecl->second);
      }
    }
  }
}

}  // namespace

void XChartTransit(int fTransit, int fProgressed) {
  Graph g;
  g.fTransit = fTransit;
  g.fProgressed = fProgressed;
  g.ref = fTransit || fProgressed ? ciTran : ciMain;
  // A chart of given positions has no moment to sample around.
  if (g.ref.nMonth < 1 || g.ref.nMonth > cMonths) return;
  SearchGuard guard;
  // A return search keeps just aspect 1, matching the test in FSampleColumn that pairs an object
  // with itself.
  g.cAsp = fTransit && is.fReturnSearch ? 1 : std::clamp(us.nAspectCount, 0, cAspect);
  g.fEclipse = !fTransit && us.fEclipseInfo && !us.fParallels;
  PlanSpan(&g);
  if (fTransit || fProgressed) {
    // The fixed chart is cast with progression off and copied to cp1 before sampling begins,
    // because the samples overwrite cp0.
    ciCore = ciMain;
    us.fProgressed = 0;
    CastChart(0);
    cp1 = cp0;
  }
  if (FSampleColumns(&g)) {
    DrawHeadings(g);
    DrawRows(g);
  }
  if (gs.fDrawBorder) {
    const int p = gi.nUnitsPerPixel;
    DrawColor(gi.kInk);
    DrawBox(0, 0, g.L + g.T + 1, gs.nPixelsY - 1, p, p);
  }
}
