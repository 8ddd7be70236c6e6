/*
 * Draws a ring of 36 numbered sectors, then the objects at their sector positions with the aspect
 * lines between them. XChartSector draws the frame and labels first, as they need no positions;
 * CastSectors then puts the sector positions into cp0 for the objects and aspects, and a second
 * cast brings back the normal ones for the sidebar. The global ignore changes between these stages
 * and is restored at the end, so the steps cannot be reordered freely. The Vedic wheel is mirrored
 * top to bottom: the frame by the sign s, the objects by the direction of their angles.
 */
#include "graphcharts/wheels/sector.h"

#include <array>
#include <cmath>

#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/sectors.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/rings.h"
#include "graphcharts/sidebar.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

// Fractions of the radius.
constexpr double rAxis = 0.99, rMark = 0.97, rOuter = 0.95, rNumber = 0.88, rInner = 0.81;
// From the centre outward: aspect lines end at 0.63, just inside the points at 0.65; leaders run
// from 0.67 to 0.71, and glyphs stand at 0.75, inside the ring that starts at 0.81. Changing one
// value means checking its neighbours.
constexpr double rGlyph = 0.75, rLeadOut = 0.71, rLeadIn = 0.67, rPoint = 0.65, rAspect = 0.63;
constexpr double rSectorSpan = 10.0;
constexpr double rSectorStart = 180.0;  // Sector 1 starts at the left end of the horizontal axis.
constexpr int kPlusZone = 1;            // kRainbowB entry of the plus zones ...
constexpr int kMinusZone = 5;           // ... and kMainB entry of the others.
constexpr int nFillStrong = 128;
constexpr int nFlagsNumber = dtScale;                 // Centred.
constexpr int nFlagsMark = dtScale2;                  // Centred.
constexpr int nFirstShifted = 12, nLastShifted = 19;  // Sector numbers nudged left so they stay in their sector.

// The point at fraction r and angle a, with y mirrored by s (the Vedic layout turns the frame upside down).
WheelPoint PtFrame(const WheelFrame& w, double r, double a, int s, bool fOuterEnd = false) {
  WheelPoint p = PtWheel(w, r, a, fOuterEnd);
  p.y = w.cy + s * (p.y - w.cy);
  return p;
}

void FrameLine(const WheelFrame& w, double a, double rIn, double rOut, int s, int dash) {
  const WheelPoint p1 = PtFrame(w, rIn, a, s), p2 = PtFrame(w, rOut, a, s, true);
  DrawDash(p1.x, p1.y, p2.x, p2.y, dash);
}

void DrawFrame(const WheelFrame& w, int s) {
  const int dash = gs.fColorGraphics ? 0 : 1;
  DrawColor(gi.kLight);
  // The axes need no mirroring: turned upside down, the vertical one only swaps its ends.
  const WheelPoint l = PtWheel(w, rAxis, 180.0), r = PtWheel(w, rAxis, 0.0);
  const WheelPoint t = PtWheel(w, rAxis, 270.0), b = PtWheel(w, rAxis, 90.0);
  DrawDash(l.x, l.y, r.x, r.y, dash);
  DrawDash(t.x, t.y, b.x, b.y, dash);
  DrawColor(gi.kInk);
  for (int i = 0; i < cSector; i++) FrameLine(w, i * rSectorSpan, rInner, rOuter, s, 0);
  DrawWheelCircle(w, rOuter);
  DrawWheelCircle(w, rInner);
}

void DrawSectorLabels(const WheelFrame& w, int s) {
  const int u = gi.nGlyphUnit;
  for (int k = 1; k <= cSector; k++) {
    const double a = rSectorStart + rSectorSpan * (k - 1) + rSectorSpan / 2.0;
    DrawColor(pluszone[k] ? kRainbowB[kPlusZone] : kMainB[kMinusZone]);
    const WheelPoint p = PtFrame(w, rNumber, a, s);
    DrawFillWheel(p.x, p.y + u, k, 2);
    // Strong wedges get ink for the number and also for the plus or minus mark after it, as the
    // colour is not set again before the mark.
    if (NWedgeFillStrength() >= nFillStrong) DrawColor(gi.kInk);
    const int dx = k >= nFirstShifted && k <= nLastShifted ? u : 0;
    DrawSz(SzPrintf("%d", k).c_str(), p.x - dx, p.y + u, nFlagsNumber);
    const WheelPoint m = PtFrame(w, rMark, a, s);
    DrawSz(pluszone[k] ? "+" : "-", m.x, m.y + 2 * gi.nTextHalfStep, nFlagsMark);
    // Sector 1 follows sector 36, so a zone change at the seam is found too. The line marks the
    // start of sector k: 210 degrees for k = 4.
    const int prev = k == 1 ? cSector : k - 1;
    if (pluszone[k] != pluszone[prev]) {
      DrawColor(gi.kDim);
      FrameLine(w, rSectorStart + rSectorSpan * (k - 1), 0.0, rInner, s, 1);
    }
  }
}

