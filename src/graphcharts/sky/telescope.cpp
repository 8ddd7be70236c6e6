/*
 * Draws a magnified rectangle of the sky around one object or a stored direction. LayoutView
 * settles margins, scales and centre; Place then projects points through PlotTelescope, which also
 * leaves their view co-ordinates in the TELE record for callers that read them at once. Curves go
 * through a Joiner that clips them and reports where they cut the edge. Bodies measures all bodies
 * first, then draws them far to near in two passes, while their text gathers in Notes and is
 * written last. At the end the centre used goes back to the view settings.
 */
#include "graphcharts/sky/telescope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/eclipse.h"
#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/model/vector.h"
#include "core/text/format.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/sky/frames.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rNoLength = 1.7453e-09;
constexpr double rFieldMax = 90.0;       // Degrees.
constexpr double rPoleLimit = 89.0;      // The view's edge stays this far from the poles.
constexpr double rArcMinuteField = 2.0;  // Both sides narrower than this: labels in arc-minutes.
constexpr int nSideSteps = 12, nSideStepsArcMin = 21, nTopHalfSteps = 12;
constexpr int kEquator = 7;  // kRainbowB entry of the constellation boundaries.
constexpr int kZodiac = 4, kHouse = 5, kShadow = 5, kDark = 7, kRing = 5;  // kMainB entries.
constexpr int nGlyphDrop = 7, nStarGlyphDrop = 9;  // Glyph units (pixels for stars) below the body.
constexpr int nJoinLimit = 10;  // Consecutive points join only when closer than this many degrees across.
constexpr int nSignMarkX = 6, nSignMarkY = 8, nHouseMarkY = 6;
constexpr int nFlagsNote = dtScale2 | dtBottom, nFlagsSide = dtScale2, nFlagsTop = dtScale2 | dtTop;
constexpr int nFlagsBottom = dtScale2 | dtBottom;
constexpr int cEntry = cObj + 1;  // Objects 0..130, then the primary's penumbra.
constexpr int entryPenumbra = cObj;
// The order is by falling distance, so the larger of these two tiny keys is drawn first.
constexpr double rPenumbraKey = 2.0 * rNoLength;  // Just before the umbra, which comes last.
constexpr int nArcMinutes = 60;
// Saturn's two rings and Uranus's one, km, and the ring poles in the frame of the space vectors before the
// zodiac offset.
constexpr std::array<double, 2> rgSaturnRing{184000.0, 273560.0};
constexpr double rUranusRing = 102298.0;
constexpr PT3R ptSaturnPole{-0.0833346, -0.4629964, -0.8824339};
constexpr PT3R ptUranusPole{0.2059129, 0.9691102, -0.1357401};
constexpr int nSaturnLibraryCode = 699, nUranusLibraryCode = 799;
constexpr double rRingTurn = 0.01;           // Degrees of longitude to find the screen direction of the ecliptic.
constexpr int nArcHugeFactor = 64;           // Discs and arcs this many canvases wide are filled or left, not traced.
constexpr double rConstellationJump = 90.0;  // Degrees across beyond which a boundary segment is a wrap.
constexpr int nFlagsLabel = dtScale2;

