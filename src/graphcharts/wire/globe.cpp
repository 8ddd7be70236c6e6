/*
 * Builds the globe as points, lines and labels in three dimensions for the wireframe device.
 * WireDrawGlobe fills a GlobeView with the settings that the layers share, draws the outlines, and
 * unless it stops there adds the optional layers, the lines of the objects and last the objects
 * themselves. Map positions go through PtGlobe and equatorial ones through PtSky; both end in
 * WireGlobeCalc, which applies rotation and tilt, so the layers stay aligned. Text and glyph calls
 * take only x and y, so gi.nWireDepth must be set before each of them.
 */
#include "graphcharts/wire/globe.h"

#include <algorithm>
#include <cmath>

#include "calc/atlas/atlas.h"
#include "calc/houses.h"
#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/model/consts.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/wire/sphere.h"
#include "graphics/devices/wire.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int kmConstelLabel = 5, kmSignLine = 5, kmRegionLine = 7, kmPlace = 8;      // kMainB entries
constexpr int krConstelSphere = 7, krConstelModified = 6, krEquator = 7, krCity = 2;  // kRainbowB entries
constexpr int nLabelFlags = dtScale2;
constexpr int nLabelDrop = 6;    // object glyphs sit this many glyph units below their point
constexpr int cArcPoints = 181;  // points of a half circle, one a degree
constexpr int nDegCircle = 360;
constexpr int cSignBoundaries = cSign;
constexpr double rQuarter = 90.0, rHalf = 180.0, rSignArc = 30.0;

// The four angle lines of an object, in drawing order.
struct AngleLine {
  int event;  // ignorez entry
  int obj;    // colour of this cusp object
  bool fHorizon;
  double rStart;  // hour angle of the first point (horizon lines), or the right ascension offset (meridian lines)
};
constexpr int evRise = 0, evZenith = 1, evSet = 2, evNadir = 3;
constexpr AngleLine rgAngleLine[cRiseEvent] = {
    {evSet, objDescendant, true, 270.0},
    {evNadir, objNadir, false, 180.0},
    {evRise, objAscendant, true, 90.0},
    {evZenith, objMidheaven, false, 0.0},
};

// The settings of one drawing, passed to the layers. lonRef matters only to PtSky; the outlines
// use PtGlobe alone and are drawn before it is set.
struct GlobeView {
  int fSky = 0;
  double rotation = 0.0;
  int R = 0;
  double lonRef = 0.0;
};

struct Pt3 {
  int x = 0, y = 0, z = 0;
};

Pt3 PtGlobe(const GlobeView& v, double m, double p) {
  Pt3 q;
  WireGlobeCalc(m, p, &q.x, &q.y, &q.z, v.R, v.rotation);
  return q;
}

// fSky is passed apart from the view because the angle and house lines, which are drawn on the
// Earth, ask for 0 themselves.
Pt3 PtSky(const GlobeView& v, double ra, double dec, int fSky) {
  Pt3 q;
  WireMapCalc(ra, dec, &q.x, &q.y, &q.z, fSky, v.lonRef, v.R, v.rotation);
  return q;
}

void Spot(const Pt3& q) {
  WireSpot(q.x, q.y, q.z);
}

// A polyline through the points given one at a time: each after the first is joined to the one before.
struct Polyline {
  bool fHave = false;
  Pt3 prev;
  void To(const Pt3& q) {
    if (fHave) WireLine(prev.x, prev.y, prev.z, q.x, q.y, q.z);
    prev = q;
    fHave = true;
  }
};

