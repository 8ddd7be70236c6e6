// Objects the ephemeris cannot place (a missing asteroid file, a date outside a body's span) are left out of the
// chart's displays instead of showing at 0 Aries, without becoming restrictions of the user's.
// Reference places from swetest for 1990-07-04 12:00 UT: Sun 102.2593 (12Can15), Moon 242.6802 (2Sag40),
// Pholus 95.6747 lat -9.6386 (5Can40, 9:38' south), Chiron 108.0474 lat -6.2367 (18Can02, 6:14' south); for
// 500-07-04 (Julian) 12:00 UT: Sun 103.3222 (13Can19).
// Eris (45) and Sedna (50) need files that the machine lacks; Chiron's ephemeris ends before the year 675.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

const std::vector<std::string> rgszChart1990 = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};

bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t ich = text.find(part); ich != std::string::npos; ich = text.find(part, ich + 1)) n++;
  return n;
}

std::vector<std::string> Args(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The tests stand on the Eris file being absent from the library's folders.
bool FErisFileInstalled() {
  for (const char* dir : {"/usr/share/libswe/ephe/", "/usr/local/share/libswe/ephe/"})
    if (std::filesystem::exists(std::string(dir) + "s136199s.se1")) return true;
  return false;
}

// The words of the settings file's line that starts with head, the head's own words left out.
std::vector<std::string> WordsOfLine(const std::string& text, const std::string& head) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(head, 0) != 0) continue;
    std::istringstream words(line.substr(head.size()));
    std::vector<std::string> rgsz;
    for (std::string w; words >> w && w != ";";) rgsz.push_back(w);
    return rgsz;
  }
  return {};
}

}  // namespace

TEST(UnplacedObjectsCli, BodiesWithoutFileAreLeftOutOfEveryDisplay) {
  if (FErisFileInstalled()) GTEST_SKIP() << "the Eris file is installed";
  struct Case {
    std::vector<std::string> rgszDisplay;
    std::vector<std::string> rgszExpected;
  };
  const std::vector<Case> rgcase = {
      {{}, {"Sun : 12Can15", "Moon:  2Sag40"}},
      {{"-a"}, {"Kelvoran 7.30 chart for Wed Jul  4, 1990"}},
      {{"-g"}, {"Sun|Vir\n12 |22 \nCan|28'"}},
  };
  for (const Case& c : rgcase) {
    SCOPED_TRACE(c.rgszDisplay.empty() ? "listing" : c.rgszDisplay[0]);
    const ProgramRun run = RunProgram(Args(Args(rgszChart1990, {"-R0", "1", "2", "45", "50"}), c.rgszDisplay));
    ASSERT_EQ(run.code, 0) << run.err;
    for (const std::string& sz : c.rgszExpected) EXPECT_TRUE(FHas(run.out, sz)) << sz << "\n" << run.out;
    for (const char* sz : {"Eri", "Sed", "0Ari00", "Ari\n"}) EXPECT_FALSE(FHas(run.out, sz)) << sz << "\n" << run.out;
    EXPECT_EQ(CountOf(run.err, "s136199s.se1"), 1) << run.err;
    EXPECT_EQ(CountOf(run.err, "not found"), 1) << run.err;
  }
}

TEST(UnplacedObjectsCli, BodyWithItsFileStaysInTheChart) {
  const ProgramRun run = RunProgram(Args(rgszChart1990, {"-R0", "1", "44"}));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "Sun : 12Can15")) << run.out;
  EXPECT_TRUE(FHas(run.out, "Phol:  5Can40   - 9:38'")) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(UnplacedObjectsCli, SettingsFileKeepsTheUserRestrictionsOnly) {
  if (FErisFileInstalled()) GTEST_SKIP() << "the Eris file is installed";
  ScratchDir dir;
  const ProgramRun run = RunProgramIn(dir, Args(rgszChart1990, {"-R0", "1", "45", "-od", "s.dat"}));
  ASSERT_EQ(run.code, 0) << run.err;
  // Objects 43..51: only Eris was asked for, so it alone is free, though the chart could not show it.
  const std::vector<std::string> rgszExpected = {"1", "1", "0", "1", "1", "1", "1", "1", "1"};
  EXPECT_EQ(WordsOfLine(dir.Read("s.dat"), "-YR 43 51"), rgszExpected);
}

