#include "calc/atlas/timezones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/atlas/datafiles.h"
#include "core/model/runstate.h"

namespace {

constexpr int cSecHour = 3600;

ChartInfo Chart(int month, int day, int year, double hours) {
  ChartInfo ci;
  ci.nMonth = month;
  ci.nDay = day;
  ci.nYear = year;
  ci.rTime = hours;
  ci.rDaylight = -99;
  ci.rZone = -99;
  return ci;
}

// Zone and daylight hours that the lookup finds for a local time in a zone.
struct Found {
  double rZone;
  double rDaylight;
};

Found Lookup(const char* szZone, int month, int day, int year, double hours) {
  ChartInfo ci = Chart(month, day, year, hours);
  EXPECT_EQ(DisplayTimezoneChanges(IznFromName(szZone), 0, &ci), 1) << szZone;
  return {ci.rZone, ci.rDaylight};
}

std::string ReadVersion(const std::string& path, const std::string& marker) {
  std::ifstream in(path);
  std::string line;
  for (int i = 0; i < 5 && std::getline(in, line); i++) {
    const size_t at = line.find(marker);
    if (at != std::string::npos) return line.substr(at + marker.size());
  }
  return std::string();
}

// Offset east of Greenwich in seconds that the system's tz database gives for a moment.
long SystemOffset(time_t t) {
  struct tm tmLocal;
  localtime_r(&t, &tmLocal);
  return tmLocal.tm_gmtoff;
}

// Puts the TZ variable back as it was when the comparison with the system's clocks is over.
struct SystemZoneGuard {
  const char* szOld = getenv("TZ");
  std::string old = szOld != nullptr ? szOld : "";
  ~SystemZoneGuard() {
    if (szOld != nullptr)
      setenv("TZ", old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

class ZoneFile : public ::testing::Test {
 protected:
  void SetUp() override { EnsureCommittedZones(); }
};

}  // namespace

TEST(ZoneTime, AdjustTimeCarriesSecondsDaysMonthsAndYears) {
  struct Case {
    int month, day, year, seconds;
    int wantMonth, wantDay, wantYear, wantSeconds;
  };
  const Case cases[] = {
      {12, 31, 1999, 86400, 1, 1, 2000, 0},      // 24:00 on New Year's Eve.
      {1, 1, 2000, -3600, 12, 31, 1999, 82800},  // A negative time on New Year's Day.
      {3, 1, 2000, -1, 2, 29, 2000, 86399},      // Back into a leap day.
      {3, 1, 1900, -1, 2, 28, 1900, 86399},      // 1900 is no leap year.
      {2, 30, 2001, 7200, 3, 2, 2001, 7200},     // A day beyond the month.
      {1, 0, 2001, 0, 12, 31, 2000, 0},          // Day 0.
      {6, 15, 2001, 3 * 86400 + 5, 6, 18, 2001, 5},
  };
  for (const Case& c : cases) {
    int m = c.month, d = c.day, y = c.year, s = c.seconds;
    AdjustTime(&m, &d, &y, &s);
    EXPECT_EQ(m, c.wantMonth);
    EXPECT_EQ(d, c.wantDay);
    EXPECT_EQ(y, c.wantYear);
    EXPECT_EQ(s, c.wantSeconds);
  }
}

// A small database: a rule of each day form and a rule with five changes in one year. Without a links
// section every zone has its own history or none.
const char* const szSmallDb =
    "-YY1 2 9\n"
    "Test 4\n"
    "2000 max Mar Sun>=8 2:00 1:00\n"
    "2000 max Nov Sun<=7 2:00 0\n"
    "1990 1999 Apr lastSun 1:00u 1:00\n"
    "1990 1999 Oct 25 1:00s 0\n"
    "Many 5\n"
    "2001 only Feb 1 0 1:00\n"
    "2001 only Mar 1 0 0\n"
    "2001 only Apr 1 0 1:00\n"
    "2001 only May 1 0 0\n"
    "2001 only Jun 1 0 1:00\n"
    "-YY2 2 5\n"
    "America/New_York 3\n"
    "4:56:02 - 1883 Nov 18 12:03:58\n"
    "5:00 - 1990\n"
    "5:00 Test\n"
    "Europe/Paris 2\n"
    "-0:09:21 - 1911 Mar 11\n"
    "-1:00 Many\n";

TEST(ZoneRules, RuleDaysAndClocksResolveAsWritten) {
  ASSERT_TRUE(FLoadSectionsFromText(szSmallDb));
  ASSERT_EQ(is.nZoneRules, 2);
  ASSERT_EQ(is.nZoneChangeLists, 2);
  // Sun>=8 in March 2021 is the 14th; at 2:00 clocks spring forward.
  Found f = Lookup("America/New_York", 3, 14, 2021, 1.5);
  EXPECT_EQ(f.rZone, 5.0);
  EXPECT_EQ(f.rDaylight, 0.0);
  EXPECT_EQ(Lookup("America/New_York", 3, 14, 2021, 3.5).rDaylight, 1.0);
  EXPECT_EQ(Lookup("America/New_York", 3, 13, 2021, 23.0).rDaylight, 0.0);
  // Sun<=7 in November 2021 is the 7th.
  EXPECT_EQ(Lookup("America/New_York", 11, 6, 2021, 12.0).rDaylight, 1.0);
  EXPECT_EQ(Lookup("America/New_York", 11, 7, 2021, 3.0).rDaylight, 0.0);
  // lastSun of April 1995 is the 30th; 1:00 UT in a zone 5 hours west is 20:00 the day before.
  EXPECT_EQ(Lookup("America/New_York", 4, 29, 1995, 19.5).rDaylight, 0.0);
  EXPECT_EQ(Lookup("America/New_York", 4, 29, 1995, 20.5).rDaylight, 1.0);
  // October 25 at 1:00 standard time is 2:00 daylight time.
  EXPECT_EQ(Lookup("America/New_York", 10, 25, 1995, 1.5).rDaylight, 1.0);
  EXPECT_EQ(Lookup("America/New_York", 10, 25, 1995, 2.5).rDaylight, 0.0);
  // Before the first change: local mean time.
  f = Lookup("America/New_York", 11, 18, 1883, 11.0);
  EXPECT_EQ(f.rZone, rZoneLMT);
  EXPECT_EQ(f.rDaylight, 0.0);
  EXPECT_EQ(Lookup("America/New_York", 11, 18, 1883, 12.5).rZone, 5.0);
  // A chart of 2100 keeps the state after the last change of 2080; a zone without a history is refused.
  EXPECT_EQ(Lookup("America/New_York", 7, 1, 2100, 12.0).rDaylight, 0.0);
  EXPECT_EQ(Lookup("America/New_York", 7, 1, 2079, 12.0).rDaylight, 1.0);
  EXPECT_DOUBLE_EQ(ZondefFromIzn(IznFromName("America/New_York")), 5.0);
  ChartInfo ci = Chart(1, 1, 2000, 12.0);
  EXPECT_EQ(DisplayTimezoneChanges(IznFromName("Europe/Vatican"), 0, &ci), 0);
}

TEST(ZoneRules, FourChangesAYearAreKeptAndAFifthWarns) {
  ASSERT_TRUE(FLoadSectionsFromText(szSmallDb));
  const double rgWant[] = {0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0};  // January to July; June's change is dropped.
  for (int month = 1; month <= 7; month++) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lookup("Europe/Paris", month, 15, 2001, 12.0).rDaylight, rgWant[month - 1]) << month;
    const std::string err = testing::internal::GetCapturedStderr();
    const bool fWarned = err.find("Too many changes in rule Many within year 2001.") != std::string::npos;
    EXPECT_TRUE(fWarned) << month << err;
  }
}

TEST(ZoneRules, LoadFailuresAreRefusedAndLeaveNoZones) {
  const ErrorsContinue errorsContinue;
  struct Case {
    const char* szWhat;
    std::string text;
  };
  const std::string rules = "-YY1 1 1\nR 1\n2000 max Mar lastSun 2:00 1:00\n";
  const Case cases[] = {
      {"negative count", "-YY1 -1 0\n"},
      {"entry count far beyond the rows", "-YY1 1 2147483647\nR 1\n2000 max Mar lastSun 2:00 1:00\n"},
      {"history count far beyond the rows", rules + "-YY2 1 2147483647\nEurope/Paris 1\n0 R\n"},
      {"file ends early", "-YY1 1 2\nR 2\n2000 max Mar lastSun 2:00 1:00\n"},
      {"entries beyond the total", "-YY1 1 1\nR 2\n2000 max Mar 1 2 1\n2000 max Oct 1 2 0\n"},
      {"rule name too long", "-YY1 1 1\nThirteenChars 1\n2000 max Mar 1 2 1\n"},
      {"bad month", "-YY1 1 1\nR 1\n2000 max Foo 1 2 1\n"},
      {"bad last weekday", "-YY1 1 1\nR 1\n2000 max Mar lastXyz 2 1\n"},
      {"bad day operator", "-YY1 1 1\nR 1\n2000 max Mar Sun=>8 2 1\n"},
      {"unknown zone", rules + "-YY2 1 1\nEurope/Atlantis 1\n0 R\n"},
      {"unknown rule", rules + "-YY2 1 1\nEurope/Paris 1\n0 Q\n"},
      {"unused rule", rules + "-YY2 1 1\nEurope/Paris 1\n0 -\n"},
      {"histories end early", rules + "-YY2 1 3\nEurope/Paris 3\n0 R\n"},
      {"link to a link", rules + "-YY2 1 1\nEurope/Paris 1\n0 R\n-YY3 2\nEurope/Rome Europe/Paris\n"
                                 "Europe/Vatican Europe/Rome\n"},
      {"link over a history", rules + "-YY2 1 1\nEurope/Paris 1\n0 R\n-YY3 1\nEurope/Paris Europe/Paris\n"},
      {"zone without history", rules + "-YY2 1 1\nEurope/Paris 1\n0 R\n-YY3 0\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(FLoadSectionsFromText(c.text)) << c.szWhat;
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << c.szWhat;
    ChartInfo ci = Chart(1, 1, 2000, 12.0);
    EXPECT_EQ(DisplayTimezoneChanges(IznFromName("Europe/Paris"), 0, &ci), 0) << c.szWhat;
    EXPECT_EQ(ci.rZone, -99) << c.szWhat;
  }
}

TEST(ZoneRules, AListOfOneEntryGivesItsOffset) {
  ASSERT_TRUE(FLoadSectionsFromText("-YY1 0 0\n-YY2 1 1\nAsia/Tokyo 1\n-9:00 -\n"));
  ChartInfo ci = Chart(1, 1, 2000, 12.0);
  ASSERT_EQ(DisplayTimezoneChanges(IznFromName("Asia/Tokyo"), 0, &ci), 1);
  EXPECT_EQ(ci.rZone, -9.0);
  EXPECT_EQ(ci.rDaylight, 0.0);
}

TEST_F(ZoneFile, DaylightTimeInForceWhenAPeriodBeginsIsKept) {
  // Paris kept German summer time through the winter of 1941; Phoenix took up war time again in April 1944;
  // Kiev and Istanbul changed periods while daylight time was on; Britain kept standard time an hour east
  // from 1968 to 1971.
  struct Case {
    const char* szZone;
    int month, day, year;
    double rZone, rDaylight;
  };
  const Case cases[] = {
      {"Europe/Paris", 7, 15, 1941, -1.0, 1.0},      {"Europe/Paris", 1, 15, 1942, -1.0, 1.0},
      {"America/Phoenix", 2, 15, 1944, 7.0, 0.0},    {"America/Phoenix", 5, 15, 1944, 7.0, 1.0},
      {"Europe/Kiev", 2, 15, 1996, -2.0, 0.0},       {"Europe/Kiev", 7, 15, 1996, -2.0, 1.0},
      {"Europe/Istanbul", 3, 27, 2011, -2.0, 0.0},   {"Europe/Istanbul", 7, 15, 2011, -2.0, 1.0},
      {"America/Los_Angeles", 7, 4, 1990, 8.0, 1.0}, {"Europe/London", 1, 15, 1970, -1.0, 0.0},
  };
  for (const Case& c : cases) {
    const Found f = Lookup(c.szZone, c.month, c.day, c.year, 12.0);
    EXPECT_EQ(f.rZone, c.rZone) << c.szZone << " " << c.year;
    EXPECT_EQ(f.rDaylight, c.rDaylight) << c.szZone << " " << c.year;
  }
}

TEST_F(ZoneFile, AmbiguousAndSkippedHoursWarn) {
  testing::internal::CaptureStderr();
  Found f = Lookup("America/Los_Angeles", 3, 14, 2021, 2.5);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("'spring forward' by +1 hour"), std::string::npos) << err;
  EXPECT_EQ(f.rDaylight, 1.0);
  testing::internal::CaptureStderr();
  f = Lookup("America/Los_Angeles", 11, 7, 2021, 1.5);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("'fall back' by -1 hour"), std::string::npos) << err;
  EXPECT_EQ(f.rDaylight, 1.0);
  // The southern hemisphere changes late in the year.
  testing::internal::CaptureStderr();
  f = Lookup("Australia/Sydney", 10, 3, 2021, 2.5);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("spring forward"), std::string::npos) << err;
  testing::internal::CaptureStderr();
  Lookup("America/Los_Angeles", 7, 4, 2021, 2.5);
  EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
}

