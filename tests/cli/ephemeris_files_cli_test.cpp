// Which ephemeris files a chart is cast from: the installed ones and those in the folders the user named, never
// a file that merely lies in the working folder; a chart that lost every planet to a damaged file is an error.
// Reference: swetest gives the Sun at 102.2593 (12Can15) for 1990-07-04 12:00 UT.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

const std::vector<std::string> rgszChart1990 = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};
constexpr const char* szPlanetFile = "sepl_18.se1";  // The planets of 1800 to 2400.

bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::vector<std::string> Args(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// A file of the planet file's name that holds no ephemeris.
std::string DamagedFile() {
  std::string sz;
  for (int i = 0; i < 4000; i++) sz += static_cast<char>((i * 7919) % 251);
  return sz;
}

}  // namespace

TEST(EphemerisFilesCli, OnlyNamedFoldersCanReplaceTheInstalledFiles) {
  struct Case {
    const char* szWhere;  // Folder of the damaged file, under the working folder; "" for the working folder.
    std::vector<std::string> rgszSwitches;
    bool fPlanetsLost;
  };
  const Case rgcase[] = {
      {"", {}, false},                         // Lying in the working folder: not looked at.
      {"eph", {"-Yi0", "eph"}, true},          // A folder the user named comes before the installed files.
      {"kelvoran", {}, true},                  // So does ~/kelvoran (HOME is the working folder here).
      {"eph", {"-0i", "-Yi0", "eph"}, false},  // With file input locked, only the installed files are read.
  };
  for (const Case& c : rgcase) {
    SCOPED_TRACE(std::string("folder '") + c.szWhere + "'");
    ScratchDir dir;
    std::filesystem::create_directories(dir.path / c.szWhere);
    dir.Write(std::string(c.szWhere) + (*c.szWhere ? "/" : "") + szPlanetFile, DamagedFile());
    const ProgramRun run = RunProgramIn(dir, Args(rgszChart1990, c.rgszSwitches));
    if (c.fPlanetsLost) {
      EXPECT_EQ(run.code, 1) << run.out;
      EXPECT_TRUE(FHas(run.err, "No planet could be placed")) << run.err;
      EXPECT_FALSE(FHas(run.out, "Sun :")) << run.out;
    } else {
      EXPECT_EQ(run.code, 0) << run.err;
      EXPECT_TRUE(FHas(run.out, "Sun : 12Can15")) << run.out;
      EXPECT_FALSE(FHas(run.err, "damaged")) << run.err;
    }
  }
}

// The library's messages name the whole search path; a long folder name must not overrun what receives them. The
// sanitizer build runs this case as a user would: from a chart file of three lines.
TEST(EphemerisFilesCli, LongFolderInTheLibraryMessageIsHarmless) {
  ScratchDir dir;
  const std::string szFolder(130, 'f');
  dir.Write("c.kr", "@\n-Yi0 \"" + szFolder + "\" =bj -u0\n-qb 7 4 1990 18:30 1 5 74W00 40N43\n");
  const ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "c.kr"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(FHas(run.err, "Sanitizer")) << run.err;
  EXPECT_TRUE(FHas(run.err, "not found in PATH '" + szFolder)) << run.err;
  EXPECT_TRUE(FHas(run.out, "Sun : 12Can40")) << run.out;
}
