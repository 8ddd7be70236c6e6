/*
 * Shows charts in an X11 window, or on the root window, and runs the loop that answers keys and
 * mouse. Drawing goes into an off-screen pixmap, which is then copied to the window, so an exposed
 * window is repaired without drawing the chart again. BeginX must open the display first;
 * InteractX then turns events into flags in a LoopState and resizes, casts and redraws from them,
 * in that order, and EndX closes everything. Points are queued and sent in batches, so code that
 * draws, changes colour or swaps the pixmap has to flush them first.
 */
#include "graphics/window/xwindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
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
#include "core/switches/restrictions.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "graphcharts/dispatch.h"
#include "graphcharts/geometry.h"
#include "graphics/animation.h"
#include "graphics/driver.h"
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
// A map gets one glyph unit for each degree, 360 across by 180 down.
constexpr int cMapWidthUnits = 360;
constexpr int cMapHeightUnits = 180;
constexpr int cGlyphScaleMin = 100;
constexpr int cGlyphScaleMax = 400;
constexpr int cGlyphScaleStep = 100;
constexpr int cFewColorsDepth = 4;
constexpr int cFullCircle = 360 * 64;  // X arcs count in 1/64 degree.
constexpr char chBell = 7;
// Animating to the current time redraws at most this often: the chart shows the time to the second at most, so
// the pause cannot be seen, and the loop no longer spins a whole processor.
constexpr int cNowWaitMs = 100;
// Points waiting for one request; well below the smallest request size a server must accept.
constexpr size_t cPointBatch = 4000;

constexpr int cIcon = 48;
// The window icon, 48 by 48, one bit a pixel, rows from the top, bit 0 the leftmost: a chart wheel with its
// twelve house spokes in the zodiac band, the horizon across the inner circle and a trine inside.
constexpr unsigned char icon_bits[cIcon * cIcon / 8] = {
    0x00, 0x00, 0xc0, 0x03, 0x00, 0x00, 0x00, 0x00, 0xfe, 0x7f, 0x00, 0x00, 0x00, 0xc0, 0xff, 0xff, 0x03, 0x00,
    0x00, 0xf0, 0x07, 0xe0, 0x0f, 0x00, 0x00, 0x78, 0x04, 0x20, 0x1e, 0x00, 0x00, 0x1e, 0x0c, 0x30, 0x78, 0x00,
    0x00, 0x0f, 0x08, 0x10, 0xf0, 0x00, 0x80, 0x03, 0x08, 0x10, 0xc0, 0x01, 0xc0, 0x01, 0xf8, 0x1f, 0x80, 0x03,
    0xe0, 0x02, 0x1e, 0x78, 0x40, 0x07, 0x60, 0x84, 0x03, 0xc0, 0x21, 0x06, 0x70, 0xc8, 0x00, 0x00, 0x13, 0x0e,
    0x38, 0x70, 0x80, 0x01, 0x0e, 0x1c, 0x18, 0x30, 0xc0, 0x03, 0x0c, 0x18, 0x1c, 0x18, 0x40, 0x02, 0x18, 0x38,
    0x0c, 0x0c, 0x60, 0x06, 0x30, 0x30, 0x0c, 0x04, 0x20, 0x04, 0x20, 0x30, 0x0e, 0x06, 0x10, 0x08, 0x60, 0x70,
    0x3e, 0x02, 0x10, 0x08, 0x40, 0x7c, 0xe6, 0x03, 0x08, 0x10, 0xc0, 0x67, 0x06, 0x03, 0x0c, 0x30, 0xc0, 0x60,
    0x06, 0x01, 0x04, 0x20, 0x80, 0x60, 0x07, 0x01, 0x06, 0x60, 0x80, 0xe0, 0x07, 0xff, 0xff, 0x40, 0x80, 0xe0,
    0x07, 0x01, 0x01, 0xff, 0xff, 0xe0, 0x07, 0x01, 0x01, 0x80, 0x80, 0xe0, 0x06, 0x81, 0x00, 0x00, 0x81, 0x60,
    0x06, 0x83, 0x00, 0x00, 0xc1, 0x60, 0xe6, 0x43, 0x00, 0x00, 0xc2, 0x67, 0x3e, 0x62, 0x00, 0x00, 0x46, 0x7c,
    0x0e, 0xe6, 0xff, 0xff, 0x67, 0x70, 0x0c, 0x04, 0x00, 0x00, 0x20, 0x30, 0x0c, 0x0c, 0x00, 0x00, 0x30, 0x30,
    0x1c, 0x18, 0x00, 0x00, 0x18, 0x38, 0x18, 0x30, 0x00, 0x00, 0x0c, 0x18, 0x38, 0x70, 0x00, 0x00, 0x0e, 0x1c,
    0x70, 0xc8, 0x00, 0x00, 0x13, 0x0e, 0x60, 0x84, 0x03, 0xc0, 0x21, 0x06, 0xe0, 0x02, 0x1e, 0x78, 0x40, 0x07,
    0xc0, 0x01, 0xf8, 0x1f, 0x80, 0x03, 0x80, 0x03, 0x08, 0x10, 0xc0, 0x01, 0x00, 0x0f, 0x08, 0x10, 0xf0, 0x00,
    0x00, 0x1e, 0x0c, 0x30, 0x78, 0x00, 0x00, 0x78, 0x04, 0x20, 0x1e, 0x00, 0x00, 0xf0, 0x07, 0xe0, 0x0f, 0x00,
    0x00, 0xc0, 0xff, 0xff, 0x03, 0x00, 0x00, 0x00, 0xfe, 0x7f, 0x00, 0x00, 0x00, 0x00, 0xc0, 0x03, 0x00, 0x00,
};

