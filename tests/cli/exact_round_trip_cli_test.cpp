// Charts written by every chart writer and read back come back as the chart that was cast: on the same calendar
// date, to the second of time and of arc. Expected positions are the ephemeris library's own (swetest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// What the program printed from its chart header on, without the prompts before it.
std::string SzListing(const std::string& out) {
  const size_t ich = out.find("Kelvoran 7.30 chart for");
  return ich == std::string::npos ? "<no chart>" : out.substr(ich);
}

struct Writer {
  const char* szName;
  std::vector<std::string> rgszSwitch;  // The switches before the file name.
  bool fSeconds;                        // Whether the form holds seconds (the old style holds minutes).
};
const Writer rgWriter[] = {
    {"chart info", {"-o"}, true},
    {"AAF", {"-oa"}, true},
    {"old style", {"-Yo", "-o"}, false},
};

struct MomentCase {
  std::vector<std::string> rgszArg;   // The chart, when it is given by switches.
  std::vector<std::string> rgszShow;  // Display switches, given when it is written and when it is read.
  std::string szInput;                // Answers to the chart prompts, when the chart is typed.
  const char* szHeader;               // The chart header: the date the chart was cast for.
  const char* szSun;                  // The Sun, from the library for that moment in universal time.
  bool fSeconds;                      // The chart has seconds of time or arc.
};

// Times of -2 up to 24 and 29 February of a common year, typed as switches or at the prompts, with zones and
// places that have seconds and a display format that shows none.
const MomentCase rgMoment[] = {
    {{"-qb", "1", "1", "2000", "-1", "0", "0", "0", "0"}, {}, "", "Fri Dec 31, 1999 11:00pm", "Sun :  9Cap49", false},
    {{"-qb", "3", "1", "2000", "-0:30", "0", "0", "0", "0"},
     {},
     "",
     "Tue Feb 29, 2000 11:30pm",
     "Sun : 10Pis41",
     false},
    {{"-qb", "9", "1", "2000", "-1:30", "0", "6W15:30", "74W00:10", "40N43"},
     {"-sd"},
     "",
     "Thu Aug 31, 2000 10:30pm",
     "Sun : 159.054",
     true},
    {{}, {}, "2\n29\n2001\n12:00\n\n0\n0\n0\n0\n\n", "Thu Mar  1, 2001 12:00pm", "Sun : 10Pis58", false},
    {{}, {}, "1\n1\n2000\n-2\n\n0\n0\n0\n0\n\n", "Fri Dec 31, 1999 10:00pm", "Sun :  9Cap46", false},
    {{}, {}, "6\n15\n2020\n24\n\n0\n0\n0\n0\n\n", "Tue Jun 16, 2020 12:00am", "Sun : 25Gem18", false},
};

}  // namespace

TEST(ExactRoundTripCli, EveryWriterGivesBackTheChartThatWasCast) {
  for (const MomentCase& c : rgMoment) {
    for (const Writer& w : rgWriter) {
      if (c.fSeconds && !w.fSeconds) continue;
      SCOPED_TRACE(std::string(c.szHeader) + ", " + w.szName);
      ScratchDir dir;
      std::vector<std::string> rgszWrite = {"-YQ", "0"};
      rgszWrite.insert(rgszWrite.end(), c.rgszArg.begin(), c.rgszArg.end());
      rgszWrite.insert(rgszWrite.end(), c.rgszShow.begin(), c.rgszShow.end());
      rgszWrite.insert(rgszWrite.end(), w.rgszSwitch.begin(), w.rgszSwitch.end());
      rgszWrite.push_back("c.dat");
      const ProgramRun run = RunProgramIn(dir, rgszWrite, c.szInput);
      EXPECT_EQ(run.code, 0) << run.err;
      const std::string szCast = SzListing(run.out);
      EXPECT_TRUE(FHas(szCast, std::string("chart for ") + c.szHeader)) << szCast;
      EXPECT_TRUE(FHas(szCast, std::string("\n") + c.szSun)) << szCast;

      std::vector<std::string> rgszRead = {"-YQ", "0", "-i", "c.dat"};
      rgszRead.insert(rgszRead.end(), c.rgszShow.begin(), c.rgszShow.end());
      const ProgramRun back = RunProgramIn(dir, rgszRead);
      EXPECT_EQ(back.code, 0) << back.err << dir.Read("c.dat");
      EXPECT_EQ(SzListing(back.out), szCast) << dir.Read("c.dat");
    }
  }
}

// The written value is cut to the second, never rounded up into the next minute or day, and written with
// seconds where it has them.
TEST(ExactRoundTripCli, ValuesAreWrittenToTheSecondAndNeverRoundedUp) {
  struct Case {
    std::vector<std::string> rgszArg;
    const char* szFile;
    const char* szLine;
  };
  const Case rgCase[] = {
      {{"-qj", "2451545.4999999", "-o"}, "q.kr", "-qb Jan 1 2000 11:59:59pm ST 0W 122:20W 47:36N\n"},
      {{"-qb", "1", "1", "2000", "12:00", "0", "6W15:30", "0", "0", "-oa"}, "z.aaf", ",0N00,0W00,6:15:30W,0\n"},
      {{"-qb", "7", "4", "1990", "18:30", "1", "5", "74W00", "40N43", "-sd", "-Yr", "-o"}, "s.kr", " 74:00W 40:43N\n"},
      {{"-Yo", "-qb", "1", "1", "2000", "23:59:59.7", "0", "0", "0", "0", "-o"}, "o.txt", "\n23.59\n"},
      {{"-qj", "2451545", "-zl", "74W00:10", "40N43", "-sd", "-Yr", "-od"}, "d.kr", "\n-zl  74W00:10 40N43:00 "},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.szFile);
    ScratchDir dir;
    std::vector<std::string> rgsz = {"-YQ", "0"};
    rgsz.insert(rgsz.end(), c.rgszArg.begin(), c.rgszArg.end());
    rgsz.push_back(c.szFile);
    const ProgramRun run = RunProgramIn(dir, rgsz);
    EXPECT_EQ(run.code, 0) << run.err;
    const std::string szFile = dir.Read(c.szFile);
    EXPECT_TRUE(FHas(szFile, c.szLine)) << szFile;
    EXPECT_EQ(RunProgramIn(dir, {"-YQ", "0", "-i", c.szFile}).code, 0);
  }
}

