// The calls into the ephemeris library that the recorder writes and the replayer makes again, one record a call.
#pragma once

#include <cstdint>

enum CallKind : int32_t {
  callCalc,
  callCalcUt,
  callCalcPctr,
  callNodAps,
  callHousesArmc,
  callDeltaT,
  callSidTime0,
  callFixstar,
  callFixstarMag,
  callPhenoUt,
  callAyanamsa,
  callSetPath,
  callSetSidMode,
  callSetTopo,
  callJulday,
  callRevjul,
  callCotransSp,
};

// The arguments that decide a call's work; text arguments (star names, the path) follow the record.
struct CallRecord {
  int32_t kind;
  int32_t n[4];
  double r[3];
  int32_t cchText;  // Bytes of text after the record.
};