// Only the time before a history is local mean time: every later period is a clock with its own offset, mean
// times kept by law and odd summer times included. Offsets east in seconds, as the system's tz database gives them.
TEST_F(ZoneFile, EveryPeriodOfAHistoryIsAClockToTheSecond) {
  struct Case {
    const char* szZone;
    int month, day, year;
    double hours;
    int nOffsetEast;  // Standard offset plus saving.
    int nSave;
  };
  const Case cases[] = {
      {"Europe/Amsterdam", 7, 1, 1930, 12.0, 4772, 3600},   // Amsterdam summer time, +1:19:32.
      {"Europe/Amsterdam", 1, 15, 1939, 12.0, 1200, 0},     // +0:20.
      {"Europe/Amsterdam", 7, 15, 1950, 12.0, 3600, 0},     // Central European time.
      {"Asia/Kolkata", 1, 1, 1880, 12.0, 19270, 0},         // Madras time, +5:21:10.
      {"Europe/Paris", 1, 1, 1900, 12.0, 561, 0},           // Paris mean time, the legal clock to 1911.
      {"Europe/Dublin", 7, 1, 1916, 12.0, 2079, 3600},      // Dublin mean time with summer time.
      {"Africa/Monrovia", 1, 1, 1950, 12.0, -2670, 0},      // -0:44:30 until 1972.
      {"America/Paramaribo", 1, 1, 1920, 12.0, -13252, 0},  // -3:40:52.
      {"Europe/Moscow", 1, 1, 1900, 12.0, 9017, 0},         // Moscow mean time.
  };
  for (const Case& c : cases) {
    const Found f = Lookup(c.szZone, c.month, c.day, c.year, c.hours);
    EXPECT_EQ(std::lround(-(f.rZone - f.rDaylight) * cSecHour), c.nOffsetEast) << c.szZone << " " << c.year;
    EXPECT_EQ(std::lround(f.rDaylight * cSecHour), c.nSave) << c.szZone << " " << c.year;
  }
  // Before the first period, and while a place was uninhabited before its history began: local mean time.
  EXPECT_EQ(Lookup("Europe/Berlin", 3, 14, 1879, 11.5).rZone, rZoneLMT);
  EXPECT_EQ(Lookup("Europe/Amsterdam", 7, 1, 1830, 12.0).rZone, rZoneLMT);
  EXPECT_EQ(Lookup("Antarctica/McMurdo", 1, 1, 1950, 12.0).rZone, rZoneLMT);
}

