#include "core/switches/chart_data.h"

#include <cmath>

#include "calc/atlas/atlas.h"
#include "calc/atlas/timezones.h"
#include "calc/calendar.h"
#include "core/driver/chart_input.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/switches/args.h"
#include "core/switches/date_tests.h"
#include "core/switches/search.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

inline constexpr double rNoonHours = 12.0;
inline constexpr double rHoursPerDay = 24.0;

// The chart-positions slot that goes with a chart record of slots 1 to 6, or null.
ChartPoints* PcpOfSlot(char chSlot) {
  return chSlot >= '1' && chSlot <= '6' ? rgpcp[chSlot - '0'] : nullptr;
}

// A chart loaded from a positions file holds its positions in cp0 only; a relationship chart reads them from
// its own slot, so they are copied there.
void KeepGivenPositions(char chSlot) {
  ChartPoints* pcp = PcpOfSlot(chSlot);
  if (pcp != nullptr && ciCore.nMonth == monthPositionsGiven) *pcp = cp0;
}

// The shapes of the -q forms: the arguments taken, which of them are given, and the parameter numbers of their
// range messages.
struct ChartForm {
  char chForm;
  int cArg;
  bool fDaylightArg;  // -qb: the daylight offset is an argument.
  bool fZoneArg;      // -qa, -qb: zone, longitude and latitude are arguments.
};
constexpr ChartForm rgChartForm[] = {
    {'\0', 4, false, false}, {'d', 3, false, false}, {'m', 2, false, false}, {'y', 1, false, false},
    {'a', 7, false, true},   {'b', 8, true, true},   {'j', 1, false, false},
};

const ChartForm* PFormOf(char ch) {
  for (const ChartForm& form : rgChartForm)
    if (form.chForm == ch) return &form;
  return nullptr;
}

// -qj: the chart of a Julian date, in universal time at the default place. The date must fall within the years
// that charts allow.
bool FChartFromJulian(const SwitchWord& sw, ChartInfo* pci) {
  SwitchArgs arg(sw, "q");
  double rJulian = arg.R(1);
  if (arg.FBad()) return false;
  double rFirst = static_cast<double>(MdyToJulian(1, 1, -nYearLimit)) - 0.5;
  double rLast = static_cast<double>(MdyToJulian(12, 31, nYearLimit)) + 0.5;
  if (FErrorValR("q", !(rJulian >= rFirst && rJulian < rLast), rJulian, 1)) return false;
  double rDay = rJulian + 0.5;
  is.rJulianDay = rDay;
  double rWhole = std::floor(rDay);
  JulianToMdy(rWhole, &pci->nMonth, &pci->nDay, &pci->nYear);
  pci->rTime = rHoursPerDay * (rDay - rWhole);
  pci->rZone = pci->rDaylight = 0.0;
  pci->rLongitude = us.rDefLongitude;
  pci->rLatitude = us.rDefLatitude;
  return true;
}

// The other -q forms: read every field, then test them in order; pci changes only when all pass.
bool FChartFromDate(const ChartForm& form, const SwitchWord& sw, ChartInfo* pci) {
  const int c = form.cArg;
  ChartInfo ci = *pci;
  SwitchArgs arg(sw, "q");
  int iWord = 1;
  ci.nMonth = c >= 2 ? arg.N(iWord++, kindMonth) : 1;
  ci.nDay = c >= 3 ? arg.N(iWord++, kindDay) : 1;
  ci.nYear = arg.N(iWord++, kindYear);
  ci.rTime = c >= 4 ? arg.R(iWord++, kindTime) : (form.chForm == 'd' ? rNoonHours : 0.0);
  ci.rDaylight = form.fDaylightArg ? arg.R(iWord++, kindDst) : (form.fZoneArg ? 0.0 : us.rDefDaylight);
  ci.rZone = form.fZoneArg ? arg.R(iWord++, kindZone) : us.rDefZone;
  ci.rLongitude = form.fZoneArg ? arg.R(iWord++, kindLon) : us.rDefLongitude;
  ci.rLatitude = form.fZoneArg ? arg.R(iWord++, kindLat) : us.rDefLatitude;
  if (arg.FBad()) return false;
  const int nShift = form.fDaylightArg ? 1 : 0;  // -qb has the daylight offset before the zone.
  if (FBadMonth("q", ci.nMonth, 1) || FBadDay("q", ci.nDay, ci.nMonth, ci.nYear, 2) ||
      FBadYear("q", ci.nYear, c < 3 ? c : 3) || FBadTime("q", ci.rTime, 4) ||
      FBadLimit("q", ci.rDaylight, rZoneLimit, 5) || FBadLimit("q", ci.rZone, rZoneLimit, 5 + nShift) ||
      FBadLimit("q", ci.rLongitude, rLongitudeLimit, 6 + nShift) ||
      FBadLimit("q", ci.rLatitude, rLatitudeLimit, 7 + nShift))
    return false;
  *pci = ci;
  return true;
}

