// Readable names for the cases of a table of test cases: each case type has SzCaseText, what the case runs in a
// few words, and INSTANTIATE_TEST_SUITE_P takes SzCaseName<Suite::ParamType> as its name generator.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

inline std::string SzJoinWords(const std::vector<std::string>& words) {
  std::string sz;
  for (const std::string& word : words) sz += (sz.empty() ? "" : " ") + word;
  return sz;
}

// The name of a case: its index, then its text with every character other than a letter or digit as '_'.
template <typename Case>
std::string SzCaseName(const testing::TestParamInfo<Case>& info) {
  std::string sz = std::to_string(info.index) + "_";
  for (char ch : SzCaseText(info.param)) sz += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return sz;
}
