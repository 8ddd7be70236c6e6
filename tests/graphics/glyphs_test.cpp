// The turtle language at the ends of its strings and counts, the text font, and the glyphs as the program draws
// them: -YXD and -YXA forms, and glyph characters that no one-byte font can hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_program.h"
#include "core/expression/variables.h"
#include "core/model/settings.h"
#include "graphics/bitmap.h"
#include "graphics/glyphs/draw.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/glyphs/turtle.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

const std::vector<std::string> kChart = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};

std::vector<std::string> Args(std::vector<std::string> more) {
  std::vector<std::string> v = kChart;
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

// A true-colour canvas on the bitmap device, glyph unit 1, with errors reported and survived as under -Q.
struct Canvas {
  Canvas(int w, int h) {
    gi.fToFile = 1;
    gi.nDeviceNow = gdevBitmap;
    gi.fCanvasRgbNow = 1;
    gs.nPixelsX = w;
    gs.nPixelsY = h;
    FAllocateBmp(gi.bmpCanvas, w, h);
    gi.nCanvasX = w;
    gi.nCanvasY = h;
    gi.nGlyphUnit = 1;
    gi.nUnitsPerPixel = 1;
    us.fPromptLoop = 1;
    DrawColor(colorBlack);
    DrawBlock(0, 0, w - 1, h - 1);
    DrawColor(colorWhite);
  }
  ~Canvas() {
    gi = GraphicState{};
    gs = GraphicOptions{};
    us.fPromptLoop = 0;
  }
  int Lit(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++) n += GetXY(x, y) != 0;
    return n;
  }
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t i = text.find(what); i != std::string::npos; i = text.find(what, i + 1)) n++;
  return n;
}

TEST(TurtleEnds, APrefixWithoutItsDirectionStopsAtTheEndOfTheString) {
  for (const char* s : {"R2B", "R2N", "r2n"}) {
    Canvas canvas(8, 4);
    testing::internal::CaptureStderr();
    DrawTurtle(s, 1, 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "Bad draw turtle action character"), 1) << s << ": " << err;
    EXPECT_EQ(gi.nPenX, 3) << s;
    EXPECT_EQ(gi.nPenY, 1) << s;
    EXPECT_EQ(canvas.Lit(0, 0, 7, 3), 3) << s;  // Only the line of the first move.
  }
}

TEST(TurtleEnds, ABadLetterIsAMoveOfNoLengthAndTheGlyphGoesOn) {
  Canvas canvas(12, 4);
  testing::internal::CaptureStderr();
  DrawTurtle("R2Q3R2", 1, 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(err, "Bad draw turtle action character: 'Q'"), 1) << err;
  EXPECT_EQ(gi.nPenX, 5);
  EXPECT_EQ(canvas.Lit(0, 0, 11, 3), 5);  // Both good moves, joined where the bad one stood.
}

// The size and place that the object glyph hook sees: smaller Uranian points and a raised line of dwarf planets
// in one font, larger planet symbols among the Unicode ones.
TEST(GlyphHooks, TheObjectHookSeesEachFontsSizeAndShift) {
  struct Case {
    int font, obj, size, dy;
  };
  const Case cases[] = {
      {5, objSun, 100, 0},   {5, objCupido, 85, 0},  {5, objPoseidon, 85, 0},  {5, objVulcan, 100, 0},
      {5, objEris, 100, -1}, {5, objSedna, 100, -1}, {5, objMakemake, 100, 0}, {6, objMercury, 125, 0},
      {6, objMars, 125, 0},  {6, objSun, 135, 0},    {6, objSaturn, 135, 0},   {0, objCupido, 100, 0},
  };
  for (const Case& c : cases) {
    Canvas canvas(40, 40);
    gi.nGlyphUnit = 2;
    gs.nSystemFonts = c.font * 10;  // The objects' digit.
    gs.fObjectLabels = true;
    us.szHookObjFont = "=A @Z =B @Y";
    DrawObject(c.obj, 20, 20);
    EXPECT_EQ(NExpGet(1), c.size) << "font " << c.font << " object " << c.obj;
    EXPECT_EQ(NExpGet(2), 20 + c.dy * gi.nGlyphUnit) << "font " << c.font << " object " << c.obj;
    us.szHookObjFont.clear();
  }
}

