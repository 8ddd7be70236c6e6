// The bitmap canvas, the turtle language, the glyph tables and the files they are written to, read back by
// netpbm's readers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/devices/bitmap_text.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/glyphs/turtle.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

// A small true-colour or palette canvas on the bitmap device, released again afterwards.
struct CanvasFixture {
  // The drawing state lives in the globals gi and gs, so two canvases cannot overlap in time: the
  // first one destroyed would reset the state the other still uses.
  CanvasFixture(int w, int h, bool fRgb) {
    gi.fToFile = 1;
    gi.nDeviceNow = gdevBitmap;
    gi.fCanvasRgbNow = fRgb;
    gs.chBitmapStyle = 'B';
    gs.nPixelsX = w;
    gs.nPixelsY = h;
    // GetXY gives an RGB value on the true-colour canvas and a colour number on the palette
    // canvas, so expected values must match the kind chosen here.
    if (fRgb) {
      FAllocateBmp(gi.bmpCanvas, w, h);
      gi.nCanvasX = w;
      gi.nCanvasY = h;
    } else {
      FAllocatePaletteCanvas(w, h);
    }
    gi.nGlyphUnit = 1;
    // Tests read untouched pixels as 0. The pen is left black, so a test must pick its own colour
    // before it draws anything visible.
    DrawColor(colorBlack);
    DrawBlock(0, 0, w - 1, h - 1);
  }
  ~CanvasFixture() {
    gi = GraphicState{};
    gs = GraphicOptions{};
  }
};

// The command goes through the shell, so file names with spaces need quotes. The exit status is
// dropped: a tool that fails shows up only as missing output in the expectations.
std::string SzCommandOutput(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  char buf[4096];
  size_t cb;
  while ((cb = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, cb);
  pclose(p);
  return out;
}

// The process id keeps parallel runs apart. Within one run the same ending gives the same name, so
// tests remove their file before the name is used again.
std::string TempName(const char* ext) {
  return testing::TempDir() + "klvr_gfx_" + std::to_string(getpid()) + ext;
}

TEST(Turtle, DrawsThePixelsOfItsMoves) {
  CanvasFixture canvas(12, 12, true);
  DrawColor(colorWhite);
  // BR2BD2 moves without drawing to (2, 2). N makes R4 draw to (6, 2) and return, so D3 runs from
  // (2, 2) to (2, 5), where the pen stays.
  DrawTurtle("BR2BD2NR4D3", 0, 0);  // A line right and back, then down from the same start.
  for (int x = 2; x <= 6; x++) EXPECT_EQ(GetXY(x, 2), 0xffffff) << x;
  for (int y = 3; y <= 5; y++) EXPECT_EQ(GetXY(2, y), 0xffffff) << y;
  EXPECT_EQ(GetXY(7, 2), 0);
  EXPECT_EQ(GetXY(3, 3), 0);
  EXPECT_EQ(gi.nPenX, 2);
  EXPECT_EQ(gi.nPenY, 5);
}

TEST(Primitives, LinesCoverTheSamePixelsFromEitherEnd) {
  CanvasFixture a(12, 6, false);
  DrawColor(colorWhite);
  // The line falls 3 rows over 10 columns, so at x = 5 it lies exactly between rows 1 and 2.
  // Rounding that depended on the direction would pick different pixels here.
  DrawLine(10, 0, 0, 3);
  std::string first;
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 12; x++) first += static_cast<char>('0' + GetXY(x, y));
  // The first line must be wiped before the reverse one is drawn, or its pixels would hide any
  // that the second leaves out.
  DrawColor(colorBlack);
  DrawBlock(0, 0, 11, 5);
  DrawColor(colorWhite);
  DrawLine(0, 3, 10, 0);
  std::string second;
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 12; x++) second += static_cast<char>('0' + GetXY(x, y));
  EXPECT_EQ(first, second);
}

TEST(Primitives, FilledEllipseEndsAndFillStopsOnItsOwnColour) {
  CanvasFixture canvas(40, 40, true);
  DrawColor(colorWhite);
  DrawEllipse2(10, 10, 30, 30);
  EXPECT_EQ(GetXY(20, 20), 0xffffff);
  // A corner of the bounding box lies outside the curve, so it stays black even though the ellipse
  // is filled.
  EXPECT_EQ(GetXY(10, 10), 0);
  DrawColor(colorRed);
  DrawFill(0, 0, rgbbmp[colorBlack]);  // Fill colour equals the area colour: returns at once.
  // The ellipse leaves a black margin all round, so a fill from one corner must travel around it
  // to reach (39, 39).
  DrawFill(0, 0, rgbbmp[colorRed]);
  EXPECT_EQ(GetXY(0, 0), rgbbmp[colorRed]);
  EXPECT_EQ(GetXY(39, 39), rgbbmp[colorRed]);
  EXPECT_EQ(GetXY(20, 20), 0xffffff);
}

