/*
 * Draws the column of text to the right of a chart, with the chart's data, settings, cusps,
 * positions and element totals, and the line patterns in the chart's corners. SidebarRoom first
 * takes the column's width off gs.nPixelsX so that the chart is laid out in what is left;
 * DrawSidebar then widens the canvas again and prints from top to bottom. All text goes through
 * DrawPrint, which reads and advances one shared cursor, so the order of the calls is the layout.
 * DrawPrintMove has to place that cursor before the first line.
 */
#include "graphcharts/sidebar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "calc/clock.h"
#include "calc/elements.h"
#include "core/base/angles.h"
#include "core/base/setting_override.h"
#include "core/base/strings.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "graphcharts/geometry.h"
#include "graphics/driver.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int nCharCells = 3;       // A character is 3 text steps wide ...
constexpr int nLineSteps = 5;       // ... and a line 5 high.
constexpr int nFirstLineSteps = 7;  // The first line's base is 7 steps down.
constexpr int nMarginSteps = 3;     // The text column starts 3 steps into the sidebar.
constexpr size_t cchLongLine = 25;  // Lines longer than this start half a character further left.
constexpr size_t cchNoteLine = 26;  // Note lines are cut to this length.
constexpr int nGlyphColumn = 12;    // Row glyphs stand this many half steps from the right edge ...
constexpr int nGlyphRaise = 4;      // ... and this many above the line's base.
// With these flags the cursor names the lower left corner of the text, so cur.y is the base of a
// line and not its top.
constexpr int nFlagsSidebar = dtScale2 | dtBottom | dtLeft;
// Serves both as a nudge in seconds before truncation in SzShift and as the tolerance in degrees
// when a cusp object is compared with its house cusp.
constexpr double rTiny = 1.7453e-9;
constexpr int cmodeLatin1 = 2, cmodeAscii = 0;
constexpr int nDecorFanMin = 200;  // A moire fan is left out when its span is below this.

// The text cursor, device units.
struct PrintCursor {
  // Where x returns when a line ends; relative moves leave it alone.
  int xStart = 0;
  int x = 0;
  int y = 0;
};
// Shared by all the print functions and kept between calls, so it still holds the end of the last
// sidebar until DrawPrintMove places it anew.
PrintCursor cur;

// The times and coordinates are compared exactly, without a tolerance, and the name and place
// count too: the same moment under another name is a different chart.
bool FSameChart(const ChartInfo& a, const ChartInfo& b) {
  return a.nMonth == b.nMonth && a.nDay == b.nDay && a.nYear == b.nYear && a.rTime == b.rTime &&
         a.rDaylight == b.rDaylight && a.rZone == b.rZone && a.rLongitude == b.rLongitude &&
         a.rLatitude == b.rLatitude && a.szName == b.szName && a.szPlace == b.szPlace;
}

// Whether glyphs may stand in the cusp and object rows.
bool FRowGlyphs() {
  // Rows with seconds are printed without a glyph column.
  if (is.fShowSeconds) return false;
  return !(gs.nSystemFonts != 0 && gs.nGlyphScalePct != 100 && DeviceNow() != gdevBitmap && gi.fToFile);
}

void PrintLine(const std::string& sz) {
  DrawPrint(sz, gi.kLight, false);
}

void EmptyLine() {
  DrawPrint("", gi.kLight, false);
}

// A shift of the chart moment, as the sidebar shows it: the span and the clock time it gives.
std::string SzShift(double hours) {
  // The conversion to int drops the fraction, so the nudge away from zero keeps a product a hair
  // under 5400 from showing as 5399 seconds. The clamp keeps the value within int, and a shift
  // that is not finite shows as 0.
  const double s = hours * 3600.0;
  const double nudged = s + (s < 0.0 ? -rTiny : rTiny);
  const int seconds = std::isfinite(nudged) ? static_cast<int>(std::clamp(nudged, -2e9, 2e9)) : 0;
  return SzPrintf("%s (%s)", SzHMS(seconds).c_str(), SzTim(ciMain.rTime + hours).c_str());
}

