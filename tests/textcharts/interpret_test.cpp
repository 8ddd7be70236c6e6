/*
 * Checks the written chart interpretations: the phrase helpers are called directly, and the
 * printed texts are captured as strings and searched. A test that depends on positions sets a
 * chart, casts it, and then runs an interpreter inside CaptureText. Where a paragraph may wrap,
 * the captured string passes through Unwrapped first. The interpreters read shared globals such as
 * szInteract and ciMain, so the fixture copies both before a test and puts them back after it.
 */
#include "textcharts/interpret.h"

#include <string>

#include "calc/cast.h"
#include "calc/chart_fixture.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "textcharts/capture.h"
#include "textcharts/charts.h"

namespace {

class InterpretTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    ResetDisplayOrder();
    savedInteract = szInteract;
    savedMain = ciMain;
    us.nAnsiColor = 0;
    // The raw comparisons in the meanings test match whole lines, newline to newline, so the width
    // must be larger than the longest of them.
    us.nTextColumns = 200;
  }
  void TearDown() override {
    szInteract = savedInteract;
    ciMain = savedMain;
    ChartTest::TearDown();
  }

 private:
  decltype(szInteract) savedInteract{};
  ChartInfo savedMain;
};

// Paragraphs wrap at the text width; compare them with the line breaks taken out.
std::string Unwrapped(const std::string& text) {
  // A line break and the spaces that indent the next line become one space, so "a\n  b" gives "a
  // b". Blank lines collapse too, because no space is added at the start or after another space.
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '\n') {
      while (i + 1 < text.size() && text[i + 1] == ' ') i++;
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += text[i];
  }
  return out;
}

TEST(Interaction, OnlyTheFirstModifierPlaceIsFilled) {
  struct Case {
    const char* text;
    const char* modifier;
    const char* expected;
  };
  // A doubled percent sign becomes one, a lone one at the end stays, and other directives are
  // copied unread. An empty modifier still uses up the first place, which leaves the two spaces in
  // "100%  sure".
  const Case rgCase[] = {
      {"is %sconnected with", "always ", "is always connected with"},
      {"is %s%n with", "always ", "is always %n with"},
      {"%s%s%s%n", "much ", "much %s%s%n"},
      {"100%% %s sure", "", "100%  sure"},
      {"ends with %", "x", "ends with %"},
      {"%d %x %p", "x", "%d %x %p"},
  };
  for (const Case& c : rgCase) EXPECT_EQ(SzInteraction(c.text, c.modifier), c.expected) << c.text;
}

TEST(Interaction, OrbBandsStopAtTheWidest) {
  // Phrases that are not empty end in a space, so they can stand directly before the next word and
  // an empty one leaves no gap.
  EXPECT_STREQ(SzModify(0, aspConjunct), "always ");
  EXPECT_STREQ(SzModify(1, aspConjunct), "");
  EXPECT_STREQ(SzModify(2, aspSextile), "some ");
  EXPECT_STREQ(SzModify(4, aspTrine), "somewhat ");
  EXPECT_STREQ(SzModify(-1, aspSquare), "irreconcilably ");
  EXPECT_STREQ(SzModify(0, aspSeptile), "");
}

TEST_F(InterpretTest, UserPhrasesAndNamesPrintAsTheyStand) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  CastChart(1);
  // Both strings hold printf directives. The name must come out unchanged, while the phrase loses
  // just its first %s to the modifier "always ".
  szInteract[aspTrine] = "%s%s%s%n";
  ciMain.szName = "%n%s Test";
  const std::string text = Unwrapped(CaptureText([] { InterpretAspectCore(objSun, aspTrine, objSaturn, 0); }));
  EXPECT_NE(text.find("Sun Trine Saturn: %n%s Test's spirit, ego, image of self, and sense of aliveness always "
                      "%s%s%n their sense of duty"),
            std::string::npos)
      << text;
}

TEST_F(InterpretTest, AspectsWithoutTextsAndStarsSayNothing) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  CastChart(1);
  EXPECT_EQ(CaptureText([] { InterpretAspectCore(objSun, aspSeptile, objMoon, 0); }), "");
  EXPECT_EQ(CaptureText([] { InterpretAspectCore(objSun, aspConjunct, objFirstStar, 0); }), "");
  // The second cusp has no entry in szMindPart, as EveryTextTableIsFilled checks, so there is
  // nothing to say about it.
  EXPECT_EQ(CaptureText([] { InterpretAspectCore(objSun, aspConjunct, objCusp2, 0); }), "");
}

TEST_F(InterpretTest, LocationTextsDescribeEachObject) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  // Without a name the text speaks of "This person", which the expected sentence relies on.
  ciMain.szName.clear();
  CastChart(1);
  const std::string text = Unwrapped(CaptureText(InterpretLocation));
  EXPECT_NE(text.find("Sun in Capricorn and 10th House: This person's spirit, ego, image of self, and sense of "
                      "aliveness is industrious, practical, disciplined, and works for solitude and personal "
                      "integrity."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Retrograde Saturn in Taurus"), std::string::npos) << text;
  // Backward motion is the usual course of the lunar node, so the word would tell the reader
  // nothing there.
  EXPECT_EQ(text.find("Retrograde North Node"), std::string::npos) << text;
}

TEST_F(InterpretTest, MeaningsStartEachSignHouseAndObjectOnItsOwnLine) {
  ignore[objFortune] = 0;
  szObjDisp[objFortune] = "Lot";  // The meanings keep "Part of " after a rename.
  const std::string text = CaptureText(InterpretGeneral);
  // This fixture's own TearDown does not cover szObjDisp, so the name goes back before anything is
  // checked.
  szObjDisp[objFortune] = szObjName[objFortune];
  for (const char* line : {"\nTaurus is practical, often skeptical and stubborn, and loves serenity and inner peace.\n",
                           "\n\nHouses represent different areas within one's life.\n\nThe 1st House is",
                           "\nThe 12th House is the area of life dealing with",
                           "\n\nPlanets represent various parts of one's mind or self.\n\nThe ",
                           "\nThe Sun represents one's spirit", "\nThe Part of Lot represents one's place where"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(InterpretTest, EveryTextTableIsFilled) {
  for (int obj = 0; obj < cObjNoStar; obj++) {
    // Of the house cusps, just the Ascendant and the Midheaven carry a text.
    const bool fEmpty = FCusp(obj) && obj != objAscendant && obj != objMidheaven;
    EXPECT_EQ(szMindPart[obj].empty(), fEmpty) << "object " << obj;
  }
  // These objects share the texts of the planets from Jupiter on, in the same order: the first has
  // Jupiter's, the next the one after it.
  for (int obj = objFirstCob; obj <= objLastCob; obj++)
    EXPECT_EQ(szMindPart[obj], szMindPart[obj - objFirstCob + objJupiter]);
  for (int s = signAries; s <= signPisces; s++) {
    EXPECT_FALSE(szDesc[s].empty());
    EXPECT_FALSE(szDesire[s].empty());
    EXPECT_FALSE(szLifeArea[s].empty());
  }
}

}  // namespace
