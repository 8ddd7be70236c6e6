// The wireframe globe and chart sphere: the file they give, points on their spheres, the ecliptic on the
// sphere, and the constellation outlines turning with the rest of the sphere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/angles.h"
#include "graphcharts/sky_canvas.h"
#include "graphcharts/wire/globe.h"
#include "graphcharts/wire/sphere.h"
#include "graphics/devices/wire.h"
#include "textcharts/relation.h"

namespace {

constexpr int cUnits = 10;  // Device units a pixel.
constexpr int nSlack = 3;   // Truncation of each coordinate toward zero after taking off one half.
constexpr double rD = 3.14159265358979323846 / 180.0;

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 Cross(const V3& a, const V3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const V3& a, const V3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Len(const V3& a) {
  return std::sqrt(Dot(a, a));
}

using Segment = std::array<int, 6>;

struct WireOut {
  std::vector<std::string> lines;
  std::vector<Segment> segments;
};

// A chart cast at Greenwich, 51.5 N, drawn on a 600 by 600 wireframe set up as the driver does it.
class WireChartTest : public SkyCanvasTest {
 protected:
  void SetUp() override {
    SkyCanvasTest::SetUp();
    Cast();
    gi.nGraphMode = gmodeGlobe;
    gs.nOutputDevice = gdevWireframe;
    gi.fToFile = 1;
    gi.nDeviceNow = gdevWireframe;
    gi.nUnitsPerPixel = cUnits;
    gs.nPixelsX = 600 * cUnits;
    gs.nPixelsY = 600 * cUnits;
    gi.nGlyphUnit = 2 * cUnits;
    gi.nTextSize = 2;
    gi.nTextStep = 2 * cUnits;
    gi.nTextHalfStep = cUnits;
    gs.fColorGraphics = 1;
    InitColorsX();
    gi.nWireCapacity = 8000000;
    gi.pDeviceBuffer.assign(static_cast<size_t>(gi.nWireCapacity), 0);
    WireBegin();
  }

  static WireOut Finish() {
    const std::string path = testing::TempDir() + "klvr_wirechart_" + std::to_string(getpid()) + ".tw";
    FILE* file = std::fopen(path.c_str(), "w");
    WriteWire(file);
    std::fclose(file);
    WireOut out;
    std::ifstream in(path);
    for (std::string s; std::getline(in, s);) {
      out.lines.push_back(s);
      std::istringstream row(s);
      Segment seg{};
      int n = 0;
      while (n < 6 && row >> seg[n]) n++;
      if (n == 6 && (row >> std::ws).eof()) out.segments.push_back(seg);
    }
    std::remove(path.c_str());
    return out;
  }

  static double RadiusOf(int x, int y, int z) { return std::sqrt(double(x) * x + double(y) * y + double(z) * z); }
};

TEST_F(WireChartTest, GlobeFileCountsItsSegmentsAndTheOutlinesLieOnTheSphere) {
  for (const int fSky : {0, 1}) {
    WireBegin();
    gs.fModifiedForm = 1;  // the outlines alone
    WireDrawGlobe(fSky, 30.0);
    const WireOut out = Finish();
    ASSERT_GE(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0], "TW#");
    EXPECT_EQ(out.lines[1], std::to_string(out.segments.size()));
    // Every segment is a one-degree step on the globe, or a stroke of a label drawn flat at its point's depth.
    const int R = 3000;
    size_t cStep = 0;
    for (const Segment& s : out.segments) {
      const bool fOn = std::fabs(RadiusOf(s[0], s[1], s[2]) - R) <= nSlack &&
                       std::fabs(RadiusOf(s[3], s[4], s[5]) - R) <= nSlack &&
                       RadiusOf(s[0] - s[3], s[1] - s[4], s[2] - s[5]) < 2.0 * R * std::sin(rD) + nSlack;
      cStep += fOn;
      EXPECT_TRUE(fOn || (fSky && s[2] == s[5]))
          << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " " << s[4] << " " << s[5];
    }
    EXPECT_GT(cStep, fSky ? 6000u : 3000u);
  }
}

TEST_F(WireChartTest, GlobeLayersAndObjectsSitOnTheGlobeAndCountMatches) {
  gs.fHouseBoundaries = 1;
  gs.fDrawEquator = 1;
  gs.fObjectLabels = 0;  // glyphs are flat drawings beside their points
  WireDrawGlobe(0, 0.0);
  const WireOut out = Finish();
  ASSERT_GE(out.lines.size(), 2u);
  EXPECT_EQ(out.lines[1], std::to_string(out.segments.size()));
  // Coastlines, angle and house lines end on the globe; crosses and octahedra stay within a glyph unit of it.
  int cOnSphere = 0;
  for (const Segment& s : out.segments) {
    for (int e = 0; e < 6; e += 3) {
      const double r = RadiusOf(s[e], s[e + 1], s[e + 2]);
      EXPECT_NEAR(r, 3000.0, 2.0 * gi.nGlyphUnit);
      cOnSphere += std::abs(r - 3000.0) <= nSlack;
    }
  }
  EXPECT_GT(cOnSphere, 2 * 3000);
}

TEST_F(WireChartTest, GlobeOfTwoChartsStaysOnChartOnesMeridian) {
  gs.fObjectLabels = 0;
  WireDrawGlobe(0, 0.0);
  const WireOut one = Finish();
  const double rMeridianRA = is.rMeridianRA, rAscendant = is.rAscendant, rVertex = is.rVertex;
  // A comparison with a second chart of the same instant 90 degrees west, which is cast last.
  const ChartInfo ciTwinSaved = ciTwin;
  const ChartPoints cp1Saved = cp1, cp2Saved = cp2;
  ciTwin = ciMain;
  ciTwin.rLongitude = 90.0;
  us.nRelationMode = relComparison;
  CastRelation();
  EXPECT_EQ(is.rMeridianRA, rMeridianRA);
  EXPECT_EQ(is.rAscendant, rAscendant);
  EXPECT_EQ(is.rVertex, rVertex);
  WireBegin();
  WireDrawGlobe(0, 0.0);
  EXPECT_EQ(Finish().lines, one.lines);
  ciTwin = ciTwinSaved;
  cp1 = cp1Saved;
  cp2 = cp2Saved;
}

TEST_F(WireChartTest, GlobePointsLieOnTheirSphereForAnyViewAndTheNorthPoleIsUp) {
  const int R = 2500;
  for (const double tilt : {0.0, 23.5, -70.0}) {
    gs.rViewTilt = tilt;
    for (const double rot : {0.0, 90.0, 217.0}) {
      for (double m = 0; m < 360; m += 37)
        for (double p = 0; p <= 180; p += 15) {
          int x, y, z;
          WireGlobeCalc(m, p, &x, &y, &z, R, rot);
          EXPECT_NEAR(RadiusOf(x, y, z), R, nSlack) << m << " " << p << " " << rot << " " << tilt;
        }
    }
  }
  gs.rViewTilt = 0.0;
  int x, y, z;
  WireGlobeCalc(123.0, 0.0, &x, &y, &z, R, 45.0);
  EXPECT_EQ(z, R - 1);  // trunc(R - 0.5)
  EXPECT_EQ(std::abs(x) + std::abs(y), 0);
  // The Earth's side under the chart's meridian: a body that culminates at the chart place stands over it.
  double ra = is.rMeridianRA, dec = ciMain.rLatitude;
  int xs, ys, zs, xp, yp, zp;
  WireMapCalc(ra, dec, &xs, &ys, &zs, 0, ciMain.rLongitude, R, 0.0);
  WireGlobeCalc(Mod(180.0 - ciMain.rLongitude), 90.0 - ciMain.rLatitude, &xp, &yp, &zp, R, 0.0);
  EXPECT_LE(RadiusOf(xs - xp, ys - yp, zs - zp), nSlack);
}

// Points of the sphere's ecliptic, equator and horizon as unit vectors.
std::vector<V3> Ring(void (*project)(double, double, int, int*, int*, int*), int R) {
  std::vector<V3> rg;
  for (int k = 0; k < 360; k += 5) {
    int x, y, z;
    project(k, 0.0, R, &x, &y, &z);
    rg.push_back({x / double(R), y / double(R), z / double(R)});
  }
  return rg;
}

// The pole of a ring of points, checking that every point lies on the great circle around it.
V3 PoleOfGreatCircle(const std::vector<V3>& rg) {
  V3 n = Cross(rg[0], rg[rg.size() / 4]);
  const double l = Len(n);
  n = {n.x / l, n.y / l, n.z / l};
  for (const V3& p : rg) {
    EXPECT_NEAR(Len(p), 1.0, 2e-3);
    EXPECT_NEAR(Dot(p, n), 0.0, 2e-3);  // in the plane through the centre
  }
  return n;
}

TEST_F(WireChartTest, SphereEclipticIsAGreatCircleTiltedByTheObliquity) {
  gi.nGraphMode = gmodeSphere;
  is.rMeridianDecl = ciMain.rLatitude;
  const int R = 2860;
  struct Case {
    double rotation, tilt;
    int fAlign;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{40, -25, 0}, Case{0, 0, 1}, Case{300, 10, 1}}) {
    gs.rViewRotation = c.rotation;
    gs.rViewTilt = c.tilt;
    gs.fAlignEcliptic = c.fAlign;
    const V3 ecl = PoleOfGreatCircle(Ring(WireSphereZodiac, R));
    const V3 equ = PoleOfGreatCircle(Ring(WireSphereEarth, R));
    const V3 hor = PoleOfGreatCircle(Ring(WireSphereLocal, R));
    EXPECT_NEAR(std::acos(std::fabs(Dot(ecl, equ))) / rD, is.rObliquity, 0.1) << c.rotation << " " << c.fAlign;
    // The celestial pole stands at the place's latitude above the horizon.
    EXPECT_NEAR(std::acos(std::fabs(Dot(equ, hor))) / rD, 90.0 - ciMain.rLatitude, 0.1) << c.rotation;
  }
  // Straight on, the zenith is up and the horizon's north point at the back.
  gs.rViewRotation = gs.rViewTilt = 0.0;
  gs.fAlignEcliptic = 0;
  int x, y, z;
  WireSphereLocal(0.0, -90.0, R, &x, &y, &z);
  EXPECT_NEAR(z, R, nSlack);
  // The Midheaven culminates: its point lies on the meridian, in the plane of the north and zenith points.
  int xn, yn, zn;
  WireSphereLocal(0.0, 0.0, R, &xn, &yn, &zn);
  WireSphereZodiac(is.rMidheaven, 0.0, R, &x, &y, &z);
  const V3 meridianPole = Cross({double(xn), double(yn), double(zn)}, {0, 0, 1});
  EXPECT_NEAR(Dot({double(x), double(y), double(z)}, meridianPole) / (R * Len(meridianPole)), 0.0, 1e-3);
}

