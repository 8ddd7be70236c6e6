/*
 * Joins the four groups into one array of row pointers, built once on first use, and hands out a
 * row by its number, or null outside the table.
 */
#include "core/expression/functions.h"

#include <array>

namespace {

// The groups joined in row order, on first use.
const std::array<const ExpFunction*, cExpFunction>& RgFunction() {
  static const std::array<const ExpFunction*, cExpFunction> rgfun = [] {
    std::array<const ExpFunction*, cExpFunction> rg{};
    size_t k = 0;
    for (auto group : {ExpFunctionsArith(), ExpFunctionsChart(), ExpFunctionsSettings(), ExpFunctionsControl()})
      for (const ExpFunction& fn : group)
        if (k < rg.size()) rg[k++] = &fn;
    // Entries that no group filled would stay null.
    return rg;
  }();
  return rgfun;
}

}  // namespace

const ExpFunction* FunctionRow(int k) {
  if (k < 0 || k >= cExpFunction) return nullptr;
  return RgFunction()[k];
}
