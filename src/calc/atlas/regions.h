// The countries of the world and the regions of the United States and Canada that the atlas knows, each a
// two-letter code and a name, in code order.
#pragma once

#include <array>
#include <span>
#include <string_view>

struct CountryOrRegionName {
  const char* szCode;  // Two upper-case letters.
  const char* szName;
};

inline constexpr int cCountry = 252;
inline constexpr int cRegionUS = 51;
inline constexpr int cRegionCA = 13;
inline constexpr int icnUS = 234;  // Index of the United States in rgcnew.
inline constexpr int icnCA = 38;   // Index of Canada in rgcnew.

// ISO 3166-1 alpha-2 codes, with AN (Netherlands Antilles), CS (Serbia and Montenegro) and XK (Kosovo).
extern const std::array<CountryOrRegionName, cCountry> rgcnew;
extern const std::array<CountryOrRegionName, cRegionUS> rgcnus;  // States and the District of Columbia.
extern const std::array<CountryOrRegionName, cRegionCA> rgcnca;  // Provinces and territories.

// Index of a two-letter code in one of the tables above, compared without regard to case; -1 when it is absent
// or is not two characters long.
int ILookupCN(std::string_view code, std::span<const CountryOrRegionName> table);