void DrawSectorObjects(const WheelFrame& w, const double* rgAngle, const double* rgGlyph) {
  for (int obj = ObjLast(); obj >= 0; obj--) {
    if (!FProper(obj)) continue;
    const bool fRetro = cp0.rgObjDir[obj] < 0.0;
    if (gs.fObjectLabels) {
      DrawColor(fRetro ? gi.kDim : gi.kInk);
      DrawWheelLeader(w, rgAngle[obj], rLeadIn, rgGlyph[obj], rLeadOut, fRetro && !gs.fColorGraphics ? 1 : 0);
      const WheelPoint p = PtWheel(w, rGlyph, rgGlyph[obj]);
      DrawObject(obj, p.x, p.y);
    } else {
      // Without a label the colour still has to be set for the point below, or it would take the
      // one left from earlier drawing.
      DrawColor(kObjB[obj]);
    }
    const WheelPoint p = PtWheel(w, rPoint, rgAngle[obj]);
    if (gs.fHouseBoundaries)
      DrawPoint(p.x, p.y);
    else
      DrawSpot(p.x, p.y);
  }
}

void DrawSectorAspects(const WheelFrame& w, const double* rgAngle) {
  if (gs.fDrawEquator || !FCreateGrid(0)) return;
  for (int i = ObjLast(); i >= 1; i--) {
    if (!FProper(i)) continue;
    for (int j = i - 1; j >= 0; j--)
      if (grid->rgGridNam[j][i] != 0 && FProper(j))
        DrawAspectLine(j, i, w.cx, w.cy, rgAngle[j], rgAngle[i], w.rx, w.ry, rAspect);
  }
}

}  // namespace

void XChartSector() {
  const SidebarRoom room;
  const int cx = gs.nPixelsX / 2 - 1, cy = gs.nPixelsY / 2 - 1;
  const WheelFrame w{cx, cy, cx, cy};
  const int s = us.fVedicWheel ? -1 : 1;
  DrawFrame(w, s);
  DrawSectorLabels(w, s);
  const auto ignoreSaved = ignore;
  CastSectors();
  std::array<double, cObj> rgAngle{}, rgGlyph{};
  for (int obj = 0; obj <= ObjLast(); obj++) {
    const double p = cp0.rgObjLon[obj];
    // Positions run against the sector numbers: 355 gives 185, the middle of sector 1, and on the
    // Vedic wheel 175, which is the same sector mirrored.
    rgAngle[obj] = us.fVedicWheel ? Mod(rSectorStart + p) : Mod(rSectorStart - p);
  }
  // The glyph angles start as copies, so that spreading them leaves rgAngle exact for the points,
  // the leaders' inner ends and the aspect lines.
  rgGlyph = rgAngle;
  FillSymbolRing(rgGlyph.data(), 1.0);
  DrawSectorObjects(w, rgAngle.data(), rgGlyph.data());
  DrawSectorAspects(w, rgAngle.data());
  // The sidebar lists the normal positions with the sector positions beside them, kept in cp1.
  const auto ignoreSectors = ignore;
  // The copy must be taken before CastChart, which replaces the sector positions in cp0.
  cp1 = cp0;
  ignore = ignoreSaved;
  CastChart(1);
  ignore = ignoreSectors;
  // Fortune, Vertex, East Point and the cusps have no sector: their rows are listed as on every wheel, without one.
  for (int obj = objFortune; obj <= objLastCusp; obj++) ignore[obj] = ignoreSaved[obj];
  DrawSidebar();
  ignore = ignoreSaved;
}
