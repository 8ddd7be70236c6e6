// The chart file written at the end of an action: chart info (time and place) or chart positions, each as a
// switch file or in the old plain-number style, and the hand-over to the AAF and settings writers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/calendar.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/files/chart_files.h"
#include "core/files/settings_file.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/file_commit.h"
#include "core/text/format.h"
#include "core/text/messages.h"

namespace {

constexpr double rSecondsPerUnit = 3600.0;  // Seconds in an hour, or arc seconds in a degree.
constexpr long long nSecondsPerMinute = 60;
constexpr double rMinutesPerUnit = 60.0;
constexpr double rDegreesPerHour = 15.0;  // Longitude west / 15 is the zone of local mean time.
constexpr double rDaylightStandard = 0.0;
constexpr double rDaylightSummer = 1.0;
constexpr double rStarDistanceMark = 999.0;     // Written as the distance of a fixed star.
constexpr int cmodeAscii = 0;                   // us.nCharMode of plain ASCII text.
constexpr int objLastWrittenMin = objLastCusp;  // Positions files always reach the last house cusp.
constexpr int objWideName1 = 66;                // Objects whose names need six letters to stay distinct.
constexpr int objWideName2 = 128;

const char* SzMonthOf(int month) {
  return month >= 1 && month <= cSign ? szMonth[month] : "???";
}

// The daylight offset as the -qb switch reads it.
std::string SzDaylight(double rDaylight) {
  if (rDaylight == rDaylightStandard) return "ST";
  if (rDaylight == rDaylightSummer) return "DT";
  if (rDaylight == rDstAuto) return "Autodetect";
  return SzFileZone(rDaylight);
}

// Each comment word of the -o switch on a line of its own; the list is used up.
void WriteComments(FILE* file, const char* szLead) {
  for (const std::string& sz : is.pszOutputComments) std::fprintf(file, "%s%s\n", szLead, SzFileText(sz).c_str());
  is.pszOutputComments.clear();
}

void WriteChartInfo(FILE* file) {
  SettingOverride<int> ascii(us.nCharMode, cmodeAscii);
  const ChartInfo ci = ChartAsCast();
  std::fprintf(file, "@KI%s  ; %s chart info.\n", szVersionFile, szAppName);
  std::fprintf(file, "%cqb %.3s %d %d %s %s %s %s\n", '-', SzMonthOf(ci.nMonth), ci.nDay, ci.nYear,
               SzFileTime(ci.rTime).c_str(), SzDaylight(ci.rDaylight).c_str(), SzFileZone(ci.rZone).c_str(),
               SzFileLocation(ci.rLongitude, ci.rLatitude).c_str());
  // The chart keeps the single quotes that stand in its name for double ones.
  for (std::string* psz : {&ciMain.szName, &ciMain.szPlace})
    for (char& ch : *psz)
      if (ch == '"') ch = '\'';
  std::fprintf(file, "%czi \"%s\" \"%s\"\n", '-', SzFileText(ciMain.szName).c_str(),
               SzFileText(ciMain.szPlace).c_str());
  WriteComments(file, "; ");
}

// The distance written for an object: the length of its vector, a fixed value for the Moon when the formulas
// cast it, and a mark for the stars.
double RDistanceOf(int obj) {
  if (obj >= cObjNoStar) return rStarDistanceMark;
  if (obj == objMoon && !us.fUseEphemFiles) return rMoonDistAU;
  const PT3R& pt = space[static_cast<size_t>(obj)];
  return std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
}

// Whole degrees within the sign, the sign, and the minutes of a longitude.
struct SignPosition {
  int deg;
  int sign;
  double min;
};
SignPosition SignPositionOf(double lon) {
  lon = std::isfinite(lon) ? Mod(lon) : 0.0;
  int sign = static_cast<int>(lon / rDegreesPerSign);
  if (sign >= cSign) sign = cSign - 1;
  const double rInSign = lon - sign * rDegreesPerSign;
  const int deg = static_cast<int>(rInSign);
  return {deg, sign + 1, (rInSign - deg) * rMinutesPerUnit};
}

// Whole degrees and minutes of a latitude, so that degrees + minutes / 60 gives it back: the minutes carry the
// sign only when the degrees cannot (between -1 and 0).
struct LatPosition {
  int deg;
  double min;
};
LatPosition LatPositionOf(double lat, bool fSignedMinutes) {
  constexpr double rLatLimit = 90.0;
  if (!std::isfinite(lat) || std::fabs(lat) > rLatLimit) lat = 0.0;
  const int deg = static_cast<int>(lat);
  const double min = (lat - deg) * rMinutesPerUnit;
  return {deg, fSignedMinutes || deg == 0 ? min : std::fabs(min)};
}

void WritePositions(FILE* file) {
  std::fprintf(file, "@KP%s  ; %s chart positions.\n", szVersionFile, szAppName);
  std::fprintf(file, "%czi \"%s\" \"%s\"\n", '-', SzFileText(ciMain.szName).c_str(),
               SzFileText(ciMain.szPlace).c_str());
  const int objMax = std::max<int>(objLastWrittenMin, std::min<int>(is.nObjectMax, objLastStar));
  for (int obj = objEarth; obj <= objMax; obj++) {
    if (!FCusp(obj) && ignore[static_cast<size_t>(obj)]) continue;
    const size_t i = static_cast<size_t>(obj);
    const bool fHouseCusp = obj >= objNadir && obj <= objCusp9;  // These write the house cusps 4..9 themselves.
    const double lon = fHouseCusp ? cp0.rgCusp[static_cast<size_t>(obj - objFirstCusp + 1)] : cp0.rgObjLon[i];
    const SignPosition sp = SignPositionOf(lon);
    const LatPosition lp = LatPositionOf(cp0.rgObjLat[i], false);
    const bool fWide = obj == objWideName1 || obj == objWideName2;
    std::fprintf(file, "%cYF %-*.*s%3d %.3s %12.9f,%4d %13.9f, %13.9f %13.9f\n", '-', fWide ? 6 : 4, fWide ? 6 : 4,
                 szObjName[i], sp.deg, szSignName[static_cast<size_t>(sp.sign)], sp.min, lp.deg, lp.min,
                 cp0.rgObjDir[i], RDistanceOf(obj));
  }
  WriteComments(file, "; ");
}

// An hour or angle as D.MM, cut to the whole minute, not rounded; only a value a hair below a whole second counts as
// that second (NWholeSeconds), so 1:59:59.9 stays 1.59.
std::string SzOldDegMin(double x) {
  constexpr double rOldLimit = 1.0e6;
  if (!std::isfinite(x) || std::fabs(x) > rOldLimit) x = 0.0;
  const long long nSec = NWholeSeconds(x);
  const long long nMin = nSec / nSecondsPerMinute;
  return SzPrintf("%s%lld.%02lld", x < 0.0 && nMin > 0 ? "-" : "", nMin / nSecondsPerMinute, nMin % nSecondsPerMinute);
}

// The zone of the old style, which has no daylight field: standard zone less the daylight hours. Local mean
// time is turned into its hours first when daylight has to come off it.
double ROldZone(const ChartInfo& ci) {
  const double rDaylight = ci.rDaylight == rDstAuto ? is.nAutoDstHours : ci.rDaylight;
  if (rDaylight == 0.0) return ci.rZone;
  const double rZone = ci.rZone == rZoneLMT ? ci.rLongitude / rDegreesPerHour : ci.rZone;
  return rZone - rDaylight;
}

void WriteOldChartInfo(FILE* file) {
  const ChartInfo ci = ChartAsCast();
  std::fprintf(file, "%d\n%d\n%d\n%s\n%s\n%s\n%s\n", ci.nMonth, ci.nDay, ci.nYear, SzOldDegMin(ci.rTime).c_str(),
               SzOldDegMin(ROldZone(ci)).c_str(), SzOldDegMin(ci.rLongitude).c_str(),
               SzOldDegMin(ci.rLatitude).c_str());
  WriteComments(file, "");
}

void WriteOldObject(FILE* file, int obj) {
  const size_t i = static_cast<size_t>(obj);
  const SignPosition sp = SignPositionOf(cp0.rgObjLon[i]);
  const LatPosition lp = LatPositionOf(cp0.rgObjLat[i], true);
  std::fprintf(file, "%.3s: %2d %2d %10.7f\n", szObjName[i], sp.deg, sp.sign, sp.min);
  std::fprintf(file, "[%c]: %3d %12.8f\n", cp0.rgObjDir[i] >= 0.0 ? 'D' : 'R', lp.deg, lp.min);
}

void WriteOldPositions(FILE* file) {
  for (int obj = objSun; obj <= objNorthNode; obj++) WriteOldObject(file, obj);
  for (int obj : {objFortune, objMidheaven, objAscendant, objVertex}) WriteOldObject(file, obj);
  if (us.fIncludeUranians)
    for (int obj = objFirstUranian; obj < cObjNoStar; obj++) WriteOldObject(file, obj);
  for (int iCusp = 1; iCusp <= cSign / 2; iCusp++) {
    const SignPosition sp = SignPositionOf(cp0.rgCusp[static_cast<size_t>(iCusp)]);
    std::fprintf(file, "H_%c: %2d %2d %10.7f\n", 'a' + iCusp - 1, sp.deg, sp.sign, sp.min);
  }
  WriteComments(file, "");
}

}  // namespace