// The constellation outlines, laid by the globe on the chart sphere, lie where the sphere puts the same sky
// position given in the zodiac: with and without the ecliptic view, turned and tilted.
TEST_F(WireChartTest, SphereOutlinesStayAmongTheStarsInEveryView) {
  gi.nGraphMode = gmodeSphere;
  is.rMeridianDecl = ciMain.rLatitude;
  const int R = 2860;
  struct Case {
    double rotation, tilt;
    int fAlign;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{70, 20, 0}, Case{0, 0, 1}, Case{200, -35, 1}}) {
    gs.rViewRotation = c.rotation;
    gs.fAlignEcliptic = c.fAlign;
    for (double lon = 0; lon < 360; lon += 41)
      for (const double lat : {-60.0, -5.0, 0.0, 33.0, 80.0}) {
        double ra = Mod(lon - is.rZodiacShiftUsed), dec = lat;
        CoorXform(&ra, &dec, is.rObliquity);
        gs.rViewTilt = c.tilt;
        int xs, ys, zs, xg, yg, zg;
        WireSphereZodiac(lon, lat, R, &xs, &ys, &zs);
        gs.rViewTilt = -c.tilt;  // as the sphere calls the globe
        WireGlobeCalc(Mod(360.0 - ra), 90.0 - dec, &xg, &yg, &zg, R, 360.0 - c.rotation);
        EXPECT_LE(RadiusOf(xs - xg, ys - yg, zs - zg), 2 * nSlack)
            << lon << " " << lat << " rot " << c.rotation << " align " << c.fAlign;
      }
  }
}

