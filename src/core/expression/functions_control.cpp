// Rows 337..377: variables, sequences, conditions and loops, macros, the random seed and the assignments. The
// lazy parameters are evaluated here from their text, so loops re-read their bodies on every pass.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/base/angles.h"
#include "core/base/nesting.h"
#include "core/driver/driver.h"
#include "core/expression/eval.h"
#include "core/expression/functions.h"
#include "core/expression/variables.h"
#include "core/model/tables.h"

namespace {

// One bit per parameter position: a set bit leaves that parameter as text until the handler asks
// for it. FLazy numbers the lazy parameters among themselves from 0, so For, with only its fourth
// marked, evaluates it as FLazy(0, ...).
constexpr uint32_t lazy1 = 1u, lazy2 = 2u, lazy3 = 4u, lazy4 = 8u;

bool FNonZero(const ExpParameter& par) {
  return par.fReal ? par.r != 0.0 : par.n != 0;  // Not a number counts as not 0.
}

bool FVar(int v) {
  return v >= 0 && v < cExpVar;
}

void FnVar(ExpCall& c) {
  c.par[0] = ExpGet(c.N(1));
}
void FnDo(ExpCall& c) {
  c.par[0] = c.par[2];
}
void FnDo2(ExpCall& c) {
  c.par[0] = c.par[3];
}
void FnDo3(ExpCall& c) {
  c.par[0] = c.par[4];
}

// With a zero condition the second parameter is never evaluated and par[0] keeps what it held on
// entry.
void FnIf(ExpCall& c) {
  if (FNonZero(c.par[1])) c.FLazy(0, &c.par[0]);
}

void FnIfElse(ExpCall& c) {
  c.FLazy(FNonZero(c.par[1]) ? 0 : 1, &c.par[0]);
}

// The count is not lazy, so a body that changes the variables it came from does not alter the
// number of passes; 0 or less runs none.
void FnDoCount(ExpCall& c) {
  for (int i = 0; i < c.N(1); i++)
    if (!c.FLazy(0, &c.par[0])) return;
}

// The condition goes into a local, so par[0] ends as the value of the last body pass, not as the
// zero that stopped the loop.
void FnWhile(ExpCall& c) {
  ExpParameter cond;
  while (c.FLazy(0, &cond) && FNonZero(cond))
    if (!c.FLazy(1, &c.par[0])) return;
}

// The condition is still the first parameter in the text, hence index 1 for the body that runs
// first.
void FnDoWhile(ExpCall& c) {
  ExpParameter cond;
  do {
    if (!c.FLazy(1, &c.par[0])) return;
  } while (c.FLazy(0, &cond) && FNonZero(cond));
}

// For v a b x: v counts from a; x runs, then v is read back and advanced, while the value read is below b.
void FnFor(ExpCall& c) {
  int v = c.N(1);
  if (!FVar(v)) return;
  const ExpParameter& start = c.par[2];
  ExpSet(v, start);
  double rStart = start.fReal ? start.r : static_cast<double>(start.n);
  // Compared as reals: with a = 1.5 and b = 1 the body is skipped, although a truncates to 1.
  // Equal bounds run the body once.
  if (static_cast<double>(c.N(3)) < rStart) {
    c.par[0] = start;
    return;
  }
  int y;
  ExpParameter body;
  do {
    if (!c.FLazy(0, &body)) return;
    // The body may change v, so it is read again here. From 1 to 3 the body sees 1, 2 and 3; y = 3
    // ends the loop after v became 4, which is the result.
    y = NExpGet(v);
    // The sum is made in 64 bits because y + 1 would overflow an int at INT_MAX; the loop still
    // ends there, as the test uses y from before the step.
    ExpSetN(v, Wrap32(static_cast<int64_t>(y) + 1));
  } while (y < c.N(3));
  c.SetN(NExpGet(v));
}

void FnMacro(ExpCall& c) {
  int n = c.N(1);
  if (n < 0 || n >= cExpMacro || rgszExpMacro[n].empty()) return;
  if (!FEvalTerms(rgszExpMacro[n], &c.par[0])) c.fFailed = true;
}

void FnSwitch(ExpCall& c) {
  // Counts from 1, unlike the index of FnMacro, which goes into its array unchanged from 0.
  int n = c.N(1);
  if (n < 1 || n > cMacro) return;
  c.SetB(FProcessCommandLine(szMacro[n - 1]) != 0);
  if (NestingGuard::FTripped()) c.fFailed = true;  // The macros ran into the nesting limits: stop here too.
}

void FnRndSeed(ExpCall& c) {
  std::srand(static_cast<unsigned>(c.N(1)));
  c.SetN(c.N(1));
}

void FnAssign(ExpCall& c) {
  if (!FVar(c.N(1))) return;
  ExpSet(c.N(1), c.par[2]);
  c.par[0] = c.par[2];
}

// The row fixes the index, so the value is parameter 1, not 2 as in FnAssign, and no range check
// is needed.
template <int v>
void FnAssignVar(ExpCall& c) {
  ExpSet(v, c.par[1]);
  c.par[0] = c.par[1];
}

constexpr std::array rgfunControl = {
    ExpRow("Var", FnVar, typAny, typInt),
    ExpRow("Do", FnDo, typAny, typAny, typAny),
    ExpRow("Do2", FnDo2, typAny, typAny, typAny, typAny),
    ExpRow("Do3", FnDo3, typAny, typAny, typAny, typAny, typAny),
    ExpLazyRow("If", FnIf, lazy2, typAny, typAny, typAny),
    ExpLazyRow("IfElse", FnIfElse, lazy2 | lazy3, typAny, typAny, typAny, typAny),
    ExpLazyRow("DoCount", FnDoCount, lazy2, typAny, typInt, typAny),
    ExpLazyRow("While", FnWhile, lazy1 | lazy2, typAny, typAny, typAny),
    ExpLazyRow("DoWhile", FnDoWhile, lazy1 | lazy2, typAny, typAny, typAny),
    ExpLazyRow("For", FnFor, lazy4, typAny, typInt, typAny, typInt, typAny),
    ExpRow("Macro", FnMacro, typAny, typInt),
    ExpRow("Switch", FnSwitch, typInt, typInt),
    ExpRow("RndSeed", FnRndSeed, typInt, typInt),
    ExpRow("Assign", FnAssign, typAny, typInt, typAny),
    ExpRow("=", FnAssign, typAny, typInt, typAny),
    ExpRow("=A", FnAssignVar<1>, typAny, typAny),
    ExpRow("=B", FnAssignVar<2>, typAny, typAny),
    ExpRow("=C", FnAssignVar<3>, typAny, typAny),
    ExpRow("=D", FnAssignVar<4>, typAny, typAny),
    ExpRow("=E", FnAssignVar<5>, typAny, typAny),
    ExpRow("=F", FnAssignVar<6>, typAny, typAny),
    ExpRow("=G", FnAssignVar<7>, typAny, typAny),
    ExpRow("=H", FnAssignVar<8>, typAny, typAny),
    ExpRow("=I", FnAssignVar<9>, typAny, typAny),
    ExpRow("=J", FnAssignVar<10>, typAny, typAny),
    ExpRow("=K", FnAssignVar<11>, typAny, typAny),
    ExpRow("=L", FnAssignVar<12>, typAny, typAny),
    ExpRow("=M", FnAssignVar<13>, typAny, typAny),
    ExpRow("=N", FnAssignVar<14>, typAny, typAny),
    ExpRow("=O", FnAssignVar<15>, typAny, typAny),
    ExpRow("=P", FnAssignVar<16>, typAny, typAny),
    ExpRow("=Q", FnAssignVar<17>, typAny, typAny),
    ExpRow("=R", FnAssignVar<18>, typAny, typAny),
    ExpRow("=S", FnAssignVar<19>, typAny, typAny),
    ExpRow("=T", FnAssignVar<20>, typAny, typAny),
    ExpRow("=U", FnAssignVar<21>, typAny, typAny),
    ExpRow("=V", FnAssignVar<22>, typAny, typAny),
    ExpRow("=W", FnAssignVar<23>, typAny, typAny),
    ExpRow("=X", FnAssignVar<24>, typAny, typAny),
    ExpRow("=Y", FnAssignVar<25>, typAny, typAny),
    ExpRow("=Z", FnAssignVar<26>, typAny, typAny),
};
// Rows 337 to 377 are 41 entries.
static_assert(rgfunControl.size() == 41);

}  // namespace

std::span<const ExpFunction> ExpFunctionsControl() {
  return rgfunControl;
}