// Flood fills of areas whose border grows far past any small queue, and of halves split by a diagonal line
// that only a fill through corners would cross.
TEST(Primitives, FloodFillLeavesNoHolesAndKeepsToFourNeighbours) {
  struct Case {
    const char* name;
    int w, h;
    bool fPalette;
    void (*draw)(int w, int h);
    int x, y;  // Start of the fill.
    // Exact number of pixels expected, or -1 to check only for holes and a minimum area.
    long cFilled;
  } rgCase[] = {
      {"open square from its centre", 700, 700, false, [](int, int) {}, 350, 350, 700L * 700},
      {"wheel wedge", 900, 900, true,
       [](int w, int h) {
         // The two lines cross at (450, 450), so the start at (600, 600) lies in the quarter
         // towards the bottom right, and the canvas corners stay outside the circle.
         DrawCircle(0, 0, w - 1, h - 1);
         DrawLine(w / 2, 0, w / 2, h - 1);
         DrawLine(0, h / 2, w - 1, h / 2);
       },
       600, 600, -1},
      {"half below a diagonal", 400, 300, false, [](int w, int h) { DrawLine(0, 0, w - 1, h - 1); }, 10, 250, -1},
  };
  for (const Case& c : rgCase) {
    CanvasFixture canvas(c.w, c.h, !c.fPalette);
    DrawColor(colorWhite);
    c.draw(c.w, c.h);
    DrawColor(colorRed);  // On the palette canvas the fill takes the pen's twin, light red.
    int kvFill = c.fPalette ? (colorRed ^ 8) : rgbbmp[colorRed];
    DrawFill(c.x, c.y, kvFill);
    // cHoles counts pairs of neighbours, so one missed pixel can add up to four; only zero passes.
    long cFilled = 0, cHoles = 0;
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++) {
        int v = GetXY(x, y);
        cFilled += v == kvFill;
        // A pixel of paper beside a filled one is a hole: the area is 4-connected.
        if (v == 0)
          for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            if (GetXY(x + dx, y + dy) == kvFill && x + dx >= 0 && y + dy >= 0 && x + dx < c.w && y + dy < c.h) cHoles++;
          }
      }
    EXPECT_EQ(cHoles, 0) << c.name;
    if (c.cFilled >= 0) {
      EXPECT_EQ(cFilled, c.cFilled) << c.name;
    }
    EXPECT_GT(cFilled, 1000) << c.name;
    EXPECT_EQ(GetXY(c.w - 1, 0), c.cFilled > 0 ? kvFill : 0) << c.name;  // Outside the area, or the area's corner.
  }
}

TEST(GlyphTables, EveryStringParsesAndStaysInItsBox) {
  // The limits are inclusive and relative to the pen start: the top left of the cell for text, the
  // centre for the other glyphs.
  struct Table {
    const char* name;
    const char* const* rg;
    int c, xLo, yLo, xHi, yHi;
  };
  const Table rgTable[] = {
      {"szDrawCh", szDrawCh.data(), cDrawCh, 0, 0, 5, 8},
      {"szDrawSign", szDrawSign.data(), cDrawSign, -4, -4, 4, 4},
      {"szDrawSign2", szDrawSign2.data(), cDrawSign, -8, -8, 8, 8},
      {"szDrawSign3", szDrawSign3.data(), cDrawSign, -12, -12, 12, 12},
      {"szDrawHouse", szDrawHouse.data(), cDrawSign, -4, -4, 4, 4},
      {"szDrawHouse2", szDrawHouse2.data(), cDrawSign, -8, -8, 8, 8},
      {"szDrawHouse3", szDrawHouse3.data(), cDrawSign, -12, -12, 12, 12},
      {"szDrawObjectDef", szDrawObjectDef.data(), cDrawObject, -4, -4, 4, 4},
      {"szDrawObjectDef2", szDrawObjectDef2.data(), cDrawObject, -8, -8, 8, 8},
      {"szDrawAspectDef", szDrawAspectDef.data(), cDrawAspect, -4, -4, 4, 4},
      {"szDrawAspectDef2", szDrawAspectDef2.data(), cDrawAspect, -8, -8, 8, 8},
  };
  for (const Table& t : rgTable) {
    for (int i = 0; i < t.c; i++) {
      const char* s = t.rg[i];
      if (s[0] == 'T') continue;  // Shown by the object's name.
      TurtleBox box;
      char chBad = 0;
      ASSERT_TRUE(FTurtleBounds(s, &box, &chBad)) << t.name << "[" << i << "] bad '" << chBad << "'";
      // A string that draws nothing, such as a blank character, has no extent to compare.
      if (!box.fDrawn) continue;
      EXPECT_TRUE(box.xMin >= t.xLo && box.xMax <= t.xHi && box.yMin >= t.yLo && box.yMax <= t.yHi)
          << t.name << "[" << i << "] spans " << box.xMin << ".." << box.xMax << ", " << box.yMin << ".." << box.yMax;
    }
  }
  // The box check would still pass if entries were swapped, so a few strings are pinned to their
  // index. Text starts at code 32, which puts 'A' at 33.
  EXPECT_STREQ(szDrawCh['A' - 32], "BD6U4E2F2D2NL4D2");
  EXPECT_STREQ(szDrawCh['-' - 32], "BD3R4");
  EXPECT_STREQ(szDrawObjectDef[objSun], "U0BH3DGD2FDRFR2ERUEU2HULHL2GL");
  EXPECT_STREQ(szDrawAspectDef[aspParallel], "BU4BLD8BR2U8");
}

