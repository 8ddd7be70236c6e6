#include "graphcharts/wire/sphere.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/aspects.h"
#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/base/setting_override.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/rings.h"
#include "graphcharts/sidebar.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/wire/globe.h"
#include "graphics/devices/wire.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int kmHouse = 5, kmEcliptic = 7;  // kMainB entries
constexpr int krEquator = 7;                // kRainbowB entry
constexpr int nMargin = 7;                  // glyph units between the sphere and the canvas edge
constexpr int nObjectLabelDrop = 14;        // object glyphs sit this many glyph units below their point
constexpr int nDegCircle = 360;
constexpr int nSignArc = 30;
constexpr int nSignGlyphLat = 80, nHouseNumberLat = 82;
constexpr int nHouseMidPrime = 1, nHouseMidHorizon = 2;  // us.nHouse3DMode values with a frame of their own
constexpr double rQuarter = 90.0, rHalf = 180.0;
constexpr int evRise = 0, evZenith = 1, evSet = 2, evNadir = 3;  // ignorez entries
constexpr int cChartsMax = 4, cChartsTransit = 2;

struct Pt3 {
  int x = 0, y = 0, z = 0;
};

struct SphereView {
  int R = 0;        // sphere radius
  int RL = 0;       // radius of the direction letters
  int u = 1;        // glyph unit at the start of the chart
  bool Z = false;   // all four horizon events off
  bool H = false;   // -XC
  bool D3 = false;  // -c3
  int M = 0;        // 3D house mode
  Pt3 prev;         // the previous point of the polyline being drawn
};

// The point that one of the sphere's projections gives for two angles, as a value.
using Projection = void (*)(double, double, int, int*, int*, int*);
template <Projection project>
Pt3 At(double a, double b, int R) {
  Pt3 q;
  project(a, b, R, &q.x, &q.y, &q.z);
  return q;
}
constexpr auto Local = At<WireSphereLocal>;
constexpr auto Prime = At<WireSpherePrime>;
constexpr auto Meridian = At<WireSphereMeridian>;
constexpr auto Zodiac = At<WireSphereZodiac>;
constexpr auto Earth = At<WireSphereEarth>;

void Line(const Pt3& a, const Pt3& b) {
  WireLine(a.x, a.y, a.z, b.x, b.y, b.z);
}

// Tick size at whole degree k: 3 at multiples of 10, 2 at multiples of 5, else 1.
int NTick(int k) {
  return k % 10 == 0 ? 3 : k % 5 == 0 ? 2 : 1;
}

constexpr auto fnNoTick = [](int, double) { return Pt3{}; };
constexpr auto fnKeepColor = [](int) {};

// A circle through point(k) for k = kFrom..kTo: the first point only becomes the previous one, every later point
// is joined to it. With fTicks each joined point gets a tick between tick(k, -n/2) and tick(k, +n/2), except
// where skip(k). color(k) sets the colour of the segment ending at k.
template <typename FPoint, typename FTick, typename FColor>
void TraceCircle(SphereView* v, int kFrom, int kTo, FPoint point, FColor color, bool fTicks, FTick tick,
                 int nSkipEvery = 0) {
  for (int k = kFrom; k <= kTo; k++) {
    color(k);
    const Pt3 q = point(k);
    if (k > kFrom) {
      Line(v->prev, q);
      if (fTicks && !(nSkipEvery > 0 && k % nSkipEvery == 0)) {
        const double h = NTick(k) / 2.0;
        Line(tick(k, -h), q);
        Line(tick(k, h), q);
      }
    }
    v->prev = q;
  }
}

// Colour of the segment ending at degree k of a circle coloured by sign or house: sign 1 + trunc((k - 1) / 30).
int KSegment(int k) {
  return KSignB(1 + (k <= 0 ? 0 : std::min((k - 1) / nSignArc, cSign - 1)));
}

// A 3D house circle that lies on a circle drawn already (exact comparison of the ecliptic cusps).
bool FHouseCoincides(const SphereView& v, int i) {
  const double c = cp0.rgCusp[i];
  if (i == 4 && c == Mod(is.rMidheaven + rHalf)) return true;
  if (i == 10 && c == is.rMidheaven) return true;
  if (v.M == nHouseMidPrime) return (i == 1 && c == is.rAscendant) || (i == 7 && c == Mod(is.rAscendant + rHalf));
  if (v.M == nHouseMidHorizon) return (i == 1 && c == Mod(is.rVertex + rHalf)) || (i == 7 && c == is.rVertex);
  return false;
}

