// The element table: a chart's objects counted by sign, element, mode, house and hemisphere, for the position
// listing and the graphic sidebar.
#pragma once

#include <array>

#include "core/model/consts.h"

inline constexpr int cMode = 3;  // Cardinal, fixed, mutable.

struct ElementTable {
  int nTotal = 0;
  int nTotalHoused = 0;  // Objects other than the cusp objects, which have a house.
  std::array<int, cSign> rgSign{};
  std::array<int, cSign> rgHouse{};
  std::array<std::array<int, cMode>, cElem> rgElemMode{};
  std::array<int, cElem> rgElem{};
  std::array<int, cMode> rgMode{};
  std::array<int, cMode> rgHouseMode{};
  int nPositive = 0;  // Fire and air signs.
  int nNegative = 0;
  int nFirstHalf = 0;  // Aries to Virgo.
  int nSecondHalf = 0;
  int nEastern = 0;  // Houses 10 to 3.
  int nWestern = 0;
  int nUpper = 0;  // Houses 7 to 12.
  int nLower = 0;
};

// Counts the unrestricted objects of cp0 up to is.nObjectMax.
void CreateElemTable(ElementTable* t);