TEST(BmpFiles, TrueColourFileOpensInNetpbmWithItsPixels) {
  CanvasFixture canvas(5, 3, true);
  DrawColor(colorRed);
  DrawPoint(4, 2);
  std::string name = TempName(".bmp");
  FILE* f = fopen(name.c_str(), "wb");
  WriteBmp2(gi.bmpCanvas, f);
  // The file must be closed before netpbm opens it, or buffered bytes could still be missing.
  fclose(f);
  std::string ppm = SzCommandOutput("bmptopnm -quiet " + name + " | pnmtoplainpnm");
  // The eight characters cover the magic number, the size 5 by 3 and the first digit of the
  // maximum value 255.
  EXPECT_EQ(ppm.substr(0, 8), "P3\n5 3\n2");
  EXPECT_NE(ppm.find("255 0 0 \n"), std::string::npos) << ppm;  // The last pixel of the last row.
  Bitmap back;
  f = fopen(name.c_str(), "rb");
  // Reading the file with the program's own reader checks that writer and reader agree, apart from
  // what netpbm makes of it.
  ASSERT_TRUE(FReadBmp(back, f));
  fclose(f);
  EXPECT_EQ(back.xSize, 5);
  EXPECT_EQ(BmpGetXY(back, 4, 2), rgbbmp[colorRed]);
  EXPECT_EQ(BmpGetXY(back, 0, 0), 0);
  remove(name.c_str());
}

TEST(BmpFiles, PaletteCanvasWritesFourAndOneBitFiles) {
  for (int fColor : {1, 0}) {
    // BMP rows are padded to four bytes. At one bit a pixel, 32 pixels fill that exactly, so the
    // 33rd needs a second group.
    CanvasFixture canvas(33, 4, false);
    gs.fColorGraphics = fColor;
    DrawColor(colorYellow);
    DrawLine(0, 1, 32, 1);
    std::string name = TempName(".bmp");
    FILE* f = fopen(name.c_str(), "wb");
    WriteBmp(f);
    fclose(f);
    // pamcut keeps the single pixel at column 32, row 1, which is the far end of the line.
    std::string ppm = SzCommandOutput("bmptopnm -quiet " + name + " | pamcut 32 1 1 1 | pnmtoplainpnm");
    EXPECT_NE(ppm.find(fColor ? "255 255 0" : "1"), std::string::npos) << fColor << ppm;
    remove(name.c_str());
  }
}

TEST(XBitmap, EveryStyleOpensInXbmtopbmAlike) {
  CanvasFixture canvas(20, 3, false);
  DrawColor(colorWhite);
  DrawLine(0, 1, 19, 1);
  std::string first;
  for (char style : {'N', 'C', 'V'}) {
    // The space and hyphen cannot appear in a C identifier, and an XBM file is C source, so the
    // writer has to turn the name into a valid one.
    std::string name = TempName("-my chart.xbm");
    FILE* f = fopen(name.c_str(), "w");
    WriteXBitmap(f, name, style);
    fclose(f);
    std::string pbm = SzCommandOutput("xbmtopbm '" + name + "' | pnmtoplainpnm");
    EXPECT_EQ(pbm.substr(0, 8), "P1\n20 3\n");
    // The first style's picture becomes the reference for the later ones.
    if (first.empty()) first = pbm;
    EXPECT_EQ(pbm, first) << style;
    remove(name.c_str());
  }
  // Dark pixels are set bits: row 1 is light, rows 0 and 2 dark.
  EXPECT_NE(first.find("00000000000000000000"), std::string::npos) << first;
  // The directory goes, the name is cut at its first dot, and the hyphen becomes an underscore.
  EXPECT_EQ(SzBitmapIdentifier("dir/my-chart.v1.xbm"), "my_chart");
  // A C identifier cannot start with a digit, hence the underscore in front.
  EXPECT_EQ(SzBitmapIdentifier("7.xbm"), "_7");
}

}  // namespace
