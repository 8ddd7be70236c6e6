#include "core/switches/objects_calc.h"

#include <cmath>
#include <cstdint>

#include "calc/calendar.h"
#include "calc/clock.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/args.h"
#include "core/switches/date_tests.h"
#include "core/switches/restrictions.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

constexpr double rOrbMax = 360.0;            // Orbs and aspect angles lie within plus and minus a circle.
constexpr double rHarmonicMax = 10000000.0;  // -x factors lie within plus and minus this.
constexpr int nDwadNestMax = 12;
constexpr int nHouse3DModeMax = 3;
constexpr int nDaysMonthUnit = 30;  // -+m and -+y step by these many days.
constexpr int nDaysYearUnit = 365;
constexpr int64_t lDayOffsetMax = INT32_MAX;  // The offset is kept in 32 bits.
constexpr int engineAnalytic = 1;             // nEphemEngine values that -bs, -bj and -bJ select.
constexpr int engineJpl = 2;
constexpr int engineJplFile = 3;

bool FOutN(int n, int nLo, int nHi) {
  return n < nLo || n > nHi;
}
// Also true for NaN, which no range holds.
bool FOutR(double r, double rLo, double rHi) {
  return !(r >= rLo && r <= rHi);
}

// The letter of the switch word; a word that is only a prefix acts as '-'.
char ChLetter(const SwitchWord& sw) {
  const char ch = sw.argv[0][sw.iAfterLetter - 1];
  return sw.iAfterLetter > 1 && ch == '\0' ? '-' : ch;
}
char ChSub1(const SwitchWord& sw) {
  return sw.argv[0][sw.iAfterLetter - 1] == '\0' ? '\0' : sw.Sub1();
}

// The optional object argument of -h, -1 and -2: the object of the next word, or -1 when there is none; a word
// that starts like an object number but is none is refused (*pfBad).
int ObjOptional(const SwitchWord& sw, const char* szName, bool* pfBad) {
  *pfBad = false;
  if (sw.argc <= 1 || NParseSz(sw.argv[1], kindObject) < 0) return -1;
  SwitchArgs arg(sw, szName, false);
  const int obj = arg.N(1, kindObject);
  *pfBad = arg.FBad();
  return obj;
}

