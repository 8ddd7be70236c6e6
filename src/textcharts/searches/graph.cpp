// Aspect and transit graphs: one line of characters per aspect, showing how its strength rises and falls over
// a day, a month, a year or several years.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "calc/aspects.h"
#include "calc/calendar.h"
#include "calc/cast.h"
#include "calc/clock.h"
#include "calc/eclipse.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

enum { spanDay = 0, spanMonth, spanYear, spanYears };
constexpr int cColumnsDay = 49;      // Every half hour from 0:00 to 24:00.
constexpr int cColumnsPerMonth = 5;  // In the year graph.
constexpr int cYearsMax = 21;
// Two names of three characters and a blank, plus three for the aspect and its blank. The transit
// label adds the two-character prefixes of both objects. Rows and heading line up only while these
// widths match PrintRow.
constexpr int cchLabel = 12;
constexpr int cchLabelTransit = 16;
constexpr int cDaysPerColumnBlock = 6;  // The year graph's columns stand for days 1, 7, 13, 19 and 25.
constexpr int uStrengthMax = 65535;
// Just below 65536, so that an orb equal to the maximum gives 0 and never a 17-bit value.
constexpr double rStrengthScale = 65535.999999998254;
// Indexed by the eclipse kind. Kind 0 means no eclipse, so the first character is never printed.
constexpr char rgchEclipse[] = "9ppPAT";

// One sample column: its date and time.
struct Column {
  int month, day, year;
  double hours;
};

// What one graph run gathers: the plan of its columns, then the strengths found in them. A
// strength of 0 means no aspect in that column, and every row has one entry per column.
struct Graph {
  int fTransit = 0;
  int fProgressed = 0;
  int span = spanDay;
  int cYears = 0;  // Years of the years span.
  int yearFirst = 0;
  int cAsp = 0;
  bool fEclipse = false;
  ChartInfo ref;
  std::vector<Column> columns;
  int refColumn = -1;                                   // -1 when the reference moment is not marked.
  std::map<int, std::vector<uint16_t>> rows, eclipses;  // Keyed by first object, second object and aspect.
};

// Packs the three indexes into one number as digits of mixed base. It is unique while b is below
// cObj and k is at most cAspect.
int Key(int a, int b, int k) {
  return (a * cObj + b) * (cAspect + 1) + k;
}

// Fills the columns in order of time and finds the one that holds the reference moment. The widths
// printed by PrintHeading depend on the number of columns given here to each day, month or year.
void PlanColumns(Graph* g) {
  const ChartInfo& r = g->ref;
  int refColumn = 0;
  if (g->span == spanDay) {
    for (int c = 0; c < cColumnsDay; c++) g->columns.push_back({r.nMonth, r.nDay, r.nYear, c * 0.5});
    // Half hours, rounded down: 14.75 hours gives 29, the column of 14:30.
    refColumn = NClamp(r.rTime * 2.0);
  } else if (g->span == spanMonth) {
    int cDays = DayInMonth(r.nMonth, r.nYear);
    for (int day = 1; day <= cDays; day = AddDay(r.nMonth, day, r.nYear, 1)) {
      g->columns.push_back({r.nMonth, day, r.nYear, 0.0});
      g->columns.push_back({r.nMonth, day, r.nYear, 12.0});
    }
    int m = r.nMonth + 1, y = r.nYear;
    if (m > cSign) {
      m = 1;
      y++;
    }
    // Midnight after the last day closes the graph, so a month of 30 days has 61 columns.
    g->columns.push_back({m, 1, y, 0.0});
    // The column of the day itself: a month that the calendar reform shortened has no columns for its dropped days.
    auto day = std::find_if(g->columns.begin(), g->columns.end(), [&](const Column& col) { return col.day == r.nDay; });
    // Each day has a midnight and a noon column: day 10 at 15:00 in an unshortened month is 18 + 1
    // = 19.
    refColumn = static_cast<int>(day - g->columns.begin()) + (r.rTime >= 12.0 ? 1 : 0);
  } else if (g->span == spanYear) {
    for (int m = 1; m <= cSign; m++)
      for (int k = 0; k < cColumnsPerMonth; k++) g->columns.push_back({m, 1 + k * cDaysPerColumnBlock, r.nYear, 0.0});
    // 20 March gives 5 * 2 + 19 / 6 = 13, the column of 19 March. Day 31 is taken as 30, since 30
    // / 6 = 5 would land in the next month.
    refColumn = cColumnsPerMonth * (r.nMonth - 1) + (std::min(r.nDay, 30) - 1) / cDaysPerColumnBlock;
  } else {
    // The reference year sits in the middle: 5 years around 2000 start at 1998. An even count has
    // the extra year after it, so 4 years start at 1999.
    g->yearFirst = r.nYear - (g->cYears - 1) / 2;
    for (int c = 0; c < cSign * g->cYears; c++) g->columns.push_back({c % cSign + 1, 1, g->yearFirst + c / cSign, 0.0});
    refColumn = r.nMonth - 1 + cSign * ((g->cYears - 1) / 2);
  }
  // A reference in the first column is marked only when its time is past midnight.
  if (refColumn != 0 || r.rTime > 0.0) g->refColumn = refColumn;
}

