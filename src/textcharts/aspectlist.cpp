// The aspect list and the midpoint list of one chart, with their summaries and the aspects to a point.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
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

constexpr int cSummaryPerLine = 8;
constexpr int cSignsPerLine = 6;
// 30 degrees of 3600 seconds each, the unit in which midpoint keys are kept.
constexpr int nSecondsPerSign = 108000;
constexpr double rPowerScale = 1000.0;  // Powers are kept as whole thousandths.
constexpr int nKeyBase = 130;           // Object keys combine two positions as first x 130 + second.

// The values are what us.nAspSortKey holds, so their order is fixed by that setting. sortPower has
// no case in RAspectKey and falls to its default.
enum {
  sortPower = 0,
  sortOrb,
  sortOrbSigned,
  sortFirst,
  sortSecond,
  sortAspect,
  sortFirstPos,
  sortSecondPos,
  sortMidpoint
};
int SgnOf(double r) {
  return static_cast<int>(RSgn(r));
}

}  // namespace

// An orb of exactly 0 counts as separating, or '+'.
char ChOrbSign(int orbSeconds) {
  if (us.fAppSepOrbs) return orbSeconds < 0 ? 'a' : 's';
  return orbSeconds < 0 ? '-' : '+';
}

// The sign shows only in the character and the colour, so the digits come from the absolute value:
// -5025 gives 1 degree, 23 minutes and, when seconds are shown, 45. Without seconds the rest is
// cut off, not rounded. The colour stays set, so callers choose their own afterwards.
void PrintOrbText(const char* szLead, int orbSeconds) {
  const int s = std::abs(orbSeconds);
  AnsiColor(orbSeconds < 0 ? kMainA[1] : kMainA[2]);
  PrintF("%s%c%d%c%02d'", szLead, ChOrbSign(orbSeconds), s / nSecondsPerDegree, ChDegreeBox(':'), (s / 60) % 60);
  if (is.fShowSeconds) PrintF("%02d\"", s % 60);
}

// Averages the two objects' influences, then scales by the aspect's influence and the closeness.
// With influences 30 and 20, aspect 0.8 and closeness 0.5 this is 50 x 0.8 x 0.5 x 0.5 = 10.0,
// returned as 10000. Objects beyond objStarsEntry share that entry's influence.
int NAspectPower(int obj1, int obj2, int asp, int orbSeconds) {
  const double rPower = (rObjInf[std::min(obj1, objStarsEntry)] + rObjInf[std::min(obj2, objStarsEntry)]) *
                        rAspInf[asp] * 0.5 * RCloseness(orbSeconds / 3600.0, GetOrb(obj2, obj1, asp));
  int nPower = NTruncate(rPower * rPowerScale);
  // The hook sees z in thousandths, and its answer is taken in the same unit. The list, the sort
  // and the totals then use the changed power.
  if (FHookOn(us.szHookAspPower)) {
    ExpSetN(varW, obj1);
    ExpSetN(varX, asp);
    ExpSetN(varY, obj2);
    ExpSetN(varZ, nPower);
    RunHook(us.szHookAspPower);
    nPower = NHookGet(varZ, nPower);
  }
  return nPower;
}

