// The built-in table of Arabic parts, in the order the list numbers them (Fortune first, then Spirit).
#pragma once

#include <array>

inline constexpr int cArabicPart = 177;
inline constexpr int cchArabicFormula = 11;

struct ArabicPart {
  const char* szFormula;  // Three terms of three characters, the night flip and the type.
  const char* szName;
};

extern const std::array<ArabicPart, cArabicPart> rgArabicPart;
