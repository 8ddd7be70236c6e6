#include "graphics/window/xwindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/cast.h"
#include "core/driver/chart_input.h"
#include "core/driver/prompt_switches.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/dispatch.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "graphcharts/dispatch.h"
#include "graphcharts/geometry.h"
#include "graphics/animation.h"
#include "graphics/palette.h"
#include "graphics/records.h"
#include "textcharts/help/tables.h"
#include "textcharts/listing.h"
#include "textcharts/relation.h"

namespace {

constexpr int cSideMin = 180;  // Window sides are kept within these.
constexpr int cSideMax = 4096;
constexpr int cSideDefault = 600;
constexpr int cBorderWidth = 5;
constexpr int cSidebarSteps = 80;  // The sidebar is 80 text steps wide.
constexpr int cGridCellPixels = 14;
constexpr int cMapWidthUnits = 360;
constexpr int cMapHeightUnits = 180;
constexpr int cGlyphScaleMin = 100;
constexpr int cGlyphScaleMax = 400;
constexpr int cGlyphScaleStep = 100;
constexpr int nAnimateNow = 10;  // Animation mode: the current time.
constexpr int cFewColorsDepth = 4;
constexpr int cFullCircle = 360 * 64;  // X arcs count in 1/64 degree.
constexpr char chBell = 7;

constexpr int cIcon = 48;
// The window icon, 48 by 48, one bit a pixel, rows from the top, bit 0 the leftmost: a chart wheel with its
// twelve house spokes and the horizon and meridian across the inner circle.
constexpr unsigned char icon_bits[cIcon * cIcon / 8] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x0f, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00,
    0x00, 0xc0, 0x87, 0xe1, 0x03, 0x00, 0x00, 0xf0, 0x80, 0x01, 0x0f, 0x00, 0x00, 0x38, 0x80, 0x01, 0x1c, 0x00,
    0x00, 0x6e, 0x80, 0x01, 0x76, 0x00, 0x00, 0x47, 0x80, 0x01, 0xe2, 0x00, 0x80, 0xc3, 0xc0, 0x03, 0xc3, 0x01,
    0xc0, 0x81, 0xfc, 0x3f, 0x81, 0x03, 0xc0, 0x00, 0x87, 0xe1, 0x00, 0x03, 0x60, 0x80, 0x81, 0x81, 0x01, 0x06,
    0x30, 0xe0, 0x80, 0x01, 0x07, 0x0c, 0x70, 0x30, 0x80, 0x01, 0x0c, 0x0e, 0xd8, 0x11, 0x80, 0x01, 0x88, 0x1b,
    0x18, 0x1b, 0x80, 0x01, 0xd8, 0x18, 0x0c, 0x0c, 0x80, 0x01, 0x30, 0x30, 0x0c, 0x04, 0x80, 0x01, 0x20, 0x30,
    0x0c, 0x06, 0x80, 0x01, 0x60, 0x30, 0x04, 0x02, 0xe0, 0x07, 0x40, 0x20, 0x06, 0x02, 0xb0, 0x0d, 0x40, 0x60,
    0x06, 0x02, 0x98, 0x19, 0x40, 0x60, 0x06, 0x03, 0x88, 0x11, 0xc0, 0x60, 0xfe, 0xff, 0xff, 0xff, 0xff, 0x7f,
    0xfe, 0xff, 0xff, 0xff, 0xff, 0x7f, 0x06, 0x03, 0x88, 0x11, 0xc0, 0x60, 0x06, 0x02, 0x98, 0x19, 0x40, 0x60,
    0x06, 0x02, 0xb0, 0x0d, 0x40, 0x60, 0x04, 0x02, 0xe0, 0x07, 0x40, 0x20, 0x0c, 0x06, 0x80, 0x01, 0x60, 0x30,
    0x0c, 0x04, 0x80, 0x01, 0x20, 0x30, 0x0c, 0x0c, 0x80, 0x01, 0x30, 0x30, 0x18, 0x1b, 0x80, 0x01, 0xd8, 0x18,
    0xd8, 0x11, 0x80, 0x01, 0x88, 0x1b, 0x70, 0x30, 0x80, 0x01, 0x0c, 0x0e, 0x30, 0xe0, 0x80, 0x01, 0x07, 0x0c,
    0x60, 0x80, 0x81, 0x81, 0x01, 0x06, 0xc0, 0x00, 0x87, 0xe1, 0x00, 0x03, 0xc0, 0x81, 0xfc, 0x3f, 0x81, 0x03,
    0x80, 0xc3, 0xc0, 0x03, 0xc3, 0x01, 0x00, 0x47, 0x80, 0x01, 0xe2, 0x00, 0x00, 0x6e, 0x80, 0x01, 0x76, 0x00,
    0x00, 0x38, 0x80, 0x01, 0x1c, 0x00, 0x00, 0xf0, 0x80, 0x01, 0x0f, 0x00, 0x00, 0xc0, 0x87, 0xe1, 0x03, 0x00,
    0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

Display* pDisplay() {
  return static_cast<Display*>(gi.pXDisplay);
}
GC GcDraw() {
  return static_cast<GC>(gi.pGcDraw);
}
GC GcErase() {
  return static_cast<GC>(gi.pGcErase);
}

unsigned long fg = 0, bg = 0;  // The screen's white and black pixels.
XSizeHints hint;
std::array<int, cPalette> rgbAllocated{};  // The palette that rgbind was allocated for.
bool fAllocated = false;

void AllocateColorsX() {
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  if (fAllocated && rgbAllocated == rgbbmp) return;
  Colormap cmap = XDefaultColormap(dpy, gi.nScreenNum);
  for (int k = 0; k < cPalette; k++) {
    int kv = rgbbmp[k];
    char szName[16];
    std::snprintf(szName, sizeof szName, "#%02x%02x%02x", kv & 0xFF, (kv >> 8) & 0xFF, (kv >> 16) & 0xFF);
    XColor xcol{};
    if (XParseColor(dpy, cmap, szName, &xcol) && XAllocColor(dpy, cmap, &xcol))
      rgbind[k] = xcol.pixel;
    else
      rgbind[k] = k == gi.kPaper ? bg : fg;
  }
  rgbAllocated = rgbbmp;
  fAllocated = true;
}

// The X pixel of a colour value 0x00BBGGRR: from the visual's masks on a true-colour visual, else allocated.
unsigned long PixelOfValue(int kv) {
  Display* dpy = pDisplay();
  Visual* vis = DefaultVisual(dpy, gi.nScreenNum);
  int r = kv & 0xFF, g = (kv >> 8) & 0xFF, b = (kv >> 16) & 0xFF;
  if (vis->c_class == TrueColor) {
    auto scale = [](int c, unsigned long mask) {
      if (mask == 0) return 0UL;
      int shift = 0;
      while (!((mask >> shift) & 1)) shift++;
      unsigned long cMax = mask >> shift;
      return (static_cast<unsigned long>(c) * cMax / 255) << shift;
    };
    return scale(r, vis->red_mask) | scale(g, vis->green_mask) | scale(b, vis->blue_mask);
  }
  XColor xcol{};
  constexpr int cByteToShort = 257;
  xcol.red = static_cast<unsigned short>(r * cByteToShort);
  xcol.green = static_cast<unsigned short>(g * cByteToShort);
  xcol.blue = static_cast<unsigned short>(b * cByteToShort);
  xcol.flags = DoRed | DoGreen | DoBlue;
  if (XAllocColor(dpy, XDefaultColormap(dpy, gi.nScreenNum), &xcol)) return xcol.pixel;
  return r + g + b >= 3 * 128 ? fg : bg;
}

// The chart colours and the contexts' paper colour.
void InitWindowColors() {
  InitColorsX();
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  unsigned long pixPaper = rgbind[gi.kPaper & (cPalette - 1)];
  XSetBackground(dpy, GcDraw(), pixPaper);
  XSetForeground(dpy, GcErase(), pixPaper);
}

bool FSquareMode(int mode) {
  switch (mode) {
    case gmodeWheel:
    case gmodeHouseWheel:
    case gmodeGrid:
    case gmodeOrbit:
    case gmodeSectors:
    case gmodeDispositor:
    case gmodeSphere:
    case gmodeGlobe:
    case gmodePolarGlobe: return true;
    case gmodeHorizon: return us.fHorizonPolar != 0;
    default: return false;
  }
}

bool FSidebar() {
  int mode = gi.nGraphMode;
  bool fMode = mode == gmodeWheel || mode == gmodeHouseWheel || mode == gmodeSectors || mode == gmodeSphere;
  return fMode && !us.fRelativeSpeed && gs.fShowChartInfo;
}

int SidebarWidth() {
  return FSidebar() ? cSidebarSteps * gi.nTextSize : 0;
}

void FillPixmap() {
  XFillRectangle(pDisplay(), gi.nPixmapId, GcErase(), 0, 0, gs.nPixelsX, gs.nPixelsY);
}

void NewPixmap() {
  Display* dpy = pDisplay();
  if (gi.nPixmapId != 0) XFreePixmap(dpy, gi.nPixmapId);
  gi.nPixmapId = XCreatePixmap(dpy, gi.nWindowId, gs.nPixelsX, gs.nPixelsY, gi.nScreenDepth);
  FillPixmap();
}

void ShowPixmap() {
  XCopyArea(pDisplay(), gi.nPixmapId, gi.nWindowId, GcDraw(), 0, 0, gs.nPixelsX, gs.nPixelsY, 0, 0);
}

void Bell() {
  std::putchar(chBell);
  std::fflush(stdout);
}

void ComputeUnits() {
  gi.nGlyphUnit = gs.nGlyphScalePct / 100;
  gi.nTextSize = gs.nTextScalePct / 50;
  constexpr int nFontsTextDigit = 10000;  // Below this the text digit of gs.nSystemFonts is 0: the turtle font.
  if (gs.nSystemFonts > -nFontsTextDigit && gs.nSystemFonts < nFontsTextDigit) gi.nTextSize &= ~1;
  gi.nUnitsPerPixel = 1;
  gi.nTextStep = gi.nTextSize * gi.nUnitsPerPixel;
  gi.nTextHalfStep = gi.nTextStep / 2;
}

void ComputeObjectMaxX() {
  is.nObjectMax = 0;
  for (int i = objLastStar; i >= 0; i--)
    if (!ignore[i] || !ignore2[i]) {
      is.nObjectMax = i;
      break;
    }
}

// A class of objects switched on or off: off restricts every object of it, on toggles each one's restriction.
void ToggleClass(int* pfFlag, int objFirst, int objLast) {
  *pfFlag = !*pfFlag;
  for (int i = objFirst; i <= objLast; i++) ignore[i] = *pfFlag ? !ignore[i] : 1;
}

// The state of one run of the key and mouse loop.
struct LoopState {
  int kScribble = 0;
  int xLast = -1, yLast = -1;
  int nStep = 1;  // Magnitude the rate 1..9, sign the direction.
  bool fPause = false;
  bool fSkipDraw = false;
  bool fCast = false;
  bool fResize = false;
  bool fRedraw = true;
  bool fQuit = false;
};

void CastX() {
  ciCore = ciMain;
  if (us.nRelationMode != relSingle)
    CastRelation();
  else
    CastChart(0);
}

// Prints a text display on the terminal without pausing for the scroll.
template <typename F>
void PrintUnpaused(F print) {
  int nRows = us.nScrollRows;
  us.nScrollRows = 0;
  print();
  us.nScrollRows = nRows;
}

int Sign(int n) {
  return n < 0 ? -1 : 1;
}

// Scribble colours of the control keys, by the letter's code (Ctrl-A is 1); -1 for the other control keys.
constexpr std::array<int, 27> kCtrlScribble = {
    -1,       colorWhite, colorBlue,   -1,          colorGray,    colorMaroon, colorDkGreen, colorGreen,  -1,
    -1,       colorCyan,  colorDkCyan, colorLtGray, -1,           colorDkBlue, colorOrange,  -1,          -1,
    colorRed, -1,         -1,          colorPurple, colorMagenta, -1,          -1,           colorYellow, colorBlack};

constexpr std::string_view szAnimationKeys = "!@#$%^&*(";  // The shifted digits 1 to 9: seconds to millennia.
constexpr std::string_view szModeKeys = "VAZSHKJLEXWGPT";
constexpr std::array<int, 14> rgModeOfKey = {
    gmodeWheel,      gmodeGrid,      gmodeHorizon, gmodeOrbit,    gmodeSectors, gmodeCalendar,   gmodeDispositor,
    gmodeAstroGraph, gmodeEphemeris, gmodeSphere,  gmodeWorldMap, gmodeGlobe,   gmodePolarGlobe, gmodeTelescope};

constexpr int chCtrlC = 3, chCtrlH = 8, chEnter = 13, chEscape = 27, chDelete = 127;

void KeyX(int ch, LoopState& st) {
  if (ch >= 1 && ch < static_cast<int>(kCtrlScribble.size()) && kCtrlScribble[ch] >= 0) {
    st.kScribble = kCtrlScribble[ch];
    return;
  }
  if (size_t i = szAnimationKeys.find(static_cast<char>(ch)); i != std::string_view::npos) {
    gs.nAnimation = static_cast<int>(i) + 1;
    return;
  }
  if (size_t i = szModeKeys.find(static_cast<char>(ch)); i != std::string_view::npos) {
    gi.nGraphMode = rgModeOfKey[i];
    st.fRedraw = true;
    return;
  }
  if (ch >= '1' && ch <= '9') {
    st.nStep = (ch - '0') * Sign(st.nStep);
    return;
  }
  auto redraw = [&](int* pf) {
    *pf = !*pf;
    st.fRedraw = true;
  };
  auto recast = [&](int* pf) {
    *pf = !*pf;
    st.fCast = true;
  };
  int nStep = std::abs(st.nStep);
  switch (ch) {
    case chCtrlC:
    case chEscape: st.fQuit = true; break;
    case chCtrlH:
    case chDelete:
      st.fSkipDraw = true;
      st.fRedraw = true;
      break;
    case chEnter:
      CommandLineX();
      st.fCast = st.fResize = true;
      break;
    case ' ': st.fRedraw = true; break;
    case 'r': st.nStep = -st.nStep; break;
    case '+':
    case '-':
      Animate(gs.nAnimation, ch == '+' ? nStep : -nStep);
      st.fCast = true;
      break;
    case 'N': gs.nAnimation = gs.nAnimation != 0 ? 0 : nAnimateNow; break;
    case 'p': st.fPause = !st.fPause; break;
    case 'n':
      FInputData(szChartNow);
      ciMain = ciCore;
      st.fCast = true;
      break;
    case 'o': ciSave = ciMain; break;
    case 'O':
      ciMain = ciSave;
      st.fCast = true;
      break;
    case '0':
      us.fHorizonPolar = !us.fHorizonPolar;
      us.fCalendarYear = !us.fCalendarYear;
      us.nSpanYears = us.nSpanYears != 0 ? 0 : 1;
      gs.fOvalProjection = !gs.fOvalProjection;
      if (gi.nGraphMode == gmodeWheel)
        gi.nGraphMode = gmodeHouseWheel;
      else if (gi.nGraphMode == gmodeHouseWheel)
        gi.nGraphMode = gmodeWheel;
      st.fRedraw = true;
      break;
    case '<':
      if (gs.nGlyphScalePct > cGlyphScaleMin) gs.nGlyphScalePct -= cGlyphScaleStep;
      st.fResize = true;
      break;
    case '>':
      if (gs.nGlyphScalePct < cGlyphScaleMax) gs.nGlyphScalePct += cGlyphScaleStep;
      st.fResize = true;
      break;
    case '?': PrintUnpaused(DisplayKeysX); break;
    case 'v': PrintUnpaused(ChartListing); break;
    case 'Y':
      us.nRelationMode = relBiorhythm;
      gi.nGraphMode = gmodeBiorhythm;
      st.fCast = true;
      break;
    case 'F':
      gs.fConstellationMap = !gs.fConstellationMap;
      if (gi.nGraphMode != gmodeSphere && gi.nGraphMode != gmodeGlobe && gi.nGraphMode != gmodePolarGlobe)
        gi.nGraphMode = gmodeWorldMap;
      st.fRedraw = true;
      break;
    case 'B':
      XSetWindowBackgroundPixmap(pDisplay(), gi.nRootId, gi.nPixmapId);
      XClearWindow(pDisplay(), gi.nRootId);
      break;
    case 'Q': {
      int side = std::min(gs.nPixelsX, gs.nPixelsY);
      gs.nPixelsY = side;
      gs.nPixelsX = side + (FSidebar() ? cSidebarSteps * gi.nTextStep : 0);
      st.fResize = true;
      break;
    }
    case 'R':
      for (int i = objChiron; i <= objVesta; i++) ignore[i] = !ignore[i];
      for (int i = objSouthNode; i <= objEastPoint; i++) ignore[i] = !ignore[i];
      ComputeObjectMaxX();
      st.fCast = true;
      break;
    case 'C': ToggleClass(&us.fIncludeCusps, objFirstCusp, objLastCusp); break;
    case 'u': ToggleClass(&us.fIncludeUranians, objFirstUranian, objLastUranian); break;
    case 'y': ToggleClass(&us.fIncludeDwarfs, objFirstDwarf, objLastDwarf); break;
    case '`': ToggleClass(&us.fIncludeMoons, objFirstMoon, objLastMoon); break;
    case '~': ToggleClass(&us.fIncludeBodyCenters, objJupiterCob, objPlutoCob); break;
    case 'U': {
      int fStars = us.nStarMode != 0;
      ToggleClass(&fStars, objFirstStar, objLastStar);
      us.nStarMode = fStars;
      break;
    }
    case 'a': recast(&us.fHouses3D); break;
    case 'f': recast(&us.fHousesAsSigns); break;
    case 'g': recast(&us.fDecanPositions); break;
    case 'h':
      us.objCentral = us.objCentral == objSun ? objEarth : objSun;
      st.fCast = true;
      break;
    case 's': recast(&us.fSiderealZodiac); break;
    case 'c':
      us.nRelationMode = us.nRelationMode != relSingle ? relSingle : relComparison;
      st.fCast = true;
      break;
    case 'z': redraw(&us.fVedicWheel); break;
    case 'b': redraw(&gs.fDrawBorder); break;
    case 'd': redraw(&gs.fHouseBoundaries); break;
    case 'e': redraw(&gs.fDrawEquator); break;
    case 'i': redraw(&gs.fModifiedForm); break;
    case 'k': redraw(&gs.fAspectGlyphs); break;
    case 'l': redraw(&gs.fObjectLabels); break;
    case 't': redraw(&gs.fShowChartInfo); break;
    case 'j': gs.fKeepTrails = !gs.fKeepTrails; break;
    case 'm':
      if (!gi.fFewColors) {
        gs.fColorGraphics = !gs.fColorGraphics;
        InitWindowColors();
        st.fRedraw = true;
      }
      break;
    case 'x':
      gs.fReverseColors = !gs.fReverseColors;
      InitColorPalette(1);
      InitWindowColors();
      st.fRedraw = true;
      break;
    case 'w': redraw(&gi.fRgbCanvas); break;
    case '{':
    case '}': {
      double r = gs.rViewRotation + (ch == '{' ? nStep : -nStep);
      if (r >= 360.0) r -= 360.0;
      if (r < 0.0) r += 360.0;
      gs.rViewRotation = r;
      st.fRedraw = true;
      break;
    }
    case '[':
      if (gs.rViewTilt > -90.0) gs.rViewTilt = std::max(gs.rViewTilt - nStep, -90.0);
      st.fRedraw = true;
      break;
    case ']':
      if (gs.rViewTilt < 90.0) gs.rViewTilt = std::min(gs.rViewTilt + nStep, 90.0);
      st.fRedraw = true;
      break;
    default: Bell(); break;
  }
  if (std::string_view("CuyU`~").find(static_cast<char>(ch)) != std::string_view::npos) {
    ComputeObjectMaxX();
    st.fCast = true;
  }
}

// The canvas size that the chart mode asks for; true when it differs from the current one.
bool FSizeForMode() {
  int w = gs.nPixelsX, h = gs.nPixelsY, mode = gi.nGraphMode;
  if (mode == gmodeGrid) {
    // The cells as the driver counts them, also when key A chose the grid after the chart began.
    int cells = gs.nAspectGridCells;
    if (cells <= 0) {
      cells = 0;
      for (int obj = 0; obj <= is.nObjectMax; obj++) cells += FProper(obj) ? 1 : 0;
    }
    gi.nGridCellCount = cells;
    w = h = cGridCellPixels * gi.nGlyphUnit * (cells + (us.nRelationMode < 0 ? 1 : 0)) + 1;
  } else if (mode == gmodeAstroGraph || mode == gmodeWorldMap) {
    w = cMapWidthUnits * gi.nGlyphUnit;
    h = cMapHeightUnits * gi.nGlyphUnit;
  } else if (gs.fSquareCharts && FSquareMode(mode)) {
    int side = SidebarWidth();
    if (w - side != h) {
      int m = std::max(std::min(w - side, h), cSideMin);
      w = m + side;
      h = m;
    }
  }
  w = std::clamp(w, cSideMin, cSideMax);
  h = std::clamp(h, cSideMin, cSideMax);
  bool fChanged = w != gs.nPixelsX || h != gs.nPixelsY;
  gs.nPixelsX = w;
  gs.nPixelsY = h;
  return fChanged;
}

void Redraw(LoopState& st, int nAnim) {
  if (!st.fPause && nAnim != 0) Animate(nAnim, st.nStep);
  if (!gs.fKeepTrails) FillPixmap();
  if (st.fSkipDraw)
    st.fSkipDraw = false;
  else
    DrawChartX();
  XSync(pDisplay(), False);
  ShowPixmap();
  st.fRedraw = false;
}

void MousePlace(int x, int y) {
  int w = gs.nPixelsX, h = gs.nPixelsY;
  if (w <= 2 || h <= 2) return;
  double lon = 180.0 - 360.0 * (x - 1) / (w - 2);
  double lat = std::clamp(90.0 - 181.0 * (y - 1) / (h - 2), -90.0, 90.0);
  ciMain.rLongitude = lon;
  ciMain.rLatitude = lat;
  PrintProgress("Mouse is at " + SzLocation(lon, lat) + ".");
}

void EventX(XEvent& ev, LoopState& st) {
  Display* dpy = pDisplay();
  switch (ev.type) {
    case Expose:
      if (ev.xexpose.count == 0) ShowPixmap();
      break;
    case KeyPress: {
      char buf[8];
      KeySym keysym;
      int n = XLookupString(&ev.xkey, buf, sizeof buf, &keysym, nullptr);
      if (n != 1) break;
      int ch = static_cast<unsigned char>(buf[0]);
      if (ch >= 1 && ch <= chDelete)
        KeyX(ch, st);
      else
        Bell();
      break;
    }
    case ButtonPress:
      st.xLast = ev.xbutton.x;
      st.yLast = ev.xbutton.y;
      if (ev.xbutton.button == Button1) {
        XSetForeground(dpy, GcDraw(), rgbind[gi.kLight & (cPalette - 1)]);
        XDrawPoint(dpy, gi.nPixmapId, GcDraw(), st.xLast, st.yLast);
        ShowPixmap();
      } else if (ev.xbutton.button == Button2) {
        if ((gi.nGraphMode == gmodeAstroGraph || gi.nGraphMode == gmodeWorldMap) && gs.rViewRotation == 0.0)
          MousePlace(st.xLast, st.yLast);
      } else if (ev.xbutton.button == Button3) {
        st.fQuit = true;
      }
      break;
    case MotionNotify:
      XSetForeground(dpy, GcDraw(), rgbind[st.kScribble & (cPalette - 1)]);
      XDrawLine(dpy, gi.nPixmapId, GcDraw(), st.xLast, st.yLast, ev.xmotion.x, ev.xmotion.y);
      ShowPixmap();
      st.xLast = ev.xmotion.x;
      st.yLast = ev.xmotion.y;
      break;
    case ConfigureNotify:
      if (ev.xconfigure.width == gs.nPixelsX && ev.xconfigure.height == gs.nPixelsY) break;
      gs.nPixelsX = ev.xconfigure.width;
      gs.nPixelsY = ev.xconfigure.height;
      NewPixmap();
      st.fRedraw = true;
      break;
    case MappingNotify: XRefreshKeyboardMapping(&ev.xmapping); break;
    default: break;
  }
}

}  // namespace