// Null until BeginX succeeds and again after EndX; the drawing functions test it and then do
// nothing.
Display* pDisplay() {
  return static_cast<Display*>(gi.pXDisplay);
}
GC GcDraw() {
  return static_cast<GC>(gi.pGcDraw);
}
GC GcErase() {
  return static_cast<GC>(gi.pGcErase);
}

// Set by BeginX; they stand in for colours that the colour map cannot supply.
unsigned long fg = 0, bg = 0;  // The screen's white and black pixels.
XSizeHints hint;
std::array<int, cPalette> rgbAllocated{};  // The palette that rgbind was allocated for.
// Cleared whenever a display is opened or closed, because pixel values hold only for the display
// that gave them.
bool fAllocated = false;

// Single points (dotted lines draw point by point) go to the server as one request per colour. Anything else
// drawn into the pixmap, and any change of colour, sends the waiting points first.
std::vector<XPoint> rgPointQueue;

// The points take the foreground that the drawing context has at this moment, so this has to run
// before the foreground changes. The queue is emptied even when no display is open.
void FlushPoints() {
  if (!rgPointQueue.empty() && gi.pXDisplay != nullptr)
    XDrawPoints(static_cast<Display*>(gi.pXDisplay), gi.nPixmapId, static_cast<GC>(gi.pGcDraw), rgPointQueue.data(),
                static_cast<int>(rgPointQueue.size()), CoordModeOrigin);
  rgPointQueue.clear();
}

// Windows left open by a command line typed from the window: they stay on the screen until the program ends.
struct EarlierWindow {
  // Each earlier window has its own connection. Only the contexts are kept beside it, as EndX
  // frees them by hand and closing the connection releases the rest.
  Display* dpy;
  GC gcDraw, gcErase;
};
std::vector<EarlierWindow> rgEarlierWindow;

