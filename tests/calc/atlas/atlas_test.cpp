/*
 * Checks city lookup on two kinds of data: short sections written in the tests, where each row
 * number and score can be worked out by hand, and the committed atlas.kr. Both land in the same
 * global atlas, so a load replaces the cities that the test before it used. The tests on the
 * committed file therefore go through a fixture that reloads it when needed. Listings are checked
 * by capturing standard output, and distances by comparing with a plain scan of every row. Tests
 * that change the settings in us put the old values back at their end.
 */
#include "calc/atlas/atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "calc/atlas/datafiles.h"
#include "calc/atlas/regions.h"
#include "calc/atlas/zonenames.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

// The row count tells which atlas is in memory: the sections written in the tests have at most 8
// rows, so anything up to 100000 means that the committed file has to be read again. A failed
// ASSERT here returns only from this function, not from the test that called it.
void EnsureCommittedAtlas() {
  if (is.nAtlasRows > 100000) return;
  ASSERT_TRUE(FLoadSectionsFromFile(DataPath("atlas.kr")));
}

// SetUp runs before each test of the fixture, so these tests do not depend on which atlas an
// earlier test left behind.
class AtlasFile : public ::testing::Test {
 protected:
  void SetUp() override { EnsureCommittedAtlas(); }
};

// Compares the full display name, so "Paris, France" and "Paris, TX, USA" stay apart. A city that
// is not among the matches gives 0, which differs from every score expected below.
int ScoreOf(const std::vector<AtlasMatch>& matches, const std::string& szCity) {
  for (const AtlasMatch& m : matches)
    if (SzCity(m.row) == szCity) return m.score;
  return 0;
}

}  // namespace

// The first and last codes of a table are the edges of a binary search, hence AD at 0 and ZW at
// the last index. Codes match in any case but only at full length, so USA is not taken for US.
// Zone names, unlike codes, must match in case as well.
TEST(AtlasRegions, CodesAreFoundByBinarySearchInAnyCase) {
  EXPECT_EQ(ILookupCN("US", rgcnew), icnUS);
  EXPECT_EQ(ILookupCN("ca", rgcnew), icnCA);
  EXPECT_EQ(ILookupCN("AD", rgcnew), 0);
  EXPECT_EQ(ILookupCN("ZW", rgcnew), cCountry - 1);
  EXPECT_EQ(ILookupCN("tx", rgcnus), 43);
  EXPECT_EQ(ILookupCN("YT", rgcnca), cRegionCA - 1);
  EXPECT_EQ(ILookupCN("QQ", rgcnew), -1);
  EXPECT_EQ(ILookupCN("USA", rgcnew), -1);
  EXPECT_EQ(IznFromName("Africa/Abidjan"), 0);
  EXPECT_EQ(IznFromName("Pacific/Wallis"), cZone - 1);
  EXPECT_EQ(IznFromName("Europe/Paris") >= 0, true);
  EXPECT_EQ(IznFromName("europe/paris"), -1);
}

