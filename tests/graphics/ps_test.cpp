// The PostScript device: files drawn through the primitives, rendered by ghostscript.
#include "graphics/devices/ps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int cUnits = 11;  // Device units a pixel.

bool FHaveCommand(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string SzReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// An RGB picture as read from a binary PPM.
struct Picture {
  int w = 0, h = 0;
  std::string rgb;
  std::string At(int x, int y) const {
    char sz[32];
    size_t i = 3 * (static_cast<size_t>(y) * w + x);
    std::snprintf(sz, sizeof sz, "%d %d %d", static_cast<unsigned char>(rgb[i]), static_cast<unsigned char>(rgb[i + 1]),
                  static_cast<unsigned char>(rgb[i + 2]));
    return sz;
  }
};

// Renders the file at 72 dpi, one chart pixel a device pixel; the exit code of ghostscript comes back in code.
Picture Render(const std::string& path, int* code, std::string* err) {
  std::string ppm = path + ".ppm", log = path + ".log";
  std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r72 -sDEVICE=ppmraw -sOutputFile=" + ppm + " " + path +
                    " >" + log + " 2>&1";
  int rc = std::system(cmd.c_str());
  *code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  *err = SzReadFile(log);
  Picture pic;
  std::string data = SzReadFile(ppm);
  // The header: magic, width, height and maximum, each after white space or comment lines.
  std::vector<std::string> rgField;
  size_t i = 0;
  while (rgField.size() < 4 && i < data.size()) {
    if (data[i] == '#') {
      i = data.find('\n', i);
      if (i == std::string::npos) break;
    } else if (!std::isspace(static_cast<unsigned char>(data[i]))) {
      size_t j = i;
      while (j < data.size() && !std::isspace(static_cast<unsigned char>(data[j]))) j++;
      rgField.push_back(data.substr(i, j - i));
      i = j;
      continue;
    }
    i++;
  }
  if (rgField.size() == 4 && rgField[0] == "P6") {
    pic.w = std::atoi(rgField[1].c_str());
    pic.h = std::atoi(rgField[2].c_str());
    pic.rgb = data.substr(i + 1);
  }
  std::remove(ppm.c_str());
  std::remove(log.c_str());
  return pic;
}

// A PostScript chart of w by h pixels set up as the driver does it, page started and cleared to black.
struct PsFile {
  std::string path;
  PsFile(int w, int h, bool fEps, const std::string& name = "chart.eps", bool fClear = true) {
    gs = GraphicOptions{};
    gi = GraphicState{};
    static int iFile = 0;
    path = testing::TempDir() + "klvr_ps_" + std::to_string(getpid()) + "_" + std::to_string(++iFile) + ".ps";
    gs.nOutputDevice = gdevPostScript;
    gs.fPostScriptPage = fEps ? 0 : 1;
    gs.nPixelsX = w;
    gs.nPixelsY = h;
    gi.fToFile = 1;
    gi.nDeviceNow = gdevPostScript;
    gi.fEncapsulated = fEps ? 1 : 0;
    gi.nUnitsPerPixel = cUnits;
    gi.nTextSize = 2;
    gi.nGlyphUnit = 2;
    gi.szGraphicsFile = name;
    gi.fileGraphicsOut = std::fopen(path.c_str(), "w");
    PsBegin();
    if (fClear) DrawClearScreen();
  }
  std::string Finish() {
    PsEnd();
    std::fclose(gi.fileGraphicsOut);
    gi.fileGraphicsOut = nullptr;
    return SzReadFile(path);
  }
  ~PsFile() {
    if (gi.fileGraphicsOut != nullptr) std::fclose(gi.fileGraphicsOut);
    std::remove(path.c_str());
    gs = GraphicOptions{};
    gi = GraphicState{};
  }
};

int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  std::istringstream in(text);
  for (std::string s; std::getline(in, s);) n += s == line;
  return n;
}

// Device units of pixel p, at the pixel's centre.
int U(int p) {
  return p * cUnits + cUnits / 2;
}