// Every zone, the 15th of every month at noon from 1900 to 2036, against the system's tz database.
TEST_F(ZoneFile, OffsetsAgreeWithTheSystemTzDatabase) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Paris")) GTEST_SKIP() << "no system tz database";
  const std::string ours = ReadVersion(DataPath("timezone.kr"), "; tzdata version ");
  const std::string theirs = ReadVersion("/usr/share/zoneinfo/tzdata.zi", "# version ");
  ASSERT_FALSE(ours.empty());
  const bool fSameVersion = ours == theirs;
  // A different tzdata may carry later corrections, and may be built without the histories before 1970 that
  // the tz project keeps apart: then compare only from 1970 to the years the committed data knew, and allow a
  // few differences.
  const int nYearFirst = fSameVersion ? 1900 : 1970;
  const int nYearLast = fSameVersion ? 2036 : std::atoi(ours.c_str()) - 1;
  const SystemZoneGuard tzGuard;
  long cCompared = 0, cDiffer = 0;
  std::string firstDiffs;
  testing::internal::CaptureStderr();  // Charts that fall into a skipped hour warn.
  for (int izn = 0; izn < cZone; izn++) {
    if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + rgszzn[izn])) continue;
    setenv("TZ", rgszzn[izn], 1);
    tzset();
    for (int year = nYearFirst; year <= nYearLast; year++) {
      for (int month = 1; month <= 12; month++) {
        ChartInfo ci = Chart(month, 15, year, 12.0);
        ASSERT_EQ(DisplayTimezoneChanges(izn, 0, &ci), 1);
        if (ci.rZone == rZoneLMT) continue;
        const long nOurs = -std::lround((ci.rZone - ci.rDaylight) * cSecHour);
        struct tm tmUt = {};
        tmUt.tm_year = year - 1900;
        tmUt.tm_mon = month - 1;
        tmUt.tm_mday = 15;
        tmUt.tm_hour = 12;
        const time_t t = timegm(&tmUt) - nOurs;
        const long nSystem = SystemOffset(t);
        constexpr time_t cSecNear = 2 * 86400;  // Away from the days around a change.
        if (SystemOffset(t - cSecNear) != nSystem || SystemOffset(t + cSecNear) != nSystem) continue;
        cCompared++;
        if (nSystem == nOurs) continue;
        if (cDiffer++ < 10)
          firstDiffs += std::string(rgszzn[izn]) + " " + std::to_string(year) + "-" + std::to_string(month) +
                        ": ours " + std::to_string(nOurs) + ", system " + std::to_string(nSystem) + "\n";
      }
    }
  }
  testing::internal::GetCapturedStderr();
  RecordProperty("compared", std::to_string(cCompared));
  RecordProperty("differ", std::to_string(cDiffer));
  EXPECT_GT(cCompared, 400L * 12 * (nYearLast - nYearFirst) * 9 / 10);
  if (fSameVersion)
    EXPECT_EQ(cDiffer, 0) << firstDiffs;
  else
    EXPECT_LE(cDiffer * 100, cCompared) << firstDiffs;
}

