// The settings file writer. Every line is a switch line followed by a comment, so that reading the file back
// through the switch-file reader restores each setting it holds exactly.
#include "core/files/settings_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/base/strings.h"
#include "core/files/chart_files.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/file_commit.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "core/text/parse.h"
#include "graphics/records.h"

namespace {

// This name appears only in the comment text of the first and last lines written. The path that is
// opened comes from is.szDataOutputFile.
constexpr const char* szSettingsFileName = "kelvoran.kr";
constexpr int cmodeSettingsFile = 3;  // us.nCharMode of the settings-file form of places.
constexpr int cchSystemName = 4;      // House systems are written by their first four letters.
// It serves twice: as the last number of decimals that SzExact tries, and as the count of
// significant digits in its %g form, where 17 digits bring back any finite double.
constexpr int cDecimalMax = 17;       // Enough decimals to write any double exactly.
constexpr size_t cchFixedMax = 24;    // Longer fixed-point texts (huge values) are written in exponent form.
// Kept below the largest 32-bit int, 2147483647, so that a value passing the test in SzTableValue
// can be cast to int without overflow.
constexpr double rIntLimit = 2.0e9;

// -------------------------------------------------------------------------------------------------------------
// Values written so that they read back unchanged.

bool FReadsBack(const std::string& sz, double r) {
  // The comparison is exact on purpose: a text that is merely close would shift the setting a
  // little each time the file is saved and read. strtod skips leading blanks, so texts padded to a
  // width can be tested as they are.
  return std::strtod(sz.c_str(), nullptr) == r;
}

// r with at least the given decimals, trailing zeros dropped (one kept after the point when keepPoint), and
// as many more as it needs to read back exactly.
std::string SzExact(double r, int decimals, bool fKeepPoint) {
  // A NaN equals nothing, itself included, so it could not pass the read-back test; infinities are
  // written as 0 as well.
  if (!std::isfinite(r)) return "0";
  std::string sz;
  // The search stops at the shortest text that reads back. For 0.1 starting at 0 decimals, the
  // first text reads as 0 and fails, then "0.1" passes. The sign of the count given to FormatR
  // carries the choice about trailing zeros, so at 0 decimals both choices make the same call.
  for (int d = decimals; d <= cDecimalMax; d++) {
    sz = FormatR(r, fKeepPoint ? d : -d);
    if (FReadsBack(sz, r)) break;
  }
  // A value such as 1e300 reads back at the first try but takes some 300 digits. The %g form with
  // 17 significant digits needs at most 24 characters, sign and exponent included, so it keeps to
  // the limit that brought it here.
  if (sz.size() > cchFixedMax) sz = SzPrintf("%.*g", cDecimalMax, r);
  return sz;
}

// r as printf's "%<width>.<decimals>f" writes it when that is exact, else with the decimals it needs, padded
// to the same width.
std::string SzFixed(double r, int width, int decimals) {
  // Replaced rather than returned early, so that the 0 is still padded to its column.
  if (!std::isfinite(r)) r = 0.0;
  // With width 4 and 1 decimal, 2.5 gives " 2.5" and is kept. 2.25 gives " 2.2", which reads back
  // as another number, so the last line writes "2.25" instead.
  std::string sz = SzPrintf("%*.*f", width, decimals, r);
  if (FReadsBack(sz, r) && sz.size() <= cchFixedMax) return sz;
  // The search begins one decimal further on because the given count has normally just failed. A
  // text that was exact but too long also ends up here, and SzExact then turns it into exponent
  // form.
  return SzPrintf("%*s", width, SzExact(r, decimals + 1, false).c_str());
}

// A value after what a line holds so far, always with a blank before it.
void AppendValue(std::string& line, const std::string& value) {
  // Padded values usually bring their own blank, but one that fills its width does not: " 200"
  // followed by "1000" would otherwise read as 2001000. An empty line gets no blank in front.
  if (!line.empty() && line.back() != ' ' && (value.empty() || value.front() != ' ')) line += ' ';
  line += value;
}

// A formatted value that a typed reader of the given kind reads back; otherwise the plain number with the
// unit suffix that the reader takes as the stored unit.
std::string SzTyped(const std::string& sz, int kind, double r, const char* szUnit) {
  // The text is parsed again with the reader's own function, so a form that rounds the value is
  // noticed here and not when the file is read.
  if (RParseSz(sz.c_str(), kind) == r) return sz;
  // The number goes out without its sign, since for a time zone the suffix E or W already carries
  // it.
  return SzExact(std::fabs(r), 0, false) + szUnit;
}

std::string SzZoneValue(double rZone) {
  // Zones east of Greenwich are stored as negative hours, so -5.5 falls back to "5.5E" and 5.5 to
  // "5.5W".
  return SzTyped(SzZone(rZone), kindZone, rZone, rZone < 0.0 ? "E" : "W");
}

// The prefix states the value outright, so the line gives the same result whatever the setting was
// before. Any nonzero value counts as on.
char ChFlag(int f) {
  return f ? '=' : '_';
}

// -------------------------------------------------------------------------------------------------------------
// Lines of one setting each: a flag, a whole number, or a text worked out by a function.

enum LineKind { lineFlag, lineInt, lineText };

// Which members count depends on kind: pn for lineFlag and lineInt, pfnText for lineText.
// WriteSettingLines uses them without a null test, so each row must fill in the one its kind
// needs. pn holds the address of the live setting, so the constant table still yields the value at
// the time of writing.
struct SettingLine {
  LineKind kind;
  const char* szHead;        // lineFlag: the switch after its '=' or '_'; lineInt: the switch before the value.
  const int* pn;             // lineFlag, lineInt: the setting.
  int nZeroPad;              // lineInt: digits the value is padded to with zeros, or 0.
  std::string (*pfnText)();  // lineText: the line up to its comment.
  const char* szTail;        // Blanks after the value (lineInt) and the comment, with its line end.
};

// At least six decimals are tried before trailing zeros are dropped, with one kept, so a shift of
// zero appears as "0.0".
std::string SzZodiacShift() {
  return ":s " + SzExact(us.rZodiacShift, 6, true);
}
std::string SzPosFormat() {
  constexpr const char* szLetter = "zhdn";
  // The value indexes the letters directly, so the formats from dispZodiac to dispNakshatra must
  // stay in the order of "zhdn", starting at 0. A value outside that range is written as the
  // zodiac form.
  const int n = us.nPosFormat >= dispZodiac && us.nPosFormat <= dispNakshatra ? us.nPosFormat : dispZodiac;
  return SzPrintf(":s%c     ", szLetter[n]);
}
// The house system's name cut to four letters, or an alias of it when the cut name names another system.
std::string SzHouseSystem() {
  // An index outside the table is written as Placidus, which also keeps the lookup in szSystem
  // within bounds.
  const int sys = us.nHouseSysIndex >= 0 && us.nHouseSysIndex < cSystem ? us.nHouseSysIndex : hsysPlacidus;
  std::string sz = std::string(szSystem[static_cast<size_t>(sys)]).substr(0, cchSystemName);
  // The cut name is looked up the way a reader would look it up. Two systems that share their
  // first four letters cannot both be found by them, and the one that loses needs an alias.
  if (SystemFromName(sz) != sys) {
    for (const StrLook* p = rgSystem; p->nValue >= 0; p++) {
      // Matching the value is not enough: the alias must itself lead back to sys, as it too could
      // be taken for another system's name. If no alias passes, the cut name stays.
      if (p->nValue == sys && SystemFromName(p->szName) == sys) {
        sz = p->szName;
        break;
      }
    }
  }
  return SzPrintf("-c %s ", sz.c_str());
}
// sz padded with blanks to the column of the comments, with at least one blank before the comment.
std::string SzToComment(const std::string& sz) {
  constexpr size_t cchField = 8;
  // "=Yu0" gets four blanks to fill the eight columns. "=Yu0 _Yu" already fills them and gets the
  // single blank that keeps it apart from the semicolon.
  return sz + std::string(sz.size() < cchField ? cchField - sz.size() : 1, ' ');
}
// Two flags that one switch sets together ("=X0" and "_X0" set both) and its plain form sets alone: the line
// sets both as they are, whatever they were before the file is read.
std::string SzFlagPair(const char* szSwitch, int fPlain, int fBoth) {
  // Both sides are reduced to on or off first, so 1 and 2 count as equal. When the flags agree,
  // the form with 0 alone sets them both.
  if ((fPlain != 0) == (fBoth != 0)) return SzPrintf("%c%s0", ChFlag(fPlain), szSwitch);
  // The order matters. With the plain flag on and the other off this gives "_Yu0 =Yu": the first
  // switch clears both, the second sets the plain one alone. The other way round, the form with 0
  // would overwrite the plain flag.
  return SzPrintf("%c%s0 %c%s", ChFlag(fBoth), szSwitch, ChFlag(fPlain), szSwitch);
}
std::string SzEclipseLine() {
  return SzToComment(SzFlagPair("Yu", us.fEclipseInfo, us.fEclipseAnywhere));
}
// Colour text and the character set: -k sets both, -k0 the characters alone, -k1 the second colour level with
// the box characters.
std::string SzAnsiColor() {
  constexpr int nAnsiColorFull = 2;
  // Only whether the character mode is nonzero is written, not its number. This reads the user's
  // own mode, so no override of us.nCharMode may be in force when the line is built.
  const int fChars = us.nCharMode != 0 ? 1 : 0;
  std::string sz;
  // A second switch is added only where the first would leave the characters wrong. Colour on
  // without characters gives "=k _k0", characters without colour give "_k =k0", and the second
  // level without characters gives "-k1 _k0".
  if (us.nAnsiColor == nAnsiColorFull)
    sz = fChars ? "-k1" : "-k1 _k0";
  else
    sz = SzPrintf("%ck", ChFlag(us.nAnsiColor)) +
         (fChars == (us.nAnsiColor != 0) ? "" : SzPrintf(" %ck0", ChFlag(fChars)));
  // The longest form here, "-k1 _k0", has seven characters, so the comments stay in their column.
  return SzToComment(sz);
}
std::string SzCanvasSize() {
  return SzPrintf(":Xw %d %d      ", gs.nPixelsX, gs.nPixelsY);
}
std::string SzBitmapStyle() {
  // The true-colour canvas matters only to the Windows style: 'w' there, 'b' for its palette form.
  char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(gs.chBitmapStyle)));
  // The test has to look at the stored capital, as ch already holds the lower-case letter. Other
  // styles keep their own letter whatever the canvas is.
  if (gs.chBitmapStyle == 'B' && gi.fRgbCanvas) ch = 'w';
  return SzPrintf(":Xb%c             ", ch);
}
std::string SzOrbitRadius() {
  std::string sz = ":YXS";
  // A width of 0 gives a number without a leading blank, so AppendValue supplies the one that
  // makes ":YXS 0.0" out of the switch and its value.
  AppendValue(sz, SzFixed(gs.rOrbitRadius, 0, 1));
  return sz + "         ";
}
std::string SzPaperSize() {
  // Each side is checked separately, so one may be written in the form of SzLength while the other
  // falls back to plain inches.
  return SzPrintf(":YXp0 %s %s ", SzTyped(SzLength(gs.rPaperWidthIn), kindLength, gs.rPaperWidthIn, "in").c_str(),
                  SzTyped(SzLength(gs.rPaperHeightIn), kindLength, gs.rPaperHeightIn, "in").c_str());
}

