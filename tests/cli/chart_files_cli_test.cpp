// Chart files and settings files written by the program and read back by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// Header of the chart for Julian day 2451545, which is noon on 1 January 2000, at the place the
// program takes when no switch names one.
constexpr const char* szChartLine1 = "Kelvoran 7.30 chart for Sat Jan  1, 2000 12:00pm (ST Zone 0W) 122:20W 47:36N";

std::string LineOf(const std::string& text, size_t i) {
  size_t ich = 0;
  for (size_t n = 0; n < i && ich != std::string::npos; n++) {
    ich = text.find('\n', ich);
    // Without this check npos + 1 would wrap to 0, and a line number past the end would start
    // again from the top.
    if (ich != std::string::npos) ich++;
  }
  if (ich == std::string::npos || ich >= text.size()) return "<none>";
  // On a last line without a newline find gives npos; the count is then huge and substr cuts it to
  // what is left.
  return text.substr(ich, text.find('\n', ich) - ich);
}

bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST(ChartFilesCli, ChartInfoFileIsWrittenAndFoundAgain) {
  ScratchDir dir;
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-qb", "7", "4", "1990", "18:30", "1", "5", "74W00", "40N43", "-zi",
                                      "A \"B\"", "NYC", "-o", "c.kr", "one", "two"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Double quotes in the name turn into single ones, since double quotes delimit the strings of
  // the file. The words after the file name become comment lines.
  EXPECT_EQ(dir.Read("c.kr"),
            "@KI730  ; Kelvoran chart info.\n"
            "-qb Jul 4 1990  6:30pm DT 5W  74:00W 40:43N\n"
            "-zi \"A 'B'\" \"NYC\"\n"
            "; one\n"
            "; two\n");
  std::filesystem::create_directory(dir.path / "d");
  std::filesystem::copy_file(dir.path / "c.kr", dir.path / "d" / "e.kr");
  // Only d/e.kr answers to "e", so the load has to supply both the extension and the folder named
  // by KELVORAN.
  run = RunProgramIn(dir, {"-YQ", "0", "-i", "e"}, "", {"KELVORAN=d"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(LineOf(run.out, 1), "Wed Jul  4, 1990  6:30pm (DT Zone 5W) NYC  74:00W 40:43N");
}

TEST(ChartFilesCli, PositionsFileShowsTheChartAgain) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-o0", "p.kr"}).code, 0);
  // -YF follows -i, so it replaces the Sun read from the file. The latitude is 0 degrees -30
  // minutes: below one degree only the minutes can carry the sign.
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "p.kr", "-YF", "Sun", "10", "Leo", "30", "0", "-30", "1", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(LineOf(run.out, 0), "Kelvoran 7.30 chart (No time or space)");
  EXPECT_TRUE(FHas(run.out, "\nSun : 10Leo30   - 0:30'")) << run.out;
  // The Moon was not given by switch, so its position shows that the file was read.
  EXPECT_TRUE(FHas(run.out, "\nMoon: 13Sco19")) << run.out;
}

TEST(ChartFilesCli, OldStyleChartInfoReadsBack) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-Yo", "-qj", "2451545", "-o", "old.txt"}).code, 0);
  // Digits after the point are minutes, not hundredths: 122.20 is 122 degrees 20 minutes, shown as
  // 122:20W when read back.
  EXPECT_EQ(dir.Read("old.txt"), "1\n1\n2000\n12.00\n0.00\n122.20\n47.36\n");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "old.txt"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(LineOf(run.out, 0), szChartLine1);
  // Cut to the minute: rounding would give 24.00, which no reader takes.
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-Yo", "-q", "1", "1", "2000", "23:59:45", "-o", "o.txt"}).code, 0);
  EXPECT_EQ(LineOf(dir.Read("o.txt"), 3), "23.59");
  EXPECT_EQ(RunProgramIn(dir, {"-YQ", "0", "-i", "o.txt"}).code, 0);
}

