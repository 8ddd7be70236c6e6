/*
 * Draws one complete chart page: DrawChartX sets the glyph unit, prepares the page and lets
 * DispatchMode pick the drawer by mode, device and settings. The header line and border come last,
 * each decided by its own predicate, and three-dimensional wireframe charts skip both.
 * YChartBottom asks the same FHeaderLine as DrawChartX, so a drawer that stops at that row leaves
 * the band free for the header drawn after it.
 */
#include "graphcharts/dispatch.h"

#include <string>

#include "calc/clock.h"
#include "core/base/setting_override.h"
#include "core/base/strings.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "graphcharts/dispositor.h"
#include "graphcharts/esoteric.h"
#include "graphcharts/maps/astrograph.h"
#include "graphcharts/maps/localmap.h"
#include "graphcharts/maps/projection.h"
#include "graphcharts/maps/worldmap.h"
#include "graphcharts/orbit.h"
#include "graphcharts/sidebar.h"
#include "graphcharts/sky/dome.h"
#include "graphcharts/sky/horizon.h"
#include "graphcharts/sky/sphere.h"
#include "graphcharts/sky/telescope.h"
#include "graphcharts/time/biorhythm.h"
#include "graphcharts/time/calendar.h"
#include "graphcharts/time/ephemeris.h"
#include "graphcharts/time/graph.h"
#include "graphcharts/time/rising.h"
#include "graphcharts/wheels/grid.h"
#include "graphcharts/wheels/multiwheel.h"
#include "graphcharts/wheels/sector.h"
#include "graphcharts/wheels/wheel.h"
#include "graphcharts/wire/globe.h"
#include "graphcharts/wire/sphere.h"
#include "graphics/background.h"
#include "graphics/driver.h"
#include "graphics/glyphs/draw.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr size_t cchHeaderMax = 255;                         // The header line is cut to this length.
constexpr int nFlagsHeader = dtScale2 | dtErase | dtBottom;  // Centred.

// The wheel of one chart, or of two, or of three to six, by the relationship mode.
void DrawWheelOfMode() {
  // The modes below relSingle split in two: relComparison and the values under relWheel6 take
  // XChartWheelRelation, and the rest, relWheel6 included, go to XChartWheelMulti.
  const int r = us.nRelationMode;
  if (r >= relSingle)
    XChartWheel();
  else if (r == relComparison || r < relWheel6)
    XChartWheelRelation();
  else
    XChartWheelMulti();
}

void DispatchMode(int mode) {
  switch (mode) {
    case gmodeWheel:
    case gmodeHouseWheel: DrawWheelOfMode(); break;
    case gmodeGrid:
      if (us.nRelationMode < 0)
        XChartGridRelation();
      else
        XChartGrid();
      break;
    case gmodeHorizon:
      if (us.fHorizonPolar)
        XChartHorizonSky();
      else
        XChartHorizon();
      break;
    case gmodeOrbit:
      // The cases with a wireframe drawer of their own, this one, gmodeGlobe and gmodeSphere, are
      // the modes FThreeDimensional names; the two lists must change together.
      if (DeviceNow() == gdevWireframe)
        WireChartOrbit();
      else
        XChartOrbit();
      break;
    case gmodeSectors: XChartSector(); break;
    case gmodeCalendar: XChartCalendar(); break;
    case gmodeAstroGraph:
      // The map goes down first so that the chart lies over it; the first argument is a fixed 0
      // here, whatever gs.fConstellationMap says.
      DrawMap(0, 0, gs.rViewRotation);
      XChartAstroGraph();
      break;
    case gmodeLocalMap: XChartLocal(); break;
    case gmodeWorldMap:
      // Ley lines go over the finished map only when it is neither a constellation map nor oval,
      // and gs.fModifiedForm and a nonzero gs.nGlobeGrid are both set.
      DrawMap(gs.fConstellationMap, 0, gs.rViewRotation);
      if (!gs.fConstellationMap && !gs.fOvalProjection && gs.fModifiedForm && gs.nGlobeGrid)
        DrawLeyLines(gs.rViewRotation);
      break;
    case gmodeGlobe:
      if (DeviceNow() == gdevWireframe)
        WireDrawGlobe(gs.fConstellationMap, gs.rViewRotation);
      else
        DrawMap(gs.fConstellationMap, 1, gs.rViewRotation);
      break;
    case gmodePolarGlobe: DrawMap(gs.fConstellationMap, 1, gs.rViewRotation); break;
    case gmodeEphemeris: XChartEphemeris(); break;
    case gmodeRising: XChartRising(); break;
    case gmodeAspectGraph: XChartTransit(0, is.fProgressedSearch); break;
    case gmodeTransitGraph: XChartTransit(1, is.fProgressedSearch); break;
    case gmodeBiorhythm: XChartBiorhythm(); break;
    case gmodeDispositor: XChartDispositor(); break;
    case gmodeEsoteric: XChartEsoteric(); break;
    case gmodeTelescope: XChartTelescope(); break;
    case gmodeSphere:
      if (DeviceNow() == gdevWireframe)
        WireChartSphere();
      else
        XChartSphere();
      break;
    default: break;
  }
}