namespace {

struct AspectEntry {
  int x, y, g;
  int orbSeconds;
  int nPower;  // Thousandths.
  double rKey;
};

// The list is sorted by descending key, so an order that should run upwards returns a negated
// value. For sortOrb, orbs of 600 and -1200 seconds give -600 and -1200, and the tighter aspect
// comes first.
double RAspectKey(const AspectEntry& e, const std::array<int, cObj>& rgpos) {
  switch (us.nAspSortKey) {
    case sortOrb: return -std::abs(e.orbSeconds);
    case sortOrbSigned: return -e.orbSeconds;
    // Uses places in the display order rather than object numbers: places 2 and 5 give -265,
    // places 3 and 4 give -394, so the first pair leads.
    case sortFirst: return -(static_cast<double>(nKeyBase) * rgpos[e.x] + rgpos[e.y]);
    case sortSecond: return -(static_cast<double>(nKeyBase) * rgpos[e.y] + rgpos[e.x]);
    case sortAspect: return -(static_cast<double>(nKeyBase) * nKeyBase * e.g + nKeyBase * e.x + e.y);
    // Cut to whole seconds of arc, so positions within the same second tie and the comparison
    // falls back to the object numbers.
    case sortFirstPos: return -std::floor(cp0.rgObjLon[e.x] * 3600.0);
    case sortSecondPos: return -std::floor(cp0.rgObjLon[e.y] * 3600.0);
    case sortMidpoint: return -std::floor(Midpoint(cp0.rgObjLon[e.x], cp0.rgObjLon[e.y]) * 3600.0);
    default: return e.nPower;
  }
}

// Reads the half of the grid where the first index is the smaller, so each pair appears once. The
// grid must have been made beforehand; CollectMidpoints reads the other half.
std::vector<AspectEntry> CollectAspects() {
  std::vector<AspectEntry> rgEntry;
  std::array<int, cObj> rgpos = DisplayPositions();
  for (int x = 0; x <= is.nObjectMax && x < cObj; x++) {
    if (ignore[x]) continue;
    for (int y = x + 1; y <= is.nObjectMax && y < cObj; y++) {
      if (ignore[y]) continue;
      int g = grid->rgGridNam[x][y];
      // Drops pairs without an aspect and keeps g usable as an index into the aspect tables and
      // counters.
      if (g < 1 || g > cAspect) continue;
      AspectEntry e{x, y, g, grid->rgGridVal[x][y], 0, 0.0};
      // The power has to be known before the key, because the default sort key is the power
      // itself.
      e.nPower = NAspectPower(x, y, g, e.orbSeconds);
      e.rKey = RAspectKey(e, rgpos);
      rgEntry.push_back(e);
    }
  }
  // Higher keys first; of equal keys the smaller second object, then the smaller first object.
  std::stable_sort(rgEntry.begin(), rgEntry.end(), [](const AspectEntry& a, const AspectEntry& b) {
    if (a.rKey != b.rKey) return a.rKey > b.rKey;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  });
  return rgEntry;
}

// Writes no line end of its own: PrintInDayEvent closes the line, and its -1 says that no void of
// course starts here.
void PrintAspectLine(int n, const AspectEntry& e) {
  PrintF("%3d: ", n);
  PrintAspect(e.x, RShownPosition(cp0, e.x), SgnOf(cp0.rgObjDir[e.x]), e.g, e.y, RShownPosition(cp0, e.y),
              SgnOf(cp0.rgObjDir[e.y]), 'a');
  PrintOrbText(" - orb: ", e.orbSeconds);
  AnsiColor(kMainA[5]);
  PrintF(" - power: %5.2f", e.nPower / rPowerScale);
  PrintInDayEvent(e.x, e.g, e.y, -1);
}

// Entries of a summary separated by three blanks, a fixed number to a line.
void PrintSummaryEntry(int* pc, int cPerLine) {
  // The separator goes before an entry, so nothing trails the last one. With 8 to a line, the
  // ninth entry finds *pc at 8 and starts a new line.
  if (*pc > 0) PrintSz(*pc % cPerLine == 0 ? "\n" : "   ");
  (*pc)++;
}

struct MidpointEntry {
  int i, j;
  int nKey;  // Absolute position of the midpoint in seconds of arc.
};

std::vector<MidpointEntry> CollectMidpoints() {
  std::vector<MidpointEntry> rgEntry;
  for (int i = 0; i <= is.nObjectMax && i < cObj; i++) {
    if (ignore[i]) continue;
    for (int j = i + 1; j <= is.nObjectMax && j < cObj; j++) {
      if (ignore[j]) continue;
      // In this half of the grid the name is the midpoint's sign and the value its seconds within
      // that sign. Sign 3 with 3600 seconds gives 2 x 108000 + 3600 = 219600, which is 61 degrees.
      int sign = grid->rgGridNam[j][i];
      rgEntry.push_back({i, j, (sign - 1) * nSecondsPerSign + grid->rgGridVal[j][i]});
    }
  }
  // Runs upwards through the zodiac, unlike the aspect list, with equal positions ordered by
  // object numbers.
  std::stable_sort(rgEntry.begin(), rgEntry.end(), [](const MidpointEntry& a, const MidpointEntry& b) {
    if (a.nKey != b.nKey) return a.nKey < b.nKey;
    if (a.i != b.i) return a.i < b.i;
    return a.j < b.j;
  });
  return rgEntry;
}

struct MidpointValue {
  double lon, lat, span;
};

// Works from the chart's positions instead of the grid, since the latitude and the span are needed
// too. With fHouses3D the point and the span are taken on the sphere; otherwise longitude and
// latitude are treated separately, so latitudes 4 and -2 give 1.
MidpointValue MidpointOf(int i, int j) {
  double lon1 = cp0.rgObjLon[i], lat1 = cp0.rgObjLat[i], lon2 = cp0.rgObjLon[j], lat2 = cp0.rgObjLat[j];
  MidpointValue m{};
  if (us.fHouses3D) {
    SphRatio(lon1, lat1, lon2, lat2, 0.5, &m.lon, &m.lat);
    m.span = SphDistance(lon1, lat1, lon2, lat2);
  } else {
    m.lon = Midpoint(lon1, lon2);
    m.lat = (lat1 + lat2) / 2.0;
    m.span = MinDistance(lon1, lon2);
  }
  // A span that is not a number would spoil the total, and its conversion to an integer in
  // ChartMidpoint would be undefined.
  if (!std::isfinite(m.span)) m.span = 0.0;
  return m;
}

void PrintMidpointLine(int n, const MidpointEntry& e, const MidpointValue& m) {
  int i = e.i, j = e.j;
  PrintF("%4d: ", n);
  PrintZodiac(m.lon);
  PrintSz(" ");
  if (us.fParallels) {
    AnsiColor(kNormal);
    PrintSz(SzAltitude(m.lat));
    PrintSz(" ");
  }
  PrintAspect(i, cp0.rgObjLon[i], SgnOf(cp0.rgObjDir[i]), evtPair, j, cp0.rgObjLon[j], SgnOf(cp0.rgObjDir[j]), 'm');
  AnsiColor(kNormal);
  PrintSz(" - ");
  PrintSz(SzDegree(m.span));
  // The spherical span already takes latitude into account, so the separate latitude difference is
  // added only for the flat one.
  if (us.fParallels && !us.fHouses3D) {
    PrintSz(" ");
    PrintSz(SzDegree(std::fabs(cp0.rgObjLat[i] - cp0.rgObjLat[j])));
  }
  PrintSz(" degree span.\n");
  // The midpoint moves at the mean of the two speeds, so 1.0 and 0.5 give 0.75. The first object's
  // orbs and restrictions are applied.
  if (us.fMidAspects) PrintAspectsToPoint(m.lon, i, (cp0.rgObjDir[i] + cp0.rgObjDir[j]) / 2.0, "Midpoint");
}

}  // namespace

