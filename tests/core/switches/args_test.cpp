/*
 * Checks a table of words against the three rules that decide whether the word after a switch is
 * read as its number, then checks that a missing word is refused.
 */
#include "core/switches/args.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Which words each rule takes as an optional number after a switch.
TEST(OptionalNumber, EachRuleTakesItsOwnWords) {
  struct Case {
    const char* szWord;
    bool fNonzero, fNonzeroOrDigit, fRealOrDigit;
  };
  // "0.5" begins with a digit, so the digit rule takes it, while ".5" and "-0.5" pass only as
  // reals.
  const Case rgCase[] = {
      {"5", true, true, true},    {"-3", true, true, true},    {"0", false, true, true},
      {"0.5", false, true, true}, {".5", false, false, true},  {"-0.5", false, false, true},
      {"x", false, false, false}, {"-a", false, false, false}, {"", false, false, false},
  };
  for (const Case& c : rgCase) {
    // argv needs writable char pointers, so both words are copied into strings that outlive the
    // calls.
    std::string szSwitch = "-w", szWord = c.szWord;
    char* argv[] = {szSwitch.data(), szWord.data()};
    SwitchWord sw;
    sw.argc = 2;
    sw.argv = argv;
    EXPECT_EQ(FOptionalNumber(sw, 1, optNonzero), c.fNonzero) << '"' << c.szWord << '"';
    EXPECT_EQ(FOptionalNumber(sw, 1, optNonzeroOrDigit), c.fNonzeroOrDigit) << '"' << c.szWord << '"';
    EXPECT_EQ(FOptionalNumber(sw, 1, optRealOrDigit), c.fRealOrDigit) << '"' << c.szWord << '"';
    sw.argc = 1;  // No word after the switch.
    EXPECT_FALSE(FOptionalNumber(sw, 1, optRealOrDigit));
  }
}

}  // namespace
