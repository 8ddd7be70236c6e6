// Prompts, stored command lines and what reaches the terminal, through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// The answers for one chart at the prompt: month, day, year, time, city, daylight, zone, longitude, latitude, name.
std::string ChartAnswers(const std::string& szDate, const std::string& szName) {
  return szDate + "\n12:00\n\n0\n0\n0\n0\n" + szName + "\n";
}

size_t CountOf(const std::string& sz, const std::string& szPart) {
  size_t c = 0;
  for (size_t i = sz.find(szPart); i != std::string::npos; i = sz.find(szPart, i + 1)) c++;
  return c;
}

}  // namespace

TEST(ChartPrompt, HtmlGoesOnlyToTheFile) {
  for (const char* szColor : {"-k0", "-k"}) {
    ProgramRun run = RunProgram({"-YQ", "0", szColor, "-kh", "-os", "o.html"}, "9\n");
    EXPECT_EQ(run.code, 2) << szColor;
    EXPECT_NE(run.out.find("Enter day   for chart (e.g. '1' '31') "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Kelvoran 7.30 exited.\n"), std::string::npos) << run.out;
    for (const char* szHtml : {"&nbsp;", "&gt;", "<br>", "<font"})
      EXPECT_EQ(run.out.find(szHtml), std::string::npos) << szColor << " " << szHtml << ": " << run.out;
  }
}

TEST(ChartPrompt, EveryRunLineAsksForItsOwnChart) {
  std::string szInput = ChartAnswers("1\n1\n2000", "First") + ChartAnswers("2\n2\n2001", "Second");
  ProgramRun run = RunProgram({"-YQ", "0", "-Yq2", "-zi a b", "-zi c d"}, szInput);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(CountOf(run.out, "Enter month for chart"), 2u);
  EXPECT_NE(run.out.find("chart for First\nSat Jan  1, 2000 12:00pm"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("chart for Second\nFri Feb  2, 2001 12:00pm"), std::string::npos) << run.out;
}

TEST(ChartPrompt, ThePagerNeverTakesAnAnswer) {
  // With a page of one or two lines the banner alone fills it; the answers must still land in their fields.
  for (const char* szRows : {"1", "2"}) {
    std::string szInput = ChartAnswers("2\n3\n2001", "Paged") + std::string(100, '\n');
    ProgramRun run = RunProgram({"-YQ", szRows}, szInput);
    EXPECT_NE(run.out.find("Sat Feb  3, 2001 12:00pm"), std::string::npos) << szRows << ": " << run.out;
  }
}

TEST(StoredLines, AFolderIsNoChartFile) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.path / "w");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-M0", "1", "w", "-M", "1"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
}

TEST(StoredLines, LongLinesAreNeverCut) {
  // A macro and a prompt line, each longer than any fixed buffer, keep their last words.
  const std::string szLine = "-zi Ann" + std::string(1500, ' ') + "There -o m.kr";
  ScratchDir dir;
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-M0", "1", szLine, "-M", "1"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(dir.Read("m.kr").find("-zi \"Ann\" \"There\""), std::string::npos) << dir.Read("m.kr");
  std::filesystem::remove(dir.path / "m.kr");
  run = RunProgramIn(dir, {"-YQ", "0", "-Q0"}, "-qj 2451545 " + szLine + "\n.\n");
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_EQ(run.err.find("Too few options"), std::string::npos) << run.err;
  EXPECT_NE(dir.Read("m.kr").find("-zi \"Ann\" \"There\""), std::string::npos) << run.err;
}

TEST(HelpTables, NeedNoDisplay) {
  // The default settings file that -od writes starts every run with the chart of now; a help request on the
  // command line still ends with its tables, also when its graphics switches shape them.
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-n", "-od", "kelvoran.kr"}).code, 0);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"-YQ", "0", "-HO", "-XU"}, {"-YQ", "0", "-HO", "-XE3", "1", "4"}}) {
    ProgramRun run = RunProgramIn(dir, args, "", {"DISPLAY=:97"});
    EXPECT_EQ(run.code, 0) << args[3] << ": " << run.err;
    EXPECT_NE(run.out.find("North Node"), std::string::npos);
    EXPECT_EQ(run.out.find("chart for"), std::string::npos) << args[3];
  }
}
