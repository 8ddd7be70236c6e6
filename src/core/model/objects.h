// Look-ups on the object, aspect, rulership and Ray tables that several parts of the program share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/model/consts.h"

// The weights of Rays 1..7 in a sign whose Rays are written as decimal digits (17 = Rays 1 and 7): the sign's 420
// shared equally among its Rays (420, 210 or 140 each); digits 0, 8 and 9 count for nothing.
constexpr std::array<int, cRay + 1> RayWeightsOfSign(int nRays) {
  std::array<bool, cRay + 1> fHas{};
  int cRays = 0;
  for (int n = nRays < 0 ? -nRays : nRays; n > 0; n /= 10) {
    const int nDigit = n % 10;
    if (nDigit >= 1 && nDigit <= cRay && !fHas[nDigit]) {
      fHas[nDigit] = true;
      cRays++;
    }
  }
  std::array<int, cRay + 1> rgWeight{};
  constexpr int nShare = 420;  // Divisible by 1 to 7 Rays.
  for (int r = 1; r <= cRay; r++) rgWeight[r] = fHas[r] ? nShare / cRays : 0;
  return rgWeight;
}

// The sign 1..12 of a longitude in degrees, taken round the circle first; a value that is no number gives Aries.
int SignOfLon(double lon);
// The text colour of sign 1..12: the colour of its cusp object (a sign's colour is its house's).
int KSignA(int sign);

// Fortune, the Vertex, the East Point and the twelve cusps: points worked out from the chart's frame, with no body
// or orbit of their own.
inline constexpr bool FPointOrCusp(int obj) {
  return obj >= objFortune && obj <= objLastCusp;
}

// The place of each object in the display order rgobjList; 0 for an object not in it.
std::array<int, cObj> DisplayPositions();

// Copies the built-in names into the display tables and clears the custom star names.
void InitDisplayNames();

// The object whose built-in name (or, failing that, alias) the text names: the whole name or a prefix of at
// least three letters, case-insensitive, the first match in object order winning; also three letters and ':'.
// The text is taken as it stands (trimming is the caller's). -1 when nothing matches.
int ObjFromName(std::string_view sz);

// The house system (0..33, then the aliases) that the text names, by the same rule; -1 when nothing matches.
int SystemFromName(std::string_view sz);

// Six characters naming the dignities of obj in sign: place 1 rulers (R, d), 2 esoteric (S, s), 3 hierarchical
// (H, h), 4 exaltation (X, f), 5 Rays (Y, z), each '_' when none; place 0 the first letter found in the order of
// places 1, 4, 2, 3, 5, or '-'. Systems turned off in ignore7 give nothing.
std::string Dignify(int obj, int sign);

// Builds rgSignRay2 from rgSignRay.
void EnsureRay();

// The orb in degrees allowed for aspect asp between two objects.
double GetOrb(int obj1, int obj2, int asp);
// How close an aspect is to exact: 1 at no orb down to 0 at the largest orb maxOrb and beyond (an orb hook may have
// widened the aspect past it); 0 when maxOrb is not above 0 or the orb is no number.
double RCloseness(double orb, double maxOrb);

// Display name and abbreviation of an aspect; while parallels are shown, aspects 1 and 2 name the parallels.
const char* SzAspect(int asp);
const char* SzAspectAbbrev(int asp);

// Makes obj the central body, moving the restriction of a restricted old centre onto it.
void SetCentric(int obj);

// The object that obj orbits (0 the Earth, 1 the Sun, or a planet for a moon), or -1.
int ObjOrbit(int obj);

// The object of a library moon code (planet x 100 + 1..8) or centre-of-body code (planet x 100 + 99), or -1.
int ObjMoons(int nCode);

// Diameter in km; 0 for objects without one, and for a planet whose centre of body is shown in its place.
double RObjDiam(int obj);

// The catalogue name to search for star i (1..47): the user's name, else the star's own catalogue name.
const char* SzStarName(int i);
