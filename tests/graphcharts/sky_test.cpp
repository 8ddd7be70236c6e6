// The horizon, circular sky and telescope charts: points stand where the body's altitude and azimuth, computed
// here from its zodiac position by the textbook formulas, put them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/angles.h"
#include "graphcharts/sky/dome.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/sky/horizon.h"
#include "graphcharts/sky/sphere.h"
#include "graphcharts/sky/telescope.h"
#include "graphcharts/sky_canvas.h"

namespace {

constexpr double rD = 3.14159265358979323846 / 180.0;

// Altitude and the azimuth from north through east of a zodiac position, from right ascension, declination and
// the hour angle at the chart's sidereal time.
struct AltAz {
  double alt = 0.0;
  double azNorth = 0.0;
};

AltAz AltAzOf(double lon, double lat) {
  const double e = is.rObliquity * rD, l = lon * rD, b = lat * rD;
  const double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
  const double dec = std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
  const double H = is.rMeridianRA * rD - ra, phi = ciMain.rLatitude * rD;
  AltAz p;
  p.alt = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H)) / rD;
  p.azNorth = Mod(std::atan2(-std::sin(H) * std::cos(dec),
                             std::sin(dec) * std::cos(phi) - std::cos(dec) * std::sin(phi) * std::cos(H)) /
                  rD);
  return p;
}

class HorizonChartTest : public SkyCanvasTest {};

