// The graphics settings (gs, one field per graphics switch) and the run-time state of a graphics run (gi).
// Xlib handles are held opaquely here: only the window folder includes Xlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "calc/swiss/extra_lib.h"
#include "core/model/consts.h"

// A true-colour bitmap: pixels as blue, green, red bytes, rows from the top, each row padded to whole 32-bit
// words. A default (zeroed) bitmap is empty.
struct Bitmap {
  int xSize = 0;      // Width in pixels.
  int ySize = 0;      // Height in pixels.
  int nRowWords = 0;  // 32-bit words a row = (3 × width + 3) / 4.
  std::vector<uint8_t> pbPixels;
};

struct GraphicOptions {
  int nOutputDevice =
      0;  // output device: gdevWindow 0, gdevBitmap 1, gdevPostScript 2, gdevMetafile 3, gdevWireframe 4
  int fPostScriptPage = 1;  // PostScript as a complete page (1) or encapsulated (0)
  int fColorGraphics = 1;   // colour (1) or monochrome (0)
  int fReverseColors = 0;   // white background: ink and paper swapped, palette adjusted
  int fDrawOnRoot = 0;      // draw on the root window instead of a window of its own
  int fShowChartInfo = 1;   // chart information: wheel sidebar and header line
  int nSystemFonts = 1;  // font per glyph class, digits from the ten-thousands: text, signs, houses, objects, aspects;
                         // digit 0 = built-in turtle glyphs, other digits index rgszFontName; any nonzero value puts
                         // font objects into metafiles and a font list into PostScript trailers
  int fModifiedForm =
      0;  // alternate form of each chart type; with -XF, -XG, -XW or -XP it also counts the chart data as entered
  int fDrawBorder = 1;        // border around the graphic
  int fObjectLabels = 1;      // object glyphs at object points
  int fAspectGlyphs = 0;      // aspect glyphs over aspect lines
  int fPlotCities = 0;        // atlas cities plotted on maps
  int fKeepTrails = 0;        // the canvas is not cleared between redraws
  int fConstellationMap = 0;  // world-map charts show the constellations
  int fFlipView = 0;          // view from the other side: south polar projection, mirrored globe, sphere and map
  int fOvalProjection = 0;    // non-rectangular world-map projection
  int fDrawEquator = 0;       // Earth's equator in certain charts
  int fAlignEcliptic = 0;     // certain charts aligned to the ecliptic
  int fDrawAllStars = 0;      // all catalogue stars in certain charts
  int fHouseBoundaries = 0;   // house boundaries or other extra information in certain charts
  int fListMapRegions = 0;    // map region names printed while drawing to a file
  int fSquareCharts = 1;      // square chart types stay square whatever the canvas size
  int fMapAnimatesTime =
      0;  // when set, animating the astro-graph (mode 10) or the sphere (mode 16) turns the view; world maps and globes
          // (modes 17 to 19) turn when it or fModifiedForm is set; otherwise animation moves the chart time
  int fHeavyLines = 0;       // thicker lines
  int nPixelsX = 600;        // canvas width in pixels; the driver adds the sidebar and scales it for vector devices
  int nPixelsY = 600;        // canvas height in pixels
  int nAnimation = 0;        // animation: 1 to 9 = time unit, 10 = the current time; 0 = off
  int nGlyphScalePct = 200;  // glyph and map scale in percent
  int nTextScalePct = 100;   // text scale in percent
  int nStarMarks = 0;        // bit 0 larger star dot, bit 1 star name
  int nAsteroidLow = 0;      // first asteroid number drawn
  int nAsteroidHigh = 0;     // last asteroid number drawn
  int nAsteroidMarks = 3;    // bit 0 label with the asteroid number, bit 1 with its name
  int nCityColorMode = 0;    // how atlas cities are coloured
  int nRotateObject =
      0;  // object at the left edge (positive) or the top (negative) of wheels; 0 = the Ascendant at the left
  double rViewRotation = 0.0;       // view rotation in degrees
  double rViewTilt = 0.0;           // view tilt in degrees
  int nTelescopeObject = 2;         // object centred in the telescope chart; −1 none
  char chBitmapStyle = 'C';         // bitmap file style: 'N', 'C', 'V' X11 bitmap forms, 'A' ASCII art, 'B' Windows BMP
  double rBackdropTransPct = 25.0;  // transparency of the background picture in percent
  int nBackdropFit = 1;             // background picture −1 fitted inside, 0 stretched, 1 filling
  int nPaperLayout = 0;             // PostScript page: 1 upright, −1 turned, 0 chosen from the canvas shape
  double rPaperWidthIn = 8.5;       // paper width in inches
  double rPaperHeightIn = 11.0;     // paper height in inches
  std::string szXServer;            // X display name; none = the environment's display
  int nDecorStyle = 0;              // wheel decoration type
  int nDecorSize = 25;              // wheel decoration size
  int nDecorLines = 11;             // wheel decoration line count
  int nWedgeFill = 1;               // wheel wedge fill: 0 none, 1 standard, 2 rainbow
  std::string szSidebarNote;        // extra sidebar text
  int nAspectGridCells = 21;        // cells of the graphic aspect grid; 0 = one per object shown
  double rOrbitRadius =
      0.0;                  // orbit chart radius in AU (0 = automatic); field of view of the telescope and local charts
  int nTrailLength = 1000;  // orbit trail positions remembered
  int nTrailRise = 0;       // vertical step of orbit trails
  int nEsotericWidth = 600;     // influence width of the esoteric ephemeris columns
  int nGlyphVariants = 1111;    // glyph variants: Capricorn (1 to 2), Uranus (1 to 2), Pluto (1 to 3), Lilith (1 to 2),
                                // from the thousands digit down
  int fColorSignLines = 0;      // more colour for sign boundaries
  int fColorHouseLines = 0;     // more colour for house boundaries
  int fWhitePalette = 1;        // alternate palette in white-background mode
  int nMaxDash = 7;             // cap on the dash length of lines; negative = no cap
  int nGlobeGrid = 0;           // subdivision level of the triangle or cube grid drawn over maps and globes
  std::string szExtraStarList;  // names of extra stars to join by lines
  std::string szExtraStarLinks;  // the links between them
};

