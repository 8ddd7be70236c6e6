// Relationship charts, influence and the moons chart as the program prints them, against the ephemeris library.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "core/model/consts.h"
#include "core/model/tables.h"

namespace {

const std::vector<std::string> rgChart1 = {"-qa1", "1", "1", "2000", "12:00", "0", "0W00", "51N30"};
const std::vector<std::string> rgChart2 = {"-qa2", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};

// Takes the first list by value, so the shared chart constants are copied and stay unchanged when
// the rest is appended.
std::vector<std::string> Args(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The two charts come before the caller's switches, which can then refer to them.
std::vector<std::string> TwoCharts(const std::vector<std::string>& rest) {
  return Args(Args(Args({"-YQ", "0"}, rgChart1), rgChart2), rest);
}

// The line that starts with the text, or "" when none does.
std::string LineStarting(const std::string& text, const std::string& start) {
  for (size_t i = 0; i < text.size();) {
    const size_t end = text.find('\n', i);
    const std::string line = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (line.compare(0, start.size(), start) == 0) return line;
    // Text without a final line break still has its last line compared. The loop must stop here,
    // since npos + 1 wraps to 0 and would start the scan again.
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return "";
}

// A zodiac position written like "11Lib18", in degrees; -1 when the text is not one.
double RZodiacOf(const std::string& sz) {
  if (sz.size() < 7) return -1.0;
  // In "11Lib18" the degrees are at 0, the sign at 2 and the minutes at 5. Libra is the seventh
  // sign, so the result is 6 * 30 + 11 + 18 / 60 = 191.3.
  const int deg = std::atoi(sz.substr(0, 2).c_str()), min = std::atoi(sz.substr(5, 2).c_str());
  for (int s = signAries; s <= signPisces; s++)
    if (sz.compare(2, 3, std::string(szSignName[s]).substr(0, 3)) == 0) return (s - 1) * 30.0 + deg + min / 60.0;
  return -1.0;
}

double RLibrary(int year, int month, int day, double hourUT, int body) {
  double xx[6];
  char serr[AS_MAXCH];
  // A failed call is reported with EXPECT because ASSERT cannot be used in a function that returns
  // a value; the test goes on with whatever is in xx.
  EXPECT_GE(swe_calc_ut(swe_julday(year, month, day, hourUT, SE_GREG_CAL), body, SEFLG_SWIEPH, xx, serr), 0) << serr;
  return xx[0];
}

// The signed shorter way from b to a, within -180 to 180. For a = 10 and b = 350, fmod gives -340
// and the correction makes it 20.
double RArc(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

constexpr double rMinute = 1.0 / 60.0;

// Ties the label of a listing row to the library's body number. Each label is six characters long,
// which is why the tests read the position from column 6.
struct Body {
  const char* row;
  int body;
};
constexpr Body rgBody[] = {{"Sun : ", SE_SUN},  {"Moon: ", SE_MOON},   {"Merc: ", SE_MERCURY},
                           {"Mars: ", SE_MARS}, {"Satu: ", SE_SATURN}, {"Plut: ", SE_PLUTO}};

TEST(RelationCli, CompositeShowsTheMidpointsOfTheTwoCharts) {
  const ProgramRun run = RunProgram(TwoCharts({"-rc", "__1", "__2", "-v"}));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("Kelvoran 7.30 chart (Composite)"), std::string::npos) << run.out;
  for (const Body& b : rgBody) {
    const std::string line = LineStarting(run.out, b.row);
    ASSERT_FALSE(line.empty()) << b.row << "\n" << run.out;
    const double a = RLibrary(2000, 1, 1, 12.0, b.body), c = RLibrary(1990, 7, 4, 12.0, b.body);
    // Half the signed arc is added to the first longitude, so the midpoint lies on the shorter
    // side: 350 and 10 give 350 + 10 + 360 = 720, which fmod brings to 0. The added 360 keeps the
    // value from being negative.
    double expected = std::fmod(a + RArc(c, a) / 2.0 + 360.0, 360.0);
    // The listing cuts to the minute.
    expected = std::floor(expected * 60.0) / 60.0;
    // Both values are cut to the minute, so a tiny difference next to a minute boundary can set
    // them a whole minute apart. Taking the arc also keeps 359°59' and 0° close together.
    EXPECT_NEAR(RArc(RZodiacOf(line.substr(6, 7)), expected), 0.0, rMinute + 1e-9) << line;
  }
}

// The time-space midpoint of two whole minutes falls on its exact second, in the header and in the chart file
// written of it, also where it moves into the next local day.
TEST(RelationCli, TimeSpaceMidpointIsExactToTheSecond) {
  struct Case {
    std::vector<std::string> rgsz1, rgsz2;
    const char* szHeader;
    const char* szFileLine;
  };
  // The second pair lies 51 hours apart, and half of that, 25:30, added to May 12 1:10 gives May
  // 13 2:40. In the third pair half of ten hours is added to 20:00 and passes local midnight.
  const Case rgCase[] = {
      {{"1", "1", "2000", "10:00", "0", "0W00", "40N00"},
       {"1", "1", "2000", "12:00", "0", "0W00", "40N00"},
       "Sat Jan  1, 2000 11:00:00am",
       "-qb Jan 1 2000 11:00am ST 0W   0:00W 40:00N\n"},
      {{"5", "12", "1987", "1:10", "0", "0W00", "40N00"},
       {"5", "14", "1987", "4:10", "0", "0W00", "40N00"},
       "Wed May 13, 1987  2:40:00am",
       "-qb May 13 1987  2:40am ST 0W   0:00W 40:00N\n"},
      {{"1", "1", "2000", "20:00", "5E", "0W00", "40N00"},
       {"1", "2", "2000", "6:00", "5E", "0W00", "40N00"},
       "Sun Jan  2, 2000  1:00:00am",
       "-qb Jan 2 2000  1:00am ST 5E   0:00W 40:00N\n"},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.szHeader);
    // Each case gets its own directory object, so an m.kr written for an earlier case cannot
    // satisfy this one.
    ScratchDir dir;
    const ProgramRun run = RunProgramIn(dir, Args(Args(Args({"-YQ", "0", "-qa1"}, c.rgsz1), Args({"-qa2"}, c.rgsz2)),
                                                  {"-R0", "Sun", "-rm", "__1", "__2", "-b0", "-o", "m.kr"}));
    // EXPECT lets the remaining cases run after a failure, where ASSERT would leave the whole
    // test.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(c.szHeader), std::string::npos) << run.out;
    EXPECT_NE(dir.Read("m.kr").find(c.szFileLine), std::string::npos) << dir.Read("m.kr");
  }
}

// The house of a longitude among twelve cusps.
int HouseOf(double lon, const std::array<double, cSign + 1>& cusp) {
  for (int h = 1; h <= cSign; h++) {
    const double start = cusp[h], end = cusp[h % cSign + 1];
    // Both distances are measured forward from the house's own cusp, so a house across 0 Aries
    // works: with cusps 350 and 20, longitude 5 is 15 along a span of 30. A point on a cusp
    // belongs to the house it starts, and house 12 ends at cusp 1.
    if (std::fmod(lon - start + 720.0, 360.0) < std::fmod(end - start + 720.0, 360.0)) return h;
  }
  return 0;
}

TEST(RelationCli, SynastryPutsChartTwoInChartOnesHouses) {
  // Chart one is first listed alone to obtain its cusps, which the second run's house numbers are
  // then measured against.
  const ProgramRun natal = RunProgram(Args({"-YQ", "0"}, {"-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30"}));
  ASSERT_EQ(natal.code, 0) << natal.err;
  std::array<double, cSign + 1> cusp{};
  for (int h = 1; h <= cSign; h++) {
    // House numbers are padded to two places, so a single digit has an extra space before it.
    const std::string key = (h < 10 ? "House cusp  " : "House cusp ") + std::to_string(h) + ": ";
    const size_t i = natal.out.find(key);
    ASSERT_NE(i, std::string::npos) << natal.out;
    // The cusps are known just to the printed minute, so a body closer than that to a cusp could
    // be put in the neighbouring house.
    cusp[h] = RZodiacOf(natal.out.substr(i + key.size(), 7));
  }
  const ProgramRun run = RunProgram(TwoCharts({"-r", "__1", "__2", "-v"}));
  ASSERT_EQ(run.code, 0) << run.err;
  for (const Body& b : rgBody) {
    const std::string line = LineStarting(run.out, b.row);
    ASSERT_FALSE(line.empty()) << b.row << "\n" << run.out;
    const double lon = RLibrary(1990, 7, 4, 12.0, b.body);
    EXPECT_NEAR(RArc(RZodiacOf(line.substr(6, 7)), std::floor(lon * 60.0) / 60.0), 0.0, rMinute + 1e-9) << line;
    const size_t i = line.find(" house]");
    ASSERT_NE(i, std::string::npos) << line;
    // The search goes back from " house]" to its opening bracket, and atoi stops at the first
    // character that is not a digit, so an ordinal such as "10th" reads as 10.
    const int house = std::atoi(line.substr(line.rfind('[', i) + 1).c_str());
    EXPECT_EQ(house, HouseOf(lon, cusp)) << line;
  }
}

TEST(RelationCli, InfluenceRanksFollowThePowers) {
  const ProgramRun run =
      RunProgram({"-YQ", "0", "-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30", "-j", "-Yj", "1", "1", "-500"});
  ASSERT_EQ(run.code, 0) << run.err;
  struct Row {
    double position, aspects, total;
    int rankP, rankA, rankT;
  };
  std::vector<Row> rows;
  const size_t start = run.out.find("  Planet:");
  ASSERT_NE(start, std::string::npos) << run.out;
  // Starts on the line below the heading and moves on a line at a time until the total row ends
  // the table.
  for (size_t i = run.out.find('\n', start) + 1; i < run.out.size(); i = run.out.find('\n', i) + 1) {
    const std::string line = run.out.substr(i, run.out.find('\n', i) - i);
    if (line.compare(0, 9, "   Total:") == 0) break;
    Row r{};
    // The first ten columns hold the name and are skipped. All six numbers must be read, so a
    // changed layout fails here and not as a wrong rank.
    ASSERT_EQ(std::sscanf(line.c_str() + 10, "%lf (%d) +%lf (%d) =%lf (%d)", &r.position, &r.rankP, &r.aspects,
                          &r.rankA, &r.total, &r.rankT),
              6)
        << line;
    rows.push_back(r);
  }
  // Without a minimum, a table that ended early could pass the rank checks with hardly any rows.
  ASSERT_GE(rows.size(), 10u);
  // Every rank from 1 to the count once, the higher power always the better rank (the Sun's negative weight too).
  auto check = [&rows](double Row::*power, int Row::*rank) {
    std::vector<int> seen(rows.size() + 1, 0);
    for (const Row& a : rows) {
      ASSERT_GE(a.*rank, 1);
      ASSERT_LE(a.*rank, static_cast<int>(rows.size()));
      seen[a.*rank]++;
      for (const Row& b : rows) {
        // The powers are read back from printed, limited digits, so values within 0.05 of each
        // other count as equal and may rank either way.
        if (a.*power > b.*power + 0.05) {
          EXPECT_LT(a.*rank, b.*rank);
        }
      }
    }
    // Slot 0 stays unused because ranks start at 1. A shared rank shows up as a 2 here and the
    // rank it displaced as a 0.
    for (size_t n = 1; n < seen.size(); n++) EXPECT_EQ(seen[n], 1) << "rank " << n;
  };
  check(&Row::position, &Row::rankP);
  check(&Row::aspects, &Row::rankA);
  check(&Row::total, &Row::rankT);
}

TEST(RelationCli, MoonRowMatchesTheLibrary) {
  const ProgramRun run = RunProgram({"-YQ", "0", "-qa", "1", "1", "2000", "14:00", "0", "0W00", "51N30", "-R0", "Sun",
                                     "Mar", "Jup", "Sat", "Ura", "Nep", "Plu", "-8"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string line = LineStarting(run.out, "       Io: ");
  ASSERT_FALSE(line.empty()) << run.out;
  // The chart is cast at zone 0, so its clock time of 14:00 is the universal time the library
  // takes.
  const double lon = RLibrary(2000, 1, 1, 14.0, SE_PLMOON_OFFSET + 501);
  EXPECT_NEAR(RArc(RZodiacOf(line.substr(11, 7)), std::floor(lon * 60.0) / 60.0), 0.0, rMinute + 1e-9) << line;
  EXPECT_NE(run.out.find("Jupiter's moons:\n"), std::string::npos);
  EXPECT_NE(run.out.find("Mars' moons:\n"), std::string::npos);
}

}  // namespace
