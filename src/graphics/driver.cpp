/*
 * Takes the current chart to the window or to a file. FActionX fixes the target, the chart mode
 * and the units, then hands over to FActionFile or FActionWindow, which size the canvas, prepare
 * the device and have DrawChartX or InteractX do the drawing. A file chart changes the size and
 * scale settings in gs in place, for the vector formats into device units, so they are saved first
 * and put back on both exits. The device noted in gi.nDeviceNow must last until EndFileX has
 * written the output, and ReleaseFileDevice clears it afterwards.
 */
#include "graphics/driver.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/alloc.h"
#include "core/text/file_commit.h"
#include "core/text/messages.h"
#include "core/text/output.h"
#include "graphcharts/dispatch.h"
#include "graphcharts/geometry.h"
#include "graphics/bitmap.h"
#include "graphics/devices/bitmap_text.h"
#include "graphics/devices/metafile.h"
#include "graphics/devices/ps.h"
#include "graphics/devices/wire.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"
#include "graphics/window/xwindow.h"

namespace {

constexpr int nSideDefault = 600;
constexpr int nSideMax = 4096;
constexpr int nUnitsPs = 11, nUnitsMeta = 12, nUnitsWire = 10;
constexpr int64_t cbVectorBuffer = 8000000;
constexpr int64_t cbVectorBufferStep = 1000000;
constexpr int nGridCellSize = 14;  // Glyph units a cell of the aspect grid.
constexpr int nMapWidth = 360, nMapHeight = 180;
// Widest vector canvases in pixels whose device units still fit the formats' 16-bit coordinates.
constexpr int nSideMaxMeta = 2730, nSideMaxWire = 3276;

struct ModeRule {
  const int* pFlag;
  int mode;
};

// Works in pixels, before a vector device multiplies the sides, and needs gi.nGlyphUnit from
// SetUnits. The aspect grid ignores the sides asked for and takes its size from its cells.
void SizeCanvas() {
  if (gi.nGraphMode == gmodeGrid) {
    if (us.nRelationMode < 0 && us.fShowMidList && !us.fShowAspList) us.fGridMidpoints = 1;
    gs.nPixelsX = gs.nPixelsY = GridCanvasSide();
    return;
  }
  // A side left at 0 takes the default and a square mode then the smaller side, on a file as in the window.
  if (gs.nPixelsX == 0 || gs.nPixelsY == 0) {
    if (gs.nPixelsX == 0) gs.nPixelsX = nSideDefault;
    if (gs.nPixelsY == 0) gs.nPixelsY = nSideDefault;
    if (FSquareMode(gi.nGraphMode)) gs.nPixelsX = gs.nPixelsY = std::min(gs.nPixelsX, gs.nPixelsY);
  } else if (gs.fSquareCharts && FSquareMode(gi.nGraphMode)) {
    gs.nPixelsX = gs.nPixelsY = std::min(gs.nPixelsX, gs.nPixelsY);
  }
  // The maps replace whatever size was asked for: with a glyph unit of 2 the canvas is 720 by 360.
  if (gi.nGraphMode == gmodeAstroGraph || gi.nGraphMode == gmodeWorldMap) {
    gs.nPixelsX = nMapWidth * gi.nGlyphUnit;
    gs.nPixelsY = nMapHeight * gi.nGlyphUnit;
  }
}

// The vector device buffer; the capacity is lowered a million bytes at a time while it cannot be had.
bool FAllocateVectorBuffer(int64_t* pCapacity, const char* warning, const char* what) {
  // Eight sizes are tried, from 8000000 down to 1000000 bytes, with a warning after each failure.
  // The capacity is set only on success.
  for (int64_t cb = cbVectorBuffer; cb > 0; cb -= cbVectorBufferStep) {
    if (FTryResize(gi.pDeviceBuffer, static_cast<size_t>(cb))) {
      *pCapacity = cb;
      return true;
    }
    PrintWarning(warning);
  }
  ErrorNoMemory(what, cbVectorBufferStep);
  return false;
}

// On false the caller has to abandon the file, release the device and restore the settings,
// because the sizes may have been changed already.
bool FBeginFileDevice() {
  int dev = gs.nOutputDevice;
  if (!BeginFileX()) {
    if (dev == gdevPostScript) gs.nOutputDevice = gdevWindow;
    gi.fToFile = 0;
    return false;
  }
  // The sidebar width is in pixels, so it is added before the sides are multiplied into device
  // units, and before the cap so that the cap covers the whole page.
  gs.nPixelsX += SidebarWidth();
  // The caps keep the scaled sides within 16 bits: 2730 * 12 and 3276 * 10 both give 32760.
  int cap = dev == gdevMetafile ? nSideMaxMeta : dev == gdevWireframe ? nSideMaxWire : nSideMax;
  gs.nPixelsX = std::min(gs.nPixelsX, cap);
  gs.nPixelsY = std::min(gs.nPixelsY, cap);
  gi.nDeviceNow = dev;
  gi.chStyleNow = gs.chBitmapStyle;
  switch (dev) {
    case gdevBitmap:
      // The true-colour canvas serves style 'B' alone; the other bitmap styles are written from
      // the palette canvas.
      gi.fCanvasRgbNow = gi.fRgbCanvas && gs.chBitmapStyle == 'B';
      if (gi.fCanvasRgbNow) {
        if (!FAllocateBmp(gi.bmpCanvas, gs.nPixelsX, gs.nPixelsY)) return false;
        gi.nCanvasX = gs.nPixelsX;
        gi.nCanvasY = gs.nPixelsY;
      } else if (!FAllocatePaletteCanvas(gs.nPixelsX, gs.nPixelsY)) {
        return false;
      }
      break;
    case gdevPostScript: PsBegin(); break;
    case gdevMetafile:
      if (!FAllocateVectorBuffer(&gi.nMetaCapacity, "Attempting to get maximum memory for metafile.", "metafile"))
        return false;
      gi.pMetaWrite = 0;
      // From here on the sides count metafile units, so 600 pixels become 7200, and the glyph
      // scale grows by the same factor to keep the proportions.
      gs.nPixelsX *= nUnitsMeta;
      gs.nPixelsY *= nUnitsMeta;
      gs.nGlyphScalePct *= nUnitsMeta;
      break;
    case gdevWireframe:
      gs.nPixelsX *= nUnitsWire;
      gs.nPixelsY *= nUnitsWire;
      gs.nGlyphScalePct *= nUnitsWire;
      if (!FAllocateVectorBuffer(&gi.nWireCapacity, "Attempting to get maximum memory for wireframe.", "wireframe"))
        return false;
      WireBegin();
      break;
    default: break;
  }
  InitColorsX();
  return true;
}

void ReleaseFileDevice() {
  gi.pDeviceBuffer.clear();
  // Clearing alone would keep the capacity; this asks for up to 8000000 bytes to be given back.
  gi.pDeviceBuffer.shrink_to_fit();
  gi.nDeviceNow = -1;
  gi.chStyleNow = 0;
  if (!gi.fCanvasRgbNow) gi.nCanvasX = gi.nCanvasY = 0;
}

int FActionFile() {
  struct Saved {
    int x, y, scale, layout;
  } saved{gs.nPixelsX, gs.nPixelsY, gs.nGlyphScalePct, gs.nPaperLayout};
  auto restore = [&]() {
    gs.nPixelsX = saved.x;
    gs.nPixelsY = saved.y;
    gs.nGlyphScalePct = saved.scale;
    gs.nPaperLayout = saved.layout;
  };
  // Comes after the settings are saved, since it already overwrites the canvas sides.
  SizeCanvas();
  if (!FBeginFileDevice()) {
    FileAbandon(gi.fileGraphicsOut);
    gi.fileGraphicsOut = nullptr;
    ReleaseFileDevice();
    restore();
    return 0;
  }
  DrawChartX();
  // A vector chart that outgrew its buffer has had its message: nothing of it is written.
  bool fOverflow =
      (DeviceNow() == gdevMetafile && FMetaOverflow()) || (DeviceNow() == gdevWireframe && FWireOverflow());
  if (fOverflow) {
    FileAbandon(gi.fileGraphicsOut);
    gi.fileGraphicsOut = nullptr;
  } else {
    EndFileX();
  }
  // Must follow EndFileX, which still reads the buffer, the device and the style that are reset
  // here.
  ReleaseFileDevice();
  restore();
  // The glyph unit is worked out again from the restored percentage: a metafile scale of 2400 is
  // back at 200, which gives 2.
  gi.nGlyphUnit = gs.nGlyphScalePct / 100;
  return fOverflow ? 0 : 1;
}

int FActionWindow() {
  SizeCanvas();
  gs.nPixelsX += SidebarWidth();
  // The settings keep the canvas without the sidebar, as given or as the window was left.
  auto dropSidebar = []() {
    // The width is asked for again, not remembered, since the mode or the sidebar switch may
    // differ after the window was used. The test keeps the canvas from shrinking to zero or below.
    if (gs.nPixelsX > SidebarWidth()) gs.nPixelsX -= SidebarWidth();
  };
  if (!BeginX()) {  // The display did not open and the program was not ended.
    dropSidebar();
    return 0;
  }
  InitColorsX();
  // Drawing on the root window is done once and returns; otherwise InteractX keeps control until
  // the window is left.
  if (gs.fDrawOnRoot) {
    DrawChartX();
    DrawOnRootX();
  } else {
    InteractX();
  }
  EndX();
  dropSidebar();
  return 1;
}

// An empty result means that there is no extension to recommend, and BeginFileX then leaves out
// the hint.
std::string SzExtension() {
  switch (gs.nOutputDevice) {
    case gdevBitmap: return gs.chBitmapStyle == 'B' ? "bmp" : "";
    case gdevPostScript: return gi.fEncapsulated ? "eps" : "";
    case gdevMetafile: return "wmf";
    case gdevWireframe: return "tw";
    default: return "";
  }
}

const char* SzDeviceName() {
  switch (gs.nOutputDevice) {
    case gdevPostScript: return "PostScript";
    case gdevMetafile: return "metafile";
    case gdevWireframe: return "wireframe";
    default: return "bitmap";
  }
}

bool FTextFile() {
  return gs.nOutputDevice == gdevPostScript || gs.nOutputDevice == gdevWireframe ||
         (gs.nOutputDevice == gdevBitmap && gs.chBitmapStyle != 'B');
}

}  // namespace

