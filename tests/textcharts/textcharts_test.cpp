// The text charts of one chart, run through the real program: listing, grid, lists, wheel, horizon, space,
// sectors, Arabic parts, help lists and reference tables. Positions are those of the ephemeris library for
// 1 January 2000 12:00 UT in London (Sun 10Cap22, Moon 13Sco19).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// Each test starts from this one chart, or gives a full argument list when it needs another moment
// or place.
const std::vector<std::string> rgszLondon = {"-YQ", "0", "-qa", "1", "1", "2000", "12:00", "0", "0W00", "51N30"};

// Copies the shared arguments before adding to them, so no test can alter the chart of the next.
// The extra switches keep the order in which they are written, which the dispatcher test relies
// on.
std::vector<std::string> London(std::initializer_list<std::string> extra) {
  std::vector<std::string> args = rgszLondon;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Blank lines are kept as empty strings and the final newline adds none, so the row counts below
// are counts of printed lines, blank ones included.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> rgsz;
  std::istringstream in(text);
  for (std::string sz; std::getline(in, sz);) rgsz.push_back(sz);
  return rgsz;
}

// Plain substring search. Where a part begins with "\n" it is tied to the start of a line, and so
// cannot match the very first line of the output.
bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Records a failed exit without ending the test, since a function that returns a value cannot use
// the ASSERT macros. The caller goes on with whatever was printed, so tests that index into the
// lines check their number first.
ProgramRun RunOk(const std::vector<std::string>& args) {
  ProgramRun run = RunProgram(args);
  EXPECT_EQ(run.code, 0) << run.err;
  return run;
}

}  // namespace

TEST(TextCharts, ListingHasTwentyRowsBesideTheCuspColumn) {
  ProgramRun run = RunOk(London({"-zi", "Test", "Here", "-R0", "Sun", "Moo"}));
  std::vector<std::string> rgsz = Lines(run.out);
  // Must come before the indexing below. Three heading lines and twenty rows make 23, although
  // only the Sun and the Moon are chosen.
  ASSERT_GE(rgsz.size(), 23u) << run.out;
  EXPECT_EQ(rgsz[0], "Kelvoran 7.30 chart for Test");
  EXPECT_EQ(rgsz[1], "Sat Jan  1, 2000 12:00pm (ST Zone 0W) Here   0:00W 51:30N");
  EXPECT_EQ(rgsz[3].substr(0, 78), "Sun : 10Cap22   + 0:00' (-) [10th house] [-] +1.019  -  House cusp  1: 24Ari17");
  EXPECT_EQ(rgsz.size(), 23u) << run.out;
  EXPECT_EQ(rgsz.back().substr(rgsz.back().size() - 4), "<: 0");
}

// Sorted by brightness, the stars are numbered by their place in the order but keep their own magnitudes
// (Sirius -1.46, Canopus -0.74: published visual magnitudes).
TEST(TextCharts, SortedStarsKeepTheirOwnMagnitudes) {
  ProgramRun run = RunOk(London({"-R0", "-Ub"}));
  EXPECT_TRUE(FHas(run.out, "\nSiri: 14Can05 ")) << run.out;
  // Matching across the line break ties three things together: the star numbered 1 has the
  // magnitude of Sirius, its row ends there, and Canopus has the next row.
  EXPECT_TRUE(FHas(run.out, " Star # 1: -1.46\nCano: ")) << run.out;
  EXPECT_TRUE(FHas(run.out, " Star # 2: -0.74\n")) << run.out;
}

