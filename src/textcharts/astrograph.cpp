// The astro-graph as text: where on Earth each object stood on an angle at the chart's moment, and where two of
// those lines cross.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/atlas/atlas.h"
#include "calc/cast.h"
#include "calc/cast_results.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

constexpr double rNoLine = 10000.0;  // A line value meaning the object never rises at that latitude.
constexpr double rHalf = 180.0;
constexpr double rCircle = 360.0;
constexpr double rQuarter = 90.0;
constexpr int nTopLatitude = 89;
constexpr size_t cchLongitudeSeconds = 11;
// One object of the chart: its equatorial position, its meridian lines and its horizon lines at the previous and
// the current row of latitudes (west positive, rNoLine when it has none there).
struct AstroObject {
  int obj;
  double ra, decl;
  double mc, ic;
  double ascPrev = rNoLine, asc = rNoLine, dscPrev = rNoLine, dsc = rNoLine;
};

struct Crossing {
  double lat, lon;
  int obj1, angle1;  // The horizon line of the first object: objAscendant or objDescendant.
  int obj2, angle2;  // The line it crosses: objMidheaven, objNadir, objAscendant or objDescendant.
};

double RWrap180(double x) {
  x = Mod(x);
  return x > rHalf ? x - rCircle : x;
}

double RPositive(double x) {
  return x < 0.0 ? x + rCircle : x;
}

bool FShown(int obj) {
  return !ignore[obj] && !(obj >= objFortune && obj <= objLastCusp);
}

std::vector<AstroObject> ObjectsOfChart() {
  std::vector<AstroObject> list;
  for (int n = 0; n < cObj; n++) {
    const int obj = rgobjList[n];
    if (!FValidObj(obj) || obj > is.nObjectMax || !FShown(obj)) continue;
    double ra, decl;
    EclipticToEquatorial(cp0.rgObjLon[obj], cp0.rgObjLat[obj], &ra, &decl);
    AstroObject a{obj, ra, decl, 0.0, 0.0};
    list.push_back(a);
  }
  return list;
}

void PrintLongitude(double lon) {
  if (lon == rNoLine) {
    PrintSz(is.fShowSeconds ? " --------  " : " -- ");
    return;
  }
  if (is.fShowSeconds) {
    const std::string sz = SzLocation(lon, 0.0) + " ";
    PrintSz(sz.substr(0, std::min(sz.size(), cchLongitudeSeconds)));
    return;
  }
  PrintF("%3.0f%c", std::fabs(lon), lon < 0.0 ? 'e' : 'w');
}

void PrintLatitude(double lat) {
  if (!is.fShowSeconds) {
    PrintF("%3.0f%c", std::fabs(lat), lat < 0.0 ? 's' : 'n');
    return;
  }
  // The latitude part of a place: what follows the longitude's direction letter.
  const std::string sz = SzLocation(0.0, lat);
  size_t i = sz.find_first_of("WE");
  i = i == std::string::npos ? 0 : sz.find_first_not_of(' ', i + 1);
  PrintCh(' ');
  PrintSz(i == std::string::npos ? sz : sz.substr(i));
}

void PrintHeading(const std::vector<AstroObject>& list) {
  PrintSz("Object :");
  for (const AstroObject& a : list) {
    AnsiColor(kObjA[a.obj]);
    PrintF(is.fShowSeconds ? " %-10.10s" : " %.3s", szObjDisp[a.obj].c_str());
  }
  AnsiColor(kNormal);
  PrintSz("\n------ :");
  for (size_t i = 0; i < list.size(); i++) PrintSz(is.fShowSeconds ? " ##########" : " ###");
}

void PrintMeridianLines(std::vector<AstroObject>& list, double lambda) {
  PrintSz("\nMidheav: ");
  for (AstroObject& a : list) {
    double m = RPositive(is.rMeridianRA - a.ra);
    if (m > rHalf) m -= rCircle;
    m += lambda;
    if (m > rHalf) m -= rCircle;
    a.mc = m;
    a.ic = m + rHalf > rHalf ? m + rHalf - rCircle : m + rHalf;
    AnsiColor(kObjA[a.obj]);
    PrintLongitude(a.mc);
  }
  AnsiColor(kNormal);
  PrintSz("\nNadir  : ");
  for (const AstroObject& a : list) {
    AnsiColor(kObjA[a.obj]);
    PrintLongitude(a.ic);
  }
  AnsiColor(kNormal);
  PrintSz("\nZenith : ");
  for (const AstroObject& a : list) {
    AnsiColor(kObjA[a.obj]);
    PrintLatitude(a.decl);
  }
  AnsiColor(kNormal);
  PrintSz("\n\n");
}

