// The searches over time, run through the program and measured against the ephemeris library itself.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// Noon at zone 0, 0W00 51N30. Tests that need another date, place or time of day spell out a full
// argument list instead of editing this one.
const std::vector<std::string> kLondon2000 = {"-YQ", "0", "-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30"};

// The base is taken by value, so the caller's vector stays as it was and one constant can serve
// several runs. The extra switches go after the chart's own arguments, in the order given.
std::vector<std::string> With(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Splits on newlines. A blank line becomes an empty string and a final newline adds nothing:
// "a\n\nb\n" gives "a", "", "b". The tests that count lines depend on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The one line holding every fragment; fails the test when there is not exactly one.
std::string LineWith(const std::string& text, const std::vector<std::string>& fragments) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text)) {
    // A line stays a match until one fragment is missing from it; the fragments may stand in any
    // order and may overlap.
    bool fAll = true;
    for (const std::string& f : fragments) fAll = fAll && line.find(f) != std::string::npos;
    if (fAll) found.push_back(line);
  }
  // An EXPECT is used because the fatal ASSERT macros need a function returning void. The test
  // therefore runs on after a failure, with the first match, or with an empty string when there
  // was none.
  EXPECT_EQ(found.size(), 1u) << text;
  return found.empty() ? "" : found[0];
}

// Minutes after midnight of the first "h:mmam" or "h:mmpm" in a line, -1 when there is none. Read by hand:
// std::regex draws a false uninitialised-use warning from GCC 12 in the sanitizer build.
double MinutesOf(const std::string& line) {
  // The bound check lets callers ask about positions past the end of the line. The cast matters
  // because std::isdigit is undefined for a negative char value.
  auto digit = [&](size_t i) { return i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); };
  // A colon counts only with a digit before it, two after it and then am or pm. In "4:44am ...
  // (v/c 0:12)" the first colon is taken; "0:12)" would be passed over, as its suffix is no clock
  // suffix.
  for (size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', colon + 1)) {
    if (colon == 0 || !digit(colon - 1) || !digit(colon + 1) || !digit(colon + 2)) continue;
    // The digit test above has shown that colon + 2 is inside the line, so colon + 3 is at most
    // its length, where substr gives an empty string and does not throw.
    const std::string suffix = line.substr(colon + 3, 2);
    if (suffix != "am" && suffix != "pm") continue;
    size_t start = colon;
    while (start > 0 && digit(start - 1)) start--;
    // The remainder by 12 turns hour 12 into 0 before the afternoon's 12 is added: 12:03am gives
    // 3, 12:03pm gives 723 and 2:19pm gives 859.
    int hour = std::stoi(line.substr(start, colon - start)) % 12 + (suffix == "pm" ? 12 : 0);
    return hour * 60.0 + std::stoi(line.substr(colon + 1, 2));
  }
  ADD_FAILURE() << "no clock time in: " << line;
  return -1.0;
}

// Index 0 is the ecliptic longitude in degrees and index 3 its speed in degrees a day, which the
// library fills in because SEFLG_SPEED is set. SEFLG_MOSEPH selects the built-in analytical
// ephemeris, so no data files are needed.
double Longitude(double jdUT, int body, int index = 0) {
  double xx[6] = {};
  char serr[AS_MAXCH];
  swe_calc_ut(jdUT, body, SEFLG_MOSEPH | SEFLG_SPEED, xx, serr);
  return xx[index];
}

// A root of f between two Julian days where it changes sign, to well below a second.
double Bisect(const std::function<double(double)>& f, double lo, double hi) {
  // The caller must pass an interval in which f changes sign once; without a change the result
  // merely closes in on hi. Sixty halvings of one day go beyond what a double can resolve at a
  // Julian day near 2451545, which is roughly 40 microseconds.
  double flo = f(lo);
  for (int i = 0; i < 60; i++) {
    double mid = (lo + hi) / 2.0, fmid = f(mid);
    // Comparing the two signs, not testing for a fixed one, makes this work for falling functions,
    // such as a speed going retrograde, as well as for rising ones.
    if ((fmid < 0.0) == (flo < 0.0)) {
      lo = mid;
      flo = fmid;
    } else {
      hi = mid;
    }
  }
  return (lo + hi) / 2.0;
}

