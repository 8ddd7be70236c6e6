#include "graphcharts/dispositor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/cast.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int nArrowInset = 8;             // Glyph units the arrow stops short of each glyph.
constexpr double rArrowHead = 4.5;         // Glyph units of each stroke of the head ...
constexpr double rArrowHeadAngle = 135.0;  // ... at this angle to the line.
constexpr int nLoopCircle = 7;             // Glyph units of the circle around a final dispositor.
constexpr double rWheelRadius = 0.4;       // Of the half canvas.
constexpr double rSideBySide = 1.5;        // Loop arrows of the hierarchy: only between neighbours this close.
constexpr int nFlagsTitle = dtTop;
constexpr int nTitleTop = 3;    // Device pixels from the panel's top to its title ...
constexpr int nTitleDepth = 8;  // ... whose letters reach this far below their top, descenders included.
constexpr double rSignSpan = 30.0;
enum { rowHierarchy = 0, rowWheel };
constexpr int nLevelLoop = 1;  // Level of an entry on a closed loop of dispositors.
constexpr int nLevelOpen = 0;  // An entry whose level is not settled yet (and entry 0, which is unused).
constexpr int xRowEmpty = 0;   // Next x of a hierarchy row in which nothing is placed yet.

bool FRulerCandidate(int obj) {
  if (SignRulersInForce().data() == rules.data()) return obj >= objSun && obj <= objPluto;
  return obj <= objPluto || obj == objVulcan;
}

struct PanelPoint {
  int x = 0;
  int y = 0;
};

// Longitude and house of every listed object, with the restricted rulers cast for this chart too: casting leaves
// a restricted object at 0 Aries.
struct ListedPlaces {
  std::array<double, cObjNoStar> rgLon{};
  std::array<int, cObjNoStar> rgHouse{};
};

ListedPlaces PlacesOfList(const std::vector<int>& rgObj) {
  ListedPlaces lp;
  for (int obj : rgObj) {
    lp.rgLon[obj] = cp0.rgObjLon[obj];
    lp.rgHouse[obj] = cp0.rgObjHouse[obj];
  }
  std::vector<int> rgRestricted;
  for (size_t k = 1; k < rgObj.size(); k++)
    if (ignore[rgObj[k]]) rgRestricted.push_back(rgObj[k]);
  if (rgRestricted.empty() || ciMain.nMonth == monthPositionsGiven) return lp;
  const auto ignoreSave = ignore;
  const ChartPoints cpSave = cp0;
  const auto spaceSave = space;
  const ChartInfo ciSaved = ciCore;
  const int nObjectMaxSave = is.nObjectMax;
  for (int obj : rgRestricted) ignore[obj] = 0;
  is.nObjectMax = std::max(is.nObjectMax, rgRestricted.back());
  ciCore = ciMain;
  CastChart(0);
  for (int obj : rgRestricted) {
    lp.rgLon[obj] = cp0.rgObjLon[obj];
    lp.rgHouse[obj] = cp0.rgObjHouse[obj];
  }
  ignore = ignoreSave;
  is.nObjectMax = nObjectMaxSave;
  ciCore = ciSaved;
  cp0 = cpSave;
  space = spaceSave;
  return lp;
}

DispositorLevels LevelsOfPanel(const std::vector<int>& rgObj, const ListedPlaces& lp, int panel) {
  DispositorLevels dl;
  dl.rgObj = rgObj;
  const int n = static_cast<int>(rgObj.size()) - 1;
  dl.rgDisp.assign(n + 1, 1);
  const int* rgRuler = SignRulersInForce().data();
  for (int k = 1; k <= n; k++) {
    const int obj = rgObj[k];
    const int i = panel == panelSign ? static_cast<int>(Mod(lp.rgLon[obj]) / rSignSpan) + 1 : lp.rgHouse[obj];
    if (i < 1 || i > cSign) continue;
    const auto it = std::find(rgObj.begin() + 1, rgObj.end(), rgRuler[i]);
    if (it != rgObj.end()) dl.rgDisp[k] = static_cast<int>(it - rgObj.begin());
  }
  dl.rgLevel = DispositorLevelsOf(dl.rgDisp);
  return dl;
}

void DrawLoopCircle(int x, int y, int k) {
  const int r = nLoopCircle * gi.nGlyphUnit;
  DrawColor(k);
  DrawCircle(x - r, y - r, x + r, y + r);
}

