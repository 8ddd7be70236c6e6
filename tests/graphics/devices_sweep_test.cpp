// Chart modes drawn on each file device by the real program, every file opened by a reader that is not ours. The
// full cross of modes, options and devices is tools/sweep-devices; this keeps a quick sample of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

const std::vector<std::string> rgChart = {"-YQ", "0",    "-qa",   "1",   "1", "2000", "12:00",
                                          "0",   "0W00", "51N30", "-R0", "1", "2",    "3"};

bool FHave(const std::string& tools) {
  return std::system(("command -v " + tools + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> rg;
  for (std::string w; in >> w;) rg.push_back(w);
  return rg;
}

// The reader's command for a file of this kind, with %s for the path; empty when the reader is missing.
std::string SzReader(const std::string& ext) {
  if (ext == "bmp") return FHave("bmptopnm") ? "bmptopnm -quiet '%s' >/dev/null" : "";
  if (ext == "xbm") return FHave("xbmtopbm") ? "xbmtopbm '%s' >/dev/null" : "";
  if (ext == "eps" || ext == "ps")
    return FHave("gs") ? "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r72 -sDEVICE=ppmraw -sOutputFile=/dev/null '%s'"
                       : "";
  if (ext == "wmf")
    return FHave("wmf2svg") && FHave("wmf2gd") ? "wmf2svg -o '%s.svg' '%s' && wmf2gd -o '%s.png' '%s' >/dev/null" : "";
  return "";
}

std::string SzFill(std::string pattern, const std::string& path) {
  for (size_t i; (i = pattern.find("%s")) != std::string::npos;) pattern.replace(i, 2, path);
  return pattern;
}

TEST(DeviceSweep, ModesOnEachFileDeviceOpenInOtherReaders) {
  struct Case {
    const char* mode;
    const char* device;
    const char* ext;
  } rgCase[] = {
      {"-Xx", "-XM", "wmf"},                 // Heavy lines, filled wedges and merged polylines.
      {"-Nl -Xl", "-XM0", "wmf"},            // City labels that run past the page; no system fonts.
      {"-XG 270 -XC", "-XM", "wmf"},         // Long coastline polylines.
      {"-g -Xs 400 -Xw 300", "-Xp0", "ps"},  // A page, large glyphs on a small canvas.
      {"-XF -XX 30 20 -XU", "-Xp", "eps"},   // The sphere with all stars.
      {"-L -Xr", "-YXf 60060 -Xp", "eps"},   // Reversed colours; glyphs with system fonts.
      {"-Zd -Xw 1500 900", "", "xbm"},       // Bands on a two-level file.
      {"-XZ Moon -Xm", "-Xbb", "bmp"},       // The 16-colour palette canvas.
      {"-w -Xm", "-Xbb", "bmp"},             // Two colours only: no wedge fills.
      {"-K -XA -Xs 100", "-Xbw", "bmp"},     // The calendar with its aspect glyphs.
  };
  for (const Case& c : rgCase) {
    std::string label = std::string(c.mode) + " " + c.device;
    ScratchDir dir;
    std::vector<std::string> args = rgChart;
    for (const std::string& w : Words(std::string(c.mode) + " " + c.device)) args.push_back(w);
    std::string file = std::string("out.") + c.ext;
    args.insert(args.end(), {"-Xo", file});
    ProgramRun run = RunProgramIn(dir, args);
    ASSERT_EQ(run.code, 0) << label << "\n" << run.err;
    EXPECT_EQ(run.err.find("arning"), std::string::npos) << label << "\n" << run.err;
    ASSERT_GT(dir.Read(file).size(), 100u) << label;
    std::string reader = SzReader(c.ext);
    if (reader.empty()) continue;
    std::string path = (dir.path / file).string();
    EXPECT_EQ(std::system((SzFill(reader, path) + " 2>/dev/null").c_str()), 0) << label;
  }
}

// Labels that run past the edge of a metafile page are cut there, so a reader that sizes the picture by what is
// drawn keeps the page: the chart's frame lies along the picture's edges.
TEST(DeviceSweep, MetafileLabelsPastTheEdgeKeepThePage) {
  if (!FHave("wmf2gd") || !FHave("pngtopnm") || !FHave("pnmtoplainpnm"))
    GTEST_SKIP() << "libwmf-bin or netpbm is not installed";
  ScratchDir dir;
  std::vector<std::string> args = rgChart;
  args.insert(args.end(), {"-Nl", "-XM", "-Xo", "m.wmf"});
  ProgramRun run = RunProgramIn(dir, args);
  ASSERT_EQ(run.code, 0) << run.err;
  std::string path = (dir.path / "m").string();
  std::string command = "wmf2gd --maxwidth=600 --maxheight=600 --maxpect -o '" + path + ".png' '" + path +
                        ".wmf' >/dev/null 2>&1 && pngtopnm '" + path + ".png' | pnmtoplainpnm >'" + path + ".txt'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::istringstream in(dir.Read("m.txt"));
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  in >> magic >> w >> h >> maxval;
  ASSERT_EQ(magic, "P3");
  ASSERT_EQ(w, 600);
  ASSERT_EQ(h, 600);
  // Columns that are the frame's colour from top to bottom, nearly.
  std::vector<int> rgFrame(w, 0);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int r = 0, g = 0, b = 0;
      in >> r >> g >> b;
      rgFrame[x] += r == 191 && g == 191 && b == 191;
    }
  int left = -1, right = -1;
  for (int x = 0; x < w; x++)
    if (rgFrame[x] > h * 9 / 10) {
      if (left < 0) left = x;
      right = x;
    }
  EXPECT_GE(left, 0);
  EXPECT_LE(left, 3);
  EXPECT_GE(right, w - 4);
}

}  // namespace