TEST(TurtleEnds, AHugeCountIsHeldAtTheLimit) {
  for (const char* s : {"R2000000000", "R99999999999999999999999"}) {
    Canvas canvas(8, 2);
    DrawTurtle(s, 0, 0);
    EXPECT_EQ(gi.nPenX, cTurtleCountMax) << s;
    EXPECT_EQ(canvas.Lit(0, 0, 7, 0), 8) << s;
    TurtleBox box;
    char chBad = 0;
    ASSERT_TRUE(FTurtleBounds(s, &box, &chBad));
    EXPECT_EQ(box.xMax, cTurtleCountMax);
  }
}

TEST(TextFont, EveryPrintableCodeHasAGlyphAndTheDegreeSignIsARingAtTheTop) {
  for (int ch = 33; ch <= 255; ch++) {
    bool fBlank = ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 || ch == 0x9D || ch == 0xA0;
    EXPECT_EQ(*szDrawCh[ch - 32] == '\0', fBlank) << "code " << ch;
  }
  Canvas canvas(16, 16);
  DrawSz("\xB0", 0, 0, dtLeft | dtTop);   // One pixel a grid step: grid point (x, y) is pixel (1 + x, y).
  EXPECT_EQ(canvas.Lit(0, 0, 15, 2), 6);  // A ring of six points in the top three rows of the cell,
  EXPECT_EQ(canvas.Lit(0, 3, 15, 15), 0);
  EXPECT_EQ(GetXY(2, 1), 0);  // open in the middle.
}

TEST(GlyphSwitches, OneFormSetsOnlyTheSingleSizeStringAndItsErrorsNameTheLetter) {
  ProgramRun r = RunProgram(Args({"-YXD1", "Sun", "R4Q", "-Xbw", "-Xo", "o.bmp"}));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Kelvoran: Bad draw turtle action character: 'Q'"), std::string::npos) << r.err;
  r = RunProgram(Args({"-YXA1", "Square", "U3Z", "-XA", "-Xbw", "-Xo", "o.bmp"}));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("character: 'Z'"), std::string::npos) << r.err;
  // The full form takes both strings and nothing more.
  r = RunProgram(Args({"-YXD", "Sun", "R4", "U4K", "-Xbw", "-Xo", "o.bmp"}));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("character: 'K'"), std::string::npos) << r.err;
  r = RunProgram(Args({"-YXD", "Sun", "R4", "U4", "-Xbw", "-Xo", "o.bmp"}));
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST(GlyphFonts, CodePointsBeyondOneByteAreDrawnAsTurtleGlyphsInPostScript) {
  // Text in Courier, objects in the Unicode font: the Sun is 9737, the Moon 9789, Venus 9792. Cut to one byte
  // they would be a tab, '=' and '@'.
  ScratchDir dir;
  ProgramRun r = RunProgramIn(dir, Args({"-YXf", "60060", "-Xp", "-Xo", "f.eps"}));
  ASSERT_EQ(r.code, 0) << r.err;
  std::string eps = dir.Read("f.eps");
  for (const char* bad : {"(\t)center", "(=)center", "(@)center"}) EXPECT_EQ(eps.find(bad), std::string::npos) << bad;
  // With objects in a one-byte font the same chart writes its object glyphs as characters.
  r = RunProgramIn(dir, Args({"-YXf", "60020", "-Xp", "-Xo", "g.eps"}));
  ASSERT_EQ(r.code, 0) << r.err;
  std::string g = dir.Read("g.eps");
  EXPECT_NE(g.find("(Q)center"), std::string::npos);  // The Sun in that font.
  EXPECT_GT(Count(g, ")center"), Count(eps, ")center"));
}

}  // namespace

TEST(GlyphTables, TheMidheavenReadsMcAndTheImumCoeliIcInBothSizes) {
  // The first letter stands left of the pen start. The top row of an "I" is its bar; that of an "M" holds only
  // the tops of its two legs.
  constexpr int kIc = 25, kMc = 31;
  for (const auto* table : {&szDrawObjectDef, &szDrawObjectDef2}) {
    for (int obj : {kIc, kMc}) {
      Canvas canvas(40, 40);
      DrawTurtle((*table)[obj], 20, 20);
      int yTop = -1, nTop = 0;
      for (int y = 0; y < 40 && yTop < 0; y++)
        if (canvas.Lit(0, y, 19, y) > 0) yTop = y;
      ASSERT_GE(yTop, 0);
      for (int x = 0; x < 20; x++) nTop += GetXY(x, yTop) != 0 && (x == 0 || GetXY(x - 1, yTop) == 0);
      EXPECT_EQ(nTop, obj == kMc ? 2 : 1) << "object " << obj << (table == &szDrawObjectDef ? " half" : " full");
    }
  }
}