// clang-format off
constexpr SettingLine rgMainLine[] = {
  {lineFlag, "s      ", &us.fSiderealZodiac, 0, nullptr,
   "; Zodiac selection          [\"_s\" is tropical, \"=s\" is sidereal]\n"},
  {lineText, nullptr, nullptr, 0, SzZodiacShift,
   "  ; Zodiac offset value       [Change \"0.0\" to desired ayanamsa  ]\n"},
  {lineText, nullptr, nullptr, 0, SzPosFormat,
   "; Zodiac display format     [\"z\" is sign, \"d\" is 0-360 deg, etc]\n"},
  {lineInt, "-A ", &us.nAspectCount, 0, nullptr,
   "    ; Number of aspects         [Change \"5\" to desired number      ]\n"},
  {lineText, nullptr, nullptr, 0, SzHouseSystem,
   "; House system              [Change \"Plac\" to desired system   ]\n"},
  {lineFlag, "c3     ", &us.fHouses3D, 0, nullptr,
   "; 3D house boundaries       [\"=c3\" is 3D houses, \"_c3\" is 2D   ]\n"},
  {lineText, nullptr, nullptr, 0, SzAnsiColor,
   "; Ansi color text           [\"=k\" is color, \"_k\" is monochrome ]\n"},
  {lineInt, ":d ", &us.nSearchDivisions, 0, nullptr,
   "   ; Searching divisions       [Change \"48\" to desired divisions  ]\n"},
  {lineFlag, "b0     ", &us.fShowSeconds, 0, nullptr,
   "; Print zodiac seconds      [\"_b0\" to minute, \"=b0\" to second  ]\n"},
  {lineFlag, "b      ", &us.fUseEphemFiles, 0, nullptr,
   "; Use ephemeris files       [\"=b\" uses them, \"_b\" doesn't      ]\n"},
  {lineInt, ":w ", &us.nWheelRows, 0, nullptr,
   "    ; Wheel chart text rows     [Change \"0\" to desired wheel rows  ]\n"},
  {lineInt, ":I ", &us.nTextColumns, 0, nullptr,
   "   ; Text screen columns       [Change \"80\" to desired columns    ]\n"},
  {lineInt, "-YQ ", &us.nScrollRows, 0, nullptr,
   "   ; Text screen scroll limit  [Change \"24\" or set to \"0\" for none]\n"},
  {lineFlag, "Yn     ", &us.fTrueNodes, 0, nullptr,
   "; Which Nodes and Lilith    [\"_Yn\" shows mean, \"=Yn\" shows true]\n"},
  {lineFlag, "Yd     ", &us.fDateDMY, 0, nullptr,
   "; European date format      [\"_Yd\" is MDY, \"=Yd\" is DMY        ]\n"},
  {lineFlag, "Yt     ", &us.fTime24h, 0, nullptr,
   "; European time format      [\"_Yt\" is AM/PM, \"=Yt\" is 24 hour  ]\n"},
  {lineFlag, "Yv     ", &us.fMetricUnits, 0, nullptr,
   "; European length units     [\"_Yv\" is imperial, \"=Yv\" is metric]\n"},
  {lineFlag, "Yr     ", &us.fRoundPositions, 0, nullptr,
   "; Show rounded positions    [\"=Yr\" rounds, \"_Yr\" doesn't       ]\n"},
  {lineFlag, "YC     ", &us.fSmartCusps, 0, nullptr,
   "; Smart cusp displays       [\"=YC\" is smart, \"_YC\" is normal   ]\n"},
  {lineFlag, "YO     ", &us.fSmartExport, 0, nullptr,
   "; Smart copy and printing   [\"=YO\" does it smart, \"_YO\" doesn't]\n"},
  {lineFlag, "Y8     ", &us.fClipColumns, 0, nullptr,
   "; Clip text to end of line  [\"=Y8\" clips, \"_Y8\" doesn't clip   ]\n"},
  {lineInt, "-YP ", &us.nArabicNight, 0, nullptr,
   "   ; Arabic part formula       [\"1\" is fixed, \"0\" checks if night ]\n"},
  {lineText, nullptr, nullptr, 0, SzEclipseLine,
   "; Show eclipse information  [\"=Yu0\" shows, \"_Yu0\" doesn't show ]\n"},
  {lineFlag, "0n     ", &us.fLockInternet, 0, nullptr,
   "; Internet Web queries      [\"=0n\" disables them, \"_0n\" allows ]\n"},
};