// How far a glyph and its circle reach from the glyph's centre.
int GlyphReach() {
  return nLoopCircle * gi.nGlyphUnit;
}

// The first row below a panel's title and a clear row under it.
int TitleBand() {
  return (nTitleTop + nTitleDepth + 2) * gi.nUnitsPerPixel;
}

// The height of level v of G in the hierarchy: evenly spaced over the panel, unless the top or bottom row's
// circles would reach the title or leave the panel; then the rows are spread over the room between those two.
int LevelY(int v, int G, int H) {
  const int half = H / 2, yFirst = half / (2 * G), yLast = (2 * G - 1) * half / (2 * G);
  const int yMin = TitleBand() + GlyphReach(), yMax = half - GlyphReach() - gi.nUnitsPerPixel;
  if (yFirst >= yMin && yLast <= yMax) return (2 * v - 1) * half / (2 * G);
  const int yA = std::max(yFirst, yMin), yB = std::max(yA, std::min(yLast, yMax));
  return G <= 1 ? yA : yA + (v - 1) * (yB - yA) / (G - 1);
}

void DrawHierarchy(const DispositorLevels& dl, int panel) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, n = static_cast<int>(dl.rgObj.size()) - 1;
  const int cx = panel * W / 2 + W / 4;
  int G = 1;
  for (int k = 1; k <= n; k++) G = std::max(G, dl.rgLevel[k]);
  std::vector<int> rgCount(G + 1, 0), rgNext(G + 1, xRowEmpty);
  for (int k = 1; k <= n; k++) rgCount[dl.rgLevel[k]]++;
  const int M = std::max(1, *std::max_element(rgCount.begin(), rgCount.end()));
  const int S = (W / 2) / M;
  std::vector<PanelPoint> rgPt(n + 1);
  for (int k = 1; k <= n; k++) {
    const int v = dl.rgLevel[k];
    rgPt[k].y = LevelY(v, G, H);
    rgPt[k].x = rgNext[v] == xRowEmpty ? cx - (rgCount[v] - 1) * S / 2 : rgNext[v];
    rgNext[v] = rgPt[k].x + S;
  }
  for (int k = 1; k <= n; k++) {
    const int obj = dl.rgObj[k], d = dl.rgDisp[k];
    const PanelPoint p = rgPt[k], q = rgPt[d];
    DrawObject(obj, p.x, p.y);
    if (dl.rgLevel[k] > nLevelLoop) {
      DrawColor(kObjB[obj]);
      DrawArrow(p.x, p.y, q.x, q.y);
    } else if (d != k && std::abs(q.x - p.x) < rSideBySide * S) {
      DrawColor(gi.kInk);
      DrawArrow(p.x, p.y, q.x, q.y);
    }
    if (!gs.fModifiedForm && dl.rgLevel[k] == nLevelLoop) DrawLoopCircle(p.x, p.y, d == k ? gi.kInk : gi.kDim);
  }
}

void DrawDispositorWheel(const DispositorLevels& dl, int panel) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, n = static_cast<int>(dl.rgObj.size()) - 1;
  const int cx = panel * W / 2 + W / 4, cy = H / 2 + H / 4;
  const double B = gs.fHouseBoundaries ? 270.0 : 180.0, sense = us.fVedicWheel ? 1.0 : -1.0;
  // The wheel shrinks where large glyphs would put their circles on the title or past the panel's edges.
  const double rx = std::min(rWheelRadius * (W / 2), static_cast<double>(W / 4 - GlyphReach() - gi.nUnitsPerPixel));
  const double ry = std::min(rWheelRadius * (H / 2), static_cast<double>(H / 4 - TitleBand() - GlyphReach()));
  std::vector<PanelPoint> rgPt(n + 1);
  for (int k = 1; k <= n; k++) {
    const double a = (B + sense * static_cast<int>((k - 1) * 360.0 / n)) * rDegRad;
    rgPt[k].x = static_cast<int>(cx + std::cos(a) * std::max(rx, 0.0));
    rgPt[k].y = static_cast<int>(cy + std::sin(a) * std::max(ry, 0.0));
  }
  for (int k = 1; k <= n; k++) {
    const int obj = dl.rgObj[k], d = dl.rgDisp[k];
    const PanelPoint p = rgPt[k], q = rgPt[d];
    DrawObject(obj, p.x, p.y);
    if (d != k) {
      DrawColor(dl.rgLevel[k] >= 2 ? kObjB[obj] : gi.kInk);
      DrawArrow(p.x, p.y, q.x, q.y);
    }
    if (!gs.fModifiedForm && dl.rgLevel[k] == nLevelLoop) DrawLoopCircle(p.x, p.y, d == k ? gi.kInk : gi.kDim);
  }
}

