#include "core/driver/chart_input.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/atlas/atlas.h"
#include "calc/atlas/timezones.h"
#include "calc/cast.h"
#include "calc/clock.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/files/chart_files.h"
#include "core/files/chart_limits.h"
#include "core/files/file_search.h"
#include "core/files/switch_file.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "core/text/output.h"
#include "core/text/parse.h"

namespace {

inline constexpr int nPromptYearLimit = 32000;
inline constexpr int nCenturyGuess = 1900;  // Two-digit years are not taken to mean the 1900s, but say so.
inline constexpr int nLeapYear = 0;         // Any day of February up to the 29th is accepted at the prompt.
inline constexpr double rHalfCircle = 180.0;
inline constexpr double rCircle = 360.0;

// The chart record behind a name of the form "__1".."__6", "__t", "__g", or "set"; null for other names.
ChartInfo* PciOfName(const char* name) {
  if (std::strcmp(name, szChartLast) == 0) return &ciSave;
  if (name[0] != '_' || name[1] != '_' || name[2] == '\0' || name[3] != '\0') return nullptr;
  char ch = name[2];
  if (ch >= '1' && ch <= '6') return rgpci[static_cast<size_t>(ch - '0')];
  if (ch == 't') return &ciTran;
  if (ch == 'g') return &ciGreg;
  return nullptr;
}

// The current moment at the default place and with the default names. Every field is set here, so that the
// clock's own lookups leave no trace on the chart.
void ChartFromClock() {
  ChartInfo ci;
  ci.rDaylight = us.rDefDaylight;
  ci.rZone = us.rDefZone;
  ci.rLongitude = us.rDefLongitude;
  ci.rLatitude = us.rDefLatitude;
  GetTimeNow(&ci.nMonth, &ci.nDay, &ci.nYear, &ci.rTime, ci.rDaylight, ci.rZone);
  ci.szName = us.szDefName;
  ci.szPlace = us.szDefPlace;
  ciCore = ci;
}

void PrintPromptBanner() {
  AnsiColor(kMainA[1]);
  PrintF("** %s version %s ", szAppName, szVersionCore);
  PrintF("(See '%cHc' switch for copyrights and credits.) **\n", '-');
  AnsiColor(kNormal);
  std::string szName = SzProcessProgname(is.szProgramPath);
  PrintF("   Invoke as '%s %cH' for list of command line options.\n", szName.c_str(), '-');
}

// The place asked at the prompt, looked up in the atlas for guidance; the typed text stays the place.
void AskPlace() {
  std::string szCity = InputString("Enter name of city or location");
  int iRow = -1;
  const AtlasCity* pcity = DisplayAtlasLookup(szCity.c_str(), 0, &iRow) ? PAtlasCity(iRow) : nullptr;
  const bool fFound = pcity != nullptr;
  ciCore.szPlace = szCity;
  if (!fFound) {
    PrintWarning("Couldn't find anything in atlas matching location.");
    return;
  }
  if (!DisplayTimezoneChanges(pcity->iZone, 0, &ciCore)) {
    PrintWarning("Couldn't get time zone data!");
    return;
  }
  PrintF("Atlas data for %s: (%cT Zone %s) %s\n", szCity.c_str(), ChDaylight(ciCore.rDaylight),
         SzZone(ciCore.rZone).c_str(), SzLocation(ciCore.rLongitude, ciCore.rLatitude).c_str());
}

// Every field of the chart asked at the terminal.
void AskChart() {
  ScreenOutput screen;
  if (!us.fPromptRounds) PrintPromptBanner();
  ciCore.nMonth = NInputRange("Enter month for chart (e.g. '9' 'Sep')", 1, cSign, kindMonth);
  ciCore.nDay = NInputRange("Enter day   for chart (e.g. '1' '31') ", 1, DayInMonth(ciCore.nMonth, nLeapYear), kindDay);
  ciCore.nYear = NInputRange("Enter year  for chart (e.g. '2020')   ", -nPromptYearLimit, nPromptYearLimit, kindYear);
  if (ciCore.nYear >= 0 && ciCore.nYear <= 99)
    PrintWarningF("Assuming first century C.E. is really meant instead of %d.", ciCore.nYear + nCenturyGuess);
  ciCore.rTime = RInputRange("Enter time  for chart (e.g. '18:30' '6:30pm')  ", rTimeLow, rTimeHigh, kindTime);
  AskPlace();
  ciCore.rDaylight = RInputRange("Enter if Daylight time in effect (e.g. 'y' '1')", -rZoneLimit, rZoneLimit, kindDst);
  ciCore.rZone = RInputRange("Enter time zone (e.g. '5W' 'ET' for Eastern)   ", -rZoneLimit, rZoneLimit, kindZone);
  ciCore.rLongitude =
      RInputRange("Enter Longitude of place (e.g. '122W20')", -rLongitudeLimit, rLongitudeLimit, kindLon);
  ciCore.rLatitude = RInputRange("Enter Latitude  of place (e.g. '47N36') ", -rLatitudeLimit, rLatitudeLimit, kindLat);
  ciCore.szName = InputString("Enter name or title for chart ");
  PrintSz("\n");
  is.nLinesPrinted = 0;
}

// Old-style chart info: month, day and year, then time, zone, longitude and latitude as D.MM numbers.
bool FReadOldChartInfo(FILE* file) {
  int month = 0, day = 0, year = 0;
  double rTime = 0.0, rZone = 0.0, rLon = 0.0, rLat = 0.0;
  bool fRead = std::fscanf(file, "%d %d %d %lf %lf %lf %lf", &month, &day, &year, &rTime, &rZone, &rLon, &rLat) == 7;
  ChartInfo ci;
  ci.nMonth = month;
  ci.nDay = day;
  ci.nYear = year;
  ci.rTime = DecToDeg(rTime);
  ci.rZone = DecToDeg(rZone);
  ci.rLongitude = DecToDeg(rLon);
  ci.rLatitude = DecToDeg(rLat);
  if (!fRead || !FValidChart(ci)) {
    PrintWarning("Values in old style chart info file are out of range.");
    return false;
  }
  ciCore = ci;
  return true;
}

// One old-style longitude: a word, degrees within the sign, sign 1..12 and minutes.
bool FReadOldLongitude(FILE* file, double* pLon) {
  char szWord[16];
  int nDeg = 0, nSign = 0;
  double rMin = 0.0;
  if (std::fscanf(file, "%15s %d %d %lf", szWord, &nDeg, &nSign, &rMin) != 4 || !std::isfinite(rMin)) return false;
  if (nSign < 1 || nSign > cSign) return false;
  *pLon = Mod(rMin / 60.0 + (static_cast<double>(nSign) - 1.0) * 30.0 + nDeg);
  return true;
}

// One old-style object: its longitude, then "[D]:" or "[R]:" with the latitude's degrees and minutes.
bool FReadOldObject(FILE* file, int obj) {
  char szWord[16];
  int nDeg = 0;
  double rMin = 0.0;
  double rLon = 0.0;
  if (!FReadOldLongitude(file, &rLon) || std::fscanf(file, "%15s %d %lf", szWord, &nDeg, &rMin) != 3 ||
      !std::isfinite(rMin))
    return false;
  double rLat = nDeg + rMin / 60.0;
  if (rLat > rHalfCircle) rLat -= rCircle;
  cp0.rgObjLon[obj] = rLon;
  cp0.rgObjLat[obj] = rLat;
  cp0.rgObjDir[obj] = szWord[0] != '\0' && szWord[1] == 'D' ? 1.0 : -1.0;
  NotePositionGiven(obj);
  return true;
}

void SkipRestOfLine(FILE* file) {
  int ch;
  while ((ch = std::getc(file)) != EOF && ch != '\n') {
  }
}

int ChNextNonBlank(FILE* file) {
  int ch;
  while ((ch = std::getc(file)) != EOF && std::isspace(ch)) {
  }
  if (ch != EOF) std::ungetc(ch, file);
  return ch;
}

// Old-style positions: objects 1..16, 19, 18, 21, 20, the Uranians and dwarfs when written, then six cusps.
// The entries written from the Midheaven and Ascendant are read into objects 18 and 21 (the stored form).
bool FReadOldPositions(FILE* file) {
  constexpr int rgobjFirst[] = {objFortune, objLilith, objEastPoint, objVertex};
  ciCore.nMonth = monthPositionsGiven;
  ClearPositionsGiven();
  bool fOk = true;
  for (int obj = objSun; obj <= objNorthNode && fOk; obj++) fOk = FReadOldObject(file, obj);
  for (int obj : rgobjFirst) fOk = fOk && FReadOldObject(file, obj);
  if (fOk) SkipRestOfLine(file);
  if (fOk && ChNextNonBlank(file) != 'H')
    for (int obj = objFirstCustom; obj < cObjNoStar && fOk; obj++) fOk = FReadOldObject(file, obj);
  for (int i = 1; i <= cSign / 2 && fOk; i++) fOk = FReadOldLongitude(file, &cp0.rgCusp[i]);
  if (!fOk) {
    PrintWarning("The old style chart positions file is cut short.");
    return false;
  }
  for (int i = 1; i <= cSign / 2; i++) cp0.rgCusp[i + cSign / 2] = Mod(cp0.rgCusp[i] + rHalfCircle);
  for (int i = 1; i <= cSign; i++) cp0.rgObjLon[objFirstCusp + i - 1] = cp0.rgCusp[i];
  cp0.rgObjLon[objMidheaven] = cp0.rgObjLon[objLilith];
  cp0.rgObjLon[objNadir] = Mod(cp0.rgObjLon[objLilith] + rHalfCircle);
  cp0.rgObjLon[objAscendant] = cp0.rgObjLon[objEastPoint];
  cp0.rgObjLon[objDescendant] = Mod(cp0.rgObjLon[objEastPoint] + rHalfCircle);
  cp0.rgObjLon[objSouthNode] = Mod(cp0.rgObjLon[objNorthNode] + rHalfCircle);
  cp0.rgObjDir[objSouthNode] = cp0.rgObjDir[objNorthNode];
  for (int obj = objSouthNode; obj <= objLastCusp; obj++) NotePositionGiven(obj);
  return true;
}

// Runs a switch or AAF file with its words copied when stored, and the earlier state put back afterwards.
struct CopiedWords {
  int fSaved;
  CopiedWords() : fSaved(is.fArgvPersistent) { is.fArgvPersistent = 0; }
  ~CopiedWords() { is.fArgvPersistent = fSaved; }
  CopiedWords(const CopiedWords&) = delete;
  CopiedWords& operator=(const CopiedWords&) = delete;
};

bool FReadChartStream(const char* name, FILE* file) {
  int ch = std::getc(file);
  if (ch != EOF) std::ungetc(ch, file);
  if (ch == '#') {
    CopiedWords copied;
    return FProcessAAFFile(name, file) != 0;
  }
  if (ch == '@') {
    CopiedWords copied;
    int cLineSwitches = 0;
    if (FProcessSwitchFile(name, file, &cLineSwitches) == 0) return false;
    // A file of nothing but its signature and comments gives no chart; the built-in one is not cast in its place.
    if (cLineSwitches == 0) {
      PrintWarningF("The chart file '%s' holds no chart.", name);
      return false;
    }
    return true;
  }
  if (FDigit(static_cast<char>(ch))) return FReadOldChartInfo(file);
  if (ch == 'S') return FReadOldPositions(file);
  PrintWarningF("The chart info file is not in any valid format (character %d).", ch);
  return false;
}

// A chart file by name, in any of the program's formats, recognised by its first byte.
bool FReadChartFile(const char* name) {
  if (us.fLockFileIn) {
    ErrorArgv("i");
    return false;
  }
  FILE* file = FileOpen(name, fileTextReport);
  if (file == nullptr) return false;
  is.fChartDataSet = 1;
  bool fOk = FReadChartStream(name, file);
  std::fclose(file);
  return fOk;
}

}  // namespace