int HeaderBandHeight() {
  // The 7/2 steps match the lift that DrawSz gives a dtBottom line. With one unit a pixel and a
  // text step of 2 the band is 1 + 2 + 7 = 10.
  return gi.nUnitsPerPixel + gi.nTextStep + 7 * gi.nTextStep / 2;
}

int DetectGraphicsChartMode() {
  // The order is the precedence: the first flag that is set wins, so a house wheel asked for
  // together with a calendar gives the house wheel. The biorhythm is looked at after these, and
  // the wheel is what remains.
  const ModeRule rgRule[] = {
      {&us.fShowHouseWheel, gmodeHouseWheel},
      {&us.fShowAspGrid, gmodeGrid},
      {&us.fShowMidList, gmodeGrid},
      {&us.fShowLocalHorizon, gmodeHorizon},
      {&us.fShowSpaceXYZ, gmodeOrbit},
      {&us.fShowGauqSectors, gmodeSectors},
      {&us.fShowInfluenceTable, gmodeDispositor},
      {&us.fShowRaySummary, gmodeEsoteric},
      {&us.fShowAstroLines, gmodeAstroGraph},
      {&us.fShowCalendar, gmodeCalendar},
      {&us.fShowEphemTable, gmodeEphemeris},
      {&us.fShowRiseSet, gmodeRising},
      {&us.fShowAtlasNearby, gmodeLocalMap},
      {&us.fShowDayGraph, gmodeAspectGraph},
      {&us.fShowTransitGraph, gmodeTransitGraph},
  };
  for (const ModeRule& rule : rgRule)
    if (*rule.pFlag) return rule.mode;
  if (us.nRelationMode == relBiorhythm) return gmodeBiorhythm;
  return gmodeWheel;
}

