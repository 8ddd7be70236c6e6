// The moments that the searches print, measured against the ephemeris library's own positions: each event within a
// minute of the moment it happens, none missing and none twice, whatever the count of samples a day.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;

struct PrintedEvent {
  double jd;  // Universal time: every chart here is cast at zone 0.
  std::string text;
};

// The event lines of a search printed with seconds and a 24-hour clock: "[Wkd] m/ d/yyyy hh:mm:ss text".
std::vector<PrintedEvent> Events(const std::string& out) {
  std::vector<PrintedEvent> events;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    size_t slash = line.find('/');
    if (slash == std::string::npos || slash < 2) continue;
    size_t start = line.find_last_not_of("0123456789 ", slash - 1);
    start = start == std::string::npos ? 0 : start + 1;
    if (std::sscanf(line.c_str() + start, "%d/%d/%d %d:%d:%d%n", &month, &day, &year, &hour, &minute, &second, &used) !=
        6)
      continue;
    double jd = swe_julday(year, month, day, hour + minute / 60.0 + second / 3600.0, SE_GREG_CAL);
    events.push_back({jd, line.substr(start + used)});
  }
  return events;
}

std::vector<PrintedEvent> EventsWith(const std::vector<PrintedEvent>& all, const std::string& fragment) {
  std::vector<PrintedEvent> found;
  for (const PrintedEvent& e : all)
    if (e.text.find(fragment) != std::string::npos) found.push_back(e);
  return found;
}

double Body(double jdUT, int body, int index, int flags = 0) {
  static bool fPath = false;
  if (!fPath) swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
  fPath = true;
  double xx[6] = {};
  char serr[AS_MAXCH];
  swe_calc_ut(jdUT, body, SEFLG_SWIEPH | SEFLG_SPEED | flags, xx, serr);
  return xx[index];
}

double Ascendant(double jdUT) {
  double cusps[13], ascmc[10];
  swe_houses(jdUT, 51.5, 0.0, 'P', cusps, ascmc);
  return ascmc[0];
}

double Wrapped(double d) {
  return std::remainder(d, 360.0);
}

// Every moment in jd0..jd1 at which f crosses zero, found by stepping and bisecting; an angle's jump across the
// half circle is not a crossing.
std::vector<double> Roots(const std::function<double(double)>& f, double jd0, double jd1, double step) {
  std::vector<double> roots;
  double tPrev = jd0, fPrev = f(jd0);
  for (double t = jd0 + step; t <= jd1 + 1e-9; t += step) {
    double ft = f(t);
    if ((fPrev < 0.0) != (ft < 0.0) && std::fabs(fPrev) + std::fabs(ft) < 180.0) {
      double lo = tPrev, hi = t, flo = fPrev;
      while (hi - lo > 1e-7) {
        double mid = (lo + hi) / 2.0, fm = f(mid);
        if ((fm < 0.0) == (flo < 0.0)) {
          lo = mid;
          flo = fm;
        } else {
          hi = mid;
        }
      }
      roots.push_back((lo + hi) / 2.0);
    }
    tPrev = t;
    fPrev = ft;
  }
  return roots;
}

// Each library moment has exactly one printed line within a minute, and every printed line is one of them.
void ExpectSameMoments(const std::vector<double>& exact, const std::vector<PrintedEvent>& printed) {
  EXPECT_EQ(printed.size(), exact.size());
  for (double jd : exact) {
    int near = 0;
    for (const PrintedEvent& e : printed) near += std::fabs(e.jd - jd) <= kMinute ? 1 : 0;
    EXPECT_EQ(near, 1) << "library moment at JD " << std::fixed << jd;
  }
}