bool BeginX() {
  gi.fRgbCanvas = 0;
  Display* dpy = XOpenDisplay(gs.szXServer.empty() ? nullptr : gs.szXServer.c_str());
  if (dpy == nullptr) {
    PrintError("Can't open display.");
    return false;
  }
  gi.pXDisplay = dpy;
  gi.nScreenNum = DefaultScreen(dpy);
  bg = BlackPixel(dpy, gi.nScreenNum);
  fg = WhitePixel(dpy, gi.nScreenNum);
  gi.nScreenDepth = DefaultDepth(dpy, gi.nScreenNum);
  gi.nRootId = RootWindow(dpy, gi.nScreenNum);
  if (gi.nScreenDepth <= cFewColorsDepth) {
    gi.fFewColors = 1;
    gs.fColorGraphics = 0;
  }
  if (gs.nPixelsX <= 0) gs.nPixelsX = cSideDefault;  // A side of 0 would be a fatal X error.
  if (gs.nPixelsY <= 0) gs.nPixelsY = cSideDefault;
  gs.nPixelsX = std::min(gs.nPixelsX, cSideMax);
  gs.nPixelsY = std::min(gs.nPixelsY, cSideMax);
  hint = XSizeHints{};
  hint.x = gi.nWindowLeft;
  hint.y = gi.nWindowTop;
  hint.width = gs.nPixelsX;
  hint.height = gs.nPixelsY;
  hint.min_width = hint.min_height = cSideMin;
  hint.max_width = hint.max_height = cSideMax;
  hint.flags = PPosition | PSize | PMinSize | PMaxSize;
  if (!gs.fDrawOnRoot)
    gi.nWindowId = XCreateSimpleWindow(dpy, gi.nRootId, hint.x, hint.y, hint.width, hint.height, cBorderWidth, fg, bg);
  else
    gi.nWindowId = gi.nRootId;
  gi.nPixmapId = XCreatePixmap(dpy, gi.nWindowId, gs.nPixelsX, gs.nPixelsY, gi.nScreenDepth);
  gi.nIconId = XCreateBitmapFromData(dpy, gi.nWindowId, reinterpret_cast<const char*>(icon_bits), cIcon, cIcon);
  if (!gs.fDrawOnRoot) {
    char* szName = const_cast<char*>(szAppName);
    XSetStandardProperties(dpy, gi.nWindowId, szName, szName, gi.nIconId, nullptr, 0, &hint);
  }
  GC gcDraw = XCreateGC(dpy, gi.nWindowId, 0, nullptr);
  XSetGraphicsExposures(dpy, gcDraw, False);
  GC gcErase = XCreateGC(dpy, gi.nWindowId, 0, nullptr);
  gi.pGcDraw = gcDraw;
  gi.pGcErase = gcErase;
  pfnAllocateWindowColors = AllocateColorsX;
  fAllocated = false;
  InitWindowColors();
  if (!gs.fDrawOnRoot)
    XSelectInput(
        dpy, gi.nWindowId,
        KeyPressMask | ButtonPressMask | ButtonReleaseMask | ButtonMotionMask | ExposureMask | StructureNotifyMask);
  XMapRaised(dpy, gi.nWindowId);
  XSync(dpy, False);
  FillPixmap();
  return true;
}

