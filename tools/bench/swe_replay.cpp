// Makes again, in a bare loop, the ephemeris library calls that the recorder wrote, and prints the seconds the
// loop took in processor time, which a busy machine disturbs less than the clock (reading the record is not
// timed). This is the cost of the library work alone, which the program's
// own time is measured against.
//
//     swe_replay record-file [repeats]     prints the best time of the repeats in seconds, and the calls
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "calls.h"

namespace {

struct Call {
  CallRecord rec;
  std::string text;
};

bool FRead(const char* szPath, std::vector<Call>* calls) {
  FILE* file = std::fopen(szPath, "rb");
  if (file == nullptr) return false;
  Call call;
  while (std::fread(&call.rec, sizeof call.rec, 1, file) == 1) {
    call.text.assign(static_cast<size_t>(std::max(call.rec.cchText, 0)), '\0');
    if (call.rec.cchText > 0 && std::fread(call.text.data(), 1, call.text.size(), file) != call.text.size()) break;
    calls->push_back(call);
  }
  std::fclose(file);
  return true;
}

double g_sink = 0.0;  // Keeps the results alive.

double RCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void Replay(const std::vector<Call>& calls) {
  std::array<double, 6> xx{}, a{}, b{}, c{}, d{};
  std::array<double, 13> cusps{}, cuspSpeed{};
  std::array<double, 10> ascmc{}, ascmcSpeed{};
  std::array<double, 20> attr{};
  std::array<char, AS_MAXCH> serr{};
  std::array<char, AS_MAXCH> star{};
  int year = 0, month = 0, day = 0;
  double hour = 0.0;
  for (const Call& call : calls) {
    const CallRecord& r = call.rec;
    switch (r.kind) {
      case callCalc: swe_calc(r.r[0], r.n[0], r.n[1], xx.data(), serr.data()); break;
      case callCalcUt: swe_calc_ut(r.r[0], r.n[0], r.n[1], xx.data(), serr.data()); break;
      case callCalcPctr: swe_calc_pctr(r.r[0], r.n[0], r.n[1], r.n[2], xx.data(), serr.data()); break;
      case callNodAps:
        swe_nod_aps(r.r[0], r.n[0], r.n[1], r.n[2], a.data(), b.data(), c.data(), d.data(), serr.data());
        break;
      case callHousesArmc:
        swe_houses_armc_ex2(r.r[0], r.r[1], r.r[2], r.n[0], cusps.data(), ascmc.data(), cuspSpeed.data(),
                            ascmcSpeed.data(), serr.data());
        break;
      case callDeltaT: g_sink += swe_deltat_ex(r.r[0], r.n[0], serr.data()); break;
      case callSidTime0: g_sink += swe_sidtime0(r.r[0], r.r[1], r.r[2]); break;
      case callFixstar:
      case callFixstarMag: {
        const size_t cch = std::min(call.text.size(), star.size() - 1);
        std::copy_n(call.text.data(), cch, star.data());
        star[cch] = '\0';
        if (r.kind == callFixstar)
          swe_fixstar2(star.data(), r.r[0], r.n[0], xx.data(), serr.data());
        else
          swe_fixstar2_mag(star.data(), xx.data(), serr.data());
        break;
      }
      case callPhenoUt: swe_pheno_ut(r.r[0], r.n[0], r.n[1], attr.data(), serr.data()); break;
      case callAyanamsa: g_sink += swe_get_ayanamsa(r.r[0]); break;
      case callSetPath: swe_set_ephe_path(call.text.c_str()); break;
      case callSetSidMode: swe_set_sid_mode(r.n[0], r.r[0], r.r[1]); break;
      case callSetTopo: swe_set_topo(r.r[0], r.r[1], r.r[2]); break;
      case callJulday: g_sink += swe_julday(r.n[0], r.n[1], r.n[2], r.r[0], r.n[3]); break;
      case callRevjul: swe_revjul(r.r[0], r.n[0], &year, &month, &day, &hour); break;
      case callCotransSp: {
        std::array<double, 6> in{r.r[0], r.r[1], 1.0, 0.1, 0.1, 0.1};
        swe_cotrans_sp(in.data(), xx.data(), r.r[2]);
        break;
      }
      default: break;
    }
    g_sink += xx[0];
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s record-file [repeats]\n", argv[0]);
    return 2;
  }
  std::vector<Call> calls;
  if (!FRead(argv[1], &calls)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const int cRepeat = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  double rBest = 1e300;
  for (int i = 0; i < cRepeat; i++) {
    swe_close();  // Every pass starts, like the program, with no file open and nothing cached.
    const double t0 = RCpuSeconds();
    Replay(calls);
    rBest = std::min(rBest, RCpuSeconds() - t0);
  }
  std::printf("%.6f %zu\n", rBest, calls.size());
  return g_sink == 12345.6789 ? 3 : 0;
}