// An index outside the object table gives an empty string, so the settings line then ends after
// the comma.
std::string SzCentre() {
  const int c = us.objCentral;
  if (c == objEarth) return us.fTopocentric ? "Topocentric" : "Geocentric";
  if (c == objSun) return us.fBarycentric ? "Barycentric" : "Heliocentric";
  return FValidObj(c) ? szObjDisp[c] : "";
}

// The -YXt note: lines split at a newline or at backslash-n; backslash and a capital letter gives the value of
// that expression variable, a doubled backslash one backslash.
void DrawNote(const std::string& note) {
  std::string line;
  // The cut comes after variables are expanded, so a long value can push the rest of its line out.
  // A line of exactly 26 characters survives but is over cchLongLine, so DrawPrint shifts it left.
  auto flush = [&line]() {
    if (line.size() > cchNoteLine) line.resize(cchNoteLine);
    PrintLine(line);
    line.clear();
  };
  for (size_t i = 0; i < note.size(); i++) {
    const char ch = note[i];
    if (ch == '\n') {
      flush();
    } else if (ch == '\\' && i + 1 < note.size()) {
      const char next = note[i + 1];
      if (next == 'n') {
        flush();
        i++;
      } else if (next >= 'A' && next <= 'Z') {
        // A to Z map to variables 1 to 26: backslash and C prints variable 3.
        line += SzFormatExpression(next - 'A' + 1);
        i++;
      } else if (next == '\\') {
        line += '\\';
        i++;
      } else {
        // A backslash before any other character stays as text, and that character is handled on
        // the next turn of the loop; a backslash at the very end is kept by the branch below.
        line += ch;
      }
    } else {
      line += ch;
    }
  }
  // Text after the last newline still needs printing. A note that ends in a newline adds no blank
  // line here, while two newlines in a row do give one.
  if (!line.empty()) flush();
}