TEST(ChartFilesCli, AafFileIsWrittenAndReadBack) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-zi", "A, B", "Seattle, WA, USA", "-oa", "a.aaf"}).code,
            0);
  // A comma separates AAF fields, so the one in the name is written as a semicolon and stays one
  // after reading. The place is split into city and "WA (USA)", which the reader joins again.
  EXPECT_EQ(dir.Read("a.aaf"),
            "#: Kelvoran 7.30\n"
            "#A93:*,A; B,*,1.1.2000,12:00,Seattle,WA (USA)\n"
            "#B93:2451545.000000,47N36,122W20,0W,0\n"
            "#: AAF end\n");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "a.aaf", "-o", "c.kr"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(LineOf(dir.Read("c.kr"), 2), "-zi \"A; B\" \"Seattle, WA, USA\"");
}

TEST(ChartFilesCli, AafKeepsDoubleDaylightAndAnEmptyCountry) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qb", "6", "1", "1944", "12:00", "2", "0", "0", "51N30", "-zi", "A",
                               "London", "-oa", "a.aaf"})
                .code,
            0);
  EXPECT_EQ(LineOf(dir.Read("a.aaf"), 1), "#A93:*,A,*,1.6.1944,12:00,London,*");
  // The Julian day is in universal time: 12:00 less two hours of daylight time is 10:00, or 22
  // hours past the previous noon, hence .916667. The final D carries the double daylight.
  EXPECT_EQ(LineOf(dir.Read("a.aaf"), 2), "#B93:2431242.916667,51N30,0W00,0W,D");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "a.aaf", "-o", "c.kr"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Two hours of daylight time are written in zone form as 2W. The "*" for the country leaves no
  // trailing comma after London.
  EXPECT_EQ(dir.Read("c.kr"),
            "@KI730  ; Kelvoran chart info.\n"
            "-qb Jun 1 1944 12:00pm 2W 0W   0:00W 51:30N\n"
            "-zi \"A\" \"London\"\n");
}

TEST(ChartFilesCli, SecondsAndNegativeDaylightSurviveARoundTrip) {
  ScratchDir dir;
  ASSERT_EQ(
      RunProgramIn(dir, {"-YQ", "0", "-qb", "1", "1", "2000", "12:00:45", "-1", "0", "6W15:30", "53N20", "-o", "c.kr"})
          .code,
      0);
  const std::string first = dir.Read("c.kr");
  // The literal line is checked because two files that both dropped the seconds would still be
  // equal. A daylight value of -1 is written as 1E.
  EXPECT_EQ(LineOf(first, 1), "-qb Jan 1 2000 12:00:45pm 1E 0W   6:15:30W 53:20:00N");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "c.kr", "-o", "d.kr"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(dir.Read("d.kr"), first);
}

TEST(ChartFilesCli, SettingsFileReadsBackToTheSameFile) {
  ScratchDir dir;
  ProgramRun run =
      RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-c", "Koch", "-Ao", "1", "7.5", "-u0", "-od", "s1.kr"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "\nPhol")) << run.out;
  // -i comes first because the settings file brings its own pager and chart switches, which -YQ
  // and -qj then override. -u0 is not repeated, so Pholus in the listing can only come from the
  // file.
  ProgramRun again = RunProgramIn(dir, {"-i", "s1.kr", "-YQ", "0", "-qj", "2451545", "-od", "s2.kr"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_TRUE(FHas(again.out, "\nPhol")) << again.out;
  const std::string first = dir.Read("s1.kr");
  EXPECT_EQ(dir.Read("s2.kr"), first);
  EXPECT_EQ(LineOf(first, 0), "@KD730  ; Kelvoran 7.30 default settings file kelvoran.kr");
  EXPECT_TRUE(FHas(first, "\n-z 8:00W ")) << first;
  EXPECT_TRUE(FHas(first, "\n-zl 122W20:00 47N36:00 ")) << first;
  EXPECT_TRUE(FHas(first, "\n-c Koch ")) << first;
  EXPECT_TRUE(FHas(first, "\n-YAo 1 5     7.5 ")) << first;
}

TEST(ChartFilesCli, SettingsWithHalfHoursAndAliasesReadBack) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(
                dir, {"-YQ", "0", "-qj", "2451545", "-z0", "0.5", "-c", "W-MC", "-YjA", "2", "2", "10", "-od", "s1.kr"})
                .code,
            0);
  ProgramRun run = RunProgramIn(dir, {"-i", "s1.kr", "-YQ", "0", "-qj", "2451545", "-od", "s2.kr"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(dir.Read("s2.kr"), dir.Read("s1.kr"));
  // Equality of the two files would also hold if the alias were saved under another name, so its
  // spelling is checked separately.
  EXPECT_TRUE(FHas(dir.Read("s1.kr"), "\n-c W-MC ")) << dir.Read("s1.kr");
}

TEST(ChartFilesCli, WriteErrorsEndWithAnError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const char* sw : {"-o", "-o0", "-oa", "-od"}) {
    SCOPED_TRACE(sw);
    // /dev/full opens normally but fails writes as if the disk were full. With buffered output
    // such an error may surface only at flush or close, so a successful open proves nothing.
    ProgramRun run = RunProgram({"-YQ", "0", "-qj", "2451545", sw, "/dev/full"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(FHas(run.err, "could not be written completely")) << run.err;
  }
}

TEST(ChartFilesCli, RefusedChartLeavesTheExistingFile) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-o0", "p.kr"}).code, 0);
  const std::string before = dir.Read("p.kr");
  for (const char* sw : {"-o", "-oa"}) {
    SCOPED_TRACE(sw);
    // Input and output are the same file, so the refusal has to come before the output is opened:
    // opening it for writing would already empty it.
    ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "p.kr", sw, "p.kr"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(FHas(run.err, "Can't output chart with no time/space to file.")) << run.err;
    EXPECT_EQ(dir.Read("p.kr"), before);
  }
}

TEST(ChartFilesCli, HostileNameRunsNoSwitchOnReading) {
  ScratchDir dir;
  // If the quotes were written unchanged, the name would end early and "-os x" would be read as a
  // switch that writes a file x.
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-zi", "a\" \"b\" -os x ;", "c", "-o0", "p.kr"}).code, 0);
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "p.kr", "-o0", "q.kr"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path / "x"));
  EXPECT_EQ(LineOf(dir.Read("q.kr"), 1), "-zi \"a' 'b' -os x ;\" \"c\"");
}

