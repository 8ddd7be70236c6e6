// Aspect lists ranked by transit influence: the aspects of the current chart, and the transits of one moment to
// the natal chart.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/aspects.h"
#include "calc/calendar.h"
#include "calc/cast.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/relation.h"
#include "textcharts/searches/common.h"

namespace {

// Turns a grid of aspects into a ranked, printed list. Both chart functions first have the grid
// filled with signed orbs, then copy each aspect found into an entry with a power, sort the
// entries by the key chosen in the settings, and print them with a summary. One reads the chart
// already in cp0; the other keeps that chart in cp1, casts a second into cp2 and relates the two.
// The grid, the chart points and the settings are shared state, so filling must precede reading.
enum { sortPower = 0, sortOrb, sortOrbSigned, sortFirst, sortSecond, sortAspect, sortLonFirst, sortLonSecond, sortMid };
// Packs two object numbers into one sortable value: objects 3 and 7 give 3 * 130 + 7 = 397. The
// order is by first object, then second, only while object numbers stay below this value.
constexpr int cObjKey = 130;  // Multiplier of the object keys.
constexpr char chDegreeCp437 = '\xF8';

// In the transit list, first is the transiting object and second the natal one; within a single
// chart, first is the lower-numbered object.
struct Entry {
  int first, asp, second;
  double power;
  double orb;  // Degrees, negative when applying.
  double lonFirst, lonSecond;
};

// The counts and total are kept in step by Add, so entries must go in through it. An aspect counts
// once for each of its two objects, and a return therefore counts twice for the same object.
struct InfluenceList {
  std::vector<Entry> entries;
  std::array<int, cAspectAll + 1> aspectCounts{};
  std::array<int, cObj> objectCounts{};
  double total = 0.0;
};

// Objects numbered above objStarsEntry share that one entry of the influence tables.
int Capped(int obj) {
  return std::min(obj, objStarsEntry);
}

void Add(InfluenceList* list, const Entry& e) {
  list->entries.push_back(e);
  if (e.asp >= 0 && e.asp <= cAspectAll) list->aspectCounts[e.asp]++;
  list->objectCounts[e.first]++;
  list->objectCounts[e.second]++;
  list->total += e.power;
}

// Smaller keys print first, so power is negated to put the strongest on top. With the signed orb,
// -5 comes before -1 and then 2: the widest applying aspect leads.
double Key(const Entry& e) {
  switch (us.nAspSortKey) {
    case sortPower: return -e.power;
    case sortOrb: return std::fabs(e.orb);
    case sortOrbSigned: return e.orb;
    case sortFirst: return e.first * cObjKey + e.second;
    case sortSecond: return e.second * cObjKey + e.first;
    case sortAspect: return (e.asp * cObjKey + e.first) * cObjKey + e.second;
    case sortLonFirst: return e.lonFirst;
    case sortLonSecond: return e.lonSecond;
    case sortMid: return Midpoint(e.lonFirst, e.lonSecond);
    default: return -e.power;
  }
}

// Entries with equal keys come out in the reverse of the order found.
void Sort(InfluenceList* list) {
  std::reverse(list->entries.begin(), list->entries.end());
  // The sort has to be stable, or the reversed order of equal keys would be lost.
  std::stable_sort(list->entries.begin(), list->entries.end(),
                   [](const Entry& a, const Entry& b) { return Key(a) < Key(b); });
}

void PrintOrb(double orb, const char* szLead) {
  AnsiColor(kMainA[orb < 0.0 ? 1 : 2]);
  // Works in whole seconds of arc: an orb of -2.5 gives 9000, printed as app, 2 degrees and 30
  // minutes. An orb of exactly 0 prints as sep.
  int total = NClamp(std::fabs(orb) * nSecondsPerDegree);
  char chDeg = us.nCharMode == 0 ? ':' : chDegreeCp437;
  PrintF("%s%s%2d%c%02d'", szLead, orb < 0.0 ? "app" : "sep", total / nSecondsPerDegree, chDeg, total / 60 % 60);
  if (is.fShowSeconds) PrintF("%02d\"", total % 60);
}

void PrintSummary(InfluenceList* list) {
  PrintAspectSummary(list->aspectCounts.data(), list->objectCounts.data(), static_cast<int>(list->entries.size()),
                     list->total);
}

}  // namespace

void ChartInDayInfluence() {
  int fAppSep = us.fAppSepOrbs;
  us.fAppSepOrbs = 1;  // Every orb signed: negative applying, positive separating.
  bool fGrid = FCreateGrid(0);
  // Restored before the failure check, so an early return leaves the user's setting unchanged.
  us.fAppSepOrbs = fAppSep;
  if (!fGrid) return;
  InfluenceList list;
  int last = std::min(is.nObjectMax, cObj - 1);
  for (int j = 1; j <= last; j++) {
    if (ignore[j]) continue;
    // Visits each pair once, with the lower number as the first grid index.
    for (int k = 0; k < j; k++) {
      if (ignore[k]) continue;
      int a = grid->rgGridNam[k][j];
      if (a < 1 || a > cAspectAll) continue;
      double orb = grid->rgGridVal[k][j] / static_cast<double>(nSecondsPerDegree);
      // Both influences are quartered: 40 and 20 with an aspect influence of 1 and a closeness of
      // 0.5 give 10 * 5 * 0.5 = 25.
      double power =
          rTransitInf[Capped(k)] / 4.0 * (rTransitInf[Capped(j)] / 4.0) * rAspInf[a] * RCloseness(orb, GetOrb(k, j, a));
      Add(&list, {k, a, j, power, orb, cp0.rgObjLon[k], cp0.rgObjLon[j]});
    }
  }
  if (list.entries.empty()) {
    PrintSz("Empty transit aspect list.\n");
    return;
  }
  Sort(&list);
  int rank = 0;
  for (const Entry& e : list.entries) {
    PrintF("%3d: ", ++rank);
    PrintAspect(e.first, RShownPosition(cp0, e.first), static_cast<int>(RSgn(cp0.rgObjDir[e.first])), e.asp, e.second,
                RShownPosition(cp0, e.second), static_cast<int>(RSgn(cp0.rgObjDir[e.second])), 'D');
    PrintOrb(e.orb, " - ");
    AnsiColor(kMainA[5]);
    PrintF(" - power:%6.2f", e.power);
    // Also ends the line and prints any interpretation; -1 means there is no void-of-course time
    // to show.
    PrintInDayEvent(e.first, e.asp, e.second, -1);
  }
  PrintSummary(&list);
}