void DrawSettingsLines() {
  const bool fSphere = gi.nGraphMode == gmodeSphere;
  // The sphere reverses the meaning of the setting. Elsewhere 3D houses on gives "3D " and off
  // gives nothing; on the sphere off gives "3D " and on gives "2D ".
  const char* sz3D = (us.fHouses3D != 0) != fSphere ? "3D " : (us.fHouses3D && fSphere ? "2D " : "");
  const int hsys = std::clamp(is.nHouseSystemUsed, 0, cSystem - 1);
  PrintLine(SzPrintf("%s%s houses", sz3D, szSystem[hsys]));
  const char* szZodiac = !us.fSiderealZodiac ? "Tropical" : (us.fSiderealEclPlane ? "Sidereal Inv" : "Sidereal");
  PrintLine(SzPrintf("%s, %s", szZodiac, SzCentre().c_str()));
  // is.rCenturies counts from the 1900 epoch, so scaling it to days and adding that epoch's Julian
  // Day gives the absolute number.
  PrintLine(SzPrintf("Julian Day: %13.5f", is.rCenturies * rDaysCentury + rJD1900));
  if (us.fProgressed)
    PrintLine(SzPrintf("Progressed To: %s", SzDate(ciTran.nMonth, ciTran.nDay, ciTran.nYear, 0).c_str()));
  // Both indices are checked because the line looks both names up in szObjDisp.
  if ((us.objRotateFrom != us.objRotateTo || us.fRotateToSignStart) && FValidObj(us.objRotateFrom) &&
      FValidObj(us.objRotateTo))
    PrintLine(SzPrintf("Rotate: %.3s to %.3s%s", szObjDisp[us.objRotateFrom].c_str(), szObjDisp[us.objRotateTo].c_str(),
                       us.fRotateToSignStart ? "'s sign" : ""));
  // The setting packs two choices into one number: the size less 1 is the object, and the sign
  // picks the angle. So 5 means object 4 on the Ascendant, -5 the same object on the Midheaven,
  // and 0 means off.
  if (const int t = us.nAngleObject; t != 0 && FValidObj(std::abs(t) - 1))
    PrintLine(SzPrintf("Solar: %.4s%s on %.3s", szObjDisp[std::abs(t) - 1].c_str(), us.fAngleSignStart ? "'s sign" : "",
                       szObjDisp[t > 0 ? objAscendant : objMidheaven].c_str()));
  if (us.fEquatorialRA) PrintLine("Special: Equatorial lon.");
  if (us.fGeographicHouses) PrintLine("Special: Geodetic houses");
  if (us.fHousesAsSigns) PrintLine("Special: Domal mode");
  if (us.fDecanPositions) PrintLine("Special: Decan mode");
  if (us.rHarmonicFactor != 1.0) PrintLine(SzPrintf("Special: Harmonic %.7s", FormatR(us.rHarmonicFactor, -5).c_str()));
  if (us.nDwadNest == 1) PrintLine("Special: Dwad mode");
  if (us.nDwadNest > 1) PrintLine(SzPrintf("Special: Dwad level %d", us.nDwadNest));
  if (us.fNavamsaPositions) PrintLine("Special: Navamsa mode");
  if (us.fMoonsAroundCenter) PrintLine(SzPrintf("Special: Overlay %ss", FStar(us.objCentral) ? "planet" : "moon"));
  if (us.fNoNutation && !us.fSiderealZodiac) PrintLine("Special: No Nutation");
  if (us.rDeltaTSec != rUnset) PrintLine(SzPrintf("Special: Delta-T = %s", FormatR(us.rDeltaTSec, -4).c_str()));
  // Equal shifts share one "Time" line. Otherwise each shift that is not zero gets its own: 2
  // hours for objects and 0 for cusps prints just "Objs", 2 and 3 print both.
  const double so = us.rObjShiftHours, sc = us.rCuspShiftHours;
  if (so != 0.0) PrintLine(SzPrintf("%s: %s", so == sc ? "Time" : "Objs", SzShift(so).c_str()));
  if (sc != 0.0 && sc != so) PrintLine(SzPrintf("Cusp: %s", SzShift(sc).c_str()));
  if (!gs.szSidebarNote.empty()) DrawNote(gs.szSidebarNote);
}

// Points at one of the global chart records and at literal titles, so it owns nothing. The sphere
// has its own titles because it has no rings to name.
struct ChartBlock {
  const ChartInfo* pci;
  const char* szTitle;
  const char* szSphereTitle;
};