// A point of the 3D house frame: l along the house frame's great circle, n across it.
Pt3 HousePoint(const SphereView& v, double l, double n) {
  if (v.M == nHouseMidPrime) return Prime(l, n, v.R);
  if (v.M == nHouseMidHorizon) return Local(rQuarter - l, n, v.R);
  return Earth(l, n, v.R);
}

void DrawReferenceCircles(SphereView* v) {
  const int R = v->R;
  const bool fK0 = gs.fColorHouseLines, fK = gs.fColorSignLines;
  const bool fRim = !(v->Z && (v->H || v->D3));
  if (fRim) {
    DrawColor(gi.kInk);
    auto color = [&](int k) {
      if (fK0) DrawColor(kObjB[k < 180 ? objAscendant : objDescendant]);
    };
    TraceCircle(
        v, 0, nDegCircle, [&](int k) { return Local(k, 0.0, R); }, color, true,
        [&](int k, double h) { return Local(k, h, R); });
  }
  if (gs.fDrawEquator) {
    DrawColor(kRainbowB[krEquator]);
    TraceCircle(
        v, 0, nDegCircle, [&](int k) { return Earth(k, 0.0, R); }, fnKeepColor, false, fnNoTick);
  }
  if (!v->Z) {
    DrawColor(gi.kDim);
    auto color = [&](int k) {
      if (fK0) DrawColor(KSegment(k));
    };
    TraceCircle(
        v, 0, nDegCircle, [&](int k) { return Prime(k, 0.0, R); }, color, true,
        [&](int k, double h) { return Prime(k, h, R); });
  }
  if (fRim) {
    DrawColor(fK0 ? kObjB[objNadir] : kMainB[kmHouse]);
    TraceCircle(
        v, -90, 90, [&](int n) { return Prime(rQuarter, n, R); }, fnKeepColor, true,
        [&](int n, double h) { return Meridian(nDegCircle - n, h, R); });
    DrawColor(fK0 ? kObjB[objMidheaven] : kMainB[kmHouse]);
    TraceCircle(
        v, -90, 90, [&](int n) { return Prime(270.0, n, R); }, fnKeepColor, true,
        [&](int n, double h) { return Meridian(n + rHalf, h, R); });
  }
  for (int i = 1; i <= cSign; i++) {
    if (v->H) break;
    const int obj = objFirstCusp + i - 1;
    DrawColor(fK0 ? kObjB[obj] : kMainB[kmHouse]);
    if (v->D3) {
      const double c = cp0.rgCusp[i];
      TraceCircle(
          v, -90, 90, [&](int n) { return Zodiac(c, n, R); }, fnKeepColor, false, fnNoTick);
    } else if (!FHouseCoincides(*v, i)) {
      const double l = cp0.rgCusp3D[i];
      TraceCircle(
          v, -90, 90, [&](int n) { return HousePoint(*v, l, n); }, fnKeepColor, false, fnNoTick);
    }
  }
  if (us.fVedicWheel) return;
  DrawColor(kMainB[kmEcliptic]);
  auto color = [&](int k) {
    if (fK) DrawColor(KSegment(k));
  };
  TraceCircle(
      v, 0, nDegCircle, [&](int k) { return Zodiac(k, 0.0, R); }, color, true,
      [&](int k, double h) { return Zodiac(k, h, R); }, nSignArc);
  for (int s = 0; s < cSign; s++) {
    DrawColor(fK ? KSignB(s + 1) : kMainB[kmEcliptic]);
    TraceCircle(
        v, -90, 90, [&](int n) { return Zodiac(nSignArc * s, n, R); }, fnKeepColor, false, fnNoTick);
  }
}

void DrawSignGlyphs(const SphereView& v) {
  const SettingOverride<int> half(gi.nGlyphUnit, gi.nTextHalfStep);  // Glyph labels at the half text step.
  for (const int lat : {-nSignGlyphLat, nSignGlyphLat}) {
    for (int s = 0; s < cSign; s++) {
      const Pt3 q = Zodiac(nSignArc / 2 + nSignArc * s, lat, v.R);
      DrawColor(gs.fColorSignLines ? KSignB(s + 1) : kMainB[kmEcliptic]);
      gi.nWireDepth = q.z;
      DrawSign(s + 1, q.x, q.y);
    }
  }
}