// The system's offset and abbreviation at one moment.
struct SystemClock {
  long nOffset;    // East of Greenwich, in seconds.
  bool fMeanTime;  // Local mean time, or an uninhabited place.
};

SystemClock SystemClockAt(time_t t) {
  struct tm tmLocal;
  localtime_r(&t, &tmLocal);
  const std::string abbrev = tmLocal.tm_zone != nullptr ? tmLocal.tm_zone : "";
  return {tmLocal.tm_gmtoff, abbrev == "LMT" || abbrev == "-00"};
}

// The local clock reading of a universal moment at an offset, as a chart would be typed.
ChartInfo LocalChart(time_t tUt, long nOffsetEast) {
  const time_t tLocal = tUt + nOffsetEast;
  struct tm tmWall;
  gmtime_r(&tLocal, &tmWall);
  return Chart(tmWall.tm_mon + 1, tmWall.tm_mday, tmWall.tm_year + 1900,
               tmWall.tm_hour + tmWall.tm_min / 60.0 + tmWall.tm_sec / 3600.0);
}

// Every clock change of every zone from 1850 to 2036, found in the system's tz database to the second: a chart
// typed a few hours before and a few hours after it gets the clock that the system gives, or local mean time
// where the system keeps local mean time.
TEST_F(ZoneFile, EveryClockChangeAgreesWithTheSystemTzDatabase) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Paris")) GTEST_SKIP() << "no system tz database";
  if (ReadVersion(DataPath("timezone.kr"), "; tzdata version ") !=
      ReadVersion("/usr/share/zoneinfo/tzdata.zi", "# version "))
    GTEST_SKIP() << "the system's tz database is another version than the committed one";
  const SystemZoneGuard tzGuard;
  struct tm tmFirst = {}, tmLast = {};
  tmFirst.tm_year = 1850 - 1900;
  tmFirst.tm_mday = 1;
  tmLast.tm_year = 2037 - 1900;
  tmLast.tm_mday = 1;
  const time_t tFirst = timegm(&tmFirst), tLast = timegm(&tmLast);
  constexpr time_t cSecStep = 5 * 86400;  // Changes of one zone lie further apart than this, but for a few.
  constexpr time_t cSecMargin = 3 * 3600;
  long cCompared = 0, cDiffer = 0;
  std::string firstDiffs;
  auto compare = [&](int izn, time_t tUt, const SystemClock& sys) {
    ChartInfo ci = LocalChart(tUt, sys.nOffset);
    ASSERT_EQ(DisplayTimezoneChanges(izn, 0, &ci), 1);
    const bool fOursMean = ci.rZone == rZoneLMT;
    const long nOurs = fOursMean ? 0 : -std::lround((ci.rZone - ci.rDaylight) * cSecHour);
    cCompared++;
    if (fOursMean == sys.fMeanTime && (fOursMean || nOurs == sys.nOffset)) return;
    if (cDiffer++ < 10)
      firstDiffs += std::string(rgszzn[izn]) + " " + std::to_string(ci.nYear) + "-" + std::to_string(ci.nMonth) + "-" +
                    std::to_string(ci.nDay) + " " + std::to_string(ci.rTime) + ": ours " +
                    (fOursMean ? std::string("LMT") : std::to_string(nOurs)) + ", system " +
                    (sys.fMeanTime ? std::string("LMT") : std::to_string(sys.nOffset)) + "\n";
  };
  testing::internal::CaptureStderr();  // Charts near a change may fall into a skipped or repeated hour.
  for (int izn = 0; izn < cZone; izn++) {
    if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + rgszzn[izn])) continue;
    setenv("TZ", rgszzn[izn], 1);
    tzset();
    SystemClock before = SystemClockAt(tFirst);
    for (time_t t = tFirst; t < tLast; t += cSecStep) {
      const SystemClock after = SystemClockAt(t + cSecStep);
      if (after.nOffset == before.nOffset && after.fMeanTime == before.fMeanTime) continue;
      time_t lo = t, hi = t + cSecStep;  // The change lies in (lo, hi].
      while (hi - lo > 1) {
        const time_t mid = lo + (hi - lo) / 2;
        const SystemClock c = SystemClockAt(mid);
        (c.nOffset == before.nOffset && c.fMeanTime == before.fMeanTime ? lo : hi) = mid;
      }
      const time_t margin = cSecMargin + std::labs(after.nOffset - before.nOffset);
      const SystemClock sysBefore = SystemClockAt(hi - margin), sysAfter = SystemClockAt(hi + margin);
      // Only where no other change lies within the margins.
      if (sysBefore.nOffset == before.nOffset && SystemClockAt(hi - 2 * margin).nOffset == before.nOffset)
        compare(izn, hi - margin, sysBefore);
      if (sysAfter.nOffset == SystemClockAt(hi).nOffset && SystemClockAt(hi + 2 * margin).nOffset == sysAfter.nOffset)
        compare(izn, hi + margin, sysAfter);
      before = after;
    }
  }
  testing::internal::GetCapturedStderr();
  RecordProperty("compared", std::to_string(cCompared));
  RecordProperty("differ", std::to_string(cDiffer));
  EXPECT_GT(cCompared, 20000L);
  EXPECT_EQ(cDiffer, 0) << cDiffer << " of " << cCompared << " differ:\n" << firstDiffs;
}