int GridCanvasSide() {
  int cells = gs.nAspectGridCells;
  if (cells <= 0) {
    cells = 0;
    for (int obj = 0; obj <= is.nObjectMax; obj++) cells += FProper(obj) ? 1 : 0;
  }
  gi.nGridCellCount = cells;
  // Ten cells at glyph unit 1 make 14 * 10 + 1 = 141 pixels; the extra cell of a relationship grid
  // makes it 155.
  return nGridCellSize * gi.nGlyphUnit * (cells + (us.nRelationMode < 0 ? 1 : 0)) + 1;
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
    // The horizon needs a square only in its polar form.
    case gmodeHorizon: return us.fHorizonPolar != 0;
    default: return false;
  }
}

bool FSidebarMode(int mode) {
  return mode == gmodeWheel || mode == gmodeHouseWheel || mode == gmodeSectors || mode == gmodeSphere;
}

int SidebarWidth() {
  bool f = !us.fRelativeSpeed && gs.fShowChartInfo && FSidebarMode(gi.nGraphMode);
  // Counts gi.nTextSize, which is in pixels, not gi.nTextStep, which is in device units: a text
  // size of 2 gives 160 pixels.
  return f ? cSidebarSteps * gi.nTextSize : 0;
}

void SetTextSize() {
  constexpr int nFontsTextDigit = 10000;  // Below this the text digit of gs.nSystemFonts is 0: the built-in font.
  gi.nTextSize = gs.nTextScalePct / 50;
  // A scale of 150 gives 3, which becomes 2 for the built-in font. DrawSz halves the text step to
  // get its drawing unit, and with one unit a pixel an odd step would lose its half.
  if (gs.nSystemFonts > -nFontsTextDigit && gs.nSystemFonts < nFontsTextDigit) gi.nTextSize &= ~1;
  gi.nTextStep = gi.nTextSize * gi.nUnitsPerPixel;
  gi.nTextHalfStep = gi.nTextStep / 2;
}

