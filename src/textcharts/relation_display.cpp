// The displays of two to six charts side by side: positions, the grid of chart 1 against chart 2, and the aspect
// and midpoint lists between them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/aspects.h"
#include "core/base/angles.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/relation.h"

namespace {

constexpr int nSecPerMin = 60;
constexpr int nSecPerSign = 30 * nSecondsPerDegree;
constexpr double rPowerScale = 1000.0;
// Two positions are packed like digits: 2 and 5 become 2 * 130 + 5 = 265. The first decides the
// order as long as the second stays below the base.
constexpr int nDisplayBase = 130;                         // Sort keys weigh the first position by this.
constexpr int nAspectBase = nDisplayBase * nDisplayBase;  // ... and the aspect by this.
// From this many degrees on, the orb needs all three characters of its cell and its sign is left
// out.
constexpr int nWideOrbDegrees = 100;
// Box characters of code page 437.
constexpr char chBoxCross = static_cast<char>(0xC5);
constexpr char chBoxVertical = static_cast<char>(0xB3);
constexpr char chBoxHorizontal = static_cast<char>(0xC4);

int CountCharts() {
  // The multi-wheel modes are consecutive negative numbers, so 1 - mode is the count: -2 gives 3
  // charts. Every other mode shows two.
  return us.nRelationMode <= relWheel3 && us.nRelationMode >= relWheel6 ? 1 - us.nRelationMode : 2;
}

int MotionOf(double speed) {
  return static_cast<int>(RSgn(speed));
}

// The objects that take part, in display order.
std::vector<int> ObjectsShown() {
  std::vector<int> objs;
  for (int n = 0; n < cObj; n++) {
    const int obj = rgobjList[n];
    // The validity test comes first because the list entry is then used as an index into ignore.
    if (FValidObj(obj) && obj <= is.nObjectMax && !ignore[obj]) objs.push_back(obj);
  }
  return objs;
}

// The largest distance between an object's positions in any two of the charts.
double RDelta(int obj, int cChart) {
  double delta = 0.0;
  // Compares every pair, not just neighbouring charts: positions 10, 350 and 100 lie 20, 90 and
  // 110 degrees apart, so the result is 110.
  for (int a = 1; a <= cChart; a++) {
    for (int b = a + 1; b <= cChart; b++) {
      const ChartPoints &p = *rgpcp[a], &q = *rgpcp[b];
      const double d = us.fAspects3D ? SphDistance(p.rgObjLon[obj], p.rgObjLat[obj], q.rgObjLon[obj], q.rgObjLat[obj])
                                     : MinDistance(p.rgObjLon[obj], q.rgObjLon[obj]);
      delta = std::max(delta, d);
    }
  }
  return delta;
}

int ChartColor(int i) {
  return kMainA[(i & 1) ? 1 : 3];
}

// Each chart's column is 24 characters wide with seconds and 17 without. Names are cut to fit, and
// the fixed texts and padded dates keep the same widths, so a change to one has to be made to all.
void PrintListingHeading(int cChart) {
  const bool fSec = us.fShowSeconds != 0;
  AnsiColor(kMainA[1]);
  PrintSz("     ");
  for (int i = 1; i <= cChart; i++) {
    AnsiColor(ChartColor(i));
    PrintF(fSec ? " %-23.23s" : " %-16.16s", rgpci[i]->szName.c_str());
  }
  PrintSz("\n      ");
  for (int i = 1; i <= cChart; i++) {
    AnsiColor(ChartColor(i));
    const ChartInfo& ci = *rgpci[i];
    if (ci.nMonth == monthPositionsGiven) {
      PrintSz(fSec ? "(No time or space)      " : "(No time/space)  ");
      continue;
    }
    std::string sz = SzDate(ci.nMonth, ci.nDay, ci.nYear, us.fShowSeconds - 1) + " " + SzTim(ci.rTime);
    // Shorter dates are filled up with blanks; longer ones are not cut.
    const size_t width = fSec ? 24 : 17;
    if (sz.size() < width) sz.append(width - sz.size(), ' ');
    PrintSz(sz);
  }
  AnsiColor(kMainA[3]);
  PrintSz("\nBody");
  for (int i = 1; i <= cChart; i++) {
    AnsiColor(ChartColor(i));
    PrintSz("  Location");
    PrintSz(fSec ? "     " : " ");
    if (fSec)
      PrintSz(us.fShowDeclination ? " Declin. " : " Latitude");
    else
      PrintSz(us.fShowDeclination ? "Decl. " : "Latit.");
  }
  AnsiColor(kMainA[(cChart & 1) ? 1 : 3]);
  PrintTab(' ', us.fShowSeconds + 3);
  PrintSz("Delta\n");
}

void PrintSeparator(bool fRule) {
  AnsiColor(kNormal);
  PrintCh(us.nCharMode ? (fRule ? chBoxCross : chBoxVertical) : '|');
}

// One line of a grid cell; line 1 is the rule.
void PrintGridCell(int x, int y, int line) {
  // The first index is chart 2's object and the second chart 1's. For midpoints the cell holds a
  // sign number and the seconds of arc within that sign; otherwise it holds an aspect and its
  // signed orb.
  const uint8_t g = grid->rgGridNam[x][y];
  const int v = grid->rgGridVal[x][y];
  // Degrees, minutes and seconds are split from the size alone, so the sign can't spoil the
  // remainders: -7530 becomes 2 degrees, 05' and 30\".
  const int a = std::abs(v);
  const bool fMid = us.fGridMidpoints != 0;
  // An object meeting itself shows in reverse video. A terminal colour resets the other attributes, so reverse
  // follows the colour there; an HTML page takes its colour from the last call, so reverse goes first.
  const bool fReverse = x == y, fTerminal = is.nHtmlState == 0;
  if (fReverse && !fTerminal) AnsiColor(kReverse);
  // The clamp keeps an empty midpoint cell from asking for the colour of a sign 0.
  AnsiColor(fMid ? KSignA(std::clamp(static_cast<int>(g), 1, static_cast<int>(cSign))) : kAspA[g]);
  if (fReverse && fTerminal) AnsiColor(kReverse);
  if (g == 0) {
    // An empty cell still takes three characters on every line, or the columns after it would
    // shift.
    PrintSz("   ");
  } else if (line == 2) {
    PrintF("%.3s", fMid ? szSignName[g] : SzAspectAbbrev(g));
  } else if (line == 3) {
    if (fMid)
      PrintF("%2d%c", a / nSecondsPerDegree, ChDegreeBox(' '));
    else if (a / nSecondsPerDegree >= nWideOrbDegrees)
      PrintF("%3d", a / nSecondsPerDegree);
    else
      PrintF("%c%2d", ChOrbSign(v), a / nSecondsPerDegree);
  } else if (line == 4) {
    PrintF("%02d'", a / nSecPerMin % nSecPerMin);
  } else {
    PrintF("%02d\"", a % nSecPerMin);
  }
  AnsiColor(kNormal);
}

// Labels a row with chart 1's object, one piece per line in step with PrintGridCell: rule, name,
// degrees, sign, minutes. Signs count from 1, so longitude 95.5 is sign 4 with 5.5 degrees within
// it, shown as 5 and 30'.
void PrintRowLabel(int y, int line) {
  const double lon = cp1.rgObjLon[y];
  const int sign = SignOfLon(lon);
  const double within = lon - (sign - 1) * rDegreesPerSign;
  if (line == 1) {
    if (us.nCharMode)
      PrintTab(chBoxHorizontal, 3);
    else
      PrintSz("---");
    return;
  }
  if (line == 2) {
    AnsiColor(kObjA[y]);
    PrintF("%-3.3s", szObjDisp[y].c_str());
  } else {
    AnsiColor(KSignA(sign));
    if (line == 3)
      PrintF("%2d%c", static_cast<int>(within), ChDegreeBox(' '));
    else if (line == 4)
      PrintF("%.3s", szSignName[sign]);
    else
      PrintF("%02d'", static_cast<int>(within * nSecPerMin) % nSecPerMin);
  }
  AnsiColor(kNormal);
}

// Names chart 2's objects across the top, in the same order and three-character width as the cells
// below. The corner text points right for chart 2 and down for chart 1.
void PrintGridColumnHeading(const std::vector<int>& objs) {
  PrintSz(" 2>");
  for (int x : objs) {
    PrintSeparator(false);
    AnsiColor(kObjA[x]);
    PrintF("%-3.3s", szObjDisp[x].c_str());
  }
  AnsiColor(kNormal);
  PrintSz("\n1  ");
  for (int x : objs) {
    PrintSeparator(false);
    const int sign = SignOfLon(cp2.rgObjLon[x]);
    AnsiColor(KSignA(sign));
    PrintF("%2d%c", static_cast<int>(cp2.rgObjLon[x] - (sign - 1) * rDegreesPerSign), ChDegreeBox(' '));
  }
  AnsiColor(kNormal);
  PrintSz("\nV  ");
  for (int x : objs) {
    PrintSeparator(false);
    const int sign = SignOfLon(cp2.rgObjLon[x]);
    AnsiColor(KSignA(sign));
    PrintF("%.3s", szSignName[sign]);
  }
  // The minutes line appears under the same setting that gives each grid row its fifth line.
  if (is.fShowSeconds) {
    AnsiColor(kNormal);
    PrintSz("\n   ");
    for (int x : objs) {
      PrintSeparator(false);
      const int sign = SignOfLon(cp2.rgObjLon[x]);
      AnsiColor(KSignA(sign));
      PrintF("%02d'", static_cast<int>((cp2.rgObjLon[x] - (sign - 1) * rDegreesPerSign) * nSecPerMin) % nSecPerMin);
    }
  }
  AnsiColor(kNormal);
  PrintCh('\n');
}

// One aspect between chart 1's object y and chart 2's object x, with its power (thousandths) and sort key.
struct RelAspect {
  int y, x, asp, orb;
  int power;
  int64_t key;
};

int64_t WholeSeconds(double lon) {
  // Fractions of a second are dropped, so positions within the same second tie and the object
  // numbers decide.
  return static_cast<int64_t>(Mod(lon) * nSecondsPerDegree);
}

// The list is sorted with the highest key first, so keys that should run upward are negated.
int64_t AspectKey(const RelAspect& r, const std::array<int, cObj>& dpos) {
  const double lonY = cp1.rgObjLon[r.y], lonX = cp2.rgObjLon[r.x];
  switch (us.nAspSortKey) {
    // This key ignores the orb's sign and the next one heeds it: of the orbs -300 and 120, this
    // puts 120 first and the next puts -300 first.
    case 1: return -std::abs(static_cast<int64_t>(r.orb));
    case 2: return -static_cast<int64_t>(r.orb);
    case 3: return -(static_cast<int64_t>(nDisplayBase) * dpos[r.y] + dpos[r.x]);
    case 4: return -(static_cast<int64_t>(nDisplayBase) * dpos[r.x] + dpos[r.y]);
    // Packs aspect, chart 1 object and chart 2 object into one number: 1, 2 and 5 give 16900 + 260
    // + 5 = 17165.
    case 5: return -(static_cast<int64_t>(nAspectBase) * r.asp + nDisplayBase * r.y + r.x);
    case 6: return -WholeSeconds(lonY);
    case 7: return -WholeSeconds(lonX);
    case 8: return -WholeSeconds(Midpoint(lonY, lonX));
    default: return r.power;
  }
}

std::vector<RelAspect> CollectAspects(const std::vector<int>& objs) {
  const std::array<int, cObj> dpos = DisplayPositions();
  std::vector<RelAspect> list;
  for (int y : objs) {
    for (int x : objs) {
      const int asp = grid->rgGridNam[x][y];
      // Leaves out empty cells and also guards the counters in ChartAspectRelation, which are
      // indexed by aspect.
      if (asp < aspConjunct || asp > cAspectAll) continue;
      // A negative objRequired means no filter; otherwise the object may be on either side of the
      // pair.
      if (us.objRequired >= 0 && y != us.objRequired && x != us.objRequired) continue;
      const int orb = grid->rgGridVal[x][y];
      // Aspects numbered above cAspect get power 0 and are not passed to NAspectPower.
      RelAspect r = {y, x, asp, orb, asp <= cAspect ? NAspectPower(y, x, asp, orb) : 0, 0};
      // Set after the rest of the record, because the default key is its power.
      r.key = AspectKey(r, dpos);
      list.push_back(r);
    }
  }
  // Higher keys first; equal keys by the smaller second object, then the smaller first.
  std::stable_sort(list.begin(), list.end(), [](const RelAspect& a, const RelAspect& b) {
    if (a.key != b.key) return a.key > b.key;
    if (a.x != b.x) return a.x < b.x;
    return a.y < b.y;
  });
  return list;
}

void PrintAspectLine(int n, const RelAspect& r) {
  PrintF("%3d: ", n);
  // Positions go through RShownPosition, so in parallel mode the line shows the values that were
  // compared, not longitudes.
  PrintAspect(r.y, RShownPosition(cp1, r.y), MotionOf(cp1.rgObjDir[r.y]), r.asp, r.x, RShownPosition(cp2, r.x),
              MotionOf(cp2.rgObjDir[r.x]), 'A');
  PrintOrbText("- orb: ", r.orb);
  AnsiColor(kMainA[5]);
  PrintF(" - power: %5.2f\n", r.power / rPowerScale);
  AnsiColor(kNormal);
}

// One midpoint between chart 1's object i and chart 2's object k.
struct RelMidpoint {
  int i, k;
  int key;  // Seconds of arc from 0 Aries, from the grid.
  double lon, lat, span;
};

// Expects a grid filled with midpoints. The sort key is taken from that grid, while the position
// and span shown are worked out here from the two charts.
RelMidpoint MakeMidpoint(int i, int k) {
  RelMidpoint m = {i, k, 0, 0.0, 0.0, 0.0};
  const int sign = std::clamp(static_cast<int>(grid->rgGridNam[k][i]), 1, static_cast<int>(cSign));
  // Turns sign and seconds within it into one number: sign 3 with 7200 seconds is 2 * 108000 +
  // 7200 = 223200, which is 62 degrees.
  m.key = (sign - 1) * nSecPerSign + grid->rgGridVal[k][i];
  const double lon1 = cp1.rgObjLon[i], lat1 = cp1.rgObjLat[i], lon2 = cp2.rgObjLon[k], lat2 = cp2.rgObjLat[k];
  // On the sphere, latitude takes part in both the midpoint and the span. Otherwise longitudes and
  // latitudes are halved apart and the span is the shorter arc in longitude, 30 degrees for 350
  // and 20.
  if (us.fHouses3D) {
    SphRatio(lon1, lat1, lon2, lat2, 0.5, &m.lon, &m.lat);
    m.span = SphDistance(lon1, lat1, lon2, lat2);
  } else {
    m.lon = Midpoint(lon1, lon2);
    m.lat = (lat1 + lat2) / 2.0;
    m.span = MinDistance(lon1, lon2);
  }
  return m;
}

bool FMidpointKept(const RelMidpoint& m) {
  // The required object is checked first, so the expression hook is run only for midpoints that
  // pass.
  if (us.objRequired >= 0 && m.i != us.objRequired && m.k != us.objRequired) return false;
  if (!FHookOn(us.szHookMidpoint)) return true;
  // The hook reads the pair from W and X, the position from Y and the span from Z, so all four
  // must be set before it is called.
  ExpSetN(varW, m.i);
  ExpSetN(varX, m.k);
  ExpSetR(varY, m.lon);
  ExpSetR(varZ, m.span);
  return FHookKeep(us.szHookMidpoint);
}

void PrintMidpointLine(int n, const RelMidpoint& m) {
  PrintF("%4d: ", n);
  PrintZodiac(m.lon);
  PrintCh(' ');
  if (us.fParallels) {
    AnsiColor(kNormal);
    PrintSz(SzAltitude(m.lat));
    PrintCh(' ');
  }
  PrintAspect(m.i, cp1.rgObjLon[m.i], MotionOf(cp1.rgObjDir[m.i]), evtPair, m.k, cp2.rgObjLon[m.k],
              MotionOf(cp2.rgObjDir[m.k]), 'M');
  AnsiColor(kNormal);
  PrintSz("- ");
  PrintSz(SzDegree(m.span));
  // The spherical span already takes in latitude, so the separate latitude difference is printed
  // only for the flat one.
  if (us.fParallels && !us.fHouses3D) {
    PrintCh(' ');
    PrintSz(SzDegree(std::fabs(cp1.rgObjLat[m.i] - cp2.rgObjLat[m.k])));
  }
  PrintSz(" degree span.\n");
}

}  // namespace

