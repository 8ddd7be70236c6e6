/*
 * Draws text, signs, houses, objects, aspects and stars around a given point. The glyph methods
 * take their font from a digit of gs.nSystemFonts, look up a character and let a user hook change
 * it through AdjustGlyph. PostScript and metafile output can then take the font character;
 * otherwise a turtle string is drawn. Turtle strings are scaled by gi.nGlyphUnit, which DrawSz and
 * TurtleAt change for a while and must put back, since the callers share it.
 */
#include "graphics/glyphs/draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/swiss/extra_lib.h"
#include "core/base/colors.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/consts.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/bitmap.h"
#include "graphics/devices/metafile.h"
#include "graphics/devices/ps.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/glyphs/turtle.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

// The order matters: the values index the powers of ten in FontDigit, from the highest digit down.
enum { classText, classSign, classHouse, classObject, classAspect };
enum { fontTurtle = 0, fontEnigma = 3, fontHamburg = 4, fontAstronomicon = 5, fontUnicode = 6, fontTimes = 7 };
enum { alignCentreTop = 6, alignCentreBottom = 14 };
constexpr int nSizeDefault = 100;
// Sizes in percent that the glyph hooks see for some fonts: the Uranian points of Astronomicon are drawn smaller,
// the Unicode planet symbols larger, Mercury to Mars a little less so.
constexpr int nSizeUranianAstronomicon = 85;
constexpr int nSizeInnerUnicode = 125;
constexpr int nSizeUnicode = 135;
constexpr int cchFallback = 3;
constexpr int cNameLines = 9;  // Device pixels below a star for its name.

int FontDigit(int cls) {
  // With 12345 text takes font 1, signs 2, houses 3, objects 4 and aspects 5. The sign of the
  // setting is ignored.
  static constexpr int rgPow[] = {10000, 1000, 100, 10, 1};
  return std::abs(gs.nSystemFonts) / rgPow[cls] % 10;
}

int VariantDigit(int iFromTop) {
  // From the top the digits serve Capricorn, Uranus, Pluto and Lilith: 2132 means variant 2 of
  // Capricorn, 1 of Uranus, 3 of Pluto and 2 of Lilith.
  static constexpr int rgPow[] = {1000, 100, 10, 1};
  return gs.nGlyphVariants / rgPow[iFromTop] % 10;
}

// A font character on the vector devices; true when written.
bool FWriteFontChar(int ch, int x, int y, int font, int dyMeta) {
  int dev = DeviceNow();
  // The character is written as a single byte, so codes above 255, such as the zodiac signs of the
  // Unicode font, are refused here and the caller draws the turtle glyph.
  if (font <= 0 || ch <= 0 || ch > 255 || !gi.fToFile) return false;
  std::string text(1, static_cast<char>(ch));
  if (dev == gdevPostScript) {
    PsText(x, y, text, font);
    return true;
  }
  if (dev == gdevMetafile) {
    MetaText(x, y + dyMeta * gi.nGlyphUnit, font, alignCentreBottom, text);
    return true;
  }
  return false;
}

// Draws s with the unit divided by div.
void TurtleAt(const char* s, int x, int y, int div) {
  int unit = gi.nGlyphUnit;
  gi.nGlyphUnit = unit / div;
  DrawTurtle(s, x, y);
  gi.nGlyphUnit = unit;
}

// Picks the finest drawing that the unit divides evenly, as a rounded unit would shrink the glyph.
// Unit 6 draws s3 at 2, unit 4 draws s2 at 2, and unit 5 draws s1 at 5. An absent or empty finer
// string is passed over.
void DrawTurtle123(const char* s1, const char* s2, const char* s3, int x, int y) {
  int u = gi.nGlyphUnit;
  if (u % 3 == 0 && s3 != nullptr && *s3)
    TurtleAt(s3, x, y, 3);
  else if (u % 2 == 0 && s2 != nullptr && *s2)
    TurtleAt(s2, x, y, 2);
  else
    DrawTurtle(s1, x, y);
}

const std::string& HookOf(int cls) {
  switch (cls) {
    case classSign: return us.szHookSignFont;
    case classHouse: return us.szHookHouseFont;
    case classObject: return us.szHookObjFont;
    default: return us.szHookAspFont;
  }
}

}  // namespace

