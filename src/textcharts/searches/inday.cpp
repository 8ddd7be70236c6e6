// The in-day search: samples each day of the period, compares every sample with the one before it, and prints the
// events found between them in time order. An event found between two samples is timed by casting the chart
// between them until the quantity that crosses is pinned to within a second.
#include "textcharts/searches/inday.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "calc/aspects.h"
#include "calc/calendar.h"
#include "calc/cast.h"
#include "calc/clock.h"
#include "calc/eclipse.h"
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
#include "textcharts/searches/common.h"

namespace {

constexpr int cHeldBeforeBatch = 100;  // A continuous search prints a batch once it holds more than this.
constexpr int cBatch = 50;
constexpr int cLunarAspectLast = aspSextile;  // Aspects of the Moon that end a void-of-course period.
constexpr int objLastClassic = objPluto;

// What one search keeps for its whole run.
struct InDaySearch {
  ObjectList objs;
  std::vector<unsigned char> accept;  // By aspect and list positions of the two objects.
  int cAsp = 0;
  double rStep = 0.0;  // Minutes per interval.
  int fProgressed = 0;
  std::array<double, cObj> rgPar1{}, rgPar2{};  // Parallel values of the two samples.
};

bool FAccepted(const InDaySearch& s, int asp, int p, int q) {
  return s.accept[(static_cast<size_t>(asp) * cObj + p) * cObj + q] != 0;
}

void PrepareSearch(InDaySearch* s, int fProgressed, int divisions) {
  s->fProgressed = fProgressed;
  s->rStep = rMinutesPerDay / divisions;
  for (int i = 0; i <= is.nObjectMax && i < cObj; i++) {
    if (ignore[i]) continue;
    if (i >= objFortune && i <= objLastCusp && !us.fGraphAllObjects && !fProgressed) continue;
    s->objs.rgobj[s->objs.count++] = i;
  }
  s->cAsp = us.fParallels ? std::min(us.nAspectCount, 2) : std::min(us.nAspectCount, cAspect);
  s->accept.assign(static_cast<size_t>(s->cAsp + 1) * cObj * cObj, 0);
  for (int asp = 1; asp <= s->cAsp; asp++)
    for (int p = 0; p < s->objs.count; p++)
      for (int q = p + 1; q < s->objs.count; q++)
        s->accept[(static_cast<size_t>(asp) * cObj + p) * cObj + q] =
            FAcceptAspect(s->objs.rgobj[p], -asp, s->objs.rgobj[q]) ? 1 : 0;
}

// Where the events of one day go, and the day and kind of search whose chart is cast to refine them.
struct DayEvents {
  std::vector<InDayInfo>* rg;
  int count;
  int month, day, year;
  int fProgressed;
};

void Add(DayEvents* ev, int src, int asp, int dest, double time, double pos1, double pos2, int mot1, int mot2) {
  InDayInfo e;
  e.nSource = static_cast<int16_t>(src);
  e.nAspect = static_cast<int16_t>(asp);
  e.nDest = dest;
  e.nMonth = static_cast<int8_t>(ev->month);
  e.nDay = static_cast<int8_t>(ev->day);
  e.nYear = ev->year;
  e.rTime = time;
  e.rPos1 = pos1;
  e.rPos2 = pos2;
  e.nMotion1 = static_cast<int8_t>(mot1);
  e.nMotion2 = static_cast<int8_t>(mot2);
  ev->rg->push_back(e);
  ev->count++;
}

// Casts the day's chart at a minute of the day; the result is in cp0.
const ChartPoints& CastAt(const DayEvents& ev, double minutes) {
  CastSample(ev.month, ev.day, ev.year, minutes / rMinutesPerHour, ciMain, ev.fProgressed);
  return cp0;
}

// The moment within interval t0..t0 + S at which quantity q of the chart crosses zero, refined from the two samples;
// the chart is left cast at that moment. fLinear is the fraction of the interval that a straight line between the
// samples gives, kept when the quantity does not change sign between them.
template <typename Quantity>
double RCrossing(const DayEvents& ev, double t0, double S, double fLinear, Quantity q) {
  double t =
      RRefineCrossing(t0, q(cp1), t0 + S, q(cp2), fLinear * S + t0, [&](double tAt) { return q(CastAt(ev, tAt)); });
  CastAt(ev, t);
  return t;
}

int Motion(double v1, double v2) {
  return static_cast<int>(RSgn(v1) + RSgn(v2));
}

// The degree step a longitude lies in, counting steps of width w from 0 Aries; a huge count of steps a sign makes
// numbers beyond int, so the arithmetic is wide.
long long NDegreeStepOf(double lon, double w, long long cStep) {
  long long a = static_cast<long long>(Mod(lon) / w);
  return a < cStep ? a : cStep - 1;
}

void DetectOneObject(int i, double t0, double S, DayEvents* ev) {
  double lon1 = cp1.rgObjLon[i], lon2 = cp2.rgObjLon[i], v1 = cp1.rgObjDir[i], v2 = cp2.rgObjDir[i];
  if (us.objRequired >= 0 && us.objRequired != i) return;
  bool fSignChange = false;
  int motion = Motion(v1, v2);
  if (!us.fSkipSignChange) {
    int s1 = SignOfLon(lon1) - 1, s2 = SignOfLon(lon2) - 1, ds = (s2 - s1 + cSign) % cSign;
    if (ds == 1 || ds == cSign - 1) {
      // The boundary between the two signs, whichever way the speed points.
      double boundary = rDegreesPerSign * (ds == 1 ? s2 : s1), span = MinDistance(lon1, lon2);
      double f = span > 0.0 ? MinDistance(lon1, boundary) / span : 0.0;
      double t =
          RCrossing(*ev, t0, S, f, [&](const ChartPoints& cp) { return MinDifference(boundary, cp.rgObjLon[i]); });
      Add(ev, i, evtSignChange, s2 + 1, t, rDegreesPerSign * s1, rDegreesPerSign * s1, motion, motion);
      fSignChange = true;
    }
    long long n = us.nSignDivisions;
    if (!fSignChange && n >= 2) {
      long long cStep = cSign * n;
      double w = rDegreesPerSign / static_cast<double>(n);
      long long a = NDegreeStepOf(lon1, w, cStep), b = NDegreeStepOf(lon2, w, cStep);
      long long db = ((b - a) % cStep + cStep) % cStep;
      long long v = db == 1 ? b : a;
      // A step number beyond the record's range cannot be reported.
      if ((db == 1 || db == cStep - 1) && v <= std::numeric_limits<int32_t>::max()) {
        double boundary = static_cast<double>(v) * w, span = MinDistance(lon1, lon2);
        double f = span > 0.0 ? MinDistance(lon1, boundary) / span : 0.0;
        double t =
            RCrossing(*ev, t0, S, f, [&](const ChartPoints& cp) { return MinDifference(boundary, cp.rgObjLon[i]); });
        int mot = v == b ? 1 : -1;
        Add(ev, i, evtDegreeStep, static_cast<int>(v), t, lon1, lon1, mot, mot);
      }
    }
  }
  if (!us.fSkipDirChange && (v1 < 0.0) != (v2 < 0.0)) {
    double f = std::fabs(v1) / (std::fabs(v1) + std::fabs(v2));
    double t = RCrossing(*ev, t0, S, f, [&](const ChartPoints& cp) { return cp.rgObjDir[i]; });
    Add(ev, i, evtStation, v2 < 0.0 ? 1 : 0, t, cp0.rgObjLon[i], cp0.rgObjLon[i], 0, 0);
  }
  double y1 = cp1.rgObjDirY[i], y2 = cp2.rgObjDirY[i];
  if (!us.fSkipLatDirChange && (y1 < 0.0) != (y2 < 0.0)) {
    double f = std::fabs(y1) / (std::fabs(y1) + std::fabs(y2));
    double t = RCrossing(*ev, t0, S, f, [&](const ChartPoints& cp) { return cp.rgObjDirY[i]; });
    Add(ev, i, evtLatitudeTurn, y2 < 0.0 ? 1 : 0, t, cp0.rgObjLat[i], cp0.rgObjLat[i], motion, motion);
  }
  double l1 = cp1.rgObjDirL[i], l2 = cp2.rgObjDirL[i];
  if (!us.fSkipDistDirChange && (l1 < 0.0) != (l2 < 0.0)) {
    double f = std::fabs(l1) / (std::fabs(l1) + std::fabs(l2));
    double t = RCrossing(*ev, t0, S, f, [&](const ChartPoints& cp) { return cp.rgObjDirL[i]; });
    Add(ev, i, evtDistanceTurn, l2 < 0.0 ? 1 : 0, t, cp0.rgObjLon[i], cp0.rgObjLon[i], motion, motion);
  }
}

void DetectLongitudeAspect(int i, int j, int asp, double t0, double S, DayEvents* ev) {
  double theta = rAspAngle[asp];
  double a1 = cp1.rgObjLon[i], a2 = cp2.rgObjLon[i], b1 = cp1.rgObjLon[j], b2 = cp2.rgObjLon[j];
  double moveA = MinDistance(a1, a2), moveB = MinDistance(b1, b2);
  // The separation changes by no more than the two moves together: far from the angle, nothing can perfect.
  if (std::fabs(MinDistance(a1, b1) - theta) > moveA + moveB + rMoveSlack) return;
  if (moveB > moveA) {
    SwapR(&a1, &b1);
    SwapR(&a2, &b2);
  }
  double t1 = MinDistance(b1, Mod(a1 - theta)), t2 = MinDistance(b2, Mod(a2 + theta));
  double shift = t2 > t1 ? theta : -theta;
  b1 = Mod(b1 + shift);
  b2 = Mod(b2 + shift);
  double d1 = MinDifference(a1, b1), d2 = MinDifference(a2, b2);
  if (MinDistance(Midpoint(a1, a2), Midpoint(b1, b2)) >= rFarSide) return;
  if (RSgn(d1) == RSgn(d2)) return;
  // Exact at the earlier sample: the interval that ends there has reported it.
  if (d1 == 0.0 && t0 > 0.0) return;
  double e1 = MinDifference(a1, a2), e2 = MinDifference(b1, b2), g = MinDifference(b1, a1);
  double f = e2 != e1 ? g / (e2 - e1) : 0.0;
  // The aspect is exact when the signed separation of j from i reaches the angle on the side where it lies.
  double sep1 = MinDifference(cp1.rgObjLon[i], cp1.rgObjLon[j]), sep2 = MinDifference(cp2.rgObjLon[i], cp2.rgObjLon[j]);
  double target = sep1 + sep2 >= 0.0 ? theta : -theta;
  double t = RCrossing(*ev, t0, S, std::fabs(f), [&](const ChartPoints& cp) {
    return MinDifference(target, MinDifference(cp.rgObjLon[i], cp.rgObjLon[j]));
  });
  Add(ev, i, asp, j, t, cp0.rgObjLon[i], cp0.rgObjLon[j], Motion(cp1.rgObjDir[i], cp2.rgObjDir[i]),
      Motion(cp1.rgObjDir[j], cp2.rgObjDir[j]));
}

void DetectParallel(const InDaySearch& s, int i, int j, int asp, double t0, double S, DayEvents* ev) {
  double a1 = s.rgPar1[i], a2 = s.rgPar2[i], b1 = s.rgPar1[j], b2 = s.rgPar2[j];
  double sign = asp == aspConjunct ? 1.0 : -1.0;  // The contraparallel mirrors the second object.
  double c1 = sign * b1, c2 = sign * b2;
  if (RSgn(c1 - a1) == RSgn(c2 - a2)) return;
  double den = (c2 - c1) - (a2 - a1);
  double f = den != 0.0 ? (a1 - c1) / den : 0.0;
  auto parallel = [](const ChartPoints& cp, int obj) { return DeclinationOf(cp.rgObjLon[obj], cp.rgObjLat[obj]); };
  auto apart = [&](double pi, double pj) { return sign * pj - pi; };
  double t = RRefineCrossing(t0, apart(a1, b1), t0 + S, apart(a2, b2), f * S + t0, [&](double tAt) {
    const ChartPoints& cp = CastAt(*ev, tAt);
    return apart(parallel(cp, i), parallel(cp, j));
  });
  CastAt(*ev, t);
  Add(ev, i, asp, j, t, parallel(cp0, i), parallel(cp0, j), Motion(cp1.rgObjDirY[i], cp2.rgObjDirY[i]),
      Motion(cp1.rgObjDirY[j], cp2.rgObjDirY[j]));
}

void DetectInterval(InDaySearch* s, int K, DayEvents* ev) {
  double S = s->rStep, t0 = (K - 1) * S;
  if (us.fParallels)
    for (int p = 0; p < s->objs.count; p++) {
      int o = s->objs.rgobj[p];
      s->rgPar1[o] = DeclinationOf(cp1.rgObjLon[o], cp1.rgObjLat[o]);
      s->rgPar2[o] = DeclinationOf(cp2.rgObjLon[o], cp2.rgObjLat[o]);
    }
  for (int p = 0; p < s->objs.count; p++) {
    int i = s->objs.rgobj[p];
    DetectOneObject(i, t0, S, ev);
    for (int q = p + 1; q < s->objs.count; q++) {
      int j = s->objs.rgobj[q];
      for (int asp = 1; asp <= s->cAsp; asp++) {
        if (!FAccepted(*s, asp, p, q)) continue;
        if (us.fParallels)
          DetectParallel(*s, i, j, asp, t0, S, ev);
        else
          DetectLongitudeAspect(i, j, asp, t0, S, ev);
      }
    }
  }
}

// Runs the void-of-course hook on the built-in answer.
bool FAskVoid(int v, const InDayInfo& e, bool fBuiltIn) {
  if (!FHookOn(us.szHookVoidCourse)) return fBuiltIn;
  ExpSetN(varV, v);
  ExpSetN(varW, e.nSource);
  ExpSetN(varX, e.nAspect);
  ExpSetN(varY, e.nDest);
  ExpSetN(varZ, fBuiltIn ? 1 : 0);
  RunHook(us.szHookVoidCourse);
  return NHookGet(varZ, fBuiltIn ? 1 : 0) != 0;
}

bool FLunarAspect(const InDayInfo& e) {
  bool f = e.nAspect >= aspConjunct && e.nAspect <= cLunarAspectLast &&
           ((e.nSource == objMoon && e.nDest <= objLastClassic) || (e.nSource <= objLastClassic && e.nDest == objMoon));
  return FAskVoid(0, e, f);
}

bool FMoonIngress(const InDayInfo& e) {
  return FAskVoid(1, e, e.nAspect == evtSignChange && e.nSource == objMoon);
}

// Seconds from a lunar aspect to the Moon's next sign change among the records held, or -1.
int NVoidSeconds(const InDayInfo* rg, int k, int nTotal) {
  const InDayInfo& e = rg[k];
  if (!FLunarAspect(e)) return -1;
  for (int l = k + 1; l < nTotal; l++) {
    if (FLunarAspect(rg[l])) return -1;
    if (!FMoonIngress(rg[l])) continue;
    // Whole days between the two dates, across months, years and the calendar reform alike.
    long long dd = MdyToJulian(rg[l].nMonth, rg[l].nDay, rg[l].nYear) - MdyToJulian(e.nMonth, e.nDay, e.nYear);
    return NClamp(static_cast<double>(dd) * cSecondsPerDay + (rg[l].rTime - e.rTime) * rSecondsPerMinute);
  }
  return -1;
}

// The eclipse kind and percentage that the day-event hook is told of.
int NEclipseOfEvent(const InDayInfo& e, double* percent) {
  *percent = 0.0;
  if (!us.fEclipseInfo || us.fParallels) return -1;
  if (e.nAspect == aspOpposite && e.nSource == objSun && FValidObj(e.nDest) && ObjOrbit(e.nDest) == us.objCentral)
    return NCheckEclipseLunar(us.objCentral, e.nDest, percent);
  if (e.nAspect == aspConjunct && FValidObj(e.nDest)) return NCheckEclipse(e.nSource, e.nDest, percent);
  return -1;
}

bool FHookKeepsEvent(const InDayInfo& e, int voidSeconds) {
  if (!FHookOn(us.szHookDayEvent)) return true;
  double percent = 0.0;
  int kind = NEclipseOfEvent(e, &percent);
  ExpSetN(varU, e.nSource);
  ExpSetN(varV, e.nAspect);
  ExpSetN(varW, e.nDest);
  ExpSetN(varX, voidSeconds);
  ExpSetN(varY, kind);
  ExpSetR(varZ, percent);
  return FHookKeep(us.szHookDayEvent);
}

bool FSameDay(const InDayInfo& a, const InDayInfo& b) {
  return a.nDay == b.nDay && a.nMonth == b.nMonth && a.nYear == b.nYear;
}

// How many of the held records a batch prints: a calendar never splits a day between two batches.
int NBatch(const InDayInfo* rg) {
  if (pfnDrawCalendarAspect == nullptr) return cBatch;
  int first = 0;
  while (first < cBatch && !FSameDay(rg[first], rg[cBatch])) first++;
  return first > 0 ? first : cBatch;
}

const char* SzEclipseKind(int kind) {
  return kind >= 0 && kind < static_cast<int>(szEclipse.size()) ? szEclipse[kind] : "";
}

void PrintPercent(double percent) {
  if (us.fShowSeconds) PrintF(" %.0f%%", percent);
}

bool FMoonLike(int obj) {
  return obj == objMoon || FMoonObj(obj);
}

}  // namespace