// Rows are written, and later run by the switch-file reader, in this order. The padded rows hold
// one digit for each item named in their comment, so a glyph selection of 111 must appear as 0111
// to keep its leading zero.
constexpr SettingLine rgGraphicsLine[] = {
  {lineFlag, "Xm              ", &gs.fColorGraphics, 0, nullptr,
   "; Color charts       [\"=Xm\" is color, \"_Xm\" is monochrome]\n"},
  {lineFlag, "Xr              ", &gs.fReverseColors, 0, nullptr,
   "; Reverse background [\"_Xr\" is black, \"=Xr\" is white     ]\n"},
  {lineText, nullptr, nullptr, 0, SzCanvasSize, "; Default X and Y resolution (not including sidebar)\n"},
  {lineInt, ":Xs ", &gs.nGlyphScalePct, 0, nullptr, "          ; Character scale     [100-400]\n"},
  {lineInt, ":XS ", &gs.nTextScalePct, 0, nullptr, "          ; Graphics text scale [100-400]\n"},
  {lineFlag, "XQ              ", &gs.fSquareCharts, 0, nullptr,
   "; Square charts [\"=XQ\" forces square, \"_XQ\" allows rectangle]\n"},
  {lineFlag, "Xu              ", &gs.fDrawBorder, 0, nullptr,
   "; Chart border  [\"=Xu\" shows border, \"_Xu\" doesn't show     ]\n"},
  {lineInt, ":Xv ", &gs.nWedgeFill, 0, nullptr,
   "            ; Wheel fill    [\"0\" for none, \"1\" for standard, \"2\" rainbow]\n"},
  {lineFlag, "Xx              ", &gs.fHeavyLines, 0, nullptr,
   "; Thicker lines [\"=Xx\" is thicker, \"_Xx\" is thinner         ]\n"},
  {lineText, nullptr, nullptr, 0, SzBitmapStyle, "; Bitmap file type   [\"Xbw\" is Windows .bmp, \"Xbn\" is X11   ]\n"},
  {lineInt, ":YXG ", &gs.nGlyphVariants, 4, nullptr, "        ; Glyph selections   [Capricorn, Uranus, Pluto, Lilith]\n"},
  {lineInt, ":YXg ", &gs.nAspectGridCells, 0, nullptr, "           ; Aspect grid cells  [\"0\" for autodetect  ]\n"},
  {lineText, nullptr, nullptr, 0, SzOrbitRadius, "; Orbit radius in AU [\"0.0\" for autodetect]\n"},
  {lineInt, ":YXj ", &gs.nTrailLength, 0, nullptr, "           ; Orbit trail count\n"},
  {lineInt, ":YX7 ", &gs.nEsotericWidth, 0, nullptr, "         ; Esoteric ray column influence width\n"},
  {lineInt, ":YXf ", &gs.nSystemFonts, 5, nullptr,
   "       ; System fonts to use [text, signs, houses, planets, aspects]\n"},
  {lineInt, ":YXp ", &gs.nPaperLayout, 0, nullptr,
   "           ; PostScript paper orientation [\"1\" portrait, \"-1\" landscape]\n"},
  {lineText, nullptr, nullptr, 0, SzPaperSize, "; PostScript paper X and Y sizes\n\n"},
  {lineFlag, "X               ", &us.fGraphicsOut, 0, nullptr,
   "; Graphics chart display [\"_X\" is text, \"=X\" is graphics]\n"},
};
// clang-format on