// Rows count from 0: Paris in France is 0, the four partial names are 1 to 4, and the Texas,
// Ontario and British ones are 5 to 7. For the bare name, the whole name scores 10, a separate
// word in a longer name 3, and a part of a word 2.
TEST(AtlasRows, ScoresFavourWholeNamesWordsAndThePlace) {
  ASSERT_TRUE(
      FLoadSectionsFromText("-YY 8\n"
                            "-2.35\t48.85\tFR\tParis\tEurope/Paris\n"
                            "0\t49\tFR\tNorth Paris\t\n"
                            "0\t49\tFR\tParis Heights\t\n"
                            "0\t49\tFR\tParisville\t\n"
                            "0\t49\tFR\tNonparis\t\n"
                            "95.55\t33.66\ttx\tParis\tAmerica/Chicago\n"
                            "80.38\t43.2\ton\tParis\tAmerica/Toronto\n"
                            "0\t49\tGB\tParis\tEurope/London\n"));
  ASSERT_EQ(is.nAtlasRows, 8);
  ASSERT_NE(PAtlasCity(1), nullptr);
  EXPECT_EQ(PAtlasCity(1)->iZone, IznFromName("Europe/Paris"));  // An empty zone repeats the row before.
  EXPECT_EQ(SzCity(5), "Paris, TX, USA");
  EXPECT_EQ(SzCity(6), "Paris, ON, Canada");
  EXPECT_EQ(SzCity(0), "Paris, France");
  const auto all = AtlasMatches("paris", 200);
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[0].score, 10);
  EXPECT_EQ(ScoreOf(all, "North Paris, France"), 3);
  EXPECT_EQ(ScoreOf(all, "Paris Heights, France"), 3);
  EXPECT_EQ(ScoreOf(all, "Parisville, France"), 2);
  EXPECT_EQ(ScoreOf(all, "Nonparis, France"), 2);
  // Equal scores keep atlas order.
  EXPECT_EQ(all[0].row, 0);
  // Row 5 also scores 10, so it comes straight after row 0 and ahead of rows 1 to 4, which score 2
  // or 3.
  EXPECT_EQ(all[1].row, 5);
  EXPECT_EQ(AtlasMatches("Paris, TX", 1)[0].row, 5);
  // The place after the comma adds to the 10 of the whole name: a state code brings it to 210, a
  // country name to 110. This is how row 5 overtakes row 0, which would otherwise win by atlas
  // order.
  EXPECT_EQ(AtlasMatches("Paris, TX", 1)[0].score, 210);
  EXPECT_EQ(AtlasMatches("Paris,Texas", 1)[0].row, 5);
  EXPECT_EQ(AtlasMatches("Paris, France", 1)[0].score, 110);
  EXPECT_EQ(AtlasMatches("Paris, ON, Canada", 1)[0].row, 6);
  EXPECT_EQ(AtlasMatches("Paris, United Kingdom", 1)[0].row, 7);
  EXPECT_EQ(AtlasMatches("Paris, USA", 1)[0].row, 5);
  EXPECT_EQ(AtlasMatches("paris, Ontario", 1)[0].row, 6);
  // Without a city name before the comma there is nothing to match, even when the country is
  // known.
  EXPECT_TRUE(AtlasMatches("", 200).empty());
  EXPECT_TRUE(AtlasMatches(", France", 200).empty());
  EXPECT_TRUE(AtlasMatches("Lyon", 200).empty());
  EXPECT_EQ(AtlasMatches("paris", 3).size(), 3u);
}

