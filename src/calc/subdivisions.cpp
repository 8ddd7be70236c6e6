/*
 * Splits a longitude into sign and degrees, picks a target sign from the part it falls in, and
 * joins the two again.
 */
#include "calc/subdivisions.h"

#include <cmath>

#include "core/base/angles.h"

namespace {

struct SignPlace {
  int s;     // Sign 0..11.
  double d;  // Degrees into the sign.
};

SignPlace PlaceInSign(double lon) {
  int s = static_cast<int>(std::trunc(Mod(lon) / 30.0));
  if (s > 11) s = 11;
  return {s, Mod(lon) - 30.0 * s};
}

}  // namespace

double Decan(double lon) {
  const SignPlace p = PlaceInSign(lon);
  const int k = static_cast<int>(std::floor(p.d / 10.0));
  // At 15 degrees, s = 0 and k = 1 give sign 5, and the result is 120 + 3 * 5 = 135.
  const int sign = Mod12(p.s + 4 * k + 1);
  return 30.0 * (sign - 1) + 3.0 * (p.d - 10.0 * k);
}

double Dwad(double lon) {
  const SignPlace p = PlaceInSign(lon);
  const int k = static_cast<int>(std::floor(p.d / 2.5));
  const int sign = Mod12(p.s + k + 1);
  return 30.0 * (sign - 1) + 12.0 * (p.d - 2.5 * k);
}

double Navamsa(double lon) {
  const SignPlace p = PlaceInSign(lon);
  // 0, 9, 6, 3 signs on for fire, earth, air and water.
  const int base = 3 * ((p.s & 3) ^ ((2 * p.s) & 2));
  const int sign = Mod12(static_cast<int>(std::trunc(0.3 * p.d)) + base + 1);
  return 30.0 * (sign - 1) + p.d;
}