TEST(TextCharts, GridListsAndConfigurationsShareOneHeader) {
  // The -F switches put the three objects at 10 Aries, 10 Leo and 10 Sagittarius, exactly 120
  // degrees apart, so the expected results can be worked out by hand and do not depend on the
  // date.
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "Mar", "-F", "Sun", "Ari", "10", "-F", "Moo", "Leo", "10", "-F",
                                 "Mar", "Sag", "10", "-g", "-a", "-m"}));
  const std::string& out = run.out;
  size_t ichHeader = out.find("Kelvoran 7.30 chart");
  // Looks again from just after the first header: three charts are asked for, but a second header
  // must not appear.
  EXPECT_EQ(out.find("Kelvoran 7.30 chart", ichHeader + 1), std::string::npos) << out;
  // In the grid, cells below the diagonal hold the aspect and those above it the sign of the
  // midpoint: Sun at 10 and Moon at 130 degrees meet at 70, in Gemini, and Sun and Mars meet at
  // 310, in Aquarius. The three trines have a power sum of 39.00, hence the average of 13.00.
  for (const char* sz : {"\nSun|Gem|Aqu\n", "\nTri|Moo|Lib\n", "\nTri|Tri|Mar\n",
                         "\nGrand Trine with Sun: 10Ari00 and Moo: 10Leo00 and Mar: 10Sag00\n",
                         "\n  1:     Sun <Ari> Tri <Leo> Moon       - orb: +0:00' - power: 16.50",
                         "\nSum power: 39.00 - Average power: 13.00\n",
                         "\n   1: 10Gem00     Sun <Ari> & <Leo> Moon       - 120:00' degree span.\n"})
    EXPECT_TRUE(FHas(out, sz)) << sz << "\n" << out;
}

TEST(TextCharts, AspectListOrdersBySortKeyAndReportsEmptyLists) {
  // Sorted by the first object's position: the Moon (Leo) before the Sun (Aries) is wrong; the Sun comes first.
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "Mar", "-F", "Sun", "Ari", "10", "-F", "Moo", "Leo", "10", "-F",
                                 "Mar", "Sag", "10", "-aC"}));
  size_t ichSunMoon = run.out.find("Sun <Ari> Tri <Leo> Moon");
  size_t ichMoonMars = run.out.find("Moon <Leo> Tri <Sag> Mars");
  // Both entries must be found before their places are compared, because npos is the largest value
  // and would make a missing second entry look correctly ordered.
  ASSERT_NE(ichSunMoon, std::string::npos) << run.out;
  ASSERT_NE(ichMoonMars, std::string::npos) << run.out;
  EXPECT_LT(ichSunMoon, ichMoonMars);
  // With these settings, and the Sun and Moon ten degrees apart, both lists come out empty, and
  // each has to say so with its own message.
  run = RunOk(London(
      {"-R0", "Sun", "Moo", "-F", "Sun", "Ari", "10", "-F", "Moo", "Ari", "20", "-A", "3", "-a", "-m", "-~m", "0"}));
  EXPECT_TRUE(FHas(run.out, "No aspects in list.\n")) << run.out;
  EXPECT_TRUE(FHas(run.out, "No midpoints in list.\n")) << run.out;
}

TEST(TextCharts, WheelIsSixtyOneColumnsWide) {
  ProgramRun run = RunOk(London({"-zi", "Test", "Here", "-R0", "Sun", "Moo", "-w"}));
  std::vector<std::string> rgsz = Lines(run.out);
  ASSERT_EQ(rgsz.size(), 21u) << run.out;
  EXPECT_EQ(rgsz[0], "+-------<11>29Cap03----<10> 9Cap36-----<9>22Sag01-----------+");
  // Each row must have the full width, not just the border, as text that is too long or too short
  // inside the wheel would push the right edge out of place.
  for (const std::string& sz : rgsz) EXPECT_EQ(sz.size(), 61u) << sz;
  for (const char* sz : {"UT: 12:00, Sid.T: 18:41", "Placidus Houses", "Julian Day: 2451545.0000"})
    EXPECT_TRUE(FHas(run.out, sz)) << sz << "\n" << run.out;
}

TEST(TextCharts, VedicWheelKeepsItsWidthAndUniversalTimeWraps) {
  // 0:15 in a zone 5:30 ahead is -5:15 in universal time, which has to be shown as 18:45 of the
  // day before.
  ProgramRun run =
      RunOk({"-YQ", "0", "-qa", "1", "1", "2000", "0:15", "5E30", "77E12", "28N36", "-R0", "Sun", "Moo", "-J", "-w"});
  std::vector<std::string> rgsz = Lines(run.out);
  ASSERT_FALSE(rgsz.empty());
  for (const std::string& sz : rgsz) EXPECT_EQ(sz.size(), 61u) << sz;
  EXPECT_TRUE(FHas(rgsz[0], "<1>") && FHas(rgsz[0], "<2>") && FHas(rgsz[0], "<3>")) << rgsz[0];
  EXPECT_TRUE(FHas(run.out, "UT: 18:45")) << run.out;
  // Local mean time follows the longitude at 15 degrees to the hour, so 75W is five hours behind
  // and noon there is 17:00.
  run = RunOk({"-YQ", "0", "-qa", "1", "1", "2000", "12:00", "LMT", "75W00", "40N00", "-w"});
  EXPECT_TRUE(FHas(run.out, "UT: 17:00")) << run.out;
}

