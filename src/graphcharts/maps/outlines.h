// The built-in outline tables of the Earth and the sky, and the enumerators that turn them into one-degree
// segments. Every point is on the map grid: x = 180 - longitude (longitude positive west) on the Earth, or
// 360 - right ascension on the sky, running 0..359 eastward; y = 90 - latitude (or declination), 0 the north
// pole and 180 the south pole.
#pragma once

#include <array>

#include "calc/swiss/extra_lib.h"
#include "core/model/runstate.h"
#include "core/model/tables.h"

inline constexpr int cWorldRegions = 60;
// Three strings a region (start, moves, colour digit and name), then an empty triple that ends the data and a
// null triple that is never reached.
inline constexpr int cWorldStrings = 3 * (cWorldRegions + 2);

// Coastlines and lakes. A region's start is "sLLLsAA": longitude in degrees ('+' west, '-' east) and latitude
// ('+' north, '-' south); its moves are one letter a one-degree step: U D L R north, south, west, east and
// E F G H north-east, south-east, south-west, north-west. The name string starts with the colour group 0..7.
extern const std::array<const char*, cWorldStrings> szWorldData;

// The 88 constellation boundaries, in the order of szCnstlAbbrev (entry 0 empty). Each starts with two label
// digits 1..9 (the label's place in eighths of the outline's bounding box), the start right ascension as two
// digits of hours and two of further degrees, and the declination as a sign and two digits; then the moves:
// 'b' before a move makes it blank, D U L R run to the next grid line (10 degrees of declination, 15 of right
// ascension) and d u l r take a count of steps.
extern const std::array<const char*, cCnstl + 1> szDrawConstel;

// One segment of the coastlines per call: 1 with a one-degree step from (x1, y1) to (x2, y2), x2 wrapped into
// 0..359 but x1 as the previous step left it; colour is the region's colour digit on its first segment and -1
// on the others. 0 when the data is exhausted. A null x1 starts over and gives 1.
int EnumWorldLines(int* x1, int* y1, int* x2, int* y2, int* colour);

// One item of the constellation boundaries per call: 1 with a unit segment and label 0, every shared border
// coming out once; or, after the last segment of a constellation, its label point in both ends and label set
// to its index 1..88. x1 is not wrapped (it may be -1 or 360 and beyond), x2 is. 0 after the last label. A null
// x1 starts over and gives 1.
int EnumConstelLines(int* x1, int* y1, int* x2, int* y2, int* label);

// The next line between two of the linked extra stars listed by gs.szExtraStarLinks: 1 with both ends, 0 at
// the end of the list or at the first pair outside the stars delivered. A non-zero init starts over and
// gives 1.
int EnumStarsLines(int init, ExtraStar** a, ExtraStar** b);

// Whether both stars of a line were delivered by the catalogue: a listed star it does not know keeps a cleared
// record, which has no place to draw a line to.
bool FStarsDelivered(const ExtraStar* a, const ExtraStar* b);

// Calls item(x1, y1, x2, y2, label) for each segment and label point of the constellation outlines, as
// EnumConstelLines gives them.
template <typename F>
void ForEachConstelItem(F item) {
  int x1, y1, x2, y2, label;
  EnumConstelLines(nullptr, nullptr, nullptr, nullptr, nullptr);
  while (EnumConstelLines(&x1, &y1, &x2, &y2, &label)) item(x1, y1, x2, y2, label);
}

// Calls star(es) for every star of the catalogue at the chart's time.
template <typename F>
void ForEachCatalogueStar(F star) {
  ExtraStar es;
  SwissComputeStar(is.rCenturies, nullptr);
  while (SwissComputeStar(is.rCenturies, &es)) star(static_cast<const ExtraStar&>(es));
}

// The same for every asteroid of the -YXa range; helio as SwissComputeAsteroid takes it.
template <typename F>
void ForEachAsteroid(int helio, F asteroid) {
  ExtraStar es;
  SwissComputeAsteroid(is.rCenturies, nullptr, helio);
  while (SwissComputeAsteroid(is.rCenturies, &es, helio)) asteroid(static_cast<const ExtraStar&>(es));
}

// Calls link(a, b) for each line of the linked stars whose two stars the catalogue delivered.
template <typename F>
void ForEachStarLink(F link) {
  ExtraStar *a = nullptr, *b = nullptr;
  EnumStarsLines(1, nullptr, nullptr);
  while (EnumStarsLines(0, &a, &b))
    if (FStarsDelivered(a, b)) link(*a, *b);
}