void PrintInDays(InDayInfo* rgEvents, int nPrint, int nTotal, int fProgressed) {
  int runStart = 0;
  for (int k = 0; k < nPrint; k++) {
    InDayInfo& e = rgEvents[k];
    int voidSeconds = NVoidSeconds(rgEvents, k, nTotal);
    int minutes = NClamp(e.rTime);
    int hour = minutes / cMinutesPerHour, minute = minutes % cMinutesPerHour;
    int seconds = us.fShowSeconds ? NClamp(e.rTime * rSecondsPerMinute) - minutes * cSecondsPerMinute : -1;
    ciSave = ciMain;
    ciSave.nMonth = e.nMonth;
    ciSave.nDay = e.nDay;
    ciSave.nYear = e.nYear;
    ciSave.rTime = e.rTime / rMinutesPerHour;
    bool fEclipseAspect = us.fEclipseInfo && !us.fParallels && (e.nAspect == aspConjunct || e.nAspect == aspOpposite);
    if (FHookOn(us.szHookDayEvent) || fEclipseAspect)
      CastSample(e.nMonth, e.nDay, e.nYear, ciSave.rTime, ciMain, fProgressed);
    if (k == 0 || !FSameDay(e, rgEvents[k - 1])) runStart = k;
    if (!FHookKeepsEvent(e, voidSeconds)) continue;
    if (pfnDrawCalendarAspect != nullptr) {
      int runEnd = k;
      while (runEnd + 1 < nPrint && FSameDay(rgEvents[runEnd + 1], e)) runEnd++;
      pfnDrawCalendarAspect(e, k - runStart + 1, runEnd - runStart + 2, voidSeconds);
      continue;
    }
    PrintWeekday(e.nMonth, e.nDay, e.nYear);
    PrintF("%s %s ", SzDate(e.nMonth, e.nDay, e.nYear, 0).c_str(), SzTime(hour, minute, seconds).c_str());
    PrintAspect(e.nSource, e.rPos1, e.nMotion1, e.nAspect, e.nDest, e.rPos2, e.nMotion2, fProgressed ? 'e' : 'd');
    PrintInDayEvent(e.nSource, e.nAspect, e.nDest, voidSeconds);
  }
}