void WriteSettingLines(FILE* file, const SettingLine* rgLine, size_t cLine) {
  // Each line is built up to its comment first and then joined to the tail. The tail carries the
  // line end: without it the next switch would become part of this line's comment and be lost.
  for (size_t i = 0; i < cLine; i++) {
    const SettingLine& sl = rgLine[i];
    std::string line;
    switch (sl.kind) {
      case lineFlag: line = SzPrintf("%c%s", ChFlag(*sl.pn), sl.szHead); break;
      // A pad of 0 makes the width 0, which prints the number with no padding.
      case lineInt: line = SzPrintf("%s%0*d", sl.szHead, sl.nZeroPad, *sl.pn); break;
      case lineText: line = sl.pfnText(); break;
    }
    // Both parts are passed as arguments and not as the format, so a percent sign in them is
    // written as it stands.
    std::fprintf(file, "%s%s", line.c_str(), sl.szTail);
  }
}

// -------------------------------------------------------------------------------------------------------------
// Range lines of the tables: a switch with a first and a last index, one value per index.

enum TableId {
  // Such rows hold headings. WriteTableLines appends no values to them, so their index range and
  // form have no effect.
  tabText,  // No table: the head is written as it stands.
  tabIgnore,
  tabIgnore2,
  // Indexed by ruler system, not by object as the two tables above are.
  tabIgnore7,
  tabSkipEvents,  // The four event restrictions of -YR0 and -YR1, in that order.
  tabAspOrb,
  tabObjOrb,
  tabObjAdd,
  tabObjInf,
  tabHouseInf,
  tabAspInf,
  tabTransitInf,
  tabInfBonus,  // The sign and house bonuses of -Yj0 (0..3) and -Yj7 (4..9).
  tabSignRay,
  tabObjRay,
  tabObjColor,
  tabAspColor,
  tabElemColor,
  tabRayColor,
  tabRainbowColor,
  tabMainColor,
};

// How each value is written.
enum ValueForm {
  // Paired with tabText in the table; it yields an empty text.
  formNone,
  formRestrict,  // "1 " or "0 ".
  formWhole,     // " %.0f".
  // This form has no blank of its own, so a value of four digits or more relies on AppendValue to
  // stay apart from its neighbour.
  formWide,      // "%4.0f".
  formTwo,       // " %2.0f".
  formTwoBare,   // "%2.0f".
  formTenths,    // "%4.1f".
  formInt,       // " %d".
  formColor,     // " %.3s" of the colour's name.
};

// The range is inclusive and appears twice: as text in the head, which tells the reader where to
// store the values, and as first and last, which choose what is written. The two must agree, or
// values come back under the wrong index. For the same reason objStarsEntry has to match the 84
// spelled out in the star rows.
struct TableLine {
  const char* szHead;
  TableId tab;
  int first;
  int last;
  ValueForm form;
  const char* szTail;
};