// The chart blocks a relationship code shows; empty for a single chart.
std::vector<ChartBlock> ChartBlocks(int rel) {
  switch (rel) {
    case relSynastry:
      return {{&ciMain, "Chart #1: Houses", "Chart #1: Houses"}, {&ciTwin, "Chart #2: Planets", "Chart #2: Planets"}};
    case relComposite: return {{&ciMain, "Chart #1", "Chart #1"}, {&ciTwin, "Chart #2", "Chart #2"}};
    case relComparison:
      return {{&ciMain, "#1: Inner Ring + Houses", "Chart #1 + Houses"},
              {&ciTwin, "#2: Outer Ring + Planets", "Chart #2"}};
    case relWheel3:
      return {{&ciMain, "#1: Outer Ring + Houses", "Chart #1 + Houses"},
              {&ciTwin, "#2: Middle Ring", "Chart #2"},
              {&ciThre, "#3: Inner Ring + Planets", "Chart #3"}};
    case relWheel4:
      return {{&ciMain, "#1: Outer Ring + Houses", "Chart #1 + Houses"},
              {&ciTwin, "#2: Middle Outer Ring", "Chart #2"},
              {&ciThre, "#3: Middle Inner Ring", "Chart #3"},
              {&ciFour, "#4: Inner Ring + Planets", "Chart #4"}};
    case relWheel5:
      return {{&ciMain, "#1: Outer Ring + Houses", "Chart #1 + Houses"},
              {&ciTwin, "#2: Middle Outer Ring", "Chart #2"},
              {&ciThre, "#3: Middle Ring", "Chart #3"},
              {&ciFour, "#4: Middle Inner Ring", "Chart #4"},
              {&ciFive, "#5: Inner Ring + Planets", "Chart #5"}};
    case relWheel6:
      return {{&ciMain, "#1: Outer Ring + Houses", "Chart #1 + Houses"},
              {&ciTwin, "#2: Second Outer Ring", "Chart #2"},
              {&ciThre, "#3: Middle Outer Ring", "Chart #3"},
              {&ciFour, "#4: Middle Inner Ring", "Chart #4"},
              {&ciFive, "#5: Second Inner Ring", "Chart #5"},
              {&ciHexa, "#6: Inner Ring + Planets", "Chart #6"}};
    case relTransit:
      return {{&ciMain, "#1: Inner Ring (Natal)", "Chart #1: Natal"},
              {&ciTwin, "#2: Outer Ring (Transit)", "Chart #2: Transit"}};
    case relProgressed:
      return {{&ciMain, "#1: Inner Ring (Natal)", "Chart #1: Natal"},
              {&ciTwin, "#2: Outer Ring (Progress)", "Chart #2: Progress"}};
    default: return {};
  }
}

void DrawChartBlocks() {
  const int rel = us.nRelationMode;
  const std::vector<ChartBlock> blocks = ChartBlocks(rel);
  // No blocks means a single chart. For the four codes below, charts that are all equal also
  // collapse into one block; the other relationship codes keep their blocks even when the charts
  // match.
  bool fSingle = blocks.empty();
  if (rel == relSynastry || rel == relComparison || rel == relWheel3 || rel == relWheel4)
    fSingle = std::all_of(blocks.begin(), blocks.end(),
                          [&blocks](const ChartBlock& b) { return FSameChart(*b.pci, *blocks.front().pci); });
  if (fSingle) {
    // Only this path asks for the full form, so the settings lines and the note are absent when
    // several charts are listed.
    DrawInfo(ciMain, "", true);
    return;
  }
  const bool fSphere = gi.nGraphMode == gmodeSphere;
  for (size_t i = 0; i < blocks.size(); i++) {
    if (i > 0) EmptyLine();
    DrawInfo(*blocks[i].pci, fSphere ? blocks[i].szSphereTitle : blocks[i].szTitle, false);
  }
}

// One position row's start: the name in the object's colour, the position, and in the glyph column the glyph.
void DrawRowStart(int obj, const std::string& szName) {
  DrawPrint(szName, kObjB[obj], true);
  const int y = DrawZodiac(cp0.rgObjLon[obj], true);
  if (obj < cObjNoStar && gi.nGraphMode != gmodeSectors && FRowGlyphs()) {
    const int h = gi.nTextHalfStep, unitSave = gi.nGlyphUnit;
    // Glyphs are sized to the text here, so the chart's own glyph unit has to be put back after
    // the call.
    gi.nGlyphUnit = h;
    // ~obj hands over the complement, which is negative for every object: 0 becomes -1, where a
    // minus sign would leave 0 unchanged.
    DrawObject(~obj, gs.nPixelsX - nGlyphColumn * h, y - nGlyphRaise * h);
    gi.nGlyphUnit = unitSave;
  }
}