void InteractX() {
  if (pDisplay() == nullptr) return;
  LoopState st;
  st.kScribble = gi.kLight;
  for (;;) {
    int nAnim = std::abs(gs.nAnimation);
    ComputeUnits();
    if (FSizeForMode()) st.fResize = true;
    if (st.fResize) {
      st.fResize = false;
      XResizeWindow(pDisplay(), gi.nWindowId, gs.nPixelsX, gs.nPixelsY);
      NewPixmap();
      st.fRedraw = true;
    }
    if (st.fCast) {
      st.fCast = false;
      CastX();
      st.fRedraw = true;
    }
    if (nAnim != 0 && !st.fPause) st.fRedraw = true;
    if (st.fRedraw && (!st.fPause || nAnim != 0)) Redraw(st, nAnim);
    if (st.fPause || nAnim == 0 || XEventsQueued(pDisplay(), QueuedAfterFlush) > 0) {
      XEvent ev;
      XNextEvent(pDisplay(), &ev);
      EventX(ev, st);
      if (st.fQuit) break;
    }
  }
}

void CommandLineX() {
  ciCore = ciMain;
  int fPromptLoop = us.fPromptLoop;
  us.fPromptLoop = 1;
  // The switches may keep pointers into the line for the rest of the run.
  static std::vector<char> line(cchPromptLine);
  static std::vector<char*> words(cArgMax + 1);
  int count = NPromptSwitches(line.data(), words.data());
  is.nLinesPrinted = 0;
  is.fWindowCommandLine = 1;
  if (FProcessSwitches(count, words.data()) != 0 && FPrintTables()) {
    us.fHelpCredits = us.fHelpSwitches = us.fHelpRare = us.fHelpKeys = us.fHelpSigns = 0;
    us.fHelpObjects = us.fHelpAspects = us.fHelpConstellations = us.fHelpSolarSystem = 0;
    us.fHelpRays = us.fHelpMeanings = 0;
  }
  is.fWindowCommandLine = 0;
  us.fPromptLoop = fPromptLoop;
  ciMain = ciCore;
  // The earlier window stays open, unchanged, until the program ends.
  BeginX();
}

