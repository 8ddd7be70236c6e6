// Background and world-map pictures painted into the true-colour canvas of a bitmap file.
#include "graphics/background.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "graphics/bitmap.h"
#include "graphics/palette.h"
#include "graphics/records.h"

namespace {

constexpr int kvRed = 0x0000FF, kvBlue = 0xFF0000, kvGreen = 0x00FF00, kvGray = 0x808080;

// A true-colour canvas of a bitmap file, cleared to black paper.
struct Canvas {
  Canvas(int w, int h) {
    gs = GraphicOptions{};
    gi = GraphicState{};
    gi.fToFile = 1;
    gi.nDeviceNow = gdevBitmap;
    gi.fCanvasRgbNow = 1;
    gs.nPixelsX = w;
    gs.nPixelsY = h;
    FAllocateBmp(gi.bmpCanvas, w, h);
    gi.nCanvasX = w;
    gi.nCanvasY = h;
    BmpSetAll(gi.bmpCanvas, 0);
    gi.kPaper = colorBlack;
  }
  ~Canvas() {
    gs = GraphicOptions{};
    gi = GraphicState{};
  }
};

// A picture of w by h whose pixels take the colours in reading order.
void MakePicture(Bitmap& bmp, int w, int h, const std::vector<int>& rgkv) {
  FAllocateBmp(bmp, w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) BmpSetXY(bmp, x, y, rgkv[static_cast<size_t>(y * w + x) % rgkv.size()]);
}

std::string Row(int y) {
  std::string sz;
  for (int x = 0; x < gi.bmpCanvas.xSize; x++) {
    int kv = BmpGetXY(gi.bmpCanvas, x, y);
    sz += kv == kvRed ? 'r' : kv == kvBlue ? 'b' : kv == kvGreen ? 'g' : kv == kvGray ? 'y' : kv == 0 ? '.' : '?';
  }
  return sz;
}

TEST(Background, PictureIsFittedStretchedOrFilled) {
  struct Case {
    int fit;
    const char* rgRow[4];
  } rgCase[] = {
      {0, {"rrrrbbbb", "rrrrbbbb", "ggggyyyy", "ggggyyyy"}},   // Stretched.
      {-1, {"..rrbb..", "..rrbb..", "..ggyy..", "..ggyy.."}},  // Fitted inside, centred across.
      {1, {"rrrrbbbb", "rrrrbbbb", "rrrrbbbb", "rrrrbbbb"}},   // Filling: the middle strip of the picture.
  };
  for (const Case& c : rgCase) {
    Canvas canvas(8, 4);
    MakePicture(gi.bmpBackdrop, 2, 2, {kvRed, kvBlue, kvGreen, kvGray});
    gs.rBackdropTransPct = 100.0;
    gs.nBackdropFit = c.fit;
    EXPECT_EQ(FBmpDrawBack(nullptr), 1);
    for (int y = 0; y < 4; y++) EXPECT_EQ(Row(y), c.rgRow[y]) << "fit " << c.fit << " row " << y;
  }
}

TEST(Background, BlendFollowsThePictureThePaperAndTheWeight) {
  Canvas canvas(4, 4);
  MakePicture(gi.bmpBackdrop, 2, 2, {0x0000FE});
  gs.rBackdropTransPct = 50.0;
  EXPECT_EQ(FBmpDrawBack(nullptr), 1);
  EXPECT_EQ(BmpGetXY(gi.bmpCanvas, 2, 2), 0x00007F);
  MakePicture(gi.bmpBackdrop, 2, 2, {0xFE0000});  // Another picture of the same size.
  EXPECT_EQ(FBmpDrawBack(nullptr), 1);
  EXPECT_EQ(BmpGetXY(gi.bmpCanvas, 2, 2), 0x7F0000);
  gs.rBackdropTransPct = 0.0;
  EXPECT_EQ(FBmpDrawBack(nullptr), 0);
  gs.rBackdropTransPct = 100.0;
  gi.fCanvasRgbNow = 0;
  EXPECT_EQ(FBmpDrawBack(nullptr), 0);
}

TEST(Background, WorldMapIsCutAtTheRotation) {
  Canvas canvas(8, 4);
  MakePicture(gi.bmpWorld, 2, 2, {kvRed, kvBlue});
  gi.nGraphMode = gmodeWorldMap;
  EXPECT_EQ(FBmpDrawMap(), 1);
  EXPECT_EQ(Row(0), "rrrrbbbb");
  gs.rViewRotation = 180.0;
  EXPECT_EQ(FBmpDrawMap(), 1);
  EXPECT_EQ(Row(3), "bbbbbrrr");
  MakePicture(gi.bmpBackdrop, 2, 2, {kvGreen});
  EXPECT_EQ(FBmpDrawBack(nullptr), 0);  // The rectangular map covers the background.
}

TEST(Background, GlobeShowsTheHemisphereOfTheRotation) {
  Canvas canvas(21, 21);
  MakePicture(gi.bmpWorld, 4, 2, {kvRed, kvRed, kvBlue, kvBlue});
  gi.nGraphMode = gmodeGlobe;
  EXPECT_EQ(FBmpDrawMap(), 1);
  EXPECT_EQ(BmpGetXY(gi.bmpCanvas, 10, 10), kvRed);
  EXPECT_EQ(BmpGetXY(gi.bmpCanvas, 0, 0), 0);  // Outside the disc: paper.
  gs.rViewRotation = 180.0;
  EXPECT_EQ(FBmpDrawMap(), 1);
  EXPECT_EQ(BmpGetXY(gi.bmpCanvas, 10, 10), kvBlue);
  EXPECT_EQ(BmpGetXY(gi.bmpCanvas, 10, 1), kvBlue);
}

TEST(Background, LocalMapTallerThanThePictureKeepsPaperOutside) {
  Canvas canvas(10, 20);
  MakePicture(gi.bmpWorld, 4, 2, {kvRed, kvBlue, kvGreen, kvGray, kvRed, kvBlue, kvGreen, kvGray});
  // Colatitude -90..270: the top and bottom quarters of the rectangle lie off the picture.
  EXPECT_EQ(FBmpDrawMap2(0, 0, 9, 19, 0.0, -90.0, 359.0, 270.0), 1);
  EXPECT_EQ(Row(0), "..........");
  EXPECT_EQ(Row(19), "..........");
  EXPECT_EQ(Row(4), "..........");
  EXPECT_EQ(Row(6), "rrrbbbggyy");
  EXPECT_EQ(FBmpDrawMap2(5, 5, 4, 4, 0.0, 0.0, 90.0, 90.0), 1);  // An empty rectangle draws nothing.
  EXPECT_EQ(Row(6), "..........");
}

// The program looks for the world picture beside itself too: a copy of it in a folder of its own finds none.
TEST(Background, MissingWorldPictureIsOnlyAWarning) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(testing::TempDir()) / ("klvr_world_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(KELVORAN_BINARY, dir / "kelvoran");
  std::string cmd = "cd '" + dir.string() + "' && env -i HOME='" + dir.string() +
                    "' PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 ./kelvoran -YQ 0" +
                    " -qa 7 4 1990 12:00 0 0W00 51N30 -Xs 3 -XW -Xbw -Xo m.bmp >out.txt 2>err.txt";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << rc;
  std::ifstream errFile(dir / "err.txt");
  std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(err.find("File 'earth.bmp' not found."), std::string::npos) << err;
  // A map of coastlines on paper: netpbm reads 1080 by 540 pixels, most of them black.
  std::string ppm = dir.string() + "/m.ppm";
  ASSERT_EQ(std::system(("bmptopnm -quiet '" + dir.string() + "/m.bmp' >'" + ppm + "'").c_str()), 0);
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  in >> magic >> w >> h >> maxval;
  in.get();
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 540);
  long cBlack = 0, cInk = 0;
  for (char px[3]; in.read(px, 3);) (px[0] == 0 && px[1] == 0 && px[2] == 0 ? cBlack : cInk)++;
  EXPECT_GT(cBlack, 1080L * 540 / 2);
  EXPECT_GT(cInk, 5000);
  fs::remove_all(dir);
}

}  // namespace
