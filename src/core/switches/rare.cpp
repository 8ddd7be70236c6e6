#include "core/switches/rare.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "calc/atlas/atlas.h"
#include "calc/atlas/timezones.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/args.h"
#include "core/switches/graphics_switches.h"
#include "core/switches/table_switches.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

constexpr int nBioDaysMax = 199;
constexpr char chBell = 7;
constexpr int chPrintFirst = 32;  // A character read back at -YY is kept when printable.
constexpr int chPrintLast = 127;

// The display names of the four angle objects, as angles and as house cusps (-Yc).
struct AngleName {
  int obj;
  const char* szCusp;
};
constexpr AngleName rgAngleName[] = {
    {objAscendant, "1st Cusp"}, {objNadir, "4th Cusp"}, {objDescendant, "7th Cusp"}, {objMidheaven, "10th Cusp"}};

// The digit after a letter as a number, 0 when it is no digit.
int NDigit(char ch) {
  return FDigit(ch) ? ch - '0' : 0;
}

void SwitchAnglesAsCusps(const SwitchWord& sw) {
  ApplyFlagRule(us.fAnglesAsCusps, sw);
  for (const AngleName& row : rgAngleName) szObjDisp[row.obj] = us.fAnglesAsCusps ? row.szCusp : szObjName[row.obj];
}

// -Y1 and -Y10: rotate one object onto another's position (or its sign's start).
int NSwitchRotate(const SwitchWord& sw) {
  if (FErrorArgc("Y1", sw.argc, 2)) return nSwitchFailed;
  SwitchArgs arg(sw, "Y1");
  const int obj1 = arg.N(1, kindObject);
  if (arg.FBad() || FErrorValN("Y1", !FValidObj(obj1), obj1, 1)) return nSwitchFailed;
  const int obj2 = arg.N(2, kindObject);
  if (arg.FBad() || FErrorValN("Y1", !FValidObj(obj2), obj2, 2)) return nSwitchFailed;
  us.objRotateFrom = obj1;
  us.objRotateTo = obj2;
  us.fRotateToSignStart = sw.Sub2() == '0' && !sw.fOff;
  return 2;
}