void EndX() {
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  if (gi.pGcDraw != nullptr) XFreeGC(dpy, GcDraw());
  if (gi.pGcErase != nullptr) XFreeGC(dpy, GcErase());
  if (gi.nPixmapId != 0) XFreePixmap(dpy, gi.nPixmapId);
  if (gi.nIconId != 0) XFreePixmap(dpy, gi.nIconId);
  if (!gs.fDrawOnRoot && gi.nWindowId != 0) XDestroyWindow(dpy, gi.nWindowId);
  XCloseDisplay(dpy);
  gi.pXDisplay = nullptr;
  gi.pGcDraw = gi.pGcErase = nullptr;
  gi.nPixmapId = gi.nIconId = gi.nWindowId = 0;
  pfnAllocateWindowColors = nullptr;
  fAllocated = false;
}

void SquareX(int* width, int* height, int always) {
  if (always || FSquareMode(gi.nGraphMode)) {
    int side = std::min(*width, *height);
    *width = *height = side;
  }
  if (FSidebar()) *width += cSidebarSteps * gi.nTextStep;
}

void DrawOnRootX() {
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  for (;;) {
    XSetWindowBackgroundPixmap(dpy, gi.nRootId, gi.nPixmapId);
    XClearWindow(dpy, gi.nRootId);
    XSync(dpy, False);
    if (gs.nAnimation == 0) break;
    Animate(gs.nAnimation, 1);
    if (!gs.fKeepTrails) FillPixmap();
    DrawChartX();
  }
}