// Fast objects whose aspects the span is too coarse to follow.
bool FTooFast(const Graph& g, int obj) {
  if (us.fGraphAllObjects) return false;
  if (obj >= objAscendant && obj <= objLastCusp) return true;
  if (obj == objMoon && g.span != spanDay) return true;
  return obj <= objMars && (g.span == spanYear || g.span == spanYears);
}

uint16_t Strength(int a, int b, int k) {
  // The grid holds the orb in 3600ths of a degree, with a sign that does not matter here.
  double orb = std::fabs(grid->rgGridVal[a][b] / 3600.0), max = GetOrb(a, b, k);
  double ratio = max > 0.0 ? std::min(orb / max, 1.0) : 1.0;
  // An exact aspect gives 65535. An orb of 2 with a maximum of 8 has ratio 0.25 and gives 65535 -
  // 16383 = 49152. A maximum of 0 or less counts as ratio 1 and gives 0.
  return static_cast<uint16_t>(uStrengthMax - static_cast<int>(ratio * rStrengthScale));
}

// A row comes into being, filled with zeros, when its aspect is first met; aspects never met have
// no row and print no line. Later insertions into the map do not move the row, so the reference
// stays valid.
std::vector<uint16_t>& Row(std::map<int, std::vector<uint16_t>>* m, int key, size_t cColumns) {
  auto it = m->find(key);
  if (it == m->end()) it = m->emplace(key, std::vector<uint16_t>(cColumns, 0)).first;
  return it->second;
}

// Takes the one aspect the grid holds for the pair in this column. The eclipse map is keyed with
// the two objects the other way round, and FPrintRows has to look it up in the same way.
void StoreCell(Graph* g, int a, int b, size_t c) {
  int k = grid->rgGridNam[a][b];
  if (k < 1 || k > g->cAsp) return;
  Row(&g->rows, Key(a, b, k), g->columns.size())[c] = Strength(a, b, k);
  if (!g->fEclipse) return;
  double percent = 0.0;
  int kind = 0;
  if (k == aspConjunct) kind = NCheckEclipse(a, b, &percent);
  // The lunar test applies only to the Sun opposite a body that orbits the central object.
  if (k == aspOpposite && a == objSun && ObjOrbit(b) == us.objCentral)
    kind = NCheckEclipseLunar(ObjOrbit(b), b, &percent);
  if (kind > 0) Row(&g->eclipses, Key(b, a, k), g->columns.size())[c] = static_cast<uint16_t>(kind);
}

// Casts one column and stores the aspects found in it. For transits cp1 must already hold the main
// chart, and the sample is copied to cp2 before the grid is made. False means that no grid could
// be made, which ends the graph.
bool FSampleColumn(Graph* g, size_t c) {
  const Column& col = g->columns[c];
  if (g->fTransit) SwapTransitRestrictions();
  CastSample(col.month, col.day, col.year, col.hours, g->ref, g->fProgressed);
  // Exchanged back at once, because the loops below read ignore for the main chart and ignore2 for
  // the transiting one.
  if (g->fTransit) SwapTransitRestrictions();
  int last = std::min(is.nObjectMax, cObj - 1);
  if (g->fTransit) {
    cp2 = cp0;
    if (!FCreateGridRelation(0)) return false;
    for (int b = 0; b <= last; b++) {
      if (ignore[b]) continue;
      for (int a = 0; a <= last; a++) {
        // A return search keeps only an object's aspect to its own place.
        if (ignore2[a] || (is.fReturnSearch && a != b) || FTooFast(*g, a)) continue;
        StoreCell(g, a, b, c);
      }
    }
    return true;
  }
  if (!FCreateGrid(0)) return false;
  for (int b = 1; b <= last; b++) {
    if (ignore[b] || FTooFast(*g, b)) continue;
    // Each pair is visited once with the lower index first, the order in which FPrintRows looks it
    // up.
    for (int a = 0; a < b; a++)
      if (!ignore[a] && !FTooFast(*g, a)) StoreCell(g, a, b, c);
  }
  return true;
}

