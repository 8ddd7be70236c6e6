// The graphic wheels drawn by the real program into BMP files, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// A 24-bit BMP file as read back: rows from the top, red, green and blue a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  bool Valid() const { return width > 0 && height > 0; }
  // Red, green and blue as 0xRRGGBB; -1 outside the picture.
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    const size_t i = 3 * (static_cast<size_t>(y) * width + x);
    return rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
  }
};

uint32_t Le32(const std::string& s, size_t i) {
  return static_cast<uint8_t>(s[i]) | static_cast<uint8_t>(s[i + 1]) << 8 | static_cast<uint8_t>(s[i + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[i + 3])) << 24;
}

Picture ReadBmp(const std::string& file) {
  Picture p;
  constexpr size_t cbHeader = 54;
  if (file.size() < cbHeader || file[0] != 'B' || file[1] != 'M') return p;
  const int w = static_cast<int>(Le32(file, 18)), h = static_cast<int>(Le32(file, 22));
  const uint32_t offset = Le32(file, 10);
  const int bits = static_cast<uint8_t>(file[28]) | static_cast<uint8_t>(file[29]) << 8;
  if (bits != 24 || w <= 0 || h <= 0) return p;
  const size_t row = (3 * static_cast<size_t>(w) + 3) / 4 * 4;
  if (file.size() < offset + row * h) return p;
  p.width = w;
  p.height = h;
  p.rgb.resize(3 * static_cast<size_t>(w) * h);
  for (int y = 0; y < h; y++) {
    const size_t src = offset + row * (h - 1 - y);  // Rows are stored from the bottom.
    for (int x = 0; x < w; x++) {
      const size_t d = 3 * (static_cast<size_t>(y) * w + x), s = src + 3 * static_cast<size_t>(x);
      p.rgb[d] = static_cast<uint8_t>(file[s + 2]);
      p.rgb[d + 1] = static_cast<uint8_t>(file[s + 1]);
      p.rgb[d + 2] = static_cast<uint8_t>(file[s]);
    }
  }
  return p;
}

const std::vector<std::string> kChart = {"-YQ", "0",    "-qa",   "1",   "1",    "2000",  "12:00",
                                         "0",   "0W00", "51N30", "-zi", "Test", "London"};
const std::vector<std::string> kSecondChart = {"-qa2", "6", "15", "1970", "12:00", "0", "0W00", "51N30"};

Picture DrawChart(std::vector<std::string> extra) {
  std::vector<std::string> args = kChart;
  args.insert(args.end(), extra.begin(), extra.end());
  for (const char* w : {"-Xbw", "-Xo", "o.bmp"}) args.push_back(w);
  ScratchDir dir;
  const ProgramRun run = RunProgramIn(dir, args);
  EXPECT_EQ(run.code, 0) << run.err;
  return ReadBmp(dir.Read("o.bmp"));
}

constexpr int kSunColour = 0x7F7F00;    // Palette orange, the Sun's default colour.
constexpr int kLightColour = 0xBFBFBF;  // Palette light gray, the highlight colour of the angle lines.

// Sun and Placidus Ascendant on 1 January 2000, 12:00 UT at 0 W, 51.5 N, and the Sun on 15 June 1970 at noon,
// as the ephemeris library's own test program gives them.
constexpr double rSunLon = 280.3689;
constexpr double rAscLon = 24.2873;
constexpr double rSunLon1970 = 83.9680;

// The screen point of a longitude at fraction r of a wheel with the Ascendant at the left, centre (c, c).
void WheelPoint(double lon, double r, int c, int* px, int* py) {
  const double a = (180.0 - lon + rAscLon) * 3.14159265358979323846 / 180.0;
  const double d = std::floor(r * c + 0.5) + 0.25;
  *px = c + static_cast<int>(d * std::cos(a));
  *py = c + static_cast<int>(d * std::sin(a));
}

// Whether a pixel of the colour lies within one pixel of (x, y).
bool FColourNear(const Picture& p, int x, int y, int colour) {
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (p.At(x + dx, y + dy) == colour) return true;
  return false;
}