void DrawOutlines(const GlobeView& v) {
  const bool fSphere = gi.nGraphMode == gmodeSphere;
  if (v.fSky) {
    ForEachConstelItem([&](int x1, int y1, int x2, int y2, int n) {
      const Pt3 a = PtGlobe(v, x1, y1);
      // A positive n marks a label at the first point; otherwise the item is a line between both
      // points. Numbers above cCnstl have no entry in the name table and draw nothing.
      if (n > 0) {
        DrawColor(gs.fModifiedForm && !fSphere ? kMainB[kmConstelLabel] : gi.kDim);
        gi.nWireDepth = a.z;
        if (n <= cCnstl) DrawSz(szCnstlAbbrev[n], a.x, a.y, nLabelFlags);
        return;
      }
      DrawColor(fSphere            ? kRainbowB[krConstelSphere]
                : gs.fModifiedForm ? kRainbowB[krConstelModified]
                                   : kMainB[kmRegionLine]);
      const Pt3 b = PtGlobe(v, x2, y2);
      WireLine(a.x, a.y, a.z, b.x, b.y, b.z);
    });
    return;
  }
  int x1, y1, x2, y2, n;
  // The call with null pointers restarts the enumeration, so that the loop begins at the first
  // segment.
  EnumWorldLines(nullptr, nullptr, nullptr, nullptr, nullptr);
  while (EnumWorldLines(&x1, &y1, &x2, &y2, &n)) {
    // A negative n leaves the colour as the segment before had it. Numbers above cRay share the
    // colour of cRay, which keeps the index within the table.
    if (n >= 0) {
      const bool fColored = gs.fColorHouseLines || gs.fModifiedForm;
      DrawColor(!fColored ? gi.kDim : n == 0 ? kMainB[kmRegionLine] : kRainbowB[std::min(n, cRay)]);
    }
    const Pt3 a = PtGlobe(v, x1, y1), b = PtGlobe(v, x2, y2);
    WireLine(a.x, a.y, a.z, b.x, b.y, b.z);
  }
}

// Crosses along the ecliptic and the twelve sign boundaries.
void DrawSignLines(const GlobeView& v) {
  const bool fColor = gs.fColorSignLines;
  DrawColor(kMainB[kmSignLine]);
  auto cross = [&](double lon, double lat) {
    double ra, dec;
    EclipticToEquatorial(lon, lat, &ra, &dec);
    Spot(PtSky(v, ra, dec, v.fSky));
  };
  for (const double rFrom : {270.0, 90.0}) {  // longitudes 180..360, then 0..180
    for (int l = -90; l < cArcPoints - 90; l++) {
      const int lon = static_cast<int>(rFrom) + l;
      // Both passes begin on a multiple of 30, at 180 and at 0, so the sign colour is set before
      // the first cross and then holds for 30 degrees.
      if (fColor && lon % static_cast<int>(rSignArc) == 0) DrawColor(KSignB(SignOfLon(lon)));
      cross(lon, 0.0);
    }
  }
  for (int k = 0; k < cSignBoundaries; k++) {
    if (fColor) DrawColor(KSignB(k + 1));
    for (int l = -90; l < cArcPoints - 90; l++) cross(rSignArc * k, l);
  }
}

void DrawChartPlace(const GlobeView& v) {
  const double phi = ciMain.rLatitude, lambda = ciMain.rLongitude;
  DrawColor(kMainB[kmPlace]);
  // The parallel of the chart's latitude, one spot a degree, then a marker at the place itself:
  // latitude 40 and longitude 75 west give p = 50 and m = 105.
  for (int m = 0; m < nDegCircle; m++) Spot(PtGlobe(v, m, rQuarter - phi));
  const Pt3 q = PtGlobe(v, Mod(rHalf - lambda), rQuarter - phi);
  WireOctahedron(q.x, q.y, q.z, gi.nGlyphUnit);
}

void DrawExtras(const GlobeView& v, bool fStars) {
  DrawColor(gi.kDim);
  ExtraStar es;
  auto next = [&](ExtraStar* p) {
    return fStars ? SwissComputeStar(is.rCenturies, p) : SwissComputeAsteroid(is.rCenturies, p, 0);
  };
  // The null call restarts the list; each later call fills es until there are no more entries.
  next(nullptr);
  while (next(&es)) {
    double ra, dec;
    EclipticToEquatorial(es.rLongitude, es.rLatitude, &ra, &dec);
    const Pt3 q = PtSky(v, ra, dec, v.fSky);
    WireStar(q.x, q.y, q.z, &es);
  }
}