// An allocator whose resize leaves new bytes unset: the vector devices' 8 MB buffers are written before they
// are read, and the palette canvas is cleared by an explicit assign.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnclearedAllocator<U>;
  };
  UnclearedAllocator() = default;
  template <class U>
  UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using DeviceBuffer = std::vector<uint8_t, UnclearedAllocator<uint8_t>>;

struct GraphicState {
  int nGraphMode = 0;               // graphic chart mode gmodeWheel 1 to gmodeBiorhythm 21; 0 = not chosen yet
  int fFewColors = 0;               // the display has 4 bits depth or less (key m then does nothing)
  int kPen = -1;                    // current colour index (0 to 15; the wireframe also uses gray levels above 15)
  DeviceBuffer pDeviceBuffer;       // palette canvas, metafile buffer or wireframe buffer
  int nCanvasRowBytes = 0;          // bytes a row of the palette canvas, (width + 1)/2
  std::string szGraphicsFile;       // output file name
  FILE* fileGraphicsOut = nullptr;  // open output file
  double rZodiacRotation = 0.0;     // degrees added when a zodiac longitude becomes a wheel angle
  int fToFile = 0;                  // output goes to a file device; the primitives test it before the device
  int fSphereDrawnOnce = 0;         // the chart sphere has been drawn once
  int nGlyphUnit = 2;  // glyph unit = gs.nGlyphScalePct/100; halved or thirded while a 2x or 3x glyph string is drawn;
                       // times 11 on PostScript pages
  int nTextSize = 1;   // text size unit = gs.nTextScalePct/50, made even when text uses the built-in font
  int nUnitsPerPixel = 1;  // device units per pixel: 1, or 10 wireframe, 11 PostScript, 12 metafile
  int nTextHalfStep = 1;   // half of nTextStep
  int nTextStep = 1;       // text unit in device units = nTextSize × nUnitsPerPixel; the sidebar is 80 text steps wide
  int nGridCellCount = 20;          // cells of the aspect grid being drawn
  int nPenWidthBase = 10;           // base line width in device units (PostScript widths, metafile pens, spots, blocks)
  int nFontsRemembered = 61822;     // font setting restored by -XM0; 61822 = text Courier New, signs Wingdings, houses
                                    // Arial, objects and aspects Astro
  int kInk = 15;                    // foreground colour index
  int kPaper = 0;                   // background colour index
  int kLight = 7;                   // highlight colour index
  int kDim = 8;                     // dim colour index
  int nWindowLeft = 0;              // x in the window position hint
  int nWindowTop = 0;               // y in the window position hint
  int nPenX = 0;                    // x of the turtle pen
  int nPenY = 0;                    // y of the turtle pen
  int nPointX = -1;                 // x of the current point; −1 = none
  int nPointY = -1;                 // y of the current point
  std::vector<double> prTrailRing;  // ring of remembered orbit positions
  int nTrailSlot = 0;               // next ring slot
  int nTrailFilled = 0;             // ring slots holding positions
  int fRgbCanvas = 1;               // the bitmap canvas is true-colour (1) or 4-bit palette (0)
  Bitmap bmpCanvas;                 // true-colour chart canvas
  Bitmap bmpBackdrop;               // background picture
  Bitmap bmpBackdropMix;            // background picture blended with the paper colour
  Bitmap bmpWorld;                  // world-map picture
  bool fWorldMissing = false;       // "earth.bmp" could not be loaded: the maps keep their outlines
  Bitmap bmpReserved;               // fifth bitmap, only released at program end
  std::vector<ExtraStar> rgLinkedStars;  // one record a star of the -YXU list, filled as the catalogue delivers it
  void* pXDisplay = nullptr;             // display
  void* pGcDraw = nullptr;               // drawing context (graphics exposures off)
  void* pGcErase = nullptr;              // context whose foreground is the paper colour
  unsigned long nPixmapId = 0;           // off-screen canvas of the window
  unsigned long nIconId = 0;             // 48 by 48 icon
  unsigned long nWindowId = 0;           // the chart window (the root window with -XB)
  unsigned long nRootId = 0;             // root window of the default screen
  int nScreenNum = 0;                    // default screen number
  int nScreenDepth = 0;                  // screen depth in bits
  int fEncapsulated = 0;                 // PostScript is encapsulated (= not gs.fPostScriptPage)
  int nStrokeQueue = 0;                  // path segments since the last stroke
  int nCapNow = 0;                       // line cap in effect
  int nDashNow = 0;                      // dash in effect
  int nPsFontNow = 0;                    // font in effect
  double rLineWidthNow = 1.0;            // line width in effect
  size_t pMetaWrite = 0;                 // write position in the metafile buffer
  bool fMetaOverflow = false;            // the metafile buffer filled up: the chart is abandoned and nothing is written
  int64_t nMetaCapacity = 8000000;       // bytes in the metafile buffer
  size_t pPolylineOpen = 0;              // start of the open metafile polyline record
  int kPolyline = -1;                    // colour of the open polyline
  int nPenSelected = -1;                 // pen object selected
  int nPenWanted = -1;                   // pen object wanted: style × 16 + colour
  int nBrushSelected = -1;               // brush selected (0 to 15 solid colours, 16 hollow)
  int nBrushWanted = -1;                 // brush wanted
  int nFontSelected = -1;                // font selected (1 to 8)
  int nFontWanted = -1;                  // font wanted
  int kTextSelected = -1;                // text colour in effect
  int kTextWanted = -1;                  // text colour wanted
  int nAlignSelected = -1;               // text alignment in effect
  int nAlignWanted = -1;                 // text alignment wanted
  size_t pWireWrite = 0;                 // write position in the wireframe buffer
  bool fWireOverflow = false;  // the wireframe buffer filled up: the chart is abandoned and nothing is written
  int64_t nWireCapacity = 0;   // bytes in the wireframe buffer
  int nWireSegments = 0;       // segments stored
  int kWireColor = -1;         // colour of the last stored segment
  int nWireDepth = 0;          // z coordinate given to wireframe lines by the 2D primitives
  int nCanvasX = 0;            // Width of the bitmap canvas as allocated: the bitmap primitives clip by it, not by gs.
  int nCanvasY = 0;            // Height of the bitmap canvas as allocated.
  int fPointSet = 0;           // nPointX/nPointY hold a real current point (-1, -1 is a point too).
  int fCanvasRgbNow = 1;       // Canvas kind fixed when the chart began (switches in mid-chart cannot change it).
  int nDeviceNow = -1;         // File device fixed when the chart began; -1 follows gs.nOutputDevice.
  char chStyleNow = 0;         // Bitmap file style fixed when the chart began; 0 follows gs.chBitmapStyle.
};

extern GraphicOptions gs;
extern GraphicState gi;
