#include "core/switches/args.h"

#include "core/text/messages.h"

bool FArgN(const char* szName, const char* sz, int nParam, int kind, int& n) {
  if (sz != nullptr && FValueN(sz, kind, n)) return true;
  ErrorBadValue(szName, nParam);
  return false;
}

bool FArgR(const char* szName, const char* sz, int nParam, int kind, double& r) {
  if (sz != nullptr && FValueR(sz, kind, r)) return true;
  ErrorBadValue(szName, nParam);
  return false;
}

int SwitchArgs::N(int i, int kind) {
  int n = 0;
  if (fBad_) return 0;
  fBad_ = !FArgN(szName_, i < sw_.argc ? sw_.argv[i] : nullptr, fNumbered_ ? i : 0, kind, n);
  return fBad_ ? 0 : n;
}

double SwitchArgs::R(int i, int kind) {
  double r = 0.0;
  if (fBad_) return 0.0;
  fBad_ = !FArgR(szName_, i < sw_.argc ? sw_.argv[i] : nullptr, fNumbered_ ? i : 0, kind, r);
  return fBad_ ? 0.0 : r;
}
