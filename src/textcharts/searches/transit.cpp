// The transit search: aspects of the moving sky (or of the progressed chart) to the fixed natal positions, and,
// with three-dimensional houses, the natal houses the transiting objects enter.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/clock.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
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

// The longest a sample may span, so that no object passes an aspect point twice unseen: two hours. The Moon then
// moves about a degree; near a turn of the Moon's declination or a planet's station the quantity comes back to
// where it was only within a few thousandths of a degree of the turning point. Less while transiting cusps and
// points are wanted.
constexpr double rSampleMinutesMax = 120.0;
constexpr int cDegreesPerHouse = 30;  // The house places of the three-dimensional houses: 30 degrees a house.

struct TransitEvent {
  int transiting;
  int code;
  int value;     // Natal object, or the house entered.
  int natal;     // Natal index whose speed is shown.
  double rTime;  // Minutes from the start of the period.
  double posTransit;
  double posNatal;
  int motion;
};

// The natal chart as it stood when the search began, with what the three-dimensional houses read.
struct Natal {
  ChartPoints cp;
  double rMidheaven, rObliquity, rMeridianRA, rZodiacShiftUsed, rLatitude;
};

struct TransitSearch {
  Natal natal;
  bool fFast = false;  // Transiting cusps and points are left out.
  int cAsp = 0;
  double rStep = 0.0;
  int fProgressed = 0;
  int month = 1, dayFirst = 1, year = 0;  // The first day of the period, from which its minutes count.
  std::vector<TransitEvent> rg;           // The events of one interval.
  // Parallel values of the transiting objects at the two samples, each with its own moment's obliquity.
  std::array<double, cObjNoStar> rgPar1{}, rgPar2{};
};

void Add(TransitSearch* s, const TransitEvent& e) {
  s->rg.push_back(e);
}

// While the interval is examined the natal houses, angles and obliquity are the ones in force.
void PutNatalInForce(const Natal& n) {
  cp0.rgCusp3D = n.cp.rgCusp3D;
  cp0.rgCusp = n.cp.rgCusp;
  is.rMidheaven = n.rMidheaven;
  is.rObliquity = n.rObliquity;
  is.rMeridianRA = n.rMeridianRA;
  is.rZodiacShiftUsed = n.rZodiacShiftUsed;
  ciCore.rLatitude = n.rLatitude;
}

void CastTransitSample(const TransitSearch& s, int month, int day, int year, double hours) {
  SwapTransitRestrictions();
  CastSample(month, day, year, hours, ciTran, s.fProgressed);
  SwapTransitRestrictions();
}

// Casts the transiting chart at a number of minutes from the start of the period; the result is in cp0.
const ChartPoints& CastAtMinute(const TransitSearch& s, double minutes) {
  double days = minutes / rMinutesPerDay;
  int whole = static_cast<int>(days), m = 0, d = 0, y = 0;
  DateAfter(s.month, s.dayFirst, s.year, whole, &m, &d, &y);
  CastTransitSample(s, m, d, y, (days - whole) * rHoursPerDay);
  return cp0;
}

// Takes the parallel values of the transiting objects just cast as those of the later sample.
void KeepParallelValues(TransitSearch* s) {
  if (!us.fParallels) return;
  s->rgPar1 = s->rgPar2;
  for (int t = 0; t < cObjNoStar; t++) s->rgPar2[t] = DeclinationOf(cp0.rgObjLon[t], cp0.rgObjLat[t]);
}

// The moment within the interval from t0 at which quantity q of the transiting chart crosses zero, refined from the
// two samples; fLinear is the fraction of the interval that a straight line between them gives, kept when q has
// the same sign at both. q sees the natal houses, angles and obliquity in force, as they are again afterwards.
template <typename Quantity>
double RCrossing(const TransitSearch& s, double t0, double fLinear, Quantity q) {
  return RRefineCrossing(t0, q(cp1), t0 + s.rStep, q(cp2), fLinear * s.rStep + t0, [&](double t) {
    const ChartPoints& cp = CastAtMinute(s, t);
    PutNatalInForce(s.natal);
    return q(cp);
  });
}

void DetectHouseChange(TransitSearch* s, int n, double t0) {
  double h1 = RHousePlaceIn3D(cp1.rgObjLon[n], cp1.rgObjLat[n]);
  double h2 = RHousePlaceIn3D(cp2.rgObjLon[n], cp2.rgObjLat[n]);
  int H1 = std::min(static_cast<int>(Mod(h1)) / cDegreesPerHouse, cSign - 1),
      H2 = std::min(static_cast<int>(Mod(h2)) / cDegreesPerHouse, cSign - 1);
  int dh = (H2 - H1 + cSign) % cSign;
  if ((dh != 1 && dh != cSign - 1) || ignore[objAscendant + H2]) return;
  // The cusp between the two houses, whichever way the object moved.
  double cusp = cDegreesPerHouse * (dh == 1 ? H2 : H1), span = MinDistance(h1, h2);
  double f = span > 0.0 ? MinDistance(h1, cusp) / span : 0.0;
  // The house place changes scale at the cusp, so the entry is found on the place itself, not between samples.
  double t = RCrossing(*s, t0, f, [&](const ChartPoints& cp) {
    return MinDifference(cusp, RHousePlaceIn3D(cp.rgObjLon[n], cp.rgObjLat[n]));
  });
  int motion = static_cast<int>(RSgn(cp1.rgObjDir[n]) + RSgn(cp2.rgObjDir[n]));
  Add(s, {n, evtHouseChange, H2 + 1, n, t, cp1.rgObjLon[n], s->natal.cp.rgObjLon[n], motion});
}