// Each label is two characters wide, the width of two half-hour columns; the closing column of
// 24:00 has none. On the 12-hour clock 13 prints as 1p, while 10, 11 and 12 leave no room for the
// letter.
void PrintHourHeading() {
  for (int h = 0; h < 24; h++) {
    AnsiColor(kMainA[h % 2 == 0 ? 2 : 3]);
    if (us.fTime24h) {
      PrintF("%02d", h);
    } else {
      int h12 = h % 12 == 0 ? 12 : h % 12;
      if (h12 < 10)
        PrintF("%d%c", h12, h < 12 ? 'a' : 'p');
      else
        PrintF("%d", h12);
    }
  }
}

void PrintHeading(const Graph& g) {
  int width = g.fTransit ? cchLabelTransit : cchLabel;
  const ChartInfo& r = g.ref;
  AnsiColor(kMainA[1]);
  int col0 = is.nColumn;
  if (g.span == spanDay) PrintSz(SzDate(r.nMonth, r.nDay, r.nYear, 0));
  if (g.span == spanMonth) PrintF("%3.3s%5d", szMonth[r.nMonth], r.nYear);
  if (g.span == spanYear) PrintF("%4d", r.nYear);
  // Pads by the columns actually used, so the graph starts at the same place whatever the length
  // of the date.
  PrintTab(' ', width - (is.nColumn - col0));
  switch (g.span) {
    case spanDay: PrintHourHeading(); break;
    case spanMonth: {
      int cDays = DayInMonth(r.nMonth, r.nYear);
      for (int day = 1; day <= cDays; day = AddDay(r.nMonth, day, r.nYear, 1)) {
        int w = DayOfWeek(r.nMonth, day, r.nYear);
        AnsiColor(kRainbowA[w + 1]);
        PrintF("%.2s", szDay[w]);
      }
      PrintCh('\n');
      PrintTab(' ', width);
      int n = 0;
      // The colours follow the count of days printed, not the day number, so they still alternate
      // across dropped days.
      for (int day = 1; day <= cDays; day = AddDay(r.nMonth, day, r.nYear, 1), n++) {
        AnsiColor(kMainA[n % 2 == 0 ? 2 : 3]);
        PrintF("%02d", day);
      }
      break;
    }
    case spanYear:
      for (int m = 1; m <= cSign; m++) {
        AnsiColor(kMainA[m % 2 == 1 ? 2 : 3]);
        // Five characters, one for each of the month's columns.
        PrintF("%3.3s  ", szMonth[m]);
      }
      break;
    default:
      for (int y = 0; y < g.cYears; y++) {
        AnsiColor(kMainA[y % 2 == 0 ? 2 : 3]);
        // Twelve characters, one for each month of the year.
        PrintF("%-12d", g.yearFirst + y);
      }
      PrintCh('\n');
      PrintTab(' ', width);
      for (int y = 0; y < g.cYears; y++) {
        AnsiColor(kMainA[y % 2 == 0 ? 2 : 3]);
        for (int m = 1; m <= cSign; m++) PrintCh(szMonth[m][0]);
      }
      break;
  }
  AnsiColor(kNormal);
  PrintCh('\n');
}