TEST(GraphicWheel, SunPointStandsAtItsLongitudeAndAscendantLineIsHorizontalAtTheLeft) {
  const Picture p = DrawChart({"-R0", "1"});
  ASSERT_TRUE(p.Valid());
  EXPECT_EQ(p.width, 760);  // 600 for the wheel and 160 for the sidebar.
  EXPECT_EQ(p.height, 600);
  const int c = 299;  // Centre and radius of a 600 by 600 drawing area.
  int x = 0, y = 0;
  WheelPoint(rSunLon, 0.5, c, &x, &y);
  EXPECT_TRUE(FColourNear(p, x, y, kSunColour)) << "no Sun point at " << x << "," << y;
  // Nowhere else on the object-point circle.
  WheelPoint(rSunLon + 180.0, 0.5, c, &x, &y);
  EXPECT_FALSE(FColourNear(p, x, y, kSunColour));
  // The Ascendant-Descendant line runs along the centre row, inside the house ring.
  for (int d = 20; d < 180; d += 7) {
    EXPECT_EQ(p.At(c - d, c), kLightColour) << "left, " << d << " from the centre";
    EXPECT_EQ(p.At(c + d, c), kLightColour) << "right, " << d << " from the centre";
    EXPECT_NE(p.At(c - d, c - 3), kLightColour);
  }
}

TEST(GraphicWheel, RotationPutsTheChosenObjectAtTheLeft) {
  const Picture p = DrawChart({"-R0", "1", "-X1", "1"});  // Object 1, the Sun, at the left edge.
  ASSERT_TRUE(p.Valid());
  const int c = 299, d = 150;
  EXPECT_TRUE(FColourNear(p, c - d, c, kSunColour));
}

TEST(GraphicWheel, BiWheelDrawsBothChartsInTheirOwnRings) {
  std::vector<std::string> extra = kSecondChart;
  for (const char* w : {"-r2", "-R0", "1"}) extra.push_back(w);
  const Picture p = DrawChart(extra);
  ASSERT_TRUE(p.Valid());
  const int c = 299;
  int x = 0, y = 0;
  WheelPoint(rSunLon, 0.41, c, &x, &y);  // Chart 1, the inner ring.
  EXPECT_TRUE(FColourNear(p, x, y, kSunColour)) << "inner ring at " << x << "," << y;
  WheelPoint(rSunLon1970, 0.56, c, &x, &y);  // Chart 2, the outer ring.
  EXPECT_TRUE(FColourNear(p, x, y, kSunColour)) << "outer ring at " << x << "," << y;
  // Chart 1's Sun is not in the outer ring.
  WheelPoint(rSunLon, 0.56, c, &x, &y);
  EXPECT_FALSE(FColourNear(p, x, y, kSunColour));
}

}  // namespace

