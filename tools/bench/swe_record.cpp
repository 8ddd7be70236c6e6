// Preloaded into the program, writes every costly call into the ephemeris library to the file named by
// KELVORAN_SWE_RECORD, so that the replayer can time the same calls without the program around them. Calls that
// the library makes to itself are not written.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calls.h"

namespace {

// Each wrapper below carries the name of a library function, so with this object preloaded the
// program's calls reach it first. A wrapper looks up the real function once, raises the depth,
// hands its arguments to Write and then forwards the call, returning the library's result
// unchanged. The three variables here are shared by all wrappers: the open record, whether opening
// was tried, and how deep the current call is nested.
FILE* pfRecord = nullptr;
bool fTried = false;
int nDepth = 0;

FILE* Out() {
  if (!fTried) {
    // Set before the attempt, so an unset variable or a failed open is not tried again on every
    // call; pfRecord then stays null and Write drops everything.
    fTried = true;
    const char* sz = std::getenv("KELVORAN_SWE_RECORD");
    if (sz != nullptr && *sz) pfRecord = std::fopen(sz, "wb");
  }
  return pfRecord;
}

// Runs after the caller's Depth is built, so a call straight from the program sees 1. If the
// library re-enters a wrapper during that call, the depth is 2 and nothing is written; the
// replayed outer call repeats that inner work itself. The depth test comes first, and Out() must
// run before pfRecord is used below.
void Write(int kind, int n0, int n1, int n2, int n3, double r0, double r1, double r2, const char* szText = nullptr) {
  if (nDepth != 1 || Out() == nullptr) return;
  CallRecord rec{};
  rec.kind = kind;
  rec.n[0] = n0;
  rec.n[1] = n1;
  rec.n[2] = n2;
  rec.n[3] = n3;
  rec.r[0] = r0;
  rec.r[1] = r1;
  rec.r[2] = r2;
  // The terminator is not counted or written: "Sirius" gives 6 and six bytes after the record.
  // Null and empty text both give 0.
  rec.cchText = szText != nullptr ? static_cast<int32_t>(std::strlen(szText)) : 0;
  std::fwrite(&rec, sizeof rec, 1, pfRecord);
  if (rec.cchText > 0) std::fwrite(szText, 1, rec.cchText, pfRecord);
}

// RTLD_NEXT searches the objects loaded after this one, which skips the wrapper of the same name;
// calling by plain name would recurse. Nothing checks F against the real signature, so the two
// must be kept in step by hand.
template <typename F>
F Next(const char* szName) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, szName));
}

// Counts the depth of library calls for as long as it lives.
struct Depth {
  Depth() { nDepth++; }
  ~Depth() { nDepth--; }
};

}  // namespace