void PrintRow(const Graph& g, int a, int b, int k, const std::vector<uint16_t>& row,
              const std::vector<uint16_t>* eclipse) {
  if (g.fTransit) {
    AnsiColor(kMainA[3]);
    PrintSz(g.fProgressed ? "P." : "T.");
  }
  AnsiColor(kObjA[a]);
  PrintF("%3.3s ", szObjDisp[a].c_str());
  AnsiColor(kAspA[k]);
  PrintF("%s ", SzAspectAbbrev(k));
  if (g.fTransit) {
    AnsiColor(KSignA(SignOfLon(cp1.rgObjLon[b])));
    PrintSz("N.");
  }
  AnsiColor(kObjA[b]);
  PrintF("%3.3s ", szObjDisp[b].c_str());
  AnsiColor(kAspA[k]);
  uint16_t M = *std::max_element(row.begin(), row.end());
  int n = static_cast<int>(row.size());
  for (int c = 0; c < n; c++) {
    uint16_t W = row[c];
    // Empty cells carry the guides: the reference column first, then the start of each month or
    // year. The aspect's colour is set again after each mark, since later digits rely on it.
    if (W == 0) {
      if (c == g.refColumn) {
        AnsiColor(kMainA[5]);
        PrintCh('|');
        AnsiColor(kAspA[k]);
      } else if ((g.span == spanYear && c % cColumnsPerMonth == 0) || (g.span == spanYears && c % cSign == 0)) {
        AnsiColor(kMainA[3]);
        PrintCh('.');
        AnsiColor(kAspA[k]);
      } else {
        PrintCh(' ');
      }
      continue;
    }
    // A peak is the row's maximum or a local high. The test is strict on the left only, so a local
    // plateau below the maximum is marked at its first column.
    bool fPeak = W == M || ((c == 0 || W > row[c - 1]) && (c == n - 1 || W >= row[c + 1]));
    int kind = eclipse != nullptr ? (*eclipse)[c] : 0;
    // Strengths 1 to 65535 map to the digits 0 to 9. 49152 gives 491510 / 65535 = 7, and taking
    // off 10 keeps 65535 at 9 instead of 10. An eclipse character replaces the digit.
    char ch = kind > 0 && kind < static_cast<int>(sizeof(rgchEclipse)) - 1
                  ? rgchEclipse[kind]
                  : static_cast<char>('0' + (10 * W - 10) / uStrengthMax);
    if (fPeak) AnsiColor(kMainA[1]);
    PrintCh(ch);
    if (fPeak) AnsiColor(kAspA[k]);
  }
  AnsiColor(kNormal);
  PrintCh('\n');
}

// Goes through the objects in display order, so the lines do not follow the order of the map.
// Transits need every ordered pair, while the in-day graph takes each pair once. The result tells
// whether a line was printed.
bool FPrintRows(const Graph& g) {
  bool fAny = false;
  int first = g.fTransit ? 0 : 1;
  for (int qb = first; qb < cObj; qb++) {
    int B = rgobjList[qb];
    if (!FValidObj(B) || B > is.nObjectMax) continue;
    int qaEnd = g.fTransit ? cObj : qb;
    for (int qa = 0; qa < qaEnd; qa++) {
      int A = rgobjList[qa];
      if (!FValidObj(A) || A > is.nObjectMax) continue;
      // The in-day graph keeps each pair under the lower object first.
      int a = g.fTransit ? A : std::min(A, B), b = g.fTransit ? B : std::max(A, B);
      if (a == b && !g.fTransit) continue;
      for (int k = 1; k <= g.cAsp; k++) {
        auto it = g.rows.find(Key(a, b, k));
        if (it == g.rows.end()) continue;
        auto ecl = g.eclipses.find(Key(b, a, k));
        PrintRow(g, a, b, k, it->second, ecl == g.eclipses.end() ? nullptr : &ecl->second);
        fAny = true;
      }
    }
  }
  return fAny;
}

}  // namespace

void ChartTransitGraph(int fTransit, int fProgressed) {
  if (FNoTimeOrSpace()) return;
  SearchGuard guard;
  Graph g;
  g.fTransit = fTransit;
  g.fProgressed = fProgressed;
  g.ref = fTransit || fProgressed ? ciTran : ciMain;
  // A return search looks at the first aspect alone.
  g.cAsp = fTransit && is.fReturnSearch ? 1 : std::min(us.nAspectCount, cAspect);
  g.fEclipse = !fTransit && us.fEclipseInfo && !us.fParallels;
  if (!us.fSpanMonth)
    g.span = spanDay;
  else if (!us.fSpanYear)
    g.span = spanMonth;
  else if (us.nSpanYears <= 1)
    g.span = spanYear;
  else
    g.span = spanYears;
  // Read only in the years span, where the count is at least 2, so smaller or negative values do
  // no harm here.
  g.cYears = std::min(us.nSpanYears, cYearsMax);
  PlanColumns(&g);
  // The main chart has to be kept in cp1 before sampling starts, because each sample overwrites
  // cp0.
  if (fTransit || fProgressed) {
    ciCore = ciMain;
    us.fProgressed = 0;
    CastChart(0);
    cp1 = cp0;
  }
  // All columns are sampled before anything is printed, since the set of lines and their peaks
  // depend on whole rows. If a grid fails nothing is printed, and the guard still restores the
  // state.
  for (size_t c = 0; c < g.columns.size(); c++)
    if (!FSampleColumn(&g, c)) return;
  PrintHeading(g);
  if (!FPrintRows(g)) PrintSz("No transits found.\n");
}