void DrawCities(const GlobeView& v) {
  if (!FEnsureAtlas()) return;
  if (!gs.fAspectGlyphs) DrawColor(kRainbowB[krCity]);
  KiCity(-1);
  // The smaller of the two counts keeps the index inside rgAtlas if they differ.
  const int c = std::min<int>(is.nAtlasRows, static_cast<int>(rgAtlas.size()));
  for (int i = 0; i < c; i++) {
    if (gs.fAspectGlyphs) DrawColor(KiCity(i));
    Spot(PtGlobe(v, rHalf - rgAtlas[i].rLongitude, rQuarter - rgAtlas[i].rLatitude));
  }
}

void DrawAngleLines(const GlobeView& v, double ra, double dec) {
  for (const AngleLine& a : rgAngleLine) {
    if (ignorez[a.event]) continue;
    DrawColor(kObjB[a.obj]);
    // A new Polyline for each angle line, or the end of one would be joined to the start of the
    // next.
    Polyline line;
    for (int i = 0; i < cArcPoints; i++) {
      // Meridian lines keep one right ascension from pole to pole: for ra 100 the nadir line stays
      // at 280 while the declination goes from -90 to 90. The two horizon lines cover hour angles
      // 90 to 270 and 270 to 450, so together they close the circle.
      SkyPoint p{Mod(ra + a.rStart), i - rQuarter};
      if (a.fHorizon) p = HorizonPointOf(ra, dec, a.rStart + i);
      line.To(PtSky(v, p.a, p.b, 0));
    }
  }
}

// A house cusp that lies on an angle line already drawn (exact comparison).
bool FCuspOnAngle(int c) {
  const double cusp = cp0.rgCusp[c];
  switch (c) {
    case 1: return cusp == is.rAscendant;
    case 4: return cusp == Mod(is.rMidheaven + rHalf);
    case 7: return cusp == Mod(is.rAscendant + rHalf);
    case 10: return cusp == is.rMidheaven;
    default: return false;
  }
}

// Draws for one object the house cusps as half circles. Each point is tilted by the cusp's angle,
// then by the object's declination, and finally shifted by its right ascension. CoorXform changes
// lon and lat in place, so the turns and the 90-degree shifts between them depend on their order.
void DrawHouseLines(const GlobeView& v, double ra, double dec) {
  for (int c = 1; c <= cSign; c++) {
    const int obj = objFirstCusp + c - 1;
    if (ignore[obj] || FCuspOnAngle(c)) continue;
    DrawColor(kObjB[obj]);
    Polyline line;
    for (int t = 0; t < cArcPoints; t++) {
      double lon = 0.0, lat = t;  // beyond 90 the half circle runs on over the pole
      CoorXform(&lon, &lat, rQuarter - cp0.rgCusp3D[c]);
      lon = Mod(lon + rQuarter);
      CoorXform(&lon, &lat, dec + rQuarter);
      line.To(PtSky(v, Mod(lon - rQuarter + ra), lat, 0));
    }
  }
}

}  // namespace

void WireGlobeCalc(double m, double p, int* x, int* y, int* z, int R, double rotation) {
  if (gi.nGraphMode == gmodeSphere) {
    // Into the sphere's horizon frame, where g = 270 - azimuth and b the altitude.
    double g = Mod(nDegCircle - (m + is.rMeridianRA) + rQuarter), b = rQuarter - p;
    CoorXform(&g, &b, rQuarter - ciMain.rLatitude);
    if (gs.fAlignEcliptic) {
      // The alignment works on azimuth and negated altitude, so both are converted and then
      // converted back. Taking from 270 undoes itself: g = 200 gives azimuth 70, and 70 gives 200
      // again.
      double az = Mod(270.0 - g), d = -b;
      AlignLocalToEcliptic(&az, &d);
      g = Mod(270.0 - az);
      b = -d;
    }
    // Back to the form of a globe position, so that the rotation and tilt below serve both modes.
    m = g;
    p = rQuarter - b;
  }
  // The rotation comes before the tilt, so the globe turns about its own poles and the tilted axis
  // stays where it is.
  double e = Mod(m + rotation);
  if (gs.rViewTilt != 0.0) {
    double b = rQuarter - p;
    CoorXform(&e, &b, gs.rViewTilt);
    e = Mod(e);
    p = rQuarter - b;
  }
  // With m = 0, p = 90, R = 100 and no rotation or tilt the point is (0, 99, 0).
  const double se = std::sin(e * rDegRad), ce = std::cos(e * rDegRad);
  const double sp = std::sin(p * rDegRad), cp = std::cos(p * rDegRad);
  *x = NPixel(se * sp * R - 0.5);
  *y = NPixel(ce * sp * R - 0.5);
  *z = NPixel(cp * R - 0.5);
}