// The horizon lines of every object at latitude phi, G being the meridian's longitude measure.
void ComputeHorizonRow(std::vector<AstroObject>& list, double phi, double G) {
  for (AstroObject& a : list) {
    a.ascPrev = a.asc;
    a.dscPrev = a.dsc;
    const double t = std::tan(phi * rDegRad) * std::tan(a.decl * rDegRad);
    if (!(t * t <= 1.0)) {
      a.asc = a.dsc = a.ascPrev = a.dscPrev = rNoLine;
      continue;
    }
    const double ad = std::asin(t) * rRadDeg;
    const double rising = RPositive(RPositive(a.ra - ad) - rQuarter);
    a.asc = RWrap180(G - rising);
    a.dsc = RWrap180(G - (a.ra + ad + rQuarter));
  }
}

void PrintHorizonRow(const std::vector<AstroObject>& list, double phi, bool fAsc) {
  PrintF("%s@%2d%c: ", fAsc ? "Asc" : "Dsc", static_cast<int>(std::fabs(phi)), phi < 0.0 ? 's' : 'n');
  for (const AstroObject& a : list) {
    AnsiColor(kObjA[a.obj]);
    PrintLongitude(fAsc ? a.asc : a.dsc);
  }
  AnsiColor(kNormal);
  PrintCh('\n');
}

bool FHookKeepsCrossing(const Crossing& c) {
  if (!FHookOn(us.szHookAstroCross)) return true;
  ExpSetR(varU, c.lon);
  ExpSetR(varV, c.lat);
  ExpSetN(varW, c.obj1);
  ExpSetN(varX, c.angle1);
  ExpSetN(varY, c.obj2);
  ExpSetN(varZ, c.angle2);
  return FHookKeep(us.szHookAstroCross);
}

// Two values on one side of the date line or the other: a segment that spans half the circle or more is read in
// 0..360 instead, where it does not.
bool FUnwrap(double spread) {
  return spread >= rHalf;
}

double RTo360(double x) {
  return x < 0.0 ? x + rCircle : x;
}

// The fraction at which the segment v..w reaches the meridian line g, or -1 when it does not.
double RMeridianFraction(double v, double w, double g) {
  if (FUnwrap(std::fabs(v - w))) {
    v = RTo360(v);
    w = RTo360(w);
    g = RTo360(g);
    if (std::fabs(v - w) >= rHalf) return -1.0;
  }
  if (RSgn(g - v) == RSgn(g - w)) return -1.0;
  return w == v ? 0.0 : (g - v) / (w - v);
}

// The fraction at which segments v..w and p..q meet, or -1; *lon the longitude there.
double RPairFraction(double v, double w, double p, double q, double* lon) {
  if (std::fabs(p - q) + std::fabs(v - w) >= rHalf) {
    v = RTo360(v);
    w = RTo360(w);
    p = RTo360(p);
    q = RTo360(q);
    if (std::fabs(p - q) + std::fabs(v - w) >= rHalf) return -1.0;
  }
  const double a = p - v, b = q - w;
  if (RSgn(a) == RSgn(b)) return -1.0;
  const double t = a == b ? 0.0 : a / (a - b);
  *lon = RWrap180(v + t * (w - v));
  return t;
}

void AddCrossing(std::vector<Crossing>& found, Crossing c, double t, double phiPrev, double phi) {
  c.lat = phiPrev + t * (phi - phiPrev);
  if (FHookKeepsCrossing(c)) found.push_back(c);
}