template <typename Array>
double RAt(const Array& rg, int i) {
  // An index beyond the array gives 0.0 and not a read out of bounds. Widening to double lets
  // byte, int and floating-point tables share one path, and an int survives it exactly.
  return i >= 0 && static_cast<size_t>(i) < rg.size() ? static_cast<double>(rg[static_cast<size_t>(i)]) : 0.0;
}

// Only the user's own restrictions are settings; an object the ephemeris failed to place is none.
double RUserRestriction(const std::array<unsigned char, cObj>& rgf, int i) {
  // An index outside the objects counts as not restricted.
  return i >= 0 && i < cObj ? NUserRestriction(rgf[static_cast<size_t>(i)]) : 0.0;
}

// Maps the values of the two bonus lines onto two arrays, each holding five bonuses in a row, one
// line taking the first two of each and the other the last three. Index 1 is the second sign bonus
// and 2 the first house bonus.
double RInfBonus(int i) {
  constexpr int cObjBonusFirst = 2;  // -Yj0 takes two sign bonuses, then two house bonuses.
  constexpr int cObjBonusLater = 3;  // -Yj7 takes three of each.
  constexpr int iSeventh = 4;
  if (i < iSeventh)
    return i < cObjBonusFirst ? RAt(rObjInf, infRulingSign + i) : RAt(rHouseInf, infRulingHouse + i - cObjBonusFirst);
  // Index 4 becomes j = 0 and reads the third sign bonus; index 7 becomes j = 3 and reads the
  // third house bonus, at infRulingHouse + 2.
  const int j = i - iSeventh;
  return j < cObjBonusLater ? RAt(rObjInf, infRulingSign + cObjBonusFirst + j)
                            : RAt(rHouseInf, infRulingHouse + cObjBonusFirst + j - cObjBonusLater);
}

// The numbering exists only for the table: the -YR0 row asks for 0 and 1, the -YR1 row for 2 and
// 3. Changing the order here would swap the settings on those lines.
double RSkipEvent(int i) {
  switch (i) {
    case 0: return us.fSkipSignChange;
    case 1: return us.fSkipDirChange;
    case 2: return us.fSkipLatDirChange;
    default: return us.fSkipDistDirChange;
  }
}

// Returning every kind of value as a double lets WriteTableLines use one loop for all tables; the
// row's form then decides how the number is written.
double RTableValue(TableId tab, int i) {
  switch (tab) {
    case tabIgnore: return RUserRestriction(ignore, i);
    case tabIgnore2: return RUserRestriction(ignore2, i);
    // Read as stored, without NUserRestriction: these entries belong to ruler systems, so there is
    // no mark for a failed object to strip.
    case tabIgnore7: return RAt(ignore7, i);
    case tabSkipEvents: return RSkipEvent(i);
    case tabAspOrb: return RAt(rAspOrb, i);
    case tabObjOrb: return RAt(rObjOrb, i);
    case tabObjAdd: return RAt(rObjAdd, i);
    case tabObjInf: return RAt(rObjInf, i);
    case tabHouseInf: return RAt(rHouseInf, i);
    case tabAspInf: return RAt(rAspInf, i);
    case tabTransitInf: return RAt(rTransitInf, i);
    case tabInfBonus: return RInfBonus(i);
    case tabSignRay: return RAt(rgSignRay, i);
    case tabObjRay: return RAt(rgObjRay, i);
    // In this and the other colour tables the value is a colour code, which SzColorName turns back
    // into an index.
    case tabObjColor: return RAt(kObjU, i);
    case tabAspColor: return RAt(kAspA, i);
    case tabElemColor: return RAt(kElemA, i);
    case tabRayColor: return RAt(kRayA, i);
    case tabRainbowColor: return RAt(kRainbowA, i);
    case tabMainColor: return RAt(kMainA, i);
    case tabText: break;
  }
  return 0.0;
}

std::string SzColorName(double r) {
  // The range is tested before the cast because converting a double that int cannot hold is
  // undefined. A NaN fails both comparisons. Whatever falls outside is written as white.
  const int k = r >= 0.0 && r < cColorCode ? static_cast<int>(r) : colorWhite;
  // Three letters are enough to tell the colours listed in the table's heading apart, even Magenta
  // from Maroon and DkGreen from DkCyan. A new colour name must differ from the others within its
  // first three letters too.
  return SzPrintf(" %.3s", szColor[static_cast<size_t>(k)]);
}

std::string SzTableValue(ValueForm form, double r) {
  switch (form) {
    // The blank follows the digit here, so AppendValue adds none and the digits sit one blank
    // apart.
    case formRestrict: return r != 0.0 ? "1 " : "0 ";
    // The decimals in a form are a minimum, not a rounding: 7 is written as " 7", but 7.5 as "
    // 7.5".
    case formWhole: return " " + SzFixed(r, 0, 0);
    case formWide: return SzFixed(r, 4, 0);
    case formTwo: return " " + SzFixed(r, 2, 0);
    case formTwoBare: return SzFixed(r, 2, 0);
    case formTenths: return SzFixed(r, 4, 1);
    // Values at or beyond the limit, and NaN, are written as 0, since casting them to int would be
    // undefined.
    case formInt: return SzPrintf(" %d", std::fabs(r) < rIntLimit ? static_cast<int>(r) : 0);
    case formColor: return SzColorName(r);
    case formNone: break;
  }
  return "";
}

