// The graphics switch families: value ranges, the selector rule of devices, optional numbers, digit settings and
// the switches that the window's own command line refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/consts.h"
#include "core/model/tables.h"
#include "core/switches/switch_fixture.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/records.h"

namespace {

class GraphicsSwitches : public SwitchTest {
 protected:
  void SetUp() override {
    SwitchTest::SetUp();
    gs = GraphicOptions{};
    gi = GraphicState{};
  }
  void TearDown() override {
    gs = GraphicOptions{};
    gi = GraphicState{};
    szDrawAspect = szDrawAspectSaved;
    szDrawAspect2 = szDrawAspect2Saved;
    szWheelX = szWheelXSaved;
  }
  bool FSaid(const std::string& text) const { return err.find(text) != std::string::npos; }

 private:
  decltype(szDrawAspect) szDrawAspectSaved = szDrawAspect;
  decltype(szDrawAspect2) szDrawAspect2Saved = szDrawAspect2;
  decltype(szWheelX) szWheelXSaved = szWheelX;
};

TEST_F(GraphicsSwitches, ScalesAndSizesKeepTheirOldValueWhenOutOfRange) {
  EXPECT_NE(Run({"-Xs", "3"}), 0);  // 1 to 4 stand for the percentages.
  EXPECT_EQ(gs.nGlyphScalePct, 300);
  EXPECT_EQ(gi.nGlyphUnit, 3);
  for (const char* bad : {"250", "500"}) {
    EXPECT_EQ(Run({"-Xs", bad}), 0) << bad;
    EXPECT_TRUE(FSaid(std::string("Value ") + bad + " passed to parameter #1 of switch -Xs out of range.")) << err;
    EXPECT_EQ(gs.nGlyphScalePct, 300);
  }
  EXPECT_NE(Run({"-XS", "250"}), 0);  // Text may take any step of 50.
  EXPECT_EQ(gs.nTextScalePct, 250);
  EXPECT_EQ(Run({"-XS", "275"}), 0);
  EXPECT_EQ(gs.nTextScalePct, 250);

  EXPECT_NE(Run({"-Xw", "800"}), 0);
  EXPECT_EQ(gs.nPixelsX, 800);
  EXPECT_EQ(gs.nPixelsY, 800);
  EXPECT_NE(Run({"-Xw", "800", "0"}), 0);  // A second number that begins with '0' is taken.
  EXPECT_EQ(gs.nPixelsY, 0);
  EXPECT_EQ(Run({"-Xw", "900", "100"}), 0);
  EXPECT_TRUE(FSaid("Value 100 passed to parameter #2 of switch -Xw out of range.")) << err;
  EXPECT_EQ(gs.nPixelsX, 800);  // Neither side of a refused pair is stored.
  EXPECT_EQ(gs.nPixelsY, 0);

  // Paper from an inch to a thousand, in inches or centimetres.
  EXPECT_NE(Run({"-YXp0", "21cm", "29.7cm"}), 0);
  EXPECT_NEAR(gs.rPaperWidthIn, 21.0 / 2.54, 1e-9);
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"-YXp0", "0", "0"}, {"-YXp0", "-1", "5"}, {"-YXp0", "1e9", "1e9"}, {"-YXp0", "8.5", "1001"}}) {
    EXPECT_EQ(Run(bad), 0) << bad[1] << " " << bad[2];
    EXPECT_TRUE(FSaid("passed to parameter #")) << err;
    EXPECT_NEAR(gs.rPaperWidthIn, 21.0 / 2.54, 1e-9);
  }
}

TEST_F(GraphicsSwitches, DevicesFollowTheSelectorRule) {
  EXPECT_NE(Run({"-Xbw"}), 0);
  EXPECT_EQ(gs.nOutputDevice, gdevBitmap);
  EXPECT_EQ(gs.chBitmapStyle, 'B');
  EXPECT_EQ(gi.fRgbCanvas, 1);
  EXPECT_NE(Run({"-Xbb"}), 0);
  EXPECT_EQ(gi.fRgbCanvas, 0);
  EXPECT_NE(Run({"-XM", "-Xbq"}), 0);  // An unknown style letter only selects the device.
  EXPECT_EQ(gs.nOutputDevice, gdevBitmap);
  EXPECT_EQ(gs.chBitmapStyle, 'B');

  EXPECT_NE(Run({"-XM", ":X3"}), 0);  // ':' keeps only a device that is already selected.
  EXPECT_EQ(gs.nOutputDevice, gdevWindow);
  EXPECT_NE(Run({"-X3", ":X3"}), 0);
  EXPECT_EQ(gs.nOutputDevice, gdevWireframe);
  EXPECT_NE(Run({"-Xp0", "_Xp"}), 0);
  EXPECT_EQ(gs.nOutputDevice, gdevWindow);
  EXPECT_NE(Run({"-Xo", "a.bmp"}), 0);  // A file name alone picks the bitmap device.
  EXPECT_EQ(gs.nOutputDevice, gdevBitmap);
}

