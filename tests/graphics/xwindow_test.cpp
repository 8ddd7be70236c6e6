// The chart window as a real window on a virtual X server: keys typed with xdotool, a screenshot with xwd.
#include "graphics/window/xwindow.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/cast.h"
#include "cli/run_program.h"
#include "core/model/consts.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/records.h"

namespace {

bool FHaveCommand(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string SzReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A virtual X server for the test: DISPLAY points at it while it lives.
struct VirtualDisplay {
  pid_t pid = -1;
  std::string szDisplay;
  VirtualDisplay() {
    int fd[2];
    if (pipe(fd) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(fd[0]);
      std::string szFd = std::to_string(fd[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", szFd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fd[1]);
    // The server writes its display number and a newline once it accepts connections.
    std::string szNumber;
    for (char ch = 0; szNumber.find('\n') == std::string::npos;) {
      ssize_t cb = read(fd[0], &ch, 1);
      if (cb == 1)
        szNumber += ch;
      else if (cb == 0 || errno != EINTR)
        break;
    }
    close(fd[0]);
    if (szNumber.find('\n') != std::string::npos) szDisplay = ":" + szNumber.substr(0, szNumber.find('\n'));
    if (!szDisplay.empty()) setenv("DISPLAY", szDisplay.c_str(), 1);
  }
  ~VirtualDisplay() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// A chart for noon UT of a day of 1990 at 51.5 N, with the graphics reset to a 760 by 600 wheel.
void CastNoonChart1990(int nMonth, int nDay) {
  ciCore = ChartInfo{};
  ciCore.nMonth = nMonth;
  ciCore.nDay = nDay;
  ciCore.nYear = 1990;
  ciCore.rTime = 12.0;
  ciCore.rLatitude = 51.5;
  ciMain = ciCore;
  CastChart(1);
  gs = GraphicOptions{};
  gi = GraphicState{};
  gi.nGraphMode = gmodeWheel;
  gs.nPixelsX = 760;
  gs.nPixelsY = 600;
}

// Opens the window; a display that does not open fails the test instead of ending the test program.
bool FBeginWindow() {
  const int fLockExit = us.fLockExit;
  us.fLockExit = 1;
  const bool fOpen = BeginX();
  us.fLockExit = fLockExit;
  return fOpen;
}

TEST(Window, OpensDrawsTheChartAndAnswersKeys) {
  if (!FHaveCommand("Xvfb") || !FHaveCommand("xdotool") || !FHaveCommand("xwd") || !FHaveCommand("xwdtopnm"))
    GTEST_SKIP() << "Xvfb, xdotool, xwd or xwdtopnm is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.szDisplay.empty()) << "Xvfb did not start";
  CastNoonChart1990(7, 4);
  ASSERT_TRUE(FBeginWindow());

  std::string shot = testing::TempDir() + "klvr_win_" + std::to_string(getpid()) + ".ppm";
  // Once the window shows: the pointer into it, one day on, a larger glyph scale, a screenshot, then Escape.
  std::string script =
      "W=$(xdotool search --sync --onlyvisible --name '^Kelvoran$' | head -1); "
      "xdotool mousemove --window $W 99 99; sleep 0.5; xdotool key plus greater braceleft; sleep 0.5; "
      "xwd -id $W -silent | xwdtopnm >" +
      shot + " 2>/dev/null; xdotool key Escape";
  std::string cmd = "(" + script + ") >/dev/null 2>&1 &";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  alarm(60);  // A loop that never hears its keys ends the test program instead of hanging it.
  InteractX();
  alarm(0);
  EndX();

  EXPECT_EQ(ciMain.nDay, 5);  // '+' moved the chart one day on.
  EXPECT_EQ(gs.nGlyphScalePct, 300);
  EXPECT_EQ(gs.rViewRotation, 1.0);  // '{' turned the view on by the step.
  // The key help says so, and that 'Y' opens the biorhythm chart.
  ProgramRun help = RunProgram({"-YQ", "0", "-HX"});
  EXPECT_NE(help.out.find("Press '{' and '}' to increase/decrease the rotation"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("Press 'Y' to switch to the biorhythm chart"), std::string::npos);
  std::string ppm = SzReadFile(shot);
  std::remove(shot.c_str());
  int w = 0, h = 0, cWhite = 0;
  char szMagic[3] = {};
  int cbHeader = 0;
  ASSERT_EQ(std::sscanf(ppm.c_str(), "%2s %d %d 255%n", szMagic, &w, &h, &cbHeader), 3) << ppm.substr(0, 40);
  EXPECT_STREQ(szMagic, "P6");
  constexpr int cBorder = 5;  // The screenshot takes in the window's border.
  EXPECT_EQ(w, 760 + 2 * cBorder);
  EXPECT_EQ(h, 600 + 2 * cBorder);
  const std::string rgb = ppm.substr(static_cast<size_t>(cbHeader) + 1);
  ASSERT_GE(rgb.size(), static_cast<size_t>(3 * w * h));
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) cWhite += rgb.compare(i, 3, "\xff\xff\xff") == 0;
  EXPECT_GT(cWhite, 1000);  // The wheel's circles and lines.
  // Inside the chart's own border: black paper.
  EXPECT_EQ(rgb.substr(3 * (static_cast<size_t>(cBorder + 8) * w + cBorder + 8), 3), std::string(3, '\0'));
  gs = GraphicOptions{};
  gi = GraphicState{};
}

// The pixels of a binary PPM screenshot that are pure white, or -1 when it cannot be read.
int CountWhite(const std::string& path) {
  std::string ppm = SzReadFile(path);
  int w = 0, h = 0, cbHeader = 0;
  char szMagic[3] = {};
  if (std::sscanf(ppm.c_str(), "%2s %d %d 255%n", szMagic, &w, &h, &cbHeader) != 3 || cbHeader <= 0) return -1;
  const std::string rgb = ppm.substr(static_cast<size_t>(cbHeader) + 1);
  if (rgb.size() < static_cast<size_t>(3 * w * h)) return -1;
  int c = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) c += rgb.compare(i, 3, "\xff\xff\xff") == 0;
  return c;
}

// Month steps from the last day of March, both delete keys clearing the window, the clicked place and the tilt
// held at their limits, the heliocentric key, and the aspect grid sized by its own cell count.
TEST(Window, MonthStepsDeleteKeysPolesAndGridSize) {
  if (!FHaveCommand("Xvfb") || !FHaveCommand("xdotool") || !FHaveCommand("xwd") || !FHaveCommand("xwdtopnm"))
    GTEST_SKIP() << "Xvfb, xdotool, xwd or xwdtopnm is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.szDisplay.empty()) << "Xvfb did not start";
  CastNoonChart1990(3, 31);
  gs.nAspectGridCells = 10;
  ASSERT_TRUE(FBeginWindow());

  std::string base = testing::TempDir() + "klvr_win2_" + std::to_string(getpid());
  std::string shotDel = base + "_del.ppm", shotShown = base + "_shown.ppm", shotBack = base + "_back.ppm";
  auto shot = [](const std::string& path) {
    return "sleep 0.5; xwd -id $W -silent | xwdtopnm >" + path + " 2>/dev/null; ";
  };
  std::string szTiltDown;  // Fourteen steps of 7 degrees would pass the pole.
  for (int i = 0; i < 14; i++) szTiltDown += " bracketleft";
  // Paused, the month unit and two steps back; Delete, a redraw, BackSpace; a middle click on the top row of the
  // world map; the globe tilted down; the grid; Escape.
  std::string script =
      "W=$(xdotool search --sync --onlyvisible --name '^Kelvoran$' | head -1); "
      "xdotool mousemove --window $W 99 99; sleep 0.5; xdotool key p percent minus; sleep 0.3; xdotool key minus; "
      "sleep 0.3; xdotool key Delete; " +
      shot(shotDel) + "xdotool key space; " + shot(shotShown) + "xdotool key BackSpace; " + shot(shotBack) +
      "xdotool key W; sleep 0.5; xdotool mousemove --window $W 0 0 click 2; sleep 0.3; xdotool key h; sleep 0.3; "
      "xdotool key G 7" +
      szTiltDown + "; sleep 0.3; xdotool key A; sleep 0.5; xdotool key Escape";
  std::string cmd = "(" + script + ") >/dev/null 2>&1 &";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  alarm(60);
  InteractX();
  alarm(0);
  EndX();

  // March 31 less a month is February 28, less another January 28.
  EXPECT_EQ(ciMain.nMonth, 1);
  EXPECT_EQ(ciMain.nDay, 28);
  EXPECT_EQ(ciMain.nYear, 1990);
  int cDel = CountWhite(shotDel), cShown = CountWhite(shotShown), cBack = CountWhite(shotBack);
  for (const std::string& path : {shotDel, shotShown, shotBack}) std::remove(path.c_str());
  constexpr int cBorder = 5, cSide = 760 + 2 * cBorder, cHeight = 600 + 2 * cBorder;
  const int cBorderPixels = cSide * cHeight - 760 * 600;  // The window's white border.
  EXPECT_EQ(cDel, cBorderPixels) << "Delete should leave the window empty";
  EXPECT_GT(cShown, cBorderPixels + 1000);
  EXPECT_EQ(cBack, cBorderPixels) << "BackSpace should leave the window empty";
  // The click at the map's top left corner is held at the pole and at 180 degrees.
  EXPECT_EQ(ciMain.rLatitude, 90.0);
  EXPECT_EQ(ciMain.rLongitude, 180.0);
  EXPECT_EQ(gs.rViewTilt, -90.0);
  // 'h' is the -h switch: the Sun at the centre and the Earth shown in its place.
  EXPECT_EQ(us.objCentral, objSun);
  EXPECT_EQ(ignore[objSun], 1);
  EXPECT_EQ(ignore[objEarth], 0);
  SetCentric(objEarth);
  // The grid of ten cells at glyph scale 200: 14 x 2 x 10 + 1 pixels a side.
  EXPECT_EQ(gs.nPixelsX, 281);
  EXPECT_EQ(gs.nPixelsY, 281);
  gs = GraphicOptions{};
  gi = GraphicState{};
}

}  // namespace