// clang-format off
constexpr TableLine rgTableLine[] = {
  {"\n\n; DEFAULT RESTRICTIONS:\n"
   ";  0-10: Ear Sun Moo Mer Ven Mar Jup Sat Ura Nep Plu\n"
   "; 11-21: Chi Cer Pal Jun Ves Nor Sou Lil For Ver EP\n"
   "; 22-33: Asc 2nd 3rd Nad 5th 6th Des 8th 9th MC 11th 12th\n"
   "; 34-42: Vul Cup Had Zeu Kro Apo Adm Vulk Pos\n"
   "; 43-51: Hyg Pho Eri Hau Mak Gon Qua Sed Orc\n"
   "; 52-83: Planetary moons\n"
   "; 84-130: Fixed stars\n\n", tabText, 0, 0, formNone, ""},
  {"-YR 0 10     ", tabIgnore, 0, 10, formRestrict, "   ; Planets\n"},
  {"-YR 11 21    ", tabIgnore, 11, 21, formRestrict, "   ; Minor planets\n"},
  {"-YR 22 33    ", tabIgnore, 22, 33, formRestrict, " ; House cusps\n"},
  {"-YR 34 42    ", tabIgnore, 34, 42, formRestrict, "       ; Uranians\n"},
  {"-YR 43 51    ", tabIgnore, 43, 51, formRestrict, "       ; Dwarfs\n\n"},
  {"; DEFAULT TRANSIT RESTRICTIONS:\n\n", tabText, 0, 0, formNone, ""},
  {"-YRT 0 10    ", tabIgnore2, 0, 10, formRestrict, "   ; Planets\n"},
  {"-YRT 11 21   ", tabIgnore2, 11, 21, formRestrict, "   ; Minor planets\n"},
  {"-YRT 22 33   ", tabIgnore2, 22, 33, formRestrict, " ; House cusps\n"},
  {"-YRT 34 42   ", tabIgnore2, 34, 42, formRestrict, "       ; Uranians\n"},
  {"-YRT 43 51   ", tabIgnore2, 43, 51, formRestrict, "       ; Dwarfs\n\n"},
  {"-YR0 ", tabSkipEvents, 0, 1, formRestrict, " ; Restrict sign changes, direction changes\n"},
  {"-YR1 ", tabSkipEvents, 2, 3, formRestrict,
   " ; Restrict latitude direction changes, distance direction changes\n\n"},
  {"-YR7 ", tabIgnore7, 0, cRulerSystem - 1, formRestrict,
   " ; Restrict rulerships: std, esoteric, hierarch, exalt, ray\n\n\n"},

  {"; DEFAULT ASPECT ORBS:\n;  1- 5: Con Opp Squ Tri Sex\n;  6-11: Inc SSx SSq Ses Qui BQn\n"
   "; 12-18: SQn Sep Nov BNv BSp TSp QNv\n\n", tabText, 0, 0, formNone, ""},
  {"-YAo 1 5    ", tabAspOrb, 1, 5, formWhole, "      ; Major aspects\n"},
  {"-YAo 6 11   ", tabAspOrb, 6, 11, formWhole, "    ; Minor aspects\n"},
  {"-YAo 12 18  ", tabAspOrb, 12, 18, formWhole, "  ; Obscure aspects\n\n"},

  {"; DEFAULT MAX PLANET ASPECT ORBS:\n\n", tabText, 0, 0, formNone, ""},
  {"-YAm 0 10   ", tabObjOrb, 0, 10, formWide, "      ; Planets\n"},
  {"-YAm 11 21  ", tabObjOrb, 11, 21, formWide, "      ; Minor planets\n"},
  {"-YAm 22 33  ", tabObjOrb, 22, 33, formWide, "  ; Cusp objects\n"},
  {"-YAm 34 42  ", tabObjOrb, 34, 42, formWide, "              ; Uranians\n"},
  {"-YAm 43 51  ", tabObjOrb, 43, 51, formWide, "              ; Dwarfs\n"},
  {"-YAm 84 84  ", tabObjOrb, objStarsEntry, objStarsEntry, formWide,
   "                                              ; Fixed stars\n"},

  {"\n; DEFAULT PLANET ASPECT ORB ADDITIONS:\n\n", tabText, 0, 0, formNone, ""},
  {"-YAd 0 10   ", tabObjAdd, 0, 10, formWhole, "    ; Planets\n"},
  {"-YAd 11 21  ", tabObjAdd, 11, 21, formWhole, "    ; Minor planets\n"},
  {"-YAd 22 33  ", tabObjAdd, 22, 33, formWhole, "  ; Cusp objects\n"},
  {"-YAd 34 42  ", tabObjAdd, 34, 42, formWhole, "        ; Uranians\n"},
  {"-YAd 43 51  ", tabObjAdd, 43, 51, formWhole, "        ; Dwarfs\n"},
  {"-YAd 84 84  ", tabObjAdd, objStarsEntry, objStarsEntry, formWhole,
   "                        ; Fixed stars\n\n\n"},

  {"; DEFAULT INFLUENCES:\n\n", tabText, 0, 0, formNone, ""},
  {"-Yj 0 10   ", tabObjInf, 0, 10, formTwo, "     ; Planets\n"},
  {"-Yj 11 21  ", tabObjInf, 11, 21, formTwo, "     ; Minor planets\n"},
  {"-Yj 22 33  ", tabObjInf, 22, 33, formTwo, "  ; Cusp objects\n"},
  {"-Yj 34 42  ", tabObjInf, 34, 42, formTwo, "           ; Uranians\n"},
  {"-Yj 43 51  ", tabObjInf, 43, 51, formTwo, "           ; Dwarfs\n"},
  {"-Yj 84 84   ", tabObjInf, objStarsEntry, objStarsEntry, formTwoBare,
   "                                   ; Fixed stars\n\n"},
  {"-YjC 1 12  ", tabHouseInf, 1, 12, formWhole, "  ; Houses\n\n"},
  {"-YjA 1 5   ", tabAspInf, 1, 5, formTenths, "          ; Major aspects\n"},
  {"-YjA 6 11  ", tabAspInf, 6, 11, formTenths, "      ; Minor aspects\n"},
  {"-YjA 12 18 ", tabAspInf, 12, 18, formTenths, "  ; Obscure aspects\n\n"},

  {"; DEFAULT TRANSIT INFLUENCES:\n\n", tabText, 0, 0, formNone, ""},
  {"-YjT 0 10  ", tabTransitInf, 0, 10, formTwo, "  ; Planets\n"},
  {"-YjT 11 21 ", tabTransitInf, 11, 21, formTwo, "  ; Minor planets\n"},
  {"-YjT 34 42 ", tabTransitInf, 34, 42, formTwo, "        ; Uranians\n"},
  {"-YjT 43 51 ", tabTransitInf, 43, 51, formTwo, "        ; Dwarfs\n"},
  {"-YjT 84 84  ", tabTransitInf, objStarsEntry, objStarsEntry, formTwoBare,
   "                                ; Fixed stars\n\n"},
  {"-Yj0", tabInfBonus, 0, 3, formWhole,
   "  ; In ruling sign, exalted sign, ruling house, exalted house\n"},
  {"-Yj7", tabInfBonus, 4, 9, formWhole, "  ; In Esoteric, Hierarchical, Ray ruling (signs, houses)\n\n\n"},

  {"; DEFAULT RAYS:\n\n", tabText, 0, 0, formNone, ""},
  {"-Y7C 1 12  ", tabSignRay, 1, 12, formInt, "  ; Signs\n"},
  {"-Y7O 0 10  ", tabObjRay, 0, 10, formInt, "             ; Planets\n"},
  {"-Y7O 34 42 ", tabObjRay, 34, 42, formInt, "                 ; Uranians\n"},
  {"-Y7O 43 51 ", tabObjRay, 43, 51, formInt, "                 ; Dwarfs\n\n\n"},

  {"; DEFAULT COLORS:\n"
   "; Black, White, Gray, LtGray, Red, Orange, Yellow, Green, Cyan, Blue, Purple,\n"
   "; Magenta, Maroon, DkGreen, DkCyan, DkBlue; Element, Ray, Star, Planet\n\n", tabText, 0, 0, formNone, ""},
  {"-YkO 0 10  ", tabObjColor, 0, 10, formColor, "      ; Planet colors\n"},
  {"-YkO 11 21 ", tabObjColor, 11, 21, formColor, "      ; Minor colors\n"},
  {"-YkO 22 33 ", tabObjColor, 22, 33, formColor, "  ; Cusp colors\n"},
  {"-YkO 34 42 ", tabObjColor, 34, 42, formColor, "              ; Uranian colors\n"},
  {"-YkO 43 51 ", tabObjColor, 43, 51, formColor, "              ; Dwarf colors\n"},
  {"-YkO 52 63 ", tabObjColor, 52, 63, formColor, "  ; Moons\n"},
  {"-YkO 64 75 ", tabObjColor, 64, 75, formColor, "  ; Moons\n"},
  {"-YkO 76 83 ", tabObjColor, 76, 83, formColor, "                  ; Moons\n"},
  {"-YkO 84 84 ", tabObjColor, objStarsEntry, objStarsEntry, formColor,
   "                                              ; Fixed stars\n\n"},
  {"-YkA 1 5   ", tabAspColor, 1, 5, formColor, "          ; Major aspect colors\n"},
  {"-YkA 6 11  ", tabAspColor, 6, 11, formColor, "      ; Minor aspect colors\n"},
  {"-YkA 12 18 ", tabAspColor, 12, 18, formColor, "  ; Obscure aspect colors\n\n"},
  {"-YkC       ", tabElemColor, 0, cElem - 1, formColor, "                      ; Element colors\n"},
  {"-Yk7 1 7   ", tabRayColor, 1, cRay, formColor, "          ; Ray colors\n"},
  {"-Yk0 1 7   ", tabRainbowColor, 1, cRay, formColor, "          ; Rainbow colors\n"},
  {"-Yk  0 8   ", tabMainColor, 0, 8, formColor, "  ; Main colors\n\n\n"},
};
// clang-format on

