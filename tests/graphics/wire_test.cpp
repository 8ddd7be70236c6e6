// The wireframe device: segments stored through the primitives and written as a "TW#" text file.
#include "graphics/devices/wire.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/settings.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int cUnits = 10;  // Device units a pixel.

// A wireframe chart of w by h pixels set up as the driver does it.
struct WireFile {
  std::string path;
  WireFile(int w, int h, int64_t capacity = 8000000) {
    gs = GraphicOptions{};
    gi = GraphicState{};
    path = testing::TempDir() + "klvr_tw_" + std::to_string(getpid()) + ".tw";
    gs.nOutputDevice = gdevWireframe;
    gi.fToFile = 1;
    gi.nDeviceNow = gdevWireframe;
    gi.nUnitsPerPixel = cUnits;
    gs.nPixelsX = w * cUnits;
    gs.nPixelsY = h * cUnits;
    gi.nWireCapacity = capacity;
    gi.pDeviceBuffer.resize(static_cast<size_t>(capacity));
    WireBegin();
  }
  std::vector<std::string> Finish() {
    FILE* file = std::fopen(path.c_str(), "w");
    WriteWire(file);
    std::fclose(file);
    std::ifstream in(path);
    std::vector<std::string> rg;
    for (std::string s; std::getline(in, s);) rg.push_back(s);
    return rg;
  }
  ~WireFile() {
    std::remove(path.c_str());
    gs = GraphicOptions{};
    gi = GraphicState{};
    rgbbmp = rgbbmpDef;
  }
};

bool FSegment(const std::string& s) {
  std::istringstream in(s);
  int n = 0, v;
  while (in >> v) n++;
  return n == 6 && in.eof();
}

// Lines 3 on: the count of segment lines, and every other line in order.
int CountSegments(const std::vector<std::string>& rg, std::vector<std::string>* prgOther) {
  int n = 0;
  for (size_t i = 2; i < rg.size(); i++) {
    if (FSegment(rg[i]))
      n++;
    else
      prgOther->push_back(rg[i]);
  }
  return n;
}

TEST(WireDevice, FileHasItsFormAndCountsItsSegments) {
  std::vector<std::string> rg;
  {
    WireFile wire(60, 40);
    rgbbmp[colorBlue] = 0x204060;  // A changed palette entry is written as its values.
    DrawColor(colorWhite);
    DrawLine(0, 0, 100, 100);
    DrawLine(100, 100, 200, 0);
    DrawColor(colorOrange);
    DrawBox(10, 10, 50, 50, 1, 1);
    DrawPoint(30, 30);         // A zero-length segment.
    DrawBlock(0, 0, 40, 40);   // A filled rectangle draws nothing.
    DrawLine(0, 0, 40000, 0);  // Out of the 16-bit range: dropped.
    DrawColor(colorBlue);
    WireLine(-5, -5, -5, 5, 5, 5);
    rg = wire.Finish();
  }
  ASSERT_GE(rg.size(), 2u);
  EXPECT_EQ(rg[0], "TW#");
  std::vector<std::string> rgOther;
  int n = CountSegments(rg, &rgOther);
  EXPECT_EQ(rg[1], std::to_string(n));
  EXPECT_EQ(n, 2 + 4 + 1 + 1);
  EXPECT_EQ(rgOther, (std::vector<std::string>{"White", "Maize", "Rgb 96 64 32"}));
  EXPECT_EQ(rg[2], "White");
  EXPECT_EQ(rg[3], "0 0 0 100 100 0");
}

TEST(WireDevice, MonochromeAndGrayLevels) {
  struct Case {
    int fColor, fReverse;
    std::vector<std::string> rgOther;
  } rgCase[] = {
      {1, 0, {"GrayN 100"}},
      {1, 1, {"GrayN 155"}},
      {0, 0, {}},
  };
  for (const Case& c : rgCase) {
    WireFile wire(60, 40);
    gs.fColorGraphics = c.fColor;
    gs.fReverseColors = c.fReverse;
    DrawColor(100);  // Gray levels above the palette: stars by brightness.
    DrawLine(1, 2, 3, 4);
    std::vector<std::string> rg = wire.Finish();
    std::vector<std::string> rgOther;
    EXPECT_EQ(CountSegments(rg, &rgOther), 1);
    EXPECT_EQ(rgOther, c.rgOther) << c.fColor << c.fReverse;
  }
}

// The chart is abandoned with one message, also when the buffer cannot hold a single number (the first write at
// the buffer's start overflows), and the next chart starts afresh.
TEST(WireDevice, ChartThatOutgrowsTheBufferIsAbandoned) {
  int fLockExit = us.fLockExit;
  us.fLockExit = 1;
  for (const int capacity : {120, 1}) {
    WireFile wire(60, 40, capacity);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 100; i++) DrawLine(0, i, 10, i);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(FWireOverflow());
    const std::string message = "Wireframe would be more than " + std::to_string(capacity) + " bytes.";
    const size_t at = err.find(message);
    EXPECT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find(message, at + 1), std::string::npos) << "more than one message: " << err;
    EXPECT_TRUE(wire.Finish().empty());
    WireBegin();
    EXPECT_FALSE(FWireOverflow());
  }
  us.fLockExit = fLockExit;
}

}  // namespace