// Each house number is flat text at the depth of the point halfway between its house's cusps, on the circle of
// the house frame 82 degrees either side of the prime vertical.
TEST_F(WireChartTest, SphereHouseNumbersSitHalfwayBetweenTheirCusps) {
  gi.nGraphMode = gmodeSphere;
  gs.fShowChartInfo = 0;
  us.nHouse3DMode = 1;
  us.fHouses3D = 0;
  WireChartSphere();
  const WireOut out = Finish();
  const int R = 2860, nReach = 6 * gi.nTextHalfStep;
  for (const double lat : {-82.0, 82.0})
    for (int h = 1; h <= 12; h++) {
      int x, y, z;
      WireSpherePrime(Midpoint(cp0.rgCusp3D[h], cp0.rgCusp3D[h % 12 + 1]), lat, R, &x, &y, &z);
      int cNear = 0;
      for (const Segment& sg : out.segments)
        cNear += sg[2] == z && sg[5] == z && std::abs(sg[0] - x) <= nReach && std::abs(sg[1] - y) <= nReach;
      EXPECT_GE(cNear, 2) << "house " << h << " at latitude " << lat;
    }
}

TEST_F(WireChartTest, SphereFileHasItsCirclesAndEndsWithTheCentreMark) {
  gi.nGraphMode = gmodeSphere;
  gs.nPixelsX = 760 * cUnits;  // with the sidebar's room, which the wireframe does not draw
  gs.fConstellationMap = 1;
  const int nPixelsX = gs.nPixelsX;
  const int u = gi.nGlyphUnit;
  WireChartSphere();
  EXPECT_EQ(gs.nPixelsX, nPixelsX);
  EXPECT_EQ(gi.nGlyphUnit, u);
  const WireOut out = Finish();
  ASSERT_GE(out.segments.size(), 12u);
  EXPECT_EQ(out.lines[1], std::to_string(out.segments.size()));
  // The last twelve segments are the centre octahedron of radius twice the glyph unit.
  for (size_t i = out.segments.size() - 12; i < out.segments.size(); i++) {
    const Segment& s = out.segments[i];
    for (int e = 0; e < 6; e += 3) EXPECT_NEAR(RadiusOf(s[e], s[e + 1], s[e + 2]), 2 * u, 2 * u * 0.5);
    for (int k = 0; k < 6; k++) EXPECT_LE(std::abs(s[k]), 2 * u);
  }
  // Circles and outlines lie on the sphere of radius 3000 - 7 units.
  int cOnSphere = 0;
  for (const Segment& s : out.segments) cOnSphere += std::abs(RadiusOf(s[0], s[1], s[2]) - 2860.0) <= nSlack;
  EXPECT_GT(cOnSphere, 6000 + 360 * 3);
}

}  // namespace
