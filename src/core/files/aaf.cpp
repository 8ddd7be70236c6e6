// AAF chart files: records of comma-separated fields that begin with '#'. The program writes the chart shown as
// one chart of an "#A93:" record (name, date, time, place) and a "#B93:" record (position, zone, daylight), and
// reads those records into ciCore.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/strings.h"
#include "core/files/chart_files.h"
#include "core/files/chart_limits.h"
#include "core/files/switch_file.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/file_commit.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

constexpr int cmodeAaf = 4;  // us.nCharMode of the AAF form of places: latitude first, then longitude.
constexpr const char* szEmptyField = "*";
constexpr char chDaylightLmt = 'L';     // Local mean time without daylight saving.
constexpr char chDaylightDouble = 'D';  // Two hours of daylight saving.
constexpr double rDaylightDouble = 2.0;

// -------------------------------------------------------------------------------------------------------------
// Writing.

// The name as the first-name field: no commas, which would start the next field.
std::string SzNameField(const std::string& szName) {
  std::string sz = SzFileText(szName);
  for (char& ch : sz)
    if (ch == ',') ch = ';';
  return sz;
}

size_t IchAfterBlanks(std::string_view sz, size_t ich) {
  while (ich < sz.size() && sz[ich] == ' ') ich++;
  return ich;
}

// The place and country fields: "city, state, country" becomes "city,state (country)"; a place without a comma
// has an empty country.
std::string SzPlaceFields(const std::string& szPlace) {
  const std::string sz = SzFileText(szPlace);
  const size_t ichComma1 = sz.find(',');
  if (ichComma1 == std::string::npos) return sz + "," + szEmptyField;
  std::string szOut = sz.substr(0, ichComma1 + 1);
  const size_t ichState = IchAfterBlanks(sz, ichComma1 + 1);
  const size_t ichComma2 = sz.find(',', ichState);
  if (ichComma2 == std::string::npos) return szOut + sz.substr(ichState);
  szOut += sz.substr(ichState, ichComma2 - ichState) + " (";
  for (size_t ich = IchAfterBlanks(sz, ichComma2 + 1); ich < sz.size(); ich++) szOut += sz[ich] == ',' ? ';' : sz[ich];
  return szOut + ")";
}

std::string SzTrimLeft(const std::string& sz) {
  return sz.substr(IchAfterBlanks(sz, 0));
}

// The daylight field: 'L' for local mean time without saving, 'D' for two hours, else the hours as a number.
std::string SzDaylightField(const ChartInfo& ci) {
  const double rDaylight = ci.rDaylight == rDstAuto ? is.nAutoDstHours : ci.rDaylight;
  if (ci.rZone == rZoneLMT && rDaylight == 0.0) return std::string(1, chDaylightLmt);
  if (rDaylight == rDaylightDouble) return std::string(1, chDaylightDouble);
  constexpr int cDecimal = 6;
  return FormatR(rDaylight, -cDecimal);
}

void WriteAaf(FILE* file) {
  const ChartInfo ci = ChartAsCast();
  std::fprintf(file, "#: %s %s\n", szAppName, szVersionCore);
  std::string szTime;
  {
    SettingOverride<int> hours24(us.fTime24h, 1);
    szTime = SzTrimLeft(SzFileTime(ci.rTime));
  }
  std::fprintf(file, "#A93:%s,%s,%s,%d.%d.%d,%s,%s", szEmptyField, SzNameField(ci.szName).c_str(), szEmptyField,
               ci.nDay, ci.nMonth, ci.nYear, szTime.c_str(), SzPlaceFields(ci.szPlace).c_str());
  std::string szPosition;
  {
    SettingOverride<int> form(us.nCharMode, cmodeAaf);
    szPosition = SzFileLocation(ci.rLongitude, ci.rLatitude);
  }
  const std::string szZone = ci.rZone == rZoneLMT ? std::string(szEmptyField) : SzFileZone(ci.rZone);
  const double rJulian = is.rCenturies * rDaysCentury + rJD1900;
  std::fprintf(file, "\n#B93:%f,%s,%s,%s\n", rJulian, szPosition.c_str(), szZone.c_str(), SzDaylightField(ci).c_str());
  std::fprintf(file, "#: AAF end\n");
}

// -------------------------------------------------------------------------------------------------------------
// Reading.

std::vector<std::string> RgszFields(std::string_view sz) {
  std::vector<std::string> rgsz;
  size_t ich = 0;
  for (;;) {
    const size_t ichComma = sz.find(',', ich);
    rgsz.emplace_back(sz.substr(ich, ichComma == std::string_view::npos ? std::string_view::npos : ichComma - ich));
    if (ichComma == std::string_view::npos) break;
    ich = ichComma + 1;
  }
  return rgsz;
}