// The crossings between the previous row of latitudes and this one. Both coordinates of a crossing are taken at
// the same fraction of the segments, at the real step between the rows.
void SearchBand(const std::vector<AstroObject>& list, double phiPrev, double phi, std::vector<Crossing>& found) {
  for (const AstroObject& f : list) {
    for (int side = 0; side < 2; side++) {
      const double v = side == 0 ? f.ascPrev : f.dscPrev, w = side == 0 ? f.asc : f.dsc;
      if (v == rNoLine || w == rNoLine) continue;
      const int angle1 = side == 0 ? objAscendant : objDescendant;
      for (const AstroObject& l : list) {
        if (l.obj != f.obj) {
          for (int m = 0; m < 2; m++) {
            const double g = m == 0 ? l.mc : l.ic;
            const double t = RMeridianFraction(v, w, g);
            if (t >= 0.0)
              AddCrossing(found, {0.0, g, f.obj, angle1, l.obj, m == 0 ? objMidheaven : objNadir}, t, phiPrev, phi);
          }
        }
        const bool fNodes =
            (f.obj == objNorthNode || f.obj == objSouthNode) && (l.obj == objNorthNode || l.obj == objSouthNode);
        if (l.obj <= f.obj || fNodes) continue;
        for (int s2 = 0; s2 < 2; s2++) {
          const double p = s2 == 0 ? l.ascPrev : l.dscPrev, q = s2 == 0 ? l.asc : l.dsc;
          if (p == rNoLine || q == rNoLine) continue;
          double lon = 0.0;
          const double t = RPairFraction(v, w, p, q, &lon);
          if (t >= 0.0)
            AddCrossing(found, {0.0, lon, f.obj, angle1, l.obj, s2 == 0 ? objAscendant : objDescendant}, t, phiPrev,
                        phi);
        }
      }
    }
  }
}

void PrintCrossings(std::vector<Crossing>& found) {
  PrintCh('\n');
  std::stable_sort(found.begin(), found.end(), [](const Crossing& a, const Crossing& b) { return a.lat > b.lat; });
  for (const Crossing& c : found) {
    AnsiColor(kObjA[c.obj1]);
    PrintF("%.3s ", szObjDisp[c.obj1].c_str());
    AnsiColor(kObjA[c.angle1]);
    PrintF("%-10s", szObjName[c.angle1]);
    AnsiColor(kMainA[1]);
    PrintSz(" crosses ");
    AnsiColor(kObjA[c.obj2]);
    PrintF("%.3s ", szObjDisp[c.obj2].c_str());
    AnsiColor(kObjA[c.angle2]);
    PrintF("%-10s ", szObjName[c.angle2]);
    AnsiColor(kNormal);
    PrintSz("at ");
    PrintSz(SzLocation(c.lon, c.lat));
    PrintCh('\n');
    if (us.fShowInterpretation) InterpretAstroGraph(c.obj1, c.angle1, c.obj2, c.angle2);
    DisplayAtlasNearby(c.lon, c.lat, 0, nullptr, 1);
  }
  if (found.empty()) {
    AnsiColor(kNormal);
    PrintSz("No latitude crossings.\n");
  }
}

void PrintAstroGraph() {
  std::vector<AstroObject> list = ObjectsOfChart();
  const double lambda = RPositive(ciMain.rLongitude);
  const double G = Mod(lambda + is.rMeridianRA);
  PrintHeading(list);
  PrintMeridianLines(list, lambda);
  const int step = std::clamp(us.nAstroStep, 1, nTopLatitude);
  std::vector<Crossing> found;
  double phiPrev = 0.0;
  for (int phi = nTopLatitude - nTopLatitude % step; phi >= -nTopLatitude; phi -= step) {
    ComputeHorizonRow(list, phi, G);
    PrintHorizonRow(list, phi, true);
    PrintHorizonRow(list, phi, false);
    if (us.fAstroCrossings) SearchBand(list, phiPrev, phi, found);
    phiPrev = phi;
  }
  if (us.fAstroCrossings) PrintCrossings(found);
}

}  // namespace

void ChartAstroGraph() {
  if (FNoTimeOrSpace()) return;  // Given positions have no moment to find the lines for.
  // The lines need ecliptic positions; a chart shown in right ascension or declination is cast again without.
  if (!us.fEquatorialRA && !us.fShowDeclination) {
    PrintAstroGraph();
    return;
  }
  const CastResults saved = SaveCastResults();
  const int fRA = us.fEquatorialRA, fDecl = us.fShowDeclination;
  us.fEquatorialRA = us.fShowDeclination = 0;
  CastChart(0);
  PrintAstroGraph();
  us.fEquatorialRA = fRA;
  us.fShowDeclination = fDecl;
  RestoreCastResults(saved);
}