// The end of a position row: the latitude, and in the sector chart the sector.
void DrawRowEnd(int obj) {
  // The objects from objFortune to objLastCusp get no sector, so their rows end with the latitude
  // in the sector chart too.
  const bool fSector = gi.nGraphMode == gmodeSectors && !(obj >= objFortune && obj <= objLastCusp);
  if (fSector && is.fShowSeconds) {
    // Sectors run against the longitude, ten degrees each: longitude 95 gives 265 / 10 = 26.5,
    // shown as 27.500 with the sign of sector 27. With seconds on, this takes the place of the
    // latitude.
    const double v = Mod(360.0 - cp1.rgObjLon[obj]) / 10.0;
    // The clamp keeps the index within pluszone, whose entries are read from 1 to cSector.
    const int n = std::clamp(static_cast<int>(v) + 1, 1, cSector);
    DrawPrint(SzPrintf("%6.3f%c", v + 1.0, pluszone[n] ? '+' : '-'), pluszone[n] ? kRainbowB[1] : kMainB[5], false);
    return;
  }
  {
    const SettingOverride<int> noSeconds(is.fShowSeconds, 0);
    // The latitude ends the row unless a sector number follows, hence fSector as the continue
    // flag.
    DrawPrint(SzAltitude(cp0.rgObjLat[obj]), gi.kLight, fSector);
  }
  if (fSector) {
    const double v = Mod(360.0 - cp1.rgObjLon[obj]) / 10.0;
    const int n = std::clamp(static_cast<int>(v) + 1, 1, cSector);
    DrawPrint(SzPrintf(" %2d", n), pluszone[n] ? kRainbowB[1] : kMainB[5], false);
  }
}

void DrawCuspRows() {
  for (int h = 1; h <= cSign; h++) {
    const int y = DrawPrint(SzPrintf("%2d%s house: ", h, szSuffix[h]), kObjB[objFirstCusp + h - 1], true);
    if (FRowGlyphs()) {
      const int hs = gi.nTextHalfStep, unitSave = gi.nGlyphUnit;
      // The glyph and its colour come from the unrounded cusp, while the text after it goes
      // through the rounding of DrawZodiac.
      const int sign = SignOfLon(cp0.rgCusp[h]);
      gi.nGlyphUnit = hs;
      DrawColor(KSignB(sign));
      DrawSign(sign, gs.nPixelsX - nGlyphColumn * hs, y - nGlyphRaise * hs);
      gi.nGlyphUnit = unitSave;
    }
    DrawZodiac(cp0.rgCusp[h], false);
  }
}

void DrawObjectRows() {
  // In a transit chart the listed positions obey the second restriction table.
  const auto& restrict = us.nRelationMode == relTransit ? ignore2 : ignore;
  for (int i = 0; i < cObjNoStar; i++) {
    const int obj = rgobjList[i];
    if (!FValidObj(obj) || FStar(obj) || restrict[obj]) continue;
    if (FCusp(obj)) {
      const int h = obj - objFirstCusp + 1;
      // A cusp object is listed only when it tells more than the house rows above: a latitude of
      // its own, or a longitude that differs from the cusp of its house.
      if (!(std::fabs(cp0.rgObjLat[obj]) > rTiny || std::fabs(cp0.rgObjLon[obj] - cp0.rgCusp[h]) > rTiny)) continue;
    }
    DrawRowStart(obj, is.fShowSeconds ? SzPrintf("%-3.3s: ", szObjDisp[obj].c_str())
                                      : SzPrintf("%-4.4s: ", szObjDisp[obj].c_str()));
    DrawPrint(SzPrintf("%c ", cp0.rgObjDir[obj] < 0.0 ? 'R' : ' '), gi.kInk, true);
    DrawRowEnd(obj);
  }
  // Stars have their own stretch of the display order, and a blank stands where the other rows
  // have the retrograde mark so that the columns line up.
  for (int i = objFirstStar; i <= objLastStar; i++) {
    const int obj = rgobjList[i];
    if (!FStar(obj) || !FProper(obj)) continue;
    DrawRowStart(obj, is.fShowSeconds ? SzPrintf("%3.3s: ", szObjDisp[obj].c_str())
                                      : SzPrintf("%4.4s: ", szObjDisp[obj].c_str()));
    DrawPrint("  ", gi.kInk, true);
    DrawRowEnd(obj);
  }
}