// gi.fToFile must be set before this call, as the window and the bitmaps use one unit a pixel. The
// text size comes last because its steps are multiplied by the units found here.
void SetUnits() {
  int dev = gs.nOutputDevice;
  gi.nUnitsPerPixel = !gi.fToFile             ? 1
                      : dev == gdevPostScript ? nUnitsPs
                      : dev == gdevMetafile   ? nUnitsMeta
                      : dev == gdevWireframe  ? nUnitsWire
                                              : 1;
  gi.nGlyphUnit = gs.nGlyphScalePct / 100;
  SetTextSize();
}

int FActionX() {
  if (FGraphicsLocked()) return 0;
  gi.fToFile = gs.nOutputDevice != gdevWindow;
  gi.fEncapsulated = !gs.fPostScriptPage;
  // A mode that is already chosen stays; the flags decide only when there is none.
  if (gi.nGraphMode == gmodeNone) gi.nGraphMode = DetectGraphicsChartMode();
  SetUnits();
  return gi.fToFile ? FActionFile() : FActionWindow();
}

int BeginFileX() {
  if (FFileOutputLocked()) return 0;
  // Goes round again only after a typed name failed. A name that was given beforehand gets one
  // try, and the end of input leaves with 0.
  for (;;) {
    const bool fAsked = gi.szGraphicsFile.empty();
    if (fAsked) {
      std::string ext = SzExtension();
      if (!ext.empty()) PrintSzScreen("(It is recommended to specify an extension of '." + ext + "'.)\n");
      std::string prompt = std::string("Enter name of file to write ") + SzDeviceName() + " to";
      if (!FInputString(prompt.c_str(), &gi.szGraphicsFile)) {
        PrintErrorF("No file name to write %s to.", SzDeviceName());  // The chart is lost: a failure.
        return 0;
      }
    }
    gi.fileGraphicsOut = FileCreate(gi.szGraphicsFile, !FTextFile());
    if (gi.fileGraphicsOut != nullptr) return 1;
    // The copy is for the messages below. The name itself is emptied so that the next round, or
    // the next chart, asks for one.
    const std::string name = gi.szGraphicsFile;
    gi.szGraphicsFile.clear();
    // A name typed at the prompt may be typed again; one from the switches fails as every writer does.
    if (!fAsked) {
      PrintErrorF("File %s can not be created.", name.c_str());
      return 0;
    }
    PrintWarningF("Couldn't create output file: %s", name.c_str());
  }
}

void EndFileX() {
  FILE* file = gi.fileGraphicsOut;
  if (file == nullptr) return;
  // The device and style that the chart began with: a ring command line may have switched them since.
  const char style = BitmapStyleNow();
  switch (DeviceNow()) {
    case gdevBitmap:
      PrintProgress("Writing chart bitmap to file.");
      if (style == 'B') {
        if (gi.fCanvasRgbNow)
          WriteBmp2(gi.bmpCanvas, file);
        else
          WriteBmp(file);
      } else if (style == 'A') {
        WriteAscii(file);
      } else {
        WriteXBitmap(file, gi.szGraphicsFile, style);
      }
      break;
    case gdevPostScript: PsEnd(); break;
    case gdevMetafile:
      PrintProgress("Writing metafile to file.");
      WriteMeta(file);
      break;
    case gdevWireframe:
      PrintProgress("Writing wireframe to file.");
      WriteWire(file);
      break;
    default: break;
  }
  // The shared pointer is dropped before the close, so that nothing can reach the file through it
  // afterwards.
  gi.fileGraphicsOut = nullptr;
  FCloseWrittenFile(file, gi.szGraphicsFile);
}