TEST_F(ZoneFile, TheListingShowsTheZoneAndRuleChanges) {
  const ChartInfo mainBefore = ciMain;
  ciMain.nYear = 1990;
  testing::internal::CaptureStdout();
  ASSERT_EQ(DisplayTimezoneChanges(IznFromName("America/Los_Angeles"), 0, nullptr), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Time changes within zone: America/Los_Angeles\n", 0), 0u) << out;
  EXPECT_NE(out.find("\n  1: Sun 11/18/1883 12:00pm: Define clock to be: ST & Zone 8W\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n  2: Sun  3/31/1918  2:00am: Change clock +1 to: DT\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" 10/28/1990  2:00am: Change clock -1 to: ST\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" 11/ 2/2025  2:00am: Change clock -1 to: ST\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("/2026 "), std::string::npos) << "rules unrolled past 2025 for a chart of 1990";
  testing::internal::CaptureStdout();
  ASSERT_EQ(DisplayTimezoneChanges(IznFromName("Europe/Vatican"), 0, nullptr), 1);
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Time changes within zone: Europe/Vatican (same as Europe/Rome)\n", 0), 0u) << out;
  // Amsterdam's history starts at its own mean time; the clock moved by 28 seconds in 1937 and to Central
  // European summer time, 1:40 ahead of +0:20, in 1940.
  testing::internal::CaptureStdout();
  ASSERT_EQ(DisplayTimezoneChanges(IznFromName("Europe/Amsterdam"), 0, nullptr), 1);
  out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("  1: Thu  1/ 1/1835 12:00am: Define clock to be: ST & Zone 0:19E\n"), std::string::npos) << out;
  EXPECT_NE(out.find(": Thu  7/ 1/1937 12:00am: Change clock +0:00 to: DT & Zone 0:20E\n"), std::string::npos) << out;
  EXPECT_NE(out.find(": Thu  5/16/1940 12:00am: Change clock +1:40 to: DT & Zone 1E\n"), std::string::npos) << out;
  ciMain = mainBefore;
}

TEST_F(ZoneFile, EveryZoneHasAHistoryAndAPresentOffset) {
  for (int izn = 0; izn < cZone; izn++) {
    ChartInfo ci = Chart(1, 15, 2020, 12.0);
    ASSERT_EQ(DisplayTimezoneChanges(izn, 0, &ci), 1) << rgszzn[izn];
    EXPECT_NE(ci.rZone, rZoneLMT) << rgszzn[izn];
    EXPECT_LE(std::fabs(ZondefFromIzn(izn)), 14.0) << rgszzn[izn];
  }
  EXPECT_DOUBLE_EQ(ZondefFromIzn(IznFromName("Asia/Kolkata")), -5.5);
  EXPECT_DOUBLE_EQ(ZondefFromIzn(IznFromName("America/New_York")), 5.0);
  EXPECT_DOUBLE_EQ(ZondefFromIzn(IznFromName("Europe/Kiev")), -2.0);
  EXPECT_EQ(ZondefFromIzn(-1), 0.0);
  EXPECT_EQ(ZondefFromIzn(cZone), 0.0);
}
