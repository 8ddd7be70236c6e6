/*
 * Gates and runs expression hooks and reads their variables back: both runners pass FHookOn before
 * RParseExpression, and the readers fall back to the caller's old value.
 */
#include "core/expression/hooks.h"

#include <climits>
#include <cmath>

#include "core/expression/eval.h"
#include "core/model/settings.h"

bool FHookOn(const std::string& hook) {
  return !hook.empty() && !us.fExprHooksOff && !us.fLockExpressions;
}

bool FHookKeep(const std::string& hook) {
  if (!FHookOn(hook)) return true;
  double r = RParseExpression(hook);
  return !std::isfinite(r) || r != 0.0;
}

void RunHook(const std::string& hook) {
  if (FHookOn(hook)) (void)RParseExpression(hook);
}

double RHookGet(int n, double rOld) {
  double r = RExpGet(n);
  return std::isfinite(r) ? r : rOld;
}

int NHookGet(int n, int nOld) {
  ExpParameter par = ExpGet(n);
  if (!par.fReal) return par.n;
  // The limits are one beyond the int range because the cast truncates: 2147483647.5 still gives
  // 2147483647, while 2147483648.0 returns nOld.
  if (!std::isfinite(par.r) || par.r <= INT_MIN - 1.0 || par.r >= INT_MAX + 1.0) return nOld;
  return static_cast<int>(par.r);
}