// Brings an angle difference into -180 to 180, so that it runs smoothly through zero where the
// circle closes: Moon at 1 and Sun at 359 give 2, not -358. It jumps at the opposite point, which
// also changes the sign, so a bisected interval must not contain that point.
double Wrapped(double d) {
  return std::remainder(d, 360.0);
}

// Minutes of universal time after midnight of the given date.
double MinutesAfter(double jd, int year, int month, int day) {
  // A Julian day counts days, hence the factor 1440. The result is not reduced to one day: a
  // moment before the date is negative and one after it exceeds 1440.
  return (jd - swe_julday(year, month, day, 0.0, SE_GREG_CAL)) * 1440.0;
}

// The program prints times cut to the minute from samples half an hour apart; the library's moment must lie
// within two minutes of the time printed.
constexpr double kMinutesAllowed = 2.0;

// One event described twice: args and match lead to the line the program prints, f leads to the
// same moment in the library. f must change sign once within the given day, since that day is the
// interval handed to Bisect.
struct LibraryEvent {
  const char* name;
  std::vector<std::string> args;    // After -qa: the day searched, at Greenwich, zone 0.
  std::vector<std::string> match;   // Fragments of the event line.
  std::function<double(double)> f;  // Changes sign at the event.
  int year, month, day;
};

TEST(InDaySearch, LunationIngressAndStationAgreeWithTheLibrary) {
  // Each f is zero at its event: the Moon's distance from the Sun at the new moon, the Sun's
  // distance from 300 degrees, where the eleventh sign begins after ten signs of 30, and Mercury's
  // speed, which goes from positive to negative at the station.
  const std::vector<LibraryEvent> events = {
      {"New Moon",
       {"-R0", "Sun", "Moo"},
       {"Con", "(New Moon)"},
       [](double jd) { return Wrapped(Longitude(jd, SE_MOON) - Longitude(jd, SE_SUN)); },
       2000,
       1,
       6},
      {"Sun enters Aquarius",
       {"-R0", "Sun"},
       {"--> Aquarius"},
       [](double jd) { return Wrapped(Longitude(jd, SE_SUN) - 300.0); },
       2000,
       1,
       20},
      {"Mercury turns retrograde",
       {"-R0", "Mer"},
       {"S/R"},
       [](double jd) { return Longitude(jd, SE_MERCURY, 3); },
       2000,
       2,
       21},
  };
  for (const LibraryEvent& e : events) {
    SCOPED_TRACE(e.name);
    double jd0 = swe_julday(e.year, e.month, e.day, 0.0, SE_GREG_CAL);
    // The runs use zone 0, so the printed clock time and the library's universal time count from
    // the same midnight and can be compared directly.
    double exact = MinutesAfter(Bisect(e.f, jd0, jd0 + 1.0), e.year, e.month, e.day);
    std::vector<std::string> args = {
        "-YQ", "0",    "-qa",  std::to_string(e.month), std::to_string(e.day), std::to_string(e.year), "0:00",
        "0",   "0W00", "51N30"};
    args.insert(args.end(), e.args.begin(), e.args.end());
    args.push_back("-d");
    ProgramRun run = RunProgram(args);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NEAR(MinutesOf(LineWith(run.out, e.match)), exact, kMinutesAllowed) << run.out;
  }
}

