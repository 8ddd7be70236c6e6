#include "core/switches/table_switches.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/cast.h"
#include "calc/formula/formula_tables.h"
#include "calc/swiss/ephem_lib.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/args.h"
#include "core/switches/restrictions.h"
#include "core/text/messages.h"
#include "core/text/parse.h"
#include "graphics/glyphs/glyph_tables.h"
#include "textcharts/interpret.h"

namespace {

// The index words of a range switch: their kind, the table's range and the name that messages give.
struct IndexRange {
  const char* szName;
  int iLo;
  int iHi;
  int kind;  // Kind of NParseSz that reads the two index words.
};

// The range-switch form: first index, last index, then one value word for each index from first to last.
// fStore(index, word, nParam) stores one value, or prints its message and returns false; nParam is the word's
// place after the switch word. Values before a failing one stay stored.
template <typename Store>
int NRangeSwitch(const SwitchWord& sw, const IndexRange& range, Store fStore) {
  if (FErrorArgc(range.szName, sw.argc, 2)) return nSwitchFailed;
  int iFirst = 0, iLast = 0;
  if (!FArgN(range.szName, sw.argv[1], 1, range.kind, iFirst)) return nSwitchFailed;
  if (FErrorValN(range.szName, iFirst < range.iLo || iFirst > range.iHi, iFirst, 1)) return nSwitchFailed;
  if (!FArgN(range.szName, sw.argv[2], 2, range.kind, iLast)) return nSwitchFailed;
  if (FErrorValN(range.szName, iLast < iFirst || iLast > range.iHi, iLast, 2)) return nSwitchFailed;
  const int cArg = iLast - iFirst + 3;
  if (FErrorArgc(range.szName, sw.argc, cArg)) return nSwitchFailed;
  for (int i = iFirst; i <= iLast; i++) {
    const int iWord = i - iFirst + 3;
    if (!fStore(i, sw.argv[iWord], iWord)) return nSwitchFailed;
  }
  return cArg;
}

// A fixed number of value words, stored by fStore(k, word, nParam) for k = 0 .. count - 1.
template <typename Store>
int NFixedSwitch(const SwitchWord& sw, const char* szName, int cArg, Store fStore) {
  if (FErrorArgc(szName, sw.argc, cArg)) return nSwitchFailed;
  for (int k = 0; k < cArg; k++)
    if (!fStore(k, sw.argv[k + 1], k + 1)) return nSwitchFailed;
  return cArg;
}

// Value readers. A real that is no finite number fails whatever the table.
bool FReadReal(const char* szName, const char* sz, int nParam, double* pr) {
  double r = 0.0;
  if (!FArgR(szName, sz, nParam, kindPlain, r)) return false;
  *pr = r;
  return true;
}
bool FReadInt(const char* szName, const char* sz, int nParam, int nLo, int nHi, int* pn) {
  int n = 0;
  if (!FArgN(szName, sz, nParam, kindPlain, n) || FErrorValN(szName, n < nLo || n > nHi, n, nParam)) return false;
  *pn = n;
  return true;
}
// How a colour word is kept: whole with the codes 16..19 that stand for a colour worked out per object (object
// colours), as a palette index 0..15 (element colours), or by its low four bits (the other tables, so 16 is 0).
enum ColorKeep { keepCodes, keepPalette, keepLowBits };
constexpr int maskPalette = cColor - 1;

// A colour name or number. A name that is not known reads as -1 and fails.
bool FReadColor(const char* szName, const char* sz, int nParam, ColorKeep keep, int* pk) {
  int k = 0;
  if (!FArgN(szName, sz, nParam, kindColor, k)) return false;
  const int kMax = keep == keepCodes ? cColorCode - 1 : keep == keepPalette ? cColor - 1 : INT32_MAX;
  if (FErrorValN(szName, k < 0 || k > kMax, k, nParam)) return false;
  *pk = keep == keepLowBits ? k & maskPalette : k;
  return true;
}
// The flag words of -YR0, -YR1 and the first two of -YR7 and -YRZ are read as objects, so that 0 and 1 are
// numbers and any other word counts as set; the other flag words are numbers, nonzero for set. False after the
// message for a flag word that is no number.
bool FFlagWord(const char* szName, const char* sz, int k, int nParam, int* pf) {
  int n = 0;
  if (k < 2)
    n = NParseSz(sz, kindObject);
  else if (!FArgN(szName, sz, nParam, kindPlain, n))
    return false;
  *pf = n != 0;
  return true;
}

template <typename Table>
int NRangeReals(const SwitchWord& sw, const IndexRange& range, Table& rgr) {
  return NRangeSwitch(sw, range,
                      [&](int i, const char* sz, int nParam) { return FReadReal(range.szName, sz, nParam, &rgr[i]); });
}

template <typename Table>
int NRangeColors(const SwitchWord& sw, const IndexRange& range, Table& rgk, ColorKeep keep) {
  return NRangeSwitch(sw, range, [&](int i, const char* sz, int nParam) {
    int k;
    if (!FReadColor(range.szName, sz, nParam, keep, &k)) return false;
    rgk[i] = k;
    return true;
  });
}

template <typename Table>
int NFixedFlags(const SwitchWord& sw, const char* szName, Table& rgf) {
  return NFixedSwitch(sw, szName, static_cast<int>(rgf.size()), [&](int k, const char* sz, int nParam) {
    int f = 0;
    if (!FFlagWord(szName, sz, k, nParam, &f)) return false;
    rgf[k] = static_cast<char>(f);
    return true;
  });
}

int NFixedFlagPair(const SwitchWord& sw, int& f1, int& f2) {
  return NFixedSwitch(sw, "YR", 2, [&](int k, const char* sz, int nParam) {
    return FFlagWord("YR", sz, k, nParam, k == 0 ? &f1 : &f2);
  });
}

// -YR family.
int NSwitchRestrictTables(const SwitchWord& sw) {
  const char ch = sw.Sub2();
  switch (ch) {
    case '0': return NFixedFlagPair(sw, us.fSkipSignChange, us.fSkipDirChange);
    case '1': return NFixedFlagPair(sw, us.fSkipLatDirChange, us.fSkipDistDirChange);
    case '7': {
      const int cUsed = NFixedFlags(sw, "YR", ignore7);
      if (cUsed >= 0 && !ignore7[rulerRay]) EnsureRay();
      return cUsed;
    }
    case 'Z': return NFixedFlags(sw, "YR", ignorez);
    case 'd':
      if (FErrorArgc("YRd", sw.argc, 1)) return nSwitchFailed;
      return FReadInt("YRd", sw.argv[1], 0, 1, INT32_MAX, &us.nSignDivisions) ? 1 : nSwitchFailed;
    case 'h': ApplyFlagRule(us.fKeepCenterRestrict, sw); return 0;
    case 'U':
      if (FErrorArgc("YRU", sw.argc, 1)) return nSwitchFailed;
      us.szStarRestrictList = sw.argv[1];
      us.fStarListFocus = sw.argv[0][sw.iAfterLetter + 2] == '0';
      return 1;
    default: {
      auto& rgf = ch == 'T' ? ignore2 : ignore;
      const int cUsed = NRangeSwitch(sw, {"YR", 0, objLastStar, kindObject}, [&](int i, const char* sz, int nParam) {
        int n = 0;
        if (!FArgN("YR", sz, nParam, kindPlain, n)) return false;
        rgf[i] = n != 0;
        return true;
      });
      AdjustRestrictions();
      return cUsed;
    }
  }
}

// -YAD: display name, abbreviation and glyph of an aspect; texts of the wrong length put back the built-in ones.
int NSwitchAspectNames(const SwitchWord& sw) {
  if (FErrorArgc("YAD", sw.argc, 4)) return nSwitchFailed;
  int asp = 0;
  if (!FArgN("YAD", sw.argv[1], 1, kindAspect, asp)) return nSwitchFailed;
  if (FErrorValN("YAD", asp < 1 || asp > cAspectAll, asp, 1)) return nSwitchFailed;
  const std::string szName = sw.argv[2], szAbbrev = sw.argv[3], szGlyph = sw.argv[4];
  szAspectDisp[asp] = szName.size() < 3 ? szAspectName[asp] : szName;
  szAspectAbbrevDisp[asp] = szAbbrev.size() == 3 ? szAbbrev : szAspectAbbrev[asp];
  szAspectGlyphDisp[asp] = szGlyph.empty() ? szAspectGlyph[asp] : szGlyph;
  return 4;
}

// -YA family: orbs and angles.
int NSwitchOrbTables(const SwitchWord& sw) {
  switch (sw.Sub2()) {
    case 'o': return NRangeReals(sw, {"YA", 1, cAspect, kindAspect}, rAspOrb);
    case 'a': return NRangeReals(sw, {"YA", 1, cAspect, kindAspect}, rAspAngle);
    case 'm': return NRangeReals(sw, {"YA", 0, objStarsEntry, kindObject}, rObjOrb);
    case 'd': return NRangeReals(sw, {"YA", 0, objStarsEntry, kindObject}, rObjAdd);
    case 'D': return NSwitchAspectNames(sw);
    default: return NRangeReals(sw, {"YA", 0, cAspect, kindAspect}, rAspAngle);
  }
}

// -Yj0 and -Yj7: the bonuses of rulership, as object weights (85..89) and house weights (13..17).
int NSwitchInfluenceBonus(const SwitchWord& sw, int iFirst, int cPair) {
  return NFixedSwitch(sw, "Yj", 2 * cPair, [&](int k, const char* sz, int nParam) {
    double& r = k < cPair ? rObjInf[infRulingSign + iFirst + k] : rHouseInf[infRulingHouse + iFirst + k - cPair];
    return FReadReal("Yj", sz, nParam, &r);
  });
}

// -Yj family: influence weights.
int NSwitchInfluenceTables(const SwitchWord& sw) {
  switch (sw.Sub2()) {
    case '0': return NSwitchInfluenceBonus(sw, rulerStandard, 2);
    case '7': return NSwitchInfluenceBonus(sw, 2, 3);
    case 'C': return NRangeReals(sw, {"Yj", 0, cSign, kindSign}, rHouseInf);
    case 'A': return NRangeReals(sw, {"Yj", 0, cAspect, kindAspect}, rAspInf);
    case 'T': return NRangeReals(sw, {"Yj", 0, objStarsEntry, kindObject}, rTransitInf);
    default: return NRangeReals(sw, {"Yj", 0, objStarsEntry, kindObject}, rObjInf);
  }
}

// -YJ, -YJ7, -YJ70: the signs an object rules in one system; the planets also enter the sign table. -YJ0: the
// sign of exaltation.
int NSwitchRulers(const SwitchWord& sw) {
  const char ch = sw.Sub2();
  const char ch2 = ch ? sw.argv[0][sw.iAfterLetter + 2] : '\0';
  const bool fExalt = ch == '0';
  const int cArg = fExalt ? 2 : 3;
  if (FErrorArgc("YJ", sw.argc, cArg)) return nSwitchFailed;
  int obj = 0;
  if (!FArgN("YJ", sw.argv[1], 1, kindObject, obj)) return nSwitchFailed;
  if (FErrorValN("YJ", obj < 0 || obj >= cObjNoStar, obj, 1)) return nSwitchFailed;
  int rgsign[2] = {0, 0};
  for (int k = 0; k < cArg - 1; k++) {
    if (!FArgN("YJ", sw.argv[k + 2], k + 2, kindSign, rgsign[k])) return nSwitchFailed;
    if (FErrorValN("YJ", rgsign[k] < 0 || rgsign[k] > cSign, rgsign[k], k + 2)) return nSwitchFailed;
  }
  if (fExalt) {
    exalt[obj] = rgsign[0];
    return cArg;
  }
  auto* prgObj1 = &ruler1;
  auto* prgObj2 = &ruler2;
  auto* prgSign = &rules;
  if (ch != '\0' && ch2 == '0') {
    prgObj1 = &rgObjHie1, prgObj2 = &rgObjHie2, prgSign = &rgSignHie1;
  } else if (ch != '\0') {
    prgObj1 = &rgObjEso1, prgObj2 = &rgObjEso2, prgSign = &rgSignEso1;
  }
  (*prgObj1)[obj] = rgsign[0];
  (*prgObj2)[obj] = rgsign[1];
  if (obj <= objPluto)
    for (int sign : rgsign)
      if (sign != 0) (*prgSign)[sign] = obj;
  return cArg;
}

constexpr int nSignRayMax = 1234567;  // Every Ray of a sign as one decimal digit.

// -Y7O and -Y7C: the Rays of objects and of signs.
int NSwitchRays(const SwitchWord& sw) {
  switch (sw.Sub2()) {
    case 'O':
      return NRangeSwitch(sw, {"Y7", 0, cObjNoStar - 1, kindObject}, [](int i, const char* sz, int nParam) {
        return FReadInt("Y7", sz, nParam, 0, cRay, &rgObjRay[i]);
      });
    case 'C': {
      const int cUsed = NRangeSwitch(
          sw, {"Y7", signAries, signPisces, kindSign},
          [](int i, const char* sz, int nParam) { return FReadInt("Y7", sz, nParam, 1, nSignRayMax, &rgSignRay[i]); });
      EnsureRay();
      return cUsed;
    }
    default: ErrorSwitch(sw.argv[0]); return nSwitchFailed;
  }
}

// -Yk family: colours.
int NSwitchColorTables(const SwitchWord& sw) {
  switch (sw.Sub2()) {
    case 'O': return NRangeColors(sw, {"Yk", 0, objStarsEntry, kindObject}, kObjU, keepCodes);
    case 'A': return NRangeColors(sw, {"Yk", 1, cAspect, kindAspect}, kAspA, keepLowBits);
    case '7': return NRangeColors(sw, {"Yk", 1, cRay, kindNone}, kRayA, keepLowBits);
    case '0': return NRangeColors(sw, {"Yk", 1, cRay, kindNone}, kRainbowA, keepLowBits);
    case 'C':
      return NFixedSwitch(sw, "Yk", cElem, [](int k, const char* sz, int nParam) {
        return FReadColor("Yk", sz, nParam, keepPalette, &kElemA[k]);
      });
    case 'E':
      if (FErrorArgc("YkE", sw.argc, 1)) return nSwitchFailed;
      us.szAsteroidColors = sw.argv[1];
      return 1;
    case 'U':
      if (FErrorArgc("YkU", sw.argc, 1)) return nSwitchFailed;
      us.szStarColors = sw.argv[1];
      return 1;
    case '\0': return NRangeColors(sw, {"Yk", 0, static_cast<int>(kMainA.size()) - 1, kindNone}, kMainA, keepLowBits);
    default: return NRangeColors(sw, {"Yk", 1, static_cast<int>(kMainA.size()) - 1, kindNone}, kMainA, keepLowBits);
  }
}

// -YD: a name of one character puts back the built-in name.
int NSwitchObjectName(const SwitchWord& sw) {
  if (FErrorArgc("YD", sw.argc, 2)) return nSwitchFailed;
  int obj = 0;
  if (!FArgN("YD", sw.argv[1], 1, kindObject, obj)) return nSwitchFailed;
  if (FErrorValN("YD", !FValidObj(obj), obj, 1)) return nSwitchFailed;
  const std::string szName = sw.argv[2];
  szObjDisp[obj] = szName.size() > 1 ? szName : szObjName[obj];
  return 2;
}

// The element record of an object of the built-in formulas: the Earth-Sun, Mercury to Vesta, Cupido to
// Poseidon; -1 for any other object.
int IoeFromObj(int obj) {
  if (obj == objEarth || obj == objSun) return 0;
  if (obj >= objMercury && obj <= objVesta) return obj - objMercury + 1;
  if (obj >= objCupido && obj <= objPoseidon) return obj - objCupido + (objVesta - objMercury + 2);
  return -1;
}

// -YE: an object's orbital elements: semi-major axis, then eccentricity, inclination, perihelion, ascending node
// and time offset, each as the three coefficients of a + bT + cT^2.
int NSwitchElements(const SwitchWord& sw) {
  constexpr int cArg = cElementColumns + 1;
  if (FErrorArgc("YE", sw.argc, cArg)) return nSwitchFailed;
  int obj = 0;
  if (!FArgN("YE", sw.argv[1], 1, kindObject, obj)) return nSwitchFailed;
  const int ioe = IoeFromObj(obj);
  if (FErrorValN("YE", ioe < 0, obj, 1)) return nSwitchFailed;
  double rgr[cElementColumns];
  for (int k = 0; k < cElementColumns; k++)
    if (!FArgR("YE", sw.argv[k + 2], k + 2, kindPlain, rgr[k])) return nSwitchFailed;
  // Word order: axis 0, eccentricity 1-3, inclination 4-6, perihelion 7-9, node 10-12, time offset 13-15. The
  // row holds time offset (mean anomaly), eccentricity, axis, perihelion, node, inclination.
  constexpr int rgiWord[cElementColumns] = {13, 14, 15, 1, 2, 3, 0, 7, 8, 9, 10, 11, 12, 4, 5, 6};
  for (int k = 0; k < cElementColumns; k++) rgoe[ioe][k] = rgr[rgiWord[k]];
  return cArg;
}

// A minutes field of a -YF row, which a positions file ends with the ',' that parts it from the next field.
bool FReadMinutes(const char* sz, int nParam, double* pr) {
  std::string szField = sz;
  if (!szField.empty() && szField.back() == ',') szField.pop_back();
  return FReadReal("YF", szField.c_str(), nParam, pr);
}

// -YF: a position given directly: longitude as degrees, sign and minutes, latitude as degrees and minutes (the
// sign of the degrees, + for 0, gives the latitude's sign; minutes carry their own), speed and distance.
int NSwitchPosition(const SwitchWord& sw) {
  constexpr int cArg = 8;
  if (FErrorArgc("YF", sw.argc, cArg)) return nSwitchFailed;
  SwitchArgs arg(sw, "YF");
  const int obj = arg.N(1, kindObject);
  if (arg.FBad() || FErrorValN("YF", !FValidObj(obj), obj, 1)) return nSwitchFailed;
  const int nDeg = arg.N(2);
  const int sign = arg.N(3, kindSign);
  if (arg.FBad() || FErrorValN("YF", sign < signAries || sign > signPisces, sign, 3)) return nSwitchFailed;
  double rMin, rLatMin, rSpeed, rDist;
  if (!FReadMinutes(sw.argv[4], 4, &rMin)) return nSwitchFailed;
  const int nLatDeg = arg.N(5);
  if (arg.FBad() || !FReadMinutes(sw.argv[6], 6, &rLatMin) || !FReadReal("YF", sw.argv[7], 7, &rSpeed) ||
      !FReadReal("YF", sw.argv[8], 8, &rDist))
    return nSwitchFailed;
  const double rLon = Mod(nDeg + 30.0 * (sign - 1) + rMin / 60.0);
  const double rLat0 = (std::fabs(static_cast<double>(nLatDeg)) + rLatMin / 60.0) * (nLatDeg < 0 ? -1.0 : 1.0);
  const double rLat = Mod((rLat0 + 90.0) * 2.0) / 2.0 - 90.0;
  // The first position of a chart starts its set of given positions.
  if (ciCore.nMonth != monthPositionsGiven) ClearPositionsGiven();
  NotePositionGiven(obj);
  cp0.rgObjLon[obj] = rLon;
  cp0.rgObjLat[obj] = rLat;
  cp0.rgObjDir[obj] = rSpeed;
  if (FCusp(obj) && obj != objAscendant && obj != objMidheaven) {
    const int iCusp = obj - objAscendant + 1;
    cp0.rgCusp[iCusp] = rLon;
    if (obj == objNadir) cp0.rgCusp[10] = Mod(rLon + 180.0);
    if (obj == objDescendant) cp0.rgCusp[1] = Mod(rLon + 180.0);
  }
  if (obj < cObjNoStar) SphToRec(rDist, rLon, rLat, &space[obj].x, &space[obj].y, &space[obj].z);
  ciCore.nMonth = monthPositionsGiven;
  return cArg;
}

// The custom-object type and point that the letters after -Ye name.
struct CustomLetters {
  int typ;
  int pnt;
};

CustomLetters CustomFromLetters(const char* pch) {
  CustomLetters cl{typFictitious, 0};
  switch (*pch) {
    case 'b': cl.typ = typAsteroid; break;
    case 'O': cl.typ = typProgram; break;
    case 'm': cl.typ = typMoon; break;
    case 'j': cl.typ = typLibraryBody; break;
    default: break;
  }
  const char chPoint = cl.typ == typFictitious ? pch[0] : pch[1];
  switch (chPoint) {
    case 'n': cl.pnt = 1; break;
    case 's': cl.pnt = 2; break;
    case 'p': cl.pnt = 3; break;
    case 'a': cl.pnt = 4; break;
    default: break;
  }
  return cl;
}

// The flag bits of the calculation of a custom object: every letter present sets its bit.
int FlgFromLetters(const char* pch) {
  struct FlagLetter {
    char ch;
    int flg;
  };
  constexpr FlagLetter rgfl[] = {{'H', 1}, {'S', 2}, {'B', 4}, {'N', 8}, {'T', 16}, {'V', 32}};
  int flg = 0;
  for (; *pch; pch++)
    for (const FlagLetter& fl : rgfl)
      if (*pch == fl.ch) flg |= fl.flg;
  return flg;
}

// The name of a custom object, from the program's objects or the library's bodies, with its point's suffix.
std::string SzCustomName(const CustomLetters& cl, int n) {
  constexpr const char* rgszPoint[] = {"", "Nor", "Sou", "Per", "Api"};
  std::string sz;
  if (cl.typ == typFictitious || cl.typ == typAsteroid) {
    sz = SwissGetObjName(cl.typ == typFictitious ? -n : n);
  } else {
    const int obj = cl.typ == typMoon ? ObjMoons(n) : n;
    sz = FValidObj(obj) ? szObjName[obj] : "???";
  }
  if (cl.pnt > 0) sz = sz.substr(0, 3) + rgszPoint[cl.pnt];
  return sz;
}

// Body numbers beyond this reach past the library's numbering, where adding its offsets would overflow.
constexpr int nCustomBodyMax = 100000000;

// -Ye forms: an object 34..83 becomes a body of the ephemeris library or a point of one.
int NSwitchCustomObject(const SwitchWord& sw) {
  if (FErrorArgc("Ye", sw.argc, 2)) return nSwitchFailed;
  SwitchArgs arg(sw, "Ye");
  const int obj = arg.N(1, kindObject);
  if (arg.FBad() || FErrorValN("Ye", obj < objFirstCustom || obj >= cObjNoStar, obj, 1)) return nSwitchFailed;
  const char* pchLetters = sw.argv[0] + sw.iAfterLetter + 1;
  const CustomLetters cl = CustomFromLetters(pchLetters);
  const int n = arg.N(2, cl.typ == typProgram ? kindObject : kindPlain);
  if (arg.FBad() ||
      FErrorValN("Ye", (cl.typ != typLibraryBody && n < 1) || n > nCustomBodyMax || n < -nCustomBodyMax, n, 2))
    return nSwitchFailed;
  const int iCustom = obj - objFirstCustom;
  rgObjSwiss[iCustom] = n;
  rgTypSwiss[iCustom] = cl.typ;
  rgPntSwiss[iCustom] = cl.pnt;
  rgFlgSwiss[iCustom] = FlgFromLetters(pchLetters);
  szObjDisp[obj] = SzCustomName(cl, n);
  // Drawn as the first three letters of its new name.
  szDrawObject[obj] = szGlyphAsName;
  szDrawObject2[obj].clear();
  return 2;
}

// -YU: the catalogue name of a star; -YUb, -YUb0: how star magnitudes are shown.
int NSwitchStars(const SwitchWord& sw) {
  if (sw.Sub2() == 'b') {
    ApplyFlagRule(us.fStarMagByDist, sw);
    if (sw.argv[0][sw.iAfterLetter + 2] == '0') ApplyFlagRule(us.fStarMagAbsolute, sw);
    return 0;
  }
  if (FErrorArgc("YU", sw.argc, 2)) return nSwitchFailed;
  int obj = 0;
  if (!FArgN("YU", sw.argv[1], 1, kindObject, obj)) return nSwitchFailed;
  if (FErrorValN("YU", !FStar(obj), obj, 1)) return nSwitchFailed;
  szStarCustom[obj - objFirstStar + 1] = sw.argv[2];
  return 2;
}

// -YS: an object's diameter, in kilometres (miles with a trailing I or E).
int NSwitchDiameter(const SwitchWord& sw) {
  if (FErrorArgc("YS", sw.argc, 2)) return nSwitchFailed;
  SwitchArgs arg(sw, "YS");
  const int obj = arg.N(1, kindObject);
  if (arg.FBad() || FErrorValN("YS", obj < 0 || obj >= cObjNoStar, obj, 1)) return nSwitchFailed;
  const double r = arg.R(2, kindDistance);
  if (arg.FBad() || FErrorValR("YS", !(r >= 0.0), r, 2)) return nSwitchFailed;
  rObjDiam[obj] = r;
  return 2;
}

// An interpretation table that -YI writes, the kind and range of its index.
struct MeaningTable {
  std::string* prgsz;  // Entry 0 of the table.
  int kind;
  int iLo;
  int iHi;
};

MeaningTable MeaningFromLetters(char ch, char ch2) {
  switch (ch) {
    case '\0': return {szMindPart.data(), kindObject, 0, cObjNoStar - 1};
    case '0': return {szTherefore.data(), kindSign, signAries, signPisces};
    case 'v': return {szDesire.data(), kindSign, signAries, signPisces};
    case 'C': return {szLifeArea.data(), kindSign, 1, cSign};
    case 'A': return {(ch2 == '0' ? szTherefore : szInteract).data(), kindAspect, 1, cAspect};
    default: return {szDesc.data(), kindSign, signAries, signPisces};
  }
}

// -YI family: the texts of the interpretations. The aspect texts are used as text only, never as formats.
int NSwitchMeanings(const SwitchWord& sw) {
  const char ch = sw.Sub2();
  const MeaningTable table = MeaningFromLetters(ch, ch ? sw.argv[0][sw.iAfterLetter + 2] : '\0');
  if (FErrorArgc("YI", sw.argc, 2)) return nSwitchFailed;
  int i = 0;
  if (!FArgN("YI", sw.argv[1], 1, table.kind, i)) return nSwitchFailed;
  if (FErrorValN("YI", i < table.iLo || i > table.iHi, i, 1)) return nSwitchFailed;
  table.prgsz[i] = sw.argv[2];
  return 2;
}

// -Yl: the plus-zone flag of one Gauquelin sector.
int NSwitchPlusZone(const SwitchWord& sw) {
  if (FErrorArgc("Yl", sw.argc, 1)) return nSwitchFailed;
  int n = 0;
  if (!FArgN("Yl", sw.argv[1], 0, kindPlain, n)) return nSwitchFailed;
  if (FErrorValN("Yl", n < 1 || n > cSector, n, 0)) return nSwitchFailed;
  pluszone[n] = static_cast<unsigned char>(FlagRule(pluszone[n], sw));
  return 1;
}

}  // namespace

int NProcessSwitchesTable(const SwitchWord& sw) {
  switch (sw.Sub1()) {
    case 'R': return NSwitchRestrictTables(sw);
    case 'A': return NSwitchOrbTables(sw);
    case 'j': return NSwitchInfluenceTables(sw);
    case 'J': return NSwitchRulers(sw);
    case '7': return NSwitchRays(sw);
    case 'k': return NSwitchColorTables(sw);
    case 'D': return NSwitchObjectName(sw);
    case 'E': return NSwitchElements(sw);
    case 'F': return NSwitchPosition(sw);
    case 'e': return NSwitchCustomObject(sw);
    case 'U': return NSwitchStars(sw);
    case 'S': return NSwitchDiameter(sw);
    case 'I': return NSwitchMeanings(sw);
    case 'l': return NSwitchPlusZone(sw);
    default: ErrorSwitch(sw.argv[0]); return nSwitchFailed;
  }
}