// Needs the aspect grid in place. Entries count towards the summary whether they are printed as
// lines or as interpretations, and the object counts add up to twice the number of aspects.
void ChartAspect() {
  std::array<int, cAspectAll + 1> rgcAsp{};
  std::array<int, cObj> rgcObj{};
  int count = 0;
  double rTotal = 0.0;
  for (const AspectEntry& e : CollectAspects()) {
    rgcAsp[e.g]++;
    rgcObj[e.x]++;
    rgcObj[e.y]++;
    count++;
    if (us.fShowInterpretation) {
      InterpretAspect(e.x, e.y);
      AnsiColor(kNormal);
    } else {
      PrintAspectLine(count, e);
    }
    rTotal += e.nPower / rPowerScale;
  }
  PrintAspectSummary(rgcAsp.data(), rgcObj.data(), count, rTotal);
}

void PrintAspectSummary(int* aspectCounts, int* objectCounts, int count, double totalPower) {
  if (FHookOn(us.szHookAspSummary)) {
    ExpSetN(varY, count);
    ExpSetR(varZ, totalPower);
    RunHook(us.szHookAspSummary);
  }
  // Comes after the hook, which therefore also runs for an empty list, and before the average,
  // which divides by count.
  if (count == 0) {
    PrintSz("No aspects in list.\n");
    return;
  }
  if (!us.fAspSummary) return;
  PrintF("\nSum power: %.2f - Average power: %.2f\n", totalPower, totalPower / count);
  int cAsp =
      us.fParallels ? std::min(us.nAspectCount, static_cast<int>(aspOpposite)) : std::min(us.nAspectCount, cAspect);
  int c = 0;
  for (int asp = 1; asp <= cAsp; asp++) {
    // Leaves out restricted aspects and those whose orb is negative.
    if (ignorea[asp] || rAspOrb[asp] < 0.0) continue;
    PrintSummaryEntry(&c, cSummaryPerLine);
    AnsiColor(kAspA[asp]);
    PrintF("%s:%3d", SzAspectAbbrev(asp), aspectCounts[asp]);
  }
  PrintSz("\n");
  c = 0;
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++) {
    if (ignore[obj]) continue;
    PrintSummaryEntry(&c, cSummaryPerLine);
    AnsiColor(kObjA[obj]);
    PrintF("%.3s:%3d", szObjDisp[obj].c_str(), objectCounts[obj]);
  }
  PrintSz("\n");
  AnsiColor(kNormal);
}