void PrintInDayEvent(int obj1, int nCode, int nValue, int nVoidSeconds) {
  // Equinoxes and solstices are the Sun's tropical ingresses as seen from the Earth.
  bool fSeasons = us.objCentral == objEarth && !us.fProgressed && is.rZodiacShiftUsed == 0.0;
  if (nCode == evtSignChange && obj1 == objSun && fSeasons) {
    AnsiColor(kMainA[1]);
    bool fNorth = ciCore.rLatitude >= 0.0;
    if (nValue == signAries || nValue == signLibra)
      PrintSz(fNorth == (nValue == signAries) ? " (Spring Equinox)" : " (Autumn Equinox)");
    else if (nValue == signCancer || nValue == signCapricorn)
      PrintSz(fNorth == (nValue == signCancer) ? " (Summer Solstice)" : " (Winter Solstice)");
  }
  if (nCode > 0 && !us.fParallels && FValidObj(obj1) && FValidObj(nValue)) {
    int d = nValue == objSun ? objSun : obj1, e = d == nValue ? obj1 : nValue;
    bool fLunation = d == objSun && FMoonLike(e) && (us.fMoonsAroundCenter || ObjOrbit(e) == us.objCentral);
    if (fLunation && nCode <= aspSquare) {
      AnsiColor(kMainA[1]);
      if (nCode == aspSquare) PrintSz(" (Half Moon)");
      if (nCode == aspConjunct) PrintSz(" (New Moon)");
      double percent = 0.0;
      int kind = nCode == aspOpposite && us.fEclipseInfo ? NCheckEclipseLunar(us.objCentral, e, &percent) : 0;
      if (nCode == aspOpposite) PrintSz(" (Full Moon)");
      if (kind >= 1) {
        PrintF(" (%s Lunar Eclipse", SzEclipseKind(kind));
        PrintPercent(percent);
        PrintCh(')');
      }
    }
    double percent = 0.0;
    if (nCode == aspConjunct && us.fEclipseInfo) {
      int kind = NCheckEclipse(d, e, &percent);
      if (kind > 0) {
        AnsiColor(kMainA[1]);
        PrintF(" (%s %s%s", SzEclipseKind(kind), d == objSun ? "Solar " : "",
               d == objSun && FMoonLike(e) ? "Eclipse" : "Occultation");
        PrintPercent(percent);
        PrintCh(')');
      }
    }
  }
  if (nVoidSeconds >= 0) {
    AnsiColor(kNormal);
    PrintF(" (v/c %d:%02d", nVoidSeconds / cSecondsPerHour, nVoidSeconds / cSecondsPerMinute % cMinutesPerHour);
    if (us.fShowSeconds) PrintF(":%02d", nVoidSeconds % cSecondsPerMinute);
    PrintCh(')');
  }
  PrintCh('\n');
  if (us.fShowInterpretation) InterpretInDay(obj1, nCode, nValue);
  AnsiColor(kNormal);
}

