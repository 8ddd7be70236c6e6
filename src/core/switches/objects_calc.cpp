#include "core/switches/objects_calc.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "calc/calendar.h"
#include "calc/clock.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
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

// The optional object argument of -h, -1 and -2: the object of the next word, or -1 when there is none.
int ObjOptional(const SwitchWord& sw) {
  return sw.argc > 1 ? NParseSz(sw.argv[1], kindObject) : -1;
}

// -A alone: the number of aspects in use.
int NSwitchAspectCount(const SwitchWord& sw) {
  if (FErrorArgc("A", sw.argc, 1)) return nSwitchFailed;
  const int n = NParseSz(sw.argv[1], kindAspect);
  if (FErrorValN("A", FOutN(n, 0, cAspect), n, 0)) return nSwitchFailed;
  for (int asp = us.nAspectCount + 1; asp <= n; asp++) ignorea[asp] = 0;
  for (int asp = n + 1; asp <= cAspect; asp++) ignorea[asp] = 1;
  us.nAspectCount = n;
  return 1;
}

// -Ao, -Aa (per aspect) and -Am, -Ad (per object, entry 84 for every star).
int NSwitchOrbEntry(const SwitchWord& sw, char ch) {
  if (FErrorArgc("A", sw.argc, 2)) return nSwitchFailed;
  const bool fAspect = ch == 'o' || ch == 'a';
  const int i = NParseSz(sw.argv[1], fAspect ? kindAspect : kindObject);
  if (FErrorValN("A", fAspect ? FOutN(i, 1, cAspect) : FOutN(i, 0, objStarsEntry), i, 1)) return nSwitchFailed;
  const double r = RParseSz(sw.argv[2], kindNone);
  if (FErrorValR("A", FOutR(r, -rOrbMax, rOrbMax), r, 2)) return nSwitchFailed;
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
  if (sw.argc > 1) {
    const char* sz = sw.argv[1];
    const int n = NFromSz(sz);
    if (n != 0 || std::isdigit(static_cast<unsigned char>(sz[0]))) {
      if (FErrorValN("c3", n > nHouse3DModeMax, n, 0)) return nSwitchFailed;
      if (n < 1) {
        us.fHouses3D = 0;
        return 0;
      }
      us.nHouse3DMode = n;
      cUsed = 1;
    }
  }
  ApplyFlagRule(us.fHouses3D, sw);
  return cUsed;
}

int NSwitchHouseSystem(const SwitchWord& sw) {
  if (sw.Sub1() == '3') return NSwitchHouses3D(sw);
  if (FErrorArgc("c", sw.argc, 1)) return nSwitchFailed;
  const int n = NParseSz(sw.argv[1], kindSystem);  // -1 for a name that is no system.
  if (n < 0) {
    FErrorValR("c", true, rLarge, 0);  // A name that is no house system reads as a bad value.
    return nSwitchFailed;
  }
  if (FErrorValN("c", FOutN(n, 0, cSystem - 1), n, 0)) return nSwitchFailed;
  us.nHouseSysIndex = n;
  return 1;
}