namespace {

// The chart drawn as encapsulated PostScript with an installed text font, so that every text line of the chart
// is written as a string of its own.
std::string DrawTextsAsPostScript(std::vector<std::string> extra) {
  std::vector<std::string> args = kChart;
  args.insert(args.end(), extra.begin(), extra.end());
  for (const char* w : {"-YXf", "60000", "-Xp", "-Xo", "c.eps"}) args.push_back(w);
  ScratchDir dir;
  const ProgramRun run = RunProgramIn(dir, args);
  EXPECT_EQ(run.code, 0) << run.err;
  return dir.Read("c.eps");
}

bool FHasText(const std::string& ps, const std::string& text) {
  return ps.find("(" + text + ")center") != std::string::npos;
}

TEST(GraphicSidebar, ShowsTheChartsDateCuspsAndPositions) {
  const std::string ps = DrawTextsAsPostScript({"-R0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  ASSERT_FALSE(ps.empty());
  for (const char* sz :
       {"Kelvoran 7.30", "Test", "Sat January 1, 2000", "London", "Placidus houses", "Tropical, Geocentric",
        "Julian Day: 2451545.00000", " 1st house: ", "24Ari17", "Sun : ", "10Cap22", "Yang: 6, Yin: 4"})
    EXPECT_TRUE(FHasText(ps, sz)) << sz;
  // With the sidebar on, the chart information is not repeated in a header line.
  EXPECT_EQ(ps.find("Test, Sat Jan"), std::string::npos);
}

TEST(GraphicSidebar, WithoutTheSidebarTheHeaderLineCarriesTheChart) {
  const std::string ps = DrawTextsAsPostScript({"-v0"});
  ASSERT_FALSE(ps.empty());
  EXPECT_FALSE(FHasText(ps, "Kelvoran 7.30"));
  EXPECT_NE(ps.find("(Test, Sat Jan  1 2000 12:00pm \\(ST Zone 0W\\) London "), std::string::npos);
}

TEST(GraphicSidebar, RelationshipWheelsTitleEveryChart) {
  std::vector<std::string> extra = kSecondChart;
  extra.push_back("-r2");
  const std::string ps = DrawTextsAsPostScript(extra);
  EXPECT_TRUE(FHasText(ps, "#1: Inner Ring + Houses"));
  EXPECT_TRUE(FHasText(ps, "#2: Outer Ring + Planets"));
  EXPECT_TRUE(FHasText(ps, "Mon June 15, 1970"));
}

}  // namespace

namespace {

const std::vector<std::string> kTenBodies = {"-R0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(GraphicSectors, NumberTheSectorsAndListEachObjectsSector) {
  const std::string ps = DrawTextsAsPostScript(With(kTenBodies, {"-l"}));
  ASSERT_FALSE(ps.empty());
  for (const char* sz : {"1", "18", "36", "+", "-"}) EXPECT_TRUE(FHasText(ps, sz)) << sz;
  EXPECT_TRUE(FHasText(ps, "  9"));      // The Sun's row: sector 9, just past the upper culmination.
  EXPECT_TRUE(FHasText(ps, "10Cap22"));  // The sidebar lists the cast positions again, not sector positions.
}

TEST(GraphicGrid, DiagonalHoldsTheObjectsAndTheBorderStaysDespiteNoBorder) {
  const std::string ps = DrawTextsAsPostScript(With(kTenBodies, {"-g", "-YXg", "0", "-Xs", "300", "-Xu"}));
  ASSERT_FALSE(ps.empty());
  for (const char* sz : {"Cap 10", "Sco 13", "Tau 10"}) EXPECT_TRUE(FHasText(ps, sz)) << sz;
  const Picture p = DrawChart(With(kTenBodies, {"-g", "-Xu"}));
  ASSERT_TRUE(p.Valid());
  EXPECT_EQ(p.width, p.height);
  EXPECT_EQ(p.At(0, p.height / 2), kLightColour);
  EXPECT_EQ(p.At(p.width - 1, p.height / 2), kLightColour);
}

}  // namespace

namespace {

// Charts whose drawing once could not finish or read outside its tables: each must be written whole.
TEST(GraphicWheel, AwkwardSettingsStillGiveAWholeChart) {
  const std::vector<std::vector<std::string>> rgCase = {
      {"-XI0", "0.5", "1"},               // A fill so weak that it blends into the paper.
      {"-YkO", "22", "22", "8", "-Xbb"},  // A sign whose fill colour is the paper's.
      {"-F", "Mars", "Ari", "10", "-F", "Jupiter", "Ari", "10", "-Ao", "Con", "0.0001", "-Xi"},  // Tiny orb.
      {"_R", "19", "-F", "19", "Ari", "0", "-l"},  // A point at sector position 0 in the sector chart.
      {"-YXv", "2", "0", "11"},                    // Moire decoration of size 0.
      {"-zi", std::string(300, 'N'), "x"},         // A name longer than any line.
      {"-YRd", "2147483647"},                      // House divisions far finer than a pixel.
  };
  for (const auto& c : rgCase) {
    std::vector<std::string> args = kChart;
    args.insert(args.end(), kTenBodies.begin(), kTenBodies.end());
    args.insert(args.end(), c.begin(), c.end());
    for (const char* w : {"-Xbw", "-Xo", "o.bmp"}) args.push_back(w);
    ScratchDir dir;
    const ProgramRun run = RunProgramIn(dir, args);
    EXPECT_EQ(run.code, 0) << c[0] << " " << run.err;
    EXPECT_FALSE(dir.Read("o.bmp").empty()) << c[0];
  }
}

}  // namespace

namespace {

constexpr int kMarsColour = 0xFF0000;  // Palette red, Mars's default colour.

// The rotation object stands at the left (or the top) on both wheels: on the house wheel the angles are house
// positions, so the rotation must be the object's house position too.
TEST(GraphicWheel, RotationObjectStandsAtTheLeftOrTopOnBothWheels) {
  struct Case {
    std::vector<std::string> args;
    int dx, dy;  // Direction of the expected point from the centre.
  };
  const std::vector<Case> rgCase = {
      {{"-X1", "Mars"}, -1, 0},
      {{"-w", "-X1", "Mars"}, -1, 0},
      {{"-w", "-X2", "Mars"}, 0, -1},
  };
  for (const Case& t : rgCase) {
    std::vector<std::string> extra = {"-R0", "5"};
    extra.insert(extra.end(), t.args.begin(), t.args.end());
    const Picture p = DrawChart(extra);
    ASSERT_TRUE(p.Valid());
    const int c = 299, d = 150;  // The object-point circle at 0.5 of the radius.
    EXPECT_TRUE(FColourNear(p, c + t.dx * d, c + t.dy * d, kMarsColour)) << t.args[t.args.size() - 2];
  }
}

// Share of the less common of the two values among the bits of a picture's pixel data.
double MinorityShare(const std::string& bits) {
  size_t cOne = 0;
  for (unsigned char b : bits)
    for (int i = 0; i < 8; i++) cOne += (b >> i) & 1;
  const size_t cAll = 8 * bits.size();
  return cAll == 0 ? 1.0 : static_cast<double>(std::min(cOne, cAll - cOne)) / static_cast<double>(cAll);
}

// The bytes of an X11 bitmap source file's hexadecimal list.
std::string XbmBits(const std::string& text) {
  std::string bits;
  for (size_t i = text.find("0x"); i != std::string::npos; i = text.find("0x", i + 2))
    bits.push_back(static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16)));
  return bits;
}

// Files that keep only ink and paper get no wedge fill: a filled ring would turn the sign ring and the house
// ring into ink and hide the glyphs on them. The wheel's lines and glyphs cover only a small part.
TEST(GraphicWheel, TwoLevelFilesHaveNoWedgeFill) {
  for (const char* file : {"o.bmp", "o.xbm"}) {
    std::vector<std::string> args = kChart;
    args.insert(args.end(), kTenBodies.begin(), kTenBodies.end());
    if (std::string(file) == "o.bmp")
      for (const char* w : {"-Xm", "-Xbb"}) args.push_back(w);
    for (const char* w : {"-Xo", file}) args.push_back(w);
    ScratchDir dir;
    const ProgramRun run = RunProgramIn(dir, args);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string data = dir.Read(file);
    ASSERT_GT(data.size(), 62u) << file;
    const std::string bits = std::string(file) == "o.bmp" ? data.substr(Le32(data, 10)) : XbmBits(data);
    EXPECT_LT(MinorityShare(bits), 0.15) << file;
  }
}

}  // namespace