// Hands the glyph to the hook in variables 21 to 26 and reads back 22 to 26; the index in 21 is
// input only. Results are not checked here, so callers must test the font before they use it.
void AdjustGlyph(int* ch, int* x, int* y, int* font, int* size, int index, const std::string& hook) {
  if (!FHookOn(hook)) return;
  ExpSetN(21, index);
  ExpSetN(22, *ch);
  ExpSetN(23, *font);
  ExpSetN(24, *x);
  ExpSetN(25, *y);
  ExpSetN(26, *size);
  RunHook(hook);
  *ch = NHookGet(22, *ch);
  *font = NHookGet(23, *font);
  *x = NHookGet(24, *x);
  *y = NHookGet(25, *y);
  *size = NHookGet(26, *size);
}

void DrawSz(std::string_view text, int x, int y, int flags) {
  int f = (flags & dtScale2) ? gi.nTextStep : (flags & dtScale) ? 2 * gi.nGlyphUnit : 2 * gi.nUnitsPerPixel;
  int unit = gi.nGlyphUnit;
  // A character cell is 3f wide and 4f high, while the turtle strings work in half steps of f.
  gi.nGlyphUnit = f / 2;
  int len = static_cast<int>(text.size());
  x += f / 2;
  // Centres the line: three characters at f = 2 start at x + 1 - 9 = x - 8 and follow at x - 2 and
  // x + 4.
  if (!(flags & dtLeft)) x -= 3 * f * len / 2;
  if (flags & dtBottom)
    y -= 7 * f / 2;
  else if (!(flags & dtTop))
    y -= 10 * f / 4;
  if (flags & dtErase) {
    // Erasing changes the pen, and the text must still come out in the caller's colour.
    int kSave = gi.kPen;
    DrawColor(gi.kPaper);
    DrawBlock(x, y, x + 3 * len * f - 1, y + 4 * f);
    DrawColor(kSave);
  }
  int font = FontDigit(classText);
  int dev = gi.fToFile ? DeviceNow() : gdevWindow;
  if (dev == gdevPostScript && font != 0) {
    int s = gi.nTextStep;
    // PsText centres the whole line itself, so half the width and height are added back to the
    // corner found above.
    PsText(x + 3 * len * s / 2, y + 5 * s / 2, text, font == fontTimes ? 0 : font);
  } else {
    // Read as unsigned, because bytes from 128 up could otherwise be negative and fail the test
    // against 32. Control characters draw nothing but still take a cell.
    for (unsigned char c : text) {
      if (dev == gdevMetafile && font != 0) {
        MetaText(x + 3 * f / 2, y - f, font, alignCentreTop, std::string(1, static_cast<char>(c)));
      } else if (c >= 32) {
        DrawTurtle(szDrawCh[c - 32], x, y);
      }
      x += 3 * f;
    }
  }
  gi.nGlyphUnit = unit;
}

void DrawSign(int sign, int x, int y) {
  if (sign < 1 || sign > 12) return;
  int font = FontDigit(classSign), size = nSizeDefault;
  // i selects the turtle string and may point to the alternative Capricorn, while the hook still
  // gets the plain sign number.
  int i = sign;
  bool fAlt = sign == 10 && VariantDigit(0) == 2;
  if (fAlt && (font == fontTurtle || font == fontEnigma || font == fontHamburg)) i = iAltCapricorn;
  int ch = ChSignFont(font, i);
  if (font == fontEnigma || (font == fontAstronomicon && sign >= 5 && sign <= 8)) y -= gi.nGlyphUnit;
  if (font == fontHamburg) y += gi.nGlyphUnit;
  // The zodiac block of Unicode: sign 1 is 9800 and sign 12 is 9811.
  if (font >= fontUnicode) ch = 9799 + sign;
  AdjustGlyph(&ch, &x, &y, &font, &size, sign, HookOf(classSign));
  // A hook may return a font that does not exist; -1 makes FWriteFontChar refuse, and the turtle
  // glyph is drawn.
  if (font < 0 || font >= cFont) ch = -1;
  if (FWriteFontChar(ch, x, y, font, 7)) return;
  DrawTurtle123(szDrawSign[i], szDrawSign2[i], szDrawSign3[i], x, y);
}