// House numbers halfway between their cusps, in the frame of the house circles.
void DrawHouseNumbers(const SphereView& v) {
  const SettingOverride<int> half(gi.nGlyphUnit, gi.nTextHalfStep);  // Glyph labels at the half text step.
  const auto& cusp = v.D3 ? cp0.rgCusp : cp0.rgCusp3D;
  for (const int lat : {-nHouseNumberLat, nHouseNumberLat}) {
    for (int h = 1; h <= cSign; h++) {
      const double m = Midpoint(cusp[h], cusp[h % cSign + 1]);
      const Pt3 q = v.D3 ? Zodiac(m, lat, v.R) : HousePoint(v, m, lat);
      DrawColor(gs.fColorHouseLines ? kObjB[objFirstCusp + h - 1] : kMainB[kmHouse]);
      gi.nWireDepth = q.z;
      DrawHouse(h, q.x, q.y);
    }
  }
}

struct Direction {
  int obj;    // colour of this cusp object
  int event;  // ignorez entry that removes the spoke
};
constexpr Direction rgDirection[4] = {
    {objMidheaven, evZenith}, {objAscendant, evRise}, {objNadir, evNadir}, {objDescendant, evSet}};

void DrawLetter(const char* sz, const Pt3& q, int u) {
  gi.nWireDepth = u + q.z;
  DrawSz(sz, q.x, q.y, 0);
}

void DrawDirections(const SphereView& v) {
  for (int l = 0; l < 4; l++) {
    DrawColor(kObjB[rgDirection[l].obj]);
    if (!ignorez[rgDirection[l].event]) Line(Pt3{}, Local(rQuarter * l, 0.0, v.R));
    if (gs.fColorHouseLines) DrawColor(gi.kInk);
    const std::string letter(1, szDir[l][0]);
    DrawLetter(letter.c_str(), Local(rQuarter * l, 0.0, v.RL), v.u);
  }
  DrawColor(gs.fColorHouseLines ? gi.kInk : kObjB[objMidheaven]);
  DrawLetter("Z", Local(0.0, -rQuarter, v.RL), v.u);
  DrawColor(gs.fColorHouseLines ? gi.kInk : kObjB[objNadir]);
  DrawLetter("N", Local(0.0, rQuarter, v.RL), v.u);
}

void DrawExtras(const SphereView& v) {
  if (gs.fDrawAllStars) {
    DrawColor(gi.kDim);
    ForEachCatalogueStar([&](const ExtraStar& star) {
      const Pt3 q = Zodiac(star.rLongitude, star.rLatitude, v.R);
      WireStar(q.x, q.y, q.z, &star);
    });
    DrawColor(gi.kLight);
    ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
      Line(Zodiac(a.rLongitude, a.rLatitude, v.R), Zodiac(b.rLongitude, b.rLatitude, v.R));
    });
  }
  if (gs.nAsteroidLow > 0) {
    DrawColor(gi.kDim);
    ForEachAsteroid(0, [&](const ExtraStar& star) {
      const Pt3 q = Zodiac(star.rLongitude, star.rLatitude, v.R);
      WireStar(q.x, q.y, q.z, &star);
    });
  }
}

// Charts shown: one, or one to four of a relationship whose charts stay apart; the transit and progression
// forms cast two.
int CChartsShown() {
  const int r = us.nRelationMode;
  if (r == relTransit || r == relProgressed) return cChartsTransit;
  return 1 + (r < relSingle) + (r < relComparison) + (r < relWheel3);
}