// Files that give no chart, or charts mixed from two, are refused by name; no built-in chart is cast instead.
TEST(ChartFilesCli, FilesWithoutAWholeChartAreRefused) {
  struct Case {
    const char* szFile;
    const char* szMessage;
  };
  // In the second case Bob's record follows Ann's before any #B93, so pairing the data with either
  // name would be a guess.
  const Case rgCase[] = {
      {"#A93:*,x,*,1.99.2000,12:00,a,b\n", "The AAF file 'b.kr' has a line that can't be parsed."},
      {"#A93:*,Ann,*,1.7.1990,12:00,New York,*\n#A93:*,Bob,*,2.8.1991,13:00,London,*\n#B93:0,40N43,74W00,5W,0\n",
       "The AAF file 'b.kr' has a #A93 record without its #B93 record."},
      {"#B93:0,40N43,74W00,5W,0\n", "The AAF file 'b.kr' has a #B93 record without its #A93 record."},
      {"#: a comment\n", "The AAF file 'b.kr' holds no chart."},
      {"@KI730  ; Kelvoran chart info.\n\n; nothing but comments\n", "The chart file 'b.kr' holds no chart."},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.szFile);
    ScratchDir dir;
    // The AAF cases also get the name b.kr, so the format has to be recognised from the content,
    // not the extension.
    dir.Write("b.kr", c.szFile);
    ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "b.kr"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(FHas(run.err, c.szMessage)) << run.err;
    EXPECT_FALSE(FHas(run.out, "chart for")) << run.out;
  }
}

// Files cut short in each chart format end the load with a message and exit code 1.
TEST(ChartFilesCli, CutFilesAreRefused) {
  // Each text starts validly and stops inside a record. The old style form, for example, needs
  // seven lines and ends here after the time, before zone, longitude and latitude.
  const char* const rgszFile[] = {
      "@KI730  ; Kelvoran chart info.\n-qb Jul 4 1990\n",
      "@KP730  ; Kelvoran chart positions.\n-YF Sun 10 Cap\n",
      "1\n1\n2000\n12.00\n",
      "Sun:  10 10 22.1350000\n[D]:   0   0.01364000\nMoo:  13  8\n",
      "#A93:*,x,*,1.1.2000,12:00,a,b\n#B93:2451545.000000,47N36\n",
  };
  for (const char* szFile : rgszFile) {
    SCOPED_TRACE(szFile);
    ScratchDir dir;
    dir.Write("cut.kr", szFile);
    ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "cut.kr"});
    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(run.err.empty());
  }
}