void ChartListingRelation() {
  const int cChart = CountCharts();
  PrintListingHeading(cChart);
  for (int obj : ObjectsShown()) {
    AnsiColor(kObjA[obj]);
    PrintF("%-4.4s:", szObjDisp[obj].c_str());
    for (int i = 1; i <= cChart; i++) {
      const ChartPoints& cp = *rgpcp[i];
      PrintCh(' ');
      PrintZodiac(cp.rgObjLon[obj]);
      // A negative speed marks the object retrograde in that chart.
      PrintF("%c ", cp.rgObjDir[obj] < 0.0 ? 'R' : ' ');
      PrintSz(SzAltitude(cp.rgObjLat[obj]));
    }
    AnsiColor(kMainA[3]);
    PrintCh(' ');
    PrintSz(SzDegree(RDelta(obj, cChart)));
    PrintCh('\n');
  }
  AnsiColor(kNormal);
}

void ChartGridRelation() {
  // Prints nothing without a grid. The cells are only read here, so the grid of chart 1 against
  // chart 2 must be in place beforehand.
  if (grid == nullptr) return;
  // Interpretation replaces the table for aspects only; a midpoint grid is drawn even with it on.
  if (us.fShowInterpretation && !us.fGridMidpoints) {
    InterpretGridRelation();
    return;
  }
  const std::vector<int> objs = ObjectsShown();
  PrintGridColumnHeading(objs);
  const int cLine = is.fShowSeconds ? 5 : 4;
  for (int y : objs) {
    for (int line = 1; line <= cLine; line++) {
      PrintRowLabel(y, line);
      for (int x : objs) {
        PrintSeparator(line == 1);
        if (line == 1) {
          if (us.nCharMode)
            PrintTab(chBoxHorizontal, 3);
          else
            PrintSz("---");
        } else {
          PrintGridCell(x, y, line);
        }
      }
      AnsiColor(kNormal);
      PrintCh('\n');
    }
  }
}