extern "C" {

int32_t swe_calc(double tjd, int ipl, int32_t iflag, double* xx, char* serr) {
  static auto next = Next<int32_t (*)(double, int, int32_t, double*, char*)>("swe_calc");
  Depth depth;
  Write(callCalc, ipl, iflag, 0, 0, tjd, 0, 0);
  return next(tjd, ipl, iflag, xx, serr);
}

int32_t swe_calc_ut(double tjd, int32_t ipl, int32_t iflag, double* xx, char* serr) {
  static auto next = Next<int32_t (*)(double, int32_t, int32_t, double*, char*)>("swe_calc_ut");
  Depth depth;
  Write(callCalcUt, ipl, iflag, 0, 0, tjd, 0, 0);
  return next(tjd, ipl, iflag, xx, serr);
}

int32_t swe_calc_pctr(double tjd, int32_t ipl, int32_t iplctr, int32_t iflag, double* xx, char* serr) {
  static auto next = Next<int32_t (*)(double, int32_t, int32_t, int32_t, double*, char*)>("swe_calc_pctr");
  Depth depth;
  // The slot order is a contract with Replay, which reads n[0], n[1] and n[2] back as body, centre
  // and flags. Change both sides together.
  Write(callCalcPctr, ipl, iplctr, iflag, 0, tjd, 0, 0);
  return next(tjd, ipl, iplctr, iflag, xx, serr);
}

int32_t swe_nod_aps(double tjd, int32_t ipl, int32_t iflag, int32_t method, double* a, double* b, double* c, double* d,
                    char* serr) {
  static auto next =
      Next<int32_t (*)(double, int32_t, int32_t, int32_t, double*, double*, double*, double*, char*)>("swe_nod_aps");
  Depth depth;
  Write(callNodAps, ipl, iflag, method, 0, tjd, 0, 0);
  return next(tjd, ipl, iflag, method, a, b, c, d, serr);
}

int swe_houses_armc_ex2(double armc, double geolat, double eps, int hsys, double* cusps, double* ascmc,
                        double* cuspSpeed, double* ascmcSpeed, char* serr) {
  static auto next =
      Next<int (*)(double, double, double, int, double*, double*, double*, double*, char*)>("swe_houses_armc_ex2");
  Depth depth;
  Write(callHousesArmc, hsys, 0, 0, 0, armc, geolat, eps);
  return next(armc, geolat, eps, hsys, cusps, ascmc, cuspSpeed, ascmcSpeed, serr);
}

double swe_deltat_ex(double tjd, int32_t iflag, char* serr) {
  static auto next = Next<double (*)(double, int32_t, char*)>("swe_deltat_ex");
  Depth depth;
  Write(callDeltaT, iflag, 0, 0, 0, tjd, 0, 0);
  return next(tjd, iflag, serr);
}

double swe_sidtime0(double tjd, double eps, double nut) {
  static auto next = Next<double (*)(double, double, double)>("swe_sidtime0");
  Depth depth;
  Write(callSidTime0, 0, 0, 0, 0, tjd, eps, nut);
  return next(tjd, eps, nut);
}

int32_t swe_fixstar2(char* star, double tjd, int32_t iflag, double* xx, char* serr) {
  static auto next = Next<int32_t (*)(char*, double, int32_t, double*, char*)>("swe_fixstar2");
  Depth depth;
  // Written before forwarding because the library may overwrite star with the full name it found;
  // the record has to hold the name as asked.
  Write(callFixstar, iflag, 0, 0, 0, tjd, 0, 0, star);
  return next(star, tjd, iflag, xx, serr);
}

int32_t swe_fixstar2_mag(char* star, double* mag, char* serr) {
  static auto next = Next<int32_t (*)(char*, double*, char*)>("swe_fixstar2_mag");
  Depth depth;
  Write(callFixstarMag, 0, 0, 0, 0, 0, 0, 0, star);
  return next(star, mag, serr);
}

int32_t swe_pheno_ut(double tjd, int32_t ipl, int32_t iflag, double* attr, char* serr) {
  static auto next = Next<int32_t (*)(double, int32_t, int32_t, double*, char*)>("swe_pheno_ut");
  Depth depth;
  Write(callPhenoUt, ipl, iflag, 0, 0, tjd, 0, 0);
  return next(tjd, ipl, iflag, attr, serr);
}

double swe_get_ayanamsa(double tjd) {
  static auto next = Next<double (*)(double)>("swe_get_ayanamsa");
  Depth depth;
  Write(callAyanamsa, 0, 0, 0, 0, tjd, 0, 0);
  return next(tjd);
}

void swe_set_ephe_path(const char* path) {
  static auto next = Next<void (*)(const char*)>("swe_set_ephe_path");
  Depth depth;
  // Setters are recorded among the calculations because they change library state that later calls
  // depend on, and file order preserves that.
  Write(callSetPath, 0, 0, 0, 0, 0, 0, 0, path);
  next(path);
}

void swe_set_sid_mode(int32_t mode, double t0, double ayan) {
  static auto next = Next<void (*)(int32_t, double, double)>("swe_set_sid_mode");
  Depth depth;
  Write(callSetSidMode, mode, 0, 0, 0, t0, ayan, 0);
  next(mode, t0, ayan);
}

void swe_set_topo(double lon, double lat, double alt) {
  static auto next = Next<void (*)(double, double, double)>("swe_set_topo");
  Depth depth;
  Write(callSetTopo, 0, 0, 0, 0, lon, lat, alt);
  next(lon, lat, alt);
}

double swe_julday(int year, int month, int day, double hour, int greg) {
  static auto next = Next<double (*)(int, int, int, double, int)>("swe_julday");
  Depth depth;
  // The calendar flag takes the fourth integer slot and the hour the first double: 1990, 7, 4,
  // 18.5, 1 becomes n = {1990, 7, 4, 1} and r[0] = 18.5.
  Write(callJulday, year, month, day, greg, hour, 0, 0);
  return next(year, month, day, hour, greg);
}

void swe_revjul(double jd, int greg, int* year, int* month, int* day, double* hour) {
  static auto next = Next<void (*)(double, int, int*, int*, int*, double*)>("swe_revjul");
  Depth depth;
  Write(callRevjul, greg, 0, 0, 0, jd, 0, 0);
  next(jd, greg, year, month, day, hour);
}

void swe_cotrans_sp(double* xpo, double* xpn, double eps) {
  static auto next = Next<void (*)(double*, double*, double)>("swe_cotrans_sp");
  Depth depth;
  // Only two of the six input coordinates fit beside eps; Replay fills the other four with
  // constants. They are read before forwarding, so xpn may be the same array as xpo.
  Write(callCotransSp, 0, 0, 0, 0, xpo[0], xpo[1], eps);
  next(xpo, xpn, eps);
}

}  // extern "C"