// -A alone: the number of aspects in use.
int NSwitchAspectCount(const SwitchWord& sw) {
  if (FErrorArgc("A", sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, "A", false);
  const int n = arg.N(1, kindAspect);
  if (arg.FBad() || FErrorValN("A", FOutN(n, 0, cAspect), n, 0)) return nSwitchFailed;
  for (int asp = us.nAspectCount + 1; asp <= n; asp++) ignorea[asp] = 0;
  for (int asp = n + 1; asp <= cAspect; asp++) ignorea[asp] = 1;
  us.nAspectCount = n;
  return 1;
}

// -Ao, -Aa (per aspect) and -Am, -Ad (per object, entry 84 for every star).
int NSwitchOrbEntry(const SwitchWord& sw, char ch) {
  if (FErrorArgc("A", sw.argc, 2)) return nSwitchFailed;
  const bool fAspect = ch == 'o' || ch == 'a';
  SwitchArgs arg(sw, "A");
  const int i = arg.N(1, fAspect ? kindAspect : kindObject);
  if (arg.FBad() || FErrorValN("A", fAspect ? FOutN(i, 1, cAspect) : FOutN(i, 0, objStarsEntry), i, 1))
    return nSwitchFailed;
  const double r = arg.R(2, kindNone);
  if (arg.FBad() || FErrorValR("A", FOutR(r, -rOrbMax, rOrbMax), r, 2)) return nSwitchFailed;
  switch (ch) {
    case 'o': rAspOrb[i] = r; break;
    case 'a': rAspAngle[i] = r; break;
    case 'm': rObjOrb[i] = r; break;
    default: rObjAdd[i] = r;
  }
  return 2;
}

int NSwitchAspects(const SwitchWord& sw) {
  const char ch = sw.Sub1();
  switch (ch) {
    case '3': ApplyFlagRule(us.fAspects3D, sw); return 0;
    case 'p': ApplyFlagRule(us.fOrbLatitude, sw); return 0;
    case 'P': ApplyFlagRule(us.fParallelEcliptic, sw); return 0;
    case 'o':
    case 'a':
    case 'm':
    case 'd': return NSwitchOrbEntry(sw, ch);
    default: return NSwitchAspectCount(sw);
  }
}

// -c3: an optional method 1 to 3 (0 and below turn the three-dimensional houses off), then the flag rule.
int NSwitchHouses3D(const SwitchWord& sw) {
  int cUsed = 0;
  if (FOptionalNumber(sw, 1, optNonzeroOrDigit)) {
    SwitchArgs arg(sw, "c3", false);
    const int n = arg.N(1);
    if (arg.FBad() || FErrorValN("c3", n > nHouse3DModeMax, n, 0)) return nSwitchFailed;
    if (n < 1) {
      us.fHouses3D = 0;
      return 0;
    }
    us.nHouse3DMode = n;
    cUsed = 1;
  }
  ApplyFlagRule(us.fHouses3D, sw);
  return cUsed;
}

int NSwitchHouseSystem(const SwitchWord& sw) {
  if (sw.Sub1() == '3') return NSwitchHouses3D(sw);
  if (FErrorArgc("c", sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, "c", false);
  const int n = arg.N(1, kindSystem);  // A name that is no house system is a bad value.
  if (arg.FBad() || FErrorValN("c", FOutN(n, 0, cSystem - 1), n, 0)) return nSwitchFailed;
  us.nHouseSysIndex = n;
  return 1;
}

// -s: an optional zodiac offset, then the display format or the sidereal flag.
int NSwitchZodiac(const SwitchWord& sw) {
  int cUsed = 0;
  // An expression is taken even when its value is 0.
  if (FOptionalNumber(sw, 1, optRealOrDigit) || (sw.argc > 1 && sw.argv[1][0] == '~')) {
    SwitchArgs arg(sw, "s", false);
    const double r = arg.R(1);
    if (arg.FBad() || FErrorValR("s", FOutR(r, -rOrbMax, rOrbMax), r, 0)) return nSwitchFailed;
    us.rZodiacShift = r;
    cUsed = 1;
  }
  switch (sw.Sub1()) {
    case 'z': us.nPosFormat = dispZodiac; break;
    case 'h': us.nPosFormat = dispHoursMinutes; break;
    case 'd': us.nPosFormat = dispDecimal; break;
    case 'n': us.nPosFormat = dispNakshatra; break;
    case 'r':
      if (sw.Sub2() != '0') ApplyFlagRule(us.fEquatorialRA, sw);
      ApplyFlagRule(us.fShowDeclination, sw);
      break;
    default: ApplyFlagRule(us.fSiderealZodiac, sw);
  }
  return cUsed;
}

// -h: the central object; alone it switches between the Earth and the Sun.
int NSwitchCentral(const SwitchWord& sw) {
  bool fBad = false;
  int obj = ObjOptional(sw, "h", &fBad);
  if (fBad) return nSwitchFailed;
  const int cUsed = obj >= 0 ? 1 : 0;
  if (obj < 0) obj = FlagRule(us.objCentral != objEarth, sw) ? objSun : objEarth;
  if (FErrorValN("h", obj >= cObj || (obj >= objFortune && obj <= objLastCusp), obj, 0)) return nSwitchFailed;
  SetCentric(obj);
  return cUsed;
}

// -1 and -2: an object (the Sun when none is given) on the Ascendant or the Midheaven.
int NSwitchAngleObject(const SwitchWord& sw, char chLetter) {
  const char szName[] = {chLetter, '\0'};
  bool fBad = false;
  int obj = ObjOptional(sw, szName, &fBad);
  if (fBad) return nSwitchFailed;
  const int cUsed = obj >= 0 ? 1 : 0;
  if (obj < 0) obj = objSun;
  if (FErrorValN(szName, obj >= cObj, obj, 0)) return nSwitchFailed;
  if (sw.fOff)
    us.nAngleObject = 0;
  else
    us.nAngleObject = chLetter == '1' ? obj + 1 : -(obj + 1);
  us.fAngleSignStart = sw.Sub1() == '0' && !sw.fOff;
  return cUsed;
}

// -4: an optional nesting, taken only from a word that starts like a number.
int NSwitchDwads(const SwitchWord& sw) {
  int n = 1, cUsed = 0;
  if (sw.argc > 1 && (FDigit(sw.argv[1][0]) || sw.argv[1][0] == '~')) {
    SwitchArgs arg(sw, "4", false);
    n = arg.N(1);
    if (arg.FBad()) return nSwitchFailed;
    cUsed = 1;
  }
  if (FErrorValN("4", FOutN(n, 0, nDwadNestMax), n, 0)) return nSwitchFailed;
  us.nDwadNest = sw.fOff ? 0 : n;
  return cUsed;
}

int NSwitchHarmonic(const SwitchWord& sw) {
  if (FErrorArgc("x", sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, "x", false);
  const double r = arg.R(1);
  if (arg.FBad() || FErrorValR("x", FOutR(r, -rHarmonicMax, rHarmonicMax), r, 0)) return nSwitchFailed;
  us.rHarmonicFactor = r;
  return 1;
}

// A progression factor smaller than this would carry the progressed moment tens of thousands of years away for
// every year of life, and towards zero beyond every date and every number.
constexpr double rProgressFactorMin = 0.01;

// -pC and -pd: one nonzero factor.
int NSwitchProgressFactor(const SwitchWord& sw, const char* szName, double& rField) {
  if (FErrorArgc(szName, sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, szName, false);
  const double r = arg.R(1);
  if (arg.FBad() || FErrorValR(szName, !(std::fabs(r) >= rProgressFactorMin), r, 0)) return nSwitchFailed;
  rField = r;
  return 1;
}

// -p, -pt and their kinds: the date (and time) to progress to.
int NSwitchProgressDate(const SwitchWord& sw, bool fTime) {
  const int cArg = fTime ? 4 : 3;
  if (FErrorArgc("p", sw.argc, cArg)) return nSwitchFailed;
  SwitchArgs arg(sw, "p");
  const int nMonth = arg.N(1, kindMonth);
  const int nDay = arg.N(2, kindDay);
  const int nYear = arg.N(3, kindYear);
  const double rTime = fTime ? arg.R(4, kindTime) : 0.0;
  if (arg.FBad() || FBadMonth("p", nMonth, 1) || FBadDay("p", nDay, nMonth, nYear, 2) || FBadYear("p", nYear, 3) ||
      (fTime && FBadTime("p", rTime, 4)))
    return nSwitchFailed;
  ciTran.nMonth = nMonth;
  ciTran.nDay = nDay;
  ciTran.nYear = nYear;
  ciTran.rTime = rTime;
  is.rProgressTargetJD = RProgressTargetJD(ciTran.nMonth, ciTran.nDay, ciTran.nYear, ciTran.rTime);
  return cArg;
}

int NSwitchProgress(const SwitchWord& sw) {
  if (sw.fOff) {
    us.fProgressed = 0;
    return 0;
  }
  const char* szSw = sw.argv[0];
  int i = sw.iAfterLetter;
  const char chKind = szSw[i];
  if (FDigit(chKind)) i++;
  const char ch = szSw[i];
  // A ':' prefix on -pd and -pC changes only the factor, as the settings file writes them.
  const bool fKeep = !sw.fToggle && !sw.fOn && (ch == 'd' || ch == 'C');
  if (!fKeep) {
    us.fProgressed = sw.fToggle ^ (sw.fOn | (us.fProgressed != 0));
    us.nProgressKind = chKind == '0' ? 1 : chKind == '1' ? 2 : 0;
  }
  switch (ch) {
    case 'C': return NSwitchProgressFactor(sw, "pC", us.rProgressCuspRate);
    case 'd': return NSwitchProgressFactor(sw, "pd", us.rProgressDayLen);
    case 'n':
      GetTimeNow(&ciTran.nMonth, &ciTran.nDay, &ciTran.nYear, &ciTran.rTime, us.rDefDaylight, us.rDefZone);
      ciTran.rDaylight = us.rDefDaylight;
      ciTran.rZone = us.rDefZone;
      is.rProgressTargetJD = RProgressTargetJD(ciTran.nMonth, ciTran.nDay, ciTran.nYear, ciTran.rTime);
      return 0;
    default: return NSwitchProgressDate(sw, ch == 't');
  }
}

// An object argument 0 to 130 of the forced-position switches.
bool FForceObj(const SwitchWord& sw, const char* szName, int nParam, int* pobj) {
  SwitchArgs arg(sw, szName);
  *pobj = arg.N(nParam, kindObject);
  return !arg.FBad() && !FErrorValN(szName, !FValidObj(*pobj), *pobj, nParam);
}

int NSwitchForce(const SwitchWord& sw) {
  int obj, obj1, obj2;
  if (sw.Sub1() == 'm') {
    if (FErrorArgc("Fm", sw.argc, 3)) return nSwitchFailed;
    if (!FForceObj(sw, "Fm", 1, &obj) || !FForceObj(sw, "Fm", 2, &obj1) || !FForceObj(sw, "Fm", 3, &obj2))
      return nSwitchFailed;
    force[obj] = RForceMidpoint(obj1, obj2);
    return 3;
  }
  if (sw.fOff) {
    if (FErrorArgc("F", sw.argc, 1)) return nSwitchFailed;
    if (!FForceObj(sw, "F", 1, &obj)) return nSwitchFailed;
    force[obj] = 0.0;
    return 1;
  }
  if (FErrorArgc("F", sw.argc, 3)) return nSwitchFailed;
  if (!FForceObj(sw, "F", 1, &obj)) return nSwitchFailed;
  SwitchArgs arg(sw, "F");
  const int sign = arg.N(2, kindSign);
  if (arg.FBad() || FErrorValN("F", FOutN(sign, signAries, signPisces), sign, 2)) return nSwitchFailed;
  const double rDeg = arg.R(3);
  if (arg.FBad()) return nSwitchFailed;
  const double rPos = 30.0 * (sign - 1) + rDeg;
  if (FErrorValR("F", !(rPos >= 0.0 && rPos < 360.0), rPos, 0)) return nSwitchFailed;
  force[obj] = rPos + 360.0;
  return 3;
}

// -bs, -bj, -bJ: one engine of the library by the flag rule on "this engine is chosen".
void SwitchEngine(int engine, const SwitchWord& sw) {
  us.nEphemEngine = FlagRule(us.nEphemEngine == engine, sw) ? engine : 0;
}

int NSwitchEngine(const SwitchWord& sw) {
  switch (sw.Sub1()) {
    case '0':
      ApplyFlagRule(us.fShowSeconds, sw);
      is.fShowSeconds = us.fShowSeconds;
      return 0;
    case 's': SwitchEngine(engineAnalytic, sw); break;
    case 'j': SwitchEngine(engineJpl, sw); break;
    case 'J': SwitchEngine(engineJplFile, sw); break;
    case 'p': ApplyFlagRule(us.fUseSeries, sw); break;
    case 'm': ApplyFlagRule(us.fFormulaFallback, sw); break;
    case 'U': ApplyFlagRule(us.fFormulaStars, sw); break;
    case 'a': ApplyFlagRule(us.fAsteroidsNoLib, sw); break;
    default: break;
  }
  ApplyFlagRule(us.fUseEphemFiles, sw);
  return 0;
}

// -+ and --: an optional count of days, months of 30 days or years of 365.
int NSwitchDayOffset(const SwitchWord& sw, bool fForward) {
  int n = 1, cUsed = 0;
  if (FOptionalNumber(sw, 1)) {
    SwitchArgs arg(sw, fForward ? "+" : "-", false);
    n = arg.N(1);
    if (arg.FBad()) return nSwitchFailed;
    cUsed = 1;
  }
  const char ch = ChSub1(sw);
  const int nUnit = ch == 'm' ? nDaysMonthUnit : ch == 'y' ? nDaysYearUnit : 1;
  const int64_t lOffset = us.nDayOffset + (fForward ? 1 : -1) * static_cast<int64_t>(n) * nUnit;
  if (FErrorValN(fForward ? "+" : "-", lOffset > lDayOffsetMax || lOffset < -lDayOffsetMax, n, 0)) return nSwitchFailed;
  us.nDayOffset = static_cast<int>(lOffset);
  return cUsed;
}

}  // namespace

int NProcessSwitchesObjects(const SwitchWord& sw) {
  const char chLetter = ChLetter(sw);
  switch (chLetter) {
    case '+': return NSwitchDayOffset(sw, true);
    case '-': return NSwitchDayOffset(sw, false);
    case '1':
    case '2': return NSwitchAngleObject(sw, chLetter);
    case '3': ApplyFlagRule(us.fDecanPositions, sw); return 0;
    case '4': return NSwitchDwads(sw);
    case '9': ApplyFlagRule(us.fNavamsaPositions, sw); return 0;
    case 'A': return NSwitchAspects(sw);
    case 'C':
    case 'U':
    case 'u': return NProcessSwitchesClass(sw);
    case 'F': return NSwitchForce(sw);
    case 'G': ApplyFlagRule(us.fGeographicHouses, sw); return 0;
    case 'J': ApplyFlagRule(us.fVedicWheel, sw); return 0;
    case 'R': return NProcessSwitchesRestrict(sw);
    case 'b': return NSwitchEngine(sw);
    case 'c': return NSwitchHouseSystem(sw);
    case 'f': ApplyFlagRule(us.fHousesAsSigns, sw); return 0;
    case 'h': return NSwitchCentral(sw);
    case 'p': return NSwitchProgress(sw);
    case 's': return NSwitchZodiac(sw);
    case 'x': return NSwitchHarmonic(sw);
    default: ErrorSwitch(sw.argv[0]); return nSwitchFailed;
  }
}