void DrawTitle(int panel, int row) {
  DrawColor(gi.kLight);
  const std::string sz =
      SzPrintf("%s dispositor %s", panel == panelSign ? "Sign" : "House", row == rowHierarchy ? "hierarchy" : "wheel");
  DrawSz(sz, panel * gs.nPixelsX / 2 + gs.nPixelsX / 4, row * gs.nPixelsY / 2 + nTitleTop * gi.nUnitsPerPixel,
         nFlagsTitle);
}

std::vector<int> DispositorList() {
  std::vector<int> rgObj{0};  // Entry 0 unused: the list counts from 1.
  for (int obj = 0; obj < cObjNoStar; obj++)
    if (!FPointOrCusp(obj) && (!ignore[obj] || FRulerCandidate(obj))) rgObj.push_back(obj);
  return rgObj;
}

}  // namespace

DispositorLevels DispositorPanel(int panel) {
  const std::vector<int> rgObj = DispositorList();
  return LevelsOfPanel(rgObj, PlacesOfList(rgObj), panel);
}

std::vector<int> DispositorLevelsOf(const std::vector<int>& rgDisp) {
  const int n = static_cast<int>(rgDisp.size()) - 1;
  std::vector<int> v(n + 1, nLevelLoop);
  v[0] = nLevelOpen;
  // Peel off every entry that nothing still standing points to: what stays lies on a closed loop.
  for (bool fChanged = true; fChanged;) {
    fChanged = false;
    std::vector<bool> fMarked(n + 1, false);
    for (int k = 1; k <= n; k++)
      if (v[k] != nLevelOpen) fMarked[rgDisp[k]] = true;
    for (int k = 1; k <= n; k++)
      if (v[k] != nLevelOpen && !fMarked[k]) {
        v[k] = nLevelOpen;
        fChanged = true;
      }
  }
  // Every chain leads into a loop, so each pass settles at least one entry.
  for (int pass = 0; pass < n; pass++) {
    bool fOpen = false;
    for (int k = 1; k <= n; k++)
      if (v[k] == nLevelOpen) {
        if (v[rgDisp[k]] != nLevelOpen)
          v[k] = v[rgDisp[k]] + 1;
        else
          fOpen = true;
      }
    if (!fOpen) break;
  }
  return v;
}

void DrawArrow(int x1, int y1, int x2, int y2) {
  const double a = RAngle(x2 - x1, y2 - y1), u = gi.nGlyphUnit;
  const double c = std::cos(a), s = std::sin(a), inset = nArrowInset * u;
  const double xa = x1 + c * inset, ya = y1 + s * inset, xb = x2 - c * inset, yb = y2 - s * inset;
  DrawLine(static_cast<int>(xa), static_cast<int>(ya), static_cast<int>(xb), static_cast<int>(yb));
  for (double turn : {rArrowHeadAngle, -rArrowHeadAngle}) {
    const double h = a + turn * rDegRad;
    DrawLine(static_cast<int>(xb), static_cast<int>(yb), static_cast<int>(xb + std::cos(h) * rArrowHead * u),
             static_cast<int>(yb + std::sin(h) * rArrowHead * u));
  }
}

void XChartDispositor() {
  for (int panel : {panelSign, panelHouse}) {
    const DispositorLevels dl = DispositorPanel(panel);
    DrawTitle(panel, rowHierarchy);
    DrawHierarchy(dl, panel);
    DrawTitle(panel, rowWheel);
    DrawDispositorWheel(dl, panel);
  }
  if (gs.fDrawBorder) {
    DrawColor(gi.kLight);
    DrawLine(gs.nPixelsX / 2, 0, gs.nPixelsX / 2, gs.nPixelsY - 1);
    DrawLine(0, gs.nPixelsY / 2, gs.nPixelsX - 1, gs.nPixelsY / 2);
  }
}
