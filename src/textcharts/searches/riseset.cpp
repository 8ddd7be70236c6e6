// Rising, setting and meridian times of the objects at the chart's place, day by day.
#include <cmath>
#include <vector>

#include "calc/cast.h"
#include "calc/houses.h"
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

enum { kindRises = 1, kindZenith, kindSets, kindNadir };
constexpr const char* szKind[] = {"", "rises  ", "zeniths", "sets   ", "nadirs "};
constexpr double rNorth = 90.0;  // Azimuth of north; south is 270.
constexpr double rSouth = 270.0;
constexpr double rWest = 180.0;
constexpr double rQuarter = 90.0;
constexpr char chDegreeCp437 = '\xF8';

struct HorizonEvent {
  int obj;
  int kind;
  double rTime;  // Minutes after local midnight.
  double lon;
  int motion;
  double value;  // Azimuth for rising and setting, altitude on the meridian.
};

// One object seen from the place at one sample: azimuth, altitude and hour angle (degrees west of the meridian).
struct HorizonPoint {
  double az, alt, ha;
};

HorizonPoint PointOf(double lon, double lat, double ramc) {
  HorizonPoint p;
  double ra, decl;
  EclipticToEquatorial(lon, lat, &ra, &decl);
  EquatorialToLocal(ra, decl, ramc, rQuarter - ciMain.rLatitude, &p.az, &p.alt);
  p.ha = Mod(ramc - ra);
  return p;
}

// The day whose chart is cast to time an event between two samples.
struct SampleDay {
  int month, day, year;
};

HorizonPoint PointAt(const SampleDay& d, int obj, double minutes) {
  CastSample(d.month, d.day, d.year, minutes / 60.0, ciMain, 0);
  return PointOf(cp0.rgObjLon[obj], cp0.rgObjLat[obj], is.rRAMC);
}

// Records an event found between samples K - 1 and K: quantity q of the object's horizon point, which has the
// values q1 and q2 at the samples, is followed between them to its crossing, and the event is placed there.
template <typename Quantity>
void Record(std::vector<HorizonEvent>* events, const SampleDay& d, int obj, int kind, double f, int K, double S,
            int motion, double q1, double q2, Quantity q) {
  if (ignorez[kind - 1]) return;
  double t0 = (K - 1) * S;
  double t = RRefineCrossing(t0, q1, t0 + S, q2, t0 + f * S, [&](double tAt) { return q(PointAt(d, obj, tAt)); });
  HorizonPoint p = PointAt(d, obj, t);
  double value = kind == kindRises || kind == kindSets ? p.az : p.alt;
  events->push_back({obj, kind, t, cp0.rgObjLon[obj], motion, value});
}

void DetectInterval(const SampleDay& d, int K, double S, double ramc1, double ramc2,
                    std::vector<HorizonEvent>* events) {
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++) {
    if (ignore[obj] || (obj >= objFortune && obj <= objLastCusp)) continue;
    HorizonPoint p1 = PointOf(cp1.rgObjLon[obj], cp1.rgObjLat[obj], ramc1);
    HorizonPoint p2 = PointOf(cp2.rgObjLon[obj], cp2.rgObjLat[obj], ramc2);
    int motion = static_cast<int>(RSgn(cp1.rgObjDir[obj]) + RSgn(cp2.rgObjDir[obj]));
    if ((p1.alt > 0.0) != (p2.alt > 0.0)) {
      double f = std::fabs(p1.alt) / (std::fabs(p1.alt) + std::fabs(p2.alt));
      double az = Mod(p1.az + f * MinDifference(p1.az, p2.az));
      Record(events, d, obj, MinDistance(az, rWest) < rQuarter ? kindSets : kindRises, f, K, S, motion, p1.alt, p2.alt,
             [](const HorizonPoint& p) { return p.alt; });
    }
    // The meridian is crossed when the azimuth passes north or south; the hour angle says which culmination,
    // and reaches 0 or 180 degrees at that moment.
    if (RSgn(MinDifference(p1.az, rNorth)) != RSgn(MinDifference(p2.az, rNorth))) {
      double m = MinDistance(p1.az, rNorth) < rQuarter ? rNorth : rSouth;
      double span = MinDistance(p1.az, p2.az);
      double f = span > 0.0 ? MinDistance(p1.az, m) / span : 0.0;
      double ha = Mod(p1.ha + f * MinDifference(p1.ha, p2.ha));
      int kind = MinDistance(ha, 0.0) < rQuarter ? kindZenith : kindNadir;
      double target = kind == kindZenith ? 0.0 : 180.0;
      auto q = [target](const HorizonPoint& p) { return MinDifference(target, p.ha); };
      Record(events, d, obj, kind, f, K, S, motion, q(p1), q(p2), q);
    }
  }
}