// The field i, with "*" read as empty; missing fields are empty.
std::string SzField(const std::vector<std::string>& rgsz, size_t i) {
  if (i >= rgsz.size() || rgsz[i] == szEmptyField) return "";
  return rgsz[i];
}

// Text that starts like a number: an optional sign, then a digit.
bool FNumberLike(std::string_view sz) {
  size_t ich = IchAfterBlanks(sz, 0);
  if (ich < sz.size() && (sz[ich] == '-' || sz[ich] == '+')) ich++;
  return ich < sz.size() && std::isdigit(static_cast<unsigned char>(sz[ich]));
}

// "day.month.year": a number (or expression), a month number or name, and a year.
bool FParseDate(const std::string& sz, ChartInfo* pci) {
  const size_t ichDot1 = sz.find('.');
  const size_t ichDot2 = ichDot1 == std::string::npos ? std::string::npos : sz.find('.', ichDot1 + 1);
  if (ichDot2 == std::string::npos) return false;
  const std::string szDay = SzTrimLeft(sz.substr(0, ichDot1));
  const std::string szMonthText = SzTrimLeft(sz.substr(ichDot1 + 1, ichDot2 - ichDot1 - 1));
  const std::string szYear = SzTrimLeft(sz.substr(ichDot2 + 1));
  if (!FNumberLike(szDay) || !FNumberLike(szYear) || szMonthText.empty() || FExpressionSz(szMonthText.c_str()))
    return false;
  int month = 0, year = 0, day = 0;
  if (!FValueN(szMonthText.c_str(), kindMonth, month) || !FValueN(szYear.c_str(), kindYear, year) ||
      !FValueN(szDay.c_str(), kindPlain, day))
    return false;
  if (!FValidChartDate(month, day, year)) return false;
  pci->nMonth = month;
  pci->nDay = day;
  pci->nYear = year;
  return true;
}

// The country field as a place: "state (country)" reads as "state, country".
std::string SzCountry(const std::string& sz) {
  std::string szOut;
  for (char ch : sz) {
    if (ch == ')') break;
    if (ch == '(') {
      while (!szOut.empty() && szOut.back() == ' ') szOut.pop_back();
      szOut += ", ";
      continue;
    }
    szOut += ch;
  }
  return szOut;
}

std::string SzJoin(const std::string& a, const char* szBetween, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + szBetween + b;
}

// "#A93:" surname, first name, gender, date, time, place, country, into the chart being read.
bool FParseRecordA(std::string_view szBody, ChartInfo* pci) {
  enum { fieldSurname, fieldFirstName, fieldGender, fieldDate, fieldTime, fieldPlace, fieldCountry };
  const std::vector<std::string> rgsz = RgszFields(szBody);
  ChartInfo ci = *pci;
  if (!FParseDate(SzField(rgsz, fieldDate), &ci)) return false;
  const std::string szTime = SzTrimLeft(SzField(rgsz, fieldTime));
  double rTime = 0.0;
  if (FExpressionSz(szTime.c_str()) || !FValueR(szTime.c_str(), kindTime, rTime) || !FValidTime(rTime)) return false;
  ci.rTime = rTime;
  ci.szName = SzJoin(SzField(rgsz, fieldFirstName), " ", SzField(rgsz, fieldSurname));
  ci.szPlace = SzJoin(SzField(rgsz, fieldPlace), ", ", SzCountry(SzField(rgsz, fieldCountry)));
  *pci = ci;
  return true;
}

double RDaylightField(const std::string& sz) {
  if (sz.size() == 1 && sz[0] == chDaylightLmt) return 0.0;
  if (sz.size() == 1 && sz[0] == chDaylightDouble) return rDaylightDouble;
  double r = rLarge;  // Out of every range, and kept when the field is no number.
  FValueR(sz.c_str(), kindDst, r);
  return r;
}