void ChartInDaySearch(int fProgressed) {
  if (FNoTimeOrSpace()) return;
  SearchGuard guard;
  int divisions = std::max(us.nSearchDivisions, 1);
  if (fProgressed || (us.fSpanMonth && us.fSpanYear)) divisions = (divisions + 9) / 10;
  const ChartInfo ref = fProgressed ? ciTran : ciMain;
  DaySpan span = DaySpanOfSearch(ref);
  InDaySearch search;
  PrepareSearch(&search, fProgressed, divisions);
  // Cusps and the points that move with them need finer samples than the rest; progressed, they crawl.
  bool fFastPoints = false;
  for (int p = 0; p < search.objs.count; p++)
    fFastPoints |= search.objs.rgobj[p] >= objFortune && search.objs.rgobj[p] <= objLastCusp;
  if (fFastPoints && !fProgressed) {
    divisions = std::max(divisions, static_cast<int>(std::ceil(rMinutesPerDay / rSampleMinutesFastPoints)));
    search.rStep = rMinutesPerDay / divisions;
  }
  bool fCalendar = pfnDrawCalendarAspect != nullptr;
  bool fContinuous = us.fSpanMonth && !ignore[objMoon] && !us.fSkipSignChange;
  // Every event found is held until it is printed: a busy day never loses one.
  std::vector<InDayInfo> rg;
  long long found = 0;
  for (DayCursor c = FirstDay(span); c.fValid;) {
    DayCursor next = c;
    NextDay(span, &next);
    size_t first = rg.size();
    DayEvents ev{&rg, 0, c.month, c.day, c.year, fProgressed};
    CastSample(c.month, c.day, c.year, 0.0, ciMain, fProgressed);
    cp2 = cp0;
    for (int K = 1; K <= divisions; K++) {
      CastSample(c.month, c.day, c.year, K * rHoursPerDay / divisions, ciMain, fProgressed);
      cp1 = cp2;
      cp2 = cp0;
      DetectInterval(&search, K, &ev);
    }
    SortByTime(rg.data() + first, ev.count);
    found += ev.count;
    if (fContinuous && next.fValid) {
      while (static_cast<int>(rg.size()) > cHeldBeforeBatch) {
        int nPrint = NBatch(rg.data());
        PrintInDays(rg.data(), nPrint, static_cast<int>(rg.size()), fProgressed);
        rg.erase(rg.begin(), rg.begin() + nPrint);
      }
    } else {
      PrintInDays(rg.data(), static_cast<int>(rg.size()), static_cast<int>(rg.size()), fProgressed);
      rg.clear();
    }
    c = next;
  }
  if (found == 0 && !fCalendar) PrintSz("No transit events found.\n");
}