TEST(TextCharts, HorizonAndSpaceOfTheSun) {
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "-Z", "-S"}));
  std::string szSun;
  // Both tables have a row for the Sun. Only the horizon row has a plus sign right after the
  // colon, for the altitude; the space row has a blank and the position there.
  for (const std::string& sz : Lines(run.out))
    if (sz.rfind("Sun : +", 0) == 0) szSun = sz;
  ASSERT_FALSE(szSun.empty()) << run.out;
  // The last digit of the minutes is left open here and in the azimuth, so a small change in the
  // calculation does not fail the test.
  EXPECT_TRUE(FHas(szSun, "+15:2")) << szSun;
  EXPECT_TRUE(FHas(szSun, "270:4")) << szSun;
  EXPECT_TRUE(FHas(szSun, "100.00% 100.00%")) << szSun;
  // The last number is the distance, the length of the vector before it: the root of 0.177 squared
  // plus 0.967 squared is 0.983. The direction of the same vector is 280 degrees, which is 10
  // Capricorn.
  EXPECT_TRUE(FHas(run.out, "Sun :  10Cap22    0.177   -0.967    0.000    0.983")) << run.out;
}

TEST(TextCharts, SectorOfTheSunAndPlusZones) {
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "-l"}));
  EXPECT_TRUE(FHas(run.out, "\nSun : Sec  9 + [10th house] 10Cap22")) << run.out;
  // The share is taken of all 36 sectors, not of the two objects shown.
  EXPECT_TRUE(FHas(run.out, "Plus zones: 14/36 = 38.89% - ")) << run.out;
  // The Ascendant as an object sits at the start of sector 1, never in a sector 37.
  run = RunOk(London({"-C", "-l0"}));
  EXPECT_TRUE(FHas(run.out, "\nAsce: Sec  1 +")) << run.out;
}

TEST(TextCharts, ArabicPartsFortuneAndSpirit) {
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "-P", "2"}));
  // Ascendant 24:17 less Sun 280:22 plus Moon 223:19 is -32:46, which wraps to 327:14, or 27Aqu14.
  // Spirit has Sun and Moon exchanged and comes to 81:20 from these rounded values; the program
  // prints 21Gem19.
  EXPECT_TRUE(FHas(run.out, "Fortune 27Aqu14 [11th] (Asc   - Sun   + Moo   Y)")) << run.out;
  EXPECT_TRUE(FHas(run.out, "Spirit 21Gem19 [ 2nd]")) << run.out;
  // Property & Goods needs the ruler of the second cusp; with it restricted the part is left out.
  run = RunOk(London({"-R0", "Sun", "Moo", "-P", "6"}));
  EXPECT_FALSE(FHas(run.out, "Property & Goods")) << run.out;
}

TEST(TextCharts, ReferenceTablesWithoutAChart) {
  ProgramRun run = RunOk({"-YQ", "0", "-YAo", "1", "2", "8", "1.5", "-HA", "-HF"});
  // The -YAo arguments name aspects 1 to 2 and then an orb for each: the 8 shows in the row of the
  // first, and 1.5 must appear as well.
  EXPECT_TRUE(FHas(run.out, "Conjunct       (Con)   0    +/- 8 degrees")) << run.out;
  EXPECT_TRUE(FHas(run.out, "+/- 1.5 degrees")) << run.out;
  EXPECT_TRUE(FHas(run.out, "(Canum Venaticorum)")) << run.out;
  EXPECT_TRUE(FHas(run.out, "Berenice's Hair")) << run.out;
  EXPECT_FALSE(FHas(run.out, "the Berenice's Hair")) << run.out;
  for (const char* sz : {"(Ursae Majoris)", "(Andromedae)", "(Phoenicis)", "(Serpenis)", "(Leonis Minoris)"})
    EXPECT_TRUE(FHas(run.out, sz)) << sz;
  // Tables alone must not bring up a chart header.
  EXPECT_FALSE(FHas(run.out, "Kelvoran 7.30 chart")) << run.out;
}