std::string SzFileText(std::string_view text, size_t cchMax) {
  std::string sz(text.substr(0, std::min(text.size(), cchMax)));
  for (char& ch : sz) {
    if (static_cast<unsigned char>(ch) < ' ')
      ch = ' ';
    else if (ch == '"')
      ch = '\'';
  }
  return sz;
}

ChartInfo ChartAsCast() {
  ChartInfo ci = ciMain;
  NormalizeMoment(&ci.nMonth, &ci.nDay, &ci.nYear, &ci.rTime);
  return ci;
}

long long NWholeSeconds(double value) {
  constexpr double rSecondsLimit = 1.0e12;
  constexpr double rSecondHair = 1.0e-5;  // Seconds: far below any second typed, far above rounding residue.
  if (!std::isfinite(value) || std::fabs(value) * rSecondsPerUnit > rSecondsLimit) return 0;
  return static_cast<long long>(std::floor(std::fabs(value) * rSecondsPerUnit + rSecondHair));
}

bool FHasSeconds(double value) {
  return NWholeSeconds(value) % nSecondsPerMinute != 0;
}

namespace {

// value cut to its whole seconds, its sign kept.
double RToWholeSecond(double value) {
  const double r = static_cast<double>(NWholeSeconds(value)) / rSecondsPerUnit;
  return value < 0.0 ? -r : r;
}

}  // namespace