void WireMapCalc(double ra, double dec, int* x, int* y, int* z, int fSky, double lonRef, int R, double rotation) {
  // The hour angle is brought into -180 to 180. With the meridian at 10 and ra 350 it goes from
  // -340 to 20; lonRef 75 then gives m = 85, which is longitude 95 west.
  double h = fSky ? ra : is.rMeridianRA - ra;
  if (h < 0.0) h += nDegCircle;
  if (h > rHalf) h -= nDegCircle;
  WireGlobeCalc(Mod(rHalf - lonRef - h), rQuarter - dec, x, y, z, R, rotation);
}

void WireDrawGlobe(int fSky, double rotation) {
  const int u = gi.nGlyphUnit;
  GlobeView v;
  v.fSky = fSky;
  v.rotation = rotation;
  // The seven glyph units must match nMargin in sphere.cpp, or the outlines would lie off the
  // chart sphere's surface. A 600 by 400 canvas with u = 2 gives 200, or 186 in sphere mode.
  v.R = std::min(gs.nPixelsX / 2, gs.nPixelsY / 2) - (gi.nGraphMode == gmodeSphere ? 7 * u : 0);
  DrawOutlines(v);
  // The chart sphere takes only the outlines; -Xi asks for the outlines alone.
  if (gs.fModifiedForm || gi.nGraphMode == gmodeSphere) return;

  // With 180 here, a sky position becomes m = 360 - ra, the same map x that the constellation
  // outlines use.
  v.lonRef = gs.fConstellationMap ? rHalf : ciMain.rLongitude;
  if (v.lonRef < 0.0) v.lonRef += nDegCircle;
  const int top = ObjLast();
  const int cEqu = std::max(top, static_cast<int>(objMidheaven));
  double rgRa[cObj] = {}, rgDec[cObj] = {};
  for (int o = 0; o <= cEqu && o < cObj; o++)
    EclipticToEquatorial(cp0.rgObjLon[o], cp0.rgObjLat[o], &rgRa[o], &rgDec[o]);
  Pt3 rgPt[cObj], rgLabel[cObj];
  // Points and labels are worked out once for the loops below. Entries of objects that fail
  // FProper stay at zero, so each loop that reads them must repeat the test.
  for (int o = 0; o <= top; o++) {
    if (!FProper(o)) continue;
    rgPt[o] = PtSky(v, rgRa[o], rgDec[o], fSky);
    rgLabel[o] = {rgPt[o].x, rgPt[o].y, rgPt[o].z - nLabelDrop * u};
  }

  if (gs.fHouseBoundaries) DrawSignLines(v);
  if (gs.fDrawEquator) {
    DrawColor(kRainbowB[krEquator]);
    for (int m = 0; m < nDegCircle; m++) Spot(PtGlobe(v, m, rQuarter));
  }
  if (!fSky && us.fAstroCrossings) DrawChartPlace(v);
  if (gs.fDrawAllStars) DrawExtras(v, true);
  if (gs.nAsteroidLow >= 1) DrawExtras(v, false);
  if (!fSky && gs.fPlotCities) DrawCities(v);
  // These lines are places on the Earth where an object stands on an angle or cusp, so the sky
  // globe has none.
  if (!fSky) {
    for (int o = 0; o <= top; o++) {
      if (!FProper(o)) continue;
      DrawAngleLines(v, rgRa[o], rgDec[o]);
      DrawHouseLines(v, rgRa[o], rgDec[o]);
    }
  }
  for (int o = 0; o <= top; o++) {
    if (!FProper(o)) continue;
    gi.nWireDepth = rgLabel[o].z;
    DrawObject(o, rgLabel[o].x, rgLabel[o].y);
    // The colour is set again because drawing the glyph may have changed it.
    DrawColor(kObjB[o]);
    WireOctahedron(rgPt[o].x, rgPt[o].y, rgPt[o].z, u);
  }
}
