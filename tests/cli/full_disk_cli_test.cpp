// Every file the program writes, on a file system that is full: the command fails and the old file stays.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

namespace fs = std::filesystem;

// A small file system of its own in a scratch folder; needs root, and is unmounted when the object goes.
struct SmallDisk {
  ScratchDir dir;
  fs::path root = dir.path / "disk";
  bool fMounted = false;
  SmallDisk() {
    fs::create_directory(root);
    fMounted = geteuid() == 0 && mount("tmpfs", root.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (fMounted) umount2(root.c_str(), MNT_DETACH);
  }
  // Fills the disk to its last byte.
  void Fill() const {
    FILE* file = std::fopen((root / "fill").c_str(), "wb");
    std::vector<char> block(512, 'f');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
    }
    std::fclose(file);
    // The last partial block may still have taken a byte or two: fill what is left one byte at a time.
    file = std::fopen((root / "fill2").c_str(), "wb");
    if (file != nullptr) {
      while (std::fputc('f', file) != EOF && std::fflush(file) == 0) {
      }
      std::fclose(file);
    }
  }
  void Empty() const {
    fs::remove(root / "fill");
    fs::remove(root / "fill2");
  }
};

}  // namespace

TEST(FullDiskCli, EveryWriterLeavesTheOldFileWhole) {
  SmallDisk disk;
  if (!disk.fMounted) GTEST_SKIP() << "mounting a file system needs root";
  const std::string out = (disk.root / "out").string();
  const std::string zi(2000, 'x');
  const std::vector<std::vector<std::string>> rgArgs = {
      {"-o", out},
      {"-o0", out},
      {"-oa", out},
      {"-zi", zi, "y", "-od", out},
      {"-os", out},
      {"-Xbw", "-Xo", out},
      {"-Xbb", "-Xm", "-Xo", out},
      {"-Xbn", "-Xo", out},
      {"-Xba", "-Xo", out},
      {"-Xp", "-Xo", out},
      {"-XM", "-Xo", out},
      {"-X3", "-Xo", out},
  };
  const std::string old = "@KI730  ; a chart that must survive\n-qj 2451545\n";
  for (const auto& args : rgArgs) {
    SCOPED_TRACE(args[args.size() - 2]);
    disk.dir.Write("disk/out", old);
    disk.Fill();
    std::vector<std::string> line = {"-YQ", "0", "-qj", "2451545"};
    line.insert(line.end(), args.begin(), args.end());
    ProgramRun run = RunProgramIn(disk.dir, line);
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(disk.dir.Read("disk/out"), old);
    disk.Empty();
    std::vector<std::string> rgLeft;
    for (const auto& entry : fs::directory_iterator(disk.root)) rgLeft.push_back(entry.path().filename().string());
    EXPECT_EQ(rgLeft, std::vector<std::string>{"out"});
  }
}