void PrintDirection(double az) {
  double s = std::sin(az * rDegRad), c = std::cos(az * rDegRad);
  double first = 1.0, second = 1.0;
  if (std::fabs(s) > std::fabs(c))
    second = std::fabs(c / s);
  else
    first = std::fabs(s / c);
  PrintF(" (%.2f%c %.2f%c)", first, s < 0.0 ? 's' : 'n', second, c > 0.0 ? 'e' : 'w');
}

void PrintEvent(const HorizonEvent& e, int month, int day, int year) {
  ciSave = ciMain;
  ciSave.nMonth = month;
  ciSave.nDay = day;
  ciSave.nYear = year;
  ciSave.rTime = e.rTime / 60.0;
  int minutes = NClamp(e.rTime);
  PrintWeekday(month, day, year);
  int seconds = is.fShowSeconds ? NClamp(e.rTime * 60.0) - minutes * 60 : -1;
  PrintF("%s %s ", SzDate(month, day, year, 0).c_str(), SzTime(minutes / 60, minutes % 60, seconds).c_str());
  AnsiColor(kObjA[e.obj]);
  PrintF("%7.7s ", szObjDisp[e.obj].c_str());
  const int sign = SignOfLon(e.lon);
  AnsiColor(KSignA(sign));
  PrintCh(e.motion > 0 ? '(' : (e.motion == 0 ? '<' : '['));
  if (us.fShowSeconds) {
    int fSeconds = is.fShowSeconds;
    is.fShowSeconds = 0;
    PrintZodiac(e.lon);
    is.fShowSeconds = fSeconds;
    AnsiColor(KSignA(sign));
  } else {
    PrintF("%.3s", szSignName[sign]);
  }
  PrintF("%c ", e.motion > 0 ? ')' : (e.motion == 0 ? '>' : ']'));
  AnsiColor(kElemA[e.kind - 1]);
  PrintSz(szKind[e.kind]);
  AnsiColor(kNormal);
  PrintSz(" at ");
  if (e.kind == kindRises || e.kind == kindSets) {
    char chDeg = us.nCharMode == 0 ? ':' : chDegreeCp437;
    int total = NClamp(e.value * nSecondsPerDegree);
    PrintF("%3d%c%02d'", total / nSecondsPerDegree, chDeg, total / 60 % 60);
    if (is.fShowSeconds) PrintF("%02d\"", total % 60);
    PrintDirection(e.value);
  } else {
    PrintSz(SzAltitude(e.value));
  }
  PrintCh('\n');
}

}  // namespace

void ChartInDayHorizon() {
  if (FNoTimeOrSpace()) return;
  SearchGuard guard;
  ChartInfo twin = ciTwin;
  // Horizon events are computed from tropical ecliptic positions.
  int fSidereal = us.fSiderealZodiac, fRA = us.fEquatorialRA, fDecl = us.fShowDeclination;
  us.fSiderealZodiac = us.fEquatorialRA = us.fShowDeclination = 0;
  int divisions = std::max(us.nSearchDivisions, 1);
  double S = 1440.0 / divisions;
  DaySpan span = DaySpanOfSearch(ciMain);
  std::vector<HorizonEvent> events;
  long long found = 0;
  for (DayCursor c = FirstDay(span); c.fValid; NextDay(span, &c)) {
    events.clear();
    CastSample(c.month, c.day, c.year, 0.0, ciMain, 0);
    cp2 = cp0;
    double ramc2 = is.rRAMC;
    for (int K = 1; K <= divisions; K++) {
      double ramc1 = ramc2;
      CastSample(c.month, c.day, c.year, K * 24.0 / divisions, ciMain, 0);
      cp1 = cp2;
      cp2 = cp0;
      ramc2 = is.rRAMC;
      DetectInterval({c.month, c.day, c.year}, K, S, ramc1, ramc2, &events);
    }
    SortByTime(events.data(), static_cast<int>(events.size()));
    for (const HorizonEvent& e : events) PrintEvent(e, c.month, c.day, c.year);
    found += static_cast<long long>(events.size());
  }
  if (found == 0) PrintSz("No horizon events found.\n");
  us.fSiderealZodiac = fSidereal;
  us.fEquatorialRA = fRA;
  us.fShowDeclination = fDecl;
  ciTwin = twin;
}