std::string SzFileTime(double hours) {
  SettingOverride<int> seconds(is.fShowSeconds, FHasSeconds(hours) ? 1 : 0);
  return SzTim(RToWholeSecond(hours));
}

std::string SzFileZone(double zone) {
  if (zone == rZoneLMT || !FHasSeconds(zone)) {
    SettingOverride<int> seconds(is.fShowSeconds, 0);
    return SzZone(zone == rZoneLMT ? zone : RToWholeSecond(zone));
  }
  const long long nSec = NWholeSeconds(zone);
  return SzPrintf("%lld:%02lld:%02lld%c", nSec / (nSecondsPerMinute * nSecondsPerMinute),
                  nSec / nSecondsPerMinute % nSecondsPerMinute, nSec % nSecondsPerMinute, zone < 0.0 ? 'E' : 'W');
}

std::string SzFileLocation(double lon, double lat, bool fSecondsAlways) {
  SettingOverride<int> seconds(is.fShowSeconds, fSecondsAlways || FHasSeconds(lon) || FHasSeconds(lat) ? 1 : 0);
  SettingOverride<int> format(us.nPosFormat, dispZodiac);
  SettingOverride<int> rounding(us.fRoundPositions, 0);
  return SzLocation(RToWholeSecond(lon), RToWholeSecond(lat));
}

int FOutputData() {
  if (us.fSaveSettings) return FOutputSettings() ? 1 : 0;
  if (us.fSaveAAF) return FOutputAAFFile();
  if (FFileOutputLocked()) return 0;
  const bool fPositions = us.fSavePositions != 0;
  // Tested before the file is created, so that an existing file survives the refusal.
  if (!fPositions && ciMain.nMonth < 1) {
    PrintError("Can't output chart with no time/space to file.");
    return 0;
  }
  const std::string& name = is.szDataOutputFile;
  FILE* file = FileCreate(name, false);
  if (file == nullptr) {
    PrintErrorF("File '%s' can not be created.", name.c_str());
    return 0;
  }
  if (us.fOldStyleFiles && fPositions)
    WriteOldPositions(file);
  else if (us.fOldStyleFiles)
    WriteOldChartInfo(file);
  else if (fPositions)
    WritePositions(file);
  else
    WriteChartInfo(file);
  return FCloseWrittenFile(file, name) ? 1 : 0;
}
