/*
 * Reads the built-in world and constellation outlines through their enumerators and checks them on
 * a one-degree grid, then checks how lists of star links are parsed. The outline tests first drain
 * an enumerator into a vector, because it keeps its own position between calls and has to be reset
 * before a new pass. Constellation borders are also turned into walls between grid cells and flood
 * filled, so a gap shows up as two labels sharing one region. The star link test works on the
 * global settings, which it saves and puts back.
 */
#include "graphcharts/maps/outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/swiss/extra_lib.h"
#include "core/model/tables.h"
#include "graphics/records.h"

namespace {

// One unit is one degree. x wraps, so 0 and 360 are the same meridian; y runs from 0 at the north
// pole to 180 at the south pole and does not wrap.
constexpr int cMapW = 360, cMapH = 180;

// The meaning of tag depends on the source. In world outlines it is the colour on a region's first
// segment and negative on the rest; in constellation data 0 marks a border step and a positive
// number marks a label placed at (x1, y1).
struct Segment {
  int x1, y1, x2, y2, tag;
};

std::vector<Segment> AllWorldSegments() {
  std::vector<Segment> out;
  Segment s{};
  // The call with null pointers rewinds the enumeration; without it a second pass would find
  // nothing.
  EnumWorldLines(nullptr, nullptr, nullptr, nullptr, nullptr);
  while (EnumWorldLines(&s.x1, &s.y1, &s.x2, &s.y2, &s.tag)) out.push_back(s);
  return out;
}

std::vector<Segment> AllConstelItems() {
  std::vector<Segment> out;
  Segment s{};
  EnumConstelLines(nullptr, nullptr, nullptr, nullptr, nullptr);
  while (EnumConstelLines(&s.x1, &s.y1, &s.x2, &s.y2, &s.tag)) out.push_back(s);
  return out;
}

// The one-degree step between two points on the grid, with x taken round the seam.
int StepX(const Segment& s) {
  // Maps the difference into -180..179. From x 359 to x 0 it is -359; adding 540 gives 181, and
  // taking off 180 leaves a step of 1.
  return ((s.x2 - s.x1) % cMapW + cMapW + cMapW / 2) % cMapW - cMapW / 2;
}

TEST(WorldOutlines, SixtyRegionsOfOneDegreeStepsInRange) {
  const std::vector<Segment> segs = AllWorldSegments();
  ASSERT_GT(segs.size(), 2000u);
  std::vector<int> colours;
  for (const Segment& s : segs) {
    if (s.tag >= 0) colours.push_back(s.tag);
    EXPECT_LE(std::abs(StepX(s)), 1);
    EXPECT_LE(std::abs(s.y2 - s.y1), 1);
    EXPECT_TRUE(s.x2 >= 0 && s.x2 < cMapW) << s.x2;
    // A start point may be 360, while an end point must already be wrapped to 0..359. Comparisons
    // between the two therefore reduce x1 first.
    EXPECT_TRUE(s.x1 >= 0 && s.x1 <= cMapW) << s.x1;
    EXPECT_TRUE(s.y1 >= 0 && s.y1 <= cMapH && s.y2 >= 0 && s.y2 <= cMapH);
  }
  ASSERT_EQ(colours.size(), static_cast<size_t>(cWorldRegions));
  // Each region starts where its start string puts it and carries its colour digit on that segment only.
  for (int r = 0; r < cWorldRegions; r++) EXPECT_EQ(colours[r], szWorldData[3 * r + 2][0] - '0') << r;
  // The enumeration is exhausted and stays so until a reset.
  int x1, y1, x2, y2, k;
  EXPECT_EQ(EnumWorldLines(&x1, &y1, &x2, &y2, &k), 0);
  EXPECT_EQ(AllWorldSegments().size(), segs.size());
}

TEST(WorldOutlines, NamedRegionsInTheirGroupsAndIslandsClosed) {
  struct Case {
    const char* name;
    int colour;
    double lon, lat;  // a point on the land or lake, east longitude
  };
  const std::array<Case, 6> cases = {{
      {"ENGLAND", 5, -1.5, 52.5},
      {"AFRICA", 1, 20.0, 5.0},
      {"AUSTRALIA", 2, 135.0, -25.0},
      {"CASPAIN SEA", 0, 51.0, 42.0},
      {"MADAGASCAR", 1, 46.5, -19.0},
      {"GREAT LAKES", 0, -87.5, 47.5},
  }};
  const std::vector<Segment> segs = AllWorldSegments();
  for (const Case& c : cases) {
    int region = -1;
    for (int r = 0; r < cWorldRegions; r++)
      if (std::string(szWorldData[3 * r + 2] + 1) == c.name) region = r;
    ASSERT_GE(region, 0) << c.name;
    EXPECT_EQ(szWorldData[3 * region + 2][0] - '0', c.colour) << c.name;
    // Walk to the region's segments and check that its outline lies around the point.
    int seen = -1;
    // Regions come in table order, so counting the segments that carry a colour tells which region
    // a segment belongs to. The range runs from that segment to the last one before the next
    // colour.
    size_t first = 0, last = 0;
    for (size_t i = 0; i < segs.size(); i++) {
      if (segs[i].tag >= 0) seen++;
      if (seen == region && segs[i].tag >= 0) first = i;
      if (seen == region) last = i;
    }
    // England at -1.5, 52.5 becomes x 178.5, y 37.5. Only the bounding box of the outline is
    // tested, not whether the point is truly inside it.
    const double x = 180.0 + c.lon, y = 90.0 - c.lat;
    int xLo = cMapW, xHi = -1, yLo = cMapH, yHi = -1;
    for (size_t i = first; i <= last; i++) {
      xLo = std::min(xLo, segs[i].x2), xHi = std::max(xHi, segs[i].x2);
      yLo = std::min(yLo, segs[i].y2), yHi = std::max(yHi, segs[i].y2);
    }
    EXPECT_TRUE(x > xLo && x < xHi && y > yLo && y < yHi) << c.name;
    // Of the cases listed, only Africa is exempt from having to end where it starts.
    if (c.colour != 1 || std::string(c.name) == "MADAGASCAR") {
      EXPECT_EQ(segs[first].x1 % cMapW, segs[last].x2) << c.name << " is not closed";
      EXPECT_EQ(segs[first].y1, segs[last].y2) << c.name << " is not closed";
    }
  }
}

// Cells of the sky grid separated by the enumerated borders, numbered by flood fill.
std::vector<int> SkyCells(const std::vector<Segment>& items) {
  // wallRight[y][x]: a border between cell (x, y) and (x + 1, y); wallBelow likewise toward (x, y + 1).
  std::vector<char> wallRight(cMapW * cMapH, 0), wallBelow(cMapW * cMapH, 0);
  for (const Segment& s : items) {
    if (s.tag != 0) continue;
    const int x = ((s.x1 % cMapW) + cMapW) % cMapW;
    // A step down from (10, 20) to (10, 21) separates cells 9 and 10 of row 20, so the wall is
    // stored on cell 9. At x 0 it goes on cell 359, across the seam.
    if (s.y2 > s.y1) {
      if (s.y1 < cMapH) wallRight[s.y1 * cMapW + (x + cMapW - 1) % cMapW] = 1;  // vertical line at x
    } else if (s.y1 > 0 && s.y1 < cMapH) {
      wallBelow[(s.y1 - 1) * cMapW + x] = 1;  // horizontal line at y1, over cell x
    }
  }
  std::vector<int> region(cMapW * cMapH, -1);
  int next = 0;
  for (int start = 0; start < cMapW * cMapH; start++) {
    if (region[start] >= 0) continue;
    std::vector<int> stack = {start};
    // Cells are numbered when pushed, not when popped, so none enters the stack twice.
    region[start] = next;
    while (!stack.empty()) {
      const int c = stack.back();
      stack.pop_back();
      const int x = c % cMapW, y = c / cMapW;
      auto visit = [&](int to, bool wall) {
        if (!wall && region[to] < 0) region[to] = next, stack.push_back(to);
      };
      visit(y * cMapW + (x + 1) % cMapW, wallRight[c]);
      visit(y * cMapW + (x + cMapW - 1) % cMapW, wallRight[y * cMapW + (x + cMapW - 1) % cMapW]);
      // Unlike the columns, the rows stop at the poles.
      if (y + 1 < cMapH) visit(c + cMapW, wallBelow[c]);
      if (y > 0) visit(c - cMapW, wallBelow[c - cMapW]);
    }
    next++;
  }
  return region;
}

TEST(ConstellationOutlines, EightyEightLabelsEachInItsOwnClosedOutline) {
  const std::vector<Segment> items = AllConstelItems();
  std::vector<int> labelCell(cCnstl + 1, -1);
  int lastLabel = 0;
  for (const Segment& s : items) {
    if (s.tag == 0) {
      EXPECT_EQ(std::abs(StepX(s)) + std::abs(s.y2 - s.y1), 1);
      EXPECT_TRUE(s.y2 > s.y1 || (s.y2 == s.y1 && StepX(s) == 1)) << "only down or right";
      EXPECT_TRUE(s.x2 >= 0 && s.x2 < cMapW && s.y1 >= 0 && s.y2 <= cMapH);
      continue;
    }
    EXPECT_EQ(s.tag, lastLabel + 1);
    lastLabel = s.tag;
    EXPECT_TRUE(s.x1 >= 0 && s.x1 <= cMapW && s.y1 >= 0 && s.y1 < cMapH) << szCnstlAbbrev[s.tag];
    // The label belongs to the cell right of and below its point; x 360 becomes column 0.
    labelCell[s.tag] = s.y1 * cMapW + s.x1 % cMapW;
  }
  // Must hold before the lookups below, since a constellation without a label would leave -1 as an
  // index.
  ASSERT_EQ(lastLabel, cCnstl);
  // A border that does not close would let two constellations run into one region.
  const std::vector<int> region = SkyCells(items);
  std::vector<int> owner(cMapW * cMapH, 0);
  for (int k = 1; k <= cCnstl; k++) {
    for (int j = 1; j < k; j++) EXPECT_NE(region[labelCell[k]], region[labelCell[j]]) << szCnstlAbbrev[k];
  }
  // Well-known stars (J2000 right ascension and declination in degrees) lie inside their constellations.
  struct Star {
    const char* name;
    double ra, dec;
    const char* constel;
  };
  const std::array<Star, 10> stars = {{
      {"Sirius", 101.287, -16.716, "CMa"},
      {"Polaris", 37.955, 89.264, "UMi"},
      {"Betelgeuse", 88.793, 7.407, "Ori"},
      {"Vega", 279.235, 38.784, "Lyr"},
      {"Aldebaran", 68.980, 16.509, "Tau"},
      {"Antares", 247.352, -26.432, "Sco"},
      {"Spica", 201.298, -11.161, "Vir"},
      {"Deneb", 310.358, 45.280, "Cyg"},
      {"Achernar", 24.429, -57.237, "Eri"},
      {"Sigma Octantis", 317.195, -88.956, "Oct"},
  }};
  for (const Star& st : stars) {
    // The sky map runs against right ascension. Sirius gives column 258 (360 - 101.287) and row
    // 106 (90 + 16.716).
    const int cell = static_cast<int>(90.0 - st.dec) * cMapW + static_cast<int>(360.0 - st.ra);
    int found = 0;
    for (int k = 1; k <= cCnstl; k++)
      if (region[labelCell[k]] == region[cell]) found = k;
    ASSERT_GT(found, 0) << st.name;
    EXPECT_STREQ(szCnstlAbbrev[found], st.constel) << st.name;
  }
}

TEST(ConstellationOutlines, EveryBorderComesOutOnce) {
  const std::vector<Segment> items = AllConstelItems();
  // Each key combines start point and direction: down from (10, 20) gives 20010210, right from it
  // 20010201. Starts at x 0 and 360 share a key, so a border repeated at the seam is caught too.
  std::vector<long> keys;
  for (const Segment& s : items)
    if (s.tag == 0)
      keys.push_back((static_cast<long>(s.y1) * 1000 + (s.x1 + cMapW) % cMapW) * 1000 + s.y2 * 10 + (s.y2 == s.y1));
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

TEST(StarLinks, ChainsGroupsAndTheEndOfTheList) {
  const std::string savedLinks = gs.szExtraStarLinks;
  const std::vector<ExtraStar> savedStars = gi.rgLinkedStars;
  gi.rgLinkedStars.assign(6, ExtraStar{});
  // The pairs are read back as offsets from this pointer, so the vector must not be resized while
  // the lambda is in use.
  const ExtraStar* stars = gi.rgLinkedStars.data();
  auto lines = [&](const char* list) {
    gs.szExtraStarLinks = list;
    std::vector<std::pair<int, int>> out;
    ExtraStar *a = nullptr, *b = nullptr;
    EnumStarsLines(1, nullptr, nullptr);
    while (EnumStarsLines(0, &a, &b)) out.emplace_back(a - stars, b - stars);
    return out;
  };
  using Lines = std::vector<std::pair<int, int>>;
  // An underscore continues from the last star. After the semicolon, numbering restarts past the
  // first group's stars 0 to 2, so 0-1 means 3 and 4.
  EXPECT_EQ(lines("0-1_2;0-1"), (Lines{{0, 1}, {1, 2}, {3, 4}}));
  EXPECT_EQ(lines("0_1_2_3"), (Lines{{0, 1}, {1, 2}, {2, 3}}));
  // With six stars, 9 is out of range and ends the whole list; the valid 3-4 after it is not
  // reported.
  EXPECT_EQ(lines("0-1 2-9 3-4"), (Lines{{0, 1}}));
  EXPECT_EQ(lines(""), Lines{});
  // Numbers too large for any list end it, however many digits they have.
  EXPECT_EQ(lines("0-1 4294967296-1"), (Lines{{0, 1}}));
  // This number exceeds even 64 bits, and it stands second in its pair: the valid 1 before it must
  // not yield a line.
  EXPECT_EQ(lines("0-1 1-99999999999999999999"), (Lines{{0, 1}}));
  gs.szExtraStarLinks = savedLinks;
  gi.rgLinkedStars = savedStars;
}

}  // namespace