void DrawHouse(int house, int x, int y) {
  if (house < 1 || house > 12) return;
  int font = FontDigit(classHouse), size = nSizeDefault;
  // Astronomicon has one character for each house, from 49 for house 1 to 60 for house 12. The
  // Unicode codes are the circled numbers from 9312.
  int ch = font == fontAstronomicon ? house + 48 : font >= fontUnicode ? 9311 + house : -1;
  AdjustGlyph(&ch, &x, &y, &font, &size, house, HookOf(classHouse));
  if (font < 0 || font >= cFont) ch = -1;
  int dev = gi.fToFile ? DeviceNow() : gdevWindow;
  // The circled numbers do not fit in a byte, so the vector devices get the house number as plain
  // digits.
  if (font >= fontUnicode && (dev == gdevPostScript || dev == gdevMetafile)) {
    std::string digits = std::to_string(house);
    if (dev == gdevPostScript)
      PsText(x, y, digits, font);
    else
      MetaText(x, y + 4 * gi.nGlyphUnit, font, alignCentreBottom, digits);
    return;
  }
  if (font == fontAstronomicon && FWriteFontChar(ch, x, y, font, 4)) return;
  DrawTurtle123(szDrawHouse[house], szDrawHouse2[house], szDrawHouse3[house], x, y);
}

void DrawObject(int obj, int x, int y) {
  if (!gs.fObjectLabels) return;
  bool fNoText = obj < 0;
  // A caller passes ~obj to forbid the name as a fallback: -6 means object 5 without text. Unlike
  // a minus sign, this works for object 0 too, which is passed as -1.
  if (fNoText) obj = ~obj;
  if (obj < 0 || obj >= cObj) return;
  int k = kObjB[obj];
  if (FHookOn(us.szHookObjColor)) {
    ExpSetN(25, obj);
    ExpSetN(26, k);
    RunHook(us.szHookObjColor);
    k = NHookGet(26, k);
    // A colour from the hook outside the 16 palette entries falls back to 0.
    if (k < 0 || k > 15) k = 0;
  }
  DrawColor(k);
  int font = FontDigit(classObject), size = nSizeDefault;
  int ch = ChObjectFont(font, obj);
  if (font == fontEnigma) y -= gi.nGlyphUnit;
  if (font == fontHamburg) {
    y += gi.nGlyphUnit;
    if (obj == objLilith && VariantDigit(3) == 2) ch = 96;
  }
  if (font == fontAstronomicon) {
    if (obj == objPluto && VariantDigit(2) >= 2) ch = VariantDigit(2) == 3 ? 96 : 95;
    if (obj == objUranus && VariantDigit(1) == 2) ch = 97;
    if (obj >= objFirstCusp && obj <= objLastCusp && us.fAnglesAsCusps) ch = obj + 27;
    if (obj >= objCupido && obj <= objPoseidon) size = nSizeUranianAstronomicon;
    if (obj == objEris || obj == objHaumea || obj == objGonggong || obj == objQuaoar || obj == objSedna)
      y -= gi.nGlyphUnit;
  }
  if (font >= fontUnicode) size = obj >= objMercury && obj <= objMars ? nSizeInnerUnicode : nSizeUnicode;
  AdjustGlyph(&ch, &x, &y, &font, &size, obj, HookOf(classObject));
  if (font < 0 || font >= cFont) ch = -1;
  if (FWriteFontChar(ch, x, y, font, 7)) return;
  int i = obj;
  auto fDefault = [&](int o) { return szDrawObject[o] == szDrawObjectDef[o]; };
  // The variants replace only the built-in drawing; a glyph that was redefined is left as it is.
  if (fDefault(obj)) {
    if (obj == objLilith && VariantDigit(3) >= 2) i = iAltLilith;
    if (obj == objPluto && VariantDigit(2) == 2) i = iAltPluto2;
    if (obj == objPluto && VariantDigit(2) == 3) i = iAltPluto3;
    if (obj == objUranus && VariantDigit(1) >= 2) i = iAltUranus;
    if (us.fAnglesAsCusps) {
      // Offsets from the first cusp to cusps 1, 4, 7 and 10, which are the four angles.
      static constexpr int rgCusp[] = {0, 3, 6, 9};
      for (int j = 0; j < 4; j++)
        if (obj == objFirstCusp + rgCusp[j]) i = iAltAngleCusp + j;
    }
  }
  const std::string& s = (gi.nGlyphUnit % 2 == 0 && !szDrawObject2[i].empty()) ? szDrawObject2[i] : szDrawObject[i];
  // Compares addresses, so s has to stay a reference; a copy would never match and the half-unit
  // string would be drawn at full size.
  bool fHalf = &s == &szDrawObject2[i];
  // A string that starts with T or t stands for an object without a drawing: the first three
  // characters of its name are written instead.
  if (!s.empty() && (s[0] == 'T' || s[0] == 't')) {
    if (fNoText) return;
    std::string name = szObjDisp[obj].substr(0, cchFallback);
    if (gs.fConstellationMap && obj == 130 && szObjDisp[obj] == szObjName[obj]) name = "M31";
    if (gs.fConstellationMap && obj == 93 && szObjDisp[obj] == szObjName[obj]) name = "Aln";
    DrawSz(name, x, y, dtScale2);
    return;
  }
  if (fHalf)
    TurtleAt(s.c_str(), x, y, 2);
  else
    DrawTurtle(s, x, y);
}