// Aspect asp of transiting object t to natal object n, when it perfects in the interval from t0. The pairs too far
// from the aspect to reach it have been skipped by DetectInterval.
void DetectLongitude(TransitSearch* s, int n, int t, int asp, double t0) {
  double theta = rAspAngle[asp], N = s->natal.cp.rgObjLon[n];
  double T1u = cp1.rgObjLon[t], T2u = cp2.rgObjLon[t];
  double shift = MinDistance(T2u, Mod(N + theta)) > MinDistance(T1u, Mod(N - theta)) ? theta : -theta;
  double T1 = Mod(T1u + shift), T2 = Mod(T2u + shift);
  double d1 = MinDifference(N, T1), d2 = MinDifference(N, T2);
  if (MinDistance(N, Midpoint(T1, T2)) >= rFarSide || RSgn(d1) == RSgn(d2)) return;
  // Exact at the earlier sample: the interval that ends there has reported it.
  if (d1 == 0.0 && t0 > 0.0) return;
  double f = std::fabs(d1) / (std::fabs(d1) + std::fabs(d2));
  double exact = MinDistance(T1u, Mod(N - theta)) < MinDistance(T2u, Mod(N + theta)) ? Mod(N - theta) : Mod(N + theta);
  // The aspect point the transiting object reaches, whichever side it is on.
  double point = Mod(N - shift);
  double time = RCrossing(*s, t0, f, [&](const ChartPoints& cp) { return MinDifference(point, cp.rgObjLon[t]); });
  int motion = static_cast<int>(RSgn(cp1.rgObjDir[t]) + RSgn(cp2.rgObjDir[t]));
  Add(s, {t, asp, n, n, time, exact, N, motion});
}

void DetectParallel(TransitSearch* s, int n, int t, int asp, double t0) {
  const ChartPoints& c = s->natal.cp;
  double N = DeclinationOf(c.rgObjLon[n], c.rgObjLat[n]);
  double T1 = s->rgPar1[t], T2 = s->rgPar2[t];
  double sign = asp == aspConjunct ? 1.0 : -1.0;  // The contraparallel mirrors the transiting object.
  double d1 = sign * T1 - N, d2 = sign * T2 - N;
  if (RSgn(d1) == RSgn(d2)) return;
  double f = std::fabs(d1) / (std::fabs(d1) + std::fabs(d2));
  double tAt = RRefineCrossing(t0, d1, t0 + s->rStep, d2, f * s->rStep + t0, [&](double tm) {
    const ChartPoints& cp = CastAtMinute(*s, tm);
    double v = sign * DeclinationOf(cp.rgObjLon[t], cp.rgObjLat[t]) - N;
    PutNatalInForce(s->natal);
    return v;
  });
  CastAtMinute(*s, tAt);
  double T = DeclinationOf(cp0.rgObjLon[t], cp0.rgObjLat[t]);
  PutNatalInForce(s->natal);
  int motion = static_cast<int>(RSgn(cp1.rgObjDirY[t]) + RSgn(cp2.rgObjDirY[t]));
  Add(s, {t, asp, n, n, tAt, T, N, motion});
}

void DetectInterval(TransitSearch* s, int K) {
  double t0 = (K - 1) * s->rStep;
  PutNatalInForce(s->natal);
  for (int n = 0; n <= is.nObjectMax && n < cObj; n++) {
    if (us.fHouses3D && !us.fSkipSignChange && n < cObjNoStar && !ignore2[n]) DetectHouseChange(s, n, t0);
    if (ignore[n]) continue;
    for (int t = 0; t < cObjNoStar; t++) {
      if (ignore2[t] || (is.fReturnSearch && t != n)) continue;
      if (s->fFast && t >= objFortune && t <= objLastCusp) continue;
      // Most pairs are far from every aspect: an aspect farther from their distance than the transiting object
      // moved cannot be reached in the interval, and is skipped before anything else is asked.
      const double rApart = MinDistance(s->natal.cp.rgObjLon[n], cp1.rgObjLon[t]);
      const double rMoved = MinDistance(cp1.rgObjLon[t], cp2.rgObjLon[t]) + rMoveSlack;
      for (int asp = 1; asp <= s->cAsp; asp++) {
        if (!us.fParallels && std::fabs(rApart - rAspAngle[asp]) > rMoved) continue;
        if (!FAcceptAspect(n, asp, t)) continue;
        if (us.fParallels)
          DetectParallel(s, n, t, asp, t0);
        else
          DetectLongitude(s, n, t, asp, t0);
      }
    }
  }
}

