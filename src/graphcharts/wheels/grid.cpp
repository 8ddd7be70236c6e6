#include "graphcharts/wheels/grid.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "calc/aspects.h"
#include "core/base/angles.h"
#include "core/base/setting_override.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/dispatch.h"
#include "graphcharts/geometry.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int nCellUnits = 14;            // A cell is 14 glyph units wide, its glyph centred.
constexpr int nTextRaise = 5;             // With cell texts the glyph moves up this many pixels ...
constexpr int nTextBase = 3;              // ... and the text's base sits this far above the cell's lower edge.
constexpr int nZoomText = 3;              // Cell texts from this zoom on ...
constexpr int nZoomSeconds = 4;           // ... with seconds at this one.
constexpr size_t cchCutText = 7;          // Aspect texts at zoom 3 are cut to this length.
constexpr int nFlagsCellText = dtBottom;  // Pixel unit, centred.
constexpr int kHeaderFill = 7;            // kMainB entry of filled header and diagonal cells.

// The grid's cell geometry.
struct Cells {
  int c = 0;   // Cell width, device units.
  int cy = 0;  // Cell height: the width, or less where the header line leaves less room for the rows.
  int u = 0;   // Glyph unit.
  int p = 0;   // Device units per pixel.
  int z = 0;   // Zoom: the glyph scale 1..4.
  bool fText() const { return z >= nZoomText && gs.fObjectLabels; }
  int Raise() const { return z >= nZoomText ? nTextRaise * p : 0; }
};

Cells CellsNow(int cRows) {
  Cells k;
  k.u = gi.nGlyphUnit;
  k.p = std::max(gi.nUnitsPerPixel, 1);
  k.c = nCellUnits * k.u;
  k.cy = std::clamp((YChartBottom() - k.p) / std::max(cRows, 1), 1, k.c);
  k.z = k.u / k.p;
  return k;
}

// The next object from display position *pi on that test accepts, or -1; *pi moves past it.
template <typename Accept>
int NextObject(int* pi, Accept accept) {
  while (*pi < cObj) {
    const int obj = rgobjList[(*pi)++];
    if (FValidObj(obj) && obj <= is.nObjectMax && accept(obj)) return obj;
  }
  return -1;
}

void GridLine(int x1, int y1, int x2, int y2) {
  DrawDash(x1, y1, x2, y2, gs.fColorGraphics ? 0 : 1);
}

// Text suffix with seconds (or minutes on the single grid's diagonal) at the largest zoom.
std::string SzSuffix(const Cells& k, int s, const char* szMark) {
  if (k.z < nZoomSeconds || !is.fShowSeconds) return "";
  return SzPrintf("%s%02d", szMark, s % 60);
}

std::string SzAspectText(const Cells& k, int32_t orb, const char* szMark) {
  const int s = std::abs(orb);
  char chSign = orb < 0 ? '-' : '+';
  if (us.fAppSepOrbs) chSign = orb < 0 ? 'a' : 's';
  std::string sz =
      SzPrintf("%c%d%c%02d'%s", chSign, s / 3600, chDegreeLatin1, s / 60 % 60, SzSuffix(k, s, szMark).c_str());
  if (k.z == nZoomText && sz.size() > cchCutText) sz.resize(cchCutText);
  return sz;
}

std::string SzMidpointText(const Cells& k, int32_t val) {
  const int s = std::abs(val);
  return SzPrintf("%2d%c%02d'%s", s / 3600, chDegreeLatin1, s / 60 % 60, SzSuffix(k, s, "").c_str());
}

void CellText(const std::string& sz, int x, int yBottom) {
  DrawSz(sz.c_str(), x, yBottom, nFlagsCellText);
}

}  // namespace

void XChartGrid() {
  const int n = gi.nGridCellCount;
  {
    const SettingOverride<int> smartCuspsOff(us.fSmartCusps, 0);
    if (!FCreateGrid(gs.fModifiedForm) || n <= 0) return;
  }
  const Cells k = CellsNow(n);
  const int c = k.c, cy = k.cy, p = k.p;
  int iRow = 0;
  for (int y = 1; y <= n; y++) {
    const int rowObj = NextObject(&iRow, FProper);
    DrawColor(gi.kDim);
    GridLine(0, y * cy, n * c, y * cy);
    GridLine(y * c, 0, y * c, n * cy);
    if (rowObj < 0) continue;
    int iCol = 0;
    for (int x = 1; x <= n; x++) {
      const int colObj = NextObject(&iCol, FProper);
      if (colObj < 0) break;
      const bool fIndexOrder = (colObj < rowObj) == (x < y);
      const int r = fIndexOrder ? colObj : rowObj, col = fIndexOrder ? rowObj : colObj;
      const int nam = grid->rgGridNam[r][col];
      const int32_t val = grid->rgGridVal[r][col];
      const int xg = x * c - c / 2, yg = y * cy - cy / 2 - k.Raise();
      const int yText = y * cy - nTextBase * p;
      if (x == y) {
        if (gs.fAspectGlyphs) {
          DrawColor(kMainB[kHeaderFill]);
          DrawBlock((y - 1) * c, (y - 1) * cy, y * c, y * cy);
        }
        DrawColor(gi.kLight);
        DrawBox((y - 1) * c, (y - 1) * cy, y * c, y * cy, p, p);
        DrawObject(rowObj, xg, yg);
        if (k.fText()) {
          DrawColor(kObjB[rowObj]);
          CellText(SzPrintf("%.3s %02d%s", szSignName[Mod12(nam)], std::abs(val) / 60,
                            SzSuffix(k, std::abs(val), "'").c_str()),
                   xg, yText);
        }
      } else if ((x < y) != (gs.fModifiedForm != 0)) {
        if (nam == 0) continue;
        DrawColor(kAspB[std::clamp(nam, 0, cAspectAll)]);
        DrawAspect(nam, xg, yg);
        if (k.fText()) CellText(SzAspectText(k, val, ""), xg, yText);
      } else {
        if (nam == 0) continue;
        DrawColor(KSignB(nam));
        DrawSign(Mod12(nam), xg, yg);
        if (k.fText()) CellText(SzMidpointText(k, val), xg, yText);
      }
    }
  }
}

