/*
 * Turns the argument words of a switch into numbers. The first failure in a SwitchArgs object sets
 * fBad_, and later reads return 0 at once without a second message. NOptionalCount chains
 * FOptionalNumber, SwitchArgs and the range test.
 */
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

bool FOptionalNumber(const SwitchWord& sw, int i, OptionalRule rule) {
  if (i >= sw.argc) return false;
  const char* sz = sw.argv[i];
  switch (rule) {
    case optNonzeroOrDigit: return NFromSz(sz) != 0 || FDigit(sz[0]);
    case optRealOrDigit: return RFromSz(sz) != 0.0 || FDigit(sz[0]);
    default: return NFromSz(sz) != 0;
  }
}

int NOptionalCount(const SwitchWord& sw, const char* szName, int nParam, int nMin, int nMax, int* pn) {
  if (!FOptionalNumber(sw, 1)) return 0;
  SwitchArgs arg(sw, szName, nParam > 0);
  const int n = arg.N(1);
  // FBad comes first, so a refused word is not range-tested as well through the 0 that N returned.
  if (arg.FBad() || FErrorValN(szName, n < nMin || n > nMax, n, nParam)) return nSwitchFailed;
  *pn = n;
  return 1;
}

int SwitchArgs::N(int i, int kind) {
  int n = 0;
  if (fBad_) return 0;
  // An index past argc becomes a null word, which FArgN refuses like a malformed one.
  fBad_ = !FArgN(szName_, i < sw_.argc ? sw_.argv[i] : nullptr, fNumbered_ ? i : 0, kind, n);
  return fBad_ ? 0 : n;
}

double SwitchArgs::R(int i, int kind) {
  double r = 0.0;
  if (fBad_) return 0.0;
  fBad_ = !FArgR(szName_, i < sw_.argc ? sw_.argv[i] : nullptr, fNumbered_ ? i : 0, kind, r);
  return fBad_ ? 0.0 : r;
}