bool FThreeDimensional(int mode) {
  return DeviceNow() == gdevWireframe && (mode == gmodeOrbit || mode == gmodeSphere || mode == gmodeGlobe);
}

bool FHeaderLine(int mode) {
  if (!gs.fShowChartInfo || mode == gmodeCalendar) return false;
  const bool fMap = mode == gmodeWorldMap || mode == gmodeGlobe || mode == gmodePolarGlobe;
  if (fMap && (gs.fConstellationMap || gs.fModifiedForm)) return false;
  // A mode with a sidebar gets no header line unless us.fRelativeSpeed is set, which brings it
  // back.
  return us.fRelativeSpeed || !FSidebarMode(mode);
}

bool FBorder(int mode) {
  // The grid has its border even with gs.fDrawBorder off; every other mode needs the setting and
  // must also pass the exclusions below.
  if (mode != gmodeGrid && !gs.fDrawBorder) return false;
  if (mode == gmodeAspectGraph || mode == gmodeTransitGraph || mode == gmodeGlobe || mode == gmodePolarGlobe)
    return false;
  return !(mode == gmodeWorldMap && gs.fOvalProjection);
}

void DrawHeaderLine() {
  std::string sz;
  if (ciMain.nMonth == monthPositionsGiven) {
    sz = "(No time or space)";
  } else if (us.nRelationMode == relComposite) {
    sz = "(Composite)";
  } else {
    const SettingOverride<int> charMode(us.nCharMode, NCharModeGraphics());
    // A weekday outside 0..6 falls back to entry 0, so szDay is not read out of range; %.3s then
    // keeps three letters of the name.
    const int day = DayOfWeek(ciMain.nMonth, ciMain.nDay, ciMain.nYear);
    sz = SzPrintf("%s%s%.3s %s %s (%cT Zone %s) %s%s%s", ciCore.szName.c_str(), ciCore.szName.empty() ? "" : ", ",
                  szDay[day >= 0 && day < 7 ? day : 0], SzDate(ciMain.nMonth, ciMain.nDay, ciMain.nYear, 2).c_str(),
                  SzTim(ciMain.rTime).c_str(), ChDaylight(ciMain.rDaylight), SzZone(ciMain.rZone).c_str(),
                  ciCore.szPlace.c_str(), ciCore.szPlace.empty() ? "" : " ",
                  SzLocation(ciMain.rLongitude, ciMain.rLatitude).c_str());
  }
  if (sz.size() > cchHeaderMax) sz.resize(cchHeaderMax);
  DrawSz(sz.c_str(), gs.nPixelsX / 2, gs.nPixelsY - gi.nUnitsPerPixel - gi.nTextStep, nFlagsHeader);
}

}  // namespace

int YChartBottom() {
  return gs.nPixelsY - (FHeaderLine(gi.nGraphMode) ? HeaderBandHeight() : 0);
}

void DrawChartX() {
  // Integer division drops the remainder: a scale of 250 percent gives a unit of 2. Drawers
  // measure in this unit, so it is set before the dispatch.
  gi.nGlyphUnit = gs.nGlyphScalePct / 100;
  const int device = DeviceNow();
  if (device == gdevBitmap || device == gdevMetafile || device == gdevWireframe)
    PrintProgress("Creating graphics chart in memory.");
  DrawClearScreen();
  FBmpDrawBack(nullptr);
  const int mode = gi.nGraphMode;
  const bool f3D = FThreeDimensional(mode);
  DispatchMode(mode);
  if (f3D) return;
  // Neither DrawHeaderLine nor the border code picks a colour, so this one serves both; without it
  // they would take the last colour the drawer used.
  DrawColor(gi.kLight);
  if (FHeaderLine(mode)) DrawHeaderLine();
  if (FBorder(mode)) {
    // Heavy lines pull the far corner in by one pixel: on a page 800 wide the right edge is at 798
    // instead of 799.
    const int h = gs.fHeavyLines ? 1 : 0, u = gi.nUnitsPerPixel;
    DrawBox(0, 0, gs.nPixelsX - 1 - h, gs.nPixelsY - 1 - h, u, u);
  }
}
