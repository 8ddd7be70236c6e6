// The function table of the expression language: 378 rows, whose row numbers are the functions' identities, each
// with its name, its parameter count, the type codes of its result and parameters and the code that computes it.
// The rows are kept in groups, one source file each; FunctionRow joins them in row order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/expression/variables.h"

inline constexpr int cExpFunction = 378;
inline constexpr int cExpParamMax = 4;  // The most parameters a function takes.
inline constexpr int cExpLazyMax = 2;   // The most parameters a function evaluates itself, from their text.

// Type codes, two bits each: the result in bits 0-1, parameter 1 in bits 2-3, and so on.
enum : uint32_t {
  typAny = 0,  // Taken as it comes (the lazy parameters; Do's leading ones).
  typInt = 1,
  typReal = 2,
  typEither = 3,  // Integer unless a real is involved.
};

// One call of a function: entry 0 of par receives the result, entries 1..n hold the parameters after the type
// rules. lazy holds the text of the parameters the function evaluates itself, in order.
struct ExpCall {
  std::array<ExpParameter, cExpParamMax + 1> par{};
  std::array<std::string_view, cExpLazyMax> lazy{};
  bool fReal = false;    // The function computes in reals.
  bool fFailed = false;  // Set by a function whose lazy evaluation failed.
  int N(int i) const { return par[i].n; }
  double R(int i) const { return par[i].fReal ? par[i].r : static_cast<double>(par[i].n); }
  void SetN(int value) { par[0] = ExpParameter{value, 0.0, 0}; }
  void SetR(double value) { par[0] = ExpParameter{0, value, 1}; }
  void SetB(bool value) { SetN(value ? 1 : 0); }
  // Evaluates lazy parameter k into out; false (and the call failed) after a warning.
  bool FLazy(int k, ExpParameter* out);
};

using ExpFn = void (*)(ExpCall&);

struct ExpFunction {
  const char* szName;
  int nParam;
  uint32_t types;
  uint32_t lazyMask;  // Bit i - 1 set: parameter i is read without being evaluated.
  ExpFn pfn;

  uint32_t Type(int i) const { return (types >> (2 * i)) & 3u; }
};

// A row from its name, code, result type and parameter types.
template <typename... T>
constexpr ExpFunction ExpRow(const char* szName, ExpFn pfn, uint32_t result, T... param) {
  uint32_t types = result;
  int shift = 2;
  ((types |= static_cast<uint32_t>(param) << shift, shift += 2), ...);
  return ExpFunction{szName, static_cast<int>(sizeof...(param)), types, 0u, pfn};
}

// A row whose parameters in lazyMask are evaluated by the function itself.
template <typename... T>
constexpr ExpFunction ExpLazyRow(const char* szName, ExpFn pfn, uint32_t lazyMask, uint32_t result, T... param) {
  ExpFunction row = ExpRow(szName, pfn, result, param...);
  row.lazyMask = lazyMask;
  return row;
}

// Row k (0..377) of the table, or null.
const ExpFunction* FunctionRow(int k);

// The groups, in row order.
std::span<const ExpFunction> ExpFunctionsArith();     // Rows 0..62: constants, arithmetic, mathematics, colours.
std::span<const ExpFunction> ExpFunctionsChart();     // Rows 63..248: counts, chart records, positions, tables.
std::span<const ExpFunction> ExpFunctionsSettings();  // Rows 249..336: settings.
std::span<const ExpFunction> ExpFunctionsControl();   // Rows 337..377: control, variables, assignments.