// The -q forms. A slot letter after the form letter (or in its place for plain -q) fills that record instead of
// ciCore.
int NSwitchChart(const SwitchWord& sw) {
  char chForm = sw.Sub1(), chSlot = sw.Sub2();
  if (PFormOf(chForm) == nullptr && PciOfSlot(chForm) != nullptr) {
    chSlot = chForm;
    chForm = '\0';
  }
  const ChartForm* pform = PFormOf(chForm);
  if (pform == nullptr) {
    ErrorSwitch(sw.argv[0]);
    return nSwitchFailed;
  }
  if (FErrorArgc("q", sw.argc, pform->cArg)) return nSwitchFailed;
  ChartInfo* pciSlot = PciOfSlot(chSlot);
  ChartInfo* pci = pciSlot != nullptr ? pciSlot : &ciCore;
  ChartInfo ci = ciCore;
  bool fOk = chForm == 'j' ? FChartFromJulian(sw, &ci) : FChartFromDate(*pform, sw, &ci);
  if (!fOk) return nSwitchFailed;
  is.fChartDataSet = 1;
  *pci = ci;
  return pform->cArg;
}

int NSwitchNow(const SwitchWord& sw) {
  char ch = sw.Sub1();
  if (ch != '\0' && ch != 'd' && ch != 'm' && ch != 'y') {
    ErrorSwitch(sw.argv[0]);
    return nSwitchFailed;
  }
  if (!FInputData(szChartNow)) return nSwitchFailed;
  if (ch == '\0') return 0;
  ciCore.rTime = 0.0;
  if (ch == 'm' || ch == 'y') ciCore.nDay = 1;
  if (ch == 'y') ciCore.nMonth = 1;
  return 0;
}

// -z with an optional zone: a given zone becomes the default; without one the chart's zone moves an hour east.
int NSwitchZone(const SwitchWord& sw) {
  double rZone = sw.argc > 1 ? RParseSz(sw.argv[1], kindZone) : rLarge;
  if (rZone == rLarge) {
    ciCore.rZone -= 1.0;
    return 0;
  }
  SwitchArgs arg(sw, "z", false);
  rZone = arg.R(1, kindZone);
  if (arg.FBad() || FBadLimit("z", rZone, rZoneLimit, 0)) return nSwitchFailed;
  us.rDefZone = ciCore.rZone = rZone;
  return 1;
}

// -z0 with an optional daylight offset; without one it switches between standard and summer time.
int NSwitchDaylight(const SwitchWord& sw) {
  double rDst = sw.argc > 1 ? RParseSz(sw.argv[1], kindDst) : rLarge;
  if (rDst == rLarge) {
    us.rDefDaylight = ciCore.rDaylight = FlagRule(us.rDefDaylight != 0.0, sw) ? 1.0 : 0.0;
    return 0;
  }
  SwitchArgs arg(sw, "z0", false);
  rDst = arg.R(1, kindDst);
  if (arg.FBad() || FBadLimit("z0", rDst, rZoneLimit, 0)) return nSwitchFailed;
  us.rDefDaylight = ciCore.rDaylight = rDst;
  return 1;
}

int NSwitchLocation(const SwitchWord& sw) {
  SwitchArgs arg(sw, "zl");
  double rLon = arg.R(1, kindLon);
  double rLat = arg.R(2, kindLat);
  if (arg.FBad() || FBadLimit("zl", rLon, rLongitudeLimit, 1) || FBadLimit("zl", rLat, rLatitudeLimit, 2))
    return nSwitchFailed;
  us.rDefLongitude = ciCore.rLongitude = rLon;
  us.rDefLatitude = ciCore.rLatitude = rLat;
  return 2;
}

// -zL and -zN: the default place from the atlas; -zN also takes the city's zone and daylight offset.
int NSwitchAtlasPlace(const SwitchWord& sw, bool fZone) {
  int iRow = -1;
  const AtlasCity* pcity = DisplayAtlasLookup(sw.argv[1], 0, &iRow) ? PAtlasCity(iRow) : nullptr;
  if (pcity == nullptr) {
    // A chart cast at the old place would look like an answer: the switch fails instead.
    PrintError("City doesn't match anything in atlas.");
    return nSwitchFailed;
  }
  // The place is the city's whether or not its zone is found: only the zone stays as it was.
  us.rDefLongitude = ciCore.rLongitude;
  us.rDefLatitude = ciCore.rLatitude;
  if (!fZone) return 1;
  if (!DisplayTimezoneChanges(pcity->iZone, 0, &ciCore)) {
    PrintWarning("Couldn't get time zone data!");
    return 1;
  }
  us.rDefDaylight = ciCore.rDaylight;
  us.rDefZone = ciCore.rZone;
  return 1;
}