TEST(TextCharts, HelpListsAndCreditsBox) {
  // Every table together: each line, the aspect glyph descriptions included, fits an 80-column screen.
  ProgramRun run = RunOk({"-YQ", "0", "-He"});
  std::vector<std::string> rgsz = Lines(run.out);
  ASSERT_FALSE(rgsz.empty());
  EXPECT_EQ(rgsz[0], "+" + std::string(74, '-') + "+");
  // 24 spaces, 27 characters of text and 23 spaces fill the 74 columns between the borders; the
  // odd space goes to the left.
  EXPECT_TRUE(FHas(run.out, "|" + std::string(24, ' ') + "** Kelvoran version 7.30 **" + std::string(23, ' ') + "|"))
      << run.out;
  EXPECT_TRUE(FHas(run.out, "\nKelvoran (version 7.30) command switches:\n -H: Display this help list.\n")) << run.out;
  EXPECT_TRUE(FHas(run.out, " -He: Display all tables together (-Hc-H-Y-HX-HC-HO-HA-HF-HS-H7-HI).")) << run.out;
  EXPECT_TRUE(FHas(run.out,
                   " -qa <month> <date> <year> <time> <zone> <long> <lat>:\n"
                   "     Compute chart automatically given specified data.\n"))
      << run.out;
  // Strictly less than 80, so a line of exactly 80 characters, which can wrap on such a screen,
  // fails as well.
  for (const std::string& sz : Lines(run.out)) EXPECT_LT(sz.size(), 80u) << sz;
}

TEST(TextCharts, DispatcherPrintsChartsInOrderWithOneBreakBetween) {
  // Asked in the reverse of the display order; the space listing follows the wheel after exactly one blank pair.
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "-S", "-w"}));
  size_t ichWheel = run.out.find("+-------<11>");
  size_t ichSpace = run.out.find("Body   Azimuth   X axis");
  ASSERT_EQ(ichWheel, 0u) << run.out;
  ASSERT_NE(ichSpace, std::string::npos) << run.out;
  // The four characters before the space listing are the wheel's last corner, the end of its line
  // and two blank lines. A missing break or a third blank line changes them.
  EXPECT_EQ(run.out.substr(ichSpace - 4, 4), "+\n\n\n") << run.out;
  // Nothing chosen: the position listing with its header, and nothing else.
  run = RunOk(London({"-R0", "Sun", "Moo"}));
  // Searching backwards from position 0 can match only at the very start, so this proves that
  // nothing is printed before the header.
  EXPECT_EQ(run.out.rfind("Kelvoran 7.30 chart for", 0), 0u) << run.out;
  EXPECT_TRUE(FHas(run.out, "\nBody  Locat. Ret. Lati.")) << run.out;
  // The horizon listing as the first chart: the header without the blank line the other charts get.
  run = RunOk(London({"-R0", "Sun", "Moo", "-Z"}));
  std::vector<std::string> rgsz = Lines(run.out);
  ASSERT_GE(rgsz.size(), 3u);
  EXPECT_EQ(rgsz[1], "");
  EXPECT_EQ(rgsz[2].rfind("Body Altitude Azimuth", 0), 0u) << run.out;
}

TEST(TextCharts, ParallelsShowDeclinations) {
  ProgramRun run = RunOk(London({"-R0", "Sun", "Mer", "-ap"}));
  // The brackets hold declinations in whole degrees where the other aspect lists have signs. The
  // orb keeps its minutes, 1:23, and cannot be recomputed from the -23 and -24 shown.
  EXPECT_TRUE(FHas(run.out, "  1:     Sun (-23) Par (-24) Mercury    - orb: -1:23'")) << run.out;
}