TEST_F(GraphicsSwitches, OptionalNumbersUseOnlyTheWordsThatAreNumbers) {
  int fColor = gs.fColorGraphics;
  EXPECT_NE(Run({"-XG", "30", "10", "-Xm"}), 0);
  EXPECT_EQ(gs.rViewRotation, 30.0);
  EXPECT_EQ(gs.rViewTilt, 10.0);
  EXPECT_EQ(gi.nGraphMode, gmodeGlobe);
  EXPECT_NE(gs.fColorGraphics, fColor);  // -Xm was read as a switch, not as a tilt.
  EXPECT_NE(Run({"-XX", "-Xm"}), 0);
  EXPECT_EQ(gs.rViewRotation, 30.0);
  EXPECT_EQ(gi.nGraphMode, gmodeSphere);
  EXPECT_NE(Run({"-XP"}), 0);  // The polar globe without a number faces 0.
  EXPECT_EQ(gs.rViewRotation, 0.0);
  EXPECT_EQ(Run({"-XG", "360"}), 0);

  EXPECT_NE(Run({"-Xn"}), 0);
  EXPECT_EQ(gs.nAnimation, 10);
  EXPECT_NE(Run({"_Xn", "3"}), 0);
  EXPECT_EQ(gs.nAnimation, -3);
  EXPECT_EQ(Run({"-Xn", "11"}), 0);

  EXPECT_NE(Run({"-X2", "5"}), 0);
  EXPECT_EQ(gs.nRotateObject, -6);
  EXPECT_NE(Run({"_X2"}), 0);  // The clearing form takes no object.
  EXPECT_EQ(gs.nRotateObject, 0);
}

TEST_F(GraphicsSwitches, DigitSettingsTakeOnlyTheDigitsThatAreAllowed) {
  EXPECT_NE(Run({"-YXG", "2000"}), 0);  // A 0 digit keeps the current variant.
  EXPECT_EQ(gs.nGlyphVariants, 2111);
  EXPECT_EQ(Run({"-YXG", "2233"}), 0);
  EXPECT_EQ(gs.nGlyphVariants, 2111);

  EXPECT_NE(Run({"-YXf", "61822"}), 0);
  EXPECT_EQ(gs.nSystemFonts, 61822);
  EXPECT_NE(Run({"-YXf", "0"}), 0);
  EXPECT_NE(Run({"-YXf", "11111"}), 0);  // Font 1 is allowed for signs only.
  EXPECT_EQ(gs.nSystemFonts, 1000);
  EXPECT_NE(Run({"-XM0"}), 0);  // On, so off.
  EXPECT_EQ(gs.nSystemFonts, 0);
  EXPECT_NE(Run({"-XM0"}), 0);  // Back to the last nonzero font setting.
  EXPECT_EQ(gs.nSystemFonts, 1000);
  EXPECT_NE(Run({"-YXf", "99999"}), 0);  // Digit 9 names no font: every class keeps its own.
  EXPECT_EQ(gs.nSystemFonts, 1000);
  EXPECT_NE(Run({"-YXf", "69999"}), 0);
  EXPECT_EQ(gs.nSystemFonts, 61000);

  EXPECT_NE(Run({"-YXA", "18", "U3", ""}), 0);
  EXPECT_EQ(szDrawAspect[18], "U3");
  EXPECT_EQ(Run({"-YXA", "19", "U3", ""}), 0);  // The parallels are no aspect of their own here.
  EXPECT_TRUE(FSaid("Value 19 passed to parameter #1 of switch -YXA out of range.")) << err;
}

TEST_F(GraphicsSwitches, TheWindowCommandLineRefusesWhatWouldLeaveTheWindow) {
  is.fWindowCommandLine = 1;
  const std::vector<std::vector<std::string>> rgRefused = {
      {"-X3"}, {"-XB"}, {"-XM"}, {"-Xbw"}, {"-Xd", ":1"}, {"-Xo", "a.bmp"}, {"-Xp"},
  };
  for (const auto& words : rgRefused) {
    EXPECT_EQ(Run(words), 0) << words[0];
    EXPECT_TRUE(FSaid("is not allowed now.")) << words[0] << ": " << err;
  }
  EXPECT_EQ(gs.nOutputDevice, gdevWindow);
  EXPECT_TRUE(gi.szGraphicsFile.empty());
  EXPECT_NE(Run({"-XM1", "-Xm", "-Xs", "3"}), 0);  // Ring command lines and settings are fine.
  EXPECT_EQ(szWheelX[1], "-Xm");
  EXPECT_EQ(gs.nGlyphScalePct, 300);
  is.fWindowCommandLine = 0;
}

}  // namespace
