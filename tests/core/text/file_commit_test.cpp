/*
 * Checks writing a file through a side file that takes the place of the target only on commit.
 * FileCreate opens the stream, and then FFileCommit makes the text visible, while FileAbandon or
 * FinishOpenFiles(false) drops it. The tests read the target before and after these calls and
 * count the folder's entries, since a side file left behind would show up there.
 */
#include "core/text/file_commit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/run_program.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

mode_t ModeOf(const fs::path& path) {
  struct stat st;
  // The mask keeps the permission and special bits and removes the file type. A file that cannot
  // be examined gives 0.
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

size_t CountEntries(const fs::path& dir) {
  size_t c = 0;
  // The iterator leaves out only the entries . and .., so a hidden side file is counted too.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) c++;
  return c;
}

bool FWriteAll(const fs::path& path, const std::string& text) {
  FILE* file = FileCreate(path.string(), false);
  if (file == nullptr) return false;
  std::fputs(text.c_str(), file);
  // A failed write may show up only when the buffered text is flushed, so the result of the commit
  // is what counts.
  return FFileCommit(file);
}

}  // namespace

TEST(FileCommit, ReplacesWholeAndKeepsTheModeOfTheOldFile) {
  ScratchDir dir;
  const fs::path path = dir.path / "chart.kr";
  Write(path, "old\n");
  // A usual umask does not produce 0604, so finding it later shows that the mode came from the old
  // file.
  chmod(path.c_str(), 0604);
  FILE* file = FileCreate(path.string(), false);
  ASSERT_NE(file, nullptr);
  std::fputs("new\n", file);
  // Until the commit the old file is what a reader sees.
  std::fflush(file);
  // The new text has left the buffer by now, so the old content shows that it went somewhere else.
  EXPECT_EQ(Read(path), "old\n");
  ASSERT_TRUE(FFileCommit(file));
  EXPECT_EQ(Read(path), "new\n");
  EXPECT_EQ(ModeOf(path), 0604u);
  EXPECT_EQ(CountEntries(dir.path), 1u);

  // A new file follows the umask: 0666 without 027 is 0640. The mask belongs to the whole process
  // and is therefore put back right after the write.
  const mode_t maskSaved = umask(027);
  EXPECT_TRUE(FWriteAll(dir.path / "fresh.kr", "x"));
  umask(maskSaved);
  EXPECT_EQ(ModeOf(dir.path / "fresh.kr"), 0640u);
  // The longest name a folder takes still has room for its side file.
  EXPECT_TRUE(FWriteAll(dir.path / std::string(250, 'n'), "x"));
  EXPECT_EQ(Read(dir.path / std::string(250, 'n')), "x");
}

TEST(FileCommit, AbandonedFileLeavesTheOldOneAndNoTrace) {
  ScratchDir dir;
  const fs::path path = dir.path / "chart.bmp";
  Write(path, "old\n");
  FILE* file = FileCreate(path.string(), true);
  ASSERT_NE(file, nullptr);
  std::fputs("half", file);
  FileAbandon(file);
  EXPECT_EQ(Read(path), "old\n");
  EXPECT_EQ(CountEntries(dir.path), 1u);
  // The same for a file still open when the program ends with an error.
  file = FileCreate(path.string(), true);
  ASSERT_NE(file, nullptr);
  std::fputs("half", file);
  // The false stands for an end with an error, so the open file is dropped and not committed.
  FinishOpenFiles(false);
  EXPECT_EQ(Read(path), "old\n");
  EXPECT_EQ(CountEntries(dir.path), 1u);
}

TEST(FileCommit, LinkStaysALinkAndItsFileChanges) {
  ScratchDir dir;
  Write(dir.path / "real.txt", "old\n");
  fs::create_symlink("real.txt", dir.path / "link.txt");
  ASSERT_TRUE(FWriteAll(dir.path / "link.txt", "new\n"));
  EXPECT_TRUE(fs::is_symlink(dir.path / "link.txt"));
  EXPECT_EQ(Read(dir.path / "real.txt"), "new\n");
  // Two entries are the link and its file; a third would be a side file left over.
  EXPECT_EQ(CountEntries(dir.path), 2u);
}

TEST(FileCommit, DevicesAreWrittenInPlace) {
  ASSERT_TRUE(FWriteAll("/dev/null", "text"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // On Linux this device opens normally but refuses every write for lack of space, so the failure
  // has to come back from the commit.
  EXPECT_FALSE(FWriteAll("/dev/full", "text"));
}

TEST(FileCommit, MissingFolderFailsWithItsReason) {
  ScratchDir dir;
  // Cleared first, so that an ENOENT left by an earlier call cannot make the check below pass.
  errno = 0;
  EXPECT_EQ(FileCreate((dir.path / "none" / "c.kr").string(), false), nullptr);
  EXPECT_EQ(errno, ENOENT);
}