int FInputData(const char* name) {
  if (std::strcmp(name, szChartNone) == 0) {
    is.fChartDataSet = 1;
    return 1;
  }
  if (ChartInfo* pci = PciOfName(name); pci != nullptr) {
    ciCore = *pci;
    is.fChartDataSet = 1;
    return 1;
  }
  if (std::strcmp(name, szChartNow) == 0) {
    is.fChartDataSet = 1;
    ChartFromClock();
    return 1;
  }
  if (std::strcmp(name, szChartTty) == 0) {
    AskChart();
    return 1;
  }
  return FReadChartFile(name) ? 1 : 0;
}

int NInputRange(const char* prompt, int lo, int hi, int kind) {
  for (;;) {
    std::string sz = InputString(prompt);
    int n = 0;
    if (!FValueN(sz.c_str(), kind, n)) {
      PrintWarningF("Bad value '%s'.", sz.c_str());
      continue;
    }
    if (n >= lo && n <= hi) return n;
    PrintWarningF("Value %d out of range from %d to %d.", n, lo, hi);
  }
}

double RInputRange(const char* prompt, double lo, double hi, int kind) {
  for (;;) {
    std::string sz = InputString(prompt);
    double r = 0.0;
    if (!FValueR(sz.c_str(), kind, r)) {
      PrintWarningF("Bad value '%s'.", sz.c_str());
      continue;
    }
    if (r >= lo && r <= hi) return r;
    PrintWarningF("Value %.0f out of range from %.0f to %.0f.", r, lo, hi);
  }
}