struct Rect {
  int l = 0, t = 0, r = 0, b = 0;
  // The edges count as inside, in line with the grid and tick loops, which reject only points
  // beyond them.
  bool FIn(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};

struct TeleView {
  // Holds the centre and the scales in pixels per degree, and the view co-ordinates of the point
  // placed last.
  TELE t;
  Rect rc;
  int s = 0;                  // Side margin.
  double fx = 0.0, fy = 0.0;  // View width and height in degrees.
  bool fArcMin = false;
  double rLonSun = 0.0, rLatSun = 0.0;  // The Sun in the view.
};

// Unaligned azimuths run from east (0) to north (90); the view counts from north through east, so
// north becomes 0 and east 90. Graticule undoes this for its labels.
SkyPoint ViewOf(int frame, double a, double b) {
  const SkyPoint p = SkyToView(frame, a, b);
  return FSkyAligned() ? p : SkyPoint{Mod(90.0 - p.a), p.b};
}

void PlaceIn(int frame, double a, double b, TELE* t, int* x, int* y, double* xr, double* yr) {
  const SkyPoint p = ViewOf(frame, a, b);
  PlotTelescope(p.a, p.b, t, x, y, xr, yr);
}

struct Placed {
  int x = 0, y = 0;
  double xr = 0.0, yr = 0.0;
};

Placed Place(TeleView& v, int frame, double a, double b) {
  Placed p;
  PlaceIn(frame, a, b, &v.t, &p.x, &p.y, &p.xr, &p.yr);
  return p;
}

double RFieldOfView() {
  // An explicit field wins, up to 90 degrees. Otherwise larger glyphs mean a narrower field: a
  // unit of 1 pixel gives 2^3 = 8 degrees, 2 give 4 and 4 give 1.
  if (gs.rOrbitRadius > 0.0) return std::min(gs.rOrbitRadius, rFieldMax);
  const int g = gi.nUnitsPerPixel > 0 ? gi.nGlyphUnit / gi.nUnitsPerPixel : gi.nGlyphUnit;
  return std::pow(2.0, 4 - g);
}

SkyPoint ViewCentre() {
  const int o = gs.nTelescopeObject;
  // Without a valid object the stored rotation and tilt serve as the centre, already in view
  // co-ordinates.
  if (o < 0 || !FValidObj(o)) return {gs.rViewRotation, gs.rViewTilt};
  return ViewOf(frameEcl, cp0.rgObjLon[o], cp0.rgObjLat[o]);
}

TeleView LayoutView() {
  const int W = gs.nPixelsX, H = gs.nPixelsY;
  const SkyPoint c = ViewCentre();
  const double f = RFieldOfView();
  TeleView v;
  // The first pass lays out for degree labels. If both sides then span less than 2 degrees, a
  // second pass widens the side margins for arc-minute labels; it ends there even if the field
  // changes again.
  for (int pass = 0; pass < 2; pass++) {
    v.fArcMin = pass == 1;
    v.s = (v.fArcMin ? nSideStepsArcMin : nSideSteps) * gi.nTextStep;
    const int tm = nTopHalfSteps * gi.nTextHalfStep;
    v.rc = {v.s, tm, W - 1 - v.s, H - 1 - tm};
    const int w = std::max(1, W - 1 - 2 * v.s), h = std::max(1, H - 1 - 2 * tm);
    // The shorter side spans the field: 800 by 600 pixels at 4 degrees gives 150 pixels per degree
    // and a height of 4 degrees.
    v.t.rScaleY = std::min(w, h) / f;
    v.fy = h / v.t.rScaleY;
    double lat = c.b;
    const double half = v.fy / 2.0;
    // Moves the centre so that neither edge passes 89 degrees: at latitude 88 with a half height
    // of 2, it becomes 87. A view too high for that is centred on 0.
    if (half > rPoleLimit)
      lat = 0.0;
    else if (lat - half < -rPoleLimit)
      lat = half - rPoleLimit;
    else if (lat + half > rPoleLimit)
      lat = rPoleLimit - half;
    v.t.rLatCenter = lat;
    v.t.rLonCenter = c.a;
    // At latitude 60 the factor is 0.5, so 150 pixels per degree down become 75 across. The clamp
    // above keeps the centre off the poles, where the factor would reach 0 and the next line would
    // divide by it.
    v.t.rScaleX = std::sin((90.0 - lat) * rDegRad) * v.t.rScaleY;  // Longitudes shrink with the latitude.
    v.fx = w / v.t.rScaleX;
    if (!(v.fx < rArcMinuteField && v.fy < rArcMinuteField) || pass == 1) break;
  }
  v.t.xCenter = (W - 1) / 2;
  v.t.yCenter = (H - 1) / 2;
  return v;
}

// Joins consecutive points of one curve, clipped to the view, when they are close enough across; reports each
// cut of the view's edge.
struct Joiner {
  // Held by reference, so a Joiner must not outlive its view. A new one is needed for each curve,
  // or the end of one would be joined to the start of the next.
  TeleView& v;
  int limit = 0;
  bool fHave = false;
  int xPrev = 0, yPrev = 0;
  template <typename Mark>
  void Add(const Placed& p, Mark mark) {
    // A larger step across is taken as a wrap from one side to the other and left open. The point
    // is still stored below, so the curve goes on from there.
    if (fHave && std::abs(p.x - xPrev) < limit) {
      int bx = 0, by = 0;
      if (FDrawClip(xPrev, yPrev, p.x, p.y, v.rc.l, v.rc.t, v.rc.r, v.rc.b, 0, &bx, &by)) {
        // The signs point into the view: 1 at the left or top edge, -1 at the right or bottom, 0
        // when the cut is on neither. The callers multiply them by a distance to set their mark
        // inside the frame.
        const int d = bx == v.rc.l ? 1 : (bx == v.rc.r ? -1 : 0);
        const int e = by == v.rc.t ? 1 : (by == v.rc.b ? -1 : 0);
        mark(bx, by, d, e);
      }
    }
    fHave = true;
    xPrev = p.x;
    yPrev = p.y;
  }
};

Joiner JoinerOf(TeleView& v) {
  // The limit is ten degrees in pixels. The cap of 1e8 keeps the product at 1e9, within a 32-bit
  // int, for very narrow fields.
  return Joiner{v, nJoinLimit * static_cast<int>(std::min(v.t.rScaleX, 1e8))};
}

void DotGrid(const TeleView& v) {
  if (!gs.fPlotCities) return;
  // With k = 60 the loops below count arc-minutes: 600 pixels per degree become 10 per step.
  const double k = v.fArcMin ? nArcMinutes : 1.0;
  const double sx = v.t.rScaleX / k, sy = v.t.rScaleY / k;
  // Dots closer than a pixel would fill the view solid, so the grid is left out.
  if (!v.fArcMin && (sx < 1.0 || sy < 1.0)) return;
  const double lonC = v.t.rLonCenter * k, latC = v.t.rLatCenter * k, fx = v.fx * k, fy = v.fy * k;
  const int iMax = static_cast<int>(90 * k);
  DrawColor(gi.kDim);
  // Spans a full view height to each side of the centre, twice what is needed; the tests below
  // drop the rest.
  for (int i = static_cast<int>(latC - fy); i <= static_cast<int>(latC + fy); i++) {
    if (std::abs(i) > iMax) continue;
    const int y = static_cast<int>(v.t.yCenter) - NPixel((i - latC) * sy);
    if (y < v.rc.t || y > v.rc.b) continue;
    for (int j = static_cast<int>(lonC - fx); j <= static_cast<int>(lonC + fx); j++) {
      const int x = NPixel((j - lonC) * sx) + static_cast<int>(v.t.xCenter);
      if (v.rc.FIn(x, y)) DrawPoint(x, y);
    }
  }
}

void Zodiac(TeleView& v) {
  if (!us.fVedicWheel) return;
  const int u = gi.nGlyphUnit;
  DrawColor(gs.fColorSignLines ? KSignB(signAries) : kMainB[kZodiac]);
  Joiner ecliptic = JoinerOf(v);
  for (int i = 0; i <= 360; i++) {
    if (gs.fColorSignLines) DrawColor(KSignB(SignOfLon(std::min(i, 359))));  // 360 closes the circle in Pisces.
    // The empty mark leaves the ecliptic without labels at the edge.
    ecliptic.Add(Place(v, frameEcl, i, 0.0), [](int, int, int, int) {});
  }
  for (int s = 1; s <= cSign; s++) {
    DrawColor(gs.fColorSignLines ? KSignB(s) : kMainB[kZodiac]);
    Joiner boundary = JoinerOf(v);
    for (int i = -90; i <= 90; i++)
      boundary.Add(Place(v, frameEcl, 30.0 * (s - 1), i), [&](int bx, int by, int d, int e) {
        // The line at 30 * (s - 1) is where sign s begins, so its glyph names the sign that starts
        // there.
        DrawSign(s, bx + d * nSignMarkX * u, by + e * nSignMarkY * u);
      });
  }
}

void Constellations(TeleView& v) {
  if (!gs.fConstellationMap) return;
  const double limit = rConstellationJump * v.t.rScaleX;
  ForEachConstelItem([&](int x1, int y1, int x2, int y2, int label) {
    // Map points are x = 360 - right ascension and y = 90 - declination.
    const Placed a = Place(v, frameEqu, Mod(360.0 - x1), 90.0 - y1);
    // For a name, only the first point counts. It is written only if that point lies in the view,
    // as text is not clipped.
    if (label > 0) {
      if (label <= cCnstl && v.rc.FIn(a.x, a.y)) {
        DrawColor(gi.kDim);
        DrawSz(szCnstlAbbrev[label], a.x, a.y, nFlagsLabel);
      }
      return;
    }
    const Placed b = Place(v, frameEqu, Mod(360.0 - x2), 90.0 - y2);
    // Two ends more than 90 degrees apart across belong to a segment that wraps around, which
    // would otherwise streak over the whole view.
    if (!(std::fabs(static_cast<double>(b.x) - a.x) < limit)) return;
    DrawColor(kRainbowB[kEquator]);
    FDrawClip(a.x, a.y, b.x, b.y, v.rc.l, v.rc.t, v.rc.r, v.rc.b, 0);
  });
}

void Houses(TeleView& v) {
  if (!gs.fHouseBoundaries) return;
  const int u = gi.nGlyphUnit;
  // Horizon draws that line later, so circles 1 and 7 would only double it.
  const bool fSkipHorizon = us.nHouse3DMode == 1 && gs.fDrawEquator &&
                            std::fabs(cp0.rgCusp[1] - is.rAscendant) < rNoLength;  // On the horizon line.
  for (int c = 1; c <= cSign; c++) {
    const auto mark = [&](int bx, int by, int d, int e) {
      DrawHouse(c, bx + d * nSignMarkX * u, by + e * nHouseMarkY * u);
    };
    Joiner j = JoinerOf(v);
    if (!us.fHouses3D) {
      if (fSkipHorizon && (c == 1 || c == 7)) continue;
      DrawColor(gs.fColorHouseLines ? kObjB[objAscendant - 1 + c] : kMainB[kHouse]);
      // Counts 0 to 180 and subtracts 90, so the circle runs from pole to pole.
      for (int i = 0; i <= 180; i++) j.Add(Place(v, HouseCircleFrame(), cp0.rgCusp3D[c], i - 90.0), mark);
    } else {
      const double cusp = cp0.rgCusp[c];
      DrawColor(gs.fColorHouseLines ? KSignB(SignOfLon(cusp)) : kMainB[kHouse]);
      for (int i = -90; i <= 90; i++) j.Add(Place(v, frameEcl, cusp, i), mark);
    }
  }
}

void Horizon(TeleView& v) {
  // In this chart the equator setting switches the horizon line, altitude 0 of the local frame.
  if (!gs.fDrawEquator) return;
  DrawColor(gi.kLight);
  Joiner j = JoinerOf(v);
  for (int i = 0; i <= 360; i++) j.Add(Place(v, frameLoc, i, 0.0), [](int, int, int, int) {});
}

// The shadow pair: the primary throws the shadow, the satellite may pass through it.
struct Shadow {
  bool fOn = false;
  int primary = objEarth;
  int satellite = objMoon;
};

// Seen from the Earth, the pair is Earth and Moon. Seen from another body, a viewed object that
// orbits it becomes the satellite. In other cases there is no shadow and the two objects are mere
// placeholders.
Shadow ShadowPair() {
  if (us.objCentral == objEarth) return {true, objEarth, objMoon};
  if (FValidObj(gs.nTelescopeObject) && ObjOrbit(gs.nTelescopeObject) == us.objCentral)
    return {true, us.objCentral, gs.nTelescopeObject};
  return {false, objEarth, objMoon};
}

double RLength(const PT3R& p) {
  return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

// Finds the one object that carries a planet's rings, so that they are not drawn twice: the centre
// of body if it is on, then the custom object defined as such, else the planet.
int RingBody(int cob, int code, int planet) {
  if (!ignore[cob]) return cob;
  // Custom object 34, the first custom entry, may be defined as the planet's centre of body.
  if (rgObjSwiss[0] == code && rgTypSwiss[0] == typMoon && !ignore[objFirstCustom]) return objFirstCustom;
  return planet;
}

// One body of the view as both passes see it.
struct Body {
  int o = 0;
  // Stays false for bodies that are off, not placed, or outside the view by more than their
  // radius; the other fields may then be unset.
  bool fShown = false;
  bool fDisc = false;
  double r = 0.0;  // Apparent radius in pixels.
  int R = 0;
  Placed p;
  double lon = 0.0, lat = 0.0;         // View co-ordinates.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Disc box.
  // Apparent radius across in pixels, which differs from r away from the centre's latitude.
  double rx = 0.0;
};

// The tangent of the angular radius of the primary's umbra or penumbra at the satellite's distance; NaN when
// the geometry gives none.
double RShadowTangent(const Shadow& sh, bool fPenumbra) {
  // Similar triangles along the line from the Sun. With radii of 696000 and 6378 km, the Sun at
  // 149600000 km and the satellite at 384400 km, the umbra narrows to about 4606 km, a tangent of
  // 0.012, while the penumbra widens to about 8190 km, a tangent of 0.021. Past the umbra's tip
  // the value turns negative, which BodyOf treats as no disc.
  const double Rs = RObjDiam(objSun) / 2.0, Rp = RObjDiam(sh.primary) / 2.0;
  const double Ds = RLength(space[objSun]) * rKmPerAU, Dm = RLength(space[sh.satellite]) * rKmPerAU;
  if (!(Ds > 0.0) || !(Dm > 0.0)) return NAN;
  if (fPenumbra) return (std::tan(std::asin((Rs + Rp) / Ds)) * (Ds + Dm) - Rs) / Dm;
  return (Rp - std::tan(std::asin((Rs - Rp) / Ds)) * Dm) / Dm;
}

Body BodyOf(TeleView& v, int entry, const Shadow& sh) {
  Body b;
  b.o = entry == entryPenumbra ? sh.primary : entry;
  const int o = b.o;
  // Without a shadow pair, neither the penumbra nor the central body, from which the view is
  // taken, has a place in the sky.
  if (!FProper(o) || (!sh.fOn && (entry == entryPenumbra || o == us.objCentral))) return b;
  const bool fShadow = sh.fOn && o == sh.primary;
  double lon = cp0.rgObjLon[o], lat = cp0.rgObjLat[o];
  if (RObjDiam(o) > 0.0) {
    double tangent;
    if (fShadow) {
      tangent = RShadowTangent(sh, entry == entryPenumbra);
    } else {
      const double dist = RLength(space[o]) * rKmPerAU;
      tangent = dist > 0.0 ? RObjDiam(o) / 2.0 / dist : 0.0;  // No distance: a dot.
    }
    // From tangent to degrees to pixels. The next line turns a NaN or negative result into a
    // radius of 0, and so into a dot.
    const double r = std::atan(tangent) * rRadDeg * v.t.rScaleY;
    b.r = std::isfinite(r) && r > 0.0 ? r : 0.0;
  }
  if (fShadow) {
    // The shadow falls opposite the Sun: with the Sun at 250 degrees it is centred on 70, with the
    // latitude's sign reversed.
    lon = Mod(cp0.rgObjLon[objSun] + 180.0);
    lat = -cp0.rgObjLat[objSun];
  }
  b.R = NPixelRound(b.r);
  b.p = Place(v, frameEcl, lon, lat);
  // Read straight after Place, before another call overwrites them; DrawPhase needs them for the
  // direction to the Sun.
  b.lon = v.t.rLonLast;
  b.lat = v.t.rLatLast;
  const Rect& rc = v.rc;
  if (b.p.x < rc.l - b.R || b.p.x > rc.r + b.R || b.p.y < rc.t - b.R || b.p.y > rc.b + b.R) return b;
  b.fShown = true;
  b.fDisc = gs.fModifiedForm ? b.R > 0 : b.R > 1;
  // The latitude is found back from the pixel row. The scale across is fixed for the centre's
  // latitude, so a body elsewhere needs its own width: with the centre at 30 and the body at 60,
  // rx is 0.866 / 0.5 = 1.73 times r.
  const double latBody = (v.t.yCenter - b.p.yr) / v.t.rScaleY + v.t.rLatCenter;
  b.rx = b.r * (v.t.rScaleX / v.t.rScaleY) / std::cos(latBody * rDegRad);
  // The box's far sides are summed as reals, so that a disc wider than the pixel range keeps both sides.
  const double top = std::trunc(b.p.yr - b.r + 0.5), left = std::trunc(b.p.xr - b.rx + 0.5);
  b.y1 = NPixel(top);
  b.y2 = NPixel(top + std::trunc(2.0 * b.r));
  b.x1 = NPixel(left);
  b.x2 = NPixel(left + std::trunc(2.0 * b.rx));
  return b;
}

// True when a disc many canvases wide covers the whole canvas, which a block then fills at once.
bool FDiscCoversCanvas(const Body& b) {
  const double W = gs.nPixelsX, H = gs.nPixelsY;
  if (!(b.r > nArcHugeFactor * std::max(W, H)) || !(b.rx > 0.0)) return false;
  // An ellipse is convex, so if all four corners lie inside it, the whole canvas does.
  for (const double x : {0.0, W - 1.0})
    for (const double y : {0.0, H - 1.0}) {
      const double dx = (x - b.p.xr) / b.rx, dy = (y - b.p.yr) / b.r;
      if (!(dx * dx + dy * dy < 1.0)) return false;
    }
  return true;
}

bool FArcTraceable(int x1, int y1, int x2, int y2) {
  // Wide integers, because box sides near the limits of the pixel range could overflow an int when
  // subtracted.
  const long long lim = static_cast<long long>(nArcHugeFactor) * std::max(gs.nPixelsX, gs.nPixelsY);
  return static_cast<long long>(x2) - x1 < lim && static_cast<long long>(y2) - y1 < lim;
}

// An outline too large to trace is left undrawn.
void Arc(int x1, int y1, int x2, int y2, double tilt, double a1, double a2) {
  if (FArcTraceable(x1, y1, x2, y2)) DrawArc(x1, y1, x2, y2, tilt, a1, a2);
}

// Notes stacked upward from the bottom of the view, numbered over the whole chart.
// The text lines on phases, rings and eclipses, each in the colour current when it was found; written after
// everything else so that no disc covers them.
struct Notes {
  const TeleView& v;
  std::vector<std::pair<std::string, int>> rgLine;
  void Add(const std::string& sz) {
    // Takes the pen's colour at this moment, so the caller must set the colour before adding a
    // line.
    if (gs.fShowChartInfo) rgLine.emplace_back(sz, gi.kPen);
  }
  void Draw() const {
    const int p = gi.nUnitsPerPixel;
    for (size_t n = 0; n < rgLine.size(); n++) {
      DrawColor(rgLine[n].second);
      // The first line added stands lowest and each further one five text steps higher.
      DrawSz(rgLine[n].first, static_cast<int>(v.t.xCenter), v.rc.b - 10 * p - 5 * gi.nTextStep * static_cast<int>(n),
             nFlagsNote | dtErase);
    }
  }
};

// Turns about the z axis from x toward y: (1, 0, 0) by 90 degrees becomes (0, 1, 0).
PT3R Turned(const PT3R& p, double deg) {
  const double c = std::cos(deg * rDegRad), s = std::sin(deg * rDegRad);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

PT3R Cross(const PT3R& a, const PT3R& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct RingView {
  bool fHas = false;
  // tilt is the angle between the ring pole and the line to the observer: at 90 the rings are seen
  // edge-on. rho is their turn on the screen.
  double tilt = 0.0, rho = 0.0;
  std::array<double, 2> rgDiam{};
  int cRing = 0;
};

RingView RingsOf(TeleView& v, const Body& b, Notes& notes) {
  RingView rv;
  const int saturn = RingBody(objSaturnCob, nSaturnLibraryCode, objSaturn);
  const int uranus = RingBody(objUranusCob, nUranusLibraryCode, objUranus);
  if (b.o != saturn && b.o != uranus) return rv;
  // DrawRingHalves divides by both values, so rings need a body with a size.
  if (!(RObjDiam(b.o) > 0.0) || !(b.rx > 0.0)) return rv;
  rv.fHas = true;
  const bool fSaturn = b.o == saturn;
  rv.cRing = fSaturn ? 2 : 1;
  rv.rgDiam = fSaturn ? rgSaturnRing : std::array<double, 2>{rUranusRing, 0.0};
  // The space vectors carry the zodiac offset; the poles are turned to match.
  const PT3R pole = Turned(fSaturn ? ptSaturnPole : ptUranusPole, is.rZodiacShiftUsed);
  const PT3R& c = space[us.objCentral];
  const PT3R w{c.x - space[b.o].x, c.y - space[b.o].y, c.z - space[b.o].z};  // Toward the observer.
  rv.tilt = VAngle(pole, w) * rRadDeg;
  // u is perpendicular to the pole and to the line of sight, so it lies along the rings' long
  // axis. When it is 90 degrees from the z axis, the rings lie parallel to the ecliptic and rho is
  // 0.
  const PT3R u = Cross(w, pole), wz = Cross(w, PT3R{0.0, 0.0, 1.0});
  const double a1 = VAngle(u, PT3R{0.0, 0.0, 1.0}) * rRadDeg, a2 = VAngle(u, wz) * rRadDeg;
  // The size of the turn comes from a1 alone; its sign depends on how many of the three conditions
  // hold. With a1 = 100, a2 = 30 and no mirroring, one holds and rho is +10.
  const int cTrue = (a1 >= 90.0) + (a2 >= 90.0) + FSkyMirrored();
  rv.rho = cTrue % 2 == 1 ? std::fabs(a1 - 90.0) : -std::fabs(a1 - 90.0);
  if (!FSkyAligned()) {
    // In an unaligned view the ecliptic is slanted, so a point 0.01 degrees back in longitude is
    // placed to measure its screen direction, and the turn is taken from there.
    const Placed q = Place(v, frameEcl, cp0.rgObjLon[b.o] - rRingTurn, cp0.rgObjLat[b.o]);
    rv.rho = RAngle(q.xr - b.p.xr, q.yr - b.p.yr) * rRadDeg - rv.rho;
  }
  // Set before the note is added, which takes the current colour.
  DrawColor(kMainB[kRing]);
  notes.Add(SzPrintf("%s's rings: %.*f%c Tilt, %.*f%c Rotation", szObjDisp[b.o].c_str(), 2 * us.fShowSeconds,
                     rv.tilt - 90.0, chDegreeLatin1, 2 * us.fShowSeconds, rv.rho, chDegreeLatin1));
  return rv;
}

void DrawRingHalves(const Body& b, const RingView& rv, double a1, double a2) {
  DrawColor(kMainB[kRing]);
  const double c = std::cos(rv.tilt * rDegRad), db = RObjDiam(b.o);
  for (int i = 0; i < rv.cRing; i++) {
    // The ring's width grows with its diameter: 2.3 times the body's with rx = 20 gives 46 pixels.
    // The height is that width, corrected for the body's own proportions, times the cosine of the
    // tilt, so it is 0 edge-on. Past 90 degrees of tilt it is negative, and y2 then comes out
    // above y1.
    const double rxr = b.rx * rv.rgDiam[i] / db, ryr = rxr * (b.r / b.rx) * c;
    const int x1 = NPixelRound(b.p.xr - rxr), y1 = NPixelRound(b.p.yr - ryr);
    Arc(x1, y1, x1 + NPixel(2.0 * rxr), y1 + NPixel(2.0 * ryr), rv.rho, a1, a2);
  }
}

// The phase of a disc lit by the Sun: the dark fraction and, in the text, the lit part by area and by angle.
void DrawPhase(TeleView& v, const Body& b, Notes& notes) {
  double lon, lat;
  // A point one hundredth of the way to the Sun gives the direction in which the great circle
  // leaves the body; the Sun's own position would give a wrong slant over long distances.
  SphRatio(b.lon, b.lat, v.rLonSun, v.rLatSun, 0.01, &lon, &lat);
  // The direction on the screen, where a degree of view longitude is narrower than one of latitude.
  const double d = RAngle(MinDifference(b.lon, lon) * v.t.rScaleX / v.t.rScaleY, lat - b.lat) * rRadDeg;
  const PT3R &s = space[objSun], &o = space[b.o];
  double alpha;
  if (us.fAspects3D) {
    const PT3R& c = space[us.objCentral];
    // The angle at the body between the lines from the Sun and from the observer: 0 when both look
    // the same way and the disc is full, 180 when it is dark.
    alpha = VAngle(PT3R{o.x - s.x, o.y - s.y, o.z - s.z}, PT3R{o.x - c.x, o.y - c.y, o.z - c.z}) * rRadDeg;
  } else {
    // The same angle in the plane of the ecliptic, from the two longitudes alone.
    alpha = 180.0 - MinDistance(RAngle(s.x - o.x, s.y - o.y) * rRadDeg, RAngle(o.x, o.y) * rRadDeg);
  }
  // The dark share of the disc: 0 at alpha 0, 0.5 at 90, 1 at 180. At 60 degrees it is 0.25, so
  // the note gives 75% by area and 66.7% by angle.
  const double q = 1.0 - (std::cos(alpha * rDegRad) / 2.0 + 0.5);
  // Other moons show their phase but get no text, which keeps the notes short.
  if (b.o == gs.nTelescopeObject || ObjOrbit(b.o) <= objSun)
    notes.Add(SzPrintf("%s: %.*f%% Full (area), %.*f%% Full (time)", szObjDisp[b.o].c_str(), 2 * us.fShowSeconds,
                       100.0 - 100.0 * q, 2 * us.fShowSeconds, 100.0 - 100.0 * alpha / 180.0));
  const RingView rv = RingsOf(v, b, notes);
  // One half of the rings goes under the disc and the other half, below, over it. The body's
  // colour must be set again in between, as the rings change the pen.
  if (rv.fHas) DrawRingHalves(b, rv, 0.0, 180.0);
  DrawColor(kObjB[b.o]);
  if (kMainB[kDark] == gi.kPen) {
    // One colour for both parts (monochrome) would hide the phase: the dark part is paper inside an outline.
    const int kLit = gi.kPen;
    DrawCrescent(b.x1, b.y1, b.x2, b.y2, q, d + 180.0, gi.kPaper, kLit);
    DrawColor(kLit);
    Arc(b.x1, b.y1, b.x2, b.y2, 0.0, 0.0, 360.0);
  } else {
    DrawCrescent(b.x1, b.y1, b.x2, b.y2, q, d + 180.0, kMainB[kDark], gi.kPen);
  }
  if (rv.fHas) DrawRingHalves(b, rv, 180.0, 360.0);
}

void EclipseLines(const Body& b, const Shadow& sh, Notes& notes) {
  if (!gs.fShowChartInfo || !us.fEclipseInfo) return;
  const int o = b.o;
  double pct = 0.0;
  // A lunar eclipse is looked for only on the satellite as seen from the primary, and only while
  // the primary is switched on.
  if (o == sh.satellite && us.objCentral == sh.primary && !ignore[sh.primary]) {
    const int k = NCheckEclipseLunar(sh.primary, o, &pct);
    if (k > 0 && k < static_cast<int>(szEclipse.size())) {
      DrawColor(k == 1 ? gi.kDim : (k <= 4 ? gi.kLight : gi.kInk));
      notes.Add(SzPrintf("%s & %s: %s Lunar Eclipse %.*f%%", szObjDisp[sh.primary].c_str(), szObjDisp[o].c_str(),
                         szEclipse[k], 2 * us.fShowSeconds, pct));
    }
  }
  // Taking only lower-numbered partners tests a pair once, when the higher of the two is drawn.
  // The shadow pair was handled above.
  for (int j = 0; j < o; j++) {
    if (!FProper(j) || o == us.objCentral || j == us.objCentral || (j == sh.primary && o == sh.satellite)) continue;
    const int fAnywhere = us.fEclipseAnywhere;
    // Switched off for this one check and put back at once, because it is a shared setting.
    us.fEclipseAnywhere = 0;
    const int k = NCheckEclipse(j, o, &pct);
    us.fEclipseAnywhere = fAnywhere;
    // Also guards the index into szEclipse.
    if (k <= 0 || k >= static_cast<int>(szEclipse.size())) continue;
    DrawColor(k <= 3 ? gi.kLight : gi.kInk);
    const bool fSun = j == objSun;
    notes.Add(SzPrintf("%s & %s: %s %s%s %.*f%%", szObjDisp[j].c_str(), szObjDisp[o].c_str(), szEclipse[k],
                       fSun ? "Solar " : "", fSun && o == sh.satellite ? "Eclipse" : "Occultation", 2 * us.fShowSeconds,
                       pct));
  }
}

// Entries far to near: each object by its distance from the centre, the umbra last, the penumbra just before.
std::array<int, cEntry> EntryOrder(const Shadow& sh) {
  std::array<double, cEntry> key{};
  for (int i = 0; i < cObj; i++) key[i] = RLength(space[i]);
  // Overrides the primary's real distance: its entry now stands for the shadow, which must be
  // drawn over the body it falls on.
  key[sh.primary] = rNoLength;
  key[entryPenumbra] = rPenumbraKey;
  std::array<int, cEntry> order{};
  for (int i = 0; i < cEntry; i++) order[i] = i;
  // Farthest first, so that nearer discs cover farther ones. The stable sort keeps object order
  // among equal distances.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[a] > key[b]; });
  return order;
}

// The penumbra's colour: one that differs from the umbra's (the primary's own colour), or the umbra's when the
// palette has but one ink, the umbra then being drawn hollow.
int KPenumbra(int kUmbra) {
  for (const int k : {kMainB[kShadow], gi.kDim, gi.kLight, gi.kInk})
    if (k != kUmbra) return k;
  return kUmbra;
}

// The umbra, filled in the primary's colour; hollow (paper inside an outline) when that is the penumbra's too.
void DrawUmbra(const Body& b, bool fHollow) {
  // The caller has set the primary's colour; it is kept for the outline, since the fill may switch
  // the pen to paper.
  const int k = gi.kPen;
  if (fHollow) DrawColor(gi.kPaper);
  if (FDiscCoversCanvas(b)) {
    DrawBlock(0, 0, gs.nPixelsX - 1, gs.nPixelsY - 1);
    return;
  }
  DrawEllipse2(b.x1, b.y1, b.x2, b.y2);
  if (!fHollow) return;
  DrawColor(k);
  Arc(b.x1, b.y1, b.x2, b.y2, 0.0, 0.0, 360.0);
}

void Bodies(TeleView& v, Notes& notes) {
  const Shadow sh = ShadowPair();
  const int kPenumbra = KPenumbra(kObjB[sh.primary]);
  const bool fHollowUmbra = kPenumbra == kObjB[sh.primary];
  const std::array<int, cEntry> order = EntryOrder(sh);
  std::array<Body, cEntry> rgBody;
  // All bodies are measured before any is drawn, so both passes work from the same boxes.
  for (int e : order) rgBody[e] = BodyOf(v, e, sh);
  const int u = gi.nGlyphUnit;
  // The first pass fills the discs; the second adds outlines, glyphs and eclipse notes on top, so
  // that no later disc hides them.
  for (int pass = 0; pass < 2; pass++) {
    for (int e : order) {
      const Body& b = rgBody[e];
      if (!b.fShown) continue;
      DrawColor(e == entryPenumbra ? kPenumbra : kObjB[b.o]);
      // With crossings on, dots are drawn among the discs in order of distance, so a nearer disc
      // can cover them. Otherwise they come in the second pass, over all discs.
      const bool fDotPass = us.fAstroCrossings ? pass == 0 : pass == 1;
      if (!b.fDisc) {
        if (fDotPass) gs.fModifiedForm ? DrawPoint(b.p.x, b.p.y) : DrawSpot(b.p.x, b.p.y);
      } else if (pass == 0) {
        const bool fUmbra = sh.fOn && b.o == sh.primary && e != entryPenumbra;
        // Phases need the Sun: they are left out for the Sun itself, for the shadow, when the Sun
        // is switched off, and when aspect glyphs are on, in which case the Sun's place was not
        // worked out.
        const bool fFilled = (sh.fOn && b.o == sh.primary) || b.o == objSun || ignore[objSun] || gs.fAspectGlyphs;
        if (fUmbra)
          DrawUmbra(b, fHollowUmbra);
        else if (fFilled && FDiscCoversCanvas(b))
          DrawBlock(0, 0, gs.nPixelsX - 1, gs.nPixelsY - 1);
        else if (fFilled)
          DrawEllipse2(b.x1, b.y1, b.x2, b.y2);
        else
          DrawPhase(v, b, notes);
      } else if (!us.fAstroCrossings) {
        Arc(b.x1, b.y1, b.x2, b.y2, 0.0, 0.0, 360.0);
      }
      // The penumbra shares its object with the umbra, which writes the one glyph and the notes
      // for both.
      if (pass == 0 || e == entryPenumbra) continue;
      // The glyph hangs below the disc's lower edge: with R = 20 and a unit of 2 it stands 20 + 14
      // = 34 pixels under the centre.
      const int yGlyph = b.p.y + b.R + (FStar(b.o) ? nStarGlyphDrop * gi.nUnitsPerPixel : nGlyphDrop * u);
      if (v.rc.FIn(b.p.x, yGlyph)) DrawObject(b.o, b.p.x, yGlyph);
      EclipseLines(b, sh, notes);
    }
  }
}

void StarsAndAsteroids(TeleView& v) {
  const auto draw = [&](const ExtraStar& es) {
    const Placed p = Place(v, frameEcl, es.rLongitude, es.rLatitude);
    if (v.rc.FIn(p.x, p.y)) DrawStar(p.x, p.y, &es);
  };
  if (gs.fDrawAllStars) {
    DrawColor(gi.kDim);
    ForEachCatalogueStar(draw);
    DrawColor(gi.kLight);
    ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
      const Placed p = Place(v, frameEcl, a.rLongitude, a.rLatitude);
      const Placed q = Place(v, frameEcl, b.rLongitude, b.rLatitude);
      // A quick test before clipping: for each axis at least one end must lie within the view's
      // range. A link with an end in the view passes; some with both ends outside do too, and the
      // clipping settles those.
      const bool fX = (p.x >= v.rc.l && p.x <= v.rc.r) || (q.x >= v.rc.l && q.x <= v.rc.r);
      const bool fY = (p.y >= v.rc.t && p.y <= v.rc.b) || (q.y >= v.rc.t && q.y <= v.rc.b);
      if (fX && fY) FDrawClip(p.x, p.y, q.x, q.y, v.rc.l, v.rc.t, v.rc.r, v.rc.b, 0);
    });
  }
  if (gs.nAsteroidLow > 0) {
    DrawColor(gi.kDim);
    ForEachAsteroid(0, draw);
  }
}

std::string SzLatitudeLabel(int i, bool fArcMin) {
  if (!fArcMin) return SzPrintf("%s%d", i > 0 ? "+" : "", i);
  const int a = std::abs(i);
  // The count is in arc-minutes: -75 gives a minus sign, 75 / 60 = 1 degree and 15 minutes.
  return SzPrintf("%c%d%c%02d", i >= 1 ? '+' : '-', a / nArcMinutes, chDegreeLatin1, a % nArcMinutes);
}

// Characters a longitude label of a position format takes.
int CchLongitudeLabel(int format, bool fArcMin) {
  // These widths only set the spacing between labels in Graticule; the text itself is cut in
  // SzLongitudeLabel.
  switch (format) {
    case dispNakshatra: return fArcMin ? 10 : 8;
    case dispZodiac: return fArcMin ? 7 : 5;
    case dispHoursMinutes: return fArcMin ? 11 : 7;
    default: return fArcMin ? 6 : 4;
  }
}

int LabelFormat() {
  // An unaligned view shows azimuths, for which the zodiac and other formats make no sense.
  return FSkyAligned() ? us.nPosFormat : dispDecimal;
}

std::string SzLongitudeLabel(double value, bool fArcMin) {
  const int format = LabelFormat();
  // The formatting functions read these shared settings, so they are saved, set for one label and
  // restored below; an early return would leak them into the rest of the chart.
  const int nPosFormat = us.nPosFormat, fShowSeconds = is.fShowSeconds;
  is.fShowSeconds = fArcMin && (format == dispHoursMinutes || format == dispNakshatra);
  std::string sz;
  if (format == dispDecimal) {
    us.nPosFormat = dispZodiac;
    sz = SzDegree(value);
    // Position 3, after the degrees, becomes a degree sign; the cut keeps just that for degree
    // labels, or two more characters for minutes.
    if (sz.size() > 3) sz[3] = chDegreeLatin1;
    sz.resize(std::min<size_t>(sz.size(), fArcMin ? 6 : 4));
  } else {
    us.nPosFormat = format;
    sz = SzZodiac(value);
    if (format == dispZodiac) sz.resize(std::min<size_t>(sz.size(), fArcMin ? 7 : 5));
    if (format == dispNakshatra) sz.resize(std::min<size_t>(sz.size(), fArcMin ? 9 : 7));
  }
  us.nPosFormat = nPosFormat;
  is.fShowSeconds = fShowSeconds;
  if (!sz.empty() && sz[0] == ' ') sz.erase(0, 1);
  return sz;
}

void Graticule(const TeleView& v) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, p = gi.nUnitsPerPixel, t2 = 2 * gi.nTextHalfStep;
  const double k = v.fArcMin ? nArcMinutes : 1.0;
  const double sx = v.t.rScaleX / k, sy = v.t.rScaleY / k;
  const double lonC = v.t.rLonCenter * k, latC = v.t.rLatCenter * k, fx = v.fx * k, fy = v.fy * k;
  const int xC = static_cast<int>(v.t.xCenter), yC = static_cast<int>(v.t.yCenter);
  DrawColor(gi.kLight);
  // Labels are spaced so as not to overlap: with a half step of 4 and 10 pixels per unit, 32 / 10
  // + 1 = 4, one label in four. The lower bound of 1 avoids a division by zero.
  const int nLat = 8 * gi.nTextHalfStep / std::max(1, NPixel(sy)) + 1;
  const int iMax = static_cast<int>(90 * k);
  for (int i = NPixel(latC - fy); i <= NPixel(latC + fy); i++) {
    if (std::abs(i) > iMax) continue;
    const int y = yC - NPixel((i - latC) * sy);
    if (y < v.rc.t || y > v.rc.b) continue;
    // Counted from 0 and not from the view's edge, so labels stay on the same values when the view
    // moves.
    const bool fMajor = i % nLat == 0;
    const int l = p * (fMajor ? 5 : 3);
    DrawBlock(v.rc.l, y, v.rc.l + l - 1, y);
    DrawBlock(v.rc.r - l + 1, y, v.rc.r, y);
    if (!fMajor) continue;
    const std::string sz = SzLatitudeLabel(i, v.fArcMin);
    DrawSz(sz, v.s / 2, y + t2, nFlagsSide);
    DrawSz(sz, W - v.s / 2 - p, y + t2, nFlagsSide);
  }
  // Here the room depends on the label's length: 4 characters at a text step of 2 take 24 units,
  // so 10 pixels per unit give one label in three.
  const int nLon = CchLongitudeLabel(LabelFormat(), v.fArcMin) * 3 * gi.nTextStep / std::max(1, NPixel(sx)) + 1;
  const int jLo = NPixel(lonC - fx), jHi = NPixel(lonC + fx);
  for (int j = jLo; j <= jHi && j - jLo <= 2 * W; j++) {  // No more columns than pixels are worth a look.
    const int x = NPixel((j - lonC) * sx) + xC;
    if (x < v.rc.l || x > v.rc.r) continue;
    const bool fMajor = j % nLon == 0;
    const int l = p * (fMajor ? 5 : 3);
    DrawBlock(x, v.rc.t, x, v.rc.t + l - 1);
    DrawBlock(x, v.rc.b - l + 1, x, v.rc.b);
    if (!fMajor) continue;
    // Turns the view's longitude back: 0, which is north, becomes 90. This is the reverse of the
    // step in ViewOf.
    double value = FSkyAligned() ? j / k : 90.0 - j / k;  // Unaligned: the program's azimuth.
    if (FSkyMirrored()) value = 360.0 - value;
    // The tiny addition keeps a value that division left just under a whole unit from being cut
    // down to the one before.
    const std::string sz = SzLongitudeLabel(Mod(value + rNoLength), v.fArcMin);
    DrawSz(sz, x, t2, nFlagsTop);
    if (!gs.fShowChartInfo) DrawSz(sz, x, H - p - t2, nFlagsBottom);
  }
  DrawBox(v.rc.l, v.rc.t, v.rc.r, v.rc.b, p, p);
}

}  // namespace