// The -z forms with a second letter and their argument counts, tested first with their own names.
struct ZoneForm {
  char chForm;
  const char* szName;
  int cArg;
};
constexpr ZoneForm rgZoneForm[] = {
    {'l', "zl", 2}, {'j', "zj", 2}, {'i', "zi", 2}, {'v', "zv", 1}, {'t', "zt", 1},
    {'d', "zd", 1}, {'m', "zm", 1}, {'y', "zy", 1}, {'L', "zL", 1}, {'N', "zN", 1},
};

int NSwitchZoneForm(const SwitchWord& sw, const ZoneForm& form) {
  if (FErrorArgc(form.szName, sw.argc, form.cArg)) return nSwitchFailed;
  const char* sz = sw.argv[1];
  SwitchArgs arg(sw, form.szName, form.cArg > 1);
  switch (form.chForm) {
    case 'l': return NSwitchLocation(sw);
    case 'j':
      us.szDefName = sz;
      us.szDefPlace = sw.argv[2];
      return 2;
    case 'i':
      ciCore.szName = sz;
      ciCore.szPlace = sw.argv[2];
      return 2;
    case 'v': {
      double rElev = arg.R(1, kindElevation);
      if (arg.FBad()) return nSwitchFailed;
      us.rDefElevation = rElev;
      return 1;
    }
    case 't': {
      double rTime = arg.R(1, kindTime);
      if (arg.FBad() || FBadTime("zt", rTime, 0)) return nSwitchFailed;
      ciCore.rTime = rTime;
      return 1;
    }
    case 'd': {
      int nDay = arg.N(1, kindDay);
      if (arg.FBad() || FBadDay("zd", nDay, ciCore.nMonth, ciCore.nYear, 0)) return nSwitchFailed;
      ciCore.nDay = nDay;
      return 1;
    }
    case 'm': {
      int nMonth = arg.N(1, kindMonth);
      if (arg.FBad() || FBadMonth("zm", nMonth, 0)) return nSwitchFailed;
      ciCore.nMonth = nMonth;
      return 1;
    }
    case 'y': {
      int nYear = arg.N(1, kindYear);
      if (arg.FBad() || FBadYear("zy", nYear, 0)) return nSwitchFailed;
      ciCore.nYear = nYear;
      return 1;
    }
    case 'L': return NSwitchAtlasPlace(sw, false);
    default: return NSwitchAtlasPlace(sw, true);
  }
}

int NSwitchZ(const SwitchWord& sw) {
  char ch = sw.Sub1();
  if (ch == '\0') return NSwitchZone(sw);
  if (ch == '0') return NSwitchDaylight(sw);
  for (const ZoneForm& form : rgZoneForm)
    if (form.chForm == ch) return NSwitchZoneForm(sw, form);
  ErrorSwitch(sw.argv[0]);
  return nSwitchFailed;
}

int NSwitchInput(const SwitchWord& sw) {
  if (us.fLockFileIn) {
    ErrorArgv("i");
    return nSwitchLocked;
  }
  if (FErrorArgc("i", sw.argc, 1)) return nSwitchFailed;
  ChartInfo ciSaved = ciCore;
  if (!FInputData(sw.argv[1])) return nSwitchFailed;
  is.fChartDataSet = 1;  // Also for a chart typed at the prompt ("tty"), which is not asked again.
  ChartInfo* pciSlot = PciOfSlot(sw.Sub1());
  if (pciSlot == nullptr) return 1;
  KeepGivenPositions(sw.Sub1());
  *pciSlot = ciCore;
  ciCore = ciSaved;
  if (sw.Sub1() == 't')
    is.rProgressTargetJD = RProgressTargetJD(ciTran.nMonth, ciTran.nDay, ciTran.nYear, ciTran.rTime);
  return 1;
}

// Loads a chart file into chart 2 and leaves ciCore as it was.
bool FLoadSecondChart(const char* szFile) {
  ChartInfo ciSaved = ciCore;
  ciCore = ciTwin;
  bool fOk = FInputData(szFile);
  if (fOk) {
    KeepGivenPositions('2');
    ciTwin = ciCore;
  }
  ciCore = ciSaved;
  return fOk;
}

// The relationship mode of a -r or -y letter.
int NRelationOf(char ch, bool fFiles) {
  switch (ch) {
    case '0': return relComparison;
    case 'b': return relBiorhythm;
    case 'c': return fFiles ? relComposite : relComparison;
    case 'd': return relDateDifference;
    case 'm': return fFiles ? relTimeSpaceMidpoint : relComparison;
    case 'p': return relProgressed;
    case 't': return relTransit;
    default: return fFiles ? relSynastry : relComparison;
  }
}