// Switches that set two settings at once are written so that the settings file gives back both, whatever the
// program held before it read the file: a wheel shows the same characters and colours, and a switch given
// after the file acts on the same settings.
TEST(ExactRoundTripCli, FlagPairsOfTheSettingsFileReadBackAsTheyWere) {
  struct Case {
    std::vector<std::string> rgszSet;    // The settings written.
    std::vector<std::string> rgszAfter;  // A switch given after them that shows the second flag of the pair.
  };
  const Case rgCase[] = {
      {{"=Yu0", "_Yu"}, {"=Yu"}}, {{"_Yu0"}, {"=Yu"}}, {{"=Yu"}, {"_Yu"}}, {{"=Yu0"}, {}},       {{"-k0"}, {}},
      {{"-k", "-k0"}, {}},        {{"-k"}, {}},        {{"-k1"}, {}},      {{"-k1", "-k0"}, {}}, {{}, {"=Yu0"}},
  };
  // What the program held before it read the file: the defaults, and the other value of each flag.
  const std::vector<std::string> rgszPrior[] = {{}, {"=Yu0", "-k1"}, {"_Yu0", "_k"}};
  for (const Case& c : rgCase) {
    std::string szTrace;
    for (const std::string& sz : c.rgszSet) szTrace += sz + " ";
    SCOPED_TRACE(szTrace);
    ScratchDir dir;
    std::vector<std::string> rgszDirect = {"-YQ", "0", "-qj", "2451545"};
    rgszDirect.insert(rgszDirect.end(), c.rgszSet.begin(), c.rgszSet.end());
    std::vector<std::string> rgszSave = rgszDirect;
    rgszSave.insert(rgszSave.end(), {"-od", "r1.kr"});
    EXPECT_EQ(RunProgramIn(dir, rgszSave).code, 0);
    rgszDirect.insert(rgszDirect.end(), c.rgszAfter.begin(), c.rgszAfter.end());
    rgszDirect.insert(rgszDirect.end(), {"-w", "-od", "a.kr"});
    const ProgramRun direct = RunProgramIn(dir, rgszDirect);
    EXPECT_EQ(direct.code, 0) << direct.err;
    for (const std::vector<std::string>& prior : rgszPrior) {
      // The file asks for a chart of the present moment and a pager: the chart and -YQ come after it.
      std::vector<std::string> rgszBack = prior;
      rgszBack.insert(rgszBack.end(), {"-i", "r1.kr", "-YQ", "0", "-qj", "2451545"});
      rgszBack.insert(rgszBack.end(), c.rgszAfter.begin(), c.rgszAfter.end());
      rgszBack.insert(rgszBack.end(), {"-w", "-od", "b.kr"});
      const ProgramRun back = RunProgramIn(dir, rgszBack);
      EXPECT_EQ(back.code, 0) << back.err;
      EXPECT_EQ(back.out, direct.out) << prior.size();
      EXPECT_EQ(dir.Read("b.kr"), dir.Read("a.kr")) << prior.size();
    }
  }
}

// A progression to a moment given in the default zone lands on the same moment whether the date comes with -pt
// or from a chart file loaded with -it, and a default zone of local mean time is the default longitude's: the
// natal chart of 4 July 1990 22:30 UT progressed to 1 January 2020 16:56 UT stands at 3 August 1990 10:22:36 UT
// (one day a year), where the library has the Sun at 130.8357 and the Moon at 274.1720.
TEST(ExactRoundTripCli, ProgressionTargetsOfEverySwitchAgree) {
  const std::vector<std::string> rgszNatal = {"-qb", "7", "4", "1990", "18:30", "1", "5", "74W00", "40N43"};
  struct Case {
    const char* szZone;
    std::vector<std::string> rgszTarget;
  };
  const Case rgCase[] = {
      {"4:56W", {"-pt", "1", "1", "2020", "12:00"}},
      {"LMT", {"-pt", "1", "1", "2020", "12:00"}},
      {"LMT", {"-pt", "1", "1", "1990", "0:00", "-it", "t.kr"}},
  };
  std::string szFirst;
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.rgszTarget.back());
    ScratchDir dir;
    dir.Write("t.kr", "@KI730\n-qb Jan 1 2020 12:00pm ST 0W 0:00W 0:00N\n");
    std::vector<std::string> rgsz = {"-YQ", "0", "-z", c.szZone, "-z0", "0", "-zl", "74W00", "40N43"};
    rgsz.insert(rgsz.end(), rgszNatal.begin(), rgszNatal.end());
    rgsz.insert(rgsz.end(), c.rgszTarget.begin(), c.rgszTarget.end());
    const ProgramRun run = RunProgramIn(dir, rgsz);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(FHas(run.out, "\nSun : 10Leo50 ")) << run.out;
    EXPECT_TRUE(FHas(run.out, "\nMoon:  4Cap10 ")) << run.out;
    if (szFirst.empty()) szFirst = run.out;
    EXPECT_EQ(run.out, szFirst);
  }
}
