// The atlas and the time-zone database as the user meets them: place switches, city listings and charts whose
// clock is looked up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// A chart at Greenwich; the place switches after it choose what is shown.
std::vector<std::string> Args(std::vector<std::string> extra) {
  std::vector<std::string> args = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST(AtlasCli, CityListingsFindThePlaceAskedFor) {
  ProgramRun run = RunProgram(Args({"-zi", "x", "Paris, TX", "-N", "3"}));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "Cities in atlas matching: Paris, TX\n")) << run.out;
  const size_t at = run.out.find("\n  1: Paris, TX, USA (");
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(run.out.find('\n', at + 1) - 5, 5), ", 6W)") << run.out;
  EXPECT_TRUE(FHas(run.out, "\n  3: ")) << run.out;
  EXPECT_FALSE(FHas(run.out, "\n  4: ")) << run.out;

  run = RunProgram(Args({"-zL", "Paris, France", "-Nl", "3"}));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "\n  1: 0 mi: Paris, France (")) << run.out;

  // Counts beyond the longest list are held to 200 rows.
  run = RunProgram(Args({"-zi", "x", "a", "-N", "5000"}));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "\n200: ")) << run.out.substr(0, 400);
  EXPECT_FALSE(FHas(run.out, "\n201: "));

  run = RunProgram(Args({"-zi", "x", "Xqzzyville", "-N"}));
  EXPECT_TRUE(FHas(run.out, "No matches found.")) << run.out;
}

TEST(AtlasCli, ChartsTakeTheClockOfTheirPlaceAndDate) {
  ProgramRun run = RunProgram({"-YQ", "0", "-q", "3", "14", "2021", "2:30", "-zN", "Seattle, WA"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.err, "Unknown whether Daylight Time is in effect!")) << run.err;
  EXPECT_TRUE(FHas(run.err, "'spring forward'")) << run.err;
  EXPECT_TRUE(FHas(run.out, "(DT Zone 8W)")) << run.out;

  // Daylight time already in force when a period of the zone began.
  run = RunProgram({"-YQ", "0", "-qd", "7", "15", "1941", "-zN", "Paris, France"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "(DT Zone 1E)")) << run.out;

  // Before the zone's first change: local mean time.
  run = RunProgram({"-YQ", "0", "-q", "3", "14", "1879", "11:30", "-zN", "Ulm, Germany"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "LMT")) << run.out;
  EXPECT_TRUE(FHas(run.out, "11Can3")) << run.out;
}

TEST(AtlasCli, TheZoneHistoryOfTheChartPlace) {
  ProgramRun run = RunProgram(Args({"-zi", "x", "Seattle, WA", "-Nz"}));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "Time changes within zone: America/Los_Angeles\n")) << run.out.substr(0, 400);
  EXPECT_TRUE(FHas(run.out, "\n  1: Sun 11/18/1883 12:00pm: Define clock to be: ST & Zone 8W\n"))
      << run.out.substr(0, 400);
}

// A place that the atlas does not know is bad input: no chart at some other place, and a failing exit.
TEST(AtlasCli, AnUnknownCityFailsWithoutAChart) {
  for (const char* sw : {"-zL", "-zN"}) {
    const ProgramRun run = RunProgram({"-YQ", "0", "-qd", "7", "4", "1990", sw, "Xqzzyville"});
    EXPECT_NE(run.code, 0) << sw;
    EXPECT_TRUE(FHas(run.err, "City doesn't match anything in atlas.")) << sw << run.err;
    EXPECT_FALSE(FHas(run.out, "chart for")) << sw << run.out;
  }
}

// A copy of the program with the atlas but without the time-zone database: -zN still sets the city's place,
// for the chart and the settings file, and only the zone stays as it was, with the warning.
TEST(AtlasCli, CityWithoutZoneDataStillSetsThePlace) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  fs::copy_file(KELVORAN_BINARY, dir.path / "kelvoran");
  fs::copy_file(fs::path(KELVORAN_BINARY).parent_path() / "atlas.kr", dir.path / "atlas.kr");
  const ProgramRun run = RunBinaryIn((dir.path / "kelvoran").string(), dir,
                                     {"-YQ", "0", "-zN", "Paris", "-qd", "1", "1", "2000", "-od", "s.kr"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.err, "Couldn't get time zone data!")) << run.err;
  // Paris in the atlas: 2.3488 E, 48.85341 N.
  EXPECT_TRUE(FHas(run.out, "\nParis, France   2:20E 48:51N\n")) << run.out;
  const std::string szSettings = dir.Read("s.kr");
  EXPECT_TRUE(FHas(szSettings, "\n-zl   2E20:55 48N51:12 ")) << szSettings;
  EXPECT_TRUE(FHas(szSettings, "\n-z 8:00W ")) << szSettings;
}