void PutCanvasX(const Bitmap& bmp) {
  Display* dpy = pDisplay();
  if (dpy == nullptr || bmp.pbPixels.empty()) return;
  // One pixel request a run of one colour, row by row.
  size_t cbRow = static_cast<size_t>(bmp.nRowWords) * 4;
  for (int y = 0; y < bmp.ySize && y < gs.nPixelsY; y++) {
    const uint8_t* row = bmp.pbPixels.data() + y * cbRow;
    int x = 0, w = std::min(bmp.xSize, gs.nPixelsX);
    while (x < w) {
      int kv = row[3 * x] << 16 | row[3 * x + 1] << 8 | row[3 * x + 2];
      int x2 = x + 1;
      while (x2 < w && (row[3 * x2] << 16 | row[3 * x2 + 1] << 8 | row[3 * x2 + 2]) == kv) x2++;
      XSetForeground(dpy, GcDraw(), PixelOfValue(kv));
      XFillRectangle(dpy, gi.nPixmapId, GcDraw(), x, y, x2 - x, 1);
      x = x2;
    }
  }
  if (gi.kPen >= 0) XSetForeground(dpy, GcDraw(), rgbind[gi.kPen & (cPalette - 1)]);
}

void WinColor(int k) {
  if (pDisplay() == nullptr) return;
  XSetForeground(pDisplay(), GcDraw(), rgbind[k & (cPalette - 1)]);
}

void WinPoint(int x, int y) {
  if (pDisplay() == nullptr) return;
  XDrawPoint(pDisplay(), gi.nPixmapId, GcDraw(), x, y);
}

void WinLine(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr) return;
  XDrawLine(pDisplay(), gi.nPixmapId, GcDraw(), x1, y1, x2, y2);
  XDrawPoint(pDisplay(), gi.nPixmapId, GcDraw(), x2, y2);  // Native lines leave the end point out.
}

void WinBlock(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr || x2 < x1 || y2 < y1) return;
  XFillRectangle(pDisplay(), gi.nPixmapId, GcDraw(), x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void WinArc(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr) return;
  XDrawArc(pDisplay(), gi.nPixmapId, GcDraw(), std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1),
           0, cFullCircle);
}

void WinFillArc(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr) return;
  XFillArc(pDisplay(), gi.nPixmapId, GcDraw(), std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1),
           0, cFullCircle);
}
