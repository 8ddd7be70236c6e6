/*
 * Reads the graphics words, -X and -YX, and stores what they ask for in the shared settings gs and
 * gi. Two dispatchers choose a handler by the letter after the X; the handler reads and tests its
 * arguments and returns how many words it used. That count must be exact, because the interpreter
 * skips that many words and takes the next one as a switch. On/off settings follow the flag rule
 * of the prefix, while output device and chart mode follow ApplySelector. Order matters between
 * some words: fonts set by -YXf are what -XM0 brings back, and -Xi must be on before a mode switch
 * marks chart data as entered.
 */
#include "core/switches/graphics_switches.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "calc/swiss/extra_lib.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/args.h"
#include "core/text/alloc.h"
#include "core/text/messages.h"
#include "core/text/parse.h"
#include "graphics/bitmap.h"
#include "graphics/driver.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/palette.h"
#include "graphics/records.h"

namespace {

// Just under a full circle, so 360 itself is refused and a stored rotation stays below it.
constexpr double rRotationMax = 359.9999999982547;
constexpr int nSideMin = 180, nSideMax = 4096;
// Five decimal digits, one for each font class that NSwitchFonts takes apart.
constexpr int nFontsMax = 99999;
// PostScript paper, inches: from a label to a long roll, and always a page that PostScript points can measure.
constexpr double rPaperMinIn = 1.0, rPaperMaxIn = 1000.0;
// Made of the highest digit of each place in NSwitchVariants: 2, 2, 3 and 2. A number within this
// bound can still hold a digit too high for its place, such as 1900, so the places are tested one
// by one there.
constexpr int nVariantsMax = 2232;

// The selector rule of the device and chart-mode switches.
void ApplySelector(int& field, int value, const SwitchWord& sw) {
  // '_' clears the field whatever it holds; '=', '-', '/' and no prefix choose the value, and
  // repeating the word does not toggle it off. With ':' the field survives only if it already
  // holds this value, otherwise it becomes 0.
  if (sw.fOff)
    field = 0;
  else if (sw.fOn || sw.fToggle)
    field = value;
  else if (field != value)
    field = 0;
}

// True means the message has been given and the caller must return a failure without changing
// anything.
bool FRefusedInWindow(const char* name) {
  if (!is.fWindowCommandLine) return false;
  ErrorArgv(name);
  return true;
}

// For switches that lead to a written file. The window test comes first and ends the check, so a
// word refused for both reasons gives one message.
bool FRefusedFile(const char* name) {
  if (FRefusedInWindow(name)) return true;
  if (!us.fLockFileOut) return false;
  ErrorArgv(name);
  return true;
}

// Does nothing unless gs.fModifiedForm is on, and it never clears the mark.
void ChartDataEntered() {
  if (gs.fModifiedForm) is.fChartDataSet = 1;
}

// Rotation [and tilt] of -XG, -XX, -XW and -XP; returns the words used, or nSwitchFailed.
int NViewArgs(const SwitchWord& sw, const char* name, bool fTilt) {
  // Stays 0 when no number follows, which leaves that word to be read as the next switch and the
  // stored view unchanged.
  int used = 0;
  if (FOptionalNumber(sw, 1, optRealOrDigit)) {
    double r = 0.0;
    if (!FArgR(name, sw.argv[1], 1, kindPlain, r)) return nSwitchFailed;
    // The range is written as a negated "inside" test so that NaN, which fails every comparison,
    // is refused too.
    if (FErrorValR(name, !(r >= 0.0 && r <= rRotationMax), r, 1)) return nSwitchFailed;
    gs.rViewRotation = r;
    used = 1;
    // A tilt is looked for only after a rotation was taken, since the second word has no meaning
    // here without the first.
    if (fTilt && FOptionalNumber(sw, 2, optRealOrDigit)) {
      double t = 0.0;
      if (!FArgR(name, sw.argv[2], 2, kindPlain, t)) return nSwitchFailed;
      if (FErrorValR(name, !(t >= -90.0 && t <= 90.0), t, 2)) return nSwitchFailed;
      gs.rViewTilt = t;
      used = 2;
    }
  }
  return used;
}

// The view arguments are read before the mode is touched, so a refused number leaves the chart
// mode alone. pFlag is null unless the word carries the extra '0'. For example, "-XG0 30 10"
// stores rotation 30 and tilt 10, selects the globe, toggles gs.fFlipView and returns 2.
int NSwitchMode(const SwitchWord& sw, const char* name, int mode, bool fTilt, int* pFlag) {
  int used = NViewArgs(sw, name, fTilt);
  if (used < 0) return used;
  ApplySelector(gi.nGraphMode, mode, sw);
  if (pFlag != nullptr) ApplyFlagRule(*pFlag, sw);
  ChartDataEntered();
  return used;
}

int NSwitchScale(const SwitchWord& sw, const char* name, bool fText) {
  if (FErrorArgc(name, sw.argc, 1)) return nSwitchFailed;
  int n = 0;
  if (!FArgN(name, sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
  // The lower bound keeps the multiplication within int. A number at or below it stays as it is
  // and fails the range test that follows, as do 0 and the other negatives.
  if (n < 100 && n > std::numeric_limits<int>::min() / 100) n *= 100;  // 1 to 4 stand for 100 to 400.
  // Text sizes go in steps of 50 and glyph sizes in steps of 100, so 250 is good for -XS and
  // refused for -Xs.
  bool fBad = fText ? (n < 100 || n > 400 || n % 50 != 0) : (n != 100 && n != 200 && n != 300 && n != 400);
  if (FErrorValN(name, fBad, n, 1)) return nSwitchFailed;
  // Each percentage has a dependent value that must change with it: the text size through
  // SetTextSize, and the glyph unit, where 300 percent gives 3.
  if (fText) {
    gs.nTextScalePct = n;
    SetTextSize();
  } else {
    gs.nGlyphScalePct = n;
    gi.nGlyphUnit = n / 100;
  }
  return 1;
}

int NSwitchSize(const SwitchWord& sw) {
  if (FErrorArgc("Xw", sw.argc, 1)) return nSwitchFailed;
  // 0 is accepted besides the range, for either side.
  auto fBad = [](int n) { return n != 0 && (n < nSideMin || n > nSideMax); };
  int w = 0;
  if (!FArgN("Xw", sw.argv[1], 1, kindPlain, w)) return nSwitchFailed;
  // With a single number the picture is square, because the height starts as a copy of the width.
  int h = w, used = 1;
  if (FErrorValN("Xw", fBad(w), w, 1)) return nSwitchFailed;
  if (FOptionalNumber(sw, 2, optNonzeroOrDigit)) {
    if (!FArgN("Xw", sw.argv[2], 2, kindPlain, h)) return nSwitchFailed;
    if (FErrorValN("Xw", fBad(h), h, 2)) return nSwitchFailed;
    used = 2;
  }
  // Both sides are stored only after both passed, so a bad height does not leave a new width with
  // the old height.
  gs.nPixelsX = w;
  gs.nPixelsY = h;
  return used;
}

int NSwitchBitmap(const SwitchWord& sw) {
  if (FRefusedFile("Xb")) return nSwitchFailed;
  // The style letter counts in either case. The cast keeps a negative char from reaching toupper,
  // which is undefined for it.
  char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(sw.Sub2())));
  if (ch == 'N' || ch == 'C' || ch == 'V' || ch == 'A' || ch == 'B') gs.chBitmapStyle = ch;
  // 'W' and 'B' share the style 'B' and differ only in the canvas flag: 'W' sets it and 'B' clears
  // it. The other letters leave the canvas flag as it was.
  if (ch == 'W') gs.chBitmapStyle = 'B';
  if (ch == 'B') gi.fRgbCanvas = 0;
  if (ch == 'W') gi.fRgbCanvas = 1;
  ApplySelector(gs.nOutputDevice, gdevBitmap, sw);
  return 0;
}

int NSwitchBackdrop(const SwitchWord& sw) {
  char sub = sw.Sub2();
  // -XI0 only adjusts how a backdrop is blended and placed. It opens no file, so it is handled
  // before the file input lock is tested.
  if (sub == '0') {
    if (FErrorArgc("XI0", sw.argc, 2)) return nSwitchFailed;
    double r = 0.0;
    if (!FArgR("XI0", sw.argv[1], 1, kindPlain, r)) return nSwitchFailed;
    if (FErrorValR("XI0", !(r >= 0.0 && r <= 100.0), r, 1)) return nSwitchFailed;
    int n = 0;
    if (!FArgN("XI0", sw.argv[2], 2, kindPlain, n)) return nSwitchFailed;
    if (FErrorValN("XI0", n < -1 || n > 1, n, 2)) return nSwitchFailed;
    // Stored after both arguments passed, so a refused fit value keeps the old transparency.
    gs.rBackdropTransPct = r;
    gs.nBackdropFit = n;
    return 2;
  }
  const char* name = sub == 'W' ? "XIW" : "XI";
  if (us.fLockFileIn) {  // A picture named by the user is file input like any other.
    ErrorArgv(name);
    return nSwitchLocked;
  }
  if (FErrorArgc(name, sw.argc, 1)) return nSwitchFailed;
  Bitmap& bmp = sub == 'W' ? gi.bmpWorld : gi.bmpBackdrop;
  if (sub != 'W') FreeBmp(gi.bmpBackdropMix);  // The blend belongs to the old picture.
  if (!FLoadBmp(sw.argv[1], bmp)) {
    // Empties the bitmap after a failed load, so no partly read picture stays in it.
    FreeBmp(bmp);
    return nSwitchFailed;
  }
  return 1;
}

int NSwitchMetafile(const SwitchWord& sw) {
  char sub = sw.Sub2();
  // The digit forms store wheel texts and write no file, which is why they come before the file
  // refusal. "-XM40" takes five words: the first four go to entries 1 to 4 and the fifth to entry
  // 0.
  if (sub >= '1' && sub <= '6') {
    int n = sub - '0';
    // Reading one character further is within the word, since sub is a digit here and at worst the
    // terminator follows it.
    bool fZero = sw.argv[0][sw.iAfterLetter + 2] == '0';
    int need = n + (fZero ? 1 : 0);
    if (FErrorArgc("XM", sw.argc, need)) return nSwitchFailed;
    for (int i = 1; i <= n; i++) szWheelX[i] = sw.argv[i];
    if (fZero) szWheelX[0] = sw.argv[need];
    return need;
  }
  if (FRefusedFile("XM")) return nSwitchFailed;
  ApplySelector(gs.nOutputDevice, gdevMetafile, sw);
  if (sub == '0') {
    // The flag rule needs an old on/off value, and a nonzero font number serves as "on". Switching
    // on brings back the digits that NSwitchFonts last remembered; switching off stores 0 without
    // losing them.
    int fOn = FlagRule(gs.nSystemFonts > 0, sw);
    gs.nSystemFonts = fOn ? gi.nFontsRemembered : 0;
  }
  return 0;
}

int NSwitchObjectRotate(const SwitchWord& sw, int sign) {
  // The '_' form takes no object, so the word after it is read as the next switch.
  if (sw.fOff) {
    gs.nRotateObject = 0;
    return 0;
  }
  const char* name = sign > 0 ? "X1" : "X2";
  if (FErrorArgc(name, sw.argc, 1)) return nSwitchFailed;
  int obj = 0;
  if (!FArgN(name, sw.argv[1], 1, kindObject, obj)) return nSwitchFailed;
  if (FErrorValN(name, !FValidObj(obj), obj, 1)) return nSwitchFailed;
  // One field serves both switches: the sign tells -X1 from -X2, and adding 1 keeps object 0 apart
  // from 0, which means no object. Object 4 is stored as 5 for -X1 and as -5 for -X2.
  gs.nRotateObject = sign * (obj + 1);
  return 1;
}

int NSwitchTelescope(const SwitchWord& sw) {
  int used = 0;
  // A word opening with one of these characters is left alone as a possible next switch.
  if (sw.argc > 1 && sw.argv[1][0] != '-' && sw.argv[1][0] != '=' && sw.argv[1][0] != '_') {
    int obj = NParseSz(sw.argv[1], kindObject);
    // The trial parse decides whether the word belongs to this switch. A word that begins with a
    // digit is taken even if the trial fails, so a faulty number goes through FArgN instead of
    // being left over as a switch.
    if (obj >= 0 || FDigit(sw.argv[1][0])) {
      if (!FArgN("XZ", sw.argv[1], 1, kindObject, obj)) return nSwitchFailed;
      // A number outside the objects is not an error here; it is stored as -1.
      gs.nTelescopeObject = FValidObj(obj) ? obj : -1;
      used = 1;
    }
  }
  // With '_' and an object only the object changes and the chart mode stays. With '_' alone the
  // mode is cleared.
  if (!(sw.fOff && used)) ApplySelector(gi.nGraphMode, gmodeTelescope, sw);
  return used;
}

int NSwitchAnimation(const SwitchWord& sw) {
  int n = 10, used = 0;
  if (FOptionalNumber(sw, 1, optRealOrDigit)) {
    if (!FArgN("Xn", sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
    used = n != 0 ? 1 : 0;
    if (n == 0) n = 10;
    if (FErrorValN("Xn", n < 1 || n > 10, n, 1)) return nSwitchFailed;
  }
  // The '_' prefix keeps the number and marks it by its sign: "_Xn 3" stores -3.
  gs.nAnimation = sw.fOff ? -n : n;
  return used;
}

int NSwitchOutputFile(const SwitchWord& sw) {
  if (FRefusedFile("Xo")) return nSwitchFailed;
  if (FErrorArgc("Xo", sw.argc, 1)) return nSwitchFailed;
  gi.szGraphicsFile = sw.argv[1];
  // A named file needs a device that writes one, so the window device gives way to the bitmap. A
  // file device chosen earlier is kept, whichever it is.
  if (gs.nOutputDevice == gdevWindow) gs.nOutputDevice = gdevBitmap;
  return 1;
}

int NSwitchPostScript(const SwitchWord& sw) {
  if (FRefusedFile("Xp")) return nSwitchFailed;
  ApplySelector(gs.nOutputDevice, gdevPostScript, sw);
  // Assigned and not toggled, so each -Xp word decides it afresh: -Xp0 sets it and a plain -Xp
  // clears it, whatever the prefix.
  gs.fPostScriptPage = sw.Sub2() == '0';
  return 0;
}

int NSwitchWireframe(const SwitchWord& sw) {
  if (FRefusedFile("X3")) return nSwitchFailed;
  ApplySelector(gs.nOutputDevice, gdevWireframe, sw);
  return 0;
}

// An object or aspect glyph pair from -YXD or -YXA.
template <size_t N>
int NSwitchGlyph(const SwitchWord& sw, const char* name, int kind, int lo, int hi, std::array<std::string, N>& t1,
                 std::array<std::string, N>& t2, const std::array<const char*, N>& d1,
                 const std::array<const char*, N>& d2) {
  bool fOne = sw.Sub2() == '1';  // -YXD1, -YXA1: the letter after D or A.
  // The words needed are the index and one or two drawings. All of them must be present, even when
  // one is empty.
  int need = fOne ? 2 : 3;
  if (FErrorArgc(name, sw.argc, need)) return nSwitchFailed;
  int i = 0;
  if (!FArgN(name, sw.argv[1], 1, kind, i)) return nSwitchFailed;
  // This test guards the table accesses below; aspects start at 1 and objects at 0, so the caller
  // passes the limits.
  if (FErrorValN(name, i < lo || i > hi, i, 1)) return nSwitchFailed;
  // An empty argument puts the default drawing back. The single form has no second drawing, so it
  // empties that entry and does not fall back to the default.
  t1[i] = *sw.argv[2] ? sw.argv[2] : d1[i];
  t2[i] = fOne ? "" : (*sw.argv[3] ? sw.argv[3] : d2[i]);
  return need;
}

int NSwitchFonts(const SwitchWord& sw) {
  if (FErrorArgc("YXf", sw.argc, 1)) return nSwitchFailed;
  int n = 0;
  if (!FArgN("YXf", sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
  if (FErrorValN("YXf", n < 0 || n > nFontsMax, n, 1)) return nSwitchFailed;
  int result = 0;
  // Walks the digits from the left, so class 0 is the ten-thousands digit and class 4 the units.
  for (int cls = 0, pow = 10000; cls < 5; cls++, pow /= 10) {
    int want = n / pow % 10, have = gs.nSystemFonts / pow % 10;
    // The bound is tested before the lookup, because the digit is the index into the row of
    // allowed fonts.
    const bool fAllowed = want < cFont && rgszFontAllow[cls][want] != '-';  // Digit 9 names no font.
    // A digit not allowed for its class keeps the current one and does not fail the switch. If the
    // present number is 0 and only the middle digit of 12345 is refused, the result is 12045.
    result += (fAllowed ? want : have) * pow;
  }
  gs.nSystemFonts = result;
  // Only a nonzero result is remembered, so that after all fonts were set to 0 -XM0 still has a
  // choice to bring back.
  if (result != 0) gi.nFontsRemembered = result;
  return 1;
}

int NSwitchVariants(const SwitchWord& sw) {
  if (FErrorArgc("YXG", sw.argc, 1)) return nSwitchFailed;
  int n = 0;
  if (!FArgN("YXG", sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
  if (FErrorValN("YXG", n < 0 || n > nVariantsMax, n, 1)) return nSwitchFailed;
  static constexpr int rgMax[] = {2, 2, 3, 2};
  int result = 0;
  for (int i = 0, pow = 1000; i < 4; i++, pow /= 10) {
    int want = n / pow % 10, have = gs.nGlyphVariants / pow % 10;
    // A 0 or a digit above its place's limit means "keep the present one". With 1111 stored, 2032
    // gives 2132: the 0 keeps the old 1 and the other three digits are accepted.
    result += (want >= 1 && want <= rgMax[i] ? want : have) * pow;
  }
  gs.nGlyphVariants = result;
  return 1;
}

int NSwitchStarLinks(const SwitchWord& sw) {
  if (FErrorArgc("YXU", sw.argc, 2)) return nSwitchFailed;
  bool fAppend = sw.Sub2() == '0';  // -YXU0.
  auto join = [&](std::string& field, const char* text) {
    // The separator is added only when both stored strings have text, so a first append does not
    // begin with an empty entry.
    if (fAppend && !gs.szExtraStarList.empty() && !gs.szExtraStarLinks.empty())
      field += std::string(";") + text;
    else if (fAppend)
      field += text;
    else
      field = text;
  };
  // The work is done on copies because join looks at the stored fields. Writing the new list back
  // before joining the links could change that test, and only one of the two strings would get a
  // separator.
  std::string list = gs.szExtraStarList, links = gs.szExtraStarLinks;
  join(list, sw.argv[1]);
  join(links, sw.argv[2]);
  gs.szExtraStarList = list;
  gs.szExtraStarLinks = links;
  // Both ',' and ';' separate stars, so the count is one more than the separators: "a,b;c" gives
  // 3. An empty list gives 0, which needs its own case.
  int c = list.empty() ? 0 : 1 + static_cast<int>(std::count_if(list.begin(), list.end(), [](char ch) {
                               return ch == ',' || ch == ';';
                             }));
  // One record for each listed star, which the star catalogue fills as it delivers that star.
  gi.rgLinkedStars.assign(static_cast<size_t>(c), ExtraStar{});
  return 2;
}

// The field changes only once the number has passed both the parse and the range test; both limits
// are allowed values.
int NSwitchNumberRange(const SwitchWord& sw, const char* name, int& field, int lo, int hi) {
  if (FErrorArgc(name, sw.argc, 1)) return nSwitchFailed;
  int n = 0;
  if (!FArgN(name, sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
  if (FErrorValN(name, n < lo || n > hi, n, 1)) return nSwitchFailed;
  field = n;
  return 1;
}

int NSwitchDecor(const SwitchWord& sw) {
  if (FErrorArgc("YXv", sw.argc, 1)) return nSwitchFailed;
  int style = 0;
  if (!FArgN("YXv", sw.argv[1], 1, kindPlain, style)) return nSwitchFailed;
  if (FErrorValN("YXv", style < 0 || style > 2, style, 1)) return nSwitchFailed;
  // Size and line count start from the stored values, so leaving them out keeps them.
  int used = 1, size = gs.nDecorSize, lines = gs.nDecorLines;
  // Only a word starting with a digit is taken as a further argument, so a switch that follows is
  // not swallowed. The line count is looked for only when a size was given.
  if (sw.argc > 2 && FDigit(sw.argv[2][0])) {
    if (!FArgN("YXv", sw.argv[2], 2, kindPlain, size)) return nSwitchFailed;
    if (FErrorValN("YXv", size < 0 || size > 100, size, 2)) return nSwitchFailed;
    used = 2;
    if (sw.argc > 3 && FDigit(sw.argv[3][0])) {
      if (!FArgN("YXv", sw.argv[3], 3, kindPlain, lines)) return nSwitchFailed;
      if (FErrorValN("YXv", lines < 1 || lines > 1000, lines, 3)) return nSwitchFailed;
      used = 3;
    }
  }
  // All three are stored together at the end, so a refused later argument leaves the whole
  // decoration as it was.
  gs.nDecorStyle = style;
  gs.nDecorSize = size;
  gs.nDecorLines = lines;
  return used;
}

int NSwitchPaletteEntry(const SwitchWord& sw) {
  if (FErrorArgc("YXK", sw.argc, 2)) return nSwitchFailed;
  int k = 0, rgb = 0;
  if (!FArgN("YXK", sw.argv[1], 1, kindColor, k)) return nSwitchFailed;
  // Protects the write into rgbbmp, which is indexed by this number.
  if (FErrorValN("YXK", k < 0 || k >= cPalette, k, 1)) return nSwitchFailed;
  if (!FArgN("YXK", sw.argv[2], 2, kindRGB, rgb)) return nSwitchFailed;
  rgbbmp[k] = rgb;
  return 2;
}

}  // namespace

int NProcessSwitchesX(const SwitchWord& sw) {
  char sub = sw.Sub1();
  switch (sub) {
    // A bare X changes nothing here. The interpreter sets the graphics flag from the prefix after
    // any successful return.
    case '\0': return 0;
    case '1': return NSwitchObjectRotate(sw, 1);
    case '2': return NSwitchObjectRotate(sw, -1);
    case '3': return NSwitchWireframe(sw);
    case 'A': ApplyFlagRule(gs.fAspectGlyphs, sw); return 0;
    case 'B':
      if (FRefusedInWindow("XB")) return nSwitchFailed;
      ApplyFlagRule(gs.fDrawOnRoot, sw);
      return 0;
    case 'C': ApplyFlagRule(gs.fHouseBoundaries, sw); return 0;
    case 'E': {
      if (FErrorArgc("XE", sw.argc, 2)) return nSwitchFailed;
      int nLow = 0, nHigh = 0;
      if (!FArgN("XE", sw.argv[1], 1, kindPlain, nLow) || !FArgN("XE", sw.argv[2], 2, kindPlain, nHigh))
        return nSwitchFailed;
      // Stored once both limits have been read. The digit after the E is optional, and without one
      // from 0 to 3 the marks stay as they are.
      gs.nAsteroidLow = nLow;
      gs.nAsteroidHigh = nHigh;
      char d = sw.Sub2();
      if (d >= '0' && d <= '3') gs.nAsteroidMarks = d - '0';
      return 2;
    }
    case 'F':
      // This one flips on every use and ignores the prefix.
      gs.fConstellationMap = !gs.fConstellationMap;
      // The constellation map needs a map to be drawn on, so any mode outside these becomes the
      // world map. The range test depends on the order of the mode constants: those from
      // gmodeWorldMap to gmodePolarGlobe must stay next to each other.
      if (gi.nGraphMode != gmodeAstroGraph && (gi.nGraphMode < gmodeWorldMap || gi.nGraphMode > gmodePolarGlobe))
        gi.nGraphMode = gmodeWorldMap;
      ChartDataEntered();
      return 0;
    case 'G': return NSwitchMode(sw, "XG", gmodeGlobe, true, sw.Sub2() == '0' ? &gs.fFlipView : nullptr);
    case 'I': return NSwitchBackdrop(sw);
    case 'L': {
      ApplyFlagRule(gs.fPlotCities, sw);
      // The digit picks the colour mode independently of the flag, so "-XL3" toggles the cities
      // and selects mode 3 in one word.
      char d = sw.Sub2();
      if (d >= '1' && d <= '5') gs.nCityColorMode = d - '0';
      return 0;
    }
    case 'M':
      // The window refusal leaves out the digit forms, which only store wheel texts.
      if (!(sw.Sub2() >= '1' && sw.Sub2() <= '6') && FRefusedInWindow("XM")) return nSwitchFailed;
      return NSwitchMetafile(sw);
    case 'N': ApplyFlagRule(gs.fMapAnimatesTime, sw); return 0;
    case 'P': {
      int used = NViewArgs(sw, "XP", false);
      if (used < 0) return used;
      // Without a number the polar globe goes back to rotation 0, unlike the modes handled by
      // NSwitchMode, which keep the last rotation.
      if (used == 0) gs.rViewRotation = 0.0;
      ApplySelector(gi.nGraphMode, gmodePolarGlobe, sw);
      if (sw.Sub2() == '0') ApplyFlagRule(gs.fFlipView, sw);
      if (sw.Sub2() == 'v') ApplyFlagRule(gs.fListMapRegions, sw);
      ChartDataEntered();
      return used;
    }
    case 'Q': ApplyFlagRule(gs.fSquareCharts, sw); return 0;
    case 'S': return NSwitchScale(sw, "XS", true);
    case 'U': {
      ApplyFlagRule(gs.fDrawAllStars, sw);
      char d = sw.Sub2();
      if (d >= '0' && d <= '3') gs.nStarMarks = d - '0';
      return 0;
    }
    case 'W': return NSwitchMode(sw, "XW", gmodeWorldMap, false, sw.Sub2() == '0' ? &gs.fOvalProjection : nullptr);
    case 'X': return NSwitchMode(sw, "XX", gmodeSphere, true, sw.Sub2() == '0' ? &gs.fFlipView : nullptr);
    case 'Z': return NSwitchTelescope(sw);
    case 'b': return NSwitchBitmap(sw);
    case 'd':
      if (FRefusedInWindow("Xd")) return nSwitchFailed;
      if (FErrorArgc("Xd", sw.argc, 1)) return nSwitchFailed;
      gs.szXServer = sw.argv[1];
      return 1;
    case 'e': ApplyFlagRule(gs.fDrawEquator, sw); return 0;
    case 'i': ApplyFlagRule(gs.fModifiedForm, sw); return 0;
    case 'j': ApplyFlagRule(gs.fKeepTrails, sw); return 0;
    case 'l': ApplyFlagRule(gs.fObjectLabels, sw); return 0;
    case 'm': ApplyFlagRule(gs.fColorGraphics, sw); return 0;
    case 'n': return NSwitchAnimation(sw);
    case 'o': return NSwitchOutputFile(sw);
    case 'p': return NSwitchPostScript(sw);
    case 'r':
      ApplyFlagRule(gs.fReverseColors, sw);
      // Called after the flag has its new value, so the palette is set up with that value in
      // place.
      InitColorPalette(1);
      return 0;
    case 's': return NSwitchScale(sw, "Xs", false);
    case 't': ApplyFlagRule(gs.fShowChartInfo, sw); return 0;
    case 'u': ApplyFlagRule(gs.fDrawBorder, sw); return 0;
    case 'v':
      if (FErrorArgc("Xv", sw.argc, 1)) return nSwitchFailed;
      if (!FArgN("Xv", sw.argv[1], 1, kindPlain, gs.nWedgeFill)) return nSwitchFailed;
      return 1;
    case 'w': return NSwitchSize(sw);
    case 'x': ApplyFlagRule(gs.fHeavyLines, sw); return 0;
    default: ErrorSwitch(sw.argv[0]); return nSwitchFailed;
  }
}

int NProcessSwitchesRareX(const SwitchWord& sw) {
  char sub = sw.Sub1();
  char sub2 = sw.Sub2();
  switch (sub) {
    case '\0':
      if (FErrorArgc("YX", sw.argc, 2)) return nSwitchFailed;
      return 2;
    case '7': return NSwitchNumberRange(sw, "YX7", gs.nEsotericWidth, 1, 32000);
    case 'A':
      return NSwitchGlyph(sw, "YXA", kindAspect, 1, cAspect, szDrawAspect, szDrawAspect2, szDrawAspectDef,
                          szDrawAspectDef2);
    case 'D':
      return NSwitchGlyph(sw, "YXD", kindObject, 0, cObj - 1, szDrawObject, szDrawObject2, szDrawObjectDef,
                          szDrawObjectDef2);
    case 'G': return NSwitchVariants(sw);
    case 'K':
      if (sub2 == '0') {
        // -YXK0 takes no arguments, while -YXK with no '0' needs a colour index and an RGB value.
        ApplyFlagRule(gs.fWhitePalette, sw);
        InitColorPalette(1);
        return 0;
      }
      return NSwitchPaletteEntry(sw);
    case 'S':
      if (FErrorArgc("YXS", sw.argc, 1)) return nSwitchFailed;
      if (!FArgR("YXS", sw.argv[1], 1, kindPlain, gs.rOrbitRadius)) return nSwitchFailed;
      return 1;
    case 'U': return NSwitchStarLinks(sw);
    case 'W':
      if (FErrorArgc("YXW", sw.argc, 1)) return nSwitchFailed;
      if (!FArgN("YXW", sw.argv[1], 1, kindPlain, gs.nGlobeGrid)) return nSwitchFailed;
      return 1;
    case 'a':
      if (FErrorArgc("YXa", sw.argc, 1)) return nSwitchFailed;
      if (!FArgN("YXa", sw.argv[1], 1, kindPlain, gs.nMaxDash)) return nSwitchFailed;
      return 1;
    case 'e': ApplyFlagRule(gs.fAlignEcliptic, sw); return 0;
    case 'f': return NSwitchFonts(sw);
    // 0 is allowed as well as the highest object index.
    case 'g': return NSwitchNumberRange(sw, "YXg", gs.nAspectGridCells, 0, cObj - 1);
    case 'j':
      if (FErrorArgc("YXj", sw.argc, 1)) return nSwitchFailed;
      // -YXj0 sets only the rise and leaves recorded trails alone.
      if (sub2 == '0') {
        if (!FArgN("YXj", sw.argv[1], 1, kindPlain, gs.nTrailRise)) return nSwitchFailed;
        return 1;
      }
      if (!FArgN("YXj", sw.argv[1], 1, kindPlain, gs.nTrailLength)) return nSwitchFailed;
      // The ring was filled under the old length, so it is emptied and both counters restart at 0.
      // Clearing only the ring would leave them pointing at slots that are gone.
      gi.prTrailRing.clear();
      gi.nTrailSlot = gi.nTrailFilled = 0;
      return 1;
    case 'k':
      ApplyFlagRule(gs.fColorSignLines, sw);
      // Each flag follows the rule from its own old value. If sign lines are on and house lines
      // off, a plain -YXk0 swaps them and does not bring them into line.
      if (sub2 == '0') ApplyFlagRule(gs.fColorHouseLines, sw);
      return 0;
    case 'p':
      if (sub2 == '0') {
        if (FErrorArgc("YXp0", sw.argc, 2)) return nSwitchFailed;
        double rWidth = 0.0, rHeight = 0.0;
        if (!FArgR("YXp0", sw.argv[1], 1, kindLength, rWidth) || !FArgR("YXp0", sw.argv[2], 2, kindLength, rHeight))
          return nSwitchFailed;
        // Both measures are tested before either is stored, so the paper never gets one new side
        // and one old. The negated form refuses NaN as well.
        if (FErrorValR("YXp0", !(rWidth >= rPaperMinIn && rWidth <= rPaperMaxIn), rWidth, 1) ||
            FErrorValR("YXp0", !(rHeight >= rPaperMinIn && rHeight <= rPaperMaxIn), rHeight, 2))
          return nSwitchFailed;
        gs.rPaperWidthIn = rWidth;
        gs.rPaperHeightIn = rHeight;
        return 2;
      }
      if (FErrorArgc("YXp", sw.argc, 1)) return nSwitchFailed;
      if (!FArgN("YXp", sw.argv[1], 1, kindPlain, gs.nPaperLayout)) return nSwitchFailed;
      return 1;
    case 't':
      if (FErrorArgc("YXt", sw.argc, 1)) return nSwitchFailed;
      gs.szSidebarNote = sw.argv[1];
      return 1;
    case 'v': return NSwitchDecor(sw);
    default: ErrorSwitch(sw.argv[0]); return nSwitchFailed;
  }
}