TEST(UnplacedObjectsCli, LaterChartOfTheRunShowsTheBodyAgain) {
  const ProgramRun run = RunProgram({"-YQ", "0", "-R0", "Sun", "Chiron", "-Yq2", "-qa 7 4 500 12:00 0 0W00 51N30",
                                     "-qa 7 4 1990 12:00 0 0W00 51N30"});
  ASSERT_EQ(run.code, 0) << run.err;
  const size_t ichSecond = run.out.find("chart for Wed Jul  4, 1990");
  ASSERT_NE(ichSecond, std::string::npos) << run.out;
  const std::string szFirst = run.out.substr(0, ichSecond), szSecond = run.out.substr(ichSecond);
  EXPECT_TRUE(FHas(szFirst, "Sun : 13Can19")) << szFirst;
  EXPECT_FALSE(FHas(szFirst, "Chir")) << szFirst;
  EXPECT_TRUE(FHas(szSecond, "Chir: 18Can02   - 6:14'")) << szSecond;
  EXPECT_TRUE(FHas(run.err, "Chiron")) << run.err;
}

// In a transit relationship the second chart is cast with the restrictions of both charts, which are put back
// afterwards; a body the second chart failed to place must stay out of the joint display.
TEST(UnplacedObjectsCli, BodyFailedInTheSecondChartIsLeftOutOfTheRelationship) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, Args(rgszChart1990, {"-o", "c1.kr"})).code, 0);
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qa", "7", "4", "500", "12:00", "0", "0W00", "51N30", "-o", "c2.kr"}).code,
            0);
  const ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-R0", "Sun", "Chiron", "-rt", "c1.kr", "c2.kr"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "Sun : 12Can15  - 0:00' 13Can19")) << run.out;
  EXPECT_FALSE(FHas(run.out, "Chir")) << run.out;
  EXPECT_FALSE(FHas(run.out, "0Ari00")) << run.out;
}

// Objects moved by a vast number of hours lie far outside every ephemeris: the library is not asked about them,
// one message says so, and the chart keeps its houses.
// Objects moved 4,900 years on lie beyond the installed files: without a planet the chart is no chart.
TEST(UnplacedObjectsCli, ChartBeyondEveryEphemerisFails) {
  const ProgramRun run = RunProgram({"-YQ", "0", "-qj", "2451545", "-YzO", "43000000"});
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(CountOf(run.err, "not found"), 1) << run.err;
  EXPECT_TRUE(FHas(run.err, "Kelvoran: No planet could be placed in this chart.")) << run.err;
  EXPECT_FALSE(FHas(run.out, "Sun :")) << run.out;
}

// A positions file holds no line for a body that was left out; read back, in either style, the body stays out.
TEST(UnplacedObjectsCli, PositionsFileReadBackLeavesOutWhatItDoesNotGive) {
  if (FErisFileInstalled()) GTEST_SKIP() << "the Eris file is installed";
  for (const bool fOldStyle : {false, true}) {
    SCOPED_TRACE(fOldStyle ? "old style" : "current style");
    ScratchDir dir;
    std::vector<std::string> rgszWrite = Args(rgszChart1990, {"-U", "-u", "-o0", "p.kr"});
    if (fOldStyle) rgszWrite.push_back("-Yo");
    ASSERT_EQ(RunProgramIn(dir, rgszWrite).code, 0);
    if (!fOldStyle) {
      EXPECT_FALSE(FHas(dir.Read("p.kr"), "YF Eris")) << dir.Read("p.kr");
    }
    const ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "p.kr", "-U", "-u"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(FHas(run.out, "Sun : 12Can15")) << run.out;
    for (const char* sz : {"Eris", "Sedn", "0Ari00"}) EXPECT_FALSE(FHas(run.out, sz)) << sz << "\n" << run.out;
  }
  // Given by hand, two bodies make a chart of two bodies.
  ScratchDir dir;
  dir.Write("two.kr", "@KP730\n-YF Sun 12 Can 15.5 0 0.0 0.95 1.0\n-YF Moon 2 Sag 40.8 -4 43.5 11.9 0.0026\n");
  const ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "two.kr"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "Sun : 12Can15") && FHas(run.out, "Moon:  2Sag40")) << run.out;
  for (const char* sz : {"Merc", "Plut", "Nort"}) EXPECT_FALSE(FHas(run.out, sz)) << sz << "\n" << run.out;
}

