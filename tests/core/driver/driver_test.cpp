/*
 * Runs the built program as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves in a scratch directory. Two tests go through a shell, because
 * they need a full or closed standard stream. The splitting of a command line is tested first,
 * inside the test process. Each run starts with its own arguments, so nothing carries over between
 * tests except files placed in a shared scratch directory.
 */
#include "core/driver/driver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// Takes the line by value so that the parser has a buffer it may write to, and copies the words
// out before that buffer goes away. Word 0 is skipped, but it is included in the count.
std::vector<std::string> Split(std::string line, int* pCount = nullptr) {
  std::vector<char*> words(100);
  int count = NParseCommandLine(line.data(), words.data());
  if (pCount != nullptr) *pCount = count;
  std::vector<std::string> out;
  for (int i = 1; i < count; i++) out.push_back(words[i]);
  EXPECT_EQ(words[count], nullptr);
  return out;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after a match, so overlapping matches count too.
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) n++;
  return n;
}

}  // namespace

TEST(CommandLine, QuotesGroupWordsOnlyAtTheStartOfAWord) {
  // A closing quote ends the word at once, so the e right after "c d" becomes a word of its own.
  // Runs of spaces and tabs divide words without making empty ones.
  EXPECT_EQ(Split("'a b' \"c d\"e  f\tg"), (std::vector<std::string>{"a b", "c d", "e", "f", "g"}));
  EXPECT_EQ(Split("it's x\"y"), (std::vector<std::string>{"it's", "x\"y"}));
  EXPECT_EQ(Split("-v\r-w"), (std::vector<std::string>{"-v"}));  // A control character ends the line.
  EXPECT_EQ(Split("   "), (std::vector<std::string>{}));
}

TEST(CommandLine, KeepsNinetyEightWords) {
  std::string line;
  for (int i = 0; i < 99; i++) line += "w ";
  int count = 0;
  // 99 words go in and 98 come out; the count of 99 includes slot 0.
  EXPECT_EQ(Split(line, &count).size(), 98u);
  EXPECT_EQ(count, 99);
}