// -s: an optional zodiac offset, then the display format or the sidereal flag.
int NSwitchZodiac(const SwitchWord& sw) {
  int cUsed = 0;
  if (sw.argc > 1) {
    const char* sz = sw.argv[1];
    const double r = RFromSz(sz);
    if (r != 0.0 || sz[0] == '~' || std::isdigit(static_cast<unsigned char>(sz[0]))) {
      if (FErrorValR("s", FOutR(r, -rOrbMax, rOrbMax), r, 0)) return nSwitchFailed;
      us.rZodiacShift = r;
      cUsed = 1;
    }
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
  int obj = ObjOptional(sw);
  const int cUsed = obj >= 0 ? 1 : 0;
  if (obj < 0) obj = FlagRule(us.objCentral != objEarth, sw) ? objSun : objEarth;
  if (FErrorValN("h", obj >= cObj || (obj >= objFortune && obj <= objLastCusp), obj, 0)) return nSwitchFailed;
  SetCentric(obj);
  return cUsed;
}

// -1 and -2: an object (the Sun when none is given) on the Ascendant or the Midheaven.
int NSwitchAngleObject(const SwitchWord& sw, char chLetter) {
  int obj = ObjOptional(sw);
  const int cUsed = obj >= 0 ? 1 : 0;
  if (obj < 0) obj = objSun;
  const char szName[] = {chLetter, '\0'};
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
  if (sw.argc > 1 && (std::isdigit(static_cast<unsigned char>(sw.argv[1][0])) || sw.argv[1][0] == '~')) {
    n = NFromSz(sw.argv[1]);
    cUsed = 1;
  }
  if (FErrorValN("4", FOutN(n, 0, nDwadNestMax), n, 0)) return nSwitchFailed;
  us.nDwadNest = sw.fOff ? 0 : n;
  return cUsed;
}

int NSwitchHarmonic(const SwitchWord& sw) {
  if (FErrorArgc("x", sw.argc, 1)) return nSwitchFailed;
  const double r = RFromSz(sw.argv[1]);
  if (FErrorValR("x", FOutR(r, -rHarmonicMax, rHarmonicMax), r, 0)) return nSwitchFailed;
  us.rHarmonicFactor = r;
  return 1;
}

// The moment to which the chart is progressed, from a date and time of the default zone.
double RProgressTarget(const ChartInfo& ci) {
  const double rZone = us.rDefZone == rZoneLMT ? us.rDefLongitude / 15.0 : us.rDefZone;
  return MdytszToJulian(ci.nMonth, ci.nDay, ci.nYear, ci.rTime, us.rDefDaylight, rZone);
}

// A progression factor smaller than this would carry the progressed moment tens of thousands of years away for
// every year of life, and towards zero beyond every date and every number.
constexpr double rProgressFactorMin = 0.01;

// -pC and -pd: one nonzero factor.
int NSwitchProgressFactor(const SwitchWord& sw, const char* szName, double& rField) {
  if (FErrorArgc(szName, sw.argc, 1)) return nSwitchFailed;
  const double r = RFromSz(sw.argv[1]);
  const double size = std::fabs(r);
  if (FErrorValR(szName, !(size >= rProgressFactorMin) || !std::isfinite(r), r, 0)) return nSwitchFailed;
  rField = r;
  return 1;
}

// -p, -pt and their kinds: the date (and time) to progress to.
int NSwitchProgressDate(const SwitchWord& sw, bool fTime) {
  const int cArg = fTime ? 4 : 3;
  if (FErrorArgc("p", sw.argc, cArg)) return nSwitchFailed;
  const int nMonth = NParseSz(sw.argv[1], kindMonth);
  const int nDay = NParseSz(sw.argv[2], kindDay);
  const int nYear = NParseSz(sw.argv[3], kindYear);
  const double rTime = fTime ? RParseSz(sw.argv[4], kindTime) : 0.0;
  if (FBadMonth("p", nMonth, 1) || FBadDay("p", nDay, nMonth, nYear, 2) || FBadYear("p", nYear, 3) ||
      (fTime && FBadTime("p", rTime, 4)))
    return nSwitchFailed;
  ciTran.nMonth = nMonth;
  ciTran.nDay = nDay;
  ciTran.nYear = nYear;
  ciTran.rTime = rTime;
  is.rProgressTargetJD = RProgressTarget(ciTran);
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
  if (std::isdigit(static_cast<unsigned char>(chKind))) i++;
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
      is.rProgressTargetJD = RProgressTarget(ciTran);
      return 0;
    default: return NSwitchProgressDate(sw, ch == 't');
  }
}

// An object argument 0 to 130 of the forced-position switches.
bool FForceObj(const char* szName, const char* sz, int nParam, int* pobj) {
  *pobj = NParseSz(sz, kindObject);
  return !FErrorValN(szName, !FValidObj(*pobj), *pobj, nParam);
}

int NSwitchForce(const SwitchWord& sw) {
  int obj, obj1, obj2;
  if (sw.Sub1() == 'm') {
    if (FErrorArgc("Fm", sw.argc, 3)) return nSwitchFailed;
    if (!FForceObj("Fm", sw.argv[1], 1, &obj) || !FForceObj("Fm", sw.argv[2], 2, &obj1) ||
        !FForceObj("Fm", sw.argv[3], 3, &obj2))
      return nSwitchFailed;
    force[obj] = RForceMidpoint(obj1, obj2);
    return 3;
  }
  if (sw.fOff) {
    if (FErrorArgc("F", sw.argc, 1)) return nSwitchFailed;
    if (!FForceObj("F", sw.argv[1], 1, &obj)) return nSwitchFailed;
    force[obj] = 0.0;
    return 1;
  }
  if (FErrorArgc("F", sw.argc, 3)) return nSwitchFailed;
  if (!FForceObj("F", sw.argv[1], 1, &obj)) return nSwitchFailed;
  const int sign = NParseSz(sw.argv[2], kindSign);
  if (FErrorValN("F", FOutN(sign, signAries, signPisces), sign, 2)) return nSwitchFailed;
  const double rPos = 30.0 * (sign - 1) + RFromSz(sw.argv[3]);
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
  if (sw.argc > 1) {
    const int nWord = NFromSz(sw.argv[1]);
    if (nWord != 0) {
      n = nWord;
      cUsed = 1;
    }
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