// The program's own engines know fewer bodies than the library: the others are left out the same way, named in
// one message for the whole run, also over the many charts of a search.
TEST(UnplacedObjectsCli, BodiesOutsideTheEngineAreLeftOutOnce) {
  const std::vector<std::string> rgszObjects = {"-R0", "1", "2", "18", "34", "43", "45", "52", "79"};
  struct Engine {
    const char* sz;
    std::vector<const char*> rgszLeftOut;
  };
  const std::vector<Engine> rgEngine = {{"-bm", {"Lil", "Vul", "Hyg", "Eri", "Pho", "JupCOB", "0Ari00"}},
                                        {"=bp", {"Vul", "Hyg", "Eri", "Pho", "JupCOB", "0Ari00"}}};
  for (const Engine& e : rgEngine) {
    SCOPED_TRACE(e.sz);
    for (const std::vector<std::string>& rgszDisplay :
         std::vector<std::vector<std::string>>{{"-a"}, {"-d"}, {"-n", "-R0", "1", "18", "34"}}) {
      SCOPED_TRACE(rgszDisplay[0]);
      const ProgramRun run = RunProgram(Args(Args(Args(rgszChart1990, {e.sz}), rgszObjects), rgszDisplay));
      ASSERT_EQ(run.code, 0) << run.err;
      EXPECT_EQ(CountOf(run.out + run.err, "cannot compute these objects"), 1) << run.out << run.err;
      for (const char* sz : e.rgszLeftOut) EXPECT_FALSE(FHas(run.out, sz)) << sz << "\n" << run.out;
    }
  }
}

// Without its JPL file the library computes from its own files and says so only in a warning text: the program
// passes that on once, and the charts of a search keep their positions.
TEST(UnplacedObjectsCli, MissingJplFileIsReportedOnce) {
  for (const char* dir : {"/usr/share/libswe/ephe/", "/usr/local/share/libswe/ephe/", "./"})
    if (std::filesystem::exists(std::string(dir) + "de431.eph")) GTEST_SKIP() << "the JPL file is installed";
  struct Case {
    std::vector<std::string> rgszDisplay;
    std::vector<std::string> rgszExpected;
  };
  const std::vector<Case> rgcase = {
      {{}, {"Sun : 12Can15", "Moon:  2Sag40"}},
      {{"-d"}, {"Wed  7/ 4/1990  6:35am    Moon (Sco) --> Sagittarius"}},
  };
  for (const Case& c : rgcase) {
    SCOPED_TRACE(c.rgszDisplay.empty() ? "listing" : c.rgszDisplay[0]);
    const ProgramRun run = RunProgram(Args(Args(rgszChart1990, {"=bj", "-R0", "1", "2"}), c.rgszDisplay));
    ASSERT_EQ(run.code, 0) << run.err;
    for (const std::string& sz : c.rgszExpected) EXPECT_TRUE(FHas(run.out, sz)) << sz << "\n" << run.out;
    for (const char* sz : {"<Ari>", "0Ari00"}) EXPECT_FALSE(FHas(run.out, sz)) << sz << "\n" << run.out;
    const std::string all = run.out + run.err;
    EXPECT_EQ(CountOf(all, "de431.eph") + CountOf(all, "files asked for are missing"), 1) << all;
  }
}