TEST_F(HorizonChartTest, EveryBodyStandsAtItsAzimuthAndAltitude) {
  Cast();
  is.rMeridianDecl = ciMain.rLatitude;
  const int m = 12, w = 575, h = 575;  // The chart area of a 600 by 600 canvas at glyph unit 2.
  for (int obj = objSun; obj <= objPluto; obj++) {
    const AltAz p = AltAzOf(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
    int x, y;
    EclToHorizon(cp0.rgObjLon[obj], cp0.rgObjLat[obj], m, m, w, h, &x, &y);
    EXPECT_NEAR(x, m + w * p.azNorth / 360.0 + 0.5, 1.0) << obj;
    EXPECT_NEAR(y, m + h * (90.0 - p.alt) / 180.0 + 0.5, 1.0) << obj;
    // The other frames land on the same point.
    int x2, y2;
    LocToHorizon(Mod(90.0 - p.azNorth), p.alt, m, m, w, h, &x2, &y2);
    EXPECT_NEAR(x2, x, 1.0) << obj;
    EXPECT_NEAR(y2, y, 1.0) << obj;
  }
  // At noon in London the winter Sun stands low in the south.
  const AltAz sun = AltAzOf(cp0.rgObjLon[objSun], cp0.rgObjLat[objSun]);
  EXPECT_NEAR(sun.azNorth, 180.0, 2.0);
  EXPECT_NEAR(sun.alt, 15.5, 0.5);
}

TEST_F(HorizonChartTest, TheDrawnChartPutsEachPlanetsPointThere) {
  Cast();
  OpenCanvas(gmodeHorizon);
  XChartHorizon();
  for (int obj = objSun; obj <= objPluto; obj++) {
    const AltAz p = AltAzOf(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
    const int x = 12 + static_cast<int>(575 * p.azNorth / 360.0 + 0.5);
    const int y = 12 + static_cast<int>(575 * (90.0 - p.alt) / 180.0 + 0.5);
    EXPECT_TRUE(FColourNear(x, y, kObjB[obj])) << obj << " not at " << x << "," << y;
  }
}

TEST_F(HorizonChartTest, HouseFramesTurnAboutTheRightAxes) {
  Cast();
  is.rMeridianDecl = ciMain.rLatitude;
  const int m = 0, w = 360, h = 180;  // One unit a degree: x = Mod(90 - azimuth), y = 90 - altitude.
  for (double a : {10.0, 60.0, 135.0}) {
    int x, y;
    // The poles of the prime-vertical frame are the north and south points, its equator the prime vertical.
    PriToHorizon(a, 90.0, m, m, w, h, &x, &y);
    EXPECT_TRUE(std::abs(x - 180) <= 1 || x <= 1 || x >= 359) << a;
    EXPECT_NEAR(y, 90, 1) << a;
    PriToHorizon(a, 0.0, m, m, w, h, &x, &y);
    EXPECT_TRUE(std::abs(x - 90) <= 1 || std::abs(x - 270) <= 1) << a << " " << x;
    // The pole of the equator-and-meridian frame is the celestial pole: due north at the place's latitude.
    EarToHorizon(a, 90.0, m, m, w, h, &x, &y);
    EXPECT_TRUE(x <= 1 || x >= 359) << a << " " << x;
    EXPECT_NEAR(y, 90 - 51.5, 1) << a;
  }
}

TEST_F(HorizonChartTest, AlignedViewIsAMapOfTheZodiac) {
  Cast();
  is.rMeridianDecl = ciMain.rLatitude;
  gs.fAlignEcliptic = 1;
  const int m = 12, w = 360, h = 180;
  for (double lon : {0.0, 95.5, 270.0}) {
    int x, y, x2, y2;
    EclToHorizon(lon, 0.0, m, m, w, h, &x, &y);
    EXPECT_EQ(x, m + static_cast<int>(lon + 0.5));
    EXPECT_EQ(y, m + 90);
    // The same point given by right ascension and declination, and by azimuth and altitude.
    double ra = lon, dec = 0.0;
    CoorXform(&ra, &dec, is.rObliquity);
    EquToHorizon(ra, dec, m, m, w, h, &x2, &y2);
    EXPECT_NEAR(x2, x, 1.0);
    EXPECT_NEAR(y2, y, 1.0);
    gs.fAlignEcliptic = 0;
    const AltAz p = AltAzOf(lon, 0.0);
    gs.fAlignEcliptic = 1;
    LocToHorizon(Mod(90.0 - p.azNorth), p.alt, m, m, w, h, &x2, &y2);
    EXPECT_NEAR(x2, x, 1.0);
    EXPECT_NEAR(y2, y, 1.0);
  }
}

TEST_F(HorizonChartTest, SkyDomeHasTheZenithInTheCentreAndTheNadirOnTheFrame) {
  const CIRC c{299, 299, 203, 203};  // A 600 by 600 canvas: the horizon inscribed in the 575 square.
  struct Case {
    double az, alt;
    int x, y;
  };
  const Case rg[] = {
      {0.0, 90.0, 299, 299},    // Zenith.
      {90.0, 0.0, 299, 97},     // North on the horizon, at the top.
      {0.0, 0.0, 97, 299},      // East at the left.
      {180.0, 0.0, 501, 299},   // West at the right.
      {0.0, -90.0, 12, 299},    // Below east: the left edge of the frame.
      {45.0, -90.0, 12, 12},    // Diagonally: the corner.
      {270.0, -90.0, 299, 586}  // Below south: the bottom edge.
  };
  for (const Case& k : rg) {
    int x, y;
    LocToHorizonSky(k.az, k.alt, &c, &x, &y);
    EXPECT_NEAR(x, k.x, 1.0) << k.az << " " << k.alt;
    EXPECT_NEAR(y, k.y, 1.0) << k.az << " " << k.alt;
  }
}

TEST_F(HorizonChartTest, SkyDomeDrawsTheBodiesAtTheirAltitude) {
  Cast();
  OpenCanvas(gmodeHorizon);
  us.fHorizonPolar = 1;
  XChartHorizonSky();
  const CIRC c{299, 299, 203, 203};
  for (int obj = objSun; obj <= objPluto; obj++) {
    const AltAz p = AltAzOf(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
    int x, y;
    LocToHorizonSky(Mod(90.0 - p.azNorth), p.alt, &c, &x, &y);
    EXPECT_TRUE(FColourNear(x, y, kObjB[obj])) << obj << " not at " << x << "," << y;
  }
}

TEST(Telescope, TheViewWrapsAtZeroAriesAndGrowsToTheRight) {
  TELE t;
  t.xCenter = 300.0;
  t.yCenter = 200.0;
  t.rLonCenter = 1.0;
  t.rLatCenter = 10.0;
  t.rScaleX = 50.0;
  t.rScaleY = 60.0;
  int x, y;
  double xr, yr;
  PlotTelescope(359.0, 11.0, &t, &x, &y, &xr, &yr);
  EXPECT_DOUBLE_EQ(xr, 200.0);  // Two degrees to the left.
  EXPECT_DOUBLE_EQ(yr, 140.0);  // One degree up.
  EXPECT_EQ(t.rLonLast, 359.0);
  PlotTelescope(1.5, 10.0, &t, &x, &y, &xr, &yr);
  EXPECT_EQ(x, 325);
}

TEST_F(HorizonChartTest, TelescopeCentresTheMoonAndShowsItsPhase) {
  gs.nTelescopeObject = objMoon;
  Cast();
  OpenCanvas(gmodeTelescope);
  XChartTelescope();
  const AltAz p = AltAzOf(cp0.rgObjLon[objMoon], cp0.rgObjLat[objMoon]);
  // The view centre is the Moon's place in the horizon frame: north 0, east 90.
  EXPECT_NEAR(MinDistance(gs.rViewRotation, p.azNorth), 0.0, 0.01);
  EXPECT_NEAR(gs.rViewTilt, p.alt, 0.01);
  // A waning crescent: lit on one side of the centre, dark on the other.
  EXPECT_TRUE(FColourNear(299 - 25, 299, kObjB[objMoon]) || FColourNear(299 + 25, 299, kObjB[objMoon]));
}

// The lit side of the Moon faces the Sun as the screen shows the way to it: the bearing of the Sun from the
// Moon in the horizon frame, drawn with the azimuth to the right and the altitude up.
TEST_F(HorizonChartTest, TelescopeCrescentFacesTheSunOnTheScreen) {
  SetChart(3, 13, 2000, 17.5, 0.0, 51.5);
  Cast();
  gs.nTelescopeObject = objMoon;
  gs.rOrbitRadius = 1.0;
  OpenCanvas(gmodeTelescope);
  XChartTelescope();
  const AltAz m = AltAzOf(cp0.rgObjLon[objMoon], cp0.rgObjLat[objMoon]);
  const AltAz s = AltAzOf(cp0.rgObjLon[objSun], cp0.rgObjLat[objSun]);
  const double dAz = (s.azNorth - m.azNorth) * rD, a1 = m.alt * rD, a2 = s.alt * rD;
  const double rBearing = std::atan2(std::sin(dAz) * std::cos(a2),
                                     std::cos(a1) * std::sin(a2) - std::sin(a1) * std::cos(a2) * std::cos(dAz));
  const double rExpected = 90.0 - rBearing / rD;  // From the right, counter-clockwise.
  // The centroid of the lit part of the disc (radius about 140 pixels about the centre).
  double sx = 0.0, sy = 0.0;
  int n = 0;
  for (int y = 299 - 160; y <= 299 + 160; y++)
    for (int x = 299 - 160; x <= 299 + 160; x++)
      if ((x - 299) * (x - 299) + (y - 299) * (y - 299) <= 160 * 160 && GetXY(x, y) == rgbbmp[kObjB[objMoon]]) {
        sx += x - 299;
        sy += 299 - y;
        n++;
      }
  ASSERT_GT(n, 1000);
  EXPECT_NEAR(MinDistance(std::atan2(sy, sx) / rD, rExpected), 0.0, 2.0)
      << "expected " << rExpected << " got " << std::atan2(sy, sx) / rD;
}

// In the lunar eclipse of 21 January 2019 the Moon stands in the Earth's umbra, inside its penumbra: from the
// Moon rightwards the row through it crosses the umbra, the penumbra and the empty sky, three colours in colour
// and in monochrome (a hollow umbra there). The text lines below lie on the penumbra and stay readable.
TEST_F(HorizonChartTest, TelescopeShowsUmbraAndPenumbraApartAndTheNotesClear) {
  SetChart(1, 21, 2019, 5.0 + 12.0 / 60.0, 0.0, 51.5);
  ignore[objEarth] = 0;
  Cast();
  for (const int fColor : {1, 0}) {
    gs.nTelescopeObject = objMoon;
    gs.rOrbitRadius = 3.0;
    OpenCanvas(gmodeTelescope);
    gs.fColorGraphics = fColor;
    gs.fShowChartInfo = 1;
    us.fEclipseInfo = 1;
    InitColorsX();
    DrawColor(gi.kPaper);
    DrawBlock(0, 0, gs.nPixelsX - 1, gs.nPixelsY - 1);
    XChartTelescope();
    std::vector<int> rgRun;  // The colours of the runs of ten pixels or more along the row of the Moon.
    int xStart = 299;
    for (int x = 300; x <= 575; x++)
      if (x == 575 || GetXY(x, 299) != GetXY(xStart, 299)) {
        if (x - xStart >= 10 && (rgRun.empty() || rgRun.back() != GetXY(xStart, 299)))
          rgRun.push_back(GetXY(xStart, 299));
        xStart = x;
      }
    ASSERT_EQ(rgRun.size(), 3u) << (fColor ? "colour" : "monochrome");
    EXPECT_NE(rgRun[0], rgRun[1]);
    EXPECT_EQ(rgRun[2], rgbbmp[gi.kPaper]);
    EXPECT_EQ(GetXY(299, 556), rgRun[1]);  // The penumbra just above the notes.
    int cLit = 0, cAll = 0;                // The two note lines: text on paper, not on the penumbra.
    for (int y = 560; y <= 578; y++)
      for (int x = 200; x <= 398; x++, cAll++) cLit += GetXY(x, y) != rgbbmp[gi.kPaper];
    EXPECT_LT(cLit, cAll / 2) << (fColor ? "colour" : "monochrome");
  }
}

// In monochrome the lit and the dark part would both be ink: the dark part is paper inside an ink outline, so
// the crescent (lit on the left, radius 34 about the centre) still shows.
TEST_F(HorizonChartTest, MonochromeTelescopeKeepsThePhase) {
  gs.nTelescopeObject = objMoon;
  Cast();
  OpenCanvas(gmodeTelescope);
  gs.fColorGraphics = 0;
  InitColorsX();
  DrawColor(gi.kPaper);
  DrawBlock(0, 0, gs.nPixelsX - 1, gs.nPixelsY - 1);
  XChartTelescope();
  const int ink = rgbbmp[gi.kInk], paper = rgbbmp[gi.kPaper];
  ASSERT_NE(ink, paper);
  EXPECT_EQ(GetXY(299 - 30, 299), ink);  // The lit limb.
  EXPECT_EQ(GetXY(299, 299), paper);     // The dark middle.
  EXPECT_EQ(GetXY(299 + 20, 299), paper);
  bool fOutline = false;  // The dark limb's outline.
  for (int x = 299 + 30; x <= 299 + 37; x++) fOutline = fOutline || GetXY(x, 299) == ink;
  EXPECT_TRUE(fOutline);
}

// A field a hundred-millionth of a degree across, centred on a body, lies wholly on its disc: the disc is wider
// than the pixel range, and still covers the view.
TEST_F(HorizonChartTest, TelescopeFarInsideADiscShowsOnlyTheDisc) {
  Cast();
  gs.rOrbitRadius = 1e-8;
  // The Sun is filled; the Moon, a waning crescent, is dark at its centre.
  for (const int obj : {objSun, objMoon}) {
    gs.nTelescopeObject = obj;
    OpenCanvas(gmodeTelescope);
    XChartTelescope();
    const int k = obj == objSun ? kObjB[objSun] : kMainB[7];
    for (const int x : {100, 299, 500})
      for (const int y : {100, 299, 500}) EXPECT_EQ(GetXY(x, y), rgbbmp[k]) << obj << " at " << x << "," << y;
  }
}

TEST_F(HorizonChartTest, SphereFacesSouthWithTheZenithOnTopAndNorthBehind) {
  Cast();
  is.rMeridianDecl = ciMain.rLatitude;
  gs.rViewRotation = gs.rViewTilt = 0.0;
  const CIRC c{300, 300, 286, 286};
  struct Case {
    double a, d;     // From north through east; minus the altitude.
    int x, y, fFar;  // -1: on the rim, either half.
  };
  const Case rg[] = {{180.0, 0.0, 300, 300, 0},  {0.0, 0.0, 300, 300, 1},   {90.0, 0.0, 14, 300, -1},
                     {270.0, 0.0, 586, 300, -1}, {0.0, -90.0, 300, 14, -1}, {180.0, -30.0, 300, 157, 0}};
  for (const Case& k : rg) {
    int x, y;
    const int fFar = FSphereLocal(k.a, k.d, &c, &x, &y);
    if (k.fFar >= 0) {
      EXPECT_EQ(fFar, k.fFar) << k.a << " " << k.d;
    }
    EXPECT_NEAR(x, k.x, 1.0) << k.a << " " << k.d;
    EXPECT_NEAR(y, k.y, 1.0) << k.a << " " << k.d;
  }
  // Every body stands at its azimuth and altitude, seen from the south.
  for (int obj = objSun; obj <= objPluto; obj++) {
    const AltAz p = AltAzOf(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
    int x, y, x2, y2;
    const int fFar = FSphereZodiac(cp0.rgObjLon[obj], cp0.rgObjLat[obj], &c, &x, &y);
    EXPECT_EQ(FSphereLocal(p.azNorth, -p.alt, &c, &x2, &y2), fFar) << obj;
    EXPECT_NEAR(x, x2, 1.0) << obj;
    EXPECT_NEAR(y, y2, 1.0) << obj;
  }
}

TEST_F(HorizonChartTest, DrawnSphereShowsTheNearBodiesInTheirColoursAndTheFarOnesDim) {
  Cast();
  OpenCanvas(gmodeSphere, 760, 600);
  gs.rViewRotation = gs.rViewTilt = 0.0;
  us.fRelativeSpeed = 0;
  XChartSphere();
  EXPECT_EQ(gs.nPixelsX, 760);  // The sidebar's room is given back.
  const CIRC c{300, 300, 286, 286};
  for (int obj = objSun; obj <= objPluto; obj++) {
    int x, y;
    const bool fFar = FSphereZodiac(cp0.rgObjLon[obj], cp0.rgObjLat[obj], &c, &x, &y);
    EXPECT_TRUE(FColourNear(x, y, fFar ? gi.kDim : kObjB[obj])) << obj << " not at " << x << "," << y;
  }
}

// A star line on the dome joins its stars however far apart they are: Vega and Altair, high in the south on a
// September night, are further apart than the jump that drops a constellation segment.
TEST_F(HorizonChartTest, DomeJoinsStarsThatLieFarApart) {
  SetChart(9, 1, 2000, 22.0, 0.0, 51.5);
  Cast();
  const int W = 600, H = 600;
  const auto draw = [&](const char* szLinks) {
    OpenCanvas(gmodeHorizon, W, H);
    us.fHorizonPolar = 1;
    gs.fDrawAllStars = 1;
    EXPECT_NE(FProcessCommandLine(std::string("-YXU Vega,Altair ") + szLinks), 0);
    XChartHorizonSky();
    std::vector<int> px;
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) px.push_back(GetXY(x, y));
    return px;
  };
  const std::vector<int> bare = draw("9_9"), joined = draw("0-1");
  us.fHorizonPolar = 0;
  int cLine = 0;
  for (size_t i = 0; i < bare.size(); i++) cLine += bare[i] != joined[i];
  const int nJump = (W + H) / 16;  // A line this long (in x plus y) has at least half as many pixels.
  EXPECT_GE(cLine, nJump / 2);
}

// The corner decorations are drawn whether or not the sidebar is, as on the wheels.
TEST_F(HorizonChartTest, SphereDrawsItsCornersWithAndWithoutTheSidebar) {
  Cast();
  for (const int fNoSidebar : {0, 1}) {
    const int W = fNoSidebar ? 600 : 760;
    OpenCanvas(gmodeSphere, W, 600);
    us.fRelativeSpeed = fNoSidebar;
    gs.nDecorStyle = 1;
    XChartSphere();
    EXPECT_EQ(gs.nPixelsX, W) << fNoSidebar;
    int cLit = 0;  // The top left corner, outside the sphere's circle.
    for (int y = 0; y < 40; y++)
      for (int x = 0; x < 40; x++) cLit += GetXY(x, y) != rgbbmp[gi.kPaper];
    EXPECT_GT(cLit, 100) << (fNoSidebar ? "without" : "with") << " the sidebar";
  }
  us.fRelativeSpeed = 0;
}

TEST(SkyPixels, SaturateAndKeepNaNOffTheCanvas) {
  EXPECT_EQ(NPixel(12.9), 12);
  EXPECT_EQ(NPixel(-12.9), -12);
  EXPECT_EQ(NPixelRound(-202.5), -202);
  EXPECT_TRUE(FPixelFar(NPixel(1e300), 0));
  EXPECT_TRUE(FPixelFar(0, NPixel(-1e300)));
  EXPECT_TRUE(FPixelFar(NPixel(std::nan("")), 0));
}

}  // namespace