TEST(Driver, StoredRunLinesAccumulateAndAreSeparated) {
  ProgramRun run = RunProgram({"-YQ", "0", "-qd", "1", "31", "2000", "-Yq2", "-+ 1", "-+y"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("Tue Feb  1, 2000 12:00pm (ST Zone 8W)"), std::string::npos) << run.out;
  // Counted from 1 February 2000, 365 days cross 29 February and so end on 31 January 2001.
  EXPECT_NE(run.out.find("Wed Jan 31, 2001"), std::string::npos) << run.out;
  // The heading appears once for each of the two stored lines.
  EXPECT_EQ(Count(run.out, "Kelvoran 7.30 chart"), 2u);
}

TEST(Driver, DayOffsetCountsInTheCalendarOfTheDate) {
  // Ten days were left out in October 1582: 4 October plus 20 days is 3 November.
  ProgramRun run = RunProgram({"-YQ", "0", "-qd", "10", "4", "1582", "-+", "20"});
  // The day after 4 October is the 15th, so 16 more days reach the 31st and the last three reach 3
  // November. Ignoring the gap would give 24 October.
  EXPECT_NE(run.out.find("Nov  3, 1582"), std::string::npos) << run.out;
}

TEST(Driver, ASavedChartIsNotOverwrittenByLaterPasses) {
  ScratchDir dir;
  // The first input line saves the chart, the second changes the date and the dot ends the session
  // with code 2. If -o carried over to the second line, the file would hold 1992.
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-Q0"}, "-qd 1 1 1990 -o a.kr\n-qd 2 2 1992\n.\n");
  EXPECT_EQ(run.code, 2) << run.err;
  std::string saved = dir.Read("a.kr");
  EXPECT_NE(saved.find("1990"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("1992"), std::string::npos) << saved;
}

TEST(Driver, AFailedLoadOnTheCommandLineExitsWithOne) {
  ScratchDir dir;
  dir.Write("j", "x\n");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "j"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("not in any valid format"), std::string::npos) << run.err;
}

TEST(Driver, HtmlGoesOnlyToFiles) {
  ScratchDir dir;
  ProgramRun toScreen = RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-kh"});
  EXPECT_EQ(toScreen.out.find("<html>"), std::string::npos);
  // The name is itself a tag, so it must reach the file escaped or it would change the page.
  ProgramRun toFile = RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-kh", "-zi", "<b>", "x", "-os", "o.html"});
  EXPECT_EQ(toFile.code, 0) << toFile.err;
  std::string html = dir.Read("o.html");
  // A reverse search limited to position 0 is a test that the text starts with this.
  EXPECT_EQ(html.rfind("<html><body><font face=\"Courier\">", 0), 0u) << html.substr(0, 80);
  EXPECT_NE(html.find("&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(Count(html, "<font"), Count(html, "</font>"));
  EXPECT_NE(html.find("</body></html>"), std::string::npos);
}

TEST(Driver, AFullDiskIsAnError) {
  // Opening /dev/full succeeds and writing to it fails for lack of space, so the error appears
  // only if the program checks its writes.
  ProgramRun run = RunProgram({"-YQ", "0", "-qj", "2451545", "-os", "/dev/full"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("/dev/full"), std::string::npos) << run.err;
}

TEST(Driver, AFullStandardOutputIsAnError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ScratchDir dir;
  // Setting HOME to the scratch directory keeps the user's own home directory out of the run. The
  // quotes let the paths contain spaces.
  const std::string command =
      "cd '" + dir.path.string() + "' && HOME=. '" KELVORAN_BINARY "' -YQ 0 -qj 2451545 >/dev/full 2>err.txt";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, and its exit code has a meaning only when the process ended
  // normally.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(dir.Read("err.txt").find("standard output could not be written"), std::string::npos) << dir.Read("err.txt");
}

TEST(Driver, ClosedStandardErrorKeepsMessagesOutOfTheChartFile) {
  ScratchDir dir;
  // With the formulas (-b) the picture is the first file opened, and would take descriptor 2.
  const std::string command = "cd '" + dir.path.string() +
                              "' && HOME=. '" KELVORAN_BINARY
                              "' -YQ 0 -qj 2451545 -b -X3 -Xo w.tw 2>&- && '" KELVORAN_BINARY
                              "' -YQ 0 -qj 2451545 -os t.txt 2>&-";
  // A new file gets the lowest free descriptor, which is 2 once standard error is closed, so
  // messages could end up inside the chart. The shell starts the second run only if the first
  // succeeds, so a status of 0 covers both.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string wire = dir.Read("w.tw");
  EXPECT_EQ(wire.rfind("TW#", 0), 0u) << wire.substr(0, 80);
  EXPECT_EQ(wire.find("Creating"), std::string::npos);
  EXPECT_EQ(dir.Read("t.txt").rfind("Kelvoran 7.30 chart", 0), 0u);
}

TEST(Driver, AFileThatCannotBeCreatedIsOneErrorForEveryWriter) {
  // The directory none does not exist, so the file cannot be made. The four entries cover text
  // output, a saved chart and two kinds of picture.
  const std::vector<std::vector<std::string>> rgArgs = {
      {"-os", "none/f"}, {"-o", "none/f"}, {"-Xbw", "-Xo", "none/f"}, {"-Xp", "-Xo", "none/f"}};
  for (const auto& args : rgArgs) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> line = {"-YQ", "0", "-qj", "2451545"};
    line.insert(line.end(), args.begin(), args.end());
    // Input that a prompt for another name would read: it must not be asked for.
    ScratchDir dir;
    ProgramRun run = RunProgramIn(dir, line, "f2\n");
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(run.err.rfind("Kelvoran: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("none/f"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("can not be created."), std::string::npos) << run.err;
    // If the program had asked for another name, it would have read "f2" from its input and
    // created that file.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "f2"));
  }
}

TEST(Driver, ColouredTextToAFileSendsNothingToTheTerminal) {
  ScratchDir dir;
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-k", "-os", "f.txt"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string text = dir.Read("f.txt");
  EXPECT_NE(text.find("\x1b["), std::string::npos);
  // The last five characters are the colour reset and a newline, so colours do not run on when the
  // file is shown.
  EXPECT_EQ(text.substr(text.size() - 5), "\x1b[0m\n");
}

TEST(Driver, LockedFileInputRefusesPictures) {
  ScratchDir dir;
  // A real picture is made first, so the later refusals come from the lock set by -0i and not from
  // a missing file.
  ProgramRun made = RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-Xbw", "-Xo", "p.bmp"});
  ASSERT_EQ(made.code, 0) << made.err;
  for (const char* sw : {"-XI", "-XIW"}) {
    ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-0i", "-qj", "2451545", sw, "p.bmp", "-Xbw", "-Xo", "o.bmp"});
    EXPECT_EQ(run.code, 1) << sw;
    EXPECT_NE(run.err.find("is not allowed now"), std::string::npos) << run.err;
  }
}
