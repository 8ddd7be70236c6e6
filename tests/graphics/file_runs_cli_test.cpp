// Several chart files in one run of the real program, and the graphics settings that the settings file keeps
// of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/run_program.h"

namespace {

const std::vector<std::string> rgChart = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};

std::vector<std::string> Args(std::vector<std::string> more) {
  std::vector<std::string> args = rgChart;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The settings line that starts with the given switch, up to its comment.
std::string SettingLine(const std::string& text, const std::string& sw) {
  size_t i = text.find("\n" + sw + " ");
  if (i == std::string::npos) i = text.find("\n" + sw);
  if (i == std::string::npos) return "";
  size_t end = text.find(';', i);
  std::string line = text.substr(i + 1, end - i - 1);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string WithoutLine(std::string text, const std::string& start) {
  size_t i = text.find(start);
  if (i != std::string::npos) text.erase(i, text.find('\n', i) - i);
  return text;
}

TEST(FileRuns, SecondFileOfARunIsTheFirstAndSizesAreKept) {
  ScratchDir dir;
  ProgramRun run = RunProgramIn(dir, Args({"-Xp", "-Yq2", "-Xo a.eps", "-Xo b.eps", "-od", "s.kr"}));
  ASSERT_EQ(run.code, 0) << run.err;
  std::string a = dir.Read("a.eps"), b = dir.Read("b.eps");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a.find("%%Title: a.eps\n"), std::string::npos);
  EXPECT_EQ(WithoutLine(a, "%%Title:"), WithoutLine(b, "%%Title:"));
  std::string settings = dir.Read("s.kr");
  EXPECT_EQ(SettingLine(settings, ":Xw"), ":Xw 600 600");
  EXPECT_EQ(SettingLine(settings, ":Xs"), ":Xs 200");
  EXPECT_EQ(SettingLine(settings, ":Xb"), ":Xbc");

  run = RunProgramIn(dir, Args({"-XM", "-Yq2", "-Xo a.wmf", "-Xo b.wmf"}));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(dir.Read("a.wmf"), dir.Read("b.wmf"));
  // The sidebar widens the canvas of the chart only, also at a larger text scale.
  run = RunProgramIn(dir, Args({"-XS", "200", "-Xbw", "-Xo", "c.bmp", "-od", "s.kr"}));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(SettingLine(dir.Read("s.kr"), ":Xw"), ":Xw 600 600");
  run = RunProgramIn(dir, Args({"-XX", "_X", "-od", "s.kr"}));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(SettingLine(dir.Read("s.kr"), ":Xw"), ":Xw 600 600");
}

TEST(FileRuns, SettingsFileKeepsTheBitmapStyleAndThePaper) {
  // The style's own letter; the Windows style says which canvas it uses.
  struct Case {
    const char* sw;
    const char* line;
  } rgCase[] = {
      {"-Xbn", ":Xbn"}, {"-Xbc", ":Xbc"}, {"-Xbv", ":Xbv"}, {"-Xba", ":Xba"}, {"-Xbb", ":Xbb"}, {"-Xbw", ":Xbw"},
  };
  for (const Case& c : rgCase) {
    ScratchDir dir;
    ProgramRun run = RunProgramIn(dir, Args({c.sw, "_X", "-od", "s.kr"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(SettingLine(dir.Read("s.kr"), ":Xb"), c.line) << c.sw;
    // Read back and written again.
    run = RunProgramIn(dir, Args({"-i", "s.kr", "_X", "-od", "t.kr"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(SettingLine(dir.Read("t.kr"), ":Xb"), c.line) << c.sw;
  }
  // Metric paper sizes read back as centimetres: 30 cm is 11.811 inches.
  ScratchDir dir;
  ProgramRun run = RunProgramIn(dir, Args({"=Yv", "-YXp0", "30cm", "40cm", "-od", "s.kr"}));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(SettingLine(dir.Read("s.kr"), ":YXp0"), ":YXp0 30cm 40cm");
  run = RunProgramIn(dir, Args({"-i", "s.kr", "_Yv", "-od", "t.kr"}));
  ASSERT_EQ(run.code, 0) << run.err;
  std::string line = SettingLine(dir.Read("t.kr"), ":YXp0");
  EXPECT_EQ(line.substr(0, 12), ":YXp0 11.811") << line;
  EXPECT_NE(line.find(" 15.748"), std::string::npos) << line;
}

// The size netpbm reads from a bitmap file, "w by h", or "" when it cannot read it.
std::string SzNetpbmSize(const std::string& path) {
  std::string cmd = "bmptopnm -quiet '" + path + "' 2>/dev/null | head -c 20";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[64];
    size_t cb = fread(buf, 1, sizeof buf, p);
    out.assign(buf, cb);
    pclose(p);
  }
  int w = 0, h = 0;
  if (std::sscanf(out.c_str(), "P6 %d %d", &w, &h) != 2) return "";
  return std::to_string(w) + " by " + std::to_string(h);
}

// Commands that once overran, hung or lost their output: each ends with its exit code and a file that the
// independent readers accept, at the size the driver gives it.
TEST(FileRuns, HazardousCommandsEndWithReadableFiles) {
  struct Case {
    std::vector<std::string> args;
    const char* file;
    const char* size;  // Bitmap files: the size netpbm reads.
  } rgCase[] = {
      // Ring command lines that change the size or the canvas kind in mid-chart.
      {{"-XM1", "-Xw 4096", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      {{"-XM1", "-Xbb", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      // Or the device and style: the file is still written as the chart began.
      {{"-XM1", "-XM", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      {{"-XM1", "-Xp", "-Xbb", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      {{"-XM1", "-Xbn", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      // Fills whose colour equals the area's.
      {{"-XI0", "0.5", "1", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      {{"-YkO", "22", "22", "Gray", "-Xbb", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      // A grid that runs past the bottom of a low canvas.
      {{"-Zd", "-Xw", "600", "300", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "600 by 300"},
      {{"-YkO", "1", "1", "18", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      {{"-XZ", "Sun", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "600 by 600"},
      // A side of 0 is the default one, and a square chart then takes the smaller side.
      {{"-Xw", "800", "0", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "760 by 600"},
      {{"-Xw", "0", "400", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "560 by 400"},
      {{"-Xw", "800", "0", "-Z", "-Xbw", "-Xo", "o.bmp"}, "o.bmp", "800 by 600"},
      // Sides whose device units would not fit in 16 bits.
      {{"-Xw", "3000", "-XM", "-Xo", "b.wmf"}, "b.wmf", nullptr},
      {{"-Xw", "4000", "-X3", "-Xo", "b.tw"}, "b.tw", nullptr},
  };
  for (const Case& c : rgCase) {
    std::string label = c.args[0] + " " + c.args[1] + " " + c.args[2];
    ScratchDir dir;
    ProgramRun run = RunProgramIn(dir, Args(c.args));
    ASSERT_EQ(run.code, 0) << label << "\n" << run.err;
    std::string path = (dir.path / c.file).string();
    if (c.size != nullptr) {
      EXPECT_EQ(SzNetpbmSize(path), c.size) << label;
      continue;
    }
    std::string text = dir.Read(c.file);
    if (std::string(c.file) == "b.wmf") {
      // The canvas is held to 2730 pixels: 32760 units, within the signed 16-bit coordinates.
      ASSERT_GT(text.size(), 22u);
      int right = static_cast<unsigned char>(text[10]) | static_cast<unsigned char>(text[11]) << 8;
      EXPECT_EQ(right, 2730 * 12) << label;
      EXPECT_EQ(std::system(("wmf2svg -o '" + path + ".svg' '" + path + "' >/dev/null 2>&1").c_str()), 0) << label;
      continue;
    }
    // The wireframe keeps its right part: the border's right edge is a whole vertical segment at the largest x,
    // which lies within the 16-bit coordinates.
    std::istringstream in(text);
    std::vector<std::array<int, 6>> rgSeg;
    int maxX = 0;
    for (std::string line; std::getline(in, line);) {
      std::array<int, 6> v{};
      if (std::sscanf(line.c_str(), "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6) continue;
      rgSeg.push_back(v);
      maxX = std::max({maxX, v[0], v[3]});
    }
    EXPECT_LE(maxX, 32767) << label;
    bool fRightEdge = false;
    for (const auto& v : rgSeg) fRightEdge |= v[0] == maxX && v[3] == maxX && std::abs(v[4] - v[1]) > 30000;
    EXPECT_TRUE(fRightEdge) << label << ": largest x " << maxX;
  }
  if (std::system("command -v wmf2svg >/dev/null 2>&1") == 0) {
    ScratchDir dir;
    ProgramRun meta = RunProgramIn(dir, Args({"-XM1", "-Xbw", "-XM", "-Xo", "o.wmf"}));
    ASSERT_EQ(meta.code, 0) << meta.err;
    std::string path = (dir.path / "o.wmf").string();
    EXPECT_EQ(std::system(("wmf2svg -o '" + path + ".svg' '" + path + "' >/dev/null 2>&1").c_str()), 0);
  }
  ProgramRun run = RunProgram(Args({"-Xbw", "-Xo", "/dev/full"}));
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("File /dev/full could not be written completely."), std::string::npos) << run.err;
  // Font digits index a table: a negative setting is refused.
  run = RunProgram({"-YQ", "0", "-YXf", "-11111"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Value -11111 passed to parameter #1 of switch -YXf out of range."), std::string::npos)
      << run.err;
}

// The window widens the canvas by the sidebar while it is open; the settings written afterwards do not keep it.
TEST(FileRuns, WindowLeavesTheCanvasWithoutItsSidebar) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  ScratchDir dir;
  std::string chart;
  for (const std::string& word : rgChart) chart += " " + word;
  // Start the window, wait for it to be mapped, then leave it with Escape.
  std::string inner = std::string(KELVORAN_BINARY) + chart +
                      " -X -od w.kr >out.txt 2>err.txt & P=$!; W=; for i in 1 2 3 4 5 6 7 8 9 10; do sleep 1;"
                      " W=$(xdotool search --name Kelvoran 2>/dev/null | head -1); [ -n \"$W\" ] && break; done;"
                      " xdotool key --window \"$W\" Escape; wait $P";
  std::string cmd = "cd '" + dir.path.string() + "' && HOME='" + dir.path.string() +
                    "' ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a sh -c '" + inner + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.Read("err.txt");
  EXPECT_EQ(SettingLine(dir.Read("w.kr"), ":Xw"), ":Xw 600 600");
}

// The same for settings written from the window's own command line (Enter) while the window is still open.
TEST(FileRuns, WindowCommandLineWritesTheCanvasWithoutItsSidebar) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  ScratchDir dir;
  dir.Write("line.txt", "-od c.kr\n");
  std::string chart;
  for (const std::string& word : rgChart) chart += " " + word;
  // Enter reads the line and opens a second window; Escape in each window then ends the run.
  std::string inner = std::string(KELVORAN_BINARY) + chart +
                      " -X <line.txt >out.txt 2>err.txt & P=$!; W=; for i in 1 2 3 4 5 6 7 8 9 10; do sleep 1;"
                      " W=$(xdotool search --name Kelvoran 2>/dev/null | head -1); [ -n \"$W\" ] && break; done;"
                      " xdotool key --window \"$W\" Return; sleep 2;"
                      " for W in $(xdotool search --name Kelvoran 2>/dev/null); do xdotool key --window \"$W\" Escape;"
                      " sleep 0.5; done; wait $P";
  std::string cmd = "cd '" + dir.path.string() + "' && HOME='" + dir.path.string() +
                    "' ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a sh -c '" + inner + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.Read("err.txt");
  EXPECT_EQ(SettingLine(dir.Read("c.kr"), ":Xw"), ":Xw 600 600");
}

// Set and clear pixels of an X11 bitmap as xbmtopbm reads them.
std::pair<long, long> XbmCounts(const std::string& path) {
  std::string cmd = "xbmtopbm '" + path + "' 2>/dev/null | pnmtoplainpnm | tail -n +3";
  long cSet = 0, cClear = 0;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    for (int ch; (ch = fgetc(p)) != EOF;) {
      cSet += ch == '1';
      cClear += ch == '0';
    }
    pclose(p);
  }
  return {cSet, cClear};
}

// Files of two levels show every coloured line and glyph, in normal and in reversed colours; colour ASCII art
// keeps the colours.
TEST(FileRuns, TwoLevelAndTextFilesKeepEveryLine) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, Args({"-Xo", "n.xbm"})).code, 0);
  ASSERT_EQ(RunProgramIn(dir, Args({"-Xr", "-Xo", "r.xbm"})).code, 0);
  auto [cDarkNormal, cLightNormal] = XbmCounts((dir.path / "n.xbm").string());
  auto [cDarkReversed, cLightReversed] = XbmCounts((dir.path / "r.xbm").string());
  ASSERT_EQ(cDarkNormal + cLightNormal, 760L * 600);
  ASSERT_EQ(cDarkReversed + cLightReversed, 760L * 600);
  // Dark bits are the paper in normal colours and the drawing in reversed ones: the same drawing either way.
  EXPECT_GT(cLightNormal, 10000);
  EXPECT_NEAR(static_cast<double>(cDarkReversed), static_cast<double>(cLightNormal), 0.01 * cLightNormal);

  ASSERT_EQ(RunProgramIn(dir, Args({"-Xba", "-Xo", "a.txt"})).code, 0);
  std::string art = dir.Read("a.txt");
  std::string digits;
  for (char ch : art)
    if (ch != '\n' && digits.find(ch) == std::string::npos) digits += ch;
  EXPECT_GE(digits.size(), 6u) << digits;  // Paper, ink and the colours of signs, houses and objects.
}

}  // namespace

TEST(FileRuns, EveryBmpFileWrittenReadsBackAsABackground) {
  const std::vector<std::vector<std::string>> rgStyle = {{"-Xbw"}, {"-Xbb"}, {"-Xbb", "-Xm"}};
  for (const auto& style : rgStyle) {
    SCOPED_TRACE(style.back());
    ScratchDir dir;
    std::vector<std::string> write = Args({"-Xw", "200", "200", "-Xo", "w.bmp"});
    write.insert(write.end(), style.begin(), style.end());
    ASSERT_EQ(RunProgramIn(dir, write).code, 0);
    ProgramRun run = RunProgramIn(dir, Args({"-XI", "w.bmp", "-Xbw", "-Xo", "x.bmp"}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err.find("Windows bitmap"), std::string::npos) << run.err;
  }
}

namespace {

// A picture without -Xo asks for its file: an empty answer is a name that cannot be created and is asked again;
// the end of input leaves the picture unwritten, which is a failure.
TEST(FileRuns, TheFileNamePromptAsksAgainAndFailsAtTheEndOfInput) {
  std::vector<std::string> args = rgChart;
  args.push_back("-Xbw");
  ScratchDir dir;
  ProgramRun run = RunProgramIn(dir, args, "\nchart.bmp\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("Couldn't create output file: \n"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path / "chart.bmp"));
  run = RunProgramIn(dir, args, "\n");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_NE(run.err.find("No file name to write bitmap to."), std::string::npos) << run.err;
}

}  // namespace
