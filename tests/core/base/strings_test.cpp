/*
 * Checks the text helpers and, in the last two tests, the colour helpers. Most tests walk a small
 * table of inputs and expected results and print the failing input. Nothing is shared between
 * them, so a new case is one more table row.
 */
#include "core/base/strings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/colors.h"

namespace {

TEST(Strings, TypedNamesMatchWholeOrByThreeLetters) {
  // A typed word matches when it is the whole name or exactly its first three letters, in any
  // case. So "mar" finds "Mars", while "Su" is too short for "Sun" and "Marz" is neither.
  struct Case {
    const char *typed, *name;
    bool f;
  } const cases[] = {{"Su", "Sun", false},   {"Sun", "Sun", true},  {"SUN", "Sunday", true},
                     {"Suns", "Sun", false}, {"", "", true},        {"", "Sun", false},
                     {"su", "Su", true},     {"mar", "Mars", true}, {"Marz", "Mars", false}};
  for (const Case& c : cases) EXPECT_EQ(FMatchSz(c.typed, c.name), c.f) << c.typed << " / " << c.name;
}

TEST(Strings, ComparisonsFoldOnlyAsciiLetters) {
  EXPECT_EQ(NCompareSz("abc", "abc"), 0);
  EXPECT_LT(NCompareSz("abc", "abd"), 0);
  // These bytes are the small and capital e acute in Latin-1; folding them would break text in
  // other encodings.
  EXPECT_FALSE(FMatchSz("\xe9t\xe9", "\xc9t\xc9"));
  EXPECT_TRUE(FCompareSzSubI("ab", "ABC"));
  EXPECT_FALSE(FCompareSzSubI("abcd", "ABC"));
}

TEST(Strings, ListEntriesAreFoundWhole) {
  int i = 0;
  const char* list = "a,b;c";
  // The result points just past the separator after the entry found, and i receives its index from
  // 0. With no match the result is null and i is -1, even when the word begins an entry.
  const char* rest = SzInList("b", list, &i);
  ASSERT_NE(rest, nullptr);
  EXPECT_STREQ(rest, "c");
  EXPECT_EQ(i, 1);
  rest = SzInList("c", list, &i);
  ASSERT_NE(rest, nullptr);
  EXPECT_STREQ(rest, "");
  EXPECT_EQ(i, 2);
  EXPECT_EQ(SzInList("ab", "abc,d", &i), nullptr);
  EXPECT_EQ(i, -1);
}

TEST(Strings, RealsLoseTheirTrailingZeros) {
  struct Case {
    double r;
    // The size of n is the greatest number of decimals. A positive n keeps at least one, so 3
    // gives "3.0"; a negative n drops the point too and gives "3".
    int n;
    const char* sz;
  } const cases[] = {{2.5, 6, "2.5"},          {3, 6, "3.0"},      {3, -4, "3"},
                     {-0.125, -5, "-0.125"},   {7.25, -6, "7.25"}, {100, 6, "100.0"},
                     {0.1234567, -4, "0.1235"}};
  for (const Case& c : cases) EXPECT_EQ(FormatR(c.r, c.n), c.sz) << c.r;
  std::string sz = FormatR(1e300, 6);  // Longer than any fixed buffer the text once went into.
  // 1e300 has 301 digits before the point, and ".0" makes 303.
  EXPECT_EQ(sz.size(), 303u);
  EXPECT_EQ(sz.substr(sz.size() - 2), ".0");
}

TEST(Strings, ProgramNameKeepsDotsOfDirectories) {
  // Only the last extension of the last path part goes, and a leading dot does not start one.
  EXPECT_EQ(SzProcessProgname("dir/chart.old.kr"), "chart.old");
  EXPECT_EQ(SzProcessProgname("../bin/kelvoran"), "kelvoran");
  EXPECT_EQ(SzProcessProgname("kelvoran"), "kelvoran");
  EXPECT_EQ(SzProcessProgname(".hidden"), ".hidden");
  EXPECT_EQ(SzProcessProgname("a.b/c"), "c");
}

TEST(Colors, HuesRampBetweenThePrimaries) {
  struct Case {
    double h;
    // Hue 90 is halfway from yellow to green, so red is 127.5, cut to 127. Hues outside 0 to 360
    // wrap, so -60 equals 300.
    int r, g, b;
  } const cases[] = {{0, 255, 0, 0},     {60, 255, 255, 0}, {120, 0, 255, 0},   {180, 0, 255, 255},    {240, 0, 0, 255},
                     {300, 255, 0, 255}, {90, 127, 255, 0}, {-60, 255, 0, 255}, {720 + 120, 0, 255, 0}};
  for (const Case& c : cases) {
    int kv = KvHue(c.h);
    EXPECT_EQ(RgbR(kv), c.r) << c.h;
    EXPECT_EQ(RgbG(kv), c.g) << c.h;
    EXPECT_EQ(RgbB(kv), c.b) << c.h;
  }
  // Huge and non-finite hues end at once.
  EXPECT_GE(KvHue(1e20), 0);
  EXPECT_EQ(KvHue(NAN), KvHue(0));
}

TEST(Colors, BlendsMoveEachChannel) {
  // Halfway, red climbs from 0 to 50, green stays at 100 and blue falls from 200 to 100.
  EXPECT_EQ(KvBlend(Rgb(0, 100, 200), Rgb(100, 100, 0), 0.5), Rgb(50, 100, 100));
  EXPECT_EQ(KvBlend(Rgb(10, 20, 30), Rgb(200, 200, 200), 0.0), Rgb(10, 20, 30));
  EXPECT_EQ(KvBlend(Rgb(10, 20, 30), Rgb(200, 200, 200), 1.0), Rgb(200, 200, 200));
}

}  // namespace