void PlotTelescope(double a, double b, TELE* t, int* x, int* y, double* xr, double* yr) {
  // Stored for callers that need the view co-ordinates afterwards. The difference in longitude is
  // the short way round, so with the centre at 1 a point at 359 lands 2 degrees to its left.
  t->rLonLast = a;
  t->rLatLast = b;
  *xr = t->xCenter - MinDifference(a, t->rLonCenter) * t->rScaleX;  // The view wraps at 0 and 360.
  *yr = t->yCenter - (b - t->rLatCenter) * t->rScaleY;
  *x = NPixelRound(*xr);
  *y = NPixelRound(*yr);
}

void XChartTelescope() {
  is.rMeridianDecl = ciMain.rLatitude;
  TeleView v = LayoutView();
  // Phases alone use the Sun's place, and aspect glyphs turn them off. Place is called for the
  // co-ordinates it leaves behind; its result is not needed.
  if (!gs.fAspectGlyphs) {
    Place(v, frameEcl, cp0.rgObjLon[objSun], cp0.rgObjLat[objSun]);
    v.rLonSun = v.t.rLonLast;
    v.rLatSun = v.t.rLatLast;
  }
  // Keeps a reference to v, so the view must stay alive until the notes are drawn.
  Notes notes{v, {}};
  DotGrid(v);
  Constellations(v);
  Zodiac(v);
  Houses(v);
  Horizon(v);
  Bodies(v, notes);
  StarsAndAsteroids(v);
  // The frame and labels come after the sky so that nothing reaching the edge covers them; the
  // notes follow over everything.
  Graticule(v);
  notes.Draw();
  // Stores the centre after clamping, so the next view drawn without a valid object starts from
  // this place.
  gs.rViewRotation = v.t.rLonCenter;
  gs.rViewTilt = v.t.rLatCenter;
}