// "#B93:" Julian day (not used), latitude, longitude, zone ("*" local mean time), daylight, into the chart
// being read.
bool FParseRecordB(std::string_view szBody, ChartInfo* pci) {
  enum { fieldJulian, fieldLatitude, fieldLongitude, fieldZone, fieldDaylight };
  const std::vector<std::string> rgsz = RgszFields(szBody);
  if (rgsz.size() <= fieldDaylight) return false;
  for (int field = fieldLatitude; field <= fieldDaylight; field++)
    if (FExpressionSz(rgsz[field].c_str())) return false;
  double rLat = 0.0, rLon = 0.0, rZone = rZoneLMT;
  const std::string szZone = SzTrimLeft(rgsz[fieldZone]);
  if (!FValueR(SzTrimLeft(rgsz[fieldLatitude]).c_str(), kindLat, rLat) ||
      !FValueR(SzTrimLeft(rgsz[fieldLongitude]).c_str(), kindLon, rLon) ||
      (szZone != szEmptyField && !FValueR(szZone.c_str(), kindZone, rZone)))
    return false;
  const double rDaylight = RDaylightField(SzTrimLeft(rgsz[fieldDaylight]));
  if (!FWithinLimit(rLat, rLatitudeLimit) || !FWithinLimit(rLon, rLongitudeLimit) || !FWithinLimit(rZone, rZoneLimit) ||
      !FWithinLimit(rDaylight, rZoneLimit))
    return false;
  pci->rLatitude = rLat;
  pci->rLongitude = rLon;
  pci->rZone = rZone;
  pci->rDaylight = rDaylight;
  return true;
}

bool FStartsWith(std::string_view sz, std::string_view szHead) {
  return sz.substr(0, szHead.size()) == szHead;
}

// The reading of one file: a chart is an "#A93:" record followed by its "#B93:" record, so that one chart's
// place never stands under another chart's name and date. The last whole chart reaches ciCore when the file
// has been read without fault; a refused file leaves ciCore as it was.
struct AafReading {
  const char* name;
  ChartInfo ciChart;      // The last whole chart, or ciCore as it was.
  ChartInfo ciPending;    // The chart of an "#A93:" record waiting for its "#B93:" record.
  bool fPending = false;  // An "#A93:" record was read and its "#B93:" record not yet.
  bool fChart = false;    // A whole chart was read.
};

bool FRecordOutOfTurn(const AafReading& r, const char* szRecord, const char* szPartner) {
  PrintWarningF("The AAF file '%s' has a %s record without its %s record.", r.name, szRecord, szPartner);
  return false;
}

// One line; false after its warning when it cannot be used.
bool FProcessAafLine(AafReading& r, const std::string& sz) {
  const char* name = r.name;
  constexpr std::string_view szComment = "#:", szRecordA = "#A93:", szRecordB = "#B93:";
  if (sz[0] != '#') {
    PrintWarningF("The AAF file '%s' has a line not starting with '#' (character %d).", name,
                  static_cast<signed char>(sz[0]));
    return false;
  }
  if (FStartsWith(sz, szComment)) return true;
  const std::string_view sv(sz);
  const bool fRecordA = FStartsWith(sz, szRecordA), fRecordB = FStartsWith(sz, szRecordB);
  ChartInfo ci = r.fPending ? r.ciPending : r.ciChart;
  bool fOk = false;
  if (fRecordA)
    fOk = FParseRecordA(sv.substr(szRecordA.size()), &ci);
  else if (fRecordB)
    fOk = FParseRecordB(sv.substr(szRecordB.size()), &ci);
  if (!fOk) {
    PrintWarningF("The AAF file '%s' has a line that can't be parsed.", name);
    return false;
  }
  if (fRecordA) {
    if (r.fPending) return FRecordOutOfTurn(r, "#A93", "#B93");
    r.ciPending = ci;
    r.fPending = true;
    return true;
  }
  if (!r.fPending) return FRecordOutOfTurn(r, "#B93", "#A93");
  r.ciChart = ci;
  r.fPending = false;
  r.fChart = true;
  return true;
}

}  // namespace

int FOutputAAFFile() {
  if (FFileOutputLocked()) return 0;
  // Tested before the file is created, so that an existing file survives the refusal.
  if (ciMain.nMonth < 1) {
    PrintError("Can't output chart with no time/space to file.");
    return 0;
  }
  const std::string& name = is.szDataOutputFile;
  FILE* file = FileCreate(name, false);
  if (file == nullptr) {
    PrintErrorF("AAF file '%s' can not be created.", name.c_str());
    return 0;
  }
  WriteAaf(file);
  return FCloseWrittenFile(file, name) ? 1 : 0;
}

int FProcessAAFFile(const char* name, FILE* file) {
  SettingOverride<FILE*> source(is.fileSwitchSource, file);
  AafReading r{name, ciCore, ciCore};
  std::string sz;
  while (FReadSwitchLine(file, &sz))
    if (!FProcessAafLine(r, sz)) return 0;
  if (r.fPending) {
    FRecordOutOfTurn(r, "#A93", "#B93");
    return 0;
  }
  if (!r.fChart) {
    PrintWarningF("The AAF file '%s' holds no chart.", name);
    return 0;
  }
  ciCore = r.ciChart;
  return 1;
}