std::vector<std::string> At(int month, int day, int year, std::vector<std::string> more) {
  std::vector<std::string> args = {"-YQ",
                                   "0",
                                   "-z",
                                   "0",
                                   "-zl",
                                   "0W00",
                                   "51N30",
                                   "-qa",
                                   std::to_string(month),
                                   std::to_string(day),
                                   std::to_string(year),
                                   "12:00",
                                   "0",
                                   "0W00",
                                   "51N30",
                                   "-b0",
                                   "-Yt"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(SearchTimes, TheTransitingAscendantMakesEachAspectOnceAtItsMoment) {
  ProgramRun run = RunProgram(At(1, 1, 2000, {"-R0", "Sun", "-RT0", "Asc", "-t", "1", "2000"}));
  ASSERT_EQ(run.code, 0) << run.err;
  const double jdNatal = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL), natalSun = Body(jdNatal, SE_SUN, 0);
  const double jd0 = swe_julday(2000, 1, 1, 0.0, SE_GREG_CAL), jd1 = jd0 + 2.0;
  const std::vector<std::pair<std::string, std::vector<double>>> aspects = {
      {"Con", {0.0}}, {"Opp", {180.0}}, {"Squ", {90.0, -90.0}}, {"Tri", {120.0, -120.0}}, {"Sex", {60.0, -60.0}}};
  std::vector<PrintedEvent> firstDays;
  for (const PrintedEvent& e : Events(run.out))
    if (e.jd < jd1 - kMinute) firstDays.push_back(e);
  for (const auto& [name, angles] : aspects) {
    SCOPED_TRACE(name);
    std::vector<double> exact;
    for (double angle : angles)
      for (double jd : Roots([&](double t) { return Wrapped(Ascendant(t) - natalSun - angle); }, jd0, jd1, 2 * kMinute))
        exact.push_back(jd);
    ExpectSameMoments(exact, EventsWith(firstDays, " " + name + " natal"));
  }
}

// Ingresses, stations, turns in latitude, aspects and parallels of the in-day search, and the returns of the
// transit search, at a coarse and a middle count of samples a day.
TEST(SearchTimes, EveryDivisionCountGivesTheLibraryMoments) {
  using Quantity = std::function<double(double)>;
  struct Case {
    const char* name;
    std::vector<std::string> search;   // After the chart of 1 February 2000 and the count of samples.
    std::string fragment;              // Of the lines that report the case's events.
    std::vector<Quantity> quantities;  // Each changes sign at events of the case, and nowhere else.
  };
  const double jdNatal = swe_julday(2000, 2, 1, 12.0, SE_GREG_CAL);
  const double natalMoon = Body(jdNatal, SE_MOON, 0), natalMars = Body(jdNatal, SE_MARS, 1);
  std::vector<Quantity> ingresses, risingSigns;
  for (int sign = 0; sign < 12; sign++) {
    ingresses.push_back([sign](double t) { return Wrapped(Body(t, SE_MOON, 0) - 30.0 * sign); });
    risingSigns.push_back([sign](double t) { return Wrapped(Ascendant(t) - 30.0 * sign); });
  }
  const std::vector<Case> cases = {
      {"Moon ingresses", {"-R0", "Moo", "=dm"}, "-->", ingresses},
      // With cusps in the search (-B0 asks for them; _B leaves the graph off), the Ascendant enters each sign.
      {"Ascendant ingresses", {"-R0", "Asc", "-B0", "_B", "=dm"}, "-->", risingSigns},
      {"Mercury station", {"-R0", "Mer", "=dm"}, "S/", {[](double t) { return Body(t, SE_MERCURY, 3); }}},
      {"Moon latitude turns", {"-R0", "Moo", "-YR1", "0", "1", "=dm"}, "LA", {[](double t) {
         return Body(t, SE_MOON, 4);
       }}},
      {"Moon squares Mars",
       {"-R0", "Moo", "Mar", "-A", "3", "=dm"},
       "Squ",
       {[](double t) { return Wrapped(Body(t, SE_MARS, 0) - Body(t, SE_MOON, 0) - 90.0); },
        [](double t) { return Wrapped(Body(t, SE_MARS, 0) - Body(t, SE_MOON, 0) + 90.0); }}},
      {"Moon parallels Mars in latitude", {"-R0", "Moo", "Mar", "-A", "1", "-AP", "-ap", "=dm"}, "Par", {[](double t) {
         return Body(t, SE_MARS, 1) - Body(t, SE_MOON, 1);
       }}},
      {"Moon parallels natal Mars in latitude",
       {"-R0", "Mar", "-RT0", "Moo", "-A", "1", "-AP", "-ap", "-t", "2", "2000"},
       "Par",
       {[natalMars](double t) { return Body(t, SE_MOON, 1) - natalMars; }}},
      {"lunar returns", {"-tr", "2", "2000"}, "Lunar Return", {[natalMoon](double t) {
         return Wrapped(Body(t, SE_MOON, 0) - natalMoon);
       }}},
  };
  const double jd0 = swe_julday(2000, 2, 1, 0.0, SE_GREG_CAL), jd1 = swe_julday(2000, 3, 1, 0.0, SE_GREG_CAL);
  for (const Case& c : cases) {
    std::vector<double> exact;
    for (const Quantity& q : c.quantities)
      for (double jd : Roots(q, jd0, jd1, 0.02)) exact.push_back(jd);
    ASSERT_FALSE(exact.empty()) << c.name;
    for (const char* divisions : {"5", "24"}) {
      SCOPED_TRACE(std::string(c.name) + " at " + divisions + " divisions");
      // The transit search takes the count alone: the plain day-search switch would also turn that search on.
      bool fTransits = std::find(c.search.begin(), c.search.end(), "-t") != c.search.end() || c.search[0] == "-tr";
      std::vector<std::string> search = {fTransits ? "_d" : "-d", divisions};
      search.insert(search.end(), c.search.begin(), c.search.end());
      ProgramRun run = RunProgram(At(2, 1, 2000, search));
      ASSERT_EQ(run.code, 0) << run.err;
      ExpectSameMoments(exact, EventsWith(Events(run.out), c.fragment));
    }
  }
}

// The Sun keeps to the ecliptic, so it enters a natal house in three dimensions as it reaches that house's cusp.
TEST(SearchTimes, AThreeDimensionalHouseIsEnteredWhenTheSunReachesItsCusp) {
  ProgramRun run = RunProgram(At(7, 4, 1990, {"-c3", "-R0", "Sun", "-C", "-RT0", "Sun", "-ty", "2000"}));
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<PrintedEvent> all = Events(run.out), entries = EventsWith(all, "3D House");
  ASSERT_EQ(entries.size(), 12u) << run.out;
  const char* ordinal[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"};
  const char* angle[] = {"Ascendant", "", "", "Nadir", "", "", "Descendant", "", "", "Midheaven", "", ""};
  for (int house = 0; house < 12; house++) {
    SCOPED_TRACE(ordinal[house]);
    std::vector<PrintedEvent> entry = EventsWith(entries, std::string("natal ") + ordinal[house] + " 3D");
    std::string cusp = *angle[house] ? std::string(angle[house]) : std::string(ordinal[house]) + " Cusp";
    std::vector<PrintedEvent> conjunct = EventsWith(EventsWith(all, "Con natal"), cusp);
    ASSERT_EQ(entry.size(), 1u);
    ASSERT_EQ(conjunct.size(), 1u) << cusp;
    EXPECT_NEAR(entry[0].jd, conjunct[0].jd, kMinute);
  }
}

}  // namespace

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CountWith(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (const std::string& line : LinesOf(text)) n += line.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

// A month search holds its days' events until they are printed; a busy day must keep all of them.
TEST(SearchTimes, ABusyDayOfAMonthSearchListsWhatItsOwnSearchFinds) {
  ProgramRun month = RunProgram(At(1, 1, 2000, {"-U", "-A", "18", "-dm"}));
  ASSERT_EQ(month.code, 0) << month.err;
  EXPECT_EQ(month.out.find("Too many"), std::string::npos);
  for (int day : {18, 22, 24}) {
    SCOPED_TRACE(day);
    ProgramRun one = RunProgram(At(1, day, 2000, {"-U", "-A", "18", "-d"}));
    ASSERT_EQ(one.code, 0) << one.err;
    const std::string date = " 1/" + std::to_string(day) + "/2000 ";
    EXPECT_GT(CountWith(one.out, date), 100);
    EXPECT_EQ(CountWith(month.out, date), CountWith(one.out, date));
  }
}

// A void-of-course period runs from the Moon's last aspect to its next ingress, across months.
TEST(SearchTimes, AProgressedVoidOfCourseLastsUntilTheNextIngressPrinted) {
  ProgramRun run = RunProgram(At(1, 1, 1970, {"-A", "18", "-dpY", "2000", "3"}));
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<PrintedEvent> events = Events(run.out);
  int checked = 0;
  for (size_t k = 0; k < events.size(); k++) {
    size_t vc = events[k].text.find("(v/c ");
    if (vc == std::string::npos) continue;
    int hours = 0, minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(events[k].text.c_str() + vc, "(v/c %d:%d:%d)", &hours, &minutes, &seconds), 3);
    size_t next = k + 1;
    while (next < events.size() && events[next].text.find("Moon") == std::string::npos) next++;
    while (next < events.size() && events[next].text.find("-->") == std::string::npos) next++;
    ASSERT_LT(next, events.size()) << events[k].text;
    EXPECT_NEAR((hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0, events[next].jd - events[k].jd, 2.0 / 86400.0)
        << events[k].text;
    checked++;
  }
  EXPECT_GT(checked, 0) << run.out;
}

// The month graph's columns skip the ten days that the calendar reform dropped; the marker follows the day.
TEST(SearchTimes, TheMonthGraphMarksTheDayInTheReformMonth) {
  ProgramRun run = RunProgram({"-YQ", "0", "-qa", "10", "20", "1582", "12:00", "0", "0W00", "51N30", "-Bm"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<std::string> lines = LinesOf(run.out);
  ASSERT_GE(lines.size(), 3u);
  size_t day20 = lines[1].find("0102030415");
  ASSERT_NE(day20, std::string::npos) << run.out;
  day20 += 2 * 9;  // The tenth day shown is the 20th.
  ASSERT_EQ(lines[1].substr(day20, 2), "20");
  int marked = 0;
  for (size_t k = 2; k < lines.size(); k++) {
    size_t bar = lines[k].find('|');
    if (bar == std::string::npos) continue;
    EXPECT_EQ(bar, day20 + 1) << lines[k];  // The noon column of the day.
    marked++;
  }
  EXPECT_GT(marked, 0) << run.out;
}

// Rising, setting and both culminations of the Sun, with samples almost five hours apart: the centre of the disc,
// without refraction, as the library times them.
TEST(SearchTimes, TheSunsHorizonEventsComeAtTheLibraryMomentsFromCoarseSamples) {
  ProgramRun run = RunProgram(At(1, 1, 2000, {"-R0", "Sun", "_d", "5", "-Zd"}));
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<PrintedEvent> events = Events(run.out);
  double geopos[3] = {0.0, 51.5, 0.0};
  char serr[AS_MAXCH];
  const double jd0 = swe_julday(2000, 1, 1, 0.0, SE_GREG_CAL);
  const std::vector<std::pair<std::string, int>> kinds = {
      {"rises", SE_CALC_RISE}, {"sets", SE_CALC_SET}, {"zeniths", SE_CALC_MTRANSIT}, {"nadirs", SE_CALC_ITRANSIT}};
  for (const auto& [word, flag] : kinds) {
    SCOPED_TRACE(word);
    double exact = 0.0;
    Body(jd0, SE_SUN, 0);  // Sets the path of the ephemeris files.
    ASSERT_GE(swe_rise_trans(jd0, SE_SUN, nullptr, SEFLG_SWIEPH, flag | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION,
                             geopos, 0.0, 0.0, &exact, serr),
              0);
    ExpectSameMoments({exact}, EventsWith(events, word));
  }
}

// A huge count of degree steps a sign is arithmetic beyond int; the search runs (the sanitizer build checks it).
TEST(SearchTimes, AHugeCountOfDegreeStepsIsSearchedWithoutOverflow) {
  ProgramRun run = RunProgram(At(1, 1, 2000, {"-YRd", "2147483647", "-d"}));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_GT(CountWith(run.out, " 1/ 1/2000 "), 0) << run.out;
}

}  // namespace