void DrawElementRows() {
  ElementTable t;
  CreateElemTable(&t);
  DrawPrint(SzPrintf("Fire: %d,", t.rgElem[elemFire]), kElemB[elemFire], true);
  DrawPrint(SzPrintf(" Earth: %d,", t.rgElem[elemEarth]), kElemB[elemEarth], false);
  DrawPrint(SzPrintf("Air : %d,", t.rgElem[elemAir]), kElemB[elemAir], true);
  DrawPrint(SzPrintf(" Water: %d", t.rgElem[elemWater]), kElemB[elemWater], false);
  DrawPrint(SzPrintf("Car: %d,", t.rgMode[0]), kElemB[elemFire], true);
  DrawPrint(SzPrintf(" Fix: %d,", t.rgMode[1]), kElemB[elemEarth], true);
  DrawPrint(SzPrintf(" Mut: %d", t.rgMode[2]), kElemB[elemWater], false);
  PrintLine(SzPrintf("Yang: %d, Yin: %d", t.nPositive, t.nNegative));
  const int cNine = 9;
  // With four two-digit counts the row has 26 characters, as in "M: 10, N: 10, A: 10, D: 10", one
  // over cchLongLine. DrawPrint judges each piece alone and would not shift it, so the half
  // character is taken off here; a negative y makes the move relative.
  if (t.nUpper > cNine && t.nLower > cNine && t.nEastern > cNine && t.nWestern > cNine)
    DrawPrintMove(-(nCharCells * gi.nTextSize) / 2, -1);
  DrawPrint(SzPrintf("M: %d,", t.nUpper), kElemB[elemEarth], true);
  DrawPrint(SzPrintf(" N: %d,", t.nLower), kElemB[elemWater], true);
  DrawPrint(SzPrintf(" A: %d,", t.nEastern), kElemB[elemFire], true);
  DrawPrint(SzPrintf(" D: %d", t.nWestern), kElemB[elemAir], false);
  DrawPrint(SzPrintf("Ang: %d,", t.rgHouseMode[0]), kElemB[elemFire], true);
  DrawPrint(SzPrintf(" Suc: %d,", t.rgHouseMode[1]), kElemB[elemEarth], true);
  DrawPrint(SzPrintf(" Cad: %d", t.rgHouseMode[2]), kElemB[elemWater], false);
  PrintLine(SzPrintf("Learn: %d, Share: %d", t.nFirstHalf, t.nSecondHalf));
}

// String art: in each corner n lines from the side edge to the top or bottom edge.
void DrawDecorStringArt(int w, int h) {
  const int n = gs.nDecorLines, sx = w * gs.nDecorSize / 100, sy = h * gs.nDecorSize / 100;
  if (n <= 0) return;
  DrawColor(gi.kDim);
  for (int m = 1; m <= n; m++) {
    // While dy grows, dx shrinks, which makes the lines bend round the corner. With sx = sy = 100
    // and n = 4 they run from (0, 20) to (80, 0), then (0, 40) to (60, 0), and so on to (0, 80) to
    // (20, 0). Dividing by n + 1 keeps the ends off the corner itself.
    const int dy = sy * m / (n + 1), dx = sx - sx * m / (n + 1);
    DrawDash(0, dy, dx, 0, 0);
    DrawDash(w - 1, dy, w - 1 - dx, 0, 0);
    DrawDash(0, h - 1 - dy, dx, h - 1, 0);
    DrawDash(w - 1, h - 1 - dy, w - 1 - dx, h - 1, 0);
  }
}