// A section read from a file and from another stream gives the same rows: blank lines are no rows, a row found
// by name has its number in the atlas and the zone of the rows before it, and the file goes on after the section.
TEST(AtlasRows, RowsFoundByNameAreNumberedInAtlasOrder) {
  // The 5 in the header counts only the rows with text; a reader that counted blank lines too
  // would stop before Echo. Delta leaves its zone empty and so takes America/Chicago from Charlie,
  // although its country is GB.
  const std::string szSection =
      "-YY 5\n"
      "-2.35\t48.85\tFR\tAlpha, a city of a long name to fill the line\tEurope/Paris\n"
      "\n  \r\n"
      "0\t49\tFR\tBravo, another city of a long name to fill the line\t\n"
      "\r\n\n\n"
      "95.55\t33.66\ttx\tCharlie, a third city of a long name to fill the line\tAmerica/Chicago\n"
      "   \n"
      "0\t49\tGB\tDelta\t\n"
      "0\t0\tGB\tEcho\tEurope/London\r\n";
  const std::string szAfter = "\n-YY 1\n1\t2\tDE\tOmega\tEurope/Berlin\n";
  for (const bool fFile : {true, false}) {
    SCOPED_TRACE(fFile ? "file" : "memory stream");
    // Loads the same text through either kind of stream. The rewind is needed because writing
    // leaves the position at the end of the temporary file, where the loader would find no
    // section. If no temporary file can be made, the false result fails the ASSERT at the caller.
    const auto load = [&](const std::string& sz) {
      if (!fFile) return FLoadSectionsFromText(sz);
      FILE* file = std::tmpfile();
      if (file == nullptr) return false;
      std::fputs(sz.c_str(), file);
      std::rewind(file);
      const bool f = FLoadSections(file);
      std::fclose(file);
      return f;
    };
    ASSERT_TRUE(load(szSection));
    ASSERT_EQ(is.nAtlasRows, 5);
    // Asks for row 3 by name straight after the load, so both its number and its inherited zone
    // must be right without an earlier request for the rows above it.
    EXPECT_EQ(IAtlasLookup("Delta"), 3);
    ASSERT_NE(PAtlasCity(3), nullptr);
    EXPECT_EQ(PAtlasCity(3)->iZone, IznFromName("America/Chicago"));
    EXPECT_EQ(SzCity(IAtlasLookup("Charlie, TX")).substr(0, 7), "Charlie");
    EXPECT_EQ(SzCity(IAtlasLookup("echo")), "Echo, United Kingdom");
    // The second section is found only if the first one stops exactly after its fifth row. It
    // replaces the first atlas instead of adding to it, so 1 row remains, not 6.
    ASSERT_TRUE(load(szSection + szAfter));
    EXPECT_EQ(is.nAtlasRows, 1);
    EXPECT_EQ(SzCity(0), "Omega, Germany");
  }
}