TEST(TextCharts, PositionsOnlyChartHasNoTimeInTheWheelOrSectors) {
  ScratchDir dir;
  // This run writes the file that the next one reads, so both must use the same directory, and the
  // test stops here if the file could not be made.
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-o0", "p.kr"}).code, 0);
  ProgramRun run =
      RunProgramIn(dir, {"-YQ", "0", "-i", "p.kr", "-YF", "Sun", "10", "Leo", "30", "0", "0", "1", "1", "-w", "-l"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(FHas(run.out, "|     (No time or space)      |")) << run.out;
  EXPECT_FALSE(FHas(run.out, "Julian Day")) << run.out;
  EXPECT_FALSE(FHas(run.out, "Plus zones")) << run.out;
  // The wheel carries its message inside the frame. This second one stands on its own line after
  // the break between charts and takes the place of the sector list.
  EXPECT_TRUE(FHas(run.out, "\n\n\n(No time or space)\n")) << run.out;
}

// The charts that need a moment or a place say so for given positions and show nothing made up.
TEST(TextCharts, PositionsOnlyChartHasNoMoonsHorizonOrAstroGraph) {
  ScratchDir dir;
  ASSERT_EQ(RunProgramIn(dir, {"-YQ", "0", "-qj", "2451545", "-o0", "p.kr"}).code, 0);
  // Each chart gets its own run, so the message of one cannot stand in for that of another.
  for (const char* szChart : {"-8", "-Z", "-L"}) {
    SCOPED_TRACE(szChart);
    const ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "p.kr", szChart});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(FHas(run.out, "\n(No time or space)\n")) << run.out;
    // Fragments of real output from these charts; if one appears, values were printed for a time
    // or place that the chart does not have.
    for (const char* sz : {"0Ari00", "Con", "Phase", "Azimuth", "Lines"})
      EXPECT_FALSE(FHas(run.out, sz)) << sz << "\n" << run.out;
  }
}

TEST(TextCharts, FourConjunctObjectsMakeOneStelliumOnly) {
  ProgramRun run = RunOk(London({"-R0", "Sun", "Moo", "Mer", "Ven", "-F", "Sun", "Ari", "10",  "-F", "Moo",
                                 "Ari", "11",  "-F",  "Mer", "Ari", "12", "-F",  "Ven", "Ari", "13", "-g"}));
  EXPECT_TRUE(FHas(run.out, "\nStellium-4  with Sun: 10Ari00 and Moo: 11Ari00 and Mer: 12Ari00 and Ven: 13Ari00\n"))
      << run.out;
  // Any three of the four objects lie close enough together to count as well. They are part of the
  // larger group and must not be listed again.
  EXPECT_FALSE(FHas(run.out, "Stellium-3")) << run.out;
  // Only configurations with the required object; the grid itself still shows every aspect.
  run = RunOk(London({"-R0", "Sun", "Moo", "Mar", "Ven", "-F", "Sun", "Ari", "10", "-F",  "Moo", "Leo",
                      "10",  "-F",  "Mar", "Sag", "10",  "-F", "Ven", "Lib", "10", "-RO", "Ven", "-g"}));
  EXPECT_TRUE(FHas(run.out, "\nTri|Moo|")) << run.out;
  // Sun, Moon and Mars still form a grand trine, but Venus, named by -RO, is not one of its three
  // corners, so it is left out.
  EXPECT_TRUE(FHas(run.out, "No major configurations in aspect grid.\n")) << run.out;
}

TEST(TextCharts, HelpGroupsTakeTheHighlightOnlyWhenTheirLetterChanges) {
  ProgramRun run = RunOk({"-YQ", "0", "-k", "-H"});
  auto colourBefore = [&](const std::string& sz) {
    size_t ich = run.out.find(sz);
    if (ich == std::string::npos) return std::string("<none>");
    size_t ichEsc = run.out.rfind('\x1b', ich);
    return run.out.substr(ichEsc, ich - ichEsc);
  };
  const std::string kGroup = colourBefore("-Z:"), kRow = colourBefore("-Z0:");
  // Without this check the comparisons below would also hold if everything were printed in a
  // single colour.
  EXPECT_NE(kGroup, kRow);
  // -Zd has the same letter as -Z and stays in the row colour, while -Xb and -Xp are each expected
  // to open a group of their own.
  EXPECT_EQ(colourBefore("-Zd:"), kRow);
  EXPECT_EQ(colourBefore("-Xb:"), kGroup);
  EXPECT_EQ(colourBefore("-Xp:"), kGroup);
}

TEST(TextCharts, SignsTableKeepsSecondRulersToThePlanets) {
  ProgramRun run = RunOk({"-YQ", "0", "-u", "-HC"});
  std::string szScorpio;
  for (const std::string& sz : Lines(run.out))
    if (sz.rfind(" 8  Scorpio", 0) == 0) szScorpio = sz;
  ASSERT_FALSE(szScorpio.empty()) << run.out;
  // The first 31 characters run from the sign's number to its second ruler, Plut; the rest of the
  // row is left open.
  EXPECT_EQ(szScorpio.substr(0, 31), " 8  Scorpio        4  Mars Plut") << szScorpio;
}
