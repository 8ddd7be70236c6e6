#include "core/text/parse.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/colors.h"
#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/lookup.h"
#include "core/model/objects.h"
#include "core/model/tables.h"
#include "core/text/expression_call.h"

namespace {

constexpr char chExpression = '~';
constexpr size_t cchNameMin = 3;        // Shorter texts are read as numbers, not names...
constexpr size_t cchObjectNameMin = 2;  // ... except for objects.
constexpr double rMidnight = 0.0, rNoon = 12.0, rHalfDay = 12.0;
constexpr double rDstAutomatic = 24.0, rDstOn = 1.0, rDstOff = 0.0;
constexpr double rKmPerMile = 1.609344;
constexpr double rMetresPerFoot = 0.3048;
constexpr double rCmPerInch = 2.54;
constexpr double rMinutesPerHour = 60.0, rSecondsPerHour = 3600.0;
constexpr size_t cchZoneLongForm = 8;  // Longer zone texts may end in "E xxx".
constexpr size_t cchHexColor = 7;      // "#rrggbb".
constexpr int cchColonSeconds = 4;     // ":MMSS".

// Time-zone abbreviations and their offsets in hours west.
struct ZoneName {
  const char* sz;
  double rZone;
};
constexpr ZoneName rgZone[] = {
    {"HST", 10},   {"HT", 10},   {"H", 10},   {"CAT", 10}, {"AHS", 10},   {"HDT", 9},   {"AHD", 9},    {"YST", 9},
    {"YT", 9},     {"Y", 9},     {"YDT", 8},  {"PST", 8},  {"PT", 8},     {"P", 8},     {"PDT", 7},    {"PWT", 7},
    {"MST", 7},    {"MT", 7},    {"M", 7},    {"MDT", 6},  {"MWT", 6},    {"CST", 6},   {"CT", 6},     {"C", 6},
    {"CDT", 5},    {"CWT", 5},   {"EST", 5},  {"ET", 5},   {"E", 5},      {"EDT", 4},   {"EWT", 4},    {"AST", 4},
    {"AT", 4},     {"A", 4},     {"ADT", 3},  {"AWT", 3},  {"BST", 3},    {"BT", 3},    {"B", 3},      {"BDT", 2},
    {"WAT", 1},    {"GMT", 0},   {"GT", 0},   {"G", 0},    {"UTC", 0},    {"UT", 0},    {"U", 0},      {"WET", 0},
    {"CET", -1},   {"EET", -2},  {"UZ3", -4}, {"UZ4", -5}, {"IST", -5.5}, {"IT", -5.5}, {"I", -5.5},   {"UZ5", -6},
    {"NST", -6.5}, {"SST", -7},  {"CCT", -8}, {"JST", -9}, {"JT", -9},    {"J", -9},    {"SAS", -9.5}, {"GST", -10},
    {"UZ1", -11},  {"NZT", -12}, {"ZT", -12}, {"Z", -12},  {"IDL", -12},  {"LMT", 24},  {"LT", 24},    {"L", 24},
};
static_assert(std::size(rgZone) == 72);

// The text without the control bytes and blanks around it.
std::string_view Trim(std::string_view sz) {
  while (!sz.empty() && static_cast<unsigned char>(sz.front()) <= ' ') sz.remove_prefix(1);
  while (!sz.empty() && static_cast<unsigned char>(sz.back()) <= ' ') sz.remove_suffix(1);
  return sz;
}

// The leading integer by atoi's rules, held to the int range.
int NLeadingInt(const char* sz) {
  errno = 0;
  long long n = std::strtoll(sz, nullptr, 10);
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

template <typename Table>
int IFindName(std::string_view sz, const Table& table, int iFirst, int iLast) {
  for (int i = iFirst; i <= iLast; i++)
    if (table[i] && FMatchSz(sz, table[i])) return i;
  return -1;
}

int NColorFromName(std::string_view sz) {
  // "Ray" and a digit 1..7.
  if (sz.size() == cchNameMin + 1 && FCompareSzSubI("Ray", sz) && sz[cchNameMin] >= '1' && sz[cchNameMin] <= '0' + cRay)
    return kRayA[sz[cchNameMin] - '0'];
  int i = IFindName(sz, szColor, 0, cColorCode - 1);
  if (i >= 0) return i;
  i = IFindName(sz, szElem, 0, cElem - 1);
  if (i >= 0) return kElemA[i];
  i = ObjFromName(sz);
  if (i >= 0 && i < cObj) return kObjA[i];
  i = IFindName(sz, szAspectAbbrev, 1, cAspectAll);
  if (i >= 0) return kAspA[i];
  return -1;
}

int HexDigit(char c) {
  if (FDigit(c)) return c - '0';
  c = ChUpper(c);
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// #rrggbb, r,g,b, or a number 0xRRGGBB, as a colour value with red in the low byte.
int NParseRGB(const std::string& sz) {
  uint32_t rgb = 0;
  bool fHex = sz.size() == cchHexColor && sz[0] == '#';
  for (size_t i = 1; fHex && i < cchHexColor; i++) {
    int d = HexDigit(sz[i]);
    if (d < 0) fHex = false;
    rgb = rgb << 4 | static_cast<uint32_t>(d < 0 ? 0 : d);
  }
  if (!fHex) {
    rgb = 0;
    size_t i = 0;
    do {
      rgb = rgb << 8 | static_cast<uint32_t>(NLeadingInt(sz.c_str() + i));
      i = sz.find(',', i);
      if (i != std::string::npos) i++;
    } while (i != std::string::npos);
  }
  return Rgb(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF));
}

// The letters that may follow a year for "before Christ": B, then each optional, '.', C, '.', E, '.'.
bool FEndsBC(std::string_view sz) {
  constexpr std::string_view szTail = ".E.C.";  // Read from the end.
  size_t i = sz.size();
  for (char c : szTail)
    if (i > 0 && ChUpper(sz[i - 1]) == c) i--;
  return i > 0 && ChUpper(sz[i - 1]) == 'B';
}

// Names by kind; -2 when the kind has no name matching the text.
constexpr int nNoName = -2;
int NParseName(const std::string& sz, int kind) {
  if (sz.size() < (kind == kindObject ? cchObjectNameMin : cchNameMin)) return nNoName;
  int i = -1;
  switch (kind) {
    case kindMonth: i = IFindName(sz, szMonth, 1, cSign); break;
    case kindSign: i = IFindName(sz, szSignName, 1, cSign); break;
    case kindWeekday: return IFindName(sz, szDay, 0, static_cast<int>(szDay.size()) - 1);
    case kindObject: i = ObjFromName(sz); break;
    case kindAspect:
      i = IFindName(sz, szAspectAbbrev, 1, cAspectAll);
      if (i < 0) i = SzLookup(rgAspectName, sz);
      break;
    case kindSystem: i = SystemFromName(sz); break;
    case kindColor: i = NColorFromName(sz); break;
    default: break;
  }
  return i >= 0 ? i : nNoName;
}

// Kind letters of step 1: a value they give at once, or the text rewritten for the number that follows.
struct Letters {
  bool fDone = false;
  double r = 0.0;
  bool fNegative = false;  // A letter that means east or south.
  bool fLetterSign = false;
};

Letters ReadKindLetters(std::string& sz, int kind) {
  Letters l;
  char c0 = sz.empty() ? '\0' : sz[0];
  switch (kind) {
    case kindTime:
      if (c0 == 'M') l = {true, rMidnight};
      if (c0 == 'N') l = {true, rNoon};
      break;
    case kindDst:
      if (c0 == 'A') l = {true, rDstAutomatic};
      if (c0 == 'D' || c0 == 'T' || c0 == 'Y') l = {true, rDstOn};
      if (c0 == 'F' || c0 == 'N' || c0 == 'S') l = {true, rDstOff};
      break;
    case kindZone: {
      for (const ZoneName& z : rgZone)
        if (sz == z.sz) return {true, z.rZone};
      if (c0 == 'H') sz.erase(0, 1);
      bool fFirst = true;
      for (char& c : sz) {
        if (c == 'H') {
          c = ' ';
        } else if (fFirst && FLetter(c)) {
          fFirst = false;
          l.fLetterSign = true;
          l.fNegative = c == 'E';
          c = ':';
        }
      }
      break;
    }
    case kindLon:
    case kindLat:
      for (char& c : sz) {
        if (FLetter(c)) {
          l.fLetterSign = l.fNegative = c == 'S' || c == 'E';  // N and W leave the sign to the number.
          c = ':';
          break;
        }
      }
      break;
    default: break;
  }
  return l;
}

// A number must start here: an optional sign, an optional point, then a digit.
bool FStartsNumber(std::string_view sz) {
  size_t i = 0;
  if (i < sz.size() && (sz[i] == '+' || sz[i] == '-')) i++;
  if (i < sz.size() && sz[i] == '.') i++;
  return i < sz.size() && FDigit(sz[i]);
}

// The magnitude with the minutes and seconds after the first ':'.
double RAddMinutes(const std::string& sz, double m) {
  size_t iColon = sz.find(':');
  if (iColon == std::string::npos) return m;
  const char* pAfter = sz.c_str() + iColon + 1;
  int cDigit = 0;
  while (FDigit(pAfter[cDigit])) cDigit++;
  if (cDigit == cchColonSeconds && pAfter[cDigit] != ':') {
    int mm = (pAfter[0] - '0') * 10 + (pAfter[1] - '0');
    int ss = (pAfter[2] - '0') * 10 + (pAfter[3] - '0');
    return m + mm / rMinutesPerHour + ss / rSecondsPerHour;
  }
  m += std::strtod(pAfter, nullptr) / rMinutesPerHour;
  size_t iColon2 = sz.find(':', iColon + 1);
  if (iColon2 != std::string::npos) m += std::strtod(sz.c_str() + iColon2 + 1, nullptr) / rSecondsPerHour;
  return m;
}

// am and pm at the end of a time: past an optional '.', M and '.', the letter P or A.
double RApplyHalfDay(const std::string& sz, double r) {
  size_t i = sz.size();
  if (i > 0 && sz[i - 1] == '.') i--;
  if (i > 0 && sz[i - 1] == 'M') i--;
  if (i > 0 && sz[i - 1] == '.') i--;
  if (i == 0) return r;
  if (sz[i - 1] == 'P' && r < rHalfDay) return r + rHalfDay;
  if (sz[i - 1] == 'A' && r >= rHalfDay) return r - rHalfDay;
  return r;
}

double RApplyUnits(const std::string& sz, double r, int kind) {
  char chLast = sz.empty() ? '\0' : sz.back();
  switch (kind) {
    case kindZone: {
      bool fEastTail = sz.size() > cchZoneLongForm && sz[sz.size() - 5] == 'E' && sz[sz.size() - 4] == ' ';
      return chLast == 'E' || fEastTail ? -r : r;
    }
    case kindDst: return chLast == 'E' ? -r : r;  // Daylight offsets west of standard time are written "1E".
    case kindDistance: return chLast == 'I' || chLast == 'E' ? r * rKmPerMile : r;
    case kindElevation: return chLast == 'T' || chLast == 'F' ? r * rMetresPerFoot : r;
    case kindLength: return chLast == 'M' || chLast == 'C' ? r / rCmPerInch : r;
    default: return r;
  }
}

// A whole integer: an optional sign, then digits only.
bool FIntegerText(std::string_view sz) {
  size_t i = sz.empty() || (sz[0] != '+' && sz[0] != '-') ? 0 : 1;
  if (i >= sz.size()) return false;
  for (; i < sz.size(); i++)
    if (!FDigit(sz[i])) return false;
  return true;
}

// A whole real number as strtod reads it, starting like a number.
bool FRealText(const std::string& sz) {
  if (!FStartsNumber(sz)) return false;
  char* pEnd = nullptr;
  std::strtod(sz.c_str(), &pEnd);
  return pEnd == sz.c_str() + sz.size();
}

// A year: an integer, then optional blanks and the letters of a BC form.
bool FYearText(std::string_view sz) {
  size_t i = sz.empty() || (sz[0] != '+' && sz[0] != '-') ? 0 : 1;
  size_t iDigits = i;
  while (i < sz.size() && FDigit(sz[i])) i++;
  if (i == iDigits) return false;
  std::string_view szTail = sz.substr(i);
  while (!szTail.empty() && szTail[0] == ' ') szTail.remove_prefix(1);
  if (szTail.empty()) return true;
  if (ChUpper(szTail[0]) != 'B') return false;
  size_t j = 1;
  for (char c : std::string_view(".C.E."))  // Each optional, in this order.
    if (j < szTail.size() && ChUpper(szTail[j]) == c) j++;
  return j == szTail.size();
}

// #rrggbb, or whole numbers between commas.
bool FRGBText(const std::string& sz) {
  if (sz.size() == cchHexColor && sz[0] == '#') {
    for (size_t i = 1; i < cchHexColor; i++)
      if (HexDigit(sz[i]) < 0) return false;
    return true;
  }
  size_t iStart = 0;
  for (;;) {
    size_t iComma = sz.find(',', iStart);
    if (!FIntegerText(Trim(std::string_view(sz).substr(iStart, iComma - iStart)))) return false;
    if (iComma == std::string::npos) return true;
    iStart = iComma + 1;
  }
}

// After the leading number of a plain real with minutes: only more digits, points, colons and blanks.
bool FMinutesText(const std::string& sz) {
  for (size_t i = 1; i < sz.size(); i++)
    if (!FDigit(sz[i]) && sz[i] != '.' && sz[i] != ':' && sz[i] != ' ') return false;
  return true;
}

// A time of day: digits, points, colons and blanks, with am and pm letters ("12:00x" is no time).
bool FTimeText(std::string_view sz) {
  return sz.find_first_not_of("0123456789.: +-APMapm") == std::string_view::npos;
}

}  // namespace

int NFromSz(const char* text) {
  if (text[0] == chExpression) return NParseExpression(text + 1);
  return NLeadingInt(text);
}

double RFromSz(const char* text) {
  if (text[0] == chExpression) return RParseExpression(text + 1);
  return std::strtod(text, nullptr);
}

bool FExpressionSz(const char* text) {
  const std::string_view szTrim = Trim(text);
  return !szTrim.empty() && szTrim[0] == chExpression;
}

int NParseSz(const char* text, int kind) {
  std::string_view szTrim = Trim(text);
  if (!szTrim.empty() && szTrim[0] == chExpression) return NParseExpression(szTrim.substr(1));
  std::string sz(szTrim);
  int n = NParseName(sz, kind);
  if (n != nNoName) return n;
  switch (kind) {
    case kindWeekday: return -1;  // Only names: a short text is no day, not Sunday.
    case kindObject:
    case kindColor:
    case kindSystem:  // An unknown system name is an error, not Placidus.
      if (sz.empty() || !FDigit(sz[0])) return -1;
      break;
    case kindRGB: return NParseRGB(sz);
    case kindYear: {
      int nYear = NLeadingInt(sz.c_str());
      return FEndsBC(sz) ? static_cast<int>(1 - static_cast<long long>(nYear)) : nYear;
    }
    default: break;
  }
  return NLeadingInt(sz.c_str());
}

double RParseSz(const char* text, int kind) {
  std::string_view szTrim = Trim(text);
  if (!szTrim.empty() && szTrim[0] == chExpression) return RParseExpression(szTrim.substr(1));
  std::string sz(szTrim);
  UpperRgch(sz.data(), static_cast<int>(sz.size()));
  Letters l = ReadKindLetters(sz, kind);
  if (l.fDone) return l.r;
  if (!FStartsNumber(sz)) return rLarge;
  double r = RAddMinutes(sz, std::fabs(std::strtod(sz.c_str(), nullptr)));
  bool fNegative = l.fLetterSign ? l.fNegative : sz[0] == '-';
  if (fNegative) r = -r;
  if (kind == kindTime) r = RApplyHalfDay(sz, r);
  return RApplyUnits(sz, r, kind);
}

bool FValueN(const char* text, int kind, int& n) {
  std::string_view szTrim = Trim(text);
  if (!szTrim.empty() && szTrim[0] == chExpression) {
    n = NParseExpression(szTrim.substr(1));
    return true;
  }
  std::string sz(szTrim);
  bool fOk = false;
  switch (kind) {
    case kindPlain: fOk = FIntegerText(sz); break;
    case kindWeekday: fOk = NParseName(sz, kind) != nNoName; break;
    case kindYear: fOk = FYearText(sz); break;
    case kindRGB: fOk = FRGBText(sz); break;
    case kindMonth:
    case kindObject:
    case kindAspect:
    case kindSystem:
    case kindSign:
    case kindColor: fOk = NParseName(sz, kind) != nNoName || FIntegerText(sz); break;
    default: fOk = FIntegerText(sz); break;
  }
  if (!fOk) return false;
  n = kind == kindPlain ? NLeadingInt(sz.c_str()) : NParseSz(sz.c_str(), kind);
  return true;
}

bool FValueR(const char* text, int kind, double& r) {
  std::string_view szTrim = Trim(text);
  double rValue = 0.0;
  if (!szTrim.empty() && szTrim[0] == chExpression) {
    rValue = RParseExpression(szTrim.substr(1));
  } else if (kind == kindPlain) {
    std::string sz(szTrim);
    if (!FRealText(sz)) return false;
    rValue = std::strtod(sz.c_str(), nullptr);
  } else {
    std::string sz(szTrim);
    if (kind == kindNone && !(FStartsNumber(sz) && FMinutesText(sz))) return false;
    if (kind == kindTime && FStartsNumber(sz) && !FTimeText(sz)) return false;
    rValue = RParseSz(sz.c_str(), kind);
    // Every text that does not start like a number, after the letters of its kind, reads as the marker.
    if (rValue == rLarge) {
      UpperRgch(sz.data(), static_cast<int>(sz.size()));
      Letters l = ReadKindLetters(sz, kind);
      if (!l.fDone && !FStartsNumber(sz)) return false;
    }
  }
  if (!std::isfinite(rValue)) return false;
  r = rValue;
  return true;
}

bool FDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

bool FLetter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