// Moiré fans: from a point inside each corner to every point along its two edges, alternately dim and paper.
void DrawDecorFans(int w, int h) {
  // Divided by 200, so the fan's point lies at half the decorated length: 400 units at 25 percent
  // put it 50 in, and the lines end at 1 to 99 along the edge.
  const int dx = w * gs.nDecorSize / 200, dy = h * gs.nDecorSize / 200;
  const bool fSides = h * gs.nDecorSize >= nDecorFanMin, fTop = w * gs.nDecorSize >= nDecorFanMin;
  for (int corner = 0; corner < 4; corner++) {
    // Bit 0 of the corner number picks right, bit 1 bottom; sx and sy then point inward from that
    // corner.
    const bool fRight = corner & 1, fBottom = corner & 2;
    const int x0 = fRight ? w - 1 : 0, y0 = fBottom ? h - 1 : 0;
    const int sx = fRight ? -1 : 1, sy = fBottom ? -1 : 1;
    const int xi = x0 + sx * dx, yi = y0 + sy * dy;
    if (fSides)
      for (int j = 1; j < 2 * dy; j++) {
        // The lines crowd together near the common point, where each paper line wipes out part of
        // the dim ones before it. The pattern comes from this drawing order, so the two colours
        // cannot be drawn in separate passes.
        DrawColor(j & 1 ? gi.kDim : gi.kPaper);
        DrawDash(xi, yi, x0, y0 + sy * j, 0);
      }
    if (fTop)
      for (int j = 1; j < 2 * dx; j++) {
        DrawColor(j & 1 ? gi.kDim : gi.kPaper);
        DrawDash(xi, yi, x0 + sx * j, y0, 0);
      }
  }
}

}  // namespace

// The character mode for sidebar text: plain ASCII when PostScript or metafile output uses system
// fonts, Latin-1 otherwise.
int NCharModeGraphics() {
  const bool fVectorFonts = gs.nSystemFonts != 0 && (DeviceNow() == gdevPostScript || DeviceNow() == gdevMetafile);
  return fVectorFonts ? cmodeAscii : cmodeLatin1;
}

// The condition has to agree with the early return in DrawSidebar; otherwise room would be kept
// for a column that is not drawn, or text would go where none was kept.
int NSidebarWidth() {
  return gs.fShowChartInfo && !us.fRelativeSpeed ? cSidebarSteps * gi.nTextStep : 0;
}

// The full width is saved before the subtraction, in the initializer.
SidebarRoom::SidebarRoom() : nWidthFull(gs.nPixelsX) {
  gs.nPixelsX -= NSidebarWidth();
}

// Writes the saved width back instead of adding the sidebar again, so the result is right even if
// DrawSidebar or a changed setting altered the width or the text step meanwhile.
SidebarRoom::~SidebarRoom() {
  gs.nPixelsX = nWidthFull;
}

// Returns the cursor's y after the call: the base of the same line when fContinue is set, that of
// the next line when not.
int DrawPrint(const std::string& sz, int k, bool fContinue) {
  // At the bottom edge nothing is drawn and the cursor stays put, so all later lines are dropped
  // as well.
  if (cur.y >= gs.nPixelsY - 1) return cur.y;
  DrawColor(k);
  // The shift lasts until a line ends and x goes back to xStart; after a continued piece the
  // following ones stay shifted too.
  if (sz.size() > cchLongLine) cur.x -= nCharCells * gi.nTextSize / 2;
  DrawSz(sz.c_str(), cur.x, cur.y, nFlagsSidebar);
  if (fContinue) {
    cur.x += nCharCells * gi.nTextStep * static_cast<int>(sz.size());
  } else {
    cur.x = cur.xStart;
    cur.y += nLineSteps * gi.nTextStep;
  }
  return cur.y;
}

// A negative y is a signal, not a position: x is then added to the cursor and the line and its
// start are kept. Otherwise both coordinates are absolute and x becomes the new line start.
int DrawPrintMove(int x, int y) {
  if (y < 0) {
    cur.x += x;
  } else {
    cur.xStart = cur.x = x;
    cur.y = y;
  }
  return cur.y;
}