void WriteTableLines(FILE* file) {
  // The table is written from top to bottom, so its headings must stay directly above the rows
  // they describe.
  for (const TableLine& tl : rgTableLine) {
    std::string line = tl.szHead;
    // Heading rows have the range 0 to 0, so without this test the loop would run once for them
    // and could append a stray blank.
    if (tl.tab != tabText)
      for (int i = tl.first; i <= tl.last; i++) AppendValue(line, SzTableValue(tl.form, RTableValue(tl.tab, i)));
    std::fprintf(file, "%s%s", line.c_str(), tl.szTail);
  }
}

// -------------------------------------------------------------------------------------------------------------
// The lines of the default chart and the search directories.

void WriteChartDefaults(FILE* file) {
  {
    // The zone is written with seconds showing, whatever the display is set to. The override
    // covers the run state in is, not us.fShowSeconds, so the "b0" line still gets the user's
    // choice, and the braces end it right after this one line.
    SettingOverride<int> seconds(is.fShowSeconds, 1);
    std::fprintf(file, "-z %s                ; Default time zone     [hours W or E of UTC   ]\n",
                 SzZoneValue(us.rDefZone).c_str());
  }
  std::string szDaylight;
  // The automatic setting is a marker value and not an amount of daylight time, so it is written
  // as a word. Other values go out as numbers.
  if (us.rDefDaylight == rDstAuto)
    szDaylight = "Autodetect          ";
  else
    szDaylight = SzExact(us.rDefDaylight, 0, false) + "                   ";
  std::fprintf(file, "-z0 %s; Default Daylight time [0 standard, 1 daylight]\n", szDaylight.c_str());
  {
    // The braces are needed: the override has to end before the main lines are written, because
    // SzAnsiColor reads us.nCharMode and would otherwise record this temporary mode as the user's
    // character setting.
    SettingOverride<int> form(us.nCharMode, cmodeSettingsFile);
    std::fprintf(file, "-zl %s  ; Default location      [longitude and latitude]\n",
                 SzFileLocation(us.rDefLongitude, us.rDefLatitude, true).c_str());
  }
  // When the text of SzElevation does not parse back to the exact value, the number is written in
  // metres.
  const std::string szElevation = SzTyped(SzElevation(us.rDefElevation), kindElevation, us.rDefElevation, "m");
  std::fprintf(file, "-zv %s               ; Default elevation     [in feet or meters     ]\n", szElevation.c_str());
  // Both texts stand in double quotes and are written even when empty, so the switch gets two
  // arguments in either case.
  std::fprintf(file, "-zj \"%s\" \"%s\" ; Default name and location\n\n", SzFileText(us.szDefName).c_str(),
               SzFileText(us.szDefPlace).c_str());
  // The cast makes the argument fit %lld whatever integer type the setting has.
  std::fprintf(file, "-Yz %lld   ; Time minute addition to be used if \"now\" charts are offset.\n",
               static_cast<long long>(us.lNowOffsetMin));
  // Written in every settings file, whatever the current chart is. It stands after the default
  // zone, place and offset, so those are already set when the line is run.
  std::fprintf(file, "-n      ; Comment out this line to not start with chart for \"now\".\n\n");
}