namespace {

// The lines of row y of the relationship grid of n objects, and the boxes of its heading cells and diagonal.
void DrawGridRelationLines(const Cells& k, int n, int y) {
  const int c = k.c, cy = k.cy, p = k.p;
  DrawColor(gi.kDim);
  GridLine(0, (y + 1) * cy, (n + 1) * c, (y + 1) * cy);
  GridLine((y + 1) * c, 0, (y + 1) * c, (n + 1) * cy);
  DrawColor(gi.kLight);
  DrawBox(0, y * cy, c, (y + 1) * cy, p, p);
  DrawBox(y * c, 0, (y + 1) * c, cy, p, p);
  DrawBox(y * c, y * cy, (y + 1) * c, (y + 1) * cy, p, p);
}

// A heading cell: the corner key, or the glyph of a first chart's object (column 0) or a second chart's (row 0)
// with its position.
void DrawGridRelationHeading(const Cells& k, int x, int y, int obj) {
  const int c = k.c, cy = k.cy, p = k.p;
  const int xg = x * c + c / 2, yg = y * cy + cy / 2 - k.Raise();
  const int xt = xg, yt = (y + 1) * cy - nTextBase * p;
  if (gs.fAspectGlyphs) {
    DrawColor(kMainB[kHeaderFill]);
    DrawBlock(x * c, y * cy, (x + 1) * c, (y + 1) * cy);
  }
  if (x == 0 && y == 0) {
    if (k.fText()) {
      DrawColor(gi.kLight);
      CellText("1v 2->", xt, yt);
    }
    return;
  }
  DrawObject(obj, xg, yg);
  if (!k.fText()) return;
  const double lon = y == 0 ? cp2.rgObjLon[obj] : cp1.rgObjLon[obj];
  const int sign = SignOfLon(lon);
  const double within = Mod(lon) - 30.0 * (sign - 1);
  const int deg = static_cast<int>(within);
  const std::string szMin =
      k.z >= nZoomSeconds && is.fShowSeconds
          ? SzPrintf("%c%02d", chDegreeLatin1, std::min(static_cast<int>((within - deg) * 60.0), 59))
          : "";
  DrawColor(KSignB(sign));
  CellText(SzPrintf("%.3s %02d%s", szSignName[sign], deg, szMin.c_str()), xt, yt);
}

// The cell of a column object of the second chart and a row object of the first: their aspect or midpoint.
void DrawGridRelationCell(const Cells& k, bool fMidpoints, int x, int y, int colObj, int rowObj) {
  const int c = k.c, cy = k.cy, p = k.p;
  const int xg = x * c + c / 2, yg = y * cy + cy / 2 - k.Raise();
  const int xt = xg, yt = (y + 1) * cy - nTextBase * p;
  const int nam = grid->rgGridNam[colObj][rowObj];
  const int32_t val = grid->rgGridVal[colObj][rowObj];
  if (nam == 0) return;
  if (!fMidpoints) {
    DrawColor(kAspB[std::clamp(nam, 0, cAspectAll)]);
    DrawAspect(nam, xg, yg);
    if (k.fText()) CellText(SzAspectText(k, val, ""), xt, yt);
  } else {
    DrawColor(KSignB(nam));
    DrawSign(Mod12(nam), xg, yg);
    if (k.fText()) CellText(SzMidpointText(k, val), xt, yt);
  }
}

}  // namespace

void XChartGridRelation() {
  const int n = gi.nGridCellCount;
  {
    const SettingOverride<int> smartCuspsOff(us.fSmartCusps, 0);
    if (!FCreateGridRelation((gs.fModifiedForm != 0) != (us.fGridMidpoints != 0)) || n < 0) return;
  }
  const bool fMidpoints = (gs.fModifiedForm != 0) != (us.fGridMidpoints != 0);
  const Cells k = CellsNow(n + 1);
  const auto fShown = [](int obj) { return !ignore[obj]; };
  int iRow = 0, rowObj = -1;
  for (int y = 0; y <= n; y++) {
    if (y > 0) rowObj = NextObject(&iRow, fShown);
    DrawGridRelationLines(k, n, y);
    if (y > 0 && rowObj < 0) continue;
    int iCol = 0, colObj = -1;
    for (int x = 0; x <= n; x++) {
      if (x > 0) {
        colObj = NextObject(&iCol, fShown);
        if (colObj < 0) break;
      }
      if (x == 0 || y == 0)
        DrawGridRelationHeading(k, x, y, y == 0 ? colObj : rowObj);
      else
        DrawGridRelationCell(k, fMidpoints, x, y, colObj, rowObj);
    }
  }
}