TEST(PsDevice, EveryPrimitiveRendersWhereItWasDrawn) {
  if (!FHaveCommand("gs")) GTEST_SKIP() << "ghostscript (gs) is not installed";
  PsFile ps(100, 60, true);
  DrawColor(colorRed);
  DrawBlock(U(10), U(10), U(29), U(29));
  DrawColor(colorBlue);
  DrawEllipse2(U(60), U(10), U(80), U(30));
  DrawColor(colorGreen);
  DrawPoint(U(40), U(45));  // A dot, then lines on from it: the dot is the current point.
  DrawLine(U(40), U(45), U(90), U(45));
  DrawLine(U(90), U(45), U(90), U(55));
  DrawColor(colorWhite);
  DrawDash(U(5), U(55), U(35), U(55), 2);
  DrawCircle(U(2), U(2), U(97), U(57));
  DrawSpot(U(50), U(5));
  PsText(U(20), U(40), "A (b) \\c", 6);
  std::string text = ps.Finish();

  EXPECT_NE(text.find("(A \\(b\\) \\\\c)center\n"), std::string::npos);
  EXPECT_NE(text.find("[11 22]0 setdash\n"), std::string::npos);  // Dots a pixel long, gaps of two.
  EXPECT_NE(text.find(" t\n"), std::string::npos);
  int code = 0;
  std::string err;
  Picture pic = Render(ps.path, &code, &err);
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err, "");
  ASSERT_EQ(pic.w, 100);
  ASSERT_EQ(pic.h, 60);
  EXPECT_EQ(pic.At(20, 20), "255 0 0");  // The block.
  EXPECT_EQ(pic.At(70, 20), "0 0 255");  // The filled ellipse.
  EXPECT_EQ(pic.At(65, 45), "0 255 0");  // The line from the dot.
  EXPECT_EQ(pic.At(90, 50), "0 255 0");  // The line on from the current point.
  EXPECT_EQ(pic.At(45, 20), "0 0 0");    // Paper.
}

TEST(PsDevice, SecondFileOfARunIsWrittenLikeTheFirst) {
  auto draw = [](const std::string& name) {
    PsFile ps(50, 40, true, name);
    DrawColor(colorWhite);
    DrawLine(0, 0, 300, 200);
    DrawPoint(100, 100);
    DrawDash(10, 10, 200, 10, 3);
    std::string text = ps.Finish();
    return text.substr(text.find("%%Creator"));
  };
  std::string first = draw("a.eps"), second = draw("b.eps");
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountLines(first, "5 setlinewidth"), 1);
  EXPECT_EQ(CountLines(first, "1.00 1.00 1.00 c"), 1);
}

TEST(PsDevice, PageIsPlacedByTheSignOfTheLayout) {
  struct Case {
    int w, h, layout;
    const char* translate;
    bool fTurned;
    int layoutAfter;
  } rgCase[] = {
      {760, 600, 0, "606 776 translate", true, -1},  // Wider than high: turned, centred on the page.
      {600, 760, 0, "6 776 translate", false, 1},
      {760, 600, 2, "-74 696 translate", false, 2},  // Any positive layout is upright.
      {600, 600, -3, "606 696 translate", true, -3},
  };
  for (const Case& c : rgCase) {
    std::string text;
    {
      PsFile ps(c.w, c.h, false, "page.ps", false);
      gs.nPaperLayout = c.layout;
      gs.fPostScriptPage = 1;
      PsPageSetup();
      EXPECT_EQ(gs.nPaperLayout, c.layoutAfter) << c.translate;
      EXPECT_EQ(gs.nPixelsX, c.w * cUnits);
      text = ps.Finish();
    }
    EXPECT_EQ(CountLines(text, c.translate), 1) << c.translate;
    EXPECT_EQ(CountLines(text, "-90 rotate"), c.fTurned ? 1 : 0) << c.translate;
    EXPECT_EQ(CountLines(text, "%%BoundingBox: 9 9 603 783"), 1);
    EXPECT_EQ(CountLines(text, "showpage"), 1);
  }
}

TEST(PsDevice, StrokesComeInBatchesAndTitlesStayComments) {
  if (!FHaveCommand("gs")) GTEST_SKIP() << "ghostscript (gs) is not installed";
  PsFile ps(60, 60, true, "two\nlines.eps");
  DrawColor(colorWhite);
  for (int i = 0; i < 1200; i++) DrawLine(i % 600, 0, i % 600, 600);
  std::string text = ps.Finish();
  EXPECT_EQ(CountLines(text, "stroke"), 2);  // After the 1001st segment, then at the end.
  EXPECT_EQ(CountLines(text, "%%Title: two_lines.eps"), 1);
  int code = 0;
  std::string err;
  Render(ps.path, &code, &err);
  EXPECT_EQ(code, 0) << err;
}

}  // namespace