void PrintReturn(int obj) {
  AnsiColor(kMainA[1]);
  PrintF(" (%s Return)", obj == objSun ? "Solar" : (obj == objMoon ? "Lunar" : szObjDisp[obj].c_str()));
}

void PrintInterval(TransitSearch* s, int month, int year) {
  SortByTime(s->rg.data(), static_cast<int>(s->rg.size()));
  for (size_t k = 0; k < s->rg.size(); k++) {
    const TransitEvent& e = s->rg[k];
    int sec = NClamp(e.rTime * rSecondsPerMinute), m = month, d = ciTran.nDay, y = year;
    if (us.fSpanMonth) {
      DateAfter(month, 1, year, sec / cSecondsPerDay, &m, &d, &y);
      sec %= cSecondsPerDay;
    }
    ciSave = ciTran;
    ciSave.nMonth = m;
    ciSave.nDay = d;
    ciSave.nYear = y;
    ciSave.rTime = static_cast<double>(sec) / cSecondsPerHour;
    if (FHookOn(us.szHookTransit)) {
      CastTransitSample(*s, m, d, y, ciSave.rTime);
      ExpSetN(varX, e.transiting);
      ExpSetN(varY, e.code);
      ExpSetN(varZ, e.value);
      if (!FHookKeep(us.szHookTransit)) continue;
    }
    if (us.fShowSeconds) PrintWeekday(m, d, y);
    PrintF("%s %s ", SzDate(m, d, y, 0).c_str(),
           SzTime(sec / cSecondsPerHour, sec % cSecondsPerHour / cSecondsPerMinute,
                  us.fShowSeconds ? sec % cSecondsPerMinute : -1)
               .c_str());
    PrintAspect(e.transiting, e.posTransit, e.motion, e.code, e.value, e.posNatal,
                static_cast<int>(RSgn(s->natal.cp.rgObjDir[e.natal])), s->fProgressed ? 'u' : 't');
    if (e.code == aspConjunct && e.transiting == e.value && !us.fParallels) PrintReturn(e.transiting);
    PrintCh('\n');
    if (us.fShowInterpretation) InterpretTransit(e.transiting, e.code, e.value);
    AnsiColor(kNormal);
  }
}

bool FAllTransitCuspsRestricted() {
  for (int obj = objAscendant; obj <= objLastCusp; obj++)
    if (!ignore2[obj]) return false;
  return true;
}

}  // namespace

void ChartTransitSearch(int fProgressed) {
  // Given positions can receive transits, but have no moment to progress.
  if (fProgressed && FNoTimeOrSpace()) return;
  SearchGuard guard;
  ChartInfo tranSaved = ciTran;
  static TransitSearch s;  // Large: kept out of the stack.
  s = TransitSearch{};
  s.natal = {cp0, is.rMidheaven, is.rObliquity, is.rMeridianRA, is.rZodiacShiftUsed, ciMain.rLatitude};
  s.fProgressed = fProgressed;
  s.fFast = !fProgressed && FAllTransitCuspsRestricted();
  const double rSampleMax = !s.fFast && !fProgressed ? rSampleMinutesFastPoints : rSampleMinutesMax;
  s.cAsp = is.fReturnSearch ? 1 : std::min(us.nAspectCount, cAspect);
  if (us.fParallels) s.cAsp = std::min(s.cAsp, 2);
  DaySpan span;
  span.yearFirst = span.yearLast = ciTran.nYear;
  span.monthFirst = span.monthLast = ciTran.nMonth;
  if (us.fSpanYear) {
    if (us.nSpanYears > 0) span.yearLast = ciTran.nYear + us.nSpanYears - 1;
    if (us.nSpanYears < 0) span.yearFirst = ciTran.nYear + us.nSpanYears + 1;
    span.monthFirst = 1;
    span.monthLast = cSign;
  }
  ciTran.nYear = span.yearFirst;
  long long found = 0;
  for (DayCursor c = FirstDay(span); c.fValid; NextDay(span, &c)) {
    int dayFirst = us.fSpanMonth ? 1 : ciTran.nDay;
    int cDays = us.fSpanMonth ? DaysInMonth(c.month, c.year) : 1;
    int divisions = std::max(us.nSearchDivisions, 1);
    divisions = std::max(divisions, static_cast<int>(std::ceil(cDays * rMinutesPerDay / rSampleMax)));
    s.rStep = cDays * rMinutesPerDay / divisions;
    s.month = c.month;
    s.dayFirst = dayFirst;
    s.year = c.year;
    CastTransitSample(s, c.month, dayFirst, c.year, 0.0);
    cp2 = cp0;
    KeepParallelValues(&s);
    for (int K = 1; K <= divisions; K++) {
      CastAtMinute(s, K * s.rStep);
      KeepParallelValues(&s);
      cp1 = cp2;
      cp2 = cp0;
      s.rg.clear();
      DetectInterval(&s, K);
      found += static_cast<long long>(s.rg.size());
      ChartInfo place = ciTran;
      PrintInterval(&s, c.month, c.year);
      ciTran = place;
    }
  }
  if (found == 0) PrintSz("No transits found.\n");
  ciTran = tranSaved;
}