// One chart's objects and aspect lines; false when the aspect grid cannot be had.
bool FDrawChart(const SphereView& v, int chart) {
  RunWheelCommandLine(chart);
  const ChartPoints saved = cp0;
  if (chart >= 2 || us.nRelationMode < relSingle) cp0 = *rgpcp[chart];
  const int top = ObjLast();
  Pt3 rgPt[cObj];
  for (int o = 0; o <= top; o++) {
    if (!FProper(o)) continue;
    rgPt[o] = Zodiac(cp0.rgObjLon[o], cp0.rgObjLat[o], v.R);
    gi.nWireDepth = rgPt[o].z - nObjectLabelDrop * v.u;
    DrawObject(o, rgPt[o].x, rgPt[o].y);
    DrawColor(kObjB[o]);
    WireOctahedron(rgPt[o].x, rgPt[o].y, rgPt[o].z, gi.nGlyphUnit);
  }
  if (!FCreateGrid(0) || grid == nullptr) {
    cp0 = saved;
    return false;
  }
  for (int i = top; i >= 1; i--) {
    for (int j = i - 1; j >= 0; j--) {
      const int asp = grid->rgGridNam[j][i];
      if (asp == aspNone || asp > cAspectAll || !FProper(i) || !FProper(j)) continue;
      DrawColor(kAspB[asp]);
      Line(rgPt[j], rgPt[i]);
    }
  }
  cp0 = saved;
  return true;
}

}  // namespace

void WireSphereLocal(double az, double d, int R, int* x, int* y, int* z) {
  AlignLocalToEcliptic(&az, &d);
  double c = Mod(270.0 - (az + gs.rViewRotation));
  if (gs.rViewTilt != 0.0) CoorXform(&c, &d, gs.rViewTilt);
  const double sc = std::sin(c * rDegRad), cc = std::cos(c * rDegRad);
  const double sd = std::sin(d * rDegRad), cd = std::cos(d * rDegRad);
  *x = NPixel(sc * cd * R - 0.5);
  *y = NPixel(cc * cd * R - 0.5);
  *z = -NPixel(sd * R - 0.5);
}

void WireSpherePrime(double a, double b, int R, int* x, int* y, int* z) {
  const SkyPoint p = SpherePrime(a, b);
  WireSphereLocal(p.a, p.b, R, x, y, z);
}

void WireSphereMeridian(double a, double b, int R, int* x, int* y, int* z) {
  const SkyPoint p = SphereMeridian(a, b);
  WireSphereLocal(p.a, p.b, R, x, y, z);
}

void WireSphereZodiac(double lon, double lat, int R, int* x, int* y, int* z) {
  const SkyPoint p = SphereZodiac(lon, lat);
  WireSphereLocal(p.a, p.b, R, x, y, z);
}

void WireSphereEarth(double lon, double lat, int R, int* x, int* y, int* z) {
  const SkyPoint p = SphereEarth(lon, lat);
  WireSphereLocal(p.a, p.b, R, x, y, z);
}

void WireChartSphere() {
  const int nPixelsXSaved = gs.nPixelsX, nGlyphUnitSaved = gi.nGlyphUnit;
  const double tiltSaved = gs.rViewTilt;
  SphereView v;
  v.u = gi.nGlyphUnit;
  gs.nPixelsX -= NSidebarWidth();
  v.R = std::min(gs.nPixelsX / 2, gs.nPixelsY / 2) - nMargin * v.u;
  v.RL = v.R + (nMargin * v.u) / 2;
  v.Z = ignorez[evRise] && ignorez[evZenith] && ignorez[evSet] && ignorez[evNadir];
  v.H = gs.fHouseBoundaries;
  v.D3 = us.fHouses3D;
  v.M = us.nHouse3DMode;
  is.rMeridianDecl = ciMain.rLatitude;

  if (gs.fConstellationMap) {
    gs.rViewTilt = -tiltSaved;
    WireDrawGlobe(1, nDegCircle - gs.rViewRotation);
    gs.rViewTilt = tiltSaved;
  }
  DrawReferenceCircles(&v);
  if (!us.fVedicWheel) DrawSignGlyphs(v);
  if (!v.H) DrawHouseNumbers(v);
  if (!v.Z) DrawDirections(v);
  DrawExtras(v);
  const int cChart = std::min(CChartsShown(), cChartsMax);
  bool fGrid = true;
  for (int c = 1; c <= cChart && fGrid; c++) fGrid = FDrawChart(v, c);
  if (fGrid) {
    RunWheelCommandLine(0);
    DrawColor(gi.kInk);
    WireOctahedron(0, 0, 0, 2 * v.u);
  }
  gs.nPixelsX = nPixelsXSaved;
  gi.nGlyphUnit = nGlyphUnitSaved;
  gs.rViewTilt = tiltSaved;
}