void DrawAspect(int asp, int x, int y) {
  // With parallels on, aspects 1 and 2 use entries 19 and 20 of the tables.
  if (us.fParallels && (asp == 1 || asp == 2)) asp += 18;
  if (asp < 1 || asp > cAspectAll) return;
  int font = FontDigit(classAspect), size = nSizeDefault;
  int ch = ChAspectFont(font, asp);
  if (font == fontEnigma || font == fontAstronomicon) y -= gi.nGlyphUnit;
  if (font == fontHamburg) y += gi.nGlyphUnit;
  if (font == fontAstronomicon) size = asp >= 13 && asp <= 18 ? 130 : 120;
  AdjustGlyph(&ch, &x, &y, &font, &size, asp, HookOf(classAspect));
  if (font < 0 || font >= cFont) ch = -1;
  if (FWriteFontChar(ch, x, y, font, 7)) return;
  if (gi.nGlyphUnit % 2 == 0 && !szDrawAspect2[asp].empty())
    TurtleAt(szDrawAspect2[asp].c_str(), x, y, 2);
  else
    DrawTurtle(szDrawAspect[asp], x, y);
}

// Finds two colours: kv is an RGB value for the true-colour canvas, k a palette index for the
// other devices and the name. Without a star the magnitude counts as 0 and no name is written.
void DrawStar(int x, int y, const ExtraStar* star) {
  double mag = star != nullptr ? star->rMagnitude : 0.0;
  int kOwn = star != nullptr ? star->kiColor : -1;
  int kv;
  if (gs.fColorGraphics) {
    if (kOwn >= 0 && kOwn < cPalette) {
      kv = rgbbmp[kOwn];
    } else {
      // Magnitude 0 gives 255 - 46 = 209, and 46 when colours are reversed. Faint stars stop at
      // 32, and a magnitude that is not finite gives 255.
      double g = 255.0 - std::floor((mag + 1.46) / 7.0 * 224.0);
      int n = std::isfinite(g) ? static_cast<int>(std::clamp(g, 32.0, 255.0)) : 255;
      if (gs.fReverseColors) n = 255 - n;
      kv = Rgb(n, n, n);
    }
  } else {
    kv = rgbbmp[gi.kPen & 15];
  }
  // A palette has no fine grays, so without a colour of its own a star falls into one of three
  // steps, split at magnitudes 2 and 4.
  int k = kOwn >= 0 && kOwn < cPalette ? kOwn : mag < 2.0 ? gi.kInk : mag < 4.0 ? gi.kLight : gi.kDim;
  if (gi.fToFile && DeviceNow() == gdevBitmap && gi.fCanvasRgbNow) {
    SetXY(x, y, kv);
    if (gs.nStarMarks & 1) {
      SetXY(x - 1, y, kv);
      SetXY(x + 1, y, kv);
      SetXY(x, y - 1, kv);
      SetXY(x, y + 1, kv);
    }
  } else {
    DrawColor(k);
    if (gs.nStarMarks & 1)
      DrawSpot(x, y);
    else
      DrawPoint(x, y);
  }
  if (gs.fObjectLabels && gs.nStarMarks > 1 && star != nullptr) {
    // Set again because the true-colour branch plots with kv and leaves the pen alone.
    DrawColor(k);
    DrawSz(star->szDisplay, x, y + cNameLines * gi.nUnitsPerPixel, dtScale2);
  }
}
