#include "graphics/devices/ps.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/model/consts.h"
#include "core/text/messages.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int cPsUnits = 11;          // Device units a point: 1/11 point.
constexpr int cStrokeBatch = 2000;    // Counted segments (2 each) before a stroke is forced.
constexpr int cTextFontSize = 44;     // Times-Roman size per text size unit, in device units.
constexpr int cCourierFontSize = 55;  // Courier size per text size unit.
constexpr int cFontCourier = 6;
constexpr int cPointsPerInch = 72;
constexpr int cPageMargin = 9;                            // Points left free at each edge of the page's bounding box.
constexpr const char* szCreationDate = "September 2021";  // Fixed, so that output stays repeatable.
constexpr const char* szTextFont = "Times-Roman";

// The procedure set written into every file. sf selects a font, rf fills and rc clips a rectangle (level 1
// stand-ins for the level 2 operators), center shows a string centred on a point, c sets the colour, d draws a
// dot, l and t draw a line from a new point or on from the current one, el and ef stroke and fill an ellipse.
constexpr const char* szPsFunctions[] = {
    "/languagelevel where{pop languagelevel}{1}ifelse 2 lt{",
    "/sf{exch findfont exch dup type/arraytype eq{makefont}{scalefont}ifelse setfont}bind def",
    "/rf{gsave newpath",
    "4 -2 roll moveto dup 0 exch rlineto exch 0 rlineto neg 0 exch rlineto closepath",
    "fill grestore}bind def",
    "/rc{newpath",
    "4 -2 roll moveto dup 0 exch rlineto exch 0 rlineto neg 0 exch rlineto closepath",
    "clip newpath}bind def",
    "}{/sf/selectfont load def/rf/rectfill load def/rc/rectclip load def}ifelse",
    "/center{0 begin gsave dup 4 2 roll translate newpath 0 0 moveto false charpath flattenpath pathbbox /URy exch "
    "def/URx exch def/LLy exch def/LLx exch def URx LLx sub 0.5 mul LLx add neg URy LLy sub 0.5 mul LLy add neg 0 0 "
    "moveto rmoveto show grestore end}bind def",
    "/center load 0 4 dict put",
    "/c{setrgbcolor}bind def",
    "/d{moveto 0 0 rlineto}bind def",
    "/l{4 2 roll moveto lineto}bind def",
    "/t{lineto}bind def",
    "/el{newpath matrix currentmatrix 5 1 roll translate scale 0 0 1 0 360 arc setmatrix stroke}bind def",
    "/ef{newpath matrix currentmatrix 5 1 roll translate scale 0 0 1 0 360 arc fill setmatrix stroke}bind def",
};