// A midpoint must pass the required object and the hook before it is counted, so line numbers have
// no gaps and the summary covers just the midpoints shown.
void ChartMidpoint() {
  std::array<int, cSign + 1> rgcSign{};
  int count = 0;
  long lTotal = 0;
  if (is.nObjectMax > 0) {
    for (const MidpointEntry& e : CollectMidpoints()) {
      // A negative objRequired means no object is required; otherwise it may be either one of the
      // pair.
      if (us.objRequired >= 0 && us.objRequired != e.i && us.objRequired != e.j) continue;
      MidpointValue m = MidpointOf(e.i, e.j);
      if (FHookOn(us.szHookMidpoint)) {
        ExpSetN(varW, e.i);
        ExpSetN(varX, e.j);
        ExpSetR(varY, m.lon);
        ExpSetR(varZ, m.span);
        if (!FHookKeep(us.szHookMidpoint)) continue;
      }
      // A key of 219600 gives 2 + 1 = sign 3. The range test keeps an odd grid value from indexing
      // outside the counters.
      int sign = e.nKey / nSecondsPerSign + 1;
      if (sign >= signAries && sign <= signPisces) rgcSign[sign]++;
      lTotal += static_cast<long>(m.span * 3600.0);
      count++;
      if (us.fShowInterpretation) {
        InterpretMidpoint(e.i, e.j);
        AnsiColor(kNormal);
      } else {
        PrintMidpointLine(count, e, m);
      }
    }
  }
  PrintMidpointSummary(rgcSign.data(), count, lTotal);
}

// The total is in seconds of arc: two spans adding up to 216000 average 30 degrees. The empty case
// returns before that division.
void PrintMidpointSummary(int* signCounts, int count, long totalSpanSeconds) {
  if (count == 0) {
    PrintSz("No midpoints in list.\n");
    return;
  }
  if (!us.fMidSummary) return;
  PrintSz("\nAverage span: ");
  PrintSz(SzDegree(static_cast<double>(totalSpanSeconds) / count / 3600.0));
  PrintSz("\n");
  int c = 0;
  for (int sign = signAries; sign <= signPisces; sign++) {
    PrintSummaryEntry(&c, cSignsPerLine);
    AnsiColor(KSignA(sign));
    PrintF("%.3s:%3d", szSignName[sign], signCounts[sign]);
  }
  PrintSz("\n");
  AnsiColor(kNormal);
}

// Goes through the objects in display order and tries the aspects from the highest number down. It
// does not stop at a match, so overlapping orbs can give one object several lines.
void PrintAspectsToPoint(double position, int object, double speed, const char* label) {
  std::array<int, cObj> rgpos = DisplayPositions();
  for (int k = 0; k < cObj; k++) {
    int o = rgobjList[k];
    if (!FValidObj(o) || o > is.nObjectMax || ignore[o]) continue;
    double d = MinDistance(cp0.rgObjLon[o], position);
    for (int a = std::min(us.nAspectCount, cAspect); a >= 1; a--) {
      // With no object given, each object is paired with itself for the restriction and orb
      // lookups.
      int q = object < 0 ? o : object;
      if (!FAcceptAspect(o, a, q)) continue;
      double e = d - rAspAngle[a];
      // The limit itself is outside the orb. A distance of 118.5 from an aspect of 120 gives e =
      // -1.5, which passes an orb of 2 but not one of 1.5.
      if (!(GetOrb(o, q, a) > std::fabs(e))) continue;
      // Turns the sign from narrower or wider into applying or separating, using the side the
      // point lies on and the relative speed. One negative factor flips e, two cancel out;
      // ChOrbSign reads a result below 0 as applying.
      if (us.fAppSepOrbs)
        e *= (MinDifference(cp0.rgObjLon[o], position) < 0.0 ? -1.0 : 1.0) *
             (speed - cp0.rgObjDir[o] < 0.0 ? -1.0 : 1.0);
      if (FHookOn(us.szHookMidAspect)) {
        ExpSetR(varV, position);
        ExpSetR(varW, speed);
        ExpSetN(varX, a);
        // The hook receives the object's place in the display order here, not its number.
        ExpSetN(varY, rgpos[o]);
        ExpSetR(varZ, e);
        if (!FHookKeep(us.szHookMidAspect)) continue;
      }
      PrintF("      %s ", label);
      PrintZodiac(position);
      PrintSz(" makes ");
      AnsiColor(kAspA[a]);
      PrintSz(szAspectAbbrevDisp[a]);
      AnsiColor(kNormal);
      PrintSz(" to ");
      AnsiColor(kObjA[o]);
      PrintF("%-10.10s ", szObjDisp[o].c_str());
      PrintOrbText("- orb: ", static_cast<int>(e * 3600.0));
      PrintSz("\n");
      AnsiColor(kNormal);
    }
  }
}