int DrawZodiac(double lon, bool fContinue) {
  lon = Mod(lon);
  if (us.fRoundPositions) {
    // Adds half of the smallest unit: half an arc minute is 1/120 degree, half an arc second
    // 1/7200. In time units a minute is a quarter degree, so half of it is 0.125, and half a
    // second is 1/480.
    if (us.nPosFormat == dispZodiac)
      lon = Mod(lon + (is.fShowSeconds ? 1.0 / 7200.0 : 1.0 / 120.0));
    else if (us.nPosFormat == dispHoursMinutes)
      lon = Mod(lon + (is.fShowSeconds ? 1.0 / 480.0 : 0.125));
  }
  // The colour uses the rounded longitude so that it matches the text: 29.995 becomes 30.003 and
  // takes the second sign's colour. Mod after the addition brings a value just under 360 back to
  // the first sign.
  return DrawPrint(SzZodiac(lon), KSignB(SignOfLon(lon)), fContinue);
}

void DrawInfo(const ChartInfo& ci, const char* szTitle, bool fFull) {
  if (szTitle != nullptr && *szTitle) DrawPrint(szTitle, gi.kInk, false);
  if (!ci.szName.empty()) PrintLine(ci.szName);
  // A chart entered as bare positions has no moment to print; the return also skips the settings
  // lines, even when fFull is set.
  if (ci.nMonth == monthPositionsGiven) {
    PrintLine("No time or space");
    return;
  }
  // This looks at the relationship mode and not at ci, so both blocks of a composite chart show
  // their name and this line in place of a date.
  if (us.nRelationMode == relComposite) {
    PrintLine("Composite chart");
    return;
  }
  const int day = DayOfWeek(ci.nMonth, ci.nDay, ci.nYear);
  PrintLine(SzPrintf("%.3s %s", szDay[std::clamp(day, 0, 6)], SzDate(ci.nMonth, ci.nDay, ci.nYear, 1).c_str()));
  // With seconds shown the time takes more room, and leaving out the parentheses gives two
  // characters back.
  const char* szOpen = is.fShowSeconds ? "" : "(";
  const char* szClose = is.fShowSeconds ? "" : ")";
  PrintLine(SzTim(ci.rTime) +
            SzPrintf(" %s%cT Zone %s%s", szOpen, ChDaylight(ci.rDaylight), SzZone(ci.rZone).c_str(), szClose));
  if (!ci.szPlace.empty()) PrintLine(ci.szPlace);
  PrintLine(SzLocation(ci.rLongitude, ci.rLatitude));
  if (fFull) DrawSettingsLines();
}

void DrawSidebar() {
  // The width on entry is the chart's own, already reduced by SidebarRoom, so the corner patterns
  // stay clear of the text column. They are drawn even when the sidebar is off.
  const int w = gs.nPixelsX, h = gs.nPixelsY;
  if (gs.nDecorStyle == 1) DrawDecorStringArt(w, h);
  if (gs.nDecorStyle == 2) DrawDecorFans(w, h);
  if (!gs.fShowChartInfo || us.fRelativeSpeed) return;
  const SettingOverride<int> charMode(us.nCharMode, NCharModeGraphics());
  const int t = gi.nTextStep;
  // The glyph columns are measured from the right edge, so the canvas must be widened before any
  // row is drawn. The new width is left in place on return; the SidebarRoom around the chart puts
  // the full width back.
  gs.nPixelsX = w + cSidebarSteps * t;
  DrawColor(gi.kLight);
  if (gs.fDrawBorder) DrawBlock(w - 1, 1, w - 1, h - 2);
  DrawPrintMove(w + nMarginSteps * t - gi.nUnitsPerPixel, nFirstLineSteps * t);
  // Runs after the cursor is placed and before the first line of text.
  RunHook(us.szHookSidebar);
  DrawPrint(SzPrintf("%s %s", szAppName, szVersionCore), gi.kInk, false);
  DrawChartBlocks();
  EmptyLine();
  DrawCuspRows();
  EmptyLine();
  DrawObjectRows();
  EmptyLine();
  DrawElementRows();
}