void ChartTransitInfluence(int fProgressed) {
  // Given positions can receive transits, but have no moment to progress.
  if (fProgressed && FNoTimeOrSpace()) return;
  SearchGuard guard;
  // The natal chart must be saved before the cast below replaces cp0.
  cp1 = cp0;
  int last = std::min(is.nObjectMax, cObj - 1);
  std::array<unsigned char, cObj> ignoreSaved = ignore;
  // The transiting objects have their own ignore list, which stands in for the natal one during
  // the cast only.
  for (int obj = 0; obj <= last; obj++) ignore[obj] = ignore2[obj];
  ciCore = ciMain;
  ciCore.nMonth = ciTran.nMonth;
  ciCore.nDay = ciTran.nDay;
  ciCore.nYear = ciTran.nYear;
  // A date alone takes the chart's time of day; the clock's reading belongs to the zone it was read in.
  ciCore.rTime = is.nTransitMoment == transitDate ? ciMain.rTime : ciTran.rTime;
  if (is.nTransitMoment == transitClock) {
    ciCore.rZone = ciTran.rZone;
    ciCore.rDaylight = ciTran.rDaylight;
  }
  us.fProgressed = fProgressed;
  if (fProgressed) {
    // The target date is taken while ciCore still holds the transit moment; ciCore then returns to
    // the natal data, from which the progressed chart is cast.
    is.rProgressTargetJD = MdytszlToJulian(ciCore.nMonth, ciCore.nDay, ciCore.nYear, ciCore.rTime, ciCore.rDaylight,
                                           ciCore.rZone, ciCore.rLongitude);
    ciCore = ciMain;
  }
  CastChart(0);
  cp2 = cp0;
  ignore = ignoreSaved;

  // Natal speeds are taken out, so that applying and separating depend on the transiting object alone.
  std::array<double, cObj> speeds = cp1.rgObjDir, speedsY = cp1.rgObjDirY;
  cp1.rgObjDir.fill(0.0);
  cp1.rgObjDirY.fill(0.0);
  int fAppSep = us.fAppSepOrbs;
  us.fAppSepOrbs = 1;
  bool fGrid = FCreateGridRelation(0);
  us.fAppSepOrbs = fAppSep;
  // Printing needs the real natal speeds again to show each object's direction.
  cp1.rgObjDir = speeds;
  cp1.rgObjDirY = speedsY;
  if (!fGrid) return;

  InfluenceList list;
  for (int t = 0; t <= last; t++) {
    if (ignore2[t]) continue;
    // Runs over the full square, since a transiting A to natal B and a transiting B to natal A are
    // different aspects. A return search keeps only an object's aspects to its own natal place.
    for (int n = 0; n <= last; n++) {
      if (ignore[n] || (is.fReturnSearch && n != t)) continue;
      int a = grid->rgGridNam[t][n];
      if (a < 1 || a > cAspectAll) continue;
      double orb = grid->rgGridVal[t][n] / static_cast<double>(nSecondsPerDegree);
      // Only the natal influence is quartered here, so these powers are not on the scale of the
      // single-chart list: natal 20, transiting 40, aspect 1 and closeness 0.5 give 5 * 40 * 0.5 =
      // 100.
      double power = rObjInf[Capped(n)] / 4.0 * rTransitInf[Capped(t)] * rAspInf[a] * RCloseness(orb, GetOrb(t, n, a));
      Add(&list, {t, a, n, power, orb, cp2.rgObjLon[t], cp1.rgObjLon[n]});
    }
  }
  if (list.entries.empty()) {
    PrintSz("Empty transit list.\n");
    return;
  }
  Sort(&list);
  int rank = 0;
  for (const Entry& e : list.entries) {
    PrintF("%3d: ", ++rank);
    PrintAspect(e.first, RShownPosition(cp2, e.first), static_cast<int>(RSgn(cp2.rgObjDir[e.first])), e.asp, e.second,
                RShownPosition(cp1, e.second), static_cast<int>(RSgn(cp1.rgObjDir[e.second])), fProgressed ? 'U' : 'T');
    PrintOrb(e.orb, "- ");
    AnsiColor(kMainA[5]);
    PrintF(" - power: %5.2f", e.power);
    // With parallels on, the conjunction code stands for a parallel of declination, which is no
    // return to the natal longitude.
    if (e.asp == aspConjunct && e.first == e.second && !us.fParallels) {
      AnsiColor(kMainA[1]);
      PrintSz(is.fShowSeconds ? " Return" : " R");
    }
    PrintCh('\n');
    if (us.fShowInterpretation) InterpretTransit(e.first, e.asp, e.second);
    AnsiColor(kNormal);
  }
  PrintSummary(&list);
}