TEST(InDaySearch, ADayPrintsItsEventsInTimeOrderWithVoidOfCourseAndEclipses) {
  ProgramRun run =
      RunProgram({"-YQ", "0", "-qa", "3", "20", "2000", "12:00", "0", "0W00", "51N30", "-R0", "Sun", "Moo", "-d"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Comparing the whole output also checks the order and that nothing else is printed. The void of
  // course length agrees with the next line: from 4:44am to the Moon's entry into Libra at 4:56am
  // is 0:12.
  EXPECT_EQ(run.out,
            "Mon  3/20/2000  4:44am     Sun (Pis) Opp (Vir) Moon (Full Moon) (v/c 0:12)\n"
            "Mon  3/20/2000  4:56am    Moon (Vir) --> Libra\n"
            "Mon  3/20/2000  7:35am     Sun (Pis) --> Aries (Spring Equinox)\n");
  // Here the objects are chosen by number, not by name, and the search switch comes before them.
  run = RunProgram({"-YQ", "0", "-qa", "1", "21", "2000", "0:00", "0", "0W00", "51N30", "-d", "-R0", "1", "2"});
  EXPECT_NE(LineWith(run.out, {"4:40am", "Opp"}).find("(Full Moon) (Total Lunar Eclipse)"), std::string::npos);
}

TEST(InDaySearch, TheSeasonsBelongToTheTropicalZodiacOnly) {
  // Sidereally the Sun enters Aries in mid-April: an ingress, not an equinox.
  ProgramRun run =
      RunProgram({"-YQ", "0", "-qa", "4", "14", "2000", "12:00", "0", "0W00", "51N30", "-R0", "Sun", "-s", "-d"});
  ASSERT_EQ(run.code, 0) << run.err;
  // LineWith already fails when the ingress is not printed, so the missing word cannot pass merely
  // because the line is missing.
  EXPECT_EQ(LineWith(run.out, {"--> Aries"}).find("Equinox"), std::string::npos);
}

TEST(Searches, AChartOfGivenPositionsHasNoDateToSearch) {
  ProgramRun run = RunProgram({"-YQ", "0", "-i", "nul", "-YF", "Sun", "10", "Leo", "30", "0", "0", "1", "1", "-d"});
  ASSERT_EQ(run.code, 0) << run.err;
  // The message must be the entire output, so no event may be printed for a moment the chart does
  // not have.
  EXPECT_EQ(run.out, "(No time or space)\n");
}

TEST(Searches, TheChartShownAfterASearchIsTheOneCastBeforeIt) {
  // A list that follows a search in the same run reads the chart the run cast: progressed or composite.
  const std::vector<std::vector<std::string>> runs = {
      {"-YQ", "0", "-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30", "-p", "1", "1", "2030"},
      {"-YQ", "0", "-qa1", "1",     "1", "2000", "12:00", "0",   "0W00", "51N30", "-qa2",
       "7",   "4", "1990", "12:00", "0", "0W00", "51N30", "-rc", "__1",  "__2"},
  };
  for (const std::vector<std::string>& base : runs) {
    SCOPED_TRACE(base.back());
    // The list printed without any search is the reference for the four searches below.
    ProgramRun alone = RunProgram(With(base, {"-D"}));
    ASSERT_EQ(alone.code, 0) << alone.err;
    // Cut at the first numbered entry, so that whatever is printed before the list does not take
    // part in the comparison.
    std::string list = alone.out.substr(alone.out.find("  1:"));
    for (const char* search : {"-d", "-E", "-Zd", "-B"}) {
      ProgramRun after = RunProgram(With(base, {search, "-D"}));
      // The search prints its own output first, so the list is looked for inside the whole. It
      // must match to the last character; a chart left at some moment the search had sampled would
      // show other orbs and powers.
      EXPECT_NE(after.out.find(list), std::string::npos) << search << "\n" << after.out;
    }
  }
}

// The line is stored without its newline, which the test adds when it looks for it.
struct EventCase {
  const char* name;
  std::vector<std::string> args;
  std::string line;  // A line the search must print.
};

TEST(InDaySearch, EventsOfUnusualMotionsGetSoundTimesAndPlaces) {
  const std::vector<EventCase> cases = {
      // The perigee lies just past 0 Aries: the place wraps with the circle (the library has it at 2:37:29).
      {"perigee at the start of Aries",
       {"-YQ", "0", "-qa", "1", "1", "2025", "0:00", "0", "0W00", "51N30", "-R0", "Moo", "-YR1", "1", "0", "-dy"},
       "Sun  2/ 2/2025  2:37am    Moon (Ari) Per "},
      // A solar arc keeps the natal (retrograde) speed while the position moves forward.
      {"solar-arc ingress of a retrograde planet",
       {"-YQ", "0", "-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30", "-R0", "Sat", "-dp0", "8", "2019"},
       "Fri  8/ 9/2019  7:56pm progr  Saturn [Tau] --> Gemini"},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = RunProgram(c.args);
    ASSERT_EQ(run.code, 0) << run.err;
    // The newline pins the end, so an extra tag after the expected text fails. Other events found
    // by the same search are allowed.
    EXPECT_NE(run.out.find(c.line + "\n"), std::string::npos) << run.out;
  }
}

TEST(Ephemeris, WeeklyRowsStepThroughTheMonth) {
  ProgramRun run = RunProgram(With(kLondon2000, {"-R0", "Sun", "Moo", "Sat", "-E0", "d7"}));
  ASSERT_EQ(run.code, 0) << run.err;
  // Steps of seven from the 1st give 1, 8, 15, 22 and 29; the next would leave January. Saturn's r
  // is gone from the 15th, when it moves forward again: 10Ta18r, 10Ta17, then 10Ta23.
  EXPECT_EQ(run.out,
            "Mo/Dy/Yr  Sun    Moon   Satu \n"
            " 1/ 1/ 0 10Cp22 13Sc19 10Ta23r\n"
            " 1/ 8/ 0 17Cp30  6Aq35 10Ta18r\n"
            " 1/15/ 0 24Cp38  6Ta34 10Ta17\n"
            " 1/22/ 0  1Aq45 19Le42 10Ta23\n"
            " 1/29/ 0  8Aq52 21Sc52 10Ta34\n");
}

TEST(Ephemeris, FollowsAMonthSearchOnTheSameRun) {
  ProgramRun run = RunProgram({"-YQ", "0", "-qj", "2451545", "-R0", "Sun", "Moon", "-dm", "-E0", "d7"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(LineWith(run.out, {"1/ 6/2000", "Con"}).find("6:13pm"), std::string::npos);
  // The month search must not shift where the ephemeris starts: its rows still begin on the 1st.
  // The newline in front ties each row to the start of a line.
  for (const char* row : {" 1/ 1/ 0 ", " 1/ 8/ 0 ", " 1/15/ 0 ", " 1/22/ 0 ", " 1/29/ 0 "})
    EXPECT_NE(run.out.find(std::string("\n") + row), std::string::npos) << row;
}

TEST(RiseSet, SunriseAgreesWithTheLibraryAndThePolarDayHasOnlyCulminations) {
  ProgramRun run = RunProgram(With(kLondon2000, {"-R0", "Sun", "-Zd"}));
  ASSERT_EQ(run.code, 0) << run.err;
  // The program takes the centre of the disc and no refraction.
  double geopos[3] = {0.0, 51.5, 0.0}, tret = 0.0;
  char serr[AS_MAXCH];
  double jd0 = swe_julday(2000, 1, 1, 0.0, SE_GREG_CAL);
  // The order in geopos is longitude, latitude, height, so 51N30 is 51.5. The library returns a
  // negative value both for an error and for a body that does not rise, and tret holds a time only
  // otherwise. The search starts at midnight and takes the first rising after it.
  ASSERT_GE(swe_rise_trans(jd0, SE_SUN, nullptr, SEFLG_MOSEPH, SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION,
                           geopos, 0.0, 0.0, &tret, serr),
            0);
  EXPECT_NEAR(MinutesOf(LineWith(run.out, {"rises"})), MinutesAfter(tret, 2000, 1, 1), kMinutesAllowed);
  // This call overwrites tret, so the sunrise has to be compared before it.
  ASSERT_GE(swe_rise_trans(jd0, SE_SUN, nullptr, SEFLG_MOSEPH, SE_CALC_SET | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION,
                           geopos, 0.0, 0.0, &tret, serr),
            0);
  EXPECT_NEAR(MinutesOf(LineWith(run.out, {"sets"})), MinutesAfter(tret, 2000, 1, 1), kMinutesAllowed);
  EXPECT_NE(LineWith(run.out, {"zeniths"}).find("12:03pm"), std::string::npos);

  // At 70N in June the Sun does not set, so exactly two lines are expected. 19E00 is 76 minutes
  // ahead of universal time and the zone only 60, which puts the upper culmination about a quarter
  // of an hour before clock noon.
  run = RunProgram({"-YQ", "0", "-qa", "6", "21", "2020", "12:00", "-1", "19E00", "70N00", "-R0", "Sun", "-Zd"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_NE(lines[0].find("11:45am     Sun (Can) zeniths"), std::string::npos) << run.out;
  EXPECT_NE(lines[1].find("11:46pm     Sun (Can) nadirs"), std::string::npos) << run.out;
}

TEST(TransitSearch, FindsTheSolarReturn) {
  ProgramRun run = RunProgram({"-YQ", "0", "-z", "0", "-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30", "-R0",
                               "Sun", "-RT0", "Sun", "-tr", "12", "2020"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Equality with the whole output means the month yields this one line and nothing else.
  EXPECT_EQ(run.out, "12/31/2020  2:19pm trans     Sun (Cap) Con natal (Cap) Sun (Solar Return)\n");
}

TEST(TransitSearch, TheReformMonthIsSearchedOnceDayByDay) {
  ProgramRun run = RunProgram(With(kLondon2000, {"-t", "10", "1582"}));
  ASSERT_EQ(run.code, 0) << run.err;
  int dayLast = 0;
  for (const std::string& line : Lines(run.out)) {
    // "10/ d/1582" or "10/dd/1582" at the start of the line.
    ASSERT_TRUE(line.rfind("10/", 0) == 0 && line.size() > 10 && line.substr(5, 5) == "/1582") << line;
    // The day has a fixed width of two and std::stoi skips the leading space of a one-digit day.
    int day = std::stoi(line.substr(3, 2));
    // Several events may share a day, so equal days pass; a second pass over the month would fall
    // back to an earlier day and fail.
    EXPECT_GE(day, dayLast) << line;
    // In October 1582 the 4th was followed by the 15th, so no event may carry a day between them.
    EXPECT_TRUE(day <= 4 || day >= 15) << line;
    dayLast = day;
  }
  // Shows that the search reached the end of the month, and fails on empty output, where the value
  // would still be 0.
  EXPECT_EQ(dayLast, 31);
}

TEST(Graphs, TheEclipseShowsInTheDayGraphAndTransitsPeakWhenExact) {
  ProgramRun run =
      RunProgram({"-YQ", "0", "-qa", "1", "21", "2000", "12:00", "0", "0W00", "51N30", "-R0", "Sun", "Moo", "-B"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::string row = LineWith(run.out, {"Sun Opp Moo "});
  // The label "Sun Opp Moo " takes 12 characters; the graph's cells follow it.
  std::string cells = row.substr(12);
  while (!cells.empty() && cells.back() == ' ') cells.pop_back();
  EXPECT_EQ(cells.substr(9, 1), "T") << row;  // 4:30, the column of the total eclipse.
  // Half-hour columns give 48 cells for a day, plus one for the closing midnight.
  EXPECT_LE(cells.size(), 49u);

  run = RunProgram(With(kLondon2000, {"-R0", "Sun", "-RT0", "Jup", "-Vy", "2020"}));
  ASSERT_EQ(run.code, 0) << run.err;
  row = LineWith(run.out, {"T.Jup Con N.Sun "});
  // The label is 16 characters and the year 60 cells, five to a month; the last check below
  // therefore places the peak in January.
  EXPECT_EQ(row.size(), 16u + 60u) << row;
  EXPECT_EQ(row.find('9'), row.find_first_not_of(' ', 16) + 3) << row;  // Rising in January to its peak.
  EXPECT_LT(row.find('9'), 16u + 5u) << row;
}

TEST(InfluenceLists, TransitsAreRankedByPowerWithTheReturnMarked) {
  ProgramRun run =
      RunProgram(With(kLondon2000, {"-R0", "Sun", "Moo", "-RT0", "Sun", "-D", "-Tt", "12", "31", "2020", "14:19"}));
  ASSERT_EQ(run.code, 0) << run.err;
  // The orb follows from the positions: 10Cap22 less 13Sco19 is 57:03, which is 2:57 short of the
  // sextile's 60 degrees.
  EXPECT_NE(run.out.find("  1:     Sun (Cap) Sex (Sco) Moon       - sep 2:57'"), std::string::npos) << run.out;
  std::string ret = LineWith(run.out, {"  1: trans     Sun (Cap) Con natal (Cap) Sun"});
  // "power: 75.00 R" is 14 characters, so the return mark must close the line. The time given,
  // 14:19, is the 2:19pm that the transit search prints for this return.
  EXPECT_EQ(ret.substr(ret.size() - 14), "power: 75.00 R") << ret;
}

struct CalendarCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> lines;  // Expected at the start of the output.
};

TEST(Calendar, MonthLayouts) {
  // The cases differ in how the weeks fill. The reform month has 21 days, with Friday the 15th
  // right after Thursday the 4th; February 2015 fills four weeks with no "--" at all; the leap
  // February needs a fifth week for the 27th to the 29th.
  const std::vector<CalendarCase> cases = {
      {"the reform month",
       {"-YQ", "0", "-qd", "10", "4", "1582", "-K"},
       {"    October 1582", "Su Mo Tu We Th Fr Sa", "--  1  2  3  4 15 16", "17 18 19 20 21 22 23",
        "24 25 26 27 28 29 30", "31 -- -- -- -- -- --"}},
      {"a month from Sunday to Saturday",
       {"-YQ", "0", "-qd", "2", "1", "2015", "-K"},
       {"    February 2015", "Su Mo Tu We Th Fr Sa", " 1  2  3  4  5  6  7", " 8  9 10 11 12 13 14",
        "15 16 17 18 19 20 21", "22 23 24 25 26 27 28"}},
      {"a leap February",
       {"-YQ", "0", "-qd", "2", "1", "2000", "-K"},
       {"    February 2000", "Su Mo Tu We Th Fr Sa", "-- --  1  2  3  4  5", " 6  7  8  9 10 11 12",
        "13 14 15 16 17 18 19", "20 21 22 23 24 25 26", "27 28 29 -- -- -- --"}},
  };
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = RunProgram(c.args);
    ASSERT_EQ(run.code, 0) << run.err;
    // The whole output is compared, so a surplus week row would fail too.
    EXPECT_EQ(Lines(run.out), c.lines) << run.out;
  }
  ProgramRun year = RunProgram({"-YQ", "0", "-qd", "10", "4", "1582", "-Ky"});
  ASSERT_EQ(year.code, 0) << year.err;
  std::vector<std::string> lines = Lines(year.out);
  ASSERT_EQ(lines.size(), 4u * 8u + 3u);  // Four rows of months: titles, weekdays, six weeks; a blank between.
  // October is the first month of the fourth row of three. Three rows of 8 lines with a blank
  // after each take 27 lines, and 2 more skip the titles and weekdays. Other months share the
  // line, hence a search within it.
  EXPECT_NE(lines[27 + 2].find("--  1  2  3  4 15 16"), std::string::npos) << year.out;
}

}  // namespace
