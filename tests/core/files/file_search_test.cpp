#include "core/files/file_search.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

// Runs FileOpen from inside a scratch folder, with the search settings put back afterwards.
class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = us.rgszSearchDir;
    savedPath = is.szProgramPath;
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    is.szProgramPath = "kelvoran";
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir);
    us.rgszSearchDir = saved;
    is.szProgramPath = savedPath;
  }
  std::string FirstLineOf(const char* name, int mode) {
    FILE* file = FileOpen(name, mode);
    if (file == nullptr) return "<none>";
    char buf[256] = "";
    if (fgets(buf, sizeof buf, file) == nullptr) buf[0] = '\0';
    fclose(file);
    return buf;
  }
  ScratchDir dir;
  std::array<std::string, 10> saved;
  std::string savedPath;
  std::filesystem::path oldDir;
};

}  // namespace

TEST_F(FileSearch, TextModesTryTheExtensionInASecondPass) {
  dir.Write("atlas.kr", "with extension\n");
  EXPECT_EQ(FirstLineOf("atlas", fileText), "with extension\n");
  EXPECT_EQ(FirstLineOf("atlas", fileBytes), "<none>");  // Byte files take one pass only.
}

TEST_F(FileSearch, WorkingFolderComesBeforeSearchFoldersAndAFolderHidesNothing) {
  std::filesystem::create_directory(dir.path / "inner");
  dir.Write("inner/chart", "from -Yi\n");
  us.rgszSearchDir[0] = (dir.path / "inner").string();
  EXPECT_EQ(FirstLineOf("chart", fileText), "from -Yi\n");
  dir.Write("chart", "from here\n");
  EXPECT_EQ(FirstLineOf("chart", fileText), "from here\n");
  // A folder named like the file is no file: the search goes on to the name with the extension.
  std::filesystem::create_directory(dir.path / "n");
  dir.Write("n.kr", "the file\n");
  EXPECT_EQ(FirstLineOf("n", fileText), "the file\n");
}

TEST_F(FileSearch, AFileThatIsThereButDoesNotOpenSaysWhy) {
  dir.Write("chart.kr", "@KI730\n");
  const int fLockExit = us.fLockExit;
  us.fLockExit = 1;  // The error returns instead of ending the tests.
  // Out of descriptors: every one the limit allows is taken before the search.
  struct rlimit limSaved;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limSaved), 0);
  struct rlimit lim = limSaved;
  lim.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lim), 0);
  testing::internal::CaptureStderr();
  std::vector<FILE*> rgTaken;
  for (FILE* f; (f = std::fopen("/dev/null", "r")) != nullptr;) rgTaken.push_back(f);
  FILE* file = FileOpen("chart.kr", fileTextReport);
  FILE* missing = FileOpen("none.kr", fileTextReport);
  for (FILE* f : rgTaken) std::fclose(f);
  const std::string err = testing::internal::GetCapturedStderr();
  setrlimit(RLIMIT_NOFILE, &limSaved);
  us.fLockExit = fLockExit;
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(err.find("File 'chart.kr' can not be opened: Too many open files."), std::string::npos) << err;
  EXPECT_NE(err.find("File 'none.kr' not found."), std::string::npos) << err;
}

TEST_F(FileSearch, TheExecutablesFolderComesAfterBothPasses) {
  // The test program's own folder holds the program "kelvoran" itself; called through PATH, the chart file
  // kelvoran.kr here must be found, not the executable of that name.
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kelvoran"));
  dir.Write("kelvoran.kr", "@KI730\n");
  EXPECT_EQ(FirstLineOf("kelvoran", fileText), "@KI730\n");
  // Byte files search the folder too, when nothing else holds the name.
  FILE* file = FileOpen("kelvoran", fileBytes);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(fgetc(file), 0x7F);  // The executable's own header.
  fclose(file);
}

TEST(SwitchFile, LinesOfAnyEndingRunAndALongLineIsSplit) {
  ScratchDir dir;
  // A line of 1019 characters ends there: the switch after it runs as a line of its own.
  std::string place(1013, 'A');
  // CRLF, a blank and an indented line, a tab between switches, and a last line without its end.
  dir.Write("s.kr", "@K\r\n\r\n   -YQ 0\r\n-zi P " + place + "-qj 2451545\n_v\t=v");
  ProgramRun run = RunProgramIn(dir, {"-i", "s.kr"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find(" " + place + " "), std::string::npos) << run.out.substr(0, 1300);
  EXPECT_NE(run.out.find("Sun : 10Cap22"), std::string::npos) << run.out;
}

TEST(SwitchFile, AFileThatDoesNotStartWithTheSignatureIsRefused) {
  ScratchDir dir;
  dir.Write("bad.kr", ";comment\n-v\n");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "bad.kr"});
  EXPECT_NE(run.err.find("not in any valid format (character 59)"), std::string::npos) << run.err;
  EXPECT_EQ(run.code, 1);
}

TEST(SwitchFile, AFileThatReadsItselfEndsWithAnError) {
  ScratchDir dir;
  dir.Write("loop.kr", "@K\n-i loop.kr\n");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "loop.kr"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("too deeply"), std::string::npos) << run.err;
}