// A directory in the quote that it does not contain; one holding both kinds has its double quotes turned.
std::string SzQuotedPath(const std::string& szDir) {
  const bool fHasDouble = szDir.find('"') != std::string::npos;
  // Single quotes are used only when the path holds a double quote and no single one. A path with
  // just an apostrophe, or with no quote at all, goes into double quotes.
  const bool fSingle = fHasDouble && szDir.find('\'') == std::string::npos;
  // SzFileText is passed by in the single-quoted case because the double quotes must stay in the
  // path; the length limit is then applied here.
  std::string sz = fSingle ? szDir.substr(0, cchFileWordMax) : SzFileText(szDir);
  // FReadSwitchLine ends a line at any character below a blank, so a control character in a path
  // would cut the switch in two. The cast to unsigned char keeps letters above 127 from counting
  // as negative, and so as control characters, where char is signed.
  for (char& ch : sz)
    if (static_cast<unsigned char>(ch) < ' ') ch = ' ';
  const char chQuote = fSingle ? '\'' : '"';
  return chQuote + sz + chQuote;
}

void WriteSearchDirs(FILE* file) {
  std::fprintf(file,
               "\n\n; FILE PATHS (%cYi1 through %cYi9):\n; For example, point %cYi1 to ephemeris dir, %cYi2 to chart "
               "files dir, etc.\n\n",
               '-', '-', '-', '-');
  // An empty slot gets no line, so reading the file leaves that slot as it was. Slot 0 is written
  // too, although the heading speaks of 1 to 9.
  for (size_t i = 0; i < us.rgszSearchDir.size(); i++)
    if (!us.rgszSearchDir[i].empty()) std::fprintf(file, "-Yi%zu %s\n", i, SzQuotedPath(us.rgszSearchDir[i]).c_str());
}

}  // namespace

bool FOutputSettings() {
  // Tested before the file is created, so a locked run leaves an existing file untouched.
  if (FFileOutputLocked()) return false;
  const std::string& name = is.szDataOutputFile;
  FILE* file = FileCreate(name, false);
  if (file == nullptr) {
    PrintErrorF("Settings file %s can not be created.", name.c_str());
    return false;
  }
  // The '@' must be the very first character of the file: FProcessSwitchFile looks at that one
  // character and refuses a file that starts with anything else. The rest of the line is a
  // comment.
  std::fprintf(file, "@KD%s  ; %s %s default settings file %s\n\n", szVersionFile, szAppName, szVersionCore,
               szSettingsFileName);
  // The overrides inside this call are over when it returns, so the sections that follow see the
  // user's own settings.
  WriteChartDefaults(file);
  WriteSettingLines(file, rgMainLine, std::size(rgMainLine));
  WriteSearchDirs(file);
  WriteTableLines(file);
  std::fprintf(file, "; GRAPHICS DEFAULTS:\n\n");
  WriteSettingLines(file, rgGraphicsLine, std::size(rgGraphicsLine));
  std::fprintf(file, "\n; %s\n", szSettingsFileName);
  // The results of the fprintf calls are not looked at, so a failed write, on a full disk for
  // example, can show only here. What this call returns is therefore the result of the whole
  // function.
  return FCloseWrittenFile(file, name);
}
