// The Windows metafile device: files built through the primitives, read back record by record and opened by
// libwmf's readers.
#include "graphics/devices/metafile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/settings.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int cUnits = 12;  // Device units a pixel.
constexpr int mfPolyline = 0x0325, mfSetPixel = 0x041F, mfEllipse = 0x0418, mfEof = 0;

bool FHaveCommand(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string SzReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int Word(const std::string& b, size_t i) {
  return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8;
}
uint32_t Long(const std::string& b, size_t i) {
  return static_cast<uint32_t>(Word(b, i)) | static_cast<uint32_t>(Word(b, i + 2)) << 16;
}

struct Record {
  int function;
  uint32_t words;
  size_t at;  // Byte offset of the record.
};

// The records after the two headers; stops at the end record, or at a record that runs past the file.
std::vector<Record> Records(const std::string& b) {
  std::vector<Record> rg;
  for (size_t i = 22 + 18; i + 6 <= b.size();) {
    Record r{Word(b, i + 4), Long(b, i), i};
    rg.push_back(r);
    if (r.function == mfEof || r.words < 3) break;
    i += 2 * static_cast<size_t>(r.words);
  }
  return rg;
}

// A metafile chart of w by h pixels set up as the driver does it.
struct MetaFile {
  std::string path;
  MetaFile(int w, int h, int64_t capacity = 8000000) {
    gs = GraphicOptions{};
    gi = GraphicState{};
    static int iFile = 0;
    path = testing::TempDir() + "klvr_wmf_" + std::to_string(getpid()) + "_" + std::to_string(++iFile) + ".wmf";
    gs.nOutputDevice = gdevMetafile;
    gi.fToFile = 1;
    gi.nDeviceNow = gdevMetafile;
    gi.nUnitsPerPixel = cUnits;
    gi.nMetaCapacity = capacity;
    gi.pDeviceBuffer.resize(static_cast<size_t>(capacity));
    gs.nPixelsX = w * cUnits;
    gs.nPixelsY = h * cUnits;
    gs.nGlyphScalePct = 200 * cUnits;
    gi.nGlyphUnit = 2 * cUnits;
    gi.nTextSize = 2;
    gi.nTextStep = 2 * cUnits;
    DrawClearScreen();
  }
  std::string Finish() {
    FILE* file = std::fopen(path.c_str(), "wb");
    WriteMeta(file);
    std::fclose(file);
    return SzReadFile(path);
  }
  ~MetaFile() {
    std::remove(path.c_str());
    gs = GraphicOptions{};
    gi = GraphicState{};
  }
};

std::map<int, int> CountFunctions(const std::vector<Record>& rg) {
  std::map<int, int> count;
  for (const Record& r : rg) count[r.function]++;
  return count;
}

TEST(MetaDevice, FileOpensInLibwmfWithItsSizeAndTrueHeader) {
  if (!FHaveCommand("wmf2svg")) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
  MetaFile meta(760, 600);
  DrawColor(colorRed);
  DrawBlock(120, 120, 2400, 2400);
  DrawEllipse2(3000, 600, 4800, 2400);
  DrawCircle(600, 600, 6000, 6000);
  DrawColor(colorGreen);
  // A run of 40000 connected segments: more points than one polyline may hold.
  for (int i = 0; i < 40000; i++)
    DrawLine(600 + i % 2 * 1200, 3000 + i / 8, 600 + (i + 1) % 2 * 1200, 3000 + (i + 1) / 8);
  DrawPoint(5000, 5000);
  DrawFill(7000, 100, 0);
  MetaText(4000, 4000, 6, 6, "Kelvoran");
  std::string b = meta.Finish();

  ASSERT_GT(b.size(), 100u);
  EXPECT_EQ(Long(b, 0), 0x9AC6CDD7u);
  EXPECT_EQ(Word(b, 10), 760 * cUnits);
  EXPECT_EQ(Word(b, 12), 600 * cUnits);
  EXPECT_EQ(Word(b, 14), 760 * cUnits / 6);
  int check = 0;
  for (int i = 0; i < 10; i++) check ^= Word(b, 2 * i);
  EXPECT_EQ(Word(b, 20), check);
  EXPECT_EQ(Long(b, 28), b.size() / 2 - 11);
  EXPECT_EQ(Word(b, 32), 89);  // Fonts are on: 64 pens, 17 brushes, 8 fonts.
  std::vector<Record> rg = Records(b);
  ASSERT_FALSE(rg.empty());
  EXPECT_EQ(rg.back().function, mfEof);
  EXPECT_EQ(rg.back().at + 6, b.size());
  uint32_t cMax = 0;
  int cPolyPoints = 0;
  for (const Record& r : rg) {
    cMax = std::max(cMax, r.words);
    if (r.function == mfPolyline) {
      int cPoints = Word(b, r.at + 6);
      EXPECT_LT(cPoints, 32767);
      EXPECT_EQ(r.words, 4u + 2u * cPoints);
      cPolyPoints += cPoints;
    }
  }
  EXPECT_EQ(Long(b, 34), cMax);  // The largest record, a merged polyline.
  EXPECT_GT(cMax, 17u);
  EXPECT_GE(cPolyPoints, 40001);

  std::string svg = meta.path + ".svg";
  std::string cmd = "wmf2svg -o " + svg + " " + meta.path + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string text = SzReadFile(svg);
  std::remove(svg.c_str());
  int w = 0, h = 0;
  size_t i = text.find("<svg width=\"");
  ASSERT_NE(i, std::string::npos);
  std::sscanf(text.c_str() + i, "<svg width=\"%d\" height=\"%d\"", &w, &h);
  ASSERT_GT(w, 0);
  EXPECT_NEAR(static_cast<double>(h) / w, 600.0 / 760.0, 0.01) << w << " by " << h;
  if (FHaveCommand("wmf2gd")) {
    std::string png = meta.path + ".png";
    EXPECT_EQ(std::system(("wmf2gd -t png -o " + png + " " + meta.path + " >/dev/null 2>&1").c_str()), 0);
    std::remove(png.c_str());
  }
}

TEST(MetaDevice, SegmentsMergeOnlyInOneColourAndDash) {
  MetaFile meta(100, 100);
  DrawColor(colorWhite);
  DrawLine(0, 0, 120, 0);
  DrawLine(120, 0, 120, 120);
  DrawLine(120, 120, 0, 120);  // Three segments, one polyline of four points.
  DrawColor(colorRed);
  DrawLine(0, 120, 0, 0);        // Continues the run in another colour: a polyline of its own.
  DrawDash(0, 0, 60, 60, 2);     // And in another dash.
  DrawLine(500, 500, 500, 500);  // Zero length: an ellipse and a pixel.
  DrawLine(0, 0, 40000, 0);      // Does not fit in 16 bits: dropped.
  std::vector<Record> rg;
  std::string b = meta.Finish();
  rg = Records(b);
  std::vector<int> rgPoints;
  for (const Record& r : rg)
    if (r.function == mfPolyline) rgPoints.push_back(Word(b, r.at + 6));
  EXPECT_EQ(rgPoints, (std::vector<int>{4, 2, 2}));
  std::map<int, int> count = CountFunctions(rg);
  EXPECT_EQ(count[mfSetPixel], 4);  // Three polyline ends and the zero-length segment.
  EXPECT_EQ(count[mfEllipse], 1);
}

// The format wants every face name ended by a zero byte inside its record, names of even length too.
TEST(MetaDevice, FontFaceNamesEndInAZero) {
  constexpr int mfCreateFont = 0x02FB;
  constexpr size_t cbFontFields = 18;  // Height to pitch and family, before the face name.
  MetaFile meta(100, 100);
  std::string b = meta.Finish();
  int cFonts = 0, cEven = 0;
  for (const Record& r : Records(b)) {
    if (r.function != mfCreateFont) continue;
    cFonts++;
    std::string field = b.substr(r.at + 6 + cbFontFields, 2 * r.words - 6 - cbFontFields);
    size_t end = field.find('\0');
    ASSERT_NE(end, std::string::npos) << field;
    EXPECT_EQ(r.words, 12u + end / 2 + 1) << field.substr(0, end);
    cEven += end % 2 == 0;
  }
  EXPECT_EQ(cFonts, 8);
  EXPECT_GT(cEven, 0);
}

TEST(MetaDevice, SecondFileOfARunIsWrittenLikeTheFirst) {
  auto draw = []() {
    MetaFile meta(50, 50);
    DrawColor(colorWhite);
    DrawLine(0, 0, 300, 300);
    DrawLine(300, 300, 500, 100);
    return meta.Finish();
  };
  std::string first = draw();
  // The first file's run stays open at the end of its buffer: a fresh file must not continue it.
  std::string second = draw();
  EXPECT_EQ(first, second);
}

TEST(MetaDevice, ChartThatOutgrowsTheBufferIsAbandoned) {
  int fLockExit = us.fLockExit;
  us.fLockExit = 1;  // The error message then returns, and the chart is abandoned.
  {
    MetaFile meta(600, 600, 4000);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 1000; i++) DrawPoint(i, i);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(FMetaOverflow());
    EXPECT_NE(err.find("Metafile would be more than 4000 bytes."), std::string::npos) << err;
    EXPECT_EQ(meta.Finish(), "");
  }
  us.fLockExit = fLockExit;
  MetaFile meta(60, 60);
  EXPECT_FALSE(FMetaOverflow());
}

}  // namespace
