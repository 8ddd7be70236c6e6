/*
 * Keeps the expression variables in one static array shared by the whole process. The setters
 * replace an entire ExpParameter, type flag included, and the readers convert a copy obtained from
 * ExpGet, so a read never changes a variable's type.
 */
#include "core/expression/variables.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

std::array<ExpParameter, cExpVar> rgparVar{};

bool FValidVar(int n) {
  return n >= 0 && n < cExpVar;
}

}  // namespace

void ExpInit() {
  rgparVar.fill(ExpParameter{});
}

void ExpSetN(int n, int value) {
  if (FValidVar(n)) rgparVar[n] = ExpParameter{value, 0.0, 0};
}

void ExpSetR(int n, double value) {
  if (FValidVar(n)) rgparVar[n] = ExpParameter{0, value, 1};
}

void ExpSet(int n, const ExpParameter& value) {
  if (FValidVar(n)) rgparVar[n] = value;
}

ExpParameter ExpGet(int n) {
  return FValidVar(n) ? rgparVar[n] : ExpParameter{};
}

int NExpGet(int n) {
  ExpParameter par = ExpGet(n);
  return par.fReal ? NTruncate(par.r) : par.n;
}

double RExpGet(int n) {
  ExpParameter par = ExpGet(n);
  return par.fReal ? par.r : static_cast<double>(par.n);
}

std::string SzFormatExpression(int n) {
  ExpParameter par = ExpGet(n);
  std::array<char, 400> sz{};  // "%lf" of the largest double is 316 characters.
  if (par.fReal)
    std::snprintf(sz.data(), sz.size(), "%lf", par.r);
  else
    std::snprintf(sz.data(), sz.size(), "%d", par.n);
  return sz.data();
}

int NTruncate(double r) {
  // NaN has to be caught first, as it fails both comparisons below. The limits are tested before
  // the cast because converting an out-of-range double to int is undefined.
  if (std::isnan(r)) return 0;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(r);
}