void PsF(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PsF(const char* format, ...) {
  if (gi.fileGraphicsOut == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(gi.fileGraphicsOut, format, args);
  va_end(args);
}

void ClearPoint() {
  gi.fPointSet = 0;
  gi.nPointX = gi.nPointY = -1;
}

void SetPoint(int x, int y) {
  gi.fPointSet = 1;
  gi.nPointX = x;
  gi.nPointY = y;
}

// A file name may hold anything; in a comment line a control character would end the comment.
std::string SzTitle(const std::string& name) {
  std::string sz = name;
  for (char& ch : sz)
    if (static_cast<unsigned char>(ch) < ' ' || ch == '\x7f') ch = '_';
  return sz;
}

std::string SzPsString(std::string_view text) {
  std::string sz;
  for (char ch : text) {
    if (ch == '(' || ch == ')' || ch == '\\') sz += '\\';
    sz += ch;
  }
  return sz;
}

int PagePoints(double inches) {
  return static_cast<int>(cPointsPerInch * inches + 0.5);
}

bool FFontsOn() {
  return gs.nSystemFonts != 0;
}

void WriteFontLine(const char* name, int size) {
  PsF("/%s[%d 0 0 -%d 0 0]sf\n", name, size, size);
}

}  // namespace

void PsBegin() {
  // Nothing of an earlier PostScript chart of the run carries over.
  gi.nStrokeQueue = 0;
  gi.nCapNow = 0;
  gi.nDashNow = 0;
  gi.nPsFontNow = 0;
  gi.rLineWidthNow = 1.0;
  gi.kPen = -1;
  ClearPoint();
  int w = gs.nPixelsX, h = gs.nPixelsY;
  PsF("%%!PS-Adobe-2.0%s", gi.fEncapsulated ? " EPSF-2.0" : "");
  PsF("\n%%%%Title: %s\n", SzTitle(gi.szGraphicsFile).c_str());
  PsF("%%%%Creator: %s %s\n", szAppName, szVersionCore);
  PsF("%%%%CreationDate: %s\n", szCreationDate);
  if (gi.fEncapsulated) {
    PsF("%%%%BoundingBox: 0 0 %d %d\n", w, h);
    PsF("%%%%EndComments\n%%%%BeginSetup\n");
    for (const char* sz : szPsFunctions) PsF("%s\n", sz);
    PsF("%%%%EndSetup\n");
    PsF("0 0 %d %d rc\n", w, h);
  } else {
    PsF("%%%%Pages: 1 1\n%%%%DocumentFonts: (atend)\n");
    PsF("%%%%BoundingBox: %d %d %d %d\n", cPageMargin, cPageMargin, PagePoints(gs.rPaperWidthIn) - cPageMargin,
        PagePoints(gs.rPaperHeightIn) - cPageMargin);
    PsF("%%%%EndComments\n%%%%BeginProcSet: common\n");
    for (const char* sz : szPsFunctions) PsF("%s\n", sz);
    PsF("%%%%EndProcSet\n%%%%Page: 1 1\n");
  }
  if (FFontsOn()) WriteFontLine(szTextFont, cTextFontSize * gi.nTextSize);
  PsF("gsave\n");
  PsLineWidth(gs.fHeavyLines ? 2 * gi.nPenWidthBase : gi.nPenWidthBase / 2);
  ClearPoint();
  PrintProgress("Creating PostScript chart file.");
}

void PsEnd() {
  PsStrokeForce();
  if (gi.fEncapsulated) {
    PsF("%%%%EOF\n");
    return;
  }
  PsF("showpage\n%%%%PageTrailer\n%%%%Trailer\n%%%%DocumentFonts: %s\n", szTextFont);
  if (gs.nSystemFonts >= 1) {
    for (int i = 1; i <= 5; i++) PsF("%%%%+ %s\n", rgszFontName[i]);
    PsF("%%%%+ Courier\n");
    for (int i = 7; i <= 8; i++) PsF("%%%%+ %s\n", rgszFontName[i]);
  }
}

void PsStroke(int n) {
  gi.nStrokeQueue += n;
  if (gi.nStrokeQueue > cStrokeBatch) {
    PsF("stroke\n");
    gi.nStrokeQueue = 0;
    ClearPoint();
  }
}

void PsStrokeForce() {
  if (gi.nStrokeQueue <= 0) return;
  PsF("stroke\n");
  gi.nStrokeQueue = 0;
  ClearPoint();
}

void PsLineCap(int cap) {
  if (cap == gi.nCapNow) return;
  PsStrokeForce();
  PsF("%d setlinecap\n", cap);
  gi.nCapNow = cap;
}

void PsDash(int n) {
  if (n == gi.nDashNow) return;
  PsStrokeForce();
  if (n == 0)
    PsF("[");
  else
    PsF("[%d %d", cPsUnits, cPsUnits * n);
  PsF("]0 setdash\n");
  gi.nDashNow = n;
}

void PsLineWidth(int width) {
  if (static_cast<double>(width) == gi.rLineWidthNow) return;
  PsStrokeForce();
  PsF("%d setlinewidth\n", width);
  gi.rLineWidthNow = width;
}

void PsFont(int font) {
  if (font == gi.nPsFontNow || !FFontsOn()) return;
  if (font < 0 || font >= cFont) return;
  PsStrokeForce();
  if (font == 0)
    WriteFontLine(szTextFont, cTextFontSize * gi.nTextSize);
  else if (font == cFontCourier)
    WriteFontLine("Courier", cCourierFontSize * gi.nTextSize);
  else
    WriteFontLine(rgszFontName[font], cPsUnits * gi.nGlyphUnit);
  gi.nPsFontNow = font;
}

void PsPageSetup() {
  if (gi.fEncapsulated) {
    PsF("0 %d translate\n", gs.nPixelsY);
  } else {
    // Any positive layout is upright, any negative one turned; 0 is chosen from the canvas shape and kept.
    if (gs.nPaperLayout == 0) gs.nPaperLayout = gs.nPixelsX > gs.nPixelsY ? -1 : 1;
    int P = PagePoints(gs.rPaperWidthIn), Q = PagePoints(gs.rPaperHeightIn);
    if (gs.nPaperLayout > 0) {
      PsF("%d %d translate\n", (P - gs.nPixelsX) / 2, (Q + gs.nPixelsY) / 2);
    } else {
      PsF("%d %d translate\n", (P + gs.nPixelsY) / 2, (Q + gs.nPixelsX) / 2);
      PsF("-90 rotate\n");
    }
  }
  PsF("1 -1 scale\n");
  gs.nPixelsX *= cPsUnits;
  gs.nPixelsY *= cPsUnits;
  gs.nGlyphScalePct *= cPsUnits;
  gi.nGlyphUnit *= cPsUnits;
  PsF("1 %d div dup scale\n", cPsUnits);
}

void PsColor(int k) {
  if (k == gi.kPen) return;
  PsStrokeForce();
  int kv = rgbbmp[k & (cPalette - 1)];
  PsF("%.2f %.2f %.2f c\n", (kv & 0xFF) / 255.0, ((kv >> 8) & 0xFF) / 255.0, ((kv >> 16) & 0xFF) / 255.0);
}

void PsPoint(int x, int y) {
  PsLineCap(1);
  PsF("%d %d d\n", x, y);
  SetPoint(x, y);  // The dot leaves the path's current point on it.
  PsStroke(2);
}

void PsSpot(int x, int y) {
  int width = static_cast<int>(gi.rLineWidthNow);
  PsLineWidth(width * 3);
  DrawPoint(x, y);
  PsLineWidth(width);
}

void PsBlock(int x1, int y1, int x2, int y2) {
  int q = gi.nPenWidthBase / 4;
  PsF("%d %d %d %d rf\n", std::max(0, x1 - q), std::max(0, y1 - q), x2 - x1 + q, y2 - y1 + q);
}

void PsLine(int x1, int y1, int x2, int y2, int dash) {
  PsLineCap(1);
  PsDash(dash);
  if (gi.fPointSet && x1 == gi.nPointX && y1 == gi.nPointY)
    PsF("%d %d t\n", x2, y2);
  else
    PsF("%d %d %d %d l\n", x1, y1, x2, y2);
  SetPoint(x2, y2);
  PsStroke(2);
}

namespace {
void PsEllipseCommand(int x1, int y1, int x2, int y2, const char* op) {
  PsLineCap(0);
  PsStrokeForce();
  PsDash(0);
  PsF("%d %d %d %d %s\n", std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2, (x1 + x2) / 2, (y1 + y2) / 2, op);
  ClearPoint();  // The ellipse procedures start a new path.
}
}  // namespace

void PsEllipse(int x1, int y1, int x2, int y2) {
  PsEllipseCommand(x1, y1, x2, y2, "el");
}

void PsFillEllipse(int x1, int y1, int x2, int y2) {
  PsEllipseCommand(x1, y1, x2, y2, "ef");
}

void PsText(int x, int y, std::string_view text, int font) {
  PsFont(font);
  PsF("%d %d(%s)center\n", x, y, SzPsString(text).c_str());
}