// City numbers in the messages count from 0, so a bad second row is reported as city 1. A count of
// 2147483647 with a single row must fail at the missing city 1, just as a count of 3 does.
TEST(AtlasRows, BadRowsFailTheLoadAndLeaveNoCities) {
  const ErrorsContinue errorsContinue;
  struct Case {
    const char* szWhat;
    const char* szText;
    const char* szMessage;
  };
  // The case of a code selects the table: lower case stands for a state or province, upper case
  // for a country. That is why both zz and QQ are tried.
  const Case cases[] = {
      {"lower-case code of no state or province", "-YY 2\n0\t0\tFR\tA\tEurope/Paris\n0\t0\tzz\tB\t\n",
       "City 1 in unknown country/region: 'zz'"},
      {"unknown country", "-YY 1\n0\t0\tQQ\tA\tEurope/Paris\n", "City 0 in unknown country/region: 'QQ'"},
      {"unknown zone", "-YY 1\n0\t0\tFR\tA\tEurope/Lutetia\n", "City 0 in unknown time zone: 'Europe/Lutetia'"},
      {"first row without zone", "-YY 1\n0\t0\tFR\tA\t\n", "City 0 in unknown time zone: ''"},
      {"file ends early", "-YY 3\n0\t0\tFR\tA\tEurope/Paris\n", "ends before city 1"},
      {"negative count", "-YY -5\n", "-5"},
      {"count far beyond the rows", "-YY 2147483647\n0\t0\tFR\tA\tEurope/Paris\n", "ends before city 1"},
      {"bad position", "-YY 1\nx\t0\tFR\tA\tEurope/Paris\n", "bad position"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    // Rows are parsed when first needed: a bad row fails the atlas when the cities are all asked for.
    EXPECT_FALSE(FLoadSectionsFromText(c.szText) && FEnsureAtlas()) << c.szWhat;
    const std::string err = testing::internal::GetCapturedStderr();
    // Looks for a part of the message only, so the text around it may change without breaking the
    // test.
    EXPECT_NE(err.find(c.szMessage), std::string::npos) << c.szWhat << ": " << err;
    EXPECT_EQ(is.nAtlasRows, 0) << c.szWhat;
    EXPECT_TRUE(rgAtlas.empty()) << c.szWhat;
    // A failed atlas stays failed: asking again must not bring back the rows that were read before
    // the bad one.
    EXPECT_FALSE(FEnsureAtlas()) << c.szWhat;
  }
}

TEST_F(AtlasFile, BareNamesFindTheLargestPlace) {
  EXPECT_GT(is.nAtlasRows, 130000);
  EXPECT_EQ(SzCity(IAtlasLookup("Paris")), "Paris, France");
  EXPECT_EQ(SzCity(IAtlasLookup("London")), "London, United Kingdom");
  EXPECT_EQ(SzCity(IAtlasLookup("Paris, TX")), "Paris, TX, USA");
  EXPECT_EQ(SzCity(IAtlasLookup("Seattle, WA")), "Seattle, WA, USA");
  EXPECT_EQ(SzCity(IAtlasLookup("Toronto")), "Toronto, ON, Canada");
  EXPECT_EQ(SzCity(IAtlasLookup("Ulm, Germany")), "Ulm, Germany");
  const AtlasCity& seattle = *PAtlasCity(IAtlasLookup("Seattle, WA"));
  EXPECT_NEAR(seattle.rLongitude, 122.33, 0.01);  // West positive.
  EXPECT_NEAR(seattle.rLatitude, 47.61, 0.01);
  EXPECT_STREQ(rgszzn[seattle.iZone], "America/Los_Angeles");
  // Zones that the source still names by their retired names take the zone that they follow.
  EXPECT_STREQ(rgszzn[PAtlasCity(IAtlasLookup("Montreal, QC"))->iZone], "America/Toronto");
  EXPECT_STREQ(rgszzn[PAtlasCity(IAtlasLookup("Chongqing"))->iZone], "Asia/Shanghai");
}

// Finding a row and applying it are separate steps. IAtlasLookup only returns a row number, and
// ApplyAtlasCity writes to the chart it is handed, so ciCore must keep its values through both.
// Hours west are positive like longitudes, which makes Paris -1.
TEST_F(AtlasFile, LookupsChangeOnlyTheChartTheyAreGiven) {
  EnsureCommittedZones();
  const ChartInfo before = ciCore;
  const int row = IAtlasLookup("Paris, France");
  ASSERT_GE(row, 0);
  EXPECT_EQ(ciCore.szPlace, before.szPlace);
  EXPECT_EQ(ciCore.rLongitude, before.rLongitude);
  ChartInfo ci;
  ApplyAtlasCity(row, &ci);
  EXPECT_EQ(ci.szPlace, "Paris, France");
  EXPECT_DOUBLE_EQ(ci.rZone, -1.0);
  EXPECT_NEAR(ci.rLongitude, -2.35, 0.01);
  EXPECT_EQ(ciCore.rZone, before.rZone);
}

TEST_F(AtlasFile, NearbyCitiesMatchAFullScan) {
  const bool fMetric = us.fMetricUnits;
  const int nRows = us.nAtlasRows;
  // Limits the listing to the five lines that are compared for each point.
  us.nAtlasRows = 5;
  const struct {
    double lon, lat;
  } points[] = {{-2.3488, 48.85341}, {122.33, 47.61}, {0.0, 89.9}, {-179.9, -45.0}, {0.0, 0.0}};
  // The scan below reads rgAtlas directly, and rows are parsed only when needed, so all of them
  // must be there first.
  ASSERT_TRUE(FEnsureAtlas());
  for (const auto& p : points) {
    // A full scan without the latitude test, as the reference.
    std::vector<std::pair<int, int>> all;
    for (size_t i = 0; i < rgAtlas.size(); i++) {
      const double a = rgAtlas[i].rLatitude * rDegRad, b = p.lat * rDegRad;
      // This is the cosine of the angle between the two places. Rounding can push it slightly
      // beyond 1 for a place compared with itself, where acos would give NaN, so it is clamped
      // before use.
      const double c =
          std::cos((rgAtlas[i].rLongitude - p.lon) * rDegRad) * std::cos(a) * std::cos(b) + std::sin(a) * std::sin(b);
      // The angle in degrees becomes miles through a circumference of 24901, and the fraction is
      // cut off: 1 degree is 69.17 miles and counts as 69.
      all.push_back({static_cast<int>(std::acos(std::fmin(1.0, std::fmax(-1.0, c))) * rRadDeg / 360 * 24901),
                     static_cast<int>(i)});
    }
    // Sorts by whole miles alone. Cities at the same whole distance must stay in atlas order,
    // which needs a stable sort.
    std::stable_sort(all.begin(), all.end(), [](auto x, auto y) { return x.first < y.first; });
    testing::internal::CaptureStdout();
    ASSERT_EQ(DisplayAtlasNearby(p.lon, p.lat, 0, nullptr, 0), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    for (int k = 0; k < 5; k++)
      EXPECT_NE(out.find(std::to_string(k + 1) + ": " + std::to_string(all[k].first) + " mi: " + SzCity(all[k].second) +
                         " ("),
                std::string::npos)
          << out;
  }
  // The city itself comes first, with the header naming the point; kilometres with metric units.
  const AtlasCity& paris = *PAtlasCity(IAtlasLookup("Paris, France"));
  us.fMetricUnits = 1;
  testing::internal::CaptureStdout();
  DisplayAtlasNearby(paris.rLongitude, paris.rLatitude, 0, nullptr, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // rfind with position 0 can match only at the start, so this tests that the output begins with
  // the header.
  EXPECT_EQ(out.rfind("Cities in atlas nearest: ", 0), 0u) << out;
  EXPECT_NE(out.find("\n  1: 0 km: Paris, France ("), std::string::npos) << out;
  // The crossing form: no header, no zones, nothing at or beyond the crossing distance.
  const int nCross = us.nAstroCrossDist;
  us.nAstroCrossDist = 3;
  // With room for 200 rows, the distance limit of 3 is meant to end the list rather than the row
  // limit.
  us.nAtlasRows = 200;
  testing::internal::CaptureStdout();
  DisplayAtlasNearby(paris.rLongitude, paris.rLatitude, 0, nullptr, 1);
  const std::string cross = testing::internal::GetCapturedStdout();
  EXPECT_EQ(cross.rfind("  1: 0 km: Paris, France (", 0), 0u) << cross;
  EXPECT_EQ(cross.find(" 3 km: "), std::string::npos) << cross;
  // A zone would close the line as in "1E)", so the absence of that ending shows that no eastern
  // zone was printed.
  EXPECT_EQ(cross.find("E)"), std::string::npos) << cross;
  us.nAstroCrossDist = nCross;
  us.nAtlasRows = nRows;
  us.fMetricUnits = fMetric;
}

TEST_F(AtlasFile, TheListingShowsTheBestMatchesWithTheirZones) {
  EnsureCommittedZones();
  const int nRows = us.nAtlasRows;
  us.nAtlasRows = 3;
  testing::internal::CaptureStdout();
  ASSERT_EQ(DisplayAtlasLookup("Paris, TX", 0, nullptr), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Cities in atlas matching: Paris, TX\n  1: Paris, TX, USA (", 0), 0u) << out;
  // Finds the end of the first match's line, whose last five characters must give the zone, 6
  // hours west for Texas.
  const size_t end = out.find('\n', out.find("  1: "));
  EXPECT_EQ(out.substr(end - 5, 5), ", 6W)") << out;
  EXPECT_NE(out.find("\n  3: "), std::string::npos) << out;
  EXPECT_EQ(out.find("\n  4: "), std::string::npos) << out;
  // Counts of 0 or less, or beyond 200, list 200 rows.
  for (int n : {0, -7, 5000}) {
    us.nAtlasRows = n;
    testing::internal::CaptureStdout();
    DisplayAtlasLookup("a", 0, nullptr);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\n200: "), std::string::npos) << n;
    EXPECT_EQ(out.find("\n201: "), std::string::npos) << n;
  }
  testing::internal::CaptureStdout();
  DisplayAtlasLookup("Xqzzyville", 0, nullptr);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("No matches found."), std::string::npos);
  us.nAtlasRows = nRows;
}

// Passing a row pointer turns the listing into a lookup: the best match goes to the pointer and
// into ciCore. With no match it returns 0 and leaves both alone.
TEST_F(AtlasFile, TheLookupFormSetsTheCoreChart) {
  EnsureCommittedZones();
  const ChartInfo before = ciCore;
  int row = -1;
  ASSERT_EQ(DisplayAtlasLookup("Seattle, WA", 0, &row), 1);
  EXPECT_EQ(SzCity(row), "Seattle, WA, USA");
  EXPECT_EQ(ciCore.szPlace, "Seattle, WA, USA");
  EXPECT_DOUBLE_EQ(ciCore.rZone, 8.0);
  EXPECT_NEAR(ciCore.rLongitude, 122.33, 0.01);
  // Puts the chart back first, so that the comparison after the failed lookup starts from known
  // values.
  ciCore = before;
  row = -1;
  EXPECT_EQ(DisplayAtlasLookup("Xqzzyville", 0, &row), 0);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(ciCore.szPlace, before.szPlace);
  EXPECT_EQ(ciCore.rZone, before.rZone);
}

// The crossing form looks only at the cities near the crossing: the list is the one a scan of every city gives,
// near the poles, across the date line and for distances wider than a hemisphere.
TEST_F(AtlasFile, CrossingListsMatchAFullScan) {
  const int nRows = us.nAtlasRows, nCross = us.nAstroCrossDist;
  const bool fMetric = us.fMetricUnits;
  us.fMetricUnits = 0;
  us.nAtlasRows = 22;
  const struct {
    double lon, lat;
  } points[] = {{-2.3488, 48.85341}, {179.95, -16.5}, {-151.2, -33.87}, {20.0, 88.5}, {100.0, -89.0}};
  for (const auto& p : points) {
    // At 0 no city qualifies and both lists must be empty. Half the circumference is 12450 miles,
    // so at 20000 every city qualifies and only the limit of 22 rows shortens the list.
    for (const int d : {0, 40, 200, 1500, 20000}) {
      us.nAstroCrossDist = d;
      std::vector<std::pair<int, int>> all;  // (whole miles, row) of every city nearer than d
      for (size_t i = 0; i < rgAtlas.size(); i++) {
        // The fraction is cut off before the comparison, so with a limit of 40 a city at 39.9
        // miles counts as 39 and is listed, while one at 40.2 counts as 40 and is not.
        const int miles = static_cast<int>(SphDistance(rgAtlas[i].rLongitude, rgAtlas[i].rLatitude, p.lon, p.lat) *
                                           (24901.0 / 360.0));
        if (miles < d) all.push_back({miles, static_cast<int>(i)});
      }
      std::stable_sort(all.begin(), all.end(), [](auto x, auto y) { return x.first < y.first; });
      std::string want;
      for (size_t k = 0; k < all.size() && k < 22; k++)
        want += SzPrintf("%3d: %d mi: %s (", static_cast<int>(k + 1), all[k].first, SzCity(all[k].second).c_str());
      testing::internal::CaptureStdout();
      DisplayAtlasNearby(p.lon, p.lat, 0, nullptr, 1);
      std::string got;
      std::istringstream lines(testing::internal::GetCapturedStdout());
      // Keeps each line up to its last opening parenthesis, the part that the expected text holds.
      // Searching from the end leaves parentheses inside a city name intact. A line without one
      // adds nothing, since npos + 1 wraps to 0.
      for (std::string s; std::getline(lines, s);) got += s.substr(0, s.rfind('(') + 1);
      EXPECT_EQ(got, want) << p.lon << " " << p.lat << " within " << d;
    }
  }
  us.nAstroCrossDist = nCross;
  us.nAtlasRows = nRows;
  us.fMetricUnits = fMetric;
}