int NSwitchRelation(const SwitchWord& sw) {
  char ch1 = sw.Sub1(), ch2 = sw.Sub2();
  if (sw.fOff) {
    us.nRelationMode = relSingle;
    return 0;
  }
  if (ch1 >= '1' && ch1 <= '6') {
    us.nRelationMode = 1 - (ch1 - '0');
    return 0;
  }
  bool fRatios = (ch1 == 'c' || ch1 == 'm') && ch2 == '0';
  int cArg = fRatios ? 4 : 2;
  if (FErrorArgc("r", sw.argc, cArg)) return nSwitchFailed;
  int nFirst = 1, nSecond = 1;
  if (fRatios) {
    SwitchArgs arg(sw, "r");
    nFirst = arg.N(3);
    nSecond = arg.N(4);
    if (arg.FBad()) return nSwitchFailed;
    // The weights divide the sum of the two charts: they may not cancel out.
    if (FErrorValN("r", static_cast<long long>(nFirst) + nSecond == 0, nSecond, 4)) return nSwitchFailed;
  }
  us.nRelationMode = NRelationOf(ch1, true);
  if (ch1 == 'p') us.nProgressKind = NProgressKindOf(ch2);
  if (!FLoadSecondChart(sw.argv[2])) return nSwitchFailed;
  if (!FInputData(sw.argv[1])) return nSwitchFailed;
  KeepGivenPositions('1');
  if (fRatios) {
    us.nRatioFirst = nFirst == nSecond ? 1 : nFirst;
    us.nRatioSecond = nFirst == nSecond ? 1 : nSecond;
  }
  return cArg;
}

int NSwitchAgainstNow(const SwitchWord& sw) {
  if (FErrorArgc("y", sw.argc, 1)) return nSwitchFailed;
  char ch1 = sw.Sub1();
  us.nRelationMode = NRelationOf(ch1, false);
  if (ch1 == 'p') us.nProgressKind = NProgressKindOf(sw.Sub2());
  if (!FInputData(szChartNow)) return nSwitchFailed;
  ciTwin = ciCore;
  if (!FInputData(sw.argv[1])) return nSwitchFailed;
  KeepGivenPositions('1');
  return 1;
}

int NSwitchTextFile(const SwitchWord& sw) {
  if (us.fLockFileOut) {
    ErrorArgv("o");
    return nSwitchLocked;
  }
  if (FErrorArgc("os", sw.argc, 1)) return nSwitchFailed;
  is.szTextOutputFile = sw.argv[1];
  return 1;
}

int NSwitchOutput(const SwitchWord& sw) {
  if (us.fLockFileOut) {
    ErrorArgv("o");
    return nSwitchLocked;
  }
  if (FErrorArgc("o", sw.argc, 1)) return nSwitchFailed;
  switch (sw.Sub1()) {
    case 'd': ApplyFlagRule(us.fSaveSettings, sw); break;
    case '0': ApplyFlagRule(us.fSavePositions, sw); break;
    case 'a': ApplyFlagRule(us.fSaveAAF, sw); break;
    case 's': return NSwitchTextFile(sw);
    default: break;
  }
  ApplyFlagRule(us.fSaveChartFile, sw);
  is.szDataOutputFile = sw.argv[1];
  is.pszOutputComments.clear();
  int cUsed = 1;
  // Only the process's own command line carries comment words; elsewhere every word is a switch.
  if (is.fArgvPersistent) {
    while (cUsed + 1 < sw.argc && !FSwitchPrefix(sw.argv[cUsed + 1][0])) {
      is.pszOutputComments.emplace_back(sw.argv[cUsed + 1]);
      cUsed++;
    }
  }
  return cUsed;
}

}  // namespace

ChartInfo* PciOfSlot(char chSlot) {
  switch (chSlot) {
    case 'g': return &ciGreg;
    case 's': return &ciSave;
    case 't': return &ciTran;
    default: return chSlot >= '1' && chSlot <= '6' ? rgpci[chSlot - '0'] : nullptr;
  }
}

int NProcessSwitchesChartData(const SwitchWord& sw) {
  switch (sw.argv[0][sw.iAfterLetter - 1]) {
    case 'q': return NSwitchChart(sw);
    case 'n': return NSwitchNow(sw);
    case 'z': return NSwitchZ(sw);
    case 'i': return NSwitchInput(sw);
    case 'r': return NSwitchRelation(sw);
    case 'y': return NSwitchAgainstNow(sw);
    case 'o': return NSwitchOutput(sw);
    case '>': return NSwitchTextFile(sw);
    default: break;
  }
  ErrorSwitch(sw.argv[0]);
  return nSwitchFailed;
}