// Fills rgbind with one X pixel for each colour of rgbbmp. BeginX installs it as the hook
// pfnAllocateWindowColors.
void AllocateColorsX() {
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  // An unchanged palette costs no requests to the server; a different one, as after a switch to
  // reversed colours, is allocated anew.
  if (fAllocated && rgbAllocated == rgbbmp) return;
  Colormap cmap = XDefaultColormap(dpy, gi.nScreenNum);
  for (int k = 0; k < cPalette; k++) {
    int kv = rgbbmp[k];
    char szName[16];
    // The red byte is the lowest in the palette value, so 0x0000FF becomes "#ff0000".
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

// One channel of a true-colour visual: where its bits lie and how many levels it has.
struct Channel {
  int shift = 0;
  unsigned long levels = 0;  // The largest value, 0 when the visual has no such bits.
};

// Counts the zero bits below the mask, then takes what is left as the largest level. A mask of
// 0xF800 gives shift 11 and 31 levels. The early return for 0 matters, since the loop would never
// find a set bit.
Channel ChannelOfMask(unsigned long mask) {
  Channel c;
  if (mask == 0) return c;
  while (!((mask >> c.shift) & 1)) c.shift++;
  c.levels = mask >> c.shift;
  return c;
}

// Scales a byte to the channel's levels, rounding down, and moves it into place. With shift 11 and
// 31 levels, 128 gives 128 × 31 / 255 = 15, then 15 << 11 = 0x7800. A channel without bits yields
// 0.
unsigned long ChannelPixel(int value, const Channel& c) {
  constexpr unsigned long cByteMax = 255;
  return (static_cast<unsigned long>(value) * c.levels / cByteMax) << c.shift;
}

// The X pixel of a colour value 0x00BBGGRR on a visual that is not true colour: allocated in the colour map.
unsigned long PixelAllocated(int kv) {
  Display* dpy = pDisplay();
  int r = kv & 0xFF, g = (kv >> 8) & 0xFF, b = (kv >> 16) & 0xFF;
  XColor xcol{};
  // X colour channels have 16 bits: 255 × 257 = 65535, so full brightness stays full.
  constexpr int cByteToShort = 257;
  xcol.red = static_cast<unsigned short>(r * cByteToShort);
  xcol.green = static_cast<unsigned short>(g * cByteToShort);
  xcol.blue = static_cast<unsigned short>(b * cByteToShort);
  xcol.flags = DoRed | DoGreen | DoBlue;
  if (XAllocColor(dpy, XDefaultColormap(dpy, gi.nScreenNum), &xcol)) return xcol.pixel;
  // With no colour to be had, a mean channel value of 128 or more becomes white and anything
  // darker black.
  return r + g + b >= 3 * 128 ? fg : bg;
}

// The chart colours and the contexts' paper colour.
void InitWindowColors() {
  InitColorsX();
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  // The mask keeps the index inside the table, which works as long as cPalette is a power of two.
  unsigned long pixPaper = rgbind[gi.kPaper & (cPalette - 1)];
  XSetBackground(dpy, GcDraw(), pixPaper);
  // The erase context paints in the paper colour, so clearing the canvas is a plain filled
  // rectangle.
  XSetForeground(dpy, GcErase(), pixPaper);
}

void FillPixmap() {
  // Points still waiting would otherwise be sent after the fill and show up on the cleared canvas.
  FlushPoints();
  XFillRectangle(pDisplay(), gi.nPixmapId, GcErase(), 0, 0, gs.nPixelsX, gs.nPixelsY);
}

// Replaces the canvas with one of the size now in gs. The old drawing is lost, so callers must ask
// for a redraw.
void NewPixmap() {
  Display* dpy = pDisplay();
  // The waiting points belong to the old pixmap and must reach it before it is freed.
  FlushPoints();
  if (gi.nPixmapId != 0) XFreePixmap(dpy, gi.nPixmapId);
  gi.nPixmapId = XCreatePixmap(dpy, gi.nWindowId, gs.nPixelsX, gs.nPixelsY, gi.nScreenDepth);
  // A new pixmap has undefined contents until something is drawn into it.
  FillPixmap();
}

// Copies the whole canvas, whatever part of the window needs it.
void ShowPixmap() {
  FlushPoints();
  XCopyArea(pDisplay(), gi.nPixmapId, gi.nWindowId, GcDraw(), 0, 0, gs.nPixelsX, gs.nPixelsY, 0, 0);
}

void Bell() {
  std::putchar(chBell);
  std::fflush(stdout);
}

// A class of objects switched on or off: off restricts every object of it, on toggles each one's restriction.
void ToggleClass(int* pfFlag, int objFirst, int objLast) {
  *pfFlag = !*pfFlag;
  // The flag has just been turned over, so the new value decides: now off means restricted.
  for (int i = objFirst; i <= objLast; i++) ignore[i] = *pfFlag ? !NUserRestriction(ignore[i]) : 1;
}

// The state of one run of the key and mouse loop.
struct LoopState {
  int kScribble = 0;
  // Where the last button press or drag ended; the next scribble line starts here.
  int xLast = -1, yLast = -1;
  int nStep = 1;  // Magnitude the rate 1..9, sign the direction.
  // Stops the animated time, and holds back redraws when no animation is running.
  bool fPause = false;
  // Makes the next redraw leave the canvas cleared without drawing the chart, once.
  bool fSkipDraw = false;
  bool fCast = false;
  bool fResize = false;
  // Starts true so that the first pass of the loop draws the chart.
  bool fRedraw = true;
  bool fQuit = false;
};

// The window keeps its chart data in ciMain and casts from a copy in ciCore. A key that changes
// the chart must therefore leave its result in ciMain, or it is overwritten here.
void CastX() {
  ciCore = ciMain;
  ClearFailedObjects();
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

// Zero counts as forward, so the result can be used as a factor without wiping out the value.
int Sign(int n) {
  return n < 0 ? -1 : 1;
}

// Scribble colours of the control keys, by the letter's code (Ctrl-A is 1); -1 for the other control keys.
constexpr std::array<int, 27> kCtrlScribble = {
    -1,       colorWhite, colorBlue,   -1,          colorGray,    colorMaroon, colorDkGreen, colorGreen,  -1,
    -1,       colorCyan,  colorDkCyan, colorLtGray, -1,           colorDkBlue, colorOrange,  -1,          -1,
    colorRed, -1,         -1,          colorPurple, colorMagenta, -1,          -1,           colorYellow, colorBlack};

// The position plus 1 is the animation unit: '#' stands at index 2 and selects unit 3.
constexpr std::string_view szAnimationKeys = "!@#$%^&*(";  // The shifted digits 1 to 9: seconds to millennia.
// Runs in step with rgModeOfKey, so a new mode key needs an entry at the same place in both: 'Z'
// at index 2 gives gmodeHorizon.
constexpr std::string_view szModeKeys = "VAZSHKJLEXWGPT";
constexpr std::array<int, 14> rgModeOfKey = {
    gmodeWheel,      gmodeGrid,      gmodeHorizon, gmodeOrbit,    gmodeSectors, gmodeCalendar,   gmodeDispositor,
    gmodeAstroGraph, gmodeEphemeris, gmodeSphere,  gmodeWorldMap, gmodeGlobe,   gmodePolarGlobe, gmodeTelescope};

// Control-C, Control-H and Enter have -1 in kCtrlScribble; that is why they get past the scribble
// test and reach the key table.
constexpr int chCtrlC = 3, chCtrlH = 8, chEnter = 13, chEscape = 27, chDelete = 127;

// What the window does after a key's own action.
enum KeyEffect { effNone, effRedraw, effCast, effResize };

// One key of the window: the flag it turns over (or null), its own action (or null), and what follows.
struct KeyRow {
  char ch;
  int* pfFlag;
  void (*pfnAction)(int ch, LoopState& st);
  KeyEffect effect;
};

// Drops the direction, so '+' goes forward and '-' back even after 'r' has reversed the animation.
int StepSize(const LoopState& st) {
  return std::abs(st.nStep);
}

// An object class turned on or off: the highest object in use changes and the chart is cast again.
void ToggleClassX(int* pfFlag, int objFirst, int objLast) {
  // The restrictions have to change first, because ComputeObjectMax works out the highest object
  // in use from them.
  ToggleClass(pfFlag, objFirst, objLast);
  ComputeObjectMax();
}

// Turns over the alternate forms of several charts in one go, whichever chart is showing, so the
// other charts have changed too when they are next chosen. Any nonzero year span becomes 0, and 0
// becomes 1.
void KeyZeroX(int, LoopState&) {
  us.fHorizonPolar = !us.fHorizonPolar;
  us.fCalendarYear = !us.fCalendarYear;
  us.nSpanYears = us.nSpanYears != 0 ? 0 : 1;
  gs.fOvalProjection = !gs.fOvalProjection;
  if (gi.nGraphMode == gmodeWheel)
    gi.nGraphMode = gmodeHouseWheel;
  else if (gi.nGraphMode == gmodeHouseWheel)
    gi.nGraphMode = gmodeWheel;
}

// No class flag stands behind these two groups; each object's own restriction decides its new one.
void KeyRestrictionsX(int, LoopState&) {
  for (int i = objChiron; i <= objVesta; i++) ignore[i] = !NUserRestriction(ignore[i]);
  for (int i = objSouthNode; i <= objEastPoint; i++) ignore[i] = !NUserRestriction(ignore[i]);
  ComputeObjectMax();
}

void KeyStarsX(int, LoopState&) {
  // The star mode is a number, so it is first reduced to on or off. A mode of 3 is turned to 0 by
  // one press, and the next press gives 1, not 3.
  int fStars = us.nStarMode != 0;
  ToggleClass(&fStars, objFirstStar, objLastStar);
  us.nStarMode = fStars;
  ComputeObjectMax();
}

// The key is the switch: the same toggle of the central object, with its restriction handed over.
void KeyCentralX(int, LoopState&) {
  char szProgram[] = "kelvoran", szSwitch[] = "-h";
  // Laid out as a program's argument list, with the program name first and the switch second.
  char* words[] = {szProgram, szSwitch};
  FProcessSwitches(2, words);
}

// Both braces share this action, and the character tells them apart. One correction by 360 is
// enough for an angle already in 0 to 360, as a step is at most 9: 355 + 9 = 364 becomes 4, and 3
// - 9 = -6 becomes 354.
void KeyRotateX(int ch, LoopState& st) {
  double r = gs.rViewRotation + (ch == '{' ? StepSize(st) : -StepSize(st));
  if (r >= 360.0) r -= 360.0;
  if (r < 0.0) r += 360.0;
  gs.rViewRotation = r;
}

// KeyX takes the first row that matches, and looks here only after the scribble, animation, mode
// and digit keys, so a row for one of those would never be reached.
const KeyRow rgKeyRow[] = {
    {chCtrlC, nullptr, [](int, LoopState& st) { st.fQuit = true; }, effNone},
    {chEscape, nullptr, [](int, LoopState& st) { st.fQuit = true; }, effNone},
    {chCtrlH, nullptr, [](int, LoopState& st) { st.fSkipDraw = true; }, effRedraw},
    {chDelete, nullptr, [](int, LoopState& st) { st.fSkipDraw = true; }, effRedraw},
    {chEnter, nullptr,
     [](int, LoopState& st) {
       // The line may have opened a new window. The loop goes on with it, since it asks pDisplay()
       // afresh each time.
       CommandLineX();
       st.fResize = true;
     },
     effCast},
    {' ', nullptr, nullptr, effRedraw},
    {'r', nullptr, [](int, LoopState& st) { st.nStep = -st.nStep; }, effNone},
    {'+', nullptr, [](int, LoopState& st) { Animate(gs.nAnimation, StepSize(st)); }, effCast},
    {'-', nullptr, [](int, LoopState& st) { Animate(gs.nAnimation, -StepSize(st)); }, effCast},
    {'N', nullptr, [](int, LoopState&) { gs.nAnimation = gs.nAnimation != 0 ? 0 : nAnimateNow; }, effNone},
    {'p', nullptr, [](int, LoopState& st) { st.fPause = !st.fPause; }, effNone},
    {'n', nullptr,
     [](int, LoopState&) {
       FInputData(szChartNow);
       // The chart for the present moment arrives in ciCore; without this copy the cast that
       // follows would go back to the old chart.
       ciMain = ciCore;
     },
     effCast},
    {'o', nullptr, [](int, LoopState&) { ciSave = ciMain; }, effNone},
    {'O', nullptr, [](int, LoopState&) { ciMain = ciSave; }, effCast},
    {'0', nullptr, KeyZeroX, effRedraw},
    {'<', nullptr,
     [](int, LoopState&) {
       // A map's canvas follows the glyph unit, hence a resize and not just a redraw.
       if (gs.nGlyphScalePct > cGlyphScaleMin) gs.nGlyphScalePct -= cGlyphScaleStep;
     },
     effResize},
    {'>', nullptr,
     [](int, LoopState&) {
       if (gs.nGlyphScalePct < cGlyphScaleMax) gs.nGlyphScalePct += cGlyphScaleStep;
     },
     effResize},
    {'?', nullptr, [](int, LoopState&) { PrintUnpaused(DisplayKeysX); }, effNone},
    {'v', nullptr, [](int, LoopState&) { PrintUnpaused(ChartListing); }, effNone},
    {'Y', nullptr,
     [](int, LoopState&) {
       // Both modes are needed: the relation mode makes CastX cast a relation chart, and the
       // graphic mode selects the drawing.
       us.nRelationMode = relBiorhythm;
       gi.nGraphMode = gmodeBiorhythm;
     },
     effCast},
    {'F', &gs.fConstellationMap,
     [](int, LoopState&) {
       // The sphere and the globes stay as they are; any other chart gives way to the world map,
       // also when the press turns the constellations off.
       if (gi.nGraphMode != gmodeSphere && gi.nGraphMode != gmodeGlobe && gi.nGraphMode != gmodePolarGlobe)
         gi.nGraphMode = gmodeWorldMap;
     },
     effRedraw},
    {'B', nullptr,
     [](int, LoopState&) {
       // Points still in the queue would be missing from the root window's background.
       FlushPoints();
       XSetWindowBackgroundPixmap(pDisplay(), gi.nRootId, gi.nPixmapId);
       XClearWindow(pDisplay(), gi.nRootId);
     },
     effNone},
    {'Q', nullptr,
     [](int, LoopState&) {
       // Shrinks to the smaller side and then adds the sidebar. A canvas of 900 by 600 with a
       // sidebar of 160 becomes 760 by 600.
       gs.nPixelsY = std::min(gs.nPixelsX, gs.nPixelsY);
       gs.nPixelsX = gs.nPixelsY + SidebarWidth();
     },
     effResize},
    {'R', nullptr, KeyRestrictionsX, effCast},
    {'C', nullptr, [](int, LoopState&) { ToggleClassX(&us.fIncludeCusps, objFirstCusp, objLastCusp); }, effCast},
    {'u', nullptr, [](int, LoopState&) { ToggleClassX(&us.fIncludeUranians, objFirstUranian, objLastUranian); },
     effCast},
    {'y', nullptr, [](int, LoopState&) { ToggleClassX(&us.fIncludeDwarfs, objFirstDwarf, objLastDwarf); }, effCast},
    {'`', nullptr, [](int, LoopState&) { ToggleClassX(&us.fIncludeMoons, objFirstMoon, objLastMoon); }, effCast},
    {'~', nullptr, [](int, LoopState&) { ToggleClassX(&us.fIncludeBodyCenters, objJupiterCob, objPlutoCob); }, effCast},
    {'U', nullptr, KeyStarsX, effCast},
    {'a', &us.fHouses3D, nullptr, effCast},
    {'f', &us.fHousesAsSigns, nullptr, effCast},
    {'g', &us.fDecanPositions, nullptr, effCast},
    {'h', nullptr, KeyCentralX, effCast},
    {'s', &us.fSiderealZodiac, nullptr, effCast},
    {'c', nullptr,
     [](int, LoopState&) { us.nRelationMode = us.nRelationMode != relSingle ? relSingle : relComparison; }, effCast},
    {'z', &us.fVedicWheel, nullptr, effRedraw},
    {'b', &gs.fDrawBorder, nullptr, effRedraw},
    {'d', &gs.fHouseBoundaries, nullptr, effRedraw},
    {'e', &gs.fDrawEquator, nullptr, effRedraw},
    {'i', &gs.fModifiedForm, nullptr, effRedraw},
    {'k', &gs.fAspectGlyphs, nullptr, effRedraw},
    {'l', &gs.fObjectLabels, nullptr, effRedraw},
    {'t', &gs.fShowChartInfo, nullptr, effRedraw},
    {'j', &gs.fKeepTrails, nullptr, effNone},
    {'m', nullptr,
     [](int, LoopState& st) {
       // The redraw is requested here and not in the row's effect, so that on a display with few
       // colours the key changes nothing.
       if (gi.fFewColors) return;
       gs.fColorGraphics = !gs.fColorGraphics;
       InitWindowColors();
       st.fRedraw = true;
     },
     effNone},
    {'x', &gs.fReverseColors,
     [](int, LoopState&) {
       // KeyX has turned the flag over before this runs. The palette comes first, because the
       // window colours are allocated from it.
       InitColorPalette(1);
       InitWindowColors();
     },
     effRedraw},
    {'w', &gi.fRgbCanvas, nullptr, effRedraw},
    {'{', nullptr, KeyRotateX, effRedraw},
    {'}', nullptr, KeyRotateX, effRedraw},
    {'[', nullptr,
     [](int, LoopState& st) {
       // Stops exactly at the limit: a step of 9 from -85 gives -90, not -94.
       if (gs.rViewTilt > -90.0) gs.rViewTilt = std::max(gs.rViewTilt - StepSize(st), -90.0);
     },
     effRedraw},
    {']', nullptr,
     [](int, LoopState& st) {
       if (gs.rViewTilt < 90.0) gs.rViewTilt = std::min(gs.rViewTilt + StepSize(st), 90.0);
     },
     effRedraw},
};

// Tries the groups of keys in a fixed order and returns at the first that fits; what none of them
// takes rings the bell. Casting and drawing do not happen here but in the next pass of InteractX.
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
    // A new rate keeps the direction: 5 typed while running backwards gives -5.
    st.nStep = (ch - '0') * Sign(st.nStep);
    return;
  }
  const KeyRow* row = std::find_if(std::begin(rgKeyRow), std::end(rgKeyRow),
                                   [ch](const KeyRow& r) { return r.ch == static_cast<char>(ch); });
  // The row is read only after this test, since a key that is not found leaves it pointing past
  // the table.
  if (row == std::end(rgKeyRow) || ch < 0 || ch > 127) {
    Bell();
    return;
  }
  // The flag turns before the action runs; the action of 'x' relies on seeing the new value.
  if (row->pfFlag != nullptr) *row->pfFlag = !*row->pfFlag;
  if (row->pfnAction != nullptr) row->pfnAction(ch, st);
  // Only flags are set here, so they add up with those the action has set itself, as Enter does
  // with resize and cast.
  switch (row->effect) {
    case effRedraw: st.fRedraw = true; break;
    case effCast: st.fCast = true; break;
    case effResize: st.fResize = true; break;
    case effNone: break;
  }
}

// The canvas size that the chart mode asks for; true when it differs from the current one.
bool FSizeForMode() {
  // Works out the size, stores it in gs and leaves the window and the pixmap to the caller.
  int w = gs.nPixelsX, h = gs.nPixelsY, mode = gi.nGraphMode;
  if (mode == gmodeGrid) {
    // The cells as the driver counts them, also when key A chose the grid after the chart began.
    w = h = GridCanvasSide();
  } else if (mode == gmodeAstroGraph || mode == gmodeWorldMap) {
    // A glyph unit of 2 gives a map of 720 by 360.
    w = cMapWidthUnits * gi.nGlyphUnit;
    h = cMapHeightUnits * gi.nGlyphUnit;
  } else if (gs.fSquareCharts && FSquareMode(mode)) {
    int side = SidebarWidth();
    // The sidebar does not count towards the square. With a sidebar of 160, 800 by 600 becomes 760
    // by 600; the next call finds 760 - 160 = 600 and changes nothing, so the loop does not resize
    // for ever.
    if (w - side != h) {
      int m = std::max(std::min(w - side, h), cSideMin);
      w = m + side;
      h = m;
    }
  }
  w = std::clamp(w, cSideMin, cSideMax);
  h = std::clamp(h, cSideMin, cSideMax);
  // Compared after clamping, so a mode that asks for too much does not report a change on each
  // pass.
  bool fChanged = w != gs.nPixelsX || h != gs.nPixelsY;
  gs.nPixelsX = w;
  gs.nPixelsY = h;
  return fChanged;
}

// Waits until the server sends something or the time is up.
void WaitForEventX(int ms) {
  // Watches the socket, not Xlib's own queue: an event Xlib has already read would not end the
  // wait, so the caller checks the queue first. A signal starts the wait again with the full time.
  pollfd fd{ConnectionNumber(pDisplay()), POLLIN, 0};
  while (poll(&fd, 1, ms) < 0 && errno == EINTR) {
  }
}

void Redraw(LoopState& st, int nAnim) {
  // Time moves before the drawing, by the signed step. A paused animation is still redrawn, but at
  // the same time.
  if (!st.fPause && nAnim != 0) Animate(nAnim, st.nStep);
  if (!gs.fKeepTrails) FillPixmap();
  if (st.fSkipDraw)
    st.fSkipDraw = false;
  else
    DrawChartX();
  FlushPoints();
  // Waits until the server has finished the drawing, so that animation frames cannot pile up in
  // the connection.
  XSync(pDisplay(), False);
  ShowPixmap();
  st.fRedraw = false;
}

// Turns a place on an unrotated map into longitude and latitude and stores them in ciMain. No cast
// is requested, so the chart on the screen stays until something else causes one.
void MousePlace(int x, int y) {
  int w = gs.nPixelsX, h = gs.nPixelsY;
  // Smaller sides would make a divisor below zero or rounding it to nothing.
  if (w <= 2 || h <= 2) return;
  // Longitude runs from 180 at the left to -180 at the right: on a map 722 wide, x = 361 gives 180
  // - 360 × 360 / 720 = 0.
  double lon = std::clamp(180.0 - 360.0 * (x - 1) / (w - 2), -180.0, 180.0);
  // With 181 as the factor the lowest rows come out beyond the pole, -91 at y = h - 1, and the
  // clamp brings them back to -90.
  double lat = std::clamp(90.0 - 181.0 * (y - 1) / (h - 2), -90.0, 90.0);
  ciMain.rLongitude = lon;
  ciMain.rLatitude = lat;
  PrintProgress("Mouse is at " + SzLocation(lon, lat) + ".");
}

void EventX(XEvent& ev, LoopState& st) {
  Display* dpy = pDisplay();
  switch (ev.type) {
    case Expose:
      // Exposures come in series; the count is 0 on the last, so the window is copied once for
      // each series.
      if (ev.xexpose.count == 0) ShowPixmap();
      break;
    case KeyPress: {
      char buf[8];
      KeySym keysym;
      int n = XLookupString(&ev.xkey, buf, sizeof buf, &keysym, nullptr);
      // Keys that give no character, such as Shift alone, are passed over without a bell.
      if (n != 1) break;
      int ch = static_cast<unsigned char>(buf[0]);
      if (ch >= 1 && ch <= chDelete)
        KeyX(ch, st);
      else
        Bell();
      break;
    }
    case ButtonPress:
      // Remembered for any button, so that a drag starts its line where the button went down.
      st.xLast = ev.xbutton.x;
      st.yLast = ev.xbutton.y;
      if (ev.xbutton.button == Button1) {
        // The queued points must go out in their own colour before the highlight colour is set.
        FlushPoints();
        XSetForeground(dpy, GcDraw(), rgbind[gi.kLight & (cPalette - 1)]);
        XDrawPoint(dpy, gi.nPixmapId, GcDraw(), st.xLast, st.yLast);
        ShowPixmap();
      } else if (ev.xbutton.button == Button2) {
        // The conversion takes the left edge for longitude 180, which holds only for a map that is
        // not rotated.
        if ((gi.nGraphMode == gmodeAstroGraph || gi.nGraphMode == gmodeWorldMap) && gs.rViewRotation == 0.0)
          MousePlace(st.xLast, st.yLast);
      } else if (ev.xbutton.button == Button3) {
        st.fQuit = true;
      }
      break;
    case MotionNotify:
      FlushPoints();
      XSetForeground(dpy, GcDraw(), rgbind[st.kScribble & (cPalette - 1)]);
      // Drawn into the pixmap and then copied, so the scribble survives an exposure, until the
      // next redraw clears the canvas.
      XDrawLine(dpy, gi.nPixmapId, GcDraw(), st.xLast, st.yLast, ev.xmotion.x, ev.xmotion.y);
      ShowPixmap();
      st.xLast = ev.xmotion.x;
      st.yLast = ev.xmotion.y;
      break;
    case ConfigureNotify:
      // Moving the window sends this event too, as does the loop's own resize; with the size
      // unchanged the drawing is kept.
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

// Opens the display and creates window, pixmap, icon and contexts, then clears the canvas. It
// overwrites the handles in gi without freeing earlier ones, so CommandLineX saves those it needs
// beforehand.
bool BeginX() {
  gi.fRgbCanvas = 0;
  // A null name makes Xlib take the display from the environment.
  Display* dpy = XOpenDisplay(gs.szXServer.empty() ? nullptr : gs.szXServer.c_str());
  if (dpy == nullptr) {
    PrintError("Can't open display.");
    // Nothing but the canvas kind has changed yet, so a window that was already open remains the
    // current one.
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
  // The pixmap has the screen's depth, which a plain copy to the window requires.
  gi.nPixmapId = XCreatePixmap(dpy, gi.nWindowId, gs.nPixelsX, gs.nPixelsY, gi.nScreenDepth);
  gi.nIconId = XCreateBitmapFromData(dpy, gi.nWindowId, reinterpret_cast<const char*>(icon_bits), cIcon, cIcon);
  if (!gs.fDrawOnRoot) {
    char* szName = const_cast<char*>(szAppName);
    XSetStandardProperties(dpy, gi.nWindowId, szName, szName, gi.nIconId, nullptr, 0, &hint);
  }
  GC gcDraw = XCreateGC(dpy, gi.nWindowId, 0, nullptr);
  // Otherwise each copy from the pixmap would put an extra event in the queue and wake the loop
  // for nothing.
  XSetGraphicsExposures(dpy, gcDraw, False);
  GC gcErase = XCreateGC(dpy, gi.nWindowId, 0, nullptr);
  gi.pGcDraw = gcDraw;
  gi.pGcErase = gcErase;
  pfnAllocateWindowColors = AllocateColorsX;
  // Forces a fresh allocation even for an unchanged palette, as the pixels belong to the previous
  // display.
  fAllocated = false;
  InitWindowColors();
  if (!gs.fDrawOnRoot)
    XSelectInput(
        dpy, gi.nWindowId,
        KeyPressMask | ButtonPressMask | ButtonReleaseMask | ButtonMotionMask | ExposureMask | StructureNotifyMask);
  XMapRaised(dpy, gi.nWindowId);
  XSync(dpy, False);
  // Comes after the colours are set, because the erase context has no paper colour before that.
  FillPixmap();
  return true;
}

// Each pass settles size, cast and drawing in this order and then handles at most one event, so an
// animation keeps running while events arrive.
void InteractX() {
  if (pDisplay() == nullptr) return;
  LoopState st;
  st.kScribble = gi.kLight;
  for (;;) {
    int nAnim = std::abs(gs.nAnimation);
    // Must come before FSizeForMode, which multiplies the map sizes by the glyph unit.
    SetUnits();
    if (FSizeForMode()) st.fResize = true;
    // Handled before the redraw, since the new pixmap is blank.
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
    // While paused without animation the request stays set, and the chart is drawn once the pause
    // ends.
    if (st.fRedraw && (!st.fPause || nAnim != 0)) Redraw(st, nAnim);
    // With nothing moving by itself the loop sleeps in XNextEvent instead of polling.
    bool fBlock = st.fPause || nAnim == 0;
    // Only animation to the current time waits; the time-unit animations draw frame after frame.
    if (!fBlock && nAnim >= nAnimateNow && XEventsQueued(pDisplay(), QueuedAfterFlush) == 0) WaitForEventX(cNowWaitMs);
    if (fBlock || XEventsQueued(pDisplay(), QueuedAfterFlush) > 0) {
      XEvent ev;
      XNextEvent(pDisplay(), &ev);
      EventX(ev, st);
      if (st.fQuit) break;
    }
  }
}

// Runs a line of switches typed on the terminal and then opens a new window for the result.
// Settings that hold only during the line are saved before it and put back after it.
void CommandLineX() {
  FlushPoints();
  // The switches work on ciCore, so they start from the chart in the window; the result is copied
  // back to ciMain below.
  ciCore = ciMain;
  int fPromptLoop = us.fPromptLoop;
  us.fPromptLoop = 1;
  // The switches may keep pointers into the line for the rest of the run.
  static std::string line;
  static std::vector<char*> words(cArgMax + 1);
  int count = NPromptSwitches(line, words.data());
  is.nLinesPrinted = 0;
  is.fWindowCommandLine = 1;
  // While the line runs the settings hold the canvas without the sidebar, as on the program's command line,
  // so that a settings file written now or a new -Xw means the chart's own size; the new window adds it back.
  int nSidebar = SidebarWidth();
  // With a sidebar of 160, a canvas of 760 counts as 600 while the switches run.
  if (gs.nPixelsX > nSidebar) gs.nPixelsX -= nSidebar;
  if (FProcessSwitches(count, words.data()) != 0 && FPrintTables()) {
    // The help requests have been served; left set, they would still stand when the next line is
    // typed.
    us.fHelpCredits = us.fHelpSwitches = us.fHelpRare = us.fHelpKeys = us.fHelpSigns = 0;
    us.fHelpObjects = us.fHelpAspects = us.fHelpConstellations = us.fHelpSolarSystem = 0;
    us.fHelpRays = us.fHelpMeanings = 0;
  }
  if (gs.nPixelsX <= 0) gs.nPixelsX = cSideDefault;  // -Xw 0 means the default side, as in the driver.
  if (gs.nPixelsY <= 0) gs.nPixelsY = cSideDefault;
  // Asked for again, because the line may have changed whether there is a sidebar or how wide it
  // is.
  gs.nPixelsX += SidebarWidth();
  is.fWindowCommandLine = 0;
  us.fPromptLoop = fPromptLoop;
  ciMain = ciCore;
  // The earlier window stays open, unchanged, until the program ends.
  EarlierWindow old{pDisplay(), GcDraw(), GcErase()};
  // The old handles were copied before BeginX replaces them. If it fails the old window is still
  // the current one and must not go on the list, or EndX would close its display twice.
  if (BeginX() && old.dpy != nullptr && old.dpy != pDisplay()) rgEarlierWindow.push_back(old);
}

// Closes the earlier windows first and then the current one, if there is one.
void EndX() {
  FlushPoints();
  for (const EarlierWindow& w : rgEarlierWindow) {
    XFreeGC(w.dpy, w.gcDraw);
    XFreeGC(w.dpy, w.gcErase);
    XCloseDisplay(w.dpy);  // Takes its window and pixmaps with it.
  }
  rgEarlierWindow.clear();
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  if (gi.pGcDraw != nullptr) XFreeGC(dpy, GcDraw());
  if (gi.pGcErase != nullptr) XFreeGC(dpy, GcErase());
  if (gi.nPixmapId != 0) XFreePixmap(dpy, gi.nPixmapId);
  if (gi.nIconId != 0) XFreePixmap(dpy, gi.nIconId);
  // The root window belongs to the server, not to this program.
  if (!gs.fDrawOnRoot && gi.nWindowId != 0) XDestroyWindow(dpy, gi.nWindowId);
  XCloseDisplay(dpy);
  // With the handles cleared, later drawing calls do nothing and a second EndX returns early.
  gi.pXDisplay = nullptr;
  gi.pGcDraw = gi.pGcErase = nullptr;
  gi.nPixmapId = gi.nIconId = gi.nWindowId = 0;
  pfnAllocateWindowColors = nullptr;
  fAllocated = false;
}

// Shows the canvas as it stands, and with animation on goes on to move the time, draw and show
// again. No events are read here.
void DrawOnRootX() {
  Display* dpy = pDisplay();
  if (dpy == nullptr) return;
  for (;;) {
    FlushPoints();
    // Set again on each pass, because the server may have copied the pixmap and need not notice
    // later drawing in it.
    XSetWindowBackgroundPixmap(dpy, gi.nRootId, gi.nPixmapId);
    XClearWindow(dpy, gi.nRootId);
    XSync(dpy, False);
    if (gs.nAnimation == 0) break;
    // With no descriptors to watch, poll is simply a pause.
    if (std::abs(gs.nAnimation) >= nAnimateNow) poll(nullptr, 0, cNowWaitMs);
    Animate(gs.nAnimation, 1);
    if (!gs.fKeepTrails) FillPixmap();
    DrawChartX();
  }
}

// Copies a true-colour bitmap to the top left of the canvas, cut to the smaller of the two sizes.
// The window shows it only after the next ShowPixmap.
void PutCanvasX(const Bitmap& bmp) {
  Display* dpy = pDisplay();
  if (dpy == nullptr || bmp.pbPixels.empty()) return;
  int w = std::min(bmp.xSize, gs.nPixelsX), h = std::min(bmp.ySize, gs.nPixelsY);
  if (w <= 0 || h <= 0) return;
  FlushPoints();
  Visual* vis = DefaultVisual(dpy, gi.nScreenNum);
  XImage* img = XCreateImage(dpy, vis, gi.nScreenDepth, ZPixmap, 0, nullptr, w, h, BitmapPad(dpy), 0);
  if (img == nullptr) return;
  // Xlib works out the row length for the screen's depth and padding, so the buffer can be sized
  // only after the image exists.
  std::vector<char> data(static_cast<size_t>(img->bytes_per_line) * h);
  img->data = data.data();
  const bool fTrue = vis->c_class == TrueColor;
  const Channel red = ChannelOfMask(vis->red_mask), green = ChannelOfMask(vis->green_mask),
                blue = ChannelOfMask(vis->blue_mask);
  std::unordered_map<int, unsigned long> mapAllocated;  // Colour maps give each colour once.
  // Rows are padded to whole words: a width of 5 needs 15 bytes but takes 4 words, 16 bytes.
  const size_t cbRow = static_cast<size_t>(bmp.nRowWords) * 4;
  for (int y = 0; y < h; y++) {
    const uint8_t* p = bmp.pbPixels.data() + y * cbRow;  // Blue, green, red a pixel.
    for (int x = 0; x < w; x++, p += 3) {
      unsigned long pixel;
      if (fTrue) {
        pixel = ChannelPixel(p[2], red) | ChannelPixel(p[1], green) | ChannelPixel(p[0], blue);
      } else {
        // Puts the bytes in the order PixelAllocated expects, with red lowest.
        int kv = p[0] << 16 | p[1] << 8 | p[2];
        auto it = mapAllocated.find(kv);
        // Allocating means a round trip to the server, so it is done once for each different
        // colour and not for each pixel.
        pixel = it != mapAllocated.end() ? it->second : (mapAllocated[kv] = PixelAllocated(kv));
      }
      // XPutPixel takes care of the image's depth and byte order.
      XPutPixel(img, x, y, pixel);
    }
  }
  XPutImage(dpy, gi.nPixmapId, GcDraw(), img, 0, 0, 0, 0, w, h);
  img->data = nullptr;  // The vector owns the pixels.
  XDestroyImage(img);
}

// The flush has to come first: queued points carry no colour and would be drawn in the new one.
void WinColor(int k) {
  if (pDisplay() == nullptr) return;
  FlushPoints();
  XSetForeground(pDisplay(), GcDraw(), rgbind[k & (cPalette - 1)]);
}

void WinPoint(int x, int y) {
  if (pDisplay() == nullptr) return;
  constexpr int cCoordMax = 32767;  // X points are 16-bit.
  // Larger values would wrap round when cut to 16 bits and land somewhere on the canvas, so such
  // points are dropped.
  if (std::abs(x) > cCoordMax || std::abs(y) > cCoordMax) return;
  rgPointQueue.push_back(XPoint{static_cast<short>(x), static_cast<short>(y)});
  if (rgPointQueue.size() >= cPointBatch) FlushPoints();
}

void WinLine(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr) return;
  FlushPoints();
  XDrawLine(pDisplay(), gi.nPixmapId, GcDraw(), x1, y1, x2, y2);
  XDrawPoint(pDisplay(), gi.nPixmapId, GcDraw(), x2, y2);  // Native lines leave the end point out.
}

void WinBlock(int x1, int y1, int x2, int y2) {
  // Corners in the wrong order draw nothing; they are not swapped.
  if (pDisplay() == nullptr || x2 < x1 || y2 < y1) return;
  FlushPoints();
  // Both corners belong to the block, hence the 1: x from 10 to 12 is 3 pixels wide.
  XFillRectangle(pDisplay(), gi.nPixmapId, GcDraw(), x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void WinArc(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr) return;
  FlushPoints();
  // The corners may come in either order. The size is the plain difference, as an X outline of
  // width 10 from x = 10 reaches x = 20.
  XDrawArc(pDisplay(), gi.nPixmapId, GcDraw(), std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1),
           0, cFullCircle);
}

// Takes its corners like WinArc, in any order, and fills the ellipse.
void WinFillArc(int x1, int y1, int x2, int y2) {
  if (pDisplay() == nullptr) return;
  FlushPoints();
  XFillArc(pDisplay(), gi.nPixmapId, GcDraw(), std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1),
           0, cFullCircle);
}
