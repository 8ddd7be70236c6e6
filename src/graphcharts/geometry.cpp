#include "graphcharts/geometry.h"

#include <algorithm>
#include <cmath>

#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/records.h"

namespace {

constexpr double rSpreadStep = 0.51;     // A move is about half the minimum gap ...
constexpr double rSpreadPull = 0.49;     // ... less about half of the crowding on the other side.
constexpr double rRingGapBase = 1792.0;  // Glyph gap in degrees is unit × this / canvas height.
constexpr double rLineGap = 9.45;        // Glyph gap along a line, in glyph units.
constexpr double rNoNeighbour = 10000.0;
constexpr double rHouseSpan = 30.0;
constexpr double rVedicOffset = 60.0;  // The Vedic wheel puts 0 Aries at the upper left.

// One spreading step of an entry with the nearest neighbour ahead at up (> 0) and behind at down (<= 0): the new
// position, or the old one when there is room on both sides or crowding on neither.
bool FSpreadMove(double up, double down, double g, double* p) {
  const double s = rSpreadStep * g;
  if (up > g && down > -g) {
    *p += s + rSpreadPull * down;  // Room ahead, crowded behind.
  } else if (up < g && down < -g) {
    *p += -s + rSpreadPull * up;  // Crowded ahead, room behind.
  } else if (up < g && down > -g) {
    *p += (up + down) / 2.0;  // Crowded on both sides: the middle.
  } else {
    return false;
  }
  return true;
}

int CSpreadPasses() {
  return 2 * us.nSearchDivisions;
}

}  // namespace

int ObjLast() {
  return std::clamp(is.nObjectMax, -1, cObj - 1);
}

const std::array<int, cSign + 1>& SignRulersInForce() {
  if (!ignore7[rulerStandard]) return rules;
  if (!ignore7[rulerEsoteric]) return rgSignEso1;
  if (!ignore7[rulerHierarchical]) return rgSignHie1;
  return rules;
}

int FProper(int obj) {
  if (!FValidObj(obj) || ignore[obj]) return 0;
  switch (gi.nGraphMode) {
    case gmodeSectors:
    case gmodeAstroGraph:
    case gmodeWorldMap:
    case gmodeGlobe:
    case gmodePolarGlobe: return !FPointOrCusp(obj);
    case gmodeOrbit:
      if (FPointOrCusp(obj)) return 0;
      return us.fUseEphemFiles || !(obj == objMoon || (obj >= objNorthNode && obj <= objLilith));
    case gmodeEphemeris: return !(gs.fModifiedForm && (obj == objMoon || obj == objFortune));
    case gmodeAspectGraph:
    case gmodeTransitGraph: return !FGraphTooFast(obj);
    default: return 1;
  }
}

bool FGraphTooFast(int obj) {
  if (us.fGraphAllObjects) return false;
  if (FCusp(obj)) return true;
  if (obj == objMoon && us.fSpanMonth) return true;
  return obj <= objMars && us.fSpanMonth && us.fSpanYear;
}

void FillSymbolRing(double* rgAngle, double rScale) {
  if (gs.nPixelsY <= 0) return;
  const double g = gi.nGlyphUnit * (rRingGapBase / gs.nPixelsY) * rScale;
  const int last = ObjLast();
  bool fMoved = true;
  for (int pass = 0; pass < CSpreadPasses() && (pass == 0 || fMoved); pass++) {
    fMoved = false;
    for (int j = 0; j <= last; j++) {
      if (!FProper(j)) continue;
      double up = rNoNeighbour, down = -rNoNeighbour;
      for (int k = 0; k <= last; k++) {
        if (k == j || !FProper(k)) continue;
        double d = rgAngle[k] - rgAngle[j];
        if (std::fabs(d) > 180.0) d -= 360.0 * RSgn(d);
        if (d > 0.0 && d < up)
          up = d;
        else if (d <= 0.0 && d > down)
          down = d;
      }
      double p = rgAngle[j];
      if (FSpreadMove(up, down, g, &p)) {
        rgAngle[j] = Mod(p);
        fMoved = true;
      }
    }
  }
}

void FillSymbolLine(double* rgPos) {
  double g = rLineGap * gi.nGlyphUnit, rLength = 360.0 * gi.nGlyphUnit;
  if (gi.nGraphMode == gmodeEphemeris) {
    if (gs.nPixelsX <= 0) return;
    g *= 360.0 / gs.nPixelsX;
    rLength = 360.0;
  }
  const int cSlot = 2 * (ObjLast() + 1);
  bool fMoved = true;
  for (int pass = 0; pass < CSpreadPasses() && (pass == 0 || fMoved); pass++) {
    fMoved = false;
    for (int j = 0; j < cSlot; j++) {
      if (!FProper(j / 2) || rgPos[j] < 0.0) continue;
      const double p = rgPos[j];
      double down = -p, up = rLength - p;  // The ends of the line act as neighbours.
      for (int k = 0; k < cSlot; k++) {
        if (k == j || !FProper(k / 2) || rgPos[k] < 0.0) continue;
        const double d = rgPos[k] - p;
        if (d > 0.0 && d < up)
          up = d;
        else if (d > down && d <= 0.0)
          down = d;
      }
      double pNew = p;
      if (FSpreadMove(up, down, g, &pNew)) {
        rgPos[j] = pNew;
        fMoved = true;
      }
    }
  }
}

double PlaceInX(double lon) {
  if (us.fVedicWheel)
    lon = gi.nGraphMode == gmodeWheel ? -lon - rVedicOffset : -2.0 * cp0.rgCusp[1] - lon - rVedicOffset;
  return Mod(180.0 - lon + gi.rZodiacRotation);
}

double HousePlaceInX(double lon, double lat) {
  if (lat != 0.0 && us.fHouses3D) {
    const double h = RHousePlaceIn3D(lon, lat) / rHouseSpan;
    if (std::isfinite(h)) {
      int i = static_cast<int>(std::floor(h));
      const double f = h - i;
      i = ((i % cSign) + cSign) % cSign;
      const double c = cp0.rgCusp[i + 1];
      lon = Mod(c + f * MinDistance(c, cp0.rgCusp[Mod12(i + 2)]));
    }
  }
  if (gi.nGraphMode == gmodeWheel) return lon;
  const int n = NHousePlaceIn(lon, 0.0);
  if (n < 1 || n > cSign) return lon;
  const double rSpan = MinDistance(cp0.rgCusp[n], cp0.rgCusp[Mod12(n + 1)]);
  const double rInto = rSpan > 0.0 ? MinDistance(cp0.rgCusp[n], lon) / rSpan : 0.0;
  return Mod(rHouseSpan * (n - 1) + rHouseSpan * rInto);
}