namespace {

struct PsText {
  int x, y;
  std::string text;
};

// The text strings of a PostScript chart with their places, in the order drawn.
std::vector<PsText> PsTexts(const std::string& ps) {
  std::vector<PsText> rg;
  for (size_t end = ps.find(")center"); end != std::string::npos; end = ps.find(")center", end + 1)) {
    const size_t open = ps.rfind('(', end), line = ps.rfind('\n', open);
    if (open == std::string::npos || line == std::string::npos) continue;
    PsText t{};
    if (std::sscanf(ps.c_str() + line + 1, "%d %d(", &t.x, &t.y) != 2) continue;
    t.text = ps.substr(open + 1, end - open - 1);
    rg.push_back(t);
  }
  return rg;
}

// Fortune has no sector of its own: its row lists its position and latitude and ends there, while the Sun's row
// ends with the Sun's sector.
TEST(GraphicSectors, PointsWithoutADailyCircleAreListedWithoutASector) {
  const std::vector<PsText> rg =
      PsTexts(DrawTextsAsPostScript(With(kTenBodies, {"_R", "19", "-F", "19", "Ari", "0", "-l"})));
  const auto rowEnd = [&](const std::string& name) {
    int y = -1;
    std::string last;
    for (const PsText& t : rg) {
      if (t.text == name) y = t.y;
      if (t.y == y) last = t.text;
    }
    return y < 0 ? std::string("(no row)") : last;
  };
  EXPECT_EQ(rowEnd("Sun : "), "  9");
  EXPECT_EQ(rowEnd("Fort: "), "+ 0:00'");
}

}  // namespace