void ChartAspectRelation() {
  if (grid == nullptr) return;
  // One entry more than the number of aspects, because aspects count from 1 and are used directly
  // as the index.
  std::array<int, cAspectAll + 1> aspectCounts{};
  std::array<int, cObj> objectCounts{};
  int count = 0;
  double total = 0.0;
  for (const RelAspect& r : CollectAspects(ObjectsShown())) {
    aspectCounts[r.asp]++;
    // Both ends are counted, so an object in aspect to its own place in the other chart adds two.
    objectCounts[r.y]++;
    objectCounts[r.x]++;
    count++;
    if (us.fShowInterpretation) {
      InterpretAspectRelation(r.y, r.x);
      AnsiColor(kNormal);
    } else {
      PrintAspectLine(count, r);
    }
    // Power is summed for interpreted aspects as well, so the summary is the same in both forms of
    // output.
    total += r.power / rPowerScale;
  }
  PrintAspectSummary(aspectCounts.data(), objectCounts.data(), count, total);
}

void ChartMidpointRelation() {
  if (grid == nullptr) return;
  std::vector<RelMidpoint> list;
  for (int i = 0; i <= is.nObjectMax && i < cObj; i++) {
    if (ignore[i]) continue;
    // Runs over all k, not just those above i: object 1 of chart 1 with object 2 of chart 2 is a
    // different midpoint from the reverse. Ten objects give 100 entries.
    for (int k = 0; k <= is.nObjectMax && k < cObj; k++)
      if (!ignore[k]) list.push_back(MakeMidpoint(i, k));
  }
  // Ascending positions; equal positions by the smaller first object, then the smaller second.
  std::stable_sort(list.begin(), list.end(), [](const RelMidpoint& a, const RelMidpoint& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.i != b.i) return a.i < b.i;
    return a.k < b.k;
  });
  std::array<int, cSign + 1> signCounts{};
  int count = 0;
  long totalSpan = 0;
  for (const RelMidpoint& m : list) {
    // Filtered before counting, so the numbers printed run without gaps and the summary covers
    // only the midpoints kept.
    if (!FMidpointKept(m)) continue;
    // Whole signs in the key give the sign number: 223200 / 108000 + 1 = 3. A key past the last
    // sign is counted in the last one, which keeps the index inside the array.
    signCounts[m.key / nSecPerSign + 1 <= cSign ? m.key / nSecPerSign + 1 : cSign]++;
    // Each span is cut to whole seconds before it is added.
    totalSpan += static_cast<long>(m.span * nSecondsPerDegree);
    count++;
    if (us.fShowInterpretation) {
      InterpretMidpointRelation(m.i, m.k);
      AnsiColor(kNormal);
    } else {
      PrintMidpointLine(count, m);
    }
  }
  PrintMidpointSummary(signCounts.data(), count, totalSpan);
}