// One whole number with a range, for -YQ, -YP and -Yb.
int NSwitchNumber(const SwitchWord& sw, const char* szName, int& nField, int nLo, int nHi) {
  if (FErrorArgc(szName, sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, szName, false);
  const int n = arg.N(1);
  if (arg.FBad() || FErrorValN(szName, n < nLo || n > nHi, n, 0)) return nSwitchFailed;
  nField = n;
  return 1;
}

// -Yq0 to -Yq9: the command lines of the runs of each action.
int NSwitchRunLines(const SwitchWord& sw) {
  const int n = NDigit(sw.Sub2());
  if (n > 0 && FErrorArgc("Yq", sw.argc, n)) return nSwitchFailed;
  us.nRunLines = n;
  for (int i = 0; i < n; i++) is.rgszRunCommand[i] = sw.argv[i + 1];
  return n;
}

int NSwitchSearchDir(const SwitchWord& sw) {
  if (FErrorArgc("Yi", sw.argc, 1)) return nSwitchFailed;
  us.rgszSearchDir[NDigit(sw.Sub2())] = sw.argv[1];
  is.fEphemerisPathSet = 0;
  return 1;
}

// Delta T and the shifts of objects and cusps move a chart by at most this many years either way: more lies
// beyond every ephemeris, and far enough out the moment is no longer a number.
constexpr double rShiftYearsMax = 5000.0;
constexpr double rHoursPerYear = 365.25 * 24.0;

// One real number of at most rMax either way.
int NSwitchShift(const SwitchWord& sw, double& rField, double rMax) {
  if (FErrorArgc("Yz", sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, "Yz", false);
  const double r = arg.R(1);
  if (arg.FBad() || FErrorValR("Yz", !(std::fabs(r) <= rMax), r, 0)) return nSwitchFailed;
  rField = r;
  return 1;
}

// -Yz forms: the clock offset, Delta T and the shifts of objects and cusps.
int NSwitchClock(const SwitchWord& sw) {
  constexpr double rShiftHoursMax = rShiftYearsMax * rHoursPerYear;
  switch (sw.Sub2()) {
    case '0':
      if (!sw.fOff) return NSwitchShift(sw, us.rDeltaTSec, rShiftHoursMax * 3600.0);
      us.rDeltaTSec = rUnset;
      return 0;
    case 'O': return NSwitchShift(sw, us.rObjShiftHours, rShiftHoursMax);
    case 'C': return NSwitchShift(sw, us.rCuspShiftHours, rShiftHoursMax);
    default: {
      if (FErrorArgc("Yz", sw.argc, 1)) return nSwitchFailed;
      SwitchArgs arg(sw, "Yz", false);
      const int n = arg.N(1);
      if (arg.FBad()) return nSwitchFailed;
      us.lNowOffsetMin = n;
      return 1;
    }
  }
}

// -YY forms: the atlas or a section of the time-zone tables, read from the rows that follow in the switch file.
int NSwitchLoadTables(const SwitchWord& sw) {
  const char ch = sw.Sub2();
  const int cArg = ch == '1' || ch == '2' ? 2 : 1;
  if (FErrorArgc("YY", sw.argc, cArg)) return nSwitchFailed;
  FILE* file = is.fileSwitchSource;
  if (file == nullptr) {
    PrintError("Switch only allowed in file context.");
    return nSwitchFailed;
  }
  // What is left of the switch's own line (the second half of a CR LF pair) is dropped.
  const int chNext = std::fgetc(file);
  if (chNext >= chPrintFirst && chNext <= chPrintLast) std::ungetc(chNext, file);
  SwitchArgs arg(sw, "YY", cArg > 1);
  const int n1 = arg.N(1);
  const int n2 = cArg > 1 ? arg.N(2) : 0;
  if (arg.FBad()) return nSwitchFailed;
  bool fOk;
  switch (ch) {
    case '1': fOk = FLoadZoneRules(file, n1, n2); break;
    case '2': fOk = FLoadZoneChanges(file, n1, n2); break;
    default:  // The atlas for no character, '0' and anything below it (bytes above 127 too); else the links.
      fOk = static_cast<signed char>(ch) <= '0' ? FLoadAtlas(file, n1) : FLoadZoneLinks(file, n1);
  }
  return fOk ? cArg : nSwitchFailed;
}

// -YX forms go to the graphics switches with the index moved past the X.
int NSwitchGraphics(const SwitchWord& sw) {
  SwitchWord swX = sw;
  swX.iAfterLetter++;
  return NProcessSwitchesRareX(swX);
}

int NFlag(int& flag, const SwitchWord& sw) {
  ApplyFlagRule(flag, sw);
  return 0;
}

}  // namespace

int NProcessSwitchesRare(const SwitchWord& sw) {
  switch (sw.Sub1()) {
    case '\0': return NFlag(us.fHelpRare, sw);
    case 'T': return NFlag(us.fTruePositions, sw);
    case 'V': return NFlag(us.fTopocentric, sw);
    case 'h': return NFlag(us.fBarycentric, sw);
    case 'm': return NFlag(us.fMoonsAroundCenter, sw);
    case 's': return NFlag(us.fSiderealEclPlane, sw);
    case 'n': return NFlag(sw.Sub2() == '0' ? us.fNoNutation : us.fTrueNodes, sw);
    case 'u':
      if (sw.Sub2() == '0') ApplyFlagRule(us.fEclipseAnywhere, sw);
      return NFlag(us.fEclipseInfo, sw);
    case 'd': return NFlag(us.fDateDMY, sw);
    case 't': return NFlag(us.fTime24h, sw);
    case 'v': return NFlag(us.fMetricUnits, sw);
    case 'r': return NFlag(us.fRoundPositions, sw);
    case 'C': return NFlag(us.fSmartCusps, sw);
    case 'O': return NFlag(us.fSmartExport, sw);
    case '8': return NFlag(us.fClipColumns, sw);
    case 'o': return NFlag(us.fOldStyleFiles, sw);
    case 'p': return NFlag(us.fPolarKeepAsc, sw);
    case 'c': SwitchAnglesAsCusps(sw); return 0;
    case '1': return NSwitchRotate(sw);
    case 'Q': return NSwitchNumber(sw, "YQ", us.nScrollRows, 0, INT32_MAX);
    case 'q': return NSwitchRunLines(sw);
    case 'i': return NSwitchSearchDir(sw);
    case 'z': return NSwitchClock(sw);
    case 'P': return NSwitchNumber(sw, "YP", us.nArabicNight, -1, 1);
    case 'b': return NSwitchNumber(sw, "Yb", us.nBioDays, 1, nBioDaysMax);
    case 'B': std::fputc(chBell, stdout); return 0;
    case 'Y': return NSwitchLoadTables(sw);
    case 'X': return NSwitchGraphics(sw);
    default: return NProcessSwitchesTable(sw);
  }
}
